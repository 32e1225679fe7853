/*
 * Decides from the arguments whether the program runs a command without its window, and runs it:
 * std::nullopt tells the caller to open the window, a number is the exit status. handleCommandLine
 * makes a QCoreApplication, or a QGuiApplication on the offscreen platform when a PDF must be laid
 * out, installs the translations and passes on to runCommandLine. That checks the sitting options,
 * strips them with the language and toolkit options, builds a QCommandLineParser from the table in
 * commands(), makes sure one command is given and that every setting set belongs to it, and runs
 * it. withOutputChecked then turns output lost on its way to the standard output into a failure,
 * and writeThrough and writeDirectly bring finished files to the standard output, a device or a
 * pipe.
 */
#include "app/commandline.h"

#include "app/language.h"

#include "base/atomicfile.h"
#include "checker/checker.h"
#include "classlist/classlist.h"
#include "classresults/itemanalysis.h"
#include "classresultswindow/pdfreport.h"
#include "jobs/convertjob.h"
#include "jobs/reportjob.h"
#include "papertest/papertest.h"
#include "printing/paperpdf.h"
#include "server/inprogress.h"
#include "server/outbox.h"
#include "server/serverlogin.h"
#include "server/serverresults.h"
#include "server/serverschema.h"
#include "snapshot/snapshot.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quorbel {

namespace {

// Given for arguments that make no sense, before anything is read or written.
constexpr int kBadArguments = 2;
// Also returned when the target of a report or PDF cannot be checked or written; several commands
// return 1 for other failures too, so 1 alone does not tell which.
constexpr int kCannotWrite = 1;

// One thing the program can do without its window. A further command is one more
// entry in commands(): its option, the options that only go with it, and what it
// does with the parsed arguments.
struct Command
{
    // The command's own option, whose presence picks it.
    QCommandLineOption option;
    // Options that only make sense with this command; one option may stand in several lists, such
    // as -o for --report, --convert and --print.
    QList<QCommandLineOption> settings;
    // Gets the parsed arguments and gives the exit status, which withOutputChecked may still
    // change.
    int (*run)(const QCommandLineParser &parser, QTextStream &out, QTextStream &err);
};

// The texts are marked for lupdate where they are written and looked up later, by
// translated(), once a translator is installed.
QCommandLineOption untranslatedOption(const QStringList &names, const char *description,
                                      const char *valueName = nullptr)
{
    // Without a value name the option is a flag that takes no value.
    return QCommandLineOption(names, QString::fromUtf8(description),
                              valueName ? QString::fromUtf8(valueName) : QString());
}

const QCommandLineOption kReportTest = untranslatedOption(
    QStringList{QStringLiteral("test")},
    QT_TRANSLATE_NOOP("CommandLine", "With --report: only the attempts at the test of this title."),
    QT_TRANSLATE_NOOP("CommandLine", "TITLE"));
// The value name lists the literal values and is not marked for lupdate; translated() still passes
// it through translate(), which gives the text back unchanged when it finds no translation.
const QCommandLineOption kReportFormat = untranslatedOption(
    QStringList{QStringLiteral("format")},
    QT_TRANSLATE_NOOP("CommandLine",
                      "With --report: csv (the default), html, json (for scripts; its schema is in the "
                      "README), pdf (needs -o), moodle-grades (Moodle's grade import CSV) or xapi "
                      "(xAPI statements as JSON)."),
    "csv|html|json|pdf|moodle-grades|xapi");
const QCommandLineOption kReportPassMark = untranslatedOption(
    QStringList{QStringLiteral("pass-mark")},
    QT_TRANSLATE_NOOP("CommandLine", "With --report --format xapi: the score in percent from which an "
                                     "attempt is passed; without it, attempts are completed."),
    QT_TRANSLATE_NOOP("CommandLine", "PERCENT"));
const QCommandLineOption kReportAttempts = untranslatedOption(
    QStringList{QStringLiteral("attempts")},
    QT_TRANSLATE_NOOP("CommandLine", "With --report: which attempts of each student the test and question "
                                     "statistics count: first (the default), last, best or all."),
    "first|last|best|all");
// Shared by --report, --convert and --print; runCommandLine adds it to the parser once, under its
// first name, o.
const QCommandLineOption kOutputFile = untranslatedOption(
    QStringList{QStringLiteral("o"), QStringLiteral("output")},
    QT_TRANSLATE_NOOP("CommandLine", "With --report: write the report to FILE instead of "
                                     "the standard output. With --convert: the file (or "
                                     "folder) to write. With --print: the PDF to write. FILE may be a "
                                     "device or a pipe, or - for the standard output."),
    QT_TRANSLATE_NOOP("CommandLine", "FILE"));
const QCommandLineOption kConvertFrom = untranslatedOption(
    QStringList{QStringLiteral("from")},
    QT_TRANSLATE_NOOP("CommandLine", "With --convert: the format of the files read (quorbel, "
                                     "aiken, gift, moodle, cards, kvtml, qti) instead of "
                                     "telling it by name and content."),
    QT_TRANSLATE_NOOP("CommandLine", "FORMAT"));
const QCommandLineOption kConvertTo = untranslatedOption(
    QStringList{QStringLiteral("to")},
    QT_TRANSLATE_NOOP("CommandLine", "With --convert: the format to write instead of telling it "
                                     "by the output's extension."),
    QT_TRANSLATE_NOOP("CommandLine", "FORMAT"));
// Shared by --convert and --print, with a different default in each: 1 for --convert, a drawn seed
// for --print.
const QCommandLineOption kConvertSeed = untranslatedOption(
    QStringList{QStringLiteral("seed")},
    QT_TRANSLATE_NOOP("CommandLine", "With --convert: draws the wrong choices written, so that "
                                     "the same seed writes the same file (default 1). With --print: "
                                     "draws the versions, so that the same seed prints the same "
                                     "versions (default: a new seed, which is printed)."),
    QT_TRANSLATE_NOOP("CommandLine", "N"));
const QCommandLineOption kConvertMatching = untranslatedOption(
    QStringList{QStringLiteral("matching")},
    QT_TRANSLATE_NOOP("CommandLine", "With --convert to moodle or gift: one matching question "
                                     "per stationary part instead of multiple choice."));

const QCommandLineOption kPrintVersions = untranslatedOption(
    QStringList{QStringLiteral("versions")},
    QT_TRANSLATE_NOOP("CommandLine", "With --print: how many versions to print, from 1 (the default) to 26, "
                                     "each with its own order of questions and choices."),
    QT_TRANSLATE_NOOP("CommandLine", "N"));
const QCommandLineOption kPageSize = untranslatedOption(
    QStringList{QStringLiteral("page-size")},
    QT_TRANSLATE_NOOP("CommandLine", "With --print: the paper, A4 or Letter (the default is the one "
                                     "used where the system's language settings are)."),
    "A4|Letter");

// Also accepted alone, without any command, to give the window its server; runCommandLine checks
// its URL then.
const QCommandLineOption kResultsServer = untranslatedOption(
    QStringList{QStringLiteral("results-server")},
    QT_TRANSLATE_NOOP("CommandLine", "With --upload-results, --outbox or --in-progress: the results server, "
                                     "postgresql://user@host:port/database, instead of the one in the "
                                     "settings. The password comes from the PostgreSQL password file or the "
                                     "settings, never from the command line."),
    "URL");

// The options shared by several commands are made once, before any translator is
// installed; the parser gets a copy with the description in the user's language.
QCommandLineOption translated(QCommandLineOption option)
{
    // translate() looks the text up by its source, so the description passed in must still be the
    // untranslated one; commands() keeps those originals and each call here works on a copy.
    option.setDescription(
        QCoreApplication::translate("CommandLine", option.description().toUtf8().constData()));
    if (!option.valueName().isEmpty())
        option.setValueName(
            QCoreApplication::translate("CommandLine", option.valueName().toUtf8().constData()));
    return option;
}

QString standardOutputError(const QString &reason)
{
    //: %1 is the operating system's reason.
    return QCoreApplication::translate("CommandLine", "the standard output cannot be written: %1.")
        .arg(reason);
}

// Hands the bytes of a finished file to the standard output or into a device or
// pipe.
Expected<void> writeDirectly(const QString &target, const QByteArray &bytes, QTextStream &out)
{
    // The text stream is flushed before the raw bytes go to its device, so what it had queued
    // comes out first and the order on the output is kept. Writing to the device passes the bytes
    // of a PDF unchanged; only a stream without a device takes them decoded as UTF-8.
    if (isStandardOutput(target)) {
        // A failure here stays on the device, where the check at the end of every
        // command finds it and tells it once.
        out.flush();
        if (QIODevice *device = out.device())
            device->write(bytes);
        else
            out << QString::fromUtf8(bytes);
        return {};
    }
    // From writeThrough, any other target here is a device or a pipe.
    return writeIntoStream(target, bytes);
}

// Runs produce on a file of the given name in a temporary folder and then hands
// what it wrote to target, when target cannot take a file of its own; otherwise
// runs produce on target itself. produce returns the exit status.
int writeThrough(const QString &target, const QString &name, QTextStream &out, QTextStream &err,
                 const std::function<int(const QString &path)> &produce)
{
    // A plain file is written by produce itself; only the standard output, a device or a pipe goes
    // through a temporary file called name, whose extension goes with the format.
    if (!isStandardOutput(target) && !isStream(target))
        return produce(target);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        err << "quorbel: " << writeErrorText(QDir::tempPath(), folder.errorString()) << '\n';
        return kCannotWrite;
    }
    const QString path = folder.filePath(name);
    const int status = produce(path);
    QFile written(path);
    // produce wrote nothing, for instance when it failed before writing; its status is returned
    // and nothing is handed on.
    if (!written.exists())
        return status;
    if (!written.open(QIODevice::ReadOnly)) {
        err << "quorbel: " << writeErrorText(path, written.errorString()) << '\n';
        return kCannotWrite;
    }
    // The whole file is read into memory and handed on at once.
    const Expected<void> copied = writeDirectly(target, written.readAll(), out);
    if (!copied) {
        err << "quorbel: " << copied.error().message << '\n';
        return kCannotWrite;
    }
    // produce's status is kept even when the copy succeeded, so a report with unread files still
    // ends with 1 after reaching a pipe.
    return status;
}

