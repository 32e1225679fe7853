/*
 * Checks, without a window, how an attempt turns into a results block, what file name it gets,
 * where appendResultsBlock puts it and how the reader parses such files back. Helpers build a
 * QuizSession from hand-made questions, answer it by the text of a choice and turn it into a
 * ResultsBlock stamped with a fixed time; plainBlock builds a one-record block directly when no
 * session is needed. Write tests compare the exact bytes on disk with formatResultsBlock in the
 * encoding the block needs. Read tests pass text to readResultsText or readResultsFile and inspect
 * the attempts, damage and disagreements reported. Each test makes its own TestEnvironment or
 * temporary folder, so no state passes between tests, and a few skip where the system lacks a
 * per-process file size limit, root or setpriv.
 */
#include "classresults/resultsloader.h"
#include "environment/foldertree.h"
#include "quiz/quizsession.h"
#include "results/resultsencoding.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"

#include "base/textcodec.h"

#include "filesizelimit.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorbel;

namespace {

// One question as the tests feed it in: fluid is what the Question column of a record holds
// (Alabama after "The Capital of : "), answer is the correct one, and choices are the four options
// in their shown order.
struct Row
{
    QString fluid;
    QString answer;
    std::array<QString, 4> choices;
};

// A loaded test as the loader and the choice builder leave it.
struct PreparedTest
{
    QVector<QuizQuestion> questions;
    QVector<int> drawn; // the question index at each step of the Random order
};

// Every question gets the same stationary text, and drawn is filled with 0, 1, ..., n-1, so a
// Random order shows file order until a test overwrites drawn.
PreparedTest loadedQuiz(const QString &stationary, const QVector<Row> &rows)
{
    PreparedTest quiz;
    for (int q = 0; q < rows.size(); ++q) {
        QuizQuestion question;
        question.stationary = stationary;
        question.fluid = rows.at(q).fluid;
        question.answer = rows.at(q).answer;
        question.choices = rows.at(q).choices;
        quiz.questions.append(question);
        quiz.drawn.append(q);
    }
    return quiz;
}

// n questions "Q<i>" with answers "A<i>" and three other answers as choices.
PreparedTest numberedQuiz(int n)
{
    QVector<Row> rows;
    for (int i = 1; i <= n; ++i) {
        // The answer numbers wrap past n back to 1: with n = 8, answer(9) is A1 and answer(11) is
        // A3, so the last questions still offer existing answers as choices.
        const auto answer = [n](int k) { return QStringLiteral("A%1").arg((k - 1) % n + 1); };
        // The correct answer always sits second among the choices, so picking the first choice
        // (the next question's answer) is a wrong answer.
        rows.append({QStringLiteral("Q%1").arg(i),
                     answer(i),
                     {answer(i + 1), answer(i), answer(i + 2), answer(i + 3)}});
    }
    // writesUnansweredQuestionsOfUnfinishedTestInFull expects this stationary text in every
    // record.
    return loadedQuiz(QStringLiteral("Stationary : "), rows);
}

// A session that has loaded the test, ready for its first step.
QuizSession prepared(const PreparedTest &quiz, const QString &title, Order order = Order::InOrder)
{
    // Returned by value with its questions loaded and its order set after loading; later steps
    // such as answerSteps then act on the returned copy.
    QuizSession session;
    session.loadPrepared(quiz.questions, quiz.drawn, title, QString());
    session.setOrder(order);
    return session;
}

// Takes the next steps as a student does, choosing the choice that shows each given text.
void answerSteps(QuizSession &session, const QStringList &chosenTexts)
{
    for (const QString &text : chosenTexts) {
        // present() gives the choices as the student sees them, so the given text goes through
        // shownText before the search; a line break typed as CR LF is shown with the box's line
        // ends, as the quoting test shows.
        const PresentedStep step = session.present();
        const auto found = std::find(step.choices.begin(), step.choices.end(), shownText(text));
        // A text that is not among the shown choices fails the test and names that text, rather
        // than silently choosing something else.
        QVERIFY2(found != step.choices.end(), qPrintable(text));
        // choose must accept the index before submit moves the session on to the next step.
        QVERIFY(session.choose(static_cast<int>(found - step.choices.begin())));
        session.submit();
    }
}

// The time becomes text with dateTimeText and then a stamp with makeStamp; env.clock gives
// 10-26-2007_10 15 20_PM, which every expected file name below holds.
ResultsBlock blockFor(const QuizSession &session, bool finished, const QString &typedName,
                      const QDateTime &when)
{
    return session.resultsBlock(finished, typedName, makeStamp(dateTimeText(when)));
}

// A file that cannot be opened reads as empty, so a missing file simply compares unequal to the
// expected bytes.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// True only when every byte was written and flushed; tests use it to plant old files and plain
// files that stand where a folder should be made.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The worked example: seven states with every answer right except Arkansas, where Hartford is
// chosen, so 6 of 7 right gives 85.71.
QuizSession stateCapitals()
{
    const QString m = QStringLiteral("Montgomery"), j = QStringLiteral("Juneau"),
                  p = QStringLiteral("Phoenix"), l = QStringLiteral("Little Rock"),
                  s = QStringLiteral("Sacramento"), d = QStringLiteral("Denver"),
                  h = QStringLiteral("Hartford");
    QuizSession session = prepared(
        loadedQuiz(QStringLiteral("The Capital of : "), {{QStringLiteral("Alabama"), m, {j, m, d, p}},
                                                         {QStringLiteral("Alaska"), j, {j, h, s, l}},
                                                         {QStringLiteral("Arizona"), p, {d, m, j, p}},
                                                         {QStringLiteral("Arkansas"), l, {l, p, h, d}},
                                                         {QStringLiteral("California"), s, {m, s, l, j}},
                                                         {QStringLiteral("Colorado"), d, {h, p, d, s}},
                                                         {QStringLiteral("Connecticut"), h, {s, j, m, h}}}),
        QStringLiteral("State Capitals"));
    // These are the texts the student picks, one per step in file order; h at the fourth step is
    // the wrong Arkansas answer.
    answerSteps(session, {m, j, p, h, s, d, h});
    return session;
}

// The bytes of the worked example's column titles, records and EOR. The header line differs
// between finished and unfinished blocks, so each test prepends its own header to these records.
const QByteArray stateCapitalsRecords = "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                                        "Choice 1,Choice 2,Choice 3,Choice 4\r\n"
                                        "1,Correct,The Capital of : ,Alabama,Montgomery,Montgomery,"
                                        "Juneau,Montgomery,Denver,Phoenix\r\n"
                                        "2,Correct,The Capital of : ,Alaska,Juneau,Juneau,"
                                        "Juneau,Hartford,Sacramento,Little Rock\r\n"
                                        "3,Correct,The Capital of : ,Arizona,Phoenix,Phoenix,"
                                        "Denver,Montgomery,Juneau,Phoenix\r\n"
                                        "4,Wrong,The Capital of : ,Arkansas,Little Rock,Hartford,"
                                        "Little Rock,Phoenix,Hartford,Denver\r\n"
                                        "5,Correct,The Capital of : ,California,Sacramento,Sacramento,"
                                        "Montgomery,Sacramento,Little Rock,Juneau\r\n"
                                        "6,Correct,The Capital of : ,Colorado,Denver,Denver,"
                                        "Hartford,Phoenix,Denver,Sacramento\r\n"
                                        "7,Correct,The Capital of : ,Connecticut,Hartford,Hartford,"
                                        "Sacramento,Juneau,Montgomery,Hartford\r\n"
                                        "EOR\r\n";

} // namespace

// Each private slot is run once by QTEST_GUILESS_MAIN; a slot ending in _data supplies rows, and
// the slot of the same name without _data runs once per row.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    // Text pieces first: the cleaned name, the fixed date form, the stamp and the clock caption,
    // each a pure function tested by table.
    void cleansStudentName_data();
    void cleansStudentName();
    void writesDateAndTimeInFixedForm_data();
    void writesDateAndTimeInFixedForm();
    void keepsDateAndTimeFormWhateverTheLocale();
    void mapsStamp_data();
    void mapsStamp();
    void dropsSecondsFromClockCaption_data();
    void dropsSecondsFromClockCaption();

    // Whole blocks: header, records and file name, from sessions answered by answerSteps.
    void writesWorkedExample_data();
    void writesWorkedExample();
    void leavesTwoUnderscoresForNameOfRemovedCharacters();
    void writesScoreInHeaderAndFileName_data();
    void writesScoreInHeaderAndFileName();
    void numbersRandomOrderByStep_data();
    void numbersRandomOrderByStep();
    void leavesBodyEmptyForStepWithoutDrawnQuestion();
    void writesUnansweredQuestionsOfUnfinishedTestInFull();
    void writesOneEmptyRecordBeforeAnyTest_data();
    void writesOneEmptyRecordBeforeAnyTest();
    void quotesOnlyFieldsThatNeedIt_data();
    void quotesOnlyFieldsThatNeedIt();
    void keepsFileInsideResultsWhateverTheTitle_data();
    void keepsFileInsideResultsWhateverTheTitle();

    // Where blocks land on disk: appending, choosing the encoding, and the fallback folder when
    // the Results folder refuses.
    void appendsSecondBlockToSameFile();
    void writesWindows1252WhenBlockFits();
    void writesUtf8WithBomWhenBlockNeedsIt();
    void goesOnInUtf8AfterBom();
    void fallsBackWhenResultsFolderCannotBeCreated();
    void reportsWhenNeitherPlaceTakesBlock();
    void takesBackPartialBlockAndFallsBack();

    // Long file names, the reader's handling of damaged or unusual files, identity fields after
    // EOR and the shared drop box.
    void fitsLongNamesIntoFileNameLimit_data();
    void fitsLongNamesIntoFileNameLimit();
    void keepsApartLongTitlesThatDifferOnlyAtTheEnd();
    void cutsOnlyNamesBeyondTheLimit_data();
    void cutsOnlyNamesBeyondTheLimit();
    void readsBackQuotedTexts_data();
    void readsBackQuotedTexts();
    void reportsSystemReasonForShortWrite_data();
    void reportsSystemReasonForShortWrite();
    void readsEachBlockOfMixedFileInItsEncoding_data();
    void readsEachBlockOfMixedFileInItsEncoding();
    void turnsWindows1252FileIntoUtf8WhenBlockNeedsIt_data();
    void turnsWindows1252FileIntoUtf8WhenBlockNeedsIt();
    void startsBlockOnLineOfItsOwnAfterCutShortFile_data();
    void startsBlockOnLineOfItsOwnAfterCutShortFile();
    void readsPastQuoteLeftOpen_data();
    void readsPastQuoteLeftOpen();
    void readsLargeBlockOfBoundaryLines();
    void keepsLoneCarriageReturnInField();
    void flagsHeaderScoreOffByLittle_data();
    void flagsHeaderScoreOffByLittle();
    void readsStampOfTwelveOClock_data();
    void readsStampOfTwelveOClock();
    void tellsEachKindOfDamageOnce_data();
    void tellsEachKindOfDamageOnce();
    void flagsRecordsRunTogether();
    void findsHighByteAnywhere_data();
    void findsHighByteAnywhere();
    void carriesStudentIdentityAfterEndOfBlock_data();
    void carriesStudentIdentityAfterEndOfBlock();
    void readsIdentityFieldsInAnyOrderAndSkipsUnknown();
    void dropBoxTakesEachAttemptAsAFileOfItsOwn_data();
    void dropBoxTakesEachAttemptAsAFileOfItsOwn();
};

