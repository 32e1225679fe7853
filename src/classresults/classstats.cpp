#include "classresults/classstats.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace quorbel {

namespace {

bool titleMatches(const Attempt &attempt, const QString &title)
{
    return title.isEmpty() || attempt.title == title;
}

// Orders attempts best first; the fixed tie order keeps the thirds the same
// however the files happened to be read.
bool rankedBefore(const Attempt &a, const Attempt &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    const int byName = QString::compare(nameKey(a.name), nameKey(b.name));
    if (byName != 0)
        return byName < 0;
    if (a.when != b.when)
        return a.when < b.when;
    if (a.file != b.file)
        return a.file < b.file;
    return a.line < b.line;
}

// A question of a test by its four texts; hashed without joining them into one text.
struct QuestionKey
{
    QString title;
    QString stationary;
    QString fluid;
    QString correct;
    bool operator==(const QuestionKey &o) const
    {
        return fluid == o.fluid && correct == o.correct && stationary == o.stationary && title == o.title;
    }
};

size_t qHash(const QuestionKey &key, size_t seed = 0)
{
    size_t h = fastTextHash(key.fluid, seed);
    h = h * 31 + fastTextHash(key.correct, seed);
    h = h * 31 + fastTextHash(key.stationary, seed);
    return h * 31 + fastTextHash(key.title, seed);
}

struct QuestionTally
{
    QuestionStats stats;
    int topReached = 0;
    int topRight = 0;
    int bottomReached = 0;
    int bottomRight = 0;
    QHash<FastKey<QString>, int> wrongAnswers;
};

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : notAvailable;
}

} // namespace

