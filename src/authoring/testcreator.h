#pragma once

#include <QMainWindow>

namespace quorbel {

class Program;

// Placeholder until the test creator is built.
class TestCreator : public QMainWindow
{
    Q_OBJECT
public:
    explicit TestCreator(Program &program, QWidget *parent = nullptr);

private:
    Program &m_program;
};

} // namespace quorbel
