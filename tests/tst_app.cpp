#include "app/program.h"
#include "environment/foldertree.h"
#include "mainwindow/quorbelwindow.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace quorbel;

class TestApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartCreatesTreeInOrder();
    void secondStartCreatesNothing();
    void onlyMissingFolderIsCreated();
    void folderThatCannotBeCreatedStopsStartup_data();
    void folderThatCannotBeCreatedStopsStartup();
    void startShowsMainWindow();
    void firstStartCopiesSamplesOnlyOnce();
};

void TestApp::firstStartCreatesTreeInOrder()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    const FolderTree::EnsureResult result = tree.ensure();
    QVERIFY(result.ok);
    const QString root = QDir::cleanPath(te.driveRoot());
    QCOMPARE(result.created, (QStringList{root + "/Test", root + "/Test/Tests", root + "/Test/Results",
                                          root + "/Test/Tests/NewTest"}));
    for (const QString &folder : result.created)
        QVERIFY(QFileInfo(folder).isDir());
}

void TestApp::secondStartCreatesNothing()
{
    TestEnvironment te;
    {
        Program first(te.env);
        QVERIFY(first.start());
    }
    const FolderTree::EnsureResult again = FolderTree(te.driveRoot()).ensure();
    QVERIFY(again.ok);
    QVERIFY(again.created.isEmpty());
}

void TestApp::onlyMissingFolderIsCreated()
{
    TestEnvironment te;
    const FolderTree tree(te.driveRoot());
    QVERIFY(tree.ensure().ok);
    QVERIFY(QDir(tree.newTest()).removeRecursively());
    const FolderTree::EnsureResult result = tree.ensure();
    QCOMPARE(result.created, QStringList{tree.newTest()});
}

void TestApp::folderThatCannotBeCreatedStopsStartup_data()
{
    // A plain file where a folder should be refuses the folder even to root.
    QTest::addColumn<QString>("blocked");
    QTest::addRow("Test") << "Test";
    QTest::addRow("NewTest") << "Test/Tests/NewTest";
}

void TestApp::folderThatCannotBeCreatedStopsStartup()
{
    QFETCH(QString, blocked);
    TestEnvironment te;
    QDir(te.driveRoot()).mkpath(QFileInfo(blocked).path());
    QFile file(QDir(te.driveRoot()).filePath(blocked));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Program program(te.env);
    QVERIFY(!program.start());
    QVERIFY(program.exitStatus() != 0);
    QCOMPARE(program.mainWindow(), nullptr);
    QCOMPARE(te.messages.size(), 1);
    const QString text = te.messages.first().second;
    QVERIFY2(text.contains(QDir::toNativeSeparators(QDir(te.driveRoot()).filePath(blocked))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("in the way")), qPrintable(text));
}

void TestApp::startShowsMainWindow()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    QuorbelWindow *window = program.mainWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->objectName(), QStringLiteral("Quorbel"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorbel"));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(te.messages.isEmpty());
}

void TestApp::firstStartCopiesSamplesOnlyOnce()
{
    TestEnvironment te;
    te.env.sampleTestsFolder = QStringLiteral(QUORBEL_SAMPLE_TESTS);
    const QStringList samples =
        QDir(te.env.sampleTestsFolder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    QVERIFY(!samples.isEmpty());
    const FolderTree tree(te.driveRoot());
    {
        Program first(te.env);
        QVERIFY(first.start());
    }
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files, QDir::Name), samples);

    // A sample the user deleted stays deleted: the folder is theirs now.
    QVERIFY(QFile::remove(QDir(tree.tests()).filePath(samples.first())));
    {
        Program second(te.env);
        QVERIFY(second.start());
    }
    QCOMPARE(QDir(tree.tests()).entryList(QDir::Files, QDir::Name), samples.mid(1));
    QVERIFY(te.messages.isEmpty());
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
