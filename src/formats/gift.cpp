// GIFT, Moodle's text format of questions and their answers in braces.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/readers.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace quorbel {

namespace {

const QString kGiftSpecials = QStringLiteral("~=#{}:");

QString giftUnescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            out += next == u'n' ? QChar(u'\n') : next;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

QString giftEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\' || kGiftSpecials.contains(c))
            out += u'\\';
        if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c != u'\r')
            out += c;
    }
    return out;
}

// A text escaped for GIFT and shown by Moodle as Quorbel shows it. Moodle's own format,
// which a text without a marker has, is HTML: a text that holds "<", ">" or "&" is marked
// plain text, which Moodle shows as it stands. One that begins like a format tag
// ("[html]") would lose the tag, so it is marked plain text too.
QString giftText(const QString &text)
{
    static const QRegularExpression tagLike(QStringLiteral("^\\s*\\[[A-Za-z]*\\]"));
    static const QRegularExpression htmlSpecial(QStringLiteral("[<>&]"));
    const QString escaped = giftEscape(text);
    return tagLike.match(escaped).hasMatch() || htmlSpecial.match(escaped).hasMatch()
               ? QStringLiteral("[plain]") + escaped
               : escaped;
}

// Index of the first unescaped c at or after from; -1 when there is none.
qsizetype findUnescaped(const QString &text, QChar c, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == u'\\')
            ++i;
        else if (text.at(i) == c)
            return i;
    }
    return -1;
}

qsizetype findUnescaped(const QString &text, const QString &what, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == u'\\')
            ++i;
        else if (QStringView(text).mid(i).startsWith(what))
            return i;
    }
    return -1;
}

struct GiftAnswer
{
    bool correct = false;
    QString text;
    bool hasWeight = false;
    double weight = 0; // the percentage of the credit it earns, when hasWeight
    bool hasFeedback = false;
};

// The answers of a GIFT answer block, each begun by an unescaped "=" or "~".
QVector<GiftAnswer> giftAnswers(const QString &block, bool *generalFeedback)
{
    QVector<GiftAnswer> answers;
    QString body = block;
    const qsizetype general = findUnescaped(body, QStringLiteral("####"));
    if (general >= 0) {
        *generalFeedback = true;
        body.truncate(general);
    }
    qsizetype i = 0;
    while (i < body.size()) {
        if (body.at(i) == u'\\') {
            i += 2;
            continue;
        }
        if (body.at(i) != u'=' && body.at(i) != u'~') {
            ++i;
            continue;
        }
        GiftAnswer answer;
        answer.correct = body.at(i) == u'=';
        qsizetype end = i + 1;
        while (end < body.size()) {
            if (body.at(end) == u'\\') {
                end += 2;
                continue;
            }
            if (body.at(end) == u'=' || body.at(end) == u'~')
                break;
            ++end;
        }
        QString raw = body.mid(i + 1, std::min(end, body.size()) - i - 1);
        static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9.]+)%"));
        const QRegularExpressionMatch weightMatch = weight.match(raw);
        if (weightMatch.hasMatch()) {
            answer.hasWeight = true;
            answer.weight = weightMatch.captured(1).toDouble();
            if (answer.weight >= 100)
                answer.correct = true;
            raw.remove(0, weightMatch.capturedLength());
        }
        const qsizetype feedback = findUnescaped(raw, u'#');
        if (feedback >= 0) {
            answer.hasFeedback = true;
            raw.truncate(feedback);
        }
        answer.text = raw.trimmed();
        answers.append(answer);
        i = end;
    }
    return answers;
}

struct GiftBlock
{
    int line = 0;
    QString text;
    QString category; // the path of the last "$CATEGORY:" before it
};

// Whether a line begins a question of its own: a name, a category, or text with answers.
bool beginsQuestion(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1String("::")) || trimmed.startsWith(QLatin1String("$CATEGORY:")) ||
           findUnescaped(trimmed, u'{') >= 0;
}

// Cuts the file into blocks of one question each. Questions are parted by blank
// lines; an answer block may hold blank lines of its own. A question that follows
// the answers of the one before without a blank line is a block of its own too,
// with a note: read as one, its text would be the raw GIFT of the rest.
class GiftSplitter
{
public:
    GiftSplitter(const QStringList &lines, ConversionBuilder &builder) : m_lines(lines), m_builder(builder) {}

