/*
 * Qt Test suite for test authoring: the window-free helpers (cleanTestName, appendQuestionsOf,
 * numberedForWriting) and two windows, the test creator and the combining window, reached through
 * the started Program. init() gives each test a fresh TestEnvironment and a started Program, and
 * cleanup() destroys them both. The Creator and Combiner structs look up each control by object
 * name with test::control, and complete() is checked before any of them is used. Tests drive the
 * windows with QTest key and mouse events, then compare the bytes written to the tree's NewTest
 * folder, the lists' entries and the messages collected in TestEnvironment. Two data-driven tests
 * and two plain ones are defined after QTEST_MAIN.
 */
#include "app/program.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "combine/combine.h"
#include "combine/testname.h"
#include "mainwindow/quorbelwindow.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "toolkit/screenfit.h"

#include "guitest.h"
#include "testenvironment.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace quorbel;

namespace {

// QUORBEL_TEST_DATA is the test data folder given by the build; name is joined with '/'.
QString dataFile(const QString &name)
{
    return QStringLiteral(QUORBEL_TEST_DATA "/") + name;
}

// A ten-question multiplication test, copied to path.
bool copyTenQuestionTest(const QString &path)
{
    // QFile::copy does not overwrite, so this returns false if path already exists.
    return QFile::copy(dataFile(QStringLiteral("authoring_multiply10.csv")), path);
}

// Returns an empty array when the file cannot be opened, so a file that was never written compares
// unequal to any expected content.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists files, folders and hidden entries, leaving out only "." and "..", so an empty result means
// nothing at all was left, not even a temporary file.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The texts of every row, top to bottom, for comparing a list's whole content.
QStringList entriesOf(const QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

// Returns a null QString when the list has no current item, so an empty list never matches a real
// entry.
QString shownEntry(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

// Shows a window and makes it the active one, so focus can be observed.
bool showActive(QWidget *window)
{
    // Tests that check focus need the window active; qWaitForWindowActive returns false on
    // timeout, and callers QVERIFY that result.
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Holds pointers to the creator's controls, found by object name; a name the window lacks gives a
// null pointer, which complete() catches before any test uses the controls.
struct Creator
{
    explicit Creator(TestCreator *w)
        : window(w), testName(test::control<QLineEdit>(w, QStringLiteral("TestName"))),
          stationary(test::control<MultiLineBox>(w, QStringLiteral("QuestionStationary"))),
          fluid(test::control<MultiLineBox>(w, QStringLiteral("QuestionFluid"))),
          answer(test::control<MultiLineBox>(w, QStringLiteral("Answer"))),
          reUseStationary(test::control<QCheckBox>(w, QStringLiteral("Check1"))),
          questionNumber(test::control<QLabel>(w, QStringLiteral("QuestionNumber"))),
          next(test::control<QPushButton>(w, QStringLiteral("NextQuestion"))),
          done(test::control<QPushButton>(w, QStringLiteral("Done")))
    {
        // The four feedback lists are named Data1 to Data4 and go into columns[0] to columns[3].
        for (int i = 0; i < 4; ++i)
            columns[i] = test::control<QListWidget>(w, QStringLiteral("Data%1").arg(i + 1));
    }

    // True only when all thirteen pointers were found.
    bool complete() const
    {
        return window && testName && stationary && fluid && answer && reUseStationary && questionNumber &&
               next && done && columns[0] && columns[1] && columns[2] && columns[3];
    }

    // Looks up a box by its object name, for tests whose data rows name the box.
    MultiLineBox *box(const QString &name) const { return test::control<MultiLineBox>(window, name); }

    // Types a whole question as a teacher does, ending with a click on Next.
    void typeQuestion(const QString &fluidText, const QString &answerText) const
    {
        // Types into the fluid part and the answer, then clicks Next, as a teacher finishes one
        // question.
        QTest::keyClicks(fluid, fluidText);
        QTest::keyClicks(answer, answerText);
        next->click();
    }

    TestCreator *window;
    QLineEdit *testName;
    MultiLineBox *stationary;
    MultiLineBox *fluid;
    MultiLineBox *answer;
    QCheckBox *reUseStationary;
    QLabel *questionNumber;
    QPushButton *next;
    QPushButton *done;
    QListWidget *columns[4] = {}; // number, stationary part, fluid part, answer
};

// Holds pointers to the combining window's controls, found by object name; drives, folders and
// files are the Drive1, Dir1 and File1 lists.
struct Combiner
{
    explicit Combiner(CombineTests *w)
        : window(w), testName(test::control<QLineEdit>(w, QStringLiteral("TestName"))),
          totalQuestions(test::control<QLabel>(w, QStringLiteral("TotalQuestions"))),
          removeSelected(test::control<QPushButton>(w, QStringLiteral("RemoveSelected"))),
          doneButton(test::control<QPushButton>(w, QStringLiteral("DoneButton"))),
          testsAdded(test::control<QListWidget>(w, QStringLiteral("TestsAdded"))),
          drives(test::control<DriveList>(w, QStringLiteral("Drive1"))),
          folders(test::control<FolderList>(w, QStringLiteral("Dir1"))),
          files(test::control<FileList>(w, QStringLiteral("File1")))
    {
    }

    // Opens folder, types the new test's name and picks the files, as a teacher does.
    bool collect(const QString &folder, const QString &name, const QStringList &picks) const
    {
        // A folder that cannot be shown stops the gathering before any name is typed or file
        // picked.
        if (!folders->setPath(folder))
            return false;
        QTest::keyClicks(testName, name);
        // The results of pick() are ignored here, so a refused file does not stop the remaining
        // picks.
        for (const QString &file : picks)
            files->pick(file);
        return true;
    }

    bool complete() const
    {
        return window && testName && totalQuestions && removeSelected && doneButton && testsAdded && drives &&
               folders && files;
    }

    CombineTests *window;
    QLineEdit *testName;
    QLabel *totalQuestions;
    QPushButton *removeSelected;
    QPushButton *doneButton;
    QListWidget *testsAdded;
    DriveList *drives;
    FolderList *folders;
    FileList *files;
};

// The windows show paths with native separators, so expected texts are built the same way.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The private slots are grouped as helpers, creator, then combiner; each slot runs between init()
// and cleanup().
class TestAuthoring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Window-free parts.
    void cleanTestNameDropsTheTenCharacters_data();
    void cleanTestNameDropsTheTenCharacters();
    void appendQuestionsOfReadsUpToTheEnd_data();
    void appendQuestionsOfReadsUpToTheEnd();
    void gatheringCountsAfterEachTest();
    void numberedForWritingRenumbersAndReplacesQuotes();

    // The test creator.
    void creatorStartsReset();
    void creatorWritesMyCapitalsByteForByte();
    void creatorReplacesDoubleQuotes_data();
    void creatorReplacesDoubleQuotes();
    void creatorNameOfOnlyRemovedCharacters();
    void creatorReUseCheckBox_data();
    void creatorReUseCheckBox();
    void creatorEnterMovesOnWithoutLineBreak_data();
    void creatorEnterMovesOnWithoutLineBreak();
    void creatorEnterInAnswerStoresWhileNextDisabled();
    void creatorFirstNameKeyIsJudgedBeforeIt();
    void creatorBackspaceKeepsNextEnabled();
    void creatorDeletedFluidPartWritesEmptyTest();
    void creatorDoneIgnoresHalfTypedQuestion();
    void creatorLeavesWithoutWriting_data();
    void creatorLeavesWithoutWriting();
    void creatorWriteFailureKeepsEverything_data();
    void creatorWriteFailureKeepsEverything();
    void creatorCombineCommandOpensCombiner();
    void creatorDoesNotStoreAnEndMarker_data();
    void creatorDoesNotStoreAnEndMarker();
    void creatorChecksBeforeSaving_data();
    void creatorChecksBeforeSaving();
    void creatorFeedbackListsShowWholeRows();
    void creatorNextAndDoneReachableOnASmallScreen();

    // The combining window.
    void combinerStartsInTestFolder();
    void combinerListsOnlyTests();
    void combinerAddsADoubleClickedFileOnce_data();
    void combinerAddsADoubleClickedFileOnce();
    void combinerDoneButtonFollowsReadiness();
    void combinerDoneButtonIsNamedByItsCaption();
    void combinerRemoveSelectedNeedsSelection();
    void combinerCombines41And10();
    void combinerReplacesDoubleQuotes();
    void combinerAnotherKeepsListsWhereTheyWere();
    void combinerDoneHidesAndReopensWithLoad();
    void combinerTellsWhichListedTestCouldNotBeRead();
    void combinerWriteFailureKeepsEntries();
    void combinerDriveChangeFallsBackToC();
    void combinerRefusesWhatCouldNotBeLoaded_data();
    void combinerRefusesWhatCouldNotBeLoaded();

private:
    // Each test starts the program afresh in its own temporary drive c:.
    std::unique_ptr<TestEnvironment> m_te;
    std::unique_ptr<Program> m_program;
};

// The environment is made first because the Program is built from its env; a failed start fails
// the current test at once.
void TestAuthoring::init()
{
    m_te = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_te->env);
    QVERIFY(m_program->start());
}

void TestAuthoring::cleanup()
{
    // The program is destroyed before the environment it was built from, the reverse of the order
    // in init().
    m_program.reset();
    m_te.reset();
}

// cleanTestName removes exactly ten characters: backslash, slash, colon, star, question mark,
// double quote, less than, greater than, bar and the blank. Every other character stays, including
// other punctuation, case, accented letters and the tab.
void TestAuthoring::cleanTestNameDropsTheTenCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    // "My Capitals?" loses the blank and the question mark and becomes "MyCapitals".
    QTest::newRow("blank and question mark") << "My Capitals?"
                                             << "MyCapitals";
    // One of each of the ten characters sits between the letters a to k, so only the eleven
    // letters remain.
    QTest::newRow("all ten") << "a\\b/c:d*e?f\"g<h>i|j k"
                             << "abcdefghijk";
    // A name made only of removed characters cleans to an empty string.
    QTest::newRow("only removed") << "\\/:*?\"<> | "
                                  << "";
    QTest::newRow("other punctuation stays") << "Math-(4_9).v2;'x'"
                                             << "Math-(4_9).v2;'x'";
    QTest::newRow("case and letters stay") << QStringLiteral("Ünïcode Tëst") << QStringLiteral("ÜnïcodeTëst");
    QTest::newRow("tab is not a blank") << "a\tb"
                                        << "a\tb";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAuthoring::cleanTestNameDropsTheTenCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    QCOMPARE(cleanTestName(typed), cleaned);
}

// status is -1 when the file was read, otherwise the Error::Code as an int, so one column covers
// both outcomes.
void TestAuthoring::appendQuestionsOfReadsUpToTheEnd_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status"); // -1 when read, else the Error::Code
    QTest::addColumn<QStringList>("fluidParts");
    QTest::newRow("ten questions") << "authoring_multiply10.csv" << -1
                                   << QStringList{"7 x 1", "7 x 2", "7 x 3", "7 x 4", "7 x 5",
                                                  "7 x 6", "7 x 7", "7 x 8", "7 x 9", "7 x 10"};
    // Only the first two questions are read in this file; the row name places an EOT answer there
    // and a lower-case eot before it.
    QTest::newRow("EOT in an answer cuts short; eot does not")
        << "authoring_eot_inside.csv" << -1 << QStringList{"one", "two"};
    QTest::newRow("no questions") << "authoring_no_questions.csv" << -1 << QStringList{};
    QTest::newRow("results file") << "authoring_results.csv" << int(Error::Code::NotATest) << QStringList{};
    QTest::newRow("missing file") << "authoring_missing.csv" << int(Error::Code::CannotOpen) << QStringList{};
}

