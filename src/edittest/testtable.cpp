/*
 * Keeps a test as a Qt table model whose rows are fixed arrays of CellCount strings; only the
 * first ColumnCount cells are shown as columns, and the cells after them only raise mediaChanged.
 * Every outside change goes through a public setter that pushes an undo command onto the table's
 * own QUndoStack. The command's redo and undo call putCell, putRow, takeRow, shiftRow, putTitle or
 * putRules, which change m_rows or the settings and emit the model's signals. load resets
 * everything and clears the stack, and isModified and markSaved both rest on the stack's clean
 * state; checker findings sit beside the rows, outside undo.
 */
#include "edittest/testtable.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <iterator>
#include <utility>

namespace quorbel {

namespace {

// Consecutive keys typed into the title, or into one cell, are taken back together.
constexpr int kTitleCommandId = 1;
// QUndoStack calls mergeWith only between commands whose ids are equal and not -1, so these ids
// decide which edits fold into one undo step.
constexpr int kTypedCellCommandId = 2;

// The order has to follow the column numbers, since columnTitle indexes this by column; the
// static_assert below checks only the count.
const char *const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Number"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Stationary part"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Fluid part"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Answer"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Wrong choice 1"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Wrong choice 2"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Wrong choice 3"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Category"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Picture"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Picture description"),
    QT_TRANSLATE_NOOP("quorbel::TestTable", "Sound"),
};
static_assert(std::size(kColumnTitles) == TestTable::CellCount);

} // namespace

// One cell changed; the text before is read when the command is built, so it has to be built
// before the cell changes. A typing command shares one id, so the stack may fold it into the
// command just before it.
class CellCommand : public QUndoCommand
{
public:
    CellCommand(TestTable *table, int row, int column, QString text, bool typing = false)
        : QUndoCommand(QCoreApplication::translate("quorbel::TestTable", "Edit %1 of row %2")
                           .arg(TestTable::columnTitle(column))
                           .arg(row + 1)),
          m_table(table), m_row(row), m_column(column), m_before(table->row(row)[std::size_t(column)]),
          m_after(std::move(text)), m_typing(typing)
    {
    }
    void redo() override { m_table->putCell(m_row, m_column, m_after); }
    void undo() override { m_table->putCell(m_row, m_column, m_before); }
    int id() const override { return m_typing ? kTypedCellCommandId : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // The cast holds because only a typing CellCommand returns kTypedCellCommandId, and the
        // stack merges only equal ids.
        const auto *typed = static_cast<const CellCommand *>(other);
        // Typing in another cell starts a new step. Otherwise only the after text is replaced, so
        // typing "a", "ab", "abc" into one cell makes one step from the first before text to
        // "abc".
        if (typed->m_row != m_row || typed->m_column != m_column)
            return false;
        m_after = typed->m_after;
        return true;
    }

private:
    TestTable *m_table;
    int m_row;
    int m_column;
    QString m_before;
    QString m_after;
    bool m_typing;
};

// A row added (redo puts it in) or deleted (redo takes it out).
class RowCommand : public QUndoCommand
{
public:
    // When deleting, the row's cells are copied now so that undo can put them back; an added row
    // starts as a Row of empty strings.
    RowCommand(TestTable *table, int row, bool adding)
        : QUndoCommand(adding
                           ? QCoreApplication::translate("quorbel::TestTable", "Add row %1").arg(row + 1)
                           : QCoreApplication::translate("quorbel::TestTable", "Delete row %1").arg(row + 1)),
          m_table(table), m_row(row), m_adding(adding), m_cells(adding ? TestTable::Row() : table->row(row))
    {
    }
    // takeRow returns the Row, so void() gives both branches of the conditional the same type.
    void redo() override { m_adding ? m_table->putRow(m_row, m_cells) : void(m_table->takeRow(m_row)); }
    void undo() override { m_adding ? void(m_table->takeRow(m_row)) : m_table->putRow(m_row, m_cells); }

private:
    TestTable *m_table;
    int m_row;
    bool m_adding;
    TestTable::Row m_cells;
};

class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(TestTable *table, int from, int to)
        : QUndoCommand(QCoreApplication::translate("quorbel::TestTable", "Move row %1 to %2")
                           .arg(from + 1)
                           .arg(to + 1)),
          m_table(table), m_from(from), m_to(to)
    {
    }
    void redo() override { m_table->shiftRow(m_from, m_to); }
    // Moving back from to to from undoes it, because shiftRow moves one row and nothing else.
    void undo() override { m_table->shiftRow(m_to, m_from); }

private:
    TestTable *m_table;
    int m_from;
    int m_to;
};

