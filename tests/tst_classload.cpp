// Loading a class's results: records kept packed read back as the file holds them,
// reading on many threads gives what reading one by one gives, and an attempt's
// answers read again from its file are refused when the file changed or vanished.
#include "base/textcodec.h"
#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "classresults/resultsloader.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "results/scoring.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace quorbel;

namespace {

// Question p of test t; the choices are its answer and the next three of the test.
ResultsRecord record(int t, int p, int questions, char mark)
{
    ResultsRecord r;
    r.number = QString::number(p + 1);
    r.stationary = QStringLiteral("The capital of : ");
    r.fluid = QStringLiteral("Land %1.%2").arg(t).arg(p);
    const auto answer = [t, questions](int k) {
        return QStringLiteral("City %1.%2").arg(t).arg(k % questions);
    };
    r.correctAnswer = answer(p);
    for (int c = 0; c < 4; ++c)
        r.choices[static_cast<size_t>(c)] = answer(p + (c + p) % 4);
    if (mark == 'R') {
        r.verdict = Verdict::Right;
        r.chosen = r.correctAnswer;
    } else if (mark == 'W') {
        r.verdict = Verdict::Wrong;
        r.chosen = r.choices[0] == r.correctAnswer ? r.choices[1] : r.choices[0];
    }
    return r;
}

// A block of marks (R right, W wrong, - not reached) at test t.
QByteArray block(int t, const QString &name, const QString &marks, int day, bool finished = true)
{
    ResultsBlock b;
    b.finished = finished;
    b.cleanedName = name;
    b.title = QStringLiteral("Test %1").arg(t);
    b.stamp = makeStamp(dateTimeText(QDateTime(QDate(2024, 3, day), QTime(9, day))));
    b.countText = finished ? QString() : QString::number(marks.size());
    int right = 0, marked = 0;
    for (int p = 0; p < marks.size(); ++p) {
        const char mark = marks.at(p).toLatin1();
        b.records.append(record(t, p, static_cast<int>(marks.size()), mark));
        right += mark == 'R' ? 1 : 0;
        marked += mark == '-' ? 0 : 1;
    }
    b.scoreText = scoreText(percentScore(right, marked));
    return encodeText(formatResultsBlock(b));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(bytes) == bytes.size());
}

// Files of 1 to 9 blocks in two folders, one of them damaged (a record cut short,
// bare commas in another), one not a results file and one empty.
void writeClass(const QString &root)
{
    const QStringList marks = {QStringLiteral("RRRWWR"), QStringLiteral("RWRWRW"), QStringLiteral("WWWRRR"),
                               QStringLiteral("RRRRRR"), QStringLiteral("RR----")};
    for (int f = 0; f < 24; ++f) {
        QByteArray bytes;
        for (int b = 0; b <= f % 9; ++b)
            bytes += block(f % 3, QStringLiteral("Student %1").arg(f % 7), marks.at((f + b) % 5),
                           1 + (f + b) % 28, (f + b) % 5 != 4);
        writeFile(
            QDir(root).filePath(
                QStringLiteral("Unit %1/Results/S%2_Results.csv").arg(f % 2).arg(f, 2, 10, QLatin1Char('0'))),
            bytes);
    }
    QByteArray damaged = block(1, QStringLiteral("Cut"), QStringLiteral("RWRWRW"), 3);
    damaged.chop(40); // the block loses its end
    damaged +=
        block(2, QStringLiteral("Bare, Comma"), QStringLiteral("RRWWRR"), 4).replace('"', QByteArray());
    damaged += block(0, QStringLiteral("After"), QStringLiteral("WRWRWR"), 5);
    writeFile(QDir(root).filePath(QStringLiteral("Unit 0/Results/Damaged_Results.csv")), damaged);
    writeFile(QDir(root).filePath(QStringLiteral("Unit 1/Results/Notes_Results.csv")), "just a note\r\n");
    writeFile(QDir(root).filePath(QStringLiteral("Unit 1/Results/Empty_Results.csv")), QByteArray());
}

struct Load
{
    ResultsCollection collection;
    QVector<QPair<int, int>> progress;
};

Load load(const QString &root, int threads)
{
    Load l;
    l.collection = loadResults(
        {root}, nullptr,
        [&l](int done, int total) {
            l.progress.append({done, total});
        },
        threads);
    return l;
}

} // namespace

class TestClassLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packedRecordsReadAsTheFileHolds();
    void manyTextsAndDatesReadAsTheFileHolds();
    void packedRecordsTakeTheBytesTheirNumbersNeed_data();
    void packedRecordsTakeTheBytesTheirNumbersNeed();
    void blockUnpackedPartWayReadsAsTheFileHolds();
    void pipeLinkedAsResultsIsRefused();
    void foldersOfOneNameBeginningAreBothRead();
    void parallelReadingMatchesOneByOne_data();
    void parallelReadingMatchesOneByOne();
    void cancelStopsParallelReading();
    void rereadAnswers_data();
    void rereadAnswers();
};