void TestAuthoring::appendQuestionsOfReadsUpToTheEnd()
{
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QStringList, fluidParts);

    // The collection starts with one question so the test can check that reading appends after it
    // and leaves it alone.
    const Question earlier{QString(), QStringLiteral("S"), QStringLiteral("earlier"), QStringLiteral("A")};
    QVector<Question> collection{earlier};
    const Expected<int> added = appendQuestionsOf(dataFile(file), collection);

    // Maps success to -1 and failure to its code so both compare with one column; on failure the
    // message must name the file.
    QCOMPARE(added ? -1 : int(added.error().code), status);
    if (added)
        QCOMPARE(*added, int(fluidParts.size()));
    else
        QVERIFY2(added.error().message.contains(file), qPrintable(added.error().message));
    // Failing rows expect no fluid parts, so this also shows that a failed read adds nothing to
    // the collection.
    QCOMPARE(collection.size(), fluidParts.size() + 1);
    QCOMPARE(collection.first(), earlier);
    for (int i = 0; i < fluidParts.size(); ++i)
        QCOMPARE(collection.at(i + 1).fluid, fluidParts.at(i));
}

// appendQuestionsOf returns the number it added in this call, not the running total: 41, then 10,
// while the collection grows to 51.
void TestAuthoring::gatheringCountsAfterEachTest()
{
    QTemporaryDir dir;
    const QString forty = dir.filePath(QStringLiteral("Forty.csv"));
    writeSampleTest(forty, QStringLiteral("Forty"), 41);
    QVector<Question> collection;
    // writeSampleTest gives fluid parts Q1 to Q41, which the checks below rely on.
    QCOMPARE(appendQuestionsOf(forty, collection).value(), 41);
    QCOMPARE(collection.size(), 41);
    QCOMPARE(appendQuestionsOf(dataFile(QStringLiteral("authoring_multiply10.csv")), collection).value(), 10);
    QCOMPARE(collection.size(), 51);
    QCOMPARE(collection.at(0).fluid, QStringLiteral("Q1"));
    QCOMPARE(collection.at(40).fluid, QStringLiteral("Q41"));
    QCOMPARE(collection.at(41).fluid, QStringLiteral("7 x 1"));
    QCOMPARE(collection.at(50).answer, QStringLiteral("70"));
}

void TestAuthoring::numberedForWritingRenumbersAndReplacesQuotes()
{
    // numberedForWriting numbers the questions 1, 2, 3 in their order, whatever they had before
    // (7, 1 and empty here), and turns each double quote into a single one. Empty fields stay
    // empty.
    const QVector<Question> collection{
        {QStringLiteral("7"), QStringLiteral("Say \"hi\" : "), QStringLiteral("x"), QStringLiteral("y")},
        {QStringLiteral("1"), QStringLiteral("s"), QStringLiteral("a \"b\""), QStringLiteral("\"")},
        {QString(), QString(), QString(), QString()},
    };
    const QVector<Question> expected{
        {QStringLiteral("1"), QStringLiteral("Say 'hi' : "), QStringLiteral("x"), QStringLiteral("y")},
        {QStringLiteral("2"), QStringLiteral("s"), QStringLiteral("a 'b'"), QStringLiteral("'")},
        {QStringLiteral("3"), QString(), QString(), QString()},
    };
    // Questions compare field by field, so the number and all three texts must match.
    QCOMPARE(numberedForWriting(collection), expected);
}

void TestAuthoring::creatorStartsReset()
{
    // creator().get() gives the creator window; complete() must hold before any control is used.
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());

    QCOMPARE(c.window->windowTitle(), QStringLiteral("Test Creator for Quorbel"));
    // The central widget's size and the controls' geometry are the design values passed through
    // twipsRect; equal minimum and maximum sizes keep the window fixed.
    QCOMPARE(c.window->centralWidget()->size(), twipsRect(0, 0, 10635, 8505).size());
    QCOMPARE(c.window->minimumSize(), c.window->maximumSize());
    QCOMPARE(c.questionNumber->text(), QStringLiteral("1"));
    QVERIFY(c.reUseStationary->isChecked());
    QVERIFY(!c.next->isEnabled());
    QVERIFY(!c.done->isEnabled());
    QCOMPARE(c.next->text(), QStringLiteral("Next"));
    QCOMPARE(c.done->text(), QStringLiteral("DONE"));
    QCOMPARE(c.testName->geometry(), twipsRect(1320, 1920, 9135, 525));
    QCOMPARE(c.answer->geometry(), twipsRect(1320, 5040, 9135, 1035));
    // The one-line lists keep their place and width; their height fits one whole row.
    QCOMPARE(c.columns[3]->pos(), twipsRect(480, 7920, 6135, 405).topLeft());
    QCOMPARE(c.columns[3]->width(), twipsRect(480, 7920, 6135, 405).width());
    QCOMPARE(c.stationary->textAlignment(), Qt::Alignment(Qt::AlignCenter));
    // The test name box uses the comic font found on this system, at 14.25 points and bold.
    QCOMPARE(c.testName->font().family(), test::comicFamilyHere());
    QCOMPARE(c.testName->font().pointSizeF(), 14.25);
    QVERIFY(c.testName->font().bold());

    // A missing label gives "<missing>" instead of a null pointer, so the comparison fails with a
    // readable value.
    const auto labelText = [&](const char *name) {
        const QLabel *label = test::control<QLabel>(c.window, QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(labelText("Label7"), QStringLiteral("Test Name - characters not allowed:   \\/:*?\"<>| "));
    QCOMPARE(labelText("Label11"), QStringLiteral("Double quotes (\") will be replaced with single (')."));
    QCOMPARE(labelText("Label12"),
             QStringLiteral("( saved in \"%1\" folder  )").arg(native(m_program->tree().newTest())));
    QCOMPARE(labelText("Label3"), QStringLiteral("(The Capital of : )"));
    QCOMPARE(labelText("Label1"), QStringLiteral("b.)  Stationary Part of Question"));
    QCOMPARE(labelText("Label16"), QStringLiteral("d"));

    // menuItems and captions are parallel lists, matched by index; '&' marks each caption's access
    // key.
    const QStringList menuItems{QStringLiteral("mnuCombineTestsItem"), QStringLiteral("mnuExitItem"),
                                QStringLiteral("mnuReadmeItem"), QStringLiteral("mnuAboutItem")};
    const QStringList captions{QStringLiteral("&Combine Tests"), QStringLiteral("E&xit"),
                               QStringLiteral("&Read Me"), QStringLiteral("A&bout")};
    for (int i = 0; i < menuItems.size(); ++i) {
        const QAction *action = test::control<QAction>(c.window, menuItems.at(i));
        QCOMPARE(action->text(), captions.at(i));
    }
    // A tool button named OLE1 must exist in the creator.
    QVERIFY(test::control<QToolButton>(c.window, QStringLiteral("OLE1")));
}

void TestAuthoring::creatorNextAndDoneReachableOnASmallScreen()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    // The room a 1366 x 768 screen has at 150 %, less a panel: the window is taller.
    const QSize room(910, 480);
    // The room is smaller than the fixed window, so fitting must put it into a scroll area and
    // shrink the window to fit.
    fitWindowInto(c.window, room);
    QScrollArea *area = screenFitArea(c.window);
    QVERIFY(area);
    QVERIFY(c.window->width() <= room.width() && c.window->height() <= room.height());
    c.window->show();
    c.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window));
    // Tabbed to from the top of the view, each is scrolled wholly into it.
    const auto reached = [area](QPushButton *button) {
        area->verticalScrollBar()->setValue(0);
        button->setFocus(Qt::TabFocusReason);
        const QRect place(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
        return button->isEnabled() && area->viewport()->rect().contains(place);
    };
    QTest::keyClicks(c.testName, QStringLiteral("Capitals"));
    QTest::keyClicks(c.stationary, QStringLiteral("The Capital of"));
    // After one stored question DONE is enabled and must be reachable; once a second question is
    // fully typed, Next is enabled and must be reachable too.
    c.typeQuestion(QStringLiteral("Alabama"), QStringLiteral("Montgomery"));
    QVERIFY(reached(c.done));
    QTest::keyClicks(c.fluid, QStringLiteral("Alaska"));
    QTest::keyClicks(c.answer, QStringLiteral("Juneau"));
    QVERIFY(reached(c.next));
}

