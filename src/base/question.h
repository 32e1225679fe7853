#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace quorbel {

// One question of a test: a stationary part shown with a fluid part, and its answer.
// The number is the text the file gave it, kept as written.
struct Question
{
    // Most questions have no own parts: four texts make one.
    Question() = default;
    Question(QString number, QString stationary, QString fluid, QString answer, QStringList wrongChoices = {},
             QString category = {})
        : number(std::move(number)), stationary(std::move(stationary)), fluid(std::move(fluid)),
          answer(std::move(answer)), wrongChoices(std::move(wrongChoices)), category(std::move(category))
    {
    }

    QString number;
    QString stationary;
    QString fluid;
    QString answer;
    // The teacher's own wrong choices, offered in place of other questions' answers
    // when there are any (one makes a two-choice question, such as true or false).
    QStringList wrongChoices;
    // A question without own wrong choices borrows them from its category's answers.
    QString category;
    // A picture shown with the question, its description for those who cannot see it, and a
    // sound: files named by their paths relative to the test's folder, as the file writes them.
    QString picture;
    QString pictureDescription;
    QString sound;

    bool operator==(const Question &other) const
    {
        return number == other.number && stationary == other.stationary && fluid == other.fluid &&
               answer == other.answer && wrongChoices == other.wrongChoices && category == other.category &&
               picture == other.picture && pictureDescription == other.pictureDescription &&
               sound == other.sound;
    }
};

// A test file has room for this many own wrong choices a question: four choices in all.
inline constexpr int kMaxWrongChoices = 3;

// How a test is taken, beyond its questions.
struct TestRules
{
    int timeLimitMinutes = 0; // none when 0
    // Each attempt draws this many questions (of every category when perCategory); all when 0.
    int draw = 0;
    bool drawPerCategory = false;

    bool isEmpty() const { return timeLimitMinutes == 0 && draw == 0; }
    bool operator==(const TestRules &other) const
    {
        return timeLimitMinutes == other.timeLimitMinutes && draw == other.draw &&
               drawPerCategory == other.drawPerCategory;
    }
    bool operator!=(const TestRules &other) const { return !(*this == other); }
};

// Whether a question or a test needs the columns and settings a plain test file has none of.
inline bool hasOwnParts(const Question &question)
{
    return !question.wrongChoices.isEmpty() || !question.category.isEmpty() || !question.picture.isEmpty() ||
           !question.pictureDescription.isEmpty() || !question.sound.isEmpty();
}

// Whether a question names a picture or a sound, which take three columns more.
inline bool hasMedia(const Question &question)
{
    return !question.picture.isEmpty() || !question.pictureDescription.isEmpty() || !question.sound.isEmpty();
}

} // namespace quorbel

// A question moves as its bytes, which makes a growing list of them cheap.
Q_DECLARE_TYPEINFO(quorbel::Question, Q_RELOCATABLE_TYPE);
