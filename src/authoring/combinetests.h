#pragma once

#include "formats/formats.h"
#include "testfile/testfile.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quorbel {

class DriveList;
class FileList;
class Environment;
class FolderList;
class FolderTree;

// Merges picked tests into one new test in the NewTest folder: every question of
// every listed test, in list order, numbered afresh from 1.
class CombineTests : public QWidget
{
    Q_OBJECT
public:
    CombineTests(const Environment &env, const FolderTree &tree, QWidget *parent = nullptr);

    // How many tests the list holds, the questions gathered from them, whether the last
    // combination was written (DONE and "Another?" showing) and whether Start Combine is offered.
    int testsListed() const { return m_testsListed; }
    int questionTotal() const { return m_questionTotal; }
    bool combined() const { return m_combined; }
    bool readyToCombine() const { return m_readyToCombine; }
    // The questions gathered so far, in their final order (numbers not yet given).
    const QVector<Question> &combinedQuestions() const { return m_gathered; }

    DriveList *driveList() const { return m_drives; }
    FolderList *folderList() const { return m_folders; }
    FileList *fileList() const { return m_files; }

private:
    void nameControls();
    // Captions DONE, and names it while the caption is blank.
    void setDoneCaption(const QString &caption);
    void updateDoneButton();
    void onTestNameChanged();
    void onFilePicked(const QString &fileName);
    void onRemoveSelected();
    void onDoneButton();
    void combine();
    void emptyCollection();

    const Environment &m_env;
    const FolderTree &m_tree;
    int m_testsListed = 0;
    int m_questionTotal = 0;
    bool m_combined = false;
    bool m_readyToCombine = false;
    QColor m_plainColor;
    QVector<Question> m_gathered;
    QVector<MediaFile> m_gatheredMedia; // the files m_gathered's pictures and sounds name

    QLineEdit *m_testName = nullptr;
    QLabel *m_totalQuestions = nullptr;
    QPushButton *m_removeSelected = nullptr;
    QPushButton *m_doneButton = nullptr;
    QListWidget *m_testsAdded = nullptr;
    DriveList *m_drives = nullptr;
    FolderList *m_folders = nullptr;
    FileList *m_files = nullptr;
};

} // namespace quorbel
