/*
 * Builds the main window's controls, timers and menu, names them for screen readers, connects
 * their signals to the window's handlers, and puts them back in the start-up state. buildControls
 * makes the client area and then runs build steps whose order matters, because later steps read
 * what earlier ones made: the order frame measures the name caption, the display adjustments take
 * the answer panel and the advance timer, and the tab chain reaches into the media pane.
 * connectControls and buildMenu are separate calls. resetControls uses the retake action from the
 * menu, the narrator made by nameControls and the adjustments, so it can run only after all three
 * exist.
 */
#include "mainwindow/quorbelwindow.h"

#include "mainwindow/answerpanel.h"
#include "mainwindow/displayadjustments.h"
#include "mainwindow/mediapane.h"
#include "mainwindow/namecompletion.h"
#include "mainwindow/quizkeys.h"
#include "mainwindow/quiznarrator.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/keypress.h"
#include "toolkit/multilinebox.h"
#include "toolkit/optiongroup.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <QToolButton>
#include <algorithm>

// The controls of the main window and their object names, in one place: each
// control is made with the name that tests and the read-me page know it by.

namespace quorbel {

namespace {
using Widgets = std::initializer_list<QWidget *>;

// Radio buttons are made in two places, the order frame and the answer rows; each gets its object
// name, place and font here and belongs to parent.
QRadioButton *makeOption(QWidget *parent, const QString &name, const QRect &place, const QFont &font)
{
    auto *option = new QRadioButton(parent);
    option->setObjectName(name);
    option->setGeometry(place);
    option->setFont(font);
    return option;
}
} // namespace

// Each build step hangs its controls on m_central, so the client area has to exist before any of
// them runs.
void QuorbelWindow::buildControls()
{
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("QuorbelClientArea"));
    // The client area keeps one size, and every control below is placed at a fixed spot inside it,
    // in twips.
    m_central->setFixedSize(twips(11595), twips(7845));
    setCentralWidget(m_central);
    // The top row comes before the order frame, because buildOrderFrame reads the name caption's
    // width and place to widen it.
    buildTopRow();
    buildOrderFrame();
    buildCaptions();
    buildQuestion();
    buildAnswers();
    buildButtons();
    // The close timer's 100 ms is the pause closeProgram leaves before the end is asked for. The
    // advance timer's 3000 ms matches the "3" the delay caption starts with.
    m_closeTimer = makeTimer(this, QStringLiteral("Timer1"), 100, true);
    m_clockTimer = makeTimer(this, QStringLiteral("Timer2"), 60000);
    m_advanceTimer = makeTimer(this, QStringLiteral("Timer3"), 3000);
    m_loadTimer = makeTimer(this, QStringLiteral("Timer4"), 100);
    // The media pane must exist before orderTabs, which puts its picture view and sound button
    // into the tab chain.
    buildTimeLeft();
    buildMediaPane();

    // This can be made only after buildAnswers and the timers, since it takes the answer texts and
    // the advance timer. nameControls, below, reads its delay.
    m_adjustments = new DisplayAdjustments(
        {m_stationaryBigger, m_stationarySmaller, m_fluidBigger, m_fluidSmaller, m_answerBigger,
         m_answerSmaller, m_leftJustify, m_centerJustify, m_rightJustify, m_decreaseDelay, m_increaseDelay,
         m_delayCaption, m_hideControls},
        m_stationaryBox, m_fluidBox, m_answers->texts(), m_advanceTimer, this);

    // The answer options wait for the first START: before it there is no question to answer.
    m_answers->setOptionsEnabled(false);
    // The plain names go first. nameControls then makes the narrator that resetControls and the
    // marking announcements rely on.
    nameForScreenReaders();
    nameControls();
    orderTabs();
}

