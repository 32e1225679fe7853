#include "classresults/classexport.h"

#include "base/textcodec.h"
#include "classresults/classmodels.h"
#include "classresults/resultsloader.h"
#include "results/resultsfile.h"

#include <QDir>
#include <QFileInfo>

namespace quorbel {

namespace {

QString csvRow(const QStringList &fields)
{
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row.append(u',');
        row.append(csvField(fields.at(i), EdgeBlanks::Quote));
    }
    row.append(QStringLiteral("\r\n"));
    return row;
}

// Spreadsheets read a date in this form in every locale.
QString csvDate(const Attempt &a)
{
    return a.when.isValid() ? a.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : a.stamp;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString htmlTable(const QStringList &titles, const QVector<QStringList> &rows)
{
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
    return percentText(value);
}

} // namespace

QString attemptsCsv(const QVector<Attempt> &attempts)
{
    QStringList titles;
    for (int c = 0; c < AttemptsModel::ColumnCount; ++c)
        titles.append(AttemptsModel::columnTitle(c));
    titles.append(QStringLiteral("Problems"));
    titles.append(QStringLiteral("File"));
    QString csv = csvRow(titles);
    for (const Attempt &a : attempts) {
        QStringList row;
        for (int c = 0; c < AttemptsModel::ColumnCount; ++c)
            row.append(c == AttemptsModel::DateTime ? csvDate(a) : AttemptsModel::cellText(a, c));
        row.append(a.flagText());
        row.append(QDir::toNativeSeparators(a.file));
        csv += csvRow(row);
    }
    return csv;
}

QString questionsCsv(const QVector<QuestionStats> &stats)
{
    QStringList titles;
    for (int c = 0; c < QuestionsModel::ColumnCount; ++c)
        titles.append(QuestionsModel::columnTitle(c));
    QString csv = csvRow(titles);
    for (const QuestionStats &s : stats) {
        QStringList row;
        for (int c = 0; c < QuestionsModel::ColumnCount; ++c)
            row.append(QuestionsModel::cellText(s, c));
        csv += csvRow(row);
    }
    return csv;
}

QString htmlReport(const QVector<Attempt> &attempts, const QString &title, const HtmlReportOptions &options)
{
    QVector<Attempt> chosen;
    for (const Attempt &a : attempts) {
        if (title.isEmpty() || a.title == title)
            chosen.append(a);
    }
    const ScoreSummary summary = scoreSummary(chosen);
    const QString heading = title.isEmpty() ? QStringLiteral("All tests") : title;

    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"%1\">\n<title>Class results: %2"
                       "</title>\n<style>body{font-family:sans-serif} table{border-collapse:"
                       "collapse} th{background:#ddd}</style>\n</head><body>\n")
            .arg(options.charset, escaped(heading));
    html += QStringLiteral("<h1>Class results: %1</h1>\n").arg(escaped(heading));

    html += QStringLiteral("<h2>Scores</h2>\n<p>Finished attempts: %1; mean %2 %; median %3 %; lowest %4 %; "
                           "highest %5 %</p>\n")
                .arg(summary.count)
                .arg(number(summary.mean), number(summary.median), number(summary.minimum),
                     number(summary.maximum));
    if (!options.chartImage.isEmpty())
        html += QStringLiteral("<p><img src=\"%1\"></p>\n").arg(escaped(options.chartImage));
    QVector<QStringList> bins;
    for (int b = 0; b < 10; ++b) {
        const QString range =
            b == 9 ? QStringLiteral("90 - 100") : QStringLiteral("%1 - %2").arg(b * 10).arg(b * 10 + 9.99);
        bins.append({range, QString::number(summary.bins[static_cast<size_t>(b)])});
    }
    html += htmlTable({QStringLiteral("Score %"), QStringLiteral("Attempts")}, bins);

    QStringList attemptTitles;
    for (int c = 0; c < AttemptsModel::ColumnCount; ++c)
        attemptTitles.append(AttemptsModel::columnTitle(c));
    QVector<QStringList> attemptRows;
    for (const Attempt &a : chosen) {
        QStringList row;
        for (int c = 0; c < AttemptsModel::ColumnCount; ++c)
            row.append(AttemptsModel::cellText(a, c));
        attemptRows.append(row);
    }
    html += QStringLiteral("<h2>Attempts</h2>\n") + htmlTable(attemptTitles, attemptRows);

