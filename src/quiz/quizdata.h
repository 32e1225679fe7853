#pragma once

#include "results/resultsrecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quorbel {

// A question's picture, its description and its sound, by their paths relative to the
// test's folder as the file names them; empty when the question has none.
struct QuestionMedia
{
    QString picture;
    QString pictureDescription;
    QString sound;

    bool isEmpty() const { return picture.isEmpty() && pictureDescription.isEmpty() && sound.isEmpty(); }
    bool operator==(const QuestionMedia &other) const
    {
        return picture == other.picture && pictureDescription == other.pictureDescription &&
               sound == other.sound;
    }
    bool operator!=(const QuestionMedia &other) const { return !(*this == other); }
};

// A question of the test being taken, with the four choices drawn for it.
struct QuizQuestion
{
    QString stationary;       // the part that rarely changes from one question to the next
    QString fluid;            // the part that makes the question its own
    QString answer;           // its own answer
    QStringList wrongChoices; // the teacher's own, offered in place of borrowed ones
    QString category;         // whose answers a question without own wrong choices borrows
    QuestionMedia media;
    std::array<QString, 4> choices;
    // How many of the choices hold an answer: four unless the test has too few
    // different answers to fill them, and then the unfilled ones are the last.
    int offered = 4;
};

// One step of an attempt, in the order of presentation: what was shown and how it was answered.
struct Step
{
    int question = -1; // the index of the question shown, -1 when none was drawn for the step
    // The texts as the boxes showed them (see shownText).
    QString stationary;
    QString fluid;
    std::array<QString, 4> choices;
    // The answer counted as correct here: that of the last question in the file
    // with this fluid part, which can differ from the question's own answer.
    QString correctAnswer;
    std::optional<int> chosen; // the choice made, none until the step is marked
    // The text of the choice made, as the results record keeps it. It is the text
    // of choices[*chosen], except for a resumed step whose saved text no longer
    // matches a choice exactly; then chosen is none and the text is kept as saved.
    QString chosenText;
    Verdict verdict = Verdict::Unmarked;
};

} // namespace quorbel
