#include "classresults/classmodels.h"

#include "classresults/itemanalysis.h"
#include "results/resultsfile.h"
#include "results/scoring.h"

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
    m_sortScores.clear();
    m_sortScores.reserve(m_attempts.size());
    for (const Attempt &a : std::as_const(m_attempts))
        m_sortScores.append(countsForScores(a) ? recordedScore(a) : -1.0);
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
        return countsForScores(a) ? scoreText(recordedScore(a)) : QString();
    case Status:
        return a.finished ? QStringLiteral("Finished")
                          : QStringLiteral("unfinished, %1 of %2 answered")
                                .arg(a.answeredCount())
                                .arg(a.questions.size());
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
            return m_sortScores.at(index.row());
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

QString figureText(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // No "-0.0" for a small negative figure.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString confusionText(const Confusion &confusion)
{
    return QStringLiteral("%1 \u2190 %2, %3 %4")
        .arg(confusion.correct, confusion.picked)
        .arg(confusion.count)
        .arg(confusion.count == 1 ? QStringLiteral("time") : QStringLiteral("times"));
}

namespace {

QVariant alignment(bool number)
{
    return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

// A long column title on two lines, so that a dozen figures fit the window side by side.
QString headerLines(const QString &title)
{
    if (title.size() <= 9)
        return title;
    const qsizetype middle = title.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = title.indexOf(u' '); i >= 0; i = title.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(i - middle) < std::abs(best - middle))
            best = i;
    if (best < 0)
        return title;
    QString lines = title;
    lines[best] = u'\n';
    return lines;
}

// Figures that are not available sort below every real one.
QVariant sortable(double value)
{
    return std::isnan(value) ? -1.0e9 : value;
}

} // namespace

QuestionsModel::QuestionsModel(QObject *parent) : QAbstractTableModel(parent) {}

void QuestionsModel::setItems(QVector<ItemStats> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

int QuestionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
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
    case DiscriminationIndex:
        return QStringLiteral("Discrimination index");
    case Efficiency:
        return QStringLiteral("Discriminative efficiency %");
    case Spread:
        return QStringLiteral("Standard deviation %");
    case Flags:
        return QStringLiteral("Flags");
    default:
        return QString();
    }
}

QString QuestionsModel::columnMeaning(int column)
{
    switch (column) {
    case Reached:
        return QStringLiteral("The attempts counted that answered the question.");
    case Facility:
        return QStringLiteral("The percentage of those attempts that answered it correctly.");
    case Discrimination:
        return QStringLiteral("The upper-lower index: percentage correct in the top third of the attempts by "
                              "score minus that in the bottom third.");
    case DiscriminationIndex:
        return QStringLiteral(
            "100 times the correlation of the question's mark with the marks of the rest of the "
            "test; negative suggests a wrong key.");
    case Efficiency:
        return QStringLiteral(
            "The discrimination index as a percentage of the highest this question's facility "
            "and the class's scores allow.");
    case Spread:
        return QStringLiteral("The standard deviation of the question's mark, 0 or 100.");
    case Flags:
        return QStringLiteral(
            "Likely wrong key (negative discrimination index), too easy (facility over 90 %), "
            "too hard (under 20 %), a wrong answer offered five times or more and never picked.");
    default:
        return QString();
    }
}

QString QuestionsModel::cellText(const ItemStats &s, int column)
{
    switch (column) {
    case Test:
        return s.title;
    case Question:
        return s.stationary + s.fluid;
    case CorrectAnswer:
        return s.answer;
    case Reached:
        return QString::number(s.attempts);
    case Facility:
        return percentText(s.facility);
    case Discrimination:
        return percentText(s.upperLower);
    case WrongAnswer:
        return s.commonWrongAnswer;
    case WrongCount:
        return s.commonWrongCount > 0 ? QString::number(s.commonWrongCount) : QString();
    case DiscriminationIndex:
        return percentText(s.discrimination);
    case Efficiency:
        return percentText(s.efficiency);
    case Spread:
        return percentText(s.standardDeviation);
    case Flags:
        return flagWords(s);
    default:
        return QString();
    }
}

QVariant QuestionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const ItemStats &s = m_items.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole)
        return cellText(s, column);
    if (role == Qt::ToolTipRole && (column == Question || column == Flags))
        return cellText(s, column);
    if (role == Qt::TextAlignmentRole)
        return alignment(column != Test && column != Question && column != CorrectAnswer &&
                         column != WrongAnswer && column != Flags);
    if (role == SortRole) {
        switch (column) {
        case Reached:
            return s.attempts;
        case Facility:
            return sortable(s.facility);
        case Discrimination:
            return sortable(s.upperLower);
        case WrongCount:
            return s.commonWrongCount;
        case DiscriminationIndex:
            return sortable(s.discrimination);
        case Efficiency:
            return sortable(s.efficiency);
        case Spread:
            return sortable(s.standardDeviation);
        default:
            return cellText(s, column).toCaseFolded();
        }
    }
    return {};
}

