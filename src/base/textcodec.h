#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quorbel {

enum class TextEncoding {
    Windows1252,
    Utf8,         // valid UTF-8 throughout, no byte-order mark
    Utf8WithMark, // begins with the UTF-8 byte-order mark
};

// Text files are Windows-1252 unless the bytes carry a UTF-8 byte-order mark or
// are valid UTF-8 throughout. The mark is not part of the text. Every byte
// sequence decodes; Windows-1252 has a character for every byte.
QString decodeText(const QByteArray &bytes, TextEncoding *encoding = nullptr);

// Decodes a part of a text whose encoding decodeText has already chosen: any bytes
// as Windows-1252, or well-formed UTF-8 for either UTF-8 encoding. A byte-order
// mark in the part is a character like any other.
QString decodePart(QByteArrayView bytes, TextEncoding encoding);

// True when no byte has its high bit set, so the bytes read the same in every
// encoding decodeText chooses.
bool isAscii(QByteArrayView bytes);

// True when every character has a Windows-1252 byte.
bool fitsWindows1252(const QString &text);

// Windows-1252 bytes of text; only meaningful when fitsWindows1252(text).
QByteArray toWindows1252(const QString &text);

// Windows-1252 when every character fits, otherwise UTF-8 preceded by a byte-order mark.
// The rare Windows-1252 text whose bytes decodeText would read differently ("Ã©"
// makes the valid UTF-8 of "é") is written as UTF-8 with the mark as well, so
// that decodeText(encodeText(t)) == t always holds.
QByteArray encodeText(const QString &text);

} // namespace quorbel