// Types two capital questions, one finished with Next and one with Return, then DONE, and compares
// the written file byte for byte with a stored file.
void TestAuthoring::creatorWritesMyCapitalsByteForByte()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    QVERIFY(showActive(c.window));

    QTest::keyClicks(c.testName, QStringLiteral("My Capitals?"));
    QTest::keyClicks(c.stationary, QStringLiteral("The Capital of : "));
    // After one question the number shown moves to 2, and each feedback list shows the entry just
    // stored.
    c.typeQuestion(QStringLiteral("Alabama"), QStringLiteral("Montgomery"));
    QCOMPARE(c.questionNumber->text(), QStringLiteral("2"));
    QCOMPARE(shownEntry(c.columns[0]), QStringLiteral("1"));
    QCOMPARE(shownEntry(c.columns[2]), QStringLiteral("Alabama"));
    QTest::keyClicks(c.fluid, QStringLiteral("Alaska"));
    // Return in the fluid part moves on, and Return in the answer stores the question, as Next
    // would.
    QTest::keyClick(c.fluid, Qt::Key_Return);
    QTest::keyClicks(c.answer, QStringLiteral("Juneau"));
    QTest::keyClick(c.answer, Qt::Key_Return);
    QCOMPARE(shownEntry(c.columns[0]), QStringLiteral("2"));
    QCOMPARE(shownEntry(c.columns[1]), QStringLiteral("The Capital of : "));
    QCOMPARE(shownEntry(c.columns[3]), QStringLiteral("Juneau"));
    QVERIFY(c.done->isEnabled());

    c.done->click();

    // "My Capitals?" is saved as MyCapitals.csv, the only entry in NewTest.
    const QString written = QDir(m_program->tree().newTest()).filePath(QStringLiteral("MyCapitals.csv"));
    QCOMPARE(filesIn(m_program->tree().newTest()), QStringList{QStringLiteral("MyCapitals.csv")});
    QCOMPARE(bytesOf(written), bytesOf(dataFile(QStringLiteral("authoring_mycapitals_expected.csv"))));
    // Saved all the same, with the checker's word that two questions are too few to take.
    QCOMPARE(m_te->messages.size(), 1);
    // The one message is titled "Test saved" and carries the checker's note about too few
    // questions.
    QCOMPARE(m_te->messages.first().first, QStringLiteral("Test saved"));
    QVERIFY2(m_te->messages.first().second.contains(
                 QStringLiteral("The test has 2 questions; a test needs at least 6.")),
             qPrintable(m_te->messages.first().second));
    // Written, the window resets and hides.
    QVERIFY(!c.window->isVisible());
    // The reset puts the number back to 1, empties the name, the stationary part and the lists,
    // and disables DONE.
    QCOMPARE(c.questionNumber->text(), QStringLiteral("1"));
    QVERIFY(c.testName->text().isEmpty());
    QVERIFY(c.stationary->text().isEmpty());
    QCOMPARE(c.columns[0]->count(), 0);
    QVERIFY(!c.done->isEnabled());
}

// The expected bytes show the written layout: a header "BOT", title, "Question", "Answer"; one
// quoted row per question starting with its number; then "EOT",,, with CRLF line ends.
void TestAuthoring::creatorReplacesDoubleQuotes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stationary");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("stationary part") << "Quotes"
                                     << "Who said \"Eureka\"? "
                                     << "x"
                                     << "Archimedes"
                                     << QByteArray("\"BOT\",\"Quotes\",\"Question\",\"Answer\"\r\n"
                                                   "\"1\",\"Who said 'Eureka'? \",\"x\",\"Archimedes\"\r\n"
                                                   "\"EOT\",,,\r\n");
    QTest::newRow("fluid part and answer") << "Quotes"
                                           << "s"
                                           << "\"a\""
                                           << "b\"c"
                                           << QByteArray("\"BOT\",\"Quotes\",\"Question\",\"Answer\"\r\n"
                                                         "\"1\",\"s\",\"'a'\",\"b'c\"\r\n"
                                                         "\"EOT\",,,\r\n");
    // Double quotes in the name are removed as forbidden characters, not replaced, so the file is
    // still Quotes.csv.
    QTest::newRow("name: dropped") << "Quo\"tes\""
                                   << "s"
                                   << "f"
                                   << "a"
                                   << QByteArray("\"BOT\",\"Quotes\",\"Question\",\"Answer\"\r\n"
                                                 "\"1\",\"s\",\"f\",\"a\"\r\n"
                                                 "\"EOT\",,,\r\n");
}

void TestAuthoring::creatorReplacesDoubleQuotes()
{
    QFETCH(QString, name);
    QFETCH(QString, stationary);
    QFETCH(QString, fluid);
    QFETCH(QString, answer);
    QFETCH(QByteArray, expected);

    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, name);
    QTest::keyClicks(c.stationary, stationary);
    c.typeQuestion(fluid, answer);
    c.done->click();

    // Reading the file back must succeed and give one question, so the replaced quotes leave the
    // CSV readable.
    QCOMPARE(bytesOf(QDir(m_program->tree().newTest()).filePath(QStringLiteral("Quotes.csv"))), expected);
    const Expected<TestFile> readBack =
        readTestFile(QDir(m_program->tree().newTest()).filePath(QStringLiteral("Quotes.csv")));
    QVERIFY2(readBack, qPrintable(readBack.error().message));
    QCOMPARE(readBack->questions.size(), 1);
}

void TestAuthoring::creatorNameOfOnlyRemovedCharacters()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("?? **"));
    QTest::keyClicks(c.stationary, QStringLiteral("s"));
    c.typeQuestion(QStringLiteral("f"), QStringLiteral("a"));
    c.done->click();

    // The written file still holds the full layout with one question.
    QCOMPARE(bytesOf(QDir(m_program->tree().newTest()).filePath(QStringLiteral(".csv"))),
             QByteArray("\"BOT\",\"\",\"Question\",\"Answer\"\r\n\"1\",\"s\",\"f\",\"a\"\r\n\"EOT\",,,\r\n"));
}

// Checked, the stationary part is kept and focus goes to the fluid part; unchecked, it is emptied
// and focus goes back to it.
void TestAuthoring::creatorReUseCheckBox_data()
{
    QTest::addColumn<bool>("reUse");
    QTest::addColumn<QString>("stationaryAfter");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("checked keeps the stationary part") << true << "The Capital of : "
                                                       << "QuestionFluid";
    QTest::newRow("unchecked empties it") << false << ""
                                          << "QuestionStationary";
}

void TestAuthoring::creatorReUseCheckBox()
{
    QFETCH(bool, reUse);
    QFETCH(QString, stationaryAfter);
    QFETCH(QString, focusAfter);

    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    QVERIFY(showActive(c.window));
    // The box is set before typing so that storing the question uses the row's setting.
    c.reUseStationary->setChecked(reUse);

    QTest::keyClicks(c.testName, QStringLiteral("Capitals"));
    QTest::keyClicks(c.stationary, QStringLiteral("The Capital of : "));
    QTest::keyClicks(c.fluid, QStringLiteral("Alabama"));
    QTest::keyClicks(c.answer, QStringLiteral("Montgomery"));
    QVERIFY(c.next->isEnabled());
    // Return in the answer stores the question; afterwards Next is off because the boxes are
    // empty, and DONE is on.
    QTest::keyClick(c.answer, Qt::Key_Return);

    QCOMPARE(c.stationary->text(), stationaryAfter);
    QVERIFY(c.fluid->text().isEmpty());
    QVERIFY(c.answer->text().isEmpty());
    // QTRY_COMPARE polls until it matches or times out, because the focus change may arrive
    // through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c.box(focusAfter)));
    QCOMPARE(c.reUseStationary->isChecked(), reUse);
    QVERIFY(!c.next->isEnabled());
    QVERIFY(c.done->isEnabled());
}

