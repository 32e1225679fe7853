#pragma once

#include "classresults/classstats.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace quorbel {

// The role under which every cell gives a value that sorts properly: numbers as
// numbers, dates as dates, texts case-folded.
inline constexpr int SortRole = Qt::UserRole + 1;

// The attempts, one row each.
class AttemptsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Student, Test, DateTime, Questions, Answered, Correct, Score, Status, Flag, ColumnCount };

    explicit AttemptsModel(QObject *parent = nullptr);

    void setAttempts(QVector<Attempt> attempts);
    const QVector<Attempt> &attempts() const { return m_attempts; }
    const Attempt &attempt(int row) const { return m_attempts.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);
    // The text of a cell as the view shows it.
    static QString cellText(const Attempt &attempt, int column);

private:
    QVector<Attempt> m_attempts;
};

// Narrows the attempts to one test and to names holding the typed text, compared
// case-insensitively with blanks trimmed from both ends; sorts by SortRole.
class AttemptsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AttemptsFilter(QObject *parent = nullptr);

    // Empty: every test.
    void setTestTitle(const QString &title);
    void setNameFilter(const QString &text);
    QString testTitle() const { return m_title; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_title;
    QString m_nameKey;
};

// One row per question with its facility and discrimination.
class QuestionsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Test,
        Question,
        CorrectAnswer,
        Reached,
        Facility,
        Discrimination,
        WrongAnswer,
        WrongCount,
        ColumnCount
    };

    explicit QuestionsModel(QObject *parent = nullptr);

    void setStats(QVector<QuestionStats> stats);
    const QVector<QuestionStats> &stats() const { return m_stats; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);
    static QString cellText(const QuestionStats &stats, int column);

private:
    QVector<QuestionStats> m_stats;
};

// A percentage with at most one decimal ("66.7"), or "-" when not available.
QString percentText(double value);

} // namespace quorbel
