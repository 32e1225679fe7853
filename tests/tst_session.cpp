/*
 * Drives QuizSession without any window. Each test writes a small test file into a temporary
 * folder, loads it through a callable that hands out seeds, and then runs the attempt step by step
 * with present(), choose() and submit(). It checks the markings, score captions, tallies, results
 * blocks, review navigation and the phase the session reports after each call. The order present,
 * choose, submit is kept throughout, because a choice is only taken for the step last presented.
 * The expected texts rely on each numbered question n having fluid "Qn" and answer "An".
 */
#include "quiz/quizsession.h"
#include "quiz/testloader.h"
#include "testfile/testfile.h"

#include "fixtures.h"
#include "testenvironment.h"

#include <QDir>
#include <QtTest>

#include <algorithm>

using namespace quorbel;

namespace {

// A session that has loaded a test file of the given questions.
void loadSession(QuizSession &session, const QTemporaryDir &dir, const QVector<Question> &questions)
{
    // The file sits inside the temporary folder, so it goes away with dir when the test ends.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("t.csv"));
    QVERIFY(writeTestFile(path, QStringLiteral("Sample"), questions).has_value());
    // The callable gives 7 on its first call, 8 on the next, and so on, so every run draws the
    // same order.
    quint64 seed = 7;
    // QVERIFY returns from this void helper on failure; QtTest has already recorded the failure,
    // so the caller's later checks fail too.
    QVERIFY(session.load(path, [&seed] { return seed++; }).has_value());
}

// Returns the slot whose presented text equals text, or -1 when no slot holds it, so the caller
// can find the right option after the choices are shuffled.
int optionHolding(const PresentedStep &step, const QString &text)
{
    // Choices are compared as whole strings, so an empty slot only matches an empty text.
    const auto found = std::find(step.choices.begin(), step.choices.end(), text);
    return found == step.choices.end() ? -1 : static_cast<int>(found - step.choices.begin());
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takesWholeTestWithoutWindows();
    void marksByQuestionInEitherOrder_data();
    void marksByQuestionInEitherOrder();
    void sharedFluidPartRecordsLaterAnswer();
    void emptySlotsCannotBePicked();
    void reviewWrapsAndShowsMarking();
    void refusesShortTestWithoutDrawing_data();
    void refusesShortTestWithoutDrawing();
    void resetKeepsScoreUntilNextAnswer();
    void phaseFollowsTheAttempt();
    void blockCountsQuestionsOnceATestWasShown();
    void drawnQuestionsLastThroughSaveResumeAndRetake();
    void shownTextFollowsLineEnds_data();
    void shownTextFollowsLineEnds();
};

// A session with a student name set and Random order runs itself: automaticChoice supplies the
// right slot at every step until the test is finished.
void TestSession::takesWholeTestWithoutWindows()
{
    QTemporaryDir dir;
    QuizSession session;
    loadSession(session, dir, numberedQuestions(8));
    session.setStudentName(QStringLiteral("self runner"));
    session.setOrder(Order::Random);
    QVERIFY(session.isSelfRunner());
    QVERIFY(session.canStart());
    // steps counts submitted answers; a marking must say finished on the eighth answer and only
    // then.
    int steps = 0;
    while (!session.isFinished()) {
        session.present();
        const std::optional<int> option = session.automaticChoice();
        QVERIFY(option);
        QVERIFY(session.choose(*option));
        const Marking marking = session.submit();
        QVERIFY(marking.right);
        QVERIFY(marking.matchesRecordedAnswer);
        QCOMPARE(marking.finished, ++steps == 8);
    }
    QCOMPARE(session.correctCount(), 8);
    QCOMPARE(session.tallyText(), QStringLiteral("8/8"));
    QCOMPARE(session.scoreCaption(), QStringLiteral("100 %"));
    // After the last answer the current step stays on the last index, 7, instead of moving past
    // the end.
    QCOMPARE(session.currentStep(), 7);
    QVERIFY(!session.choose(0)); // a finished test takes no more choices

    const ResultsBlock block =
        session.resultsBlock(true, QStringLiteral("self runner"), QStringLiteral("stamp"));
    const QString text = formatResultsBlock(block);
    // A completed block opens with BOR, then the score, name, stamp and title, and ends with CR
    // LF.
    QVERIFY(text.startsWith(QStringLiteral("BOR,100 %,self runner,stamp,Sample\r\n")));
    QCOMPARE(block.records.size(), 8);
    // Records follow the drawn order. Record k holds question q = drawnOrder()[k], so its fluid is
    // "Q(q+1)" and its chosen text is "A(q+1)".
    for (int step = 0; step < 8; ++step) {
        const int q = session.drawnOrder().at(step);
        QCOMPARE(block.records.at(step).verdict, Verdict::Right);
        QCOMPARE(block.records.at(step).fluid, QStringLiteral("Q%1").arg(q + 1));
        QCOMPARE(block.records.at(step).chosen, QStringLiteral("A%1").arg(q + 1));
    }
}

void TestSession::marksByQuestionInEitherOrder_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<bool>>("rights");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("tally");
    // Captions keep two decimals without rounding. 5 of 6 is 0.8333…, giving "83.33 %", and 2 of 3
    // gives "66.66 %", not "66.67 %".
    const QList<bool> allRight{true, true, true, true, true, true};
    const QList<bool> oneWrong{true, false, true, true, true, true};
    QTest::addRow("in order, all right") << false << allRight << "100 %"
                                         << "6/6";
    QTest::addRow("random, all right") << true << allRight << "100 %"
                                       << "6/6";
    QTest::addRow("random, one wrong") << true << oneWrong << "83.33 %"
                                       << "5/6";
    // Rows with fewer than six answers leave the test unfinished; the caption and tally then count
    // only the steps answered.
    QTest::addRow("random, two of three") << true << QList<bool>{true, false, true} << "66.66 %"
                                          << "2/3";
    QTest::addRow("in order, none right") << false << QList<bool>{false, false} << "0 %"
                                          << "0/2";
}