namespace {

// A block built directly, one answered question, for the file-name and write checks.
ResultsBlock plainBlock(const QString &title, const QString &name, bool finished)
{
    // A finished or unfinished one-record block whose count 1 and score 100 give the "_100
    // percent_" that the file-name tests expect.
    ResultsBlock block;
    block.finished = finished;
    block.countText = QStringLiteral("1");
    block.scoreText = QStringLiteral("100");
    block.cleanedName = name;
    // Set directly rather than made from a time; it equals the stamp of env.clock, so file names
    // built from it match those of blockFor.
    block.stamp = QStringLiteral("10-26-2007_10 15 20_PM");
    block.title = title;
    ResultsRecord record;
    record.number = QStringLiteral("1");
    record.verdict = Verdict::Right;
    record.fluid = QStringLiteral("Alabama");
    // Chosen equals the correct answer, matching the Right verdict, so a reader counts this record
    // as right.
    record.correctAnswer = record.chosen = QStringLiteral("Montgomery");
    block.records.append(record);
    return block;
}

// Where a save went, the file, and what the student is told, in one value to compare.
struct WriteOutcome
{
    // Primary is the Results folder beside the tests, Fallback is the second folder given to
    // appendResultsBlock, and Nowhere means no place took the block.
    enum class Where { Primary, Fallback, Nowhere };
    Where where = Where::Nowhere;
    QString path;
    QString message;
};

// An error becomes Nowhere with the error's message and no path; a success keeps its path and
// message, as a fallback save also reports what went wrong first.
WriteOutcome outcomeOf(const Expected<SavedResults> &saved)
{
    if (!saved)
        return {WriteOutcome::Where::Nowhere, QString(), saved.error().message};
    return {saved->fallback ? WriteOutcome::Where::Fallback : WriteOutcome::Where::Primary, saved->path,
            saved->message};
}

// The length the name limit is checked in: UTF-16 units on Windows, encoded bytes elsewhere, so a
// Cyrillic letter counts once on Windows and twice with a UTF-8 file-name encoding.
qsizetype fileSystemLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

} // namespace

void TestResults::cleansStudentName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::addRow("colon and question mark") << QStringLiteral("Team: Blue?") << QStringLiteral("Team Blue");
    QTest::addRow("all nine") << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j") << QStringLiteral("abcdefghij");
    // A name made only of removed characters cleans to an empty string, which
    // leavesTwoUnderscoresForNameOfRemovedCharacters follows into the file name.
    QTest::addRow("only removed characters") << QStringLiteral("\\/:*?\"<>|") << QString();
    QTest::addRow("others kept") << QStringLiteral("  O'Brien, Jr. (é) ")
                                 << QStringLiteral("  O'Brien, Jr. (é) ");
}

void TestResults::cleansStudentName()
{
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    QCOMPARE(cleanStudentName(typed), cleaned);
}

// Month/day/year without leading zeros and a 12-hour clock with two-digit minutes and seconds;
// midnight is written 12 AM and noon 12 PM.
void TestResults::writesDateAndTimeInFixedForm_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::addRow("evening") << QDateTime(QDate(2007, 10, 26), QTime(22, 15, 20))
                             << QStringLiteral("10/26/2007 10:15:20 PM");
    QTest::addRow("single digits") << QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7))
                                   << QStringLiteral("3/5/2024 9:05:07 AM");
    QTest::addRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0))
                              << QStringLiteral("1/1/2000 12:00:00 AM");
    QTest::addRow("noon") << QDateTime(QDate(2000, 12, 31), QTime(12, 0, 59))
                          << QStringLiteral("12/31/2000 12:00:59 PM");
}

void TestResults::writesDateAndTimeInFixedForm()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(dateTimeText(when), text);
}

// The old default locale is put back before the comparisons, so a failing QCOMPARE, which leaves
// the test at once, cannot leave German or Arabic set for the tests after it.
void TestResults::keepsDateAndTimeFormWhateverTheLocale()
{
    TestEnvironment env;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = dateTimeText(env.clock);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString arabic = dateTimeText(env.clock);
    QLocale::setDefault(before);
    QCOMPARE(text, QStringLiteral("10/26/2007 10:15:20 PM"));
    QCOMPARE(arabic, QStringLiteral("10/26/2007 10:15:20 PM"));
}

void TestResults::mapsStamp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stamp");
    QTest::addRow("worked example") << QStringLiteral("10/26/2007 10:15:20 PM")
                                    << QStringLiteral("10-26-2007_10 15 20_PM");
    QTest::addRow("morning") << QStringLiteral("3/5/2024 9:05:07 AM")
                             << QStringLiteral("3-5-2024_9 05 07_AM");
    QTest::addRow("spaces from colons stay") << QStringLiteral("::") << QStringLiteral("  ");
    QTest::addRow("underscored characters")
        << QStringLiteral("a\\b*c?d\"e<f>g|h i") << QStringLiteral("a_b_c_d_e_f_g_h_i");
    QTest::addRow("others unchanged") << QStringLiteral("2007.10.26-x") << QStringLiteral("2007.10.26-x");
    QTest::addRow("empty") << QString() << QString();
}

void TestResults::mapsStamp()
{
    QFETCH(QString, text);
    QFETCH(QString, stamp);
    QCOMPARE(makeStamp(text), stamp);
}

// The three characters before the last three are dropped: "10:15:20 PM" loses ":20" to give "10:15
// PM", and "abcdef" loses "abc"; a text under six characters is returned as it is.
void TestResults::dropsSecondsFromClockCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addRow("afternoon") << QStringLiteral("10/26/2007 3:45:12 PM")
                               << QStringLiteral("10/26/2007 3:45 PM");
    QTest::addRow("two-digit hour") << QStringLiteral("10/26/2007 10:15:20 PM")
                                    << QStringLiteral("10/26/2007 10:15 PM");
    QTest::addRow("six characters") << QStringLiteral("abcdef") << QStringLiteral("def");
    QTest::addRow("too short") << QStringLiteral("abcde") << QStringLiteral("abcde");
    QTest::addRow("empty") << QString() << QString();
}

void TestResults::dropsSecondsFromClockCaption()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QCOMPARE(clockCaption(text), caption);
}

// A finished header starts with BOR, an unfinished one with the count of steps, here 7, and only
// the unfinished file name gains the "Not Finished_" prefix. The score reads "85.71 %" in the
// header but "85.71 percent" in the name.
void TestResults::writesWorkedExample_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("header");
    QTest::addRow("completed")
        << true << QStringLiteral("State Capitals_Team Blue_85.71 percent_10-26-2007_10 15 20_PM_Results.csv")
        << QByteArray("BOR,85.71 %,Team Blue,10-26-2007_10 15 20_PM,State Capitals\r\n");
    QTest::addRow("unfinished")
        << false
        << QStringLiteral(
               "Not Finished_State Capitals_Team Blue_85.71 percent_10-26-2007_10 15 20_PM_Results.csv")
        << QByteArray("7,85.71 %,Team Blue,10-26-2007_10 15 20_PM,State Capitals\r\n");
}

// The typed name "Team: Blue?" is cleaned before it reaches the name and the header. The fresh
// tree has no Results folder yet, and the block must still land in the tests folder's Results with
// no message and nothing around the block.
void TestResults::writesWorkedExample()
{
    QFETCH(bool, finished);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, header);

    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure());

    const QuizSession session = stateCapitals();
    const ResultsBlock block = blockFor(session, finished, QStringLiteral("Team: Blue?"), env.clock);
    QCOMPARE(block.cleanedName, QStringLiteral("Team Blue"));
    QCOMPARE(resultsFileName(block), fileName);

    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Primary);
    QVERIFY(outcome.message.isEmpty());
    const QString expectedPath = QDir(tree.tests()).filePath(QStringLiteral("Results/") + fileName);
    QCOMPARE(outcome.path, expectedPath);
    QCOMPARE(contentsOf(expectedPath), header + stateCapitalsRecords);
}

// An empty cleaned name still keeps its field, so the file name has two underscores in a row and
// the header two commas in a row.
void TestResults::leavesTwoUnderscoresForNameOfRemovedCharacters()
{
    TestEnvironment env;
    const ResultsBlock block = blockFor(stateCapitals(), true, QStringLiteral("?:*"), env.clock);
    QCOMPARE(resultsFileName(block),
             QStringLiteral("State Capitals__85.71 percent_10-26-2007_10 15 20_PM_Results.csv"));
    QVERIFY(formatResultsBlock(block).startsWith(
        QStringLiteral("BOR,85.71 %,,10-26-2007_10 15 20_PM,State Capitals\r\n")));
}

