#pragma once

#include "results/resultsreader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <limits>

namespace quorbel {

// Everything read from a folder of results files.
struct ResultsCollection
{
    QVector<Attempt> attempts;
    QVector<ReadProblem> problems;
    int filesRead = 0; // results files found and opened, whether or not they held a block
};

// Names are compared with blanks trimmed and case ignored, as teachers type them.
QString nameKey(const QString &name);

// The test titles of the attempts, sorted, each once.
QStringList testTitles(const QVector<Attempt> &attempts);
// The student names, sorted case-insensitively; names that differ only in case or
// blanks are listed once, in the spelling met first.
QStringList studentNames(const QVector<Attempt> &attempts);

inline constexpr double notAvailable = std::numeric_limits<double>::quiet_NaN();

// How one question of one test fared. A question is the same question wherever it
// was asked when its stationary part, fluid part and correct answer agree.
struct QuestionStats
{
    QString title;
    QString stationary;
    QString fluid;
    QString correct;
    int reached = 0;                      // attempts that marked it, finished or not
    int rightCount = 0;                   // of those, the ones marked Correct
    double facility = 0;                  // rightCount / reached in percent
    double discrimination = notAvailable; // percentage points, -100 .. 100; see questionStats()
    QString commonWrongAnswer;            // the wrong answer chosen most often; empty when none
    int commonWrongCount = 0;
};

// The statistics of every question of the attempts whose title is title (all
// titles when title is empty), hardest first: lowest facility, then the question's
// texts. Only marked questions count as reached.
//
// Discrimination: the finished attempts of the question's test are ranked by header score,
// highest first (ties in the order name, date, file, line, so the groups never
// depend on reading order). With n of them, the top third is the first floor(n/3)
// and the bottom third the last floor(n/3); the index is the percentage correct in
// the top third minus that in the bottom third, each among the attempts of that
// third that reached the question. Below three finished attempts, or when a third
// has no attempt that reached the question, it is not available (NaN).
QVector<QuestionStats> questionStats(const QVector<Attempt> &attempts, const QString &title = QString());

// The scores of finished attempts: ten bins of 10 % each (the last holds 90 to 100
// inclusive) and the usual figures. Unfinished attempts and headers without a
// readable score are left out.
struct ScoreSummary
{
    std::array<int, 10> bins{};
    int count = 0;
    double mean = notAvailable;
    double median = notAvailable;
    double minimum = notAvailable;
    double maximum = notAvailable;
};
// Index of the 10 % bin of a score of 0 to 100.
int scoreBin(double score);
ScoreSummary scoreSummary(const QVector<Attempt> &attempts, const QString &title = QString());

// One attempt in a student's history.
struct HistoryPoint
{
    QDateTime when;
    double score = 0;
    QString title;
    bool finished = true;
};
// The attempts of one student (by nameKey) that have a date and a score, oldest first.
QVector<HistoryPoint> studentHistory(const QVector<Attempt> &attempts, const QString &name,
                                     const QString &title = QString());

} // namespace quorbel
