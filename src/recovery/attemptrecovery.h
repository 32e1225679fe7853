#pragma once

#include "base/expected.h"
#include "results/resultsfile.h"
#include "snapshot/snapshot.h"

#include <QString>
#include <QVector>

#include <memory>

class QLockFile;

namespace quorbel {

// Keeps the attempt in progress safe from a crash or a power cut: after every marked
// answer its snapshot replaces, whole, one file of its own in the program's data
// folder (never a Results folder). The file goes when the attempt ends as it should;
// one left behind is an interrupted attempt, which Resume Test lists and the next
// start offers. The files are results blocks like any snapshot, so resuming one is
// resuming a saved test. Another program may share the folder (started twice, or a
// class sharing one account): while an attempt is under way its file is locked, and a
// locked file is no interrupted attempt.
class AttemptRecovery
{
public:
    // folder holds the files; it is made when the first one is kept.
    explicit AttemptRecovery(QString folder);
    ~AttemptRecovery();
    AttemptRecovery(const AttemptRecovery &) = delete;
    AttemptRecovery &operator=(const AttemptRecovery &) = delete;

    const QString &folder() const { return m_folder; }
    // The file of the attempt in progress; empty while none is kept.
    const QString &currentFile() const { return m_current; }

    // Keeps block, a snapshot of the attempt in progress, beginning a new file when
    // the attempt has none yet.
    Expected<void> keep(const ResultsBlock &block);
    // The attempt in progress ended as it should (its results written, File, Exit,
    // or another test taken in its place): its file is removed.
    void finish();
    // An interrupted attempt taken up again goes on in its own file. False, with
    // nothing adopted, when another running program has the file as its own.
    bool adopt(const QString &file);
    // The attempt in progress is left behind, its file kept as an interrupted
    // attempt's; the next attempt begins a file of its own.
    void release();
    // Removes the file of an attempt released earlier, unless it is in progress again
    // (here or in another running program); true when it was removed.
    bool discard(const QString &file);

    // The snapshots of interrupted attempts, newest first; not the one in progress.
    QVector<SnapshotEntry> interrupted() const;

private:
    // Marks m_current as this program's, for as long as the attempt lasts.
    bool lockCurrent();
    // Whether file is the attempt in progress's own.
    bool isCurrent(const QString &file) const;

    QString m_folder;
    QString m_current;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace quorbel