void TestSession::marksByQuestionInEitherOrder()
{
    QFETCH(bool, random);
    QFETCH(QList<bool>, rights);
    QFETCH(QString, score);
    QFETCH(QString, tally);
    QTemporaryDir dir;
    QuizSession session;
    loadSession(session, dir, numberedQuestions(6));
    session.setOrder(random ? Order::Random : Order::InOrder);
    QList<Verdict> verdicts;
    for (int step = 0; step < rights.size(); ++step) {
        const PresentedStep shown = session.present();
        QCOMPARE(shown.step, step);
        // In order, step k asks question k; in Random order the session's drawnOrder maps each
        // step to a question.
        const int q = random ? session.drawnOrder().at(step) : step;
        QCOMPARE(session.questionIndexAt(step), q);
        QCOMPARE(shown.fluid, QStringLiteral("Q%1").arg(q + 1));
        const int correct = optionHolding(shown, QStringLiteral("A%1").arg(q + 1));
        QVERIFY(correct >= 0);
        // A wrong answer takes the slot after the right one, wrapping over four slots: a right
        // answer in slot 3 gives a wrong choice of 0.
        const int chosen = rights.at(step) ? correct : (correct + 1) % 4;
        session.choose(chosen);
        const Marking marking = session.submit();
        QCOMPARE(marking.correctOption, correct);
        QCOMPARE(marking.chosenOption, chosen);
        QCOMPARE(marking.right, rights.at(step));
        QCOMPARE(marking.matchesRecordedAnswer, rights.at(step));
        // The step keeps the text of the chosen slot as well as its index, so the record still
        // reads right if the slots are later redrawn.
        QCOMPARE(session.step(step).chosenText, shown.choices[chosen]);
        QCOMPARE(session.step(step).chosen, std::optional<int>(chosen));
        verdicts << (rights.at(step) ? Verdict::Right : Verdict::Wrong);
    }
    QList<Verdict> marked;
    for (const Step &step : session.steps())
        marked << step.verdict;
    QCOMPARE(marked, verdicts);
    QCOMPARE(session.scoreCaption(), score);
    QCOMPARE(session.tallyText(), tally);
    // Only the rows that answer all six questions finish the test.
    QCOMPARE(session.isFinished(), rights.size() == 6);
}

