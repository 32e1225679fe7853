/*
 * Tests the test-file checker and the program's command line with Qt Test data-driven slots. Each
 * _data slot builds a table of rows, and its partner slot fetches one row at a time, runs the
 * checker or the built program, and compares what comes back. Checker reports are turned into text
 * lines by described() and matched by prefix in compareFindings(), so an expected entry only has
 * to give the start of each message. Many slots first write their input into a fresh
 * TestEnvironment or QTemporaryDir folder, so no run depends on another's files. Unix-only cases
 * make named pipes and byte file names with system calls and skip elsewhere.
 */
#include "testenvironment.h"

#include "app/commandline.h"
#include "base/atomicfile.h"
#include "checker/checker.h"
#include "commandrun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quorbel;

namespace {

// Joins a name onto the checker fixture folder given by QUORBEL_TEST_DATA. The macro is pasted
// next to a string literal, so it must itself expand to a string literal. Names with subfolders,
// such as media/media.csv, pass through unchanged.
QString dataFile(const QString &name)
{
    return QStringLiteral(QUORBEL_TEST_DATA "/checker/") + name;
}

// Findings as "line severity: message", so that a failed comparison shows them whole.
QStringList described(const CheckReport &report)
{
    QStringList lines;
    for (const Finding &finding : report.findings)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(finding.line)
                     .arg(severityName(finding.severity), finding.message);
    return lines;
}

// Each expected entry is "line severity: start of the message".
void compareFindings(const QStringList &actual, const QStringList &expected)
{
    // The sizes are compared first, so a missing or extra finding fails by its count rather than
    // by indexing past the end of actual in the loop below.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(actual[i].startsWith(expected[i]),
                 qPrintable(actual[i] + QStringLiteral("\n  expected: ") + expected[i]));
}

} // namespace

// Each slot pair X_data / X forms one data-driven test, run once per row. Slots without a _data
// partner run a single time.
class CheckerTest : public QObject
{
    Q_OBJECT

private slots:
    void checkTestFile_data();
    void checkTestFile();
    void pastTheLimit_data();
    void pastTheLimit();
    void checkQuestions_data();
    void checkQuestions();
    void encodingIsNamedAsRead_data();
    void encodingIsNamedAsRead();
    void spreadsheetProblemNamesTheCause_data();
    void spreadsheetProblemNamesTheCause();
    void spreadsheetProblemLeavesPipesAlone();
    void commandLine_data();
    void commandLine();
    void commandLineOutput();
    void convertedQuestionsAreNumberedFromOne();
    void reportWritesFile();
    void reportIntoPipe();
    void reportOfUnreadFileFailsInPart_data();
    void reportOfUnreadFileFailsInPart();
    void lostOutputFails_data();
    void lostOutputFails();
};

