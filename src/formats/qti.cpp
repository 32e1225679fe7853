// The items and the test of IMS QTI 2.1 and the manifest of their content package; the
// zip around them is qtipackage.cpp's.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/readers.h"
#include "formats/xmltree.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamWriter>

#include <algorithm>

namespace quorbel {

namespace {

// What the text of an item held beyond what Quorbel shows.
struct ItemMarks
{
    // Out of a package this comes from what htmlToPlainText reports through plainOf. In a package,
    // read() sets it anew by comparing the media found with the picture and sound it kept, and a
    // warning follows when it is set.
    bool image = false;
    bool formula = false; // MathML, flattened to the characters of its parts
};

// Matches feedbackInline, feedbackBlock and any other name starting with "feedback", plus
// modalFeedback. innerMarkup, collectMedia and readStem all use it to keep feedback out of the
// question.
bool isFeedback(const Node &node)
{
    return node.name.startsWith(QLatin1String("feedback")) || node.name == QLatin1String("modalFeedback");
}

// The content of an element read with its mixed content, as HTML for htmlToPlainText.
// A text entry stands as the blank a student fills in; feedback, shown only after an
// answer, is no part of the question.
QString innerMarkup(const Node &node, ItemMarks &marks)
{
    // Builds the markup child by child, recursing into elements with children. Each element keeps
    // only its name; its attributes are not carried over.
    QString html;
    for (const auto &child : node.children) {
        if (child->name.isEmpty()) {
            // Text is escaped so that a "<" in it reaches htmlToPlainText as a character and not
            // as the start of a tag.
            html += child->text.toHtmlEscaped();
        } else if (child->name == QLatin1String("textEntryInteraction")) {
            // Stands for the gap a textEntryInteraction leaves inside a paragraph. When
            // findInteraction picks that entry, the stem therefore shows where the answer goes.
            html += QStringLiteral("_____");
        } else if (child->name.endsWith(QLatin1String("Interaction")) || isFeedback(*child)) {
            // A block interaction in a layout element is read on its own, not as the text around it.
            continue;
        } else if (child->children.empty()) {
            // An empty element such as a br or img stays as a self-closing tag with its name only.
            html += u'<' + child->name + QStringLiteral("/>");
        } else {
            // Only a math element with children sets the formula mark, at any depth. An empty
            // <math/> takes the branch above and leaves the mark unset.
            marks.formula = marks.formula || child->name == QLatin1String("math");
            html += u'<' + child->name + u'>';
            html += innerMarkup(*child, marks);
            html += QStringLiteral("</") + child->name + u'>';
        }
    }
    return html;
}

// The image mark only ever turns on here, so one item with a picture in any part keeps it set for
// the whole read.
QString plainOf(const Node &node, ItemMarks &marks)
{
    const PlainText plain = htmlToPlainText(innerMarkup(node, marks));
    marks.image = marks.image || plain.hadImage;
    return plain.text;
}

// Searches depth first in document order and returns the first element whose name matches exactly,
// or nullptr when there is none.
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
    // Depth first like findDescendant, but it matches any name ending in "Interaction". It looks
    // inside an interaction's children only when the interaction itself does not match.
    for (const auto &child : node.children) {
        if (child->name.endsWith(QLatin1String("Interaction")))
            return child.get();
        if (const Node *found = findInteraction(*child))
            return found;
    }
    return nullptr;
}

// The pictures (<img>, an <object> of an image) and sounds (an <object> of a sound) below
// node, in the order of the document; feedback is no part of the question. Without
// interactions: only the text around them, whose pictures are the question's own.
void collectMedia(const Node &node, QVector<HtmlMedia> &found, bool interactions = true)
{
    // Text nodes and feedback are skipped. When interactions is false, whole interactions are
    // skipped too, including their prompts, so read() collects the prompt separately.
    for (const auto &child : node.children) {
        if (child->name.isEmpty() || isFeedback(*child) ||
            (!interactions && child->name.endsWith(QLatin1String("Interaction"))))
            continue;
        HtmlMedia media;
        if (child->name == QLatin1String("img")) {
            media.kind = HtmlMedia::Kind::Picture;
            // An img without src still counts here. read() then ignores it for keeping because its
            // source is empty, but it still adds to the count of media found.
            media.source = child->attribute(QLatin1StringView("src")).trimmed();
            media.alt = child->attribute(QLatin1StringView("alt")).trimmed();
            found.append(media);
        } else if (child->name == QLatin1String("object")) {
            media.source = child->attribute(QLatin1StringView("data")).trimmed();
            media.kind = mediaKindOf(media.source, child->attribute(QLatin1StringView("type")));
            found.append(media);
            // The children of an object are not searched, so an object nested inside another
            // counts once, as the outer one.
            continue; // what an object holds stands in for it where it cannot be shown
        }
        // Every other element, including an img, is searched on down with the same interactions
        // setting.
        collectMedia(*child, found, interactions);
    }
}

// This is the default namespace written on every item and on the test.
const QString kQtiNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");

// An item alone, or one of a content package, which tells some notes once for all its items.
Expected<QtiItem> readItem(const QByteArray &bytes, const QString &itemName, bool inPackage);

} // namespace

