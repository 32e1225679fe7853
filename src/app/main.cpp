#include "app/commandline.h"
#include "app/program.h"
#include "app/realenvironment.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Checking tests, help and the version need no window and no display.
    if (const std::optional<int> status = quorbel::handleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    quorbel::Program program(quorbel::realEnvironment());
    if (!program.start())
        return program.exitStatus();
    return app.exec();
}