void printFindings(QTextStream &out, const QString &file, const QVector<Finding> &findings)
{
    // One line per finding, as "test.txt:12: <severity>: message"; the line part is left out when
    // the finding has no line above 0.
    for (const Finding &finding : findings) {
        out << file;
        if (finding.line > 0)
            out << ':' << finding.line;
        out << ": " << severityName(finding.severity) << ": " << finding.message << '\n';
    }
}

int checkFiles(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        err << "quorbel: "
            << QCoreApplication::translate("CommandLine", "--check needs at least one test file.") << '\n';
        return kBadArguments;
    }
    // Stays true only while every file passes; a failing file does not stop the others from being
    // checked and printed.
    bool allTests = true;
    for (const QString &file : files) {
        // A class list stands beside the tests it gives extra time on: a teacher checks it too.
        if (QFileInfo(file).fileName().compare(QLatin1String(kClassListFileName), Qt::CaseInsensitive) == 0) {
            // Matched on the file name alone, in any case; a class list passes unless one of its
            // findings is an error, whether or not it is a test.
            const QVector<Finding> findings = checkClassList(file);
            allTests = allTests && std::none_of(findings.cbegin(), findings.cend(), [](const Finding &f) {
                           return f.severity == Severity::Error;
                       });
            printFindings(out, file, findings);
            continue;
        }
        const CheckReport report = checkTestFile(file);
        // A test file fails when it is no test at all or when its report has errors.
        allTests = allTests && report.isTest && !report.hasErrors();
        printFindings(out, file, report.findings);
    }
    // 1 as soon as any file failed, 0 otherwise.
    return allTests ? 0 : 1;
}

