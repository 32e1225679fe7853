/*
 * Strips file-name text of the nine forbidden characters, each matched by the switch below, and on
 * request of control characters as well.
 */
#include "base/filenames.h"

namespace quorbel {

bool isForbiddenInFileName(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    default:
        return false;
    }
}

QString withoutForbiddenCharacters(const QString &text, bool dropControls)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // Controls below 0x20 include tab, CR and LF, so with dropControls "a\tb" becomes "ab".
        if (!isForbiddenInFileName(c) && !(dropControls && c.unicode() < 0x20))
            kept.append(c);
    }
    return kept;
}

} // namespace quorbel