int recogniseQti(const Sniff &sniff)
{
    // Gives 100 to any input that starts with the zip local-file signature and 0 to anything else.
    // Nothing inside the zip is checked here.
    return sniff.head.startsWith("PK\x03\x04") ? 100 : 0;
}

// A lone item returns only its conversion. Any picture or sound names it found are dropped, since
// without a package there are no files to read them from.
Expected<Conversion> readQtiItem(const QByteArray &bytes, const QString &itemName)
{
    Expected<QtiItem> item = readItem(bytes, itemName, false);
    if (!item)
        return item.error();
    return item->conversion;
}

// The package variant returns the whole QtiItem, media names included, and leaves out the
// Windows-1252 note, which the package states once for all its items.
Expected<QtiItem> readQtiPackageItem(const QByteArray &bytes, const QString &itemName)
{
    return readItem(bytes, itemName, true);
}

namespace {

// The item's root element as a tree, or why there is none.
Expected<std::unique_ptr<Node>> readItemTree(const QByteArray &bytes, const QString &itemName)
{
    // Only start elements at depth 1 are judged, so only the root decides whether the document is
    // a QTI 2.1 item.
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    std::unique_ptr<Node> item;
    while (guard.next()) {
        if (!xml.isStartElement() || guard.depth() != 1)
            continue;
        // A QTI 1.2 root gets its own message, which says why the file is refused, rather than the
        // generic one below.
        if (xml.name() == QLatin1String("questestinterop"))
            return makeError(
                Error::Code::Failed,
                QCoreApplication::translate(
                    "Formats", "%1 is in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.")
                    .arg(itemName));
        if (xml.name() != QLatin1String("assessmentItem"))
            return makeError(Error::Code::Failed,
                             QCoreApplication::translate("Formats", "%1 is no QTI item: it begins with <%2>.")
                                 .arg(itemName, xml.name().toString()));
        // readNode turns the root element with its subtree into a Node tree, which becomes the
        // item this function returns.
        item = readNode(guard, xml, true);
    }
    // An XML error, or a document with no root element read, ends here. When xmlFailure yields no
    // error, the message is "no item"; otherwise it carries xmlFailure's message after the item's
    // name.
    if (failed(guard, xml) || !item) {
        Expected<Conversion> failure = xmlFailure(guard, xml);
        return makeError(
            Error::Code::Failed,
            QStringLiteral("%1: %2").arg(itemName, failure ? QCoreApplication::translate("Formats", "no item")
                                                           : failure.error().message));
    }
    return item;
}

// Reads one item: its correct responses, the text around its interaction, then the interaction.
class QtiItemReader
{
public:
    // The reader keeps a reference to the Node tree, so the tree must outlive the reader. readItem
    // meets this by keeping its owner alive across the call to read().
    QtiItemReader(const Node &item, const QString &itemName)
        : m_item(item), m_name(itemName), m_builder(itemName)
    {
    }

    // This is the only entry point. Each reader is built for one item and read once.
    Expected<QtiItem> read(bool inPackage);

private:
    // This must run before readInteraction, which looks up the correct values it gathers.
    void readCorrectResponses();
    // Fills m_stem and returns the interaction to read, or nullptr when there is none.
    const Node *readStem(const Node &body);
    void readInteraction(const Node &interaction);

