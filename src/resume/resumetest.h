#pragma once

#include "snapshot/snapshot.h"

#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QPushButton;
class QThread;
class QTreeWidget;

namespace quorbel {

// The chooser of saved unfinished tests: one row per snapshot block, newest first.
// Picking a row (Resume, Enter or a double click) announces it; whoever takes it
// up decides whether it can be resumed.
class ResumeTest : public QWidget
{
    Q_OBJECT
public:
    explicit ResumeTest(QWidget *parent = nullptr);
    ~ResumeTest() override;

    // Lists the snapshots found in the folders again, leaving out those of the files
    // in hidden. A block saved before any test is listed greyed and cannot be picked.
    // The folders are searched on a thread of their own; the list fills when the
    // search ends, and until then Cancel stops it.
    void showSnapshots(const QStringList &folders, const QStringList &hidden = {});
    bool isSearching() const { return m_search != nullptr; }
    void cancelSearch();
    const QVector<SnapshotEntry> &entries() const { return m_entries; }
    QTreeWidget *list() const { return m_list; }

Q_SIGNALS:
    void snapshotPicked(const quorbel::SnapshotEntry &entry);

private:
    void pickCurrent();
    void fill(const QVector<SnapshotEntry> &found, const QStringList &hidden);

    QVector<SnapshotEntry> m_entries;
    QLabel *m_caption = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_resume = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_close = nullptr;
    QThread *m_search = nullptr;
    // Shared with the search's thread, which may outlive a cancelled search here.
    std::shared_ptr<std::atomic_bool> m_stop;
};

} // namespace quorbel
