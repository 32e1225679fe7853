/*
 * Checks where a command's output may go and then writes it there. checkTarget is meant to run
 * before the work, refusing a missing or unwritable place with the command line's own sentences.
 * writeToTarget then lets produce write straight into an ordinary path. When the target is "-", a
 * device or a pipe, produce writes into a temporary folder instead, and those bytes are handed to
 * writeIntoStream or to the standardOutput callback. isStandardOutput and isStream are the two
 * tests both functions rely on.
 */
#include "jobs/outputtarget.h"

#include "base/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace quorbel {

bool isStandardOutput(const QString &target)
{
    return target == QLatin1String("-");
}

bool isStream(const QString &path)
{
#ifdef Q_OS_UNIX
    // Zero-initialised. stat follows links, so a link to a pipe also counts as a stream.
    struct stat info
    {
    };
    // A path that does not exist, or cannot be examined, is not a stream, so callers treat it as
    // an ordinary file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode);
#else
    // Outside Unix no path counts as a stream.
    Q_UNUSED(path);
    return false;
#endif
}

// The reasons are the command line's sentences: only its options name such targets.
Expected<void> checkTarget(const QString &target, bool folderWanted)
{
    const auto refused = [&target](const QString &reason) -> Expected<void> {
        return makeError(Error::Code::CannotWrite, writeErrorText(target, reason));
    };
    // "-" is never refused here: what fails there is found by whoever owns the standard output.
    if (isStandardOutput(target))
        return {};
    const QFileInfo info(target);
    if (folderWanted) {
        if (!info.isDir())
            return refused(QCoreApplication::translate("CommandLine", "there is no folder of that name"));
        if (!info.isWritable())
            return refused(QCoreApplication::translate("CommandLine", "the folder cannot be written to"));
        return {};
    }
    if (info.isDir())
        return refused(QCoreApplication::translate("CommandLine", "a folder of that name is in the way"));
    // A device or pipe exists without being a file and is still accepted; anything else that
    // exists but is not a regular file is refused.
    if (info.exists() && !info.isFile() && !isStream(target))
        return refused(QCoreApplication::translate(
            "CommandLine", "something other than a file, a device or a pipe is in the way"));
    if (info.exists() && !info.isWritable())
        return refused(QCoreApplication::translate("CommandLine", "it cannot be written to"));
    // A target not yet there needs a folder that exists and can be written to. For example,
    // out/r.csv with no folder named out gives the "does not exist" sentence.
    const QFileInfo folder(info.absolutePath());
    if (!info.exists() && !folder.isDir())
        return refused(QCoreApplication::translate("CommandLine", "the folder \u201C%1\u201D does not exist")
                           .arg(QDir::toNativeSeparators(folder.filePath())));
    if (!info.exists() && !folder.isWritable())
        return refused(
            QCoreApplication::translate("CommandLine", "the folder \u201C%1\u201D cannot be written to")
                .arg(QDir::toNativeSeparators(folder.filePath())));
    return {};
}

Expected<void> writeIntoStream(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unbuffered, so the bytes go straight to the device or pipe; a short write counts as a
    // failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return makeError(Error::Code::CannotWrite, writeErrorText(path, file.errorString()));
    if (file.write(bytes) != bytes.size())
        return makeError(Error::Code::CannotWrite, writeErrorText(path, file.errorString()));
    return {};
}

Expected<void> writeToTarget(const QString &target, const QString &name,
                             const std::function<Expected<void>(const QString &path)> &produce,
                             const StandardOutput &standardOutput)
{
    // A plain path, existing or not, is produced in place. Only "-", devices and pipes take the
    // temporary route.
    if (!isStandardOutput(target) && !isStream(target))
        return produce(target);
    // The folder and the file produced in it are removed when folder leaves scope, after the bytes
    // have been read.
    QTemporaryDir folder;
    if (!folder.isValid())
        return makeError(Error::Code::CannotWrite, writeErrorText(QDir::tempPath(), folder.errorString()));
    const QString path = folder.filePath(name);
    if (const Expected<void> produced = produce(path); !produced)
        return produced;
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotWrite, writeErrorText(path, written.errorString()));
    const QByteArray bytes = written.readAll();
    if (!isStandardOutput(target))
        return writeIntoStream(target, bytes);
    // With no standardOutput callback the bytes are dropped and the call still succeeds.
    if (standardOutput)
        standardOutput(bytes);
    return {};
}

} // namespace quorbel
