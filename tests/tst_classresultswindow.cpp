/*
 * Exercises the class results window, its table models, its exports and the command-line report
 * through Qt Test, mostly against the class fixture of results files under the test data folder.
 * Many cases build a window on one or more folders, load them with loadAll, find child widgets by
 * object name and check rows, cells, charts and labels. Other cases write results files into
 * temporary folders, often copies of two fixture files with one string changed, so that a single
 * oddity is tested alone. Some cases call free functions directly: runCommandLine, runReportJob,
 * writePdfReport, wholeWordColumnWidths and cellInLocale. initTestCase runs before every other
 * case and makes the C locale the default, so expected numbers can be written in their English
 * forms.
 */
#include "app/commandline.h"
#include "app/program.h"
#include "base/textcodec.h"
#include "classresults/classmodels.h"
#include "classresultswindow/classresultswindow.h"
#include "classresultswindow/pdfreport.h"
#include "jobs/reportjob.h"
#include "mainwindow/quorbelwindow.h"
#include "results/resultsfile.h"
#include "testfile/testfile.h"

#include "defaultlocale.h"
#include "guitest.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QValueAxis>
#include <QXYSeries>
#include <QtTest>

#include <numeric>

using namespace quorbel;

namespace {

// QUORBEL_TEST_DATA is a string literal joined to this one at compile time, so the folder is fixed
// when the file is built. Its Tests and Results subfolders, and the Results folder beneath Tests,
// hold the fixture files that many cases read.
const QString classFolder = QStringLiteral(QUORBEL_TEST_DATA "/classresults/class");

// The two folders a window is opened on in many cases. windowIsNamed checks that folders() returns
// this same list in this order. Read together, the two folders give the thirteen attempts that
// loadsFolderAndShowsEveryView counts.
QStringList fixtureFolders()
{
    return {classFolder + QStringLiteral("/Tests"), classFolder + QStringLiteral("/Results")};
}

// Starts the asynchronous load and waits in the event loop for up to five seconds. It passes only
// when loadFinished came exactly once and the signal's third argument is false. cancelStopsLoading
// shows that argument is true after a cancel, so a cancelled or timed-out load fails the caller's
// QVERIFY. The spy is made before startLoading so that a signal sent at once is not missed.
bool loadAll(ClassResultsWindow &window)
{
    QSignalSpy finished(&window, &ClassResultsWindow::loadFinished);
    window.startLoading();
    return finished.wait(5000) && finished.size() == 1 && !finished.front().at(2).toBool();
}

// Reads a cell's display text through the model the view shows, so it sees the rows in the order
// and with the filter that model currently has. A row past the end gives an invalid index and so
// an empty string, which the "no one" row of filtersAndSorts relies on.
QString cell(const QAbstractItemView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

// Alice's and Bob's attempts of the class fixture, copied into folder with text in Bob's
// file changed to edited.
bool copyAliceAndBob(const QString &folder, const QByteArray &text, const QByteArray &edited)
{
    // The fixture pair sits in the Results folder below the tests folder, not in the class
    // folder's own Results.
    const QString source = classFolder + QStringLiteral("/Tests/Results/");
    const QStringList names = {
        QStringLiteral("State Capitals_Alice_100 percent_3-2-2024_9 00 05_AM_Results.csv"),
        QStringLiteral("State Capitals_Bob_83.33 percent_3-2-2024_9 01 10_AM_Results.csv")};
    // Index 0 is copied unchanged; only index 1 is searched and edited. The copies are named
    // 0_Results.csv and 1_Results.csv, so they keep the _Results.csv ending but lose the fixture
    // names.
    for (int i = 0; i < names.size(); ++i) {
        QFile in(source + names.at(i));
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = in.readAll();
        // Returning false when the text is absent makes a changed fixture fail the calling test
        // here. Otherwise an unedited file would load and the test would prove nothing.
        // QByteArray::replace changes every occurrence of the text, not only the first.
        if (i == 1 && !bytes.contains(text))
            return false;
        if (i == 1)
            bytes.replace(text, edited);
        QFile out(QDir(folder).filePath(QStringLiteral("%1_Results.csv").arg(i)));
        // A short write counts as failure, just as a failed open does, so the caller never loads a
        // truncated copy.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

// Each private slot is a case that QTest runs in the order declared, and initTestCase runs before
// all of them. A slot ending in _data fills the rows for the slot of the same name without that
// ending, which then runs once per row.
class TestClassResultsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answersShowQuestionsPictures();
    void windowIsNamed();
    void datesFollowTheInterfaceLocale();
    void reportCellsFollowTheInterfaceLocale_data();
    void reportCellsFollowTheInterfaceLocale();
    void histogramTicksAtWholeCounts();
    void studentAxisTellsTimesWithinADay();
    void fitsASmallScreenAtLargeScale();
    void controlsSpeakLabelsAndValues();
    void keysLeaveTablesAndCloseTheWindow();
    void loadIsToldOnceTheWindowIsShown();
    void answerCellsSayTheirColumn();
    void folderWithASemicolonIsOneFolder();
    void loadsFolderAndShowsEveryView();
    void filtersAndSorts_data();
    void filtersAndSorts();
    void itemAnalysisViews();
    void drawnQuestionsSayHowAlphaIsCounted();
    void untitledTestShowsOnlyItsOwn();
    void commandLineTellsReportOutcome_data();
    void commandLineTellsReportOutcome();
    void commandLineWritesPdfReport_data();
    void commandLineWritesPdfReport();
    void doubleClickShowsAnswers();
    void answersHeadingTellsTheAttempt_data();
    void answersHeadingTellsTheAttempt();
    void studentWithoutANameHasAHistory();
    void oneIdNumberHasOneHistory();
    void answersOfAChangedFileAreNotShown_data();
    void answersOfAChangedFileAreNotShown();
    void exportsReadBack();
    void cancelStopsLoading_data();
    void cancelStopsLoading();
    void fileMenuOpensOneWindowOnTheTree();
    void exportsOpenInResultsFolder();
    void pdfReportBreaksPagesAndDrawsTheChartOnce_data();
    void pdfReportBreaksPagesAndDrawsTheChartOnce();
    void pdfTableColumnsKeepWordsWhole_data();
    void pdfTableColumnsKeepWordsWhole();
};

// Checks the object names the other cases look widgets up by, then how the folder field is parsed.
// No load takes place here. The text " a ;; b;" yields exactly {a, b}, so each piece is trimmed
// and empty pieces before, between or after semicolons are dropped.
void TestClassResultsWindow::windowIsNamed()
{
    ClassResultsWindow window(fixtureFolders());
    QCOMPARE(window.objectName(), QStringLiteral("ClassResults"));
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("ResultsFolder"));
    QVERIFY(field);
    QCOMPARE(window.folders(), fixtureFolders());
    QVERIFY(window.findChild<QAbstractItemView *>(QStringLiteral("AttemptsView")));
    QVERIFY(window.findChild<QAbstractItemView *>(QStringLiteral("QuestionsView")));
    QVERIFY(window.findChild<QChartView *>(QStringLiteral("ScoresChart")));
    field->setText(QStringLiteral(" a ;; b;"));
    QCOMPARE(window.folders(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Folders in the field are separated by semicolons, but a folder's own name may hold one,
// as a folder browsed to does: such a folder is read, not split into two that do not exist.
void TestClassResultsWindow::folderWithASemicolonIsOneFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Class 7; 2024"));
    QVERIFY(QDir().mkpath(folder));
    const QString alice = QStringLiteral("State Capitals_Alice_100 percent_3-2-2024_9 00 05_AM_Results.csv");
    QVERIFY(
        QFile::copy(classFolder + QStringLiteral("/Tests/Results/") + alice, QDir(folder).filePath(alice)));
    // Only one attempt file is copied in. A count of one therefore shows the folder was read
    // whole, rather than split at its semicolon into two paths that do not exist.
    ClassResultsWindow window({folder});
    QCOMPARE(window.folders(), QStringList{folder});
    QVERIFY(loadAll(window));
    QCOMPARE(window.collection().attempts.size(), 1);

    // Beside another folder, each is read once.
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("ResultsFolder"));
    const QString other = classFolder + QStringLiteral("/Results");
    // Spaces around the separator and a trailing semicolon are dropped, and the typed order is
    // kept. The next pair of lines puts the folder with the semicolon first, to show it is
    // recognised wherever it stands in the list.
    field->setText(other + QStringLiteral(" ; ") + folder + QStringLiteral(";"));
    QCOMPARE(window.folders(), (QStringList{other, folder}));
    field->setText(folder + QStringLiteral(";") + other);
    QCOMPARE(window.folders(), (QStringList{folder, other}));
}

void TestClassResultsWindow::loadsFolderAndShowsEveryView()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *attempts = window.findChild<QAbstractItemView *>(QStringLiteral("AttemptsView"));
    auto *questions = window.findChild<QAbstractItemView *>(QStringLiteral("QuestionsView"));
    // Thirteen attempts from both fixture folders, with no test or name filter applied.
    QCOMPARE(attempts->model()->rowCount(), 13);
    // Both tests' questions, hardest first.
    QCOMPARE(questions->model()->rowCount(), 12);
    // The status line counts skipped and flagged items. Its tooltip must name notes_Results.csv,
    // which the command-line report also names on its error stream.
    auto *status = window.findChild<QLabel *>(QStringLiteral("Status"));
    QVERIFY2(status->text().contains(QStringLiteral("2 skipped")), qPrintable(status->text()));
    QVERIFY2(status->text().contains(QStringLiteral("2 flagged")), qPrintable(status->text()));
    QVERIFY(status->toolTip().contains(QStringLiteral("notes_Results.csv")));

    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    // The test is chosen by its item data, not by its text. The chart then holds a single bar
    // series of ten bins.
    tests->setCurrentIndex(tests->findData(QStringLiteral("State Capitals")));
    auto *chart = window.findChild<QChartView *>(QStringLiteral("ScoresChart"));
    const auto series = chart->chart()->series();
    QCOMPARE(series.size(), 1);
    const QBarSet *set = qobject_cast<QBarSeries *>(series.front())->barSets().front();
    QList<qreal> bins;
    for (int b = 0; b < set->count(); ++b)
        bins.append(set->at(b));
    // The ten bins add up to 6, the number of finished attempts the summary line reports, so each
    // finished attempt of the test falls into exactly one bin.
    QCOMPARE(bins, (QList<qreal>{0, 1, 0, 1, 0, 1, 1, 0, 1, 1}));
    auto *summary = window.findChild<QLabel *>(QStringLiteral("ScoreSummary"));
    QVERIFY2(summary->text().contains(QStringLiteral("6 finished attempts; mean 58.3 %")),
             qPrintable(summary->text()));

    auto *students = window.findChild<QComboBox *>(QStringLiteral("StudentChoice"));
    QCOMPARE(students->count(), 8); // the prompt and seven students of the test
    // Choosing a student by text redraws StudentChart with that student's scores. A single point
    // at 83.33 matches the percentage written in that fixture file's name.
    students->setCurrentIndex(students->findText(QStringLiteral("Bob")));
    auto *history = window.findChild<QChartView *>(QStringLiteral("StudentChart"));
    auto *line = qobject_cast<QXYSeries *>(history->chart()->series().front());
    QCOMPARE(line->count(), 1);
    QCOMPARE(line->at(0).y(), 83.33);
}

// Each row gives the test chosen by item data (empty means the first entry), the text typed into
// the name filter, the rows expected, the top score after a descending sort, and the text the
// hardest question ends with.
void TestClassResultsWindow::filtersAndSorts_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstByScore");
    QTest::addColumn<QString>("hardest");

    // The questions count each student's first attempt: Ann Lee's second (100 %) does not lift "3 x 10".
    QTest::newRow("every attempt") << QString() << QString() << 13 << "100"
                                   << "3 x 10";
    QTest::newRow("one test") << "State Capitals" << QString() << 7 << "100"
                              << "Alaska";
    // The typed name has odd case and spaces around it, yet matches two attempts, so the filter
    // trims and ignores case.
    QTest::newRow("name, loosely") << QString() << "  ANN lee " << 2 << "100"
                                   << "3 x 10";
    QTest::newRow("test and name") << "Times Tables, Part 1"
                                   << "bob" << 1 << "33.33"
                                   << "3 x 10";
    // No attempt matches, so the expected top score is the empty string an out-of-range cell
    // gives. The hardest question is still Alaska, as in "one test", so the questions table does
    // not follow the name filter.
    QTest::newRow("no one") << "State Capitals"
                            << "Zed" << 0 << QString() << "Alaska";
}

void TestClassResultsWindow::filtersAndSorts()
{
    QFETCH(QString, test);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(QString, firstByScore);
    QFETCH(QString, hardest);

    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    // An empty test name selects index 0, the entry that shows every test. Any other name is
    // looked up by item data.
    tests->setCurrentIndex(test.isEmpty() ? 0 : tests->findData(test));
    window.findChild<QLineEdit *>(QStringLiteral("NameFilter"))->setText(name);
    auto *attempts = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QCOMPARE(attempts->model()->rowCount(), rows);
    // Sorting through the view reorders the model that cell reads, so row 0 holds the highest
    // score after this call.
    attempts->sortByColumn(AttemptsModel::Score, Qt::DescendingOrder);
    QCOMPARE(cell(attempts, 0, AttemptsModel::Score), firstByScore);
    // With fewer than two rows there is no order to check. The ascending sort is checked through
    // SortRole as numbers, so a display order that happened to match by text could not pass by
    // itself; as text, "100" sorts before "83.33".
    if (rows > 1) {
        attempts->sortByColumn(AttemptsModel::Score, Qt::AscendingOrder);
        QVERIFY(attempts->model()->index(0, AttemptsModel::Score).data(SortRole).toDouble() <=
                attempts->model()->index(rows - 1, AttemptsModel::Score).data(SortRole).toDouble());
    }
    auto *questions = window.findChild<QTableView *>(QStringLiteral("QuestionsView"));
    QVERIFY2(cell(questions, 0, QuestionsModel::Question).endsWith(hardest),
             qPrintable(cell(questions, 0, QuestionsModel::Question)));
    // The Test column is hidden exactly when one test is chosen, and shown when every test is.
    QCOMPARE(questions->isColumnHidden(QuestionsModel::Test), !test.isEmpty());
}

void TestClassResultsWindow::itemAnalysisViews()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    auto *choice = window.findChild<QComboBox *>(QStringLiteral("AttemptChoice"));
    auto *summary = window.findChild<QTableView *>(QStringLiteral("TestSummary"));
    auto *questions = window.findChild<QTableView *>(QStringLiteral("QuestionsView"));
    auto *options = window.findChild<QTableView *>(QStringLiteral("OptionsView"));
    auto *confusions = window.findChild<QLabel *>(QStringLiteral("Confusions"));
    QVERIFY(tests && choice && summary && questions && options && confusions);

