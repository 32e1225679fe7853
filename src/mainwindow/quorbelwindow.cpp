#include "mainwindow/quorbelwindow.h"

#include "checker/checker.h"
#include "results/resultsfile.h"
#include "snapshot/snapshot.h"
#include "toolkit/controls.h"
#include "toolkit/multilinebox.h"
#include "toolkit/optiongroup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace quorbel {

namespace {
constexpr double FontStep = 2;
constexpr double SmallestFontBeforeStep = 7;
constexpr double LargestFontBeforeStep = 50;
constexpr int ShortestDelay = 1;
constexpr int LongestDelay = 10;
using Widgets = std::initializer_list<QWidget *>;
} // namespace

QuorbelWindow::QuorbelWindow(const Environment &env, const FolderTree &tree,
                             std::function<QString()> resultsFolder)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_env(env),
      m_tree(tree), m_resultsFolder(std::move(resultsFolder))
{
    setObjectName(QStringLiteral("Quorbel"));
    setWindowTitle(QStringLiteral("Quorbel"));
    setFont(comicFont(9.75));
    buildControls();
    buildMenu();
    connectControls();
    reset();
}

QuorbelWindow::~QuorbelWindow() = default;

void QuorbelWindow::showCentred()
{
    setFixedSize(sizeHint());
    centreOnScreen(this);
    show();
}

