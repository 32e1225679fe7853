/*
 * Checks the class results window against a live PostgreSQL cluster, with the class folder as the
 * reference. initTestCase runs first: it sets up the schema and the lab and teacher roles, writes
 * 16 attempts into a class folder and uploads them. Only then does it set m_ready, which every
 * server-dependent test checks before anything else. The tests compare a server load with a folder
 * load, check the reasons shown when a load fails, and check when the server button is visible.
 * Others list and send outbox attempts, open answers while the folder is away, and count attempts
 * in progress from progress states sent by a lab outbox.
 */
#include "fixtures.h"
#include "pgcluster.h"

#include "classresults/resultsloader.h"
#include "classresultswindow/classresultswindow.h"
#include "results/resultsfile.h"
#include "server/outbox.h"
#include "server/serverlogin.h"
#include "server/serverresults.h"
#include "server/serverschema.h"
#include "server/submission.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorbel;

namespace {

// Every cell of every table of the window as shown, for each test the filter offers.
QStringList shownTables(ClassResultsWindow &window)
{
    // The list has one line per filter choice ("test <name>"), then per table view ("table
    // <objectName>"), then one line per row with its cells joined by '|'. Two windows compare
    // equal only if their views are found in the same order.
    QStringList cells;
    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    if (!tests)
        return {QStringLiteral("no test filter")};
    // Choosing each filter entry in turn makes the views show that test's rows before they are
    // read.
    for (int choice = 0; choice < tests->count(); ++choice) {
        tests->setCurrentIndex(choice);
        cells.append(QStringLiteral("test ") + tests->itemText(choice));
        for (QTableView *view : window.findChildren<QTableView *>()) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            cells.append(QStringLiteral("table ") + view->objectName());
            for (int row = 0; row < model->rowCount(); ++row) {
                QStringList line;
                for (int column = 0; column < model->columnCount(); ++column)
                    line.append(model->index(row, column).data().toString());
                cells.append(line.join(u'|'));
            }
        }
    }
    return cells;
}

// Reads cells row by row, using an empty string for a missing item so that each cell keeps its
// place. For example, a 5×4 table always gives 20 entries.
QStringList tableCells(const QTableWidget &table)
{
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            cells.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return cells;
}

} // namespace

// The test functions share one cluster and one temporary folder, so they rely on the data
// initTestCase leaves behind.
class ServerWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tablesFromServerEqualTablesFromFolder();
    void failureShowsTheServersReason_data();
    void failureShowsTheServersReason();
    void serverButtonOnlyWithAServer();
    void waitingAttemptsListedAndSent();
    void answersFromTheServerWithoutTheFile();
    void attemptsInProgressAfterAServerLoad();

private:
    // Holds the class folder, each outbox folder and the never-created "nowhere" socket path used
    // for an unreachable server.
    QTemporaryDir m_dir;
    PgCluster m_cluster;
    QString m_folder;
    // Becomes true only after setup and upload have succeeded, so a failed setup makes later tests
    // fail at their first check.
    bool m_ready = false;
};

void ServerWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QUORBEL_START_CLUSTER(m_cluster);
    // The admin URL creates the schema in the cluster's default database, which the lab, teacher
    // and student roles then use.
    const Expected<SchemaOutcome> setUp =
        setUpServer(*parseServerUrl(m_cluster.url(QStringLiteral("admin"))));
    QVERIFY2(setUp, qPrintable(setUp.error().message));
    // The teacher's password is only in the window's settings, as a lab's would be.
    QVERIFY2(m_cluster.sql(QStringLiteral(
                 "CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE quorbel_student;"
                 "CREATE ROLE teacher LOGIN PASSWORD 'teacher-secret' IN ROLE quorbel_teacher;")),
             qPrintable(m_cluster.reason()));
    // Registers the lab password with the cluster helper. The teacher password reaches the window
    // only through setResultsServer.
    m_cluster.setPassword(QStringLiteral("lab"), QStringLiteral("lab-secret"));

    m_folder = m_dir.filePath(QStringLiteral("class"));
    const QString tests = QDir(m_folder).filePath(QStringLiteral("Tests"));
    QVERIFY(QDir().mkpath(tests));
    // The counter runs 0 to 15 over the 4 × 2 × 2 blocks, so each block gets its own value. The
    // fourth argument, (minute*3)%6, alternates: minute 0 gives 0, minute 1 gives 3, minute 2
    // gives 0 again.
    int minute = 0;
    for (const QString &student : {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Cho, Min"),
                                   QStringLiteral("Dev Rao")}) {
        for (const QString &title : {QStringLiteral("State Capitals"), QStringLiteral("Rivers")}) {
            for (int again = 0; again < 2; ++again) {
                const Expected<SavedResults> saved = appendResultsBlock(
                    classBlock(title, student, 5, (minute * 3) % 6, minute, RightAnswers::Rotated), tests,
                    m_folder);
                QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().message));
                ++minute;
            }
        }
    }
    // Uploading as the student role must add every block: 4 students × 2 titles × 2 attempts = 16.
    const Expected<UploadSummary> uploaded =
        uploadResults({m_folder}, *parseServerUrl(m_cluster.url(QStringLiteral("lab"))));
    QVERIFY2(uploaded, qPrintable(uploaded ? QString() : uploaded.error().message));
    QCOMPARE(uploaded->added, 16);
    m_ready = true;
}

