#pragma once

#include "base/expected.h"
#include "classresults/classstats.h"
#include "server/serverlogin.h"

#include <QStringList>

#include <atomic>
#include <functional>

namespace quorbel {

struct UploadSummary
{
    int files = 0;        // results files found
    int attempts = 0;     // blocks found in them
    int added = 0;        // new on the server
    int alreadyThere = 0; // the server had them already
    QVector<ReadProblem> problems;
};

// Brings every block of every results file below the folders to the server, each
// file in one transaction; a block the server has already is left as it is.
Expected<UploadSummary> uploadResults(const QStringList &folders, const ServerLogin &login);

// Every attempt on the server, read a row at a time and in the order a load of the
// folders they came from gives (by results file, then line), as Class Results and the
// report read a folder: each stored block read again as its results file would be.
// Stops early, with what it has, once cancel is set. Given progress, the attempts are
// counted first, and progress is told how many have been read of how many.
Expected<ResultsCollection> loadServerResults(const ServerLogin &login, const QString &test = QString(),
                                              bool untitled = false, const std::atomic_bool *cancel = nullptr,
                                              const std::function<void(int done, int total)> &progress = {});

// The records of an attempt loadServerResults gave, read again from the block the
// server holds, for a computer that lacks the results file it was uploaded from.
// CannotOpen when the server no longer holds it, Refused when its block differs now.
Expected<QVector<ResultsRecord>> serverAttemptRecords(const ServerLogin &login, const Attempt &attempt);

} // namespace quorbel
