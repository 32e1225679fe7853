// Moodle XML, KVTML 2 and the items of IMS QTI 2.1, read with the stream reader of
// QtCore through XmlGuard, which refuses entity declarations and deep nesting. Moodle
// banks are large, so plain ones are first tried with a quicker scanner of their own
// (QuickXml), which leaves every other file to that reader.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/readers.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <optional>

namespace quorbel {

namespace {

// A small tree of one element, enough for a question of a few dozen elements.
struct Node
{
    // Empty for the character-data nodes that readNode adds in mixed mode; otherwise set through
    // elementName, so common names share one stored string.
    QString name;
    QXmlStreamAttributes attributes;
    QString text; // the element's own character data
    // The reader's line at the element's start, or for QuickXml the line of the tag's closing ">";
    // question and entry findings report it.
    int line = 0;
    // Children in document order; each node owns its children, so freeing the root frees the whole
    // tree.
    std::vector<std::unique_ptr<Node>> children;

    // Returns the first child of that name, or null; later children of the same name are reached
    // only through children.
    const Node *child(QStringView childName) const
    {
        for (const auto &c : children)
            if (c->name == childName)
                return c.get();
        return nullptr;
    }
    // Empty both when the child is missing and when it holds no text, so callers cannot tell the
    // two cases apart.
    QString childText(QStringView childName) const
    {
        const Node *c = child(childName);
        return c ? c->text : QString();
    }
    // Looks the attribute up by the qualified name the reader stored; a missing attribute gives an
    // empty string.
    QString attribute(QLatin1StringView attributeName) const
    {
        return attributes.value(attributeName).toString();
    }
};

// The element names the readers look at, shared instead of allocated anew for each
// element: a bank of 10,000 questions has a quarter of a million of them.
QString elementName(QStringView name)
{
    // Twenty names the readers compare against or meet often; the list is built once, on the first
    // call.
    static const QStringList names{
        QStringLiteral("text"),           QStringLiteral("answer"),
        QStringLiteral("question"),       QStringLiteral("name"),
        QStringLiteral("questiontext"),   QStringLiteral("feedback"),
        QStringLiteral("subquestion"),    QStringLiteral("generalfeedback"),
        QStringLiteral("defaultgrade"),   QStringLiteral("penalty"),
        QStringLiteral("hidden"),         QStringLiteral("single"),
        QStringLiteral("shuffleanswers"), QStringLiteral("answernumbering"),
        QStringLiteral("translation"),    QStringLiteral("entry"),
        QStringLiteral("file"),           QStringLiteral("value"),
        QStringLiteral("simpleChoice"),   QStringLiteral("p"),
    };
    // A linear search: on a hit the returned copy shares the stored string's data under Qt's
    // implicit sharing instead of allocating; any other name, e.g. "category", gets a fresh
    // string.
    for (const QString &known : names)
        if (name == known)
            return known;
    return name.toString();
}

// Reads the element the reader stands on, and all it holds, into a tree. With
// mixed, character data also stands among the children (as nodes without a name)
// in its place between the elements, for markup whose text and elements interleave.
//
// Children of the root that passOver names are read past without a node: a Moodle
// question's name, grade and display settings are half its elements and never used.
std::unique_ptr<Node> readNode(XmlGuard &guard, QXmlStreamReader &xml, bool mixed = false,
                               bool (*passOver)(QStringView name) = nullptr)
{
    // Fills a node from the reader's current start element; attributes are copied only when
    // present, so most nodes keep an empty list.
    const auto start = [&xml](Node &node) {
        node.name = elementName(xml.name());
        if (!xml.attributes().isEmpty())
            node.attributes = xml.attributes();
        node.line = static_cast<int>(xml.lineNumber());
    };
    auto root = std::make_unique<Node>();
    start(*root);
    // The path of open nodes from the root; new children and text go to the back, and the loop
    // ends when the root's own end tag pops it.
    std::vector<Node *> stack{root.get()};
    // One question holds a few dozen elements; a million would flood the memory.
    constexpr int kMaxElements = 10000;
    int elements = 0;
    // The loop also stops when guard.next() returns false, at the document's end or on an error,
    // leaving a partial tree that callers check with failed().
    while (!stack.empty() && guard.next()) {
        if (xml.isStartElement()) {
            // Counts every start element below the root, including each passed-over element itself
            // but not its descendants, so element 10,001 trips the limit; the failure is reported
            // on the root's line.
            if (++elements > kMaxElements) {
                guard.fail(QCoreApplication::translate(
                               "Formats",
                               "Line %1: one element holds more than %2 others, far beyond any question, "
                               "and the file is not read.")
                               .arg(root->line)
                               .arg(kMaxElements));
                break;
            }
            // Only direct children of the root are passed over (stack size one); the depth just
            // after their start tag marks where the skip stops.
            if (passOver && stack.size() == 1 && passOver(xml.name())) {
                const int depth = guard.depth();
                // Skips everything up to the first end tag that brings the depth below the one
                // just recorded, which is the passed element's own end, however deep its content
                // goes.
                while (guard.next() && !(xml.isEndElement() && guard.depth() < depth)) {
                }
                continue;
            }
            auto node = std::make_unique<Node>();
            start(*node);
            Node *raw = node.get();
            stack.back()->children.push_back(std::move(node));
            stack.push_back(raw);
        } else if (xml.isCharacters()) {
            // Indentation between elements is no text of the element around it.
            if (!mixed && xml.isWhitespace())
                continue;
            // In mixed mode text is kept twice: in the node's own text and as an unnamed child, so
            // childText still works on mixed trees.
            stack.back()->text += xml.text();
            if (mixed) {
                // Text split by comments comes in pieces: one node holds them all, or a
                // small file of a million comments would take a million nodes.
                auto &children = stack.back()->children;
                // Consecutive character events merge: e.g. "a<!--x-->b" gives one unnamed child
                // "ab" rather than two.
                if (!children.empty() && children.back()->name.isEmpty()) {
                    children.back()->text += xml.text();
                } else {
                    auto text = std::make_unique<Node>();
                    text->text = xml.text().toString();
                    children.push_back(std::move(text));
                }
            }
        } else if (xml.isEndElement()) {
            // An end tag closes the current node; the root's end empties the stack and stops the
            // loop, leaving the reader on that end tag.
            stack.pop_back();
        }
    }
    return root;
}

Expected<Conversion> xmlFailure(const XmlGuard &guard, const QXmlStreamReader &xml)
{
    QString message = guard.error();
    if (message.isEmpty() && xml.hasError())
        message = QCoreApplication::translate("Formats", "Line %1: the XML is not well-formed: %2.")
                      .arg(xml.lineNumber())
                      .arg(xml.errorString());
    return makeError(Error::Code::Failed, message);
}

// True on any guard message, or on a reader error other than PrematureEndOfDocumentError.
bool failed(const XmlGuard &guard, const QXmlStreamReader &xml)
{
    return !guard.error().isEmpty() ||
           (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError);
}

// ----- Moodle XML

struct MoodleText
{
    // The element's text after any HTML conversion; the two flags feed the per-question image
    // warning and formatting note.
    QString text;
    bool hadImage = false;
    bool hadMarkup = false;
};

// The text of a <questiontext>, <answer> or <subquestion>: its <text> child, as plain text.
// A text without a format is taken as HTML when it holds a tag, unless htmlWhenUntold is
// false: the answer of a matching pair is plain text, and "x < y" there is no tag.
MoodleText moodleText(const Node *node, bool htmlWhenUntold = true)
{
    // A missing element gives empty text and no flags, so an absent questiontext or answer reads
    // as empty.
    if (!node)
        return {};
    const QString raw = node->childText(u"text");
    const QString format = node->attribute(QLatin1StringView("format"));
    MoodleText result;
    // An explicit html format always converts; a missing format converts only when the text holds
    // "<". Any other format, e.g. plain_text, is only trimmed, even if it holds tags.
    if (format == QLatin1String("html") || (htmlWhenUntold && format.isEmpty() && raw.contains(u'<'))) {
        const PlainText plain = htmlToPlainText(raw);
        result.text = plain.text;
        result.hadImage = plain.hadImage;
        result.hadMarkup = plain.hadMarkup;
    } else {
        result.text = raw.trimmed();
    }
    result.hadImage = result.hadImage || node->child(u"file") != nullptr;
    return result;
}

// An answer's fraction, a percentage. Nearly every one is whole, and read so it
// costs a tenth of QString::toDouble, with the same value.
double fractionOf(const QString &value)
{
    if (value.isEmpty() || value.size() > 3)
        return value.toDouble();
    int whole = 0;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9')
            return value.toDouble();
        // Example: "100" builds 1, 10, then 100; with at most three digits no overflow is
        // possible.
        whole = whole * 10 + (c.unicode() - u'0');
    }
    return whole;
}

// True when the element exists and its <text> holds more than whitespace, so a feedback of only
// blanks raises no warning.
bool hasText(const Node *node)
{
    return node && !node->childText(u"text").trimmed().isEmpty();
}

// Turns one question tree into entries and findings on the builder; it takes the tree built either
// by readNode or by the quick reader, with the passed-over settings already left out.
void readMoodleQuestion(const Node &question, ConversionBuilder &builder)
{
    const QString type = question.attribute(QLatin1StringView("type"));
    const int line = question.line;
    // A category marker carries no question, so it is noted and produces no entry.
    if (type == QLatin1String("category")) {
        builder.note(line, QCoreApplication::translate(
                               "Formats", "The category is not kept: a Quorbel test has no categories."));
        return;
    }
    if (type != QLatin1String("multichoice") && type != QLatin1String("truefalse") &&
        type != QLatin1String("shortanswer") && type != QLatin1String("matching")) {
        builder.warn(line, QCoreApplication::translate(
                               "Formats", "A question of the type \u201C%1\u201D is skipped: Quorbel takes "
                                          "multiple-choice, true/false, short-answer and matching questions.")
                               .arg(type));
        return;
    }
    // The question text is read as HTML when its format is untold; the image and markup flags
    // gather from it and from every answer or pair below, and each is reported once at the end.
    const MoodleText text = moodleText(question.child(u"questiontext"));
    bool image = text.hadImage;
    bool markup = text.hadMarkup;
    // Any of the four question-level feedbacks with real text raises the feedback warning; answer
    // feedbacks are added in the answer loop.
    bool feedback =
        hasText(question.child(u"generalfeedback")) || hasText(question.child(u"correctfeedback")) ||
        hasText(question.child(u"partiallycorrectfeedback")) || hasText(question.child(u"incorrectfeedback"));
    if (question.child(u"hint"))
        builder.warn(line, QCoreApplication::translate("Formats", "The hints of the question are dropped."));

    if (type == QLatin1String("matching")) {
        // Counts subquestions whose item text is empty: answers that have no item to pair with.
        int extra = 0;
        for (const auto &child : question.children) {
            if (child->name != QLatin1String("subquestion"))
                continue;
            const MoodleText item = moodleText(child.get());
            // The answer of a pair is plain unless its format says html, so "x < y" stays as
            // written.
            const MoodleText match = moodleText(child->child(u"answer"), false);
            image = image || item.hadImage || match.hadImage;
            markup = markup || item.hadMarkup || match.hadMarkup;
            // Each non-empty pair becomes one entry, led by the trimmed question text plus a
            // space: questiontext "Match the capitals." with item "France" and answer "Paris"
            // gives "Match the capitals. ", "France", "Paris"; an empty question text gives an
            // empty lead.
            if (item.text.isEmpty())
                ++extra;
            else
                builder.add(child->line,
                            text.text.trimmed().isEmpty() ? QString() : text.text.trimmed() + u' ', item.text,
                            match.text);
        }
        if (extra > 0)
            builder.warn(line, QCoreApplication::translate(
                                   "Formats",
                                   "%1 extra answer(s) of the matching question, matched to no item, are "
                                   "dropped.")
                                   .arg(extra));
    } else {
        // One parsed answer: its fraction in percent and its plain text, kept in file order.
        struct Answer
        {
            double fraction;
            QString text;
        };
        QVector<Answer> answers;
        bool weights = false;
        for (const auto &child : question.children) {
            if (child->name != QLatin1String("answer"))
                continue;
            const double fraction = fractionOf(child->attribute(QLatin1StringView("fraction")));
            // Any fraction strictly between 0 and 100 is partial credit and cannot be kept; 0 and
            // 100 are plain wrong and right.
            weights = weights || (fraction > 0 && fraction < 100);
            feedback = feedback || hasText(child->child(u"feedback"));
            const MoodleText answer = moodleText(child.get());
            image = image || answer.hadImage;
            markup = markup || answer.hadMarkup;
            answers.append({fraction, answer.text});
        }
        // max_element returns the first of equal maxima, so of fractions 50, 100, 100 the first
        // 100 is taken.
        const auto best =
            std::max_element(answers.begin(), answers.end(),
                             [](const Answer &a, const Answer &b) { return a.fraction < b.fraction; });
        // No answers at all, or a best fraction of zero or below, leaves nothing to ask, and no
        // entry is added.
        if (best == answers.end() || best->fraction <= 0) {
            builder.warn(line, QCoreApplication::translate(
                                   "Formats",
                                   "No answer of the question is marked correct; the question is skipped."));
        } else {
            QString answer = best->text;
            // A true/false answer is normalised: the text "true" in any case and with any
            // surrounding spaces becomes "True", every other text "False".
            if (type == QLatin1String("truefalse"))
                answer = answer.trimmed().toLower() == QLatin1String("true") ? QStringLiteral("True")
                                                                             : QStringLiteral("False");
            // Counts the fully correct answers; with 50, 100, 100 this is 2, so the warning below
            // names 2 answers and keeps the first.
            const int correct = static_cast<int>(std::count_if(
                answers.begin(), answers.end(), [](const Answer &a) { return a.fraction >= 100; }));
            if (weights)
                builder.warn(line, QCoreApplication::translate(
                                       "Formats",
                                       "The weights of the answers are dropped: a Quorbel answer is right or "
                                       "wrong."));
            if (correct > 1)
                builder.warn(line, QCoreApplication::translate(
                                       "Formats",
                                       "The question accepts %1 answers; only the first, \u201C%2\u201D, is "
                                       "kept.")
                                       .arg(correct)
                                       .arg(answer));
            // The question text becomes the item and the best answer its answer, with no lead.
            builder.add(line, QString(), text.text, answer);
            // Only multichoice reports its other answers as dropped wrong choices, e.g. four
            // answers give 3; other short-answer alternatives and the other true/false answer are
            // not counted.
            if (type == QLatin1String("multichoice"))
                builder.droppedWrongChoices(static_cast<int>(answers.size()) - 1);
        }
    }
    // Reported once per question, after its entries, however many answers carried feedback.
    if (feedback)
        builder.warn(line,
                     QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
    if (image)
        builder.warn(line, QCoreApplication::translate(
                               "Formats", "An image in the question is dropped: Quorbel shows text only."));
    if (markup)
        builder.note(line,
                     QCoreApplication::translate(
                         "Formats", "The formatting of the question (bold, italics, links, ...) is dropped: "
                                    "Quorbel shows plain text."));
}

// XML 1.0 holds no control characters but tab and line ends, and no lone surrogate
// or U+FFFE, U+FFFF: a file with them is not well-formed, so they are left out.
QString xmlSafe(const QString &text, bool *changed)
{
    // Characters are copied one by one; a removal only ever sets *changed and never clears it, so
    // one flag can gather over many calls.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is a valid pair outside the BMP and is kept
        // whole, the index stepping past the low half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const bool allowed = (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') &&
                             !c.isSurrogate() && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF;
        if (allowed)
            out += c;
        else
            *changed = true;
    }
    return out;
}

// The questions and title as XML can hold them, with a finding when anything was left out.
QVector<Question> xmlSafeQuestions(const QVector<Question> &questions, QString *title,
                                   QVector<Finding> &findings)
{
    // One flag serves the title and all four parts of every question, so at most one warning is
    // added however many characters were removed.
    bool changed = false;
    *title = xmlSafe(*title, &changed);
    // Works on a copy, so the caller's questions stay as given, while the title is changed in
    // place through the pointer.
    QVector<Question> safe = questions;
    for (Question &q : safe) {
        q.number = xmlSafe(q.number, &changed);
        q.stationary = xmlSafe(q.stationary, &changed);
        q.fluid = xmlSafe(q.fluid, &changed);
        q.answer = xmlSafe(q.answer, &changed);
    }
    if (changed)
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "Control characters, which XML cannot hold, are left out of the file.")});
    return safe;
}

