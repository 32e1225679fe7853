// A test's time limit: counted on the environment's clock while the attempt is under way,
// with extra time from a class list or for the sitting, switched off for a sitting, kept
// through Save Test and crash recovery, and ending the attempt when it runs out.
#include "app/commandline.h"
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "classlist/classlist.h"
#include "mainwindow/quorbelwindow.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "snapshot/snapshot.h"
#include "testfile/testfile.h"
#include "toolkit/accessibility.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include "fixtures.h"
#include "guitest.h"
#include "testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quorbel;

namespace {

// Name under which writeTimedTest writes the test and under which load picks it from the chooser's
// list, so every window test works on this one file in the tests folder.
const QString TestName = QStringLiteral("timed.csv");

// Collects every file matching pattern under folder, searching subfolders and including hidden
// files, then sorts the paths so that first() is the same on every run; tests count results files
// with it, so a pattern that matches too much changes the counts they compare.
QStringList filesBelow(const QString &folder, const QString &pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Reads the whole file as UTF-8 text through fileBytes, so a test can compare the end of a results
// file with the expected EOR line.
QString fileText(const QString &path)
{
    return QString::fromUtf8(fileBytes(path));
}

} // namespace

// Each test function gets a fresh TestEnvironment from init, holding the clock, the drive root,
// the sitting options and the answers to questions the program asks; the window tests then start a
// Program on it with startProgram.
class TestTimeLimit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each data row, and cleanup after each, so
    // no clock, folder or program carries over between them.
    void init();
    void cleanup();

    // The tests down to the command-line rows call functions directly; the later ones each start a
    // Program with startProgram and drive its window.
    void timeFieldFollowsEndOfBlock();
    void untimedBlockKeepsBareEnd();
    void onlyARunOutAttemptLeavesQuestionsUnanswered_data();
    void onlyARunOutAttemptLeavesQuestionsUnanswered();
    void classListReadsAsTeachersWriteIt_data();
    void classListReadsAsTeachersWriteIt();
    void classListNeedsNameColumn();
    void sittingOptionsFromCommandLine_data();
    void sittingOptionsFromCommandLine();

    void timeUpFinishesWithUnansweredRest();
    void timeCountsOnlyFromStart();
    void extraTimeFromClassList();
    void extraTimeForTheSitting();
    void limitSwitchedOffForTheSitting();
    void untimedTestShowsNoTimeAndWritesBareEnd();
    void timeKeptThroughSaveAndResume();
    void timeKeptThroughRecovery();
    void announcedAtMarksNotEverySecond();
    void loadingTellsTheLimit_data();
    void loadingTellsTheLimit();

private:
    // The window belongs to the program, so this and every helper built on it are usable only
    // after startProgram and until m_program is reset.
    QuorbelWindow *window() const { return m_program->mainWindow(); }
    // The default arguments are filled in at the call site, so a control that cannot be found is
    // reported at the line of the test that asked for it rather than here.
    template <class T>
    T *child(const QString &name, const char *file = __builtin_FILE(), int line = __builtin_LINE()) const
    {
        return test::control<T>(window(), name, file, line);
    }
    const QuizSession &session() const { return window()->session(); }
    // The label showing the remaining time as "Time left: m:ss"; it is hidden while no timed
    // attempt is running.
    QLabel *timeLeft() const { return child<QLabel>(QStringLiteral("lblTimeLeft")); }
    void startProgram();
    // Writes the test of 8 questions with the given limit in minutes into the tests folder.
    void writeTimedTest(int minutes) const;
    // Loads the test and presses START with the student's name.
    // The student's name typed and the test picked: loaded, waiting for START.
    void load(const QString &name);
    // Ends with the session in Phase::Choosing, the first question on screen and the limit
    // counting.
    void begin(const QString &name);
    // For each step, presses StartNext first if the last answer is already marked, then picks the
    // correct option and presses SelectDone; so every answer given is right, and after answer(3)
    // from START the third question is left marked on screen.
    void answer(int steps);
    // Moves the clock on and lets the window's second tick read it.
    void passSeconds(int seconds);
    // Results are searched below the "Test" folder of the drive root, subfolders included, because
    // filesBelow is given only this root.
    QString resultsFolder() const { return QDir(m_env->driveRoot()).filePath(QStringLiteral("Test")); }

