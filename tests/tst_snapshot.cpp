/*
 * Saves unfinished attempts as results blocks and checks that each one can be listed, restored,
 * resumed and retired. The helpers load a test, answer steps with answer(), and write the
 * session's unfinished block with appendResultsBlock; findSnapshots then lists the blocks found in
 * the Results folder. restoreSnapshot parses and checks a listed block into a SavedTest, and
 * QuizSession::resume continues from it. Most tests compare the resumed session against one that
 * took the same test without stopping, down to the bytes of their formatted blocks. Other tests
 * damage a saved file on purpose and expect restoreSnapshot to refuse it while leaving the files
 * untouched.
 */
#include "base/textcodec.h"
#include "quiz/quizsession.h"
#include "quiz/testloader.h"
#include "results/resultsfile.h"
#include "snapshot/snapshot.h"
#include "testfile/testfile.h"

#include "fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include <algorithm>

using namespace quorbel;

namespace {

// Its listed form reads "10/26/2007 10:15:20 PM", as the snapshot checks show.
const QString Stamp = QStringLiteral("10-26-2007_10 15 20_PM");

// Writes a test titled with a comma, which the results header must quote.
QString writeTest(const QTemporaryDir &dir, const QVector<Question> &questions)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("t.csv"));
    const Expected<void> written = writeTestFile(path, QStringLiteral("Sample, one"), questions);
    // qFatal stops the whole run; QVERIFY cannot be used here because it returns without a value.
    if (!written.has_value())
        qFatal("%s", qPrintable(written.error().message));
    return path;
}

// Answers the current step: right, or the option after the right one.
void answer(QuizSession &session, bool right)
{
    // Choices are presented as shown text, so the answer is passed through shownText before it is
    // compared with them.
    const PresentedStep shown = session.present();
    const QString own = shownText(session.questions().value(session.questionIndexAt(shown.step)).answer);
    int option = 0;
    // Keeps the last slot whose text equals the answer; if none does, option stays 0.
    for (int j = 0; j < shown.offered; ++j)
        if (shown.choices[j] == own)
            option = j;
    // A wrong answer takes the next filled slot, wrapping over the offered count: with two offered
    // and the answer in slot 1, the wrong choice is 0.
    session.choose(right ? option : (option + 1) % shown.offered);
    session.submit();
}

// Whether the step is answered right in the pattern the round trips follow.
bool rightAt(int step)
{
    // Steps 1, 4, 7, … are answered wrong, so ten steps give seven right and three wrong.
    return step % 3 != 1;
}

QString completedBlock(const QuizSession &session, const QString &name)
{
    // The true flag asks for a completed block, whose header starts with BOR.
    return formatResultsBlock(session.resultsBlock(true, name, Stamp));
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are listed too, and subfolders are walked, so no file written anywhere below
    // folder is missed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorting makes the list independent of the order in which the file system returns entries.
    files.sort();
    return files;
}

// Saves a snapshot of the session below folder and returns its one listed entry.
SnapshotEntry saveAndFind(const QuizSession &session, const QString &folder, const QString &name)
{
    const ResultsBlock block = session.resultsBlock(false, name, Stamp);
    // The block is written under folder, and the lookup then reads folder/Results, so that is
    // where the snapshot lands.
    const Expected<SavedResults> saved = appendResultsBlock(block, folder, QString());
    if (!saved)
        qFatal("%s", qPrintable(saved.error().message));
    const QVector<SnapshotEntry> entries = findSnapshots({QDir(folder).filePath(QStringLiteral("Results"))});
    // Every caller saves into a fresh folder, so exactly one snapshot must be found there.
    if (entries.size() != 1)
        qFatal("expected one snapshot, found %d", int(entries.size()));
    return entries.first();
}

} // namespace

class TestSnapshot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resumedTestFinishesAsIfTakenAtOnce_data();
    void resumedTestFinishesAsIfTakenAtOnce();
    void completedSnapshotOpensFinished();
    void listsEveryBlockNewestFirst();
    void retiresOnlyTheBlockTakenUp();
    void retiresTheSnapshotsSavedDuringAnAttempt();
    void refusesDamagedSnapshot_data();
    void refusesDamagedSnapshot();
    void retakesWrongAnswersDownToZero_data();
    void retakesWrongAnswersDownToZero();
    void retakeBorrowsChoicesFromWholeTest();
    void resumedRetakeRetakesAsIfNeverStopped_data();
    void resumedRetakeRetakesAsIfNeverStopped();
    void resumesWhateverTheTestHeld_data();
    void resumesWhateverTheTestHeld();
    void acceptsStepsWithFewerChoices_data();
    void acceptsStepsWithFewerChoices();
    void holdsNoMoreQuestionsThanATest_data();
    void holdsNoMoreQuestionsThanATest();
    void listsUnansweredSnapshotWithoutScore();
    void retakeHoldsExactlyTheWrongQuestions_data();
    void retakeHoldsExactlyTheWrongQuestions();
    void resumedAttemptKeepsItsMedia_data();
    void resumedAttemptKeepsItsMedia();
};

void TestSnapshot::resumedTestFinishesAsIfTakenAtOnce_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("answeredBeforeSave");
    QTest::addColumn<bool>("awkwardTexts");
    QTest::addRow("in order, none answered") << false << 0 << false;
    QTest::addRow("in order, three answered") << false << 3 << false;
    QTest::addRow("random, four answered") << true << 4 << false;
    QTest::addRow("random, all but one") << true << 9 << false;
    QTest::addRow("commas, accents and line breaks") << true << 5 << true;
    QTest::addRow("shared fluid part, in order") << false << 2 << true;
}

