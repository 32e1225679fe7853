/*
 * Runs the results server against a PostgreSQL cluster that is started once for the whole case. It
 * covers parsing of server addresses, setting up and upgrading the schema, what the student and
 * teacher roles may do, uploads and reports through the command line, and the outbox that queues
 * finished attempts and states in progress on a lab machine until the server takes them.
 * initTestCase points the settings and data folders into a temporary folder, sets up the schema as
 * admin and makes the lab and teacher logins; most tests then check m_ready first. Tests that need
 * counts of their own make their own database on the same cluster. Faults are real: a restart,
 * dropped connections, a wrong password and a full disk.
 */
#include "commandrun.h"
#include "fixtures.h"
#include "pgcluster.h"

#include "base/atomicfile.h"
#include "classresults/resultsloader.h"
#include "results/resultsfile.h"
#include "server/outbox.h"
#include "server/serverlogin.h"
#include "server/serverresults.h"
#include "server/serverschema.h"
#include "server/submission.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace quorbel;

namespace {

// Counts the rows of quorbel.attempts through db. where is appended exactly as given, so it must
// begin with a space. Returns -1 when the query fails or gives no row, for example on a connection
// that could not be opened.
int count(QSqlDatabase &db, const QString &where = QString())
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM quorbel.attempts") + where) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// QtTest runs the slots in the order they are declared, and later tests depend on earlier ones.
// serverAndPasswordFromTheSettings expects the nine attempts that uploadTwiceAddsEachAttemptOnce
// put on the shared database. teacherListsTheAttemptsInProgress first clears the progress rows
// left by the two progress tests that run before it.
class ServerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void urls_data();
    void urls();
    void resultsServerAloneStartsTheWindow();
    void setUpTwiceChangesNothing();
    void studentSubmitsButCannotRead_data();
    void studentSubmitsButCannotRead();
    void uploadTwiceAddsEachAttemptOnce();
    void serverAndPasswordFromTheSettings();
    void settingsPasswordOnlyForItsServer_data();
    void settingsPasswordOnlyForItsServer();
    void reportFromServerEqualsReportFromFolder();
    void loadTellsHowFarItGot_data();
    void loadTellsHowFarItGot();
    void serverAttemptsInTheFolderOrder();
    void outboxEndsWithEveryAttemptOnce_data();
    void outboxEndsWithEveryAttemptOnce();
    void labOfThirtyMachinesThroughARestart();
    void outboxCommandListsThenSends();
    void progressKeepsTheLatestStateUntilItEnds();
    void upgradeFromTheFirstVersion();
    void outboxFollowsAnAttemptInProgress();
    void serverWithoutProgressStillTakesTheAttempts();
    void teacherListsTheAttemptsInProgress();
    void cleanupTestCase();

private:
    // Gives the parsed address of user on the cluster's shared database. When the address does not
    // parse it returns an empty ServerLogin, so the failure shows up where the login is used.
    ServerLogin login(const QString &user) const;
    // Opens the admin connection under the name test-admin, which cleanupTestCase closes. Returns
    // a default QSqlDatabase on failure, on which count() gives -1.
    QSqlDatabase admin();
    // A folder of results files of a small class: two tests, one file holding two blocks.
    QString writeClass(const QString &name);
    // The user's settings naming the server as user with password, below the test's own
    // XDG_CONFIG_HOME; the file's path, empty when it cannot be written.
    QString writeSettings(const QString &user, const QByteArray &password);

    PgCluster m_cluster;
    QTemporaryDir m_dir;
    // Set only at the end of initTestCase, so after a failed start each server test fails at once
    // on its own check rather than on a connection.
    bool m_ready = false;
    // Set once the counted database has been filled, so the second row of loadTellsHowFarItGot
    // reuses it instead of uploading again.
    bool m_countedReady = false;
};

void ServerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Neither the settings nor the outbox of the command line may be the real home's.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    // The cluster is started, then the schema is set up as admin. The lab and teacher logins are
    // made as members of the student and teacher groups that the set-up created, and setPassword
    // records their passwords with m_cluster.
    QUORBEL_START_CLUSTER(m_cluster);
    const Expected<SchemaOutcome> setUp = setUpServer(login(QStringLiteral("admin")));
    QVERIFY2(setUp, qPrintable(setUp.error().message));
    QVERIFY2(m_cluster.sql(QStringLiteral(
                 "CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE quorbel_student;"
                 "CREATE ROLE teacher LOGIN PASSWORD 'teacher-secret' IN ROLE quorbel_teacher;")),
             qPrintable(m_cluster.reason()));
    m_cluster.setPassword(QStringLiteral("lab"), QStringLiteral("lab-secret"));
    m_cluster.setPassword(QStringLiteral("teacher"), QStringLiteral("teacher-secret"));
    m_ready = true;
}

namespace {

// Sends one state of an attempt in progress as a student's computer does; the server's answer, or null on
// failure.
std::optional<bool> submitProgress(QSqlDatabase &db, const QString &session, int step, const QString &block)
{
    // The test, student, stamp and path are fixed; only the session, the step and the block vary.
    // The session is cast to uuid on the server side.
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT quorbel.submit_progress(?::uuid, ?, 'Rivers', 'Zoe', '3-2-2024_9 00 00_AM', "
                       "'/lab/Results/zoe_Results.csv', ?)"));
    query.addBindValue(session);
    query.addBindValue(step);
    query.addBindValue(block);
    // nullopt means the query failed, for example on a schema without submit_progress or on a
    // login without the right to call it. It is kept apart from the server answering false.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toBool();
}

} // namespace

void ServerTest::progressKeepsTheLatestStateUntilItEnds()
{
    QVERIFY(m_ready);
    const QString session = QStringLiteral("0b5a1f9e-4c52-4d7e-9a3e-2f1d6c7b8a90");
    const QString attempts = m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts"));
    {
        Expected<QSqlDatabase> student = openServer(login(QStringLiteral("lab")), QStringLiteral("student"));
        QVERIFY2(student, qPrintable(student.error().message));
        // Step 2 is taken first. Step 1, and then step 2 again, are both refused: a state is taken
        // only with a step above the stored one, and the stored block stays that of the first step
        // 2.
        QCOMPARE(submitProgress(*student, session, 2, QStringLiteral("two")), std::optional<bool>(true));
        // Late from an outage: an older state never replaces a newer one.
        QCOMPARE(submitProgress(*student, session, 1, QStringLiteral("one")), std::optional<bool>(false));
        QCOMPARE(submitProgress(*student, session, 2, QStringLiteral("two again")),
                 std::optional<bool>(false));
        QCOMPARE(
            m_cluster.value(
                QStringLiteral("SELECT block FROM quorbel.progress WHERE session_id = '%1'").arg(session)),
            QStringLiteral("two"));
        // Step 3 is above the stored step, so it replaces the stored block.
        QCOMPARE(submitProgress(*student, session, 3, QStringLiteral("three")), std::optional<bool>(true));
        QCOMPARE(
            m_cluster.value(
                QStringLiteral("SELECT block FROM quorbel.progress WHERE session_id = '%1'").arg(session)),
            QStringLiteral("three"));
        // end_progress ends the session. The row stays, marked as ended and with its block
        // cleared, as the count after closing shows.
        QSqlQuery end(*student);
        QVERIFY2(end.exec(QStringLiteral("SELECT quorbel.end_progress('%1')").arg(session)),
                 qPrintable(end.lastError().text()));
        // A state still on its way after the end brings nothing back.
        QCOMPARE(submitProgress(*student, session, 4, QStringLiteral("four")), std::optional<bool>(false));
    }
    closeServer(QStringLiteral("student"));
    QCOMPARE(
        m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.progress WHERE session_id = '%1' AND "
                                       "ended AND block IS NULL")
                            .arg(session)),
        QStringLiteral("1"));
    // States in progress are never attempts: reports read only those.
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")), attempts);
}

