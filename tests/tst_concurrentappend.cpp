// Several processes append to one results file at once, as a lab sharing a Results
// folder does; every block an append reported saved must be in the file, whole and
// readable, and no other.
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "snapshot/snapshot.h"

#include "limitblock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace quorbel;

namespace {

// What the helpers reported, gathered over all of them.
struct Outcome
{
    // The ids of every append a helper reported as "saved <id>".
    QSet<QString> saved;
    // Lines of helper output that were not a save, each counting as a failed append.
    int failed = 0;
    // Why something failed: every helper that did not finish, plus at most three failed lines, to
    // keep the message short.
    QStringList reasons;
};

// Starts the helpers, lets them wait for one another, releases them together and
// gathers what each reported. The helpers take the folders in turn: several mounts
// of one share stand for several machines.
Outcome appendTogether(const QStringList &choosers, const QString &title, const QStringList &tags, int blocks)
{
    QTemporaryDir start;
    // The helpers are given this path; creating the file after all of them have started releases
    // them at once.
    const QString go = start.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString &tag : tags) {
        auto child = std::make_unique<QProcess>();
        // Child k gets choosers[k % count], so the processes alternate over the mounts; with one
        // folder, all of them share it.
        const QString &chooser = choosers.at(static_cast<qsizetype>(children.size()) % choosers.size());
        child->start(QStringLiteral(QUORBEL_WRITE_HELPER),
                     {QStringLiteral("appendmany"), chooser, title, tag, QString::number(blocks), go});
        children.push_back(std::move(child));
    }
    // Waits until every helper is running before the go file appears, so none of them gets a head
    // start.
    for (const auto &child : children)
        child->waitForStarted();
    QFile release(go);
    release.open(QIODevice::WriteOnly);
    release.close();
    Outcome outcome;
    for (const auto &child : children) {
        // Each helper gets up to 120 seconds. A timeout or non-zero exit is kept as a reason, and
        // that helper's output is not counted.
        if (!child->waitForFinished(120000) || child->exitCode() != 0) {
            outcome.reasons << QStringLiteral("a helper did not finish: %1")
                                   .arg(QString::fromLocal8Bit(child->readAllStandardError()));
            continue;
        }
        const QStringList lines =
            QString::fromUtf8(child->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            // Takes the id after the six characters of "saved ".
            if (line.startsWith(QStringLiteral("saved "))) {
                outcome.saved.insert(line.mid(6));
            } else {
                ++outcome.failed;
                if (outcome.reasons.size() < 3)
                    outcome.reasons << line;
            }
        }
    }
    return outcome;
}

// The first record's fluid part of every block in the file, which names the append.
QStringList blocksIn(const QString &path, QStringList *problems)
{
    QStringList ids;
    const ResultsFileContents contents = readResultsFile(path);
    for (const ReadProblem &problem : contents.problems)
        problems->append(problem.reason);
    for (const Attempt &attempt : contents.attempts) {
        // Every block a helper appends holds exactly two questions, so any other size, or a
        // flagged attempt, means the block was cut or mixed with another.
        if (attempt.questions.size() != 2 || attempt.flagged())
            problems->append(QStringLiteral("block at line %1 is not whole").arg(attempt.line));
        // The id is taken even from a block reported as not whole, so checkFile can still match it
        // against what was saved.
        if (!attempt.questions.isEmpty())
            ids << attempt.questions.first().fluid;
    }
    return ids;
}

// With greekHalf, odd processes get tags that need UTF-8 and even ones tags that fit Windows-1252;
// 4 processes give Café0, Σοφία1, Café2, Σοφία3.
QStringList tagsFor(int processes, bool greekHalf)
{
    QStringList tags;
    for (int p = 0; p < processes; ++p)
        tags << (greekHalf && p % 2 == 1 ? QStringLiteral("Σοφία%1").arg(p)
                                         : QStringLiteral("Café%1").arg(p));
    return tags;
}

} // namespace

class TestConcurrentAppend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEveryBlockOfProcessesAppendingTogether_data();
    void keepsEveryBlockOfProcessesAppendingTogether();
    void keepsEveryBlockSavedWhenDiskFillsUp();
    void clearsLockLeftByKilledProcess();
    void keepsEveryBlockOnSharedFolder();

private:
    // Checks the one results file in resultsFolder against what the helpers reported; a negative
    // expectedSaved skips the count check.
    void checkFile(const QString &resultsFolder, const Outcome &outcome, int expectedSaved);
};

void TestConcurrentAppend::checkFile(const QString &resultsFolder, const Outcome &outcome, int expectedSaved)
{
    // Hidden files are listed too, so a leftover lock or temporary file makes the count go above
    // one.
    const QStringList files = QDir(resultsFolder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(QStringLiteral("_Results.csv")), qPrintable(files.first()));
    const QString path = QDir(resultsFolder).filePath(files.first());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(!bytes.contains('\0'), "the file holds NUL bytes");
    // The UTF-8 byte-order mark may appear only at the very start: its count must be 1 when the
    // file begins with it, and 0 otherwise.
    QCOMPARE(bytes.count("\xEF\xBB\xBF"), bytes.startsWith("\xEF\xBB\xBF") ? 1 : 0);

    QStringList problems;
    const QStringList ids = blocksIn(path, &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    const QSet<QString> found(ids.cbegin(), ids.cend());
    // Each id is unique to one append, so a repeat means a block was written twice.
    QCOMPARE(ids.size(), found.size()); // no block twice
    QCOMPARE(found, outcome.saved);     // every block reported saved, and only those
    if (expectedSaved >= 0)
        QCOMPARE(outcome.saved.size(), expectedSaved);
    qInfo("%lld blocks in the file, %d appends failed", static_cast<long long>(ids.size()), outcome.failed);
}

void TestConcurrentAppend::keepsEveryBlockOfProcessesAppendingTogether_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("greekHalf");
    QTest::addColumn<int>("processes");
    QTest::addColumn<int>("blocks");
    // Half the processes write blocks that need UTF-8 into a file the others begin in
    // Windows-1252; with a title that needs UTF-8 every first writer would mark the file.
    QTest::newRow("Windows-1252 and UTF-8 blocks") << QStringLiteral("Limits") << true << 8 << 100;
    QTest::newRow("UTF-8 file name") << QStringLiteral("Σοφία's test") << false << 8 << 100;
    // One block from each of 8 processes: every one of them is a first writer of a new file.
    QTest::newRow("many new files at once") << QStringLiteral("Σοφία") << true << 8 << 1;
}

