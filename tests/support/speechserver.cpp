#include "speechserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const char *const kModule = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng";

} // namespace

bool SpeechServer::start()
{
    if (!m_service.installed())
        return false;
    if (!QFileInfo(QString::fromLatin1(kModule)).isExecutable() ||
        QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
        return m_service.fail(QStringLiteral("espeak-ng or its speech-dispatcher module is not installed"));
    if (!m_service.makeFolder(QStringLiteral("speech")))
        return false;
    const QString config = m_service.configFolder();
    const QString runtime = m_service.runtimeFolder();
    const QString logs = m_service.filePath(QStringLiteral("log"));
    QDir().mkpath(config + QStringLiteral("/speech-dispatcher"));
    QDir().mkpath(logs);
    QFile settings(config + QStringLiteral("/speech-dispatcher/speechd.conf"));
    if (!settings.open(QIODevice::WriteOnly))
        return m_service.fail(settings.errorString());
    // Level 5 logs each message as it goes to the module, and the module's answers.
    settings.write("AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\nLogLevel 5\nLogDir \"" +
                   logs.toUtf8() + "\"\n");
    settings.close();

    QProcessEnvironment environment = m_service.environment(QStringLiteral("SPEECHD_ADDRESS"));
    // speech-dispatcher ends at once when the test's locale is not generated on the machine
    // (the sanitizer run is in German); the server's own locale changes nothing spoken.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LANGUAGE"));
    if (!m_service.start({QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                          QStringLiteral("--log-level"), QStringLiteral("5"), QStringLiteral("--log-dir"),
                          logs},
                         environment, QStringLiteral("server.out")))
        return false;
    const QString socket = runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
    if (!m_service.waitUntil(8000, 50, [&socket] { return QFileInfo(socket).exists(); }))
        return m_service.fail(QStringLiteral("speech-dispatcher does not open its socket"));
    m_service.setVariable("SPEECHD_ADDRESS", ("unix_socket:" + socket).toLocal8Bit());
    return true;
}

QStringList SpeechServer::spokenByEspeak() const
{
    QStringList spoken;
    const QString path = m_service.filePath(QStringLiteral("log/speech-dispatcher.log"));
    if (path.isEmpty())
        return spoken;
    QFile log(path);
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
