/*
 * Drives the quiz program's main window through its widgets under Qt Test and checks what a
 * student would see and what gets saved. Before each test, init builds a fresh TestEnvironment and
 * a Program made from its env, and cleanup destroys both. The environment holds a settable clock
 * and records beeps, messages and quit statuses, which the tests read back. Helpers write test
 * files into the program's tests folder, load them through the Take Test action and the chooser's
 * file list, and answer the current step by clicking an option row and then SELECT/DONE. Each test
 * then checks widget text, colours, timers, the QuizSession's steps and any results files under
 * the drive's Test folder.
 */
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "resume/resumetest.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quorbel;

// Each private slot is one test case, and each _data slot supplies its rows. Widgets are found by
// the object names the window gives them, so a renamed widget fails the lookup in test::control.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startStateAfterStartup();
    void menuHasEveryItem_data();
    void menuHasEveryItem();
    void nameBoxColourFollowsText();
    void startNeedsNameOrderAndTest();
    void nameTypedAfterLoadShowsStart();
    void randomClearsInOrder();
    void clockDropsSeconds();
    void clockFollowsTheLocale_data();
    void clockFollowsTheLocale();
    void exitQuitsAfterCloseTimer();
    void closeRequestRunsCloseProgram();
    void takeTestDisablesStartAndSelect();
    void titleShownAsPlainText();
    void resumeOnlyOpensChooser();

    // Taking a test: starting, choosing, marking, advancing and finishing.
    void optionsDisabledBeforeFirstStart();
    void startShowsFirstQuestionInFileOrder();
    void doneMarksWrongAnswer();
    void doneMarksRightAnswer();
    void enterOnOptionFocusesDone();
    void nextBeforeDelayHasNoBeep();
    void advanceAfterDelayBeeps();
    void randomOrderShowsDrawnOrder();
    void finishingShowsReviewButtonsAndWritesResults();
    void startAfterFinishClosesProgram();
    void selfRunnerFinishesLargestTest();
    void selfRunnerNeedsExactName_data();
    void selfRunnerNeedsExactName();
    void trueFalseTestCanBeTakenToTheEnd();
    void ownChoicesShowOnlyTheRowsOffered();

    // Review of a finished test with the Forward and Backward buttons.
    void reviewWrapsBothWays();
    void reviewShowsMarking();

    // Font size, alignment, answer delay and hiding of the adjustment controls.
    void fontStepsStopAtLimits_data();
    void fontStepsStopAtLimits();
    void answerFontAndAlignment();
    void delayStaysWithinOneToTen();
    void hideControlsSurvivesNextLoad();
    void adjustmentsDisabledBeforeStart();

    // Saving results, fallback folders and window layout.
    void saveBeforeAnyTestWritesOneEmptyRecord();
    void saveDuringTestKeepsTestGoing();
    void saveAfterRefusedTestCountsLastTest();
    void saveCleansNameInBox();
    void resultsFallBackWhenFolderUnwritable();
    void retakeButtonFitsItsColumn();
    void answerBoxScrollsOnlyTextThatDoesNotFit();

private:
    // Read from the Program on each call, so it only has a window between init and cleanup, while
    // m_program exists.
    QuorbelWindow *window() const { return m_program->mainWindow(); }
    template <class T>
    T *child(const QString &name, const char *file = __builtin_FILE(), int line = __builtin_LINE()) const
    {
        // The default arguments are evaluated at the caller, so a failed lookup reports the file
        // and line of the test that asked, not of this helper.
        return test::control<T>(window(), name, file, line);
    }
    // option(i) and choice(i) take a row index from 0 to 3 and pair each radio button with the
    // text box that holds its answer.
    QLineEdit *nameBox() const { return child<QLineEdit>(QStringLiteral("Text1(0)")); }
    QPushButton *startNext() const { return child<QPushButton>(QStringLiteral("StartNext")); }
    QPushButton *selectDone() const { return child<QPushButton>(QStringLiteral("SelectDone")); }
    QRadioButton *option(int i) const { return child<QRadioButton>(QStringLiteral("Option1(%1)").arg(i)); }
    MultiLineBox *choice(int i) const { return child<MultiLineBox>(QStringLiteral("Text2(%1)").arg(i)); }
    QLabel *label(const QString &name, const char *file = __builtin_FILE(), int line = __builtin_LINE()) const
    {
        // Passes the caller's file and line on, so a missing label is reported where the test
        // asked for it.
        return child<QLabel>(name, file, line);
    }
    const QuizSession &session() const { return m_program->mainWindow()->session(); }
    // How each step presented so far was marked.
    QList<Verdict> verdicts() const
    {
        QList<Verdict> marks;
        for (const Step &step : session().steps())
            marks << step.verdict;
        return marks;
    }
    bool noChoiceMade() const
    {
        // True when no step holds a chosen value, and also when there are no steps at all. Tests
        // use it to show that a click or a start answered nothing.
        const QVector<Step> &steps = session().steps();
        return std::none_of(steps.begin(), steps.end(),
                            [](const Step &step) { return step.chosen.has_value(); });
    }

    QString writeTest(const QString &fileName, const QString &title,
                      const QVector<Question> &questions) const;
    QString writeTest(const QString &fileName, int count) const;
    void pick(const QString &fileName);
    void loadTest(int count, const QString &fileName = QStringLiteral("sample.csv"));
    int optionWith(const QString &text) const;
    void answerCurrent(bool right);
    QStringList resultsFiles() const;

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
};

QString TestMainWindow::writeTest(const QString &fileName, const QString &title,
                                  const QVector<Question> &questions) const
{
    // The file goes into the program's own tests folder, so the chooser's list finds it after a
    // refresh. A write failure stops the whole run through qFatal, because every later step of the
    // test depends on the file.
    const QString path = QDir(m_program->tree().tests()).filePath(fileName);
    const Expected<void> result = writeTestFile(path, title, questions);
    if (!result.has_value())
        qFatal("%s", qPrintable(result.error().message));
    return path;
}

