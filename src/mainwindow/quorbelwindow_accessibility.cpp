#include "mainwindow/quorbelwindow.h"

#include "mainwindow/answerpanel.h"
#include "mainwindow/displayadjustments.h"
#include "mainwindow/quiznarrator.h"

#include "toolkit/multilinebox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// What the main window tells a screen reader beyond its captions: the names of the
// controls whose captions are signs or blank, and the words for what the colours and
// marks show.

namespace quorbel {

void QuorbelWindow::nameControls()
{
    m_narrator = std::make_unique<QuizNarrator>(m_session, m_central);
    m_orderFrame->setAccessibleName(tr("Order of the questions"));
    m_answerFrame->setAccessibleName(tr("Answers"));
    m_closeButton->setAccessibleDescription(tr("Ends the program"));
    m_hideControls->setAccessibleDescription(
        tr("Hides the buttons that change the size and place of the text"));
    m_delayCaption->setAccessibleDescription(tr("Seconds before the next question comes by itself"));
    nameDelay(m_adjustments->delaySeconds());
    // The number alone, beside "-" and "+", means nothing heard: the press says what it set.
    connect(m_adjustments, &DisplayAdjustments::delayChanged, this, [this](int seconds) {
        nameDelay(seconds);
        m_narrator->tell(m_delayCaption->accessibleName());
    });
    nameStepButtons();
}

void QuorbelWindow::nameDelay(int seconds)
{
    m_delayCaption->setAccessibleName(tr("Time delay in seconds: %1").arg(seconds));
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
    m_narrator->marked(marking, m_answers->texts().at(marking.correctOption)->text(), m_savedWords);
}

void QuorbelWindow::announceReview(const ReviewStep &review)
{
    m_narrator->reviewed(review);
}

} // namespace quorbel
