/*
 * Edits one test in a window: its title, its rules (time limit, draw, draw per category), its
 * questions as rows of a TestTable model shown in a table view, and the selected question's
 * picture and sound in a pane beside the rows. openTest loads a file into the table. Every edit
 * goes through the table, whose undo stack drives Undo, Redo and the unsaved mark in the title.
 * The table's change signals re-run the checker (refreshFindings), the row buttons and the media
 * pane. saveTo commits any open cell, refuses a test that would end early, copies media when the
 * folder changes, writes the file, then marks the table saved. Dialogs are reached only through
 * the function members set in the constructor, and m_pictures, a cache of previews, is cleared
 * whenever the files that paths name may have changed.
 */
#include "edittest/edittestwindow.h"

#include "base/atomicfile.h"
#include "checker/checker.h"
#include "edittest/testtable.h"
#include "testfile/testfile.h"
#include "toolkit/textdirection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace quorbel {

namespace {

// Small enough to leave the table its room, large enough to tell one picture from another.
constexpr QSize kPreviewSize(160, 100);

// Plain text, so a title, a path or a translation containing markup is shown as typed and never
// read as rich text.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The object name gives each button a fixed name that does not change with the interface's
// language.
QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The action belongs to the window, not the menu, and is added to the menu as well; its keys and
// name are set once here.
QAction *makeAction(QWidget *window, QMenu *menu, const QString &name, const QString &text,
                    const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The keys work from every control of the window, the table's cells included.
    action->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(action);
    return action;
}

// A finding whose line is above 0 is about one row, and that line is the row's 1-based number
// (refreshFindings passes 1..n); for example a warning on the third row reads "warning: row 3: …".
// Any other finding is about the whole test.
QString findingText(const Finding &finding)
{
    const QString severity = severityName(finding.severity);
    if (finding.line > 0)
        //: %1 is "note", "warning" or "error"; %2 the row of the table; %3 the message.
        return QCoreApplication::translate("quorbel::EditTestWindow", "%1: row %2: %3")
            .arg(severity, QString::number(finding.line), finding.message);
    //: %1 is "note", "warning" or "error"; %2 the message.
    return QCoreApplication::translate("quorbel::EditTestWindow", "%1: %2").arg(severity, finding.message);
}

// Copies the file at source into the media folder beside the test at testPath (see
// EditTestWindow::mediaFolderName); the path relative to the test's folder it has there. A
// file of that name already there is taken again when it holds the same bytes, and
// otherwise left alone for a name of its own.
Expected<QString> copyBesideTest(const QString &source, const QString &testPath)
{
    // The file is read whole into memory before anything is written, so the copy is made from
    // these bytes and not from a second read of the source.
    QFile in(source);
    QByteArray bytes;
    // At most one byte more than the limit is read: getting that extra byte is how a file too
    // large is told apart from one exactly at the limit, without reading the rest of it.
    if (in.open(QIODevice::ReadOnly))
        bytes = in.read(maxMediaFileBytes + 1);
    // Three ways to fail: the file never opened, a read error, or more bytes than
    // maxMediaFileBytes.
    if (!in.isOpen() || in.error() != QFileDevice::NoError || bytes.size() > maxMediaFileBytes)
        return makeError(
            Error::Code::CannotOpen,
            //: %1 is the path of a picture or sound, %2 the system's reason.
            QCoreApplication::translate("quorbel::EditTestWindow", "\u201C%1\u201D cannot be read: %2")
                .arg(QDir::toNativeSeparators(source), in.errorString()));
    // The folder is named after the test's file, beside it in the test's own folder.
    const QString folderName = EditTestWindow::mediaFolderName(testPath);
    const QDir mediaFolder(QDir(QFileInfo(testPath).absolutePath()).filePath(folderName));
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // stops the copy.
    if (!QDir().mkpath(mediaFolder.path()))
        return makeError(Error::Code::CannotWrite,
                         //: %1 is the path of the folder beside the test.
                         QCoreApplication::translate("quorbel::EditTestWindow",
                                                     "The folder \u201C%1\u201D cannot be made.")
                             .arg(QDir::toNativeSeparators(mediaFolder.path())));
    const QFileInfo from(source);
    QString name = from.fileName();
    // The suffix keeps its dot, or is empty for a file without one. With completeBaseName,
    // "map.old.png" taken twice becomes "map.old-2.png", then "map.old-3.png", and so on.
    const QString suffix = from.suffix().isEmpty() ? QString() : u'.' + from.suffix();
    // Each name already in use is compared with the bytes read; the first free name ends the loop,
    // while a match returns at once without writing anything.
    for (int n = 2; QFileInfo::exists(mediaFolder.filePath(name)); ++n) {
        QFile there(mediaFolder.filePath(name));
        // The size is compared first, so a file of another size is never opened and read.
        if (there.size() == bytes.size() && there.open(QIODevice::ReadOnly) && there.readAll() == bytes)
            return folderName + u'/' + name;
        name = QStringLiteral("%1-%2%3").arg(from.completeBaseName()).arg(n).arg(suffix);
    }
    // Only a name that is free at this point is written, so no file already in the media folder is
    // overwritten.
    const Expected<void> written = saveFileAtomically(mediaFolder.filePath(name), bytes);
    if (!written)
        return written.error();
    // The result is relative to the test's folder and always uses a forward slash, e.g. "Birds
    // media/owl.png".
    return folderName + u'/' + name;
}

} // namespace

