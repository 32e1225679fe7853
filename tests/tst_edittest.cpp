// The Edit Test window: a whole test in a table, changed, taken back and saved again.

#include "app/program.h"
#include "edittest/edittestwindow.h"
#include "edittest/testtable.h"
#include "mainwindow/quorbelwindow.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"

#include "filesizelimit.h"
#include "fixtures.h"
#include "guitest.h"
#include "testenvironment.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace quorbel;

namespace {

QString fixture()
{
    return QStringLiteral(QUORBEL_TEST_DATA "/edittest/capitals.csv");
}

// The fixture's test as it reads: own wrong choices (one to three), categories, and rules.
QVector<Question> fixtureQuestions()
{
    const QString capital = QStringLiteral("The Capital of : ");
    // Fields in order: number, stationary part, fluid part, answer, own wrong choices, category.
    // Question 4 has no wrong choices, and questions 5 and 6 have no category.
    return {
        {"1", capital, "France", "Paris", {"Lyon", "Marseille"}, "Europe"},
        {"2", capital, "Spain", "Madrid", {"Seville"}, "Europe"},
        {"3", capital, "Peru", "Lima", {"Cusco", "Arequipa", "Trujillo"}, "Americas"},
        {"4", capital, "Chile", "Santiago", {}, "Americas"},
        {"5", "Is it : ", "2 + 2 = 5", "False", {"True"}, ""},
        {"6", capital, "Japan", "Tokyo", {"Osaka", "Kyoto"}, ""},
    };
}

// Must match the rules the fixture file holds, since opening it is compared against these.
TestRules fixtureRules()
{
    TestRules rules;
    rules.timeLimitMinutes = 20;
    rules.draw = 2;
    rules.drawPerCategory = true;
    return rules;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The bytes of a PNG of the given size in one colour.
QByteArray pngBytes(int width, int height, QColor colour)
{
    // A one-colour RGB32 image encoded to PNG in memory, so tests need no picture files of their
    // own.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Creates the parent folders, then writes the bytes, checking that all of them were written.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class EditTestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOwnPartsAndRules();
    void savingUnchangedKeepsTheBytes();
    void editsUndoneAndRedone();
    void rowKeys_data();
    void rowKeys();
    void findingsNameTheirRow();
    void failedSaveKeepsTheFile_data();
    void failedSaveKeepsTheFile();
    void closingAsks_data();
    void closingAsks();
    void endMarkerInACellIsNotSaved();
    void fileMenuOpensTheEditor();
    void endingTheProgramAsksFirst();
    void keepsMediaItDoesNotTouch();
    void choosesPicturesAndSounds();
    void saveAsTakesMediaAlong();
    void refusesMedia_data();
    void refusesMedia();

private:
    // Opens a copy of the fixture in a new window; what it tells is kept in m_told.
    void openCopy();
    // An index into the open window's table, so the window must be open first.
    QModelIndex cell(int row, int column) const { return m_window->table()->index(row, column); }
    bool trigger(const QString &action) { return test::triggerAction(m_window.get(), action); }

    // Made fresh in init and removed in cleanup, so each test starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<EditTestWindow> m_window;
    // One "title|text" entry for each message the window told.
    QStringList m_told;
};

void EditTestTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_told.clear();
}

void EditTestTest::cleanup()
{
    // The window goes first, and the folder gets owner read, write and execute back, since
    // failedSaveKeepsTheFile may leave it read-only, which would stop QTemporaryDir removing its
    // contents.
    m_window.reset();
    if (m_dir)
        QFile::setPermissions(m_dir->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_dir.reset();
}

void EditTestTest::openCopy()
{
    m_path = m_dir->filePath(QStringLiteral("capitals.csv"));
    QVERIFY(QFile::copy(fixture(), m_path));
    // Read and write for the owner, so the window can save over the copy whatever permissions the
    // fixture has.
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    m_window = std::make_unique<EditTestWindow>();
    m_window->tell = [this](const QString &title, const QString &text) { m_told << title + u'|' + text; };
    // Any question about saving fails the test; tests that expect one install their own answer.
    m_window->askToSave = [](const QString &) {
        QTest::qFail("asked to save unexpectedly", __FILE__, __LINE__);
        return EditTestWindow::CloseAnswer::Cancel;
    };
    QVERIFY(m_window->openTest(m_path));
    m_window->show();
    // Waits until the window is on screen, so key clicks and focus reach it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void EditTestTest::opensOwnPartsAndRules()
{
    openCopy();
    TestTable *table = m_window->table();
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->questions(), fixtureQuestions());
    QCOMPARE(table->rules(), fixtureRules());
    QCOMPARE(test::control<QLineEdit>(m_window.get(), QStringLiteral("txtEditTitle"))->text(),
             QStringLiteral("Capitals"));
    QCOMPARE(test::control<QSpinBox>(m_window.get(), QStringLiteral("spnTimeLimit"))->value(), 20);
    QCOMPARE(test::control<QSpinBox>(m_window.get(), QStringLiteral("spnDraw"))->value(), 2);
    QVERIFY(test::control<QCheckBox>(m_window.get(), QStringLiteral("chkDrawPerCategory"))->isChecked());
    // One column a part, in the file's order; every wrong choice in its own column.
    QCOMPARE(table->data(cell(2, TestTable::WrongChoice3)).toString(), QStringLiteral("Trujillo"));
    QCOMPARE(table->data(cell(1, TestTable::Category)).toString(), QStringLiteral("Europe"));
    QCOMPARE(table->headerData(TestTable::Stationary, Qt::Horizontal).toString(),
             QStringLiteral("Stationary part"));
    QVERIFY(!m_window->isModified());
    // The window title begins with the file's name.
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("capitals.csv")));
}

