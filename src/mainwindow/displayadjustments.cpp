/*
 * Wires the student's display buttons to what they change. Each size button steps the font of its
 * boxes, and each alignment button sets all four answer boxes. The delay buttons move the advance
 * timer's interval, and the hide check box shows or hides the other controls. The constructor
 * makes every connection once. Afterwards reset and setEnabled change only whether controls are
 * enabled or shown, while showQuestionSizes and showDelay first check the hide box, so a control
 * the student hid stays hidden.
 */
#include "mainwindow/displayadjustments.h"

#include "toolkit/controls.h"
#include "toolkit/multilinebox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace quorbel {

namespace {
// A font grows or shrinks two points a step, from between 7 and 50 points.
constexpr double FontStep = 2;
constexpr double SmallestFont = 7;
constexpr double LargestFont = 50;
// The delay stays in whole seconds from 1 to 10; changeDelay never steps outside these.
constexpr int ShortestDelay = 1;
constexpr int LongestDelay = 10;
} // namespace

DisplayAdjustments::DisplayAdjustments(const Controls &controls, MultiLineBox *stationary,
                                       MultiLineBox *fluid, const std::array<MultiLineBox *, 4> &answers,
                                       QTimer *advanceTimer, QObject *parent)
    : QObject(parent), m_controls(controls), m_advanceTimer(advanceTimer)
{
    // Connects one button to step the font of every box in boxes by step. boxes and step are
    // copied into the slot, so it does not depend on the constructor's locals once the constructor
    // returns.
    const auto resizes = [this](QPushButton *button, QList<QWidget *> boxes, double step) {
        connect(button, &QPushButton::clicked, this, [boxes, step] {
            for (QWidget *box : boxes)
                stepFontSize(box, step, SmallestFont, LargestFont);
        });
    };
    // The four answer boxes as one list, so that one press resizes all of them together.
    const QList<QWidget *> answerBoxes(answers.begin(), answers.end());
    resizes(controls.stationaryBigger, {stationary}, FontStep);
    resizes(controls.stationarySmaller, {stationary}, -FontStep);
    resizes(controls.fluidBigger, {fluid}, FontStep);
    resizes(controls.fluidSmaller, {fluid}, -FontStep);
    resizes(controls.answerBigger, answerBoxes, FontStep);
    resizes(controls.answerSmaller, answerBoxes, -FontStep);
    // answers is captured by value: the slot keeps its own copy of the four pointers.
    const auto aligns = [this, answers](QPushButton *button, Qt::Alignment alignment) {
        connect(button, &QPushButton::clicked, this, [button, answers, alignment] {
            // The answers go to the side the arrow points to as drawn, whichever way they
            // read: a right-to-left interface draws "<-" as "->".
            Qt::Alignment side = QStyle::visualAlignment(button->layoutDirection(), alignment);
            // AlignAbsolute stops an answer box from mirroring a side again by its own direction.
            // For example, left-justify in a right-to-left interface yields AlignRight, and the
            // flag keeps it on the right. AlignHCenter has no side and is left as it is.
            if (side & (Qt::AlignLeft | Qt::AlignRight))
                side |= Qt::AlignAbsolute;
            for (MultiLineBox *box : answers)
                box->setTextAlignment(side);
        });
    };
    aligns(controls.leftJustify, Qt::AlignLeft);
    aligns(controls.centerJustify, Qt::AlignHCenter);
    aligns(controls.rightJustify, Qt::AlignRight);
    // Only the sign of the step matters to changeDelay.
    connect(controls.decreaseDelay, &QPushButton::clicked, this, [this] { changeDelay(-1); });
    connect(controls.increaseDelay, &QPushButton::clicked, this, [this] { changeDelay(+1); });
    // applyHiding reads the box's state itself rather than taking the clicked value.
    connect(controls.hideControls, &QCheckBox::clicked, this, &DisplayAdjustments::applyHiding);
}

// The four buttons that reset hides and that showQuestionSizes shows again.
QList<QPushButton *> DisplayAdjustments::questionSizeButtons() const
{
    return {m_controls.stationaryBigger, m_controls.stationarySmaller, m_controls.fluidBigger,
            m_controls.fluidSmaller};
}

// The seven answer and delay buttons, which reset disables but leaves visible.
QList<QPushButton *> DisplayAdjustments::answerButtons() const
{
    return {m_controls.answerBigger,  m_controls.answerSmaller, m_controls.rightJustify,
            m_controls.centerJustify, m_controls.leftJustify,   m_controls.increaseDelay,
            m_controls.decreaseDelay};
}

void DisplayAdjustments::reset()
{
    m_controls.hideControls->setEnabled(false);
    m_controls.delayCaption->setEnabled(false);
    m_controls.delayCaption->hide();
    // Only the question-size buttons and the delay caption disappear here; they come back through
    // showQuestionSizes and showDelay.
    for (QPushButton *button : questionSizeButtons()) {
        button->setEnabled(false);
        button->hide();
    }
    for (QPushButton *button : answerButtons())
        button->setEnabled(false);
}

void DisplayAdjustments::setEnabled(bool enabled)
{
    m_controls.delayCaption->setEnabled(enabled);
    m_controls.hideControls->setEnabled(enabled);
    // Visibility is untouched, so buttons the student hid stay hidden while enabled.
    for (QPushButton *button : answerButtons() + questionSizeButtons())
        button->setEnabled(enabled);
}

void DisplayAdjustments::showQuestionSizes()
{
    if (!m_controls.hideControls->isChecked())
        for (QPushButton *button : questionSizeButtons())
            button->show();
}

void DisplayAdjustments::showDelay()
{
    if (!m_controls.hideControls->isChecked())
        m_controls.delayCaption->show();
}

// Moves one second and clamps at the ends. At 10 seconds, a press of "+" leaves 10 but still sets
// the interval to 10000 ms, rewrites the caption and emits delayChanged(10).
void DisplayAdjustments::changeDelay(int step)
{
    if (step < 0 && m_delaySeconds > ShortestDelay)
        --m_delaySeconds;
    else if (step > 0 && m_delaySeconds < LongestDelay)
        ++m_delaySeconds;
    m_advanceTimer->setInterval(1000 * m_delaySeconds);
    m_controls.delayCaption->setText(QString::number(m_delaySeconds));
    Q_EMIT delayChanged(m_delaySeconds);
}

void DisplayAdjustments::applyHiding()
{
    const bool hide = m_controls.hideControls->isChecked();
    // The caption and all eleven buttons. The check box itself is not in the list, so it stays on
    // screen to undo the hiding.
    QList<QWidget *> controls{m_controls.delayCaption};
    for (QPushButton *button : answerButtons() + questionSizeButtons())
        controls << button;
    for (QWidget *control : controls)
        control->setVisible(!hide);
}

} // namespace quorbel
