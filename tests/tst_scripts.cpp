// Tests written in Arabic, Hebrew, Chinese and Japanese: each is read, shown in its own
// direction with glyphs for every character, taken, and its results written and read back.

#include "app/program.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresults/classmodels.h"
#include "classresultswindow/classresultswindow.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "toolkit/textdirection.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using namespace quorbel;

namespace {

// Nowhere: a cell with no ink at all, which must fail any check of where its text stands.
enum class Side { Left, Centre, Right, Nowhere };

// Where the first line of the box's text stands, from the line as laid out.
Side firstLineSide(const MultiLineBox *box)
{
    // The natural text rect covers only the characters, so before and after are the blank gaps
    // left and right of the ink inside the line. Gaps within 2 pixels of each other count as
    // centred. Example: a line at x 0, 300 wide, with text from 100 to 198 gives gaps of 100 and
    // 102, so Centre; text from 0 to 120 gives 0 and 180, so Left.
    const QTextBlock block = box->document()->firstBlock();
    box->document()->documentLayout()->blockBoundingRect(block); // lays the block out
    // Only the first line is judged, so a box whose text wraps is placed by where its first line
    // stands.
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF text = line.naturalTextRect();
    const qreal before = text.left() - line.x();
    const qreal after = line.x() + line.width() - text.right();
    if (qAbs(before - after) <= 2)
        return Side::Centre;
    return before < after ? Side::Left : Side::Right;
}

// Reads the direction the layout settled on for the first block only, after the same forced layout
// as firstLineSide, so later paragraphs do not affect the result.
Qt::LayoutDirection laidOutDirection(const MultiLineBox *box)
{
    const QTextBlock block = box->document()->firstBlock();
    box->document()->documentLayout()->blockBoundingRect(block);
    return block.layout()->textOption().textDirection();
}

// The characters that no font could show: glyph 0 is the empty box drawn for them.
int missingGlyphs(const MultiLineBox *box)
{
    // Glyph index 0 is counted in every glyph run of every block, and each block is laid out first
    // so its runs exist. A result of 0 means every character got a real glyph from some font.
    int missing = 0;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
        box->document()->documentLayout()->blockBoundingRect(block);
        for (const QGlyphRun &run : block.layout()->glyphRuns())
            missing += int(run.glyphIndexes().count(0));
    }
    return missing;
}

// The blank columns left and right of the ink of a cell, as the view paints it.
QPair<int, int> cellMargins(QAbstractItemView *view, const QModelIndex &index)
{
    // The cell is shrunk by a pixel on each side so that grid lines on its border are not taken
    // for ink. A column counts as ink when any of its pixels has a grey level below 100. The
    // result is the number of blank columns before the first ink column and after the last.
    // Example: a cell 100 wide with ink in columns 5 to 40 gives 5 and 59.
    const QRect cell = view->visualRect(index).adjusted(1, 1, -1, -1);
    const QImage image = view->viewport()->grab(cell).toImage();
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel settles the column, so the scan moves straight on to the next
                // one.
                break;
            }
    // A cell with no ink gives -1 for both sides, which inkSide turns into Nowhere.
    if (first < 0)
        return {-1, -1};
    return {first, image.width() - 1 - last};
}

// Only Left, Right or Nowhere can come out. Equal margins count as Right, so a centred cell cannot
// pass a check for Left.
Side inkSide(QAbstractItemView *view, const QModelIndex &index)
{
    const auto [left, right] = cellMargins(view, index);
    if (left < 0)
        return Side::Nowhere;
    return left < right ? Side::Left : Side::Right;
}

// Types text as a keyboard of its script would, a character a key (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes in one key event that carries its text, so the widget handles it as
    // typed input. A character outside the basic plane is two UTF-16 units: both go in one event,
    // and the loop then skips the second.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate in the last place has no partner and is sent on its own.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// The side from which a line of the given direction starts.
Side startSide(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? Side::Right : Side::Left;
}

} // namespace

