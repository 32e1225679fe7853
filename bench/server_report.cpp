// The report of a school's attempts read from the results server against the same
// attempts read from their results files: time and peak memory of each run of
// "quorbel --report ... --format json", as ratios. Starts a PostgreSQL cluster of its own.
//
//   quorbel_server_bench [ATTEMPTS]   (100000 unless given; the figure is 1000000)
#include "pgcluster.h"

#include "results/resultsfile.h"
#include "server/serverlogin.h"
#include "server/serverresults.h"
#include "server/serverschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorbel;

namespace {

QTextStream out(stdout);

ResultsBlock block(int student, int attempt)
{
    ResultsBlock b;
    constexpr int questions = 20;
    const int right = (student * 7 + attempt) % (questions + 1);
    b.countText = QString::number(questions);
    b.scoreText = QString::number(100.0 * right / questions, 'g', 4);
    b.cleanedName = QStringLiteral("Student %1").arg(student);
    b.stamp = QStringLiteral("3-%1-2024_9 %2 %3_AM")
                  .arg(1 + attempt % 28)
                  .arg(attempt % 60, 2, 10, QLatin1Char('0'))
                  .arg(student % 60, 2, 10, QLatin1Char('0'));
    b.title = QStringLiteral("Unit %1").arg(attempt % 10);
    for (int q = 0; q < questions; ++q) {
        ResultsRecord r;
        r.number = QString::number(q + 1);
        const bool isRight = (q + student) % questions < right;
        r.verdict = isRight ? Verdict::Right : Verdict::Wrong;
        r.stationary = QStringLiteral("The capital of : ");
        r.fluid = QStringLiteral("Country %1").arg(q);
        r.correctAnswer = QStringLiteral("City %1").arg(q);
        r.chosen = isRight ? r.correctAnswer : QStringLiteral("City %1").arg(q + 1 + student % 3);
        r.choices = {r.correctAnswer, QStringLiteral("City %1").arg(q + 1),
                     QStringLiteral("City %1").arg(q + 2), QStringLiteral("City %1").arg(q + 3)};
        b.records.append(r);
    }
    return b;
}

struct Measured
{
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// One run of the program in a process of its own, measured whole.
Measured measure(const QStringList &arguments)
{
    QList<QByteArray> bytes;
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {timer.elapsed() / 1000.0, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int attempts = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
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
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("school"));
    // A results file per student, each holding that student's attempts one after another.
    constexpr int perStudent = 50;
    QElapsedTimer timer;
    timer.start();
    for (int s = 0; s * perStudent < attempts; ++s) {
        const QString sub = QStringLiteral("%1/Class %2/Results").arg(folder).arg(s / 40);
        QDir().mkpath(sub);
        QString text;
        for (int k = 0; k < perStudent && s * perStudent + k < attempts; ++k)
            text += formatResultsBlock(block(s, k));
        QFile file(QStringLiteral("%1/Student %2_Results.csv").arg(sub).arg(s));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toLatin1()) < 0)
            return 1;
    }
    out << "Wrote " << attempts << " attempts in " << timer.elapsed() / 1000.0 << " s" << Qt::endl;
    timer.restart();
    const Expected<UploadSummary> uploaded = uploadResults({folder}, admin);
    if (!uploaded || uploaded->added != attempts) {
        out << "Upload failed: " << uploaded.error().message << Qt::endl;
        return 1;
    }
    out << "Uploaded them in " << timer.elapsed() / 1000.0 << " s" << Qt::endl;
    cluster.sql(QStringLiteral("VACUUM ANALYZE quorbel.attempts"));

    const QString program = QStringLiteral(QUORBEL_PROGRAM);
    const QStringList json{QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("-o"),
                           QStringLiteral("/dev/null")};
    const Measured files = measure(QStringList{program, QStringLiteral("--report"), folder} + json);
    const Measured server =
        measure(QStringList{program, QStringLiteral("--report"), admin.displayText()} + json);
    if (files.status != 0 || server.status != 0) {
        out << "A report failed: " << files.status << ' ' << server.status << Qt::endl;
        return 1;
    }
    out << "--report of " << attempts << " attempts, --format json:\n";
    out << "  from files:  " << files.seconds << " s, " << files.peakKiB / 1024 << " MiB peak\n";
    out << "  from server: " << server.seconds << " s, " << server.peakKiB / 1024 << " MiB peak\n";
    out << "  server / files: time " << server.seconds / files.seconds << ", peak memory "
        << double(server.peakKiB) / double(files.peakKiB) << Qt::endl;
    return 0;
}