    const Node &m_item;
    QString m_name;
    ConversionBuilder m_builder;
    // Maps a responseDeclaration's identifier to its correct values in document order.
    QHash<QString, QStringList> m_correct;
    ItemMarks m_marks;
    // The question's text, built up by readStem from the body's text and then the interaction's
    // prompt.
    QString m_stem;
    // Starts empty and is reset when the item yields no question, so a skipped item asks the
    // package to read no files.
    QtiItem m_media; // only its picture and sound
};

// Repeated declarations with one identifier add their values to the same list.
void QtiItemReader::readCorrectResponses()
{
    for (const auto &child : m_item.children) {
        if (child->name != QLatin1String("responseDeclaration"))
            continue;
        if (const Node *response = child->child(u"correctResponse"))
            for (const auto &value : response->children)
                if (value->name == QLatin1String("value"))
                    m_correct[child->attribute(QLatin1StringView("identifier"))] << value->text.trimmed();
        // A mapping gives the answers weights, which the question model has no place for. It is
        // still read as right or wrong through correctResponse.
        if (child->child(u"mapping"))
            m_builder.warn(child->line, QCoreApplication::translate(
                                            "Formats", "%1: the weights of the answers are dropped.")
                                            .arg(m_name));
    }
}

// The text of the body around the interaction, then the interaction's prompt; the interaction.
const Node *QtiItemReader::readStem(const Node &body)
{
    const Node *interaction = nullptr;
    for (const auto &child : body.children) {
        if (child->name.isEmpty()) {
            // Text lying directly in the body is simplified and joined with no separator. Elements
            // start a new line instead.
            m_stem += child->text.simplified();
            continue;
        }
        if (isFeedback(*child))
            continue;
        // The first interaction that is a direct child of the body is the one read. Each later one
        // is warned about and ignored, and no interaction adds to the stem.
        if (child->name.endsWith(QLatin1String("Interaction")) && !interaction)
            interaction = child.get();
        else if (!child->name.endsWith(QLatin1String("Interaction")))
            m_stem += (m_stem.isEmpty() ? QString() : QStringLiteral("\n")) + plainOf(*child, m_marks);
        else if (interaction)
            m_builder.warn(child->line,
                           QCoreApplication::translate("Formats", "%1: only the first interaction is kept.")
                               .arg(m_name));
    }
    // A text entry sits inside a paragraph, and authoring tools put a choice in the
    // rows and columns of a layout.
    if (!interaction)
        interaction = findInteraction(body);
    // The prompt comes last. For example, a body paragraph "Listen:" and a prompt "Which bird?"
    // give the stem "Listen:\nWhich bird?".
    if (interaction)
        if (const Node *prompt = interaction->child(u"prompt"))
            m_stem += (m_stem.isEmpty() ? QString() : QStringLiteral("\n")) + plainOf(*prompt, m_marks);
    m_stem = m_stem.trimmed();
    return interaction;
}

// When the interaction's response has no declaration, QHash::value returns an empty list, which
// the choice and text-entry branches both treat as having no correct answer.
void QtiItemReader::readInteraction(const Node &interaction)
{
    const QStringList values =
        m_correct.value(interaction.attribute(QLatin1StringView("responseIdentifier")));
    if (interaction.name == QLatin1String("choiceInteraction")) {
        QHash<QString, QString> choices;
        QStringList identifiers; // in the order of the document
        for (const auto &choice : interaction.children)
            if (choice->name == QLatin1String("simpleChoice")) {
                const QString identifier = choice->attribute(QLatin1StringView("identifier"));
                // A repeated identifier keeps the place of its first choice but the text of its
                // last. With A, B, A, the order is A, B and A's text is the second one's.
                if (!choices.contains(identifier))
                    identifiers << identifier;
                choices.insert(identifier, plainOf(*choice, m_marks));
            }
        // The first correct value must name a choice that exists; otherwise the item gives no
        // question.
        if (values.isEmpty() || !choices.contains(values.first())) {
            m_builder.warn(interaction.line,
                           QCoreApplication::translate(
                               "Formats", "%1: no choice is marked correct; the item is skipped.")
                               .arg(m_name));
            return;
        }
        if (values.size() > 1)
            m_builder.warn(interaction.line,
                           QCoreApplication::translate(
                               "Formats", "%1: the item has %2 correct choices; only the first is kept.")
                               .arg(m_name)
                               .arg(values.size()));
        // The answer is the first correct value's text. Other values marked correct are left out
        // of the wrong choices by the loop below as well, so they are dropped rather than offered
        // as wrong.
        const QString answer = choices.value(values.first());
        QStringList others;
        for (const QString &identifier : std::as_const(identifiers))
            if (!values.contains(identifier))
                others << choices.value(identifier);
        // The count in the warning is taken after distinctWrongChoices, so it counts what that
        // call returns, not the raw choices.
        QStringList wrong = distinctWrongChoices(answer, others);
        if (wrong.size() > kMaxWrongChoices)
            m_builder.warn(interaction.line,
                           QCoreApplication::translate(
                               "Formats", "%1: the item has %2 wrong choices; only the first three are kept.")
                               .arg(m_name)
                               .arg(wrong.size()));
        m_builder.add(interaction.line, QString(), m_stem, answer, wrong.mid(0, kMaxWrongChoices));
    } else if (interaction.name == QLatin1String("textEntryInteraction")) {
        // Only the first correct value of a text entry becomes the answer. Further accepted
        // answers are not kept, and no warning says so.
        if (values.isEmpty())
            m_builder.warn(
                interaction.line,
                QCoreApplication::translate("Formats", "%1: the item has no correct answer; it is skipped.")
                    .arg(m_name));
        else
            m_builder.add(interaction.line, QString(), m_stem, values.first());
    } else {
        // Every other kind of interaction, including an inline choice that was the only one found,
        // adds no question and leaves a warning naming the element.
        m_builder.warn(interaction.line,
                       QCoreApplication::translate("Formats", "%1: a %2 is skipped: Quorbel takes choice and "
                                                              "text-entry interactions.")
                           .arg(m_name, interaction.name));
    }
}

Expected<QtiItem> QtiItemReader::read(bool inPackage)
{
    // Every path that returns an item goes through this lambda, so the package's Windows-1252 rule
    // and the builder's finish are applied the same way. An item with no body returns an error
    // instead.
    const auto finish = [this, inPackage] {
        QtiItem item = m_media;
        if (inPackage)
            m_builder.leaveOutWindows1252Note();
        item.conversion = m_builder.finish();
        return item;
    };
    // This runs first, because readInteraction needs m_correct filled before it starts.
    m_builder.setTitle(m_item.attribute(QLatin1StringView("title")));
    readCorrectResponses();
    const Node *body = m_item.child(u"itemBody");
    if (!body)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "%1 has no item body.").arg(m_name));
    if (m_item.child(u"modalFeedback") || findDescendant(*body, u"feedbackInline") ||
        findDescendant(*body, u"feedbackBlock"))
        m_builder.warn(0, QCoreApplication::translate("Formats", "%1: the feedback is dropped.").arg(m_name));
    const Node *interaction = readStem(*body);
    if (!interaction) {
        m_builder.warn(
            0, QCoreApplication::translate("Formats", "%1 holds no interaction Quorbel reads; it is skipped.")
                   .arg(m_name));
        // An item without an interaction still returns a conversion, holding its warnings, so the
        // package can report it rather than fail.
        return finish();
    }
    // A choice inside the text leaves a gap there that no answer of Quorbel's fills.
    const Node *inlineChoice = findDescendant(*body, u"inlineChoiceInteraction");
    // An inline choice anywhere in the body spoils the stem, even when the interaction read is
    // another one. The whole item is then skipped.
    if (inlineChoice && inlineChoice != interaction)
        m_builder.warn(
            inlineChoice->line,
            QCoreApplication::translate(
                "Formats", "%1: a choice inside the text cannot be shown in Quorbel; the item is skipped.")
                .arg(m_name));
    else
        readInteraction(*interaction);
    if (inPackage) {
        // The question's first picture and first sound are kept; the package reads their files.
        QVector<HtmlMedia> found;
        // found counts the media anywhere in the body, choices included. asked holds only the
        // media around the interaction and in its prompt.
        collectMedia(*body, found);
        QVector<HtmlMedia> asked; // around the interaction and in its prompt
        collectMedia(*body, asked, false);
        // interaction cannot be null here, because the case without one returned above. The prompt
        // is added because the call before it skipped interactions whole.
        if (const Node *prompt = interaction->child(u"prompt"))
            collectMedia(*prompt, asked);
        int kept = 0;
        // Only the first picture and the first sound with a source are kept, in document order.
        // Any further ones count as dropped.
        for (const HtmlMedia &media : std::as_const(asked)) {
            if (media.kind == HtmlMedia::Kind::Picture && m_media.picture.isEmpty() &&
                !media.source.isEmpty()) {
                m_media.picture = media.source;
                m_media.pictureDescription = media.alt;
                ++kept;
            } else if (media.kind == HtmlMedia::Kind::Sound && m_media.sound.isEmpty() &&
                       !media.source.isEmpty()) {
                m_media.sound = media.source;
                ++kept;
            }
        }
        // plainOf counts every picture and object as one dropped.
        m_marks.image = found.size() > kept;
        // An item that gave no question asks for no files, though the image warning below still
        // applies to it.
        if (m_builder.count() == 0)
            m_media = QtiItem();
    }
    if (m_marks.image)
        m_builder.warn(
            0, QCoreApplication::translate("Formats", "%1: an image is dropped: Quorbel shows text only.")
                   .arg(m_name));
    if (m_marks.formula)
        m_builder.warn(
            0, QCoreApplication::translate(
                   "Formats", "%1: a formula (MathML) is written out as the plain characters of its parts.")
                   .arg(m_name));
    return finish();
}

