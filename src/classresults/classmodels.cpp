#include "classresults/classmodels.h"

#include "classresults/itemanalysis.h"
#include "results/resultsfile.h"
#include "results/scoring.h"

#include <QCoreApplication>
#include <QLocale>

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
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Student"));
    case Test:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Test"));
    case DateTime:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Date and time"));
    case Questions:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Questions"));
    case Answered:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Answered"));
    case Correct:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Correct"));
    case Score:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Score %"));
    case Status:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Finished"));
    case Flag:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Flag"));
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
        return a.finished ? QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Finished"))
                          : QStringLiteral("unfinished, %1 of %2 answered")
                                .arg(a.answeredCount())
                                .arg(a.questions.size());
    case Flag:
        if (!a.damage.isEmpty() && !a.disagreements.isEmpty())
            return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Damaged, disagrees"));
        if (!a.damage.isEmpty())
            return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Damaged"));
        if (!a.disagreements.isEmpty())
            return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Disagrees"));
        return QString();
    default:
        return QString();
    }
}

QString AttemptsModel::shownProgress(const Attempt &attempt)
{
    return tr("unfinished, %1 of %2 answered").arg(attempt.answeredCount()).arg(attempt.questions.size());
}

QVariant AttemptsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_attempts.size())
        return {};
    const Attempt &a = m_attempts.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole && column == Status && !a.finished)
        return shownProgress(a);
    if (role == Qt::DisplayRole && (column == Status || column == Flag))
        return shownWords(cellText(a, column));
    if (role == Qt::DisplayRole &&
        (column == Questions || column == Answered || column == Correct || column == Score))
        return shownNumber(cellText(a, column));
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
        case Status: {
            // By how far an attempt got, finished ones furthest; the text's digits would
            // put "10 of 12 answered" before "2 of 6 answered".
            const qsizetype questions = a.questions.size();
            return a.finished      ? 2.0
                   : questions > 0 ? static_cast<double>(a.answeredCount()) / static_cast<double>(questions)
                                   : 0.0;
        }
        default:
            return cellText(a, column).toCaseFolded();
        }
    }
    return {};
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return shownWords(columnTitle(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

AttemptsFilter::AttemptsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SortRole);
}

void AttemptsFilter::setTestTitle(const QString &title, bool untitled)
{
    m_title = title;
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
    if (sourceParent.isValid())
        return false;
    const auto *model = qobject_cast<const AttemptsModel *>(sourceModel());
    if (!model)
        return true;
    const Attempt &a = model->attempt(sourceRow);
    if ((!m_title.isEmpty() || m_untitled) && a.title != m_title)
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

QString shownWords(const QString &english)
{
    return QCoreApplication::translate("ClassResults", english.toUtf8().constData());
}

QString shownNumber(const QString &figure)
{
    bool ok = false;
    const double value = figure.toDouble(&ok);
    if (!ok)
        return figure;
    const qsizetype point = figure.indexOf(u'.');
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', point < 0 ? 0 : static_cast<int>(figure.size() - point - 1));
}

QString shownFlagWords(const ItemStats &item)
{
    QStringList words;
    if (item.flags & LikelyWrongKey)
        words.append(QCoreApplication::translate("ClassResults", "likely wrong key"));
    if (item.flags & TooEasy)
        words.append(QCoreApplication::translate("ClassResults", "too easy"));
    if (item.flags & TooHard)
        words.append(QCoreApplication::translate("ClassResults", "too hard"));
    if (item.flags & UnpickedWrongAnswer)
        //: %1 lists the wrong answers no one picked, separated by semicolons.
        words.append(QCoreApplication::translate("ClassResults", "never picked: %1")
                         .arg(item.unpickedAnswers.join(QStringLiteral("; "))));
    return words.join(QStringLiteral(", "));
}

QString shownConfusionText(const Confusion &confusion)
{
    //: %1 is the correct answer, %2 the answer picked instead of it.
    return (confusion.count == 1 ? QCoreApplication::translate("ClassResults", "%1 \u2190 %2, 1 time")
                                 : QCoreApplication::translate("ClassResults", "%1 \u2190 %2, %n times",
                                                               nullptr, confusion.count))
        .arg(confusion.correct, confusion.picked);
}

QString confusionText(const Confusion &confusion)
{
    // One call for all four: answers are the students' own text, and a "%1" typed in one
    // would take the count of a second call.
    return QStringLiteral("%1 \u2190 %2, %3 %4")
        .arg(confusion.correct, confusion.picked, QString::number(confusion.count),
             confusion.count == 1 ? QStringLiteral("time") : QStringLiteral("times"));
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
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Test"));
    case Question:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Question"));
    case CorrectAnswer:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Correct answer"));
    case Reached:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Attempts"));
    case Facility:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Facility %"));
    case Discrimination:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Discrimination"));
    case WrongAnswer:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Most chosen wrong answer"));
    case WrongCount:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Times chosen"));
    case DiscriminationIndex:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Discrimination index"));
    case Efficiency:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Discriminative efficiency %"));
    case Spread:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Standard deviation %"));
    case Flags:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Flags"));
    default:
        return QString();
    }
}

