#pragma once

#include "base/expected.h"
#include "results/resultsreader.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quorbel {

// Grades as a learning platform's grade book imports them: Moodle's grade import CSV.
struct GradeTable
{
    // The CSV: a title row, then a row for each student the class list identifies. The
    // first column, "ID number" or "Email address", is what Moodle matches a row to its
    // user by; then a column for each test (headed by its title, sorted), holding the
    // questions right in the student's best attempt at it: a grade out of the test's
    // questions, one mark each. CR LF ends every row.
    QString csv;
    // The students left out, who carry neither of the column's identifiers, by name as
    // typed, sorted: a grade book cannot place them.
    QStringList unidentified;
};

// The grades of the finished attempts at the test of this title (every test when title
// is empty and untitled is not set). The first column is "ID number" when any of those
// attempts carries an ID number from the class list, and "Email address" otherwise.
// A student's best attempt is the one with the most right answers, the earliest of
// equal ones: a grade book holds one grade, and a teacher who lets students try again
// grades what they could do.
GradeTable moodleGrades(const QVector<Attempt> &attempts, const QString &title, bool untitled = false);

// The grades' CSV saved as UTF-8 without a mark, which Moodle's import reads as it is.
Expected<void> saveMoodleGrades(const QString &path, const GradeTable &grades);

} // namespace quorbel