void TestSession::sharedFluidPartRecordsLaterAnswer()
{
    // Questions 2 and 5 ask the same; the answer recorded for both is question 5's.
    QVector<Question> questions = numberedQuestions(6);
    // Questions 2 and 5 get the same fluid text while their answers stay A2 and A5.
    questions[1].fluid = QStringLiteral("Same");
    questions[4].fluid = QStringLiteral("Same");
    QTemporaryDir dir;
    QuizSession session;
    loadSession(session, dir, questions);
    session.setStudentName(QStringLiteral("Ann"));
    QList<Marking> markings;
    for (int step = 0; step < 6; ++step) {
        const PresentedStep shown = session.present();
        // Each step is answered with its own question's answer, so step 1 chooses "A2".
        session.choose(optionHolding(shown, QStringLiteral("A%1").arg(step + 1)));
        markings << session.submit();
    }
    // Both steps that share the fluid record the answer of the later one in file order, A5; an
    // unshared step keeps its own.
    QCOMPARE(session.step(1).correctAnswer, QStringLiteral("A5"));
    QCOMPARE(session.step(4).correctAnswer, QStringLiteral("A5"));
    QCOMPARE(session.step(0).correctAnswer, QStringLiteral("A1"));
    // Its own answer still counts as right, but does not match the recorded one.
    QVERIFY(markings.at(1).right);
    QVERIFY(!markings.at(1).matchesRecordedAnswer);
    QVERIFY(markings.at(4).matchesRecordedAnswer);
    QCOMPARE(session.scoreCaption(), QStringLiteral("100 %"));
    // The record of step 1 carries A5 as the correct answer, A2 as the chosen text, and still a
    // Right verdict.
    const QVector<ResultsRecord> records = session.resultsRecords(true);
    QCOMPARE(records.at(1).correctAnswer, QStringLiteral("A5"));
    QCOMPARE(records.at(1).chosen, QStringLiteral("A2"));
    QCOMPARE(records.at(1).verdict, Verdict::Right);
}

void TestSession::emptySlotsCannotBePicked()
{
    QVector<Question> questions = numberedQuestions(6);
    // The answers alternate True and False, so the whole test has only two different answers to
    // draw choices from.
    for (int i = 0; i < 6; ++i)
        questions[i].answer = i % 2 ? QStringLiteral("False") : QStringLiteral("True");
    QTemporaryDir dir;
    QuizSession session;
    loadSession(session, dir, questions);
    for (int step = 0; step < 6; ++step) {
        const PresentedStep shown = session.present();
        // With two different answers each step offers two slots and leaves slots 2 and 3 as empty
        // strings.
        QCOMPARE(shown.offered, 2);
        QCOMPARE(shown.choices[2], QString());
        QCOMPARE(shown.choices[3], QString());
        const std::optional<int> option = session.automaticChoice();
        // The automatic choice must point at one of the two filled slots, never at an empty one.
        QVERIFY(option && *option < 2);
        session.choose(*option);
        QVERIFY(session.submit().right);
    }
    QVERIFY(session.isFinished());
}

