#pragma once

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace quorbel {

class Environment;
class FolderTree;
class MultiLineBox;

// The window in which a new test is written one question at a time. The questions
// wait in four one-line lists until DONE writes them all into the NewTest folder.
class TestCreator : public QMainWindow
{
    Q_OBJECT
public:
    TestCreator(const Environment &env, const FolderTree &tree, QWidget *parent = nullptr);

    int questionCount() const { return m_questionCount; }

    // The reset: empty boxes and lists, no question stored, both buttons disabled.
    void load();
    // Discards the entries and hides the window; nothing is written.
    void closeCreator();

Q_SIGNALS:
    void combineTestsRequested();
    void readMeRequested();
    void aboutRequested();
    void hideAboutRequested();
    // DONE wrote the test to path; the creator then closes.
    void testSaved(const QString &path);

private:
    void buildControls();
    void nameControls();
    void buildMenu();
    void updateNextButton();
    void storeQuestion();
    void writeTest();
    bool onTestNameKey(int keyAscii);
    bool onStationaryKey(int keyAscii);
    bool onFluidKey(int keyAscii);
    bool onAnswerKey(int keyAscii);
    void onFluidChanged();
    void onAnswerChanged();

    const Environment &m_env;
    const FolderTree &m_tree;
    int m_questionCount = 0;

    QLineEdit *m_testName = nullptr;
    MultiLineBox *m_questionStationary = nullptr;
    MultiLineBox *m_questionFluid = nullptr;
    MultiLineBox *m_answer = nullptr;
    QCheckBox *m_reuseStationary = nullptr;
    QLabel *m_questionNumber = nullptr;
    QPushButton *m_nextQuestion = nullptr;
    QPushButton *m_done = nullptr;
    QListWidget *m_entryLists[4] = {}; // number, stationary, fluid and answer of each stored question
    QToolButton *m_readMe = nullptr;
};

} // namespace quorbel
