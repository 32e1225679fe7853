#pragma once

#include "testfile/testfile.h"

#include <QString>
#include <QVector>

namespace quorbel {

enum class Severity {
    Note,    // how the file was read; nothing to mend
    Warning, // the test works, but probably not as the teacher meant
    Error,   // the file is no test, or no student can take it as it stands
};

struct Finding
{
    int line = 0; // 1-based line of the file; 0 when the finding is about no one line
    Severity severity = Severity::Note;
    QString message; // a plain sentence for a teacher
};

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

// Reads a test file as the loader does and says what a teacher should know about it.
CheckReport checkTestFile(const QString &path);

// Checks a test before it is written, as the test creator and the combiner hold it.
// Findings carry no line; their messages name the question.
CheckReport checkQuestions(const QString &title, const QVector<Question> &questions);

// "error", "warning" or "note", as the command line prints before a message.
QString severityName(Severity severity);

} // namespace quorbel
