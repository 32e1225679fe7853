/*
 * Qt Test suite that checks the toolkit's widgets and helpers: the multi-line box, key handling,
 * option groups, the drive, folder and file lists, single instances, label and colour helpers, and
 * the screen-fit functions. Each slot builds its own widgets on the stack or under a local parent,
 * drives them with QTest key and mouse events or direct calls, and checks the outcome through
 * QSignalSpy counts, geometry or painted pixels. Each slot named with a _data suffix fills a row
 * table first, and its test slot then runs once per row, reading the columns with QFETCH. The only
 * state shared between slots is Probe::built, which singleInstanceLifecycle resets before use.
 */
#include "quiz/quizsession.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/keypress.h"
#include "toolkit/multilinebox.h"
#include "toolkit/optiongroup.h"
#include "toolkit/screenfit.h"
#include "toolkit/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace quorbel;

// Each private slot is run by QtTest as one test; a slot whose name ends in _data is taken as the
// row table of the slot with the same name less the suffix, not as a test of its own.
class TestToolkit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void multiLineBoxShowsWhatSessionRecords_data();
    void multiLineBoxShowsWhatSessionRecords();
    void textSetByCodeRunsChangeHandling();
    void keyHandlingSeesTextBeforeKey_data();
    void keyHandlingSeesTextBeforeKey();
    void swallowedEnterAddsNoLineBreak();
    void optionGroupSelectsAtMostOne();
    void optionGroupClickOnSelectedIsNoNewChoice();
    void pressRunsHandlerEvenWhenDisabled();
    void disabledFrameDisablesChildren();
    void timerTicksOnlyBetweenHandlers_data();
    void timerTicksOnlyBetweenHandlers();
    void fileListShowsOnlyMatchingFiles();
    void folderListFollowsAndRefusesUnreadable();
    void fileBrowserBuildsTheTrioInItsWindow();
    void driveListFirstEntryStandsForC();
    void singleInstanceLifecycle();
    void focusOnlyToShownEnabledControls();
    void labelsShowMarkupAsPlainText();
    void colorsReadBack();
    void longTextShowsItsStartAndKeepsTheWhole_data();
    void longTextShowsItsStartAndKeepsTheWhole();
    void typingKeepsTheTextNotShown();
    void boxScrollsTextThatDoesNotFit_data();
    void boxScrollsTextThatDoesNotFit();
    void boxHiddenAtFirstShowsWholeLines_data();
    void boxHiddenAtFirstShowsWholeLines();
    void labelTextIsWrittenSmallerToFit_data();
    void labelTextIsWrittenSmallerToFit();
    void captionStandsOnTheBaselineOfItsValue();
    void windowLargerThanRoomScrolls_data();
    void windowLargerThanRoomScrolls();
    void windowLargerThanScreenLiesOnIt_data();
    void windowLargerThanScreenLiesOnIt();
};

// Text set from code must emit textChanged exactly once on both kinds of control, so change
// handlers run as they do for typed text; the box must also hand back the very string it was
// given.
void TestToolkit::textSetByCodeRunsChangeHandling()
{
    QLineEdit line;
    MultiLineBox box;
    QSignalSpy lineSpy(&line, &QLineEdit::textChanged);
    QSignalSpy boxSpy(&box, &QTextEdit::textChanged);
    line.setText(QStringLiteral("typed by code"));
    box.setText(QStringLiteral("also by code"));
    QCOMPARE(lineSpy.count(), 1);
    QCOMPARE(boxSpy.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("also by code"));
}

// Columns: the key sent, the text the line holds beforehand, the code the handler must receive,
// and the text the handler must see. A plain A with no modifier arrives as lowercase 'a'; both
// Return and the keypad Enter arrive as KeyEnter.
void TestToolkit::keyHandlingSeesTextBeforeKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QString>("textSeen");
    QTest::addRow("letter") << int(Qt::Key_A) << "" << int('a') << "";
    QTest::addRow("enter") << int(Qt::Key_Return) << "ab" << KeyEnter << "ab";
    QTest::addRow("keypad enter") << int(Qt::Key_Enter) << "ab" << KeyEnter << "ab";
    QTest::addRow("backspace") << int(Qt::Key_Backspace) << "x" << KeyBackspace << "x";
}

// The handler records the code and the line's text at the moment it runs and returns false, so the
// key still reaches the line. For backspace it must see "x", not "", which shows it runs before
// the widget applies the key.
void TestToolkit::keyHandlingSeesTextBeforeKey()
{
    QFETCH(int, key);
    QFETCH(QString, startText);
    QFETCH(int, expectedCode);
    QFETCH(QString, textSeen);
    QLineEdit line;
    line.setText(startText);
    int code = -1;
    QString seen;
    KeyPressHandler::install(&line, [&](int keyAscii) {
        code = keyAscii;
        seen = line.text();
        return false;
    });
    QTest::keyClick(&line, static_cast<Qt::Key>(key), key == Qt::Key_A ? Qt::NoModifier : Qt::NoModifier);
    QCOMPARE(code, expectedCode);
    QCOMPARE(seen, textSeen);
}

