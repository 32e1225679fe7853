#pragma once

#include "base/expected.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace quorbel {

// Does what the command line asks when it asks for more than the window: checking
// test files, help, the version. arguments holds the program's name first, as
// QCoreApplication::arguments() does. Returns the exit status, or nothing when the
// window should start. Needs no display: the tests call it directly.
std::optional<int> runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

// What the teacher who starts the program sets for one sitting of the window:
// --extra-time FACTOR gives every student more time (1.5 for time and a half), and
// --no-time-limit switches the tests' time limits off.
struct SittingOptions
{
    double extraTime = 1.0;
    bool timeLimitOff = false;
};
// The sitting options of arguments; the error says what is wrong with a factor given.
Expected<SittingOptions> sittingOptions(const QStringList &arguments);
// arguments without the sitting options and their values.
QStringList withoutSittingOptions(const QStringList &arguments);

// The results server --results-server names for the window's sitting; empty for none.
QString windowResultsServer(const QStringList &arguments);

// For main(), before any window exists: runs the command line on the process's own
// arguments, under a QCoreApplication of its own when there is something to run.
std::optional<int> handleCommandLine(int argc, char *argv[]);

} // namespace quorbel