void TestSession::reviewWrapsAndShowsMarking()
{
    QTemporaryDir dir;
    QuizSession session;
    loadSession(session, dir, numberedQuestions(6));
    for (int step = 0; step < 6; ++step) {
        const PresentedStep shown = session.present();
        const int correct = optionHolding(shown, QStringLiteral("A%1").arg(step + 1));
        // Only step 0 is answered wrong, with the slot after its right one; steps 1 to 5 are
        // answered right.
        session.choose(step == 0 ? (correct + 1) % 4 : correct);
        session.submit();
    }
    // The finished test stands on step 5, so moving forward wraps round to step 0.
    ReviewStep review = session.reviewForward(); // from the last step round to the first
    QCOMPARE(review.step, 0);
    QCOMPARE(review.fluid, QStringLiteral("Q1"));
    // If no slot holds "A1", correct becomes 4 and the next check fails.
    const int correct = static_cast<int>(std::find(review.choices.begin(), review.choices.end(), "A1") -
                                         review.choices.begin());
    QVERIFY(correct < 4);
    QCOMPARE(review.isCorrect[correct], true);
    // Exactly one slot of a reviewed step is flagged as correct.
    QCOMPARE(std::count(review.isCorrect.begin(), review.isCorrect.end(), true), 1);
    QCOMPARE(review.chosenOption, (correct + 1) % 4);
    QCOMPARE(review.right, std::optional<bool>(false));
    // Moving back from step 0 wraps to the last step, 5, and from there goes on to 4.
    review = session.reviewBack();
    QCOMPARE(review.step, 5);
    QCOMPARE(review.right, std::optional<bool>(true));
    QCOMPARE(review.choices[review.chosenOption], QStringLiteral("A6"));
    QCOMPARE(session.reviewBack().step, 4);
}

void TestSession::refusesShortTestWithoutDrawing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addRow("plain name") << QStringLiteral("five.csv");
    // The name goes into the message whole, not taken for the places of its figures.
    QTest::addRow("percent signs in the name") << QStringLiteral("Quiz %1 of %2.csv");
}

void TestSession::refusesShortTestWithoutDrawing()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(fileName);
    QVERIFY(writeTestFile(path, QStringLiteral("Five"), numberedQuestions(5)).has_value());
    QuizSession session;
    int seedsAsked = 0;
    // seedsAsked counts calls of the seed callable; it must stay 0, because a five-question file
    // is refused before any draw.
    const Expected<void> outcome = session.load(path, [&seedsAsked] { return quint64(++seedsAsked); });
    QVERIFY(!outcome);
    QCOMPARE(outcome.error().code, Error::Code::TooFewQuestions);
    // The message states the minimum of six questions and the file's path in native separators.
    QVERIFY2(outcome.error().message.contains(QStringLiteral("at least 6 questions")),
             qPrintable(outcome.error().message));
    QVERIFY2(outcome.error().message.contains(QDir::toNativeSeparators(path)),
             qPrintable(outcome.error().message));
    QCOMPARE(seedsAsked, 0);
    // A refused load leaves no test loaded and an empty title.
    QVERIFY(!session.isLoaded());
    QCOMPARE(session.title(), QString());
}

void TestSession::resetKeepsScoreUntilNextAnswer()
{
    QTemporaryDir dir;
    QuizSession session;
    loadSession(session, dir, numberedQuestions(6));
    const PresentedStep shown = session.present();
    session.choose(optionHolding(shown, QStringLiteral("A1")));
    session.submit();
    // After one right answer, reset drops the test, the steps and the count, and puts the session
    // in the Between phase.
    session.reset();
    QVERIFY(!session.isLoaded());
    QCOMPARE(session.correctCount(), 0);
    QVERIFY(session.steps().isEmpty());
    QCOMPARE(session.phase(), Phase::Between);
    // Only the caption survives a reset; here it still shows 1 of 1 right.
    QCOMPARE(session.scoreCaption(), QStringLiteral("100 %")); // until the next answer is marked
}

