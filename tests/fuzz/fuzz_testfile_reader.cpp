// The test-file reader with its text decoding, fed any bytes as a file on disk.
#include "base/textcodec.h"
#include "fuzzinput.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString &scratchFile()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.csv"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Every byte sequence decodes, and the text written back reads as the same text.
    const QString text = quorbel::decodeText(bytes);
    FUZZ_CHECK(quorbel::decodeText(quorbel::encodeText(text)) == text);

    QFile file(scratchFile());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    file.close();

    const quorbel::Expected<quorbel::TestFile> contents = quorbel::readTestFile(scratchFile());
    const quorbel::Expected<void> begin = quorbel::checkBeginRecord(scratchFile());
    if (size == 0) {
        FUZZ_CHECK(!contents && contents.error().code == quorbel::Error::Code::Empty);
    } else {
        // The quick check of the first record and the full read agree on whether it is a test.
        FUZZ_CHECK(contents.has_value() == begin.has_value());
    }
    FUZZ_CHECK(contents.error().message.isEmpty() == contents.has_value());
    if (contents) {
        // Each question took at least one separator of the text.
        FUZZ_CHECK(contents->questions.size() <= text.size());
        for (const quorbel::Question &question : contents->questions)
            FUZZ_CHECK(!quorbel::isEndRecord(
                {question.number, question.stationary, question.fluid, question.answer}));
    }
    return 0;
}
