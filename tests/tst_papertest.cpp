/*
 * Tests of how printed paper versions are drawn. Each test builds an eight-question TestFile in
 * memory, passes it to paperVersions with a seed and a version count, and flattens the result with
 * described so whole versions can be compared as text. The tests check that a seed fixes every
 * version, that asking for more versions leaves the earlier ones unchanged, and that version A
 * matches what a QuizSession loaded with the same seed shows. They also check that each printed
 * question keeps its own answer and the right choices. Smaller checks cover version labels, the
 * cap on versions, and how paper sizes are chosen and named.
 */
#include "papertest/papertest.h"
#include "quiz/quizsession.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorbel;

// These declarations let QTest data columns and QFETCH carry TestRules and PaperSize values.
Q_DECLARE_METATYPE(quorbel::TestRules)
Q_DECLARE_METATYPE(quorbel::PaperSize)

namespace {

// Eight capitals in two categories, some with the teacher's own wrong choices (one a
// two-choice question), some borrowing.
QVector<Question> mixedQuestions()
{
    // Every question except the last shares this stationary text, so the fluid part alone tells
    // them apart.
    const QString capital = QStringLiteral("The Capital of : ");
    return {
        {QStringLiteral("1"),
         capital,
         QStringLiteral("France"),
         QStringLiteral("Paris"),
         {QStringLiteral("Lyon"), QStringLiteral("Marseille")},
         QStringLiteral("Europe")},
        {QStringLiteral("2"),
         capital,
         QStringLiteral("Italy"),
         QStringLiteral("Rome"),
         {},
         QStringLiteral("Europe")},
        {QStringLiteral("3"),
         capital,
         QStringLiteral("Spain"),
         QStringLiteral("Madrid"),
         {},
         QStringLiteral("Europe")},
        {QStringLiteral("4"),
         capital,
         QStringLiteral("Austria"),
         QStringLiteral("Vienna"),
         {},
         QStringLiteral("Europe")},
        {QStringLiteral("5"),
         capital,
         QStringLiteral("Japan"),
         QStringLiteral("Tokyo"),
         {QStringLiteral("Kyoto"), QStringLiteral("Osaka"), QStringLiteral("Nagoya")},
         QStringLiteral("Asia")},
        {QStringLiteral("6"),
         capital,
         QStringLiteral("China"),
         QStringLiteral("Beijing"),
         {},
         QStringLiteral("Asia")},
        {QStringLiteral("7"),
         capital,
         QStringLiteral("India"),
         QStringLiteral("New Delhi"),
         {},
         QStringLiteral("Asia")},
        {QStringLiteral("8"),
         QStringLiteral("Is it : "),
         QStringLiteral("2 + 2 = 5"),
         QStringLiteral("False"),
         {QStringLiteral("True")},
         QStringLiteral("Asia")},
    };
}

// Builds the test in memory rather than reading a file, with questionCount set to match the eight
// questions. Rules default to an empty TestRules, which the data rows below treat as drawing every
// question.
TestFile mixedTest(const TestRules &rules = {})
{
    TestFile test;
    test.title = QStringLiteral("Capitals");
    test.questions = mixedQuestions();
    test.questionCount = test.questions.size();
    test.rules = rules;
    test.endRecordFound = true;
    return test;
}

// A version as text, for comparing versions whole.
QStringList described(const PaperVersion &version)
{
    // The label comes first, so a caller comparing only question content can drop it with
    // removeFirst. Each later line joins the full question text, the choices and the answer index,
    // for example "The Capital of : France|Lyon|Paris|Marseille|1".
    QStringList lines{version.label};
    for (const PaperQuestion &question : version.questions)
        lines << question.stationary + question.fluid + u'|' + question.choices.join(u'|') + u'|' +
                     QString::number(question.answer);
    return lines;
}

// Looks up a printed question by its stationary and fluid text together and returns a pointer into
// the caller's vector, or nullptr when nothing matches. The pointer is valid only while that
// vector lives.
const Question *questionFor(const QVector<Question> &questions, const PaperQuestion &printed)
{
    for (const Question &question : questions)
        if (question.stationary == printed.stationary && question.fluid == printed.fluid)
            return &question;
    return nullptr;
}

} // namespace

class TestPaperTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameSeedSameVersions();
    void moreVersionsKeepTheFirst();
    void versionsDiffer();
    void firstVersionIsAnAttempt_data();
    void firstVersionIsAnAttempt();
    void versionsHoldTheDrawnQuestions_data();
    void versionsHoldTheDrawnQuestions();
    void labelsAndCount();
    void defaultPaperSize_data();
    void defaultPaperSize();
    void paperSizeNames();
};

// Two calls with the same seed and count must give identical versions, label and content alike.
void TestPaperTest::sameSeedSameVersions()
{
    const TestFile test = mixedTest();
    const QVector<PaperVersion> once = paperVersions(test, 42, 3);
    const QVector<PaperVersion> again = paperVersions(test, 42, 3);
    QCOMPARE(once.size(), 3);
    for (int v = 0; v < 3; ++v)
        QCOMPARE(described(again.at(v)), described(once.at(v)));
}

