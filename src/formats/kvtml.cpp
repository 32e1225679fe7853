// KVTML 2, the vocabulary files of KDE's KWordQuiz and Parley.
#include "formats/formatsupport.h"
#include "formats/readers.h"
#include "formats/xmltree.h"

#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace quorbel {

namespace {

// The stationary part of a vocabulary question: its two languages, parted by an arrow
// that Windows-1252 holds, so that a test of Western words is saved in it. Earlier
// versions wrote the arrow "→", which reads back alike.
const QString kLanguageArrow = QStringLiteral("->");

// The stationary part each read entry gets, and the one writeKvtml parses back: for "German" and
// "French" it is "German -> French: ".
QString kvtmlStationary(const QString &first, const QString &second)
{
    // The three-argument arg fills all its markers in one pass, so a language name that itself
    // holds "%2" is not filled in again.
    return QStringLiteral("%1 %2 %3: ").arg(first, kLanguageArrow, second);
}

} // namespace

namespace {

// Reads a KVTML 2 file: the languages it names, then its entries as questions of the first
// language answered in the second.
class KvtmlReader
{
public:
    // m_guard is built on m_xml, so m_xml must stay declared before it among the fields; members
    // are initialised in declaration order.
    KvtmlReader(const QByteArray &bytes, const QString &sourceName)
        : m_xml(bytes), m_guard(m_xml), m_builder(sourceName)
    {
        // Pictures and sounds are looked for beside a file on disk only: bytes from
        // nowhere have no folder, and the working folder is none of theirs.
        if (QFileInfo(sourceName).isFile())
            m_folder = QFileInfo(sourceName).absolutePath();
    }

    Expected<Conversion> read();

private:
    // Called with the reader on the <identifiers> start tag; it takes that element whole and fills
    // m_languages and m_order from it.
    void readIdentifiers();
    // Called on the <entries> start tag; each <entry> is taken whole as a tree and handed to
    // readEntry, and other tags inside are stepped over.
    void readEntries();
    void readEntry(const Node &entry);
    // A text as Quorbel shows it: without the brackets KWordQuiz puts around the words
    // to fill in, which would otherwise be shown as they stand.
    QString entryText(const Node &translation);
    // A picture or sound a translation names, as a file beside the vocabulary file; nothing,
    // with a warning, when there is none there or it lies outside that folder.
    QString mediaOf(const Node &translation, QStringView element, int line);