QString TestMainWindow::writeTest(const QString &fileName, int count) const
{
    // Question i gets number i, a shared stationary part, fluid text Qi and correct answer Ai. For
    // example, count 3 gives Q1/A1, Q2/A2 and Q3/A3, which tests later locate on screen with
    // optionWith.
    QVector<Question> questions;
    for (int i = 1; i <= count; ++i)
        questions.append({QString::number(i), QStringLiteral("Capital of : "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg(i)});
    return writeTest(fileName, QStringLiteral("Sample"), questions);
}

void TestMainWindow::pick(const QString &fileName)
{
    LoadTestFile *chooser = m_program->chooser().get();
    // The list is refreshed first because the file may have been written after the list was
    // filled. A failed QVERIFY here returns only from this helper, so the caller keeps running and
    // its own checks then fail.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(fileName));
}

void TestMainWindow::loadTest(int count, const QString &fileName)
{
    writeTest(fileName, count);
    // Loads the file the way a user would: the menu action opens the chooser and the file is
    // picked from it. QTRY_VERIFY polls, by default for up to five seconds, because loading may
    // end after pick returns.
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(fileName);
    QTRY_VERIFY(session().isLoaded());
}

int TestMainWindow::optionWith(const QString &text) const
{
    // Returns the row from 0 to 3 whose box shows exactly text, or -1 if no row does. For example,
    // searching for A1 tells which row the window put the right answer in.
    for (int j = 0; j < 4; ++j)
        if (choice(j)->text() == text)
            return j;
    return -1;
}

void TestMainWindow::answerCurrent(bool right)
{
    // test::correctOption gives the row that holds the right answer. A wrong answer takes the next
    // row round, so a correct row of 3 gives (3 + 1) % 4 = 0. The click must enable SELECT before
    // DONE is pressed, and pressing DONE marks the step.
    const int correctOption = test::correctOption(window());
    QVERIFY(correctOption >= 0);
    const int chosen = right ? correctOption : (correctOption + 1) % 4;
    option(chosen)->click();
    QVERIFY(selectDone()->isEnabled());
    selectDone()->click();
}

QStringList TestMainWindow::resultsFiles() const
{
    QStringList files;
    // Searches the whole Test folder under the drive root, including subfolders and hidden files,
    // so a results file saved to a fallback folder is counted too. Tests compare the count to
    // prove that exactly one file was written.
    QDirIterator it(QDir(m_env->driveRoot()).filePath(QStringLiteral("Test")),
                    {QStringLiteral("*Results.csv")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

void TestMainWindow::init()
{
    // The clock writes the time as the interface's language does: these tests read it in
    // English, whatever the language of the machine running them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The environment is made first because the Program is built from its env. If start fails, the
    // test stops here before its body runs.
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
}

void TestMainWindow::cleanup()
{
    // Torn down in the reverse order of init.
    m_program.reset();
    m_env.reset();
}

void TestMainWindow::startStateAfterStartup()
{
    // The idle window shows the three step prompts. START is present but blank and disabled, and
    // the test controls are hidden. In Order (Option5) is checked, and Label3 and the name box
    // start green.
    for (const char *name : {"Label6", "Label7", "Label8", "Label20"})
        QVERIFY2(label(QString::fromLatin1(name))->isVisible(), name);
    QCOMPARE(label(QStringLiteral("Label6"))->text(), QStringLiteral("Step 1.  Enter Name of Student."));
    QCOMPARE(label(QStringLiteral("Label7"))->text(),
             QStringLiteral("Step 2.  Load Test.  (File-->Take Test-->Select Drive, Directory and Test)"));
    QCOMPARE(label(QStringLiteral("Label8"))->text(),
             QStringLiteral("Step 3.  Choose 'In Order' or 'Random'."));
    QVERIFY(startNext()->isVisible());
    QVERIFY(!startNext()->isEnabled());
    QCOMPARE(startNext()->text(), QString());
    QVERIFY(!child<QGroupBox>(QStringLiteral("Frame1"))->isEnabled());
    for (const char *name : {"Label5", "QuestionNumber", "TotalNumber", "of", "Label13", "Label14", "Label9"})
        QVERIFY2(!label(QString::fromLatin1(name))->isVisible(), name);
    for (const char *name : {"SelectDone", "CompleteButton", "Backward", "Forward"})
        QVERIFY2(!child<QPushButton>(QString::fromLatin1(name))->isVisible(), name);
    QVERIFY(child<QRadioButton>(QStringLiteral("Option5"))->isChecked());
    QCOMPARE(background(label(QStringLiteral("Label3"))), colors::green());
    QCOMPARE(background(nameBox()), colors::green());
    QVERIFY(!session().isLoaded());
    // An order already counts as chosen, because In Order starts checked.
    QVERIFY(session().orderChosen());
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QString());
    // Timer3 holds the answer delay of 3000 ms, and Timer2 runs every 60000 ms for the clock.
    QCOMPARE(child<QTimer>(QStringLiteral("Timer3"))->interval(), 3000);
    QVERIFY(child<QTimer>(QStringLiteral("Timer2"))->isActive());
    QCOMPARE(child<QTimer>(QStringLiteral("Timer2"))->interval(), 60000);
}

void TestMainWindow::menuHasEveryItem_data()
{
    // One row per menu action: its object name and its expected text, where & marks the mnemonic
    // letter.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addRow("take") << "mnuOpenTestItem"
                          << "Take &Test";
    QTest::addRow("make") << "mnuMakeTestItem"
                          << "&Make Test";
    QTest::addRow("combine") << "mnuCombineTestsItem"
                             << "&Combine Tests";
    QTest::addRow("save") << "mnuSaveTest"
                          << "&Save Test";
    QTest::addRow("resume") << "mnuResumeTest"
                            << "Res&ume Test";
    QTest::addRow("read aloud") << "mnuReadAloud"
                                << "Read &Aloud";
    QTest::addRow("exit") << "mnuExitItem"
                          << "E&xit";
    QTest::addRow("minimize") << "mnuMinimize"
                              << "Mi&nimize";
    QTest::addRow("readme") << "mnuReadmeItem"
                            << "&Read Me";
    QTest::addRow("about") << "mnuAboutItem"
                           << "A&bout";
}

void TestMainWindow::menuHasEveryItem()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Each item must exist, carry its mnemonic text and be enabled right after startup, before any
    // test is loaded.
    QAction *item = child<QAction>(name);
    QCOMPARE(item->text(), text);
    QVERIFY(item->isEnabled());
}

void TestMainWindow::nameBoxColourFollowsText()
{
    // The name box is green while empty and takes the plain window background once text is typed.
    // Clearing it brings the green back, and START stays blank because no test is loaded.
    QTest::keyClicks(nameBox(), QStringLiteral("Al"));
    QCOMPARE(background(nameBox()), colors::windowBackground());
    nameBox()->clear();
    QCOMPARE(background(nameBox()), colors::green());
    QVERIFY(!startNext()->isEnabled());
    QCOMPARE(startNext()->text(), QString());
}

void TestMainWindow::startNeedsNameOrderAndTest()
{
    // START appears only when a name, an order and a loaded test are all present. In Order is
    // checked from startup, so typing the name and then loading supplies the other two. Clearing
    // the name takes START away again.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    QCOMPARE(startNext()->text(), QString()); // no test yet
    loadTest(6);
    QCOMPARE(startNext()->text(), QStringLiteral("START"));
    QVERIFY(startNext()->isEnabled());
    QVERIFY(startNext()->isVisible());
    QCOMPARE(background(label(QStringLiteral("Label3"))), colors::buttonFace());
    nameBox()->clear(); // back to Test loaded
    QCOMPARE(startNext()->text(), QString());
    QVERIFY(!startNext()->isEnabled());
}

void TestMainWindow::nameTypedAfterLoadShowsStart()
{
    // Loading before any name is typed already shows the title and the counter at 1 of 6, and
    // hides the step 1 prompt. A single key in the name box is then enough to bring START and the
    // delay value (Label9).
    loadTest(6);
    QCOMPARE(startNext()->text(), QString());
    QVERIFY(!label(QStringLiteral("Label6"))->isVisible());
    QVERIFY(label(QStringLiteral("Label5"))->isVisible());
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("1"));
    QCOMPARE(label(QStringLiteral("TotalNumber"))->text(), QStringLiteral("6"));
    QTest::keyClick(nameBox(), Qt::Key_B);
    QCOMPARE(startNext()->text(), QStringLiteral("START"));
    QVERIFY(label(QStringLiteral("Label9"))->isVisible());
}

void TestMainWindow::randomClearsInOrder()
{
    // Option5 and Option6 work as one exclusive pair. A second click on Random keeps it checked
    // rather than toggling it off, and choosing an order leaves Label4 at the normal button face.
    auto *inOrder = child<QRadioButton>(QStringLiteral("Option5"));
    auto *random = child<QRadioButton>(QStringLiteral("Option6"));
    random->click();
    QVERIFY(random->isChecked());
    QVERIFY(!inOrder->isChecked());
    random->click();
    QVERIFY(random->isChecked());
    inOrder->click();
    QVERIFY(inOrder->isChecked());
    QVERIFY(!random->isChecked());
    QCOMPARE(background(label(QStringLiteral("Label4"))), colors::buttonFace());
}

void TestMainWindow::clockDropsSeconds()
{
    // The environment's clock is fixed, so the caption can be compared exactly. After the clock
    // moves to 3:45:12, restarting Timer2 begins a full new minute and does not tick at once, so
    // the old caption stays. Only reset reads the clock again, and it shows 3:45 AM with the 12
    // seconds dropped.
    QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("10/26/2007 10:15 PM"));
    m_env->clock = QDateTime(QDate(2007, 10, 27), QTime(3, 45, 12));
    QMetaObject::invokeMethod(child<QTimer>(QStringLiteral("Timer2")), "start"); // no tick before its minute
    QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("10/26/2007 10:15 PM"));
    m_program->mainWindow()->reset();
    QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("10/27/2007 3:45 AM"));
}

