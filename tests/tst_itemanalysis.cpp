#include "base/textcodec.h"
#include "classresults/classexport.h"
#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "classresults/resultsloader.h"
#include "jobs/reportjob.h"
#include "quiz/quizsession.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "results/scoring.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace quorbel;

namespace {

const QString fixtureFolder = QStringLiteral(QUORBEL_TEST_DATA "/itemanalysis/class");
const QString referenceFile = QStringLiteral(QUORBEL_TEST_DATA "/itemanalysis/reference.csv");
const QString fixtureTitle = QStringLiteral("Words and Capitals");

struct FixtureQuestion
{
    QString stationary;
    QString fluid;
    QString answer;
    // How a student of ability a (0..1) fares: right with probability base + slope * a.
    double base;
    double slope;
};

// Two pairs of questions share a fluid part ("library", "book"), so a finished
// block records the Spanish answer for the French question too.
const QVector<FixtureQuestion> fixtureQuestions = {
    {QStringLiteral("French : "), QStringLiteral("library"), QStringLiteral("bibliothèque"), 0.2, 0.7},
    {QStringLiteral("Spanish : "), QStringLiteral("library"), QStringLiteral("biblioteca"), 0.3, 0.6},
    {QStringLiteral("French : "), QStringLiteral("book"), QStringLiteral("livre"), 0.4, 0.5},
    {QStringLiteral("Spanish : "), QStringLiteral("book"), QStringLiteral("libro"), 0.1, 0.8},
    {QStringLiteral("The Capital of : "), QStringLiteral("Alaska"), QStringLiteral("Juneau"), 0.05, 0.6},
    {QStringLiteral("The Capital of : "), QStringLiteral("Arizona"), QStringLiteral("Phoenix"), 0.3, 0.5},
    {QStringLiteral("The Capital of : "), QStringLiteral("Colorado"), QStringLiteral("Denver"), 0.2, 0.6},
    {QStringLiteral("The Capital of : "), QStringLiteral("Alabama"), QStringLiteral("Montgomery"), 0.93,
     0.05},
    {QStringLiteral("The Capital of : "), QStringLiteral("California"), QStringLiteral("Sacramento"), 0.4,
     0.4},
    // Answered better by weaker students: what a wrong key looks like.
    {QStringLiteral("The Capital of : "), QStringLiteral("Arkansas"), QStringLiteral("Little Rock"), 0.8,
     -0.6},
};

QString fixtureTestText()
{
    QString text = QStringLiteral("\"BOT\",\"%1\",\"Question\",\"Answer\"\r\n").arg(fixtureTitle);
    for (int i = 0; i < fixtureQuestions.size(); ++i) {
        const FixtureQuestion &q = fixtureQuestions.at(i);
        text +=
            QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\"\r\n").arg(i + 1).arg(q.stationary, q.fluid, q.answer);
    }
    return text + QStringLiteral("\"EOT\",,,\r\n");
}

// Takes the test as a student of the given ability would, through the program's own
// session, and saves the block with the program's own writer. Stops after `stopAfter`
// answers (saving an unfinished block) when it is given.
bool takeFixtureTest(const QVector<FixtureQuestion> &questions, const QString &testPath,
                     const QString &folder, const QString &name, double ability, quint64 seed,
                     const QDateTime &when, QRandomGenerator &random, int stopAfter = -1)
{
    QuizSession session;
    session.setOrder(Order::Random);
    if (!session.load(testPath, [seed] { return seed; }).has_value())
        return false;
    int answered = 0;
    while (!session.isFinished() && answered != stopAfter) {
        const PresentedStep step = session.present();
        int own = -1;
        double chance = 0;
        for (const FixtureQuestion &q : questions) {
            if (q.stationary != step.stationary || q.fluid != step.fluid)
                continue;
            chance = q.base + q.slope * ability;
            for (int j = 0; j < step.offered; ++j)
                if (step.choices[static_cast<size_t>(j)] == q.answer)
                    own = j;
        }
        if (own < 0)
            return false;
        int option = own;
        if (random.generateDouble() >= chance && step.offered > 1) {
            option = static_cast<int>(random.bounded(step.offered - 1));
            if (option >= own)
                ++option;
        }
        session.choose(option);
        session.submit();
        ++answered;
    }
    const ResultsBlock block =
        session.resultsBlock(session.isFinished(), name, makeStamp(dateTimeText(when)));
    return appendResultsBlock(block, folder, folder).has_value();
}

// The class of the committed fixture: 24 students, six of whom took the test again,
// two who saved unfinished, and one block saved before any test was loaded.
bool writeFixtureClass(const QString &folder)
{
    const QString testPath = QDir(folder).filePath(QStringLiteral("Words and Capitals.csv"));
    QFile test(testPath);
    if (!test.open(QIODevice::WriteOnly) || test.write(encodeText(fixtureTestText())) < 0)
        return false;
    test.close();
    QRandomGenerator random(20240302);
    const QDateTime start(QDate(2024, 3, 2), QTime(9, 0, 5));
    for (int s = 0; s < 24; ++s) {
        const QString name = QStringLiteral("Student %1").arg(s + 1, 2, 10, QLatin1Char('0'));
        const double ability = (s % 12) / 11.0;
        if (!takeFixtureTest(fixtureQuestions, testPath, folder, name, ability,
                             1000 + static_cast<quint64>(s), start.addSecs(61 * s), random))
            return false;
        if (s % 4 == 1 &&
            !takeFixtureTest(fixtureQuestions, testPath, folder, name, std::min(1.0, ability + 0.3),
                             2000 + static_cast<quint64>(s), start.addDays(1).addSecs(67 * s), random))
            return false;
    }
    for (int s = 0; s < 2; ++s)
        if (!takeFixtureTest(fixtureQuestions, testPath, folder, QStringLiteral("Late %1").arg(s + 1), 0.5,
                             3000 + static_cast<quint64>(s), start.addDays(2).addSecs(30 * s), random, 4))
            return false;
    const QuizSession none;
    const ResultsBlock empty =
        none.resultsBlock(false, QStringLiteral("Nobody"), makeStamp(dateTimeText(start.addDays(3))));
    return appendResultsBlock(empty, folder, folder).has_value();
}

const QString poolFolder = QStringLiteral(QUORBEL_TEST_DATA "/itemanalysis/pool-class");
const QString poolReferenceFile = QStringLiteral(QUORBEL_TEST_DATA "/itemanalysis/pool-reference.csv");
const QString poolTitle = QStringLiteral("Mixed Pool");
constexpr int poolDraw = 12;

// A question of the drawn test, with the parts a plain test has none of.
struct PoolQuestion
{
    FixtureQuestion asked;
    QStringList wrongChoices;
    QString category;
};

