#include "about/aboutbox.h"
#include "app/program.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresultswindow/classresultswindow.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "printing/printtestwindow.h"
#include "readme/readmewindow.h"
#include "resume/resumetest.h"
#include "testenvironment.h"
#include "toolkit/accessibility.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "transfer/transferwindows.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using namespace quorbel;
using quorbel::test::accessibleText;

namespace {

// Roles a user operates; the items of lists, tables and trees are named by their own text.
bool isOperable(const QAccessibleInterface *face)
{
    switch (face->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ProgressBar:
    case QAccessible::Link:
        return true;
    default:
        return face->state().focusable;
    }
}

bool holdsItems(const QAccessibleInterface *face)
{
    const QAccessible::Role role = face->role();
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

// Walks the accessible tree below face as a screen reader would, and lists each control
// without a name by its path of roles and object names.
void findUnnamed(QAccessibleInterface *face, const QString &path, int depth, QStringList &unnamed, int &count)
{
    if (depth > 40)
        return;
    if (depth > 0 && isOperable(face)) {
        ++count;
        if (face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << path;
    }
    if (holdsItems(face))
        return;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        const QObject *object = child->object();
        const QString step = QStringLiteral("%1 \"%2\"")
                                 .arg(qAccessibleRoleString(child->role()))
                                 .arg(object ? object->objectName() : QString());
        findUnnamed(child, path + QStringLiteral(" > ") + step, depth + 1, unnamed, count);
    }
}

} // namespace

// A screen reader can take a test: every control says what it is, and what the colours
// and marks show is told in words as it happens.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void markingIsAnnounced_data();
    void markingIsAnnounced();
    void endAndReviewAreAnnounced();
    void questionsAndChoicesAreAnnounced();
    void quickChoiceFollowsTheFirstQuestion();
    void chooserSaysItsPlaces();
    void savingIsTold_data();
    void savingIsTold();
    void stepButtonsAreNamedByTheirCaptions();
    void delayIsSaid();
    void classResultsReadingIsAnnounced();
    void optionsAreRadioButtons();
    void classResultsFieldsAreLabelled();

private:
    QuorbelWindow *main() const { return m_program->mainWindow(); }
    template <class T> T *child(const QString &name) const { return test::control<T>(main(), name); }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    const QuizSession &session() const { return main()->session(); }
    // Loads a test of count questions and presses START; unless told not to, waits until
    // the first question was announced, which START holds back for a moment.
    void loadTest(int count, bool waitForQuestion = true);
    void answerCurrent(bool right);
    // The words of the announcements heard since the last call.
    QStringList announcements();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
    QStringList m_heard;
};

void TestAccessibility::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
    // Qt sends accessibility events only to an active assistive technology, which the
    // offscreen platform never has: the words are taken as the announcer sends them, and
    // the walk (tests/accessibility/walk.py) hears them on a real AT-SPI bus.
    m_heard.clear();
    connect(child<Announcer>(QStringLiteral("Announcement")), &Announcer::announced, this,
            [this](const QString &words) { m_heard << words; });
}

void TestAccessibility::cleanup()
{
    m_program.reset();
    m_env.reset();
}

void TestAccessibility::loadTest(int count, bool waitForQuestion)
{
    writeSampleTest(QDir(m_program->tree().tests()).filePath(QStringLiteral("sample.csv")),
                    QStringLiteral("Sample"), count);
    QVERIFY(test::triggerAction(main(), QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("sample.csv")));
    QTRY_VERIFY(session().isLoaded());
    QTest::keyClicks(child<QLineEdit>(QStringLiteral("Text1(0)")), QStringLiteral("Alice"));
    button(QStringLiteral("StartNext"))->click();
    QCOMPARE(session().currentStep(), 0);
    if (waitForQuestion)
        QTRY_VERIFY(!m_heard.isEmpty() && m_heard.last().startsWith(QStringLiteral("Question 1 of ")));
}

