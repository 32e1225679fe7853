// Every reader of another program's format takes any bytes without a crash, a hang
// or a flood of memory, and what it reads is written and read back in the same
// format with as many questions (cards) or no more. One target for all of them keeps the fuzzing time short.
#include "formats/formats.h"
#include "formats/readers.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quorbel;
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The format the bytes look like, else one the first byte picks, so every reader gets every shape.
    static const Format kReadable[] = {Format::Aiken, Format::Gift, Format::MoodleXml, Format::Cards,
                                       Format::Kvtml};
    std::optional<Format> format = detectFormat(QString(), bytes.left(8192));
    // A deck is read through a database file in a temporary folder: too slow for this
    // target's pace, and it is written by no format, so it has a target of its own (fuzz_media).
    if (!format || *format == Format::Quorbel || *format == Format::Qti || *format == Format::Apkg)
        format = kReadable[data[0] % 5];
    (void)readQtiItem(bytes, QStringLiteral("item.xml"));
    // The quick Moodle XML scanner reads whatever it takes exactly as Qt's reader does.
    if (const std::optional<Conversion> quick = readMoodleXmlQuickly(bytes, QStringLiteral("fuzz"))) {
        const Expected<Conversion> careful = readMoodleXmlWithQt(bytes, QStringLiteral("fuzz"));
        FUZZ_CHECK(careful.has_value());
        FUZZ_CHECK(quick->title == careful->title && quick->questions == careful->questions);
        FUZZ_CHECK(quick->findings.size() == careful->findings.size());
        FUZZ_CHECK(quick->media.size() == careful->media.size());
        for (qsizetype i = 0; i < quick->media.size(); ++i)
            FUZZ_CHECK(quick->media.at(i).name == careful->media.at(i).name &&
                       quick->media.at(i).bytes == careful->media.at(i).bytes);
        for (qsizetype i = 0; i < quick->findings.size(); ++i)
            FUZZ_CHECK(quick->findings.at(i).line == careful->findings.at(i).line &&
                       quick->findings.at(i).message == careful->findings.at(i).message);
    }
    const Expected<Conversion> read = readFormat(*format, bytes, QStringLiteral("fuzz"));
    if (!read || read->questions.isEmpty())
        return 0;
    for (const bool matching : {false, true}) {
        ExportOptions options;
        options.matching = matching;
        const Expected<Written> written = writeFormat(*format, read->title, read->questions, options);
        // A writer leaves out what its format cannot hold (Aiken, a question line that reads
        // as an option), and refuses to write a file with no question left.
        if (!written) {
            FUZZ_CHECK(written.error().code == Error::Code::Failed);
            continue;
        }
        const Expected<Conversion> again = readFormat(*format, written->bytes, QStringLiteral("fuzz"));
        FUZZ_CHECK(again.has_value());
        // Cards keep every question; the others may leave out what they cannot hold, never add.
        if (*format == Format::Cards)
            FUZZ_CHECK(again->questions.size() == read->questions.size());
        else
            FUZZ_CHECK(again->questions.size() <= read->questions.size());
    }
    return 0;
}