void ServerTest::upgradeFromTheFirstVersion()
{
    QVERIFY(m_ready);
    // A database of its own, made from the postgres database and set up only as far as version 1,
    // as old->after confirms.
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE older"), QStringLiteral("postgres")));
    const Expected<SchemaOutcome> old = setUpServer(*parseServerUrl(m_cluster.url("admin", "older")), 1);
    QVERIFY2(old, qPrintable(old ? QString() : old.error().message));
    QCOMPARE(old->after, 1);
    {
        Expected<QSqlDatabase> student =
            openServer(*parseServerUrl(m_cluster.url("lab", "older")), QStringLiteral("older"));
        QVERIFY2(student, qPrintable(student.error().message));
        // A finished attempt goes in on version 1, but a progress state cannot. The ! applied to
        // the optional checks that the query failed, not that the server answered false.
        const Submission submission{
            formatResultsBlock(classBlock(QStringLiteral("Kept"), QStringLiteral("Yann"), 4, 2, 7)),
            QStringLiteral("/lab/Results/yann_Results.csv"), 1};
        const Expected<bool> taken = submitAttempt(*student, submission);
        QVERIFY2(taken && *taken, qPrintable(taken ? QString() : taken.error().message));
        QVERIFY(!submitProgress(*student, QStringLiteral("5f0c2d4e-1111-4a2b-8c3d-9e8f7a6b5c4d"), 1,
                                QStringLiteral("early")));
    }
    closeServer(QStringLiteral("older"));

    // The command-line set-up upgrades the database in place. The attempt taken earlier survives,
    // and the version list then holds both versions in order.
    const CommandRun setUp = runQuorbel({QStringLiteral("--setup-server"), m_cluster.url("admin", "older")});
    QCOMPARE(setUp.status, std::optional<int>(0));
    QVERIFY2(setUp.out.contains(QLatin1String("version 1 to 2")), qPrintable(setUp.out + setUp.err));
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT string_agg(version::text, ',' ORDER BY version) FROM "
                                            "quorbel.schema_version"),
                             QStringLiteral("older")),
             QStringLiteral("1,2"));
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT string_agg(student, ',') FROM quorbel.attempts"),
                             QStringLiteral("older")),
             QStringLiteral("Yann"));
    {
        Expected<QSqlDatabase> student =
            openServer(*parseServerUrl(m_cluster.url("lab", "older")), QStringLiteral("older"));
        QVERIFY2(student, qPrintable(student.error().message));
        // After the upgrade the same session's state is taken, yet the student still cannot read
        // the progress table.
        QCOMPARE(submitProgress(*student, QStringLiteral("5f0c2d4e-1111-4a2b-8c3d-9e8f7a6b5c4d"), 1,
                                QStringLiteral("now")),
                 std::optional<bool>(true));
        QSqlQuery query(*student);
        QVERIFY(!query.exec(QStringLiteral("SELECT count(*) FROM quorbel.progress")));
    }
    closeServer(QStringLiteral("older"));
}

namespace {

// The state of an attempt answered up to step, as the recovery file keeps it.
ProgressState stateOf(const QUuid &session, const QString &name, int step)
{
    // Uses the same classBlock arguments as finishedIn, so the states and the finished attempt of
    // a session share test and student. Every record from step on is unmarked and unanswered: at
    // step 2, records 0 and 1 keep their answers and records 2 and 3 are cleared. All sessions use
    // the same recovery path here.
    ResultsBlock block = classBlock(QStringLiteral("Rivers"), name, 4, 1, 5);
    block.finished = false;
    for (int q = step; q < block.records.size(); ++q) {
        block.records[q].verdict = Verdict::Unmarked;
        block.records[q].chosen.clear();
    }
    return {session, step, formatResultsBlock(block),
            QStringLiteral("/lab/Quorbel/Not Finished_1_Results.csv")};
}

// The finished attempt that ends session.
Submission finishedIn(const QUuid &session, const QString &name)
{
    Submission submission{formatResultsBlock(classBlock(QStringLiteral("Rivers"), name, 4, 1, 5)),
                          QStringLiteral("/lab/Results/%1_Results.csv").arg(name), 1};
    submission.session = session;
    return submission;
}

} // namespace

void ServerTest::outboxFollowsAnAttemptInProgress()
{
    QVERIFY(m_ready);
    const Outbox outbox(m_dir.filePath(QStringLiteral("outbox-progress")));
    // attemptSessionOf gives each recovery path its own session id. The two must differ for the
    // checks below to tell the sessions apart.
    const QUuid finishing = attemptSessionOf(QStringLiteral("/lab/Quorbel/Not Finished_1_Results.csv"));
    const QUuid leaving = attemptSessionOf(QStringLiteral("/lab/Quorbel/Not Finished_2_Results.csv"));
    QVERIFY(finishing != leaving);
    // Reads the given columns of one session's progress row on the shared database.
    const auto row = [this](const QUuid &session, const QString &columns) {
        return m_cluster.value(QStringLiteral("SELECT %1 FROM quorbel.progress WHERE session_id = '%2'")
                                   .arg(columns, session.toString(QUuid::WithoutBraces)));
    };

    // Answers given while nothing is sent: only the latest state waits.
    QVERIFY(outbox.putProgress(stateOf(finishing, QStringLiteral("Una"), 1)));
    QVERIFY(outbox.putProgress(stateOf(finishing, QStringLiteral("Una"), 2)));
    QVERIFY(outbox.putProgress(stateOf(leaving, QStringLiteral("Lou"), 1)));
    // Three states for two sessions leave two waiting, so a later state of a session replaces the
    // earlier one in the outbox. No finished attempt is waiting yet.
    QCOMPARE(outbox.waitingProgress().size(), 2);
    QVERIFY(outbox.waiting().isEmpty());
    Outbox::Sent sent = outbox.send(login(QStringLiteral("lab")), QStringLiteral("progress"));
    QVERIFY2(sent.error.message.isEmpty(), qPrintable(sent.error.message));
    QCOMPARE(sent.progress, 2);
    QVERIFY(outbox.waitingProgress().isEmpty());
    // The row is at step 2 and not ended. The block is compared by the md5 of its UTF-8 bytes, so
    // the stored text is the step-2 state exactly.
    QCOMPARE(row(finishing, QStringLiteral("step || ' ' || ended || ' ' || student")),
             QStringLiteral("2 false Una"));
    QCOMPARE(row(finishing, QStringLiteral("md5(block)")),
             QString::fromLatin1(
                 QCryptographicHash::hash(stateOf(finishing, QStringLiteral("Una"), 2).block.toUtf8(),
                                          QCryptographicHash::Md5)
                     .toHex()));

    // One attempt is finished with a state still waiting, the other is left unfinished.
    QVERIFY(outbox.putProgress(stateOf(finishing, QStringLiteral("Una"), 3)));
    QVERIFY(outbox.put(finishedIn(finishing, QStringLiteral("Una"))));
    QVERIFY(outbox.putProgress(stateOf(leaving, QStringLiteral("Lou"), 2)));
    QVERIFY(outbox.putProgress(ProgressState::ending(leaving)));
    // Of the four things put, one progress entry is left waiting, and the only finished attempt
    // waiting is the one for the finishing session. The leaving row ends at step 1 below, so its
    // step-2 state never reached the server.
    QCOMPARE(outbox.waitingProgress().size(), 1);
    const Expected<Submission> kept = Outbox::read(outbox.waiting().constFirst());
    QVERIFY(kept);
    QCOMPARE(kept->session, finishing);
    QCOMPARE(kept->block, finishedIn(finishing, QStringLiteral("Una")).block);
    sent = outbox.send(login(QStringLiteral("lab")), QStringLiteral("progress"));
    QVERIFY2(sent.error.message.isEmpty(), qPrintable(sent.error.message));
    // One attempt is added and both queues are empty. The finishing session is ended and cleared
    // by its attempt, the leaving one is ended at step 1, and the attempt is stored once under its
    // attemptId.
    QCOMPARE(sent.added, 1);
    QVERIFY(outbox.waiting().isEmpty() && outbox.waitingProgress().isEmpty());
    QCOMPARE(row(finishing, QStringLiteral("ended || ' ' || (block IS NULL)")), QStringLiteral("true true"));
    QCOMPARE(row(leaving, QStringLiteral("step || ' ' || ended || ' ' || (block IS NULL)")),
             QStringLiteral("1 true true"));
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts WHERE attempt_id = '%1'")
                                 .arg(kept->attemptId().toString(QUuid::WithoutBraces))),
             QStringLiteral("1"));

    // A state that is no test (a file damaged on the student's disk) is dropped rather than
    // sent again for ever.
    ProgressState damaged = stateOf(leaving, QStringLiteral("Lou"), 4);
    // The block is replaced with text that is not a results block.
    damaged.block = QStringLiteral("not a results block");
    QVERIFY(outbox.putProgress(damaged));
    sent = outbox.send(login(QStringLiteral("lab")), QStringLiteral("progress"));
    QVERIFY2(sent.error.message.isEmpty(), qPrintable(sent.error.message));
    // The send reports no error, and the damaged state is no longer kept.
    QVERIFY(outbox.waitingProgress().isEmpty());

    // A state that arrives after the end, as one kept before an outage might, is no attempt in progress.
    QVERIFY(outbox.putProgress(stateOf(leaving, QStringLiteral("Lou"), 3)));
    sent = outbox.send(login(QStringLiteral("lab")), QStringLiteral("progress"));
    // The server takes no progress: nothing is left waiting, and the ended row stays at step 1.
    QCOMPARE(sent.progress, 0);
    QVERIFY(outbox.waitingProgress().isEmpty());
    QCOMPARE(row(leaving, QStringLiteral("step || ' ' || ended")), QStringLiteral("1 true"));
}