void TestConcurrentAppend::keepsEveryBlockOfProcessesAppendingTogether()
{
    QFETCH(QString, title);
    QFETCH(bool, greekHalf);
    QFETCH(int, processes);
    QFETCH(int, blocks);
    // A new file is where first writers meet; many short runs give them many chances.
    const int rounds = blocks == 1 ? 20 : 1;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Outcome outcome = appendTogether({dir.path()}, title, tagsFor(processes, greekHalf), blocks);
        QVERIFY2(outcome.failed == 0, qPrintable(outcome.reasons.join(u'\n')));
        // Expects every append saved: 8 processes of 100 blocks give 800.
        checkFile(dir.filePath(QStringLiteral("Results")), outcome, processes * blocks);
        // Stops at the first failing round instead of repeating the same failure.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestConcurrentAppend::keepsEveryBlockSavedWhenDiskFillsUp()
{
#ifdef Q_OS_UNIX
    // Mounting a file system needs root, so other users skip this test.
    if (geteuid() != 0)
        QSKIP("a small file system of its own needs root to mount");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    // A 96k tmpfs, far smaller than what the helpers will write.
    if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=96k") != 0)
        QSKIP(qPrintable(
            QStringLiteral("tmpfs cannot be mounted: %1").arg(QString::fromLocal8Bit(strerror(errno)))));
    // Its destructor detaches the mount on every way out, QSKIP and failed checks included.
    // Declared after dir, it runs before QTemporaryDir removes the folder.
    struct Unmount
    {
        QString at;
        ~Unmount() { umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
    } unmount{disk};

    // Far more than the disk holds: the later appends of every process fail.
    const Outcome outcome = appendTogether({disk}, QStringLiteral("Limits"), tagsFor(6, true), 150);
    // At least one append must have failed and one must have been saved, or the run never reached
    // the full disk.
    QVERIFY2(outcome.failed > 0, "the disk never filled up");
    QVERIFY(!outcome.saved.isEmpty());
    // How many blocks fit is not fixed, so only whether the saved blocks are in the file is
    // checked, not their count.
    checkFile(QDir(disk).filePath(QStringLiteral("Results")), outcome, -1);
#else
    QSKIP("a small file system of its own is mounted with Unix means");
#endif
}

void TestConcurrentAppend::clearsLockLeftByKilledProcess()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ResultsBlock block = helperResultsBlock();
    block.finished = false;
    block.countText = QStringLiteral("2");
    const QString results = dir.filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkdir(results));
    // The lock for the very file this block would be appended to.
    const QString lockPath = resultsLockPath(QDir(results).filePath(resultsFileName(block)));
    QProcess holder;
    // The helper takes the lock and prints "held" once it has it.
    holder.start(QStringLiteral(QUORBEL_WRITE_HELPER), {QStringLiteral("holdlock"), lockPath});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(lockPath));
    // A lock file is no saved test: Resume Test never lists it.
    QVERIFY(findSnapshots({results}).isEmpty());

    // The append must clear the dead holder's lock and write to the usual file, not a fallback;
    // afterwards only the results file remains.
    const Expected<SavedResults> saved = appendResultsBlock(block, dir.path(), QString());
    QVERIFY2(saved.has_value(), qPrintable(saved.error().message));
    QVERIFY(!saved->fallback);
    QVERIFY(!QFile::exists(lockPath));
    QCOMPARE(QDir(results).entryList(QDir::Files | QDir::Hidden), QStringList{resultsFileName(block)});
#else
    QSKIP("the lock's owner is killed with Unix means");
#endif
}

void TestConcurrentAppend::keepsEveryBlockOnSharedFolder()
{
    // scripts/share-test mounts one network share at several places and names them here.
    const QStringList mounts =
        qEnvironmentVariable("QUORBEL_SHARED_FOLDERS").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (mounts.isEmpty())
        QSKIP("no shared folder named in QUORBEL_SHARED_FOLDERS (scripts/share-test sets it)");
    // An unset or non-positive value falls back to 8 processes and 50 blocks each.
    const int processes = qEnvironmentVariableIntValue("QUORBEL_SHARE_PROCESSES");
    const int blocks = qEnvironmentVariableIntValue("QUORBEL_SHARE_BLOCKS");
    const Outcome outcome =
        appendTogether(mounts, QStringLiteral("Limits"), tagsFor(processes > 0 ? processes : 8, true),
                       blocks > 0 ? blocks : 50);
    QVERIFY2(outcome.failed == 0, qPrintable(outcome.reasons.join(u'\n')));
    // All the mounts show one share, so the first mount's Results folder holds the whole file; 8 ×
    // 50 = 400 blocks are expected by default.
    checkFile(QDir(mounts.first()).filePath(QStringLiteral("Results")), outcome,
              (processes > 0 ? processes : 8) * (blocks > 0 ? blocks : 50));
}

QTEST_GUILESS_MAIN(TestConcurrentAppend)
#include "tst_concurrentappend.moc"