void EditTestTest::savingUnchangedKeepsTheBytes()
{
    openCopy();
    QVERIFY(m_window->save());
    // Saving with no edits must give the fixture's bytes back exactly.
    QCOMPARE(fileBytes(m_path), fileBytes(fixture()));
}

// Every kind of edit, each taken back with Ctrl+Z and done again with Ctrl+Shift+Z, and what
// is saved is exactly the test as edited.
void EditTestTest::editsUndoneAndRedone()
{
    openCopy();
    TestTable *table = m_window->table();
    auto *view = test::control<QTableView>(m_window.get(), QStringLiteral("tblQuestions"));
    QVector<Question> expected = fixtureQuestions();

    // A cell typed into through the table's own editor.
    view->setCurrentIndex(cell(1, TestTable::Answer));
    // Opens the view's own cell editor, a QLineEdit child of the view, so the typing goes through
    // the delegate as a user's would.
    view->edit(cell(1, TestTable::Answer));
    QLineEdit *editor = view->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Madrid!"));
    QTest::keyClick(editor, Qt::Key_Return);
    expected[1].answer = QStringLiteral("Madrid!");
    // The editor hands its text over once the key is handled.
    QTRY_COMPARE(table->questions(), expected);
    QVERIFY(m_window->isModified());

    // A second wrong choice typed beside an empty first one is the first in the file.
    QVERIFY(table->setData(cell(3, TestTable::WrongChoice2), QStringLiteral("Valparaiso")));
    expected[3].wrongChoices = {QStringLiteral("Valparaiso")};
    QCOMPARE(table->questions(), expected);

    // A row added below row 5, filled, then moved up to the top; row 2 deleted.
    view->setCurrentIndex(cell(4, TestTable::Number));
    // Add Row puts a new row below the current one, at index 5, and makes it current.
    press(test::control<QPushButton>(m_window.get(), QStringLiteral("btnAddRow")));
    QCOMPARE(view->currentIndex().row(), 5);
    // Eight values, two of them empty; the step count below counts only the six cells that get
    // text.
    const QStringList typed{"7", "The Capital of : ", "Italy", "Rome", "Milan", "", "", "Europe"};
    for (int column = 0; column < TestTable::ColumnCount; ++column)
        QVERIFY(table->setData(cell(5, column), typed.at(column)));
    const Question added{"7", "The Capital of : ", "Italy", "Rome", {"Milan"}, "Europe"};
    expected.insert(5, added);
    QCOMPARE(table->questions(), expected);
    // Five moves take the new row from index 5 to 0, and the current row follows it.
    for (int i = 0; i < 5; ++i)
        press(test::control<QPushButton>(m_window.get(), QStringLiteral("btnMoveUp")));
    QCOMPARE(view->currentIndex().row(), 0);
    expected.move(5, 0);
    QCOMPARE(table->questions(), expected);
    // Deletes index 2, the old question 2 now that the new row stands first.
    view->setCurrentIndex(cell(2, TestTable::Fluid));
    press(test::control<QPushButton>(m_window.get(), QStringLiteral("btnDeleteRow")));
    expected.removeAt(2);
    QCOMPARE(table->questions(), expected);

    // The title and the settings, which are edits like any other.
    auto *title = test::control<QLineEdit>(m_window.get(), QStringLiteral("txtEditTitle"));
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("World Capitals"));
    test::control<QSpinBox>(m_window.get(), QStringLiteral("spnTimeLimit"))->setValue(0);
    test::control<QCheckBox>(m_window.get(), QStringLiteral("chkDrawPerCategory"))->setChecked(false);
    TestRules rules = fixtureRules();
    rules.timeLimitMinutes = 0;
    rules.drawPerCategory = false;
    QCOMPARE(table->title(), QStringLiteral("World Capitals"));
    QCOMPARE(table->rules(), rules);

    // Back to the file as it was, one step at a time; the typed title is one step.
    QUndoStack *undo = table->undoStack();
    // 2 + 1 + 6 + 5 + 1 + 3 = 18 steps, in the order listed in the next comment.
    const int steps = undo->count();
    // Two cells, the row added and its six filled cells, five moves, the deletion, the
    // title and two settings.
    QCOMPARE(steps, 2 + 1 + 6 + 5 + 1 + 3);
    // Ctrl+Z in the title is the window's undo, not the field's own: the last step goes.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(test::control<QCheckBox>(m_window.get(), QStringLiteral("chkDrawPerCategory"))->isChecked());
    QCOMPARE(title->text(), QStringLiteral("World Capitals"));
    // With focus back in the table, the other 17 undos return everything to the fixture, including
    // the title field.
    view->setFocus();
    for (int i = 1; i < steps; ++i)
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table->questions(), fixtureQuestions());
    QCOMPARE(table->title(), QStringLiteral("Capitals"));
    QCOMPARE(table->rules(), fixtureRules());
    QCOMPARE(title->text(), QStringLiteral("Capitals"));
    QCOMPARE(test::control<QSpinBox>(m_window.get(), QStringLiteral("spnTimeLimit"))->value(), 20);
    // Undoing every step leaves the window unmodified, with nothing left to undo.
    QVERIFY(!m_window->isModified());
    QVERIFY(!undo->canUndo());

    // Ctrl+Shift+Z redoes all 18 steps, back to the edited test.
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(table->questions(), expected);
    QCOMPARE(table->title(), QStringLiteral("World Capitals"));
    QCOMPARE(table->rules(), rules);
    QVERIFY(!test::control<QCheckBox>(m_window.get(), QStringLiteral("chkDrawPerCategory"))->isChecked());

    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(m_told.isEmpty());
    QVERIFY(!m_window->isModified());
    // Ctrl+S wrote the new title, the edited questions and the changed rules, exactly as the
    // formatter makes them, with no message told.
    QCOMPARE(fileBytes(m_path), formatTestFile(QStringLiteral("World Capitals"), expected, rules));
    const Expected<TestFile> back = readTestFile(m_path);
    QVERIFY(back);
    QCOMPARE(back->questions, expected);
}