void ServerWindowTest::tablesFromServerEqualTablesFromFolder()
{
    QVERIFY(m_ready);
    ClassResultsWindow fromFolder({m_folder});
    QSignalSpy folderLoaded(&fromFolder, &ClassResultsWindow::loadFinished);
    fromFolder.startLoading();
    QVERIFY(folderLoaded.wait(10000));
    QCOMPARE(fromFolder.collection().attempts.size(), 16);

    ClassResultsWindow fromServer({m_folder});
    // The server load goes through the ResultsServer button, not startLoading, even though the
    // window was given a folder.
    fromServer.setResultsServer(m_cluster.url(QStringLiteral("teacher")), QStringLiteral("teacher-secret"));
    QSignalSpy serverLoaded(&fromServer, &ClassResultsWindow::loadFinished);
    QSignalSpy serverFailed(&fromServer, &ClassResultsWindow::loadFailed);
    auto *button = fromServer.findChild<QPushButton *>(QStringLiteral("ResultsServer"));
    QVERIFY(button);
    button->click();
    // Checked right after the click, this shows the load runs in the background and finishes later
    // through loadFinished.
    QVERIFY(fromServer.isLoading());
    QVERIFY(serverLoaded.wait(10000));
    QVERIFY2(serverFailed.isEmpty(), qPrintable(serverFailed.value(0).value(0).toString()));
    // After a server load, the folder field shows the teacher URL instead of the folder.
    QCOMPARE(fromServer.findChild<QLineEdit *>(QStringLiteral("ResultsFolder"))->text(),
             m_cluster.url(QStringLiteral("teacher")));

    const QStringList folderCells = shownTables(fromFolder);
    QVERIFY(folderCells.join(u'\n').contains(QLatin1String("Cho, Min")));
    // The size floor keeps two empty windows from comparing equal. The name containing a comma
    // checks that such a name survives both paths.
    QVERIFY(folderCells.size() > 40);
    QCOMPARE(shownTables(fromServer), folderCells);
    const QString status = fromFolder.findChild<QLabel *>(QStringLiteral("Status"))->text();
    QVERIFY2(status.startsWith(QLatin1String("16 attempts")), qPrintable(status));
    QCOMPARE(fromServer.findChild<QLabel *>(QStringLiteral("Status"))->text(), status);
}

// The url column is a cluster role name passed to m_cluster.url, except "down", which builds an
// address whose socket folder does not exist.
void ServerWindowTest::failureShowsTheServersReason_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong password") << "teacher"
                                    << "not-the-secret"
                                    << "password authentication failed";
    QTest::newRow("server down") << "down"
                                 << "teacher-secret"
                                 << "No such file or directory";
    QTest::newRow("student role") << "lab"
                                  << ""
                                  << "permission denied";
}

