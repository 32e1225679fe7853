#include "toolkit/screenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace quorbel {

namespace {

const char *const kFullSizeProperty = "quorbelFullSize";

QString areaName()
{
    return QStringLiteral("ScreenFitArea");
}

// The room the window manager takes around a window: known once a window has been
// shown and framed, and then taken for the program's other windows as well; before
// that a title bar and thin borders are assumed, except on platforms that draw no frames.
QMargins frameMargins(const QWidget *window)
{
    static std::optional<QMargins> seen;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->isVisible() && outer != inner) {
        seen = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
        return *seen;
    }
    if (seen)
        return *seen;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return QMargins();
    constexpr int border = 4;
    const int title = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 26);
    return QMargins(border, title + border, border, border);
}

bool explicitlyHidden(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_WState_Hidden) &&
           widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The window's own controls, in the order the Tab key visits them, then any others.
QList<QWidget *> directChildren(QWidget *window)
{
    QList<QWidget *> children;
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if (next->parentWidget() == window && !next->isWindow() && !children.contains(next))
            children.append(next);
    }
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !children.contains(child))
            children.append(child);
    }
    return children;
}

QScrollArea *makeArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(areaName());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    // Not a stop of its own for the Tab key: the controls inside are.
    area->setFocusPolicy(Qt::NoFocus);
    // A control that gets the focus, by key or by the program, is scrolled into view.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    return area;
}

QScrollArea *wrapContent(QWidget *window, const QSize &full)
{
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        QWidget *central = main->takeCentralWidget();
        if (!central)
            return nullptr;
        QScrollArea *area = makeArea(main);
        central->resize(central->size().expandedTo(central->minimumSize()));
        area->setWidget(central);
        main->setCentralWidget(area);
        return area;
    }
    // The order the Tab key visits the controls in, to be kept through the move.
    QList<QPointer<QWidget>> tabOrder;
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            tabOrder.append(next);
    }
    auto *content = new QWidget(window);
    content->setObjectName(window->objectName() + QStringLiteral("Content"));
    // The layout first, taken from the window with its controls: a control moved on its
    // own would leave the layout it sits in.
    if (QLayout *layout = window->layout())
        content->setLayout(layout);
    for (QWidget *child : directChildren(window)) {
        if (child == content)
            continue;
        const bool hidden = explicitlyHidden(child);
        const QRect place = child->geometry();
        child->setParent(content);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
        if (tabOrder.at(i) && tabOrder.at(i + 1))
            QWidget::setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));
    }
    content->setFixedSize(full);
    QScrollArea *area = makeArea(window);
    area->setWidget(content);
    auto *frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(area);
    return area;
}

} // namespace

QScrollArea *screenFitArea(const QWidget *window)
{
    if (const auto *main = qobject_cast<const QMainWindow *>(window)) {
        auto *area = qobject_cast<QScrollArea *>(main->centralWidget());
        return area && area->objectName() == areaName() ? area : nullptr;
    }
    return window->findChild<QScrollArea *>(areaName(), Qt::FindDirectChildrenOnly);
}

void fitWindowInto(QWidget *window, const QSize &room)
{
    QScrollArea *area = screenFitArea(window);
    QSize full = window->property(kFullSizeProperty).toSize();
    if (!area || !full.isValid())
        full = window->minimumSize() == window->maximumSize() ? window->minimumSize() : window->size();
    const QMargins frame = frameMargins(window);
    const QSize inner = room.shrunkBy(frame).expandedTo(QSize(1, 1));
    if (!area && full.width() <= inner.width() && full.height() <= inner.height())
        return;
    if (!area) {
        area = wrapContent(window, full);
        if (!area)
            return;
        window->setProperty(kFullSizeProperty, full);
    }
    // A scroll bar in one direction takes room from the other.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize fit = full.boundedTo(inner);
    for (int pass = 0; pass < 2; ++pass) {
        if (fit.height() < full.height())
            fit.setWidth(std::min(full.width() + bar, inner.width()));
        if (fit.width() < full.width())
            fit.setHeight(std::min(full.height() + bar, inner.height()));
    }
    window->setFixedSize(fit);
}

void fitWindowToScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    fitWindowInto(window, available.size());
    if (!screenFitArea(window))
        return;
    // Title bar and all on the screen, wherever the window had been put.
    const QMargins frame = frameMargins(window);
    const QRect inner = available.marginsRemoved(frame);
    QPoint at = window->pos() + QPoint(frame.left(), frame.top());
    if (!window->isVisible())
        at = inner.center() - QPoint(window->width() / 2, window->height() / 2);
    at.setX(std::clamp(at.x(), inner.left(), std::max(inner.left(), inner.right() + 1 - window->width())));
    at.setY(std::clamp(at.y(), inner.top(), std::max(inner.top(), inner.bottom() + 1 - window->height())));
    window->move(at - QPoint(frame.left(), frame.top()));
}

} // namespace quorbel
