#pragma once

#include <QString>

#include <optional>

namespace quorbel {

// The running score in percent, cut (not rounded) to two decimals in double
// precision with the quotient taken first: 2 of 3 gives 66.66, 57 of 100 gives 56.99.
double percentScore(int correct, int answered);

// Shortest decimal form with a full stop: 100, 37.5, 85.71, 0. Empty when there is no score yet.
QString scoreText(std::optional<double> score);

} // namespace quorbel
