#include "mainwindow/quorbelwindow.h"

#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "quiz/scoring.h"
#include "quiz/testloader.h"
#include "results/resultsfile.h"
#include "toolkit/controls.h"
#include "toolkit/keypress.h"
#include "toolkit/multilinebox.h"
#include "toolkit/optiongroup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace quorbel {

namespace {
const QString Done = QStringLiteral("DONE");
const QString SelfRunner = QStringLiteral("self runner");
constexpr double FontStep = 2;
constexpr double SmallestFontBeforeStep = 7;
constexpr double LargestFontBeforeStep = 50;
constexpr int ShortestDelay = 1;
constexpr int LongestDelay = 10;

QRadioButton *makeOption(QWidget *parent, const QString &name, const QRect &place, const QFont &font)
{
    auto *option = new QRadioButton(parent);
    option->setObjectName(name);
    option->setGeometry(place);
    option->setFont(font);
    return option;
}
} // namespace

QuorbelWindow::QuorbelWindow(Program &program)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_program(program)
{
    setObjectName(QStringLiteral("Quorbel"));
    setWindowTitle(QStringLiteral("Quorbel"));
    setFont(comicFont(9.75));
    buildControls();
    buildMenu();
    load();
}

QuorbelWindow::~QuorbelWindow() = default;

void QuorbelWindow::showCentred()
{
    setFixedSize(sizeHint());
    centreOnScreen(this);
    show();
}

QString QuorbelWindow::questionNumberCaption() const
{
    return m_questionNumber->text();
}