// A handler that returns true for KeyEnter swallows Return, so no line break is inserted; it
// returns false for every other key, so "ab" and "c" are still typed and the result is "abc".
void TestToolkit::swallowedEnterAddsNoLineBreak()
{
    MultiLineBox box;
    KeyPressHandler::install(&box, [](int key) { return key == KeyEnter; });
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("c"));
    QCOMPARE(box.text(), QStringLiteral("abc"));
}

// Buttons are numbered in the order they are added, 0 to 3. select emits clicked with that index,
// but only when the choice changes.
void TestToolkit::optionGroupSelectsAtMostOne()
{
    QWidget parent;
    OptionGroup group;
    for (int i = 0; i < 4; ++i)
        group.add(new QRadioButton(&parent));
    QSignalSpy spy(&group, &OptionGroup::clicked);
    group.select(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    group.select(2); // already selected: no click handling
    QCOMPARE(spy.count(), 1);
    group.select(0);
    QCOMPARE(group.selected(), 0);
    QVERIFY(!group.isSelected(2));
    group.clearAll(); // clearing runs nothing and leaves none selected
    // Two clicks so far: one from select(2) and one from select(0).
    QCOMPARE(spy.count(), 2);
    QCOMPARE(group.selected(), -1);
}

// Uses real mouse clicks on a shown window, 5 pixels in from the left at half the button's height.
// A second click on the checked button must neither emit clicked nor uncheck it; a click on the
// other button moves the choice and unchecks the first.
void TestToolkit::optionGroupClickOnSelectedIsNoNewChoice()
{
    QWidget parent;
    parent.resize(200, 100);
    OptionGroup group;
    auto *first = new QRadioButton(QStringLiteral("one"), &parent);
    auto *second = new QRadioButton(QStringLiteral("two"), &parent);
    second->move(0, 40);
    group.add(first);
    group.add(second);
    parent.show();
    // Mouse events reach the buttons only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy spy(&group, &OptionGroup::clicked);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(group.selected(), 1);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(group.selected(), 1);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(group.selected(), 0);
    QVERIFY(!second->isChecked());
}

void TestToolkit::pressRunsHandlerEvenWhenDisabled()
{
    QPushButton button;
    button.setEnabled(false);
    bool ran = false;
    connect(&button, &QPushButton::clicked, this, [&] { ran = true; });
    button.click(); // Qt refuses a disabled button
    QVERIFY(!ran);
    // press reaches the clicked handlers even though the button is disabled, where click above did
    // not.
    press(&button);
    QVERIFY(ran); // at once, inside the caller
}

// Checks the Qt rule the toolkit depends on: disabling a frame disables every child, and enabling
// it again restores each child to the state it had set itself.
void TestToolkit::disabledFrameDisablesChildren()
{
    QGroupBox frame;
    auto *enabledChild = new QPushButton(&frame);
    auto *disabledChild = new QPushButton(&frame);
    disabledChild->setEnabled(false);
    frame.setEnabled(false);
    QVERIFY(!enabledChild->isEnabled());
    QVERIFY(!disabledChild->isEnabled());
    frame.setEnabled(true);
    QVERIFY(enabledChild->isEnabled());
    QVERIFY(!disabledChild->isEnabled()); // its own state is kept
}

// Rows: whether the handler stops the timer before returning, and how many ticks may arrive during
// the 50 ms wait that follows.
void TestToolkit::timerTicksOnlyBetweenHandlers_data()
{
    QTest::addColumn<bool>("stopInHandler");
    QTest::addColumn<int>("ticksAfter");
    QTest::addRow("tick waits for the handler") << false << 1;
    QTest::addRow("stop cancels the pending tick") << true << 0;
}

// The busy loop never returns to the event loop, so no tick can be delivered while it runs. With
// the timer left running, the wait expects exactly one tick rather than one per elapsed interval;
// stopping it inside the handler must drop that pending tick.
void TestToolkit::timerTicksOnlyBetweenHandlers()
{
    QFETCH(bool, stopInHandler);
    QFETCH(int, ticksAfter);
    QTimer *timer = makeTimer(this, QStringLiteral("T"), 1, true);
    int ticks = 0;
    connect(timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer->start();
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 20) {
    } // a handler that runs past the interval: the tick is due by now
    QCOMPARE(ticks, 0);
    if (stopInHandler)
        timer->stop();
    QTest::qWait(50);
    QCOMPARE(ticks, ticksAfter);
    // Deleted here so the timer does not outlive this slot.
    delete timer;
}

// Empty files are made by opening each name for writing. The list must match case-insensitively
// (UPPER.CSV is shown), leave out notes.txt and the folder named folder.csv, and sort without
// regard to case, so UPPER.CSV comes after b.csv.
void TestToolkit::fileListShowsOnlyMatchingFiles()
{
    QTemporaryDir dir;
    for (const char *name : {"b.csv", "a.csv", "notes.txt", "UPPER.CSV"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // The QFile closes when it goes out of scope, which leaves an empty file behind.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("folder.csv"));
    FileList list(QStringLiteral("*.csv"));
    list.setPath(dir.path());
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    QCOMPARE(shown, (QStringList{"a.csv", "b.csv", "UPPER.CSV"}));

    // pick selects a listed name, emits filePicked once and returns true; a name that is not
    // listed returns false.
    QSignalSpy picks(&list, &FileList::filePicked);
    QVERIFY(list.pick(QStringLiteral("b.csv")));
    QCOMPARE(picks.count(), 1);
    QCOMPARE(list.selectedFileName(), QStringLiteral("b.csv"));
    QVERIFY(!list.pick(QStringLiteral("notes.txt")));
}

// FileBrowser must build three lists as children of the given window, named Drive1, Dir1 and
// File1, at the rectangles in Places, and the file list must use the given pattern. The root holds
// only the folder Test, and t.csv lies two levels down.
void TestToolkit::fileBrowserBuildsTheTrioInItsWindow()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Test/Tests")));
    QFile test(dir.filePath(QStringLiteral("Test/Tests/t.csv")));
    QVERIFY(test.open(QIODevice::WriteOnly));
    test.close();
    QWidget window;
    const FileBrowser::Places places{QRect(0, 10, 200, 20), QRect(0, 40, 200, 100), QRect(0, 150, 200, 100)};
    FileBrowser browser(dir.path(), QStringLiteral("*.csv"), &window, places);
    // Pairs each list with the object name it must carry.
    const QList<QPair<QWidget *, QString>> lists = {{browser.driveList(), QStringLiteral("Drive1")},
                                                    {browser.folderList(), QStringLiteral("Dir1")},
                                                    {browser.fileList(), QStringLiteral("File1")}};
    for (const auto &[list, name] : lists) {
        QCOMPARE(list->objectName(), name);
        QCOMPARE(list->parentWidget(), &window);
    }
    QCOMPARE(browser.driveList()->geometry(), places.drives);
    QCOMPARE(browser.folderList()->geometry(), places.folders);
    QCOMPARE(browser.fileList()->geometry(), places.files);
    QCOMPARE(browser.fileList()->pattern(), QStringLiteral("*.csv"));

    // The file list follows the folder list, and the folder list the drive list.
    QVERIFY(browser.folderList()->setPath(dir.filePath(QStringLiteral("Test/Tests"))));
    // Opening Test/Tests in the folder list updates the file list, which then shows t.csv only.
    QCOMPARE(browser.fileList()->count(), 1);
    QCOMPARE(browser.fileList()->item(0)->text(), QStringLiteral("t.csv"));
    // Emitting driveChanged directly sends the folder list back to the drive's root, here the
    // cleaned temporary path. The file list follows and shows nothing, because the root holds no
    // csv file.
    Q_EMIT browser.driveList()->driveChanged();
    QCOMPARE(browser.folderList()->path(), QDir::cleanPath(dir.path()));
    QCOMPARE(browser.fileList()->path(), QDir::cleanPath(dir.path()));
    QCOMPARE(browser.fileList()->count(), 0);
}

// setPath on a folder that exists returns true and emits pathChanged once. A missing path or a
// plain file returns false, emits nothing and leaves the open folder as it was.
void TestToolkit::folderListFollowsAndRefusesUnreadable()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Test/Tests"));
    FolderList folders(dir.path());
    QSignalSpy spy(&folders, &FolderList::pathChanged);
    QVERIFY(folders.setPath(dir.filePath(QStringLiteral("Test/Tests"))));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(folders.path(), dir.filePath(QStringLiteral("Test/Tests")));
    // The open folder is listed under the folders above it, from the drive's root.
    QCOMPARE(folders.item(0)->data(Qt::UserRole).toString(), QDir::cleanPath(dir.path()));

    QVERIFY(!folders.setPath(dir.filePath(QStringLiteral("missing"))));
    QFile file(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!folders.setPath(file.fileName()));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(folders.path(), dir.filePath(QStringLiteral("Test/Tests")));
}

// A DriveList built on a root folder has that folder as its only checked entry, at index 0. The
// entry reports the text "c:" and the cleaned root as its path, and its item text shows the root
// with native separators.
void TestToolkit::driveListFirstEntryStandsForC()
{
    QTemporaryDir dir;
    DriveList drives(dir.path());
    QCOMPARE(drives.currentIndex(), 0);
    QCOMPARE(drives.driveText(), QStringLiteral("c:"));
    QCOMPARE(drives.drivePath(), QDir::cleanPath(dir.path()));
    QVERIFY(drives.itemText(0).contains(QDir::toNativeSeparators(QDir::cleanPath(dir.path()))));
}

// Counts its own constructions, so the test can tell when SingleInstance builds a new widget.
class Probe : public QWidget
{
public:
    // Static, so it keeps its count across slots; singleInstanceLifecycle resets it before use.
    static int built;
    Probe() { ++built; }
};
int Probe::built = 0;

// SingleInstance builds through the factory only on the first get; hide before that builds
// nothing. Hiding keeps the widget, so a later get returns the same object with its title. Once
// the window is closed and the deferred deletions have run, exists() is false, and get builds a
// fresh Probe with an empty title, bringing the count to 2.
void TestToolkit::singleInstanceLifecycle()
{
    Probe::built = 0;
    SingleInstance<Probe> instance([] { return new Probe; });
    QVERIFY(!instance.exists());
    instance.hide(); // never builds
    QCOMPARE(Probe::built, 0);
    Probe *first = instance.get();
    first->setWindowTitle(QStringLiteral("kept"));
    first->show();
    instance.hide();
    QCOMPARE(instance.get(), first);
    QCOMPARE(instance.get()->windowTitle(), QStringLiteral("kept"));
    QCOMPARE(Probe::built, 1);

    first->show();
    first->close(); // the close box
    // Runs the pending deleteLater deletions at once, without a turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!instance.exists());
    Probe *second = instance.get();
    QCOMPARE(Probe::built, 2);
    QCOMPARE(second->windowTitle(), QString());
}

// moveFocusTo must refuse, by returning false, a hidden or a disabled control and accept a shown,
// enabled one. Focus may arrive only after events are processed, hence QTRY_VERIFY.
void TestToolkit::focusOnlyToShownEnabledControls()
{
    QWidget window;
    auto *shown = new QLineEdit(&window);
    auto *hidden = new QLineEdit(&window);
    auto *disabled = new QLineEdit(&window);
    hidden->hide();
    disabled->setEnabled(false);
    window.show();
    // Focus goes only to widgets of the active window, so the slot waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!moveFocusTo(hidden));
    QVERIFY(!moveFocusTo(disabled));
    QVERIFY(moveFocusTo(shown));
    QTRY_VERIFY(shown->hasFocus());
}

// Markup must stay literal: makeLabel sets the plain text format, and the box refuses rich text,
// so "<img src=x>" comes back exactly as given.
void TestToolkit::labelsShowMarkupAsPlainText()
{
    QWidget parent;
    QLabel *label =
        makeLabel(&parent, QStringLiteral("L"), QStringLiteral("<b>x</b>"), QRect(), parent.font());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    MultiLineBox box;
    box.setText(QStringLiteral("<img src=x>"));
    QCOMPARE(box.toPlainText(), QStringLiteral("<img src=x>"));
    QVERIFY(!box.acceptRichText());
}

// Each colour set must read back the same. The label gets autoFillBackground so its colour is
// painted at all, and a disabled radio button must still paint red at (50, 15), to the right of
// its indicator. twipsRect divides by 15 twips per pixel: 240/15 = 16, 3840/15 = 256, 1215/15 = 81
// and 3255/15 = 217.
void TestToolkit::colorsReadBack()
{
    QLineEdit line;
    QPushButton button;
    QLabel label;
    MultiLineBox box;
    setBackground(&line, colors::green());
    setBackground(&button, colors::red());
    setBackground(&label, colors::green());
    setTextColor(&box, colors::green());
    QCOMPARE(background(&line), colors::green());
    QCOMPARE(background(&button), colors::red());
    QCOMPARE(background(&label), colors::green());
    QVERIFY(label.autoFillBackground());
    QCOMPARE(textColor(&box), colors::green());
    QRadioButton option;
    option.resize(60, 30);
    setBackground(&option, colors::red());
    option.setEnabled(false);
    QCOMPARE(option.grab().toImage().pixelColor(50, 15), colors::red());
    QCOMPARE(twipsRect(240, 3840, 1215, 3255), QRect(16, 256, 81, 217));
}

// Rows cover plain text, CR LF, a lone CR and LF, a no-break space, the Unicode line and paragraph
// separators, and a tab next to markup.
void TestToolkit::multiLineBoxShowsWhatSessionRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("plain") << QStringLiteral("Boston, MA");
    QTest::addRow("CR LF") << QStringLiteral("a\r\nb");
    QTest::addRow("lone CR and LF") << QStringLiteral("a\rb\nc\r");
    QTest::addRow("no-break space") << QStringLiteral("a\u00a0b");
    QTest::addRow("separators") << QStringLiteral("a\u2028b\u2029c");
    QTest::addRow("tab and markup") << QStringLiteral("<b>x</b>\ty");
}

