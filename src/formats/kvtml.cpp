// KVTML 2, the vocabulary files of KDE's KWordQuiz and Parley.
#include "formats/formatsupport.h"
#include "formats/readers.h"
#include "formats/xmltree.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamWriter>

#include <algorithm>

namespace quorbel {

Expected<Conversion> readKvtml(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    QHash<QString, QString> languages; // identifier id -> name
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
                QString name = identifier->childText(u"name").trimmed();
                if (name.isEmpty())
                    name = identifier->childText(u"locale").trimmed();
                languages.insert(id, name);
                order << id;
            }
        } else if (section == QLatin1String("entries")) {
            while (guard.next()) {
                if (xml.isEndElement() && guard.depth() < 2)
                    break;
                if (!xml.isStartElement() || xml.name() != QLatin1String("entry"))
                    continue;
                const std::unique_ptr<Node> entry = readNode(guard, xml);
                if (failed(guard, xml))
                    break;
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
                    if (id == order.at(0))
                        first = translation->childText(u"text");
                    else if (id == order.at(1))
                        second = translation->childText(u"text");
                    else
                        extraLanguages = true;
                    images = images || translation->child(u"image") || translation->child(u"sound");
                    for (const auto &part : translation->children)
                        if (part->name != QLatin1String("text") && part->name != QLatin1String("image") &&
                            part->name != QLatin1String("sound") && part->name != QLatin1String("grade"))
                            extras = true;
                }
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

int recogniseKvtml(const Sniff &sniff)
{
    if (sniff.markup)
        return sniff.start.contains(QLatin1String("<kvtml")) ? 90 : 0;
    return sniff.suffix == QLatin1String("kvtml") ? 40 : 0;
}

Expected<Written> writeKvtml(const QString &givenTitle, const QVector<Question> &givenQuestions,
                             const ExportOptions &)
{
    const Expected<Prepared> prepared = preparedForExport(givenQuestions);
    if (!prepared)
        return prepared.error();
    const XmlSafe safe = xmlSafeQuestions(prepared->questions, givenTitle);
    // A text made only of characters XML cannot hold is empty once they are left out.
    const Prepared again = prepareExport(safe.questions);
    QVector<Finding> findings = joinedOnce(prepared->findings + safe.findings, again.findings);
    const QVector<Question> &questions = again.questions;
    const QString &title = safe.title;
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    // A test whose every stationary part reads "A → B: " names its two languages; any
    // other test gets the columns' own names, and its stationary parts are lost.
    QString firstName = QStringLiteral("Question");
    QString secondName = QStringLiteral("Answer");
    const QString stationary = questions.first().stationary;
    const bool shared = std::all_of(questions.begin(), questions.end(),
                                    [&stationary](const Question &q) { return q.stationary == stationary; });
    const qsizetype arrow = stationary.indexOf(u'\u2192');
    if (shared && arrow > 0 && stationary.endsWith(QLatin1String(": "))) {
        firstName = stationary.left(arrow).trimmed();
        secondName = stationary.mid(arrow + 1, stationary.size() - arrow - 3).trimmed();
    } else if (std::any_of(questions.begin(), questions.end(),
                           [](const Question &q) { return !q.stationary.isEmpty(); })) {
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "KVTML holds words in two languages, not stationary parts: the stationary "
                            "parts are not written, and read back they are \u201C%1 \u2192 %2: \u201D.")
                 .arg(firstName, secondName)});
    }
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
    findings.append({0, Severity::Note,
                     QCoreApplication::translate(
                         "Formats", "A vocabulary file has no wrong choices: the trainer draws its own.")});
    return Written{bytes, findings};
}

} // namespace quorbel
