#pragma once

#include <QChar>
#include <QString>

namespace quorbel {

// The nine characters that Windows refuses in a file name, and that every name this
// program makes leaves out wherever it runs, so that its files move between systems:
// \ / : * ? " < > |
bool isForbiddenInFileName(QChar c);

// text without the nine forbidden characters; with dropControls, without control
// characters (below U+0020) as well, which no file system takes in a name.
QString withoutForbiddenCharacters(const QString &text, bool dropControls = false);

} // namespace quorbel