void TestMainWindow::clockFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("caption");
    // Each row gives a locale and the caption expected from that locale's short date and time
    // formats.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringLiteral("10/27/2007 3:45 PM");
    // A German or French teacher would read 10/27 or 3/4 the other way round.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("27.10.07 15:45");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                            << QStringLiteral("27/10/2007 15:45");
}

void TestMainWindow::clockFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, caption);
    // This overrides init's English default for this row only, because the next init sets English
    // again. reset then redraws the clock: German gives a two-digit year and 15:45 for 3:45 PM.
    QLocale::setDefault(locale);
    m_env->clock = QDateTime(QDate(2007, 10, 27), QTime(15, 45, 12));
    m_program->mainWindow()->reset();
    QCOMPARE(label(QStringLiteral("Label1"))->text(), caption);
}

void TestMainWindow::exitQuitsAfterCloseTimer()
{
    // Exit does not quit at once. It clears the question and the counter and starts Timer1 at 100
    // ms, and the environment records quit status 0 only when that timer fires. A test that is
    // loaded but not started leaves no results file.
    loadTest(6);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuExitItem")));
    QVERIFY(m_env->quitStatuses.isEmpty()); // not at once: Timer1 ends it
    QVERIFY(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(child<QTimer>(QStringLiteral("Timer1"))->interval(), 100);
    QCOMPARE(choice(0)->text(), QString());
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QString());
    QTRY_COMPARE(m_env->quitStatuses, QList<int>{0});
    QVERIFY(resultsFiles().isEmpty()); // nothing saved
}

void TestMainWindow::closeRequestRunsCloseProgram()
{
    // close() returns false, so the close request is refused. The window starts the same Timer1
    // path instead, and that path ends with status 0.
    QVERIFY(!m_program->mainWindow()->close());
    QVERIFY(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    QTRY_COMPARE(m_env->quitStatuses, QList<int>{0});
}

void TestMainWindow::takeTestDisablesStartAndSelect()
{
    // Reopening the chooser while a test is ready disables START and SELECT while the dialog is
    // open. existing() returns the dialog without creating it, so a null result would mean the
    // action opened nothing. Hiding the chooser does not bring START back by itself.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    QVERIFY(startNext()->isEnabled());
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    QVERIFY(!startNext()->isEnabled());
    QVERIFY(!selectDone()->isEnabled());
    LoadTestFile *chooser = m_program->chooser().existing();
    QVERIFY(chooser && chooser->isVisible() && chooser->isEnabled());
    chooser->hide();
    QTest::keyClicks(nameBox(), QStringLiteral("e")); // the next CheckReady brings START back
    QVERIFY(startNext()->isEnabled());
}

void TestMainWindow::titleShownAsPlainText()
{
    // The title, stationary text, answers and name all carry markup. The title label must show its
    // text literally and use the PlainText format, and the question and answer boxes must keep the
    // tags as text.
    QVector<Question> questions;
    for (int i = 1; i <= 6; ++i)
        questions.append({QString::number(i), QStringLiteral("<i>s</i>"), QStringLiteral("f%1").arg(i),
                          QStringLiteral("<b>a%1</b>").arg(i)});
    writeTest(QStringLiteral("markup.csv"), QStringLiteral("<b>x</b>, <img src=y>"), questions);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("markup.csv"));
    QLabel *title = label(QStringLiteral("Label5"));
    QCOMPARE(title->text(), QStringLiteral("<b>x</b>, <img src=y>"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QTest::keyClicks(nameBox(), QStringLiteral("<b>n</b>"));
    startNext()->click();
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text4"))->toPlainText(), QStringLiteral("<i>s</i>"));
    QVERIFY(choice(0)->toPlainText().startsWith(QStringLiteral("<b>a")));
}

void TestMainWindow::resumeOnlyOpensChooser()
{
    // Resume Test only shows the resume dialog. The drawn order, the loaded state and the absence
    // of results files are checked as they were before.
    loadTest(6);
    const QVector<int> before = session().drawnOrder();
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuResumeTest")));
    // Until a saved test is picked there, the test loaded stays as it was.
    QVERIFY(m_program->resumer().existing() && m_program->resumer().existing()->isVisible());
    QCOMPARE(session().drawnOrder(), before);
    QVERIFY(session().isLoaded());
    QVERIFY(resultsFiles().isEmpty());
}

void TestMainWindow::optionsDisabledBeforeFirstStart()
{
    // Before the first START the option rows are disabled, so a click on one checks nothing:
    // SELECT stays off and no step records a choice.
    loadTest(6);
    for (int j = 0; j < 4; ++j)
        QVERIFY(!option(j)->isEnabled());
    option(0)->click();
    QVERIFY(!selectDone()->isEnabled());
    QVERIFY(noChoiceMade());
}

void TestMainWindow::startShowsFirstQuestionInFileOrder()
{
    // START in file order shows Q1 with its stationary part and makes the name box read-only. The
    // step's stored choices match the boxes row by row, and A1 sits in some row. All four rows
    // become clickable, and picking one turns the disabled SELECT into an enabled DONE.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    QVERIFY(!startNext()->isVisible());
    QVERIFY(selectDone()->isVisible());
    QCOMPARE(selectDone()->text(), QStringLiteral("SELECT"));
    QVERIFY(!selectDone()->isEnabled());
    QVERIFY(!child<QGroupBox>(QStringLiteral("Frame2"))->isEnabled());
    QVERIFY(nameBox()->isReadOnly());
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text4"))->text(), QStringLiteral("Capital of : "));
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text3"))->text(), QStringLiteral("Q1"));
    QVERIFY(optionWith(QStringLiteral("A1")) >= 0);
    QCOMPARE(session().step(0).correctAnswer, QStringLiteral("A1"));
    QCOMPARE(session().step(0).choices[0], choice(0)->text());
    for (int j = 0; j < 4; ++j)
        QVERIFY(option(j)->isEnabled());
    option(2)->click();
    QCOMPARE(selectDone()->text(), QStringLiteral("DONE"));
    QVERIFY(selectDone()->isEnabled());
}

void TestMainWindow::doneMarksWrongAnswer()
{
    // Two rows are clicked before DONE, and only the last one is stored as the chosen text.
    // Marking turns the right answer's text green and the chosen row's background red, disables
    // every row, shows a green NEXT and starts Timer3. The score reads 0/1 and 0 %.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    const int correct = optionWith(QStringLiteral("A1"));
    const int wrong = (correct + 1) % 4;
    option((correct + 2) % 4)->click(); // changed before DONE: only the last choice counts
    option(wrong)->click();
    selectDone()->click();
    QCOMPARE(session().step(0).verdict, Verdict::Wrong);
    QCOMPARE(session().step(0).chosenText, choice(wrong)->text());
    QVERIFY(label(QStringLiteral("Label14"))->isVisible());
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("0/1"));
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("0 %"));
    QCOMPARE(textColor(choice(correct)), colors::green());
    QCOMPARE(background(option(wrong)), colors::red());
    // grab() renders the button, so the pixel at (2, 2) shows the red reached the painted widget
    // and not only the colour that background() reports.
    QCOMPARE(option(wrong)->grab().toImage().pixelColor(2, 2), colors::red()); // really painted
    QVERIFY(option(wrong)->isChecked());
    for (int j = 0; j < 4; ++j)
        QVERIFY(!option(j)->isEnabled());
    QCOMPARE(startNext()->text(), QStringLiteral("NEXT"));
    QCOMPARE(background(startNext()), colors::green());
    QVERIFY(child<QTimer>(QStringLiteral("Timer3"))->isActive());
}

