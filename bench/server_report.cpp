// The report of a school's attempts read from the results server against the same
// attempts read from their results files: time and peak memory of each run of
// "quorbel --report ... --format json", as ratios. Starts a PostgreSQL cluster of its own.
// The two reports must be the same bytes, or the run fails.
//
//   quorbel_server_bench [--via-upload] [ATTEMPTS]   (100000 unless given; the issue's
//                                                     figure is 1000000)
//
// The attempts reach the server in one COPY, row values made as a submission makes them,
// after the rows of one class have been checked against the same class uploaded attempt
// by attempt; --via-upload sends them all the slow way instead (about 7 minutes for a
// million here).
#include "pgcluster.h"

#include "base/atomicfile.h"
#include "classresults/resultsloader.h"
#include "results/resultsfile.h"
#include "server/serverlogin.h"
#include "server/serverresults.h"
#include "server/serverschema.h"
#include "server/submission.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorbel;

namespace {

// All the bench's messages, its failures among them, go through this one stream to the standard
// output.
QTextStream out(stdout);

ResultsBlock block(int student, int attempt)
{
    ResultsBlock b;
    constexpr int questions = 20;
    // Taken modulo 21, so a block has from 0 to all 20 questions right. Student 3, attempt 5:
    // right = (21 + 5) % 21 = 5, and the score below is 100 × 5 / 20 = 25.
    const int right = (student * 7 + attempt) % (questions + 1);
    b.countText = QString::number(questions);
    // Up to four significant digits: 7 right gives 35, 1 right gives 5.
    b.scoreText = QString::number(100.0 * right / questions, 'g', 4);
    b.cleanedName = QStringLiteral("Student %1").arg(student);
    // The day runs from 1 to 28 with the attempt; the two zero-padded fields take attempt % 60 and
    // student % 60, so attempt 5 of student 3 fills them with 05 and 03.
    b.stamp = QStringLiteral("3-%1-2024_9 %2 %3_AM")
                  .arg(1 + attempt % 28)
                  .arg(attempt % 60, 2, 10, QLatin1Char('0'))
                  .arg(student % 60, 2, 10, QLatin1Char('0'));
    b.title = QStringLiteral("Unit %1").arg(attempt % 10);
    for (int q = 0; q < questions; ++q) {
        ResultsRecord r;
        r.number = QString::number(q + 1);
        // For q from 0 to 19, (q + student) % 20 takes each value from 0 to 19 once, so exactly
        // right of the 20 questions are marked right. For student 3 with 5 right they are q = 17,
        // 18, 19, 0 and 1.
        const bool isRight = (q + student) % questions < right;
        r.verdict = isRight ? Verdict::Right : Verdict::Wrong;
        r.stationary = QStringLiteral("The capital of : ");
        r.fluid = QStringLiteral("Country %1").arg(q);
        r.correctAnswer = QStringLiteral("City %1").arg(q);
        // A wrong answer is City q+1, q+2 or q+3 by student % 3, never the correct City q, and
        // always one of the four choices below.
        r.chosen = isRight ? r.correctAnswer : QStringLiteral("City %1").arg(q + 1 + student % 3);
        r.choices = {r.correctAnswer, QStringLiteral("City %1").arg(q + 1),
                     QStringLiteral("City %1").arg(q + 2), QStringLiteral("City %1").arg(q + 3)};
        b.records.append(r);
    }
    return b;
}

// The cost of one child run: wall time in seconds, peak resident memory as wait4 reports it in
// ru_maxrss, and the exit code, or -1 when the child did not exit normally.
struct Measured
{
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// One run of the program in a process of its own, measured whole.
Measured measure(const QStringList &arguments)
{
    // argv points into these byte arrays, so they stay alive until execv has taken them.
    QList<QByteArray> bytes;
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // execv needs the list ended by a null pointer.
    argv.push_back(nullptr);
    QElapsedTimer timer;
    // The timer starts before fork, so the time counts the child's start-up as well as its work.
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        // execv takes the program by its path, with no search of PATH; when it fails the child
        // ends with 127, which main treats as a failed report.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the resource use of this child alone, so the peak memory is the report's and not
    // the bench's.
    wait4(child, &status, 0, &usage);
    return {timer.elapsed() / 1000.0, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// A value as COPY's text format spells it; a null text is NULL, as the driver sends it.
QByteArray copyField(const QVariant &value)
{
    // A null QVariant and a QVariant holding a null QString both become \N; an empty but not null
    // QString stays an empty field, so the two remain apart in the table.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull()))
        return QByteArrayLiteral("\\N");
    QString text = value.toString();
    // Backslashes are doubled first; done after the others, this would double the backslash each
    // of them adds. A tab inside a value becomes backslash-t, so it cannot split the field.
    text.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\t', QLatin1String("\\t"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\r', QLatin1String("\\r"));
    return text.toUtf8();
}

// Runs one statement on db; false with the server's reason on the output.
bool exec(QSqlDatabase &db, const QString &statement, QVariant *first = nullptr)
{
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        // Only the statement's first line is printed, so a statement spread over lines gives one
        // line of output.
        out << statement.section(u'\n', 0, 0) << ": " << serverError(query.lastError()) << Qt::endl;
        return false;
    }
    // first gets the first column of the first row, or an invalid QVariant when the statement
    // returns no row.
    if (first)
        *first = query.next() ? query.value(0) : QVariant();
    return true;
}

// Every attempt of the folder into quorbel.attempts in one COPY from a file the server
// reads, each row as attemptRowOf makes it; the number of rows, or -1.
qint64 loadInBulk(QSqlDatabase &db, const QString &folder, const QString &copyFile)
{
    // Counted as rows are written, for the caller to set against the number of attempts written.
    qint64 rows = 0;
    const QStringList files = findResultsFiles({folder});
    // Each results file becomes one piece, so no more than one file's rows are held in memory at a
    // time; returning false from the writer stops the whole file.
    const Expected<void> written = saveInPieces(copyFile, [&](const PieceWriter &write) {
        for (const QString &file : files) {
            QByteArray piece;
            for (const Submission &submission : submissionsOfFile(file)) {
                const Expected<QVariantList> row = attemptRowOf(submission);
                // A single submission whose row cannot be made stops the load, with its reason
                // printed.
                if (!row) {
                    out << row.error().message << Qt::endl;
                    return false;
                }
                // Fields are separated by tabs and each row ends with a newline, as COPY's text
                // format reads them, in the order attemptRowColumns names.
                for (qsizetype i = 0; i < row->size(); ++i)
                    piece += copyField(row->at(i)) + (i + 1 < row->size() ? '\t' : '\n');
                ++rows;
            }
            if (!write(piece))
                return false;
        }
        return true;
    });
    if (!written) {
        out << written.error().message << Qt::endl;
        return -1;
    }
    // COPY FROM a file name is read by the server's own process, which is why the caller puts the
    // file in the cluster's folder.
    const bool copied = exec(db, QStringLiteral("COPY quorbel.attempts (%1) FROM '%2'")
                                     .arg(attemptRowColumns().join(QLatin1String(", ")), copyFile));
    // Removed whether or not the COPY succeeded.
    QFile::remove(copyFile);
    return copied ? rows : -1;
}

// Whether two files hold the same bytes.
bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    // Files that cannot be opened, or differ in size, count as different without reading a byte.
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    // Compared a mebibyte at a time, so neither report needs to be in memory whole.
    while (!first.atEnd())
        if (first.read(1 << 20) != second.read(1 << 20))
            return false;
    return true;
}

} // namespace

