#include "recovery/attemptrecovery.h"

#include "base/atomicfile.h"
#include "base/textcodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

} // namespace

AttemptRecovery::AttemptRecovery(QString folder) : m_folder(std::move(folder)) {}

Expected<void> AttemptRecovery::keep(const ResultsBlock &block)
{
    if (m_folder.isEmpty())
        return {};
    if (!QDir().mkpath(m_folder))
        return makeError(Error::Code::CannotWrite,
                         writeErrorText(m_folder, QCoreApplication::translate(
                                                      "AttemptRecovery", "the folder could not be created")));
    if (m_current.isEmpty())
        m_current = QDir(m_folder).filePath(freshFileName(m_folder));
    return saveFileAtomically(m_current, encodeText(formatResultsBlock(block)));
}

void AttemptRecovery::finish()
{
    if (!m_current.isEmpty())
        QFile::remove(m_current);
    m_current.clear();
}

void AttemptRecovery::adopt(const QString &file)
{
    m_current = file;
}

QVector<SnapshotEntry> AttemptRecovery::interrupted() const
{
    QVector<SnapshotEntry> entries;
    if (m_folder.isEmpty())
        return entries;
    const QString current = QFileInfo(m_current).absoluteFilePath();
    for (const SnapshotEntry &entry : findSnapshots({m_folder})) {
        if (m_current.isEmpty() || QFileInfo(entry.file).absoluteFilePath() != current)
            entries.append(entry);
    }
    return entries;
}

} // namespace quorbel
