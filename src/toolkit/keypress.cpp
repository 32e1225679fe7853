/*
 * Turns each key press in the watched widget into one character code and hands it to the handler
 * before the widget gets the key. Return and Enter both become KeyEnter and Backspace becomes
 * KeyBackspace. Any other key gives the first UTF-16 unit of its text. Keys with no code are
 * passed on untouched.
 */
#include "toolkit/keypress.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorbel {

KeyPressHandler::KeyPressHandler(QWidget *widget, Handler handler)
    : QObject(widget), m_handler(std::move(handler))
{
    widget->installEventFilter(this);
}

KeyPressHandler *KeyPressHandler::install(QWidget *widget, Handler handler)
{
    return new KeyPressHandler(widget, std::move(handler));
}

bool KeyPressHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    int code = -1;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        code = KeyEnter;
        break;
    case Qt::Key_Backspace:
        code = KeyBackspace;
        break;
    default:
        // Keys with no text, such as arrows, and Control combinations such as Ctrl+C get no code,
        // so the widget still handles them.
        if (!key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier))
            code = key->text().at(0).unicode();
        break;
    }
    if (code < 0)
        return QObject::eventFilter(watched, event);
    return m_handler(code);
}

} // namespace quorbel