    // Times Tables: Ann Lee took it twice, so first attempts are five and all are six.
    tests->setCurrentIndex(tests->findData(QStringLiteral("Times Tables, Part 1")));
    QCOMPARE(summary->model()->rowCount(), 1);
    QCOMPARE(cell(summary, 0, TestSummaryModel::Attempts), QStringLiteral("5"));
    // AttemptChoice::All is stored in the combo's item data as an int, hence the cast. After it,
    // both the summary and the Reached count of the top question rise from five to six.
    choice->setCurrentIndex(choice->findData(static_cast<int>(AttemptChoice::All)));
    QCOMPARE(cell(summary, 0, TestSummaryModel::Attempts), QStringLiteral("6"));
    QCOMPARE(cell(questions, 0, QuestionsModel::Reached), QStringLiteral("6"));

    tests->setCurrentIndex(tests->findData(QStringLiteral("State Capitals")));
    // Switching tests leaves no question current, so the options table starts empty until one is
    // chosen.
    QCOMPARE(options->model()->rowCount(), 0);
    // Sorting by Facility in ascending order brings to the top the same Alaska question that
    // filtersAndSorts finds hardest. Making it current fills OptionsView with its four answers,
    // the correct one first.
    questions->sortByColumn(QuestionsModel::Facility, Qt::AscendingOrder);
    questions->setCurrentIndex(questions->model()->index(0, QuestionsModel::Question));
    QVERIFY(cell(questions, 0, QuestionsModel::Question).endsWith(QLatin1String("Alaska")));
    QCOMPARE(options->model()->rowCount(), 4);
    QCOMPARE(cell(options, 0, OptionsModel::Answer), QStringLiteral("Juneau"));
    QCOMPARE(cell(options, 0, OptionsModel::Correct), QStringLiteral("yes"));
    QCOMPARE(cell(options, 1, OptionsModel::Answer), QStringLiteral("Phoenix"));
    QCOMPARE(cell(options, 1, OptionsModel::Picked), QStringLiteral("3"));
    // The confusion line pairs the correct answer with the wrong one and repeats the Picked count
    // of 3 from the options table.
    QVERIFY2(confusions->text().contains(QStringLiteral("Juneau \u2190 Phoenix, 3 times")),
             qPrintable(confusions->text()));
    // Qt::PlainText stops answer text from being read as rich-text markup in the label.
    QCOMPARE(confusions->textFormat(), Qt::PlainText);
}

