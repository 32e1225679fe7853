/*
 * Tests the import, convert and export jobs, the import window and a layer-checking script, each
 * building its inputs in a temporary folder from a TestEnvironment and checking the outcome, the
 * files written and the progress reported. Helpers in the anonymous namespace make GIFT text,
 * write source files, list a folder, gather finding messages and record progress calls as
 * "done/total name" lines. Each data-driven test pairs a _data method that adds rows with a body
 * that fetches every column. The layer test copies the script into a fresh tree, plants one
 * include and compares the script's exit code with the row's verdict.
 */
#include "testenvironment.h"

#include "base/atomicfile.h"
#include "jobs/convertjob.h"
#include "jobs/exportjob.h"
#include "jobs/importjob.h"
#include "jobs/questionfiles.h"
#include "testfile/testfile.h"
#include "transfer/transferwindows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace quorbel;

// Registering the enum as a metatype is what lets QTest::addColumn and QFETCH carry
// ImportedFile::Result values in the data rows below.
Q_DECLARE_METATYPE(ImportedFile::Result)

namespace {

// GIFT questions "Q1 {=A1}" to "Qn {=An}", each followed by a blank line.
QByteArray giftQuestions(int count)
{
    QByteArray gift;
    // A count of zero or less skips the loop and returns an empty array; a count of 2 gives "Q1
    // {=A1}\n\nQ2 {=A2}\n\n".
    for (int i = 1; i <= count; ++i)
        gift += "Q" + QByteArray::number(i) + " {=A" + QByteArray::number(i) + "}\n\n";
    return gift;
}

// Creates the parent folders first, because names such as "out/own.gift" point into subfolders,
// then saves the bytes; either failure returns an empty string, which callers test with isEmpty.
QString writeSource(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !saveFileAtomically(path, bytes))
        return QString();
    return path;
}

QStringList filesIn(const QString &folder)
{
    // Only plain files are listed, sorted by name, so comparing with a fixed QStringList does not
    // depend on directory order and ignores subfolders.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Keeps only the message text of each finding, so a test can join the messages and search them
// with one contains call.
QStringList messages(const QVector<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines << finding.message;
    return lines;
}

// Collects one line per progress call so a test can compare the whole sequence of calls at once.
struct ProgressLog
{
    QStringList steps;
    // The lambda captures this, so the ProgressLog must outlive every call of the callback; each
    // test keeps it on the stack around the job run.
    JobProgress callback()
    {
        return [this](int done, int total, const QString &item) {
            // Only the file name is kept, so temporary paths do not leak into the expected lines;
            // an empty item gives a trailing space, as in "3/3 ".
            steps << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(QFileInfo(item).fileName());
        };
    }
};

} // namespace

// QTest runs the private slots in declaration order, and a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class JobsTest : public QObject
{
    Q_OBJECT

private slots:
    void importWritesOnlyTestsThatCanBeTaken_data();
    void importWritesOnlyTestsThatCanBeTaken();
    void importPicksFreeNames();
    void importWithoutFolder();
    void importWindowWritesNoTestThatCannotBeTaken();
    void convertJoinsAndReports();
    void convertIntoFolderKeepsEveryFile();
    void convertToStandardOutputAndRefusedTarget();
    void exportCountsWhatTheFileHolds();
    void testsKeepTheirRules();
    void layersRefusePlantedIncludes_data();
    void layersRefusePlantedIncludes();
};

