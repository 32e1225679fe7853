#include "quiz/quizsession.h"

#include "quiz/scoring.h"
#include "quiz/testloader.h"
#include "testfile/testfile.h"

#include <QDir>

#include <algorithm>

namespace quorbel {

namespace {
const QString SelfRunnerName = QStringLiteral("self runner");
} // namespace

QString shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            shown.append(u'\n');
            break;
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
        case 0xFDD0: // the text box's own frame marks
        case 0xFDD1:
            shown.append(u'\n');
            break;
        case 0x00A0: // no-break space
            shown.append(u' ');
            break;
        default:
            shown.append(QChar(c));
        }
    }
    return shown;
}

LoadOutcome QuizSession::load(const QString &path, const std::function<quint64()> &seed)
{
    LoadOutcome outcome;
    const Expected<TestFile> read = readTestFile(path);
    if (!read) {
        outcome.error = read.error().message;
        return outcome;
    }
    const TestFile &contents = *read;
    // A test too short to offer real choices is refused, leaving everything as it
    // was, so the student can simply pick another one.
    if (contents.questions.size() < MinimumQuestions) {
        const qsizetype count = contents.questions.size();
        outcome.error =
            QStringLiteral("“%1” cannot be taken: it has %2 %3, and a test needs at least %4 questions.")
                .arg(QDir::toNativeSeparators(path))
                .arg(count)
                .arg(count == 1 ? QStringLiteral("question") : QStringLiteral("questions"))
                .arg(MinimumQuestions);
        return outcome;
    }
    m_testPath = path;
    m_title = contents.title;
    m_baseTitle = contents.title;
    storeQuestions(m_state, contents.questions);
    m_answerPool = m_state.answers.items().mid(0, m_state.lastQuestion + 1);
    m_random.emplace(seed());
    drawOrder(m_state, *m_random);
    buildChoices(m_state, *m_random);
    m_step = 0;
    m_loaded = true;
    outcome.ok = true;
    return outcome;
}

void QuizSession::loadPrepared(const QuizState &state, const QString &title, const QString &path)
{
    m_state = state;
    m_title = title;
    m_baseTitle = title;
    m_answerPool = state.answers.items().mid(0, state.lastQuestion + 1);
    m_testPath = path;
    m_random.reset();
    m_step = 0;
    m_loaded = true;
}

void QuizSession::resume(const SavedTest &saved, const QString &path)
{
    QuizState state;
    const int count = static_cast<int>(saved.steps.size());
    state.choiceCount.fill(4, count);
    // The steps become the questions in the order they were presented, so either
    // order mode presents them as they were drawn.
    for (int i = 0; i < count; ++i) {
        const SavedStep &step = saved.steps.at(i);
        state.numbers.set(i, QString::number(i + 1));
        state.drawnOrder.set(i, QString::number(i + 1));
        state.stationaryParts.set(i, step.stationary);
        state.fluidParts.set(i, step.fluid);
        state.answers.set(i, step.answer);
        int offered = 0;
        // An empty answer is offered at its drawn place: the first empty choice.
        bool ownPlaced = !step.answer.isEmpty();
        for (int j = 0; j < 4; ++j) {
            state.choices[j].set(i, step.choices[j]);
            if (!step.choices[j].isEmpty() || !ownPlaced) {
                offered = j + 1;
                ownPlaced = ownPlaced || step.choices[j].isEmpty();
            }
        }
        state.choiceCount[i] = offered;
    }
    state.questionCount = count;
    state.firstQuestion = 0;
    state.lastQuestion = count - 1;

    m_state = state;
    m_random.reset();
    // The snapshot does not record the order mode; the steps are already in the
    // order they were presented, which is what In Order now gives.
    m_order = Order::InOrder;
    m_orderChosen = true;
    m_title = saved.title;
    m_baseTitle = saved.title;
    m_answerPool = m_state.answers.items();
    m_testPath = path;
    m_correctCount = 0;
    m_answered = 0;
    m_chosenOption = 0;
    for (int k = 0; k < count && !saved.steps.at(k).verdict.isEmpty(); ++k) {
        recordShown(k);
        m_state.chosenAnswers.set(k, saved.steps.at(k).chosen);
        m_state.verdicts.set(k, saved.steps.at(k).verdict);
        if (saved.steps.at(k).verdict == QLatin1String("Correct"))
            ++m_correctCount;
        m_answered = k + 1;
    }
    if (m_answered > 0) {
        m_score = percentScore(m_correctCount, m_answered);
    } else {
        // Before the first answer the snapshot carries the score that stood then.
        bool isNumber = false;
        const double written = saved.scoreText.toDouble(&isNumber);
        m_score = isNumber ? std::optional<double>(written) : std::nullopt;
    }
    m_finished = count > 0 && m_answered == count;
    m_step = m_finished ? count - 1 : m_answered;
    m_loaded = true;
}

