/*
 * Drives the whole program through its main window with Qt Test, covering what a student does
 * beyond a straight run: resuming saved snapshots, retaking wrong answers, working by keyboard
 * alone, reading marks and accessible texts, and using the class list. Qt Test calls init before
 * every slot and cleanup after it, so each slot runs on a newly built TestEnvironment and a
 * started Program. The private helpers find controls by object name under the main window, load a
 * sample test through the Take Test chooser, and answer by looking up which row shows the correct
 * answer. Slots check the outcome in three places: label and button texts, the names of files
 * under the drive's Test folder, and the messages the environment records.
 */
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "fixtures.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "resume/resumetest.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "toolkit/screenfit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace quorbel;
using quorbel::test::accessibleText;

namespace {
// Expected texts of the Mark labels: Check on the right answer's row, Cross on a wrong answer the
// student chose, and empty on every other row.
const QString Check = QStringLiteral("\u2713");
const QString Cross = QStringLiteral("\u2717");

} // namespace

// What a student does beyond taking a test straight through: resuming a saved
// test, retaking the wrong answers, working by keyboard, and reading the marking
// without colour.
class TestStudent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init before and cleanup after each slot below, data rows included, so no slot
    // sees files, messages or windows left by another.
    void init();
    void cleanup();

    void fileMenuKeepsItsOrder();
    void resumeGoesOnAndFinishes();
    // Each _data slot fills a table whose rows feed the slot of the same name; that slot then runs
    // once per row, reading the columns with QFETCH.
    void resumeListWritesTimesAsTheLanguageDoes_data();
    void resumeListWritesTimesAsTheLanguageDoes();
    void testSavedAndFinishedIsNotOfferedAgain();
    void refusedSnapshotChangesNothing();
    void resumeTestCloses();
    void completedSnapshotOpensInReview();
    void retakeRepeatsDownToZero();
    void wholeTestByKeyboardAlone();
    void keysTypedIntoNameStayText();
    void enterInTheNameBoxStarts();
    void refusedPickLeavesNothingBehind_data();
    void refusedPickLeavesNothingBehind();
    void tabGoesFromQuestionToAnswers();
    void clickOnAnswerTextChooses();
    void marksAndAccessibleTexts();
    void oneKeyAndOneEnterPerQuestion_data();
    void oneKeyAndOneEnterPerQuestion();
    void keysWorkInAWindowThatScrolls();
    void keysChooseTheirAnswer_data();
    void keysChooseTheirAnswer();
    void arrowsPageOnlyInReview();
    void nameBoxCompletesFromTheClassList();
    void classListMayRefuseNamesOffIt_data();
    void classListMayRefuseNamesOffIt();

private:
    // Looks a control up by object name, under the main window unless a parent is given. The file
    // and line default to __builtin_FILE and __builtin_LINE, so as default arguments they take the
    // calling line's place, not this helper's, and are passed on to test::control.
    template <class T>
    T *child(const QString &name, QObject *parent = nullptr, const char *file = __builtin_FILE(),
             int line = __builtin_LINE()) const
    {
        return test::control<T>(parent ? parent : m_program->mainWindow(), name, file, line);
    }
    // Returns whether test::triggerAction succeeded, and the slots use it as a check;
    // retakeRepeatsDownToZero expects false for a disabled action.
    bool trigger(const QString &name) const { return test::triggerAction(m_program->mainWindow(), name); }
    // Answer rows carry indexed object names such as Text2(0) to Text2(3). These helpers build the
    // names so a slot can name a row by its number 0 to 3 and pair option, answer text and mark of
    // the same row.
    QLineEdit *nameBox() const { return child<QLineEdit>(QStringLiteral("Text1(0)")); }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    QRadioButton *option(int i) const { return child<QRadioButton>(QStringLiteral("Option1(%1)").arg(i)); }
    MultiLineBox *choice(int i) const { return child<MultiLineBox>(QStringLiteral("Text2(%1)").arg(i)); }
    QLabel *mark(int i) const { return child<QLabel>(QStringLiteral("Mark(%1)").arg(i)); }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }
    // Takes file and line itself and hands them on through child, so the place recorded stays the
    // calling slot's line and not this helper's.
    QAction *action(const QString &name, const char *file = __builtin_FILE(),
                    int line = __builtin_LINE()) const
    {
        return child<QAction>(name, nullptr, file, line);
    }
    // Read-only view of the quiz state held by the main window; slots compare its phase, steps and
    // counts with what the widgets show.
    const QuizSession &session() const { return m_program->mainWindow()->session(); }

    void loadTest(int count, const QString &fileName = QStringLiteral("sample.csv"));
    int optionWith(const QString &text) const;
    void answerCurrent(bool right);
    void answerAll(const QList<bool> &rights);
    QStringList resultsFiles() const;
    ResumeTest *openResumer();
    void pressKey(int key);
    void writeClassList(const QString &text);
    void focusNameBox();

    // Members are destroyed in reverse order of declaration, so m_program would still go before
    // m_env without cleanup; the program is built from m_env->env.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
};

void TestStudent::init()
{
    // The environment comes first because the program is constructed from its env member.
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    // A program that does not start fails the slot here before any control is looked up.
    QVERIFY(m_program->start());
}

void TestStudent::cleanup()
{
    // Program first, then environment: the reverse of init. keysTypedIntoNameStayText calls
    // cleanup and init itself to begin again inside one slot.
    m_program.reset();
    m_env.reset();
}