// Thirty questions of which each attempt draws twelve: capitals borrowing from their
// category, symbols with three own wrong choices, plurals with two, true or false
// questions with one, and words of two languages that borrow from the whole test (the
// French category is too small to lend).
const QVector<PoolQuestion> poolQuestions = [] {
    const auto q = [](const char *stationary, const char *fluid, const QString &answer, double base,
                      double slope, const QStringList &wrong, const QString &category) {
        return PoolQuestion{
            {QString::fromUtf8(stationary), QString::fromUtf8(fluid), answer, base, slope}, wrong, category};
    };
    const QString capitals = QStringLiteral("Capitals");
    const QString symbols = QStringLiteral("Symbols");
    const QString plurals = QStringLiteral("Plurals");
    const QString facts = QStringLiteral("Facts");
    const QString yes = QStringLiteral("True");
    const QString no = QStringLiteral("False");
    return QVector<PoolQuestion>{
        q("The Capital of : ", "Alaska", QStringLiteral("Juneau"), 0.1, 0.6, {}, capitals),
        q("The Capital of : ", "Arizona", QStringLiteral("Phoenix"), 0.3, 0.5, {}, capitals),
        q("The Capital of : ", "Colorado", QStringLiteral("Denver"), 0.2, 0.6, {}, capitals),
        q("The Capital of : ", "Alabama", QStringLiteral("Montgomery"), 0.65, 0.2, {}, capitals),
        q("The Capital of : ", "California", QStringLiteral("Sacramento"), 0.35, 0.45, {}, capitals),
        // Answered better by weaker students: what a wrong key looks like.
        q("The Capital of : ", "Arkansas", QStringLiteral("Little Rock"), 0.75, -0.5, {}, capitals),
        q("The Capital of : ", "Texas", QStringLiteral("Austin"), 0.4, 0.5, {}, capitals),
        q("The Capital of : ", "Oregon", QStringLiteral("Salem"), 0.15, 0.4, {}, capitals),
        q("The symbol of : ", "gold", QStringLiteral("Au"), 0.5, 0.4, {"Ag", "Gd", "Go"}, symbols),
        q("The symbol of : ", "silver", QStringLiteral("Ag"), 0.3, 0.5, {"Au", "Si", "Sv"}, symbols),
        q("The symbol of : ", "iron", QStringLiteral("Fe"), 0.4, 0.5, {"Ir", "In", "F"}, symbols),
        q("The symbol of : ", "sodium", QStringLiteral("Na"), 0.1, 0.7, {"So", "Sd", "S"}, symbols),
        q("The symbol of : ", "lead", QStringLiteral("Pb"), 0.15, 0.6, {"Le", "Ld", "L"}, symbols),
        q("The symbol of : ", "potassium", QStringLiteral("K"), 0.2, 0.5, {"P", "Po", "Pt"}, symbols),
        q("The symbol of : ", "tin", QStringLiteral("Sn"), 0.25, 0.3, {"Ti", "Tn", "T"}, symbols),
        q("The symbol of : ", "copper", QStringLiteral("Cu"), 0.45, 0.45, {"Co", "Cp", "C"}, symbols),
        q("The plural of : ", "mouse", QStringLiteral("mice"), 0.5, 0.3, {"mouses", "meese"}, plurals),
        q("The plural of : ", "child", QStringLiteral("children"), 0.6, 0.25, {"childs", "childer"}, plurals),
        q("The plural of : ", "ox", QStringLiteral("oxen"), 0.3, 0.5, {"oxes", "oxs"}, plurals),
        q("The plural of : ", "cactus", QStringLiteral("cacti"), 0.2, 0.4, {"cactes", "cactux"}, plurals),
        q("True or false : ", "The sun is a star.", yes, 0.6, 0.25, {no}, facts),
        q("True or false : ", "Water boils at 50 \u00B0C at sea level.", no, 0.6, 0.3, {yes}, facts),
        q("True or false : ", "Spiders have eight legs.", yes, 0.5, 0.4, {no}, facts),
        q("True or false : ", "Bats are birds.", no, 0.55, 0.35, {yes}, facts),
        q("True or false : ", "Paris lies on the Seine.", yes, 0.45, 0.3, {no}, facts),
        q("True or false : ", "Glass is a metal.", no, 0.5, 0.1, {yes}, facts),
        q("French : ", "library", QStringLiteral("biblioth\u00E8que"), 0.2, 0.6, {},
          QStringLiteral("French")),
        q("French : ", "book", QStringLiteral("livre"), 0.4, 0.5, {}, QStringLiteral("French")),
        q("French : ", "house", QStringLiteral("maison"), 0.3, 0.6, {}, QStringLiteral("French")),
        q("Spanish : ", "cheese", QStringLiteral("queso"), 0.25, 0.5, {}, QString()),
    };
}();

QVector<FixtureQuestion> askedOf(const QVector<PoolQuestion> &questions)
{
    QVector<FixtureQuestion> asked;
    for (const PoolQuestion &q : questions)
        asked.append(q.asked);
    return asked;
}

// The class of the drawn test: 180 students, every ninth of whom took it again, and two
// who saved unfinished. Each attempt draws its own twelve questions.
bool writePoolClass(const QString &folder)
{
    const QString testPath = QDir(folder).filePath(poolTitle + QStringLiteral(".csv"));
    QVector<Question> questions;
    for (const PoolQuestion &q : poolQuestions)
        questions.append({QString::number(questions.size() + 1), q.asked.stationary, q.asked.fluid,
                          q.asked.answer, q.wrongChoices, q.category});
    TestRules rules;
    rules.draw = poolDraw;
    if (!writeTestFile(testPath, poolTitle, questions, rules).has_value())
        return false;
    const QVector<FixtureQuestion> asked = askedOf(poolQuestions);
    QRandomGenerator random(20241104);
    const QDateTime start(QDate(2024, 11, 4), QTime(8, 0, 3));
    for (int s = 0; s < 180; ++s) {
        const QString name = QStringLiteral("Pupil %1").arg(s + 1, 3, 10, QLatin1Char('0'));
        const double ability = (s * 7 % 20) / 19.0;
        if (!takeFixtureTest(asked, testPath, folder, name, ability, 5000 + static_cast<quint64>(s),
                             start.addSecs(53 * s), random))
            return false;
        if (s % 9 == 4 &&
            !takeFixtureTest(asked, testPath, folder, name, std::min(1.0, ability + 0.25),
                             7000 + static_cast<quint64>(s), start.addDays(1).addSecs(59 * s), random))
            return false;
    }
    for (int s = 0; s < 2; ++s)
        if (!takeFixtureTest(asked, testPath, folder, QStringLiteral("Late %1").arg(s + 1), 0.5,
                             9000 + static_cast<quint64>(s), start.addDays(2).addSecs(30 * s), random, 5))
            return false;
    return true;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), contentsOf(path));
    }
    return files;
}

