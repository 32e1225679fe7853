/*
 * The class results window: it reads attempts from folders of results files, or from a results
 * server, on a ResultsLoader, and shows them in tabs of attempts, questions, test summary and
 * score charts. A load runs through startLoading (or startServerLoading) to the loader, then
 * onProgress, then onLoaded or onFailed. onLoaded keeps the collection and calls refreshTitles,
 * which leads to applyTestFilter and from there to refreshQuestions and refreshScores, with
 * refreshStudent following. The test chosen, shown as chosenTitle plus the untitledChosen flag,
 * and the attempt choice decide what every view, chart and export counts. Separate rows report
 * attempts waiting in an outbox and tests in progress on the server. A dialog shows one attempt's
 * answers, read again from its file or from the server.
 */
#include "classresultswindow/classresultswindow.h"

#include "base/filenames.h"
#include "classresults/classexport.h"
#include "classresults/classmodels.h"
#include "classresults/questionpictures.h"
#include "classresults/resultsloader.h"
#include "classresultswindow/pdfreport.h"
#include "jobs/reportjob.h"
#include "results/resultsreader.h"
#include "server/outbox.h"
#include "server/serverlogin.h"
#include "server/serverresults.h"
#include "snapshot/snapshot.h"
#include "toolkit/accessibility.h"
#include "toolkit/pictures.h"
#include "toolkit/textdirection.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace quorbel {

namespace {

// exportWithDialog receives these as plain ints from the menu. Any value not named in its switches
// falls to the PDF branch.
enum ExportKind { AttemptsCsv, QuestionsCsv, HtmlReport, PdfReport, MoodleGrades };

// Plain text keeps a name or title that looks like markup shown exactly as typed, instead of being
// rendered as rich text.
QLabel *plainLabel(const QString &text, QWidget *parent, const QString &name = QString())
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// The tables are read-only and select one whole row at a time. The row height follows the font's
// height plus 6 pixels, so a larger font or scale still fits each row.
QTableView *makeTable(QWidget *parent, const QString &name)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    // Tab moves on to the next control; the arrows move between the cells.
    view->setTabKeyNavigation(false);
    view->setMinimumSize(120, 60);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// Folders compared as the file system names them, links and dots resolved where they exist.
bool sameFolder(const QString &a, const QString &b)
{
    // An empty path is never the same as any folder, so when no tests folder is set, every folder
    // an export is saved in gets remembered.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // canonicalFilePath is empty for a path that does not exist. In that case both paths are made
    // absolute and cleaned and then compared as text instead.
    const QString left = QFileInfo(a).canonicalFilePath();
    const QString right = QFileInfo(b).canonicalFilePath();
    if (!left.isEmpty() && !right.isEmpty())
        return left == right;
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

// Widens the columns whose titles the widths given would cut, as a longer translation
// or a larger font does; a title is never cut, the view scrolls sideways instead.
void keepTitlesWhole(QTableView *view)
{
    // Each section takes the larger of its set width and its header's size hint. Widths are only
    // ever raised, so it has to run after the widths are set.
    QHeaderView *header = view->horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
}

// A tick interval of whole counts that gives at most ten steps up to highest: 1, 2 or 5
// times a power of ten.
int countInterval(int highest)
{
    // Tries 1, 2 and 5, then 10, 20 and 50, and so on, stopping at the first step whose ten steps
    // reach highest. With highest 7 the step is 1. With 35, 10 and 20 fall short and 50 does not,
    // so the step is 5. With 120 it is 20, and with 0 it is 1.
    for (int scale = 1;; scale *= 10) {
        for (const int step : {1, 2, 5}) {
            if (step * scale * 10 >= highest)
                return step * scale;
        }
    }
}

// A value that is not a number gets no percent sign after the text percentText makes of it. Any
// other value is followed by " %".
QString figure(double value)
{
    return shownNumber(percentText(value)) + (std::isnan(value) ? QString() : QStringLiteral(" %"));
}

} // namespace

// The models and proxies are made first, because buildControls attaches the views to them and
// connectControls reaches the views' selection models.
ClassResultsWindow::ClassResultsWindow(const QStringList &defaultFolders, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ClassResults"));
    setWindowTitle(tr("Class Results"));
    // Laid out to reflow: the tables scroll and the charts shrink, so the window fits a
    // small screen at a large scale without a scroll bar around all of it.
    resize(980, 660);

    m_loader = new ResultsLoader(this);
    m_attempts = new AttemptsModel(this);
    m_attemptsFilter = new AttemptsFilter(this);
    m_attemptsFilter->setSourceModel(m_attempts);
    m_questions = new QuestionsModel(this);
    m_questionsSorter = new QSortFilterProxyModel(this);
    // Questions are sorted by the model's SortRole data, not by the text the cells show.
    m_questionsSorter->setSortRole(SortRole);
    m_questionsSorter->setSourceModel(m_questions);
    m_options = new OptionsModel(this);
    m_testSummary = new TestSummaryModel(this);

    buildControls();
    QStringList shown;
    for (const QString &folder : defaultFolders)
        shown.append(QDir::toNativeSeparators(folder));
    // The folders are shown in native separators and joined with "; ". folders() splits this text
    // again on semicolons.
    m_folderField->setText(shown.join(QStringLiteral("; ")));
    // With the cursor at the start, a long list of folders shows its beginning rather than its
    // end.
    m_folderField->setCursorPosition(0);

    connect(m_loader, &ResultsLoader::progress, this, &ClassResultsWindow::onProgress);
    connect(m_loader, &ResultsLoader::finished, this, &ClassResultsWindow::onLoaded);
    connect(m_loader, &ResultsLoader::failed, this, &ClassResultsWindow::onFailed);
    // Drawing the charts and filling the student choice once with an empty collection means the
    // Scores tab has its axes and placeholder before any load.
    refreshScores();
    // This runs after the controls are built, so that minimumSizeHint takes them into account.
    fitWithinScreen();
}

// The window is shrunk to the screen's available size minus 16 by 48 pixels of room for the frame,
// but never below what its controls need. With 900 by 600 available, for example, the room is 884
// by 552, and 980 by 660 becomes 884 by 552.
void ClassResultsWindow::fitWithinScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    // The frame is not known before the window is shown; room is left for a usual one.
    const QSize room = screen->availableGeometry().size() - QSize(16, 48);
    resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
}

// The 300 ms delay gives the window time to become visible and take focus before the announcement
// is made.
void ClassResultsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A reading finished before the window appeared is told once it is there: screen
    // readers drop what a window says before it is shown and focused.
    if (!m_untold.isEmpty())
        QTimer::singleShot(300, this, [this] { tellLoad(); });
}

// std::exchange empties m_untold, so each message is told at most once. While the window is hidden
// the message is kept, and showEvent tells it later.
void ClassResultsWindow::tellLoad()
{
    if (m_untold.isEmpty() || !isVisible())
        return;
    const QString words = std::exchange(m_untold, QString());
    m_announcer->announce(words);
}

ClassResultsWindow::~ClassResultsWindow() = default;

