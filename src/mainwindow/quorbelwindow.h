#pragma once

#include "quiz/quizstate.h"
#include "quiz/randomsource.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quorbel {

class MultiLineBox;
class OptionGroup;
class Program;

// The main window, where a student takes a test. It owns the quiz state for the
// whole run of the program.
class QuorbelWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit QuorbelWindow(Program &program);
    ~QuorbelWindow() override;

    void showCentred();

    // The start-up routine and the reset before a further test is loaded.
    void load();
    // Reads the test picked in the chooser into the quiz state.
    void loadTest();
    // Shows START once a name, an order and a loaded test are there.
    void checkReady();
    // Clears the question display and ends the program 100 ms later.
    void closeProgram();
    // Appends a results block: a completed test, or a snapshot of an unfinished one.
    void writeResultsFile(bool finished);
    void showReviewQuestion();

    const QuizState &quiz() const { return m_quiz; }
    QuizState &quiz() { return m_quiz; }
    QTimer *timer4() const { return m_timer4; }
    // Empty until the first test of the run has been loaded.
    QString questionNumberCaption() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();

    void onNameChanged();
    void onOrderChosen(int index);
    void updateClock();
    void onStartNext();
    void showStep();
    void onOptionChosen(int index);
    void onSelectDone();
    void onAdvance();
    void answerAutomatically();
    void onBackward();
    void onForward();
    void onTakeTest();
    void resizeQuestionBox(MultiLineBox *box, int step);
    void resizeAnswerBoxes(int step);
    void alignAnswers(Qt::Alignment alignment);
    void changeDelay(int step);
    void onHideControls();

    bool inOrder() const;
    bool isSelfRunner() const;
    void setAdjustmentsEnabled(bool enabled);
    QList<QWidget *> hideableControls() const;
    void refuseTest(const QString &message);

    Program &m_program;
    QuizState m_quiz;
    bool m_answeringAutomatically = false;
    // Seeded once per loaded test; the order and the choices draw from the same sequence.
    std::optional<RandomSource> m_random;
    QColor m_startBackColor;

    QWidget *m_central = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_of = nullptr;
    QLabel *m_totalNumber = nullptr;
    QLabel *m_label14 = nullptr;
    QLabel *m_answersCorrect = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_name = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QRadioButton *m_option5 = nullptr;
    QRadioButton *m_option6 = nullptr;
    OptionGroup *m_orderGroup = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label13 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label20 = nullptr;
    QLabel *m_totalQuestions = nullptr;
    QLabel *m_label6 = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label8 = nullptr;
    QLabel *m_questionNumber = nullptr;
    MultiLineBox *m_text4 = nullptr;
    MultiLineBox *m_text3 = nullptr;
    QPushButton *m_questionStationaryBigger = nullptr;
    QPushButton *m_questionStationarySmaller = nullptr;
    QPushButton *m_questionFluidBigger = nullptr;
    QPushButton *m_questionFluidSmaller = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QPushButton *m_answerBigger = nullptr;
    QPushButton *m_leftJustify = nullptr;
    QPushButton *m_centerJustify = nullptr;
    QPushButton *m_rightJustify = nullptr;
    QCheckBox *m_check1 = nullptr;
    std::array<QRadioButton *, 4> m_option1{};
    OptionGroup *m_answerGroup = nullptr;
    std::array<MultiLineBox *, 4> m_text2{};
    QPushButton *m_answerSmaller = nullptr;
    QPushButton *m_completeButton = nullptr;
    QPushButton *m_startNext = nullptr;
    QPushButton *m_selectDone = nullptr;
    QPushButton *m_backward = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_decreaseTimeDelay = nullptr;
    QLabel *m_label9 = nullptr;
    QPushButton *m_increaseTimeDelay = nullptr;
    QPushButton *m_generateSelections = nullptr;

    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QTimer *m_timer3 = nullptr;
    QTimer *m_timer4 = nullptr;
};

} // namespace quorbel
