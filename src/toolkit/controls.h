#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace quorbel {

class MultiLineBox;

// Window designs are given in twips; the screen has 15 twips to a pixel.
constexpr int twips(int value)
{
    return value / 15;
}
QRect twipsRect(int left, int top, int width, int height);

// "Comic Sans MS", or Comic Neue on machines without it.
QString comicFamily();
// "Comic Sans MS" in the given point size; machines without it get Comic Neue.
QFont comicFont(double pointSize, bool bold = true, bool underline = false);
// "MS Sans Serif" where present, else the system's sans serif.
QFont sansFont(double pointSize, bool bold = false);

// The colours the windows use. The system ones come from the application palette.
namespace colors {
QColor green();
QColor red();
QColor black();
QColor buttonFace();
QColor buttonText();
QColor windowText();
QColor windowBackground();
} // namespace colors

// Colours are set through the palette so that they can be read back.
void setBackground(QWidget *widget, const QColor &color);
QColor background(const QWidget *widget);
void setTextColor(QWidget *widget, const QColor &color);
QColor textColor(const QWidget *widget);

// Writes the label's text smaller, half a point at a time down to smallestPoints, until
// it fits the label as wrapped, so that no line is cut (nor its underline) and a line
// that fits with one font does not wrap with a wider substitute. The label keeps its
// place and size; each call starts again from the font the label had at its first call,
// so a shorter text later is shown full size again.
void fitTextToLabel(QLabel *label, double smallestPoints = 7.5);

// Grows (step > 0) or shrinks (step < 0) the widget's font by step points, unless it is
// already at or beyond largest (or smallest) points in that direction.
void stepFontSize(QWidget *widget, double step, double smallest, double largest);

// Shows label's text lower inside it, so that its line stands on the same baseline as
// the one-line text of reference; neither label moves.
void alignBaselineWith(QLabel *label, const QLabel *reference);

// A label that shows its text as plain text, never as markup.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                        const QFont &font);
QLineEdit *makeLineEdit(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                        Qt::Alignment alignment = Qt::AlignLeft);
// The box's vertical scroll bar is always there when alwaysScrollBar is set, else only
// when its text does not fit.
MultiLineBox *makeMultiLineBox(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                               Qt::Alignment alignment, bool alwaysScrollBar);
QTimer *makeTimer(QObject *parent, const QString &name, int intervalMs, bool singleShot = false);
// A menu command with its object name, e.g. "mnuExitItem".
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text);
// The same, running handler (in context's thread and lifetime) when chosen.
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text, const QObject *context,
                     std::function<void()> handler);
// The Help menu that every window with a menu bar has: Read Me and About.
QMenu *addHelpMenu(QMenuBar *bar, const QObject *context, std::function<void()> readMe,
                   std::function<void()> about);

// Presses a button from code: its click handling runs now, inside the caller,
// even when the button is disabled or hidden (where QAbstractButton::click() would refuse).
void press(QAbstractButton *button);

// Places a window in the middle of its screen.
void centreOnScreen(QWidget *window);

// Moves the keyboard focus only to a control that is shown and enabled.
bool moveFocusTo(QWidget *widget);

} // namespace quorbel