// For every row, text() after setText must equal shownText applied to the same input, so any
// change the box makes to the text is made identically by shownText.
void TestToolkit::multiLineBoxShowsWhatSessionRecords()
{
    // The session records the texts of a step as the boxes show them.
    QFETCH(QString, text);
    MultiLineBox box;
    box.setText(text);
    QCOMPARE(box.text(), quorbel::shownText(text));
}

// Columns: the text, whether the box must show only its start, and whether it must switch to
// wrapping anywhere. Short and long texts with blanks are shown whole. A mebibyte with blanks (11
// × 100000 characters) is cut but still wraps at words; a single word just over longestWord is
// shown whole but wraps anywhere.
void TestToolkit::longTextShowsItsStartAndKeepsTheWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inPart");
    QTest::addColumn<bool>("wrappedAnywhere");
    // The 'x' fill is replaced at once by letters cycling a to z, so index 27 holds 'b' and the
    // text has no blank at all.
    QString blankFree(1024 * 1024, u'x');
    for (qsizetype i = 0; i < blankFree.size(); ++i)
        blankFree[i] = QChar(char16_t(u'a' + i % 26));
    QTest::addRow("ordinary") << QStringLiteral("The Capital of : Alabama") << false << false;
    QTest::addRow("ordinary, long") << QStringLiteral("word ").repeated(3000) << false << false;
    QTest::addRow("blank-free MiB") << blankFree << true << true;
    QTest::addRow("MiB with blanks") << QStringLiteral("Montgomery ").repeated(100000) << true << false;
    QTest::addRow("one long word") << QStringLiteral("x").repeated(MultiLineBox::longestWord + 1) << false
                                   << true;
    // A surrogate pair across the cut stays whole in what is shown: the fixture puts
    // a high surrogate exactly on the last place the cut would keep.
    const QString pairs = QStringLiteral("\U0001F600 ").repeated(20000);
    QVERIFY(pairs.at(MultiLineBox::shownCharacters - 1).isHighSurrogate());
    QTest::addRow("pair at the cut") << pairs << true << false;
}