// Every row starts from index 2, question 3. Insert leaves it on the new empty row at 3,
// Ctrl+Delete stays at 2, and Alt+Up or Alt+Down follows the moved question.
void EditTestTest::rowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("numbers"); // the numbers of the rows afterwards
    QTest::addColumn<int>("current");
    QTest::addRow("Insert adds a row below")
        << int(Qt::Key_Insert) << int(Qt::NoModifier) << QStringList{"1", "2", "3", "", "4", "5", "6"} << 3;
    QTest::addRow("Ctrl+Delete deletes")
        << int(Qt::Key_Delete) << int(Qt::ControlModifier) << QStringList{"1", "2", "4", "5", "6"} << 2;
    QTest::addRow("Alt+Up moves up") << int(Qt::Key_Up) << int(Qt::AltModifier)
                                     << QStringList{"1", "3", "2", "4", "5", "6"} << 1;
    QTest::addRow("Alt+Down moves down")
        << int(Qt::Key_Down) << int(Qt::AltModifier) << QStringList{"1", "2", "4", "3", "5", "6"} << 3;
}

void EditTestTest::rowKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, numbers);
    QFETCH(int, current);
    openCopy();
    auto *view = test::control<QTableView>(m_window.get(), QStringLiteral("tblQuestions"));
    view->setFocus();
    view->setCurrentIndex(cell(2, TestTable::Stationary));
    // The data columns hold ints; they are cast back to a key and modifiers here.
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QStringList shown;
    for (const Question &q : m_window->table()->questions())
        shown << q.number;
    QCOMPARE(shown, numbers);
    QCOMPARE(view->currentIndex().row(), current);
    // One step back is the file again.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->table()->questions(), fixtureQuestions());
}

