/*
 * Qt Test cases for finding a data file from the program's folder, for the bundled sample CSV
 * tests, and for building the user's folder tree and seeding it with samples. Each folder test
 * makes a fresh TestEnvironment, builds a FolderTree on its drive root and calls ensure() first,
 * because provideSampleTests takes the folder list that ensure() returns. Sample cases share
 * samplesFolder and the sorted listing from sampleNames(), so their expectations follow whatever
 * CSV files that folder holds.
 */
#include "environment/datafiles.h"
#include "environment/foldertree.h"
#include "testenvironment.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

using namespace quorbel;

namespace {

// Folder of bundled sample tests, fixed at build time by the QUORBEL_SAMPLE_TESTS macro.
const QString samplesFolder = QStringLiteral(QUORBEL_SAMPLE_TESTS);

// An unreadable or missing file yields an empty array, so it compares equal to an empty file.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// True only when the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sorted by name, so first() and at(1) pick the same samples on every run, and the order of the
// copied list can be checked exactly.
QStringList sampleNames()
{
    return QDir(samplesFolder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

} // namespace

class TestEnvironmentFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dataFileIsFoundBesideProgramOrInstalled_data();
    void dataFileIsFoundBesideProgramOrInstalled();
    void samplesAreValidTests_data();
    void samplesAreValidTests();
    void samplesAreCopiedIntoNewTestsFolder();
    void folderInTheWaySaysWhichAndWhy();
    void existingTestsFolderIsNeverTouched_data();
    void existingTestsFolderIsNeverTouched();
    void failedCopyKeepsTheOthers();
    void missingSamplesFolderCopiesNothing();
};

// Each row lists the files that exist under the prefix and the one expected to be found, or an
// empty string when none should be.
void TestEnvironmentFiles::dataFileIsFoundBesideProgramOrInstalled_data()
{
    // Paths relative to a temporary prefix; the program lives in prefix/bin.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::addRow("installed") << QStringList{"share/quorbel/readme.html"} << "share/quorbel/readme.html";
    QTest::addRow("build folder") << QStringList{"bin/readme.html"} << "bin/readme.html";
    QTest::addRow("beside the program wins")
        << QStringList{"share/quorbel/readme.html", "bin/readme.html"} << "bin/readme.html";
    // Neither share/ nor the prefix itself is searched, so both of these files are missed.
    QTest::addRow("nowhere") << QStringList{"share/readme.html", "readme.html"} << QString();
}

void TestEnvironmentFiles::dataFileIsFoundBesideProgramOrInstalled()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    for (const QString &file : present) {
        // Creates each file's parent folder first; for "bin/readme.html" that is bin, which
        // already exists.
        QVERIFY(root.mkpath(QFileInfo(file).path()));
        QVERIFY(writeFile(root.filePath(file), "<html></html>"));
    }
    // The relative part resolves from prefix/bin to prefix/share/quorbel.
    const QStringList folders =
        dataFolders(root.filePath(QStringLiteral("bin")), QStringLiteral("../share/quorbel"));
    const QString found = findDataFile(folders, QStringLiteral("readme.html"));
    // The expected path is compared in cleaned form, so a found path must not keep the
    // "bin/../share" spelling.
    QCOMPARE(found, expected.isEmpty() ? QString() : QDir::cleanPath(root.filePath(expected)));
}

void TestEnvironmentFiles::samplesAreValidTests_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = sampleNames();
    // Exactly three samples are expected; failedCopyKeepsTheOthers also needs at least two, since
    // it blocks names.at(1).
    QCOMPARE(names.size(), 3);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestEnvironmentFiles::samplesAreValidTests()
{
    QFETCH(QString, name);
    const QString path = QDir(samplesFolder).filePath(name);
    const Expected<TestFile> read = readTestFile(path);
    QVERIFY2(read, qPrintable(read.error().message));
    const TestFile &test = *read;
    QVERIFY(test.endRecordFound);
    // completeBaseName drops only the last suffix, so "a.b.csv" must carry the title "a.b".
    QCOMPARE(test.title, QFileInfo(name).completeBaseName());
    QVERIFY2(test.questions.size() >= 6, qPrintable(QString::number(test.questions.size())));
    // Every question needs three wrong choices that differ from its answer and each other.
    QSet<QString> answers;
    for (int i = 0; i < test.questions.size(); ++i) {
        const Question &question = test.questions.at(i);
        // Numbers are strings that must run 1, 2, 3 in file order, with no gaps.
        QCOMPARE(question.number, QString::number(i + 1));
        QVERIFY(!question.stationary.isEmpty());
        QVERIFY(!question.fluid.isEmpty());
        QVERIFY(!question.answer.isEmpty());
        answers.insert(question.answer);
    }
    // With four distinct answers, any question has at least three other answers to offer as wrong
    // choices.
    QVERIFY(answers.size() >= 4);
    // Laid out exactly as the program writes tests itself.
    QCOMPARE(contentsOf(path), formatTestFile(test.title, test.questions));
}