// readItemTree's failure comes back as this function's error. Otherwise the tree it owns stays
// alive in item until the temporary reader is done.
Expected<QtiItem> readItem(const QByteArray &bytes, const QString &itemName, bool inPackage)
{
    Expected<std::unique_ptr<Node>> item = readItemTree(bytes, itemName);
    if (!item)
        return item.error();
    // The first * opens the Expected and the second opens the unique_ptr to reach the root Node.
    return QtiItemReader(**item, itemName).read(inPackage);
}

// One item: the question with its choices, the correct one declared, scored by the
// standard template.
// A picture or a sound as an item names it: its place relative to the item, and for a sound
// the MIME type an <object> must state.
struct ItemMedia
{
    // A path relative to the item's file, such as "../media/a.png". An empty path means no
    // picture.
    QString picture;
    QString sound;
    // Empty whenever sound is empty; otherwise it is the MIME type soundType derived from the
    // sound's file name.
    QString soundType;
};

QString soundType(const QString &name)
{
    // The suffix comes from the file name of the package entry, lowered, so "media/clip.MP3" gives
    // "mp3" and then "audio/mpeg".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("mp3"))
        return QStringLiteral("audio/mpeg");
    if (suffix == QLatin1String("ogg") || suffix == QLatin1String("oga") || suffix == QLatin1String("opus"))
        return QStringLiteral("audio/ogg");
    if (suffix == QLatin1String("wav"))
        return QStringLiteral("audio/wav");
    if (suffix == QLatin1String("m4a") || suffix == QLatin1String("aac"))
        return QStringLiteral("audio/mp4");
    if (suffix == QLatin1String("flac"))
        return QStringLiteral("audio/flac");
    // Any other suffix is used as it is, so "clip.xyz" gives "audio/xyz". A name without a suffix
    // gives "audio/basic".
    return QStringLiteral("audio/") + (suffix.isEmpty() ? QStringLiteral("basic") : suffix);
}

