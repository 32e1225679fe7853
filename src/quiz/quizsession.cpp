#include "quiz/quizsession.h"

#include "quiz/testloader.h"
#include "results/scoring.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quorbel {

namespace {
const QString SelfRunnerName = QStringLiteral("self runner");
// What a retake's title adds to the test's own.
const QString RetakeSuffix = QStringLiteral(" (wrong answers)");

// Reading a question or step that is not there yields empty texts, as before the
// first test and after a reset.
const QuizQuestion NoQuestion;
const Step NoStep;

QStringList answersOf(const QVector<QuizQuestion> &questions)
{
    QStringList answers;
    answers.reserve(questions.size());
    for (const QuizQuestion &question : questions)
        answers.append(question.answer);
    return answers;
}
} // namespace

Expected<void> QuizSession::load(const QString &path, const std::function<quint64()> &seed)
{
    return load(readTestFileBytes(path), seed);
}

Expected<void> QuizSession::load(const TestFileBytes &picked, const std::function<quint64()> &seed)
{
    const QString &path = picked.path;
    // A test holds its first MaximumQuestions questions; the rest are not even made.
    const Expected<TestFile> read = readTestFile(picked, nullptr, MaximumQuestions);
    if (!read)
        return read.error();
    const TestFile &contents = *read;
    // A test too short to offer real choices is refused, leaving everything as it
    // was, so the student can simply pick another one.
    if (contents.questions.size() < MinimumQuestions) {
        const qsizetype count = contents.questions.size();
        return makeError(
            Error::Code::TooFewQuestions,
            //: %1 is the test's path, %2 the least number of questions a test needs.
            (count == 1
                 ? QCoreApplication::translate(
                       "QuizSession",
                       "“%1” cannot be taken: it has 1 question, and a test needs at least %2 questions.")
                 : QCoreApplication::translate(
                       "QuizSession",
                       "“%1” cannot be taken: it has %n questions, and a test needs at least %2 questions.",
                       nullptr, int(count)))
                .arg(QDir::toNativeSeparators(path), QString::number(MinimumQuestions)));
    }
    m_testPath = path;
    m_title = contents.title;
    m_baseTitle = contents.title;
    m_fileRules = contents.rules;
    clearTime();
    m_limitSeconds = m_fileRules.timeLimitMinutes * 60;
    m_questions = takeQuestions(contents.questions);
    m_answerPool = answersOf(m_questions);
    m_categoryAnswers = answersByCategory(m_questions);
    m_random.emplace(seed());
    if (contents.rules.draw > 0) {
        // The attempt's questions are its steps from here on: a snapshot, the results and
        // a retake know them as they know the questions of any test.
        QVector<QuizQuestion> drawn;
        for (const int index : drawQuestions(m_questions, contents.rules, *m_random))
            drawn.append(m_questions.at(index));
        m_questions = drawn;
    }
    m_questionTotal = static_cast<int>(m_questions.size());
    m_drawn = drawOrder(m_questionTotal, *m_random);
    // Drawn questions borrow from the whole test; without a draw the pool is their own answers.
    buildChoices(m_questions, *m_random, m_answerPool, m_categoryAnswers);
    m_step = 0;
    m_loaded = true;
    m_phase = Phase::Ready;
    return {};
}

void QuizSession::loadPrepared(const QVector<QuizQuestion> &questions, const QVector<int> &drawn,
                               const QString &title, const QString &path)
{
    m_questions = questions;
    m_drawn = drawn;
    m_steps.clear();
    m_questionTotal = static_cast<int>(questions.size());
    m_title = title;
    m_baseTitle = title;
    m_answerPool = answersOf(questions);
    m_categoryAnswers = answersByCategory(questions);
    m_testPath = path;
    m_fileRules = TestRules();
    clearTime();
    m_random.reset();
    m_step = 0;
    m_loaded = true;
    m_phase = Phase::Ready;
}

