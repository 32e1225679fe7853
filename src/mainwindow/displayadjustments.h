#pragma once

#include <QList>
#include <QObject>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace quorbel {

class MultiLineBox;

// The student's own display settings: text sizes, answer alignment, the delay before
// the next question, and hiding these controls; none of them touches the quiz.
class DisplayAdjustments : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        QPushButton *stationaryBigger, *stationarySmaller, *fluidBigger, *fluidSmaller;
        QPushButton *answerBigger, *answerSmaller, *leftJustify, *centerJustify, *rightJustify;
        QPushButton *decreaseDelay, *increaseDelay;
        QLabel *delayCaption;
        QCheckBox *hideControls;
    };

    // The delay is the advance timer's interval.
    DisplayAdjustments(const Controls &controls, MultiLineBox *stationary, MultiLineBox *fluid,
                       const std::array<MultiLineBox *, 4> &answers, QTimer *advanceTimer, QObject *parent);

    int delaySeconds() const { return m_delaySeconds; }
    // Disabled, with the question size buttons and the delay hidden, until a test starts.
    void reset();
    void setEnabled(bool enabled);
    // Show these unless the student has hidden the controls.
    void showQuestionSizes();
    void showDelay();

Q_SIGNALS:
    // After each press of "-" or "+", also one that stopped at the shortest or longest.
    void delayChanged(int seconds);

private:
    void changeDelay(int step);
    void applyHiding();
    QList<QPushButton *> questionSizeButtons() const;
    QList<QPushButton *> answerButtons() const;

    Controls m_controls;
    QTimer *m_advanceTimer;
    int m_delaySeconds = 3;
};

} // namespace quorbel
