/*
 * Lists saved unfinished tests in a window and passes the chosen one on. showSnapshots clears the
 * list and starts a thread that runs findSnapshots over the folders; when that thread finishes,
 * its result goes to fill unless the search was cancelled or replaced in the meantime. The window
 * and the thread share m_search and the stop flag in m_stop: cancelSearch sets the flag and lets
 * the thread delete itself, while the destructor sets it and waits. pickCurrent maps the current
 * row back to m_entries by position, so rows and entries must stay in the same order.
 */
#include "resume/resumetest.h"

#include "toolkit/controls.h"
#include "toolkit/screenfit.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTreeWidget>

namespace quorbel {

ResumeTest::ResumeTest(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ResumeTest"));
    setWindowTitle(tr("Resume Test"));
    setFixedSize(twips(9600), twips(5400));
    centreOnScreen(this);

    m_caption = makeLabel(this, QStringLiteral("ResumeCaption"), tr("Saved tests, newest first"),
                          twipsRect(120, 120, 9360, 375), sansFont(12, true), Qt::AlignCenter);
    // Taking up a saved test replaces the one in progress, as loading a test does.
    fitTextToLabel(makeLabel(this, QStringLiteral("ResumeCaution"),
                             tr("Any test currently in progress will be lost."),
                             twipsRect(120, 500, 9360, 300), sansFont(9.75), Qt::AlignCenter));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("SnapshotList"));
    m_list->setGeometry(twipsRect(120, 840, 9360, 3780));
    m_list->setFont(sansFont(9.75));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({tr("Test"), tr("Name"), tr("Saved"), tr("Progress")});
    m_list->setAccessibleName(tr("Saved tests"));
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, twips(2300));
    m_list->setColumnWidth(1, twips(1500));
    m_list->setColumnWidth(2, twips(2600));

    m_resume = makeButton(this, QStringLiteral("ResumeButton"), tr("&Resume"),
                          twipsRect(7680, 4740, 1800, 495), comicFont(12));
    m_resume->setEnabled(false);
    m_cancel = makeButton(this, QStringLiteral("CancelSearch"), tr("&Cancel"),
                          twipsRect(120, 4740, 1800, 495), comicFont(12));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &ResumeTest::cancelSearch);
    // Leaving without taking anything up, as the close box does, for keyboard users too.
    m_close = makeButton(this, QStringLiteral("CloseResume"), tr("C&lose"), twipsRect(5760, 4740, 1800, 495),
                         comicFont(12));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    connect(m_resume, &QPushButton::clicked, this, &ResumeTest::pickCurrent);
    connect(m_list, &QTreeWidget::itemActivated, this, &ResumeTest::pickCurrent);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        // Greyed rows lack ItemIsEnabled, so Resume turns on only for a row that can be picked,
        // and it turns off when clearing the list leaves no current item.
        m_resume->setEnabled(current != nullptr && (current->flags() & Qt::ItemIsEnabled));
    });
    fitWindowToScreen(this);
}

ResumeTest::~ResumeTest()
{
    // The search reads files that may be large; it is told to stop and waited for,
    // so that no thread outlives the window.
    if (m_search) {
        m_stop->store(true);
        m_search->wait();
        delete m_search;
    }
}

void ResumeTest::showSnapshots(const QStringList &folders, const QStringList &hidden)
{
    // Cancelling any earlier search first means its result, if it arrives later, fails the
    // m_search check in the finished handler and is dropped.
    cancelSearch();
    m_entries.clear();
    m_list->clear();
    m_resume->setEnabled(false);
    m_caption->setText(tr("Looking for saved tests..."));
    m_cancel->show();

    // The flag and the result are held by both the thread's lambda and the finished handler, so
    // whichever ends last still has them.
    auto stop = std::make_shared<std::atomic_bool>(false);
    auto found = std::make_shared<QVector<SnapshotEntry>>();
    m_stop = stop;
    m_search = QThread::create([folders, stop, found]() { *found = findSnapshots(folders, stop.get()); });
    QThread *search = m_search;
    // Because this is the context object, the handler runs in the window's thread rather than the
    // search's.
    connect(search, &QThread::finished, this, [this, search, stop, found, hidden]() {
        // The thread object is freed before the early return, so a stale search is freed too.
        search->deleteLater();
        // A search cancelled or replaced meanwhile has nothing to show.
        if (search != m_search || stop->load())
            return;
        // m_search is cleared before the list fills, so isSearching is already false when the rows
        // appear.
        m_search = nullptr;
        m_cancel->hide();
        fill(*found, hidden);
    });
    search->start();
}

void ResumeTest::cancelSearch()
{
    if (!m_search)
        return;
    m_stop->store(true);
    // The thread ends at its next file and deletes itself; the window no longer waits for it.
    connect(m_search, &QThread::finished, m_search, &QObject::deleteLater);
    m_search = nullptr;
    m_cancel->hide();
    m_caption->setText(tr("The search was cancelled"));
}

void ResumeTest::fill(const QVector<SnapshotEntry> &found, const QStringList &hidden)
{
    QSet<QString> hiddenFiles;
    // Paths are compared in absolute form, so a relative name and its full path match, and empty
    // names are skipped.
    for (const QString &file : hidden) {
        if (!file.isEmpty())
            hiddenFiles.insert(QFileInfo(file).absoluteFilePath());
    }
    m_entries.clear();
    for (const SnapshotEntry &entry : found) {
        if (!hiddenFiles.contains(QFileInfo(entry.file).absoluteFilePath()))
            m_entries.append(entry);
    }
    m_list->clear();
    QTreeWidgetItem *firstPickable = nullptr;
    for (const SnapshotEntry &entry : std::as_const(m_entries)) {
        auto *item =
            new QTreeWidgetItem(m_list, {entry.title, entry.name, shownSavedAt(entry), entry.progress});
        item->setToolTip(0, QDir::toNativeSeparators(entry.file));
        // With entries [saved before any test, A, B], the first row is greyed and A becomes the
        // current row.
        if (entry.beforeAnyTest)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (!firstPickable)
            firstPickable = item;
    }
    m_caption->setText(m_entries.isEmpty() ? tr("No saved tests were found")
                                           : tr("Saved tests, newest first"));
    // When every row is greyed or the list is empty, the current item is null and Resume stays
    // off.
    m_list->setCurrentItem(firstPickable);
    m_resume->setEnabled(firstPickable != nullptr);
}

void ResumeTest::pickCurrent()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // Row -1 means there is no current item; the beforeAnyTest check also stops Enter on a greyed
    // row.
    if (row < 0 || row >= m_entries.size() || m_entries.at(row).beforeAnyTest)
        return;
    Q_EMIT snapshotPicked(m_entries.at(row));
}

} // namespace quorbel