// offered is the drawn order of the choices. The correct value and the choice identifiers are both
// numbered from 1 over it, so an answer at index 2 is declared "choice3" and written as the third
// simpleChoice.
QByteArray writeQtiItem(const QString &id, const QString &itemTitle, const Question &q,
                        const QStringList &offered, const ItemMedia &media)
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("assessmentItem"));
    x.writeDefaultNamespace(kQtiNamespace);
    x.writeAttribute(QStringLiteral("identifier"), id);
    x.writeAttribute(QStringLiteral("title"), itemTitle);
    x.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
    x.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));
    x.writeStartElement(QStringLiteral("responseDeclaration"));
    x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
    // A single cardinality and maxChoices 1 below allow exactly one chosen identifier, which
    // matches the one correct value.
    x.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    x.writeAttribute(QStringLiteral("baseType"), QStringLiteral("identifier"));
    x.writeStartElement(QStringLiteral("correctResponse"));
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
    // The picture and sound are written in paragraphs before the interaction. readItem's
    // collectMedia, which skips interactions, therefore finds them as the question's own when the
    // package is read back.
    if (!media.picture.isEmpty()) {
        x.writeStartElement(QStringLiteral("p"));
        x.writeEmptyElement(QStringLiteral("img"));
        x.writeAttribute(QStringLiteral("src"), media.picture);
        x.writeAttribute(QStringLiteral("alt"), q.pictureDescription);
        x.writeEndElement();
    }
    if (!media.sound.isEmpty()) {
        x.writeStartElement(QStringLiteral("p"));
        x.writeStartElement(QStringLiteral("object"));
        x.writeAttribute(QStringLiteral("data"), media.sound);
        x.writeAttribute(QStringLiteral("type"), media.soundType);
        x.writeEndElement();
        x.writeEndElement();
    }
    x.writeStartElement(QStringLiteral("choiceInteraction"));
    x.writeAttribute(QStringLiteral("responseIdentifier"), QStringLiteral("RESPONSE"));
    // shuffle is false, so the choices stay in the order drawChoices gave them.
    x.writeAttribute(QStringLiteral("shuffle"), QStringLiteral("false"));
    x.writeAttribute(QStringLiteral("maxChoices"), QStringLiteral("1"));
    // Normalises CRLF and splits on newlines, writing a br between parts. For example, "a\r\nb"
    // becomes "a", <br/>, "b".
    const auto writeLines = [&x](const QString &text) {
        const QStringList parts =
            QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
        for (int p = 0; p < parts.size(); ++p) {
            if (p > 0)
                x.writeEmptyElement(QStringLiteral("br"));
            x.writeCharacters(withKeptSpaces(parts.at(p)));
        }
    };
    // The whole question text goes into the prompt. A reader finds it there even though the body
    // holds no text of its own.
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
    // This is the standard match_correct template, which sets SCORE from whether the response
    // equals the correctResponse declared above.
    x.writeEmptyElement(QStringLiteral("responseProcessing"));
    x.writeAttribute(QStringLiteral("template"),
                     QStringLiteral("http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"));
    // This closes assessmentItem. choiceInteraction and itemBody were closed on the two lines
    // before the responseProcessing element.
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