// buildMenu must come before the refresh calls: refreshRowButtons enables and disables the actions
// it makes. The controls must exist before nameControls and connectControls use them.
EditTestWindow::EditTestWindow(QWidget *parent) : QMainWindow(parent), m_table(new TestTable(this))
{
    setObjectName(QStringLiteral("EditTestWindow"));
    buildControls();
    buildMenu();
    nameControls();
    connectControls();
    refreshTitle();
    refreshFindings();
    refreshRowButtons();
    refreshMedia();

    // The dialogs are kept as function members; every other method calls these and never a message
    // box or file dialog directly.
    askToSave = [this](const QString &question) {
        QMessageBox box(QMessageBox::Question, tr("Edit Test"), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Save);
        // Save and Discard map to their answers; Cancel, Escape and closing the box all fall to
        // the default, Cancel, so nothing is lost by accident.
        switch (box.exec()) {
        case QMessageBox::Save:
            return CloseAnswer::Save;
        case QMessageBox::Discard:
            return CloseAnswer::Discard;
        default:
            return CloseAnswer::Cancel;
        }
    };
    tell = [this](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    // The suggestion is the current path, empty for a test never saved; an empty result means the
    // teacher cancelled.
    pickSaveFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Save Test As"), suggested, tr("Tests (*.csv)"));
    };
    // The dialog opens in the test's folder when the test has one; the filter follows the kind
    // asked for.
    pickMediaFile = [this](MediaKind kind, const QString &folder) {
        if (kind == MediaKind::Picture)
            return QFileDialog::getOpenFileName(this, tr("Choose Picture"), folder,
                                                tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)"));
        return QFileDialog::getOpenFileName(this, tr("Choose Sound"), folder,
                                            tr("Sounds (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)"));
    };

    // Laid out to reflow; at a large scale on a small screen the window is no larger than
    // the screen's room, and the table scrolls.
    resize(1000, 640);
    // The window is kept within the screen's available area less a margin for its frame, but never
    // below what its layout needs. For example, on a screen with 1280×600 available, room is
    // 1264×552 and the window becomes 1000×552.
    if (const QScreen *screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
    }
}

// Disconnecting both the table and its undo stack keeps any late signal from reaching slots of
// this half-destroyed window.
EditTestWindow::~EditTestWindow()
{
    // A cell editor still open hands its text to the table as it goes, after this
    // window's own members are gone.
    m_table->disconnect(this);
    m_table->undoStack()->disconnect(this);
}