// Writes <element><text>...</text></element>; with html the element gets format="html" and the
// text passes through plainTextToHtml, otherwise it is written as it is and escaped by the writer.
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text, bool html = false)
{
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), html ? plainTextToHtml(text) : text);
    xml.writeEndElement();
}

void writeMoodleName(QXmlStreamWriter &xml, const QString &name)
{
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), name);
    xml.writeEndElement();
}

// Grade 1, penalty 0 and not hidden for every written question; both bank readers pass these
// elements over when reading back.
void writeMoodleCommon(QXmlStreamWriter &xml)
{
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
}

// ----- A quick reader for the plain XML that Moodle and Quorbel write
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
    // Keeps pointers into the text without copying it: the string must outlive the reader and stay
    // unchanged, since every view it hands out points into it.
    explicit QuickXml(QStringView text) : m_s(text.utf16()), m_end(text.utf16() + text.size()) {}

    // Finished comes only after the root element has closed and the text is used up; GiveUp at any
    // construct or flaw it does not take.
    enum class Token { Start, End, Text, Finished, GiveUp };

    // After Start: the element's name and attributes, and its line (that of its ">").
    // After Text: the text, and whether it is only blanks between elements.
    Token next();
    QStringView name() const { return m_name; }
    const QXmlStreamAttributes &attributes() const { return m_attributes; }
    int line() const { return m_tagLine; }
    // The view may point into m_decoded, which the next decoded text overwrites, so a caller
    // copies it before calling next() again.
    QStringView text() const { return m_text; }
    bool isWhitespace() const { return m_whitespace; }
    // The number of open elements: after a Start it counts the new element, after an End no longer
    // the closed one; 1 for the root.
    int depth() const { return static_cast<int>(m_open.size()); }

