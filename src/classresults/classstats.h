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

// Names are compared with blanks trimmed, runs of blanks inside taken as one and case
// ignored, as teachers type them.
QString nameKey(const QString &name);
// What tells one student's attempts from another's: the ID number the class list gave
// the block when it carries one (two spellings of one student are then one student),
// the nameKey otherwise. The two never meet, so an ID never matches a name.
QString studentKey(const Attempt &attempt);

// The test titles of the attempts, sorted, each once.
QStringList testTitles(const QVector<Attempt> &attempts);
// A student as the lists show one: the spelling met first, and the studentKey.
struct StudentEntry
{
    QString name;
    QString key;
};
// The students, sorted case-insensitively by name, one per studentKey: names that
// differ only in case or blanks, or carry one ID number, are listed once.
QVector<StudentEntry> studentsOf(const QVector<Attempt> &attempts);
// Their names.
QStringList studentNames(const QVector<Attempt> &attempts);

inline constexpr double notAvailable = std::numeric_limits<double>::quiet_NaN();

// How one question of one test fared. A question is the same question wherever it
// was asked when its stationary part, fluid part and own answer agree.
struct QuestionStats
{
    QString title;
    QString stationary;
    QString fluid;
    QString correct;
    int reached = 0;                      // finished attempts that marked it
    int rightCount = 0;                   // of those, the ones marked Correct
    double facility = 0;                  // rightCount / reached in percent
    double discrimination = notAvailable; // percentage points, -100 .. 100; see questionStats()
    QString commonWrongAnswer;            // the wrong answer chosen most often; empty when none
    int commonWrongCount = 0;
};

// The statistics of every question of the finished attempts whose title is title
// (all titles when title is empty), every attempt of each student, hardest first.
// The discrimination here is the upper-lower index of ItemStats::upperLower; the
// full item analysis is analyseTests().
QVector<QuestionStats> questionStats(const QVector<Attempt> &attempts, const QString &title = QString());

// The scores of finished attempts, as their records give them: ten bins of 10 % each
// (the last holds 90 to 100 inclusive) and the usual figures. Unfinished attempts
// are left out, and a header is never read: an edited one changes nothing here.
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
// The finished attempts of one student (by studentKey: every spelling of an ID number's
// student) that have a date, oldest first, each with the score its records give.
QVector<HistoryPoint> studentHistory(const QVector<Attempt> &attempts, const QString &key,
                                     const QString &title = QString());

} // namespace quorbel
