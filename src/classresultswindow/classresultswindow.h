#pragma once

#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "jobs/reportjob.h"
#include "server/inprogress.h"
#include "server/serverlogin.h"
#include "testfile/testfile.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QChart;
class QChartView;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QToolButton;
class QShowEvent;
class QVBoxLayout;

namespace quorbel {

class AttemptsFilter;
class OptionsModel;
class TestSummaryModel;
class AttemptsModel;
class QuestionsModel;
class ResultsLoader;
class Announcer;
class OutboxSender;

// The teacher's view of a class: every attempt read from the results files below
// some folders, how each question fared, and the scores as a chart.
class ClassResultsWindow : public QWidget
{
    Q_OBJECT
public:
    // defaultFolders fill the folder field, joined by ";"; the program hands in the
    // tests folder (which holds its Results folders) and the tree's Results folder.
    explicit ClassResultsWindow(const QStringList &defaultFolders, QWidget *parent = nullptr);
    ~ClassResultsWindow() override;

    // The folders of the folder field, blanks trimmed, empty entries dropped; a semicolon
    // inside an existing folder's name does not split it.
    QStringList folders() const;
    // Reads the folders of the folder field off the window's thread; loadFinished follows.
    void startLoading();
    void cancelLoading();
    bool isLoading() const;
    const ResultsCollection &collection() const { return m_collection; }
    // The results server of the program's settings, offered by a button beside the folder
    // field; its password is used whenever the field names that server, and never shown.
    void setResultsServer(const QString &url, const QString &password);
    // The attempts of this computer that wait for the results server, told in a line
    // under the folders with a way to list them and to send them now.
    void setOutbox(OutboxSender *outbox);
    // Lists the waiting attempts: student, test, date and why the last sending failed.
    QDialog *showWaitingAttempts();
    // After a load from the results server: the attempts being taken as it was read,
    // each as far as it had reached the server.
    QDialog *showAttemptsInProgress();

    // Where the Export menu's dialog opens: defaultFolder until the teacher saves an
    // export somewhere else, then there; never testsFolder, whose files the students'
    // chooser lists. The folder the next dialog opens in is exportFolder().
    void setExportFolders(const QString &defaultFolder, const QString &testsFolder);
    QString exportFolder() const { return m_exportFolder; }
    // Asks for the file an export is saved in, given the suggested path and the file
    // filter; an empty answer cancels. A file dialog unless replaced (by tests).
    using SaveFileChooser = std::function<QString(const QString &suggested, const QString &filter)>;
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseSaveFile = std::move(chooser); }

    // The exports the Export menu offers after asking for a file name.
    Expected<void> exportAttemptsCsv(const QString &path);
    // The questions in the view's order and the answers offered in them, as the CSV report has them.
    Expected<void> exportQuestionsCsv(const QString &path);
    Expected<void> exportHtmlReport(const QString &path);
    Expected<void> exportPdfReport(const QString &path);

    // Opens the answers of the attempt in the given row of the attempts view.
    QDialog *showAttemptAnswers(const QModelIndex &viewIndex);

Q_SIGNALS:
    void loadFinished(int attempts, int problems, bool cancelled);
    // The results server could not be read; reason is the server's, without any password.
    void loadFailed(const QString &reason);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Keeps the window within its screen's room for windows, no smaller than its layout needs.
    void fitWithinScreen();
    // Tells the end of a reading to screen readers once the window is shown.
    void tellLoad();
    void buildControls();
    void buildFolderRow(QVBoxLayout *layout);
    void buildFilterRow(QVBoxLayout *layout);
    void buildExportMenu();
    void buildAttemptsTab();
    void buildQuestionsTab();
    void buildSummaryTab();
    void buildScoresTab();
    void connectControls();
    void nameControls();
    void onLoaded(const ResultsCollection &collection, bool cancelled);
    void onProgress(int done, int total);
    void onFailed(const QString &reason);
    void refreshWaiting();
    void refreshInProgress();
    // Shows a list of rows under headers in a dialog of its own, named for tests and
    // screen readers.
    QDialog *showList(const QString &name, const QString &title, const QString &tableName,
                      const QStringList &headers, const QVector<QStringList> &rows);
    void startServerLoading(const QString &url);
    void refreshTitles();
    void applyTestFilter();
    void refreshQuestions();
    void refreshOptions();
    AttemptChoice attemptChoice() const;
    void refreshScores();
    void refreshStudent();
    void chooseFolder();
    void exportWithDialog(int kind);
    void report(const QString &what, const Expected<void> &result, const QString &path);
    Expected<void> exportReport(ReportFormat format, const QString &path, const PdfReportWriter &pdfWriter);
    QString chosenTitle() const;
    // The test chosen is one without a title: chosenTitle() is then empty, as for every test.
    bool untitledChosen() const;
    // The attempts the views of the test chosen are made from: every attempt, or for a
    // test without a title only the attempts at such a test.
    QVector<Attempt> attemptsOfChosenTest() const;

    ResultsCollection m_collection;
    ResultsLoader *m_loader = nullptr;
    AttemptsModel *m_attempts = nullptr;
    AttemptsFilter *m_attemptsFilter = nullptr;
    QuestionsModel *m_questions = nullptr;
    QSortFilterProxyModel *m_questionsSorter = nullptr;
    OptionsModel *m_options = nullptr;
    TestSummaryModel *m_testSummary = nullptr;
    QVector<TestAnalysis> m_analyses;

    QLineEdit *m_folderField = nullptr;
    QPushButton *m_loadButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_serverButton = nullptr;
    QString m_serverUrl;
    QString m_serverPassword;
    // The server the shown attempts were read from, whose blocks then stand in for their files.
    std::optional<ServerLogin> m_loadedLogin;
    std::optional<ServerLogin> m_loadingLogin; // the same for the load under way
    QPointer<OutboxSender> m_outbox;
    QWidget *m_waitingRow = nullptr;
    QLabel *m_waitingLine = nullptr;
    QPushButton *m_waitingList = nullptr;
    QPushButton *m_sendNow = nullptr;
    QDialog *m_waiting = nullptr;
    // Read with the attempts of a server; none when the server keeps none (set up by an
    // older program) or the shown attempts are a folder's.
    std::optional<QVector<AttemptInProgress>> m_inProgress;
    std::shared_ptr<std::optional<QVector<AttemptInProgress>>> m_loadingInProgress;
    QWidget *m_inProgressRow = nullptr;
    QLabel *m_inProgressLine = nullptr;
    QPushButton *m_inProgressList = nullptr;
    QDialog *m_inProgressDialog = nullptr;
    QProgressBar *m_progress = nullptr;
    QComboBox *m_testFilter = nullptr;
    QLineEdit *m_nameFilter = nullptr;
    QToolButton *m_exportButton = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableView *m_attemptsView = nullptr;
    QTableView *m_questionsView = nullptr;
    QTableView *m_optionsView = nullptr;
    QLabel *m_optionsCaption = nullptr;
    QComboBox *m_attemptChoice = nullptr;
    QTableView *m_summaryView = nullptr;
    QLabel *m_confusions = nullptr;
    QChartView *m_scoresChart = nullptr;
    QLabel *m_scoreSummary = nullptr;
    QComboBox *m_studentChoice = nullptr;
    QChartView *m_studentChart = nullptr;
    QLabel *m_status = nullptr;
    QDialog *m_answers = nullptr;
    Announcer *m_announcer = nullptr;
    QString m_untold; // the end of a reading, until the window is shown to tell it
    QString m_exportFolder;
    QString m_testsFolder;
    SaveFileChooser m_chooseSaveFile;
};

} // namespace quorbel
