#pragma once

#include "classresults/columntable.h"

#include <QAbstractTableModel>

namespace quorbel {

// The role under which every cell gives a value that sorts properly: numbers as
// numbers, dates as dates, texts case-folded.
inline constexpr int SortRole = Qt::UserRole + 1;

// A long column title on two lines, so that a dozen figures fit a window side by side.
QString headerLines(const QString &title);

// A view's rows of one table, each cell as its column shows it.
template <typename Row> class ColumnTableModel : public QAbstractTableModel
{
public:
    enum class Titles { OneLine, TwoLines };

    ColumnTableModel(const ColumnList<Row> &columns, Titles titles, QObject *parent)
        : QAbstractTableModel(parent), m_columns(columns), m_titles(titles)
    {
    }

    void setRows(QVector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        rowsReset();
        endResetModel();
    }
    const QVector<Row> &rows() const { return m_rows; }
    const Row &row(int row) const { return m_rows.at(row); }
    const ColumnList<Row> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns.count();
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.count())
            return {};
        const Row &row = m_rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return m_columns.shown(row, index.column());
        case Qt::ToolTipRole:
            return m_columns.toolTip(row, index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(
                (m_columns.isFigure(index.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        case SortRole:
            return sortKey(index.row(), index.column());
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.count())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole)
            return m_titles == Titles::TwoLines ? headerLines(m_columns.shownTitle(section))
                                                : m_columns.shownTitle(section);
        if (role == Qt::ToolTipRole && !m_columns.meaning(section).isEmpty())
            return shownWords(m_columns.meaning(section));
        return QAbstractTableModel::headerData(section, orientation, role);
    }

protected:
    // Called with the new rows in place, before the views hear of them.
    virtual void rowsReset() {}
    virtual QVariant sortKey(int row, int column) const { return m_columns.sortKey(m_rows.at(row), column); }

private:
    const ColumnList<Row> &m_columns;
    Titles m_titles;
    QVector<Row> m_rows;
};

} // namespace quorbel