void TestSnapshot::resumedTestFinishesAsIfTakenAtOnce()
{
    QFETCH(bool, random);
    QFETCH(int, answeredBeforeSave);
    QFETCH(bool, awkwardTexts);
    QVector<Question> questions = numberedQuestions(10);
    // The awkward texts add a comma, a comma inside an answer, a CR LF line break and non-ASCII
    // letters, all of which must survive the trip through the file.
    if (awkwardTexts) {
        questions[0].stationary = QStringLiteral("Say hi, then: ");
        questions[1].answer = QStringLiteral("Paris, France");
        questions[2].fluid = QStringLiteral("two\r\nlines");
        questions[3].answer = QStringLiteral("caf\u00e9 \u2713");
        // The shared fluid is used only in order, so the step that records question 7's answer
        // comes at a known place.
        if (!random)
            questions[6].fluid = questions[4].fluid; // both record question 7's answer
    }
    QTemporaryDir dir;
    const QString test = writeTest(dir, questions);
    const auto load = [&](QuizSession &session) {
        // Every load draws with the same seed, 99, so atOnce and first get the same order and the
        // same choices.
        quint64 seed = 99;
        QVERIFY(session.load(test, [&seed] { return seed; }).has_value());
        session.setOrder(random ? Order::Random : Order::InOrder);
        session.setStudentName(QStringLiteral("Ann"));
    };

    // atOnce answers all ten steps without stopping; it is the reference the resumed attempt must
    // match.
    QuizSession atOnce;
    load(atOnce);
    for (int step = 0; step < 10; ++step)
        answer(atOnce, rightAt(step));
    QVERIFY(atOnce.isFinished());

    QuizSession first;
    load(first);
    for (int step = 0; step < answeredBeforeSave; ++step)
        answer(first, rightAt(step));
    const SnapshotEntry entry = saveAndFind(first, dir.path(), QStringLiteral("Ann"));
    const QByteArray snapshotBytes = fileBytes(entry.file);
    QCOMPARE(entry.title, QStringLiteral("Sample, one"));
    QCOMPARE(entry.name, QStringLiteral("Ann"));
    // savedAt shows the stamp in the listed form: the date with slashes and the time with colons.
    QCOMPARE(entry.savedAt, QStringLiteral("10/26/2007 10:15:20 PM"));
    // The progress starts with the count of answered steps out of the ten.
    QVERIFY2(entry.progress.startsWith(QStringLiteral("%1 of 10 answered").arg(answeredBeforeSave)),
             qPrintable(entry.progress));

    // The test file may be gone: the snapshot alone is enough.
    QVERIFY(QFile::remove(test));
    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QVERIFY2(restore.has_value(), qPrintable(restore.error().message));
    QuizSession resumed;
    resumed.setStudentName(QStringLiteral("Ann"));
    resumed.resume(*restore, entry.file);
    QCOMPARE(resumed.title(), QStringLiteral("Sample, one"));
    QCOMPARE(resumed.order(), Order::InOrder); // the steps keep the order they were drawn in
    QCOMPARE(resumed.answeredCount(), answeredBeforeSave);
    QCOMPARE(resumed.currentStep(), answeredBeforeSave);
    QCOMPARE(resumed.correctCount(), first.correctCount());
    // Captions are compared only when an answer was marked before saving; before that the caption
    // is not drawn from this attempt.
    if (answeredBeforeSave > 0)
        QCOMPARE(resumed.scoreCaption(), first.scoreCaption());
    // Saving again straight away writes the same snapshot.
    QCOMPARE(formatResultsBlock(resumed.resultsBlock(false, QStringLiteral("Ann"), Stamp)),
             formatResultsBlock(first.resultsBlock(false, QStringLiteral("Ann"), Stamp)));
    // Each remaining step shows the same fluid and the same four slots as the reference did at
    // that step.
    for (int step = answeredBeforeSave; step < 10; ++step) {
        const PresentedStep shown = resumed.present();
        QCOMPARE(shown.fluid, atOnce.step(step).fluid);
        for (int j = 0; j < 4; ++j)
            QCOMPARE(shown.choices[j], atOnce.step(step).choices[j]);
        answer(resumed, rightAt(step));
    }
    QVERIFY(resumed.isFinished());
    // The two completed blocks must be identical, every record included.
    QCOMPARE(completedBlock(resumed, QStringLiteral("Ann")), completedBlock(atOnce, QStringLiteral("Ann")));
    // Resuming changed no file.
    QCOMPARE(fileBytes(entry.file), snapshotBytes);
    // With the test file removed, the snapshot is the only file left below the folder, so resuming
    // wrote nothing.
    QCOMPARE(filesBelow(dir.path()), QStringList{entry.file});
}

void TestSnapshot::completedSnapshotOpensFinished()
{
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), [&seed] { return seed; }).has_value());
    for (int step = 0; step < 6; ++step)
        answer(session, step != 2);
    const SnapshotEntry entry = saveAndFind(session, dir.path(), QStringLiteral("Bo"));
    // Step 2 was answered wrong, so 5 of 6 gives "83.33 %".
    QCOMPARE(entry.progress, QStringLiteral("6 of 6 answered, 83.33 %"));
    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QVERIFY2(restore.has_value(), qPrintable(restore.error().message));
    QuizSession resumed;
    resumed.resume(*restore, entry.file);
    QVERIFY(resumed.isFinished());
    // A finished attempt stands on its last step, 5, and refuses any further choice.
    QCOMPARE(resumed.currentStep(), 5);
    QCOMPARE(resumed.tallyText(), QStringLiteral("5/6"));
    QVERIFY(!resumed.choose(0));
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(resumed.step(k).chosen, session.step(k).chosen);
        QCOMPARE(resumed.step(k).chosenText, session.step(k).chosenText);
        QCOMPARE(resumed.step(k).verdict, session.step(k).verdict);
    }
    const ReviewStep review = resumed.reviewForward();
    QCOMPARE(review.step, 0);
    // The original session also wraps to step 0, so both reviews show the same step with the same
    // slots and flags.
    const ReviewStep original = session.reviewForward();
    QCOMPARE(review.choices, original.choices);
    QCOMPARE(review.chosenOption, original.chosenOption);
    QCOMPARE(review.isCorrect, original.isCorrect);
    QCOMPARE(resumed.wrongCount(), 1);
}