// Attempts that drew their own questions get an alpha all the same, and the summary says
// in one line how it was worked out; a class of complete attempts shows no such line.
void TestClassResultsWindow::drawnQuestionsSayHowAlphaIsCounted()
{
    ClassResultsWindow window({QStringLiteral(QUORBEL_TEST_DATA "/itemanalysis/pool-class")});
    QVERIFY(loadAll(window));
    auto *summary = window.findChild<QTableView *>(QStringLiteral("TestSummary"));
    auto *confusions = window.findChild<QLabel *>(QStringLiteral("Confusions"));
    QVERIFY(summary && confusions);
    QCOMPARE(summary->model()->rowCount(), 1);
    // Alpha is shown to three decimals. The exact 0.633 pins the computation for this fixture, not
    // only that some value appears.
    QCOMPARE(cell(summary, 0, TestSummaryModel::Alpha), QStringLiteral("0.633"));
    QVERIFY(summary->model()
                ->index(0, TestSummaryModel::Alpha)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QLatin1String("pairwise covariances")));
    QVERIFY2(confusions->text().startsWith(
                 QStringLiteral("Mixed Pool: the attempts had different questions; each question counts")),
             qPrintable(confusions->text()));
    // The explanation ends with a closing bracket and a full stop, and a blank line separates it
    // from the list of confused answers.
    QVERIFY(confusions->text().contains(QStringLiteral(").\n\nMost confused answers")));

    ClassResultsWindow complete(fixtureFolders());
    QVERIFY(loadAll(complete));
    QVERIFY(!complete.findChild<QLabel *>(QStringLiteral("Confusions"))
                 ->text()
                 .contains(QLatin1String("different questions")));
}

// A test whose file begins "BOT," has no title; choosing it among the tests shows its
// attempts alone, not every test's as the choice "All tests" does.
void TestClassResultsWindow::untitledTestShowsOnlyItsOwn()
{
    QTemporaryDir dir;
    // Bob's attempt is at a copy of the test saved without a title.
    QVERIFY(copyAliceAndBob(dir.path(), "AM,State Capitals\r\n", "AM,\r\n"));
    ClassResultsWindow window({dir.path()});
    QVERIFY(loadAll(window));
    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    auto *attempts = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    auto *summary = window.findChild<QTableView *>(QStringLiteral("TestSummary"));
    auto *questions = window.findChild<QTableView *>(QStringLiteral("QuestionsView"));
    auto *scores = window.findChild<QLabel *>(QStringLiteral("ScoreSummary"));
    // Both copies load. The untitled test is its own TestFilter entry after index 0, the entry for
    // every test, hence untitled > 0.
    QCOMPARE(attempts->model()->rowCount(), 2);
    const int untitled = tests->findText(QStringLiteral("(no title)"));
    QVERIFY(untitled > 0);
    tests->setCurrentIndex(untitled);
    QCOMPARE(attempts->model()->rowCount(), 1);
    QCOMPARE(cell(attempts, 0, AttemptsModel::Student), QStringLiteral("Bob"));
    QCOMPARE(summary->model()->rowCount(), 1);
    QCOMPARE(cell(summary, 0, TestSummaryModel::Attempts), QStringLiteral("1"));
    // Six questions are those of the one untitled attempt. The Test column hides here as it does
    // for any single chosen test.
    QCOMPARE(questions->model()->rowCount(), 6);
    QVERIFY(questions->isColumnHidden(QuestionsModel::Test));
    QVERIFY2(scores->text().startsWith(QStringLiteral("(no title): 1 finished attempts; mean 83.3 %")),
             qPrintable(scores->text()));

    QString chosenPath;
    // The chooser stands in for the save dialog. It keeps the suggested file name, moves it into
    // the temporary folder and records the path so the page can be opened afterwards.
    window.setSaveFileChooser([&chosenPath, &dir](const QString &suggested, const QString &) {
        chosenPath = dir.filePath(QFileInfo(suggested).fileName());
        return chosenPath;
    });
    auto *menu = window.findChild<QToolButton *>(QStringLiteral("ExportMenu"))->menu();
    menu->findChild<QAction *>(QStringLiteral("mnuExportHtml"))->trigger();
    QFile page(chosenPath);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = decodeText(page.readAll());
    QVERIFY2(html.contains(QStringLiteral("Finished attempts: 1; mean 83.3 %")), qPrintable(html.left(2000)));
    // The HTML follows the filter: it has no table cell for the titled attempt's student and no
    // "All tests" wording.
    QVERIFY(!html.contains(QStringLiteral("<td>Alice</td>")));
    QVERIFY(!html.contains(QStringLiteral("All tests")));

    // Loading again keeps the test without a title chosen.
    QVERIFY(loadAll(window));
    // The same index is chosen again after the reload, so the entry is found again, not reset to
    // every test.
    QCOMPARE(tests->currentIndex(), untitled);
    QCOMPARE(attempts->model()->rowCount(), 1);
}

// The command line turns the report job's outcome into its output and exit status: 0
// written, 1 nothing read or written, 2 a request that cannot be carried out.
void TestClassResultsWindow::commandLineTellsReportOutcome_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    const QString report = QStringLiteral("--report");
    const QString format = QStringLiteral("--format");
    // A successful run can still write to the error stream. Here the csv goes to output while a
    // line about notes_Results.csv goes to errors, and the status stays 0.
    QTest::newRow("csv") << QStringList{report, classFolder} << 0
                         << QStringLiteral("Alice,State Capitals,2024-03-02 09:00:05,")
                         << QStringLiteral("notes_Results.csv: ");
    // The format name is matched without regard to case, so JSON selects the json report. Its
    // error text about a missing EOR shows that file complaints are also printed for this format.
    QTest::newRow("json in capitals")
        << QStringList{report, classFolder, format, QStringLiteral("JSON")} << 0
        << QStringLiteral("\"format\": \"quorbel-class-report\"") << QStringLiteral("no EOR");
    // Requests the job cannot carry out give status 2 and no output at all; an unknown format, an
    // unknown attempts choice and a folder that does not exist each do so.
    QTest::newRow("unknown format") << QStringList{report, classFolder, format, QStringLiteral("xml")} << 2
                                    << QString() << QStringLiteral("Unknown report format \u201Cxml\u201D");
    QTest::newRow("unknown choice") << QStringList{report, classFolder, QStringLiteral("--attempts"),
                                                   QStringLiteral("second")}
                                    << 2 << QString() << QStringLiteral("use first, last, best or all");
    QTest::newRow("missing folder") << QStringList{report, classFolder + QStringLiteral("/missing")} << 2
                                    << QString() << QStringLiteral("is not a folder");
    // A well-formed request that finds no attempt at the named test gives status 1, not 2.
    QTest::newRow("no attempt at the test")
        << QStringList{report, classFolder, QStringLiteral("--test"), QStringLiteral("Nothing")} << 1
        << QString() << QStringLiteral("No attempt at the test \u201CNothing\u201D could be read.");
}

void TestClassResultsWindow::commandLineTellsReportOutcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // The program name is put first, as in argv. The returned optional must hold exactly the
    // expected status.
    QCOMPARE(runCommandLine(QStringList{QStringLiteral("quorbel")} + arguments, out, err),
             std::optional<int>(status));
    // QTextStream buffers what it writes, so both streams are flushed before their strings are
    // inspected.
    out.flush();
    err.flush();
    // When the expected text is empty, contains is trivially true, so this isEmpty comparison is
    // what proves nothing was written.
    QCOMPARE(outText.isEmpty(), output.isEmpty());
    QVERIFY2(outText.contains(output), qPrintable(outText.left(2000)));
    QCOMPARE(errText.isEmpty(), error.isEmpty());
    QVERIFY2(errText.contains(error), qPrintable(errText));
}

void TestClassResultsWindow::commandLineWritesPdfReport_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("best attempts") << QStringList{QStringLiteral("--attempts"), QStringLiteral("best")} << 0
                                   << QString();
    QTest::newRow("no file") << QStringList{QStringLiteral("--no-file")} << 2
                             << QStringLiteral("name it with -o");
    QTest::newRow("unknown choice") << QStringList{QStringLiteral("--attempts"), QStringLiteral("middle")}
                                    << 2 << QStringLiteral("use first, last, best or all");
}

