#pragma once

#include "classresults/classstats.h"
#include "classresults/columntable.h"
#include "classresults/itemanalysis.h"

namespace quorbel {

// The tables of a class's results, each column defined once for the views and every export.

// The attempts, one row each.
struct AttemptColumn
{
    enum Column { Student, Test, DateTime, Questions, Answered, Correct, Score, Status, Flag, ColumnCount };
};
const ColumnList<Attempt> &attemptColumns();

// One row per question: facility, the indices of discrimination, the most chosen
// wrong answer and the flags. The first eight columns are those of earlier exports;
// the item analysis follows them, so a teacher's spreadsheet keeps its columns.
struct QuestionColumn
{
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
};
const ColumnList<ItemStats> &questionColumns();

// The answers offered as choices of one question.
struct OptionColumn
{
    enum Column { Answer, Correct, Offered, Picked, PickedPercent, MeanScore, ColumnCount };
};
const ColumnList<OptionStats> &optionColumns();

// One row per test: its statistics over the attempts chosen.
struct TestColumn
{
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
};
const ColumnList<TestStatistics> &testColumns();

// How far an unfinished attempt got, in the interface's language ("unfinished, 2 of 6
// answered"); the attempts' Finished column keeps it in English for the files written.
QString shownProgress(const Attempt &attempt);
// The date and time of an attempt as the interface's locale writes them, for the views,
// the pages and the PDF (a German reads the files' "3/4/2024" as the third of April);
// the block's own text when it has none.
QString shownDateTime(const Attempt &attempt);
// The date and time of an attempt as spreadsheets read it in every locale
// ("2024-03-02 09:00:05"), or the block's own text when it has none.
QString csvDate(const Attempt &attempt);

// A figure with the given decimals, or "-" when there is none.
QString figureText(double value, int decimals);
// A percentage with at most one decimal ("66.7"), or "-" when not available.
QString percentText(double value);
// The flags of a question in the user's language, for the views; flagWords gives the
// English of the exports.
QString shownFlagWords(const ItemStats &item);
// "Juneau <- Phoenix, 9 times" with the arrow the program shows.
QString confusionText(const Confusion &confusion);
// The same in the user's language, for the window.
QString shownConfusionText(const Confusion &confusion);

} // namespace quorbel
