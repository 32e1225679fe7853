/*
 * Qt Test suite that drives the test-file chooser dialog through the program's main window. Each
 * case gets a fresh TestEnvironment and a started Program, writes CSV files into the tests folder,
 * opens the chooser through the "mnuOpenTestItem" menu action and picks a file from its file list.
 * Results are read from the chooser's visibility and folders, the main window's session, labels
 * and load timer, and the messages and quit statuses the environment records. Data-driven cases
 * pair a _data method that adds rows with a same-named method that fetches them, and init and
 * cleanup bracket every row.
 */
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "classresults/classexport.h"
#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "classresults/resultsloader.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quorbel;

// Slots under private Q_SLOTS are run by QTest in declaration order, each row of a _data method as
// a separate run between init and cleanup.
class TestChooser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startsInTestsFolder();
    void listsOnlyNamesEndingInCsv_data();
    void listsOnlyNamesEndingInCsv();
    void classResultsExportsAreNotListed_data();
    void classResultsExportsAreNotListed();
    void ignoresFilesThatAreNotTests_data();
    void ignoresFilesThatAreNotTests();
    void firstPickLoadsAtOnce();
    void laterPickResetsThenLoads();
    void tooFewQuestionsRefusedWithMessage();
    void pickReadsTheFileOnce_data();
    void pickReadsTheFileOnce();
    void spreadsheetMadeFilesAreExplained_data();
    void spreadsheetMadeFilesAreExplained();
    void pickedTestMessageSaysWhy_data();
    void pickedTestMessageSaysWhy();
    void questionCountIsCapped_data();
    void questionCountIsCapped();
    void titleShownUnchanged();
    void importantBlinks();
    void drivePickOfCShowsItsRoot();
    void unreadableDriveFallsBackToC();
    void reopenShowsFolderOfLastPick();
    void reopenListsTestsAddedSince();
    void closeBoxDestroysAndReopensAtTests();
    void escapeClosesLikeTheCloseBox();
    void samplesLoadWithoutAWordToTheStudent_data();
    void samplesLoadWithoutAWordToTheStudent();

private:
    QuorbelWindow *main() const { return m_program->mainWindow(); }
    // The session is the state the checks read to learn whether a pick loaded a test, from which
    // path, and with how many questions.
    const QuizSession &session() const { return main()->session(); }
    LoadTestFile *openChooser();
    QString testsFolder() const { return m_program->tree().tests(); }
    void writeQuestions(const QString &path, int count, const QString &title = QStringLiteral("T")) const;
    void writeBytes(const QString &path, const QByteArray &bytes) const;

    // Records the message boxes (title, text) and quit statuses raised while the program runs, so
    // cases can assert that something was or was not said.
    std::unique_ptr<TestEnvironment> m_env;
    // Built over the environment's env in init, so it must not outlive m_env; cleanup releases it
    // first.
    std::unique_ptr<Program> m_program;
};

void TestChooser::init()
{
    // A new environment and program for every case, so files, messages and chooser state from one
    // row never reach the next.
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    // If start fails, QVERIFY ends this init and QTest fails the case without running its body.
    QVERIFY(m_program->start());
}

void TestChooser::cleanup()
{
    // Releases the program before the environment it was started with, the reverse of the order
    // init builds them.
    m_program.reset();
    m_env.reset();
}

LoadTestFile *TestChooser::openChooser()
{
    // Without the menu item the test fails here and goes on with a chooser nobody opened.
    const bool opened = test::triggerAction(main(), QStringLiteral("mnuOpenTestItem"));
    // QVERIFY expands to a bare return, which a function returning a pointer cannot use, so the
    // check is recorded through qVerify and the chooser is returned either way.
    QTest::qVerify(opened, "triggerAction(main(), \"mnuOpenTestItem\")", "", __FILE__, __LINE__);
    // The program owns the chooser; only a raw pointer is taken here, and it stays valid only
    // until the dialog is destroyed, as the close cases do.
    LoadTestFile *chooser = m_program->chooser().get();
    // Refreshed so files written after the chooser was first built, as every case does before
    // opening it, appear in the list.
    chooser->fileList()->refresh();
    return chooser;
}

