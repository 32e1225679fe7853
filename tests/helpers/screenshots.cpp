// Takes the pictures of the windows that the README and the metainfo show. It drives the
// program as a student and a teacher would, through Program and the windows' own controls,
// and saves each window as a PNG. scripts/screenshots runs it under Xvfb with a temporary
// home folder; it refuses to run where a Test folder already exists, so it never touches
// a real user's tests.

#include "about/aboutbox.h"
#include "app/language.h"
#include "app/program.h"
#include "authoring/combinetests.h"
#include "authoring/testcreator.h"
#include "chooser/loadtestfile.h"
#include "classresultswindow/classresultswindow.h"
#include "edittest/edittestwindow.h"
#include "edittest/testtable.h"
#include "mainwindow/quorbelwindow.h"
#include "printing/paperpdf.h"
#include "printing/printtestwindow.h"
#include "quiz/quizsession.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "transfer/transferwindows.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace quorbel;

namespace {

// Set once in main from the first argument; save() and the picture-test PDF both write into this
// folder.
QString g_outFolder;

} // namespace

// Prints the reason to standard error and ends the whole run with status 1, so the screenshots
// taken after the failing step are never made.
[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(why));
    std::exit(1);
}

namespace {

// Lets the windows lay out and paint, then waits until done() holds.
template <class Done> void waitToPaint(Done done, const QString &what)
{
    waitFor(done, what);
    QTest::qWait(150);
}

// Waits 150 ms, grabs the widget as it is painted now, and writes it as name.png in the output
// folder. It prints each path it writes to standard output. A write that fails stops the run.
void save(QWidget *window, const QString &name)
{
    QTest::qWait(150);
    const QString path = QDir(g_outFolder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path))
        fail(QStringLiteral("could not write ") + path);
    std::printf("%s\n", qPrintable(path));
}

// Drives the main window as a student does, finding its controls by object name each time they are
// asked for.
class Student
{
public:
    explicit Student(Program &program) : m_program(program), m_window(program.mainWindow()) {}

    // Returns the i-th answer radio button, which the window names "Option1(i)".
    QRadioButton *option(int i) const
    {
        return find<QRadioButton>(m_window, QStringLiteral("Option1(%1)").arg(i));
    }
    QPushButton *button(const QString &name) const { return find<QPushButton>(m_window, name); }

    // Marks the current question right or wrong through answerCurrent from windowdriver.
    void answer(bool right) { answerCurrent(m_window, right); }

private:
    Program &m_program;
    QuorbelWindow *m_window;
};

} // namespace

