// An attempt in progress survives the program being killed, goes when the student
// exits or finishes, and is offered again on the next start; Resume Test lists it,
// greys what cannot be resumed and warns as the chooser does.
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "mainwindow/quorbelwindow.h"
#include "recovery/attemptrecovery.h"
#include "results/resultsfile.h"
#include "resume/resumetest.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include "fixtures.h"
#include "guitest.h"
#include "limitblock.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace quorbel;

namespace {

const QString TestName = QStringLiteral("sample.csv");
// The files that hold attempts; a running program's lock stands beside its own.
const QString AttemptFiles = QStringLiteral("*Results.csv");

QStringList filesBelow(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A run of the whole program in a test environment.
struct Run
{
    explicit Run(TestEnvironment &env) : program(env.env) {}
    Program program;

    QuorbelWindow *window() const { return program.mainWindow(); }
    template <class T> T *child(const QString &name, QObject *root = nullptr) const
    {
        return test::control<T>(root ? root : window(), name);
    }
    const QuizSession &session() const { return window()->session(); }

    // Starts the program and has Ann take the sample test.
    bool startWithTest()
    {
        if (!program.start() || !load(TestName))
            return false;
        child<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Ann"));
        return true;
    }
    bool load(const QString &fileName)
    {
        LoadTestFile *chooser = program.chooser().get();
        chooser->fileList()->refresh();
        return chooser->fileList()->pick(fileName) && session().isLoaded();
    }
    // Answers the next steps in the helper's pattern, from the step shown on.
    void answer(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            const int step = session().currentStep();
            child<QPushButton>(QStringLiteral("StartNext"))->click();
            const QString correct = session().step(step).correctAnswer;
            int option = 0;
            for (int j = 0; j < 4; ++j) {
                if (child<MultiLineBox>(QStringLiteral("Text2(%1)").arg(j))->text() == correct)
                    option = j;
            }
            child<QRadioButton>(
                QStringLiteral("Option1(%1)").arg(answerPattern(step) ? option : (option + 1) % 4))
                ->click();
            child<QPushButton>(QStringLiteral("SelectDone"))->click();
        }
    }
    ResumeTest *openResumer()
    {
        if (!test::triggerAction(window(), QStringLiteral("mnuResumeTest")))
            return nullptr;
        ResumeTest *resumer = program.resumer().existing();
        // The list fills once the search on its own thread ends.
        if (resumer && !QTest::qWaitFor([resumer] { return !resumer->isSearching(); }))
            return nullptr;
        return resumer;
    }
};

void prepareTest(const TestEnvironment &env, int questions)
{
    const FolderTree tree(env.driveRoot());
    QVERIFY(tree.ensure().has_value());
    writeSampleTest(QDir(tree.tests()).filePath(TestName), QStringLiteral("Sample"), questions);
}

QString resultsFolderOf(const TestEnvironment &env)
{
    return QDir(env.driveRoot()).filePath(QStringLiteral("Test"));
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedTestIsOfferedAndFinishesAsIfNeverStopped_data();
    void killedTestIsOfferedAndFinishesAsIfNeverStopped();
    void exitLeavesNothingBehind();
    void declinedTestStaysListedUntilFinished();
    void snapshotBeforeAnyTestIsGreyed();
    void resumeWarnsAsChooserDoes();
    void answeredTestStoppedBeforeItsResultsWritesThem();
    void cancelledSearchListsNothing();
    void finishedTestWhoseResultsFailedIsKept_data();
    void finishedTestWhoseResultsFailedIsKept();
    void snapshotSavedWhileNoTestIsLoadedIsGreyed();
    void attemptOfRunningProgramIsNotOffered();
    void attemptStaysUntilPickedTestLoads();
    void savedTestIsTakenUpOnce();
    void discardLeavesAttemptHeldElsewhere();
};

void TestRecovery::killedTestIsOfferedAndFinishesAsIfNeverStopped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("default language") << QString();
    // The files keep their own date form; the question is in the student's.
    QTest::newRow("German") << QStringLiteral("de_DE");
}

