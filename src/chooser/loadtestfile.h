#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace quorbel {

class DriveList;
class FileList;
class FolderList;
class Program;

// The test file chooser: drive, folder and "*.csv" file lists. A click on a test
// file hands it to the main window; a click on anything else does nothing.
class LoadTestFile : public QWidget
{
    Q_OBJECT
public:
    explicit LoadTestFile(Program &program, QWidget *parent = nullptr);

    // The start folder followed by a separator.
    QString testlocation() const { return m_testlocation; }
    QString currentFolder() const;
    QString selectedFileName() const;

    DriveList *driveList() const { return m_drive1; }
    FolderList *folderList() const { return m_dir1; }
    FileList *fileList() const { return m_file1; }

private:
    void onFilePicked(const QString &fileName);
    void blink();

    Program &m_program;
    QString m_testlocation;
    QLabel *m_label3 = nullptr;
    DriveList *m_drive1 = nullptr;
    FolderList *m_dir1 = nullptr;
    FileList *m_file1 = nullptr;
    QTimer *m_timer1 = nullptr;
};

} // namespace quorbel