    // Owns the clock and settings the program reads, so it must outlive m_program.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
};

// Sets the default locale and builds a new environment for each test function and data row.
void TestTimeLimit::init()
{
    // Fixes the default locale so that texts and numbers are formatted and read the same way
    // whatever the machine's settings are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_env = std::make_unique<TestEnvironment>();
}

void TestTimeLimit::cleanup()
{
    // The program goes first: it was made from the environment's settings and its timer reads the
    // environment's clock.
    m_program.reset();
    m_env.reset();
}

void TestTimeLimit::startProgram()
{
    // When called a second time, the new program is built before assignment destroys the old one.
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
    // The window's second tick, made quick: the clock it reads is the test's own.
    window()->timeLimitTimer()->setInterval(1);
}

// Ensures the folder tree, then writes 8 numbered questions with rules.timeLimitMinutes set; a
// value of 0 is written as well, and the "untimed" loading row relies on it giving a test that
// mentions no limit.
void TestTimeLimit::writeTimedTest(int minutes) const
{
    TestRules rules;
    rules.timeLimitMinutes = minutes;
    const FolderTree tree(m_env->driveRoot());
    // A failed QVERIFY returns only from this helper; the test is marked failed, but the caller
    // carries on.
    QVERIFY(tree.ensure().has_value());
    QVERIFY(writeTestFile(QDir(tree.tests()).filePath(TestName), QStringLiteral("Timed"),
                          numberedQuestions(8), rules)
                .has_value());
}

// Types the student's name into Text1(0) before picking the file, then waits until the session
// reports the test as loaded.
void TestTimeLimit::load(const QString &name)
{
    child<QLineEdit>(QStringLiteral("Text1(0)"))->setText(name);
    LoadTestFile *chooser = m_program->chooser().get();
    // Refreshes the list so that files written to the tests folder since it was last read are
    // offered.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(TestName));
    // Loading may finish only after the event loop has run, so this retries until it does or until
    // the default timeout passes.
    QTRY_VERIFY(session().isLoaded());
}

void TestTimeLimit::begin(const QString &name)
{
    load(name);
    // A failed check inside load returns only from load; this stops begin as well, so START is
    // never pressed on a window that did not load.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(child<QPushButton>(QStringLiteral("StartNext"))->isEnabled());
    child<QPushButton>(QStringLiteral("StartNext"))->click();
    QCOMPARE(session().phase(), Phase::Choosing);
}

void TestTimeLimit::answer(int steps)
{
    // With steps of 8 from START, every question of the test is answered and the attempt finishes
    // on the last SelectDone.
    for (int i = 0; i < steps; ++i) {
        if (session().phase() == Phase::Marked)
            child<QPushButton>(QStringLiteral("StartNext"))->click();
        const int correct = test::correctOption(window());
        QVERIFY(correct >= 0);
        child<QRadioButton>(QStringLiteral("Option1(%1)").arg(correct))->click();
        child<QPushButton>(QStringLiteral("SelectDone"))->click();
    }
}

// Moves the environment's clock on, then waits for one timeout of the window's timer so that its
// tick reads the new time; with the interval set to 1 ms this takes well under the one second
// allowed.
void TestTimeLimit::passSeconds(int seconds)
{
    m_env->clock = m_env->clock.addSecs(seconds);
    // An untimed, unstarted or finished attempt has no active timer; only the clock moves, and
    // waiting here would fail after a second.
    if (!window()->timeLimitTimer()->isActive())
        return;
    // One tick reads the clock; the timer fires every millisecond here.
    QSignalSpy ticked(window()->timeLimitTimer(), &QTimer::timeout);
    QVERIFY(ticked.wait(1000));
}