void TestMainWindow::doneMarksRightAnswer()
{
    // Right, wrong, right gives 2/3. That is 0.6666..., shown as 66.66 %, cut off rather than
    // rounded up to 66.67. The last step was right, so its row keeps the normal button face.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    answerCurrent(true);
    startNext()->click();
    answerCurrent(false);
    startNext()->click();
    answerCurrent(true);
    QCOMPARE(verdicts(), (QList<Verdict>{Verdict::Right, Verdict::Wrong, Verdict::Right}));
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("2/3"));
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("66.66 %"));
    QCOMPARE(background(option(optionWith(QStringLiteral("A3")))), colors::buttonFace());
}

void TestMainWindow::enterOnOptionFocusesDone()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // The window is activated and waited for first, so that keyboard focus changes take effect in
    // it.
    m_program->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_program->mainWindow()));
    startNext()->click();
    option(1)->setFocus();
    // Return with no row checked leaves focus where it was. After a click, Return hands focus to
    // DONE, which is polled because the change may arrive later.
    QTest::keyClick(option(1), Qt::Key_Return); // SELECT is disabled: nothing happens
    QVERIFY(!selectDone()->hasFocus());
    option(1)->click();
    QTest::keyClick(option(1), Qt::Key_Return);
    QTRY_VERIFY(selectDone()->hasFocus());
}

void TestMainWindow::nextBeforeDelayHasNoBeep()
{
    // Pressing NEXT before Timer3 fires moves to step 2 and stops the timer. The short wait shows
    // that no late beep follows.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    answerCurrent(true);
    startNext()->click();
    QVERIFY(!child<QTimer>(QStringLiteral("Timer3"))->isActive());
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("2"));
    QTest::qWait(20);
    QCOMPARE(m_env->beeps, 0);
}

void TestMainWindow::advanceAfterDelayBeeps()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    // After DONE no beep comes until Timer3 fires. Its firing beeps once, moves on to Q2 and
    // leaves the timer stopped until the next DONE.
    child<QTimer>(QStringLiteral("Timer3"))->setInterval(20); // the real delay is whole seconds
    answerCurrent(true);
    QCOMPARE(m_env->beeps, 0);
    QTRY_COMPARE(m_env->beeps, 1);
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("2"));
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text3"))->text(), QStringLiteral("Q2"));
    QVERIFY(!child<QTimer>(QStringLiteral("Timer3"))->isActive());
}

void TestMainWindow::randomOrderShowsDrawnOrder()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(8);
    // Records each of the eight questions' stored choices before START, to compare them with the
    // screen later.
    const QVector<QStringList> choicesBefore = [this] {
        QVector<QStringList> all;
        for (int q = 0; q < 8; ++q)
            all << QStringList(session().questions().at(q).choices.begin(),
                               session().questions().at(q).choices.end());
        return all;
    }();
    child<QRadioButton>(QStringLiteral("Option6"))->click();
    startNext()->click();
    // In Random order, step s shows question drawnOrder[s] while the counter still counts 1, 2, 3.
    // For example, if the drawn order starts with 4, the first step shows Q5 under counter 1.
    for (int step = 0; step < 3; ++step) {
        const int q = session().drawnOrder().at(step);
        QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QString::number(step + 1));
        QCOMPARE(child<MultiLineBox>(QStringLiteral("Text3"))->text(), QStringLiteral("Q%1").arg(q + 1));
        for (int j = 0; j < 4; ++j)
            QCOMPARE(choice(j)->text(),
                     choicesBefore.at(q).at(j)); // the order never changes a question's choices
        answerCurrent(true);
        startNext()->click();
    }
}

