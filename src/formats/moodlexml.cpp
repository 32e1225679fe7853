// Moodle XML. Moodle banks are large, so plain ones are first read with a quicker
// scanner of their own (QuickXml), which leaves every other file to Qt's reader.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/quickxml.h"
#include "formats/readers.h"
#include "formats/xmltree.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace quorbel {

namespace {

// Holds the plain text of a Moodle text element, and whether a picture or markup was lost in
// turning it plain.
struct MoodleText
{
    QString text;
    bool hadImage = false;
    bool hadMarkup = false;
};

// The text of a <questiontext>, <answer> or <subquestion>: its <text> child, as plain text.
// A text without a format is taken as HTML when it holds a tag, unless htmlWhenUntold is
// false: the answer of a matching pair is plain text, and "x < y" there is no tag.
MoodleText moodleText(const Node *node, bool htmlWhenUntold = true)
{
    if (!node)
        return {};
    const QString raw = node->childText(u"text");
    const QString format = node->attribute(QLatin1StringView("format"));
    MoodleText result;
    // Named formats other than "html", such as "plain_text", are taken raw and only trimmed.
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
    // An empty value and any value longer than three characters, such as "33.33333" or "-50", take
    // the slow path. So do short values with a non-digit, such as "-5". Only "0" to "999" in plain
    // digits are counted here, so "100" gives 100.
    if (value.isEmpty() || value.size() > 3)
        return value.toDouble();
    int whole = 0;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9')
            return value.toDouble();
        whole = whole * 10 + (c.unicode() - u'0');
    }
    return whole;
}

// A question's text with the picture and the sound it keeps, and what it drops.
struct MoodleQuestionText
{
    // Besides pictures, hadImage also marks files that are not base64, unnamed files and files the
    // text never uses.
    MoodleText text; // hadImage: a picture (or anything but a sound) dropped
    ReadMedia media;
    bool droppedSound = false;
};

// The prefix by which Moodle text names a file held in the same element.
const QString kPluginFile = QStringLiteral("@@PLUGINFILE@@/");

// The <questiontext>: its first picture and first sound held as files in it
// (<file encoding="base64">, named in the text by "@@PLUGINFILE@@/name"), and its text
// without the links that only named the sound.
MoodleQuestionText moodleQuestionText(const Node *node, ConversionBuilder &builder, int line)
{
    MoodleQuestionText result;
    if (!node)
        return result;
    // The format test matches moodleText's default, where an untold format holding '<' is HTML.
    QString raw = node->childText(u"text");
    const QString format = node->attribute(QLatin1StringView("format"));
    const bool html = format == QLatin1String("html") || (format.isEmpty() && raw.contains(u'<'));
    QHash<QString, QByteArray> files;
    for (const auto &child : node->children) {
        if (child->name != QLatin1String("file"))
            continue;
        // Empty parts of the path are skipped, so path "/" gives no folder and the key is the bare
        // name, while "/sub/dir/" gives the key "sub/dir/name".
        const QString folder =
            child->attribute(QLatin1StringView("path")).section(u'/', 0, -1, QString::SectionSkipEmpty);
        const QString name = child->attribute(QLatin1StringView("name"));
        if (child->attribute(QLatin1StringView("encoding")) != QLatin1String("base64") || name.isEmpty()) {
            result.text.hadImage = true;
            continue;
        }
        files.insert(folder.isEmpty() ? name : folder + u'/' + name,
                     QByteArray::fromBase64(child->text.toLatin1()));
    }
    QSet<QString> used;
    if (html) {
        QVector<QPair<qsizetype, qsizetype>> cut;
        // Only the first picture and first sound that are found in the files are kept. A picture
        // that addMedia turns down falls through and is counted as lost.
        for (const HtmlMedia &reference : htmlMedia(raw)) {
            QString key;
            // A query after '?' is cut off, and the rest is percent-decoded to match the file key,
            // so "@@PLUGINFILE@@/my%20cat.png" finds "my cat.png".
            if (reference.source.startsWith(kPluginFile))
                key = QUrl::fromPercentEncoding(
                    reference.source.mid(kPluginFile.size()).section(u'?', 0, 0).toUtf8());
            const auto file = key.isEmpty() ? files.constEnd() : files.constFind(key);
            const bool there = file != files.constEnd();
            if (there && reference.kind == HtmlMedia::Kind::Picture && result.media.picture.isEmpty()) {
                used.insert(key);
                result.media.picture = builder.addMedia(line, key, *file);
                result.media.description = reference.alt;
                if (!result.media.picture.isEmpty())
                    continue;
            } else if (there && reference.kind == HtmlMedia::Kind::Sound && result.media.sound.isEmpty()) {
                used.insert(key);
                result.media.sound = builder.addMedia(line, key, *file);
                // The kept sound's reference is cut out of the text, so no link to it remains in
                // the question.
                cut.append({reference.start, reference.end});
                continue;
            }
            // A link to a sound not kept stays, as the link's text.
            if (reference.kind == HtmlMedia::Kind::Sound)
                result.droppedSound =
                    result.droppedSound ||
                    !raw.mid(reference.start, 2).startsWith(QLatin1String("<a"), Qt::CaseInsensitive);
            else
                result.text.hadImage = true;
        }
        // Ranges are removed from the last to the first, so earlier offsets stay valid. With cuts
        // [10,20) and [40,50), removing 40–50 first leaves 10–20 where it was.
        for (auto range = cut.crbegin(); range != cut.crend(); ++range)
            raw.remove(range->first, range->second - range->first);
        const PlainText plain = htmlToPlainText(raw);
        result.text.text = plain.text;
        result.text.hadMarkup = plain.hadMarkup;
    } else {
        result.text.text = raw.trimmed();
    }
    // Files that no reference used are reported as lost pictures.
    for (auto file = files.constBegin(); file != files.constEnd(); ++file)
        if (!used.contains(file.key()))
            result.text.hadImage = true;
    return result;
}