// Writes a sample test with count questions into the program's tests folder, opens the Take Test
// chooser, refreshes its file list so the new file appears, picks it by name and waits until the
// session reports it loaded. A failed QVERIFY only returns from this helper; Qt Test still marks
// the slot as failed.
void TestStudent::loadTest(int count, const QString &fileName)
{
    writeSampleTest(QDir(m_program->tree().tests()).filePath(fileName), QStringLiteral("Sample"), count);
    QVERIFY(trigger(QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    // The file was written just now, so the list is read again before picking it.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(fileName));
    // QTRY_VERIFY keeps the event loop running and retries until the session is loaded or the
    // timeout passes, so loading need not finish inside pick.
    QTRY_VERIFY(session().isLoaded());
}

// Returns the index 0 to 3 of the first row whose answer text equals text, or -1 when no row does;
// when two rows hold the same text the lower index wins.
int TestStudent::optionWith(const QString &text) const
{
    for (int j = 0; j < 4; ++j)
        if (choice(j)->text() == text)
            return j;
    return -1;
}

void TestStudent::answerCurrent(bool right)
{
    // The row holding the current step's correct answer is found by its text rather than assumed
    // to be a given row.
    const int correct = optionWith(session().step(session().currentStep()).correctAnswer);
    QVERIFY(correct >= 0);
    // A wrong answer is the next row round: correct row 3 gives (3 + 1) % 4 = 0, correct row 1
    // gives row 2.
    option(right ? correct : (correct + 1) % 4)->click();
    // DONE must be enabled once an option is checked; the click then marks the answer.
    QVERIFY(button(QStringLiteral("SelectDone"))->isEnabled());
    button(QStringLiteral("SelectDone"))->click();
}

// One entry per question: START or NEXT brings the question up, then it is answered right or wrong
// as the entry says. The run starts wherever the session stands, so after a resume or halfway
// through a test it carries on from there.
void TestStudent::answerAll(const QList<bool> &rights)
{
    for (int i = 0; i < rights.size(); ++i) {
        button(QStringLiteral("StartNext"))->click();
        answerCurrent(rights.at(i));
    }
}

// Gathers the bare names of all *Results.csv files under the drive's Test folder, hidden files and
// subfolders included, and sorts them so comparisons do not depend on directory order. Snapshots
// of unfinished attempts match as well, since their names end the same way.
QStringList TestStudent::resultsFiles() const
{
    QStringList files;
    QDirIterator it(QDir(m_env->driveRoot()).filePath(QStringLiteral("Test")),
                    {QStringLiteral("*Results.csv")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QFileInfo(it.next()).fileName();
    files.sort();
    return files;
}

// Triggers Resume Test and returns its window only after the snapshot search has ended and the
// window is visible. Returns null when the action fails, when the search is still running at
// qWaitFor's default timeout, or when the window is not shown.
ResumeTest *TestStudent::openResumer()
{
    if (!trigger(QStringLiteral("mnuResumeTest")))
        return nullptr;
    ResumeTest *resumer = m_program->resumer().existing();
    // The list fills once the search on its own thread ends.
    if (resumer && !QTest::qWaitFor([resumer] { return !resumer->isSearching(); }))
        return nullptr;
    return resumer && resumer->isVisible() ? resumer : nullptr;
}

// Sends the key to whichever widget holds the focus, as a real keypress would go. The key is an
// int so callers can add an offset, e.g. Qt::Key_1 + 2 is Key_3.
void TestStudent::pressKey(int key)
{
    QWidget *focus = QApplication::focusWidget();
    // With no focus widget there is nothing to receive the key, so the slot fails here instead of
    // sending it nowhere.
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, static_cast<Qt::Key>(key));
}

void TestStudent::fileMenuKeepsItsOrder()
{
    auto *file = child<QMenu>(QStringLiteral("mnuFileMenu"));
    QStringList names;
    for (QAction *item : file->actions())
        names << item->objectName();
    // The File menu's entries in order, by object name.
    QCOMPARE(names,
             (QStringList{"mnuOpenTestItem", "mnuMakeTestItem", "mnuCombineTestsItem", "mnuSaveTest",
                          "mnuResumeTest", "mnuRetakeWrong", "mnuClassResults", "mnuImportTests",
                          "mnuExportTest", "mnuEditTest", "mnuPrintTest", "mnuReadAloud", "mnuExitItem"}));
    // The ampersand makes W the entry's accelerator key.
    QCOMPARE(action(QStringLiteral("mnuRetakeWrong"))->text(), QStringLiteral("Retake &Wrong Answers"));
    // Before any finished test there is nothing to retake: the action is disabled and the button
    // hidden, yet the hidden button still gives an accessible name, without the ampersand.
    QVERIFY(!action(QStringLiteral("mnuRetakeWrong"))->isEnabled());
    QVERIFY(!button(QStringLiteral("RetakeWrong"))->isVisible());
    QCOMPARE(accessibleText(button(QStringLiteral("RetakeWrong")), QAccessible::Name),
             QStringLiteral("Retake Wrong Answers"));
}

void TestStudent::resumeGoesOnAndFinishes()
{
    // The name is typed before loading, while the box still takes text.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // Three of six answered, two right: the snapshot should read 3 of 6 and 66.66 %, that is 2/3 =
    // 66.666… cut to two decimals, not rounded up.
    answerAll({true, false, true});
    QVERIFY(trigger(QStringLiteral("mnuSaveTest")));
    // Save Test writes exactly one file, the snapshot, in the Results subfolder of the tests
    // folder.
    const QStringList saved = resultsFiles();
    QCOMPARE(saved.size(), 1);
    const QString snapshot =
        QDir(m_program->tree().tests()).filePath(QStringLiteral("Results/") + saved.first());
    // The question texts in the order they were drawn, kept so the resumed question can be checked
    // against the fourth one.
    QStringList drawn;
    for (const Step &step : session().steps())
        drawn << step.fluid;

    // Another test meanwhile, and the test file itself gone.
    loadTest(8, QStringLiteral("other.csv"));
    // Another test is loaded and the saved test's own file deleted, so the resume has to work from
    // the snapshot alone.
    QVERIFY(QFile::remove(QDir(m_program->tree().tests()).filePath(QStringLiteral("sample.csv"))));

    ResumeTest *resumer = openResumer();
    QVERIFY2(resumer, "Resume Test opens the chooser of saved tests");
    auto *list = child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    // Columns of the row: test title, student name, time of saving in the default locale's short
    // format, and progress with score.
    QCOMPARE(list->topLevelItemCount(), 1);
    const QTreeWidgetItem *row = list->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("Sample"));
    QCOMPARE(row->text(1), QStringLiteral("Ann"));
    // The expected time is the environment's clock at the save, written as the current locale
    // writes a short date and time.
    QCOMPARE(row->text(2),
             QLocale().toString(QDateTime(QDate(2007, 10, 26), QTime(22, 15, 20)), QLocale::ShortFormat));
    QCOMPARE(row->text(3), QStringLiteral("3 of 6 answered, 66.66 %"));
    child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->click();
    // Picking Resume closes the chooser and brings up no message.
    QVERIFY(!resumer->isVisible());
    QVERIFY(m_env->messages.isEmpty());

    // The main window stands at question 4 of 6, with the earlier count and score restored.
    QCOMPARE(label(QStringLiteral("TotalNumber"))->text(), QStringLiteral("6"));
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("4"));
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("2/3"));
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("66.66 %"));
    QCOMPARE(label(QStringLiteral("Label5"))->text(), QStringLiteral("Sample"));
    QCOMPARE(nameBox()->text(), QStringLiteral("Ann"));
    // The resumed attempt waits on START, as a freshly loaded test does.
    QCOMPARE(button(QStringLiteral("StartNext"))->text(), QStringLiteral("START"));
    // The snapshot does not say in which order mode: neither option claims it.
    QVERIFY(!child<QRadioButton>(QStringLiteral("Option5"))->isChecked());
    QVERIFY(!child<QRadioButton>(QStringLiteral("Option6"))->isChecked());

    button(QStringLiteral("StartNext"))->click();
    // The question shown is the fourth one drawn before saving; value falls back to Q4 only when
    // fewer than four steps were recorded.
    QCOMPARE(child<MultiLineBox>(QStringLiteral("Text3"))->text(), drawn.value(3, QStringLiteral("Q4")));
    answerCurrent(true);
    // Saving during the resumed test writes a new snapshot and leaves the old one be.
    m_env->clock = m_env->clock.addSecs(1);
    QVERIFY(trigger(QStringLiteral("mnuSaveTest")));
    QCOMPARE(resultsFiles().size(), 2);
    for (int i = 0; i < 2; ++i) {
        button(QStringLiteral("StartNext"))->click();
        answerCurrent(true);
    }
    // The last two answered right: 5 of 6, shown as 83.33 %.
    QVERIFY(session().isFinished());
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("83.33 %"));
    // The finished results file carries the time advanced by one second.
    QVERIFY(resultsFiles().contains(
        QStringLiteral("Sample_Ann_83.33 percent_10-26-2007_10 15 21_PM_Results.csv")));
    // The saved test taken up and the one saved meanwhile are the finished attempt's
    // beginning: both are retired, and only the results stay.
    QCOMPARE(resultsFiles(),
             QStringList{QStringLiteral("Sample_Ann_83.33 percent_10-26-2007_10 15 21_PM_Results.csv")});
    // The snapshot resumed from is deleted by the finish, as the resultsFiles check above also
    // shows.
    QVERIFY(!QFileInfo::exists(snapshot));
    // The next test shows the order mode in force again.
    loadTest(6, QStringLiteral("other.csv"));
    QVERIFY(child<QRadioButton>(QStringLiteral("Option5"))->isChecked());
}

