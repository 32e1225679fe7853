/*
 * Gives widgets the accessible names, roles and events that screen readers need. A factory,
 * installed once by installFactory the first time an Announcer is built or an option is presented
 * as a radio button, serves AnnouncerAccessible for Announcer labels and OptionAccessible for
 * radio buttons that carry the kPresentAsRadio property. Every other class gets Qt's own
 * interface. presentAsRadioButton sets that property and drops any interface Qt already made, so
 * that the next query reaches the factory. Announcer::announce puts the words in the label's text,
 * which AnnouncerAccessible reports as its name, and then sends events about it.
 */
#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLayout>
#include <QRadioButton>

namespace quorbel {

namespace {
// A notification to assistive technology, named by its words.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    // The factory creates this only for quorbel::Announcer objects, which derive from QLabel, so
    // the cast in text holds.
    explicit AnnouncerAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text which) const override
    {
        // Only the name comes from the label's current text, so each announcement is read as the
        // notification's name.
        if (which == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

// One of a group of options: a radio button, checked or not, that a press chooses.
class OptionAccessible : public QAccessibleWidget
{
public:
    explicit OptionAccessible(QRadioButton *option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QRadioButton *option() const { return static_cast<QRadioButton *>(widget()); }

    QString text(QAccessible::Text which) const override
    {
        // A name set with setAccessibleName wins. Only when it is empty does the caption stand in,
        // with '&' markers stripped, so "&Yes" is read as "Yes".
        QString said = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && said.isEmpty())
            said = option()->text().remove(QLatin1Char('&'));
        return said;
    }
    QAccessible::State state() const override
    {
        QAccessible::State now = QAccessibleWidget::state();
        // Always checkable, and checked follows the button, whatever the base class reports.
        now.checkable = true;
        now.checked = option()->isChecked();
        return now;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // A press on a disabled option does nothing. Any other action goes to the base class.
        if (action == pressAction() && option()->isEnabled())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A dynamic property that presentAsRadioButton sets and the factory reads.
const char *const kPresentAsRadio = "quorbelPresentAsRadioButton";

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("quorbel::Announcer"))
        return new AnnouncerAccessible(static_cast<QWidget *>(object));
    // A QRadioButton without the property gets Qt's default interface.
    if (className == QLatin1String("QRadioButton") && object->property(kPresentAsRadio).toBool())
        return new OptionAccessible(static_cast<QRadioButton *>(object));
    return nullptr;
}

void installFactory()
{
    // As a function-local static, the lambda runs once per process, so repeated calls never
    // install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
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
    // The drop-down view is a separate widget, so it gets the same name.
    box->view()->setAccessibleName(name);
}

void presentAsRadioButton(QRadioButton *option)
{
    installFactory();
    option->setProperty(kPresentAsRadio, true);
    // A name given before made Qt's interface for it, which is kept until dropped here.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(option);
    // Only an interface that is not already ours is deleted. This lets the next query for the
    // option ask the factory again.
    if (made && !dynamic_cast<OptionAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

namespace {
QLayout *layoutHolding(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    // Searches depth first: the layout itself, then the layouts nested in its items. Items without
    // a layout end the recursion at the null check.
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}
} // namespace

void labelFromLayout(QWidget *field)
{
    QLayout *layout = field->parentWidget() ? layoutHolding(field->parentWidget()->layout(), field) : nullptr;
    const int index = layout ? layout->indexOf(field) : -1;
    // The label must come directly before field in the same layout, so index 0 has none. A
    // non-label or a spacer item gives null, and nothing changes.
    auto *label = index > 0 ? qobject_cast<QLabel *>(layout->itemAt(index - 1)->widget()) : nullptr;
    if (label)
        label->setBuddy(field);
}

void nameScrollArea(QAbstractScrollArea *area, const QString &name)
{
    area->setAccessibleName(name);
    area->viewport()->setAccessibleName(name);
}

Announcer::Announcer(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    installFactory();
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    // Present for assistive technology, out of the way of everything else.
    setGeometry(0, 0, 1, 1);
    // Mouse events pass through to what lies beneath, and it never takes focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QPalette quiet = palette();
    // Transparent text keeps the pixel blank while the label is still shown.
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
    // Emitted only after all four events have gone out.
    Q_EMIT announced(words);
}

} // namespace quorbel
