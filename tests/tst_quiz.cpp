/*
 * Tests the quiz core without a window: taking questions into a test, drawing their Random order,
 * filling each question's four choices, drawing a subset of questions, and the percent score.
 * Helpers build questions whose answers are easy to trace. loaded repeats the loading steps in
 * their fixed order (take the questions, draw the order, build the choices) from one seeded
 * RandomSource, so a seed fixes every outcome. Most tests run many seeds and check rules that must
 * hold for every draw. A few pin exact results, so any change to the drawing shows.
 */
#include "quiz/quizsession.h"
#include "quiz/testloader.h"
#include "results/scoring.h"

#include <QSet>
#include <QtTest>

using namespace quorbel;

namespace {
// Builds one question per answer, numbered from 1, with stationary part S and fluid parts F0, F1
// and so on, so each answer sits at the index the caller gave it.
QVector<Question> questionsWithAnswers(const QStringList &answers)
{
    QVector<Question> questions;
    for (int i = 0; i < answers.size(); ++i)
        questions.append(
            {QString::number(i + 1), QStringLiteral("S"), QStringLiteral("F%1").arg(i), answers.at(i)});
    return questions;
}

// Gives count questions whose answers all differ: question i, counted from 0, answers A(i+1), so
// numberedQuestions(3) answers A1, A2, A3.
QVector<Question> numberedQuestions(int count)
{
    QStringList answers;
    for (int i = 1; i <= count; ++i)
        answers << QStringLiteral("A%1").arg(i);
    return questionsWithAnswers(answers);
}

// A test as loading leaves it: its questions with their choices, and the Random order.
struct Drawn
{
    QVector<QuizQuestion> questions;
    QVector<int> order;
    // Index of the last question, -1 for a test with none; loops run up to it inclusive.
    int lastQuestion = -1;
    // How many of the question's four choice slots are filled; slots past it hold empty strings.
    int choicesOf(int question) const { return questions.at(question).offered; }
};

// Uses one generator for all of loading, and the order is drawn before the choices, so swapping
// these calls changes every seeded result. When after is given, it receives a copy of the
// generator as loading left it, which lets a test see what the next draw would be.
Drawn loaded(const QVector<Question> &questions, quint64 seed, RandomSource *after = nullptr)
{
    Drawn quiz;
    RandomSource random(seed);
    quiz.questions = takeQuestions(questions);
    quiz.lastQuestion = static_cast<int>(quiz.questions.size()) - 1;
    quiz.order = drawOrder(static_cast<int>(quiz.questions.size()), random);
    buildChoices(quiz.questions, random);
    if (after)
        *after = random;
    return quiz;
}

// Returns all four slots, with unfilled ones as empty strings, so callers can count or strip them.
QStringList choicesOf(const Drawn &quiz, int question)
{
    const std::array<QString, 4> &choices = quiz.questions.at(question).choices;
    return QStringList(choices.begin(), choices.end());
}
} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsReadPastEndAsEmpty();
    void seededDrawsStayTheSame_data();
    void seededDrawsStayTheSame();
    void storeKeepsAtMost498_data();
    void storeKeepsAtMost498();
    void orderIsPermutationAndNumbersCountUp();
    void seededLoadsRepeatAndDiffer();
    void choicesHoldOwnAnswerOnceAndDistinctOthers_data();
    void choicesHoldOwnAnswerOnceAndDistinctOthers();
    void correctPositionSpreadsOverAllFour();
    void sharedAnswerNeverShownTwice();
    void emptyAnswerOnlyAtItsOwnQuestion();
    void tooFewDifferentAnswersNeverHang_data();
    void tooFewDifferentAnswersNeverHang();
    void questionIndexAtFollowsOrder();
    void ownWrongChoicesAreTheOnlyOthers_data();
    void ownWrongChoicesAreTheOnlyOthers();
    void categoryLendsItsAnswersWhenItCan();
    void drawTakesQuestionsByTheRules_data();
    void drawTakesQuestionsByTheRules();
    void sessionTakesTheDrawnQuestions();
    void percentScore_data();
    void percentScore();
    void benchmarkLargestTest();
};