private:
    // Compares an ASCII literal at m_p without moving, and fails at the end of the text; e.g.
    // at("<!--").
    bool at(const char *literal) const
    {
        const char16_t *p = m_p;
        for (; *literal; ++literal, ++p)
            if (p == m_end || *p != char16_t(*literal))
                return false;
        return true;
    }
    // Carriage returns are no blanks here, because readPlainMoodleXml turns every line end into a
    // line feed before reading.
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\n' || c == u'\t'; }
    // Only ASCII letters and underscore start a name and no colon is a name character, so a
    // prefixed name such as "xs:element" stops at the colon and its tag gives up.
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

    // m_s and m_end bound the text; m_s is declared before m_p, which is initialised from it, so
    // the two must keep this order.
    const char16_t *m_s;
    const char16_t *m_end;
    const char16_t *m_p = m_s;
    // Every line feed passed is counted where it is passed: by skipBlanks, readText,
    // and over comments and CDATA sections. Other tokens hold none.
    int m_line = 1;
    // The line of the last start tag's ">", which line() reports.
    int m_tagLine = 0;
    // Set by the first start tag; a second root element then gives up, and Finished requires it.
    bool m_rootSeen = false;
    bool m_pendingEnd = false; // an empty element's end, not yet told
    // Names of the open elements, innermost last, as views into the text; each end tag must match
    // the last one.
    std::vector<QStringView> m_open;
    QStringView m_name;
    QXmlStreamAttributes m_attributes;
    QStringView m_text;
    QString m_decoded; // a text with references, as they stand for
    bool m_whitespace = false;
};

// Advances over spaces, tabs and line feeds, counting each line feed; the result tells whether any
// blank was passed, since an attribute needs one before it.
bool QuickXml::skipBlanks()
{
    const char16_t *start = m_p;
    for (; m_p != m_end && isBlank(*m_p); ++m_p)
        if (*m_p == u'\n')
            ++m_line;
    return m_p != start;
}

// Gives an empty view when m_p is not at a name start, leaving m_p in place; every caller then
// gives up.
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
    // Looks at most 11 characters past the "&" for the ";", enough for "&#x10FFFF;"; a longer or
    // unterminated reference gives up.
    while (semicolon != m_end && *semicolon != u';' && semicolon - m_p < 12)
        ++semicolon;
    if (semicolon == m_end || *semicolon != u';')
        return false;
    const QStringView name(m_p + 1, semicolon - m_p - 1);
    // A character reference: "#x" with a lowercase x takes hex digits in either case, so "&#x41;"
    // and "&#65;" both give "A", while "&#X41;" gives up, its "X" being no digit.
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
    // Only on success does m_p move past the ";", so a failure leaves the reader where it stood.
    m_p = semicolon + 1;
    return true;
}

// Skips a comment and counts its line feeds; the first "--" must be followed by ">", so "<!-- a --
// b -->" gives up, while "<!---->" is accepted, its "--" found right after "<!--".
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

// Takes only version 1.0 and, optionally, a UTF-8 encoding; standalone or anything else before
// "?>" gives up.
bool QuickXml::readDeclaration()
{
    // Only <?xml version="1.0" encoding="UTF-8"?>, the encoding optional, either quotes.
    m_p += 5;
    // Reads blanks, the key, "=", a quote and one of the values closed by the same quote; blanks
    // around "=" give up.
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
            if (at(value) && m_p + qstrlen(value) < m_end && m_p[qstrlen(value)] == quote) {
                m_p += qstrlen(value) + 1;
                return true;
            }
        }
        return false;
    };
    if (!pair("version", {"1.0"}))
        return false;
    // A failed encoding pair puts m_p back, so a declaration without an encoding still reaches the
    // "?>" check.
    const char16_t *beforeEncoding = m_p;
    if (!pair("encoding", {"UTF-8", "utf-8"}))
        m_p = beforeEncoding;
    skipBlanks();
    if (!at("?>"))
        return false;
    m_p += 2;
    return true;
}

