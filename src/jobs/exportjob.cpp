/*
 * Exports one Quorbel test to another format, then reads the written file back to report how many
 * questions it really holds.
 */
#include "jobs/exportjob.h"

#include "jobs/questionfiles.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFileInfo>

namespace quorbel {

ExportOutcome runExportJob(const ExportRequest &request, const JobProgress &progress)
{
    ExportOutcome outcome;
    tellProgress(progress, 0, 1, request.testPath);
    const Expected<TestFile> read = readTestFile(request.testPath);
    if (!read) {
        outcome.error = read.error();
        return outcome;
    }
    ExportOptions options = request.options;
    options.rules = read->rules;
    // The media are gathered against the test's own folder, where its questions' pictures and
    // sounds are named.
    options.media = testMedia(QFileInfo(request.testPath).absolutePath(), read->questions);
    const Expected<QVector<Finding>> written =
        writeQuestionFile(request.target, request.format, read->title, read->questions, options);
    if (!written) {
        outcome.error = written.error();
        return outcome;
    }
    outcome.findings = *written;
    // The target is read back in the same format to count what a reader finds; if that reading
    // fails, the count falls back to the questions in the test.
    const Expected<Conversion> back = readQuestionFile(request.target, request.format);
    outcome.questionsWritten = int(back ? back->questions.size() : read->questions.size());
    tellProgress(progress, 1, 1, QString());
    return outcome;
}

QString suggestedExportPath(const QString &testPath, Format format, const QString &folder)
{
    return QDir(folder).filePath(QFileInfo(testPath).completeBaseName() + u'.' + formatExtension(format));
}

} // namespace quorbel