void TestClassLoad::packedRecordsReadAsTheFileHolds()
{
    QTemporaryDir dir;
    writeClass(dir.path());
    const ResultsCollection collection = loadResults({dir.path()});
    QVERIFY(collection.attempts.size() > 100);
    int packed = 0;
    for (const Attempt &a : collection.attempts) {
        packed += a.questions.isPacked() ? 1 : 0;
        const ResultsFileContents alone = readResultsFile(a.file);
        const auto same = std::find_if(alone.attempts.cbegin(), alone.attempts.cend(),
                                       [&a](const Attempt &b) { return b.line == a.line; });
        QVERIFY(same != alone.attempts.cend());
        QCOMPARE(a.questions.toVector(), same->questions.toVector());
        QCOMPARE(a.flagText(), same->flagText());
        QCOMPARE(a.answeredCount(), same->answeredCount());
        QCOMPARE(a.correctCount(), same->correctCount());
    }
    // Every answer chosen is one of its choices and every number in sequence, so every
    // block is kept packed, the one whose header lost its quotes too.
    QCOMPARE(packed, static_cast<int>(collection.attempts.size()));
}

void TestClassLoad::manyTextsAndDatesReadAsTheFileHolds()
{
    // Four files of 9,000 questions each, every question with texts of its own: each
    // file's numbers fit in two bytes, the class's (over 65,536 texts) no longer do.
    QTemporaryDir dir;
    const QString marks = QStringLiteral("RW-R").repeated(2250);
    for (int t = 0; t < 4; ++t)
        writeFile(dir.filePath(QStringLiteral("Big%1_Results.csv").arg(t)),
                  block(t, QStringLiteral("Student %1").arg(t), marks, 1 + t));
    const ResultsCollection collection = loadResults({dir.path()}, nullptr, {}, 2);
    QCOMPARE(collection.attempts.size(), 4);
    for (const Attempt &a : collection.attempts) {
        QVERIFY(a.questions.isPacked());
        const ResultsFileContents alone = readResultsFile(a.file);
        QCOMPARE(alone.attempts.size(), 1);
        const Attempt &same = alone.attempts.front();
        QVERIFY(a.when.isValid());
        QCOMPARE(a.when, same.when);
        QCOMPARE(a.questions.size(), same.questions.size());
        for (qsizetype k = 0; k < a.questions.size(); ++k)
            QCOMPARE(a.questions.at(k), same.questions.at(k));
    }
}

void TestClassLoad::packedRecordsTakeTheBytesTheirNumbersNeed_data()
{
    QTest::addColumn<int>("tests");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("recordBytes");
    // A byte of verdict and choice, then the question and its four choices, each a number
    // of as many bytes as the load's largest needs.
    QTest::addRow("under 256 texts") << 1 << 40 << 1 + 5 * 1;
    QTest::addRow("under 65,536 texts") << 1 << 400 << 1 + 5 * 2;
    QTest::addRow("over 65,536 texts") << 4 << 12000 << 1 + 5 * 4;
}

// A load of one test (a class's year of it) keeps each record in a few bytes, a load of
// many in more, and what it keeps reads as the file holds it whatever the width.
void TestClassLoad::packedRecordsTakeTheBytesTheirNumbersNeed()
{
    QFETCH(int, tests);
    QFETCH(int, questions);
    QFETCH(int, recordBytes);
    QTemporaryDir dir;
    const QString marks = QStringLiteral("RW-R").repeated(questions / 4);
    for (int t = 0; t < tests; ++t)
        writeFile(dir.filePath(QStringLiteral("T%1_Results.csv").arg(t)),
                  block(t, QStringLiteral("Student %1").arg(t), marks, 1 + t) +
                      block(t, QStringLiteral("Student %1").arg(t), marks, 2 + t));
    const ResultsCollection collection = loadResults({dir.path()});
    QCOMPARE(collection.attempts.size(), 2 * tests);
    for (const Attempt &a : collection.attempts) {
        QVERIFY(a.questions.isPacked());
        // Each attempt's numbers are as wide as its own largest: the last test's are the largest.
        if (a.title == QStringLiteral("Test %1").arg(tests - 1))
            QCOMPARE(a.questions.packedBytes(), a.questions.size() * recordBytes);
        const ResultsFileContents alone = readResultsFile(a.file);
        const auto same = std::find_if(alone.attempts.cbegin(), alone.attempts.cend(),
                                       [&a](const Attempt &b) { return b.line == a.line; });
        QVERIFY(same != alone.attempts.cend());
        QCOMPARE(a.questions.toVector(), same->questions.toVector());
        QCOMPARE(a.answeredCount(), same->answeredCount());
        QCOMPARE(a.correctCount(), same->correctCount());
    }
}

