#pragma once

#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "testfile/testfile.h"

#include <QString>

#include <functional>

namespace quorbel {

// Takes the next piece of a report being written; false when it could not be kept.
using PieceSink = std::function<bool(const QString &piece)>;

// The attempts and the question tables as CSV, a title row first, CR LF after every row.
QString attemptsCsv(const QVector<Attempt> &attempts);
QString questionsCsv(const QVector<ItemStats> &items);
// Every answer offered in every question, one row each.
QString optionsCsv(const QVector<ItemStats> &items);
// The questions and every answer offered in them, a blank row between: the CSV
// report's tables after its attempts, in the order of items.
QString questionTablesCsv(const QVector<ItemStats> &items);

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
// when title is empty). Every text from the results is escaped, never markup. The page
// is for people: its dates are the interface locale's and its attempts are sorted by
// name in that locale's collation, so the same class gives the same page in one locale.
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
// jsonReport handed to put a piece of at most a few hundred attempts at a time, so that
// a large class's report never stands whole in memory; false as soon as put refuses one.
bool writeJsonReport(const PieceSink &put, const QVector<Attempt> &attempts,
                     const QVector<ReadProblem> &skipped, const QString &title, AttemptChoice choice);
// The JSON report saved as UTF-8 without a mark, written a piece at a time so that a
// large class's report never stands whole in memory.
Expected<void> saveJsonReport(const QString &path, const QVector<Attempt> &attempts,
                              const QVector<ReadProblem> &skipped, const QString &title,
                              AttemptChoice choice);

// A line for each test whose attempts had different questions, saying how its figures
// were counted: in English for the CSV report, and in the user's language for the
// window and the HTML report. None for any other test.
QStringList analysisNotes(const QVector<TestAnalysis> &analyses);
QStringList shownAnalysisNotes(const QVector<TestAnalysis> &analyses);

// The three tables of the CSV report (the attempts, questions and answers offered), a
// blank row between them; then, after another blank row, the notes, one row each, when
// there are any.
QString csvReport(const QVector<Attempt> &attempts, const QVector<ItemStats> &items,
                  const QStringList &notes = {});
// csvReport handed to put a few thousand rows at a time; false as soon as put refuses a piece.
bool writeCsvReport(const PieceSink &put, const QVector<Attempt> &attempts, const QVector<ItemStats> &items,
                    const QStringList &notes = {});
// The CSV report as saveTextFile would save it. A report of only ASCII text is written
// a piece at a time, so a large class's report never stands whole in memory; any other
// is encoded whole, as the encoding of every byte depends on the whole text.
Expected<void> saveCsvReport(const QString &path, const QVector<Attempt> &attempts,
                             const QVector<ItemStats> &items, const QStringList &notes = {});

} // namespace quorbel
