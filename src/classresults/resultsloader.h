#pragma once

#include "classresults/classstats.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>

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

// Reads every results file below the folders. progress(done, total) is called
// after each file; the work stops at the next file once cancel is set.
ResultsCollection loadResults(const QStringList &folders, const std::atomic_bool *cancel = nullptr,
                              const std::function<void(int done, int total)> &progress = {});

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
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }

Q_SIGNALS:
    // Emitted on the loader's own thread as files are read; total is 0 while searching.
    void progress(int done, int total);
    // Emitted on the loader's own thread once; cancelled loads hand in what was read.
    void finished(const quorbel::ResultsCollection &collection, bool cancelled);

private:
    void stopThread();

    QThread *m_thread = nullptr;
    std::atomic_bool m_cancel{false};
    quint64 m_generation = 0;
};

} // namespace quorbel
