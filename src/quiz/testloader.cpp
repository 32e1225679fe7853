#include "quiz/testloader.h"

#include <QSet>

namespace quorbel {

QVector<QuizQuestion> takeQuestions(const QVector<Question> &questions)
{
    const int stored = static_cast<int>(std::min<qsizetype>(questions.size(), MaximumQuestions));
    QVector<QuizQuestion> taken;
    taken.reserve(stored);
    for (int i = 0; i < stored; ++i) {
        const Question &question = questions.at(i);
        QuizQuestion quizQuestion;
        quizQuestion.stationary = question.stationary;
        quizQuestion.fluid = question.fluid;
        quizQuestion.answer = question.answer;
        taken.append(quizQuestion);
    }
    return taken;
}

QVector<int> drawOrder(int count, RandomSource &random)
{
    QVector<int> drawn(count, -1);
    QVector<bool> placed(count, false);
    for (int n = 0; n < count; ++n) {
        do {
            const int slot = random.below(count);
            if (drawn.at(slot) < 0) {
                drawn[slot] = n;
                placed[n] = true;
            }
        } while (!placed.at(n));
    }
    return drawn;
}

void buildChoices(QVector<QuizQuestion> &questions, RandomSource &random, const QStringList &pool)
{
    QStringList borrowed = pool;
    if (borrowed.isEmpty())
        for (const QuizQuestion &question : std::as_const(questions))
            borrowed.append(question.answer);
    QSet<QString> distinctAnswers;
    for (const QString &answer : std::as_const(borrowed))
        if (!answer.isEmpty())
            distinctAnswers.insert(answer);

    for (QuizQuestion &question : questions) {
        const QString own = question.answer;
        question.choices.fill(QString());

        // Other answers this question can borrow; with fewer than three the choices
        // that cannot be filled stay empty instead of being drawn for ever.
        const int others = static_cast<int>(distinctAnswers.size()) - (distinctAnswers.contains(own) ? 1 : 0);
        const int offered = 1 + std::min(others, 3);
        question.offered = offered;

        const int correct =
            offered == 4 ? static_cast<int>(4 * random.next() + 1) : random.below(offered) + 1;
        question.choices[correct - 1] = own;
        QStringList placed{own};
        for (int position = 1; position <= offered; ++position) {
            if (position == correct)
                continue;
            for (;;) {
                const QString candidate = borrowed.at(random.below(static_cast<int>(borrowed.size())));
                if (!candidate.isEmpty() && !placed.contains(candidate)) {
                    question.choices[position - 1] = candidate;
                    placed << candidate;
                    break;
                }
            }
        }
    }
}

} // namespace quorbel