// Reading outside the steps gives an empty step and -1 rather than failing, both before a test is
// loaded and after.
void TestQuiz::stepsReadPastEndAsEmpty()
{
    QuizSession session;
    QCOMPARE(session.step(0).fluid, QString());
    QCOMPARE(session.step(-1).verdict, Verdict::Unmarked);
    QCOMPARE(session.questionIndexAt(0), -1);
    QVector<QuizQuestion> questions(2);
    questions[0].fluid = QStringLiteral("a");
    questions[1].fluid = QStringLiteral("b");
    // {1, 0} is the Random order; In Order still presents question 0 first, and only the present
    // step exists so far.
    session.loadPrepared(questions, {1, 0}, QStringLiteral("T"), QString());
    QCOMPARE(session.present().fluid, QStringLiteral("a"));
    QCOMPARE(session.steps().size(), 1);
    QCOMPARE(session.step(1).fluid, QString());
    QCOMPARE(session.step(1).chosen, std::nullopt);
    QCOMPARE(session.questionIndexAt(2), -1);
    // After the switch, step 0 maps through the order to question 1, while step 2 is still out of
    // range.
    session.setOrder(Order::Random);
    QCOMPARE(session.questionIndexAt(0), 1);
    QCOMPARE(session.questionIndexAt(2), -1);
}

// Pins two exact seeded loads. In three, answer i is A((i-1)%3+1), so the eight questions cycle
// A1, A2, A3, A1 and so on; with only three distinct answers, every question's fourth slot stays
// empty.
void TestQuiz::seededDrawsStayTheSame_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QStringList>("choices"); // each question's four, "-" for an empty one
    QTest::addColumn<int>("nextDraw");        // the generator's next number in millionths
    QStringList eight;
    QStringList three;
    for (int i = 1; i <= 8; ++i) {
        eight << QStringLiteral("A%1").arg(i);
        three << QStringLiteral("A%1").arg((i - 1) % 3 + 1);
    }
    QTest::addRow("eight different") << eight << quint64(7) << QList<int>{2, 3, 4, 7, 6, 5, 0, 1}
                                     << QStringList{"A7 A1 A3 A8", "A7 A3 A5 A2", "A1 A3 A2 A6",
                                                    "A5 A1 A4 A3", "A4 A8 A5 A6", "A2 A6 A7 A5",
                                                    "A3 A1 A7 A5", "A2 A8 A6 A5"}
                                     << 561904;
    QTest::addRow("three different") << three << quint64(11) << QList<int>{4, 0, 5, 2, 7, 3, 1, 6}
                                     << QStringList{"A3 A2 A1 -", "A3 A2 A1 -", "A2 A1 A3 -", "A3 A2 A1 -",
                                                    "A1 A2 A3 -", "A2 A3 A1 -", "A3 A1 A2 -", "A2 A1 A3 -"}
                                     << 145529;
}

// A seed gives the same order and choices from one version to the next, drawing
// exactly as many numbers; saved seeds and recorded runs stay valid.
void TestQuiz::seededDrawsStayTheSame()
{
    QFETCH(QStringList, answers);
    QFETCH(quint64, seed);
    QFETCH(QList<int>, order);
    QFETCH(QStringList, choices);
    QFETCH(int, nextDraw);
    QVector<Question> questions;
    for (int i = 0; i < answers.size(); ++i)
        questions.append(
            {QString::number(i + 1), QStringLiteral("S"), QStringLiteral("Q%1").arg(i + 1), answers.at(i)});
    // Its starting seed does not matter: loaded overwrites after with the generator as loading
    // left it.
    RandomSource after(0);
    const Drawn quiz = loaded(questions, seed, &after);
    QCOMPARE(QList<int>(quiz.order.begin(), quiz.order.end()), order);
    for (int i = 0; i < answers.size(); ++i) {
        QStringList shown = choicesOf(quiz, i);
        // Empty slots become "-" so they show in the joined row, as the data column writes them.
        shown.replaceInStrings(QRegularExpression(QStringLiteral("^$")), QStringLiteral("-"));
        QCOMPARE(shown.join(u' '), choices.at(i));
        // The filled count must agree with the slots: "A3 A2 A1 -" has one dash, so 3 are offered.
        QCOMPARE(quiz.choicesOf(i), 4 - static_cast<int>(shown.count(QStringLiteral("-"))));
    }
    // The next number shows whether loading drew exactly as many numbers as before; one draw more
    // or fewer moves the generator and changes it.
    QCOMPARE(qRound(after.next() * 1e6), nextDraw);
}