void TestRecovery::killedTestIsOfferedAndFinishesAsIfNeverStopped()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, locale);
    const QLocale before;
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));
    // The attempt taken at once, for comparison.
    TestEnvironment whole;
    prepareTest(whole, 50);
    {
        Run run(whole);
        QVERIFY(run.startWithTest());
        run.answer(50);
        QVERIFY(run.session().isFinished());
    }
    const QStringList wholeResults = filesBelow(resultsFolderOf(whole), QStringLiteral("*Results.csv"));
    QCOMPARE(wholeResults.size(), 1);

    TestEnvironment env;
    prepareTest(env, 50);
    QProcess child;
    child.start(QStringLiteral(QUORBEL_WRITE_HELPER), {QStringLiteral("interrupt"), env.driveRoot(),
                                                       env.env.dataFolder, TestName, QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine() && child.state() == QProcess::Running)
        child.waitForReadyRead(30000);
    QCOMPARE(child.readLine().trimmed(), QByteArray("answered"));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(filesBelow(env.env.dataFolder, AttemptFiles).size(), 1);
    QVERIFY(filesBelow(resultsFolderOf(env), QStringLiteral("*Results.csv")).isEmpty());

    const QVector<SnapshotEntry> kept =
        findSnapshots({QDir(env.env.dataFolder).filePath(QStringLiteral("Interrupted tests"))});
    QCOMPARE(kept.size(), 1);
    QVERIFY(!kept.first().savedAt.isEmpty());
    Run run(env);
    QVERIFY(run.program.start());
    QCOMPARE(env.questions.size(), 1);
    // In a lab the next student may sit down: the question says whose test it is, which
    // test, how far it got and when.
    const QString asked = env.questions.first().second;
    QVERIFY2(asked.startsWith(QStringLiteral("A test was interrupted: resume it?")), qPrintable(asked));
    for (const QString &said :
         {QStringLiteral("Ann"), QStringLiteral("Sample"), QStringLiteral("30 of 50 answered")})
        QVERIFY2(asked.contains(said), qPrintable(said + QStringLiteral(" in: ") + asked));
    QVERIFY(kept.first().when.isValid());
    const QString when = QLocale().toString(kept.first().when, QLocale::ShortFormat);
    QVERIFY2(asked.contains(QStringLiteral("Last answer: ") + when),
             qPrintable(when + QStringLiteral(" in: ") + asked));
    if (!locale.isEmpty()) {
        QVERIFY2(!asked.contains(kept.first().savedAt), qPrintable(asked));
        QVERIFY2(
            asked.contains(QRegularExpression(QStringLiteral("Last answer: \\d+\\.\\d+\\.\\d+ \\d+:\\d+"))),
            qPrintable(asked));
    }
    QCOMPARE(run.session().answeredCount(), 30);
    QCOMPARE(run.child<QLineEdit>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("Ann"));
    run.answer(20);
    QVERIFY(run.session().isFinished());
    QVERIFY(env.messages.isEmpty());

    const QStringList results = filesBelow(resultsFolderOf(env), QStringLiteral("*Results.csv"));
    QCOMPARE(results, wholeResults);
    QCOMPARE(fileBytes(QDir(resultsFolderOf(env)).filePath(results.first())),
             fileBytes(QDir(resultsFolderOf(whole)).filePath(wholeResults.first())));
    // Finished, it is interrupted no more.
    QVERIFY(filesBelow(env.env.dataFolder).isEmpty());
#else
    QSKIP("the program is killed with Unix means");
#endif
}