// Each row names a fixture under the checker folder, says whether the checker should accept it as
// a test, and lists the expected findings in report order, each by its start.
void CheckerTest::checkTestFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isTest");
    QTest::addColumn<QStringList>("findings");

    // A clean file yields exactly one finding: the line-1 note that sums up title, question count,
    // encoding and separator.
    QTest::addRow("clean test")
        << QStringLiteral("good.csv") << true
        << QStringList{
               QStringLiteral("1 note: A test titled \u201CCapitals\u201D with 6 questions, read as UTF-8 "
                              "text; its fields are separated by commas.")};
    QTest::addRow("too few questions")
        << QStringLiteral("few.csv") << true
        << QStringList{QStringLiteral("0 error: The test has 3 questions; a test needs at least 6."),
                       QStringLiteral("1 note: A test titled \u201CFew\u201D with 3 questions")};
    QTest::addRow("own wrong choices, categories and settings")
        << QStringLiteral("own_parts.csv") << true
        << QStringList{
               QStringLiteral(
                   "0 note: Beyond its questions the test has: 4 question(s) offer their own wrong "
                   "choices; 2 categories (\u201CCities\u201D, \u201CSums\u201D); a time limit of 20 "
                   "minute(s); each attempt draws 4 question(s) of every category. An earlier release"),
               QStringLiteral(
                   "0 warning: The setting \u201CColour: red\u201D on the first row is not understood"),
               QStringLiteral(
                   "0 warning: Each attempt is to draw 4 questions of every category, but these have "
                   "fewer and give all they have: \u201CCities\u201D, \u201CSums\u201D."),
               QStringLiteral("1 note: A test titled \u201CMixed\u201D with 6 questions"),
               QStringLiteral("4 warning: Question 3 has the wrong choice \u201CFalse\u201D twice"),
               QStringLiteral("5 warning: A wrong choice of question 4 is its answer \u201CParis\u201D"),
               QStringLiteral("5 warning: The category \u201CCities\u201D has only 3 different answer(s)")};
    // Media paths are judged relative to the test's folder. A path that climbs out with ../ is an
    // error, while a picture without a description is only a warning.
    QTest::addRow("pictures and sounds")
        << QStringLiteral("media/media.csv") << true
        << QStringList{
               QStringLiteral("0 note: Beyond its questions the test has: 2 picture(s); 1 sound(s). An "),
               QStringLiteral("1 note: A test titled \u201CMedia\u201D with 6 questions"),
               QStringLiteral("3 warning: Question 2: \u201C"),
               QStringLiteral("3 warning: The picture of question 2 has no description"),
               QStringLiteral("4 error: Question 3: \u201C../anthem.ogg\u201D leaves the test's folder")};
    QTest::addRow("EOT as an answer")
        << QStringLiteral("eot_answer.csv") << true
        << QStringList{
               QStringLiteral("0 error: The test has 4 questions"), QStringLiteral("1 note: "),
               QStringLiteral("6 error: The answer is exactly \u201CEOT\u201D, which ends the test here: "
                              "this question and the 3 rows after it are not read.")};
    QTest::addRow("two different answers")
        << QStringLiteral("true_false.csv") << true
        << QStringList{
               QStringLiteral("0 error: The test has only 2 different answers;"),
               QStringLiteral("1 note: "),
               QStringLiteral("4 warning: Question 3 has the same answer \u201CTrue\u201D as question 1."),
               QStringLiteral("5 warning: Question 4 has the same answer \u201CFalse\u201D as question 2."),
               QStringLiteral("6 warning: Question 5 has the same answer \u201CTrue\u201D"),
               QStringLiteral("7 warning: Question 6 has the same answer \u201CFalse\u201D"),
               QStringLiteral("8 warning: Question 7 has the same answer \u201CTrue\u201D")};
    // A repeated fluid part warns that the results keep only the last answer for it. An empty
    // answer is a warning, not an error.
    QTest::addRow("repeated fluid part, empty and repeated answers")
        << QStringLiteral("repeats.csv") << true
        << QStringList{
               QStringLiteral("1 note: "),
               QStringLiteral("4 warning: Question 3 has the same fluid part \u201CAlabama\u201D as "
                              "question 1; the results record the answer of the last"),
               QStringLiteral("5 warning: Question 4 has no answer"),
               QStringLiteral("6 warning: Question 5 has the same answer \u201CJuneau\u201D as question 2.")};
    // Already in UTF-8, the test stays so: letters Windows-1252 lacks change nothing.
    QTest::addRow("outside Windows-1252")
        << QStringLiteral("greek.csv") << true
        << QStringList{
               QStringLiteral("1 note: A test titled \u201CGreek\u201D with 6 questions, read as UTF-8 "
                              "text with a byte-order mark; its fields are separated by commas.")};
    // An EOT title ends the test before any question, so the count is 0 and both the count error
    // and the title error appear.
    QTest::addRow("EOT as the title")
        << QStringLiteral("eot_title.csv") << true
        << QStringList{
               QStringLiteral("0 error: The test has 0 questions"), QStringLiteral("1 note: "),
               QStringLiteral("1 error: The title is exactly \u201CEOT\u201D, which ends the test before "
                              "its first question: the 7 rows after it are not read.")};
    // A missing end record is only a warning, so the file is still a test with no errors.
    QTest::addRow("no end record") << QStringLiteral("no_end.csv") << true
                                   << QStringList{QStringLiteral("0 warning: The file has no end record"),
                                                  QStringLiteral("1 note: ")};
    QTest::addRow("rows after the end record")
        << QStringLiteral("after_end.csv") << true
        << QStringList{
               QStringLiteral("1 note: "),
               QStringLiteral("8 warning: The test ends here, at EOT; the row after it is not read.")};
    QTest::addRow("spreadsheet export")
        << QStringLiteral("spreadsheet.csv") << true
        << QStringList{
               QStringLiteral(
                   "1 note: A test titled \u201CQuotes\u201D with 6 questions, read as UTF-8 text; its "
                   "fields are separated by semicolons."),
               QStringLiteral(
                   "1 note: Empty cells after the fourth column were ignored on lines 1, 3, 4 and 4 more."),
               QStringLiteral(
                   "2 warning: Text after the fourth column is ignored on line 2, first \u201Ccheck "
                   "spelling!\u201D."),
               QStringLiteral("2 note: Doubled double quotes (\"\") were read as one on line 2."),
               QStringLiteral("4 note: Empty rows were skipped on line 4."),
               QStringLiteral("5 note: Blank lines were skipped on line 5."),
               QStringLiteral("6 warning: A question stands over more than one line on line 6")};
    // A blank after a closing quote loses nothing; text there is lost without a word from the reader.
    QTest::addRow("text after a closing quote")
        << QStringLiteral("stray_quote.csv") << true
        << QStringList{
               QStringLiteral("1 note: A test titled \u201CStray Quotes\u201D with 6 questions"),
               QStringLiteral("3 warning: Text after a closing double quote is dropped on lines 3 and "
                              "5, first \u201Cbig\" apple is \"\u201D: a double quote inside a quoted "
                              "cell ends it there. Write it as two double quotes (\"\") to keep it.")};
    // Typed by hand with a blank after each comma, a cell's quotes become part of its text.
    // (Not a .csv: the export round trips take every .csv fixture as a sample test.)
    QTest::addRow("blank before a quote")
        << QStringLiteral("blank_before_quote.txt") << true
        << QStringList{
               QStringLiteral("1 note: A test titled \u201CSpaced\u201D with 6 questions"),
               QStringLiteral("2 warning: A cell begins with a blank before its double quote on lines 2 "
                              "and 6, so the quotes are read as part of its text, first \u201C "
                              "\"The Capital of : \"\u201D. Write no blank between the separator "
                              "and the quote.")};
    QTest::addRow("bot in lower case")
        << QStringLiteral("lower_bot.csv") << false
        << QStringList{
               QStringLiteral("1 error: \u201C"),
               QStringLiteral("1 error: Its first cell is \u201Cbot\u201D; a test begins with exactly BOT")};
    // A file that cannot be opened is no test and gets a single file-wide error.
    QTest::addRow("missing file") << QStringLiteral("missing.csv") << false
                                  << QStringList{QStringLiteral("0 error: \u201C")};
}

// Besides the findings, each row checks isTest and checks that hasErrors() agrees with whether any
// expected entry contains " error: ". So a row that lists an error also asserts the report counts
// as failed, and a row without one asserts it does not.
void CheckerTest::checkTestFile()
{
    QFETCH(QString, file);
    QFETCH(bool, isTest);
    QFETCH(QStringList, findings);

    const CheckReport report = quorbel::checkTestFile(dataFile(file));
    QCOMPARE(report.isTest, isTest);
    compareFindings(described(report), findings);
    QCOMPARE(report.hasErrors(), std::any_of(findings.cbegin(), findings.cend(), [](const QString &f) {
                 return f.contains(QLatin1String(" error: "));
             }));
}

