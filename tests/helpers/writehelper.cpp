// Runs one write the way the program does, from its first line, so that a test can
// watch it in a process of its own under limits that would otherwise hit the test.
//
//   writehelper [--unprepared] results CHOOSER_FOLDER FALLBACK_FOLDER
//   writehelper [--unprepared] test PATH
//   writehelper [--unprepared] folders DRIVE_ROOT
//   writehelper [--unprepared] creator DRIVE_ROOT
//   writehelper [--unprepared] combiner DRIVE_ROOT SOURCE_TEST
//   writehelper [--unprepared] finished|savetest DRIVE_ROOT CHOOSER_FOLDER
//   writehelper [--unprepared] attempts|questions|html|pdf RESULTS_FOLDER TARGET
//   writehelper appendmany CHOOSER_FOLDER TITLE TAG COUNT GO_FILE
//   writehelper holdlock LOCK_FILE
//   writehelper interrupt DRIVE_ROOT DATA_FOLDER TEST_FILE_NAME ANSWERS
//
// Prints where the write went (for results: Primary, Fallback or Nowhere; else
// Written or Nowhere) on the first line and what the user would be told after it,
// and exits 0 when the write went where it was meant to, 1 otherwise; --unprepared
// leaves out the start-up preparation for comparison. The window modes drive the
// window itself, offscreen, and end with a line "Kept" when the window still holds
// what was typed or gathered.
//
// appendmany waits until GO_FILE exists, so that several helpers start together,
// then appends COUNT blocks of the helper's block under TITLE to the Results folder
// below CHOOSER_FOLDER (no fallback), the first record of each naming "TAG-<i>";
// it prints "saved TAG-<i>" or "failed TAG-<i>: <message>" for each. holdlock
// takes a results lock, prints "held" and waits to be killed. interrupt starts the
// whole program, takes the test in the Tests folder as Ann, answers ANSWERS questions
// in the pattern of answerPattern, prints "answered" and waits to be killed.
#include "app/process.h"
#include "app/program.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresultswindow/classresultswindow.h"
#include "environment/environment.h"
#include "environment/foldertree.h"
#include "limitblock.h"
#include "mainwindow/quorbelwindow.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

const QStringList windowModes{
    QStringLiteral("creator"),  QStringLiteral("combiner"), QStringLiteral("finished"),
    QStringLiteral("savetest"), QStringLiteral("attempts"), QStringLiteral("questions"),
    QStringLiteral("html"),     QStringLiteral("pdf"),      QStringLiteral("interrupt")};

// An environment that records what the user would be told and touches nothing else.
struct HelperEnvironment
{
    quorbel::Environment env;
    QStringList told;

    explicit HelperEnvironment(const QString &driveRoot)
    {
        env.driveRoot = driveRoot;
        env.now = [] { return helperClock(); };
        env.seed = [] { return quint64(12345); };
        env.quit = [](int) {};
        env.beep = [] {};
        env.openUrl = [](const QUrl &) { return false; };
        env.showMessage = [this](const QString &title, const QString &text) {
            told << title + QStringLiteral(": ") + text;
        };
    }
};

template <class T> T *child(QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found) {
        QTextStream(stderr) << "writehelper: no " << name << Qt::endl;
        std::exit(3);
    }
    return found;
}

int finish(QTextStream &out, bool written, const QStringList &told, bool kept)
{
    out << (written ? "Written" : "Nowhere") << Qt::endl;
    for (const QString &text : told)
        out << text << Qt::endl;
    if (kept)
        out << "Kept" << Qt::endl;
    return written ? 0 : 1;
}

int runCreator(QTextStream &out, const QString &driveRoot)
{
    HelperEnvironment he(driveRoot);
    const quorbel::FolderTree tree(driveRoot);
    quorbel::TestCreator creator(he.env, tree);
    creator.show();
    child<QLineEdit>(&creator, QStringLiteral("TestName"))->setText(QStringLiteral("Caps"));
    child<quorbel::MultiLineBox>(&creator, QStringLiteral("QuestionStationary"))
        ->setText(QStringLiteral("The Capital of : "));
    auto *next = child<QPushButton>(&creator, QStringLiteral("NextQuestion"));
    constexpr int count = 50;
    for (int i = 1; i <= count; ++i) {
        child<quorbel::MultiLineBox>(&creator, QStringLiteral("QuestionFluid"))
            ->setText(QStringLiteral("State %1").arg(i));
        child<quorbel::MultiLineBox>(&creator, QStringLiteral("Answer"))
            ->setText(QStringLiteral("City %1").arg(i));
        next->click();
    }
    child<QPushButton>(&creator, QStringLiteral("Done"))->click();
    // Written, the creator resets and hides; refused, it holds every question still.
    const bool written = !creator.isVisible();
    const auto *answers = child<QListWidget>(&creator, QStringLiteral("Data4"));
    const bool kept =
        !written && creator.questionCount() == count && answers->count() == count &&
        answers->item(count - 1)->text() == QStringLiteral("City %1").arg(count) &&
        child<QLineEdit>(&creator, QStringLiteral("TestName"))->text() == QStringLiteral("Caps");
    return finish(out, written, he.told, kept);
}

