#pragma once

#include "quiz/textlist.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace quorbel {

// The lists and variables of a test being taken. Lists indexed by question index
// follow the file order; lists indexed by step follow the order of presentation.
struct QuizState
{
    // By question index.
    TextList data1;                            // "1", "2", ...: the In Order presentation
    TextList data2;                            // stationary parts
    TextList data3;                            // fluid parts
    TextList data4;                            // answers
    TextList temp;                             // work list of the shuffle
    std::array<TextList, 4> selectionPosition; // choices 1 to 4 of each question
    // How many of a question's four choices hold an answer. Four unless the test
    // has too few different answers to fill them; the unfilled ones are the last.
    QVector<int> choiceCount;

    // By step.
    TextList random; // 1-based question numbers in the drawn order
    TextList testQuestionStationary;
    TextList testQuestionFluid;
    std::array<TextList, 4> testPosition;
    TextList correctAnswer;
    TextList answerChosen;
    TextList correctHolder; // "Correct" or "Wrong"

    QString testloaded;       // "DONE" once a test is loaded
    QString testlocationfile; // the loaded file
    QString orderchosen;      // "DONE" once an order is chosen
    int linecount = 0;
    int randomslot = 0;
    int firstquestion = 0;
    int lastquestion = -1;
    int currentquestion = 0;
    int correctcount = 0;
    int chosenoption = 0;
    int testfinished = 0;
    std::optional<double> percentscore; // none until the first answer of the run is marked
    int timedelay = 3;
    QString datetimestamp;
    QString resultsfile;

    // Choices actually offered for a question index.
    int choicesOf(int question) const
    {
        return question >= 0 && question < choiceCount.size() ? choiceCount.at(question) : 4;
    }
    // Empties every list; the variables are the caller's to reset.
    void clearLists();
};

} // namespace quorbel