// Question 3 answers A. The later rows show its wrong choices losing the answer itself, a repeated
// W1 and an empty entry, and keeping only W1 to W3 of four.
void TestQuiz::ownWrongChoicesAreTheOnlyOthers_data()
{
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QStringList>("offered"); // the answer "A" and the wrong choices kept, sorted
    QTest::addRow("true or false") << QStringList{"False"} << QStringList{"A", "False"};
    QTest::addRow("three") << QStringList{"W1", "W2", "W3"} << QStringList{"A", "W1", "W2", "W3"};
    QTest::addRow("the answer, twins and empties are dropped")
        << QStringList{"A", "W1", "", "W1", "W2"} << QStringList{"A", "W1", "W2"};
    QTest::addRow("no more than three")
        << QStringList{"W1", "W2", "W3", "W4"} << QStringList{"A", "W1", "W2", "W3"};
}

// A question with its own wrong choices shows its answer and those, never a borrowed one,
// and the answer's place is drawn over every place there is.
void TestQuiz::ownWrongChoicesAreTheOnlyOthers()
{
    QFETCH(QStringList, wrong);
    QFETCH(QStringList, offered);
    QVector<Question> questions = numberedQuestions(8);
    questions[3].answer = QStringLiteral("A");
    questions[3].wrongChoices = wrong;
    QSet<int> answerPlaces;
    // Sixty seeds give the answer the chance to land in each place; the set of places seen must
    // then equal the number offered, two for true or false.
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const Drawn quiz = loaded(questions, seed);
        const QuizQuestion &own = quiz.questions.at(3);
        QCOMPARE(own.offered, offered.size());
        // Only the filled slots are compared; the slots after them must be empty, as checked
        // below.
        QStringList shown = choicesOf(quiz, 3).mid(0, own.offered);
        answerPlaces.insert(static_cast<int>(shown.indexOf(QStringLiteral("A"))));
        shown.sort();
        QCOMPARE(shown, offered);
        for (int j = own.offered; j < 4; ++j)
            QVERIFY(own.choices[j].isEmpty());
        // The others still borrow four choices.
        QCOMPARE(quiz.questions.at(0).offered, 4);
    }
    QCOMPARE(answerPlaces.size(), offered.size());
}

void TestQuiz::categoryLendsItsAnswersWhenItCan()
{
    // Four capitals and four sums: a capital is offered only capitals. "Colours" has two
    // answers, too few to fill the choices, and borrows from the whole test.
    const QStringList capitals{"Paris", "Lima", "Oslo", "Rome"};
    const QStringList sums{"4", "5", "6", "7"};
    QVector<Question> questions;
    for (const QString &answer : capitals)
        questions.append({QString(),
                          QStringLiteral("Capital of : "),
                          answer + u'?',
                          answer,
                          {},
                          QStringLiteral("Capitals")});
    for (const QString &answer : sums)
        questions.append(
            {QString(), QStringLiteral("Sum : "), answer + u'?', answer, {}, QStringLiteral("Sums")});
    questions.append({QString(),
                      QStringLiteral("Colour : "),
                      QStringLiteral("sky"),
                      QStringLiteral("blue"),
                      {},
                      QStringLiteral("Colours")});
    questions.append({QString(),
                      QStringLiteral("Colour : "),
                      QStringLiteral("grass"),
                      QStringLiteral("green"),
                      {},
                      QStringLiteral("Colours")});
    // On every seed, each capital and sum question must see four choices, all from its own
    // category. The sky question has only blue and green in its category, so across 40 seeds some
    // of its choices must come from another one.
    QSet<QString> colourChoices;
    for (quint64 seed = 1; seed <= 40; ++seed) {
        RandomSource random(seed);
        QVector<QuizQuestion> quiz = takeQuestions(questions);
        // answersByCategory groups the answers so that a question draws from its own category
        // where that category has enough.
        buildChoices(quiz, random, {}, answersByCategory(quiz));
        for (int i = 0; i < 8; ++i) {
            const QStringList &same = i < 4 ? capitals : sums;
            QCOMPARE(quiz.at(i).offered, 4);
            for (const QString &choice : quiz.at(i).choices)
                QVERIFY2(same.contains(choice), qPrintable(choice));
        }
        for (const QString &choice : quiz.at(8).choices)
            colourChoices.insert(choice);
    }
    QVERIFY(colourChoices.contains(QStringLiteral("Paris")) || colourChoices.contains(QStringLiteral("4")));
}