bool hasText(const Node *node)
{
    // A missing node or a text of whitespace alone counts as empty.
    return node && !node->childText(u"text").trimmed().isEmpty();
}

// What a question's parts held that Quorbel does not show.
struct MoodleLosses
{
    bool image = false;
    bool markup = false;
    bool feedback = false;
};

void readMoodleMatching(const Node &question, const MoodleText &text, MoodleLosses &losses,
                        ConversionBuilder &builder)
{
    // Each subquestion with text becomes one pair, and the question text (trimmed, followed by a
    // space, or empty) is passed to every pair. Subquestions without text hold only an answer;
    // they are counted and reported together.
    const int line = question.line;
    int extra = 0;
    for (const auto &child : question.children) {
        if (child->name != QLatin1String("subquestion"))
            continue;
        const MoodleText item = moodleText(child.get());
        // The answer is read with htmlWhenUntold set to false, so a plain answer such as "x < y"
        // is not parsed as HTML.
        const MoodleText match = moodleText(child->child(u"answer"), false);
        losses.image = losses.image || item.hadImage || match.hadImage;
        losses.markup = losses.markup || item.hadMarkup || match.hadMarkup;
        if (item.text.isEmpty())
            ++extra;
        else
            builder.add(child->line, text.text.trimmed().isEmpty() ? QString() : text.text.trimmed() + u' ',
                        item.text, match.text);
    }
    if (extra > 0)
        builder.warn(line,
                     QCoreApplication::translate(
                         "Formats", "%1 extra answer(s) of the matching question, matched to no item, are "
                                    "dropped.")
                         .arg(extra));
}

