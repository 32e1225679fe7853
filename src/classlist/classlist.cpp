/*
 * Turns a class list CSV into a ClassList and reports on it. readClassList caps the file size,
 * reads and decodes the bytes, and hands the text to parseClassList. parseClassList picks a
 * separator from the first line, splits the records with csvRecords, and maps the header titles to
 * columns. It then builds one member per named row and collects a problem for each extra time it
 * cannot accept. checkClassList turns the result into findings, classListIn looks for the list's
 * file in a folder, and find looks a member up by nameKey.
 */
#include "classlist/classlist.h"

#include "base/textcodec.h"
#include "classresults/classstats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace quorbel {

namespace {

// Class lists are a few hundred rows; anything far beyond is no class list.
constexpr qint64 kMaxClassListBytes = 4 * 1024 * 1024;

// The records of CSV text: fields split at separator, quotes around a field taken off and
// doubled quotes inside made single, line breaks inside quotes kept.
QVector<QStringList> csvRecords(const QString &text, QChar separator)
{
    QVector<QStringList> records;
    QStringList fields;
    QString field;
    // A quote or separator sets any, so a line such as "" or "," still yields a record, while a
    // line with nothing on it yields none.
    bool quoted = false;
    bool any = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes inside quotes give one quote. A lone quote only ends quoting, and what
            // follows is still added to the same field, so "ab"c reads as abc.
            if (c == u'"') {
                if (i + 1 < size && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
            any = true;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break, and a lone CR or LF also ends a record. For example,
            // "a\r\n\r\nb" gives the two records a and b, because the empty line is dropped.
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            if (any || !field.isEmpty()) {
                fields << field;
                records << fields;
            }
            fields.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last record is kept even when the text does not end in a line break.
    if (any || !field.isEmpty()) {
        fields << field;
        records << fields;
    }
    return records;
}

} // namespace

const ClassMember *ClassList::find(const QString &name) const
{
    const QString key = nameKey(name);
    // A name whose key is empty finds nobody, not even a member whose key is also empty.
    if (key.isEmpty())
        return nullptr;
    for (const ClassMember &member : members)
        if (nameKey(member.name) == key)
            return &member;
    return nullptr;
}

Expected<ClassList> parseClassList(const QString &text)
{
    const qsizetype firstLineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString firstLine = firstLineEnd < 0 ? text : text.left(firstLineEnd);
    // Semicolons are used only when the first line has one and no comma at all: "Name;Group" gives
    // ';', while "Name;Group,x" gives ','. Quoted text in that line counts as well.
    const QChar separator = firstLine.contains(u';') && !firstLine.contains(u',') ? QChar(u';') : QChar(u',');
    const QVector<QStringList> records = csvRecords(text, separator);
    if (records.isEmpty())
        return makeError(Error::Code::Empty,
                         QCoreApplication::translate("ClassList", "the class list is empty"));

    // Which column holds what; -1 for a column the list does not have.
    enum Column { Name, Id, Email, Group, Extra, Count };
    const QStringList titles{QStringLiteral("name"), QStringLiteral("id number"), QStringLiteral("e-mail"),
                             QStringLiteral("group"), QStringLiteral("extra time")};
    int at[Count] = {-1, -1, -1, -1, -1};
    const QStringList &header = records.constFirst();
    for (int i = 0; i < header.size(); ++i) {
        // Titles match after their spaces are simplified and their case is folded, so " E-Mail "
        // finds the e-mail column. The index into titles doubles as the Column value because both
        // lists are in the same order. Only the first column with a given title is used.
        const qsizetype known = titles.indexOf(header.at(i).simplified().toCaseFolded());
        if (known >= 0 && at[known] < 0)
            at[known] = i;
    }
    // This flag is set by a header cell reading "only listed names" in any column.
    const bool onlyListed = std::any_of(header.cbegin(), header.cend(), [](const QString &title) {
        return title.simplified().toCaseFolded() == QLatin1String("only listed names");
    });
    if (at[Name] < 0)
        return makeError(
            Error::Code::Refused,
            QCoreApplication::translate("ClassList", "the class list's first row names no column Name"));

    ClassList list;
    list.onlyListedNames = onlyListed;
    const auto cell = [&at](const QStringList &record, Column column) {
        // record.value gives an empty string past the end of a short row, so a missing cell reads
        // as empty.
        return at[column] >= 0 ? record.value(at[column]).trimmed() : QString();
    };
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList &record = records.at(r);
        ClassMember member;
        // A row without a name is skipped without any problem being reported.
        member.name = cell(record, Name).simplified();
        if (member.name.isEmpty())
            continue;
        member.idNumber = cell(record, Id);
        member.email = cell(record, Email);
        member.group = cell(record, Group);
        const QString extra = cell(record, Extra);
        if (!extra.isEmpty()) {
            bool isNumber = false;
            // A full stop as the decimal mark, whatever the desktop's language.
            const double factor = QLocale::c().toDouble(extra, &isNumber);
            // The bounds are inclusive. A rejected value leaves the member's default extraTime.
            // The row number is the record's index plus one, so lines dropped as empty are not
            // counted.
            if (isNumber && factor >= 1.0 && factor <= kMaxExtraTime) {
                member.extraTime = factor;
            } else {
                //: %1 is a row number, %2 a student's name, %3 what the list holds as their extra time.
                list.problems << QCoreApplication::translate(
                                     "ClassList",
                                     "row %1: the extra time of %2, “%3”, is not a factor from 1 to 10 "
                                     "such as 1.5; the student has none")
                                     .arg(r + 1)
                                     .arg(member.name, extra);
            }
        }
        list.members << member;
    }
    return list;
}

Expected<ClassList> readClassList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotOpen, file.errorString());
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kMaxClassListBytes)
        return makeError(Error::Code::TooLarge,
                         QCoreApplication::translate("ClassList", "the class list is too large"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return makeError(Error::Code::CannotOpen, file.errorString());
    return parseClassList(decodeText(bytes));
}

QVector<Finding> checkClassList(const QString &path)
{
    const Expected<ClassList> list = readClassList(path);
    if (!list)
        return {{0, Severity::Error,
                 QCoreApplication::translate("ClassList", "The class list cannot be read: %1.")
                     .arg(list.error().message)}};
    // A factor of exactly 1.0 counts as no extra time.
    const int withExtraTime =
        static_cast<int>(std::count_if(list->members.cbegin(), list->members.cend(),
                                       [](const ClassMember &m) { return m.extraTime > 1.0; }));
    const int students = static_cast<int>(list->members.size());
    //: %1 is how many of the students have extra time.
    const QString summary = QCoreApplication::translate(
        "ClassList", "A class list of %n student(s), %1 of them with extra time.", nullptr, students);
    QVector<Finding> findings{{1, Severity::Note, summary.arg(withExtraTime)}};
    for (const QString &problem : list->problems)
        findings.append({0, Severity::Warning, problem});
    return findings;
}

std::optional<ClassList> classListIn(const QString &folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(kClassListFileName));
    // An empty folder is refused before QDir, which would otherwise take it as the current
    // directory.
    if (folder.isEmpty() || !QFile::exists(path))
        return std::nullopt;
    Expected<ClassList> list = readClassList(path);
    // A list that cannot be read or is refused is treated the same as no list, and its error is
    // dropped.
    if (!list)
        return std::nullopt;
    return std::move(*list);
}

} // namespace quorbel
