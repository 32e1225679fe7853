#pragma once

#include "quiz/textlist.h"

#include <QString>
#include <QVector>

#include <array>

namespace quorbel {

// The lists of a test being taken. Lists indexed by question follow the file
// order; lists indexed by step follow the order of presentation.
struct QuizState
{
    // By question index.
    TextList numbers;                // "1", "2", ...: the In Order presentation
    TextList stationaryParts;        // the part of each question that rarely changes
    TextList fluidParts;             // the part that makes each question its own
    TextList answers;                // each question's own answer
    TextList unplaced;               // work list of the shuffle: numbers not yet placed
    std::array<TextList, 4> choices; // choices 1 to 4 of each question
    // How many of a question's four choices hold an answer. Four unless the test
    // has too few different answers to fill them; the unfilled ones are the last.
    QVector<int> choiceCount;

    // By step.
    TextList drawnOrder; // 1-based question numbers in the Random order
    TextList shownStationary;
    TextList shownFluid;
    std::array<TextList, 4> shownChoices;
    TextList correctAnswers; // the answer recorded as correct at each step
    TextList chosenAnswers;
    TextList verdicts; // "Correct" or "Wrong"

    int questionCount = 0;
    int firstQuestion = 0;
    int lastQuestion = -1;

    // Choices actually offered for a question index.
    int choicesOf(int question) const
    {
        return question >= 0 && question < choiceCount.size() ? choiceCount.at(question) : 4;
    }
    // Empties every list; the counts are the caller's to reset.
    void clearLists();
};

} // namespace quorbel
