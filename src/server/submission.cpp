/*
 * Turns attempts in results files, and tests still in progress, into calls to the server functions
 * quorbel.submit_attempt, submit_progress and end_progress. submissionsOfFile cuts each attempt's
 * exact text out of a file using the line range the reader reports. The text names the attempt
 * through a name-based UUID, so the same block always gets the same ID. attemptRowOf reads the
 * block again to build the column values that submitAttempt binds in order. The progress calls
 * report a server whose schema predates those functions as Unsupported instead of failing.
 */
#include "server/submission.h"

#include "results/resultsencoding.h"
#include "results/resultsreader.h"
#include "server/serverlogin.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

namespace quorbel {

namespace {

// The namespace of attempt IDs: every Quorbel names its attempts the same way.
const QUuid kAttemptNamespace(QStringLiteral("{6f1d4c8e-0b53-4a2e-9d7c-5e31a8f20c47}"));

// The attempt sessions' namespace, apart from the attempts'.
const QUuid kSessionNamespace(QStringLiteral("{b2e7a9d4-31c6-4f0e-8a5d-7c94e0f61b28}"));

// SQLSTATE undefined_function: a server set up before attempts in progress were kept.
bool lacksFunction(const QSqlError &error)
{
    return error.nativeErrorCode() == QLatin1String("42883");
}

// Offsets of the start of each line of text (the first line starts at 0), and the end.
QVector<qsizetype> lineStarts(const QString &text)
{
    // Example: "a\nb" gives {0, 2, 3} and "a\n" gives {0, 2}. The end is appended only when the
    // text does not already end with a line break, so starts[n] is always the offset just past
    // line n.
    QVector<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\n')
            starts.append(i + 1);
    if (starts.constLast() != text.size())
        starts.append(text.size());
    return starts;
}

QVariant orNull(const QString &text)
{
    // An empty text becomes a typed null QString, so the server stores NULL rather than an empty
    // string.
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

QUuid attemptIdOf(const QString &blockText)
{
    // A version 5 UUID depends only on the namespace and the text. Any change to the block, even
    // its line endings, gives a different attempt ID.
    return QUuid::createUuidV5(kAttemptNamespace, blockText);
}

QUuid Submission::attemptId() const
{
    return attemptIdOf(block);
}

QVector<Submission> submissionsOfFile(const QString &path, QVector<ReadProblem> *problems)
{
    QVector<Submission> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problems)
            problems->append({path, 0, file.errorString(), true});
        return found;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > maxResultsFileBytes) {
        if (problems)
            problems->append(
                {path, 0, QCoreApplication::translate("ResultsServer", "the file is too large to be results"),
                 true});
        return found;
    }
    const QString text = decodeResultsBytes(file.readAll());
    const ResultsFileContents contents = readResultsText(text, path);
    if (problems)
        problems->append(contents.problems);
    const QVector<qsizetype> starts = lineStarts(text);
    for (const Attempt &attempt : contents.attempts) {
        if (attempt.line < 1 || attempt.endLine < attempt.line || attempt.endLine >= starts.size())
            continue;
        const qsizetype from = starts.at(attempt.line - 1);
        const qsizetype to = starts.at(attempt.endLine);
        found.append({text.mid(from, to - from), path, attempt.line});
    }
    return found;
}

QUuid attemptSessionOf(const QString &recoveryFile)
{
    // If the platform gives no machine ID, the host name is used instead.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    // The absolute path makes relative and absolute spellings of the same recovery file give one
    // session. The '\n' separates the machine part from the path part.
    return QUuid::createUuidV5(kSessionNamespace,
                               machine + '\n' + QFileInfo(recoveryFile).absoluteFilePath().toUtf8());
}

Submission submissionOfSaved(const ResultsBlock &block, const QString &path)
{
    // The loop keeps the last match, so sourceLine is the line of the last block in the file with
    // this exact text. It stays 0 if the file has no such block.
    Submission submission{formatResultsBlock(block), path, 0};
    for (const Submission &inFile : submissionsOfFile(path))
        if (inFile.block == submission.block)
            submission.sourceLine = inFile.sourceLine;
    return submission;
}

Expected<QVariantList> attemptRowOf(const Submission &submission)
{
    const ResultsFileContents read = readResultsText(submission.block, submission.sourceFile);
    // Exactly one attempt is required. Empty text, or text holding two blocks, is refused.
    if (read.attempts.size() != 1)
        return makeError(Error::Code::Refused,
                         QCoreApplication::translate("ResultsServer", "%1, line %2: no results block to send")
                             .arg(submission.sourceFile)
                             .arg(submission.sourceLine));
    const Attempt &a = read.attempts.constFirst();
    // started_at is the finish time minus the seconds used. For example, finished at 10:30:00 with
    // 1800 seconds used gives 10:00:00. Without both values it is NULL.
    const bool timed = a.when.isValid() && a.time.has_value();
    // The order must match attemptRowColumns and the parameters of submit_attempt. A negative
    // score is sent as NULL.
    return QVariantList{
        submission.attemptId().toString(QUuid::WithoutBraces),
        a.title,
        a.name,
        orNull(a.student.idNumber),
        a.finished,
        a.stamp,
        timed ? a.when.addSecs(-qint64(a.time->usedSeconds)).toString(Qt::ISODate)
              : QVariant(QMetaType::fromType<QString>()),
        orNull(a.when.isValid() ? a.when.toString(Qt::ISODate) : QString()),
        a.score < 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(a.score),
        a.correctCount(),
        static_cast<int>(a.questions.size()),
        submission.sourceFile,
        submission.sourceLine,
        submission.block,
    };
}

QStringList attemptRowColumns()
{
    return {QStringLiteral("attempt_id"),  QStringLiteral("test"),        QStringLiteral("student"),
            QStringLiteral("student_id"),  QStringLiteral("finished"),    QStringLiteral("stamp"),
            QStringLiteral("started_at"),  QStringLiteral("finished_at"), QStringLiteral("score"),
            QStringLiteral("marks"),       QStringLiteral("questions"),   QStringLiteral("source_file"),
            QStringLiteral("source_line"), QStringLiteral("block")};
}

Expected<bool> submitAttempt(QSqlDatabase &db, const Submission &submission)
{
    const Expected<QVariantList> row = attemptRowOf(submission);
    if (!row)
        return row.error();
    QSqlQuery query(db);
    // The values are bound as strings, so the ID and the times are cast on the server.
    query.prepare(QStringLiteral("SELECT quorbel.submit_attempt(?::uuid, ?, ?, ?, ?, ?, ?::timestamp, "
                                 "?::timestamp, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value : *row)
        query.addBindValue(value);
    // next is needed to read the function's boolean: FOUND is true after an insert and false when
    // ON CONFLICT skipped an ID the server already had.
    if (!query.exec() || !query.next())
        return makeError(Error::Code::Failed, serverError(query.lastError()));
    return query.value(0).toBool();
}

Expected<ProgressTaken> submitProgress(QSqlDatabase &db, const ProgressState &state)
{
    const ResultsFileContents read = readResultsText(state.block, state.sourceFile);
    if (read.attempts.size() != 1)
        return makeError(Error::Code::Refused,
                         QCoreApplication::translate("ResultsServer", "%1: no test in progress to send")
                             .arg(state.sourceFile));
    const Attempt &a = read.attempts.constFirst();
    QSqlQuery query(db);
    // The driver prepares on the server, so a function it lacks is told at once.
    if (!query.prepare(QStringLiteral("SELECT quorbel.submit_progress(?::uuid, ?, ?, ?, ?, ?, ?)")))
        return lacksFunction(query.lastError())
                   ? Expected<ProgressTaken>(ProgressTaken::Unsupported)
                   : makeError(Error::Code::Failed, serverError(query.lastError()));
    // The bind order follows submit_progress's parameters: session, step, test, student, stamp,
    // file, block.
    query.addBindValue(state.session.toString(QUuid::WithoutBraces));
    query.addBindValue(state.step);
    query.addBindValue(a.title);
    query.addBindValue(a.name);
    query.addBindValue(a.stamp);
    query.addBindValue(state.sourceFile);
    query.addBindValue(state.block);
    if (!query.exec() || !query.next()) {
        if (lacksFunction(query.lastError()))
            return ProgressTaken::Unsupported;
        return makeError(Error::Code::Failed, serverError(query.lastError()));
    }
    // false means the server kept its stored state because that state had a step at least this
    // high or had already ended.
    return query.value(0).toBool() ? ProgressTaken::Taken : ProgressTaken::Stale;
}

Expected<ProgressTaken> endProgress(QSqlDatabase &db, const QUuid &session)
{
    QSqlQuery query(db);
    // end_progress returns void, so nothing is read back.
    if (!query.prepare(QStringLiteral("SELECT quorbel.end_progress(?::uuid)")))
        return lacksFunction(query.lastError())
                   ? Expected<ProgressTaken>(ProgressTaken::Unsupported)
                   : makeError(Error::Code::Failed, serverError(query.lastError()));
    query.addBindValue(session.toString(QUuid::WithoutBraces));
    if (!query.exec()) {
        if (lacksFunction(query.lastError()))
            return ProgressTaken::Unsupported;
        return makeError(Error::Code::Failed, serverError(query.lastError()));
    }
    // Taken even when the session had already ended, because the function's update always applies.
    return ProgressTaken::Taken;
}

} // namespace quorbel
