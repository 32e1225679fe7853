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

// A question text for after its name: one that begins like a format tag ("[html]")
// would lose the tag, and in HTML its markup too, so it is told plain text first.
QString giftQuestionText(const QString &text)
{
    static const QRegularExpression tagLike(QStringLiteral("^\\s*\\[[A-Za-z]*\\]"));
    const QString escaped = giftEscape(text);
    return tagLike.match(escaped).hasMatch() ? QStringLiteral("[plain]") + escaped : escaped;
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
};

} // namespace

Expected<Conversion> readGift(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    const QStringList lines = splitLines(decodeForeignText(bytes));
    QVector<GiftBlock> blocks;
    GiftBlock current;
    int braceDepth = 0; // an answer block may hold blank lines
    qsizetype nextWithText = 0;
    for (int i = 0; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines.at(i) : QString();
        const QString trimmed = line.trimmed();
        if (i < lines.size() && trimmed.startsWith(QLatin1String("//")))
            continue;
        if (i < lines.size() && trimmed.startsWith(QLatin1String("$CATEGORY:"))) {
            builder.note(i + 1,
                         QCoreApplication::translate(
                             "Formats", "The category line is not kept: a Quorbel test has no categories."));
            continue;
        }
        // A blank line inside answers goes on with them, unless a new question follows it:
        // then a "}" was forgotten, and the questions after it are their own.
        if (trimmed.isEmpty() && braceDepth > 0) {
            // The lines up to the next with text are looked over once, however many blank ones.
            if (i >= nextWithText) {
                nextWithText = i + 1;
                while (nextWithText < lines.size() &&
                       (lines.at(nextWithText).trimmed().isEmpty() ||
                        lines.at(nextWithText).trimmed().startsWith(QLatin1String("//"))))
                    ++nextWithText;
            }
            const QString following =
                nextWithText < lines.size() ? lines.at(nextWithText).trimmed() : QString();
            if (following.startsWith(QLatin1String("::")) ||
                following.startsWith(QLatin1String("$CATEGORY:")) || findUnescaped(following, u'{') >= 0)
                braceDepth = 0;
        }
        if ((trimmed.isEmpty() && braceDepth == 0) || i == lines.size()) {
            if (!current.text.trimmed().isEmpty())
                blocks.append(current);
            current = GiftBlock();
            continue;
        }
        if (current.text.isEmpty())
            current.line = i + 1;
        else
            current.text += u'\n';
        current.text += line;
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (line.at(c) == u'\\')
                ++c;
            else if (line.at(c) == u'{')
                ++braceDepth;
            else if (line.at(c) == u'}')
                braceDepth = std::max(0, braceDepth - 1);
        }
    }

    for (const GiftBlock &block : std::as_const(blocks)) {
        QString text = block.text.trimmed();
        if (text.startsWith(QLatin1String("::"))) {
            const qsizetype end = findUnescaped(text, QStringLiteral("::"), 2);
            if (end > 0)
                text = text.mid(end + 2).trimmed();
        }
        bool html = false;
        static const QRegularExpression formatTag(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
        const QRegularExpressionMatch formatMatch = formatTag.match(text);
        if (formatMatch.hasMatch()) {
            html = formatMatch.captured(1) == QLatin1String("html");
            text = text.mid(formatMatch.capturedLength());
        }
        const qsizetype open = findUnescaped(text, u'{');
        const qsizetype close = open < 0 ? -1 : findUnescaped(text, u'}', open);
        if (open < 0) {
            builder.warn(block.line, QCoreApplication::translate(
                                         "Formats", "A text without answers (a description) is skipped."));
            continue;
        }
        if (close < 0) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "The answers are not closed with \u201C}\u201D; the question is "
                                        "skipped."));
            continue;
        }
        const auto plain = [html, &builder, &block](const QString &raw) {
            const QString unescaped = giftUnescape(raw).trimmed();
            if (!html)
                return unescaped;
            const PlainText converted = htmlToPlainText(unescaped);
            if (converted.hadImage)
                builder.warn(block.line,
                             QCoreApplication::translate(
                                 "Formats", "An image in the question is dropped: Quorbel shows text only."));
            if (converted.hadMarkup)
                builder.note(block.line,
                             QCoreApplication::translate(
                                 "Formats", "The formatting of the question (bold, italics, links, ...) is "
                                            "dropped: Quorbel shows plain text."));
            return converted.text;
        };
        const QString before = text.left(open).trimmed();
        const QString after = text.mid(close + 1).trimmed();
        QString question = plain(before);
        if (!after.isEmpty())
            question = (question + QStringLiteral(" _____ ") + plain(after)).trimmed();
        const QString block_ = text.mid(open + 1, close - open - 1).trimmed();

        if (block_.isEmpty()) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "An essay question is skipped: it has no answer to choose."));
            continue;
        }
        if (block_.startsWith(u'#')) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "A numerical question is skipped: its answer is a range, not "
                                        "one text."));
            continue;
        }
        static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch tf = trueFalse.match(block_);
        if (tf.hasMatch()) {
            if (!tf.captured(2).isEmpty())
                builder.warn(block.line, QCoreApplication::translate(
                                             "Formats", "The feedback of the question is dropped."));
            builder.add(block.line, QString(), question,
                        tf.captured(1).at(0).toUpper() == u'T' ? QStringLiteral("True")
                                                               : QStringLiteral("False"));
            continue;
        }
        bool generalFeedback = false;
        const QVector<GiftAnswer> answers = giftAnswers(block_, &generalFeedback);
        if (answers.isEmpty()) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "The answers are in no form Quorbel reads; the question is "
                                        "skipped."));
            continue;
        }
        const bool anyFeedback =
            generalFeedback ||
            std::any_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.hasFeedback; });
        if (anyFeedback)
            builder.warn(block.line,
                         QCoreApplication::translate("Formats", "The feedback of the question is dropped."));
        // A matching question has right answers only; one with wrong choices is a
        // multiple-choice question whose answers may hold an arrow of their own.
        const bool matching =
            std::any_of(answers.begin(), answers.end(),
                        [](const GiftAnswer &a) {
                            return a.correct && findUnescaped(a.text, QStringLiteral("->")) >= 0;
                        }) &&
            std::all_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; });
        if (matching) {
            int extra = 0;
            for (const GiftAnswer &answer : answers) {
                const qsizetype arrow = findUnescaped(answer.text, QStringLiteral("->"));
                const QString left = arrow < 0 ? QString() : plain(answer.text.left(arrow));
                const QString right = plain(arrow < 0 ? answer.text : answer.text.mid(arrow + 2));
                if (left.isEmpty())
                    ++extra;
                else
                    builder.add(block.line, question.isEmpty() ? QString() : question + u' ', left, right);
            }
            if (extra > 0)
                builder.warn(block.line,
                             QCoreApplication::translate(
                                 "Formats", "%1 extra answer(s) of the matching question, matched to no "
                                            "item, are dropped.")
                                 .arg(extra));
            continue;
        }
        const bool anyWrong =
            std::any_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return !a.correct; });
        const bool anyWeight =
            std::any_of(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.hasWeight; });
        auto correct =
            std::find_if(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; });
        if (correct == answers.end()) {
            // Several answers that share the credit, none earning all of it: the one that
            // earns most, as Moodle XML's fractions are read.
            const auto best = std::max_element(
                answers.begin(), answers.end(), [](const GiftAnswer &a, const GiftAnswer &b) {
                    return (a.hasWeight ? a.weight : 0) < (b.hasWeight ? b.weight : 0);
                });
            if (best->hasWeight && best->weight > 0)
                correct = best;
        }
        if (correct == answers.end()) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "No answer of the question is marked correct; the question is "
                                        "skipped."));
            continue;
        }
        const int correctCount = static_cast<int>(
            std::count_if(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; }));
        if (anyWeight)
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "The weights of the answers are dropped: a Quorbel answer is right "
                                        "or wrong."));
        if (correctCount > 1)
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "The question accepts %1 answers; only the first, \u201C%2\u201D, "
                                        "is kept.")
                             .arg(correctCount)
                             .arg(plain(correct->text)));
        builder.add(block.line, QString(), question, plain(correct->text));
        if (anyWrong)
            builder.droppedWrongChoices(static_cast<int>(answers.size()) - correctCount);
    }
    return builder.finish();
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
    const ExportLayout layout = layOutExport(questions, options);
    findings += layout.findings;
    int number = 0;
    for (const QVector<Question> &group : layout.groups) {
        const QString stem = group.first().stationary;
        lines << QStringLiteral("::%1 %2::%3 {")
                     .arg(giftEscape(oneLine(title)), QString::number(++number), giftQuestionText(stem));
        for (const Question &q : group) {
            if (q.fluid.contains(QLatin1String("->")) || q.answer.contains(QLatin1String("->")))
                findings.append(
                    {0, Severity::Warning,
                     QCoreApplication::translate(
                         "Formats", "Question %1 holds \u201C->\u201D, which GIFT reads as the arrow of a "
                                    "matching pair.")
                         .arg(q.number)});
            lines << QStringLiteral("\t=%1 -> %2").arg(giftEscape(q.fluid), giftEscape(q.answer));
        }
        lines << QStringLiteral("}") << QString();
    }
    findings += noteLeftAsMultipleChoice(layout, options);
    const QVector<QStringList> choices = multipleChoiceChoices(questions, layout, options.seed);
    for (qsizetype i = 0; i < layout.multipleChoice.size(); ++i) {
        const Question &q = layout.multipleChoice.at(i);
        lines << QStringLiteral("::%1::%2 {")
                     .arg(giftEscape(oneLine(q.number)), giftQuestionText(questionText(q)));
        for (const QString &choice : choices.at(i))
            lines << QStringLiteral("\t%1%2")
                         .arg(QChar(choice == q.answer ? u'=' : u'~'))
                         .arg(giftEscape(choice));
        lines << QStringLiteral("}") << QString();
    }
    if (!layout.multipleChoice.isEmpty())
        findings += noteChoicesDrawn(layout.multipleChoice, options);
    return Written{utf8Lines(lines), findings};
}

} // namespace quorbel
