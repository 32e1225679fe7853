// Runs one write the way the program does, from its first line, so that a test can
// watch it in a process of its own under limits that would otherwise hit the test.
//
//   writehelper [--unprepared] results CHOOSER_FOLDER FALLBACK_FOLDER
//   writehelper [--unprepared] test PATH
//   writehelper [--unprepared] folders DRIVE_ROOT
//
// Prints where the write went (for results: Primary, Fallback or Nowhere) on the
// first line and what the user would be told after it, and exits 0 when the write
// went where it was meant to, 1 otherwise; --unprepared leaves out the start-up
// preparation for comparison.
#include "app/process.h"
#include "environment/foldertree.h"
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
        const char *where[] = {"Primary", "Fallback", "Nowhere"};
        out << where[int(outcome.where)] << Qt::endl << outcome.message << Qt::endl;
        return outcome.where == quorbel::ResultsWriteOutcome::Where::Primary ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QStringLiteral("test")) {
        QVector<quorbel::Question> questions;
        for (int i = 1; i <= 50; ++i)
            questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                              QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
        const quorbel::WriteResult result =
            quorbel::writeTestFile(args.at(1), QStringLiteral("Limits"), questions);
        out << (result.ok ? "Written" : "Nowhere") << Qt::endl << result.error << Qt::endl;
        return result.ok ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QStringLiteral("folders")) {
        const quorbel::FolderTree::EnsureResult result = quorbel::FolderTree(args.at(1)).ensure();
        out << (result.ok ? "Written" : "Nowhere") << Qt::endl
            << result.failedFolder << QStringLiteral(": ") << result.reason << Qt::endl;
        return result.ok ? 0 : 1;
    }
    QTextStream(stderr)
        << "usage: writehelper [--unprepared] results CHOOSER FALLBACK | test PATH | folders ROOT"
        << Qt::endl;
    return 2;
}