void TestRecovery::exitLeavesNothingBehind()
{
    TestEnvironment env;
    prepareTest(env, 8);
    Run run(env);
    QVERIFY(run.program.start());
    QVERIFY(env.questions.isEmpty());
    QVERIFY(run.load(TestName));
    run.child<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Ann"));
    run.answer(5);
    QCOMPARE(filesBelow(env.env.dataFolder, AttemptFiles).size(), 1);
    const QStringList treeBefore = filesBelow(env.driveRoot());

    QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuExitItem")));
    QVERIFY(filesBelow(env.env.dataFolder).isEmpty());
    QCOMPARE(filesBelow(env.driveRoot()), treeBefore);
    QVERIFY(filesBelow(resultsFolderOf(env), QStringLiteral("*Results.csv")).isEmpty());
}

void TestRecovery::declinedTestStaysListedUntilFinished()
{
    TestEnvironment env;
    prepareTest(env, 8);
    {
        // The window closed mid-test: the program ends without File, Exit.
        Run run(env);
        QVERIFY(run.startWithTest());
        run.answer(5);
    }
    env.answerYes = false;
    for (int start = 0; start < 2; ++start) {
        Run run(env);
        QVERIFY(run.program.start());
        QCOMPARE(env.questions.size(), start + 1);
        QVERIFY(!run.session().isLoaded());
        ResumeTest *resumer = run.openResumer();
        QVERIFY(resumer);
        auto *list = run.child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("5 of 8 answered, 60 %"));
        if (start == 0)
            continue;
        run.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->click();
        QCOMPARE(run.session().answeredCount(), 5);
        run.answer(1);
        // Still one file for the attempt, wherever it goes on.
        QCOMPARE(filesBelow(env.env.dataFolder, AttemptFiles).size(), 1);
        run.answer(2);
        QVERIFY(run.session().isFinished());
        QVERIFY(filesBelow(env.env.dataFolder).isEmpty());
        QCOMPARE(filesBelow(resultsFolderOf(env), QStringLiteral("*Results.csv")).size(), 1);
    }
    Run last(env);
    QVERIFY(last.program.start());
    QCOMPARE(env.questions.size(), 2);
}

void TestRecovery::snapshotBeforeAnyTestIsGreyed()
{
    TestEnvironment env;
    prepareTest(env, 8);
    Run run(env);
    QVERIFY(run.program.start());
    QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuSaveTest")));
    ResumeTest *resumer = run.openResumer();
    QVERIFY(resumer);
    auto *list = run.child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(list->currentItem() == nullptr);
    QVERIFY(!run.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->isEnabled());

    // A saved test beside it is the one picked first, even when older.
    env.clock = env.clock.addSecs(-60);
    QVERIFY(run.load(TestName));
    run.child<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Ann"));
    run.answer(2);
    QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuSaveTest")));
    resumer = run.openResumer();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("saved before any test"));
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QVERIFY(run.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->isEnabled());
}

void TestRecovery::resumeWarnsAsChooserDoes()
{
    TestEnvironment env;
    Run run(env);
    QVERIFY(run.program.start());
    ResumeTest *resumer = run.openResumer();
    QVERIFY(resumer);
    LoadTestFile *chooser = run.program.chooser().get();
    QCOMPARE(run.child<QLabel>(QStringLiteral("ResumeCaution"), resumer)->text(),
             run.child<QLabel>(QStringLiteral("Label2"), chooser)->text());
}

