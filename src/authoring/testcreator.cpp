/*
 * A window in which a teacher types a test question by question and then saves it. Each stored
 * question appends its number, stationary part, fluid part and answer to the four one-line lists,
 * so row n of every list belongs to question n+1. writeTest reads the rows back, up to
 * m_questionCount, and hands them to saveNewTest. Key handlers run before the boxes see a key, and
 * Enter moves the focus from name to stationary part, fluid part and answer, then stores the
 * question. load() empties everything; closeCreator, used by Exit and by a successful save, calls
 * it and then hides the window. Read Me, About and Combine Tests are only signalled for another
 * object to open.
 */
#include "authoring/testcreator.h"

#include "checker/checker.h"
#include "combine/combine.h"
#include "combine/newtest.h"
#include "combine/testname.h"
#include "environment/environment.h"
#include "environment/foldertree.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/keypress.h"
#include "toolkit/multilinebox.h"
#include "toolkit/screenfit.h"
#include "toolkit/textdirection.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace quorbel {

namespace {
// A list box one line high: it shows the one entry it has selected. Its height is
// fitted to exactly one row, its place kept, so no sliver of the next entry shows.
QListWidget *makeOneLineList(QWidget *parent, const QString &name, const QRect &place)
{
    // The delegate and font are set before measuring, so the measured row matches the rows the
    // list will really show.
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setFont(comicFont(12));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    // A stored part reads in its own direction, whatever the interface's.
    list->setItemDelegate(new ReadingDirectionDelegate(list));
    list->ensurePolished();
    // A throwaway "Xg" entry, with a tall letter and a descender, gives the row height. It is
    // removed at once.
    list->addItem(QStringLiteral("Xg"));
    const int row = list->sizeHintForRow(0);
    list->clear();
    // The height becomes one row plus the frame above and below it. If no height could be
    // measured, the list keeps the height it was placed with.
    if (row > 0)
        list->setFixedHeight(row + 2 * list->frameWidth());
    return list;
}

// Selects the first entry holding exactly the text, so the one line shows that text.
void showFirstEntryOf(QListWidget *list, const QString &text)
{
    // Only the first match is selected. When a stationary part is reused, say "The Capital of :"
    // for questions 1 and 2, storing question 2 shows row 0 again, which holds the same text.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text) {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}
} // namespace

TestCreator::TestCreator(const Environment &env, const FolderTree &tree, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_env(env), m_tree(tree)
{
    setObjectName(QStringLiteral("TestCreator"));
    setWindowTitle(tr("Test Creator for Quorbel"));
    // The controls and the menu bar exist before setFixedSize(sizeHint()), so the fixed size
    // covers the menu bar as well as the fixed client area.
    buildControls();
    buildMenu();
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    fitWindowToScreen(this);
    load();
}

void TestCreator::buildControls()
{
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("TestCreatorClientArea"));
    // This fixed client size sets the size of the whole window through sizeHint.
    w->setFixedSize(twips(10635), twips(8505));
    setCentralWidget(w);
    const QFont label = comicFont(12);
    const QFont box = comicFont(14.25);
    const Qt::Alignment centred = Qt::AlignCenter;

    makeLabel(w, QStringLiteral("Label9"), tr("Note - "), twipsRect(240, 240, 1080, 375), label,
              Qt::AlignRight | Qt::AlignTop);
    makeLabel(w, QStringLiteral("Label8"), tr("Minimum 6 questions, maximum 300 questions (may vary)."),
              twipsRect(1320, 120, 9135, 375), label);
    makeLabel(w, QStringLiteral("Label11"), tr("Double quotes (\") will be replaced with single (')."),
              twipsRect(1320, 480, 9135, 375), label);
    // The folder is named as it really is on this machine, not by its old drive letter.
    makeLabel(w, QStringLiteral("Label12"),
              tr("( saved in \"%1\" folder  )").arg(QDir::toNativeSeparators(m_tree.newTest())),
              twipsRect(1320, 840, 9135, 690), label);
    makeLabel(w, QStringLiteral("Label7"), tr("Test Name - characters not allowed:   \\/:*?\"<>| "),
              twipsRect(1320, 1560, 9135, 375), label);
    m_testName = makeLineEdit(w, QStringLiteral("TestName"), twipsRect(1320, 1920, 9135, 525), box);

    makeLabel(w, QStringLiteral("Label1"), tr("b.)  Stationary Part of Question"),
              twipsRect(1320, 2520, 4335, 375), label);
    makeLabel(w, QStringLiteral("Label3"), tr("(The Capital of : )"), twipsRect(1320, 2880, 2280, 375),
              label);
    makeLabel(w, QStringLiteral("Label2"), tr("c.)  Fluid Part of Question"),
              twipsRect(5880, 2520, 4575, 375), label);
    makeLabel(w, QStringLiteral("Label4"), tr("(Alabama)"), twipsRect(5880, 2880, 4575, 375), label);
    m_reuseStationary = new QCheckBox(tr("Check to Re-Use"), w);
    m_reuseStationary->setObjectName(QStringLiteral("Check1"));
    m_reuseStationary->setGeometry(twipsRect(3600, 2880, 2055, 255));
    m_reuseStationary->setFont(comicFont(9.75));
    // Re-use starts checked, so by default a stored question keeps its stationary part for the
    // next one.
    m_reuseStationary->setChecked(true);

    makeLabel(w, QStringLiteral("Label17"), QStringLiteral("a.)"), twipsRect(240, 2880, 855, 375), label);
    m_questionNumber = makeLabel(w, QStringLiteral("QuestionNumber"), QStringLiteral("1"),
                                 twipsRect(120, 3360, 975, 735), comicFont(15.75), centred);
    m_questionNumber->setFrameShape(QFrame::Box);

    m_questionStationary = makeMultiLineBox(w, QStringLiteral("QuestionStationary"),
                                            twipsRect(1320, 3240, 4335, 1005), box, centred, true);
    m_questionFluid = makeMultiLineBox(w, QStringLiteral("QuestionFluid"), twipsRect(5880, 3240, 4575, 1005),
                                       box, centred, true);

    makeLabel(w, QStringLiteral("Label5"), tr("d.)  Answer"), twipsRect(1320, 4320, 9135, 375), label);
    makeLabel(w, QStringLiteral("Label6"), tr("(Montgomery)"), twipsRect(1320, 4680, 9135, 375), label);
    m_answer =
        makeMultiLineBox(w, QStringLiteral("Answer"), twipsRect(1320, 5040, 9135, 1035), box, centred, true);

    makeLabel(w, QStringLiteral("Label10"), tr("Feedback"), twipsRect(120, 6120, 1575, 375), comicFont(9.75));
    // The four lists sit 480 twips apart, each with a letter label from a to d named Label13 to
    // Label16.
    const int listTops[4] = {6480, 6960, 7440, 7920};
    const QString letters[4] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("d")};
    for (int i = 0; i < 4; ++i) {
        makeLabel(w, QStringLiteral("Label%1").arg(13 + i), letters[i], twipsRect(120, listTops[i], 375, 375),
                  label, centred);
        m_entryLists[i] =
            makeOneLineList(w, QStringLiteral("Data%1").arg(i + 1), twipsRect(480, listTops[i], 6135, 405));
    }