// Builds one tab-separated test in memory and encodes it in four ways, so the rows differ only in
// their bytes and in the encoding the note must name.
void CheckerTest::encodingIsNamedAsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");

    // The é in the title is the only character outside ASCII, so it is what shows whether the
    // bytes were decoded in the right encoding.
    QString text = QStringLiteral("BOT\tT\u00E9\tQuestion\tAnswer\r\n");
    // Six questions, the least a test needs according to the count errors elsewhere, so no finding
    // besides the note is expected.
    for (int i = 1; i <= 6; ++i)
        text += QStringLiteral("%1\tS\tF%1\tA%1\r\n").arg(i);
    text += QStringLiteral("EOT\t\t\t\r\n");
    // Each UTF-16 buffer starts with its byte-order mark, written in the byte order that row uses.
    QByteArray utf16le("\xFF\xFE");
    QByteArray utf16be("\xFE\xFF");
    // Each QChar is split into its low and high byte. Every character here fits in one UTF-16
    // unit, so one unit per QChar is enough. For é, 0x00E9 becomes E9 00 in little-endian and 00
    // E9 in big-endian.
    for (const QChar c : std::as_const(text)) {
        utf16le += char(c.unicode() & 0xFF);
        utf16le += char(c.unicode() >> 8);
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xFF);
    }
    // Excel's "Unicode Text" is read from its UTF-8, but it is no UTF-8 file.
    QTest::addRow("UTF-16 LE") << utf16le << "UTF-16 text with a byte-order mark";
    QTest::addRow("UTF-16 BE") << utf16be << "UTF-16 text with a byte-order mark";
    QTest::addRow("UTF-8 with its mark")
        << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << "UTF-8 text with a byte-order mark";
    // toLatin1 gives one byte per character. Windows-1252 agrees with Latin-1 from 0xA0 to 0xFF,
    // so the byte for é is the same in both.
    QTest::addRow("Windows-1252") << text.toLatin1() << "Windows-1252 text";
}

// Saves the bytes under a .csv name in a fresh folder. It then checks that the title decodes to
// "Té" and that the note names the expected encoding and tabs as the separator.
void CheckerTest::encodingIsNamedAsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("sheet.csv"));
    // The save must succeed, or the check that follows would read no file at all.
    QVERIFY(saveFileAtomically(path, bytes).has_value());

    const CheckReport report = quorbel::checkTestFile(path);
    QVERIFY(report.isTest);
    QCOMPARE(report.title, QStringLiteral("T\u00E9"));
    compareFindings(described(report),
                    {QStringLiteral("1 note: A test titled \u201CT\u00E9\u201D with 6 questions, read as ") +
                     encoding + QStringLiteral("; its fields are separated by tabs.")});
}

// Each row holds bytes the checker refuses as a test, together with the start of the explanation
// spreadsheetTestProblem must give for them.
void CheckerTest::spreadsheetProblemNamesTheCause_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");

    // Lower-case "bot" keeps these rows from being a test whatever their encoding, so what is
    // under test is the explanation, not whether the file is accepted.
    const QByteArray rows("bot,T,Question,Answer\r\n1,S,F1,A1\r\n2,S,F2,A2\r\nEOT,,,\r\n");
    QByteArray utf16le("\xFF\xFE");
    QByteArray utf16be("\xFE\xFF");
    // Every byte here is ASCII, so the UTF-16 form pairs each byte with a zero byte: after it for
    // little-endian, before it for big-endian.
    for (const char c : rows) {
        utf16le += QByteArray(1, c) + '\0';
        utf16be += QByteArray(1, '\0') + c;
    }
    // UTF-16 with its mark and a first line "sep=;" are read as tests: what keeps
    // these files out is their first cell, and that is what must be told.
    QTest::addRow("UTF-16 LE, bot in lower case") << utf16le << "Its first cell is \u201Cbot\u201D";
    QTest::addRow("UTF-16 BE, bot in lower case") << utf16be << "Its first cell is \u201Cbot\u201D";
    QTest::addRow("sep line, bot in lower case")
        << QByteArray("sep=,\r\n") + rows << "Its first cell is \u201Cbot\u201D";
    // BOT moved to the second column leaves the first cell empty, and the explanation must say
    // where the BOT row really begins.
    QTest::addRow("sep line, BOT in column B")
        << QByteArray("sep=;\r\n;BOT;T;Question;Answer\r\n1;S;F;A\r\n") << "Its BOT row begins in column B";
    QTest::addRow("sep line, heading row")
        << QByteArray("sep=;\r\nN;S;F;A\r\nBOT;T;Question;Answer\r\n") << "Its BOT row is on line 3";
    // A line the reader does not take for a separator's name is in the way, as before.
    QTest::addRow("spaced sep line")
        << QByteArray("sep= ;\r\nBOT;T;Question;Answer\r\n")
        << "Its first line \u201Csep= ;\u201D is a note for spreadsheet programs";
}

// Each row must first be refused by the checker and then get an explanation starting with the
// expected text. On failure, the whole explanation is printed.
void CheckerTest::spreadsheetProblemNamesTheCause()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("sheet.csv"));
    QVERIFY(saveFileAtomically(path, bytes).has_value());

    QVERIFY(!quorbel::checkTestFile(path).isTest);
    const std::optional<QString> problem = spreadsheetTestProblem(path);
    QVERIFY(problem.has_value());
    QVERIFY2(problem->startsWith(said), qPrintable(*problem));
}

