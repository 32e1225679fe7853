#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace quorbel {

class AnswerPanel;
class QuizSession;

// The keys of a test taken by keyboard: Enter in the name box starts the test, 1-4 and
// A-D choose an answer, the arrow and page keys page the review. They reach this filter, installed on the
// window and every control in it, before the control with the focus.
class QuizKeys : public QObject
{
    Q_OBJECT
public:
    struct Buttons
    {
        QPushButton *startNext, *selectDone, *backward, *forward;
    };

    QuizKeys(QWidget *window, const QuizSession &session, AnswerPanel *answers, const Buttons &buttons);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(const QKeyEvent *key, QWidget *target);
    bool startFromNameBox(const QKeyEvent *key, QWidget *target);

    QWidget *m_window;
    const QuizSession &m_session;
    AnswerPanel *m_answers;
    Buttons m_buttons;
};

} // namespace quorbel