void TestClassResultsWindow::commandLineWritesPdfReport()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QStringList arguments{QStringLiteral("quorbel"), QStringLiteral("--report"), classFolder,
                          QStringLiteral("--format"), QStringLiteral("pdf")};
    // The --no-file row passes neither -o nor an option of its own, leaving a pdf request with no
    // file name. Every other row writes into the temporary folder through -o.
    if (options.first() == QLatin1String("--no-file"))
        options.clear();
    else
        arguments << QStringLiteral("-o") << pdf;
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(runCommandLine(arguments + options, out, err), std::optional<int>(status));
    err.flush();
    if (!error.isEmpty())
        QVERIFY2(errText.contains(error), qPrintable(errText));
    QFile file(pdf);
    // The file exists exactly when the run succeeded, so a refused request leaves no file behind.
    QCOMPARE(file.exists(), status == 0);
    if (status == 0) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF begins with the five bytes %PDF-, which is enough to tell a real PDF from empty or
        // text output.
        QVERIFY(file.read(5) == "%PDF-");
    }
}

void TestClassResultsWindow::doubleClickShowsAnswers()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    // The lower-case filter still matches one attempt: the fixture's edited file, which is flagged
    // Disagrees.
    window.findChild<QLineEdit *>(QStringLiteral("NameFilter"))->setText(QStringLiteral("dana"));
    auto *attempts = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QCOMPARE(attempts->model()->rowCount(), 1);
    QCOMPARE(cell(attempts, 0, AttemptsModel::Flag), QStringLiteral("Disagrees"));
    // The window has to be shown and exposed so that visualRect gives real geometry for the mouse
    // events.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QModelIndex first = attempts->model()->index(0, AttemptsModel::Student);
    const QPoint centre = attempts->visualRect(first).center();
    // A double-click is the press of a click followed by the double-click itself.
    QTest::mouseClick(attempts->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(attempts->viewport(), Qt::LeftButton, {}, centre);
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("AttemptAnswers"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto *answers = dialog->findChild<QTableWidget *>(QStringLiteral("AnswersView"));
    // Rows are questions and column 1 holds the question text. Row 1 is the edited question, where
    // the chosen answer 30 differs from the correct 200 yet is marked Right.
    QCOMPARE(answers->rowCount(), 6);
    QCOMPARE(answers->item(1, 1)->text(), QStringLiteral("What is 20 x 10"));
    QCOMPARE(answers->item(1, 2)->text(), QStringLiteral("200"));
    QCOMPARE(answers->item(1, 3)->text(), QStringLiteral("30"));
    QCOMPARE(answers->item(1, 4)->text(), QStringLiteral("Right")); // as the edited file claims
    QCOMPARE(answers->item(2, 4)->text(), QStringLiteral("Wrong"));
    auto *flag = dialog->findChild<QLabel *>(QStringLiteral("AnswersFlag"));
    QVERIFY(flag && flag->text().contains(QStringLiteral("question 2 is marked Correct")));
    // The score is the records' (3 of 6), not the edited header's 33.33.
    auto *heading = dialog->findChild<QLabel *>(QStringLiteral("AnswersHeading"));
    QVERIFY2(heading && heading->text().endsWith(QStringLiteral("3 of 6 correct, score 50 % (finished)")),
             qPrintable(heading ? heading->text() : QString()));
}

void TestClassResultsWindow::answersHeadingTellsTheAttempt_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("scored");
    // A finished block in which no question is marked (a damaged one) has no score: its
    // answers say so rather than show an empty score.
    QTest::addRow("no question marked")
        << QByteArray("BOR,100 %,Alice,3-2-2024_9 00 05_AM,State Capitals\r\n"
                      "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
                      "Choice 3,Choice 4\r\n"
                      "1,,The Capital of : ,Alabama,Montgomery,,Montgomery,Juneau,Phoenix,Denver\r\n"
                      "2,,The Capital of : ,Alaska,Juneau,,Phoenix,Juneau,Denver,Little Rock\r\n"
                      "EOR\r\n")
        << QStringLiteral("Alice - State Capitals - ")
        << QStringLiteral("0 of 2 correct, no score (finished, no question marked)") << false;
    // A name and a title are the students' and the teacher's own text: a "%4" or "%6" in
    // them stays as typed, not taken for the places of the figures after them.
    QTest::addRow("percent signs in the name and the title")
        << QByteArray("BOR,50 %,Ann %6,3-2-2024_9 00 05_AM,Caps %4\r\n"
                      "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
                      "Choice 3,Choice 4\r\n"
                      "1,Correct,The Capital of : "
                      ",Alabama,Montgomery,Montgomery,Montgomery,Juneau,Phoenix,Denver\r\n"
                      "2,Wrong,The Capital of : ,Alaska,Juneau,Phoenix,Phoenix,Juneau,Denver,Little Rock\r\n"
                      "EOR\r\n")
        << QStringLiteral("Ann %6 - Caps %4 - ") << QStringLiteral("1 of 2 correct, score 50 % (finished)")
        << true;
}

// Writes one results block into a fresh folder so that the window has exactly one attempt. The
// Score cell is empty exactly when the row expects no score. showAttemptAnswers opens the answers
// dialog straight from a model index, with no mouse events.
void TestClassResultsWindow::answersHeadingTellsTheAttempt()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, beginning);
    QFETCH(QString, ending);
    QFETCH(bool, scored);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Attempt_Results.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(block) == block.size());
    file.close();
    ClassResultsWindow window({dir.path()});
    QVERIFY(loadAll(window));
    auto *attempts = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QCOMPARE(attempts->model()->rowCount(), 1);
    QCOMPARE(cell(attempts, 0, AttemptsModel::Score).isEmpty(), !scored);
    QDialog *dialog = window.showAttemptAnswers(attempts->model()->index(0, AttemptsModel::Student));
    QVERIFY(dialog);
    auto *heading = dialog->findChild<QLabel *>(QStringLiteral("AnswersHeading"));
    QVERIFY(heading);
    QVERIFY2(heading->text().startsWith(beginning), qPrintable(heading->text()));
    QVERIFY2(heading->text().endsWith(ending), qPrintable(heading->text()));
}

// A name made only of characters a results file drops is written empty; that student is
// listed among the others and, once chosen, shows their scores over time.
void TestClassResultsWindow::studentWithoutANameHasAHistory()
{
    QTemporaryDir dir;
    // Empties the name field in the second file's BOR line and leaves the rest of the block as it
    // was.
    QVERIFY(copyAliceAndBob(dir.path(), "BOR,83.33 %,Bob,", "BOR,83.33 %,,"));
    ClassResultsWindow window({dir.path()});
    QVERIFY(loadAll(window));
    auto *students = window.findChild<QComboBox *>(QStringLiteral("StudentChoice"));
    auto *history = window.findChild<QChartView *>(QStringLiteral("StudentChart"));
    // Three entries: the prompt, the student with a name, and the one shown as "(no name)".
    QCOMPARE(students->count(), 3);
    const int nameless = students->findText(QStringLiteral("(no name)"));
    QVERIFY(nameless > 0);
    students->setCurrentIndex(nameless);
    auto *line = qobject_cast<QXYSeries *>(history->chart()->series().front());
    QCOMPARE(line->count(), 1);
    QCOMPARE(line->at(0).y(), 83.33);
    // Choosing the test again keeps the student chosen.
    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    tests->setCurrentIndex(tests->findData(QStringLiteral("State Capitals")));
    // Choosing a test again must not reset the student combo, and the chart still holds the one
    // point.
    QCOMPARE(students->currentIndex(), nameless);
    QCOMPARE(qobject_cast<QXYSeries *>(history->chart()->series().front())->count(), 1);
}

// Two spellings with one ID number are one student in the list, and their history
// holds the attempts of both.
void TestClassResultsWindow::oneIdNumberHasOneHistory()
{
    ClassResultsWindow window({QStringLiteral(QUORBEL_TEST_DATA "/classresults/idlist")});
    QVERIFY(loadAll(window));
    auto *students = window.findChild<QComboBox *>(QStringLiteral("StudentChoice"));
    auto *history = window.findChild<QChartView *>(QStringLiteral("StudentChart"));
    // The prompt and three students, with the two spellings counted once.
    QCOMPARE(students->count(), 4);
    const int shortName = students->findText(QStringLiteral("A. Lee"));
    const int longName = students->findText(QStringLiteral("Anne Lee"));
    // Exactly one spelling is listed. findText gives -1 for the other, so std::max picks whichever
    // was found.
    QVERIFY((shortName > 0) != (longName > 0));
    students->setCurrentIndex(std::max(shortName, longName));
    // Two points: the attempts filed under both spellings.
    QCOMPARE(qobject_cast<QXYSeries *>(history->chart()->series().front())->count(), 2);
}

void TestClassResultsWindow::answersOfAChangedFileAreNotShown_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("file removed") << true;
    QTest::newRow("file edited") << false;
}

