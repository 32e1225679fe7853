#pragma once

#include "base/expected.h"
#include "classresults/itemanalysis.h"
#include "results/resultsreader.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace quorbel {

enum class ReportFormat { Csv, Html, Json, Pdf, MoodleGrades, Xapi };

// "csv", "html", "json", "pdf", "moodle-grades" or "xapi" in any case; none for any other text.
std::optional<ReportFormat> reportFormatFromText(const QString &text);

// What a class report is of and where it goes.
struct ReportRequest
{
    QString folder; // every results file in or below it is read
    QString test;   // the title of the test reported; every test when empty
    // With an empty test: the report is of the tests that have no title, not of every test.
    bool untitled = false;
    ReportFormat format = ReportFormat::Csv;
    AttemptChoice choice = AttemptChoice::First;
    // With xAPI statements: the score in percent from which an attempt passed.
    std::optional<double> passMark;
    // The file written; when empty, the report comes back as text (never a PDF).
    QString outFile;
    // With no file named: takes the text a piece at a time as it is written (a large
    // class's CSV or JSON report never stands whole in memory), instead of the outcome's
    // text. Returns false to stop the writing.
    std::function<bool(const QString &piece)> textOut;
};

// Writes a PDF report; the program hands in its own, which needs the GUI library.
using PdfReportWriter =
    std::function<Expected<void>(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                                 AttemptChoice choice, bool untitled)>;

// Told after each results file read: how many of how many (0 while they are still being found).
using ReportProgress = std::function<void(int done, int total)>;

struct ReportOutcome
{
    enum class Result {
        Written,         // the report is in the file, or in text
        BadRequest,      // the request cannot be carried out as it stands
        NothingToReport, // no attempt could be read
        CannotWrite,     // the report could not be saved
    };
    Result result = Result::Written;
    Error error;                  // why there is no report, in English as the command line prints it
    QString text;                 // the report, when neither a file nor textOut was named
    QString file;                 // the file written
    QVector<ReadProblem> skipped; // files and blocks that could not be read, in reading order
    int filesRead = 0;            // results files found and opened
    int attempts = 0;             // attempts in the report
    // What the teacher should know of the report itself, in English: the students a
    // grade book cannot place, say.
    QStringList notes;

    bool written() const { return result == Result::Written; }
};

// Reads every results file below the request's folder and writes the report: CSV (the
// attempts, questions and answers offered, a blank row between tables), an HTML page,
// the JSON of the README's schema, Moodle's grade import CSV (moodleGrades()), xAPI
// statements (writeXapiStatements()) or, through pdfWriter and only to a file, a PDF.
ReportOutcome runReportJob(const ReportRequest &request, const PdfReportWriter &pdfWriter = {},
                           const ReportProgress &progress = {});

// The writing alone, of attempts already read (the request's folder is not read). A
// class without an attempt at the test gets a report that says so.
ReportOutcome writeReportOf(const QVector<Attempt> &attempts, const QVector<ReadProblem> &skipped,
                            const ReportRequest &request, const PdfReportWriter &pdfWriter = {});

} // namespace quorbel