void TestRecovery::answeredTestStoppedBeforeItsResultsWritesThem()
{
    TestEnvironment env;
    prepareTest(env, 8);
    QByteArray answered;
    {
        Run run(env);
        QVERIFY(run.startWithTest());
        run.answer(8);
        QVERIFY(run.session().isFinished());
        answered = formatResultsBlock(run.window()->snapshotBlock()).toUtf8();
    }
    // As if the program had stopped between the last answer and the results.
    const QStringList written = filesBelow(resultsFolderOf(env), QStringLiteral("*Results.csv"));
    QCOMPARE(written.size(), 1);
    const QString resultsPath = QDir(resultsFolderOf(env)).filePath(written.first());
    const QByteArray results = fileBytes(resultsPath);
    QVERIFY(QFile::remove(resultsPath));
    const QString kept = QDir(env.env.dataFolder).filePath(QStringLiteral("Interrupted tests"));
    QVERIFY(QDir().mkpath(kept));
    QFile file(QDir(kept).filePath(QStringLiteral("Not Finished_stopped_Results.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(answered);
    file.close();

    Run run(env);
    QVERIFY(run.program.start());
    QCOMPARE(env.questions.size(), 1);
    QVERIFY(run.session().isFinished());
    QCOMPARE(fileBytes(resultsPath), results);
    QVERIFY(filesBelow(env.env.dataFolder).isEmpty());
}

void TestRecovery::cancelledSearchListsNothing()
{
    TestEnvironment env;
    const QString folder = QDir(env.driveRoot()).filePath(QStringLiteral("Results"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("Not Finished_Ann_Results.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1,0 %,Ann,3-5-2024_2 00 00_PM,Sums\r\n"
               "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
               "Choice 3,Choice 4\r\n"
               "1,,What is ,1 + 1,2,,1,2,3,4\r\nEOR\r\n");
    file.close();

    ResumeTest resumer;
    auto *list = resumer.findChild<QTreeWidget *>(QStringLiteral("SnapshotList"));
    auto *cancel = resumer.findChild<QPushButton *>(QStringLiteral("CancelSearch"));
    QVERIFY(list && cancel);
    resumer.showSnapshots({folder});
    QVERIFY(resumer.isSearching());
    QVERIFY(!cancel->isHidden());
    cancel->click();
    QVERIFY(!resumer.isSearching());
    QVERIFY(cancel->isHidden());
    // Whatever the stopped search had found by then is not shown.
    QTest::qWait(200);
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(resumer.entries().isEmpty());

    // The same folder searched to its end lists the snapshot.
    resumer.showSnapshots({folder});
    QTRY_VERIFY(!resumer.isSearching());
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(resumer.entries().front().name, QStringLiteral("Ann"));
}

void TestRecovery::finishedTestWhoseResultsFailedIsKept_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::newRow("retaking the wrong answers") << QStringLiteral("retake");
    QTest::newRow("taking another test") << QStringLiteral("take");
    QTest::newRow("File, Exit") << QStringLiteral("exit");
}

void TestRecovery::finishedTestWhoseResultsFailedIsKept()
{
    QFETCH(QString, leaving);
    TestEnvironment env;
    prepareTest(env, 8);
    const FolderTree tree(env.driveRoot());
    const QString kept = QDir(env.env.dataFolder).filePath(QStringLiteral("Interrupted tests"));
    const QStringList blockers{QDir(tree.tests()).filePath(QStringLiteral("Results")), tree.results()};
    QByteArray finished;
    {
        Run run(env);
        QVERIFY(run.startWithTest());
        // Neither Results folder can take the results: files stand where they should be.
        for (const QString &blocker : blockers) {
            QDir(blocker).removeRecursively();
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        run.answer(8);
        QVERIFY(run.session().isFinished());
        QCOMPARE(env.messages.size(), 1);
        QVERIFY(run.session().canRetakeWrong());
        QCOMPARE(filesBelow(kept, AttemptFiles).size(), 1);
        finished = fileBytes(QDir(kept).filePath(filesBelow(kept, AttemptFiles).constFirst()));

        if (leaving == QStringLiteral("retake")) {
            run.child<QPushButton>(QStringLiteral("RetakeWrong"))->click();
            run.answer(1);
        } else if (leaving == QStringLiteral("take")) {
            // A later test loads once the window has cleared.
            LoadTestFile *chooser = run.program.chooser().get();
            chooser->fileList()->refresh();
            QVERIFY(chooser->fileList()->pick(TestName));
            QTRY_VERIFY(run.session().isLoaded());
        } else {
            QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuExitItem")));
        }
        // The finished attempt is the only copy of its answers until its results are written.
        QStringList blocks;
        for (const QString &file : filesBelow(kept, AttemptFiles))
            blocks << QString::fromLatin1(fileBytes(QDir(kept).filePath(file)));
        QVERIFY2(blocks.contains(QString::fromLatin1(finished)), qPrintable(blocks.join(u'\n')));
    }

    // Once the folders take results again, the next start writes them.
    for (const QString &blocker : blockers) {
        QVERIFY(QFile::remove(blocker));
        QVERIFY(QDir().mkpath(blocker));
    }
    env.messages.clear();
    Run run(env);
    QVERIFY(run.program.start());
    QVERIFY(!env.questions.isEmpty());
    if (leaving != QStringLiteral("retake")) {
        QVERIFY(run.session().isFinished());
        const QStringList written =
            filesBelow(resultsFolderOf(env), QStringLiteral("Sample_Ann_*Results.csv"));
        QCOMPARE(written.size(), 1);
        QVERIFY(filesBelow(kept).isEmpty());
    }
}

void TestRecovery::snapshotSavedWhileNoTestIsLoadedIsGreyed()
{
    TestEnvironment env;
    prepareTest(env, 8);
    const FolderTree tree(env.driveRoot());
    writeSampleTest(QDir(tree.tests()).filePath(QStringLiteral("short.csv")), QStringLiteral("Short"), 3);
    Run run(env);
    QVERIFY(run.startWithTest());
    run.answer(8);
    QVERIFY(run.session().isFinished());
    // The next test picked is refused: the window stays cleared, with no test loaded.
    LoadTestFile *chooser = run.program.chooser().get();
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("short.csv")));
    QTRY_COMPARE(env.messages.size(), 1);
    QVERIFY(!run.session().isLoaded());
    QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuSaveTest")));

    ResumeTest *resumer = run.openResumer();
    QVERIFY(resumer);
    auto *list = run.child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    QCOMPARE(list->topLevelItemCount(), 1);
    // Its block holds no question to take, whatever test was shown before.
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("saved with no test loaded"));
    QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!run.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->isEnabled());
    QVERIFY(!run.window()->resumeSnapshot(resumer->entries().constFirst()));
    QVERIFY(!run.session().isLoaded());
}

void TestRecovery::attemptOfRunningProgramIsNotOffered()
{
    // Two programs sharing one data folder: started twice, or a class sharing an account.
    TestEnvironment env;
    prepareTest(env, 8);
    {
        Run first(env);
        QVERIFY(first.startWithTest());
        first.answer(3);
        const QString kept = first.program.recovery().currentFile();
        QVERIFY(QFileInfo::exists(kept));
        {
            // The attempt under way in the first program is no interrupted one.
            Run second(env);
            QVERIFY(second.program.start());
            QVERIFY(env.questions.isEmpty());
            QVERIFY(!second.session().isLoaded());
            QVERIFY(second.program.recovery().interrupted().isEmpty());
            // Taken up on purpose in Resume Test, it goes on as a copy of its own.
            ResumeTest *resumer = second.openResumer();
            QVERIFY(resumer);
            QCOMPARE(resumer->entries().size(), 1);
            second.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->click();
            QCOMPARE(second.session().answeredCount(), 3);
            second.answer(1);
            QVERIFY(!second.program.recovery().currentFile().isEmpty());
            QVERIFY(second.program.recovery().currentFile() != kept);
        }
        first.answer(1);
        QCOMPARE(first.program.recovery().currentFile(), kept);
        QVERIFY(QFileInfo::exists(kept));
        QCOMPARE(first.session().answeredCount(), 4);
    }
    // The first program gone without finishing, its attempt is offered.
    Run third(env);
    QVERIFY(third.program.start());
    QCOMPARE(env.questions.size(), 1);
    QCOMPARE(third.session().answeredCount(), 4);
}

void TestRecovery::attemptStaysUntilPickedTestLoads()
{
    TestEnvironment env;
    prepareTest(env, 8);
    const FolderTree tree(env.driveRoot());
    writeSampleTest(QDir(tree.tests()).filePath(QStringLiteral("short.csv")), QStringLiteral("Short"), 3);
    const QString kept = QDir(env.env.dataFolder).filePath(QStringLiteral("Interrupted tests"));
    Run run(env);
    QVERIFY(run.startWithTest());
    run.answer(5);
    // A test picked in its place but refused: the attempt is not lost, and Resume Test has it.
    LoadTestFile *chooser = run.program.chooser().get();
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("short.csv")));
    QTRY_COMPARE(env.messages.size(), 1);
    QVERIFY(!run.session().isLoaded());
    QCOMPARE(filesBelow(kept, AttemptFiles).size(), 1);
    ResumeTest *resumer = run.openResumer();
    QVERIFY(resumer);
    QCOMPARE(resumer->entries().size(), 1);
    QCOMPARE(resumer->entries().constFirst().progress, QStringLiteral("5 of 8 answered, 60 %"));
    run.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->click();
    QCOMPARE(run.session().answeredCount(), 5);
    run.answer(1);
    QCOMPARE(filesBelow(kept, AttemptFiles).size(), 1);

    // Refused again, and then a test that loads: now the attempt is gone, as the chooser warned.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("short.csv")));
    QTRY_COMPARE(env.messages.size(), 2);
    QCOMPARE(filesBelow(kept, AttemptFiles).size(), 1);
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(TestName));
    QTRY_VERIFY(run.session().isLoaded());
    QVERIFY(filesBelow(kept).isEmpty());
}

