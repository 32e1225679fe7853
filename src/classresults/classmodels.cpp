#include "classresults/classmodels.h"

#include "classresults/itemanalysis.h"
#include "quiz/scoring.h"
#include "results/resultsfile.h"

#include <cmath>

namespace quorbel {

QString percentText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    return QString::number(std::round(value * 10.0) / 10.0, 'f', 1);
}

AttemptsModel::AttemptsModel(QObject *parent) : QAbstractTableModel(parent) {}

void AttemptsModel::setAttempts(QVector<Attempt> attempts)
{
    beginResetModel();
    m_attempts = std::move(attempts);
    endResetModel();
}

int AttemptsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_attempts.size());
}

int AttemptsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString AttemptsModel::columnTitle(int column)
{
    switch (column) {
    case Student:
        return QStringLiteral("Student");
    case Test:
        return QStringLiteral("Test");
    case DateTime:
        return QStringLiteral("Date and time");
    case Questions:
        return QStringLiteral("Questions");
    case Answered:
        return QStringLiteral("Answered");
    case Correct:
        return QStringLiteral("Correct");
    case Score:
        return QStringLiteral("Score %");
    case Status:
        return QStringLiteral("Finished");
    case Flag:
        return QStringLiteral("Flag");
    default:
        return QString();
    }
}

QString AttemptsModel::cellText(const Attempt &a, int column)
{
    switch (column) {
    case Student:
        return a.name;
    case Test:
        return a.title;
    case DateTime:
        return a.when.isValid() ? dateTimeText(a.when) : a.stamp;
    case Questions:
        return QString::number(a.questions.size());
    case Answered:
        return QString::number(a.answeredCount());
    case Correct:
        return QString::number(a.correctCount());
    case Score:
        // An unfinished attempt has no score yet; its running one would read as a result.
        if (!a.finished)
            return QStringLiteral("unfinished, %1 of %2 answered")
                .arg(a.answeredCount())
                .arg(a.questions.size());
        return recordedScore(a) < 0 ? QString() : scoreText(recordedScore(a));
    case Status:
        return a.finished ? QStringLiteral("Finished") : QStringLiteral("Unfinished");
    case Flag:
        if (!a.damage.isEmpty() && !a.disagreements.isEmpty())
            return QStringLiteral("Damaged, disagrees");
        if (!a.damage.isEmpty())
            return QStringLiteral("Damaged");
        if (!a.disagreements.isEmpty())
            return QStringLiteral("Disagrees");
        return QString();
    default:
        return QString();
    }
}

QVariant AttemptsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_attempts.size())
        return {};
    const Attempt &a = m_attempts.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole)
        return cellText(a, column);
    if (role == Qt::ToolTipRole)
        return column == Flag || a.flagged() ? QVariant(a.flagText()) : QVariant();
    if (role == Qt::TextAlignmentRole) {
        const bool number = column == Questions || column == Answered || column == Correct || column == Score;
        return QVariant::fromValue(
            Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role == SortRole) {
        switch (column) {
        case DateTime:
            return a.when;
        case Questions:
            return static_cast<int>(a.questions.size());
        case Answered:
            return a.answeredCount();
        case Correct:
            return a.correctCount();
        case Score:
            return countsForScores(a) ? recordedScore(a) : -1.0;
        default:
            return cellText(a, column).toCaseFolded();
        }
    }
    return {};
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

AttemptsFilter::AttemptsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SortRole);
}

void AttemptsFilter::setTestTitle(const QString &title)
{
    m_title = title;
    invalidateFilter();
}

void AttemptsFilter::setNameFilter(const QString &text)
{
    m_nameKey = nameKey(text);
    invalidateFilter();
}

bool AttemptsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    const auto *model = qobject_cast<const AttemptsModel *>(sourceModel());
    if (!model)
        return true;
    const Attempt &a = model->attempt(sourceRow);
    if (!m_title.isEmpty() && a.title != m_title)
        return false;
    return m_nameKey.isEmpty() || nameKey(a.name).contains(m_nameKey);
}

QuestionsModel::QuestionsModel(QObject *parent) : QAbstractTableModel(parent) {}

void QuestionsModel::setStats(QVector<QuestionStats> stats)
{
    beginResetModel();
    m_stats = std::move(stats);
    endResetModel();
}

int QuestionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_stats.size());
}

int QuestionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString QuestionsModel::columnTitle(int column)
{
    switch (column) {
    case Test:
        return QStringLiteral("Test");
    case Question:
        return QStringLiteral("Question");
    case CorrectAnswer:
        return QStringLiteral("Correct answer");
    case Reached:
        return QStringLiteral("Attempts");
    case Facility:
        return QStringLiteral("Facility %");
    case Discrimination:
        return QStringLiteral("Discrimination");
    case WrongAnswer:
        return QStringLiteral("Most chosen wrong answer");
    case WrongCount:
        return QStringLiteral("Times chosen");
    default:
        return QString();
    }
}

QString QuestionsModel::cellText(const QuestionStats &s, int column)
{
    switch (column) {
    case Test:
        return s.title;
    case Question:
        return s.stationary + s.fluid;
    case CorrectAnswer:
        return s.correct;
    case Reached:
        return QString::number(s.reached);
    case Facility:
        return percentText(s.facility);
    case Discrimination:
        return percentText(s.discrimination);
    case WrongAnswer:
        return s.commonWrongAnswer;
    case WrongCount:
        return s.commonWrongCount > 0 ? QString::number(s.commonWrongCount) : QString();
    default:
        return QString();
    }
}

QVariant QuestionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_stats.size())
        return {};
    const QuestionStats &s = m_stats.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole)
        return cellText(s, column);
    if (role == Qt::ToolTipRole && column == Question)
        return cellText(s, column);
    if (role == Qt::TextAlignmentRole) {
        const bool number =
            column == Reached || column == Facility || column == Discrimination || column == WrongCount;
        return QVariant::fromValue(
            Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role == SortRole) {
        switch (column) {
        case Reached:
            return s.reached;
        case Facility:
            return s.facility;
        case Discrimination:
            // Not available sorts below every index.
            return std::isnan(s.discrimination) ? -1000.0 : s.discrimination;
        case WrongCount:
            return s.commonWrongCount;
        default:
            return cellText(s, column).toCaseFolded();
        }
    }
    return {};
}

QVariant QuestionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace quorbel
