#include "mainwindow/quorbelwindow.h"

#include "mainwindow/answerpanel.h"
#include "mainwindow/displayadjustments.h"
#include "mainwindow/mediapane.h"
#include "mainwindow/namecompletion.h"
#include "mainwindow/quiznarrator.h"

#include "checker/checker.h"
#include "results/resultsfile.h"
#include "snapshot/snapshot.h"
#include "toolkit/controls.h"
#include "toolkit/multilinebox.h"
#include "toolkit/optiongroup.h"
#include "toolkit/screenfit.h"
#include "toolkit/speaker.h"
#include "toolkit/textdirection.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace quorbel {

namespace {
using Widgets = std::initializer_list<QWidget *>;
} // namespace

QuorbelWindow::QuorbelWindow(const Environment &env, const FolderTree &tree,
                             std::function<QString()> resultsFolder)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_env(env),
      m_tree(tree), m_saver(env, tree, std::move(resultsFolder))
{
    setObjectName(QStringLiteral("Quorbel"));
    setWindowTitle(QStringLiteral("Quorbel"));
    setFont(comicFont(9.75));
    buildControls();
    buildMenu();
    // Below the client area: what was saved, and where.
    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->setSizeGripEnabled(false);
    connectControls();
    setSpeaker(std::make_unique<DesktopSpeaker>());
    reset();
}

QuorbelWindow::~QuorbelWindow() = default;

int QuorbelWindow::delaySeconds() const
{
    return m_adjustments->delaySeconds();
}

void QuorbelWindow::tell(const QString &words)
{
    statusBar()->showMessage(words);
    m_narrator->tell(words);
}

void QuorbelWindow::takeFocusBack()
{
    activateWindow();
    // The name box is where a test begins, and is there whatever was on screen before.
    if (!moveFocusTo(m_nameBox))
        moveFocusTo(this);
}

void QuorbelWindow::showCentred()
{
    setFixedSize(sizeHint());
    centreOnScreen(this);
    fitWindowToScreen(this);
    show();
}

void QuorbelWindow::onTestPicked(const QString &folder, const QString &fileName, const TestFileBytes &picked)
{
    m_pendingTestPath = QDir(folder).filePath(fileName);
    // Bytes read of another path than the one to load are no use; it is read then.
    if (picked.path == m_pendingTestPath)
        m_pendingTest = picked;
    else
        m_pendingTest.reset();
    // The first test of the run loads at once; a later one waits for the window to clear.
    if (m_session.phase() == Phase::NoTest) {
        loadPendingTest();
    } else {
        m_loadTimer->start();
        reset();
    }
}

void QuorbelWindow::loadPendingTest()
{
    if (m_session.isLoaded())
        return;
    // The file is read once: the chooser's read is loaded and, when refused, checked.
    // onTestPicked keeps only bytes of the path to load.
    TestFileBytes picked =
        m_pendingTest ? *std::exchange(m_pendingTest, std::nullopt) : readTestFileBytes(m_pendingTestPath);
    const Expected<void> loaded = m_session.load(picked, [this] { return m_env.seed(); });
    // A refused test is explained; what a loaded test's teacher may want to mend is
    // told in the teacher's places, never in a box that takes a student's keys.
    if (!loaded) {
        Q_EMIT testRefused(pickedTestMessage(picked, loaded.error().message));
        return;
    }
    // The file's bytes, and whatever the reading freed, go back to the system now
    // instead of staying with the allocator for the whole run.
    picked = TestFileBytes();
    releaseFreedMemory();
    showOrderInForce();
    showLoadedTest();
    // A student learns of a time limit before START, not from the clock once it runs.
    const int minutes = m_env.timeLimitOff ? 0 : m_session.fileTimeLimitMinutes();
    if (minutes > 0)
        //: %1 is the test's title, %2 its number of questions, %3 the time limit in minutes.
        tell(tr("Test loaded: %1, %2 questions, a time limit of %3 minutes.")
                 .arg(m_session.title())
                 .arg(m_session.questionTotal())
                 .arg(minutes));
    else
        //: %1 is the test's title, %2 its number of questions.
        tell(tr("Test loaded: %1, %2 questions.").arg(m_session.title()).arg(m_session.questionTotal()));
    Q_EMIT testLoaded();
}

