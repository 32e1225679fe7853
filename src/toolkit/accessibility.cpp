#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace quorbel {

namespace {
// A notification to assistive technology, named by its words.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("quorbel::Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void tell(QWidget *widget, QAccessible::Event type)
{
    QAccessibleEvent event(widget, type);
    QAccessible::updateAccessibility(&event);
}
} // namespace

void nameComboBox(QComboBox *box, const QString &name)
{
    box->setAccessibleName(name);
    box->view()->setAccessibleName(name);
}

void nameScrollArea(QAbstractScrollArea *area, const QString &name)
{
    area->setAccessibleName(name);
    area->viewport()->setAccessibleName(name);
}

Announcer::Announcer(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    // Present for assistive technology, out of the way of everything else.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QPalette quiet = palette();
    quiet.setColor(QPalette::WindowText, Qt::transparent);
    setPalette(quiet);
}

void Announcer::announce(const QString &words)
{
    setText(words);
    // Screen readers speak a notification when it appears, and some speak a changed name
    // or an alert: all three are sent, in that order.
    tell(this, QAccessible::ObjectHide);
    tell(this, QAccessible::NameChanged);
    tell(this, QAccessible::ObjectShow);
    tell(this, QAccessible::Alert);
    Q_EMIT announced(words);
}

void Announcer::clear()
{
    QLabel::clear();
}

} // namespace quorbel
