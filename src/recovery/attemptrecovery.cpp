#include "recovery/attemptrecovery.h"

#include "base/atomicfile.h"
#include "base/textcodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <utility>

namespace quorbel {

namespace {

// A name no other attempt has, of the form Resume Test looks for.
QString freshFileName(const QString &folder)
{
    static int counter = 0;
    const QString moment =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd hh mm ss zzz"));
    for (;;) {
        const QString name = QStringLiteral("Not Finished_interrupted %1 %2-%3_Results.csv")
                                 .arg(moment)
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++counter);
        if (!QFileInfo::exists(QDir(folder).filePath(name)))
            return name;
    }
}

// A program that ended without letting go (killed, or the machine stopped) leaves
// its lock behind, which QLockFile clears on the same machine. One on another
// machine sharing the folder is never taken for stale by its age: a student may
// think over a question for a long time.
std::unique_ptr<QLockFile> lockFor(const QString &file)
{
    auto lock = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

// Whether another running program has the attempt in file as its own.
bool heldElsewhere(const QString &file)
{
    const std::unique_ptr<QLockFile> probe = lockFor(file);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    return probe->error() == QLockFile::LockFailedError;
}

} // namespace

AttemptRecovery::AttemptRecovery(QString folder) : m_folder(std::move(folder)) {}

AttemptRecovery::~AttemptRecovery() = default;

bool AttemptRecovery::lockCurrent()
{
    std::unique_ptr<QLockFile> lock = lockFor(m_current);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        return false;
    // A lock that cannot be made (a folder that takes no more files) protects nothing,
    // and the attempt is kept all the same.
    m_lock = std::move(lock);
    return true;
}

Expected<void> AttemptRecovery::keep(const ResultsBlock &block)
{
    if (m_folder.isEmpty())
        return {};
    if (!QDir().mkpath(m_folder))
        return makeError(Error::Code::CannotWrite,
                         writeErrorText(m_folder, QCoreApplication::translate(
                                                      "AttemptRecovery", "the folder could not be created")));
    if (m_current.isEmpty()) {
        m_current = QDir(m_folder).filePath(freshFileName(m_folder));
        lockCurrent();
    }
    return saveFileAtomically(m_current, encodeText(formatResultsBlock(block)));
}

void AttemptRecovery::finish()
{
    if (!m_current.isEmpty())
        QFile::remove(m_current);
    release();
}

void AttemptRecovery::release()
{
    m_lock.reset();
    m_current.clear();
}

bool AttemptRecovery::discard(const QString &file)
{
    if (file.isEmpty() || isCurrent(file))
        return false;
    // Another program may have taken it up meanwhile as its own.
    if (heldElsewhere(file))
        return false;
    return QFile::remove(file);
}

bool AttemptRecovery::isCurrent(const QString &file) const
{
    return !m_current.isEmpty() &&
           QFileInfo(m_current).absoluteFilePath() == QFileInfo(file).absoluteFilePath();
}

bool AttemptRecovery::adopt(const QString &file)
{
    if (isCurrent(file))
        return true;
    release();
    m_current = file;
    if (lockCurrent())
        return true;
    m_current.clear();
    return false;
}

QVector<SnapshotEntry> AttemptRecovery::interrupted() const
{
    QVector<SnapshotEntry> entries;
    if (m_folder.isEmpty())
        return entries;
    for (const SnapshotEntry &entry : findSnapshots({m_folder})) {
        if (!isCurrent(entry.file) && !heldElsewhere(entry.file))
            entries.append(entry);
    }
    return entries;
}

} // namespace quorbel
