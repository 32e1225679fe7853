#include "toolkit/filelists.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTimer>

namespace quorbel {

namespace {
QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool isInside(const QString &path, const QString &root)
{
    if (path == root)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix);
}
} // namespace

DriveList::DriveList(const QString &driveRoot, QWidget *parent)
    : QComboBox(parent), m_cRoot(cleanFolder(driveRoot))
{
    addItem(QStringLiteral("c:  [%1]").arg(QDir::toNativeSeparators(m_cRoot)), m_cRoot);
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid())
            continue;
        const QString root = cleanFolder(volume.rootPath());
        if (root == m_cRoot || findData(root) >= 0)
            continue;
        addItem(QDir::toNativeSeparators(root), root);
    }
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT driveChanged(); });
}

QString DriveList::driveText() const
{
    return currentIndex() <= 0 ? QStringLiteral("c:") : QDir::toNativeSeparators(drivePath());
}

QString DriveList::drivePath() const
{
    return currentIndex() <= 0 ? m_cRoot : currentData().toString();
}

void DriveList::resetToC()
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(0);
}

void followDrives(DriveList *drives, FolderList *folders)
{
    QObject::connect(drives, &DriveList::driveChanged, folders, [drives, folders] {
        const auto fallBackToC = [&] {
            drives->resetToC();
            folders->setPath(drives->driveRootOfC());
        };
        if (!folders->setPath(drives->drivePath())) {
            fallBackToC();
            return;
        }
        if (drives->driveText() == QLatin1String("c:") && !folders->setPath(drives->driveRootOfC()))
            fallBackToC();
    });
}

FolderList::FolderList(const QString &driveRoot, QWidget *parent)
    : QListWidget(parent), m_driveRoot(cleanFolder(driveRoot))
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPath(item->data(Qt::UserRole).toString()); });
}

bool FolderList::setPath(const QString &path)
{
    const QString folder = cleanFolder(path);
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(folder).isReadable())
        return false;
    const bool changed = folder != m_path;
    m_path = folder;
    rebuild();
    if (changed)
        Q_EMIT pathChanged(m_path);
    return true;
}

void FolderList::rebuild()
{
    const QSignalBlocker blocker(this);
    clear();
    // The folders above the open one, from the drive's root down.
    const QString root = isInside(m_path, m_driveRoot) ? m_driveRoot : QDir::rootPath();
    QStringList chain;
    for (QString folder = m_path;; folder = cleanFolder(QFileInfo(folder).path())) {
        chain.prepend(folder);
        if (folder == root || QDir(folder).isRoot())
            break;
    }
    int depth = 0;
    for (const QString &folder : std::as_const(chain)) {
        const QString name = depth == 0 ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, folder);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList children =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + child, this);
        item->setData(Qt::UserRole, QDir(m_path).filePath(child));
    }
}

FileList::FileList(const QString &pattern, QWidget *parent) : QListWidget(parent), m_pattern(pattern)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        noteMousePick();
        Q_EMIT filePicked(item->text());
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &FileList::noteMousePick);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (!m_pickedByMouse)
            Q_EMIT filePicked(item->text());
    });
}

void FileList::noteMousePick()
{
    // The click picks the name. A double-click, which begins with that click, and a
    // style that activates on a single click both activate the name as well, in the
    // same mouse event: that activation is the same pick and is not made again. Enter
    // is no mouse event and picks the name.
    m_pickedByMouse = true;
    QTimer::singleShot(0, this, [this] { m_pickedByMouse = false; });
}

void FileList::setPath(const QString &path)
{
    m_path = cleanFolder(path);
    refresh();
}

void FileList::refresh()
{
    const QString selected = selectedFileName();
    const QSignalBlocker blocker(this);
    clear();
    const QStringList names = QDir(m_path).entryList({m_pattern}, QDir::Files | QDir::Readable | QDir::Hidden,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (!m_keep || m_keep(QDir(m_path).filePath(name)))
            addItem(name);
    }
    const auto matches = findItems(selected, Qt::MatchExactly);
    if (!selected.isEmpty() && !matches.isEmpty())
        setCurrentItem(matches.first());
}

QString FileList::selectedFileName() const
{
    const QListWidgetItem *item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool FileList::pick(const QString &fileName)
{
    const auto matches = findItems(fileName, Qt::MatchExactly);
    if (matches.isEmpty())
        return false;
    setCurrentItem(matches.first());
    Q_EMIT filePicked(fileName);
    return true;
}

FileBrowser::FileBrowser(const QString &driveRoot, const QString &pattern, QWidget *window,
                         const Places &places)
    : QObject(window)
{
    m_drives = new DriveList(driveRoot, window);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setGeometry(places.drives);
    m_folders = new FolderList(driveRoot, window);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setGeometry(places.folders);
    m_files = new FileList(pattern, window);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setGeometry(places.files);
    for (QWidget *list : {static_cast<QWidget *>(m_drives), static_cast<QWidget *>(m_folders),
                          static_cast<QWidget *>(m_files)})
        setBackground(list, colors::buttonFace());
    followDrives(m_drives, m_folders);
    connect(m_folders, &FolderList::pathChanged, m_files, &FileList::setPath);
    nameComboBox(m_drives, tr("Drive"));
    // Screen readers on Linux call a combo box by the entry it shows and hear what it is
    // for only from a label whose buddy it is. The windows keep their places and have no
    // room for one on screen, so the label is there for screen readers alone.
    auto *driveCaption = new QLabel(tr("Drive"), window);
    driveCaption->setObjectName(QStringLiteral("DriveCaption"));
    driveCaption->setBuddy(m_drives);
    driveCaption->hide();
    m_folders->setAccessibleName(tr("Folders"));
    m_files->setAccessibleName(tr("Test files"));
    sayCurrentEntry(m_folders, tr("Enter or a double-click opens a folder"));
    sayCurrentEntry(m_files, QString());
}

void FileBrowser::sayCurrentEntry(QListWidget *list, const QString &description)
{
    // A screen reader entering a list says its name, not where in it the student is.
    // The model resets once more while the list is being destroyed, when it is a list no
    // longer: the lambda looks the list up at each call and leaves one that is gone.
    QObject *owner = list;
    const auto describe = [owner, description] {
        auto *shown = qobject_cast<QListWidget *>(owner);
        if (!shown)
            return;
        const QListWidgetItem *current = shown->currentItem();
        QStringList words;
        if (current)
            //: %1 is the entry of a folder or file list that the keys act on.
            words << tr("Current entry: %1").arg(current->text());
        if (!description.isEmpty())
            words << description;
        shown->setAccessibleDescription(words.join(QStringLiteral(". ")));
    };
    describe();
    // From the selection model: the lists block their own signals while they are filled.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list, describe);
    connect(list->model(), &QAbstractItemModel::modelReset, list, describe);
}

} // namespace quorbel