void TestStudent::resumeListWritesTimesAsTheLanguageDoes_data()
{
    // One row per locale, each with the short date and time that locale writes for the environment
    // clock.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("saved");
    // A German or French teacher would read 10/26 the other way round.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("26.10.07 22:15");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                            << QStringLiteral("26/10/2007 22:15");
}

// The list of saved tests gives their times as the interface's language writes them;
// the files keep their own form.
void TestStudent::resumeListWritesTimesAsTheLanguageDoes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, saved);
    const QLocale before;
    // The default locale is process-wide, so the guard puts it back however the slot ends, even
    // when a failed check returns early.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(locale);
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // Two answered, one right, before saving.
    answerAll({true, false});
    QVERIFY(trigger(QStringLiteral("mnuSaveTest")));
    // A different test is loaded so the saved one is offered for resuming rather than being the
    // test in progress.
    loadTest(6, QStringLiteral("other.csv"));

    ResumeTest *resumer = openResumer();
    QVERIFY(resumer);
    auto *list = child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    QCOMPARE(list->topLevelItemCount(), 1);
    // Column 2 follows the locale set for this row.
    QCOMPARE(list->topLevelItem(0)->text(2), saved);
    // The file name keeps one fixed form whatever the locale: Not Finished in front for an
    // unfinished attempt, and one right out of two written as 50 percent.
    QCOMPARE(resultsFiles(), QStringList{QStringLiteral(
                                 "Not Finished_Sample_Ann_50 percent_10-26-2007_10 15 20_PM_Results.csv")});
}

// Save Test during an attempt that then goes on to the end: the saved test is the
// finished attempt's beginning. Offered again, it could be finished as a second attempt.
void TestStudent::testSavedAndFinishedIsNotOfferedAgain()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // First snapshot after two answers, second after three, each saved a second apart so their
    // names differ.
    answerAll({true, false});
    QVERIFY(trigger(QStringLiteral("mnuSaveTest")));
    m_env->clock = m_env->clock.addSecs(1);
    answerAll({true});
    QVERIFY(trigger(QStringLiteral("mnuSaveTest")));
    QCOMPARE(resultsFiles().size(), 2);
    m_env->clock = m_env->clock.addSecs(1);
    // The last three answers finish the test: six answered, four right, 66.66 %.
    answerAll({true, true, false});
    QVERIFY(session().isFinished());

    // Only the results file is left, stamped two seconds after the first save; both snapshots went
    // with the finish.
    QCOMPARE(resultsFiles(),
             QStringList{QStringLiteral("Sample_Ann_66.66 percent_10-26-2007_10 15 22_PM_Results.csv")});
    ResumeTest *resumer = openResumer();
    QVERIFY(resumer);
    // Nothing is offered for resuming, and no message appears either.
    QCOMPARE(child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer)->topLevelItemCount(), 0);
    QVERIFY(m_env->messages.isEmpty());
}

void TestStudent::refusedSnapshotChangesNothing()
{
    const QString results = QDir(m_program->tree().tests()).filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkpath(results));
    // A snapshot with no valid time in its name and a body that stops after one question although
    // the header gives six.
    const QString broken =
        QDir(results).filePath(QStringLiteral("Not Finished_Sample_Bo_50 percent_x_Results.csv"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("6,50 %,Bo,10-26-2007_10 15 20_PM,Sample\r\n"
                   "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
                   "Choice 3,Choice 4\r\n"
                   "1,Correct,S,Q1,A1,A1,A1,A2,A3,A4\r\n");
    }
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    answerAll({true});
    // The file list and the broken file's bytes are kept to show afterwards that the failed pick
    // wrote and changed nothing.
    const QStringList before = resultsFiles();
    const QByteArray brokenBytes = fileBytes(broken);

    ResumeTest *resumer = openResumer();
    QVERIFY2(resumer, "Resume Test opens the chooser of saved tests");
    auto *list = child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    QCOMPARE(list->topLevelItemCount(), 1);
    // An unreadable snapshot is still listed, its progress column saying it cannot be read.
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("cannot be read"));
    QTest::keyClick(list, Qt::Key_Return); // Enter on the row picks it too
    // One message, titled Resume Test, naming the file with the platform's separators and saying
    // it was cut short.
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages.first().first, QStringLiteral("Resume Test"));
    const QString message = m_env->messages.first().second;
    QVERIFY2(message.contains(QDir::toNativeSeparators(broken)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("cut short")), qPrintable(message));
    // The chooser stays open after a refusal so another snapshot can be picked.
    QVERIFY(resumer->isVisible()); // open for another pick
    // The test under way goes on as it was.
    QVERIFY(session().isLoaded());
    QCOMPARE(session().answeredCount(), 1);
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("1/1"));
    // NEXT rather than START: the test in progress stays where it was.
    QCOMPARE(button(QStringLiteral("StartNext"))->text(), QStringLiteral("NEXT"));
    QCOMPARE(resultsFiles(), before);
    QCOMPARE(fileBytes(broken), brokenBytes);
}