// Builds count questions numbered from 1 with stationary "S", fluid "F<i>" and answer "A<i>"; for
// count 3 that is F1/A1 to F3/A3. A failed write fails the case but only returns from this helper.
void TestChooser::writeQuestions(const QString &path, int count, const QString &title) const
{
    QVector<Question> questions;
    for (int i = 1; i <= count; ++i)
        questions.append({QString::number(i), QStringLiteral("S"), QStringLiteral("F%1").arg(i),
                          QStringLiteral("A%1").arg(i)});
    QVERIFY(writeTestFile(path, title, questions).has_value());
}

// Writes bytes exactly as given, with no test formatting, for files that must look like
// spreadsheet output, notes or binary; the file closes when QFile goes out of scope.
void TestChooser::writeBytes(const QString &path, const QByteArray &bytes) const
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestChooser::startsInTestsFolder()
{
    LoadTestFile *chooser = openChooser();
    QCOMPARE(chooser->objectName(), QStringLiteral("LoadTestFile"));
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Load Test File"));
    QVERIFY(chooser->isVisible());
    QVERIFY(chooser->isEnabled());
    QCOMPARE(chooser->currentFolder(), testsFolder());
    // startFolder keeps a trailing separator and native separators, while currentFolder is the
    // plain tests path.
    QCOMPARE(chooser->startFolder(), QDir::toNativeSeparators(testsFolder() + QLatin1Char('/')));
    QCOMPARE(chooser->fileList()->pattern(), QStringLiteral("*.csv"));
    QCOMPARE(test::control<QLabel>(chooser, QStringLiteral("Label3"))->text(), QStringLiteral("IMPORTANT"));
    QCOMPARE(test::control<QLabel>(chooser, QStringLiteral("Label2"))->text(),
             QStringLiteral("Any test currently in progress will be lost."));
}

// Only names whose ending is ".csv" are listed, in any letter case; ".csv" elsewhere in the name,
// extra letters after it, or no dot before it keeps a file out.
void TestChooser::listsOnlyNamesEndingInCsv_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::addRow("test") << QStringLiteral("six.csv") << true;
    QTest::addRow("capitals") << QStringLiteral("SIX.CSV") << true;
    QTest::addRow("blank inside") << QStringLiteral("six tests.csv") << true;
    QTest::addRow("csv inside the name") << QStringLiteral("six.csv.bak") << false;
    QTest::addRow("csv then more letters") << QStringLiteral("six.csvx") << false;
    QTest::addRow("csv without its dot") << QStringLiteral("sixcsv") << false;
    QTest::addRow("another ending") << QStringLiteral("six.txt") << false;
}

void TestChooser::listsOnlyNamesEndingInCsv()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    // Every row's file holds six valid questions, so only its name decides whether it is listed.
    writeQuestions(QDir(testsFolder()).filePath(name), 6);
    LoadTestFile *chooser = openChooser();
    QStringList shown;
    for (int row = 0; row < chooser->fileList()->count(); ++row)
        shown << chooser->fileList()->item(row)->text();
    // The fresh tests folder holds only this file, so the list is either exactly that name or
    // empty.
    QCOMPARE(shown, listed ? QStringList{name} : QStringList());
}

void TestChooser::classResultsExportsAreNotListed_data()
{
    QTest::addColumn<QString>("name");
    // "utf-8 attempts" is an attempts export forced to UTF-8; "other" is a small CSV that is
    // neither test nor export.
    QTest::addColumn<QString>("kind"); // "attempts" or "questions" export, "test", or "other"
    QTest::addColumn<bool>("listed");
    // A file is hidden only when its name ends in " attempts.csv" or " questions.csv" in any case
    // and its content is that export; same content under another name, or that name with other
    // content, is listed.
    QTest::addRow("attempts of all tests") << QStringLiteral("All tests attempts.csv") << "attempts" << false;
    QTest::addRow("questions of all tests")
        << QStringLiteral("All tests questions.csv") << "questions" << false;
    QTest::addRow("attempts of one test")
        << QStringLiteral("State Capitals attempts.csv") << "attempts" << false;
    QTest::addRow("attempts saved as UTF-8")
        << QStringLiteral("Greek attempts.csv") << "utf-8 attempts" << false;
    QTest::addRow("name in capitals") << QStringLiteral("ALL TESTS QUESTIONS.CSV") << "questions" << false;
    QTest::addRow("export saved under another name") << QStringLiteral("Monday.csv") << "attempts" << true;
    QTest::addRow("test of an export's name") << QStringLiteral("Capital questions.csv") << "test" << true;
    QTest::addRow("other file of an export's name")
        << QStringLiteral("Notes attempts.csv") << "other" << true;
}

