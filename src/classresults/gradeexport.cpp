/*
 * Builds Moodle's grade import CSV from attempts. It filters the attempts by title, takes each
 * student's best finished attempt through chosenAttempts, and groups those by ID number or e-mail
 * address. It then writes one row per student, with a column per test title. Students without the
 * chosen identifier only appear by name in the unidentified list. saveMoodleGrades writes the text
 * as UTF-8 through an atomic save.
 */
#include "classresults/gradeexport.h"

#include "base/atomicfile.h"
#include "classresults/classstats.h"
#include "classresults/itemanalysis.h"
#include "results/resultsfile.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace quorbel {

namespace {

// Each field goes through csvField with edge blanks quoted; fields are joined by commas and the
// row ends with CR LF.
QString csvRow(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &field : fields)
        out << csvField(field, EdgeBlanks::Quote);
    return out.join(u',') + QStringLiteral("\r\n");
}

struct StudentGrades
{
    QString identifier;
    QString name;
    QHash<QString, int> right; // by test title
};

} // namespace

GradeTable moodleGrades(const QVector<Attempt> &attempts, const QString &title, bool untitled)
{
    // With untitled set, an empty title selects only the attempts whose title is empty, not every
    // test.
    const bool everyTest = title.isEmpty() && !untitled;
    QVector<Attempt> reported;
    for (const Attempt &a : attempts)
        if (everyTest || a.title == title)
            reported.append(a);
    // reported is already filtered, so the empty title lets every title in it count; Best yields
    // one index into reported per title and student.
    const QVector<int> best = chosenAttempts(reported, QString(), AttemptChoice::Best);

    // One chosen attempt with an ID number turns the whole table to ID numbers. Students without
    // one then go to unidentified even when they have an e-mail address.
    const bool byId = std::any_of(best.cbegin(), best.cend(),
                                  [&reported](int i) { return !reported.at(i).student.idNumber.isEmpty(); });
    const auto identifierOf = [byId](const Attempt &a) {
        return byId ? a.student.idNumber : a.student.email;
    };

    GradeTable table;
    QVector<StudentGrades> students;
    QHash<QString, qsizetype> studentAt; // by identifier
    QSet<QString> unidentified;          // by nameKey
    for (const int i : best) {
        const Attempt &a = reported.at(i);
        const QString identifier = identifierOf(a);
        if (identifier.isEmpty()) {
            // Each such student is listed once per nameKey, in the spelling met first, with blanks
            // simplified.
            if (!unidentified.contains(nameKey(a.name))) {
                unidentified.insert(nameKey(a.name));
                table.unidentified << a.name.simplified();
            }
            continue;
        }
        auto found = studentAt.constFind(identifier);
        if (found == studentAt.constEnd()) {
            // insert returns the new entry, so found then points at the student appended next.
            found = studentAt.insert(identifier, students.size());
            students.append({identifier, a.name.simplified(), {}});
        }
        StudentGrades &student = students[*found];
        // Two spellings of a name without an ID number may share one e-mail address:
        // one student, whose better grade stands.
        student.right[a.title] = std::max(student.right.value(a.title, 0), a.correctCount());
    }
    std::sort(table.unidentified.begin(), table.unidentified.end(), [](const QString &x, const QString &y) {
        return QString::compare(x, y, Qt::CaseInsensitive) < 0;
    });
    std::sort(students.begin(), students.end(), [](const StudentGrades &x, const StudentGrades &y) {
        const int byName = QString::compare(x.name, y.name, Qt::CaseInsensitive);
        // Equal names fall back to the identifier, so the row order never depends on the order the
        // files were read.
        return byName != 0 ? byName < 0 : x.identifier < y.identifier;
    });

    const QStringList titles = testTitles(reported);
    QStringList header{byId ? QStringLiteral("ID number") : QStringLiteral("Email address")};
    for (const QString &t : titles)
        // A grade column needs a name: Moodle makes a grade item of it.
        header << (t.isEmpty() ? QStringLiteral("Untitled test") : t);
    table.csv = csvRow(header);
    for (const StudentGrades &student : std::as_const(students)) {
        QStringList row{student.identifier};
        for (const QString &t : titles) {
            const auto right = student.right.constFind(t);
            // A test with no chosen attempt by this student leaves the cell empty.
            row << (right == student.right.constEnd() ? QString() : QString::number(*right));
        }
        table.csv += csvRow(row);
    }
    return table;
}

Expected<void> saveMoodleGrades(const QString &path, const GradeTable &grades)
{
    return saveFileAtomically(path, grades.csv.toUtf8());
}

} // namespace quorbel
