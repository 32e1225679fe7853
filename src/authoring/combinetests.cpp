#include "authoring/combinetests.h"

namespace quorbel {

CombineTests::CombineTests(Program &program, QWidget *parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("CombineTests"));
    setWindowTitle(QStringLiteral("Combine Tests"));
}

} // namespace quorbel