void TestChooser::classResultsExportsAreNotListed()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, listed);
    const QString path = QDir(testsFolder()).filePath(name);
    // Real class results give the exports genuine content; the list must be non-empty because
    // first() is renamed below.
    QVector<Attempt> attempts =
        loadResults({QStringLiteral(QUORBEL_TEST_DATA "/classresults/class")}).attempts;
    QVERIFY(!attempts.isEmpty());
    if (kind == QLatin1String("utf-8 attempts")) {
        // A name beyond Windows-1252 makes the export UTF-8 with a byte-order mark.
        attempts.first().name = QStringLiteral("\u0396\u03C9\u03AE");
        QVERIFY(saveTextFile(path, attemptsCsv(attempts)).has_value());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The first three bytes must be the UTF-8 byte-order mark, proving the export took the
        // UTF-8 path.
        QVERIFY(saved.read(3) == QByteArray("\xEF\xBB\xBF"));
    } else if (kind == QLatin1String("attempts"))
        QVERIFY(saveTextFile(path, attemptsCsv(attempts)).has_value());
    else if (kind == QLatin1String("questions"))
        QVERIFY(saveTextFile(path, questionsCsv(allItems(analyseTests(attempts)))).has_value());
    else if (kind == QLatin1String("test"))
        writeQuestions(path, 6);
    else
        writeBytes(path, QByteArray("Student,Test\r\nann,Capitals\r\n"));
    // A real test beside the candidate shows the list was read, even when the candidate is hidden.
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("six.csv")), 6);

    LoadTestFile *chooser = openChooser();
    QStringList shown;
    for (int row = 0; row < chooser->fileList()->count(); ++row)
        shown << chooser->fileList()->item(row)->text();
    // Only membership is compared, since the list also holds six.csv.
    QCOMPARE(shown.contains(name), listed);
    QVERIFY(shown.contains(QStringLiteral("six.csv")));
}

void TestChooser::ignoresFilesThatAreNotTests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // None of these is a test: a results file that opens with BOR, notes where BOT is only a word
    // inside a line, an empty file and a few raw bytes.
    QTest::addRow("results file") << QByteArray(
        "BOR,100 %,Ann,10-26-2007_10 15 20_PM,T\r\nQuestion #,Result\r\nEOR\r\n");
    QTest::addRow("notes") << QByteArray("Notes for Monday\r\nbring a pencil, BOT is a word here\r\n");
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("binary") << QByteArray("\x00\x01\xff\xfe", 4);
}

void TestChooser::ignoresFilesThatAreNotTests()
{
    QFETCH(QByteArray, bytes);
    writeBytes(QDir(testsFolder()).filePath(QStringLiteral("other.csv")), bytes);
    LoadTestFile *chooser = openChooser();
    // pick returns true because the name is in the list, yet the chooser stays open, no session
    // loads, no message appears and no load timer starts.
    QVERIFY(chooser->fileList()->pick(QStringLiteral("other.csv")));
    QVERIFY(chooser->isVisible());
    QVERIFY(!session().isLoaded());
    QVERIFY(m_env->messages.isEmpty());
    QVERIFY(!main()->loadTimer()->isActive());
}

// With no test loaded yet, the load runs inside pick itself, and the chooser ends hidden and
// disabled.
void TestChooser::firstPickLoadsAtOnce()
{
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("six.csv")), 6);
    LoadTestFile *chooser = openChooser();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("six.csv")));
    QVERIFY(!chooser->isVisible());
    QVERIFY(!chooser->isEnabled());
    QVERIFY(session().isLoaded()); // no timer in between
    QCOMPARE(session().testPath(), QDir(testsFolder()).filePath(QStringLiteral("six.csv")));
    QCOMPARE(test::control<QLabel>(main(), QStringLiteral("QuestionNumber"))->text(), QStringLiteral("1"));
}