// The score is correct over answered as a percentage with trailing zeros dropped: 4 of 4 gives
// 100, 3 of 8 gives 37.5, and 6 of 7, 85.714..., gives 85.71.
void TestResults::writesScoreInHeaderAndFileName_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("score");
    QTest::addRow("all right") << 4 << 4 << QStringLiteral("100");
    QTest::addRow("none right") << 0 << 4 << QStringLiteral("0");
    QTest::addRow("one decimal") << 3 << 8 << QStringLiteral("37.5");
    QTest::addRow("two decimals") << 6 << 7 << QStringLiteral("85.71");
}

void TestResults::writesScoreInHeaderAndFileName()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    QFETCH(QString, score);

    TestEnvironment env;
    QuizSession session = prepared(numberedQuiz(8), QStringLiteral("Sums"));
    QStringList chosen;
    // Steps up to correct pick their own answer; later steps pick A(i % 8 + 1), the next
    // question's answer, which is always a wrong choice: with 0 of 4 right, step 1 picks A2.
    for (int i = 1; i <= answered; ++i)
        chosen << QStringLiteral("A%1").arg(i <= correct ? i : i % 8 + 1);
    answerSteps(session, chosen);
    const ResultsBlock block = blockFor(session, true, QStringLiteral("Ann"), env.clock);
    QCOMPARE(resultsFileName(block),
             QStringLiteral("Sums_Ann_%1 percent_10-26-2007_10 15 20_PM_Results.csv").arg(score));
    QCOMPARE(formatResultsBlock(block).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("BOR,%1 %,Ann,10-26-2007_10 15 20_PM,Sums").arg(score));
}

void TestResults::numbersRandomOrderByStep_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addRow("completed") << true;
    QTest::addRow("unfinished") << false;
}

// drawn sets the question each step shows, so record 1 is numbered 1 yet holds Q3, its answer and
// its choices. The finished row answers each step right; the unfinished row answers nothing and
// still lists the drawn order.
void TestResults::numbersRandomOrderByStep()
{
    QFETCH(bool, finished);

    PreparedTest quiz = numberedQuiz(5);
    const QStringList drawn = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("1"),
                               QStringLiteral("4"), QStringLiteral("2")};
    // The list is one-based, so toInt() - 1 turns "3" into index 2, the third question.
    for (int p = 0; p < drawn.size(); ++p)
        quiz.drawn[p] = drawn.at(p).toInt() - 1;
    QuizSession session = prepared(quiz, QStringLiteral("Sums"), Order::Random);
    if (finished) {
        QStringList chosen;
        for (const QString &number : drawn)
            chosen << QStringLiteral("A") + number;
        answerSteps(session, chosen);
        QVERIFY(session.isFinished());
    }

    const QVector<ResultsRecord> records = session.resultsRecords(finished);
    QCOMPARE(records.size(), 5);
    for (int p = 0; p < drawn.size(); ++p) {
        const int q = drawn.at(p).toInt() - 1;
        QCOMPARE(records.at(p).number, QString::number(p + 1));
        QCOMPARE(records.at(p).fluid, QStringLiteral("Q%1").arg(q + 1));
        QCOMPARE(records.at(p).correctAnswer, QStringLiteral("A%1").arg(q + 1));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(records.at(p).choices[c], quiz.questions.at(q).choices[c]);
    }
    // The same test in file order writes the first question first.
    if (!finished) {
        session.setOrder(Order::InOrder);
        QCOMPARE(session.resultsRecords(false).at(0).fluid, QStringLiteral("Q1"));
    }
}

void TestResults::leavesBodyEmptyForStepWithoutDrawnQuestion()
{
    PreparedTest quiz = numberedQuiz(3);
    quiz.drawn = {1, -1}; // the third step has no entry at all
    const QVector<ResultsRecord> records =
        prepared(quiz, QStringLiteral("Sums"), Order::Random).resultsRecords(false);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).fluid, QStringLiteral("Q2"));
    // Steps 2 and 3, with no question drawn, must each be a default record except for its number,
    // so the block still has one record for each of the three questions.
    for (int p = 1; p < 3; ++p) {
        ResultsRecord empty;
        empty.number = QString::number(p + 1);
        QCOMPARE(records.at(p), empty);
    }
}

// Three steps answered in order: A1 is right, A5 for question 2 is wrong, A3 is right. Records 4
// to 10, never reached, are unmarked and have no chosen answer, but keep their stationary text,
// question, answer and all four choices.
void TestResults::writesUnansweredQuestionsOfUnfinishedTestInFull()
{
    const PreparedTest quiz = numberedQuiz(10);
    QuizSession session = prepared(quiz, QStringLiteral("Sums"));
    answerSteps(session, {QStringLiteral("A1"), QStringLiteral("A5"), QStringLiteral("A3")});

    const QVector<ResultsRecord> records = session.resultsRecords(false);
    QCOMPARE(records.size(), 10);
    QCOMPARE(records.at(0).verdict, Verdict::Right);
    QCOMPARE(records.at(1).verdict, Verdict::Wrong);
    QCOMPARE(records.at(1).chosen, QStringLiteral("A5"));
    for (int p = 3; p < 10; ++p) {
        const ResultsRecord &record = records.at(p);
        QCOMPARE(record.number, QString::number(p + 1));
        QVERIFY(!record.marked());
        QVERIFY(record.chosen.isEmpty());
        QCOMPARE(record.stationary, QStringLiteral("Stationary : "));
        QCOMPARE(record.fluid, QStringLiteral("Q%1").arg(p + 1));
        QCOMPARE(record.correctAnswer, QStringLiteral("A%1").arg(p + 1));
        for (int c = 0; c < 4; ++c) {
            QVERIFY(!record.choices[c].isEmpty());
            QCOMPARE(record.choices[c], quiz.questions.at(p).choices[c]);
        }
    }
}

// With no test loaded, count, score and title are all empty: the unfinished header begins with a
// bare comma, and the file name keeps the underscores around the empty title and the empty score
// before " percent".
void TestResults::writesOneEmptyRecordBeforeAnyTest_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("header");
    QTest::addRow("unfinished") << false
                                << QStringLiteral(
                                       "Not Finished__Ann_ percent_10-26-2007_10 15 20_PM_Results.csv")
                                << QStringLiteral(", %,Ann,10-26-2007_10 15 20_PM,\r\n");
    QTest::addRow("completed") << true << QStringLiteral("_Ann_ percent_10-26-2007_10 15 20_PM_Results.csv")
                               << QStringLiteral("BOR, %,Ann,10-26-2007_10 15 20_PM,\r\n");
}

void TestResults::writesOneEmptyRecordBeforeAnyTest()
{
    QFETCH(bool, finished);
    QFETCH(QString, fileName);
    QFETCH(QString, header);

    TestEnvironment env;
    const QuizSession session; // as at program start
    const ResultsBlock block = blockFor(session, finished, QStringLiteral("Ann"), env.clock);
    QCOMPARE(resultsFileName(block), fileName);
    // One record holding only the number 1 stands for the missing test, and the column titles and
    // EOR are written as in any block.
    QCOMPARE(formatResultsBlock(block),
             header + QStringLiteral("Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                                     "Choice 1,Choice 2,Choice 3,Choice 4\r\n"
                                     "1,,,,,,,,,\r\n"
                                     "EOR\r\n"));
}

// Fields holding a comma, a double quote or a line break are quoted, with inner quotes doubled;
// plain fields stay bare.
void TestResults::quotesOnlyFieldsThatNeedIt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::addRow("plain") << QStringLiteral("Boston")
                           << QStringLiteral("1,Correct,Capital : ,Q1,Boston,Boston,Boston,x,y,z");
    QTest::addRow("comma") << QStringLiteral("Washington, D.C.")
                           << QStringLiteral(
                                  "1,Correct,Capital : ,Q1,\"Washington, D.C.\",\"Washington, D.C.\","
                                  "\"Washington, D.C.\",x,y,z");
    QTest::addRow("double quote") << QStringLiteral("The \"Big\" Apple")
                                  << QStringLiteral(
                                         "1,Correct,Capital : ,Q1,\"The \"\"Big\"\" Apple\","
                                         "\"The \"\"Big\"\" Apple\",\"The \"\"Big\"\" Apple\",x,y,z");
    // The chosen answer and the choices are written as the student saw them, with
    // the box's line ends; the correct answer as the test gives it.
    QTest::addRow("line break") << QStringLiteral("a\r\nb")
                                << QStringLiteral(
                                       "1,Correct,Capital : ,Q1,\"a\r\nb\",\"a\nb\",\"a\nb\",x,y,z");
}

// Only what follows the column titles is compared; the index found plus the length of "Choice
// 4\r\n" is where the single record must begin, followed by EOR.
void TestResults::quotesOnlyFieldsThatNeedIt()
{
    QFETCH(QString, answer);
    QFETCH(QString, line);

    QuizSession session =
        prepared(loadedQuiz(QStringLiteral("Capital : "),
                            {{QStringLiteral("Q1"),
                              answer,
                              {answer, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}}}),
                 QStringLiteral("Cities"));
    answerSteps(session, {answer});
    ResultsBlock block =
        blockFor(session, true, QStringLiteral("Ann"), QDateTime(QDate(2007, 10, 26), QTime(22, 15, 20)));
    const QString text = formatResultsBlock(block);
    const QString recordStart = QStringLiteral("Choice 4\r\n");
    const qsizetype start = text.indexOf(recordStart) + recordStart.size();
    QCOMPARE(text.mid(start), line + QStringLiteral("\r\nEOR\r\n"));
}

void TestResults::keepsFileInsideResultsWhateverTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileTitle");
    QTest::addColumn<QString>("headerTitle");
    QTest::addRow("slashes up") << QStringLiteral("../../Secret") << QStringLiteral("....Secret")
                                << QStringLiteral("../../Secret");
    QTest::addRow("backslashes up") << QStringLiteral("..\\..\\Secret") << QStringLiteral("....Secret")
                                    << QStringLiteral("..\\..\\Secret");
    QTest::addRow("parent") << QStringLiteral("..") << QString() << QStringLiteral("..");
    QTest::addRow("dots behind slash") << QStringLiteral("/...") << QString() << QStringLiteral("/...");
    QTest::addRow("absolute") << QStringLiteral("/tmp/x") << QStringLiteral("tmpx")
                              << QStringLiteral("/tmp/x");
    QTest::addRow("all nine") << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j") << QStringLiteral("abcdefghij")
                              << QStringLiteral("\"a\\b/c:d*e?f\"\"g<h>i|j\"");
    QTest::addRow("tab") << QStringLiteral("Two\tParts") << QStringLiteral("TwoParts")
                         << QStringLiteral("Two\tParts");
    // Found by fuzzing: a name that begins with a byte-order mark.
    QTest::addRow("byte-order mark first")
        << QStringLiteral("\uFEFFMark") << QStringLiteral("\uFEFFMark") << QStringLiteral("\uFEFFMark");
}

