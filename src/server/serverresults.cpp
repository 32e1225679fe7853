#include "server/serverresults.h"

#include "classresults/resultsloader.h"
#include "server/submission.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace quorbel {

namespace {

// Brings the results files below folders to the server on db, each file in a transaction.
Expected<UploadSummary> uploadFiles(QSqlDatabase &db, const QStringList &folders)
{
    UploadSummary summary;
    const QStringList files = findResultsFiles(folders, nullptr, &summary.problems);
    summary.files = static_cast<int>(files.size());
    for (const QString &file : files) {
        const QVector<Submission> blocks = submissionsOfFile(file, &summary.problems);
        if (blocks.isEmpty())
            continue;
        // A file goes in whole or not at all: a run stopped half-way is simply run again.
        if (!db.transaction())
            return makeError(Error::Code::Failed, serverError(db.lastError()));
        int added = 0;
        int already = 0;
        for (const Submission &block : blocks) {
            const Expected<bool> taken = submitAttempt(db, block);
            if (!taken) {
                db.rollback();
                return taken.error();
            }
            ++(*taken ? added : already);
        }
        if (!db.commit())
            return makeError(Error::Code::Failed, serverError(db.lastError()));
        summary.attempts += static_cast<int>(blocks.size());
        summary.added += added;
        summary.alreadyThere += already;
    }
    return summary;
}

// The attempts of the rows of query (file, line, block), in the server's order.
Expected<ResultsCollection> gatherAttempts(QSqlQuery &query, const std::atomic_bool *cancel,
                                           const std::function<void(int done, int total)> &progress,
                                           int total)
{
    // Read in runs, as a load reads its files: the texts of a run go into the
    // collection's tables once, and the records stay packed.
    constexpr qsizetype runLength = 512;
    ResultsCollection collection;
    ResultsGatherer gatherer(collection);
    TextPool pool;
    QVector<ResultsFileContents> run;
    auto texts = std::make_unique<RecordTexts>();
    QString lastFile;
    int files = 0;
    while ((!cancel || !cancel->load()) && query.next()) {
        // The attempts of a file share one copy of its path, as a load's do.
        const QString file = query.value(0).toString();
        if (files == 0 || file != lastFile) {
            ++files;
            lastFile = file;
        }
        const int line = query.value(1).toInt();
        ResultsFileContents read = readResultsText(query.value(2).toString(), lastFile, &pool, texts.get());
        for (Attempt &attempt : read.attempts) {
            attempt.endLine += line - attempt.line;
            attempt.line = line;
        }
        for (ReadProblem &problem : read.problems)
            problem.line += line - 1;
        run.append(std::move(read));
        if (run.size() == runLength) {
            gatherer.takeRun(run, std::move(texts));
            texts = std::make_unique<RecordTexts>();
            // Attempts added since the count make the total grow rather than overflow.
            const int done = static_cast<int>(collection.attempts.size());
            if (progress)
                progress(done, std::max(done, total));
        }
    }
    gatherer.takeRun(run, std::move(texts));
    gatherer.finish();
    collection.filesRead = files;
    if (query.lastError().isValid())
        return makeError(Error::Code::Failed, serverError(query.lastError()));
    return collection;
}

// The records of attempt among the blocks query gives, stored at its path and line.
Expected<QVector<ResultsRecord>> recordsAmong(QSqlQuery &query, const Attempt &attempt)
{
    bool held = false;
    const AttemptRecords *found = nullptr;
    ResultsFileContents read;
    // Blocks of two computers may share a path and line: the one that is still the
    // loaded attempt is the one meant.
    while (!found && query.next()) {
        held = true;
        read = readResultsText(query.value(0).toString(), attempt.file);
        for (Attempt &candidate : read.attempts) {
            candidate.endLine += attempt.line - candidate.line;
            candidate.line = attempt.line;
        }
        found = sameAttemptIn(attempt, read);
    }
    if (found)
        return found->toVector();
    if (query.lastError().isValid())
        return makeError(Error::Code::Failed, serverError(query.lastError()));
    if (!held)
        return makeError(Error::Code::CannotOpen,
                         QCoreApplication::translate("ClassResults",
                                                     "The answers cannot be shown: the results server "
                                                     "no longer holds this attempt. Load the results "
                                                     "again."));
    return makeError(Error::Code::Refused,
                     QCoreApplication::translate("ClassResults",
                                                 "The answers cannot be shown: the attempt on the "
                                                 "results server has changed since the results "
                                                 "were loaded. Load the results again."));
}

} // namespace

Expected<UploadSummary> uploadResults(const QStringList &folders, const ServerLogin &login)
{
    return onServer(login, QStringLiteral("quorbel-upload"),
                    [&folders](QSqlDatabase &db) { return uploadFiles(db, folders); });
}

Expected<ResultsCollection> loadServerResults(const ServerLogin &login, const QString &test, bool untitled,
                                              const std::atomic_bool *cancel,
                                              const std::function<void(int done, int total)> &progress)
{
    const bool narrowed = !test.isEmpty() || untitled;
    const QString where = narrowed ? QStringLiteral(" WHERE test = ?") : QString();
    const QVariantList values = narrowed ? QVariantList{test} : QVariantList();
    // Counted on a connection of its own: the rows of the load stream in as they come,
    // and nothing else may run on theirs meanwhile.
    int total = 0;
    if (progress) {
        const Expected<int> counted = queryServer(
            login, QStringLiteral("quorbel-report-count"),
            QStringLiteral("SELECT count(*) FROM quorbel.attempts") + where, values,
            [](QSqlQuery &query) -> Expected<int> { return query.next() ? query.value(0).toInt() : 0; });
        if (!counted)
            return counted.error();
        total = *counted;
        progress(0, total);
    }
    Expected<ResultsCollection> loaded =
        queryServer(login, QStringLiteral("quorbel-report"),
                    QStringLiteral("SELECT source_file, source_line, block FROM quorbel.attempts") + where +
                        QStringLiteral(" ORDER BY source_file COLLATE \"C\", source_line, attempt_id"),
                    values, [&](QSqlQuery &query) { return gatherAttempts(query, cancel, progress, total); });
    if (!loaded)
        return loaded;
    if (progress) {
        const int done = static_cast<int>(loaded->attempts.size());
        progress(done, std::max(done, total));
    }
    // The folder's order is its paths' order as the program compares them, which for
    // a few characters beyond the basic plane differs from the server's. The rows
    // nearly always come in it already, and the sort's buffer alone would be another
    // copy of every attempt's fields (about 350 MiB for a million).
    const auto before = [](const Attempt &a, const Attempt &b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    };
    if (!std::is_sorted(loaded->attempts.cbegin(), loaded->attempts.cend(), before))
        std::stable_sort(loaded->attempts.begin(), loaded->attempts.end(), before);
    return loaded;
}

Expected<QVector<ResultsRecord>> serverAttemptRecords(const ServerLogin &login, const Attempt &attempt)
{
    return queryServer(
        login, QStringLiteral("quorbel-answers"),
        QStringLiteral("SELECT block FROM quorbel.attempts WHERE source_file = ? AND source_line = ?"
                       " ORDER BY attempt_id"),
        {attempt.file, attempt.line}, [&attempt](QSqlQuery &query) { return recordsAmong(query, attempt); });
}

} // namespace quorbel