void TestMainWindow::finishingShowsReviewButtonsAndWritesResults()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    // Five right answers and a wrong last one give 5/6 = 83.33 %. The session stays on the last
    // step, START and SELECT give way to the review and Complete buttons, and the counter turns
    // red for the wrong last answer.
    loadTest(6);
    startNext()->click();
    for (int i = 0; i < 6; ++i) {
        answerCurrent(i != 5);
        if (i < 5)
            startNext()->click();
    }
    QVERIFY(session().isFinished());
    QCOMPARE(session().currentStep(), 5);
    QVERIFY(!startNext()->isVisible());
    QVERIFY(!selectDone()->isVisible());
    for (const char *name : {"Backward", "Forward", "CompleteButton"}) {
        QVERIFY2(child<QPushButton>(QString::fromLatin1(name))->isVisible(), name);
        QVERIFY2(child<QPushButton>(QString::fromLatin1(name))->isEnabled(), name);
    }
    QCOMPARE(textColor(label(QStringLiteral("QuestionNumber"))), colors::red());
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("83.33 %"));
    // One file is written into Results under the tests folder, named from the title, the name, the
    // score and the clock's time, and the session keeps its path.
    const QStringList files = resultsFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files.first()).fileName(),
             QStringLiteral("Sample_Ann_83.33 percent_10-26-2007_10 15 20_PM_Results.csv"));
    QCOMPARE(QFileInfo(files.first()).path(),
             QDir(m_program->tree().tests()).filePath(QStringLiteral("Results")));
    QCOMPARE(session().resultsFile(), files.first());

    // Complete ends the program with status 0, and it does not write a second file.
    child<QPushButton>(QStringLiteral("CompleteButton"))->click();
    QTRY_COMPARE(m_env->quitStatuses, QList<int>{0});
    QCOMPARE(resultsFiles().size(), 1); // written exactly once
}

void TestMainWindow::startAfterFinishClosesProgram()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    // With every answer right the counter ends green. Calling checkReady after the finish brings
    // START back, and pressing it then starts Timer1 to close the program rather than begin a new
    // run.
    for (int i = 0; i < 6; ++i) {
        answerCurrent(true);
        if (i < 5)
            startNext()->click();
    }
    QCOMPARE(textColor(label(QStringLiteral("QuestionNumber"))), colors::green()); // the last one was right
    m_program->mainWindow()->checkReady();
    QCOMPARE(startNext()->text(), QStringLiteral("START"));
    startNext()->click();
    QVERIFY(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    QTRY_COMPARE(m_env->quitStatuses, QList<int>{0});
}

void TestMainWindow::selfRunnerFinishesLargestTest()
{
    // With the name exactly "self runner", START answers every step itself and finishes at once.
    // All 498 questions come out right, and exactly one results file is written.
    QTest::keyClicks(nameBox(), QStringLiteral("self runner"));
    loadTest(498);
    startNext()->click();
    QVERIFY(session().isFinished());
    QCOMPARE(session().correctCount(), 498);
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("100 %"));
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("498/498"));
    QCOMPARE(resultsFiles().size(), 1);
}

void TestMainWindow::selfRunnerNeedsExactName_data()
{
    // Names that differ only in capital letters or a trailing blank must not set off the self
    // runner.
    QTest::addColumn<QString>("name");
    QTest::addRow("capital") << "Self runner";
    QTest::addRow("trailing blank") << "self runner ";
}

void TestMainWindow::selfRunnerNeedsExactName()
{
    // After START nothing has been answered and the button still reads SELECT, just as in a normal
    // run.
    QFETCH(QString, name);
    QTest::keyClicks(nameBox(), name);
    loadTest(6);
    startNext()->click();
    QVERIFY(noChoiceMade());
    QCOMPARE(selectDone()->text(), QStringLiteral("SELECT"));
}

void TestMainWindow::trueFalseTestCanBeTakenToTheEnd()
{
    QVector<Question> questions;
    // Odd i gets True and even i gets False. On every step rows 2 and 3 stay empty, disabled and
    // hidden, and six right answers give 100 %.
    for (int i = 1; i <= 6; ++i)
        questions.append({QString::number(i), QStringLiteral("True or false: "),
                          QStringLiteral("claim %1").arg(i),
                          i % 2 ? QStringLiteral("True") : QStringLiteral("False")});
    writeTest(QStringLiteral("tf.csv"), QStringLiteral("TF"), questions);
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("tf.csv"));
    startNext()->click();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(choice(2)->text(), QString());
        QCOMPARE(choice(3)->text(), QString());
        QVERIFY(!option(2)->isEnabled()); // an empty slot cannot be picked
        QVERIFY(!option(3)->isEnabled());
        QVERIFY(!option(2)->isVisibleTo(window())); // nor is it shown as a blank choice
        QVERIFY(!choice(3)->isVisibleTo(window()));
        answerCurrent(true);
        if (i < 5)
            startNext()->click();
    }
    QVERIFY(session().isFinished());
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("100 %"));
}

void TestMainWindow::ownChoicesShowOnlyTheRowsOffered()
{
    // A true/false question, one with two wrong choices of its own, and four-choice ones.
    QVector<Question> questions;
    // The fifth field lists the question's own wrong choices. One wrong choice gives a two-row
    // step, two give three rows and three give four rows.
    questions.append({QStringLiteral("1"),
                      QStringLiteral("Is it : "),
                      QStringLiteral("2 + 2 = 5"),
                      QStringLiteral("False"),
                      {QStringLiteral("True")},
                      {}});
    questions.append({QStringLiteral("2"),
                      QStringLiteral("The Capital of : "),
                      QStringLiteral("France"),
                      QStringLiteral("Paris"),
                      {QStringLiteral("Lyon"), QStringLiteral("Nice")},
                      {}});
    for (int i = 3; i <= 6; ++i)
        questions.append(
            {QString::number(i),
             QStringLiteral("Capital of : "),
             QStringLiteral("Q%1").arg(i),
             QStringLiteral("A%1").arg(i),
             {QStringLiteral("W%1a").arg(i), QStringLiteral("W%1b").arg(i), QStringLiteral("W%1c").arg(i)},
             {}});
    writeTest(QStringLiteral("own.csv"), QStringLiteral("Own"), questions);
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("own.csv"));
    QTRY_VERIFY(session().isLoaded());
    startNext()->click();
    auto *fluid = child<MultiLineBox>(QStringLiteral("Text3"));
    // Counts the rows whose button and box are both shown. isVisibleTo(window()) ignores whether
    // the window itself is on screen, which it is not in this test.
    const auto shownRows = [this] {
        int shown = 0;
        for (int j = 0; j < 4; ++j)
            shown += option(j)->isVisibleTo(window()) && choice(j)->isVisibleTo(window()) ? 1 : 0;
        return shown;
    };
    // Step 1: two rows, and no key reaches the rows that are not there.
    QCOMPARE(shownRows(), 2);
    QVERIFY(!choice(2)->isVisibleTo(window()) && !option(3)->isVisibleTo(window()));
    // Keys 3, 4, C and D are typed into the question box, and none of them may check a row that is
    // hidden. Key B then checks row 1.
    for (const Qt::Key key : {Qt::Key_3, Qt::Key_4, Qt::Key_C, Qt::Key_D}) {
        QTest::keyClick(fluid, key);
        QVERIFY2(!selectDone()->isEnabled(), "a key chose a row that is not offered");
    }
    // Accessible names count only the rows offered, such as "Answer 1 of 2", while four-row steps
    // keep the plain "Answer 4" form.
    QCOMPARE(test::accessibleText(option(0), QAccessible::Name),
             QStringLiteral("Answer 1 of 2: %1").arg(choice(0)->text()));
    QCOMPARE(test::accessibleText(option(1), QAccessible::Name),
             QStringLiteral("Answer 2 of 2: %1").arg(choice(1)->text()));
    QTest::keyClick(fluid, Qt::Key_B);
    QVERIFY(selectDone()->isEnabled());
    QVERIFY(option(1)->isChecked());
    selectDone()->click();
    // Step 2: three rows.
    startNext()->click();
    QCOMPARE(shownRows(), 3);
    QCOMPARE(test::accessibleText(option(2), QAccessible::Name),
             QStringLiteral("Answer 3 of 3: %1").arg(choice(2)->text()));
    answerCurrent(true);
    // Four rows, named as they always were.
    for (int i = 2; i < 6; ++i) {
        startNext()->click();
        QCOMPARE(shownRows(), 4);
        QCOMPARE(test::accessibleText(option(3), QAccessible::Name),
                 QStringLiteral("Answer 4: %1").arg(choice(3)->text()));
        answerCurrent(true);
    }
    QVERIFY(session().isFinished());
    // The review shows each step with the rows it had.
    auto *forward = child<QPushButton>(QStringLiteral("Forward"));
    QCOMPARE(shownRows(), 4); // the last step
    forward->click();
    QCOMPARE(session().currentStep(), 0);
    QCOMPARE(shownRows(), 2);
    forward->click();
    QCOMPARE(shownRows(), 3);
    forward->click();
    QCOMPARE(shownRows(), 4);
}

