/*
 * Builds a class report either from the results files below a folder or from attempts already
 * read. runReportJob goes through readAndWrite: the request is vetted, every results file is
 * loaded, attempts of other tests are dropped, and writeReportOf renders the rest. writeReportOf
 * checks the request again and narrows the attempts when they hold other tests. It then saves to
 * outFile through saveReport, or streams text through writeReportText into textOut or the
 * outcome's text. reportFormatFromText turns the command line's word into a format.
 */
#include "jobs/reportjob.h"

#include "base/atomicfile.h"
#include "classresults/classexport.h"
#include "classresults/gradeexport.h"
#include "classresults/resultsloader.h"
#include "classresults/xapiexport.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorbel {

namespace {

// Wraps a name in curly double quotes, as the English error sentences show file names and titles.
QString quoted(const QString &text)
{
    return u'\u201C' + text + u'\u201D';
}

// The error code is always Failed; result tells which kind of failure it was.
ReportOutcome failed(ReportOutcome::Result result, const QString &error)
{
    ReportOutcome outcome;
    outcome.result = result;
    outcome.error = Error{Error::Code::Failed, error};
    return outcome;
}

// What keeps a request from being carried out whatever the files hold.
QString requestFault(const ReportRequest &request, const PdfReportWriter &pdfWriter)
{
    // Decided before any file is read, so a bad PDF request fails without loading a class. A
    // missing writer is named before a missing file.
    if (request.format == ReportFormat::Pdf && !pdfWriter)
        return QStringLiteral("No PDF writer was given: use csv, html or json.");
    if (request.format == ReportFormat::Pdf && request.outFile.isEmpty())
        return QStringLiteral("A PDF report goes to a file: name it with -o.");
    return QString();
}

// Only readAndWrite asks this; writeReportOf is handed attempts and never looks at the folder.
QString folderFault(const ReportRequest &request)
{
    if (request.folder.isEmpty())
        return QStringLiteral("No folder given: name the folder that holds the results files.");
    if (!QFileInfo(request.folder).isDir())
        return quoted(QDir::toNativeSeparators(request.folder)) + QStringLiteral(" is not a folder.");
    return QString();
}

QString nothingReadReason(const ReportRequest &request, int filesRead)
{
    // No files at all outweighs a named test. For example, 3 files read, test "Quiz" and nothing
    // kept gives the sentence about attempts at "Quiz".
    if (filesRead == 0)
        return QStringLiteral("No results files were found below ") +
               quoted(QDir::toNativeSeparators(request.folder)) + u'.';
    if (!request.test.isEmpty())
        return QStringLiteral("No attempt at the test ") + quoted(request.test) +
               QStringLiteral(" could be read.");
    return QStringLiteral("No results block could be read.");
}

bool ofAnotherTest(const Attempt &attempt, const ReportRequest &request)
{
    // Nothing is dropped when no test is named and untitled is off. Otherwise only attempts whose
    // title equals test are kept, which with untitled means attempts with an empty title. An
    // attempt titled "Quiz 2" is of another test when test is "Quiz".
    return (!request.test.isEmpty() || request.untitled) && attempt.title != request.test;
}

XapiOptions xapiOptions(const ReportRequest &request)
{
    // Only the pass mark reaches the xAPI writer; its other options keep their defaults.
    XapiOptions options;
    options.passMark = request.passMark;
    return options;
}

// The students a grade book cannot place, for the teacher to enter by hand.
QStringList gradeNotes(const QVector<Attempt> &attempts, const ReportRequest &request)
{
    // moodleGrades runs here for its unidentified list alone; the writers build the grades again
    // for their CSV.
    if (request.format != ReportFormat::MoodleGrades)
        return {};
    const QStringList left = moodleGrades(attempts, request.test, request.untitled).unidentified;
    if (left.isEmpty())
        return {};
    return {QStringLiteral("Left out of the grades, as the class list gives them no ID number or e-mail "
                           "address: ") +
            left.join(QStringLiteral(", ")) + u'.'};
}

Expected<void> saveReport(const QVector<Attempt> &attempts, const QVector<ReadProblem> &skipped,
                          const ReportRequest &request, const PdfReportWriter &pdfWriter)
{
    // Every format but CSV returns from inside the switch; CSV breaks out to build its item
    // tables.
    switch (request.format) {
    case ReportFormat::Pdf:
        return pdfWriter(request.outFile, attempts, request.test, request.choice, request.untitled);
    case ReportFormat::Html:
        return saveHtmlReport(request.outFile, attempts, request.test, request.choice, request.untitled);
    case ReportFormat::Json:
        return saveJsonReport(request.outFile, attempts, skipped, request.test, request.choice);
    case ReportFormat::MoodleGrades:
        return saveMoodleGrades(request.outFile, moodleGrades(attempts, request.test, request.untitled));
    case ReportFormat::Xapi:
        return saveXapiStatements(request.outFile, attempts, xapiOptions(request));
    case ReportFormat::Csv:
        break;
    }
    // Analysed with an empty title rather than request.test: the attempts handed in are already
    // narrowed to the request's test.
    const QVector<TestAnalysis> analyses = analyseTests(attempts, QString(), request.choice);
    return saveCsvReport(request.outFile, attempts, allItems(analyses), analysisNotes(analyses));
}

// The report as text, handed to put a piece at a time.
bool writeReportText(const QVector<Attempt> &attempts, const QVector<ReadProblem> &skipped,
                     const ReportRequest &request, const PieceSink &put)
{
    // A PDF never arrives here, since requestFault refuses one with no file named; its case only
    // shares the CSV path to keep the switch complete.
    switch (request.format) {
    case ReportFormat::Html: {
        HtmlReportOptions options;
        options.choice = request.choice;
        options.untitled = request.untitled;
        // The HTML page and the grade CSV are built whole and handed to put as one piece.
        return put(htmlReport(attempts, request.test, options));
    }
    case ReportFormat::Json:
        return writeJsonReport(put, attempts, skipped, request.test, request.choice);
    case ReportFormat::MoodleGrades:
        return put(moodleGrades(attempts, request.test, request.untitled).csv);
    case ReportFormat::Xapi:
        return writeXapiStatements(put, attempts, xapiOptions(request));
    case ReportFormat::Csv:
    case ReportFormat::Pdf:
        break;
    }
    const QVector<TestAnalysis> analyses = analyseTests(attempts, QString(), request.choice);
    return writeCsvReport(put, attempts, allItems(analyses), analysisNotes(analyses));
}

ReportOutcome readAndWrite(const ReportRequest &request, const PdfReportWriter &pdfWriter,
                           const ReportProgress &progress)
{
    // Request faults are reported before folder faults, and both before any file is read.
    QString fault = requestFault(request, pdfWriter);
    if (fault.isEmpty())
        fault = folderFault(request);
    if (!fault.isEmpty())
        return failed(ReportOutcome::Result::BadRequest, fault);

    // progress goes straight to the loader.
    ResultsCollection collection = loadResults({request.folder}, nullptr, progress);
    // Taken over rather than copied: a school's years of attempts are the most of the memory.
    QVector<Attempt> chosen = std::move(collection.attempts);
    // Narrowed here, so writeReportOf finds nothing of another test and uses this vector without
    // copying it.
    chosen.removeIf([&request](const Attempt &a) { return ofAnotherTest(a, request); });
    // An empty selection is NothingToReport rather than an empty report, so no writer runs on zero
    // attempts.
    ReportOutcome outcome = chosen.isEmpty() ? failed(ReportOutcome::Result::NothingToReport,
                                                      nothingReadReason(request, collection.filesRead))
                                             : writeReportOf(chosen, collection.problems, request, pdfWriter);
    // Moved in last, so the failed outcome also lists what could not be read; it replaces the copy
    // writeReportOf made with the same list.
    outcome.skipped = std::move(collection.problems);
    outcome.filesRead = collection.filesRead;
    return outcome;
}

} // namespace