// The order matters. The tabs must exist before connectControls reaches their views, and
// nameControls comes last: it names every control and creates the announcer that tellLoad uses.
void ClassResultsWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    buildFolderRow(layout);
    buildFilterRow(layout);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("ResultsTabs"));
    buildAttemptsTab();
    buildQuestionsTab();
    buildSummaryTab();
    buildScoresTab();
    layout->addWidget(m_tabs, 1);

    m_status = plainLabel(tr("Press Load to read the results files below the folders."), this,
                          QStringLiteral("Status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    connectControls();
    nameControls();
}

// The folders to read, and reading them.
void ClassResultsWindow::buildFolderRow(QVBoxLayout *layout)
{
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(plainLabel(tr("Folders:"), this));
    m_folderField = new QLineEdit(this);
    m_folderField->setObjectName(QStringLiteral("ResultsFolder"));
    m_folderField->setToolTip(tr("Every results file in or below these folders is read; "
                                 "separate folders with a semicolon. A results server is read "
                                 "when named here as postgresql://user@host/database."));
    folderRow->addWidget(m_folderField, 1);
    auto *browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("BrowseFolder"));
    folderRow->addWidget(browse);
    m_loadButton = new QPushButton(tr("&Load"), this);
    m_loadButton->setObjectName(QStringLiteral("LoadResults"));
    folderRow->addWidget(m_loadButton);
    m_serverButton = new QPushButton(tr("Results &Server"), this);
    m_serverButton->setObjectName(QStringLiteral("ResultsServer"));
    m_serverButton->setToolTip(tr("Reads the attempts on the results server of the program's settings."));
    // The button stays hidden until setResultsServer is given a non-empty address.
    m_serverButton->setVisible(false);
    folderRow->addWidget(m_serverButton);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelLoad"));
    m_cancelButton->setEnabled(false);
    folderRow->addWidget(m_cancelButton);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("LoadProgress"));
    m_progress->setMinimumWidth(60);
    m_progress->setMaximumWidth(140);
    // A range of 0 to 1 at value 0 shows an empty bar. startLoading sets 0 to 0, which shows a
    // busy bar.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    folderRow->addWidget(m_progress);
    layout->addLayout(folderRow);

    // Shown only where this computer sends to a results server.
    m_waitingRow = new QWidget(this);
    m_waitingRow->setObjectName(QStringLiteral("WaitingRow"));
    auto *waitingRow = new QHBoxLayout(m_waitingRow);
    waitingRow->setContentsMargins(0, 0, 0, 0);
    m_waitingLine = plainLabel(QString(), m_waitingRow, QStringLiteral("WaitingAttempts"));
    m_waitingLine->setWordWrap(true);
    waitingRow->addWidget(m_waitingLine, 1);
    m_waitingList = new QPushButton(tr("&Waiting Attempts..."), m_waitingRow);
    m_waitingList->setObjectName(QStringLiteral("ListWaiting"));
    waitingRow->addWidget(m_waitingList);
    m_sendNow = new QPushButton(tr("Send &Now"), m_waitingRow);
    m_sendNow->setObjectName(QStringLiteral("SendWaiting"));
    m_sendNow->setToolTip(tr("Sends the waiting attempts to the results server now."));
    waitingRow->addWidget(m_sendNow);
    m_waitingRow->setVisible(false);
    layout->addWidget(m_waitingRow);
    // Shown after a load from a results server that keeps attempts in progress.
    m_inProgressRow = new QWidget(this);
    m_inProgressRow->setObjectName(QStringLiteral("InProgressRow"));
    auto *inProgressRow = new QHBoxLayout(m_inProgressRow);
    inProgressRow->setContentsMargins(0, 0, 0, 0);
    m_inProgressLine = plainLabel(QString(), m_inProgressRow, QStringLiteral("InProgressAttempts"));
    m_inProgressLine->setWordWrap(true);
    inProgressRow->addWidget(m_inProgressLine, 1);
    m_inProgressList = new QPushButton(tr("Attempts in &Progress..."), m_inProgressRow);
    m_inProgressList->setObjectName(QStringLiteral("ListInProgress"));
    inProgressRow->addWidget(m_inProgressList);
    m_inProgressRow->setVisible(false);
    layout->addWidget(m_inProgressRow);
    connect(m_inProgressList, &QPushButton::clicked, this, [this] { showAttemptsInProgress(); });
    connect(m_waitingList, &QPushButton::clicked, this, [this] { showWaitingAttempts(); });
    // The waiting row is refreshed straight away, so that Send Now is disabled while the outbox is
    // sending, instead of waiting for the outbox to signal a change.
    connect(m_sendNow, &QPushButton::clicked, this, [this] {
        if (!m_outbox)
            return;
        m_outbox->sendNow();
        refreshWaiting();
    });

    connect(browse, &QPushButton::clicked, this, &ClassResultsWindow::chooseFolder);
    // The server's address replaces the field's text, so startLoading sees a server URL and takes
    // the server path.
    connect(m_serverButton, &QPushButton::clicked, this, [this] {
        m_folderField->setText(m_serverUrl);
        startLoading();
    });
}

// Which attempts the views show and count, and the exports.
void ClassResultsWindow::buildFilterRow(QVBoxLayout *layout)
{
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(plainLabel(tr("Test:"), this));
    m_testFilter = new QComboBox(this);
    m_testFilter->setObjectName(QStringLiteral("TestFilter"));
    m_testFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_testFilter->setMinimumContentsLength(12);
    filterRow->addWidget(m_testFilter, 2);
    filterRow->addSpacing(12);
    filterRow->addWidget(plainLabel(tr("Name:"), this));
    m_nameFilter = new QLineEdit(this);
    m_nameFilter->setObjectName(QStringLiteral("NameFilter"));
    m_nameFilter->setPlaceholderText(tr("any student"));
    m_nameFilter->setClearButtonEnabled(true);
    filterRow->addWidget(m_nameFilter, 1);
    filterRow->addSpacing(12);
    filterRow->addWidget(plainLabel(tr("Statistics count:"), this));
    m_attemptChoice = new QComboBox(this);
    m_attemptChoice->setObjectName(QStringLiteral("AttemptChoice"));
    m_attemptChoice->setToolTip(tr("Which attempts of each student the test and question statistics "
                                   "count; the first is the usual choice."));
    // Each entry's data holds its AttemptChoice as an int, and attemptChoice() reads it back from
    // there.
    m_attemptChoice->addItem(tr("first attempts"), static_cast<int>(AttemptChoice::First));
    m_attemptChoice->addItem(tr("last attempts"), static_cast<int>(AttemptChoice::Last));
    m_attemptChoice->addItem(tr("best attempts"), static_cast<int>(AttemptChoice::Best));
    m_attemptChoice->addItem(tr("all attempts"), static_cast<int>(AttemptChoice::All));
    m_attemptChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_attemptChoice->setMinimumContentsLength(8);
    filterRow->addWidget(m_attemptChoice, 1);
    buildExportMenu();
    filterRow->addWidget(m_exportButton);
    layout->addLayout(filterRow);
}

void ClassResultsWindow::buildExportMenu()
{
    m_exportButton = new QToolButton(this);
    m_exportButton->setObjectName(QStringLiteral("ExportMenu"));
    m_exportButton->setText(tr("&Export"));
    m_exportButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_exportButton);
    // Each action captures its own kind, and exportWithDialog uses that kind to pick the file
    // type, the suggested name and the export.
    const auto addExport = [this, menu](const QString &name, const QString &text, int kind) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, kind]() { exportWithDialog(kind); });
    };
    addExport(QStringLiteral("mnuExportAttempts"), tr("&Attempts as CSV..."), AttemptsCsv);
    addExport(QStringLiteral("mnuExportQuestions"), tr("&Questions as CSV..."), QuestionsCsv);
    addExport(QStringLiteral("mnuExportHtml"), tr("&HTML report..."), HtmlReport);
    addExport(QStringLiteral("mnuExportPdf"), tr("&PDF report..."), PdfReport);
    addExport(QStringLiteral("mnuExportMoodleGrades"), tr("&Grades for Moodle..."), MoodleGrades);
    m_exportButton->setMenu(menu);
}

