/*
 * Defines each column of the four class-result tables once: attempts, questions, answers offered
 * and tests. Each is a static ColumnList built on first call and kept for the whole run, so
 * callers hold references to it. An entry gives an English title and meaning, then functions for
 * the exported text, the text shown in the interface, the sort value and the hover text, in that
 * order as the entries here use them. A null function is left to ColumnList. Exported texts stay
 * in English through words and QStringLiteral, while shown texts go through translation and the
 * locale. The small formatters below serve both these tables and the export code.
 */
#include "classresults/classcolumns.h"

#include "results/resultsfile.h"
#include "results/scoring.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace quorbel {

namespace {

// Only turns the English of a string marked with QT_TRANSLATE_NOOP into a QString: the mark lets
// the translation tools collect it, while the exported files keep the English.
QString words(const char *english)
{
    return QString::fromUtf8(english);
}

// Figures that are not available sort below every real one.
QVariant sortable(double value)
{
    // NaN compares unordered with everything and would upset a sort, so it is replaced by -1.0e9.
    // That value lies below any percentage or index, so such rows come first in an ascending sort
    // and last in a descending one.
    return std::isnan(value) ? -1.0e9 : value;
}

// A flagged attempt tells why wherever the pointer rests on its row.
QVariant attemptProblems(const Attempt &a)
{
    // An empty QVariant means the row has no hover text.
    return a.flagged() ? QVariant(a.flagText()) : QVariant();
}

// Writes value as exactly width digits, zero-padded, filling the buffer from the right: value 7
// with width 2 gives "07", and 2024 with width 4 gives "2024". The value must fit in width digits
// and must not be negative, and width must be at most 4, the size of the buffer.
void appendDigits(QString &out, int value, int width)
{
    QChar digits[4];
    for (int k = width - 1; k >= 0; --k) {
        digits[k] = QChar(u'0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

} // namespace

QString percentText(double value)
{
    // Rounds to tenths before formatting: 66.666 times 10 is 666.66, which rounds to 667 and
    // prints as "66.7". NaN prints as "-".
    if (std::isnan(value))
        return QStringLiteral("-");
    return QString::number(std::round(value * 10.0) / 10.0, 'f', 1);
}

QString figureText(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    // With decimals 2, 0.3456 becomes 34.56, which rounds to 35 and prints as "0.35". With one
    // decimal, -0.04 rounds to -0.0, which compares equal to 0 and so prints as "0.0".
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // No "-0.0" for a small negative figure.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString shownProgress(const Attempt &attempt)
{
    // The text is translated under the attempts model's context. %1 is the answered count and %2
    // the number of questions.
    return QCoreApplication::translate("quorbel::AttemptsModel", "unfinished, %1 of %2 answered")
        .arg(attempt.answeredCount())
        .arg(attempt.questions.size());
}

QString shownDateTime(const Attempt &attempt)
{
    // QLocale() is the default locale at the time of the call, so a change of interface language
    // shows in the next call.
    return attempt.when.isValid() ? QLocale().toString(attempt.when, QLocale::ShortFormat) : attempt.stamp;
}

QString csvDate(const Attempt &a)
{
    if (!a.when.isValid())
        return a.stamp;
    const QDate date = a.when.date();
    const QTime time = a.when.time();
    // The fast path has room for only four year digits, so years outside 1 to 9999 go through the
    // general formatter instead.
    if (date.year() < 1 || date.year() > 9999)
        return a.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Written by hand: the general date formatter parses its pattern for every attempt.
    QString text;
    // 19 characters, the length of "yyyy-MM-dd HH:mm:ss".
    text.reserve(19);
    appendDigits(text, date.year(), 4);
    text.append(u'-');
    appendDigits(text, date.month(), 2);
    text.append(u'-');
    appendDigits(text, date.day(), 2);
    text.append(u' ');
    appendDigits(text, time.hour(), 2);
    text.append(u':');
    appendDigits(text, time.minute(), 2);
    text.append(u':');
    appendDigits(text, time.second(), 2);
    return text;
}

const ColumnList<Attempt> &attemptColumns()
{
    // The entries follow the order of AttemptColumn's enum, with Status as the Finished column,
    // and callers index the list by that enum. Every column but Flag shows the attempt's flag text
    // on hover.
    static const ColumnList<Attempt> columns{
        {QT_TRANSLATE_NOOP("ClassResults", "Student"), nullptr, CellKind::Text,
         [](const Attempt &a) { return a.name; }, nullptr, nullptr, attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Test"), nullptr, CellKind::Text,
         [](const Attempt &a) { return a.title; }, nullptr, nullptr, attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Date and time"), nullptr, CellKind::Text, csvDate, shownDateTime,
         [](const Attempt &a) { return QVariant(a.when); }, attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Questions"), nullptr, CellKind::Figure,
         [](const Attempt &a) { return QString::number(a.questions.size()); }, nullptr,
         [](const Attempt &a) { return QVariant(static_cast<int>(a.questions.size())); }, attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Answered"), nullptr, CellKind::Figure,
         [](const Attempt &a) { return QString::number(a.answeredCount()); }, nullptr,
         [](const Attempt &a) { return QVariant(a.answeredCount()); }, attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Correct"), nullptr, CellKind::Figure,
         [](const Attempt &a) { return QString::number(a.correctCount()); }, nullptr,
         [](const Attempt &a) { return QVariant(a.correctCount()); }, attemptProblems},
        // An unfinished attempt has no score yet; its running one would read as a result.
        {QT_TRANSLATE_NOOP("ClassResults", "Score %"), nullptr, CellKind::Figure,
         [](const Attempt &a) { return countsForScores(a) ? scoreText(recordedScore(a)) : QString(); },
         nullptr, [](const Attempt &a) { return QVariant(countsForScores(a) ? recordedScore(a) : -1.0); },
         attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Finished"), nullptr, CellKind::Words,
         [](const Attempt &a) {
             // The export gets English, for example "unfinished, 4 of 6 answered". The next
             // function gives the translated form for the views.
             return a.finished ? words(QT_TRANSLATE_NOOP("ClassResults", "Finished"))
                               : QStringLiteral("unfinished, %1 of %2 answered")
                                     .arg(a.answeredCount())
                                     .arg(a.questions.size());
         },
         [](const Attempt &a) {
             return a.finished ? shownWords(QStringLiteral("Finished")) : shownProgress(a);
         },
         // By how far an attempt got, finished ones furthest; the text's digits would
         // put "10 of 12 answered" before "2 of 6 answered".
         [](const Attempt &a) {
             // A finished attempt sorts as 2.0, above any fraction, which is at most 1: 10 of 12
             // answered is 0.83 and 2 of 6 is 0.33. An attempt with no questions sorts as 0.0
             // rather than dividing by zero.
             const qsizetype questions = a.questions.size();
             return QVariant(a.finished ? 2.0
                             : questions > 0
                                 ? static_cast<double>(a.answeredCount()) / static_cast<double>(questions)
                                 : 0.0);
         },
         attemptProblems},
        {QT_TRANSLATE_NOOP("ClassResults", "Flag"), nullptr, CellKind::Words,
         [](const Attempt &a) {
             // The case with both kinds of problem is tested first, so such an attempt names both.
             // The cell gives only the kinds, while the hover text is the full flagText. This
             // column has no shown function and no sort value.
             if (!a.damage.isEmpty() && !a.disagreements.isEmpty())
                 return words(QT_TRANSLATE_NOOP("ClassResults", "Damaged, disagrees"));
             if (!a.damage.isEmpty())
                 return words(QT_TRANSLATE_NOOP("ClassResults", "Damaged"));
             if (!a.disagreements.isEmpty())
                 return words(QT_TRANSLATE_NOOP("ClassResults", "Disagrees"));
             return QString();
         },
         nullptr, nullptr, [](const Attempt &a) { return QVariant(a.flagText()); }},
    };
    return columns;
}

const ColumnList<ItemStats> &questionColumns()
{
    // The entries follow QuestionColumn's enum, by which optionsCsvRows and optionsSection pick
    // the Test and Question cells. The Question cell also shows its name on hover. The Flags
    // column exports flagWords, shows shownFlagWords and repeats the shown words on hover for long
    // lists.
    static const ColumnList<ItemStats> columns{
        {QT_TRANSLATE_NOOP("ClassResults", "Test"), nullptr, CellKind::Text,
         [](const ItemStats &s) { return s.title; }},
        {QT_TRANSLATE_NOOP("ClassResults", "Question"), nullptr, CellKind::Text,
         [](const ItemStats &s) { return questionName(s); }, nullptr, nullptr,
         [](const ItemStats &s) { return QVariant(questionName(s)); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Correct answer"), nullptr, CellKind::Text,
         [](const ItemStats &s) { return s.answer; }},
        {QT_TRANSLATE_NOOP("ClassResults", "Attempts"),
         QT_TRANSLATE_NOOP("ClassResults", "The attempts counted that answered the question."),
         CellKind::Figure, [](const ItemStats &s) { return QString::number(s.attempts); }, nullptr,
         [](const ItemStats &s) { return QVariant(s.attempts); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Facility %"),
         QT_TRANSLATE_NOOP("ClassResults", "The percentage of those attempts that answered it correctly."),
         CellKind::Figure, [](const ItemStats &s) { return percentText(s.facility); }, nullptr,
         [](const ItemStats &s) { return sortable(s.facility); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Discrimination"),
         QT_TRANSLATE_NOOP("ClassResults",
                           "The upper-lower index: percentage correct in the top third of the attempts by "
                           "score minus that in the bottom third."),
         CellKind::Figure, [](const ItemStats &s) { return percentText(s.upperLower); }, nullptr,
         [](const ItemStats &s) { return sortable(s.upperLower); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Most chosen wrong answer"), nullptr, CellKind::Text,
         [](const ItemStats &s) { return s.commonWrongAnswer; }},
        {QT_TRANSLATE_NOOP("ClassResults", "Times chosen"), nullptr, CellKind::Figure,
         [](const ItemStats &s) {
             // A count of 0 leaves the cell blank, but the sort value stays the count, so blank
             // cells sort as 0.
             return s.commonWrongCount > 0 ? QString::number(s.commonWrongCount) : QString();
         },
         nullptr, [](const ItemStats &s) { return QVariant(s.commonWrongCount); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Discrimination index"),
         QT_TRANSLATE_NOOP(
             "ClassResults",
             "100 times the correlation of the question's mark with the marks of the rest of the "
             "test; negative suggests a wrong key."),
         CellKind::Figure, [](const ItemStats &s) { return percentText(s.discrimination); }, nullptr,
         [](const ItemStats &s) { return sortable(s.discrimination); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Discriminative efficiency %"),
         QT_TRANSLATE_NOOP("ClassResults",
                           "The discrimination index as a percentage of the highest this question's facility "
                           "and the class's scores allow."),
         CellKind::Figure, [](const ItemStats &s) { return percentText(s.efficiency); }, nullptr,
         [](const ItemStats &s) { return sortable(s.efficiency); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Standard deviation %"),
         QT_TRANSLATE_NOOP("ClassResults", "The standard deviation of the question's mark, 0 or 100."),
         CellKind::Figure, [](const ItemStats &s) { return percentText(s.standardDeviation); }, nullptr,
         [](const ItemStats &s) { return sortable(s.standardDeviation); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Flags"),
         QT_TRANSLATE_NOOP(
             "ClassResults",
             "Likely wrong key (negative discrimination index), too easy (facility over 90 %), "
             "too hard (under 20 %), a wrong answer offered five times or more and never picked."),
         CellKind::Words, flagWords, shownFlagWords, nullptr,
         [](const ItemStats &s) { return QVariant(shownFlagWords(s)); }},
    };
    return columns;
}

const ColumnList<OptionStats> &optionColumns()
{
    static const ColumnList<OptionStats> columns{
        {QT_TRANSLATE_NOOP("ClassResults", "Answer offered"), nullptr, CellKind::Text,
         [](const OptionStats &o) { return o.answer; }},
        {QT_TRANSLATE_NOOP("ClassResults", "Correct"), nullptr, CellKind::Words,
         [](const OptionStats &o) {
             // Only a correct answer is marked; a wrong one leaves the cell empty.
             return o.correct ? words(QT_TRANSLATE_NOOP("ClassResults", "yes")) : QString();
         }},
        {QT_TRANSLATE_NOOP("ClassResults", "Times offered"), nullptr, CellKind::Figure,
         [](const OptionStats &o) { return QString::number(o.offered); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Times picked"), nullptr, CellKind::Figure,
         [](const OptionStats &o) { return QString::number(o.picked); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Picked when offered %"), nullptr, CellKind::Figure,
         [](const OptionStats &o) { return percentText(o.pickedPercent); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Mean score of those who picked it %"), nullptr, CellKind::Figure,
         [](const OptionStats &o) {
             // The mean is kept in tenths, and a negative value means there is none: 667 prints as
             // "66.7" and -1 as "-".
             return o.meanScoreTenths < 0
                        ? QStringLiteral("-")
                        : QString::number(static_cast<double>(o.meanScoreTenths) / 10.0, 'f', 1);
         }},
    };
    return columns;
}

const ColumnList<TestStatistics> &testColumns()
{
    // The entries follow TestColumn's enum. Only the alpha column has a hover text.
    static const ColumnList<TestStatistics> columns{
        {QT_TRANSLATE_NOOP("ClassResults", "Test"), nullptr, CellKind::Text,
         [](const TestStatistics &t) { return t.title; }},
        {QT_TRANSLATE_NOOP("ClassResults", "Attempts"), nullptr, CellKind::Figure,
         [](const TestStatistics &t) { return QString::number(t.attempts); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Questions"), nullptr, CellKind::Figure,
         [](const TestStatistics &t) { return QString::number(t.questions); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Mean %"), nullptr, CellKind::Figure,
         [](const TestStatistics &t) { return figureText(t.mean, 1); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Median %"), nullptr, CellKind::Figure,
         [](const TestStatistics &t) { return figureText(t.median, 1); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Standard deviation"),
         QT_TRANSLATE_NOOP(
             "ClassResults",
             "The sample standard deviation of the scores (divided by n - 1), in percentage points."),
         CellKind::Figure, [](const TestStatistics &t) { return figureText(t.standardDeviation, 1); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Skewness"),
         QT_TRANSLATE_NOOP("ClassResults", "Sample skewness: negative when the scores bunch at the top."),
         CellKind::Figure, [](const TestStatistics &t) { return figureText(t.skewness, 2); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Kurtosis"),
         QT_TRANSLATE_NOOP(
             "ClassResults",
             "Sample excess kurtosis: positive when the scores are more peaked than a normal curve."),
         CellKind::Figure, [](const TestStatistics &t) { return figureText(t.kurtosis, 2); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Cronbach's alpha (KR-20)"),
         QT_TRANSLATE_NOOP("ClassResults",
                           "How consistently the questions measure the same thing, 0 to 1, over the attempts "
                           "that answered every question."),
         CellKind::Figure, [](const TestStatistics &t) { return figureText(t.alpha, 3); }, nullptr, nullptr,
         [](const TestStatistics &t) {
             // When the attempts had different questions, the tip says alpha came from pairwise
             // covariances. Otherwise a tip appears only when fewer attempts than all answered
             // every question: with 18 of 20 it reads "Over the 18 attempts …", and %n picks the
             // plural form.
             if (t.differentQuestions)
                 return QVariant(QCoreApplication::translate(
                     "quorbel::TestSummaryModel",
                     "Estimated from pairwise covariances, as the attempts had different questions."));
             return t.alphaAttempts == t.attempts ? QVariant()
                                                  : QVariant(QCoreApplication::translate(
                                                        "quorbel::TestSummaryModel",
                                                        "Over the %n attempts that answered every question.",
                                                        nullptr, t.alphaAttempts));
         }},
        {QT_TRANSLATE_NOOP("ClassResults", "Error ratio %"),
         QT_TRANSLATE_NOOP("ClassResults",
                           "100 times the square root of 1 - alpha: the share of the spread that is noise."),
         CellKind::Figure, [](const TestStatistics &t) { return figureText(t.errorRatio, 1); }},
        {QT_TRANSLATE_NOOP("ClassResults", "Standard error"),
         QT_TRANSLATE_NOOP("ClassResults",
                           "The error ratio times the standard deviation: how far a score may be from the "
                           "student's true one."),
         CellKind::Figure, [](const TestStatistics &t) { return figureText(t.standardError, 1); }},
    };
    return columns;
}

QString shownFlagWords(const ItemStats &item)
{
    QStringList list;
    // The flag bits are tested one by one in a fixed order. With TooEasy and UnpickedWrongAnswer
    // set and unpicked answers Paris and Rome, the English result is "too easy, never picked:
    // Paris; Rome". No flags give an empty string.
    if (item.flags & LikelyWrongKey)
        list.append(QCoreApplication::translate("ClassResults", "likely wrong key"));
    if (item.flags & TooEasy)
        list.append(QCoreApplication::translate("ClassResults", "too easy"));
    if (item.flags & TooHard)
        list.append(QCoreApplication::translate("ClassResults", "too hard"));
    if (item.flags & UnpickedWrongAnswer)
        //: %1 lists the wrong answers no one picked, separated by semicolons.
        list.append(QCoreApplication::translate("ClassResults", "never picked: %1")
                        .arg(item.unpickedAnswers.join(QStringLiteral("; "))));
    return list.join(QStringLiteral(", "));
}

// A count of one has a source string of its own; for other counts translate fills in %n. Then %1
// and %2 are filled in a single arg call, so an answer holding "%2" is not itself replaced.
QString shownConfusionText(const Confusion &confusion)
{
    //: %1 is the correct answer, %2 the answer picked instead of it.
    return (confusion.count == 1 ? QCoreApplication::translate("ClassResults", "%1 \u2190 %2, 1 time")
                                 : QCoreApplication::translate("ClassResults", "%1 \u2190 %2, %n times",
                                                               nullptr, confusion.count))
        .arg(confusion.correct, confusion.picked);
}

// A count of 1 reads "1 time" and any other count "N times", in English whatever the interface
// language.
QString confusionText(const Confusion &confusion)
{
    // One call for all four: answers are the students' own text, and a "%1" typed in one
    // would take the count of a second call.
    return QStringLiteral("%1 \u2190 %2, %3 %4")
        .arg(confusion.correct, confusion.picked, QString::number(confusion.count),
             confusion.count == 1 ? QStringLiteral("time") : QStringLiteral("times"));
}

} // namespace quorbel
