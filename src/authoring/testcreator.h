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

class MultiLineBox;
class Program;

// The window in which a new test is written one question at a time. The questions
// wait in four one-line lists until DONE writes them all into the NewTest folder.
class TestCreator : public QMainWindow
{
    Q_OBJECT
public:
    explicit TestCreator(Program &program, QWidget *parent = nullptr);

    int questioncount() const { return m_questioncount; }

    // The reset: empty boxes and lists, no question stored, both buttons disabled.
    void load();
    // Discards the entries and hides the window; nothing is written.
    void closeCreator();

private:
    void buildControls();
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

    Program &m_program;
    int m_questioncount = 0;

    QLineEdit *m_testName = nullptr;
    MultiLineBox *m_questionStationary = nullptr;
    MultiLineBox *m_questionFluid = nullptr;
    MultiLineBox *m_answer = nullptr;
    QCheckBox *m_check1 = nullptr;
    QLabel *m_questionNumber = nullptr;
    QPushButton *m_nextQuestion = nullptr;
    QPushButton *m_done = nullptr;
    QListWidget *m_data[4] = {};
    QToolButton *m_ole1 = nullptr;
};

} // namespace quorbel
