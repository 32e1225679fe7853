#include "mainwindow/quiznarrator.h"

#include "quiz/quizsession.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorbel {

namespace {
const char *const Context = "quorbel::QuorbelWindow";
} // namespace

QuizNarrator::QuizNarrator(const QuizSession &session, QWidget *parent)
    : m_session(session), m_announcer(new Announcer(QStringLiteral("Announcement"), parent))
{
}

void QuizNarrator::presented(const PresentedStep &step)
{
    m_announcer->announce(QCoreApplication::translate(Context, "Question %1 of %2: %3%4")
                              .arg(step.step + 1)
                              .arg(m_session.questionTotal())
                              .arg(step.stationary, step.fluid));
}

void QuizNarrator::chose(int option, const QString &text)
{
    //: %1 is the answer's number (1 to 4), %2 its text.
    m_announcer->announce(
        QCoreApplication::translate(Context, "Answer %1 chosen: %2.").arg(option + 1).arg(text));
}

void QuizNarrator::marked(const Marking &marking, const QString &correctText, const QString &saved)
{
    QString words = marking.right
                        ? QCoreApplication::translate(Context, "Correct.")
                        : QCoreApplication::translate(Context, "Wrong, the answer is %1.").arg(correctText);
    words += QLatin1Char(' ') + QCoreApplication::translate(Context, "%1 of %2 correct, score %3.")
                                    .arg(m_session.correctCount())
                                    .arg(m_session.answeredCount())
                                    .arg(m_session.scoreCaption());
    if (marking.finished)
        words +=
            QLatin1Char(' ') + QCoreApplication::translate(Context, "End of the test. Previous question and "
                                                                    "Next question show your answers again.");
    if (marking.finished && !saved.isEmpty())
        words += QLatin1Char(' ') + saved;
    m_announcer->announce(words);
}

void QuizNarrator::reviewed(const ReviewStep &review)
{
    QStringList correct;
    for (int j = 0; j < static_cast<int>(review.choices.size()); ++j)
        if (review.isCorrect.at(j))
            correct << review.choices.at(j);
    QString words = QCoreApplication::translate(Context, "Question %1 of %2: %3%4")
                        .arg(review.step + 1)
                        .arg(m_session.questionTotal())
                        .arg(review.stationary, review.fluid);
    if (review.chosenOption < 0)
        words += QLatin1Char(' ') + QCoreApplication::translate(Context, "Not answered; the answer is %1.")
                                        .arg(correct.join(QLatin1String(", ")));
    else if (review.right.value_or(review.isCorrect.at(review.chosenOption)))
        words += QLatin1Char(' ') + QCoreApplication::translate(Context, "Your answer, %1, was right.")
                                        .arg(review.choices.at(review.chosenOption));
    else
        words += QLatin1Char(' ') +
                 QCoreApplication::translate(Context, "Your answer, %1, was wrong; the answer is %2.")
                     .arg(review.choices.at(review.chosenOption), correct.join(QLatin1String(", ")));
    m_announcer->announce(words);
}

void QuizNarrator::tell(const QString &words)
{
    m_announcer->announce(words);
}

void QuizNarrator::clear()
{
    m_announcer->clear();
}

} // namespace quorbel