int runCombiner(QTextStream &out, const QString &driveRoot, const QString &sourceTest)
{
    HelperEnvironment he(driveRoot);
    const quorbel::FolderTree tree(driveRoot);
    quorbel::CombineTests combiner(he.env, tree);
    combiner.show();
    const QFileInfo source(sourceTest);
    combiner.folderList()->setPath(source.absolutePath());
    combiner.fileList()->setPath(source.absolutePath());
    child<QLineEdit>(&combiner, QStringLiteral("TestName"))->setText(QStringLiteral("Caps"));
    if (!combiner.fileList()->pick(source.fileName())) {
        QTextStream(stderr) << "writehelper: cannot pick " << sourceTest << Qt::endl;
        return 3;
    }
    child<QPushButton>(&combiner, QStringLiteral("DoneButton"))->click();
    const bool written = combiner.combined();
    const bool kept =
        !written && combiner.testsListed() == 1 &&
        child<QListWidget>(&combiner, QStringLiteral("TestsAdded"))->count() == 1 &&
        child<QLineEdit>(&combiner, QStringLiteral("TestName"))->text() == QStringLiteral("Caps");
    return finish(out, written, he.told, kept);
}

// A finished test through the self runner, or Save Test on a started one.
int runMainWindow(QTextStream &out, bool finished, const QString &driveRoot, const QString &chooserFolder)
{
    HelperEnvironment he(driveRoot);
    const quorbel::FolderTree tree(driveRoot);
    quorbel::QuorbelWindow window(he.env, tree, [chooserFolder] { return chooserFolder; });
    window.onTestPicked(chooserFolder, QStringLiteral("Limits.csv"));
    if (!window.session().isLoaded()) {
        QTextStream(stderr) << "writehelper: the test did not load: " << he.told.join(u'\n') << Qt::endl;
        return 3;
    }
    child<QLineEdit>(&window, QStringLiteral("Text1(0)"))
        ->setText(finished ? QStringLiteral("self runner") : QStringLiteral("Ann"));
    child<QPushButton>(&window, QStringLiteral("StartNext"))->click();
    if (!finished)
        child<QAction>(&window, QStringLiteral("mnuSaveTest"))->trigger();
    const QString file = window.session().resultsFile();
    const char *where =
        file.isEmpty() ? "Nowhere"
        : QFileInfo(file).absolutePath() ==
                QFileInfo(QDir(chooserFolder).filePath(QStringLiteral("Results"))).absoluteFilePath()
            ? "Primary"
            : "Fallback";
    out << where << Qt::endl;
    for (const QString &text : he.told)
        out << text << Qt::endl;
    // The answers stay in the session: its review, or the test going on.
    const bool kept = finished ? window.session().isFinished() && window.session().correctCount() == 6
                               : window.session().isLoaded() && !window.session().isFinished();
    if (kept)
        out << "Kept" << Qt::endl;
    return std::string(where) == "Primary" ? 0 : 1;
}

int runExport(QTextStream &out, const QString &kind, const QString &resultsFolder, const QString &target)
{
    quorbel::ClassResultsWindow window(QStringList{resultsFolder});
    QEventLoop loop;
    QObject::connect(&window, &quorbel::ClassResultsWindow::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    window.startLoading();
    if (window.isLoading())
        loop.exec();
    const int gathered = static_cast<int>(window.collection().attempts.size());
    if (gathered == 0) {
        QTextStream(stderr) << "writehelper: no attempts read from " << resultsFolder << Qt::endl;
        return 3;
    }
    quorbel::Expected<void> result;
    if (kind == QStringLiteral("attempts"))
        result = window.exportAttemptsCsv(target);
    else if (kind == QStringLiteral("questions"))
        result = window.exportQuestionsCsv(target);
    else if (kind == QStringLiteral("html"))
        result = window.exportHtmlReport(target);
    else
        result = window.exportPdfReport(target);
    // The window's status line shows result.error().message as it stands.
    return finish(out, result.has_value(),
                  result.has_value() ? QStringList() : QStringList{result.error().message},
                  !result.has_value() && window.collection().attempts.size() == gathered);
}

int runAppendMany(QTextStream &out, const QStringList &args)
{
    const QString &chooser = args.at(1);
    const QString &title = args.at(2);
    const QString &tag = args.at(3);
    const int count = args.at(4).toInt();
    const QString &go = args.at(5);
    for (int waited = 0; !QFileInfo::exists(go); ++waited) {
        if (waited > 30000)
            return 3;
        QThread::usleep(500);
    }
    quorbel::ResultsBlock block = helperResultsBlock();
    block.title = title;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("%1-%2").arg(tag).arg(i);
        block.records[0].fluid = id;
        const quorbel::Expected<quorbel::SavedResults> saved =
            quorbel::appendResultsBlock(block, chooser, QString());
        if (saved && !saved->fallback)
            out << "saved " << id << Qt::endl;
        else
            out << "failed " << id << ": " << (saved ? saved->message : saved.error().message) << Qt::endl;
    }
    return 0;
}

