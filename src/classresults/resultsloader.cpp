#include "classresults/resultsloader.h"

#include "classresults/itemanalysis.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace quorbel {

namespace {

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load();
}

} // namespace

QStringList findResultsFiles(const QStringList &folders, const std::atomic_bool *cancel)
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
    for (const QString &root : outer) {
        // Links to folders are not followed, so a link back up the tree cannot make the search endless.
        QDirIterator it(root, {QStringLiteral("*Results.csv")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (cancelled(cancel))
                return files;
            files.append(it.next());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

ResultsCollection loadResults(const QStringList &folders, const std::atomic_bool *cancel,
                              const std::function<void(int, int)> &progress)
{
    ResultsCollection collection;
    const QStringList files = findResultsFiles(folders, cancel);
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
                collection.problems.append({attempt.file, attempt.line,
                                            QStringLiteral("the block holds no question: it was saved before "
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
                Q_EMIT finished(collection, wasCancelled);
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
