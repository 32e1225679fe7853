#pragma once

#include "formats/formats.h"
#include "jobs/jobprogress.h"

#include <optional>

namespace quorbel {

// A Quorbel test, to be written as a file of another format.
struct ExportRequest
{
    QString testPath;
    QString target;
    Format format = Format::Gift;
    ExportOptions options;
};

struct ExportOutcome
{
    std::optional<Error> error; // the test could not be read, or the file not written
    // The questions the file holds, as a platform reading it finds them: a format may
    // leave some out (no answer, or a text it cannot hold), which the findings name.
    int questionsWritten = 0;
    QVector<Finding> findings;
};

ExportOutcome runExportJob(const ExportRequest &request, const JobProgress &progress = {});

// Where a test is offered to be written: in folder, named after the test, with the
// format's extension.
QString suggestedExportPath(const QString &testPath, Format format, const QString &folder);

} // namespace quorbel