void TestChooser::laterPickResetsThenLoads()
{
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("six.csv")), 6);
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("seven.csv")), 7, QStringLiteral("Seven"));
    // Student name, chosen option and delay are set before the first test, so the later pick can
    // be checked to keep them.
    auto *name = test::control<QLineEdit>(main(), QStringLiteral("Text1(0)"));
    QTest::keyClicks(name, QStringLiteral("Ann"));
    test::control<QRadioButton>(main(), QStringLiteral("Option6"))->click();
    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("six.csv")));
    // Starting the test and raising the delay give the session steps and state that the second
    // pick must reset.
    test::control<QPushButton>(main(), QStringLiteral("StartNext"))->click();
    test::control<QPushButton>(main(), QStringLiteral("IncreaseTimeDelay"))->click();

    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("seven.csv")));
    // The reset runs inside the click; the loader follows on Timer4's tick.
    QVERIFY(!session().isLoaded());
    QVERIFY(main()->loadTimer()->isActive());
    // Label6 belongs to the Start state the reset restores, shown before the timer's load has run.
    QVERIFY(test::control<QLabel>(main(), QStringLiteral("Label6"))->isVisible());
    // QTRY_VERIFY polls while processing events, by default for up to five seconds, so the load
    // timer can fire.
    QTRY_VERIFY(session().isLoaded());
    QVERIFY(!main()->loadTimer()->isActive());
    QCOMPARE(test::control<QLabel>(main(), QStringLiteral("TotalNumber"))->text(), QStringLiteral("7"));
    QCOMPARE(test::control<QLabel>(main(), QStringLiteral("Label5"))->text(), QStringLiteral("Seven"));
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    QVERIFY(test::control<QRadioButton>(main(), QStringLiteral("Option6"))->isChecked());
    // The single IncreaseTimeDelay click before the second pick left the delay at 4 seconds, and
    // the reset keeps it.
    QCOMPARE(main()->delaySeconds(), 4);
    QVERIFY(session().steps().isEmpty());
    QCOMPARE(test::control<QPushButton>(main(), QStringLiteral("StartNext"))->text(),
             QStringLiteral("START"));
}

// Five questions are one too few: the message names the file and the six-question minimum, nothing
// loads, and a six-question test picked afterwards still loads.
void TestChooser::tooFewQuestionsRefusedWithMessage()
{
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("five.csv")), 5);
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("six.csv")), 6);
    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("five.csv")));
    QVERIFY(!session().isLoaded());
    QCOMPARE(m_env->messages.size(), 1);
    const QString text = m_env->messages.first().second;
    QVERIFY2(text.contains(QStringLiteral("five.csv")) &&
                 text.contains(QStringLiteral("at least 6 questions")),
             qPrintable(text));
    QVERIFY(test::control<QLabel>(main(), QStringLiteral("Label6"))->isVisible()); // still in its Start state
    // A short wait lets queued timer work run, so the following check that nothing asked the
    // program to quit covers it.
    QTest::qWait(150);
    QVERIFY(m_env->quitStatuses.isEmpty());

    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("six.csv")));
    // QTRY because this pick may load on the timer's tick rather than inside the click.
    QTRY_VERIFY(session().isLoaded());
    QCOMPARE(test::control<QLabel>(main(), QStringLiteral("TotalNumber"))->text(), QStringLiteral("6"));
}

void TestChooser::pickReadsTheFileOnce_data()
{
    QTest::addColumn<int>("questions");
    // Three questions is refused with one message; 600 exceeds the cap yet still loads.
    QTest::addColumn<bool>("afterATest"); // picked while another test is shown: loads on the timer's tick
    QTest::addColumn<bool>("loads");
    QTest::addRow("first pick") << 6 << false << true;
    QTest::addRow("later pick") << 7 << true << true;
    QTest::addRow("refused and explained") << 3 << false << false;
    QTest::addRow("more questions than a test holds") << 600 << false << true;
}

// The chooser's check, the loader and, for a refused test, the checker all take the
// one read the pick made.
void TestChooser::pickReadsTheFileOnce()
{
    QFETCH(int, questions);
    QFETCH(bool, afterATest);
    QFETCH(bool, loads);
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("first.csv")), 6);
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("picked.csv")), questions);
    if (afterATest) {
        QVERIFY(openChooser()->fileList()->pick(QStringLiteral("first.csv")));
        QVERIFY(session().isLoaded());
    }
    // Counted after any first.csv load, so the difference counts only openings caused by this
    // pick.
    const int before = testFileOpenings();
    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("picked.csv")));
    // QTRY_COMPARE also covers the later pick, which loads on the timer's tick, and keeps polling
    // until the value matches.
    QTRY_COMPARE(session().isLoaded(), loads);
    QCOMPARE(m_env->messages.size(), loads ? 0 : 1);
    if (loads)
        QCOMPARE(session().testPath(), QDir(testsFolder()).filePath(QStringLiteral("picked.csv")));
    QCOMPARE(testFileOpenings() - before, 1);
}