// Lays out the title, the rules, the table with its row buttons and media pane, the findings, and
// Save and Close; every control stored in a member is made here or in buildMediaPane.
void EditTestWindow::buildControls()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    // The title on a row of its own, as long as the window is wide; the settings beside
    // each other below it, wrapping under each other when the window is narrow.
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_title = new QLineEdit(central);
    m_title->setObjectName(QStringLiteral("txtEditTitle"));
    auto *titleLabel = plainLabel(tr("&Title:"), central);
    titleLabel->setBuddy(m_title);
    form->addRow(titleLabel, m_title);

    auto *settings = new QHBoxLayout;
    m_timeLimit = new QSpinBox(central);
    m_timeLimit->setObjectName(QStringLiteral("spnTimeLimit"));
    // 0 to 1440 minutes, a whole day at most; 0 means the test has no time limit and shows "none".
    m_timeLimit->setRange(0, 24 * 60);
    //: Shown in the time limit box when the test has none.
    m_timeLimit->setSpecialValueText(tr("none"));
    //: After the number of minutes in the time limit box.
    m_timeLimit->setSuffix(tr(" min"));
    auto *timeLabel = plainLabel(tr("Time li&mit:"), central);
    timeLabel->setBuddy(m_timeLimit);
    m_draw = new QSpinBox(central);
    m_draw->setObjectName(QStringLiteral("spnDraw"));
    // 0 means every attempt gets all questions, shown as "all questions" in place of the number.
    m_draw->setRange(0, 9999);
    //: Shown in the draw box when every attempt has all the questions.
    m_draw->setSpecialValueText(tr("all questions"));
    auto *drawLabel = plainLabel(tr("&Draw:"), central);
    drawLabel->setBuddy(m_draw);
    m_perCategory = new QCheckBox(tr("per &category"), central);
    m_perCategory->setObjectName(QStringLiteral("chkDrawPerCategory"));
    settings->addWidget(timeLabel);
    settings->addWidget(m_timeLimit);
    settings->addSpacing(16);
    settings->addWidget(drawLabel);
    settings->addWidget(m_draw);
    settings->addWidget(m_perCategory);
    settings->addStretch(1);
    layout->addLayout(form);
    layout->addLayout(settings);

    // The rows beside their buttons, the findings below; the teacher can give either more room.
    auto *split = new QSplitter(Qt::Vertical, central);
    split->setObjectName(QStringLiteral("EditSplitter"));
    split->setChildrenCollapsible(false);
    auto *rowsPane = new QWidget(split);
    auto *rowsLayout = new QHBoxLayout(rowsPane);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_view = new QTableView(rowsPane);
    m_view->setObjectName(QStringLiteral("tblQuestions"));
    m_view->setModel(m_table);
    // One cell is selected at a time, and typing in it starts editing, as in a spreadsheet.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->setWordWrap(false);
    m_view->setTabKeyNavigation(true);
    m_view->setMinimumSize(200, 80);
    m_view->setItemDelegate(new ReadingDirectionDelegate(m_view));
    // Rows keep a fixed height, the font's line height plus 8 pixels, since word wrap is off.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 8);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = m_view->horizontalHeader();
    // Each column starts at the width given here, or wider when its header text needs more room.
    const int widths[] = {60, 140, 140, 110, 100, 100, 100, 100};
    for (int c = 0; c < TestTable::ColumnCount; ++c)
        header->resizeSection(c, std::max(widths[c], header->sectionSizeHint(c)));
    // The last column takes whatever width remains.
    header->setStretchLastSection(true);
    rowsLayout->addWidget(m_view, 1);

    auto *rowButtons = new QVBoxLayout;
    m_add = makeButton(tr("&Add Row"), QStringLiteral("btnAddRow"), rowsPane);
    m_delete = makeButton(tr("Delete &Row"), QStringLiteral("btnDeleteRow"), rowsPane);
    m_moveUp = makeButton(tr("Move &Up"), QStringLiteral("btnMoveUp"), rowsPane);
    m_moveDown = makeButton(tr("Move Do&wn"), QStringLiteral("btnMoveDown"), rowsPane);
    for (QPushButton *button : {m_add, m_delete, m_moveUp, m_moveDown})
        rowButtons->addWidget(button);
    // The picture and sound scroll below the row buttons when the window is too low for them
    // (a small screen at a large scale), so that the window never grows beyond the screen.
    auto *mediaScroll = new QScrollArea(rowsPane);
    mediaScroll->setObjectName(QStringLiteral("scrEditMedia"));
    mediaScroll->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus; a tab stop on the scroll area itself would be an
    // unnamed stop a screen reader announces as nothing.
    mediaScroll->setFocusPolicy(Qt::NoFocus);
    mediaScroll->setWidgetResizable(true);
    mediaScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QGroupBox *media = buildMediaPane(mediaScroll);
    mediaScroll->setWidget(media);
    // Wide enough for the pane and a vertical scroll bar together, so the scroll bar never covers
    // the pane's controls, since the horizontal one is off.
    mediaScroll->setMinimumWidth(media->sizeHint().width() +
                                 mediaScroll->verticalScrollBar()->sizeHint().width());
    rowButtons->addWidget(mediaScroll, 1);
    rowsLayout->addLayout(rowButtons);
    split->addWidget(rowsPane);

    auto *findingsPane = new QWidget(split);
    auto *findingsLayout = new QVBoxLayout(findingsPane);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    auto *findingsLabel = plainLabel(tr("What the test checker fi&nds:"), findingsPane);
    m_findingsList = new QListWidget(findingsPane);
    m_findingsList->setObjectName(QStringLiteral("lstFindings"));
    m_findingsList->setWordWrap(true);
    m_findingsList->setTextElideMode(Qt::ElideNone);
    m_findingsList->setMinimumHeight(60);
    findingsLabel->setBuddy(m_findingsList);
    findingsLayout->addWidget(findingsLabel);
    findingsLayout->addWidget(m_findingsList, 1);
    split->addWidget(findingsPane);
    // The rows get three parts of the height for each part the findings get.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    auto *buttons = new QHBoxLayout;
    m_save = makeButton(tr("&Save"), QStringLiteral("btnSaveTest"), central);
    m_close = makeButton(tr("C&lose"), QStringLiteral("btnCloseEditor"), central);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    setCentralWidget(central);
}

// Made inside the scroll area's parent and handed back to be set as its widget; fills the picture,
// description and sound members.
QGroupBox *EditTestWindow::buildMediaPane(QWidget *parent)
{
    // The selected question's picture and sound beside the rows: a path typed into a cell
    // could name any file, a chosen one is checked and kept beside the test.
    auto *pane = new QGroupBox(tr("Picture and sound"), parent);
    pane->setObjectName(QStringLiteral("grpEditMedia"));
    auto *layout = new QVBoxLayout(pane);
    m_picture = new QLabel(pane);
    m_picture->setObjectName(QStringLiteral("imgEditPicture"));
    m_picture->setTextFormat(Qt::PlainText);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    m_picture->setFrameShape(QFrame::StyledPanel);
    // A fixed size, so neither a large picture nor a long refusal text can resize the pane.
    m_picture->setFixedSize(kPreviewSize);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    m_choosePicture = makeButton(tr("Choose &Picture..."), QStringLiteral("cmdChoosePicture"), pane);
    m_removePicture = makeButton(tr("Remo&ve Picture"), QStringLiteral("cmdRemovePicture"), pane);
    layout->addWidget(m_choosePicture);
    layout->addWidget(m_removePicture);
    auto *descriptionLabel = plainLabel(tr("Descr&iption:"), pane);
    m_description = new QLineEdit(pane);
    m_description->setObjectName(QStringLiteral("txtPictureDescription"));
    descriptionLabel->setBuddy(m_description);
    layout->addWidget(descriptionLabel);
    layout->addWidget(m_description);
    m_sound = plainLabel(QString(), pane);
    m_sound->setObjectName(QStringLiteral("lblEditSound"));
    m_sound->setWordWrap(true);
    layout->addWidget(m_sound);
    m_chooseSound = makeButton(tr("Choose S&ound..."), QStringLiteral("cmdChooseSound"), pane);
    m_removeSound = makeButton(tr("Remove Sound"), QStringLiteral("cmdRemoveSound"), pane);
    layout->addWidget(m_chooseSound);
    layout->addWidget(m_removeSound);
    layout->addStretch(1);
    return pane;
}

