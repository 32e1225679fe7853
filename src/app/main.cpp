#include "app/process.h"
#include "app/program.h"
#include "app/realenvironment.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    quorbel::prepareProcess();
    QApplication app(argc, argv);
    quorbel::Program program(quorbel::realEnvironment());
    if (!program.start())
        return program.exitStatus();
    return app.exec();
}