// What --convert is asked to do, or nothing when its arguments say nothing sensible
// (told on err).
std::optional<ConvertRequest> convertRequest(const QCommandLineParser &parser, QTextStream &err)
{
    // Prints why and gives no request, which the caller turns into status 2.
    const auto bad = [&err](const QString &why) -> std::optional<ConvertRequest> {
        err << "quorbel: " << why << '\n';
        return std::nullopt;
    };
    ConvertRequest request;
    request.inputs = parser.positionalArguments();
    request.output = parser.value(kOutputFile);
    // Both the inputs and -o are needed; with either missing nothing else is looked at.
    if (request.inputs.isEmpty() || request.output.isEmpty())
        return bad(
            QCoreApplication::translate("CommandLine", "--convert needs files to read and -o OUT to write."));
    if (parser.isSet(kConvertFrom)) {
        // A name --from does not know is refused here rather than left to telling the format by
        // name and content.
        request.from = formatFromKey(parser.value(kConvertFrom));
        if (!request.from)
            return bad(QCoreApplication::translate("CommandLine", "--from knows no format \u201C%1\u201D.")
                           .arg(parser.value(kConvertFrom)));
    }
    if (parser.isSet(kConvertSeed)) {
        bool ok = false;
        // Without --seed the request keeps its own default seed.
        request.options.seed = parser.value(kConvertSeed).toULongLong(&ok);
        if (!ok)
            return bad(
                QCoreApplication::translate("CommandLine", "--seed takes a whole number, not \u201C%1\u201D.")
                    .arg(parser.value(kConvertSeed)));
    }
    request.options.matching = parser.isSet(kConvertMatching);
    // Ending in a slash marks a folder even when it does not exist yet: "out/" is a folder, "out"
    // only if a folder of that name exists.
    request.toFolder = QFileInfo(request.output).isDir() || request.output.endsWith(u'/');
    // --to wins; without it a folder gives no format, so converting into a folder needs --to, and
    // a file takes its format from its name. "-o cards/" without --to is refused with the message
    // that names --to.
    const std::optional<Format> to =
        parser.isSet(kConvertTo) ? formatFromKey(parser.value(kConvertTo))
                                 : (request.toFolder ? std::nullopt : formatFromOutputName(request.output));
    if (!to)
        return bad(parser.isSet(kConvertTo)
                       ? QCoreApplication::translate("CommandLine", "--to knows no format \u201C%1\u201D.")
                             .arg(parser.value(kConvertTo))
                       : QCoreApplication::translate(
                             "CommandLine", "the format to write cannot be told from \u201C%1\u201D; name it "
                                            "with --to.")
                             .arg(request.output));
    request.to = *to;
    return request;
}

// Writes the questions of one or more files in another format: each file to a file
// of its own when the output is a folder, all of them into one file otherwise.
int convertFiles(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    std::optional<ConvertRequest> request = convertRequest(parser, err);
    if (!request)
        return kBadArguments;
    // The job calls this when its output is the standard output; the bytes go there unchanged.
    request->standardOutput = [&out](const QByteArray &bytes) {
        // Fails only on the device, where the check at the end of every command finds it.
        (void)writeDirectly(QStringLiteral("-"), bytes, out);
    };
    const ConvertOutcome outcome = runConvertJob(*request);
    // A refused job wrote nothing; the reason goes to err and the status is 1.
    if (outcome.refused) {
        err << "quorbel: " << outcome.refused->message << '\n';
        return kCannotWrite;
    }
    // The converted file itself takes the standard output; what was dropped or changed goes beside it.
    QTextStream &notes = isStandardOutput(request->output) ? err : out;
    for (const ConvertNote &note : outcome.notes) {
        switch (note.kind) {
        case ConvertNote::Kind::Findings:
            printFindings(notes, note.file, note.findings);
            break;
        case ConvertNote::Kind::Problem:
            err << "quorbel: " << note.message << '\n';
            break;
        case ConvertNote::Kind::WouldReplace:
            err << "quorbel: "
                << QCoreApplication::translate(
                       "CommandLine", "\u201C%1\u201D is not written: it would replace a file this "
                                      "command reads or has written. Convert \u201C%2\u201D on its own.")
                       .arg(note.file, note.input)
                << '\n';
            break;
        }
    }
    // 0 when at least one file was written, even with notes printed; 1 when nothing was.
    return outcome.written.isEmpty() ? 1 : 0;
}

// The results server named on the command line, or else in the settings (a lab's
// system-wide settings among them), with the settings' password when it is their server.
Expected<ServerLogin> resultsServerLogin(const QString &fromCommandLine)
{
    // The settings are read even when the command line names a server, since serverLogin may take
    // their password for it.
    const ServerSettings settings = serverSettings();
    // Refused, which the callers turn into status 2, only when neither names a server.
    if (fromCommandLine.isEmpty() && settings.url.isEmpty())
        return makeError(Error::Code::Refused,
                         QCoreApplication::translate("CommandLine",
                                                     "No results server: name one with --results-server URL "
                                                     "or in the settings (results/server)."));
    return serverLogin(fromCommandLine, settings);
}

// The report of the attempts on a results server, as runReportJob writes that of a folder.
ReportOutcome serverReport(const ReportRequest &request, const PdfReportWriter &pdf)
{
    ReportOutcome outcome;
    // For a server report, request.folder holds the server's URL, which is why it is passed as the
    // command-line server.
    const Expected<ServerLogin> login = resultsServerLogin(request.folder);
    if (!login) {
        // A login that cannot be made counts as a bad request, status 2; a server that cannot be
        // read counts as nothing to report, status 1.
        outcome.result = ReportOutcome::Result::BadRequest;
        outcome.error = login.error();
        return outcome;
    }
    Expected<ResultsCollection> collection = loadServerResults(*login, request.test, request.untitled);
    if (!collection) {
        outcome.result = ReportOutcome::Result::NothingToReport;
        outcome.error = collection.error();
        return outcome;
    }
    // The message names the test when --test was given, so a wrong title can be told from an empty
    // server.
    if (collection->attempts.isEmpty()) {
        outcome.result = ReportOutcome::Result::NothingToReport;
        outcome.error =
            makeError(Error::Code::Failed, request.test.isEmpty()
                                               ? QStringLiteral("No results block could be read.")
                                               : QStringLiteral("No attempt at the test \u201C") +
                                                     request.test + QStringLiteral("\u201D could be read."));
        outcome.skipped = collection->problems;
        return outcome;
    }
    // writeReportOf's outcome replaces this one whole; filesRead is set after it so it is not
    // lost.
    outcome = writeReportOf(collection->attempts, collection->problems, request, pdf);
    outcome.filesRead = collection->filesRead;
    return outcome;
}

