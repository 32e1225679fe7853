/*
 * Keeps finished attempts and in-progress states as files in one folder and sends them to the
 * results server. put and putProgress write a file atomically before anything else happens. send
 * opens one connection, submits the numbered attempt files in order and removes each one the
 * server confirmed; only when no attempt is left does it send the progress files. Attempt files
 * carry a twelve-digit sequence, so waiting() returns them in the order they were saved, and
 * progress files carry session and step, so a session keeps only its latest state. OutboxSender
 * runs send on a worker thread, lets only one worker run at a time, folds further requests into
 * one more run and retries on a timer.
 */
#include "server/outbox.h"

#include "base/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace quorbel {

namespace {

// Only files ending exactly in this count as waiting attempts, so a file renamed with
// ".unreadable" after it drops out of waiting().
const QString kSuffix = QStringLiteral(".attempt");
const QString kProgressSuffix = QStringLiteral(".progress");
constexpr const char *kMagic = "quorbel-outbox 1";
// An attempt that ends a session in progress carries the session on a fourth line.
constexpr const char *kMagicWithSession = "quorbel-outbox 2";
constexpr const char *kProgressMagic = "quorbel-progress 1";

// The file begins with three lines (the magic, the source file, its line), then the
// block as it stands in the results file. Source names with a line break cannot be
// kept on one line and are written with it escaped.
QString escaped(QString text)
{
    // Backslashes are doubled first: done after the line breaks, the backslashes those escapes add
    // would be doubled too. For example, a\b followed by a line break is written as a\\b\n on one
    // line.
    return text.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\r', QLatin1String("\\r"));
}

QString unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// The number before the first hyphen of a file name, such as 12 for 000000000012-<attempt
// id>.attempt; a first part that is no number gives 0.
quint64 sequenceOf(const QString &name)
{
    return name.section(u'-', 0, 0).toULongLong();
}

// The first count lines of text, and what follows them; nothing when it has fewer.
std::optional<std::pair<QStringList, QString>> splitHead(const QString &text, int count)
{
    // Each head line must end in '\n'. Text "a\nb\nrest" with count 2 gives a and b, and rest;
    // with count 3 it gives nothing, so a file cut short in its head is refused by its reader. A
    // '\r' before a break stays in the line.
    QStringList lines;
    qsizetype from = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            return std::nullopt;
        lines << text.mid(from, end - from);
        from = end + 1;
    }
    return std::make_pair(lines, text.mid(from));
}

// Step 7 gives <session>-0000000007.progress, and a state that ends the attempt gives
// <session>-ended.progress. The ten-digit padding makes a session's states sort by step in
// waitingProgress(), and each step gets a file name of its own.
QString progressName(const ProgressState &state)
{
    const QString step = state.ends() ? QStringLiteral("ended")
                                      : QStringLiteral("%1").arg(state.step, 10, 10, QLatin1Char('0'));
    return state.session.toString(QUuid::WithoutBraces) + u'-' + step + kProgressSuffix;
}

Expected<void> makeFolder(const QString &folder)
{
    // mkpath also succeeds when the folder already exists, so every put can call this.
    if (QDir().mkpath(folder))
        return {};
    return makeError(
        Error::Code::CannotWrite,
        writeErrorText(folder, QCoreApplication::translate("ResultsServer", "the folder cannot be created")));
}

Error notWaiting(const QString &path)
{
    return makeError(Error::Code::Refused,
                     QCoreApplication::translate("ResultsServer", "%1 is no attempt waiting for the server")
                         .arg(QDir::toNativeSeparators(path)));
}

} // namespace

QString outboxFolder(const QString &dataFolder)
{
    // An empty data folder gives an empty path rather than an "Outbox" relative to the working
    // directory.
    return dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("Outbox"));
}

Outbox::Outbox(QString folder) : m_folder(std::move(folder)) {}

QStringList Outbox::waiting() const
{
    // Only files ending in .attempt are listed; the sort compares bare file names, and full paths
    // are made afterwards.
    QStringList names = QDir(m_folder).entryList({u'*' + kSuffix}, QDir::Files);
    // By number, which is the order they were saved in.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Compared as numbers rather than text, so the order holds whatever the number of digits;
        // equal numbers fall back to the name, so the order is fixed.
        const quint64 x = sequenceOf(a);
        const quint64 y = sequenceOf(b);
        return x != y ? x < y : a < b;
    });
    for (QString &name : names)
        name = QDir(m_folder).filePath(name);
    return names;
}

