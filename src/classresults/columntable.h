#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>

namespace quorbel {

// Column titles and the words in cells are English in every export; the views and the
// report, read by people and never read back, show them in the user's language.
QString shownWords(const QString &english);
// A figure of the exports ("12.5", "7") written as the user's locale writes numbers
// ("12,5" in German), with as many decimals and no group separators, for the views and
// reports; anything else ("-", empty) comes back as it is.
QString shownNumber(const QString &figure);

// What a column's cells hold, which decides how they are shown to people.
enum class CellKind {
    Text,   // the results' own text, names, questions and answers: shown as it is
    Words,  // the program's English words: shown in the user's language
    Figure, // a number: shown as the user's locale writes it, aligned to the right
};

// One column of a table as every view and export of it has it. title and meaning are
// English, marked for translation in the "ClassResults" context.
template <typename Row> struct TableColumn
{
    const char *title;
    const char *meaning; // one sentence on what the column holds, or none
    CellKind kind;
    QString (*text)(const Row &row);               // the cell as the exports write it
    QString (*shown)(const Row &row) = nullptr;    // as people read it, when the kind alone does not tell
    QVariant (*sortKey)(const Row &row) = nullptr; // what views sort by; the text case-folded when none
    QVariant (*toolTip)(const Row &row) = nullptr;
};

// The columns of one table, in their order.
template <typename Row> class ColumnList
{
public:
    ColumnList(std::initializer_list<TableColumn<Row>> columns) : m_columns(columns) {}

    int count() const { return static_cast<int>(m_columns.size()); }
    const TableColumn<Row> &at(int column) const { return m_columns.at(column); }

    QString title(int column) const { return QString::fromUtf8(at(column).title); }
    QString shownTitle(int column) const { return shownWords(title(column)); }
    QString meaning(int column) const
    {
        return at(column).meaning ? QString::fromUtf8(at(column).meaning) : QString();
    }
    QString text(const Row &row, int column) const { return at(column).text(row); }
    QString shown(const Row &row, int column) const
    {
        const TableColumn<Row> &c = at(column);
        if (c.shown)
            return c.shown(row);
        switch (c.kind) {
        case CellKind::Words:
            return shownWords(c.text(row));
        case CellKind::Figure:
            return shownNumber(c.text(row));
        case CellKind::Text:
            break;
        }
        return c.text(row);
    }
    QVariant sortKey(const Row &row, int column) const
    {
        const TableColumn<Row> &c = at(column);
        return c.sortKey ? c.sortKey(row) : QVariant(c.text(row).toCaseFolded());
    }
    QVariant toolTip(const Row &row, int column) const
    {
        const TableColumn<Row> &c = at(column);
        return c.toolTip ? c.toolTip(row) : QVariant();
    }
    bool isFigure(int column) const { return at(column).kind == CellKind::Figure; }

    QStringList titles() const
    {
        QStringList list;
        for (int c = 0; c < count(); ++c)
            list.append(title(c));
        return list;
    }
    QStringList shownTitles() const
    {
        QStringList list;
        for (int c = 0; c < count(); ++c)
            list.append(shownTitle(c));
        return list;
    }
    QStringList texts(const Row &row) const
    {
        QStringList list;
        for (int c = 0; c < count(); ++c)
            list.append(text(row, c));
        return list;
    }
    QStringList shownTexts(const Row &row) const
    {
        QStringList list;
        for (int c = 0; c < count(); ++c)
            list.append(shown(row, c));
        return list;
    }

private:
    QVector<TableColumn<Row>> m_columns;
};

} // namespace quorbel
