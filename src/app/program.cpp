#include "app/program.h"

#include "about/aboutbox.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "environment/datafiles.h"
#include "mainwindow/quorbelwindow.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace quorbel {

Program::Program(Environment env) : m_env(std::move(env)), m_tree(m_env.driveRoot)
{
    m_chooser.setFactory([this] { return new LoadTestFile(*this); });
    m_creator.setFactory([this] { return new TestCreator(*this); });
    m_combiner.setFactory([this] { return new CombineTests(*this); });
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
    m_mainWindow = std::make_unique<QuorbelWindow>(*this);
    m_mainWindow->showCentred();
    return true;
}

namespace {
void bringForward(QWidget *window)
{
    window->setEnabled(true);
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void Program::showCreator()
{
    bringForward(m_creator.get());
}

void Program::showCombiner()
{
    bringForward(m_combiner.get());
}

void Program::showAbout()
{
    AboutBox *about = m_about.get();
    about->show();
    about->raise();
}

void Program::hideAbout()
{
    m_about.hide();
}

QUrl Program::readMeUrl() const
{
    return QUrl::fromLocalFile(m_env.readMePath);
}

void Program::openReadMe(QWidget *owner)
{
    Q_UNUSED(owner)
    m_env.openUrl(readMeUrl());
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