void TestMainWindow::reviewWrapsBothWays()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // In Random order, all six right answers count, 6/6.
    child<QRadioButton>(QStringLiteral("Option6"))->click();
    startNext()->click();
    for (int i = 0; i < 6; ++i) {
        answerCurrent(true);
        if (i < 5)
            startNext()->click();
    }
    // Marked by the question shown at each step, not by the step's number.
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("100 %"));
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("6/6"));
    QCOMPARE(verdicts(), QList<Verdict>(6, Verdict::Right));
    auto *forward = child<QPushButton>(QStringLiteral("Forward"));
    auto *backward = child<QPushButton>(QStringLiteral("Backward"));
    // Forward from the last step wraps round to step 0. Backward from step 0 wraps to step 5. Six
    // Forward clicks from step 4 go all the way round and return to step 4.
    forward->click();
    QCOMPARE(session().currentStep(), 0);
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("1"));
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text3"))->text(),
             QStringLiteral("Q%1").arg(session().drawnOrder().at(0) + 1)); // the first question presented
    backward->click();
    QCOMPARE(session().currentStep(), 5);
    backward->click();
    QCOMPARE(session().currentStep(), 4);
    for (int i = 0; i < 6; ++i)
        forward->click();
    QCOMPARE(session().currentStep(), 4);
}

void TestMainWindow::reviewShowsMarking()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    // In review, a wrong step shows its chosen row checked, but that row's text keeps the normal
    // window colour and no row gets a red background. Only the right answer is green and the
    // counter red, and every row is disabled so answers cannot be changed.
    answerCurrent(false); // step 0 wrong
    for (int i = 1; i < 6; ++i) {
        startNext()->click();
        answerCurrent(true);
    }
    child<QPushButton>(QStringLiteral("Forward"))->click();
    const int correct = optionWith(session().step(0).correctAnswer);
    const int chosen = optionWith(session().step(0).chosenText);
    QVERIFY(correct != chosen);
    QVERIFY(option(chosen)->isChecked());
    QCOMPARE(textColor(choice(correct)), colors::green());
    QCOMPARE(textColor(choice(chosen)), colors::windowText());
    QCOMPARE(textColor(label(QStringLiteral("QuestionNumber"))), colors::red());
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(background(option(j)), colors::buttonFace());
        QVERIFY(!option(j)->isEnabled());
    }
    // The next step was right, so its chosen row is A2, shown in green, and the counter is green.
    child<QPushButton>(QStringLiteral("Forward"))->click();
    QVERIFY(option(optionWith(QStringLiteral("A2")))->isChecked());
    QCOMPARE(textColor(choice(optionWith(QStringLiteral("A2")))), colors::green());
    QCOMPARE(textColor(label(QStringLiteral("QuestionNumber"))), colors::green());
}

void TestMainWindow::fontStepsStopAtLimits_data()
{
    // Columns: the boxes that one pair of buttons resizes, the two buttons, the start size, the
    // size after each of seven Smaller clicks, the size after many Bigger clicks, and boxes whose
    // size must not change.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("smaller");
    QTest::addColumn<QString>("bigger");
    QTest::addColumn<double>("startSize");
    QTest::addColumn<QList<double>>("smallerSteps");
    QTest::addColumn<double>("largest");
    QTest::addColumn<QStringList>("untouched");
    // From 18, six steps of 2 reach 6, and the seventh click stays at 6. Answers start at 14.25
    // and stop at 6.25 after four clicks.
    const QList<double> fromEighteen{16, 14, 12, 10, 8, 6, 6};
    QTest::addRow("stationary part") << QStringList{"Text4"} << "QuestionStationarySmaller"
                                     << "QuestionStationaryBigger" << 18.0 << fromEighteen << 50.0
                                     << QStringList{"Text3", "Text2(0)"};
    QTest::addRow("fluid part") << QStringList{"Text3"} << "QuestionFluidSmaller"
                                << "QuestionFluidBigger" << 18.0 << fromEighteen << 50.0
                                << QStringList{"Text4", "Text2(0)"};
    QTest::addRow("answers") << QStringList{"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)"} << "AnswerSmaller"
                             << "AnswerBigger" << 14.25
                             << QList<double>{12.25, 10.25, 8.25, 6.25, 6.25, 6.25, 6.25} << 50.25
                             << QStringList{"Text4", "Text3"};
}

