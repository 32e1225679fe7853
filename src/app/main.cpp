#include "app/commandline.h"
#include "app/language.h"
#include "app/process.h"
#include "app/program.h"
#include "app/realenvironment.h"

#include <QApplication>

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
    quorbel::Program program(quorbel::realEnvironment());
    if (!program.start())
        return program.exitStatus();
    return app.exec();
}
