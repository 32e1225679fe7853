// Prints a table of timings and memory figures for the heavy paths of the program.
//
//   quorbel_bench                      the whole table
//   quorbel_bench --moodle-import      only the row of the Moodle XML import
//   quorbel_bench --damaged-results    only the rows of results files with bare commas, and
//                                      of a block whose fields hold lines reading as EOR
//   quorbel_bench --peak-results PATH  (internal) reads the results file PATH, prints the
//                                      time taken and the peak memory added
//   quorbel_bench --peak-read PATH     (internal) reads PATH, prints the peak memory added
//   quorbel_bench --make-tests DIR     writes the reader's test files into DIR: short.csv,
//                                      long.csv, quotes.csv, big.csv and 200 tests in DIR/check
//   quorbel_bench --read FILE          reads FILE as a test several times, prints the best
//                                      processor time: cpu_ms=N bytes=N
//   quorbel_bench --window-with-test FILE
//                                      shows the main window, picks FILE through the chooser,
//                                      prints the peak memory of the process: peak_kib=N
//   quorbel_bench --bare-window-peak   the same figure for a bare window of the same size
//   quorbel_bench --make-class DIR BLOCKS QUESTIONS
//                                      writes a class's results folder into DIR: one results
//                                      file per student and test, BLOCKS blocks in all
//   quorbel_bench --make-one-test DIR BLOCKS STUDENTS QUESTIONS
//                                      writes BLOCKS attempts at one test by STUDENTS students
//                                      into DIR, each attempt in a file of its own
//   quorbel_bench --class-views DIR    loads DIR, builds every view and statistic of the Class
//                                      Results window, prints cpu_ms=<processor time of that>
//   quorbel_bench --media [DIR]        only the rows of a test of 498 questions with a 3 MB
//                                      picture each against the same test without pictures;
//                                      the pictures are written into DIR once (a temporary
//                                      folder when none is given) and reused by later runs
//   quorbel_bench --page-test FILE     (internal) shows the main window, loads FILE, answers
//                                      and reviews every question, prints time_ms and peak_kib
//   quorbel_bench --peak-combine PATH TARGET...
//                                      (internal) combines the tests at PATH... into TARGET as
//                                      the Combine Tests window does, prints the peak memory added
#include "app/program.h"
#include "base/textcodec.h"
#include "chooser/loadtestfile.h"
#include "classresults/classexport.h"
#include "classresults/classmodels.h"
#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "classresults/resultsloader.h"
#include "combine/combine.h"
#include "formats/formats.h"
#include "mainwindow/quorbelwindow.h"
#include "quiz/quizsession.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "results/scoring.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <numeric>

using namespace quorbel;

namespace {

// A fixture that could not be written would time nothing worth reporting.
void mustWrite(const Expected<void> &written)
{
    if (!written)
        qFatal("%s", qPrintable(written.error().message));
}

QTextStream out(stdout);

// The size the main window takes on a screen of 96 dots per inch, for the bare window to compare with.
const QSize kMainWindowSize(773, 543);
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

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

// Questions as short as a test of capitals has them: most of the bytes are quotes,
// separators and line ends, which is the hardest case for a reader.
QVector<Question> shortQuestionsOfSize(qint64 bytes)
{
    QVector<Question> questions;
    qint64 size = 0;
    for (int i = 1; size < bytes; ++i) {
        questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
        size += 41 + 3 * QString::number(i).size();
    }
    return questions;
}

// Writes questions under title at path, dropping questions from the end until the file fits in limit bytes.
void writeWithin(const QString &path, const QString &title, QVector<Question> questions, qint64 limit)
{
    mustWrite(writeTestFile(path, title, questions));
    while (QFileInfo(path).size() > limit) {
        questions.resize(questions.size() - std::max<qsizetype>(1, (QFileInfo(path).size() - limit) / 200));
        mustWrite(writeTestFile(path, title, questions));
    }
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
    const Expected<TestFile> contents = readTestFile(path);
    out << (peakKiB() - before) * 1024 << ' ' << (contents ? contents->questions.size() : 0) << Qt::endl;
    return contents ? 0 : 1;
}

int peakResults(const QString &path)
{
    const qint64 before = peakKiB();
    QElapsedTimer timer;
    timer.start();
    const ResultsFileContents contents = readResultsFile(path);
    const double ms = timer.nsecsElapsed() / 1e6;
    qsizetype damaged = 0;
    for (const Attempt &attempt : contents.attempts)
        damaged += attempt.damage.size();
    out << (peakKiB() - before) * 1024 << ' ' << ms << ' ' << contents.attempts.size() << ' ' << damaged
        << Qt::endl;
    return contents.attempts.isEmpty() ? 1 : 0;
}

// Combines as the Combine Tests window does: gathers, checks the size, writes.
int peakCombine(const QStringList &paths, const QString &target)
{
    const qint64 before = peakKiB();
    qint64 bytesRead = 0;
    QVector<Question> collection;
    for (const QString &path : paths) {
        if (appendQuestionsOf(path, collection))
            bytesRead += QFileInfo(path).size();
    }
    const QString title = QStringLiteral("Combined");
    const bool refused = !checkCombinedSize(collection, title);
    const bool written = !refused && writeTestFile(target, title, numberedForWriting(collection)).has_value();
    out << (peakKiB() - before) * 1024 << ' ' << bytesRead << ' '
        << (refused   ? "refused"
            : written ? "written"
                      : "failed")
        << Qt::endl;
    return refused || written ? 0 : 1;
}

void readerThroughput(const QTemporaryDir &dir, const QString &kind, const QVector<Question> &questions)
{
    const QString path = dir.filePath(QStringLiteral("fifteen.csv"));
    QFile::remove(path);
    mustWrite(writeTestFile(path, QStringLiteral("Fifteen"), questions));
    const double megabytes = QFileInfo(path).size() / 1e6;
    // The read alone: dropping the test afterwards is no part of it.
    double ms = 1e18;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const Expected<TestFile> contents = readTestFile(path);
        ms = std::min(ms, timer.nsecsElapsed() / 1e6);
    }
    const double ours = megabytes / (ms / 1000);
    row(QStringLiteral("Read a %1 MB test of %2").arg(megabytes, 0, 'f', 1).arg(kind),
        QStringLiteral("%1 ms, %2 MB/s").arg(ms, 0, 'f', 0).arg(ours, 0, 'f', 0));

