/*
 * Qt Test cases for the About box and the Read Me page. Some build an AboutBox alone to check its
 * fixed layout, wording and accessible reading. Others start a whole Program on a TestEnvironment,
 * whose recording hooks show which addresses the desktop was asked to open and whether it agreed.
 * The Read Me cases read the shipped docs/readme.html beside the test data: it must link to
 * nothing outside itself, its sample test must parse and match the program's own writer, and the
 * fallback window must show it when the desktop refuses.
 */
#include "about/aboutbox.h"
#include "app/program.h"
#include "authoring/testcreator.h"
#include "mainwindow/quorbelwindow.h"
#include "readme/readmewindow.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"

#include "guitest.h"
#include "testenvironment.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace quorbel;

namespace {

// Returns an empty string when the page cannot be opened; each caller then fails by finding none
// of the text it expects.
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
    void readMeFallsBackToOwnWindow_data();
    void readMeFallsBackToOwnWindow();
    void readMeWindowNamesAMissingPage();
    void pagePathsTakeThePlatformsSeparator_data();
    void pagePathsTakeThePlatformsSeparator();
    void aboutAddressIsWholeAndUnfocused_data();
    void aboutAddressIsWholeAndUnfocused();
    void aboutNamesTheLicence();
    void escapeClosesTheBox();
    void aboutIsReadAsADialog_data();
    void aboutIsReadAsADialog();
};

void TestAbout::aboutWindowIsFixedAndCaptioned()
{
    AboutBox about;
    QCOMPARE(about.objectName(), QStringLiteral("About"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About the Author"));
    // The size is given in twips and converted by twipsRect; equal minimum and maximum sizes keep
    // the box from being resized.
    const QSize size = twipsRect(0, 0, 6000, 3810).size();
    QCOMPARE(about.size(), size);
    QCOMPARE(about.minimumSize(), size);
    QCOMPARE(about.maximumSize(), size);
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    // Any QAbstractButton counts, so the box may hold no OK, close or tool button of any kind.
    QVERIFY(about.findChildren<QAbstractButton *>().isEmpty());
}

void TestAbout::aboutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // empty: a text of the maker's own wording
    QTest::addColumn<QRect>("place");
    // Rows with an empty text are only checked to be non-blank; aboutControls adds checks by name
    // for Author and Label1.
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
    // An empty expected text lets any non-blank wording pass, so those credits can be reworded
    // without breaking the row.
    if (text.isEmpty())
        QVERIFY(!label->text().trimmed().isEmpty());
    else
        QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), place);
    // Compared with whatever family test::comicFamilyHere reports on this machine, not with a
    // fixed name.
    QCOMPARE(label->font().family(), test::comicFamilyHere());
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
    // The creator is shown first, so both windows are open when the box appears beside them.
    creator->show();

    QVERIFY(test::triggerAction(main, QStringLiteral("mnuAboutItem")));
    AboutBox *about = program.about().existing();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Non-modal is checked three ways: the modality flag, isModal, and no active modal widget.
    // Both other windows must also stay enabled.
    QCOMPARE(about->windowModality(), Qt::NonModal);
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(main->isEnabled());
    QVERIFY(creator->isEnabled());

    // Asked again, from the other window, the same box stays open.
    QVERIFY(test::triggerAction(creator, QStringLiteral("mnuAboutItem")));
    QCOMPARE(program.about().existing(), about);
    QVERIFY(about->isVisible());
    // Counting the box among the top-level widgets catches a second copy opened for the second
    // window.
    QCOMPARE(QApplication::topLevelWidgets().count(about), 1);

    // The other windows go on working beside it.
    QTest::keyClicks(test::control<QLineEdit>(creator, QStringLiteral("TestName")), QStringLiteral("Beside"));
    // Typing into the creator while the box is still visible shows that the box blocks no input.
    QCOMPARE(test::control<QLineEdit>(creator, QStringLiteral("TestName"))->text(), QStringLiteral("Beside"));
    QVERIFY(about->isVisible());
}

void TestAbout::resetsHideTheBox_data()
{
    // Each row is one way the program resets its windows; after each, the box must still exist but
    // be hidden.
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
        // The QPointer becomes null once the closed creator is deleted; QTRY_VERIFY keeps the
        // event loop running until that has happened.
        QPointer<TestCreator> closing = creator;
        QVERIFY(creator->close());
        QTRY_VERIFY(closing.isNull());
        // Closing the creator alone leaves the box shown; only building a new creator with get()
        // must hide it.
        QVERIFY(program.about().existing()->isVisible());
        program.creator().get();
    } else {
        program.mainWindow()->reset();
    }

    QVERIFY(program.about().exists());
    // Hidden, not destroyed: exists() above still holds.
    QVERIFY(!program.about().existing()->isVisible());
}