// Each picture depends on the steps before it: the chooser's listing, the name typed, the results
// the student writes, and the files put in the tests folder. Reordering the scenes therefore
// changes what later pictures show.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // One required argument, the output folder, and an optional language. Any other count stops
    // with the usage text.
    if (argc != 2 && argc != 3)
        fail(QStringLiteral(
            "usage: quorbel_screenshots OUTPUT-FOLDER [LANGUAGE] (run it through scripts/screenshots)"));
    // The windows in another language, to see that its texts fit.
    if (argc == 3 && installTranslations(app, QString::fromLocal8Bit(argv[2])).isEmpty())
        fail(QStringLiteral("no translation for %1").arg(QString::fromLocal8Bit(argv[2])));
    // mkpath creates any missing parent folders and also succeeds when the folder already exists,
    // so a rerun into the same folder works.
    g_outFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_outFolder))
        fail(QStringLiteral("cannot create ") + g_outFolder);
    const QString source = QStringLiteral(QUORBEL_SOURCE_DIR);
    // The program keeps its tests under the Test folder of the home directory. Refusing when that
    // folder exists keeps the sample tests and results written below out of a real user's data.
    if (QDir(QDir::home().filePath(QStringLiteral("Test"))).exists())
        fail(QStringLiteral("%1 has a Test folder already; run this with a temporary HOME")
                 .arg(QDir::homePath()));

    const Environment env = helperEnvironment(source);

    Program program(env);
    if (!program.start())
        fail(QStringLiteral("the program did not start"));
    QuorbelWindow *main = program.mainWindow();
    waitToPaint([main] { return main->isVisible(); }, QStringLiteral("the main window"));
    // Taken before any test is opened, so it shows the window empty.
    save(main, QStringLiteral("main-start"));

    // The student picks a sample test, gives a name and starts.
    trigger(main, QStringLiteral("mnuOpenTestItem"));
    LoadTestFile *chooser = program.chooser().get();
    waitToPaint([chooser] { return chooser->isVisible(); }, QStringLiteral("the chooser"));
    save(chooser, QStringLiteral("chooser"));
    // Refreshed before picking, so the listing matches what is on disk now.
    chooser->fileList()->refresh();
    if (!chooser->fileList()->pick(QStringLiteral("USStateCapitals.csv")))
        fail(QStringLiteral("the sample test USStateCapitals.csv is not in the chooser"));
    waitToPaint([main] { return main->session().isLoaded(); }, QStringLiteral("the test to load"));
    QTest::keyClicks(find<QLineEdit>(main, QStringLiteral("Text1(0)")), QStringLiteral("Alice"));
    Student student(program);
    student.button(QStringLiteral("StartNext"))->click();
    // currentStep() becomes 0 only once the first question is shown. Answering before that would
    // mark nothing.
    waitToPaint([main] { return main->session().currentStep() == 0; }, QStringLiteral("the first question"));

    // Step 0 is answered right and step 1 wrong, giving the pictures question-right and
    // question-wrong.
    student.answer(true);
    save(main, QStringLiteral("question-right"));
    student.button(QStringLiteral("StartNext"))->click();
    student.answer(false);
    save(main, QStringLiteral("question-wrong"));
    // The rest is answered until the session is finished. A step is wrong when step % 4 == 2: step
    // 2 is wrong, steps 3 to 5 are right, step 6 is wrong, and so on.
    while (!main->session().isFinished()) {
        student.button(QStringLiteral("StartNext"))->click();
        // Gives the click's events a moment to run, so currentStep() below reads the new step.
        QTest::qWait(10);
        student.answer(main->session().currentStep() % 4 != 2);
    }
    // Back to the question answered wrong.
    QPushButton *forward = student.button(QStringLiteral("Forward"));
    // Two clicks on Forward, per the comment above, bring back the question answered wrong.
    forward->click();
    forward->click();
    save(main, QStringLiteral("review"));

    // A test with a long title and long questions: the boxes scroll rather than cut lines.
    QVector<Question> longQuestions;
    // Six questions whose texts are longer than their boxes, under a long title.
    for (int i = 1; i <= 6; ++i)
        longQuestions.append(
            {QString::number(i),
             QStringLiteral("Read the passage below with care, then choose the word that best "
                            "completes the sentence it ends with : "),
             QStringLiteral("Sentence %1 of a passage that goes on for longer than the box is "
                            "high, so that part of it must be scrolled to")
                 .arg(i),
             QStringLiteral("Answer %1").arg(i)});
    // Written into the program's own tests folder, so the chooser lists it once refreshed.
    const QString longTest = QDir(program.tree().tests()).filePath(QStringLiteral("Reading.csv"));
    const Expected<void> written = writeTestFile(
        longTest, QStringLiteral("Reading Comprehension for the Upper School, Autumn Term, Part One"),
        longQuestions);
    if (!written.has_value())
        fail(written.error().message);
    trigger(main, QStringLiteral("mnuOpenTestItem"));
    // The listing predates Reading.csv, so it must be refreshed or the pick fails.
    chooser->fileList()->refresh();
    if (!chooser->fileList()->pick(QStringLiteral("Reading.csv")))
        fail(QStringLiteral("Reading.csv is not in the chooser"));
    waitToPaint([main] { return main->session().isLoaded(); }, QStringLiteral("the long test to load"));
    QLineEdit *nameBox = find<QLineEdit>(main, QStringLiteral("Text1(0)"));
    // The name box may still hold the name typed earlier. keyClicks adds to what is there, so
    // typing only into an empty box avoids a doubled name.
    if (nameBox->text().isEmpty())
        QTest::keyClicks(nameBox, QStringLiteral("Alice"));
    student.button(QStringLiteral("StartNext"))->click();
    waitToPaint([main] { return main->session().currentStep() == 0; }, QStringLiteral("the long question"));
    save(main, QStringLiteral("question-long"));

    // A timed test whose first question is true or false: two rows, and the time left.
    QVector<Question> timedQuestions;
    // The first question has a single wrong choice, so it shows as a two-row choice.
    timedQuestions.append({QStringLiteral("1"),
                           QStringLiteral("True or false : "),
                           QStringLiteral("Paris is the capital of France"),
                           QStringLiteral("True"),
                           {QStringLiteral("False")},
                           {}});
    const QStringList capitals{QStringLiteral("Berlin"), QStringLiteral("Madrid"), QStringLiteral("Rome"),
                               QStringLiteral("Vienna"), QStringLiteral("Lisbon")};
    const QStringList countries{QStringLiteral("Germany"), QStringLiteral("Spain"), QStringLiteral("Italy"),
                                QStringLiteral("Austria"), QStringLiteral("Portugal")};
    // Each capital's wrong choices are the next two capitals in the list, wrapping at five. For i
    // = 3 (Austria, Vienna), they are index 4 (Lisbon) and index 0 (Berlin).
    for (int i = 0; i < capitals.size(); ++i)
        timedQuestions.append({QString::number(i + 2),
                               QStringLiteral("The Capital of : "),
                               countries.at(i),
                               capitals.at(i),
                               {capitals.at((i + 1) % 5), capitals.at((i + 2) % 5)},
                               {}});
    TestRules timedRules;
    // The 20-minute limit makes the window show the time left.
    timedRules.timeLimitMinutes = 20;
    const Expected<void> timedWritten =
        writeTestFile(QDir(program.tree().tests()).filePath(QStringLiteral("Timed.csv")),
                      QStringLiteral("Capitals of Europe"), timedQuestions, timedRules);
    if (!timedWritten.has_value())
        fail(timedWritten.error().message);
    trigger(main, QStringLiteral("mnuOpenTestItem"));
    chooser->fileList()->refresh();
    if (!chooser->fileList()->pick(QStringLiteral("Timed.csv")))
        fail(QStringLiteral("Timed.csv is not in the chooser"));
    waitToPaint([main] { return main->session().isLoaded(); }, QStringLiteral("the timed test to load"));
    if (nameBox->text().isEmpty())
        QTest::keyClicks(nameBox, QStringLiteral("Alice"));
    student.button(QStringLiteral("StartNext"))->click();
    waitToPaint([main] { return main->session().currentStep() == 0; }, QStringLiteral("the timed question"));
    save(main, QStringLiteral("question-timed"));

    // A test with pictures and sounds: the window grows by the pane that shows them.
    const QString mediaFolder = program.tree().tests();
    QVector<Question> tricolourQuestions;
    const QStringList flagCountries{QStringLiteral("France"),  QStringLiteral("Italy"),
                                    QStringLiteral("Ireland"), QStringLiteral("Belgium"),
                                    QStringLiteral("Romania"), QStringLiteral("Chad")};
    // Three colours for each country in flagCountries order, left band first. Country i uses
    // indexes 3i to 3i + 2.
    const QList<QColor> flagColours{QColor(0, 85, 164),  QColor(255, 255, 255), QColor(239, 65, 53),
                                    QColor(0, 146, 70),  QColor(255, 255, 255), QColor(206, 43, 55),
                                    QColor(22, 155, 98), QColor(255, 255, 255), QColor(255, 136, 62),
                                    QColor(0, 0, 0),     QColor(253, 218, 36),  QColor(239, 51, 64),
                                    QColor(0, 43, 127),  QColor(252, 209, 22),  QColor(206, 17, 38),
                                    QColor(0, 38, 100),  QColor(254, 203, 0),   QColor(198, 12, 48)};
    // The flags subfolder must exist before any image in it can be saved.
    QDir(mediaFolder).mkpath(QStringLiteral("flags"));
    for (int i = 0; i < flagCountries.size(); ++i) {
        // Three upright bands, as these flags have them, three units wide and two high.
        QImage flag(600, 400, QImage::Format_RGB32);
        for (int band = 0; band < 3; ++band)
            for (int y = 0; y < flag.height(); ++y)
                for (int x = band * 200; x < (band + 1) * 200; ++x)
                    flag.setPixelColor(x, y, flagColours.at(3 * i + band));
        // Built with an empty fluid text, which is then set to "Flag n", numbered from 1.
        Question question(QString::number(i + 1), QStringLiteral("Whose flag is this? "), QString(),
                          flagCountries.at(i));
        question.fluid = QStringLiteral("Flag %1").arg(i + 1);
        question.picture = QStringLiteral("flags/flag%1.png").arg(i + 1);
        question.pictureDescription = QStringLiteral("Three upright bands of colour");
        question.sound = QStringLiteral("flags/anthem%1.wav").arg(i + 1);
        // A flag that cannot be written stops the run, since the question would show no picture.
        if (!flag.save(QDir(mediaFolder).filePath(question.picture)))
            fail(QStringLiteral("cannot write ") + question.picture);
        tricolourQuestions.append(question);
    }
    const Expected<void> flagsWritten =
        writeTestFile(QDir(mediaFolder).filePath(QStringLiteral("Tricolours.csv")),
                      QStringLiteral("Flags of Europe and Africa"), tricolourQuestions);
    if (!flagsWritten.has_value())
        fail(flagsWritten.error().message);
    trigger(main, QStringLiteral("mnuOpenTestItem"));
    chooser->fileList()->refresh();
    if (!chooser->fileList()->pick(QStringLiteral("Tricolours.csv")))
        fail(QStringLiteral("Tricolours.csv is not in the chooser"));
    waitToPaint([main] { return main->session().isLoaded(); }, QStringLiteral("the test with pictures"));
    if (nameBox->text().isEmpty())
        QTest::keyClicks(nameBox, QStringLiteral("Alice"));
    student.button(QStringLiteral("StartNext"))->click();
    waitToPaint([main] { return main->session().currentStep() == 0; },
                QStringLiteral("the question with a picture"));
    save(main, QStringLiteral("question-picture"));

    // The teacher's windows.
    program.showCreator();
    // The creator is only filled in for the picture; nothing is saved from it.
    QWidget *creator = program.creator().get();
    QTest::keyClicks(find<QLineEdit>(creator, QStringLiteral("TestName")), QStringLiteral("State Capitals"));
    find<MultiLineBox>(creator, QStringLiteral("QuestionStationary"))
        ->setText(QStringLiteral("The Capital of : "));
    find<MultiLineBox>(creator, QStringLiteral("QuestionFluid"))->setText(QStringLiteral("Alabama"));
    find<MultiLineBox>(creator, QStringLiteral("Answer"))->setText(QStringLiteral("Montgomery"));
    save(creator, QStringLiteral("creator"));
    creator->hide();

    program.showCombiner();
    QWidget *combiner = program.combiner().get();
    QTest::keyClicks(find<QLineEdit>(combiner, QStringLiteral("TestName")), QStringLiteral("Quiz Night"));
    // setPath returns false when the folder cannot be opened; the combiner would then list no
    // files to pick.
    if (!find<FolderList>(combiner, QStringLiteral("Dir1"))->setPath(program.tree().tests()))
        fail(QStringLiteral("the combiner cannot open the tests folder"));
    FileList *files = find<FileList>(combiner, QStringLiteral("File1"));
    // Both sample tests are picked, so the picture shows two tests chosen for combining.
    for (const QString &name :
         {QStringLiteral("ChemicalElementSymbols.csv"), QStringLiteral("USStateCapitals.csv")})
        if (!files->pick(name))
            fail(QStringLiteral("the combiner does not list ") + name);
    save(combiner, QStringLiteral("combiner"));
    combiner->hide();

    program.showAbout();
    // The address an installed program shows, rather than this build's folder.
    program.about().get()->setWebsite(
        QUrl::fromLocalFile(QStringLiteral("/usr/share/quorbel/readme.html")).toString());
    save(program.about().get(), QStringLiteral("about"));
    program.hideAbout();

    // The class's results, beside the one just written by the student above.
    const QString classFolder = QDir(source).filePath(QStringLiteral("tests/data/classresults/class"));
    copyTree(QDir(classFolder).filePath(QStringLiteral("Tests")), program.tree().tests());
    copyTree(QDir(classFolder).filePath(QStringLiteral("Results")), program.tree().results());
    trigger(main, QStringLiteral("mnuClassResults"));
    ClassResultsWindow *results = program.classResults().get();
    // Waits until loading has ended and at least one attempt is in, so the tables are filled when
    // pictured.
    waitToPaint([results] { return !results->isLoading() && !results->collection().attempts.isEmpty(); },
                QStringLiteral("the class results"));
    QTabWidget *tabs = results->findChild<QTabWidget *>();
    if (!tabs)
        fail(QStringLiteral("the class results window has no tabs"));
    const QStringList views{QStringLiteral("attempts"), QStringLiteral("questions"),
                            QStringLiteral("summary"), QStringLiteral("scores")};
    QComboBox *testFilter = find<QComboBox>(results, QStringLiteral("TestFilter"));
    // One picture per tab. The test filter is set before switching, so each tab is pictured
    // already filtered. Only the questions tab filters to State Capitals; the others take the
    // first entry. If that title were absent, findText would give -1 and leave no entry chosen.
    for (int i = 0; i < views.size(); ++i) {
        // Every attempt, the questions of one test the class took, every score and one student's.
        testFilter->setCurrentIndex(i == 1 ? testFilter->findText(QStringLiteral("State Capitals")) : 0);
        if (i == 1) {
            // The hardest question chosen, so its answers offered show below.
            QTableView *questions = find<QTableView>(results, QStringLiteral("QuestionsView"));
            // Selects row 0, column 1 of the questions table.
            questions->setCurrentIndex(questions->model()->index(0, 1));
        }
        if (i == 3) {
            QComboBox *studentChoice = find<QComboBox>(results, QStringLiteral("StudentChoice"));
            // Picks Bob in the student choice, so the scores tab shows one student's scores.
            studentChoice->setCurrentIndex(studentChoice->findText(QStringLiteral("Bob")));
        }
        tabs->setCurrentIndex(i);
        save(results, QStringLiteral("classresults-") + views[i]);
    }
    // Back on the attempts tab; the answers dialog is then opened for the attempt in row 1.
    tabs->setCurrentIndex(0);
    QTableView *attempts = find<QTableView>(results, QStringLiteral("AttemptsView"));
    QDialog *answers = results->showAttemptAnswers(attempts->model()->index(1, 0));
    // A null dialog means no answers could be shown for that attempt.
    if (!answers)
        fail(QStringLiteral("no answers shown for an attempt"));
    save(answers, QStringLiteral("classresults-answers"));
    answers->hide();

    // The read-me in the program's own window, as on a desktop that cannot open it.
    trigger(main, QStringLiteral("mnuReadmeItem"));
    // The read-me window is found among the top-level widgets by its object name "ReadMe", and
    // only once it is visible.
    QWidget *readMe = nullptr;
    waitToPaint(
        [&readMe] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("ReadMe") && window->isVisible())
                    readMe = window;
            return readMe != nullptr;
        },
        QStringLiteral("the read-me window"));
    save(readMe, QStringLiteral("readme"));

    // A Moodle XML file imported, with what was kept and lost; a sample exported as GIFT.
    trigger(main, QStringLiteral("mnuImportTests"));
    ImportTestsWindow *importer = program.importer().get();
    waitToPaint([importer] { return importer->isVisible(); }, QStringLiteral("the import window"));
    // The files are handed to the importer directly, with no file dialog to answer.
    importer->importFiles({QDir(source).filePath(QStringLiteral("tests/data/formats/moodle.xml"))});
    save(importer, QStringLiteral("import"));
    trigger(main, QStringLiteral("mnuExportTest"));
    ExportTestWindow *exporter = program.exporter().get();
    waitToPaint([exporter] { return exporter->isVisible(); }, QStringLiteral("the export window"));
    // GIFT is chosen before exporting, so the window shows that format and its outcome. The output
    // goes into the temporary home.
    exporter->setFormat(Format::Gift);
    exporter->exportTest(QDir(source).filePath(QStringLiteral("data/samples/USStateCapitals.csv")),
                         QDir::home().filePath(QStringLiteral("USStateCapitals.gift")));
    save(exporter, QStringLiteral("export"));
    trigger(main, QStringLiteral("mnuPrintTest"));
    PrintTestWindow *printer = program.printer().get();
    waitToPaint([printer] { return printer->isVisible(); }, QStringLiteral("the print window"));
    // Two versions and a fixed seed are set before printing the sample test to a PDF in home.
    printer->setVersions(2);
    printer->setSeed(2024);
    printer->printTest(QDir(source).filePath(QStringLiteral("data/samples/USStateCapitals.csv")),
                       QDir::home().filePath(QStringLiteral("USStateCapitals.pdf")));
    save(printer, QStringLiteral("print"));

    // Tests in other scripts: Arabic read right to left, Japanese in a fallback font, and
    // Hebrew typed into the creator. Taken last, so that no picture above changes.
    const QString scriptFixtures = QDir(source).filePath(QStringLiteral("tests/data/scripts"));
    // Each fixture file with the name of its picture.
    const std::pair<const char *, const char *> scriptTests[] = {{"arabic.csv", "script-arabic"},
                                                                 {"japanese.csv", "script-japanese"}};
    for (const auto &[fileName, picture] : scriptTests) {
        const QString name = QString::fromLatin1(fileName);
        // QFile::copy fails when the target already exists, so each fixture is copied once into
        // the tests folder.
        if (!QFile::copy(QDir(scriptFixtures).filePath(name), QDir(program.tree().tests()).filePath(name)))
            fail(QStringLiteral("could not copy ") + name);
        trigger(main, QStringLiteral("mnuOpenTestItem"));
        chooser->fileList()->refresh();
        if (!chooser->fileList()->pick(name))
            fail(name + QStringLiteral(" is not in the chooser"));
        // The fixture's title is read here because the session is still loaded with the previous
        // test. Waiting for isLoaded() alone would return at once; checking that the title matches
        // makes sure this test is the one shown.
        const Expected<TestFile> test = readTestFile(QDir(scriptFixtures).filePath(name));
        if (!test.has_value())
            fail(test.error().message);
        const QString title = test->title;
        waitToPaint([main, title] { return main->session().isLoaded() && main->session().title() == title; },
                    name + QStringLiteral(" to load"));
        student.button(QStringLiteral("StartNext"))->click();
        waitToPaint([main] { return main->session().currentStep() == 0; },
                    name + QStringLiteral(", first question"));
        student.answer(true);
        save(main, QString::fromLatin1(picture));
    }
    // The Hebrew test is only read, not copied; its title and first question are set into the
    // creator.
    const Expected<TestFile> hebrew =
        readTestFile(QDir(scriptFixtures).filePath(QStringLiteral("hebrew.csv")));
    if (!hebrew.has_value())
        fail(hebrew.error().message);
    program.showCreator();
    // setText replaces the "State Capitals" typed earlier, where keyClicks would have added to it.
    find<QLineEdit>(creator, QStringLiteral("TestName"))->setText(hebrew->title);
    find<MultiLineBox>(creator, QStringLiteral("QuestionStationary"))
        ->setText(hebrew->questions.first().stationary);
    find<MultiLineBox>(creator, QStringLiteral("QuestionFluid"))->setText(hebrew->questions.first().fluid);
    find<MultiLineBox>(creator, QStringLiteral("Answer"))->setText(hebrew->questions.first().answer);
    save(creator, QStringLiteral("script-creator-hebrew"));
    creator->hide();

    // A test with its own wrong choices, categories and settings in the editor, one wrong
    // choice typed equal to its answer so that the checker's finding shows beside its row.
    const QString edited = QDir(program.tree().tests()).filePath(QStringLiteral("Capitals.csv"));
    // QFile::copy fails if the target exists. That would stop the run here.
    if (!QFile::copy(QDir(source).filePath(QStringLiteral("tests/data/edittest/capitals.csv")), edited))
        fail(QStringLiteral("could not copy the test to edit"));
    EditTestWindow *editor = program.editTest(edited);
    if (!editor)
        fail(QStringLiteral("the test to edit did not open"));
    // With the answer fixed to Discard, closing the edited window asks nothing and leaves the file
    // on disk as copied.
    editor->askToSave = [](const QString &) { return EditTestWindow::CloseAnswer::Discard; };
    // Sets the third wrong choice of row 5 to Tokyo, which the comment above gives as that row's
    // answer, so the checker has a finding to show.
    editor->table()->setData(editor->table()->index(5, TestTable::WrongChoice3), QStringLiteral("Tokyo"));
    // Shows row 5, the row with the checker's finding, before the picture is taken.
    editor->showRow(5);
    waitToPaint([editor] { return editor->isVisible(); }, QStringLiteral("the editor"));
    save(editor, QStringLiteral("edittest"));
    editor->close();

    // A test with pictures: in the editor, its first question's picture chosen, and on paper.
    const QString flags = QDir(program.tree().tests()).filePath(QStringLiteral("Flags.csv"));
    // The pictures go in a subfolder whose name has a space, and question paths name it relative
    // to the tests folder.
    const QString flagFolder = QDir(program.tree().tests()).filePath(QStringLiteral("Flags media"));
    QDir().mkpath(flagFolder);
    // Four flags with their band colours, left first. Belgium has an empty description.
    const struct
    {
        const char *file;
        QColor bands[3];
        const char *country;
        const char *description;
    } tricolours[] = {
        {"fr.png",
         {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)},
         "France",
         "Blue, white and red, upright"},
        {"it.png",
         {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)},
         "Italy",
         "Green, white and red, upright"},
        {"ie.png",
         {QColor(22, 155, 98), Qt::white, QColor(255, 136, 62)},
         "Ireland",
         "Green, white and orange"},
        {"be.png", {Qt::black, QColor(253, 218, 36), QColor(239, 51, 64)}, "Belgium", ""},
    };
    QVector<Question> flagQuestions;
    for (const auto &flag : tricolours) {
        // 300 by 200 pixels, each band 100 pixels wide: band b covers x from 100b to 100b + 99.
        QImage image(300, 200, QImage::Format_RGB32);
        for (int band = 0; band < 3; ++band)
            for (int x = band * 100; x < (band + 1) * 100; ++x)
                for (int y = 0; y < 200; ++y)
                    image.setPixelColor(x, y, flag.bands[band]);
        if (!image.save(QDir(flagFolder).filePath(QString::fromLatin1(flag.file))))
            fail(QStringLiteral("could not write a flag"));
        // Numbered from the count so far: France is 1, Belgium 4.
        Question question(QString::number(flagQuestions.size() + 1), QStringLiteral("Whose flag is this? "),
                          QString(), QString::fromLatin1(flag.country));
        question.picture = QStringLiteral("Flags media/") + QString::fromLatin1(flag.file);
        question.pictureDescription = QString::fromLatin1(flag.description);
        flagQuestions.append(question);
    }
    // The last flag question, Belgium, is pointed at missing.png, a file this run never writes. It
    // is given a description of its own.
    flagQuestions.last().picture = QStringLiteral("Flags media/missing.png");
    flagQuestions.last().pictureDescription = QStringLiteral("Black, yellow and red, upright");
    // Two more questions with no picture at all, numbered 5 and 6.
    for (const char *country : {"Germany", "Spain"})
        flagQuestions.append({QString::number(flagQuestions.size() + 1),
                              QStringLiteral("Whose flag is this? "), QString(),
                              QString::fromLatin1(country)});
    // writeTestFile's result is tested as a bool here, with no message taken from it.
    if (!writeTestFile(flags, QStringLiteral("Flags"), flagQuestions))
        fail(QStringLiteral("could not write the test with pictures"));
    EditTestWindow *flagEditor = program.editTest(flags);
    if (!flagEditor)
        fail(QStringLiteral("the test with pictures did not open"));
    flagEditor->askToSave = [](const QString &) { return EditTestWindow::CloseAnswer::Discard; };
    // Shows row 1, the row the pictures test is pictured at.
    flagEditor->showRow(1);
    waitToPaint([flagEditor] { return flagEditor->isVisible(); }, QStringLiteral("the editor with pictures"));
    save(flagEditor, QStringLiteral("edittest-pictures"));
    // The same test is printed to a PDF in the output folder, on A4 paper with the seed 2024. A
    // false result stops the run.
    if (!printTestFile(flags, QDir(g_outFolder).filePath(QStringLiteral("print-pictures.pdf")), 2024, 1,
                       PaperSize::A4))
        fail(QStringLiteral("the test with pictures was not printed"));

    // Ends the program through Program once the last picture has been taken.
    program.endProgram();
    return 0;
}