// The title comes from a session, so the header is built as for a real test; the file must sit
// directly in the tests folder's Results and be its only entry, hidden ones included.
void TestResults::keepsFileInsideResultsWhateverTheTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, fileTitle);
    QFETCH(QString, headerTitle);

    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const ResultsBlock block =
        blockFor(prepared(numberedQuiz(6), title), true, QStringLiteral("Ann"), env.clock);
    const QString fileName = fileTitle + QStringLiteral("_Ann_ percent_10-26-2007_10 15 20_PM_Results.csv");
    QCOMPARE(resultsFileName(block), fileName);

    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Primary);
    const QString resultsFolder = QDir(tree.tests()).filePath(QStringLiteral("Results"));
    QCOMPARE(QFileInfo(outcome.path).absolutePath(), resultsFolder);
    // A title beginning with a dot gives a hidden file on some systems; it is still there.
    QCOMPARE(QDir(resultsFolder).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
    // The header still names the test as its file does.
    QCOMPARE(formatResultsBlock(block).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("BOR, %,Ann,10-26-2007_10 15 20_PM,") + headerTitle);
}

// The same unfinished block appended twice goes to one path, and the file is exactly the block
// twice over, with nothing between the two copies.
void TestResults::appendsSecondBlockToSameFile()
{
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const ResultsBlock block = blockFor(stateCapitals(), false, QStringLiteral("Team Blue"), env.clock);
    const WriteOutcome first = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    const WriteOutcome second = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(first.where, WriteOutcome::Where::Primary);
    QCOMPARE(second.where, WriteOutcome::Where::Primary);
    QCOMPARE(second.path, first.path);
    const QByteArray one =
        "7,85.71 %,Team Blue,10-26-2007_10 15 20_PM,State Capitals\r\n" + stateCapitalsRecords;
    QCOMPARE(contentsOf(first.path), one + one);
}

// é and € both exist in Windows-1252, so the file starts with the single bytes E9 and 80 and no
// byte-order mark, while the file name keeps the characters as given.
void TestResults::writesWindows1252WhenBlockFits()
{
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure());
    const ResultsBlock block = blockFor(prepared(numberedQuiz(6), QStringLiteral("Café €")), true,
                                        QStringLiteral("José"), env.clock);
    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Primary);
    QCOMPARE(QFileInfo(outcome.path).fileName(),
             QStringLiteral("Café €_José_ percent_10-26-2007_10 15 20_PM_Results.csv"));
    const QByteArray bytes = contentsOf(outcome.path);
    QVERIFY(bytes.startsWith("BOR, %,Jos\xE9,10-26-2007_10 15 20_PM,Caf\xE9 \x80\r\n"));
}

// Ω has no Windows-1252 byte, so the whole block is written as UTF-8 behind an EF BB BF mark.
void TestResults::writesUtf8WithBomWhenBlockNeedsIt()
{
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const ResultsBlock block =
        blockFor(prepared(numberedQuiz(6), QStringLiteral("Ωmega")), true, QStringLiteral("José"), env.clock);
    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Primary);
    QCOMPARE(contentsOf(outcome.path), "\xEF\xBB\xBF" + formatResultsBlock(block).toUtf8());
}

// Both blocks share title, name and stamp, so they meet in one file. Once the file begins with the
// mark, the later é block, which would fit Windows-1252, is appended as UTF-8 with no second mark.
void TestResults::goesOnInUtf8AfterBom()
{
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    PreparedTest greek = numberedQuiz(6);
    greek.questions[0].answer = QStringLiteral("Ω");
    PreparedTest french = numberedQuiz(6);
    french.questions[0].answer = QStringLiteral("é");
    const ResultsBlock first =
        blockFor(prepared(greek, QStringLiteral("Letters")), false, QStringLiteral("Ann"), env.clock);
    const ResultsBlock second =
        blockFor(prepared(french, QStringLiteral("Letters")), false, QStringLiteral("Ann"), env.clock);
    const QString path = outcomeOf(appendResultsBlock(first, tree.tests(), tree.results())).path;
    QCOMPARE(outcomeOf(appendResultsBlock(second, tree.tests(), tree.results())).path, path);
    QCOMPARE(contentsOf(path),
             "\xEF\xBB\xBF" + formatResultsBlock(first).toUtf8() + formatResultsBlock(second).toUtf8());
}

// A plain file named Results in the chooser's folder stops the folder from being made. The block
// goes to the fallback under the same file name, the message names both paths, and the file in the
// way keeps its bytes.
void TestResults::fallsBackWhenResultsFolderCannotBeCreated()
{
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure());
    const QString chooserFolder = QDir(tree.tests()).filePath(QStringLiteral("Maths"));
    QVERIFY(QDir().mkdir(chooserFolder));
    const QString inTheWay = QDir(chooserFolder).filePath(QStringLiteral("Results"));
    QVERIFY(writeBytes(inTheWay, "not a folder"));

    const ResultsBlock block = blockFor(stateCapitals(), true, QStringLiteral("Team Blue"), env.clock);
    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, chooserFolder, tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Fallback);
    QCOMPARE(outcome.path, QDir(tree.results()).filePath(resultsFileName(block)));
    QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(outcome.path)), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(inTheWay)), qPrintable(outcome.message));
    QCOMPARE(contentsOf(outcome.path),
             "BOR,85.71 %,Team Blue,10-26-2007_10 15 20_PM,State Capitals\r\n" + stateCapitalsRecords);
    QCOMPARE(contentsOf(inTheWay), QByteArray("not a folder"));
}

// Both places are taken by plain files, so no path is returned and the message says the block
// could not be saved and names the fallback folder.
void TestResults::reportsWhenNeitherPlaceTakesBlock()
{
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(QDir().mkpath(tree.tests()));
    QVERIFY(writeBytes(QDir(tree.tests()).filePath(QStringLiteral("Results")), "in the way"));
    QVERIFY(writeBytes(tree.results(), "in the way too"));

    const ResultsBlock block = blockFor(stateCapitals(), true, QStringLiteral("Team Blue"), env.clock);
    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Nowhere);
    QVERIFY(outcome.path.isEmpty());
    QVERIFY2(outcome.message.contains(QStringLiteral("could not be saved")), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(tree.results())), qPrintable(outcome.message));
}

// After one full block, the size limit is set to that file's size plus 10, so an append to the
// primary file starts but cannot finish, while a new fallback file of one block fits. The primary
// must be cut back to its bytes before, and the fallback must hold the one block.
void TestResults::takesBackPartialBlockAndFallsBack()
{
#ifdef Q_OS_UNIX
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const ResultsBlock block = blockFor(stateCapitals(), true, QStringLiteral("Team Blue"), env.clock);
    const WriteOutcome first = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(first.where, WriteOutcome::Where::Primary);
    const QByteArray before = contentsOf(first.path);

    // Room for a few bytes more in the primary file, but for a whole block in a new one.
    WriteOutcome second;
    {
        // The limit lives only in this inner block, so the checks after it read the files outside
        // its scope.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 10));
        if (!limit.ok())
            QSKIP("the file size limit cannot be lowered here");
        second = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    }
    QCOMPARE(contentsOf(first.path), before);
    QCOMPARE(second.where, WriteOutcome::Where::Fallback);
    QCOMPARE(second.path, QDir(tree.results()).filePath(resultsFileName(block)));
    QCOMPARE(contentsOf(second.path), before);
    QVERIFY2(second.message.contains(QDir::toNativeSeparators(second.path)), qPrintable(second.message));
#else
    QSKIP("needs a per-process file size limit");
#endif
}

// The 197-character title is "Capitals " repeated and cut. The rows cover two-byte letters,
// three-byte CJK, emoji of two UTF-16 units each, e followed by a combining acute, and a name as
// long as the title.
void TestResults::fitsLongNamesIntoFileNameLimit_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("finished");
    const QString creatorTitle = QStringLiteral("Capitals ").repeated(22).left(197);
    QTest::addRow("197 characters, finished") << creatorTitle << QStringLiteral("self runner") << true;
    QTest::addRow("197 characters, unfinished") << creatorTitle << QStringLiteral("self runner") << false;
    QTest::addRow("110 Cyrillic") << QStringLiteral("Столицы ").repeated(14).left(110)
                                  << QStringLiteral("Аня") << true;
    QTest::addRow("70 CJK") << QStringLiteral("首都測驗").repeated(18).left(70) << QStringLiteral("小明")
                            << false;
    QTest::addRow("surrogate pairs") << QStringLiteral("\U0001F600").repeated(80) << QStringLiteral("Ann")
                                     << true;
    QTest::addRow("combining marks") << QStringLiteral("e\u0301").repeated(150) << QStringLiteral("Ann")
                                     << true;
    QTest::addRow("long name as well")
        << QStringLiteral("T").repeated(300) << QStringLiteral("N").repeated(300) << false;
}

