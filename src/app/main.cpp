#include "app/program.h"
#include "app/realenvironment.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quorbel::Program program(quorbel::realEnvironment());
    if (!program.start())
        return program.exitStatus();
    return app.exec();
}
