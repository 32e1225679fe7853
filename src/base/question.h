#pragma once

#include <QString>
#include <QtGlobal>

namespace quorbel {

// One question of a test: a stationary part shown with a fluid part, and its answer.
// The number is the text the file gave it, kept as written.
struct Question
{
    QString number;
    QString stationary;
    QString fluid;
    QString answer;

    bool operator==(const Question &other) const
    {
        return number == other.number && stationary == other.stationary && fluid == other.fluid &&
               answer == other.answer;
    }
};

} // namespace quorbel

// A question moves as its bytes, which makes a growing list of them cheap.
Q_DECLARE_TYPEINFO(quorbel::Question, Q_RELOCATABLE_TYPE);