// Qt would take minutes to lay out a blank-free megabyte; the box shows the start
// of such a text and still hands back all of it.
void TestToolkit::longTextShowsItsStartAndKeepsTheWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, inPart);
    QFETCH(bool, wrappedAnywhere);
    MultiLineBox box;
    box.resize(300, 60);
    box.setTextAlignment(Qt::AlignHCenter);
    box.show();
    QSignalSpy changes(&box, &QTextEdit::textChanged);
    // A shown box with a fixed size and centred alignment gets the text, so the cut, the wrap mode
    // and the alignment are all checked on real layout.
    box.setText(text);

    // setText must emit textChanged once even when it shows only part of the text, and text() must
    // still return all of it.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.isShownInPart(), inPart);
    const QString shown = box.toPlainText();
    // The part shown is a prefix of the text. It is shorter exactly when the box says it shows a
    // part, and it never exceeds shownCharacters.
    QVERIFY(text.startsWith(shown));
    QCOMPARE(shown.size() < text.size(), inPart);
    QVERIFY(shown.size() <= MultiLineBox::shownCharacters);
    // The part shown never ends on a high surrogate, so a pair straddling the cut is dropped whole
    // rather than split.
    QVERIFY(!shown.isEmpty() && !shown.back().isHighSurrogate());
    QCOMPARE(box.document()->firstBlock().text().left(20), text.left(20));
    // Alignment set before setText must survive the switch between wrap modes.
    QCOMPARE(box.wordWrapMode() == QTextOption::WrapAnywhere, wrappedAnywhere);
    QCOMPARE(box.textAlignment(), Qt::AlignHCenter);

    // The next text starts afresh: shown whole and wrapped as ordinary text is.
    box.setText(QStringLiteral("Juneau"));
    QCOMPARE(box.text(), QStringLiteral("Juneau"));
    QVERIFY(!box.isShownInPart());
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// At twice shownCharacters the box shows only a part. Typing Z at the start must give Z followed
// by the whole original text, so editing the part shown keeps the part not shown.
void TestToolkit::typingKeepsTheTextNotShown()
{
    const QString text = QStringLiteral("y").repeated(MultiLineBox::shownCharacters * 2);
    MultiLineBox box;
    box.show();
    box.setText(text);
    box.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&box, QStringLiteral("Z"));
    QCOMPARE(box.text(), QStringLiteral("Z") + text);
}

