#include "results/resultsfile.h"

#include "base/filenames.h"
#include "base/textcodec.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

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

struct AttemptResult
{
    bool ok = false;
    QString path;
    QString reason;
};

bool startsWithUtf8Bom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(utf8Bom.size()) == utf8Bom;
}

// The bytes to append: a file already begun in UTF-8 goes on in UTF-8, a new file
// takes the usual encoding, and an existing 8-bit file stays 8-bit while it can.
QByteArray bytesToAppend(const QString &text, qint64 oldSize, bool oldHasBom)
{
    if (oldSize == 0)
        return encodeText(text);
    if (oldHasBom || !fitsWindows1252(text))
        return text.toUtf8(); // a byte-order mark in mid-file would be read as a character
    return toWindows1252(text);
}

// Writes all of bytes. A write cut short (a size limit, a full disk) reports no
// error of its own; writing the rest fails at once and so brings out the system's
// reason, which is what the student needs to hear.
bool writeAll(QFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// One place to put the block. Whatever fails, the file is left as it was found.
AttemptResult appendTo(const QString &folder, const QString &fileName, const QString &text,
                       bool createParents)
{
    AttemptResult result;
    result.path = QDir(folder).filePath(fileName);

    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        if (folderInfo.exists()) {
            result.reason = QStringLiteral("%1 is a file, not a folder").arg(nativePath(folder));
            return result;
        }
        const bool made = createParents ? QDir().mkpath(folder) : QDir().mkdir(folder);
        if (!made) {
            result.reason = QStringLiteral("the folder %1 could not be created").arg(nativePath(folder));
            return result;
        }
    }

    // Only an ordinary file is appended to: through a link to a device the block
    // would seem saved and be gone, and a folder cannot take it.
    const QFileInfo target(result.path);
    if (target.isDir() || (target.exists() && !target.isFile()) || (target.isSymLink() && !target.exists())) {
        result.reason =
            QStringLiteral("the file %1 could not be written: %2")
                .arg(nativePath(result.path), target.isDir() ? QStringLiteral("it is a folder")
                                                             : QStringLiteral("it is not an ordinary file"));
        return result;
    }
    const bool existed = target.exists();
    const bool oldHasBom = existed && startsWithUtf8Bom(result.path);

    QFile file(result.path);
    // Unbuffered, so that a short write shows in what write() returns.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        result.reason = QStringLiteral("the file %1 could not be opened: %2")
                            .arg(nativePath(result.path), file.errorString());
        return result;
    }
    const qint64 oldSize = file.size();
    const QByteArray bytes = bytesToAppend(text, oldSize, oldHasBom);

    // A buffered append can seem to succeed and fail only when flushed (a full disk,
    // a size limit), so both the write and the flush are checked.
    bool ok = writeAll(file, bytes) && file.flush();
    if (ok) {
        file.close();
        ok = file.error() == QFileDevice::NoError;
    }
    if (ok) {
        result.ok = true;
        return result;
    }

    result.reason = QStringLiteral("the file %1 could not be written: %2")
                        .arg(nativePath(result.path), file.errorString());
    // Take back whatever part of the block reached the disk, so the file never
    // ends in half a block, and leave no empty file behind where there was none.
    if (file.isOpen()) {
        file.resize(oldSize);
        file.close();
    } else {
        QFile::resize(result.path, oldSize);
    }
    if (!existed)
        QFile::remove(result.path);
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
    const bool blankAtEdge = edgeBlanks == EdgeBlanks::Quote && !field.isEmpty() &&
                             (field.front().isSpace() || field.back().isSpace());
    const bool needsQuotes = blankAtEdge || field.contains(u',') || field.contains(u'"') ||
                             field.contains(u'\r') || field.contains(u'\n');
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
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
    text += csvLine({QStringLiteral("EOR")});
    return text;
}

Expected<SavedResults> appendResultsBlock(const ResultsBlock &block, const QString &chooserFolder,
                                          const QString &fallbackFolder)
{
    const QString fileName = resultsFileName(block);
    const QString text = formatResultsBlock(block);
    const QString primaryFolder = QDir(chooserFolder).filePath(QStringLiteral("Results"));

    SavedResults saved;
    const AttemptResult primary = appendTo(primaryFolder, fileName, text, false);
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
            saved.message = QStringLiteral("Your results were saved in %1, because %2.")
                                .arg(nativePath(fallback.path), primary.reason);
            return saved;
        }
        return makeError(Error::Code::CannotWrite,
                         QStringLiteral("Your results could not be saved: %1; and %2.")
                             .arg(primary.reason, fallback.reason));
    }
    return makeError(Error::Code::CannotWrite,
                     QStringLiteral("Your results could not be saved: %1.").arg(primary.reason));
}

} // namespace quorbel