// The clock, the counts and the student's name along the top.
void QuorbelWindow::buildTopRow()
{
    // Left to right: the clock, the question count, the correct tally, then the name caption and
    // box.
    QWidget *w = m_central;
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QFont windowFont = comicFont(9.75);
    // The clock starts blank and is filled by updateClock.
    m_clock = makeLabel(w, QStringLiteral("Label1"), QString(), twipsRect(120, 120, 2895, 495), comicFont(12),
                        centred);
    m_clock->setFrameShape(QFrame::Box);
    m_questionsCaption =
        makeLabel(w, QStringLiteral("of"), tr("Questions:"), twipsRect(3120, 120, 975, 375), windowFont);
    m_totalCount = makeLabel(w, QStringLiteral("TotalNumber"), QString(), twipsRect(4200, 120, 735, 375),
                             comicFont(12), right);
    // The caption is 9.75 point and the count 12 point on the same row, so their text is lined up
    // on one baseline.
    alignBaselineWith(m_questionsCaption, m_totalCount);
    m_correctCaption =
        makeLabel(w, QStringLiteral("Label14"), tr("Correct:"), twipsRect(3120, 480, 855, 255), windowFont);
    m_correctTally = makeLabel(w, QStringLiteral("AnswersCorrect"), QString(), twipsRect(4080, 480, 855, 255),
                               windowFont, right);
    m_nameCaption = makeLabel(w, QStringLiteral("Label2"), tr("Name"), twipsRect(6720, 240, 735, 375),
                              comicFont(12), right);
    m_nameBox = makeLineEdit(w, QStringLiteral("Text1(0)"), twipsRect(7560, 120, 3735, 525), comicFont(12),
                             Qt::AlignCenter);
    setBackground(m_nameBox, colors::green());
    // The class list of the loaded test's folder, or of the chooser's before a test is loaded.
    m_nameCompletion = new NameCompletion(m_nameBox, [this] {
        // This is a function rather than a fixed folder, so the folder is worked out when it is
        // called and follows a test that was loaded later.
        return m_session.isLoaded() ? QFileInfo(m_session.testPath()).absolutePath() : m_saver.folder();
    });
}

// The choice between In Order and Random, beside the name.
void QuorbelWindow::buildOrderFrame()
{
    QWidget *w = m_central;
    const QFont windowFont = comicFont(9.75);
    m_orderFrame = new QGroupBox(w);
    m_orderFrame->setObjectName(QStringLiteral("Frame2"));
    // At y = -120 the frame's top edge starts above the client area, and the part above 0 is cut
    // off by its parent.
    m_orderFrame->setGeometry(twipsRect(5040, -120, 1575, 855));
    // A translated caption may be wider than "Name"; it grows to the left, into the gap
    // before the order box, rather than lose its first letter.
    if (const int wider = m_nameCaption->fontMetrics().horizontalAdvance(m_nameCaption->text()) -
                          m_nameCaption->contentsRect().width();
        wider > 0) {
        // The frame ends at 5040 + 1575 = 6615 twips and the caption starts at 6720, so the gap is
        // the 105 twips between them, in pixels. QRect::right() is left + width - 1, which is why
        // 1 is taken off again.
        const int gap = m_nameCaption->x() - m_orderFrame->geometry().right() - 1;
        // Only the left edge moves, by the smaller of the overflow and the gap. A caption 20 px
        // too wide with 12 px of gap moves 12 px and stays 8 px short rather than running under
        // the frame.
        m_nameCaption->setGeometry(m_nameCaption->geometry().adjusted(-std::min(wider, gap), 0, 0, 0));
    }
    m_orderFrame->setFont(comicFont(14.25));
    m_inOrderOption =
        makeOption(m_orderFrame, QStringLiteral("Option5"), twipsRect(240, 240, 255, 315), comicFont(14.25));
    m_randomOption =
        makeOption(m_orderFrame, QStringLiteral("Option6"), twipsRect(240, 480, 255, 315), comicFont(14.25));
    // OptionGroup indexes its buttons in the order they are added, so In Order is 0 and Random is
    // 1.
    m_orderGroup = new OptionGroup(this);
    m_orderGroup->add(m_inOrderOption);
    m_orderGroup->add(m_randomOption);
    // In Order starts out chosen.
    m_orderGroup->setSelectedSilently(0);
    m_inOrderCaption = makeLabel(m_orderFrame, QStringLiteral("Label3"), tr("In Order"),
                                 twipsRect(600, 240, 855, 255), windowFont);
    m_randomCaption = makeLabel(m_orderFrame, QStringLiteral("Label4"), tr("Random"),
                                twipsRect(600, 480, 855, 255), windowFont);
    setBackground(m_inOrderCaption, colors::green());
    setBackground(m_randomCaption, colors::green());
}