// Gives a test-like name to a link to a named pipe and asks for an explanation on a worker thread.
// That way, a blocking open or read shows up as a timeout instead of hanging the test runner.
void CheckerTest::spreadsheetProblemLeavesPipesAlone()
{
#ifdef Q_OS_UNIX
    // The chooser lists a link to a named pipe among the tests; opened to be read, the
    // pipe would hold the window until something writes into it.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // The pipe is made readable and writable by its owner only, 0600.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const QString link = dir.filePath(QStringLiteral("test.csv"));
    // The link ends in .csv, so it looks like a test by its name alone.
    QVERIFY(QFile::link(pipe, link));

    // done is atomic because the worker sets it while the main thread polls it.
    std::atomic<bool> done{false};
    std::optional<QString> problem;
    // problem is written by the worker and read only after join(), which orders the write before
    // the read.
    std::thread looking([&] {
        problem = spreadsheetTestProblem(link);
        done = true;
    });
    // Waits up to 50 rounds of 10 ms, about half a second, for the worker to finish.
    for (int i = 0; i < 50 && !done; ++i)
        QThread::msleep(10);
    // The result is sampled before any writer touches the pipe. A check that only returned because
    // of the writer below still counts as having waited.
    const bool answered = done;
    if (!answered) {
        // A writer that comes and goes lets the waiting read end, so the test itself never hangs.
        QFile writer(pipe);
        // Opening the pipe for writing and closing it again gives a blocked reader end of file, so
        // the worker can return and be joined.
        if (writer.open(QIODevice::WriteOnly))
            writer.close();
    }
    // The thread is joined before any QVERIFY can return from the slot, because destroying a
    // joinable std::thread calls std::terminate.
    looking.join();
    QVERIFY2(answered, "the check waited on a named pipe");
    // A pipe is not a file the explanation applies to, so none is expected.
    QVERIFY(!problem.has_value());
#else
    QSKIP("Named pipes are a Unix matter.");
#endif
}

// Each row sets how many questions to write and lists the findings the check must give. The counts
// sit at and just past the 498-question limit that the messages state.
void CheckerTest::pastTheLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("findings");
    // The last question repeats the answer of the first: told only while it is loaded.
    QTest::addRow("exactly the limit")
        << 498
        << QStringList{QStringLiteral("1 note: A test titled \u201CLong\u201D with 498 questions"),
                       QStringLiteral("499 warning: Question 498 has the same answer \u201CA1\u201D as "
                                      "question 1.")};
    QTest::addRow("one past the limit")
        << 499
        << QStringList{QStringLiteral("1 note: A test titled \u201CLong\u201D with 499 questions"),
                       QStringLiteral("500 warning: Question 499 and the 0 after it are ignored: a test "
                                      "holds at most 498 questions.")};
    QTest::addRow("two past the limit")
        << 500
        << QStringList{QStringLiteral("1 note: A test titled \u201CLong\u201D with 500 questions"),
                       QStringLiteral("500 warning: Question 499 and the 1 after it are ignored: a test "
                                      "holds at most 498 questions.")};
}

// Writes the questions with writeTestFile, so the layout comes from the writer rather than from a
// fixture. The same list is then checked both as a saved file and as questions about to be saved.
void CheckerTest::pastTheLimit()
{
    QFETCH(int, count);
    QFETCH(QStringList, findings);
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("Long.csv"));
    QVector<Question> questions;
    // Question i gets answer Ai, except the last, which reuses A1 to plant one duplicate.
    for (int i = 1; i <= count; ++i)
        questions.append({QString::number(i), QStringLiteral("Stationary : "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg(i == count ? 1 : i)});
    QVERIFY(writeTestFile(path, QStringLiteral("Long"), questions).has_value());

    const CheckReport report = quorbel::checkTestFile(path);
    // questionCount counts every question in the file, even those past the limit.
    QCOMPARE(report.questionCount, count);
    compareFindings(described(report), findings);
    // In all three rows, going past the limit is a warning and not an error.
    QVERIFY(!report.hasErrors());

    // The same limit holds for a test about to be written.
    const CheckReport before = quorbel::checkQuestions(QStringLiteral("Long"), questions);
    QCOMPARE(before.findings.size(), 1);
    QCOMPARE(before.findings.front().message, report.findings.back().message);
}