void ClassResultsWindow::buildAttemptsTab()
{
    m_attemptsView = makeTable(m_tabs, QStringLiteral("AttemptsView"));
    m_attemptsView->setModel(m_attemptsFilter);
    m_attemptsView->setSortingEnabled(true);
    m_attemptsView->sortByColumn(AttemptsModel::DateTime, Qt::AscendingOrder);
    // The array holds one width per model column and is read up to ColumnCount, so adding a column
    // to AttemptsModel needs a width added here. The same holds for the other width arrays below.
    const int attemptWidths[] = {120, 150, 150, 65, 65, 55, 60, 185, 85};
    for (int c = 0; c < AttemptsModel::ColumnCount; ++c)
        m_attemptsView->setColumnWidth(c, attemptWidths[c]);
    keepTitlesWhole(m_attemptsView);
    m_attemptsView->horizontalHeader()->setStretchLastSection(true);
    m_attemptsView->setToolTip(QString());
    m_tabs->addTab(m_attemptsView, tr("&Attempts"));
}

// The questions, and below them the answers the one chosen offered.
void ClassResultsWindow::buildQuestionsTab()
{
    m_questionsView = makeTable(m_tabs, QStringLiteral("QuestionsView"));
    m_questionsView->setModel(m_questionsSorter);
    // Hardest first until the teacher sorts otherwise.
    m_questionsView->horizontalHeader()->setSortIndicator(QuestionsModel::Facility, Qt::AscendingOrder);
    m_questionsView->setSortingEnabled(true);
    const int questionWidths[] = {150, 200, 110, 65, 75, 95, 110, 60, 95, 100, 90, 200};
    for (int c = 0; c < QuestionsModel::ColumnCount; ++c)
        m_questionsView->setColumnWidth(c, questionWidths[c]);
    keepTitlesWhole(m_questionsView);
    m_questionsView->horizontalHeader()->setStretchLastSection(true);
    auto *questionsPage = new QSplitter(Qt::Vertical, m_tabs);
    questionsPage->setObjectName(QStringLiteral("QuestionsPage"));
    questionsPage->addWidget(m_questionsView);
    auto *optionsPane = new QWidget(questionsPage);
    auto *optionsLayout = new QVBoxLayout(optionsPane);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    m_optionsCaption = plainLabel(tr("Choose a question to see the answers it offered."), optionsPane,
                                  QStringLiteral("OptionsCaption"));
    optionsLayout->addWidget(m_optionsCaption);
    m_optionsView = makeTable(optionsPane, QStringLiteral("OptionsView"));
    m_optionsView->setModel(m_options);
    const int optionWidths[] = {230, 65, 100, 100, 160, 230};
    for (int c = 0; c < OptionsModel::ColumnCount; ++c)
        m_optionsView->setColumnWidth(c, optionWidths[c]);
    keepTitlesWhole(m_optionsView);
    m_optionsView->horizontalHeader()->setStretchLastSection(true);
    optionsLayout->addWidget(m_optionsView, 1);
    // Questions and answers read in their own direction, whatever the interface's.
    auto *reading = new ReadingDirectionDelegate(this);
    for (const int column :
         {QuestionsModel::Question, QuestionsModel::CorrectAnswer, QuestionsModel::WrongAnswer})
        m_questionsView->setItemDelegateForColumn(column, reading);
    m_optionsView->setItemDelegateForColumn(OptionsModel::Answer, reading);
    questionsPage->addWidget(optionsPane);
    questionsPage->setChildrenCollapsible(false);
    // Of the room the splitter gives, the questions get three parts and the answers of the chosen
    // question get two.
    questionsPage->setStretchFactor(0, 3);
    questionsPage->setStretchFactor(1, 2);
    m_tabs->addTab(questionsPage, tr("&Questions"));
}

void ClassResultsWindow::buildSummaryTab()
{
    auto *summaryPage = new QSplitter(Qt::Vertical, m_tabs);
    summaryPage->setObjectName(QStringLiteral("SummaryPage"));
    summaryPage->setChildrenCollapsible(false);
    m_summaryView = makeTable(summaryPage, QStringLiteral("TestSummary"));
    m_summaryView->setModel(m_testSummary);
    const int summaryWidths[] = {170, 70, 75, 65, 65, 80, 75, 70, 110, 65, 75};
    for (int c = 0; c < TestSummaryModel::ColumnCount; ++c)
        m_summaryView->setColumnWidth(c, summaryWidths[c]);
    keepTitlesWhole(m_summaryView);
    m_summaryView->horizontalHeader()->setStretchLastSection(true);
    summaryPage->addWidget(m_summaryView);
    m_confusions = plainLabel(QString(), summaryPage, QStringLiteral("Confusions"));
    m_confusions->setWordWrap(true);
    m_confusions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Many confusions scroll rather than push the table away.
    auto *confusionsArea = new QScrollArea(summaryPage);
    confusionsArea->setObjectName(QStringLiteral("ConfusionsArea"));
    confusionsArea->setWidgetResizable(true);
    confusionsArea->setFrameShape(QFrame::NoFrame);
    confusionsArea->setWidget(m_confusions);
    summaryPage->addWidget(confusionsArea);
    // Half each to begin with: the confusions need as much room as the table.
    summaryPage->setStretchFactor(0, 1);
    summaryPage->setStretchFactor(1, 1);
    // Equal sizes give the table and the confusions half each. The splitter scales these sizes to
    // the room it actually has.
    summaryPage->setSizes({1000, 1000});
    m_tabs->addTab(summaryPage, tr("Test s&ummary"));
}

// The score chart beside one student's scores over time.
void ClassResultsWindow::buildScoresTab()
{
    auto *scoresPage = new QWidget(m_tabs);
    auto *scoresLayout = new QVBoxLayout(scoresPage);
    m_scoreSummary = plainLabel(QString(), scoresPage, QStringLiteral("ScoreSummary"));
    m_scoreSummary->setWordWrap(true);
    scoresLayout->addWidget(m_scoreSummary);
    auto *charts = new QSplitter(Qt::Horizontal, scoresPage);
    charts->setObjectName(QStringLiteral("ScoresCharts"));
    charts->setChildrenCollapsible(false);
    m_scoresChart = new QChartView(charts);
    m_scoresChart->setObjectName(QStringLiteral("ScoresChart"));
    m_scoresChart->setRenderHint(QPainter::Antialiasing);
    // Charts shrink with the window, down to a size where they still read.
    m_scoresChart->setMinimumSize(160, 120);
    charts->addWidget(m_scoresChart);
    auto *studentPane = new QWidget(charts);
    auto *studentColumn = new QVBoxLayout(studentPane);
    studentColumn->setContentsMargins(0, 0, 0, 0);
    auto *studentRow = new QHBoxLayout;
    studentRow->addWidget(plainLabel(tr("Student:"), studentPane));
    m_studentChoice = new QComboBox(studentPane);
    m_studentChoice->setObjectName(QStringLiteral("StudentChoice"));
    m_studentChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_studentChoice->setMinimumContentsLength(10);
    studentRow->addWidget(m_studentChoice, 1);
    studentColumn->addLayout(studentRow);
    m_studentChart = new QChartView(studentPane);
    m_studentChart->setObjectName(QStringLiteral("StudentChart"));
    m_studentChart->setRenderHint(QPainter::Antialiasing);
    m_studentChart->setMinimumSize(160, 120);
    studentColumn->addWidget(m_studentChart, 1);
    charts->addWidget(studentPane);
    charts->setStretchFactor(0, 1);
    charts->setStretchFactor(1, 1);
    scoresLayout->addWidget(charts, 1);
    m_tabs->addTab(scoresPage, tr("&Scores"));
}