// A block of the given marks (R right, W wrong, - unmarked, . a question the attempt
// did not have) at a six-question test of answers A1..A6, the wrong ones picking the
// next answer; choices are the answer and the next three.
Attempt sampleAttempt(const QString &name, const QString &marks, int day = 1, bool finished = true)
{
    ResultsBlock block;
    block.finished = finished;
    block.cleanedName = name;
    block.title = QStringLiteral("Sample");
    block.stamp = makeStamp(dateTimeText(QDateTime(QDate(2024, 3, day), QTime(9, 0))));
    block.countText = QString::number(marks.size() - marks.count(u'.'));
    const int n = static_cast<int>(marks.size());
    const auto answer = [n](int k) { return QStringLiteral("A%1").arg(k % n + 1); };
    int right = 0, marked = 0;
    for (int i = 0; i < n; ++i) {
        if (marks.at(i) == u'.')
            continue;
        ResultsRecord r;
        r.number = QString::number(block.records.size() + 1);
        r.stationary = QStringLiteral("Q : ");
        r.fluid = QStringLiteral("Q%1").arg(i + 1);
        r.correctAnswer = answer(i);
        for (int c = 0; c < 4; ++c)
            r.choices[static_cast<size_t>(c)] = answer(i + c);
        if (marks.at(i) != u'-') {
            ++marked;
            r.verdict = marks.at(i) == u'R' ? Verdict::Right : Verdict::Wrong;
            r.chosen = marks.at(i) == u'R' ? answer(i) : answer(i + 1);
            right += marks.at(i) == u'R' ? 1 : 0;
        }
        block.records.append(r);
    }
    block.scoreText = scoreText(percentScore(right, marked));
    const ResultsFileContents contents = readResultsText(formatResultsBlock(block), name);
    return contents.attempts.value(0);
}

struct Reference
{
    QMap<QString, double> figures; // "choice|scope|figure" -> value
};

Reference readReference(const QString &file)
{
    Reference ref;
    const QStringList lines = decodeText(contentsOf(file)).split(QStringLiteral("\n"));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("choice,")))
            continue;
        // choice,scope,figure,value; the scope may hold a comma only when quoted.
        const qsizetype last = line.lastIndexOf(u',');
        const QString head = line.left(last);
        const QString value = line.mid(last + 1);
        ref.figures.insert(head, value == QLatin1String("NA") ? noFigure : value.toDouble());
    }
    return ref;
}

} // namespace

class TestItemAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureIsTheSessionsOwn_data();
    void fixtureIsTheSessionsOwn();
    void sharedFluidBlocksReadAsConsistent();
    void sharedFluidRuleIsNarrow_data();
    void sharedFluidRuleIsNarrow();
    void twinsOfOneBlockCountApart();
    void emptyBlockIsSkippedWithReason();
    void agreesWithReference_data();
    void agreesWithReference();
    void attemptChoice_data();
    void attemptChoice();
    void momentsByHand();
    void editedHeaderChangesNoStatistic();
    void optionAnalysisByHand();
    void meanScoreOfPickersIsExact_data();
    void meanScoreOfPickersIsExact();
    void flagsATeacherCanActOn();
    void slightlyNegativeDiscriminationIsFlagged();
    void bestOfEqualScoresIsTheEarlier();
    void alphaLeavesOutAttemptsWithAQuestionUnmarked();
    void pairwiseAlphaByHand_data();
    void pairwiseAlphaByHand();
    void reportsSayHowDrawnTestsAreCounted_data();
    void reportsSayHowDrawnTestsAreCounted();
    void tooFewAttemptsGiveNoFigure();
};

void TestItemAnalysis::fixtureIsTheSessionsOwn_data()
{
    QTest::addColumn<bool>("pooled");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("writeVariable");
    QTest::addColumn<int>("files");
    QTest::newRow("words and capitals")
        << false << fixtureFolder << QByteArray("QUORBEL_WRITE_ITEM_FIXTURE") << 1 + 24 + 6 + 2 + 1;
    QTest::newRow("drawn questions") << true << poolFolder << QByteArray("QUORBEL_WRITE_POOL_FIXTURE")
                                     << 1 + 180 + 20 + 2;
}

void TestItemAnalysis::fixtureIsTheSessionsOwn()
{
    // The committed classes are what the program's session and writer make; run with
    // QUORBEL_WRITE_ITEM_FIXTURE=<folder> (or QUORBEL_WRITE_POOL_FIXTURE) to write one again.
    QFETCH(bool, pooled);
    QFETCH(QString, folder);
    QFETCH(QByteArray, writeVariable);
    QFETCH(int, files);
    const auto write = [pooled](const QString &to) {
        return pooled ? writePoolClass(to) : writeFixtureClass(to);
    };
    const QByteArray target = qgetenv(writeVariable.constData());
    if (!target.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(target));
        QVERIFY(write(QString::fromLocal8Bit(target)));
    }
    QTemporaryDir dir;
    QVERIFY(write(dir.path()));
    const QMap<QString, QByteArray> made = filesBelow(dir.path());
    const QMap<QString, QByteArray> committed = filesBelow(folder);
    QCOMPARE(made.keys(), committed.keys());
    for (auto it = made.constBegin(); it != made.constEnd(); ++it)
        QVERIFY2(it.value() == committed.value(it.key()), qPrintable(it.key()));
    QCOMPARE(made.size(), files);
}

void TestItemAnalysis::sharedFluidBlocksReadAsConsistent()
{
    const ResultsCollection collection = loadResults({fixtureFolder});
    QCOMPARE(collection.attempts.size(), 32);
    int unfinished = 0;
    for (const Attempt &a : collection.attempts) {
        QVERIFY2(!a.flagged(), qPrintable(a.file + QStringLiteral(": ") + a.flagText()));
        unfinished += a.finished ? 0 : 1;
    }
    QCOMPARE(unfinished, 2);
    // Finished and unfinished blocks name each question the same way: ten questions,
    // each with its own answer, not the one a finished block records for a shared fluid part.
    const QVector<QuestionStats> stats = questionStats(collection.attempts);
    QCOMPARE(stats.size(), fixtureQuestions.size());
    for (const FixtureQuestion &q : fixtureQuestions) {
        const auto found = std::find_if(stats.begin(), stats.end(), [&q](const QuestionStats &s) {
            return s.stationary == q.stationary && s.fluid == q.fluid;
        });
        QVERIFY2(found != stats.end(), qPrintable(q.fluid));
        QCOMPARE(found->correct, q.answer);
        QCOMPARE(found->reached, 30);
    }
    // A finished block does record the later question's answer for both.
    bool recordedShared = false;
    for (const Attempt &a : collection.attempts)
        for (const ResultsRecord &q : a.questions)
            recordedShared =
                recordedShared ||
                (a.finished && q.isRight() && q.stationary == QLatin1String("French : ") &&
                 q.fluid == QLatin1String("library") && q.correctAnswer == QLatin1String("biblioteca"));
    QVERIFY(recordedShared);
}