// Builds the File and Edit menus; Undo and Redo act directly on the table's undo stack.
void EditTestWindow::buildMenu()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuEditFile"));
    QAction *save = makeAction(this, file, QStringLiteral("mnuEditSave"), tr("&Save"), {QKeySequence::Save});
    QAction *saveAs = makeAction(this, file, QStringLiteral("mnuEditSaveAs"), tr("Save &As..."),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    QAction *close = makeAction(this, file, QStringLiteral("mnuEditClose"), tr("&Close"),
                                {QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(save, &QAction::triggered, this, [this] { this->save(); });
    connect(saveAs, &QAction::triggered, this, [this] { this->saveAs(); });
    // Close goes through closeEvent, so unsaved changes are asked about as with the window's own
    // close button.
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEditEdit"));
    QUndoStack *undo = m_table->undoStack();
    QAction *undoAction =
        makeAction(this, edit, QStringLiteral("mnuUndo"), tr("&Undo"), {QKeySequence::Undo});
    QAction *redoAction =
        makeAction(this, edit, QStringLiteral("mnuRedo"), tr("&Redo"),
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Disabled at the start, because the stack only signals a change of state, and an empty stack
    // has nothing to undo or redo.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    connect(undo, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(undoAction, &QAction::triggered, undo, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, undo, &QUndoStack::redo);
    edit->addSeparator();
    // Insert and Ctrl+Return both add a row, the same as the Add Row button.
    m_addAction = makeAction(this, edit, QStringLiteral("mnuAddRow"), tr("&Add Row"),
                             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_Insert)});
    m_deleteAction = makeAction(this, edit, QStringLiteral("mnuDeleteRow"), tr("&Delete Row"),
                                {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    m_moveUpAction = makeAction(this, edit, QStringLiteral("mnuMoveUp"), tr("Move U&p"),
                                {QKeySequence(Qt::ALT | Qt::Key_Up)});
    m_moveDownAction = makeAction(this, edit, QStringLiteral("mnuMoveDown"), tr("Move Do&wn"),
                                  {QKeySequence(Qt::ALT | Qt::Key_Down)});
    connect(m_addAction, &QAction::triggered, this, &EditTestWindow::addQuestion);
    connect(m_deleteAction, &QAction::triggered, this, &EditTestWindow::deleteQuestion);
    connect(m_moveUpAction, &QAction::triggered, this, [this] { moveQuestion(-1); });
    connect(m_moveDownAction, &QAction::triggered, this, [this] { moveQuestion(1); });
}

void EditTestWindow::nameControls()
{
    m_title->setAccessibleName(tr("Title"));
    m_timeLimit->setAccessibleName(tr("Time limit in minutes"));
    m_timeLimit->setAccessibleDescription(tr("None when 0"));
    m_draw->setAccessibleName(tr("Questions drawn for each attempt"));
    m_draw->setAccessibleDescription(tr("All questions when 0"));
    m_perCategory->setAccessibleName(tr("Draw per category"));
    m_view->setAccessibleName(tr("Questions"));
    m_view->setAccessibleDescription(tr("A row per question. Insert adds a row, Ctrl+Delete deletes one, "
                                        "Alt+Up and Alt+Down move one."));
    m_findingsList->setAccessibleName(tr("Findings"));
    m_findingsList->setAccessibleDescription(tr("Enter on a finding about a row selects that row."));
    m_add->setAccessibleName(tr("Add Row"));
    m_delete->setAccessibleName(tr("Delete Row"));
    m_moveUp->setAccessibleName(tr("Move Up"));
    m_moveDown->setAccessibleName(tr("Move Down"));
    m_save->setAccessibleName(tr("Save"));
    m_close->setAccessibleName(tr("Close"));
    m_add->setToolTip(tr("Adds an empty row below the current one (Insert)"));
    m_delete->setToolTip(tr("Deletes the current row (Ctrl+Delete)"));
    m_moveUp->setToolTip(tr("Moves the current row up (Alt+Up)"));
    m_moveDown->setToolTip(tr("Moves the current row down (Alt+Down)"));
    m_save->setToolTip(tr("Saves the test (Ctrl+S)"));
    m_picture->setAccessibleName(tr("Picture of the selected question"));
    m_choosePicture->setAccessibleName(tr("Choose Picture"));
    m_removePicture->setAccessibleName(tr("Remove Picture"));
    m_description->setAccessibleName(tr("Picture description"));
    m_description->setAccessibleDescription(tr("What the picture shows, for students who cannot see it"));
    m_chooseSound->setAccessibleName(tr("Choose Sound"));
    m_removeSound->setAccessibleName(tr("Remove Sound"));
    m_choosePicture->setToolTip(tr("A picture from elsewhere is copied into a folder beside the test"));
    m_chooseSound->setToolTip(tr("A sound from elsewhere is copied into a folder beside the test"));
}

// Returning true with the event ignored keeps the field from claiming the key as its own, so the
// key goes on to the window's Undo and Redo shortcuts.
bool EditTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The title's and the settings' own undo would take back keys the window's undo does
    // not know of; Ctrl+Z there is the window's, as everywhere else in it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Shift+Z is matched on its own as well, since it is one of the Redo action's keys
        // but the platform's Redo sequence need not include it.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditTestWindow::connectControls()
{
    // The filter is needed only on these fields, which have an undo of their own.
    for (QWidget *field : std::initializer_list<QWidget *>{m_title, m_timeLimit, m_draw, m_description})
        field->installEventFilter(this);

    // textEdited fires only for the teacher's typing, not for setText below, so a title set from
    // the table is not sent back to it.
    connect(m_title, &QLineEdit::textEdited, m_table, &TestTable::setTitle);
    // Setting only a different text leaves the cursor where it is while the teacher types.
    connect(m_table, &TestTable::titleChanged, this, [this](const QString &title) {
        if (m_title->text() != title)
            m_title->setText(title);
    });
    connect(m_table, &TestTable::rulesChanged, this, &EditTestWindow::showRules);
    // These fire on every value change; showRules blocks them while it sets the controls from the
    // table, so rules coming from the table are not sent back to it.
    connect(m_timeLimit, &QSpinBox::valueChanged, this, &EditTestWindow::takeRules);
    connect(m_draw, &QSpinBox::valueChanged, this, &EditTestWindow::takeRules);
    connect(m_perCategory, &QCheckBox::toggled, this, &EditTestWindow::takeRules);

    // Changes carrying only the tooltip role are skipped: refreshFindings itself ends by setting
    // the rows' markers, and refreshing on those would run it again on its own output.
    connect(m_table, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // The markers the findings put on the rows change no finding.
                if (roles != QList<int>{Qt::ToolTipRole})
                    refreshFindings();
            });
    connect(m_table, &QAbstractItemModel::rowsInserted, this, &EditTestWindow::refreshFindings);
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, &EditTestWindow::refreshFindings);
    connect(m_table, &QAbstractItemModel::rowsMoved, this, &EditTestWindow::refreshFindings);
    connect(m_table, &QAbstractItemModel::modelReset, this, &EditTestWindow::refreshFindings);
    connect(m_table, &TestTable::titleChanged, this, &EditTestWindow::refreshFindings);
    connect(m_table, &TestTable::rulesChanged, this, &EditTestWindow::refreshFindings);
    // The modified mark in the title follows the undo stack's clean state.
    connect(m_table->undoStack(), &QUndoStack::cleanChanged, this, &EditTestWindow::refreshTitle);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EditTestWindow::refreshRowButtons);
    connect(m_table, &QAbstractItemModel::rowsInserted, this, &EditTestWindow::refreshRowButtons);
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, &EditTestWindow::refreshRowButtons);
    connect(m_table, &QAbstractItemModel::rowsMoved, this, &EditTestWindow::refreshRowButtons);
    connect(m_table, &QAbstractItemModel::modelReset, this, &EditTestWindow::refreshRowButtons);

    connect(m_add, &QPushButton::clicked, this, &EditTestWindow::addQuestion);
    connect(m_delete, &QPushButton::clicked, this, &EditTestWindow::deleteQuestion);
    connect(m_moveUp, &QPushButton::clicked, this, [this] { moveQuestion(-1); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { moveQuestion(1); });
    connect(m_findingsList, &QListWidget::itemActivated, this, &EditTestWindow::onFindingActivated);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    connect(m_choosePicture, &QPushButton::clicked, this, [this] { chooseMedia(MediaKind::Picture); });
    connect(m_chooseSound, &QPushButton::clicked, this, [this] { chooseMedia(MediaKind::Sound); });
    connect(m_removePicture, &QPushButton::clicked, this, [this] {
        if (currentRow() >= 0)
            m_table->removePicture(currentRow());
    });
    connect(m_removeSound, &QPushButton::clicked, this, [this] {
        if (currentRow() >= 0)
            m_table->setCell(currentRow(), TestTable::Sound, QString());
    });
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (currentRow() >= 0)
            m_table->setCell(currentRow(), TestTable::PictureDescription, text, true);
    });
    // Findings are redone for any row whose media changed; the pane only when that row is the
    // selected one.
    connect(m_table, &TestTable::mediaChanged, this, [this](int row) {
        refreshFindings();
        if (row == currentRow())
            refreshMedia();
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EditTestWindow::refreshMedia);
    connect(m_table, &QAbstractItemModel::rowsInserted, this, &EditTestWindow::refreshMedia);
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, &EditTestWindow::refreshMedia);
    connect(m_table, &QAbstractItemModel::rowsMoved, this, &EditTestWindow::refreshMedia);
    connect(m_table, &QAbstractItemModel::modelReset, this, &EditTestWindow::refreshMedia);
}