// Return or keypad Enter moves focus to the next box without adding a line break; from the name it
// goes to the stationary part if that is empty, otherwise to the fluid part.
void TestAuthoring::creatorEnterMovesOnWithoutLineBreak_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stationaryBefore");
    QTest::addColumn<QString>("focusAfter");
    // An empty stationaryBefore types nothing, so the stationary part stays empty.
    QTest::newRow("name, stationary part empty") << "TestName"
                                                 << ""
                                                 << "QuestionStationary";
    QTest::newRow("name, stationary part typed") << "TestName"
                                                 << "s"
                                                 << "QuestionFluid";
    QTest::newRow("stationary part") << "QuestionStationary"
                                     << "s"
                                     << "QuestionFluid";
    QTest::newRow("fluid part") << "QuestionFluid"
                                << "s"
                                << "Answer";
}

void TestAuthoring::creatorEnterMovesOnWithoutLineBreak()
{
    QFETCH(QString, box);
    QFETCH(QString, stationaryBefore);
    QFETCH(QString, focusAfter);

    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    QVERIFY(showActive(c.window));
    // Typed before focus moves, so the name box can see whether the stationary part is empty.
    QTest::keyClicks(c.stationary, stationaryBefore);

    QWidget *target = test::control<QWidget>(c.window, box);
    QWidget *expectedFocus = test::control<QWidget>(c.window, focusAfter);
    // moveFocusTo gives the box focus and must succeed before any keys are sent.
    QVERIFY(moveFocusTo(target));
    QTest::keyClicks(target, QStringLiteral("abc"));
    // Both Return and keypad Enter are sent; only one focus move must follow, and neither key may
    // put a line break into the text.
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);

    QTRY_COMPARE(QApplication::focusWidget(), expectedFocus);
    // The name box is a QLineEdit and the others are MultiLineBoxes, so their texts are read
    // through different types.
    const QString text = target == c.testName ? c.testName->text() : c.box(box)->text();
    QCOMPARE(text, box == QLatin1String("QuestionStationary") ? stationaryBefore + QStringLiteral("abc")
                                                              : QStringLiteral("abc"));
}

// With Next disabled (no name, no stationary part, no answer), Return in the answer still stores
// the question, with empty stationary part and answer.
void TestAuthoring::creatorEnterInAnswerStoresWhileNextDisabled()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.fluid, QStringLiteral("Alabama"));
    QVERIFY(!c.next->isEnabled());

    // The key goes straight to the answer box, even though nothing was typed into it.
    QTest::keyClick(c.answer, Qt::Key_Return);

    QCOMPARE(c.window->questionCount(), 1);
    QCOMPARE(c.questionNumber->text(), QStringLiteral("2"));
    QCOMPARE(entriesOf(c.columns[0]), QStringList{QStringLiteral("1")});
    QCOMPARE(entriesOf(c.columns[1]), QStringList{QString()});
    QCOMPARE(entriesOf(c.columns[2]), QStringList{QStringLiteral("Alabama")});
    QCOMPARE(entriesOf(c.columns[3]), QStringList{QString()});
    QVERIFY(c.answer->text().isEmpty());
    QVERIFY(c.done->isEnabled());
    QVERIFY(!c.next->isEnabled());
}

// A key in the name box is judged on the name as it was before the key: the first key sees an
// empty name, so Next stays off until the second key.
void TestAuthoring::creatorFirstNameKeyIsJudgedBeforeIt()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.stationary, QStringLiteral("s"));
    QTest::keyClicks(c.fluid, QStringLiteral("f"));
    QTest::keyClicks(c.answer, QStringLiteral("a"));
    QVERIFY(!c.next->isEnabled());

    // After "m" the text is "m", but Next is still judged on the empty name before it.
    QTest::keyClick(c.testName, Qt::Key_M);
    QCOMPARE(c.testName->text(), QStringLiteral("m"));
    QVERIFY(!c.next->isEnabled());
    // The second key sees the name "m", so Next turns on.
    QTest::keyClick(c.testName, Qt::Key_Y);
    QVERIFY(c.next->isEnabled());
}

// Backspace is also judged on the name before it, "N", so Next stays on although the box is now
// empty.
void TestAuthoring::creatorBackspaceKeepsNextEnabled()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("N"));
    QTest::keyClicks(c.stationary, QStringLiteral("S"));
    QTest::keyClicks(c.fluid, QStringLiteral("F"));
    QTest::keyClicks(c.answer, QStringLiteral("A"));
    QVERIFY(c.next->isEnabled());

    QTest::keyClick(c.testName, Qt::Key_End);
    // End first puts the cursor after the single character, so Backspace removes it.
    QTest::keyClick(c.testName, Qt::Key_Backspace);

    QVERIFY(c.testName->text().isEmpty());
    QVERIFY(c.next->isEnabled());
    // A change of the answer judges the name as it now is.
    QTest::keyClick(c.answer, Qt::Key_B);
    // A change of the answer rejudges the empty name and turns Next off.
    QVERIFY(!c.next->isEnabled());
}

// A fluid part typed and then deleted leaves nothing half typed, so DONE turns on with no
// questions and writes only the header and the end line.
void TestAuthoring::creatorDeletedFluidPartWritesEmptyTest()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("Empty"));
    QTest::keyClicks(c.fluid, QStringLiteral("x"));
    QVERIFY(!c.done->isEnabled());
    // Typing the fluid part disabled DONE; deleting it again turns DONE back on.
    QTest::keyClick(c.fluid, Qt::Key_Backspace);
    QVERIFY(c.fluid->text().isEmpty());
    QVERIFY(c.done->isEnabled());

    // With no message box shown, the main window's status line names the saved path, in native
    // form inside curly quotes.
    c.done->click();

    const QString path = QDir(m_program->tree().newTest()).filePath(QStringLiteral("Empty.csv"));
    QCOMPARE(bytesOf(path), QByteArray("\"BOT\",\"Empty\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"));
    QVERIFY(!c.window->isVisible());
    // Closed without a word before: the main window says where the test went.
    QCOMPARE(
        test::control<QStatusBar>(m_program->mainWindow(), QStringLiteral("StatusLine"))->currentMessage(),
        QStringLiteral("The test was saved as \u201C%1\u201D.").arg(QDir::toNativeSeparators(path)));
}

// One question is stored and a second is half typed, so DONE is off; press() pushes it anyway.
void TestAuthoring::creatorDoneIgnoresHalfTypedQuestion()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("Half"));
    QTest::keyClicks(c.stationary, QStringLiteral("s"));
    c.typeQuestion(QStringLiteral("f1"), QStringLiteral("a1"));
    QTest::keyClicks(c.fluid, QStringLiteral("f2"));
    QVERIFY(!c.done->isEnabled());

    // Nothing is written, the window stays open, the half-typed part is kept and only the one
    // stored question counts.
    press(c.done); // even pressed from code, a half-typed question blocks the write

    QVERIFY(filesIn(m_program->tree().newTest()).isEmpty());
    QVERIFY(c.window->isVisible());
    QCOMPARE(c.fluid->text(), QStringLiteral("f2"));
    QCOMPARE(c.window->questionCount(), 1);
}

// Exit from the menu and the close box must both leave without writing.
void TestAuthoring::creatorLeavesWithoutWriting_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("E&xit") << false;
    QTest::newRow("close box") << true;
}

// Leaves the creator with one stored question and a new stationary part typed, then checks that
// nothing was written and that the reopened creator is reset.
void TestAuthoring::creatorLeavesWithoutWriting()
{
    QFETCH(bool, closeBox);

    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    // Unticked before typing, so the reopened state shows whether the check box was kept or reset.
    c.reUseStationary->setChecked(false);
    QTest::keyClicks(c.testName, QStringLiteral("Unsaved"));
    QTest::keyClicks(c.stationary, QStringLiteral("s"));
    c.typeQuestion(QStringLiteral("f"), QStringLiteral("a"));
    QTest::keyClicks(c.stationary, QStringLiteral("s2"));
    // QPointer becomes null when the window is deleted; the close box must destroy the creator,
    // while Exit only hides it.
    QPointer<TestCreator> first = c.window;

    // QTRY_VERIFY waits because the deletion may be deferred to the event loop.
    if (closeBox) {
        QVERIFY(c.window->close());
        QTRY_VERIFY(first.isNull());
    } else {
        QVERIFY(test::triggerAction(c.window, QStringLiteral("mnuExitItem")));
        QVERIFY(!c.window->isVisible());
    }
    QVERIFY(filesIn(m_program->tree().newTest()).isEmpty());

    // After Exit, get() returns the same window; after the close box, a new one. Either way it
    // starts with number 1 and empty boxes and lists.
    const Creator reopened(m_program->creator().get());
    QVERIFY(reopened.complete());
    // The window is the same one only after Exit.
    QCOMPARE(reopened.window == first.data(), !closeBox);
    QCOMPARE(reopened.questionNumber->text(), QStringLiteral("1"));
    QVERIFY(reopened.testName->text().isEmpty());
    QVERIFY(reopened.stationary->text().isEmpty());
    QCOMPARE(reopened.columns[0]->count(), 0);
    QCOMPARE(reopened.columns[3]->count(), 0);
    // Only a new window has the ticked box; a hidden one keeps the unticked state set above.
    QVERIFY(!reopened.done->isEnabled());
    // Only the close box brings back the design's ticked check box.
    QCOMPARE(reopened.reUseStationary->isChecked(), closeBox);
}

