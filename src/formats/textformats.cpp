// Aiken, GIFT, and the flash-card text of Anki and Quizlet.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/readers.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace quorbel {

namespace {

// Turns Windows "\r\n" and old Mac "\r" breaks into "\n" before splitting. "\r\n" is replaced
// first so it counts as one break, not two. Example: "a\r\nb\rc" gives ["a", "b", "c"]; a trailing
// break gives a last empty line.
QStringList splitLines(const QString &text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

// Every line, the last one included, is followed by "\r\n", so the bytes always end with a line
// break.
QByteArray utf8Lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

// ----- Aiken: a question on one line, options "A. text" or "A) text", then "ANSWER: A".

namespace {

// Built once and shared by readAiken and writeAiken, so the writer can refuse any question text
// the reader would take for an ANSWER line. The letter is optional: "ANSWER:" alone matches with
// an empty capture.
const QRegularExpression &aikenAnswerLine()
{
    static const QRegularExpression answer(QStringLiteral("^ANSWER:\\s*([A-Za-z])?\\s*$"));
    return answer;
}

} // namespace

// Works as a line-by-line state machine. Question lines pile up until the first option. Options
// then fill a hash keyed by their upper-case letter, and an ANSWER line closes the question. A
// blank line before any option keeps the question going, so a question may span blank lines. Once
// options have begun, a blank line drops the question.
Expected<Conversion> readAiken(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    const QStringList lines = splitLines(decodeForeignText(bytes));
    // An option needs "." or ")" and then at least one blank, so "A.text" is not an option.
    static const QRegularExpression option(QStringLiteral("^([A-Za-z])[.)]\\s+(.*)$"));
    const QRegularExpression &answer = aikenAnswerLine();
    QString question;
    int questionLine = 0;
    QHash<QChar, QString> options;
    // Clears all three parts of the pending question together; it runs after every ANSWER line and
    // after every dropped question.
    const auto reset = [&] {
        question.clear();
        options.clear();
        questionLine = 0;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const int lineNumber = i + 1;
        if (line.isEmpty()) {
            // Only a question that already has options is dropped here; the warning is given at
            // the line where its question began.
            if (!question.isEmpty() && !options.isEmpty()) {
                builder.warn(questionLine, QCoreApplication::translate(
                                               "Formats", "The question has no ANSWER line and is skipped."));
                reset();
            }
            continue;
        }
        const QRegularExpressionMatch answerMatch = answer.match(line);
        if (answerMatch.hasMatch()) {
            // A bare "ANSWER:" gives a null QChar, which no option key can equal, so it takes the
            // "names no option" path with an empty letter in the message. "ANSWER: b" gives 'B'.
            const QChar letter =
                answerMatch.captured(1).isEmpty() ? QChar() : answerMatch.captured(1).at(0).toUpper();
            if (question.isEmpty())
                builder.warn(lineNumber, QCoreApplication::translate(
                                             "Formats", "An ANSWER line without a question is skipped."));
            else if (!options.contains(letter))
                builder.warn(lineNumber,
                             QCoreApplication::translate(
                                 "Formats", "The answer \u201C%1\u201D names no option of the question; "
                                            "the question is skipped.")
                                 .arg(answerMatch.captured(1)));
            else {
                // Only the chosen option's text is kept as the answer; the other options are
                // counted as dropped wrong choices.
                builder.add(questionLine, QString(), question, options.value(letter));
                // The count comes from the hash, so a letter given twice counts once: options A,
                // B, B, C and answer A count 2 dropped, not 3.
                builder.droppedWrongChoices(static_cast<int>(options.size()) - 1);
            }
            reset();
            continue;
        }
        const QRegularExpressionMatch optionMatch = option.match(line);
        // An option-shaped line counts as an option only once a question has begun, so a first
        // line such as "A. Rome is ..." becomes question text.
        if (optionMatch.hasMatch() && !question.isEmpty()) {
            options.insert(optionMatch.captured(1).at(0).toUpper(), optionMatch.captured(2).trimmed());
            continue;
        }
        // A non-option line after the options is skipped with a warning, but the question and its
        // options stay pending.
        if (!options.isEmpty()) {
            builder.warn(lineNumber,
                         QCoreApplication::translate(
                             "Formats", "A line between the options that is no option is skipped."));
            continue;
        }
        if (question.isEmpty()) {
            questionLine = lineNumber;
            question = line;
        } else {
            // Lines of a multi-line question are joined with "\n".
            question += u'\n' + line;
        }
    }
    // At end of file, a pending question is warned about even if it has no options yet.
    if (!question.isEmpty())
        builder.warn(questionLine, QCoreApplication::translate(
                                       "Formats", "The question has no ANSWER line and is skipped."));
    return builder.finish();
}

// Writes each question as a one-line text, lettered options and an ANSWER line. The choices come
// from drawChoices with the export seed and are indexed in step with the questions. joined records
// whether oneLine changed any text, so a single note can report it.
Expected<QByteArray> writeAiken(const QVector<Question> &questions, const ExportOptions &options,
                                QVector<Finding> &findings)
{
    const QVector<QStringList> choices = drawChoices(questions, options.seed);
    QStringList lines;
    bool joined = false;
    QStringList unheld;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        const QString text = oneLine(questionText(q));
        // A blank question line would make the first option the question, and one that
        // reads as an ANSWER line would end a question that has not begun.
        if (text.trimmed().isEmpty() || aikenAnswerLine().match(text.trimmed()).hasMatch()) {
            unheld << q.number;
            continue;
        }
        joined = joined || text != questionText(q);
        lines << text;
        int correct = 0;
        // Letters run from 'A' by choice position.
        for (int c = 0; c < choices.at(i).size(); ++c) {
            const QString choice = oneLine(choices.at(i).at(c));
            joined = joined || choice != choices.at(i).at(c);
            lines << QStringLiteral("%1. %2").arg(QChar(u'A' + c)).arg(choice);
            // The right letter is found by comparing the choice before it is flattened with
            // q.answer, so flattening cannot hide the match.
            if (choices.at(i).at(c) == q.answer)
                correct = c;
        }
        // The empty string after ANSWER becomes the blank line that separates questions.
        lines << QStringLiteral("ANSWER: %1").arg(QChar(u'A' + correct)) << QString();
    }
    // An empty question list also lands here, because 0 unheld equals 0 questions.
    if (unheld.size() == questions.size())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    noteChoicesDrawn(questions, options, &findings);
    // The message gives the count of unheld questions and names at most the first five.
    if (!unheld.isEmpty())
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "%1 question(s) whose text is empty or reads as an ANSWER line are not "
                            "written: Aiken cannot hold them (question %2).")
                 .arg(unheld.size())
                 .arg(unheld.mid(0, 5).join(QStringLiteral(", ")))});
    if (joined)
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "Aiken holds every question and choice on one line: their line breaks are "
                            "written as spaces.")});
    return utf8Lines(lines);
}

