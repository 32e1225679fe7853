/*
 * Qt Test suite for the program's start-up, its folder tree and its command-line reports. Each
 * test builds its own TestEnvironment, whose driveRoot() holds the folder tree and whose messages
 * list collects every title and text the program reports. FolderTree::ensure() returns the folders
 * it had to create, and Program::start() relies on that step before it shows the main window. One
 * test runs a separate write helper under a per-process file-size limit and compares a run without
 * its start-up preparation against a run with it. The report test runs the program with --report
 * and checks its exit status, standard output and the end of its error output.
 */
#include "app/program.h"
#include "commandrun.h"
#include "environment/foldertree.h"
#include "limitblock.h"
#include "mainwindow/quorbelwindow.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace quorbel;

// Qt Test runs each private slot as one test; a slot named X_data fills a table of rows, and X
// then runs once per row, reading its columns with QFETCH.
class TestApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartCreatesTreeInOrder();
    void secondStartCreatesNothing();
    void onlyMissingFolderIsCreated();
    void folderThatCannotBeCreatedStopsStartup_data();
    void folderThatCannotBeCreatedStopsStartup();
    void startShowsMainWindow();
    void firstStartCopiesSamplesOnlyOnce();
    void fileSizeLimitIsAnOrdinaryFailedWrite_data();
    void fileSizeLimitIsAnOrdinaryFailedWrite();
    void reportsGradesAndStatements_data();
    void reportsGradesAndStatements();
};

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expected content.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and the number of bytes written equals the array's size; a short
// write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifdef Q_OS_UNIX
// Runs the write helper with files limited to limitBytes. The child starts with the
// signal at its default, whatever this process does with it, so only the helper's
// own start-up can keep it alive.
void runUnderFileSizeLimit(QProcess &process, const QStringList &args, rlim_t limitBytes)
{
    // The modifier runs in the child after fork and before exec, so the signal default and the
    // lowered limit apply only to the helper, never to the test process. Only the soft limit
    // (rlim_cur) changes; the hard limit read by getrlimit is passed back unchanged.
    process.setChildProcessModifier([limitBytes] {
        // With SIGXFSZ at its default, a write past the limit ends the process, so the helper
        // survives only if its own start-up changes that.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limitBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The helper's path comes from the build as QUORBEL_WRITE_HELPER; the wait gives up after 30
    // seconds.
    process.start(QStringLiteral(QUORBEL_WRITE_HELPER), args);
    process.waitForFinished(30000);
}
#endif

} // namespace

// On an empty drive root, ensure() reports parents before their children: Test, Test/Tests,
// Test/Results, then Test/Tests/NewTest, each as the cleaned root joined with '/'. The loop then
// checks that each reported path really is a folder.
void TestApp::firstStartCreatesTreeInOrder()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    const Expected<QStringList> created = tree.ensure();
    QVERIFY(created);
    const QString root = QDir::cleanPath(te.driveRoot());
    QCOMPARE(*created, (QStringList{root + "/Test", root + "/Test/Tests", root + "/Test/Results",
                                    root + "/Test/Tests/NewTest"}));
    for (const QString &folder : *created)
        QVERIFY(QFileInfo(folder).isDir());
}

// The inner scope destroys the first Program before ensure() runs again, so the second call sees
// exactly the tree start() left behind.
void TestApp::secondStartCreatesNothing()
{
    TestEnvironment te;
    {
        Program first(te.env);
        QVERIFY(first.start());
    }
    // A successful result with an empty list means every folder already existed and none was made.
    const Expected<QStringList> again = FolderTree(te.driveRoot()).ensure();
    QVERIFY(again);
    QVERIFY(again->isEmpty());
}

// Only NewTest is removed, so the second ensure() must report just that one folder and leave the
// others alone.
void TestApp::onlyMissingFolderIsCreated()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    QVERIFY(tree.ensure());
    QVERIFY(QDir(tree.newTest()).removeRecursively());
    const Expected<QStringList> created = tree.ensure();
    // value() is read directly; the comparison expects a success holding a one-element list.
    QCOMPARE(created.value(), QStringList{tree.newTest()});
}

// The two rows block the top folder and the deepest one, so both the first and the last step of
// the tree's creation are covered.
void TestApp::folderThatCannotBeCreatedStopsStartup_data()
{
    // A plain file where a folder should be refuses the folder even to root.
    QTest::addColumn<QString>("blocked");
    // With "Test" blocked, QFileInfo("Test").path() is ".", so mkpath makes nothing; with the
    // NewTest row it makes Test/Tests first, so only the last folder is refused.
    QTest::addRow("Test") << "Test";
    QTest::addRow("NewTest") << "Test/Tests/NewTest";
}