void QuorbelWindow::buildControls()
{
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("QuorbelClientArea"));
    m_central->setFixedSize(twips(11595), twips(7845));
    setCentralWidget(m_central);
    QWidget *w = m_central;
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QFont windowFont = comicFont(9.75);

    m_label1 = makeLabel(w, QStringLiteral("Label1"), QString(), twipsRect(120, 120, 2895, 495),
                         comicFont(12), centred);
    m_label1->setFrameShape(QFrame::Box);
    m_of = makeLabel(w, QStringLiteral("of"), QStringLiteral("Questions:"), twipsRect(3120, 120, 975, 375),
                     windowFont);
    m_totalNumber = makeLabel(w, QStringLiteral("TotalNumber"), QString(), twipsRect(4200, 120, 735, 375),
                              comicFont(12), right);
    m_label14 = makeLabel(w, QStringLiteral("Label14"), QStringLiteral("Correct:"),
                          twipsRect(3120, 480, 855, 255), windowFont);
    m_answersCorrect = makeLabel(w, QStringLiteral("AnswersCorrect"), QString(),
                                 twipsRect(4080, 480, 855, 255), windowFont, right);
    m_label2 = makeLabel(w, QStringLiteral("Label2"), QStringLiteral("Name"), twipsRect(6720, 240, 735, 375),
                         comicFont(12), right);
    m_name = makeLineEdit(w, QStringLiteral("Text1(0)"), twipsRect(7560, 120, 3735, 525), comicFont(12),
                          Qt::AlignCenter);
    setBackground(m_name, colors::green());

    m_frame2 = new QGroupBox(w);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setGeometry(twipsRect(5040, -120, 1575, 855));
    m_frame2->setFont(comicFont(14.25));
    m_option5 =
        makeOption(m_frame2, QStringLiteral("Option5"), twipsRect(240, 240, 255, 315), comicFont(14.25));
    m_option6 =
        makeOption(m_frame2, QStringLiteral("Option6"), twipsRect(240, 480, 255, 315), comicFont(14.25));
    m_orderGroup = new OptionGroup(this);
    m_orderGroup->add(m_option5);
    m_orderGroup->add(m_option6);
    m_orderGroup->setSelectedSilently(0);
    m_label3 = makeLabel(m_frame2, QStringLiteral("Label3"), QStringLiteral("In Order"),
                         twipsRect(600, 240, 855, 255), windowFont);
    m_label4 = makeLabel(m_frame2, QStringLiteral("Label4"), QStringLiteral("Random"),
                         twipsRect(600, 480, 855, 255), windowFont);
    setBackground(m_label3, colors::green());
    setBackground(m_label4, colors::green());

    m_label13 = makeLabel(w, QStringLiteral("Label13"), QString(), twipsRect(120, 960, 1935, 615),
                          comicFont(21.75), centred);
    m_label5 = makeLabel(w, QStringLiteral("Label5"), QString(), twipsRect(1920, 960, 9375, 735),
                         comicFont(20.25, true, true), centred);
    m_label20 = makeLabel(w, QStringLiteral("Label20"),
                          QStringLiteral("Note - minimum 6 questions, maximum 300 questions (may vary)."),
                          twipsRect(1680, 1080, 8415, 375), comicFont(12));
    m_totalQuestions = makeLabel(w, QStringLiteral("TotalQuestions"), QString(),
                                 twipsRect(8280, 1440, 615, 255), windowFont, centred);
    m_label6 = makeLabel(w, QStringLiteral("Label6"), QStringLiteral("Step 1.  Enter Name of Student."),
                         twipsRect(1680, 1680, 6255, 375), comicFont(12));
    m_label7 = makeLabel(
        w, QStringLiteral("Label7"),
        QStringLiteral("Step 2.  Load Test.  (File-->Take Test-->Select Drive, Directory and Test)"),
        twipsRect(1680, 2040, 9615, 375), comicFont(12));
    m_label8 =
        makeLabel(w, QStringLiteral("Label8"), QStringLiteral("Step 3.  Choose 'In Order' or 'Random'."),
                  twipsRect(1680, 2400, 6255, 375), comicFont(12));
    m_questionNumber = makeLabel(w, QStringLiteral("QuestionNumber"), QString(),
                                 twipsRect(0, 2040, 1695, 735), comicFont(27.75), centred);

    m_text4 = makeMultiLineBox(w, QStringLiteral("Text4"), twipsRect(1920, 2040, 4455, 880), comicFont(18),
                               centred, false);
    setBackground(m_text4, colors::buttonFace());
    m_text3 = makeMultiLineBox(w, QStringLiteral("Text3"), twipsRect(6720, 2040, 4575, 880), comicFont(18),
                               centred, false);
    m_questionStationaryBigger =
        makeButton(w, QStringLiteral("QuestionStationaryBigger"), QStringLiteral("+"),
                   twipsRect(1680, 2040, 255, 430), comicFont(14.25));
    m_questionStationarySmaller =
        makeButton(w, QStringLiteral("QuestionStationarySmaller"), QStringLiteral("-"),
                   twipsRect(1680, 2490, 255, 430), comicFont(14.25));
    m_questionFluidBigger = makeButton(w, QStringLiteral("QuestionFluidBigger"), QStringLiteral("+"),
                                       twipsRect(6480, 2040, 255, 430), comicFont(14.25));
    m_questionFluidSmaller = makeButton(w, QStringLiteral("QuestionFluidSmaller"), QStringLiteral("-"),
                                        twipsRect(6480, 2490, 255, 430), comicFont(14.25));

    m_frame1 = new QGroupBox(w);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(twipsRect(1680, 2880, 9735, 4935));
    m_frame1->setFont(comicFont(14.25));
    QWidget *f = m_frame1;
    m_answerBigger = makeButton(f, QStringLiteral("AnswerBigger"), QStringLiteral("+"),
                                twipsRect(1440, 240, 255, 315), comicFont(14.25));
    m_leftJustify = makeButton(f, QStringLiteral("LeftJustify"), QStringLiteral("<-"),
                               twipsRect(2040, 240, 615, 315), comicFont(14.25));
    m_centerJustify = makeButton(f, QStringLiteral("CenterJustify"), QStringLiteral("--"),
                                 twipsRect(2640, 240, 615, 315), comicFont(14.25));
    m_rightJustify = makeButton(f, QStringLiteral("RightJustify"), QStringLiteral("->"),
                                twipsRect(3240, 240, 615, 315), comicFont(14.25));
    m_check1 = new QCheckBox(QStringLiteral("Check to hide form controls."), f);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(twipsRect(5760, 240, 3375, 315));
    m_check1->setFont(windowFont);
    m_answerGroup = new OptionGroup(this);
    const int answerTops[4] = {600, 1680, 2760, 3840};
    const int optionTops[4] = {720, 1800, 2880, 3960};
    for (int i = 0; i < 4; ++i) {
        m_option1[i] = makeOption(f, QStringLiteral("Option1(%1)").arg(i),
                                  twipsRect(240, optionTops[i], 8535, 795), comicFont(14.25));
        m_answerGroup->add(m_option1[i]);
        // Sits over its option, which stays visible to its left and around it.
        m_text2[i] =
            makeMultiLineBox(f, QStringLiteral("Text2(%1)").arg(i), twipsRect(720, answerTops[i], 8895, 975),
                             comicFont(14.25), Qt::AlignLeft, true);
    }
    m_answerSmaller = makeButton(w, QStringLiteral("AnswerSmaller"), QStringLiteral("-"),
                                 twipsRect(2880, 3120, 255, 315), comicFont(14.25));

    m_completeButton = makeButton(w, QStringLiteral("CompleteButton"), QStringLiteral("Close"),
                                  twipsRect(240, 3600, 1215, 375), comicFont(12));
    m_startNext = makeButton(w, QStringLiteral("StartNext"), QString(), twipsRect(240, 3840, 1215, 3255),
                             comicFont(14.25));
    m_selectDone = makeButton(w, QStringLiteral("SelectDone"), QString(), twipsRect(240, 3840, 1215, 3255),
                              comicFont(14.25));
    m_backward = makeButton(w, QStringLiteral("Backward"), QStringLiteral("<"),
                            twipsRect(240, 3840, 615, 3225), comicFont(18));
    m_forward = makeButton(w, QStringLiteral("Forward"), QStringLiteral(">"), twipsRect(840, 3840, 615, 3225),
                           comicFont(18));
    m_decreaseTimeDelay = makeButton(w, QStringLiteral("DecreaseTimeDelay"), QStringLiteral("-"),
                                     twipsRect(240, 7320, 255, 430), comicFont(14.25));
    m_decreaseTimeDelay->setToolTip(QStringLiteral("Decrease Time Delay"));
    m_label9 = makeLabel(w, QStringLiteral("Label9"), QStringLiteral("3"), twipsRect(480, 7320, 735, 495),
                         comicFont(14.25), centred);
    m_increaseTimeDelay = makeButton(w, QStringLiteral("IncreaseTimeDelay"), QStringLiteral("+"),
                                     twipsRect(1200, 7320, 255, 430), comicFont(14.25));
    m_increaseTimeDelay->setToolTip(QStringLiteral("Increase Time Delay"));

    // Never shown: its click builds the answer choices of the loaded test.
    m_generateSelections =
        makeButton(w, QStringLiteral("GenerateSelections"), QStringLiteral("New"), QRect(), font());
    m_generateSelections->hide();
    connect(m_generateSelections, &QPushButton::clicked, this, [this] {
        if (m_random)
            generateSelections(m_quiz, *m_random);
    });

    auto *ole = new QToolButton(w);
    ole->setObjectName(QStringLiteral("OLE1"));
    ole->setGeometry(twipsRect(9840, 1560, 495, 495));
    ole->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    ole->setAutoRaise(true);
    ole->setToolTip(QStringLiteral("Read Me"));
    connect(ole, &QToolButton::clicked, this, [this] { m_program.openReadMe(this); });

    // The buttons in the answer row stand above the frame they overlap, and
    // "Close" above the review buttons whose top it covers.
    m_answerSmaller->raise();
    m_completeButton->raise();

    m_timer1 = makeTimer(this, QStringLiteral("Timer1"), 100, true);
    m_timer2 = makeTimer(this, QStringLiteral("Timer2"), 60000);
    m_timer3 = makeTimer(this, QStringLiteral("Timer3"), 3000);
    m_timer4 = makeTimer(this, QStringLiteral("Timer4"), 100);

    // The answer options wait for the first START: before it there is no question to answer.
    for (QRadioButton *option : m_option1)
        option->setEnabled(false);

    connect(m_name, &QLineEdit::textChanged, this, &QuorbelWindow::onNameChanged);
    connect(m_orderGroup, &OptionGroup::clicked, this, &QuorbelWindow::onOrderChosen);
    connect(m_completeButton, &QPushButton::clicked, this, &QuorbelWindow::closeProgram);
    connect(m_startNext, &QPushButton::clicked, this, &QuorbelWindow::onStartNext);
    connect(m_selectDone, &QPushButton::clicked, this, &QuorbelWindow::onSelectDone);
    connect(m_answerGroup, &OptionGroup::clicked, this, &QuorbelWindow::onOptionChosen);
    for (QRadioButton *option : m_option1)
        KeyPressHandler::install(option, [this](int key) {
            if (key != KeyEnter)
                return false;
            moveFocusTo(m_selectDone);
            return true;
        });
    connect(m_backward, &QPushButton::clicked, this, &QuorbelWindow::onBackward);
    connect(m_forward, &QPushButton::clicked, this, &QuorbelWindow::onForward);
    connect(m_questionStationaryBigger, &QPushButton::clicked, this,
            [this] { resizeQuestionBox(m_text4, +1); });
    connect(m_questionStationarySmaller, &QPushButton::clicked, this,
            [this] { resizeQuestionBox(m_text4, -1); });
    connect(m_questionFluidBigger, &QPushButton::clicked, this, [this] { resizeQuestionBox(m_text3, +1); });
    connect(m_questionFluidSmaller, &QPushButton::clicked, this, [this] { resizeQuestionBox(m_text3, -1); });
    connect(m_answerBigger, &QPushButton::clicked, this, [this] { resizeAnswerBoxes(+1); });
    connect(m_answerSmaller, &QPushButton::clicked, this, [this] { resizeAnswerBoxes(-1); });
    connect(m_leftJustify, &QPushButton::clicked, this, [this] { alignAnswers(Qt::AlignLeft); });
    connect(m_centerJustify, &QPushButton::clicked, this, [this] { alignAnswers(Qt::AlignHCenter); });
    connect(m_rightJustify, &QPushButton::clicked, this, [this] { alignAnswers(Qt::AlignRight); });
    connect(m_decreaseTimeDelay, &QPushButton::clicked, this, [this] { changeDelay(-1); });
    connect(m_increaseTimeDelay, &QPushButton::clicked, this, [this] { changeDelay(+1); });
    connect(m_check1, &QCheckBox::clicked, this, &QuorbelWindow::onHideControls);

    connect(m_timer1, &QTimer::timeout, this, [this] { m_program.endProgram(); });
    connect(m_timer2, &QTimer::timeout, this, &QuorbelWindow::updateClock);
    connect(m_timer3, &QTimer::timeout, this, &QuorbelWindow::onAdvance);
    connect(m_timer4, &QTimer::timeout, this, [this] {
        m_timer4->stop();
        loadTest();
    });
}