void QuizSession::resume(const SavedTest &saved, const QString &path)
{
    const int count = static_cast<int>(saved.steps.size());
    // The steps become the questions in the order they were presented, so either
    // order mode presents them as they were drawn.
    m_questions.clear();
    m_drawn.clear();
    m_steps.clear();
    for (int i = 0; i < count; ++i) {
        const ResultsRecord &record = saved.steps.at(i);
        QuizQuestion question;
        question.stationary = record.stationary;
        question.fluid = record.fluid;
        question.answer = record.correctAnswer;
        question.choices = record.choices;
        question.offered = 0;
        // An empty answer is offered at its drawn place: the first empty choice.
        bool ownPlaced = !record.correctAnswer.isEmpty();
        for (int j = 0; j < 4; ++j) {
            if (!record.choices[j].isEmpty() || !ownPlaced) {
                question.offered = j + 1;
                ownPlaced = ownPlaced || record.choices[j].isEmpty();
            }
        }
        // Fewer than four choices were the question's own (or all the test had): a retake
        // offers the same ones again instead of borrowing a capital for a true-or-false.
        if (question.offered < 4) {
            for (int j = 0; j < question.offered; ++j)
                if (!record.choices[j].isEmpty() && record.choices[j] != record.correctAnswer)
                    question.wrongChoices.append(record.choices[j]);
        }
        question.media = saved.media.value(i);
        m_questions.append(question);
        m_drawn.append(i);
    }
    m_questionTotal = count;

    m_random.reset();
    // The snapshot does not record the order mode; the steps are already in the
    // order they were presented, which is what In Order now gives.
    m_order = Order::InOrder;
    m_orderChosen = true;
    m_title = saved.title;
    // A saved retake is retaken as the test itself is: its title marked once, and
    // its choices drawn from every answer it shows, not only from its few own ones.
    m_baseTitle = saved.title.endsWith(RetakeSuffix) ? saved.title.chopped(RetakeSuffix.size()) : saved.title;
    m_answerPool = answersOf(m_questions);
    QSet<QString> pooled(m_answerPool.cbegin(), m_answerPool.cend());
    for (const QuizQuestion &question : std::as_const(m_questions)) {
        for (const QString &choice : question.choices) {
            if (!choice.isEmpty() && !pooled.contains(choice)) {
                pooled.insert(choice);
                m_answerPool.append(choice);
            }
        }
    }
    // The media's paths are relative to the test's folder, not the snapshot's.
    m_testPath = saved.testPath.isEmpty() ? path : saved.testPath;
    m_fileRules = TestRules();
    clearTime();
    if (saved.time) {
        m_limitSeconds = saved.time->limitSeconds;
        m_usedMs = qint64(saved.time->usedSeconds) * 1000;
    }
    m_correctCount = 0;
    m_answered = 0;
    m_chosenOption = 0;
    for (int k = 0; k < count && saved.steps.at(k).marked(); ++k) {
        recordShown(k);
        Step &step = stepAt(k);
        const ResultsRecord &record = saved.steps.at(k);
        step.chosenText = record.chosen;
        const auto found = std::find(step.choices.begin(), step.choices.end(), record.chosen);
        if (found != step.choices.end())
            step.chosen = static_cast<int>(found - step.choices.begin());
        step.verdict = record.verdict;
        if (record.isRight())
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
    m_phase = m_finished ? Phase::Reviewing : Phase::Ready;
}

int QuizSession::wrongCount() const
{
    int wrong = 0;
    for (int k = 0; k < m_questionTotal; ++k)
        if (step(k).verdict == Verdict::Wrong)
            ++wrong;
    return wrong;
}

bool QuizSession::retakeWrong(const std::function<quint64()> &seed)
{
    if (!canRetakeWrong())
        return false;
    // In file order, so that "In Order" means the same as for the test itself.
    QVector<int> wrongQuestions;
    for (int k = 0; k < m_questionTotal; ++k)
        if (step(k).verdict == Verdict::Wrong)
            wrongQuestions.append(questionIndexAt(k));
    std::sort(wrongQuestions.begin(), wrongQuestions.end());
    QVector<Question> questions;
    for (int q : std::as_const(wrongQuestions)) {
        const QuizQuestion &question = questionAt(q);
        questions.append({QString::number(questions.size() + 1), question.stationary, question.fluid,
                          question.answer, question.wrongChoices, question.category});
        // The retake shows a question's picture and plays its sound as the test did.
        questions.last().picture = question.media.picture;
        questions.last().pictureDescription = question.media.pictureDescription;
        questions.last().sound = question.media.sound;
    }

    m_questions = takeQuestions(questions);
    m_questionTotal = static_cast<int>(m_questions.size());
    m_steps.clear();
    m_random.emplace(seed());
    m_drawn = drawOrder(m_questionTotal, *m_random);
    buildChoices(m_questions, *m_random, m_answerPool, m_categoryAnswers);
    m_title = m_baseTitle + RetakeSuffix;
    // A retake is practice on what went wrong: it has no time limit of its own.
    clearTime();
    m_step = 0;
    m_chosenOption = 0;
    m_correctCount = 0;
    m_answered = 0;
    m_finished = false;
    m_loaded = true;
    m_phase = Phase::Ready;
    return true;
}

void QuizSession::reset()
{
    m_loaded = false;
    m_questions.clear();
    m_drawn.clear();
    m_steps.clear();
    m_orderChosen = true;
    m_finished = false;
    m_correctCount = 0;
    clearTime();
    if (m_phase != Phase::NoTest)
        m_phase = Phase::Between;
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

int QuizSession::questionIndexAt(int step) const
{
    if (inOrder())
        return step >= 0 && step < m_questions.size() ? step : -1;
    return step >= 0 && step < m_drawn.size() ? m_drawn.at(step) : -1;
}

bool QuizSession::hasMedia() const
{
    if (!m_loaded)
        return false;
    return std::any_of(m_questions.cbegin(), m_questions.cend(),
                       [](const QuizQuestion &question) { return !question.media.isEmpty(); });
}

QString QuizSession::testFolder() const
{
    return m_testPath.isEmpty() ? QString() : QFileInfo(m_testPath).absolutePath();
}

const QuizQuestion &QuizSession::questionAt(int index) const
{
    return index >= 0 && index < m_questions.size() ? m_questions.at(index) : NoQuestion;
}

const Step &QuizSession::step(int step) const
{
    return step >= 0 && step < m_steps.size() ? m_steps.at(step) : NoStep;
}

Step &QuizSession::stepAt(int step)
{
    while (m_steps.size() <= step)
        m_steps.append(Step());
    return m_steps[step];
}

void QuizSession::recordShown(int k)
{
    if (k < 0)
        return;
    const int q = questionIndexAt(k);
    const QuizQuestion &question = questionAt(q);
    Step &step = stepAt(k);
    step.question = q;
    const QString fluid = shownText(question.fluid);
    step.stationary = shownText(question.stationary);
    step.fluid = fluid;
    for (int j = 0; j < 4; ++j)
        step.choices[j] = shownText(question.choices[j]);
    // The answer recorded as correct is that of the question with this fluid part;
    // when several share it, the last of them in the file wins.
    for (int i = 0; i < m_questionTotal; ++i)
        if (questionAt(i).fluid == fluid)
            step.correctAnswer = questionAt(i).answer;
}

PresentedStep QuizSession::present()
{
    const int k = m_step;
    recordShown(k);
    const Step &shownStep = step(k);
    PresentedStep shown;
    shown.step = k;
    shown.stationary = shownStep.stationary;
    shown.fluid = shownStep.fluid;
    shown.choices = shownStep.choices;
    shown.offered = questionAt(questionIndexAt(k)).offered;
    shown.media = questionAt(questionIndexAt(k)).media;
    if (!m_finished)
        m_phase = Phase::Choosing;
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
    const QuizQuestion &question = questionAt(questionIndexAt(k));
    Marking marking;
    // The choice that holds the question's own answer; the last one when no other does.
    for (int j = 0; j < 3; ++j) {
        if (question.choices[j] == question.answer) {
            marking.correctOption = j;
            break;
        }
    }
    marking.chosenOption = m_chosenOption;
    Step &step = stepAt(k);
    step.chosen = m_chosenOption;
    step.chosenText = step.choices.at(m_chosenOption);
    marking.right = marking.correctOption == marking.chosenOption;
    if (marking.right)
        ++m_correctCount;
    step.verdict = marking.right ? Verdict::Right : Verdict::Wrong;
    m_answered = k + 1;
    m_score = percentScore(m_correctCount, m_answered);
    marking.matchesRecordedAnswer = step.chosenText == step.correctAnswer;

    m_step = k + 1;
    if (!m_finished && m_step > m_questionTotal - 1) {
        m_step = m_questionTotal - 1;
        m_finished = true;
        marking.finished = true;
    }
    m_phase = m_finished ? Phase::Reviewing : Phase::Marked;
    return marking;
}

std::optional<int> QuizSession::automaticChoice() const
{
    const Step &shown = step(m_step);
    const int offered = questionAt(questionIndexAt(m_step)).offered;
    for (int j = 0; j < offered && j < 4; ++j)
        if (shown.choices[j] == shown.correctAnswer)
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
    if (m_step > m_questionTotal - 1)
        m_step = 0;
    return reviewStep();
}

ReviewStep QuizSession::reviewBack()
{
    --m_step;
    if (m_step < 0)
        m_step = m_questionTotal - 1;
    return reviewStep();
}

ReviewStep QuizSession::reviewStep() const
{
    const Step &shown = step(m_step);
    ReviewStep review;
    review.step = m_step;
    review.stationary = shown.stationary;
    review.fluid = shown.fluid;
    review.choices = shown.choices;
    review.offered = questionAt(questionIndexAt(m_step)).offered;
    review.media = questionAt(questionIndexAt(m_step)).media;
    for (int j = 0; j < 4; ++j) {
        review.isCorrect[j] = review.choices[j] == shown.correctAnswer;
        if (review.isCorrect[j])
            review.right = true;
    }
    // By text, as the record keeps it: a resumed step's saved choice counts too.
    for (int j = 0; j < 4; ++j) {
        if (review.choices[j] == shown.chosenText) {
            review.chosenOption = j;
            if (review.choices[j] != shown.correctAnswer)
                review.right = false;
        }
    }
    return review;
}

QVector<ResultsRecord> QuizSession::resultsRecords(bool finished) const
{
    QVector<ResultsRecord> records;

    // Before any test is loaded there are no steps, yet a block still shows the one
    // empty question record that a results reader expects between titles and "EOR".
    if (m_questionTotal <= 0) {
        ResultsRecord empty;
        empty.number = QStringLiteral("1");
        records.append(empty);
        return records;
    }

    records.reserve(m_questionTotal);
    for (int p = 0; p < m_questionTotal; ++p) {
        const Step &shown = step(p);
        ResultsRecord record;
        record.number = QString::number(p + 1);
        record.verdict = shown.verdict;
        record.chosen = shown.chosenText;
        if (finished) {
            // A completed test keeps the texts recorded at each step.
            record.stationary = shown.stationary;
            record.fluid = shown.fluid;
            record.correctAnswer = shown.correctAnswer;
            record.choices = shown.choices;
        } else {
            // An unfinished one takes them from the test in the order of presentation;
            // a step without a drawn question has empty texts.
            const QuizQuestion &question = questionAt(questionIndexAt(p));
            record.stationary = question.stationary;
            record.fluid = question.fluid;
            record.correctAnswer = question.answer;
            record.choices = question.choices;
        }
        records.append(record);
    }
    return records;
}

ResultsBlock QuizSession::resultsBlock(bool finished, const QString &typedName, const QString &stamp,
                                       const QDateTime &now) const
{
    ResultsBlock block;
    block.finished = finished;
    // The count the window shows beside the question number: none before the
    // first test of the run, and the last test's after a reset.
    block.countText = m_phase == Phase::NoTest ? QString() : QString::number(m_questionTotal);
    block.scoreText = scoreText(m_score);
    block.cleanedName = cleanStudentName(typedName);
    block.stamp = stamp;
    block.title = m_title;
    block.records = resultsRecords(finished);
    if (m_loaded)
        block.time = attemptTime(now);
    return block;
}

void QuizSession::clearTime()
{
    m_limitSeconds = 0;
    m_usedMs = 0;
    m_runningSince = QDateTime();
    m_endedOnTime = false;
}

void QuizSession::setTimeLimitSeconds(int seconds)
{
    m_limitSeconds = std::max(0, seconds);
}

void QuizSession::startClock(const QDateTime &now)
{
    if (!m_runningSince.isValid() && !m_finished)
        m_runningSince = now;
}

void QuizSession::stopClock(const QDateTime &now)
{
    m_usedMs = usedMilliseconds(now);
    m_runningSince = QDateTime();
}

qint64 QuizSession::usedMilliseconds(const QDateTime &now) const
{
    if (!m_runningSince.isValid() || !now.isValid())
        return m_usedMs;
    return m_usedMs + std::max<qint64>(0, m_runningSince.msecsTo(now));
}

int QuizSession::secondsLeft(const QDateTime &now) const
{
    const qint64 leftMs = qint64(m_limitSeconds) * 1000 - usedMilliseconds(now);
    return leftMs <= 0 ? 0 : static_cast<int>((leftMs + 999) / 1000);
}

bool QuizSession::finishOnTime(const QDateTime &now)
{
    if (!m_loaded || m_finished || !isTimed())
        return false;
    stopClock(now);
    m_usedMs = std::min(m_usedMs, qint64(m_limitSeconds) * 1000);
    // The step on screen, whether it was answered or not, is where the review begins.
    const int onScreen = m_phase == Phase::Marked ? m_step - 1 : m_step;
    for (int k = static_cast<int>(m_steps.size()); k < m_questionTotal; ++k)
        recordShown(k);
    m_step = std::clamp(onScreen, 0, std::max(0, m_questionTotal - 1));
    m_finished = true;
    m_endedOnTime = true;
    m_phase = Phase::Reviewing;
    return true;
}

std::optional<AttemptTime> QuizSession::attemptTime(const QDateTime &now) const
{
    if (!isTimed())
        return std::nullopt;
    AttemptTime time;
    time.limitSeconds = m_limitSeconds;
    time.usedSeconds =
        static_cast<int>(std::min(usedMilliseconds(now), qint64(m_limitSeconds) * 1000) / 1000);
    return time;
}

} // namespace quorbel