// With category a where i % 5 < 3, questions 0, 1, 2, 5, 6, 7 are a and 3, 4, 8, 9 are b. Drawing
// 5 per category takes 5 of a and all four of b, 9 in total; asking for 12 of 10 takes all 10. ofA
// is -1 where the count from a is not fixed.
void TestQuiz::drawTakesQuestionsByTheRules_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("perCategory");
    QTest::addColumn<int>("expected"); // questions drawn from 10: six of "a", four of "b"
    QTest::addColumn<int>("ofA");
    QTest::addRow("3 of 10") << 3 << false << 3 << -1;
    QTest::addRow("more than there are") << 12 << false << 10 << 6;
    QTest::addRow("2 per category") << 2 << true << 4 << 2;
    QTest::addRow("5 per category, b has four") << 5 << true << 9 << 5;
}

void TestQuiz::drawTakesQuestionsByTheRules()
{
    QFETCH(int, draw);
    QFETCH(bool, perCategory);
    QFETCH(int, expected);
    QFETCH(int, ofA);
    QVector<Question> questions = numberedQuestions(10);
    for (int i = 0; i < 10; ++i)
        questions[i].category = i % 5 < 3 ? QStringLiteral("a") : QStringLiteral("b");
    const QVector<QuizQuestion> quiz = takeQuestions(questions);
    TestRules rules;
    rules.draw = draw;
    rules.drawPerCategory = perCategory;
    QSet<int> everDrawn;
    QSet<QVector<int>> draws;
    for (quint64 seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        // A second generator with the same seed must give the same draw, which comes back as
        // sorted indices with no repeats.
        const QVector<int> drawn = drawQuestions(quiz, rules, random);
        RandomSource again(seed);
        QCOMPARE(drawQuestions(quiz, rules, again), drawn);
        QCOMPARE(drawn.size(), expected);
        QVERIFY(std::is_sorted(drawn.cbegin(), drawn.cend()));
        QCOMPARE(QSet<int>(drawn.cbegin(), drawn.cend()).size(), drawn.size());
        if (ofA >= 0)
            QCOMPARE(std::count_if(drawn.cbegin(), drawn.cend(),
                                   [&](int i) { return quiz.at(i).category == u"a"; }),
                     ofA);
        everDrawn.unite(QSet<int>(drawn.cbegin(), drawn.cend()));
        draws.insert(drawn);
    }
    // Every question has its chance, and neighbours get different questions.
    QCOMPARE(everDrawn.size(), 10);
    // Unless the draw takes all ten, more than three different draws must turn up across the 50
    // seeds.
    QVERIFY(expected == 10 || draws.size() > 3);
}

// A loaded test with a draw is, from then on, a test of the questions drawn: the steps,
// the count and the results know no others, while their choices borrow from the whole test.
void TestQuiz::sessionTakesTheDrawnQuestions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Pool.csv"));
    QVector<Question> questions = numberedQuestions(12);
    TestRules rules;
    rules.draw = 7;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The rules go into the file, so load itself applies the draw of 7 out of 12.
    file.write(formatTestFile(QStringLiteral("Pool"), questions, rules));
    file.close();

    QSet<QString> borrowed;
    QSet<QString> asked;
    for (quint64 seed = 1; seed <= 20; ++seed) {
        QuizSession session;
        // load takes its seed from the given function, so each pass draws a different seven.
        QVERIFY(session.load(path, [seed] { return seed; }));
        QCOMPARE(session.questionTotal(), 7);
        QCOMPARE(session.questions().size(), 7);
        QSet<QString> own;
        for (const QuizQuestion &question : session.questions()) {
            own.insert(question.answer);
            asked.insert(question.fluid);
            QCOMPARE(question.offered, 4);
        }
        // Choices outside the seven drawn answers show borrowing from the whole test; across 20
        // seeds all 12 questions must have been asked.
        for (const QuizQuestion &question : session.questions())
            for (const QString &choice : question.choices)
                if (!own.contains(choice))
                    borrowed.insert(choice);
    }
    QCOMPARE(asked.size(), 12);
    QVERIFY(!borrowed.isEmpty());
}

void TestQuiz::storeKeepsAtMost498_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("kept");
    QTest::addRow("6") << 6 << 6;
    QTest::addRow("498") << 498 << 498;
    QTest::addRow("499") << 499 << 498;
    QTest::addRow("600") << 600 << 498;
}

