#pragma once

#include "app/commandline.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// What the command line printed and returned, run in this process as "quorbel ARGUMENTS".
// For test programs that link the program's own library.
struct CommandRun
{
    std::optional<int> status; // none when the arguments start the window
    QString out;
    QString err;
};

inline CommandRun runQuorbel(const QStringList &arguments)
{
    CommandRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = quorbel::runCommandLine(QStringList{QStringLiteral("quorbel")} + arguments, out, err);
    out.flush();
    err.flush();
    return result;
}