    // Python's csv module on the same bytes, as a yardstick.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import csv,sys,time\n"
                      "best=1e9\n"
                      "for _ in range(5):\n"
                      "  rows=None\n"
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

QList<QByteArray> runChild(const QString &self, const QStringList &arguments)
{
    QProcess child;
    child.start(self, arguments);
    child.waitForFinished(300000);
    return child.readAllStandardOutput().trimmed().split(' ');
}

void peakMemory(const QTemporaryDir &dir, const QString &self, const QString &kind,
                const QVector<Question> &questions)
{
    const QString path = dir.filePath(QStringLiteral("sixteen.csv"));
    writeWithin(path, QStringLiteral("Sixteen"), questions, maxTestFileBytes);
    const double fileMB = QFileInfo(path).size() / 1e6;
    const double peakMB = runChild(self, {QStringLiteral("--peak-read"), path}).value(0).toDouble() / 1e6;
    row(QStringLiteral("Peak memory reading a %1 MB test of %2").arg(fileMB, 0, 'f', 1).arg(kind),
        QStringLiteral("%1 MB").arg(peakMB, 0, 'f', 0),
        QStringLiteral("%1 times the file").arg(peakMB / fileMB, 0, 'f', 1));
}

void combineLarge(const QTemporaryDir &dir, const QString &self)
{
    // Five tests at the size limit: the result would be five times too large to load.
    const QVector<Question> questions = questionsOfSize(maxTestFileBytes, 60);
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << dir.filePath(QStringLiteral("big%1.csv").arg(i));
        writeWithin(paths.last(), QStringLiteral("Big %1").arg(i), questions, maxTestFileBytes);
    }
    const QString target = dir.filePath(QStringLiteral("bigcombined.csv"));
    const auto measure = [&](const QString &what, const QStringList &inputs) {
        QFile::remove(target);
        QElapsedTimer timer;
        timer.start();
        const QList<QByteArray> figures =
            runChild(self, QStringList{QStringLiteral("--peak-combine"), target} + inputs);
        const double ms = timer.nsecsElapsed() / 1e6;
        const double peakMB = figures.value(0).toDouble() / 1e6;
        const double readMB = figures.value(1).toDouble() / 1e6;
        row(what, QStringLiteral("%1 ms, %2 MB").arg(ms, 0, 'f', 0).arg(peakMB, 0, 'f', 0),
            QStringLiteral("%1 MB read, %2 times that; %3%4")
                .arg(readMB, 0, 'f', 1)
                .arg(peakMB / readMB, 0, 'f', 1)
                .arg(QString::fromLatin1(figures.value(2)))
                .arg(QFileInfo::exists(target)
                         ? QStringLiteral(", %1 MB").arg(QFileInfo(target).size() / 1e6, 0, 'f', 1)
                         : QString()));
    };
    measure(QStringLiteral("Combine 5 tests of 16 MiB (time, peak memory)"), paths);
    // Half a test of the limit, whose combined copy still loads.
    const QString half = dir.filePath(QStringLiteral("half.csv"));
    writeWithin(half, QStringLiteral("Half"), questions, maxTestFileBytes / 2);
    measure(QStringLiteral("Combine one 8 MiB test (time, peak memory)"), {half});
}

void showLongField()
{
    QString blankFree(1024 * 1024, u'x');
    for (qsizetype i = 0; i < blankFree.size(); ++i)
        blankFree[i] = QChar(char16_t(u'a' + i % 26));
    const QString withBlanks = QStringLiteral("Montgomery ").repeated(1024 * 1024 / 11);
    for (const auto &[name, text] : {std::pair{QStringLiteral("blank-free field"), blankFree},
                                     std::pair{QStringLiteral("field with blanks"), withBlanks}}) {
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
        row(QStringLiteral("Show a 1 MiB %1 in a box").arg(name), QStringLiteral("%1 ms").arg(ms, 0, 'f', 1));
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
        mustWrite(writeTestFile(paths.last(), QStringLiteral("Part %1").arg(t), questions));
    }
    const QString target = dir.filePath(QStringLiteral("combined.csv"));
    const double ms = bestMs(3, [&] {
        QVector<Question> collection;
        for (const QString &path : paths)
            static_cast<void>(appendQuestionsOf(path, collection)); // every part was just written
        if (checkCombinedSize(collection, QStringLiteral("Combined")))
            mustWrite(writeTestFile(target, QStringLiteral("Combined"), numberedForWriting(collection)));
    });
    row(QStringLiteral("Combine 100 tests of 300 questions"), QStringLiteral("%1 ms").arg(ms, 0, 'f', 0),
        QStringLiteral("%1 MB written").arg(QFileInfo(target).size() / 1e6, 0, 'f', 1));
}

void quizSession(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("capitals498.csv"));
    QVector<Question> questions;
    for (int i = 1; i <= 498; ++i)
        questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
    mustWrite(writeTestFile(path, QStringLiteral("Capitals"), questions));
    const auto ready = [&](QuizSession &session) {
        if (!session.load(path, [] { return quint64(20240302); }))
            return false;
        session.setStudentName(QStringLiteral("self runner"));
        session.setOrder(Order::Random);
        return session.canStart();
    };
    bool started = true;
    const double loadMs = bestMs(5, [&] {
        QuizSession session;
        started = ready(session) && started;
    });
    row(QStringLiteral("Load a 498-question test to ready"), QStringLiteral("%1 ms").arg(loadMs, 0, 'f', 2),
        started ? QString() : QStringLiteral("did not get ready"));

    int right = 0;
    double answerMs = 1e18;
    for (int run = 0; run < 5; ++run) {
        QuizSession session;
        ready(session);
        right = 0;
        QElapsedTimer timer;
        timer.start();
        while (!session.isFinished()) {
            session.present();
            const std::optional<int> option = session.automaticChoice();
            session.choose(option.value_or(0));
            right += session.submit().right ? 1 : 0;
        }
        answerMs = std::min(answerMs, timer.nsecsElapsed() / 1e6);
    }
    row(QStringLiteral("Answer all 498 automatically"), QStringLiteral("%1 ms").arg(answerMs, 0, 'f', 2),
        QStringLiteral("%1 of 498 right").arg(right));
}