// The score, the title, and the steps shown before a test is loaded.
void QuorbelWindow::buildCaptions()
{
    QWidget *w = m_central;
    const Qt::Alignment centred = Qt::AlignCenter;
    const QFont windowFont = comicFont(9.75);
    m_scorePercent = makeLabel(w, QStringLiteral("Label13"), QString(), twipsRect(120, 960, 1935, 615),
                               comicFont(21.75), centred);
    m_testTitle = makeLabel(w, QStringLiteral("Label5"), QString(), twipsRect(1920, 960, 9375, 735),
                            comicFont(20.25, true, true), centred);
    // The note lies over the title's space. resetControls shows the note and hides the title, so
    // before a test loads only the note is seen.
    m_sizeNote = makeLabel(w, QStringLiteral("Label20"),
                           tr("Note - minimum 6 questions, maximum 300 questions (may vary)."),
                           twipsRect(1680, 1080, 8415, 375), comicFont(12));
    m_totalQuestions = makeLabel(w, QStringLiteral("TotalQuestions"), QString(),
                                 twipsRect(8280, 1440, 615, 255), windowFont, centred);
    // The three step labels lie where the question boxes and the question number go later;
    // resetControls shows these and hides those.
    m_nameStep = makeLabel(w, QStringLiteral("Label6"), tr("Step 1.  Enter Name of Student."),
                           twipsRect(1680, 1680, 6255, 375), comicFont(12));
    m_loadStep = makeLabel(w, QStringLiteral("Label7"),
                           tr("Step 2.  Load Test.  (File-->Take Test-->Select Drive, Directory and Test)"),
                           twipsRect(1680, 2040, 9615, 375), comicFont(12));
    m_orderStep = makeLabel(w, QStringLiteral("Label8"), tr("Step 3.  Choose 'In Order' or 'Random'."),
                            twipsRect(1680, 2400, 6255, 375), comicFont(12));
    // The question number sits at the left, beside the question boxes, which start at x 1920.
    m_questionNumber = makeLabel(w, QStringLiteral("QuestionNumber"), QString(),
                                 twipsRect(0, 2040, 1695, 735), comicFont(27.75), centred);
}

// The question's two parts and the buttons that size them.
void QuorbelWindow::buildQuestion()
{
    QWidget *w = m_central;
    const Qt::Alignment centred = Qt::AlignCenter;
    m_stationaryBox = makeMultiLineBox(w, QStringLiteral("Text4"), twipsRect(1920, 2040, 4455, 880),
                                       comicFont(18), centred, false);
    setBackground(m_stationaryBox, colors::buttonFace());
    m_fluidBox = makeMultiLineBox(w, QStringLiteral("Text3"), twipsRect(6720, 2040, 4575, 880), comicFont(18),
                                  centred, false);
    // Each "+" fills the upper half and each "-" the lower half of the 880-twip height of the box
    // it sizes: 2040 to 2470 and 2490 to 2920.
    m_stationaryBigger = makeButton(w, QStringLiteral("QuestionStationaryBigger"), QStringLiteral("+"),
                                    twipsRect(1680, 2040, 255, 430), comicFont(14.25));
    m_stationarySmaller = makeButton(w, QStringLiteral("QuestionStationarySmaller"), QStringLiteral("-"),
                                     twipsRect(1680, 2490, 255, 430), comicFont(14.25));
    m_fluidBigger = makeButton(w, QStringLiteral("QuestionFluidBigger"), QStringLiteral("+"),
                               twipsRect(6480, 2040, 255, 430), comicFont(14.25));
    m_fluidSmaller = makeButton(w, QStringLiteral("QuestionFluidSmaller"), QStringLiteral("-"),
                                twipsRect(6480, 2490, 255, 430), comicFont(14.25));
}

