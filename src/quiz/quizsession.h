#pragma once

#include "base/expected.h"
#include "base/showntext.h"
#include "quiz/quizdata.h"
#include "quiz/randomsource.h"
#include "results/resultsfile.h"
#include "testfile/testfile.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

namespace quorbel {

enum class Order { InOrder, Random };

// Where the student stands. The main window decides its keys, buttons and loading
// from this alone; its widgets only show it.
enum class Phase {
    NoTest,    // no test shown in this run yet (or the program is closing): a picked test loads at once
    Between,   // the last test was reset away; the next one loads once the window has cleared
    Ready,     // a test is loaded (or retaken, or resumed) and waits for START
    Choosing,  // a step is shown and takes a choice
    Marked,    // the step's choice is marked; NEXT goes on
    Reviewing, // the test is finished and its steps can be paged through
};

// What a step of the test puts before the student.
struct PresentedStep
{
    int step = 0; // zero-based; the caption shows step + 1
    QString stationary;
    QString fluid;
    std::array<QString, 4> choices;
    int offered = 4; // the first `offered` choices can be picked, the others stay empty
    QuestionMedia media;
};

// What a confirmed choice shows.
struct Marking
{
    int correctOption = 3; // the choice holding the question's own answer
    int chosenOption = 0;
    // Counted as right: the chosen choice is the correct one.
    bool right = false;
    // The chosen text equals the answer recorded for the step; when two questions
    // share a fluid part that is the later question's answer, so it can differ from right.
    bool matchesRecordedAnswer = false;
    bool finished = false; // this was the last step
};

// What a step shows when the finished test is reviewed.
struct ReviewStep
{
    int step = 0;
    QString stationary;
    QString fluid;
    std::array<QString, 4> choices;
    std::array<bool, 4> isCorrect{}; // choices whose text is the recorded correct answer
    int chosenOption = -1;           // the choice whose text was chosen, or -1
    // Right or wrong for the question number's colour; none leaves the colour as it was.
    std::optional<bool> right;
    int offered = 4; // the choices the step offered; the others were not shown
    QuestionMedia media;
};

// Everything a snapshot holds of an attempt: the steps in the order they were
// presented, the first ones marked. Each step is the record as the results file
// holds it; correctAnswer is the question's own answer.
struct SavedTest
{
    QString title;
    QString name;
    QString scoreText; // the score as it was written, possibly empty
    QVector<ResultsRecord> steps;
    std::optional<AttemptTime> time; // the limit and the time used, for a timed attempt
    // The test the attempt was taken from, when it was found again, and each step's
    // pictures and sounds from it (relative to its folder); both empty when not found.
    QString testPath;
    QVector<QuestionMedia> media;
};

// One student's run through tests: the loaded test, its order and choices, the
// marking of every step, review, and the results block. It knows no window; the
// main window renders what it says, and a test program can take a whole test with it.
class QuizSession
{
public:
    // Reads a test file and draws its order and choices from a generator seeded with seed.
    // A file that is not a test, or has fewer than MinimumQuestions questions, is refused
    // (the error says why, for the student) and leaves the session as it was.
    // The seed is asked for only once the file has been accepted.
    Expected<void> load(const QString &path, const std::function<quint64()> &seed);
    // The same from a file already read, as the chooser read it.
    Expected<void> load(const TestFileBytes &picked, const std::function<quint64()> &seed);
    // Takes a test whose choices and Random order are already drawn: drawn holds the
    // question index shown at each step (-1, or a missing entry, for a step without one).
    void loadPrepared(const QVector<QuizQuestion> &questions, const QVector<int> &drawn, const QString &title,
                      const QString &path);
    // Takes up a saved attempt where it stopped: its questions in the order they were
    // presented, with their choices, marks and score. A fully marked one is finished.
    // The steps must come checked (marked ones first, choices as the program draws them).
    // The order mode becomes In Order: it is not saved, and the steps keep their order.
    void resume(const SavedTest &saved, const QString &path);

    // Questions answered wrong in the finished test; a retake of them can start.
    int wrongCount() const;
    bool canRetakeWrong() const { return m_finished && wrongCount() > 0; }
    // Replaces the finished test by a new attempt at its wrong questions alone, in
    // file order or drawn afresh, with choices drawn from the whole test's answers.
    // Its title is the test's own followed by " (wrong answers)". False, with nothing
    // changed, when there is nothing to retake.
    bool retakeWrong(const std::function<quint64()> &seed);
    // The reset before a further test: no test, no marks, no steps. The running score,
    // the step and the question count stay until the next test replaces them.
    void reset();
    // The program is closing: no test is shown any longer.
    void endRun() { m_phase = Phase::NoTest; }

    Phase phase() const { return m_phase; }
    bool isLoaded() const { return m_loaded; }
    QString testPath() const { return m_testPath; }
    QString title() const { return m_title; }
    // The questions of the test (or retake) being taken; it stays after a reset.
    int questionTotal() const { return m_questionTotal; }
    // Whether a question of the test being taken names a picture or a sound.
    bool hasMedia() const;
    // The folder the test's pictures and sounds are named from.
    QString testFolder() const;

    // The test's questions in file order, with their choices; empty after a reset.
    const QVector<QuizQuestion> &questions() const { return m_questions; }
    // The Random order: the question index shown at each step.
    const QVector<int> &drawnOrder() const { return m_drawn; }
    // The question index shown at a step in the current order mode; -1 when none.
    int questionIndexAt(int step) const;
    // The steps presented so far, in order; a reset empties them.
    const QVector<Step> &steps() const { return m_steps; }
    // A step as presented; an empty one for a step not presented yet.
    const Step &step(int step) const;