void chooserListing(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath(QStringLiteral("five thousand"));
    QDir().mkpath(folder);
    const QByteArray test = formatTestFile(QStringLiteral("T"), {{QStringLiteral("1"), QStringLiteral("a"),
                                                                  QStringLiteral("b"), QStringLiteral("c")}});
    for (int i = 0; i < 5000; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("Test %1.csv").arg(i, 4, 10, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly))
            file.write(test);
    }
    FileList list(QStringLiteral("*.csv"));
    list.resize(300, 400);
    list.show();
    QApplication::processEvents();
    const double ms = bestMs(5, [&] {
        list.setPath(dir.path());
        QApplication::processEvents();
        list.setPath(folder);
        QApplication::processEvents();
    });
    row(QStringLiteral("Chooser listing 5,000 files"), QStringLiteral("%1 ms").arg(ms, 0, 'f', 1),
        QStringLiteral("%1 names shown").arg(list.count()));
}

// 400 students taking 25 tests, one results file each: 10,000 blocks of 30 questions.
// The item analysis's views as the Class Results window fills them: every question,
// the test summary, and the answers offered for the first question.
struct AnalysisViews
{
    QuestionsModel questions;
    TestSummaryModel summary;
    OptionsModel options;

    void fill(const QVector<TestAnalysis> &analyses)
    {
        questions.setItems(allItems(analyses));
        QVector<TestStatistics> testFigures;
        for (const TestAnalysis &t : analyses)
            testFigures.append(t.test);
        summary.setTests(testFigures);
        options.setOptions(questions.items().value(0).options);
    }
};

