#pragma once

#include <QString>

namespace quorbel {

struct PlainText
{
    QString text;
    bool hadImage = false;  // an <img> or <object> was dropped
    bool hadMarkup = false; // formatting other than line breaks was dropped
};

// The plain text of an HTML fragment: tags dropped, character references
// decoded, runs of white space made one space, and <br>, paragraphs, list items
// and table rows kept as line breaks. Never fails: malformed markup is read as far
// as it goes.
PlainText htmlToPlainText(const QString &html);

// Decodes &amp; &lt; &gt; &quot; &apos; &nbsp;, a few more common names, and
// numeric references; anything else is left as written.
QString decodeEntities(const QString &text);

// The text with each space that HTML would collapse or drop (a second one in a row,
// one at either end of a line) and each tab as a no-break space, which htmlToPlainText
// reads back as a space. Tabs come back as spaces.
QString withKeptSpaces(const QString &text);

// Text made safe for HTML: & < > escaped, line breaks as <br>, spaces kept as withKeptSpaces keeps them.
QString plainTextToHtml(const QString &text);

} // namespace quorbel
