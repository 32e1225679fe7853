#pragma once

#include <QLabel>

class QAbstractScrollArea;
class QComboBox;
class QRadioButton;

namespace quorbel {

// Names a combo box and the list it drops down, which screen readers reach on their own;
// without a name of its own a combo box is called by the entry it shows.
void nameComboBox(QComboBox *box, const QString &name);
// Keeps an option button that is not auto-exclusive (an OptionGroup's) a radio button to
// screen readers, which Qt would present as a check box.
void presentAsRadioButton(QRadioButton *option);
// Makes the label laid out just before field (in the layout of field's parent, or one
// nested in it) field's buddy, so screen readers on Linux, which call a combo box by its
// entry, also hear the label through the labelled-by relation. Nothing when there is none.
void labelFromLayout(QWidget *field);
// Names a scrolling view and its viewport, which takes the focus in some views (charts).
void nameScrollArea(QAbstractScrollArea *area, const QString &name);

// What a sighted user learns from a colour, a mark or a changed number, put into words
// that a screen reader speaks as it happens: an answer marked right or wrong, the score,
// the end of a test. Qt 6.4 has no announcement call, so the words are the name of a
// notification that appears anew with each of them (hidden, renamed, shown and raised as
// an alert to assistive technology). It takes one pixel of room and shows nothing.
class Announcer : public QLabel
{
    Q_OBJECT
public:
    Announcer(const QString &objectName, QWidget *parent);

    void announce(const QString &words);

Q_SIGNALS:
    // After the words went out to assistive technology.
    void announced(const QString &words);
};

} // namespace quorbel