// Tests that need the program call start() themselves. cleanup() runs after every test function
// and every data row, so each row gets a fresh environment and program, and the application
// direction goes back to left-to-right.
class TestScripts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void fixturesReadWithEveryQuestion_data();
    void fixturesReadWithEveryQuestion();
    void mainWindowShowsTextInItsDirection_data();
    void mainWindowShowsTextInItsDirection();
    void paragraphsReadInTheTextsDirection_data();
    void paragraphsReadInTheTextsDirection();
    void interfaceTurnedRoundLeavesTextsDirection_data();
    void interfaceTurnedRoundLeavesTextsDirection();
    void creatorFollowsTypedText_data();
    void creatorFollowsTypedText();
    void takenTestResultsReadBackByteExact_data();
    void takenTestResultsReadBackByteExact();

private:
    // One row per fixture and interface direction: the file, the direction its text
    // reads in, and a student's name in the same script.
    void fixtureRows(bool bothInterfaceDirections);
    // Sets the application's direction before the program and its window are made, then checks
    // that the window took it.
    void start(Qt::LayoutDirection interfaceDirection);
    // Leaves the named fixture loaded, with its first question shown at step 0.
    void loadFixture(const QString &fileName, const QString &studentName);
    QuorbelWindow *window() const { return m_program->mainWindow(); }
    // The default arguments take the file and line of the call, not of this helper, so a failed
    // lookup in test::control names the line of the test that asked.
    template <class T>
    T *child(QObject *root, const QString &name, const char *file = __builtin_FILE(),
             int line = __builtin_LINE()) const
    {
        return test::control<T>(root, name, file, line);
    }
    MultiLineBox *box(QObject *root, const QString &name, const char *file = __builtin_FILE(),
                      int line = __builtin_LINE()) const
    {
        return child<MultiLineBox>(root, name, file, line);
    }
    // Answers until the session is finished, choosing the right option for every question but the
    // second.
    void answerEveryQuestion();

    // The program is built from m_env->env, so the environment must outlive it. cleanup resets
    // m_program first, and the reverse order of member destruction keeps the same order.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
};

// Adds the four columns that every data function here uses. With bothInterfaceDirections false,
// each of the five fixtures gives one row with a left-to-right interface; with true, each gives
// two, so there are ten rows.
void TestScripts::fixtureRows(bool bothInterfaceDirections)
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Qt::LayoutDirection>("textDirection");
    QTest::addColumn<QString>("studentName");
    QTest::addColumn<Qt::LayoutDirection>("interfaceDirection");
    struct Fixture
    {
        const char *fileName;
        Qt::LayoutDirection direction;
        const char *studentName;
    };
    // The student names are UTF-8 and are read below with fromUtf8; the file names are Latin-1.
    const Fixture fixtures[] = {
        {"arabic.csv", Qt::RightToLeft, "ليلى"},  {"hebrew.csv", Qt::RightToLeft, "נועה"},
        {"chinese.csv", Qt::LeftToRight, "李明"}, {"japanese.csv", Qt::LeftToRight, "さくら"},
        {"english.csv", Qt::LeftToRight, "Ann"},
    };
    for (const Fixture &fixture : fixtures)
        for (const Qt::LayoutDirection interface : {Qt::LeftToRight, Qt::RightToLeft}) {
            if (interface == Qt::RightToLeft && !bothInterfaceDirections)
                continue;
            QTest::addRow("%s, %s interface", fixture.fileName, interface == Qt::RightToLeft ? "rtl" : "ltr")
                << QString::fromLatin1(fixture.fileName) << fixture.direction
                << QString::fromUtf8(fixture.studentName) << interface;
        }
}

void TestScripts::start(Qt::LayoutDirection interfaceDirection)
{
    QApplication::setLayoutDirection(interfaceDirection);
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
    QCOMPARE(window()->layoutDirection(), interfaceDirection);
}