// Each row is bytes a spreadsheet might save instead of a clean test, with the phrase the refusal
// must contain.
void TestChooser::spreadsheetMadeFilesAreExplained_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    // Two questions and the closing EOT row, appended after the faulty start in most rows.
    const QByteArray rest("1,S,F1,A1\r\n2,S,F2,A2\r\nEOT,,,\r\n");
    QTest::addRow("lower-case bot") << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n")
                                    << "Its first cell is \u201Cbot\u201D";
    // Semicolons separate cells here, and the first cell holds BOT between spaces, which the
    // message quotes as written.
    QTest::addRow("padded BOT") << QByteArray(" BOT ;T;Question;Answer;;\r\n") + rest
                                << "Its first cell is \u201C BOT \u201D";
    QTest::addRow("begins in column B")
        << QByteArray(",BOT,T,Question,Answer\r\n") + rest << "Its BOT row begins in column B";
    // One empty row uses commas and the other semicolons; both count toward the two empty rows
    // named.
    QTest::addRow("empty first rows")
        << QByteArray(",,,\r\n;;;\r\nBOT,T,Question,Answer\r\n") + rest << "It begins with 2 empty rows";
    QTest::addRow("heading row") << QByteArray(
                                        "Number,Stationary,Fluid,Answer\r\nBOT,T,Question,Answer\r\n") +
                                        rest
                                 << "Its BOT row is on line 2";
    // A "sep=" first line and UTF-16 text are read as tests now (tst_formats, readsExcelFlavours).
}

void TestChooser::spreadsheetMadeFilesAreExplained()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    writeBytes(QDir(testsFolder()).filePath(QStringLiteral("sheet.csv")), bytes);
    LoadTestFile *chooser = openChooser();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("sheet.csv")));
    // Told why, and left in the chooser to pick another file.
    QCOMPARE(m_env->messages.size(), 1);
    // The message box title is "Take Test" for this refusal.
    QCOMPARE(m_env->messages.first().first, QStringLiteral("Take Test"));
    const QString text = m_env->messages.first().second;
    QVERIFY2(text.contains(QStringLiteral("sheet.csv")) && text.contains(said), qPrintable(text));
    QVERIFY(chooser->isVisible());
    QVERIFY(!session().isLoaded());
    QVERIFY(!main()->loadTimer()->isActive());
}

void TestChooser::pickedTestMessageSaysWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    // An empty list means the pick must raise no message at all.
    QTest::addColumn<QStringList>("said"); // every one in the one message; none: no message
    QTest::addColumn<QStringList>("unsaid");
    // Each question line comes from replacing "%1" with the row number, so i = 2 gives
    // "2,S,F2,A2\r\n".
    QByteArray six("BOT,T,Question,Answer\r\n");
    for (int i = 1; i <= 6; ++i)
        six += QByteArray("%1,S,F%1,A%1\r\n").replace("%1", QByteArray::number(i));
    QTest::addRow("a clean test") << six + "EOT,,,\r\n" << true << QStringList() << QStringList();
    // A single question is counted in the singular, without "(s)" and without the minimum
    // sentence.
    QTest::addRow("one question") << QByteArray("BOT,T,Question,Answer\r\n1,S,F,A\r\nEOT,,,\r\n") << false
                                  << QStringList{QStringLiteral("it has 1 question, and")}
                                  << QStringList{QStringLiteral("(s)"), QStringLiteral("needs at least 6.")};
    QTest::addRow("an answer EOT cuts it short")
        << QByteArray("BOT,T,Question,Answer\r\n1,S,F1,A1\r\n2,S,F2,A2\r\n3,S,F3,EOT\r\n4,S,F4,A4\r\n"
                      "5,S,F5,A5\r\n6,S,F6,A6\r\n7,S,F7,A7\r\nEOT,,,\r\n")
        << false
        << QStringList{QStringLiteral("it has 2 questions, and"),
                       QStringLiteral(
                           "Line 4: The answer is exactly \u201CEOT\u201D, which ends the test here")}
        << QStringList{QStringLiteral("needs at least 6.")};
    // Its warnings are the teacher's: the student is not stopped by a message.
    QTest::addRow("loads with warnings") << six + "7,S,F7,A1\r\n8,S,F8\r\n,A8\r\nEOT,,,\r\n"
                                         << true << QStringList() << QStringList();
}