// On a file that cannot be read, the reason is told and the window keeps what it had. The cache is
// cleared because paths in the new test are relative to another folder.
bool EditTestWindow::openTest(const QString &path)
{
    const Expected<TestFile> read = readTestFile(path);
    if (!read) {
        tell(tr("Edit Test"), read.error().message);
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_pictures.clear();
    m_table->load(read->title, read->questions, read->rules);
    refreshTitle();
    // Selecting the first row gives the row buttons and the media pane a question to act on.
    if (m_table->rowCount() > 0)
        m_view->setCurrentIndex(m_table->index(0, TestTable::Number));
    return true;
}

bool EditTestWindow::isModified() const
{
    return m_table->isModified();
}

bool EditTestWindow::save()
{
    // A test never saved has no path, so Save goes through Save As.
    if (m_path.isEmpty())
        return saveAs();
    return saveTo(m_path);
}

bool EditTestWindow::saveAs()
{
    const QString chosen = pickSaveFile(m_path);
    if (chosen.isEmpty())
        return false;
    return saveTo(chosen);
}

// Returns whether the file was written. Media are copied before the write, and the table is
// changed only after the write succeeds.
bool EditTestWindow::saveTo(const QString &path)
{
    // The cell being typed in (Ctrl+S leaves it open) belongs to the test saved.
    if (QWidget *editor = m_view->indexWidget(m_view->currentIndex())) {
        // The data is committed before the editor is closed; closing first would drop what was
        // typed.
        Q_EMIT m_view->itemDelegate()->commitData(editor);
        Q_EMIT m_view->itemDelegate()->closeEditor(editor);
    }
    // m_findings holds the last check, made by refreshFindings. An end-marker error refuses the
    // save before any file or folder is touched.
    const auto endsEarly = std::find_if(m_findings.cbegin(), m_findings.cend(), [](const Finding &f) {
        return f.topic == Topic::EndMarker && f.severity == Severity::Error;
    });
    if (endsEarly != m_findings.cend()) {
        // Written so, every question after it would be lost to every reader.
        tell(tr("Test not saved"), tr("%1\n\nChange that, then save again.").arg(endsEarly->message));
        return false;
    }
    // Saved into another folder, the test takes its pictures and sounds along: their paths are
    // relative to its folder, and would name nothing beside it there.
    QVector<Question> questions = m_table->questions();
    struct Moved
    {
        int row;
        int column;
        QString path;
    };
    QVector<Moved> moved;
    // An unsaved test has no old folder, and a save into the same folder needs no copies; in both
    // cases the loop is skipped.
    const QString oldFolder = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
    const QString newFolder = QFileInfo(path).absolutePath();
    if (!oldFolder.isEmpty() && QDir(oldFolder) != QDir(newFolder)) {
        for (int row = 0; row < questions.size(); ++row) {
            for (const int column : {int(TestTable::Picture), int(TestTable::Sound)}) {
                // A reference into the copy of the questions, not the table, so the cell is
                // changed here for writing only.
                QString &file = column == TestTable::Picture ? questions[row].picture : questions[row].sound;
                const Expected<QString> source =
                    file.isEmpty() ? Expected<QString>(QString()) : mediaFilePath(oldFolder, file);
                // A file already missing is for the checker to name; one at the same place
                // beside the new test is taken as it is.
                if (!source || source->isEmpty() || mediaFilePath(newFolder, file))
                    continue;
                // Copied into the media folder beside the test at its new path, under a name that
                // may differ from the old one.
                const Expected<QString> copied = copyBesideTest(*source, path);
                if (!copied) {
                    tell(tr("Test not saved"),
                         tr("%1\n\nYour changes are still here, and the file is as it was.")
                             .arg(copied.error().message));
                    return false;
                }
                file = *copied;
                moved.append({row, column, *copied});
            }
        }
    }
    // The copy of the questions with the new media paths is written; the table still holds the old
    // paths.
    const Expected<void> written = writeTestFile(path, m_table->title(), questions, m_table->rules());
    if (!written) {
        tell(
            tr("Test not saved"),
            //: %1 says which file and the operating system's reason.
            tr("%1\n\nYour changes are still here, and the file is as it was.").arg(written.error().message));
        return false;
    }
    // Only after a successful write does the window take the new path, so a failed Save As keeps
    // the old one.
    m_path = QFileInfo(path).absoluteFilePath();
    if (!moved.isEmpty()) {
        // One macro, so a single Undo takes every moved path back together.
        m_table->undoStack()->beginMacro(tr("Take pictures and sounds along"));
        for (const Moved &m : std::as_const(moved))
            m_table->setCell(m.row, m.column, m.path);
        m_table->undoStack()->endMacro();
        m_pictures.clear();
        refreshMedia();
    }
    // Marked saved after the macro, so the path changes just written count as saved.
    m_table->markSaved();
    refreshTitle();
    return true;
}

// A Save that fails, or a Save As that is cancelled, keeps the window open with its changes.
void EditTestWindow::closeEvent(QCloseEvent *event)
{
    if (!isModified()) {
        event->accept();
        return;
    }
    const QString name = m_path.isEmpty() ? tr("The test") : QFileInfo(m_path).fileName();
    //: %1 is the test's file name.
    switch (askToSave(tr("%1 has changes that are not saved. Save them?").arg(name))) {
    case CloseAnswer::Save:
        if (save())
            event->accept();
        else
            event->ignore();
        return;
    case CloseAnswer::Discard:
        event->accept();
        return;
    case CloseAnswer::Cancel:
        event->ignore();
        return;
    }
}

void EditTestWindow::refreshTitle()
{
    // Qt shows the mark for unsaved changes where [*] stands, and only while windowModified is
    // true.
    const QString name = m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
    //: %1 is the file name of the test; [*] stands where a mark for unsaved changes goes.
    setWindowTitle(tr("%1[*] \u2013 Edit Test").arg(name));
    setWindowModified(isModified());
}

void EditTestWindow::refreshFindings()
{
    // Rows are given line numbers 1..n, e.g. {1, 2, 3} for three rows, so a finding's line is its
    // row plus one.
    QVector<int> rows(m_table->rowCount());
    std::iota(rows.begin(), rows.end(), 1);
    CheckReport report = checkQuestions(m_table->title(), m_table->questions(), m_table->rules(), rows);
    // The whole test's first, then row by row.
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    m_findings = report.findings;

    QHash<int, QStringList> byRow;
    m_findingsList->clear();
    for (const Finding &finding : std::as_const(m_findings)) {
        auto *item = new QListWidgetItem(findingText(finding), m_findingsList);
        item->setData(Qt::UserRole, finding.line);
        // Notes are listed but put no marker on their row; byRow is keyed by 0-based row.
        if (finding.line > 0 && finding.severity != Severity::Note)
            byRow[finding.line - 1].append(finding.message);
    }
    // This item has no line data; activating it reads 0 and selects nothing.
    if (m_findings.isEmpty())
        new QListWidgetItem(tr("The checker finds nothing to mend."), m_findingsList);
    m_table->setRowFindings(byRow);
}

void EditTestWindow::onFindingActivated(QListWidgetItem *item)
{
    // The line stored with the item; 0 for findings about the whole test.
    const int line = item->data(Qt::UserRole).toInt();
    if (line > 0)
        showRow(line - 1);
}

void EditTestWindow::showRow(int row)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    // The current column is kept; with no current cell, column -1 becomes 0.
    const int column = std::max(0, m_view->currentIndex().column());
    const QModelIndex at = m_table->index(row, column);
    m_view->setCurrentIndex(at);
    m_view->scrollTo(at);
    m_view->setFocus(Qt::OtherFocusReason);
}

