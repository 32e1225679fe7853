#pragma once

#include "base/question.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Small fixtures more than one test program builds on.

// count questions numbered from 1: stationary part "Capital of : ", fluid part "Q<i>",
// answer "A<i>".
QVector<quorbel::Question> numberedQuestions(int count);

// The bytes of the file at path; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