void TestClassResultsWindow::answersOfAChangedFileAreNotShown()
{
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString source = classFolder + QStringLiteral("/Results");
    const QString dana =
        QStringLiteral("Times Tables, Part 1_Dana_33.33 percent_3-4-2024_1 31 00_PM_Results.csv");
    // Only one attempt file is copied, so the single row refers to it.
    QVERIFY(QFile::copy(QDir(source).filePath(dana), dir.filePath(dana)));
    ClassResultsWindow window({dir.path()});
    QVERIFY(loadAll(window));
    auto *attempts = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QCOMPARE(attempts->model()->rowCount(), 1);
    QFile file(dir.filePath(dana));
    if (removed) {
        QVERIFY(file.remove());
    } else {
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll().replace(",20 x 10,", ",20 x 11,");
        // resize(0) empties the file and seek(0) returns to its start, because readAll left the
        // position at the end.
        QVERIFY(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size());
        file.close();
    }
    QDialog *dialog = window.showAttemptAnswers(attempts->model()->index(0, AttemptsModel::Student));
    QVERIFY(dialog);
    // In place of the answers table the dialog shows a problem label that names the file by its
    // native path.
    QVERIFY(!dialog->findChild<QTableWidget *>(QStringLiteral("AnswersView")));
    auto *problem = dialog->findChild<QLabel *>(QStringLiteral("AnswersProblem"));
    QVERIFY(problem);
    QVERIFY2(problem->text().contains(removed ? QStringLiteral("is no longer there")
                                              : QStringLiteral("has changed since the results were loaded")),
             qPrintable(problem->text()));
    QVERIFY(problem->text().contains(QDir::toNativeSeparators(dir.filePath(dana))));
}

void TestClassResultsWindow::exportsReadBack()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *tests = window.findChild<QComboBox *>(QStringLiteral("TestFilter"));
    tests->setCurrentIndex(tests->findData(QStringLiteral("Times Tables, Part 1")));
    QTemporaryDir dir;

    const QString attempts = dir.filePath(QStringLiteral("attempts.csv"));
    // Each export returns an Expected<void>; a value means the file was written.
    QVERIFY(window.exportAttemptsCsv(attempts).has_value());
    QFile csv(attempts);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString text = decodeText(csv.readAll());
    // Six attempts under a title row; the test title holds a comma and is quoted.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 7);
    QCOMPARE(text.count(QStringLiteral(",\"Times Tables, Part 1\",")), 6);

    const QString questions = dir.filePath(QStringLiteral("questions.csv"));
    QVERIFY(window.exportQuestionsCsv(questions).has_value());
    QFile qcsv(questions);
    QVERIFY(qcsv.open(QIODevice::ReadOnly));
    const QString questionTables = decodeText(qcsv.readAll());
    // The questions export begins with its own header row. The first column is Test, so it is
    // written even when one test is chosen.
    QVERIFY(questionTables.startsWith(QStringLiteral("Test,Question,Correct answer,Attempts,Facility %")));
    // The questions and the answers offered, as the command line's report has them after its
    // attempts, a blank row between.
    ReportRequest request;
    request.folder = classFolder;
    request.test = QStringLiteral("Times Tables, Part 1");
    // The command-line job, run on the same folder and test, gives the reference text.
    const ReportOutcome report = runReportJob(request);
    QVERIFY(report.written());
    // The job writes its attempts, then a blank line. The + 4 skips the two CR LF pairs, so the
    // questions export must equal the rest of the report exactly.
    const qsizetype afterAttempts = report.text.indexOf(QStringLiteral("\r\n\r\n"));
    QVERIFY(afterAttempts > 0);
    QCOMPARE(questionTables, report.text.mid(afterAttempts + 4));
    QVERIFY(
        questionTables.contains(QStringLiteral("\r\nTest,Question,Answer offered,Correct,Times offered")));

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(window.exportPdfReport(pdf).has_value());
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // More than 5000 bytes rules out a PDF that is almost empty.
    QVERIFY2(bytes.size() > 5000, QByteArray::number(bytes.size()).constData());
    // The chart is drawn as lines and text, not pasted in as a picture.
    QVERIFY(!bytes.contains("/Subtype /Image"));

    const QString html = dir.filePath(QStringLiteral("report.html"));
    QVERIFY(window.exportHtmlReport(html).has_value());
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    // The HTML keeps a name that holds a comma inside one cell.
    QVERIFY(htmlFile.readAll().contains("<td>Cho, Min</td>"));

    // A place that cannot be written gets the reason and no file.
    const Expected<void> failed = window.exportPdfReport(dir.filePath(QStringLiteral("missing/report.pdf")));
    QVERIFY(!failed.has_value());
    QVERIFY(!failed.error().message.isEmpty());
}

void TestClassResultsWindow::cancelStopsLoading_data()
{
    // Milliseconds to block the GUI thread between starting and cancelling the load.
    QTest::addColumn<int>("pause");
    QTest::addRow("at once") << 0;
    // The few files are read by then, and the load's end waits in the event queue:
    // the click still counts.
    QTest::addRow("after the last file") << 300;
}

void TestClassResultsWindow::cancelStopsLoading()
{
    QFETCH(int, pause);
    ClassResultsWindow window(fixtureFolders());
    QSignalSpy finished(&window, &ClassResultsWindow::loadFinished);
    window.startLoading();
    QVERIFY(window.isLoading());
    // The sleep blocks the event loop, so nothing the loader queues is handled until the spy
    // waits.
    QThread::msleep(static_cast<unsigned long>(pause));
    window.cancelLoading();
    QVERIFY(finished.wait(5000));
    // After a cancel the third argument of loadFinished is true, the same value loadAll requires
    // to be false.
    QCOMPARE(finished.front().at(2).toBool(), true);
    QVERIFY(!window.isLoading());
    // After the cancel, the load button is usable again and the cancel button is not.
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("LoadResults"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("CancelLoad"))->isEnabled());
}

void TestClassResultsWindow::fileMenuOpensOneWindowOnTheTree()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    // The tree gives the tests and results folders of the test environment that Program started
    // on.
    const FolderTree &tree = program.tree();
    // One attempt in a Results folder below the tests folder, one in the tree's own.
    const QString below = QDir(tree.tests()).filePath(QStringLiteral("Maths/Results"));
    QVERIFY(QDir().mkpath(below));
    const QString first =
        QStringLiteral("Times Tables, Part 1_Dana_33.33 percent_3-4-2024_1 31 00_PM_Results.csv");
    const QString second =
        QStringLiteral("Times Tables, Part 1_Cho, Min_66.66 percent_3-5-2024_2 00 00_PM_Results.csv");
    QVERIFY(QFile::copy(classFolder + QStringLiteral("/Results/") + first, QDir(below).filePath(first)));
    QVERIFY(QFile::copy(classFolder + QStringLiteral("/Results/") + second,
                        QDir(tree.results()).filePath(second)));

    // The item sits among the File items, just before the import and export items and E&xit.
    QuorbelWindow *main = program.mainWindow();
    // test::control finds the menu and the action by object name under the main window.
    const QMenu *file = test::control<QMenu>(main, QStringLiteral("mnuFileMenu"));
    const QList<QAction *> items = file->actions();
    const QAction *item = test::control<QAction>(main, QStringLiteral("mnuClassResults"));
    QCOMPARE(item->text(), QStringLiteral("Class &Results..."));
    // QList<QAction *>::indexOf takes a non-const pointer, so the const action is cast for the
    // lookup only.
    const qsizetype at = items.indexOf(const_cast<QAction *>(item));
    QVERIFY(at > 0);
    // The item must have a follower, and that follower is the import item.
    QVERIFY(at + 1 < items.size());
    QCOMPARE(items[at + 1]->objectName(), QStringLiteral("mnuImportTests"));
    // Each listed item comes before the Class Results item, whatever else lies between them.
    for (const char *earlier :
         {"mnuOpenTestItem", "mnuMakeTestItem", "mnuCombineTestsItem", "mnuSaveTest", "mnuResumeTest"}) {
        const QAction *before = test::control<QAction>(main, QString::fromLatin1(earlier));
        QVERIFY2(items.indexOf(const_cast<QAction *>(before)) < at, earlier);
    }

    // No window exists until the menu item asks for one.
    QVERIFY(!program.classResults().exists());
    QVERIFY(test::triggerAction(main, QStringLiteral("mnuClassResults")));
    ClassResultsWindow *window = program.classResults().existing();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The window is opened on the tree's tests folder and then its results folder, in that order.
    // The attempt placed in Maths/Results below the tests folder is still found.
    QCOMPARE(window->folders(), (QStringList{tree.tests(), tree.results()}));
    // It reads the folders at once, without a click.
    QTRY_COMPARE(window->collection().attempts.size(), 2);

    // Asked again, the same window comes forward, its contents kept.
    window->hide();
    QVERIFY(test::triggerAction(main, QStringLiteral("mnuClassResults")));
    QCOMPARE(program.classResults().existing(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->collection().attempts.size(), 2);
}

