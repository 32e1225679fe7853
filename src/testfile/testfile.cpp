#include "testfile/testfile.h"

#include "base/textcodec.h"
#include "base/utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace quorbel {

namespace {

const QString kBegin = QStringLiteral("BOT");
const QString kEnd = QStringLiteral("EOT");

// The begin check looks at no more than this; a first field of "BOT" needs a handful
// of bytes. A file that grew after it was measured is read on in pieces of this size.
constexpr qint64 kPrefixBytes = 64 * 1024;

constexpr char kBom[] = "\xEF\xBB\xBF";

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The line feeds in bytes, eight bytes at a time.
qsizetype countLineFeeds(QByteArrayView bytes)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kFeeds = 0x0A0A0A0A0A0A0A0Au;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        const std::uint64_t x = word ^ kFeeds; // a zero byte where a line feed was
        // A one in each byte where that byte of x is zero; the multiplication adds
        // the eight bytes up into the top one (a population count would be a library
        // call on a processor not known to have the instruction).
        const std::uint64_t ones = ~(((x & kLow7) + kLow7) | x | kLow7) >> 7;
        count += qsizetype((ones * 0x0101010101010101u) >> 56);
    }
    for (; i < size; ++i)
        count += data[i] == '\n';
    return count;
}

QString quoted(const QString &path)
{
    return QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(path));
}

QString tooLargeError(const QString &path, qint64 limit)
{
    return QCoreApplication::translate("TestFile",
                                       "%1 is not read: at more than %2 MiB it is far larger than any test.")
        .arg(quoted(path))
        .arg(limit / (1024 * 1024));
}

struct RawFile
{
    bool ok = false;
    Error error{Error::Code::CannotOpen, QString()};
    QByteArray bytes;
    bool cutShort = false; // more bytes follow than were read
};

enum class Beyond { Cut, Refuse };

// Reads at most limit bytes; what lies beyond is cut off or makes the file TooLarge.
// Anything but an ordinary file is refused before it is opened, so that a device
// or a pipe can neither block nor feed bytes without end.
RawFile readStart(const QString &path, qint64 limit, Beyond beyond)
{
    RawFile raw;
    const QFileInfo info(path);
    if (!info.exists()) {
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 cannot be opened: there is no such file.")
                .arg(quoted(path));
        return raw;
    }
    if (info.isDir()) {
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 cannot be opened: it is a folder, not a file.")
                .arg(quoted(path));
        return raw;
    }
    if (!info.isFile()) {
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 cannot be opened: it is not an ordinary file.")
                .arg(quoted(path));
        return raw;
    }
    if (beyond == Beyond::Refuse && info.size() > limit) {
        raw.error = {Error::Code::TooLarge, tooLargeError(path, limit)};
        return raw;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        raw.error.message = QCoreApplication::translate("TestFile", "%1 cannot be opened: %2.")
                                .arg(quoted(path), file.errorString());
        return raw;
    }
    // Room for the size measured and one byte more, which tells a file that grew
    // since; such a file is read on in pieces, so that no read asks for the whole
    // limit's worth of memory up front.
    const qint64 measured = std::min(info.size(), limit);
    raw.bytes = file.read(measured + 1);
    while (raw.bytes.size() > measured && raw.bytes.size() <= limit) {
        const QByteArray more = file.read(std::min<qint64>(kPrefixBytes, limit + 1 - raw.bytes.size()));
        if (more.isEmpty())
            break;
        raw.bytes += more;
    }
    if (raw.bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        raw.error.message = QCoreApplication::translate("TestFile", "%1 cannot be read: %2.")
                                .arg(quoted(path), file.errorString());
        return raw;
    }
    if (raw.bytes.size() > limit) {
        if (beyond == Beyond::Refuse) {
            // The file grew after it was measured.
            raw.bytes.clear();
            raw.error = {Error::Code::TooLarge, tooLargeError(path, limit)};
            return raw;
        }
        raw.bytes.truncate(limit);
        raw.cutShort = true;
    }
    if (raw.bytes.isEmpty()) {
        raw.error.code = Error::Code::Empty;
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 is not a test file: it is empty.").arg(quoted(path));
        return raw;
    }
    raw.ok = true;
    return raw;
}

