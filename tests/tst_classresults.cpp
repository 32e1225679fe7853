/*
 * Exercises the class-results code from end to end: reading results files (whole, damaged, old
 * comma-split and very large ones), per-question and per-score statistics, matching students by
 * name or ID number, the attempts and questions models, the CSV, HTML, JSON, grade and xAPI
 * exports, and the report job. The helpers in the anonymous namespace build results blocks in
 * memory, turn them into file bytes and read them back through a temporary file. Most tests
 * therefore run block, then bytes, then reader, then analysis or export. Other tests read the
 * fixture trees classFolder and idListFolder, whose counts of 13 and 4 attempts the assertions
 * fix. initTestCase sets the C locale first, because many expected strings use its number and date
 * forms.
 */
#include "base/textcodec.h"
#include "classresults/classexport.h"
#include "classresults/classmodels.h"
#include "classresults/classstats.h"
#include "classresults/gradeexport.h"
#include "classresults/itemanalysis.h"
#include "classresults/resultsloader.h"
#include "classresults/xapiexport.h"
#include "defaultlocale.h"
#include "fixtures.h"
#include "jobs/reportjob.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "results/scoring.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdio>

using namespace quorbel;

// Registers the three enums with Qt's meta-type system, so that QTest::addColumn and QFETCH can
// carry them as QVariant values in the data-driven tests.
Q_DECLARE_METATYPE(quorbel::ReportFormat)
Q_DECLARE_METATYPE(quorbel::ReportOutcome::Result)
Q_DECLARE_METATYPE(quorbel::AttemptChoice)

namespace {

// The path is joined to the QUORBEL_TEST_DATA macro by string-literal concatenation, so it is
// fixed at compile time. The tree holds 14 results files that give 13 attempts and two read
// problems, counts that several tests assert.
const QString classFolder = QStringLiteral(QUORBEL_TEST_DATA "/classresults/class");
// A test's folder with a class list: Anne Lee (ID 42) took the test twice, once typing
// "A. Lee"; Bob Stone has ID 7; Cy Young is not on the list.
const QString idListFolder = QStringLiteral(QUORBEL_TEST_DATA "/classresults/idlist");
// The titles of the two tests in the class fixtures; attempts are grouped and filtered by exact
// title.
const QString capitals = QStringLiteral("State Capitals");
// The comma in this title makes it a quoted field in every CSV export, and an old unquoted file
// splits it in two.
const QString tables = QStringLiteral("Times Tables, Part 1");

// A block of n questions "Q<i>" with answers "A<i>"; marks[i] is 'R' (right),
// 'W' (wrong, chose the next answer) or '-' (not marked yet).
ResultsBlock sampleBlock(const QString &name, const QString &title, const QString &marks,
                         bool finished = true)
{
    // Every record shares one stamp, so blocks built here differ only in name, title and marks;
    // tests that need distinct times set Attempt::when after reading.
    ResultsBlock block;
    block.finished = finished;
    block.cleanedName = name;
    block.title = title;
    block.stamp = makeStamp(QStringLiteral("10/26/2007 10:15:20 PM"));
    // countText counts all records, unmarked ones included, so an unfinished block still says how
    // many questions the test had.
    const int n = static_cast<int>(marks.size());
    block.countText = QString::number(n);
    int right = 0;
    int marked = 0;
    // answer(k) wraps around n. With n = 6, answer(5) is "A6" and answer(6) is "A1", so the last
    // question's choices are A6, A1, A2 and A3. choices[0] is always the correct answer.
    const auto answer = [n](int k) { return QStringLiteral("A%1").arg(k % n + 1); };
    for (int i = 0; i < n; ++i) {
        ResultsRecord r;
        r.number = QString::number(i + 1);
        r.stationary = QStringLiteral("Stationary : ");
        r.fluid = QStringLiteral("Q%1").arg(i + 1);
        r.correctAnswer = answer(i);
        for (int c = 0; c < 4; ++c)
            r.choices[static_cast<size_t>(c)] = answer(i + c);
        if (marks.at(i) == u'R') {
            r.verdict = Verdict::Right;
            r.chosen = answer(i);
            ++right;
        } else if (marks.at(i) == u'W') {
            r.verdict = Verdict::Wrong;
            // A wrong mark picks choices[1], which differs from the correct answer whenever n > 1;
            // with n = 1 it would be the correct answer itself.
            r.chosen = answer(i + 1);
        }
        // Only marked questions enter the score, so "RW----" scores 1 of 2, not 1 of 6.
        if (marks.at(i) != u'-')
            ++marked;
        block.records.append(r);
    }
    // The header score is derived from the same records, so the reader finds no disagreement
    // between header and records in a sample block.
    block.scoreText = scoreText(percentScore(right, marked));
    return block;
}

QByteArray blockBytes(const ResultsBlock &block)
{
    // encodeText chooses the encoding from the text. readerOnFiles feeds one Greek block through
    // it and the same block as plain toUtf8, covering both forms.
    return encodeText(formatResultsBlock(block));
}

// Joins hand-written lines with CR LF, ends the last line too, and encodes them as Windows-1252;
// only text that this encoding holds belongs here.
QByteArray lines(const QStringList &records)
{
    return toWindows1252(records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The fixed second line of every results block; the hand-built blocks put it right after the BOR
// header.
const QString titlesLine = QStringLiteral(
    "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,Choice 3,Choice 4");

ResultsFileContents readBytes(const QByteArray &bytes)
{
    // The folder and its file live only for this call. The file is closed, which flushes its
    // bytes, before readResultsFile opens it, and all of it is removed on return. A failed write
    // returns empty contents, which then fails the caller's count checks.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x_Results.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    return readResultsFile(path);
}

// An empty sub loads the whole class folder; any other sub is taken relative to it.
ResultsCollection loadClass(const QString &sub = QString())
{
    return loadResults({sub.isEmpty() ? classFolder : QDir(classFolder).filePath(sub)});
}

// An RFC 4180 reader written apart from the program's own, to read exports back.
QVector<QStringList> parseCsv(const QString &text)
{
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    // quoted is true from an opening quote to its closing one. fieldStarted tells whether the
    // current field has any content yet, so a quote opens quoting only at a field's first
    // character.
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote gives one literal quote, and a single quote ends the
            // quoting. Characters after the closing quote, up to the next comma, are still added
            // to the field.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u',') {
            // A comma outside quotes ends the field but not the row.
            row.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // Only CR LF ends a row; the ++i skips the LF. A lone CR or LF stays in the field,
            // whether it is quoted or not.
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            fieldStarted = false;
            ++i;
        } else {
            // A quote that comes after a field already has content is kept as an ordinary
            // character.
            field += c;
            fieldStarted = true;
        }
    }
    // Text that does not end in CR LF still yields its last row, while text that does end in it,
    // and empty text, add no row. "a," ends with row ["a"] and so gives ["a", ""].
    if (fieldStarted || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Questions that share their text, told apart by their pictures: two of them share their
// answer as well, so that their records are the same.
QVector<Question> flagQuestions(bool media)
{
    // Questions 2 and 3 share their stationary part, fluid part and answer; only their pictures
    // tell them apart, and a results record holds no picture. Question 4 has no picture.
    QVector<Question> questions{
        {"1", "Name : ", "this flag", "France"},
        {"2", "Name : ", "this flag", "Italy"},
        {"3", "Name : ", "this flag", "Italy"},
        {"4", "The Capital of : ", "Spain", "Madrid"},
    };
    if (media) {
        // Entry i of both lists belongs to question i; the empty strings leave the last question
        // without a picture.
        const QStringList pictures{"pics/fr.png", "pics/it.png", "pics/map.png", ""};
        const QStringList descriptions{"Blue, white and red", "Green, white and red", "A map of Italy", ""};
        for (int i = 0; i < questions.size(); ++i) {
            questions[i].picture = pictures.at(i);
            questions[i].pictureDescription = descriptions.at(i);
        }
    }
    return questions;
}

// The test beside the "Results" folder that holds its attempts, as the program saves them;
// without the test's file when test is false.
void writeFlagClass(const QString &folder, bool test, bool media)
{
    // The test file is written with or without pictures, but the results are always built from the
    // questions without pictures.
    if (test)
        QVERIFY(writeTestFile(QDir(folder).filePath(QStringLiteral("flags.csv")), QStringLiteral("Flags"),
                              flagQuestions(media)));
    const QVector<Question> questions = flagQuestions(false);
    int student = 0;
    // Each student is wrong on one of the first three questions. Question 1 is reached 3 times
    // with 2 right, and questions 2 and 3, whose records match, are reached 6 times between them.
    for (const QString &marks : {QStringLiteral("RWRR"), QStringLiteral("RRWR"), QStringLiteral("WRRR")}) {
        ResultsBlock block;
        block.cleanedName = QStringLiteral("Student %1").arg(++student);
        block.title = QStringLiteral("Flags");
        block.stamp = makeStamp(QStringLiteral("10/26/2007 10:15:20 PM"));
        int right = 0;
        for (int i = 0; i < questions.size(); ++i) {
            const Question &q = questions.at(i);
            ResultsRecord r;
            r.number = QString::number(i + 1);
            r.stationary = q.stationary;
            r.fluid = q.fluid;
            r.correctAnswer = q.answer;
            // The correct answer is choices[0], and every wrong attempt picks choices[1]. For the
            // France question a "France" in choices[1] would be the right answer, so that choice
            // becomes "Italy".
            r.choices = {q.answer, QStringLiteral("France"), QStringLiteral("Spain"), QStringLiteral("Peru")};
            if (q.answer == QLatin1String("France"))
                r.choices[1] = QStringLiteral("Italy");
            r.verdict = marks.at(i) == u'R' ? Verdict::Right : Verdict::Wrong;
            r.chosen = r.verdict == Verdict::Right ? q.answer : r.choices[1];
            right += r.verdict == Verdict::Right;
            block.records.append(r);
        }
        // All four questions are marked, so one wrong answer gives 3 of 4.
        block.countText = QString::number(questions.size());
        block.scoreText = scoreText(percentScore(right, int(questions.size())));
        // Each call adds one attempt, so the folder ends up with three.
        QVERIFY(appendResultsBlock(block, folder, QString()));
    }
}

// Reports the whole folder, with every test and the request's default choice of attempts, and
// returns only the text; the outcome's result is not checked here.
QString reportOf(const QString &folder, ReportFormat format)
{
    ReportRequest request;
    request.folder = folder;
    request.format = format;
    return runReportJob(request).text;
}

} // namespace

// Each private slot is a test, and QtTest runs them in the order they are declared. A slot named
// with _data fills the rows for the slot of the same name, and initTestCase runs once before all
// of them.
class TestClassResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void confusionKeepsPercentSignsOfAnswers();
    void readerOnFiles_data();
    void readerOnFiles();
    void olderFileWithCommasIsJoinedBack();
    void joinsPiecesOfLongRecordsBack_data();
    void joinsPiecesOfLongRecordsBack();
    void blockCutShortLeavesTheOthers();
    void handEditedBlockIsFlagged();
    void hugeAndBrokenTextStaysLinear();
    void blockOfOneFluidPartStaysLinear();
    void fixturesAreTheWritersOwn();
    void questionStatisticsByHand_data();
    void questionStatisticsByHand();
    void discriminationNeedsThreeFinished();
    void scoreSummaryOfClass();
    void historyMatchesNamesLoosely();
    void namesDifferingInBlanksAreOneStudent_data();
    void namesDifferingInBlanksAreOneStudent();
    void attemptsFilterAndSort();
    void unfinishedSortByHowFarTheyGot();
    void loadsFolderTreeOnce();
    void nothingPassedOverSilently();
    void unnamedFileOfAnyCaseIsReported();
    void loaderRunsAndCancels();
    void csvExportReadsBack();
    void viewsShowWhatExportsWrite();
    void csvExportUsesEncodingRules();
    void reportJobWritesOrSaysWhy_data();
    void reportJobWritesOrSaysWhy();
    void reportJobOfAttemptsReadBefore();
    void csvReportOfOtherLettersToFile_data();
    void csvReportOfOtherLettersToFile();
    void jsonReportIsWrittenInPieces();
    void reportTextGoesOutInPieces_data();
    void reportTextGoesOutInPieces();
    void htmlDatesFollowTheLocale_data();
    void htmlDatesFollowTheLocale();
    void htmlAttemptsInTheLocalesOrder_data();
    void htmlAttemptsInTheLocalesOrder();
    void picturesNameQuestions_data();
    void picturesNameQuestions();
    void changedTestIsReadAgain();
    // Kept last and apart from the others, for the export's raw bytes.
    void csvExportQuotesEdgeBlanksInBytes_data();
    void csvExportQuotesEdgeBlanksInBytes();
    void csvExportKeepsFormulasAsText_data();
    void csvExportKeepsFormulasAsText();
    void oneIdNumberIsOneStudent_data();
    void oneIdNumberIsOneStudent();
    void moodleGradesByIdNumberOrEmail_data();
    void moodleGradesByIdNumberOrEmail();
    void moodleGradesFromTheCommandLine();
    void xapiStatementsOfEachAttemptAndQuestion_data();
    void xapiStatementsOfEachAttemptAndQuestion();
    void xapiStatementsPassTheValidator();
};

void TestClassResults::readerOnFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QString>("problem"); // part of the one reason expected; empty: none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("finished");
    // answered is the number of marked questions. flagged is true for the rows whose attempt was
    // read with repairs or with records that disagree with each other.
    QTest::addColumn<int>("answered");
    QTest::addColumn<bool>("flagged");