void CheckerTest::checkQuestions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("findings");

    // Six distinct answers meet the minimum count and draw no finding.
    const QStringList six{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                          QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
    QTest::addRow("six different answers") << QStringLiteral("T") << six << QStringList();
    QStringList withEot = six;
    // Only the third answer becomes EOT, so the error names question 3.
    withEot[2] = QStringLiteral("EOT");
    QTest::addRow("EOT as an answer")
        << QStringLiteral("T") << withEot
        << QStringList{QStringLiteral("0 error: The answer of question 3 is exactly \u201CEOT\u201D, which "
                                      "would end the test there.")};
    // Only the exact upper-case "EOT" with no blanks ends a test. Lower case, a trailing blank and
    // mixed case are plain answers, and the six still differ.
    QTest::addRow("EOT with other letter cases is text")
        << QStringLiteral("T")
        << QStringList{QStringLiteral("eot"), QStringLiteral("EOT "), QStringLiteral("Eot"),
                       QStringLiteral("d"),   QStringLiteral("e"),    QStringLiteral("f")}
        << QStringList();
    // The choices are told apart by their exact texts, so answers that differ only where a
    // student cannot see it may both stand among the choices of one question.
    QTest::addRow("answers that look the same")
        << QStringLiteral("T") << QStringList{QStringLiteral("Juneau"),     QStringLiteral("b"),
                                              QStringLiteral("Juneau "),    QStringLiteral("two\r\nlines"),
                                              QStringLiteral("two\nlines"), QStringLiteral("\u00A0b")}
        << QStringList{
               QStringLiteral(
                   "0 warning: Question 3 has the answer \u201CJuneau \u201D, which looks the same as "
                   "the answer \u201CJuneau\u201D of question 1"),
               QStringLiteral(
                   "0 warning: Question 5 has the answer \u201Ctwo\nlines\u201D, which looks the same "
                   "as the answer \u201Ctwo\r\nlines\u201D of question 4"),
               QStringLiteral(
                   "0 warning: Question 6 has the answer \u201C\u00A0b\u201D, which looks the same as "
                   "the answer \u201Cb\u201D of question 2")};
    // A text that holds a place marker of the message itself is shown as it is.
    QTest::addRow("answer with a percent sign and a digit")
        << QStringLiteral("T") << QStringList{QStringLiteral("%3"), QStringLiteral("b"), QStringLiteral("c"),
                                              QStringLiteral("%3"), QStringLiteral("e"), QStringLiteral("f")}
        << QStringList{
               QStringLiteral("0 warning: Question 4 has the same answer \u201C%3\u201D as question 1.")};
    // An EOT title is an error even for questions that are not yet in any file.
    QTest::addRow("EOT as the title")
        << QStringLiteral("EOT") << six
        << QStringList{QStringLiteral("0 error: The title is exactly \u201CEOT\u201D")};
    // mid(0, 2) keeps the first two answers, giving two questions where six are needed.
    QTest::addRow("few") << QStringLiteral("T") << six.mid(0, 2)
                         << QStringList{QStringLiteral(
                                "0 error: The test has 2 questions; a test needs at least 6.")};
    // A title with Ω, which Windows-1252 lacks, is only a warning.
    QTest::addRow("title outside Windows-1252")
        << QStringLiteral("\u03A9 test") << six
        << QStringList{QStringLiteral("0 warning: The title cannot be saved in Windows-1252")};
    // The three answers Windows-1252 cannot hold share one warning. It lists each such character
    // once, in order of first appearance: α, Ж, then ∀. The α in the fifth answer is not listed
    // again.
    QTest::addRow("answers outside Windows-1252")
        << QStringLiteral("T") << QStringList{QStringLiteral("\u03B1"),       QStringLiteral("b"),
                                              QStringLiteral("\u0416"),       QStringLiteral("d"),
                                              QStringLiteral("\u03B1\u2200"), QStringLiteral("f")}
        << QStringList{QStringLiteral("0 warning: \u201C\u03B1\u0416\u2200\u201D cannot be saved in "
                                      "Windows-1252, so the test is saved as UTF-8")};
    // The euro sign and curly quotes are Windows-1252 bytes (0x80, 0x93, 0x94), as are
    // Latin-1 letters.
    QTest::addRow("euro, curly quotes and Latin-1 letters")
        << QStringLiteral("\u20AC \u201Cprice\u201D")
        << QStringList{QStringLiteral("5 \u20AC"),      QStringLiteral("\u201Cb\u201D"),
                       QStringLiteral("\u2018c\u2019"), QStringLiteral("\u00E9t\u00E9"),
                       QStringLiteral("\u2026\u2122"),  QStringLiteral("\u0152\u0178")}
        << QStringList();
}

// Answer i becomes question i+1 with a fixed category and fluid part L0, L1 and so on. Only the
// title and the answers vary between rows, so fluid parts never repeat.
void CheckerTest::checkQuestions()
{
    QFETCH(QString, title);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, findings);

    QVector<Question> questions;
    for (int i = 0; i < answers.size(); ++i)
        questions.append(
            {QString::number(i + 1), QStringLiteral("Letter : "), QStringLiteral("L%1").arg(i), answers[i]});
    const CheckReport report = quorbel::checkQuestions(title, questions);
    compareFindings(described(report), findings);
}