// A wrong choice typed equal to the answer is named on its row, marked there, and the
// finding leads back to the row.
void EditTestTest::findingsNameTheirRow()
{
    openCopy();
    TestTable *table = m_window->table();
    auto *findings = test::control<QListWidget>(m_window.get(), QStringLiteral("lstFindings"));
    const QString wrong = QStringLiteral(
        "warning: row 6: A wrong choice of question 6 is its answer \u201CTokyo\u201D; it is not "
        "offered.");
    QVERIFY(!listTexts(findings).contains(wrong));
    // The vertical headers number the rows from 1, plain while a row has no finding.
    QCOMPARE(table->headerData(5, Qt::Vertical).toString(), QStringLiteral("6"));
    QCOMPARE(table->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));

    // Japan's own wrong choices are Osaka and Kyoto; a third equal to its answer Tokyo raises the
    // warning.
    QVERIFY(table->setData(cell(5, TestTable::WrongChoice3), QStringLiteral("Tokyo")));
    QVERIFY2(listTexts(findings).contains(wrong), qPrintable(listTexts(findings).join(u'\n')));
    const auto found =
        std::find_if(m_window->findings().cbegin(), m_window->findings().cend(),
                     [](const Finding &f) { return f.message.contains(QLatin1String("Tokyo")); });
    QVERIFY(found != m_window->findings().cend());
    // The finding's line is the row number, index 5 + 1.
    QCOMPARE(found->line, 6);
    // A row with a finding has a warning sign before its number, and its cells carry the finding
    // as a tooltip; other rows have none.
    QCOMPARE(table->headerData(5, Qt::Vertical).toString(), QStringLiteral("\u26A0 6"));
    QVERIFY(
        table->data(cell(5, TestTable::Fluid), Qt::ToolTipRole).toString().contains(QLatin1String("Tokyo")));
    QVERIFY(table->data(cell(4, TestTable::Fluid), Qt::ToolTipRole).isNull());

    // Moved, the question and its finding go to row 4 together.
    auto *view = test::control<QTableView>(m_window.get(), QStringLiteral("tblQuestions"));
    // Two moves up take the question from index 5 to 3, and its finding now says row 4.
    view->setCurrentIndex(cell(5, TestTable::Number));
    press(test::control<QPushButton>(m_window.get(), QStringLiteral("btnMoveUp")));
    press(test::control<QPushButton>(m_window.get(), QStringLiteral("btnMoveUp")));
    const QString moved = QStringLiteral(
        "warning: row 4: A wrong choice of question 4 is its answer \u201CTokyo\u201D; it is not "
        "offered.");
    QVERIFY(listTexts(findings).contains(moved));
    QVERIFY(!listTexts(findings).contains(wrong));
    QCOMPARE(table->headerData(3, Qt::Vertical).toString(), QStringLiteral("\u26A0 4"));
    QCOMPARE(table->headerData(5, Qt::Vertical).toString(), QStringLiteral("6"));

    // Activating the finding moves the current cell to its row and keeps the current column,
    // Answer.
    view->setCurrentIndex(cell(0, TestTable::Answer));
    QListWidgetItem *item = findings->item(int(listTexts(findings).indexOf(moved)));
    Q_EMIT findings->itemActivated(item);
    QCOMPARE(view->currentIndex().row(), 3);
    QCOMPARE(view->currentIndex().column(), int(TestTable::Answer));

    // Three undos take back both moves and the typed wrong choice, so the finding and its mark are
    // gone.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!listTexts(findings).contains(wrong));
    QVERIFY(!listTexts(findings).contains(moved));
    QCOMPARE(table->headerData(5, Qt::Vertical).toString(), QStringLiteral("6"));
}

void EditTestTest::failedSaveKeepsTheFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    // The save must fail with this errno, whose system text the message has to contain.
    QTest::addColumn<int>("reason"); // errno of the system's reason
    // A folder without write permission fails the save with EACCES.
    QTest::addRow("read-only folder") << true << EACCES;
    // A FileSizeLimit of 64 makes the write fail with EFBIG.
    QTest::addRow("file size limit") << false << EFBIG;
}

void EditTestTest::failedSaveKeepsTheFile()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(int, reason);
    openCopy();
    // An edit first, so there is something to save.
    QVERIFY(m_window->table()->setData(cell(0, TestTable::Answer), QStringLiteral("Paris, France")));
    QVERIFY(m_window->isModified());
    std::unique_ptr<FileSizeLimit> limit;
    if (readOnlyFolder) {
        // Owner read and execute only; cleanup gives write permission back.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(m_dir->filePath(QStringLiteral("probe")));
        // A user that can still write here, such as root, would let the save succeed, so the test
        // is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into every folder");
        }
    } else {
        limit = std::make_unique<FileSizeLimit>(64);
        QVERIFY(limit->ok());
    }
    QVERIFY(!m_window->save());
    // The limit is lifted before the file is read back.
    limit.reset();
    // A failed save leaves the file on disk as it was and the edits in the window, still modified.
    QCOMPARE(fileBytes(m_path), fileBytes(fixture()));
    QVERIFY(m_window->isModified());
    QCOMPARE(m_window->table()->questions().first().answer, QStringLiteral("Paris, France"));
    QCOMPARE(m_told.size(), 1);
    // One message, naming the system's reason and the file in native separators.
    QVERIFY2(m_told.first().contains(QString::fromLocal8Bit(std::strerror(reason))),
             qPrintable(m_told.first()));
    QVERIFY(m_told.first().contains(QDir::toNativeSeparators(m_path)));
    // Hidden files are listed too: no temporary file is left beside the test.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"capitals.csv"});
}

void EditTestTest::closingAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::addRow("save") << int(EditTestWindow::CloseAnswer::Save) << true << true;
    QTest::addRow("discard") << int(EditTestWindow::CloseAnswer::Discard) << true << false;
    QTest::addRow("cancel") << int(EditTestWindow::CloseAnswer::Cancel) << false << false;
}

void EditTestTest::closingAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    openCopy();
    // Unchanged, it closes without a word.
    QVERIFY(m_window->close());
    m_window->show();
    QVERIFY(m_window->table()->setData(cell(5, TestTable::Category), QStringLiteral("Asia")));
    QStringList asked;
    // From here on, the question is recorded and answered with the row's answer.
    m_window->askToSave = [&](const QString &question) {
        asked << question;
        return EditTestWindow::CloseAnswer(answer);
    };
    // Cancel keeps the window open. Save and Discard close it, and only Save writes the changed
    // category.
    QCOMPARE(m_window->close(), closes);
    QCOMPARE(asked, QStringList{"capitals.csv has changes that are not saved. Save them?"});
    QCOMPARE(m_window->isModified(), !saved);
    QVector<Question> expected = fixtureQuestions();
    expected[5].category = QStringLiteral("Asia");
    QCOMPARE(fileBytes(m_path), saved ? formatTestFile(QStringLiteral("Capitals"), expected, fixtureRules())
                                      : fileBytes(fixture()));
}

