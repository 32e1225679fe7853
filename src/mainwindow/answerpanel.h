#pragma once

#include <QObject>
#include <QString>

#include <array>

class QKeyEvent;
class QLabel;
class QRadioButton;

namespace quorbel {

class MultiLineBox;
class OptionGroup;

// The four answer rows (option, text, mark): shows choices, picks, marks and reviews
// them as told, and reports which option the student chose by click, text or key.
class AnswerPanel : public QObject
{
    Q_OBJECT
public:
    static constexpr int Rows = 4;

    AnswerPanel(const std::array<QRadioButton *, Rows> &options,
                const std::array<MultiLineBox *, Rows> &texts, const std::array<QLabel *, Rows> &marks,
                QObject *parent);

    const std::array<QRadioButton *, Rows> &options() const { return m_options; }
    const std::array<MultiLineBox *, Rows> &texts() const { return m_texts; }

    // Empty, unmarked rows in plain colours.
    void reset();
    // Empties the texts and marks, and no option can be picked.
    void clear();
    // Unpicked, enabled options in black and plain colours, ready for the next step.
    void prepareForChoice();
    // The step's choices; a row beyond offered had no answer and is hidden.
    void showChoices(const std::array<QString, Rows> &choices, int offered);
    // Colours and marks the correct and the chosen row after a submit; the chosen
    // option turns red when it is not the answer recorded as correct.
    void showMarking(int correctOption, int chosenOption, bool matchesRecordedAnswer);
    // A reviewed step: the correct rows green, the student's choice picked for display only.
    // Rows beyond offered are hidden, as they were when the step was answered.
    void showReview(const std::array<QString, Rows> &choices, const std::array<bool, Rows> &correct,
                    int chosenOption, int offered = Rows);
    void setOptionsEnabled(bool enabled);
    // Picks as a click does (emitting optionChosen when it is a new pick).
    void select(int option);
    void clearChoice();
    // Clicks the option a key names (1-4 or A-D) when it can be picked; false for any other key.
    bool chooseByKey(const QKeyEvent *key);

Q_SIGNALS:
    void optionChosen(int option);

protected:
    // A click on an answer's text chooses as its option does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The shapes and accessible words that go with the marking colours.
    void showMarks(int chosenOption, const std::array<bool, Rows> &correct);
    void clearMarks();
    // Shows the first offered rows and hides the others.
    void showRows(int offered);
    // What a screen reader calls an option: its number, of how many when fewer than four, and its text.
    void nameOption(int row);

    std::array<QRadioButton *, Rows> m_options;
    std::array<MultiLineBox *, Rows> m_texts;
    std::array<QLabel *, Rows> m_marks;
    OptionGroup *m_group = nullptr;
    int m_offered = Rows;
};

} // namespace quorbel