    // A finished block with all six questions marked, five of them right, and nothing to flag.
    QTest::newRow("finished") << blockBytes(sampleBlock(QStringLiteral("Team Blue"), capitals,
                                                        QStringLiteral("RRWRRR")))
                              << 1 << QString() << QStringLiteral("Team Blue") << capitals << true << 6
                              << false;
    // Unfinished: only the first two questions are marked, so two are answered.
    QTest::newRow("unfinished") << blockBytes(sampleBlock(QStringLiteral("Gita"), capitals,
                                                          QStringLiteral("RW----"), false))
                                << 1 << QString() << QStringLiteral("Gita") << capitals << false << 2
                                << false;

    // Commas in the name and title, and a quote and a CR LF inside a question, must come back
    // unchanged through the writer's quoting.
    ResultsBlock quotedBlock = sampleBlock(QStringLiteral("O'Neil, Pat"), QStringLiteral("Capitals, West"),
                                           QStringLiteral("RRRRRW"));
    quotedBlock.records[0].fluid = QStringLiteral("He said \"hi\",\r\nthen left");
    QTest::newRow("quoted") << blockBytes(quotedBlock) << 1 << QString() << QStringLiteral("O'Neil, Pat")
                            << QStringLiteral("Capitals, West") << true << 6 << false;

    // An older file wrote its fields without quotes. The name, the title and several answers are
    // split at their commas, and the reader must join them back; the repair leaves the attempt
    // flagged.
    QTest::newRow("old unquoted with commas")
        << lines({QStringLiteral("BOR,100 %,Lee, Ann,3-5-2024_2 00 00_PM,Sums, Part 2"), titlesLine,
                  QStringLiteral("1,Correct,What is ,2 x 500,1,000,1,000,10,1,000,20,30"),
                  QStringLiteral("EOR")})
        << 1 << QString() << QStringLiteral("Lee, Ann") << QStringLiteral("Sums, Part 2") << true << 1
        << true;

    // Dropping the last five bytes removes the closing "EOR\r\n", so the only block never closes
    // and yields no attempt.
    QTest::newRow("cut short")
        << blockBytes(sampleBlock(QStringLiteral("Eve"), capitals, QStringLiteral("RRRRRR"))).chopped(5) << 0
        << QStringLiteral("no EOR") << QString() << QString() << true << 0 << false;

    // Letters that Windows-1252 holds, written in that encoding with no mark in front.
    ResultsBlock accented =
        sampleBlock(QStringLiteral("Zoë Müller"), QStringLiteral("Géographie"), QStringLiteral("RRRRRR"));
    QTest::newRow("Windows-1252") << toWindows1252(formatResultsBlock(accented)) << 1 << QString()
                                  << QStringLiteral("Zoë Müller") << QStringLiteral("Géographie") << true << 6
                                  << false;
    // Greek needs Unicode. This row goes through encodeText and the next through plain toUtf8, and
    // both must read the same.
    ResultsBlock greek = sampleBlock(QStringLiteral("Ζωή"), capitals, QStringLiteral("RRRRRR"));
    QTest::newRow("UTF-8 with mark") << blockBytes(greek) << 1 << QString() << QStringLiteral("Ζωή")
                                     << capitals << true << 6 << false;
    QTest::newRow("UTF-8 without mark") << formatResultsBlock(greek).toUtf8() << 1 << QString()
                                        << QStringLiteral("Ζωή") << capitals << true << 6 << false;

    // A test file, with BOT and EOT lines, is recognised and refused rather than read as results.
    QTest::newRow("a test file") << lines({QStringLiteral("\"BOT\",\"Capitals\",\"Question\",\"Answer\""),
                                           QStringLiteral(
                                               "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\""),
                                           QStringLiteral("\"EOT\",\"\",\"\",\"\"")})
                                 << 0 << QStringLiteral("is not a results file") << QString() << QString()
                                 << true << 0 << false;
    // No bytes at all.
    QTest::newRow("empty") << QByteArray() << 0 << QStringLiteral("it is empty") << QString() << QString()
                           << true << 0 << false;
    // The length 10 is given because the literal holds NUL bytes, and the one-argument constructor
    // would stop at the first of them.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe,,\x00\r\n\x7f", 10) << 0
                            << QStringLiteral("is not a results file") << QString() << QString() << true << 0
                            << false;

    // This row and the next two each carry one hand edit that makes the block unreadable: a result
    // word other than Correct or Wrong, a record of 7 fields instead of 10, or a first field other
    // than BOR.
    QTest::newRow("result word edited")
        << lines({QStringLiteral("BOR,100 %,Eve,3-5-2024_2 00 00_PM,Sums"), titlesLine,
                  QStringLiteral("1,Right,S,Q1,A1,A1,A1,A2,A3,A4"), QStringLiteral("EOR")})
        << 0 << QStringLiteral("neither Correct nor Wrong") << QString() << QString() << true << 0 << false;
    QTest::newRow("record cut") << lines({QStringLiteral("BOR,100 %,Eve,3-5-2024_2 00 00_PM,Sums"),
                                          titlesLine, QStringLiteral("1,Correct,S,Q1,A1,A1,A1"),
                                          QStringLiteral("EOR")})
                                << 0 << QStringLiteral("7 of its 10 fields") << QString() << QString() << true
                                << 0 << false;
    QTest::newRow("header edited") << lines({QStringLiteral("Result of,100 %,Eve,3-5-2024_2 00 00_PM,Sums"),
                                             titlesLine, QStringLiteral("1,Correct,S,Q1,A1,A1,A1,A2,A3,A4"),
                                             QStringLiteral("EOR")})
                                   << 0 << QStringLiteral("neither BOR nor a question count") << QString()
                                   << QString() << true << 0 << false;
    // Marked Correct although the chosen A2 differs from the correct A1, under a header score of 0
    // %. The attempt still loads, but flagged.
    QTest::newRow("Wrong made Correct")
        << lines({QStringLiteral("BOR,0 %,Eve,3-5-2024_2 00 00_PM,Sums"), titlesLine,
                  QStringLiteral("1,Correct,S,Q1,A1,A2,A1,A2,A3,A4"), QStringLiteral("EOR")})
        << 1 << QString() << QStringLiteral("Eve") << QStringLiteral("Sums") << true << 1 << true;
}

void TestClassResults::readerOnFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, attempts);
    QFETCH(QString, problem);

    const ResultsFileContents contents = readBytes(bytes);
    QCOMPARE(contents.attempts.size(), attempts);
    if (problem.isEmpty()) {
        // value(0) gives an empty problem when the list is empty, so the failure message can be
        // built even when the check passes.
        QVERIFY2(contents.problems.isEmpty(), qPrintable(contents.problems.value(0).reason));
    } else {
        // Exactly one problem, matched on part of its reason so that the rest of the wording can
        // change.
        QCOMPARE(contents.problems.size(), 1);
        QVERIFY2(contents.problems.front().reason.contains(problem),
                 qPrintable(contents.problems.front().reason));
    }
    // Rows that expect no attempt leave the remaining columns unfetched.
    if (attempts == 0)
        return;
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, finished);
    QFETCH(int, answered);
    QFETCH(bool, flagged);
    const Attempt &a = contents.attempts.front();
    QCOMPARE(a.name, name);
    QCOMPARE(a.title, title);
    QCOMPARE(a.finished, finished);
    QCOMPARE(a.answeredCount(), answered);
    QCOMPARE(a.flagged(), flagged);
    // Every row's header date must parse, the old comma-split header included.
    QVERIFY(a.when.isValid());
}

void TestClassResults::olderFileWithCommasIsJoinedBack()
{
    const ResultsFileContents contents =
        readResultsFile(classFolder + QStringLiteral("/Results/Times Tables, Part 1_Cho, Min_66.66 percent_"
                                                     "3-5-2024_2 00 00_PM_Results.csv"));
    QCOMPARE(contents.attempts.size(), 1);
    const Attempt &a = contents.attempts.front();
    QCOMPARE(a.name, QStringLiteral("Cho, Min"));
    QCOMPARE(a.title, tables);
    // The stamp 3-5-2024_2 00 00_PM is read month first on a 12-hour clock: 5 March 2024 at 14:00.
    QCOMPARE(a.when, QDateTime(QDate(2024, 3, 5), QTime(14, 0, 0)));
    QCOMPARE(a.questions.size(), 6);
    const ResultsRecord &first = a.questions.front();
    // The record's pieces are joined back, so "1,000", split in the file, is one answer again.
    QCOMPARE(first.fluid, QStringLiteral("10 x 100"));
    QCOMPARE(first.correctAnswer, QStringLiteral("1,000"));
    QCOMPARE(first.chosen, QStringLiteral("1,000"));
    QCOMPARE(first.choices, (std::array<QString, 4>{QStringLiteral("1,000"), QStringLiteral("200"),
                                                    QStringLiteral("30"), QStringLiteral("4,000")}));
    const ResultsRecord &fifth = a.questions.at(4);
    QCOMPARE(fifth.correctAnswer, QStringLiteral("50"));
    // A wrong answer taken from the same split choices also comes back whole.
    QCOMPARE(fifth.chosen, QStringLiteral("1,000"));
    // The header and all six records had fields split, told once for the header and once
    // for the records; once joined back the block agrees with itself.
    QCOMPARE(a.damage.size(), 2);
    QVERIFY2(a.damage.at(1).startsWith(QStringLiteral("6 records, the first on line 3,")),
             qPrintable(a.damage.at(1)));
    QVERIFY2(a.disagreements.isEmpty(), qPrintable(a.flagText()));
    // 4 of 6 right is the 66.66 in the file's name, so the joined block agrees with its header.
    QCOMPARE(a.correctCount(), 4);
}

void TestClassResults::joinsPiecesOfLongRecordsBack_data()
{
    // One record is read inside a fixed, well-formed header; its text after "1,Correct" is split
    // at every comma.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("texts"); // stationary, fluid, correct, chosen, four choices
    // fitted tells whether the damage note says the pieces were joined back where the answers fit.
    QTest::addColumn<bool>("fitted");

    // Pieces of 100000 characters each make the record long; l1 and l2 differ only in their
    // letter.
    const QString l1 = QString(100000, u'x');
    const QString l2 = QString(100000, u'y');
    // Eleven pieces for eight text fields, three commas too many. The fit puts "a,b" in the
    // correct answer, the chosen answer and the last choice, because a Correct record's chosen
    // answer equals its correct one.
    QTest::newRow("commas in the chosen answer and a choice")
        << QStringLiteral("1,Correct,S,F,a,b,a,b,x,y,z,a,b")
        << QStringList{QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("a,b"), QStringLiteral("a,b"),
                       QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),   QStringLiteral("a,b")}
        << true;
    // Each of the long pieces alone could be an answer; only one cut keeps the choices apart.
    QTest::newRow("long texts")
        << QStringLiteral("1,Correct,S,%1,%1,%2,%1,%2,%2,%1,%1,%2,%2,%1").arg(l1, l2)
        << QStringList{QStringLiteral("S"), l1, l1 + u',' + l2, l1 + u',' + l2, l2, l1, l1 + u',' + l2,
                       l2 + u',' + l1}
        << true;
    // Every one of the cuts is tried and none fits: the extra pieces go to the last choice.
    QTest::newRow("no cut fits") << QStringLiteral("1,Correct,a,b,c,d,e,f,g,h,i,j,k,l")
                                 << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                QStringLiteral("c"), QStringLiteral("d"),
                                                QStringLiteral("e"), QStringLiteral("f"),
                                                QStringLiteral("g"), QStringLiteral("h,i,j,k,l")}
                                 << false;
    // Far too many pieces to try every cut: the extra ones go to the last choice at once.
    QStringList many;
    for (int i = 0; i < 20000; ++i)
        many << QString::number(i);
    // The first seven pieces fill the stationary part, the fluid part, both answers and three
    // choices. All 19993 other pieces are joined, commas included, into the fourth choice.
    QTest::newRow("twenty thousand pieces")
        << QStringLiteral("1,Correct,") + many.join(u',')
        << QStringList{many.mid(0, 7) + QStringList{many.mid(7).join(u',')}} << false;
}

void TestClassResults::joinsPiecesOfLongRecordsBack()
{
    QFETCH(QString, record);
    QFETCH(QStringList, texts);
    QFETCH(bool, fitted);
    // The header and titles line are intact, so only the record can be damaged, and one damage
    // note is expected.
    const ResultsFileContents contents =
        readResultsText(QStringList{QStringLiteral("BOR,100 %,Ann,3-5-2024_2 00 00_PM,Sums"), titlesLine,
                                    record, QStringLiteral("EOR")}
                            .join(QLatin1String("\r\n")),
                        QStringLiteral("old.csv"));
    QCOMPARE(contents.attempts.size(), 1);
    const Attempt &a = contents.attempts.front();
    QCOMPARE(a.questions.size(), 1);
    const ResultsRecord &q = a.questions.front();
    // The fields are compared in file order: stationary, fluid, correct, chosen, then the four
    // choices.
    QCOMPARE((QStringList{q.stationary, q.fluid, q.correctAnswer, q.chosen} +
              QStringList(q.choices.begin(), q.choices.end())),
             texts);
    QCOMPARE(a.damage.size(), 1);
    QCOMPARE(a.damage.front().contains(QLatin1String("joined back where the answers fit")), fitted);
}