void TestSession::phaseFollowsTheAttempt()
{
    QTemporaryDir dir;
    QuizSession session;
    // A new session and a reset before any load both report NoTest, because no test has been shown
    // in this run.
    QCOMPARE(session.phase(), Phase::NoTest);
    session.reset(); // the window's start-up reset: still no test of this run
    QCOMPARE(session.phase(), Phase::NoTest);
    loadSession(session, dir, numberedQuestions(6));
    QCOMPARE(session.phase(), Phase::Ready);
    for (int step = 0; step < 6; ++step) {
        const PresentedStep shown = session.present();
        QCOMPARE(session.phase(), Phase::Choosing);
        // The last step is answered with "A1", which is wrong for Q6, so the retake below has a
        // question to offer.
        session.choose(optionHolding(shown, QStringLiteral("A%1").arg(step == 5 ? 1 : step + 1)));
        session.submit();
        // Each marked step reports Marked until the last one, whose submit moves the session
        // straight to Reviewing.
        QCOMPARE(session.phase(), step < 5 ? Phase::Marked : Phase::Reviewing);
    }
    session.reviewForward();
    QCOMPARE(session.phase(), Phase::Reviewing);
    session.present(); // a finished test takes no more choices
    QCOMPARE(session.phase(), Phase::Reviewing);
    quint64 seed = 3;
    // A retake of the one wrong answer starts a fresh attempt in the Ready phase.
    QVERIFY(session.retakeWrong([&seed] { return seed; }));
    QCOMPARE(session.phase(), Phase::Ready);
    session.reset();
    QCOMPARE(session.phase(), Phase::Between);
    // A refused test leaves the phase as it was.
    const QString shortTest = QDir(dir.path()).filePath(QStringLiteral("five.csv"));
    QVERIFY(writeTestFile(shortTest, QStringLiteral("Five"), numberedQuestions(5)).has_value());
    // The five-question file is refused, and the phase stays Between.
    QVERIFY(!session.load(shortTest, [&seed] { return seed; }));
    QCOMPARE(session.phase(), Phase::Between);
    // endRun forgets that a test was shown, so the phase returns to NoTest, and a reset after that
    // stays there.
    session.endRun();
    QCOMPARE(session.phase(), Phase::NoTest);
    session.reset();
    QCOMPARE(session.phase(), Phase::NoTest);
}