void TestScripts::cleanup()
{
    // The program is destroyed before the environment it was built from. The direction is restored
    // because start() set it for the whole application.
    m_program.reset();
    m_env.reset();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestScripts::loadFixture(const QString &fileName, const QString &studentName)
{
    // The fixture is copied into the tests folder of this row's program tree, which is where the
    // chooser lists files. QFile::copy fails when the target already exists, so this relies on the
    // fresh environment each row gets.
    const QString target = QDir(m_program->tree().tests()).filePath(fileName);
    QVERIFY(QFile::copy(QStringLiteral(QUORBEL_TEST_DATA "/scripts/") + fileName, target));
    // The name goes in through typeText because the names are not Latin-1.
    typeText(child<QLineEdit>(window(), QStringLiteral("Text1(0)")), studentName);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    // Refreshed so that the list sees the file that was just copied in.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(fileName));
    // Loading may finish later, so this polls until the session reports it is loaded.
    QTRY_VERIFY(window()->session().isLoaded());
    child<QPushButton>(window(), QStringLiteral("StartNext"))->click();
    QCOMPARE(window()->session().currentStep(), 0);
}

void TestScripts::answerEveryQuestion()
{
    const QuizSession &session = window()->session();
    // After the last answer the session is finished, and StartNext is not pressed again.
    while (!session.isFinished()) {
        // A negative value means test::correctOption found no right option, and the test stops
        // there.
        int chosen = test::correctOption(window());
        QVERIFY(chosen >= 0);
        // One wrong answer, so the results hold both verdicts.
        if (session.currentStep() == 1)
            chosen = (chosen + 1) % 4;
        // Four options are assumed: at step 1, a right option of 3 becomes 0 and a right option of
        // 0 becomes 1.
        child<QRadioButton>(window(), QStringLiteral("Option1(%1)").arg(chosen))->click();
        child<QPushButton>(window(), QStringLiteral("SelectDone"))->click();
        if (!session.isFinished())
            child<QPushButton>(window(), QStringLiteral("StartNext"))->click();
    }
}

void TestScripts::fixturesReadWithEveryQuestion_data()
{
    fixtureRows(false);
}

void TestScripts::fixturesReadWithEveryQuestion()
{
    QFETCH(QString, fileName);
    QFETCH(Qt::LayoutDirection, textDirection);
    // The fixture is read straight from the test data, with no program started.
    const Expected<TestFile> test = readTestFile(QStringLiteral(QUORBEL_TEST_DATA "/scripts/") + fileName);
    // error() is called only when there is no value, hence the conditional message.
    QVERIFY2(test.has_value(), test.has_value() ? "" : qPrintable(test.error().message));
    QVERIFY(test->questions.size() >= 6);
    // The title, every question text and every answer must each read in the fixture's direction.
    QCOMPARE(readingDirection(test->title), textDirection);
    for (const Question &question : test->questions) {
        QCOMPARE(readingDirection(question.fluid), textDirection);
        QCOMPARE(readingDirection(question.answer), textDirection);
    }
}

void TestScripts::mainWindowShowsTextInItsDirection_data()
{
    fixtureRows(true);
}

void TestScripts::mainWindowShowsTextInItsDirection()
{
    QFETCH(QString, fileName);
    QFETCH(Qt::LayoutDirection, textDirection);
    QFETCH(QString, studentName);
    QFETCH(Qt::LayoutDirection, interfaceDirection);
    // The window is shown and exposed before anything is measured, so layouts and glyphs come from
    // a real paint device.
    start(interfaceDirection);
    loadFixture(fileName, studentName);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));

    // Both question boxes are checked the same way: they hold text, are laid out in the text's
    // direction, are centred, and have a glyph for every character.
    for (const char *name : {"Text4", "Text3"}) {
        MultiLineBox *question = box(window(), QString::fromLatin1(name));
        QVERIFY2(!question->text().isEmpty(), name);
        QCOMPARE(laidOutDirection(question), textDirection);
        QCOMPARE(firstLineSide(question), Side::Centre);
        QCOMPARE(missingGlyphs(question), 0);
        // One short line fits without a scroll bar, in the taller line of a fallback font too.
        QVERIFY2(!question->verticalScrollBar()->isVisible(), name);
    }
    QList<MultiLineBox *> answers;
    // The four answer boxes are gathered once, then checked after each alignment button and again
    // on the next question.
    for (int j = 0; j < 4; ++j)
        answers << box(window(), QStringLiteral("Text2(%1)").arg(j));
    for (MultiLineBox *answer : answers) {
        QCOMPARE(laidOutDirection(answer), textDirection);
        // An answer starts from the side its text reads from.
        QCOMPARE(firstLineSide(answer), startSide(textDirection));
        QCOMPARE(missingGlyphs(answer), 0);
    }
    // The label follows the direction of the text, not of the interface.
    QCOMPARE(child<QLabel>(window(), QStringLiteral("Label5"))->layoutDirection(), textDirection);

    // The arrows put the answers at the side they point to as drawn, whichever way the
    // text reads; a right-to-left interface draws "<-" as "->".
    const bool mirrored = interfaceDirection == Qt::RightToLeft;
    const std::pair<const char *, Side> buttons[] = {{"RightJustify", mirrored ? Side::Left : Side::Right},
                                                     {"LeftJustify", mirrored ? Side::Right : Side::Left},
                                                     {"CenterJustify", Side::Centre}};
    // Each button applies to all four answers at once. Centre comes last, so it is the alignment
    // the next question must keep.
    for (const auto &[name, side] : buttons) {
        child<QPushButton>(window(), QString::fromLatin1(name))->click();
        for (MultiLineBox *answer : answers)
            QCOMPARE(firstLineSide(answer), side);
    }

    // The next question is shown in the same direction, the alignment chosen kept.
    child<QRadioButton>(window(), QStringLiteral("Option1(0)"))->click();
    child<QPushButton>(window(), QStringLiteral("SelectDone"))->click();
    child<QPushButton>(window(), QStringLiteral("StartNext"))->click();
    QCOMPARE(window()->session().currentStep(), 1);
    // Only the first answer box is checked on the new question.
    QCOMPARE(laidOutDirection(answers.first()), textDirection);
    QCOMPARE(firstLineSide(answers.first()), Side::Centre);
}

