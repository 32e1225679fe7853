#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstring>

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

// The hash of a text of a class's records, four characters at a time, as every field
// of every record of a class is looked up.
inline quint32 recordTextHash(QStringView text)
{
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    quint64 h = static_cast<quint64>(size) * 0x9E3779B97F4A7C15ULL;
    qsizetype i = 0;
    const auto mix = [&h](quint64 word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 32;
    };
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, chars + i, sizeof word);
        mix(word);
    }
    // The last one to three characters in one step: as the last four when the text
    // has four, the size telling such texts apart.
    if (i < size) {
        quint64 word = 0;
        if (size >= 4)
            std::memcpy(&word, chars + size - 4, sizeof word);
        else
            std::memcpy(&word, chars + i, static_cast<size_t>(size - i) * sizeof(char16_t));
        mix(word);
    }
    return static_cast<quint32>(h ^ (h >> 29));
}

} // namespace quorbel