void TestClassResults::blockCutShortLeavesTheOthers()
{
    const QByteArray whole =
        blockBytes(sampleBlock(QStringLiteral("Ann"), capitals, QStringLiteral("RRRRRR")));
    const QByteArray cut = blockBytes(sampleBlock(QStringLiteral("Ben"), capitals, QStringLiteral("RWRRRR")))
                               .chopped(QByteArray("EOR\r\n").size());
    // The question number "x" is not a number, which spoils this block alone.
    const QByteArray bad = lines({QStringLiteral("BOR,100 %,Cy,3-5-2024_2 00 00_PM,Sums"), titlesLine,
                                  QStringLiteral("x,Correct,S,Q1,A1,A1,A1,A2,A3,A4"), QStringLiteral("EOR")});
    const QByteArray unfinished =
        blockBytes(sampleBlock(QStringLiteral("Dee"), capitals, QStringLiteral("RR----"), false));
    // Only the whole block and the unfinished block yield attempts; each broken block costs only
    // itself.
    const ResultsFileContents contents =
        readBytes(whole + cut + bad + QByteArray("stray line\r\n") + unfinished + cut);
    QCOMPARE(contents.attempts.size(), 2);
    QCOMPARE(contents.attempts.at(0).name, QStringLiteral("Ann"));
    QCOMPARE(contents.attempts.at(1).name, QStringLiteral("Dee"));
    // line is the line of the block's BOR header in the file.
    QCOMPARE(contents.attempts.at(1).line, 23);
    QStringList reasons;
    for (const ReadProblem &p : contents.problems)
        reasons << QStringLiteral("%1: %2").arg(p.line).arg(p.reason);
    // Each problem is given at the line where its block, or the stray line, begins.
    QCOMPARE(reasons.size(), 4);
    QVERIFY2(reasons.at(0).startsWith(QStringLiteral("10: ")) &&
                 reasons.at(0).contains(QStringLiteral("no EOR")),
             qPrintable(reasons.join(u'\n')));
    QVERIFY2(reasons.at(1).startsWith(QStringLiteral("18: ")) &&
                 reasons.at(1).contains(QStringLiteral("not a number")),
             qPrintable(reasons.join(u'\n')));
    QVERIFY2(reasons.at(2).startsWith(QStringLiteral("22: ")) &&
                 reasons.at(2).contains(QStringLiteral("no results block")),
             qPrintable(reasons.join(u'\n')));
    QVERIFY2(reasons.at(3).startsWith(QStringLiteral("32: ")) &&
                 reasons.at(3).contains(QStringLiteral("no EOR")),
             qPrintable(reasons.join(u'\n')));
}

void TestClassResults::handEditedBlockIsFlagged()
{
    const ResultsFileContents contents = readResultsFile(
        classFolder +
        QStringLiteral("/Results/Times Tables, Part 1_Dana_33.33 percent_3-4-2024_1 31 00_PM_Results.csv"));
    QCOMPARE(contents.attempts.size(), 1);
    const Attempt &a = contents.attempts.front();
    // The fields are intact, so nothing was repaired; the flags come from the content alone.
    QVERIFY(a.damage.isEmpty());
    QCOMPARE(a.disagreements.size(), 2);
    // Question 2 is marked Correct although its answers say otherwise, and the header's 33.33 does
    // not match 3 of 6 right, which is 50 %.
    QVERIFY2(a.disagreements.at(0).contains(QStringLiteral("question 2 is marked Correct")),
             qPrintable(a.flagText()));
    QVERIFY2(a.disagreements.at(1).contains(QStringLiteral("3 of 6 correct is 50 %")),
             qPrintable(a.flagText()));
    // The Flag column shows such an attempt as "Disagrees".
    QCOMPARE(attemptColumns().text(a, AttemptColumn::Flag), QStringLiteral("Disagrees"));
}

void TestClassResults::hugeAndBrokenTextStaysLinear()
{
    // Thousands of blocks, an opening quote that never closes near the start and a
    // line of a million commas: each block still loads, and the call comes back.
    // (Speed itself is measured by the benchmark.)
    QByteArray bytes = blockBytes(sampleBlock(QStringLiteral("First"), capitals, QStringLiteral("RRRRRR")));
    bytes += "BOR,100 %,\"Open,3-5-2024_2 00 00_PM,Sums\r\n";
    bytes += QByteArray(1000000, ',') + "\r\n";
    const QByteArray block = blockBytes(
        sampleBlock(QStringLiteral("Many"), capitals, QStringLiteral("RWRWRRRRRRWWRRRRRRRRRRRRRRRRRR")));
    // 4000 blocks of 30 questions, 33 lines each, push the file past the 5 MiB that the next check
    // requires.
    const int copies = 4000;
    for (int i = 0; i < copies; ++i)
        bytes += block;
    QVERIFY(bytes.size() > 5 * 1024 * 1024);
    const ResultsFileContents contents = readBytes(bytes);
    // The first block and all 4000 copies are read; the broken lines between them cost a single
    // problem.
    QCOMPARE(contents.attempts.size(), copies + 1);
    QCOMPARE(contents.attempts.back().name, QStringLiteral("Many"));
    // The 30 marks hold four W, so 26 are right.
    QCOMPARE(contents.attempts.back().correctCount(), 26);
    QCOMPARE(contents.problems.size(), 1);
    QVERIFY(contents.problems.front().reason.contains(QStringLiteral("lines from 10 on")));
}

// A block of a hundred thousand questions that all share their fluid part (a damaged or
// made-up file): each record is told apart from the others without comparing every pair,
// and the call comes back. (Speed itself is measured by the benchmark.)
void TestClassResults::blockOfOneFluidPartStaysLinear()
{
    // Every record has stationary part "Say : ", fluid part "same" and answer "a", so all 100000
    // are one and the same question to the analysis.
    QByteArray bytes = "BOR,100 %,Zed,3-2-2024_9 00 05_AM,Big\r\n" + titlesLine.toLatin1() + "\r\n";
    const int questions = 100000;
    for (int i = 1; i <= questions; ++i)
        bytes += QByteArray::number(i) + ",Correct,Say : ,same,a,a,a,b,c,d\r\n";
    bytes += "EOR\r\n";
    const ResultsFileContents contents = readBytes(bytes);
    QCOMPARE(contents.attempts.size(), 1);
    const QVector<TestAnalysis> analyses = analyseTests(contents.attempts);
    QCOMPARE(analyses.size(), 1);
    QCOMPARE(analyses.front().items.size(), 1);
    // attempts counts every record folded into the item, here one per question of a single
    // attempt.
    QCOMPARE(analyses.front().items.front().attempts, questions);
    QCOMPARE(analyses.front().items.front().answer, QStringLiteral("a"));
}

void TestClassResults::fixturesAreTheWritersOwn()
{
    // The class fixtures were written by formatResultsBlock; reading and writing
    // them again must give the same bytes, so the reader takes in all the writer says.
    int files = 0;
    // Only the Tests branch is searched: its files are meant to be unflagged, unlike the
    // hand-edited and damaged ones under Results.
    QDirIterator it(classFolder + QStringLiteral("/Tests"), {QStringLiteral("*Results.csv")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const ResultsFileContents contents = readResultsFile(path);
        QCOMPARE(contents.attempts.size(), 1);
        const Attempt &a = contents.attempts.front();
        QVERIFY2(!a.flagged(), qPrintable(a.flagText()));
        // The block is rebuilt from the attempt's fields as read, header texts included, so any
        // field the reader drops or changes shows up as a difference in bytes.
        ResultsBlock block;
        block.finished = a.finished;
        block.countText = a.countText;
        block.scoreText = a.scoreText;
        block.cleanedName = a.name;
        block.stamp = a.stamp;
        block.title = a.title;
        block.records = a.questions;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(blockBytes(block), file.readAll());
        // The file's own name must also be the name the writer gives this block.
        QCOMPARE(QFileInfo(path).fileName(), resultsFileName(block));
        ++files;
    }
    // Ten files must be found, so a wrong folder cannot pass by finding none.
    QCOMPARE(files, 10);
}

void TestClassResults::questionStatisticsByHand_data()
{
    // The class of "State Capitals" (six questions, tests/data/classresults/class/Tests/Results),
    // 1 = right, 0 = wrong, in file order of the questions:
    //
    //            Alabama Alaska Arizona Colorado Arkansas California  score
    //   Alice       1      1       1       1        1         1       100
    //   Bob         1      1       1       0        1         1       83.33
    //   Carla       1      0       0       1        1         1       66.66
    //   Dev         1      0       1       0        1         0       50
    //   Erin        1      0       0       0        1         0       33.33
    //   Femi        0      0       0       0        1         0       16.66
    //   Gita        1      0       -       -        -         -       unfinished
    //
    // Six finished attempts: thirds of floor(6/3) = 2; top Alice, Bob; bottom Erin, Femi.
    // Gita's unfinished attempt counts nowhere.
    //   Alabama:    reached 6, right 5 -> 83.3 %; top 2/2 = 100, bottom 1/2 = 50 -> 50
    //   Alaska:     reached 6, right 2 -> 33.3 %; top 100, bottom 0 -> 100;
    //               wrong: Phoenix (Carla, Dev, Femi) 3, Denver (Erin) 1
    //   Arizona:    reached 6, right 3 -> 50 %;   top 100, bottom 0 -> 100; wrong: Denver 2, Sacramento 1
    //   Colorado:   reached 6, right 2 -> 33.3 %; top 1/2 = 50, bottom 0 -> 50;
    //               wrong: Juneau (Bob, Femi) 2, Montgomery (Dev, Erin) 2 -> the first by name, Juneau
    //   Arkansas:   reached 6, right 6 -> 100 %;  top 100, bottom 100 -> 0; no wrong answer
    //   California: reached 6, right 3 -> 50 %;   top 100, bottom 0 -> 100; wrong: Phoenix 2, Little Rock 1
    //   Bob chose Juneau for Colorado though it was not among his choices (an edited block); it still counts.
    // Hardest first: Alaska and Colorado (33.3 %, by text), Arizona and California (50 %), Alabama, Arkansas.
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("right");
    QTest::addColumn<double>("discrimination");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<int>("wrongCount");

    QTest::newRow("Alaska") << 0 << "Alaska"
                            << "Juneau" << 6 << 2 << 100.0 << "Phoenix" << 3;
    QTest::newRow("Colorado") << 1 << "Colorado"
                              << "Denver" << 6 << 2 << 50.0 << "Juneau" << 2;
    QTest::newRow("Arizona") << 2 << "Arizona"
                             << "Phoenix" << 6 << 3 << 100.0 << "Denver" << 2;
    QTest::newRow("California") << 3 << "California"
                                << "Sacramento" << 6 << 3 << 100.0 << "Phoenix" << 2;
    QTest::newRow("Alabama") << 4 << "Alabama"
                             << "Montgomery" << 6 << 5 << 50.0 << "Juneau" << 1;
    QTest::newRow("Arkansas") << 5 << "Arkansas"
                              << "Little Rock" << 6 << 6 << 0.0 << "" << 0;
}

void TestClassResults::questionStatisticsByHand()
{
    QFETCH(int, rank);
    QFETCH(QString, fluid);
    QFETCH(QString, correct);
    QFETCH(int, reached);
    QFETCH(int, right);
    QFETCH(double, discrimination);
    QFETCH(QString, wrong);
    QFETCH(int, wrongCount);

    const ResultsCollection collection = loadClass();
    // Only attempts at capitals count; the Times Tables attempts in the same collection are left
    // out.
    const QVector<QuestionStats> stats = questionStats(collection.attempts, capitals);
    QCOMPARE(stats.size(), 6);
    const QuestionStats &s = stats.at(rank);
    QCOMPARE(s.title, capitals);
    QCOMPARE(s.stationary, QStringLiteral("The Capital of : "));
    QCOMPARE(s.fluid, fluid);
    QCOMPARE(s.correct, correct);
    QCOMPARE(s.reached, reached);
    QCOMPARE(s.rightCount, right);
    // facility is the percent of reached attempts that were right, e.g. 2 of 6 is 33.3…; it is
    // compared exactly, so it must be computed as 100.0 * right / reached.
    QCOMPARE(s.facility, 100.0 * right / reached);
    QCOMPARE(s.discrimination, discrimination);
    QCOMPARE(s.commonWrongAnswer, wrong);
    QCOMPARE(s.commonWrongCount, wrongCount);
}

void TestClassResults::discriminationNeedsThreeFinished()
{
    QVector<Attempt> attempts;
    // Two finished attempts and one unfinished: S0 is all right, S1 is right only on Q1, and S2
    // stopped after two wrong answers.
    const QStringList marks = {QStringLiteral("RRRRRR"), QStringLiteral("RWWWWW"), QStringLiteral("WW----")};
    for (int i = 0; i < marks.size(); ++i) {
        // i < 2 makes only the first two attempts finished.
        const ResultsFileContents c =
            readBytes(blockBytes(sampleBlock(QStringLiteral("S%1").arg(i), capitals, marks.at(i), i < 2)));
        attempts += c.attempts;
    }
    QCOMPARE(attempts.size(), 3);
    const QVector<QuestionStats> stats = questionStats(attempts);
    QCOMPARE(stats.size(), 6);
    // Two finished attempts make thirds of floor(2/3) = 0 attempts, so no question has a top or
    // bottom group and each discrimination is NaN.
    for (const QuestionStats &s : stats)
        QVERIFY(std::isnan(s.discrimination));
    QCOMPARE(stats.front().fluid, QStringLiteral("Q2")); // 0 of 2 right; the unfinished one counts nowhere
    // Q1 is right for both finished attempts. Q2 to Q6 are each right for one of the two and tie
    // at 50 %, so Q2 leads by text, with 2 reached.
    QCOMPARE(stats.front().reached, 2);
    // percentText writes a NaN as "-".
    QCOMPARE(percentText(stats.front().discrimination), QStringLiteral("-"));
}

void TestClassResults::scoreSummaryOfClass()
{
    const ResultsCollection collection = loadClass();
    // Finished: 100, 83.33, 66.66, 50, 33.33, 16.66; Gita's snapshot does not count.
    const ScoreSummary s = scoreSummary(collection.attempts, capitals);
    QCOMPARE(s.count, 6);
    // The bins are tenths of the score: 16.66 goes to bin 1, 33.33 to 3, 50 to 5, 66.66 to 6,
    // 83.33 to 8 and 100 to 9.
    QCOMPARE(s.bins, (std::array<int, 10>{0, 1, 0, 1, 0, 1, 1, 0, 1, 1}));
    // The mean is the sum 349.98 over six, compared exactly.
    QCOMPARE(s.mean, 349.98 / 6);
    // With six scores, the median is the mean of the third and fourth, 66.66 and 50.
    QCOMPARE(s.median, (66.66 + 50) / 2);
    QCOMPARE(s.minimum, 16.66);
    QCOMPARE(s.maximum, 100.0);
    QCOMPARE(scoreBin(0), 0);
    QCOMPARE(scoreBin(9.99), 0);
    QCOMPARE(scoreBin(10), 1);
    QCOMPARE(scoreBin(90), 9);
    // 100 falls in the last bin, 9, rather than in an eleventh bin of its own.
    QCOMPARE(scoreBin(100), 9);
    // An unknown title gives an empty summary rather than an error.
    QCOMPARE(scoreSummary(collection.attempts, QStringLiteral("No such test")).count, 0);
}

void TestClassResults::historyMatchesNamesLoosely()
{
    const ResultsCollection collection = loadClass();
    // nameKey folds case and trims the ends, so "  ANN LEE " finds the attempts filed under "Ann
    // Lee" and under "ann lee ".
    const QVector<HistoryPoint> history =
        studentHistory(collection.attempts, nameKey(QStringLiteral("  ANN LEE ")));
    // The two attempts come oldest first: 83.33 on 4 March at 13:15, then 100.
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0).score, 83.33);
    QCOMPARE(history.at(0).when, QDateTime(QDate(2024, 3, 4), QTime(13, 15)));
    QCOMPARE(history.at(1).score, 100.0);
    QCOMPARE(studentHistory(collection.attempts, nameKey(QStringLiteral("Bob"))).size(), 2);
    // The optional third argument limits the history to one test: two attempts in all, one of them
    // at capitals.
    QCOMPARE(studentHistory(collection.attempts, nameKey(QStringLiteral("Bob")), capitals).size(), 1);
    // studentNames lists the student once, under the spelling "Ann Lee", although one attempt was
    // typed "ann lee ".
    QCOMPARE(studentNames(collection.attempts).filter(QStringLiteral("ann lee"), Qt::CaseInsensitive),
             QStringList{QStringLiteral("Ann Lee")});
    QCOMPARE(testTitles(collection.attempts), (QStringList{capitals, tables}));
}