// The name filter goes straight to the proxy and affects only the attempts list. The attempt
// choice refreshes only the question and test statistics, not the score charts.
void ClassResultsWindow::connectControls()
{
    connect(m_loadButton, &QPushButton::clicked, this, &ClassResultsWindow::startLoading);
    connect(m_cancelButton, &QPushButton::clicked, this, &ClassResultsWindow::cancelLoading);
    connect(m_testFilter, &QComboBox::currentIndexChanged, this, &ClassResultsWindow::applyTestFilter);
    connect(m_nameFilter, &QLineEdit::textChanged, m_attemptsFilter, &AttemptsFilter::setNameFilter);
    connect(m_attemptChoice, &QComboBox::currentIndexChanged, this, &ClassResultsWindow::refreshQuestions);
    // The answers pane follows the current row, whether it is moved by mouse or by keyboard.
    connect(m_questionsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClassResultsWindow::refreshOptions);
    connect(m_studentChoice, &QComboBox::currentIndexChanged, this, &ClassResultsWindow::refreshStudent);
    // A double-click, or Enter from the keyboard.
    connect(m_attemptsView, &QTableView::activated, this,
            [this](const QModelIndex &index) { showAttemptAnswers(index); });
}

void ClassResultsWindow::nameControls()
{
    // The captions beside these are plain labels: the controls are named for screen readers here.
    m_folderField->setAccessibleName(tr("Folders"));
    m_progress->setAccessibleName(tr("Reading the results files"));
    // A combo box keeps no name of its own: screen readers then speak the entry chosen,
    // and the label beside it through the labelled-by relation made below.
    m_testFilter->view()->setAccessibleName(tr("Test"));
    m_nameFilter->setAccessibleName(tr("Name"));
    m_nameFilter->setAccessibleDescription(tr("Shows only the attempts of names holding this text"));
    // The button that empties the name box.
    for (QToolButton *clear : m_nameFilter->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear the name"));
    m_attemptChoice->view()->setAccessibleName(tr("Statistics count"));
    m_tabs->setAccessibleName(tr("Class results views"));
    m_attemptsView->setAccessibleName(tr("Attempts"));
    m_attemptsView->setAccessibleDescription(tr("Enter or a double-click shows the answers of an attempt"));
    m_questionsView->setAccessibleName(tr("Questions"));
    m_optionsView->setAccessibleName(tr("Answers offered"));
    m_summaryView->setAccessibleName(tr("Test summary"));
    nameScrollArea(m_scoresChart, tr("Scores of finished attempts"));
    m_studentChoice->view()->setAccessibleName(tr("Student"));
    for (QWidget *field : {static_cast<QWidget *>(m_folderField), static_cast<QWidget *>(m_testFilter),
                           static_cast<QWidget *>(m_nameFilter), static_cast<QWidget *>(m_attemptChoice),
                           static_cast<QWidget *>(m_studentChoice)})
        labelFromLayout(field);
    nameScrollArea(m_studentChart, tr("One student's scores over time"));
    // The scroll area is found by the object name given in buildSummaryTab. If it is renamed
    // there, it is quietly left without an accessible name.
    if (auto *confusionsArea = findChild<QAbstractScrollArea *>(QStringLiteral("ConfusionsArea")))
        nameScrollArea(confusionsArea, tr("Most confused answers"));
    // The end of a reading is told as it happens, in the words of the status line.
    m_announcer = new Announcer(QStringLiteral("LoadAnnouncement"), this);
    // onLoaded sets the status line before it emits loadFinished, so the words taken here are the
    // final summary of the load.
    connect(this, &ClassResultsWindow::loadFinished, this, [this] {
        m_untold = m_status->text();
        tellLoad();
    });
    // Escape anywhere in the window closes it.
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

// Starting at each piece, joins ever shorter runs from the last piece down and keeps the longest
// run that is an existing folder; a single piece is kept whether it exists or not. Take "C:\a;b;
// D:\x" where "C:\a;b" is a folder: the run of three is not a folder, the run of two is, and
// "D:\x" follows alone. Empty pieces, such as after a trailing semicolon, are dropped.
QStringList ClassResultsWindow::folders() const
{
    // Semicolons separate the folders, but a folder's own name may hold one (a folder
    // browsed to, say): pieces that name an existing folder only when joined again stay
    // one folder, the longest such run first.
    const QStringList parts = m_folderField->text().split(u';');
    QStringList result;
    for (qsizetype first = 0; first < parts.size();) {
        qsizetype last = first;
        for (qsizetype end = parts.size() - 1; end > first; --end) {
            const QString joined = parts.mid(first, end - first + 1).join(u';').trimmed();
            if (QFileInfo(QDir::fromNativeSeparators(joined)).isDir()) {
                last = end;
                break;
            }
        }
        const QString folder = parts.mid(first, last - first + 1).join(u';').trimmed();
        if (!folder.isEmpty())
            result.append(QDir::fromNativeSeparators(folder));
        first = last + 1;
    }
    return result;
}

void ClassResultsWindow::setResultsServer(const QString &url, const QString &password)
{
    // The password is kept for serverLogin. The Results Server button shows only while there is an
    // address.
    m_serverUrl = url.trimmed();
    m_serverPassword = password;
    m_serverButton->setVisible(!m_serverUrl.isEmpty());
}

void ClassResultsWindow::setOutbox(OutboxSender *outbox)
{
    // The old outbox is disconnected, so its changes no longer refresh this window. A null outbox
    // hides the waiting row.
    if (m_outbox)
        disconnect(m_outbox, nullptr, this, nullptr);
    m_outbox = outbox;
    if (m_outbox)
        connect(m_outbox, &OutboxSender::waitingChanged, this, &ClassResultsWindow::refreshWaiting);
    refreshWaiting();
}

void ClassResultsWindow::refreshWaiting()
{
    m_waitingRow->setVisible(m_outbox != nullptr);
    if (!m_outbox)
        return;
    const int waiting = m_outbox->waitingCount();
    // With 3 waiting while sending, the text reads "3 attempts ... wait for the results server;
    // sending...". With 0 waiting it says that everything has arrived, and both buttons are
    // disabled.
    QString text = waiting == 0
                       ? tr("Every attempt of this computer has reached the results server.")
                       : tr("%n attempts of this computer wait for the results server", nullptr, waiting);
    if (waiting > 0 && m_outbox->isSending())
        text += tr("; sending...");
    else if (waiting > 0)
        text += u'.';
    m_waitingLine->setText(text);
    m_waitingList->setEnabled(waiting > 0);
    m_sendNow->setEnabled(waiting > 0 && !m_outbox->isSending());
}

void ClassResultsWindow::refreshInProgress()
{
    // There is no list after a folder load or a failed in-progress read, and then the row is
    // hidden. An empty list still shows the row, to say that nobody was taking a test.
    m_inProgressRow->setVisible(m_inProgress.has_value());
    if (!m_inProgress)
        return;
    const int count = static_cast<int>(m_inProgress->size());
    m_inProgressLine->setText(
        count == 0 ? tr("Nobody was taking a test when the results server was read.")
                   : tr("Tests being taken when the results server was read: %n.", nullptr, count));
    m_inProgressList->setEnabled(count > 0);
}

QDialog *ClassResultsWindow::showAttemptsInProgress()
{
    if (!m_inProgress)
        return nullptr;
    QVector<QStringList> rows;
    for (const AttemptInProgress &each : *m_inProgress)
        rows.append({each.attempt.name, each.attempt.title, progressText(each.attempt),
                     QLocale().toString(each.received.toLocalTime(), QLocale::ShortFormat), each.from});
    // The earlier list, if any, is deleted, so only one such dialog exists at a time. Deleting a
    // null pointer does nothing.
    delete m_inProgressDialog;
    m_inProgressDialog = showList(
        QStringLiteral("InProgressList"), tr("Attempts in Progress"), QStringLiteral("InProgressView"),
        {tr("Student"), tr("Test"), tr("How far"), tr("Last heard of"), tr("From")}, rows);
    return m_inProgressDialog;
}

QDialog *ClassResultsWindow::showWaitingAttempts()
{
    if (!m_outbox)
        return nullptr;
    // Every row shows the same reason: the outbox's last reason for failing, not one per attempt.
    const QString reason = m_outbox->lastReason().isEmpty() ? tr("not tried yet") : m_outbox->lastReason();
    QVector<QStringList> rows;
    for (const Outbox::Waiting &waiting : m_outbox->outbox().waitingAttempts())
        rows.append({waiting.attempt.name, waiting.attempt.title, shownDateTime(waiting.attempt), reason});
    delete m_waiting;
    m_waiting = showList(QStringLiteral("WaitingAttemptsList"), tr("Attempts Waiting for the Results Server"),
                         QStringLiteral("WaitingView"),
                         {tr("Student"), tr("Test"), tr("Date"), tr("Why the last sending failed")}, rows);
    return m_waiting;
}

// The dialog is shown without blocking and belongs to the window. Close only hides it, so the
// caller's pointer stays valid until the next call deletes it.
QDialog *ClassResultsWindow::showList(const QString &name, const QString &title, const QString &tableName,
                                      const QStringList &headers, const QVector<QStringList> &rows)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->resize(720, 360);
    auto *layout = new QVBoxLayout(dialog);
    // The column count comes from the headers, and each row's cells fill the columns in order.
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()), dialog);
    table->setObjectName(tableName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const QStringList &cells : rows) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->show();
    return dialog;
}

