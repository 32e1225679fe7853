/*
 * Builds and styles the windows' controls. Geometry is converted from twips, and fonts are chosen
 * from installed families found by cached lookups. Colours are written into each widget's palette
 * under the role that kind of control paints with, and factories set object name, place and font
 * in one call. Label helpers shrink a font until the text fits, remembering the starting font in a
 * dynamic property, and shift a label's text down onto another's baseline. Command buttons get an
 * event filter so that Enter presses them, and press, centreOnScreen and moveFocusTo act on
 * existing widgets.
 */
#include "toolkit/controls.h"

#include "toolkit/multilinebox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace quorbel {

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is truncated separately, so twipsRect(20, 30, 1500, 300) gives QRect(1, 2, 100,
    // 20).
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

namespace {
// The first of families installed here, or an empty text when none is. Asking for an
// installed family by its name spares Qt a search through every font for a stand-in,
// which was a tenth of the start. (QFontDatabase::hasFamily would ask fontconfig for
// aliases on every call, which costs more than listing every family once.)
QString firstInstalled(std::initializer_list<QString> families)
{
    // The family list is read once, on the first call, and kept; fonts installed later are not
    // seen.
    static const QStringList installed = QFontDatabase::families();
    // Families are tried in the given order, and the first one present wins.
    for (const QString &family : families) {
        if (installed.contains(family))
            return family;
    }
    return QString();
}

// "MS Sans Serif" where present, else the system's sans serif.
QString sansFamily()
{
    // Where "MS Sans Serif" is missing, the family the system's own texts ask for stands
    // in, under the same name: a text of the menus' size then shares their loaded font.
    static const QString family = firstInstalled({QStringLiteral("MS Sans Serif")}).isEmpty()
                                      ? QGuiApplication::font().family()
                                      : QStringLiteral("MS Sans Serif");
    return family;
}
} // namespace

QString comicFamily()
{
    // Comic Sans MS is preferred over Comic Neue when both are installed. The lookup runs once per
    // process.
    static const QString installed =
        firstInstalled({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    // With neither, the old name lets the system find its nearest.
    static const QString family = installed.isEmpty() ? QStringLiteral("Comic Sans MS") : installed;
    return family;
}

QFont comicFont(double pointSize, bool bold, bool underline)
{
    QFont font(comicFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont sansFont(double pointSize, bool bold)
{
    QFont font(sansFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace colors {
QColor green()
{
    return QColor(0, 255, 0);
}
QColor red()
{
    return QColor(255, 0, 0);
}
QColor black()
{
    return QColor(0, 0, 0);
}
QColor buttonFace()
{
    // Read from the application palette at each call, so it follows palette changes made after
    // start.
    return QApplication::palette().color(QPalette::Button);
}
QColor buttonText()
{
    return QApplication::palette().color(QPalette::ButtonText);
}
QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}
QColor windowBackground()
{
    // This is the Base role, the colour inside text boxes, not the Window role.
    return QApplication::palette().color(QPalette::Base);
}
} // namespace colors

namespace {
// The palette role that paints a control's background or text differs by kind.
QPalette::ColorRole backgroundRole(const QWidget *widget)
{
    // Text boxes and scroll areas paint with Base, and combo boxes and push buttons with Button.
    // Anything else uses the role the widget reports itself.
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget))
        return QPalette::Base;
    if (qobject_cast<const QComboBox *>(widget))
        return QPalette::Button;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::Button;
    return widget->backgroundRole();
}

QPalette::ColorRole textRole(const QWidget *widget)
{
    // Combo boxes fall through to the widget's own foreground role.
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget))
        return QPalette::Text;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::ButtonText;
    return widget->foregroundRole();
}
} // namespace

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole(widget), color);
    // Push buttons also get Window and combo boxes also get Base, besides the role chosen above.
    if (qobject_cast<QPushButton *>(widget))
        palette.setColor(QPalette::Window, color);
    if (qobject_cast<QComboBox *>(widget))
        palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    // Boxes and buttons paint their own background; labels and options need filling.
    const bool paintsOwnBackground = qobject_cast<QLineEdit *>(widget) ||
                                     qobject_cast<QAbstractScrollArea *>(widget) ||
                                     qobject_cast<QPushButton *>(widget) || qobject_cast<QComboBox *>(widget);
    // Filling uses the widget's own backgroundRole, which is the role set above for these kinds,
    // so the colour shows.
    if (!paintsOwnBackground)
        widget->setAutoFillBackground(true);
}

QColor background(const QWidget *widget)
{
    // Reads the role setBackground wrote, so a set colour reads back; for push buttons and combo
    // boxes that is Button.
    return widget->palette().color(backgroundRole(widget));
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = textRole(widget);
    // Disabled controls keep the colour too: marked answers stay readable after DONE.
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, color);
    widget->setPalette(palette);
}

QColor textColor(const QWidget *widget)
{
    // Only the Active group is read, since setTextColor writes all three groups alike.
    return widget->palette().color(QPalette::Active, textRole(widget));
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    // Wrapping is on, so long texts break within place instead of being cut at its right edge.
    label->setWordWrap(true);
    return label;
}