void TestItemAnalysis::sharedFluidRuleIsNarrow_data()
{
    // Two records of a block: {result, stationary, fluid, recorded correct, chosen}; the
    // choices are always A, B, C, D.
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("flagged");

    // French "library" is A, Spanish "library" is B: the finished block records B for both.
    QTest::newRow("right mark, shared fluid part")
        << true << QStringList{"Correct", "French : ", "library", "B", "A"}
        << QStringList{"Correct", "Spanish : ", "library", "B", "B"} << false;
    QTest::newRow("wrong mark picking the recorded answer, shared fluid part")
        << true << QStringList{"Wrong", "French : ", "library", "B", "B"}
        << QStringList{"Correct", "Spanish : ", "library", "B", "B"} << false;
    QTest::newRow("fluid parts differ") << true << QStringList{"Correct", "French : ", "library", "B", "A"}
                                        << QStringList{"Correct", "Spanish : ", "book", "B", "B"} << true;
    QTest::newRow("recorded answers differ")
        << true << QStringList{"Correct", "French : ", "library", "C", "A"}
        << QStringList{"Correct", "Spanish : ", "library", "B", "B"} << true;
    // An unfinished block records each question's own answer, so the rule does not apply.
    QTest::newRow("unfinished block") << false << QStringList{"Correct", "French : ", "library", "B", "A"}
                                      << QStringList{"Correct", "Spanish : ", "library", "B", "B"} << true;
    // The test's own text against the shown one: a no-break space shows as a space.
    QTest::newRow("no-break space in the test's answer")
        << false << QStringList{"Correct", "Q : ", "one", QStringLiteral("A\u00A0B"), "A B"}
        << QStringList{"Wrong", "Q : ", "two", "C", "D"} << false;
}

void TestItemAnalysis::sharedFluidRuleIsNarrow()
{
    QFETCH(bool, finished);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, flagged);
    ResultsBlock block;
    block.finished = finished;
    block.cleanedName = QStringLiteral("Ann");
    block.title = QStringLiteral("Words");
    block.stamp = makeStamp(QStringLiteral("3/2/2024 9:00:05 AM"));
    block.countText = QStringLiteral("2");
    int right = 0;
    for (const QStringList &r : {first, second}) {
        ResultsRecord record;
        record.number = QString::number(block.records.size() + 1);
        record.verdict = r.at(0).isEmpty()                     ? Verdict::Unmarked
                         : r.at(0) == QLatin1String("Correct") ? Verdict::Right
                                                               : Verdict::Wrong;
        record.stationary = r.at(1);
        record.fluid = r.at(2);
        record.correctAnswer = r.at(3);
        record.chosen = r.at(4);
        record.choices = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
        block.records.append(record);
        right += r.at(0) == QLatin1String("Correct") ? 1 : 0;
    }
    block.scoreText = scoreText(percentScore(right, 2));
    const ResultsFileContents contents = readResultsText(formatResultsBlock(block), QStringLiteral("x"));
    QCOMPARE(contents.attempts.size(), 1);
    QVERIFY2(contents.attempts.front().flagged() == flagged,
             qPrintable(contents.attempts.front().flagText()));
}

// Two questions of one stationary and fluid part ("gift" as "Geschenk" and as
// "Gift (poison)"): a finished block records the later one's answer for both, so a
// wrong mark on the earlier one must not be counted under the later one, which
// the same block already counts by its right mark.
void TestItemAnalysis::twinsOfOneBlockCountApart()
{
    const QString stationary = QStringLiteral("In German: ");
    const QString present = QStringLiteral("Geschenk");
    const QString poison = QStringLiteral("Gift (poison)");
    // {name, chosen for gift -> Geschenk, chosen for gift -> Gift (poison)}
    const QVector<QStringList> students = {{QStringLiteral("Ann"), QStringLiteral("Haus"), poison},
                                           {QStringLiteral("Ben"), QStringLiteral("Lack"), poison},
                                           {QStringLiteral("Cy"), present, poison}};
    QVector<Attempt> attempts;
    for (const QStringList &student : students) {
        ResultsBlock block;
        block.finished = true;
        block.cleanedName = student.at(0);
        block.title = QStringLiteral("Words");
        block.stamp = makeStamp(QStringLiteral("3/2/2024 9:00:05 AM"));
        // {fluid, own answer, chosen}; both "gift" records carry the later one's answer.
        const QVector<QStringList> asked = {
            {QStringLiteral("gift"), present, student.at(1)},
            {QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("Haus")},
            {QStringLiteral("gift"), poison, student.at(2)},
            {QStringLiteral("paint"), QStringLiteral("Lack"), QStringLiteral("Lack")}};
        int right = 0;
        for (const QStringList &r : asked) {
            ResultsRecord record;
            record.number = QString::number(block.records.size() + 1);
            const bool isRight = r.at(1) == r.at(2);
            record.verdict = isRight ? Verdict::Right : Verdict::Wrong;
            record.stationary = stationary;
            record.fluid = r.at(0);
            record.correctAnswer = r.at(0) == QLatin1String("gift") ? poison : r.at(1);
            record.chosen = r.at(2);
            record.choices = {present, poison, QStringLiteral("Haus"), QStringLiteral("Lack")};
            block.records.append(record);
            right += isRight ? 1 : 0;
        }
        block.countText = QString::number(block.records.size());
        block.scoreText = scoreText(percentScore(right, static_cast<int>(block.records.size())));
        const ResultsFileContents contents =
            readResultsText(formatResultsBlock(block), student.at(0) + QStringLiteral(".csv"));
        QCOMPARE(contents.attempts.size(), 1);
        QVERIFY2(!contents.attempts.front().flagged(), qPrintable(contents.attempts.front().flagText()));
        attempts.append(contents.attempts.front());
    }
    const QVector<TestAnalysis> analyses = analyseTests(attempts);
    QCOMPARE(analyses.size(), 1);
    const auto itemOf = [&](const QString &answer) {
        const QVector<ItemStats> &items = analyses.front().items;
        return std::find_if(items.cbegin(), items.cend(), [&](const ItemStats &s) {
            return s.fluid == QLatin1String("gift") && s.answer == answer;
        });
    };
    const auto poisonItem = itemOf(poison);
    const auto presentItem = itemOf(present);
    QVERIFY(poisonItem != analyses.front().items.cend());
    QVERIFY(presentItem != analyses.front().items.cend());
    QCOMPARE(poisonItem->attempts, 3);
    QCOMPARE(poisonItem->right, 3);
    QCOMPARE(poisonItem->facility, 100.0);
    QCOMPARE(presentItem->attempts, 3);
    QCOMPARE(presentItem->right, 1);
    QCOMPARE(analyses.front().items.size(), 4);
}

void TestItemAnalysis::emptyBlockIsSkippedWithReason()
{
    const ResultsCollection collection = loadResults({fixtureFolder});
    QCOMPARE(collection.problems.size(), 1);
    QVERIFY(collection.problems.front().file.contains(QLatin1String("Nobody")));
    QVERIFY(collection.problems.front().reason.contains(QLatin1String("no question")));
    for (const Attempt &a : collection.attempts)
        QVERIFY(a.name != QLatin1String("Nobody"));
}

