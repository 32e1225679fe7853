// Pictures and sounds on their way between a test's folder and the files of other programs.
#include "base/atomicfile.h"
#include "base/filenames.h"
#include "formats/formats.h"
#include "formats/htmltext.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace quorbel {

// When the entry has no path, its bytes are already in memory and are returned as they are.
// Otherwise the file is read from disk, and the two checks below decide between a size error, a
// read error and the bytes.
Expected<QByteArray> mediaBytes(const MediaFile &file)
{
    if (file.path.isEmpty())
        return file.bytes;
    QFile disk(file.path);
    if (!disk.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotOpen, disk.errorString());
    // A file that grew since it was found safe is still read no further than the limit.
    QByteArray bytes = disk.read(maxMediaFileBytes + 1);
    // The read asks for one byte past the limit. A file of exactly maxMediaFileBytes passes, and
    // any larger one comes back with maxMediaFileBytes + 1 bytes. The MiB figure in the message
    // uses integer division.
    if (bytes.size() > maxMediaFileBytes)
        return makeError(Error::Code::TooLarge,
                         QCoreApplication::translate("Formats", "it is larger than %1 MiB")
                             .arg(maxMediaFileBytes / (1024 * 1024)));
    // This is checked after the size, so a read that stopped early on an error is reported as
    // CannotOpen rather than returned as short bytes.
    if (disk.error() != QFileDevice::NoError)
        return makeError(Error::Code::CannotOpen, disk.errorString());
    return bytes;
}

// The search is linear and returns the first entry whose name matches exactly. The pointer points
// into the vector and stays valid only while the vector is unchanged.
const MediaFile *findMedia(const QVector<MediaFile> &media, const QString &name)
{
    for (const MediaFile &file : media)
        if (file.name == name)
            return &file;
    return nullptr;
}

// Each distinct picture or sound name is kept once, in the order it first appears. Names that
// mediaFilePath rejects are left out silently. The entries carry a path and empty bytes, so
// mediaBytes reads them from disk later.
QVector<MediaFile> testMedia(const QString &testFolder, const QVector<Question> &questions)
{
    QVector<MediaFile> media;
    QSet<QString> seen;
    for (const Question &q : questions) {
        for (const QString *name : {&q.picture, &q.sound}) {
            if (name->isEmpty() || seen.contains(*name))
                continue;
            // The name is marked seen before its path is checked, so a name that failed once is
            // not tried again for later questions.
            seen.insert(*name);
            const Expected<QString> path = mediaFilePath(testFolder, *name);
            if (path)
                media.append({*name, QByteArray(), *path});
        }
    }
    return media;
}

QString safeMediaName(const QString &name)
{
    // Only the last path part is kept, whichever slash separates the parts. For example,
    // "C:\pics\..\cat.png" becomes "cat.png".
    QString last = QString(name).replace(u'\\', u'/').section(u'/', -1);
    last = withoutForbiddenCharacters(last, true);
    // Far beyond a real name, and beyond what some file systems take.
    if (last.size() > 120)
        last = last.right(120);
    last = last.trimmed();
    // A name of dots alone would be this folder or the one above, and one that begins
    // with a dot is hidden.
    while (last.startsWith(u'.'))
        last.remove(0, 1);
    return last.isEmpty() ? QStringLiteral("media") : last;
}

bool isSoundName(const QString &name)
{
    return mediaKindOf(name) == HtmlMedia::Kind::Sound;
}

QString numberedMediaName(const QString &name, int n)
{
    // The suffix is what follows the last dot. So "cat.png" with 2 gives "cat (2).png", "a.tar.gz"
    // with 3 gives "a.tar (3).gz", and "notes" with 2 gives "notes (2)".
    const QString suffix = QFileInfo(name).suffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    return suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                            : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
}

namespace {

bool sameBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Comparing sizes first avoids reading a file that cannot match. A missing file fails to open
    // and counts as different.
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

} // namespace