void TestMainWindow::fontStepsStopAtLimits()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, smaller);
    QFETCH(QString, bigger);
    QFETCH(double, startSize);
    QFETCH(QList<double>, smallerSteps);
    QFETCH(double, largest);
    QFETCH(QStringList, untouched);

    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    auto *smallerButton = child<QPushButton>(smaller);
    auto *biggerButton = child<QPushButton>(bigger);
    const auto sizesOf = [this](const QStringList &names) {
        QList<double> sizes;
        for (const QString &name : names)
            sizes << child<MultiLineBox>(name)->font().pointSizeF();
        return sizes;
    };
    const QList<double> untouchedSizes = sizesOf(untouched);
    QCOMPARE(sizesOf(boxes), QList<double>(boxes.size(), startSize));

    // Bigger then Smaller returns to the start size, which shows each click is a step of 2.
    biggerButton->click();
    QCOMPARE(sizesOf(boxes), QList<double>(boxes.size(), startSize + 2));
    smallerButton->click();
    QCOMPARE(sizesOf(boxes), QList<double>(boxes.size(), startSize));

    QList<double> sizes;
    // Each Smaller click must give every box the same size, and the sizes recorded must match the
    // table, including the repeated lower limit.
    for (int i = 0; i < smallerSteps.size(); ++i) {
        smallerButton->click();
        sizes << sizesOf(boxes).first();
        QCOMPARE(sizesOf(boxes), QList<double>(boxes.size(), sizes.last()));
    }
    QCOMPARE(sizes, smallerSteps);
    // Thirty Bigger clicks could add 60 points, more than the 44 needed to go from 6 to 50, so the
    // upper limit must stop the growth.
    for (int i = 0; i < 30; ++i)
        biggerButton->click();
    QCOMPARE(sizesOf(boxes), QList<double>(boxes.size(), largest));
    QCOMPARE(sizesOf(untouched), untouchedSizes);
}

void TestMainWindow::answerFontAndAlignment()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    // One Smaller click takes the answers from 14.25 to 12.25. Right justify includes
    // AlignAbsolute, so the text stays on the right whatever the layout direction. Center then
    // applies to the answers and to the stationary box alike.
    child<QPushButton>(QStringLiteral("AnswerSmaller"))->click();
    for (int j = 0; j < 4; ++j)
        QCOMPARE(choice(j)->font().pointSizeF(), 12.25);
    child<QPushButton>(QStringLiteral("RightJustify"))->click();
    for (int j = 0; j < 4; ++j)
        QCOMPARE(choice(j)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    child<QPushButton>(QStringLiteral("CenterJustify"))->click();
    QCOMPARE(choice(3)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text4"))->textAlignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);

    // Sizes, alignment and the hidden state survive the reset before the next test.
    child<QPushButton>(QStringLiteral("QuestionFluidSmaller"))->click();
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("sample.csv"));
    QTRY_VERIFY(session().isLoaded());
    QCOMPARE(choice(0)->font().pointSizeF(), 12.25);
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text3"))->font().pointSizeF(), 16.0);
    QCOMPARE(choice(0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(nameBox()->text(), QStringLiteral("Ann"));
}

void TestMainWindow::delayStaysWithinOneToTen()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    auto *advanceTimer = child<QTimer>(QStringLiteral("Timer3"));
    auto *decrease = child<QPushButton>(QStringLiteral("DecreaseTimeDelay"));
    auto *increase = child<QPushButton>(QStringLiteral("IncreaseTimeDelay"));
    // Starting from the 3-second default, three Decrease clicks would reach 0 but stop at 1 (1000
    // ms). Twelve Increase clicks would pass 10 but stop at 10 (10000 ms). Label9 shows the
    // seconds, and Timer3's interval is the seconds times 1000.
    for (int i = 0; i < 3; ++i)
        decrease->click();
    QCOMPARE(label(QStringLiteral("Label9"))->text(), QStringLiteral("1"));
    QCOMPARE(advanceTimer->interval(), 1000);
    for (int i = 0; i < 12; ++i)
        increase->click();
    QCOMPARE(label(QStringLiteral("Label9"))->text(), QStringLiteral("10"));
    QCOMPARE(advanceTimer->interval(), 10000);
    decrease->click();
    QCOMPARE(m_program->mainWindow()->delaySeconds(), 9);

    // A changed delay carries over to the next test.
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("sample.csv"));
    QTRY_VERIFY(session().isLoaded());
    QCOMPARE(m_program->mainWindow()->delaySeconds(), 9);
    QCOMPARE(advanceTimer->interval(), 9000);
}

void TestMainWindow::hideControlsSurvivesNextLoad()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    startNext()->click();
    auto *check = child<QCheckBox>(QStringLiteral("Check1"));
    const QStringList twelve{"AnswerBigger",
                             "AnswerSmaller",
                             "RightJustify",
                             "CenterJustify",
                             "LeftJustify",
                             "IncreaseTimeDelay",
                             "DecreaseTimeDelay",
                             "Label9",
                             "QuestionStationaryBigger",
                             "QuestionStationarySmaller",
                             "QuestionFluidBigger",
                             "QuestionFluidSmaller"};
    // Check1 hides all twelve adjustment controls while staying visible itself. They stay hidden
    // across another load, and a second click after START shows them all again.
    check->click();
    for (const QString &name : twelve)
        QVERIFY2(!child<QWidget>(name)->isVisible(), qPrintable(name));
    QVERIFY(check->isVisible());

    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("sample.csv"));
    QTRY_VERIFY(session().isLoaded());
    QCOMPARE(startNext()->text(), QStringLiteral("START"));
    for (const QString &name : twelve)
        QVERIFY2(!child<QWidget>(name)->isVisible(), qPrintable(name));
    startNext()->click();
    check->click();
    for (const QString &name : twelve)
        QVERIFY2(child<QWidget>(name)->isVisible(), qPrintable(name));
}

void TestMainWindow::adjustmentsDisabledBeforeStart()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // After loading but before START, the adjustment buttons and Check1 are shown but disabled.
    // Six of the buttons are checked as a sample.
    for (const char *name : {"AnswerBigger", "AnswerSmaller", "LeftJustify", "IncreaseTimeDelay",
                             "QuestionStationaryBigger", "QuestionFluidSmaller"})
        QVERIFY2(!child<QPushButton>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(!child<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
    QVERIFY(child<QPushButton>(QStringLiteral("QuestionStationaryBigger"))->isVisible());
}

void TestMainWindow::saveBeforeAnyTestWritesOneEmptyRecord()
{
    // Saving with no test loaded still writes one file, named "Not Finished" with a blank title,
    // name and score. It holds a header, the column titles, one empty question row and EOR, each
    // line ending in CR LF.
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuSaveTest")));
    const QStringList files = resultsFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files.first()).fileName(),
             QStringLiteral("Not Finished___ percent_10-26-2007_10 15 20_PM_Results.csv"));
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected header is built by replacing the leading ",,," of the literal with ", %,,", so
    // it reads ", %,," before the time stamp.
    QCOMPARE(file.readAll(), QByteArray(",,,10-26-2007_10 15 20_PM,\r\n"
                                        "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                                        "Choice 1,Choice 2,Choice 3,Choice 4\r\n"
                                        "1,,,,,,,,,\r\n"
                                        "EOR\r\n")
                                 .replace(",,,10", ", %,,10"));
}