QVariant QuestionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headerLines(columnTitle(section));
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && !columnMeaning(section).isEmpty())
        return columnMeaning(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

OptionsModel::OptionsModel(QObject *parent) : QAbstractTableModel(parent) {}

void OptionsModel::setOptions(QVector<OptionStats> options)
{
    beginResetModel();
    m_options = std::move(options);
    endResetModel();
}

int OptionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_options.size());
}

int OptionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString OptionsModel::columnTitle(int column)
{
    switch (column) {
    case Answer:
        return QStringLiteral("Answer offered");
    case Correct:
        return QStringLiteral("Correct");
    case Offered:
        return QStringLiteral("Times offered");
    case Picked:
        return QStringLiteral("Times picked");
    case PickedPercent:
        return QStringLiteral("Picked when offered %");
    case MeanScore:
        return QStringLiteral("Mean score of those who picked it %");
    default:
        return QString();
    }
}

QString OptionsModel::cellText(const OptionStats &o, int column)
{
    switch (column) {
    case Answer:
        return o.answer;
    case Correct:
        return o.correct ? QStringLiteral("yes") : QString();
    case Offered:
        return QString::number(o.offered);
    case Picked:
        return QString::number(o.picked);
    case PickedPercent:
        return percentText(o.pickedPercent);
    case MeanScore:
        return percentText(o.meanScore);
    default:
        return QString();
    }
}

QVariant OptionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_options.size())
        return {};
    const OptionStats &o = m_options.at(index.row());
    if (role == Qt::DisplayRole)
        return cellText(o, index.column());
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column() != Answer && index.column() != Correct);
    return {};
}

QVariant OptionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

TestSummaryModel::TestSummaryModel(QObject *parent) : QAbstractTableModel(parent) {}

void TestSummaryModel::setTests(QVector<TestStatistics> tests)
{
    beginResetModel();
    m_tests = std::move(tests);
    endResetModel();
}

int TestSummaryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_tests.size());
}

int TestSummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TestSummaryModel::columnTitle(int column)
{
    switch (column) {
    case Test:
        return QStringLiteral("Test");
    case Attempts:
        return QStringLiteral("Attempts");
    case Questions:
        return QStringLiteral("Questions");
    case Mean:
        return QStringLiteral("Mean %");
    case Median:
        return QStringLiteral("Median %");
    case StandardDeviation:
        return QStringLiteral("Standard deviation");
    case Skewness:
        return QStringLiteral("Skewness");
    case Kurtosis:
        return QStringLiteral("Kurtosis");
    case Alpha:
        return QStringLiteral("Cronbach's alpha (KR-20)");
    case ErrorRatio:
        return QStringLiteral("Error ratio %");
    case StandardError:
        return QStringLiteral("Standard error");
    default:
        return QString();
    }
}

QString TestSummaryModel::columnMeaning(int column)
{
    switch (column) {
    case StandardDeviation:
        return QStringLiteral(
            "The sample standard deviation of the scores (divided by n - 1), in percentage points.");
    case Skewness:
        return QStringLiteral("Sample skewness: negative when the scores bunch at the top.");
    case Kurtosis:
        return QStringLiteral(
            "Sample excess kurtosis: positive when the scores are more peaked than a normal curve.");
    case Alpha:
        return QStringLiteral(
            "How consistently the questions measure the same thing, 0 to 1, over the attempts "
            "that answered every question.");
    case ErrorRatio:
        return QStringLiteral(
            "100 times the square root of 1 - alpha: the share of the spread that is noise.");
    case StandardError:
        return QStringLiteral("The error ratio times the standard deviation: how far a score may be from the "
                              "student's true one.");
    default:
        return QString();
    }
}

QString TestSummaryModel::cellText(const TestStatistics &t, int column)
{
    switch (column) {
    case Test:
        return t.title;
    case Attempts:
        return QString::number(t.attempts);
    case Questions:
        return QString::number(t.questions);
    case Mean:
        return figureText(t.mean, 1);
    case Median:
        return figureText(t.median, 1);
    case StandardDeviation:
        return figureText(t.standardDeviation, 1);
    case Skewness:
        return figureText(t.skewness, 2);
    case Kurtosis:
        return figureText(t.kurtosis, 2);
    case Alpha:
        return figureText(t.alpha, 3);
    case ErrorRatio:
        return figureText(t.errorRatio, 1);
    case StandardError:
        return figureText(t.standardError, 1);
    default:
        return QString();
    }
}

QVariant TestSummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tests.size())
        return {};
    const TestStatistics &t = m_tests.at(index.row());
    if (role == Qt::DisplayRole)
        return cellText(t, index.column());
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column() != Test);
    if (role == Qt::ToolTipRole && index.column() == Alpha && t.alphaAttempts != t.attempts)
        return QStringLiteral("Over the %1 attempts that answered every question.").arg(t.alphaAttempts);
    return {};
}

QVariant TestSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headerLines(columnTitle(section));
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && !columnMeaning(section).isEmpty())
        return columnMeaning(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace quorbel