// takeQuestions keeps at most 498 questions, and the ones it keeps are the first: from 600
// records, the last kept answers A498.
void TestQuiz::storeKeepsAtMost498()
{
    QFETCH(int, records);
    QFETCH(int, kept);
    const QVector<QuizQuestion> quiz = takeQuestions(numberedQuestions(records));
    QCOMPARE(quiz.size(), kept);
    QCOMPARE(quiz.last().answer, QStringLiteral("A%1").arg(kept));
}

void TestQuiz::orderIsPermutationAndNumbersCountUp()
{
    QVector<Question> questions = numberedQuestions(40);
    for (Question &question : questions)
        question.number = QStringLiteral("99"); // the file's numbers are not kept
    const Drawn quiz = loaded(questions, 7);
    QCOMPARE(quiz.order.size(), 40);
    // The Random order must be a permutation of 0 to 39: 40 entries, all distinct, each in range.
    const QSet<int> seen(quiz.order.begin(), quiz.order.end());
    QCOMPARE(seen.size(), 40);
    for (int n = 0; n < 40; ++n)
        QVERIFY(seen.contains(n));
    // In Order shows the questions in file order whatever their numbers in the file.
    QuizSession session;
    session.loadPrepared(quiz.questions, quiz.order, QStringLiteral("T"), QString());
    for (int i = 0; i < 40; ++i)
        QCOMPARE(session.questionIndexAt(i), i);
}

// The same seed repeats both order and choices, and seeds 1 and 2 must give different orders for
// 30 questions.
void TestQuiz::seededLoadsRepeatAndDiffer()
{
    const QVector<Question> questions = numberedQuestions(30);
    const Drawn a = loaded(questions, 1);
    const Drawn b = loaded(questions, 1);
    const Drawn c = loaded(questions, 2);
    QCOMPARE(a.order, b.order);
    for (int i = 0; i < 30; ++i)
        QCOMPARE(choicesOf(a, i), choicesOf(b, i));
    QVERIFY(a.order != c.order);
}

// case differs counts Paris, paris and PARIS as three answers; the last row repeats x and y, so a
// question's own answer occurs in the pool more than once.
void TestQuiz::choicesHoldOwnAnswerOnceAndDistinctOthers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addRow("six different") << QStringList{"a", "b", "c", "d", "e", "f"};
    QTest::addRow("case differs") << QStringList{"Paris", "paris", "PARIS", "Rome", "rome", "Oslo"};
    QTest::addRow("four different, repeated")
        << QStringList{"x", "x", "x", "y", "y", "z", "w", "x", "x", "x"};
}

void TestQuiz::choicesHoldOwnAnswerOnceAndDistinctOthers()
{
    QFETCH(QStringList, answers);
    // Over 200 seeds, every question shows its own answer exactly once among four distinct,
    // non-empty choices, each taken from the test's answers.
    for (quint64 seed = 0; seed < 200; ++seed) {
        const Drawn quiz = loaded(questionsWithAnswers(answers), seed);
        for (int i = 0; i <= quiz.lastQuestion; ++i) {
            const QStringList choices = choicesOf(quiz, i);
            QCOMPARE(choices.count(answers.at(i)), 1);
            QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
            QVERIFY(!choices.contains(QString()));
            for (const QString &choice : choices)
                QVERIFY(answers.contains(choice));
            QCOMPARE(quiz.choicesOf(i), 4);
        }
    }
}

void TestQuiz::correctPositionSpreadsOverAllFour()
{
    const QVector<Question> questions = numberedQuestions(6);
    int counts[4] = {0, 0, 0, 0};
    const int loads = 400;
    for (int seed = 0; seed < loads; ++seed) {
        const Drawn quiz = loaded(questions, static_cast<quint64>(seed));
        // Counts where question 2's answer A3 lands among its four slots.
        counts[choicesOf(quiz, 2).indexOf(QStringLiteral("A3"))]++;
    }
    // Each position expects 100; a fair draw stays well inside these bounds.
    for (int count : counts)
        QVERIFY2(count > 60 && count < 140, qPrintable(QString::number(count)));
}

// Questions 0 and 1 both answer same; each must show it once, so the other question's identical
// answer is not added as a wrong choice.
void TestQuiz::sharedAnswerNeverShownTwice()
{
    const QStringList answers{"same", "same", "b", "c", "d", "e"};
    for (quint64 seed = 0; seed < 100; ++seed) {
        const Drawn quiz = loaded(questionsWithAnswers(answers), seed);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(choicesOf(quiz, i).count(QStringLiteral("same")), 1);
    }
}