void classResults(const QTemporaryDir &dir)
{
    const int students = 400;
    const int tests = 25;
    const int questions = 30;
    const QString root = dir.filePath(QStringLiteral("class"));
    QRandomGenerator random(20240302);
    for (int t = 0; t < tests; ++t) {
        const QString folder = QDir(root).filePath(QStringLiteral("Test %1/Results").arg(t));
        QDir().mkpath(folder);
        for (int s = 0; s < students; ++s) {
            ResultsBlock block;
            block.cleanedName = QStringLiteral("Student %1").arg(s);
            block.title = QStringLiteral("Test %1, part %2").arg(t).arg(t % 3);
            block.stamp =
                makeStamp(dateTimeText(QDateTime(QDate(2024, 1 + t % 12, 1 + s % 28), QTime(9, s % 60, t))));
            int right = 0;
            for (int p = 0; p < questions; ++p) {
                const int q = static_cast<int>(random.bounded(questions));
                ResultsRecord r;
                r.number = QString::number(p + 1);
                const bool ok = random.bounded(100) < 40 + s % 50;
                right += ok ? 1 : 0;
                r.verdict = ok ? Verdict::Right : Verdict::Wrong;
                r.stationary = QStringLiteral("The capital of : ");
                r.fluid = QStringLiteral("Country %1").arg(q);
                r.correctAnswer = QStringLiteral("City %1").arg(q);
                for (int c = 0; c < 4; ++c)
                    r.choices[static_cast<size_t>(c)] = QStringLiteral("City %1").arg((q + c) % questions);
                r.chosen = ok ? r.correctAnswer : r.choices[1];
                block.records.append(r);
            }
            block.scoreText = scoreText(percentScore(right, questions));
            QFile file(QDir(folder).filePath(resultsFileName(block)));
            if (file.open(QIODevice::WriteOnly))
                file.write(encodeText(formatResultsBlock(block)));
        }
    }

    qsizetype blocks = 0;
    qsizetype problems = 0;
    double mean = 0;
    double readMs = 0;
    double sortMs = 0;
    double analysisMs = 0;
    double cpuMs = 1e18;
    const double ms = bestMs(3, [&] {
        // Processor time too: on a machine shared with other work, waiting for the
        // processor inflates the clock time, not this.
        const std::clock_t cpuStart = std::clock();
        QElapsedTimer timer;
        timer.start();
        const ResultsCollection collection = loadResults({root});
        readMs = timer.nsecsElapsed() / 1e6;
        AttemptsModel attempts;
        attempts.setAttempts(collection.attempts);
        AttemptsFilter filter;
        filter.setSourceModel(&attempts);
        filter.sort(AttemptsModel::Score, Qt::DescendingOrder);
        sortMs = timer.nsecsElapsed() / 1e6 - readMs;
        const QVector<TestAnalysis> analyses = analyseTests(collection.attempts);
        analysisMs = timer.nsecsElapsed() / 1e6 - readMs - sortMs;
        AnalysisViews views;
        views.fill(analyses);
        const ScoreSummary summary = scoreSummary(collection.attempts);
        blocks = collection.attempts.size();
        problems = collection.problems.size();
        mean = summary.mean;
        cpuMs = std::min(cpuMs, 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    });
    row(QStringLiteral("Class results: 10,000 blocks of 30 questions read, every view and statistic built"),
        QStringLiteral("%1 ms").arg(ms, 0, 'f', 0),
        QStringLiteral(
            "%1 blocks, %2 problems; processor time %6 ms; reading %3 ms, attempts view sorted %4 ms, "
            "item analysis %5 ms (last run)")
            .arg(blocks)
            .arg(problems)
            .arg(readMs, 0, 'f', 0)
            .arg(sortMs, 0, 'f', 0)
            .arg(analysisMs, 0, 'f', 0)
            .arg(cpuMs, 0, 'f', 0));
}

// The test files of the reader's and checker's measures, written into dir.
void writeQuestionsAt(const QString &path, const QString &title, const QVector<Question> &questions)
{
    mustWrite(writeTestFile(path, title, questions));
}

int makeTests(const QString &dir)
{
    if (!QDir().mkpath(QDir(dir).filePath(QStringLiteral("check"))))
        qFatal("%s cannot be made", qPrintable(dir));
    const qint64 fifteen = 15 * 1000 * 1000;
    writeQuestionsAt(QDir(dir).filePath(QStringLiteral("short.csv")), QStringLiteral("Short"),
                     shortQuestionsOfSize(fifteen));
    // Written byte by byte, as a spreadsheet would: every field quoted, commas inside
    // the texts, and the quotes inside doubled.
    const auto writeLines = [&](const QString &name, const QByteArray &title,
                                const std::function<QByteArray(qint64)> &line) {
        QByteArray bytes = "\"BOT\",\"" + title + "\",\"Question\",\"Answer\"\r\n";
        for (qint64 i = 1; bytes.size() < fifteen; ++i)
            bytes += line(i);
        bytes += "\"EOT\",,,\r\n";
        QFile file(QDir(dir).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("%s cannot be written", qPrintable(file.fileName()));
    };
    const QByteArray filler = QByteArray("abcdefghij, klmnopqrst, uvwxyz ").repeated(3);
    writeLines(QStringLiteral("long.csv"), "Long", [&](qint64 i) {
        const QByteArray n = QByteArray::number(i);
        return "\"" + n + "\",\"" + filler.left(57) + " : \",\"" + filler.left(60 - n.size()) + n + "\",\"" +
               n + filler.mid(3, 60 - n.size()) + "\"\r\n";
    });
    writeLines(QStringLiteral("quotes.csv"), "Quotes", [&](qint64 i) {
        const QByteArray n = QByteArray::number(i);
        return "\"" + n + "\",\"Who said \"\"" + QByteArray::number(i % 97) +
               "\"\" first?\",\"The \"\"State\"\" " + n + "\",\"\"\"City\"\" " + n + ", \"\"old\"\"\"\r\n";
    });
    writeWithin(QDir(dir).filePath(QStringLiteral("big.csv")), QStringLiteral("Big"),
                questionsOfSize(maxTestFileBytes, 60), maxTestFileBytes);
    // Ordinary tests of a class: some dozens of questions each, a few with accents.
    for (int t = 0; t < 200; ++t) {
        QVector<Question> questions;
        const int count = 20 + t % 40;
        for (int i = 1; i <= count; ++i)
            questions.append(
                {QString::number(i), QStringLiteral("The capital of : "),
                 QStringLiteral("Land %1-%2").arg(t).arg(i),
                 (i % 7 == 0 ? QStringLiteral("Z\u00FCrich %1") : QStringLiteral("City %1")).arg(i)});
        writeQuestionsAt(
            QDir(dir).filePath(QStringLiteral("check/test%1.csv").arg(t, 3, 10, QLatin1Char('0'))),
            QStringLiteral("Capitals %1").arg(t), questions);
    }
    return 0;
}

double processMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The best processor time of several reads of path with the program's reader.
int readFile(const QString &path)
{
    double best = 1e18;
    bool ok = true;
    for (int run = 0; run < 7; ++run) {
        const double start = processMs();
        const Expected<TestFile> contents = readTestFile(path);
        // The read alone: dropping the test afterwards is no part of it.
        best = std::min(best, processMs() - start);
        ok = ok && contents.has_value();
    }
    out << QStringLiteral("cpu_ms=%1 bytes=%2").arg(best, 0, 'f', 2).arg(QFileInfo(path).size()) << Qt::endl;
    return ok ? 0 : 1;
}

// Lets a window show itself and paint for a moment.
void letPaint()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The environment the window benchmarks run the program in: a home of their own, the
// real clock, a fixed seed, and messages printed rather than shown.
Environment windowEnvironment(const QString &home)
{
    Environment env;
    env.driveRoot = home;
    env.now = [] { return QDateTime::currentDateTime(); };
    env.seed = [] { return quint64(20240302); };
    env.quit = [](int) {};
    env.beep = [] {};
    env.openUrl = [](const QUrl &) { return false; };
    env.showMessage = [](const QString &title, const QString &text) {
        QTextStream(stderr) << title << ": " << text << Qt::endl;
    };
    env.ask = [](const QString &, const QString &) { return false; };
    return env;
}

// The program's main window as a student meets it, the test at path picked through
// the chooser as a click would pick it.
int windowWithTest(const QString &path)
{
    QTemporaryDir home;
    Environment env = windowEnvironment(home.path());
    Program program(env);
    if (!program.start())
        return 1;
    letPaint();
    Q_EMIT program.mainWindow()->takeTestRequested();
    LoadTestFile *chooser = program.chooser().get();
    const QFileInfo info(path);
    chooser->folderList()->setPath(info.absolutePath());
    chooser->fileList()->setPath(info.absolutePath());
    QApplication::processEvents();
    if (!chooser->fileList()->pick(info.fileName()) || !program.mainWindow()->session().isLoaded()) {
        QTextStream(stderr) << "the test was not loaded" << Qt::endl;
        return 1;
    }
    letPaint();
    const QSize size = program.mainWindow()->size();
    out << QStringLiteral("peak_kib=%1 window=%2x%3").arg(peakKiB()).arg(size.width()).arg(size.height())
        << Qt::endl;
    return 0;
}

// A student's whole way through the test at path: every question answered, then every
// step reviewed, each shown and painted; prints the time it took and the peak memory.
int pageTest(const QString &path)
{
    QTemporaryDir home;
    Environment env = windowEnvironment(home.path());
    Program program(env);
    if (!program.start())
        return 1;
    QuorbelWindow *window = program.mainWindow();
    window->findChild<QLineEdit *>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Ann"));
    QElapsedTimer clock;
    clock.start();
    Q_EMIT window->takeTestRequested();
    LoadTestFile *chooser = program.chooser().get();
    const QFileInfo info(path);
    chooser->folderList()->setPath(info.absolutePath());
    chooser->fileList()->setPath(info.absolutePath());
    QApplication::processEvents();
    if (!chooser->fileList()->pick(info.fileName()) || !window->session().isLoaded()) {
        QTextStream(stderr) << "the test was not loaded" << Qt::endl;
        return 1;
    }
    auto *startNext = window->findChild<QPushButton *>(QStringLiteral("StartNext"));
    auto *selectDone = window->findChild<QPushButton *>(QStringLiteral("SelectDone"));
    auto *forward = window->findChild<QPushButton *>(QStringLiteral("Forward"));
    const QList<QRadioButton *> options = {window->findChild<QRadioButton *>(QStringLiteral("Option1(0)")),
                                           window->findChild<QRadioButton *>(QStringLiteral("Option1(1)")),
                                           window->findChild<QRadioButton *>(QStringLiteral("Option1(2)")),
                                           window->findChild<QRadioButton *>(QStringLiteral("Option1(3)"))};
    int steps = 0;
    while (!window->session().isFinished()) {
        startNext->click();
        QApplication::processEvents();
        options.at(steps % 2)->click();
        selectDone->click();
        QApplication::processEvents();
        ++steps;
    }
    for (int i = 0; i < steps; ++i) {
        forward->click();
        QApplication::processEvents();
    }
    out << QStringLiteral("time_ms=%1 peak_kib=%2 steps=%3").arg(clock.elapsed()).arg(peakKiB()).arg(steps)
        << Qt::endl;
    return 0;
}

// Pictures of noise, which no encoder can shrink: each about 3 MB as a JPEG of the best
// quality. A few are made and each is written under many names, so that every question
// has a file of its own to read without hours spent encoding.
QStringList writeNoisePictures(const QString &folder, int count)
{
    QDir(folder).mkpath(QStringLiteral("pictures"));
    QStringList names;
    QList<QByteArray> made;
    QRandomGenerator random(20240611);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("pictures/noise%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0'));
        names << name;
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).size() > 2'000'000)
            continue;
        if (made.size() < 6) {
            QImage noise(1400, 1050, QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y) {
                auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
                random.fillRange(line, noise.width());
            }
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            noise.save(&buffer, "JPEG", 100);
            made << buffer.data();
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(made.at(i % made.size())) < 0)
            std::exit(1);
    }
    return names;
}