void ClassResultsWindow::startLoading()
{
    const QString typed = m_folderField->text().trimmed();
    // The whole trimmed text is checked for a server URL before it is split at semicolons, so an
    // address is never taken for folders.
    if (isServerUrl(typed)) {
        startServerLoading(typed);
        return;
    }
    const QStringList chosen = folders();
    if (chosen.isEmpty()) {
        m_status->setText(tr("Name a folder to read the results from."));
        return;
    }
    // Clearing the login marks this load as a folder load. onProgress then speaks of files, and
    // onLoaded clears m_loadedLogin.
    m_loadingLogin.reset();
    m_loadButton->setEnabled(false);
    m_cancelButton->setEnabled(true);
    m_progress->setRange(0, 0); // busy until the files have been counted
    m_status->setText(tr("Looking for results files..."));
    m_loader->start(chosen);
}

void ClassResultsWindow::startServerLoading(const QString &url)
{
    const Expected<ServerLogin> login = serverLogin(url, {m_serverUrl, m_serverPassword});
    // A failed login goes through onFailed, just as a failed task does, and the loader is not
    // started.
    if (!login) {
        onFailed(login.error().message);
        return;
    }
    m_loadingLogin = *login;
    m_loadButton->setEnabled(false);
    m_cancelButton->setEnabled(true);
    m_progress->setRange(0, 0); // busy until the attempts have been counted
    m_status->setText(tr("Reading the attempts on the results server..."));
    m_status->setToolTip(QString());
    // Read on the worker too, right after the attempts; the window takes it up once the
    // load has ended, when the worker has let go of it.
    m_loadingInProgress = std::make_shared<std::optional<QVector<AttemptInProgress>>>();
    m_loader->startTask([login = *login, inProgress = m_loadingInProgress](
                            const std::atomic_bool *cancel,
                            const ResultsLoader::Progress &progress) -> Expected<ResultsCollection> {
        Expected<ResultsCollection> loaded = loadServerResults(login, QString(), false, cancel, progress);
        // Attempts in progress are read only after a successful, uncancelled load. If that read
        // fails, the slot stays empty and onLoaded hides the row.
        if (loaded && (!cancel || !cancel->load())) {
            if (Expected<QVector<AttemptInProgress>> found = attemptsInProgress(login))
                *inProgress = std::move(*found);
        }
        return loaded;
    });
}