// Formats a block with a time and checks the EOR line, then reads the text back and expects the
// same time and no flag.
void TestTimeLimit::timeFieldFollowsEndOfBlock()
{
    ResultsBlock block;
    block.finished = false;
    block.countText = QStringLiteral("1");
    block.scoreText = QStringLiteral("100");
    block.cleanedName = QStringLiteral("Ann");
    block.stamp = QStringLiteral("10-26-2007_10 15 20_PM");
    block.title = QStringLiteral("Timed");
    ResultsRecord record;
    record.number = QStringLiteral("1");
    record.verdict = Verdict::Right;
    record.stationary = QStringLiteral("S");
    record.fluid = QStringLiteral("Q");
    record.correctAnswer = QStringLiteral("A");
    record.chosen = QStringLiteral("A");
    record.choices = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    block.records = {record};
    // The first value is the limit in seconds and the second the seconds used: {1800, 754} is
    // written as "Time used: 754 s of 1800 s".
    block.time = AttemptTime{1800, 754};
    const QString text = formatResultsBlock(block);
    QVERIFY2(text.endsWith(QStringLiteral("\r\nEOR,Time used: 754 s of 1800 s\r\n")), qPrintable(text));
    const ResultsFileContents read = readResultsText(text, QStringLiteral("f.csv"));
    QCOMPARE(read.problems.size(), 0);
    QCOMPARE(read.attempts.size(), 1);
    QVERIFY(read.attempts.first().time.has_value());
    QCOMPARE(*read.attempts.first().time, (AttemptTime{1800, 754}));
    // The one record has an answer chosen, so there is nothing unanswered that could flag the
    // attempt.
    QVERIFY(!read.attempts.first().flagged());
    // Anything else after EOR is no time.
    QVERIFY(!readAttemptTimeField(u"Time used: 5 s of 0 s"));
    // Besides these, a zero limit ("of 0 s") is also refused.
    QVERIFY(!readAttemptTimeField(u"Time used: five s of 10 s"));
    QVERIFY(!readAttemptTimeField(u""));
}

// A block with no time set is written with EOR alone and reads back with no time; value(0) gives
// an empty attempt rather than failing if nothing was read.
void TestTimeLimit::untimedBlockKeepsBareEnd()
{
    ResultsBlock block;
    block.cleanedName = QStringLiteral("Ann");
    block.records.resize(1);
    block.records[0].number = QStringLiteral("1");
    const QString text = formatResultsBlock(block);
    QVERIFY(text.endsWith(QStringLiteral("\r\nEOR\r\n")));
    QVERIFY(!readResultsText(text, QStringLiteral("f.csv")).attempts.value(0).time.has_value());
}

// Each row ends the same two-question text, whose second question has no answer, with a different
// EOR line.
void TestTimeLimit::onlyARunOutAttemptLeavesQuestionsUnanswered_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("ran out") << QStringLiteral("EOR,Time used: 60 s of 60 s") << false;
    QTest::newRow("time left") << QStringLiteral("EOR,Time used: 59 s of 60 s") << true;
    // With no time at all there is no run-out limit that could explain the unanswered question, so
    // the attempt is flagged as in "time left".
    QTest::newRow("untimed") << QStringLiteral("EOR") << true;
}

void TestTimeLimit::onlyARunOutAttemptLeavesQuestionsUnanswered()
{
    QFETCH(QString, end);
    QFETCH(bool, flagged);
    // A BOR line, the column titles, question 1 answered and question 2 with empty result and
    // answer, then the EOR line of the row.
    const QString text =
        QStringLiteral("BOR,100 %,Ann,10-26-2007_10 15 20_PM,Timed\r\n"
                       "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice "
                       "2,Choice 3,Choice 4\r\n"
                       "1,Correct,S,Q1,A1,A1,A1,A2,A3,A4\r\n"
                       "2,,S,Q2,A2,,A1,A2,A3,A4\r\n") +
        end + QStringLiteral("\r\n");
    const ResultsFileContents read = readResultsText(text, QStringLiteral("f.csv"));
    QCOMPARE(read.attempts.size(), 1);
    // Only "60 s of 60 s", where the time used reached the limit, leaves the unanswered question
    // unflagged; 59 of 60 and no time are flagged.
    QCOMPARE(read.attempts.first().flagged(), flagged);
}

