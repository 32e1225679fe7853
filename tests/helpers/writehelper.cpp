// Runs one write the way the program does, from its first line, so that a test can
// watch it in a process of its own under limits that would otherwise hit the test.
//
//   writehelper [--unprepared] results CHOOSER_FOLDER FALLBACK_FOLDER
//   writehelper [--unprepared] test PATH
//
// Prints what the user would be told and exits 0 when the write succeeded, 1 when
// it failed; --unprepared leaves out the start-up preparation for comparison.
#include "app/process.h"
#include "limitblock.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!args.isEmpty() && args.first() == QStringLiteral("--unprepared"))
        args.removeFirst();
    else
        quorbel::prepareProcess();
    QCoreApplication app(argc, argv);

    QTextStream out(stdout);
    if (args.size() == 3 && args.at(0) == QStringLiteral("results")) {
        const quorbel::ResultsWriteOutcome outcome =
            quorbel::appendResultsBlock(helperResultsBlock(), args.at(1), args.at(2));
        out << outcome.message << Qt::endl;
        return outcome.where == quorbel::ResultsWriteOutcome::Where::Primary ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QStringLiteral("test")) {
        QVector<quorbel::Question> questions;
        for (int i = 1; i <= 50; ++i)
            questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                              QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
        const quorbel::WriteResult result =
            quorbel::writeTestFile(args.at(1), QStringLiteral("Limits"), questions);
        out << result.error << Qt::endl;
        return result.ok ? 0 : 1;
    }
    QTextStream(stderr) << "usage: writehelper [--unprepared] results CHOOSER FALLBACK | test PATH"
                        << Qt::endl;
    return 2;
}