// Prints what the report job read past and why it wrote nothing, and gives the exit status.
int reportStatus(const ReportOutcome &outcome, QTextStream &out, QTextStream &err)
{
    // Nothing to report, unread files and a failed write all end with 1, bad arguments with 2;
    // only the messages on err tell the first three apart.
    constexpr int kNothingToReport = 1;
    // As --check fails when one of its files has errors: the report of the rest is
    // written, but it is not the class's whole report, and a script must know.
    constexpr int kFilesUnread = 1;
    // What was read past is told even when the report was written, each as "file, line N: reason",
    // the line left out when it is 0 or less.
    for (const ReadProblem &p : outcome.skipped) {
        err << QDir::toNativeSeparators(p.file);
        if (p.line > 0)
            err << ", line " << p.line;
        err << ": " << p.reason << "\n";
    }
    for (const QString &note : outcome.notes)
        err << note << "\n";
    switch (outcome.result) {
    case ReportOutcome::Result::Written:
        break;
    case ReportOutcome::Result::BadRequest:
        err << outcome.error.message << "\n";
        return kBadArguments;
    case ReportOutcome::Result::NothingToReport:
        err << outcome.error.message << "\n";
        return kNothingToReport;
    case ReportOutcome::Result::CannotWrite:
        err << outcome.error.message << "\n";
        return kCannotWrite;
    }
    // A report to the standard output went there as it was written.
    out.flush();
    // Only a problem marked unread turns a written report into status 1; skipped problems without
    // that mark leave it 0.
    const bool unread = std::any_of(outcome.skipped.cbegin(), outcome.skipped.cend(),
                                    [](const ReadProblem &p) { return p.unread; });
    return unread ? kFilesUnread : 0;
}

// Runs the report job on the command's folder and options, the report going to file
// or, when it is empty, to out.
int runReportCommand(const QCommandLineParser &parser, const QString &file, QTextStream &out,
                     QTextStream &err)
{
    const QString formatText = parser.value(kReportFormat);
    // An empty --format means csv; any other text must name a format reportFormatFromText knows,
    // or the command ends with status 2.
    const std::optional<ReportFormat> format = formatText.isEmpty()
                                                   ? std::optional<ReportFormat>(ReportFormat::Csv)
                                                   : reportFormatFromText(formatText);
    if (!format) {
        err << "Unknown report format \u201C" << formatText
            << "\u201D: use csv, html, json, pdf, moodle-grades or xapi.\n";
        return kBadArguments;
    }
    const QString choiceText = parser.value(kReportAttempts);
    // Without --attempts the statistics count each student's first attempt.
    const std::optional<AttemptChoice> choice = choiceText.isEmpty()
                                                    ? std::optional<AttemptChoice>(AttemptChoice::First)
                                                    : attemptChoiceFromText(choiceText);
    if (!choice) {
        err << "Unknown choice of attempts \u201C" << choiceText << "\u201D: use first, last, best or all.\n";
        return kBadArguments;
    }
    ReportRequest request;
    if (parser.isSet(kReportPassMark)) {
        bool isNumber = false;
        // Read in the C locale, so "62.5" is accepted wherever the program runs and "62,5" is not;
        // 0 and 100 themselves are accepted.
        const double mark = QLocale::c().toDouble(parser.value(kReportPassMark), &isNumber);
        if (!isNumber || mark < 0 || mark > 100) {
            err << "The pass mark \u201C" << parser.value(kReportPassMark)
                << "\u201D is not a percentage from 0 to 100.\n";
            return kBadArguments;
        }
        request.passMark = mark;
    }
    // The value of --report: a folder, or a server URL told apart by isServerUrl below.
    request.folder = parser.value(QStringLiteral("report"));
    request.test = parser.value(kReportTest);
    request.format = *format;
    request.choice = *choice;
    request.outFile = file;
    // With no file, the report's text goes piece by piece into out as it is made.
    if (file.isEmpty()) {
        // Fails only on the device, where the check at the end of every command finds it.
        request.textOut = [&out](const QString &piece) {
            out << piece;
            return true;
        };
    }
    // Handed to the job so it can write a PDF when the format asks for one.
    const PdfReportWriter pdf = [](const QString &path, const QVector<Attempt> &attempts,
                                   const QString &title, AttemptChoice chosen, bool untitled) {
        return writePdfReport(path, attempts, title, ChartPainter(), chosen, untitled);
    };
    // A server URL takes the same request and the same reporting of its outcome as a folder.
    if (isServerUrl(request.folder))
        return reportStatus(serverReport(request, pdf), out, err);
    return reportStatus(runReportJob(request, pdf), out, err);
}

int writeReport(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    // --report takes its folder as its value, so any positional argument is one too many.
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty()) {
        err << "quorbel: "
            << QCoreApplication::translate("CommandLine",
                                           "--report reads one folder; \u201C%1\u201D is one too many.")
                   .arg(extra.first())
            << '\n';
        return kBadArguments;
    }
    const QString output = parser.value(kOutputFile);
    // The target is checked only when -o was given; without it the report goes to the standard
    // output.
    if (const Expected<void> target = checkTarget(output, false); !output.isEmpty() && !target) {
        err << "quorbel: " << target.error().message << '\n';
        return kCannotWrite;
    }
    // Lower-cased for the name of the temporary file and the test for pdf: "--format PDF" makes
    // report.pdf.
    const QString kind = parser.value(kReportFormat).toLower();
    const auto report = [&](const QString &file) { return runReportCommand(parser, file, out, err); };
    // Text reports already know the standard output; only a PDF goes there through a file.
    if (isStandardOutput(output) && kind != QLatin1String("pdf"))
        return report(QString());
    // When the output is the standard output, a text report streams into out above; otherwise
    // writeThrough runs the report straight on a plain file and through a temporary copy, named
    // after the format and report.csv when none was given, for a pipe, a device or a PDF to the
    // standard output.
    return writeThrough(output, QStringLiteral("report.") + (kind.isEmpty() ? QStringLiteral("csv") : kind),
                        out, err, report);
}