    m_nextQuestion =
        makeButton(w, QStringLiteral("NextQuestion"), tr("Next"), twipsRect(6840, 6480, 3615, 855), box);
    m_done = makeButton(w, QStringLiteral("Done"), tr("DONE"), twipsRect(6840, 7440, 3615, 855), box);

    m_readMe = new QToolButton(w);
    m_readMe->setObjectName(QStringLiteral("OLE1"));
    m_readMe->setGeometry(twipsRect(9840, 360, 495, 495));
    m_readMe->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_readMe->setAutoRaise(true);
    m_readMe->setToolTip(tr("Read Me"));

    QWidget::setTabOrder(m_testName, m_questionStationary);
    QWidget::setTabOrder(m_questionStationary, m_questionFluid);
    QWidget::setTabOrder(m_questionFluid, m_answer);
    QWidget::setTabOrder(m_answer, m_nextQuestion);
    QWidget::setTabOrder(m_nextQuestion, m_done);

    connect(m_readMe, &QToolButton::clicked, this, [this] { Q_EMIT readMeRequested(); });
    connect(m_nextQuestion, &QPushButton::clicked, this, &TestCreator::storeQuestion);
    connect(m_done, &QPushButton::clicked, this, &TestCreator::writeTest);
    connect(m_questionFluid, &MultiLineBox::textChanged, this, &TestCreator::onFluidChanged);
    connect(m_answer, &MultiLineBox::textChanged, this, &TestCreator::onAnswerChanged);
    // Each handler returns true to swallow the key before the box sees it, and false to let it
    // through.
    KeyPressHandler::install(m_testName, [this](int key) { return onTestNameKey(key); });
    KeyPressHandler::install(m_questionStationary, [this](int key) { return onStationaryKey(key); });
    KeyPressHandler::install(m_questionFluid, [this](int key) { return onFluidKey(key); });
    KeyPressHandler::install(m_answer, [this](int key) { return onAnswerKey(key); });
    nameControls();
}