void TestClassResultsWindow::exportsOpenInResultsFolder()
{
    TestEnvironment te;
    Program program(te.env);
    QVERIFY(program.start());
    const FolderTree &tree = program.tree();
    QVERIFY(test::triggerAction(program.mainWindow(), QStringLiteral("mnuClassResults")));
    ClassResultsWindow *window = program.classResults().existing();
    QVERIFY(window);
    // Exports are tried only once the load that the window started at once has ended.
    QTRY_VERIFY(!window->isLoading());
    const auto exportAction = [window](const char *name) {
        return test::control<QAction>(window, QString::fromLatin1(name));
    };
    const auto status = [window] { return test::control<QLabel>(window, QStringLiteral("Status"))->text(); };
    const QString elsewhere = QDir(te.driveRoot()).filePath(QStringLiteral("Exports"));
    QVERIFY(QDir().mkpath(elsewhere));
    // Stands in for the file dialog: notes where it would open and answers with a path.
    QString offered;
    QString answer;
    window->setSaveFileChooser([&](const QString &suggested, const QString &) {
        offered = suggested;
        return answer;
    });
    // Sets the path the chooser will answer, triggers the named export action, and returns where
    // the chooser was offered to open. The assertions inspect that place.
    const auto exportTo = [&](const char *action, const QString &path) {
        answer = path;
        exportAction(action)->trigger();
        return QFileInfo(offered);
    };

    // The first export is offered in the Results folder, never among the tests.
    QFileInfo seen = exportTo("mnuExportAttempts", QDir(elsewhere).filePath(QStringLiteral("class.csv")));
    QCOMPARE(seen.absolutePath(), QFileInfo(tree.results()).absoluteFilePath());
    // The first suggested name is built from the test filter's text, which is "All tests" when no
    // test is chosen.
    QCOMPARE(seen.fileName(), QStringLiteral("All tests attempts.csv"));
    QVERIFY(QFile::exists(QDir(elsewhere).filePath(QStringLiteral("class.csv"))));
    QVERIFY2(status().startsWith(QStringLiteral("The attempts were saved in ")), qPrintable(status()));

    // Then where the teacher last saved; a report is one report.
    seen = exportTo("mnuExportHtml", QDir(tree.tests()).filePath(QStringLiteral("r.html")));
    QCOMPARE(seen.absolutePath(), QFileInfo(elsewhere).absoluteFilePath());
    QVERIFY2(status().startsWith(QStringLiteral("The report was saved in ")), qPrintable(status()));

    // A save into the tests folder is not remembered for the next one; a cancel changes nothing.
    seen = exportTo("mnuExportQuestions", QString());
    QCOMPARE(seen.absolutePath(), QFileInfo(elsewhere).absoluteFilePath());
    seen = exportTo("mnuExportQuestions", QDir(elsewhere).filePath(QStringLiteral("q.csv")));
    QCOMPARE(seen.absolutePath(), QFileInfo(elsewhere).absoluteFilePath());
    QVERIFY2(status().startsWith(QStringLiteral("The questions were saved in ")), qPrintable(status()));
}

void TestClassResultsWindow::pdfReportBreaksPagesAndDrawsTheChartOnce_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<int>("fewestPages");
    QTest::addColumn<int>("mostPages");
    // The item analysis's tables follow the attempts, so one class already takes a few pages.
    QTest::addRow("one class") << 1 << true << 4 << 6;
    QTest::addRow("no chart") << 1 << false << 4 << 6;
    // Forty copies of the attempts must spread over twenty to eighty pages, so the attempts table
    // breaks across pages.
    QTest::addRow("forty classes") << 40 << true << 20 << 80;
}

void TestClassResultsWindow::pdfReportBreaksPagesAndDrawsTheChartOnce()
{
    QFETCH(int, copies);
    QFETCH(bool, withChart);
    QFETCH(int, fewestPages);
    QFETCH(int, mostPages);
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    // Appending the loaded collection copies times enlarges the attempts table without reading
    // more files.
    QVector<Attempt> attempts;
    for (int i = 0; i < copies; ++i)
        attempts += window.collection().attempts;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QList<QRectF> targets;
    QList<QRectF> pageWindows;
    // Stands in for the chart drawing. It records each target rectangle and the size of the device
    // it was asked to draw on, so the test can count the calls and check the chart's placement.
    const ChartPainter drawChart = [&](QPainter &painter, const QRectF &target) {
        targets << target;
        pageWindows << QRectF(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()));
    };
    // With an empty ChartPainter the report must draw no chart at all, which the zero count below
    // confirms.
    QVERIFY(writePdfReport(pdf, attempts, QString(), withChart ? drawChart : ChartPainter()).has_value());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Page count from the page tree.
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(bytes));
    QVERIFY(count.hasMatch());
    const int pages = count.captured(1).toInt();
    QVERIFY2(pages >= fewestPages && pages <= mostPages, qPrintable(QString::number(pages)));
    // The painter is called once for the whole report, however many pages the attempts take.
    QCOMPARE(targets.size(), withChart ? 1 : 0);
    if (withChart) {
        // As wide as the text, whole on its page, below the score figures.
        const QRectF target = targets.first();
        QVERIFY2(pageWindows.first().contains(target), "the chart runs off its page");
        QVERIFY(target.top() > 0);
        // The chart is more than nine-tenths of the page's device width.
        QVERIFY(target.width() > 0.9 * pageWindows.first().width());
    }
}

void TestClassResultsWindow::pdfTableColumnsKeepWordsWhole_data()
{
    QTest::addColumn<QVector<QStringList>>("rows");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("fitsOnOneLine");
    const QVector<QStringList> table{
        {QStringLiteral("Test"), QStringLiteral("Question"), QStringLiteral("Most chosen wrong answer")},
        {QStringLiteral("ChemicalElementSymbols"), QStringLiteral("The symbol of : Molybdenum"),
         QStringLiteral("Mb")},
        {QStringLiteral("Times Tables, Part 1"), QStringLiteral("What is 40 x 100"),
         QStringLiteral("4,000")}};
    // The same three-row table is laid out at widths of 2000, 400 and 100: ample, tight enough to
    // wrap, and narrower than the longest words side by side.
    QTest::addRow("room to spare") << table << 2000.0 << true;
    QTest::addRow("cells wrap") << table << 400.0 << false;
    QTest::addRow("longest words wider than the page") << table << 100.0 << false;
}

