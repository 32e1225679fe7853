#include "quiz/quizstate.h"
#include "quiz/scoring.h"
#include "quiz/testloader.h"

#include <QSet>
#include <QtTest>

using namespace quorbel;

namespace {
QVector<Question> questionsWithAnswers(const QStringList &answers)
{
    QVector<Question> questions;
    for (int i = 0; i < answers.size(); ++i)
        questions.append(
            {QString::number(i + 1), QStringLiteral("S"), QStringLiteral("F%1").arg(i), answers.at(i)});
    return questions;
}

QVector<Question> numberedQuestions(int count)
{
    QStringList answers;
    for (int i = 1; i <= count; ++i)
        answers << QStringLiteral("A%1").arg(i);
    return questionsWithAnswers(answers);
}

QuizState loaded(const QVector<Question> &questions, quint64 seed)
{
    QuizState quiz;
    storeQuestions(quiz, questions);
    RandomSource random(seed);
    drawOrder(quiz, random);
    buildChoices(quiz, random);
    return quiz;
}

QStringList choicesOf(const QuizState &quiz, int question)
{
    QStringList choices;
    for (const TextList &position : quiz.choices)
        choices << position.at(question);
    return choices;
}
} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textListReadsPastEndAsEmpty();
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
    void percentScore_data();
    void percentScore();
    void benchmarkLargestTest();
};

void TestQuiz::textListReadsPastEndAsEmpty()
{
    TextList list;
    QCOMPARE(list.at(0), QString());
    list.set(0, QStringLiteral("a"));
    list.set(1, QStringLiteral("b"));
    QCOMPARE(list.at(1), QStringLiteral("b"));
    QCOMPARE(list.at(5), QString());
    QCOMPARE(list.at(-1), QString());
    list.clear();
    QCOMPARE(list.size(), 0);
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

void TestQuiz::storeKeepsAtMost498()
{
    QFETCH(int, records);
    QFETCH(int, kept);
    QuizState quiz;
    QCOMPARE(storeQuestions(quiz, numberedQuestions(records)), kept);
    QCOMPARE(quiz.firstQuestion, 0);
    QCOMPARE(quiz.lastQuestion, kept - 1);
    QCOMPARE(quiz.answers.at(kept - 1), QStringLiteral("A%1").arg(kept));
    QCOMPARE(quiz.answers.at(kept), QString());
}

void TestQuiz::orderIsPermutationAndNumbersCountUp()
{
    QVector<Question> questions = numberedQuestions(40);
    for (Question &question : questions)
        question.number = QStringLiteral("99"); // the file's numbers are not kept
    const QuizState quiz = loaded(questions, 7);
    QSet<QString> seen;
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(quiz.numbers.at(i), QString::number(i + 1));
        QCOMPARE(quiz.unplaced.at(i), QString());
        seen.insert(quiz.drawnOrder.at(i));
    }
    QCOMPARE(seen.size(), 40);
    for (int n = 1; n <= 40; ++n)
        QVERIFY(seen.contains(QString::number(n)));
}

void TestQuiz::seededLoadsRepeatAndDiffer()
{
    const QVector<Question> questions = numberedQuestions(30);
    const QuizState a = loaded(questions, 1);
    const QuizState b = loaded(questions, 1);
    const QuizState c = loaded(questions, 2);
    QCOMPARE(a.drawnOrder.items(), b.drawnOrder.items());
    QCOMPARE(a.choices[0].items(), b.choices[0].items());
    QVERIFY(a.drawnOrder.items() != c.drawnOrder.items());
}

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
    for (quint64 seed = 0; seed < 200; ++seed) {
        const QuizState quiz = loaded(questionsWithAnswers(answers), seed);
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
        const QuizState quiz = loaded(questions, static_cast<quint64>(seed));
        counts[choicesOf(quiz, 2).indexOf(QStringLiteral("A3"))]++;
    }
    // Each position expects 100; a fair draw stays well inside these bounds.
    for (int count : counts)
        QVERIFY2(count > 60 && count < 140, qPrintable(QString::number(count)));
}

void TestQuiz::sharedAnswerNeverShownTwice()
{
    const QStringList answers{"same", "same", "b", "c", "d", "e"};
    for (quint64 seed = 0; seed < 100; ++seed) {
        const QuizState quiz = loaded(questionsWithAnswers(answers), seed);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(choicesOf(quiz, i).count(QStringLiteral("same")), 1);
    }
}

void TestQuiz::emptyAnswerOnlyAtItsOwnQuestion()
{
    const QStringList answers{"", "b", "c", "d", "e", "f"};
    for (quint64 seed = 0; seed < 100; ++seed) {
        const QuizState quiz = loaded(questionsWithAnswers(answers), seed);
        QCOMPARE(choicesOf(quiz, 0).count(QString()), 1);
        for (int i = 1; i < 6; ++i)
            QVERIFY(!choicesOf(quiz, i).contains(QString()));
    }
}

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
    for (quint64 seed = 0; seed < 100; ++seed) {
        const QuizState quiz = loaded(questionsWithAnswers(answers), seed);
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

void TestQuiz::questionIndexAtFollowsOrder()
{
    const QuizState quiz = loaded(numberedQuestions(10), 3);
    for (int step = 0; step < 10; ++step) {
        QCOMPARE(questionIndexAt(quiz, step, true), step);
        QCOMPARE(questionIndexAt(quiz, step, false), quiz.drawnOrder.at(step).toInt() - 1);
    }
}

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
    QCOMPARE(scoreText(quorbel::percentScore(correct, answered)), text);
}

void TestQuiz::benchmarkLargestTest()
{
    // Ordering and building the choices of the largest test a student can load.
    const QVector<Question> questions = numberedQuestions(MaximumQuestions);
    quint64 seed = 0;
    QBENCHMARK
    {
        const QuizState quiz = loaded(questions, seed++);
        QCOMPARE(quiz.lastQuestion, MaximumQuestions - 1);
    }
}

QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