// Called with m_p on "<"; reads the name, then attributes until ">" or "/>". Gives up on no name
// (a DTD or processing instruction), on a second root, or on nesting at kMaxXmlDepth.
QuickXml::Token QuickXml::startTag()
{
    ++m_p;
    m_name = readName();
    if (m_name.isEmpty() || (m_open.empty() && m_rootSeen) || m_open.size() >= size_t(kMaxXmlDepth))
        return Token::GiveUp;
    m_attributes.clear();
    for (;;) {
        const bool blank = skipBlanks();
        if (m_p == m_end)
            return Token::GiveUp;
        // An empty element such as "<br/>" gives its Start now and its End on the next call,
        // through m_pendingEnd.
        if (*m_p == u'>' || (*m_p == u'/' && m_p + 1 != m_end && m_p[1] == u'>')) {
            m_pendingEnd = *m_p == u'/';
            m_p += m_pendingEnd ? 2 : 1;
            // Qt's reader tells the line of the tag's end.
            m_tagLine = m_line;
            break;
        }
        const QStringView attributeName = readName();
        // Each attribute needs a blank before it and "=" right after its name; xmlns declarations
        // give up, so namespaced files go to Qt's reader.
        if (!blank || attributeName.isEmpty() || attributeName == QLatin1String("xmlns") || m_p == m_end ||
            *m_p != u'=')
            return Token::GiveUp;
        // A tag of thousands of attributes is no question's, and Qt's reader may judge it.
        if (m_attributes.size() >= 32)
            return Token::GiveUp;
        // A repeated attribute name is a well-formedness error, which only Qt's reader reports.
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
            // References in a value are decoded into it, the plain runs between them copied as
            // they stand; e.g. "a&amp;b" gives "a&b".
            if (c == u'&') {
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
    // The name stays a view into the text, compared later with its end tag's name.
    m_open.push_back(m_name);
    return Token::Start;
}

// Called with m_p on "</"; blanks may stand before ">", and the name must equal the innermost open
// one.
QuickXml::Token QuickXml::endTag()
{
    m_p += 2;
    m_name = readName();
    skipBlanks();
    if (m_open.empty() || m_name != m_open.back() || m_p == m_end || *m_p != u'>')
        return Token::GiveUp;
    ++m_p;
    m_open.pop_back();
    return Token::End;
}

// Reads character data up to the next "<" or the end, decoding references; m_whitespace stays true
// only for spaces, tabs and line feeds with no reference among them.
QuickXml::Token QuickXml::readText()
{
    // Most texts hold no reference and are told as they stand in the file.
    m_whitespace = true;
    bool decoded = false;
    const char16_t *start = m_p;
    const char16_t *run = m_p;
    while (m_p != m_end && *m_p != u'<') {
        const char16_t c = *m_p;
        if (c == u'&') {
            // m_decoded is cleared only at a text's first reference, so once any reference occurs
            // it gathers the whole text; e.g. "a &lt; b" gives "a < b".
            if (!decoded)
                m_decoded.clear();
            decoded = true;
            m_decoded.append(QStringView(run, m_p - run));
            if (!readReference(m_decoded))
                return Token::GiveUp;
            m_whitespace = false;
            run = m_p;
            continue;
        }
        // A "]]>" in text is a well-formedness error, so the reader gives up.
        if (c == u'>' && m_p - run >= 2 && m_p[-1] == u']' && m_p[-2] == u']')
            return Token::GiveUp;
        if (c == u'\n')
            ++m_line;
        else if (c != u' ' && c != u'\t')
            m_whitespace = false;
        ++m_p;
    }
    // Blanks before or after the root are allowed; any other text outside it gives up.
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

// Returns the next token; comments are skipped silently, and the declaration is checked only at
// the very start of the text.
QuickXml::Token QuickXml::next()
{
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_open.pop_back();
        return Token::End;
    }
    if (m_p == m_s) {
        // An "<?xml" followed by a blank is read as the declaration; any other "<?", e.g.
        // "<?xml-stylesheet", later fails in startTag for want of a name.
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
        // CDATA outside the root gives up; inside, its content is told as Text exactly as it
        // stands and never as blanks, so even a section of spaces is kept.
        if (at("<![CDATA[")) {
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
        // Anything else starting with "<", "<!DOCTYPE" included, goes to startTag, which gives up
        // when no name follows.
        return startTag();
    }
}

// The bank read with QuickXml, or nothing when it gave up.
std::optional<Conversion> readPlainMoodleXml(const QByteArray &bytes, const QString &sourceName)
{
    // Strict UTF-8 decoding: any invalid byte sequence returns nothing, which also turns away
    // files in other encodings that do not decode as UTF-8.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // A leading byte order mark is dropped so that QuickXml::next sees "<?xml" at the start.
    if (text.startsWith(QChar(u'\uFEFF')))
        text.remove(0, 1);
    bool carriageReturns = false;
    // Any control character other than tab, line feed and carriage return, and the code units
    // U+FFFE and U+FFFF, are left for Qt's reader to report.
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            if (u == u'\r')
                carriageReturns = true;
            else if (u != u'\n' && u != u'\t')
                return std::nullopt;
        } else if (u >= 0xFFFE) {
            return std::nullopt;
        }
    }
    // Every line end becomes a line feed before reading, as XML has it.
    if (carriageReturns) {
        // CR LF first, then lone CR, so "a\r\r\nb" becomes "a\n\nb": two line ends, as in the
        // file.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
    }
    ConversionBuilder builder(sourceName);
    QuickXml xml(text);
    using Token = QuickXml::Token;
    // The same settings readMoodleXmlWithQt passes over, so both readers build the same tree.
    const auto passOver = [](QStringView name) {
        return name == QLatin1String("name") || name == QLatin1String("defaultgrade") ||
               name == QLatin1String("penalty") || name == QLatin1String("hidden") ||
               name == QLatin1String("single") || name == QLatin1String("shuffleanswers") ||
               name == QLatin1String("answernumbering") || name == QLatin1String("idnumber") ||
               name == QLatin1String("tags");
    };
    // As readNode's start lambda, but with QuickXml's line, that of the tag's ">".
    const auto start = [&xml](Node &node) {
        node.name = elementName(xml.name());
        if (!xml.attributes().isEmpty())
            node.attributes = xml.attributes();
        node.line = xml.line();
    };
    for (;;) {
        Token token = xml.next();
        if (token == Token::Finished)
            break;
        if (token == Token::GiveUp)
            return std::nullopt;
        if (token != Token::Start)
            continue;
        // The root must be <quiz>; anything else returns nothing, and Qt's reader then reports it.
        if (xml.depth() == 1) {
            if (xml.name() != QLatin1String("quiz"))
                return std::nullopt;
            continue;
        }
        // Only <question> elements directly under the root are read; all other elements and their
        // content are walked past token by token.
        if (xml.depth() != 2 || xml.name() != QLatin1String("question"))
            continue;
        // As readNode, but counting the elements passed over as well: to give up
        // too soon costs only time.
        auto root = std::make_unique<Node>();
        start(*root);
        std::vector<Node *> stack{root.get()};
        constexpr int kMaxElements = 10000;
        int elements = 0;
        int passingOver = 0; // the depth of the element passed over, or 0
        while (!stack.empty()) {
            token = xml.next();
            // A question still open at the end, or any flaw inside it, abandons the whole quick
            // read, questions already given to the builder included.
            if (token == Token::GiveUp || token == Token::Finished)
                return std::nullopt;
            if (token == Token::Start) {
                if (++elements > kMaxElements)
                    return std::nullopt;
                if (passingOver)
                    continue;
                // A passed-over child of the question starts the skip, marked by its depth; its
                // content neither enters the tree nor adds text.
                if (stack.size() == 1 && passOver(xml.name())) {
                    passingOver = xml.depth();
                    continue;
                }
                auto node = std::make_unique<Node>();
                start(*node);
                Node *raw = node.get();
                stack.back()->children.push_back(std::move(node));
                stack.push_back(raw);
            } else if (token == Token::End) {
                if (passingOver) {
                    // The End of the passed element leaves the depth one below the mark, which
                    // ends the skip; ends deeper inside it keep it going.
                    if (xml.depth() < passingOver)
                        passingOver = 0;
                    continue;
                }
                stack.pop_back();
            } else if (!passingOver && !xml.isWhitespace()) {
                stack.back()->text += xml.text();
            }
        }
        // Each question goes to the same readMoodleQuestion as with Qt's reader, so the findings
        // match.
        readMoodleQuestion(*root, builder);
    }
    return builder.finish();
}

} // namespace

