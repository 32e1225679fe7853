/*
 * Starts a private sound server for tests on top of PrivateService and points the test process at
 * it. start checks for the server and for pactl, then makes the folders. It launches the server
 * with a null sink named quorbel, sets PULSE_SERVER, PULSE_RUNTIME_PATH and XDG_RUNTIME_DIR, and
 * polls with pactl until the sink is listed. Tests also use pactl to query the server.
 */
#include "soundserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

bool SoundServer::required()
{
    return qEnvironmentVariable("QUORBEL_REQUIRE_SOUND") == QLatin1String("1");
}

QString SoundServer::runtimeFolder() const
{
    return m_service.runtimeFolder();
}

QString SoundServer::serverAddress() const
{
    // With the runtime folder "/tmp/quorbel-sound-abc123/runtime", this gives
    // "unix:/tmp/quorbel-sound-abc123/runtime/pulse/native".
    return QStringLiteral("unix:") + runtimeFolder() + QStringLiteral("/pulse/native");
}

bool SoundServer::start()
{
    if (!m_service.installed())
        return false;
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return m_service.fail(QStringLiteral("pactl is not installed"));
    if (!m_service.makeFolder(QStringLiteral("sound")))
        return false;
    const QString runtime = runtimeFolder();
    QDir().mkpath(runtime + QStringLiteral("/pulse"));

    QProcessEnvironment environment = m_service.environment(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    // No configuration is read (-n): only a null sink and the local socket, which any
    // client of this user may use without a cookie. It never exits by itself.
    if (!m_service.start({QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                          QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                          QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                          QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=quorbel"),
                          QStringLiteral("-L"),
                          QStringLiteral("module-native-protocol-unix auth-anonymous=1")},
                         environment, QStringLiteral("server.log")))
        return false;

    // Set only after the server has started, and set back by m_service when this object goes.
    m_service.setVariable("PULSE_SERVER", serverAddress().toLocal8Bit());
    m_service.setVariable("PULSE_RUNTIME_PATH", (runtime + QStringLiteral("/pulse")).toLocal8Bit());
    m_service.setVariable("XDG_RUNTIME_DIR", runtime.toLocal8Bit());

    // Polls every 100 ms for up to ten seconds. The sink's name in pactl's list shows that the
    // server has loaded its modules and answers on the socket.
    if (m_service.waitUntil(10000, 100, [this] {
            return pactl(QStringLiteral("list short sinks")).contains(QLatin1String("quorbel"));
        }))
        return true;
    // The last 600 bytes of the server's own log become the reason, since a startup error would be
    // written there.
    QFile log(m_service.filePath(QStringLiteral("server.log")));
    log.open(QIODevice::ReadOnly);
    return m_service.fail(QStringLiteral("pulseaudio does not answer: ") +
                          QString::fromLocal8Bit(log.readAll().right(600)));
}

QString SoundServer::pactl(const QString &arguments) const
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    environment.remove(QStringLiteral("LD_PRELOAD"));
    client.setProcessEnvironment(environment);
    // The arguments are split at single spaces, so no argument can itself hold a space.
    client.start(QStringLiteral("pactl"), arguments.split(QLatin1Char(' ')));
    // A timeout, a crash or a nonzero exit gives empty text, which callers such as the sink check
    // in start read as not ready.
    if (!client.waitForFinished(5000) || client.exitStatus() != QProcess::NormalExit ||
        client.exitCode() != 0) {
        client.kill();
        client.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(client.readAllStandardOutput());
}
