#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorbel {

// The drives to pick from. The first entry, "c:", stands for the folder that plays
// drive c: (C:\ on Windows, the home folder elsewhere); the others are the mounted volumes.
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(const QString &driveRoot, QWidget *parent = nullptr);

    // "c:" for the first entry, the volume's root path for the others.
    QString driveText() const;
    // The folder the selected drive opens at.
    QString drivePath() const;
    QString driveRootOfC() const { return m_cRoot; }
    // Selects drive c: without running the change handling.
    void resetToC();

Q_SIGNALS:
    // The change handling: another drive was selected, by the user or by code.
    void driveChanged();

private:
    QString m_cRoot;
};

// The folder list: the open folder with the folders above it, then its subfolders.
// Double-click (or Enter) opens a folder.
class FolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit FolderList(const QString &driveRoot, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Opens the folder and runs the change handling; false, with nothing changed,
    // when the folder does not exist or cannot be read.
    bool setPath(const QString &path);

Q_SIGNALS:
    void pathChanged(const QString &path);

private:
    void rebuild();

    QString m_driveRoot;
    QString m_path;
};

// The files of one folder whose names match a pattern. A click on a name is a pick.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(const QString &pattern, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    // Lists the folder again, keeping the selection where the name is still there.
    void refresh();
    QString pattern() const { return m_pattern; }
    // Files whose path this says no to are not listed, though their names match; by
    // default every matching file is listed. Takes effect at the next listing.
    void setFileFilter(std::function<bool(const QString &path)> keep) { m_keep = std::move(keep); }
    QString selectedFileName() const;
    // Selects a name as a click would and runs the pick.
    bool pick(const QString &fileName);

Q_SIGNALS:
    void filePicked(const QString &fileName);

private:
    void noteMousePick();

    QString m_pattern;
    QString m_path;
    std::function<bool(const QString &path)> m_keep;
    bool m_pickedByMouse = false; // in the mouse event being handled
};

// The drive change handling both file choosers share: the folder list opens the
// picked drive (drive c: at its root); a drive that cannot be read sends both
// lists back to drive c: and its root, without a word.
void followDrives(DriveList *drives, FolderList *folders);

// The drive, folder and file lists that the test chooser and the combiner both show,
// made as children of one window at the places it gives: "Drive1", "Dir1" and
// "File1" on the button-face colour, the folder list following the drive list
// (followDrives) and the file list the folder list. The window places anything else
// around them and listens to fileList()->filePicked.
class FileBrowser : public QObject
{
    Q_OBJECT
public:
    struct Places
    {
        QRect drives;
        QRect folders;
        QRect files;
    };
    FileBrowser(const QString &driveRoot, const QString &pattern, QWidget *window, const Places &places);

    DriveList *driveList() const { return m_drives; }
    FolderList *folderList() const { return m_folders; }
    FileList *fileList() const { return m_files; }

private:
    // Keeps what list tells a screen reader up to date with its current entry.
    static void sayCurrentEntry(QListWidget *list, const QString &description);

    DriveList *m_drives = nullptr;
    FolderList *m_folders = nullptr;
    FileList *m_files = nullptr;
};

} // namespace quorbel
