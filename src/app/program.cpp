#include "app/program.h"

#include "about/aboutbox.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresultswindow/classresultswindow.h"
#include "environment/datafiles.h"
#include "mainwindow/quorbelwindow.h"
#include "readme/readmewindow.h"
#include "resume/resumetest.h"
#include "transfer/transferwindows.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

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

Program::Program(Environment env) : m_env(std::move(env)), m_tree(m_env.driveRoot)
{
    m_chooser.setFactory([this] {
        auto *chooser = new LoadTestFile(m_tree);
        QObject::connect(chooser, &LoadTestFile::testPicked,
                         [this](const QString &folder, const QString &fileName) {
                             if (m_mainWindow)
                                 m_mainWindow->onTestPicked(folder, fileName);
                         });
        QObject::connect(chooser, &LoadTestFile::fileRefused, [this](const QString &text) {
            m_env.showMessage(QStringLiteral("Take Test"), text);
        });
        return chooser;
    });
    m_creator.setFactory([this] {
        auto *creator = new TestCreator(m_env, m_tree);
        QObject::connect(creator, &TestCreator::combineTestsRequested, [this] { showCombiner(); });
        QObject::connect(creator, &TestCreator::readMeRequested, [this] { openReadMe(); });
        QObject::connect(creator, &TestCreator::aboutRequested, [this] { showAbout(); });
        QObject::connect(creator, &TestCreator::hideAboutRequested, [this] { hideAbout(); });
        // A new creator starts from its reset, which hides the about box.
        hideAbout();
        return creator;
    });
    m_combiner.setFactory([this] { return new CombineTests(m_env, m_tree); });
    m_classResults.setFactory([this] {
        auto *window = new ClassResultsWindow({m_tree.tests(), m_tree.results()});
        window->startLoading();
        return window;
    });
    m_readMe.setFactory([] { return new ReadMeWindow(); });
    m_importer.setFactory([this] { return new ImportTestsWindow(m_tree.newTest()); });
    m_exporter.setFactory([this] { return new ExportTestWindow(m_tree.tests(), m_env.seed); });
    m_resumer.setFactory([this] {
        auto *resumer = new ResumeTest();
        QObject::connect(resumer, &ResumeTest::snapshotPicked, [this, resumer](const SnapshotEntry &entry) {
            // A refused snapshot leaves the list open, so another can be picked.
            if (m_mainWindow && m_mainWindow->resumeSnapshot(entry))
                resumer->hide();
        });
        return resumer;
    });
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
}

void Program::configureToolkit()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Comic Sans MS")))
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    if (!families.contains(QStringLiteral("MS Sans Serif")))
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
}

bool Program::start()
{
    configureToolkit();
    const FolderTree::EnsureResult folders = m_tree.ensure();
    if (!folders.ok) {
        m_exitStatus = 1;
        m_env.showMessage(
            QStringLiteral("Quorbel cannot start"),
            QStringLiteral("The folder %1 could not be created: %2.\n\n"
                           "Quorbel keeps its tests and results there and cannot run without it.")
                .arg(folders.failedFolder, folders.reason));
        return false;
    }
    // Samples only make a first start less empty; without them the program runs all the same.
    for (const QString &failure : provideSampleTests(m_tree, folders, m_env.sampleTestsFolder).failures)
        qWarning("Sample test not copied: %s", qUtf8Printable(failure));
    // Results go below the chooser's current folder, which is the Tests folder
    // until the student picks another (the chooser is built when first asked).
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
    QObject::connect(main, &QuorbelWindow::readMeRequested, [this] { openReadMe(); });
    QObject::connect(main, &QuorbelWindow::aboutRequested, [this] { showAbout(); });
    QObject::connect(main, &QuorbelWindow::hideAboutRequested, [this] { hideAbout(); });
    QObject::connect(main, &QuorbelWindow::endRequested, [this] { endProgram(); });
    m_mainWindow->showCentred();
    return true;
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
    resumer->showSnapshots(snapshotFolders(m_chooser.get()->currentFolder(), m_tree.results()));
    bringForward(resumer);
}

void Program::hideAbout()
{
    m_about.hide();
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
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    m_env.quit(0);
}

} // namespace quorbel
