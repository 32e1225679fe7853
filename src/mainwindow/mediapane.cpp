/*
 * Shows a question's picture and offers its sound. showMedia records the test folder and media,
 * stops any sound and closes the larger view, then calls showPicture. showPicture resolves the
 * picture's file, reads it through the PictureCache at the label's size in device pixels, and
 * shows either the pixmap or, in its place, why it cannot be shown. m_picturePath holds the file
 * only while a picture is shown, and showLarger reads it again at screen size from the same cache.
 * Each resize lays the pane out again and refits the picture.
 */
#include "mainwindow/mediapane.h"

#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/soundplayer.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quorbel {

namespace {

// Space around and between the picture and the button: arrange spends two of these across and
// three down.
constexpr int kMargin = 8;

// A few pages' worth of pictures at the pane's size: paging back to a question shows
// its picture without reading it again, and a test of hundreds of pictures costs no more.
constexpr qint64 kCacheBytes = 16LL * 1024 * 1024;

// The picture fitted into size in device pixels, so that it is sharp on a scaled screen.
QPixmap fitted(PictureCache &cache, const QString &path, const QSize &size, qreal ratio, QString *refusal)
{
    // size * ratio is the size in device pixels: a 300×200 label at ratio 2 asks the cache for
    // 600×400.
    const Picture picture = cache.picture(path, size * ratio);
    // A null picture carries its refusal, which is written through refusal for the caller to show,
    // so refusal must point to a string.
    if (picture.isNull()) {
        *refusal = picture.refusal;
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(picture.image);
    // With the ratio set, the 600×400 pixmap lays out as 300×200 logical pixels and stays sharp.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

void PictureView::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first; a press of any mouse button then opens the larger view.
    QLabel::mousePressEvent(event);
    Q_EMIT opened();
}

void PictureView::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter and space open the larger view and are consumed; every other key goes to
    // QLabel as usual.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT opened();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// Ends with clear, so the pane starts with no picture and the sound button hidden.
MediaPane::MediaPane(QWidget *parent) : QWidget(parent), m_cache(kCacheBytes)
{
    setObjectName(QStringLiteral("MediaPane"));
    m_picture = new PictureView(this);
    m_picture->setObjectName(QStringLiteral("imgPicture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    m_picture->setFont(comicFont(12));
    m_picture->setTextFormat(Qt::PlainText);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setToolTip(tr("Click to see the picture larger"));
    // Created with an empty rectangle; arrange gives the button its place.
    m_soundButton =
        makeButton(this, QStringLiteral("cmdPlaySound"), tr("&Play sound"), QRect(), comicFont(12));
    m_soundButton->setToolTip(tr("Play the question's sound (F6)"));
    m_soundButton->setAccessibleDescription(tr("Stopped"));
    connect(m_picture, &PictureView::opened, this, &MediaPane::showLarger);
    connect(m_soundButton, &QPushButton::clicked, this, &MediaPane::playSound);
    clear();
}

MediaPane::~MediaPane() = default;

QLabel *MediaPane::pictureView() const
{
    return m_picture;
}

void MediaPane::setSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    // The old player is stopped before the move destroys it.
    if (m_player)
        m_player->stop();
    m_player = std::move(player);
    // The connections are made for each new player, since the signals come from that player
    // object.
    connect(m_player.get(), &SoundPlayer::playingChanged, this, &MediaPane::describeSound);
    connect(m_player.get(), &SoundPlayer::failed, this, [this](const QString &why) {
        //: %1 is why the sound cannot be played, as the system says it.
        Q_EMIT told(tr("The sound cannot be played: %1").arg(why));
    });
}

void MediaPane::clear()
{
    showMedia(QString(), QuestionMedia());
}

void MediaPane::showMedia(const QString &testFolder, const QuestionMedia &media)
{
    if (m_player)
        m_player->stop();
    // Compared before the fields are overwritten, so showing the same question again keeps "Play
    // again" once its sound was played. Any other question starts with "Play sound".
    const bool sameQuestion = testFolder == m_testFolder && media == m_media;
    m_testFolder = testFolder;
    m_media = media;
    // Cleared until showPicture finds the file again, so showLarger does nothing while no picture
    // is shown.
    m_picturePath.clear();
    if (m_larger)
        m_larger->close();
    m_played = sameQuestion && m_played;
    m_soundButton->setVisible(!media.sound.isEmpty());
    m_soundButton->setText(m_played ? tr("&Play again") : tr("&Play sound"));
    showPicture();
}

void MediaPane::showPicture()
{
    const bool shown = !m_media.picture.isEmpty();
    m_picture->setVisible(shown);
    // Only a shown picture takes the focus, so Tab does not stop on an empty label.
    m_picture->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    // A screen reader is told of the description only when it changes: a description set
    // anew at every question would be heard again after every answer.
    const QString name = m_media.pictureDescription.isEmpty() ? tr("Picture") : m_media.pictureDescription;
    if (shown && m_picture->accessibleName() != name)
        m_picture->setAccessibleName(name);
    if (!shown) {
        m_picture->clear();
        return;
    }
    const Expected<QString> path = mediaFilePath(m_testFolder, m_media.picture);
    QString refusal;
    QPixmap pixmap;
    if (path) {
        m_picturePath = *path;
        // expandedTo keeps a label that has not been laid out yet from asking for an empty size.
        pixmap = fitted(m_cache, *path, m_picture->contentsRect().size().expandedTo(QSize(1, 1)),
                        devicePixelRatioF(), &refusal);
    } else {
        refusal = path.error().message;
    }
    // Both failures end here: a file that cannot be found, or one that cannot be read. The path is
    // cleared so that a click opens nothing.
    if (pixmap.isNull()) {
        m_picturePath.clear();
        // In the picture's place, so that the student knows a picture belongs there.
        m_picture->setText(tr("The picture cannot be shown. %1").arg(refusal));
    } else {
        m_picture->setPixmap(pixmap);
    }
    // When the picture fails, the description is the refusal text, so a screen reader hears why.
    const QString description = pixmap.isNull() ? m_picture->text() : m_media.pictureDescription;
    if (m_picture->accessibleDescription() != description)
        m_picture->setAccessibleDescription(description);
}

void MediaPane::playSound()
{
    // With no sound or no player, the button does nothing.
    if (m_media.sound.isEmpty() || !m_player)
        return;
    const Expected<QString> path = mediaFilePath(m_testFolder, m_media.sound);
    if (!path) {
        Q_EMIT told(tr("The sound cannot be played: %1").arg(path.error().message));
        return;
    }
    // The button reads "Play again" only once the file was found.
    m_played = true;
    m_soundButton->setText(tr("&Play again"));
    m_player->play(*path);
}

void MediaPane::describeSound(bool playing)
{
    const QString words = playing ? tr("Playing") : tr("Stopped");
    if (m_soundButton->accessibleDescription() != words)
        m_soundButton->setAccessibleDescription(words);
}

void MediaPane::showLarger()
{
    // Nothing to enlarge while no picture is shown.
    if (m_picturePath.isEmpty())
        return;
    // Only one larger box at a time. m_larger is a QPointer, so it turns null once a box deletes
    // itself on closing.
    if (m_larger)
        m_larger->close();
    auto *box = new QDialog(window());
    box->setObjectName(QStringLiteral("frmPicture"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(m_media.pictureDescription.isEmpty() ? tr("Picture") : m_media.pictureDescription);
    auto *layout = new QVBoxLayout(box);
    auto *view = new QLabel(box);
    view->setObjectName(QStringLiteral("imgPictureLarge"));
    view->setAlignment(Qt::AlignCenter);
    view->setAccessibleName(box->windowTitle());
    layout->addWidget(view);
    const QScreen *screen = window()->screen() ? window()->screen() : QGuiApplication::primaryScreen();
    // Up to the screen's room, less the box's frame and margins.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(64, 96) : QSize(800, 600);
    QString refusal;
    const QPixmap pixmap =
        fitted(m_cache, m_picturePath, room.expandedTo(QSize(1, 1)), devicePixelRatioF(), &refusal);
    if (pixmap.isNull())
        view->setText(refusal);
    else
        view->setPixmap(pixmap);
    m_larger = box;
    box->open();
}

void MediaPane::arrange()
{
    // The button is two lines of text tall plus a margin: a font 15 pixels high gives 38.
    const int buttonHeight = 2 * fontMetrics().height() + kMargin;
    const int width = this->width() - 2 * kMargin;
    m_soundButton->setGeometry(kMargin, height() - kMargin - buttonHeight, width, buttonHeight);
    // The picture takes the rest of the height. A pane 400 high with that 38-pixel button leaves
    // 400 − 24 − 38 = 338.
    m_picture->setGeometry(kMargin, kMargin, width, height() - 3 * kMargin - buttonHeight);
}

void MediaPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
    // The picture is fitted again at the new size, read through the cache.
    showPicture();
}

} // namespace quorbel
