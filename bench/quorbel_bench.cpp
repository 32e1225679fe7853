// Prints a table of timings and memory figures for the heavy paths of the program.
//
//   quorbel_bench                   the whole table
//   quorbel_bench --peak-read PATH  (internal) reads PATH, prints the peak memory added
#include "combine/combine.h"
#include "testfile/testfile.h"
#include "toolkit/multilinebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace quorbel;

namespace {

QTextStream out(stdout);

void row(const QString &what, const QString &figure, const QString &note = QString())
{
    out << QStringLiteral("| %1 | %2 | %3 |").arg(what, figure, note) << Qt::endl;
}

// The best of a few runs, in milliseconds: the least disturbed by other work on the machine.
double bestMs(int runs, const std::function<void()> &work)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

QVector<Question> questionsOfSize(qint64 bytes, int fieldLength)
{
    QVector<Question> questions;
    const QString filler =
        QStringLiteral("abcdefghij klmnopqrst uvwxyz ").repeated(fieldLength / 29 + 1).left(fieldLength);
    const qint64 perQuestion = 2 * fieldLength + 40;
    for (qint64 i = 0; i * perQuestion < bytes; ++i)
        questions.append({QString::number(i + 1), QStringLiteral("The Capital of : "), filler,
                          filler + QString::number(i)});
    return questions;
}

// The peak resident memory of this process in KiB. VmHWM belongs to the process's
// own memory map, unlike getrusage's figure, which a child inherits from its parent.
qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

int peakRead(const QString &path)
{
    const qint64 before = peakKiB();
    const TestFileContents contents = readTestFile(path);
    out << (peakKiB() - before) * 1024 << ' ' << contents.questions.size() << Qt::endl;
    return contents.status == ReadStatus::Ok ? 0 : 1;
}

void readerThroughput(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("fifteen.csv"));
    QFile::remove(path);
    writeTestFile(path, QStringLiteral("Fifteen"), questionsOfSize(15 * 1000 * 1000, 60));
    const double megabytes = QFileInfo(path).size() / 1e6;
    const double ms = bestMs(3, [&] { readTestFile(path); });
    const double ours = megabytes / (ms / 1000);
    row(QStringLiteral("Read a %1 MB test").arg(megabytes, 0, 'f', 1),
        QStringLiteral("%1 ms, %2 MB/s").arg(ms, 0, 'f', 0).arg(ours, 0, 'f', 0));

    // Python's csv module on the same bytes, as a yardstick.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import csv,sys,time\n"
                      "best=1e9\n"
                      "for _ in range(3):\n"
                      "  t=time.perf_counter()\n"
                      "  with open(sys.argv[1],encoding='cp1252',newline='') as f: rows=list(csv.reader(f))\n"
                      "  best=min(best,time.perf_counter()-t)\n"
                      "print(best*1000)\n"),
                  path});
    if (python.waitForFinished(120000) && python.exitCode() == 0) {
        const double pyMs = python.readAllStandardOutput().trimmed().toDouble();
        const double theirs = megabytes / (pyMs / 1000);
        row(QStringLiteral("Python csv on the same bytes"),
            QStringLiteral("%1 ms, %2 MB/s").arg(pyMs, 0, 'f', 0).arg(theirs, 0, 'f', 0),
            QStringLiteral("ours is %1 times as fast").arg(ours / theirs, 0, 'f', 2));
    } else {
        row(QStringLiteral("Python csv on the same bytes"), QStringLiteral("not measured"),
            QStringLiteral("python3 did not run"));
    }
}

void peakMemory(const QTemporaryDir &dir, const QString &self)
{
    const QString path = dir.filePath(QStringLiteral("sixteen.csv"));
    QVector<Question> questions = questionsOfSize(maxTestFileBytes - 4096, 60);
    writeTestFile(path, QStringLiteral("Sixteen"), questions);
    while (QFileInfo(path).size() > maxTestFileBytes) {
        questions.removeLast();
        writeTestFile(path, QStringLiteral("Sixteen"), questions);
    }
    const double fileMB = QFileInfo(path).size() / 1e6;
    QProcess child;
    child.start(self, {QStringLiteral("--peak-read"), path});
    child.waitForFinished(120000);
    const double peakMB = child.readAllStandardOutput().split(' ').value(0).toDouble() / 1e6;
    row(QStringLiteral("Peak memory reading a %1 MB test").arg(fileMB, 0, 'f', 1),
        QStringLiteral("%1 MB").arg(peakMB, 0, 'f', 0),
        QStringLiteral("%1 times the file").arg(peakMB / fileMB, 0, 'f', 1));
}

void showLongField()
{
    QString blankFree(1024 * 1024, u'x');
    for (qsizetype i = 0; i < blankFree.size(); ++i)
        blankFree[i] = QChar(char16_t(u'a' + i % 26));
    const QString withBlanks = QStringLiteral("Montgomery ").repeated(1024 * 1024 / 11);
    for (const auto &[name, text] : {std::pair{QStringLiteral("blank-free"), blankFree},
                                     std::pair{QStringLiteral("with blanks"), withBlanks}}) {
        MultiLineBox box;
        box.resize(300, 60);
        box.setFont(QFont(QStringLiteral("Comic Neue"), 18));
        box.show();
        QApplication::processEvents();
        const double ms = bestMs(3, [&] {
            box.setText(QString());
            QApplication::processEvents();
            box.setText(text);
            QApplication::processEvents();
        });
        row(QStringLiteral("Show a 1 MiB %1 field in a box").arg(name),
            QStringLiteral("%1 ms").arg(ms, 0, 'f', 1));
    }
}

void combineHundred(const QTemporaryDir &dir)
{
    QStringList paths;
    QVector<Question> questions;
    for (int i = 1; i <= 300; ++i)
        questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
    for (int t = 0; t < 100; ++t) {
        paths << dir.filePath(QStringLiteral("part%1.csv").arg(t));
        writeTestFile(paths.last(), QStringLiteral("Part %1").arg(t), questions);
    }
    const QString target = dir.filePath(QStringLiteral("combined.csv"));
    const double ms = bestMs(3, [&] {
        QVector<Question> collection;
        for (const QString &path : paths)
            appendQuestionsOf(path, collection);
        if (!refusalBeforeWriting(collection, QStringLiteral("Combined")))
            writeTestFile(target, QStringLiteral("Combined"), numberedForWriting(collection));
    });
    row(QStringLiteral("Combine 100 tests of 300 questions"), QStringLiteral("%1 ms").arg(ms, 0, 'f', 0),
        QStringLiteral("%1 MB written").arg(QFileInfo(target).size() / 1e6, 0, 'f', 1));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--peak-read") {
        QCoreApplication app(argc, argv);
        return peakRead(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    out << "| Measure | Figure | Note |" << Qt::endl << "|---|---|---|" << Qt::endl;
    readerThroughput(dir);
    peakMemory(dir, QCoreApplication::applicationFilePath());
    showLongField();
    combineHundred(dir);
    // Slots for the measures that need the windows' quiz session and chooser.
    row(QStringLiteral("Load a 498-question test to ready"), QStringLiteral("-"),
        QStringLiteral("later, with the quiz session"));
    row(QStringLiteral("Answer all 498 automatically"), QStringLiteral("-"),
        QStringLiteral("later, with the quiz session"));
    row(QStringLiteral("Chooser listing 5,000 files"), QStringLiteral("-"),
        QStringLiteral("later, with the chooser"));
    return 0;
}