// A name too long for the file system would make both the Results folder and the
// fallback refuse the block; shortened, the block is saved and its header still
// carries the full title and name.
void TestResults::fitsLongNamesIntoFileNameLimit()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(bool, finished);
    const ResultsBlock block = plainBlock(title, name, finished);
    const QString fileName = resultsFileName(block);

    // The name must fit maxFileNameLength yet fall short of it by fewer than 8, so a cut that
    // takes far more than needed fails.
    QVERIFY2(fileSystemLength(fileName) <= maxFileNameLength, qPrintable(fileName));
    QVERIFY2(fileSystemLength(fileName) > maxFileNameLength - 8,
             qPrintable(fileName)); // cut no more than needed
    // Cut on character boundaries only: no broken surrogate pair, no mark without its letter.
    QCOMPARE(QString::fromUtf8(fileName.toUtf8()), fileName);
    QVERIFY(!fileName.startsWith(QStringLiteral("\u0301")));
    QVERIFY(fileName.endsWith(QStringLiteral("_100 percent_10-26-2007_10 15 20_PM_Results.csv")));
    QCOMPARE(fileName.startsWith(QStringLiteral("Not Finished_")), !finished);
    const QString shown = finished ? fileName : fileName.mid(QStringLiteral("Not Finished_").size());
    // The shortened title ends where the tilde stands, and what comes before it must be the start
    // of the full title.
    const qsizetype mark = shown.indexOf(u'~');
    QVERIFY(mark >= 0);
    QVERIFY(title.startsWith(shown.left(mark)));
    // When the title holds the combining acute, the kept part may not end in a bare e, so a mark
    // is never separated from its letter.
    QVERIFY(!shown.left(mark).endsWith(QStringLiteral("e")) || !title.contains(QStringLiteral("\u0301")));
    // The name part is read from twelve characters past the tilde up to the next underscore and
    // must be the start of the typed name.
    const QString namePart = shown.mid(mark + 12).section(u'_', 0, 0);
    QVERIFY(name.startsWith(namePart));

    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QVERIFY2(outcome.where == WriteOutcome::Where::Primary, qPrintable(outcome.message));
    QCOMPARE(QFileInfo(outcome.path).fileName(), fileName);
    // decodeText reads whichever encoding the block was written in; the header must carry the full
    // name and title, not the shortened ones in the file name.
    const QString header = decodeText(contentsOf(outcome.path)).section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY(header.endsWith(u',' + name + QStringLiteral(",10-26-2007_10 15 20_PM,") + title));
}

// Both titles are long enough to be shortened and differ only in their last word, yet their file
// names must differ, and each block must land in a file of its own.
void TestResults::keepsApartLongTitlesThatDifferOnlyAtTheEnd()
{
    const QString common = QStringLiteral("A").repeated(240);
    const ResultsBlock first = plainBlock(common + QStringLiteral(" one"), QStringLiteral("Ann"), true);
    const ResultsBlock second = plainBlock(common + QStringLiteral(" two"), QStringLiteral("Ann"), true);
    QVERIFY(resultsFileName(first) != resultsFileName(second));
    // The same block always goes to the same file, so a second attempt appends.
    QCOMPARE(resultsFileName(first), resultsFileName(plainBlock(first.title, first.cleanedName, true)));

    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const QString firstPath = outcomeOf(appendResultsBlock(first, tree.tests(), tree.results())).path;
    const QString secondPath = outcomeOf(appendResultsBlock(second, tree.tests(), tree.results())).path;
    QVERIFY(firstPath != secondPath);
    // Both blocks are plain ASCII, so each file is exactly the block's Latin-1 bytes, with no
    // mark.
    QCOMPARE(contentsOf(firstPath), formatResultsBlock(first).toLatin1());
    QCOMPARE(contentsOf(secondPath), formatResultsBlock(second).toLatin1());
}

// In the second row the fallback already holds a block of the same name, so the fallback append
// also meets the size limit.
void TestResults::reportsSystemReasonForShortWrite_data()
{
    QTest::addColumn<bool>("fallbackHasOldFile");
    QTest::addRow("primary cut short") << false;
    QTest::addRow("both cut short") << true;
}

// A write cut short by a size limit or a full disk is reported with the system's
// reason; only part of the block reached the file, which is taken back.
void TestResults::reportsSystemReasonForShortWrite()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, fallbackHasOldFile);
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure());
    const ResultsBlock block = plainBlock(QStringLiteral("Capitals"), QStringLiteral("Ann"), true);
    // Both old files hold one block, so with the limit at their size plus 10 neither can take a
    // second block, while a new fallback file can.
    const QByteArray old = formatResultsBlock(block).toLatin1();
    const QString resultsFolder = QDir(tree.tests()).filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkdir(resultsFolder));
    const QString primaryPath = QDir(resultsFolder).filePath(resultsFileName(block));
    const QString fallbackPath = QDir(tree.results()).filePath(resultsFileName(block));
    QVERIFY(writeBytes(primaryPath, old));
    if (fallbackHasOldFile)
        QVERIFY(writeBytes(fallbackPath, old));

    WriteOutcome outcome;
    {
        FileSizeLimit limit(static_cast<rlim_t>(old.size() + 10));
        if (!limit.ok())
            QSKIP("the file size limit cannot be lowered here");
        outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    }
    // With no old fallback file, the block is saved there; with one, both places refuse and the
    // block is saved nowhere.
    QCOMPARE(outcome.where,
             fallbackHasOldFile ? WriteOutcome::Where::Nowhere : WriteOutcome::Where::Fallback);
    // The system's text for the size error appears once for each place that refused, and never the
    // generic "Unknown error".
    QCOMPARE(outcome.message.count(QStringLiteral("File too large")), fallbackHasOldFile ? 2 : 1);
    QVERIFY2(!outcome.message.contains(QStringLiteral("Unknown error")), qPrintable(outcome.message));
    QCOMPARE(contentsOf(primaryPath), old);
    QCOMPARE(contentsOf(fallbackPath), old);
#else
    QSKIP("needs a per-process file size limit");
#endif
}

namespace {

// A block of the Letters test whose first answer is letter, by a student of that name.
ResultsBlock letterBlock(const QString &name, const QString &letter)
{
    // Unfinished, titled Letters and stamped from a fresh environment's clock, so two calls with
    // the same name produce the same file name and their appends meet in one file.
    PreparedTest quiz = numberedQuiz(6);
    quiz.questions[0].answer = letter;
    TestEnvironment env;
    return blockFor(prepared(quiz, QStringLiteral("Letters")), false, name, env.clock);
}

// The UTF-8 byte-order mark that starts a file written in UTF-8.
const QByteArray utf8Mark("\xEF\xBB\xBF");

} // namespace

void TestResults::readsEachBlockOfMixedFileInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Café and é fit Windows-1252 and Σοφία and Ω need UTF-8, so the rows pair one block of each
    // encoding, or two of one.
    const QString cafe = formatResultsBlock(letterBlock(QStringLiteral("Café"), QStringLiteral("é")));
    const QString sofia = formatResultsBlock(letterBlock(QStringLiteral("Σοφία"), QStringLiteral("Ω")));
    // What labs left before appends were locked: a UTF-8 block after Windows-1252 ones,
    // and a second mark where two machines each began the file.
    QTest::newRow("Windows-1252, then UTF-8 without a mark") << toWindows1252(cafe) + sofia.toUtf8();
    QTest::newRow("a second mark mid-file") << utf8Mark + sofia.toUtf8() + utf8Mark + cafe.toUtf8();
    QTest::newRow("Windows-1252 after a marked block") << utf8Mark + sofia.toUtf8() + toWindows1252(cafe);
    QTest::newRow("one encoding, marked") << utf8Mark + (sofia + cafe).toUtf8();
    QTest::newRow("one encoding, Windows-1252") << toWindows1252(cafe + cafe);
}

// Whatever mix of encodings and marks the file holds, the reader must find both attempts without
// problems and decode each name and first answer as written.
void TestResults::readsEachBlockOfMixedFileInItsEncoding()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed_Results.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const ResultsFileContents contents = readResultsFile(path);
    QVERIFY(contents.problems.isEmpty());
    QCOMPARE(contents.attempts.size(), 2);
    const QStringList letters{QStringLiteral("é"), QStringLiteral("Ω")};
    for (const Attempt &attempt : contents.attempts) {
        QVERIFY2(attempt.name == QStringLiteral("Café") || attempt.name == QStringLiteral("Σοφία"),
                 qPrintable(attempt.name));
        QCOMPARE(attempt.questions.first().correctAnswer,
                 attempt.name == QStringLiteral("Café") ? letters.at(0) : letters.at(1));
    }
}

void TestResults::turnsWindows1252FileIntoUtf8WhenBlockNeedsIt_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("a letter Windows-1252 lacks") << QStringLiteral("Ω");
    // Its Windows-1252 bytes are the UTF-8 of "é", so they would read back changed.
    QTest::newRow("letters that read as UTF-8") << QStringLiteral("Ã©");
}

// The first append of é is written in Windows-1252 and starts with the count 6; the second block
// cannot be, so the same file must become the mark, then both blocks in UTF-8.
void TestResults::turnsWindows1252FileIntoUtf8WhenBlockNeedsIt()
{
    QFETCH(QString, letter);
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const ResultsBlock first = letterBlock(QStringLiteral("Ann"), QStringLiteral("é"));
    const ResultsBlock second = letterBlock(QStringLiteral("Ann"), letter);
    const QString path = outcomeOf(appendResultsBlock(first, tree.tests(), tree.results())).path;
    QVERIFY(contentsOf(path).startsWith("6,"));
    const WriteOutcome outcome = outcomeOf(appendResultsBlock(second, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Primary);
    QCOMPARE(outcome.path, path);
    QCOMPARE(contentsOf(path),
             utf8Mark + formatResultsBlock(first).toUtf8() + formatResultsBlock(second).toUtf8());
    // The lock is gone, and the rewrite left nothing beside the file.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
}

// The cut file ends inside record 1. The separator is what the writer must put before the new
// block: CR LF after a cut record, only LF after a trailing CR, and nothing after a whole block or
// a bare mark.
void TestResults::startsBlockOnLineOfItsOwnAfterCutShortFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("separator");
    const QByteArray cut =
        "BOR,100 %,Bob,10-26-2007_10 15 20_PM,Sums\r\nQuestion #,Result,Stationary,Question,"
        "Correct Answer,Answer Chosen,Choice 1,Choice 2,Choice 3,Choice 4\r\n"
        "1,Correct,,Alabama,Montgomery,Montgomery,Juneau,Mont";
    QTest::newRow("Windows-1252, cut inside a record") << cut << QStringLiteral("Ann") << QByteArray("\r\n");
    QTest::newRow("Windows-1252, cut after CR") << cut + "\r" << QStringLiteral("Ann") << QByteArray("\n");
    QTest::newRow("UTF-8, cut inside a record")
        << utf8Mark + cut << QStringLiteral("Ann") << QByteArray("\r\n");
    // Ωmega forces the file into UTF-8 while it is rewritten, and the cut record must still be
    // ended before the block.
    QTest::newRow("turned into UTF-8") << cut << QStringLiteral("Ωmega") << QByteArray("\r\n");
    QTest::newRow("whole block before") << cut + ",Denver,Phoenix\r\nEOR\r\n"
                                        << QStringLiteral("Ann") << QByteArray();
    QTest::newRow("only a mark before") << utf8Mark << QStringLiteral("Ann") << QByteArray();
}