// The median of the values, which one slow run on a busy machine does not sway.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void mediaPaging(const QString &self, const QString &folder)
{
    const int count = 498;
    const QStringList pictures = writeNoisePictures(folder, count);
    QVector<Question> plain;
    QVector<Question> pictured;
    for (int i = 0; i < count; ++i) {
        Question question(QString::number(i + 1), QStringLiteral("The picture of : "),
                          QStringLiteral("Noise %1").arg(i + 1), QStringLiteral("Answer %1").arg(i + 1));
        plain << question;
        question.picture = pictures.at(i);
        question.pictureDescription = QStringLiteral("Grey noise number %1").arg(i + 1);
        pictured << question;
    }
    const QString plainPath = QDir(folder).filePath(QStringLiteral("plain.csv"));
    const QString picturedPath = QDir(folder).filePath(QStringLiteral("pictured.csv"));
    mustWrite(writeTestFile(plainPath, QStringLiteral("Noise"), plain));
    mustWrite(writeTestFile(picturedPath, QStringLiteral("Noise"), pictured));
    qint64 pictureBytes = 0;
    for (const QString &name : pictures)
        pictureBytes += QFileInfo(QDir(folder).filePath(name)).size();
    QList<double> plainMs, picturedMs, plainPeak, picturedPeak;
    const auto figure = [](const QList<QByteArray> &fields, const char *key) {
        for (const QByteArray &field : fields)
            if (field.startsWith(key))
                return field.mid(int(qstrlen(key))).toDouble();
        return 0.0;
    };
    // Alternately, so that whatever else the machine does weighs on both alike.
    for (int run = 0; run < 3; ++run) {
        const QList<QByteArray> withoutPictures = runChild(self, {QStringLiteral("--page-test"), plainPath});
        const QList<QByteArray> withPictures = runChild(self, {QStringLiteral("--page-test"), picturedPath});
        plainMs << figure(withoutPictures, "time_ms=");
        plainPeak << figure(withoutPictures, "peak_kib=");
        picturedMs << figure(withPictures, "time_ms=");
        picturedPeak << figure(withPictures, "peak_kib=");
    }
    const double timeRatio = median(picturedMs) / std::max(1.0, median(plainMs));
    const double peakRatio = median(picturedPeak) / std::max(1.0, median(plainPeak));
    row(QStringLiteral("Answering and reviewing 498 questions, each with a picture (%1 MB of JPEG "
                       "in all), against none")
            .arg(pictureBytes / 1e6, 0, 'f', 0),
        QStringLiteral("%1 times the time").arg(timeRatio, 0, 'f', 2),
        QStringLiteral("%1 ms against %2 ms, medians of 3")
            .arg(median(picturedMs), 0, 'f', 0)
            .arg(median(plainMs), 0, 'f', 0));
    row(QStringLiteral("Peak memory of the same"),
        QStringLiteral("%1 times the memory").arg(peakRatio, 0, 'f', 2),
        QStringLiteral("%1 MB against %2 MB")
            .arg(median(picturedPeak) / 1024, 0, 'f', 0)
            .arg(median(plainPeak) / 1024, 0, 'f', 0));
}

// A bare window of the main window's size, measured as windowWithTest measures.
int bareWindowPeak()
{
    QMainWindow window;
    window.setFixedSize(kMainWindowSize);
    window.show();
    letPaint();
    out << QStringLiteral("peak_kib=%1").arg(peakKiB()) << Qt::endl;
    return 0;
}
} // namespace

// Results blocks of 30 questions filling about `bytes`, some answers holding a comma.
// With bare commas every quote is dropped, as older files were written, so each such
// record has more than 10 fields and takes the repair that joins the pieces back.
QByteArray resultsWithCommas(qint64 bytes, bool bareCommas)
{
    QRandomGenerator random(20240517);
    QByteArray text;
    for (int s = 0; text.size() < bytes; ++s) {
        ResultsBlock block;
        block.cleanedName = QStringLiteral("Student %1").arg(s);
        block.title = QStringLiteral("Towns");
        block.stamp =
            makeStamp(dateTimeText(QDateTime(QDate(2007, 1 + s % 12, 1 + s % 28), QTime(9, s % 60))));
        int right = 0;
        for (int p = 0; p < 30; ++p) {
            ResultsRecord r;
            r.number = QString::number(p + 1);
            r.stationary = QStringLiteral("The county town of : ");
            r.fluid = QStringLiteral("County %1").arg(p);
            // Two of the four choices hold a comma, so a record has 2 to 4 extra pieces.
            r.choices = {QStringLiteral("Town %1").arg(p), QStringLiteral("Port, %1").arg(p + 1),
                         QStringLiteral("City %1").arg(p + 2), QStringLiteral("Burgh, %1").arg(p + 3)};
            r.correctAnswer = r.choices[random.bounded(4)];
            const bool ok = random.bounded(100) < 60;
            right += ok ? 1 : 0;
            r.verdict = ok ? Verdict::Right : Verdict::Wrong;
            r.chosen = ok ? r.correctAnswer : (r.correctAnswer == r.choices[1] ? r.choices[3] : r.choices[1]);
            block.records.append(r);
        }
        block.scoreText = scoreText(percentScore(right, 30));
        QByteArray piece = encodeText(formatResultsBlock(block));
        if (bareCommas)
            piece.replace('"', QByteArray());
        text += piece;
    }
    return text;
}