// The write fails either because a folder named Blocked.csv takes the file's place, or because
// NewTest itself is a plain file.
void TestAuthoring::creatorWriteFailureKeepsEverything_data()
{
    QTest::addColumn<bool>("newTestIsAFile");
    QTest::newRow("a folder in the way of the file") << false;
    QTest::newRow("NewTest is not a folder") << true;
}

void TestAuthoring::creatorWriteFailureKeepsEverything()
{
    QFETCH(bool, newTestIsAFile);

    const QString newTest = m_program->tree().newTest();
    if (newTestIsAFile) {
        // NewTest is removed, then an empty file is made with its path; blocker closes the file
        // when it goes out of scope.
        QVERIFY(QDir(newTest).removeRecursively());
        QFile blocker(newTest);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        // A folder named after the file to be written makes the write fail.
        QVERIFY(QDir(newTest).mkdir(QStringLiteral("Blocked.csv")));
    }
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("Blocked"));
    QTest::keyClicks(c.stationary, QStringLiteral("s"));
    c.typeQuestion(QStringLiteral("f1"), QStringLiteral("a1"));
    c.typeQuestion(QStringLiteral("f2"), QStringLiteral("a2"));

    c.done->click();

    // One message names the file; the window stays open with the name, both questions, the
    // stationary part and the number 3 kept, and DONE still enabled.
    QCOMPARE(m_te->messages.size(), 1);
    QVERIFY2(m_te->messages.first().second.contains(QStringLiteral("Blocked.csv")),
             qPrintable(m_te->messages.first().second));
    QVERIFY(c.window->isVisible());
    QCOMPARE(c.testName->text(), QStringLiteral("Blocked"));
    QCOMPARE(c.window->questionCount(), 2);
    QCOMPARE(entriesOf(c.columns[2]), (QStringList{QStringLiteral("f1"), QStringLiteral("f2")}));
    QCOMPARE(entriesOf(c.columns[3]), (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    QCOMPARE(c.stationary->text(), QStringLiteral("s"));
    QCOMPARE(c.questionNumber->text(), QStringLiteral("3"));
    QVERIFY(c.done->isEnabled());
    // Confirms that the blocking file or folder is still in place after the failed write.
    QCOMPARE(QFileInfo(newTest).isFile(), newTestIsAFile);

    // Once the cause is put right, DONE writes everything that was kept.
    if (newTestIsAFile) {
        QVERIFY(QFile::remove(newTest));
        QVERIFY(QDir().mkdir(newTest));
    } else {
        QVERIFY(QDir(newTest).rmdir(QStringLiteral("Blocked.csv")));
    }
    // With the way clear, a second DONE writes both kept questions and hides the window.
    c.done->click();
    const Expected<TestFile> read = readTestFile(QDir(newTest).filePath(QStringLiteral("Blocked.csv")));
    QVERIFY2(read, qPrintable(read.error().message));
    const TestFile &written = *read;
    QCOMPARE(written.questions.size(), 2);
    QCOMPARE(written.questions.at(1).answer, QStringLiteral("a2"));
    QVERIFY(!c.window->isVisible());
}

// The menu command shows and enables the combining window, even after it was disabled, and leaves
// the creator open with its typing kept.
void TestAuthoring::creatorCombineCommandOpensCombiner()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("Kept"));
    // combiner().get() builds the window if needed; it is disabled here so the command must enable
    // it.
    m_program->combiner().get()->setEnabled(false);

    // triggerAction fires the named menu action and fails if it is not found.
    QVERIFY(test::triggerAction(c.window, QStringLiteral("mnuCombineTestsItem")));

    QVERIFY(m_program->combiner().existing()->isVisible());
    QVERIFY(m_program->combiner().existing()->isEnabled());
    QVERIFY(c.window->isVisible());
    QCOMPARE(c.testName->text(), QStringLiteral("Kept"));
}

// On first use the folder and file lists show the drive's root, the name box is green while empty,
// and the button is blank with the button-face colour.
void TestAuthoring::combinerStartsInTestFolder()
{
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());

    QCOMPARE(c.window->windowTitle(), QStringLiteral("Combine Tests"));
    QCOMPARE(c.window->size(), twipsRect(0, 0, 5310, 7560).size());
    // The expected root is cleaned, as the lists' path() is compared.
    QCOMPARE(c.folders->path(), QDir::cleanPath(m_program->tree().root()));
    QCOMPARE(c.files->path(), c.folders->path());
    QVERIFY(c.testName->text().isEmpty());
    // The empty name box is green; a single typed key turns it to the button-face colour.
    QCOMPARE(background(c.testName), colors::green());
    QVERIFY(c.doneButton->text().isEmpty());
    QCOMPARE(background(c.doneButton), colors::buttonFace());
    QCOMPARE(c.removeSelected->text(), QStringLiteral("Remove Selected"));
    QVERIFY(c.totalQuestions->text().isEmpty());
    QVERIFY(!c.window->readyToCombine());
    const QLabel *savedInNote = test::control<QLabel>(c.window, QStringLiteral("Label4"));
    QCOMPARE(savedInNote->text(),
             QStringLiteral("( saved in \"%1\" folder )").arg(native(m_program->tree().newTest())));
    const QLabel *forbiddenNote = test::control<QLabel>(c.window, QStringLiteral("Label7"));
    QCOMPARE(forbiddenNote->text(), QStringLiteral("( characters not allowed:   \\/:*?\"<>|   )"));

    // One key is enough to change the colour.
    QTest::keyClicks(c.testName, QStringLiteral("x"));
    QCOMPARE(background(c.testName), colors::buttonFace());
}

// Both .csv files are listed, but picking a results file adds nothing and reports nothing; the
// same test picked twice is listed twice.
void TestAuthoring::combinerListsOnlyTests()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("authoring_results.csv")),
                        tests + QStringLiteral("/Seven_Results.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    QVERIFY(c.folders->setPath(tests));
    QCOMPARE(c.files->count(), 2);

    // pick() still returns true for the results file, though it adds no entry.
    QVERIFY(c.files->pick(QStringLiteral("Seven_Results.csv")));
    QCOMPARE(c.testsAdded->count(), 0);
    QCOMPARE(c.window->testsListed(), 0);

    // Entries are full native paths, so two picks of the same file give two equal entries.
    QVERIFY(c.files->pick(QStringLiteral("Seven.csv")));
    QVERIFY(c.files->pick(QStringLiteral("Seven.csv")));
    const QString entry = native(QDir(tests).filePath(QStringLiteral("Seven.csv")));
    QCOMPARE(entriesOf(c.testsAdded), (QStringList{entry, entry}));
    QCOMPARE(c.window->testsListed(), 2);
    QVERIFY(m_te->messages.isEmpty());
}

// A click, one double-click or Enter each add the file once; two double-clicks add it twice.
void TestAuthoring::combinerAddsADoubleClickedFileOnce_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("added");
    QTest::addRow("click") << QStringLiteral("click") << 1;
    QTest::addRow("double-click") << QStringLiteral("double-click") << 1;
    // The click inside each double-click must not add a second entry.
    QTest::addRow("two double-clicks") << QStringLiteral("two double-clicks") << 2;
    QTest::addRow("Enter") << QStringLiteral("Enter") << 1;
}

void TestAuthoring::combinerAddsADoubleClickedFileOnce()
{
    QFETCH(QString, gesture);
    QFETCH(int, added);
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    c.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.window));
    QVERIFY(c.folders->setPath(tests));
    QCOMPARE(c.files->count(), 1);
    QWidget *names = c.files->viewport();
    const QPoint at = c.files->visualItemRect(c.files->item(0)).center();
    // Clicks go to the list's viewport at the centre of the first row's rectangle.
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(names, Qt::LeftButton, {}, at);
    } else if (gesture == QLatin1String("Enter")) {
        c.files->setFocus();
        c.files->setCurrentRow(0);
        QTest::keyClick(c.files, Qt::Key_Return);
    } else {
        // As a mouse sends a double-click: press, release, double-click, release.
        for (int time = 0; time < (gesture == QLatin1String("double-click") ? 1 : 2); ++time) {
            QTest::mousePress(names, Qt::LeftButton, {}, at);
            QTest::mouseRelease(names, Qt::LeftButton, {}, at);
            QTest::mouseDClick(names, Qt::LeftButton, {}, at);
            QTest::mouseRelease(names, Qt::LeftButton, {}, at);
        }
    }
    const QString entry = native(QDir(tests).filePath(QStringLiteral("Seven.csv")));
    // QStringList(added, entry) holds added copies of the same path.
    QCOMPARE(entriesOf(c.testsAdded), QStringList(added, entry));
    QCOMPARE(c.window->testsListed(), added);
}