// Signals are blocked while the controls are set, so takeRules is not called and no change goes
// back into the table.
void EditTestWindow::showRules(const TestRules &rules)
{
    const QSignalBlocker blockTime(m_timeLimit);
    const QSignalBlocker blockDraw(m_draw);
    const QSignalBlocker blockCategory(m_perCategory);
    m_timeLimit->setValue(rules.timeLimitMinutes);
    m_draw->setValue(rules.draw);
    m_perCategory->setChecked(rules.drawPerCategory);
    // Per category is offered only when a number is drawn, or when it is already checked so it can
    // still be unchecked.
    m_perCategory->setEnabled(rules.draw > 0 || rules.drawPerCategory);
}

// Reads all three rules controls together, so a change to any one of them sends the full set of
// rules to the table.
void EditTestWindow::takeRules()
{
    TestRules rules;
    rules.timeLimitMinutes = m_timeLimit->value();
    rules.draw = m_draw->value();
    rules.drawPerCategory = m_perCategory->isChecked();
    m_perCategory->setEnabled(rules.draw > 0 || rules.drawPerCategory);
    m_table->setRules(rules);
}

// -1 when no cell is current; every row action checks for it.
int EditTestWindow::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void EditTestWindow::refreshRowButtons()
{
    const int row = currentRow();
    const int count = m_table->rowCount();
    // For example, with five rows and row 4 current, Move Up is enabled and Move Down is not,
    // since 5 < 5 fails.
    const bool any = row >= 0 && row < count;
    m_delete->setEnabled(any);
    m_deleteAction->setEnabled(any);
    m_moveUp->setEnabled(any && row > 0);
    m_moveUpAction->setEnabled(any && row > 0);
    m_moveDown->setEnabled(any && row + 1 < count);
    m_moveDownAction->setEnabled(any && row + 1 < count);
}