void TestApp::folderThatCannotBeCreatedStopsStartup()
{
    QFETCH(QString, blocked);
    TestEnvironment te;
    // The parent folders are made first so that the plain file can be placed exactly where the
    // blocked folder belongs.
    QDir(te.driveRoot()).mkpath(QFileInfo(blocked).path());
    QFile file(QDir(te.driveRoot()).filePath(blocked));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Program program(te.env);
    // A failed start must return false, leave a nonzero exit status, create no main window and
    // report exactly one message.
    QVERIFY(!program.start());
    QVERIFY(program.exitStatus() != 0);
    QCOMPARE(program.mainWindow(), nullptr);
    // The single message must name the blocked path in native separators and say it is "in the
    // way".
    QCOMPARE(te.messages.size(), 1);
    const QString text = te.messages.first().second;
    QVERIFY2(text.contains(QDir::toNativeSeparators(QDir(te.driveRoot()).filePath(blocked))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("in the way")), qPrintable(text));
}

// A normal start shows a visible window named and titled "Quorbel", with no messages reported.
void TestApp::startShowsMainWindow()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    QuorbelWindow *window = program.mainWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->objectName(), QStringLiteral("Quorbel"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorbel"));
    // The window has no close button, and equal minimum and maximum sizes mean its size is fixed.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(te.messages.isEmpty());
}

// The sample folder comes from the build as QUORBEL_SAMPLE_TESTS; its .csv names, sorted by name,
// are the expected contents of the Tests folder after the first start.
void TestApp::firstStartCopiesSamplesOnlyOnce()
{
    TestEnvironment te;
    // Set before any Program is built, so every start in this test sees the same sample folder.
    te.env.sampleTestsFolder = QStringLiteral(QUORBEL_SAMPLE_TESTS);
    const QStringList samples =
        QDir(te.env.sampleTestsFolder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    QVERIFY(!samples.isEmpty());
    const FolderTree tree(te.driveRoot());
    {
        Program first(te.env);
        QVERIFY(first.start());
    }
    // Every file in Tests after the first start is a sample, in the same name order, and nothing
    // else.
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files, QDir::Name), samples);

    // A sample the user deleted stays deleted: the folder is theirs now.
    QVERIFY(QFile::remove(QDir(tree.tests()).filePath(samples.first())));
    {
        // A second start must not copy the samples again, so the listing is the sample list
        // without its first name.
        Program second(te.env);
        QVERIFY(second.start());
    }
    // samples.mid(1) drops only the first name, the one removed above.
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files, QDir::Name), samples.mid(1));
    QVERIFY(te.messages.isEmpty());
}

// The "results" row appends to a results file, the "test" row writes a test file; both are run
// under the same limit.
void TestApp::fileSizeLimitIsAnOrdinaryFailedWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("results append") << "results";
    QTest::addRow("test file") << "test";
}

// Under a file-size limit the program goes on: the write fails with the system's
// reason, and what was on disk stays as it was. Without its start-up preparation
// the same process is killed by the signal, which shows that the limit bites.
void TestApp::fileSizeLimitIsAnOrdinaryFailedWrite()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    QVERIFY(tree.ensure());
    // Test/Tests/Results is created by hand to hold the results target; tree.results() is the
    // fallback folder checked at the end.
    const QString resultsFolder = QDir(tree.tests()).filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkdir(resultsFolder));

    // An old file larger than the limit: not a byte more may be added to it.
    const rlim_t limit = 100;
    // For "results" the target is named by resultsFileName() of the helper's block inside that
    // Results folder; for "test" it is Limits.csv in NewTest.
    const QString target = kind == QStringLiteral("results")
                               ? QDir(resultsFolder).filePath(resultsFileName(helperResultsBlock()))
                               : QDir(tree.newTest()).filePath(QStringLiteral("Limits.csv"));
    // The old bytes are written by this process, which runs without the limit.
    const QByteArray old = formatResultsBlock(helperResultsBlock()).toLatin1();
    QVERIFY(old.size() > qsizetype(limit));
    QVERIFY(writeBytes(target, old));
    // The helper receives the kind first, then either the tests and results folders or the single
    // target file.
    const QStringList args = kind == QStringLiteral("results")
                                 ? QStringList{kind, tree.tests(), tree.results()}
                                 : QStringList{kind, target};

    // The --unprepared run must end by a signal (CrashExit); if it exits normally the limit has no
    // effect on this system, and the test is skipped rather than failed.
    QProcess unprepared;
    runUnderFileSizeLimit(unprepared, QStringList{QStringLiteral("--unprepared")} + args, limit);
    if (unprepared.exitStatus() != QProcess::CrashExit)
        QSKIP("the file size limit does not end an unprepared process here");

    QProcess prepared;
    runUnderFileSizeLimit(prepared, args, limit);
    // The prepared run must finish normally with exit code 1, which shows that the failure was
    // reported and not fatal.
    QCOMPARE(prepared.exitStatus(), QProcess::NormalExit);
    QCOMPARE(prepared.exitCode(), 1);
    // Standard output is decoded in the local 8-bit encoding; it must not be blank and must
    // contain "File too large", the system's text for a write past the file-size limit.
    const QString told = QString::fromLocal8Bit(prepared.readAllStandardOutput());
    QVERIFY2(!told.trimmed().isEmpty(), "the failure is reported");
    QVERIFY2(told.contains(QStringLiteral("File too large")), qPrintable(told));

    // The target keeps its old bytes exactly, so nothing of the failed write remains in it.
    QCOMPARE(contentsOf(target), old);
    // Neither a half block in the fallback folder nor a temporary file is left.
    QCOMPARE(QDir(tree.results()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The target's folder, hidden files included, holds only the target itself.
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(target).fileName()});
#else
    // Without a per-process file-size limit there is nothing to test, so the test is skipped.
    QSKIP("needs a per-process file size limit");