void QuorbelWindow::showLoadedTest()
{
    for (QWidget *hidden : Widgets{m_nameStep, m_loadStep, m_orderStep, m_totalQuestions, m_sizeNote})
        hidden->hide();
    m_scorePercent->show();
    m_correctTally->show();
    m_testTitle->setText(m_session.title());
    // A title reads in its own direction, whatever the interface's.
    m_testTitle->setLayoutDirection(readingDirection(m_session.title()));
    fitTextToLabel(m_testTitle, 12);
    showQuestionNumber(0);
    m_answerFrame->setEnabled(true);
    for (QWidget *shown : Widgets{m_testTitle, m_stationaryBox, m_fluidBox})
        shown->show();
    m_adjustments->showQuestionSizes();
    showMediaPane(m_session.hasMedia());
    for (QWidget *shown : Widgets{m_questionNumber, m_totalCount, m_questionsCaption})
        shown->show();
    m_nameBox->setReadOnly(false);
    checkReady();
}

bool QuorbelWindow::resumeSnapshot(const SnapshotEntry &entry)
{
    const Expected<SavedTest> restored = restoreSnapshot(entry);
    if (!restored) {
        m_env.showMessage(tr("Resume Test"), restored.error().message);
        return false;
    }
    m_advanceTimer->stop();
    m_loadTimer->stop();
    reset();
    m_session.resume(*restored, entry.file);
    // The snapshot does not say in which order the questions were asked: they come
    // as they were drawn, and neither order option claims to know.
    m_orderGroup->clearAll();
    m_orderOptionsCleared = true;
    m_answers->setOptionsEnabled(false);
    showLoadedTest();
    m_nameBox->setText(restored->name);
    showQuestionNumber(m_session.currentStep());
    if (m_session.answeredCount() > 0) {
        m_correctCaption->show();
        m_correctTally->setText(m_session.tallyText());
        m_scorePercent->setText(m_session.scoreCaption());
    }
    if (m_session.isFinished()) {
        // Saved after the last answer: straight to the review.
        m_nameBox->setReadOnly(true);
        m_orderFrame->setEnabled(false);
        m_fluidBox->setEnabled(true);
        m_adjustments->setEnabled(true);
        m_adjustments->showDelay();
        showReview(m_session.reviewStep());
        showReviewButtons();
        moveFocusTo(m_forward);
    }
    return true;
}

void QuorbelWindow::showReviewButtons()
{
    m_selectDone->setEnabled(false);
    m_startNext->setEnabled(false);
    m_startNext->hide();
    for (QPushButton *button : {m_forward, m_backward, m_closeButton}) {
        button->show();
        button->setEnabled(true);
    }
    m_retakeWrong->show();
    m_retakeWrong->setEnabled(m_session.canRetakeWrong());
    m_retakeAction->setEnabled(m_session.canRetakeWrong());
}

void QuorbelWindow::onRetakeWrong()
{
    if (!m_session.canRetakeWrong())
        return;
    m_advanceTimer->stop();
    m_loadTimer->stop();
    m_session.retakeWrong([this] { return m_env.seed(); });
    Q_EMIT retakeStarted();
    resetControls();
    showOrderInForce();
    showLoadedTest();
    moveFocusTo(m_startNext);
}

void QuorbelWindow::showOrderInForce()
{
    // After a resumed test showed no order option, the mode in force shows again.
    if (!m_orderOptionsCleared)
        return;
    m_orderGroup->setSelectedSilently(m_session.order() == Order::InOrder ? 0 : 1);
    m_orderOptionsCleared = false;
}

void QuorbelWindow::showQuestionNumber(int step)
{
    const QString number = QString::number(step + 1);
    const QString total = QString::number(m_session.questionTotal());
    m_questionNumber->setText(number);
    m_totalCount->setText(total);
    const QString words = tr("Question %1 of %2").arg(number, total);
    m_questionNumber->setAccessibleName(words);
    m_fluidBox->setAccessibleDescription(words);
}

void QuorbelWindow::onNameChanged()
{
    m_session.setStudentName(m_nameBox->text());
    setBackground(m_nameBox, colors::windowBackground());
    if (m_nameBox->text().isEmpty()) {
        m_startNext->setText(QString());
        m_startNext->setEnabled(false);
        setBackground(m_nameBox, colors::green());
        nameStepButtons();
    }
    checkReady();
}

