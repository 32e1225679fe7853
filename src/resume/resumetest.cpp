#include "resume/resumetest.h"

#include "toolkit/controls.h"
#include "toolkit/screenfit.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace quorbel {

ResumeTest::ResumeTest(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ResumeTest"));
    setWindowTitle(QStringLiteral("Resume Test"));
    setFixedSize(twips(9600), twips(5400));
    centreOnScreen(this);

    m_caption = makeLabel(this, QStringLiteral("ResumeCaption"), QStringLiteral("Saved tests, newest first"),
                          twipsRect(120, 120, 9360, 375), sansFont(12, true), Qt::AlignCenter);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("SnapshotList"));
    m_list->setGeometry(twipsRect(120, 600, 9360, 4020));
    m_list->setFont(sansFont(9.75));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Test"), QStringLiteral("Name"), QStringLiteral("Saved"),
                             QStringLiteral("Progress")});
    m_list->setAccessibleName(QStringLiteral("Saved tests"));
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, twips(2300));
    m_list->setColumnWidth(1, twips(1500));
    m_list->setColumnWidth(2, twips(2600));

    m_resume = makeButton(this, QStringLiteral("ResumeButton"), QStringLiteral("&Resume"),
                          twipsRect(7680, 4740, 1800, 495), comicFont(12));
    m_resume->setEnabled(false);

    connect(m_resume, &QPushButton::clicked, this, &ResumeTest::pickCurrent);
    connect(m_list, &QTreeWidget::itemActivated, this, &ResumeTest::pickCurrent);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { m_resume->setEnabled(current != nullptr); });
    fitWindowToScreen(this);
}

void ResumeTest::showSnapshots(const QStringList &folders)
{
    m_entries = findSnapshots(folders);
    m_list->clear();
    for (const SnapshotEntry &entry : std::as_const(m_entries)) {
        auto *item = new QTreeWidgetItem(m_list, {entry.title, entry.name, entry.savedAt, entry.progress});
        item->setToolTip(0, QDir::toNativeSeparators(entry.file));
    }
    m_caption->setText(m_entries.isEmpty() ? QStringLiteral("No saved tests were found")
                                           : QStringLiteral("Saved tests, newest first"));
    if (!m_entries.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_resume->setEnabled(!m_entries.isEmpty());
}

void ResumeTest::pickCurrent()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_entries.size())
        return;
    Q_EMIT snapshotPicked(m_entries.at(row));
}

} // namespace quorbel
