#pragma once

#include "classresults/classstats.h"
#include "testfile/testfile.h"

#include <QString>
#include <QTextStream>

namespace quorbel {

// The attempts and the question tables as CSV, a title row first, CR LF after every row.
QString attemptsCsv(const QVector<Attempt> &attempts);
QString questionsCsv(const QVector<QuestionStats> &stats);

struct HtmlReportOptions
{
    // When set, the page shows this image (an address or a document resource name)
    // as the score chart, above the table of the score bins.
    QString chartImage;
    // The page's declared character set; "windows-1252" for pages saved by saveTextFile
    // when the text fits it.
    QString charset = QStringLiteral("utf-8");
};

// A page of the scores, the attempts and the questions of one test (every test
// when title is empty). Every text from the results is escaped, never markup.
QString htmlReport(const QVector<Attempt> &attempts, const QString &title,
                   const HtmlReportOptions &options = {});

// Saves text with the program's encoding rules (Windows-1252, or UTF-8 with a mark
// when a character needs it) through the checked atomic writer.
Expected<void> saveTextFile(const QString &path, const QString &text);
// Saves an HTML page, declaring the encoding it is saved in.
Expected<void> saveHtmlReport(const QString &path, const QVector<Attempt> &attempts, const QString &title);

// Reads every results file below folder and writes the attempts and question
// tables (of the test title, or of every test when it is empty) as "csv" (both
// tables, a blank row between them) or "html", to outFile or, when it is empty,
// to out. Reasons for skipped blocks and failures go to err.
// Returns 0 on success, 1 when nothing could be read or written, 2 on bad arguments.
int runReport(const QString &folder, const QString &test, const QString &format, const QString &outFile,
              QTextStream &out, QTextStream &err);

} // namespace quorbel