// Prints a test as a PDF for paper, in one or more versions with their answer keys.
int printTest(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    const auto bad = [&err](const QString &why) {
        err << "quorbel: " << why << '\n';
        return kBadArguments;
    };
    const QStringList extra = parser.positionalArguments();
    // --print takes its test as its value, so any positional argument is one too many.
    if (!extra.isEmpty())
        return bad(QCoreApplication::translate("CommandLine",
                                               "--print reads one test; \u201C%1\u201D is one too many.")
                       .arg(extra.first()));
    const QString testPath = parser.value(QStringLiteral("print"));
    const QString output = parser.value(kOutputFile);
    if (testPath.isEmpty() || output.isEmpty())
        return bad(
            QCoreApplication::translate("CommandLine", "--print needs a test and -o OUT.pdf to write."));
    int versions = 1;
    if (parser.isSet(kPrintVersions)) {
        bool ok = false;
        versions = parser.value(kPrintVersions).toInt(&ok);
        // From 1 to kMaxPaperVersions; text that is no whole number fails the same way.
        if (!ok || versions < 1 || versions > kMaxPaperVersions)
            return bad(QCoreApplication::translate(
                           "CommandLine", "--versions takes a whole number from 1 to %1, not \u201C%2\u201D.")
                           .arg(kMaxPaperVersions)
                           .arg(parser.value(kPrintVersions)));
    }
    // Drawn when --seed is absent: bounded excludes its upper end, so the seed runs from 1 to
    // 999999999, and it is printed at the end so the same versions can be printed again with
    // --seed.
    quint64 seed = 0;
    if (parser.isSet(kConvertSeed)) {
        bool ok = false;
        seed = parser.value(kConvertSeed).toULongLong(&ok);
        if (!ok)
            return bad(
                QCoreApplication::translate("CommandLine", "--seed takes a whole number, not \u201C%1\u201D.")
                    .arg(parser.value(kConvertSeed)));
    } else {
        // Small enough to type again.
        seed = QRandomGenerator::global()->bounded(1U, 1000000000U);
    }
    // The system locale's paper, replaced by --page-size when given.
    PaperSize size = defaultPaperSize(QLocale::system());
    if (parser.isSet(kPageSize)) {
        const std::optional<PaperSize> named = paperSizeFromName(parser.value(kPageSize));
        if (!named)
            return bad(QCoreApplication::translate("CommandLine",
                                                   "--page-size takes A4 or Letter, not \u201C%1\u201D.")
                           .arg(parser.value(kPageSize)));
        size = *named;
    }
    // Checked before any printing, so a target that cannot be written fails with status 1 before
    // the test is read.
    if (const Expected<void> target = checkTarget(output, false); !target) {
        err << "quorbel: " << target.error().message << '\n';
        return kCannotWrite;
    }
    // produce returns 1 when the test cannot be read or printed, and writeThrough passes that on.
    const int status = writeThrough(output, QStringLiteral("test.pdf"), out, err, [&](const QString &path) {
        const Expected<void> printed = printTestFile(testPath, path, seed, versions, size);
        if (!printed) {
            err << "quorbel: " << printed.error().message << '\n';
            return 1;
        }
        return 0;
    });
    if (status == 0) {
        // The PDF itself may take the standard output; the seed goes beside it.
        QTextStream &notes = isStandardOutput(output) ? err : out;
        // %n picks the plural form from versions: 3 gives the text for three versions.
        notes << QCoreApplication::translate("CommandLine", "%n version(s) printed on %1 with seed %2.",
                                             nullptr, versions)
                     .arg(paperSizeName(size))
                     .arg(seed)
              << '\n';
    }
    return status;
}

// Creates or upgrades the results server's schema and roles.
int setUpResultsServer(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    // --setup-server takes the URL as its own value, never from the settings; a URL that cannot be
    // parsed gives status 2, a setup that fails gives 1.
    const Expected<ServerLogin> login = parseServerUrl(parser.value(QStringLiteral("setup-server")));
    if (!login) {
        err << "quorbel: " << login.error().message << '\n';
        return kBadArguments;
    }
    const Expected<SchemaOutcome> done = setUpServer(*login);
    if (!done) {
        err << "quorbel: " << done.error().message << '\n';
        return kCannotWrite;
    }
    // The same version before and after means there was nothing to do.
    if (done->before == done->after)
        out << QCoreApplication::translate("CommandLine", "The results server %1 is up to date (version %2).")
                   .arg(login->displayText())
                   .arg(done->after)
            << '\n';
    else
        out << QCoreApplication::translate("CommandLine",
                                           "The results server %1 was set up: version %2 to %3.")
                   .arg(login->displayText())
                   .arg(done->before)
                   .arg(done->after)
            << '\n';
    return 0;
}

// Brings the results files below folders to the results server.
int uploadResultsFiles(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    const Expected<ServerLogin> login = resultsServerLogin(parser.value(kResultsServer));
    if (!login) {
        err << "quorbel: " << login.error().message << '\n';
        return kBadArguments;
    }
    // The option's own value is the first folder and positional arguments add more:
    // "--upload-results A B C" uploads A, B and C.
    const QStringList folders =
        QStringList{parser.value(QStringLiteral("upload-results"))} + parser.positionalArguments();
    const Expected<UploadSummary> summary = uploadResults(folders, *login);
    if (!summary) {
        err << "quorbel: " << summary.error().message << '\n';
        return kCannotWrite;
    }
    // Problems with single files are told, but the command still ends with 0 once the upload
    // itself succeeded.
    for (const ReadProblem &p : summary->problems) {
        err << QDir::toNativeSeparators(p.file);
        if (p.line > 0)
            err << ", line " << p.line;
        err << ": " << p.reason << "\n";
    }
    out << QCoreApplication::translate(
               "CommandLine", "%1 results files, %2 attempts: %3 new on the server, %4 there already.")
               .arg(summary->files)
               .arg(summary->attempts)
               .arg(summary->added)
               .arg(summary->alreadyThere)
        << '\n';
    return 0;
}