class TitleCommand : public QUndoCommand
{
public:
    TitleCommand(TestTable *table, QString title)
        : QUndoCommand(QCoreApplication::translate("quorbel::TestTable", "Edit title")), m_table(table),
          m_before(table->title()), m_after(std::move(title))
    {
    }
    void redo() override { m_table->putTitle(m_after); }
    void undo() override { m_table->putTitle(m_before); }
    // Every title command has this id and mergeWith accepts with no check, so a run of title edits
    // with nothing pushed between them is taken back as one step.
    int id() const override { return kTitleCommandId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const TitleCommand *>(other)->m_after;
        return true;
    }

private:
    TestTable *m_table;
    QString m_before;
    QString m_after;
};

class RulesCommand : public QUndoCommand
{
public:
    // This command has no id, so each change of settings is its own undo step.
    RulesCommand(TestTable *table, const TestRules &rules)
        : QUndoCommand(QCoreApplication::translate("quorbel::TestTable", "Change settings")), m_table(table),
          m_before(table->rules()), m_after(rules)
    {
    }
    void redo() override { m_table->putRules(m_after); }
    void undo() override { m_table->putRules(m_before); }

private:
    TestTable *m_table;
    TestRules m_before;
    TestRules m_after;
};

// The stack is a child of the table and goes with it.
TestTable::TestTable(QObject *parent) : QAbstractTableModel(parent), m_undo(new QUndoStack(this)) {}

TestTable::~TestTable() = default;

void TestTable::load(const QString &title, const QVector<Question> &questions, const TestRules &rules)
{
    // The reset makes views drop every old row. The stack is cleared afterwards, so no command
    // still points at rows that are gone.
    beginResetModel();
    m_title = title;
    m_rules = rules;
    m_findings.clear();
    m_rows.clear();
    m_rows.reserve(questions.size());
    for (const Question &q : questions) {
        // Wrong choices, category and the media cells start empty and are filled below.
        Row cells{q.number, q.stationary, q.fluid, q.answer};
        // A file has room for three; a test read from one never has more.
        for (int i = 0; i < kMaxWrongChoices && i < q.wrongChoices.size(); ++i)
            cells[std::size_t(WrongChoice1 + i)] = q.wrongChoices.at(i);
        cells[Category] = q.category;
        cells[Picture] = q.picture;
        cells[PictureDescription] = q.pictureDescription;
        cells[Sound] = q.sound;
        m_rows.append(cells);
    }
    endResetModel();
    m_undo->clear();
    // A freshly loaded test counts as unmodified until something is pushed.
    m_undo->setClean();
    // The title and settings are assigned directly here rather than through putTitle and putRules,
    // so these signals are sent by hand.
    Q_EMIT titleChanged(m_title);
    Q_EMIT rulesChanged(m_rules);
}

QVector<Question> TestTable::questions() const
{
    QVector<Question> questions;
    questions.reserve(m_rows.size());
    for (const Row &cells : m_rows) {
        QStringList wrong;
        // Empty wrong-choice cells are left out, so the later ones move up: cells "", "x", "y"
        // give wrong choices {"x", "y"}, and loading them again fills the first two columns.
        for (int column = WrongChoice1; column <= WrongChoice3; ++column) {
            if (!cells[std::size_t(column)].isEmpty())
                wrong.append(cells[std::size_t(column)]);
        }
        Question question{cells[Number], cells[Stationary], cells[Fluid], cells[Answer],
                          wrong,         cells[Category]};
        question.picture = cells[Picture];
        question.pictureDescription = cells[PictureDescription];
        question.sound = cells[Sound];
        questions.append(question);
    }
    return questions;
}

bool TestTable::isModified() const
{
    // The clean point is set by load and markSaved, so undoing back to it makes this false again.
    return !m_undo->isClean();
}

void TestTable::markSaved()
{
    m_undo->setClean();
}

void TestTable::setTitle(const QString &title)
{
    // An unchanged title pushes nothing, so there is no empty undo step.
    if (title != m_title)
        m_undo->push(new TitleCommand(this, title));
}

void TestTable::setRules(const TestRules &rules)
{
    if (rules != m_rules)
        m_undo->push(new RulesCommand(this, rules));
}

void TestTable::insertQuestion(int row)
{
    // row may equal the row count, which appends at the end.
    if (row >= 0 && row <= m_rows.size())
        m_undo->push(new RowCommand(this, row, true));
}

void TestTable::removeQuestion(int row)
{
    if (row >= 0 && row < m_rows.size())
        m_undo->push(new RowCommand(this, row, false));
}

void TestTable::moveQuestion(int from, int to)
{
    // to is the row's index once the move is done.
    if (from != to && from >= 0 && to >= 0 && from < m_rows.size() && to < m_rows.size())
        m_undo->push(new MoveCommand(this, from, to));
}

QString TestTable::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= CellCount)
        return {};
    return m_rows.at(row)[std::size_t(column)];
}

