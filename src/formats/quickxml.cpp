/*
 * A pull reader over UTF-16 text. next() looks at the character under the cursor m_p and hands
 * over to readText, endTag, startTag, the comment skipper or its own CDATA branch; each moves m_p
 * past what it read and counts the line feeds it passes. The stack m_open holds the names of open
 * elements, so endTag can match names and Finished comes only once the root has closed.
 * m_pendingEnd lets an empty element give Start on one call and End on the next. Names and texts
 * are views into the input, or for text with references into m_decoded, which the next such text
 * overwrites, so they hold only until the next call.
 */
#include "formats/quickxml.h"

#include <algorithm>

namespace quorbel {

// Its result tells whether it moved at all: startTag needs a blank before each attribute, and
// readDeclaration before each pair.
bool QuickXml::skipBlanks()
{
    const char16_t *start = m_p;
    for (; m_p != m_end && isBlank(*m_p); ++m_p)
        if (*m_p == u'\n')
            ++m_line;
    return m_p != start;
}

// ASCII names only, so a colon ends one: "<a:b>" reads "a", then meets ":" where a blank or ">"
// must be, and gives up.
QStringView QuickXml::readName()
{
    const char16_t *start = m_p;
    if (m_p == m_end || !isNameStart(*m_p))
        return {};
    while (m_p != m_end && isNameChar(*m_p))
        ++m_p;
    return QStringView(start, m_p - start);
}

bool QuickXml::readReference(QString &out)
{
    // m_p stands on "&"; references are short.
    const char16_t *semicolon = m_p + 1;
    // Looks at most 12 characters past "&" for ";", so a name of up to 11 characters is read and a
    // longer one gives up.
    while (semicolon != m_end && *semicolon != u';' && semicolon - m_p < 12)
        ++semicolon;
    if (semicolon == m_end || *semicolon != u';')
        return false;
    const QStringView name(m_p + 1, semicolon - m_p - 1);
    // "&#x41;" reads "41" in base 16 and "&#65;" reads "65" in base 10; both give 65, "A". An
    // uppercase "X" is not taken as hex, so "&#X41;" gives up on its "X".
    if (name.startsWith(u'#')) {
        const bool hex = name.size() > 1 && name.at(1) == u'x';
        const QStringView digits = name.mid(hex ? 2 : 1);
        uint code = 0;
        for (const QChar d : digits) {
            const char16_t u = d.unicode();
            const int value = u >= u'0' && u <= u'9'          ? u - u'0'
                              : hex && u >= u'a' && u <= u'f' ? u - u'a' + 10
                              : hex && u >= u'A' && u <= u'F' ? u - u'A' + 10
                                                              : -1;
            if (value < 0)
                return false;
            code = code * (hex ? 16 : 10) + uint(value);
        }
        // Control characters, surrogates and non-characters are Qt's reader's to judge.
        if (digits.isEmpty() || code < 0x20 || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
            code == 0xFFFF || code > 0x10FFFF)
            return false;
        const char32_t c = code;
        out += QString::fromUcs4(&c, 1);
    } else if (name == QLatin1String("amp")) {
        out += u'&';
    } else if (name == QLatin1String("lt")) {
        out += u'<';
    } else if (name == QLatin1String("gt")) {
        out += u'>';
    } else if (name == QLatin1String("quot")) {
        out += u'"';
    } else if (name == QLatin1String("apos")) {
        out += u'\'';
    } else {
        return false;
    }
    // The cursor moves past ";" only on success.
    m_p = semicolon + 1;
    return true;
}

bool QuickXml::skipComment()
{
    // m_p stands on "<!--"; "--" may only end it.
    for (const char16_t *p = m_p + 4; p + 1 < m_end; ++p) {
        if (p[0] == u'-' && p[1] == u'-') {
            if (p + 2 == m_end || p[2] != u'>')
                return false;
            m_line += static_cast<int>(std::count(m_p, p, u'\n'));
            m_p = p + 3;
            return true;
        }
    }
    return false;
}

bool QuickXml::readDeclaration()
{
    // Only <?xml version="1.0" encoding="UTF-8"?>, the encoding optional, either quotes.
    m_p += 5;
    const auto pair = [this](const char *key, std::initializer_list<const char *> values) {
        if (!skipBlanks() || !at(key))
            return false;
        m_p += qstrlen(key);
        if (m_p == m_end || *m_p != u'=')
            return false;
        ++m_p;
        if (m_p == m_end || (*m_p != u'"' && *m_p != u'\''))
            return false;
        const char16_t quote = *m_p++;
        for (const char *value : values) {
            // The length check ensures the closing quote lies inside the text, and "1.0" must be
            // followed by the very quote that opened the value.
            if (at(value) && m_p + qstrlen(value) < m_end && m_p[qstrlen(value)] == quote) {
                m_p += qstrlen(value) + 1;
                return true;
            }
        }
        return false;
    };
    if (!pair("version", {"1.0"}))
        return false;
    const char16_t *beforeEncoding = m_p;
    // An encoding that does not match restores the cursor, and "?>" is then looked for there: with
    // encoding="ISO-8859-1" the next text is "encoding", and the declaration gives up.
    if (!pair("encoding", {"UTF-8", "utf-8"}))
        m_p = beforeEncoding;
    skipBlanks();
    if (!at("?>"))
        return false;
    m_p += 2;
    return true;
}

QuickXml::Token QuickXml::startTag()
{
    ++m_p;
    m_name = readName();
    // A second root element, or nesting as deep as kMaxXmlDepth, gives up.
    if (m_name.isEmpty() || (m_open.empty() && m_rootSeen) || m_open.size() >= size_t(kMaxXmlDepth))
        return Token::GiveUp;
    m_attributes.clear();
    for (;;) {
        const bool blank = skipBlanks();
        if (m_p == m_end)
            return Token::GiveUp;
        // For "<br/>" the name is pushed and m_pendingEnd is set, so next() tells Start now and
        // End on its following call.
        if (*m_p == u'>' || (*m_p == u'/' && m_p + 1 != m_end && m_p[1] == u'>')) {
            m_pendingEnd = *m_p == u'/';
            m_p += m_pendingEnd ? 2 : 1;
            // Qt's reader tells the line of the tag's end.
            m_tagLine = m_line;
            break;
        }
        const QStringView attributeName = readName();
        // readName stops at ":", so "xmlns:q" reads as "xmlns" and any namespace declaration gives
        // up; a missing blank, as in a="1"b="2", gives up too.
        if (!blank || attributeName.isEmpty() || attributeName == QLatin1String("xmlns") || m_p == m_end ||
            *m_p != u'=')
            return Token::GiveUp;
        // A tag of thousands of attributes is no question's, and Qt's reader may judge it.
        if (m_attributes.size() >= 32)
            return Token::GiveUp;
        for (const QXmlStreamAttribute &earlier : std::as_const(m_attributes))
            if (earlier.qualifiedName() == attributeName)
                return Token::GiveUp;
        ++m_p;
        if (m_p == m_end || (*m_p != u'"' && *m_p != u'\''))
            return Token::GiveUp;
        const char16_t quote = *m_p++;
        QString value;
        const char16_t *run = m_p;
        for (;;) {
            if (m_p == m_end)
                return Token::GiveUp;
            const char16_t c = *m_p;
            if (c == quote)
                break;
            // How a tab or a line end in a value reads is Qt's reader's to say (it keeps tabs).
            if (c == u'<' || c == u'\n' || c == u'\t')
                return Token::GiveUp;
            if (c == u'&') {
                // Plain runs are copied as spans, with each reference decoded between them.
                value.append(QStringView(run, m_p - run));
                if (!readReference(value))
                    return Token::GiveUp;
                run = m_p;
                continue;
            }
            ++m_p;
        }
        value.append(QStringView(run, m_p - run));
        ++m_p;
        m_attributes.append(attributeName.toString(), value);
    }
    m_rootSeen = true;
    m_open.push_back(m_name);
    return Token::Start;
}

QuickXml::Token QuickXml::endTag()
{
    m_p += 2;
    m_name = readName();
    skipBlanks();
    // Blanks may stand before ">" but not before the name, and the name must be the innermost open
    // one.
    if (m_open.empty() || m_name != m_open.back() || m_p == m_end || *m_p != u'>')
        return Token::GiveUp;
    ++m_p;
    m_open.pop_back();
    return Token::End;
}

QuickXml::Token QuickXml::readText()
{
    // Most texts hold no reference and are told as they stand in the file.
    m_whitespace = true;
    // m_decoded is cleared only at the first reference of this text, so one buffer serves every
    // text.
    bool decoded = false;
    const char16_t *start = m_p;
    const char16_t *run = m_p;
    while (m_p != m_end && *m_p != u'<') {
        const char16_t c = *m_p;
        if (c == u'&') {
            if (!decoded)
                m_decoded.clear();
            decoded = true;
            m_decoded.append(QStringView(run, m_p - run));
            if (!readReference(m_decoded))
                return Token::GiveUp;
            // A reference counts as content even when it stands for a blank: "&#32;" makes the
            // text non-whitespace.
            m_whitespace = false;
            run = m_p;
            continue;
        }
        if (c == u'>' && m_p - run >= 2 && m_p[-1] == u']' && m_p[-2] == u']')
            return Token::GiveUp;
        // A carriage return is not blank here, so "\r\n" between elements is told as text, and
        // after the root it gives up.
        if (c == u'\n')
            ++m_line;
        else if (c != u' ' && c != u'\t')
            m_whitespace = false;
        ++m_p;
    }
    // Before or after the root, only blanks may stand.
    if (m_open.empty() && !m_whitespace)
        return Token::GiveUp;
    if (decoded) {
        m_decoded.append(QStringView(run, m_p - run));
        m_text = m_decoded;
    } else {
        m_text = QStringView(start, m_p - start);
    }
    return Token::Text;
}

QuickXml::Token QuickXml::next()
{
    // An empty element's End is told without reading anything.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_open.pop_back();
        return Token::End;
    }
    if (m_p == m_s) {
        // This is checked only at the very start. "<?xml-stylesheet" has no blank after "<?xml",
        // so it falls through to startTag, whose name would start at "?", and gives up.
        if (at("<?xml") && m_p + 5 != m_end && isBlank(m_p[5]) && !readDeclaration())
            return Token::GiveUp;
    }
    for (;;) {
        if (m_p == m_end)
            return m_rootSeen && m_open.empty() ? Token::Finished : Token::GiveUp;
        if (*m_p != u'<')
            return readText();
        if (m_p + 1 == m_end)
            return Token::GiveUp;
        if (m_p[1] == u'/')
            return endTag();
        if (at("<!--")) {
            if (!skipComment())
                return Token::GiveUp;
            continue;
        }
        if (at("<![CDATA[")) {
            // CDATA is told verbatim, with no reference decoding, and only inside the root.
            if (m_open.empty())
                return Token::GiveUp;
            const char16_t *start = m_p + 9;
            for (const char16_t *p = start; p + 2 < m_end; ++p) {
                if (p[0] == u']' && p[1] == u']' && p[2] == u'>') {
                    m_text = QStringView(start, p - start);
                    m_line += static_cast<int>(std::count(start, p, u'\n'));
                    m_whitespace = false;
                    m_p = p + 3;
                    return Token::Text;
                }
            }
            return Token::GiveUp;
        }
        return startTag();
    }
}

} // namespace quorbel
