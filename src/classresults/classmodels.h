#pragma once

#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"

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
    // How far an unfinished attempt got, in the interface's language ("unfinished, 2 of 6
    // answered"); cellText keeps it in English for the files written.
    static QString shownProgress(const Attempt &attempt);

private:
    QVector<Attempt> m_attempts;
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

// One row per question: facility, the indices of discrimination, the most chosen
// wrong answer and the flags. The first eight columns are those of earlier exports;
// the item analysis follows them, so a teacher's spreadsheet keeps its columns.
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
        Discrimination, // the upper-lower index
        WrongAnswer,
        WrongCount,
        DiscriminationIndex,
        Efficiency,
        Spread,
        Flags,
        ColumnCount
    };

    explicit QuestionsModel(QObject *parent = nullptr);

    void setItems(QVector<ItemStats> items);
    const QVector<ItemStats> &items() const { return m_items; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);
    // One sentence on what the column holds.
    static QString columnMeaning(int column);
    static QString cellText(const ItemStats &item, int column);

private:
    QVector<ItemStats> m_items;
};

// The answers offered as choices of one question.
class OptionsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Answer, Correct, Offered, Picked, PickedPercent, MeanScore, ColumnCount };

    explicit OptionsModel(QObject *parent = nullptr);
    void setOptions(QVector<OptionStats> options);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);
    static QString cellText(const OptionStats &option, int column);

private:
    QVector<OptionStats> m_options;
};

// One row per test: its statistics over the attempts chosen.
class TestSummaryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Test,
        Attempts,
        Questions,
        Mean,
        Median,
        StandardDeviation,
        Skewness,
        Kurtosis,
        Alpha,
        ErrorRatio,
        StandardError,
        ColumnCount
    };

    explicit TestSummaryModel(QObject *parent = nullptr);
    void setTests(QVector<TestStatistics> tests);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);
    static QString columnMeaning(int column);
    static QString cellText(const TestStatistics &test, int column);

private:
    QVector<TestStatistics> m_tests;
};

// Column titles and the words in cells are English in every export; the views and the
// report, read by people and never read back, show them in the user's language.
QString shownWords(const QString &english);
// A figure with the given decimals, or "-" when there is none.
QString figureText(double value, int decimals);
// A figure of the exports ("12.5", "7") written as the user's locale writes numbers
// ("12,5" in German), with as many decimals and no group separators, for the views and
// reports; anything else ("-", empty) comes back as it is.
QString shownNumber(const QString &figure);
// The flags of a question in the user's language, for the views; flagWords gives the
// English of the exports.
QString shownFlagWords(const ItemStats &item);
// "Juneau <- Phoenix, 9 times" with the arrow the program shows.
QString confusionText(const Confusion &confusion);
// The same in the user's language, for the window.
QString shownConfusionText(const Confusion &confusion);

// A percentage with at most one decimal ("66.7"), or "-" when not available.
QString percentText(double value);

} // namespace quorbel