QString nameKey(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

QStringList testTitles(const QVector<Attempt> &attempts)
{
    QSet<QString> seen;
    QStringList titles;
    for (const Attempt &a : attempts) {
        if (!seen.contains(a.title)) {
            seen.insert(a.title);
            titles.append(a.title);
        }
    }
    std::sort(titles.begin(), titles.end(), [](const QString &x, const QString &y) {
        return QString::compare(x, y, Qt::CaseInsensitive) < 0;
    });
    return titles;
}

QStringList studentNames(const QVector<Attempt> &attempts)
{
    QSet<QString> seen;
    QStringList names;
    for (const Attempt &a : attempts) {
        const QString key = nameKey(a.name);
        if (!seen.contains(key)) {
            seen.insert(key);
            names.append(a.name.trimmed());
        }
    }
    std::sort(names.begin(), names.end(), [](const QString &x, const QString &y) {
        return QString::compare(x, y, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QVector<QuestionStats> questionStats(const QVector<Attempt> &attempts, const QString &title)
{
    // Which third each finished attempt falls in: 1 top, -1 bottom, 0 neither.
    QVector<signed char> third(attempts.size(), 0);
    QHash<QString, QVector<int>> finishedByTitle;
    for (int i = 0; i < attempts.size(); ++i) {
        const Attempt &a = attempts.at(i);
        if (a.finished && a.score >= 0 && titleMatches(a, title))
            finishedByTitle[a.title].append(i);
    }
    for (QVector<int> &ranked : finishedByTitle) {
        std::sort(ranked.begin(), ranked.end(),
                  [&attempts](int x, int y) { return rankedBefore(attempts.at(x), attempts.at(y)); });
        const int size = static_cast<int>(ranked.size());
        const int groupSize = size / 3;
        for (int k = 0; k < groupSize; ++k) {
            third[ranked.at(k)] = 1;
            third[ranked.at(size - 1 - k)] = -1;
        }
    }

    QHash<QuestionKey, int> indexOf;
    QVector<QuestionTally> tallies;
    for (int i = 0; i < attempts.size(); ++i) {
        const Attempt &a = attempts.at(i);
        if (!titleMatches(a, title))
            continue;
        for (const ResultsRecord &q : a.questions) {
            // The one empty record of a snapshot saved before any test was loaded is no question.
            if (!q.marked() || (q.stationary.isEmpty() && q.fluid.isEmpty() && q.correctAnswer.isEmpty()))
                continue;
            const QuestionKey key{a.title, q.stationary, q.fluid, q.correctAnswer};
            auto found = indexOf.constFind(key);
            int index;
            if (found == indexOf.constEnd()) {
                index = static_cast<int>(tallies.size());
                indexOf.insert(key, index);
                QuestionTally tally;
                tally.stats.title = a.title;
                tally.stats.stationary = q.stationary;
                tally.stats.fluid = q.fluid;
                tally.stats.correct = q.correctAnswer;
                tallies.append(tally);
            } else {
                index = *found;
            }
            QuestionTally &t = tallies[index];
            const bool right = q.isRight();
            ++t.stats.reached;
            if (right)
                ++t.stats.rightCount;
            else if (!q.chosen.isEmpty())
                ++t.wrongAnswers[{q.chosen}];
            if (third.at(i) > 0) {
                ++t.topReached;
                t.topRight += right ? 1 : 0;
            } else if (third.at(i) < 0) {
                ++t.bottomReached;
                t.bottomRight += right ? 1 : 0;
            }
        }
    }

    QVector<QuestionStats> result;
    result.reserve(tallies.size());
    for (QuestionTally &t : tallies) {
        QuestionStats s = t.stats;
        s.facility = percent(s.rightCount, s.reached);
        if (t.topReached > 0 && t.bottomReached > 0)
            s.discrimination = percent(t.topRight, t.topReached) - percent(t.bottomRight, t.bottomReached);
        for (auto it = t.wrongAnswers.constBegin(); it != t.wrongAnswers.constEnd(); ++it) {
            // Equal counts go to the alphabetically first answer, so the table never flickers.
            if (it.value() > s.commonWrongCount ||
                (it.value() == s.commonWrongCount && it.key().text < s.commonWrongAnswer)) {
                s.commonWrongAnswer = it.key().text;
                s.commonWrongCount = it.value();
            }
        }
        result.append(s);
    }
    std::sort(result.begin(), result.end(), [](const QuestionStats &a, const QuestionStats &b) {
        if (a.facility != b.facility)
            return a.facility < b.facility;
        if (a.title != b.title)
            return a.title < b.title;
        if (a.stationary != b.stationary)
            return a.stationary < b.stationary;
        if (a.fluid != b.fluid)
            return a.fluid < b.fluid;
        return a.correct < b.correct;
    });
    return result;
}

int scoreBin(double score)
{
    const int bin = static_cast<int>(std::floor(score / 10.0));
    return std::clamp(bin, 0, 9);
}

ScoreSummary scoreSummary(const QVector<Attempt> &attempts, const QString &title)
{
    ScoreSummary summary;
    QVector<double> scores;
    for (const Attempt &a : attempts) {
        if (a.finished && a.score >= 0 && titleMatches(a, title))
            scores.append(a.score);
    }
    if (scores.isEmpty())
        return summary;
    std::sort(scores.begin(), scores.end());
    double sum = 0;
    for (const double s : scores) {
        ++summary.bins[static_cast<size_t>(scoreBin(s))];
        sum += s;
    }
    const qsizetype n = scores.size();
    summary.count = static_cast<int>(n);
    summary.mean = sum / static_cast<double>(n);
    summary.median = n % 2 == 1 ? scores.at(n / 2) : (scores.at(n / 2 - 1) + scores.at(n / 2)) / 2.0;
    summary.minimum = scores.front();
    summary.maximum = scores.back();
    return summary;
}

QVector<HistoryPoint> studentHistory(const QVector<Attempt> &attempts, const QString &name,
                                     const QString &title)
{
    const QString key = nameKey(name);
    QVector<HistoryPoint> points;
    for (const Attempt &a : attempts) {
        if (nameKey(a.name) == key && a.when.isValid() && a.score >= 0 && titleMatches(a, title))
            points.append({a.when, a.score, a.title, a.finished});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const HistoryPoint &x, const HistoryPoint &y) { return x.when < y.when; });
    return points;
}

} // namespace quorbel
