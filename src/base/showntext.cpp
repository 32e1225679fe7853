/*
 * Rewrites text as a multi-line box shows it in one pass: every line-end form becomes one LF and a
 * no-break space a plain space, so the result is never longer than the input.
 */
#include "base/showntext.h"

namespace quorbel {

QString shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\r':
            // CR followed by LF is consumed as a pair, so "a\r\nb" gives "a\nb", while a lone CR
            // still becomes one LF.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            shown.append(u'\n');
            break;
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
        case 0xFDD0: // the text box's own frame marks
        case 0xFDD1:
            shown.append(u'\n');
            break;
        case 0x00A0: // no-break space
            shown.append(u' ');
            break;
        default:
            shown.append(QChar(c));
        }
    }
    return shown;
}

} // namespace quorbel