void TestChooser::pickedTestMessageSaysWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    writeBytes(QDir(testsFolder()).filePath(QStringLiteral("picked.csv")), bytes);
    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("picked.csv")));
    QCOMPARE(session().isLoaded(), loads);
    // With no message expected the row ends here, after the load outcome has been checked.
    if (said.isEmpty()) {
        QVERIFY(m_env->messages.isEmpty());
        return;
    }
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages.first().first, QStringLiteral("Take Test"));
    const QString text = m_env->messages.first().second;
    QVERIFY2(text.contains(QStringLiteral("picked.csv")), qPrintable(text));
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString &part : unsaid)
        QVERIFY2(!text.contains(part), qPrintable(text));
    // A few lines at most.
    QVERIFY2(text.count(u'\n') <= 6, qPrintable(text));
}

// The total stops at 498: records of 499 or 600 both give a test of 498 questions.
void TestChooser::questionCountIsCapped_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("total");
    QTest::addRow("6") << 6 << "6";
    QTest::addRow("498") << 498 << "498";
    QTest::addRow("499") << 499 << "498";
    QTest::addRow("600") << 600 << "498";
}

void TestChooser::questionCountIsCapped()
{
    QFETCH(int, records);
    QFETCH(QString, total);
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("big.csv")), records);
    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("big.csv")));
    QCOMPARE(test::control<QLabel>(main(), QStringLiteral("TotalNumber"))->text(), total);
    // The session's own total must match the label, so the cap is not applied only on screen.
    QCOMPARE(session().questionTotal(), total.toInt());
}

void TestChooser::titleShownUnchanged()
{
    // A title with parentheses, digits, a hyphen and a comma must reach Label5 with no change.
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("t.csv")), 6,
                   QStringLiteral("Multiplication Single (4-9) - 102707 Test, part 2"));
    QVERIFY(openChooser()->fileList()->pick(QStringLiteral("t.csv")));
    QCOMPARE(test::control<QLabel>(main(), QStringLiteral("Label5"))->text(),
             QStringLiteral("Multiplication Single (4-9) - 102707 Test, part 2"));
}