namespace {
// The room a label gives its text, and the flags it lays the text out with.
QRect labelTextRoom(const QLabel *label)
{
    const int margin = label->margin();
    // contentsRect already excludes the frame and contents margins, and the label's margin() is
    // taken off each side as well.
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

bool textFits(const QLabel *label, const QFont &font)
{
    const QRect room = labelTextRoom(label);
    // Alignment and word wrap are passed so that the measured box wraps as the label's text does.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
    // Both sides must fit, because a word longer than the line stays wide even when wrapped.
    return needed.height() <= room.height() && needed.width() <= room.width();
}

// Holds a label's font from its first fitTextToLabel call.
const char *const kFullFontProperty = "quorbelFullFont";
// Enter on a command button with the focus presses it, as Space does.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only a fresh press of Return or keypad Enter without Ctrl or Alt counts, and Shift
            // is allowed. Holding the key down does not repeat the click.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // makeButton is the only installer of this filter, so watched is always a button.
                auto *button = static_cast<QAbstractButton *>(watched);
                if (button->isEnabled() && button->isVisible())
                    button->click();
                // The key is consumed even when the button is disabled or hidden, so it never
                // reaches the parent.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void stepFontSize(QWidget *widget, double step, double smallest, double largest)
{
    QFont font = widget->font();
    const double size = font.pointSizeF();
    // The limit is checked against the size before the step, so one step may pass it. For example,
    // size 11.5 with step 1 and largest 12 gives 12.5.
    if ((step > 0 && size < largest) || (step < 0 && size > smallest))
        font.setPointSizeF(size + step);
    widget->setFont(font);
}

void fitTextToLabel(QLabel *label, double smallestPoints)
{
    QVariant full = label->property(kFullFontProperty);
    // The first call stores the current font, and later calls restart from it, so the label grows
    // back when its text gets shorter.
    if (!full.isValid()) {
        full = label->font();
        label->setProperty(kFullFontProperty, full);
    }
    QFont font = full.value<QFont>();
    // Shrinks by half a point while the next size is still at least smallestPoints. From 8 with a
    // limit of 7.5 it reaches 7.5 and stops there, even if the text still does not fit.
    while (font.pointSizeF() - 0.5 >= smallestPoints && !textFits(label, font))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

void alignBaselineWith(QLabel *label, const QLabel *reference)
{
    const QFontMetrics referenceMetrics(reference->font());
    const QRect referenceRoom = labelTextRoom(reference);
    int referenceTop = referenceRoom.top();
    // Finds the top of reference's single line from its vertical alignment. Centred puts it
    // halfway into the spare height, bottom puts it at the end, and top leaves it at the room's
    // top.
    if (reference->alignment() & Qt::AlignVCenter)
        referenceTop += (referenceRoom.height() - referenceMetrics.height()) / 2;
    else if (reference->alignment() & Qt::AlignBottom)
        referenceTop += referenceRoom.height() - referenceMetrics.height();
    // The baseline is in the parent's coordinates: reference's y, plus the line's top, plus the
    // ascent.
    const int baseline = reference->y() + referenceTop + referenceMetrics.ascent();
    // With top alignment and no margin, label's baseline falls at its y plus its ascent. For
    // example, a reference baseline of 40 with the label at y 20 and ascent 12 gives a top margin
    // of 8.
    const int shift = baseline - (label->y() + QFontMetrics(label->font()).ascent());
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    // A negative shift would need text above the label's top, so it becomes 0. The other margins
    // are reset to 0.
    label->setContentsMargins(0, qMax(0, shift), 0, 0);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                        const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    // Not auto-default, so a focused button does not become the dialog's default, and EnterPresses
    // handles Enter instead.
    button->setAutoDefault(false);
    // The filter is parented to the button, so it is deleted along with it.
    button->installEventFilter(new EnterPresses(button));
    return button;
}

QLineEdit *makeLineEdit(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                        Qt::Alignment alignment)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->setFont(font);
    edit->setAlignment(alignment);
    return edit;
}

MultiLineBox *makeMultiLineBox(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                               Qt::Alignment alignment, bool alwaysScrollBar)
{
    auto *box = new MultiLineBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font);
    box->setTextAlignment(alignment);
    box->setVerticalScrollBarPolicy(alwaysScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    return box;
}

QTimer *makeTimer(QObject *parent, const QString &name, int intervalMs, bool singleShot)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    // The timer is only configured, not started; the caller starts it.
    timer->setSingleShot(singleShot);
    return timer;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text, const QObject *context,
                     std::function<void()> handler)
{
    QAction *action = addMenuItem(menu, name, text);
    QObject::connect(action, &QAction::triggered, context, std::move(handler));
    return action;
}

QMenu *addHelpMenu(QMenuBar *bar, const QObject *context, std::function<void()> readMe,
                   std::function<void()> about)
{
    // Texts use the "Menu" translation context, and '&' marks each item's access key.
    QMenu *help = bar->addMenu(QCoreApplication::translate("Menu", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelpItem"));
    addMenuItem(help, QStringLiteral("mnuReadmeItem"), QCoreApplication::translate("Menu", "&Read Me"),
                context, std::move(readMe));
    addMenuItem(help, QStringLiteral("mnuAboutItem"), QCoreApplication::translate("Menu", "A&bout"), context,
                std::move(about));
    return help;
}

void press(QAbstractButton *button)
{
    // Emits the signal instead of calling click(), so a checkable button does not toggle, and only
    // slots connected to clicked run, with the current checked state.
    Q_EMIT button->clicked(button->isChecked());
}

void centreOnScreen(QWidget *window)
{
    // Falls back to the primary screen for a window not yet on one. With no screen at all, the
    // window stays where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The larger of frame and client size is taken per dimension, since the frame may not yet
    // include decorations.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    const QRect available = screen->availableGeometry();
    // For an available area of 0..1919 by 0..1039, the centre is (959, 519), so an 800 by 600
    // window goes to (559, 219).
    window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

bool moveFocusTo(QWidget *widget)
{
    // Refuses null, a widget that would stay unseen when its window shows, and a disabled widget.
    // Focus then stays where it is, and false is returned.
    if (!widget || !widget->isVisibleTo(widget->window()) || widget->isHidden() || !widget->isEnabled())
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace quorbel