    QVector<GiftBlock> split()
    {
        for (int i = 0; i <= m_lines.size(); ++i)
            take(i);
        return m_blocks;
    }

private:
    void take(int i)
    {
        const bool atEnd = i == m_lines.size();
        const QString line = atEnd ? QString() : m_lines.at(i);
        const QString trimmed = line.trimmed();
        if (!atEnd && trimmed.startsWith(QLatin1String("//")))
            return;
        if (!atEnd && trimmed.startsWith(QLatin1String("$CATEGORY:"))) {
            m_category = trimmed.mid(10).trimmed();
            // Told at once: a category without questions of its own may still name the bank.
            m_builder.setCategory(m_category);
            return;
        }
        if (trimmed.isEmpty() && m_braceDepth > 0 && forgottenClose(i))
            m_braceDepth = 0;
        if ((trimmed.isEmpty() && m_braceDepth == 0) || atEnd) {
            close();
            return;
        }
        if (m_braceDepth == 0 && m_answered && beginsQuestion(trimmed)) {
            close();
            m_builder.note(i + 1,
                           QCoreApplication::translate(
                               "Formats", "No blank line parts this question from the one before; it is "
                                          "read as a question of its own."));
        }
        if (m_current.text.isEmpty()) {
            m_current.line = i + 1;
            m_current.category = m_category;
        } else
            m_current.text += u'\n';
        m_current.text += line;
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (line.at(c) == u'\\') {
                ++c;
            } else if (line.at(c) == u'{') {
                ++m_braceDepth;
            } else if (line.at(c) == u'}' && m_braceDepth > 0) {
                if (--m_braceDepth == 0)
                    m_answered = true;
            }
        }
    }

    // A blank line inside answers goes on with them, unless a new question follows it:
    // then a "}" was forgotten, and the questions after it are their own.
    bool forgottenClose(int i)
    {
        // The lines up to the next with text are looked over once, however many blank ones.
        if (i >= m_nextWithText) {
            m_nextWithText = i + 1;
            while (m_nextWithText < m_lines.size() &&
                   (m_lines.at(m_nextWithText).trimmed().isEmpty() ||
                    m_lines.at(m_nextWithText).trimmed().startsWith(QLatin1String("//"))))
                ++m_nextWithText;
        }
        const QString following =
            m_nextWithText < m_lines.size() ? m_lines.at(m_nextWithText).trimmed() : QString();
        return beginsQuestion(following);
    }

    void close()
    {
        if (!m_current.text.trimmed().isEmpty())
            m_blocks.append(m_current);
        m_current = GiftBlock();
        m_answered = false;
    }

    const QStringList &m_lines;
    ConversionBuilder &m_builder;
    QVector<GiftBlock> m_blocks;
    GiftBlock m_current;
    QString m_category;
    int m_braceDepth = 0;
    bool m_answered = false; // the current block's answers are closed
    qsizetype m_nextWithText = 0;
};

// The formats GIFT names in brackets before a text; Moodle's own is the one
// without a name, whose text is read as it stands.
enum class GiftFormat { Moodle, Html, Plain, Markdown };

