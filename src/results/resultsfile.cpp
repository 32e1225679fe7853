#include "results/resultsfile.h"

#include "base/atomicfile.h"
#include "base/filenames.h"
#include "base/textcodec.h"
#include "results/resultsencoding.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QThread>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
// std::min and std::max stay the standard's, not the header's macros.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dirent.h>
#endif

namespace quorbel {

namespace {

// The pieces of a file name come from typing and from test files that anyone may
// have written: besides the nine characters they lose control characters, which
// no file system takes in a name. Ordinary pieces pass unchanged.
QString fileNamePiece(const QString &text)
{
    return withoutForbiddenCharacters(text, true);
}

QString titleForFileName(const QString &title)
{
    const QString piece = fileNamePiece(title);
    // "." and ".." name folders, not files; a title of dots alone is treated as no title.
    bool onlyDots = true;
    for (const QChar c : piece) {
        if (c != u'.') {
            onlyDots = false;
            break;
        }
    }
    return onlyDots ? QString() : piece;
}

// The length of a file name as the file system counts it against maxFileNameLength:
// UTF-16 units on Windows, bytes of the local 8-bit encoding elsewhere.
qsizetype fileNameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

// The longest start of text that takes at most budget in a file name, cut only
// between whole characters (never inside a surrogate pair or before a combining mark).
QString startThatFits(const QString &text, qsizetype budget)
{
    if (budget <= 0)
        return QString();
    if (fileNameLength(text) <= budget)
        return text;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype used = 0;
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end > 0; end = boundaries.toNextBoundary()) {
        used += fileNameLength(text.mid(start, end - start));
        if (used > budget)
            break;
        fits = end;
        start = end;
    }
    return text.left(fits);
}

QString csvLine(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &field : fields)
        out.append(csvField(field));
    return out.join(u',') + QStringLiteral("\r\n");
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

const QByteArray utf8Bom("\xEF\xBB\xBF");

// How long an append waits for another machine's append to the same file; a block
// takes milliseconds, so this only runs out when something holds the lock for good.
constexpr int lockWaitMs = 15000;

struct AttemptResult
{
    bool ok = false;
    QString path;
    QString reason;
};

// Writes all of bytes. A write cut short (a size limit, a full disk) reports no
// error of its own; writing the rest fails at once and so brings out the system's
// reason, which is what the student needs to hear.
bool writeAll(QFile &file, const QByteArray &bytes, QString *reason)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        const int systemError = errno;
        if (written <= 0) {
            *reason = systemError != 0 ? qt_error_string(systemError) : file.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

// QLockFile's own waiting doubles its pauses from a tenth of a second, which lets a
// lab's appends queue up for seconds; short pauses with a little jitter keep them
// moving one after another. tryLock(0) still clears a lock a crash left behind.
bool takeLock(QLockFile &lock, const QString &lockPath)
{
    QElapsedTimer waited;
    waited.start();
    int pauseMs = 1;
    int refusals = 0;
    while (!lock.tryLock(0)) {
        // An SSH share answers "permission denied" where a local disk says the lock
        // file exists, and Qt then neither waits nor clears a stale lock: the lock
        // file being there says it is held, and its age says when it is stale.
        const QFileInfo held(lockPath);
        if (lock.error() != QLockFile::LockFailedError) {
            // The holder may have let go between the refusal and the look: only a
            // refusal that goes on with no lock file there is a real one.
            refusals = held.exists() ? 0 : refusals + 1;
            if (refusals >= 5)
                return false;
            if (held.exists() &&
                held.lastModified().msecsTo(QDateTime::currentDateTime()) > lock.staleLockTime())
                lock.removeStaleLockFile();
        }
        if (waited.elapsed() >= lockWaitMs)
            return false;
        QThread::msleep(
            static_cast<unsigned long>(pauseMs + QRandomGenerator::global()->bounded(pauseMs + 1)));
        pauseMs = std::min(pauseMs * 2, 20);
    }
    return true;
}

// The system's reason why nothing can be created and written in folder, found by
// trying it with a file of its own; empty when that works.
QString reasonFolderRefuses(const QString &folder)
{
    QFile probe(QDir(folder).filePath(
        QStringLiteral(".quorbel-probe-%1.lock").arg(QCoreApplication::applicationPid())));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return probe.errorString();
    QString reason;
    if (!writeAll(probe, QByteArray(64, ' '), &reason) || !probe.flush())
        reason = reason.isEmpty() ? probe.errorString() : reason;
    probe.close();
    probe.remove();
    return reason;
}

// The whole file as it reads now, with the text after it, in UTF-8 behind a mark:
// the file a block that needs UTF-8 makes of a Windows-1252 one.
Expected<void> rewriteAsUtf8(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotOpen, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return makeError(Error::Code::CannotOpen, file.errorString());
    file.close();
    const QByteArray bytes = utf8Bom + (decodeResultsBytes(old) + text).toUtf8();
    return saveFileAtomically(path, bytes);
}

// Appends bytes at the end of the file as it is now, which the caller's lock keeps
// still: a failed append takes back exactly its own bytes, and a file it made is
// removed again.
QString appendBytes(const QString &path, const QByteArray &bytes, bool existed)
{
    QFile file(path);
    // Unbuffered, so that a short write shows in what write() returns.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return QCoreApplication::translate("Results", "the file %1 could not be opened: %2")
            .arg(nativePath(path), file.errorString());
    const qint64 oldSize = file.size();
    QString reason;
    // A buffered append can seem to succeed and fail only when flushed (a full disk,
    // a size limit), so both the write and the flush are checked.
    bool ok = writeAll(file, bytes, &reason) && file.flush();
    if (ok) {
        file.close();
        ok = file.error() == QFileDevice::NoError;
    }
    if (ok)
        return QString();
    if (reason.isEmpty())
        reason = file.errorString();
    // Take back whatever part of the block reached the disk, so the file never
    // ends in half a block, and leave no empty file behind where there was none.
    if (file.isOpen()) {
        file.resize(oldSize);
        file.close();
    } else {
        QFile::resize(path, oldSize);
    }
    if (!existed)
        QFile::remove(path);
    return QCoreApplication::translate("Results", "the file %1 could not be written: %2")
        .arg(nativePath(path), reason);
}

// The folder the block goes to, made when missing; the reason when it cannot be.
QString madeFolder(const QString &folder, bool createParents)
{
    const QFileInfo folderInfo(folder);
    if (folderInfo.isDir())
        return QString();
    if (folderInfo.exists())
        return QStringLiteral("%1 is a file, not a folder").arg(nativePath(folder));
    const bool made = createParents ? QDir().mkpath(folder) : QDir().mkdir(folder);
    // Another machine making the same folder at the same moment is no failure.
    if (!made && !QFileInfo(folder).isDir())
        return QCoreApplication::translate("Results", "the folder %1 could not be created")
            .arg(nativePath(folder));
    return QString();
}

// Why the lock of the file at path was not taken: held too long by another, or
// not to be made in its folder.
QString lockRefusal(const QLockFile &lock, const QString &lockPath, const QString &path)
{
    if (lock.error() == QLockFile::LockFailedError || QFileInfo::exists(lockPath))
        return QCoreApplication::translate("Results",
                                           "the file %1 stayed locked by another computer or program for %2 "
                                           "seconds")
            .arg(nativePath(path))
            .arg(lockWaitMs / 1000);
    QString why = reasonFolderRefuses(QFileInfo(path).path());
    if (why.isEmpty())
        why = QCoreApplication::translate("Results", "its lock file could not be made");
    return QCoreApplication::translate("Results", "the file %1 could not be written: %2")
        .arg(nativePath(path), why);
}

// One place to put the block. Whatever fails, the file is left as it was found.
// Several machines may append to one file at once (a lab sharing a Results folder),
// so the whole append, from measuring the file to its last byte, happens under a
// lock file beside it. The lock is a file of its own because the results file
// itself may be replaced while it is held.
AttemptResult appendTo(const QString &folder, const QString &fileName, const QString &blockText,
                       bool createParents)
{
    AttemptResult result;
    result.path = QDir(folder).filePath(fileName);

    result.reason = madeFolder(folder, createParents);
    if (!result.reason.isEmpty())
        return result;

    // Only an ordinary file is appended to: through a link to a device the block
    // would seem saved and be gone, and a folder cannot take it.
    const auto refusedTarget = [&result] {
        const QFileInfo target(result.path);
        if (target.isDir() || (target.exists() && !target.isFile()) ||
            (target.isSymLink() && !target.exists()))
            return QCoreApplication::translate("Results", "the file %1 could not be written: %2")
                .arg(nativePath(result.path),
                     target.isDir() ? QCoreApplication::translate("Results", "it is a folder")
                                    : QCoreApplication::translate("Results", "it is not an ordinary file"));
        return QString();
    };
    result.reason = refusedTarget();
    if (!result.reason.isEmpty())
        return result;

    const QString lockPath = resultsLockPath(result.path);
    QLockFile lock(lockPath);
    lock.setStaleLockTime(30000);
    if (!takeLock(lock, lockPath)) {
        result.reason = lockRefusal(lock, lockPath, result.path);
        return result;
    }

    // Measured under the lock: what others appended before is part of the file now.
    result.reason = refusedTarget();
    if (!result.reason.isEmpty())
        return result;
    const QFileInfo target(result.path);
    const bool existed = target.exists();
    const qint64 size = existed ? target.size() : 0;
    bool marked = false;
    QByteArray lastByte;
    if (size > 0) {
        QFile file(result.path);
        if (file.open(QIODevice::ReadOnly)) {
            marked = file.read(utf8Bom.size()) == utf8Bom;
            if (file.seek(size - 1))
                lastByte = file.read(1);
        }
    }
    // A file that ends inside a line (cut short by a machine that stopped mid-write,
    // or by a copy) would take the new header into that line, and the attempt would
    // read as part of the broken block: the block begins on a line of its own.
    const bool onlyMark = marked && size == utf8Bom.size();
    QString text = blockText;
    if (!onlyMark && lastByte == "\r")
        text.prepend(u'\n');
    else if (!onlyMark && !lastByte.isEmpty() && lastByte != "\n")
        text.prepend(QStringLiteral("\r\n"));

    QByteArray bytes;
    if (size == 0) {
        // The first block of a file decides its encoding, and only it carries a mark.
        bytes = encodeText(text);
    } else if (marked) {
        bytes = text.toUtf8();
    } else {
        const QByteArray narrow = fitsWindows1252(text) ? toWindows1252(text) : QByteArray();
        // A block whose Windows-1252 bytes would read as other letters in UTF-8
        // needs UTF-8 as much as one with letters the code page lacks.
        if (!narrow.isNull() && decodeText(narrow) == text) {
            bytes = narrow;
        } else {
            // One file, one encoding: the whole file becomes UTF-8, each earlier
            // block keeping its text, and replaces the old one only once written whole.
            const Expected<void> rewritten = rewriteAsUtf8(result.path, text);
            if (!rewritten) {
                // The writer's sentence already names the file and the system's reason.
                result.reason = rewritten.error().message;
                if (result.reason.endsWith(u'.'))
                    result.reason.chop(1);
                return result;
            }
            result.ok = true;
            return result;
        }
    }
    result.reason = appendBytes(result.path, bytes, existed);
    result.ok = result.reason.isEmpty();
    return result;
}

// Whether folder is a drop box for this user: files may be made in it, but it cannot be
// listed. Schools set such folders up so that students hand in work they can neither
// see nor change afterwards: on Linux a folder of mode 1733 or 0333 owned by the
// teacher, on a Windows share a folder where students have only "Create files / write
// data". A folder that merely cannot be reached is no drop box.
bool isDropBox(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
#ifdef Q_OS_WIN
    const std::wstring pattern = QDir::toNativeSeparators(folder + QStringLiteral("/*")).toStdWString();
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;
    FindClose(search);
    return false;
#else
    DIR *listing = opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return errno == EACCES;
    closedir(listing);
    return false;
#endif
}

// Puts the block in a drop box: a new file of its own, made only if no file of that
// name is there, written once and never read back, with no lock file (the folder lets
// none be taken away again, and no one else ever writes to this file). Sixteen random
// hexadecimal digits after the stamp make the name one no one else can guess, as the
// files of a folder of mode 0333 can be opened by anyone who knows their names.
AttemptResult dropInto(const QString &folder, const ResultsBlock &block, const QString &blockText)
{
    AttemptResult result;
    const QByteArray bytes = encodeText(blockText);
    for (int tries = 0; tries < 8; ++tries) {
        ResultsBlock named = block;
        named.stamp +=
            u'_' + QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
        result.path = QDir(folder).filePath(resultsFileName(named));
        QFile file(result.path);
        // Unbuffered, so that a short write shows in what write() returns.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (QFileInfo::exists(result.path))
                continue;
            result.reason = QCoreApplication::translate("Results", "the file %1 could not be written: %2")
                                .arg(nativePath(result.path), file.errorString());
            return result;
        }
        QString reason;
        bool ok = writeAll(file, bytes, &reason) && file.flush();
        file.close();
        ok = ok && file.error() == QFileDevice::NoError;
        if (ok) {
            result.ok = true;
            return result;
        }
        // A part of a block would read as one cut short; the folder may not let it go.
        file.remove();
        result.reason = QCoreApplication::translate("Results", "the file %1 could not be written: %2")
                            .arg(nativePath(result.path), reason.isEmpty() ? file.errorString() : reason);
        return result;
    }
    result.reason =
        QCoreApplication::translate("Results", "no new file could be made in %1").arg(nativePath(folder));
    return result;
}

// The "Result" field of a record.
QString verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QStringLiteral("Correct");
    case Verdict::Wrong:
        return QStringLiteral("Wrong");
    case Verdict::Unmarked:
        break;
    }
    return QString();
}

} // namespace