void TestScripts::paragraphsReadInTheTextsDirection_data()
{
    fixtureRows(false);
}

void TestScripts::paragraphsReadInTheTextsDirection()
{
    QFETCH(QString, fileName);
    QFETCH(Qt::LayoutDirection, textDirection);
    const Expected<TestFile> test = readTestFile(QStringLiteral(QUORBEL_TEST_DATA "/scripts/") + fileName);
    QVERIFY(test.has_value());
    // Lines of digits and Latin letters inside the text read in the text's direction,
    // set whole or typed after it.
    const QString text =
        test->questions.first().fluid + QStringLiteral("\n2024 Quiz\n") + test->questions.first().answer;
    // A box of its own, outside the program, shown and exposed so that its layout is real.
    MultiLineBox box;
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(text);
    QCOMPARE(box.document()->blockCount(), 3);
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        box.document()->documentLayout()->blockBoundingRect(block);
        QCOMPARE(block.layout()->textOption().textDirection(), textDirection);
    }
    // A paragraph holding only a Latin letter, typed at the end, must still read in the fixture's
    // direction rather than by its own character.
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    typeText(&box, QStringLiteral("B"));
    QCOMPARE(box.document()->blockCount(), 4);
    const QTextBlock typed = box.document()->lastBlock();
    box.document()->documentLayout()->blockBoundingRect(typed);
    QCOMPARE(typed.text(), QStringLiteral("B"));
    QCOMPARE(typed.layout()->textOption().textDirection(), textDirection);
}

void TestScripts::interfaceTurnedRoundLeavesTextsDirection_data()
{
    fixtureRows(true);
}

void TestScripts::interfaceTurnedRoundLeavesTextsDirection()
{
    QFETCH(QString, fileName);
    QFETCH(Qt::LayoutDirection, textDirection);
    QFETCH(QString, studentName);
    QFETCH(Qt::LayoutDirection, interfaceDirection);
    start(interfaceDirection);
    loadFixture(fileName, studentName);
    // The interface is turned the other way after the test is loaded. processEvents delivers the
    // change to the window's widgets before the checks.
    QApplication::setLayoutDirection(interfaceDirection == Qt::LeftToRight ? Qt::RightToLeft
                                                                           : Qt::LeftToRight);
    QCoreApplication::processEvents();
    QVERIFY(window()->layoutDirection() != interfaceDirection);
    // The boxes keep the text's direction whatever the interface now is, and the first answer
    // still starts from the text's own side.
    for (const char *name : {"Text4", "Text3", "Text2(0)", "Text2(3)"})
        QCOMPARE(laidOutDirection(box(window(), QString::fromLatin1(name))), textDirection);
    QCOMPARE(firstLineSide(box(window(), QStringLiteral("Text2(0)"))), startSide(textDirection));
}

