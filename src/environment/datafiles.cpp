/*
 * Finds where the program's own data lies and copies the sample tests into a tests folder that has
 * just been made. dataFolders lists the candidate folders and findDataFile takes the first that
 * holds a name. provideSampleTests reads each sample through readSample, which stops at
 * maxTestFileBytes, and writes it with saveFileAtomically. Each sample then lands in either copied
 * or failures.
 */
#include "environment/datafiles.h"

#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorbel {

QStringList dataFolders(const QString &programFolder, const QString &installedDataFromProgram)
{
    const QDir program(programFolder);
    QStringList folders{QDir::cleanPath(program.absolutePath())};
    // A relative path is resolved against the program folder and cleanPath folds away "..": with
    // "/opt/q/bin" and "../share/data" this gives "/opt/q/share/data".
    const QString installed = QDir::cleanPath(program.absoluteFilePath(installedDataFromProgram));
    // When the relative path leads back to the program folder itself, as "." does, that folder is
    // listed only once.
    if (!folders.contains(installed))
        folders << installed;
    return folders;
}

QString findDataFile(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // Any existing entry of that name counts, a folder as well as a file.
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

namespace {

// Reads a sample whole; a sample is small, so anything larger than a test can be is refused.
bool readSample(const QString &path, QByteArray &bytes, QString &reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    // The size is checked before reading, so an oversized sample is never read into memory.
    if (file.size() > maxTestFileBytes) {
        reason = QCoreApplication::translate("Environment", "the file is too large for a test");
        return false;
    }
    bytes = file.readAll();
    // readAll reports a read failure only through error(), so it is checked afterwards.
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

SampleCopyResult provideSampleTests(const FolderTree &tree, const QStringList &created,
                                    const QString &samplesFolder)
{
    SampleCopyResult result;
    // An empty samplesFolder means no samples. The test is a plain string match against
    // tree.tests(), which works because ensure() records the very paths FolderTree builds.
    if (samplesFolder.isEmpty() || !created.contains(tree.tests()))
        return result;
    // Only readable files matching *.csv, sorted by name, so both result lists follow name order;
    // folders are not included.
    const QFileInfoList samples =
        QDir(samplesFolder)
            .entryInfoList({QStringLiteral("*.csv")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &sample : samples) {
        const QString target = QDir(tree.tests()).filePath(sample.fileName());
        QByteArray bytes;
        QString reason;
        if (readSample(sample.filePath(), bytes, reason)) {
            const Expected<void> written = saveFileAtomically(target, bytes);
            if (written) {
                result.copied << target;
                continue;
            }
            // A failed write replaces the reason, so the failure line tells why writing failed.
            reason = written.error().message;
        }
        result.failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sample.filePath()), reason);
    }
    return result;
}

} // namespace quorbel