// A student who typed a blank too many, or in another case, is still one student: listed
// once, one history, one first attempt in the statistics, found by the name filter.
void TestClassResults::namesDifferingInBlanksAreOneStudent_data()
{
    QTest::addColumn<QString>("later");
    QTest::addRow("case and ends") << QStringLiteral(" ANN LEE ");
    QTest::addRow("two blanks inside") << QStringLiteral("Ann  Lee");
    QTest::addRow("a tab inside") << QStringLiteral("ann\tlee");
}

void TestClassResults::namesDifferingInBlanksAreOneStudent()
{
    QFETCH(QString, later);
    QVector<Attempt> attempts;
    const QStringList names = {QStringLiteral("Ann Lee"), later};
    const QStringList marks = {QStringLiteral("RRRWWW"), QStringLiteral("RRRRRR")};
    for (int i = 0; i < 2; ++i) {
        ResultsFileContents c =
            readBytes(blockBytes(sampleBlock(QStringLiteral("x"), capitals, marks.at(i))));
        QCOMPARE(c.attempts.size(), 1);
        // Both blocks are read under a plain name and renamed afterwards, so each row's spelling,
        // blanks and tab included, reaches the functions exactly as typed.
        Attempt a = c.attempts.front();
        a.name = names.at(i);
        // The second attempt is one day later, so First must pick index 0.
        a.when = QDateTime(QDate(2024, 3, 4 + i), QTime(9, 0));
        attempts.append(a);
    }
    QCOMPARE(studentNames(attempts), QStringList{QStringLiteral("Ann Lee")});
    QCOMPARE(studentHistory(attempts, nameKey(QStringLiteral("ann lee"))).size(), 2);
    QCOMPARE(chosenAttempts(attempts, capitals, AttemptChoice::First), QVector<int>{0});
    const QVector<TestAnalysis> first = analyseTests(attempts, capitals, AttemptChoice::First);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.front().test.attempts, 1);
    // The first attempt, RRRWWW, is 3 of 6; a mean of 50 shows that the later 100 was not counted.
    QCOMPARE(first.front().test.mean, 50.0);

    AttemptsModel model;
    model.setAttempts(attempts);
    AttemptsFilter filter;
    filter.setSourceModel(&model);
    filter.setNameFilter(QStringLiteral("ann lee"));
    QCOMPARE(filter.rowCount(), 2);
    // A filter typed with two blanks still matches both attempts.
    filter.setNameFilter(QStringLiteral("ann  lee"));
    QCOMPARE(filter.rowCount(), 2);
}

void TestClassResults::attemptsFilterAndSort()
{
    const ResultsCollection collection = loadClass();
    AttemptsModel model;
    model.setAttempts(collection.attempts);
    AttemptsFilter filter;
    filter.setSourceModel(&model);
    // All 13 attempts of the class, finished or not.
    QCOMPARE(filter.rowCount(), 13);

    filter.setTestTitle(tables);
    // The filters combine: the test title and the name both apply.
    QCOMPARE(filter.rowCount(), 6);
    filter.setNameFilter(QStringLiteral("  ann LEE "));
    QCOMPARE(filter.rowCount(), 2);
    // An empty title removes the test filter.
    filter.setTestTitle(QString());
    filter.setNameFilter(QStringLiteral("bob"));
    QCOMPARE(filter.rowCount(), 2);
    filter.setNameFilter(QString());

    // Sorting by score compares numbers, not the cell's text.
    filter.sort(AttemptsModel::Score, Qt::DescendingOrder);
    const auto cell = [&filter](int row, int column) { return filter.index(row, column).data().toString(); };
    // Two attempts score 100, so rows 0 and 1 both hold "100".
    QCOMPARE(cell(0, AttemptsModel::Score), QStringLiteral("100"));
    // 83.33 sorts above 66.66 as a number; as text "100" would fall below "83.33".
    QCOMPARE(cell(2, AttemptsModel::Score), QStringLiteral("83.33"));
    QCOMPARE(cell(11, AttemptsModel::Score), QStringLiteral("16.66"));
    // An unfinished attempt has no score: it sorts below every finished one.
    QCOMPARE(cell(12, AttemptsModel::Score), QString());
    QCOMPARE(cell(12, AttemptsModel::Status), QStringLiteral("unfinished, 2 of 6 answered"));
    filter.sort(AttemptsModel::DateTime, Qt::AscendingOrder);
    QCOMPARE(cell(0, AttemptsModel::Student), QStringLiteral("Alice"));
    // Sorted by date ascending, the earliest attempt comes first and the latest last.
    QCOMPARE(cell(12, AttemptsModel::Student), QStringLiteral("ann lee "));
}

// The Finished column sorts unfinished attempts by how far they got, not by the digits of
// its text ("10 of 12" before "2 of 6"), and finished ones after them.
void TestClassResults::unfinishedSortByHowFarTheyGot()
{
    QVector<Attempt> attempts;
    // Marks for 10 of 12 answered, a finished six, 2 of 6 and 1 of 6; finished is set only where
    // no question is left unmarked.
    const QStringList marks = {QStringLiteral("RRRRRRRRRR--"), QStringLiteral("RRRRRR"),
                               QStringLiteral("RR----"), QStringLiteral("R-----")};
    for (int i = 0; i < marks.size(); ++i) {
        const ResultsFileContents c = readBytes(blockBytes(
            sampleBlock(QStringLiteral("S%1").arg(i), capitals, marks.at(i), !marks.at(i).contains(u'-'))));
        QCOMPARE(c.attempts.size(), 1);
        attempts += c.attempts;
    }
    AttemptsModel model;
    model.setAttempts(attempts);
    AttemptsFilter filter;
    filter.setSourceModel(&model);
    filter.sort(AttemptsModel::Status, Qt::AscendingOrder);
    QStringList order;
    for (int r = 0; r < filter.rowCount(); ++r)
        order.append(filter.index(r, AttemptsModel::Student).data().toString());
    // Ascending order: 1 of 6, 2 of 6, 10 of 12, then the finished attempt.
    QCOMPARE(order, (QStringList{QStringLiteral("S3"), QStringLiteral("S2"), QStringLiteral("S0"),
                                 QStringLiteral("S1")}));
}

void TestClassResults::loadsFolderTreeOnce()
{
    // The tests folder holds its Results folders; naming one of them again, or a
    // link to it, reads nothing twice.
    const QString results = classFolder + QStringLiteral("/Tests/Results");
    // The Tests folder, its own Results subfolder named again, the top Results folder and a folder
    // that does not exist. This gives 14 files: the repeated subfolder counts once and the missing
    // folder adds none.
    const QStringList files = findResultsFiles({classFolder + QStringLiteral("/Tests"), results,
                                                classFolder + QStringLiteral("/Results"),
                                                classFolder + QStringLiteral("/missing")});
    QCOMPARE(files.size(), 14);
    const ResultsCollection collection = loadClass();
    // loadClass reads the same 14 files; the test file among them yields no attempt, which leaves
    // 13.
    QCOMPARE(collection.filesRead, 14);
    QCOMPARE(collection.attempts.size(), 13);
    // The test file among them and Eve's cut-short first block.
    QCOMPARE(collection.problems.size(), 2);
}

void TestClassResults::nothingPassedOverSilently()
{
#ifdef Q_OS_UNIX
    // outside is a second temporary folder, not under tree, so links into it lead out of the
    // searched tree.
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString source =
        classFolder +
        QStringLiteral("/Tests/Results/State Capitals_Alice_100 percent_3-2-2024_9 00 05_AM_Results.csv");
    const QString tree = dir.filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/Results")));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/Links")));
    const QString own = tree + QStringLiteral("/Results/A_Results.csv");
    // own is the only real results file inside tree.
    QVERIFY(QFile::copy(source, own));
    const QString far = outside.filePath(QStringLiteral("B_Results.csv"));
    QVERIFY(QFile::copy(source, far));
    // A link to a file already found is not read again; one to a file outside is read once, even twice
    // linked.
    QVERIFY(QFile::link(own, tree + QStringLiteral("/Links/again_Results.csv")));
    QVERIFY(QFile::link(far, tree + QStringLiteral("/Links/far_Results.csv")));
    QVERIFY(QFile::link(far, tree + QStringLiteral("/Links/far too_Results.csv")));
    // A name the system cannot give as text.
    const QByteArray badName = QFile::encodeName(tree + QStringLiteral("/Results/")) + "bad\xff_Results.csv";
    {
        // std::fopen takes the bytes as they are, where QFile would need a QString; the file is
        // left empty.
        FILE *file = std::fopen(badName.constData(), "wb");
        QVERIFY(file);
        std::fclose(file);
    }
    QVector<ReadProblem> problems;
    const QStringList files = findResultsFiles({tree}, nullptr, &problems);
    // The "again" link resolves to own and is dropped, and of the two links to far only "far too"
    // is listed.
    QCOMPARE(files, (QStringList{tree + QStringLiteral("/Links/far too_Results.csv"), own}));
    // The bad name is reported rather than passed over.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.front().reason.contains(QLatin1String("not valid UTF-8")),
             qPrintable(problems.front().reason));

    // Loading reads own and far once each, giving two attempts, with the bad name as the one
    // problem.
    const ResultsCollection collection = loadResults({tree});
    QCOMPARE(collection.attempts.size(), 2);
    QCOMPARE(collection.problems.size(), 1);

    // A folder that cannot be read; root reads every folder, so this part needs another user.
    const QString locked = tree + QStringLiteral("/Locked");
    QVERIFY(QDir().mkpath(locked));
    // With write permission alone, the owner can no longer list the folder.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // A user who can still read it cannot test this, so the permissions are restored before
    // skipping, which leaves the folder removable.
    if (QFileInfo(locked).isReadable()) {
        QFile::setPermissions(locked,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("this user reads every folder");
    }
    problems.clear();
    findResultsFiles({tree}, nullptr, &problems);
    // Permissions are restored before the checks, so even after a failing QCOMPARE, QTemporaryDir
    // can still list and remove the folder.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Two problems: the bad name again and the locked folder, which comes last.
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.back().file, locked);
#else
    QSKIP("links and byte names are tried on Unix");
#endif
}

