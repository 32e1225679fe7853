#pragma once

#include "base/expected.h"
#include "server/serverlogin.h"
#include "server/submission.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <functional>

namespace quorbel {

// Attempts waiting for the results server: one file each in a folder of the program's
// data folder, named so that they sort in the order they were saved. A file is written
// (through the atomic writer) before anything goes over the network, and removed only
// once the server has the attempt; so an attempt is lost neither by a server that is
// down nor by a machine switched off, and one sent twice is still one attempt.
class Outbox
{
public:
    explicit Outbox(QString folder);

    const QString &folder() const { return m_folder; }

    // Keeps the submission until the server has it; fails when it cannot be written.
    Expected<QString> put(const Submission &submission) const;
    // The waiting files, oldest first.
    QStringList waiting() const;
    // The submission a waiting file holds; refused when the file is not one.
    static Expected<Submission> read(const QString &path);
    // The attempts waiting, oldest first, each with the submission that holds it; a
    // file that is no attempt is passed over.
    struct Waiting
    {
        Submission submission;
        Attempt attempt;
    };
    QVector<Waiting> waitingAttempts() const;

    // Keeps the latest state of an attempt in progress in place of any earlier one:
    // a lab's students answering while the server is down must not pile up states
    // nobody needs once the next has come.
    Expected<QString> putProgress(const ProgressState &state) const;
    // The states waiting, one per attempt session at most.
    QStringList waitingProgress() const;
    static Expected<ProgressState> readProgress(const QString &path);

    struct Sent
    {
        int added = 0;        // attempts the server took in
        int alreadyThere = 0; // attempts it had already (a resend)
        int progress = 0;     // states in progress sent
        int left = 0;         // still waiting
        Error error;          // why the rest waits; no message when none is left
    };
    // Sends the waiting attempts in order over one connection of this thread named
    // connectionName, removing each file once the server confirmed it, then the states
    // in progress. Stops at the first failure: the rest waits for the next time.
    Sent send(const ServerLogin &login, const QString &connectionName) const;

private:
    // Removes the session's waiting states other than keep.
    void dropProgress(const QUuid &session, const QString &keep = QString()) const;
    // Sends the waiting states; false, with the reason in sent, at a failure.
    bool sendProgress(QSqlDatabase &db, Sent &sent) const;

    QString m_folder;
};

// The folder of the outbox in the program's data folder.
QString outboxFolder(const QString &dataFolder);

// Sends an outbox at the start, when asked (after each test) and every few minutes, on
// a thread of its own: a server that does not answer never holds up the window.
class OutboxSender : public QObject
{
    Q_OBJECT
public:
    OutboxSender(const QString &folder, const ServerLogin &login, QObject *parent = nullptr);
    ~OutboxSender() override;

    Outbox &outbox() { return m_outbox; }
    // Keeps the submission and sends everything waiting.
    void submit(const Submission &submission);
    // Keeps the state of an attempt in progress. It is sent at once only while the
    // server answers: when it does not, the next try comes with the timer, not with
    // every answer of every student.
    void submitProgress(const ProgressState &state);
    // Sends what is waiting now; when a sending is under way, once more after it.
    void sendNow();
    bool isSending() const { return m_worker != nullptr; }
    int waitingCount() const { return static_cast<int>(m_outbox.waiting().size()); }
    // Why the attempts still wait after the last try; empty when none failed.
    const QString &lastReason() const { return m_lastReason; }
    // How often the waiting attempts are tried again.
    static constexpr int retryMilliseconds = 3 * 60 * 1000;

Q_SIGNALS:
    // After every try: how many attempts still wait, and why (empty when none does).
    void waitingChanged(int waiting, const QString &reason);

private:
    void sent();

    Outbox m_outbox;
    ServerLogin m_login;
    QString m_connection;
    QTimer m_timer;
    QThread *m_worker = nullptr;
    Outbox::Sent m_lastSent; // written by the worker, read once it has finished
    bool m_again = false;
    QString m_lastReason;
};

} // namespace quorbel
