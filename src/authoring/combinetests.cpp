/*
 * Collects test files picked in a file browser and merges their questions into one new test. A
 * file is listed only when checkBeginRecord accepts it. Start Combine appears once at least one
 * test is listed and a name is typed. combine() then appends each listed test's questions and
 * media into m_gathered and writes them with saveNewTest. A successful write turns the two buttons
 * into DONE and "Another?": Another? clears the form for the next combination, and DONE clears and
 * hides the window. m_testsListed counts the list's rows alongside the list itself, and
 * m_readyToCombine and m_combined decide what each button click does.
 */
#include "authoring/combinetests.h"

#include "combine/combine.h"
#include "combine/newtest.h"
#include "combine/testname.h"
#include "environment/environment.h"
#include "environment/foldertree.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/screenfit.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace quorbel {

namespace {
// The buttons are narrower than "Remove Selected" in their font: like the buttons
// teachers know, the caption breaks onto a second line instead of being cut off.
class WrappingButton : public QPushButton
{
public:
    // autoDefault is off, so Enter in the name box presses neither button.
    WrappingButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                   const QFont &font)
        : QPushButton(caption, parent)
    {
        setObjectName(name);
        setGeometry(place);
        setFont(font);
        setAutoDefault(false);
    }

protected:
    // The style draws the button with its caption removed, then the caption is drawn word-wrapped
    // inside margins of half PM_ButtonMargin. A disabled button takes the Disabled text colour, so
    // its caption greys like the frame.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
        painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
};

// A folder path can be longer than the window is wide; the note keeps to its one
// line by taking a smaller size rather than running into the line below.
void fitOnOneLine(QLabel *label, double smallestPointSize)
{
    // Wrapping is turned off before measuring, so the text is judged as one line. The tooltip
    // keeps the full text readable once it is shrunk.
    label->setWordWrap(false);
    label->setToolTip(label->text());
    QFont font = label->font();
    // The font shrinks in 0.25-point steps while the text is wider than the label's contents and
    // the size is above smallestPointSize. From 9.75 with a floor of 6, that is at most 15 steps,
    // and a path still too wide at 6 points is left clipped.
    while (font.pointSizeF() > smallestPointSize &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}
} // namespace