// Question 0's empty answer fills one of its own slots and is never lent to another question.
void TestQuiz::emptyAnswerOnlyAtItsOwnQuestion()
{
    const QStringList answers{"", "b", "c", "d", "e", "f"};
    for (quint64 seed = 0; seed < 100; ++seed) {
        const Drawn quiz = loaded(questionsWithAnswers(answers), seed);
        QCOMPARE(choicesOf(quiz, 0).count(QString()), 1);
        for (int i = 1; i < 6; ++i)
            QVERIFY(!choicesOf(quiz, i).contains(QString()));
    }
}

// offered is the number of distinct answers: two for true/false, one when every answer is x.
void TestQuiz::tooFewDifferentAnswersNeverHang_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("offered");
    QTest::addRow("true/false") << QStringList{"True", "False", "True", "False", "True", "True"} << 2;
    QTest::addRow("all equal") << QStringList{"x", "x", "x", "x", "x", "x"} << 1;
    QTest::addRow("three different") << QStringList{"a", "b", "c", "a", "b", "c"} << 3;
}

void TestQuiz::tooFewDifferentAnswersNeverHang()
{
    QFETCH(QStringList, answers);
    QFETCH(int, offered);
    QSet<int> correctPositions;
    // For each question, only the first offered slots are filled, distinct, with the answer once;
    // across 100 seeds the answer must land in every filled position.
    for (quint64 seed = 0; seed < 100; ++seed) {
        const Drawn quiz = loaded(questionsWithAnswers(answers), seed);
        for (int i = 0; i <= quiz.lastQuestion; ++i) {
            const QStringList choices = choicesOf(quiz, i);
            QCOMPARE(quiz.choicesOf(i), offered);
            const QStringList filled = choices.mid(0, offered);
            QCOMPARE(filled.count(answers.at(i)), 1);
            QCOMPARE(QSet<QString>(filled.begin(), filled.end()).size(), offered);
            for (int j = offered; j < 4; ++j)
                QCOMPARE(choices.at(j), QString());
            correctPositions.insert(static_cast<int>(filled.indexOf(answers.at(i))));
        }
    }
    QCOMPARE(correctPositions.size(), offered);
}

// On one session switched back and forth, In Order maps a step to the same index and Random maps
// it through the drawn order.
void TestQuiz::questionIndexAtFollowsOrder()
{
    const Drawn quiz = loaded(numberedQuestions(10), 3);
    QuizSession session;
    session.loadPrepared(quiz.questions, quiz.order, QStringLiteral("T"), QString());
    for (int step = 0; step < 10; ++step) {
        session.setOrder(Order::InOrder);
        QCOMPARE(session.questionIndexAt(step), step);
        session.setOrder(Order::Random);
        QCOMPARE(session.questionIndexAt(step), quiz.order.at(step));
    }
}

// The rows expect two decimals cut off, not rounded, so 2 of 3 reads 66.66; trailing zeros go, so
// 6 of 6 reads 100 and 1 of 8 reads 12.5.
void TestQuiz::percentScore_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("text");
    QTest::addRow("0 of 1") << 0 << 1 << "0";
    QTest::addRow("2 of 3") << 2 << 3 << "66.66";
    QTest::addRow("1 of 8") << 1 << 8 << "12.5";
    QTest::addRow("6 of 6") << 6 << 6 << "100";
    QTest::addRow("57 of 100") << 57 << 100 << "56.99";
    QTest::addRow("6 of 7") << 6 << 7 << "85.71";
    QTest::addRow("3 of 8") << 3 << 8 << "37.5";
}

void TestQuiz::percentScore()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    QFETCH(QString, text);
    // The namespace is written out because the slot of the same name would hide the free function.
    QCOMPARE(scoreText(quorbel::percentScore(correct, answered)), text);
}

void TestQuiz::benchmarkLargestTest()
{
    // Ordering and building the choices of the largest test a student can load.
    const QVector<Question> questions = numberedQuestions(MaximumQuestions);
    // Raising the seed makes each benchmark pass load a new draw instead of repeating one.
    quint64 seed = 0;
    QBENCHMARK
    {
        const Drawn quiz = loaded(questions, seed++);
        QCOMPARE(quiz.lastQuestion, MaximumQuestions - 1);
    }
}

QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