// A multiple-choice, true/false or short-answer question: the answer of the most credit.
void readMoodleAnswers(const Node &question, const QString &type, const MoodleText &text,
                       MoodleLosses &losses, ConversionBuilder &builder)
{
    // Every <answer> is collected with its fraction. max_element keeps the first of equal maxima,
    // so with fractions 100, 100 and 0 the first answer wins and the "accepts 2 answers" warning
    // follows.
    const int line = question.line;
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
        // Only fractions strictly between 0 and 100 count as weights. Negative fractions do not.
        weights = weights || (fraction > 0 && fraction < 100);
        losses.feedback = losses.feedback || hasText(child->child(u"feedback"));
        const MoodleText answer = moodleText(child.get());
        losses.image = losses.image || answer.hadImage;
        losses.markup = losses.markup || answer.hadMarkup;
        answers.append({fraction, answer.text});
    }
    const auto best = std::max_element(answers.begin(), answers.end(), [](const Answer &a, const Answer &b) {
        return a.fraction < b.fraction;
    });
    // A question with no answers, or whose best fraction is zero or below, is skipped with a
    // warning.
    if (best == answers.end() || best->fraction <= 0) {
        builder.warn(line,
                     QCoreApplication::translate(
                         "Formats", "No answer of the question is marked correct; the question is skipped."));
    } else {
        QString answer = best->text;
        if (type == QLatin1String("truefalse"))
            answer = answer.trimmed().toLower() == QLatin1String("true") ? QStringLiteral("True")
                                                                         : QStringLiteral("False");
        // This counts answers of full credit; a best answer below 100 gives zero here and no
        // warning.
        const int correct = static_cast<int>(
            std::count_if(answers.begin(), answers.end(), [](const Answer &a) { return a.fraction >= 100; }));
        if (weights)
            builder.warn(line, QCoreApplication::translate(
                                   "Formats",
                                   "The weights of the answers are dropped: a Quorbel answer is right or "
                                   "wrong."));
        if (correct > 1)
            builder.warn(line,
                         QCoreApplication::translate(
                             "Formats", "The question accepts %1 answers; only the first, \u201C%2\u201D, is "
                                        "kept.")
                             .arg(correct)
                             .arg(answer));
        // A true/false question is a two-choice one; the other answers of a short-answer
        // question are no choices a student sees.
        QStringList wrong;
        if (type == QLatin1String("truefalse")) {
            wrong << (answer == QLatin1String("True") ? QStringLiteral("False") : QStringLiteral("True"));
        } else if (type == QLatin1String("multichoice")) {
            // Every other answer below full credit becomes a wrong choice, so a second full-credit
            // answer is left out. A short-answer question gets no wrong choices.
            for (const Answer &other : std::as_const(answers))
                if (&other != &*best && other.fraction < 100)
                    wrong << other.text;
        }
        builder.add(line, QString(), text.text, answer, wrong);
    }
}

void readMoodleQuestion(const Node &question, ConversionBuilder &builder)
{
    // Category entries set the category for the questions after them. Types other than the four
    // read here are skipped with a warning.
    const QString type = question.attribute(QLatin1StringView("type"));
    const int line = question.line;
    if (type == QLatin1String("category")) {
        if (const Node *category = question.child(u"category"))
            builder.setCategory(category->childText(u"text").trimmed());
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
    MoodleQuestionText questionText = moodleQuestionText(question.child(u"questiontext"), builder, line);
    const MoodleText &text = questionText.text;
    // Moodle 1.9 named a question's picture in an element of its own, and held it in another.
    const Node *oldImage = question.child(u"image");
    const Node *oldImageBytes = question.child(u"image_base64");
    // An <image> that names something is lost unless its bytes are kept below. An <image> without
    // <image_base64> stays lost.
    bool oldImageLost = oldImage && !oldImage->text.trimmed().isEmpty();
    // The old picture is used only when the question text gave none; otherwise its bytes count as
    // lost.
    if (oldImageBytes && questionText.media.picture.isEmpty()) {
        const QString name = oldImage ? oldImage->text.trimmed() : QString();
        questionText.media.picture =
            builder.addMedia(line, name.isEmpty() ? QStringLiteral("image.png") : name,
                             QByteArray::fromBase64(oldImageBytes->text.toLatin1()));
        oldImageLost = questionText.media.picture.isEmpty();
    } else if (oldImageBytes) {
        oldImageLost = true;
    }
    MoodleLosses losses;
    losses.markup = text.hadMarkup;
    losses.feedback =
        hasText(question.child(u"generalfeedback")) || hasText(question.child(u"correctfeedback")) ||
        hasText(question.child(u"partiallycorrectfeedback")) || hasText(question.child(u"incorrectfeedback"));
    if (question.child(u"hint"))
        builder.warn(line, QCoreApplication::translate("Formats", "The hints of the question are dropped."));

    // The media is set before the add calls so that they take it, and cleared afterwards so the
    // next question does not inherit it.
    builder.setMedia(questionText.media);
    if (type == QLatin1String("matching"))
        readMoodleMatching(question, text, losses, builder);
    else
        readMoodleAnswers(question, type, text, losses, builder);
    builder.setMedia({});
    if (losses.feedback)
        builder.warn(line,
                     QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
    if (losses.image)
        builder.warn(line, QCoreApplication::translate(
                               "Formats", "An image in the question is dropped: Quorbel shows text only."));
    if (text.hadImage || oldImageLost)
        builder.warn(line, QCoreApplication::translate(
                               "Formats", "A picture in the question is dropped: Quorbel keeps one picture a "
                                          "question, and only one the file holds."));
    if (questionText.droppedSound)
        builder.warn(line, QCoreApplication::translate(
                               "Formats", "A sound in the question is dropped: Quorbel keeps one sound a "
                                          "question, and only one the file holds."));
    if (losses.markup)
        builder.note(line,
                     QCoreApplication::translate(
                         "Formats", "The formatting of the question (bold, italics, links, ...) is dropped: "
                                    "Quorbel shows plain text."));
}

// With html set, the text is converted by plainTextToHtml and the element is marked with
// format="html".
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text, bool html = false)
{
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), html ? plainTextToHtml(text) : text);
    xml.writeEndElement();
}

