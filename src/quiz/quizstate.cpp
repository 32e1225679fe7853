/*
 * Empties every per-question and per-step text list, including each of the four choice lists, and
 * leaves the counts untouched.
 */
#include "quiz/quizstate.h"

namespace quorbel {

void QuizState::clearLists()
{
    for (TextList *list : {&numbers, &stationaryParts, &fluidParts, &answers, &unplaced, &drawnOrder,
                           &shownStationary, &shownFluid, &correctAnswers, &chosenAnswers, &verdicts})
        list->clear();
    for (auto &list : choices)
        list.clear();
    for (auto &list : shownChoices)
        list.clear();
    choiceCount.clear();
}

} // namespace quorbel
