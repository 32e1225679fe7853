#pragma once

#include "base/expected.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QVector>

namespace quorbel {

// One attempt on its way to the results server: the block exactly as its results file
// holds it, and where that file is.
struct Submission
{
    QString block;      // the block's lines, each ended as in the file
    QString sourceFile; // the results file that holds it
    int sourceLine = 0; // 1-based line of its header there; 0 when not known

    // The same text always gives the same ID, so a block sent from a lab and later
    // uploaded with its results file is one attempt, and a resend is no second one.
    QUuid attemptId() const;
};

// The ID of the attempt whose block is blockText.
QUuid attemptIdOf(const QString &blockText);

// The blocks of a results file, each with its line, as they stand in the file; the
// reasons for what could not be read go to problems.
QVector<Submission> submissionsOfFile(const QString &path, QVector<ReadProblem> *problems = nullptr);

// The submission of a block just appended to path: its text as formatResultsBlock
// writes it, and the line of the last block of the file with that text.
Submission submissionOfSaved(const ResultsBlock &block, const QString &path);

// The values of the row an attempt makes in quorbel.attempts, in the order of
// attemptRowColumns() (a null value where the row holds NULL): the same whether it goes
// through quorbel.submit_attempt or is loaded in bulk. Refused when the text is not one
// results block.
Expected<QVariantList> attemptRowOf(const Submission &submission);
QStringList attemptRowColumns();

// Submits through quorbel.submit_attempt: true when the server took it in, false when
// it had the attempt already. Fails with the server's reason.
Expected<bool> submitAttempt(QSqlDatabase &db, const Submission &submission);

} // namespace quorbel
