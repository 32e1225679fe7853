#pragma once

#include "base/expected.h"
#include "results/resultsfile.h"
#include "snapshot/snapshot.h"

#include <QString>
#include <QVector>

namespace quorbel {

// Keeps the attempt in progress safe from a crash or a power cut: after every marked
// answer its snapshot replaces, whole, one file of its own in the program's data
// folder (never a Results folder). The file goes when the attempt ends as it should;
// one left behind is an interrupted attempt, which Resume Test lists and the next
// start offers. The files are results blocks like any snapshot, so resuming one is
// resuming a saved test.
class AttemptRecovery
{
public:
    // folder holds the files; it is made when the first one is kept.
    explicit AttemptRecovery(QString folder);

    const QString &folder() const { return m_folder; }
    // The file of the attempt in progress; empty while none is kept.
    const QString &currentFile() const { return m_current; }

    // Keeps block, a snapshot of the attempt in progress, beginning a new file when
    // the attempt has none yet.
    Expected<void> keep(const ResultsBlock &block);
    // The attempt in progress ended as it should (its results written, File, Exit,
    // or another test taken in its place): its file is removed.
    void finish();
    // An interrupted attempt taken up again goes on in its own file.
    void adopt(const QString &file);
    // The attempt in progress is left behind, its file kept as an interrupted
    // attempt's; the next attempt begins a file of its own.
    void release() { m_current.clear(); }

    // The snapshots of interrupted attempts, newest first; not the one in progress.
    QVector<SnapshotEntry> interrupted() const;

private:
    QString m_folder;
    QString m_current;
};

} // namespace quorbel
