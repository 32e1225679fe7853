#pragma once

#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "testfile/testfile.h"

#include <QString>
#include <QTextStream>

#include <functional>

namespace quorbel {

// The attempts and the question tables as CSV, a title row first, CR LF after every row.
QString attemptsCsv(const QVector<Attempt> &attempts);
QString questionsCsv(const QVector<ItemStats> &items);
// Every answer offered in every question, one row each.
QString optionsCsv(const QVector<ItemStats> &items);

struct HtmlReportOptions
{
    // When set, the page shows this image (an address or a document resource name)
    // as the score chart, above the table of the score bins.
    QString chartImage;
    // The page's declared character set; "windows-1252" for pages saved by saveTextFile
    // when the text fits it.
    QString charset = QStringLiteral("utf-8");
    // Which attempts of each student the test and question statistics count.
    AttemptChoice choice = AttemptChoice::First;
    // With an empty title: the report is of the tests that have no title, not of every test.
    bool untitled = false;
};

// "Class results: <title>", or of all tests when title is empty (of the tests without
// a title when untitled is set): the report's title.
QString classReportTitle(const QString &title, bool untitled = false);

// A page of the scores, the attempts and the questions of one test (every test
// when title is empty). Every text from the results is escaped, never markup.
QString htmlReport(const QVector<Attempt> &attempts, const QString &title,
                   const HtmlReportOptions &options = {});

// Saves text with the program's encoding rules (Windows-1252, or UTF-8 with a mark
// when a character needs it) through the checked atomic writer.
Expected<void> saveTextFile(const QString &path, const QString &text);
// Saves an HTML page, declaring the encoding it is saved in. untitled as in HtmlReportOptions.
Expected<void> saveHtmlReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              AttemptChoice choice = AttemptChoice::First, bool untitled = false);

// The whole report as JSON for a teacher's own scripts; the schema is in the README
// ("quorbel --report --format json"). Figures that do not exist are null.
QString jsonReport(const QVector<Attempt> &attempts, const QVector<ReadProblem> &skipped,
                   const QString &title, AttemptChoice choice);

// Writes a PDF report; the program hands in its own, which needs the GUI library.
using PdfReportWriter = std::function<Expected<void>(const QString &path, const QVector<Attempt> &attempts,
                                                     const QString &title, AttemptChoice choice)>;

// Reads every results file below folder and writes the report (of the test title,
// or of every test when it is empty) as "csv" (the attempts, questions and answers
// offered, a blank row between tables), "html", "json" or, through pdfWriter and
// only to a file, "pdf", to outFile or, when it is empty, to out. choiceText is
// first (the default), last, best or all. Reasons for skipped blocks and failures
// go to err. Returns 0 on success, 1 when nothing could be read or written, 2 on bad arguments.
int runReport(const QString &folder, const QString &test, const QString &format, const QString &outFile,
              QTextStream &out, QTextStream &err, const QString &choiceText = QString(),
              const PdfReportWriter &pdfWriter = {});

} // namespace quorbel
