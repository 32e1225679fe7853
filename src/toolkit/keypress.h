#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quorbel {

// Character codes that key handling receives.
constexpr int KeyEnter = 13;
constexpr int KeyBackspace = 8;

// Runs handler for every character key pressed in widget, before the widget sees
// the key, so the handler judges the text as it was before it. Enter arrives as 13
// and Backspace as 8. The handler returns true to keep the key from the widget.
class KeyPressHandler : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool(int keyAscii)>;

    static KeyPressHandler *install(QWidget *widget, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyPressHandler(QWidget *widget, Handler handler);

    Handler m_handler;
};

} // namespace quorbel
