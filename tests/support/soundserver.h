#pragma once

#include "privateservice.h"

#include <QString>

// A PulseAudio server of its own for a test, with a single null sink: sound played into it
// goes nowhere, yet the stream is real and the server can be asked about it. Its runtime and
// home folders are a temporary folder of its own, and the test process is pointed at it
// through PULSE_SERVER, PULSE_RUNTIME_PATH and XDG_RUNTIME_DIR (set back when the object goes).
// Start it before anything in the process first asks for audio devices.
class SoundServer
{
public:
    SoundServer() = default;
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Starts the server and waits until it answers; false with the reason when it cannot.
    bool start();
    const QString &reason() const { return m_service.reason(); }
    bool running() const { return m_service.running(); }
    // The folder holding the server's socket: another server (speech) may play into it too.
    QString runtimeFolder() const;
    QString serverAddress() const;

    // pactl's answer to arguments ("list short sink-inputs"), empty when it fails.
    QString pactl(const QString &arguments) const;

    // Skip or fail by QUORBEL_REQUIRE_SOUND: whether the tests must have a sound server.
    static bool required();

private:
    PrivateService m_service{QStringLiteral("pulseaudio")};
};