void TestStudent::resumeTestCloses()
{
    ResumeTest *resumer = openResumer();
    QVERIFY(resumer);
    QPushButton *close = child<QPushButton>(QStringLiteral("CloseResume"), resumer);
    QVERIFY(close->isVisible() && close->isEnabled());
    // The ampersand makes L the button's mnemonic.
    QCOMPARE(close->text(), QStringLiteral("C&lose"));
    close->click();
    QVERIFY(!resumer->isVisible());
    QVERIFY(m_env->messages.isEmpty());
    // As the close box does: the window goes, and opens again afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_program->resumer().exists());
    QVERIFY(openResumer());
}

void TestStudent::completedSnapshotOpensInReview()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // All six answered, five right: a complete snapshot, saved and then put aside by loading
    // another test.
    answerAll({true, true, false, true, true, true});
    QVERIFY(trigger(QStringLiteral("mnuSaveTest")));
    const QStringList written = resultsFiles();
    loadTest(6, QStringLiteral("other.csv"));

    ResumeTest *resumer = openResumer();
    QVERIFY2(resumer, "Resume Test opens the chooser of saved tests");
    auto *list = child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    // A complete snapshot shows 6 of 6 and 5/6 as 83.33 %.
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("6 of 6 answered, 83.33 %"));
    child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->click();
    // A complete snapshot resumes straight into review: paging, complete and retake buttons are
    // shown and enabled, START is hidden.
    QVERIFY(session().isFinished());
    for (const char *name : {"Backward", "Forward", "CompleteButton", "RetakeWrong"})
        QVERIFY2(button(QString::fromLatin1(name))->isVisible() &&
                     button(QString::fromLatin1(name))->isEnabled(),
                 name);
    QVERIFY(!button(QStringLiteral("StartNext"))->isVisible());
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("6"));
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("5/6"));
    // Answers cannot be changed in review.
    for (int j = 0; j < 4; ++j)
        QVERIFY(!option(j)->isEnabled());
    // From question 6, three Forward clicks land on question 3, so Forward wraps: 6 to 1, 2, 3.
    button(QStringLiteral("Forward"))->click();
    button(QStringLiteral("Forward"))->click();
    button(QStringLiteral("Forward"))->click();
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("3"));
    // Question 3 was the one answered wrong, so the student's own choice is checked and marked
    // Cross.
    const int chosen = optionWith(session().step(2).chosenText);
    QVERIFY(option(chosen)->isChecked());
    QCOMPARE(mark(chosen)->text(), Cross);
    // Resuming and paging wrote no file.
    QCOMPARE(resultsFiles(), written); // nothing written by resuming
}

void TestStudent::retakeRepeatsDownToZero()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // Two wrong of six, questions 2 and 5.
    answerAll({true, false, true, true, false, true});
    auto *retake = button(QStringLiteral("RetakeWrong"));
    QVERIFY(retake->isVisible());
    QVERIFY(retake->isEnabled());
    QVERIFY(action(QStringLiteral("mnuRetakeWrong"))->isEnabled());
    // The retake is a test of those two questions only, titled with a suffix; the button hides and
    // the action is disabled while it runs.
    retake->click();
    QVERIFY(!retake->isVisible());
    QVERIFY(!action(QStringLiteral("mnuRetakeWrong"))->isEnabled());
    QCOMPARE(label(QStringLiteral("TotalNumber"))->text(), QStringLiteral("2"));
    QCOMPARE(label(QStringLiteral("Label5"))->text(), QStringLiteral("Sample (wrong answers)"));
    QCOMPARE(button(QStringLiteral("StartNext"))->text(), QStringLiteral("START"));
    // One of the two right gives a results file under the retake's title at 50 percent.
    answerAll({false, true});
    QVERIFY(resultsFiles().contains(
        QStringLiteral("Sample (wrong answers)_Ann_50 percent_10-26-2007_10 15 20_PM_Results.csv")));

    // Retaking again from the retake leaves just the one still wrong.
    QVERIFY(trigger(QStringLiteral("mnuRetakeWrong")));
    QCOMPARE(label(QStringLiteral("TotalNumber"))->text(), QStringLiteral("1"));
    answerAll({true});
    QVERIFY(session().isFinished());
    // With nothing wrong left, the button is shown but disabled, and the action cannot be
    // triggered.
    QVERIFY(retake->isVisible());
    QVERIFY(!retake->isEnabled());
    QVERIFY(!action(QStringLiteral("mnuRetakeWrong"))->isEnabled());
    QVERIFY(!trigger(QStringLiteral("mnuRetakeWrong"))); // disabled: nothing happens
    QVERIFY(session().isFinished());
    // Three results files: the full test and the two retakes.
    QCOMPARE(resultsFiles().size(), 3);
}

