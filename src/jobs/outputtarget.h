#pragma once

#include "base/expected.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Where a command's output may go: a file, a folder to write files into, a device or
// a named pipe, or "-" for the standard output.
namespace quorbel {

// "-" sends what would go to a file to the standard output instead.
bool isStandardOutput(const QString &target);

// A device (/dev/null) or a named pipe, which cannot be replaced by a new file.
bool isStream(const QString &path);

// Why nothing could be written at target (a folder to write files into when
// folderWanted), told before the work begins rather than after all of it is done.
Expected<void> checkTarget(const QString &target, bool folderWanted);

// Writes the bytes of a finished file into a device or a pipe as it is.
Expected<void> writeIntoStream(const QString &path, const QByteArray &bytes);

// Gets the bytes of a file for the standard output; what fails there is found by
// whoever owns that output.
using StandardOutput = std::function<void(const QByteArray &bytes)>;

// Runs produce on target itself when target takes a file of its own; otherwise on a
// file of the given name in a temporary folder, whose bytes then go into the device
// or pipe, or to standardOutput. Fails with produce's error or the hand-over's.
Expected<void> writeToTarget(const QString &target, const QString &name,
                             const std::function<Expected<void>(const QString &path)> &produce,
                             const StandardOutput &standardOutput);

} // namespace quorbel
