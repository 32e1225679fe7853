#pragma once

#include "privateservice.h"

#include <QString>
#include <QStringList>

// A speech-dispatcher of a test's own, with espeak-ng as its only module, speaking into
// ALSA's null device and logging every message it hands the module. Its configuration,
// runtime folder and log are in a temporary folder of its own, and the test process is
// pointed at its socket through SPEECHD_ADDRESS (set back when the object goes). Start it
// before the process first asks Qt TextToSpeech for an engine.
class SpeechServer
{
public:
    SpeechServer() = default;
    SpeechServer(const SpeechServer &) = delete;
    SpeechServer &operator=(const SpeechServer &) = delete;

    // Starts the server and waits for its socket; false with the reason when it cannot
    // (speech-dispatcher or its espeak-ng module not installed, or no start).
    bool start();
    const QString &reason() const { return m_service.reason(); }

    // The texts the server handed to its espeak-ng module that the module then began to
    // speak, in order, without their SSML wrapping.
    QStringList spokenByEspeak() const;

private:
    PrivateService m_service{QStringLiteral("speech-dispatcher")};
};