void TestSnapshot::listsEveryBlockNewestFirst()
{
    QTemporaryDir dir;
    const QString results = QDir(dir.path()).filePath(QStringLiteral("Results"));
    const QString tree = QDir(dir.path()).filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(tree));
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), [&seed] { return seed; }).has_value());
    // One right answer is given before the first save, and a second before the others, so the
    // progress differs: 1 or 2 of 6.
    answer(session, true);
    const auto save = [&](const QString &folder, const QString &stamp) {
        QVERIFY(
            appendResultsBlock(session.resultsBlock(false, QStringLiteral("Cy"), stamp), folder, QString())
                .has_value());
    };
    save(dir.path(), QStringLiteral("10-26-2007_10 15 20_PM"));
    answer(session, true);
    save(dir.path(), QStringLiteral("10-26-2007_10 15 20_PM")); // same second and score: the same file
    // This save goes into a Results folder below tree, which is a second place to search.
    save(tree, QStringLiteral("10-27-2007_9 00 00_AM"));
    save(dir.path(), QStringLiteral("10-25-2007_11 00 00_PM"));
    // A completed test's results file is not a saved test.
    QVERIFY(appendResultsBlock(session.resultsBlock(true, QStringLiteral("Cy"), Stamp), dir.path(), QString())
                .has_value());

    // Listing dir together with tree's Results folder gives two folders; naming dir's own Results
    // folder again gives just one.
    const QStringList folders = snapshotFolders(dir.path(), QDir(tree).filePath(QStringLiteral("Results")));
    QCOMPARE(folders.size(), 2);
    QCOMPARE(snapshotFolders(dir.path(), results).size(), 1);
    const QVector<SnapshotEntry> entries = findSnapshots(folders);
    QStringList listed;
    for (const SnapshotEntry &entry : entries)
        listed << entry.savedAt + QLatin1Char(' ') + entry.progress;
    // Entries are ordered by save time, newest first; the two blocks of one file with the same
    // time come later block first.
    QCOMPARE(listed, (QStringList{"10/27/2007 9:00:00 AM 2 of 6 answered, 100 %",
                                  "10/26/2007 10:15:20 PM 2 of 6 answered, 100 %",
                                  "10/26/2007 10:15:20 PM 1 of 6 answered, 100 %",
                                  "10/25/2007 11:00:00 PM 2 of 6 answered, 100 %"}));
    QCOMPARE(entries.at(1).file, entries.at(2).file);
    // line is where a block starts in its file, so the second save in the file has the greater
    // line.
    QVERIFY(entries.at(1).line > entries.at(2).line);
    for (const SnapshotEntry &entry : entries)
        QVERIFY2(restoreSnapshot(entry).has_value(), qPrintable(restoreSnapshot(entry).error().message));
}

void TestSnapshot::refusesDamagedSnapshot_data()
{
    // Edits of a snapshot of six questions, the first three answered (the second one wrong):
    // a pattern and its replacement, at its first match, twice over.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("reason");
    QTest::addRow("cut short") << QStringList{"EOR\r\n$", ""} << "cut short";
    // Removes the record of question 6, so the body no longer matches the count in the header.
    QTest::addRow("a record lost") << QStringList{"\n6,,[^\r]*\r\n", "\n"} << "the header counts 6 questions";
    QTest::addRow("result changed") << QStringList{"\n2,Wrong,", "\n2,Correct,"}
                                    << "question 2 is marked Correct";
    QTest::addRow("score changed") << QStringList{"^6,66.66 %", "6,99 %"} << "header score";
    QTest::addRow("renumbered") << QStringList{"\n1,", "\n7,"} << "numbered 7";
    QTest::addRow("not a number") << QStringList{"\n6,", "\nsix,"} << "is not a number";
    QTest::addRow("answer chosen, no result")
        << QStringList{"\n3,Correct,", "\n3,,"} << "answer chosen but no result";
    // Clears question 2's result and chosen answer, and sets the header score to match, so the
    // only fault left is a marked question after an unmarked one.
    QTest::addRow("a mark taken out") << QStringList{"\n2,Wrong,Capital of : ,Q2,A2,[^,]*,",
                                                     "\n2,,Capital of : ,Q2,A2,,", "^6,66.66 %", "6,100 %"}
                                      << "question 3 is marked although an earlier question is not";
    // Question 1's answer and chosen text become "Z", which none of its choices offer.
    QTest::addRow("answer not offered")
        << QStringList{"\n1,Correct,Capital of : ,Q1,A1,A1,", "\n1,Correct,Capital of : ,Q1,Z,Z,"}
        << "does not offer its correct answer “Z”";
    QTest::addRow("a choice offered twice")
        << QStringList{"\n4,,Capital of : ,Q4,A4,,[^\r]*", "\n4,,Capital of : ,Q4,A4,,A4,A1,A1,A2"}
        << "question 4 offers the choice “A1” twice";
    QTest::addRow("an empty choice before a filled one")
        << QStringList{"\n4,,Capital of : ,Q4,A4,,[^\r]*", "\n4,,Capital of : ,Q4,A4,,A4,,A1,A2"}
        << "question 4 has an empty choice before a filled one";
    QTest::addRow("no choice at all")
        << QStringList{"\n4,,Capital of : ,Q4,A4,,[^\r]*", "\n4,,Capital of : ,Q4,A4,,,,,"}
        << "question 4 does not offer its correct answer";
    // A header starting with BOR makes the block read as a completed test, which is not a
    // snapshot.
    QTest::addRow("completed test") << QStringList{"^6,", "BOR,"} << "completed test";
    QTest::addRow("not a results file")
        << QStringList{"Question #", "Question number"} << "not a results file";
    // Replaces the whole text with nothing.
    QTest::addRow("empty") << QStringList{"^[\\s\\S]*$", ""} << "it is empty";
}

