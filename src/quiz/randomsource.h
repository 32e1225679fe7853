#pragma once

#include <QtGlobal>

#include <random>

namespace quorbel {

// Numbers r with 0 <= r < 1 from a seeded generator, so a seeded test repeats exactly.
class RandomSource
{
public:
    explicit RandomSource(quint64 seed) : m_engine(seed) {}

    double next()
    {
        // The top 53 bits fill a double's mantissa: uniform over [0, 1).
        return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
    }
    // floor(r x n): an index from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() * n); }

private:
    std::mt19937_64 m_engine;
};

} // namespace quorbel
