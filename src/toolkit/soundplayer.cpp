#include "toolkit/soundplayer.h"

// Qt 6.4's audio output header uses the device class without including it.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace quorbel {

SoundPlayer::~SoundPlayer() = default;

MediaSoundPlayer::MediaSoundPlayer(QObject *parent) : SoundPlayer(parent) {}

MediaSoundPlayer::~MediaSoundPlayer()
{
    // The player lets go of the output before the output goes.
    m_player.reset();
}

bool MediaSoundPlayer::hasOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void MediaSoundPlayer::makePlayer()
{
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                const bool playing = state == QMediaPlayer::PlayingState;
                if (playing == m_playing)
                    return;
                m_playing = playing;
                Q_EMIT playingChanged(playing);
            });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &why) { Q_EMIT failed(why); });
}

void MediaSoundPlayer::play(const QString &path)
{
    if (!m_player)
        makePlayer();
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_player->source() == source) {
        // Played again from the start, without reading the file anew.
        m_player->setPosition(0);
    } else {
        m_player->stop();
        m_player->setSource(source);
    }
    m_player->play();
}

void MediaSoundPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

bool MediaSoundPlayer::isPlaying() const
{
    return m_playing;
}

qint64 MediaSoundPlayer::position() const
{
    return m_player ? m_player->position() : 0;
}

} // namespace quorbel