// Resets the controls as onLoaded does but keeps the previous collection and views. The message is
// spoken now if the window is visible; otherwise it is kept until showEvent.
void ClassResultsWindow::onFailed(const QString &reason)
{
    m_loadButton->setEnabled(true);
    m_cancelButton->setEnabled(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_status->setText(tr("Cannot read the results server: %1").arg(reason));
    m_status->setToolTip(QString());
    m_untold = m_status->text();
    if (isVisible())
        tellLoad();
    Q_EMIT loadFailed(reason);
}

void ClassResultsWindow::cancelLoading()
{
    // The loader still reports finished with whatever it read, and onLoaded then resets the
    // buttons.
    m_loader->cancel();
    m_status->setText(tr("Cancelling..."));
}

bool ClassResultsWindow::isLoading() const
{
    return m_loader->isRunning();
}

void ClassResultsWindow::onProgress(int done, int total)
{
    // The range's maximum is at least 1. A range of 0 to 0 would turn the bar back into a busy
    // one. For example, 3 done of 12 fills a quarter of the bar.
    m_progress->setRange(0, std::max(total, 1));
    m_progress->setValue(done);
    m_status->setText(m_loadingLogin
                          ? tr("Reading attempt %1 of %2 on the results server...").arg(done).arg(total)
                          : tr("Reading results file %1 of %2...").arg(done).arg(total));
}

void ClassResultsWindow::onLoaded(const ResultsCollection &collection, bool cancelled)
{
    m_collection = collection;
    // The answers dialog later reads from the source this collection came from: a server login
    // after a server load, or the files when there is none.
    m_loadedLogin = m_loadingLogin;
    m_inProgress.reset();
    if (m_loadedLogin && m_loadingInProgress)
        m_inProgress = std::move(*m_loadingInProgress);
    m_loadingInProgress.reset();
    refreshInProgress();
    m_loadButton->setEnabled(true);
    m_cancelButton->setEnabled(false);
    m_progress->setRange(0, 1);
    // A cancelled load leaves the bar empty, while a complete one fills it.
    m_progress->setValue(cancelled ? 0 : 1);

    m_attempts->setAttempts(m_collection.attempts);
    // Through applyTestFilter this rebuilds the question, summary and score views for the new
    // collection.
    refreshTitles();

    int flagged = 0;
    for (const Attempt &a : m_collection.attempts)
        flagged += a.flagged() ? 1 : 0;
    const int attempts = int(m_collection.attempts.size());
    QString text =
        cancelled
            //: %1 is the number of results files; more may follow: "; 2 flagged (see the Flag column)".
            ? tr("%n attempts read from %1 results files before loading was cancelled", nullptr, attempts)
            //: %1 is the number of results files; more may follow: "; 2 flagged (see the Flag column)".
            : tr("%n attempts read from %1 results files", nullptr, attempts);
    // %n has already counted the attempts inside tr, and %1 is filled with the number of files
    // afterwards.
    text = text.arg(m_collection.filesRead);
    if (flagged > 0)
        text += tr("; %n flagged (see the Flag column)", nullptr, flagged);
    QStringList problems;
    for (const ReadProblem &p : m_collection.problems)
        problems.append(QDir::toNativeSeparators(p.file) + QStringLiteral(": ") + p.reason);
    // Only the count appears in the line itself. Each file and its reason goes into the tooltip,
    // one per line.
    if (!problems.isEmpty())
        text += tr("; %n skipped (point here for the reasons)", nullptr, int(problems.size()));
    m_status->setText(text + u'.');
    m_status->setToolTip(problems.join(u'\n'));
    Q_EMIT loadFinished(static_cast<int>(m_collection.attempts.size()), static_cast<int>(problems.size()),
                        cancelled);
}

// Keeps the test that was chosen if it is still among the titles. Otherwise it falls back to "All
// tests" at index 0. Signals are blocked, so applyTestFilter runs exactly once, explicitly, at the
// end.
void ClassResultsWindow::refreshTitles()
{
    const QString previous = chosenTitle();
    const bool wasUntitled = untitledChosen();
    const QSignalBlocker blocker(m_testFilter);
    m_testFilter->clear();
    m_testFilter->addItem(tr("All tests"), QString());
    int again = 0;
    for (const QString &title : testTitles(m_collection.attempts)) {
        // The "(no title)" entry's data is an empty string, like that of "All tests". Only the
        // index tells them apart, as chosenTitle and untitledChosen do.
        m_testFilter->addItem(title.isEmpty() ? tr("(no title)") : title, title);
        if ((title.isEmpty() && wasUntitled) || (!title.isEmpty() && title == previous))
            again = m_testFilter->count() - 1;
    }
    m_testFilter->setCurrentIndex(again);
    applyTestFilter();
}

QString ClassResultsWindow::chosenTitle() const
{
    // The result is empty both for "All tests" and for "(no title)"; untitledChosen tells the two
    // apart.
    return m_testFilter->currentIndex() > 0 ? m_testFilter->currentData().toString() : QString();
}

bool ClassResultsWindow::untitledChosen() const
{
    return m_testFilter->currentIndex() > 0 && m_testFilter->currentData().toString().isEmpty();
}

// For a named test this returns every attempt, because the callees filter by the title they are
// given. For "(no title)" it keeps only untitled attempts, since an empty title would otherwise
// mean all tests to them.
QVector<Attempt> ClassResultsWindow::attemptsOfChosenTest() const
{
    if (!untitledChosen())
        return m_collection.attempts;
    QVector<Attempt> untitled;
    for (const Attempt &a : m_collection.attempts)
        if (a.title.isEmpty())
            untitled.append(a);
    return untitled;
}

void ClassResultsWindow::applyTestFilter()
{
    m_attemptsFilter->setTestTitle(chosenTitle(), untitledChosen());
    refreshQuestions();
    refreshScores();
}

AttemptChoice ClassResultsWindow::attemptChoice() const
{
    return static_cast<AttemptChoice>(m_attemptChoice->currentData().toInt());
}

void ClassResultsWindow::refreshQuestions()
{
    const QString title = chosenTitle();
    m_analyses = analyseTests(attemptsOfChosenTest(), title, attemptChoice());
    m_questions->setItems(allItems(m_analyses));
    // The Test column is hidden once a single test is chosen, because every row would show the
    // same title.
    m_questionsView->setColumnHidden(QuestionsModel::Test, !title.isEmpty() || untitledChosen());
    // Every refresh sorts by facility ascending again, replacing whatever sort the teacher had
    // chosen.
    m_questionsView->sortByColumn(QuestionsModel::Facility, Qt::AscendingOrder);
    // The current row may now hold a different question, or none at all, so the answers pane is
    // refreshed too.
    refreshOptions();

    QVector<TestStatistics> tests;
    QStringList confusions;
    for (const TestAnalysis &t : std::as_const(m_analyses)) {
        tests.append(t.test);
        QStringList pairs;
        // Each test lists at most its first five confusions.
        for (qsizetype k = 0; k < t.confusions.size() && k < 5; ++k)
            pairs.append(shownConfusionText(t.confusions.at(k)));
        if (!pairs.isEmpty())
            confusions.append(t.test.title + QStringLiteral(": ") + pairs.join(QStringLiteral("; ")));
    }
    m_testSummary->setTests(tests);
    // How the figures of a test whose attempts had different questions were counted,
    // above the confusions, right below the alpha it explains.
    QStringList parts = shownAnalysisNotes(m_analyses);
    if (!confusions.isEmpty())
        parts.append(tr("Most confused answers (correct \u2190 picked instead):\n") + confusions.join(u'\n'));
    m_confusions->setText(parts.join(QStringLiteral("\n\n")));
}

void ClassResultsWindow::refreshOptions()
{
    const QModelIndex current = m_questionsSorter->mapToSource(m_questionsView->currentIndex());
    // The row is checked against the items, because the view's current index can outlast a change
    // of the model's items.
    if (!current.isValid() || current.row() >= m_questions->items().size()) {
        m_options->setOptions({});
        m_optionsCaption->setText(tr("Choose a question to see the answers it offered."));
        return;
    }
    const ItemStats &item = m_questions->items().at(current.row());
    m_options->setOptions(item.options);
    const QString flags = shownFlagWords(item);
    // For a question named Q with correct answer B and flags F, this gives "Answers offered in “Q”
    // (correct: B); flags: F". Without flags the last part is left out.
    m_optionsCaption->setText(tr("Answers offered in \u201C%1\u201D (correct: %2)%3")
                                  .arg(questionName(item), item.answer,
                                       flags.isEmpty() ? QString() : tr("; flags: %1").arg(flags)));
}

void ClassResultsWindow::refreshScores()
{
    const QString title = chosenTitle();
    const QVector<Attempt> attempts = attemptsOfChosenTest();
    const ScoreSummary summary = scoreSummary(attempts, title);
    m_scoreSummary->setText(tr("%1: %2 finished attempts; mean %3, median %4, lowest %5, highest %6")
                                .arg(untitledChosen()  ? tr("(no title)")
                                     : title.isEmpty() ? tr("All tests")
                                                       : title)
                                .arg(summary.count)
                                .arg(figure(summary.mean), figure(summary.median), figure(summary.minimum),
                                     figure(summary.maximum)) +
                            u'\n' + tr("Each bar of the chart is 10 % wide; the last takes 100 %."));

    // A new chart is built on every refresh.
    auto *chart = new QChart;
    chart->setTitle(tr("Scores of finished attempts"));
    auto *set = new QBarSet(tr("Attempts"));
    QStringList bins;
    int highest = 0;
    for (int b = 0; b < 10; ++b) {
        const int count = summary.bins[static_cast<size_t>(b)];
        *set << count;
        highest = std::max(highest, count);
        // Bars are named by where they start: the charts stand side by side and "10-19" would not fit.
        bins << QString::number(b * 10);
    }
    auto *series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.9);
    chart->addSeries(series);
    auto *xAxis = new QBarCategoryAxis;
    xAxis->append(bins);
    // The title stays short enough for a narrow chart in every language; what the bars
    // span is told in the summary above the charts.
    xAxis->setTitleText(tr("Score %"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    auto *yAxis = new QValueAxis;
    // Ticks at whole counts only, so a bar's height reads off the axis.
    const int interval = countInterval(highest);
    yAxis->setTickType(QValueAxis::TicksDynamic);
    yAxis->setTickAnchor(0);
    yAxis->setTickInterval(interval);
    // The top of the axis is highest rounded up to a whole interval, and at least one interval.
    // With highest 37 and interval 5 the axis ends at 40; with highest 0 it ends at 1.
    yAxis->setRange(0, std::max(1, (highest + interval - 1) / interval) * interval);
    yAxis->setMinorTickCount(0);
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setTitleText(tr("Attempts"));
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    chart->legend()->hide();
    QChart *old = m_scoresChart->chart();
    m_scoresChart->setChart(chart);
    // setChart releases the old chart without deleting it, so it is deleted here after being
    // replaced.
    delete old;

    // The student stays chosen however the names of this test spell them; a name made
    // only of characters a results file drops is empty, and is a student all the same.
    const bool chosen = m_studentChoice->currentIndex() > 0;
    const QString chosenKey = chosen ? m_studentChoice->currentData().toString() : QString();
    {
        const QSignalBlocker blocker(m_studentChoice);
        m_studentChoice->clear();
        m_studentChoice->addItem(tr("(choose a student)"));
        // With a named test only its attempts are kept. With "All tests" or "(no title)" the title
        // is empty, so all the attempts attemptsOfChosenTest gave are kept.
        QVector<Attempt> ofTest;
        for (const Attempt &a : attempts) {
            if (title.isEmpty() || a.title == title)
                ofTest.append(a);
        }
        int again = 0;
        for (const StudentEntry &student : studentsOf(ofTest)) {
            m_studentChoice->addItem(student.name.isEmpty() ? tr("(no name)") : student.name, student.key);
            if (chosen && student.key == chosenKey)
                again = m_studentChoice->count() - 1;
        }
        // If the student chosen before is gone, index 0 selects the placeholder.
        m_studentChoice->setCurrentIndex(again);
    }
    // Signals were blocked while the combo was refilled, so the student's chart is redrawn
    // explicitly here.
    refreshStudent();
}

void ClassResultsWindow::refreshStudent()
{
    const bool chosen = m_studentChoice->currentIndex() > 0;
    const QVector<HistoryPoint> points =
        chosen
            ? studentHistory(attemptsOfChosenTest(), m_studentChoice->currentData().toString(), chosenTitle())
            : QVector<HistoryPoint>();
    auto *chart = new QChart;
    chart->setTitle(chosen ? tr("%1 over time").arg(m_studentChoice->currentText())
                           : tr("One student's scores over time"));
    auto *line = new QLineSeries;
    line->setName(tr("Score"));
    auto *dots = new QScatterSeries;
    dots->setMarkerSize(8);
    for (const HistoryPoint &p : points) {
        line->append(static_cast<qreal>(p.when.toMSecsSinceEpoch()), p.score);
        dots->append(static_cast<qreal>(p.when.toMSecsSinceEpoch()), p.score);
    }
    chart->addSeries(line);
    chart->addSeries(dots);
    auto *xAxis = new QDateTimeAxis;
    const QLocale locale;
    xAxis->setFormat(locale.dateFormat(QLocale::ShortFormat));
    // The tick count follows the number of points, clamped between 2 and 5: one point gives 2
    // ticks, and eight points give 5.
    xAxis->setTickCount(std::clamp(static_cast<int>(points.size()), 2, 5));
    if (!points.isEmpty()) {
        const QDateTime first = points.front().when;
        const QDateTime last = points.back().when;
        // Attempts within a day are told apart by their times; the date alone would
        // repeat under every tick.
        if (first.secsTo(last) < 24 * 60 * 60) {
            xAxis->setFormat(locale.dateFormat(QLocale::ShortFormat) + u' ' +
                             locale.timeFormat(QLocale::ShortFormat));
            xAxis->setRange(first.addSecs(-30 * 60), last.addSecs(30 * 60));
        } else {
            xAxis->setRange(first.addDays(-1), last.addDays(1));
        }
    } else {
        xAxis->setRange(QDateTime::currentDateTime().addDays(-7), QDateTime::currentDateTime());
    }
    chart->addAxis(xAxis, Qt::AlignBottom);
    line->attachAxis(xAxis);
    dots->attachAxis(xAxis);
    auto *yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    // Six ticks from 0 to 100 put a label every 20 points.
    yAxis->setTickCount(6);
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setTitleText(tr("Score %"));
    chart->addAxis(yAxis, Qt::AlignLeft);
    line->attachAxis(yAxis);
    dots->attachAxis(yAxis);
    chart->legend()->hide();
    QChart *old = m_studentChart->chart();
    m_studentChart->setChart(chart);
    delete old;
}

QDialog *ClassResultsWindow::showAttemptAnswers(const QModelIndex &viewIndex)
{
    if (!viewIndex.isValid())
        return nullptr;
    const QModelIndex source = m_attemptsFilter->mapToSource(viewIndex);
    if (!source.isValid())
        return nullptr;
    const Attempt &a = m_attempts->attempt(source.row());

    // The previous answers dialog is deleted, so only one is open at a time. WA_DeleteOnClose is
    // off, so closing only hides it and m_answers stays valid until it is replaced.
    delete m_answers;
    m_answers = new QDialog(this);
    m_answers->setObjectName(QStringLiteral("AttemptAnswers"));
    m_answers->setAttribute(Qt::WA_DeleteOnClose, false);
    m_answers->setWindowTitle(tr("Answers: %1, %2").arg(a.name, a.title));
    m_answers->resize(820, 480);
    auto *layout = new QVBoxLayout(m_answers);
    // The score its records give, as everywhere in this window; an unfinished attempt has none
    // yet, and a finished one without a marked question (a damaged block) has none at all.
    const QString state =
        !a.finished ? shownProgress(a)
        : countsForScores(a)
            ? tr("score %1 % (finished)").arg(shownNumber(attemptColumns().text(a, AttemptColumn::Score)))
            : tr("no score (finished, no question marked)");
    // One call for every part: a name or a title holding "%4" stays as typed.
    QString heading = tr("%1 - %2 - %3 - %4 of %5 correct, %6")
                          .arg(a.name, a.title, shownDateTime(a), QString::number(a.correctCount()),
                               QString::number(a.questions.size()), state);
    layout->addWidget(plainLabel(heading, m_answers, QStringLiteral("AnswersHeading")));
    if (a.flagged()) {
        QLabel *flag =
            plainLabel(tr("Flagged: %1").arg(a.flagText()), m_answers, QStringLiteral("AnswersFlag"));
        flag->setWordWrap(true);
        layout->addWidget(flag);
    }
    // The answers come from the file itself, read again now: the load keeps only what
    // the views need. A file changed meanwhile could show another attempt's answers.
    // After a load from the server the file was usually written on another computer: the
    // block the server holds stands in for it.
    const Expected<QVector<ResultsRecord>> records =
        m_loadedLogin ? serverAttemptRecords(*m_loadedLogin, a) : rereadRecords(a);
    // When the records cannot be read, the reason fills the dialog where the table would be, and
    // the dialog is still shown and returned.
    if (!records) {
        QLabel *problem = plainLabel(records.error().message, m_answers, QStringLiteral("AnswersProblem"));
        problem->setWordWrap(true);
        problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(problem, 1);
        m_answers->show();
        return m_answers;
    }
    auto *table = new QTableWidget(static_cast<int>(records->size()), 5, m_answers);
    table->setObjectName(QStringLiteral("AnswersView"));
    // Questions and answers read in their own direction, whatever the interface's.
    table->setItemDelegate(new ReadingDirectionDelegate(table));
    const QStringList titles = {tr("#"), tr("Question"), tr("Correct answer"), tr("Chosen answer"),
                                tr("Right or wrong")};
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->setVisible(false);
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The questions' pictures, from the test beside the results: small, beside their texts.
    const QuestionPictures pictures = QuestionPictures::near({a});
    const qreal ratio = devicePixelRatioF();
    // Pictures are three lines of text tall and up to four times that wide, requested in device
    // pixels. A 16 px line at ratio 2 requests 192 by 96 pixels for a 48 px tall cell.
    const int pictureHeight = 3 * fontMetrics().height();
    PictureCache shownPictures(16LL * 1024 * 1024);
    bool anyPicture = false;
    for (int r = 0; r < records->size(); ++r) {
        const ResultsRecord &q = records->at(r);
        const QString verdict = !q.marked() ? tr("Not answered") : q.isRight() ? tr("Right") : tr("Wrong");
        const QString question =
            q.stationary + q.fluid +
            pictureSuffix(pictures.descriptions(a.title, q.stationary, q.fluid, q.correctAnswer));
        const QStringList cells = {q.number, question, q.correctAnswer, q.chosen, verdict};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // Arrowing along a row, a screen reader says which answer each cell is.
            //: A cell of the answers as a screen reader reads it: the column's title, then the cell.
            item->setData(Qt::AccessibleTextRole, tr("%1: %2").arg(titles.at(c), cells.at(c)));
            table->setItem(r, c, item);
        }
        const QString file = pictures.pictureFile(a.title, q.stationary, q.fluid, q.correctAnswer);
        if (file.isEmpty())
            continue;
        const Picture picture =
            shownPictures.picture(file, (QSizeF(4 * pictureHeight, pictureHeight) * ratio).toSize());
        if (picture.isNull())
            continue;
        QPixmap pixmap = QPixmap::fromImage(picture.image);
        // With its device pixel ratio set, the pixmap is drawn at its logical size and stays sharp
        // on scaled screens.
        pixmap.setDevicePixelRatio(ratio);
        table->item(r, 1)->setData(Qt::DecorationRole, pixmap);
        anyPicture = true;
    }
    // The icon size and row heights change only when some picture was found, so a table of text
    // alone keeps its ordinary rows.
    if (anyPicture) {
        table->setIconSize(QSize(4 * pictureHeight, pictureHeight));
        table->resizeRowsToContents();
    }
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 300);
    table->setColumnWidth(2, 160);
    table->setColumnWidth(3, 160);
    keepTitlesWhole(table);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);
    table->setAccessibleName(tr("Answers"));
    m_answers->show();
    return m_answers;
}