void JobsTest::importWritesOnlyTestsThatCanBeTaken_data()
{
    QTest::addColumn<QByteArray>("gift");
    QTest::addColumn<ImportedFile::Result>("result");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("told"); // a finding's message or the reason holds it

    // An empty told string matches anything, because QString::contains of an empty string is true,
    // so rows like this one check no message.
    QTest::addRow("six questions") << giftQuestions(6) << ImportedFile::Result::Written << 6 << QString();
    QTest::addRow("too few questions") << giftQuestions(2) << ImportedFile::Result::CannotBeTaken << 2
                                       << QStringLiteral("a test needs at least 6");
    QTest::addRow("one question") << giftQuestions(1) << ImportedFile::Result::CannotBeTaken << 1
                                  << QStringLiteral("The test has 1 question; a test needs at least 6.");
    // Answers are built from i % 2, giving A1, A0, A1, A0, A1, A0: six questions but only two
    // different answers, below the four the message asks for.
    QByteArray sameAnswers;
    for (int i = 1; i <= 6; ++i)
        sameAnswers += "Q" + QByteArray::number(i) + " {=A" + QByteArray::number(i % 2) + "}\n\n";
    QTest::addRow("too few different answers") << sameAnswers << ImportedFile::Result::CannotBeTaken << 6
                                               << QStringLiteral("at least 4 different answers");
    QTest::addRow("no question") << QByteArray("// only a comment\n") << ImportedFile::Result::NoQuestions
                                 << 0 << QString();
    // Question 3's answer is replaced with EOT; the row expects NotWritten with all six questions
    // counted and a message naming question 3.
    QByteArray endMarker = giftQuestions(6);
    endMarker.replace("{=A3}", "{=EOT}");
    QTest::addRow("a text that ends the test")
        << endMarker << ImportedFile::Result::NotWritten << 6 << QStringLiteral("question 3");
}

// Students see every file of the new-test folder in the chooser: a test they could not
// take is not put there, and the outcome says why.
void JobsTest::importWritesOnlyTestsThatCanBeTaken()
{
    QFETCH(QByteArray, gift);
    QFETCH(ImportedFile::Result, result);
    QFETCH(int, kept);
    QFETCH(QString, told);
    TestEnvironment t;
    const QString source = writeSource(t.dir, QStringLiteral("quiz.gift"), gift);
    QVERIFY(!source.isEmpty());
    // The target folder is two levels deep and does not exist yet, so folderMade checks that the
    // job created it.
    const QString folder = t.dir.filePath(QStringLiteral("Test/Tests/NewTest"));

    const ImportOutcome outcome = runImportJob(ImportRequest{{source}, folder});
    QVERIFY(outcome.folderMade);
    QCOMPARE(outcome.files.size(), 1);
    const ImportedFile &file = outcome.files.first();
    QCOMPARE(file.source, source);
    QCOMPARE(file.result, result);
    QCOMPARE(file.questionCount, kept);
    // Findings and the reason are joined into one text, so a single contains check passes wherever
    // the expected words appear.
    const QString said = messages(file.findings).join(u'\n') + u'\n' + file.reason;
    QVERIFY2(said.contains(told), qPrintable(said));
    const bool written = result == ImportedFile::Result::Written;
    // Only a Written result leaves a file; every other result must leave the new-test folder empty
    // and the written() list empty.
    QCOMPARE(filesIn(folder), written ? QStringList{QStringLiteral("quiz.csv")} : QStringList());
    QCOMPARE(outcome.written(),
             written ? QStringList{QDir(folder).filePath(QStringLiteral("quiz.csv"))} : QStringList());
    if (written) {
        QCOMPARE(file.target, QDir(folder).filePath(QStringLiteral("quiz.csv")));
        // The written file is read back; six questions whose last answer is A6 show the questions
        // were kept in order.
        const Expected<TestFile> test = readTestFile(file.target);
        QVERIFY2(test.has_value(), qPrintable(test.error().message));
        QCOMPARE(test->questions.size(), kept);
        QCOMPARE(test->questions.last().answer, QStringLiteral("A6"));
    }
}

// A second import of one file, and a file whose name a file system refuses, each get a
// name of their own; the progress names every file before its turn.
void JobsTest::importPicksFreeNames()
{
    TestEnvironment t;
    QByteArray gift = giftQuestions(6);
    gift.replace("Q1", "Q1 \xE2\x86\x92 arrow"); // outside Windows-1252: the test is saved as UTF-8
    const QString plain = writeSource(t.dir, QStringLiteral("quiz.gift"), gift);
    // The name holds * and ?, which some file systems refuse; the expected target ab.csv has those
    // characters dropped.
    const QString awkward = writeSource(t.dir, QStringLiteral("a*b?.gift"), gift);
    QVERIFY(!plain.isEmpty() && !awkward.isEmpty());
    const QString folder = t.dir.filePath(QStringLiteral("NewTest"));

    ProgressLog progress;
    // The plain source is given twice, so the third import must pick "quiz (2).csv" instead of
    // replacing the first.
    const ImportOutcome outcome =
        runImportJob(ImportRequest{{plain, awkward, plain}, folder}, progress.callback());
    QCOMPARE(outcome.written(), (QStringList{QDir(folder).filePath(QStringLiteral("quiz.csv")),
                                             QDir(folder).filePath(QStringLiteral("ab.csv")),
                                             QDir(folder).filePath(QStringLiteral("quiz (2).csv"))}));
    // Progress is reported before each file with the count done so far, then once more with the
    // total and an empty item.
    QCOMPARE(progress.steps, (QStringList{"0/3 quiz.gift", "1/3 a*b?.gift", "2/3 quiz.gift", "3/3 "}));
    const Expected<TestFile> test = readTestFile(outcome.written().last());
    QVERIFY2(test.has_value(), qPrintable(test.error().message));
    // The first question read back still holds the arrow, and the first file's findings mention
    // UTF-8.
    QCOMPARE(test->questions.first().fluid, QStringLiteral("Q1 \u2192 arrow"));
    QVERIFY2(messages(outcome.files.first().findings).join(u'\n').contains(QStringLiteral("UTF-8")),
             qPrintable(messages(outcome.files.first().findings).join(u'\n')));
}