// Exposes the quick reader on its own; nothing means the file needs readMoodleXmlWithQt.
std::optional<Conversion> readMoodleXmlQuickly(const QByteArray &bytes, const QString &sourceName)
{
    return readPlainMoodleXml(bytes, sourceName);
}

Expected<Conversion> readMoodleXml(const QByteArray &bytes, const QString &sourceName)
{
    // Only when the quick reader gives up is the file read again by Qt's reader, whose findings
    // and errors are then the only ones.
    if (std::optional<Conversion> quick = readPlainMoodleXml(bytes, sourceName))
        return std::move(*quick);
    return readMoodleXmlWithQt(bytes, sourceName);
}

Expected<Conversion> readMoodleXmlWithQt(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    // Every step goes through guard.next(), so the guard's refusals apply to the whole file.
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    bool inQuiz = false;
    while (guard.next()) {
        if (!xml.isStartElement())
            continue;
        // A root other than <quiz> fails at once, naming the element found.
        if (guard.depth() == 1) {
            if (xml.name() != QLatin1String("quiz"))
                return makeError(Error::Code::Failed,
                                 QCoreApplication::translate(
                                     "Formats", "The XML is no Moodle quiz: it begins with <%1>, not <quiz>.")
                                     .arg(xml.name().toString()));
            inQuiz = true;
            continue;
        }
        // Each question is read into a tree with its display settings passed over; on a failure
        // the loop stops and the error is reported below.
        if (guard.depth() == 2 && xml.name() == QLatin1String("question")) {
            const std::unique_ptr<Node> question = readNode(guard, xml, false, [](QStringView name) {
                return name == QLatin1String("name") || name == QLatin1String("defaultgrade") ||
                       name == QLatin1String("penalty") || name == QLatin1String("hidden") ||
                       name == QLatin1String("single") || name == QLatin1String("shuffleanswers") ||
                       name == QLatin1String("answernumbering") || name == QLatin1String("idnumber") ||
                       name == QLatin1String("tags");
            });
            if (failed(guard, xml))
                break;
            readMoodleQuestion(*question, builder);
        }
    }
    // Errors are checked before the missing root, so a malformed file gets the parser's message.
    if (failed(guard, xml))
        return xmlFailure(guard, xml);
    // A document that never reached a start element has no quiz.
    if (!inQuiz)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "The file holds no Moodle quiz."));
    return builder.finish();
}