void TestAccessibility::answerCurrent(bool right)
{
    const int correct = test::correctOption(main());
    QVERIFY(correct >= 0);
    child<QRadioButton>(QStringLiteral("Option1(%1)").arg(right ? correct : (correct + 1) % 4))->click();
    button(QStringLiteral("SelectDone"))->click();
}

QStringList TestAccessibility::announcements()
{
    return std::exchange(m_heard, {});
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fewest");
    // The fewest controls each holds: a broken walk that finds nothing cannot pass.
    QTest::newRow("main window") << QStringLiteral("main") << 40;
    QTest::newRow("chooser") << QStringLiteral("chooser") << 3;
    QTest::newRow("test creator") << QStringLiteral("creator") << 12;
    QTest::newRow("combine tests") << QStringLiteral("combiner") << 7;
    QTest::newRow("resume test") << QStringLiteral("resumer") << 3;
    QTest::newRow("class results") << QStringLiteral("classResults") << 15;
    QTest::newRow("import tests") << QStringLiteral("importer") << 3;
    QTest::newRow("export test") << QStringLiteral("exporter") << 5;
    QTest::newRow("print test") << QStringLiteral("printer") << 7;
    QTest::newRow("about") << QStringLiteral("about") << 1;
    QTest::newRow("read me") << QStringLiteral("readMe") << 1;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    QFETCH(int, fewest);
    loadTest(6);
    answerCurrent(false);
    // Only the window asked for is made: each of them opening would slow every row.
    Program &program = *m_program;
    const std::pair<const char *, std::function<QWidget *()>> windows[] = {
        {"main", [this] { return main(); }},
        {"chooser", [&program] { return program.chooser().get(); }},
        {"creator", [&program] { return program.creator().get(); }},
        {"combiner", [&program] { return program.combiner().get(); }},
        {"resumer", [&program] { return program.resumer().get(); }},
        {"classResults", [&program] { return program.classResults().get(); }},
        {"importer", [&program] { return program.importer().get(); }},
        {"exporter", [&program] { return program.exporter().get(); }},
        {"printer", [&program] { return program.printer().get(); }},
        {"about", [&program] { return program.about().get(); }},
        {"readMe", [&program] { return program.readMe().get(); }},
    };
    QWidget *shown = nullptr;
    for (const auto &[name, make] : windows)
        if (window == QLatin1String(name))
            shown = make();
    QVERIFY(shown);
    shown->show();
    if (auto *results = qobject_cast<ClassResultsWindow *>(shown))
        QTRY_VERIFY(!results->isLoading());

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(face);
    QVERIFY(!face->text(QAccessible::Name).isEmpty());
    QStringList unnamed;
    int count = 0;
    findUnnamed(face, shown->objectName(), 0, unnamed, count);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n") + unnamed.join(u'\n')));
    QVERIFY2(count >= fewest, qPrintable(QStringLiteral("only %1 controls found").arg(count)));
}

void TestAccessibility::markingIsAnnounced_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("tally");
    QTest::newRow("right") << true << QStringLiteral("Correct.")
                           << QStringLiteral("1 of 1 correct, score 100 %.");
    QTest::newRow("wrong") << false << QStringLiteral("Wrong, the answer is %1.")
                           << QStringLiteral("0 of 1 correct, score 0 %.");
}

void TestAccessibility::markingIsAnnounced()
{
    QFETCH(bool, right);
    QFETCH(QString, verdict);
    QFETCH(QString, tally);
    loadTest(6);
    const QString answer = session().step(0).correctAnswer;
    announcements();
    answerCurrent(right);
    // The right row's %1 takes nothing away: only the wrong one names the answer.
    const QString words = verdict.arg(right ? QString() : answer) + QLatin1Char(' ') + tally;
    const QStringList heard = announcements();
    QCOMPARE(heard.size(), 2); // the choice, then the marking
    QCOMPARE(heard.last(), words);
    // The announcement is a notification, as screen readers expect of words that appear.
    Announcer *announcer = child<Announcer>(QStringLiteral("Announcement"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), words);
    // Said once: NEXT, which takes the focus, does not say the marking again.
    QPushButton *next = button(QStringLiteral("StartNext"));
    QCOMPARE(accessibleText(next, QAccessible::Name), QStringLiteral("NEXT"));
    QCOMPARE(accessibleText(next, QAccessible::Description), QString());
    next->click();
    QCOMPARE(accessibleText(next, QAccessible::Description), QString());
    // The question moved on: the question box tells which one it is.
    QCOMPARE(accessibleText(child<MultiLineBox>(QStringLiteral("Text3")), QAccessible::Description),
             QStringLiteral("Question 2 of 6"));
}