// ----- GIFT

namespace {

// The characters giftEscape prefixes with a backslash; the backslash itself is handled too.
const QString kGiftSpecials = QStringLiteral("~=#{}:");

// Undoes giftEscape: a backslash followed by any character yields that character, and "\n" yields
// a line break. A backslash at the very end is kept as it is. Example: "a\{b\n" gives "a{b"
// followed by a line break.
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

// Prefixes backslashes and the GIFT specials with a backslash, writes a line break as the two
// characters "\n", and drops "\r". With giftUnescape this round-trips any text except for its
// carriage returns. Example: "{x}" gives "\{x\}".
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
    // Any bracketed word at the start matches, even "[]" or "[foo]". The reader strips only one
    // leading tag, so after "[plain]" is prepended the original bracket text survives as ordinary
    // text.
    static const QRegularExpression tagLike(QStringLiteral("^\\s*\\[[A-Za-z]*\\]"));
    const QString escaped = giftEscape(text);
    return tagLike.match(escaped).hasMatch() ? QStringLiteral("[plain]") + escaped : escaped;
}

// Index of the first unescaped c at or after from; -1 when there is none.
qsizetype findUnescaped(const QString &text, QChar c, qsizetype from = 0)
{
    // A backslash skips the character after it, so escaped occurrences are never found. Example:
    // in "a\{b{" the brace at index 4 is returned, not the one at 2.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == u'\\')
            ++i;
        else if (text.at(i) == c)
            return i;
    }
    return -1;
}

