#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Helpers shared by the fuzz targets: a failed property stops the run with a
// message, so libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// Splits the input at bytes 0x1F into pieces of UTF-8 text (ill-formed sequences
// becoming U+FFFD), so that the fuzzer can shape several texts out of one input.
inline QStringList fuzzTexts(const uint8_t *data, size_t size)
{
    QStringList texts;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &piece : bytes.split('\x1F'))
        texts.append(QString::fromUtf8(piece));
    return texts;
}
