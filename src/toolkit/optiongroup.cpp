/*
 * Keeps radio buttons in order, each known by the index it had when added. The group, not Qt, sets
 * which button is checked, always with the buttons' signals blocked, and emits clicked only for a
 * new choice made by a click or by select.
 */
#include "toolkit/optiongroup.h"

#include "toolkit/accessibility.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace quorbel {

OptionGroup::OptionGroup(QObject *parent) : QObject(parent) {}

void OptionGroup::add(QRadioButton *button)
{
    // A checked auto-exclusive button refuses to be unchecked, so clearAll could not empty the
    // group without this.
    button->setAutoExclusive(false);
    presentAsRadioButton(button);
    // Read before the append: the first button added is index 0.
    const int index = count();
    m_buttons.append(button);
    connect(button, &QRadioButton::clicked, this,
            [this, index](bool checked) { onButtonClicked(index, checked); });
}

int OptionGroup::selected() const
{
    for (int i = 0; i < count(); ++i)
        if (m_buttons.at(i)->isChecked())
            return i;
    return -1;
}

bool OptionGroup::isSelected(int index) const
{
    return index >= 0 && index < count() && m_buttons.at(index)->isChecked();
}

void OptionGroup::setSelectedSilently(int index)
{
    for (int i = 0; i < count(); ++i) {
        const QSignalBlocker blocker(m_buttons.at(i));
        m_buttons.at(i)->setChecked(i == index);
    }
}

void OptionGroup::select(int index)
{
    // An index out of range, or one already chosen, changes nothing and emits nothing.
    if (index < 0 || index >= count() || isSelected(index))
        return;
    setSelectedSilently(index);
    Q_EMIT clicked(index);
}

void OptionGroup::clearAll()
{
    setSelectedSilently(-1);
}

void OptionGroup::onButtonClicked(int index, bool checked)
{
    if (!checked) {
        // A click on the selected option toggled it off; it stays the choice.
        setSelectedSilently(index);
        return;
    }
    setSelectedSilently(index);
    Q_EMIT clicked(index);
}

} // namespace quorbel