// Same scan for a multi-character string such as "::" or "->". Only the one character after a
// backslash is skipped.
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

// One "=" or "~" entry of an answer block. Its text is still GIFT-escaped; callers unescape it
// through the plain lambda.
struct GiftAnswer
{
    // True for "=", and also for any entry whose weight is 100 or more.
    bool correct = false;
    QString text;
    bool hasWeight = false;
    double weight = 0; // the percentage of the credit it earns, when hasWeight
    // Only records that feedback followed a '#'; its text is cut off and not kept.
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
            // Skips a backslash and the character it escapes; i may pass the end, which simply
            // ends the loop.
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
        // end may overshoot the size after an escape at the last character, so it is clamped.
        QString raw = body.mid(i + 1, std::min(end, body.size()) - i - 1);
        // A weight such as "%50%" or "%-25%" right after the marker is read and then removed from
        // the text.
        static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9.]+)%"));
        const QRegularExpressionMatch weightMatch = weight.match(raw);
        if (weightMatch.hasMatch()) {
            answer.hasWeight = true;
            answer.weight = weightMatch.captured(1).toDouble();
            // A full-credit weight makes even a "~" answer correct.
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

// A blank-line-separated chunk of source text; line is the 1-based number of its first line, used
// in every message about it.
struct GiftBlock
{
    int line = 0;
    QString text;
};

} // namespace

