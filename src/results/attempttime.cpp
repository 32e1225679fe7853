/*
 * Writes and reads back the time field that follows "EOR" in a timed attempt's block.
 */
#include "results/attempttime.h"

#include <QRegularExpression>

namespace quorbel {

QString attemptTimeField(const AttemptTime &time)
{
    return QStringLiteral("Time used: %1 s of %2 s").arg(time.usedSeconds).arg(time.limitSeconds);
}

std::optional<AttemptTime> readAttemptTimeField(QStringView field)
{
    // Nine digits at most, so toInt never overflows an int; a zero limit is refused, and used time
    // is not checked against it.
    static const QRegularExpression form(QStringLiteral("^Time used: (\\d{1,9}) s of (\\d{1,9}) s$"));
    const QRegularExpressionMatch match = form.match(field);
    if (!match.hasMatch())
        return std::nullopt;
    AttemptTime time;
    time.usedSeconds = match.capturedView(1).toInt();
    time.limitSeconds = match.capturedView(2).toInt();
    if (time.limitSeconds <= 0)
        return std::nullopt;
    return time;
}

} // namespace quorbel