void ServerWindowTest::failureShowsTheServersReason()
{
    QFETCH(QString, url);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    QVERIFY(m_ready);
    // Percent-encoding puts a filesystem path in the host part of the URL, where it names a socket
    // folder that is never created.
    const QString address =
        url == QLatin1String("down")
            ? QStringLiteral("postgresql://teacher@%1/school")
                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_dir.filePath("nowhere"))))
            : m_cluster.url(url);
    ClassResultsWindow window({m_folder});
    window.setResultsServer(address, password);
    QSignalSpy loaded(&window, &ClassResultsWindow::loadFinished);
    QSignalSpy failed(&window, &ClassResultsWindow::loadFailed);
    // The address is typed into the folder field and loaded with startLoading, so this path also
    // reaches the server.
    window.findChild<QLineEdit *>(QStringLiteral("ResultsFolder"))->setText(address);
    window.startLoading();
    QVERIFY(failed.wait(10000));
    QVERIFY(loaded.isEmpty());
    const QString told = failed.value(0).value(0).toString();
    QVERIFY2(told.contains(reason), qPrintable(told));
    // Skipped for an empty password, because every string contains the empty string and the check
    // would always fail.
    if (!password.isEmpty())
        QVERIFY(!told.contains(password));
    QVERIFY(!window.isLoading());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("LoadResults"))->isEnabled());
    // The reason must also appear in at least one label, and no such label may show the password.
    bool shown = false;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().contains(told)) {
            shown = true;
            QVERIFY(password.isEmpty() || !label->text().contains(password));
        }
    }
    QVERIFY2(shown, "the reason is in none of the window's labels");
}

void ServerWindowTest::serverButtonOnlyWithAServer()
{
    // No server is contacted here, so m_ready is not needed. The window is shown because isVisible
    // stays false for a hidden window whatever the button's own state.
    ClassResultsWindow window({m_dir.path()});
    window.show();
    auto *button = window.findChild<QPushButton *>(QStringLiteral("ResultsServer"));
    QVERIFY(button);
    QVERIFY(!button->isVisible());
    // The address is never dialled. A non-empty address alone makes the button visible, and
    // clearing it hides the button again.
    window.setResultsServer(QStringLiteral("postgresql://teacher@db.school.example/results"), QString());
    QVERIFY(button->isVisible());
    window.setResultsServer(QString(), QString());
    QVERIFY(!button->isVisible());
}

void ServerWindowTest::waitingAttemptsListedAndSent()
{
    QVERIFY(m_ready);
    // A separate database starts with no attempts, so the final count of 3 counts only what this
    // outbox sent.
    QVERIFY(m_cluster.sql(QStringLiteral("CREATE DATABASE waiting"), QStringLiteral("postgres")));
    QVERIFY(setUpServer(*parseServerUrl(m_cluster.url(QStringLiteral("admin"), QStringLiteral("waiting")))));
    const QString folder = m_dir.filePath(QStringLiteral("outbox"));
    const QString down = QStringLiteral("postgresql://lab@%1/waiting")
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_dir.filePath("nowhere"))));
    // The sender points at a missing socket folder. Each submit is allowed to finish failing
    // before the next, so all three stay waiting with their error.
    OutboxSender unreachable(folder, *parseServerUrl(down));
    QSignalSpy triedUnreachable(&unreachable, &OutboxSender::waitingChanged);
    QVector<Submission> blocks;
    for (const QString &file : findResultsFiles({m_folder}))
        blocks += submissionsOfFile(file);
    // Uses the first three blocks read back from the class folder's results files.
    QVERIFY(blocks.size() >= 3);
    for (int i = 0; i < 3; ++i) {
        unreachable.submit(blocks.at(i));
        QTRY_VERIFY_WITH_TIMEOUT(!unreachable.isSending(), 10000);
    }
    QCOMPARE(unreachable.waitingCount(), 3);

    ClassResultsWindow window({m_folder});
    window.show();
    auto *line = window.findChild<QLabel *>(QStringLiteral("WaitingAttempts"));
    QVERIFY(line);
    QVERIFY(!line->isVisible());
    // The WaitingAttempts line stays hidden until an outbox is attached, then gives its waiting
    // count.
    window.setOutbox(&unreachable);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("3 attempts of this computer wait for the results server."));

    QDialog *list = window.showWaitingAttempts();
    QVERIFY(list);
    auto *table = list->findChild<QTableWidget *>(QStringLiteral("WaitingView"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // Each table row is expected in submission order, with name and title as parsed from that
        // block's own text.
        const ResultsFileContents read = readResultsText(blocks.at(row).block, blocks.at(row).sourceFile);
        QCOMPARE(table->item(row, 0)->text(), read.attempts.constFirst().name);
        QCOMPARE(table->item(row, 1)->text(), read.attempts.constFirst().title);
        QVERIFY(!table->item(row, 2)->text().isEmpty());
        // Column 3 holds the error from the failed send, here the missing socket folder.
        QVERIFY2(table->item(row, 3)->text().contains(QLatin1String("No such file or directory")),
                 qPrintable(table->item(row, 3)->text()));
    }

    // The same outbox, now with a server that answers: Send Now empties it and the line says so.
    OutboxSender reachable(folder,
                           *parseServerUrl(m_cluster.url(QStringLiteral("lab"), QStringLiteral("waiting"))));
    // The second sender shares the outbox folder, so it finds the three attempts the first one
    // left behind.
    window.setOutbox(&reachable);
    QSignalSpy sent(&reachable, &OutboxSender::waitingChanged);
    auto *sendNow = window.findChild<QPushButton *>(QStringLiteral("SendWaiting"));
    QVERIFY(sendNow->isEnabled());
    sendNow->click();
    QVERIFY(sent.wait(10000));
    // The first waitingChanged emission after Send Now must already report zero waiting.
    QCOMPARE(sent.constFirst().value(0).toInt(), 0);
    QCOMPARE(line->text(), QStringLiteral("Every attempt of this computer has reached the results server."));
    QVERIFY(!sendNow->isEnabled());
    // The count is read from the waiting database, not the default one holding the 16 uploaded
    // attempts.
    QCOMPARE(
        m_cluster.value(QStringLiteral("SELECT count(*) FROM quorbel.attempts"), QStringLiteral("waiting")),
        QStringLiteral("3"));
}