// The question's text as HTML with its picture and sound in it, each held by a <file> of
// the question text and named by "@@PLUGINFILE@@/name", as Moodle exports them.
void writeMoodleQuestionText(QXmlStreamWriter &xml, const Question &q, const QVector<MediaFile> &media,
                             QVector<Finding> &findings)
{
    QString html = plainTextToHtml(questionText(q));
    QVector<QPair<QString, QByteArray>> files;
    const auto embed = [&](const QString &given) -> QString {
        const std::optional<QByteArray> bytes = mediaForWriting(media, q, given, findings);
        if (!bytes)
            return QString();
        QString name = safeMediaName(given);
        // Names are kept unique within this question, so a picture and a sound that share a safe
        // name become "x.ext" and "x (2).ext".
        for (int n = 2;
             std::any_of(files.cbegin(), files.cend(), [&name](const auto &f) { return f.first == name; });
             ++n)
            name = numberedMediaName(safeMediaName(given), n);
        files.append({name, *bytes});
        return name;
    };
    const auto reference = [](const QString &name) {
        return kPluginFile + QString::fromUtf8(QUrl::toPercentEncoding(name)).toHtmlEscaped();
    };
    if (!q.picture.isEmpty()) {
        const QString name = embed(q.picture);
        if (!name.isEmpty())
            html += QStringLiteral("<p><img src=\"%1\" alt=\"%2\"></p>")
                        .arg(reference(name), q.pictureDescription.toHtmlEscaped());
    }
    if (!q.sound.isEmpty()) {
        const QString name = embed(q.sound);
        if (!name.isEmpty())
            html += QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(reference(name), name.toHtmlEscaped());
    }
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), html);
    for (const auto &[name, bytes] : std::as_const(files)) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), name);
        // Path "/" gives the reader an empty folder, so it looks the file up by its bare name.
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(bytes.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void writeMoodleName(QXmlStreamWriter &xml, const QString &name)
{
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), name);
    xml.writeEndElement();
}

void writeMoodleCommon(QXmlStreamWriter &xml)
{
    // Every written question gets a grade of 1, no penalty and is not hidden.
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
}