// The test that groups the items by category: a section per category, titled by it, in
// the order the questions first name them. A testPart holds sections only, so the
// questions without a category stand in a section of their own whose title is empty.
QByteArray writeQtiTest(const QString &title, const QVector<Question> &questions, const QStringList &ids,
                        const QStringList &paths)
{
    // Categories are gathered in the order of their first appearance, and the empty category is
    // included. Questions in B, "", B and A give sections B, "" and A, and section1 holds items 1
    // and 3.
    QStringList categories;
    for (const Question &q : questions)
        if (!categories.contains(q.category))
            categories << q.category;
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("assessmentTest"));
    x.writeDefaultNamespace(kQtiNamespace);
    x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("test"));
    x.writeAttribute(QStringLiteral("title"), title);
    x.writeStartElement(QStringLiteral("testPart"));
    x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("part1"));
    x.writeAttribute(QStringLiteral("navigationMode"), QStringLiteral("linear"));
    x.writeAttribute(QStringLiteral("submissionMode"), QStringLiteral("individual"));
    for (qsizetype c = 0; c < categories.size(); ++c) {
        x.writeStartElement(QStringLiteral("assessmentSection"));
        x.writeAttribute(QStringLiteral("identifier"), QStringLiteral("section%1").arg(c + 1));
        x.writeAttribute(QStringLiteral("title"), categories.at(c));
        x.writeAttribute(QStringLiteral("visible"), QStringLiteral("true"));
        // Each section scans every question, and ids and paths are indexed in parallel with
        // questions. Items keep their relative order within a section.
        for (qsizetype i = 0; i < questions.size(); ++i) {
            if (questions.at(i).category != categories.at(c))
                continue;
            x.writeEmptyElement(QStringLiteral("assessmentItemRef"));
            x.writeAttribute(QStringLiteral("identifier"), ids.at(i));
            x.writeAttribute(QStringLiteral("href"), paths.at(i));
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

} // namespace

// Returns each assessmentItemRef's href, paired with the title of the innermost section enclosing
// it, or an empty title when no section encloses it.
Expected<QVector<QtiTestRef>> readQtiTest(const QByteArray &bytes, const QString &testName)
{
    QVector<QtiTestRef> refs;
    // A stack of titles: a section's start pushes its simplified title, and its end pops it, so
    // nested sections give inner titles to their own items.
    QStringList sections; // the titles of the sections the reading is inside, outermost first
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    while (guard.next()) {
        // The pop is guarded so that a stray end tag can never empty an already empty stack.
        if (xml.isEndElement() && xml.name() == QLatin1String("assessmentSection") && !sections.isEmpty()) {
            sections.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        // Only the root is checked, so any element inside the test may be met without complaint.
        if (guard.depth() == 1 && xml.name() != QLatin1String("assessmentTest"))
            return makeError(Error::Code::Failed,
                             QCoreApplication::translate("Formats", "%1 is no QTI test: it begins with <%2>.")
                                 .arg(testName, xml.name().toString()));
        if (xml.name() == QLatin1String("assessmentSection"))
            sections << xml.attributes().value(QLatin1StringView("title")).toString().simplified();
        else if (xml.name() == QLatin1String("assessmentItemRef"))
            refs.append({xml.attributes().value(QLatin1StringView("href")).toString(),
                         sections.isEmpty() ? QString() : sections.last()});
    }
    // When xmlFailure reports no error, the message is only the test's name and a colon.
    if (failed(guard, xml)) {
        Expected<Conversion> failure = xmlFailure(guard, xml);
        return makeError(Error::Code::Failed, QStringLiteral("%1: %2").arg(
                                                  testName, failure ? QString() : failure.error().message));
    }
    return refs;
}

Expected<QtiFiles> writeQtiFiles(const QString &givenTitle, const QVector<Question> &givenQuestions,
                                 const ExportOptions &options)
{
    const Prepared prepared = prepareExport(givenQuestions);
    const XmlSafe safe = xmlSafeQuestions(prepared.questions, givenTitle);
    const Prepared again = prepareExport(safe.questions);
    const QVector<Question> &questions = again.questions;
    const QString &title = safe.title;
    // This check comes after both passes, so it sees the questions left once preparation is done.
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    // One drawn list of offered choices per question, indexed like questions and made repeatable
    // by options.seed.
    const QVector<QStringList> choices = drawChoices(questions, options.seed);
    QtiFiles files;
    QByteArray manifest;
    // The manifest is written while the items are, since its item resources come from the same
    // loop. It is finished and put first in the file list only after that loop.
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
    QStringList ids;
    QStringList paths;
    // ids and paths are parallel to questions. Question 1 becomes "item1" at "items/item1.xml".
    for (qsizetype i = 0; i < questions.size(); ++i) {
        ids << QStringLiteral("item%1").arg(i + 1);
        paths << QStringLiteral("items/%1.xml").arg(ids.last());
    }
    // Only a test with categories gets the assessmentTest that keeps them: a package
    // without stays as it always was.
    const bool categorised = std::any_of(questions.begin(), questions.end(),
                                         [](const Question &q) { return !q.category.isEmpty(); });
    // The test resource lists its own file and names every item as a dependency.
    if (categorised) {
        const QString testPath = QStringLiteral("test.xml");
        files.files.append({testPath, writeQtiTest(title, questions, ids, paths)});
        m.writeStartElement(QStringLiteral("resource"));
        m.writeAttribute(QStringLiteral("identifier"), QStringLiteral("test"));
        m.writeAttribute(QStringLiteral("type"), QStringLiteral("imsqti_test_xmlv2p1"));
        m.writeAttribute(QStringLiteral("href"), testPath);
        m.writeEmptyElement(QStringLiteral("file"));
        m.writeAttribute(QStringLiteral("href"), testPath);
        for (const QString &id : std::as_const(ids)) {
            m.writeEmptyElement(QStringLiteral("dependency"));
            m.writeAttribute(QStringLiteral("identifierref"), id);
        }
        m.writeEndElement();
    }
    // Each picture and sound once, in a folder of its own beside the items' folder.
    QHash<QString, QString> entries; // name among options.media -> entry in the package
    // Keeps the entry names already used, so two media names that safeMediaName maps to one file
    // name get distinct entries.
    QStringList entriesTaken;
    QVector<Finding> mediaFindings;
    // Returns the package entry for a media name, writing its bytes into the package the first
    // time that name is met.
    const auto entryOf = [&](const Question &q, const QString &name) -> QString {
        if (name.isEmpty())
            return QString();
        // Failures are remembered as an empty entry too. A name whose bytes mediaForWriting cannot
        // give is therefore asked for once, and no entry is made for it.
        if (const auto known = entries.constFind(name); known != entries.constEnd())
            return *known;
        QString entry;
        if (const std::optional<QByteArray> bytes = mediaForWriting(options.media, q, name, mediaFindings)) {
            const QString fileName = safeMediaName(name);
            entry = QStringLiteral("media/") + fileName;
            // Numbering starts at 2 and counts up to the first free name. If "media/a.png" is
            // taken, numberedMediaName is tried with 2, then 3 and so on.
            for (int n = 2; entriesTaken.contains(entry); ++n)
                entry = QStringLiteral("media/") + numberedMediaName(fileName, n);
            entriesTaken << entry;
            files.files.append({entry, *bytes});
        }
        entries.insert(name, entry);
        return entry;
    };
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        const QString &id = ids.at(i);
        const QString &path = paths.at(i);
        const QString picture = entryOf(q, q.picture);
        // A picture and a sound with the same name share one entry through the map.
        const QString sound = entryOf(q, q.sound);
        // The items lie in "items/", the media in "media/" beside it.
        ItemMedia media;
        if (!picture.isEmpty())
            media.picture = QStringLiteral("../") + picture;
        if (!sound.isEmpty()) {
            media.sound = QStringLiteral("../") + sound;
            // The MIME type is derived from the entry name, whose file name is the one
            // safeMediaName gave.
            media.soundType = soundType(sound);
        }
        files.files.append(
            {path, writeQtiItem(id, QStringLiteral("%1 %2").arg(title, q.number), q, choices.at(i), media)});

        m.writeStartElement(QStringLiteral("resource"));
        m.writeAttribute(QStringLiteral("identifier"), id);
        m.writeAttribute(QStringLiteral("type"), QStringLiteral("imsqti_item_xmlv2p1"));
        m.writeAttribute(QStringLiteral("href"), path);
        m.writeEmptyElement(QStringLiteral("file"));
        m.writeAttribute(QStringLiteral("href"), path);
        // The manifest's file hrefs are rooted at the package. A media file used by several items
        // is listed under each item's resource.
        for (const QString &entry : {picture, sound})
            if (!entry.isEmpty()) {
                m.writeEmptyElement(QStringLiteral("file"));
                m.writeAttribute(QStringLiteral("href"), entry);
            }
        m.writeEndElement();
    }
    m.writeEndElement();
    m.writeEndElement();
    m.writeEndDocument();
    // The manifest is prepended, so it comes first in the file list, ahead of the test, the media
    // and the items, which keep the order they were added in.
    files.files.prepend({QStringLiteral("imsmanifest.xml"), manifest});
    // joinedOnce brings together the first pass's and xmlSafe's findings with the second pass's.
    // The notes on drawn choices, on parts QTI cannot keep and on media follow after them.
    files.findings = joinedOnce(prepared.findings + safe.findings, again.findings) +
                     noteChoicesDrawn(questions, options) +
                     noteOwnPartsLost(questions, QStringLiteral("QTI"), true, true) + mediaFindings;
    return files;
}

} // namespace quorbel
