#pragma once

#include "base/expected.h"
#include "results/resultsreader.h"
#include "server/serverlogin.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace quorbel {

// An attempt being taken somewhere in the school, as its latest state reached the server.
struct AttemptInProgress
{
    Attempt attempt;    // read from the unfinished block
    QDateTime received; // when that state arrived, in the server's time
    QString from;       // the login that sent it: in a lab, often the machine's
};

// The attempts in progress on the server, by test and student. A teacher's login reads
// them; a student's is refused with the server's reason.
Expected<QVector<AttemptInProgress>> attemptsInProgress(const ServerLogin &login);

} // namespace quorbel