void ServerTest::serverWithoutProgressStillTakesTheAttempts()
{
    // A lab updated before its server: the states have nowhere to go, and must not hold up
    // the attempts or stay in the outbox for ever.
    QVERIFY(m_ready);
    // A database set up only to version 1, which has no progress table to take states.
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE firstversion"), QStringLiteral("postgres")));
    const Expected<SchemaOutcome> old =
        setUpServer(*parseServerUrl(m_cluster.url("admin", "firstversion")), 1);
    QVERIFY2(old, qPrintable(old ? QString() : old.error().message));
    const Outbox outbox(m_dir.filePath(QStringLiteral("outbox-first-version")));
    const QUuid finishing = attemptSessionOf(QStringLiteral("/lab/Quorbel/Not Finished_3_Results.csv"));
    const QUuid leaving = attemptSessionOf(QStringLiteral("/lab/Quorbel/Not Finished_4_Results.csv"));
    QVERIFY(outbox.putProgress(stateOf(leaving, QStringLiteral("Lou"), 1)));
    QVERIFY(outbox.put(finishedIn(finishing, QStringLiteral("Una"))));
    // The send reports no error, adds the one attempt and leaves nothing. The progress queue also
    // empties, even though nothing took the state.
    const Outbox::Sent sent =
        outbox.send(*parseServerUrl(m_cluster.url("lab", "firstversion")), QStringLiteral("firstversion"));
    QVERIFY2(sent.error.message.isEmpty(), qPrintable(sent.error.message));
    QCOMPARE(sent.added, 1);
    QCOMPARE(sent.left, 0);
    QVERIFY(outbox.waiting().isEmpty() && outbox.waitingProgress().isEmpty());
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT student FROM quorbel.attempts"),
                             QStringLiteral("firstversion")),
             QStringLiteral("Una"));
}

void ServerTest::teacherListsTheAttemptsInProgress()
{
    QVERIFY(m_ready);
    // Clears progress rows from earlier tests on the shared database, so only the two sessions
    // below can be listed.
    QVERIFY(m_cluster.sql(QStringLiteral("DELETE FROM quorbel.progress")));
    const Outbox outbox(m_dir.filePath(QStringLiteral("outbox-listed")));
    const QUuid going = attemptSessionOf(QStringLiteral("/lab/Quorbel/Not Finished_5_Results.csv"));
    const QUuid gone = attemptSessionOf(QStringLiteral("/lab/Quorbel/Not Finished_6_Results.csv"));
    QVERIFY(outbox.putProgress(stateOf(going, QStringLiteral("Vic"), 3)));
    QVERIFY(outbox.putProgress(stateOf(gone, QStringLiteral("Wes"), 1)));
    // The first send puts both sessions in progress. The second sends the ending of one of them,
    // which leaves one attempt in progress.
    QVERIFY(outbox.send(login(QStringLiteral("lab")), QStringLiteral("listed")).error.message.isEmpty());
    QVERIFY(outbox.putProgress(ProgressState::ending(gone)));
    QVERIFY(outbox.send(login(QStringLiteral("lab")), QStringLiteral("listed")).error.message.isEmpty());

    // With the teacher's login, --in-progress prints one tab-separated line per attempt in
    // progress and then a count line. The expression expects the student, the test, how far the
    // attempt has got, a date and time, and lab at the end.
    const CommandRun listed = runQuorbel(
        {QStringLiteral("--in-progress"), QStringLiteral("--results-server"), m_cluster.url("teacher")});
    QCOMPARE(listed.status, std::optional<int>(0));
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression(QStringLiteral("^Vic\tRivers\t3 of 4 answered, 25 %\t\\d{4}-\\d\\d-\\d\\d "
                                               "\\d\\d:\\d\\d:\\d\\d\tlab$"))
                 .match(lines.at(0))
                 .hasMatch(),
             qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), QStringLiteral("1 attempt(s) in progress."));

    // What the students are doing is the teachers' to see.
    const CommandRun refused = runQuorbel(
        {QStringLiteral("--in-progress"), QStringLiteral("--results-server"), m_cluster.url("lab")});
    // The lab login is refused with exit status 1 and a permission error, and prints nothing about
    // the students.
    QCOMPARE(refused.status, std::optional<int>(1));
    QVERIFY2(refused.err.contains(QLatin1String("permission denied")), qPrintable(refused.err));
    QVERIFY(!refused.out.contains(QLatin1String("Vic")));
}

void ServerTest::cleanupTestCase()
{
    // Closes the connection that admin() opened; connections named by single tests are closed in
    // those tests.
    closeServer(QStringLiteral("test-admin"));
}

ServerLogin ServerTest::login(const QString &user) const
{
    const Expected<ServerLogin> parsed = parseServerUrl(m_cluster.url(user));
    return parsed ? *parsed : ServerLogin();
}

QSqlDatabase ServerTest::admin()
{
    const Expected<QSqlDatabase> db =
        openServer(login(QStringLiteral("admin")), QStringLiteral("test-admin"));
    return db ? *db : QSqlDatabase();
}

QString ServerTest::writeClass(const QString &name)
{
    // Four students each take both tests at minutes 0 to 7. The right answers are (minute × 7) mod
    // 6, which gives 0, 1, 2, 3, 4, 5, 0, 1. One more Rivers block for the first student makes
    // nine blocks, the number the upload tests expect. Failures only give a warning, so they show
    // up later as a wrong count.
    const QString folder = m_dir.filePath(name);
    const QString tests = QDir(folder).filePath(QStringLiteral("Tests"));
    QDir().mkpath(tests);
    // Two of the names contain a comma or double quotes.
    const QStringList students{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Cho, Min"),
                               QStringLiteral("Dev \"D\" Rao")};
    int minute = 0;
    for (const QString &student : students) {
        for (const QString &title : {QStringLiteral("State Capitals"), QStringLiteral("Rivers")}) {
            const int right = (minute * 7) % 6;
            const Expected<SavedResults> saved =
                appendResultsBlock(classBlock(title, student, 6, right, minute), tests, folder);
            if (!saved)
                qWarning("%s", qPrintable(saved.error().message));
            ++minute;
        }
    }
    // The same name, score and minute: a second block in the same file.
    const Expected<SavedResults> again = appendResultsBlock(
        classBlock(QStringLiteral("Rivers"), QStringLiteral("Alice"), 6, 0, 1), tests, folder);
    if (!again)
        qWarning("%s", qPrintable(again.error().message));
    return folder;
}

