#pragma once

#include "base/expected.h"
#include "classresults/classstats.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace quorbel {

// Every file whose name ends in "Results.csv" in or below the folders, each once
// (a folder inside another given one is searched once, and a link to a results file
// is read once, not at all beside the file itself), sorted by path. Folders that do
// not exist are passed over; a folder that cannot be read and a file whose name is
// not valid in the system's encoding go to problems with their reason. Stops early,
// with what it has, once cancel is set.
QStringList findResultsFiles(const QStringList &folders, const std::atomic_bool *cancel = nullptr,
                             QVector<ReadProblem> *problems = nullptr);

// How many files loadResults reads at once unless told.
int resultsReadingThreads();

// Reads every results file below the folders, threads files at a time (one by one
// when threads is 1), with the same result in the same order however many. Records
// are kept packed (see AttemptRecords). progress(done, total) is called after each
// file, in order; the work stops at the next file once cancel is set.
ResultsCollection loadResults(const QStringList &folders, const std::atomic_bool *cancel = nullptr,
                              const std::function<void(int done, int total)> &progress = {},
                              int threads = resultsReadingThreads());

// Takes attempts read elsewhere (from a results server, say) into a collection as
// loadResults takes in its files: records packed into the collection's tables, texts
// shared, dates read, blocks without a question set aside as problems. Each run holds
// results read with readResultsText(..., pool, texts) into one RecordTexts.
class ResultsGatherer
{
public:
    explicit ResultsGatherer(ResultsCollection &collection);
    ~ResultsGatherer();
    ResultsGatherer(const ResultsGatherer &) = delete;
    ResultsGatherer &operator=(const ResultsGatherer &) = delete;

    // Takes every attempt of the run; each element of contents counts as a file read.
    void takeRun(QVector<ResultsFileContents> &contents, std::unique_ptr<RecordTexts> texts);
    // Gives back to the system what the reading used.
    void finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The records of an attempt read again from its file, for a teacher who opens it:
// the block at its line, which must still be the block that was loaded (the same
// header and records). CannotOpen when the file is gone, Refused when it changed
// meanwhile; the message says so plainly, naming the file.
Expected<QVector<ResultsRecord>> rereadRecords(const Attempt &attempt);

// The records of the block of contents that is still the loaded attempt (at its line,
// with the same header and records); null when there is none such.
const AttemptRecords *sameAttemptIn(const Attempt &attempt, const ResultsFileContents &contents);

// Loads results on a thread of its own, so a window stays responsive and can cancel.
class ResultsLoader : public QObject
{
    Q_OBJECT
public:
    explicit ResultsLoader(QObject *parent = nullptr);
    // Cancels a load under way and waits for its thread.
    ~ResultsLoader() override;

    // Starts loading; a load already under way is cancelled first and its result dropped.
    void start(const QStringList &folders);
    // Reads results some other way (from a results server, say) on the loader's thread
    // as start does: the task is handed the cancel flag and a progress callback, and
    // its failure comes back through failed instead of finished.
    using Progress = std::function<void(int done, int total)>;
    using Task =
        std::function<Expected<ResultsCollection>(const std::atomic_bool *cancel, const Progress &progress)>;
    void startTask(Task task);
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }

Q_SIGNALS:
    // Emitted on the loader's own thread as files are read; total is 0 while searching.
    void progress(int done, int total);
    // Emitted on the loader's own thread once; cancelled loads hand in what was read.
    void finished(const quorbel::ResultsCollection &collection, bool cancelled);
    // Emitted on the loader's own thread, instead of finished, when a task fails.
    void failed(const QString &reason);

private:
    void stopThread();

    QThread *m_thread = nullptr;
    std::atomic_bool m_cancel{false};
    quint64 m_generation = 0;
};

} // namespace quorbel