// Each row runs the built program with the given arguments. It checks the exit status and a text
// expected somewhere on standard output and on standard error.
void CheckerTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the window starts
    // A text standard output must contain; empty means standard output must be empty.
    QTest::addColumn<QString>("out");
    // A text standard error must contain; empty means standard error must be empty.
    QTest::addColumn<QString>("err");

    const QString good = dataFile(QStringLiteral("good.csv"));
    const QString few = dataFile(QStringLiteral("few.csv"));
    const QString spreadsheet = dataFile(QStringLiteral("spreadsheet.csv"));
    // With no arguments no command runs and the window would start, so no status comes back, and
    // that is compared as -1.
    QTest::addRow("no arguments") << QStringList() << -1 << QString() << QString();
    // Toolkit options are not taken as files or unknown options: the window still starts.
    QTest::addRow("toolkit options only")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("--platform=offscreen"), QStringLiteral("-reverse")}
        << -1 << QString() << QString();
    // Findings are written to standard output as path:line: severity: message, and a clean test
    // exits with 0.
    QTest::addRow("a test") << QStringList{QStringLiteral("--check"), good} << 0
                            << good + QStringLiteral(":1: note: ") << QString();
    // Warnings alone leave the exit status at 0.
    QTest::addRow("warnings alone") << QStringList{QStringLiteral("--check"), spreadsheet} << 0
                                    << spreadsheet + QStringLiteral(":2: warning: ") << QString();
    // One file with errors among good ones makes the status 1. File-wide findings have no :line
    // part after the path.
    QTest::addRow("one file with errors")
        << QStringList{QStringLiteral("--check"), good, few} << 1
        << few + QStringLiteral(": error: The test has 3 questions") << QString();
    // --check may also come after its files.
    QTest::addRow("files before the option")
        << QStringList{few, QStringLiteral("--check")} << 1 << few + QStringLiteral(": error: ") << QString();
    // A missing file is a failure with status 1, named by the path exactly as given.
    QTest::addRow("missing file") << QStringList{QStringLiteral("--check"), QStringLiteral("nowhere.csv")}
                                  << 1 << QStringLiteral("nowhere.csv: error: ") << QString();
    // A file that is not a test fails with status 1 and an error on its first line.
    QTest::addRow("not a test") << QStringList{QStringLiteral("--check"),
                                               dataFile(QStringLiteral("lower_bot.csv"))}
                                << 1 << QStringLiteral(":1: error: ") << QString();
    const QString classList = dataFile(QStringLiteral("classlist/Class list.csv"));
    // --check also accepts a class list. The second expected line shows that a class-list warning
    // names its row inside the message rather than as :line.
    QTest::addRow("a class list")
        << QStringList{QStringLiteral("--check"), classList} << 0
        << classList +
               QStringLiteral(":1: note: A class list of 3 student(s), 1 of them with extra time.\n") +
               classList + QStringLiteral(": warning: row 4: the extra time of Cai Yu")
        << QString();
    const QString noNames = dataFile(QStringLiteral("nonamelist/Class list.csv"));
    // A class list that cannot be read fails with status 1.
    QTest::addRow("a class list without names")
        << QStringList{QStringLiteral("--check"), noNames} << 1
        << noNames + QStringLiteral(": error: The class list cannot be read: ") << QString();
    // Usage mistakes exit with 2 and write only to standard error, with the program name in front.
    QTest::addRow("no files") << QStringList{QStringLiteral("--check")} << 2 << QString()
                              << QStringLiteral("quorbel: --check needs at least one test file.");
    QTest::addRow("unknown option") << QStringList{QStringLiteral("--chek"), good} << 2 << QString()
                                    << QStringLiteral("quorbel: Unknown option \u201Cchek\u201D.");
    // A bare file with no command is refused rather than opened in the window.
    QTest::addRow("files without a command") << QStringList{good} << 2 << QString()
                                             << QStringLiteral("quorbel: files are read only with a command");
    // --help exits with 0 and lists the options on standard output.
    QTest::addRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--check")
                          << QString();
    QTest::addRow("help names the report")
        << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--report <FOLDER>") << QString();

    const QString classFolder = QStringLiteral(QUORBEL_TEST_DATA "/classresults/class");
    // --report writes CSV to standard output by default. A file in the folder that is not a
    // results file is mentioned on standard error without failing the command.
    QTest::addRow("report as csv") << QStringList{QStringLiteral("--report"), classFolder} << 0
                                   << QStringLiteral(
                                          "Alice,State Capitals,2024-03-02 09:00:05,6,6,6,100,Finished,")
                                   << QStringLiteral("is not a results file");
    // --test limits the report to one test and --format chooses HTML. A results file without its
    // end record is only mentioned on standard error.
    QTest::addRow("report of one test as html")
        << QStringList{QStringLiteral("--report"), classFolder,
                       QStringLiteral("--test"),   QStringLiteral("Times Tables, Part 1"),
                       QStringLiteral("--format"), QStringLiteral("html")}
        << 0 << QStringLiteral("<h1>Class results: Times Tables, Part 1</h1>") << QStringLiteral("no EOR");
    // --test=value is accepted as well as a separate value. A test nobody took fails with status 1
    // and writes nothing to standard output.
    QTest::addRow("report of a test nobody took")
        << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("--test=Nobody")} << 1
        << QString() << QStringLiteral("No attempt at the test \u201CNobody\u201D");
    // A folder that exists but holds no results fails with status 1. A folder that does not exist
    // is a usage error with status 2.
    QTest::addRow("report of a folder without results")
        << QStringList{QStringLiteral("--report"), QStringLiteral(QUORBEL_TEST_DATA "/checker")} << 1
        << QString() << QStringLiteral("No results files were found");
    QTest::addRow("report of a missing folder")
        << QStringList{QStringLiteral("--report"), classFolder + QStringLiteral("/missing")} << 2 << QString()
        << QStringLiteral("is not a folder");
    // An unknown format is a usage error, and the message lists the formats that are accepted.
    QTest::addRow("report in an unknown format")
        << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("--format"),
                       QStringLiteral("xml")}
        << 2 << QString() << QStringLiteral("use csv, html, json, pdf, moodle-grades or xapi");
    QTest::addRow("report without its folder")
        << QStringList{QStringLiteral("--report")} << 2 << QString()
        << QStringLiteral("quorbel: Missing value after \u201C--report\u201D.");
    // The report takes exactly one folder, so a second path is refused as a usage error.
    QTest::addRow("report of two folders") << QStringList{QStringLiteral("--report"), classFolder, good} << 2
                                           << QString() << QStringLiteral("is one too many");
    // --format without --report is a usage error even beside another command.
    QTest::addRow("report setting without the report")
        << QStringList{QStringLiteral("--check"), good, QStringLiteral("--format"), QStringLiteral("csv")}
        << 2 << QString() << QStringLiteral("quorbel: --format goes with --report.");
    // Two commands at once is a usage error, whichever comes first.
    QTest::addRow("report and check at once")
        << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("--check")} << 2 << QString()
        << QStringLiteral("give one command at a time");
    // --version exits with 0 and writes the name and version to standard output.
    QTest::addRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("quorbel 1.0")
                             << QString();

    // Where -o may point, and targets refused before any results are read.
    QTest::addRow("report to the standard output")
        << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("-o"), QStringLiteral("-")}
        << 0 << QStringLiteral("Alice,State Capitals,2024-03-02 09:00:05,6,6,6,100,Finished,")
        << QStringLiteral("is not a results file");
    // Added only where /dev/null exists. Writing the report into a device succeeds and leaves
    // standard output empty.
    if (QFileInfo::exists(QStringLiteral("/dev/null")))
        QTest::addRow("report into a device")
            << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("-o"),
                           QStringLiteral("/dev/null")}
            << 0 << QString() << QStringLiteral("is not a results file");
    // A target inside a missing folder fails with status 1: the arguments are well formed, but the
    // target cannot be used.
    QTest::addRow("report into a missing folder")
        << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("-o"),
                       classFolder + QStringLiteral("/missing/report.csv")}
        << 1 << QString() << QStringLiteral("/missing\u201D does not exist.");
    // A target that is an existing folder cannot be written over and fails with status 1.
    QTest::addRow("report onto a folder")
        << QStringList{QStringLiteral("--report"), classFolder, QStringLiteral("-o"), classFolder} << 1
        << QString() << QStringLiteral("cannot be written: a folder of that name is in the way.");
    // With -o -, the converted GIFT text goes to standard output and the notes go to standard
    // error, named after "-".
    QTest::addRow("conversion to the standard output")
        << QStringList{QStringLiteral("--convert"), good,
                       QStringLiteral("--to"),      QStringLiteral("gift"),
                       QStringLiteral("-o"),        QStringLiteral("-")}
        << 0 << QStringLiteral("::1::") << QStringLiteral("-: note: ");
    // A trailing slash makes the target a folder, and a missing folder is refused with status 1.
    QTest::addRow("conversion into a missing folder")
        << QStringList{QStringLiteral("--convert"), good,
                       QStringLiteral("--to"),      QStringLiteral("gift"),
                       QStringLiteral("-o"),        classFolder + QStringLiteral("/missing/")}
        << 1 << QString() << QStringLiteral("cannot be written: there is no folder of that name.");
}

