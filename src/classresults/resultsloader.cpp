#include "classresults/resultsloader.h"

#include "classresults/itemanalysis.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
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
        // Found in any case, as the search finds the names it can give as text.
        const QByteArray name(entry->d_name);
        constexpr qsizetype ending = 11; // "results.csv"
        if (name.size() < ending ||
            qstrnicmp(name.constData() + name.size() - ending, "results.csv", ending) != 0)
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
        // One walk finds the folders and the files: a folder that cannot be listed would
        // be passed over in silence by it. Links to folders are not followed, so a link
        // back up the tree cannot make the search endless.
        QDirIterator it(root, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        QStringList unreadable;
        QStringList unnamed = unnamedResultsFiles(root);
        if (!QFileInfo(root).isReadable() || !QFileInfo(root).isExecutable())
            unreadable.append(root);
        while (it.hasNext()) {
            if (cancelled(cancel))
                return files;
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir()) {
                if (info.isSymLink())
                    continue;
                if (!info.isReadable() || !info.isExecutable())
                    unreadable.append(path);
                else
                    unnamed += unnamedResultsFiles(path);
            } else if (info.fileName().endsWith(QLatin1String("Results.csv"), Qt::CaseInsensitive)) {
                (info.isSymLink() ? links : files).append(path);
            }
        }
        if (problems) {
            for (const QString &folder : std::as_const(unreadable))
                problems->append(
                    {folder, 0,
                     QCoreApplication::translate("ClassResults", "the folder cannot be read (no permission)"),
                     true});
            for (const QString &path : std::as_const(unnamed))
                problems->append(
                    {path, 0,
                     QCoreApplication::translate(
                         "ClassResults", "the file's name is not valid UTF-8, so it cannot be opened; "
                                         "rename it"),
                     true});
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

namespace {

// A run of files as one worker read them, one after another, with the texts of their
// records in tables of their own: files next to each other hold the same test, so the
// tables soon know every text, and the load takes them in once per run, not per file.
struct FileRead
{
    QVector<ResultsFileContents> files;
    std::unique_ptr<RecordTexts> texts;
};

FileRead readFiles(const QStringList &paths, const std::atomic_bool *cancel)
{
    FileRead read;
    read.texts = std::make_unique<RecordTexts>();
    TextPool pool;
    for (const QString &path : paths) {
        if (cancelled(cancel))
            break;
        read.files.append(readResultsFile(path, &pool, read.texts.get()));
    }
    return read;
}

// Takes a file's attempts into the load: their texts into the load's pool and their
// records' numbers into the load's tables, so that a class keeps each text once.
class Gatherer
{
public:
    explicit Gatherer(ResultsCollection &collection)
        : m_collection(collection), m_tables(std::make_shared<RecordTables>())
    {
    }

    // Maps the run's numbers into the load's tables; takeFile then takes each file.
    void take(FileRead &read)
    {
        m_textMap.clear();
        m_itemMap.clear();
        m_runTexts.clear();
        qsizetype longest = 0;
        for (const ResultsFileContents &contents : std::as_const(read.files))
            for (const Attempt &attempt : contents.attempts)
                longest = std::max(longest, attempt.questions.size());
        const RecordTexts &texts = *read.texts;
        m_textMap.reserve(texts.textCount());
        for (quint32 id = 0; id < texts.textCount(); ++id)
            m_textMap.append(m_tables->textId(texts.text(id)));
        m_itemMap.reserve(texts.itemCount());
        for (quint32 id = 0; id < texts.itemCount(); ++id) {
            const RecordTables::Item &item = texts.item(id);
            m_itemMap.append(m_tables->itemId(
                {m_textMap.at(item.stationary), m_textMap.at(item.fluid), m_textMap.at(item.answer)}));
        }
        m_tables->reserveNumbers(longest);
    }

    // The attempts of file number index of the run, once take() has mapped the run's numbers.
    void takeFile(FileRead &read, qsizetype index)
    {
        ResultsFileContents &contents = read.files[index];
        for (Attempt &attempt : contents.attempts) {
            attempt.questions.moveTo(m_tables, m_textMap, m_itemMap);
            if (!holdsQuestions(attempt)) {
                m_collection.problems.append(
                    {attempt.file, attempt.line,
                     QCoreApplication::translate("ClassResults",
                                                 "the block holds no question: it was saved before "
                                                 "any test was loaded")});
                continue;
            }
            // Read here, on one thread, rather than by the readers: a local date takes a
            // lock of the whole process, which threads would take turns waiting for.
            attempt.when = stampDateTime(attempt.stamp);
            // The attempts of a file share its path already; the other texts are
            // shared within the run, and are taken into the load's pool once each.
            internRunText(attempt.name);
            internRunText(attempt.title);
            internRunText(attempt.scoreText);
            internRunText(attempt.countText);
            m_collection.attempts.append(std::move(attempt));
        }
        m_collection.problems.append(std::move(contents.problems));
        contents = ResultsFileContents();
        ++m_collection.filesRead;
    }

    // Makes text the copy the load's pool holds. The reader's pool of the run gave each text of
    // the run one copy, so a copy met before is known by where its characters are.
    void internRunText(QString &text)
    {
        if (text.isEmpty()) {
            text = QString();
            return;
        }
        const std::pair<const QChar *, qsizetype> at{text.constData(), text.size()};
        const auto found = m_runTexts.constFind(at);
        if (found != m_runTexts.constEnd()) {
            text = found->second;
            return;
        }
        QString interned = m_pool.intern(text);
        // The run's copy is kept with it, so its characters cannot move out and
        // another text's move in at the same place while the run is taken in.
        m_runTexts.insert(at, {text, interned});
        text = std::move(interned);
    }

    // Gives back to the system what the reading threads used and freed, which the
    // allocator would otherwise keep for them.
    void finish()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

private:
    ResultsCollection &m_collection;
    std::shared_ptr<RecordTables> m_tables;
    TextPool m_pool;
    QVector<quint32> m_textMap;
    QVector<quint32> m_itemMap;
    QHash<std::pair<const QChar *, qsizetype>, std::pair<QString, QString>> m_runTexts;
};

} // namespace

int resultsReadingThreads()
{
    // A school's share answers each file after a round trip over the network, so
    // more files are asked for at once than there are processors.
    return std::clamp(QThread::idealThreadCount() * 2, 4, 16);
}

ResultsCollection loadResults(const QStringList &folders, const std::atomic_bool *cancel,
                              const std::function<void(int, int)> &progress, int threads)
{
    ResultsCollection collection;
    const QStringList files = findResultsFiles(folders, cancel, &collection.problems);
    const int total = static_cast<int>(files.size());
    Gatherer gatherer(collection);
    // Runs of files short enough that every thread gets several, long enough that
    // the tables of a run are worth their building.
    const int run = std::clamp(total / (std::max(threads, 1) * 4), 1, 128);
    const auto takeRun = [&](FileRead &read, int first) {
        gatherer.take(read);
        for (qsizetype k = 0; k < read.files.size(); ++k) {
            if (cancelled(cancel))
                return false;
            gatherer.takeFile(read, k);
            if (progress)
                progress(first + static_cast<int>(k) + 1, total);
        }
        return read.files.size() == qMin(run, total - first);
    };
    if (threads <= 1) {
        for (int first = 0; first < total; first += run) {
            FileRead read = readFiles(files.mid(first, run), cancel);
            if (!takeRun(read, first))
                break;
        }
        gatherer.finish();
        return collection;
    }

    // Runs are read on the pool a few ahead of the one taken in, and taken in in
    // order, so the result is the same as reading one by one; a cancel stops the
    // reading at the next file, and what was read but not taken in is dropped.
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    std::deque<std::future<FileRead>> pending;
    const int ahead = 2 * threads;
    int asked = 0;
    for (int first = 0; first < total; first += run) {
        if (cancelled(cancel))
            break;
        while (asked < total && (asked - first) / run < ahead) {
            auto task = std::make_shared<std::packaged_task<FileRead()>>(
                [paths = files.mid(asked, run), cancel]() { return readFiles(paths, cancel); });
            pending.push_back(task->get_future());
            pool.start([task]() { (*task)(); });
            asked += run;
        }
        FileRead read = pending.front().get();
        pending.pop_front();
        if (!takeRun(read, first))
            break;
    }
    pool.waitForDone();
    gatherer.finish();
    return collection;
}

struct ResultsGatherer::Private
{
    explicit Private(ResultsCollection &collection) : gatherer(collection) {}
    Gatherer gatherer;
};

ResultsGatherer::ResultsGatherer(ResultsCollection &collection) : d(std::make_unique<Private>(collection)) {}

ResultsGatherer::~ResultsGatherer() = default;

void ResultsGatherer::takeRun(QVector<ResultsFileContents> &contents, std::unique_ptr<RecordTexts> texts)
{
    FileRead read{std::move(contents), std::move(texts)};
    d->gatherer.take(read);
    for (qsizetype k = 0; k < read.files.size(); ++k)
        d->gatherer.takeFile(read, k);
    contents.clear();
}

void ResultsGatherer::finish()
{
    d->gatherer.finish();
}

const AttemptRecords *sameAttemptIn(const Attempt &attempt, const ResultsFileContents &contents)
{
    const auto found = std::find_if(contents.attempts.cbegin(), contents.attempts.cend(),
                                    [&attempt](const Attempt &a) { return a.line == attempt.line; });
    bool same = found != contents.attempts.cend() && found->finished == attempt.finished &&
                found->name == attempt.name && found->stamp == attempt.stamp &&
                found->title == attempt.title && found->scoreText == attempt.scoreText &&
                found->countText == attempt.countText && found->questions.size() == attempt.questions.size();
    for (qsizetype k = 0; same && k < attempt.questions.size(); ++k)
        same = found->questions.at(k) == attempt.questions.at(k);
    return same ? &found->questions : nullptr;
}

Expected<QVector<ResultsRecord>> rereadRecords(const Attempt &attempt)
{
    const QString shown = QDir::toNativeSeparators(attempt.file);
    if (!QFileInfo::exists(attempt.file))
        return makeError(Error::Code::CannotOpen,
                         QCoreApplication::translate(
                             "ClassResults", "The answers cannot be shown: the file %1 is no longer there. "
                                             "Load the results again.")
                             .arg(shown));
    const ResultsFileContents contents = readResultsFile(attempt.file);
    const AttemptRecords *found = sameAttemptIn(attempt, contents);
    if (!found)
        return makeError(Error::Code::Refused,
                         QCoreApplication::translate(
                             "ClassResults", "The answers cannot be shown: the file %1 has changed since "
                                             "the results were loaded. Load the results again.")
                             .arg(shown));
    return found->toVector();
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
    startTask(
        [folders](const std::atomic_bool *cancel, const Progress &progress) -> Expected<ResultsCollection> {
            return loadResults(folders, cancel, progress);
        });
}

void ResultsLoader::startTask(Task task)
{
    stopThread();
    m_cancel = false;
    const quint64 generation = ++m_generation;
    m_thread = QThread::create([this, task = std::move(task), generation]() {
        // The results come back through the event loop of the loader's thread, and
        // only if no newer load has started since.
        Expected<ResultsCollection> collection = task(&m_cancel, [this, generation](int done, int total) {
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
                if (!collection) {
                    Q_EMIT failed(collection.error().message);
                    return;
                }
                // A cancel that came after the last file was read but before this
                // arrived still answers the teacher's click: the load reads as cancelled.
                Q_EMIT finished(*collection, wasCancelled || m_cancel.load());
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