void JobsTest::importWithoutFolder()
{
    TestEnvironment t;
    // A file named NewTest sits where a folder would be needed, so no folder can be made under it.
    const QString blocker = writeSource(t.dir, QStringLiteral("NewTest"), "a file, not a folder");
    const QString source = writeSource(t.dir, QStringLiteral("quiz.gift"), giftQuestions(6));
    // The target lies inside a file, so the job is expected to stop before handling any source: no
    // files listed and nothing written.
    const ImportOutcome outcome =
        runImportJob(ImportRequest{{source}, QDir(blocker).filePath(QStringLiteral("inside"))});
    QVERIFY(!outcome.folderMade);
    QVERIFY(outcome.files.isEmpty());
    QVERIFY(outcome.written().isEmpty());
}

void JobsTest::importWindowWritesNoTestThatCannotBeTaken()
{
    TestEnvironment t;
    const QString few = writeSource(t.dir, QStringLiteral("few.gift"), giftQuestions(2));
    const QString good = writeSource(t.dir, QStringLiteral("good.gift"), giftQuestions(6));
    const QString folder = t.dir.filePath(QStringLiteral("Test/Tests/NewTest"));
    // The window is given its target folder up front; importFiles returns the paths it wrote and
    // reportText gives a line-based report.
    ImportTestsWindow window(folder);
    QCOMPARE(window.importFiles({few, good}), QStringList{QDir(folder).filePath(QStringLiteral("good.csv"))});
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("good.csv")});
    // The report's first line concerns the first input, so the refused few.gift must come before
    // the good file's line.
    const QStringList report = window.reportText().split(u'\n');
    QCOMPARE(
        report.value(0),
        QStringLiteral("few.gift: not imported. The 2 question(s) kept make no test a student can take."));
    QVERIFY2(report.contains(QStringLiteral("  error: The test has 2 questions; a test needs at least 6.")),
             qPrintable(window.reportText()));
    QVERIFY2(report.contains(QStringLiteral("good.gift \u2192 good.csv: 6 question(s) kept.")),
             qPrintable(window.reportText()));
}

// Inputs joined into one file, numbered anew; a Quorbel test too short to be taken is
// still written where the teacher named it, with the checker's error beside it.
void JobsTest::convertJoinsAndReports()
{
    TestEnvironment t;
    const QString first = writeSource(t.dir, QStringLiteral("first.gift"), giftQuestions(2));
    const QString second = writeSource(t.dir, QStringLiteral("second.gift"), giftQuestions(3));
    const QString missing = t.dir.filePath(QStringLiteral("missing.gift"));
    ConvertRequest request;
    // The missing file sits between two readable ones, and the run is expected to go on past it
    // and still report it in the progress.
    request.inputs = QStringList{first, missing, second};
    request.output = t.dir.filePath(QStringLiteral("joined.csv"));
    request.to = Format::Quorbel;
    ProgressLog progress;
    const ConvertOutcome outcome = runConvertJob(request, progress.callback());
    QVERIFY(!outcome.refused);
    QCOMPARE(outcome.written, QStringList{request.output});
    QCOMPARE(progress.steps, (QStringList{"0/3 first.gift", "1/3 missing.gift", "2/3 second.gift", "3/3 "}));
    QStringList kinds;
    for (const ConvertNote &note : outcome.notes)
        kinds << QString::number(int(note.kind)) + u' ' + QFileInfo(note.file).fileName();
    // Kinds are compared as integers: 0 for each read input and for the output, 1 for the missing
    // input, whose note carries an empty file.
    QCOMPARE(kinds, (QStringList{"0 first.gift", "1 ", "0 second.gift", "0 joined.csv"}));
    QVERIFY2(outcome.notes.at(1).message.contains(QStringLiteral("missing.gift")),
             qPrintable(outcome.notes.at(1).message));
    // Joining 2 and 3 questions gives 5, one short of the six a test needs, yet the file is still
    // written.
    QVERIFY(messages(outcome.notes.last().findings)
                .contains(QStringLiteral("The test has 5 questions; a test needs at least 6.")));
    const Expected<TestFile> test = readTestFile(request.output);
    QVERIFY2(test.has_value(), qPrintable(test.error().message));
    QStringList numbers;
    for (const Question &question : test->questions)
        numbers << question.number + u':' + question.answer;
    // Numbers run 1 to 5 across both inputs while the answers keep their source values, so the
    // second file starts again at A1.
    QCOMPARE(numbers, (QStringList{"1:A1", "2:A2", "3:A1", "4:A2", "5:A3"}));
}

