#pragma once

#include "base/finding.h"
#include "testfile/testfile.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorbel {

struct CheckReport
{
    bool isTest = false; // begins with a begin record and could be read
    QString title;
    int questionCount = 0; // every question record, the ignored ones past the limit included
    TextEncoding encoding = TextEncoding::Windows1252;
    QChar separator = u',';
    QVector<Finding> findings; // in the order of their lines; file-wide ones first

    bool hasErrors() const;
};

// The first field of record that is exactly "EOT", which ends a test there and loses
// every question after it; -1 when there is none.
int endMarkerField(const Record &record);
// What a teacher calls a question's field: "question number", "stationary part",
// "fluid part" or "answer" (fields 0 to 3).
QString questionFieldName(int field);

// Reads a test file as the loader does and says what a teacher should know about it.
CheckReport checkTestFile(const QString &path);
// The same from bytes already read, so that a picked test is read from disk once.
CheckReport checkTestFile(const TestFileBytes &bytes);

// Checks a test before it is written, as the test creator and the combiner hold it.
// Findings carry no line unless lines gives one per question (an editor's row numbers),
// which its findings then carry; their messages name the question either way.
CheckReport checkQuestions(const QString &title, const QVector<Question> &questions,
                           const TestRules &rules = {}, const QVector<int> &lines = {});

// "error", "warning" or "note", as the command line prints before a message.
QString severityName(Severity severity);

// The findings worth telling someone in a message, most important first: errors
// before warnings, each group in line order, notes left out. At most maxLines
// lines, the last of them saying how many more there are; each is the message,
// after "Line N: " when it is about one line.
QStringList findingsToTell(const QVector<Finding> &findings, int maxLines = 3);

// What a student is told about a picked test the loader refused: the refusal (the
// loader's reason) followed by what the checker found beyond it. Nothing without a
// refusal: a test that loads is the student's to take, and what its teacher may want
// to mend belongs to the teacher's tools (the creator, the combiner, --check).
QString pickedTestMessage(const TestFileBytes &picked, const QString &refusal);

// For a file that does not begin with a begin record: why it cannot be taken when
// it looks like a test made in a spreadsheet (a first cell "bot" or " BOT", the
// BOT row further right or further down, a "sep=" line, UTF-16 text). Nothing for
// a file that looks like no test at all, which is passed over in silence.
std::optional<QString> spreadsheetTestProblem(const QString &path);

} // namespace quorbel
