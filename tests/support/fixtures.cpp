/*
 * Builds the test data shared by several test programs: plain numbered questions, a whole file
 * read at once, and finished results attempts whose right and wrong answers follow a chosen
 * pattern.
 */
#include "fixtures.h"

#include <QFile>

QVector<quorbel::Question> numberedQuestions(int count)
{
    QVector<quorbel::Question> questions;
    for (int i = 1; i <= count; ++i)
        questions.append({QString::number(i), QStringLiteral("Capital of : "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg(i)});
    return questions;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quorbel::ResultsBlock classBlock(const QString &title, const QString &name, int questions, int right,
                                 int minute, RightAnswers pattern)
{
    using namespace quorbel;
    const bool rotated = pattern == RightAnswers::Rotated;
    ResultsBlock block;
    block.finished = true;
    block.countText = QString::number(questions);
    // A percentage with at most four significant digits: 2 right of 3 gives "66.67", and 3 of 3
    // gives "100".
    block.scoreText = QString::number(100.0 * right / questions, 'g', 4);
    block.cleanedName = name;
    // The minute wraps and is padded to two digits: minute 7 writes "07", and minute 65 writes
    // "05".
    block.stamp = QStringLiteral("3-2-2024_9 %1 00_AM").arg(minute % 60, 2, 10, QLatin1Char('0'));
    block.title = title;
    for (int q = 0; q < questions; ++q) {
        ResultsRecord record;
        record.number = QString::number(q + 1);
        // Rotated shifts which questions count as right. With 5 questions, 3 right and minute 2, q
        // 0, 3 and 4 are right, and q 1 and 2 are wrong.
        record.verdict = (rotated ? (q + minute) % questions : q) < right ? Verdict::Right : Verdict::Wrong;
        record.stationary = QStringLiteral("Capital of : ");
        record.fluid = QStringLiteral("State %1").arg(q + 1);
        record.correctAnswer = QStringLiteral("City %1").arg(q + 1);
        // A wrong choice is City q+2, the next question's answer. Rotated with an odd minute moves
        // it to City q+3, which is still one of the four choices.
        record.chosen = record.verdict == Verdict::Right
                            ? record.correctAnswer
                            : QStringLiteral("City %1").arg(q + 2 + (rotated ? minute % 2 : 0));
        record.choices = {record.correctAnswer, QStringLiteral("City %1").arg(q + 2),
                          QStringLiteral("City %1").arg(q + 3), QStringLiteral("City %1").arg(q + 4)};
        block.records.append(record);
    }
    return block;
}