    QXmlStreamReader m_xml;
    XmlGuard m_guard;
    ConversionBuilder m_builder;
    // A repeated id keeps the last name read, while m_order lists it each time it appears.
    QHash<QString, QString> m_languages; // identifier id -> name
    // Identifier ids in the order the file gives them: the first is the question's language, the
    // second the answer's, and any further one is dropped.
    QStringList m_order;
    QString m_folder;      // of the file read; none for bytes from nowhere
    // Counted once for each second-language translation with an <image> or <sound>, and reported
    // in one warning at the end.
    int m_answerMedia = 0; // entries whose answer has a picture or sound
    bool m_extraLanguages = false;
    // Set when any translation holds a child other than text, image, sound and grade.
    bool m_extras = false;
    int m_blanks = 0; // texts whose bracketed words were unmarked
    // Written by Quorbel, whose brackets are text as any other: none marks a word to fill in.
    bool m_ownFile = false;
};

void KvtmlReader::readIdentifiers()
{
    // The whole <identifiers> element is read as a tree, so the loop below sees each <identifier>
    // with its children.
    const std::unique_ptr<Node> identifiers = readNode(m_guard, m_xml);
    for (const auto &identifier : identifiers->children) {
        if (identifier->name != QLatin1String("identifier"))
            continue;
        const QString id = identifier->attribute(QLatin1StringView("id"));
        // A nameless language falls back to its locale: an empty <name/> with <locale>de</locale>
        // gives "de".
        QString name = identifier->childText(u"name").trimmed();
        if (name.isEmpty())
            name = identifier->childText(u"locale").trimmed();
        m_languages.insert(id, name);
        m_order << id;
    }
}

void KvtmlReader::readEntries()
{
    while (m_guard.next()) {
        // An end tag reported at a depth under 2 ends the entries; read() carries on from there.
        if (m_xml.isEndElement() && m_guard.depth() < 2)
            break;
        if (!m_xml.isStartElement() || m_xml.name() != QLatin1String("entry"))
            continue;
        const std::unique_ptr<Node> entry = readNode(m_guard, m_xml);
        // A broken entry stops the reading here; read() reports the XML failure through the same
        // check.
        if (failed(m_guard, m_xml))
            break;
        readEntry(*entry);
    }
}

QString KvtmlReader::mediaOf(const Node &translation, QStringView element, int line)
{
    // An absent or blank element names no file and gives no warning.
    const QString given = translation.childText(element).trimmed();
    if (given.isEmpty())
        return QString();
    // KWordQuiz and Parley write URLs, a file's own or one relative to the vocabulary.
    QString path = given;
    const QUrl url(given);
    if (url.isLocalFile()) {
        path = url.toLocalFile();
        // Beside the vocabulary, an absolute name is as good as a relative one.
        if (!m_folder.isEmpty()) {
            const QString relative = QDir(m_folder).relativeFilePath(path);
            if (!relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative))
                path = relative;
        }
    }
    Expected<QString> found = makeError(Error::Code::CannotOpen, QString());
    // Bytes without a folder keep no media, whatever the name.
    if (m_folder.isEmpty()) {
        m_builder.warn(line,
                       QCoreApplication::translate(
                           "Formats", "\u201C%1\u201D is not kept: the vocabulary was read from no folder.")
                           .arg(given));
        return QString();
    }
    // mediaFilePath decides whether the name is found inside the folder; its error message becomes
    // the warning below.
    found = mediaFilePath(m_folder, path);
    // A percent-encoded name, as writeKvtml writes them, is tried once more decoded:
    // img/my%20cat.png as img/my cat.png. The decoded name is kept only when it is found.
    if (!found && path.contains(u'%')) {
        const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
        if (const Expected<QString> again = mediaFilePath(m_folder, decoded)) {
            found = again;
            path = decoded;
        }
    }
    if (!found) {
        //: %1 is why, a whole sentence.
        m_builder.warn(line, QCoreApplication::translate("Formats", "A picture or sound is not kept: %1")
                                 .arg(found.error().message));
        return QString();
    }
    // The builder gets the name with forward slashes, img\cat.png as img/cat.png, together with
    // the file found for it.
    return m_builder.addMediaFile(QString(path).replace(u'\\', u'/'), *found);
}