// Columns: the place in twips, the font size in points, and whether the scroll bar is always
// shown. The first rectangle starts at 1920/15 = 128, 2040/15 = 136 pixels and is 4455/15 = 297
// pixels wide.
void TestToolkit::boxScrollsTextThatDoesNotFit_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("alwaysScrollBar");
    // The main window's question boxes at their first size, larger and smaller; an answer box.
    QTest::addRow("question part") << twipsRect(1920, 2040, 4455, 880) << 18.0 << false;
    QTest::addRow("question part, larger") << twipsRect(1920, 2040, 4455, 880) << 24.0 << false;
    QTest::addRow("question part, smaller") << twipsRect(6720, 2040, 4575, 880) << 10.0 << false;
    QTest::addRow("answer") << twipsRect(720, 600, 8895, 975) << 14.25 << true;
}

// Columns: the font size the box is built with, and the size set while it is still hidden.
void TestToolkit::boxHiddenAtFirstShowsWholeLines_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("laterPoints");
    // As the main window's question boxes: hidden when the window first shows, their
    // font made larger or smaller before they show.
    QTest::addRow("font kept") << 18.0 << 18.0;
    QTest::addRow("larger while hidden") << 18.0 << 24.0;
    QTest::addRow("smaller while hidden") << 18.0 << 10.0;
}

// The box is built hidden, the window shows, and the font changes before the box shows with a text
// three passages long. The viewport must hold whole lines: with a 58 px view and 25 px lines,
// int(58/25) = 2 lines fit and 8 px would be cut, which fails the 1.5 px limit. The single scroll
// step must equal the rounded line spacing of the font set while hidden.
void TestToolkit::boxHiddenAtFirstShowsWholeLines()
{
    QFETCH(double, points);
    QFETCH(double, laterPoints);

    QWidget window;
    window.resize(800, 600);
    const QRect place = twipsRect(1920, 2040, 4455, 880);
    MultiLineBox *box =
        makeMultiLineBox(&window, QStringLiteral("Box"), place, comicFont(points), Qt::AlignCenter, false);
    box->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFont(comicFont(laterPoints));
    const QString passage = QStringLiteral("Read the passage below with care, then choose the word that best "
                                           "completes the sentence it ends with : ");
    box->setText(passage + passage + passage);
    box->show();
    QTRY_VERIFY(box->verticalScrollBar()->maximum() > 0);

    const QTextLayout *layout = box->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 1);
    // Line height is taken from the distance between the tops of the first two laid-out lines.
    const qreal line = layout->lineAt(1).y() - layout->lineAt(0).y();
    // The usable height is the viewport less the document margin at the top and at the bottom.
    const qreal shown = box->viewport()->height() - 2 * box->document()->documentMargin();
    const qreal cut = shown - int(shown / line) * line;
    QVERIFY2(cut <= 1.5, qPrintable(QStringLiteral("%1 of a line of %2 shown").arg(cut).arg(line)));
    QCOMPARE(box->verticalScrollBar()->singleStep(), qRound(QFontMetricsF(box->font()).lineSpacing()));
}

