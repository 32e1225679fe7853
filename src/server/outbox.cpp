#include "server/outbox.h"

#include "base/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace quorbel {

namespace {

const QString kSuffix = QStringLiteral(".attempt");
constexpr const char *kMagic = "quorbel-outbox 1";

// The file begins with three lines (the magic, the source file, its line), then the
// block as it stands in the results file. Source names with a line break cannot be
// kept on one line and are written with it escaped.
QString escaped(QString text)
{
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

quint64 sequenceOf(const QString &name)
{
    return name.section(u'-', 0, 0).toULongLong();
}

} // namespace

QString outboxFolder(const QString &dataFolder)
{
    return dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("Outbox"));
}

Outbox::Outbox(QString folder) : m_folder(std::move(folder)) {}

QStringList Outbox::waiting() const
{
    QStringList names = QDir(m_folder).entryList({u'*' + kSuffix}, QDir::Files);
    // By number, which is the order they were saved in.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const quint64 x = sequenceOf(a);
        const quint64 y = sequenceOf(b);
        return x != y ? x < y : a < b;
    });
    for (QString &name : names)
        name = QDir(m_folder).filePath(name);
    return names;
}

Expected<QString> Outbox::put(const Submission &submission) const
{
    if (!QDir().mkpath(m_folder))
        return makeError(Error::Code::CannotWrite,
                         writeErrorText(m_folder, QCoreApplication::translate(
                                                      "ResultsServer", "the folder cannot be created")));
    const QStringList names = waiting();
    const quint64 next = names.isEmpty() ? 1 : sequenceOf(QFileInfo(names.constLast()).fileName()) + 1;
    const QString name = QStringLiteral("%1-%2")
                             .arg(next, 12, 10, QLatin1Char('0'))
                             .arg(submission.attemptId().toString(QUuid::WithoutBraces)) +
                         kSuffix;
    const QString path = QDir(m_folder).filePath(name);
    const QString text = QString::fromLatin1(kMagic) + u'\n' + escaped(submission.sourceFile) + u'\n' +
                         QString::number(submission.sourceLine) + u'\n' + submission.block;
    if (const Expected<void> saved = saveFileAtomically(path, text.toUtf8()); !saved)
        return saved.error();
    return path;
}

Expected<Submission> Outbox::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(Error::Code::CannotOpen, file.errorString());
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype first = text.indexOf(u'\n');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'\n', first + 1);
    const qsizetype third = second < 0 ? -1 : text.indexOf(u'\n', second + 1);
    if (third < 0 || text.left(first) != QLatin1String(kMagic))
        return makeError(Error::Code::Refused, QCoreApplication::translate(
                                                   "ResultsServer", "%1 is no attempt waiting for the server")
                                                   .arg(QDir::toNativeSeparators(path)));
    Submission submission;
    submission.sourceFile = unescaped(text.mid(first + 1, second - first - 1));
    submission.sourceLine = text.mid(second + 1, third - second - 1).toInt();
    submission.block = text.mid(third + 1);
    return submission;
}

Outbox::Sent Outbox::send(const ServerLogin &login, const QString &connectionName) const
{
    Sent sent;
    QStringList files = waiting();
    if (files.isEmpty())
        return sent;
    {
        Expected<QSqlDatabase> opened = openServer(login, connectionName);
        if (!opened) {
            sent.left = static_cast<int>(files.size());
            sent.error = opened.error();
            return sent;
        }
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
                sent.left = static_cast<int>(files.size() - i);
                sent.error = added.error();
                break;
            }
            ++(*added ? sent.added : sent.alreadyThere);
            if (!QFile::remove(files.at(i))) {
                // Sent again next time, which the server takes as the same attempt.
                sent.left = static_cast<int>(files.size() - i);
                sent.error = makeError(Error::Code::CannotWrite,
                                       QCoreApplication::translate("ResultsServer", "%1 cannot be removed")
                                           .arg(QDir::toNativeSeparators(files.at(i))));
                break;
            }
        }
    }
    closeServer(connectionName);
    return sent;
}

OutboxSender::OutboxSender(const QString &folder, const ServerLogin &login, QObject *parent)
    : QObject(parent), m_outbox(folder), m_login(login),
      m_connection(QStringLiteral("quorbel-outbox-%1").arg(reinterpret_cast<quintptr>(this)))
{
    m_timer.setInterval(retryMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &OutboxSender::sendNow);
    m_timer.start();
}

OutboxSender::~OutboxSender()
{
    // The attempt being sent stays in the outbox until confirmed, so waiting for the
    // worker loses nothing; it ends within the connection's time-out.
    if (m_worker) {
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
        Q_EMIT waitingChanged(waitingCount() + 1, kept.error().message);
        return;
    }
    sendNow();
}

void OutboxSender::sendNow()
{
    if (m_worker) {
        m_again = true;
        return;
    }
    m_worker = QThread::create([this] { m_lastSent = m_outbox.send(m_login, m_connection); });
    connect(m_worker, &QThread::finished, this, &OutboxSender::sent);
    m_worker->start();
}

void OutboxSender::sent()
{
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (m_lastSent.left > 0)
        qWarning("%d attempt(s) wait for the results server: %s", m_lastSent.left,
                 qUtf8Printable(m_lastSent.error.message));
    m_lastReason = m_lastSent.error.message;
    Q_EMIT waitingChanged(m_lastSent.left, m_lastSent.error.message);
    if (m_again) {
        m_again = false;
        sendNow();
    }
}

} // namespace quorbel