QString ServerTest::writeSettings(const QString &user, const QByteArray &password)
{
    // The folder lies below the one initTestCase set as XDG_CONFIG_HOME, so the real settings are
    // never touched.
    const QString config = m_dir.filePath(QStringLiteral("config/quorbel"));
    QFile file(config + QStringLiteral("/quorbel.conf"));
    if (!QDir().mkpath(config) || !file.open(QIODevice::WriteOnly))
        return QString();
    // The server and the password go under [results], with the password written exactly as given.
    const QByteArray text =
        "[results]\nserver=" + m_cluster.url(user).toUtf8() + "\npassword=" + password + '\n';
    // Returns empty on a short write or a failed flush. Opening with WriteOnly replaces any
    // earlier file, and callers remove the file afterwards so that later tests run without
    // settings.
    return file.write(text) == text.size() && file.flush() ? file.fileName() : QString();
}

void ServerTest::urls_data()
{
    // Rejected rows carry an empty host, port 0 and an empty mode, which are never read because
    // urls() returns early for them. Accepted addresses without a port get 5432, and those without
    // sslmode get an empty mode. A percent-encoded host and a host option both give a socket
    // folder.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("sslMode");
    QTest::newRow("plain") << "postgresql://lab@db.school.example/results" << true << "db.school.example"
                           << 5432 << "";
    QTest::newRow("port and TLS") << "postgresql://lab@db:6543/results?sslmode=require" << true << "db"
                                  << 6543 << "require";
    QTest::newRow("socket host") << "postgresql://lab@%2Ftmp%2Fsock/results" << true << "/tmp/sock" << 5432
                                 << "";
    QTest::newRow("host option") << "postgres://lab@localhost/results?host=/run/postgresql" << true
                                 << "/run/postgresql" << 5432 << "";
    // Rejected: a password in the address or as an option, no user, no database, an unknown
    // sslmode, and a plain path that is not an address.
    QTest::newRow("password") << "postgresql://lab:secret@db/results" << false << "" << 0 << "";
    QTest::newRow("password option") << "postgresql://lab@db/results?password=secret" << false << "" << 0
                                     << "";
    QTest::newRow("no user") << "postgresql://db/results" << false << "" << 0 << "";
    QTest::newRow("no database") << "postgresql://lab@db" << false << "" << 0 << "";
    QTest::newRow("bad sslmode") << "postgresql://lab@db/results?sslmode=maybe" << false << "" << 0 << "";
    QTest::newRow("no url") << "/srv/results" << false << "" << 0 << "";
}

void ServerTest::urls()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    const Expected<ServerLogin> login = parseServerUrl(url);
    QCOMPARE(bool(login), accepted);
    // For each rejected row the error message must be non-empty and must not repeat the password
    // text used in the rows.
    if (!accepted) {
        QVERIFY(!login.error().message.isEmpty());
        QVERIFY2(!login.error().message.contains(QLatin1String("secret")), qPrintable(login.error().message));
        return;
    }
    // QTEST compares each field with the data column of the same name.
    QTEST(login->host, "host");
    QTEST(login->port, "port");
    QTEST(login->sslMode, "sslMode");
    QCOMPARE(login->user, QStringLiteral("lab"));
    QCOMPARE(login->database, QStringLiteral("results"));
    // displayText, parsed again, must give an address with the same host, so what is shown can be
    // read back.
    const Expected<ServerLogin> again = parseServerUrl(login->displayText());
    QVERIFY2(again, qPrintable(login->displayText()));
    QCOMPARE(again->host, login->host);
}

void ServerTest::resultsServerAloneStartsTheWindow()
{
    const QString url = QStringLiteral("postgresql://lab@db.school.example/results");
    // The status is empty: with only --results-server, the command line runs no command of its
    // own. windowResultsServer takes the address from either spelling and gives empty when there
    // is none.
    QCOMPARE(runQuorbel({QStringLiteral("--results-server"), url}).status, std::nullopt);
    QCOMPARE(windowResultsServer({QStringLiteral("quorbel"), QStringLiteral("--results-server"), url}), url);
    QCOMPARE(windowResultsServer({QStringLiteral("quorbel"), QStringLiteral("--results-server=") + url}),
             url);
    QCOMPARE(windowResultsServer({QStringLiteral("quorbel")}), QString());
    const CommandRun withPassword = runQuorbel(
        {QStringLiteral("--results-server"), QStringLiteral("postgresql://lab:hunter2@db/results")});
    // An address with a password is refused with status 2. The message names the password but does
    // not contain it.
    QCOMPARE(withPassword.status, std::optional<int>(2));
    QVERIFY2(withPassword.err.contains(QLatin1String("password")), qPrintable(withPassword.err));
    QVERIFY(!withPassword.err.contains(QLatin1String("hunter2")));
    // With another command's option it is no sitting of the window.
    QCOMPARE(runQuorbel({QStringLiteral("--results-server"), url, QStringLiteral("--format"),
                         QStringLiteral("json")})
                 .status,
             std::optional<int>(2));
}

void ServerTest::setUpTwiceChangesNothing()
{
    // The first set-up ran at the start; two more through the command line.
    const QString url = m_cluster.url(QStringLiteral("admin"));
    // Each of the two further runs must report that the schema is up to date.
    for (int run = 0; run < 2; ++run) {
        const CommandRun setUp = runQuorbel({QStringLiteral("--setup-server"), url});
        QCOMPARE(setUp.status, std::optional<int>(0));
        QVERIFY2(setUp.out.contains(QLatin1String("up to date")), qPrintable(setUp.out + setUp.err));
    }
    // schema_version holds versions 1 and 2, each once.
    QCOMPARE(
        m_cluster.value(QStringLiteral("SELECT string_agg(version::text, ',') FROM quorbel.schema_version")),
        QStringLiteral("1,2"));
    // Both group roles exist, and neither can log in.
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname IN "
                                            "('quorbel_student', 'quorbel_teacher') AND NOT rolcanlogin")),
             QStringLiteral("2"));
    // A new database on the same cluster: the roles are there already, the schema is made.
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE other"), QStringLiteral("postgres")));
    // The database other gets the schema from nothing, and the output names the step from version
    // 0.
    const CommandRun other = runQuorbel({QStringLiteral("--setup-server"), m_cluster.url("admin", "other")});
    QCOMPARE(other.status, std::optional<int>(0));
    QVERIFY2(other.out.contains(QLatin1String("version 0 to 2")), qPrintable(other.out + other.err));
}

void ServerTest::studentSubmitsButCannotRead_data()
{
    // Every statement must be refused to a student login with permission denied: reading attempts
    // or versions, changing, deleting or inserting attempts directly, touching progress, and
    // creating a function.
    QTest::addColumn<QString>("statement");
    QTest::newRow("select") << "SELECT count(*) FROM quorbel.attempts";
    QTest::newRow("select block") << "SELECT block FROM quorbel.attempts LIMIT 1";
    QTest::newRow("update") << "UPDATE quorbel.attempts SET score = 100";
    QTest::newRow("delete") << "DELETE FROM quorbel.attempts";
    QTest::newRow("truncate") << "TRUNCATE quorbel.attempts";
    QTest::newRow("insert")
        << "INSERT INTO quorbel.attempts (attempt_id, test, student, finished, stamp, marks, "
           "questions, source_file, source_line, block) VALUES (gen_random_uuid(), 't', 's', "
           "true, 'x', 1, 1, 'f', 1, 'b')";
    QTest::newRow("versions") << "SELECT * FROM quorbel.schema_version";
    QTest::newRow("progress select") << "SELECT block FROM quorbel.progress";
    QTest::newRow("progress update") << "UPDATE quorbel.progress SET step = 0";
    QTest::newRow("delete progress") << "DELETE FROM quorbel.progress";
    QTest::newRow("new function") << "CREATE FUNCTION quorbel.peek() RETURNS bigint LANGUAGE sql AS "
                                     "'SELECT count(*) FROM quorbel.attempts'";
}

