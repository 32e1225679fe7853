#include "results/resultsencoding.h"

#include "base/textcodec.h"
#include "base/utf8.h"

#include <QByteArrayView>

namespace quorbel {

namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";

// Where the block that begins at from ends: just after the line ending of its
// "EOR" line, or at the end of the bytes when none follows.
qsizetype blockEnd(QByteArrayView bytes, qsizetype from)
{
    qsizetype at = bytes.indexOf(QByteArrayView("\nEOR"), from);
    while (at >= 0) {
        const qsizetype after = at + 4;
        if (after == bytes.size())
            return after;
        if (bytes.at(after) == '\n')
            return after + 1;
        if (bytes.at(after) == '\r' && after + 1 < bytes.size() && bytes.at(after + 1) == '\n')
            return after + 2;
        if (bytes.at(after) == '\r' && after + 1 == bytes.size())
            return after + 1;
        at = bytes.indexOf(QByteArrayView("\nEOR"), at + 1);
    }
    return bytes.size();
}

QString decodeBlock(QByteArrayView block)
{
    if (block.startsWith(QByteArrayView(kMark)))
        block = block.sliced(3);
    // Every byte sequence is Windows-1252, so only valid UTF-8 is taken for UTF-8.
    return decodePart(block, isValidUtf8(block) ? TextEncoding::Utf8 : TextEncoding::Windows1252);
}

} // namespace

QString decodeResultsBytes(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    // Nearly every class's file is plain ASCII: no mark, the same in every encoding,
    // so it needs neither the search for marks nor a check of its UTF-8.
    if (isAscii(all))
        return QString::fromLatin1(all);
    const qsizetype start = all.startsWith(QByteArrayView(kMark)) ? 3 : 0;
    // The usual file, UTF-8 from its start to its end with at most a leading mark,
    // reads as any text file; only the others are taken block by block.
    if (all.indexOf(QByteArrayView(kMark), start) < 0 && isValidUtf8(all.sliced(start)))
        return decodeText(bytes);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype from = 0; from < all.size();) {
        const qsizetype end = blockEnd(all, from);
        text += decodeBlock(all.sliced(from, end - from));
        from = end;
    }
    return text;
}

} // namespace quorbel
