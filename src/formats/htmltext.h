#pragma once

#include <QString>
#include <QVector>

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

// A picture or a sound an HTML fragment refers to.
struct HtmlMedia
{
    enum class Kind {
        Picture, // <img>, or an <object> of an image
        Sound,   // <audio>, an <object> of a sound, or a link (<a href>) to a sound file
        Other,   // an <object>, <video> or <embed> of anything else
    };
    Kind kind = Kind::Other;
    QString source; // src, data or href, its character references decoded
    QString alt;    // an <img>'s alternative text, decoded
    // Where the element stands in the fragment; a link and an <audio> up to their end tag.
    qsizetype start = 0;
    qsizetype end = 0;
};
// What a file is by its MIME type (image/..., audio/...) when given, else by the extension
// of its name (a query or fragment after it left out).
HtmlMedia::Kind mediaKindOf(const QString &name, const QString &type = QString());
// The pictures and sounds of an HTML fragment, in its order. A link to anything but a
// sound is no media.
QVector<HtmlMedia> htmlMedia(const QString &html);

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