// An "EOT" typed into a cell would end the test there for every reader: the questions after
// it would be lost once saved, so it is not.
void EditTestTest::endMarkerInACellIsNotSaved()
{
    openCopy();
    // Index 2 is question 3, whose fluid part becomes exactly the end marker.
    QVERIFY(m_window->table()->setData(cell(2, TestTable::Fluid), QStringLiteral("EOT")));
    // The save is refused and the file keeps its old bytes.
    QVERIFY(!m_window->save());
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(
        m_told.first().contains(QStringLiteral("The fluid part of question 3 is exactly \u201CEOT\u201D")),
        qPrintable(m_told.first()));
    QCOMPARE(fileBytes(m_path), fileBytes(fixture()));
    QVERIFY(m_window->isModified());
    const auto found = std::find_if(m_window->findings().cbegin(), m_window->findings().cend(),
                                    [](const Finding &f) { return f.topic == Topic::EndMarker; });
    QVERIFY(found != m_window->findings().cend());
    QCOMPARE(found->line, 3);
}

// File, Edit Test... stands after Export Test... and before Exit; it asks for a test and
// opens it, once however often it is asked for.
void EditTestTest::fileMenuOpensTheEditor()
{
    // TestEnvironment provides the program's environment and records what it shows in messages and
    // its quit statuses.
    TestEnvironment t;
    Program program(t.env);
    QVERIFY(program.start());
    QuorbelWindow *main = program.mainWindow();
    const QMenu *file = test::control<QMenu>(main, QStringLiteral("mnuFileMenu"));
    QStringList names;
    for (const QAction *item : file->actions())
        names << item->objectName();
    const qsizetype at = names.indexOf(QStringLiteral("mnuEditTest"));
    // Checks the item before and the item after Edit Test, in the menu's order.
    QCOMPARE(names.mid(at - 1, 3), (QStringList{"mnuExportTest", "mnuEditTest", "mnuPrintTest"}));
    QCOMPARE(file->actions().at(at)->text(), QStringLiteral("&Edit Test..."));

    const QString path = QDir(program.tree().tests()).filePath(QStringLiteral("capitals.csv"));
    QVERIFY(QFile::copy(fixture(), path));
    int asked = 0;
    QString answer;
    // The picker stands in for the file dialog; an empty answer means nothing was chosen, so no
    // editor opens.
    program.setEditTestPicker([&] {
        ++asked;
        return answer;
    });
    QVERIFY(test::triggerAction(main, QStringLiteral("mnuEditTest")));
    QCOMPARE(asked, 1);
    QVERIFY(program.editors().isEmpty());

    answer = path;
    QVERIFY(test::triggerAction(main, QStringLiteral("mnuEditTest")));
    QCOMPARE(program.editors().size(), 1);
    EditTestWindow *editor = program.editors().first();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->table()->questions(), fixtureQuestions());
    // Asking again for the same file opens no second editor: the list still holds the first one
    // alone.
    QVERIFY(test::triggerAction(main, QStringLiteral("mnuEditTest")));
    QCOMPARE(program.editors(), QVector<EditTestWindow *>{editor});

    // A file that is no test is refused with the reader's reason, and no window opens.
    answer = QDir(program.tree().tests()).filePath(QStringLiteral("notes.csv"));
    QFile notes(answer);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("shopping list\r\n");
    notes.close();
    QVERIFY(test::triggerAction(main, QStringLiteral("mnuEditTest")));
    QCOMPARE(program.editors().size(), 1);
    // One message, naming notes.csv, and still only one editor.
    QCOMPARE(t.messages.size(), 1);
    QVERIFY(t.messages.first().second.contains(QLatin1String("notes.csv")));
    program.endProgram();
}

// The program ending keeps no editor's changes from being saved.
void EditTestTest::endingTheProgramAsksFirst()
{
    TestEnvironment t;
    Program program(t.env);
    QVERIFY(program.start());
    const QString path = QDir(program.tree().tests()).filePath(QStringLiteral("capitals.csv"));
    QVERIFY(QFile::copy(fixture(), path));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Opens an editor for the file directly, without the menu.
    EditTestWindow *editor = program.editTest(path);
    QVERIFY(editor);
    QVERIFY(editor->table()->setData(editor->table()->index(0, TestTable::Fluid), QStringLiteral("Belgium")));
    // Cancel first, to see that the program keeps running while an editor has unsaved changes.
    EditTestWindow::CloseAnswer answer = EditTestWindow::CloseAnswer::Cancel;
    int asked = 0;
    editor->askToSave = [&](const QString &) {
        ++asked;
        return answer;
    };
    // Ending the program asks the editor once. Cancel leaves it open, hides the main window, and
    // no quit status is recorded.
    program.endProgram();
    QCOMPARE(asked, 1);
    // Kept open, the editor holds the program until it closes.
    QVERIFY(t.quitStatuses.isEmpty());
    QVERIFY(editor->isVisible());
    QVERIFY(!program.mainWindow()->isVisible());
    // Answering Save lets the editor close; the list of editors empties afterwards, the program
    // quits with 0, and the file holds the edit.
    answer = EditTestWindow::CloseAnswer::Save;
    QVERIFY(editor->close());
    QTRY_VERIFY(program.editors().isEmpty());
    QCOMPARE(t.quitStatuses, QList<int>{0});
    QCOMPARE(readTestFile(path)->questions.first().fluid, QStringLiteral("Belgium"));
}

