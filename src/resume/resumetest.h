#pragma once

#include "snapshot/snapshot.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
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

    // Lists the snapshots found in the folders again, leaving out those of the files
    // in hidden. A block saved before any test is listed greyed and cannot be picked.
    void showSnapshots(const QStringList &folders, const QStringList &hidden = {});
    const QVector<SnapshotEntry> &entries() const { return m_entries; }
    QTreeWidget *list() const { return m_list; }

Q_SIGNALS:
    void snapshotPicked(const quorbel::SnapshotEntry &entry);

private:
    void pickCurrent();

    QVector<SnapshotEntry> m_entries;
    QLabel *m_caption = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_resume = nullptr;
};

} // namespace quorbel
