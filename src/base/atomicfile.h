#pragma once

#include "base/expected.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace quorbel {

// Takes one piece of a file being written; false when the write failed.
using PieceWriter = std::function<bool(QByteArrayView)>;

// Replaces the file at path with the pieces produce hands to its writer, atomically.
// Only an ordinary file, or nothing, is replaced: a folder, a device or a pipe at
// path (or behind a link there) is refused. Every write is checked; on any failure,
// or when produce returns false, the old file stays as it was, no temporary file is
// left, and the error (CannotWrite) carries the system's reason.
Expected<void> saveInPieces(const QString &path, const std::function<bool(const PieceWriter &)> &produce);

// saveInPieces with the whole of bytes as its one piece.
Expected<void> saveFileAtomically(const QString &path, QByteArrayView bytes);

// "“path” cannot be written: reason.", the sentence every failed write tells the user.
QString writeErrorText(const QString &path, const QString &reason);

} // namespace quorbel
