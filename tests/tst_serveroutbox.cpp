// The window's sitting with a results server: a finished attempt is written to its
// results file as always, kept in the outbox, and reaches the server once it answers.
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "mainwindow/quorbelwindow.h"
#include "quiz/quizsession.h"
#include "server/outbox.h"
#include "server/serverlogin.h"
#include "server/serverschema.h"
#include "server/submission.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include "guitest.h"
#include "pgcluster.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace quorbel;

namespace {

QStringList resultsFilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*Results.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Answers the next count questions, every other one wrong, so a block holds both.
void answer(QuorbelWindow *window, int count)
{
    for (int i = 0; i < count; ++i) {
        const int step = window->session().currentStep();
        test::control<QPushButton>(window, QStringLiteral("StartNext"))->click();
        const QString correct = window->session().step(step).correctAnswer;
        int option = 0;
        for (int j = 0; j < 4; ++j)
            if (test::control<MultiLineBox>(window, QStringLiteral("Text2(%1)").arg(j))->text() == correct)
                option = j;
        test::control<QRadioButton>(window,
                                    QStringLiteral("Option1(%1)").arg(step % 2 ? option : (option + 1) % 4))
            ->click();
        test::control<QPushButton>(window, QStringLiteral("SelectDone"))->click();
    }
}

// Has Ann begin the test in the started program and answer its first questions.
bool beginTest(Program &program, int questions)
{
    LoadTestFile *chooser = program.chooser().get();
    chooser->fileList()->refresh();
    // A test after the first loads once the window has cleared.
    if (!chooser->fileList()->pick(QStringLiteral("sample.csv")) ||
        !QTest::qWaitFor([&program] { return program.mainWindow()->session().isLoaded(); }))
        return false;
    QuorbelWindow *window = program.mainWindow();
    test::control<QLineEdit>(window, QStringLiteral("Text1(0)"))->setText(QStringLiteral("Ann"));
    answer(window, questions);
    return true;
}

QString md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

class ServerOutboxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void finishedAttemptWaitsThenReachesTheServer();
    void attemptInProgressIsFollowedUntilItEnds();
};