Expected<Conversion> readGift(const QByteArray &bytes, const QString &sourceName)
{
    // Works in two passes. The first splits the lines into blocks at blank lines outside braces,
    // skipping comment and category lines. The second parses each block into zero or more
    // questions.
    ConversionBuilder builder(sourceName);
    const QStringList lines = splitLines(decodeForeignText(bytes));
    QVector<GiftBlock> blocks;
    GiftBlock current;
    // Counts unescaped '{' minus '}' seen in the current block, never below zero.
    int braceDepth = 0; // an answer block may hold blank lines
    qsizetype nextWithText = 0;
    // Runs once past the last line with an empty line, so the last block is flushed by the same
    // code as the others.
    for (int i = 0; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines.at(i) : QString();
        const QString trimmed = line.trimmed();
        // Comment lines are skipped even inside an answer block.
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
                // nextWithText is cached: further blank lines in the same run reuse it, so a long
                // run of blanks is not rescanned for each line.
                nextWithText = i + 1;
                while (nextWithText < lines.size() &&
                       (lines.at(nextWithText).trimmed().isEmpty() ||
                        lines.at(nextWithText).trimmed().startsWith(QLatin1String("//"))))
                    ++nextWithText;
            }
            const QString following =
                nextWithText < lines.size() ? lines.at(nextWithText).trimmed() : QString();
            // A following line that starts a new question (a name, a category, or an unescaped
            // '{') means a '}' was left out, so depth is reset and this blank line ends the block.
            if (following.startsWith(QLatin1String("::")) ||
                following.startsWith(QLatin1String("$CATEGORY:")) || findUnescaped(following, u'{') >= 0)
                braceDepth = 0;
        }
        // Ends a block at a blank line outside braces and at the extra final pass; a block of only
        // whitespace is dropped.
        if ((trimmed.isEmpty() && braceDepth == 0) || i == lines.size()) {
            if (!current.text.trimmed().isEmpty())
                blocks.append(current);
            current = GiftBlock();
            continue;
        }
        // The block's line number is the line where its first text stands.
        if (current.text.isEmpty())
            current.line = i + 1;
        else
            current.text += u'\n';
        current.text += line;
        // Braces inside the line are counted, skipping escaped ones, so "\{" does not open an
        // answer block.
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
        // A "::name::" prefix is dropped. Without its closing "::" the text is kept as it is.
        if (text.startsWith(QLatin1String("::"))) {
            const qsizetype end = findUnescaped(text, QStringLiteral("::"), 2);
            if (end > 0)
                text = text.mid(end + 2).trimmed();
        }
        bool html = false;
        // Only [html] turns on HTML-to-text conversion; [moodle], [markdown] and [plain] are
        // simply removed.
        static const QRegularExpression formatTag(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
        const QRegularExpressionMatch formatMatch = formatTag.match(text);
        if (formatMatch.hasMatch()) {
            html = formatMatch.captured(1) == QLatin1String("html");
            text = text.mid(formatMatch.capturedLength());
        }
        // Takes the first unescaped '{' and the first unescaped '}' after it. Anything past that
        // '}' is question text, not a second answer block.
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
        // Unescapes and trims GIFT text, then, for [html] questions, strips markup. Its warnings
        // are given on each call, so they may repeat for one block.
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
        // Text after the answer block makes a gap-fill question: "The capital is {=Paris} of
        // France." gives "The capital is _____ of France.".
        const QString before = text.left(open).trimmed();
        const QString after = text.mid(close + 1).trimmed();
        QString question = plain(before);
        if (!after.isEmpty())
            question = (question + QStringLiteral(" _____ ") + plain(after)).trimmed();
        // The trailing underscore keeps this name apart from the loop variable block.
        const QString block_ = text.mid(open + 1, close - open - 1).trimmed();

        // "{}" marks an essay question.
        if (block_.isEmpty()) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "An essay question is skipped: it has no answer to choose."));
            continue;
        }
        // "{#...}" marks a numerical question.
        if (block_.startsWith(u'#')) {
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "A numerical question is skipped: its answer is a range, not "
                                        "one text."));
            continue;
        }
        // Accepts T, TRUE, F or FALSE in any case, with optional feedback after '#'. The feedback
        // may span lines because '.' also matches line breaks.
        static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch tf = trueFalse.match(block_);
        if (tf.hasMatch()) {
            if (!tf.captured(2).isEmpty())
                builder.warn(block.line, QCoreApplication::translate(
                                             "Formats", "The feedback of the question is dropped."));
            // Stored as the fixed answers "True" or "False", whichever spelling the file used.
            builder.add(block.line, QString(), question,
                        tf.captured(1).at(0).toUpper() == u'T' ? QStringLiteral("True")
                                                               : QStringLiteral("False"));
            continue;
        }
        bool generalFeedback = false;
        const QVector<GiftAnswer> answers = giftAnswers(block_, &generalFeedback);
        // Reached when the block has no unescaped '=' or '~', as in "{Paris}".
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
                // A correct answer without an arrow gets an empty left side and is counted as an
                // extra distractor.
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
        // Example: "~%50%A ~%30%B" has no full-credit answer, so A, with the highest weight, is
        // taken. If every weight is zero or less, or no answer has a weight, the question is
        // skipped.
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
        // Counts only answers marked correct, not one chosen above by weight.
        const int correctCount = static_cast<int>(
            std::count_if(answers.begin(), answers.end(), [](const GiftAnswer &a) { return a.correct; }));
        if (anyWeight)
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "The weights of the answers are dropped: a Quorbel answer is right "
                                        "or wrong."));
        // When several answers are correct, the first one in block order is kept and named in the
        // warning.
        if (correctCount > 1)
            builder.warn(block.line,
                         QCoreApplication::translate(
                             "Formats", "The question accepts %1 answers; only the first, \u201C%2\u201D, "
                                        "is kept.")
                             .arg(correctCount)
                             .arg(plain(correct->text)));
        builder.add(block.line, QString(), question, plain(correct->text));
        // Dropped choices are reported only when some answer is marked wrong.
        if (anyWrong)
            builder.droppedWrongChoices(static_cast<int>(answers.size()) - correctCount);
    }
    return builder.finish();
}