// The format a text names at its start, and the text after it; the given one when it names none.
GiftFormat takeFormat(QString &text, GiftFormat given)
{
    static const QRegularExpression tag(QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"));
    const QRegularExpressionMatch match = tag.match(text);
    if (!match.hasMatch())
        return given;
    text.remove(0, match.capturedLength());
    const QString name = match.captured(1);
    return name == QLatin1String("html")       ? GiftFormat::Html
           : name == QLatin1String("plain")    ? GiftFormat::Plain
           : name == QLatin1String("markdown") ? GiftFormat::Markdown
                                               : GiftFormat::Moodle;
}

// Markdown's emphasis, code and links as their plain text; whether any was there.
QString markdownToPlainText(const QString &text, bool *hadMarkup)
{
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression strong(QStringLiteral("(\\*\\*|__)(\\S(?:.*?\\S)?)\\1"));
    static const QRegularExpression emphasis(
        QStringLiteral("(?<![\\w*])([*_])(\\S(?:.*?\\S)?)\\1(?![\\w*])"));
    static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    static const QRegularExpression heading(QStringLiteral("^#{1,6}\\s+"),
                                            QRegularExpression::MultilineOption);
    QString plain = text;
    for (const QRegularExpression *markup : {&link, &strong, &emphasis, &code})
        plain.replace(*markup, markup == &strong || markup == &emphasis ? QStringLiteral("\\2")
                                                                        : QStringLiteral("\\1"));
    plain.replace(heading, QString());
    *hadMarkup = plain != text;
    return plain;
}

// Reads the question of one block, telling its losses at the block's line.
class GiftQuestionReader
{
public:
    GiftQuestionReader(const GiftBlock &block, ConversionBuilder &builder)
        : m_block(block), m_builder(builder)
    {
    }

    void read();

private:
    void warn(const QString &message) { m_builder.warn(m_block.line, message); }
    // The text as Quorbel shows it: unescaped, and converted from the format it names
    // at its start or, naming none, from the question's.
    QString plain(const QString &raw);
    QString convert(const QString &raw, GiftFormat format);
    bool readAnswerless(const QString &answers);
    bool readNumber(const QString &answers);
    void readMatching(const QVector<GiftAnswer> &answers);
    void readChoices(const QVector<GiftAnswer> &answers);

    const GiftBlock &m_block;
    ConversionBuilder &m_builder;
    GiftFormat m_format = GiftFormat::Moodle;
    QString m_question;
};

QString GiftQuestionReader::plain(const QString &raw)
{
    QString text = raw;
    const GiftFormat format = takeFormat(text, m_format);
    return convert(text, format);
}

QString GiftQuestionReader::convert(const QString &text, GiftFormat format)
{
    const QString unescaped = giftUnescape(text).trimmed();
    if (format == GiftFormat::Markdown) {
        bool markup = false;
        const QString converted = markdownToPlainText(unescaped, &markup);
        if (markup)
            m_builder.note(m_block.line,
                           QCoreApplication::translate(
                               "Formats", "The formatting of the question (bold, italics, links, ...) "
                                          "is dropped: Quorbel shows plain text."));
        return converted.trimmed();
    }
    if (format != GiftFormat::Html)
        return unescaped;
    const PlainText converted = htmlToPlainText(unescaped);
    if (converted.hadImage)
        warn(QCoreApplication::translate("Formats",
                                         "An image in the question is dropped: Quorbel shows text only."));
    if (converted.hadMarkup)
        m_builder.note(m_block.line,
                       QCoreApplication::translate(
                           "Formats", "The formatting of the question (bold, italics, links, ...) is "
                                      "dropped: Quorbel shows plain text."));
    return converted.text;
}

void GiftQuestionReader::read()
{
    QString text = m_block.text.trimmed();
    if (text.startsWith(QLatin1String("::"))) {
        const qsizetype end = findUnescaped(text, QStringLiteral("::"), 2);
        if (end > 0)
            text = text.mid(end + 2).trimmed();
    }
    m_format = takeFormat(text, GiftFormat::Moodle);
    const qsizetype open = findUnescaped(text, u'{');
    const qsizetype close = open < 0 ? -1 : findUnescaped(text, u'}', open);
    if (open < 0) {
        warn(QCoreApplication::translate("Formats", "A text without answers (a description) is skipped."));
        return;
    }
    if (close < 0) {
        warn(QCoreApplication::translate(
            "Formats", "The answers are not closed with \u201C}\u201D; the question is skipped."));
        return;
    }
    m_question = convert(text.left(open).trimmed(), m_format);
    const QString after = text.mid(close + 1).trimmed();
    if (!after.isEmpty())
        m_question = (m_question + QStringLiteral(" _____ ") + convert(after, m_format)).trimmed();
    const QString answerText = text.mid(open + 1, close - open - 1).trimmed();
    if (readAnswerless(answerText) || readNumber(answerText))
        return;
    bool generalFeedback = false;
    const QVector<GiftAnswer> answers = giftAnswers(answerText, &generalFeedback);
    if (answers.isEmpty()) {
        warn(QCoreApplication::translate(
            "Formats", "The answers are in no form Quorbel reads; the question is skipped."));
        return;
    }
    const bool anyFeedback =
        generalFeedback ||
        std::any_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.hasFeedback; });
    if (anyFeedback)
        warn(QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
    // A matching question has right answers only; one with wrong choices is a
    // multiple-choice question whose answers may hold an arrow of their own.
    const bool matching =
        std::any_of(answers.begin(), answers.end(),
                    [](const GiftAnswer &a) {
                        return a.correct && findUnescaped(a.text, QStringLiteral("->")) >= 0;
                    }) &&
        std::all_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; });
    if (matching)
        readMatching(answers);
    else
        readChoices(answers);
}

