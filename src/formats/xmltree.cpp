/*
 * Builds small in-memory trees from a QXmlStreamReader for the question readers, and prepares
 * questions for the XML writers. readNode walks tokens through an XmlGuard with a stack of open
 * nodes: each start element becomes a child of the innermost open node, and each end element
 * closes it. Afterwards failed and xmlFailure decide whether the stop was a fault and word the
 * error. preparedForXml runs the shared export preparation, strips characters XML 1.0 cannot hold,
 * and prepares again.
 */
#include "formats/xmltree.h"

#include <QCoreApplication>

#include <utility>

namespace quorbel {

// Returning the list's own string lets the common names share its data through Qt's implicit
// sharing; any other name, such as "img", is copied into a new string.
QString elementName(QStringView name)
{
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
    for (const QString &known : names)
        if (name == known)
            return known;
    return name.toString();
}

std::unique_ptr<Node> readNode(XmlGuard &guard, QXmlStreamReader &xml, bool mixed,
                               bool (*passOver)(QStringView name))
{
    const auto start = [&xml](Node &node) {
        node.name = elementName(xml.name());
        if (!xml.attributes().isEmpty())
            node.attributes = xml.attributes();
        node.line = static_cast<int>(xml.lineNumber());
    };
    // The root is the element the reader already stands on; its own end element empties the stack,
    // which ends the loop without reading past it.
    auto root = std::make_unique<Node>();
    start(*root);
    std::vector<Node *> stack{root.get()};
    // One question holds a few dozen elements; a million would flood the memory.
    constexpr int kMaxElements = 10000;
    // Counts start elements below the root; a child that passOver skips counts once, since the
    // skip loop consumes its insides unseen.
    int elements = 0;
    while (!stack.empty() && guard.next()) {
        if (xml.isStartElement()) {
            // On the 10,001st element the guard records the message with the root's line and
            // reading stops; the partial tree is still returned, so callers must check the guard
            // or failed before using it.
            if (++elements > kMaxElements) {
                guard.fail(QCoreApplication::translate(
                               "Formats",
                               "Line %1: one element holds more than %2 others, far beyond any question, "
                               "and the file is not read.")
                               .arg(root->line)
                               .arg(kMaxElements));
                break;
            }
            // Only direct children of the root are skipped, which is when the stack holds just the
            // root. Tokens are consumed until an end element brings the guard's depth below the
            // depth noted at the child's start.
            if (passOver && stack.size() == 1 && passOver(xml.name())) {
                const int depth = guard.depth();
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
            stack.back()->text += xml.text();
            if (mixed) {
                // Text split by comments comes in pieces: one node holds them all, or a
                // small file of a million comments would take a million nodes.
                auto &children = stack.back()->children;
                // A nameless last child is a text node: "a<!--x-->b" arrives as "a" then "b" and
                // ends as one node "ab", while "a<b/>c" keeps two text nodes around the element.
                if (!children.empty() && children.back()->name.isEmpty()) {
                    children.back()->text += xml.text();
                } else {
                    auto text = std::make_unique<Node>();
                    text->text = xml.text().toString();
                    children.push_back(std::move(text));
                }
            }
        } else if (xml.isEndElement()) {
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

bool failed(const XmlGuard &guard, const QXmlStreamReader &xml)
{
    // A premature end of document alone is not counted; a message from the guard, or any other
    // reader error, is.
    return !guard.error().isEmpty() ||
           (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError);
}

namespace {

// XML 1.0 holds no control characters but tab and line ends, and no lone surrogate
// or U+FFFE, U+FFFF: a file with them is not well-formed, so they are left out.
QString xmlSafe(const QString &text, bool *changed)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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

} // namespace

// The questions and title as XML can hold them, with a finding when anything was left out.
XmlSafe xmlSafeQuestions(const QVector<Question> &questions, const QString &title)
{
    // One flag serves every field of every question, so at most one warning is added.
    bool changed = false;
    XmlSafe result;
    result.title = xmlSafe(title, &changed);
    QVector<Question> safe = questions;
    for (Question &q : safe) {
        q.number = xmlSafe(q.number, &changed);
        q.stationary = xmlSafe(q.stationary, &changed);
        q.fluid = xmlSafe(q.fluid, &changed);
        q.answer = xmlSafe(q.answer, &changed);
        q.category = xmlSafe(q.category, &changed);
        q.pictureDescription = xmlSafe(q.pictureDescription, &changed);
        for (QString &choice : q.wrongChoices)
            choice = xmlSafe(choice, &changed);
    }
    if (changed)
        result.findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "Control characters, which XML cannot hold, are left out of the file.")});
    result.questions = safe;
    return result;
}

Expected<XmlSafe> preparedForXml(const QVector<Question> &questions, const QString &title)
{
    const Expected<Prepared> prepared = preparedForExport(questions);
    if (!prepared)
        return prepared.error();
    const XmlSafe safe = xmlSafeQuestions(prepared->questions, title);
    // Prepares again because stripping can empty a text, e.g. an answer made only of control
    // characters; this second result decides whether anything is left to write.
    Prepared again = prepareExport(safe.questions);
    if (again.questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    return XmlSafe{safe.title, std::move(again.questions),
                   joinedOnce(prepared->findings + safe.findings, again.findings)};
}

} // namespace quorbel