// The questions are copied and each picture and sound name is replaced by a path relative to the
// target's folder. Files go into "<base name> media" beside the target, so "quiz.v2.csv" gets the
// folder "quiz.v2 media". Any write failure aborts the whole call. Unreadable media only become
// warnings.
Expected<PlacedMedia> placeMediaBeside(const QString &filePath, const QVector<Question> &questions,
                                       const QVector<MediaFile> &media)
{
    PlacedMedia placed;
    placed.questions = questions;
    const QFileInfo target(filePath);
    const QDir home = target.absoluteDir();
    const QString folderName =
        withoutForbiddenCharacters(target.completeBaseName(), true).trimmed() + QStringLiteral(" media");
    const QString folder = home.filePath(folderName);
    // This is empty when the folder does not exist, and then the "already beside it" test below is
    // skipped.
    const QString homeReal = QFileInfo(home.absolutePath()).canonicalFilePath();
    // All three tables are keyed by the name as given, so a name used by several questions is
    // resolved, written and reported once.
    QHash<QString, QString> names;   // as the questions named them, as they name them now
    QSet<QString> taken;             // names in the folder given to a file of this writing
    QHash<QString, QString> dropped; // names that could not be read, and why
    const auto place = [&](const QString &name) -> Expected<QString> {
        if (const auto known = names.constFind(name); known != names.constEnd())
            return *known;
        const MediaFile *file = findMedia(media, name);
        // A name with no media entry is kept unchanged.
        if (!file) {
            names.insert(name, name);
            return name;
        }
        // Where the question names it beside the new file already, nothing moves.
        if (!file->path.isEmpty() && !homeReal.isEmpty() &&
            QFileInfo(file->path).canonicalFilePath() ==
                QFileInfo(QDir(homeReal).filePath(QString(name).replace(u'\\', u'/'))).canonicalFilePath()) {
            names.insert(name, name);
            return name;
        }
        const Expected<QByteArray> bytes = mediaBytes(*file);
        if (!bytes) {
            dropped.insert(name, bytes.error().message);
            names.insert(name, QString());
            return QString();
        }
        // A link in the folder's place would lead the files somewhere else.
        if (QFileInfo(folder).isSymLink() || !QDir().mkpath(folder))
            return makeError(
                Error::Code::CannotWrite,
                writeErrorText(folder, QCoreApplication::translate("Formats", "the folder cannot be made")));
        const QString safe = safeMediaName(name);
        QString chosen = safe;
        // An existing file with the same bytes is reused, and a free name is written. Otherwise
        // numbering starts at 2: if "cat.png" holds other bytes, "cat (2).png" is tried. A name
        // already given in this run is never reused, so "a/cat.png" and "b/cat.png" get separate
        // files even when their bytes match.
        for (int n = 2;; ++n) {
            const QString path = QDir(folder).filePath(chosen);
            const QFileInfo there(path);
            if (!taken.contains(chosen) && there.exists() && there.isFile() && !there.isSymLink() &&
                sameBytes(path, *bytes))
                break;
            if (!taken.contains(chosen) && !there.exists() && !there.isSymLink()) {
                if (const Expected<void> saved = saveFileAtomically(path, *bytes); !saved)
                    return saved.error();
                break;
            }
            chosen = numberedMediaName(safe, n);
        }
        taken.insert(chosen);
        // The separator is always '/', whatever the platform.
        const QString relative = folderName + u'/' + chosen;
        names.insert(name, relative);
        return relative;
    };
    for (Question &q : placed.questions) {
        for (QString *name : {&q.picture, &q.sound}) {
            if (name->isEmpty())
                continue;
            const QString given = *name;
            const Expected<QString> now = place(given);
            if (!now)
                return now.error();
            *name = *now;
            // An empty result means the media was dropped. A dropped picture also loses its
            // description, and the finding carries no line.
            if (now->isEmpty()) {
                if (name == &q.picture)
                    q.pictureDescription.clear();
                placed.findings.append(
                    {0, Severity::Warning,
                     QCoreApplication::translate("Formats",
                                                 "\u201C%1\u201D of question %2 cannot be read (%3) and is "
                                                 "not kept.")
                         .arg(given, q.number, dropped.value(given))});
            }
        }
    }
    return placed;
}

} // namespace quorbel
