#pragma once

#include "base/expected.h"
#include "base/finding.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorbel {

// One student of a class list.
struct ClassMember
{
    QString name;
    QString idNumber;
    QString email;
    QString group;
    // How much longer than the test's time limit the student has: 1 for none, 1.5 for
    // time and a half.
    double extraTime = 1.0;
};

// A class list: "Class list.csv" in a test's folder, written in a spreadsheet. Its first
// row names the columns, in any order and any case: Name, ID number, E-mail, Group and
// Extra time; only Name is needed, and other columns are left alone. An extra time is a
// factor written with a full stop ("1.5"), at least 1. A column titled "Only listed
// names" (its cells may stay empty) tells the student's name box to accept only names
// on the list: a spreadsheet keeps a column, where a line of another form would be lost
// or read as a student.
struct ClassList
{
    QVector<ClassMember> members;
    // Only names on the list may start a test of this folder.
    bool onlyListedNames = false;
    // Rows that were read only in part, and why; for the teacher.
    QStringList problems;

    // The member of this name as results are matched to students: blanks at either end and
    // repeated inside do not count, nor does case. None when the list has no such name.
    const ClassMember *find(const QString &name) const;
};

// The file name a test's folder holds its class list under.
inline constexpr const char *kClassListFileName = "Class list.csv";

// The largest extra time a list may give: anything beyond is taken for a slip.
inline constexpr double kMaxExtraTime = 10.0;

// Reads a class list from its text. A comma separates the fields, or a semicolon when the
// first row holds semicolons and no comma (as spreadsheets save in many languages). A list
// without a Name column is refused.
Expected<ClassList> parseClassList(const QString &text);

// Reads the class list at path, decoded as test files are (Windows-1252, or UTF-8).
Expected<ClassList> readClassList(const QString &path);

// What a teacher should know of the class list at path, as the checker tells it of a test:
// how many students it names and with extra time, each row read only in part, or why it
// cannot be read at all (an error).
QVector<Finding> checkClassList(const QString &path);

// The class list in folder; none when the folder has none or it cannot be read.
std::optional<ClassList> classListIn(const QString &folder);

} // namespace quorbel
