/*
 * Finds the pictures of the questions in results by reading the test files that lie beside the
 * results files. near collects the attempts' titles and results folders, then lists the tests in
 * each folder. It reads each test through a cache keyed by path, which is read again when the
 * file's modification time or size changes, and passes the questions with a picture or description
 * to add. add files them under a key of title and shown texts. descriptions and pictureFile look
 * them up by that same key.
 */
#include "classresults/questionpictures.h"

#include "base/showntext.h"
#include "testfile/testfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace quorbel {

namespace {

// A folder may hold many files; the tests beside a class's results are a few dozen.
constexpr int kMostTestsPerFolder = 2000;

// The texts are joined with the unit separator, so two questions whose texts merely split at
// another place get different keys, as long as no text holds that character.
QString key(const QString &title, const QString &stationary, const QString &fluid, const QString &answer)
{
    return title + u'\x1f' + shownText(stationary) + u'\x1f' + shownText(fluid) + u'\x1f' + shownText(answer);
}

// A test read for its pictures: its title and the questions that have one, or nothing when
// it is no test or has no pictures.
struct ReadTest
{
    QDateTime modified;
    qint64 size = -1;
    QString title;
    QVector<Question> pictured;
};

// Tests read before, by path: the window analyses a class again each time the teacher picks
// another test or another choice of attempts.
QMutex readTestsLock;
// The hash is built on first use and shared by every caller. Each access goes through
// readTestsLock.
QHash<QString, ReadTest> &readTests()
{
    static QHash<QString, ReadTest> tests;
    return tests;
}

// The file is read outside the lock, so threads reading different tests do not wait on one
// another. Two threads reading the same path may both read it, and the later insert stands.
ReadTest readForPictures(const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    {
        const QMutexLocker locker(&readTestsLock);
        const auto found = readTests().constFind(path);
        if (found != readTests().constEnd() && found->modified == file.lastModified() &&
            found->size == file.size())
            return *found;
    }
    // A file that is no test, or a test without media, is cached with no title and no questions.
    // It is then passed over cheaply until it changes.
    ReadTest read;
    read.modified = file.lastModified();
    read.size = file.size();
    if (const Expected<TestFile> test = readTestFile(path); test && test->media) {
        read.title = test->title;
        for (const Question &q : test->questions)
            if (!q.picture.isEmpty() || !q.pictureDescription.isEmpty())
                read.pictured.append(q);
    }
    const QMutexLocker locker(&readTestsLock);
    readTests().insert(path, read);
    return read;
}

} // namespace

QuestionPictures QuestionPictures::near(const QVector<Attempt> &attempts)
{
    QuestionPictures pictures;
    QSet<QString> titles;
    QSet<QString> files;
    for (const Attempt &a : attempts) {
        titles.insert(a.title);
        files.insert(a.file);
    }
    QStringList folders;
    for (const QString &file : std::as_const(files)) {
        // A "Results" folder holds results alone, often thousands of them: it is not listed.
        const QDir own = QFileInfo(file).absoluteDir();
        // For example, results in /school/Maths/Results give the folder /school/Maths.
        if (own.dirName().compare(QLatin1String("Results"), Qt::CaseInsensitive) == 0)
            folders.append(QFileInfo(own.absolutePath()).absolutePath());
        else
            folders.append(own.absolutePath());
    }
    folders.removeDuplicates();
    folders.sort();
    for (const QString &folder : std::as_const(folders)) {
        const QFileInfoList tests =
            QDir(folder).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        int looked = 0;
        for (const QFileInfo &test : tests) {
            if (test.fileName().endsWith(QLatin1String("Results.csv"), Qt::CaseInsensitive))
                continue;
            // Only files not named as results count toward the limit. The files come sorted by
            // name, so the first ones by name are the ones read.
            if (++looked > kMostTestsPerFolder || test.size() > maxTestFileBytes)
                break;
            const ReadTest read = readForPictures(test);
            // Tests with no attempt of their title add nothing.
            if (!read.pictured.isEmpty() && titles.contains(read.title))
                pictures.add(read.title, folder, read.pictured);
        }
    }
    return pictures;
}

void QuestionPictures::add(const QString &title, const QString &testFolder,
                           const QVector<Question> &questions)
{
    for (const Question &q : questions) {
        if (q.picture.isEmpty() && q.pictureDescription.isEmpty())
            continue;
        QVector<Entry> &entries = m_pictures[key(title, q.stationary, q.fluid, q.answer)];
        const Entry entry{q.pictureDescription.trimmed(), testFolder, q.picture};
        // The same test found twice (its folder given and found again) adds nothing.
        const bool known = std::any_of(entries.cbegin(), entries.cend(), [&](const Entry &e) {
            return e.description == entry.description && e.picture == entry.picture;
        });
        if (!known)
            entries.append(entry);
    }
}

QStringList QuestionPictures::descriptions(const QString &title, const QString &stationary,
                                           const QString &fluid, const QString &answer) const
{
    if (m_pictures.isEmpty())
        return {};
    QStringList found;
    // A missing key yields an empty list. Entries without a description are skipped, and a
    // description shared by several entries is listed once.
    for (const Entry &e : m_pictures.value(key(title, stationary, fluid, answer)))
        if (!e.description.isEmpty() && !found.contains(e.description))
            found.append(e.description);
    return found;
}

QString QuestionPictures::pictureFile(const QString &title, const QString &stationary, const QString &fluid,
                                      const QString &answer) const
{
    if (m_pictures.isEmpty())
        return {};
    for (const Entry &e : m_pictures.value(key(title, stationary, fluid, answer))) {
        if (e.picture.isEmpty())
            continue;
        // An entry whose picture path is refused passes the search on to the next entry of the
        // same key.
        if (const Expected<QString> file = mediaFilePath(e.testFolder, e.picture))
            return *file;
    }
    return {};
}

QString pictureSuffix(const QStringList &descriptions)
{
    if (descriptions.isEmpty())
        return {};
    // For example, {"a map", "a chart"} gives " [a map / a chart]".
    return QStringLiteral(" [") + descriptions.join(QStringLiteral(" / ")) + u']';
}

} // namespace quorbel