// The button turns into a green "Start Combine" only while both a name is typed and a test is
// listed; otherwise it is blank and grey, and readyToCombine() is false.
void TestAuthoring::combinerDoneButtonFollowsReadiness()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    QVERIFY(c.folders->setPath(tests));
    // ready and blank check the caption, the colour and readyToCombine() together, so all three
    // must agree.
    const auto ready = [&c] {
        return c.doneButton->text() == QLatin1String("Start Combine") &&
               background(c.doneButton) == colors::green() && c.window->readyToCombine();
    };
    const auto blank = [&c] {
        return c.doneButton->text().isEmpty() && background(c.doneButton) == colors::buttonFace() &&
               !c.window->readyToCombine();
    };

    // A name alone is not enough.
    QTest::keyClicks(c.testName, QStringLiteral("Mix"));
    QVERIFY(blank());
    c.files->pick(QStringLiteral("Seven.csv"));
    QVERIFY(ready());
    c.testName->clear();
    QVERIFY(blank());
    // A click on a blank button does nothing.
    c.doneButton->click();
    // Nothing was written, so the click on the blank button did nothing.
    QVERIFY(filesIn(m_program->tree().newTest()).isEmpty());
    QTest::keyClicks(c.testName, QStringLiteral("Mix"));
    QVERIFY(ready());
    // Removing the only listed test makes the button blank again.
    c.testsAdded->setCurrentRow(0);
    c.removeSelected->click();
    QCOMPARE(c.window->testsListed(), 0);
    QVERIFY(blank());
}

// The button's accessible name is its caption, or "Combine" while the caption is blank. Its
// captions run: blank, Start Combine, DONE after combining, blank after "Another?", then Load
// after a second DONE.
void TestAuthoring::combinerDoneButtonIsNamedByItsCaption()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    c.window->show();
    // What a screen reader calls the button: its caption, or what it will do while blank.
    const auto spokenName = [&c] {
        // A null interface gives a marker text, so the comparison fails with a readable value.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(c.doneButton);
        return face ? face->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
    };
    // The name spoken while the caption is empty.
    const QString blankName = QStringLiteral("Combine");

    QVERIFY(c.doneButton->text().isEmpty());
    QCOMPARE(spokenName(), blankName);
    QVERIFY(c.collect(tests, QStringLiteral("Named"), {QStringLiteral("Seven.csv")}));
    QCOMPARE(c.doneButton->text(), QStringLiteral("Start Combine"));
    QCOMPARE(spokenName(), c.doneButton->text());
    c.doneButton->click();
    QCOMPARE(c.doneButton->text(), QStringLiteral("DONE"));
    QCOMPARE(spokenName(), c.doneButton->text());
    // "Another?" blanks it again.
    c.removeSelected->click();
    // The removeSelected button, captioned "Another?" after combining, blanks the done button.
    QVERIFY(c.doneButton->text().isEmpty());
    QCOMPARE(spokenName(), blankName);
    QVERIFY(c.collect(tests, QStringLiteral("Named2"), {QStringLiteral("Seven.csv")}));
    QCOMPARE(spokenName(), QStringLiteral("Start Combine"));
    c.doneButton->click();
    // Combines, then clicks DONE, which hides the window and turns the caption into "Load".
    c.doneButton->click();
    QCOMPARE(c.doneButton->text(), QStringLiteral("Load"));
    QCOMPARE(spokenName(), c.doneButton->text());
}

// Three entries A, B, A; Remove Selected removes only the selected entry and nothing when none is
// selected.
void TestAuthoring::combinerRemoveSelectedNeedsSelection()
{
    const QString tests = m_program->tree().tests();
    writeSampleTest(tests + QStringLiteral("/A.csv"), QStringLiteral("A"), 6);
    writeSampleTest(tests + QStringLiteral("/B.csv"), QStringLiteral("B"), 6);
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    QVERIFY(c.folders->setPath(tests));
    c.files->pick(QStringLiteral("A.csv"));
    c.files->pick(QStringLiteral("B.csv"));
    c.files->pick(QStringLiteral("A.csv"));

    // No row is selected yet, so the count stays 3.
    c.removeSelected->click();
    QCOMPARE(c.testsAdded->count(), 3);

    // Row 1 is B, so the two A entries remain.
    c.testsAdded->setCurrentRow(1);
    c.removeSelected->click();
    const QString a = native(QDir(tests).filePath(QStringLiteral("A.csv")));
    QCOMPARE(entriesOf(c.testsAdded), (QStringList{a, a}));
    QCOMPARE(c.window->testsListed(), 2);
    // The removal leaves nothing selected, so a second click removes nothing more.
    c.removeSelected->click();
    // The removal leaves nothing selected, so the count stays 2.
    QCOMPARE(c.testsAdded->count(), 2);
}

// 41 plus 10 questions give a total of 51, numbered 1 to 51 in list order, written as MyMix.csv.
void TestAuthoring::combinerCombines41And10()
{
    const QString tests = m_program->tree().tests();
    writeSampleTest(tests + QStringLiteral("/Forty.csv"), QStringLiteral("Forty"), 41);
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    // "My Mix?" is cleaned to "MyMix", and the box shows the cleaned name after combining.
    QVERIFY(c.collect(tests, QStringLiteral("My Mix?"),
                      {QStringLiteral("Forty.csv"), QStringLiteral("Seven.csv")}));

    c.doneButton->click();

    // After combining, the button reads DONE in the button-face colour and Remove Selected becomes
    // "Another?".
    QCOMPARE(c.window->questionTotal(), 51);
    QCOMPARE(c.totalQuestions->text(), QStringLiteral("51"));
    QCOMPARE(c.testName->text(), QStringLiteral("MyMix"));
    QCOMPARE(c.doneButton->text(), QStringLiteral("DONE"));
    QCOMPARE(background(c.doneButton), colors::buttonFace());
    QCOMPARE(c.removeSelected->text(), QStringLiteral("Another?"));
    QVERIFY(c.window->combined());
    QVERIFY(m_te->messages.isEmpty());

    const QString written = QDir(m_program->tree().newTest()).filePath(QStringLiteral("MyMix.csv"));
    const Expected<TestFile> read = readTestFile(written);
    QVERIFY2(read, qPrintable(read.error().message));
    const TestFile &combined = *read;
    QCOMPARE(combined.title, QStringLiteral("MyMix"));
    QCOMPARE(combined.questions.size(), 51);
    // Each question is renumbered from its place in the combined list, not taken from its source
    // test.
    for (int i = 0; i < 51; ++i)
        QCOMPARE(combined.questions.at(i).number, QString::number(i + 1));
    QCOMPARE(combined.questions.at(0).fluid, QStringLiteral("Q1"));
    QCOMPARE(combined.questions.at(40).fluid, QStringLiteral("Q41"));
    // Index 41 is the first question of the multiplication test, which brings its own stationary
    // part.
    QCOMPARE(combined.questions.at(41).stationary, QStringLiteral("Multiply : "));
    QCOMPARE(combined.questions.at(41).fluid, QStringLiteral("7 x 1"));
    QCOMPARE(combined.questions.at(50).answer, QStringLiteral("70"));
    // Byte for byte in the one layout the writers use.
    QCOMPARE(bytesOf(written), formatTestFile(QStringLiteral("MyMix"), combined.questions));
}