// This is a fast path that returns nullopt whenever it cannot read the bytes with certainty,
// leaving them to readMoodleXmlWithQt. Its builder is local, so nothing a partial read built
// reaches the result.
std::optional<Conversion> readPlainMoodleXml(const QByteArray &bytes, const QString &sourceName)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Only strict UTF-8 is taken here.
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(u'\uFEFF')))
        text.remove(0, 1);
    bool carriageReturns = false;
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        // Control characters other than tab, line feed and carriage return give up, and so do
        // U+FFFE and U+FFFF, which are the only code units at or above 0xFFFE.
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
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
    }
    ConversionBuilder builder(sourceName);
    QuickXml xml(text);
    using Token = QuickXml::Token;
    // These direct children of <question> are not kept: the same list that readMoodleXmlWithQt
    // gives readNode.
    const auto passOver = [](QStringView name) {
        return name == QLatin1String("name") || name == QLatin1String("defaultgrade") ||
               name == QLatin1String("penalty") || name == QLatin1String("hidden") ||
               name == QLatin1String("single") || name == QLatin1String("shuffleanswers") ||
               name == QLatin1String("answernumbering") || name == QLatin1String("idnumber") ||
               name == QLatin1String("tags");
    };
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
        // The first element must be <quiz>. Only <question> elements directly inside it are read;
        // anything else at depth 2 is stepped over.
        if (xml.depth() == 1) {
            if (xml.name() != QLatin1String("quiz"))
                return std::nullopt;
            continue;
        }
        if (xml.depth() != 2 || xml.name() != QLatin1String("question"))
            continue;
        // As readNode, but counting the elements passed over as well: to give up
        // too soon costs only time.
        auto root = std::make_unique<Node>();
        start(*root);
        std::vector<Node *> stack{root.get()};
        // Elements passed over are counted too. A question with more than 10000 elements gives up,
        // and the Qt reader reads the whole file instead.
        constexpr int kMaxElements = 10000;
        int elements = 0;
        int passingOver = 0; // the depth of the element passed over, or 0
        while (!stack.empty()) {
            token = xml.next();
            // A document that ends inside a question gives up.
            if (token == Token::GiveUp || token == Token::Finished)
                return std::nullopt;
            if (token == Token::Start) {
                if (++elements > kMaxElements)
                    return std::nullopt;
                if (passingOver)
                    continue;
                // Only direct children of the question are passed over. Their whole subtree is
                // skipped until an end tag brings the depth below the skipped element's depth.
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
                    if (xml.depth() < passingOver)
                        passingOver = 0;
                    continue;
                }
                stack.pop_back();
            } else if (!passingOver && !xml.isWhitespace()) {
                stack.back()->text += xml.text();
            }
        }
        readMoodleQuestion(*root, builder);
    }
    return builder.finishWithCategoryPaths();
}

} // namespace

// Runs the fast path alone, and returns nullopt where it gives up.
std::optional<Conversion> readMoodleXmlQuickly(const QByteArray &bytes, const QString &sourceName)
{
    return readPlainMoodleXml(bytes, sourceName);
}

Expected<Conversion> readMoodleXml(const QByteArray &bytes, const QString &sourceName)
{
    // The fast path is tried first, and the Qt reader takes over when it gives up.
    if (std::optional<Conversion> quick = readPlainMoodleXml(bytes, sourceName))
        return std::move(*quick);
    return readMoodleXmlWithQt(bytes, sourceName);
}

Expected<Conversion> readMoodleXmlWithQt(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    QXmlStreamReader xml(bytes);
    XmlGuard guard(xml);
    bool inQuiz = false;
    while (guard.next()) {
        if (!xml.isStartElement())
            continue;
        // A first element other than <quiz> fails with its name in the message.
        if (guard.depth() == 1) {
            if (xml.name() != QLatin1String("quiz"))
                return makeError(Error::Code::Failed,
                                 QCoreApplication::translate(
                                     "Formats", "The XML is no Moodle quiz: it begins with <%1>, not <quiz>.")
                                     .arg(xml.name().toString()));
            inQuiz = true;
            continue;
        }
        if (guard.depth() == 2 && xml.name() == QLatin1String("question")) {
            const std::unique_ptr<Node> question = readNode(guard, xml, false, [](QStringView name) {
                return name == QLatin1String("name") || name == QLatin1String("defaultgrade") ||
                       name == QLatin1String("penalty") || name == QLatin1String("hidden") ||
                       name == QLatin1String("single") || name == QLatin1String("shuffleanswers") ||
                       name == QLatin1String("answernumbering") || name == QLatin1String("idnumber") ||
                       name == QLatin1String("tags");
            });
            // A reader error inside a question stops the loop and is reported below.
            if (failed(guard, xml))
                break;
            readMoodleQuestion(*question, builder);
        }
    }
    if (failed(guard, xml))
        return xmlFailure(guard, xml);
    // A document with no <quiz> element at all fails here, after any XML error.
    if (!inQuiz)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "The file holds no Moodle quiz."));
    return builder.finishWithCategoryPaths();
}

int recogniseMoodleXml(const Sniff &sniff)
{
    // Markup whose start holds "<quiz" gets the high score, and other markup gets none. Non-markup
    // input with an "xml" suffix gets a lower score.
    if (sniff.markup)
        return sniff.start.contains(QLatin1String("<quiz")) ? 89 : 0;
    return sniff.suffix == QLatin1String("xml") ? 30 : 0;
}

