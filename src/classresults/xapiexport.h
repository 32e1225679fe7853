#pragma once

#include "base/expected.h"
#include "classresults/classexport.h"
#include "results/resultsreader.h"

#include <QString>
#include <QVector>

#include <optional>

namespace quorbel {

struct XapiOptions
{
    // The score in percent from which an attempt passes. Without one, an attempt is
    // "completed"; with one, "passed" or "failed", its result saying which.
    std::optional<double> passMark;
};

// The finished attempts as xAPI statements, a JSON array for a learning record store:
// for each attempt one "completed" (or "passed" or "failed") statement of the test, with
// its score (scaled, raw, min and max), success when there is a pass mark, completion,
// the time used when the test had a time limit, and the time it was saved; then one
// "answered" statement for each question it marked, a "choice" interaction with the
// choices shown, the response and whether it was right. The student is an agent named
// by the e-mail address the class list gave (mbox), else by the ID number (an account),
// else by the typed name (an account of names). A statement's id is drawn from the
// attempt itself, so the same attempt exported twice makes the same statements and a
// learning record store keeps it once.
bool writeXapiStatements(const PieceSink &put, const QVector<Attempt> &attempts, const XapiOptions &options);
QString xapiStatements(const QVector<Attempt> &attempts, const XapiOptions &options);
// Saved as UTF-8 without a mark, a piece at a time.
Expected<void> saveXapiStatements(const QString &path, const QVector<Attempt> &attempts,
                                  const XapiOptions &options);

// The home page of the accounts that name students by ID number or by name: no school's
// own, so a record store can tell them from its users' accounts.
inline constexpr const char *kXapiIdNumberHome = "https://quorbel.invalid/id-number";
inline constexpr const char *kXapiNameHome = "https://quorbel.invalid/student-name";

} // namespace quorbel
