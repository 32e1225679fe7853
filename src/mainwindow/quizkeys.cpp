#include "mainwindow/quizkeys.h"

#include "mainwindow/answerpanel.h"

#include "quiz/quizsession.h"
#include "toolkit/controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace quorbel {

QuizKeys::QuizKeys(QWidget *window, const QuizSession &session, AnswerPanel *answers, const Buttons &buttons)
    : QObject(window), m_window(window), m_session(session), m_answers(answers), m_buttons(buttons)
{
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool QuizKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Menus and other windows keep their keys.
    if (!widget || widget->window() != m_window)
        return false;
    return event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event), widget);
}

bool QuizKeys::startFromNameBox(const QKeyEvent *key, QWidget *target)
{
    // A loaded test leaves the focus in the name box, where the student typed last;
    // Enter there does what START does, so that the keys work from where the focus is.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    QPushButton *start = m_buttons.startNext;
    if (!enter || !qobject_cast<QLineEdit *>(target) || m_session.phase() != Phase::Ready ||
        !start->isVisible() || !start->isEnabled())
        return false;
    start->click();
    return true;
}

bool QuizKeys::handleKey(const QKeyEvent *key, QWidget *target)
{
    if (startFromNameBox(key, target))
        return true;
    // Whatever is typed into a box that takes text stays text.
    if (const auto *line = qobject_cast<QLineEdit *>(target); line && !line->isReadOnly())
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const Phase phase = m_session.phase();
    if (phase == Phase::Choosing && m_answers->chooseByKey(key)) {
        // One Enter then marks the choice.
        moveFocusTo(m_buttons.selectDone);
        return true;
    }
    if (phase != Phase::Reviewing)
        return false;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        m_buttons.forward->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        m_buttons.backward->click();
        return true;
    default:
        return false;
    }
}

} // namespace quorbel