Expected<Written> writeMoodleXml(const QString &givenTitle, const QVector<Question> &givenQuestions,
                                 const ExportOptions &options)
{
    // The findings start with those from preparing the questions for XML, and the cleaned
    // questions and title are used from here on.
    Expected<XmlSafe> safe = preparedForXml(givenQuestions, givenTitle);
    if (!safe)
        return safe.error();
    QVector<Finding> findings = std::move(safe->findings);
    const QVector<Question> &questions = safe->questions;
    const QString &title = safe->title;
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    const auto writeCategory = [&xml](const QString &path) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        xml.writeStartElement(QStringLiteral("category"));
        xml.writeTextElement(QStringLiteral("text"), path);
        xml.writeEndElement();
        xml.writeEndElement();
    };
    // The test's own category names the bank; each category of its questions lies inside it.
    const QString testPath = QStringLiteral("$course$/") + title;
    // All categories are paths under "$course$/<title>". enterCategory writes a category entry
    // only when the path changes, so consecutive questions of the same category share one entry.
    writeCategory(testPath);
    QString currentPath = testPath;
    const auto enterCategory = [&](const QString &category) {
        const QString path = moodleCategoryPath(testPath, category);
        if (path != currentPath)
            writeCategory(path);
        currentPath = path;
    };

    const ExportLayout layout = layOutExport(questions, options);
    findings += layout.findings;
    // A matching question's pairs are short texts; the pictures and sounds stay with the
    // multiple-choice questions.
    QVector<Question> paired;
    for (const QVector<Question> &group : layout.groups)
        paired += group;
    // Media of questions that go into matching groups is reported as lost, since the pairs are
    // written as text only.
    findings += noteMediaLost(paired, QCoreApplication::translate("Formats", "a matching question"));
    int number = 0;
    // Matching groups are written first and numbered 1, 2 and so on after the title. Their
    // question text is the first question's stationary part, each item is HTML, and each answer is
    // plain text.
    for (const QVector<Question> &group : layout.groups) {
        enterCategory(group.first().category);
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("matching"));
        writeMoodleName(xml, QStringLiteral("%1 %2").arg(title).arg(++number));
        writeText(xml, QStringLiteral("questiontext"), group.first().stationary, true);
        writeMoodleCommon(xml);
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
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
    // Multiple-choice questions follow. choices.at(i) lines up with layout.multipleChoice.at(i).
    findings += noteLeftAsMultipleChoice(layout, options);
    const QVector<QStringList> choices = multipleChoiceChoices(questions, layout, options.seed);
    for (qsizetype i = 0; i < layout.multipleChoice.size(); ++i) {
        const Question &q = layout.multipleChoice.at(i);
        enterCategory(q.category);
        xml.writeStartElement(QStringLiteral("question"));
        const bool trueFalse = isTrueFalse(q);
        xml.writeAttribute(QStringLiteral("type"),
                           trueFalse ? QStringLiteral("truefalse") : QStringLiteral("multichoice"));
        writeMoodleName(xml, QStringLiteral("%1 %2").arg(title, q.number));
        writeMoodleQuestionText(xml, q, options.media, findings);
        writeMoodleCommon(xml);
        if (trueFalse) {
            // The answer that equals q.answer ("True" or "False") gets fraction 100, written in
            // lower case as Moodle's true/false answers are.
            for (const QString &choice : {QStringLiteral("True"), QStringLiteral("False")}) {
                xml.writeStartElement(QStringLiteral("answer"));
                xml.writeAttribute(QStringLiteral("fraction"),
                                   choice == q.answer ? QStringLiteral("100") : QStringLiteral("0"));
                xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
                xml.writeTextElement(QStringLiteral("text"), choice.toLower());
                xml.writeEndElement();
            }
            // This closes the true/false question early, so it gets no single, shuffle or
            // numbering elements.
            xml.writeEndElement();
            continue;
        }
        xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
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
        findings += noteChoicesDrawn(layout.multipleChoice, options);
    xml.writeEndElement();
    xml.writeEndDocument();
    return Written{bytes, findings};
}

} // namespace quorbel
