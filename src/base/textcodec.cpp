#include "base/textcodec.h"

#include "base/utf8.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quorbel {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the code
// page leaves undefined keep their C1 control code points, as Windows itself does,
// so every byte decodes and encodes back to itself.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80..0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88..0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90..0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98..0x9F
};

constexpr char kBom[] = "\xEF\xBB\xBF";

// The Windows-1252 byte of c, or -1 when the code page has none.
int windows1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return 0x80 + static_cast<int>(i);
    }
    return -1;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QString fromUtf8(QByteArrayView bytes)
{
    // Qt would otherwise swallow a second byte-order mark as if it were the first.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

bool isAscii(QByteArrayView bytes)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        high |= word;
    }
    for (; i < size; ++i)
        high |= static_cast<unsigned char>(data[i]);
    return (high & 0x8080808080808080u) == 0;
}

QString decodeText(const QByteArray &bytes, TextEncoding *encoding)
{
    TextEncoding found = TextEncoding::Windows1252;
    QString text;
    if (bytes.startsWith(kBom)) {
        found = TextEncoding::Utf8WithMark;
        text = fromUtf8(QByteArrayView(bytes).sliced(3));
    } else if (isValidUtf8(bytes)) {
        found = TextEncoding::Utf8;
        text = fromUtf8(bytes);
    } else {
        text = fromWindows1252(bytes);
    }
    if (encoding)
        *encoding = found;
    return text;
}

QString decodePart(QByteArrayView bytes, TextEncoding encoding)
{
    // Most parts of a test are ASCII, the same in every encoding.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return encoding == TextEncoding::Windows1252 ? fromWindows1252(bytes) : fromUtf8(bytes);
}

bool fitsWindows1252(const QString &text)
{
    for (const QChar c : text) {
        if (windows1252Byte(c) < 0)
            return false;
    }
    return true;
}

QByteArray toWindows1252(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const int b = windows1252Byte(c);
        *out++ = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

QByteArray encodeText(const QString &text)
{
    if (fitsWindows1252(text)) {
        QByteArray bytes = toWindows1252(text);
        // A few letter runs such as "Ã©" give bytes that are also valid UTF-8 ("é"),
        // or begin like a byte-order mark ("ï»¿"); such a text would read back
        // changed, so it goes out as UTF-8 with a mark instead.
        if (decodeText(bytes) == text)
            return bytes;
    }
    return QByteArray(kBom) + text.toUtf8();
}

} // namespace quorbel
