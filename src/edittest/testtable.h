#pragma once

#include "base/question.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <array>

class QUndoStack;

namespace quorbel {

// A whole test as the editor holds it: its title, its settings and a row of cells per
// question. Every change goes through the undo stack, so that the teacher can take back
// a cell typed, a row moved or deleted, the title or a setting, one step at a time.
// Cells stay where they were typed: a second wrong choice typed beside an empty first
// one stays the second until the test is saved, where empty ones are left out as the
// file's readers leave them out.
class TestTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Number,
        Stationary,
        Fluid,
        Answer,
        WrongChoice1,
        WrongChoice2,
        WrongChoice3,
        Category,
        ColumnCount,
        // A question's picture, its description and its sound, held with its row but edited
        // beside the table, not in it: the table's columns end before them.
        Picture = ColumnCount,
        PictureDescription,
        Sound,
        CellCount
    };
    using Row = std::array<QString, CellCount>;

    explicit TestTable(QObject *parent = nullptr);
    ~TestTable() override;

    // Replaces the whole test; nothing to undo and nothing unsaved afterwards.
    void load(const QString &title, const QVector<Question> &questions, const TestRules &rules);

    QString title() const { return m_title; }
    TestRules rules() const { return m_rules; }
    // The questions as a test file holds them: empty wrong choices left out.
    QVector<Question> questions() const;
    Row row(int index) const { return m_rows.value(index); }
    // One cell of a row, the ones beside the table included; empty outside the test.
    QString cell(int row, int column) const;

    QUndoStack *undoStack() const { return m_undo; }
    // Whether anything changed since the test was loaded or last saved.
    bool isModified() const;
    void markSaved();

    // Each an undoable step; changing a thing to what it already is records nothing.
    void setTitle(const QString &title);
    void setRules(const TestRules &rules);
    // An empty question at row, which then holds it.
    void insertQuestion(int row);
    void removeQuestion(int row);
    // The question at row from goes to stand at row to, the rows between closing up.
    void moveQuestion(int from, int to);
    // Any cell of a row, those beside the table included. With typing, the change joins
    // the one before it when that was typed into the same cell, as keys typed into the
    // title do.
    void setCell(int row, int column, const QString &text, bool typing = false);
    // Takes the picture and its description away together: one step to undo.
    void removePicture(int row);

    // The checker's words on each row (0-based), shown on that row's header and cells.
    void setRowFindings(const QHash<int, QStringList> &findings);
    QStringList rowFindings(int row) const { return m_findings.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The title of column, as the window shows it.
    static QString columnTitle(int column);

Q_SIGNALS:
    void titleChanged(const QString &title);
    void rulesChanged(const TestRules &rules);
    // A cell beside the table changed: the row's picture, its description or its sound.
    void mediaChanged(int row);

private:
    friend class CellCommand;
    friend class RowCommand;
    friend class MoveCommand;
    friend class TitleCommand;
    friend class RulesCommand;

    // The changes themselves, which the commands run forward and back.
    void putCell(int row, int column, const QString &text);
    void putRow(int row, const Row &cells);
    Row takeRow(int row);
    void shiftRow(int from, int to);
    void putTitle(const QString &title);
    void putRules(const TestRules &rules);

    QString m_title;
    TestRules m_rules;
    QVector<Row> m_rows;
    QHash<int, QStringList> m_findings;
    QUndoStack *m_undo = nullptr;
};

} // namespace quorbel
