/*
 * Names the fixed folder tree under the drive root and creates whatever part of it is missing.
 * Each path is built from the one above it, and ensure() walks inCreationOrder so that every
 * parent exists before mkdir, which makes only one level, is asked for its child.
 */
#include "environment/foldertree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace quorbel {

// Separators are made "/" and cleanPath drops trailing slashes and "..", so "C:\\" becomes "C:/".
// Every path below starts from this one form.
FolderTree::FolderTree(const QString &driveRoot)
    : m_driveRoot(QDir::cleanPath(QDir::fromNativeSeparators(driveRoot)))
{
}

QString FolderTree::root() const
{
    return QDir(m_driveRoot).filePath(QStringLiteral("Test"));
}
QString FolderTree::tests() const
{
    return QDir(root()).filePath(QStringLiteral("Tests"));
}
QString FolderTree::results() const
{
    return QDir(root()).filePath(QStringLiteral("Results"));
}
QString FolderTree::newTest() const
{
    return QDir(tests()).filePath(QStringLiteral("NewTest"));
}

QStringList FolderTree::inCreationOrder() const
{
    return {root(), tests(), results(), newTest()};
}

Expected<QStringList> FolderTree::ensure() const
{
    QStringList created;
    for (const QString &folder : inCreationOrder()) {
        const QFileInfo info(folder);
        // A folder already there is left alone and not counted as created.
        if (info.isDir())
            continue;
        QString reason;
        if (info.exists()) {
            reason = QCoreApplication::translate("Environment", "a file of that name is in the way");
        } else {
            // errno is cleared first so that a value left over from an earlier call is not
            // reported. mkdir need not set it, hence the general message as a fallback.
            errno = 0;
            if (QDir().mkdir(folder)) {
                created << folder;
                continue;
            }
            reason = errno != 0
                         ? QString::fromLocal8Bit(std::strerror(errno))
                         : QCoreApplication::translate("Environment", "the folder could not be created");
        }
        // Stops at the first failure; folders created before it stay on disk and are not named in
        // the error.
        return makeError(Error::Code::CannotWrite,
                         QCoreApplication::translate("Environment", "The folder %1 could not be created: %2.")
                             .arg(QDir::toNativeSeparators(folder), reason));
    }
    return created;
}

} // namespace quorbel
