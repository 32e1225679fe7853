#pragma once

#include "base/finding.h"
#include "base/question.h"
#include "toolkit/pictures.h"

#include <QMainWindow>
#include <QVector>

#include <functional>

class QAction;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTableView;

namespace quorbel {

class TestTable;

// A whole test in a table, a row per question, for a teacher to change and save again:
// its title and settings above, what the test checker says of it below, kept up to date
// as the teacher types.
class EditTestWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EditTestWindow(QWidget *parent = nullptr);
    ~EditTestWindow() override;

    // Reads the test at path into the window; false, and nothing changed, when it cannot be
    // read (tell has said why).
    bool openTest(const QString &path);
    QString path() const { return m_path; }
    TestTable *table() const { return m_table; }
    bool isModified() const;
    // What the checker says of the test as it stands, each finding's line its row (0 for
    // the whole test).
    const QVector<Finding> &findings() const { return m_findings; }

    // Writes the test to its file, or asks for one when it has none yet; false when not
    // written, which leaves every change in the window and the file as it was.
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);

    // What the teacher answers when the window closes with unsaved changes.
    enum class CloseAnswer { Save, Discard, Cancel };
    std::function<CloseAnswer(const QString &question)> askToSave;
    // Tells the teacher something that went wrong (a file not read, not written).
    std::function<void(const QString &title, const QString &text)> tell;
    // Asks for the file Save As writes, given the one suggested; empty cancels.
    std::function<QString(const QString &suggested)> pickSaveFile;
    // Asks for a picture or a sound for the selected question, starting in folder; empty cancels.
    enum class MediaKind { Picture, Sound };
    std::function<QString(MediaKind kind, const QString &folder)> pickMediaFile;

    // Gives the selected question the picture or sound at path. A file outside the test's
    // folder is copied into the test's media folder beside it first, so that the test names
    // every file by a path relative to its own folder. False, with tell saying why, when
    // there is no question selected, the test has no file yet, or the file is refused.
    bool takeMedia(MediaKind kind, const QString &path);
    // The folder beside the test its pictures and sounds from elsewhere are copied into.
    static QString mediaFolderName(const QString &testPath);

    // Selects row (0-based) in the table and brings it into view.
    void showRow(int row);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void nameControls();
    void connectControls();
    void refreshFindings();
    void refreshTitle();
    void refreshRowButtons();
    void showRules(const TestRules &rules);
    void takeRules();
    int currentRow() const;
    void addQuestion();
    void deleteQuestion();
    void moveQuestion(int by);
    void onFindingActivated(QListWidgetItem *item);
    QGroupBox *buildMediaPane(QWidget *parent);
    void chooseMedia(MediaKind kind);
    void refreshMedia();
    // The path of a file a question names, resolved in the test's folder; empty when refused,
    // with why in refusal.
    QString resolvedMedia(const QString &relative, QString *refusal) const;

    TestTable *m_table = nullptr;
    QString m_path;
    QVector<Finding> m_findings;

    QLineEdit *m_title = nullptr;
    QSpinBox *m_timeLimit = nullptr;
    QSpinBox *m_draw = nullptr;
    QCheckBox *m_perCategory = nullptr;
    QTableView *m_view = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_moveUp = nullptr;
    QPushButton *m_moveDown = nullptr;
    QListWidget *m_findingsList = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_close = nullptr;
    QAction *m_addAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_moveUpAction = nullptr;
    QAction *m_moveDownAction = nullptr;

    QLabel *m_picture = nullptr;
    QPushButton *m_choosePicture = nullptr;
    QPushButton *m_removePicture = nullptr;
    QLineEdit *m_description = nullptr;
    QLabel *m_sound = nullptr;
    QPushButton *m_chooseSound = nullptr;
    QPushButton *m_removeSound = nullptr;
    PictureCache m_pictures{8LL * 1024 * 1024};
};

} // namespace quorbel
