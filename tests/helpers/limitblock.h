#pragma once

#include "results/resultsfile.h"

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
        record[0] = QString::number(i);
        record[1] = i == 1 ? QStringLiteral("Correct") : QStringLiteral("Wrong");
        record[2] = QStringLiteral("The Capital of : ");
        record[3] = QStringLiteral("Alabama");
        record[4] = QStringLiteral("Montgomery");
        record[5] = i == 1 ? QStringLiteral("Montgomery") : QStringLiteral("Juneau");
        block.records.append(record);
    }
    return block;
}
