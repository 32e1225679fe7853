/*
 * Turns what happens in a test into sentences for a screen reader and sends them through one
 * Announcer. Every sentence goes through announce. The only exception is the question shown right
 * after START, whose words wait in m_heldWords for a single-shot timer. Anything announced before
 * the timer fires first sends the held words, so the order is kept. The counts and score in each
 * sentence come from the session at the moment it is spoken. clear drops both the held words and
 * the announcer's last words.
 */
#include "mainwindow/quiznarrator.h"

#include "quiz/quizsession.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace quorbel {

namespace {
// Long enough for a screen reader to have taken in START's burst of changes (Orca prunes
// a queue of more than about fifty events), short enough to follow the key press at once.
constexpr int kAfterStartMs = 400;
} // namespace

// The words are the main window's, and translated in its context: lupdate reads only a
// context written out, so each call names it.
QuizNarrator::QuizNarrator(const QuizSession &session, QWidget *parent)
    : m_session(session), m_announcer(new Announcer(QStringLiteral("Announcement"), parent)),
      m_heldBack(new QTimer(m_announcer))
{
    // Single-shot: one wait per START, started again by each presented call with afterStart set.
    m_heldBack->setSingleShot(true);
    m_heldBack->setInterval(kAfterStartMs);
    // std::exchange empties m_heldWords as it sends them, so a later flush cannot speak them
    // twice.
    QObject::connect(m_heldBack, &QTimer::timeout, m_announcer,
                     [this] { m_announcer->announce(std::exchange(m_heldWords, QString())); });
}

void QuizNarrator::announce(const QString &words)
{
    // Whatever the student did since START comes after the question, never before it.
    if (m_heldBack->isActive()) {
        m_heldBack->stop();
        m_announcer->announce(std::exchange(m_heldWords, QString()));
    }
    m_announcer->announce(words);
}

void QuizNarrator::presented(const PresentedStep &step, bool afterStart)
{
    // step is counted from zero, so step 0 is said as "Question 1". %3%4 joins the question's two
    // parts with nothing added between them.
    const QString words = QCoreApplication::translate("quorbel::QuorbelWindow", "Question %1 of %2: %3%4")
                              .arg(step.step + 1)
                              .arg(m_session.questionTotal())
                              .arg(step.stationary, step.fluid);
    if (!afterStart) {
        announce(words);
        return;
    }
    // A second START within the wait replaces the held words and starts the wait again.
    m_heldWords = words;
    m_heldBack->start();
}

void QuizNarrator::chose(int option, const QString &text)
{
    //: %1 is the answer's number (1 to 4), %2 its text.
    announce(QCoreApplication::translate("quorbel::QuorbelWindow", "Answer %1 chosen: %2.")
                 .arg(option + 1)
                 .arg(text));
}

void QuizNarrator::marked(const Marking &marking, const QString &correctText, const QString &saved)
{
    // A wrong answer reads, for example, "Wrong, the answer is Paris." followed by the tally from
    // the session.
    QString words = marking.right
                        ? QCoreApplication::translate("quorbel::QuorbelWindow", "Correct.")
                        : QCoreApplication::translate("quorbel::QuorbelWindow", "Wrong, the answer is %1.")
                              .arg(correctText);
    words += QLatin1Char(' ') +
             QCoreApplication::translate("quorbel::QuorbelWindow", "%1 of %2 correct, score %3.")
                 .arg(m_session.correctCount())
                 .arg(m_session.answeredCount())
                 .arg(m_session.scoreCaption());
    if (marking.finished)
        words += QLatin1Char(' ') + QCoreApplication::translate("quorbel::QuorbelWindow",
                                                                "End of the test. Previous question and "
                                                                "Next question show your answers again.");
    // The saved words are added only at the end of the test, and only when there are any.
    if (marking.finished && !saved.isEmpty())
        words += QLatin1Char(' ') + saved;
    announce(words);
}

void QuizNarrator::reviewed(const ReviewStep &review)
{
    QStringList correct;
    // The text of every choice marked correct, listed later as the answer.
    for (int j = 0; j < static_cast<int>(review.choices.size()); ++j)
        if (review.isCorrect.at(j))
            correct << review.choices.at(j);
    QString words = QCoreApplication::translate("quorbel::QuorbelWindow", "Question %1 of %2: %3%4")
                        .arg(review.step + 1)
                        .arg(m_session.questionTotal())
                        .arg(review.stationary, review.fluid);
    // A negative chosen option means the question was not answered; all correct choices are read,
    // joined by commas.
    if (review.chosenOption < 0)
        words += QLatin1Char(' ') +
                 QCoreApplication::translate("quorbel::QuorbelWindow", "Not answered; the answer is %1.")
                     .arg(correct.join(QLatin1String(", ")));
    else if (review.right.value_or(review.isCorrect.at(review.chosenOption)))
        words += QLatin1Char(' ') +
                 QCoreApplication::translate("quorbel::QuorbelWindow", "Your answer, %1, was right.")
                     .arg(review.choices.at(review.chosenOption));
    else
        words += QLatin1Char(' ') +
                 QCoreApplication::translate("quorbel::QuorbelWindow",
                                             "Your answer, %1, was wrong; the answer is %2.")
                     .arg(review.choices.at(review.chosenOption), correct.join(QLatin1String(", ")));
    announce(words);
}

void QuizNarrator::tell(const QString &words)
{
    announce(words);
}

void QuizNarrator::clear()
{
    // The timer is stopped first, so held words cannot be spoken after the clear.
    m_heldBack->stop();
    m_heldWords.clear();
    m_announcer->clear();
}

} // namespace quorbel
