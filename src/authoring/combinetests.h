#pragma once

#include <QWidget>

namespace quorbel {

class Program;

// Placeholder until the combining window is built.
class CombineTests : public QWidget
{
    Q_OBJECT
public:
    explicit CombineTests(Program &program, QWidget *parent = nullptr);

private:
    Program &m_program;
};

} // namespace quorbel