void TestClassResultsWindow::pdfTableColumnsKeepWordsWhole()
{
    QFETCH(QVector<QStringList>, rows);
    QFETCH(double, width);
    QFETCH(bool, fitsOnOneLine);
    const QFontMetricsF metrics{QFont()};
    const double padding = 3;
    // The padding is on each side of a cell, so a column's text room is its width minus twice the
    // padding.
    const QVector<double> widths = wholeWordColumnWidths(rows, metrics, padding, width);
    QCOMPARE(widths.size(), rows.first().size());
    double least = 0;
    // For each column, finds the widest single word across every row, header included. When the
    // row expects one line per cell, it also checks each cell's full text fits.
    for (qsizetype c = 0; c < widths.size(); ++c) {
        double longestWord = 0;
        for (const QStringList &row : rows) {
            for (const QString &word : row.at(c).split(u' ', Qt::SkipEmptyParts))
                longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
            if (fitsOnOneLine)
                QVERIFY(widths[c] - 2 * padding >= metrics.horizontalAdvance(row.at(c)) - 0.01);
        }
        // Never a word broken in two.
        QVERIFY2(widths[c] - 2 * padding >= longestWord - 0.01, qPrintable(rows.first().at(c)));
        // least adds up each column's narrowest whole-word width. It is the smallest table that
        // breaks no word.
        least += longestWord + 2 * padding;
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Only when that minimum fits the page must the total stay within the page. At width 100 the
    // longest words alone exceed it, so the columns may run wider than the page.
    if (least <= width)
        QVERIFY2(total <= width + 0.01, qPrintable(QString::number(total)));
    // When cells must wrap but the words fit, the columns are stretched to use the whole width, to
    // within half a unit.
    if (!fitsOnOneLine && least <= width)
        QVERIFY(qAbs(total - width) < 0.5); // the whole width is used
}

namespace {

// Every part of widget lies within the visible rectangle of window.
bool wholeIn(const QWidget *window, const QWidget *widget)
{
    // isVisibleTo asks whether the widget would show once the window is shown. The rectangle check
    // maps its origin into window coordinates and needs its full size inside.
    return widget->isVisibleTo(window) &&
           window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace

void TestClassResultsWindow::datesFollowTheInterfaceLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    DefaultLocale guard(german);
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    QSet<QString> expected;
    for (const Attempt &a : window.collection().attempts) {
        // Each attempt's time must be valid, or its German short form would not be an expected
        // cell text.
        QVERIFY(a.when.isValid());
        expected.insert(german.toString(a.when, QLocale::ShortFormat));
    }
    auto *view = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QVERIFY(view && view->model()->rowCount() > 0);
    // Every DateTime cell must equal the German short form of some loaded attempt's time.
    for (int r = 0; r < view->model()->rowCount(); ++r)
        QVERIFY2(expected.contains(cell(view, r, AttemptsModel::DateTime)),
                 qPrintable(cell(view, r, AttemptsModel::DateTime)));
    // Sorting by date still goes by the time, not by the text shown.
    view->sortByColumn(AttemptsModel::DateTime, Qt::AscendingOrder);
    // After the sort, row 0 is the earliest attempt. Its dialog heading must show the time exactly
    // as the table cell does.
    QDialog *first = window.showAttemptAnswers(view->model()->index(0, 0));
    QVERIFY(first);
    const QString heading = first->findChild<QLabel *>(QStringLiteral("AnswersHeading"))->text();
    QVERIFY2(heading.contains(cell(view, 0, AttemptsModel::DateTime)), qPrintable(heading));
    // German short formats carry no AM marker, so its absence shows the heading did not keep the
    // file's English time.
    QVERIFY2(!heading.contains(QStringLiteral(" AM")), qPrintable(heading));
}

void TestClassResultsWindow::reportCellsFollowTheInterfaceLocale_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // The page writes its dates in the interface's locale already; they pass as they are.
    QTest::addRow("German date") << QStringLiteral("04.03.24 09:04") << QStringLiteral("04.03.24 09:04")
                                 << QStringLiteral("04.03.24 09:04");
    QTest::addRow("English date") << QStringLiteral("3/4/24 9:04 AM") << QStringLiteral("3/4/24 9:04 AM")
                                  << QStringLiteral("3/4/24 9:04 AM");
    // Of these rows only the score range changes under German, from "10 - 19.99" to "10 - 19,99".
    // "3 - 4.5" and "83.33" pass unchanged in both locales.
    QTest::addRow("score range") << QStringLiteral("10 - 19.99") << QStringLiteral("10 - 19,99")
                                 << QStringLiteral("10 - 19.99");
    QTest::addRow("last range") << QStringLiteral("90 - 100") << QStringLiteral("90 - 100")
                                << QStringLiteral("90 - 100");
    QTest::addRow("answer kept") << QStringLiteral("3 - 4.5") << QStringLiteral("3 - 4.5")
                                 << QStringLiteral("3 - 4.5");
    QTest::addRow("score kept") << QStringLiteral("83.33") << QStringLiteral("83.33")
                                << QStringLiteral("83.33");
}

void TestClassResultsWindow::reportCellsFollowTheInterfaceLocale()
{
    QFETCH(QString, cell);
    QFETCH(QString, german);
    QFETCH(QString, english);
    {
        DefaultLocale guard(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(cellInLocale(cell), german);
    }
    DefaultLocale guard(QLocale(QLocale::English, QLocale::UnitedStates));
    // ICU and Qt's own data differ in the space before "PM"; either reads the same.
    QCOMPARE(cellInLocale(cell).replace(QChar(0x202f), u' '), english.replace(QChar(0x202f), u' '));
}

void TestClassResultsWindow::histogramTicksAtWholeCounts()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *view = window.findChild<QChartView *>(QStringLiteral("ScoresChart"));
    QVERIFY(view && view->chart());
    const QList<QAbstractAxis *> axes = view->chart()->axes(Qt::Vertical);
    QCOMPARE(axes.size(), 1);
    auto *counts = qobject_cast<QValueAxis *>(axes.front());
    QVERIFY(counts);
    auto *bars = qobject_cast<QBarSeries *>(view->chart()->series().value(0));
    QVERIFY(bars && bars->count() == 1);
    double highest = 0;
    for (int b = 0; b < bars->barSets().front()->count(); ++b)
        highest = std::max(highest, bars->barSets().front()->at(b));
    // At least one bar has a count, so the axis has something to scale to.
    QVERIFY(highest >= 1);
    // Dynamic ticks anchored at 0 with a whole-number interval put a tick on every integer count
    // the interval steps over.
    QCOMPARE(counts->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(counts->tickAnchor(), 0.0);
    const double interval = counts->tickInterval();
    QVERIFY2(interval >= 1 && interval == std::floor(interval), qPrintable(QString::number(interval)));
    QCOMPARE(counts->min(), 0.0);
    QVERIFY(counts->max() >= highest);
    // The axis ends on a tick and needs at most ten intervals. For an interval of 2, a top of 6
    // passes and a top of 7 would not.
    QCOMPARE(std::fmod(counts->max(), interval), 0.0);
    QVERIFY(counts->max() / interval <= 10);
    // "%d" prints the whole-number labels without decimals.
    QCOMPARE(counts->labelFormat(), QStringLiteral("%d"));
}

void TestClassResultsWindow::studentAxisTellsTimesWithinADay()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    DefaultLocale guard(german);
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *student = window.findChild<QComboBox *>(QStringLiteral("StudentChoice"));
    QVERIFY(student && student->count() > 1);
    // Every student of the fixture has attempts on one day only.
    student->setCurrentIndex(1);
    auto *view = window.findChild<QChartView *>(QStringLiteral("StudentChart"));
    auto *axis = qobject_cast<QDateTimeAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    // The axis format is the locale's short date, a space, and its short time, so points within
    // one day can be told apart.
    QCOMPARE(axis->format(),
             german.dateFormat(QLocale::ShortFormat) + u' ' + german.timeFormat(QLocale::ShortFormat));
    // The axis spans less than a day's 86400 seconds, matching the fixture's attempts on one day.
    QVERIFY(axis->min().secsTo(axis->max()) < 24 * 60 * 60);
}

void TestClassResultsWindow::fitsASmallScreenAtLargeScale()
{
    // 1366 x 768 at 150 %: the logical pixels, and a font half as large again.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    // The scope guard restores the application font even when a QVERIFY below returns early.
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    ClassResultsWindow window(fixtureFolders());
    // The room works out to 910 x 480. 1366 * 2 / 3 truncates 910.67 to 910, and (768 - 48) * 2 /
    // 3 is 720 * 2 / 3.
    const QSize room(1366 * 2 / 3, (768 - 48) * 2 / 3);
    // The minimum size hint must fit the room before the window is shown, or resize could not
    // shrink it that far.
    QVERIFY2(window.minimumSizeHint().width() <= room.width() &&
                 window.minimumSizeHint().height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2")
                            .arg(window.minimumSizeHint().width())
                            .arg(window.minimumSizeHint().height())));
    window.resize(room);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(loadAll(window));
    // The window keeps the size given even after loading fills its tables.
    QCOMPARE(window.size(), room);
    // No scroll area is a direct child, so fitting is not achieved by scrolling the whole window.
    QVERIFY(window.findChildren<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    QVERIFY(wholeIn(&window, window.findChild<QToolButton *>(QStringLiteral("ExportMenu"))));
    QVERIFY(wholeIn(&window, window.findChild<QProgressBar *>(QStringLiteral("LoadProgress"))));
    QVERIFY(wholeIn(&window, window.findChild<QLabel *>(QStringLiteral("Status"))));
    QVERIFY(wholeIn(&window, window.findChild<QTableView *>(QStringLiteral("AttemptsView"))));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("ResultsTabs"));
    // The charts are checked after the last tab is made current.
    tabs->setCurrentIndex(tabs->count() - 1);
    QVERIFY(wholeIn(&window, window.findChild<QChartView *>(QStringLiteral("ScoresChart"))));
    QVERIFY(wholeIn(&window, window.findChild<QChartView *>(QStringLiteral("StudentChart"))));
    // No column title is cut, whatever the font.
    for (QTableView *view : window.findChildren<QTableView *>()) {
        const QHeaderView *header = view->horizontalHeader();
        // Each header section must be at least as wide as its size hint, which is computed from
        // the enlarged font.
        for (int c = 0; c < header->count(); ++c)
            QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                     qPrintable(view->objectName() + u' ' +
                                view->model()->headerData(c, Qt::Horizontal).toString()));
    }
}