void TestSnapshot::refusesDamagedSnapshot()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), [&seed] { return seed; }).has_value());
    // Steps 0 and 2 are answered right and step 1 wrong, matching the description of the edits.
    for (int step = 0; step < 3; ++step)
        answer(session, step != 1);
    const SnapshotEntry entry = saveAndFind(session, dir.path(), QStringLiteral("Di"));
    QVERIFY2(restoreSnapshot(entry).has_value(), "the unedited snapshot resumes");

    // Latin-1 maps each byte to one character and back, so the parts not edited are written back
    // unchanged.
    QString text = QString::fromLatin1(fileBytes(entry.file));
    // Edits come in pairs: each pattern is matched in the current text, and its first match is
    // replaced before the next pair runs.
    for (int i = 0; i + 1 < edits.size(); i += 2) {
        const QRegularExpressionMatch match = QRegularExpression(edits.at(i)).match(text);
        QVERIFY2(match.hasMatch(), qPrintable(edits.at(i)));
        text.replace(match.capturedStart(), match.capturedLength(), edits.at(i + 1));
    }
    {
        QFile file(entry.file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // One Latin-1 byte per character, so the bytes written equal the text's length.
        QCOMPARE(file.write(text.toLatin1()), text.size());
    }
    // A refused restore must leave the damaged file and the folder's list of files exactly as they
    // were.
    const QByteArray before = fileBytes(entry.file);
    const QStringList filesBefore = filesBelow(dir.path());
    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QVERIFY(!restore.has_value());
    QVERIFY2(restore.error().message.contains(QDir::toNativeSeparators(entry.file)),
             qPrintable(restore.error().message));
    // The message names the file in native separators, together with the reason expected for the
    // row.
    QVERIFY2(restore.error().message.contains(reason), qPrintable(restore.error().message));
    QCOMPARE(fileBytes(entry.file), before);
    QCOMPARE(filesBelow(dir.path()), filesBefore);
}

void TestSnapshot::retakesWrongAnswersDownToZero_data()
{
    QTest::addColumn<bool>("random");
    QTest::addRow("in order") << false;
    QTest::addRow("random") << true;
}

void TestSnapshot::retakesWrongAnswersDownToZero()
{
    QFETCH(bool, random);
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    // Each draw takes the next seed: 5, then 6, and so on.
    const auto nextSeed = [&seed] { return seed++; };
    QVERIFY(session.load(writeTest(dir, numberedQuestions(8)), nextSeed).has_value());
    session.setOrder(random ? Order::Random : Order::InOrder);
    // Before the attempt ends there is nothing to retake, and retakeWrong refuses.
    QVERIFY(!session.canRetakeWrong()); // not before the end
    QVERIFY(!session.retakeWrong(nextSeed));

    // Wrong at steps 1, 2 and 5; then one of those again; then none.
    const QList<QList<bool>> rounds{
        {true, false, false, true, true, false, true, true}, {true, false, true}, {true}};
    QStringList wrongFluids;
    for (int round = 0; round < rounds.size(); ++round) {
        const QList<bool> &rights = rounds.at(round);
        // Each round's length must equal the number wrong in the round before: 8, then 3, then 1.
        QCOMPARE(session.questionTotal(), rights.size());
        QStringList shown;
        for (int step = 0; step < rights.size(); ++step) {
            shown << session.present().fluid;
            answer(session, rights.at(step));
        }
        QVERIFY(session.isFinished());
        if (round > 0) {
            // The questions of a retake are the wrong ones of the attempt before.
            QStringList sorted = shown;
            sorted.sort();
            QCOMPARE(sorted, wrongFluids);
            QCOMPARE(session.title(), QStringLiteral("Sample, one (wrong answers)"));
            const QString block = formatResultsBlock(session.resultsBlock(true, QStringLiteral("Ed"), Stamp));
            // The header rebuilds the caption from its number with " %" added back, and quotes the
            // title because of its comma.
            QVERIFY(block.startsWith(QStringLiteral("BOR,%1 %,Ed,%2,\"Sample, one (wrong answers)\"\r\n")
                                         .arg(session.scoreCaption().chopped(2), Stamp)));
            if (!random) {
                QStringList inFileOrder = shown;
                // Sorts by the number after "Q", so "Q10" comes after "Q2".
                std::sort(inFileOrder.begin(), inFileOrder.end(), [](const QString &a, const QString &b) {
                    return a.mid(1).toInt() < b.mid(1).toInt();
                });
                QCOMPARE(shown, inFileOrder);
            }
        }
        wrongFluids.clear();
        for (int step = 0; step < rights.size(); ++step)
            if (!rights.at(step))
                wrongFluids << shown.at(step);
        wrongFluids.sort();
        QCOMPARE(session.wrongCount(), wrongFluids.size());
        QCOMPARE(session.canRetakeWrong(), !wrongFluids.isEmpty());
        if (wrongFluids.isEmpty())
            break;
        QVERIFY(session.retakeWrong(nextSeed));
        QVERIFY(!session.isFinished());
        // A retake starts at step 0 with nothing answered and keeps the order set for the test.
        QCOMPARE(session.answeredCount(), 0);
        QCOMPARE(session.currentStep(), 0);
        QCOMPARE(session.order(), random ? Order::Random : Order::InOrder);
    }
    QVERIFY(!session.canRetakeWrong());
    QVERIFY(!session.retakeWrong(nextSeed));
    // Later retakes keep the title with the suffix once, however many rounds came before.
    QCOMPARE(session.title(), QStringLiteral("Sample, one (wrong answers)")); // never doubled
}

void TestSnapshot::retakeBorrowsChoicesFromWholeTest()
{
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    const auto nextSeed = [&seed] { return seed++; };
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), nextSeed).has_value());
    // Only step 3 is answered wrong, so the retake holds Q4 alone.
    for (int step = 0; step < 6; ++step)
        answer(session, step != 3);
    QVERIFY(session.retakeWrong(nextSeed));
    QCOMPARE(session.questionTotal(), 1); // one question is enough for a retake
    const PresentedStep shown = session.present();
    QCOMPARE(shown.fluid, QStringLiteral("Q4"));
    // Its four slots are taken from the whole test's answers, A1 to A6, all different and
    // including A4.
    QCOMPARE(shown.offered, 4);
    QStringList choices(shown.choices.begin(), shown.choices.end());
    QVERIFY(choices.contains(QStringLiteral("A4")));
    QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
    for (const QString &choice : choices)
        QVERIFY2(QRegularExpression(QStringLiteral("^A[1-6]$")).match(choice).hasMatch(), qPrintable(choice));
    answer(session, true);
    QVERIFY(session.isFinished());
    QCOMPARE(session.scoreCaption(), QStringLiteral("100 %"));
    QVERIFY(!session.canRetakeWrong());
}

