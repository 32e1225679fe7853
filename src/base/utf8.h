#pragma once

#include <QByteArrayView>

namespace quorbel {

// True when bytes are well-formed UTF-8 throughout: no overlong forms, no
// surrogates, nothing beyond U+10FFFF and no character cut short at the end.
bool isValidUtf8(QByteArrayView bytes);

// For the first bytes of a longer file: when they are well-formed UTF-8 except
// that the last character is cut short by the end, the length without that
// start of a character; otherwise bytes.size(). A cut character at the end of a
// prefix says nothing against the file being UTF-8.
qsizetype lengthWithoutCutCharacter(QByteArrayView bytes);

} // namespace quorbel