// Into a folder, an output that is an input, or that this run has written, is left alone.
void JobsTest::convertIntoFolderKeepsEveryFile()
{
    TestEnvironment t;
    QDir dir(t.dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("out")));
    const QString gift = writeSource(t.dir, QStringLiteral("quiz.gift"), giftQuestions(6));
    const QString aiken =
        writeSource(t.dir, QStringLiteral("quiz.txt"), "Sea?\nA. Blue\nB. Red\nANSWER: A\n");
    // This input already lies in the output folder, so its target would be the file itself.
    const QString inside = writeSource(t.dir, QStringLiteral("out/own.gift"), giftQuestions(6));
    ConvertRequest request;
    request.inputs = QStringList{gift, aiken, inside};
    request.output = dir.filePath(QStringLiteral("out"));
    request.toFolder = true;
    request.to = Format::Gift;
    const ConvertOutcome outcome = runConvertJob(request);
    // Only quiz.gift is written: the Aiken quiz.txt maps to the same name in the same run and
    // own.gift maps onto its own input.
    QCOMPARE(outcome.written, QStringList{dir.filePath(QStringLiteral("out/quiz.gift"))});
    QStringList replaced;
    for (const ConvertNote &note : outcome.notes)
        if (note.kind == ConvertNote::Kind::WouldReplace)
            replaced << QFileInfo(note.file).fileName() + u'<' + QFileInfo(note.input).fileName();
    // Each refused target is recorded as target<input, in the order the inputs were given.
    QCOMPARE(replaced, (QStringList{"quiz.gift<quiz.txt", "own.gift<own.gift"}));
    // The kept out/quiz.gift still holds the GIFT source's six questions, not the single Aiken
    // question.
    const Expected<Conversion> kept = readQuestionFile(dir.filePath(QStringLiteral("out/quiz.gift")));
    QVERIFY(kept);
    QCOMPARE(kept->questions.size(), 6);
}

void JobsTest::convertToStandardOutputAndRefusedTarget()
{
    TestEnvironment t;
    const QString gift = writeSource(t.dir, QStringLiteral("quiz.gift"), giftQuestions(6));
    ConvertRequest request;
    request.inputs = QStringList{gift};
    // An output of "-" sends the converted bytes to the standardOutput callback instead of a file.
    request.output = QStringLiteral("-");
    request.to = Format::Aiken;
    QByteArray received;
    request.standardOutput = [&received](const QByteArray &bytes) { received += bytes; };
    const ConvertOutcome outcome = runConvertJob(request);
    QCOMPARE(outcome.written, QStringList{QStringLiteral("-")});
    QVERIFY2(received.startsWith("Q1") && received.contains("ANSWER: "), received.constData());
    // Writing to standard output must leave the temporary folder holding only the source.
    QCOMPARE(filesIn(t.dir.path()), QStringList{QStringLiteral("quiz.gift")});

    // A target that can take nothing is refused before any file is read.
    request.output = t.dir.filePath(QStringLiteral("no such folder/out.txt"));
    // The missing input shows the refusal comes first: the result carries no note about the input
    // at all.
    request.inputs = QStringList{t.dir.filePath(QStringLiteral("missing.gift"))};
    const ConvertOutcome refused = runConvertJob(request);
    QVERIFY(refused.refused);
    QCOMPARE(refused.refused->code, Error::Code::CannotWrite);
    QVERIFY(refused.notes.isEmpty());
    QVERIFY(refused.written.isEmpty());
}