int QuizSession::wrongCount() const
{
    int wrong = 0;
    for (int k = m_state.firstQuestion; k <= m_state.lastQuestion; ++k)
        if (m_state.verdicts.at(k) == QLatin1String("Wrong"))
            ++wrong;
    return wrong;
}

bool QuizSession::retakeWrong(const std::function<quint64()> &seed)
{
    if (!canRetakeWrong())
        return false;
    // In file order, so that "In Order" means the same as for the test itself.
    QVector<int> wrongQuestions;
    for (int k = m_state.firstQuestion; k <= m_state.lastQuestion; ++k)
        if (m_state.verdicts.at(k) == QLatin1String("Wrong"))
            wrongQuestions.append(questionAt(k));
    std::sort(wrongQuestions.begin(), wrongQuestions.end());
    QVector<Question> questions;
    for (int q : std::as_const(wrongQuestions))
        questions.append({QString::number(questions.size() + 1), m_state.stationaryParts.at(q),
                          m_state.fluidParts.at(q), m_state.answers.at(q)});

    m_state = QuizState();
    storeQuestions(m_state, questions);
    m_random.emplace(seed());
    drawOrder(m_state, *m_random);
    buildChoices(m_state, *m_random, m_answerPool);
    m_title = m_baseTitle + QStringLiteral(" (wrong answers)");
    m_step = 0;
    m_chosenOption = 0;
    m_correctCount = 0;
    m_answered = 0;
    m_finished = false;
    m_loaded = true;
    return true;
}

void QuizSession::reset()
{
    m_loaded = false;
    m_state.clearLists();
    m_orderChosen = true;
    m_finished = false;
    m_correctCount = 0;
}

void QuizSession::redrawChoices()
{
    if (m_random)
        buildChoices(m_state, *m_random);
}

void QuizSession::setOrder(Order order)
{
    m_order = order;
    m_orderChosen = true;
}

bool QuizSession::isSelfRunner() const
{
    return m_studentName == SelfRunnerName;
}

bool QuizSession::canStart() const
{
    return !m_studentName.isEmpty() && m_orderChosen && m_loaded;
}

int QuizSession::questionAt(int step) const
{
    return questionIndexAt(m_state, step, inOrder());
}

void QuizSession::recordShown(int k)
{
    const int q = questionAt(k);
    const QString fluid = shownText(m_state.fluidParts.at(q));
    m_state.shownStationary.set(k, shownText(m_state.stationaryParts.at(q)));
    m_state.shownFluid.set(k, fluid);
    for (int j = 0; j < 4; ++j)
        m_state.shownChoices[j].set(k, shownText(m_state.choices[j].at(q)));
    // The answer recorded as correct is that of the question with this fluid part;
    // when several share it, the last of them in the file wins.
    for (int i = m_state.firstQuestion; i <= m_state.lastQuestion; ++i)
        if (m_state.fluidParts.at(i) == fluid)
            m_state.correctAnswers.set(k, m_state.answers.at(i));
}

PresentedStep QuizSession::present()
{
    const int k = m_step;
    recordShown(k);
    PresentedStep shown;
    shown.step = k;
    shown.stationary = m_state.shownStationary.at(k);
    shown.fluid = m_state.shownFluid.at(k);
    for (int j = 0; j < 4; ++j)
        shown.choices[j] = m_state.shownChoices[j].at(k);
    shown.offered = m_state.choicesOf(questionAt(k));
    return shown;
}

bool QuizSession::choose(int option)
{
    if (m_finished)
        return false;
    m_chosenOption = option;
    return true;
}

Marking QuizSession::submit()
{
    const int k = m_step;
    const int q = questionAt(k);
    Marking marking;
    // The choice that holds the question's own answer; the last one when no other does.
    for (int j = 0; j < 3; ++j) {
        if (m_state.choices[j].at(q) == m_state.answers.at(q)) {
            marking.correctOption = j;
            break;
        }
    }
    marking.chosenOption = m_chosenOption;
    const QString chosen = m_state.shownChoices[m_chosenOption].at(k);
    m_state.chosenAnswers.set(k, chosen);
    marking.right = marking.correctOption == marking.chosenOption;
    if (marking.right)
        ++m_correctCount;
    m_state.verdicts.set(k, marking.right ? QStringLiteral("Correct") : QStringLiteral("Wrong"));
    m_answered = k + 1;
    m_score = percentScore(m_correctCount, m_answered);
    marking.matchesRecordedAnswer = chosen == m_state.correctAnswers.at(k);

    m_step = k + 1;
    if (!m_finished && m_step > m_state.lastQuestion) {
        m_step = m_state.lastQuestion;
        m_finished = true;
        marking.finished = true;
    }
    return marking;
}

