#include "quiz/testloader.h"

#include <QSet>

namespace quorbel {

int storeQuestions(QuizState &quiz, const QVector<Question> &questions)
{
    const int stored = static_cast<int>(std::min<qsizetype>(questions.size(), MaximumQuestions));
    for (int i = 0; i < stored; ++i) {
        const Question &question = questions.at(i);
        quiz.data1.set(i, question.number);
        quiz.data2.set(i, question.stationary);
        quiz.data3.set(i, question.fluid);
        quiz.data4.set(i, question.answer);
    }
    quiz.linecount = stored;
    quiz.firstquestion = 0;
    quiz.lastquestion = stored - 1;
    return stored;
}

void drawOrder(QuizState &quiz, RandomSource &random)
{
    const int first = quiz.firstquestion;
    const int last = quiz.lastquestion;
    for (int i = first; i <= last; ++i) {
        quiz.temp.set(i, QString::number(i + 1));
        quiz.data1.set(i, QString::number(i + 1));
    }
    for (int i = first; i <= last; ++i)
        quiz.random.set(i, QString());
    for (int n = first + 1; n <= last + 1; ++n) {
        do {
            quiz.randomslot = random.below(last + 1);
            if (quiz.random.at(quiz.randomslot).isEmpty()) {
                quiz.random.set(quiz.randomslot, QString::number(n));
                quiz.temp.set(n - 1, QString());
            }
        } while (!quiz.temp.at(n - 1).isEmpty());
    }
}

void generateSelections(QuizState &quiz, RandomSource &random)
{
    const int first = quiz.firstquestion;
    const int last = quiz.lastquestion;
    QSet<QString> distinctAnswers;
    for (int i = first; i <= last; ++i)
        if (!quiz.data4.at(i).isEmpty())
            distinctAnswers.insert(quiz.data4.at(i));

    quiz.choiceCount.fill(4, last + 1);
    for (int i = first; i <= last; ++i) {
        const QString own = quiz.data4.at(i);
        for (auto &position : quiz.selectionPosition)
            position.set(i, QString());

        // Other answers this question can borrow; with fewer than three the choices
        // that cannot be filled stay empty instead of being drawn for ever.
        const int others = static_cast<int>(distinctAnswers.size()) - (distinctAnswers.contains(own) ? 1 : 0);
        const int offered = 1 + std::min(others, 3);
        quiz.choiceCount[i] = offered;

        const int correct =
            offered == 4 ? static_cast<int>(4 * random.next() + 1) : random.below(offered) + 1;
        quiz.selectionPosition[correct - 1].set(i, own);
        QStringList placed{own};
        for (int position = 1; position <= offered; ++position) {
            if (position == correct)
                continue;
            for (;;) {
                const QString candidate = quiz.data4.at(random.below(last + 1));
                if (!candidate.isEmpty() && !placed.contains(candidate)) {
                    quiz.selectionPosition[position - 1].set(i, candidate);
                    placed << candidate;
                    break;
                }
            }
        }
    }
}

int questionAtStep(const QuizState &quiz, int step, bool inOrder)
{
    bool ok = false;
    const int number = (inOrder ? quiz.data1 : quiz.random).at(step).toInt(&ok);
    return ok ? number - 1 : -1;
}

} // namespace quorbel