void TestSnapshot::resumedRetakeRetakesAsIfNeverStopped_data()
{
    QTest::addColumn<int>("answeredBeforeSaving");
    QTest::addRow("saved before its first answer") << 0;
    QTest::addRow("saved after its first answer") << 1;
}

void TestSnapshot::resumedRetakeRetakesAsIfNeverStopped()
{
    QFETCH(int, answeredBeforeSaving);
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    const auto nextSeed = [&seed] { return seed++; };
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), nextSeed).has_value());
    for (int step = 0; step < 6; ++step)
        answer(session, step != 1 && step != 3);
    QVERIFY(session.retakeWrong(nextSeed));
    QCOMPARE(session.questionTotal(), 2);
    for (int step = 0; step < answeredBeforeSaving; ++step)
        answer(session, false);
    const Expected<SavedTest> restored =
        restoreSnapshot(saveAndFind(session, dir.path(), QStringLiteral("Ed")));
    QVERIFY2(restored.has_value(), qPrintable(restored ? QString() : restored.error().message));

    QuizSession resumed;
    // No file path is given to resume here, and the retake must still go on.
    resumed.resume(*restored, QString());
    QCOMPARE(resumed.title(), QStringLiteral("Sample, one (wrong answers)"));
    // The step left over is answered so that step 0 ends wrong and step 1 right, leaving one wrong
    // answer in either row.
    for (int step = answeredBeforeSaving; step < 2; ++step)
        answer(resumed, step != 0);
    QVERIFY(resumed.isFinished());
    QCOMPARE(resumed.wrongCount(), 1);

    // Its retake is a retake of the test like any other: its title once marked, and
    // four choices drawn from the test's answers, not just the one left to retake.
    QVERIFY(resumed.retakeWrong(nextSeed));
    QCOMPARE(resumed.title(), QStringLiteral("Sample, one (wrong answers)"));
    const PresentedStep shown = resumed.present();
    // The retake of the resumed retake still draws four different choices from the test's answers.
    QCOMPARE(shown.offered, 4);
    QStringList choices(shown.choices.begin(), shown.choices.end());
    QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
    for (const QString &choice : choices)
        QVERIFY2(QRegularExpression(QStringLiteral("^A[1-6]$")).match(choice).hasMatch(), qPrintable(choice));
}

void TestSnapshot::resumesWhateverTheTestHeld_data()
{
    // Tests the checker only warns about still load, and each of their snapshots
    // must resume: answers per question (a bar stands for a line break).
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("random");
    QTest::addRow("an empty answer") << QStringList{"A1", "A2", "", "A4", "A5", "", "A7", "A8"} << true;
    QTest::addRow("repeated answers") << QStringList{"42", "42", "7", "42", "9", "7", "42", "8"} << true;
    QTest::addRow("three different answers") << QStringList{"x", "y", "z", "x", "y", "z", "x", "y"} << false;
    QTest::addRow("two different answers")
        << QStringList{"yes", "no", "no", "yes", "yes", "no", "no", "yes"} << true;
    QTest::addRow("one answer and empty ones")
        << QStringList{"", "same", "", "same", "", "", "same", ""} << true;
    QTest::addRow("answers with line breaks")
        << QStringList{"one|two", "three", "four|five", "six", "seven", "eight", "nine", "ten"} << true;
    // Lines that read as the end of a block and as the column titles of one.
    QTest::addRow("answers with lines of a results file")
        << QStringList{"a|EOR|b", "Question #,Result|EOR", "c", "EOR,|x",
                       "d",       "e|Question #,Result,x", "f", "g"}
        << true;
}

void TestSnapshot::resumesWhateverTheTestHeld()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, random);
    QVector<Question> questions = numberedQuestions(static_cast<int>(answers.size()));
    for (int i = 0; i < answers.size(); ++i)
        questions[i].answer = QString(answers.at(i)).replace(u'|', QStringLiteral("\r\n"));
    const int total = static_cast<int>(questions.size());
    // Saves once after each number of answers, from none up to one short of the end, each time
    // into a fresh folder.
    for (int answeredBeforeSave = 0; answeredBeforeSave < total; ++answeredBeforeSave) {
        QTemporaryDir dir;
        const QString test = writeTest(dir, questions);
        const auto load = [&](QuizSession &session) {
            // The seed changes with each save point, so each round uses a different draw, shared
            // by its atOnce and first sessions.
            quint64 seed = 7 + static_cast<quint64>(answeredBeforeSave);
            QVERIFY(session.load(test, [&seed] { return seed; }).has_value());
            session.setOrder(random ? Order::Random : Order::InOrder);
        };
        QuizSession atOnce;
        load(atOnce);
        for (int step = 0; step < total; ++step)
            answer(atOnce, rightAt(step));
        QuizSession first;
        load(first);
        for (int step = 0; step < answeredBeforeSave; ++step)
            answer(first, rightAt(step));

        const SnapshotEntry entry = saveAndFind(first, dir.path(), QStringLiteral("Ann"));
        const Expected<SavedTest> restore = restoreSnapshot(entry);
        QVERIFY2(
            restore.has_value(),
            qPrintable(
                QStringLiteral("after %1 answers: %2").arg(answeredBeforeSave).arg(restore.error().message)));
        QuizSession resumed;
        resumed.resume(*restore, entry.file);
        QCOMPARE(formatResultsBlock(resumed.resultsBlock(false, QStringLiteral("Ann"), Stamp)),
                 formatResultsBlock(first.resultsBlock(false, QStringLiteral("Ann"), Stamp)));
        for (int step = answeredBeforeSave; step < total; ++step) {
            const PresentedStep shown = resumed.present();
            // A resumed step offers as many slots as the same step of the reference did.
            QCOMPARE(shown.offered, atOnce.questions().at(atOnce.questionIndexAt(step)).offered);
            answer(resumed, rightAt(step));
        }
        QVERIFY(resumed.isFinished());
        QCOMPARE(completedBlock(resumed, QStringLiteral("Ann")),
                 completedBlock(atOnce, QStringLiteral("Ann")));
    }
}