// The box must keep its exact place in both cases. A one-line text gives no scroll range, and the
// bar shows only when forced; a long text gives a range and a visible bar, which narrows the view
// but not the box.
void TestToolkit::boxScrollsTextThatDoesNotFit()
{
    QFETCH(QRect, place);
    QFETCH(double, points);
    QFETCH(bool, alwaysScrollBar);

    QWidget window;
    window.resize(800, 600);
    MultiLineBox *box = makeMultiLineBox(&window, QStringLiteral("Box"), place, comicFont(points),
                                         Qt::AlignCenter, alwaysScrollBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->geometry(), place);
    QScrollBar *bar = box->verticalScrollBar();

    box->setText(QStringLiteral("The Capital of : "));
    QTRY_COMPARE(bar->maximum(), 0);
    QCOMPARE(bar->isVisible(), alwaysScrollBar);

    const QString passage =
        QStringLiteral("Read the passage below with care, then choose the word that best completes "
                       "the sentence it ends with, which goes on for longer than the box is high : ");
    box->setText(passage + passage);
    QTRY_VERIFY(bar->maximum() > 0);
    QVERIFY(bar->isVisible());
    QCOMPARE(box->geometry(), place); // the box keeps its place; only its view is narrower

    // The view ends where a line ends: the line after the last one shown is not cut through its letters.
    const QTextLayout *layout = box->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 1);
    const qreal line = layout->lineAt(1).y() - layout->lineAt(0).y();
    const qreal margin = box->document()->documentMargin();
    const qreal shown = box->viewport()->height() - 2 * margin;
    // At least one whole line must fit, or the cut test below would pass on an empty view.
    QVERIFY2(shown >= line, qPrintable(QStringLiteral("%1 for lines of %2").arg(shown).arg(line)));
    const qreal cut = shown - int(shown / line) * line;
    QVERIFY2(cut <= 1.5, qPrintable(QStringLiteral("%1 of a line of %2 shown").arg(cut).arg(line)));

    // Scrolling brings the end of the text into view.
    const QPoint topLeft(2, int(margin) + 2);
    const int topBefore = box->cursorForPosition(topLeft).position();
    bar->setValue(bar->maximum());
    // Two pixels above the viewport's bottom at mid-width, which must land on the last layout line
    // once scrolled to the maximum.
    const QTextCursor lastShown =
        box->cursorForPosition(QPoint(box->viewport()->width() / 2, box->viewport()->height() - 2));
    QVERIFY(box->cursorForPosition(topLeft).position() > topBefore);
    // lineForTextPosition maps the cursor's position within its block to a layout line, whose
    // number is compared with the index of the last line.
    QVERIFY2(lastShown.block().layout()->lineForTextPosition(lastShown.positionInBlock()).lineNumber() ==
                 layout->lineCount() - 1,
             "the last line is shown at the bottom");
}

// Columns: the label's font, its place, its text, and whether the font must shrink to fit. A short
// title fits at 20.25 points; a long title and a wide-font warning must shrink.
void TestToolkit::labelTextIsWrittenSmallerToFit_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");
    const QRect title = twipsRect(1920, 960, 9375, 735);
    const QFont titleFont = comicFont(20.25, true, true);
    QTest::addRow("short title") << titleFont << title << QStringLiteral("State Capitals") << false;
    QTest::addRow("long title")
        << titleFont << title
        << QStringLiteral(
               "Reading Comprehension for the Upper School, Autumn Term, Part One, with the Extra Passages")
        << true;
    QTest::addRow("chooser warning, wide font")
        << QFont(QStringLiteral("DejaVu Sans"), 11) << twipsRect(0, 480, 3735, 375)
        << QStringLiteral("Any test currently in progress will be lost.") << true;
}