void ServerWindowTest::answersFromTheServerWithoutTheFile()
{
    QVERIFY(m_ready);
    ClassResultsWindow window({m_folder});
    window.setResultsServer(m_cluster.url(QStringLiteral("teacher")), QStringLiteral("teacher-secret"));
    QSignalSpy loaded(&window, &ClassResultsWindow::loadFinished);
    window.findChild<QPushButton *>(QStringLiteral("ResultsServer"))->click();
    QVERIFY(loaded.wait(10000));
    auto *view = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    // A server load lists all 16 attempts uploaded in initTestCase.
    QVERIFY(view && view->model()->rowCount() == 16);

    // The teacher's computer lacks the students' files: the folder is gone while the answers open.
    const QString away = m_dir.filePath(QStringLiteral("away"));
    // The scope guard renames the folder back if a check returns early. It is dismissed before the
    // explicit rename further down, so the rename is never attempted twice.
    QVERIFY(QDir().rename(m_folder, away));
    auto restore = qScopeGuard([&] { QDir().rename(away, m_folder); });
    // Each key is the dialog title plus its cells. Sixteen distinct keys show that each row opened
    // different answers.
    QSet<QString> seen;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QDialog *answers = window.showAttemptAnswers(view->model()->index(row, 0));
        QVERIFY(answers);
        const auto *problem = answers->findChild<QLabel *>(QStringLiteral("AnswersProblem"));
        QVERIFY2(!problem, qPrintable(problem ? problem->text() : QString()));
        auto *table = answers->findChild<QTableWidget *>(QStringLiteral("AnswersView"));
        QVERIFY(table);
        // Five rows matches the five questions each block was written with in initTestCase.
        QCOMPARE(table->rowCount(), 5);
        const QStringList cells = tableCells(*table);
        QVERIFY(cells.contains(QStringLiteral("City 1")));
        seen.insert(answers->windowTitle() + cells.join(u'|'));
    }
    // Each row shows its own attempt's answers, not one block for all.
    QCOMPARE(seen.size(), 16);

    // The same answers from the folder, once it is back, for a load of the folder.
    restore.dismiss();
    QVERIFY(QDir().rename(away, m_folder));
    ClassResultsWindow fromFolder({m_folder});
    QSignalSpy folderLoaded(&fromFolder, &ClassResultsWindow::loadFinished);
    fromFolder.startLoading();
    QVERIFY(folderLoaded.wait(10000));
    auto *folderView = fromFolder.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QSet<QString> fromFiles;
    for (int row = 0; row < folderView->model()->rowCount(); ++row) {
        QDialog *answers = fromFolder.showAttemptAnswers(folderView->model()->index(row, 0));
        auto *table = answers ? answers->findChild<QTableWidget *>(QStringLiteral("AnswersView")) : nullptr;
        QVERIFY(table);
        const QStringList cells = tableCells(*table);
        fromFiles.insert(answers->windowTitle() + cells.join(u'|'));
    }
    // Answers loaded from the server must match, as a set, those opened from the restored folder.
    QCOMPARE(seen, fromFiles);
}

