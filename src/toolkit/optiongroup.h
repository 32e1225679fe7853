#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

namespace quorbel {

// Option buttons of which at most one is selected and all may be cleared, which
// Qt's exclusive groups do not allow. Selecting from code runs the click handling
// only when the option was not selected already; clearing runs nothing. A click
// on the option that is already selected is no new choice.
class OptionGroup : public QObject
{
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent = nullptr);

    void add(QRadioButton *button);
    QRadioButton *button(int index) const { return m_buttons.value(index); }
    int count() const { return static_cast<int>(m_buttons.size()); }

    // Index of the selected option, or -1.
    int selected() const;
    bool isSelected(int index) const;
    // Selects the option and clears the others; emits clicked only when it was not selected before.
    void select(int index);
    // Selects without running any handling (display only).
    void setSelectedSilently(int index);
    void clearAll();

Q_SIGNALS:
    // The click handling of the option at index.
    void clicked(int index);

private:
    void onButtonClicked(int index, bool checked);

    QList<QRadioButton *> m_buttons;
};

} // namespace quorbel