std::optional<int> QuizSession::automaticChoice() const
{
    const QString correct = m_state.correctAnswers.at(m_step);
    const int offered = m_state.choicesOf(questionAt(m_step));
    for (int j = 0; j < offered && j < 4; ++j)
        if (m_state.shownChoices[j].at(m_step) == correct)
            return j;
    return std::nullopt;
}

QString QuizSession::tallyText() const
{
    return QStringLiteral("%1/%2").arg(m_correctCount).arg(m_answered);
}

QString QuizSession::scoreCaption() const
{
    return scoreText(m_score) + QStringLiteral(" %");
}

ReviewStep QuizSession::reviewForward()
{
    ++m_step;
    if (m_step > m_state.lastQuestion)
        m_step = m_state.firstQuestion;
    return reviewStep();
}

ReviewStep QuizSession::reviewBack()
{
    --m_step;
    if (m_step < m_state.firstQuestion)
        m_step = m_state.lastQuestion;
    return reviewStep();
}

ReviewStep QuizSession::reviewStep() const
{
    const int k = m_step;
    ReviewStep review;
    review.step = k;
    review.stationary = m_state.shownStationary.at(k);
    review.fluid = m_state.shownFluid.at(k);
    for (int j = 0; j < 4; ++j)
        review.choices[j] = m_state.shownChoices[j].at(k);
    const QString correct = m_state.correctAnswers.at(k);
    const QString chosen = m_state.chosenAnswers.at(k);
    for (int j = 0; j < 4; ++j) {
        review.isCorrect[j] = review.choices[j] == correct;
        if (review.isCorrect[j])
            review.right = true;
    }
    for (int j = 0; j < 4; ++j) {
        if (review.choices[j] == chosen) {
            review.chosenOption = j;
            if (review.choices[j] != correct)
                review.right = false;
        }
    }
    return review;
}

QVector<ResultsRecord> QuizSession::resultsRecords(bool finished) const
{
    const QuizState &quiz = m_state;
    QVector<ResultsRecord> records;

    // Before any test is loaded there are no steps, yet a block still shows the one
    // empty question record that a results reader expects between titles and "EOR".
    if (quiz.lastQuestion < quiz.firstQuestion) {
        ResultsRecord empty;
        empty[0] = QString::number(quiz.firstQuestion + 1);
        records.append(empty);
        return records;
    }

    records.reserve(quiz.lastQuestion - quiz.firstQuestion + 1);
    for (int p = quiz.firstQuestion; p <= quiz.lastQuestion; ++p) {
        ResultsRecord record;
        record[0] = QString::number(p + 1);
        record[1] = quiz.verdicts.at(p);
        record[5] = quiz.chosenAnswers.at(p);
        if (finished) {
            // A completed test keeps the texts recorded at each step.
            record[2] = quiz.shownStationary.at(p);
            record[3] = quiz.shownFluid.at(p);
            record[4] = quiz.correctAnswers.at(p);
            for (int c = 0; c < 4; ++c)
                record[6 + c] = quiz.shownChoices[c].at(p);
        } else {
            // An unfinished one takes them from the test in the order of presentation;
            // a step without a drawn question reads as an index before the start,
            // where every list yields empty text.
            const int q = inOrder() ? p : questionIndexAt(quiz, p, false);
            record[2] = quiz.stationaryParts.at(q);
            record[3] = quiz.fluidParts.at(q);
            record[4] = quiz.answers.at(q);
            for (int c = 0; c < 4; ++c)
                record[6 + c] = quiz.choices[c].at(q);
        }
        records.append(record);
    }
    return records;
}

ResultsBlock QuizSession::resultsBlock(bool finished, const QString &typedName, const QString &stamp,
                                       const QString &countText) const
{
    ResultsBlock block;
    block.finished = finished;
    block.countText = countText;
    block.scoreText = scoreText(m_score);
    block.cleanedName = cleanStudentName(typedName);
    block.stamp = stamp;
    block.title = m_title;
    block.records = resultsRecords(finished);
    return block;
}

} // namespace quorbel
