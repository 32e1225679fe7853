#include "mainwindow/quorbelwindow.h"

#include "mainwindow/mediapane.h"

#include "toolkit/screenfit.h"
#include "toolkit/soundplayer.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

// Pictures and sounds: a pane beside the question, shown only while a test that has them
// is loaded. A test without them keeps the window exactly as it always was.

namespace quorbel {

namespace {

// The pane takes the room the screen has beside the window, within these bounds: narrower,
// a picture would say little; wider, the window would leave the screen for no gain. A
// small screen at a large scale (1366 × 768 at 150 %) leaves little more than the narrowest,
// where a click shows the picture larger.
constexpr int kNarrowestPane = 120;
constexpr int kWidestPane = 400;
// The window manager's frame, before the window has been framed once.
constexpr int kAssumedFrame = 16;

} // namespace

void QuorbelWindow::buildMediaPane()
{
    m_baseClientSize = m_central->size();
    m_mediaPane = new MediaPane(m_central);
    m_mediaPane->hide();
    setSoundPlayer(std::make_unique<MediaSoundPlayer>());
    connect(m_mediaPane, &MediaPane::told, this, &QuorbelWindow::tell);
    // A key of the window, not a menu item: the menu stays as it is for every test.
    auto *play = new QAction(this);
    play->setObjectName(QStringLiteral("actPlaySound"));
    play->setShortcut(QKeySequence(Qt::Key_F6));
    connect(play, &QAction::triggered, this, &QuorbelWindow::playSound);
    addAction(play);
}

void QuorbelWindow::setSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    m_mediaPane->setSoundPlayer(std::move(player));
}

void QuorbelWindow::playSound()
{
    // Only a shown question's sound plays: the pane has none before START and after Close.
    if (m_mediaPane->isVisibleTo(m_central))
        m_mediaPane->playSound();
}

void QuorbelWindow::showMedia(const QuestionMedia &media)
{
    if (m_mediaPane->isVisibleTo(m_central))
        m_mediaPane->showMedia(m_session.testFolder(), media);
}

int QuorbelWindow::mediaPaneWidth() const
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return kNarrowestPane;
    const QRect available = shownOn->availableGeometry();
    const QSize frame =
        isVisible() ? frameGeometry().size() - size() : QSize(kAssumedFrame, 2 * kAssumedFrame);
    // A window taller than the screen scrolls, and its scroll bar takes room from the pane.
    const int height =
        m_baseClientSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const int bar = height > available.height() - frame.height()
                        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                        : 0;
    return std::clamp(available.width() - frame.width() - m_baseClientSize.width() - bar, kNarrowestPane,
                      kWidestPane);
}

void QuorbelWindow::showMediaPane(bool shown)
{
    m_mediaPane->clear();
    const int paneWidth = shown ? mediaPaneWidth() : 0;
    const QSize client = m_baseClientSize + QSize(paneWidth, 0);
    if (m_central->size() == client && m_mediaPane->isVisibleTo(m_central) == shown)
        return;
    m_mediaPane->setGeometry(m_baseClientSize.width(), 0, paneWidth, m_baseClientSize.height());
    m_mediaPane->arrange();
    m_mediaPane->setVisible(shown);
    m_central->setFixedSize(client);
    fitToClientArea();
}

void QuorbelWindow::fitToClientArea()
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (QScrollArea *area = screenFitArea(this)) {
        // Already scrolled: the window takes the width it needs, as far as the screen has it.
        const int frame = isVisible() ? frameGeometry().width() - width() : kAssumedFrame;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const int room = shownOn ? shownOn->availableGeometry().width() - frame : m_central->width() + bar;
        const bool scrollsDown = m_central->height() > area->viewport()->height();
        setFixedWidth(std::min(m_central->width() + (scrollsDown ? bar : 0), room));
    } else {
        setFixedSize(sizeHint());
        fitWindowToScreen(this);
        // A scroll area put around the content of a window already shown stays hidden
        // until it is shown itself.
        if (QScrollArea *wrapped = screenFitArea(this); wrapped && isVisible())
            wrapped->show();
    }
    if (!shownOn || !isVisible())
        return;
    // Grown to the right, the window may reach past the screen's edge: it moves back in.
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.right() > available.right())
        move(pos() - QPoint(std::min(frame.right() - available.right(), frame.left() - available.left()), 0));
}

} // namespace quorbel
