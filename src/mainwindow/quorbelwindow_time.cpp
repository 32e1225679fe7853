#include "mainwindow/quorbelwindow.h"

#include "mainwindow/answerpanel.h"

#include "classlist/classlist.h"
#include "toolkit/controls.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

// The time limit of a test: the label with the time left, its warnings, and the end of
// an attempt whose time is up. The session counts the time; the window reads the clock.

namespace quorbel {

namespace {
constexpr int kWarningSeconds = 60;
constexpr int kLastMinutesSeconds = 5 * 60;

// "12:34", or "1:02:03" from an hour on.
QString clockText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}
} // namespace

void QuorbelWindow::buildTimeLeft()
{
    // Below the clock, in the room the clock's box leaves above the score.
    m_timeLeft = makeLabel(m_central, QStringLiteral("lblTimeLeft"), QString(),
                           twipsRect(120, 630, 2895, 300), comicFont(9.75, true), Qt::AlignCenter);
    // Named once for what it is: its text changes every second, and a name that changed
    // with it would be read out at every tick by a screen reader that follows the label.
    m_timeLeft->setAccessibleName(tr("Time left"));
    m_timeLeft->hide();
    m_timeLimitTimer = makeTimer(this, QStringLiteral("Timer5"), 1000);
    connect(m_timeLimitTimer, &QTimer::timeout, this, &QuorbelWindow::onTimeTick);
}

double QuorbelWindow::extraTimeFor(const QString &name) const
{
    double factor = std::max(1.0, m_env.sittingExtraTime);
    const QString folder = QFileInfo(m_session.testPath()).absolutePath();
    if (const std::optional<ClassList> list = classListIn(folder))
        if (const ClassMember *member = list->find(name))
            factor = std::max(factor, member->extraTime);
    return factor;
}

void QuorbelWindow::startAttemptClock()
{
    if (m_env.timeLimitOff) {
        m_session.setTimeLimitSeconds(0);
    } else if (m_session.fileTimeLimitMinutes() > 0) {
        // A resumed attempt keeps the limit it began with; a new one gets the student's extra time.
        const double seconds = m_session.fileTimeLimitMinutes() * 60.0 * extraTimeFor(m_nameBox->text());
        m_session.setTimeLimitSeconds(static_cast<int>(std::ceil(seconds)));
    }
    if (!m_session.isTimed() || m_session.isFinished())
        return;
    const QDateTime now = m_env.now();
    m_session.startClock(now);
    m_lastKeptMinute = m_session.usedMilliseconds(now) / 60000;
    m_lastSecondsLeft = m_session.secondsLeft(now);
    showTimeLeft(m_lastSecondsLeft);
    m_timeLeft->show();
    m_timeLimitTimer->start();
}

void QuorbelWindow::stopAttemptClock()
{
    m_timeLimitTimer->stop();
    if (m_session.clockRunning())
        m_session.stopClock(m_env.now());
}

void QuorbelWindow::onTimeTick()
{
    if (!m_session.clockRunning()) {
        m_timeLimitTimer->stop();
        return;
    }
    const QDateTime now = m_env.now();
    const int left = m_session.secondsLeft(now);
    showTimeLeft(left);
    if (left <= 0) {
        onTimeUp();
        return;
    }
    announceTimeLeft(left);
    m_lastSecondsLeft = left;
    const qint64 minute = m_session.usedMilliseconds(now) / 60000;
    if (minute > m_lastKeptMinute) {
        m_lastKeptMinute = minute;
        Q_EMIT timeToKeep();
    }
}

void QuorbelWindow::showTimeLeft(int secondsLeft)
{
    //: %1 is the time left of the test's time limit, such as 12:34 or 1:02:03.
    const QString text = tr("Time left: %1").arg(clockText(secondsLeft));
    m_timeLeft->setText(text);
    // A screen reader that goes to the label learns the time left from its description,
    // which changes once a minute and in the last minute, not at every tick.
    const int minute = secondsLeft > kWarningSeconds ? (secondsLeft + 59) / 60 : 0;
    if (minute != m_describedMinute || m_timeLeft->accessibleDescription().isEmpty()) {
        m_describedMinute = minute;
        m_timeLeft->setAccessibleDescription(text);
    }
    // Red in the last minute, with the warning that went with it.
    setTextColor(m_timeLeft, secondsLeft <= kWarningSeconds ? colors::red() : colors::windowText());
}

void QuorbelWindow::announceTimeLeft(int secondsLeft)
{
    const int half = m_session.timeLimitSeconds() / 2;
    const auto passed = [&](int mark) { return m_lastSecondsLeft > mark && secondsLeft <= mark; };
    const int minutes = (secondsLeft + 59) / 60;
    // The nearest mark passed speaks for all of them, should one tick pass several.
    if (passed(kWarningSeconds)) {
        tell(tr("One minute left. When the time is up, the questions not answered count as not answered."));
    } else if (passed(kLastMinutesSeconds)) {
        tell(tr("%n minutes left.", nullptr, minutes));
    } else if (half > kLastMinutesSeconds && passed(half)) {
        tell(tr("Half of the time is gone: %n minutes left.", nullptr, minutes));
    }
}

void QuorbelWindow::onTimeUp()
{
    m_timeLimitTimer->stop();
    m_advanceTimer->stop();
    if (!m_session.finishOnTime(m_env.now()))
        return;
    showTimeLeft(0);
    m_answers->setOptionsEnabled(false);
    m_selectDone->setText(QString());
    m_selectDone->setEnabled(false);
    m_selectDone->hide();
    showReviewButtons();
    nameStepButtons();
    m_savedWords.clear();
    writeResultsFile(true);
    showReview(m_session.reviewStep());
    const QString words = tr("Time is up. The questions you did not answer are recorded as not answered.");
    tell(m_savedWords.isEmpty() ? words : words + QLatin1Char(' ') + m_savedWords);
    moveFocusTo(m_forward);
}

} // namespace quorbel
