#include "quiz/quizstate.h"

namespace quorbel {

void QuizState::clearLists()
{
    for (TextList *list : {&data1, &data2, &data3, &data4, &temp, &random, &testQuestionStationary,
                           &testQuestionFluid, &correctAnswer, &answerChosen, &correctHolder})
        list->clear();
    for (auto &list : selectionPosition)
        list.clear();
    for (auto &list : testPosition)
        list.clear();
    choiceCount.clear();
}

} // namespace quorbel