void TestScripts::creatorFollowsTypedText_data()
{
    fixtureRows(true);
}

void TestScripts::creatorFollowsTypedText()
{
    QFETCH(QString, fileName);
    QFETCH(Qt::LayoutDirection, textDirection);
    QFETCH(Qt::LayoutDirection, interfaceDirection);
    const Expected<TestFile> test = readTestFile(QStringLiteral(QUORBEL_TEST_DATA "/scripts/") + fileName);
    QVERIFY(test.has_value());
    // Only the fixture's title and its first question are put into the creator.
    const Question &question = test->questions.first();
    start(interfaceDirection);
    m_program->showCreator();
    TestCreator *creator = m_program->creator().get();
    QVERIFY(QTest::qWaitForWindowExposed(creator));

    // The name box shows the title from the side it reads from: its first character there.
    auto *name = child<QLineEdit>(creator, QStringLiteral("TestName"));
    // The x of the cursor rectangle at position 0 and at the end of the title shows which way the
    // line runs. In a right-to-left title the start lies further right, so startX is greater than
    // endX.
    typeText(name, test->title);
    QCOMPARE(name->text(), test->title);
    name->setCursorPosition(0);
    const int startX = name->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    name->setCursorPosition(int(test->title.size()));
    const int endX = name->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    QCOMPARE(startX > endX, textDirection == Qt::RightToLeft);

    // Set whole, as a re-used part is, and typed character by character.
    MultiLineBox *stationary = box(creator, QStringLiteral("QuestionStationary"));
    // setText puts the whole text in at once, unlike the two boxes typed character by character
    // below.
    stationary->setText(question.stationary);
    QCOMPARE(laidOutDirection(stationary), textDirection);
    QCOMPARE(missingGlyphs(stationary), 0);
    const std::pair<const char *, QString> typed[] = {{"QuestionFluid", question.fluid},
                                                      {"Answer", question.answer}};
    for (const auto &[boxName, text] : typed) {
        MultiLineBox *edit = box(creator, QString::fromLatin1(boxName));
        // Focus is set first so that the key events sent by typeText are handled by this box.
        edit->setFocus();
        typeText(edit, text);
        QCOMPARE(edit->text(), text);
        QCOMPARE(laidOutDirection(edit), textDirection);
        QCOMPARE(firstLineSide(edit), Side::Centre);
        QCOMPARE(missingGlyphs(edit), 0);
    }

    // The one-line lists of stored parts show each part from the side it reads from.
    auto *next = child<QPushButton>(creator, QStringLiteral("NextQuestion"));
    // The button must be enabled once the parts are filled. Clicking it stores them, which gives
    // one entry in each list.
    QVERIFY(next->isEnabled());
    next->click();
    for (const char *listName : {"Data2", "Data3", "Data4"}) {
        auto *list = child<QListWidget>(creator, QString::fromLatin1(listName));
        QCOMPARE(list->count(), 1);
        // The selection is cleared first so that a highlight does not count as ink in the grab
        // below.
        list->clearSelection();
        QCOMPARE(inkSide(list, list->model()->index(0, 0)), startSide(textDirection));
    }

    // An English text typed over a part turns the box round again.
    stationary->selectAll();
    // keyClicks is enough here because this text is Latin-1. Typed over the selection, it replaces
    // the stored part.
    QTest::keyClicks(stationary, QStringLiteral("Capital of : "));
    QCOMPARE(laidOutDirection(stationary), Qt::LeftToRight);
}

void TestScripts::takenTestResultsReadBackByteExact_data()
{
    fixtureRows(false);
}

