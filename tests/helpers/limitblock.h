#pragma once

#include "results/resultsfile.h"
#include "testfile/testfile.h"

#include <QDateTime>

// The results block the write helper appends, so that a test can name its file
// and know its bytes without running the helper.
inline quorbel::ResultsBlock helperResultsBlock()
{
    quorbel::ResultsBlock block;
    block.scoreText = QStringLiteral("50");
    block.cleanedName = QStringLiteral("Ann");
    block.stamp = QStringLiteral("10-26-2007_10 15 20_PM");
    block.title = QStringLiteral("Limits");
    for (int i = 1; i <= 2; ++i) {
        quorbel::ResultsRecord record;
        record.number = QString::number(i);
        record.verdict = i == 1 ? quorbel::Verdict::Right : quorbel::Verdict::Wrong;
        record.stationary = QStringLiteral("The Capital of : ");
        record.fluid = QStringLiteral("Alabama");
        record.correctAnswer = QStringLiteral("Montgomery");
        record.chosen = i == 1 ? QStringLiteral("Montgomery") : QStringLiteral("Juneau");
        block.records.append(record);
    }
    return block;
}

// Whether the step is answered right in the attempts the helper and the tests take.
inline bool answerPattern(int step)
{
    return step % 3 != 1;
}

// The clock of the windows the write helper drives, so a test knows the stamp.
inline QDateTime helperClock()
{
    return QDateTime(QDate(2007, 10, 26), QTime(22, 15, 20));
}

// The six-question test the helper's windows take or combine.
inline QByteArray helperTestBytes()
{
    QVector<quorbel::Question> questions;
    for (int i = 1; i <= 6; ++i)
        questions.append({QString::number(i), QStringLiteral("The Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
    return quorbel::formatTestFile(QStringLiteral("Limits"), questions);
}

// The name of the results file the main window writes for the helper: the self
// runner's finished test, or Ann's test saved before any answer.
inline QString helperWindowResultsName(bool finished)
{
    quorbel::ResultsBlock block;
    block.finished = finished;
    block.scoreText = finished ? QStringLiteral("100") : QString();
    block.cleanedName = finished ? QStringLiteral("self runner") : QStringLiteral("Ann");
    block.stamp = quorbel::makeStamp(quorbel::dateTimeText(helperClock()));
    block.title = QStringLiteral("Limits");
    return quorbel::resultsFileName(block);
}