void ServerWindowTest::attemptsInProgressAfterAServerLoad()
{
    QVERIFY(m_ready);
    // Two students on their way, and one who left: as their machines send them.
    const Outbox outbox(m_dir.filePath(QStringLiteral("progress-outbox")));
    // Builds an unfinished Rivers block. Records from index answered onward are reset to unmarked
    // with no choice, so answered 2 resets records 2, 3 and 4. The session id comes from the
    // recovery path, so the same path names the same attempt again later.
    const auto state = [](const QString &recoveryFile, const QString &name, int answered) {
        ResultsBlock block = classBlock(QStringLiteral("Rivers"), name, 5, 1, 30);
        block.finished = false;
        for (int q = answered; q < block.records.size(); ++q) {
            block.records[q].verdict = Verdict::Unmarked;
            block.records[q].chosen.clear();
        }
        return ProgressState{attemptSessionOf(recoveryFile), answered, formatResultsBlock(block),
                             recoveryFile};
    };
    QVERIFY(outbox.putProgress(state(QStringLiteral("/lab/z"), QStringLiteral("Zed"), 2)));
    QVERIFY(outbox.putProgress(state(QStringLiteral("/lab/y"), QStringLiteral("Yan"), 1)));
    QVERIFY(outbox.putProgress(state(QStringLiteral("/lab/x"), QStringLiteral("Xia"), 3)));
    // An empty error message in the send outcome means the progress states reached the server.
    QVERIFY(outbox.send(*parseServerUrl(m_cluster.url(QStringLiteral("lab"))), QStringLiteral("progress"))
                .error.message.isEmpty());
    // An ending state for Xia's recovery path marks that attempt as ended, leaving Zed and Yan in
    // progress.
    QVERIFY(outbox.putProgress(ProgressState::ending(attemptSessionOf(QStringLiteral("/lab/x")))));
    QVERIFY(outbox.send(*parseServerUrl(m_cluster.url(QStringLiteral("lab"))), QStringLiteral("progress"))
                .error.message.isEmpty());

    ClassResultsWindow window({m_folder});
    window.setResultsServer(m_cluster.url(QStringLiteral("teacher")), QStringLiteral("teacher-secret"));
    window.show();
    auto *row = window.findChild<QWidget *>(QStringLiteral("InProgressRow"));
    auto *line = window.findChild<QLabel *>(QStringLiteral("InProgressAttempts"));
    QVERIFY(row && line);
    QVERIFY(!row->isVisible());
    QSignalSpy loaded(&window, &ClassResultsWindow::loadFinished);
    window.findChild<QPushButton *>(QStringLiteral("ResultsServer"))->click();
    QVERIFY(loaded.wait(10000));
    QVERIFY(row->isVisible());
    // The count is 2: Zed and Yan, with Xia's ended attempt left out.
    QCOMPARE(line->text(), QStringLiteral("Tests being taken when the results server was read: 2."));

    QDialog *list = window.showAttemptsInProgress();
    QVERIFY(list);
    auto *table = list->findChild<QTableWidget *>(QStringLiteral("InProgressView"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // Rows are expected with Yan before Zed. Column 3 only needs some text, and column 4 names the
    // lab role that sent the progress.
    const QStringList expected[] = {
        {QStringLiteral("Yan"), QStringLiteral("Rivers"), QStringLiteral("1 of 5 answered, 20 %")},
        {QStringLiteral("Zed"), QStringLiteral("Rivers"), QStringLiteral("2 of 5 answered, 20 %")}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(table->item(r, c)->text(), expected[r].at(c));
        QVERIFY(!table->item(r, 3)->text().isEmpty());
        QCOMPARE(table->item(r, 4)->text(), QStringLiteral("lab"));
    }

    // A folder's attempts say nothing of who is taking a test.
    window.findChild<QLineEdit *>(QStringLiteral("ResultsFolder"))->setText(m_folder);
    window.startLoading();
    QVERIFY(loaded.wait(10000));
    QVERIFY(!row->isVisible());
    QVERIFY(!window.showAttemptsInProgress());
}

QTEST_MAIN(ServerWindowTest)

#include "tst_serverwindow.moc"
