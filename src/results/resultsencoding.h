#pragma once

#include <QByteArray>
#include <QString>

namespace quorbel {

// Decodes a results file block by block. A file is meant to hold one encoding, but
// files shared by a lab before appends were locked can hold Windows-1252 blocks
// followed by UTF-8 ones, or a second byte-order mark where two machines each began
// the file. Each block (up to and including its "EOR" line) is read as UTF-8 when it
// begins with a mark or is valid UTF-8, and as Windows-1252 otherwise; a mark at the
// start of a block is not part of its text. A file in one encoding reads as
// decodeText reads it.
QString decodeResultsBytes(const QByteArray &bytes);

} // namespace quorbel
