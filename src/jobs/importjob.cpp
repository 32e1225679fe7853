/*
 * Imports question files as Quorbel tests into one folder. runImportJob makes the folder, then
 * importOne reads each file with its format detected, runs the test checker, and writes a test
 * only when no checker error stops students from taking it. Each file's result, reason and
 * findings are kept in order, and ImportOutcome::written lists only the tests actually written.
 */
#include "jobs/importjob.h"

#include "base/filenames.h"
#include "jobs/questionfiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quorbel {

namespace {

// A file name in folder for a test of this name that no file has yet.
QString freeTestPath(const QString &folder, const QString &name)
{
    // Forbidden characters are removed and the name trimmed; a name left empty becomes "Imported".
    // If "Biology.csv" exists, the next tries are "Biology (2).csv", "Biology (3).csv" and so on.
    QString base = withoutForbiddenCharacters(name, true).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Imported");
    QString path = QDir(folder).filePath(base + QStringLiteral(".csv"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1 (%2).csv").arg(base).arg(n));
    return path;
}

// An error of the checker's means no student can take the test. A text that is exactly
// "EOT" is left to the writer, which refuses it with the field named.
bool canBeTaken(const QVector<Finding> &checked)
{
    // True when no finding is an error, errors of the EndMarker topic excepted.
    return std::none_of(checked.cbegin(), checked.cend(), [](const Finding &finding) {
        return finding.severity == Severity::Error && finding.topic != Topic::EndMarker;
    });
}

ImportedFile importOne(const QString &path, const QString &folder)
{
    ImportedFile file;
    file.source = path;
    const Expected<Conversion> conversion = readQuestionFile(path);
    if (!conversion) {
        file.reason = conversion.error().message;
        return file;
    }
    file.findings = conversion->findings;
    if (conversion->questions.isEmpty()) {
        file.result = ImportedFile::Result::NoQuestions;
        return file;
    }
    file.questionCount = int(conversion->questions.size());
    const QVector<Finding> checked =
        testFindings(conversion->title, conversion->questions, conversion->rules);
    // A file that cannot be taken is not written; the checker's findings are added after its
    // reading findings to say why.
    if (!canBeTaken(checked)) {
        file.result = ImportedFile::Result::CannotBeTaken;
        file.findings += checked;
        return file;
    }
    const QString target = freeTestPath(folder, QFileInfo(path).completeBaseName());
    ExportOptions options;
    options.rules = conversion->rules;
    options.media = conversion->media;
    const Expected<QVector<Finding>> written =
        writeQuestionFile(target, Format::Quorbel, conversion->title, conversion->questions, options);
    if (!written) {
        file.result = ImportedFile::Result::NotWritten;
        file.reason = written.error().message;
        return file;
    }
    file.result = ImportedFile::Result::Written;
    file.target = target;
    // Findings are ordered: reading first, then writing, then the checker's.
    file.findings += *written + checked;
    return file;
}

} // namespace

QStringList ImportOutcome::written() const
{
    QStringList paths;
    for (const ImportedFile &file : files)
        if (file.result == ImportedFile::Result::Written)
            paths << file.target;
    return paths;
}

ImportOutcome runImportJob(const ImportRequest &request, const JobProgress &progress)
{
    ImportOutcome outcome;
    // If the folder cannot be made, no file is read and files stays empty.
    if (!QDir().mkpath(request.folder)) {
        outcome.folderMade = false;
        return outcome;
    }
    const int total = int(request.paths.size());
    for (int i = 0; i < total; ++i) {
        tellProgress(progress, i, total, request.paths.at(i));
        outcome.files.append(importOne(request.paths.at(i), request.folder));
    }
    tellProgress(progress, total, total, QString());
    return outcome;
}

} // namespace quorbel
