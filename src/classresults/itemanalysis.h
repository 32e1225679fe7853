#pragma once

#include "results/resultsreader.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>
#include <optional>

namespace quorbel {

// Which attempts of each student the test and question statistics count. The
// first is the default: later attempts are coloured by what the student saw before.
enum class AttemptChoice { First, Last, Best, All };

// "first", "last", "best", "all"; none for any other text.
std::optional<AttemptChoice> attemptChoiceFromText(const QString &text);
QString attemptChoiceText(AttemptChoice choice);

// A block saved before any test was loaded holds one empty record and no question.
bool holdsQuestions(const Attempt &attempt);
// Counted in scores, charts and statistics: finished, with questions, at least one marked.
bool countsForScores(const Attempt &attempt);
// The score as the block's records give it, cut to two decimals as the program
// writes scores (so it equals the header of a block nobody edited); -1 when no
// question is marked.
double recordedScore(const Attempt &attempt);

// The finished attempts at the test of this title (every title when it is empty)
// that the choice counts, as indices into attempts, in reading order. Students are
// told apart by studentKey; "first" and "last" go by the block's date and time (a
// block without a readable one comes after every dated one, then by file and line);
// "best" takes the highest score from the records, the earliest of equal ones.
QVector<int> chosenAttempts(const QVector<Attempt> &attempts, const QString &title, AttemptChoice choice);

inline constexpr double noFigure = std::numeric_limits<double>::quiet_NaN();

// The figures of a test over the attempts chosen. Scores are the exact percentage
// of questions right (not the two-decimal figure of the header).
struct TestStatistics
{
    QString title;
    int attempts = 0;  // n
    int questions = 0; // distinct questions met in those attempts
    double mean = noFigure;
    double median = noFigure;
    // Sample standard deviation, divided by n - 1.
    double standardDeviation = noFigure;
    // Sample skewness and excess kurtosis from the k-statistics (k3 / k2^1.5, k4 / k2^2).
    double skewness = noFigure;
    double kurtosis = noFigure;
    // Cronbach's alpha (KR-20 for right or wrong questions), a fraction; over the
    // attempts that marked every question, or from pairwise covariances when
    // differentQuestions.
    double alpha = noFigure;
    // The attempts alpha is over: those that marked every question, or every attempt
    // counted when differentQuestions.
    int alphaAttempts = 0;
    // Some attempt did not have every question (each drew its own, or the test changed
    // between them). Each question then counts over the attempts that had it, and alpha
    // is P / (P - 1) * (1 - the sum of the item variances / the sum of all item
    // covariances), each covariance over the attempts that marked both questions: an
    // estimate, the rougher the fewer attempts two questions shared.
    bool differentQuestions = false;
    // Then: the fewest attempts that marked some two questions both (alpha has no figure
    // under 2).
    int fewestShared = 0;
    // 100 * sqrt(1 - alpha): the share of the spread that is noise, in percent.
    double errorRatio = noFigure;
    // errorRatio / 100 * standardDeviation, in percentage points.
    double standardError = noFigure;
};

// One answer as it was offered among a question's choices.
struct OptionStats
{
    QString answer;
    bool correct = false; // the question's own answer
    int offered = 0;      // attempts that saw it among the choices
    int picked = 0;
    double pickedPercent = noFigure; // 100 * picked / offered
    double meanScore = noFigure;     // mean exact score of the attempts that picked it
    // That mean in tenths of a percent, rounded half away from zero from the exact sum of
    // the scores; -1 when none picked it.
    qint64 meanScoreTenths = -1;
};

// Flags a teacher can act on.
enum ItemFlag : unsigned {
    LikelyWrongKey = 1,      // negative discrimination index
    TooEasy = 2,             // facility above tooEasyFacility
    TooHard = 4,             // facility below tooHardFacility
    UnpickedWrongAnswer = 8, // a wrong answer offered at least unpickedAfterOffers times, never picked
};
inline constexpr double tooEasyFacility = 90;
inline constexpr double tooHardFacility = 20;
inline constexpr int unpickedAfterOffers = 5;

// How one question fared among the attempts chosen. A question is its stationary
// part, fluid part and its own answer, as the student saw them.
struct ItemStats
{
    QString title;
    QString stationary;
    QString fluid;
    QString answer;
    // The descriptions of its picture, found in its test beside the results (see
    // QuestionPictures): none for a question without one, several for questions that
    // differ only in their pictures, which the results cannot tell apart.
    QStringList pictureDescriptions;
    int attempts = 0; // chosen attempts that marked it
    int right = 0;
    double facility = noFigure;          // 100 * mean item score
    double standardDeviation = noFigure; // of the item score 0/1 in percent, n - 1
    // 100 * the Pearson correlation of the item score with the number right among
    // the other questions (the corrected item-total correlation).
    double discrimination = noFigure;
    // 100 * that covariance over the largest covariance the same two sets of values
    // could have (both sorted and paired).
    double efficiency = noFigure;
    // Percentage right in the top third of the attempts by score minus that in the
    // bottom third (thirds of floor(n / 3), among attempts that marked the question;
    // when the attempts had different questions, thirds of the attempts that marked it).
    double upperLower = noFigure;
    QString commonWrongAnswer;
    int commonWrongCount = 0;
    unsigned flags = 0;
    QStringList unpickedAnswers;  // wrong answers offered often and never picked
    QVector<OptionStats> options; // the correct answer first, then by times picked
};

// A wrong answer picked instead of a correct one.
struct Confusion
{
    QString title;
    QString correct;
    QString picked;
    int count = 0;
};

struct TestAnalysis
{
    TestStatistics test;
    QVector<ItemStats> items;      // hardest first
    QVector<Confusion> confusions; // most often first
};

// Item analysis of every test of the attempts (only the one of title when it is not empty),
// tests by title. The questions' pictures are looked for in their tests beside the results
// files (QuestionPictures::near).
QVector<TestAnalysis> analyseTests(const QVector<Attempt> &attempts, const QString &title = QString(),
                                   AttemptChoice choice = AttemptChoice::First);

// The items of several analyses in one list, hardest first.
QVector<ItemStats> allItems(const QVector<TestAnalysis> &analyses);

// The name of a question in the reports and the window: its text, then its picture's
// description in brackets when it has one, so that questions of the same text with other
// pictures are told apart.
QString questionName(const ItemStats &item);

// Short words for the flags, joined by ", ".
QString flagWords(const ItemStats &item);

} // namespace quorbel
