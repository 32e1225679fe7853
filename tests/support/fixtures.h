#pragma once

#include "base/question.h"
#include "results/resultsfile.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Small fixtures more than one test program builds on.

// count questions numbered from 1: stationary part "Capital of : ", fluid part "Q<i>",
// answer "A<i>".
QVector<quorbel::Question> numberedQuestions(int count);

// The bytes of the file at path; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Which answers of a classBlock attempt are right.
enum class RightAnswers {
    // The first `right` questions; a wrong answer is the next question's city.
    First,
    // `right` questions from the minute's on, wrapping round; a wrong answer is the next
    // question's city or the one after by the minute, so attempts differ question by question.
    Rotated,
};

// A finished attempt by name at the test title: `questions` questions "Capital of : "
// "State <i>", answer "City <i>", the next three cities as the other choices, `right` of
// them right, stamped at 9:<minute> AM of one day.
quorbel::ResultsBlock classBlock(const QString &title, const QString &name, int questions, int right,
                                 int minute, RightAnswers pattern = RightAnswers::First);