void ServerTest::studentSubmitsButCannotRead()
{
    QFETCH(QString, statement);
    QVERIFY(m_ready);
    Expected<QSqlDatabase> student = openServer(login(QStringLiteral("lab")), QStringLiteral("student"));
    QVERIFY2(student, qPrintable(student.error().message));
    // Each row submits a block of its own, new to the server.
    static int round = 0;
    const Submission submission{
        formatResultsBlock(classBlock(QStringLiteral("Submitted"), QStringLiteral("Zoe"), 4, 3, round++)),
        QStringLiteral("/lab/Results/zoe_Results.csv"), 1};
    // The first submission gives true and the repeat gives false: a block already on the server is
    // not added again, and that is not an error.
    const Expected<bool> first = submitAttempt(*student, submission);
    QVERIFY2(first, qPrintable(first.error().message));
    QVERIFY(*first);
    const Expected<bool> again = submitAttempt(*student, submission);
    QVERIFY2(again, qPrintable(again.error().message));
    QVERIFY(!*again);

    // Counted through m_cluster, because the student login may not count.
    const int before = m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")).toInt();
    {
        QSqlQuery query(*student);
        QVERIFY2(!query.exec(statement), qPrintable(statement));
        QVERIFY2(query.lastError().databaseText().contains(QLatin1String("permission denied")),
                 qPrintable(query.lastError().databaseText()));
    }
    // The refused statement left both the number of attempts and their scores unchanged.
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")).toInt(), before);
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts WHERE score = 100")),
             QStringLiteral("0"));
    // Assigning an Error drops the connection handle before closeServer removes the connection.
    student = Error();
    closeServer(QStringLiteral("student"));

    // The teacher reads, and cannot change either.
    Expected<QSqlDatabase> teacher = openServer(login(QStringLiteral("teacher")), QStringLiteral("teacher"));
    QVERIFY2(teacher, qPrintable(teacher.error().message));
    // The teacher reads at least the attempt submitted here, but cannot delete.
    QVERIFY(count(*teacher) >= 1);
    {
        QSqlQuery query(*teacher);
        QVERIFY(!query.exec(QStringLiteral("DELETE FROM quorbel.attempts")));
    }
    teacher = Error();
    closeServer(QStringLiteral("teacher"));
}

void ServerTest::uploadTwiceAddsEachAttemptOnce()
{
    QVERIFY(m_ready);
    const QString folder = writeClass(QStringLiteral("upload"));
    const QString url = m_cluster.url(QStringLiteral("teacher"));
    QSqlDatabase db = admin();
    const int before = count(db);
    const CommandRun first =
        runQuorbel({QStringLiteral("--upload-results"), folder, QStringLiteral("--results-server"), url});
    QCOMPARE(first.status, std::optional<int>(0));
    // The nine blocks from writeClass are all new on the first upload and all already there on the
    // second, so the count rises by nine only once.
    QVERIFY2(first.out.contains(QLatin1String("9 attempts: 9 new on the server, 0 there already")),
             qPrintable(first.out + first.err));
    QCOMPARE(count(db), before + 9);
    const CommandRun second =
        runQuorbel({QStringLiteral("--upload-results"), folder, QStringLiteral("--results-server"), url});
    QCOMPARE(second.status, std::optional<int>(0));
    QVERIFY2(second.out.contains(QLatin1String("9 attempts: 0 new on the server, 9 there already")),
             qPrintable(second.out + second.err));
    QCOMPARE(count(db), before + 9);
    // A student may not upload a school's history: the uploader reads nothing, but adds.
    const CommandRun withPassword =
        runQuorbel({QStringLiteral("--upload-results"), folder, QStringLiteral("--results-server"),
                    QStringLiteral("postgresql://teacher:teacher-secret@%2Ftmp/school")});
    // An address holding a password is refused with status 2, and the password is not echoed.
    QCOMPARE(withPassword.status, std::optional<int>(2));
    QVERIFY(!withPassword.err.contains(QLatin1String("teacher-secret")));
}

void ServerTest::serverAndPasswordFromTheSettings()
{
    QVERIFY(m_ready);
    // A teacher login used only through the settings file.
    QVERIFY(m_cluster.sql(
        QStringLiteral("CREATE ROLE office LOGIN PASSWORD 'office-secret' IN ROLE quorbel_teacher")));
    const QString folder = writeClass(QStringLiteral("settings"));
    // With neither a server option nor settings, the upload fails with status 2 and names the
    // results/server setting.
    const CommandRun none = runQuorbel({QStringLiteral("--upload-results"), folder});
    QCOMPARE(none.status, std::optional<int>(2));
    QVERIFY2(none.err.contains(QLatin1String("results/server")), qPrintable(none.err));
    // The password is in no password file.
    const QString settings = writeSettings(QStringLiteral("office"), "office-secret");
    QVERIFY(!settings.isEmpty());
    // Server and password come from the settings. All nine attempts are already there because
    // uploadTwiceAddsEachAttemptOnce, which runs earlier, uploaded the same blocks to this
    // database from another folder.
    const CommandRun uploaded = runQuorbel({QStringLiteral("--upload-results"), folder});
    QCOMPARE(uploaded.status, std::optional<int>(0));
    QVERIFY2(uploaded.out.contains(QLatin1String("9 attempts: 0 new on the server, 9 there already")),
             qPrintable(uploaded.out + uploaded.err));
    QVERIFY(!uploaded.out.contains(QLatin1String("office-secret")));
    QVERIFY(QFile::remove(settings));
}

void ServerTest::settingsPasswordOnlyForItsServer_data()
{
    QTest::addColumn<QString>("user"); // of the server named on the command line; none names none
    QTest::addColumn<bool>("spelt");   // the socket folder written as "?host=" rather than percent-encoded
    QTest::addColumn<bool>("reaches"); // whether the upload logs in
    // Rows: no server option, then desk named in url()'s form, then desk with its socket folder
    // given as ?host=, then the visitor login.
    QTest::newRow("the settings' server") << "" << false << true;
    QTest::newRow("the settings' server named") << "desk" << false << true;
    QTest::newRow("the settings' server spelt otherwise") << "desk" << true << true;
    // The other login has the same password, so only its being sent would let it in.
    QTest::newRow("another login") << "visitor" << false << false;
}