void TestItemAnalysis::agreesWithReference_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("referencePath");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("differentQuestions");
    for (const QString &choice : {QStringLiteral("first"), QStringLiteral("all")}) {
        QTest::addRow("%s", qPrintable(choice)) << fixtureFolder << referenceFile << fixtureTitle << choice
                                                << static_cast<int>(fixtureQuestions.size()) << false;
        // Each attempt drew 12 of 30 questions, some with their own two to four choices.
        QTest::addRow("drawn, %s", qPrintable(choice))
            << poolFolder << poolReferenceFile << poolTitle << choice
            << static_cast<int>(poolQuestions.size()) << true;
    }
}

void TestItemAnalysis::agreesWithReference()
{
    // tests/data/itemanalysis/reference.csv and pool-reference.csv were computed by
    // scripts/reference/itemanalysis.R (R with the psych package), which reads the
    // fixture's files by itself.
    QFETCH(QString, folder);
    QFETCH(QString, referencePath);
    QFETCH(QString, title);
    QFETCH(QString, choice);
    QFETCH(int, questions);
    QFETCH(bool, differentQuestions);
    const Reference ref = readReference(referencePath);
    QVERIFY(ref.figures.size() > 20);
    const ResultsCollection collection = loadResults({folder});
    const QVector<TestAnalysis> analyses =
        analyseTests(collection.attempts, title, *attemptChoiceFromText(choice));
    QCOMPARE(analyses.size(), 1);
    const TestStatistics &t = analyses.front().test;
    QCOMPARE(t.differentQuestions, differentQuestions);
    QCOMPARE(t.alphaAttempts, t.attempts);
    int compared = 0;
    int options = 0;
    const auto check = [&](const QString &scope, const QString &figure, double value) {
        const QString key = choice + u',' + scope + u',' + figure;
        QVERIFY2(ref.figures.contains(key), qPrintable(key));
        const double expected = ref.figures.value(key);
        if (std::isnan(expected)) {
            QVERIFY2(std::isnan(value), qPrintable(key));
        } else {
            QVERIFY2(std::abs(value - expected) <= 1e-9, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                        .arg(key)
                                                                        .arg(value, 0, 'g', 17)
                                                                        .arg(expected, 0, 'g', 17)));
        }
        ++compared;
    };
    check(QStringLiteral("test"), QStringLiteral("n"), t.attempts);
    check(QStringLiteral("test"), QStringLiteral("mean"), t.mean);
    check(QStringLiteral("test"), QStringLiteral("median"), t.median);
    check(QStringLiteral("test"), QStringLiteral("sd"), t.standardDeviation);
    check(QStringLiteral("test"), QStringLiteral("skewness"), t.skewness);
    check(QStringLiteral("test"), QStringLiteral("kurtosis"), t.kurtosis);
    check(QStringLiteral("test"), QStringLiteral("alpha"), t.alpha);
    check(QStringLiteral("test"), QStringLiteral("errorratio"), t.errorRatio);
    check(QStringLiteral("test"), QStringLiteral("standarderror"), t.standardError);
    QCOMPARE(analyses.front().items.size(), questions);
    for (const ItemStats &item : analyses.front().items) {
        const QString scope = item.stationary + item.fluid;
        check(scope, QStringLiteral("n"), item.attempts);
        check(scope, QStringLiteral("facility"), item.facility);
        check(scope, QStringLiteral("sd"), item.standardDeviation);
        check(scope, QStringLiteral("rdrop"), item.discrimination);
        check(scope, QStringLiteral("efficiency"), item.efficiency);
        check(scope, QStringLiteral("upperlower"), item.upperLower);
        for (const OptionStats &o : item.options) {
            const QString option = scope + u'|' + o.answer;
            check(option, QStringLiteral("offered"), o.offered);
            check(option, QStringLiteral("picked"), o.picked);
            check(option, QStringLiteral("pickedpercent"), o.pickedPercent);
            check(option, QStringLiteral("meanscore"), o.meanScore);
            ++options;
        }
    }
    // Every figure of the reference was compared, none left over.
    const QString prefix = choice + u',';
    const auto inReference = std::count_if(ref.figures.keyBegin(), ref.figures.keyEnd(),
                                           [&prefix](const QString &key) { return key.startsWith(prefix); });
    QCOMPARE(compared, static_cast<int>(inReference));
    QCOMPARE(compared, 9 + 6 * questions + 4 * options);
}

void TestItemAnalysis::attemptChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("expected"); // name:score of the attempts counted

    // Ann: 50 on day 1, 100 on day 2, 33.3 on day 3; Bob: 66.7 once; Cy's attempt is unfinished.
    QTest::newRow("first") << "first" << QStringList{"ann:50", "bob:66.66"};
    QTest::newRow("last") << "last" << QStringList{"ann:33.33", "bob:66.66"};
    QTest::newRow("best") << "best" << QStringList{"ann:100", "bob:66.66"};
    QTest::newRow("all") << "all" << QStringList{"ann:50", "ann:100", "ann:33.33", "bob:66.66"};
    QTest::newRow("upper case and blanks") << " Best " << QStringList{"ann:100", "bob:66.66"};
}

void TestItemAnalysis::attemptChoice()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, expected);
    // Read out of date order, so the choice cannot lean on reading order.
    const QVector<Attempt> attempts = {
        sampleAttempt(QStringLiteral("Ann"), QStringLiteral("RRRRRR"), 2),
        sampleAttempt(QStringLiteral("ann "), QStringLiteral("RRRWWW"), 1),
        sampleAttempt(QStringLiteral("Bob"), QStringLiteral("RRRRWW"), 1),
        sampleAttempt(QStringLiteral("Ann"), QStringLiteral("RRWWWW"), 3),
        sampleAttempt(QStringLiteral("Cy"), QStringLiteral("RR----"), 1, false)};
    const std::optional<AttemptChoice> parsed = attemptChoiceFromText(choice);
    QVERIFY(parsed.has_value());
    QStringList got;
    for (const int i : chosenAttempts(attempts, QString(), *parsed))
        got.append(nameKey(attempts.at(i).name) + u':' + scoreText(recordedScore(attempts.at(i))));
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
    QVERIFY(!attemptChoiceFromText(QStringLiteral("second")).has_value());
}

