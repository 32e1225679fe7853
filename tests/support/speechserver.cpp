#include "speechserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

const char *const kModule = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng";

} // namespace

SpeechServer::SpeechServer() = default;

SpeechServer::~SpeechServer()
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

bool SpeechServer::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty()) {
        m_reason = QStringLiteral("speech-dispatcher is not installed");
        return false;
    }
    if (!QFileInfo(QString::fromLatin1(kModule)).isExecutable() ||
        QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()) {
        m_reason = QStringLiteral("espeak-ng or its speech-dispatcher module is not installed");
        return false;
    }
    // A short path: the socket's address must fit in a sockaddr_un.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/quorbel-speech-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("no temporary folder: ") + m_dir->errorString();
        return false;
    }
    const QString config = m_dir->filePath(QStringLiteral("config"));
    const QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    const QString logs = m_dir->filePath(QStringLiteral("log"));
    QDir().mkpath(config + QStringLiteral("/speech-dispatcher"));
    QDir().mkpath(runtime);
    QDir().mkpath(logs);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(config + QStringLiteral("/speech-dispatcher/speechd.conf"));
    if (!settings.open(QIODevice::WriteOnly)) {
        m_reason = settings.errorString();
        return false;
    }
    // Level 5 logs each message as it goes to the module, and the module's answers.
    settings.write("AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\nLogLevel 5\nLogDir \"" +
                   logs.toUtf8() + "\"\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("SPEECHD_ADDRESS"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    // speech-dispatcher ends at once when the test's locale is not generated on the machine
    // (the sanitizer run is in German); the server's own locale changes nothing spoken.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LANGUAGE"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_dir->filePath(QStringLiteral("server.out")));
    m_server.start(program,
                   {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                    QStringLiteral("--log-level"), QStringLiteral("5"), QStringLiteral("--log-dir"), logs});
    if (!m_server.waitForStarted(5000)) {
        m_reason = QStringLiteral("speech-dispatcher does not start: ") + m_server.errorString();
        return false;
    }
    const QString socket = runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
    const QDeadlineTimer deadline(8000);
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        if (QFileInfo(socket).exists()) {
            m_savedAddress = qgetenv("SPEECHD_ADDRESS");
            m_environmentSet = true;
            qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).toLocal8Bit());
            return true;
        }
        QThread::msleep(50);
    }
    m_reason = QStringLiteral("speech-dispatcher does not open its socket");
    return false;
}

QStringList SpeechServer::spokenByEspeak() const
{
    QStringList spoken;
    if (!m_dir)
        return spoken;
    QFile log(m_dir->filePath(QStringLiteral("log/speech-dispatcher.log")));
    if (!log.open(QIODevice::ReadOnly))
        return spoken;
    const QString text = QString::fromUtf8(log.readAll());
    // The only module is espeak-ng: a message sent to "the output module" went to it, and
    // its "701 BEGIN" event says it began to speak that message.
    static const QRegularExpression sent(
        QStringLiteral(R"(Command sent to output module: \|<speak>(.*?)</speak>\|)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression begun(QStringLiteral(R"(Event from output module[^|]*\|701 BEGIN)"));
    auto match = sent.globalMatch(text);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        if (begun.match(text, found.capturedEnd()).hasMatch())
            spoken << found.captured(1);
    }
    return spoken;
}

void SpeechServer::restoreEnvironment()
{
    if (!m_environmentSet)
        return;
    if (m_savedAddress.isNull())
        qunsetenv("SPEECHD_ADDRESS");
    else
        qputenv("SPEECHD_ADDRESS", m_savedAddress);
    m_environmentSet = false;
}