std::optional<ReportFormat> reportFormatFromText(const QString &text)
{
    // Case-insensitive, so "CSV" and "Csv" both give Csv; any other word, "moodle_grades" say,
    // gives none.
    const QString word = text.toLower();
    if (word == QLatin1String("csv"))
        return ReportFormat::Csv;
    if (word == QLatin1String("html"))
        return ReportFormat::Html;
    if (word == QLatin1String("json"))
        return ReportFormat::Json;
    if (word == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    if (word == QLatin1String("moodle-grades"))
        return ReportFormat::MoodleGrades;
    if (word == QLatin1String("xapi"))
        return ReportFormat::Xapi;
    return std::nullopt;
}

ReportOutcome writeReportOf(const QVector<Attempt> &attempts, const QVector<ReadProblem> &skipped,
                            const ReportRequest &request, const PdfReportWriter &pdfWriter)
{
    // Checked again for callers that hand in attempts directly, without going through
    // readAndWrite.
    if (const QString fault = requestFault(request, pdfWriter); !fault.isEmpty())
        return failed(ReportOutcome::Result::BadRequest, fault);
    // A window hands in every attempt it read; the tables of the CSV are of the test's alone.
    QVector<Attempt> ofTest;
    // Copies only when some attempt is of another test; otherwise reported refers to the caller's
    // vector.
    const bool narrowed = std::any_of(attempts.begin(), attempts.end(),
                                      [&request](const Attempt &a) { return ofAnotherTest(a, request); });
    if (narrowed)
        std::copy_if(attempts.begin(), attempts.end(), std::back_inserter(ofTest),
                     [&request](const Attempt &a) { return !ofAnotherTest(a, request); });
    const QVector<Attempt> &reported = narrowed ? ofTest : attempts;

    ReportOutcome outcome;
    outcome.skipped = skipped;
    outcome.attempts = static_cast<int>(reported.size());
    outcome.notes = gradeNotes(reported, request);
    // With no file named, the text goes to textOut piece by piece, or else is gathered into
    // outcome.text.
    if (request.outFile.isEmpty()) {
        if (request.textOut) {
            writeReportText(reported, skipped, request, request.textOut);
        } else {
            writeReportText(reported, skipped, request, [&outcome](const QString &piece) {
                outcome.text += piece;
                return true;
            });
        }
        return outcome;
    }
    // A failed save keeps the counts, skipped list and notes, but leaves file empty.
    const Expected<void> saved = saveReport(reported, skipped, request, pdfWriter);
    if (!saved) {
        outcome.result = ReportOutcome::Result::CannotWrite;
        outcome.error = saved.error();
        return outcome;
    }
    outcome.file = request.outFile;
    return outcome;
}

ReportOutcome runReportJob(const ReportRequest &request, const PdfReportWriter &pdfWriter,
                           const ReportProgress &progress)
{
    // The loaded collection is freed when readAndWrite returns, before the trim below.
    ReportOutcome outcome = readAndWrite(request, pdfWriter, progress);
#ifdef __GLIBC__
    // The class is gone by now; what it held goes back to the system rather than
    // stay with the process while the report is handed on (to a pipe, say).
    malloc_trim(0);
#endif
    return outcome;
}

} // namespace quorbel
