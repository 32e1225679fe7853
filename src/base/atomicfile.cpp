#include "base/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace quorbel {

QString writeErrorText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Files", "\u201C%1\u201D cannot be written: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

namespace {

Error writeError(const QString &path, const QString &reason)
{
    return makeError(Error::Code::CannotWrite, writeErrorText(path, reason));
}

} // namespace

Expected<void> saveInPieces(const QString &path, const std::function<bool(const PieceWriter &)> &produce)
{
    // Only an ordinary file is ever replaced. Through a link to a device, or in
    // place of a folder or a pipe, a save would turn that into a file or write into
    // something that is no test at all.
    const QFileInfo target(path);
    if (target.exists() && target.isDir())
        return writeError(path, QCoreApplication::translate("Files", "a folder of that name is in the way"));
    if (target.exists() && !target.isFile())
        return writeError(path, QCoreApplication::translate(
                                    "Files", "something other than an ordinary file (a device or a pipe) "
                                             "is in the way"));

    QSaveFile file(path);
    // Unbuffered, so that each write reaches the system at once and its failure
    // comes back here with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeError(path, file.errorString());

    // QSaveFile's commit() alone has been seen to succeed after a short write or a
    // failed flush and to leave a cut-short file in place of the old one, so each
    // step is checked here and the temporary file dropped at the first failure.
    // A short write is tried again for the rest: the system then says why it stopped
    // ("File too large", "No space left on device"), where Qt reports none.
    QString reason;
    const PieceWriter write = [&](QByteArrayView bytes) {
        qint64 written = 0;
        while (written < bytes.size()) {
            errno = 0;
            const qint64 count = file.write(bytes.data() + written, bytes.size() - written);
            const int systemError = errno;
            if (count <= 0) {
                reason = systemError != 0 ? qt_error_string(systemError) : file.errorString();
                return false;
            }
            written += count;
        }
        return true;
    };
    if (!produce(write) && reason.isEmpty())
        reason = QCoreApplication::translate("Files", "the text could not be prepared");
    if (reason.isEmpty() && !file.flush())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        file.cancelWriting();
        file.commit(); // after cancelWriting() this only removes the temporary file
        return writeError(path, reason);
    }
    if (!file.commit())
        return writeError(path, file.errorString());
    return {};
}

Expected<void> saveFileAtomically(const QString &path, QByteArrayView bytes)
{
    return saveInPieces(path, [&](const PieceWriter &write) { return write(bytes); });
}

} // namespace quorbel
