#include "authoring/testcreator.h"

namespace quorbel {

TestCreator::TestCreator(Program &program, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("TestCreator"));
    setWindowTitle(QStringLiteral("Test Creator for Quorbel"));
}

} // namespace quorbel
