#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace quorbel {

// Plays a question's sound when the student asks for it. The window owns one; tests put a
// recorder in its place, so that no test depends on a sound device being there.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SoundPlayer() override;

    // Plays the sound file at path from its start, cutting short whatever was playing.
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

Q_SIGNALS:
    // The sound started or ended (played to its end, stopped, or failed).
    void playingChanged(bool playing);
    // The sound could not be played; why, for the student.
    void failed(const QString &why);
};

// Plays through Qt Multimedia on the desktop's sound output. The player is made at the
// first request only: a program that never plays a sound never starts the media backend.
class MediaSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    explicit MediaSoundPlayer(QObject *parent = nullptr);
    ~MediaSoundPlayer() override;

    void play(const QString &path) override;
    void stop() override;
    bool isPlaying() const override;
    // How far into the sound the player is, in milliseconds; 0 before the first sound.
    qint64 position() const;

    // Whether the system has a sound output to play through.
    static bool hasOutput();

private:
    void makePlayer();

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_playing = false;
};

} // namespace quorbel
