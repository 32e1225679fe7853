#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

namespace quorbel {

// A hash key for the many short texts of a class's results. Qt's own string hash
// is built to resist crafted collisions and costs several times more than the rest
// of reading a block; these texts come from the teacher's own files, so a plain
// multiplicative hash (seeded by QHash) serves.
template <typename Text> struct FastKey
{
    Text text;
    bool operator==(const FastKey &other) const { return text == other.text; }
};

inline size_t fastTextHash(QStringView text, size_t seed)
{
    size_t h = seed ^ static_cast<size_t>(text.size());
    for (const QChar c : text)
        h = h * 1099511628211ULL + c.unicode();
    return h ^ (h >> 29);
}

template <typename Text> size_t qHash(const FastKey<Text> &key, size_t seed = 0)
{
    return fastTextHash(QStringView(key.text), seed);
}

} // namespace quorbel