Expected<QByteArray> writeMoodleXml(const QString &givenTitle, const QVector<Question> &givenQuestions,
                                    const ExportOptions &options, QVector<Finding> &findings)
{
    QString title = givenTitle;
    // A text made only of characters XML cannot hold is empty once they are left out.
    const QVector<Question> questions =
        prepareExport(xmlSafeQuestions(givenQuestions, &title, findings), findings);
    // Checked after the characters are removed and prepareExport has run, so a list that ends up
    // empty fails without a file.
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // A category question comes first, its text "$course$/" followed by the title;
    // readMoodleQuestion notes such a question and skips it when read back.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    xml.writeTextElement(QStringLiteral("text"), QStringLiteral("$course$/") + title);
    xml.writeEndElement();
    xml.writeEndElement();

    const ExportLayout layout = layOutExport(questions, options, findings);
    int number = 0;
    for (const QVector<Question> &group : layout.groups) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("matching"));
        // Matching questions are named by the title and a running number from 1, e.g. "Capitals
        // 1"; the group's first question supplies the shared question text.
        writeMoodleName(xml, QStringLiteral("%1 %2").arg(title).arg(++number));
        writeText(xml, QStringLiteral("questiontext"), group.first().stationary, true);
        writeMoodleCommon(xml);
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        // Each question of the group becomes a pair: the fluid part as the HTML item, the answer
        // as untold text, which moodleText reads back as plain.
        for (const Question &q : group) {
            xml.writeStartElement(QStringLiteral("subquestion"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            xml.writeTextElement(QStringLiteral("text"), plainTextToHtml(q.fluid));
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeTextElement(QStringLiteral("text"), q.answer);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    noteLeftAsMultipleChoice(layout, options, findings);
    // One list of choices per multiple-choice question, indexed alike with layout.multipleChoice
    // and drawn with options.seed.
    const QVector<QStringList> choices = multipleChoiceChoices(questions, layout, options.seed);
    for (qsizetype i = 0; i < layout.multipleChoice.size(); ++i) {
        const Question &q = layout.multipleChoice.at(i);
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        // Named by the title and the question's own number, e.g. "Capitals 3" when number is "3".
        writeMoodleName(xml, QStringLiteral("%1 %2").arg(title, q.number));
        writeText(xml, QStringLiteral("questiontext"), questionText(q), true);
        writeMoodleCommon(xml);
        xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        // A choice equal to the answer gets fraction 100 and every other 0, so reading back picks
        // it as the best answer.
        for (const QString &choice : choices.at(i)) {
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"),
                               choice == q.answer ? QStringLiteral("100") : QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
            xml.writeTextElement(QStringLiteral("text"), choice);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    if (!layout.multipleChoice.isEmpty())
        noteChoicesDrawn(layout.multipleChoice, options, &findings);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// ----- KVTML 2

Expected<Conversion> readKvtml(const QByteArray &bytes, const QString &sourceName)
{
    // The identifiers name the languages, and each entry's texts in the first two become item and
    // answer, led by "A → B: ".
    ConversionBuilder builder(sourceName);
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    QHash<QString, QString> languages; // identifier id -> name
    // Identifier ids in document order; the first two pick the item language and the answer
    // language.
    QStringList order;
    bool isKvtml = false;
    bool images = false;
    bool extraLanguages = false;
    bool extras = false;
    while (guard.next()) {
        if (!xml.isStartElement())
            continue;
        if (guard.depth() == 1) {
            if (xml.name() != QLatin1String("kvtml"))
                return makeError(
                    Error::Code::Failed,
                    QCoreApplication::translate("Formats", "The XML is no KVTML file: it begins with <%1>.")
                        .arg(xml.name().toString()));
            // Any version beginning with 2, e.g. "2.0", is read; a missing version gives an empty
            // string and fails.
            if (!xml.attributes().value(QLatin1StringView("version")).startsWith(u'2'))
                return makeError(
                    Error::Code::Failed,
                    QCoreApplication::translate(
                        "Formats", "Only KVTML version 2 is read; this file is version \u201C%1\u201D.")
                        .arg(xml.attributes().value(QLatin1StringView("version")).toString()));
            isKvtml = true;
            continue;
        }
        if (guard.depth() != 2)
            continue;
        // Sections count only at depth two, and their order matters: entries read before the
        // identifiers find fewer than two languages.
        const QString section = xml.name().toString();
        if (section == QLatin1String("information")) {
            const std::unique_ptr<Node> info = readNode(guard, xml);
            builder.setTitle(info->childText(u"title"));
        } else if (section == QLatin1String("identifiers")) {
            const std::unique_ptr<Node> identifiers = readNode(guard, xml);
            for (const auto &identifier : identifiers->children) {
                if (identifier->name != QLatin1String("identifier"))
                    continue;
                const QString id = identifier->attribute(QLatin1StringView("id"));
                // The name, or failing that the locale, stands for the language in the lead text.
                QString name = identifier->childText(u"name").trimmed();
                if (name.isEmpty())
                    name = identifier->childText(u"locale").trimmed();
                languages.insert(id, name);
                order << id;
            }
        } else if (section == QLatin1String("entries")) {
            // Walks the entries section itself until its end tag, the first end element below
            // depth two, reading each <entry> as a tree.
            while (guard.next()) {
                if (xml.isEndElement() && guard.depth() < 2)
                    break;
                if (!xml.isStartElement() || xml.name() != QLatin1String("entry"))
                    continue;
                const std::unique_ptr<Node> entry = readNode(guard, xml);
                if (failed(guard, xml))
                    break;
                // Warned for each entry, so a file without identifiers warns once per entry.
                if (order.size() < 2) {
                    builder.warn(entry->line,
                                 QCoreApplication::translate(
                                     "Formats", "The file names fewer than two languages, so its "
                                                "entries have no answer; the entry is skipped."));
                    continue;
                }
                QString first;
                QString second;
                for (const auto &translation : entry->children) {
                    if (translation->name != QLatin1String("translation"))
                        continue;
                    const QString id = translation->attribute(QLatin1StringView("id"));
                    // Translations are matched by id to the first two identifiers; any other id
                    // sets the note about extra languages.
                    if (id == order.at(0))
                        first = translation->childText(u"text");
                    else if (id == order.at(1))
                        second = translation->childText(u"text");
                    else
                        extraLanguages = true;
                    // Images and sounds raise one warning at the end; any child other than text,
                    // image, sound and grade, e.g. a comment, raises one note.
                    images = images || translation->child(u"image") || translation->child(u"sound");
                    for (const auto &part : translation->children)
                        if (part->name != QLatin1String("text") && part->name != QLatin1String("image") &&
                            part->name != QLatin1String("sound") && part->name != QLatin1String("grade"))
                            extras = true;
                }
                // An entry whose first text is blank is skipped, while a blank second text is
                // still added. Example: languages "English" and "German" give the lead "English →
                // German: ", item "house" and answer "Haus".
                if (first.trimmed().isEmpty())
                    builder.warn(entry->line, QCoreApplication::translate(
                                                  "Formats", "An entry without a %1 text is skipped.")
                                                  .arg(languages.value(order.at(0))));
                else
                    builder.add(entry->line,
                                QStringLiteral("%1 \u2192 %2: ")
                                    .arg(languages.value(order.at(0)), languages.value(order.at(1))),
                                first, second);
            }
        }
    }
    if (failed(guard, xml))
        return xmlFailure(guard, xml);
    if (!isKvtml)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "The file holds no KVTML vocabulary."));
    if (images)
        builder.warn(
            0, QCoreApplication::translate(
                   "Formats", "The images and sounds of the entries are dropped: Quorbel shows text only."));
    if (extraLanguages)
        builder.note(0, QCoreApplication::translate(
                            "Formats", "Only the first two languages are kept; the others are dropped."));
    if (extras)
        builder.note(0, QCoreApplication::translate(
                            "Formats",
                            "Comments, word types, conjugations, comparisons and multiple-choice lists "
                            "of the entries are dropped."));
    return builder.finish();
}

// Writes identifiers 0 and 1 and one entry per question, the fluid part under id 0 and the answer
// under id 1, which readKvtml reads back as item and answer.
Expected<QByteArray> writeKvtml(const QString &givenTitle, const QVector<Question> &givenQuestions,
                                QVector<Finding> &findings)
{
    QString title = givenTitle;
    // A text made only of characters XML cannot hold is empty once they are left out.
    const QVector<Question> questions =
        prepareExport(xmlSafeQuestions(givenQuestions, &title, findings), findings);
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    // A test whose every stationary part reads "A → B: " names its two languages; any
    // other test gets the columns' own names, and its stationary parts are lost.
    QString firstName = QStringLiteral("Question");
    QString secondName = QStringLiteral("Answer");
    // The language names come from the first question's stationary part, used only when every
    // question shares it.
    const QString stationary = questions.first().stationary;
    const bool shared = std::all_of(questions.begin(), questions.end(),
                                    [&stationary](const Question &q) { return q.stationary == stationary; });
    const qsizetype arrow = stationary.indexOf(u'\u2192');
    // Example: "English → German: " has its arrow at 8; left(8) trims to "English", and mid(9, 18
    // − 8 − 3 = 7) trims to "German", the 3 covering the arrow and ": ". An arrow at 0 names no
    // first language and falls through.
    if (shared && arrow > 0 && stationary.endsWith(QLatin1String(": "))) {
        firstName = stationary.left(arrow).trimmed();
        secondName = stationary.mid(arrow + 1, stationary.size() - arrow - 3).trimmed();
    } else if (std::any_of(questions.begin(), questions.end(),
                           [](const Question &q) { return !q.stationary.isEmpty(); })) {
        // Reached when the parts differ or lack the pattern and at least one is non-empty;
        // all-empty parts keep the default names with no warning.
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "KVTML holds words in two languages, not stationary parts: the stationary "
                            "parts are not written, and read back they are \u201C%1 \u2192 %2: \u201D.")
                 .arg(firstName, secondName)});
    }
    // A blank fluid part makes an entry with a blank first text, which readKvtml skips.
    const auto withoutWord = std::count_if(questions.begin(), questions.end(),
                                           [](const Question &q) { return q.fluid.trimmed().isEmpty(); });
    if (withoutWord > 0)
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "%1 question(s) without a fluid part are entries without a word, which are "
                            "skipped when read back.")
                 .arg(withoutWord)});
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(
        QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Quorbel"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    // The two identifiers in fixed order, so ids 0 and 1 come first in readKvtml's order.
    const QString names[] = {firstName, secondName};
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), names[id]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("entries"));
    for (qsizetype i = 0; i < questions.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        // Entries are numbered from 0 in question order.
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        const QString texts[] = {questions.at(i).fluid, questions.at(i).answer};
        for (int id = 0; id < 2; ++id) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeTextElement(QStringLiteral("text"), texts[id]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Added on every successful write, as a written vocabulary never holds wrong choices.
    findings.append({0, Severity::Note,
                     QCoreApplication::translate(
                         "Formats", "A vocabulary file has no wrong choices: the trainer draws its own.")});
    return bytes;
}

// ----- IMS QTI 2.1 items

namespace {

// The content of an element read with its mixed content, as HTML for htmlToPlainText.
// A text entry stands as the blank a student fills in.
QString innerMarkup(const Node &node)
{
    // Rebuilds markup from a mixed tree: text nodes are escaped, elements are written back by name
    // only, without attributes, and the result goes to htmlToPlainText.
    QString html;
    for (const auto &child : node.children) {
        if (child->name.isEmpty()) {
            html += child->text.toHtmlEscaped();
        } else if (child->name == QLatin1String("textEntryInteraction")) {
            // E.g. "<p>Paris is in <textEntryInteraction/>.</p>" gives "<p>Paris is in
            // _____.</p>".
            html += QStringLiteral("_____");
        } else if (child->name.endsWith(QLatin1String("Interaction"))) {
            // A block interaction in a layout element is read on its own, not as the text around it.
            continue;
        } else if (child->children.empty()) {
            // An element with neither text nor child, e.g. <br>, is written as "<br/>"; since
            // mixed trees keep text as unnamed children, any element with text takes the branch
            // below.
            html += u'<' + child->name + QStringLiteral("/>");
        } else {
            html += u'<' + child->name + u'>';
            html += innerMarkup(*child);
            html += QStringLiteral("</") + child->name + u'>';
        }
    }
    return html;
}

// Plain text of a node's content; *image is only ever set, never cleared, so one flag gathers over
// a whole item.
QString plainOf(const Node &node, bool *image)
{
    const PlainText plain = htmlToPlainText(innerMarkup(node));
    *image = *image || plain.hadImage;
    return plain.text;
}

// Depth-first in document order: a child is checked before its own descendants, and the first
// match wins.
const Node *findDescendant(const Node &node, QStringView name)
{
    for (const auto &child : node.children) {
        if (child->name == name)
            return child.get();
        if (const Node *found = findDescendant(*child, name))
            return found;
    }
    return nullptr;
}

// The first interaction anywhere below node, in the order of the document.
const Node *findInteraction(const Node &node)
{
    // Any element whose name ends in "Interaction" counts, whether or not readQtiItem reads that
    // kind.
    for (const auto &child : node.children) {
        if (child->name.endsWith(QLatin1String("Interaction")))
            return child.get();
        if (const Node *found = findInteraction(*child))
            return found;
    }
    return nullptr;
}

const QString kQtiNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");

} // namespace

// Reads an item without handing back the count of dropped wrong choices.
Expected<Conversion> readQtiItem(const QByteArray &bytes, const QString &itemName)
{
    return readQtiItem(bytes, itemName, nullptr);
}

Expected<Conversion> readQtiItem(const QByteArray &bytes, const QString &itemName, int *wrongChoicesDropped)
{
    ConversionBuilder builder(itemName);
    // With a counter, takeWrongChoicesDropped moves the count to the caller and
    // leaveOutWindows1252Note is called before finish() builds the result; without one, the
    // builder keeps both.
    const auto finish = [&builder, wrongChoicesDropped] {
        if (wrongChoicesDropped) {
            *wrongChoicesDropped = builder.takeWrongChoicesDropped();
            builder.leaveOutWindows1252Note();
        }
        return builder.finish();
    };
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    std::unique_ptr<Node> item;
    while (guard.next()) {
        // Only the root is read, as one mixed tree; readNode consumes the whole element.
        if (xml.isStartElement() && guard.depth() == 1) {
            if (xml.name() != QLatin1String("assessmentItem"))
                return makeError(
                    Error::Code::Failed,
                    QCoreApplication::translate("Formats", "%1 is no QTI item: it begins with <%2>.")
                        .arg(itemName, xml.name().toString()));
            item = readNode(guard, xml, true);
        }
    }
    if (failed(guard, xml) || !item) {
        Expected<Conversion> failure = xmlFailure(guard, xml);
        return makeError(
            Error::Code::Failed,
            QStringLiteral("%1: %2").arg(itemName, failure ? QCoreApplication::translate("Formats", "no item")
                                                           : failure.error().message));
    }
    builder.setTitle(item->attribute(QLatin1StringView("title")));
    // Correct values per response identifier, trimmed and in file order; several values give a
    // longer list.
    QHash<QString, QStringList> correct;
    for (const auto &child : item->children) {
        if (child->name != QLatin1String("responseDeclaration"))
            continue;
        if (const Node *response = child->child(u"correctResponse"))
            for (const auto &value : response->children)
                if (value->name == QLatin1String("value"))
                    correct[child->attribute(QLatin1StringView("identifier"))] << value->text.trimmed();
        // A mapping gives answers weights, which cannot be kept, so each declaration with one
        // warns.
        if (child->child(u"mapping"))
            builder.warn(child->line,
                         QCoreApplication::translate("Formats", "%1: the weights of the answers are dropped.")
                             .arg(itemName));
    }
    // The first <itemBody>; without one the item fails instead of being skipped.
    const Node *body = item->child(u"itemBody");
    if (!body)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "%1 has no item body.").arg(itemName));
    // Feedback anywhere, modal at the top or inline or block in the body, gives one warning.
    if (item->child(u"modalFeedback") || findDescendant(*body, u"feedbackInline") ||
        findDescendant(*body, u"feedbackBlock"))
        builder.warn(0, QCoreApplication::translate("Formats", "%1: the feedback is dropped.").arg(itemName));
    bool image = false;
    // The text of the body around the interaction, then the interaction's prompt.
    QString stem;
    const Node *interaction = nullptr;
    // Walks the body's direct children: text nodes join the stem simplified and with no separator,
    // other elements join on new lines as plain text, the first interaction is kept and each later
    // one warns.
    for (const auto &child : body->children) {
        if (child->name.isEmpty()) {
            stem += child->text.simplified();
            continue;
        }
        if (child->name.endsWith(QLatin1String("Interaction")) && !interaction)
            interaction = child.get();
        else if (!child->name.endsWith(QLatin1String("Interaction")))
            stem += (stem.isEmpty() ? QString() : QStringLiteral("\n")) + plainOf(*child, &image);
        else if (interaction)
            builder.warn(child->line,
                         QCoreApplication::translate("Formats", "%1: only the first interaction is kept.")
                             .arg(itemName));
    }
    if (!interaction) {
        // A text entry sits inside a paragraph, and authoring tools put a choice in the
        // rows and columns of a layout.
        interaction = findInteraction(*body);
    }
    if (!interaction) {
        builder.warn(
            0, QCoreApplication::translate("Formats", "%1 holds no interaction Quorbel reads; it is skipped.")
                   .arg(itemName));
        return finish();
    }
    // The prompt follows the body's text on a new line; e.g. a body "<p>Capital of France?</p>"
    // without a prompt gives the stem "Capital of France?".
    if (const Node *prompt = interaction->child(u"prompt"))
        stem += (stem.isEmpty() ? QString() : QStringLiteral("\n")) + plainOf(*prompt, &image);
    stem = stem.trimmed();
    // The correct values of the interaction's response; empty when no declaration matches its
    // identifier.
    const QStringList values = correct.value(interaction->attribute(QLatin1StringView("responseIdentifier")));
    if (interaction->name == QLatin1String("choiceInteraction")) {
        QHash<QString, QString> choices;
        // Choices keyed by identifier, with their plain texts; the first correct value must be one
        // of the keys.
        for (const auto &choice : interaction->children)
            if (choice->name == QLatin1String("simpleChoice"))
                choices.insert(choice->attribute(QLatin1StringView("identifier")), plainOf(*choice, &image));
        if (values.isEmpty() || !choices.contains(values.first())) {
            builder.warn(interaction->line,
                         QCoreApplication::translate("Formats",
                                                     "%1: no choice is marked correct; the item is skipped.")
                             .arg(itemName));
        } else {
            if (values.size() > 1)
                builder.warn(interaction->line,
                             QCoreApplication::translate(
                                 "Formats", "%1: the item has %2 correct choices; only the first is kept.")
                                 .arg(itemName)
                                 .arg(values.size()));
            builder.add(interaction->line, QString(), stem, choices.value(values.first()));
            // Every other choice counts as a dropped wrong choice, e.g. four choices give 3.
            builder.droppedWrongChoices(static_cast<int>(choices.size()) - 1);
        }
    } else if (interaction->name == QLatin1String("textEntryInteraction")) {
        // A text entry takes its first correct value as the answer; when the entry stood inside a
        // paragraph, the stem holds "_____" in its place.
        if (values.isEmpty())
            builder.warn(
                interaction->line,
                QCoreApplication::translate("Formats", "%1: the item has no correct answer; it is skipped.")
                    .arg(itemName));
        else
            builder.add(interaction->line, QString(), stem, values.first());
    } else {
        // Any other interaction, e.g. an orderInteraction, is named in the warning and skipped.
        builder.warn(interaction->line,
                     QCoreApplication::translate("Formats",
                                                 "%1: a %2 is skipped: Quorbel takes choice and text-entry "
                                                 "interactions.")
                         .arg(itemName, interaction->name));
    }
    if (image)
        builder.warn(
            0, QCoreApplication::translate("Formats", "%1: an image is dropped: Quorbel shows text only.")
                   .arg(itemName));
    return finish();
}