Expected<void> ClassResultsWindow::exportAttemptsCsv(const QString &path)
{
    // What the view shows, in the order it shows it.
    QVector<Attempt> shown;
    // Each row is mapped through the filter, so the file follows the view's sort order and its
    // name filter.
    for (int r = 0; r < m_attemptsFilter->rowCount(); ++r)
        shown.append(m_attempts->attempt(m_attemptsFilter->mapToSource(m_attemptsFilter->index(r, 0)).row()));
    return saveTextFile(path, attemptsCsv(shown));
}

Expected<void> ClassResultsWindow::exportQuestionsCsv(const QString &path)
{
    QVector<ItemStats> shown;
    // The sorter does not filter, so every question is written, in the order the view shows them.
    for (int r = 0; r < m_questionsSorter->rowCount(); ++r)
        shown.append(
            m_questions->items().at(m_questionsSorter->mapToSource(m_questionsSorter->index(r, 0)).row()));
    return saveTextFile(path, questionTablesCsv(shown));
}

Expected<void> ClassResultsWindow::exportHtmlReport(const QString &path)
{
    return exportReport(ReportFormat::Html, path, {});
}

// The report is computed again from the whole collection, using the chosen test and attempt
// choice. The name filter of the attempts list does not apply to it.
Expected<void> ClassResultsWindow::exportReport(ReportFormat format, const QString &path,
                                                const PdfReportWriter &pdfWriter)
{
    // The command line's report job, given the class already read.
    ReportRequest request;
    request.test = chosenTitle();
    request.untitled = untitledChosen();
    request.format = format;
    request.choice = attemptChoice();
    request.outFile = path;
    const ReportOutcome outcome =
        writeReportOf(m_collection.attempts, m_collection.problems, request, pdfWriter);
    if (!outcome.written())
        return outcome.error;
    return {};
}

