#pragma once

#include "testfile/testfile.h"

#include <QWidget>

#include <utility>

class QKeyEvent;
class QShowEvent;
class QLabel;
class QTimer;

namespace quorbel {

class DriveList;
class FileList;
class FolderList;
class FolderTree;

// The test file chooser: drive, folder and "*.csv" file lists. A click on a test
// file hides the chooser and announces the pick; a click on anything else does nothing.
class LoadTestFile : public QWidget
{
    Q_OBJECT
public:
    explicit LoadTestFile(const FolderTree &tree, QWidget *parent = nullptr);

    // The start folder followed by a separator.
    QString startFolder() const { return m_startFolder; }
    QString currentFolder() const;
    QString selectedFileName() const;

    DriveList *driveList() const { return m_drives; }
    FolderList *folderList() const { return m_folders; }
    FileList *fileList() const { return m_files; }
    // The file last picked as it was read for the pick, handed on once so that it is not read again.
    TestFileBytes takePickedTest() { return std::exchange(m_picked, TestFileBytes()); }

Q_SIGNALS:
    // A test file was picked: the folder it is in and its name.
    void testPicked(const QString &folder, const QString &fileName);
    // A picked file that is no test but looks like one made in a spreadsheet: why it cannot be taken.
    void fileRefused(const QString &text);

protected:
    // Escape closes the chooser as its close box does.
    void keyPressEvent(QKeyEvent *event) override;
    // A pick only hides the chooser: shown again, it lists the folder as it is now.
    void showEvent(QShowEvent *event) override;

private:
    void onFilePicked(const QString &fileName);
    void blink();

    QString m_startFolder;
    QLabel *m_warning = nullptr;
    DriveList *m_drives = nullptr;
    FolderList *m_folders = nullptr;
    FileList *m_files = nullptr;
    QTimer *m_blinkTimer = nullptr;
    TestFileBytes m_picked;
};

} // namespace quorbel
