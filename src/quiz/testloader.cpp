/*
 * Turns a test's questions into quiz questions and draws, from one RandomSource, which questions
 * an attempt holds, the Random order of its steps and each question's choices. Every draw consumes
 * the same generator, so for a given seed the calls made and their order decide the outcome.
 */
#include "quiz/testloader.h"

#include <QSet>

namespace quorbel {

QVector<QuizQuestion> takeQuestions(const QVector<Question> &questions)
{
    // A test longer than MaximumQuestions keeps only its first MaximumQuestions questions.
    const int stored = static_cast<int>(std::min<qsizetype>(questions.size(), MaximumQuestions));
    QVector<QuizQuestion> taken;
    taken.reserve(stored);
    for (int i = 0; i < stored; ++i) {
        const Question &question = questions.at(i);
        QuizQuestion quizQuestion;
        quizQuestion.stationary = question.stationary;
        quizQuestion.fluid = question.fluid;
        quizQuestion.answer = question.answer;
        quizQuestion.wrongChoices = question.wrongChoices;
        quizQuestion.category = question.category;
        quizQuestion.media = {question.picture, question.pictureDescription, question.sound};
        taken.append(quizQuestion);
    }
    return taken;
}

QVector<int> drawOrder(int count, RandomSource &random)
{
    QVector<int> drawn(count, -1);
    QVector<bool> placed(count, false);
    // After n placements, count - n slots are still free, so the retry loop always ends, though it
    // retries more often as free slots run out; a count of 0 gives an empty order.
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

namespace {

// The answer and the own wrong choices that differ from it and from each other, the
// answer at a drawn place.
void ownChoices(QuizQuestion &question, RandomSource &random)
{
    // Empty entries, the answer itself and repeats are skipped, and at most kMaxWrongChoices are
    // kept, in file order.
    QStringList wrong;
    for (const QString &choice : std::as_const(question.wrongChoices)) {
        if (!choice.isEmpty() && choice != question.answer && !wrong.contains(choice) &&
            wrong.size() < kMaxWrongChoices)
            wrong.append(choice);
    }
    const int offered = 1 + static_cast<int>(wrong.size());
    question.offered = offered;
    question.choices.fill(QString());
    const int correct = random.below(offered);
    for (int position = 0, next = 0; position < offered; ++position) {
        if (position == correct) {
            question.choices[position] = question.answer;
            continue;
        }
        // The wrong choices in a drawn order too, so that the first is not always first.
        const int pick = next + random.below(static_cast<int>(wrong.size()) - next);
        wrong.swapItemsAt(next, pick);
        question.choices[position] = wrong.at(next++);
    }
}

int distinctOthers(const QStringList &answers, const QString &own)
{
    QSet<QString> distinct;
    for (const QString &answer : answers)
        if (!answer.isEmpty() && answer != own)
            distinct.insert(answer);
    return static_cast<int>(distinct.size());
}

} // namespace

QHash<QString, QStringList> answersByCategory(const QVector<QuizQuestion> &questions)
{
    QHash<QString, QStringList> categories;
    // Questions without a category are left out; an answer shared by several questions is listed
    // once for each.
    for (const QuizQuestion &question : questions)
        if (!question.category.isEmpty())
            categories[question.category].append(question.answer);
    return categories;
}

QVector<int> drawQuestions(const QVector<QuizQuestion> &questions, const TestRules &rules,
                           RandomSource &random)
{
    // Groups in the order their first question stands; one group when the draw is of the whole test.
    QVector<QVector<int>> groups;
    QHash<QString, int> groupOf;
    for (int i = 0; i < questions.size(); ++i) {
        // Under drawPerCategory, the questions with an empty category form one group of their own.
        const QString key = rules.drawPerCategory ? questions.at(i).category : QString();
        if (!groupOf.contains(key)) {
            groupOf.insert(key, static_cast<int>(groups.size()));
            groups.append(QVector<int>());
        }
        groups[groupOf.value(key)].append(i);
    }
    QVector<int> drawn;
    for (QVector<int> &group : groups) {
        // A draw of 0 or less keeps the whole group, and the shuffle still consumes the generator.
        const int take = rules.draw > 0 ? std::min(rules.draw, static_cast<int>(group.size()))
                                        : static_cast<int>(group.size());
        // The first take places of a shuffle, drawn one by one.
        for (int n = 0; n < take; ++n)
            group.swapItemsAt(n, n + random.below(static_cast<int>(group.size()) - n));
        drawn += group.mid(0, take);
    }
    // Sorting returns the chosen indices to file order across all groups.
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

void buildChoices(QVector<QuizQuestion> &questions, RandomSource &random, const QStringList &pool,
                  const QHash<QString, QStringList> &categories)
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
        if (!question.wrongChoices.isEmpty()) {
            ownChoices(question, random);
            continue;
        }
        const QString own = question.answer;
        question.choices.fill(QString());
        // A category lends its answers when they fill the choices: "4" is no capital of France.
        const QStringList *lent = &borrowed;
        // Own is subtracted only when the source holds it, so others counts the distinct answers
        // available besides it.
        int others = static_cast<int>(distinctAnswers.size()) - (distinctAnswers.contains(own) ? 1 : 0);
        const auto category = categories.constFind(question.category);
        // A category is used only with at least three distinct other answers, so the draw below
        // can fill every wrong position from it.
        if (!question.category.isEmpty() && category != categories.constEnd() &&
            distinctOthers(*category, own) >= 3) {
            lent = &*category;
            others = 3;
        }
        // With fewer than three other answers the choices that cannot be filled stay
        // empty instead of being drawn for ever.
        const int offered = 1 + std::min(others, 3);
        question.offered = offered;

        const int correct =
            offered == 4 ? static_cast<int>(4 * random.next() + 1) : random.below(offered) + 1;
        question.choices[correct - 1] = own;
        // Starting placed with own keeps the answer from reappearing as a wrong choice.
        QStringList placed{own};
        for (int position = 1; position <= offered; ++position) {
            if (position == correct)
                continue;
            // The draw ends because the source holds at least offered - 1 distinct non-empty
            // answers besides own. Answers Paris, Paris, Rome give a Paris question others 1 and
            // offered 2, so choices 3 and 4 stay empty.
            for (;;) {
                const QString candidate = lent->at(random.below(static_cast<int>(lent->size())));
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