// Fewer than four choices are what the program draws for a test with few
// different answers: the empty ones last, and the step offers only the filled ones.
void TestSnapshot::acceptsStepsWithFewerChoices_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<int>("offered");
    // Each row lists question 4's slots as saved, with empty slots only at the end.
    QTest::addRow("three") << "A4,A1,A2," << 3;
    QTest::addRow("two") << "A1,A4,," << 2;
    QTest::addRow("one") << "A4,,," << 1;
    QTest::addRow("four") << "A2,A1,A3,A4" << 4;
}

void TestSnapshot::acceptsStepsWithFewerChoices()
{
    QFETCH(QString, choices);
    QFETCH(int, offered);
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), [&seed] { return seed; }).has_value());
    for (int step = 0; step < 3; ++step)
        answer(session, true);
    const SnapshotEntry entry = saveAndFind(session, dir.path(), QStringLiteral("Di"));
    QString text = QString::fromLatin1(fileBytes(entry.file));
    // Matches the record of question 4, which is still unanswered (empty result and chosen text),
    // up to the end of its line, and replaces its choices with the row's.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\n4,,Capital of : ,Q4,A4,,[^\r]*")).match(text);
    QVERIFY(match.hasMatch());
    text.replace(match.capturedStart(), match.capturedLength(),
                 QStringLiteral("\n4,,Capital of : ,Q4,A4,,") + choices);
    {
        QFile file(entry.file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text.toLatin1()), text.size());
    }
    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QVERIFY2(restore.has_value(), qPrintable(restore.error().message));
    QuizSession resumed;
    resumed.resume(*restore, entry.file);
    const PresentedStep shown = resumed.present();
    // Three steps were answered, so resuming presents step 3, the edited question.
    QCOMPARE(shown.step, 3);
    QCOMPARE(shown.offered, offered);
    const QStringList expected = choices.split(u',');
    QCOMPARE(QStringList(shown.choices.begin(), shown.choices.end()), expected);
    // The automatic choice is the slot holding A4: with "A1,A4,," that is slot 1.
    QCOMPARE(resumed.automaticChoice(), std::optional<int>(static_cast<int>(expected.indexOf("A4"))));
}

void TestSnapshot::holdsNoMoreQuestionsThanATest_data()
{
    QTest::addColumn<bool>("oneMore");
    QTest::addRow("exactly as many as a test") << false;
    QTest::addRow("one more") << true;
}

// A snapshot of the largest test resumes; one question more in the file is refused.
void TestSnapshot::holdsNoMoreQuestionsThanATest()
{
    QFETCH(bool, oneMore);
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(MaximumQuestions)), [&seed] { return seed; })
                .has_value());
    QCOMPARE(session.questionTotal(), MaximumQuestions);
    answer(session, true);
    const SnapshotEntry entry = saveAndFind(session, dir.path(), QStringLiteral("Di"));
    // The progress shows the largest test to be 498 questions.
    QCOMPARE(entry.progress, QStringLiteral("1 of 498 answered, 100 %"));
    if (oneMore) {
        QString text = QString::fromLatin1(fileBytes(entry.file));
        QVERIFY(text.startsWith(QStringLiteral("498,")));
        // Raises the count in the header from 498 to 499, then adds a record for question 499 just
        // before the block's end line.
        text.replace(0, 3, QStringLiteral("499"));
        text.replace(QStringLiteral("\r\nEOR\r\n"),
                     QStringLiteral("\r\n499,,Capital of : ,Q499,A499,,A499,A1,A2,A3\r\nEOR\r\n"));
        QFile file(entry.file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text.toLatin1()), text.size());
    }
    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QCOMPARE(restore.has_value(), !oneMore);
    if (oneMore) {
        QVERIFY2(restore.error().message.contains(
                     QStringLiteral("it holds 499 questions, more than a test can have")),
                 qPrintable(restore.error().message));
    } else {
        QuizSession resumed;
        resumed.resume(*restore, entry.file);
        QCOMPARE(resumed.questionTotal(), MaximumQuestions);
        QCOMPARE(resumed.answeredCount(), 1);
    }
}

// Before the first answer the score in the header is whatever stood last, so
// the list leaves it out; resuming takes it up again.
void TestSnapshot::listsUnansweredSnapshotWithoutScore()
{
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    const QString test = writeTest(dir, numberedQuestions(6));
    QVERIFY(session.load(test, [&seed] { return seed; }).has_value());
    answer(session, true);
    // One answer is marked in the first attempt, then the test is reset and loaded again, so the
    // new snapshot has no answer of its own.
    session.reset();
    QVERIFY(session.load(test, [&seed] { return seed; }).has_value());
    const SnapshotEntry entry = saveAndFind(session, dir.path(), QStringLiteral("Fay"));
    // The listed progress leaves the score out when nothing is answered.
    QCOMPARE(entry.progress, QStringLiteral("0 of 6 answered"));
    QCOMPARE(entry.name, QStringLiteral("Fay"));
    QCOMPARE(entry.title, QStringLiteral("Sample, one"));
    QVERIFY(entry.readable);
    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QVERIFY2(restore.has_value(), qPrintable(restore.error().message));
    QuizSession resumed;
    resumed.resume(*restore, entry.file);
    QCOMPARE(resumed.answeredCount(), 0);
    QCOMPARE(resumed.currentStep(), 0);
    QVERIFY(!resumed.isFinished());
    // Resuming shows the last caption again, "100 %" from the answer before the reset.
    QCOMPARE(resumed.scoreCaption(), QStringLiteral("100 %"));
}

