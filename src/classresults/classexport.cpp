/*
 * Turns attempts and their item analysis into class reports in three forms: CSV for spreadsheets,
 * an HTML page for reading and JSON for programs. The CSV and JSON writers hand their text to a
 * PieceSink many rows at a time, so a large class can go through saveInPieces without the whole
 * report in memory; the string-returning forms collect the same pieces. Exported titles and cells
 * come from the shared column lists in English, and every CSV field passes through a guard that
 * keeps formula-like text from running in a spreadsheet. The HTML page is assembled from sections
 * in a fixed order using the interface's translations and locale, and the JSON is written by hand
 * so that members keep their order.
 */
#include "classresults/classexport.h"

#include "base/atomicfile.h"
#include "base/textcodec.h"
#include "classresults/classcolumns.h"
#include "classresults/resultsloader.h"
#include "results/resultsfile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numeric>
#include <utility>

namespace quorbel {

namespace {

// A plain decimal number with an optional sign ("-51.4", "+3"): a spreadsheet reads it
// as the figure it is, never as a formula.
bool isPlainNumber(const QString &text)
{
    // A leading sign is skipped. After it only digits and at most one full stop may follow, and
    // there must be at least one digit: "-51.4" and ".5" pass, while "-", "1.2.3" and the empty
    // string fail.
    qsizetype i = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// Spreadsheets run a cell that starts with = + - or @ (or a tab or carriage return
// before one) as a formula: a name or an answer typed as "=HYPERLINK(...)" would act
// when the teacher opens the export. Such a text goes out after an apostrophe, which
// keeps it text; figures, signed ones included, stay numbers.
QString spreadsheetText(const QString &field)
{
    // For example, "=1+2" becomes "'=1+2" and "-abc" becomes "'-abc", while "-51.4" stays a
    // number. A field of one character, such as a lone "-", goes out unchanged.
    if (field.size() < 2)
        return field;
    const char16_t first = field.front().unicode();
    const bool formulaStart =
        first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
    if (!formulaStart || isPlainNumber(field))
        return field;
    return u'\'' + field;
}

void appendCsvRow(QString &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.append(u',');
        // The apostrophe is added before csvField, so it lands inside whatever quoting that gives
        // the field. Each row ends with CRLF.
        out.append(csvField(spreadsheetText(fields.at(i)), EdgeBlanks::Quote));
    }
    out.append(QLatin1String("\r\n"));
}

QString csvRow(const QStringList &fields)
{
    QString row;
    appendCsvRow(row, fields);
    return row;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString htmlTable(const QStringList &titles, const QVector<QStringList> &rows)
{
    // Every title and cell is HTML-escaped, so text typed by students cannot add markup to the
    // page.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString &t : titles)
        html += QStringLiteral("<th>") + escaped(t) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + escaped(cell) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString number(double value)
{
    // Gives the one-decimal percentage text, with NaN as "-", passed through shownNumber for the
    // page.
    return shownNumber(percentText(value));
}

} // namespace

namespace {

// The rows of attempts from .. to, after the column titles when from is 0.
QString attemptsCsvRows(const QVector<Attempt> &attempts, qsizetype from, qsizetype to)
{
    QString csv;
    const ColumnList<Attempt> &columns = attemptColumns();
    // The export adds two columns after the attempt columns: the problems behind the flag, and the
    // attempt's file with the platform's separators. Titles go only into the piece that starts at
    // row 0, so pieces joined in order make one table.
    if (from == 0)
        csv = csvRow(columns.titles() << QStringLiteral("Problems") << QStringLiteral("File"));
    for (qsizetype i = from; i < to; ++i) {
        const Attempt &a = attempts.at(i);
        QStringList row = columns.texts(a);
        row.append(a.flagText());
        row.append(QDir::toNativeSeparators(a.file));
        appendCsvRow(csv, row);
    }
    return csv;
}

// Declared here because writeCsvReport uses it before its definition further down.
QString optionsCsvRows(const QVector<ItemStats> &items, qsizetype from, qsizetype to);

// Tests each UTF-16 code unit against 0x80. A piece made only of such characters has the same
// bytes in Latin-1, which toLatin1 gives, as in Windows-1252 or UTF-8.
bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

namespace {

//: %1 is a test's title, %2 the fewest attempts that had some two of its questions both.
const char *const differentQuestionsNote = QT_TRANSLATE_NOOP(
    "ClassReport", "%1: the attempts had different questions; each question counts over the attempts "
                   "that had it, and alpha is estimated from pairwise covariances (the fewest attempts "
                   "two questions shared: %2).");

// Gives one note for each test whose attempts had different questions. When shown is true, the
// text and the number are translated and localised for the page; otherwise they stay in English
// for the files. A test without a title is called "(no title)".
QStringList notesOf(const QVector<TestAnalysis> &analyses, bool shown)
{
    QStringList notes;
    for (const TestAnalysis &a : analyses) {
        if (!a.test.differentQuestions)
            continue;
        QString title = a.test.title;
        if (title.isEmpty())
            title = shown ? QCoreApplication::translate("ClassReport", "(no title)")
                          : QStringLiteral("(no title)");
        const QString text = shown ? QCoreApplication::translate("ClassReport", differentQuestionsNote)
                                   : QString::fromUtf8(differentQuestionsNote);
        // One call for both: a "%2" in a title would otherwise take the count.
        const QString fewest = QString::number(a.test.fewestShared);
        notes.append(text.arg(title, shown ? shownNumber(fewest) : fewest));
    }
    return notes;
}

// An empty list gives an empty string, so a report without notes has no trailing blank line.
// Otherwise a blank CRLF line comes first, and each note is a row of one field.
QString notesCsv(const QStringList &notes)
{
    QString csv;
    if (notes.isEmpty())
        return csv;
    csv = QStringLiteral("\r\n");
    for (const QString &note : notes)
        appendCsvRow(csv, {note});
    return csv;
}

} // namespace

QStringList analysisNotes(const QVector<TestAnalysis> &analyses)
{
    return notesOf(analyses, false);
}

QStringList shownAnalysisNotes(const QVector<TestAnalysis> &analyses)
{
    return notesOf(analyses, true);
}

QString csvReport(const QVector<Attempt> &attempts, const QVector<ItemStats> &items, const QStringList &notes)
{
    // Blank lines separate the attempts, questions and answers-offered tables. writeCsvReport
    // sends the same text in pieces, which lets saveCsvReport fall back to this function.
    return attemptsCsv(attempts) + QStringLiteral("\r\n") + questionTablesCsv(items) + notesCsv(notes);
}

QString questionTablesCsv(const QVector<ItemStats> &items)
{
    return questionsCsv(items) + QStringLiteral("\r\n") + optionsCsv(items);
}

bool writeCsvReport(const PieceSink &put, const QVector<Attempt> &attempts, const QVector<ItemStats> &items,
                    const QStringList &notes)
{
    constexpr qsizetype rowsAtOnce = 2000;
    // The test from == 0 makes the first pass run even with no attempts, so the titles row is
    // always written. For example, 4500 attempts go out as rows 0 to 2000, 2000 to 4000 and 4000
    // to 4500.
    for (qsizetype from = 0; from == 0 || from < attempts.size(); from += rowsAtOnce)
        if (!put(attemptsCsvRows(attempts, from, std::min(from + rowsAtOnce, attempts.size()))))
            return false;
    if (!put(QStringLiteral("\r\n") + questionsCsv(items) + QStringLiteral("\r\n")))
        return false;
    // Every answer offered is a row of its own: far more rows than questions.
    constexpr qsizetype itemsAtOnce = 100;
    // With no items, a single piece carries only the titles of the answers-offered table.
    for (qsizetype from = 0; from == 0 || from < items.size(); from += itemsAtOnce)
        if (!put(optionsCsvRows(items, from, std::min(from + itemsAtOnce, items.size()))))
            return false;
    // Notes are sent only when there are some. Any piece the sink refuses stops the writing, and
    // the function returns false.
    return notes.isEmpty() || put(notesCsv(notes));
}

Expected<void> saveCsvReport(const QString &path, const QVector<Attempt> &attempts,
                             const QVector<ItemStats> &items, const QStringList &notes)
{
    bool ascii = true;
    const Expected<void> saved = saveInPieces(path, [&](const PieceWriter &write) {
        return writeCsvReport(
            [&](const QString &piece) {
                // Each piece sets the flag afresh. The first piece that is not ASCII makes put
                // return false, which stops writeCsvReport, so ascii stays false.
                ascii = isAscii(piece);
                return ascii && write(piece.toLatin1());
            },
            attempts, items, notes);
    });
    // If every piece was ASCII, the streamed result is returned, success or failure. Otherwise the
    // whole report is built in memory with csvReport, which gives the same text, and saved through
    // saveTextFile and its encodeText.
    if (ascii)
        return saved;
    return saveTextFile(path, csvReport(attempts, items, notes));
}

QString attemptsCsv(const QVector<Attempt> &attempts)
{
    return attemptsCsvRows(attempts, 0, attempts.size());
}

QString questionsCsv(const QVector<ItemStats> &items)
{
    // A title row, then one row per item in the order given, built as one string.
    const ColumnList<ItemStats> &columns = questionColumns();
    QString csv = csvRow(columns.titles());
    for (const ItemStats &s : items)
        appendCsvRow(csv, columns.texts(s));
    return csv;
}

namespace {

// The rows of the options of items from .. to, after the column titles when from is 0.
QString optionsCsvRows(const QVector<ItemStats> &items, qsizetype from, qsizetype to)
{
    QString csv;
    const ColumnList<ItemStats> &questions = questionColumns();
    const ColumnList<OptionStats> &columns = optionColumns();
    // Each answer row begins with its question's Test and Question texts, taken from the question
    // columns so they match the questions table. As with attempts, titles go only into the piece
    // that starts at 0.
    if (from == 0)
        csv = csvRow(
            QStringList{questions.title(QuestionColumn::Test), questions.title(QuestionColumn::Question)} +
            columns.titles());
    for (qsizetype i = from; i < to; ++i) {
        const ItemStats &s = items.at(i);
        const QStringList question = {questions.text(s, QuestionColumn::Test),
                                      questions.text(s, QuestionColumn::Question)};
        for (const OptionStats &o : s.options)
            appendCsvRow(csv, question + columns.texts(o));
    }
    return csv;
}

} // namespace

QString optionsCsv(const QVector<ItemStats> &items)
{
    return optionsCsvRows(items, 0, items.size());
}

namespace {

QString columnTitlesNote()
{
    // Lists each test column and question column that has a meaning, with its translated title and
    // meaning. The generic lambda accepts both ColumnList types.
    QString html = QStringLiteral("<h3>%1</h3>\n<ul>\n")
                       .arg(escaped(QCoreApplication::translate("ClassReport", "What the figures mean")));
    const auto addMeanings = [&html](const auto &columns) {
        for (int c = 0; c < columns.count(); ++c)
            if (!columns.meaning(c).isEmpty())
                html += QStringLiteral("<li><b>%1</b>: %2</li>\n")
                            .arg(escaped(columns.shownTitle(c)), escaped(shownWords(columns.meaning(c))));
    };
    addMeanings(testColumns());
    addMeanings(questionColumns());
    return html + QStringLiteral("</ul>\n");
}

} // namespace

namespace {
QString testStatisticsHeading(AttemptChoice choice)
{
    // Each AttemptChoice value has a heading; the empty string after the switch covers a value
    // outside the enumeration.
    switch (choice) {
    case AttemptChoice::First:
        return QCoreApplication::translate("ClassReport",
                                           "Test statistics (the first attempt of each student)");
    case AttemptChoice::Last:
        return QCoreApplication::translate("ClassReport",
                                           "Test statistics (the last attempt of each student)");
    case AttemptChoice::Best:
        return QCoreApplication::translate("ClassReport",
                                           "Test statistics (the best attempt of each student)");
    case AttemptChoice::All:
        return QCoreApplication::translate("ClassReport",
                                           "Test statistics (the all attempts of each student)");
    }
    return QString();
}
} // namespace

QString classReportTitle(const QString &title, bool untitled)
{
    // An empty title means all tests, unless untitled asks for the tests that have no title.
    QString named = title;
    if (title.isEmpty())
        named = untitled ? QCoreApplication::translate("ClassReport", "(no title)")
                         : QCoreApplication::translate("ClassReport", "All tests");
    return QCoreApplication::translate("ClassReport", "Class results: %1").arg(named);
}

namespace {

// A part of the page under its heading.
QString htmlSection(const QString &heading, const QString &body)
{
    return QStringLiteral("<h2>%1</h2>\n").arg(escaped(heading)) + body;
}

QString htmlHead(const QString &reportTitle, const QString &charset)
{
    // The meta charset must match the encoding the page is saved in, which saveHtmlReport
    // arranges. The report title is escaped for both the title element and the h1.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"%1\">\n<title>%2"
                          "</title>\n<style>body{font-family:sans-serif} table{border-collapse:"
                          "collapse} th{background:#ddd}</style>\n</head><body>\n")
               .arg(charset, escaped(reportTitle)) +
           QStringLiteral("<h1>%1</h1>\n").arg(escaped(reportTitle));
}

// The score figures, the chart when there is one, and the attempts in each 10 % bin.
QString scoresSection(const ScoreSummary &summary, const QString &chartImage)
{
    // The figures in the summary line go through number, so NaN figures show as "-".
    QString html =
        QStringLiteral("<p>%1</p>\n")
            .arg(escaped(
                QCoreApplication::translate(
                    "ClassReport", "Finished attempts: %1; mean %2 %; median %3 %; lowest %4 %; highest %5 %")
                    .arg(summary.count)
                    .arg(number(summary.mean), number(summary.median), number(summary.minimum),
                         number(summary.maximum))));
    if (!chartImage.isEmpty())
        html += QStringLiteral("<p><img src=\"%1\"></p>\n").arg(escaped(chartImage));
    QVector<QStringList> bins;
    for (int b = 0; b < 10; ++b) {
        // Ten bins of ten points each, labelled to 9.99 below the next bin: bin 3 reads "30 -
        // 39.99". The last label, "90 - 100", includes a full score.
        const QString range =
            b == 9 ? QStringLiteral("90 - 100") : QStringLiteral("%1 - %2").arg(b * 10).arg(b * 10 + 9.99);
        bins.append({range, QString::number(summary.bins[static_cast<size_t>(b)])});
    }
    html += htmlTable({shownWords(QStringLiteral("Score %")), shownWords(QStringLiteral("Attempts"))}, bins);
    return htmlSection(QCoreApplication::translate("ClassReport", "Scores"), html);
}

QString testsSection(const QVector<TestAnalysis> &analyses, AttemptChoice choice)
{
    // One row per analysed test with its shown texts, followed by the notes on tests whose
    // attempts had different questions.
    QVector<QStringList> rows;
    for (const TestAnalysis &t : analyses)
        rows.append(testColumns().shownTexts(t.test));
    QString notes;
    for (const QString &note : shownAnalysisNotes(analyses))
        notes += QStringLiteral("<p>%1</p>\n").arg(escaped(note));
    return htmlSection(testStatisticsHeading(choice), htmlTable(testColumns().shownTitles(), rows) + notes);
}

// The attempts by their students' names as the interface's language sorts them, case
// ignored: a page is read by people, who look for a name where their alphabet puts it.
// Names the collation holds equal go by their characters, and the attempts of one name
// keep the order they were read in, so a locale always gives the same page.
QVector<const Attempt *> byStudentName(const QVector<Attempt> &attempts)
{
    // Sort keys are computed once, so each comparison is a cheap compare of stored keys. With case
    // ignored, "alice" and "Alice" collate together.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A class has far fewer names than attempts: each is given its sort key once.
    QHash<QString, qsizetype> placeOf;
    QVector<std::pair<QString, QCollatorSortKey>> names;
    for (const Attempt &a : attempts)
        if (!placeOf.contains(a.name)) {
            placeOf.insert(a.name, names.size());
            names.append({a.name, collator.sortKey(a.name)});
        }
    // The distinct names are sorted, not the attempts. Names the collator holds equal are ordered
    // by QString's < on code units, and rank records each name's place. For example, attempts read
    // as bob, Alice, bob give placeOf bob 0 and Alice 1, order [1, 0] and rank [1, 0].
    QVector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&names](qsizetype x, qsizetype y) {
        const int collated = names.at(x).second.compare(names.at(y).second);
        return collated != 0 ? collated < 0 : names.at(x).first < names.at(y).first;
    });
    QVector<qsizetype> rank(names.size());
    for (qsizetype k = 0; k < order.size(); ++k)
        rank[order.at(k)] = k;
    QVector<const Attempt *> sorted;
    sorted.reserve(attempts.size());
    for (const Attempt &a : attempts)
        sorted.append(&a);
    // stable_sort keeps the read order among attempts of one name, so the example gives Alice,
    // then both bob attempts as read. The result points into attempts, which must outlive it.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Attempt *x, const Attempt *y) {
        return rank.at(placeOf.value(x->name)) < rank.at(placeOf.value(y->name));
    });
    return sorted;
}

