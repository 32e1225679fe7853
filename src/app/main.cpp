#include "app/commandline.h"
#include "app/language.h"
#include "app/process.h"
#include "app/program.h"
#include "app/realenvironment.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
// Benchmarks time the start up to the main window's first paint as a whole process, set
// beside a bare window that does the same; the run is otherwise the same as any other.
class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so the paint in progress finishes and is flushed first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
} // namespace

int main(int argc, char *argv[])
{
    quorbel::prepareProcess();
    // Checking tests, help and the version need no window and no display.
    if (const std::optional<int> status = quorbel::handleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    quorbel::installTranslations(app, quorbel::requestedLanguage(QCoreApplication::arguments()));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBEL_APP_ID));
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("QUORBEL_QUIT_AFTER_FIRST_PAINT"))
        app.installEventFilter(&quitter);
    quorbel::Environment environment = quorbel::realEnvironment();
    // Checked by the command line above: a factor that is none never gets this far.
    if (const auto sitting = quorbel::sittingOptions(QCoreApplication::arguments())) {
        environment.sittingExtraTime = sitting->extraTime;
        environment.timeLimitOff = sitting->timeLimitOff;
    }
    if (const QString server = quorbel::windowResultsServer(QCoreApplication::arguments()); !server.isEmpty())
        environment.resultsServer = server;
    quorbel::Program program(environment);
    if (!program.start())
        return program.exitStatus();
    return app.exec();
}