void TestAccessibility::endAndReviewAreAnnounced()
{
    loadTest(6);
    const QList<bool> rights{true, false, true, true, true, true};
    for (int i = 0; i < rights.size(); ++i) {
        if (i > 0)
            button(QStringLiteral("StartNext"))->click();
        announcements();
        answerCurrent(rights.at(i));
    }
    QVERIFY(session().isFinished());
    const QStringList end = announcements();
    QCOMPARE(end.size(), 2); // the choice, then the marking
    QVERIFY2(
        end.last().startsWith(QStringLiteral("Correct. 5 of 6 correct, score 83.33 %. End of the test.")),
        qPrintable(end.last()));
    QPushButton *forward = button(QStringLiteral("Forward"));
    QCOMPARE(accessibleText(forward, QAccessible::Description), QString());

    // Each question reviewed is told with its answers, from the first: the second was
    // answered wrong.
    forward->click();
    const QString first = announcements().value(0);
    QVERIFY2(first.startsWith(QStringLiteral("Question 1 of 6: ")), qPrintable(first));
    QVERIFY2(first.endsWith(QStringLiteral("was right.")), qPrintable(first));
    QCOMPARE(accessibleText(forward, QAccessible::Description), QString());
    forward->click();
    const QString second = announcements().value(0);
    QVERIFY2(second.startsWith(QStringLiteral("Question 2 of 6: ")), qPrintable(second));
    QVERIFY2(
        second.endsWith(QStringLiteral("was wrong; the answer is %1.").arg(session().step(1).correctAnswer)),
        qPrintable(second));
}

// A student who answers before the first question's words went out still hears the
// question first, and then the choice.
void TestAccessibility::quickChoiceFollowsTheFirstQuestion()
{
    loadTest(6, false);
    const int correct = test::correctOption(main());
    const QString text = child<MultiLineBox>(QStringLiteral("Text2(%1)").arg(correct))->text();
    child<QRadioButton>(QStringLiteral("Option1(%1)").arg(correct))->click();
    QCOMPARE(announcements(),
             (QStringList{QStringLiteral("Test loaded: Sample, 6 questions."),
                          QStringLiteral("Question 1 of 6: Stationary : %1").arg(session().step(0).fluid),
                          QStringLiteral("Answer %1 chosen: %2.").arg(correct + 1).arg(text)}));
    QTest::qWait(600);
    QCOMPARE(announcements(), QStringList{}); // nothing said twice
}

void TestAccessibility::questionsAndChoicesAreAnnounced()
{
    loadTest(6, false); // and START
    // The first question too, with its first part: START changes too much for a screen
    // reader to find it by itself.
    const auto question = [this](int step) {
        return QStringLiteral("Question %1 of 6: Stationary : %2")
            .arg(step + 1)
            .arg(session().step(step).fluid);
    };
    // Loading said which test and how long it is; the first question waits until START's
    // burst of changes has passed, which a screen reader would otherwise drop it with.
    QCOMPARE(m_heard, QStringList{QStringLiteral("Test loaded: Sample, 6 questions.")});
    QTRY_COMPARE(m_heard, (QStringList{QStringLiteral("Test loaded: Sample, 6 questions."), question(0)}));
    announcements();
    const int correct = test::correctOption(main());
    const int other = (correct + 1) % 4;
    const QString otherText = child<MultiLineBox>(QStringLiteral("Text2(%1)").arg(other))->text();
    child<QRadioButton>(QStringLiteral("Option1(%1)").arg(other))->click();
    QCOMPARE(announcements(),
             QStringList{QStringLiteral("Answer %1 chosen: %2.").arg(other + 1).arg(otherText)});
    button(QStringLiteral("SelectDone"))->click();
    const QStringList marked = announcements();
    QCOMPARE(marked.size(), 1);
    QVERIFY2(marked.first().startsWith(QStringLiteral("Wrong, the answer is ")), qPrintable(marked.first()));
    button(QStringLiteral("StartNext"))->click();
    QCOMPARE(announcements(), QStringList{question(1)});
}