void TestSnapshot::retakeHoldsExactlyTheWrongQuestions_data()
{
    QTest::addColumn<bool>("randomBefore"); // an earlier attempt at the test in Random order
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<bool>>("rights");
    const QList<bool> lastWrong{true, true, true, true, true, false};
    const QList<bool> firstWrong{false, true, true, true, true, true};
    QTest::addColumn<bool>("retakeInOrder"); // the retake taken In Order whatever the test's order
    QTest::addRow("only the last wrong, in order") << false << false << lastWrong << false;
    QTest::addRow("only the last wrong, random") << false << true << lastWrong << false;
    QTest::addRow("random, then in order") << true << false << firstWrong << false;
    QTest::addRow("random, then in order, last wrong") << true << false << lastWrong << false;
    QTest::addRow("random, then random")
        << true << true << QList<bool>{true, false, true, false, true, true} << false;
    QTest::addRow("random, retaken in order")
        << false << true << QList<bool>{false, true, false, true, false, false} << true;
}

void TestSnapshot::retakeHoldsExactlyTheWrongQuestions()
{
    QFETCH(bool, randomBefore);
    QFETCH(bool, random);
    QFETCH(QList<bool>, rights);
    QFETCH(bool, retakeInOrder);
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 11;
    const auto nextSeed = [&seed] { return seed++; };
    const QString test = writeTest(dir, numberedQuestions(6));
    // An earlier Random attempt is finished and reset first, so a retake that wrongly used its
    // draw would hold the wrong questions.
    if (randomBefore) {
        QVERIFY(session.load(test, nextSeed).has_value());
        session.setOrder(Order::Random);
        for (int step = 0; step < 6; ++step)
            answer(session, step != 0);
        QVERIFY(session.isFinished());
        session.reset();
    }
    QVERIFY(session.load(test, nextSeed).has_value());
    session.setOrder(random ? Order::Random : Order::InOrder);
    QStringList wrong;
    for (int step = 0; step < 6; ++step) {
        const QString fluid = session.present().fluid;
        if (!rights.at(step))
            wrong << fluid;
        answer(session, rights.at(step));
    }
    // Sorting by question number puts the wrong fluids in file order.
    std::sort(wrong.begin(), wrong.end(),
              [](const QString &a, const QString &b) { return a.mid(1).toInt() < b.mid(1).toInt(); });
    QCOMPARE(session.wrongCount(), wrong.size());
    QVERIFY(session.retakeWrong(nextSeed));
    if (retakeInOrder)
        session.setOrder(Order::InOrder);
    QCOMPARE(session.questionTotal(), wrong.size());
    QStringList retaken;
    for (int step = 0; step < wrong.size(); ++step) {
        retaken << session.present().fluid;
        answer(session, true);
    }
    // When the retake is in order, its steps follow file order; in Random order only the set of
    // questions must match.
    if (!random || retakeInOrder)
        QCOMPARE(retaken, wrong);
    retaken.sort();
    QStringList sortedWrong = wrong;
    sortedWrong.sort();
    QCOMPARE(retaken, sortedWrong);
    QVERIFY(session.isFinished());
    QCOMPARE(session.wrongCount(), 0);
}

// Two snapshots in one file (the same second, the same score): retiring either
// leaves the other's bytes as they were, and the last one takes the file with it.
void TestSnapshot::retiresOnlyTheBlockTakenUp()
{
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), [&seed] { return seed; }).has_value());
    answer(session, true);
    // Two blocks with the same stamp, one and two answers in, go into one file back to back.
    const ResultsBlock first = session.resultsBlock(false, QStringLiteral("Cy"), Stamp);
    answer(session, true);
    const ResultsBlock second = session.resultsBlock(false, QStringLiteral("Cy"), Stamp);
    for (const ResultsBlock &block : {first, second})
        QVERIFY(appendResultsBlock(block, dir.path(), QString()).has_value());
    const QString results = QDir(dir.path()).filePath(QStringLiteral("Results"));
    QVector<SnapshotEntry> entries = findSnapshots({results});
    QCOMPARE(entries.size(), 2);
    const QString file = entries.first().file;
    const QByteArray both = fileBytes(file);
    const QByteArray firstBytes = encodeText(formatResultsBlock(first));
    // The file holds the first block's bytes followed by the second's, with nothing between.
    QCOMPARE(both, firstBytes + encodeText(formatResultsBlock(second)));

    // A block no longer where the list saw it is left alone.
    SnapshotEntry moved = entries.first();
    // Moving the line off the block's start makes the entry point at nothing, so retiring is
    // refused and no byte changes.
    moved.line += 1;
    QVERIFY(!retireSnapshot(moved).has_value());
    QCOMPARE(fileBytes(file), both);

    // Newest first: the later block, 2 of 6 answered, is listed first.
    QVERIFY(entries.first().line > entries.last().line);
    QVERIFY(retireSnapshot(entries.first()).has_value());
    // Retiring the newer block leaves exactly the older block's bytes.
    QCOMPARE(fileBytes(file), firstBytes);
    entries = findSnapshots({results});
    QCOMPARE(entries.size(), 1);
    QVERIFY(restoreSnapshot(entries.first()).has_value());
    // Retiring the only block left removes the file itself.
    QVERIFY(retireSnapshot(entries.first()).has_value());
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(filesBelow(results).isEmpty());
}