void ServerTest::settingsPasswordOnlyForItsServer()
{
    QFETCH(QString, user);
    QFETCH(bool, spelt);
    QFETCH(bool, reaches);
    QVERIFY(m_ready);
    // desk and visitor are made on the first row only, with the same password.
    if (m_cluster.value(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = 'desk'")) ==
        QLatin1String("0"))
        QVERIFY(m_cluster.sql(
            QStringLiteral("CREATE ROLE desk LOGIN PASSWORD 'desk-secret' IN ROLE quorbel_teacher;"
                           "CREATE ROLE visitor LOGIN PASSWORD 'desk-secret' IN ROLE quorbel_teacher;")));
    const QString folder = writeClass(QStringLiteral("password"));
    const QString settings = writeSettings(QStringLiteral("desk"), "desk-secret");
    QVERIFY(!settings.isEmpty());
    QStringList arguments{QStringLiteral("--upload-results"), folder};
    // The spelt form gives the socket folder through ?host= instead of url()'s form, and the
    // settings' password must still go with it.
    if (!user.isEmpty())
        arguments << QStringLiteral("--results-server")
                  << (spelt ? QStringLiteral("postgresql://%1@localhost/school?host=%2")
                                  .arg(user, m_cluster.socketFolder())
                            : m_cluster.url(user));
    const CommandRun uploaded = runQuorbel(arguments);
    // The settings file is removed before any check, so a failing check cannot leave it behind for
    // later tests.
    QVERIFY(QFile::remove(settings));
    if (reaches) {
        QCOMPARE(uploaded.status, std::optional<int>(0));
    } else {
        // value_or(0) makes an empty status fail too. The message must name the password problem.
        QVERIFY(uploaded.status.value_or(0) != 0);
        QVERIFY2(uploaded.err.contains(QLatin1String("password")), qPrintable(uploaded.err));
    }
    // The settings' password shows in neither output.
    QVERIFY(!uploaded.out.contains(QLatin1String("desk-secret")));
    QVERIFY(!uploaded.err.contains(QLatin1String("desk-secret")));
}

void ServerTest::reportFromServerEqualsReportFromFolder()
{
    QVERIFY(m_ready);
    // A database of its own, so the server report covers exactly this folder's attempts.
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE reports"), QStringLiteral("postgres")));
    QVERIFY(setUpServer(*parseServerUrl(m_cluster.url("admin", "reports"))));
    const QString folder = writeClass(QStringLiteral("report"));
    const QString url = m_cluster.url(QStringLiteral("teacher"), QStringLiteral("reports"));
    QCOMPARE(runQuorbel({QStringLiteral("--upload-results"), folder, QStringLiteral("--results-server"), url})
                 .status,
             std::optional<int>(0));
    // For each set of options, the reports from the folder and from the server must both exit 0,
    // name Rivers, and match in output and in errors.
    for (const QStringList &options : {QStringList{QStringLiteral("--format"), QStringLiteral("json")},
                                       QStringList{QStringLiteral("--format"), QStringLiteral("json"),
                                                   QStringLiteral("--attempts"), QStringLiteral("all")},
                                       QStringList{QStringLiteral("--format"), QStringLiteral("json"),
                                                   QStringLiteral("--test"), QStringLiteral("Rivers")},
                                       QStringList{QStringLiteral("--format"), QStringLiteral("csv")},
                                       QStringList{QStringLiteral("--format"), QStringLiteral("html")}}) {
        const CommandRun fromFolder = runQuorbel(QStringList{QStringLiteral("--report"), folder} + options);
        const CommandRun fromServer = runQuorbel(QStringList{QStringLiteral("--report"), url} + options);
        QCOMPARE(fromFolder.status, std::optional<int>(0));
        QCOMPARE(fromServer.status, std::optional<int>(0));
        QVERIFY(fromFolder.out.contains(QLatin1String("Rivers")));
        QCOMPARE(fromServer.out, fromFolder.out);
        QCOMPARE(fromServer.err, fromFolder.err);
    }
    // The lab login may not read a report, so it gets status 1 and a permission error.
    const CommandRun student = runQuorbel({QStringLiteral("--report"), m_cluster.url("lab", "reports")});
    QCOMPARE(student.status, std::optional<int>(1));
    QVERIFY2(student.err.contains(QLatin1String("permission denied")), qPrintable(student.err));
}

void ServerTest::serverAttemptsInTheFolderOrder()
{
    QVERIFY(m_ready);
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE ordered"), QStringLiteral("postgres")));
    const ServerLogin ordered = *parseServerUrl(m_cluster.url("admin", "ordered"));
    QVERIFY(setUpServer(ordered));
    // The server orders paths by their UTF-8 bytes, the program by UTF-16 units: a
    // letter beyond the basic plane comes after a full-width one on the server and
    // before it in a folder.
    const QString folder = m_dir.filePath(QStringLiteral("ordered"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Results")));
    const QStringList names{QStringLiteral("A"), QString::fromUtf8("\xf0\x9d\x92\x9c"),
                            QString::fromUtf8("\xef\xbc\xa1"), QStringLiteral("Z")};
    // Each student's file holds two blocks, one with one right answer and one with three, at
    // minutes 1 and 2, so there are eight attempts in all.
    for (const QString &name : names) {
        const QString text = formatResultsBlock(classBlock(QStringLiteral("Rivers"), name, 4, 1, 1)) +
                             formatResultsBlock(classBlock(QStringLiteral("Rivers"), name, 4, 3, 2));
        QVERIFY(
            saveFileAtomically(QStringLiteral("%1/Results/%2_Results.csv").arg(folder, name), text.toUtf8()));
    }
    const Expected<UploadSummary> uploaded = uploadResults({folder}, ordered);
    QVERIFY2(uploaded, qPrintable(uploaded ? QString() : uploaded.error().message));
    QCOMPARE(uploaded->added, 8);
    QStringList serverOrder;
    {
        const Expected<QSqlDatabase> db = openServer(ordered, QStringLiteral("test-ordered"));
        QVERIFY(db);
        QSqlQuery byServer(*db);
        // The C collation orders by bytes. The part of each file name before '_' is the student's
        // name.
        QVERIFY(byServer.exec(
            QStringLiteral("SELECT source_file FROM quorbel.attempts ORDER BY source_file COLLATE \"C\"")));
        while (byServer.next())
            serverOrder << QFileInfo(byServer.value(0).toString()).fileName().section(u'_', 0, 0);
    }
    closeServer(QStringLiteral("test-ordered"));
    // In byte order the two plain letters come first, then the full-width letter, then the letter
    // beyond the basic plane, each twice.
    QCOMPARE(serverOrder,
             (QStringList{names[0], names[0], names[3], names[3], names[2], names[2], names[1], names[1]}));

    // Lists each attempt as file:line, in the order in which the collection holds them.
    const auto order = [](const ResultsCollection &collection) {
        QStringList placed;
        for (const Attempt &attempt : collection.attempts)
            placed << QStringLiteral("%1:%2").arg(attempt.file).arg(attempt.line);
        return placed;
    };
    const Expected<ResultsCollection> fromServer = loadServerResults(ordered);
    QVERIFY2(fromServer, qPrintable(fromServer ? QString() : fromServer.error().message));
    // The folder load orders by UTF-16 units, and a surrogate unit sorts below a full-width one,
    // so the letter beyond the basic plane comes fifth, after both plain letters.
    const QStringList inFolder = order(loadResults({folder}));
    QCOMPARE(inFolder.size(), 8);
    QVERIFY(inFolder.at(4).contains(names[1]));
    // The server load must give exactly the folder's order, not the server's C order.
    QCOMPARE(order(*fromServer), inFolder);
}

void ServerTest::outboxEndsWithEveryAttemptOnce_data()
{
    // Each fault gets its own database, named outbox_ followed by the fault.
    QTest::addColumn<QString>("fault");
    QTest::newRow("server restarted mid-upload") << "restart";
    QTest::newRow("connection dropped") << "terminate";
    QTest::newRow("wrong password") << "password";
    QTest::newRow("server disk full") << "disk";
}

void ServerTest::outboxEndsWithEveryAttemptOnce()
{
    QFETCH(QString, fault);
    QVERIFY(m_ready);
    const QString database = QStringLiteral("outbox_") + fault;
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE ") + database, QStringLiteral("postgres")));
    QVERIFY(setUpServer(*parseServerUrl(m_cluster.url("admin", database))));
    // Unmounted however the test ends, or the cluster's folder could not be removed.
    const auto unmounter = [this](QString *mount) {
        m_cluster.sql(QStringLiteral("DROP DATABASE IF EXISTS outbox_disk"), QStringLiteral("postgres"));
        m_cluster.sql(QStringLiteral("DROP TABLESPACE IF EXISTS tiny"), QStringLiteral("postgres"));
        QProcess::execute(QStringLiteral("umount"), {*mount});
        delete mount;
    };
    std::unique_ptr<QString, decltype(unmounter)> unmount(nullptr, unmounter);
    if (fault == QLatin1String("disk")) {
        // A tablespace on a filesystem of 2 MiB holds the attempts; the blocks then fill it.
        const QString mount = m_cluster.folder(QStringLiteral("tiny"));
        QProcess mounter;
        mounter.start(QStringLiteral("mount"),
                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                       QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mount});
        // Skipped when the mount fails.
        if (!mounter.waitForFinished() || mounter.exitCode() != 0)
            QSKIP("A full disk needs a small filesystem, which only root can mount here.");
        unmount.reset(new QString(mount));
        m_cluster.folder(QStringLiteral("tiny/space"));
        QVERIFY2(m_cluster.sql(QStringLiteral("CREATE TABLESPACE tiny LOCATION '%1/space';").arg(mount)),
                 qPrintable(m_cluster.reason()));
        // Stored as they are, not compressed, so that the blocks fill the disk soon.
        QVERIFY2(m_cluster.sql(
                     QStringLiteral("ALTER TABLE quorbel.attempts ALTER COLUMN block SET STORAGE EXTERNAL;"
                                    "ALTER TABLE quorbel.attempts SET TABLESPACE tiny;"
                                    "ALTER INDEX quorbel.attempts_pkey SET TABLESPACE tiny;"),
                     database),
                 qPrintable(m_cluster.reason()));
    }
    const ServerLogin lab = *parseServerUrl(m_cluster.url(QStringLiteral("lab"), database));
    const Outbox outbox(m_dir.filePath(QStringLiteral("outbox-") + fault));
    // 500 attempts of 40 questions for the disk fault, 60 attempts of 5 questions otherwise.
    const int attempts = fault == QLatin1String("disk") ? 500 : 60;
    // Long blocks, so that a few hundred fill the small disk.
    for (int k = 0; k < attempts; ++k) {
        ResultsBlock block = classBlock(QStringLiteral("Fault"), QStringLiteral("Student %1").arg(k),
                                        fault == QLatin1String("disk") ? 40 : 5, k % 5, k);
        // Each stationary begins with k, so every block differs, which the DISTINCT count relies
        // on. For the disk fault, k = 7 gives "7" followed by 60 x's.
        for (ResultsRecord &record : block.records)
            record.stationary = QString::number(k) + QString(fault == QLatin1String("disk") ? 60 : 1, u'x');
        QVERIFY(outbox.put({formatResultsBlock(block), QStringLiteral("/lab/r%1_Results.csv").arg(k), 1}));
    }
    // Every attempt is kept locally before anything is sent.
    QCOMPARE(outbox.waiting().size(), attempts);

    Outbox::Sent sent;
    if (fault == QLatin1String("password")) {
        ServerLogin wrong = lab;
        wrong.password = QStringLiteral("not-the-password");
        sent = outbox.send(wrong, QStringLiteral("outbox"));
        // With the wrong password nothing goes, and every attempt is left. The message names the
        // password but does not contain it.
        QCOMPARE(sent.left, attempts);
        QVERIFY2(sent.error.message.contains(QLatin1String("password")), qPrintable(sent.error.message));
        QVERIFY(!sent.error.message.contains(QLatin1String("not-the-password")));
    } else if (fault == QLatin1String("disk")) {
        sent = outbox.send(lab, QStringLiteral("outbox"));
        // The disk fills part way through. The count left equals what still waits, so refused
        // attempts stay queued.
        QVERIFY2(sent.left > 0, "the tiny disk never filled");
        QVERIFY2(sent.error.message.contains(QLatin1String("space"), Qt::CaseInsensitive),
                 qPrintable(sent.error.message));
        QCOMPARE(outbox.waiting().size(), sent.left);
        // The teacher's IT moves the table to a disk with room.
        QVERIFY2(m_cluster.sql(QStringLiteral("ALTER TABLE quorbel.attempts SET TABLESPACE pg_default;"
                                              "ALTER INDEX quorbel.attempts_pkey SET TABLESPACE pg_default;"),
                               database),
                 qPrintable(m_cluster.reason()));
    } else {
        // The fault strikes while the outbox is being sent, from another thread.
        std::atomic_bool struck{false};
        // After 30 ms the thread restarts the cluster or ends every session of the lab login, then
        // marks that the fault has struck.
        QThread *striker = QThread::create([&] {
            QThread::msleep(30);
            if (fault == QLatin1String("restart"))
                m_cluster.restart();
            else
                m_cluster.sql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                             "WHERE usename = 'lab'"),
                              QStringLiteral("postgres"));
            struck = true;
        });
        striker->start();
        int rounds = 0;
        // Sends at least once and keeps sending until the fault has struck. If the queue empties
        // first, 20 more blocks with names unique to the round are added so that the fault still
        // meets a send.
        while (!struck || rounds == 0) {
            sent = outbox.send(lab, QStringLiteral("outbox"));
            ++rounds;
            if (outbox.waiting().isEmpty() && !struck) {
                // Everything went before the fault: put more in for it to strike.
                for (int k = 0; k < 20; ++k)
                    QVERIFY(outbox.put({formatResultsBlock(classBlock(
                                            QStringLiteral("Fault"),
                                            QStringLiteral("Late %1 %2").arg(rounds).arg(k), 5, 1, k)),
                                        QStringLiteral("/lab/late_Results.csv"), 1}));
            }
        }
        // Waits up to 60 s for the thread, then deletes it.
        QVERIFY(striker->wait(60000));
        delete striker;
    }
    // The server answers again: whatever waits goes, in a few tries at most.
    for (int tries = 0; tries < 50 && !outbox.waiting().isEmpty(); ++tries) {
        sent = outbox.send(lab, QStringLiteral("outbox"));
        if (!outbox.waiting().isEmpty())
            QThread::msleep(100);
    }
    QVERIFY2(outbox.waiting().isEmpty(), qPrintable(sent.error.message));
    // The expected count is the fault's attempts plus however many late blocks reached the server.
    // Total rows and distinct blocks must both equal it, so nothing was stored twice. The count of
    // Student rows must equal attempts, so none of those was lost.
    const QString expected = QString::number(
        attempts +
        (m_cluster
             .value(QStringLiteral("SELECT count(*) FROM quorbel.attempts WHERE student LIKE 'Late %'"),
                    database)
             .toInt()));
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts"), database), expected);
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(DISTINCT block) FROM quorbel.attempts"), database),
             expected);
    QCOMPARE(
        m_cluster.value(
            QStringLiteral("SELECT count(*) FROM quorbel.attempts WHERE student LIKE 'Student %'"), database),
        QString::number(attempts));
    // Closes the connection under which the outbox sent.
    closeServer(QStringLiteral("outbox"));
}