int runInterrupt(QTextStream &out, const QStringList &args)
{
    HelperEnvironment he(args.at(1));
    he.env.dataFolder = args.at(2);
    quorbel::Program program(he.env);
    if (!program.start())
        return 3;
    quorbel::QuorbelWindow *window = program.mainWindow();
    quorbel::LoadTestFile *chooser = program.chooser().get();
    chooser->fileList()->refresh();
    if (!chooser->fileList()->pick(args.at(3)) || !window->session().isLoaded()) {
        QTextStream(stderr) << "writehelper: the test did not load: " << he.told.join(u'\n') << Qt::endl;
        return 3;
    }
    child<QLineEdit>(window, QStringLiteral("Text1(0)"))->setText(QStringLiteral("Ann"));
    const int answers = args.at(4).toInt();
    for (int step = 0; step < answers; ++step) {
        child<QPushButton>(window, QStringLiteral("StartNext"))->click();
        const QString correct = window->session().step(window->session().currentStep()).correctAnswer;
        int option = 0;
        for (int j = 0; j < 4; ++j) {
            if (child<quorbel::MultiLineBox>(window, QStringLiteral("Text2(%1)").arg(j))->text() == correct)
                option = j;
        }
        child<QRadioButton>(
            window, QStringLiteral("Option1(%1)").arg(answerPattern(step) ? option : (option + 1) % 4))
            ->click();
        child<QPushButton>(window, QStringLiteral("SelectDone"))->click();
    }
    out << "answered" << Qt::endl;
    for (;;)
        QThread::sleep(1);
}

int runHoldLock(QTextStream &out, const QString &path)
{
    QLockFile lock(path);
    if (!lock.tryLock(1000))
        return 3;
    out << "held" << Qt::endl;
    for (;;)
        QThread::sleep(1);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!args.isEmpty() && args.first() == QStringLiteral("--unprepared"))
        args.removeFirst();
    else
        quorbel::prepareProcess();
    std::unique_ptr<QCoreApplication> app;
    if (!args.isEmpty() && windowModes.contains(args.first())) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QTextStream out(stdout);
    if (args.size() == 6 && args.at(0) == QStringLiteral("appendmany"))
        return runAppendMany(out, args);
    if (args.size() == 5 && args.at(0) == QStringLiteral("interrupt"))
        return runInterrupt(out, args);
    if (args.size() == 2 && args.at(0) == QStringLiteral("holdlock"))
        return runHoldLock(out, args.at(1));
    if (args.size() == 3 && args.at(0) == QStringLiteral("results")) {
        const quorbel::Expected<quorbel::SavedResults> saved =
            quorbel::appendResultsBlock(helperResultsBlock(), args.at(1), args.at(2));
        const char *where = !saved ? "Nowhere" : saved->fallback ? "Fallback" : "Primary";
        out << where << Qt::endl << (saved ? saved->message : saved.error().message) << Qt::endl;
        return saved && !saved->fallback ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QStringLiteral("test")) {
        QVector<quorbel::Question> questions;
        for (int i = 1; i <= 50; ++i)
            questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                              QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
        const quorbel::Expected<void> result =
            quorbel::writeTestFile(args.at(1), QStringLiteral("Limits"), questions);
        out << (result.has_value() ? "Written" : "Nowhere") << Qt::endl << result.error().message << Qt::endl;
        return result.has_value() ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QStringLiteral("folders")) {
        const quorbel::Expected<QStringList> result = quorbel::FolderTree(args.at(1)).ensure();
        out << (result ? "Written" : "Nowhere") << Qt::endl << result.error().message << Qt::endl;
        return result ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QStringLiteral("creator"))
        return runCreator(out, args.at(1));
    if (args.size() == 3 && args.at(0) == QStringLiteral("combiner"))
        return runCombiner(out, args.at(1), args.at(2));
    if (args.size() == 3 &&
        (args.at(0) == QStringLiteral("finished") || args.at(0) == QStringLiteral("savetest")))
        return runMainWindow(out, args.at(0) == QStringLiteral("finished"), args.at(1), args.at(2));
    if (args.size() == 3 && windowModes.mid(4, 4).contains(args.at(0)))
        return runExport(out, args.at(0), args.at(1), args.at(2));
    QTextStream(stderr)
        << "usage: writehelper [--unprepared] results CHOOSER FALLBACK | test PATH | folders ROOT"
           " | creator ROOT | combiner ROOT SOURCE | finished|savetest ROOT CHOOSER"
           " | attempts|questions|html|pdf RESULTS TARGET | appendmany CHOOSER TITLE TAG COUNT GO"
           " | holdlock LOCK | interrupt ROOT DATA TEST ANSWERS"
        << Qt::endl;
    return 2;
}