// Rows cover names matched ignoring case and extra spaces, titles in any case and quoted, a quoted
// name with a comma kept whole, semicolons as separators, and a missing column giving 1.0. A
// decimal comma or a factor below 1 also gives 1.0, with one problem recorded.
void TestTimeLimit::classListReadsAsTeachersWriteIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("extraTime");
    QTest::addColumn<int>("problems");
    QTest::newRow("every column") << QStringLiteral("Name,ID number,E-mail,Group,Extra time\r\nAnn "
                                                    "Lee,17,ann@example.org,4b,1.5\r\nBo Chen,18,,4b,\r\n")
                                  << QStringLiteral("Ann Lee") << 1.5 << 0;
    QTest::newRow("name as results match it")
        << QStringLiteral("Extra time,Name\n1.25,Ann Lee\n") << QStringLiteral("  ann   LEE ") << 1.25 << 0;
    QTest::newRow("titles in any case, quoted")
        << QStringLiteral("\"NAME\",\"extra TIME\"\n\"Lee, Ann\",\"2\"\n") << QStringLiteral("lee, ann")
        << 2.0 << 0;
    QTest::newRow("semicolons") << QStringLiteral("Name;Extra time\nAnn Lee;1.5\n")
                                << QStringLiteral("Ann Lee") << 1.5 << 0;
    QTest::newRow("no extra time column")
        << QStringLiteral("Name\nAnn Lee\n") << QStringLiteral("Ann Lee") << 1.0 << 0;
    QTest::newRow("comma as decimal mark is told")
        << QStringLiteral("Name;Extra time\nAnn Lee;1,5\n") << QStringLiteral("Ann Lee") << 1.0 << 1;
    QTest::newRow("less time is no extra time")
        << QStringLiteral("Name,Extra time\nAnn Lee,0.5\n") << QStringLiteral("Ann Lee") << 1.0 << 1;
}

// Parses the text, looks up the row's name and compares its factor and the number of problems; a
// name not in the list is not found.
void TestTimeLimit::classListReadsAsTeachersWriteIt()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(double, extraTime);
    QFETCH(int, problems);
    const Expected<ClassList> list = parseClassList(text);
    // The error message is built only when parsing failed, since error() is read only then.
    QVERIFY2(list.has_value(), list ? "" : qPrintable(list.error().message));
    const ClassMember *member = list->find(name);
    QVERIFY(member);
    QCOMPARE(member->extraTime, extraTime);
    QCOMPARE(list->problems.size(), problems);
    QVERIFY(!list->find(QStringLiteral("Someone Else")));
}

// A list whose columns have no "Name" title, or an empty text, gives an error instead of a list.
void TestTimeLimit::classListNeedsNameColumn()
{
    QVERIFY(!parseClassList(QStringLiteral("Student,Extra time\nAnn,1.5\n")).has_value());
    QVERIFY(!parseClassList(QString()).has_value());
}

// Rows cover no option, a factor as a separate or joined argument, the limit switched off, a
// decimal comma, a factor below 1 and a missing value; each of the last three makes the options
// invalid.
void TestTimeLimit::sittingOptionsFromCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("extraTime");
    QTest::addColumn<bool>("off");
    QTest::newRow("none") << QStringList{QStringLiteral("quorbel")} << true << 1.0 << false;
    QTest::newRow("factor") << QStringList{QStringLiteral("quorbel"), QStringLiteral("--extra-time"),
                                           QStringLiteral("1.5")}
                            << true << 1.5 << false;
    QTest::newRow("joined") << QStringList{QStringLiteral("quorbel"), QStringLiteral("--extra-time=2")}
                            << true << 2.0 << false;
    QTest::newRow("off") << QStringList{QStringLiteral("quorbel"), QStringLiteral("--no-time-limit")} << true
                         << 1.0 << true;
    QTest::newRow("comma") << QStringList{QStringLiteral("quorbel"), QStringLiteral("--extra-time=1,5")}
                           << false << 1.0 << false;
    QTest::newRow("less") << QStringList{QStringLiteral("quorbel"), QStringLiteral("--extra-time"),
                                         QStringLiteral("0.5")}
                          << false << 1.0 << false;
    QTest::newRow("missing") << QStringList{QStringLiteral("quorbel"), QStringLiteral("--extra-time")}
                             << false << 1.0 << false;
}