void TestResults::startsBlockOnLineOfItsOwnAfterCutShortFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, separator);
    TestEnvironment env;
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    const ResultsBlock block = plainBlock(QStringLiteral("Sums"), name, true);
    const QString folder = QDir(tree.tests()).filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(resultsFileName(block));
    // A file an older version or a crashed machine left ending in the middle of a line.
    QVERIFY(writeBytes(path, before));

    const WriteOutcome outcome = outcomeOf(appendResultsBlock(block, tree.tests(), tree.results()));
    QCOMPARE(outcome.where, WriteOutcome::Where::Primary);
    QCOMPARE(outcome.path, path);
    // The rest of plainBlock is ASCII, so the name alone decides whether the block's bytes are
    // Windows-1252 or UTF-8.
    const QByteArray blockBytes =
        fitsWindows1252(name) ? toWindows1252(formatResultsBlock(block)) : formatResultsBlock(block).toUtf8();
    const QByteArray after = contentsOf(path);
    // The file must end with the separator and the block, and the last attempt read back must be
    // finished, undamaged and hold the one record as written.
    QVERIFY2(after.endsWith(separator + blockBytes), after.constData());
    // The new attempt reads back whole and finished, whatever the line before it.
    const ResultsFileContents read = readResultsFile(path);
    QVERIFY(!read.attempts.isEmpty());
    const Attempt &last = read.attempts.constLast();
    QVERIFY(last.finished);
    QCOMPARE(last.name, name);
    QCOMPARE(last.title, QStringLiteral("Sums"));
    QVERIFY2(last.damage.isEmpty(), qPrintable(last.damage.join(u'\n')));
    QCOMPARE(last.questions.size(), 1);
    QCOMPARE(last.questions.at(0), block.records.at(0));
}

// Rows straddle the limit: names of 254 and 255 keep the title whole, while 256 and 257 are cut
// and carry the tilde.
void TestResults::cutsOnlyNamesBeyondTheLimit_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addRow("254 bytes") << 254 << false;
    QTest::addRow("exactly 255 bytes") << 255 << false;
    QTest::addRow("256 bytes") << 256 << true;
    QTest::addRow("257 bytes") << 257 << true;
}

// A name that fits is kept whole, to the last byte; one byte more and it is cut.
void TestResults::cutsOnlyNamesBeyondTheLimit()
{
    QFETCH(int, bytes);
    QFETCH(bool, cut);
    // rest is the length of every part but the title: "T_Ann_100 percent_10-26-2007_10 15
    // 20_PM_Results.csv" is 52 characters, so rest is 51, and the 255 row uses 204 T's for a name
    // of exactly 255.
    const qsizetype rest =
        fileSystemLength(resultsFileName(plainBlock(QStringLiteral("T"), QStringLiteral("Ann"), true))) - 1;
    const QString title = QStringLiteral("T").repeated(bytes - rest);
    const QString fileName = resultsFileName(plainBlock(title, QStringLiteral("Ann"), true));
    QCOMPARE(fileName.contains(u'~'), cut);
    if (cut)
        QVERIFY(fileSystemLength(fileName) <= maxFileNameLength);
    else
        QCOMPARE(fileName, title + QStringLiteral("_Ann_100 percent_10-26-2007_10 15 20_PM_Results.csv"));
}

void TestResults::readsBackQuotedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("double quote inside") << QStringLiteral("The \"Big\" Apple");
    QTest::addRow("double quote at the start") << QStringLiteral("\"Quoted\" first");
    QTest::addRow("only a double quote") << QStringLiteral("\"");
    QTest::addRow("comma and quote") << QStringLiteral("a, \"b\"");
    // Lines that read as a block's end or the start of its records, as a teacher may
    // type them in a test about these files.
    QTest::addRow("a line EOR") << QStringLiteral("before\nEOR\nafter");
    QTest::addRow("a last line EOR") << QStringLiteral("before\nEOR");
    QTest::addRow("a line of column titles") << QStringLiteral("before\nQuestion #,Result,Stationary\nafter");
    QTest::addRow("EOR and the titles") << QStringLiteral("x\nEOR,\nQuestion #,Result\n\"y\"");
    QTest::addRow("the titles and EOR") << QStringLiteral("Question #,Result\nEOR\n");
}

// The reader gives back, in every field, the text the writer was given.
void TestResults::readsBackQuotedTexts()
{
    // The text fills the title, the stationary text and every field of the first record, and a
    // choice of the second. Answering it twice makes question 1 right and question 2 wrong, since
    // question 2's answer is y.
    QFETCH(QString, text);
    QuizSession session = prepared(
        loadedQuiz(text, {{text, text, {QStringLiteral("x"), text, QStringLiteral("y"), QStringLiteral("z")}},
                          {QStringLiteral("Q2"),
                           QStringLiteral("y"),
                           {text, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}}}),
        text);
    answerSteps(session, {text, text});
    const QString written = formatResultsBlock(
        blockFor(session, true, QStringLiteral("Ann"), QDateTime(QDate(2007, 10, 26), QTime(22, 15, 20))));
    // A second block after it is read as its own.
    const QString next = formatResultsBlock(plainBlock(QStringLiteral("Next"), QStringLiteral("Bob"), true));
    const ResultsFileContents read = readResultsText(written + next, QStringLiteral("r.csv"));
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.attempts.size(), 2);
    QCOMPARE(read.attempts.at(1).name, QStringLiteral("Bob"));
    // Line ends as the reader counts them: CR LF, a lone CR or a lone LF.
    QCOMPARE(read.attempts.at(1).line, QString(written)
                                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                               .replace(u'\r', u'\n')
                                               .count(u'\n') +
                                           1);
    QVERIFY2(!read.attempts.at(1).flagged(), qPrintable(read.attempts.at(1).flagText()));
    const Attempt &attempt = read.attempts.first();
    QCOMPARE(attempt.title, text);
    QCOMPARE(attempt.questions.size(), 2);
    const ResultsRecord &first = attempt.questions.at(0);
    QCOMPARE(first.stationary, text);
    QCOMPARE(first.fluid, text);
    QCOMPARE(first.correctAnswer, text);
    QCOMPARE(first.chosen, text);
    QCOMPARE(first.choices[1], text);
    QVERIFY(first.isRight());
    const ResultsRecord &second = attempt.questions.at(1);
    QCOMPARE(second.choices[0], text);
    QCOMPARE(second.chosen, text);
    QVERIFY(!second.isRight());
    QVERIFY2(!attempt.flagged(), qPrintable(attempt.flagText()));
}

namespace {

// A finished block of two questions of "The Capital of : "; fluidField is the first
// record's fluid part as the file holds it.
QByteArray capitalsBlock(const QByteArray &name, const QByteArray &fluidField)
{
    return "BOR,50 %," + name + ",10-26-2007_10 15 20_PM,Capitals\r\n" +
           "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
           "Choice 1,Choice 2,Choice 3,Choice 4\r\n"
           "1,Correct,The Capital of : ," +
           fluidField +
           ",Juneau,Juneau,Juneau,Denver,Salem,Boise\r\n"
           "2,Wrong,The Capital of : ,Idaho,Boise,Salem,Boise,Salem,Juneau,Denver\r\n"
           "EOR\r\n";
}

} // namespace

void TestResults::readsPastQuoteLeftOpen_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("fourth");
    QTest::addColumn<QString>("fourthFluid");
    // The quote that would close the first block's field sits in the third block.
    QTest::addRow("next blocks bare")
        << QByteArray("Alaska") << QByteArray("Alaska") << QStringLiteral("Alaska");
    QTest::addRow("next blocks quoted")
        << QByteArray("\"Alaska\"") << QByteArray("\"Al\"\"aska\"") << QStringLiteral("Al\"aska");
    // The next quote is followed by a separator, as one the writer closes a field with:
    // the next block begins before it all the same.
    QTest::addRow("next quoted texts begin with a separator")
        << QByteArray("\",Alaska\"") << QByteArray("\"\r\nAlaska\"") << QStringLiteral("\r\nAlaska");
}

// A quote a hand edit left open takes nothing beyond its own line: every block is
// read, and the damaged ones say so.
void TestResults::readsPastQuoteLeftOpen()
{
    // Blocks 1 and 3 open a quote they never close. Each block must still be read with both its
    // questions, the open ones reporting one damage entry and reading Alaska to the end of its
    // line, and no block reporting a disagreement.
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, fourth);
    QFETCH(QString, fourthFluid);
    const QByteArray file = capitalsBlock("Ann", "\"Alaska") + capitalsBlock("Bob", second) +
                            capitalsBlock("Cy", "\"Alaska") + capitalsBlock("Di", fourth);
    const ResultsFileContents read = readResultsText(QString::fromLatin1(file), QStringLiteral("r.csv"));
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.attempts.size(), 4);
    const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"),
                               QStringLiteral("Di")};
    for (int i = 0; i < 4; ++i) {
        const Attempt &attempt = read.attempts.at(i);
        QCOMPARE(attempt.name, names.at(i));
        QCOMPARE(attempt.line, 1 + 5 * i);
        QCOMPARE(attempt.questions.size(), 2);
        QCOMPARE(attempt.questions.at(1).fluid, QStringLiteral("Idaho"));
        QCOMPARE(attempt.damage.size(), i % 2 == 0 ? 1 : 0);
        QVERIFY2(attempt.disagreements.isEmpty(), qPrintable(attempt.flagText()));
    }
    QCOMPARE(read.attempts.at(0).questions.at(0).fluid, QStringLiteral("Alaska"));
    QVERIFY(read.attempts.at(0).damage.first().startsWith(QStringLiteral("line 3:")));
    QCOMPARE(read.attempts.at(3).questions.at(0).fluid, fourthFluid);
}