// Save Test, Exit, Resume Test, finish: the saved test was the finished attempt's
// beginning, and is neither offered again nor left as an attempt of its own.
void TestRecovery::savedTestIsTakenUpOnce()
{
    TestEnvironment env;
    prepareTest(env, 8);
    const auto saved = [&env] { return filesBelow(resultsFolderOf(env), QStringLiteral("Not Finished_*")); };
    {
        Run run(env);
        QVERIFY(run.startWithTest());
        run.answer(2);
        QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuSaveTest")));
        QVERIFY(test::triggerAction(run.window(), QStringLiteral("mnuExitItem")));
    }
    QCOMPARE(saved().size(), 1);
    env.clock = env.clock.addSecs(60);
    Run run(env);
    QVERIFY(run.program.start());
    ResumeTest *resumer = run.openResumer();
    QVERIFY(resumer);
    auto *list = run.child<QTreeWidget>(QStringLiteral("SnapshotList"), resumer);
    QCOMPARE(list->topLevelItemCount(), 1);
    run.child<QPushButton>(QStringLiteral("ResumeButton"), resumer)->click();
    QCOMPARE(run.session().answeredCount(), 2);
    // Kept while the attempt is unfinished: the student may still leave it.
    run.answer(5);
    QCOMPARE(saved().size(), 1);
    run.answer(1);
    QVERIFY(run.session().isFinished());

    const QStringList written = filesBelow(resultsFolderOf(env), QStringLiteral("*Results.csv"));
    QCOMPARE(written.size(), 1);
    QVERIFY(!written.first().contains(QStringLiteral("Not Finished_")));
    resumer = run.openResumer();
    QVERIFY(resumer);
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(env.messages.isEmpty());
}

// An attempt another running program has taken up as its own is that program's to
// remove: discarding it here, as a picked test that loaded would, leaves it.
void TestRecovery::discardLeavesAttemptHeldElsewhere()
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("attempts"));
    ResultsBlock block;
    block.finished = false;
    block.countText = QStringLiteral("0");
    AttemptRecovery holder(folder);
    QVERIFY(holder.keep(block).has_value());
    const QString file = holder.currentFile();
    QVERIFY(QFileInfo::exists(file));

    AttemptRecovery other(folder);
    other.discard(file);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(other.interrupted().isEmpty());

    // Let go of, it is an interrupted attempt like any other, and goes when discarded.
    holder.release();
    QCOMPARE(other.interrupted().size(), 1);
    other.discard(file);
    QVERIFY(!QFileInfo::exists(file));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