// Supplies main() with a GUI application, which the windows need; member functions defined after
// it only need their declarations above.
QTEST_MAIN(EditTestTest)
#include "tst_edittest.moc"

// A test with pictures and a sound saved unchanged keeps them, and shows the first picture.
void EditTestTest::keepsMediaItDoesNotTouch()
{
    m_path = m_dir->filePath(QStringLiteral("flags.csv"));
    writeFile(m_dir->filePath(QStringLiteral("pics/red.png")), pngBytes(400, 200, Qt::red));
    // Three questions from fixtures.h, the first with a picture and description and the third with
    // a sound whose file is never written.
    QVector<Question> questions = numberedQuestions(3);
    questions[0].picture = QStringLiteral("pics/red.png");
    questions[0].pictureDescription = QStringLiteral("A red field");
    questions[2].sound = QStringLiteral("pics/word.ogg");
    QVERIFY(writeTestFile(m_path, QStringLiteral("Flags"), questions));
    m_window = std::make_unique<EditTestWindow>();
    m_window->tell = [this](const QString &title, const QString &text) { m_told << title + u'|' + text; };
    QVERIFY(m_window->openTest(m_path));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    auto *preview = test::control<QLabel>(m_window.get(), QStringLiteral("imgEditPicture"));
    // The current row starts at the first question, so its picture is previewed.
    QVERIFY(!preview->pixmap().isNull());
    // Scaled into the preview without distortion: twice as wide as high.
    const QSizeF shown = preview->pixmap().deviceIndependentSize();
    QVERIFY2(shown.width() <= preview->width() && shown.height() <= preview->height(),
             qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    // A 400 × 200 picture must keep its ratio of 2 when scaled.
    QCOMPARE(qRound(shown.width() / shown.height()), 2);
    QCOMPARE(preview->accessibleDescription(), QStringLiteral("A red field"));
    QCOMPARE(test::control<QLineEdit>(m_window.get(), QStringLiteral("txtPictureDescription"))->text(),
             QStringLiteral("A red field"));
    QVERIFY(test::control<QPushButton>(m_window.get(), QStringLiteral("cmdRemovePicture"))->isEnabled());
    // The first question has a picture and no sound, so only Remove Picture is enabled.
    QVERIFY(!test::control<QPushButton>(m_window.get(), QStringLiteral("cmdRemoveSound"))->isEnabled());

    const QByteArray before = fileBytes(m_path);
    QVERIFY(m_window->table()->setData(cell(1, TestTable::Answer), QStringLiteral("B")));
    QVERIFY(m_window->save());
    questions[1].answer = QStringLiteral("B");
    // Saved after an edit, the file is the formatter's output with the picture, description and
    // sound names as they were.
    QCOMPARE(fileBytes(m_path), formatTestFile(QStringLiteral("Flags"), questions));
    QVERIFY(fileBytes(m_path) != before);
    QVERIFY(m_told.isEmpty());
}

// Pictures and a sound chosen through the buttons: from the test's own folder they are
// named where they are; from elsewhere they are copied into the media folder beside the
// test, a different file of the same name under a name of its own, the same file once.
void EditTestTest::choosesPicturesAndSounds()
{
    openCopy();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString outsideRed = elsewhere.filePath(QStringLiteral("flag.png"));
    const QString outsideBlue = elsewhere.filePath(QStringLiteral("other/flag.png"));
    const QString outsideSound = elsewhere.filePath(QStringLiteral("paris.ogg"));
    const QString inside = m_dir->filePath(QStringLiteral("own/green.png"));
    writeFile(outsideRed, pngBytes(30, 20, Qt::red));
    writeFile(outsideBlue, pngBytes(30, 20, Qt::blue));
    writeFile(outsideSound, QByteArray("OggS not really a sound"));
    writeFile(inside, pngBytes(20, 20, Qt::green));

    QString picked;
    QVector<EditTestWindow::MediaKind> asked;
    QStringList startedIn;
    // Stands in for the file dialog: it records what kind was asked for and where it starts, and
    // returns picked.
    m_window->pickMediaFile = [&](EditTestWindow::MediaKind kind, const QString &folder) {
        asked << kind;
        startedIn << folder;
        return picked;
    };
    auto *view = test::control<QTableView>(m_window.get(), QStringLiteral("tblQuestions"));
    auto *choosePicture = test::control<QPushButton>(m_window.get(), QStringLiteral("cmdChoosePicture"));
    auto *chooseSound = test::control<QPushButton>(m_window.get(), QStringLiteral("cmdChooseSound"));
    auto *description = test::control<QLineEdit>(m_window.get(), QStringLiteral("txtPictureDescription"));
    auto *preview = test::control<QLabel>(m_window.get(), QStringLiteral("imgEditPicture"));
    TestTable *table = m_window->table();
    // With no picture on the current row, the description field is disabled and the preview is
    // empty.
    QVERIFY(!description->isEnabled());
    QVERIFY(preview->pixmap().isNull());

    view->setCurrentIndex(cell(0, TestTable::Fluid));
    picked = outsideRed;
    press(choosePicture);
    // A file from outside the test's folder is copied into "capitals media", named after the
    // test's file.
    QCOMPARE(table->cell(0, TestTable::Picture), QStringLiteral("capitals media/flag.png"));
    QCOMPARE(fileBytes(m_dir->filePath(QStringLiteral("capitals media/flag.png"))), fileBytes(outsideRed));
    QVERIFY(!preview->pixmap().isNull());
    QVERIFY(description->isEnabled());

    // Typed keys are one step to take back.
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("Red"));
    QCOMPARE(table->cell(0, TestTable::PictureDescription), QStringLiteral("Red"));
    const int steps = table->undoStack()->count();
    // Choosing the picture is one step and the typed description one more: 2.
    QCOMPARE(steps, 2);

    // Another file of the same name, and the first again.
    view->setCurrentIndex(cell(1, TestTable::Fluid));
    // Changing rows shows that row's own description, empty here.
    QVERIFY(description->text().isEmpty());
    picked = outsideBlue;
    press(choosePicture);
    // A different file with the same name gets flag-2.png instead of overwriting flag.png.
    QCOMPARE(table->cell(1, TestTable::Picture), QStringLiteral("capitals media/flag-2.png"));
    QCOMPARE(fileBytes(m_dir->filePath(QStringLiteral("capitals media/flag-2.png"))), fileBytes(outsideBlue));
    view->setCurrentIndex(cell(2, TestTable::Fluid));
    picked = outsideRed;
    press(choosePicture);
    // The same red file again reuses flag.png, so the media folder still holds two files.
    QCOMPARE(table->cell(2, TestTable::Picture), QStringLiteral("capitals media/flag.png"));
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("capitals media"))).entryList(QDir::Files).size(), 2);
    // Replaced by one inside the test's folder, which is named where it is.
    picked = inside;
    press(choosePicture);
    QCOMPARE(table->cell(2, TestTable::Picture), QStringLiteral("own/green.png"));
    picked = outsideSound;
    press(chooseSound);
    QCOMPARE(table->cell(2, TestTable::Sound), QStringLiteral("capitals media/paris.ogg"));
    // Four picture choices and then one sound.
    QCOMPARE(asked, QVector<EditTestWindow::MediaKind>(4, EditTestWindow::MediaKind::Picture)
                        << EditTestWindow::MediaKind::Sound);
    // Every dialog starts in the test's own folder.
    QCOMPARE(startedIn, QStringList(5, QFileInfo(m_path).absolutePath()));

    // Removed: the picture and its description go in one step, and come back in one.
    view->setCurrentIndex(cell(0, TestTable::Fluid));
    press(test::control<QPushButton>(m_window.get(), QStringLiteral("cmdRemovePicture")));
    QVERIFY(table->cell(0, TestTable::Picture).isEmpty());
    QVERIFY(table->cell(0, TestTable::PictureDescription).isEmpty());
    QVERIFY(preview->pixmap().isNull());
    // One undo brings back both the picture and its description, and the preview too.
    table->undoStack()->undo();
    QCOMPARE(table->cell(0, TestTable::PictureDescription), QStringLiteral("Red"));
    QCOMPARE(description->text(), QStringLiteral("Red"));
    QVERIFY(!preview->pixmap().isNull());
    view->setCurrentIndex(cell(2, TestTable::Fluid));
    press(test::control<QPushButton>(m_window.get(), QStringLiteral("cmdRemoveSound")));
    QVERIFY(table->cell(2, TestTable::Sound).isEmpty());
    // Undoing the removed sound, so it is saved.
    table->undoStack()->undo();

    QVERIFY(m_window->save());
    QVERIFY(m_told.isEmpty());
    const Expected<TestFile> back = readTestFile(m_path);
    QVERIFY(back);
    QVERIFY(back->media);
    QCOMPARE(back->questions.at(0).picture, QStringLiteral("capitals media/flag.png"));
    QCOMPARE(back->questions.at(0).pictureDescription, QStringLiteral("Red"));
    QCOMPARE(back->questions.at(1).picture, QStringLiteral("capitals media/flag-2.png"));
    QCOMPARE(back->questions.at(2).picture, QStringLiteral("own/green.png"));
    QCOMPARE(back->questions.at(2).sound, QStringLiteral("capitals media/paris.ogg"));
    for (const Question &q : back->questions)
        for (const QString *file : {&q.picture, &q.sound})
            if (!file->isEmpty())
                QVERIFY2(mediaFilePath(m_dir->path(), *file), qPrintable(*file));
}