Expected<void> ClassResultsWindow::exportPdfReport(const QString &path)
{
    QChart *chart = m_scoresChart->chart();
    // The chart is laid out 720 wide, with the target's proportions, then drawn into the target
    // and restored to its own size. For a 400 by 200 target it is laid out at 720 by 360.
    const auto drawChart = [this, chart](QPainter &painter, const QRectF &target) {
        // Laid out at a size of its own whatever the window shows, then drawn scaled
        // to the place on the page, as lines and text.
        const QSizeF shown = chart->size();
        const QSizeF laidOut(720, 720 * target.height() / target.width());
        chart->resize(laidOut);
        if (QGraphicsLayout *layout = chart->layout())
            layout->activate();
        m_scoresChart->scene()->render(&painter, target, QRectF(chart->pos(), laidOut), Qt::KeepAspectRatio);
        chart->resize(shown);
        if (QGraphicsLayout *layout = chart->layout())
            layout->activate();
    };
    // Without a chart, the report gets an empty ChartPainter.
    const ChartPainter painter = chart ? ChartPainter(drawChart) : ChartPainter();
    // The writer captures painter by reference, which holds because exportReport uses it before
    // this function returns.
    return exportReport(ReportFormat::Pdf, path,
                        [&painter](const QString &file, const QVector<Attempt> &attempts,
                                   const QString &title, AttemptChoice choice, bool untitled) {
                            return writePdfReport(file, attempts, title, painter, choice, untitled);
                        });
}

void ClassResultsWindow::chooseFolder()
{
    const QStringList current = folders();
    // The dialog opens at the first folder listed. A choice replaces the whole field and loads at
    // once, while cancelling leaves everything as it was.
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Folder of results files"), current.value(0));
    if (!folder.isEmpty()) {
        m_folderField->setText(QDir::toNativeSeparators(folder));
        startLoading();
    }
}

void ClassResultsWindow::exportWithDialog(int kind)
{
    // Fixed English words name the file for "All tests" and "(no title)". Any characters a file
    // name cannot hold are removed afterwards.
    const QString title = untitledChosen()          ? QStringLiteral("No title")
                          : chosenTitle().isEmpty() ? QStringLiteral("All tests")
                                                    : chosenTitle();
    QString suggested;
    QString filter;
    QString what;
    switch (kind) {
    case AttemptsCsv:
        suggested = title + QStringLiteral(" attempts.csv");
        filter = tr("CSV files (*.csv)");
        what = tr("The attempts were saved in %1.");
        break;
    case QuestionsCsv:
        suggested = title + QStringLiteral(" questions.csv");
        filter = tr("CSV files (*.csv)");
        what = tr("The questions were saved in %1.");
        break;
    case MoodleGrades:
        suggested = title + QStringLiteral(" grades.csv");
        filter = tr("CSV files (*.csv)");
        what = tr("The grades were saved in %1.");
        break;
    case HtmlReport:
        suggested = title + QStringLiteral(" report.html");
        filter = tr("Web pages (*.html)");
        what = tr("The report was saved in %1.");
        break;
    default:
        suggested = title + QStringLiteral(" report.pdf");
        filter = tr("PDF files (*.pdf)");
        what = tr("The report was saved in %1.");
        break;
    }
    suggested = withoutForbiddenCharacters(suggested);
    if (!m_exportFolder.isEmpty())
        QDir().mkpath(m_exportFolder); // a first export opens in the Results folder even before any result
    const QString start = m_exportFolder.isEmpty() ? suggested : QDir(m_exportFolder).filePath(suggested);
    // When m_chooseSaveFile is set, it takes the place of the file dialog. An empty path means the
    // save was cancelled, and nothing is written.
    const QString path = m_chooseSaveFile ? m_chooseSaveFile(start, filter)
                                          : QFileDialog::getSaveFileName(this, tr("Export"), start, filter);
    if (path.isEmpty())
        return;
    Expected<void> result;
    switch (kind) {
    case AttemptsCsv:
        result = exportAttemptsCsv(path);
        break;
    case QuestionsCsv:
        result = exportQuestionsCsv(path);
        break;
    case MoodleGrades:
        result = exportReport(ReportFormat::MoodleGrades, path, {});
        break;
    case HtmlReport:
        result = exportHtmlReport(path);
        break;
    default:
        result = exportPdfReport(path);
        break;
    }
    report(what, result, path);
    const QString savedIn = QFileInfo(path).absolutePath();
    // The folder is remembered only after a successful save, and never when it is the tests
    // folder, so later exports do not open there.
    if (result && !sameFolder(savedIn, m_testsFolder))
        m_exportFolder = savedIn;
}

void ClassResultsWindow::setExportFolders(const QString &defaultFolder, const QString &testsFolder)
{
    // Both folders are kept absolute and cleaned, as sameFolder's fallback comparison expects.
    m_exportFolder = QDir::cleanPath(QDir(defaultFolder).absolutePath());
    m_testsFolder = testsFolder.isEmpty() ? QString() : QDir::cleanPath(QDir(testsFolder).absolutePath());
}

void ClassResultsWindow::report(const QString &what, const Expected<void> &result, const QString &path)
{
    // what holds a %1 for the file's native path. A failure shows the error's message instead.
    m_status->setText(result ? QString(what).arg(QDir::toNativeSeparators(path)) : result.error().message);
}

} // namespace quorbel