// Lists the attempts that wait for the results server on this machine, sending them
// first when a server is named.
int listOutbox(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    // The outbox lives in the program's data folder on this machine.
    const Outbox outbox(outboxFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (parser.isSet(kResultsServer)) {
        const Expected<ServerLogin> login = resultsServerLogin(parser.value(kResultsServer));
        if (!login) {
            err << "quorbel: " << login.error().message << '\n';
            return kBadArguments;
        }
        // A failed send is told but does not stop the listing; the status then comes from what
        // still waits.
        const Outbox::Sent sent = outbox.send(*login, QStringLiteral("quorbel-outbox"));
        if (!sent.error.message.isEmpty())
            err << "quorbel: " << sent.error.message << '\n';
    }
    // Counted apart: lupdate loses a message whose call holds a template's angle brackets.
    const int waiting = static_cast<int>(outbox.waiting().size());
    // One tab-separated line per waiting attempt: name, title, stamp and the file it came from.
    for (const Outbox::Waiting &each : outbox.waitingAttempts())
        out << each.attempt.name << '\t' << each.attempt.title << '\t' << each.attempt.stamp << '\t'
            << QDir::toNativeSeparators(each.submission.sourceFile) << '\n';
    out << QCoreApplication::translate("CommandLine", "%n attempt(s) wait for the results server.", nullptr,
                                       waiting)
        << '\n';
    // 1 while any attempt waits, also after a send that left some.
    return waiting == 0 ? 0 : 1;
}

// Lists the attempts being taken, as their latest states reached the results server.
int listInProgress(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    const Expected<ServerLogin> login = resultsServerLogin(parser.value(kResultsServer));
    if (!login) {
        err << "quorbel: " << login.error().message << '\n';
        return kBadArguments;
    }
    const Expected<QVector<AttemptInProgress>> found = attemptsInProgress(*login);
    if (!found) {
        err << "quorbel: " << found.error().message << '\n';
        return 1;
    }
    // One tab-separated line per attempt, the time received shown in local time.
    for (const AttemptInProgress &each : *found)
        out << each.attempt.name << '\t' << each.attempt.title << '\t' << progressText(each.attempt) << '\t'
            << each.received.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << '\t'
            << each.from << '\n';
    const int count = static_cast<int>(found->size());
    out << QCoreApplication::translate("CommandLine", "%n attempt(s) in progress.", nullptr, count) << '\n';
    // 0 even when no attempt is in progress.
    return 0;
}

// Built once, on the first call, from untranslated texts; this order is the order in which
// runCommandLine adds the options and searches for the chosen command and for the command a stray
// setting belongs to.
const std::vector<Command> &commands()
{
    static const std::vector<Command> list{
        {untranslatedOption(
             QStringList{QStringLiteral("check")},
             QT_TRANSLATE_NOOP("CommandLine",
                               "Check the test files given and print, one line each, what a "
                               "teacher should know about them. Exit status 1 when a file is no "
                               "test or has errors.")),
         {},
         &checkFiles},
        {untranslatedOption(
             QStringList{QStringLiteral("report")},
             QT_TRANSLATE_NOOP("CommandLine",
                               "Read every results file in or below FOLDER (or every attempt on a "
                               "results server, postgresql://user@host/database) and write the attempts "
                               "and question tables without opening a window. Exit status 1 when "
                               "nothing could be read or written."),
             QT_TRANSLATE_NOOP("CommandLine", "FOLDER")),
         {kReportTest, kReportFormat, kOutputFile, kReportAttempts, kReportPassMark},
         &writeReport},
        {untranslatedOption(
             QStringList{QStringLiteral("convert")},
             QT_TRANSLATE_NOOP("CommandLine",
                               "Read the files given, in any format Quorbel knows (Moodle XML, GIFT, "
                               "Aiken, QTI 2.1 packages, KVTML, Anki or Quizlet text, Quorbel tests), "
                               "and write their questions to -o OUT, printing what was dropped or "
                               "changed. Exit status 1 when nothing could be converted or written.")),
         {kOutputFile, kConvertFrom, kConvertTo, kConvertSeed, kConvertMatching},
         &convertFiles},
        {untranslatedOption(
             QStringList{QStringLiteral("print")},
             QT_TRANSLATE_NOOP("CommandLine",
                               "Write the test TEST as a PDF for paper to -o OUT.pdf: its questions "
                               "with lettered choices, a line for the name and an answer key per "
                               "version. Exit status 1 when the test cannot be read or the PDF "
                               "cannot be written."),
             QT_TRANSLATE_NOOP("CommandLine", "TEST")),
         {kOutputFile, kConvertSeed, kPrintVersions, kPageSize},
         &printTest},
        {untranslatedOption(
             QStringList{QStringLiteral("setup-server")},
             QT_TRANSLATE_NOOP("CommandLine",
                               "Create or upgrade the results server's tables and its roles "
                               "quorbel_student and quorbel_teacher at URL. Running it again changes "
                               "nothing."),
             "URL"),
         {},
         &setUpResultsServer},
        {untranslatedOption(
             QStringList{QStringLiteral("upload-results")},
             QT_TRANSLATE_NOOP("CommandLine",
                               "Bring every results file in or below FOLDER (and the further folders "
                               "given) to the results server; an attempt it has already is not added "
                               "again."),
             QT_TRANSLATE_NOOP("CommandLine", "FOLDER")),
         {kResultsServer},
         &uploadResultsFiles},
        {untranslatedOption(QStringList{QStringLiteral("outbox")},
                            QT_TRANSLATE_NOOP("CommandLine",
                                              "List the attempts of this machine that have not yet reached "
                                              "the results server (with --results-server: send them first). "
                                              "Exit status 1 when some wait.")),
         {kResultsServer},
         &listOutbox},
        {untranslatedOption(QStringList{QStringLiteral("in-progress")},
                            QT_TRANSLATE_NOOP("CommandLine",
                                              "List the attempts being taken now, as far as each has reached "
                                              "the results server: student, test, how far it got, when it "
                                              "was last heard of and from which login.")),
         {kResultsServer},
         &listInProgress},
    };
    return list;
}

// Options that the window toolkit reads itself (-style fusion, -platform offscreen):
// left to it, so that they still start the window.
const QStringList kToolkitValueOptions{
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("style"),
    QStringLiteral("stylesheet"),      QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("title"),
};
// Toolkit options that take no value.
const QStringList kToolkitFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};