// Timer1 alternates the IMPORTANT label between button-text colour and red once a second;
// shortening it to 10 ms lets QTRY observe both colours.
void TestChooser::importantBlinks()
{
    LoadTestFile *chooser = openChooser();
    auto *timer = test::control<QTimer>(chooser, QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    auto *important = test::control<QLabel>(chooser, QStringLiteral("Label3"));
    QCOMPARE(textColor(important), colors::buttonText());
    timer->setInterval(10);
    QTRY_COMPARE(textColor(important), colors::red());
    QTRY_COMPARE(textColor(important), colors::buttonText());
}

// Any drive entry can be added with a folder; selecting it moves the chooser there, and index 0,
// shown as "c:", leads to the environment's drive root.
void TestChooser::drivePickOfCShowsItsRoot()
{
    LoadTestFile *chooser = openChooser();
    DriveList *drives = chooser->driveList();
    drives->addItem(QStringLiteral("elsewhere"), QDir::tempPath());
    drives->setCurrentIndex(drives->count() - 1);
    QCOMPARE(chooser->currentFolder(), QDir::cleanPath(QDir::tempPath()));
    drives->setCurrentIndex(0);
    QCOMPARE(drives->driveText(), QStringLiteral("c:"));
    QCOMPARE(chooser->currentFolder(), QDir::cleanPath(m_env->driveRoot()));
}

// A drive whose folder does not exist is not kept: selection returns to index 0 at the drive root,
// and no message is shown.
void TestChooser::unreadableDriveFallsBackToC()
{
    LoadTestFile *chooser = openChooser();
    DriveList *drives = chooser->driveList();
    drives->addItem(QStringLiteral("no medium"), QDir(m_env->driveRoot()).filePath(QStringLiteral("absent")));
    drives->setCurrentIndex(drives->count() - 1);
    QCOMPARE(drives->currentIndex(), 0);
    QCOMPARE(chooser->currentFolder(), QDir::cleanPath(m_env->driveRoot()));
    QVERIFY(m_env->messages.isEmpty());
}

// After a pick, reopening returns the same chooser object, still in the pick's folder with the
// picked file selected.
void TestChooser::reopenShowsFolderOfLastPick()
{
    const QString other = QDir(m_env->driveRoot()).filePath(QStringLiteral("Test/Tests/Maths"));
    QVERIFY(QDir().mkpath(other));
    writeQuestions(QDir(other).filePath(QStringLiteral("m.csv")), 6);
    LoadTestFile *chooser = openChooser();
    QVERIFY(chooser->folderList()->setPath(other));
    QVERIFY(chooser->fileList()->pick(QStringLiteral("m.csv")));
    QCOMPARE(openChooser(), chooser);
    QCOMPARE(chooser->currentFolder(), other);
    QCOMPARE(chooser->selectedFileName(), QStringLiteral("m.csv"));
}

void TestChooser::reopenListsTestsAddedSince()
{
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("first.csv")), 6);
    LoadTestFile *chooser = openChooser();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("first.csv")));
    QVERIFY(!chooser->isVisible());
    // Copied in while the chooser was hidden; opened again, it lists the folder as it is now.
    writeQuestions(QDir(testsFolder()).filePath(QStringLiteral("later.csv")), 6);
    // The action is triggered directly, not through openChooser, so its extra refresh cannot be
    // what lists later.csv.
    QVERIFY(test::triggerAction(main(), QStringLiteral("mnuOpenTestItem")));
    QCOMPARE(m_program->chooser().get(), chooser);
    QVERIFY(chooser->isVisible());
    QVERIFY(!chooser->fileList()->findItems(QStringLiteral("later.csv"), Qt::MatchExactly).isEmpty());
    QCOMPARE(chooser->selectedFileName(), QStringLiteral("first.csv"));
}

// The close box destroys the chooser; a new one starts in the tests folder, not in the folder the
// old one showed.
void TestChooser::closeBoxDestroysAndReopensAtTests()
{
    const QString other = QDir(m_env->driveRoot()).filePath(QStringLiteral("Test"));
    LoadTestFile *chooser = openChooser();
    QVERIFY(chooser->folderList()->setPath(other));
    chooser->close();
    // Runs pending deleteLater deletions now, so the chooser is gone before exists() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_program->chooser().exists());
    // With no test loaded and the chooser closed, StartNext stays disabled.
    QVERIFY(!test::control<QPushButton>(main(), QStringLiteral("StartNext"))->isEnabled());
    QCOMPARE(openChooser()->currentFolder(), testsFolder());
}

void TestChooser::escapeClosesLikeTheCloseBox()
{
    LoadTestFile *chooser = openChooser();
    chooser->activateWindow();
    // The key click must reach an active window whose file list holds the focus.
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    chooser->fileList()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chooser->fileList(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_program->chooser().exists());
    QVERIFY(m_env->messages.isEmpty());
    QVERIFY(!session().isLoaded());
}

void TestChooser::samplesLoadWithoutAWordToTheStudent_data()
{
    QTest::addColumn<QString>("fileName");
    // The multiplication sample repeats answers such as 42, which the checker warns about.
    for (const QString &name :
         QDir(QStringLiteral(QUORBEL_SAMPLE_TESTS)).entryList({QStringLiteral("*.csv")}))
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestChooser::samplesLoadWithoutAWordToTheStudent()
{
    QFETCH(QString, fileName);
    const QString target = QDir(testsFolder()).filePath(fileName);
    // QFile::copy does not overwrite an existing file, so a target already present is used as it
    // is.
    QVERIFY(QFile::exists(target) ||
            QFile::copy(QDir(QStringLiteral(QUORBEL_SAMPLE_TESTS)).filePath(fileName), target));
    LoadTestFile *chooser = openChooser();
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(fileName));
    QVERIFY(session().isLoaded());
    // On failure the first message text is printed; value(0) yields an empty pair when there is
    // none.
    QVERIFY2(m_env->messages.isEmpty(), qPrintable(m_env->messages.value(0).second));
}

// QTEST_MAIN builds the application object the widgets need and runs every slot; the moc include
// compiles the Q_OBJECT class declared in this file.
QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