QString csvField(const QString &field, EdgeBlanks edgeBlanks)
{
    // One pass over the field: a class report calls this for every field of every
    // attempt, and most fields go out bare, sharing the caller's text.
    bool needsQuotes = edgeBlanks == EdgeBlanks::Quote && !field.isEmpty() &&
                       (field.front().isSpace() || field.back().isSpace());
    for (qsizetype i = 0; i < field.size() && !needsQuotes; ++i) {
        const char16_t c = field.at(i).unicode();
        needsQuotes = c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    }
    if (!needsQuotes)
        return field;
    QString quoted;
    quoted.reserve(field.size() + 2);
    quoted.append(u'"');
    qsizetype from = 0;
    for (qsizetype quote = field.indexOf(u'"'); quote >= 0; quote = field.indexOf(u'"', from)) {
        quoted.append(QStringView(field).mid(from, quote + 1 - from));
        quoted.append(u'"');
        from = quote + 1;
    }
    quoted.append(QStringView(field).mid(from));
    quoted.append(u'"');
    return quoted;
}

QString cleanStudentName(const QString &name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (!isForbiddenInFileName(c))
            cleaned.append(c);
    }
    return cleaned;
}

QString dateTimeText(const QDateTime &when)
{
    // The C locale keeps the digits, the order and "AM"/"PM" fixed whatever the
    // user's regional settings, so results files read the same everywhere.
    return QLocale::c().toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

QString makeStamp(const QString &dateTimeText)
{
    // Each character is mapped once: the blank that a colon becomes stays a blank.
    QString stamp;
    stamp.reserve(dateTimeText.size());
    for (const QChar c : dateTimeText) {
        if (c == u'/')
            stamp.append(u'-');
        else if (c == u':')
            stamp.append(u' ');
        else if (c == u' ' || isForbiddenInFileName(c))
            stamp.append(u'_');
        else
            stamp.append(c);
    }
    return stamp;
}

QString clockCaption(const QString &dateTimeText)
{
    const qsizetype length = dateTimeText.size();
    if (length < 6)
        return dateTimeText;
    return dateTimeText.left(length - 6) + dateTimeText.right(3);
}

QString resultsFileName(const ResultsBlock &block)
{
    const QString prefix = block.finished ? QString() : QStringLiteral("Not Finished_");
    const QString title = titleForFileName(block.title);
    const QString name = fileNamePiece(block.cleanedName);
    const QString ending = u'_' + fileNamePiece(block.scoreText) + QStringLiteral(" percent_") +
                           fileNamePiece(block.stamp) + QStringLiteral("_Results.csv");
    const QString full = prefix + title + u'_' + name + ending;
    if (fileNameLength(full) <= maxFileNameLength)
        return full;

    // Too long for the file system: the title gives way first, then the name. A
    // mark made from the whole name keeps apart blocks whose long titles or names
    // differ only in the part cut off, so no block is ever added to another's file.
    const QString mark =
        u'~' + QString::fromLatin1(
                   QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
    const qsizetype fixed = fileNameLength(prefix + mark + u'_' + ending);
    const QString shortName = startThatFits(name, maxFileNameLength - fixed);
    const QString shortTitle = startThatFits(title, maxFileNameLength - fixed - fileNameLength(shortName));
    return prefix + shortTitle + mark + u'_' + shortName + ending;
}

QString formatResultsBlock(const ResultsBlock &block)
{
    QString text;
    text += csvLine({block.finished ? QStringLiteral("BOR") : block.countText,
                     block.scoreText + QStringLiteral(" %"), block.cleanedName, block.stamp, block.title});
    text += csvLine({QStringLiteral("Question #"), QStringLiteral("Result"), QStringLiteral("Stationary"),
                     QStringLiteral("Question"), QStringLiteral("Correct Answer"),
                     QStringLiteral("Answer Chosen"), QStringLiteral("Choice 1"), QStringLiteral("Choice 2"),
                     QStringLiteral("Choice 3"), QStringLiteral("Choice 4")});
    for (const ResultsRecord &record : block.records)
        text += csvLine({record.number, verdictText(record.verdict), record.stationary, record.fluid,
                         record.correctAnswer, record.chosen, record.choices[0], record.choices[1],
                         record.choices[2], record.choices[3]});
    QStringList end{QStringLiteral("EOR")};
    if (block.time)
        end << attemptTimeField(*block.time);
    end << studentIdentityFields(block.student);
    text += csvLine(end);
    return text;
}

QString resultsLockPath(const QString &resultsPath)
{
    const QFileInfo info(resultsPath);
    const QString ending = QStringLiteral(".lock");
    const QString name = info.fileName();
    if (fileNameLength(name + ending) <= maxFileNameLength)
        return resultsPath + ending;
    // A results name of the longest kind leaves no room for the ending: its start
    // and a mark from the whole name stand for it, so each file keeps a lock of its own.
    const QString mark =
        u'~' + QString::fromLatin1(
                   QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
    const QString shortName = startThatFits(name, maxFileNameLength - fileNameLength(mark + ending));
    return QDir(info.path()).filePath(shortName + mark + ending);
}

Expected<SavedResults> appendResultsBlock(const ResultsBlock &block, const QString &chooserFolder,
                                          const QString &fallbackFolder)
{
    const QString fileName = resultsFileName(block);
    const QString text = formatResultsBlock(block);
    const QString primaryFolder = QDir(chooserFolder).filePath(QStringLiteral("Results"));

    SavedResults saved;
    const AttemptResult primary = isDropBox(primaryFolder) ? dropInto(primaryFolder, block, text)
                                                           : appendTo(primaryFolder, fileName, text, false);
    if (primary.ok) {
        saved.path = primary.path;
        return saved;
    }

    const bool samePlace = QDir::cleanPath(QDir(primaryFolder).absolutePath()) ==
                           QDir::cleanPath(QDir(fallbackFolder).absolutePath());
    if (!samePlace && !fallbackFolder.isEmpty()) {
        const AttemptResult fallback = appendTo(fallbackFolder, fileName, text, true);
        if (fallback.ok) {
            saved.path = fallback.path;
            saved.fallback = true;
            saved.message =
                QCoreApplication::translate("Results", "Your results were saved in %1, because %2.")
                    .arg(nativePath(fallback.path), primary.reason);
            return saved;
        }
        return makeError(
            Error::Code::CannotWrite,
            QCoreApplication::translate("Results", "Your results could not be saved: %1; and %2.")
                .arg(primary.reason, fallback.reason));
    }
    return makeError(
        Error::Code::CannotWrite,
        QCoreApplication::translate("Results", "Your results could not be saved: %1.").arg(primary.reason));
}

} // namespace quorbel
