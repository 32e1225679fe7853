// Opens every window of the program in turn, for an assistive-technology client to walk
// (tests/accessibility/walk.py). It drives the program as a student and a teacher would,
// through Program and the windows' own controls, with a test loaded and an answer marked in
// the main window and a small class's results in Class Results. At each scene it prints
// "SCENE <name>" and keeps the event loop running (so the accessibility bus gets its
// answers) until a line arrives on its standard input; after the last it prints "DONE".
// It refuses to run where a Test folder already exists, so it never touches a real
// user's tests: run it with a temporary HOME.

#include "about/aboutbox.h"
#include "app/program.h"
#include "app/realenvironment.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresultswindow/classresultswindow.h"
#include "edittest/edittestwindow.h"
#include "mainwindow/quorbelwindow.h"
#include "printing/printtestwindow.h"
#include "quiz/quizsession.h"
#include "readme/readmewindow.h"
#include "resume/resumetest.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "transfer/transferwindows.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace quorbel;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "accessibilitywindows: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1);
}

namespace {

// Announces the scene and serves the accessibility bus until the walker says "next"
// (or closes the pipe, which ends the run).
void scene(const char *name)
{
    QTest::qWait(100);
    std::printf("SCENE %s\n", name);
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (timer.elapsed() > 120000)
            fail(QStringLiteral("no word from the walker for two minutes"));
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 0) > 0) {
            char c = 0;
            const ssize_t got = ::read(STDIN_FILENO, &c, 1);
            if (got <= 0)
                std::_Exit(0);
            if (c == '\n')
                return;
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
}