// The four answer rows, and the buttons that size and align them.
void QuorbelWindow::buildAnswers()
{
    QWidget *w = m_central;
    const Qt::Alignment centred = Qt::AlignCenter;
    const QFont windowFont = comicFont(9.75);
    // The frame's top at 2880 overlaps the question boxes' bottom at 2920 by 40 twips.
    m_answerFrame = new QGroupBox(w);
    m_answerFrame->setObjectName(QStringLiteral("Frame1"));
    m_answerFrame->setGeometry(twipsRect(1680, 2880, 9735, 4935));
    m_answerFrame->setFont(comicFont(14.25));
    QWidget *f = m_answerFrame;
    m_answerBigger = makeButton(f, QStringLiteral("AnswerBigger"), QStringLiteral("+"),
                                twipsRect(1440, 240, 255, 315), comicFont(14.25));
    m_leftJustify = makeButton(f, QStringLiteral("LeftJustify"), QStringLiteral("<-"),
                               twipsRect(2040, 240, 615, 315), comicFont(14.25));
    m_centerJustify = makeButton(f, QStringLiteral("CenterJustify"), QStringLiteral("--"),
                                 twipsRect(2640, 240, 615, 315), comicFont(14.25));
    m_rightJustify = makeButton(f, QStringLiteral("RightJustify"), QStringLiteral("->"),
                                twipsRect(3240, 240, 615, 315), comicFont(14.25));
    // The check box sits in the frame's top row, beside the alignment buttons.
    m_hideControls = new QCheckBox(tr("Check to hide form controls."), f);
    m_hideControls->setObjectName(QStringLiteral("Check1"));
    m_hideControls->setGeometry(twipsRect(5760, 240, 3375, 315));
    m_hideControls->setFont(windowFont);
    std::array<QRadioButton *, 4> answerOptions{};
    std::array<MultiLineBox *, 4> answerTexts{};
    std::array<QLabel *, 4> marks{};
    // The rows are 1080 twips apart, and each answer's text starts 120 twips above its option.
    const int answerTops[4] = {600, 1680, 2760, 3840};
    const int optionTops[4] = {720, 1800, 2880, 3960};
    for (int i = 0; i < 4; ++i) {
        // The option spans the row from 240 to 8775. Its circle stays visible at the left, before
        // the text box that starts at 720 and covers the rest.
        answerOptions[i] = makeOption(f, QStringLiteral("Option1(%1)").arg(i),
                                      twipsRect(240, optionTops[i], 8535, 795), comicFont(14.25));
        // Sits over its option, which stays visible to its left and around it.
        answerTexts[i] =
            makeMultiLineBox(f, QStringLiteral("Text2(%1)").arg(i), twipsRect(720, answerTops[i], 8895, 975),
                             comicFont(14.25), Qt::AlignLeft, false);
        // The option is what takes the focus and is named for screen readers; its text
        // is clicked like the option itself.
        answerTexts[i]->setFocusPolicy(Qt::NoFocus);
        // The text is numbered from 1 for the listener, though its object name counts from 0.
        answerTexts[i]->setAccessibleName(tr("Answer %1 text").arg(i + 1));
        answerOptions[i]->setAccessibleName(tr("Answer %1").arg(i + 1));
        // Between the option's circle and its text: a tick or a cross, so that the
        // marking does not rest on colour alone.
        marks[i] = makeLabel(f, QStringLiteral("Mark(%1)").arg(i), QString(),
                             twipsRect(480, optionTops[i] + 180, 240, 435), sansFont(12, true), centred);
        // Clicks on the tick or cross go through to the option beneath it, so the row still
        // answers wherever it is clicked.
        marks[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Index i of the three arrays is one row. announceMarking reads texts() at the correct
    // option's index.
    m_answers = new AnswerPanel(answerOptions, answerTexts, marks, this);
    // This is a child of the client area, not of the frame. At x 2880 it lands 1200 twips into the
    // frame (2880 - 1680), just left of "+" at 1440, which is why buildButtons raises it above the
    // frame.
    m_answerSmaller = makeButton(w, QStringLiteral("AnswerSmaller"), QStringLiteral("-"),
                                 twipsRect(2880, 3120, 255, 315), comicFont(14.25));
}

// The column of the step and review buttons, the delay, and the read-me button.
void QuorbelWindow::buildButtons()
{
    QWidget *w = m_central;
    const Qt::Alignment centred = Qt::AlignCenter;
    // Close spans 3600 to 3975 and so covers the top of the step and review buttons, which start
    // at 3840.
    m_closeButton = makeButton(w, QStringLiteral("CompleteButton"), tr("Close"),
                               twipsRect(240, 3600, 1215, 375), comicFont(12));
    // START/NEXT and SELECT/DONE share one place; resetControls shows the first and hides the
    // second. Both captions start blank.
    m_startNext = makeButton(w, QStringLiteral("StartNext"), QString(), twipsRect(240, 3840, 1215, 3255),
                             comicFont(14.25));
    m_selectDone = makeButton(w, QStringLiteral("SelectDone"), QString(), twipsRect(240, 3840, 1215, 3255),
                              comicFont(14.25));
    // Back and forward split the same column: 240 to 855 and 840 to 1455.
    m_backward = makeButton(w, QStringLiteral("Backward"), QStringLiteral("<"),
                            twipsRect(240, 3840, 615, 3225), comicFont(18));
    m_forward = makeButton(w, QStringLiteral("Forward"), QStringLiteral(">"), twipsRect(840, 3840, 615, 3225),
                           comicFont(18));
    // Between the question number and "Close", as wide as the column of the review
    // buttons; three short lines, as the column is narrow.
    m_retakeWrong = makeButton(w, QStringLiteral("RetakeWrong"), tr("Retake\n&Wrong\nAnswers"),
                               twipsRect(240, 2820, 1215, 720), comicFont(8.25));
    // The caption is split over three lines and has an & for its shortcut, so the name gives the
    // words whole.
    m_retakeWrong->setAccessibleName(tr("Retake Wrong Answers"));
    m_decreaseDelay = makeButton(w, QStringLiteral("DecreaseTimeDelay"), QStringLiteral("-"),
                                 twipsRect(240, 7320, 255, 430), comicFont(14.25));
    m_decreaseDelay->setToolTip(tr("Decrease Time Delay"));
    // The "3" is replaced as the delay changes; nameControls gives it a spoken name from the
    // adjustments' delay.
    m_delayCaption = makeLabel(w, QStringLiteral("Label9"), QStringLiteral("3"),
                               twipsRect(480, 7320, 735, 495), comicFont(14.25), centred);
    m_increaseDelay = makeButton(w, QStringLiteral("IncreaseTimeDelay"), QStringLiteral("+"),
                                 twipsRect(1200, 7320, 255, 430), comicFont(14.25));
    m_increaseDelay->setToolTip(tr("Increase Time Delay"));

    // Read Me appears only as an icon, so its tooltip and accessible name carry its words.
    m_readMe = new QToolButton(w);
    m_readMe->setObjectName(QStringLiteral("OLE1"));
    m_readMe->setGeometry(twipsRect(9840, 1560, 495, 495));
    m_readMe->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_readMe->setAutoRaise(true);
    m_readMe->setToolTip(tr("Read Me"));

    // The buttons in the answer row stand above the frame they overlap, and
    // "Close" above the review buttons whose top it covers.
    m_answerSmaller->raise();
    // The widget raised last stays on top.
    m_closeButton->raise();
}

// What each control is for, for screen readers; the answers and the question number
// are named again whenever they change.
void QuorbelWindow::nameForScreenReaders()
{
    // QT_TR_NOOP only marks these strings for translation; tr in the loop translates them when
    // they are set.
    const std::pair<QWidget *, const char *> names[] = {
        {m_clock, QT_TR_NOOP("Date and time")},
        {m_totalCount, QT_TR_NOOP("Number of questions")},
        {m_correctTally, QT_TR_NOOP("Correct answers")},
        {m_nameBox, QT_TR_NOOP("Student name")},
        {m_inOrderOption, QT_TR_NOOP("In Order")},
        {m_randomOption, QT_TR_NOOP("Random")},
        {m_scorePercent, QT_TR_NOOP("Score")},
        {m_testTitle, QT_TR_NOOP("Test title")},
        {m_stationaryBox, QT_TR_NOOP("Question, first part")},
        {m_fluidBox, QT_TR_NOOP("Question")},
        {m_stationaryBigger, QT_TR_NOOP("Larger question, first part")},
        {m_stationarySmaller, QT_TR_NOOP("Smaller question, first part")},
        {m_fluidBigger, QT_TR_NOOP("Larger question")},
        {m_fluidSmaller, QT_TR_NOOP("Smaller question")},
        {m_answerBigger, QT_TR_NOOP("Larger answers")},
        {m_answerSmaller, QT_TR_NOOP("Smaller answers")},
        {m_leftJustify, QT_TR_NOOP("Answers to the left")},
        {m_centerJustify, QT_TR_NOOP("Answers centred")},
        {m_rightJustify, QT_TR_NOOP("Answers to the right")},
        {m_backward, QT_TR_NOOP("Previous question")},
        {m_forward, QT_TR_NOOP("Next question")},
        {m_decreaseDelay, QT_TR_NOOP("Decrease Time Delay")},
        {m_increaseDelay, QT_TR_NOOP("Increase Time Delay")},
        {m_readMe, QT_TR_NOOP("Read Me")},
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(tr(name));
}

// Tab goes through the page from the name and order to the question and its answers, then the step
// buttons, and the display adjustments last.
void QuorbelWindow::orderTabs()
{
    // The question, its answers and DONE or NEXT come first; the display
    // adjustments after them.
    // A question's picture and sound belong to it, between the question and its answers.
    QList<QWidget *> chain{m_nameBox,
                           m_inOrderOption,
                           m_randomOption,
                           m_stationaryBox,
                           m_fluidBox,
                           m_mediaPane->pictureView(),
                           m_mediaPane->soundButton()};
    for (QRadioButton *option : m_answers->options())
        chain << option;
    chain << m_selectDone << m_startNext << m_backward << m_forward << m_retakeWrong << m_closeButton
          << m_stationaryBigger << m_stationarySmaller << m_fluidBigger << m_fluidSmaller << m_answerBigger
          << m_answerSmaller << m_leftJustify << m_centerJustify << m_rightJustify << m_hideControls
          << m_decreaseDelay << m_increaseDelay << m_readMe;
    // Each widget is linked to the next one, so a chain of n widgets takes n - 1 calls.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i), chain.at(i + 1));
}

// The window's handlers receive the controls' signals; connections made here are not repeated
// anywhere else in this file.
void QuorbelWindow::connectControls()
{
    connect(m_readMe, &QToolButton::clicked, this, &QuorbelWindow::readMeRequested);
    connect(m_nameBox, &QLineEdit::textChanged, this, &QuorbelWindow::onNameChanged);
    connect(m_orderGroup, &OptionGroup::clicked, this, &QuorbelWindow::onOrderChosen);
    connect(m_closeButton, &QPushButton::clicked, this, &QuorbelWindow::closeProgram);
    connect(m_startNext, &QPushButton::clicked, this, &QuorbelWindow::onStartNext);
    connect(m_selectDone, &QPushButton::clicked, this, &QuorbelWindow::onSelectDone);
    connect(m_answers, &AnswerPanel::optionChosen, this, &QuorbelWindow::onOptionChosen);
    // Enter on an answer option moves the focus to SELECT/DONE and returns true. Any other key
    // returns false.
    for (QRadioButton *option : m_answers->options())
        KeyPressHandler::install(option, [this](int key) {
            if (key != KeyEnter)
                return false;
            moveFocusTo(m_selectDone);
            return true;
        });
    // The session moves the review and returns the step to show; the window only displays it.
    connect(m_backward, &QPushButton::clicked, this, [this] { showReview(m_session.reviewBack()); });
    connect(m_forward, &QPushButton::clicked, this, [this] { showReview(m_session.reviewForward()); });
    connect(m_retakeWrong, &QPushButton::clicked, this, &QuorbelWindow::onRetakeWrong);
    // The keyboard handler is not kept in a member; this is its only reference here.
    new QuizKeys(this, m_session, m_answers, {m_startNext, m_selectDone, m_backward, m_forward});

    // When the close timer runs out, the end of the program is asked for.
    connect(m_closeTimer, &QTimer::timeout, this, &QuorbelWindow::endRequested);
    connect(m_clockTimer, &QTimer::timeout, this, &QuorbelWindow::updateClock);
    connect(m_advanceTimer, &QTimer::timeout, this, &QuorbelWindow::onAdvance);
    // The timer stops itself before loading, so each start gives one load.
    connect(m_loadTimer, &QTimer::timeout, this, [this] {
        m_loadTimer->stop();
        loadPendingTest();
    });
}

// Most items only emit a request signal, and whatever connects to it does the work.
void QuorbelWindow::buildMenu()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFileMenu"));
    addMenuItem(file, QStringLiteral("mnuOpenTestItem"), tr("Take &Test"), this, [this] { onTakeTest(); });
    addMenuItem(file, QStringLiteral("mnuMakeTestItem"), tr("&Make Test"), this,
                [this] { Q_EMIT makeTestRequested(); });
    addMenuItem(file, QStringLiteral("mnuCombineTestsItem"), tr("&Combine Tests"), this,
                [this] { Q_EMIT combineTestsRequested(); });
    // false makes Save Test write a snapshot of the unfinished attempt, not a completed results
    // block.
    addMenuItem(file, QStringLiteral("mnuSaveTest"), tr("&Save Test"), this,
                [this] { writeResultsFile(false); });
    addMenuItem(file, QStringLiteral("mnuResumeTest"), tr("Res&ume Test"), this,
                [this] { Q_EMIT resumeTestRequested(); });
    // The action is kept so that resetControls can turn it off until a retake is possible.
    m_retakeAction = addMenuItem(file, QStringLiteral("mnuRetakeWrong"), tr("Retake &Wrong Answers"));
    connect(m_retakeAction, &QAction::triggered, this, &QuorbelWindow::onRetakeWrong);
    addMenuItem(file, QStringLiteral("mnuClassResults"), tr("Class &Results..."), this,
                [this] { Q_EMIT classResultsRequested(); });
    addMenuItem(file, QStringLiteral("mnuImportTests"), tr("&Import Tests..."), this,
                [this] { Q_EMIT importTestsRequested(); });
    addMenuItem(file, QStringLiteral("mnuExportTest"), tr("E&xport Test..."), this,
                [this] { Q_EMIT exportTestRequested(); });
    addMenuItem(file, QStringLiteral("mnuEditTest"), tr("&Edit Test..."), this,
                [this] { Q_EMIT editTestRequested(); });
    addMenuItem(file, QStringLiteral("mnuPrintTest"), tr("&Print Test..."), this,
                [this] { Q_EMIT printTestRequested(); });
    QAction *readAloud = addMenuItem(file, QStringLiteral("mnuReadAloud"), tr("Read &Aloud"), this,
                                     [this] { this->readAloud(); });
    readAloud->setShortcut(QKeySequence(Qt::Key_F5));
    // Exit emits exitChosen before closeProgram, so listeners hear of it before the close is asked
    // for.
    addMenuItem(file, QStringLiteral("mnuExitItem"), tr("E&xit"), this, [this] {
        Q_EMIT exitChosen();
        closeProgram();
    });

    // Minimize sits on the menu bar itself, not in a menu.
    QAction *minimize = menuBar()->addAction(tr("Mi&nimize"));
    minimize->setObjectName(QStringLiteral("mnuMinimize"));
    connect(minimize, &QAction::triggered, this, &QWidget::showMinimized);

    addHelpMenu(
        menuBar(), this, [this] { Q_EMIT readMeRequested(); }, [this] { Q_EMIT aboutRequested(); });
}

// The start-up state of the controls, which every further test starts from again.
void QuorbelWindow::reset()
{
    // The session is cleared first, so nothing the controls show afterwards belongs to the last
    // test.
    m_session.reset();
    resetControls();
}

// This is also the state for every later test. It reads m_retakeAction, m_adjustments, m_narrator
// and the time-limit timer, so it needs those made first.
void QuorbelWindow::resetControls()
{
    // A folder that cannot be made is told when something is written into it.
    static_cast<void>(m_tree.ensure());
    // The caption is cleared here, so nameStepButtons at the end finds it empty and names START by
    // what it is for.
    m_startNext->setText(QString());
    m_fluidBox->setText(QString());
    m_stationaryBox->setText(QString());
    m_readAloudWords.clear();
    // Close, the review buttons and Retake stay hidden and disabled until a test gives them a use.
    for (QPushButton *button : {m_closeButton, m_forward, m_backward, m_retakeWrong}) {
        button->hide();
        button->setEnabled(false);
    }
    m_retakeAction->setEnabled(false);
    m_answers->reset();
    // The pane beside the question goes until a test with pictures or sounds shows it again.
    showMediaPane(false);
    Q_EMIT hideAboutRequested();
    m_fluidBox->setReadOnly(true);
    m_stationaryBox->setReadOnly(true);
    m_answerFrame->setEnabled(false);
    m_orderFrame->setEnabled(true);
    m_selectDone->setEnabled(false);
    m_selectDone->hide();
    m_startNext->show();
    // START keeps the colour it started with: the green of a marked answer's NEXT
    // belongs to the test that is gone, and would stay on a button without a caption.
    if (m_startBackColor.isValid())
        setBackground(m_startNext, m_startBackColor);
    else
        m_startBackColor = background(m_startNext);
    // Nor does the last test's choice stay checked.
    m_answers->clearChoice();
    // The tallies and score are emptied as well as hidden, so a later show starts blank.
    m_correctTally->clear();
    m_totalQuestions->clear();
    m_scorePercent->clear();
    for (QWidget *shown : Widgets{m_nameStep, m_loadStep, m_orderStep, m_sizeNote})
        shown->show();
    // These are hidden because they share space with the step labels shown just above.
    for (QWidget *hidden : Widgets{m_scorePercent, m_correctCaption, m_testTitle, m_questionNumber,
                                   m_stationaryBox, m_fluidBox, m_totalCount, m_questionsCaption})
        hidden->hide();
    // The minute clock runs again even if it was stopped.
    m_clockTimer->start();
    // Whatever fonts the last test left, both question boxes go back to the bold comic family;
    // their sizes are not touched here.
    for (MultiLineBox *box : {m_fluidBox, m_stationaryBox}) {
        QFont font = box->font();
        font.setFamily(comicFamily());
        font.setBold(true);
        box->setFont(font);
    }
    // START stays disabled until checkReady finds a name, an order and a loaded test.
    m_startNext->setEnabled(false);
    m_fluidBox->setEnabled(false);
    m_adjustments->reset();
    setTextColor(m_questionNumber, colors::buttonText());
    // Stopping both timers keeps a pending close or a running time limit from firing on the new
    // state.
    m_closeTimer->stop();
    m_timeLimitTimer->stop();
    // The time left is hidden and its description emptied, so a screen reader says nothing of the
    // last attempt's time.
    m_timeLeft->hide();
    m_timeLeft->setAccessibleDescription(QString());
    // The clock is filled now, not at the next minute's tick.
    updateClock();
    // The last words are not spoken again by a screen reader that reads the window.
    m_narrator->clear();
    // The step buttons were emptied above, so both get the names that say what they are for.
    nameStepButtons();
}

} // namespace quorbel