// Results files are found whatever the case of "Results.csv"; one whose name is not valid
// UTF-8 is reported in any case too, not passed over.
void TestClassResults::unnamedFileOfAnyCaseIsReported()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    // A lower-case "results" and an upper-case "CSV" still make a results name; the 0xFF byte
    // makes the name undecodable.
    const QByteArray badName = QFile::encodeName(dir.path()) + "/bad\xff_results.CSV";
    {
        FILE *file = std::fopen(badName.constData(), "wb");
        QVERIFY(file);
        std::fclose(file);
    }
    QVector<ReadProblem> problems;
    // No file comes back for it, only the problem.
    QCOMPARE(findResultsFiles({dir.path()}, nullptr, &problems), QStringList());
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.front().reason.contains(QLatin1String("not valid UTF-8")),
             qPrintable(problems.front().reason));
#else
    QSKIP("byte names are tried on Unix");
#endif
}

void TestClassResults::loaderRunsAndCancels()
{
    ResultsLoader loader;
    // finished carries the collection and whether the load was cancelled; progress carries the
    // count of files read so far.
    QSignalSpy finished(&loader, &ResultsLoader::finished);
    QSignalSpy progress(&loader, &ResultsLoader::progress);
    loader.start({classFolder});
    // start returns at once, with the load still running on another thread.
    QVERIFY(loader.isRunning());
    // wait runs the event loop, so the signal queued from the loading thread is delivered.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!loader.isRunning());
    const auto collection = finished.front().at(0).value<ResultsCollection>();
    QCOMPARE(collection.attempts.size(), 13);
    QCOMPARE(finished.front().at(1).toBool(), false);
    // One progress signal per file read: 14 signals, the last at 14.
    QCOMPARE(progress.size(), 14);
    QCOMPARE(progress.back().at(0).toInt(), 14);

    // Cancelled before its thread gets going, a load still reports once, as cancelled.
    finished.clear();
    loader.start({classFolder});
    // cancel comes right after start, and the load may already have read some files, so only
    // "fewer than 13 attempts" is checked.
    loader.cancel();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().at(1).toBool(), true);
    QVERIFY(finished.front().at(0).value<ResultsCollection>().attempts.size() < 13);

    // A second start drops the first load's result.
    finished.clear();
    // The first load, of Results alone, is replaced by the second, of Tests alone.
    loader.start({classFolder + QStringLiteral("/Results")});
    loader.start({classFolder + QStringLiteral("/Tests")});
    QVERIFY(finished.wait(5000));
    // A short wait lets any late signal from the first load arrive, so a count of one shows that
    // it was dropped.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    // Ten attempts are those of the Tests folder, not those of the Results folder.
    QCOMPARE(finished.front().at(0).value<ResultsCollection>().attempts.size(), 10);
}

