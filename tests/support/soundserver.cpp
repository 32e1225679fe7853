#include "soundserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace {

const char *const kVariables[] = {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "XDG_RUNTIME_DIR"};

} // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
    restoreEnvironment();
}

bool SoundServer::required()
{
    return qEnvironmentVariable("QUORBEL_REQUIRE_SOUND") == QLatin1String("1");
}

QString SoundServer::runtimeFolder() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("runtime")) : QString();
}

QString SoundServer::serverAddress() const
{
    return QStringLiteral("unix:") + runtimeFolder() + QStringLiteral("/pulse/native");
}

bool SoundServer::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        m_reason = QStringLiteral("pulseaudio is not installed");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        m_reason = QStringLiteral("pactl is not installed");
        return false;
    }
    // A short path: the socket's address must fit in a sockaddr_un.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/quorbel-sound-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("no temporary folder: ") + m_dir->errorString();
        return false;
    }
    const QString runtime = runtimeFolder();
    QDir().mkpath(runtime + QStringLiteral("/pulse"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The sanitizers' runtime must not follow into the server.
    environment.remove(QStringLiteral("LD_PRELOAD"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_dir->filePath(QStringLiteral("server.log")));
    // No configuration is read (-n): only a null sink and the local socket, which any
    // client of this user may use without a cookie. It never exits by itself.
    m_server.start(program,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=quorbel"),
                    QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1")});
    if (!m_server.waitForStarted(5000)) {
        m_reason = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return false;
    }

    for (const char *name : kVariables)
        m_savedEnvironment.append({name, qgetenv(name)});
    m_environmentSet = true;
    qputenv("PULSE_SERVER", serverAddress().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (runtime + QStringLiteral("/pulse")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());

    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_server.state() != QProcess::Running)
            break;
        if (pactl(QStringLiteral("list short sinks")).contains(QLatin1String("quorbel")))
            return true;
        QThread::msleep(100);
    }
    QFile log(m_dir->filePath(QStringLiteral("server.log")));
    log.open(QIODevice::ReadOnly);
    m_reason =
        QStringLiteral("pulseaudio does not answer: ") + QString::fromLocal8Bit(log.readAll().right(600));
    return false;
}

QString SoundServer::pactl(const QString &arguments) const
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    environment.remove(QStringLiteral("LD_PRELOAD"));
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral("pactl"), arguments.split(QLatin1Char(' ')));
    if (!client.waitForFinished(5000) || client.exitStatus() != QProcess::NormalExit ||
        client.exitCode() != 0) {
        client.kill();
        client.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(client.readAllStandardOutput());
}

void SoundServer::restoreEnvironment()
{
    if (!m_environmentSet)
        return;
    for (const auto &[name, value] : m_savedEnvironment) {
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    m_environmentSet = false;
}