// Saved into another folder, the test's pictures and sounds are copied beside it there; one
// already missing stays as it was named, for the checker to name.
void EditTestTest::saveAsTakesMediaAlong()
{
    m_path = m_dir->filePath(QStringLiteral("flags.csv"));
    writeFile(m_dir->filePath(QStringLiteral("pics/red.png")), pngBytes(40, 20, Qt::red));
    writeFile(m_dir->filePath(QStringLiteral("pics/word.ogg")), QByteArray("OggS"));
    QVector<Question> questions = numberedQuestions(6);
    questions[0].picture = QStringLiteral("pics/red.png");
    questions[0].pictureDescription = QStringLiteral("A red field");
    questions[1].sound = QStringLiteral("pics/word.ogg");
    // No file is written for gone.png, so it cannot be copied.
    questions[2].picture = QStringLiteral("pics/gone.png");
    QVERIFY(writeTestFile(m_path, QStringLiteral("Flags"), questions));
    const QByteArray original = fileBytes(m_path);
    m_window = std::make_unique<EditTestWindow>();
    m_window->tell = [this](const QString &title, const QString &text) { m_told << title + u'|' + text; };
    QVERIFY(m_window->openTest(m_path));

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy.csv"));
    // Stands in for the save dialog, always answering copy.csv.
    m_window->pickSaveFile = [&copy](const QString &) { return copy; };
    QVERIFY(m_window->saveAs());
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
    QVERIFY(!m_window->isModified());
    QCOMPARE(m_window->path(), copy);
    // Save As leaves the original file as it was.
    QCOMPARE(fileBytes(m_path), original);
    const Expected<TestFile> saved = readTestFile(copy);
    QVERIFY(saved);
    // The copy's media are copied into "copy media", named after the new file.
    QCOMPARE(saved->questions.at(0).picture, QStringLiteral("copy media/red.png"));
    QCOMPARE(saved->questions.at(0).pictureDescription, QStringLiteral("A red field"));
    QCOMPARE(saved->questions.at(1).sound, QStringLiteral("copy media/word.ogg"));
    // The missing picture keeps the name it had.
    QCOMPARE(saved->questions.at(2).picture, QStringLiteral("pics/gone.png"));
    QCOMPARE(fileBytes(elsewhere.filePath(QStringLiteral("copy media/red.png"))),
             fileBytes(m_dir->filePath(QStringLiteral("pics/red.png"))));
    // The table now uses the new names too.
    QCOMPARE(m_window->table()->cell(0, TestTable::Picture), QStringLiteral("copy media/red.png"));
    // Saved again where it is now, nothing more is copied.
    QVERIFY(m_window->save());
    // A second save at the same place copies nothing more: still two files.
    QCOMPARE(QDir(elsewhere.filePath(QStringLiteral("copy media"))).entryList(QDir::Files).size(), 2);
}