void TestMainWindow::saveDuringTestKeepsTestGoing()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    // Ten questions, four answered right, with the fourth still waiting on Timer3. Saving leaves
    // Timer3 running, the step at index 4 and NEXT showing, so the run goes on.
    loadTest(10);
    startNext()->click();
    for (int i = 0; i < 3; ++i) {
        answerCurrent(true);
        startNext()->click();
    }
    answerCurrent(true);
    QVERIFY(child<QTimer>(QStringLiteral("Timer3"))->isActive());
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuSaveTest")));
    QVERIFY(child<QTimer>(QStringLiteral("Timer3"))->isActive());
    QCOMPARE(session().currentStep(), 4);
    QCOMPARE(startNext()->text(), QStringLiteral("NEXT"));
    const QStringList files = resultsFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(QFileInfo(files.first())
                .fileName()
                .startsWith(QStringLiteral("Not Finished_Sample_Ann_100 percent_")));
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on '\n' gives the header, the titles, ten question rows, EOR and an empty piece
    // after the last newline: 1 + 1 + 10 + 1 + 1 = 14.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header gives ten questions, 100 % over the answered ones, and the name.
    QVERIFY(lines.first().startsWith("10,100 %,Ann,"));
    QCOMPARE(lines.size(), 1 + 1 + 10 + 1 + 1);
    // Entry 5 is question 4, marked Correct with A4 chosen. Entry 6 is question 5, which has no
    // result or chosen answer yet.
    QVERIFY(lines.at(5).startsWith("4,Correct,Capital of : ,Q4,A4,A4,"));
    QVERIFY(lines.at(6).startsWith("5,,Capital of : ,Q5,A5,,"));
    // NEXT then moves to question 5 as if nothing had been saved.
    startNext()->click();
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("5"));
}

// A later test that is refused leaves the window cleared; the header of a block
// saved then still counts the questions of the test shown last, as the window did.
void TestMainWindow::saveAfterRefusedTestCountsLastTest()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(7);
    QCOMPARE(label(QStringLiteral("TotalNumber"))->text(), QStringLiteral("7"));
    // short.csv has 5 questions. Picking it records a message and leaves the session unloaded.
    writeTest(QStringLiteral("short.csv"), 5);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("short.csv"));
    QTRY_VERIFY(!m_env->messages.isEmpty());
    QVERIFY(!session().isLoaded());
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuSaveTest")));
    const QStringList files = resultsFiles();
    QCOMPARE(files.size(), 1);
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The block still counts 7 questions: a header, the titles, seven rows, EOR and the empty
    // piece make 11 entries.
    QVERIFY2(lines.first().startsWith("7, %,Ann,"), lines.first().constData());
    QCOMPARE(lines.size(), 1 + 1 + 7 + 1 + 1);
    // The trailing '\r' stays because the file uses CR LF and the split was only on '\n'.
    QCOMPARE(lines.at(8), QByteArray("7,,,,,,,,,\r"));
}

void TestMainWindow::saveCleansNameInBox()
{
    // Saving rewrites the name box itself: "Team: Blue?" loses the colon and question mark and
    // becomes "Team Blue". That cleaned name goes into the file name, followed by a blank score.
    QTest::keyClicks(nameBox(), QStringLiteral("Team: Blue?"));
    loadTest(6);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuSaveTest")));
    QCOMPARE(nameBox()->text(), QStringLiteral("Team Blue"));
    QVERIFY(QFileInfo(resultsFiles().value(0))
                .fileName()
                .startsWith(QStringLiteral("Not Finished_Sample_Team Blue_ percent_")));
}

void TestMainWindow::resultsFallBackWhenFolderUnwritable()
{
    // A plain file where the Results folder should go refuses the folder even to root.
    QFile blocker(QDir(m_program->tree().tests()).filePath(QStringLiteral("Results")));
    // The empty file named Results takes the folder's place. Results then go to tree().results(),
    // and one message names that folder with native separators.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::keyClicks(nameBox(), QStringLiteral("self runner"));
    loadTest(6);
    startNext()->click();
    QVERIFY(session().isFinished());
    const QStringList files = resultsFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files.first()).path(), m_program->tree().results());
    QCOMPARE(m_env->messages.size(), 1);
    QVERIFY(m_env->messages.first().second.contains(QDir::toNativeSeparators(m_program->tree().results())));
    // Review still works after the fallback save.
    child<QPushButton>(QStringLiteral("Forward"))->click(); // review goes on
    QCOMPARE(session().currentStep(), 0);
}

void TestMainWindow::retakeButtonFitsItsColumn()
{
    // RetakeWrong must lie within the horizontal span of CompleteButton.
    const QPushButton *retake = child<QPushButton>(QStringLiteral("RetakeWrong"));
    const QRect column = child<QPushButton>(QStringLiteral("CompleteButton"))->geometry();
    QVERIFY(retake->x() >= column.left() && retake->geometry().right() <= column.right());
    // Its caption fits inside it, line by line.
    const int margin = retake->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, retake);
    // The caption is measured with mnemonics honoured, and the style's button margin is added to
    // its width.
    const QSize text = retake->fontMetrics().size(Qt::TextShowMnemonic, retake->text());
    QVERIFY2(text.width() + margin <= retake->width(), qPrintable(QString::number(text.width())));
    QVERIFY2(text.height() <= retake->height(), qPrintable(QString::number(text.height())));
}

void TestMainWindow::answerBoxScrollsOnlyTextThatDoesNotFit()
{
    // Six one-word answers, and one long enough to need more lines than the box has.
    QVector<Question> questions;
    // Six short answers and one long one. The window is shown and exposed first, because a child
    // widget only reports itself visible once its window is shown.
    for (int i = 1; i <= 6; ++i)
        questions.append({QString::number(i), QStringLiteral("Word "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg(i)});
    // The phrase repeated twelve times, with the trailing blank trimmed.
    const QString longAnswer = QStringLiteral("a long answer that goes on ").repeated(12).trimmed();
    questions.append({QStringLiteral("7"), QStringLiteral("Word "), QStringLiteral("Q7"), longAnswer});
    writeTest(QStringLiteral("words.csv"), QStringLiteral("Words"), questions);
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    pick(QStringLiteral("words.csv"));
    QTRY_VERIFY(session().isLoaded());
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    startNext()->click();
    // Every step shows the long answer among its choices or not; seven steps see it at least once.
    bool sawLong = false;
    // On each of the seven steps, an answer box must show a vertical scroll bar exactly when it
    // holds the long answer. QTRY_COMPARE waits for the layout to settle before comparing.
    for (int step = 0; step < 7; ++step) {
        for (int j = 0; j < 4; ++j) {
            const bool isLong = choice(j)->text() == longAnswer;
            sawLong = sawLong || isLong;
            QTRY_COMPARE(choice(j)->verticalScrollBar()->isVisible(), isLong);
        }
        // Row 0 is picked whatever it holds. Marking is not checked here, only the scroll bars.
        option(0)->click();
        selectDone()->click();
        if (step < 6)
            startNext()->click();
    }
    QVERIFY(sawLong);
}

// QTEST_MAIN creates the application and runs every private slot as a test, with init and cleanup
// around each one. The moc include below supplies the meta-object code for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
