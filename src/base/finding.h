#pragma once

#include <QString>

namespace quorbel {

// Something a reader, a writer or the checker tells a teacher about a file.
enum class Severity {
    Note,    // how the file was read; nothing to mend
    Warning, // the test works, but probably not as the teacher meant
    Error,   // the file is no test, or no student can take it as it stands
};

// What a finding is about, where a caller treats some findings apart.
enum class Topic {
    Other,
    QuestionCount, // fewer questions than a test needs
    EndMarker,     // a field that is exactly "EOT", which ends the test there
};

struct Finding
{
    int line = 0; // 1-based line of the file; 0 when the finding is about no one line
    Severity severity = Severity::Note;
    QString message; // a plain sentence for a teacher
    Topic topic = Topic::Other;
};

} // namespace quorbel