void TestPaperTest::moreVersionsKeepTheFirst()
{
    // In TestRules{0, n, flag}, the second field is the number of questions drawn and the third
    // makes that a per-category draw, as the data rows and their expected counts show.
    const TestFile test = mixedTest(TestRules{0, 5, false});
    const QVector<PaperVersion> two = paperVersions(test, 9, 2);
    const QVector<PaperVersion> five = paperVersions(test, 9, 5);
    QCOMPARE(five.size(), 5);
    // The first two versions must not depend on how many versions are asked for in total.
    QCOMPARE(described(five.at(0)), described(two.at(0)));
    QCOMPARE(described(five.at(1)), described(two.at(1)));
}

void TestPaperTest::versionsDiffer()
{
    // Neighbours get different papers: among a handful of versions of eight questions no
    // two are the same, and another seed gives another first version.
    const TestFile test = mixedTest();
    const QVector<PaperVersion> versions = paperVersions(test, 3, 6);
    QSet<QString> seen;
    for (const PaperVersion &version : versions) {
        QStringList body = described(version);
        // Drops the label: labels always differ between versions, so keeping them would make the
        // bodies look distinct even when they are not.
        body.removeFirst();
        seen.insert(body.join(u'\n'));
    }
    QCOMPARE(seen.size(), 6);
    QStringList first = described(versions.at(0));
    // A single version from seed 4 is compared with version A from seed 3.
    QStringList other = described(paperVersions(test, 4, 1).at(0));
    QVERIFY(first != other);
}

void TestPaperTest::firstVersionIsAnAttempt_data()
{
    QTest::addColumn<TestRules>("rules");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("all questions") << TestRules{} << quint64(11);
    QTest::newRow("draw 5") << TestRules{0, 5, false} << quint64(12);
    QTest::newRow("draw 2 per category") << TestRules{0, 2, true} << quint64(13);
}

void TestPaperTest::firstVersionIsAnAttempt()
{
    // The paper draws as the window does: what a student sees with a seed is version A of it.
    QFETCH(TestRules, rules);
    QFETCH(quint64, seed);
    // The test goes through a real file so that the paper and the QuizSession both draw from the
    // same parsed test.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("capitals.csv"));
    QVERIFY(writeTestFile(path, QStringLiteral("Capitals"), mixedQuestions(), rules));
    const Expected<TestFile> read = readTestFile(path);
    QVERIFY(read);
    const PaperVersion version = paperVersions(*read, seed, 1).at(0);

    QuizSession session;
    // The lambda hands the session the same seed the paper was drawn with.
    QVERIFY(session.load(path, [seed] { return seed; }));
    QCOMPARE(version.questions.size(), session.questionTotal());
    for (int step = 0; step < session.questionTotal(); ++step) {
        // drawnOrder maps each step to an index in questions(), so this is the question the
        // session presents at that step.
        const QuizQuestion &shown = session.questions().at(session.drawnOrder().at(step));
        const PaperQuestion &printed = version.questions.at(step);
        QCOMPARE(printed.fluid, shown.fluid);
        // Only the first offered choices of the session are compared; the printed choice list must
        // be exactly that long.
        QCOMPARE(printed.choices.size(), shown.offered);
        for (int c = 0; c < shown.offered; ++c)
            QCOMPARE(printed.choices.at(c), shown.choices.at(c));
        // The printed answer index must point at the same text the session treats as correct.
        QCOMPARE(printed.choices.at(printed.answer), shown.answer);
    }
}

void TestPaperTest::versionsHoldTheDrawnQuestions_data()
{
    QTest::addColumn<TestRules>("rules");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("perCategory");
    QTest::newRow("all") << TestRules{} << 8 << false;
    QTest::newRow("draw 3") << TestRules{0, 3, false} << 3 << false;
    // Asking for 20 of 8 must give all 8, not fail or repeat questions.
    QTest::newRow("draw more than there are") << TestRules{0, 20, false} << 8 << false;
    // Two from each of the two categories (four Europe, four Asia) gives four questions per
    // version.
    QTest::newRow("draw 2 per category") << TestRules{0, 2, true} << 4 << true;
}