void QuorbelWindow::onTestPicked(const QString &folder, const QString &fileName)
{
    m_pendingTestPath = QDir(folder).filePath(fileName);
    // The question number is shown from the first load of the run on.
    if (m_questionNumber->text().isEmpty()) {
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
    const LoadOutcome outcome = m_session.load(m_pendingTestPath, [this] { return m_env.seed(); });
    // The checker says why a test is refused, or what is amiss in one that loads.
    const QString told = pickedTestMessage(m_pendingTestPath, outcome.ok ? QString() : outcome.error);
    if (outcome.ok && !told.isEmpty())
        m_env.showMessage(QStringLiteral("Take Test"), told);
    if (!outcome.ok) {
        m_env.showMessage(QStringLiteral("Take Test"), told);
        return;
    }
    // After a resumed test showed no order option, the mode in force shows again.
    if (m_orderGroup->selected() < 0)
        m_orderGroup->setSelectedSilently(m_session.order() == Order::InOrder ? 0 : 1);
    showLoadedTest();
}

void QuorbelWindow::showLoadedTest()
{
    for (QWidget *hidden : Widgets{m_nameStep, m_loadStep, m_orderStep, m_totalQuestions, m_sizeNote})
        hidden->hide();
    m_scorePercent->show();
    m_correctTally->show();
    m_testTitle->setText(m_session.title());
    fitTextToLabel(m_testTitle, 12);
    m_questionNumber->setText(QString::number(m_session.state().firstQuestion + 1));
    m_totalCount->setText(QString::number(m_session.questionTotal()));
    m_answerFrame->setEnabled(true);
    for (QWidget *shown : Widgets{m_testTitle, m_stationaryBox, m_fluidBox})
        shown->show();
    if (!m_hideControls->isChecked())
        for (QPushButton *button : questionSizeButtons())
            button->show();
    for (QWidget *shown : Widgets{m_questionNumber, m_totalCount, m_questionsCaption})
        shown->show();
    nameQuestionNumber();
    m_nameBox->setReadOnly(false);
    checkReady();
}

bool QuorbelWindow::resumeSnapshot(const SnapshotEntry &entry)
{
    const SnapshotRestore restore = restoreSnapshot(entry);
    if (!restore.saved) {
        m_env.showMessage(QStringLiteral("Resume Test"), restore.error);
        return false;
    }
    m_advanceTimer->stop();
    m_loadTimer->stop();
    reset();
    m_session.resume(*restore.saved, entry.file);
    // The snapshot does not say in which order the questions were asked: they come
    // as they were drawn, and neither order option claims to know.
    m_orderGroup->clearAll();
    for (QRadioButton *option : m_answerOptions)
        option->setEnabled(false);
    showLoadedTest();
    m_nameBox->setText(restore.saved->name);
    m_questionNumber->setText(QString::number(m_session.currentStep() + 1));
    nameQuestionNumber();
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
        setAdjustmentsEnabled(true);
        if (!m_hideControls->isChecked())
            m_delayCaption->show();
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
    resetControls();
    if (m_orderGroup->selected() < 0)
        m_orderGroup->setSelectedSilently(m_session.order() == Order::InOrder ? 0 : 1);
    showLoadedTest();
    moveFocusTo(m_startNext);
}

void QuorbelWindow::nameQuestionNumber()
{
    const QString number = m_questionNumber->text();
    m_questionNumber->setAccessibleName(
        number.isEmpty() ? QStringLiteral("Question number")
                         : QStringLiteral("Question %1 of %2").arg(number, m_totalCount->text()));
}

void QuorbelWindow::showMarks(int chosenOption, const std::array<bool, 4> &correct)
{
    for (int j = 0; j < 4; ++j) {
        QString mark;
        QString description;
        if (correct[j]) {
            mark = QStringLiteral("\u2713"); // check mark
            description =
                j == chosenOption ? QStringLiteral("Your answer, right") : QStringLiteral("Right answer");
        } else if (j == chosenOption) {
            mark = QStringLiteral("\u2717"); // ballot x
            description = QStringLiteral("Your answer, wrong");
        }
        m_marks[j]->setText(mark);
        m_marks[j]->setAccessibleName(mark.isEmpty() ? QString() : description);
        m_answerOptions[j]->setAccessibleDescription(description);
    }
}

void QuorbelWindow::clearMarks()
{
    for (int j = 0; j < 4; ++j) {
        m_marks[j]->clear();
        m_marks[j]->setAccessibleName(QString());
        m_answerOptions[j]->setAccessibleDescription(QString());
    }
}

void QuorbelWindow::onNameChanged()
{
    m_session.setStudentName(m_nameBox->text());
    setBackground(m_nameBox, colors::windowBackground());
    if (m_nameBox->text().isEmpty()) {
        m_startNext->setText(QString());
        m_startNext->setEnabled(false);
        setBackground(m_nameBox, colors::green());
    }
    checkReady();
}

void QuorbelWindow::onOrderChosen(int index)
{
    setBackground(m_inOrderCaption, colors::buttonFace());
    setBackground(m_randomCaption, colors::buttonFace());
    m_session.setOrder(index == 0 ? Order::InOrder : Order::Random);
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
    m_startNext->setText(QStringLiteral("START"));
    m_startNext->setEnabled(true);
    m_nameBox->setFocusPolicy(Qt::ClickFocus);
    m_answerGroup->clearAll();
    if (!m_hideControls->isChecked())
        m_delayCaption->show();
}

void QuorbelWindow::updateClock()
{
    m_clock->setText(clockCaption(dateTimeText(m_env.now())));
}

void QuorbelWindow::closeProgram()
{
    m_forward->setEnabled(false);
    m_backward->setEnabled(false);
    for (MultiLineBox *box : m_answerBoxes)
        box->setText(QString());
    m_fluidBox->setText(QString());
    m_stationaryBox->setText(QString());
    m_questionNumber->clear();
    m_totalCount->clear();
    nameQuestionNumber();
    clearMarks();
    for (QRadioButton *option : m_answerOptions)
        option->setEnabled(false);
    m_selectDone->setEnabled(false);
    m_selectDone->setText(QString());
    m_closeTimer->start();
}

void QuorbelWindow::closeEvent(QCloseEvent *event)
{
    // The window has no close box; any other request to close it ends the program properly.
    event->ignore();
    closeProgram();
}

void QuorbelWindow::setAdjustmentsEnabled(bool enabled)
{
    m_delayCaption->setEnabled(enabled);
    m_hideControls->setEnabled(enabled);
    for (QPushButton *button : {m_leftJustify, m_centerJustify, m_rightJustify, m_increaseDelay,
                                m_decreaseDelay, m_answerBigger, m_answerSmaller})
        button->setEnabled(enabled);
    for (QPushButton *button : questionSizeButtons())
        button->setEnabled(enabled);
}

void QuorbelWindow::onStartNext()
{
    if (!m_session.canStart()) {
        m_startNext->setText(QString());
        m_startNext->setEnabled(false);
        return;
    }
    m_advanceTimer->stop();
    m_orderFrame->setEnabled(false);
    m_nameBox->setReadOnly(true);
    setAdjustmentsEnabled(true);
    m_fluidBox->setEnabled(true);
    for (MultiLineBox *box : m_answerBoxes)
        setTextColor(box, colors::black());
    m_selectDone->setText(QStringLiteral("SELECT"));
    m_selectDone->setEnabled(false);
    m_selectDone->show();
    m_startNext->setText(QString());
    m_startNext->setEnabled(false);
    m_startNext->hide();
    setBackground(m_startNext, m_startBackColor);
    m_answerGroup->clearAll();
    for (QRadioButton *option : m_answerOptions) {
        option->setEnabled(true);
        setBackground(option, colors::buttonFace());
    }
    if (m_session.isFinished()) {
        closeProgram();
        return;
    }
    showStep();
    moveFocusTo(m_fluidBox);
    if (m_session.isSelfRunner() && !m_answeringAutomatically)
        answerAutomatically();
}

void QuorbelWindow::showStep()
{
    const PresentedStep step = m_session.present();
    m_questionNumber->setText(QString::number(step.step + 1));
    m_totalCount->setText(QString::number(m_session.questionTotal()));
    nameQuestionNumber();
    clearMarks();
    m_stationaryBox->setText(step.stationary);
    m_fluidBox->setText(step.fluid);
    for (int j = 0; j < 4; ++j) {
        m_answerBoxes[j]->setText(step.choices[j]);
        // A choice the test had no answer for cannot be picked.
        if (j >= step.offered)
            m_answerOptions[j]->setEnabled(false);
    }
}

void QuorbelWindow::onOptionChosen(int index)
{
    if (!m_session.choose(index))
        return;
    m_startNext->setEnabled(false);
    m_selectDone->setText(QStringLiteral("DONE"));
    m_selectDone->setEnabled(true);
    m_selectDone->show();
    if (m_session.isSelfRunner() && !m_answeringAutomatically)
        onSelectDone();
}

void QuorbelWindow::onSelectDone()
{
    m_advanceTimer->start();
    for (QRadioButton *option : m_answerOptions)
        option->setEnabled(false);
    m_selectDone->setText(QString());
    m_selectDone->setEnabled(false);
    m_selectDone->hide();
    m_startNext->setEnabled(true);
    m_startNext->show();
    setBackground(m_startNext, colors::green());

    const Marking marking = m_session.submit();
    m_correctCaption->show();
    m_correctTally->setText(m_session.tallyText());
    m_scorePercent->setText(m_session.scoreCaption());
    setTextColor(m_answerBoxes[marking.correctOption], colors::green());
    if (!marking.matchesRecordedAnswer)
        setBackground(m_answerOptions[marking.chosenOption], colors::red());
    std::array<bool, 4> correct{};
    correct[marking.correctOption] = true;
    showMarks(marking.chosenOption, correct);

    if (marking.finished) {
        setTextColor(m_questionNumber, marking.matchesRecordedAnswer ? colors::green() : colors::red());
        showReviewButtons();
        writeResultsFile(true);
        moveFocusTo(m_forward);
        return;
    }
    m_startNext->setText(QStringLiteral("NEXT"));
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
        m_answerGroup->select(*option);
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
    m_questionNumber->setText(QString::number(review.step + 1));
    nameQuestionNumber();
    m_stationaryBox->setText(review.stationary);
    m_fluidBox->setText(review.fluid);
    m_answerGroup->clearAll();
    for (int j = 0; j < 4; ++j) {
        m_answerBoxes[j]->setText(review.choices[j]);
        setTextColor(m_answerBoxes[j], review.isCorrect[j] ? colors::green() : colors::windowText());
        setBackground(m_answerOptions[j], colors::buttonFace());
    }
    // Display only: the options are disabled and the session ignores choices in a finished test.
    if (review.chosenOption >= 0)
        m_answerGroup->setSelectedSilently(review.chosenOption);
    if (review.right)
        setTextColor(m_questionNumber, *review.right ? colors::green() : colors::red());
    showMarks(review.chosenOption, review.isCorrect);
}

bool QuorbelWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Menus and other windows keep their keys.
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event), widget))
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (int j = 0; j < 4; ++j) {
            if (watched == m_answerBoxes[j]->viewport() && mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint()) && m_answerOptions[j]->isEnabled()) {
                // The text chooses as its option does.
                m_answerOptions[j]->setFocus(Qt::MouseFocusReason);
                m_answerOptions[j]->click();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool QuorbelWindow::handleKey(const QKeyEvent *key, QWidget *target)
{
    // Whatever is typed into a box that takes text stays text.
    if (const auto *line = qobject_cast<QLineEdit *>(target); line && !line->isReadOnly())
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int code = key->key();
    int option = -1;
    if (code >= Qt::Key_1 && code <= Qt::Key_4)
        option = code - Qt::Key_1;
    else if (code >= Qt::Key_A && code <= Qt::Key_D)
        option = code - Qt::Key_A;
    if (option >= 0) {
        QRadioButton *button = m_answerOptions[option];
        const bool choosing = !m_session.isFinished() && !m_selectDone->isHidden() &&
                              m_answerFrame->isEnabled() && button->isEnabled();
        if (!choosing)
            return false;
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
    const bool reviewing = m_session.isFinished() && !m_forward->isHidden() && m_forward->isEnabled();
    if (!reviewing)
        return false;
    switch (code) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        m_forward->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        m_backward->click();
        return true;
    default:
        return false;
    }
}

void QuorbelWindow::onTakeTest()
{
    Q_EMIT takeTestRequested();
    m_startNext->setEnabled(false);
    m_selectDone->setEnabled(false);
}

void QuorbelWindow::writeResultsFile(bool finished)
{
    const QString stamp = makeStamp(dateTimeText(m_env.now()));
    const ResultsBlock block =
        m_session.resultsBlock(finished, m_nameBox->text(), stamp, m_totalCount->text());
    if (block.cleanedName != m_nameBox->text())
        m_nameBox->setText(block.cleanedName);
    const ResultsWriteOutcome outcome = appendResultsBlock(block, m_resultsFolder(), m_tree.results());
    if (!outcome.path.isEmpty())
        m_session.setResultsFile(outcome.path);
    if (!outcome.message.isEmpty())
        m_env.showMessage(QStringLiteral("Results"), outcome.message);
}

void QuorbelWindow::resizeBox(MultiLineBox *box, int step)
{
    QFont font = box->font();
    const double size = font.pointSizeF();
    if (step > 0 && size < LargestFontBeforeStep)
        font.setPointSizeF(size + FontStep);
    else if (step < 0 && size > SmallestFontBeforeStep)
        font.setPointSizeF(size - FontStep);
    box->setFont(font);
}

void QuorbelWindow::resizeAnswerBoxes(int step)
{
    for (MultiLineBox *box : m_answerBoxes)
        resizeBox(box, step);
}

void QuorbelWindow::alignAnswers(Qt::Alignment alignment)
{
    for (MultiLineBox *box : m_answerBoxes)
        box->setTextAlignment(alignment);
}

void QuorbelWindow::changeDelay(int step)
{
    if (step < 0 && m_delaySeconds > ShortestDelay)
        --m_delaySeconds;
    else if (step > 0 && m_delaySeconds < LongestDelay)
        ++m_delaySeconds;
    m_advanceTimer->setInterval(1000 * m_delaySeconds);
    m_delayCaption->setText(QString::number(m_delaySeconds));
}

QList<QWidget *> QuorbelWindow::hideableControls() const
{
    return {m_answerBigger,     m_answerSmaller,     m_rightJustify,  m_centerJustify,
            m_leftJustify,      m_increaseDelay,     m_decreaseDelay, m_delayCaption,
            m_stationaryBigger, m_stationarySmaller, m_fluidBigger,   m_fluidSmaller};
}

void QuorbelWindow::onHideControls()
{
    const bool hide = m_hideControls->isChecked();
    for (QWidget *control : hideableControls())
        control->setVisible(!hide);
}

} // namespace quorbel