void TestScripts::takenTestResultsReadBackByteExact()
{
    QFETCH(QString, fileName);
    QFETCH(Qt::LayoutDirection, textDirection);
    QFETCH(QString, studentName);
    const Expected<TestFile> test = readTestFile(QStringLiteral(QUORBEL_TEST_DATA "/scripts/") + fileName);
    QVERIFY(test.has_value());
    start(Qt::LeftToRight);
    loadFixture(fileName, studentName);
    answerEveryQuestion();
    QVERIFY(window()->session().isFinished());

    const QString path = window()->session().resultsFile();
    QVERIFY(!path.isEmpty());
    // The results file's name must contain the student's name as typed, in its own script.
    QVERIFY2(QFileInfo(path).fileName().contains(studentName), qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every fixture except the English one writes its results starting with the three bytes
    // checked here. The English results are written as Latin-1 without them.
    const bool needsUtf8 = fileName != QLatin1String("english.csv");
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), needsUtf8);

    const ResultsFileContents contents = readResultsFile(path);
    // Read back, the file shows no problems and holds exactly one attempt.
    QVERIFY(contents.problems.isEmpty());
    QCOMPARE(contents.attempts.size(), 1);
    const Attempt &attempt = contents.attempts.first();
    QVERIFY(!attempt.flagged());
    QCOMPARE(attempt.title, test->title);
    QCOMPARE(attempt.name, studentName);
    QCOMPARE(attempt.questions.size(), test->questions.size());
    for (int i = 0; i < test->questions.size(); ++i) {
        const ResultsRecord &record = attempt.questions.at(i);
        QCOMPARE(record.stationary, test->questions.at(i).stationary);
        QCOMPARE(record.fluid, test->questions.at(i).fluid);
        QCOMPARE(record.correctAnswer, test->questions.at(i).answer);
        // Only question 1 is marked wrong, matching the one wrong answer given by
        // answerEveryQuestion.
        QCOMPARE(record.isRight(), i != 1);
    }

    // What was read, written again, is the file byte for byte.
    ResultsBlock block;
    block.finished = attempt.finished;
    block.countText = attempt.countText;
    block.scoreText = attempt.scoreText;
    block.cleanedName = attempt.name;
    block.stamp = attempt.stamp;
    block.title = attempt.title;
    block.records = attempt.questions;
    const QString text = formatResultsBlock(block);
    QCOMPARE(needsUtf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : text.toLatin1(), bytes);

    // The class results window shows the questions and answers from the side they read from.
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuClassResults")));
    ClassResultsWindow *results = m_program->classResults().get();
    QTRY_VERIFY(!results->isLoading() && !results->collection().attempts.isEmpty());
    auto *attempts = child<QTableView>(results, QStringLiteral("AttemptsView"));
    // Opens the answers of the first attempt in a dialog of its own.
    QDialog *answers = results->showAttemptAnswers(attempts->model()->index(0, 0));
    QVERIFY(answers);
    QVERIFY(QTest::qWaitForWindowExposed(answers));
    auto *view = child<QTableView>(answers, QStringLiteral("AnswersView"));
    // Neither a selection nor a current cell may paint a highlight or focus frame into the grabbed
    // cells.
    view->clearSelection();
    view->setCurrentIndex(QModelIndex());
    // Columns 1 to 3 of the first answer row must each start from the text's side.
    for (int column : {1, 2, 3})
        QCOMPARE(inkSide(view, view->model()->index(0, column)), startSide(textDirection));
    answers->hide();

    // So do the questions of the test, and the answers a question offered.
    auto *testFilter = child<QComboBox>(results, QStringLiteral("TestFilter"));
    // Filtering to this test's title and turning to the second tab shows one row per question of
    // the test.
    testFilter->setCurrentIndex(testFilter->findText(test->title));
    child<QTabWidget>(results, QStringLiteral("ResultsTabs"))->setCurrentIndex(1);
    auto *questions = child<QTableView>(results, QStringLiteral("QuestionsView"));
    QVERIFY(QTest::qWaitForWindowExposed(questions));
    QCOMPARE(questions->model()->rowCount(), test->questions.size());
    questions->clearSelection();
    QCOMPARE(inkSide(questions, questions->model()->index(0, QuestionsModel::Question)),
             startSide(textDirection));
    QCOMPARE(inkSide(questions, questions->model()->index(0, QuestionsModel::CorrectAnswer)),
             startSide(textDirection));
    // Making a question current fills the options view with the answers that question offered.
    questions->setCurrentIndex(questions->model()->index(0, QuestionsModel::Question));
    auto *options = child<QTableView>(results, QStringLiteral("OptionsView"));
    QVERIFY(options->model()->rowCount() > 0);
    QCOMPARE(inkSide(options, options->model()->index(0, OptionsModel::Answer)), startSide(textDirection));
}

QTEST_MAIN(TestScripts)
#include "tst_scripts.moc"