QVector<Outbox::Waiting> Outbox::waitingAttempts() const
{
    QVector<Waiting> found;
    for (const QString &path : waiting()) {
        // A file that cannot be read as an attempt, or whose block holds no attempt, is passed
        // over here but left on disk.
        Expected<Submission> submission = Outbox::read(path);
        if (!submission)
            continue;
        ResultsFileContents read = readResultsText(submission->block, submission->sourceFile);
        if (read.attempts.isEmpty())
            continue;
        // Only the first attempt parsed from the block is kept.
        found.append({std::move(*submission), std::move(read.attempts.first())});
    }
    return found;
}

Expected<QString> Outbox::put(const Submission &submission) const
{
    if (const Expected<void> made = makeFolder(m_folder); !made)
        return made.error();
    const QStringList names = waiting();
    // The next number follows the highest one waiting: with 000000000003-… last, the new file is
    // 000000000004-…. An empty outbox starts again at 1, which keeps the order because nothing
    // older waits.
    const quint64 next = names.isEmpty() ? 1 : sequenceOf(QFileInfo(names.constLast()).fileName()) + 1;
    const QString name = QStringLiteral("%1-%2")
                             .arg(next, 12, 10, QLatin1Char('0'))
                             .arg(submission.attemptId().toString(QUuid::WithoutBraces)) +
                         kSuffix;
    const QString path = QDir(m_folder).filePath(name);
    // Without a session the plain magic keeps the file in the first format; a session selects the
    // second format and adds the fourth line that read() looks for.
    QString text = QString::fromLatin1(submission.session.isNull() ? kMagic : kMagicWithSession) + u'\n' +
                   escaped(submission.sourceFile) + u'\n' + QString::number(submission.sourceLine) + u'\n';
    if (!submission.session.isNull())
        text += submission.session.toString(QUuid::WithoutBraces) + u'\n';
    text += submission.block;
    // Written atomically, so a machine switched off mid-write leaves either the earlier folder or
    // the whole file.
    if (const Expected<void> saved = saveFileAtomically(path, text.toUtf8()); !saved)
        return saved.error();
    // The finished attempt says all its states said.
    if (!submission.session.isNull())
        dropProgress(submission.session);
    return path;
}

Expected<QString> Outbox::putProgress(const ProgressState &state) const
{
    if (const Expected<void> made = makeFolder(m_folder); !made)
        return made.error();
    // The same session and step give the same name, so a state written again overwrites its own
    // file.
    const QString path = QDir(m_folder).filePath(progressName(state));
    const QString text = QString::fromLatin1(kProgressMagic) + u'\n' +
                         state.session.toString(QUuid::WithoutBraces) + u'\n' + QString::number(state.step) +
                         u'\n' + escaped(state.sourceFile) + u'\n' + state.block;
    if (const Expected<void> saved = saveFileAtomically(path, text.toUtf8()); !saved)
        return saved.error();
    // The session's older states are dropped only after the new one is saved, so a failed save
    // keeps the last good state.
    dropProgress(state.session, path);
    return path;
}

void Outbox::dropProgress(const QUuid &session, const QString &keep) const
{
    // All of a session's files begin with its id and a hyphen, whatever their step. A file that
    // cannot be removed is left as it is, without an error.
    const QString prefix = session.toString(QUuid::WithoutBraces) + u'-';
    for (const QString &path : waitingProgress())
        if (QFileInfo(path).fileName().startsWith(prefix) && path != keep)
            QFile::remove(path);
}

QStringList Outbox::waitingProgress() const
{
    // Sorted by name, which puts one session's files together with their steps in order.
    QStringList names = QDir(m_folder).entryList({u'*' + kProgressSuffix}, QDir::Files, QDir::Name);
    for (QString &name : names)
        name = QDir(m_folder).filePath(name);
    return names;
}

