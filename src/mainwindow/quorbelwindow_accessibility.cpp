#include "mainwindow/quorbelwindow.h"

#include "mainwindow/answerpanel.h"

#include "toolkit/accessibility.h"
#include "toolkit/multilinebox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

// What the main window tells a screen reader beyond its captions: the names of the
// controls whose captions are signs or blank, and the words for what the colours and
// marks show.

namespace quorbel {

void QuorbelWindow::nameControls()
{
    m_announcer = new Announcer(QStringLiteral("Announcement"), m_central);
    m_orderFrame->setAccessibleName(tr("Order of the questions"));
    m_answerFrame->setAccessibleName(tr("Answers"));
    m_closeButton->setAccessibleDescription(tr("Ends the program"));
    m_hideControls->setAccessibleDescription(
        tr("Hides the buttons that change the size and place of the text"));
    m_delayCaption->setAccessibleDescription(tr("Seconds before the next question comes by itself"));
    nameStepButtons();
}

void QuorbelWindow::nameStepButtons()
{
    const auto name = [](QPushButton *button, const QString &blank) {
        button->setAccessibleName(button->text().isEmpty() ? blank : QString());
    };
    name(m_startNext, tr("Start or next question"));
    name(m_selectDone, tr("Mark the answer"));
}

void QuorbelWindow::announceMarking(const Marking &marking)
{
    // The automatic answers of a self-running test are told only at its end.
    if (m_answeringAutomatically && !marking.finished)
        return;
    QString words =
        marking.right
            ? tr("Correct.")
            : tr("Wrong, the answer is %1.").arg(m_answers->texts().at(marking.correctOption)->text());
    words += QLatin1Char(' ') + tr("%1 of %2 correct, score %3.")
                                    .arg(m_session.correctCount())
                                    .arg(m_session.answeredCount())
                                    .arg(m_session.scoreCaption());
    if (marking.finished)
        words += QLatin1Char(' ') + tr("End of the test. Previous question and Next question show your "
                                       "answers again.");
    m_announcer->announce(words);
    // The focus moves on to NEXT, or to the review: a screen reader reads the words with it.
    (marking.finished ? m_forward : m_startNext)->setAccessibleDescription(words);
}

void QuorbelWindow::announceReview(const ReviewStep &review)
{
    m_startNext->setAccessibleDescription(QString());
    m_forward->setAccessibleDescription(QString());
    QStringList correct;
    for (int j = 0; j < AnswerPanel::Rows; ++j)
        if (review.isCorrect.at(j))
            correct << review.choices.at(j);
    QString words = tr("Question %1 of %2: %3%4")
                        .arg(review.step + 1)
                        .arg(m_session.questionTotal())
                        .arg(review.stationary, review.fluid);
    if (review.chosenOption < 0)
        words +=
            QLatin1Char(' ') + tr("Not answered; the answer is %1.").arg(correct.join(QLatin1String(", ")));
    else if (review.right.value_or(review.isCorrect.at(review.chosenOption)))
        words +=
            QLatin1Char(' ') + tr("Your answer, %1, was right.").arg(review.choices.at(review.chosenOption));
    else
        words += QLatin1Char(' ') +
                 tr("Your answer, %1, was wrong; the answer is %2.")
                     .arg(review.choices.at(review.chosenOption), correct.join(QLatin1String(", ")));
    m_announcer->announce(words);
}

} // namespace quorbel
