#include "about/aboutbox.h"
#include "app/program.h"
#include "authoring/testcreator.h"
#include "mainwindow/quorbelwindow.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"

#include "guitest.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace quorbel;

namespace {

QString readMeSource()
{
    QFile file(QStringLiteral(QUORBEL_TEST_DATA "/../../docs/readme.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutWindowIsFixedAndCaptioned();
    void aboutControls_data();
    void aboutControls();
    void aboutShowsReadMeAddress();
    void bothWindowsShowTheOneNonModalBox();
    void resetsHideTheBox_data();
    void resetsHideTheBox();
    void readMeOpensInstalledPage_data();
    void readMeOpensInstalledPage();
    void readMePageIsSelfContainedWithSampleTest();
};

void TestAbout::aboutWindowIsFixedAndCaptioned()
{
    AboutBox about;
    QCOMPARE(about.objectName(), QStringLiteral("About"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About the Author"));
    const QSize size = twipsRect(0, 0, 6000, 3810).size();
    QCOMPARE(about.size(), size);
    QCOMPARE(about.minimumSize(), size);
    QCOMPARE(about.maximumSize(), size);
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(about.findChildren<QAbstractButton *>().isEmpty());
}

void TestAbout::aboutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // empty: a text of the maker's own wording
    QTest::addColumn<QRect>("place");
    QTest::newRow("Author") << "Author"
                            << "" << twipsRect(960, 240, 3735, 375);
    QTest::newRow("Label2") << "Label2"
                            << "Revision:  D040810" << twipsRect(960, 600, 3735, 375);
    QTest::newRow("Label1") << "Label1"
                            << "" << twipsRect(360, 1320, 5055, 735);
    QTest::newRow("Email") << "Email"
                           << "Website:" << twipsRect(120, 2280, 1575, 375);
    QTest::newRow("Thanks") << "Thanks"
                            << "" << twipsRect(120, 2880, 5535, 375);
}

void TestAbout::aboutControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);

    AboutBox about;
    const QLabel *label = test::control<QLabel>(&about, name);
    if (text.isEmpty())
        QVERIFY(!label->text().trimmed().isEmpty());
    else
        QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(label->font().pointSizeF(), 12.0);
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(textColor(label), colors::black());
    QVERIFY(!label->autoFillBackground());
    if (name == QLatin1String("Author"))
        QVERIFY2(label->text().contains(QStringLiteral("The Quorbel developers")), qPrintable(label->text()));
    if (name == QLatin1String("Label1"))
        QVERIFY(label->wordWrap());
}

void TestAbout::aboutShowsReadMeAddress()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    const AboutBox *about = program.about().get();
    const QLineEdit *websiteBox = test::control<QLineEdit>(about, QStringLiteral("Text1"));
    QVERIFY(websiteBox->isReadOnly());
    QCOMPARE(websiteBox->geometry(), twipsRect(1800, 2280, 3975, 375));
    QCOMPARE(websiteBox->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(websiteBox->text(), QUrl::fromLocalFile(te.env.readMePath).toString());
    QCOMPARE(about->website(), websiteBox->text());
}

void TestAbout::bothWindowsShowTheOneNonModalBox()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    QuorbelWindow *main = program.mainWindow();
    TestCreator *creator = program.creator().get();
    creator->show();

    QVERIFY(test::triggerAction(main, QStringLiteral("mnuAboutItem")));
    AboutBox *about = program.about().existing();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowModality(), Qt::NonModal);
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(main->isEnabled());
    QVERIFY(creator->isEnabled());

    // Asked again, from the other window, the same box stays open.
    QVERIFY(test::triggerAction(creator, QStringLiteral("mnuAboutItem")));
    QCOMPARE(program.about().existing(), about);
    QVERIFY(about->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().count(about), 1);

    // The other windows go on working beside it.
    QTest::keyClicks(test::control<QLineEdit>(creator, QStringLiteral("TestName")), QStringLiteral("Beside"));
    QCOMPARE(test::control<QLineEdit>(creator, QStringLiteral("TestName"))->text(), QStringLiteral("Beside"));
    QVERIFY(about->isVisible());
}