// Double quotes in the source test become single quotes in the combined file.
void TestAuthoring::combinerReplacesDoubleQuotes()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(
        QFile::copy(dataFile(QStringLiteral("authoring_quotes.csv")), tests + QStringLiteral("/Quotes.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    QVERIFY(c.collect(tests, QStringLiteral("Said"), {QStringLiteral("Quotes.csv")}));
    c.doneButton->click();

    QCOMPARE(bytesOf(QDir(m_program->tree().newTest()).filePath(QStringLiteral("Said.csv"))),
             QByteArray("\"BOT\",\"Said\",\"Question\",\"Answer\"\r\n"
                        "\"1\",\"Who said 'Eureka'?\",\"Archimedes\",\"Greek\"\r\n"
                        "\"2\",\"Finish: \",\"A 'stitch' in time\",\"saves 'nine'\"\r\n"
                        "\"EOT\",,,\r\n"));
}

// "Another?" clears the name, the list, the total and the captions, and gives focus to the name
// box, but the folder and file lists keep the folder shown before.
void TestAuthoring::combinerAnotherKeepsListsWhereTheyWere()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    QVERIFY(showActive(c.window));
    QVERIFY(c.collect(tests, QStringLiteral("First"), {QStringLiteral("Seven.csv")}));
    c.doneButton->click();
    QCOMPARE(c.removeSelected->text(), QStringLiteral("Another?"));

    // removeSelected is captioned "Another?" here, so the click starts a new combination rather
    // than removing an entry.
    c.removeSelected->click();

    QVERIFY(c.testName->text().isEmpty());
    QCOMPARE(background(c.testName), colors::green());
    // Waits, as focus may arrive through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c.testName));
    QCOMPARE(c.testsAdded->count(), 0);
    QVERIFY(c.totalQuestions->text().isEmpty());
    QVERIFY(c.doneButton->text().isEmpty());
    QCOMPARE(c.removeSelected->text(), QStringLiteral("Remove Selected"));
    QVERIFY(!c.window->combined());
    QCOMPARE(c.window->testsListed(), 0);
    QCOMPARE(c.window->questionTotal(), 0);
    // Both lists still show the tests folder, cleaned.
    QCOMPARE(c.folders->path(), QDir::cleanPath(tests));
    QCOMPARE(c.files->path(), QDir::cleanPath(tests));
    QVERIFY(c.window->isVisible());

    // The next combination starts from nothing.
    QTest::keyClicks(c.testName, QStringLiteral("Second"));
    c.files->pick(QStringLiteral("Seven.csv"));
    c.doneButton->click();
    // Ten questions, not twenty, so nothing is carried over from the first combination.
    QCOMPARE(readTestFile(QDir(m_program->tree().newTest()).filePath(QStringLiteral("Second.csv")))
                 ->questions.size(),
             10);
}

// A second click on DONE hides and disables the window; the menu command reopens the same window,
// enabled and cleared, with the button reading Load and the lists back at the root.
void TestAuthoring::combinerDoneHidesAndReopensWithLoad()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    c.window->show();
    QVERIFY(c.collect(tests, QStringLiteral("Once"), {QStringLiteral("Seven.csv")}));
    c.doneButton->click();
    QCOMPARE(c.doneButton->text(), QStringLiteral("DONE"));

    // This click on DONE hides the window.
    c.doneButton->click();

    QVERIFY(!c.window->isVisible());
    QVERIFY(!c.window->isEnabled());
    // The main window's menu command brings back the existing combining window, not a new one.
    QVERIFY(test::triggerAction(m_program->mainWindow(), QStringLiteral("mnuCombineTestsItem")));
    QCOMPARE(m_program->combiner().existing(), c.window);
    QVERIFY(c.window->isVisible());
    QVERIFY(c.window->isEnabled());
    QCOMPARE(c.doneButton->text(), QStringLiteral("Load"));
    QCOMPARE(c.removeSelected->text(), QStringLiteral("Remove Selected"));
    QVERIFY(c.testName->text().isEmpty());
    // Unlike on first opening, the empty name box is not green here.
    QCOMPARE(background(c.testName), colors::buttonFace());
    QCOMPARE(c.testsAdded->count(), 0);
    QVERIFY(c.totalQuestions->text().isEmpty());
    QCOMPARE(c.folders->path(), QDir::cleanPath(m_program->tree().root()));

    // "Load" does nothing until a name is typed and a test picked.
    c.doneButton->click();
    // Load with no name or test does nothing: the window stays and only Once.csv exists.
    QVERIFY(c.window->isVisible());
    QCOMPARE(filesIn(m_program->tree().newTest()), QStringList{QStringLiteral("Once.csv")});
}

// A listed test deleted before combining is named in the one message; the others are still
// combined and saved.
void TestAuthoring::combinerTellsWhichListedTestCouldNotBeRead()
{
    const QString tests = m_program->tree().tests();
    writeSampleTest(tests + QStringLiteral("/Vanishing.csv"), QStringLiteral("Vanishing"), 6);
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    QVERIFY(c.collect(tests, QStringLiteral("Partial"),
                      {QStringLiteral("Vanishing.csv"), QStringLiteral("Seven.csv")}));
    // Removed after listing, so only reading it at combine time fails.
    QVERIFY(QFile::remove(tests + QStringLiteral("/Vanishing.csv")));

    // The message names only the vanished file; the total of 10 and the written file come from the
    // test that could be read.
    c.doneButton->click();

    QCOMPARE(m_te->messages.size(), 1);
    QVERIFY2(m_te->messages.first().second.contains(QStringLiteral("Vanishing.csv")),
             qPrintable(m_te->messages.first().second));
    QVERIFY(!m_te->messages.first().second.contains(QStringLiteral("Seven.csv")));
    // The total counts only the questions that were read.
    QCOMPARE(c.totalQuestions->text(), QStringLiteral("10"));
    QCOMPARE(readTestFile(QDir(m_program->tree().newTest()).filePath(QStringLiteral("Partial.csv")))
                 ->questions.size(),
             10);
    QVERIFY(c.window->combined());
}

// A folder named X.csv blocks the write; everything listed is kept, and a later combine gathers
// the questions afresh.
void TestAuthoring::combinerWriteFailureKeepsEntries()
{
    const QString tests = m_program->tree().tests();
    QVERIFY(copyTenQuestionTest(tests + QStringLiteral("/Seven.csv")));
    // A folder with the file's name makes the write fail.
    QVERIFY(QDir(m_program->tree().newTest()).mkdir(QStringLiteral("X.csv")));
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    c.window->show();
    QVERIFY(
        c.collect(tests, QStringLiteral("X"), {QStringLiteral("Seven.csv"), QStringLiteral("Seven.csv")}));

    c.doneButton->click();

    QCOMPARE(m_te->messages.size(), 1);
    QVERIFY2(m_te->messages.first().second.contains(QStringLiteral("X.csv")),
             qPrintable(m_te->messages.first().second));
    QVERIFY(c.window->isVisible());
    QCOMPARE(c.testsAdded->count(), 2);
    QCOMPARE(c.window->testsListed(), 2);
    QCOMPARE(c.testName->text(), QStringLiteral("X"));
    QVERIFY(!c.window->combined());
    QCOMPARE(c.doneButton->text(), QStringLiteral("Start Combine"));
    QVERIFY(QFileInfo(QDir(m_program->tree().newTest()).filePath(QStringLiteral("X.csv"))).isDir());

    // Combining again once the way is clear gathers the questions afresh, not on top.
    QVERIFY(QDir(m_program->tree().newTest()).rmdir(QStringLiteral("X.csv")));
    // With the way clear, a second click combines again; the total is 20, not 40, so the failed
    // attempt left nothing behind.
    c.doneButton->click();
    // The same test twice: saved, with the checker's warning about the repeated questions.
    QCOMPARE(m_te->messages.size(), 2);
    // The same test twice is saved, but the message warns of repeated questions, naming question
    // 1.
    QCOMPARE(m_te->messages.last().first, QStringLiteral("Combined test saved"));
    QVERIFY2(m_te->messages.last().second.contains(QStringLiteral("as question 1")),
             qPrintable(m_te->messages.last().second));
    QCOMPARE(c.totalQuestions->text(), QStringLiteral("20"));
    QCOMPARE(
        readTestFile(QDir(m_program->tree().newTest()).filePath(QStringLiteral("X.csv")))->questions.size(),
        20);
    QCOMPARE(c.doneButton->text(), QStringLiteral("DONE"));
}

// Picking a drive whose folder cannot be read falls back to c:, index 0, and shows its root;
// picking c: always shows the root, not the folder last shown.
void TestAuthoring::combinerDriveChangeFallsBackToC()
{
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    const QString cRoot = QDir::cleanPath(m_te->driveRoot());
    QVERIFY(c.folders->setPath(m_program->tree().tests()));

    // A drive that cannot be read, as one without a medium.
    c.drives->addItem(QStringLiteral("z:"), QStringLiteral("/no/such/drive/here"));
    // Picking z: must move the selection back to index 0.
    c.drives->setCurrentIndex(c.drives->count() - 1);
    // The lists show c:'s cleaned root.
    QCOMPARE(c.drives->currentIndex(), 0);
    QCOMPARE(c.drives->driveText(), QStringLiteral("c:"));
    QCOMPARE(c.folders->path(), cRoot);
    QCOMPARE(c.files->path(), cRoot);

    // Picking drive c: always shows its root.
    QVERIFY(c.folders->setPath(m_program->tree().tests()));
    // y: is mapped to the existing NewTest folder, so picking it works and shows that folder.
    c.drives->addItem(QStringLiteral("y:"), m_program->tree().newTest());
    c.drives->setCurrentIndex(c.drives->count() - 1);
    QCOMPARE(c.folders->path(), QDir::cleanPath(m_program->tree().newTest()));
    // Returning to c: shows its root even though the tests folder was shown on c: before.
    c.drives->setCurrentIndex(0);
    QCOMPARE(c.folders->path(), cRoot);
}

QTEST_MAIN(TestAuthoring)
#include "tst_authoring.moc"

void TestAuthoring::creatorDoesNotStoreAnEndMarker_data()
{
    // refusedPart names the refused part as the message says it; an empty value means the question
    // is stored.
    QTest::addColumn<QString>("stationary");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("refusedPart"); // empty: stored
    QTest::newRow("answer, Next") << "s"
                                  << "f"
                                  << "EOT" << false << "answer";
    QTest::newRow("answer, Enter") << "s"
                                   << "f"
                                   << "EOT" << true << "answer";
    // An exact "EOT" in the fluid part or in the stationary part is refused the same way.
    QTest::newRow("fluid part") << "s"
                                << "EOT"
                                << "a" << false << "fluid part";
    QTest::newRow("stationary part") << "EOT"
                                     << "f"
                                     << "a" << true << "stationary part";
    // The reader ends a test only at exactly EOT.
    QTest::newRow("lower case is stored") << "s"
                                          << "f"
                                          << "eot" << false << QString();
    // "EOT " with a trailing blank is not exactly EOT, so it is stored like "eot".
    QTest::newRow("with a blank is stored") << "s"
                                            << "EOT "
                                            << "a" << true << QString();
}

