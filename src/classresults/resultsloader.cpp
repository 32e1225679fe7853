#include "classresults/resultsloader.h"

#include "classresults/itemanalysis.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace quorbel {

namespace {

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load();
}

// Results files whose names are not valid UTF-8: Qt cannot name them, so its folder
// listing leaves them out without a word. Read from the system's own listing.
QStringList unnamedResultsFiles(const QString &folder)
{
    QStringList found;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith("Results.csv"))
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(name);
        if (utf8.hasError())
            found.append(QDir(folder).filePath(text));
    }
    ::closedir(dir);
#else
    Q_UNUSED(folder)
#endif
    return found;
}

} // namespace

QStringList findResultsFiles(const QStringList &folders, const std::atomic_bool *cancel,
                             QVector<ReadProblem> *problems)
{
    // A folder inside another one given (a tests folder and its Results folder) is
    // searched once, with the outer one; comparing the folders' real paths is far
    // cheaper than resolving every file's.
    QStringList roots;
    for (const QString &folder : folders) {
        const QString canonical =
            folder.trimmed().isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && QFileInfo(canonical).isDir())
            roots.append(canonical);
    }
    std::sort(roots.begin(), roots.end());
    QStringList outer;
    for (const QString &root : roots) {
        const bool inside =
            !outer.isEmpty() &&
            (root == outer.back() || root.startsWith(outer.back() + u'/') || outer.back().endsWith(u'/'));
        if (!inside)
            outer.append(root);
    }

    QStringList files;
    QStringList links;
    for (const QString &root : outer) {
        // A folder that cannot be listed would be passed over in silence by the search.
        QDirIterator subfolders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                QDirIterator::Subdirectories);
        QStringList unreadable;
        QStringList unnamed = unnamedResultsFiles(root);
        if (!QFileInfo(root).isReadable() || !QFileInfo(root).isExecutable())
            unreadable.append(root);
        while (subfolders.hasNext()) {
            if (cancelled(cancel))
                return files;
            const QString folder = subfolders.next();
            const QFileInfo info = subfolders.fileInfo();
            if (info.isSymLink())
                continue;
            if (!info.isReadable() || !info.isExecutable())
                unreadable.append(folder);
            else
                unnamed += unnamedResultsFiles(folder);
        }
        if (problems) {
            for (const QString &folder : std::as_const(unreadable))
                problems->append({folder, 0,
                                  QCoreApplication::translate("ClassResults",
                                                              "the folder cannot be read (no permission)")});
            for (const QString &path : std::as_const(unnamed))
                problems->append(
                    {path, 0,
                     QCoreApplication::translate(
                         "ClassResults", "the file's name is not valid UTF-8, so it cannot be opened; "
                                         "rename it")});
        }

        // Links to folders are not followed, so a link back up the tree cannot make the search endless.
        QDirIterator it(root, {QStringLiteral("*Results.csv")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (cancelled(cancel))
                return files;
            const QString path = it.next();
            (it.fileInfo().isSymLink() ? links : files).append(path);
        }
    }
    // A link to a results file is read once, and not at all when the file itself is found.
    QSet<QString> seen(files.cbegin(), files.cend());
    std::sort(links.begin(), links.end());
    for (const QString &link : std::as_const(links)) {
        const QString target = QFileInfo(link).canonicalFilePath();
        if (target.isEmpty()) {
            files.append(link); // the reader says why it cannot be read
        } else if (!seen.contains(target)) {
            seen.insert(target);
            files.append(link);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

ResultsCollection loadResults(const QStringList &folders, const std::atomic_bool *cancel,
                              const std::function<void(int, int)> &progress)
{
    ResultsCollection collection;
    const QStringList files = findResultsFiles(folders, cancel, &collection.problems);
    const int total = static_cast<int>(files.size());
    TextPool pool;
    for (int i = 0; i < total; ++i) {
        if (cancelled(cancel))
            break;
        ResultsFileContents contents = readResultsFile(files.at(i), &pool);
        ++collection.filesRead;
        for (Attempt &attempt : contents.attempts) {
            if (holdsQuestions(attempt))
                collection.attempts.append(std::move(attempt));
            else
                collection.problems.append(
                    {attempt.file, attempt.line,
                     QCoreApplication::translate("ClassResults",
                                                 "the block holds no question: it was saved before "
                                                 "any test was loaded")});
        }
        collection.problems.append(std::move(contents.problems));
        if (progress)
            progress(i + 1, total);
    }
    return collection;
}

ResultsLoader::ResultsLoader(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<quorbel::ResultsCollection>();
}

ResultsLoader::~ResultsLoader()
{
    stopThread();
}

void ResultsLoader::stopThread()
{
    if (!m_thread)
        return;
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void ResultsLoader::start(const QStringList &folders)
{
    stopThread();
    m_cancel = false;
    const quint64 generation = ++m_generation;
    m_thread = QThread::create([this, folders, generation]() {
        // The results come back through the event loop of the loader's thread, and
        // only if no newer load has started since.
        ResultsCollection collection =
            loadResults(folders, &m_cancel, [this, generation](int done, int total) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, done, total]() {
                        if (generation == m_generation)
                            Q_EMIT progress(done, total);
                    },
                    Qt::QueuedConnection);
            });
        const bool wasCancelled = m_cancel.load();
        QMetaObject::invokeMethod(
            this,
            [this, generation, collection = std::move(collection), wasCancelled]() {
                if (generation != m_generation)
                    return;
                if (m_thread) {
                    m_thread->wait();
                    delete m_thread;
                    m_thread = nullptr;
                }
                // A cancel that came after the last file was read but before this
                // arrived still answers the teacher's click: the load reads as cancelled.
                Q_EMIT finished(collection, wasCancelled || m_cancel.load());
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
}

void ResultsLoader::cancel()
{
    m_cancel = true;
}

} // namespace quorbel