#endif
}

// The grade book's and the record store's formats from the command line, of a class
// whose list gives ID numbers and e-mail addresses.
void TestApp::reportsGradesAndStatements_data()
{
    // options are added after --report and the data folder; status is the expected exit code;
    // output is the whole standard output or, for xAPI rows, two verbs; error is the expected end
    // of the error output.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // The Moodle grades output is CSV with CRLF line ends: a header naming the ID number and the
    // test, then one line per student giving the ID and the score.
    QTest::addRow("moodle grades") << QStringList{QStringLiteral("--format"), QStringLiteral("moodle-grades")}
                                   << 0 << QStringLiteral("ID number,State Capitals\r\n42,3\r\n7,2\r\n")
                                   << QStringLiteral("address: Cy Young.\n");
    // Passing 50 gives the first attempt "passed" and the second "failed"; lowering the mark to 30
    // passes both.
    QTest::addRow("xapi passed") << QStringList{QStringLiteral("--format"), QStringLiteral("xapi"),
                                                QStringLiteral("--pass-mark"), QStringLiteral("50")}
                                 << 0 << QStringLiteral("passed failed") << QString();
    QTest::addRow("xapi low pass mark") << QStringList{QStringLiteral("--format"), QStringLiteral("xapi"),
                                                       QStringLiteral("--pass-mark"), QStringLiteral("30")}
                                        << 0 << QStringLiteral("passed passed") << QString();
    // Without --pass-mark each attempt is only "completed"; the format name "XAPI" in capitals is
    // still accepted.
    QTest::addRow("xapi completed") << QStringList{QStringLiteral("--format"), QStringLiteral("XAPI")} << 0
                                    << QStringLiteral("completed completed") << QString();
    // A pass mark above 100 is refused with status 2, empty standard output and a message quoting
    // the given value.
    QTest::addRow("pass mark out of range")
        << QStringList{QStringLiteral("--format"), QStringLiteral("xapi"), QStringLiteral("--pass-mark"),
                       QStringLiteral("101")}
        << 2 << QString()
        << QStringLiteral("The pass mark \u201C101\u201D is not a percentage from 0 to 100.\n");
    // "moodle" alone is not a format name; the error lists the accepted ones, with status 2.
    QTest::addRow("unknown format") << QStringList{QStringLiteral("--format"), QStringLiteral("moodle")} << 2
                                    << QString()
                                    << QStringLiteral("use csv, html, json, pdf, moodle-grades or xapi.\n");
}

void TestApp::reportsGradesAndStatements()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // runQuorbel runs the program on the idlist class folder from the test data; status is an
    // optional int, so comparing with a filled optional also requires that the program finished
    // with a code.
    const CommandRun run = runQuorbel(
        QStringList{QStringLiteral("--report"), QStringLiteral(QUORBEL_TEST_DATA "/classresults/idlist")} +
        options);
    QCOMPARE(run.status, std::optional<int>(status));
    // Only the end of the error output is compared, so earlier lines do not matter; an empty
    // expected error matches any output.
    QVERIFY2(run.err.endsWith(error), qPrintable(run.err));
    // An expected output starting "ID number" is compared whole; an empty one requires empty
    // standard output; anything else is a pair of xAPI verbs.
    if (!output.startsWith(QStringLiteral("ID number"))) {
        if (output.isEmpty()) {
            QVERIFY(run.out.isEmpty());
            return;
        }
        // In reading order: A. Lee's attempt, 3 of 3 right, then Anne's first, 1 of 3;
        // each attempt's statement is followed by one for each of its three questions.
        const QJsonArray statements = QJsonDocument::fromJson(run.out.toUtf8()).array();
        // 16 statements in 4 groups of 4 (one per attempt and one per question), so indices 0 and
        // 4 are the statements of the first two attempts.
        QCOMPARE(statements.size(), 16);
        QStringList verbs;
        for (const int at : {0, 4}) {
            const QString verb = statements.at(at)[QStringLiteral("verb")][QStringLiteral("id")].toString();
            // The verb is the part of its id after the last '/', so an id ending in "/passed"
            // gives "passed".
            verbs << verb.mid(verb.lastIndexOf(u'/') + 1);
        }
        QCOMPARE(verbs.join(u' '), output);
        return;
    }
    QCOMPARE(run.out, output);
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