// Groups questions that have a fluid part by their exact, untrimmed stationary text, in order of
// first appearance. Questions with an empty fluid part go to alone as they come, and groups of one
// are appended after them. Example: Q1 and Q2 with stationary "Capital of ", Q3 with empty fluid,
// Q4 with stationary "X" give pairs [[Q1, Q2]] and alone [Q3, Q4].
QVector<QVector<Question>> groupByStationary(const QVector<Question> &questions, QVector<Question> *alone)
{
    QVector<QVector<Question>> groups;
    QHash<QString, qsizetype> index;
    for (const Question &q : questions) {
        if (q.fluid.trimmed().isEmpty()) {
            alone->append(q);
            continue;
        }
        const auto found = index.constFind(q.stationary);
        if (found == index.constEnd()) {
            index.insert(q.stationary, groups.size());
            groups.append({q});
        } else {
            groups[*found].append(q);
        }
    }
    QVector<QVector<Question>> pairs;
    for (const QVector<Question> &group : std::as_const(groups)) {
        if (group.size() < 2)
            *alone += group;
        else
            pairs.append(group);
    }
    return pairs;
}

// Rebuilds the write order, groups first and then the multiple-choice rest, and compares it slot
// by slot with the input on number and fluid part; any one difference gives the note.
void noteMatchingChanges(const QVector<Question> &questions, const QVector<QVector<Question>> &groups,
                         const QVector<Question> &alone, QVector<Finding> &findings)
{
    QVector<Question> written;
    for (const QVector<Question> &group : groups)
        written += group;
    written += alone;
    bool reordered = false;
    for (qsizetype i = 0; i < written.size() && !reordered; ++i)
        reordered =
            written.at(i).number != questions.at(i).number || written.at(i).fluid != questions.at(i).fluid;
    if (reordered)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "Questions are grouped by stationary part, so they are read back in another "
                            "order.")});
    // The reader trims the stem and adds one space, so a stem differing from that form comes back
    // changed. Example: " Capital of" reads back as "Capital of ", while "Capital of " is
    // unchanged.
    const auto respaced = std::count_if(groups.begin(), groups.end(), [](const QVector<Question> &group) {
        const QString &stationary = group.first().stationary;
        const QString trimmed = stationary.trimmed();
        return stationary != (trimmed.isEmpty() ? QString() : trimmed + u' ');
    });
    if (respaced > 0)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "The stationary part of %1 matching question(s) is read back without spaces "
                            "at its start and with one space at its end.")
                 .arg(respaced)});
}

// Without the matching option every question is multiple choice and no findings are added. With
// it, questions are split into matching groups and the rest.
ExportLayout layOutExport(const QVector<Question> &questions, const ExportOptions &options,
                          QVector<Finding> &findings)
{
    ExportLayout layout;
    if (!options.matching) {
        layout.multipleChoice = questions;
        return layout;
    }
    layout.groups = groupByStationary(questions, &layout.multipleChoice);
    noteMatchingChanges(questions, layout.groups, layout.multipleChoice, findings);
    return layout;
}

void noteLeftAsMultipleChoice(const ExportLayout &layout, const ExportOptions &options,
                              QVector<Finding> &findings)
{
    // Says nothing when matching is off or when every question went into a group.
    if (!options.matching || layout.multipleChoice.isEmpty())
        return;
    findings.append({0, Severity::Note,
                     QCoreApplication::translate(
                         "Formats", "%1 question(s) without a fluid part, or whose stationary part no other "
                                    "question shares, are written as multiple-choice questions.")
                         .arg(layout.multipleChoice.size())});
}

// Draws over the full question list with the same seed, then picks each multiple-choice question's
// draw by a key of number and fluid part. The unit separator between them keeps "1"+"2x" and
// "12"+"x" apart.
QVector<QStringList> multipleChoiceChoices(const QVector<Question> &questions, const ExportLayout &layout,
                                           quint64 seed)
{
    if (layout.multipleChoice.isEmpty())
        return {};
    const QVector<QStringList> drawn = drawChoices(questions, seed);
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < questions.size(); ++i)
        index.insert(questions.at(i).number + u'\x1f' + questions.at(i).fluid, i);
    QVector<QStringList> choices;
    choices.reserve(layout.multipleChoice.size());
    for (const Question &q : layout.multipleChoice)
        choices.append(drawn.at(index.value(q.number + u'\x1f' + q.fluid)));
    return choices;
}