void TestTimeLimit::sittingOptionsFromCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(double, extraTime);
    QFETCH(bool, off);
    const Expected<SittingOptions> options = sittingOptions(arguments);
    QCOMPARE(options.has_value(), valid);
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // The window starts for valid options alone; a wrong factor stops the program.
    const std::optional<int> status = runCommandLine(arguments, out, err);
    QCOMPARE(status.has_value(), !valid);
    if (!valid)
        return;
    QCOMPARE(options->extraTime, extraTime);
    QCOMPARE(options->timeLimitOff, off);
}

// A 2-minute limit is 120 s: after 100 s the label shows 0:20, and the next 20 s bring the time
// used to 120, which ends the attempt on time.
void TestTimeLimit::timeUpFinishesWithUnansweredRest()
{
    writeTimedTest(2);
    startProgram();
    begin(QStringLiteral("Ann"));
    QVERIFY(timeLeft()->isVisibleTo(window()));
    QCOMPARE(timeLeft()->text(), QStringLiteral("Time left: 2:00"));
    answer(3);
    passSeconds(100);
    QCOMPARE(timeLeft()->text(), QStringLiteral("Time left: 0:20"));
    QVERIFY(!session().isFinished());
    passSeconds(20);
    QVERIFY(session().isFinished());
    QVERIFY(session().endedOnTime());
    QCOMPARE(session().phase(), Phase::Reviewing);
    QVERIFY(!window()->timeLimitTimer()->isActive());
    // Three answered, the rest recorded as shown and not answered.
    QCOMPARE(session().steps().size(), 8);
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(session().step(k).verdict, k < 3 ? Verdict::Right : Verdict::Unmarked);
        QVERIFY(!session().step(k).fluid.isEmpty());
    }
    const QStringList results = filesBelow(resultsFolder(), QStringLiteral("*Results.csv"));
    QCOMPARE(results.size(), 1);
    // The attempt ended, so the file carries no "Not Finished" prefix.
    QVERIFY2(!QFileInfo(results.first()).fileName().startsWith(QStringLiteral("Not Finished")),
             qPrintable(results.first()));
    const QString text = fileText(results.first());
    QVERIFY2(text.startsWith(QStringLiteral("BOR,100 %,Ann,")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("EOR,Time used: 120 s of 120 s\r\n")), qPrintable(text));
    const ResultsFileContents read = readResultsFile(results.first());
    QCOMPARE(read.attempts.size(), 1);
    // The file keeps three answers, and with 120 s of 120 s used the five unanswered questions do
    // not flag it.
    QCOMPARE(read.attempts.first().answeredCount(), 3);
    QVERIFY2(!read.attempts.first().flagged(), qPrintable(read.attempts.first().flagText()));
    // Told on the status line; the review is open at the step that was on screen.
    QVERIFY2(window()->statusBar()->currentMessage().startsWith(QStringLiteral("Time is up.")),
             qPrintable(window()->statusBar()->currentMessage()));
    // Steps count from 0, so 2 is the third question, the one answered last.
    QCOMPARE(session().currentStep(), 2);
    QVERIFY(child<QPushButton>(QStringLiteral("Forward"))->isEnabled());
    // In the review the options can no longer be chosen.
    for (int j = 0; j < 4; ++j)
        QVERIFY(!child<QRadioButton>(QStringLiteral("Option1(%1)").arg(j))->isEnabled());
}