void TestClassResultsWindow::controlsSpeakLabelsAndValues()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    const QList<QPair<QString, QString>> boxes = {
        {QStringLiteral("TestFilter"), QStringLiteral("Test:")},
        {QStringLiteral("AttemptChoice"), QStringLiteral("Statistics count:")},
        {QStringLiteral("StudentChoice"), QStringLiteral("Student:")}};
    // QPair is std::pair in Qt 6, so it unpacks with structured bindings here and in the relations
    // loop.
    for (const auto &[name, label] : boxes) {
        auto *box = window.findChild<QComboBox *>(name);
        QVERIFY(box);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box);
        QVERIFY(spoken);
        // The entry chosen is spoken, and the label beside it through the relation.
        QCOMPARE(spoken->text(QAccessible::Name), box->currentText());
        bool labelled = false;
        // Any Label relation whose target speaks the expected text counts; other relations are
        // ignored.
        for (const auto &[other, relation] : spoken->relations(QAccessible::Label))
            labelled = labelled || other->text(QAccessible::Name) == label;
        QVERIFY2(labelled, qPrintable(name));
    }
    auto *progress = window.findChild<QProgressBar *>(QStringLiteral("LoadProgress"));
    // The progress bar must speak a name of its own.
    QVERIFY(!QAccessible::queryAccessibleInterface(progress)->text(QAccessible::Name).isEmpty());
}

void TestClassResultsWindow::keysLeaveTablesAndCloseTheWindow()
{
    ClassResultsWindow window(fixtureFolders());
    window.show();
    // The window must be active so that the key clicks reach the focused widget.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(loadAll(window));
    auto *view = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QVERIFY(view->hasFocus());
    // Tab leaves the table because tab-key navigation is off; the loop after checks that this is
    // so for every table in the window.
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(!view->hasFocus());
    for (QTableView *table : window.findChildren<QTableView *>())
        QVERIFY2(!table->tabKeyNavigation(), qPrintable(table->objectName()));
    view->setFocus();
    // Escape hides the whole window, even when a table has the focus.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestClassResultsWindow::loadIsToldOnceTheWindowIsShown()
{
    ClassResultsWindow window(fixtureFolders());
    auto *announcer = window.findChild<QLabel *>(QStringLiteral("LoadAnnouncement"));
    QVERIFY(announcer);
    // The string-based SIGNAL form is used because the pointer is typed QLabel, which has no
    // announced member to take the address of.
    QSignalSpy told(announcer, SIGNAL(announced(QString)));
    QVERIFY(loadAll(window));
    QCOMPARE(told.size(), 0); // nobody hears a window that is not there
    window.show();
    // Showing the window sends the announcement of the load that finished while it was hidden.
    QVERIFY(told.wait(2000));
    QCOMPARE(told.size(), 1);
    // The announced text is the status line's text.
    QCOMPARE(told.front().front().toString(), window.findChild<QLabel *>(QStringLiteral("Status"))->text());
    // A reading while shown is told at once.
    QVERIFY(loadAll(window));
    // With the window shown, the second load is announced by the time loadAll returns, without a
    // further wait.
    QCOMPARE(told.size(), 2);
}

void TestClassResultsWindow::answerCellsSayTheirColumn()
{
    ClassResultsWindow window(fixtureFolders());
    QVERIFY(loadAll(window));
    auto *view = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QDialog *answers = window.showAttemptAnswers(view->model()->index(0, 0));
    QVERIFY(answers);
    auto *table = answers->findChild<QTableWidget *>(QStringLiteral("AnswersView"));
    QVERIFY(table && table->rowCount() > 0);
    QVERIFY(!table->tabKeyNavigation());
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString title = table->horizontalHeaderItem(c)->text();
        // Each cell of row 0 speaks its column title, a colon and a space, then its text. A column
        // titled T with text X reads "T: X".
        QCOMPARE(table->item(0, c)->data(Qt::AccessibleTextRole).toString(),
                 title + QStringLiteral(": ") + table->item(0, c)->text());
    }
}

// A question's picture, from the test beside the results, stands small beside its text in
// the answers, and its description names it there and among the questions; a question whose
// picture is missing is still named by its description.
void TestClassResultsWindow::answersShowQuestionsPictures()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("pics")));
    // A 400 by 100 image, so the check on its aspect ratio below expects 4.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QVERIFY(wide.save(folder.filePath(QStringLiteral("pics/fr.png"))));
    // The first question's picture exists, the second's path names no file, and the third has
    // none.
    QVector<Question> questions{{"1", "Name : ", "this flag", "France"},
                                {"2", "Name : ", "this flag", "Italy"},
                                {"3", "The Capital of : ", "Spain", "Madrid"}};
    questions[0].picture = QStringLiteral("pics/fr.png");
    questions[0].pictureDescription = QStringLiteral("Blue, white and red");
    questions[1].picture = QStringLiteral("pics/gone.png");
    questions[1].pictureDescription = QStringLiteral("Green, white and red");
    // The test file titled Flags is written next to the results. The window reads the pictures
    // from it.
    QVERIFY(writeTestFile(folder.filePath(QStringLiteral("flags.csv")), QStringLiteral("Flags"), questions));
    ResultsBlock block;
    block.cleanedName = QStringLiteral("Ann");
    block.title = QStringLiteral("Flags");
    block.stamp = makeStamp(QStringLiteral("10/26/2007 10:15:20 PM"));
    block.countText = QStringLiteral("3");
    block.scoreText = QStringLiteral("100");
    for (int i = 0; i < questions.size(); ++i) {
        ResultsRecord r;
        r.number = QString::number(i + 1);
        r.stationary = questions.at(i).stationary;
        r.fluid = questions.at(i).fluid;
        // Each record chose the correct answer and is marked Right. The fourth choice is left
        // empty.
        r.correctAnswer = r.chosen = questions.at(i).answer;
        r.choices = {questions.at(i).answer, QStringLiteral("Peru"), QStringLiteral("Chile"), QString()};
        r.verdict = Verdict::Right;
        block.records.append(r);
    }
    QVERIFY(appendResultsBlock(block, folder.path(), QString()));

    ClassResultsWindow window({folder.path()});
    QVERIFY(loadAll(window));
    window.show();
    auto *view = window.findChild<QTableView *>(QStringLiteral("AttemptsView"));
    QDialog *answers = window.showAttemptAnswers(view->model()->index(0, 0));
    QVERIFY(answers);
    auto *table = answers->findChild<QTableWidget *>(QStringLiteral("AnswersView"));
    QVERIFY(table && table->rowCount() == 3);
    // The description follows the question text in square brackets, even when the picture file is
    // absent.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Name : this flag [Blue, white and red]"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Name : this flag [Green, white and red]"));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("The Capital of : Spain"));
    QVERIFY(
        table->item(0, 1)->data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("Blue, white")));
    const QPixmap shown = table->item(0, 1)->data(Qt::DecorationRole).value<QPixmap>();
    QVERIFY(!shown.isNull());
    // Small, its shape kept, and the row tall enough for it.
    const QSizeF size = shown.deviceIndependentSize();
    // The drawn size keeps the 4:1 shape and is at most four lines of the table font tall. The row
    // is tall enough to hold it.
    QCOMPARE(qRound(size.width() / size.height()), 4);
    QVERIFY(size.height() <= 4 * table->fontMetrics().height());
    QVERIFY(table->rowHeight(0) >= size.height());
    // No decoration when the picture file is absent or the question has none.
    QVERIFY(table->item(1, 1)->data(Qt::DecorationRole).isNull());
    QVERIFY(table->item(2, 1)->data(Qt::DecorationRole).isNull());

    auto *questionsView = window.findChild<QTableView *>(QStringLiteral("QuestionsView"));
    QStringList names;
    for (int r = 0; r < questionsView->model()->rowCount(); ++r)
        names << cell(questionsView, r, QuestionsModel::Question);
    // The names are sorted so that the check does not depend on the order the questions view lists
    // them in.
    names.sort();
    QCOMPARE(names, (QStringList{"Name : this flag [Blue, white and red]",
                                 "Name : this flag [Green, white and red]", "The Capital of : Spain"}));
}

// The views and reports write numbers as the desktop's locale does; these tests read their
// English forms whatever locale they run in (tst_translations tests the others).
void TestClassResultsWindow::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// QTEST_MAIN creates the application object and runs every slot. Because the Q_OBJECT class is
// declared in this source file, its moc output is included at the end.
QTEST_MAIN(TestClassResultsWindow)
#include "tst_classresultswindow.moc"