// A view and an export take each cell from the one definition of its column: the view
// shows the export's text, and its titles are the export's column titles.
void TestClassResults::viewsShowWhatExportsWrite()
{
    const ResultsCollection collection = loadClass();
    AttemptsModel attempts;
    attempts.setAttempts(collection.attempts);
    // The export is parsed back with the separate parseCsv, so both sides are compared cell by
    // cell.
    const QVector<QStringList> attemptRows = parseCsv(attemptsCsv(collection.attempts));
    // The attempts export has extra columns after the model's, so only the first ColumnCount
    // titles are compared.
    QCOMPARE(attemptRows.front().mid(0, AttemptColumn::ColumnCount), attemptColumns().titles());
    QCOMPARE(attempts.rowCount(), attemptRows.size() - 1);
    for (int r = 0; r < attempts.rowCount(); ++r) {
        const Attempt &a = collection.attempts.at(r);
        for (int c = 0; c < AttemptColumn::ColumnCount; ++c) {
            // The view is checked against shown() and the export against text(); the two may
            // differ, as the date below does.
            QCOMPARE(attempts.index(r, c).data().toString(), attemptColumns().shown(a, c));
            QCOMPARE(attemptRows.at(r + 1).at(c), attemptColumns().text(a, c));
        }
    }
    // The view's date is the interface locale's; the export's is one form for every spreadsheet.
    QCOMPARE(attempts.index(0, AttemptColumn::DateTime).data().toString(),
             QLocale().toString(collection.attempts.at(0).when, QLocale::ShortFormat));
    QCOMPARE(attemptRows.at(1).at(AttemptColumn::DateTime), QStringLiteral("2024-03-05 14:00:00"));

    // Items of every test, from analyseTests with its defaults.
    const QVector<ItemStats> items = allItems(analyseTests(collection.attempts));
    QuestionsModel questions;
    questions.setItems(items);
    const QVector<QStringList> questionRows = parseCsv(questionsCsv(items));
    // Here the whole header row must match, so the questions export has no columns beyond the
    // model's.
    QCOMPARE(questionRows.front(), questionColumns().titles());
    QCOMPARE(questions.rowCount(), questionRows.size() - 1);
    for (int r = 0; r < questions.rowCount(); ++r)
        for (int c = 0; c < QuestionColumn::ColumnCount; ++c) {
            QCOMPARE(questions.index(r, c).data().toString(), questionColumns().shown(items.at(r), c));
            QCOMPARE(questionRows.at(r + 1).at(c), questionColumns().text(items.at(r), c));
        }
    // A column's meaning is the tooltip of its title; a long title goes on two lines.
    QCOMPARE(questions.headerData(QuestionColumn::Facility, Qt::Horizontal, Qt::ToolTipRole).toString(),
             questionColumns().meaning(QuestionColumn::Facility));
    QCOMPARE(questions.headerData(QuestionColumn::WrongAnswer, Qt::Horizontal).toString(),
             QStringLiteral("Most chosen\nwrong answer"));
    // The Test column has no meaning to show, so its header has no tooltip.
    QVERIFY(!questions.headerData(QuestionColumn::Test, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestClassResults::csvExportReadsBack()
{
    const ResultsCollection collection = loadClass();
    QTemporaryDir dir;
    const QString attemptsPath = dir.filePath(QStringLiteral("attempts.csv"));
    // saveTextFile returns an Expected, and has_value() is true when the save succeeded.
    QVERIFY(saveTextFile(attemptsPath, attemptsCsv(collection.attempts)).has_value());
    QFile file(attemptsPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The reader ends rows only at CR LF; a bare line break belongs to a quoted field.
    QVERIFY(bytes.endsWith("\r\n"));
    const QVector<QStringList> rows = parseCsv(decodeText(bytes));
    // A header row plus one row per attempt: 1 + 13.
    QCOMPARE(rows.size(), 14);
    QCOMPARE(rows.front().at(0), QStringLiteral("Student"));
    for (int r = 1; r < rows.size(); ++r) {
        const Attempt &a = collection.attempts.at(r - 1);
        // Each row has the model's columns plus two more; the first column after the model's holds
        // the flag text.
        QCOMPARE(rows.at(r).size(), AttemptsModel::ColumnCount + 2);
        QCOMPARE(rows.at(r).at(AttemptsModel::Student), a.name); // "ann lee " keeps its blank
        QCOMPARE(rows.at(r).at(AttemptsModel::Test), a.title);   // a comma in "Times Tables, Part 1"
        // The score comes from the records: Dana's edited header says 33.33, her records 3 of 6.
        if (a.finished)
            QCOMPARE(rows.at(r).at(AttemptsModel::Score),
                     scoreText(percentScore(a.correctCount(), a.answeredCount())));
        if (a.name == QLatin1String("Dana"))
            QCOMPARE(rows.at(r).at(AttemptsModel::Score), QStringLiteral("50"));
        QCOMPARE(rows.at(r).at(AttemptsModel::ColumnCount), a.flagText()); // line breaks and quotes
    }

    // Statistics for capitals only, counting every attempt. Alaska's 6 reached below shows that
    // the unfinished attempt still adds nothing to it.
    const QVector<ItemStats> stats =
        allItems(analyseTests(collection.attempts, capitals, AttemptChoice::All));
    const QString questionsPath = dir.filePath(QStringLiteral("questions.csv"));
    QVERIFY(saveTextFile(questionsPath, questionsCsv(stats)).has_value());
    QFile questions(questionsPath);
    QVERIFY(questions.open(QIODevice::ReadOnly));
    const QVector<QStringList> qrows = parseCsv(decodeText(questions.readAll()));
    // A header plus the six questions of the test.
    QCOMPARE(qrows.size(), 7);
    // The columns of earlier exports come first, unchanged; the item analysis follows.
    QCOMPARE(qrows.at(1).mid(0, 8),
             (QStringList{capitals, QStringLiteral("The Capital of : Alaska"), QStringLiteral("Juneau"),
                          QStringLiteral("6"), QStringLiteral("33.3"), QStringLiteral("100.0"),
                          QStringLiteral("Phoenix"), QStringLiteral("3")}));
    QCOMPARE(
        qrows.at(0).mid(8),
        (QStringList{QStringLiteral("Discrimination index"), QStringLiteral("Discriminative efficiency %"),
                     QStringLiteral("Standard deviation %"), QStringLiteral("Flags")}));
}

void TestClassResults::csvExportUsesEncodingRules()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.csv"));
    // Reads one sample block under the given name, saves its attempts export and returns the
    // file's bytes, or empty bytes on any failure.
    const auto bytesOf = [&path](const QString &name) {
        const ResultsFileContents c =
            readBytes(blockBytes(sampleBlock(name, capitals, QStringLiteral("RRRRRR"))));
        if (!saveTextFile(path, attemptsCsv(c.attempts)).has_value())
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray western = bytesOf(QStringLiteral("Zoë"));
    // ë fits Windows-1252, so there is no byte-order mark and ë is the single byte 0xEB.
    QVERIFY(!western.startsWith("\xEF\xBB\xBF"));
    QVERIFY(western.contains("\r\nZo\xEB,"));
    const QByteArray greek = bytesOf(QStringLiteral("Ζωή"));
    // Greek does not fit Windows-1252, so the file is UTF-8 and starts with the byte-order mark EF
    // BB BF.
    QVERIFY(greek.startsWith("\xEF\xBB\xBF"));
    QVERIFY(decodeText(greek).contains(QStringLiteral("\r\nΖωή,")));

    // A failed save says why and leaves the old file whole.
    const QString blocked = dir.filePath(QStringLiteral("folder.csv"));
    // A folder standing at the file's path makes the save fail.
    QVERIFY(QDir().mkdir(blocked));
    const Expected<void> failed = saveTextFile(blocked, QStringLiteral("x"));
    QVERIFY(!failed.has_value());
    // error().message carries the reason.
    QVERIFY(!failed.error().message.isEmpty());
}

void TestClassResults::reportJobWritesOrSaysWhy_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("test");
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<ReportOutcome::Result>("result");
    QTest::addColumn<QStringList>("expected"); // in the report
    QTest::addColumn<QString>("error");        // in the outcome's error or a reason for a file skipped
    QTest::addColumn<AttemptChoice>("choice");

    using Result = ReportOutcome::Result;
    const auto first = AttemptChoice::First;
    // Rows of the attempts table as the CSV report writes them: the date as yyyy-MM-dd HH:mm:ss,
    // and the hand-edited attempt scored from its records, 50, not from its header's 33.33.
    const QString rowAlice = QStringLiteral("Alice,State Capitals,2024-03-02 09:00:05,6,6,6,100,Finished,");
    const QString rowDana = QStringLiteral("Dana,\"Times Tables, Part 1\",2024-03-04 13:31:00,6,6,3,50");
    // The whole class to the screen: both tables, with the questions table after a blank line, and
    // the test file among the class named as skipped.
    QTest::newRow("csv") << classFolder << QString() << ReportFormat::Csv << false << Result::Written
                         << QStringList{rowAlice, rowDana, QStringLiteral("\r\n\r\nTest,Question,")}
                         << QStringLiteral("is not a results file") << first;
    // One test to a file; the cut-short block is still named among the skipped files.
    QTest::newRow("csv of one test to a file")
        << classFolder << capitals << ReportFormat::Csv << true << Result::Written
        << QStringList{rowAlice,
                       QStringLiteral("State Capitals,The Capital of : Alaska,Juneau,6,33.3,100.0,Phoenix,3")}
        << QStringLiteral("no EOR") << first;
    // The page's heading names the test, and a flagged attempt's cell says Disagrees.
    QTest::newRow("html") << classFolder << tables << ReportFormat::Html << false << Result::Written
                          << QStringList{QStringLiteral("<h1>Class results: Times Tables, Part 1</h1>"),
                                         QStringLiteral("<td>Cho, Min</td>"),
                                         QStringLiteral("<td>Disagrees</td>")}
                          << QString() << first;
    // Written to a file, the page declares the encoding it was saved in, and the confusion arrow
    // becomes the entity &larr;.
    QTest::newRow("html to a file") << classFolder << tables << ReportFormat::Html << true << Result::Written
                                    << QStringList{QStringLiteral("charset=\"windows-1252\""),
                                                   QStringLiteral("Finished attempts: 6; mean 63.9 %"),
                                                   QStringLiteral("30 &larr; 600, 3 times")}
                                    << QString() << first;
    // A PDF needs a writer this request lacks, so the request is refused before anything is read.
    QTest::newRow("pdf without the program's writer")
        << classFolder << QString() << ReportFormat::Pdf << true << Result::BadRequest << QStringList()
        << QStringLiteral("No PDF writer") << first;
    // With AttemptChoice::All the JSON says which attempts it counted; Phoenix given for Juneau 3
    // times is the confusion from questionStatisticsByHand.
    QTest::newRow("json, every attempt")
        << classFolder << capitals << ReportFormat::Json << false << Result::Written
        << QStringList{QStringLiteral("\"attempts_counted\": \"all\""),
                       QStringLiteral("{\"correct\": \"Juneau\", \"picked\": \"Phoenix\", \"count\": 3}")}
        << QString() << AttemptChoice::All;
    // This row and the next three end without a report: an empty folder path, a path that does not
    // exist, a folder whose files hold no attempt at the test, and an empty folder.
    QTest::newRow("no folder") << QString() << QString() << ReportFormat::Csv << false << Result::BadRequest
                               << QStringList() << QStringLiteral("No folder") << first;
    QTest::newRow("missing folder") << classFolder + QStringLiteral("/missing") << QString()
                                    << ReportFormat::Csv << false << Result::BadRequest << QStringList()
                                    << QStringLiteral("is not a folder") << first;
    QTest::newRow("no results files")
        << QStringLiteral(QUORBEL_TEST_DATA) + QStringLiteral("/classresults/class/Tests/Maths") << capitals
        << ReportFormat::Csv << false << Result::NothingToReport << QStringList()
        << QStringLiteral("No attempt at the test \u201CState Capitals\u201D") << first;
    // The test replaces "<empty>" with its own empty temporary folder.
    QTest::newRow("empty folder") << QStringLiteral("<empty>") << QString() << ReportFormat::Csv << false
                                  << Result::NothingToReport << QStringList()
                                  << QStringLiteral("No results files were found") << first;
    // A folder takes the file's path, so the JSON cannot be written, and the error names the file.
    QTest::newRow("file that cannot be written")
        << classFolder << QString() << ReportFormat::Json << true << Result::CannotWrite << QStringList()
        << QStringLiteral("report.out") << first;
}

void TestClassResults::reportJobWritesOrSaysWhy()
{
    QFETCH(QString, folder);
    QFETCH(QString, test);
    QFETCH(ReportFormat, format);
    QFETCH(bool, toFile);
    QFETCH(ReportOutcome::Result, result);
    QFETCH(QStringList, expected);
    QFETCH(QString, error);
    QFETCH(AttemptChoice, choice);

    QTemporaryDir dir;
    // The placeholder becomes this row's own temporary folder, which is still empty.
    if (folder == QLatin1String("<empty>"))
        folder = dir.path();
    ReportRequest request;
    request.folder = folder;
    request.test = test;
    request.format = format;
    request.choice = choice;
    request.outFile = toFile ? dir.filePath(QStringLiteral("report.out")) : QString();
    if (result == ReportOutcome::Result::CannotWrite)
        QVERIFY(QDir().mkdir(request.outFile)); // a folder stands where the file would go
    QVector<int> told;
    // The progress callback records each done count, or -1 when done exceeds total, so a single
    // overshoot fails the check below.
    const ReportOutcome outcome =
        runReportJob(request, {}, [&told](int done, int total) { told.append(done <= total ? done : -1); });
    QCOMPARE(outcome.result, result);
    // written() is true exactly when the result is Written.
    QCOMPARE(outcome.written(), result == ReportOutcome::Result::Written);
    // The error and every skipped file's reason are searched together, so a row's expected text
    // can be in either.
    QStringList reasons{outcome.error.message};
    for (const ReadProblem &p : outcome.skipped)
        reasons.append(p.reason);
    if (!error.isEmpty())
        QVERIFY2(reasons.join(u'\n').contains(error), qPrintable(reasons.join(u'\n')));
    if (result == ReportOutcome::Result::BadRequest)
        QVERIFY(told.isEmpty()); // nothing was read
    if (outcome.written())
        QVERIFY(!told.isEmpty() && !told.contains(-1));
    QString report = outcome.text;
    // A report to a file leaves outcome.text empty, so the file is read back and decoded for the
    // checks.
    if (toFile && outcome.written()) {
        QVERIFY(outcome.text.isEmpty());
        QCOMPARE(outcome.file, request.outFile);
        QFile file(request.outFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        report = decodeText(file.readAll());
    }
    if (!outcome.written())
        QVERIFY(report.isEmpty());
    // A JSON report must parse and must state version 1.
    if (format == ReportFormat::Json && outcome.written()) {
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(report.toUtf8(), &parsed);
        QCOMPARE(parsed.error, QJsonParseError::NoError);
        QCOMPARE(document.object().value(QStringLiteral("version")).toInt(), 1);
    }
    for (const QString &part : expected)
        QVERIFY2(report.contains(part), qPrintable(part + QStringLiteral("\n---\n") + report.left(3000)));
    // outcome.attempts is the number of attempts at the chosen test, or at every test when none is
    // chosen, counted again on a fresh load.
    if (outcome.written() && folder == classFolder) {
        const QVector<Attempt> all = loadClass().attempts;
        const auto ofTest = [&test](const Attempt &a) { return test.isEmpty() || a.title == test; };
        QCOMPARE(outcome.attempts, static_cast<int>(std::count_if(all.cbegin(), all.cend(), ofTest)));
    }
}

// A window hands the job every attempt it read: the report is of the test chosen alone,
// as the same report read from the folder.
void TestClassResults::reportJobOfAttemptsReadBefore()
{
    const ResultsCollection collection = loadClass();
    ReportRequest request;
    request.folder = classFolder;
    request.test = capitals;
    const ReportOutcome read = runReportJob(request);
    QVERIFY(read.written());
    // writeReportOf takes attempts and problems that were already loaded. Handed all 13 attempts,
    // it reports the 7 at capitals and leaves out the other test's.
    const ReportOutcome handed = writeReportOf(collection.attempts, collection.problems, request);
    QVERIFY(handed.written());
    QCOMPARE(handed.text, read.text);
    QCOMPARE(handed.attempts, 7);
    QVERIFY(!handed.text.contains(tables));
}

void TestClassResults::csvReportOfOtherLettersToFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("windows-1252") << QStringLiteral("Zo\u00EB");
    QTest::newRow("beyond windows-1252") << QStringLiteral("\u0141ukasz \u4E2D");
}

// A report that is not all ASCII is not written a piece at a time: the whole of it
// goes to the file, in an encoding that reads back as the report on the screen.
void TestClassResults::csvReportOfOtherLettersToFile()
{
    QFETCH(QString, name);
    const QString source =
        classFolder + QStringLiteral("/Tests/Results/State Capitals_Femi_16.66 percent_3-2-2024_9 05 30_AM_"
                                     "Results.csv");
    QFile original(source);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The fixture is decoded, the name replaced, and the text encoded again with encodeText, as
    // blocks are written.
    const QString block = decodeText(original.readAll()).replace(QStringLiteral("Femi"), name);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("class/Results"))));
    // The new name goes into the file name as well: the first row's letters fit Windows-1252 and
    // the second row's do not.
    QFile copy(dir.filePath(QStringLiteral("class/Results/State Capitals_%1_Results.csv").arg(name)));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QVERIFY(copy.write(encodeText(block)) > 0);
    copy.close();

    ReportRequest request;
    request.folder = dir.filePath(QStringLiteral("class"));
    // Without outFile, the report comes back as text.
    const ReportOutcome onScreen = runReportJob(request);
    QVERIFY(onScreen.written());
    const QString shown = onScreen.text;
    QVERIFY2(shown.contains(name + QStringLiteral(",State Capitals,")), qPrintable(shown));

    request.outFile = dir.filePath(QStringLiteral("report.csv"));
    const ReportOutcome toFile = runReportJob(request);
    QVERIFY(toFile.written());
    QVERIFY(toFile.text.isEmpty());
    QFile saved(request.outFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Decoded, the file's bytes equal the on-screen text, so the encoding lost nothing.
    QCOMPARE(decodeText(saved.readAll()), shown);
}

// A school's JSON report goes out a few hundred attempts at a time, never built whole
// first; the pieces make the same bytes as the whole, to a file as on the screen.
void TestClassResults::jsonReportIsWrittenInPieces()
{
    QByteArray bytes;
    constexpr int students = 1200;
    // 1200 attempts: every third scores 5 of 6, the others 4 of 6.
    for (int s = 0; s < students; ++s)
        bytes += blockBytes(sampleBlock(QStringLiteral("Student %1").arg(s), capitals,
                                        s % 3 == 0 ? QStringLiteral("RRWRRR") : QStringLiteral("RWRWRR")));
    const ResultsFileContents read = readBytes(bytes);
    QCOMPARE(read.attempts.size(), students);
    const QVector<ReadProblem> skipped{{QStringLiteral("x_Results.csv"), 3, QStringLiteral("a reason")}};
    // The report built whole is the reference that the pieces must add up to.
    const QString whole = jsonReport(read.attempts, skipped, QString(), AttemptChoice::First);

    QStringList pieces;
    // The sink keeps each piece and returns true so that writing goes on.
    QVERIFY(writeJsonReport(
        [&pieces](const QString &piece) {
            pieces.append(piece);
            return true;
        },
        read.attempts, skipped, QString(), AttemptChoice::First));
    QCOMPARE(pieces.join(QString()), whole);
    qsizetype largest = 0;
    for (const QString &piece : std::as_const(pieces))
        largest = std::max(largest, piece.size());
    // No piece reaches a third of the whole, so the report really did go out in parts.
    QVERIFY2(largest * 3 < whole.size(),
             qPrintable(QStringLiteral("%1 of %2").arg(largest).arg(whole.size())));

    // A piece that cannot be kept ends the writing there.
    int offered = 0;
    // The sink refuses its third piece: writing stops there and returns false, and no fourth piece
    // is offered.
    QVERIFY(!writeJsonReport(
        [&offered](const QString &) {
            ++offered;
            return offered < 3;
        },
        read.attempts, skipped, QString(), AttemptChoice::First));
    QCOMPARE(offered, 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.json"));
    QVERIFY(saveJsonReport(path, read.attempts, skipped, QString(), AttemptChoice::First).has_value());
    // Saved to a file, the report is its text in UTF-8, byte for byte.
    QCOMPARE(fileBytes(path), whole.toUtf8());
}

void TestClassResults::reportTextGoesOutInPieces_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::newRow("csv") << ReportFormat::Csv;
    QTest::newRow("json") << ReportFormat::Json;
}

// A report to the standard output is handed on as it is written, a few thousand attempts
// at a time, and makes the same text as the report kept whole.
void TestClassResults::reportTextGoesOutInPieces()
{
    QFETCH(ReportFormat, format);
    QByteArray bytes;
    constexpr int students = 4500;
    for (int s = 0; s < students; ++s)
        bytes += blockBytes(sampleBlock(QStringLiteral("Student %1").arg(s), capitals,
                                        s % 3 == 0 ? QStringLiteral("RRWRRR") : QStringLiteral("RWRWRR")));
    const ResultsFileContents read = readBytes(bytes);
    QCOMPARE(read.attempts.size(), students);
    ReportRequest request;
    request.format = format;
    // Without textOut, the whole report comes back in whole.text.
    const ReportOutcome whole = writeReportOf(read.attempts, {}, request);
    QVERIFY(whole.written());

    QStringList pieces;
    // With textOut set, the text goes to the callback and outcome.text stays empty.
    request.textOut = [&pieces](const QString &piece) {
        pieces.append(piece);
        return true;
    };
    const ReportOutcome streamed = writeReportOf(read.attempts, {}, request);
    QVERIFY(streamed.written());
    QCOMPARE(streamed.text, QString());
    QCOMPARE(streamed.attempts, students);
    QCOMPARE(pieces.join(QString()), whole.text);
    qsizetype largest = 0;
    for (const QString &piece : std::as_const(pieces))
        largest = std::max(largest, piece.size());
    // Every piece is less than half of the whole.
    QVERIFY2(largest * 2 < whole.text.size(),
             qPrintable(QStringLiteral("%1 of %2").arg(largest).arg(whole.text.size())));
}

void TestClassResults::htmlDatesFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::addRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::addRow("English (United States)") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::addRow("C") << QLocale::c();
}

// A page is read by people: its dates are written as the interface's locale writes them,
// never in the files' US form, which a German reads as another day. The CSV and JSON
// reports are read by programs and keep one fixed form whatever the locale.
void TestClassResults::htmlDatesFollowTheLocale()
{
    QFETCH(QLocale, locale);
    DefaultLocale guard(locale);
    const ResultsCollection collection = loadClass();
    // The capitals fixture's first attempt was taken on 2 March 2024 at 09:00:05.
    const QDateTime aliceTook(QDate(2024, 3, 2), QTime(9, 0, 5));
    // This is ShortFormat in the row's locale, e.g. with the day before the month for German.
    const QString shown = locale.toString(aliceTook, QLocale::ShortFormat);

    const QString page = htmlReport(collection.attempts, capitals);
    // The date cell is HTML-escaped, as the page writes it.
    QVERIFY2(page.contains(QStringLiteral("<td>Alice</td><td>State Capitals</td><td>") +
                           shown.toHtmlEscaped() + QStringLiteral("</td>")),
             qPrintable(page.mid(page.indexOf(QStringLiteral("<td>Alice</td>")), 200)));
    // The file's US form of the stamp, month first, must not appear.
    QVERIFY(!page.contains(QStringLiteral("3/2/2024 9:00:05 AM")));

    const QString fixed = QStringLiteral("2024-03-02 09:00:05");
    // CSV and JSON keep yyyy-MM-dd HH:mm:ss in every locale.
    QVERIFY(csvReport(collection.attempts, {}).contains(QStringLiteral("Alice,State Capitals,") + fixed));
    QVERIFY(jsonReport(collection.attempts, {}, capitals, AttemptChoice::First)
                .contains(QStringLiteral("\"date_time\": \"") + fixed));
}