void TestAbout::readMeOpensInstalledPage_data()
{
    QTest::addColumn<QString>("window");
    // icon picks the OLE1 tool button instead of the menu action; readMeFallsBackToOwnWindow
    // reuses these same rows.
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
    // Both branches are cast to QWidget so that the conditional has a single type.
    QWidget *owner = window == QLatin1String("main") ? static_cast<QWidget *>(program.mainWindow())
                                                     : static_cast<QWidget *>(program.creator().get());
    owner->show();
    if (icon) {
        QToolButton *readMeIcon = test::control<QToolButton>(owner, QStringLiteral("OLE1"));
        QCOMPARE(readMeIcon->toolTip(), QStringLiteral("Read Me"));
        readMeIcon->click();
    } else {
        QAction *readMe = test::control<QAction>(owner, QStringLiteral("mnuReadmeItem"));
        QCOMPARE(readMe->text(), QStringLiteral("&Read Me"));
        readMe->trigger();
        readMe->trigger(); // every use asks again
    }

    const QUrl page = QUrl::fromLocalFile(te.env.readMePath);
    QVERIFY(page.isLocalFile());
    // Two menu triggers record two URLs and one icon click records one; QList(n, page) builds n
    // copies of page.
    QCOMPARE(te.openedUrls, QList<QUrl>(icon ? 1 : 2, page));
    QCOMPARE(program.readMeUrl(), page);
    // The desktop opened it: the program shows no page of its own.
    QVERIFY(!program.readMe().exists());
}

void TestAbout::readMePageIsSelfContainedWithSampleTest()
{
    const QString page = readMeSource();
    QVERIFY(!page.isEmpty());
    // Any of these markers would mean the page loads something from outside its own file, so it
    // must open with no network.
    for (const QString &external : {QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("src="),
                                    QStringLiteral("<link"), QStringLiteral("url(")})
        QVERIFY2(!page.contains(external, Qt::CaseInsensitive), qPrintable(external));
    for (const QString &section : {QStringLiteral("id=\"take\""), QStringLiteral("id=\"make\""),
                                   QStringLiteral("id=\"combine\""), QStringLiteral("id=\"format\"")})
        QVERIFY2(page.contains(section), qPrintable(section));

    // The lazy .*? with DotMatchesEverythingOption takes only the first pre block, across its line
    // breaks.
    const QRegularExpression samplePattern(QStringLiteral("<pre id=\"sample-test\">(.*?)</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = samplePattern.match(page);
    QVERIFY(match.hasMatch());
    QString sample = match.captured(1);
    // &amp; is unescaped last, so a written &amp;lt; becomes &lt; and not <.
    sample.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // The result is compared byte for byte with formatTestFile's output, so the page's \n line
    // ends are turned into CRLF first.
    sample.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sample.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // toLatin1 turns each character outside Latin-1 into a question mark, so the sample must stay
    // within Latin-1 to match.
    file.write(sample.toLatin1());
    file.close();

    const Expected<TestFile> read = readTestFile(path);
    QVERIFY2(read, qPrintable(read.error().message));
    const TestFile &test = *read;
    QVERIFY(test.endRecordFound);
    QVERIFY2(test.questions.size() >= 6, "a sample that can be taken needs six questions");
    // The sample is exactly what the program's own writers produce.
    QCOMPARE(sample.toLatin1(), formatTestFile(test.title, test.questions));
}

void TestAbout::readMeFallsBackToOwnWindow_data()
{
    // Same four rows: the same two windows and the same two ways to ask.
    readMeOpensInstalledPage_data();
}

void TestAbout::readMeFallsBackToOwnWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, icon);

    TestEnvironment te;
    // The desktop refuses, and a real copy of the page sits at readMePath, so the program's own
    // window has to show it.
    te.desktopOpensUrls = false;
    QVERIFY(QFile::copy(QStringLiteral(QUORBEL_TEST_DATA "/../../docs/readme.html"), te.env.readMePath));
    Program program(te.env);
    QVERIFY(program.start());
    QWidget *owner = window == QLatin1String("main") ? static_cast<QWidget *>(program.mainWindow())
                                                     : static_cast<QWidget *>(program.creator().get());
    owner->show();
    // Repeats the request the row chose: once now, and again after the window is hidden.
    const auto ask = [&] {
        if (icon)
            test::control<QToolButton>(owner, QStringLiteral("OLE1"))->click();
        else
            test::control<QAction>(owner, QStringLiteral("mnuReadmeItem"))->trigger();
    };
    ask();

    // The desktop was asked first, and refused.
    QCOMPARE(te.openedUrls, QList<QUrl>{QUrl::fromLocalFile(te.env.readMePath)});
    ReadMeWindow *readMe = program.readMe().existing();
    QVERIFY(readMe);
    QVERIFY(readMe->isVisible());
    QCOMPARE(readMe->objectName(), QStringLiteral("ReadMe"));
    QCOMPARE(readMe->shownPath(), te.env.readMePath);
    const QTextBrowser *page = test::control<QTextBrowser>(readMe, QStringLiteral("ReadMePage"));
    const QString text = page->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Where Quorbel keeps its files")), qPrintable(text.left(500)));
    // Paths in the page are shown with this platform's separator, as withPlatformPaths rewrites
    // them.
    QVERIFY(text.contains(QDir::toNativeSeparators(QStringLiteral("Test/Tests/NewTest"))));
    // The page's script is for browsers: a text browser shows none of it.
    QVERIFY(!text.contains(QStringLiteral("navigator")));
    // With openExternalLinks set, QTextBrowser passes clicked links to the desktop instead of
    // following them itself.
    QVERIFY(page->openExternalLinks());

    // Asked again, the one window comes forward.
    readMe->hide();
    ask();
    QCOMPARE(program.readMe().existing(), readMe);
    QVERIFY(readMe->isVisible());
    // A second URL is recorded: each request asks the desktop first, even after the fallback
    // window exists.
    QCOMPARE(te.openedUrls.size(), 2);
}