// A megabyte of answers each holding lines that read as EOR and the column titles
// comes back whole. Each of them crosses such a line, so a reader that looked for the
// block's end anew for every field would take time growing with the square of the
// block; the benchmark times this shape.
void TestResults::readsLargeBlockOfBoundaryLines()
{
    // The title itself holds CR LF EOR CR LF, so the header line already crosses a boundary line.
    ResultsBlock block = plainBlock(QStringLiteral("Lines\r\nEOR\r\n"), QStringLiteral("Ann"), true);
    block.records.clear();
    qsizetype size = 0;
    // size is a running estimate of the block's bytes; records are added until it reaches 1024 *
    // 1024.
    for (int k = 1; size < 1024 * 1024; ++k) {
        ResultsRecord record;
        record.number = QString::number(k);
        record.verdict = Verdict::Right;
        // Each question holds a line of EOR and a line of column titles, each answer an EOR after
        // a lone LF, and the first choice a quote, a lone CR and EOR.
        record.fluid = QStringLiteral("State %1\r\nEOR\r\nQuestion #,Result,x\r\n").arg(k);
        record.correctAnswer = record.chosen = QStringLiteral("EOR\nCity %1\n").arg(k);
        record.choices = {QStringLiteral("\"a\"\rEOR"), record.correctAnswer, QStringLiteral("c"),
                          QStringLiteral("d")};
        size += 2 * (record.fluid.size() + 2 * record.correctAnswer.size() + 16);
        block.records.append(record);
    }
    const QString next = formatResultsBlock(plainBlock(QStringLiteral("Next"), QStringLiteral("Bob"), true));
    const ResultsFileContents read =
        readResultsText(formatResultsBlock(block) + next, QStringLiteral("r.csv"));
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.attempts.size(), 2);
    const Attempt &attempt = read.attempts.first();
    QVERIFY2(!attempt.flagged(), qPrintable(attempt.flagText().left(500)));
    QCOMPARE(attempt.title, block.title);
    QCOMPARE(attempt.questions.size(), block.records.size());
    for (qsizetype k = 0; k < block.records.size(); ++k) {
        const ResultsRecord back = attempt.questions.at(k);
        const ResultsRecord &record = block.records.at(k);
        QCOMPARE(back.fluid, record.fluid);
        QCOMPARE(back.chosen, record.chosen);
        QCOMPARE(back.choices, record.choices);
    }
    QCOMPARE(read.attempts.at(1).name, QStringLiteral("Bob"));
    QVERIFY(!read.attempts.at(1).flagged());
}

// A lone CR inside a text is a line break to the reader: the writer quotes it, and
// the text comes back whole.
void TestResults::keepsLoneCarriageReturnInField()
{
    // CR sits in the title, at the end of the stationary text, inside the question and answers,
    // and as the whole of one choice.
    ResultsBlock block = plainBlock(QStringLiteral("Two\rlines"), QStringLiteral("Ann"), true);
    ResultsRecord &record = block.records.first();
    record.stationary = QStringLiteral("Where\r");
    record.fluid = QStringLiteral("Ala\rbama");
    record.correctAnswer = record.chosen = QStringLiteral("Mont\rgomery");
    record.choices = {QStringLiteral("\r"), record.correctAnswer, QStringLiteral("x"), QStringLiteral("y")};
    const ResultsFileContents read = readResultsText(formatResultsBlock(block), QStringLiteral("r.csv"));
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.attempts.size(), 1);
    const Attempt &attempt = read.attempts.first();
    QCOMPARE(attempt.title, block.title);
    QCOMPARE(attempt.questions.size(), 1);
    const ResultsRecord back = attempt.questions.at(0);
    QCOMPARE(back.stationary, record.stationary);
    QCOMPARE(back.fluid, record.fluid);
    QCOMPARE(back.correctAnswer, record.correctAnswer);
    QCOMPARE(back.chosen, record.chosen);
    QCOMPARE(back.choices, record.choices);
    QVERIFY2(!attempt.flagged(), qPrintable(attempt.flagText()));
}

// 66.665 passes while 66.67, the rounded value, is flagged, so the check compares against the cut
// value with less than 0.01 of leeway.
void TestResults::flagsHeaderScoreOffByLittle_data()
{
    QTest::addColumn<QByteArray>("score");
    QTest::addColumn<bool>("flagged");
    // Two of three right: 66.666..., written cut to two places.
    QTest::addRow("as written") << QByteArray("66.66") << false;
    QTest::addRow("a third place") << QByteArray("66.665") << false;
    QTest::addRow("0.02 above") << QByteArray("66.68") << true;
    QTest::addRow("0.02 below") << QByteArray("66.64") << true;
    QTest::addRow("0.01 above") << QByteArray("66.67") << true;
}

// Only the header score varies; a flagged score shows as exactly one disagreement and never as
// damage.
void TestResults::flagsHeaderScoreOffByLittle()
{
    QFETCH(QByteArray, score);
    QFETCH(bool, flagged);
    const QByteArray file = "BOR," + score +
                            " %,Ann,10-26-2007_10 15 20_PM,Sums\r\n"
                            "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                            "Choice 1,Choice 2,Choice 3,Choice 4\r\n"
                            "1,Correct,,1+1,2,2,2,3,4,5\r\n"
                            "2,Correct,,1+2,3,3,2,3,4,5\r\n"
                            "3,Wrong,,1+3,4,5,2,3,4,5\r\n"
                            "EOR\r\n";
    const ResultsFileContents read = readResultsText(QString::fromLatin1(file), QStringLiteral("r.csv"));
    QCOMPARE(read.attempts.size(), 1);
    const Attempt &attempt = read.attempts.first();
    QVERIFY2(attempt.flagged() == flagged, qPrintable(attempt.flagText()));
    QCOMPARE(attempt.disagreements.size(), flagged ? 1 : 0);
    QVERIFY(attempt.damage.isEmpty());
}

// 12 AM is hour 0 and 12 PM is hour 12; hours 0 and 13 do not exist on a 12-hour clock and read as
// an invalid QDateTime.
void TestResults::readsStampOfTwelveOClock_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QDateTime>("when");
    const QDate day(2024, 1, 2);
    QTest::addRow("half past midnight")
        << QStringLiteral("1-2-2024_12 30 00_AM") << QDateTime(day, QTime(0, 30));
    QTest::addRow("half past noon") << QStringLiteral("1-2-2024_12 30 00_PM")
                                    << QDateTime(day, QTime(12, 30));
    QTest::addRow("one in the morning")
        << QStringLiteral("1-2-2024_1 00 05_AM") << QDateTime(day, QTime(1, 0, 5));
    QTest::addRow("eleven at night") << QStringLiteral("1-2-2024_11 59 59_PM")
                                     << QDateTime(day, QTime(23, 59, 59));
    QTest::addRow("no hour 0") << QStringLiteral("1-2-2024_0 30 00_AM") << QDateTime();
    QTest::addRow("no hour 13") << QStringLiteral("1-2-2024_13 30 00_PM") << QDateTime();
}

void TestResults::readsStampOfTwelveOClock()
{
    QFETCH(QString, stamp);
    QFETCH(QDateTime, when);
    QCOMPARE(stampDateTime(stamp), when);
    // The writer's own stamp of that moment reads back as it.
    if (when.isValid())
        QCOMPARE(makeStamp(dateTimeText(when)), stamp);
}

void TestResults::tellsEachKindOfDamageOnce_data()
{
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QStringList>("damage");
    const QByteArray comma = "1,Correct,Town, of : ,Kent,Maidstone,Maidstone,Maidstone,Dover,Deal,Hythe";
    const QByteArray quote = "1,Correct,\"Town of : ,Kent,Maidstone,Maidstone,Maidstone,Dover,Deal,Hythe";
    const QByteArray sound = "1,Correct,Town of : ,Kent,Maidstone,Maidstone,Maidstone,Dover,Deal,Hythe";
    QTest::addRow("one record") << QByteArrayList{sound, comma, sound}
                                << QStringList{
                                       "line 4: the record has 11 fields instead of 10, as older files "
                                       "have when a text holds a comma; they were joined back where "
                                       "the answers fit"};
    QTest::addRow("every record")
        << QByteArrayList{comma, comma, comma, comma}
        << QStringList{"4 records, the first on line 3, have more than 10 fields, as older files have when a "
                       "text holds a comma; they were joined back where the answers fit"};
    // Two quotes left open in one block close each other: the records between them
    // run into one field, and the gap in the numbers tells it.
    QTest::addRow("two kinds, in the order met")
        << QByteArrayList{sound, quote, comma, sound, comma}
        << QStringList{"line 4: a double quote opens a field and is not closed before the block ends; the "
                       "field was read to the end of its line",
                       "2 records, the first on line 5, have more than 10 fields, as older files have when a "
                       "text holds a comma; they were joined back where the answers fit"};
}

// A block whose every record holds a bare comma says so once, not once a record:
// the sentences cost many times the memory of the block and filled the reports.
void TestResults::tellsEachKindOfDamageOnce()
{
    QFETCH(QByteArrayList, records);
    QFETCH(QStringList, damage);
    QByteArray file = "BOR,100 %,Ann,10-26-2007_10 15 20_PM,Kent\r\n"
                      "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                      "Choice 1,Choice 2,Choice 3,Choice 4\r\n";
    for (qsizetype i = 0; i < records.size(); ++i)
        file += QByteArray::number(i + 1) + records.at(i).mid(1) + "\r\n";
    file += "EOR\r\n";
    const ResultsFileContents read = readResultsText(QString::fromLatin1(file), QStringLiteral("r.csv"));
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.attempts.size(), 1);
    const Attempt &attempt = read.attempts.first();
    QCOMPARE(attempt.questions.size(), records.size());
    QCOMPARE(attempt.damage, damage);
}