void QuorbelWindow::buildMenu()
{
    auto addItem = [this](QMenu *menu, const QString &name, const QString &text, auto handler) {
        connect(addMenuItem(menu, name, text), &QAction::triggered, this, handler);
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFileMenu"));
    addItem(file, QStringLiteral("mnuOpenTestItem"), QStringLiteral("Take &Test"), [this] { onTakeTest(); });
    addItem(file, QStringLiteral("mnuMakeTestItem"), QStringLiteral("&Make Test"),
            [this] { m_program.showCreator(); });
    addItem(file, QStringLiteral("mnuCombineTestsItem"), QStringLiteral("&Combine Tests"),
            [this] { m_program.showCombiner(); });
    addItem(file, QStringLiteral("mnuSaveTest"), QStringLiteral("&Save Test"),
            [this] { writeResultsFile(false); });
    // Kept for the layout teachers know; an unfinished test is never read back.
    addItem(file, QStringLiteral("mnuResumeTest"), QStringLiteral("Res&ume Test"), [] {});
    addItem(file, QStringLiteral("mnuExitItem"), QStringLiteral("E&xit"), [this] { closeProgram(); });

    QAction *minimize = menuBar()->addAction(QStringLiteral("Mi&nimize"));
    minimize->setObjectName(QStringLiteral("mnuMinimize"));
    connect(minimize, &QAction::triggered, this, &QWidget::showMinimized);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpItem"));
    addItem(help, QStringLiteral("mnuReadmeItem"), QStringLiteral("&Read Me"),
            [this] { m_program.openReadMe(this); });
    addItem(help, QStringLiteral("mnuAboutItem"), QStringLiteral("A&bout"),
            [this] { m_program.showAbout(); });
}

void QuorbelWindow::load()
{
    m_program.tree().ensure();
    m_check1->setEnabled(false);
    if (m_label9->text() == QLatin1String("3"))
        m_quiz.timedelay = 3;
    m_label9->setEnabled(false);
    m_startNext->setText(QString());
    m_quiz.testloaded.clear();
    m_text3->setText(QString());
    m_text4->setText(QString());
    m_quiz.clearLists();
    m_quiz.orderchosen = Done;
    m_completeButton->hide();
    m_completeButton->setEnabled(false);
    m_quiz.testfinished = 0;
    m_quiz.correctcount = 0;
    m_forward->hide();
    m_forward->setEnabled(false);
    m_backward->hide();
    m_backward->setEnabled(false);
    m_program.hideAbout();
    m_text3->setReadOnly(true);
    m_text4->setReadOnly(true);
    for (MultiLineBox *box : m_text2) {
        box->setReadOnly(true);
        box->setText(QString());
    }
    m_frame1->setEnabled(false);
    m_frame2->setEnabled(true);
    m_selectDone->setEnabled(false);
    m_selectDone->hide();
    m_startNext->show();
    m_startBackColor = background(m_startNext);
    m_answersCorrect->clear();
    m_totalQuestions->clear();
    m_label6->show();
    m_label7->show();
    m_label8->show();
    m_label9->hide();
    m_label13->clear();
    m_label13->hide();
    m_label14->hide();
    m_label20->show();
    m_timer2->start();
    m_label5->hide();
    m_questionNumber->hide();
    m_text4->hide();
    m_text3->hide();
    for (MultiLineBox *box : {m_text3, m_text4}) {
        QFont font = box->font();
        font.setFamily(QStringLiteral("Comic Sans MS"));
        font.setBold(true);
        box->setFont(font);
    }
    m_totalNumber->hide();
    m_of->hide();
    m_startNext->setEnabled(false);
    m_text3->setEnabled(false);
    for (QPushButton *button : {m_questionStationaryBigger, m_questionStationarySmaller,
                                m_questionFluidBigger, m_questionFluidSmaller}) {
        button->setEnabled(false);
        button->hide();
    }
    for (QPushButton *button : {m_answerBigger, m_answerSmaller, m_rightJustify, m_centerJustify,
                                m_leftJustify, m_increaseTimeDelay, m_decreaseTimeDelay})
        button->setEnabled(false);
    for (QRadioButton *option : m_option1)
        setBackground(option, colors::buttonFace());
    setTextColor(m_questionNumber, colors::buttonText());
    m_timer1->stop();
    updateClock();
}

void QuorbelWindow::refuseTest(const QString &message)
{
    m_program.env().showMessage(QStringLiteral("Take Test"), message);
}

void QuorbelWindow::loadTest()
{
    if (m_quiz.testloaded == Done)
        return;
    LoadTestFile *chooser = m_program.chooser().get();
    const QString path = QDir(chooser->currentFolder()).filePath(chooser->selectedFileName());
    const TestFileContents contents = readTestFile(path);
    if (contents.status != ReadStatus::Ok) {
        refuseTest(contents.error);
        return;
    }
    // A test too short to offer real choices is refused here, leaving the window
    // as it was, so the student can simply pick another one.
    if (contents.questions.size() < MinimumQuestions) {
        refuseTest(QStringLiteral(
                       "“%1” cannot be taken: it has %2 question(s), and a test needs at least %3 questions.")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(contents.questions.size())
                       .arg(MinimumQuestions));
        return;
    }

    m_label6->hide();
    m_label7->hide();
    m_label8->hide();
    m_totalQuestions->hide();
    m_label13->show();
    m_answersCorrect->show();
    m_quiz.testlocationfile = path;
    m_label5->setText(contents.title);
    storeQuestions(m_quiz, contents.questions);
    m_questionNumber->setText(QString::number(m_quiz.firstquestion + 1));
    m_totalNumber->setText(QString::number(m_quiz.lastquestion + 1));

    m_random.emplace(m_program.env().seed());
    drawOrder(m_quiz, *m_random);
    press(m_generateSelections);
    m_quiz.currentquestion = 0;

    m_frame1->setEnabled(true);
    m_label5->show();
    m_text4->show();
    m_text3->show();
    m_label20->hide();
    if (!m_check1->isChecked())
        for (QPushButton *button : {m_questionStationaryBigger, m_questionStationarySmaller,
                                    m_questionFluidBigger, m_questionFluidSmaller})
            button->show();
    m_questionNumber->show();
    m_totalNumber->show();
    m_of->show();
    m_quiz.testloaded = Done;
    m_name->setReadOnly(false);
    checkReady();
}

void QuorbelWindow::onNameChanged()
{
    setBackground(m_name, colors::windowBackground());
    if (m_name->text().isEmpty()) {
        m_startNext->setText(QString());
        m_startNext->setEnabled(false);
        setBackground(m_name, colors::green());
    }
    checkReady();
}

void QuorbelWindow::onOrderChosen(int index)
{
    Q_UNUSED(index)
    setBackground(m_label3, colors::buttonFace());
    setBackground(m_label4, colors::buttonFace());
    m_quiz.orderchosen = Done;
    checkReady();
}

void QuorbelWindow::checkReady()
{
    if (m_name->text().isEmpty() || m_quiz.orderchosen != Done || m_quiz.testloaded != Done)
        return;
    setBackground(m_name, colors::windowBackground());
    setBackground(m_label3, colors::buttonFace());
    setBackground(m_label4, colors::buttonFace());
    setBackground(m_startNext, colors::buttonFace());
    m_startNext->show();
    m_startNext->setText(QStringLiteral("START"));
    m_startNext->setEnabled(true);
    m_name->setFocusPolicy(Qt::ClickFocus);
    m_answerGroup->clearAll();
    if (!m_check1->isChecked())
        m_label9->show();
}

void QuorbelWindow::updateClock()
{
    m_quiz.datetimestamp = dateTimeText(m_program.env().now());
    m_label1->setText(clockCaption(m_quiz.datetimestamp));
}

void QuorbelWindow::closeProgram()
{
    m_forward->setEnabled(false);
    m_backward->setEnabled(false);
    for (MultiLineBox *box : m_text2)
        box->setText(QString());
    m_text3->setText(QString());
    m_text4->setText(QString());
    m_questionNumber->clear();
    m_totalNumber->clear();
    for (QRadioButton *option : m_option1)
        option->setEnabled(false);
    m_selectDone->setEnabled(false);
    m_selectDone->setText(QString());
    m_timer1->start();
}

void QuorbelWindow::closeEvent(QCloseEvent *event)
{
    // The window has no close box; any other request to close it ends the program properly.
    event->ignore();
    closeProgram();
}

bool QuorbelWindow::inOrder() const
{
    return m_option5->isChecked();
}

bool QuorbelWindow::isSelfRunner() const
{
    return m_name->text() == SelfRunner;
}

void QuorbelWindow::setAdjustmentsEnabled(bool enabled)
{
    m_label9->setEnabled(enabled);
    m_check1->setEnabled(enabled);
    for (QPushButton *button :
         {m_leftJustify, m_centerJustify, m_rightJustify, m_increaseTimeDelay, m_decreaseTimeDelay,
          m_questionStationaryBigger, m_questionStationarySmaller, m_questionFluidBigger,
          m_questionFluidSmaller, m_answerBigger, m_answerSmaller})
        button->setEnabled(enabled);
}

void QuorbelWindow::onStartNext()
{
    if (m_name->text().isEmpty() || m_quiz.orderchosen != Done || m_quiz.testloaded != Done) {
        m_startNext->setText(QString());
        m_startNext->setEnabled(false);
        return;
    }
    m_timer3->stop();
    m_frame2->setEnabled(false);
    m_name->setReadOnly(true);
    setAdjustmentsEnabled(true);
    m_text3->setEnabled(true);
    for (MultiLineBox *box : m_text2)
        setTextColor(box, colors::black());
    m_selectDone->setText(QStringLiteral("SELECT"));
    m_selectDone->setEnabled(false);
    m_selectDone->show();
    m_startNext->setText(QString());
    m_startNext->setEnabled(false);
    m_startNext->hide();
    setBackground(m_startNext, m_startBackColor);
    m_answerGroup->clearAll();
    for (QRadioButton *option : m_option1) {
        option->setEnabled(true);
        setBackground(option, colors::buttonFace());
    }
    if (m_quiz.testfinished == 1) {
        closeProgram();
        return;
    }
    showStep();
    if (isSelfRunner() && !m_answeringAutomatically)
        answerAutomatically();
}

void QuorbelWindow::showStep()
{
    const int k = m_quiz.currentquestion;
    m_questionNumber->setText(QString::number(k + 1));
    m_totalNumber->setText(QString::number(m_quiz.lastquestion + 1));
    const int q = questionAtStep(m_quiz, k, inOrder());
    m_text4->setText(m_quiz.data2.at(q));
    m_text3->setText(m_quiz.data3.at(q));
    for (int j = 0; j < 4; ++j) {
        m_text2[j]->setText(m_quiz.selectionPosition[j].at(q));
        // A choice the test had no answer for cannot be picked.
        if (j >= m_quiz.choicesOf(q))
            m_option1[j]->setEnabled(false);
    }

    m_quiz.testQuestionStationary.set(k, m_text4->text());
    m_quiz.testQuestionFluid.set(k, m_text3->text());
    for (int j = 0; j < 4; ++j)
        m_quiz.testPosition[j].set(k, m_text2[j]->text());
    const QString fluid = m_quiz.testQuestionFluid.at(k);
    for (int i = m_quiz.firstquestion; i <= m_quiz.lastquestion; ++i)
        if (m_quiz.data3.at(i) == fluid)
            m_quiz.correctAnswer.set(k, m_quiz.data4.at(i));
}

void QuorbelWindow::onOptionChosen(int index)
{
    if (m_quiz.testfinished != 0)
        return;
    m_quiz.chosenoption = index;
    m_startNext->setEnabled(false);
    m_selectDone->setText(Done);
    m_selectDone->setEnabled(true);
    m_selectDone->show();
    if (isSelfRunner() && !m_answeringAutomatically)
        onSelectDone();
}

void QuorbelWindow::onSelectDone()
{
    const int k = m_quiz.currentquestion;
    const int q = questionAtStep(m_quiz, k, inOrder());
    m_timer3->start();
    for (QRadioButton *option : m_option1)
        option->setEnabled(false);
    m_selectDone->setText(QString());
    m_selectDone->setEnabled(false);
    m_selectDone->hide();
    m_startNext->setEnabled(true);
    m_startNext->show();
    setBackground(m_startNext, colors::green());

    int correct = 3;
    for (int j = 0; j < 3; ++j) {
        if (m_text2[j]->text() == m_quiz.data4.at(q)) {
            correct = j;
            break;
        }
    }
    const int chosen = m_quiz.chosenoption;
    m_quiz.answerChosen.set(k, m_text2[chosen]->text());
    if (correct == chosen) {
        ++m_quiz.correctcount;
        m_quiz.correctHolder.set(k, QStringLiteral("Correct"));
    } else {
        m_quiz.correctHolder.set(k, QStringLiteral("Wrong"));
    }
    m_quiz.percentscore = percentScore(m_quiz.correctcount, k + 1);
    m_label14->show();
    m_answersCorrect->setText(QStringLiteral("%1/%2").arg(m_quiz.correctcount).arg(k + 1));
    m_label13->setText(scoreText(m_quiz.percentscore) + QStringLiteral(" %"));
    setTextColor(m_text2[correct], colors::green());
    const bool chosenIsCorrect = m_text2[chosen]->text() == m_quiz.correctAnswer.at(k);
    if (!chosenIsCorrect)
        setBackground(m_option1[chosen], colors::red());

    m_quiz.currentquestion = k + 1;
    if (m_quiz.testfinished == 0 && m_quiz.currentquestion > m_quiz.lastquestion) {
        m_quiz.currentquestion = m_quiz.lastquestion;
        setTextColor(m_questionNumber, chosenIsCorrect ? colors::green() : colors::red());
        m_selectDone->setEnabled(false);
        m_quiz.testfinished = 1;
        m_startNext->setEnabled(false);
        m_startNext->hide();
        for (QPushButton *button : {m_forward, m_backward, m_completeButton}) {
            button->show();
            button->setEnabled(true);
        }
        writeResultsFile(true);
        return;
    }
    m_startNext->setText(QStringLiteral("NEXT"));
    if (isSelfRunner() && !m_answeringAutomatically)
        onStartNext();
}

void QuorbelWindow::answerAutomatically()
{
    // One loop for the whole test instead of handlers calling each other per
    // question, so even the largest test never deepens the call stack.
    m_answeringAutomatically = true;
    while (m_quiz.testfinished == 0 && m_quiz.testloaded == Done) {
        const QString correct = m_quiz.correctAnswer.at(m_quiz.currentquestion);
        int option = -1;
        for (int j = 0; j < 4 && option < 0; ++j)
            if (m_text2[j]->text() == correct && m_option1[j]->isEnabled())
                option = j;
        if (option < 0)
            break;
        m_answerGroup->select(option);
        onSelectDone();
        if (m_quiz.testfinished != 0)
            break;
        onStartNext();
    }
    m_answeringAutomatically = false;
}

void QuorbelWindow::onAdvance()
{
    m_timer3->stop();
    m_program.env().beep();
    if (m_quiz.testfinished == 0) {
        checkReady();
        onStartNext();
    }
}

void QuorbelWindow::onBackward()
{
    --m_quiz.currentquestion;
    if (m_quiz.currentquestion < m_quiz.firstquestion)
        m_quiz.currentquestion = m_quiz.lastquestion;
    showReviewQuestion();
}

void QuorbelWindow::onForward()
{
    ++m_quiz.currentquestion;
    if (m_quiz.currentquestion > m_quiz.lastquestion)
        m_quiz.currentquestion = m_quiz.firstquestion;
    showReviewQuestion();
}

void QuorbelWindow::showReviewQuestion()
{
    const int k = m_quiz.currentquestion;
    m_questionNumber->setText(QString::number(k + 1));
    m_text4->setText(m_quiz.testQuestionStationary.at(k));
    m_text3->setText(m_quiz.testQuestionFluid.at(k));
    for (int j = 0; j < 4; ++j)
        m_text2[j]->setText(m_quiz.testPosition[j].at(k));
    m_answerGroup->clearAll();
    for (int j = 0; j < 4; ++j) {
        setTextColor(m_text2[j], colors::windowText());
        setBackground(m_option1[j], colors::buttonFace());
    }
    const QString correct = m_quiz.correctAnswer.at(k);
    const QString chosen = m_quiz.answerChosen.at(k);
    for (int j = 0; j < 4; ++j) {
        if (m_text2[j]->text() == correct) {
            setTextColor(m_text2[j], colors::green());
            setTextColor(m_questionNumber, colors::green());
        }
    }
    for (int j = 0; j < 4; ++j) {
        if (m_text2[j]->text() == chosen) {
            // Display only: the options are disabled and the choice handling ignores a finished test.
            m_answerGroup->setSelectedSilently(j);
            if (m_text2[j]->text() != correct)
                setTextColor(m_questionNumber, colors::red());
        }
    }
}

void QuorbelWindow::onTakeTest()
{
    LoadTestFile *chooser = m_program.chooser().get();
    chooser->setEnabled(true);
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
    m_startNext->setEnabled(false);
    m_selectDone->setEnabled(false);
}

void QuorbelWindow::writeResultsFile(bool finished)
{
    m_quiz.datetimestamp = makeStamp(dateTimeText(m_program.env().now()));
    const QString cleanedName = cleanStudentName(m_name->text());
    if (cleanedName != m_name->text())
        m_name->setText(cleanedName);

    ResultsBlock block;
    block.finished = finished;
    block.countText = m_totalNumber->text();
    block.scoreText = scoreText(m_quiz.percentscore);
    block.cleanedName = cleanedName;
    block.stamp = m_quiz.datetimestamp;
    block.title = m_label5->text();
    block.records = resultsRecords(m_quiz, finished, inOrder());
    const QString chooserFolder = m_program.chooser().get()->currentFolder();
    const ResultsWriteOutcome outcome = appendResultsBlock(block, chooserFolder, m_program.tree().results());
    if (!outcome.path.isEmpty())
        m_quiz.resultsfile = outcome.path;
    if (!outcome.message.isEmpty())
        m_program.env().showMessage(QStringLiteral("Results"), outcome.message);
}

void QuorbelWindow::resizeQuestionBox(MultiLineBox *box, int step)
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
    for (MultiLineBox *box : m_text2)
        resizeQuestionBox(box, step);
}

void QuorbelWindow::alignAnswers(Qt::Alignment alignment)
{
    for (MultiLineBox *box : m_text2)
        box->setTextAlignment(alignment);
}

void QuorbelWindow::changeDelay(int step)
{
    if (step < 0 && m_quiz.timedelay > ShortestDelay)
        --m_quiz.timedelay;
    else if (step > 0 && m_quiz.timedelay < LongestDelay)
        ++m_quiz.timedelay;
    m_timer3->setInterval(1000 * m_quiz.timedelay);
    m_label9->setText(QString::number(m_quiz.timedelay));
}

QList<QWidget *> QuorbelWindow::hideableControls() const
{
    return {m_answerBigger,
            m_answerSmaller,
            m_rightJustify,
            m_centerJustify,
            m_leftJustify,
            m_increaseTimeDelay,
            m_decreaseTimeDelay,
            m_label9,
            m_questionStationaryBigger,
            m_questionStationarySmaller,
            m_questionFluidBigger,
            m_questionFluidSmaller};
}

void QuorbelWindow::onHideControls()
{
    const bool hide = m_check1->isChecked();
    for (QWidget *control : hideableControls())
        control->setVisible(!hide);
}

} // namespace quorbel