// A 60-second limit: the hour that passes between load and START is not counted, and 59 s after
// START the attempt still runs.
void TestTimeLimit::timeCountsOnlyFromStart()
{
    writeTimedTest(1);
    startProgram();
    load(QStringLiteral("Ann"));
    // Loaded and waiting for START: nothing counts yet.
    QVERIFY(!timeLeft()->isVisibleTo(window()));
    passSeconds(3600);
    child<QPushButton>(QStringLiteral("StartNext"))->click();
    QCOMPARE(timeLeft()->text(), QStringLiteral("Time left: 1:00"));
    passSeconds(59);
    QVERIFY(!session().isFinished());
    // Finished in time: the clock stops with the last answer.
    answer(8);
    QVERIFY(session().isFinished());
    QVERIFY(!session().endedOnTime());
    QVERIFY(!window()->timeLimitTimer()->isActive());
    const QStringList results = filesBelow(resultsFolder(), QStringLiteral("*Results.csv"));
    QCOMPARE(results.size(), 1);
    // Finished in time, the file records 59 s used of the 60 s limit.
    QVERIFY(fileText(results.first()).endsWith(QStringLiteral("EOR,Time used: 59 s of 60 s\r\n")));
}

// A class list in the tests folder gives Ann Lee a factor of 1.5: 120 s × 1.5 = 180 s, shown as
// 3:00; 150 s in she is still working, and 30 s more end the attempt.
void TestTimeLimit::extraTimeFromClassList()
{
    writeTimedTest(2);
    const FolderTree tree(m_env->driveRoot());
    QFile list(QDir(tree.tests()).filePath(QStringLiteral("Class list.csv")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Name,Group,Extra time\r\nAnn Lee,4b,1.5\r\nBo Chen,4b,\r\n");
    list.close();
    startProgram();
    // Typed with a leading space, in small letters and with two spaces, yet it still matches "Ann
    // Lee".
    begin(QStringLiteral(" ann  lee"));
    QCOMPARE(session().timeLimitSeconds(), 180);
    QCOMPARE(timeLeft()->text(), QStringLiteral("Time left: 3:00"));
    passSeconds(150);
    QVERIFY(!session().isFinished());
    passSeconds(30);
    QVERIFY(session().endedOnTime());
    // Another student of the list has the limit as it is.
    startProgram();
    begin(QStringLiteral("Bo Chen"));
    // Bo Chen's empty extra time leaves the 120 s limit as it is.
    QCOMPARE(session().timeLimitSeconds(), 120);
}

// A factor of 1.5 for the whole sitting turns 120 s into 180 s for a student not in any list.
void TestTimeLimit::extraTimeForTheSitting()
{
    writeTimedTest(2);
    m_env->env.sittingExtraTime = 1.5;
    startProgram();
    begin(QStringLiteral("Ann"));
    QCOMPARE(session().timeLimitSeconds(), 180);
}

// A 1-minute test with the limit switched off for the sitting: it is untimed, an hour passes
// without ending it, and the results end with a bare EOR.
void TestTimeLimit::limitSwitchedOffForTheSitting()
{
    writeTimedTest(1);
    m_env->env.timeLimitOff = true;
    startProgram();
    begin(QStringLiteral("Ann"));
    QVERIFY(!session().isTimed());
    QVERIFY(!timeLeft()->isVisibleTo(window()));
    passSeconds(3600);
    QVERIFY(!session().isFinished());
    answer(8);
    QVERIFY(session().isFinished());
    const QStringList results = filesBelow(resultsFolder(), QStringLiteral("*Results.csv"));
    QCOMPARE(results.size(), 1);
    QVERIFY(fileText(results.first()).endsWith(QStringLiteral("\r\nEOR\r\n")));
}

// A sample test written with no limit: no label, no timer, and a bare EOR in the results.
void TestTimeLimit::untimedTestShowsNoTimeAndWritesBareEnd()
{
    const FolderTree tree(m_env->driveRoot());
    QVERIFY(tree.ensure().has_value());
    writeSampleTest(QDir(tree.tests()).filePath(TestName), QStringLiteral("Plain"), 8);
    startProgram();
    begin(QStringLiteral("Ann"));
    QVERIFY(!session().isTimed());
    QVERIFY(!timeLeft()->isVisibleTo(window()));
    QVERIFY(!window()->timeLimitTimer()->isActive());
    answer(8);
    const QStringList results = filesBelow(resultsFolder(), QStringLiteral("*Results.csv"));
    QCOMPARE(results.size(), 1);
    QVERIFY(fileText(results.first()).endsWith(QStringLiteral("\r\nEOR\r\n")));
}

// Save Test after 2 answers and 30 s writes a "Not Finished" file with 30 s of 120 s; the hour
// while the program is closed is not counted after resuming.
void TestTimeLimit::timeKeptThroughSaveAndResume()
{
    writeTimedTest(2);
    startProgram();
    begin(QStringLiteral("Ann"));
    answer(2);
    passSeconds(30);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuSaveTest")));
    const QStringList saved = filesBelow(resultsFolder(), QStringLiteral("Not Finished_*Results.csv"));
    QCOMPARE(saved.size(), 1);
    QVERIFY2(fileText(saved.first()).endsWith(QStringLiteral("EOR,Time used: 30 s of 120 s\r\n")),
             qPrintable(fileText(saved.first())));
    // The program closes; an hour later the test is resumed. The hour does not count.
    m_program.reset();
    m_env->clock = m_env->clock.addSecs(3600);
    startProgram();
    const QVector<SnapshotEntry> entries = findSnapshots({QFileInfo(saved.first()).absolutePath()});
    QCOMPARE(entries.size(), 1);
    QVERIFY(window()->resumeSnapshot(entries.first()));
    QCOMPARE(session().timeLimitSeconds(), 120);
    QCOMPARE(session().answeredCount(), 2);
    // After this press the label shows the 90 s that were left, so the hour while the program was
    // closed did not count.
    child<QPushButton>(QStringLiteral("StartNext"))->click();
    QCOMPARE(timeLeft()->text(), QStringLiteral("Time left: 1:30"));
    // 30 s before and 89 s now make 119 s; one more second reaches 120 and ends the attempt.
    passSeconds(89);
    QVERIFY(!session().isFinished());
    passSeconds(1);
    QVERIFY(session().endedOnTime());
    const QStringList finished = filesBelow(resultsFolder(), QStringLiteral("Timed_Ann_*Results.csv"));
    QCOMPARE(finished.size(), 1);
    const QString text = fileText(finished.first());
    QVERIFY2(text.endsWith(QStringLiteral("EOR,Time used: 120 s of 120 s\r\n")), qPrintable(text));
    // The finished file keeps the 2 answers given before saving.
    QCOMPARE(readResultsFile(finished.first()).attempts.value(0).answeredCount(), 2);
}

// The recovery file is updated by the passing time as well: 61 s of 120 s with only one answer
// given.
void TestTimeLimit::timeKeptThroughRecovery()
{
    writeTimedTest(2);
    startProgram();
    begin(QStringLiteral("Ann"));
    answer(1);
    // A minute with no answer is kept all the same: a crash now would lose only seconds.
    passSeconds(61);
    const QString kept = m_program->recovery().currentFile();
    QVERIFY(!kept.isEmpty());
    QVERIFY2(fileText(kept).endsWith(QStringLiteral("EOR,Time used: 61 s of 120 s\r\n")),
             qPrintable(fileText(kept)));
    // The program stops without ending the attempt, as a crash does; later it is taken up.
    m_program.reset();
    QVERIFY(QFile::exists(kept));
    m_env->clock = m_env->clock.addSecs(600);
    // Accepts the offer to take up the kept attempt when the program starts again.
    m_env->answerYes = true;
    startProgram();
    QCOMPARE(m_env->questions.size(), 1); // offered at the start
    QCOMPARE(session().answeredCount(), 1);
    QCOMPARE(session().timeLimitSeconds(), 120);
    child<QPushButton>(QStringLiteral("StartNext"))->click();
    // 120 s − 61 s = 59 s left; the 600 s while the program was stopped are not counted.
    QCOMPARE(timeLeft()->text(), QStringLiteral("Time left: 0:59"));
    passSeconds(59);
    QVERIFY(session().endedOnTime());
    const QStringList finished = filesBelow(resultsFolder(), QStringLiteral("Timed_Ann_*Results.csv"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(readResultsFile(finished.first()).attempts.value(0).answeredCount(), 1);
}

// A 20-minute limit, 1200 s: spoken announcements come only at 600 s, 300 s and 60 s left and when
// the time is up, never with each second.
void TestTimeLimit::announcedAtMarksNotEverySecond()
{
    writeTimedTest(20);
    startProgram();
    QStringList heard;
    connect(child<Announcer>(QStringLiteral("Announcement")), &Announcer::announced, this,
            [&heard](const QString &words) { heard << words; });
    int nameChanges = 0;
    int descriptionChanges = 0;
    QLabel *label = timeLeft();
    begin(QStringLiteral("Ann"));
    // Cleared after the wait so that only words spoken about the time are counted.
    QTest::qWait(500); // the first question's words, held back after START, go out
    heard.clear();
    const QString name = test::accessibleText(label, QAccessible::Name);
    QCOMPARE(name, QStringLiteral("Time left"));
    QString described = test::accessibleText(label, QAccessible::Description);
    // Thirty seconds, tick by tick: the label follows, nothing is said.
    for (int i = 0; i < 30; ++i) {
        const QString before = label->text();
        passSeconds(1);
        QVERIFY(label->text() != before);
        if (test::accessibleText(label, QAccessible::Name) != name)
            ++nameChanges;
        const QString description = test::accessibleText(label, QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("Time left: ")), qPrintable(description));
        if (description != described)
            ++descriptionChanges;
        described = description;
    }
    QCOMPARE(heard, QStringList());
    QCOMPARE(nameChanges, 0);
    // The description may change at most once in thirty seconds, so it is not rewritten with every
    // second the label shows.
    QVERIFY2(descriptionChanges <= 1, qPrintable(QString::number(descriptionChanges)));
    // Half time, five minutes and one minute before the end: one announcement each.
    passSeconds(10 * 60 - 30);
    QCOMPARE(heard.size(), 1);
    QVERIFY2(heard.last().startsWith(QStringLiteral("Half of the time is gone: 10 minutes left")),
             qPrintable(heard.last()));
    // 900 s used, 300 s left.
    passSeconds(5 * 60);
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard.last(), QStringLiteral("5 minutes left."));
    // 1140 s used, 60 s left.
    passSeconds(4 * 60);
    QCOMPARE(heard.size(), 3);
    QVERIFY2(heard.last().startsWith(QStringLiteral("One minute left.")), qPrintable(heard.last()));
    QCOMPARE(test::accessibleText(label, QAccessible::Name), name);
    // At 1170 s nothing new is said.
    passSeconds(30);
    QCOMPARE(heard.size(), 3);
    // At 1200 s the limit is reached and the end is announced.
    passSeconds(30);
    QVERIFY(session().endedOnTime());
    QVERIFY2(heard.last().startsWith(QStringLiteral("Time is up.")), qPrintable(heard.join(u'|')));
}

// Rows cover a 20-minute test, the same test with the limit switched off, and a test written with
// 0 minutes, which loads with no limit.
void TestTimeLimit::loadingTellsTheLimit_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("told");
    QTest::addRow("timed") << 20 << false
                           << QStringLiteral("Test loaded: Timed, 8 questions, a time limit of 20 minutes.");
    QTest::addRow("switched off") << 20 << true << QStringLiteral("Test loaded: Timed, 8 questions.");
    QTest::addRow("untimed") << 0 << false << QStringLiteral("Test loaded: Timed, 8 questions.");
}

// A student hears of the limit when the test loads, before START sets the clock going.
void TestTimeLimit::loadingTellsTheLimit()
{
    QFETCH(int, minutes);
    QFETCH(bool, switchedOff);
    writeTimedTest(minutes);
    m_env->env.timeLimitOff = switchedOff;
    startProgram();
    load(QStringLiteral("Ann"));
    // QTEST compares the status message with the row's "told" column.
    QTEST(window()->statusBar()->currentMessage(), "told");
}

// Creates the application object and runs every private slot of TestTimeLimit, once for each data
// row where a _data function exists.
QTEST_MAIN(TestTimeLimit)
#include "tst_timelimit.moc"