void TestTable::setCell(int row, int column, const QString &text, bool typing)
{
    // Unlike setData, this reaches the cells past ColumnCount and lets the caller ask for typing,
    // so that keystrokes merge.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= CellCount || cell(row, column) == text)
        return;
    m_undo->push(new CellCommand(this, row, column, text, typing));
}

void TestTable::removePicture(int row)
{
    // An out-of-range row reads as empty and returns here; with both cells empty, no empty macro
    // is pushed.
    if (cell(row, Picture).isEmpty() && cell(row, PictureDescription).isEmpty())
        return;
    // The macro makes a single undo bring back both the picture and its description.
    m_undo->beginMacro(
        QCoreApplication::translate("quorbel::TestTable", "Remove the picture of row %1").arg(row + 1));
    setCell(row, Picture, QString());
    setCell(row, PictureDescription, QString());
    m_undo->endMacro();
}

void TestTable::setRowFindings(const QHash<int, QStringList> &findings)
{
    // Findings are not undoable and leave the modified state alone.
    if (findings == m_findings)
        return;
    m_findings = findings;
    // With no rows, index(-1, ...) would be invalid, so nothing is announced.
    if (m_rows.isEmpty())
        return;
    // Any row's findings may have changed, so the headers and tooltips of every row are refreshed.
    Q_EMIT headerDataChanged(Qt::Vertical, 0, int(m_rows.size()) - 1);
    Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1), {Qt::ToolTipRole});
}

int TestTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TestTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TestTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows.at(index.row())[std::size_t(index.column())];
    case Qt::ToolTipRole: {
        const QStringList findings = m_findings.value(index.row());
        if (!findings.isEmpty())
            return findings.join(u'\n');
        return {};
    }
    default:
        return {};
    }
}

// Edits from the view's editor push non-typing commands, so each committed edit is its own undo
// step.
bool TestTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size() ||
        index.column() >= ColumnCount)
        return false;
    const QString text = value.toString();
    // Same text counts as done and pushes nothing.
    if (text == m_rows.at(index.row())[std::size_t(index.column())])
        return true;
    m_undo->push(new CellCommand(this, index.row(), index.column(), text));
    return true;
}

Qt::ItemFlags TestTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell can be edited in place.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant TestTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
            return columnTitle(section);
        return {};
    }
    if (section < 0 || section >= m_rows.size())
        return {};
    const QStringList findings = m_findings.value(section);
    switch (role) {
    case Qt::DisplayRole:
        // The row's place in the editor, not the question's number, which is the teacher's text.
        // A row the checker has words on is marked, so that it is seen while scrolling.
        return findings.isEmpty() ? QString::number(section + 1)
                                  : QStringLiteral("\u26A0 %1").arg(section + 1);
    case Qt::ToolTipRole:
        return findings.isEmpty() ? QVariant() : QVariant(findings.join(u'\n'));
    // Screen readers get the findings on one line, joined by spaces.
    case Qt::AccessibleDescriptionRole:
        return findings.isEmpty() ? QVariant() : QVariant(findings.join(u' '));
    default:
        return {};
    }
}

QString TestTable::columnTitle(int column)
{
    if (column < 0 || column >= CellCount)
        return {};
    // The context matches the one given to QT_TRANSLATE_NOOP, so the marked titles are found in
    // the translations.
    return QCoreApplication::translate("quorbel::TestTable", kColumnTitles[column]);
}

void TestTable::putCell(int row, int column, const QString &text)
{
    // There is no range check here; only commands call this, and setCell or setData checked the
    // cell before pushing them.
    m_rows[row][std::size_t(column)] = text;
    // Cells past ColumnCount have no model index, so the media pane is told through mediaChanged
    // instead.
    if (column >= ColumnCount) {
        Q_EMIT mediaChanged(row);
        return;
    }
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void TestTable::putRow(int row, const Row &cells)
{
    // The insert is wrapped in begin/endInsertRows so attached views learn of the new row.
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, cells);
    endInsertRows();
}

TestTable::Row TestTable::takeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    Row cells = m_rows.takeAt(row);
    endRemoveRows();
    return cells;
}

void TestTable::shiftRow(int from, int to)
{
    // Qt counts the destination before the row is taken out.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    // Moving row 1 to 3 passes destination 4 above, and QVector::move(1, 3) leaves it at 3. Moving
    // 3 to 1 passes destination 1.
    m_rows.move(from, to);
    endMoveRows();
}

void TestTable::putTitle(const QString &title)
{
    // Emitting on every undo and redo keeps the window's title field in step with the stack.
    m_title = title;
    Q_EMIT titleChanged(m_title);
}

void TestTable::putRules(const TestRules &rules)
{
    // The window's settings controls follow rulesChanged, so undoing a change of settings shows
    // there too.
    m_rules = rules;
    Q_EMIT rulesChanged(m_rules);
}

} // namespace quorbel