void TestClassResults::htmlAttemptsInTheLocalesOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("order");
    // Names that differ only in case are one place apart by their letters, capitals first.
    const QStringList latin{QStringLiteral("Ann Lee"),     QStringLiteral("ann lee"),
                            QStringLiteral("\u00C5sa"),    QStringLiteral("Bob"),
                            QStringLiteral("\u00C9lodie"), QStringLiteral("\u0141ukasz"),
                            QStringLiteral("Zo\u00EB")};
    QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << latin;
    QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << latin;
    // Swedish puts its own letter after z.
    QTest::addRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden)
                             << QStringList{QStringLiteral("Ann Lee"),     QStringLiteral("ann lee"),
                                            QStringLiteral("Bob"),         QStringLiteral("\u00C9lodie"),
                                            QStringLiteral("\u0141ukasz"), QStringLiteral("Zo\u00EB"),
                                            QStringLiteral("\u00C5sa")};
}

// A page's attempts are in the order of the names as the interface's language sorts them,
// not by their character codes (which put "ann lee", "\u00C9lodie" and "\u0141ukasz" after "Zo\u00EB"),
// whatever order the files were read in, and the same locale always gives the same page.
void TestClassResults::htmlAttemptsInTheLocalesOrder()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, order);
    DefaultLocale guard(locale);
    // The reading order is scrambled, so the page's order must come from sorting, not from the
    // files.
    const QStringList read{QStringLiteral("Zo\u00EB"),    QStringLiteral("ann lee"),
                           QStringLiteral("\u00C9lodie"), QStringLiteral("Bob"),
                           QStringLiteral("\u0141ukasz"), QStringLiteral("Ann Lee"),
                           QStringLiteral("\u00C5sa")};
    // Builds one block per name, each scoring 5 of 6, reads them back and renders capitals as a
    // page.
    const auto pageOf = [](const QStringList &names) {
        QByteArray bytes;
        for (const QString &name : names)
            bytes += blockBytes(sampleBlock(name, capitals, QStringLiteral("RRWRRR")));
        return htmlReport(readBytes(bytes).attempts, capitals);
    };
    const QString page = pageOf(read);
    QStringList listed;
    // Captures the first cell of each table row whose second cell is the test's title, which gives
    // the student names in page order.
    static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>State Capitals</td>"));
    for (auto it = row.globalMatch(page); it.hasNext();)
        listed.append(it.next().captured(1));
    QCOMPARE(listed, order);

    QStringList reversed = read;
    std::reverse(reversed.begin(), reversed.end());
    // Read in reverse, the names must give the same page, so ties such as the two case spellings
    // always land in one fixed order.
    QCOMPARE(pageOf(reversed), page);
}

// The views and reports write numbers as the desktop's locale does; these tests read their
// English forms whatever locale they run in (tst_translations tests the others).
void TestClassResults::initTestCase()
{
    // Every test that follows runs in the C locale; rows that need another locale set one with
    // DefaultLocale.
    QLocale::setDefault(QLocale::c());
}

// Answers are the students' own text: a "%1" typed in one stays as typed, not taken
// for the place of the count.
void TestClassResults::confusionKeepsPercentSignsOfAnswers()
{
    // A confusion within test "T" between the answers "50%1 off" and "%2 less", 3 times.
    const Confusion confusion{QStringLiteral("T"), QStringLiteral("50%1 off"), QStringLiteral("%2 less"), 3};
    // With chained QString::arg calls, the "%1" and "%2" inside the answers would be replaced by
    // later arguments; the expected text keeps them literally.
    QCOMPARE(confusionText(confusion), QStringLiteral("50%1 off \u2190 %2 less, 3 times"));
    // Only the start of the shown form is compared, because its ending may differ.
    QVERIFY2(shownConfusionText(confusion).startsWith(QStringLiteral("50%1 off \u2190 %2 less, 3")),
             qPrintable(shownConfusionText(confusion)));
}

void TestClassResults::picturesNameQuestions_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("notExpected");
    // Question 1 is reached 3 times. Questions 2 and 3 merge into one Italy item, reached 6 times,
    // with both descriptions joined by " / ". Question 4 has no picture, so no bracket follows
    // Spain.
    QTest::newRow("csv")
        << ReportFormat::Csv
        << QStringList{"Flags,\"Name : this flag [Blue, white and red]\",France,3,",
                       "Flags,\"Name : this flag [Green, white and red / A map of Italy]\",Italy,6,",
                       "Flags,The Capital of : Spain,Madrid,3,"}
        << QStringList{"Spain ["};
    QTest::newRow("html") << ReportFormat::Html
                          << QStringList{"<td>Name : this flag [Blue, white and red]</td>",
                                         "<td>Name : this flag [Green, white and red / A map of Italy]</td>",
                                         "<td>The Capital of : Spain</td>"}
                          << QStringList{"Spain ["};
    // JSON gives the description a field of its own instead of brackets.
    QTest::newRow("json")
        << ReportFormat::Json
        << QStringList{"\"question\": \"this flag\", \"picture_description\": \"Blue, white "
                       "and red\", \"answer\": \"France\"",
                       "\"picture_description\": \"Green, white and red / A map of Italy\", "
                       "\"answer\": \"Italy\"",
                       "\"question\": \"Spain\", \"answer\": \"Madrid\""}
        << QStringList{};
}

// The report names a question by its text and its picture's description, found in the test
// beside the results; a test without pictures beside them, or none, changes nothing.
void TestClassResults::picturesNameQuestions()
{
    QFETCH(ReportFormat, format);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, notExpected);
    QTemporaryDir withPictures;
    QTemporaryDir withoutPictures;
    QTemporaryDir withoutTest;
    // Three folders with the same results: one with a test that has pictures, one with a test
    // without them, and one with no test.
    writeFlagClass(withPictures.path(), true, true);
    writeFlagClass(withoutPictures.path(), true, false);
    writeFlagClass(withoutTest.path(), false, false);

    const QString report = reportOf(withPictures.path(), format);
    for (const QString &part : expected)
        QVERIFY2(report.contains(part), qPrintable(part + QStringLiteral("\n---\n") + report));
    for (const QString &part : notExpected)
        QVERIFY2(!report.contains(part), qPrintable(part));
    // The paths of the results files are the only difference between the three.
    const auto withoutPaths = [](QString text, const QTemporaryDir &dir) {
        return text.replace(dir.path(), QStringLiteral("<folder>"));
    };
    const QString plain = withoutPaths(reportOf(withoutPictures.path(), format), withoutPictures);
    QVERIFY(!plain.isEmpty());
    QVERIFY(!plain.contains(QStringLiteral("white")));
    QCOMPARE(plain, withoutPaths(reportOf(withoutTest.path(), format), withoutTest));
    // Descriptions add text but no lines: the report with pictures has as many line breaks as the
    // plain one.
    QCOMPARE(withoutPaths(report, withPictures).count(u'\n'), plain.count(u'\n'));
}

// A test read for its pictures is kept, and read again once its file changes.
void TestClassResults::changedTestIsReadAgain()
{
    QTemporaryDir folder;
    writeFlagClass(folder.path(), true, true);
    QVERIFY(reportOf(folder.path(), ReportFormat::Csv).contains(QStringLiteral("[Blue, white and red]")));
    QVector<Question> questions = flagQuestions(true);
    // Only the first question's description changes, so the new report must show the new text and
    // drop the old.
    questions[0].pictureDescription = QStringLiteral("Tricolour");
    QVERIFY(writeTestFile(QDir(folder.path()).filePath(QStringLiteral("flags.csv")), QStringLiteral("Flags"),
                          questions));
    const QString report = reportOf(folder.path(), ReportFormat::Csv);
    QVERIFY2(report.contains(QStringLiteral("Name : this flag [Tricolour]")), qPrintable(report));
    QVERIFY(!report.contains(QStringLiteral("Blue")));
}

void TestClassResults::oneIdNumberIsOneStudent_data()
{
    QTest::addColumn<AttemptChoice>("choice");
    QTest::addColumn<QStringList>("chosenNames");
    // First keeps the earlier spelling of ID 42. Last and Best keep the later one, which is also
    // the better attempt, 3 of 3 against 1 of 3.
    QTest::addRow("first") << AttemptChoice::First
                           << QStringList{QStringLiteral("Anne Lee"), QStringLiteral("Bob Stone"),
                                          QStringLiteral("Cy Young")};
    QTest::addRow("last") << AttemptChoice::Last
                          << QStringList{QStringLiteral("A. Lee"), QStringLiteral("Bob Stone"),
                                         QStringLiteral("Cy Young")};
    QTest::addRow("best") << AttemptChoice::Best
                          << QStringList{QStringLiteral("A. Lee"), QStringLiteral("Bob Stone"),
                                         QStringLiteral("Cy Young")};
}

// Two spellings with one ID number are one student: one of them is listed, and the
// choice of attempts picks one attempt of the two.
void TestClassResults::oneIdNumberIsOneStudent()
{
    QFETCH(AttemptChoice, choice);
    QFETCH(QStringList, chosenNames);
    const ResultsCollection collection = loadResults({idListFolder});
    QVERIFY(collection.problems.isEmpty());
    // Four attempts: two by ID 42 under two spellings, and one each by the other two students.
    QCOMPARE(collection.attempts.size(), 4);
    for (const Attempt &a : collection.attempts)
        QVERIFY2(!a.flagged(), qPrintable(a.flagText()));
    // Three students, because the two spellings of ID 42 count as one.
    QCOMPARE(studentNames(collection.attempts).size(), 3);
    // Either spelling's history holds the attempts of both.
    for (const Attempt &a : collection.attempts)
        if (a.student.idNumber == QLatin1String("42"))
            QCOMPARE(studentHistory(collection.attempts, studentKey(a)).size(), 2);
    QStringList names;
    for (const int i : chosenAttempts(collection.attempts, capitals, choice))
        names << collection.attempts.at(i).name;
    // The chosen indices are turned into names and sorted, so the check ignores their order.
    names.sort();
    QCOMPARE(names, chosenNames);
    const QVector<TestAnalysis> analysis = analyseTests(collection.attempts, capitals, choice);
    QCOMPARE(analysis.size(), 1);
    // The analysis counts one attempt per student, 3 in all.
    QCOMPARE(analysis.front().test.attempts, 3);

    // Without their IDs the two spellings are two students again.
    QVector<Attempt> unnamed = collection.attempts;
    for (Attempt &a : unnamed)
        a.student = {};
    // Once the student data are cleared, only the names remain, and they differ, so all four
    // attempts are chosen.
    QCOMPARE(chosenAttempts(unnamed, capitals, choice).size(), 4);
}

void TestClassResults::moodleGradesByIdNumberOrEmail_data()
{
    QTest::addColumn<bool>("withIds");
    QTest::addColumn<bool>("withEmails");
    QTest::addColumn<QString>("csv");
    // Grades are counts of right answers from each student's best attempt: 3 for ID 42 and 2 for
    // ID 7. The student with neither identifier is listed as unidentified.
    QTest::addColumn<QStringList>("unidentified");
    // Anne's best attempt is the one she typed as "A. Lee": 3 of 3.
    QTest::addRow("ID numbers") << true << true
                                << QStringLiteral("ID number,State Capitals\r\n42,3\r\n7,2\r\n")
                                << QStringList{QStringLiteral("Cy Young")};
    // Without ID numbers, the e-mail address identifies the students instead and heads the first
    // column.
    QTest::addRow("e-mail addresses")
        << false << true
        << QStringLiteral("Email address,State Capitals\r\n"
                          "anne.lee@school.example,3\r\nbob.stone@school.example,2\r\n")
        << QStringList{QStringLiteral("Cy Young")};
    // With neither identifier, only the header is written, and every attempt's name is
    // unidentified.
    QTest::addRow("neither") << false << false << QStringLiteral("Email address,State Capitals\r\n")
                             << QStringList{QStringLiteral("A. Lee"), QStringLiteral("Anne Lee"),
                                            QStringLiteral("Bob Stone"), QStringLiteral("Cy Young")};
}

void TestClassResults::moodleGradesByIdNumberOrEmail()
{
    QFETCH(bool, withIds);
    QFETCH(bool, withEmails);
    QFETCH(QString, csv);
    QFETCH(QStringList, unidentified);
    QVector<Attempt> attempts = loadResults({idListFolder}).attempts;
    for (Attempt &a : attempts) {
        if (!withIds)
            a.student.idNumber.clear();
        if (!withEmails)
            a.student.email.clear();
    }
    // An empty test title gives the same table as capitals, the only test in this folder.
    const GradeTable grades = moodleGrades(attempts, QString());
    QCOMPARE(grades.csv, csv);
    QCOMPARE(grades.unidentified, unidentified);
    QCOMPARE(moodleGrades(attempts, capitals).csv, csv);
    // Another test's grades hold none of these.
    QCOMPARE(moodleGrades(attempts, tables).csv.count(u'\n'), 1);
}