void ServerOutboxTest::finishedAttemptWaitsThenReachesTheServer()
{
    PgCluster cluster;
    const bool haveCluster = cluster.start();
    if (!haveCluster && PgCluster::required())
        QFAIL(qPrintable(QStringLiteral("No PostgreSQL cluster: ") + cluster.reason()));

    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    QVERIFY(tree.ensure().has_value());
    writeSampleTest(QDir(tree.tests()).filePath(QStringLiteral("sample.csv")), QStringLiteral("Sample"), 6);
    // A server whose socket folder does not exist: the attempt waits.
    te.env.resultsServer = QStringLiteral("postgresql://lab@%2Fnowhere%2Fat%2Fall/school");
    const QString outboxPath = outboxFolder(te.env.dataFolder);
    {
        Program program(te.env);
        QVERIFY(program.start());
        QVERIFY(program.outbox());
        QSignalSpy told(program.outbox(), &OutboxSender::waitingChanged);
        QVERIFY(beginTest(program, 6));
        QVERIFY(program.mainWindow()->session().isFinished());
        QCOMPARE(resultsFilesBelow(te.driveRoot()).size(), 1);
        QCOMPARE(program.outbox()->waitingCount(), 1);
        // The sending goes on a thread of its own and tells why the attempt waits.
        QTRY_VERIFY(!told.isEmpty() && !program.outbox()->isSending());
        QCOMPARE(told.constLast().at(0).toInt(), 1);
        QVERIFY2(told.constLast().at(1).toString().contains(QLatin1String("cannot be reached")),
                 qPrintable(told.constLast().at(1).toString()));
    }
    const QStringList results = resultsFilesBelow(te.driveRoot());
    QCOMPARE(results.size(), 1);
    const QVector<Submission> inFile = submissionsOfFile(results.constFirst());
    QCOMPARE(inFile.size(), 1);
    const Outbox outbox(outboxPath);
    QCOMPARE(outbox.waiting().size(), 1);
    const Expected<Submission> waiting = Outbox::read(outbox.waiting().constFirst());
    QVERIFY(waiting);
    // The block waiting is the very block of the results file, so an upload of the
    // file later is the same attempt.
    QCOMPARE(waiting->block, inFile.constFirst().block);
    QCOMPARE(waiting->sourceLine, inFile.constFirst().sourceLine);
    QCOMPARE(waiting->attemptId(), inFile.constFirst().attemptId());

    if (!haveCluster)
        QSKIP(qPrintable(QStringLiteral("No PostgreSQL cluster: ") + cluster.reason()));
    QVERIFY(setUpServer(*parseServerUrl(cluster.url(QStringLiteral("admin")))));
    QVERIFY(
        cluster.sql(QStringLiteral("CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE quorbel_student")));
    // The next start finds the server answering; the password comes from the settings.
    te.env.resultsServer = cluster.url(QStringLiteral("lab"));
    te.env.resultsServerPassword = QStringLiteral("lab-secret");
    {
        Program program(te.env);
        QVERIFY(program.start());
        QTRY_COMPARE(program.outbox()->waitingCount(), 0);
    }
    QCOMPARE(cluster.value(QStringLiteral("SELECT attempt_id FROM quorbel.attempts")),
             waiting->attemptId().toString(QUuid::WithoutBraces));
    QCOMPARE(cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")), QStringLiteral("1"));
}

void ServerOutboxTest::attemptInProgressIsFollowedUntilItEnds()
{
    PgCluster cluster;
    QUORBEL_START_CLUSTER(cluster);
    QVERIFY(setUpServer(*parseServerUrl(cluster.url(QStringLiteral("admin")))));
    QVERIFY(
        cluster.sql(QStringLiteral("CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE quorbel_student")));
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    QVERIFY(tree.ensure().has_value());
    writeSampleTest(QDir(tree.tests()).filePath(QStringLiteral("sample.csv")), QStringLiteral("Sample"), 6);
    te.env.resultsServer = cluster.url(QStringLiteral("lab"));
    te.env.resultsServerPassword = QStringLiteral("lab-secret");
    const auto progress = [&cluster](const QUuid &session, const QString &columns) {
        return cluster.value(QStringLiteral("SELECT %1 FROM quorbel.progress WHERE session_id = '%2'")
                                 .arg(columns, session.toString(QUuid::WithoutBraces)));
    };

    Program program(te.env);
    QVERIFY(program.start());
    QVERIFY(beginTest(program, 2));
    const QString recoveryFile = program.recovery().currentFile();
    QVERIFY(!recoveryFile.isEmpty());
    const QUuid finishing = attemptSessionOf(recoveryFile);
    // The teacher sees the attempt as its recovery file holds it, answer by answer.
    QTRY_COMPARE(progress(finishing, QStringLiteral("step || ' ' || student || ' ' || test")),
                 QStringLiteral("2 Ann Sample"));
    QFile kept(recoveryFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(progress(finishing, QStringLiteral("md5(convert_to(block, 'LATIN1'))")), md5(kept.readAll()));

    answer(program.mainWindow(), 4);
    QVERIFY(program.mainWindow()->session().isFinished());
    QTRY_COMPARE(progress(finishing, QStringLiteral("ended || ' ' || (block IS NULL)")),
                 QStringLiteral("true true"));
    QTRY_COMPARE(cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")), QStringLiteral("1"));

    // Another attempt, left unfinished through File, Exit: nobody is taking it any more.
    QVERIFY(beginTest(program, 1));
    const QUuid leaving = attemptSessionOf(program.recovery().currentFile());
    QVERIFY(leaving != finishing);
    QTRY_COMPARE(progress(leaving, QStringLiteral("step || ' ' || ended")), QStringLiteral("1 false"));
    QVERIFY(test::triggerAction(program.mainWindow(), QStringLiteral("mnuExitItem")));
    QTRY_COMPARE(progress(leaving, QStringLiteral("ended || ' ' || (block IS NULL)")),
                 QStringLiteral("true true"));
    QTRY_VERIFY(!program.outbox()->isSending());
    QVERIFY(Outbox(outboxFolder(te.env.dataFolder)).waitingProgress().isEmpty());
    QCOMPARE(cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")), QStringLiteral("1"));
}

QTEST_MAIN(ServerOutboxTest)
#include "tst_serveroutbox.moc"