void TestAbout::readMeWindowNamesAMissingPage()
{
    TestEnvironment te;
    // No page is copied to readMePath here, so the fallback window has nothing to load.
    te.desktopOpensUrls = false;
    Program program(te.env);
    QVERIFY(program.start());
    QVERIFY(test::triggerAction(program.mainWindow(), QStringLiteral("mnuReadmeItem")));
    QVERIFY(program.readMe().exists());
    const QString text =
        test::control<QTextBrowser>(program.readMe().existing(), QStringLiteral("ReadMePage"))->toPlainText();
    QVERIFY2(text.contains(QDir::toNativeSeparators(te.env.readMePath)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("could not be opened")));
    // The missing page is reported inside the window, not through the showMessage hook.
    QVERIFY(te.messages.isEmpty());
}

void TestAbout::pagePathsTakeThePlatformsSeparator_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    // Only code elements with class path may change; the slashes in the plain td and the plain
    // code element must stay.
    const QString table =
        QStringLiteral("<td><code class=\"path\">Test/Tests/NewTest</code></td><td>a/b</td><code>x/y</code>"
                       "<code class=\"path\">Test/Results</code>");
    // For example, Test/Tests/NewTest becomes Test\Tests\NewTest, while a/b and x/y keep their
    // slashes.
    QTest::addRow("Windows") << table << QStringLiteral("\\")
                             << QStringLiteral(
                                    "<td><code class=\"path\">Test\\Tests\\NewTest</code></td><td>a/b</td>"
                                    "<code>x/y</code><code class=\"path\">Test\\Results</code>");
    QTest::addRow("elsewhere") << table << QStringLiteral("/") << table;
    QTest::addRow("no paths") << QStringLiteral("<p>1/2</p>") << QStringLiteral("\\")
                              << QStringLiteral("<p>1/2</p>");
}

void TestAbout::pagePathsTakeThePlatformsSeparator()
{
    QFETCH(QString, html);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // withPlatformPaths takes one QChar, the first of the row's separator.
    QCOMPARE(withPlatformPaths(html, separator.front()), expected);

    // The page writes its folder names so, with the script that does the same in a browser.
    const QString page = readMeSource();
    // The page's source keeps forward slashes and converts them in a browser by selecting
    // code.path, the same elements withPlatformPaths rewrites.
    QVERIFY(page.contains(QStringLiteral("<code class=\"path\">Test/Tests/NewTest</code>")));
    QVERIFY(!page.contains(QStringLiteral("<code>Test\\")));
    QVERIFY(page.contains(QStringLiteral("querySelectorAll(\"code.path\")")));
}

void TestAbout::aboutAddressIsWholeAndUnfocused_data()
{
    QTest::addColumn<QString>("address");
    // whole tells whether the address fits at a readable size; the deep build path is too wide to
    // fit.
    QTest::addColumn<bool>("whole"); // shown whole at a size still readable
    QTest::addRow("installed") << QStringLiteral("file:///usr/share/quorbel/readme.html") << true;
    QTest::addRow("installed in /usr/local")
        << QStringLiteral("file:///usr/local/share/quorbel/readme.html") << true;
    QTest::addRow("deep build folder")
        << QStringLiteral(
               "file:///home/teacher/src/quorbel/build/RelWithDebInfo/some/more/folders/readme.html")
        << false;
}

