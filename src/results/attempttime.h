#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quorbel {

// The time of an attempt at a test with a time limit, in whole seconds: the limit it
// had (extra time included) and the time it had used when its block was written.
struct AttemptTime
{
    int limitSeconds = 0;
    int usedSeconds = 0;

    friend bool operator==(const AttemptTime &a, const AttemptTime &b)
    {
        return a.limitSeconds == b.limitSeconds && a.usedSeconds == b.usedSeconds;
    }
    friend bool operator!=(const AttemptTime &a, const AttemptTime &b) { return !(a == b); }
};

// The field that follows "EOR" in the block of a timed attempt: "Time used: 754 s of 1800 s".
// Every reader of results files knows the end of a block by its first field alone, so the
// field is invisible to them, and a block without a time limit keeps its bare "EOR".
QString attemptTimeField(const AttemptTime &time);

// The time such a field holds; none for any other text.
std::optional<AttemptTime> readAttemptTimeField(QStringView field);

} // namespace quorbel
