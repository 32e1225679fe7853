// The items of IMS QTI 2.1 and the manifest of their content package; the zip around
// them is qtipackage.cpp's.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/readers.h"
#include "formats/xmltree.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamWriter>

namespace quorbel {

namespace {

// The content of an element read with its mixed content, as HTML for htmlToPlainText.
// A text entry stands as the blank a student fills in.
QString innerMarkup(const Node &node)
{
    QString html;
    for (const auto &child : node.children) {
        if (child->name.isEmpty()) {
            html += child->text.toHtmlEscaped();
        } else if (child->name == QLatin1String("textEntryInteraction")) {
            html += QStringLiteral("_____");
        } else if (child->name.endsWith(QLatin1String("Interaction"))) {
            // A block interaction in a layout element is read on its own, not as the text around it.
            continue;
        } else if (child->children.empty()) {
            html += u'<' + child->name + QStringLiteral("/>");
        } else {
            html += u'<' + child->name + u'>';
            html += innerMarkup(*child);
            html += QStringLiteral("</") + child->name + u'>';
        }
    }
    return html;
}

QString plainOf(const Node &node, bool *image)
{
    const PlainText plain = htmlToPlainText(innerMarkup(node));
    *image = *image || plain.hadImage;
    return plain.text;
}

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
    for (const auto &child : node.children) {
        if (child->name.endsWith(QLatin1String("Interaction")))
            return child.get();
        if (const Node *found = findInteraction(*child))
            return found;
    }
    return nullptr;
}

const QString kQtiNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");

// An item alone, or one of a content package, which tells some notes once for all its items.
Expected<QtiItem> readItem(const QByteArray &bytes, const QString &itemName, bool inPackage);

} // namespace

int recogniseQti(const Sniff &sniff)
{
    return sniff.head.startsWith("PK\x03\x04") ? 100 : 0;
}

Expected<Conversion> readQtiItem(const QByteArray &bytes, const QString &itemName)
{
    Expected<QtiItem> item = readItem(bytes, itemName, false);
    if (!item)
        return item.error();
    return item->conversion;
}

Expected<QtiItem> readQtiPackageItem(const QByteArray &bytes, const QString &itemName)
{
    return readItem(bytes, itemName, true);
}

namespace {

Expected<QtiItem> readItem(const QByteArray &bytes, const QString &itemName, bool inPackage)
{
    ConversionBuilder builder(itemName);
    const auto finish = [&builder, inPackage] {
        QtiItem item;
        if (inPackage) {
            item.wrongChoicesDropped = builder.takeWrongChoicesDropped();
            builder.leaveOutWindows1252Note();
        }
        item.conversion = builder.finish();
        return item;
    };
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    std::unique_ptr<Node> item;
    while (guard.next()) {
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
    QHash<QString, QStringList> correct;
    for (const auto &child : item->children) {
        if (child->name != QLatin1String("responseDeclaration"))
            continue;
        if (const Node *response = child->child(u"correctResponse"))
            for (const auto &value : response->children)
                if (value->name == QLatin1String("value"))
                    correct[child->attribute(QLatin1StringView("identifier"))] << value->text.trimmed();
        if (child->child(u"mapping"))
            builder.warn(child->line,
                         QCoreApplication::translate("Formats", "%1: the weights of the answers are dropped.")
                             .arg(itemName));
    }
    const Node *body = item->child(u"itemBody");
    if (!body)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "%1 has no item body.").arg(itemName));
    if (item->child(u"modalFeedback") || findDescendant(*body, u"feedbackInline") ||
        findDescendant(*body, u"feedbackBlock"))
        builder.warn(0, QCoreApplication::translate("Formats", "%1: the feedback is dropped.").arg(itemName));
    bool image = false;
    // The text of the body around the interaction, then the interaction's prompt.
    QString stem;
    const Node *interaction = nullptr;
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
    if (const Node *prompt = interaction->child(u"prompt"))
        stem += (stem.isEmpty() ? QString() : QStringLiteral("\n")) + plainOf(*prompt, &image);
    stem = stem.trimmed();
    const QStringList values = correct.value(interaction->attribute(QLatin1StringView("responseIdentifier")));
    if (interaction->name == QLatin1String("choiceInteraction")) {
        QHash<QString, QString> choices;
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
            builder.droppedWrongChoices(static_cast<int>(choices.size()) - 1);
        }
    } else if (interaction->name == QLatin1String("textEntryInteraction")) {
        if (values.isEmpty())
            builder.warn(
                interaction->line,
                QCoreApplication::translate("Formats", "%1: the item has no correct answer; it is skipped.")
                    .arg(itemName));
        else
            builder.add(interaction->line, QString(), stem, values.first());
    } else {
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

} // namespace

Expected<QtiFiles> writeQtiFiles(const QString &givenTitle, const QVector<Question> &givenQuestions,
                                 const ExportOptions &options)
{
    const Prepared prepared = prepareExport(givenQuestions);
    const XmlSafe safe = xmlSafeQuestions(prepared.questions, givenTitle);
    const Prepared again = prepareExport(safe.questions);
    const QVector<Question> &questions = again.questions;
    const QString &title = safe.title;
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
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
        x.writeAttribute(QStringLiteral("shuffle"), QStringLiteral("false"));
        x.writeAttribute(QStringLiteral("maxChoices"), QStringLiteral("1"));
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
        x.writeEmptyElement(QStringLiteral("responseProcessing"));
        x.writeAttribute(
            QStringLiteral("template"),
            QStringLiteral("http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"));
        x.writeEndElement();
        x.writeEndDocument();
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
    files.files.prepend({QStringLiteral("imsmanifest.xml"), manifest});
    files.findings =
        joinedOnce(prepared.findings + safe.findings, again.findings) + noteChoicesDrawn(questions, options);
    return files;
}

} // namespace quorbel