// The cells as the attempts view shows them: figures and words in the user's language.
QString attemptsSection(const QVector<Attempt> &attempts)
{
    QVector<QStringList> rows;
    for (const Attempt *a : byStudentName(attempts))
        rows.append(attemptColumns().shownTexts(*a) << a->flagText());
    return htmlSection(
        QCoreApplication::translate("ClassReport", "Attempts"),
        htmlTable(attemptColumns().shownTitles() << QCoreApplication::translate("ClassReport", "Problems"),
                  rows));
}

QString questionsSection(const QVector<ItemStats> &items)
{
    QVector<QStringList> rows;
    // One row per item, in the order the items come in.
    for (const ItemStats &s : items)
        rows.append(questionColumns().shownTexts(s));
    return htmlSection(QCoreApplication::translate("ClassReport", "Questions, hardest first"),
                       htmlTable(questionColumns().shownTitles(), rows));
}

// The ten most confused answers of each test.
QString confusionsSection(const QVector<TestAnalysis> &analyses)
{
    QVector<QStringList> rows;
    // At most the first ten confusions of each test, each in a row with the test's title.
    for (const TestAnalysis &t : analyses)
        for (qsizetype k = 0; k < t.confusions.size() && k < 10; ++k)
            rows.append({t.test.title, shownConfusionText(t.confusions.at(k))});
    return htmlSection(
        QCoreApplication::translate("ClassReport", "Most confused answers (correct \u2190 picked instead)"),
        htmlTable(
            {shownWords(QStringLiteral("Test")), QCoreApplication::translate("ClassReport", "Confusion")},
            rows));
}

