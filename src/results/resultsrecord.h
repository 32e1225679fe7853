#pragma once

#include <QString>

#include <array>

namespace quorbel {

// How a step of a test was marked.
enum class Verdict { Unmarked, Right, Wrong };

// One question record of a results block: the writer writes it, the reader reads
// it back and a snapshot takes it up from there. In the file the fields stand in
// this order under the titles "Question #", "Result" (the verdict as "Correct",
// "Wrong" or empty), "Stationary", "Question", "Correct Answer", "Answer Chosen"
// and "Choice 1" to "Choice 4".
struct ResultsRecord
{
    QString number; // the step + 1, as written
    Verdict verdict = Verdict::Unmarked;
    QString stationary;
    QString fluid;
    QString correctAnswer; // the answer recorded as correct
    QString chosen;        // the text of the choice made; empty when not yet marked
    std::array<QString, 4> choices;

    bool marked() const { return verdict != Verdict::Unmarked; }
    bool isRight() const { return verdict == Verdict::Right; }

    friend bool operator==(const ResultsRecord &a, const ResultsRecord &b)
    {
        return a.number == b.number && a.verdict == b.verdict && a.stationary == b.stationary &&
               a.fluid == b.fluid && a.correctAnswer == b.correctAnswer && a.chosen == b.chosen &&
               a.choices == b.choices;
    }
    friend bool operator!=(const ResultsRecord &a, const ResultsRecord &b) { return !(a == b); }
};

} // namespace quorbel