void QuorbelWindow::onOrderChosen(int index)
{
    setBackground(m_inOrderCaption, colors::buttonFace());
    setBackground(m_randomCaption, colors::buttonFace());
    m_session.setOrder(index == 0 ? Order::InOrder : Order::Random);
    m_orderOptionsCleared = false;
    checkReady();
}

void QuorbelWindow::checkReady()
{
    if (!m_session.canStart())
        return;
    setBackground(m_nameBox, colors::windowBackground());
    setBackground(m_inOrderCaption, colors::buttonFace());
    setBackground(m_randomCaption, colors::buttonFace());
    setBackground(m_startNext, colors::buttonFace());
    m_startNext->show();
    m_startNext->setText(tr("START"));
    m_startNext->setEnabled(true);
    m_nameBox->setFocusPolicy(Qt::ClickFocus);
    m_answers->clearChoice();
    m_adjustments->showDelay();
    nameStepButtons();
}

void QuorbelWindow::updateClock()
{
    // In English the caption is the results files' stamp less its seconds, as it has
    // always been; a German or French student would read "3/4" as the third of April, so
    // other languages get the date and time as they write them.
    const QLocale locale;
    const QDateTime now = m_env.now();
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        m_clock->setText(clockCaption(dateTimeText(now)));
    else
        m_clock->setText(locale.toString(now, QLocale::ShortFormat));
}

void QuorbelWindow::closeProgram()
{
    m_forward->setEnabled(false);
    m_backward->setEnabled(false);
    m_answers->clear();
    m_mediaPane->clear();
    m_fluidBox->setText(QString());
    m_stationaryBox->setText(QString());
    m_questionNumber->clear();
    m_totalCount->clear();
    m_questionNumber->setAccessibleName(tr("Question number"));
    m_fluidBox->setAccessibleDescription(QString());
    stopAttemptClock();
    m_session.endRun();
    m_selectDone->setEnabled(false);
    m_selectDone->setText(QString());
    nameStepButtons();
    m_closeTimer->start();
}

void QuorbelWindow::closeEvent(QCloseEvent *event)
{
    // The window has no close box; any other request to close it ends the program properly.
    event->ignore();
    closeProgram();
}

void QuorbelWindow::onStartNext()
{
    if (!m_session.canStart()) {
        m_startNext->setText(QString());
        m_startNext->setEnabled(false);
        return;
    }
    const bool beginning = m_session.phase() == Phase::Ready;
    if (const QString refused = beginning ? m_nameCompletion->refusal(m_nameBox->text()) : QString();
        !refused.isEmpty()) {
        m_env.showMessage(tr("Class List"), refused);
        return;
    }
    m_advanceTimer->stop();
    m_orderFrame->setEnabled(false);
    m_nameBox->setReadOnly(true);
    m_adjustments->setEnabled(true);
    m_fluidBox->setEnabled(true);
    m_selectDone->setText(tr("SELECT"));
    m_selectDone->setEnabled(false);
    m_selectDone->show();
    m_startNext->setText(QString());
    m_startNext->setEnabled(false);
    m_startNext->hide();
    setBackground(m_startNext, m_startBackColor);
    m_answers->prepareForChoice();
    m_startNext->setAccessibleDescription(QString());
    nameStepButtons();
    if (m_session.isFinished()) {
        closeProgram();
        return;
    }
    if (beginning) {
        startAttemptClock();
        // A saved attempt can come back with its time already used up.
        if (m_session.timeIsUp(m_env.now())) {
            onTimeUp();
            return;
        }
    }
    showStep();
    moveFocusTo(m_fluidBox);
    if (m_session.isSelfRunner() && !m_answeringAutomatically)
        answerAutomatically();
}

void QuorbelWindow::showStep()
{
    const bool starting = m_session.phase() == Phase::Ready;
    const PresentedStep step = m_session.present();
    showQuestionNumber(step.step);
    m_stationaryBox->setText(step.stationary);
    m_fluidBox->setText(step.fluid);
    m_answers->showChoices(step.choices, step.offered);
    showMedia(step.media);
    showForReading(step.stationary, step.fluid, step.choices, step.offered);
    if (!m_answeringAutomatically)
        m_narrator->presented(step, starting);
}