// Drops the toolkit's own options with their values and keeps the rest in order; arguments[0], the
// program, is always kept. A name may follow one dash or two: "-style fusion" drops two arguments,
// "--style=fusion" one, "-reverse" one, and an option starting with qmljsdebugger is dropped
// alone.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i > 0 && argument.startsWith(u'-')) {
            QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
            const bool joinedValue = name.contains(u'=');
            name = name.section(u'=', 0, 0);
            if (kToolkitFlags.contains(name))
                continue;
            if (kToolkitValueOptions.contains(name) || name.startsWith(QLatin1String("qmljsdebugger"))) {
                // A separate value follows only when none was joined with =.
                if (!joinedValue && kToolkitValueOptions.contains(name))
                    ++i; // its value
                continue;
            }
        }
        kept << argument;
    }
    return kept;
}

// What went to the standard output may not have arrived (a full disk, /dev/full):
// a run whose output was lost has failed, whatever it did besides.
int withOutputChecked(int status, QTextStream &out, QTextStream &err)
{
    // The text stream is flushed first, then the file below it, so that an error in writing shows
    // up now.
    out.flush();
    auto *file = qobject_cast<QFileDevice *>(out.device());
    if (file)
        file->flush(); // down to the system, where a full disk shows
    // Lost when the stream failed or the file reports an error.
    const bool lost = out.status() != QTextStream::Ok || (file && file->error() != QFileDevice::NoError);
    if (!lost)
        return status;
    const QString reason =
        file && file->error() != QFileDevice::NoError
            ? file->errorString()
            : QCoreApplication::translate("CommandLine", "the text could not be handed on");
    err << "quorbel: " << standardOutputError(reason) << '\n';
    err.flush();
    // A failing status is kept; a success becomes 1.
    return status != 0 ? status : kCannotWrite;
}

const QString kExtraTimeOption = QStringLiteral("--extra-time");
const QString kNoTimeLimitOption = QStringLiteral("--no-time-limit");
// The largest factor accepted; the smallest is 1, which leaves the limit as it is.
constexpr double kLargestExtraTime = 10.0;

} // namespace

// Scans every argument after the program's name for --no-time-limit and --extra-time, the factor
// being the next argument or following =; a later --extra-time replaces an earlier factor, and
// other arguments are passed over.
Expected<SittingOptions> sittingOptions(const QStringList &arguments)
{
    SittingOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == kNoTimeLimitOption) {
            options.timeLimitOff = true;
            continue;
        }
        QString value;
        if (argument == kExtraTimeOption) {
            // --extra-time as the last argument has no factor and is refused.
            if (i + 1 >= arguments.size())
                return makeError(
                    Error::Code::Refused,
                    QCoreApplication::translate("CommandLine", "--extra-time needs a factor such as 1.5."));
            value = arguments.at(++i);
        } else if (argument.startsWith(kExtraTimeOption + u'=')) {
            value = argument.mid(kExtraTimeOption.size() + 1);
        } else {
            continue;
        }
        bool isNumber = false;
        // Read in the C locale: "1.5" is accepted, "1,5" is not; 1 and 10 themselves are accepted.
        const double factor = QLocale::c().toDouble(value, &isNumber);
        if (!isNumber || factor < 1.0 || factor > kLargestExtraTime)
            return makeError(Error::Code::Refused, QCoreApplication::translate(
                                                       "CommandLine", "--extra-time takes a factor from 1 to "
                                                                      "10 such as 1.5, not \u201C%1\u201D.")
                                                       .arg(value));
        options.extraTime = factor;
    }
    return options;
}

// Removes the same forms sittingOptions reads, so the parser never sees them: "quorbel
// --extra-time 1.5 --no-time-limit" keeps only "quorbel".
QStringList withoutSittingOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i > 0 && argument == kExtraTimeOption) {
            // Skips the factor too; as the last argument it simply ends the loop.
            ++i; // its value
            continue;
        }
        if (i > 0 && (argument == kNoTimeLimitOption || argument.startsWith(kExtraTimeOption + u'=')))
            continue;
        kept << argument;
    }
    return kept;
}