void TestItemAnalysis::momentsByHand()
{
    // Scores 50, 100, 100/6*4, 0 (3, 6, 4, 0 right of 6); exact fractions by hand:
    // mean = 13/24 * 100 = 54.1666..., deviations in units of 100/24: -1, 11, 3, -13.
    // sum d^2 = 300 units^2, so k2 = 300 / 3 (100/24)^2 and sd = 10 * 100 / 24.
    // sum d^3 = -1 + 1331 + 27 - 2197 = -840; k3 = 16 * (-840/4) / (3 * 2) = -560;
    // skewness = -560 / 100^1.5 = -0.56.
    // sum d^4 = 1 + 14641 + 81 + 28561 = 43284; m4 = 10821, m2 = 75;
    // k4 = 16 * (5 * 10821 - 9 * 5625) / (3 * 2 * 1) = 16 * 3480 / 6 = 9280; kurtosis = 9280 / 10000.
    const QVector<Attempt> attempts = {sampleAttempt(QStringLiteral("A"), QStringLiteral("RRRWWW")),
                                       sampleAttempt(QStringLiteral("B"), QStringLiteral("RRRRRR")),
                                       sampleAttempt(QStringLiteral("C"), QStringLiteral("RRRRWW")),
                                       sampleAttempt(QStringLiteral("D"), QStringLiteral("WWWWWW"))};
    const TestStatistics t = analyseTests(attempts).front().test;
    const double unit = 100.0 / 24;
    QCOMPARE(t.attempts, 4);
    QVERIFY(std::abs(t.mean - 13 * unit) < 1e-12);
    QVERIFY(std::abs(t.median - (50 + 100.0 * 4 / 6) / 2) < 1e-12);
    QVERIFY(std::abs(t.standardDeviation - 10 * unit) < 1e-12);
    QVERIFY(std::abs(t.skewness - -0.56) < 1e-12);
    QVERIFY(std::abs(t.kurtosis - 0.928) < 1e-12);
    // KR-20: the items' variances (in n(n-1) units) are 3*1 - 1 = ... counted by hand:
    // Q1..Q3 right 3 of 4 -> 4*3 - 9 = 3 each; Q4 2 of 4 -> 8 - 4 = 4; Q5, Q6 1 of 4 -> 4 - 1 = 3 each.
    // Totals 3, 6, 4, 0: 4 * 61 - 13^2 = 75. alpha = 6/5 * (1 - 19/75) = 1.2 * 56/75 = 0.896.
    QVERIFY(std::abs(t.alpha - 0.896) < 1e-12);
    QVERIFY(std::abs(t.errorRatio - 100 * std::sqrt(0.104)) < 1e-12);
    QVERIFY(std::abs(t.standardError - std::sqrt(0.104) * 10 * unit) < 1e-12);
}

void TestItemAnalysis::editedHeaderChangesNoStatistic()
{
    const QVector<Attempt> sound = {sampleAttempt(QStringLiteral("A"), QStringLiteral("RRWWWW")),
                                    sampleAttempt(QStringLiteral("B"), QStringLiteral("RRRRRW")),
                                    sampleAttempt(QStringLiteral("C"), QStringLiteral("RRRWWW"))};
    QVector<Attempt> edited = sound;
    edited[0].scoreText = QStringLiteral("82");
    edited[0].score = 82;
    edited[0].disagreements.append(QStringLiteral("the header score 82 % does not match the records"));
    QVERIFY(edited.front().flagged());

    const ScoreSummary before = scoreSummary(sound);
    const ScoreSummary after = scoreSummary(edited);
    QCOMPARE(after.bins, before.bins);
    QCOMPARE(after.mean, before.mean);
    QCOMPARE(after.maximum, 83.33);
    const TestStatistics t0 = analyseTests(sound).front().test;
    const TestStatistics t1 = analyseTests(edited).front().test;
    QCOMPARE(t1.mean, t0.mean);
    QCOMPARE(t1.alpha, t0.alpha);
    const QVector<QuestionStats> q0 = questionStats(sound);
    const QVector<QuestionStats> q1 = questionStats(edited);
    for (int i = 0; i < q0.size(); ++i)
        QCOMPARE(q1.at(i).discrimination, q0.at(i).discrimination);
    QCOMPARE(studentHistory(edited, nameKey(QStringLiteral("A"))).front().score, 33.33);
}

void TestItemAnalysis::meanScoreOfPickersIsExact_data()
{
    QTest::addColumn<QStringList>("marks"); // of the attempts in reading order
    QTest::addColumn<double>("mean");
    QTest::addColumn<QString>("shown");
    // 5, 5, 4 and 1 of 12 right make 31.25; summed as doubles in this order they make
    // 31.249999999999996, which rounded down.
    QTest::newRow("an exact half") << QStringList{QStringLiteral("RRRRRWWWWWWW"),
                                                  QStringLiteral("RRRRRWWWWWWW"),
                                                  QStringLiteral("RRRRWWWWWWWW"),
                                                  QStringLiteral("RWWWWWWWWWWW")}
                                   << 31.25 << QStringLiteral("31.3");
    // Scores over different numbers of marked questions: 1 of 2, 2 of 3 and 3 of 4 right.
    QTest::newRow("different counts marked")
        << QStringList{QStringLiteral("RW--"), QStringLiteral("RRW-"), QStringLiteral("RRRW")}
        << (50.0 + 200.0 / 3 + 75.0) / 3 << QStringLiteral("63.9");
}

// The mean score of the attempts that picked an answer is summed exactly and rounded
// half away from zero, as every other figure is.
void TestItemAnalysis::meanScoreOfPickersIsExact()
{
    QFETCH(QStringList, marks);
    QFETCH(double, mean);
    QFETCH(QString, shown);
    QVector<Attempt> attempts;
    for (qsizetype k = 0; k < marks.size(); ++k)
        attempts.append(sampleAttempt(QStringLiteral("Student %1").arg(k), marks.at(k)));
    const QVector<TestAnalysis> analyses = analyseTests(attempts, QString(), AttemptChoice::All);
    QCOMPARE(analyses.size(), 1);
    const auto item = std::find_if(analyses.front().items.cbegin(), analyses.front().items.cend(),
                                   [](const ItemStats &s) { return s.fluid == QLatin1String("Q1"); });
    QVERIFY(item != analyses.front().items.cend());
    const OptionStats &picked = item->options.front();
    QCOMPARE(picked.answer, QStringLiteral("A1"));
    QCOMPARE(picked.picked, static_cast<int>(marks.size()));
    QCOMPARE(picked.meanScore, mean);
    const QString csv = optionsCsv({*item});
    QVERIFY2(csv.contains(QStringLiteral(",A1,yes,%1,%1,100.0,%2\r\n").arg(marks.size()).arg(shown)),
             qPrintable(csv));
}