    void setOrder(Order order);
    Order order() const { return m_order; }
    bool orderChosen() const { return m_orderChosen; }

    void setStudentName(const QString &name) { m_studentName = name; }
    QString studentName() const { return m_studentName; }
    // The name "self runner", exactly, answers every question correctly by itself.
    bool isSelfRunner() const;
    // A name, an order and a loaded test: the test can start.
    bool canStart() const;

    // The current step, recorded as presented; the step now takes a choice.
    PresentedStep present();
    // The choice the student made at the current step; ignored once the test is finished.
    bool choose(int option);
    int chosenOption() const { return m_chosenOption; }
    // Marks the chosen option and moves on to the next step.
    Marking submit();
    // The option the self runner picks at the current step: one holding the recorded
    // correct answer that can be picked; none when there is no such option.
    std::optional<int> automaticChoice() const;

    int currentStep() const { return m_step; }
    bool isFinished() const { return m_finished; }
    int correctCount() const { return m_correctCount; }
    int answeredCount() const { return m_answered; }
    std::optional<double> score() const { return m_score; }
    // "2/3": right answers of answered ones.
    QString tallyText() const;
    // "66.66 %".
    QString scoreCaption() const;

    // Review of a finished test, wrapping at both ends.
    ReviewStep reviewForward();
    ReviewStep reviewBack();
    ReviewStep reviewStep() const;

    // The block the results file receives: a completed test, or a snapshot of an
    // unfinished one. Its question count is the session's, empty before the first
    // test of the run.
    ResultsBlock resultsBlock(bool finished, const QString &typedName, const QString &stamp,
                              const QDateTime &now = QDateTime()) const;
    QVector<ResultsRecord> resultsRecords(bool finished) const;

    // The time limit of the test file in minutes, 0 for none; a resumed attempt has the
    // limit it was begun with instead (see timeLimitSeconds).
    int fileTimeLimitMinutes() const { return m_fileRules.timeLimitMinutes; }
    // The limit of the attempt in seconds, extra time included; 0 when it has none.
    int timeLimitSeconds() const { return m_limitSeconds; }
    bool isTimed() const { return m_limitSeconds > 0; }
    // Sets the attempt's limit before START (the window knows the student's extra time
    // and whether the limit is switched off for the sitting); 0 switches it off.
    void setTimeLimitSeconds(int seconds);
    // The time counts while the attempt is under way between START and its end, on the
    // clock the caller reads: from startClock to stopClock, added up over resumed sittings.
    void startClock(const QDateTime &now);
    void stopClock(const QDateTime &now);
    bool clockRunning() const { return m_runningSince.isValid(); }
    // Milliseconds used so far; a clock set back never gives time back.
    qint64 usedMilliseconds(const QDateTime &now) const;
    // Whole seconds left, rounded up so that 0 means the time is up; the limit itself when untimed.
    int secondsLeft(const QDateTime &now) const;
    bool timeIsUp(const QDateTime &now) const { return isTimed() && secondsLeft(now) <= 0; }
    // Ends a timed attempt whose time is up: every step not answered is recorded as shown
    // and left unmarked, the clock stops at the limit and the review begins at the step
    // that was on screen. False when there is no attempt under way to end.
    bool finishOnTime(const QDateTime &now);
    // The attempt ended because its time was up.
    bool endedOnTime() const { return m_endedOnTime; }
    // What the results block keeps of the time: none for an untimed attempt.
    std::optional<AttemptTime> attemptTime(const QDateTime &now) const;

    // Where the last block went; empty until one was saved.
    QString resultsFile() const { return m_resultsFile; }
    void setResultsFile(const QString &path) { m_resultsFile = path; }

private:
    const QuizQuestion &questionAt(int index) const;
    Step &stepAt(int step);
    // Records the texts of a step as shown and the answer counted as correct there.
    void recordShown(int step);
    bool inOrder() const { return m_order == Order::InOrder; }
    void clearTime();

    QVector<QuizQuestion> m_questions; // in file order
    QVector<int> m_drawn;              // by step: the question index in the Random order
    QVector<Step> m_steps;             // by step, as far as presented
    int m_questionTotal = 0;
    // Seeded once per loaded test; the order and the choices draw from the same sequence.
    std::optional<RandomSource> m_random;
    Phase m_phase = Phase::NoTest;
    bool m_loaded = false;
    QString m_testPath;
    QString m_title;
    QString m_baseTitle;      // the title of the test itself, without the retake's addition
    QStringList m_answerPool; // the answers of the whole test, for retakes' choices
    QHash<QString, QStringList> m_categoryAnswers; // the same of each category
    Order m_order = Order::InOrder;
    bool m_orderChosen = true;
    QString m_studentName;
    int m_step = 0;
    int m_chosenOption = 0;
    int m_correctCount = 0;
    int m_answered = 0;
    bool m_finished = false;
    std::optional<double> m_score; // none until the first answer of the run is marked
    QString m_resultsFile;
    TestRules m_fileRules;    // as the test file gives them; none for a retake or a resumed test
    int m_limitSeconds = 0;   // 0: no time limit
    qint64 m_usedMs = 0;      // used before m_runningSince
    QDateTime m_runningSince; // invalid while the clock stands
    bool m_endedOnTime = false;
};

} // namespace quorbel
