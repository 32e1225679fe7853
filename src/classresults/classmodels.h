#pragma once

#include "classresults/classcolumns.h"
#include "classresults/columntablemodel.h"

#include <QSortFilterProxyModel>

namespace quorbel {

// The views' models of the class results tables; their columns are those of classcolumns.h.

class AttemptsModel : public ColumnTableModel<Attempt>, public AttemptColumn
{
    Q_OBJECT
public:
    explicit AttemptsModel(QObject *parent = nullptr);

    void setAttempts(QVector<Attempt> attempts) { setRows(std::move(attempts)); }
    const QVector<Attempt> &attempts() const { return rows(); }
    const Attempt &attempt(int row) const { return this->row(row); }

protected:
    void rowsReset() override;
    QVariant sortKey(int row, int column) const override;

private:
    QVector<double> m_sortScores; // the records' scores, kept for sorting; -1 for unfinished
};

// Narrows the attempts to one test and to names holding the typed text, compared
// case-insensitively with blanks trimmed from both ends; sorts by SortRole.
class AttemptsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AttemptsFilter(QObject *parent = nullptr);

    // Empty: every test, or with untitled the tests that have no title, which an
    // empty title cannot name apart from every test.
    void setTestTitle(const QString &title, bool untitled = false);
    void setNameFilter(const QString &text);
    QString testTitle() const { return m_title; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_title;
    bool m_untitled = false;
    QString m_nameKey;
};

class QuestionsModel : public ColumnTableModel<ItemStats>, public QuestionColumn
{
    Q_OBJECT
public:
    explicit QuestionsModel(QObject *parent = nullptr);
    void setItems(QVector<ItemStats> items) { setRows(std::move(items)); }
    const QVector<ItemStats> &items() const { return rows(); }
};

class OptionsModel : public ColumnTableModel<OptionStats>, public OptionColumn
{
    Q_OBJECT
public:
    explicit OptionsModel(QObject *parent = nullptr);
    void setOptions(QVector<OptionStats> options) { setRows(std::move(options)); }
};

class TestSummaryModel : public ColumnTableModel<TestStatistics>, public TestColumn
{
    Q_OBJECT
public:
    explicit TestSummaryModel(QObject *parent = nullptr);
    void setTests(QVector<TestStatistics> tests) { setRows(std::move(tests)); }
};

} // namespace quorbel
