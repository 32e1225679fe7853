/*
 * Derives class-wide figures from a list of attempts: student identities, sorted test titles and
 * student lists, per-question statistics, a score summary and one student's score history. A
 * student is told apart by ID number when one is given and otherwise by the folded name, and the
 * same key picks out a student's history. The score figures count only attempts that
 * countsForScores accepts and take recordedScore as their score, and an empty title means every
 * test.
 */
#include "classresults/classstats.h"

#include "classresults/itemanalysis.h"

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

} // namespace

QString nameKey(const QString &name)
{
    // A blank too many inside a name ("Ann  Lee") is as much a slip as one at its end.
    return name.simplified().toCaseFolded();
}

QString studentKey(const Attempt &attempt)
{
    if (attempt.student.idNumber.isEmpty())
        return nameKey(attempt.name);
    // The control-character prefix keeps an ID key from equalling a name key, unless a name itself
    // began with that character.
    return QChar(u'\x1') + attempt.student.idNumber;
}

QStringList testTitles(const QVector<Attempt> &attempts)
{
    QSet<QString> seen;
    QStringList titles;
    for (const Attempt &a : attempts) {
        // Titles are kept unique exactly, so "Quiz" and "quiz" are both listed, next to each other
        // after the case-insensitive sort.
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

QVector<StudentEntry> studentsOf(const QVector<Attempt> &attempts)
{
    QSet<QString> seen;
    QVector<StudentEntry> students;
    for (const Attempt &a : attempts) {
        QString key = studentKey(a);
        if (!seen.contains(key)) {
            seen.insert(key);
            // Each student is listed under the name on their first attempt, trimmed.
            students.append({a.name.trimmed(), std::move(key)});
        }
    }
    // Stable, so students whose names differ only in case keep the order they were first seen in.
    std::stable_sort(students.begin(), students.end(), [](const StudentEntry &x, const StudentEntry &y) {
        return QString::compare(x.name, y.name, Qt::CaseInsensitive) < 0;
    });
    return students;
}

QStringList studentNames(const QVector<Attempt> &attempts)
{
    QStringList names;
    for (const StudentEntry &student : studentsOf(attempts))
        names.append(student.name);
    return names;
}

QVector<QuestionStats> questionStats(const QVector<Attempt> &attempts, const QString &title)
{
    QVector<QuestionStats> result;
    // Every attempt of each student counts here, not just the first.
    for (const ItemStats &item : allItems(analyseTests(attempts, title, AttemptChoice::All))) {
        QuestionStats s;
        s.title = item.title;
        s.stationary = item.stationary;
        s.fluid = item.fluid;
        s.correct = item.answer;
        s.reached = item.attempts;
        s.rightCount = item.right;
        s.facility = item.facility;
        s.discrimination = item.upperLower;
        s.commonWrongAnswer = item.commonWrongAnswer;
        s.commonWrongCount = item.commonWrongCount;
        result.append(s);
    }
    return result;
}

int scoreBin(double score)
{
    // Ten-point bins: 37.5 falls in bin 3; 100 gives 10 and is clamped to 9, so the last bin holds
    // 90 to 100, and anything below zero goes to bin 0.
    const int bin = static_cast<int>(std::floor(score / 10.0));
    return std::clamp(bin, 0, 9);
}

ScoreSummary scoreSummary(const QVector<Attempt> &attempts, const QString &title)
{
    ScoreSummary summary;
    QVector<double> scores;
    for (const Attempt &a : attempts) {
        if (countsForScores(a) && titleMatches(a, title))
            scores.append(recordedScore(a));
    }
    // With no counted scores the summary is left as default-constructed.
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
    // Four scores 10, 20, 30, 40 give (20 + 30) / 2 = 25; three scores give the middle one.
    summary.median = n % 2 == 1 ? scores.at(n / 2) : (scores.at(n / 2 - 1) + scores.at(n / 2)) / 2.0;
    summary.minimum = scores.front();
    summary.maximum = scores.back();
    return summary;
}

QVector<HistoryPoint> studentHistory(const QVector<Attempt> &attempts, const QString &key,
                                     const QString &title)
{
    QVector<HistoryPoint> points;
    for (const Attempt &a : attempts) {
        // Attempts with no valid date are left out, as they have no place on the time line.
        if (countsForScores(a) && studentKey(a) == key && a.when.isValid() && titleMatches(a, title))
            points.append({a.when, recordedScore(a), a.title, a.finished});
    }
    // Stable, so attempts with the same time keep their input order.
    std::stable_sort(points.begin(), points.end(),
                     [](const HistoryPoint &x, const HistoryPoint &y) { return x.when < y.when; });
    return points;
}

} // namespace quorbel
