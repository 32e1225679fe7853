#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace quorbel {

// Does what the command line asks when it asks for more than the window: checking
// test files, help, the version. arguments holds the program's name first, as
// QCoreApplication::arguments() does. Returns the exit status, or nothing when the
// window should start. Needs no display: the tests call it directly.
std::optional<int> runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

// For main(), before any window exists: runs the command line on the process's own
// arguments, under a QCoreApplication of its own when there is something to run.
std::optional<int> handleCommandLine(int argc, char *argv[]);

} // namespace quorbel