QString QuestionsModel::columnMeaning(int column)
{
    switch (column) {
    case Reached:
        return QString::fromUtf8(
            QT_TRANSLATE_NOOP("ClassResults", "The attempts counted that answered the question."));
    case Facility:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults", "The percentage of those attempts that answered it correctly."));
    case Discrimination:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults", "The upper-lower index: percentage correct in the top third of the attempts by "
                            "score minus that in the bottom third."));
    case DiscriminationIndex:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "100 times the correlation of the question's mark with the marks of the rest of the "
            "test; negative suggests a wrong key."));
    case Efficiency:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "The discrimination index as a percentage of the highest this question's facility "
            "and the class's scores allow."));
    case Spread:
        return QString::fromUtf8(
            QT_TRANSLATE_NOOP("ClassResults", "The standard deviation of the question's mark, 0 or 100."));
    case Flags:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "Likely wrong key (negative discrimination index), too easy (facility over 90 %), "
            "too hard (under 20 %), a wrong answer offered five times or more and never picked."));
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
    if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && column == Flags)
        return shownFlagWords(s);
    const bool number = column != Test && column != Question && column != CorrectAnswer &&
                        column != WrongAnswer && column != Flags;
    if (role == Qt::DisplayRole)
        return number ? shownNumber(cellText(s, column)) : cellText(s, column);
    if (role == Qt::ToolTipRole && column == Question)
        return cellText(s, column);
    if (role == Qt::TextAlignmentRole)
        return alignment(number);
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
        return headerLines(shownWords(columnTitle(section)));
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && !columnMeaning(section).isEmpty())
        return shownWords(columnMeaning(section));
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
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Answer offered"));
    case Correct:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Correct"));
    case Offered:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Times offered"));
    case Picked:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Times picked"));
    case PickedPercent:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Picked when offered %"));
    case MeanScore:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Mean score of those who picked it %"));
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
        return o.correct ? QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "yes")) : QString();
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
    if (role == Qt::DisplayRole && index.column() == Correct)
        return shownWords(cellText(o, index.column()));
    if (role == Qt::DisplayRole)
        return index.column() == Answer ? cellText(o, index.column())
                                        : shownNumber(cellText(o, index.column()));
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column() != Answer && index.column() != Correct);
    return {};
}

QVariant OptionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return shownWords(columnTitle(section));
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
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Test"));
    case Attempts:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Attempts"));
    case Questions:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Questions"));
    case Mean:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Mean %"));
    case Median:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Median %"));
    case StandardDeviation:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Standard deviation"));
    case Skewness:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Skewness"));
    case Kurtosis:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Kurtosis"));
    case Alpha:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Cronbach's alpha (KR-20)"));
    case ErrorRatio:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Error ratio %"));
    case StandardError:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("ClassResults", "Standard error"));
    default:
        return QString();
    }
}

QString TestSummaryModel::columnMeaning(int column)
{
    switch (column) {
    case StandardDeviation:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "The sample standard deviation of the scores (divided by n - 1), in percentage points."));
    case Skewness:
        return QString::fromUtf8(
            QT_TRANSLATE_NOOP("ClassResults", "Sample skewness: negative when the scores bunch at the top."));
    case Kurtosis:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "Sample excess kurtosis: positive when the scores are more peaked than a normal curve."));
    case Alpha:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "How consistently the questions measure the same thing, 0 to 1, over the attempts "
            "that answered every question."));
    case ErrorRatio:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults",
            "100 times the square root of 1 - alpha: the share of the spread that is noise."));
    case StandardError:
        return QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ClassResults", "The error ratio times the standard deviation: how far a score may be from the "
                            "student's true one."));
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
        return index.column() == Test ? cellText(t, index.column())
                                      : shownNumber(cellText(t, index.column()));
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column() != Test);
    if (role == Qt::ToolTipRole && index.column() == Alpha && t.alphaAttempts != t.attempts)
        return tr("Over the %n attempts that answered every question.", nullptr, t.alphaAttempts);
    return {};
}

QVariant TestSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headerLines(shownWords(columnTitle(section)));
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && !columnMeaning(section).isEmpty())
        return shownWords(columnMeaning(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace quorbel