void TestAbout::aboutAddressIsWholeAndUnfocused()
{
    QFETCH(QString, address);
    QFETCH(bool, whole);

    AboutBox about;
    about.setWebsite(address);
    about.show();
    about.activateWindow();
    // The box is made active so that any widget ready to take focus would take it; the address box
    // must not.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QLineEdit *websiteBox = test::control<QLineEdit>(&about, QStringLiteral("Text1"));
    QCOMPARE(websiteBox->geometry(), twipsRect(1800, 2280, 3975, 375));
    QCOMPARE(websiteBox->text(), address);
    QCOMPARE(websiteBox->toolTip(), address);
    QVERIFY(!websiteBox->hasFocus());
    // A cursor at 0 makes a long address show its start rather than its end.
    QCOMPARE(websiteBox->cursorPosition(), 0); // a long one shows its start
    QVERIFY(websiteBox->font().pointSizeF() >= 7.5);
    // needed is the pixel width of the whole address in the box's font; it must fit within the
    // box's width less 8 pixels exactly when the row says whole.
    const int needed = QFontMetrics(websiteBox->font()).horizontalAdvance(address);
    QCOMPARE(needed < websiteBox->width() - 8, whole);
    // When the address cannot fit, the font sits exactly at the 7.5-point lower bound checked
    // above.
    if (!whole)
        QCOMPARE(websiteBox->font().pointSizeF(), 7.5);
}

void TestAbout::aboutNamesTheLicence()
{
    AboutBox about;
    QStringList texts;
    // Every label's text is joined, so the licence may appear in any one of them.
    for (const QLabel *label : about.findChildren<QLabel *>())
        texts << label->text();
    QVERIFY2(texts.join(u'\n').contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(texts.join(u'\n')));
}

void TestAbout::escapeClosesTheBox()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    QVERIFY(test::triggerAction(program.mainWindow(), QStringLiteral("mnuAboutItem")));
    QPointer<AboutBox> about = program.about().existing();
    QVERIFY(about);
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // Keys go to the focus widget when there is one, otherwise to the box itself. Return comes
    // first, to show that it does not dismiss the box.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about.data(), Qt::Key_Return);
    QVERIFY(about->isVisible()); // only Escape closes it
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about.data(), Qt::Key_Escape);
    // The QPointer covers both outcomes: the box deleted on close, or only hidden.
    QVERIFY(!about || !about->isVisible());
}

void TestAbout::aboutIsReadAsADialog_data()
{
    QTest::addColumn<QStringList>("addresses"); // given one after the other
    QTest::addColumn<QString>("description");
    // With no address only the revision is described; the changed row shows that the last
    // setWebsite replaces the earlier address.
    QTest::addRow("no address") << QStringList() << QStringLiteral("Revision: D040810");
    QTest::addRow("installed") << QStringList{QStringLiteral("file:///usr/share/quorbel/readme.html")}
                               << QStringLiteral(
                                      "Revision: D040810. Website: file:///usr/share/quorbel/readme.html");
    QTest::addRow("changed")
        << QStringList{QStringLiteral("file:///old/readme.html"),
                       QStringLiteral("file:///usr/local/share/quorbel/readme.html")}
        << QStringLiteral("Revision: D040810. Website: file:///usr/local/share/quorbel/readme.html");
}

// Nothing in the box takes the focus when it opens: a screen reader reads it then only
// as a dialog, its title, the sentences among its children, and its description, which
// holds the short texts and no sentence again.
void TestAbout::aboutIsReadAsADialog()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, description);

    AboutBox about;
    for (const QString &address : std::as_const(addresses))
        about.setWebsite(address);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&about);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::Dialog);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("About the Author"));
    QCOMPARE(box->text(QAccessible::Description), description);

    QStringList sentences;
    // Only StaticText children count as sentences; the name of each is what a screen reader would
    // say.
    for (int i = 0; i < box->childCount(); ++i) {
        const QAccessibleInterface *child = box->child(i);
        if (child->role() == QAccessible::StaticText)
            sentences << child->text(QAccessible::Name);
    }
    // Only these three labels are checked, and each is matched by its exact text.
    for (const char *name : {"Author", "Label1", "Thanks"}) {
        const QString text = test::control<QLabel>(&about, QLatin1String(name))->text();
        QVERIFY2(sentences.contains(text), qPrintable(sentences.join(u'|')));
        QVERIFY2(!description.contains(text), name);
    }
}

// QTEST_MAIN creates the application and runs every private slot of TestAbout in order.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