void TestCreator::nameControls()
{
    // The labels above the boxes are not their buddies (their letters are no shortcuts),
    // so each box is named here for screen readers.
    m_testName->setAccessibleName(tr("Test name"));
    m_testName->setAccessibleDescription(tr("Characters not allowed: \\ / : * ? \" < > |"));
    m_questionNumber->setAccessibleName(tr("Question number"));
    m_questionStationary->setAccessibleName(tr("Stationary part of question"));
    m_questionStationary->setAccessibleDescription(tr("For example: The Capital of :"));
    m_questionFluid->setAccessibleName(tr("Fluid part of question"));
    m_questionFluid->setAccessibleDescription(tr("For example: Alabama"));
    m_answer->setAccessibleName(tr("Answer"));
    m_answer->setAccessibleDescription(tr("For example: Montgomery"));
    m_reuseStationary->setAccessibleDescription(tr("Keeps the stationary part for the next question"));
    m_entryLists[0]->setAccessibleName(tr("Stored questions: numbers"));
    m_entryLists[1]->setAccessibleName(tr("Stored questions: stationary parts"));
    m_entryLists[2]->setAccessibleName(tr("Stored questions: fluid parts"));
    m_entryLists[3]->setAccessibleName(tr("Stored questions: answers"));
    m_nextQuestion->setAccessibleDescription(tr("Stores this question and starts the next"));
    m_done->setAccessibleDescription(tr("Saves the test"));
    m_readMe->setAccessibleName(tr("Read Me"));
}

void TestCreator::buildMenu()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFileMenu"));
    addMenuItem(file, QStringLiteral("mnuCombineTestsItem"), tr("&Combine Tests"), this,
                [this] { Q_EMIT combineTestsRequested(); });
    // Exit only clears and hides the Test Creator; the program keeps running.
    addMenuItem(file, QStringLiteral("mnuExitItem"), tr("E&xit"), this, [this] { closeCreator(); });

    addHelpMenu(
        menuBar(), this, [this] { Q_EMIT readMeRequested(); }, [this] { Q_EMIT aboutRequested(); });
}

void TestCreator::load()
{
    for (QWidget *box : {static_cast<QWidget *>(m_testName), static_cast<QWidget *>(m_questionStationary),
                         static_cast<QWidget *>(m_questionFluid), static_cast<QWidget *>(m_answer)})
        box->setEnabled(true);
    m_testName->setText(QString());
    m_questionStationary->setText(QString());
    m_questionFluid->setText(QString());
    m_answer->setText(QString());
    for (QListWidget *list : m_entryLists)
        list->clear();
    // The about box is asked to hide whenever the creator is reset.
    Q_EMIT hideAboutRequested();
    // With nothing stored and the boxes empty, neither DONE nor Next is offered.
    m_done->setEnabled(false);
    m_nextQuestion->setEnabled(false);
    m_questionCount = 0;
    m_questionNumber->setText(QStringLiteral("1"));
}

void TestCreator::closeCreator()
{
    // Stored questions not yet written are dropped here, both when the window closes and after a
    // save.
    load();
    moveFocusTo(m_testName);
    hide();
}

void TestCreator::updateNextButton()
{
    // Blanks count as text: only an empty box holds the button back.
    m_nextQuestion->setEnabled(!m_testName->text().isEmpty() && !m_questionStationary->text().isEmpty() &&
                               !m_questionFluid->text().isEmpty() && !m_answer->text().isEmpty());
}

// The key handlers run before the key reaches the box, so the button is judged by
// the text as it was before the key. Enter never reaches a box: a line break in a
// stored part would split its record in the test file.
bool TestCreator::onTestNameKey(int keyAscii)
{
    // Enter from the name goes to the stationary part while that is empty. Otherwise, for example
    // when a reused part is already there, it goes straight to the fluid part.
    if (keyAscii == KeyEnter)
        moveFocusTo(m_questionStationary->text().isEmpty() ? m_questionStationary : m_questionFluid);
    updateNextButton();
    // Only Enter is swallowed. Every other key still reaches the name box.
    return keyAscii == KeyEnter;
}

bool TestCreator::onStationaryKey(int keyAscii)
{
    if (keyAscii == KeyEnter)
        moveFocusTo(m_questionFluid);
    updateNextButton();
    return keyAscii == KeyEnter;
}

bool TestCreator::onFluidKey(int keyAscii)
{
    // Other keys pass through, and Next is judged again by onFluidChanged once the text has
    // changed.
    if (keyAscii != KeyEnter)
        return false;
    moveFocusTo(m_answer);
    return true;
}

bool TestCreator::onAnswerKey(int keyAscii)
{
    if (keyAscii != KeyEnter)
        return false;
    // Stores even while Next is disabled: nothing is validated.
    storeQuestion();
    return true;
}