void TestClassLoad::blockUnpackedPartWayReadsAsTheFileHolds()
{
    // Femi's last answer is none of its choices: the records read packed until then
    // are turned back into whole ones, and must read as the file holds them.
    const ResultsCollection collection =
        loadResults({QStringLiteral(QUORBEL_TEST_DATA "/classresults/class")});
    QVERIFY(!collection.attempts.isEmpty());
    bool femiWhole = false;
    for (const Attempt &a : collection.attempts) {
        const ResultsFileContents alone = readResultsFile(a.file);
        const auto same = std::find_if(alone.attempts.cbegin(), alone.attempts.cend(),
                                       [&a](const Attempt &b) { return b.line == a.line; });
        QVERIFY(same != alone.attempts.cend());
        QCOMPARE(a.questions.size(), same->questions.size());
        for (qsizetype k = 0; k < a.questions.size(); ++k)
            QCOMPARE(a.questions.at(k), same->questions.at(k));
        QCOMPARE(a.answeredCount(), same->answeredCount());
        QCOMPARE(a.correctCount(), same->correctCount());
        if (a.name == QLatin1String("Femi")) {
            QVERIFY(!a.questions.isPacked());
            QCOMPARE(a.questions.size(), 6);
            femiWhole = true;
        }
    }
    QVERIFY(femiWhole);
}

// A folder whose name begins with another given folder's name ("Res" and "Res2") is no
// folder inside it: both are read, and a name ending in "results.csv" in lower case counts.
void TestClassLoad::foldersOfOneNameBeginningAreBothRead()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("Res"));
    const QString second = dir.filePath(QStringLiteral("Res2"));
    writeFile(first + QStringLiteral("/a_Results.csv"), QByteArray("x"));
    writeFile(second + QStringLiteral("/b_results.csv"), QByteArray("x"));
    writeFile(second + QStringLiteral("/c_Results.txt"), QByteArray("x"));
    const QStringList expected = {first + QStringLiteral("/a_Results.csv"),
                                  second + QStringLiteral("/b_results.csv")};
    QCOMPARE(findResultsFiles({first, second}), expected);
    QCOMPARE(findResultsFiles({second, first}), expected);
}

void TestClassLoad::pipeLinkedAsResultsIsRefused()
{
#ifdef Q_OS_UNIX
    // Opening a pipe for reading waits for a writer that never comes: the load reports
    // it and goes on. The search lists only ordinary files, so the pipe is met through
    // a link named as a results file.
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a_Results.csv")),
              block(0, QStringLiteral("Ann"), QStringLiteral("RRW"), 1));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString pipe = dir.filePath(QStringLiteral("p_Results.csv"));
    QVERIFY(QFile::link(fifo, pipe));
    const ResultsCollection collection = loadResults({dir.path()});
    QCOMPARE(collection.attempts.size(), 1);
    QCOMPARE(collection.attempts.front().name, QStringLiteral("Ann"));
    const auto refused = std::find_if(collection.problems.cbegin(), collection.problems.cend(),
                                      [&pipe](const ReadProblem &p) { return p.file == pipe; });
    QVERIFY(refused != collection.problems.cend());
    QVERIFY2(refused->reason.contains(QStringLiteral("it is not an ordinary file")),
             qPrintable(refused->reason));
#else
    QSKIP("named pipes in a folder are a Unix matter");
#endif
}

void TestClassLoad::parallelReadingMatchesOneByOne_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("two threads") << 2;
    QTest::newRow("five threads") << 5;
    QTest::newRow("sixteen threads") << 16;
}