void TestToolkit::labelTextIsWrittenSmallerToFit()
{
    QFETCH(QFont, font);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, smaller);

    QWidget window;
    QLabel *label = makeLabel(&window, QStringLiteral("Label"), text, place, font, Qt::AlignCenter);
    // fitTextToLabel must keep the label's place and underline and make the font smaller only when
    // needed. At the chosen size the centred, word-wrapped text must fit in the rectangle.
    fitTextToLabel(label, 6);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->font().pointSizeF() < font.pointSizeF(), smaller);
    QCOMPARE(label->font().underline(), font.underline());
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(place.width())
                            .arg(place.height())));
    // A wider text in the same room would not fit at the chosen size: it is no smaller than needed.
    if (smaller) {
        // At 0.5 points more the text must overflow, so the chosen size is within half a point of
        // the largest that fits.
        QFont larger = label->font();
        larger.setPointSizeF(larger.pointSizeF() + 0.5);
        const QRect tooBig = QFontMetrics(larger).boundingRect(label->contentsRect(),
                                                               Qt::AlignCenter | Qt::TextWordWrap, text);
        QVERIFY(tooBig.height() > place.height() || tooBig.width() > place.width());
    }

    // A short text afterwards is shown at the label's own size again.
    label->setText(QStringLiteral("Quiz"));
    // Fitting a short text afterwards brings back the exact original point size, so the label's
    // own size is kept apart from the shrunk one.
    fitTextToLabel(label, 6);
    QCOMPARE(label->font().pointSizeF(), font.pointSizeF());
}

// Caption and count use different sizes and places. alignBaselineWith must leave the caption's
// rectangle as it was, yet their painted baselines must lie within one pixel of each other.
void TestToolkit::captionStandsOnTheBaselineOfItsValue()
{
    QWidget window;
    QLabel *caption = makeLabel(&window, QStringLiteral("of"), QStringLiteral("Questions:"),
                                twipsRect(3120, 120, 975, 375), comicFont(9.75));
    QLabel *count =
        makeLabel(&window, QStringLiteral("TotalNumber"), QStringLiteral("50"),
                  twipsRect(4200, 120, 735, 375), comicFont(12), Qt::AlignRight | Qt::AlignVCenter);
    alignBaselineWith(caption, count);
    QCOMPARE(caption->geometry(), twipsRect(3120, 120, 975, 375));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The lowest ink of the last character of each text, found in what is painted: the
    // colon and the 0 stand on the baseline.
    const auto baselineRow = [](QLabel *label) {
        const QImage image = label->grab().toImage();
        const QColor background = image.pixelColor(0, 0);
        const auto inked = [&](int x, int y) { return image.pixelColor(x, y) != background; };
        int right = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (inked(x, y))
                    right = x;
        int lowest = -1;
        for (int x = qMax(0, right - 2); x <= right; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (inked(x, y))
                    lowest = qMax(lowest, y);
        return label->y() + lowest;
    };
    QVERIFY(qAbs(baselineRow(caption) - baselineRow(count)) <= 1);
}

namespace {
// Placed puts buttons at fixed rectangles through makeButton, LaidOut stacks them in a
// QVBoxLayout, and MainWindow places them on a fixed 600 x 500 holder under a menu bar.
enum class WindowKind { Placed, LaidOut, MainWindow };

// A 600 x 500 window whose buttons sit at its corners, built as the program's windows are.
std::unique_ptr<QWidget> cornerWindow(WindowKind kind, QList<QPushButton *> &buttons)
{
    const QSize full(600, 500);
    std::unique_ptr<QWidget> window;
    QWidget *holder = nullptr;
    if (kind == WindowKind::MainWindow) {
        auto *main = new QMainWindow;
        main->menuBar()->addMenu(QStringLiteral("&File"));
        holder = new QWidget(main);
        holder->setFixedSize(full);
        main->setCentralWidget(holder);
        window.reset(main);
    } else {
        window = std::make_unique<QWidget>();
        holder = window.get();
    }
    // With 80 x 30 buttons, 520 + 80 = 600 and 470 + 30 = 500, so the right and bottom buttons
    // touch the window's edges.
    const QList<QPoint> corners{{0, 0}, {520, 0}, {0, 470}, {520, 470}};
    if (kind == WindowKind::LaidOut) {
        auto *layout = new QVBoxLayout(holder);
        // Only the number of corners is used here; the layout chooses the positions.
        for (int i = 0; i < corners.size(); ++i)
            layout->addWidget(new QPushButton(QStringLiteral("B%1").arg(i), holder));
    } else {
        for (const QPoint &corner : corners)
            makeButton(holder, QStringLiteral("B%1").arg(buttons.size()), QStringLiteral("B"),
                       QRect(corner, QSize(80, 30)), QFont());
    }
    // Collects the buttons and names them B0 to B3 in the order found, so every kind names them
    // alike.
    buttons = holder->findChildren<QPushButton *>();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setObjectName(QStringLiteral("B%1").arg(i));
    // Links B3 to B2, B2 to B1 and B1 to B0, the reverse of creation order, so a fit that rebuilt
    // the default order would be noticed.
    for (int i = buttons.size() - 1; i > 0; --i) // a tab order of its own: last to first
        QWidget::setTabOrder(buttons[i], buttons[i - 1]);
    buttons.last()->hide(); // hidden by the window, as the program hides controls
    // The main window is fixed at its size hint, which adds the menu bar to the 600 x 500 holder;
    // the other kinds are fixed at 600 x 500.
    window->setFixedSize(kind == WindowKind::MainWindow ? window->sizeHint() : full);
    return window;
}
} // namespace

// Each kind meets a room that fits (1024 x 768), one too low (900 x 400), one too narrow (400 x
// 700) and one too small both ways (300 x 200).
void TestToolkit::windowLargerThanRoomScrolls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("scrolls");
    const QList<QPair<const char *, WindowKind>> kinds{{"placed", WindowKind::Placed},
                                                       {"laid out", WindowKind::LaidOut},
                                                       {"main window", WindowKind::MainWindow}};
    for (const auto &[name, kind] : kinds) {
        QTest::addRow("%s, room to spare", name) << int(kind) << QSize(1024, 768) << false;
        QTest::addRow("%s, too low", name) << int(kind) << QSize(900, 400) << true;
        QTest::addRow("%s, too narrow", name) << int(kind) << QSize(400, 700) << true;
        QTest::addRow("%s, too small", name) << int(kind) << QSize(300, 200) << true;
    }
}

