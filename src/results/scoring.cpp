#include "results/scoring.h"

#include <QLocale>

#include <cmath>

namespace quorbel {

double percentScore(int correct, int answered)
{
    if (answered <= 0)
        return 0.0;
    const double quotient = static_cast<double>(correct) / static_cast<double>(answered);
    return std::floor(10000.0 * quotient) / 100.0;
}

QString scoreText(std::optional<double> score)
{
    if (!score)
        return QString();
    // QString::number ignores the user's locale, so the decimal point stays a full stop.
    return QString::number(*score, 'g', QLocale::FloatingPointShortest);
}

} // namespace quorbel