CombineTests::CombineTests(const Environment &env, const FolderTree &tree, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_env(env), m_tree(tree)
{
    setObjectName(QStringLiteral("CombineTests"));
    setWindowTitle(tr("Combine Tests"));
    // The size is fixed in twips, and the window is centred on the primary screen before
    // fitWindowToScreen can pull it inside a smaller screen.
    setFixedSize(twips(5310), twips(7560));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const QFont heading = comicFont(12);
    const QFont note = comicFont(9.75);
    makeLabel(this, QStringLiteral("Label2"), tr("New Test Name"), twipsRect(120, 0, 5055, 375), heading);
    // The folder is named as it really is on this machine, not by its old drive letter.
    QLabel *savedInNote =
        makeLabel(this, QStringLiteral("Label4"),
                  tr("( saved in \"%1\" folder )").arg(QDir::toNativeSeparators(tree.newTest())),
                  twipsRect(120, 360, 5055, 375), note);
    fitOnOneLine(savedInNote, 6);
    makeLabel(this, QStringLiteral("Label7"), tr("( characters not allowed:   \\/:*?\"<>|   )"),
              twipsRect(120, 720, 5055, 375), note);
    m_testName = makeLineEdit(this, QStringLiteral("TestName"), twipsRect(120, 1080, 5055, 525), heading);
    makeLabel(this, QStringLiteral("Label3"), tr("Total Questions :"), twipsRect(120, 1680, 2055, 375),
              heading);
    m_totalQuestions = makeLabel(this, QStringLiteral("TotalQuestions"), QString(),
                                 twipsRect(360, 2040, 1335, 375), sansFont(12, true), Qt::AlignCenter);
    m_removeSelected = new WrappingButton(this, QStringLiteral("RemoveSelected"), tr("Remove Selected"),
                                          twipsRect(2280, 1680, 1335, 735), note);
    // The DONE button starts with no caption. setDoneCaption and updateDoneButton decide what it
    // says.
    m_doneButton = new WrappingButton(this, QStringLiteral("DoneButton"), QString(),
                                      twipsRect(3840, 1680, 1335, 735), note);
    m_testsAdded = new QListWidget(this);
    m_testsAdded->setObjectName(QStringLiteral("TestsAdded"));
    m_testsAdded->setGeometry(twipsRect(120, 2520, 5055, 1020));
    m_testsAdded->setFont(sansFont(9.75));
    m_testsAdded->setSelectionMode(QAbstractItemView::SingleSelection);

    // The browser lays out the drive, folder and file lists in the three given rectangles. The
    // window keeps the three lists to set their paths and to hear filePicked.
    auto *browser = new FileBrowser(tree.driveRoot(), QStringLiteral("*.csv"), this,
                                    {twipsRect(120, 3600, 5055, 360), twipsRect(120, 3960, 5055, 1440),
                                     twipsRect(120, 5880, 5055, 1530)});
    makeLabel(this, QStringLiteral("Label1"), tr("Test File Listings (*.csv)"),
              twipsRect(120, 5520, 5055, 375), heading, Qt::AlignCenter);
    m_drives = browser->driveList();
    m_folders = browser->folderList();
    m_files = browser->fileList();
    m_files->setFont(sansFont(9.75));

    connect(m_testName, &QLineEdit::textChanged, this, &CombineTests::onTestNameChanged);
    connect(m_files, &FileList::filePicked, this, &CombineTests::onFilePicked);
    connect(m_removeSelected, &QPushButton::clicked, this, &CombineTests::onRemoveSelected);
    connect(m_doneButton, &QPushButton::clicked, this, &CombineTests::onDoneButton);

    // The load handling.
    m_testName->setText(QString());
    m_totalQuestions->setText(QString());
    m_questionTotal = 0;
    m_combined = false;
    m_testsListed = 0;
    // The button-face colour is what a control turns back to once it stops being green.
    m_plainColor = colors::buttonFace();
    setBackground(m_doneButton, m_plainColor);
    setBackground(m_testName, colors::green());
    // The folder list starts at the tree's root, and the file list follows whatever path the
    // folder list settled on.
    m_folders->setPath(tree.root());
    m_files->setPath(m_folders->path());
    m_readyToCombine = false;
    nameControls();
    fitWindowToScreen(this);
}

void CombineTests::nameControls()
{
    m_testName->setAccessibleName(tr("New test name"));
    m_testName->setAccessibleDescription(tr("Characters not allowed: \\ / : * ? \" < > |"));
    m_totalQuestions->setAccessibleName(tr("Total questions"));
    m_testsAdded->setAccessibleName(tr("Tests added"));
    setDoneCaption(QString());
}

void CombineTests::setDoneCaption(const QString &caption)
{
    m_doneButton->setText(caption);
    // Blank until there is something to combine: named by what it will do.
    m_doneButton->setAccessibleName(caption.isEmpty() ? tr("Combine") : QString());
}

void CombineTests::updateDoneButton()
{
    // The name is only checked for being non-empty here. Forbidden characters are dealt with by
    // cleanTestName when combining.
    if (m_testsListed > 0 && !m_testName->text().isEmpty()) {
        m_readyToCombine = true;
        setDoneCaption(tr("Start Combine"));
        setBackground(m_doneButton, colors::green());
    } else {
        m_readyToCombine = false;
        setDoneCaption(QString());
        setBackground(m_doneButton, m_plainColor);
    }
}

void CombineTests::onTestNameChanged()
{
    // The green that asks for a name lasts only until the name's first change.
    setBackground(m_testName, m_plainColor);
    updateDoneButton();
}

void CombineTests::onFilePicked(const QString &fileName)
{
    // The picked file name is joined to the file list's current folder. Picking the same file
    // twice lists it twice, and its questions are then gathered twice.
    const QString path = QDir(m_files->path()).filePath(fileName);
    // Results files and anything else that is not a test are passed over in silence.
    if (checkBeginRecord(path)) {
        m_testsAdded->addItem(QDir::toNativeSeparators(path));
        ++m_testsListed;
    }
    updateDoneButton();
}

void CombineTests::emptyCollection()
{
    // Only the gathered questions, their media and the total are cleared. The list of tests and
    // the name are left as they are.
    m_gathered.clear();
    m_gatheredMedia.clear();
    m_questionTotal = 0;
}

void CombineTests::onRemoveSelected()
{
    QListWidgetItem *selected = m_testsAdded->currentItem();
    // Before a combination, a click removes the selected test. After one, the same button reads
    // "Another?" and resets the form.
    if (selected && selected->isSelected() && m_testsListed > 0 && !m_combined) {
        delete selected;
        --m_testsListed;
        // Nothing stays selected, so a second click cannot take away a test the user did not pick.
        m_testsAdded->setCurrentRow(-1);
        m_testsAdded->clearSelection();
    } else if (m_combined) {
        // "Another?": ready for the next combination, lists left where they are.
        emptyCollection();
        m_testsAdded->clear();
        m_testName->setText(QString());
        m_totalQuestions->setText(QString());
        setDoneCaption(QString());
        m_removeSelected->setText(tr("Remove Selected"));
        setBackground(m_testName, colors::green());
        moveFocusTo(m_testName);
        m_combined = false;
        m_testsListed = 0;
    }
    updateDoneButton();
}

void CombineTests::onDoneButton()
{
    // After a combination, DONE empties everything, returns the folder list to the tree's root,
    // and disables and hides the window. Program's showCombiner enables and shows it again.
    if (m_combined) {
        emptyCollection();
        m_testsAdded->clear();
        m_testName->setText(QString());
        m_totalQuestions->setText(QString());
        setDoneCaption(tr("Load"));
        m_removeSelected->setText(tr("Remove Selected"));
        m_combined = false;
        m_testsListed = 0;
        m_folders->setPath(m_tree.root());
        setEnabled(false);
        hide();
        return;
    }
    // A click on the blank button before Start Combine is offered does nothing.
    if (m_readyToCombine)
        combine();
}

void CombineTests::combine()
{
    QStringList unread;
    // Rows are read up to both the counter and the list's own count. appendQuestionsOf adds each
    // test's questions and media to the gathered ones and returns how many it added. For example,
    // tests of 10 and 15 questions give a total of 25.
    for (int row = 0; row < m_testsListed && row < m_testsAdded->count(); ++row) {
        const Expected<int> added =
            appendQuestionsOf(m_testsAdded->item(row)->text(), m_gathered, &m_gatheredMedia);
        if (added)
            m_questionTotal += *added;
        else
            unread << added.error().message;
        // The total on screen grows test by test as each file is read.
        m_totalQuestions->setText(QString::number(m_questionTotal));
    }
    const QString unreadNote = unread.isEmpty()
                                   ? QString()
                                   : tr("These listed tests added no questions:\n%1").arg(unread.join(u'\n'));

    setBackground(m_testName, m_plainColor);
    // The cleaned name is put back in the box, so the user sees the name actually used.
    m_testName->setText(cleanTestName(m_testName->text()));
    const Expected<WrittenTest> saved =
        saveNewTest(m_tree, m_testName->text(), m_gathered, NewTestSource::Combined, m_gatheredMedia);
    if (!saved) {
        // The list and the name stay, so the user can put the cause right and combine again;
        // the questions are gathered afresh then.
        emptyCollection();
        QString text =
            saved.error().code == Error::Code::Refused
                ? tr("%1\n\nYour list of tests is kept.").arg(saved.error().message)
                : tr("%1\n\nYour list of tests is kept. Make sure the folder \"%2\" exists and "
                     "can be written to, or try another test name, then press Start Combine again.")
                      .arg(saved.error().message, QDir::toNativeSeparators(m_tree.newTest()));
        if (!unreadNote.isEmpty())
            text += QStringLiteral("\n\n") + unreadNote;
        m_env.showMessage(tr("Combined test not saved"), text);
        return;
    }

    setDoneCaption(tr("DONE"));
    setBackground(m_doneButton, m_plainColor);
    m_combined = true;
    m_removeSelected->setText(tr("Another?"));
    // On success the gathered questions stay in place, so combinedQuestions() still shows what was
    // written.
    const QStringList &warnings = saved->warnings;
    // A clean save with nothing left out and no checker warnings shows no message at all.
    if (!unreadNote.isEmpty() || !warnings.isEmpty()) {
        QString text =
            tr("The combined test was saved as \"%1\" with %n questions.", nullptr, m_questionTotal)
                .arg(QDir::toNativeSeparators(saved->path));
        if (!unreadNote.isEmpty())
            text += QStringLiteral("\n\n") + unreadNote;
        if (!warnings.isEmpty()) {
            //: %1 is the list of what the checker found, one item a line.
            text += QStringLiteral("\n\n") +
                    tr("The test checker found:\n%1")
                        .arg(QStringLiteral("\u2022 ") + warnings.join(QStringLiteral("\n\u2022 ")));
        }
        // When some tests added nothing, the title says so, even if the save itself went well.
        m_env.showMessage(unreadNote.isEmpty() ? tr("Combined test saved") : tr("Some tests left out"), text);
    }
}

} // namespace quorbel