void TestAccessibility::chooserSaysItsPlaces()
{
    for (const char *name : {"a.csv", "b.csv"})
        writeSampleTest(QDir(m_program->tree().tests()).filePath(QString::fromLatin1(name)),
                        QStringLiteral("T"), 6);
    QVERIFY(test::triggerAction(main(), QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    // The drive box is labelled, as a screen reader on Linux needs to say what it is for.
    QAccessibleInterface *drives = QAccessible::queryAccessibleInterface(chooser->driveList());
    QVERIFY(drives);
    QStringList labels;
    for (const auto &[face, relation] : drives->relations(QAccessible::Label))
        labels << face->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{QStringLiteral("Drive")});
    // The lists say which entry the keys act on; listing again keeps it told.
    FileList *files = chooser->fileList();
    files->setCurrentRow(1);
    QCOMPARE(accessibleText(files, QAccessible::Description), QStringLiteral("Current entry: b.csv"));
    files->refresh();
    QCOMPARE(accessibleText(files, QAccessible::Description),
             files->currentItem() ? QStringLiteral("Current entry: %1").arg(files->currentItem()->text())
                                  : QString());
    QListWidget *folders = chooser->folderList();
    QVERIFY(folders->currentItem());
    QCOMPARE(accessibleText(folders, QAccessible::Description),
             QStringLiteral("Current entry: %1. Enter or a double-click opens a folder")
                 .arg(folders->currentItem()->text()));
}

void TestAccessibility::savingIsTold_data()
{
    QTest::addColumn<int>("answered"); // of 6 questions; all of them end the test
    QTest::addColumn<QString>("saved");
    QTest::addRow("save test") << 2 << "Your test so far is saved in ";
    QTest::addRow("end of the test") << 6 << "Your results are saved in ";
}

void TestAccessibility::savingIsTold()
{
    QFETCH(int, answered);
    QFETCH(QString, saved);
    loadTest(6);
    for (int i = 0; i < answered; ++i) {
        button(QStringLiteral("StartNext"))->click();
        answerCurrent(true);
    }
    const QStringList heard = announcements();
    if (answered < 6)
        QVERIFY(test::triggerAction(main(), QStringLiteral("mnuSaveTest")));
    else
        QVERIFY(session().isFinished());
    const QString file = QDir::toNativeSeparators(session().resultsFile());
    QVERIFY(!file.isEmpty());
    // Said on the status line, and to a screen reader.
    const QString status = child<QStatusBar>(QStringLiteral("StatusLine"))->currentMessage();
    QCOMPARE(status, saved + file + QLatin1Char('.'));
    if (answered < 6) {
        QCOMPARE(announcements(), QStringList{status});
    } else {
        const QString end = heard.value(heard.size() - 1);
        QVERIFY2(end.contains(QStringLiteral("End of the test.")) && end.endsWith(status), qPrintable(end));
    }
}

void TestAccessibility::stepButtonsAreNamedByTheirCaptions()
{
    QPushButton *startNext = button(QStringLiteral("StartNext"));
    QPushButton *selectDone = button(QStringLiteral("SelectDone"));
    // Blank before a test is loaded: named by what they are for.
    QCOMPARE(accessibleText(startNext, QAccessible::Name), QStringLiteral("Start or next question"));
    QCOMPARE(accessibleText(selectDone, QAccessible::Name), QStringLiteral("Mark the answer"));
    loadTest(6);
    QCOMPARE(accessibleText(selectDone, QAccessible::Name), QStringLiteral("SELECT"));
    child<QRadioButton>(QStringLiteral("Option1(0)"))->click();
    QCOMPARE(accessibleText(selectDone, QAccessible::Name), QStringLiteral("DONE"));
}

// The delay shows only as a bare number beside "-" and "+": its name carries the value,
// and each press says the value it left, also when it stops at the shortest or longest.
void TestAccessibility::delayIsSaid()
{
    auto *caption = child<QLabel>(QStringLiteral("Label9"));
    const auto said = [](int seconds) { return QStringLiteral("Time delay in seconds: %1").arg(seconds); };
    loadTest(6);
    if (QTest::currentTestFailed())
        return;
    announcements();
    QCOMPARE(accessibleText(caption, QAccessible::Name), said(3));
    button(QStringLiteral("IncreaseTimeDelay"))->click();
    QCOMPARE(main()->delaySeconds(), 4);
    QCOMPARE(accessibleText(caption, QAccessible::Name), said(4));
    QCOMPARE(announcements(), QStringList{said(4)});
    for (int press = 0; press < 4; ++press)
        button(QStringLiteral("DecreaseTimeDelay"))->click();
    QCOMPARE(accessibleText(caption, QAccessible::Name), said(1));
    QCOMPARE(announcements(), (QStringList{said(3), said(2), said(1), said(1)}));
}

void TestAccessibility::classResultsReadingIsAnnounced()
{
    // The window starts reading as it is made, off the window's thread.
    ClassResultsWindow *results = m_program->classResults().get();
    QStringList heard;
    connect(test::control<Announcer>(results, QStringLiteral("LoadAnnouncement")), &Announcer::announced,
            this, [&heard](const QString &words) { heard << words; });
    // Told once the window is there to be heard, however early the reading ended.
    results->show();
    QTRY_VERIFY(!results->isLoading());
    QTRY_COMPARE(heard.size(), 1);
    QCOMPARE(heard.first(), test::control<QLabel>(results, QStringLiteral("Status"))->text());
    QVERIFY2(heard.first().contains(QStringLiteral("attempts read from")), qPrintable(heard.first()));
}

void TestAccessibility::optionsAreRadioButtons()
{
    // Their group lets every option be cleared, so they are not auto-exclusive, which Qt
    // would present as check boxes.
    loadTest(6);
    const QStringList names{QStringLiteral("Option1(0)"), QStringLiteral("Option1(1)"),
                            QStringLiteral("Option1(2)"), QStringLiteral("Option1(3)"),
                            QStringLiteral("Option5"),    QStringLiteral("Option6")};
    for (const QString &name : names) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child<QRadioButton>(name));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::RadioButton);
        QVERIFY(face->state().checkable);
    }
    QRadioButton *second = child<QRadioButton>(QStringLiteral("Option1(1)"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(second);
    QVERIFY(!face->state().checked);
    QCOMPARE(face->text(QAccessible::Name).left(10), QStringLiteral("Answer 2: "));
    // A screen reader's press chooses the answer as a click does.
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(face->state().checked);
    QCOMPARE(session().chosenOption(), 1);
    QCOMPARE(accessibleText(button(QStringLiteral("SelectDone")), QAccessible::Name), QStringLiteral("DONE"));
}

void TestAccessibility::classResultsFieldsAreLabelled()
{
    // On Linux a combo box is called by its entry: the caption before it must label it.
    ClassResultsWindow *results = m_program->classResults().get();
    QTRY_VERIFY(!results->isLoading());
    const QList<QPair<QString, QString>> fields{
        {QStringLiteral("ResultsFolder"), QStringLiteral("Folders:")},
        {QStringLiteral("TestFilter"), QStringLiteral("Test:")},
        {QStringLiteral("NameFilter"), QStringLiteral("Name:")},
        {QStringLiteral("AttemptChoice"), QStringLiteral("Statistics count:")},
        {QStringLiteral("StudentChoice"), QStringLiteral("Student:")}};
    for (const auto &[name, caption] : fields) {
        QWidget *field = test::control<QWidget>(results, name);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
        QVERIFY(face);
        const auto labels = face->relations(QAccessible::Label);
        QVERIFY2(labels.size() == 1, qPrintable(name));
        QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