// An essay (no answers), true or false, or one short answer without "=" (as Moodle reads "{One}").
bool GiftQuestionReader::readAnswerless(const QString &answers)
{
    if (answers.isEmpty()) {
        warn(QCoreApplication::translate("Formats",
                                         "An essay question is skipped: it has no answer to choose."));
        return true;
    }
    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch tf = trueFalse.match(answers);
    if (tf.hasMatch()) {
        if (!tf.captured(2).isEmpty())
            warn(QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
        // A two-choice question: its answer, and the other as its one wrong choice.
        const bool yes = tf.captured(1).at(0).toUpper() == u'T';
        m_builder.add(m_block.line, QString(), m_question,
                      yes ? QStringLiteral("True") : QStringLiteral("False"),
                      {yes ? QStringLiteral("False") : QStringLiteral("True")});
        return true;
    }
    if (answers.startsWith(u'#') || findUnescaped(answers, u'=') >= 0 || findUnescaped(answers, u'~') >= 0)
        return false;
    QString answer = answers;
    const qsizetype feedback = findUnescaped(answer, u'#');
    if (feedback >= 0) {
        answer.truncate(feedback);
        warn(QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
    }
    m_builder.add(m_block.line, QString(), m_question, plain(answer));
    return true;
}

// A numerical question: one exact number is its answer; a range or a tolerance is none.
bool GiftQuestionReader::readNumber(const QString &answers)
{
    if (!answers.startsWith(u'#'))
        return false;
    QString number = answers.mid(1);
    const qsizetype feedback = findUnescaped(number, u'#');
    if (feedback >= 0)
        number.truncate(feedback);
    number = number.trimmed();
    static const QRegularExpression exact(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    if (!exact.match(number).hasMatch()) {
        warn(QCoreApplication::translate(
            "Formats", "A numerical question is skipped: its answer is a range, not one text."));
        return true;
    }
    if (feedback >= 0)
        warn(QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
    m_builder.add(m_block.line, QString(), m_question, number);
    return true;
}

void GiftQuestionReader::readMatching(const QVector<GiftAnswer> &answers)
{
    int extra = 0;
    for (const GiftAnswer &answer : answers) {
        QString pair = answer.text;
        const GiftFormat format = takeFormat(pair, m_format);
        const qsizetype arrow = findUnescaped(pair, QStringLiteral("->"));
        // The item takes a format; its match is read as the question's text is.
        const QString left = arrow < 0 ? QString() : convert(pair.left(arrow), format);
        const QString right = convert(arrow < 0 ? pair : pair.mid(arrow + 2), m_format);
        if (left.isEmpty())
            ++extra;
        else
            m_builder.add(m_block.line, m_question.isEmpty() ? QString() : m_question + u' ', left, right);
    }
    if (extra > 0)
        warn(QCoreApplication::translate(
                 "Formats", "%1 extra answer(s) of the matching question, matched to no item, are dropped.")
                 .arg(extra));
}

void GiftQuestionReader::readChoices(const QVector<GiftAnswer> &answers)
{
    const bool anyWeight =
        std::any_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.hasWeight; });
    auto correct =
        std::find_if(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; });
    if (correct == answers.end()) {
        // Several answers that share the credit, none earning all of it: the one that
        // earns most, as Moodle XML's fractions are read.
        const auto best =
            std::max_element(answers.begin(), answers.end(), [](const GiftAnswer &a, const GiftAnswer &b) {
                return (a.hasWeight ? a.weight : 0) < (b.hasWeight ? b.weight : 0);
            });
        if (best->hasWeight && best->weight > 0)
            correct = best;
    }
    if (correct == answers.end()) {
        warn(QCoreApplication::translate(
            "Formats", "No answer of the question is marked correct; the question is skipped."));
        return;
    }
    const int correctCount = static_cast<int>(
        std::count_if(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; }));
    if (anyWeight)
        warn(QCoreApplication::translate(
            "Formats", "The weights of the answers are dropped: a Quorbel answer is right or wrong."));
    const QString answer = plain(correct->text);
    if (correctCount > 1)
        warn(QCoreApplication::translate("Formats",
                                         "The question accepts %1 answers; only the first, \u201C%2\u201D, "
                                         "is kept.")
                 .arg(correctCount)
                 .arg(answer));
    // Every answer short of full credit is a wrong choice, those of part of it too, as
    // the note on the weights says.
    QStringList wrong;
    for (const GiftAnswer &other : answers)
        if (!other.correct && &other != &*correct)
            wrong << plain(other.text);
    m_builder.add(m_block.line, QString(), m_question, answer, wrong);
}

} // namespace

