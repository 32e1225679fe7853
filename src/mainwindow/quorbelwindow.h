#pragma once

#include "environment/environment.h"
#include "environment/foldertree.h"
#include "mainwindow/resultssaver.h"
#include "quiz/quizsession.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace quorbel {

class AnswerPanel;
class DisplayAdjustments;
class MediaPane;
class MultiLineBox;
class NameCompletion;
class OptionGroup;
class QuizNarrator;
class SoundPlayer;
class Speaker;
struct SnapshotEntry;

// The main window, where a student takes a test. The quiz session beneath it
// decides; the window forwards the student's clicks and keys to it and shows
// what it says.
class QuorbelWindow : public QMainWindow
{
    Q_OBJECT
public:
    // resultsFolder names the folder whose "Results" folder receives results blocks:
    // the chooser's current folder.
    QuorbelWindow(const Environment &env, const FolderTree &tree, std::function<QString()> resultsFolder);
    ~QuorbelWindow() override;

    void showCentred();

    // The start-up state, and the reset before a further test is loaded.
    void reset();
    // Shows START once a name, an order and a loaded test are there.
    void checkReady();
    // Clears the question display and asks for the end of the program 100 ms later.
    void closeProgram();
    // Appends a results block: a completed test, or a snapshot of an unfinished one.
    void writeResultsFile(bool finished);
    // After a box about another window: the keyboard focus back in this one, where a test begins.
    void takeFocusBack();
    // Shows words on the status line and has a screen reader say them.
    void tell(const QString &words);
    // The snapshot Save Test would write now.
    ResultsBlock snapshotBlock() const;
    // Takes up a saved test in place of whatever was loaded. A snapshot that cannot
    // be resumed is refused with a message, and nothing changes.
    bool resumeSnapshot(const SnapshotEntry &entry);

    const QuizSession &session() const { return m_session; }
    QTimer *loadTimer() const { return m_loadTimer; }
    // Ticks every second while a timed attempt is under way.
    QTimer *timeLimitTimer() const { return m_timeLimitTimer; }
    int delaySeconds() const;
    // The speech service Read Aloud speaks through; the window owns it from then on.
    void setSpeaker(std::unique_ptr<Speaker> speaker);
    // File, Read Aloud: speaks the question shown, or the reviewed one, with its choices.
    void readAloud();
    // The player the question's sounds play through; the window owns it from then on.
    void setSoundPlayer(std::unique_ptr<SoundPlayer> player);
    // The sound button and F6: plays the sound of the question shown or reviewed, if it has one.
    void playSound();

public Q_SLOTS:
    // A test picked in the chooser. The first one of the run loads at once; a later
    // one resets the window now and loads on the load timer's tick. picked is the file as
    // the chooser read it, which is then not read again.
    void onTestPicked(const QString &folder, const QString &fileName,
                      const TestFileBytes &picked = TestFileBytes());

Q_SIGNALS:
    void takeTestRequested();
    void resumeTestRequested();
    void makeTestRequested();
    void combineTestsRequested();
    void classResultsRequested();
    void importTestsRequested();
    void exportTestRequested();
    void editTestRequested();
    void printTestRequested();
    void readMeRequested();
    void aboutRequested();
    void hideAboutRequested();
    void endRequested();
    // After every marked answer, and after a completed test's results were written.
    void answerMarked();
    void resultsWritten();
    // Save Test appended a snapshot of the attempt under way, block, to the file path.
    void snapshotSaved(const QString &path, const quorbel::ResultsBlock &block);
    // A retake of the wrong answers has replaced the finished test.
    void retakeStarted();
    // A picked test has loaded in place of whatever was shown.
    void testLoaded();
    // A picked test cannot be taken; why is the text for the student.
    void testRefused(const QString &why);
    // File, Exit: the student ends the program, saving nothing.
    void exitChosen();
    // A timed attempt has gone on for another minute without an answer: what a crash
    // would lose now is the time it used.
    void timeToKeep();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildTopRow();
    void buildOrderFrame();
    void buildCaptions();
    void buildQuestion();
    void buildAnswers();
    void buildButtons();
    void nameForScreenReaders();
    void buildMenu();
    void connectControls();

    void resetControls();
    void loadPendingTest();
    // Shows a test that the session has just taken up, ready for START.
    void showLoadedTest();
    void showReviewButtons();
    void onRetakeWrong();
    // The question number and the count beside it, and what a screen reader says of them.
    void showQuestionNumber(int step);
    void showOrderInForce();
    void orderTabs();
    void onNameChanged();
    void onOrderChosen(int index);
    void updateClock();
    void onStartNext();
    void showStep();
    void onOptionChosen(int index);
    void onSelectDone();
    void onAdvance();
    void answerAutomatically();
    void showReview(const ReviewStep &review);
    void onTakeTest();
    // What a screen reader says after a marked answer, and at the end of the test.
    void announceMarking(const Marking &marking);
    void announceReview(const ReviewStep &review);
    // START, SELECT, DONE and NEXT are named by their captions; while blank, by what they are for.
    void nameStepButtons();
    // Names for the controls whose captions do not say what they are for.
    void nameControls();
    // The delay's caption is a bare number: its name says what the number is.
    void nameDelay(int seconds);