QString optionsSection(const QVector<ItemStats> &items)
{
    QVector<QStringList> rows;
    // One row for each answer offered, after its question's shown name.
    for (const ItemStats &s : items)
        for (const OptionStats &o : s.options)
            rows.append(QStringList{questionColumns().shown(s, QuestionColumn::Question)} +
                        optionColumns().shownTexts(o));
    return htmlSection(QCoreApplication::translate("ClassReport", "Answers offered"),
                       htmlTable(QStringList{questionColumns().shownTitle(QuestionColumn::Question)} +
                                     optionColumns().shownTitles(),
                                 rows));
}

} // namespace

QString htmlReport(const QVector<Attempt> &attempts, const QString &title, const HtmlReportOptions &options)
{
    // untitled counts only with an empty title, and then only attempts with an empty title are
    // chosen. An empty title without it takes every attempt, and any other title takes the
    // attempts with exactly that title.
    const bool untitled = options.untitled && title.isEmpty();
    QVector<Attempt> chosen;
    for (const Attempt &a : attempts) {
        if ((title.isEmpty() && !untitled) || a.title == title)
            chosen.append(a);
    }
    // The analysis and item list are computed once and shared by the sections below. scoreSummary
    // receives every chosen attempt, without options.choice.
    const QVector<TestAnalysis> analyses = analyseTests(chosen, QString(), options.choice);
    const QVector<ItemStats> items = allItems(analyses);

    QString html = htmlHead(classReportTitle(title, untitled), options.charset);
    html += scoresSection(scoreSummary(chosen), options.chartImage);
    html += testsSection(analyses, options.choice);
    html += attemptsSection(chosen);
    html += questionsSection(items);
    html += confusionsSection(analyses);
    html += optionsSection(items);
    html += columnTitlesNote();
    html +=
        QStringLiteral("<p>%1</p>\n</body></html>\n")
            .arg(escaped(QCoreApplication::translate(
                "ClassReport", "Facility: the percentage of attempts that answered the question correctly. "
                               "Discrimination: the percentage correct in the top third of "
                               "finished attempts by score minus that in the bottom third.")));
    // As a character reference the arrow leaves a page that otherwise fits Windows-1252 in it.
    html.replace(QChar(0x2190), QStringLiteral("&larr;"));
    return html;
}

