/*
 * Models that feed the class results views, each a ColumnTableModel over one row type with its
 * columns from classcolumns.h, plus a proxy that filters the attempts. AttemptsModel keeps its own
 * per-row score list for sorting, which rowsReset refills from rows() and sortKey reads by row, so
 * the list has to match the rows in length and order. AttemptsFilter narrows an AttemptsModel by
 * test title and by the folded name key that classstats uses for students.
 */
#include "classresults/classmodels.h"

#include "classresults/itemanalysis.h"

namespace quorbel {

AttemptsModel::AttemptsModel(QObject *parent)
    : ColumnTableModel<Attempt>(attemptColumns(), Titles::OneLine, parent)
{
}

// The cache is rebuilt whole, never patched, so after any change of rows each entry again lines up
// with its attempt.
void AttemptsModel::rowsReset()
{
    // Sorting asks for a row's score again and again; working it out from the records
    // each time would read every record of the school's attempts many times over.
    m_sortScores.clear();
    m_sortScores.reserve(attempts().size());
    for (const Attempt &a : attempts())
        m_sortScores.append(countsForScores(a) ? recordedScore(a) : -1.0);
}

QVariant AttemptsModel::sortKey(int row, int column) const
{
    // Only the Score column uses the cache; every other column is left to the base class.
    if (column == Score)
        return m_sortScores.at(row);
    return ColumnTableModel<Attempt>::sortKey(row, column);
}

AttemptsFilter::AttemptsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SortRole);
}

void AttemptsFilter::setTestTitle(const QString &title, bool untitled)
{
    m_title = title;
    // untitled only matters with an empty title, since a non-empty title already names a single
    // test.
    m_untitled = untitled && title.isEmpty();
    invalidateFilter();
}

void AttemptsFilter::setNameFilter(const QString &text)
{
    m_nameKey = nameKey(text);
    invalidateFilter();
}

bool AttemptsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The attempts table is flat, so only top-level rows can pass.
    if (sourceParent.isValid())
        return false;
    const auto *model = qobject_cast<const AttemptsModel *>(sourceModel());
    // A source model of any other type is shown unfiltered, as there is no Attempt to test.
    if (!model)
        return true;
    const Attempt &a = model->attempt(sourceRow);
    // With an empty title this passes every test, unless untitled is set; then only attempts whose
    // title is empty pass.
    if ((!m_title.isEmpty() || m_untitled) && a.title != m_title)
        return false;
    // A substring test on folded keys, so "ann" matches "Joanna  Lee".
    return m_nameKey.isEmpty() || nameKey(a.name).contains(m_nameKey);
}

QuestionsModel::QuestionsModel(QObject *parent)
    : ColumnTableModel<ItemStats>(questionColumns(), Titles::TwoLines, parent)
{
}

OptionsModel::OptionsModel(QObject *parent)
    : ColumnTableModel<OptionStats>(optionColumns(), Titles::OneLine, parent)
{
}

TestSummaryModel::TestSummaryModel(QObject *parent)
    : ColumnTableModel<TestStatistics>(testColumns(), Titles::TwoLines, parent)
{
}

} // namespace quorbel