// An attempt of a pooled test is the questions drawn for it: a snapshot resumes those,
// their choices as shown, and a retake of its wrong answers offers a two-choice question
// its two choices again.
void TestSession::drawnQuestionsLastThroughSaveResumeAndRetake()
{
    QTemporaryDir dir;
    QVector<Question> questions = numberedQuestions(12);
    // Questions at even indices (Q1, Q3, …) get one wrong choice only, so each offers exactly two
    // slots.
    for (int i = 0; i < 12; i += 2)
        questions[i].wrongChoices = {QStringLiteral("W%1").arg(i + 1)};
    const QString path = QDir(dir.path()).filePath(QStringLiteral("pool.csv"));
    TestRules rules;
    // Seven questions are drawn from the pool of twelve, and the session counts only the drawn
    // ones.
    rules.draw = 7;
    QVERIFY(writeTestFile(path, QStringLiteral("Pool"), questions, rules).has_value());
    QuizSession session;
    QVERIFY(session.load(path, [] { return quint64(11); }).has_value());
    session.setStudentName(QStringLiteral("Ann"));
    QCOMPARE(session.questionTotal(), 7);
    // Three steps, each answered wrong where it can be.
    for (int step = 0; step < 3; ++step) {
        const PresentedStep shown = session.present();
        // Takes slot 1 when slot 0 holds the answer, otherwise slot 0, so the choice is wrong even
        // on a two-slot question.
        const int wrong =
            shown.choices[0] == session.questions().at(session.questionIndexAt(step)).answer ? 1 : 0;
        QVERIFY(session.choose(wrong));
        QVERIFY(!session.submit().right);
    }
    SavedTest saved;
    saved.title = session.title();
    saved.name = QStringLiteral("Ann");
    // Unfinished records still list all seven drawn questions, with their choices as shown, after
    // only three answers.
    saved.steps = session.resultsRecords(false);
    QCOMPARE(saved.steps.size(), 7);

    QuizSession resumed;
    // The resumed session rebuilds its questions from the records alone: the same seven fluids,
    // with the same choices in the same slots.
    resumed.resume(saved, path);
    QCOMPARE(resumed.questionTotal(), 7);
    for (int step = 0; step < 7; ++step) {
        QCOMPARE(resumed.questions().at(step).fluid, saved.steps.at(step).fluid);
        QCOMPARE(resumed.questions().at(step).choices, saved.steps.at(step).choices);
    }
    while (!resumed.isFinished()) {
        const PresentedStep shown = resumed.present();
        // The remaining four steps are answered wrong in the same way, so all seven steps end
        // wrong.
        QVERIFY(resumed.choose(shown.choices[0] == resumed.questions().at(shown.step).answer ? 1 : 0));
        resumed.submit();
    }
    QCOMPARE(resumed.wrongCount(), 7);
    QVERIFY(resumed.retakeWrong([] { return quint64(5); }));
    QCOMPARE(resumed.questionTotal(), 7);
    // Each retaken question comes from the seven drawn, never from the five the draw left out.
    for (const QuizQuestion &question : resumed.questions()) {
        QVERIFY2(std::any_of(saved.steps.cbegin(), saved.steps.cend(),
                             [&](const ResultsRecord &r) { return r.fluid == question.fluid; }),
                 qPrintable(question.fluid));
        // An odd number after "Q" marks a question that was given one wrong choice, so it must
        // offer two slots again; the others offer four.
        const bool own = question.fluid.mid(1).toInt() % 2 == 1;
        QCOMPARE(question.offered, own ? 2 : 4);
    }
}

// The header of an unfinished block gives the question count the window shows:
// none before the first test of the run, the last test's after a reset.
void TestSession::blockCountsQuestionsOnceATestWasShown()
{
    QTemporaryDir dir;
    QuizSession session;
    // Before any test of the run is loaded, the count in the header is empty.
    QCOMPARE(session.resultsBlock(false, QStringLiteral("Ann"), QStringLiteral("s")).countText, QString());
    loadSession(session, dir, numberedQuestions(7));
    QCOMPARE(session.resultsBlock(false, QStringLiteral("Ann"), QStringLiteral("s")).countText,
             QStringLiteral("7"));
    session.reset();
    const ResultsBlock afterReset = session.resultsBlock(false, QStringLiteral("Ann"), QStringLiteral("s"));
    // After a reset the header still counts the last test's 7 questions, with numbered records
    // whose fluid is empty.
    QCOMPARE(afterReset.countText, QStringLiteral("7"));
    QCOMPARE(afterReset.records.size(), 7);
    QCOMPARE(afterReset.records.at(6).number, QStringLiteral("7"));
    QCOMPARE(afterReset.records.at(6).fluid, QString());
    // endRun clears that memory, so the count is empty again.
    session.endRun();
    QCOMPARE(session.resultsBlock(false, QStringLiteral("Ann"), QStringLiteral("s")).countText, QString());
}

void TestSession::shownTextFollowsLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addRow("plain") << QStringLiteral("Boston") << QStringLiteral("Boston");
    // CR LF and a lone CR both become LF, a no-break space becomes a plain space, and U+2028 and
    // U+2029 each become LF.
    QTest::addRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
    QTest::addRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::addRow("no-break space") << QStringLiteral("a\u00a0b") << QStringLiteral("a b");
    QTest::addRow("separators") << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a\nb\nc");
}

void TestSession::shownTextFollowsLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text), shown);
}

// QTEST_GUILESS_MAIN runs the tests under a core application, so no window system is needed.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