void TestAuthoring::creatorDoesNotStoreAnEndMarker()
{
    QFETCH(QString, stationary);
    QFETCH(QString, fluid);
    QFETCH(QString, answer);
    QFETCH(bool, byEnter);
    QFETCH(QString, refusedPart);

    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, QStringLiteral("Ends"));
    QTest::keyClicks(c.stationary, stationary);
    QTest::keyClicks(c.fluid, fluid);
    QTest::keyClicks(c.answer, answer);
    // The question is stored either with Return in the answer or with a click on Next.
    if (byEnter)
        QTest::keyClick(c.answer, Qt::Key_Return);
    else
        c.next->click();

    // Stored: no message, one question, and the answer list holds the answer.
    if (refusedPart.isEmpty()) {
        QVERIFY(m_te->messages.isEmpty());
        QCOMPARE(c.window->questionCount(), 1);
        QCOMPARE(entriesOf(c.columns[3]), QStringList{answer});
        return;
    }
    // Refused: one message names the part that is exactly "EOT", in curly quotes.
    QCOMPARE(m_te->messages.size(), 1);
    const QString text = m_te->messages.first().second;
    QVERIFY2(text.contains(QStringLiteral("The %1 is exactly \u201CEOT\u201D").arg(refusedPart)),
             qPrintable(text));
    // Nothing stored, everything typed still in its box.
    QCOMPARE(c.window->questionCount(), 0);
    // Nothing is stored, the number stays 1, all three boxes keep their text, and DONE stays off.
    QCOMPARE(c.columns[0]->count(), 0);
    QCOMPARE(c.questionNumber->text(), QStringLiteral("1"));
    QCOMPARE(c.stationary->text(), stationary);
    QCOMPARE(c.fluid->text(), fluid);
    QCOMPARE(c.answer->text(), answer);
    QVERIFY(!c.done->isEnabled());
}

void TestAuthoring::creatorChecksBeforeSaving_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("title"); // of the one message; empty for none
    QTest::addColumn<QString>("said");
    // Six answers meet the minimum of six questions with no repeats.
    const QStringList six{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
                          QStringLiteral("a4"), QStringLiteral("a5"), QStringLiteral("a6")};
    QStringList repeated = six;
    // Index 5 becomes "a2", so question 6 has the same answer as question 2.
    repeated[5] = QStringLiteral("a2");
    QTest::newRow("nothing to say") << "Fine" << six << true << QString() << QString();
    QTest::newRow("warning: saved and told")
        << "Twice" << repeated << true << "Test saved"
        << "Question 6 has the same answer \u201Ca2\u201D as question 2.";
    // Five answers are one fewer than the six a test needs; the test is still saved, and the
    // message says why it is short.
    QTest::newRow("too few: saved and told") << "Short" << six.mid(0, 5) << true << "Test saved"
                                             << "The test has 5 questions; a test needs at least 6.";
    // A title of exactly "EOT" is refused: nothing is written and the message is titled "Test not
    // saved".
    QTest::newRow("title EOT: refused") << "EOT" << six << false << "Test not saved"
                                        << "The title is exactly \u201CEOT\u201D";
}

void TestAuthoring::creatorChecksBeforeSaving()
{
    QFETCH(QString, name);
    QFETCH(QStringList, answers);
    QFETCH(bool, written);
    QFETCH(QString, title);
    QFETCH(QString, said);

    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    c.window->show();
    QTest::keyClicks(c.testName, name);
    QTest::keyClicks(c.stationary, QStringLiteral("s"));
    // Fluid parts are f1, f2 and so on, with the row's answers in order.
    for (int i = 0; i < answers.size(); ++i)
        c.typeQuestion(QStringLiteral("f%1").arg(i + 1), answers.at(i));
    c.done->click();

    // The names here have no removed characters, so the file name is the typed name plus .csv.
    const QString path = QDir(m_program->tree().newTest()).filePath(name + QStringLiteral(".csv"));
    if (title.isEmpty()) {
        QVERIFY(m_te->messages.isEmpty());
    } else {
        QCOMPARE(m_te->messages.size(), 1);
        QCOMPARE(m_te->messages.first().first, title);
        QVERIFY2(m_te->messages.first().second.contains(said), qPrintable(m_te->messages.first().second));
    }
    // The file exists exactly when it was written, and the window is hidden exactly then.
    QCOMPARE(QFileInfo::exists(path), written);
    QCOMPARE(c.window->isVisible(), !written);
    if (written) {
        QCOMPARE(readTestFile(path)->questions.size(), answers.size());
    } else {
        QCOMPARE(c.window->questionCount(), answers.size());
        QCOMPARE(entriesOf(c.columns[3]), answers);
        QCOMPARE(c.testName->text(), name);
    }
}

// After three questions each feedback list shows its current entry filling the view exactly, with
// its neighbours wholly outside it.
void TestAuthoring::creatorFeedbackListsShowWholeRows()
{
    const Creator c(m_program->creator().get());
    QVERIFY(c.complete());
    QVERIFY(showActive(c.window));
    QTest::keyClicks(c.testName, QStringLiteral("Rows"));
    QTest::keyClicks(c.stationary, QStringLiteral("The Capital of : "));
    for (int i = 1; i <= 3; ++i)
        c.typeQuestion(QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i));

    // The four lists' top positions, 480 apart, each passed through twipsRect with the same left,
    // width and height.
    const int tops[4] = {6480, 6960, 7440, 7920};
    for (int i = 0; i < 4; ++i) {
        QListWidget *list = c.columns[i];
        QCOMPARE(list->pos(), twipsRect(480, tops[i], 6135, 405).topLeft());
        QCOMPARE(list->width(), twipsRect(480, tops[i], 6135, 405).width());
        const QRect view = list->viewport()->rect();
        const int row = list->currentRow();
        QVERIFY(row >= 0);
        // The shown entry fills the view exactly; its neighbours stay wholly outside.
        const QRect shown = list->visualItemRect(list->item(row));
        // The shown row starts at the top of the view and has the view's height.
        QCOMPARE(shown.top(), view.top());
        QCOMPARE(shown.height(), view.height());
        // Checks the rows just above and below the current one, when they exist.
        for (const int other : {row - 1, row + 1}) {
            if (other >= 0 && other < list->count())
                QVERIFY2(!list->visualItemRect(list->item(other)).intersects(view),
                         qPrintable(list->objectName()));
        }
    }
}

// answerBytes sets how many 'a's start every answer; each answer then ends with its question
// number.
void TestAuthoring::combinerRefusesWhatCouldNotBeLoaded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answerBytes"); // the length of every answer of the two listed tests
    QTest::addColumn<QString>("said");
    // Two tests of 1,000 questions with 9,000-byte answers make one of about 17 MiB.
    QTest::newRow("larger than a test may be") << "Huge" << 9000 << "larger than the 16 MiB a test may have";
    // The size of this row's answers is small, so only the EOT title is refused.
    QTest::newRow("title EOT") << "EOT" << 1 << "The title is exactly \u201CEOT\u201D";
}

void TestAuthoring::combinerRefusesWhatCouldNotBeLoaded()
{
    QFETCH(QString, name);
    QFETCH(int, answerBytes);
    QFETCH(QString, said);

    const QString tests = m_program->tree().tests();
    // Each file holds 1,000 questions, numbered 1 to 1,000, with fluid parts made from the file
    // name and the number.
    for (const QString &file : {QStringLiteral("One.csv"), QStringLiteral("Two.csv")}) {
        QVector<Question> questions;
        for (int i = 1; i <= 1000; ++i)
            questions.append({QString::number(i), QStringLiteral("s"), file + QString::number(i),
                              QString(answerBytes, QLatin1Char('a')) + QString::number(i)});
        // Each single file must write successfully; only the two together are refused.
        QVERIFY(writeTestFile(QDir(tests).filePath(file), file, questions).has_value());
    }
    const Combiner c(m_program->combiner().get());
    QVERIFY(c.complete());
    c.window->show();
    QVERIFY(c.collect(tests, name, {QStringLiteral("One.csv"), QStringLiteral("Two.csv")}));

    c.doneButton->click();

    // One message titled "Combined test not saved", and nothing is written to NewTest.
    QCOMPARE(m_te->messages.size(), 1);
    QCOMPARE(m_te->messages.first().first, QStringLiteral("Combined test not saved"));
    QVERIFY2(m_te->messages.first().second.contains(said), qPrintable(m_te->messages.first().second));
    QVERIFY(filesIn(m_program->tree().newTest()).isEmpty());
    // Everything listed stays, ready for another go.
    QVERIFY(!c.window->combined());
    // Both listed tests, the name and the "Start Combine" caption stay, so the teacher can try
    // again.
    QCOMPARE(c.testsAdded->count(), 2);
    QCOMPARE(c.window->testsListed(), 2);
    QCOMPARE(c.testName->text(), name);
    QCOMPARE(c.doneButton->text(), QStringLiteral("Start Combine"));
}
