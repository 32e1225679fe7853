// Results file names and blocks for any title and name: the name always fits the
// file system and stays in its folder, and the block is well formed.
#include "base/textcodec.h"
#include "fuzzinput.h"
#include "results/resultsfile.h"
#include "results/scoring.h"

#include <QDateTime>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    // The first bytes choose the kind, the score and the moment; the rest are the
    // title (decoded as a test file's would be) and the typed name.
    const bool finished = data[0] & 1;
    const int answered = data[1] % 200;
    const int correct = answered == 0 ? 0 : data[2] % (answered + 1);
    const qint64 seconds = (qint64(data[3]) << 16 | qint64(data[4]) << 8 | data[5]) * 4096;
    const QByteArray rest(reinterpret_cast<const char *>(data + 6), qsizetype(size - 6));
    const qsizetype split = rest.indexOf('\x1F');

    quorbel::ResultsBlock block;
    block.finished = finished;
    block.countText = QString::number(answered);
    block.scoreText = answered == 0 ? quorbel::scoreText(std::nullopt)
                                    : quorbel::scoreText(quorbel::percentScore(correct, answered));
    block.stamp = quorbel::makeStamp(quorbel::dateTimeText(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)));
    block.title = quorbel::decodeText(split < 0 ? rest : rest.left(split));
    block.cleanedName =
        quorbel::cleanStudentName(split < 0 ? QString() : QString::fromUtf8(rest.mid(split + 1)));
    quorbel::ResultsRecord record;
    record.number = QStringLiteral("1");
    record.verdict = quorbel::Verdict::Right;
    record.stationary = block.title;
    record.fluid = block.cleanedName;
    block.records.append(record);

    const QString name = quorbel::resultsFileName(block);
    FUZZ_CHECK(QFile::encodeName(name).size() <= quorbel::maxFileNameLength);
    FUZZ_CHECK(name.size() <= quorbel::maxFileNameLength);
    FUZZ_CHECK(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)));
    for (qsizetype i = 0; i < name.size(); ++i) {
        // No surrogate pair broken by shortening.
        if (name.at(i).isHighSurrogate())
            FUZZ_CHECK(i + 1 < name.size() && name.at(++i).isLowSurrogate());
        else
            FUZZ_CHECK(!name.at(i).isLowSurrogate());
    }
    FUZZ_CHECK(name.endsWith(QStringLiteral(" percent_") + block.stamp + QStringLiteral("_Results.csv")));
    FUZZ_CHECK(name.startsWith(QStringLiteral("Not Finished_")) == !finished ||
               block.title.startsWith(QStringLiteral("Not Finished_")));

    const QString text = quorbel::formatResultsBlock(block);
    FUZZ_CHECK(text.endsWith(QStringLiteral("\r\nEOR\r\n")));
    return 0;
}
