#pragma once

#include "environment/environment.h"
#include "environment/foldertree.h"
#include "recovery/attemptrecovery.h"
#include "toolkit/singleinstance.h"

#include <QPointer>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

class QWidget;

namespace quorbel {

class QuorbelWindow;
class LoadTestFile;
class TestCreator;
class CombineTests;
class AboutBox;
class ClassResultsWindow;
class ReadMeWindow;
class ResumeTest;
class ImportTestsWindow;
class ExportTestWindow;
class EditTestWindow;
class PrintTestWindow;
class OutboxSender;

// One run of the program: its environment, its folder tree and its windows.
// main() and the tests start the program the same way, through start().
class Program
{
public:
    explicit Program(Environment env);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Sets up the toolkit, creates the folder tree and shows the main window.
    // False when the tree cannot be created: the user has been told why, and
    // exitStatus() is the status to end with.
    bool start();
    int exitStatus() const { return m_exitStatus; }

    const Environment &env() const { return m_env; }
    const FolderTree &tree() const { return m_tree; }
    const AttemptRecovery &recovery() const { return m_recovery; }
    // The attempts waiting for the results server; none without a server.
    OutboxSender *outbox() const { return m_outbox.get(); }

    QuorbelWindow *mainWindow() const { return m_mainWindow.get(); }
    SingleInstance<LoadTestFile> &chooser() { return m_chooser; }
    SingleInstance<TestCreator> &creator() { return m_creator; }
    SingleInstance<CombineTests> &combiner() { return m_combiner; }
    SingleInstance<AboutBox> &about() { return m_about; }
    SingleInstance<ClassResultsWindow> &classResults() { return m_classResults; }
    SingleInstance<ReadMeWindow> &readMe() { return m_readMe; }
    SingleInstance<ResumeTest> &resumer() { return m_resumer; }
    SingleInstance<ImportTestsWindow> &importer() { return m_importer; }
    SingleInstance<ExportTestWindow> &exporter() { return m_exporter; }
    SingleInstance<PrintTestWindow> &printer() { return m_printer; }

    // Opening the shared windows from any menu: each is made visible (and enabled) and brought forward.
    void showCreator();
    void showCombiner();
    void showAbout();
    // Built on first use, it starts reading the tests folder (with its Results folders)
    // and the tree's Results folder at once.
    void showClassResults();
    // Lists the saved tests below the chooser's folder and in the tree's Results folder.
    void showResumer();
    // Offers to resume the newest interrupted attempt; true when one was taken up.
    bool offerInterruptedTest();
    // Hides the about box if it exists; never builds it.
    void hideAbout();

    // Asks for a test and opens it in an editor of its own; a test already open in one
    // brings that one forward.
    void showEditTest();
    // Opens the test at path in an editor (or brings forward the one it is open in);
    // nullptr when it cannot be read, which the teacher has been told.
    EditTestWindow *editTest(const QString &path);
    // The editors open now.
    QVector<EditTestWindow *> editors() const;
    // Where Edit Test asks which test to open: a file dialog in the tests folder unless
    // replaced (by tests); an empty answer opens nothing.
    void setEditTestPicker(std::function<QString()> picker) { m_pickTestToEdit = std::move(picker); }

    // The installed read-me page as a file address.
    QUrl readMeUrl() const;
    // Asks the desktop to open the read-me page; when it cannot, the program shows
    // the page in a window of its own.
    void openReadMe();

    // Ends the run at once: every window closes and the environment's quit runs.
    void endProgram();

    // The look every window shares: Fusion.
    static void configureToolkit();

private:
    // Whether to take up the interrupted attempt, naming it.
    static QString interruptedQuestion(const SnapshotEntry &entry);
    // Takes up a saved test in the main window; an interrupted attempt goes on in its own file.
    bool resumeEntry(const SnapshotEntry &entry);
    void keepAttempt();
    // Whether the attempt on screen is finished (its file, if any, then holds results
    // that could not be written).
    bool onScreenFinished() const;
    // The student leaves the attempt on screen for another (or the program). Its
    // file goes, unless the attempt is finished and its results could not be written.
    void leaveAttempt(bool finished);
    // A test was picked in place of the attempt on screen, which goes once that test
    // has loaded (discardReplacedAttempt) and stays when it is refused.
    void replaceAttempt();
    void discardReplacedAttempt();
    // A picked test cannot be taken: why, and what became of the attempt it was to replace.
    void tellRefusedTest(const QString &why);
    // The attempt on screen is finished and its results written: the saved tests it
    // was resumed from or saved as are retired.
    void retireSavedSnapshots();
    // With a results server: every saved block waits in the outbox until the server has it.
    void startOutbox();
    // Tells the results server that the attempt kept in recoveryFile is over without
    // its results: the teacher no longer sees it in progress.
    void endSession(const QString &recoveryFile);

    Environment m_env;
    FolderTree m_tree;
    AttemptRecovery m_recovery;
    bool m_toldRecoveryFailure = false;
    QString m_replacedAttempt; // the file of the attempt a picked test is to replace
    SnapshotEntry m_takenUp;   // the saved test the attempt on screen was resumed from, retired once finished
    QVector<SavedSnapshot> m_savedDuringAttempt; // Save Test's snapshots of it, retired as well
    int m_exitStatus = 0;
    bool m_ended = false;
    bool m_waitingForEditors = false; // the program ended while a test was edited
    SingleInstance<LoadTestFile> m_chooser;
    SingleInstance<TestCreator> m_creator;
    SingleInstance<CombineTests> m_combiner;
    SingleInstance<AboutBox> m_about;
    SingleInstance<ClassResultsWindow> m_classResults;
    SingleInstance<ReadMeWindow> m_readMe;
    SingleInstance<ResumeTest> m_resumer;
    SingleInstance<ImportTestsWindow> m_importer;
    SingleInstance<ExportTestWindow> m_exporter;
    // Held as objects: a window being destroyed is no longer an editor when it says so.
    QVector<QPointer<QObject>> m_editors;
    std::function<QString()> m_pickTestToEdit;
    SingleInstance<PrintTestWindow> m_printer;
    std::unique_ptr<OutboxSender> m_outbox;
    // The attempt in progress whose state went to the outbox last, and its step.
    QString m_progressFile;
    int m_progressStep = 0;
    std::unique_ptr<QuorbelWindow> m_mainWindow;
};

} // namespace quorbel