    QStringList questionTitles;
    for (int c = 0; c < QuestionsModel::ColumnCount; ++c)
        questionTitles.append(QuestionsModel::columnTitle(c));
    QVector<QStringList> questionRows;
    for (const QuestionStats &s : questionStats(chosen)) {
        QStringList row;
        for (int c = 0; c < QuestionsModel::ColumnCount; ++c)
            row.append(QuestionsModel::cellText(s, c));
        questionRows.append(row);
    }
    html += QStringLiteral("<h2>Questions, hardest first</h2>\n") + htmlTable(questionTitles, questionRows);
    html += QStringLiteral("<p>Facility: the percentage of attempts that answered the question correctly. "
                           "Discrimination: the percentage correct in the top third of finished attempts "
                           "by score minus that in the bottom third.</p>\n</body></html>\n");
    return html;
}

Expected<void> saveTextFile(const QString &path, const QString &text)
{
    return saveFileAtomically(path, encodeText(text));
}

Expected<void> saveHtmlReport(const QString &path, const QVector<Attempt> &attempts, const QString &title)
{
    // The page declares the encoding it will be saved in; a UTF-8 page also carries the mark.
    HtmlReportOptions options;
    options.charset = QStringLiteral("windows-1252");
    const QString page = htmlReport(attempts, title, options);
    if (encodeText(page).startsWith("\xEF\xBB\xBF")) {
        options.charset = QStringLiteral("utf-8");
        return saveTextFile(path, htmlReport(attempts, title, options));
    }
    return saveTextFile(path, page);
}

int runReport(const QString &folder, const QString &test, const QString &format, const QString &outFile,
              QTextStream &out, QTextStream &err)
{
    const QString kind = format.isEmpty() ? QStringLiteral("csv") : format.toLower();
    if (kind != QLatin1String("csv") && kind != QLatin1String("html")) {
        err << "Unknown report format \u201C" << format << "\u201D: use csv or html.\n";
        return 2;
    }
    if (folder.isEmpty()) {
        err << "No folder given: name the folder that holds the results files.\n";
        return 2;
    }
    if (!QFileInfo(folder).isDir()) {
        err << "\u201C" << QDir::toNativeSeparators(folder) << "\u201D is not a folder.\n";
        return 2;
    }

    const ResultsCollection collection = loadResults({folder});
    for (const ReadProblem &p : collection.problems) {
        err << QDir::toNativeSeparators(p.file);
        if (p.line > 0)
            err << ", line " << p.line;
        err << ": " << p.reason << "\n";
    }
    QVector<Attempt> chosen;
    for (const Attempt &a : collection.attempts) {
        if (test.isEmpty() || a.title == test)
            chosen.append(a);
    }
    if (chosen.isEmpty()) {
        if (collection.filesRead == 0)
            err << "No results files were found below \u201C" << QDir::toNativeSeparators(folder)
                << "\u201D.\n";
        else if (!test.isEmpty())
            err << "No attempt at the test \u201C" << test << "\u201D could be read.\n";
        else
            err << "No results block could be read.\n";
        return 1;
    }

    if (kind == QLatin1String("html") && !outFile.isEmpty()) {
        const Expected<void> written = saveHtmlReport(outFile, chosen, test);
        if (!written) {
            err << written.error().message << "\n";
            return 1;
        }
        return 0;
    }
    const QString text = kind == QLatin1String("html") ? htmlReport(chosen, test)
                                                       : attemptsCsv(chosen) + QStringLiteral("\r\n") +
                                                             questionsCsv(questionStats(chosen));
    if (outFile.isEmpty()) {
        out << text;
        out.flush();
        return 0;
    }
    const Expected<void> written = saveTextFile(outFile, text);
    if (!written) {
        err << written.error().message << "\n";
        return 1;
    }
    return 0;
}

} // namespace quorbel