void TestPaperTest::versionsHoldTheDrawnQuestions()
{
    QFETCH(TestRules, rules);
    QFETCH(int, expected);
    QFETCH(bool, perCategory);
    const TestFile test = mixedTest(rules);
    // Eight versions with one seed give several independent draws to compare.
    const QVector<PaperVersion> versions = paperVersions(test, 2024, 8);
    QSet<QString> differentDraws;
    for (const PaperVersion &version : versions) {
        QCOMPARE(version.questions.size(), expected);
        QSet<QString> printedFluids;
        QHash<QString, int> perCategoryCount;
        for (const PaperQuestion &printed : version.questions) {
            const Question *source = questionFor(test.questions, printed);
            QVERIFY2(source, qPrintable(printed.fluid));
            // The fluid text is unique across these questions, so a repeat here means the same
            // question was printed twice.
            QVERIFY2(!printedFluids.contains(printed.fluid), "a question printed twice");
            printedFluids.insert(printed.fluid);
            ++perCategoryCount[source->category];
            // The letter of the key points at the question's own answer.
            QVERIFY(printed.answer >= 0 && printed.answer < printed.choices.size());
            QCOMPARE(printed.choices.at(printed.answer), source->answer);
            // Building a set from the choices and comparing sizes shows that no choice appears
            // twice.
            QCOMPARE(QSet<QString>(printed.choices.begin(), printed.choices.end()).size(),
                     printed.choices.size());
            if (!source->wrongChoices.isEmpty()) {
                // Exactly the answer and the teacher's own wrong choices: none borrowed, none lost.
                QStringList expectedChoices = source->wrongChoices;
                expectedChoices << source->answer;
                QStringList choices = printed.choices;
                choices.sort();
                expectedChoices.sort();
                QCOMPARE(choices, expectedChoices);
            } else {
                // A question with no wrong choices of its own must still get four filled choices,
                // so three are borrowed from elsewhere.
                QCOMPARE(printed.choices.size(), 4);
                for (const QString &choice : printed.choices)
                    QVERIFY2(!choice.isEmpty(), qPrintable(printed.fluid));
            }
        }
        if (perCategory) {
            QCOMPARE(perCategoryCount.value(QStringLiteral("Europe")), 2);
            QCOMPARE(perCategoryCount.value(QStringLiteral("Asia")), 2);
        }
        // Sorting the set makes the key independent of print order, so differentDraws counts
        // different question sets, not different orders.
        QStringList sorted(printedFluids.begin(), printedFluids.end());
        sorted.sort();
        differentDraws.insert(sorted.join(u','));
    }
    // A draw smaller than the test gives the versions different questions, not only another order.
    if (expected < 8)
        QVERIFY(differentDraws.size() > 1);
}

void TestPaperTest::labelsAndCount()
{
    // Labels are built from a zero-based index: 0 gives A and 25 gives Z.
    QCOMPARE(versionLabel(0), QStringLiteral("Version A"));
    QCOMPARE(versionLabel(25), QStringLiteral("Version Z"));
    QCOMPARE(paperLetter(3), QStringLiteral("D"));
    const TestFile test = mixedTest();
    // Asking for 40 versions is cut down to kMaxPaperVersions, and the last version kept carries
    // the same label as versionLabel(25).
    const QVector<PaperVersion> many = paperVersions(test, 1, 40);
    QCOMPARE(many.size(), kMaxPaperVersions);
    QCOMPARE(many.constLast().label, QStringLiteral("Version Z"));
    // A count of zero still yields one version.
    QCOMPARE(paperVersions(test, 1, 0).size(), 1);
}

void TestPaperTest::defaultPaperSize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<PaperSize>("size");
    // Letter is expected for the United States and for Canada in both English and French; every
    // other row, including the C locale, expects A4.
    QTest::newRow("United States") << QStringLiteral("en_US") << PaperSize::Letter;
    QTest::newRow("Canada, English") << QStringLiteral("en_CA") << PaperSize::Letter;
    QTest::newRow("Canada, French") << QStringLiteral("fr_CA") << PaperSize::Letter;
    QTest::newRow("United Kingdom") << QStringLiteral("en_GB") << PaperSize::A4;
    QTest::newRow("Germany") << QStringLiteral("de_DE") << PaperSize::A4;
    QTest::newRow("C") << QStringLiteral("C") << PaperSize::A4;
}

void TestPaperTest::defaultPaperSize()
{
    QFETCH(QString, locale);
    QFETCH(PaperSize, size);
    QCOMPARE(quorbel::defaultPaperSize(QLocale(locale)), size);
}

void TestPaperTest::paperSizeNames()
{
    // Names are matched without regard to case or surrounding spaces, and an unknown name such as
    // A5 gives nullopt.
    QCOMPARE(paperSizeFromName(QStringLiteral("letter")), std::optional<PaperSize>(PaperSize::Letter));
    QCOMPARE(paperSizeFromName(QStringLiteral(" A4 ")), std::optional<PaperSize>(PaperSize::A4));
    QCOMPARE(paperSizeFromName(QStringLiteral("A5")), std::nullopt);
    // Round trip: each size's own name must parse back to that size.
    for (const PaperSize size : {PaperSize::A4, PaperSize::Letter})
        QCOMPARE(paperSizeFromName(paperSizeName(size)), std::optional<PaperSize>(size));
}

QTEST_GUILESS_MAIN(TestPaperTest)
#include "tst_papertest.moc"
