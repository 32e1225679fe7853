// Aiken: a question on one line, options "A. text" or "A) text", then "ANSWER: A".
#include "formats/formatsupport.h"
#include "formats/readers.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace quorbel {

namespace {

// Shared by the reader and by the writer's check on question lines. The letter is optional, so a
// bare "ANSWER:" matches too, with an empty capture.
const QRegularExpression &aikenAnswerLine()
{
    static const QRegularExpression answer(QStringLiteral("^ANSWER:\\s*([A-Za-z])?\\s*$"));
    return answer;
}

} // namespace

Expected<Conversion> readAiken(const QByteArray &bytes, const QString &sourceName)
{
    ConversionBuilder builder(sourceName);
    const QStringList lines = splitLines(decodeTextFile(bytes, builder, Encoding::AsFound));
    // A letter, then "." or ")", then at least one space: "B) Paris" gives B and "Paris", while
    // "B)Paris" is no option.
    static const QRegularExpression option(QStringLiteral("^([A-Za-z])[.)]\\s+(.*)$"));
    const QRegularExpression &answer = aikenAnswerLine();
    QString question;
    int questionLine = 0;
    // Keyed by the upper-case letter. A repeated letter replaces the text but keeps its first
    // place in letters, since the hash itself keeps no order.
    QHash<QChar, QString> options;
    QVector<QChar> letters; // of the options, in the order the file gives them
    const auto reset = [&] {
        question.clear();
        options.clear();
        letters.clear();
        questionLine = 0;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const int lineNumber = i + 1;
        if (line.isEmpty()) {
            // A blank line ends only a question that already has options. A blank line inside the
            // question text is passed over, and the next line still joins the question.
            if (!question.isEmpty() && !options.isEmpty()) {
                builder.warn(questionLine, QCoreApplication::translate(
                                               "Formats", "The question has no ANSWER line and is skipped."));
                reset();
            }
            continue;
        }
        const QRegularExpressionMatch answerMatch = answer.match(line);
        if (answerMatch.hasMatch()) {
            // A lower-case answer letter matches its upper-case option. A bare "ANSWER:" gives a
            // null letter that no option has, so it is reported as naming no option, with an empty
            // name.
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
                QStringList wrong;
                // The wrong choices keep the order the file gave the options in, the correct one
                // left out.
                for (const QChar other : std::as_const(letters))
                    if (other != letter)
                        wrong << options.value(other);
                builder.add(questionLine, QString(), question, options.value(letter), wrong);
            }
            // Reached after every answer line, whether the question was kept or skipped.
            reset();
            continue;
        }
        const QRegularExpressionMatch optionMatch = option.match(line);
        // Before any question line, an option-looking line such as "A. Which is..." falls through
        // and becomes the question text.
        if (optionMatch.hasMatch() && !question.isEmpty()) {
            const QChar letter = optionMatch.captured(1).at(0).toUpper();
            if (!options.contains(letter))
                letters.append(letter);
            options.insert(letter, optionMatch.captured(2).trimmed());
            continue;
        }
        // Once options have begun, a stray line is reported and dropped, but the question goes on.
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
            // A question over several lines keeps its line breaks.
            question += u'\n' + line;
        }
    }
    // The file ended inside a question that had no ANSWER line, whether or not it had options.
    if (!question.isEmpty())
        builder.warn(questionLine, QCoreApplication::translate(
                                       "Formats", "The question has no ANSWER line and is skipped."));
    return builder.finish();
}

int recogniseAiken(const Sniff &sniff)
{
    static const QRegularExpression answer(QStringLiteral("^ANSWER:\\s*[A-Za-z]\\s*$"),
                                           QRegularExpression::MultilineOption);
    // Unlike the reader, this pattern needs a letter after "ANSWER:". Any such line in text that
    // is not markup scores 60, anything else 0.
    return !sniff.markup && answer.match(sniff.text).hasMatch() ? 60 : 0;
}

namespace {

// Whether a question line reads back as the question under Moodle's Aiken rules, which
// trim each line, pass over one shorter than two characters, take one whose second
// character is "." or ")" as an option and one that begins "ANSWER:" as the answer line.
// A blank question line would make the first option the question.
bool aikenHoldsQuestionLine(const QString &text)
{
    // Traced through: "x" is too short, "A) cat" reads as an option, "Q1" holds.
    const QString line = text.trimmed();
    return line.size() >= 2 && line.at(1) != u'.' && line.at(1) != u')' &&
           !line.startsWith(QLatin1String("ANSWER:")) && !aikenAnswerLine().match(line).hasMatch();
}

} // namespace

Expected<Written> writeAiken(const QString &, const QVector<Question> &given, const ExportOptions &options)
{
    const Expected<Prepared> prepared = preparedForExport(given);
    if (!prepared)
        return prepared.error();
    const QVector<Question> &questions = prepared->questions;
    QVector<Finding> findings = prepared->findings;
    // The order of each question's choices comes from the seed. The correct letter is found
    // afterwards by comparing each drawn choice with the answer.
    const QVector<QStringList> choices = drawChoices(questions, options.seed);
    QStringList lines;
    bool joined = false;
    QStringList unheld;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        const QString text = oneLine(questionText(q));
        // The number of a question Aiken cannot hold is recorded, and the question is written not
        // at all.
        if (!aikenHoldsQuestionLine(text)) {
            unheld << q.number;
            continue;
        }
        // joined records whether flattening to one line changed any question or choice, for the
        // warning further down.
        joined = joined || text != questionText(q);
        lines << text;
        int correct = 0;
        for (int c = 0; c < choices.at(i).size(); ++c) {
            const QString choice = oneLine(choices.at(i).at(c));
            joined = joined || choice != choices.at(i).at(c);
            // The index gives the letter: the third choice, c = 2, is written "C. ...".
            lines << QStringLiteral("%1. %2").arg(QChar(u'A' + c)).arg(choice);
            // correct starts at 0 and takes the index of the choice equal to the answer, compared
            // before flattening.
            if (choices.at(i).at(c) == q.answer)
                correct = c;
        }
        // A blank line after each ANSWER line parts the questions, as the reader expects.
        lines << QStringLiteral("ANSWER: %1").arg(QChar(u'A' + correct)) << QString();
    }
    // Also true when there are no questions at all, since then both counts are 0.
    if (unheld.size() == questions.size())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    findings += noteChoicesDrawn(questions, options);
    findings += noteOwnPartsLost(questions, QStringLiteral("Aiken"), true, false);
    // Only the first five unheld numbers are named, though the count covers them all.
    if (!unheld.isEmpty())
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "%1 question(s) whose text is shorter than two characters or reads as an option "
                            "or an ANSWER line are not written: Aiken cannot hold them (question %2).")
                 .arg(unheld.size())
                 .arg(unheld.mid(0, 5).join(QStringLiteral(", ")))});
    if (joined)
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "Aiken holds every question and choice on one line: their line breaks are "
                            "written as spaces.")});
    return Written{utf8Lines(lines), findings};
}

} // namespace quorbel