// Writes one item file per question, each a single-choice interaction, and a manifest listing
// them; with null findings they go to a discarded list.
Expected<QtiFiles> writeQtiFiles(const QString &givenTitle, const QVector<Question> &givenQuestions,
                                 const ExportOptions &options, QVector<Finding> *findings)
{
    QVector<Finding> ignored;
    QVector<Finding> &out = findings ? *findings : ignored;
    QString title = givenTitle;
    // prepareExport runs both before and after the characters XML cannot hold are removed.
    const QVector<Question> questions =
        prepareExport(xmlSafeQuestions(prepareExport(givenQuestions, out), &title, out), out);
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    // One drawn list of choices per question, from options.seed.
    const QVector<QStringList> choices = drawChoices(questions, options.seed);
    QtiFiles files;
    QByteArray manifest;
    QXmlStreamWriter m(&manifest);
    m.setAutoFormatting(true);
    m.setAutoFormattingIndent(2);
    m.writeStartDocument();
    m.writeStartElement(QStringLiteral("manifest"));
    m.writeDefaultNamespace(QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1"));
    m.writeAttribute(QStringLiteral("identifier"), QStringLiteral("MANIFEST-1"));
    m.writeStartElement(QStringLiteral("metadata"));
    m.writeTextElement(QStringLiteral("schema"), QStringLiteral("QTIv2.1 Package"));
    m.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.0.0"));
    m.writeEndElement();
    m.writeEmptyElement(QStringLiteral("organizations"));
    m.writeStartElement(QStringLiteral("resources"));
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        // Items are named item1, item2, ... and stored at items/item1.xml and so on.
        const QString id = QStringLiteral("item%1").arg(i + 1);
        const QString path = QStringLiteral("items/%1.xml").arg(id);
        QByteArray bytes;
        QXmlStreamWriter x(&bytes);
        x.setAutoFormatting(true);
        x.setAutoFormattingIndent(2);
        x.writeStartDocument();
        x.writeStartElement(QStringLiteral("assessmentItem"));
        x.writeDefaultNamespace(kQtiNamespace);
        x.writeAttribute(QStringLiteral("identifier"), id);
        x.writeAttribute(QStringLiteral("title"), QStringLiteral("%1 %2").arg(title, q.number));
        x.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
        x.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));
        const QStringList &offered = choices.at(i);
        x.writeStartElement(QStringLiteral("responseDeclaration"));
        x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
        x.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
        x.writeAttribute(QStringLiteral("baseType"), QStringLiteral("identifier"));
        x.writeStartElement(QStringLiteral("correctResponse"));
        // The correct value names the choice by its 1-based place in the drawn list: an answer
        // third in the list gives "choice3".
        x.writeTextElement(QStringLiteral("value"),
                           QStringLiteral("choice%1").arg(offered.indexOf(q.answer) + 1));
        x.writeEndElement();
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("outcomeDeclaration"));
        x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
        x.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
        x.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("itemBody"));
        x.writeStartElement(QStringLiteral("choiceInteraction"));
        x.writeAttribute(QStringLiteral("responseIdentifier"), QStringLiteral("RESPONSE"));
        // With shuffle false, the drawn order is the order shown.
        x.writeAttribute(QStringLiteral("shuffle"), QStringLiteral("false"));
        x.writeAttribute(QStringLiteral("maxChoices"), QStringLiteral("1"));
        // Each line becomes its own text with <br/> between, CR LF turned into LF first; e.g.
        // "a\r\nb" gives "a", <br/>, "b".
        const auto writeLines = [&x](const QString &text) {
            const QStringList parts =
                QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
            for (int p = 0; p < parts.size(); ++p) {
                if (p > 0)
                    x.writeEmptyElement(QStringLiteral("br"));
                x.writeCharacters(withKeptSpaces(parts.at(p)));
            }
        };
        x.writeStartElement(QStringLiteral("prompt"));
        writeLines(questionText(q));
        x.writeEndElement();
        for (int c = 0; c < offered.size(); ++c) {
            x.writeStartElement(QStringLiteral("simpleChoice"));
            x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("choice%1").arg(c + 1));
            writeLines(offered.at(c));
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeEndElement();
        // The match_correct template scores the item; the attribute goes onto the empty element
        // just opened.
        x.writeEmptyElement(QStringLiteral("responseProcessing"));
        x.writeAttribute(
            QStringLiteral("template"),
            QStringLiteral("http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"));
        x.writeEndElement();
        x.writeEndDocument();
        // Each item file is added once finished; the manifest gets a resource whose href and file
        // href both carry the same path.
        files.files.append({path, bytes});

        m.writeStartElement(QStringLiteral("resource"));
        m.writeAttribute(QStringLiteral("identifier"), id);
        m.writeAttribute(QStringLiteral("type"), QStringLiteral("imsqti_item_xmlv2p1"));
        m.writeAttribute(QStringLiteral("href"), path);
        m.writeEmptyElement(QStringLiteral("file"));
        m.writeAttribute(QStringLiteral("href"), path);
        m.writeEndElement();
    }
    m.writeEndElement();
    m.writeEndElement();
    m.writeEndDocument();
    // The manifest is put first, before all the items.
    files.files.prepend({QStringLiteral("imsmanifest.xml"), manifest});
    noteChoicesDrawn(questions, options, &out);
    return files;
}

} // namespace quorbel