// fitWindowInto must add a scroll area exactly when the room is smaller than the window;
// screenFitArea returns that area, or null when there is none.
void TestToolkit::windowLargerThanRoomScrolls()
{
    QFETCH(int, kind);
    QFETCH(QSize, room);
    QFETCH(bool, scrolls);
    QList<QPushButton *> buttons;
    std::unique_ptr<QWidget> window = cornerWindow(WindowKind(kind), buttons);
    const QSize full = window->size();
    // Walks nextInFocusChain from the hidden last button and collects the buttons in the order
    // met. It stops at 100 steps so a chain that skips a button cannot loop forever.
    const auto tabOrderOf = [&buttons] {
        QList<QWidget *> order;
        QWidget *w = buttons.last();
        for (int i = 0; i < 100 && order.size() < buttons.size(); ++i, w = w->nextInFocusChain())
            if (buttons.contains(w))
                order << w;
        return order;
    };
    const QList<QWidget *> tabOrder = tabOrderOf();

    fitWindowInto(window.get(), room);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(screenFitArea(window.get()) != nullptr, scrolls);
    if (!scrolls) {
        QCOMPARE(window->size(), full);
        return;
    }
    // Within the room, still of one fixed size, the content at its full size.
    QVERIFY(window->width() <= room.width() && window->height() <= room.height());
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QScrollArea *area = screenFitArea(window.get());
    QVERIFY(area->widget());
    // The scrolled content keeps its full size: for a main window that is the 600 x 500 holder,
    // with the menu bar outside the area and still visible; for the other kinds it is the whole
    // window's size.
    QCOMPARE(area->widget()->size(), kind == int(WindowKind::MainWindow) ? QSize(600, 500) : full);
    if (kind == int(WindowKind::MainWindow))
        QVERIFY(window->findChild<QMenuBar *>()->isVisible());
    // Every control is still found by name, keeps its tab order and whether it shows,
    // and can be scrolled wholly into view.
    for (QPushButton *button : buttons)
        QCOMPARE(window->findChild<QPushButton *>(button->objectName()), button);
    QCOMPARE(tabOrderOf(), tabOrder);
    // A layout still places its controls, one below the other.
    if (kind == int(WindowKind::LaidOut))
        QTRY_VERIFY(buttons.at(1)->y() >= buttons.at(0)->geometry().bottom());
    QVERIFY(buttons.last()->isHidden());
    for (QPushButton *button : buttons.mid(0, buttons.size() - 1)) {
        QVERIFY(button->isVisible());
        // Focus by tab reason; the check that follows expects the area to have scrolled the
        // focused button into view.
        button->setFocus(Qt::TabFocusReason);
        // The button's rectangle in viewport coordinates, for comparison with the viewport's own
        // rectangle.
        const QRect place(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
        const QRect shown = area->viewport()->rect();
        // Wholly in view when it can be; a control wider than the view shows a part.
        const bool fits = place.width() <= shown.width() && place.height() <= shown.height();
        QVERIFY2(fits ? shown.contains(place) : shown.intersects(place), qPrintable(button->objectName()));
    }

    // Given room again, the window takes its full size back; the content does not move.
    fitWindowInto(window.get(), QSize(2000, 2000));
    QCOMPARE(window->size(), full);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
}

// Rows: the window's top-left relative to the available area before fitting, off screen above and
// to the left, centred on the window's 200 x 150 excess, or below and to the right.
void TestToolkit::windowLargerThanScreenLiesOnIt_data()
{
    QTest::addColumn<QPoint>("placed"); // where the window had been put, from the screen's corner
    QTest::addRow("above and left") << QPoint(-300, -200);
    QTest::addRow("centred on the larger size") << QPoint(-100, -50);
    QTest::addRow("below and right") << QPoint(500, 400);
}

// The window is 200 x 150 larger than the available area and holds a button beyond it. After it is
// moved and fitWindowToScreen runs, it must have a scroll area, and its frame, title bar included,
// must lie within the available area.
void TestToolkit::windowLargerThanScreenLiesOnIt()
{
    QFETCH(QPoint, placed);
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect available = screen->availableGeometry();
    QWidget window;
    auto *far = new QPushButton(QStringLiteral("far"), &window);
    far->setGeometry(available.width() + 100, available.height() + 100, 80, 30);
    window.setFixedSize(available.size() + QSize(200, 150));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(available.topLeft() + placed);
    fitWindowToScreen(&window);
    QVERIFY(screenFitArea(&window));
    QTRY_VERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
}

// Creates the application object the widgets need and runs every slot. The moc output is included
// here because TestToolkit, a Q_OBJECT class, is declared in this .cpp file.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