Expected<ProgressState> Outbox::readProgress(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives CannotOpen, unlike one that opens but holds no state,
    // which gives Refused through notWaiting.
    if (!file.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotOpen, file.errorString());
    // Four head lines (magic, session, step, escaped source file); the block is everything after
    // them, kept as written.
    const auto head = splitHead(QString::fromUtf8(file.readAll()), 4);
    if (!head || head->first.at(0) != QLatin1String(kProgressMagic))
        return notWaiting(path);
    ProgressState state;
    state.session = QUuid::fromString(head->first.at(1));
    bool isNumber = false;
    state.step = head->first.at(2).toInt(&isNumber);
    // A session that does not parse as a UUID comes back null, so it is refused just as a step
    // that is no number is.
    if (state.session.isNull() || !isNumber)
        return notWaiting(path);
    state.sourceFile = unescaped(head->first.at(3));
    state.block = head->second;
    return state;
}

Expected<Submission> Outbox::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotOpen, file.errorString());
    const QString text = QString::fromUtf8(file.readAll());
    // The second format is recognised by its first line alone; the first format is checked against
    // kMagic once its three lines are split off.
    const bool withSession = text.startsWith(QLatin1String(kMagicWithSession) + u'\n');
    const auto head = splitHead(text, withSession ? 4 : 3);
    if (!head || (!withSession && head->first.at(0) != QLatin1String(kMagic)))
        return notWaiting(path);
    Submission submission;
    submission.sourceFile = unescaped(head->first.at(1));
    // A line that is no number reads as 0 without refusing the file.
    submission.sourceLine = head->first.at(2).toInt();
    if (withSession) {
        submission.session = QUuid::fromString(head->first.at(3));
        if (submission.session.isNull())
            return notWaiting(path);
    }
    submission.block = head->second;
    return submission;
}

Outbox::Sent Outbox::send(const ServerLogin &login, const QString &connectionName) const
{
    Sent sent;
    QStringList files = waiting();
    // When nothing of either kind waits, an empty Sent is returned and no connection is opened.
    if (files.isEmpty() && waitingProgress().isEmpty())
        return sent;
    {
        Expected<QSqlDatabase> opened = openServer(login, connectionName);
        if (!opened) {
            // Only attempt files count as left; progress files never do.
            sent.left = static_cast<int>(files.size());
            sent.error = opened.error();
            return sent;
        }
        // db takes the connection and the Expected then lets go of its copy, so at the closing
        // brace no handle is left and closeServer can remove the connection.
        QSqlDatabase db = *opened;
        opened = Error();
        for (qsizetype i = 0; i < files.size(); ++i) {
            const Expected<Submission> submission = read(files.at(i));
            if (!submission) {
                // A file that is no attempt would hold up every one behind it: it is moved aside.
                QFile::rename(files.at(i), files.at(i) + QStringLiteral(".unreadable"));
                continue;
            }
            const Expected<bool> added = submitAttempt(db, *submission);
            if (!added) {
                // Left counts this file and every one after it: with five files and a failure at
                // the third (i = 2), three are left.
                sent.left = static_cast<int>(files.size() - i);
                sent.error = added.error();
                break;
            }
            // A true from submitAttempt counts as added, a false as an attempt the server already
            // had.
            ++(*added ? sent.added : sent.alreadyThere);
            if (!submission->session.isNull()) {
                // Ended on the server before the file goes: a failure here sends the
                // attempt again, which the server takes as the same one.
                if (const Expected<ProgressTaken> ended = endProgress(db, submission->session); !ended) {
                    sent.left = static_cast<int>(files.size() - i);
                    sent.error = ended.error();
                    break;
                }
            }
            if (!QFile::remove(files.at(i))) {
                // Sent again next time, which the server takes as the same attempt.
                sent.left = static_cast<int>(files.size() - i);
                sent.error = makeError(Error::Code::CannotWrite,
                                       QCoreApplication::translate("ResultsServer", "%1 cannot be removed")
                                           .arg(QDir::toNativeSeparators(files.at(i))));
                break;
            }
        }
        // States go only once every attempt went through; after any failure they wait for the next
        // try.
        if (sent.left == 0)
            sendProgress(db, sent);
    }
    // Called outside the block so that db, the last handle to the connection, is already gone.
    closeServer(connectionName);
    return sent;
}