// Two quotes left open in one block close each other: the records between them run
// into one field, and the gap in the numbers tells it.
void TestResults::flagsRecordsRunTogether()
{
    // Records 2 and 4 each open a quote. The second closes the first, so records 2 to 4 run into
    // one: three questions are read, the third numbered 5.
    QByteArray file = "BOR,100 %,Ann,10-26-2007_10 15 20_PM,Kent\r\n"
                      "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                      "Choice 1,Choice 2,Choice 3,Choice 4\r\n";
    for (int i = 1; i <= 5; ++i)
        file += QByteArray::number(i) + (i % 2 == 0 ? ",Correct,\"Town of : " : ",Correct,Town of : ") +
                ",Kent,Maidstone,Maidstone,Maidstone,Dover,Deal,Hythe\r\n";
    file += "EOR\r\n";
    const ResultsFileContents read = readResultsText(QString::fromLatin1(file), QStringLiteral("r.csv"));
    QCOMPARE(read.attempts.size(), 1);
    const Attempt &attempt = read.attempts.first();
    QCOMPARE(attempt.questions.size(), 3);
    QCOMPARE(attempt.disagreements,
             QStringList{"question 3 is numbered 5, not in order from 1 as the results are written; a double "
                         "quote left open may have run records together"});
    QVERIFY(attempt.flagged());
}

void TestResults::findsHighByteAnywhere_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("at");
    // The bytes are looked at eight at a time, then one at a time: every place of a
    // word, and of the rest after it.
    for (const int size : {8, 9, 16, 19}) {
        for (int at = 0; at < size; ++at)
            QTest::addRow("%d of %d", at, size) << size << at;
    }
}

// A Windows-1252 text whose one letter past ASCII sits anywhere reads as that letter.
void TestResults::findsHighByteAnywhere()
{
    // isAscii must catch the single high byte wherever it sits. decodeText, given Utf8 as its
    // starting guess, must report Windows1252, since E9 followed by an ASCII letter is not valid
    // UTF-8.
    QFETCH(int, size);
    QFETCH(int, at);
    QByteArray bytes(size, 'a');
    QVERIFY(isAscii(bytes));
    bytes[at] = '\xE9';
    QVERIFY(!isAscii(bytes));
    QString text(size, u'a');
    text[at] = QChar(0x00E9);
    QCOMPARE(decodePart(bytes, TextEncoding::Windows1252), text);
    TextEncoding encoding = TextEncoding::Utf8;
    QCOMPARE(decodeText(bytes, &encoding), text);
    QCOMPARE(encoding, TextEncoding::Windows1252);
}

// After EOR come optional fields in the order time, ID, e-mail. AttemptTime{1800, 754} is written
// as 754 s of 1800 s, and a field holding a comma is quoted whole, its label included.
void TestResults::carriesStudentIdentityAfterEndOfBlock_data()
{
    QTest::addColumn<std::optional<AttemptTime>>("time");
    QTest::addColumn<StudentIdentity>("student");
    QTest::addColumn<QString>("endLine");
    const std::optional<AttemptTime> untimed;
    const std::optional<AttemptTime> timed = AttemptTime{1800, 754};
    QTest::addRow("neither") << untimed << StudentIdentity{} << QStringLiteral("EOR");
    QTest::addRow("time alone") << timed << StudentIdentity{}
                                << QStringLiteral("EOR,Time used: 754 s of 1800 s");
    QTest::addRow("ID alone") << untimed << StudentIdentity{QStringLiteral("10234"), QString()}
                              << QStringLiteral("EOR,ID number: 10234");
    QTest::addRow("e-mail alone") << untimed
                                  << StudentIdentity{QString(), QStringLiteral("ann@school.example")}
                                  << QStringLiteral("EOR,E-mail: ann@school.example");
    QTest::addRow("time, ID and e-mail")
        << timed << StudentIdentity{QStringLiteral("S-7"), QStringLiteral("ann@school.example")}
        << QStringLiteral("EOR,Time used: 754 s of 1800 s,ID number: S-7,E-mail: ann@school.example");
    QTest::addRow("ID with a comma") << untimed << StudentIdentity{QStringLiteral("7,8"), QString()}
                                     << QStringLiteral("EOR,\"ID number: 7,8\"");
}

// The ID goes after the time, so a reader that takes the time from the field after
// "EOR" and ignores the rest reads every block as before.
void TestResults::carriesStudentIdentityAfterEndOfBlock()
{
    QFETCH(std::optional<AttemptTime>, time);
    QFETCH(StudentIdentity, student);
    QFETCH(QString, endLine);
    ResultsBlock block = plainBlock(QStringLiteral("States"), QStringLiteral("Ann Lee"), true);
    block.time = time;
    block.student = student;
    const QString text = formatResultsBlock(block);
    QVERIFY2(text.endsWith(QStringLiteral("\r\n") + endLine + QStringLiteral("\r\n")), qPrintable(text));

    const ResultsFileContents read = readResultsText(text, QStringLiteral("t.csv"));
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.attempts.size(), 1);
    const Attempt &attempt = read.attempts.constFirst();
    QCOMPARE(attempt.student, student);
    QCOMPARE(attempt.time.has_value(), time.has_value());
    if (time)
        QCOMPARE(*attempt.time, *time);
    QVERIFY(!attempt.flagged());
    QCOMPARE(attempt.correctCount(), 1);
}

// The fields after EOR come in another order, with an unknown Seat field and spaces around the ID.
// The reader finds ID and e-mail by their labels, trims the ID to 42, skips Seat and finds no
// time.
void TestResults::readsIdentityFieldsInAnyOrderAndSkipsUnknown()
{
    const QString text = QStringLiteral("BOR,100 %,Ann,10-26-2007_10 15 20_PM,States\r\n"
                                        "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                                        "Choice 1,Choice 2,Choice 3,Choice 4\r\n"
                                        "1,Correct,,Alabama,Montgomery,Montgomery,Montgomery,,,\r\n"
                                        "EOR,E-mail: a@b.example,Seat: 12,ID number:  42 \r\n");
    const ResultsFileContents read = readResultsText(text, QStringLiteral("t.csv"));
    QCOMPARE(read.attempts.size(), 1);
    const Attempt &attempt = read.attempts.constFirst();
    QCOMPARE(attempt.student.idNumber, QStringLiteral("42"));
    QCOMPARE(attempt.student.email, QStringLiteral("a@b.example"));
    QVERIFY(!attempt.time);
}

// 0333 lets every user write into and enter the folder but not list it; 01733 adds the sticky bit
// and gives the owner full rights.
void TestResults::dropBoxTakesEachAttemptAsAFileOfItsOwn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("1733") << 01733;
    QTest::addRow("0333") << 0333;
}

// A folder students may add files to but not list, as a school sets one up: every
// attempt goes to a new file of its own, by students who cannot read one another's
// files, and nothing else is left there. The writes run as unprivileged users, as root
// (which the tests run as in CI) lists and reads every folder.
void TestResults::dropBoxTakesEachAttemptAsAFileOfItsOwn()
{
    QFETCH(int, mode);
    if (geteuid() != 0)
        QSKIP("the drop box is set up by root for unprivileged writers");
    // setpriv runs the helper with the real and effective user and group IDs set to the given
    // number and no supplementary groups.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv is missing, so the writes cannot run as unprivileged users");
    QTemporaryDir dir;
    const QString chooser = dir.filePath(QStringLiteral("class"));
    const QString results = QDir(chooser).filePath(QStringLiteral("Results"));
    const QString fallback = dir.filePath(QStringLiteral("fallback"));
    QVERIFY(QDir().mkpath(results) && QDir().mkpath(fallback));
    // The folders above the drop box stay readable and enterable by all, so the unprivileged
    // helpers can reach it.
    QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    QVERIFY(chmod(QFile::encodeName(chooser).constData(), 0755) == 0);
    QVERIFY(chmod(QFile::encodeName(results).constData(), static_cast<mode_t>(mode)) == 0);
    // A write that missed the drop box would be lost, not saved elsewhere.
    QVERIFY(chmod(QFile::encodeName(fallback).constData(), 0700) == 0);

    // Two attempts by one student with the same stamp, then one by another.
    const QList<int> writers{65534, 65534, 65533};
    for (const int uid : writers) {
        QProcess child;
        child.start(setpriv,
                    {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                     QStringLiteral("--clear-groups"), QStringLiteral("--"),
                     QStringLiteral(QUORBEL_WRITE_HELPER), QStringLiteral("results"), chooser, fallback});
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        // Each helper must exit with 0 and print Primary first, meaning the block went into the
        // drop box rather than elsewhere.
        QVERIFY2(child.exitCode() == 0 && output.startsWith(QStringLiteral("Primary\n")),
                 qPrintable(output + QString::fromLocal8Bit(child.readAllStandardError())));
    }

    const QFileInfoList files =
        QDir(results).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Three attempts give three files: the two by one user with the same stamp did not append to
    // one file, and each file belongs to the user who wrote it.
    QCOMPARE(files.size(), writers.size());
    QList<int> owners;
    for (const QFileInfo &file : files) {
        QVERIFY2(file.fileName().endsWith(QStringLiteral("_Results.csv")), qPrintable(file.fileName()));
        QVERIFY2(file.fileName().contains(QStringLiteral("Ann_50 percent_10-26-2007_10 15 20_PM_")),
                 qPrintable(file.fileName()));
        owners << static_cast<int>(file.ownerId());
        const ResultsFileContents read = readResultsFile(file.filePath());
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.attempts.size(), 1);
        QCOMPARE(read.attempts.front().name, QStringLiteral("Ann"));
    }
    std::sort(owners.begin(), owners.end());
    QCOMPARE(owners, (QList<int>{65533, 65534, 65534}));
    // Nothing went to the fallback folder, and no lock or temporary file was left among the three
    // in the drop box.
    QVERIFY(QDir(fallback).isEmpty());
    // Class Results reads the folder of one-attempt files as any other.
    const ResultsCollection collection = loadResults({chooser});
    QVERIFY(collection.problems.isEmpty());
    QCOMPARE(collection.attempts.size(), writers.size());
}

// Runs every slot with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