void TestItemAnalysis::optionAnalysisByHand()
{
    // Question Q1 (answer A1) offers A1..A4 to four attempts; A and B pick it, C and D pick A2.
    const QVector<Attempt> attempts = {sampleAttempt(QStringLiteral("A"), QStringLiteral("RRRRRR")),
                                       sampleAttempt(QStringLiteral("B"), QStringLiteral("RRRWWW")),
                                       sampleAttempt(QStringLiteral("C"), QStringLiteral("WRRRRR")),
                                       sampleAttempt(QStringLiteral("D"), QStringLiteral("WWWWWW"))};
    const TestAnalysis analysis = analyseTests(attempts).front();
    const auto q1 = std::find_if(analysis.items.begin(), analysis.items.end(),
                                 [](const ItemStats &s) { return s.fluid == QLatin1String("Q1"); });
    QVERIFY(q1 != analysis.items.end());
    QCOMPARE(q1->options.size(), 4);
    const OptionStats &right = q1->options.at(0);
    QCOMPARE(right.answer, QStringLiteral("A1"));
    QVERIFY(right.correct);
    QCOMPARE(right.offered, 4);
    QCOMPARE(right.picked, 2);
    QCOMPARE(right.pickedPercent, 50.0);
    QCOMPARE(right.meanScore, (100.0 + 50.0) / 2);
    const OptionStats &wrong = q1->options.at(1);
    QCOMPARE(wrong.answer, QStringLiteral("A2"));
    QCOMPARE(wrong.picked, 2);
    QVERIFY(std::abs(wrong.meanScore - (100.0 * 5 / 6 + 0) / 2) < 1e-12);
    QCOMPARE(q1->options.at(2).picked, 0);
    QVERIFY(std::isnan(q1->options.at(2).meanScore));
    QCOMPARE(q1->commonWrongAnswer, QStringLiteral("A2"));
    // The most confused pair of the test: each wrong pick is the next answer.
    QVERIFY(!analysis.confusions.isEmpty());
    const Confusion &top = analysis.confusions.front();
    QCOMPARE(top.count, 2);
    QCOMPARE(top.correct, QStringLiteral("A1"));
    QCOMPARE(top.picked, QStringLiteral("A2"));
}

// Any negative discrimination index suggests a wrong key, a small one (-5.5) too.
void TestItemAnalysis::slightlyNegativeDiscriminationIsFlagged()
{
    const QStringList marks = {QStringLiteral("WRRWRR"), QStringLiteral("WWWWWW"), QStringLiteral("RRWRWR"),
                               QStringLiteral("RWRWWR"), QStringLiteral("WRWRRR")};
    QVector<Attempt> attempts;
    for (qsizetype k = 0; k < marks.size(); ++k)
        attempts.append(sampleAttempt(QStringLiteral("Student %1").arg(k), marks.at(k)));
    const QVector<TestAnalysis> analyses = analyseTests(attempts);
    QCOMPARE(analyses.size(), 1);
    const auto item = std::find_if(analyses.front().items.cbegin(), analyses.front().items.cend(),
                                   [](const ItemStats &s) { return s.fluid == QLatin1String("Q1"); });
    QVERIFY(item != analyses.front().items.cend());
    QVERIFY2(item->discrimination < -5 && item->discrimination > -6,
             qPrintable(QString::number(item->discrimination)));
    QVERIFY(item->flags & LikelyWrongKey);
    QVERIFY(flagWords(*item).startsWith(QLatin1String("likely wrong key")));
}

// With "best", of a student's two equal best scores the earlier attempt counts, whichever
// is read first.
void TestItemAnalysis::bestOfEqualScoresIsTheEarlier()
{
    const Attempt earlier = sampleAttempt(QStringLiteral("Ann"), QStringLiteral("RRRWWW"), 2);
    const Attempt later = sampleAttempt(QStringLiteral("Ann"), QStringLiteral("WWWRRR"), 5);
    const Attempt worse = sampleAttempt(QStringLiteral("Ann"), QStringLiteral("RWWWWW"), 1);
    QCOMPARE(chosenAttempts({later, earlier, worse}, QString(), AttemptChoice::Best), QVector<int>{1});
    QCOMPARE(chosenAttempts({earlier, later, worse}, QString(), AttemptChoice::Best), QVector<int>{0});
}

// Alpha counts only the attempts that marked every question: one that left a question
// unmarked changes neither alpha nor the attempts it is over.
void TestItemAnalysis::alphaLeavesOutAttemptsWithAQuestionUnmarked()
{
    QVector<Attempt> whole;
    for (const QString &marks : {QStringLiteral("RRRRWW"), QStringLiteral("RRWWWW"), QStringLiteral("RRRRRW"),
                                 QStringLiteral("RWWWWW"), QStringLiteral("RRRWRW")})
        whole.append(sampleAttempt(QStringLiteral("Student ") + marks, marks));
    const TestStatistics alone = analyseTests(whole).front().test;
    QCOMPARE(alone.alphaAttempts, 5);
    QVERIFY(!std::isnan(alone.alpha));

    QVector<Attempt> withGap = whole;
    withGap.append(sampleAttempt(QStringLiteral("Gap"), QStringLiteral("WWWWR-")));
    const TestStatistics test = analyseTests(withGap).front().test;
    QCOMPARE(test.attempts, 6);
    QCOMPARE(test.alphaAttempts, 5);
    QCOMPARE(test.alpha, alone.alpha);
}

void TestItemAnalysis::pairwiseAlphaByHand_data()
{
    QTest::addColumn<QStringList>("marks"); // per attempt; "." is a question it did not have
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("fewestShared");

    // Each two of Q1..Q3 shared three attempts, each pair marked (1,0,1) and (1,0,0) there:
    // every covariance (3 * 1 - 2 * 1) / (3 * 2) = 1/6. Q1 and Q2 were right 4 and 2 times of
    // 6, Q3 3 times: variances 8/30, 8/30 and 9/30, 5/6 in all; the whole matrix sums to
    // 5/6 + 6 * 1/6 = 11/6. alpha = 3/2 * (1 - 5/11) = 9/11. Q4 to Q6 were never asked.
    const QStringList shared = {"RR....", "WW....", "RW....", ".RR...", ".WW...",
                                ".WR...", "R.R...", "W.W...", "R.W..."};
    QTest::newRow("every two questions in three attempts") << shared << 9.0 / 11 << 3;
    // Without the last three, Q1 and Q3 were never in one attempt: no covariance, no alpha.
    QTest::newRow("two questions never together") << shared.mid(0, 6) << noFigure << 0;
    // One attempt together gives no covariance either.
    QTest::newRow("two questions together once") << shared.mid(0, 7) << noFigure << 1;
}

// When attempts had different questions, alpha comes from pairwise covariances, each
// over the attempts that marked both questions, as R's psych::alpha computes it.
void TestItemAnalysis::pairwiseAlphaByHand()
{
    QFETCH(QStringList, marks);
    QFETCH(double, alpha);
    QFETCH(int, fewestShared);
    QVector<Attempt> attempts;
    for (qsizetype k = 0; k < marks.size(); ++k)
        attempts.append(sampleAttempt(QStringLiteral("Student %1").arg(k), marks.at(k)));
    const QVector<TestAnalysis> analyses = analyseTests(attempts, QString(), AttemptChoice::All);
    QCOMPARE(analyses.size(), 1);
    const TestStatistics &t = analyses.front().test;
    QVERIFY(t.differentQuestions);
    QCOMPARE(t.fewestShared, fewestShared);
    QCOMPARE(t.alphaAttempts, static_cast<int>(marks.size()));
    if (std::isnan(alpha)) {
        QVERIFY(std::isnan(t.alpha));
        QVERIFY(std::isnan(t.errorRatio));
    } else {
        QVERIFY2(std::abs(t.alpha - alpha) < 1e-12, qPrintable(QString::number(t.alpha, 'g', 17)));
        QVERIFY(std::abs(t.errorRatio - 100 * std::sqrt(1 - alpha)) < 1e-9);
    }
    // Only the questions some attempt had are listed, each over the attempts that had it.
    QCOMPARE(t.questions, 3);
    QCOMPARE(analyses.front().items.size(), 3);
    for (const ItemStats &item : analyses.front().items) {
        const int column = item.fluid.mid(1).toInt() - 1;
        const auto had = std::count_if(marks.cbegin(), marks.cend(),
                                       [column](const QString &m) { return m.at(column) != u'.'; });
        QCOMPARE(item.attempts, static_cast<int>(had));
        for (const OptionStats &o : item.options)
            QCOMPARE(o.offered, static_cast<int>(had));
    }
}

