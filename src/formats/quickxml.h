#pragma once

#include "formats/formats.h"

#include <QStringView>
#include <QXmlStreamAttributes>

#include <vector>

namespace quorbel {

// A quick reader for the plain XML that Moodle and Quorbel write
//
// Qt's stream reader takes most of the time of a large import. This reader takes only
// UTF-8 files of elements, attributes, text, comments, CDATA sections and the five
// predefined and numeric references; at anything else (a DTD, a processing
// instruction, namespaces, other encodings) and at any flaw of the file it gives up,
// and readMoodleXml reads the file again with Qt's reader, whose findings and errors
// are then the only ones the user sees. So it never has to tell a fault, only to
// notice one: whatever it reads, Qt's reader reads alike.
class QuickXml
{
public:
    explicit QuickXml(QStringView text) : m_s(text.utf16()), m_end(text.utf16() + text.size()) {}

    enum class Token { Start, End, Text, Finished, GiveUp };

    // After Start: the element's name and attributes, and its line (that of its ">").
    // After Text: the text, and whether it is only blanks between elements.
    Token next();
    QStringView name() const { return m_name; }
    const QXmlStreamAttributes &attributes() const { return m_attributes; }
    int line() const { return m_tagLine; }
    QStringView text() const { return m_text; }
    bool isWhitespace() const { return m_whitespace; }
    int depth() const { return static_cast<int>(m_open.size()); }

private:
    bool at(const char *literal) const
    {
        const char16_t *p = m_p;
        for (; *literal; ++literal, ++p)
            if (p == m_end || *p != char16_t(*literal))
                return false;
        return true;
    }
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\n' || c == u'\t'; }
    static bool isNameStart(char16_t c)
    {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    }
    static bool isNameChar(char16_t c)
    {
        return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
    }
    bool skipBlanks(); // false when there were none
    QStringView readName();
    bool readReference(QString &out);
    bool skipComment();
    bool readDeclaration();
    Token startTag();
    Token endTag();
    Token readText();

    const char16_t *m_s;
    const char16_t *m_end;
    const char16_t *m_p = m_s;
    // Every line feed passed is counted where it is passed: by skipBlanks, readText,
    // and over comments and CDATA sections. Other tokens hold none.
    int m_line = 1;
    int m_tagLine = 0;
    bool m_rootSeen = false;
    bool m_pendingEnd = false; // an empty element's end, not yet told
    std::vector<QStringView> m_open;
    QStringView m_name;
    QXmlStreamAttributes m_attributes;
    QStringView m_text;
    QString m_decoded; // a text with references, as they stand for
    bool m_whitespace = false;
};

} // namespace quorbel