// std::nullopt asks for the window; a number is the exit status.
std::optional<int> runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The sitting's options start the window like no option at all; a factor that is none
    // stops the program before a student sits down to a wrong limit.
    if (const Expected<SittingOptions> sitting = sittingOptions(withoutLanguageOption(arguments)); !sitting) {
        err << "quorbel: " << sitting.error().message << '\n'
            << QCoreApplication::translate("CommandLine", "Try \u201Cquorbel --help\u201D.") << '\n';
        err.flush();
        return kBadArguments;
    }
    // Only the program's name left, as from "quorbel --extra-time 1.5 -style fusion", means the
    // window.
    const QStringList ours = withoutToolkitOptions(withoutSittingOptions(withoutLanguageOption(arguments)));
    if (ours.size() <= 1)
        return std::nullopt;

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Quorbel: write multiple-choice tests and take them. Without options it opens its window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Keyed on an option's first name, so -o, shared by three commands, reaches the parser once.
    QStringList added; // a setting two commands share is added once
    for (const Command &command : commands()) {
        parser.addOption(translated(command.option));
        for (const QCommandLineOption &setting : command.settings) {
            if (added.contains(setting.names().constFirst()))
                continue;
            added << setting.names().constFirst();
            parser.addOption(translated(setting));
        }
    }
    // Read before the parser runs (the translations are installed by then); listed for the help alone.
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("language")},
        QCoreApplication::translate("CommandLine",
                                    "Show the program in this language (de, fr, es; en for English) "
                                    "instead of the desktop's."),
        //: Stands for a language code such as de.
        QCoreApplication::translate("CommandLine", "CODE")));
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("extra-time")},
        QCoreApplication::translate("CommandLine",
                                    "Give every student of this sitting more time on tests with a time "
                                    "limit: the limit times FACTOR, such as 1.5."),
        QCoreApplication::translate("CommandLine", "FACTOR")));
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("no-time-limit")},
        QCoreApplication::translate("CommandLine", "Switch the tests' time limits off for this sitting.")));
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("CommandLine", "Test files, for --check and --convert."),
        QCoreApplication::translate("CommandLine", "[FILE...]"));

    // Status 2 with a pointer to --help.
    const auto badArguments = [&err](const QString &why) {
        err << "quorbel: " << why << '\n'
            << QCoreApplication::translate("CommandLine", "Try \u201Cquorbel --help\u201D.") << '\n';
        return kBadArguments;
    };
    // parse(), unlike process(), does not end the program on an error, so the message and the
    // status stay in this function's hands.
    if (!parser.parse(ours)) {
        // The parser quotes the option it stumbled on in straight quotes; every other message uses curly
        // ones.
        static const QRegularExpression straight(QStringLiteral("'([^']*)'"));
        // "'x'" in the parser's message becomes “x”.
        return badArguments(parser.errorText().replace(straight, QStringLiteral("\u201C\\1\u201D")));
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText();
        return withOutputChecked(0, out, err);
    }
    if (parser.isSet(version)) {
        out << "quorbel " << QStringLiteral(QUORBEL_VERSION) << '\n';
        return withOutputChecked(0, out, err);
    }
    // More than one command set is refused with status 2.
    const Command *chosen = nullptr;
    for (const Command &command : commands()) {
        if (!parser.isSet(command.option))
            continue;
        if (chosen)
            return badArguments(QCoreApplication::translate("CommandLine", "give one command at a time."));
        chosen = &command;
    }
    // The results server alone is for the window: its sitting sends every attempt there.
    if (!chosen && parser.positionalArguments().isEmpty() &&
        parser.optionNames() == QStringList{kResultsServer.names().constFirst()}) {
        // "quorbel --results-server URL" with nothing else opens the window once the URL parses,
        // and ends with status 2 when it does not.
        if (const Expected<ServerLogin> login = parseServerUrl(parser.value(kResultsServer)); !login)
            return badArguments(login.error().message);
        return std::nullopt;
    }
    // Every setting that is set must be one of the chosen command's: "quorbel --check --seed 3"
    // stops with "--seed goes with --convert", the first command in commands() that lists it, and
    // "--check -o x" with "--output goes with --report", by the option's last name.
    for (const Command &command : commands()) {
        if (&command == chosen)
            continue;
        for (const QCommandLineOption &setting : command.settings) {
            const bool chosenToo = chosen && std::any_of(chosen->settings.begin(), chosen->settings.end(),
                                                         [&setting](const QCommandLineOption &own) {
                                                             return own.names() == setting.names();
                                                         });
            if (parser.isSet(setting) && !chosenToo)
                return badArguments(
                    QCoreApplication::translate("CommandLine", "--%1 goes with --%2.")
                        .arg(setting.names().constLast(), command.option.names().constFirst()));
        }
    }
    // Positional files or options without a command, such as "quorbel test.txt", end with status
    // 2.
    if (!chosen)
        return badArguments(QCoreApplication::translate(
            "CommandLine", "files are read only with a command such as --check."));
    // The command's status passes through the check of the standard output.
    return withOutputChecked(chosen->run(parser, out, err), out, err);
}

// The server the window's sitting sends to: the first --results-server with a value, given after
// it or after =; empty when there is none.
QString windowResultsServer(const QStringList &arguments)
{
    const QString option = QStringLiteral("--results-server");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == option && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (arguments.at(i).startsWith(option + u'='))
            return arguments.at(i).mid(option.size() + 1);
    }
    return QString();
}

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    QStringList local;
    for (int i = 0; i < argc; ++i)
        local << QString::fromLocal8Bit(argv[i]);
    // A quick look at the arguments before any application exists: the program's name alone, after
    // the language and toolkit options are dropped, means the window.
    if (withoutToolkitOptions(withoutLanguageOption(local)).size() <= 1)
        return std::nullopt;
    // QCoreApplication reads the arguments as the system gives them (wide on
    // Windows) and needs no display. A PDF report or a printed test lays out text, which
    // needs the fonts of a GUI application; it runs on the display-less platform.
    bool pdfReport = false;
    // --print or --format pdf in any of their forms, the format's value in any case.
    for (int i = 0; i < local.size(); ++i)
        pdfReport = pdfReport || local.at(i) == QLatin1String("--print") ||
                    local.at(i).startsWith(QLatin1String("--print=")) ||
                    local.at(i).compare(QLatin1String("--format=pdf"), Qt::CaseInsensitive) == 0 ||
                    (local.at(i) == QLatin1String("--format") && i + 1 < local.size() &&
                     local.at(i + 1).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0);
    // Only when no platform has been chosen already.
    if (pdfReport && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application lives until runCommandLine has finished; the translations are installed into
    // it and, for PDFs, it gives the fonts.
    std::unique_ptr<QCoreApplication> application = pdfReport
                                                        ? std::make_unique<QGuiApplication>(argc, argv)
                                                        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorbel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));
    // Installed before runCommandLine, where translated() and every message look them up.
    installTranslations(*application, requestedLanguage(QCoreApplication::arguments()));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The arguments as QCoreApplication read them, not the local 8-bit copy made above.
    return runCommandLine(QCoreApplication::arguments(), out, err);
}

} // namespace quorbel