void ServerTest::loadTellsHowFarItGot_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("total");
    // The titles alternate by k mod 2 between Unit 0 and Unit 1, so one test holds 550 of the 1100
    // attempts.
    QTest::newRow("every test") << QString() << 1100;
    QTest::newRow("one test") << QStringLiteral("Unit 1") << 550;
}

// Class Results shows how far a load from the server has got, as it does for files:
// the attempts are counted first and told in runs.
void ServerTest::loadTellsHowFarItGot()
{
    QVERIFY(m_ready);
    QFETCH(QString, test);
    QFETCH(int, total);
    // The attempts go up once, for both rows.
    if (!m_countedReady) {
        QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE counted"), QStringLiteral("postgres")));
        QVERIFY(setUpServer(*parseServerUrl(m_cluster.url("admin", "counted"))));
        const QString folder = m_dir.filePath(QStringLiteral("counted/Results"));
        QVERIFY(QDir().mkpath(folder));
        QString text;
        // 1100 blocks in one file, stored as Latin-1 bytes.
        for (int k = 0; k < 1100; ++k)
            text += formatResultsBlock(classBlock(QStringLiteral("Unit %1").arg(k % 2),
                                                  QStringLiteral("Student %1").arg(k), 3, k % 4, k));
        QVERIFY(
            saveFileAtomically(QDir(folder).filePath(QStringLiteral("Lab_Results.csv")), text.toLatin1()));
        const Expected<UploadSummary> uploaded =
            uploadResults({folder}, *parseServerUrl(m_cluster.url("admin", "counted")));
        QVERIFY2(uploaded && uploaded->added == 1100,
                 qPrintable(uploaded ? QString() : uploaded.error().message));
        m_countedReady = true;
    }
    QVector<QPair<int, int>> told;
    // Loads as the teacher; an empty test means every test. The callback records each (done, all)
    // pair it is told.
    const Expected<ResultsCollection> collection =
        loadServerResults(*parseServerUrl(m_cluster.url("teacher", "counted")), test, false, nullptr,
                          [&told](int done, int all) {
                              told.append({done, all});
                          });
    QVERIFY2(collection, qPrintable(collection ? QString() : collection.error().message));
    QCOMPARE(collection->attempts.size(), total);
    QCOMPARE(told.constFirst(), qMakePair(0, total));
    QCOMPARE(told.constLast(), qMakePair(total, total));
    // One report at the start, one per full run of 512, and one at the end. For 1100 that gives 0,
    // 512, 1024 and 1100, four in all; for 550 it gives 0, 512 and 550.
    QCOMPARE(told.size(), 2 + total / 512);
    // done rises strictly with every report, and all stays at the total.
    for (qsizetype i = 1; i < told.size(); ++i) {
        QVERIFY(told.at(i).first > told.at(i - 1).first);
        QCOMPARE(told.at(i).second, total);
    }
}