bool Outbox::sendProgress(QSqlDatabase &db, Sent &sent) const
{
    for (const QString &path : waitingProgress()) {
        const Expected<ProgressState> state = readProgress(path);
        if (state) {
            const Expected<ProgressTaken> taken =
                state->ends() ? endProgress(db, state->session) : submitProgress(db, *state);
            // Refused counts as handled and the file is removed. Any other failure stops here and
            // keeps this file and those after it, with the reason in sent.error while left stays
            // 0.
            if (!taken && taken.error().code != Error::Code::Refused) {
                sent.error = taken.error();
                return false;
            }
            // Adds one only when the server took the state.
            sent.progress += taken && *taken == ProgressTaken::Taken;
        }
        // A state the server has, or cannot take, or that cannot be read, only shows
        // how far an attempt had got: the next state or its end says more. Removed by
        // its name, which a newer state never takes, so none is lost to this.
        QFile::remove(path);
    }
    return true;
}

// The connection is named by the object's address, so each sender has its own name and does not
// replace or remove another sender's connection.
OutboxSender::OutboxSender(const QString &folder, const ServerLogin &login, QObject *parent)
    : QObject(parent), m_outbox(folder), m_login(login),
      m_connection(QStringLiteral("quorbel-outbox-%1").arg(reinterpret_cast<quintptr>(this)))
{
    // The timer runs from construction, so the waiting files are tried again every
    // retryMilliseconds even when nothing new is submitted.
    m_timer.setInterval(retryMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &OutboxSender::sendNow);
    m_timer.start();
}

OutboxSender::~OutboxSender()
{
    // The attempt being sent stays in the outbox until confirmed, so waiting for the
    // worker loses nothing; it ends within the connection's time-out.
    if (m_worker) {
        // The worker's lambda uses this object's members, so it must end before they are
        // destroyed; it has no parent and is deleted here.
        m_worker->wait();
        delete m_worker;
    }
}

void OutboxSender::submit(const Submission &submission)
{
    if (const Expected<QString> kept = m_outbox.put(submission); !kept) {
        qWarning("An attempt could not be kept for the results server: %s",
                 qUtf8Printable(kept.error().message));
        m_lastReason = kept.error().message;
        // The attempt that could not be written is counted with those waiting, though it has no
        // file.
        Q_EMIT waitingChanged(waitingCount() + 1, kept.error().message);
        return;
    }
    sendNow();
}

void OutboxSender::submitProgress(const ProgressState &state)
{
    if (const Expected<QString> kept = m_outbox.putProgress(state); !kept) {
        // Only a view of the attempt: its results file and recovery file hold it all.
        qWarning("An attempt in progress could not be kept for the results server: %s",
                 qUtf8Printable(kept.error().message));
        return;
    }
    // m_lastReason is empty only when the last try ended without a failure, so while the server is
    // down, states wait for the timer or for the next attempt.
    if (m_lastReason.isEmpty())
        sendNow();
}

void OutboxSender::sendNow()
{
    if (m_worker) {
        // Requests made during a run fold into a single further run after it, however many come.
        m_again = true;
        return;
    }
    // send runs on the worker thread and opens its connection there, since a QSqlDatabase
    // connection may only be used by the thread that made it. The result goes to m_lastSent for
    // sent().
    m_worker = QThread::create([this] { m_lastSent = m_outbox.send(m_login, m_connection); });
    // finished is emitted on the worker thread, so sent() is queued to this object's thread.
    connect(m_worker, &QThread::finished, this, &OutboxSender::sent);
    m_worker->start();
}

void OutboxSender::sent()
{
    // finished comes just before the thread ends; wait() makes sure the thread has ended before it
    // is deleted and m_lastSent is read.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (m_lastSent.left > 0)
        qWarning("%d attempt(s) wait for the results server: %s", m_lastSent.left,
                 qUtf8Printable(m_lastSent.error.message));
    // Cleared after a try without a failure, which lets submitProgress send at once again.
    m_lastReason = m_lastSent.error.message;
    Q_EMIT waitingChanged(m_lastSent.left, m_lastSent.error.message);
    if (m_again) {
        // Cleared before sendNow, which starts a fresh worker because m_worker is now null.
        m_again = false;
        sendNow();
    }
}

} // namespace quorbel
