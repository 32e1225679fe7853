#pragma once

#include "base/finding.h"
#include "jobs/jobprogress.h"

#include <QStringList>
#include <QVector>

namespace quorbel {

// Files of other programs, each to become a test in folder (the new-test folder,
// made when missing), under a name no file there has yet.
struct ImportRequest
{
    QStringList paths;
    QString folder;
};

// What became of one file.
struct ImportedFile
{
    enum class Result {
        Written,       // target holds the test
        NotRead,       // reason says why the file could not be read
        NoQuestions,   // no question fits a test; findings say why
        CannotBeTaken, // the test the questions make could not be taken; findings say why
        NotWritten,    // reason says why the test could not be written
    };
    QString source;
    Result result = Result::NotRead;
    QString target;
    int questionCount = 0; // the questions kept
    QString reason;
    // What was dropped or changed reading and writing, then what the checker says of the test.
    QVector<Finding> findings;
};

struct ImportOutcome
{
    bool folderMade = true; // false: the folder could not be made, and no file was read
    QVector<ImportedFile> files;

    QStringList written() const;
};

// Reads each file and writes its questions as a test. A test students could not take
// (too few questions, too few different answers) is not written: they would see it
// among the tests and be refused.
ImportOutcome runImportJob(const ImportRequest &request, const JobProgress &progress = {});

} // namespace quorbel
