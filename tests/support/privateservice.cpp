/*
 * Supplies the shared scaffolding for test servers. makeFolder creates the private folders,
 * environment builds the server's environment pointing into them, start launches the process with
 * its output logged there, and waitUntil polls a readiness check. setVariable records each changed
 * test-process variable so that the destructor, after stopping the server, puts each one back.
 * Failing steps store their reason through fail.
 */
#include "privateservice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <utility>

PrivateService::PrivateService(QString program) : m_program(std::move(program)) {}

PrivateService::~PrivateService()
{
    // The server gets three seconds to end after terminate, then it is killed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    for (const auto &[name, value] : std::as_const(m_savedVariables)) {
        // A null saved value means the variable was unset before, so it is unset again rather than
        // set to empty.
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

bool PrivateService::fail(const QString &reason)
{
    m_reason = reason;
    return false;
}

bool PrivateService::installed()
{
    m_path = QStandardPaths::findExecutable(m_program);
    return !m_path.isEmpty() || fail(m_program + QStringLiteral(" is not installed"));
}

bool PrivateService::makeFolder(const QString &tag)
{
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/quorbel-%1-XXXXXX").arg(tag));
    if (!m_dir->isValid())
        return fail(QStringLiteral("no temporary folder: ") + m_dir->errorString());
    const QString runtime = runtimeFolder();
    QDir().mkpath(runtime);
    // The runtime folder is made owner-only, as XDG_RUNTIME_DIR must be for programs to accept it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

QString PrivateService::filePath(const QString &name) const
{
    return m_dir ? m_dir->filePath(name) : QString();
}

QProcessEnvironment PrivateService::environment(const QString &clientVariable) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // m_dir is dereferenced here, so makeFolder must have succeeded first.
    environment.insert(QStringLiteral("HOME"), m_dir->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    environment.remove(clientVariable);
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    return environment;
}

bool PrivateService::start(const QStringList &arguments, const QProcessEnvironment &environment,
                           const QString &outputName)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(filePath(outputName));
    m_process.start(m_path, arguments);
    return m_process.waitForStarted(5000) ||
           fail(m_program + QStringLiteral(" does not start: ") + m_process.errorString());
}

bool PrivateService::waitUntil(int timeoutMs, int stepMs, const std::function<bool()> &ready) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // running is checked on every round, so a server that dies ends the wait at once. ready is
    // asked before each sleep, so 10000 ms in 100 ms steps asks about a hundred times.
    while (!deadline.hasExpired() && running()) {
        if (ready())
            return true;
        QThread::msleep(static_cast<unsigned long>(stepMs));
    }
    return false;
}

void PrivateService::setVariable(const char *name, const QByteArray &value)
{
    // Only the first change saves a value, so after several setVariable calls the destructor
    // restores what the variable held before any of them.
    const bool saved = std::any_of(m_savedVariables.cbegin(), m_savedVariables.cend(),
                                   [name](const auto &variable) { return variable.first == name; });
    if (!saved)
        m_savedVariables.append({name, qgetenv(name)});
    qputenv(name, value);
}