void TestStudent::wholeTestByKeyboardAlone()
{
    QuorbelWindow *main = m_program->mainWindow();
    // Keys go to the focus widget, which needs an active window; the slot waits for activation
    // before sending any.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    writeSampleTest(QDir(m_program->tree().tests()).filePath(QStringLiteral("keys.csv")),
                    QStringLiteral("Keys"), 6);
    nameBox()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(nameBox(), QStringLiteral("Kim"));

    // Take Test, then Tab into the file list: the first file has the focus frame
    // but is not selected, and Enter loads it.
    QVERIFY(trigger(QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    chooser->fileList()->refresh();
    chooser->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    // Focus arriving as by Tab makes the first file current without selecting it, as the two
    // checks after show.
    chooser->fileList()->setFocus(Qt::TabFocusReason);
    QCOMPARE(chooser->fileList()->currentItem()->text(), QStringLiteral("keys.csv"));
    QCOMPARE(chooser->selectedFileName(), QString());
    // Enter on the current item loads it even though nothing is selected.
    QTest::keyClick(chooser->fileList(), Qt::Key_Return);
    QTRY_VERIFY(session().isLoaded());
    QVERIFY(m_env->messages.isEmpty());
    QCOMPARE(session().title(), QStringLiteral("Keys"));

    // The chooser was active; the main window is activated again before tabbing from the name box.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    nameBox()->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 4; ++i) // past the order options and the question's first part to START
        pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(QStringLiteral("StartNext")));
    // Return on START brings up question 1.
    pressKey(Qt::Key_Return);
    const QList<bool> rights{true, false, true, true, true, true};
    for (int step = 0; step < 6; ++step) {
        QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QString::number(step + 1));
        const int correct = optionWith(session().step(step).correctAnswer);
        // Right answers take the correct row, wrong ones the next row round, as in answerCurrent.
        const int chosen = rights.at(step) ? correct : (correct + 1) % 4;
        // Numbers on even steps, letters on odd ones.
        pressKey(step % 2 ? Qt::Key_A + chosen : Qt::Key_1 + chosen);
        QVERIFY(option(chosen)->isChecked());
        // The key put the focus on DONE, so one Enter marks.
        QCOMPARE(QApplication::focusWidget(), button(QStringLiteral("SelectDone")));
        pressKey(Qt::Key_Return); // DONE
        // Marked: the number after the slash counts the questions answered so far.
        QVERIFY(
            label(QStringLiteral("AnswersCorrect"))->text().endsWith(QStringLiteral("/%1").arg(step + 1)));
        // After the sixth answer there is no NEXT; the test is finished.
        if (step < 5) {
            QCOMPARE(QApplication::focusWidget(), button(QStringLiteral("StartNext")));
            pressKey(Qt::Key_Return); // NEXT
        }
    }
    QVERIFY(session().isFinished());
    // Five of six right gives 83.33 %.
    QCOMPARE(label(QStringLiteral("Label13"))->text(), QStringLiteral("83.33 %"));
    QVERIFY(
        resultsFiles().contains(QStringLiteral("Keys_Kim_83.33 percent_10-26-2007_10 15 20_PM_Results.csv")));

    // The review pages with the arrows and Page Up/Page Down, wrapping as the buttons do.
    const QList<QPair<int, int>> paging{
        {Qt::Key_Right, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_Left, 0}, {Qt::Key_PageUp, 5}};
    // The review starts at step 5: Right wraps to 0, Page Down goes to 1, Left back to 0, and Page
    // Up wraps back to 5.
    for (const auto &[key, step] : paging) {
        pressKey(key);
        QCOMPARE(session().currentStep(), step);
    }
    const QVector<Step> stepsBefore = session().steps();
    // During the test Key_2 would choose row 1; in review every chosen answer stays the same and
    // the page does not move.
    pressKey(Qt::Key_2); // no choosing in review
    QCOMPARE(session().steps().size(), stepsBefore.size());
    for (int k = 0; k < stepsBefore.size(); ++k)
        QCOMPARE(session().step(k).chosenText, stepsBefore.at(k).chosenText);
    QCOMPARE(session().currentStep(), 5);
}

void TestStudent::keysTypedIntoNameStayText()
{
    QuorbelWindow *main = m_program->mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    button(QStringLiteral("StartNext"))->click();
    // Started: the name is read-only and the keys choose.
    pressKey(Qt::Key_3);
    QVERIFY(option(2)->isChecked());
    QCOMPARE(session().chosenOption(), 2);

    // The program is begun afresh for the second case: loaded but not started, with the focus in
    // the name box.
    cleanup();
    init();
    m_program->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_program->mainWindow()));
    loadTest(6);
    nameBox()->setFocus(Qt::MouseFocusReason);
    // Typed text keeps its digit, and no answer is chosen by it.
    QTest::keyClicks(nameBox(), QStringLiteral("Room 1b"));
    QCOMPARE(nameBox()->text(), QStringLiteral("Room 1b"));
    for (int j = 0; j < 4; ++j)
        QVERIFY(!option(j)->isChecked());
}

void TestStudent::enterInTheNameBoxStarts()
{
    QuorbelWindow *main = m_program->mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    nameBox()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(nameBox(), QStringLiteral("Big Screen"));
    loadTest(6);
    // The chooser was active; the main window is made active again before Enter is pressed.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The focus stays where the name was typed; Enter there is START.
    QCOMPARE(QApplication::focusWidget(), nameBox());
    pressKey(Qt::Key_Return);
    // Enter in the name box starts the test: the session is choosing and question 1 is shown.
    QCOMPARE(session().phase(), Phase::Choosing);
    QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QStringLiteral("1"));
    // And an answer key then chooses instead of typing into the name.
    pressKey(Qt::Key_1);
    QVERIFY(option(0)->isChecked());
    QCOMPARE(nameBox()->text(), QStringLiteral("Big Screen"));
    // The answer key also moved the focus to DONE.
    QCOMPARE(QApplication::focusWidget(), button(QStringLiteral("SelectDone")));
}

void TestStudent::refusedPickLeavesNothingBehind_data()
{
    // Two answers leave the attempt open; six finish it before the next test is picked.
    QTest::addColumn<int>("answered"); // of the 6 questions, before the refused pick
    QTest::addRow("in the middle of a test") << 2;
    QTest::addRow("after a finished test") << 6;
}

void TestStudent::refusedPickLeavesNothingBehind()
{
    QFETCH(int, answered);
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // QList(n, value) gives n entries, every one a right answer.
    answerAll(QList<bool>(answered, true));
    // A five-question file, expected to be refused with a single message that names it.
    writeSampleTest(QDir(m_program->tree().tests()).filePath(QStringLiteral("short.csv")),
                    QStringLiteral("Short"), 5);
    QVERIFY(trigger(QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("short.csv")));
    QTRY_COMPARE(m_env->messages.size(), 1);
    const QString said = m_env->messages.first().second;
    QVERIFY2(said.contains(QStringLiteral("short.csv")), qPrintable(said));
    // Only an attempt left unfinished is waiting in Resume Test; a finished one was saved.
    QCOMPARE(said.contains(QStringLiteral("Resume Test")), answered < 6);
    // The window is as at start-up: no green START without a caption, no answer checked.
    QPushButton *start = button(QStringLiteral("StartNext"));
    // An empty caption and a background other than green: START is not offered after the refusal.
    QVERIFY(start->text().isEmpty());
    QVERIFY(background(start) != colors::green());
    for (int j = 0; j < 4; ++j)
        QVERIFY2(!option(j)->isChecked(), qPrintable(QString::number(j)));
    // The focus is back in the main window, where the next test begins.
    QTRY_COMPARE(QApplication::focusWidget(), nameBox());
    // The open attempt was kept as one snapshot under the student's name.
    if (answered < 6) {
        ResumeTest *resumer = openResumer();
        QVERIFY(resumer);
        QCOMPARE(resumer->entries().size(), 1);
        QCOMPARE(resumer->entries().constFirst().name, QStringLiteral("Ann"));
    }
}

