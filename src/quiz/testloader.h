#pragma once

#include "quiz/quizdata.h"
#include "quiz/randomsource.h"
#include "testfile/testfile.h"

#include <QHash>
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
// A question with own wrong choices offers its answer and those, in an order drawn; one
// in a category borrows from its category's answers (categories, by name) when those
// hold three others that differ, and from all the answers otherwise.
void buildChoices(QVector<QuizQuestion> &questions, RandomSource &random, const QStringList &pool = {},
                  const QHash<QString, QStringList> &categories = {});

// The answers of every category of questions, for buildChoices.
QHash<QString, QStringList> answersByCategory(const QVector<QuizQuestion> &questions);

// The questions an attempt has under rules: the indices of a draw of rules.draw questions
// (of each category when rules.drawPerCategory), in file order; every index when the
// rules draw none or at least as many as there are.
QVector<int> drawQuestions(const QVector<QuizQuestion> &questions, const TestRules &rules,
                           RandomSource &random);

} // namespace quorbel