    // The time limit (in quorbelwindow_time.cpp).
    void buildTimeLeft();
    // At START: the attempt's limit with the student's extra time, and its clock running.
    void startAttemptClock();
    // The clock stops: the attempt ended, or the window leaves it.
    void stopAttemptClock();
    // The student's extra time: the larger of the sitting's and the class list's.
    double extraTimeFor(const QString &name) const;
    void onTimeTick();
    void showTimeLeft(int secondsLeft);
    // What a screen reader is told as the time runs: at half time, five minutes and one
    // minute before the end, never at every tick.
    void announceTimeLeft(int secondsLeft);
    void onTimeUp();

    // Read Aloud (in quorbelwindow_readaloud.cpp): what it would say for the step shown,
    // and the one time the student is told that no speech service answers.
    void showForReading(const QString &stationary, const QString &fluid,
                        const std::array<QString, 4> &choices, int offered);
    void tellNoSpeech();

    // Pictures and sounds (in quorbelwindow_media.cpp).
    void buildMediaPane();
    // The pane beside the question, for a test with pictures or sounds; the window grows by it.
    void showMediaPane(bool shown);
    void showMedia(const QuestionMedia &media);
    int mediaPaneWidth() const;
    // The window's size after its client area changed size.
    void fitToClientArea();

    const Environment &m_env;
    const FolderTree &m_tree;
    ResultsSaver m_saver;
    QuizSession m_session;
    QString m_pendingTestPath;
    std::optional<TestFileBytes> m_pendingTest; // the picked file's bytes, until it is loaded
    bool m_answeringAutomatically = false;
    bool m_orderOptionsCleared = false; // a resumed test shows neither order option
    QString m_savedWords;               // where the finished test's results went
    QColor m_startBackColor;

    QWidget *m_central = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_timeLeft = nullptr;
    int m_lastSecondsLeft = 0;   // at the last tick, to tell which warnings were passed
    int m_describedMinute = -1;  // the minute the time label\'s description gives
    qint64 m_lastKeptMinute = 0; // the minute of the attempt last kept safe
    QLabel *m_questionsCaption = nullptr;
    QLabel *m_totalCount = nullptr;
    QLabel *m_correctCaption = nullptr;
    QLabel *m_correctTally = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_nameBox = nullptr;
    NameCompletion *m_nameCompletion = nullptr;
    QGroupBox *m_orderFrame = nullptr;
    QRadioButton *m_inOrderOption = nullptr;
    QRadioButton *m_randomOption = nullptr;
    OptionGroup *m_orderGroup = nullptr;
    QLabel *m_inOrderCaption = nullptr;
    QLabel *m_randomCaption = nullptr;
    QLabel *m_scorePercent = nullptr;
    QLabel *m_testTitle = nullptr;
    QLabel *m_sizeNote = nullptr;
    QLabel *m_totalQuestions = nullptr;
    QLabel *m_nameStep = nullptr;
    QLabel *m_loadStep = nullptr;
    QLabel *m_orderStep = nullptr;
    QLabel *m_questionNumber = nullptr;
    MultiLineBox *m_stationaryBox = nullptr;
    MultiLineBox *m_fluidBox = nullptr;
    QPushButton *m_stationaryBigger = nullptr;
    QPushButton *m_stationarySmaller = nullptr;
    QPushButton *m_fluidBigger = nullptr;
    QPushButton *m_fluidSmaller = nullptr;
    QGroupBox *m_answerFrame = nullptr;
    QPushButton *m_answerBigger = nullptr;
    QPushButton *m_leftJustify = nullptr;
    QPushButton *m_centerJustify = nullptr;
    QPushButton *m_rightJustify = nullptr;
    QCheckBox *m_hideControls = nullptr;
    AnswerPanel *m_answers = nullptr;
    DisplayAdjustments *m_adjustments = nullptr;
    QPushButton *m_answerSmaller = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_startNext = nullptr;
    QPushButton *m_selectDone = nullptr;
    QPushButton *m_backward = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_retakeWrong = nullptr;
    QAction *m_retakeAction = nullptr;
    QPushButton *m_decreaseDelay = nullptr;
    QLabel *m_delayCaption = nullptr;
    QPushButton *m_increaseDelay = nullptr;
    QToolButton *m_readMe = nullptr;
    MediaPane *m_mediaPane = nullptr;
    QSize m_baseClientSize; // the client area without the media pane
    std::unique_ptr<QuizNarrator> m_narrator;
    std::unique_ptr<Speaker> m_speaker;
    QString m_readAloudWords; // the step shown, as Read Aloud says it; empty while none is
    bool m_toldNoSpeech = false;

    QTimer *m_closeTimer = nullptr;     // ends the program a moment after closing
    QTimer *m_clockTimer = nullptr;     // refreshes the clock every minute
    QTimer *m_advanceTimer = nullptr;   // moves on after the delay once an answer is marked
    QTimer *m_loadTimer = nullptr;      // loads a later test after the reset
    QTimer *m_timeLimitTimer = nullptr; // shows the time left every second
};

} // namespace quorbel
