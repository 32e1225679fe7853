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
    // The attempt session it ends, when it was taken with a recovery file: its state
    // in progress then leaves the server's list. Null for an attempt read from a file.
    QUuid session = {};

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

// The latest state of an attempt still being taken: its recovery file's block.
struct ProgressState
{
    QUuid session = {};
    int step = 0;       // questions answered: a later state has a higher step
    QString block;      // the unfinished block, as the recovery file holds it; empty once ended
    QString sourceFile; // the recovery file

    // The attempt was left unfinished and is gone: it is no longer in progress.
    static ProgressState ending(const QUuid &session) { return {session, -1, {}, {}}; }
    bool ends() const { return step < 0; }
};

// The session of the attempt kept in recoveryFile. The file is named afresh for each
// attempt and taken over when the attempt resumes, so the attempt keeps its session
// across a restart; the machine's ID keeps two machines of a lab apart.
QUuid attemptSessionOf(const QString &recoveryFile);

// The values of the row an attempt makes in quorbel.attempts, in the order of
// attemptRowColumns() (a null value where the row holds NULL): the same whether it goes
// through quorbel.submit_attempt or is loaded in bulk. Refused when the text is not one
// results block.
Expected<QVariantList> attemptRowOf(const Submission &submission);
QStringList attemptRowColumns();

// Submits through quorbel.submit_attempt: true when the server took it in, false when
// it had the attempt already. Fails with the server's reason.
Expected<bool> submitAttempt(QSqlDatabase &db, const Submission &submission);

// What the server did with a state in progress, or with the end of its attempt.
enum class ProgressTaken {
    Taken,
    Stale,       // it had a later state, or the attempt had ended
    Unsupported, // the server's schema predates attempts in progress
};

// Submits through quorbel.submit_progress. Fails with the server's reason.
Expected<ProgressTaken> submitProgress(QSqlDatabase &db, const ProgressState &state);

// Marks the session's attempt ended, through quorbel.end_progress.
Expected<ProgressTaken> endProgress(QSqlDatabase &db, const QUuid &session);

} // namespace quorbel