void TestItemAnalysis::reportsSayHowDrawnTestsAreCounted_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<QString>("before"); // what stands right before the note
    QTest::addColumn<QString>("after");
    // CSV as text and as a file written a piece at a time: after the tables, a blank row between.
    QTest::newRow("csv") << int(ReportFormat::Csv) << false << QStringLiteral("\r\n\r\n\"")
                         << QStringLiteral("\"\r\n");
    QTest::newRow("csv file") << int(ReportFormat::Csv) << true << QStringLiteral("\r\n\r\n\"")
                              << QStringLiteral("\"\r\n");
    // HTML (and the PDF made from it): right below the test statistics.
    QTest::newRow("html") << int(ReportFormat::Html) << false << QStringLiteral("</table>\n<p>")
                          << QStringLiteral("</p>\n");
}

// A test whose attempts had different questions says so, in one line, in the reports; one
// whose attempts all had every question says nothing new.
void TestItemAnalysis::reportsSayHowDrawnTestsAreCounted()
{
    QFETCH(int, format);
    QFETCH(bool, toFile);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const ResultsCollection drawn = loadResults({poolFolder});
    const QVector<TestAnalysis> analyses = analyseTests(drawn.attempts);
    QCOMPARE(analyses.size(), 1);
    QVERIFY(analyses.front().test.fewestShared >= 2);
    const QString note =
        QStringLiteral("Mixed Pool: the attempts had different questions; each question counts over the "
                       "attempts that had it, and alpha is estimated from pairwise covariances (the "
                       "fewest attempts two questions shared: %1).")
            .arg(analyses.front().test.fewestShared);
    QCOMPARE(analysisNotes(analyses), QStringList{note});
    QCOMPARE(shownAnalysisNotes(analyses), QStringList{note}); // no translator loaded

    QTemporaryDir dir;
    const auto report = [&](const QString &folder) {
        ReportRequest request;
        request.folder = folder;
        request.format = ReportFormat(format);
        request.outFile = toFile ? dir.filePath(QStringLiteral("report.csv")) : QString();
        const ReportOutcome outcome = runReportJob(request);
        return toFile ? decodeText(contentsOf(request.outFile)) : outcome.text;
    };
    const QString withNote = report(poolFolder);
    const QString shown = ReportFormat(format) == ReportFormat::Html ? note.toHtmlEscaped() : note;
    QVERIFY2(withNote.contains(before + shown + after), qPrintable(withNote.right(600)));
    QCOMPARE(withNote.count(QLatin1String("different questions")), 1);
    QVERIFY(!report(fixtureFolder).contains(QLatin1String("different questions")));
}

void TestItemAnalysis::flagsATeacherCanActOn()
{
    // Q1 is right only for the weak ones (a wrong key), Q2 for everyone (too easy),
    // Q3 for nobody (too hard); Q2's wrong answers are offered five times and never picked.
    // Q5 discriminates well, but two of its wrong answers are never picked either.
    QVector<Attempt> attempts;
    const QStringList marks = {QStringLiteral("WRWRRR"), QStringLiteral("WRWRRW"), QStringLiteral("WRWRWW"),
                               QStringLiteral("RRWWWW"), QStringLiteral("RRWWWR")};
    for (int i = 0; i < marks.size(); ++i)
        attempts.append(sampleAttempt(QStringLiteral("S%1").arg(i), marks.at(i)));
    const TestAnalysis analysis = analyseTests(attempts).front();
    QHash<QString, ItemStats> byFluid;
    for (const ItemStats &s : analysis.items)
        byFluid.insert(s.fluid, s);
    QVERIFY(byFluid.value(QStringLiteral("Q1")).discrimination < 0);
    QVERIFY(byFluid.value(QStringLiteral("Q1")).flags & LikelyWrongKey);
    QVERIFY(byFluid.value(QStringLiteral("Q2")).flags & TooEasy);
    QVERIFY(byFluid.value(QStringLiteral("Q2")).flags & UnpickedWrongAnswer);
    QCOMPARE(byFluid.value(QStringLiteral("Q2")).unpickedAnswers,
             (QStringList{QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5")}));
    QVERIFY(byFluid.value(QStringLiteral("Q3")).flags & TooHard);
    QVERIFY(std::isnan(byFluid.value(QStringLiteral("Q2")).discrimination)); // no spread: no correlation
    QVERIFY(flagWords(byFluid.value(QStringLiteral("Q1"))).contains(QLatin1String("likely wrong key")));
    QCOMPARE(byFluid.value(QStringLiteral("Q5")).flags, unsigned(UnpickedWrongAnswer));
}

void TestItemAnalysis::tooFewAttemptsGiveNoFigure()
{
    const QVector<Attempt> one = {sampleAttempt(QStringLiteral("A"), QStringLiteral("RRWWWW"))};
    const TestAnalysis a = analyseTests(one).front();
    QCOMPARE(a.test.attempts, 1);
    QCOMPARE(a.test.mean, 100.0 / 3);
    QVERIFY(std::isnan(a.test.standardDeviation));
    QVERIFY(std::isnan(a.test.skewness));
    QVERIFY(std::isnan(a.test.alpha));
    QVERIFY(std::isnan(a.test.errorRatio));
    for (const ItemStats &s : a.items) {
        QVERIFY(std::isnan(s.discrimination));
        QVERIFY(std::isnan(s.efficiency));
        QVERIFY(std::isnan(s.upperLower));
    }
    // No attempt at all: no analysis and no crash.
    QVERIFY(analyseTests({}).isEmpty());
    const QVector<Attempt> unfinished = {
        sampleAttempt(QStringLiteral("A"), QStringLiteral("RR----"), 1, false)};
    const QVector<TestAnalysis> u = analyseTests(unfinished);
    QCOMPARE(u.size(), 1);
    QCOMPARE(u.front().test.attempts, 0);
    QVERIFY(std::isnan(u.front().test.mean));
}

QTEST_GUILESS_MAIN(TestItemAnalysis)
#include "tst_itemanalysis.moc"