namespace {

QString jsonNumber(double value)
{
    // JSON has no NaN or infinity, so both become null. Seventeen significant digits let a reader
    // recover the same double.
    return std::isnan(value) || std::isinf(value) ? QStringLiteral("null") : QString::number(value, 'g', 17);
}

QString jsonText(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// Members of a JSON object, written in the given order.
class JsonObject
{
public:
    JsonObject &text(const char *name, const QString &value) { return raw(name, jsonText(value)); }
    JsonObject &number(const char *name, double value) { return raw(name, jsonNumber(value)); }
    JsonObject &integer(const char *name, qint64 value) { return raw(name, QString::number(value)); }
    JsonObject &boolean(const char *name, bool value)
    {
        return raw(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Each typed adder formats its value and comes here. The value must already be valid JSON, as
    // it is not checked. Names are Latin-1 text passed through jsonText, and a repeated name is
    // added again rather than replaced.
    JsonObject &raw(const char *name, const QString &json)
    {
        m_members.append(jsonText(QString::fromLatin1(name)) + QStringLiteral(": ") + json);
        return *this;
    }
    // toString wraps the members in braces. members leaves them off, so the caller can open an
    // object and add more members after them.
    QString toString() const { return u'{' + members() + u'}'; }
    // The members without the braces round them.
    QString members() const { return m_members.join(QStringLiteral(", ")); }

private:
    QStringList m_members;
};

// Elements a and b with an empty indent give "[\n  a,\n  b\n]". The indent lines a nested array's
// closing bracket up with its parent, and no elements give "[]".
QString jsonArray(const QStringList &elements, const QString &indent = QString())
{
    if (elements.isEmpty())
        return QStringLiteral("[]");
    return QStringLiteral("[\n") + indent + QStringLiteral("  ") +
           elements.join(QStringLiteral(",\n") + indent + QStringLiteral("  ")) + u'\n' + indent + u']';
}

} // namespace

namespace {

QString statisticsJson(const TestStatistics &st)
{
    // Each figure goes through jsonNumber, so a statistic that is NaN is written as null.
    return JsonObject()
        .integer("attempts", st.attempts)
        .integer("questions", st.questions)
        .number("mean", st.mean)
        .number("median", st.median)
        .number("standard_deviation", st.standardDeviation)
        .number("skewness", st.skewness)
        .number("kurtosis", st.kurtosis)
        .number("alpha", st.alpha)
        .integer("alpha_attempts", st.alphaAttempts)
        .number("error_ratio", st.errorRatio)
        .number("standard_error", st.standardError)
        .toString();
}

QString optionJson(const OptionStats &o)
{
    return JsonObject()
        .text("answer", o.answer)
        .boolean("correct", o.correct)
        .integer("offered", o.offered)
        .integer("picked", o.picked)
        .number("picked_percent", o.pickedPercent)
        .number("mean_score", o.meanScore)
        .toString();
}

QString questionJson(const ItemStats &s)
{
    QStringList options;
    for (const OptionStats &o : s.options)
        options.append(optionJson(o));
    // Flags go out as fixed English identifiers, whatever the interface language. flags and
    // never_picked are arrays on one line, while options is laid out as a nested array.
    QStringList flags;
    if (s.flags & LikelyWrongKey)
        flags.append(jsonText(QStringLiteral("likely_wrong_key")));
    if (s.flags & TooEasy)
        flags.append(jsonText(QStringLiteral("too_easy")));
    if (s.flags & TooHard)
        flags.append(jsonText(QStringLiteral("too_hard")));
    if (s.flags & UnpickedWrongAnswer)
        flags.append(jsonText(QStringLiteral("wrong_answer_never_picked")));
    QStringList unpicked;
    for (const QString &u : s.unpickedAnswers)
        unpicked.append(jsonText(u));
    JsonObject question;
    question.text("stationary", s.stationary).text("question", s.fluid);
    // Only a question with a described picture has the member, so a report of tests without
    // pictures is as it always was.
    if (!s.pictureDescriptions.isEmpty())
        question.text("picture_description", s.pictureDescriptions.join(QStringLiteral(" / ")));
    return question.text("answer", s.answer)
        .integer("attempts", s.attempts)
        .integer("right", s.right)
        .number("facility", s.facility)
        .number("standard_deviation", s.standardDeviation)
        .number("discrimination_index", s.discrimination)
        .number("discriminative_efficiency", s.efficiency)
        .number("upper_lower", s.upperLower)
        .text("most_chosen_wrong_answer", s.commonWrongAnswer)
        .integer("most_chosen_wrong_count", s.commonWrongCount)
        .raw("flags", u'[' + flags.join(QStringLiteral(", ")) + u']')
        .raw("never_picked", u'[' + unpicked.join(QStringLiteral(", ")) + u']')
        .raw("options", jsonArray(options, QStringLiteral("        ")))
        .toString();
}

QString testJson(const TestAnalysis &t)
{
    QStringList questions;
    for (const ItemStats &s : t.items)
        questions.append(questionJson(s));
    QStringList confusions;
    for (const Confusion &c : t.confusions)
        confusions.append(JsonObject()
                              .text("correct", c.correct)
                              .text("picked", c.picked)
                              .integer("count", c.count)
                              .toString());
    // Questions and confusions are indented four spaces as arrays inside a test object, which is
    // itself an element of the top-level tests array.
    return JsonObject()
        .text("title", t.test.title)
        .raw("statistics", statisticsJson(t.test))
        .raw("questions", jsonArray(questions, QStringLiteral("    ")))
        .raw("confusions", jsonArray(confusions, QStringLiteral("    ")))
        .toString();
}

QString attemptJson(const Attempt &a)
{
    QStringList problems;
    // Damage comes before disagreements in the problems array.
    for (const QString &p : a.damage + a.disagreements)
        problems.append(jsonText(p));
    // score is null unless the attempt counts for scores, just as the CSV's Score cell is then
    // blank. date_time uses the same sortable form as the CSV.
    return JsonObject()
        .text("student", a.name)
        .text("test", a.title)
        .text("date_time", a.when.isValid() ? csvDate(a) : a.stamp)
        .boolean("finished", a.finished)
        .integer("questions", a.questions.size())
        .integer("answered", a.answeredCount())
        .integer("correct", a.correctCount())
        .raw("score", countsForScores(a) ? jsonNumber(recordedScore(a)) : QStringLiteral("null"))
        .raw("problems", u'[' + problems.join(QStringLiteral(", ")) + u']')
        .text("file", QDir::toNativeSeparators(a.file))
        .integer("line", a.line)
        .toString();
}

QString skippedJson(const ReadProblem &p)
{
    return JsonObject()
        .text("file", QDir::toNativeSeparators(p.file))
        .integer("line", p.line)
        .text("reason", p.reason)
        .toString();
}

} // namespace

namespace {

// A JSON array of the report's top level handed on an element at a time, laid out as
// jsonArray lays it out.
class JsonArrayWriter
{
public:
    // put is held by reference, so the sink must outlive the writer, as it does in
    // writeJsonReport.
    explicit JsonArrayWriter(const PieceSink &put) : m_put(put) {}

    // Elements gathered into pieces of a few hundred, as one write per element costs
    // more than building the element.
    bool add(const QString &element)
    {
        m_pending += (m_count == 0 ? QStringLiteral("[\n  ") : QStringLiteral(",\n  ")) + element;
        ++m_count;
        // Pieces go out every 256 elements: with 600 elements they follow the 256th and the 512th,
        // and finish sends the last 88 with the closing bracket.
        return m_count % 256 != 0 || flush();
    }
    bool finish()
    {
        // With no elements, pending is still empty, so the array is written as "[]".
        m_pending += m_count == 0 ? QStringLiteral("[]") : QStringLiteral("\n]");
        return flush();
    }

private:
    bool flush()
    {
        // The pending text is cleared whether or not the sink took it. After a refusal the callers
        // stop at once.
        const bool kept = m_put(m_pending);
        m_pending.clear();
        return kept;
    }

    const PieceSink &m_put;
    QString m_pending;
    qsizetype m_count = 0;
};

// The attempts at the test of title, every test when it is empty: the attempts
// themselves when they are all of it, so that a school's years are not copied.
const QVector<Attempt> &attemptsOf(const QVector<Attempt> &attempts, const QString &title,
                                   QVector<Attempt> &narrowed)
{
    // all_of over an empty list is true, so with no attempts the list itself is returned. The
    // result may refer to narrowed, so the caller must keep narrowed alive while using it.
    if (title.isEmpty() || std::all_of(attempts.cbegin(), attempts.cend(),
                                       [&title](const Attempt &a) { return a.title == title; }))
        return attempts;
    std::copy_if(attempts.cbegin(), attempts.cend(), std::back_inserter(narrowed),
                 [&title](const Attempt &a) { return a.title == title; });
    return narrowed;
}

} // namespace

bool writeJsonReport(const PieceSink &put, const QVector<Attempt> &attempts,
                     const QVector<ReadProblem> &skipped, const QString &title, AttemptChoice choice)
{
    QVector<Attempt> narrowed;
    const QVector<Attempt> &chosen = attemptsOf(attempts, title, narrowed);

    // The head is taken without braces so the top object can stay open while the arrays are
    // streamed after it.
    const QString head = JsonObject()
                             .text("format", QStringLiteral("quorbel-class-report"))
                             .integer("version", 1)
                             .raw("test", title.isEmpty() ? QStringLiteral("null") : jsonText(title))
                             .text("attempts_counted", attemptChoiceText(choice))
                             .members();
    // The report is one object: the head, then "tests", "attempts" and "skipped" arrays, then a
    // closing brace and a newline. Every put is checked, and the first refusal ends the report
    // with false.
    if (!put(u'{' + head + QStringLiteral(", ") + jsonText(QStringLiteral("tests")) + QStringLiteral(": ")))
        return false;
    JsonArrayWriter tests(put);
    // analyseTests applies the attempt choice to the tests' statistics. The attempts array below
    // still lists every chosen attempt.
    for (const TestAnalysis &t : analyseTests(chosen, QString(), choice))
        if (!tests.add(testJson(t)))
            return false;
    if (!tests.finish() ||
        !put(QStringLiteral(", ") + jsonText(QStringLiteral("attempts")) + QStringLiteral(": ")))
        return false;
    JsonArrayWriter attemptList(put);
    for (const Attempt &a : chosen)
        if (!attemptList.add(attemptJson(a)))
            return false;
    if (!attemptList.finish() ||
        !put(QStringLiteral(", ") + jsonText(QStringLiteral("skipped")) + QStringLiteral(": ")))
        return false;
    JsonArrayWriter skippedList(put);
    for (const ReadProblem &p : skipped)
        if (!skippedList.add(skippedJson(p)))
            return false;
    return skippedList.finish() && put(QStringLiteral("}\n"));
}

QString jsonReport(const QVector<Attempt> &attempts, const QVector<ReadProblem> &skipped,
                   const QString &title, AttemptChoice choice)
{
    QString json;
    // This sink always accepts, so the result of the write is not needed.
    writeJsonReport(
        [&json](const QString &piece) {
            json += piece;
            return true;
        },
        attempts, skipped, title, choice);
    return json;
}

Expected<void> saveJsonReport(const QString &path, const QVector<Attempt> &attempts,
                              const QVector<ReadProblem> &skipped, const QString &title, AttemptChoice choice)
{
    return saveInPieces(path, [&](const PieceWriter &write) {
        // Each piece is encoded as UTF-8 on its own and handed to saveInPieces' writer.
        return writeJsonReport([&write](const QString &piece) { return write(piece.toUtf8()); }, attempts,
                               skipped, title, choice);
    });
}

Expected<void> saveTextFile(const QString &path, const QString &text)
{
    // encodeText chooses the bytes, and saveFileAtomically writes them.
    return saveFileAtomically(path, encodeText(text));
}

Expected<void> saveHtmlReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              AttemptChoice choice, bool untitled)
{
    // The page declares the encoding it will be saved in; a UTF-8 page also carries the mark.
    HtmlReportOptions options;
    options.choice = choice;
    options.untitled = untitled;
    options.charset = QStringLiteral("windows-1252");
    const QString page = htmlReport(attempts, title, options);
    // If encodeText's output starts with the UTF-8 byte order mark, the page did not fit
    // Windows-1252. It is then built again declaring utf-8, and that version is saved. Otherwise
    // the first build, which declares windows-1252, is saved as it is.
    if (encodeText(page).startsWith("\xEF\xBB\xBF")) {
        options.charset = QStringLiteral("utf-8");
        return saveTextFile(path, htmlReport(attempts, title, options));
    }
    return saveTextFile(path, page);
}

} // namespace quorbel
