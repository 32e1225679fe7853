#pragma once

#include "formats/formats.h"
#include "jobs/jobprogress.h"
#include "jobs/outputtarget.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// Questions of one or more files, to be written in another format: each file to a file
// of its own in the folder output when toFolder, all of them joined into output otherwise.
struct ConvertRequest
{
    QStringList inputs;
    QString output; // a file, a folder, a device or a pipe, or "-" for the standard output
    bool toFolder = false;
    std::optional<Format> from; // told from each file's name and content when not given
    Format to = Format::Quorbel;
    ExportOptions options;
    StandardOutput standardOutput; // takes the file when output is "-"
};

// One thing a conversion has to tell, in the order it happened.
struct ConvertNote
{
    enum class Kind {
        Findings,     // what was dropped or changed reading or writing file
        Problem,      // message says why a file was not read or not written
        WouldReplace, // file (an output in the folder) is not written: it is an input, or written already
    };
    Kind kind = Kind::Findings;
    QString file;
    QVector<Finding> findings;
    QString message;
    QString input; // WouldReplace: the input whose questions were kept from file
};

struct ConvertOutcome
{
    std::optional<Error> refused; // output can take nothing; no file was read
    QVector<ConvertNote> notes;
    QStringList written; // the outputs written ("-" for the standard output)
};

// Reads every input and writes what it holds. A Quorbel test is written even when it
// holds too few questions to be taken: it goes where the teacher named, not among the
// students' tests, and may be one part of a test still to be combined; the checker's
// findings, errors included, go with it.
ConvertOutcome runConvertJob(const ConvertRequest &request, const JobProgress &progress = {});

} // namespace quorbel