void JobsTest::exportCountsWhatTheFileHolds()
{
    TestEnvironment t;
    QVector<Question> questions;
    for (int i = 1; i <= 6; ++i)
        questions.append({QString::number(i), QStringLiteral("Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
    // One of six answers is cleared, so the export is expected to count five questions written and
    // report at least one finding.
    questions[1].answer.clear(); // no format writes a question without an answer
    const QString test = t.dir.filePath(QStringLiteral("six.csv"));
    QVERIFY(writeTestFile(test, QStringLiteral("Six"), questions).has_value());

    ExportRequest request{test, t.dir.filePath(QStringLiteral("six.xml")), Format::MoodleXml,
                          ExportOptions{}};
    ProgressLog progress;
    const ExportOutcome outcome = runExportJob(request, progress.callback());
    QVERIFY2(!outcome.error, qPrintable(outcome.error->message));
    QCOMPARE(outcome.questionsWritten, 5);
    QVERIFY(!outcome.findings.isEmpty());
    QCOMPARE(progress.steps, (QStringList{"0/1 six.csv", "1/1 "}));

    // A missing test must give an error and must not create the target file.
    request.testPath = t.dir.filePath(QStringLiteral("missing.csv"));
    request.target = t.dir.filePath(QStringLiteral("none.xml"));
    const ExportOutcome failed = runExportJob(request);
    QVERIFY(failed.error);
    QVERIFY(!QFile::exists(request.target));

    // The suggested path joins the given folder, the test's base name and the target format's
    // extension.
    QCOMPARE(suggestedExportPath(test, Format::Gift, QStringLiteral("/home/teacher")),
             QStringLiteral("/home/teacher/six.gift"));
}

// A test's time limit and draw go with it wherever a Quorbel test is written: converted,
// imported, or joined with tests of the same rules; a format without them says so.
void JobsTest::testsKeepTheirRules()
{
    TestEnvironment t;
    // QUORBEL_TEST_DATA is a build-time path to the test data; this file's rules must not be
    // empty, as checked below.
    QFile source(QStringLiteral(QUORBEL_TEST_DATA "/checker/own_parts.csv"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString timed = writeSource(t.dir, QStringLiteral("timed.csv"), bytes);
    const QString twin = writeSource(t.dir, QStringLiteral("twin.csv"), bytes);
    const QString plain = writeSource(t.dir, QStringLiteral("plain.gift"), giftQuestions(6));
    const Expected<TestFile> original = readTestFile(timed);
    QVERIFY2(original.has_value(), qPrintable(original.error().message));
    QVERIFY(!original->rules.isEmpty());
    // A file that cannot be read yields default TestRules, so comparing with the original's
    // non-empty rules then fails.
    const auto rulesOf = [](const QString &path) {
        const Expected<TestFile> test = readTestFile(path);
        return test ? test->rules : TestRules{};
    };

    ConvertRequest request;
    request.inputs = QStringList{timed};
    request.output = t.dir.filePath(QStringLiteral("converted.csv"));
    request.to = Format::Quorbel;
    QCOMPARE(runConvertJob(request).written, QStringList{request.output});
    QVERIFY(rulesOf(request.output) == original->rules);
    QCOMPARE(readTestFile(request.output)->questions, original->questions);

    // Two inputs with identical bytes share the same rules, so the joined test keeps them.
    request.inputs = QStringList{timed, twin};
    request.output = t.dir.filePath(QStringLiteral("twins.csv"));
    runConvertJob(request);
    QVERIFY(rulesOf(request.output) == original->rules);

    // Joining the timed test with a GIFT test that has no rules drops the rules, and the output's
    // note explains the different time limits.
    request.inputs = QStringList{timed, plain};
    request.output = t.dir.filePath(QStringLiteral("mixed.csv"));
    const ConvertOutcome mixed = runConvertJob(request);
    QVERIFY(rulesOf(request.output).isEmpty());
    QVERIFY2(
        messages(mixed.notes.last().findings).join(u'\n').contains(QLatin1String("different time limits")),
        qPrintable(messages(mixed.notes.last().findings).join(u'\n')));

    ImportRequest import;
    import.paths = QStringList{timed};
    import.folder = t.dir.filePath(QStringLiteral("NewTest"));
    const ImportOutcome imported = runImportJob(import);
    QCOMPARE(imported.written().size(), 1);
    QVERIFY(rulesOf(imported.written().first()) == original->rules);

    // GIFT cannot hold the time limit and the draw, so the export still succeeds but must say so
    // in its findings.
    ExportRequest exported{timed, t.dir.filePath(QStringLiteral("timed.gift")), Format::Gift,
                           ExportOptions{}};
    const ExportOutcome outcome = runExportJob(exported);
    QVERIFY(!outcome.error);
    QVERIFY2(messages(outcome.findings).join(u'\n').contains(QLatin1String("time limit and the draw")),
             qPrintable(messages(outcome.findings).join(u'\n')));
}

void JobsTest::layersRefusePlantedIncludes_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("included");
    QTest::addColumn<bool>("allowed");
    // The rows allow jobs to include base and allow transfer and app to include jobs; base and
    // toolkit may not include jobs, and jobs may not include transfer, toolkit or app.
    QTest::addRow("a job includes the logic") << "jobs"
                                              << "base/a.h" << true;
    QTest::addRow("a window includes a job") << "transfer"
                                             << "jobs/job.h" << true;
    QTest::addRow("the program includes a job") << "app"
                                                << "jobs/job.h" << true;
    QTest::addRow("the logic includes a job") << "base"
                                              << "jobs/job.h" << false;
    QTest::addRow("the toolkit includes a job") << "toolkit"
                                                << "jobs/job.h" << false;
    QTest::addRow("a job includes a window") << "jobs"
                                             << "transfer/window.h" << false;
    QTest::addRow("a job includes the toolkit") << "jobs"
                                                << "toolkit/tool.h" << false;
    QTest::addRow("a job includes the program") << "jobs"
                                                << "app/app.h" << false;
}

// The layer check, run on a small tree of one folder per tier, with one include planted.
void JobsTest::layersRefusePlantedIncludes()
{
    QFETCH(QString, from);
    QFETCH(QString, included);
    QFETCH(bool, allowed);
    // The check is a bash script, so without bash on the path the test is skipped.
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty())
        QSKIP("No bash to run the layer check.");
    QTemporaryDir tree;
    QDir root(tree.path());
    QVERIFY(root.mkpath(QStringLiteral("scripts")));
    // QUORBEL_SOURCE_DIR is a build-time path to the source tree; the script is copied so it runs
    // on the small tree only.
    QVERIFY(QFile::copy(QStringLiteral(QUORBEL_SOURCE_DIR "/scripts/check-layers"),
                        root.filePath(QStringLiteral("scripts/check-layers"))));
    const QStringList folders{"base", "jobs", "toolkit", "transfer", "app"};
    // Every tier folder is created with a header in it, so each folder the script may scan exists
    // and holds a file.
    for (const QString &folder : folders) {
        QVERIFY(root.mkpath(QStringLiteral("src/") + folder));
        QVERIFY(
            saveFileAtomically(root.filePath(QStringLiteral("src/%1/%1.h").arg(folder)), "#pragma once\n"));
    }
    const QByteArray include = "#include \"" + included.toUtf8() + "\"\n";
    // The planted file holds only the include line, so any refusal can come only from that line.
    QVERIFY(saveFileAtomically(root.filePath(QStringLiteral("src/%1/planted.cpp").arg(from)), include));
    QProcess check;
    check.start(bash, {root.filePath(QStringLiteral("scripts/check-layers"))});
    // The script is given up to 20 seconds to finish before the row fails.
    QVERIFY(check.waitForFinished(20000));
    const QString said = QString::fromUtf8(check.readAllStandardError());
    // Exit code zero counts as allowed; any other code counts as refused.
    QCOMPARE(check.exitCode() == 0, allowed);
    // A refusal must name the planted file in standard error, with or without the leading src/.
    if (!allowed)
        QVERIFY2(said.contains(QStringLiteral("src/") + from + QStringLiteral("/planted.cpp")) ||
                     said.contains(from + QStringLiteral("/planted.cpp")),
                 qPrintable(said));
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(JobsTest)
#include "tst_jobs.moc"
