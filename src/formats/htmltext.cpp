#include "formats/htmltext.h"

#include <QHash>

namespace quorbel {

namespace {

const QHash<QString, char16_t> &namedEntities()
{
    static const QHash<QString, char16_t> names{
        {QStringLiteral("amp"), u'&'},         {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},          {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},       {QStringLiteral("nbsp"), u'\u00A0'},
        {QStringLiteral("eacute"), u'\u00E9'}, {QStringLiteral("egrave"), u'\u00E8'},
        {QStringLiteral("agrave"), u'\u00E0'}, {QStringLiteral("uuml"), u'\u00FC'},
        {QStringLiteral("ouml"), u'\u00F6'},   {QStringLiteral("auml"), u'\u00E4'},
        {QStringLiteral("szlig"), u'\u00DF'},  {QStringLiteral("ccedil"), u'\u00E7'},
        {QStringLiteral("ntilde"), u'\u00F1'}, {QStringLiteral("copy"), u'\u00A9'},
        {QStringLiteral("deg"), u'\u00B0'},    {QStringLiteral("times"), u'\u00D7'},
        {QStringLiteral("divide"), u'\u00F7'}, {QStringLiteral("minus"), u'\u2212'},
        {QStringLiteral("ndash"), u'\u2013'},  {QStringLiteral("mdash"), u'\u2014'},
        {QStringLiteral("lsquo"), u'\u2018'},  {QStringLiteral("rsquo"), u'\u2019'},
        {QStringLiteral("ldquo"), u'\u201C'},  {QStringLiteral("rdquo"), u'\u201D'},
        {QStringLiteral("hellip"), u'\u2026'}, {QStringLiteral("euro"), u'\u20AC'},
        {QStringLiteral("rarr"), u'\u2192'},   {QStringLiteral("larr"), u'\u2190'},
    };
    return names;
}

// Reads the reference that begins at text[i] == '&'; appends its character and
// returns the index after it, or appends '&' alone when it is no known reference.
qsizetype decodeReference(const QString &text, qsizetype i, QString &out)
{
    // References are short: looking no further keeps a text of many "&" linear.
    constexpr qsizetype longest = 12;
    qsizetype semicolon = -1;
    for (qsizetype j = i + 1; j < text.size() && j - i <= longest; ++j)
        if (text.at(j) == u';') {
            semicolon = j;
            break;
        }
    if (semicolon < 0) {
        out += u'&';
        return i + 1;
    }
    const QString name = text.mid(i + 1, semicolon - i - 1);
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t c = code;
            out += QString::fromUcs4(&c, 1);
            return semicolon + 1;
        }
    } else {
        const auto found = namedEntities().constFind(name);
        if (found != namedEntities().constEnd()) {
            out += QChar(*found);
            return semicolon + 1;
        }
    }
    out += u'&';
    return i + 1;
}

bool isBreakTag(const QString &name)
{
    static const QStringList names{
        QStringLiteral("br"),    QStringLiteral("p"),   QStringLiteral("div"), QStringLiteral("li"),
        QStringLiteral("tr"),    QStringLiteral("h1"),  QStringLiteral("h2"),  QStringLiteral("h3"),
        QStringLiteral("h4"),    QStringLiteral("pre"), QStringLiteral("ul"),  QStringLiteral("ol"),
        QStringLiteral("table"), QStringLiteral("h5"),  QStringLiteral("h6"),  QStringLiteral("blockquote"),
        QStringLiteral("hr"),    QStringLiteral("dl"),  QStringLiteral("dt"),  QStringLiteral("dd")};
    return names.contains(name);
}

} // namespace

QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == u'&')
            i = decodeReference(text, i, out);
        else
            out += text.at(i++);
    }
    return out;
}

PlainText htmlToPlainText(const QString &html)
{
    PlainText result;
    QString &out = result.text;
    out.reserve(html.size());
    bool pendingSpace = false;
    qsizetype noCloseFrom = -1;
    // A block's edge breaks the line once; each <br> breaks it again.
    const auto lineBreak = [&out, &pendingSpace](bool always) {
        pendingSpace = false;
        while (out.endsWith(u' '))
            out.chop(1);
        if (!out.isEmpty() && (always || !out.endsWith(u'\n')))
            out += u'\n';
    };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html.at(i);
        if (c == u'<' && QStringView(html).mid(i).startsWith(QLatin1String("<!--"))) {
            // A comment ends only at "-->": what a word processor leaves in one (its
            // settings, "Normal 0 false") holds tags and text of its own.
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (c == u'<') {
            // Once no ">" follows, none follows any later "<" either: a text of many
            // "<" is read in one pass.
            const qsizetype close = noCloseFrom >= 0 && i >= noCloseFrom ? -1 : html.indexOf(u'>', i + 1);
            if (close < 0)
                noCloseFrom = i;
            if (close < 0) { // a lone "<" is text
                if (pendingSpace)
                    out += u' ';
                pendingSpace = false;
                out += c;
                ++i;
                continue;
            }
            QString tag = html.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
            if (tag.startsWith(u'!')) // comments and declarations
                continue;
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag.remove(0, 1);
            qsizetype nameEnd = 0;
            while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
            const QString name = tag.left(nameEnd).toLower();
            if (name == QLatin1String("img") || name == QLatin1String("object") ||
                name == QLatin1String("video") || name == QLatin1String("audio")) {
                result.hadImage = true;
            } else if (isBreakTag(name)) {
                lineBreak(name == QLatin1String("br"));
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                // Cells of a row stand apart on the screen, and so do their words.
                pendingSpace = !out.isEmpty() && !out.endsWith(u'\n');
                result.hadMarkup = true;
            } else if (!name.isEmpty() && name != QLatin1String("span")) {
                result.hadMarkup = true;
                if (!closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
                    // Their content is no text; pass over it to the closing tag.
                    const qsizetype end = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
                    i = end < 0 ? html.size() : end;
                }
            }
            continue;
        }
        // A no-break space is a space that does not collapse.
        if (c == QChar(u'\u00A0')) {
            if (pendingSpace)
                out += u' ';
            pendingSpace = false;
            out += u' ';
            ++i;
            continue;
        }
        if (c.isSpace()) {
            pendingSpace = !out.isEmpty() && !out.endsWith(u'\n');
            ++i;
            continue;
        }
        if (pendingSpace) {
            out += u' ';
            pendingSpace = false;
        }
        if (c == u'&') {
            i = decodeReference(html, i, out);
            if (out.endsWith(QChar(u'\u00A0')))
                out.back() = u' ';
        } else {
            out += c;
            ++i;
        }
    }
    while (out.endsWith(u'\n') || out.endsWith(u' '))
        out.chop(1);
    return result;
}

QString withKeptSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t') {
            out += QChar(u'\u00A0');
            continue;
        }
        const bool collapses = i == 0 || text.at(i - 1) == u' ' || text.at(i - 1) == u'\t' ||
                               text.at(i - 1) == u'\n' || i + 1 == text.size() || text.at(i + 1) == u'\n' ||
                               text.at(i + 1) == u'\r';
        out += c == u' ' && collapses ? QChar(u'\u00A0') : c;
    }
    return out;
}

QString plainTextToHtml(const QString &text)
{
    QString html = withKeptSpaces(text).toHtmlEscaped();
    html.replace(QChar(u'\u00A0'), QLatin1String("&nbsp;"));
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

} // namespace quorbel
