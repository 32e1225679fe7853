#pragma once

#include "quiz/quizstate.h"
#include "quiz/randomsource.h"
#include "testfile/testfile.h"

namespace quorbel {

constexpr int MaximumQuestions = 498;
constexpr int MinimumQuestions = 6;

// Puts the first MaximumQuestions questions into the lists by question in file
// order and sets firstQuestion, lastQuestion and questionCount. Returns how many were stored.
int storeQuestions(QuizState &quiz, const QVector<Question> &questions);

// Numbers the In Order list "1".."N" and draws the Random order into quiz.drawnOrder: every number
// goes to a free slot chosen with equal chance among all slots, retrying on taken ones.
void drawOrder(QuizState &quiz, RandomSource &random);

// Builds the four choices of every question: its own answer at a random position
// and, elsewhere, different non-empty answers of the test. When the test holds too
// few different answers to fill four choices, the unfilled ones stay empty at the
// end and quiz.choiceCount says how many are offered; nothing ever draws forever.
// The other answers come from pool when it is given (a retake borrows from the
// whole test it came from), else from the answers of the questions themselves.
void buildChoices(QuizState &quiz, RandomSource &random, const QStringList &pool = {});

// The question index shown at a step, in file order or in the drawn order; -1 when unknown.
int questionIndexAt(const QuizState &quiz, int step, bool inOrder);

} // namespace quorbel