void damagedResults(const QTemporaryDir &dir, const QString &self)
{
    for (const bool bare : {false, true}) {
        const QString path = dir.filePath(bare ? QStringLiteral("bare.txt") : QStringLiteral("quoted.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(resultsWithCommas(8 * 1024 * 1024, bare)) < 0)
            qFatal("%s cannot be written", qPrintable(path));
        file.close();
        const double fileMB = QFileInfo(path).size() / 1e6;
        // The best of three runs, each in a process of its own so that its peak is its own.
        double ms = 1e18;
        double peakMB = 0;
        QList<QByteArray> figures;
        for (int run = 0; run < 3; ++run) {
            figures = runChild(self, {QStringLiteral("--peak-results"), path});
            ms = std::min(ms, figures.value(1).toDouble());
            peakMB = figures.value(0).toDouble() / 1e6;
        }
        row(QStringLiteral("Read %1 MB of results, %2")
                .arg(fileMB, 0, 'f', 1)
                .arg(bare ? QStringLiteral("commas bare (pieces joined back)")
                          : QStringLiteral("commas quoted")),
            QStringLiteral("%1 ms, %2 MB").arg(ms, 0, 'f', 0).arg(peakMB, 0, 'f', 0),
            QStringLiteral("%1 blocks, %2 damage lines; peak %3 times the file")
                .arg(QString::fromLatin1(figures.value(2)), QString::fromLatin1(figures.value(3)))
                .arg(peakMB / fileMB, 0, 'f', 1));
    }
}

// One finished block of about `bytes` whose every record's texts hold lines that read
// as EOR and as the column titles, as a test about results files has them. Each such
// field crosses those lines, so a reader that looked for the block's end anew for each
// would take time growing with the square of the block.
QString blockOfBoundaryLines(qint64 bytes)
{
    ResultsBlock block;
    block.cleanedName = QStringLiteral("Ann");
    block.title = QStringLiteral("Results files");
    block.stamp = QStringLiteral("10-26-2007_10 15 20_PM");
    block.scoreText = QStringLiteral("100");
    qint64 size = 0;
    for (int k = 1; size < bytes; ++k) {
        ResultsRecord r;
        r.number = QString::number(k);
        r.verdict = Verdict::Right;
        r.stationary = QStringLiteral("The last line of a block:");
        r.fluid = QStringLiteral("Record %1\r\nEOR\r\nQuestion #,Result").arg(k);
        r.correctAnswer = r.chosen = QStringLiteral("EOR\r\n%1").arg(k);
        r.choices = {r.correctAnswer, QStringLiteral("BOR"), QStringLiteral("Question #,Result"),
                     QStringLiteral("\"EOR\"")};
        block.records.append(r);
        size += 130;
    }
    return formatResultsBlock(block);
}

// Reading a block of such fields, at two sizes: linear time keeps the time per
// megabyte the same.
void boundaryLineResults()
{
    QStringList figures;
    double perMB[2] = {};
    for (int i = 0; i < 2; ++i) {
        const qint64 bytes = qint64(i == 0 ? 1 : 4) * 1024 * 1024;
        const QString text = blockOfBoundaryLines(bytes);
        int records = 0;
        const double ms = bestMs(3, [&] {
            const ResultsFileContents read = readResultsText(text, QStringLiteral("bench.csv"));
            records = read.attempts.isEmpty() || read.attempts.first().flagged()
                          ? -1
                          : int(read.attempts.first().questions.size());
        });
        if (records <= 0)
            qFatal("the block of lines reading as EOR did not read back whole");
        const double mb = text.size() / 1e6;
        perMB[i] = ms / mb;
        figures << QStringLiteral("%1 MB: %2 ms").arg(mb, 0, 'f', 1).arg(ms, 0, 'f', 1);
    }
    row(QStringLiteral("Read one results block whose every field holds lines reading as EOR and the "
                       "column titles"),
        figures.join(QStringLiteral("; ")),
        QStringLiteral("time per MB at 4 MB is %1 times that at 1 MB (linear: near 1)")
            .arg(perMB[1] / perMB[0], 0, 'f', 2));
}

// A Moodle XML question bank of 10,000 multiple-choice questions with four answers
// each, as Quorbel writes it, read back as an import does.
void moodleImport()
{
    QVector<Question> questions;
    for (int i = 1; i <= 10000; ++i)
        questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
    const Expected<Written> written = writeFormat(Format::MoodleXml, QStringLiteral("Bank"), questions, {});
    if (!written)
        qFatal("%s", qPrintable(written.error().message));
    const QByteArray *xml = &written->bytes;
    int read = 0;
    // The processor time of the reading thread as well as the time on the clock: on a
    // machine shared with other work the clock counts the waits for a core too.
    double cpuMs = 1e18;
    const double ms = bestMs(5, [&] {
        timespec before{};
        timespec after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        const Expected<Conversion> conversion =
            readFormat(Format::MoodleXml, *xml, QStringLiteral("bank.xml"));
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        cpuMs =
            std::min(cpuMs, (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6);
        read = conversion ? int(conversion->questions.size()) : 0;
    });
    if (read != questions.size())
        qFatal("the bank read back %d questions", read);
    row(QStringLiteral("Import a Moodle XML bank of 10,000 questions (%1 MB)")
            .arg(xml->size() / 1e6, 0, 'f', 1),
        QStringLiteral("%1 ms (%2 ms of processor time)").arg(ms, 0, 'f', 0).arg(cpuMs, 0, 'f', 0),
        QStringLiteral("goal: under 100 ms"));
}

namespace {

// The answers of one attempt at a test of the given fluid parts and answers, drawn as a
// student of the given ability (percent right) answers: every record of a finished
// attempt marked, an unfinished one stopped at a drawn question.
ResultsBlock drawnAttempt(QRandomGenerator &random, const QString &title, const QStringList &fluids,
                          const QStringList &answers, const QString &name, const QDateTime &when, int ability)
{
    const int questions = static_cast<int>(fluids.size());
    ResultsBlock block;
    block.cleanedName = name;
    block.title = title;
    block.stamp = makeStamp(dateTimeText(when));
    // One attempt in thirty is a snapshot saved before the end.
    block.finished = random.bounded(30) != 0;
    const int reached = block.finished ? questions : static_cast<int>(random.bounded(questions));
    // Each attempt draws the questions in its own order.
    QVector<int> order(questions);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    int right = 0;
    for (int p = 0; p < questions; ++p) {
        const int q = order.at(p);
        ResultsRecord r;
        r.number = QString::number(p + 1);
        r.stationary = QStringLiteral("The chief town of : ");
        r.fluid = fluids.at(q);
        r.correctAnswer = answers.at(q);
        // The right answer among three others of the same test, in a drawn place.
        QVector<int> picks{q};
        while (picks.size() < std::min(4, questions)) {
            const int other = static_cast<int>(random.bounded(questions));
            if (!picks.contains(other))
                picks.append(other);
        }
        std::shuffle(picks.begin(), picks.end(), random);
        for (int c = 0; c < picks.size(); ++c)
            r.choices[static_cast<size_t>(c)] = answers.at(picks.at(c));
        if (p < reached) {
            const bool ok = static_cast<int>(random.bounded(100)) < ability;
            right += ok ? 1 : 0;
            r.verdict = ok ? Verdict::Right : Verdict::Wrong;
            int wrong = 0;
            while (picks.size() > 1 && picks.at(wrong) == q)
                wrong = static_cast<int>(random.bounded(picks.size()));
            r.chosen = ok ? r.correctAnswer : answers.at(picks.at(wrong));
        }
        block.records.append(r);
    }
    block.countText = block.finished ? QString() : QString::number(questions);
    block.scoreText = reached > 0 ? scoreText(percentScore(right, reached)) : QStringLiteral("0");
    return block;
}

// The fluid parts and answers of test number t.
std::pair<QStringList, QStringList> drawnTest(int t, int questions)
{
    const QStringList places = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East"),
                                QStringLiteral("West"),  QStringLiteral("Upper"), QStringLiteral("Lower")};
    QStringList fluids;
    QStringList answers;
    for (int q = 0; q < questions; ++q) {
        fluids.append(QStringLiteral("%1 %2 Province %3").arg(places.at(q % places.size())).arg(t).arg(q));
        answers.append(QStringLiteral("Town of %1%2").arg(QChar(u'A' + q % 26)).arg(q * 7 + t));
    }
    return {fluids, answers};
}

void writeResultsFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("%s cannot be written", qPrintable(file.fileName()));
}

// A class's results as a school's share holds them: a folder per test, one results
// file per student and test holding that student's attempts (a retake appends to it),
// answers drawn from the test's own answers, some wrong, a few unfinished snapshots.
int makeClass(const QString &root, int blocks, int questions)
{
    if (blocks <= 0 || questions <= 0 || questions > 400) {
        err() << "quorbel_bench: --make-class needs a positive block count and 1 to 400 questions\n";
        return 2;
    }
    const int students = std::clamp(blocks / 50, 20, 600);
    const int attemptsPerFile = 3; // at most; 2 on average
    QRandomGenerator random(20241213);
    int written = 0;
    // Further tests follow until every block is written.
    int t = 0;
    for (; written < blocks; ++t) {
        const QString title = QStringLiteral("Geography %1, Unit %2").arg(t / 4 + 1).arg(t % 4 + 1);
        const QString folder = QDir(root).filePath(QStringLiteral("Unit %1/Results").arg(t + 1));
        if (!QDir().mkpath(folder))
            qFatal("%s cannot be made", qPrintable(folder));
        const auto [fluids, answers] = drawnTest(t, questions);
        for (int s = 0; s < students && written < blocks; ++s) {
            const int ability = 35 + static_cast<int>(random.bounded(60));
            const int tries =
                std::min(1 + static_cast<int>(random.bounded(attemptsPerFile)), blocks - written);
            QByteArray bytes;
            QString fileName;
            for (int a = 0; a < tries; ++a) {
                const ResultsBlock block = drawnAttempt(
                    random, title, fluids, answers,
                    QStringLiteral("Student %1").arg(s + 1, 3, 10, QLatin1Char('0')),
                    QDateTime(QDate(2024, 1 + t % 12, 1 + (s + a * 3) % 28), QTime(8 + a, s % 60, t % 60)),
                    ability + a * 5);
                if (a == 0)
                    fileName = resultsFileName(block);
                bytes += encodeText(formatResultsBlock(block));
                ++written;
            }
            writeResultsFile(QDir(folder).filePath(fileName), bytes);
        }
    }
    out << "wrote " << written << " blocks of " << questions << " questions, " << t << " tests, " << students
        << " students" << Qt::endl;
    return 0;
}

// The attempts at one test by a given number of students, each attempt in a file of its
// own as the program writes them (its stamp and score are in the name): a class that
// retakes one test all year, or a whole district taking it once.
int makeOneTest(const QString &root, int blocks, int students, int questions)
{
    if (blocks <= 0 || students <= 0 || questions <= 0 || questions > 400) {
        err() << "quorbel_bench: --make-one-test needs positive block and student counts and 1 to 400 "
                 "questions\n";
        return 2;
    }
    QRandomGenerator random(20241214);
    const QString title = QStringLiteral("Geography 1, Unit 1");
    const auto [fluids, answers] = drawnTest(0, questions);
    const QDateTime start(QDate(2024, 1, 8), QTime(8, 0, 0));
    // A few hundred files a folder, as a school's share splits them by class and term.
    constexpr int filesPerFolder = 500;
    QString folder;
    for (int b = 0; b < blocks; ++b) {
        if (b % filesPerFolder == 0) {
            folder = QDir(root).filePath(QStringLiteral("Class %1/Results").arg(b / filesPerFolder + 1));
            if (!QDir().mkpath(folder))
                qFatal("%s cannot be made", qPrintable(folder));
        }
        const int s = b % students;
        const int ability = 35 + (s * 37) % 60;
        // A second apart, so that no two attempts share a stamp and so a file name.
        const ResultsBlock block = drawnAttempt(
            random, title, fluids, answers, QStringLiteral("Student %1").arg(s + 1, 6, 10, QLatin1Char('0')),
            start.addSecs(b), ability);
        writeResultsFile(QDir(folder).filePath(resultsFileName(block)),
                         encodeText(formatResultsBlock(block)));
    }
    out << "wrote " << blocks << " blocks of " << questions << " questions, 1 test, "
        << std::min(blocks, students) << " students" << Qt::endl;
    return 0;
}

// Everything the Class Results window shows and reports, built from one load.
int classViews(const QString &root)
{
    const double before = processMs();
    const ResultsCollection collection = loadResults({root});
    AttemptsModel attempts;
    attempts.setAttempts(collection.attempts);
    AttemptsFilter filter;
    filter.setSourceModel(&attempts);
    filter.sort(AttemptsModel::Score, Qt::DescendingOrder);
    filter.sort(AttemptsModel::DateTime, Qt::AscendingOrder);
    const QStringList titles = testTitles(collection.attempts);
    const QVector<StudentEntry> students = studentsOf(collection.attempts);
    const QVector<TestAnalysis> analyses = analyseTests(collection.attempts);
    AnalysisViews views;
    views.fill(analyses);
    const ScoreSummary summary = scoreSummary(collection.attempts);
    const QVector<QuestionStats> stats = questionStats(collection.attempts, titles.value(0));
    const QVector<HistoryPoint> history = studentHistory(collection.attempts, students.value(0).key);
    HtmlReportOptions html;
    const QString page = htmlReport(collection.attempts, titles.value(0), html);
    const QString csv = attemptsCsv(collection.attempts) + questionsCsv(views.questions.items()) +
                        optionsCsv(views.questions.items());
    const double cpuMs = processMs() - before;
    out << "cpu_ms=" << QString::number(cpuMs, 'f', 0) << Qt::endl;
    out << "attempts=" << collection.attempts.size() << " problems=" << collection.problems.size()
        << " tests=" << titles.size() << " students=" << students.size()
        << " items=" << views.questions.rowCount() << " mean=" << summary.mean
        << " history=" << history.size() << " stats=" << stats.size() << " page=" << page.size()
        << " csv=" << csv.size() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && QByteArray(argv[1]) == "--make-class") {
        QCoreApplication app(argc, argv);
        return makeClass(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                         QByteArray(argv[4]).toInt());
    }
    if (argc == 6 && QByteArray(argv[1]) == "--make-one-test") {
        QCoreApplication app(argc, argv);
        return makeOneTest(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                           QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());
    }
    if (argc == 3 && QByteArray(argv[1]) == "--class-views") {
        QCoreApplication app(argc, argv);
        return classViews(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 2 && QByteArray(argv[1]) == "--moodle-import") {
        QCoreApplication app(argc, argv);
        out << "| Measure | Figure | Note |" << Qt::endl << "|---|---|---|" << Qt::endl;
        moodleImport();
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--peak-read") {
        QCoreApplication app(argc, argv);
        return peakRead(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 4 && QByteArray(argv[1]) == "--peak-combine") {
        QCoreApplication app(argc, argv);
        QStringList paths;
        for (int i = 3; i < argc; ++i)
            paths << QString::fromLocal8Bit(argv[i]);
        return peakCombine(paths, QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QByteArray(argv[1]) == "--peak-results") {
        QCoreApplication app(argc, argv);
        return peakResults(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QByteArray(argv[1]) == "--make-tests") {
        QCoreApplication app(argc, argv);
        return makeTests(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QByteArray(argv[1]) == "--read") {
        QCoreApplication app(argc, argv);
        return readFile(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QByteArray(argv[1]) == "--window-with-test") {
        QApplication app(argc, argv);
        return windowWithTest(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QByteArray(argv[1]) == "--page-test") {
        QApplication app(argc, argv);
        return pageTest(QString::fromLocal8Bit(argv[2]));
    }
    if ((argc == 2 || argc == 3) && QByteArray(argv[1]) == "--media") {
        QCoreApplication app(argc, argv);
        QTemporaryDir dir;
        const QString folder = argc == 3 ? QString::fromLocal8Bit(argv[2]) : dir.path();
        out << "| Measure | Figure | Note |" << Qt::endl << "|---|---|---|" << Qt::endl;
        mediaPaging(QCoreApplication::applicationFilePath(), folder);
        return 0;
    }
    if (argc == 2 && QByteArray(argv[1]) == "--bare-window-peak") {
        QApplication app(argc, argv);
        return bareWindowPeak();
    }
    if (argc == 2 && QByteArray(argv[1]) == "--damaged-results") {
        QCoreApplication app(argc, argv);
        QTemporaryDir dir;
        out << "| Measure | Figure | Note |" << Qt::endl << "|---|---|---|" << Qt::endl;
        damagedResults(dir, QCoreApplication::applicationFilePath());
        boundaryLineResults();
        return 0;
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    out << "| Measure | Figure | Note |" << Qt::endl << "|---|---|---|" << Qt::endl;
    // "--class" measures the class results alone, for work on them.
    if (argc == 2 && QByteArray(argv[1]) == "--class") {
        classResults(dir);
        return 0;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString shortKind = QStringLiteral("short questions");
    const QString longKind = QStringLiteral("60-character fields");
    readerThroughput(dir, shortKind, shortQuestionsOfSize(15 * 1000 * 1000));
    readerThroughput(dir, longKind, questionsOfSize(15 * 1000 * 1000, 60));
    peakMemory(dir, self, longKind, questionsOfSize(maxTestFileBytes, 60));
    peakMemory(dir, self, shortKind, shortQuestionsOfSize(maxTestFileBytes));
    showLongField();
    combineHundred(dir);
    combineLarge(dir, self);
    quizSession(dir);
    chooserListing(dir);
    classResults(dir);
    moodleImport();
    damagedResults(dir, self);
    boundaryLineResults();
    mediaPaging(self, dir.filePath(QStringLiteral("media")));
    return 0;
}