// Runs the program through runQuorbel and reads its exit status and both streams as text.
void CheckerTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const CommandRun result = runQuorbel(arguments);
    // No status, when the window would start, is compared as -1.
    QCOMPARE(result.status.value_or(-1), status);
    QVERIFY2(result.out.contains(out), qPrintable(result.out));
    QVERIFY2(result.err.contains(err), qPrintable(result.err));
    // contains() with an empty string is always true, so an empty expectation also needs this
    // exact check to require that the stream stays empty.
    if (out.isEmpty())
        QCOMPARE(result.out, QString());
    if (err.isEmpty())
        QCOMPARE(result.err, QString());
}

// Files converted into one test are numbered anew, from 1, whatever their own numbers.
void CheckerTest::convertedQuestionsAreNumberedFromOne()
{
    // few.csv has 3 questions and good.csv has 6, so the merged test has 9. It is written as a BOT
    // row, nine question rows numbered 1 to 9 and an EOT row: 11 lines in all. The title comes
    // from the first file.
    const CommandRun result =
        runQuorbel({QStringLiteral("--convert"), dataFile(QStringLiteral("few.csv")),
                    dataFile(QStringLiteral("good.csv")), QStringLiteral("--to"), QStringLiteral("quorbel"),
                    QStringLiteral("-o"), QStringLiteral("-")});
    QCOMPARE(result.status.value_or(-1), 0);
    // Rows end in CR LF, and SkipEmptyParts drops the empty piece after the last one.
    const QStringList lines = result.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 11);
    QVERIFY(lines.first().startsWith(QStringLiteral("\"BOT\",\"Few\"")));
    for (int i = 1; i <= 9; ++i)
        QVERIFY2(lines.at(i).startsWith(QStringLiteral("\"%1\",").arg(i)), qPrintable(lines.at(i)));
    QVERIFY(lines.last().startsWith(QStringLiteral("\"EOT\"")));
}

void CheckerTest::commandLineOutput()
{
    // One line per finding, file-wide ones without a line number, in the order of the lines.
    const QString file = dataFile(QStringLiteral("eot_answer.csv"));
    // Unlike the substring checks in commandLine, the whole output must match exactly, line by
    // line.
    const CommandRun result = runQuorbel({QStringLiteral("--check"), file});
    QCOMPARE(result.status.value_or(-1), 1);
    // Findings are separated by newlines; the empty piece after the final newline is dropped.
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(
        lines,
        (QStringList{
            file + QStringLiteral(": error: The test has 4 questions; a test needs at least 6."),
            file + QStringLiteral(
                       ":1: note: A test titled \u201CCapitals\u201D with 4 questions, read as UTF-8 text; "
                       "its fields are separated by commas."),
            file + QStringLiteral(
                       ":6: error: The answer is exactly \u201CEOT\u201D, which ends the test here: this "
                       "question and the 3 rows after it are not read.")}));
}

// Writes an HTML report through -o and checks that standard output stays empty. The page must
// contain a row from the class data and declare windows-1252 as its charset.
void CheckerTest::reportWritesFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("class report.html"));
    const CommandRun result =
        runQuorbel({QStringLiteral("--report"), QStringLiteral(QUORBEL_TEST_DATA "/classresults/class"),
                    QStringLiteral("--format=html"), QStringLiteral("-o"), file});
    QCOMPARE(result.status.value_or(-1), 0);
    QCOMPARE(result.out, QString());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray page = written.readAll();
    QVERIFY2(page.contains("<td>Cho, Min</td>"), page.left(2000).constData());
    QVERIFY(page.contains("charset=\"windows-1252\""));

    // A file that cannot be written is a failure, with the reason, and nothing on the standard output.
    const CommandRun blocked =
        runQuorbel({QStringLiteral("--report"), QStringLiteral(QUORBEL_TEST_DATA "/classresults/class"),
                    QStringLiteral("-o"), dir.path()});
    // Status 1 with a reason on standard error and nothing on standard output.
    QCOMPARE(blocked.status.value_or(-1), 1);
    QCOMPARE(blocked.out, QString());
    QVERIFY(!blocked.err.isEmpty());
}

// Sends a JSON report through -o into a named pipe read by cat, and checks that the pipe received
// the report instead of being replaced by a file.
void CheckerTest::reportIntoPipe()
{
#ifdef Q_OS_UNIX
    // A named pipe cannot be replaced by a file: the report must go into it, to whoever reads it.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("report pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QProcess reader;
    // cat opens the pipe for reading first. Without a reader, the program's open for writing would
    // block.
    reader.start(QStringLiteral("cat"), {pipe});
    if (!reader.waitForStarted())
        QSKIP("No cat to read the pipe.");
    const CommandRun result =
        runQuorbel({QStringLiteral("--report"), QStringLiteral(QUORBEL_TEST_DATA "/classresults/class"),
                    QStringLiteral("--format=json"), QStringLiteral("-o"), pipe});
    // cat ends once the writer closes the pipe. After 5 s it is killed, so a reader that never
    // sees end of file cannot hang the test.
    if (!reader.waitForFinished(5000))
        reader.kill();
    QCOMPARE(result.status.value_or(-1), 0);
    QCOMPARE(result.out, QString());
    const QByteArray received = reader.readAllStandardOutput();
    // The received bytes must be a JSON object carrying the class-report marker.
    QVERIFY2(received.startsWith("{") && received.contains("\"quorbel-class-report\""),
             received.left(200).constData());
    // The pipe must still exist and still not be a regular file.
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
#else
    QSKIP("Named pipes are a Unix matter.");
#endif
}