QString KvtmlReader::entryText(const Node &translation)
{
    // Matches one pair of brackets with no bracket inside. The replacement is a single pass, so
    // "Der [Hund] bellt" becomes "Der Hund bellt", and "[[a]]" becomes "[a]".
    static const QRegularExpression bracketed(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    QString text = translation.childText(u"text");
    // m_blanks counts texts, not brackets: a text with three bracketed words adds one. m_ownFile
    // is only set once <information> has been read, so entries standing before it are read as a
    // KWordQuiz file's.
    if (!m_ownFile && text.contains(bracketed)) {
        text.replace(bracketed, QStringLiteral("\\1"));
        ++m_blanks;
    }
    return text;
}

void KvtmlReader::readEntry(const Node &entry)
{
    // Without two identifiers there is no answer language, and every entry gets this warning.
    if (m_order.size() < 2) {
        m_builder.warn(entry.line, QCoreApplication::translate(
                                       "Formats", "The file names fewer than two languages, so its "
                                                  "entries have no answer; the entry is skipped."));
        return;
    }
    QString first;
    QString second;
    ReadMedia media;
    // Translations are matched to the first two identifiers by id; should one id come twice in an
    // entry, the later translation wins.
    for (const auto &translation : entry.children) {
        if (translation->name != QLatin1String("translation"))
            continue;
        const QString id = translation->attribute(QLatin1StringView("id"));
        const bool hasMedia = translation->child(u"image") || translation->child(u"sound");
        // Only the question's language keeps its picture and sound; the answer's are only counted,
        // for the closing warning.
        if (id == m_order.at(0)) {
            first = entryText(*translation);
            media.picture = mediaOf(*translation, u"image", translation->line);
            media.sound = mediaOf(*translation, u"sound", translation->line);
        } else if (id == m_order.at(1)) {
            second = entryText(*translation);
            m_answerMedia += hasMedia ? 1 : 0;
        } else {
            m_extraLanguages = true;
        }
        // Every translation is checked here, also those of dropped languages.
        for (const auto &part : translation->children)
            if (part->name != QLatin1String("text") && part->name != QLatin1String("image") &&
                part->name != QLatin1String("sound") && part->name != QLatin1String("grade"))
                m_extras = true;
    }
    // A blank question text skips the entry, naming the first language; a blank answer is kept.
    // writeKvtml warns of this same rule.
    if (first.trimmed().isEmpty())
        m_builder.warn(entry.line,
                       QCoreApplication::translate("Formats", "An entry without a %1 text is skipped.")
                           .arg(m_languages.value(m_order.at(0))));
    else {
        // The media are set for this one add and cleared after it, so the next entry does not
        // inherit them.
        m_builder.setMedia(media);
        m_builder.add(entry.line,
                      kvtmlStationary(m_languages.value(m_order.at(0)), m_languages.value(m_order.at(1))),
                      first, second);
        m_builder.setMedia({});
    }
}

Expected<Conversion> KvtmlReader::read()
{
    bool isKvtml = false;
    while (m_guard.next()) {
        if (!m_xml.isStartElement())
            continue;
        if (m_guard.depth() == 1) {
            if (m_xml.name() != QLatin1String("kvtml"))
                return makeError(
                    Error::Code::Failed,
                    QCoreApplication::translate("Formats", "The XML is no KVTML file: it begins with <%1>.")
                        .arg(m_xml.name().toString()));
            // "2.0" and "2" pass; a missing version reads as empty, fails, and is shown as empty
            // quotes.
            if (!m_xml.attributes().value(QLatin1StringView("version")).startsWith(u'2'))
                return makeError(
                    Error::Code::Failed,
                    QCoreApplication::translate(
                        "Formats", "Only KVTML version 2 is read; this file is version \u201C%1\u201D.")
                        .arg(m_xml.attributes().value(QLatin1StringView("version")).toString()));
            isKvtml = true;
            continue;
        }
        if (m_guard.depth() != 2)
            continue;
        if (m_xml.name() == QLatin1String("information")) {
            const std::unique_ptr<Node> information = readNode(m_guard, m_xml);
            m_builder.setTitle(information->childText(u"title"));
            // Quorbel's own files, marked by the generator writeKvtml writes, keep their brackets
            // as text.
            m_ownFile = information->childText(u"generator") == QLatin1String("Quorbel");
        } else if (m_xml.name() == QLatin1String("identifiers"))
            readIdentifiers();
        else if (m_xml.name() == QLatin1String("entries"))
            readEntries();
    }
    if (failed(m_guard, m_xml))
        return xmlFailure(m_guard, m_xml);
    // A document that never reached a <kvtml> root, such as an empty one, is no vocabulary.
    if (!isKvtml)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "The file holds no KVTML vocabulary."));
    if (m_answerMedia > 0)
        m_builder.warn(0,
                       QCoreApplication::translate(
                           "Formats", "The pictures and sounds of the answers of %1 entry(ies) are not kept: "
                                      "a question shows them, its answer has none.")
                           .arg(m_answerMedia));
    if (m_extraLanguages)
        m_builder.note(0, QCoreApplication::translate(
                              "Formats", "Only the first two languages are kept; the others are dropped."));
    if (m_extras)
        m_builder.note(0, QCoreApplication::translate("Formats",
                                                      "Comments, word types, conjugations, comparisons and "
                                                      "multiple-choice lists of the entries are dropped."));
    if (m_blanks > 0)
        m_builder.note(0, QCoreApplication::translate(
                              "Formats", "The brackets around the words to fill in of %1 text(s) are "
                                         "dropped; the words are kept.")
                              .arg(m_blanks));
    return m_builder.finish();
}

} // namespace

Expected<Conversion> readKvtml(const QByteArray &bytes, const QString &sourceName)
{
    // A fresh reader for each call, since its counts and flags belong to one file.
    return KvtmlReader(bytes, sourceName).read();
}

int recogniseKvtml(const Sniff &sniff)
{
    // Markup is judged by its start alone: with <kvtml it scores 90, without it 0 whatever the
    // suffix; other bytes score 40 only with the suffix kvtml.
    if (sniff.markup)
        return sniff.start.contains(QLatin1String("<kvtml")) ? 90 : 0;
    return sniff.suffix == QLatin1String("kvtml") ? 40 : 0;
}