void TestStudent::tabGoesFromQuestionToAnswers()
{
    QuorbelWindow *main = m_program->mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    button(QStringLiteral("StartNext"))->click();
    // START puts the focus on the question text.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("Text3"))); // the question
    // One option is clicked so that DONE is enabled and lies on the tab path.
    option(1)->click();
    QList<QWidget *> expected{option(0), option(1), option(2), option(3),
                              button(QStringLiteral("SelectDone"))};
    // The focus goes back to the question before tabbing: four rows, then DONE.
    child<QWidget>(QStringLiteral("Text3"))->setFocus(Qt::TabFocusReason);
    for (QWidget *next : expected) {
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    pressKey(Qt::Key_Tab); // then the display adjustments
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("QuestionStationaryBigger")));
}

void TestStudent::clickOnAnswerTextChooses()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    // Each click lands inside the answer box's viewport at a fixed point near its top left corner.
    QTest::mouseClick(choice(2)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!option(2)->isChecked()); // no question yet
    button(QStringLiteral("StartNext"))->click();
    QTest::mouseClick(choice(2)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(option(2)->isChecked());
    QCOMPARE(session().chosenOption(), 2);
    QCOMPARE(button(QStringLiteral("SelectDone"))->text(), QStringLiteral("DONE"));
    // A second click moves the choice: the rows act as one group.
    QTest::mouseClick(choice(0)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(option(0)->isChecked());
    QVERIFY(!option(2)->isChecked());
    button(QStringLiteral("SelectDone"))->click();
    // DONE records the text of the row chosen last.
    QCOMPARE(session().step(0).chosenText, choice(0)->text());
    QTest::mouseClick(choice(3)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(option(0)->isChecked()); // marked: the options are closed
}

void TestStudent::marksAndAccessibleTexts()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    button(QStringLiteral("StartNext"))->click();
    // The accessible name gives position and total, where the visible label shows only the number.
    QCOMPARE(accessibleText(label(QStringLiteral("QuestionNumber")), QAccessible::Name),
             QStringLiteral("Question 1 of 6"));
    QCOMPARE(accessibleText(label(QStringLiteral("Label13")), QAccessible::Name), QStringLiteral("Score"));
    // Before marking, each option's name carries its row number and text, and there is neither
    // mark nor description.
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(accessibleText(option(j), QAccessible::Name),
                 QStringLiteral("Answer %1: %2").arg(j + 1).arg(choice(j)->text()));
        QCOMPARE(mark(j)->text(), QString());
        QCOMPARE(accessibleText(option(j), QAccessible::Description), QString());
    }

    // Question 1 of the sample test has A1 as its correct answer.
    const int correct = optionWith(QStringLiteral("A1"));
    const int wrong = (correct + 1) % 4;
    option(wrong)->click();
    button(QStringLiteral("SelectDone"))->click();
    // Exactly what a screen reader says of each row after a wrong answer.
    for (int j = 0; j < 4; ++j) {
        const QString said = j == correct ? QStringLiteral("Right answer")
                             : j == wrong ? QStringLiteral("Your answer, wrong")
                                          : QString();
        QCOMPARE(accessibleText(option(j), QAccessible::Description), said);
        QCOMPARE(mark(j)->accessibleName(), said);
    }
    for (int j = 0; j < 4; ++j) {
        // Only two marks are set after a wrong answer: Check on the right row, Cross on the chosen
        // one.
        const QString expectedMark = j == correct ? Check : j == wrong ? Cross : QString();
        QCOMPARE(mark(j)->text(), expectedMark);
        QVERIFY(mark(j)->isVisible());
        const QString description = accessibleText(option(j), QAccessible::Description);
        if (j == correct)
            QVERIFY2(description.contains(QStringLiteral("right"), Qt::CaseInsensitive) &&
                         !description.contains(QStringLiteral("wrong"), Qt::CaseInsensitive),
                     qPrintable(description));
        else if (j == wrong)
            QVERIFY2(description.contains(QStringLiteral("wrong"), Qt::CaseInsensitive),
                     qPrintable(description));
        else
            QCOMPARE(description, QString());
    }
    // The marks sit between the option's circle and its text, and show.
    const QImage shot = m_program->mainWindow()->grab().toImage();
    // The mark's rectangle in window coordinates; a pixel with lightness under 100, on the 0 to
    // 255 scale, counts as painted.
    const QRect place(mark(correct)->mapTo(m_program->mainWindow(), QPoint(0, 0)), mark(correct)->size());
    bool inked = false;
    for (int x = place.left(); x <= place.right() && !inked; ++x)
        for (int y = place.top(); y <= place.bottom() && !inked; ++y)
            inked = shot.pixelColor(x, y).lightness() < 100;
    QVERIFY2(inked, "the check mark is not painted");

    // NEXT clears every mark and description.
    button(QStringLiteral("StartNext"))->click();
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(mark(j)->text(), QString());
        QCOMPARE(accessibleText(option(j), QAccessible::Description), QString());
    }
    QCOMPARE(accessibleText(label(QStringLiteral("QuestionNumber")), QAccessible::Name),
             QStringLiteral("Question 2 of 6"));
    // The loop answers questions 3 to 6, all right.
    answerCurrent(true);
    for (int i = 2; i < 6; ++i) {
        button(QStringLiteral("StartNext"))->click();
        answerCurrent(true);
    }
    // In review the student's own wrong choice is marked as well as the right one.
    button(QStringLiteral("Forward"))->click();
    // From question 6, Forward wraps to question 1, the one answered wrong, and both its marks are
    // back.
    QCOMPARE(mark(correct)->text(), Check);
    QCOMPARE(mark(wrong)->text(), Cross);
    QVERIFY(accessibleText(option(wrong), QAccessible::Description)
                .contains(QStringLiteral("wrong"), Qt::CaseInsensitive));
    button(QStringLiteral("Forward"))->click();
    // Question 2, with A2 as its correct answer, was answered right: one description covers both
    // chosen and right.
    const int chosen = optionWith(QStringLiteral("A2"));
    QCOMPARE(mark(chosen)->text(), Check);
    QCOMPARE(accessibleText(option(chosen), QAccessible::Description), QStringLiteral("Your answer, right"));
    QVERIFY(accessibleText(option(chosen), QAccessible::Description)
                .contains(QStringLiteral("right"), Qt::CaseInsensitive));
    const QList<QLabel *> labels = m_program->mainWindow()->findChildren<QLabel *>();
    // Since question 2 was right, no label in the whole window shows Cross.
    QVERIFY(std::none_of(labels.begin(), labels.end(), [](const QLabel *l) { return l->text() == Cross; }));
}