QString notATestError(const QString &path)
{
    return QCoreApplication::translate("TestFile",
                                       "%1 is not a test file: its first record does not begin with BOT.")
        .arg(quoted(path));
}

QString quotedField(const QString &text)
{
    return u'"' + text + u'"';
}

// Four fields in double quotes, joined by commas, and the line end.
QString quotedLine(const Record &fields)
{
    QStringList quotedFields;
    for (const QString &field : fields)
        quotedFields << quotedField(field);
    return quotedFields.join(u',') + QStringLiteral("\r\n");
}

// Line numbers of offsets into a text, by the reader's own line ends.
class LineIndex
{
public:
    explicit LineIndex(QByteArrayView text)
    {
        m_starts.append(0);
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char c = text[i];
            if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                ++i;
            if (c == '\r' || c == '\n')
                m_starts.append(i + 1);
        }
    }

    int lineAt(qsizetype offset) const
    {
        return static_cast<int>(std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset) -
                                m_starts.cbegin());
    }

private:
    QVector<qsizetype> m_starts;
};

// Fills in the checker's view of a read that has just stopped, at an end record or at the end of the text.
void describeRead(RecordReader &reader, bool ended, const Record &endRecord,
                  const QVector<qsizetype> &questionOffsets, const QVector<RepairNote> &notes,
                  ReadDetails &details)
{
    const LineIndex lines(reader.bytes());
    // Notes after the end record's start belong to what stands after it, which no reader looks at.
    const qsizetype lastOffset = ended ? reader.recordOffset() : reader.bytes().size();
    for (const RepairNote &n : notes) {
        if (n.offset <= lastOffset)
            details.repairs.append({n.kind, lines.lineAt(n.offset), n.text});
    }
    if (ended) {
        details.endLine = lines.lineAt(lastOffset);
        details.endRecord = endRecord;
        while (!reader.atEnd()) {
            reader.next();
            ++details.recordsAfterEnd;
        }
    }
    details.questionLines.reserve(questionOffsets.size());
    for (const qsizetype offset : questionOffsets)
        details.questionLines.append(lines.lineAt(offset));
}

} // namespace

bool isBeginRecord(const Record &record)
{
    return record[0] == kBegin;
}

bool isEndRecord(const Record &record)
{
    return std::any_of(record.cbegin(), record.cend(), [](const QString &field) { return field == kEnd; });
}

RecordReader::RecordReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
    qsizetype begin = 0;
    if (m_bytes.startsWith("\xFF\xFE") || m_bytes.startsWith("\xFE\xFF")) {
        // Excel's "Unicode Text": UTF-16 with its mark. Its structure is not in the
        // bytes one to one, so it is read from its UTF-8, which is.
        QStringDecoder decoder(m_bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                              : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(m_bytes).sliced(2));
        m_bytes = text.toUtf8();
        m_encoding = TextEncoding::Utf8;
    } else if (m_bytes.startsWith(kBom)) {
        m_encoding = TextEncoding::Utf8WithMark;
        begin = 3;
        // A marked file that is not well-formed UTF-8 after all is rare enough to
        // take the long way: decoded as a whole, its replacement characters and all,
        // it is read from the UTF-8 of that text.
        if (!isValidUtf8(QByteArrayView(m_bytes).sliced(begin))) {
            m_bytes = decodeText(m_bytes).toUtf8();
            begin = 0;
        }
    } else if (isValidUtf8(m_bytes)) {
        m_encoding = TextEncoding::Utf8;
    }
    m_data = m_bytes.constData() + begin;
    m_size = m_bytes.size() - begin;
    start();
}

RecordReader::RecordReader(const QString &text) : m_bytes(text.toUtf8()), m_encoding(TextEncoding::Utf8)
{
    m_data = m_bytes.constData();
    m_size = m_bytes.size();
    start();
}