void QuorbelWindow::onOptionChosen(int index)
{
    if (!m_session.choose(index))
        return;
    if (!m_answeringAutomatically)
        m_narrator->chose(index, m_answers->texts().at(index)->text());
    m_startNext->setEnabled(false);
    m_selectDone->setText(tr("DONE"));
    m_selectDone->setEnabled(true);
    m_selectDone->show();
    nameStepButtons();
    if (m_session.isSelfRunner() && !m_answeringAutomatically)
        onSelectDone();
}

void QuorbelWindow::onSelectDone()
{
    m_advanceTimer->start();
    m_answers->setOptionsEnabled(false);
    m_selectDone->setText(QString());
    m_selectDone->setEnabled(false);
    m_selectDone->hide();
    m_startNext->setEnabled(true);
    m_startNext->show();
    setBackground(m_startNext, colors::green());

    const Marking marking = m_session.submit();
    Q_EMIT answerMarked();
    m_correctCaption->show();
    m_correctTally->setText(m_session.tallyText());
    m_scorePercent->setText(m_session.scoreCaption());
    m_answers->showMarking(marking.correctOption, marking.chosenOption, marking.matchesRecordedAnswer);

    if (marking.finished) {
        stopAttemptClock();
        nameStepButtons();
        setTextColor(m_questionNumber, marking.matchesRecordedAnswer ? colors::green() : colors::red());
        showReviewButtons();
        // Written first, so that the words at the end of the test say where the results went.
        m_savedWords.clear();
        writeResultsFile(true);
        announceMarking(marking);
        moveFocusTo(m_forward);
        return;
    }
    announceMarking(marking);
    m_startNext->setText(tr("NEXT"));
    nameStepButtons();
    moveFocusTo(m_startNext);
    if (m_session.isSelfRunner() && !m_answeringAutomatically)
        onStartNext();
}

void QuorbelWindow::answerAutomatically()
{
    // One loop for the whole test instead of handlers calling each other per
    // question, so even the largest test never deepens the call stack.
    m_answeringAutomatically = true;
    while (!m_session.isFinished() && m_session.isLoaded()) {
        const std::optional<int> option = m_session.automaticChoice();
        if (!option)
            break;
        m_answers->select(*option);
        onSelectDone();
        if (m_session.isFinished())
            break;
        onStartNext();
    }
    m_answeringAutomatically = false;
}

void QuorbelWindow::onAdvance()
{
    m_advanceTimer->stop();
    m_env.beep();
    if (!m_session.isFinished()) {
        checkReady();
        onStartNext();
    }
}

void QuorbelWindow::showReview(const ReviewStep &review)
{
    showQuestionNumber(review.step);
    m_stationaryBox->setText(review.stationary);
    m_fluidBox->setText(review.fluid);
    m_answers->showReview(review.choices, review.isCorrect, review.chosenOption, review.offered);
    showMedia(review.media);
    showForReading(review.stationary, review.fluid, review.choices, review.offered);
    if (review.right)
        setTextColor(m_questionNumber, *review.right ? colors::green() : colors::red());
    announceReview(review);
}

void QuorbelWindow::onTakeTest()
{
    Q_EMIT takeTestRequested();
    m_startNext->setEnabled(false);
    m_selectDone->setEnabled(false);
}

ResultsBlock QuorbelWindow::snapshotBlock() const
{
    return m_saver.block(m_session, m_nameBox->text(), false);
}

void QuorbelWindow::writeResultsFile(bool finished)
{
    const ResultsBlock block = m_saver.block(m_session, m_nameBox->text(), finished);
    if (block.cleanedName != m_nameBox->text())
        m_nameBox->setText(block.cleanedName);
    const std::optional<SavedResults> saved = m_saver.append(block);
    if (!saved)
        return;
    m_session.setResultsFile(saved->path);
    // Saving shows nothing else: the student is told that it happened, and where.
    const QString where = QDir::toNativeSeparators(saved->path);
    if (finished) {
        m_savedWords = tr("Your results are saved in %1.").arg(where);
        statusBar()->showMessage(m_savedWords);
        Q_EMIT resultsWritten();
    } else {
        tell(tr("Your test so far is saved in %1.").arg(where));
        Q_EMIT snapshotSaved(saved->path, block);
    }
}

} // namespace quorbel