Expected<Written> writeKvtml(const QString &givenTitle, const QVector<Question> &givenQuestions,
                             const ExportOptions &)
{
    // A failure to prepare the questions for XML ends the export with that error.
    Expected<XmlSafe> safe = preparedForXml(givenQuestions, givenTitle);
    if (!safe)
        return safe.error();
    QVector<Finding> findings = std::move(safe->findings);
    const QVector<Question> &questions = safe->questions;
    const QString &title = safe->title;
    // A test whose every stationary part reads "A -> B: " names its two languages; any
    // other test gets the columns' own names, and its stationary parts are lost.
    QString firstName = QStringLiteral("Question");
    QString secondName = QStringLiteral("Answer");
    // Every question must share the first one's stationary part for the language names to be taken
    // from it.
    const QString stationary = questions.first().stationary;
    const bool shared = std::all_of(questions.begin(), questions.end(),
                                    [&stationary](const Question &q) { return q.stationary == stationary; });
    // The current arrow is looked for first, the old "→" only when it is absent.
    const bool oldArrow = !stationary.contains(kLanguageArrow);
    const qsizetype arrow = oldArrow ? stationary.indexOf(u'\u2192') : stationary.indexOf(kLanguageArrow);
    const qsizetype afterArrow = arrow + (oldArrow ? 1 : kLanguageArrow.size());
    // With "German -> French: " (18 characters): arrow is 7, afterArrow 9, and mid(9, 7) is "
    // French", trimmed to French. arrow > 0 wants a first name and rules out a missing arrow;
    // afterArrow <= size - 2 keeps the arrow out of the closing ": ".
    if (shared && arrow > 0 && stationary.endsWith(QLatin1String(": ")) &&
        afterArrow <= stationary.size() - 2) {
        firstName = stationary.left(arrow).trimmed();
        secondName = stationary.mid(afterArrow, stationary.size() - afterArrow - 2).trimmed();
    } else if (std::any_of(questions.begin(), questions.end(),
                           [](const Question &q) { return !q.stationary.isEmpty(); })) {
        // Blank stationary parts lose nothing, so only a test with some text there is warned.
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "KVTML holds words in two languages, not stationary parts: the stationary "
                            "parts are not written, and read back they are \u201C%1 -> %2: \u201D.")
                 .arg(firstName, secondName)});
    }
    // Counted because readEntry skips an entry whose question text is blank.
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
    // This generator makes the reader take brackets as text, not as words to fill in.
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Quorbel"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    // Ids 0 and 1 here match the translation ids below, so the reader's m_order finds both
    // languages.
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
        // Entry ids are the question's index.
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        const Question &q = questions.at(i);
        const QString texts[] = {q.fluid, q.answer};
        for (int id = 0; id < 2; ++id) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeTextElement(QStringLiteral("text"), texts[id]);
            // Named relative to the vocabulary, as a URL: the files lie beside it.
            if (id == 0 && !q.picture.isEmpty())
                xml.writeTextElement(QStringLiteral("image"),
                                     QString::fromUtf8(QUrl::toPercentEncoding(q.picture, "/")));
            if (id == 0 && !q.sound.isEmpty())
                xml.writeTextElement(QStringLiteral("sound"),
                                     QString::fromUtf8(QUrl::toPercentEncoding(q.sound, "/")));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // This note is added to every export.
    findings.append({0, Severity::Note,
                     QCoreApplication::translate(
                         "Formats", "A vocabulary file has no wrong choices: the trainer draws its own.")});
    findings += noteOwnPartsLost(questions, QStringLiteral("KVTML"), false, false);
    // Counted only where a picture is written as well: a description without a picture is not
    // reported here.
    const auto described = std::count_if(questions.begin(), questions.end(), [](const Question &q) {
        return !q.picture.isEmpty() && !q.pictureDescription.isEmpty();
    });
    if (described > 0)
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate("Formats", "The descriptions of the pictures of %1 "
                                                    "question(s) are not kept: KVTML has no place "
                                                    "for them.")
                 .arg(described)});
    return Written{bytes, findings};
}

} // namespace quorbel