// Starts the cluster and sets up its schema, writes the school's results files, fills the server's
// table, then runs and measures the two reports and compares their bytes; a failing step ends with
// status 1, a bad count of attempts with status 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // removeAll counts the copies removed, so the flag may stand anywhere among the arguments;
    // what is left first is the count of attempts.
    const bool viaUpload = arguments.removeAll(QStringLiteral("--via-upload")) > 0;
    // toInt gives 0 for text that is no number, so "abc" ends below with the usage line and status
    // 2.
    const int attempts = arguments.isEmpty() ? 100000 : arguments.constFirst().toInt();
    if (attempts <= 0) {
        out << "Usage: quorbel_server_bench [--via-upload] [ATTEMPTS]" << Qt::endl;
        return 2;
    }
    PgCluster cluster;
    if (!cluster.start()) {
        out << "No PostgreSQL cluster: " << cluster.reason() << Qt::endl;
        return 1;
    }
    const ServerLogin admin = *parseServerUrl(cluster.url(QStringLiteral("admin")));
    if (const auto setUp = setUpServer(admin); !setUp) {
        out << setUp.error().message << Qt::endl;
        return 1;
    }
    // Removed with everything in it, the two reports among them, when main returns.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("school"));
    // A results file per student, each holding that student's attempts one after another.
    constexpr int perStudent = 50;
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    // Fifty attempts per student and forty students per class folder: 120 attempts give students
    // 0, 1 and 2 with 50, 50 and 20 attempts, all in Class 0, which holds 2000 attempts once there
    // are that many.
    for (int s = 0; s * perStudent < attempts; ++s) {
        const QString sub = QStringLiteral("%1/Class %2/Results").arg(folder).arg(s / 40);
        QDir().mkpath(sub);
        QString text;
        for (int k = 0; k < perStudent && s * perStudent + k < attempts; ++k)
            text += formatResultsBlock(block(s, k));
        // Counts characters; written as Latin-1, each is one byte, so this is the size on disk.
        bytes += text.size();
        if (!saveFileAtomically(QStringLiteral("%1/Student %2_Results.csv").arg(sub).arg(s), text.toLatin1()))
            return 1;
    }
    out << "Wrote " << attempts << " attempts (" << bytes / (1 << 20) << " MiB) in "
        << timer.elapsed() / 1000.0 << " s" << Qt::endl;

    // Stays 1 unless the lambda below ends with 0.
    int status = 1;
    const QString connection = QStringLiteral("bench");
    {
        // The block ends db and opened before closeServer, so no handle to the connection is left
        // when it is closed.
        Expected<QSqlDatabase> opened = openServer(admin, connection);
        if (!opened) {
            out << opened.error().message << Qt::endl;
            return 1;
        }
        QSqlDatabase db = *opened;
        // Drops the handle the Expected still holds, for the same reason.
        opened = Error();
        status = [&] {
            // received_from is compared too, besides the columns the row carries.
            const QStringList columns = attemptRowColumns() << QStringLiteral("received_from");
            // %1 is filled with the column list here; %2, the table, is filled at each use.
            const QString rowsOf = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1String(", ")));
            if (!viaUpload) {
                // The rows of one class as the upload makes them, kept aside to compare.
                const Expected<UploadSummary> sample =
                    uploadResults({folder + QStringLiteral("/Class 0")}, admin);
                // Class 0 alone goes the slow way; a sample with no row added could not serve as
                // the check.
                if (!sample || sample->added == 0) {
                    out << "Upload failed: " << (sample ? QString() : sample.error().message) << Qt::endl;
                    return 1;
                }
                // The uploaded rows are copied aside and the table emptied, so the COPY starts on
                // an empty table and loads each attempt once.
                if (!exec(db, QStringLiteral("CREATE TABLE public.uploaded AS ") +
                                  rowsOf.arg(QLatin1String("quorbel.attempts"))) ||
                    !exec(db, QStringLiteral("TRUNCATE quorbel.attempts")))
                    return 1;
                timer.restart();
                const qint64 loaded = loadInBulk(
                    db, folder, cluster.folder(QStringLiteral("load")) + QStringLiteral("/attempts.copy"));
                // A failed load returns -1, which fails this test as a short one does.
                if (loaded != attempts) {
                    out << "Loaded " << loaded << " rows of " << attempts << Qt::endl;
                    return 1;
                }
                out << "Loaded them in one COPY in " << timer.elapsed() / 1000.0 << " s" << Qt::endl;
                QVariant differing;
                // EXCEPT keeps the uploaded rows with no equal row among the loaded ones; 0 of
                // them means every uploaded row of Class 0 was loaded unchanged. The loaded table
                // also holds the other classes, so only this direction is counted.
                if (!exec(db,
                          QStringLiteral("SELECT count(*) FROM (%1 EXCEPT %2) AS d")
                              .arg(rowsOf.arg(QLatin1String("public.uploaded")),
                                   rowsOf.arg(QLatin1String("quorbel.attempts"))),
                          &differing) ||
                    differing.toInt() != 0) {
                    out << differing.toInt() << " of the " << sample->added
                        << " uploaded rows differ from the rows loaded" << Qt::endl;
                    return 1;
                }
                out << "The " << sample->added << " rows of a class are the same uploaded or loaded"
                    << Qt::endl;
            } else {
                timer.restart();
                const Expected<UploadSummary> uploaded = uploadResults({folder}, admin);
                // Fewer added rows than attempts written counts as a failure.
                if (!uploaded || uploaded->added != attempts) {
                    out << "Upload failed: " << (uploaded ? QString() : uploaded.error().message) << Qt::endl;
                    return 1;
                }
                out << "Uploaded them in " << timer.elapsed() / 1000.0 << " s" << Qt::endl;
            }
            QVariant size;
            // VACUUM ANALYZE updates the table's statistics and frees dead space before its size
            // is read and before the reports query it; the size is divided on the server in whole
            // numbers, so it is rounded down to a MiB.
            if (!exec(db, QStringLiteral("VACUUM ANALYZE quorbel.attempts")) ||
                !exec(db, QStringLiteral("SELECT pg_total_relation_size('quorbel.attempts') / 1048576"),
                      &size))
                return 1;
            out << "The server's table takes " << size.toLongLong() << " MiB" << Qt::endl;
            return 0;
        }();
    }
    closeServer(connection);
    if (status != 0)
        return status;

    // The program's path, given as argv[0] to execv and so run without any search of PATH.
    const QString program = QStringLiteral(QUORBEL_PROGRAM);
    const QString fromFiles = dir.filePath(QStringLiteral("files.json"));
    const QString fromServer = dir.filePath(QStringLiteral("server.json"));
    const QStringList json{QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("-o")};
    const Measured files =
        measure(QStringList{program, QStringLiteral("--report"), folder} + json << fromFiles);
    // The server report is asked with the login's display text where a folder would stand; the
    // program tells the two apart by the text itself.
    const Measured server =
        measure(QStringList{program, QStringLiteral("--report"), admin.displayText()} + json << fromServer);
    if (files.status != 0 || server.status != 0) {
        out << "A report failed: " << files.status << ' ' << server.status << Qt::endl;
        return 1;
    }
    if (!sameBytes(fromFiles, fromServer)) {
        out << "The report from the server differs from the report from files" << Qt::endl;
        return 1;
    }
    out << "--report of " << attempts << " attempts, --format json (" << QFileInfo(fromFiles).size()
        << " bytes, the same from both):\n";
    // Peak memory in whole MiB, rounded down from KiB.
    out << "  from files:  " << files.seconds << " s, " << files.peakKiB / 1024 << " MiB peak\n";
    out << "  from server: " << server.seconds << " s, " << server.peakKiB / 1024 << " MiB peak\n";
    // A ratio above 1 means the server report took longer or more memory: 3.0 s against 1.5 s
    // gives time 2.
    out << "  server / files: time " << server.seconds / files.seconds << ", peak memory "
        << double(server.peakKiB) / double(files.peakKiB) << Qt::endl;
    return 0;
}