void EditTestWindow::addQuestion()
{
    // Below the current row; with no current row, -1 + 1 puts the new row at the top.
    const int row = currentRow() + 1;
    m_table->insertQuestion(row);
    const QModelIndex at = m_table->index(row, TestTable::Number);
    m_view->setCurrentIndex(at);
    m_view->scrollTo(at);
    m_view->setFocus(Qt::OtherFocusReason);
}

void EditTestWindow::deleteQuestion()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int column = m_view->currentIndex().column();
    m_table->removeQuestion(row);
    // The row that took the deleted one's place is selected, or the new last row: deleting row 4
    // of 5 leaves 4 rows and selects min(4, 3) = 3.
    if (m_table->rowCount() > 0)
        m_view->setCurrentIndex(m_table->index(std::min(row, m_table->rowCount() - 1), column));
    refreshRowButtons();
}

void EditTestWindow::moveQuestion(int by)
{
    const int row = currentRow();
    const int to = row + by;
    // by is -1 or 1; a move past either end does nothing.
    if (row < 0 || to < 0 || to >= m_table->rowCount())
        return;
    const int column = m_view->currentIndex().column();
    m_table->moveQuestion(row, to);
    m_view->setCurrentIndex(m_table->index(to, column));
    refreshRowButtons();
}

// For example "Birds.csv" gives "Birds media", and "unit.2.csv" gives "unit.2 media".
QString EditTestWindow::mediaFolderName(const QString &testPath)
{
    // A name on disk, the same whatever the interface's language, so that a test and its
    // folder travel together between teachers.
    return QFileInfo(testPath).completeBaseName() + QStringLiteral(" media");
}

QString EditTestWindow::resolvedMedia(const QString &relative, QString *refusal) const
{
    // refusal must not be null: on a refused path the reason is written there and an empty path
    // returned.
    const Expected<QString> found = mediaFilePath(QFileInfo(m_path).absolutePath(), relative);
    if (!found) {
        *refusal = found.error().message;
        return {};
    }
    return *found;
}

// Needs a current row; the dialog opens in the test's folder.
void EditTestWindow::chooseMedia(MediaKind kind)
{
    if (currentRow() < 0)
        return;
    const QString folder = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
    const QString chosen = pickMediaFile(kind, folder);
    if (!chosen.isEmpty())
        takeMedia(kind, chosen);
}

