#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace quorbel {

// Keeps a fixed-size window within the room its screen has for windows (the
// available area less the window's frame): a window that fits is left as it is; a
// larger one gets its content, at full size, in a scroll area filling the window,
// and the window shrinks to the room. Call it once the window's controls are built
// and its fixed size is set; calling it again (at another size or on another
// screen) fits it anew. A main window's menu bar stays outside the scroll area.
// A window that had to shrink is also placed so that its frame, title bar included,
// lies within the available area.
void fitWindowToScreen(QWidget *window);

// The same within room given as the window's outer size, frame included.
void fitWindowInto(QWidget *window, const QSize &room);

// The scroll area a fitted window's content sits in, or nullptr when none was needed.
QScrollArea *screenFitArea(const QWidget *window);

} // namespace quorbel