Expected<Conversion> readGift(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    const QStringList lines = splitLines(decodeTextFile(bytes, builder, Encoding::Utf8Known));
    const QVector<GiftBlock> blocks = GiftSplitter(lines, builder).split();
    for (const GiftBlock &block : blocks) {
        builder.setCategory(block.category);
        GiftQuestionReader(block, builder).read();
    }
    return builder.finishWithCategoryPaths();
}

int recogniseGift(const Sniff &sniff)
{
    if (sniff.markup)
        return 0;
    if (sniff.suffix == QLatin1String("gift"))
        return 55;
    const QString &start = sniff.start;
    if (start.startsWith(QLatin1String("::")) || start.startsWith(QLatin1String("//")) ||
        start.startsWith(QLatin1String("$CATEGORY")))
        return 54;
    static const QRegularExpression giftAnswers(
        QStringLiteral("\\{[^}]*(=|~|TRUE|FALSE|\\bT\\b|\\bF\\b)[^}]*\\}"));
    return giftAnswers.match(start).hasMatch() ? 53 : 0;
}

Expected<Written> writeGift(const QString &title, const QVector<Question> &given,
                            const ExportOptions &options)
{
    const Expected<Prepared> prepared = preparedForExport(given);
    if (!prepared)
        return prepared.error();
    const QVector<Question> &questions = prepared->questions;
    QVector<Finding> findings = prepared->findings;
    QStringList lines;
    lines << QStringLiteral("// %1").arg(oneLine(title)) << QString();
    // As Moodle's categories: the test's own names the bank, each category of its
    // questions lies inside it. A test without categories is written without any.
    const QString testPath = QStringLiteral("$course$/") + oneLine(title);
    QString currentPath = testPath;
    if (std::any_of(questions.begin(), questions.end(),
                    [](const Question &q) { return !q.category.isEmpty(); }))
        lines << QStringLiteral("$CATEGORY: %1").arg(testPath) << QString();
    const auto enterCategory = [&](const QString &category) {
        const QString path = moodleCategoryPath(testPath, oneLine(category));
        if (path != currentPath)
            lines << QStringLiteral("$CATEGORY: %1").arg(path) << QString();
        currentPath = path;
    };
    const ExportLayout layout = layOutExport(questions, options);
    findings += layout.findings;
    int number = 0;
    for (const QVector<Question> &group : layout.groups) {
        enterCategory(group.first().category);
        const QString stem = group.first().stationary;
        lines << QStringLiteral("::%1 %2::%3 {")
                     .arg(giftEscape(oneLine(title)), QString::number(++number), giftText(stem));
        for (const Question &q : group) {
            if (q.fluid.contains(QLatin1String("->")) || q.answer.contains(QLatin1String("->")))
                findings.append(
                    {0, Severity::Warning,
                     QCoreApplication::translate(
                         "Formats", "Question %1 holds \u201C->\u201D, which GIFT reads as the arrow of a "
                                    "matching pair.")
                         .arg(q.number)});
            lines << QStringLiteral("\t=%1 -> %2").arg(giftText(q.fluid), giftEscape(q.answer));
        }
        lines << QStringLiteral("}") << QString();
    }
    findings += noteLeftAsMultipleChoice(layout, options);
    const QVector<QStringList> choices = multipleChoiceChoices(questions, layout, options.seed);
    for (qsizetype i = 0; i < layout.multipleChoice.size(); ++i) {
        const Question &q = layout.multipleChoice.at(i);
        enterCategory(q.category);
        if (isTrueFalse(q)) {
            lines << QStringLiteral("::%1::%2 {%3}")
                         .arg(giftEscape(oneLine(q.number)), giftText(questionText(q)), q.answer.toUpper())
                  << QString();
            continue;
        }
        lines << QStringLiteral("::%1::%2 {").arg(giftEscape(oneLine(q.number)), giftText(questionText(q)));
        for (const QString &choice : choices.at(i))
            lines << QStringLiteral("\t%1%2")
                         .arg(QChar(choice == q.answer ? u'=' : u'~'))
                         .arg(giftText(choice));
        lines << QStringLiteral("}") << QString();
    }
    if (!layout.multipleChoice.isEmpty())
        findings += noteChoicesDrawn(layout.multipleChoice, options);
    return Written{utf8Lines(lines), findings};
}

} // namespace quorbel