// Save Test twice in one second with nothing answered between writes two alike blocks
// into one file, and once more later into another: each save's retirement takes out
// one block, the newest first, leaves the other's bytes as they were, and the last one
// takes the file with it.
void TestSnapshot::retiresTheSnapshotsSavedDuringAnAttempt()
{
    QTemporaryDir dir;
    QuizSession session;
    quint64 seed = 5;
    QVERIFY(session.load(writeTest(dir, numberedQuestions(6)), [&seed] { return seed; }).has_value());
    answer(session, true);
    const ResultsBlock early = session.resultsBlock(false, QStringLiteral("Cy"), Stamp);
    QVector<SavedSnapshot> saved;
    for (int i = 0; i < 2; ++i) {
        const Expected<SavedResults> appended = appendResultsBlock(early, dir.path(), QString());
        QVERIFY(appended.has_value());
        // Each save is remembered by its file path and its block, so it can be retired later
        // without a listing.
        saved.append(savedSnapshot(appended->path, early));
    }
    answer(session, false);
    const ResultsBlock later = session.resultsBlock(false, QStringLiteral("Cy"), Stamp);
    const Expected<SavedResults> appended = appendResultsBlock(later, dir.path(), QString());
    QVERIFY(appended.has_value());
    saved.append(savedSnapshot(appended->path, later));
    const QString results = QDir(dir.path()).filePath(QStringLiteral("Results"));
    QCOMPARE(findSnapshots({results}).size(), 3);
    // Both early saves share one file, and the later save, whose score differs, goes into another.
    QCOMPARE(saved.at(0).file, saved.at(1).file);
    QVERIFY(saved.at(1).file != saved.at(2).file);
    const QByteArray earlyBytes = encodeText(formatResultsBlock(early));
    QCOMPARE(fileBytes(saved.at(0).file), earlyBytes + earlyBytes);

    // A save the file no longer holds leaves it as it is.
    SavedSnapshot other = saved.at(0);
    // A stamp one second later, or the later score, matches no block in the file, so retiring is
    // refused.
    other.stamp = QStringLiteral("10-26-2007_10 15 21_PM");
    QVERIFY(!retireSnapshot(other).has_value());
    other = saved.at(0);
    other.scoreText = later.scoreText;
    QVERIFY(!retireSnapshot(other).has_value());
    QCOMPARE(fileBytes(saved.at(0).file), earlyBytes + earlyBytes);

    // The later save is alone in its file, so retiring it removes that file.
    QVERIFY(retireSnapshot(saved.at(2)).has_value());
    QVERIFY(!QFileInfo::exists(saved.at(2).file));
    // Retiring one of two identical blocks takes out one copy and leaves the other's bytes.
    QVERIFY(retireSnapshot(saved.at(1)).has_value());
    QCOMPARE(fileBytes(saved.at(0).file), earlyBytes);
    QVERIFY(retireSnapshot(saved.at(0)).has_value());
    QVERIFY(filesBelow(results).isEmpty());
}

void TestSnapshot::resumedAttemptKeepsItsMedia_data()
{
    QTest::addColumn<QString>("afterSave");
    QTest::addColumn<bool>("mediaKept");

    QTest::newRow("test beside its results") << "" << true;
    // An older snapshot, or one whose test has gone or changed, resumes as before: without media.
    QTest::newRow("test removed") << "remove" << false;
    QTest::newRow("a question changed") << "change" << false;
    QTest::newRow("test retitled") << "retitle" << false;
    QTest::newRow("test without media") << "plain" << false;
}

void TestSnapshot::resumedAttemptKeepsItsMedia()
{
    QFETCH(QString, afterSave);
    QFETCH(bool, mediaKept);
    QVector<Question> questions = numberedQuestions(8);
    for (int i = 0; i < questions.size(); ++i) {
        questions[i].picture = QStringLiteral("pictures/p%1.png").arg(i + 1);
        questions[i].pictureDescription = QStringLiteral("Picture %1").arg(i + 1);
        // Every third question, starting with the first, also gets a sound.
        if (i % 3 == 0)
            questions[i].sound = QStringLiteral("sounds/s%1.wav").arg(i + 1);
    }
    // Question 6 ends up with no picture and no description.
    questions[5].picture.clear(); // a question without a picture keeps having none
    questions[5].pictureDescription.clear();
    QTemporaryDir dir;
    const QString test = writeTest(dir, questions);
    QuizSession first;
    quint64 seed = 7;
    QVERIFY(first.load(test, [&seed] { return seed; }).has_value());
    first.setOrder(Order::Random);
    first.setStudentName(QStringLiteral("Ann"));
    for (int step = 0; step < 3; ++step)
        answer(first, rightAt(step));
    const SnapshotEntry entry = saveAndFind(first, dir.path(), QStringLiteral("Ann"));

    QVector<Question> edited = questions;
    // After saving, the test file is removed, has one fluid changed, is retitled, or is rewritten
    // without any media.
    if (afterSave == QLatin1String("remove")) {
        QVERIFY(QFile::remove(test));
    } else if (afterSave == QLatin1String("change")) {
        edited[4].fluid += QStringLiteral(" again");
        QVERIFY(writeTestFile(test, QStringLiteral("Sample, one"), edited).has_value());
    } else if (afterSave == QLatin1String("retitle")) {
        QVERIFY(writeTestFile(test, QStringLiteral("Sample, two"), edited).has_value());
    } else if (afterSave == QLatin1String("plain")) {
        for (Question &question : edited)
            question.picture = question.pictureDescription = question.sound = QString();
        QVERIFY(writeTestFile(test, QStringLiteral("Sample, one"), edited).has_value());
    }

    const Expected<SavedTest> restore = restoreSnapshot(entry);
    QVERIFY2(restore.has_value(), qPrintable(restore ? QString() : restore.error().message));
    QuizSession resumed;
    resumed.setStudentName(QStringLiteral("Ann"));
    resumed.resume(*restore, entry.file);
    QCOMPARE(resumed.answeredCount(), 3);
    QCOMPARE(resumed.hasMedia(), mediaKept);
    for (int step = 0; step < questions.size(); ++step) {
        const QuestionMedia was = first.questions().value(first.questionIndexAt(step)).media;
        const QuestionMedia now = resumed.questions().value(resumed.questionIndexAt(step)).media;
        // With media kept, each step's media must equal what the first session had at that step;
        // otherwise every step's media must be empty.
        QVERIFY2(mediaKept ? now == was : now.isEmpty(), qPrintable(QString::number(step)));
    }
    if (mediaKept) {
        // The media's paths are the test's, relative to its folder, not to the Results folder.
        QCOMPARE(QDir(resumed.testFolder()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // The step the attempt goes on with shows its own.
        QVERIFY(resumed.present().media == first.questions().value(first.questionIndexAt(3)).media);
    }
}

QTEST_GUILESS_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
