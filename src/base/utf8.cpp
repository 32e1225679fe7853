#include "base/utf8.h"

#include <cstdint>
#include <cstring>

namespace quorbel {

namespace {

struct Utf8Scan
{
    bool wellFormed = true; // every byte up to the end fits, a cut last character aside
    qsizetype cutAt = -1;   // where a last character cut short by the end begins
};

Utf8Scan scanUtf8(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    const char *data = bytes.data();
    while (i < size) {
        // Most of a test is ASCII: eight bytes at a time while none has its top bit set.
        while (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            if (word & 0x8080808080808080u)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const auto lead = static_cast<unsigned char>(data[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the character and the range of its second byte, which is
        // where overlong forms, surrogates and values beyond U+10FFFF show.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return {false, -1};
        }
        for (int k = 1; k < length; ++k) {
            if (i + k >= size)
                return {true, i};
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (b < min || b > max)
                return {false, -1};
        }
        i += length;
    }
    return {};
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const Utf8Scan scan = scanUtf8(bytes);
    return scan.wellFormed && scan.cutAt < 0;
}

qsizetype lengthWithoutCutCharacter(QByteArrayView bytes)
{
    const Utf8Scan scan = scanUtf8(bytes);
    return scan.wellFormed && scan.cutAt >= 0 ? scan.cutAt : bytes.size();
}

} // namespace quorbel