void TestStudent::oneKeyAndOneEnterPerQuestion_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("modifiers");
    // Return with no modifier, or the keypad's Enter with the keypad modifier, so both Enter keys
    // are covered.
    QTest::addRow("numbers, Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("letters, keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestStudent::oneKeyAndOneEnterPerQuestion()
{
    QFETCH(bool, letters);
    QFETCH(int, enter);
    QFETCH(int, modifiers);
    QuorbelWindow *main = m_program->mainWindow();
    QTest::keyClicks(nameBox(), QStringLiteral("Kim"));
    loadTest(8);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The delay after a marked answer moves on by itself; shortened so the test does not wait.
    child<QTimer>(QStringLiteral("Timer3"))->setInterval(1);
    button(QStringLiteral("StartNext"))->click();
    int keys = 0;
    int enters = 0;
    for (int step = 0; step < 8; ++step) {
        // QTRY because the timer moves to the next question after a marked answer; the number and
        // the enabled first option show it has.
        QTRY_COMPARE(label(QStringLiteral("QuestionNumber"))->text(), QString::number(step + 1));
        QTRY_VERIFY(option(0)->isEnabled());
        const int chosen = optionWith(session().step(step).correctAnswer);
        // One answer key per question and no NEXT press, since the timer moves on.
        pressKey((letters ? Qt::Key_A : Qt::Key_1) + chosen);
        ++keys;
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Enter goes to whatever widget the answer key left focused, with this row's modifiers.
        QTest::keyClick(focus, static_cast<Qt::Key>(enter), Qt::KeyboardModifiers(modifiers));
        ++enters;
        QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("%1/%1").arg(step + 1));
    }
    // Exactly one key and one Enter for each of the eight questions.
    QCOMPARE(keys, 8);
    QCOMPARE(enters, 8);
    QVERIFY(session().isFinished());
    QVERIFY(label(QStringLiteral("Label13"))->text().startsWith(QStringLiteral("100")));
}

void TestStudent::keysWorkInAWindowThatScrolls()
{
    // The room a 1366 x 768 screen has at 150 %, less a panel.
    QuorbelWindow *main = m_program->mainWindow();
    fitWindowInto(main, QSize(910, 480));
    // The fit places the window's content in a scroll area, found here for checking what is in
    // view.
    QScrollArea *area = screenFitArea(main);
    QVERIFY(area);
    QVERIFY(main->height() <= 480);
    QTest::keyClicks(nameBox(), QStringLiteral("Kim"));
    loadTest(6);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // True when any part of the control overlaps the visible part of the viewport.
    const auto inView = [area](QWidget *control) {
        const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        return area->viewport()->rect().intersects(place);
    };
    button(QStringLiteral("StartNext"))->click();
    for (int step = 0; step < 6; ++step) {
        QCOMPARE(label(QStringLiteral("QuestionNumber"))->text(), QString::number(step + 1));
        pressKey(Qt::Key_1 + optionWith(session().step(step).correctAnswer));
        // DONE took the focus and was scrolled into view, wherever the view stood.
        QCOMPARE(QApplication::focusWidget(), button(QStringLiteral("SelectDone")));
        // The answer key moved the focus to DONE and scrolled it into view, wherever the view
        // stood.
        QVERIFY(inView(button(QStringLiteral("SelectDone"))));
        pressKey(Qt::Key_Return);
        if (step < 5) {
            QCOMPARE(QApplication::focusWidget(), button(QStringLiteral("StartNext")));
            pressKey(Qt::Key_Return);
        }
        // The view is sent to the top or the bottom in turn, so each next DONE begins from a
        // different end.
        area->verticalScrollBar()->setValue(step % 2 ? 0 : area->verticalScrollBar()->maximum());
    }
    QVERIFY(session().isFinished());
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(), QStringLiteral("6/6"));
}

void TestStudent::keysChooseTheirAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("differentAnswers");
    QTest::addColumn<int>("chosen"); // -1 when the key chooses nothing
    // Keys 1 to 4 and A to D choose rows 0 to 3; 0, 5 and E choose nothing.
    QTest::addRow("1") << int(Qt::Key_1) << 4 << 0;
    QTest::addRow("2") << int(Qt::Key_2) << 4 << 1;
    QTest::addRow("4") << int(Qt::Key_4) << 4 << 3;
    QTest::addRow("A") << int(Qt::Key_A) << 4 << 0;
    QTest::addRow("C") << int(Qt::Key_C) << 4 << 2;
    QTest::addRow("D") << int(Qt::Key_D) << 4 << 3;
    QTest::addRow("0") << int(Qt::Key_0) << 4 << -1;
    QTest::addRow("5") << int(Qt::Key_5) << 4 << -1;
    QTest::addRow("E") << int(Qt::Key_E) << 4 << -1;
    // Three different answers in the whole test: three choices, the fourth row empty.
    QTest::addRow("3 of three") << int(Qt::Key_3) << 3 << 2;
    QTest::addRow("C of three") << int(Qt::Key_C) << 3 << 2;
    // With three different answers the fourth row is empty, so 4 and D choose nothing.
    QTest::addRow("4 of three") << int(Qt::Key_4) << 3 << -1;
    QTest::addRow("D of three") << int(Qt::Key_D) << 3 << -1;
}