// The same partial-failure check is run once for each of these report formats.
void CheckerTest::reportOfUnreadFileFailsInPart_data()
{
    QTest::addColumn<QString>("format");
    QTest::addRow("csv") << QStringLiteral("csv");
    QTest::addRow("json") << QStringLiteral("json");
    QTest::addRow("html") << QStringLiteral("html");
}

// A results file the report could not read at all (its name is no text the system can
// give) is a failure of the command, though the report of the others is still written.
void CheckerTest::reportOfUnreadFileFailsInPart()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, format);
    QTemporaryDir dir;
    const QString results = dir.filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkpath(results));
    // A readable results file, copied from the class fixture, supplies the rows the report must
    // still contain.
    const QString good = QStringLiteral("State Capitals_Alice_100 percent_3-2-2024_9 00 05_AM_Results.csv");
    QVERIFY(QFile::copy(QStringLiteral(QUORBEL_TEST_DATA "/classresults/class/Tests/Results/") + good,
                        QDir(results).filePath(good)));
    // The name ends in a byte that is not valid UTF-8. The file is made with raw open(), because
    // QFile needs the name as text.
    const QByteArray badName = QFile::encodeName(results) + "/Bob\xff_Results.csv";
    // O_EXCL makes the open fail if the name already exists. The descriptor is closed straight
    // away, since only the name is needed.
    const int fd = ::open(badName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    // QTemporaryDir cannot remove a name it cannot give as text.
    auto removeBadName = qScopeGuard([&badName] { ::unlink(badName.constData()); });

    const CommandRun result =
        runQuorbel({QStringLiteral("--report"), dir.path(), QStringLiteral("--format"), format});
    // Status 1, yet standard output still holds the readable file's rows, and standard error names
    // the invalid UTF-8.
    QCOMPARE(result.status.value_or(-1), 1);
    QVERIFY2(result.out.contains(QStringLiteral("Alice")), qPrintable(result.out.left(300)));
    QVERIFY2(result.err.contains(QStringLiteral("not valid UTF-8")), qPrintable(result.err));

    // The same folder without it is a success.
    QVERIFY(::unlink(badName.constData()) == 0);
    removeBadName.dismiss();
    const CommandRun whole =
        runQuorbel({QStringLiteral("--report"), dir.path(), QStringLiteral("--format"), format});
    QCOMPARE(whole.status.value_or(-1), 0);
    QCOMPARE(whole.err, QString());
#else
    QSKIP("byte names are made on Unix");
#endif
}

// /dev/null accepts and discards every write. /dev/full refuses writes, so output sent there is
// lost.
void CheckerTest::lostOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sink");
    QTest::addColumn<bool>("fails");

    const QStringList check{QStringLiteral("--check"), dataFile(QStringLiteral("good.csv"))};
    const QStringList report{QStringLiteral("--report"),
                             QStringLiteral(QUORBEL_TEST_DATA "/classresults/class")};
    const QStringList convert{QStringLiteral("--convert"), dataFile(QStringLiteral("good.csv")),
                              QStringLiteral("--to"),      QStringLiteral("gift"),
                              QStringLiteral("-o"),        QStringLiteral("-")};
    // /dev/null keeps the output from failing, so the command succeeds.
    QTest::addRow("check, output kept") << check << QStringLiteral("/dev/null") << false;
    QTest::addRow("check, output lost") << check << QStringLiteral("/dev/full") << true;
    QTest::addRow("report, output kept") << report << QStringLiteral("/dev/null") << false;
    QTest::addRow("report, output lost") << report << QStringLiteral("/dev/full") << true;
    // A PDF report sent to standard output with -o - must also fail when that output is lost.
    QTest::addRow("PDF report, output lost")
        << report + QStringList{QStringLiteral("--format=pdf"), QStringLiteral("-o"), QStringLiteral("-")}
        << QStringLiteral("/dev/full") << true;
    // The conversion writes GIFT to standard output, so losing that output must fail the command.
    QTest::addRow("conversion, output lost") << convert << QStringLiteral("/dev/full") << true;
}

// Runs the program directly with standard output sent to the given device. A lost output must give
// a nonzero exit code and a message on standard error.
void CheckerTest::lostOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, sink);
    QFETCH(bool, fails);
    // Rows for a device this system lacks are skipped rather than failed.
    if (!QFileInfo::exists(sink))
        QSKIP("This system has no such device.");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the process run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The message is read in English, whatever language the desktop running the tests speaks.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(sink);
    program.start(QStringLiteral(QUORBEL_PROGRAM), arguments);
    // A run that takes longer than 30 s is a failure.
    QVERIFY(program.waitForFinished(30000));
    // A crash would also give an exit code, so a normal exit is required before the code is
    // judged.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    if (!fails) {
        QCOMPARE(program.exitCode(), 0);
        // A successful run must not mention the standard output on standard error.
        QVERIFY2(!err.contains(QStringLiteral("standard output")), qPrintable(err));
        return;
    }
    QVERIFY2(program.exitCode() != 0, qPrintable(err));
    // The message must begin with the program name and say that standard output cannot be written.
    QVERIFY2(err.contains(QStringLiteral("quorbel: the standard output cannot be written: ")),
             qPrintable(err));
}

// Runs the slots without a GUI application. The .moc include below is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(CheckerTest)
#include "tst_checker.moc"