void ServerTest::labOfThirtyMachinesThroughARestart()
{
    QVERIFY(m_ready);
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE lab"), QStringLiteral("postgres")));
    QVERIFY(setUpServer(*parseServerUrl(m_cluster.url("admin", "lab"))));
    const ServerLogin lab = *parseServerUrl(m_cluster.url(QStringLiteral("lab"), QStringLiteral("lab")));
    // 30 machines of 100 attempts each, 3000 in all.
    constexpr int machines = 30;
    constexpr int perMachine = 100;
    // Counters shared by the main thread and every machine thread.
    std::atomic_int finished{0};
    std::atomic_int unkept{0};
    std::atomic_int sentBeforeRestart{0};
    QList<QThread *> threads;
    for (int m = 0; m < machines; ++m) {
        threads.append(QThread::create([&, m] {
            // Each machine has its own outbox folder and connection name, so no two threads share
            // either.
            const Outbox outbox(m_dir.filePath(QStringLiteral("lab/machine-%1").arg(m)));
            const QString connection = QStringLiteral("machine-%1").arg(m);
            // Each student's attempt is kept first, then the machine sends what waits,
            // as the program does after each test.
            for (int k = 0; k < perMachine; ++k) {
                const ResultsBlock block =
                    classBlock(QStringLiteral("Lab"), QStringLiteral("M%1 S%2").arg(m).arg(k), 4, k % 5, k);
                // Counts puts that failed to keep an attempt locally.
                if (!outbox.put({formatResultsBlock(block),
                                 QStringLiteral("/lab/m%1/r%2_Results.csv").arg(m).arg(k), 1}))
                    ++unkept;
                // Every tenth attempt, at k = 9, 19 and so on, the machine sends what is waiting.
                if (k % 10 == 9) {
                    const Outbox::Sent sent = outbox.send(lab, connection);
                    sentBeforeRestart += sent.added;
                }
            }
            // Once all its attempts are put, a machine sends up to 200 more times, 50 ms apart,
            // until nothing waits.
            for (int tries = 0; tries < 200 && !outbox.waiting().isEmpty(); ++tries) {
                outbox.send(lab, connection);
                if (!outbox.waiting().isEmpty())
                    QThread::msleep(50);
            }
            ++finished;
        }));
        threads.last()->start();
    }
    // The server goes down and comes back while the machines send.
    QElapsedTimer waited;
    waited.start();
    // Waits until a quarter of the attempts, 750, have been added, or 30 s have passed.
    while (sentBeforeRestart < machines * perMachine / 4 && waited.elapsed() < 30000)
        QThread::msleep(10);
    const int atRestart = sentBeforeRestart;
    QVERIFY2(m_cluster.restart(), qPrintable(m_cluster.reason()));
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(120000));
        delete thread;
    }
    QCOMPARE(finished.load(), machines);
    QCOMPARE(unkept.load(), 0);
    // A count at the restart strictly between 0 and 3000 shows that the restart came in the middle
    // of the sending.
    QVERIFY2(atRestart > 0 && atRestart < machines * perMachine,
             "the restart came before or after the sending");
    // 3000 rows and 3000 distinct (student, test, stamp) triples mean each attempt was stored
    // exactly once.
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts"), QStringLiteral("lab")),
             QStringLiteral("3000"));
    QCOMPARE(
        m_cluster.value(QStringLiteral("SELECT count(DISTINCT (student, test, stamp)) FROM quorbel.attempts"),
                        QStringLiteral("lab")),
        QStringLiteral("3000"));
}

void ServerTest::outboxCommandListsThenSends()
{
    QVERIFY(m_ready);
    // The command line's data folder, below the test's own XDG_DATA_HOME.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder must lie below the temporary folder, so the real outbox is never touched.
    QVERIFY(dataFolder.startsWith(m_dir.path()));
    // outboxFolder gives the folder in the data folder where --outbox looks.
    const Outbox outbox(outboxFolder(dataFolder));
    for (int k = 0; k < 2; ++k)
        QVERIFY(outbox.put({formatResultsBlock(classBlock(QStringLiteral("Waiting"),
                                                          QStringLiteral("Kim %1").arg(k), 5, 2, k)),
                            QStringLiteral("/lab/kim_Results.csv"), 1 + 15 * k}));
    // Without a server, --outbox lists each waiting attempt as student and test separated by a
    // tab, then a count, and exits with 1 while attempts are waiting.
    const CommandRun listed = runQuorbel({QStringLiteral("--outbox")});
    QCOMPARE(listed.status, std::optional<int>(1));
    QVERIFY2(listed.out.contains(QLatin1String("Kim 0\tWaiting")) &&
                 listed.out.contains(QLatin1String("Kim 1\t")),
             qPrintable(listed.out));
    QVERIFY2(listed.out.contains(QLatin1String("2 attempt")), qPrintable(listed.out));

    // A login the server does not know fails with status 1, and both attempts stay queued.
    const CommandRun wrong = runQuorbel({QStringLiteral("--outbox"), QStringLiteral("--results-server"),
                                         m_cluster.url(QStringLiteral("nobody"))});
    QCOMPARE(wrong.status, std::optional<int>(1));
    QCOMPARE(outbox.waiting().size(), 2);

    const QString before = m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts"));
    // With the lab login the command exits 0, reports no attempts left, and the server gains
    // exactly the two.
    const CommandRun sent = runQuorbel({QStringLiteral("--outbox"), QStringLiteral("--results-server"),
                                        m_cluster.url(QStringLiteral("lab"))});
    QCOMPARE(sent.status, std::optional<int>(0));
    QVERIFY2(sent.out.contains(QLatin1String("0 attempt")), qPrintable(sent.out + sent.err));
    QVERIFY(outbox.waiting().isEmpty());
    QCOMPARE(m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts")),
             QString::number(before.toInt() + 2));
}

QTEST_GUILESS_MAIN(ServerTest)
#include "tst_server.moc"