void EditTestTest::refusesMedia_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QByteArray>("bytes");
    // A non-zero size turns the written bytes into a file of that size through QFile::resize.
    QTest::addColumn<qint64>("size"); // a sparse file of this size when not 0
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QString>("told");
    QTest::addRow("not a picture") << true << QByteArray("just some text") << qint64(0) << false
                                   << QStringLiteral("cannot be shown");
    // One byte over maxMediaFileBytes, for a picture and then a sound.
    QTest::addRow("picture too large")
        << true << QByteArray() << maxMediaFileBytes + 1 << false << QStringLiteral("larger than 20 MB");
    QTest::addRow("sound too large") << false << QByteArray() << maxMediaFileBytes + 1 << false
                                     << QStringLiteral("larger than 20 MB");
    // A window with no file yet has no folder to take media into.
    QTest::addRow("test never saved")
        << true << pngBytes(10, 10, Qt::red) << qint64(0) << true << QStringLiteral("Save the test first");
}

// A file that cannot be taken changes nothing, copies nothing and says why.
void EditTestTest::refusesMedia()
{
    QFETCH(bool, picture);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(bool, untitled);
    QFETCH(QString, told);
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("file.png"));
    // Writes the row's bytes, possibly none, then grows the file to size when one is given.
    writeFile(file, bytes);
    if (size > 0)
        QVERIFY(QFile::resize(file, size));
    if (untitled) {
        // A new window with no file, holding one empty question at row 0 and showing it. Discard
        // lets cleanup close it without asking.
        m_window = std::make_unique<EditTestWindow>();
        m_window->tell = [this](const QString &title, const QString &text) { m_told << title + u'|' + text; };
        m_window->askToSave = [](const QString &) { return EditTestWindow::CloseAnswer::Discard; };
        m_window->table()->insertQuestion(0);
        m_window->showRow(0);
    } else {
        openCopy();
    }
    const auto kind = picture ? EditTestWindow::MediaKind::Picture : EditTestWindow::MediaKind::Sound;
    // takeMedia refuses the file and says why, in exactly one message.
    QVERIFY(!m_window->takeMedia(kind, file));
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(m_told.constFirst().contains(told), qPrintable(m_told.constFirst()));
    const int column = picture ? TestTable::Picture : TestTable::Sound;
    // The cell stays empty and no "capitals media" folder is created.
    QVERIFY(m_window->table()->cell(0, column).isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("capitals media"))));
}