void RecordReader::start()
{
    // Line ends after the last record hold no field worth a record: a file that
    // stops without an end record often ends in a blank line or two.
    m_contentEnd = m_size;
    while (m_contentEnd > 0 && isLineEnd(m_data[m_contentEnd - 1]))
        --m_contentEnd;
    // Excel names the separator on a first line "sep=;" of its own when asked to;
    // the records begin on the line after it, which keeps its number.
    const QByteArrayView whole = bytes();
    if (whole.size() >= 5 && whole.startsWith("sep=") && !isLineEnd(whole[4]) && whole[4] != '"' &&
        (whole.size() == 5 || isLineEnd(whole[5]))) {
        m_separator = whole[4];
        m_pos = 5;
        if (m_pos < m_size && m_data[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_size && m_data[m_pos] == '\n')
            ++m_pos;
        return;
    }
    // A spreadsheet saved in a locale whose decimal mark is a comma separates
    // fields by semicolons; "text" exports use tabs. The begin record tells which.
    const QByteArrayView view = whole;
    qsizetype after = -1;
    if (view.startsWith("\"BOT\""))
        after = 5;
    else if (view.startsWith("BOT"))
        after = 3;
    if (after >= 0 && after < m_size && (m_data[after] == ';' || m_data[after] == '\t'))
        m_separator = m_data[after];
}

bool RecordReader::atEnd() const
{
    return m_started ? !m_hasPending : m_pos >= m_contentEnd;
}

Record RecordReader::next()
{
    if (!m_started) {
        // The first record is taken where the text begins, blank or not: a test
        // begins on its first line.
        m_started = true;
        m_recordOffset = m_pos;
        Record first = readRecord();
        readAhead();
        return first;
    }
    if (!m_hasPending) {
        m_recordOffset = m_size;
        return Record();
    }
    Record record = std::move(m_pending);
    m_recordOffset = m_pendingOffset;
    readAhead();
    return record;
}

// Reads the next record worth returning, so that atEnd() knows whether one is left.
void RecordReader::readAhead()
{
    m_hasPending = false;
    while (m_pos < m_contentEnd) {
        if (isLineEnd(m_data[m_pos])) {
            note(Repair::BlankLine, m_pos);
            skipSeparator();
            continue;
        }
        const qsizetype start = m_pos;
        Record record = readRecord();
        if (std::all_of(record.cbegin(), record.cend(),
                        [](const QString &field) { return field.isEmpty(); })) {
            note(Repair::EmptyRecord, start);
            continue;
        }
        m_pending = std::move(record);
        m_pendingOffset = start;
        m_hasPending = true;
        return;
    }
}

Record RecordReader::readRecord()
{
    const qsizetype start = m_pos;
    Record record;
    FieldEnd end = FieldEnd::Separator;
    bool split = false;
    std::size_t count = 0;
    for (; count < record.size() && m_pos < m_size; ++count) {
        split = split || end == FieldEnd::LineEnd;
        end = readField(&record[count], count);
    }
    for (std::size_t column = count; column < record.size(); ++column)
        m_shared[column].previous = {0, 0};
    if (split)
        note(Repair::SplitRecord, start);
    if (count == record.size() && end == FieldEnd::Separator)
        skipRestOfLine();
    return record;
}

QString RecordReader::decode(qsizetype from, qsizetype size) const
{
    // Most fields are a few ASCII letters, the same in every encoding: widened
    // straight into their string while looking for a byte beyond ASCII, they are
    // gone over once instead of twice.
    if (size > 0 && size <= kShortField) {
        QString text(size, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        const auto *in = reinterpret_cast<const unsigned char *>(m_data + from);
        unsigned char high = 0;
        for (qsizetype i = 0; i < size; ++i) {
            high |= in[i];
            out[i] = in[i];
        }
        if (high < 0x80)
            return text;
    }
    return decodePart(QByteArrayView(m_data + from, size), m_encoding);
}

RecordReader::FieldEnd RecordReader::readField(QString *field, std::size_t column)
{
    const char *const data = m_data;
    const qsizetype size = m_size;
    // Where the field's text stands when it is one slice of the bytes; -1 when it is not.
    qsizetype from = m_pos;
    qsizetype length = -1;
    if (m_pos < size && data[m_pos] == '"') {
        from = m_pos + 1;
        const auto findQuote = [&](qsizetype at) -> qsizetype {
            const void *found = at < size ? std::memchr(data + at, '"', size - at) : nullptr;
            return found ? static_cast<const char *>(found) - data : -1;
        };
        qsizetype close = findQuote(from);
        if (close >= 0 && close + 1 < size && data[close + 1] == '"') {
            // A spreadsheet doubles every double quote inside a quoted field.
            note(Repair::DoubledQuote, m_pos);
            QByteArray joined;
            do {
                joined.append(data + from, close + 1 - from);
                from = close + 2;
                close = findQuote(from);
            } while (close >= 0 && close + 1 < size && data[close + 1] == '"');
            if (close < 0)
                close = size;
            joined.append(data + from, close - from);
            if (field)
                *field = decodePart(joined, m_encoding);
        } else {
            if (close < 0)
                close = size; // an unclosed quote runs to the end of the text
            length = close - from;
        }
        m_pos = std::min(close + 1, size);
        // Whatever stands between the closing quote and the next separator is not part of any field.
        while (m_pos < size && data[m_pos] != m_separator && !isLineEnd(data[m_pos]))
            ++m_pos;
    } else {
        const char separator = m_separator;
        qsizetype pos = m_pos;
        while (pos < size) {
            const char c = data[pos];
            if (c == separator || c == '\r' || c == '\n')
                break;
            ++pos;
        }
        m_pos = pos;
        length = pos - from;
    }
    if (field && length >= 0) {
        // A test repeats its stationary part from question to question: sharing
        // the text already read saves memory and time. A text is kept for sharing
        // once two records running have it, so that texts which never repeat (the
        // numbers, most answers) cost nothing on the way.
        Shared &shared = m_shared[column];
        const auto sameBytes = [&](const Span &span) {
            // The last byte first: numbers and answers of one length mostly differ there.
            return span.size == length &&
                   (length == 0 || (data[from + length - 1] == data[span.from + length - 1] &&
                                    std::memcmp(data + from, data + span.from, std::size_t(length)) == 0));
        };
        if (sameBytes(shared.bytes)) {
            *field = shared.text;
        } else {
            *field = decode(from, length);
            if (sameBytes(shared.previous)) {
                shared.text = *field;
                shared.bytes = {from, length};
            }
        }
        shared.previous = {from, length};
    } else if (field) {
        m_shared[column].previous = {0, -1};
    }
    return skipSeparator();
}

RecordReader::FieldEnd RecordReader::skipSeparator()
{
    if (m_pos >= m_size)
        return FieldEnd::TextEnd;
    // CR LF is one line end; a lone CR or a lone LF is one as well.
    const char separator = m_data[m_pos++];
    if (separator == '\r' && m_pos < m_size && m_data[m_pos] == '\n')
        ++m_pos;
    return isLineEnd(separator) ? FieldEnd::LineEnd : FieldEnd::Separator;
}

// Passes over the fields after a record's fourth, quotes and all, to the end of the line.
void RecordReader::skipRestOfLine()
{
    const qsizetype start = m_pos;
    QVector<RepairNote> *log = std::exchange(m_log, nullptr);
    QString text;
    FieldEnd end = FieldEnd::Separator;
    while (end == FieldEnd::Separator) {
        // Only a log wants the text of what is ignored.
        if (!log) {
            end = readField(nullptr);
            continue;
        }
        QString field;
        end = readField(&field, kExtraColumn);
        if (text.isEmpty())
            text = field;
    }
    m_log = log;
    note(text.isEmpty() ? Repair::EmptyColumns : Repair::ExtraColumns, start, text);
}

void RecordReader::note(Repair kind, qsizetype offset, const QString &text)
{
    if (m_log)
        m_log->append({kind, offset, text});
}

Expected<void> checkBeginRecord(const QString &path)
{
    RawFile raw = readStart(path, kPrefixBytes, Beyond::Cut);
    if (!raw.ok)
        return raw.error;
    if (raw.cutShort)
        raw.bytes.truncate(lengthWithoutCutCharacter(raw.bytes));
    RecordReader reader(std::move(raw.bytes));
    if (!isBeginRecord(reader.next()))
        return makeError(Error::Code::NotATest, notATestError(path));
    return {};
}

Expected<TestFile> readTestFile(const QString &path, ReadDetails *details)
{
    TestFile contents;
    RawFile raw = readStart(path, maxTestFileBytes, Beyond::Refuse);
    if (!raw.ok)
        return raw.error;

    RecordReader reader(std::move(raw.bytes));
    QVector<RepairNote> notes;
    if (details) {
        *details = ReadDetails();
        details->encoding = reader.encoding();
        details->separator = reader.separator();
        reader.setRepairLog(&notes);
    }

    Record record = reader.next();
    if (details)
        details->firstRecord = record;
    if (!isBeginRecord(record))
        return makeError(Error::Code::NotATest, notATestError(path));
    contents.title = record[1];
    QVector<qsizetype> questionOffsets;
    // Room for every question up front: a list grown as it goes copies itself over
    // and over, which costs a read of many short questions a good part of its time.
    // A question takes a line or more, and the lines of a test are much alike, so
    // the line feeds of its beginning tell how many there are, with an eighth more
    // to spare. A sample keeps the count from going through the whole file once
    // more. The bound keeps a file of little but line ends from reserving more
    // than about its own size; room never filled costs address space, not memory.
    const QByteArrayView view = reader.bytes();
    const QByteArrayView sample = view.first(std::min<qsizetype>(view.size(), kPrefixBytes));
    const qsizetype sampleFeeds = countLineFeeds(sample);
    const qsizetype estimate =
        qsizetype(double(sampleFeeds) * double(view.size()) / double(sample.size() + 1) * 1.125);
    contents.questions.reserve(std::min(estimate + 1, view.size() / 32 + 1));
    // The end test comes before every read, the begin record included, so a title
    // of "EOT" gives a test without questions.
    while (!isEndRecord(record) && !reader.atEnd()) {
        record = reader.next();
        if (!isEndRecord(record)) {
            contents.questions.append(
                {std::move(record[0]), std::move(record[1]), std::move(record[2]), std::move(record[3])});
            if (details)
                questionOffsets.append(reader.recordOffset());
        }
    }
    contents.endRecordFound = isEndRecord(record);
    if (details)
        describeRead(reader, contents.endRecordFound, record, questionOffsets, notes, *details);
    return contents;
}

namespace {

// A written test goes out in pieces of about this many characters, so that no
// copy of the whole file is ever held in memory besides the questions themselves.
constexpr qsizetype kPieceCharacters = 32 * 1024;

// The one encoding of the whole file, as encodeText would choose it for the
// whole text: Windows-1252 when every character fits, unless those bytes would
// read back as UTF-8. Quotes, commas and line ends are ASCII and stand between
// the texts, so asking each text is asking the whole file.
bool writesAsWindows1252(const QString &title, const QVector<Question> &questions)
{
    bool beyondAscii = false;
    bool readsAsUtf8 = true;
    const auto fits = [&](const QString &text) {
        const bool ascii =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii)
            return true;
        beyondAscii = true;
        if (!fitsWindows1252(text))
            return false;
        if (readsAsUtf8)
            readsAsUtf8 = isValidUtf8(toWindows1252(text));
        return true;
    };
    if (!fits(title))
        return false;
    for (const Question &q : questions) {
        if (!fits(q.number) || !fits(q.stationary) || !fits(q.fluid) || !fits(q.answer))
            return false;
    }
    return !(beyondAscii && readsAsUtf8);
}

// Hands the bytes of a test file to write piece by piece; stops at the first
// piece that write does not take.
bool formatInPieces(const QString &title, const QVector<Question> &questions, const PieceWriter &write)
{
    const bool windows1252 = writesAsWindows1252(title, questions);
    if (!windows1252 && !write(QByteArrayView(kBom, 3)))
        return false;
    QString piece;
    piece.reserve(kPieceCharacters + 1024);
    const auto flush = [&] {
        const bool ok = write(windows1252 ? toWindows1252(piece) : piece.toUtf8());
        piece.resize(0);
        return ok;
    };
    piece += quotedLine({kBegin, title, QStringLiteral("Question"), QStringLiteral("Answer")});
    for (const Question &q : questions) {
        // Pieces end at line ends, so that no character is ever cut in two.
        if (piece.size() >= kPieceCharacters && !flush())
            return false;
        piece += quotedLine({q.number, q.stationary, q.fluid, q.answer});
    }
    piece += quotedField(kEnd) + QStringLiteral(",,,\r\n");
    return flush();
}

} // namespace

QByteArray formatTestFile(const QString &title, const QVector<Question> &questions)
{
    QByteArray bytes;
    formatInPieces(title, questions, [&](QByteArrayView piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

Expected<void> writeTestFile(const QString &path, const QString &title, const QVector<Question> &questions)
{
    // Written as it is formatted: a combined test of many megabytes never stands
    // in memory a second time as text and again as bytes.
    return saveInPieces(path,
                        [&](const PieceWriter &write) { return formatInPieces(title, questions, write); });
}

} // namespace quorbel