void TestEnvironmentFiles::folderInTheWaySaysWhichAndWhy()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    // Only the root is made, then a plain file takes the Tests folder's path so ensure() fails on
    // it.
    QVERIFY(QDir().mkpath(tree.root()));
    QVERIFY(writeFile(tree.tests(), "not a folder"));
    const Expected<QStringList> created = tree.ensure();
    QVERIFY(!created);
    QCOMPARE(created.error().code, Error::Code::CannotWrite);
    // The path in the message uses native separators, so on Windows it shows backslashes.
    QCOMPARE(created.error().message,
             QStringLiteral("The folder %1 could not be created: a file of that name "
                            "is in the way.")
                 .arg(QDir::toNativeSeparators(tree.tests())));
    // Nothing past the failure is made.
    QVERIFY(!QFileInfo::exists(tree.results()));
}

void TestEnvironmentFiles::samplesAreCopiedIntoNewTestsFolder()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    // On an empty drive root ensure() creates the tree, and its list is what lets
    // provideSampleTests copy.
    const Expected<QStringList> ensured = tree.ensure();
    QVERIFY(ensured);
    const SampleCopyResult result = provideSampleTests(tree, *ensured, samplesFolder);
    QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join('\n')));
    QStringList expected;
    for (const QString &name : sampleNames())
        expected << QDir(tree.tests()).filePath(name);
    // Copied entries are full destination paths, in sampleNames order.
    QCOMPARE(result.copied, expected);
    for (const QString &name : sampleNames())
        QCOMPARE(contentsOf(QDir(tree.tests()).filePath(name)),
                 contentsOf(QDir(samplesFolder).filePath(name)));
    // Samples go only into Tests; the NewTest folder stays without files.
    QCOMPARE(QDir(tree.newTest()).entryList(QDir::Files), QStringList());
}

void TestEnvironmentFiles::existingTestsFolderIsNeverTouched_data()
{
    // removeNewTest deletes NewTest so the second ensure() has a folder to recreate;
    // userFileOfSampleName puts a user file under a sample's name.
    QTest::addColumn<bool>("removeNewTest");
    QTest::addColumn<bool>("userFileOfSampleName");
    QTest::addRow("tree complete") << false << false;
    QTest::addRow("only NewTest created") << true << false;
    QTest::addRow("user's test of a sample's name") << true << true;
}

void TestEnvironmentFiles::existingTestsFolderIsNeverTouched()
{
    QFETCH(bool, removeNewTest);
    QFETCH(bool, userFileOfSampleName);
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    QVERIFY(tree.ensure());
    if (removeNewTest)
        QVERIFY(QDir(tree.newTest()).removeRecursively());
    const QString userFile = QDir(tree.tests()).filePath(sampleNames().first());
    if (userFileOfSampleName)
        QVERIFY(writeFile(userFile, "the user's own"));

    // The second ensure() runs with Tests already present, so in every row no sample may be
    // copied.
    const Expected<QStringList> ensured = tree.ensure();
    QVERIFY(ensured);
    const SampleCopyResult result = provideSampleTests(tree, *ensured, samplesFolder);
    QVERIFY(result.copied.isEmpty());
    QVERIFY(result.failures.isEmpty());
    // The user's file must be the only file left, with its contents unchanged.
    const QStringList expected = userFileOfSampleName ? QStringList{sampleNames().first()} : QStringList();
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files), expected);
    if (userFileOfSampleName)
        QCOMPARE(contentsOf(userFile), QByteArray("the user's own"));
}

void TestEnvironmentFiles::failedCopyKeepsTheOthers()
{
    // A folder standing where one sample should go makes that one copy fail.
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    const Expected<QStringList> ensured = tree.ensure();
    QVERIFY(ensured);
    const QStringList names = sampleNames();
    // A folder with the second sample's name blocks only that copy.
    QVERIFY(QDir(tree.tests()).mkdir(names.at(1)));

    const SampleCopyResult result = provideSampleTests(tree, *ensured, samplesFolder);
    // For three samples, two copies succeed and one failure names the blocked file.
    QCOMPARE(result.copied.size(), names.size() - 1);
    QCOMPARE(result.failures.size(), 1);
    QVERIFY2(result.failures.first().contains(names.at(1)), qPrintable(result.failures.first()));
    QVERIFY(!result.copied.contains(QDir(tree.tests()).filePath(names.at(1))));
    QVERIFY(QFileInfo(QDir(tree.tests()).filePath(names.at(1))).isDir());
    // No temporary file is left behind by the failed copy.
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files).size(), names.size() - 1);
}

void TestEnvironmentFiles::missingSamplesFolderCopiesNothing()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    const Expected<QStringList> ensured = tree.ensure();
    QVERIFY(ensured);
    // An empty path and a path that does not exist both copy nothing and, unlike a blocked copy,
    // report no failure.
    for (const QString &folder :
         {QString(), QDir(te.driveRoot()).filePath(QStringLiteral("no such folder"))}) {
        const SampleCopyResult result = provideSampleTests(tree, *ensured, folder);
        QVERIFY(result.copied.isEmpty());
        QVERIFY(result.failures.isEmpty());
    }
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestEnvironmentFiles)
#include "tst_environment.moc"