// Starts with the title as a "//" comment line. Each matching group becomes one question named by
// the title and a running number, with "=fluid -> answer" pairs. The remaining questions are
// written as multiple choice, named by their number, with "=" before the right choice and "~"
// before the others.
Expected<QByteArray> writeGift(const QString &title, const QVector<Question> &questions,
                               const ExportOptions &options, QVector<Finding> &findings)
{
    QStringList lines;
    lines << QStringLiteral("// %1").arg(oneLine(title)) << QString();
    const ExportLayout layout = layOutExport(questions, options, findings);
    int number = 0;
    for (const QVector<Question> &group : layout.groups) {
        // The stem keeps its own spacing here; the reader trims it and adds one space, as
        // noteMatchingChanges reports.
        const QString stem = group.first().stationary;
        lines << QStringLiteral("::%1 %2::%3 {")
                     .arg(giftEscape(oneLine(title)), QString::number(++number), giftQuestionText(stem));
        for (const Question &q : group) {
            // giftEscape leaves '-' and '>' alone, so an arrow in a fluid part or answer reads
            // back as the pair separator.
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
    noteLeftAsMultipleChoice(layout, options, findings);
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
    // The note is about the choices drawn for the multiple-choice questions only.
    if (!layout.multipleChoice.isEmpty())
        noteChoicesDrawn(layout.multipleChoice, options, &findings);
    return utf8Lines(lines);
}

// ----- Anki and Quizlet text: front, separator, back; "#key:value" header lines

namespace {

// Maps Anki's separator names to characters and otherwise takes a single character as given.
// Anything else falls back to tab. The value is trimmed, so a literal blank must be written as
// "space". Example: "Semicolon" gives ';', "|" gives '|', "xy" gives tab.
QChar separatorFromHeader(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("tab"))
        return u'\t';
    if (v == QLatin1String("comma"))
        return u',';
    if (v == QLatin1String("semicolon"))
        return u';';
    if (v == QLatin1String("space"))
        return u' ';
    if (v == QLatin1String("pipe"))
        return u'|';
    if (v == QLatin1String("colon"))
        return u':';
    return v.size() == 1 ? v.at(0) : QChar(u'\t');
}

// Fields of one record from text[pos]; a field in double quotes may hold separators and line breaks.
QStringList readCardRecord(const QString &text, qsizetype &pos, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (quoted) {
            if (c == u'"') {
                if (pos < text.size() && text.at(pos) == u'"') {
                    field += u'"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (fieldStart && c == u'"') {
            quoted = true;
            fieldStart = false;
            continue;
        }
        if (c == separator) {
            fields << field;
            field.clear();
            fieldStart = true;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && pos < text.size() && text.at(pos) == u'\n')
                ++pos;
            break;
        }
        field += c;
        fieldStart = false;
    }
    fields << field;
    return fields;
}

// Quotes a field only when it holds the separator, a quote or a line break, or starts with '#'.
// Inner quotes are doubled: say "hi" becomes "say ""hi""" in quotes.
QString cardField(const QString &text, QChar separator)
{
    // A front beginning with "#" would read as a header line.
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r') &&
        !text.startsWith(u'#'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

Expected<Conversion> readCards(const QByteArray &bytes, const QString &sourceName)
{
    // Header lines come first, then records until the end of the text. line tracks the 1-based
    // source line for messages.
    ConversionBuilder builder(sourceName);
    const QString text = decodeForeignText(bytes);
    qsizetype pos = 0;
    int line = 1;
    QChar separator;
    bool html = false;
    // Header lines first.
    while (pos < text.size() && text.at(pos) == u'#') {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = text.size();
        // Everything after the first ':' is the value, so "#deck:A:B" sets the title to "A:B". The
        // key is lower-cased, so "#Separator:tab" also counts.
        const QString header = text.mid(pos + 1, end - pos - 1).trimmed();
        const QString key = header.section(u':', 0, 0).trimmed().toLower();
        const QString value = header.section(u':', 1);
        if (key == QLatin1String("separator"))
            separator = separatorFromHeader(value);
        else if (key == QLatin1String("html"))
            html = value.trimmed().toLower() == QLatin1String("true");
        else if (key == QLatin1String("tags column") || key == QLatin1String("guid column") ||
                 key == QLatin1String("notetype column") || key == QLatin1String("deck column"))
            builder.note(line, QCoreApplication::translate("Formats",
                                                           "The column named by \u201C#%1\u201D is not kept.")
                                   .arg(key));
        else if (key == QLatin1String("deck"))
            builder.setTitle(value.trimmed());
        // Skips the '\n'; a '\r' before it was already removed by trimming the header.
        pos = end + 1;
        ++line;
    }
    // Without a separator header, the first 4096 characters after the headers decide: tab if any,
    // else ';' if any, else ','.
    if (separator.isNull()) {
        const QString sample = text.mid(pos, 4096);
        separator = sample.contains(u'\t') ? QChar(u'\t') : sample.contains(u';') ? QChar(u';') : QChar(u',');
    }
    bool extraColumns = false;
    while (pos < text.size()) {
        const int recordLine = line;
        const qsizetype start = pos;
        const QStringList fields = readCardRecord(text, pos, separator);
        // Counts the '\n' characters the record consumed, so a quoted field spanning lines keeps
        // later line numbers right.
        line += static_cast<int>(QStringView(text).mid(start, pos - start).count(u'\n'));
        // An empty or blank line is skipped without a message.
        if (fields.size() == 1 && fields.first().trimmed().isEmpty())
            continue;
        if (fields.size() < 2) {
            builder.warn(recordLine,
                         QCoreApplication::translate("Formats", "A line without a back side is skipped."));
            continue;
        }
        // Only columns past the second that hold text set the note, and only one note is given for
        // the whole file.
        extraColumns = extraColumns || std::any_of(fields.begin() + 2, fields.end(),
                                                   [](const QString &f) { return !f.trimmed().isEmpty(); });
        QString front = fields.at(0);
        QString back = fields.at(1);
        if (html) {
            const PlainText f = htmlToPlainText(front);
            const PlainText b = htmlToPlainText(back);
            if (f.hadImage || b.hadImage)
                builder.warn(recordLine,
                             QCoreApplication::translate(
                                 "Formats", "An image on the card is dropped: Quorbel shows text only."));
            if (f.hadMarkup || b.hadMarkup)
                builder.note(recordLine,
                             QCoreApplication::translate(
                                 "Formats", "The formatting of the card (bold, italics, links, ...) is "
                                            "dropped: Quorbel shows plain text."));
            front = f.text;
            back = b.text;
        }
        // Each card becomes a question with an empty stationary part, the front as fluid part and
        // the back as answer.
        builder.add(recordLine, QString(), front, back);
    }
    if (extraColumns)
        builder.note(0, QCoreApplication::translate(
                            "Formats", "Columns after the second (tags, further fields) are not kept."));
    return builder.finish();
}

// The headers fix tab as separator and turn HTML off, so the reader takes each field as plain text
// split at tabs. The front is the whole question text, so the stationary part and the fluid part
// merge into one front.
Expected<QByteArray> writeCards(const QVector<Question> &questions, QVector<Finding> &findings)
{
    QStringList lines{QStringLiteral("#separator:tab"), QStringLiteral("#html:false")};
    for (const Question &q : questions)
        lines << cardField(questionText(q), u'\t') + u'\t' + cardField(q.answer, u'\t');
    if (std::any_of(questions.begin(), questions.end(),
                    [](const Question &q) { return !q.stationary.isEmpty(); }))
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "A card has a front and a back: the stationary part is written in front of the "
                            "fluid part, and read back, it is all fluid part.")});
    // This note is added on every export, whatever the questions.
    findings.append(
        {0, Severity::Note,
         QCoreApplication::translate(
             "Formats", "Cards have no wrong choices: a program that quizzes from them makes its own.")});
    QByteArray bytes = utf8Lines(lines);
    return bytes;
}

} // namespace quorbel
