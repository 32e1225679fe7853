#include "app/program.h"

#include "about/aboutbox.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresultswindow/classresultswindow.h"
#include "edittest/edittestwindow.h"
#include "environment/datafiles.h"
#include "mainwindow/quorbelwindow.h"
#include "printing/printtestwindow.h"
#include "readme/readmewindow.h"
#include "results/resultsfile.h"
#include "resume/resumetest.h"
#include "server/outbox.h"
#include "server/serverlogin.h"
#include "snapshot/snapshot.h"
#include "transfer/transferwindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTimer>

#include <utility>

namespace quorbel {

namespace {
void bringForward(QWidget *window)
{
    window->setEnabled(true);
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

namespace {
QString recoveryFolder(const QString &dataFolder)
{
    return dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("Interrupted tests"));
}
} // namespace

Program::Program(Environment env)
    : m_env(std::move(env)), m_tree(m_env.driveRoot), m_recovery(recoveryFolder(m_env.dataFolder))
{
    m_chooser.setFactory([this] {
        auto *chooser = new LoadTestFile(m_tree);
        QObject::connect(chooser, &LoadTestFile::testPicked,
                         [this, chooser](const QString &folder, const QString &fileName) {
                             // The chooser warned that the test in progress is lost: it
                             // is once the picked test has loaded in its place.
                             replaceAttempt();
                             if (m_mainWindow)
                                 m_mainWindow->onTestPicked(folder, fileName, chooser->takePickedTest());
                         });
        QObject::connect(chooser, &LoadTestFile::fileRefused, [this](const QString &text) {
            m_env.showMessage(QCoreApplication::translate("Program", "Take Test"), text);
        });
        return chooser;
    });
    m_creator.setFactory([this] {
        auto *creator = new TestCreator(m_env, m_tree);
        QObject::connect(creator, &TestCreator::combineTestsRequested, [this] { showCombiner(); });
        QObject::connect(creator, &TestCreator::readMeRequested, [this] { openReadMe(); });
        QObject::connect(creator, &TestCreator::aboutRequested, [this] { showAbout(); });
        QObject::connect(creator, &TestCreator::hideAboutRequested, [this] { hideAbout(); });
        // The creator closes on DONE; the main window says where the test went.
        QObject::connect(creator, &TestCreator::testSaved, [this](const QString &path) {
            if (m_mainWindow)
                m_mainWindow->tell(
                    QCoreApplication::translate("Program", "The test was saved as \u201C%1\u201D.")
                        .arg(QDir::toNativeSeparators(path)));
        });
        // A new creator starts from its reset, which hides the about box.
        hideAbout();
        return creator;
    });
    m_combiner.setFactory([this] { return new CombineTests(m_env, m_tree); });
    m_classResults.setFactory([this] {
        auto *window = new ClassResultsWindow({m_tree.tests(), m_tree.results()});
        window->setExportFolders(m_tree.results(), m_tree.tests());
        window->setResultsServer(m_env.resultsServer, m_env.resultsServerPassword);
        window->setOutbox(m_outbox.get());
        window->startLoading();
        return window;
    });
    m_readMe.setFactory([] { return new ReadMeWindow(); });
    m_importer.setFactory([this] { return new ImportTestsWindow(m_tree.newTest()); });
    m_exporter.setFactory([this] { return new ExportTestWindow(m_tree.tests(), m_env.seed); });
    m_printer.setFactory([this] { return new PrintTestWindow(m_tree.tests(), m_env.seed); });
    m_resumer.setFactory([this] {
        auto *resumer = new ResumeTest();
        QObject::connect(resumer, &ResumeTest::snapshotPicked, [this, resumer](const SnapshotEntry &entry) {
            // A refused snapshot leaves the list open, so another can be picked.
            if (resumeEntry(entry))
                resumer->hide();
        });
        return resumer;
    });
    m_pickTestToEdit = [this] {
        return QFileDialog::getOpenFileName(
            m_mainWindow.get(), QCoreApplication::translate("Program", "Edit Test"), m_tree.tests(),
            //: Keep the pattern in brackets as it is.
            QCoreApplication::translate("Program", "Tests (*.csv)"));
    };
    m_about.setFactory([this] {
        auto *about = new AboutBox();
        about->setWebsite(readMeUrl().toString());
        return about;
    });
}

Program::~Program()
{
    // The main window's own destruction must not reach back into windows already gone.
    m_mainWindow.reset();
    m_waitingForEditors = false;
    for (EditTestWindow *editor : editors())
        delete editor;
}

void Program::configureToolkit()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool Program::start()
{
    configureToolkit();
    const Expected<QStringList> created = m_tree.ensure();
    if (!created) {
        m_exitStatus = 1;
        m_env.showMessage(QCoreApplication::translate("Program", "Quorbel cannot start"),
                          //: %1 is the operating system's reason why the data folder cannot be made.
                          QCoreApplication::translate("Program", "%1\n\nQuorbel keeps its tests and results "
                                                                 "there and cannot run without it.")
                              .arg(created.error().message));
        return false;
    }
    // Samples only make a first start less empty; without them the program runs all the same.
    for (const QString &failure : provideSampleTests(m_tree, *created, m_env.sampleTestsFolder).failures)
        qWarning("Sample test not copied: %s", qUtf8Printable(failure));
    // Results go below the chooser's current folder, which is the Tests folder
    // until the student picks another (the chooser is built when first asked).
    startOutbox();
    m_mainWindow =
        std::make_unique<QuorbelWindow>(m_env, m_tree, [this] { return m_chooser.get()->currentFolder(); });
    QuorbelWindow *main = m_mainWindow.get();
    QObject::connect(main, &QuorbelWindow::takeTestRequested, [this] { bringForward(m_chooser.get()); });
    QObject::connect(main, &QuorbelWindow::resumeTestRequested, [this] { showResumer(); });
    QObject::connect(main, &QuorbelWindow::makeTestRequested, [this] { showCreator(); });
    QObject::connect(main, &QuorbelWindow::combineTestsRequested, [this] { showCombiner(); });
    QObject::connect(main, &QuorbelWindow::classResultsRequested, [this] { showClassResults(); });
    QObject::connect(main, &QuorbelWindow::importTestsRequested, [this] { bringForward(m_importer.get()); });
    QObject::connect(main, &QuorbelWindow::exportTestRequested, [this] { bringForward(m_exporter.get()); });
    QObject::connect(main, &QuorbelWindow::editTestRequested, [this] { showEditTest(); });
    QObject::connect(main, &QuorbelWindow::printTestRequested, [this] { bringForward(m_printer.get()); });
    QObject::connect(main, &QuorbelWindow::readMeRequested, [this] { openReadMe(); });
    QObject::connect(main, &QuorbelWindow::aboutRequested, [this] { showAbout(); });
    QObject::connect(main, &QuorbelWindow::hideAboutRequested, [this] { hideAbout(); });
    QObject::connect(main, &QuorbelWindow::endRequested, [this] { endProgram(); });
    QObject::connect(main, &QuorbelWindow::answerMarked, [this] { keepAttempt(); });
    QObject::connect(main, &QuorbelWindow::timeToKeep, [this] { keepAttempt(); });
    QObject::connect(main, &QuorbelWindow::resultsWritten, [this] {
        m_recovery.finish();
        retireSavedSnapshots();
    });
    // A snapshot saved after the end is no beginning of the attempt: its finished
    // results were written, and its saved tests retired, before it.
    QObject::connect(main, &QuorbelWindow::snapshotSaved,
                     [this](const QString &path, const ResultsBlock &block) {
                         if (!onScreenFinished())
                             m_savedDuringAttempt.append(savedSnapshot(path, block));
                     });
    QObject::connect(main, &QuorbelWindow::exitChosen, [this] {
        leaveAttempt(onScreenFinished());
        discardReplacedAttempt();
    });
    QObject::connect(main, &QuorbelWindow::testLoaded, [this] {
        // The attempt left unfinished keeps its saved tests, to be taken up later.
        m_takenUp = {};
        m_savedDuringAttempt.clear();
        discardReplacedAttempt();
    });
    QObject::connect(main, &QuorbelWindow::testRefused, [this](const QString &why) { tellRefusedTest(why); });
    // The retake's answers begin a file of their own; the finished attempt's file is
    // still there only when its results could not be written, and then it stays, as
    // do the tests saved during it: they are all that is left of it.
    QObject::connect(main, &QuorbelWindow::retakeStarted, [this] {
        m_recovery.release();
        m_savedDuringAttempt.clear();
    });
    m_mainWindow->showCentred();
    offerInterruptedTest();
    return true;
}

void Program::startOutbox()
{
    if (m_env.resultsServer.isEmpty() || m_env.dataFolder.isEmpty())
        return;
    Expected<ServerLogin> login = parseServerUrl(m_env.resultsServer);
    if (!login) {
        qWarning("No results server: %s", qUtf8Printable(login.error().message));
        return;
    }
    login->password = m_env.resultsServerPassword;
    m_outbox = std::make_unique<OutboxSender>(outboxFolder(m_env.dataFolder), *login);
    // The block is in its results file already; the outbox keeps it before any network.
    m_env.resultsSaved = [this](const ResultsBlock &block, const QString &path) {
        Submission submission = submissionOfSaved(block, path);
        // The finished attempt ends its state in progress; a test saved on the way does not.
        if (block.finished && !m_recovery.currentFile().isEmpty())
            submission.session = attemptSessionOf(m_recovery.currentFile());
        m_outbox->submit(submission);
    };
    // What waits from an earlier run goes once the window is up, not before it shows.
    QTimer::singleShot(0, m_outbox.get(), &OutboxSender::sendNow);
}

bool Program::offerInterruptedTest()
{
    if (!m_env.ask || !m_mainWindow)
        return false;
    for (const SnapshotEntry &entry : m_recovery.interrupted()) {
        if (!entry.readable || entry.beforeAnyTest)
            continue;
        // Declined, it stays listed in Resume Test.
        if (!m_env.ask(QCoreApplication::translate("Program", "Resume Test"), interruptedQuestion(entry)))
            return false;
        return resumeEntry(entry);
    }
    return false;
}

QString Program::interruptedQuestion(const SnapshotEntry &entry)
{
    // In a lab the next student may be at the machine: whose test, which one, how far
    // it got and when, so that nobody carries on someone else's test.
    const QString savedAt = shownSavedAt(entry);
    //: %1 the test's title, %2 the student's name, %3 how far it got ("12 of 50 answered, 83.33 %"),
    //: %4 when it was last kept.
    const QString details =
        QCoreApplication::translate("Program", "Test: %1\nStudent: %2\nProgress: %3\nLast "
                                               "answer: %4")
            .arg(entry.title, entry.name, entry.progress, savedAt);
    return QCoreApplication::translate("Program", "A test was interrupted: resume it?") +
           QStringLiteral("\n\n") + details;
}

bool Program::resumeEntry(const SnapshotEntry &entry)
{
    if (!m_mainWindow)
        return false;
    // Whether the attempt it replaces is finished is known only before it is replaced.
    const bool leftFinished = onScreenFinished();
    if (!m_mainWindow->resumeSnapshot(entry))
        return false;
    const QString file = QFileInfo(entry.file).absoluteFilePath();
    const bool interrupted =
        !m_recovery.folder().isEmpty() &&
        QFileInfo(file).absolutePath() == QFileInfo(m_recovery.folder()).absoluteFilePath();
    // An attempt a refused test was to replace goes now that this one takes its
    // place, unless this is that attempt taken up again.
    if (QFileInfo(m_replacedAttempt).absoluteFilePath() == file)
        m_replacedAttempt.clear();
    discardReplacedAttempt();
    // The attempt it replaces is lost, as the chooser warns; an interrupted one goes
    // on in its own file, any other begins a file at its next answer. So does one that
    // another running program has under way: each program then keeps its own copy.
    if (QFileInfo(m_recovery.currentFile()).absoluteFilePath() != file)
        leaveAttempt(leftFinished);
    // A saved test is taken up once: finished, it is no saved test any more.
    m_takenUp = interrupted ? SnapshotEntry() : entry;
    m_savedDuringAttempt.clear();
    if (interrupted && m_recovery.adopt(file)) {
        // Stopped after its last answer but before its results were written: they are written now.
        if (m_mainWindow->session().isFinished())
            m_mainWindow->writeResultsFile(true);
    }
    return true;
}

void Program::keepAttempt()
{
    // The self runner answers a whole test at once; there is nothing to lose.
    if (!m_mainWindow || m_mainWindow->session().isSelfRunner())
        return;
    const ResultsBlock block = m_mainWindow->snapshotBlock();
    const Expected<void> kept = m_recovery.keep(block);
    // The teacher may follow the attempt on the results server, answer by answer. Kept
    // again with only the time used grown (once a minute under a time limit), it is no
    // news worth a connection from every machine of a lab.
    const int answered = m_mainWindow->session().answeredCount();
    const QString file = m_recovery.currentFile();
    if (kept && m_outbox && answered > 0 && (file != m_progressFile || answered != m_progressStep)) {
        m_outbox->submitProgress({attemptSessionOf(file), answered, formatResultsBlock(block), file});
        m_progressFile = file;
        m_progressStep = answered;
    }
    // Told once: the test goes on, only without the safety net.
    if (!kept && !m_toldRecoveryFailure) {
        m_toldRecoveryFailure = true;
        m_env.showMessage(QStringLiteral("Quorbel"),
                          //: %1 is the operating system's reason, a full sentence.
                          QCoreApplication::translate(
                              "Program", "Your answers cannot be kept safe in case the program stops: %1 "
                                         "Your test goes on, and its results are saved as usual.")
                              .arg(kept.error().message));
    }
}

void Program::retireSavedSnapshots()
{
    // A saved test is the finished attempt's beginning: offered again, it could be
    // finished once more as a second attempt. The saves go first: the saved test taken
    // up is found by its line, which only a block taken out above it would move, and
    // saves are appended below it.
    bool stay = false;
    while (!m_savedDuringAttempt.isEmpty())
        stay = !retireSnapshot(m_savedDuringAttempt.takeLast()) || stay;
    if (!m_takenUp.file.isEmpty())
        stay = !retireSnapshot(std::exchange(m_takenUp, {})) || stay;
    if (stay)
        qWarning("A saved test stays listed after its attempt was finished");
}

bool Program::onScreenFinished() const
{
    return m_mainWindow && m_mainWindow->session().isFinished();
}

void Program::leaveAttempt(bool finished)
{
    // A finished attempt keeps its file only while its results are unwritten (once
    // written the file is gone): it is then their one copy, and is offered again.
    if (finished) {
        m_recovery.release();
    } else {
        endSession(m_recovery.currentFile());
        m_recovery.finish();
    }
}

void Program::endSession(const QString &recoveryFile)
{
    if (m_outbox && !recoveryFile.isEmpty())
        m_outbox->submitProgress(ProgressState::ending(attemptSessionOf(recoveryFile)));
}

void Program::replaceAttempt()
{
    // Until the picked test has loaded, the attempt it replaces stays, not in progress
    // any more: a refused test leaves it to be taken up again in Resume Test.
    if (!onScreenFinished() && !m_recovery.currentFile().isEmpty())
        m_replacedAttempt = m_recovery.currentFile();
    m_recovery.release();
}

void Program::tellRefusedTest(const QString &why)
{
    QString text = why;
    // The screen was cleared for the refused test; the attempt it was to replace is
    // still there, and the student would think it lost.
    if (!m_replacedAttempt.isEmpty())
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("Program", "The test you were taking is kept: File, Resume Test "
                                                       "takes it up again where you left it.");
    // The main window's caption for it, as when the window told it itself.
    m_env.showMessage(QCoreApplication::translate("quorbel::QuorbelWindow", "Take Test"), text);
    // The chooser is gone and the window was cleared: without this the focus is nowhere.
    if (m_mainWindow)
        m_mainWindow->takeFocusBack();
}

void Program::discardReplacedAttempt()
{
    if (m_replacedAttempt.isEmpty())
        return;
    if (m_recovery.discard(m_replacedAttempt))
        endSession(m_replacedAttempt);
    m_replacedAttempt.clear();
}

void Program::showCreator()
{
    bringForward(m_creator.get());
}

void Program::showCombiner()
{
    bringForward(m_combiner.get());
}

void Program::showClassResults()
{
    bringForward(m_classResults.get());
}

void Program::showAbout()
{
    AboutBox *about = m_about.get();
    about->show();
    about->raise();
}

void Program::showResumer()
{
    ResumeTest *resumer = m_resumer.get();
    QStringList folders = snapshotFolders(m_chooser.get()->currentFolder(), m_tree.results());
    if (!m_recovery.folder().isEmpty())
        folders.append(m_recovery.folder());
    // The attempt in progress is not a saved test to pick.
    resumer->showSnapshots(folders, {m_recovery.currentFile()});
    bringForward(resumer);
}

void Program::hideAbout()
{
    m_about.hide();
}

void Program::showEditTest()
{
    const QString path = m_pickTestToEdit ? m_pickTestToEdit() : QString();
    if (!path.isEmpty())
        editTest(path);
}

QVector<EditTestWindow *> Program::editors() const
{
    QVector<EditTestWindow *> open;
    for (const QPointer<QObject> &editor : m_editors) {
        if (auto *window = qobject_cast<EditTestWindow *>(editor.data()))
            open.append(window);
    }
    return open;
}

EditTestWindow *Program::editTest(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    for (EditTestWindow *editor : editors()) {
        // Two editors of one file would each save over the other's changes.
        if (editor->path() == file) {
            bringForward(editor);
            return editor;
        }
    }
    auto *editor = new EditTestWindow();
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->tell = [this](const QString &title, const QString &text) { m_env.showMessage(title, text); };
    if (!editor->openTest(file)) {
        delete editor;
        return nullptr;
    }
    m_editors.append(editor);
    QObject::connect(editor, &QObject::destroyed, [this](QObject *gone) {
        // A program ended while a test was being edited ends once its last editor is closed.
        m_editors.removeIf(
            [gone](const QPointer<QObject> &open) { return open.isNull() || open.data() == gone; });
        if (m_waitingForEditors && m_editors.isEmpty()) {
            m_waitingForEditors = false;
            m_env.quit(0);
        }
    });
    bringForward(editor);
    return editor;
}

QUrl Program::readMeUrl() const
{
    return QUrl::fromLocalFile(m_env.readMePath);
}

void Program::openReadMe()
{
    if (m_env.openUrl(readMeUrl()))
        return;
    ReadMeWindow *window = m_readMe.get();
    window->showPage(m_env.readMePath);
    bringForward(window);
}

void Program::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    // An editor with unsaved changes asks first; one the teacher keeps open (or whose test
    // cannot be saved) stays, and the program ends when it closes.
    bool editing = false;
    for (EditTestWindow *editor : editors())
        editing = !editor->close() || editing;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<EditTestWindow *>(window))
            window->hide();
    }
    if (editing)
        m_waitingForEditors = true;
    else
        m_env.quit(0);
}

} // namespace quorbel
