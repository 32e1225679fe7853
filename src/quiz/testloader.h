#pragma once

#include "quiz/quizdata.h"
#include "quiz/randomsource.h"
#include "testfile/testfile.h"

#include <QStringList>
#include <QVector>

namespace quorbel {

constexpr int MaximumQuestions = 498;
constexpr int MinimumQuestions = 6;

// The first MaximumQuestions questions of a test, in file order, their choices not yet drawn.
QVector<QuizQuestion> takeQuestions(const QVector<Question> &questions);

// The Random order of count questions: the question index shown at each step.
// Every question goes to a free step chosen with equal chance among all steps,
// retrying on taken ones, so a seed always gives the same order.
QVector<int> drawOrder(int count, RandomSource &random);

// Draws the four choices of every question: its own answer at a random position
// and, elsewhere, different non-empty answers of the test. When the test holds too
// few different answers to fill four choices, the unfilled ones stay empty at the
// end and offered says how many there are; nothing ever draws forever.
// The other answers come from pool when it is given (a retake borrows from the
// whole test it came from), else from the answers of the questions themselves.
void buildChoices(QVector<QuizQuestion> &questions, RandomSource &random, const QStringList &pool = {});

} // namespace quorbel
