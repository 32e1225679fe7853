#include "quiz/testloader.h"

#include <QSet>

namespace quorbel {

int storeQuestions(QuizState &quiz, const QVector<Question> &questions)
{
    const int stored = static_cast<int>(std::min<qsizetype>(questions.size(), MaximumQuestions));
    for (int i = 0; i < stored; ++i) {
        const Question &question = questions.at(i);
        quiz.numbers.set(i, question.number);
        quiz.stationaryParts.set(i, question.stationary);
        quiz.fluidParts.set(i, question.fluid);
        quiz.answers.set(i, question.answer);
    }
    quiz.questionCount = stored;
    quiz.firstQuestion = 0;
    quiz.lastQuestion = stored - 1;
    return stored;
}

void drawOrder(QuizState &quiz, RandomSource &random)
{
    const int first = quiz.firstQuestion;
    const int last = quiz.lastQuestion;
    for (int i = first; i <= last; ++i) {
        quiz.unplaced.set(i, QString::number(i + 1));
        quiz.numbers.set(i, QString::number(i + 1));
    }
    for (int i = first; i <= last; ++i)
        quiz.drawnOrder.set(i, QString());
    for (int n = first + 1; n <= last + 1; ++n) {
        do {
            const int slot = random.below(last + 1);
            if (quiz.drawnOrder.at(slot).isEmpty()) {
                quiz.drawnOrder.set(slot, QString::number(n));
                quiz.unplaced.set(n - 1, QString());
            }
        } while (!quiz.unplaced.at(n - 1).isEmpty());
    }
}

void buildChoices(QuizState &quiz, RandomSource &random, const QStringList &pool)
{
    const int first = quiz.firstQuestion;
    const int last = quiz.lastQuestion;
    QStringList borrowed = pool;
    if (borrowed.isEmpty())
        for (int i = 0; i <= last; ++i)
            borrowed.append(quiz.answers.at(i));
    QSet<QString> distinctAnswers;
    for (const QString &answer : std::as_const(borrowed))
        if (!answer.isEmpty())
            distinctAnswers.insert(answer);

    quiz.choiceCount.fill(4, last + 1);
    for (int i = first; i <= last; ++i) {
        const QString own = quiz.answers.at(i);
        for (auto &position : quiz.choices)
            position.set(i, QString());

        // Other answers this question can borrow; with fewer than three the choices
        // that cannot be filled stay empty instead of being drawn for ever.
        const int others = static_cast<int>(distinctAnswers.size()) - (distinctAnswers.contains(own) ? 1 : 0);
        const int offered = 1 + std::min(others, 3);
        quiz.choiceCount[i] = offered;

        const int correct =
            offered == 4 ? static_cast<int>(4 * random.next() + 1) : random.below(offered) + 1;
        quiz.choices[correct - 1].set(i, own);
        QStringList placed{own};
        for (int position = 1; position <= offered; ++position) {
            if (position == correct)
                continue;
            for (;;) {
                const QString candidate = borrowed.at(random.below(static_cast<int>(borrowed.size())));
                if (!candidate.isEmpty() && !placed.contains(candidate)) {
                    quiz.choices[position - 1].set(i, candidate);
                    placed << candidate;
                    break;
                }
            }
        }
    }
}

int questionIndexAt(const QuizState &quiz, int step, bool inOrder)
{
    bool ok = false;
    const int number = (inOrder ? quiz.numbers : quiz.drawnOrder).at(step).toInt(&ok);
    return ok ? number - 1 : -1;
}

} // namespace quorbel