// Runs a scene while a modal dialog that open() shows is up, then closes that dialog.
void sceneInModal(const char *name, const std::function<void()> &open)
{
    QTimer::singleShot(300, [name] {
        scene(name);
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            fail(QStringLiteral("no dialog open for ") + QString::fromLatin1(name));
        modal->close();
    });
    open();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorbel-accessibility"));
    const QString source = QStringLiteral(QUORBEL_SOURCE_DIR);
    if (QDir(QDir::home().filePath(QStringLiteral("Test"))).exists())
        fail(QStringLiteral("%1 has a Test folder already; run this with a temporary HOME")
                 .arg(QDir::homePath()));

    // The real message boxes, the rest as in the tests: a fixed clock, no desktop launcher.
    const Environment real = realEnvironment();
    Environment env = helperEnvironment(source);
    env.ask = [](const QString &, const QString &) { return false; };

    Program program(env);
    if (!program.start())
        fail(QStringLiteral("the program did not start"));
    QuorbelWindow *main = program.mainWindow();
    waitFor([main] { return main->isVisible(); }, QStringLiteral("the main window"));

    // A student picks a short test and starts it; the few questions keep the events few.
    const QStringList capitals{QStringLiteral("Montgomery"), QStringLiteral("Juneau"),
                               QStringLiteral("Phoenix"),    QStringLiteral("Little Rock"),
                               QStringLiteral("Sacramento"), QStringLiteral("Denver")};
    const QStringList states{QStringLiteral("Alabama"),    QStringLiteral("Alaska"),
                             QStringLiteral("Arizona"),    QStringLiteral("Arkansas"),
                             QStringLiteral("California"), QStringLiteral("Colorado")};
    QVector<Question> questions;
    for (int i = 0; i < capitals.size(); ++i)
        questions.append(
            {QString::number(i + 1), QStringLiteral("The Capital of : "), states.at(i), capitals.at(i)});
    const Expected<void> written =
        writeTestFile(QDir(program.tree().tests()).filePath(QStringLiteral("Capitals.csv")),
                      QStringLiteral("Six Capitals"), questions);
    if (!written)
        fail(written.error().message);
    trigger(main, QStringLiteral("mnuOpenTestItem"));
    LoadTestFile *chooser = program.chooser().get();
    waitFor([chooser] { return chooser->isVisible(); }, QStringLiteral("the chooser"));
    chooser->fileList()->refresh();
    if (!chooser->fileList()->pick(QStringLiteral("Capitals.csv")))
        fail(QStringLiteral("the test Capitals.csv is not in the chooser"));
    waitFor([main] { return main->session().isLoaded(); }, QStringLiteral("the test to load"));
    QTest::keyClicks(find<QLineEdit>(main, QStringLiteral("Text1(0)")), QStringLiteral("Alice"));
    find<QPushButton>(main, QStringLiteral("StartNext"))->click();
    waitFor([main] { return main->session().currentStep() == 0; }, QStringLiteral("the first question"));
    scene("main window");

    // Marked wrong, then right; then the rest answered to the end of the test.
    QPushButton *startNext = find<QPushButton>(main, QStringLiteral("StartNext"));
    answerCurrent(main, false);
    scene("marked wrong");
    startNext->click();
    answerCurrent(main, true);
    scene("marked right");
    while (!main->session().isFinished()) {
        startNext->click();
        answerCurrent(main, main->session().currentStep() % 3 != 1);
    }
    scene("finished");

    // Every other window, each with something in it.
    program.chooser().get()->setEnabled(true);
    program.chooser().get()->show();
    scene("chooser");
    program.chooser().get()->hide();

    program.showCreator();
    scene("test creator");
    program.creator().get()->hide();

    program.showCombiner();
    QWidget *combiner = program.combiner().get();
    if (!find<FolderList>(combiner, QStringLiteral("Dir1"))->setPath(program.tree().tests()))
        fail(QStringLiteral("the combiner cannot open the tests folder"));
    find<FileList>(combiner, QStringLiteral("File1"))->pick(QStringLiteral("USStateCapitals.csv"));
    scene("combine tests");
    combiner->hide();

    program.showResumer();
    ResumeTest *resumer = program.resumer().get();
    QTest::qWait(500);
    scene("resume test");
    resumer->hide();

    const QString classFolder = QDir(source).filePath(QStringLiteral("tests/data/classresults/class"));
    copyTree(QDir(classFolder).filePath(QStringLiteral("Tests")), program.tree().tests());
    copyTree(QDir(classFolder).filePath(QStringLiteral("Results")), program.tree().results());
    trigger(main, QStringLiteral("mnuClassResults"));
    ClassResultsWindow *results = program.classResults().get();
    waitFor([results] { return !results->isLoading() && !results->collection().attempts.isEmpty(); },
            QStringLiteral("the class results"));
    scene("class results");
    QTableView *attempts = find<QTableView>(results, QStringLiteral("AttemptsView"));
    QDialog *answers = results->showAttemptAnswers(attempts->model()->index(1, 0));
    if (!answers)
        fail(QStringLiteral("no answers shown for an attempt"));
    scene("class results answers");
    answers->hide();
    results->hide();

    trigger(main, QStringLiteral("mnuImportTests"));
    ImportTestsWindow *importer = program.importer().get();
    importer->importFiles({QDir(source).filePath(QStringLiteral("tests/data/formats/moodle.xml"))});
    scene("import tests");
    // Qt's own file dialog, as Pick Files opens it.
    sceneInModal("file dialog",
                 [importer] { find<QPushButton>(importer, QStringLiteral("btnPickFiles"))->click(); });
    importer->hide();

    trigger(main, QStringLiteral("mnuExportTest"));
    scene("export test");
    program.exporter().get()->hide();

    // A test with its own wrong choices, categories and settings, open in the editor.
    const QString edited = QDir(program.tree().tests()).filePath(QStringLiteral("Edited Capitals.csv"));
    if (!QFile::copy(QDir(source).filePath(QStringLiteral("tests/data/edittest/capitals.csv")), edited))
        fail(QStringLiteral("could not copy the test to edit"));
    EditTestWindow *editor = program.editTest(edited);
    if (!editor)
        fail(QStringLiteral("the test to edit did not open"));
    scene("edit test");
    editor->close();
    trigger(main, QStringLiteral("mnuPrintTest"));
    scene("print test");
    program.printer().get()->hide();

    program.showAbout();
    scene("about");
    program.hideAbout();

    trigger(main, QStringLiteral("mnuReadmeItem"));
    scene("read me");
    program.readMe().get()->hide();

    // The program's own message boxes, as the installed program shows them.
    sceneInModal("message", [&real] {
        real.showMessage(QStringLiteral("Results"), QStringLiteral("The results could not be saved."));
    });
    sceneInModal("question", [&real] {
        real.ask(QStringLiteral("Resume Test"), QStringLiteral("A test was interrupted: resume it?"));
    });

    std::printf("DONE\n");
    std::fflush(stdout);
    program.endProgram();
    return 0;
}