// Returns whether the cell was set. Checks in order: a current row, a saved test, a readable file,
// its size, and for a picture that it shows; the reason for the first that fails is told.
bool EditTestWindow::takeMedia(MediaKind kind, const QString &path)
{
    const int row = currentRow();
    if (row < 0)
        return false;
    const QString caption = kind == MediaKind::Picture ? tr("Picture not taken") : tr("Sound not taken");
    if (m_path.isEmpty()) {
        tell(caption, tr("Save the test first: its pictures and sounds are kept in a folder beside it."));
        return false;
    }
    const QFileInfo chosen(path);
    const QString shown = QDir::toNativeSeparators(chosen.absoluteFilePath());
    if (!chosen.isFile()) {
        //: %1 is the path of the file chosen.
        tell(caption, tr("\u201C%1\u201D is not a file that can be read.").arg(shown));
        return false;
    }
    if (chosen.size() > maxMediaFileBytes) {
        //: %1 is the path of the file chosen, %2 the largest size taken in megabytes.
        tell(caption, tr("\u201C%1\u201D is larger than %2 MB, too large to show or play in a test.")
                          .arg(shown)
                          .arg(maxMediaFileBytes / (1024 * 1024)));
        return false;
    }
    if (kind == MediaKind::Picture) {
        // A file that would not show is turned away now, not found out by the students.
        const Picture read = readPicture(chosen.absoluteFilePath(), kPreviewSize);
        if (read.isNull()) {
            //: %1 is the path of the file chosen, %2 why it cannot be shown.
            tell(caption, tr("\u201C%1\u201D cannot be shown: %2").arg(shown, read.refusal));
            return false;
        }
    }

    const QString testFolder = QFileInfo(m_path).absolutePath();
    // The chosen file is kept where it is only when its path relative to the test's folder does
    // not climb out with "..", is not absolute (as for a file on another drive), and mediaFilePath
    // accepts it.
    QString relative = QDir(testFolder).relativeFilePath(chosen.absoluteFilePath());
    const bool inside = !relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative) &&
                        mediaFilePath(testFolder, relative).has_value();
    if (!inside) {
        // Copied beside the test: a path leading out of the test's folder would be refused
        // by every reader of it, and another teacher would not have the file.
        const Expected<QString> copied = copyBesideTest(chosen.absoluteFilePath(), m_path);
        if (!copied) {
            tell(caption, copied.error().message);
            return false;
        }
        relative = *copied;
    }
    // The cache is cleared before the cell is set, so refreshMedia reads the file again from disk.
    m_pictures.clear();
    m_table->setCell(row, kind == MediaKind::Picture ? TestTable::Picture : TestTable::Sound, relative);
    // The same file chosen again changes no cell, yet its picture may have changed on disk.
    refreshMedia();
    return true;
}

// Sets the pane from the current row's cells; with no row, every control is disabled and empty.
void EditTestWindow::refreshMedia()
{
    const int row = currentRow();
    const bool any = row >= 0 && row < m_table->rowCount();
    const QString picture = any ? m_table->cell(row, TestTable::Picture) : QString();
    const QString description = any ? m_table->cell(row, TestTable::PictureDescription) : QString();
    const QString sound = any ? m_table->cell(row, TestTable::Sound) : QString();

    m_choosePicture->setEnabled(any);
    m_choosePicture->setText(picture.isEmpty() ? tr("Choose &Picture...") : tr("Replace &Picture..."));
    m_removePicture->setEnabled(any && (!picture.isEmpty() || !description.isEmpty()));
    // The description stays editable while it has text even without a picture, so an orphaned
    // description can still be cleared.
    m_description->setEnabled(any && (!picture.isEmpty() || !description.isEmpty()));
    if (m_description->text() != description) {
        // Blocked so that showing the stored text does not send it back to the table as a new
        // edit.
        const QSignalBlocker blocker(m_description);
        m_description->setText(description);
        // Shown from its beginning, unless the teacher is typing at its end.
        if (!m_description->hasFocus())
            m_description->setCursorPosition(0);
    }
    m_chooseSound->setEnabled(any);
    m_chooseSound->setText(sound.isEmpty() ? tr("Choose S&ound...") : tr("Replace S&ound..."));
    m_removeSound->setEnabled(any && !sound.isEmpty());
    //: %1 is the sound's file name.
    m_sound->setText(sound.isEmpty() ? tr("No sound") : tr("Sound: %1").arg(QFileInfo(sound).fileName()));

    // The old picture is removed first, so a refusal or "No picture" is never shown beside a stale
    // image.
    m_picture->setPixmap(QPixmap());
    m_picture->setAccessibleDescription(description);
    if (picture.isEmpty()) {
        m_picture->setText(tr("No picture"));
        return;
    }
    QString refusal;
    const QString file = resolvedMedia(picture, &refusal);
    if (!file.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        // Read at device pixels and tagged with the ratio: at ratio 2 the preview is 320×200
        // pixels, drawn in the 160×100 frame.
        const Picture shown = m_pictures.picture(file, (QSizeF(kPreviewSize) * ratio).toSize());
        if (!shown.isNull()) {
            QPixmap pixmap = QPixmap::fromImage(shown.image);
            pixmap.setDevicePixelRatio(ratio);
            m_picture->setPixmap(pixmap);
            return;
        }
        refusal = shown.refusal;
    }
    // Either mediaFilePath's reason the path is refused, or readPicture's reason the file cannot
    // be shown.
    m_picture->setText(refusal);
}

} // namespace quorbel