void TestStudent::keysChooseTheirAnswer()
{
    QFETCH(int, key);
    QFETCH(int, differentAnswers);
    QFETCH(int, chosen);
    QuorbelWindow *main = m_program->mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVector<Question> questions;
    // Question i's correct answer is A followed by (i - 1) % differentAnswers + 1: with three,
    // questions 1 to 6 get A1, A2, A3, A1, A2, A3.
    for (int i = 1; i <= 6; ++i)
        questions.append({QString::number(i), QStringLiteral("Capital of : "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg((i - 1) % differentAnswers + 1)});
    const QString path = QDir(m_program->tree().tests()).filePath(QStringLiteral("keys.csv"));
    // has_value is checked, so a failed write stops the slot before anything is loaded.
    QVERIFY(writeTestFile(path, QStringLiteral("Keys"), questions).has_value());
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    QVERIFY(trigger(QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("keys.csv")));
    QTRY_VERIFY(session().isLoaded());
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    button(QStringLiteral("StartNext"))->click();
    for (int j = 0; j < 4; ++j) {
        // Rows past the number of different answers are empty and disabled.
        QCOMPARE(choice(j)->text().isEmpty(), j >= differentAnswers);
        QCOMPARE(option(j)->isEnabled(), j < differentAnswers);
    }
    pressKey(key);
    for (int j = 0; j < 4; ++j)
        QCOMPARE(option(j)->isChecked(), j == chosen);
    // DONE is enabled only when the key chose a row; otherwise the slot ends here.
    QCOMPARE(button(QStringLiteral("SelectDone"))->isEnabled(), chosen >= 0);
    if (chosen < 0)
        return;
    QCOMPARE(button(QStringLiteral("SelectDone"))->text(), QStringLiteral("DONE"));
    const QString picked = choice(chosen)->text();
    button(QStringLiteral("SelectDone"))->click();
    // Question 1's answer is A1, so only picking it scores 1/1.
    QCOMPARE(label(QStringLiteral("AnswersCorrect"))->text(),
             picked == QStringLiteral("A1") ? QStringLiteral("1/1") : QStringLiteral("0/1"));
}

// Before the review the arrows belong to whatever has the focus: here they move
// the cursor in the read-only name box.
void TestStudent::arrowsPageOnlyInReview()
{
    QuorbelWindow *main = m_program->mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    loadTest(6);
    button(QStringLiteral("StartNext"))->click();
    // Started: the name box is read-only yet can still take the focus and move its cursor.
    QVERIFY(nameBox()->isReadOnly());
    // Unmarked, the session stays at step 0; after the answer it is expected at step 1, and in
    // both cases Right only moves the cursor by one.
    for (bool marked : {false, true}) {
        if (marked)
            answerCurrent(true);
        nameBox()->setFocus(Qt::MouseFocusReason);
        nameBox()->setCursorPosition(0);
        pressKey(Qt::Key_Right);
        QCOMPARE(nameBox()->cursorPosition(), 1);
        QCOMPARE(session().currentStep(), marked ? 1 : 0);
    }
}

// Writes the class list as UTF-8 into the tests folder under its fixed name; WriteOnly truncates,
// so each call replaces the previous list.
void TestStudent::writeClassList(const QString &text)
{
    QFile file(QDir(m_program->tree().tests()).filePath(QStringLiteral("Class list.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(text.toUtf8()) > 0);
}

void TestStudent::focusNameBox()
{
    QuorbelWindow *main = m_program->mainWindow();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    nameBox()->setFocus(Qt::MouseFocusReason);
    // QTRY because the focus change can arrive through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), nameBox());
}

// Any part of a name, in any case, offers the names on the list that hold it.
void TestStudent::nameBoxCompletesFromTheClassList()
{
    writeClassList(QStringLiteral("Name,ID number\r\nAnne Lee,42\r\nBob Stone,7\r\nLee Park,9\r\n"));
    focusNameBox();
    QCompleter *completer = nameBox()->completer();
    QVERIFY(completer);
    const auto offered = [completer] {
        QStringList names;
        const QAbstractItemModel *model = completer->completionModel();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    };
    // LEE matches both listed names holding it, in list order, whatever their case.
    QTest::keyClicks(nameBox(), QStringLiteral("LEE"));
    QCOMPARE(offered(), (QStringList{QStringLiteral("Anne Lee"), QStringLiteral("Lee Park")}));
    // The keys add to the text already there, so the box reads LEE p and one name is left.
    QTest::keyClicks(nameBox(), QStringLiteral(" p"));
    QCOMPARE(offered(), QStringList{QStringLiteral("Lee Park")});

    // A list the teacher changes is read again when the box takes the focus.
    writeClassList(QStringLiteral("Name\r\nZoe Lee\r\n"));
    // Popup hidden and focus taken away, so the next focus-in reads the rewritten list.
    completer->popup()->hide();
    nameBox()->clearFocus();
    QTRY_VERIFY(!nameBox()->hasFocus());
    focusNameBox();
    // The box is emptied before typing so the match is against lee alone.
    nameBox()->clear();
    QTest::keyClicks(nameBox(), QStringLiteral("lee"));
    QCOMPARE(offered(), QStringList{QStringLiteral("Zoe Lee")});
}

void TestStudent::classListMayRefuseNamesOffIt_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("idField");
    // With this list a name off it is expected to be refused.
    const QString onlyListed = QStringLiteral("Name,ID number,Only listed names\r\nAnne Lee,42,\r\n");
    QTest::addRow("only listed, a name off it")
        << onlyListed << QStringLiteral("Zed") << true << QStringLiteral(",ID number: 42\r\n");
    // The listed name typed in another case and with a doubled space still counts as listed.
    QTest::addRow("only listed, a listed name as typed")
        << onlyListed << QStringLiteral("anne  LEE") << false << QStringLiteral(",ID number: 42\r\n");
    QTest::addRow("any name, a name off it")
        << QStringLiteral("Name,ID number\r\nAnne Lee,42\r\n") << QStringLiteral("Zed") << false << QString();
    // The ID field comes first in the results, and the E-mail after it, even though the list puts
    // E-mail first.
    QTest::addRow("any name, a listed name")
        << QStringLiteral("Name,E-mail,ID number\r\nAnne Lee,anne@school.example,42\r\n")
        << QStringLiteral("Anne Lee") << false
        << QStringLiteral(",ID number: 42,E-mail: anne@school.example\r\n");
}

// START is refused, and the student told why, only when the list says so and the name is
// not on it; a listed student's results carry the list's ID.
void TestStudent::classListMayRefuseNamesOffIt()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, idField);
    writeClassList(list);
    QTest::keyClicks(nameBox(), typed);
    loadTest(6);
    button(QStringLiteral("StartNext"))->click();
    // A refusal is exactly one message; otherwise START gives none.
    QCOMPARE(m_env->messages.size(), refused ? 1 : 0);
    if (refused) {
        // The message quotes the typed name between curly quotes.
        QVERIFY2(m_env->messages.first().second.contains(QStringLiteral("\u201CZed\u201D")),
                 qPrintable(m_env->messages.first().second));
        // Refused: the session stays ready and the name can still be edited.
        QCOMPARE(session().phase(), Phase::Ready);
        QVERIFY(!nameBox()->isReadOnly());
        // The name corrected, START goes on.
        nameBox()->setText(QStringLiteral("Anne Lee"));
        button(QStringLiteral("StartNext"))->click();
        // No second message once the name is on the list.
        QCOMPARE(m_env->messages.size(), 1);
    }
    QCOMPARE(session().phase(), Phase::Choosing);
    answerCurrent(true);
    // The loop answers the rest of the questions, up to questionTotal.
    for (int i = 1; i < session().questionTotal(); ++i) {
        button(QStringLiteral("StartNext"))->click();
        answerCurrent(true);
    }
    QVERIFY(session().isFinished());
    const QStringList saved = resultsFiles();
    QCOMPARE(saved.size(), 1);
    QFile file(QDir(m_program->tree().tests()).filePath(QStringLiteral("Results/") + saved.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The file ends with EOR followed either by a bare line end or by the listed student's fields.
    QVERIFY2(
        text.endsWith(QStringLiteral("\r\nEOR") + (idField.isEmpty() ? QStringLiteral("\r\n") : idField)),
        qPrintable(text.right(80)));
}

// QTEST_MAIN creates the application object and runs every slot of TestStudent.
QTEST_MAIN(TestStudent)
#include "tst_student.moc"
