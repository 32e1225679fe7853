#pragma once

#include "quiz/quizdata.h"
#include "toolkit/pictures.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <memory>

class QDialog;
class QPushButton;

namespace quorbel {

class SoundPlayer;

// The question's picture: a click, Enter or the space bar on it shows it larger.
class PictureView : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void opened();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Beside the question, for a test whose questions have pictures or sounds: the picture of
// the question shown (or why it cannot be shown), and the button that plays its sound.
// Pictures are read when a question shows them, never when the test is loaded.
class MediaPane : public QWidget
{
    Q_OBJECT
public:
    explicit MediaPane(QWidget *parent);
    ~MediaPane() override;

    // The player the sound button plays through; the pane owns it from then on.
    void setSoundPlayer(std::unique_ptr<SoundPlayer> player);
    // Shows the picture and offers the sound of a question of the test in testFolder.
    void showMedia(const QString &testFolder, const QuestionMedia &media);
    // No question shown: no picture, no sound, and whatever played stops.
    void clear();
    // The sound button and its key: plays the question's sound, from its start again when
    // pressed again. Nothing when the question has none.
    void playSound();
    // The picture at up to the screen's size, in a box that Esc closes.
    void showLarger();
    // Lays the picture and the button out in the pane's size.
    void arrange();

    QLabel *pictureView() const;
    QPushButton *soundButton() const { return m_soundButton; }

Q_SIGNALS:
    // Words for the status line: why a picture or a sound cannot be shown or played.
    void told(const QString &words);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPicture();
    void describeSound(bool playing);

    PictureView *m_picture = nullptr;
    QPushButton *m_soundButton = nullptr;
    QPointer<QDialog> m_larger;
    std::unique_ptr<SoundPlayer> m_player;
    PictureCache m_cache;
    QString m_testFolder;
    QuestionMedia m_media;
    QString m_picturePath; // the shown picture's file, once it was found
    bool m_played = false; // the question's sound was played since it was shown
};

} // namespace quorbel