void TestClassResults::moodleGradesFromTheCommandLine()
{
    QTemporaryDir dir;
    ReportRequest request;
    request.folder = idListFolder;
    request.format = ReportFormat::MoodleGrades;
    // Format names are matched from text as a command line gives them, as "Moodle-Grades" and
    // "xapi" show.
    QCOMPARE(reportFormatFromText(QStringLiteral("Moodle-Grades")), ReportFormat::MoodleGrades);
    QCOMPARE(reportFormatFromText(QStringLiteral("xapi")), ReportFormat::Xapi);
    const ReportOutcome text = runReportJob(request);
    QVERIFY(text.written());
    QCOMPARE(text.text, QStringLiteral("ID number,State Capitals\r\n42,3\r\n7,2\r\n"));
    // The unidentified student goes into a note rather than into the table.
    QCOMPARE(text.notes.size(), 1);
    QVERIFY(text.notes.front().endsWith(QStringLiteral(": Cy Young.")));
    request.outFile = dir.filePath(QStringLiteral("grades.csv"));
    QVERIFY(runReportJob(request).written());
    QFile file(request.outFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the same text in UTF-8; all of it is ASCII here.
    QCOMPARE(file.readAll(), text.text.toUtf8());
}

void TestClassResults::xapiStatementsOfEachAttemptAndQuestion_data()
{
    QTest::addColumn<std::optional<double>>("passMark");
    QTest::addColumn<QStringList>("verbs");
    // In reading order: A. Lee 3 of 3, Anne Lee 1 of 3, Bob 2 of 3, Cy 2 of 3.
    QTest::addRow("no pass mark") << std::optional<double>()
                                  << QStringList{QStringLiteral("completed"), QStringLiteral("completed"),
                                                 QStringLiteral("completed"), QStringLiteral("completed")};
    // 2 of 3 right reaches a mark of 66.66 but not a mark of 70, and 1 of 3 fails both.
    QTest::addRow("pass mark 66.66") << std::optional<double>(66.66)
                                     << QStringList{QStringLiteral("passed"), QStringLiteral("failed"),
                                                    QStringLiteral("passed"), QStringLiteral("passed")};
    // At 70, only the attempt with 3 of 3 passes.
    QTest::addRow("pass mark 70") << std::optional<double>(70)
                                  << QStringList{QStringLiteral("passed"), QStringLiteral("failed"),
                                                 QStringLiteral("failed"), QStringLiteral("failed")};
}

void TestClassResults::xapiStatementsOfEachAttemptAndQuestion()
{
    QFETCH(std::optional<double>, passMark);
    QFETCH(QStringList, verbs);
    const QVector<Attempt> attempts = loadResults({idListFolder}).attempts;
    XapiOptions options;
    options.passMark = passMark;
    const QString text = xapiStatements(attempts, options);
    QJsonParseError error;
    const QJsonArray statements = QJsonDocument::fromJson(text.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Each of the four attempts gives one statement for itself and one for each of its three
    // questions: 16.
    QCOMPARE(statements.size(), 4 * 4);
    QStringList attemptVerbs;
    QSet<QString> ids;
    for (qsizetype s = 0; s < statements.size(); ++s) {
        const QJsonObject st = statements.at(s).toObject();
        ids.insert(st.value(QStringLiteral("id")).toString());
        const QString verb = st[QStringLiteral("verb")][QStringLiteral("id")].toString();
        QVERIFY(verb.startsWith(QStringLiteral("http://adlnet.gov/expapi/verbs/")));
        const QJsonObject result = st[QStringLiteral("result")].toObject();
        // The statements come in groups of four: s / 4 is the attempt, s % 4 == 0 is the attempt's
        // own statement, and s % 4 - 1 is the question.
        const Attempt &a = attempts.at(s / 4);
        const QJsonObject actor = st[QStringLiteral("actor")].toObject();
        // An attempt with an e-mail address gets an mbox actor and no account; without one, the
        // account name is the student's name.
        if (a.student.email.isEmpty()) {
            QCOMPARE(actor[QStringLiteral("account")][QStringLiteral("name")].toString(), a.name);
        } else {
            QCOMPARE(actor[QStringLiteral("mbox")].toString(), QStringLiteral("mailto:") + a.student.email);
            QVERIFY(!actor.contains(QStringLiteral("account")));
        }
        if (s % 4 == 0) {
            attemptVerbs << verb.mid(verb.lastIndexOf(u'/') + 1);
            const QJsonObject score = result[QStringLiteral("score")].toObject();
            QCOMPARE(score[QStringLiteral("raw")].toInt(), a.correctCount());
            QCOMPARE(score[QStringLiteral("max")].toInt(), 3);
            QCOMPARE(score[QStringLiteral("min")].toInt(), 0);
            // scaled is raw over max, e.g. 2 of 3 gives 0.666….
            QCOMPARE(score[QStringLiteral("scaled")].toDouble(), a.correctCount() / 3.0);
            // success appears on the attempt statement only when a pass mark was given.
            QCOMPARE(result.contains(QStringLiteral("success")), passMark.has_value());
            // The timestamp is the attempt's time in UTC, in ISO form.
            QCOMPARE(st[QStringLiteral("timestamp")].toString(), a.when.toUTC().toString(Qt::ISODate));
            // Only Anne's first attempt had a time limit: 300 s used.
            QCOMPARE(result[QStringLiteral("duration")].toString(),
                     a.time ? QStringLiteral("PT5M") : QString());
            // The rest of the loop checks question statements only.
            continue;
        }
        QCOMPARE(verb, QStringLiteral("http://adlnet.gov/expapi/verbs/answered"));
        const ResultsRecord record = a.questions.at(s % 4 - 1);
        const QJsonObject definition = st[QStringLiteral("object")][QStringLiteral("definition")].toObject();
        QCOMPARE(definition[QStringLiteral("interactionType")].toString(), QStringLiteral("choice"));
        // Each choice has an id and its text under the description key "und". The response and the
        // correct pattern name choices by id, so they are mapped back to text to compare with the
        // record.
        const QJsonArray choices = definition[QStringLiteral("choices")].toArray();
        QCOMPARE(choices.size(), 4);
        QString responseText;
        QString correctText;
        for (qsizetype c = 0; c < choices.size(); ++c) {
            const QJsonObject choice = choices.at(c).toObject();
            const QString shown = choice[QStringLiteral("description")][QStringLiteral("und")].toString();
            QCOMPARE(shown, record.choices.at(static_cast<size_t>(c)));
            if (choice[QStringLiteral("id")] == result[QStringLiteral("response")])
                responseText = shown;
            if (choice[QStringLiteral("id")] == definition[QStringLiteral("correctResponsesPattern")][0])
                correctText = shown;
        }
        QCOMPARE(responseText, record.chosen);
        QCOMPARE(correctText, record.correctAnswer);
        // A question's success is whether its record was right.
        QCOMPARE(result[QStringLiteral("success")].toBool(), record.isRight());
    }
    QCOMPARE(attemptVerbs, verbs);
    // Every statement id is distinct.
    QCOMPARE(ids.size(), statements.size());
    // The same attempts make the same statements: a record store keeps a resent one once.
    QCOMPARE(xapiStatements(attempts, options), text);
}

void TestClassResults::xapiStatementsPassTheValidator()
{
    // The check needs node on the PATH; without it the test is skipped, not failed.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        QSKIP("node is not installed");
    const QString tools = QStringLiteral(QUORBEL_TEST_TOOLS);
    // The validator package must be installed under the tools folder; if it is absent, the test
    // fails with a note on how to install it.
    QVERIFY2(QFile::exists(tools + QStringLiteral("/node_modules/xapi-validation/package.json")),
             "xapi-validation is missing: scripts/test installs it into tests/tools");
    QTemporaryDir dir;
    ReportRequest request;
    request.folder = idListFolder;
    request.format = ReportFormat::Xapi;
    // A pass mark of 50 adds passed and failed verbs and success results to the statements being
    // checked.
    request.passMark = 50;
    request.outFile = dir.filePath(QStringLiteral("statements.json"));
    QVERIFY(runReportJob(request).written());
    // Prints the number of statements, then each warning the validator gives.
    const QString script =
        QStringLiteral("const v=require('xapi-validation').default;const fs=require('fs');"
                       "const all=JSON.parse(fs.readFileSync(process.argv[1],'utf8'));"
                       "console.log(all.length);"
                       "for(const s of all){for(const w of v(s))console.log(JSON.stringify(w));}");
    QProcess process;
    // Running in the tools folder lets require find node_modules there.
    process.setWorkingDirectory(tools);
    // -e runs the script, and the statements file, passed after it, becomes process.argv[1].
    process.start(node, {QStringLiteral("-e"), script, request.outFile});
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    QVERIFY2(process.exitCode() == 0, qPrintable(QString::fromUtf8(process.readAllStandardError())));
    // An output of exactly "16" means the count was right and the validator printed no warning.
    QCOMPARE(output, QStringLiteral("16"));
}

// Defines main with a QCoreApplication and no GUI; the member functions defined after it still
// belong to the class declared above.
QTEST_GUILESS_MAIN(TestClassResults)
// A blank at either end of a field would be lost by spreadsheets that trim unquoted
// cells, so the export quotes such a field; blanks inside a field leave it bare.
void TestClassResults::csvExportQuotesEdgeBlanksInBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("row");
    // Each expected row starts right after the header's CR LF, because the name is the first
    // column.
    QTest::addRow("blank at the end") << QStringLiteral("ann lee ") << QByteArray("\r\n\"ann lee \",");
    QTest::addRow("blank at the start") << QStringLiteral(" ann lee") << QByteArray("\r\n\" ann lee\",");
    QTest::addRow("blank inside only") << QStringLiteral("ann lee") << QByteArray("\r\nann lee,");
    QTest::addRow("no blank") << QStringLiteral("ann") << QByteArray("\r\nann,");
}

void TestClassResults::csvExportQuotesEdgeBlanksInBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, row);
    const ResultsFileContents read =
        readBytes(blockBytes(sampleBlock(name, capitals, QStringLiteral("RRRRRR"))));
    // The name must survive the reader as typed, edge blanks included, before the export is
    // checked.
    QCOMPARE(read.attempts.size(), 1);
    QCOMPARE(read.attempts.front().name, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.csv"));
    QVERIFY(saveTextFile(path, attemptsCsv(read.attempts)).has_value());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are searched, because parseCsv would drop the very quotes being checked.
    QVERIFY2(bytes.contains(row), bytes.constData());
}

// A spreadsheet opening the export runs a cell that starts with = + - or @ as a formula;
// a student's name or an answer is text and must stay text, while figures stay numbers.
void TestClassResults::csvExportKeepsFormulasAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    // A leading =, +, - or @ gets an apostrophe in front of it, so the spreadsheet shows the cell
    // as text.
    QTest::addRow("equals") << QStringLiteral("=1+2") << QStringLiteral("'=1+2");
    QTest::addRow("plus") << QStringLiteral("+1+2") << QStringLiteral("'+1+2");
    QTest::addRow("minus") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
    QTest::addRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    // A tab in front of a formula still counts as the start of a formula.
    QTest::addRow("tab") << QStringLiteral("\t=1+2") << QStringLiteral("'\t=1+2");
    // Plain numbers, signed or not, stay as written, and so do a lone minus and a sign inside the
    // text.
    QTest::addRow("negative number") << QStringLiteral("-5") << QStringLiteral("-5");
    QTest::addRow("negative figure") << QStringLiteral("-51.4") << QStringLiteral("-51.4");
    QTest::addRow("signed number") << QStringLiteral("+3") << QStringLiteral("+3");
    QTest::addRow("a lone minus") << QStringLiteral("-") << QStringLiteral("-");
    QTest::addRow("inside only") << QStringLiteral("a=1+2") << QStringLiteral("a=1+2");
}

void TestClassResults::csvExportKeepsFormulasAsText()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);

    // A student's name, as the attempts table and the report write it.
    const ResultsFileContents read =
        readBytes(blockBytes(sampleBlock(QStringLiteral("x") + text, capitals, QStringLiteral("RRRRRR"))));
    QCOMPARE(read.attempts.size(), 1);
    // The block was built with "x" before the text, so the file has an ordinary name. The row's
    // raw text is then set on this copy, so only the export's handling of it is checked.
    Attempt attempt = read.attempts.front();
    attempt.name = text;
    const QVector<QStringList> attemptRows = parseCsv(attemptsCsv({attempt}));
    QCOMPARE(attemptRows.size(), 2);
    QCOMPARE(attemptRows.at(1).at(AttemptsModel::Student), cell);

    // A question's texts and answers, as the questions and answers tables write them.
    ItemStats item;
    // Every text field of the item is the row's text, and its negative discrimination must stay a
    // number.
    item.title = text;
    item.fluid = text;
    item.answer = text;
    item.attempts = 3;
    item.discrimination = -51.4;
    item.commonWrongAnswer = text;
    item.commonWrongCount = 1;
    OptionStats option;
    option.answer = text;
    option.offered = 3;
    item.options = {option};
    const QVector<QStringList> questionRows = parseCsv(questionsCsv({item}));
    QCOMPARE(questionRows.size(), 2);
    // Each text column of the questions export gets the same treatment as the name.
    for (const int c : {QuestionsModel::Test, QuestionsModel::Question, QuestionsModel::CorrectAnswer,
                        QuestionsModel::WrongAnswer})
        QCOMPARE(questionRows.at(1).at(c), cell);
    // The figure -51.4 is written bare, as the number it is.
    QCOMPARE(questionRows.at(1).at(QuestionsModel::DiscriminationIndex), QStringLiteral("-51.4"));
    const QVector<QStringList> optionRows = parseCsv(optionsCsv({item}));
    QCOMPARE(optionRows.size(), 2);
    // In the options export, column 0 is the test title and the answer is at 2 +
    // OptionsModel::Answer.
    QCOMPARE(optionRows.at(1).at(0), cell);
    QCOMPARE(optionRows.at(1).at(2 + OptionsModel::Answer), cell);
}

#include "tst_classresults.moc"