void TestClassLoad::parallelReadingMatchesOneByOne()
{
    QFETCH(int, threads);
    QTemporaryDir dir;
    writeClass(dir.path());
    const Load one = load(dir.path(), 1);
    const Load many = load(dir.path(), threads);
    const QVector<Attempt> &a = one.collection.attempts;
    const QVector<Attempt> &b = many.collection.attempts;
    QCOMPARE(b.size(), a.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QCOMPARE(b.at(i).file, a.at(i).file);
        QCOMPARE(b.at(i).line, a.at(i).line);
        QCOMPARE(b.at(i).name, a.at(i).name);
        QCOMPARE(b.at(i).stamp, a.at(i).stamp);
        QCOMPARE(b.at(i).scoreText, a.at(i).scoreText);
        QCOMPARE(b.at(i).flagText(), a.at(i).flagText());
        QCOMPARE(b.at(i).questions.toVector(), a.at(i).questions.toVector());
    }
    QCOMPARE(many.collection.filesRead, one.collection.filesRead);
    QCOMPARE(many.collection.problems.size(), one.collection.problems.size());
    QVERIFY(one.collection.problems.size() >= 3); // the cut block, the note, the empty file
    for (qsizetype i = 0; i < one.collection.problems.size(); ++i) {
        QCOMPARE(many.collection.problems.at(i).file, one.collection.problems.at(i).file);
        QCOMPARE(many.collection.problems.at(i).line, one.collection.problems.at(i).line);
        QCOMPARE(many.collection.problems.at(i).reason, one.collection.problems.at(i).reason);
    }
    // Progress comes once a file, in order.
    QCOMPARE(many.progress, one.progress);
    QCOMPARE(static_cast<int>(one.progress.size()), one.collection.filesRead);
    for (qsizetype i = 0; i < one.progress.size(); ++i)
        QCOMPARE(one.progress.at(i).first, static_cast<int>(i + 1));

    // The figures too.
    for (const AttemptChoice choice : {AttemptChoice::First, AttemptChoice::All}) {
        const QVector<ItemStats> x = allItems(analyseTests(a, QString(), choice));
        const QVector<ItemStats> y = allItems(analyseTests(b, QString(), choice));
        QCOMPARE(y.size(), x.size());
        for (qsizetype i = 0; i < x.size(); ++i) {
            QCOMPARE(y.at(i).fluid, x.at(i).fluid);
            QCOMPARE(y.at(i).attempts, x.at(i).attempts);
            QCOMPARE(y.at(i).right, x.at(i).right);
            QCOMPARE(y.at(i).commonWrongAnswer, x.at(i).commonWrongAnswer);
            QCOMPARE(y.at(i).options.size(), x.at(i).options.size());
        }
    }
    QCOMPARE(scoreSummary(b).mean, scoreSummary(a).mean);
    QCOMPARE(scoreSummary(b).bins, scoreSummary(a).bins);
}

void TestClassLoad::cancelStopsParallelReading()
{
    QTemporaryDir dir;
    writeClass(dir.path());
    std::atomic_bool cancel{false};
    int calls = 0;
    const ResultsCollection collection = loadResults(
        {dir.path()}, &cancel,
        [&](int done, int) {
            ++calls;
            if (done == 3)
                cancel = true;
        },
        4);
    QCOMPARE(calls, 3);
    QCOMPARE(collection.filesRead, 3);
}

void TestClassLoad::rereadAnswers_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("shown");
    QTest::newRow("unchanged") << "none" << true;
    QTest::newRow("a later block appended") << "append" << true;
    QTest::newRow("file removed") << "remove" << false;
    QTest::newRow("a mark edited") << "edit" << false;
    QTest::newRow("a block put before it") << "prepend" << false;
    QTest::newRow("file emptied") << "empty" << false;
}

void TestClassLoad::rereadAnswers()
{
    QFETCH(QString, change);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Results/Ann_Results.csv"));
    const QByteArray first = block(0, QStringLiteral("Ann"), QStringLiteral("RRWWRR"), 1);
    const QByteArray second = block(0, QStringLiteral("Ann"), QStringLiteral("RWRWRW"), 2);
    writeFile(path, first + second);
    const ResultsCollection collection = loadResults({dir.path()});
    QCOMPARE(collection.attempts.size(), 2);
    const Attempt &attempt = collection.attempts.at(1);

    QByteArray now = first + second;
    if (change == QLatin1String("append"))
        now += block(0, QStringLiteral("Ann"), QStringLiteral("RRRRRR"), 3);
    else if (change == QLatin1String("edit"))
        now = first + QByteArray(second).replace("1,Correct", "1,Wrong");
    else if (change == QLatin1String("prepend"))
        now = block(0, QStringLiteral("Bo"), QStringLiteral("WWWWWW"), 4) + first + second;
    else if (change == QLatin1String("empty"))
        now.clear();
    if (change == QLatin1String("remove"))
        QVERIFY(QFile::remove(path));
    else
        writeFile(path, now);

    const Expected<QVector<ResultsRecord>> records = rereadRecords(attempt);
    QCOMPARE(records.has_value(), shown);
    if (shown) {
        QCOMPARE(*records, attempt.questions.toVector());
        QCOMPARE(records->at(1).verdict, Verdict::Wrong);
    } else {
        QVERIFY2(records.error().message.contains(QDir::toNativeSeparators(path)),
                 qPrintable(records.error().message));
        QCOMPARE(records.error().code,
                 change == QLatin1String("remove") ? Error::Code::CannotOpen : Error::Code::Refused);
    }
}

QTEST_GUILESS_MAIN(TestClassLoad)
#include "tst_classload.moc"