void TestAbout::resetsHideTheBox_data()
{
    QTest::addColumn<QString>("reset");
    QTest::newRow("creator's E&xit") << "creator exit";
    QTest::newRow("creator rebuilt after its close box") << "creator rebuilt";
    QTest::newRow("main window's reset") << "main";
}

void TestAbout::resetsHideTheBox()
{
    QFETCH(QString, reset);

    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    TestCreator *creator = program.creator().get();
    creator->show();
    QVERIFY(test::triggerAction(creator, QStringLiteral("mnuAboutItem")));
    QVERIFY(program.about().existing()->isVisible());

    if (reset == QLatin1String("creator exit")) {
        QVERIFY(test::triggerAction(creator, QStringLiteral("mnuExitItem")));
    } else if (reset == QLatin1String("creator rebuilt")) {
        QPointer<TestCreator> closing = creator;
        QVERIFY(creator->close());
        QTRY_VERIFY(closing.isNull());
        QVERIFY(program.about().existing()->isVisible());
        program.creator().get();
    } else {
        program.mainWindow()->reset();
    }

    QVERIFY(program.about().exists());
    QVERIFY(!program.about().existing()->isVisible());
}

void TestAbout::readMeOpensInstalledPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("icon");
    QTest::newRow("main window, &Read Me") << "main" << false;
    QTest::newRow("test creator, &Read Me") << "creator" << false;
    QTest::newRow("test creator, OLE1") << "creator" << true;
    QTest::newRow("main window, OLE1") << "main" << true;
}

void TestAbout::readMeOpensInstalledPage()
{
    QFETCH(QString, window);
    QFETCH(bool, icon);

    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    QWidget *owner = window == QLatin1String("main") ? static_cast<QWidget *>(program.mainWindow())
                                                     : static_cast<QWidget *>(program.creator().get());
    owner->show();
    if (icon) {
        QToolButton *readMeIcon = test::control<QToolButton>(owner, QStringLiteral("OLE1"));
        readMeIcon->click();
    } else {
        QAction *readMe = test::control<QAction>(owner, QStringLiteral("mnuReadmeItem"));
        QCOMPARE(readMe->text(), QStringLiteral("&Read Me"));
        readMe->trigger();
        readMe->trigger(); // every use asks again
    }

    const QUrl page = QUrl::fromLocalFile(te.env.readMePath);
    QVERIFY(page.isLocalFile());
    QCOMPARE(te.openedUrls, QList<QUrl>(icon ? 1 : 2, page));
    QCOMPARE(program.readMeUrl(), page);
}

void TestAbout::readMePageIsSelfContainedWithSampleTest()
{
    const QString page = readMeSource();
    QVERIFY(!page.isEmpty());
    for (const QString &external : {QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("src="),
                                    QStringLiteral("<link"), QStringLiteral("url(")})
        QVERIFY2(!page.contains(external, Qt::CaseInsensitive), qPrintable(external));
    for (const QString &section : {QStringLiteral("id=\"take\""), QStringLiteral("id=\"make\""),
                                   QStringLiteral("id=\"combine\""), QStringLiteral("id=\"format\"")})
        QVERIFY2(page.contains(section), qPrintable(section));

    const QRegularExpression samplePattern(QStringLiteral("<pre id=\"sample-test\">(.*?)</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = samplePattern.match(page);
    QVERIFY(match.hasMatch());
    QString sample = match.captured(1);
    sample.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    sample.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sample.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sample.toLatin1());
    file.close();

    const TestFileContents test = readTestFile(path);
    QCOMPARE(test.status, ReadStatus::Ok);
    QVERIFY(test.endRecordFound);
    QVERIFY2(test.questions.size() >= 6, "a sample that can be taken needs six questions");
    // The sample is exactly what the program's own writers produce.
    QCOMPARE(sample.toLatin1(), formatTestFile(test.title, test.questions));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