void TestCreator::onFluidChanged()
{
    // With nothing half-typed the stored questions may be written.
    m_done->setEnabled(m_questionFluid->text().isEmpty() && m_answer->text().isEmpty());
    updateNextButton();
}

// Any change to the answer disables DONE, even deleting it back to empty. DONE then returns only
// with the next store or a fluid change that leaves both boxes empty.
void TestCreator::onAnswerChanged()
{
    m_done->setEnabled(false);
    updateNextButton();
}

void TestCreator::storeQuestion()
{
    const QString values[4] = {m_questionNumber->text(), m_questionStationary->text(),
                               m_questionFluid->text(), m_answer->text()};
    // A part that is exactly "EOT" would end the test file there and lose every
    // question after it, so it is not stored; the boxes keep what was typed.
    const int endMarker = endMarkerField({values[0], values[1], values[2], values[3]});
    // endMarkerField gives the index of the first part that is exactly "EOT", or a negative number
    // when there is none.
    if (endMarker >= 0) {
        m_env.showMessage(tr("Question not stored"),
                          tr("The %1 is exactly “EOT”, which marks the end of a test file: the "
                             "question and every one after it would be lost. Write it another way, for "
                             "example “Eot” or “E.O.T.”, then store it again.")
                              .arg(questionFieldName(endMarker)));
        return;
    }
    // All four lists grow together, which keeps their rows lined up question by question.
    for (int i = 0; i < 4; ++i) {
        m_entryLists[i]->addItem(values[i]);
        showFirstEntryOf(m_entryLists[i], values[i]);
    }
    ++m_questionCount;
    // After the third question is stored, the count is 3 and the number box shows 4, ready for the
    // next question.
    m_questionNumber->setText(QString::number(m_questionCount + 1));
    m_questionFluid->setText(QString());
    m_answer->setText(QString());
    // A reused stationary part stays in its box, and typing goes on in the fluid part.
    if (m_reuseStationary->isChecked()) {
        moveFocusTo(m_questionFluid);
    } else {
        m_questionStationary->setText(QString());
        moveFocusTo(m_questionStationary);
    }
    // The fluid and answer boxes are now empty, so DONE may write, and Next waits until the boxes
    // are filled again.
    m_done->setEnabled(true);
    m_nextQuestion->setEnabled(false);
}

void TestCreator::writeTest()
{
    // A half-typed question is neither stored nor thrown away.
    if (!m_questionFluid->text().isEmpty() || !m_answer->text().isEmpty())
        return;
    m_testName->setText(cleanTestName(m_testName->text()));

    QVector<Question> questions;
    questions.reserve(m_questionCount);
    // Row n is read from all four lists, which relies on storeQuestion having appended to each of
    // them together.
    for (int row = 0; row < m_questionCount; ++row) {
        QString fields[4];
        for (int i = 0; i < 4; ++i) {
            QListWidgetItem *item = m_entryLists[i]->item(row);
            // The list entry itself is rewritten with single quotes, so the lists show exactly
            // what is saved.
            item->setText(withSingleQuotes(item->text()));
            fields[i] = item->text();
        }
        questions.append({fields[0], fields[1], fields[2], fields[3]});
    }

    // On failure nothing is cleared: the boxes, the lists and the count stay for another DONE.
    const Expected<WrittenTest> saved = saveNewTest(m_tree, m_testName->text(), questions);
    if (!saved) {
        // Everything typed stays, so the teacher can put the cause right and press DONE again.
        const QString text =
            saved.error().code == Error::Code::Refused
                ? tr("%1\n\nYour questions are still in the Test Creator. Change that, "
                     "then press DONE again.")
                      .arg(saved.error().message)
                : tr("%1\n\nYour questions are still in the Test Creator. Make sure the folder "
                     "\"%2\" exists and can be written to, or try another test name, then press "
                     "DONE again.")
                      .arg(saved.error().message, QDir::toNativeSeparators(m_tree.newTest()));
        m_env.showMessage(tr("Test not saved"), text);
        return;
    }
    // A save with no checker warnings closes the creator without any message.
    if (!saved->warnings.isEmpty()) {
        m_env.showMessage(
            tr("Test saved"),
            tr("The test was saved as \u201C%1\u201D. The test checker found:\n%2")
                .arg(QDir::toNativeSeparators(saved->path),
                     QStringLiteral("\u2022 ") + saved->warnings.join(QStringLiteral("\n\u2022 "))));
    }
    const QString path = saved->path;
    closeCreator();
    // The window is already reset and hidden when testSaved reports the written file.
    Q_EMIT testSaved(path);
}

} // namespace quorbel
