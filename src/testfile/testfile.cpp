#include "testfile/testfile.h"

#include "base/textcodec.h"
#include "base/utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtAlgorithms>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

namespace quorbel {

namespace {

const QString kBegin = QStringLiteral("BOT");
const QString kEnd = QStringLiteral("EOT");

// The begin check looks at no more than this; a first field of "BOT" needs a handful
// of bytes. A file that grew after it was measured is read on in pieces of this size.
constexpr qint64 kPrefixBytes = 64 * 1024;

constexpr char kBom[] = "\xEF\xBB\xBF";

// The character of every Windows-1252 byte, as decodePart gives it.
const std::array<char16_t, 256> &windows1252Characters()
{
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            table[std::size_t(b)] =
                decodePart(QByteArrayView(&byte, 1), TextEncoding::Windows1252).at(0).unicode();
        }
        return table;
    }();
    return characters;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Asks the system to back a large new allocation with huge pages, where it does so
// only when asked: a list of many thousand questions is otherwise filled a page
// fault every four kilobytes.
void adviseHugePages(void *start, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = 2 * 1024 * 1024;
    const auto begin = (reinterpret_cast<std::uintptr_t>(start) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + std::uintptr_t(size)) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(size);
#endif
}

#if defined(__SSE2__)
// The bytes of chunk that do not stand for the character of their own value: all
// beyond ASCII in UTF-8, and in Windows-1252 only those from 0x80 to 0x9F, as its
// other bytes are Latin-1.
inline unsigned beyondLatin1(__m128i chunk, bool windows1252)
{
    const unsigned high = unsigned(_mm_movemask_epi8(chunk));
    if (!windows1252)
        return high;
    // 0x80-0x9F become 0x00-0x1F, the only bytes both below 0x20 and not negative.
    const __m128i moved = _mm_xor_si128(chunk, _mm_set1_epi8(char(0x80)));
    return unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(moved, _mm_set1_epi8(0x20)))) & high;
}
#endif

// Whether the size bytes at a and b are the same, sixteen at a time without a call:
// most texts of a test are short. Neither is read beyond end.
Q_ALWAYS_INLINE bool sameBytes(const char *a, const char *b, qsizetype size, const char *end)
{
#if defined(__SSE2__)
    const auto equal = [&](qsizetype at) {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + at)),
                                                _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + at))));
    };
    if (size >= 16) {
        for (qsizetype at = 0; at + 16 < size; at += 16) {
            if (equal(at) != 0xFFFF)
                return false;
        }
        // The last sixteen bytes, which may overlap those compared before.
        return equal(size - 16) == 0xFFFF;
    }
    if (a + 16 <= end && b + 16 <= end) {
        const unsigned wanted = (1u << size) - 1u;
        return (unsigned(equal(0)) & wanted) == wanted;
    }
#else
    Q_UNUSED(end);
#endif
    return std::memcmp(a, b, std::size_t(size)) == 0;
}

// Whether the texts at from and otherFrom in data are the same bytes, the last one
// first: numbers and answers of one length mostly differ there.
Q_ALWAYS_INLINE bool sameText(const char *data, qsizetype dataSize, qsizetype from, qsizetype otherFrom,
                              qsizetype size, qsizetype otherSize, bool plain)
{
    return otherSize == size && data[from + size - 1] == data[otherFrom + size - 1] &&
           (plain ? std::memcmp(data + from, data + otherFrom, std::size_t(size)) == 0
                  : sameBytes(data + from, data + otherFrom, size, data + dataSize));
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
        .arg(quoted(path), QString::number(limit / (1024 * 1024)));
}

std::atomic<int> g_openings{0};

struct RawFile
{
    bool ok = false;
    Error error{Error::Code::CannotOpen, QString()};
    QByteArray bytes;
    bool cutShort = false; // more bytes follow than were read
};

enum class Beyond { Cut, Refuse };

// Opens path for reading; false, with raw's error set, for anything but an ordinary
// file, which is refused before it is opened so that a device or a pipe can neither
// block nor feed bytes without end, and for a file larger than limit when that is refused.
bool openChecked(const QString &path, qint64 limit, Beyond beyond, QFile &file, RawFile &raw,
                 qint64 &measured)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 cannot be opened: there is no such file.")
                .arg(quoted(path));
        return false;
    }
    if (info.isDir()) {
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 cannot be opened: it is a folder, not a file.")
                .arg(quoted(path));
        return false;
    }
    if (!info.isFile()) {
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 cannot be opened: it is not an ordinary file.")
                .arg(quoted(path));
        return false;
    }
    if (beyond == Beyond::Refuse && info.size() > limit) {
        raw.error = {Error::Code::TooLarge, tooLargeError(path, limit)};
        return false;
    }
    file.setFileName(path);
    ++g_openings;
    if (!file.open(QIODevice::ReadOnly)) {
        raw.error.message = QCoreApplication::translate("TestFile", "%1 cannot be opened: %2.")
                                .arg(quoted(path), file.errorString());
        return false;
    }
    measured = std::min(info.size(), limit);
    return true;
}

// Judges what was read into raw: an error of the read, a file grown beyond limit, no bytes.
bool finishRead(const QString &path, const QFile &file, RawFile &raw, qint64 limit, Beyond beyond)
{
    if (raw.bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        raw.error.message = QCoreApplication::translate("TestFile", "%1 cannot be read: %2.")
                                .arg(quoted(path), file.errorString());
        return false;
    }
    if (raw.bytes.size() > limit) {
        if (beyond == Beyond::Refuse) {
            // The file grew after it was measured.
            raw.bytes.clear();
            raw.error = {Error::Code::TooLarge, tooLargeError(path, limit)};
            return false;
        }
        raw.bytes.truncate(limit);
        raw.cutShort = true;
    }
    if (raw.bytes.isEmpty()) {
        raw.error.code = Error::Code::Empty;
        raw.error.message =
            QCoreApplication::translate("TestFile", "%1 is not a test file: it is empty.").arg(quoted(path));
        return false;
    }
    raw.ok = true;
    return true;
}

// Reads at most limit bytes; what lies beyond is cut off or makes the file TooLarge.
RawFile readStart(const QString &path, qint64 limit, Beyond beyond)
{
    RawFile raw;
    QFile file;
    qint64 measured = 0;
    if (!openChecked(path, limit, beyond, file, raw, measured))
        return raw;
    // Room for the size measured and one byte more, which tells a file that grew
    // since; such a file is read on in pieces, so that no read asks for the whole
    // limit's worth of memory up front.
    // Read into room made here rather than by QFile, so that the room can be backed
    // by huge pages: a test of many megabytes is otherwise faulted in four
    // kilobytes at a time, which costs the kernel more than the copy itself.
    raw.bytes = QByteArray(qsizetype(measured + 1), Qt::Uninitialized);
    adviseHugePages(raw.bytes.data(), raw.bytes.size());
    const qint64 got = file.read(raw.bytes.data(), measured + 1);
    raw.bytes.truncate(qsizetype(std::max<qint64>(got, 0)));
    while (raw.bytes.size() > measured && raw.bytes.size() <= limit) {
        const QByteArray more = file.read(std::min<qint64>(kPrefixBytes, limit + 1 - raw.bytes.size()));
        if (more.isEmpty())
            break;
        raw.bytes += more;
    }
    finishRead(path, file, raw, limit, beyond);
    return raw;
}

QString notATestError(const QString &path)
{
    return QCoreApplication::translate("TestFile",
                                       "%1 is not a test file: its first record does not begin with BOT.")
        .arg(quoted(path));
}

// A double quote inside the field is doubled, as spreadsheets write it: written
// single, it would close the field and drop the rest of the text on reading.
// The test creator and the combiner make them single quotes first; imported and
// converted tests keep theirs.
QString quotedField(const QString &text)
{
    if (!text.contains(u'"'))
        return u'"' + text + u'"';
    QString field = text;
    field.replace(u'"', QLatin1String("\"\""));
    return u'"' + field + u'"';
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
            reader.skip();
            ++details.recordsAfterEnd;
        }
    }
    details.questionLines.reserve(questionOffsets.size());
    for (const qsizetype offset : questionOffsets)
        details.questionLines.append(lines.lineAt(offset));
}

// A begin record that names the columns of own parts turns them on, and its fields after
// those are the test's settings. Its extra columns are then no longer text to pass over.
void readOwnPartsHeader(RecordReader &reader, TestFile &contents, ReadDetails *details,
                        QVector<RepairNote> &notes)
{
    const QStringList rest = reader.firstRecordRest();
    if (rest.isEmpty() ||
        rest.constFirst().trimmed().compare(QStringView(kOwnPartsMarker), Qt::CaseInsensitive) != 0)
        return;
    // Pictures and sounds take the three columns after the category when the first row names
    // them there; the settings stand after whatever columns there are.
    qsizetype columns = ownPartsTitles().size();
    const QStringList media = mediaTitles();
    bool withMedia = rest.size() >= columns + media.size();
    for (qsizetype k = 0; withMedia && k < media.size(); ++k)
        withMedia = rest.at(columns + k).trimmed().compare(media.at(k), Qt::CaseInsensitive) == 0;
    if (withMedia)
        columns += media.size();
    reader.readOwnParts(withMedia);
    contents.media = withMedia;
    const QStringList settings = rest.mid(columns);
    for (const QString &field : settings) {
        if (field.trimmed().isEmpty())
            continue;
        const bool understood = readSetting(field, contents.rules);
        if (details) {
            details->settings.append(field);
            if (!understood)
                details->unknownSettings.append(field);
        }
    }
    if (details) {
        details->ownParts = true;
        const qsizetype from = reader.firstRecordRestOffset();
        notes.erase(std::remove_if(notes.begin(), notes.end(),
                                   [&](const RepairNote &n) {
                                       return n.offset == from && (n.kind == Repair::ExtraColumns ||
                                                                   n.kind == Repair::EmptyColumns);
                                   }),
                    notes.end());
    }
}

// "Name: value" with the name in any case; the value's blanks around it dropped.
std::optional<QString> settingValue(const QString &field, QLatin1String name)
{
    const qsizetype colon = field.indexOf(u':');
    if (colon < 0 || field.left(colon).trimmed().compare(name, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return field.mid(colon + 1).simplified();
}

// A whole number from 1 to limit, written plainly: a setting is typed, not computed.
int positiveNumber(const QString &text, int limit)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= limit && !text.startsWith(u'+') ? value : 0;
}

const QLatin1String kTimeLimit("Time limit");
const QLatin1String kDraw("Draw");
const QLatin1String kPerCategory(" per category");

} // namespace

QStringList ownPartsTitles()
{
    return {QString::fromUtf16(kOwnPartsMarker), QStringLiteral("Wrong choice 2"),
            QStringLiteral("Wrong choice 3"), QStringLiteral("Category")};
}

Expected<QString> mediaFilePath(const QString &testFolder, const QString &relative)
{
    QString path = relative.trimmed();
    path.replace(u'\\', u'/');
    const auto leaves = [&] {
        return makeError(Error::Code::Failed, QCoreApplication::translate(
                                                  "TestFile", "%1 leaves the test's folder; only files in it "
                                                              "or below it are taken.")
                                                  .arg(quoted(relative)));
    };
    // "C:/x" and "//server/x" are absolute wherever the test is read.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.isEmpty() || path.startsWith(u'/') || drive.match(path).hasMatch() || QDir::isAbsolutePath(path))
        return leaves();
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return leaves();
    const QString folder = QFileInfo(testFolder).canonicalFilePath();
    const QFileInfo file(QDir(testFolder).filePath(parts.join(u'/')));
    if (!file.exists() || folder.isEmpty())
        return makeError(Error::Code::CannotOpen,
                         QCoreApplication::translate("TestFile", "%1 is not there.").arg(quoted(relative)));
    const QString real = file.canonicalFilePath();
    if (!real.startsWith(folder + u'/'))
        return leaves();
    if (!file.isFile() || !file.isReadable())
        return makeError(Error::Code::CannotOpen,
                         QCoreApplication::translate("TestFile", "%1 is not a file that can be read.")
                             .arg(quoted(relative)));
    if (file.size() > maxMediaFileBytes)
        return makeError(
            Error::Code::TooLarge,
            QCoreApplication::translate("TestFile", "%1 is larger than %2 MiB, too large to show.")
                .arg(quoted(relative))
                .arg(maxMediaFileBytes / (1024 * 1024)));
    return real;
}

QStringList mediaTitles()
{
    return {QStringLiteral("Picture"), QStringLiteral("Picture description"), QStringLiteral("Sound")};
}

bool readSetting(const QString &field, TestRules &rules)
{
    if (const auto minutes = settingValue(field, kTimeLimit)) {
        // Minutes, with the word or without it.
        QString number = *minutes;
        if (number.endsWith(QLatin1String(" minutes"), Qt::CaseInsensitive))
            number.chop(8);
        const int value = positiveNumber(number, 24 * 60);
        if (value == 0)
            return false;
        rules.timeLimitMinutes = value;
        return true;
    }
    if (const auto draw = settingValue(field, kDraw)) {
        QString number = *draw;
        const bool perCategory = number.endsWith(kPerCategory, Qt::CaseInsensitive);
        if (perCategory)
            number.chop(kPerCategory.size());
        const int value = positiveNumber(number, 100000);
        if (value == 0)
            return false;
        rules.draw = value;
        rules.drawPerCategory = perCategory;
        return true;
    }
    return false;
}

QStringList settingFields(const TestRules &rules)
{
    QStringList fields;
    if (rules.timeLimitMinutes > 0)
        fields << QStringLiteral("%1: %2").arg(kTimeLimit).arg(rules.timeLimitMinutes);
    if (rules.draw > 0)
        fields << QStringLiteral("%1: %2%3")
                      .arg(kDraw)
                      .arg(rules.draw)
                      .arg(rules.drawPerCategory ? kPerCategory : QLatin1String());
    return fields;
}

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
        m_fromUtf16 = true;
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
    } else {
        // Whether the whole text is UTF-8 is asked only once a field to be decoded
        // has a byte beyond ASCII, which reads the same in either encoding: most
        // tests are ASCII throughout, and their bytes are then gone through once.
        m_encodingKnown = false;
    }
    m_data = m_bytes.constData() + begin;
    m_size = m_bytes.size() - begin;
    start();
}

TextEncoding RecordReader::encoding() const
{
    if (!m_encodingKnown)
        findEncoding();
    return m_encoding;
}

void RecordReader::findEncoding() const
{
    m_encoding = isValidUtf8(m_bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    m_encodingKnown = true;
}

RecordReader::RecordReader(QByteArray bytes, TextEncoding wholeEncoding)
    : m_bytes(std::move(bytes)), m_encoding(wholeEncoding)
{
    m_data = m_bytes.constData();
    m_size = m_bytes.size();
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
    Record record;
    if (!m_started) {
        // The first record is taken where the text begins, blank or not: a test
        // begins on its first line.
        m_started = true;
        m_recordOffset = m_pos;
        Spans first;
        scanRecord(first);
        record = decodeRecord(first);
        readAhead();
        return record;
    }
    if (!m_hasPending) {
        m_recordOffset = m_size;
        return record;
    }
    takePending(record[0], record[1], record[2], record[3]);
    return record;
}

void RecordReader::next(Question &question)
{
    if (m_started && m_hasPending) {
        if (m_ownParts) {
            // Decoded before takePending reads the next record over them.
            const OwnSpans own = m_pendingOwnParts;
            for (std::size_t column = 0; column < 3; ++column) {
                if (own[column].size > 0)
                    question.wrongChoices.append(plainText(own[column]));
            }
            QString *const texts[] = {&question.category, &question.picture, &question.pictureDescription,
                                      &question.sound};
            for (std::size_t column = 3; column < m_ownColumns; ++column) {
                if (own[column].size > 0)
                    *texts[column - 3] = plainText(own[column]);
            }
        }
        takePending(question.number, question.stationary, question.fluid, question.answer);
        return;
    }
    Record record = next();
    question.number = std::move(record[0]);
    question.stationary = std::move(record[1]);
    question.fluid = std::move(record[2]);
    question.answer = std::move(record[3]);
}

void RecordReader::takePending(QString &number, QString &stationary, QString &fluid, QString &answer)
{
    m_recordOffset = m_pendingOffset;
    number = decodeField(0, m_pending[0]);
    stationary = decodeField(1, m_pending[1]);
    fluid = decodeField(2, m_pending[2]);
    answer = decodeField(3, m_pending[3]);
    readAhead();
}

bool RecordReader::nextIsEnd() const
{
    return m_started && m_hasPending && isEnd(m_pending);
}

void RecordReader::skip()
{
    if (!m_started) {
        m_started = true;
        m_recordOffset = m_pos;
        Spans first;
        scanRecord(first);
    } else if (!m_hasPending) {
        m_recordOffset = m_size;
        return;
    } else {
        m_recordOffset = m_pendingOffset;
    }
    readAhead();
}

// "EOT" is the same three bytes in every encoding read, and no other bytes decode to it.
bool RecordReader::isEnd(const Spans &spans) const
{
    return std::any_of(spans.cbegin(), spans.cend(), [&](const Span &span) {
        return span.size == 3 && !span.doubled && std::memcmp(m_data + span.from, "EOT", 3) == 0;
    });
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
        scanRecord(m_pending, m_ownParts ? &m_pendingOwnParts : nullptr);
        // A field of any bytes at all has text: even a doubled quote is one character.
        if (std::all_of(m_pending.cbegin(), m_pending.cend(),
                        [](const Span &span) { return span.size == 0; })) {
            note(Repair::EmptyRecord, start);
            continue;
        }
        m_pendingOffset = start;
        m_hasPending = true;
        return;
    }
}

void RecordReader::scanRecord(Spans &spans, OwnSpans *ownParts)
{
    const qsizetype start = m_pos;
    FieldEnd end = FieldEnd::Separator;
    bool split = false;
    std::size_t count = 0;
    for (; count < spans.size() && m_pos < m_size; ++count) {
        split = split || end == FieldEnd::LineEnd;
        end = scanField(spans[count]);
    }
    for (std::size_t column = count; column < spans.size(); ++column)
        spans[column] = Span();
    if (split)
        note(Repair::SplitRecord, start);
    if (ownParts)
        ownParts->fill(Span());
    const bool first = std::exchange(m_firstRecord, false);
    if (count == spans.size() && end == FieldEnd::Separator) {
        if (first)
            m_firstRestFrom = m_pos;
        for (std::size_t column = 0; ownParts && column < m_ownColumns && end == FieldEnd::Separator;
             ++column)
            end = scanField((*ownParts)[column]);
        if (end == FieldEnd::Separator)
            skipRestOfLine();
    }
}

void RecordReader::readOwnParts(bool withMedia)
{
    m_ownParts = true;
    m_ownColumns = withMedia ? 7 : 4;
    if (!m_started || !m_hasPending)
        return;
    // The record read ahead was scanned without its own parts: it is read again, and what
    // the log says of it is said afresh.
    if (m_log)
        m_log->erase(std::remove_if(m_log->begin(), m_log->end(),
                                    [&](const RepairNote &n) { return n.offset >= m_pendingOffset; }),
                     m_log->end());
    m_pos = m_pendingOffset;
    readAhead();
}

QStringList RecordReader::firstRecordRest()
{
    QStringList fields;
    if (m_firstRestFrom < 0)
        return fields;
    const qsizetype resume = m_pos;
    QVector<RepairNote> *log = std::exchange(m_log, nullptr);
    m_pos = m_firstRestFrom;
    FieldEnd end = FieldEnd::Separator;
    while (end == FieldEnd::Separator && m_pos < m_size) {
        Span span;
        end = scanField(span);
        fields.append(span.size > 0 ? plainText(span) : QString());
    }
    m_pos = resume;
    m_log = log;
    while (!fields.isEmpty() && fields.constLast().trimmed().isEmpty())
        fields.removeLast();
    return fields;
}

Record RecordReader::decodeRecord(const Spans &spans)
{
    Record record;
    for (std::size_t column = 0; column < spans.size(); ++column)
        record[column] = decodeField(column, spans[column]);
    return record;
}

Q_ALWAYS_INLINE QString RecordReader::decodeField(std::size_t column, const Span &span)
{
    Shared &shared = m_shared[column];
    if (span.size == 0 || span.doubled) {
        shared.previous = Span{0, -1, false};
        return span.size == 0 ? QString() : arenaText(span);
    }
    const Span previous = std::exchange(shared.previous, span);
    if (sameText(m_data, m_size, span.from, shared.bytes.from, span.size, shared.bytes.size, m_plainScan)) {
        ++shared.handedOut;
        QString::DataPointer &d = shared.text.data_ptr();
        return QString(QString::DataPointer(d.d_ptr(), d.data(), d.size));
    }
    QString text = arenaText(span);
    if (sameText(m_data, m_size, span.from, previous.from, span.size, previous.size, m_plainScan)) {
        stopSharing(shared);
        shared.text = text;
        shared.text.data_ptr().d_ptr()->ref_.fetchAndAddOrdered(kSharedBias);
        shared.bytes = span;
    }
    return text;
}

void RecordReader::stopSharing(Shared &shared)
{
    if (shared.text.isNull())
        return;
    shared.text.data_ptr().d_ptr()->ref_.fetchAndSubOrdered(kSharedBias - shared.handedOut);
    shared.handedOut = 0;
    shared.text = QString();
}

Q_ALWAYS_INLINE QString RecordReader::arenaText(const Span &span)
{
    // A text never has more UTF-16 units than its bytes; one more holds the zero
    // that ends every string Qt makes.
    const qsizetype room = span.size + 1 + kSpare;
    if (room > kLongField)
        return plainText(span);
    if (m_blockEnd - m_blockFree < room)
        newBlock();
    char16_t *const begin = m_blockFree;
    qsizetype written = -1;
#if defined(__SSE2__)
    // Most fields are short and ASCII (or Latin-1 in Windows-1252): widened whole,
    // thirty-two bytes read at most, which the spare room after them takes.
    if (span.size <= 32 && !m_plainScan && span.from + 32 <= m_size) {
        const auto *in = reinterpret_cast<const __m128i *>(m_data + span.from);
        const __m128i low = _mm_loadu_si128(in);
        const __m128i high = _mm_loadu_si128(in + 1);
        // Until the encoding is known every byte beyond ASCII takes the long way.
        const bool windows1252 = m_encodingKnown && m_encoding == TextEncoding::Windows1252;
        const std::uint64_t inside = (std::uint64_t(1) << span.size) - 1u;
        const std::uint64_t beyond =
            beyondLatin1(low, windows1252) | (std::uint64_t(beyondLatin1(high, windows1252)) << 16);
        const __m128i zero = _mm_setzero_si128();
        if ((beyond & inside) == 0 && !span.doubled) {
            auto *out = reinterpret_cast<__m128i *>(begin);
            _mm_storeu_si128(out, _mm_unpacklo_epi8(low, zero));
            _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(low, zero));
            if (span.size > 16) {
                _mm_storeu_si128(out + 2, _mm_unpacklo_epi8(high, zero));
                _mm_storeu_si128(out + 3, _mm_unpackhi_epi8(high, zero));
            }
            written = span.size;
        } else if ((beyond & inside) == 0 && span.from + 48 <= m_size) {
            // Every quote here is the first of a pair whose second follows it: the
            // runs between the seconds are widened into place, each from its bytes.
            const __m128i quote = _mm_set1_epi8('"');
            std::uint64_t quotes =
                (unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(low, quote))) |
                 (std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(high, quote)))) << 16)) &
                inside;
            const char *const bytes = m_data + span.from;
            // Spelled out rather than looped, which a compiler would make a call to copy;
            // a run of more than sixteen bytes begins in the first sixteen.
            const auto move = [&](qsizetype to, qsizetype from, qsizetype count) {
                auto *out = reinterpret_cast<__m128i *>(begin + to);
                const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + from));
                _mm_storeu_si128(out, _mm_unpacklo_epi8(first, zero));
                _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(first, zero));
                if (count > 16) {
                    const __m128i second =
                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + from + 16));
                    _mm_storeu_si128(out + 2, _mm_unpacklo_epi8(second, zero));
                    _mm_storeu_si128(out + 3, _mm_unpackhi_epi8(second, zero));
                }
            };
            qsizetype from = 0;
            qsizetype to = 0;
            while (quotes != 0) {
                const qsizetype first = qCountTrailingZeroBits(quotes);
                move(to, from, first + 1 - from);
                to += first + 1 - from;
                from = first + 2;
                quotes &= quotes - 1; // the first of the pair
                quotes &= quotes - 1; // and its second
            }
            move(to, from, span.size - from);
            written = to + span.size - from;
        }
    }
#endif
    if (written < 0)
        written = decodeInto(begin, span, true);
    begin[written] = u'\0';
    m_blockFree = begin + written + 1;
    // A string over a part of the block: it holds the block as any copy of a string
    // holds its data, and makes a copy of its own before it is ever changed.
    ++m_blockStrings;
    return QString(QString::DataPointer(m_block.data_ptr().d_ptr(), begin, written));
}

void RecordReader::newBlock()
{
    retireBlock();
    qsizetype units = m_nextBlockUnits;
    m_nextBlockUnits = std::min(units * 2, kLargestBlockUnits);
    const qsizetype left = m_size - m_pos;
    if (units == 2 * kBlockUnits && left > kLargestBlockUnits) {
        // Megabytes of text still to come when the first block is full: the rest is
        // written into one block of about its size (most texts have no more units
        // than bytes), in whole huge pages from where the first begins. The part
        // passed over before it and the room never written are never touched, and
        // cost address space, not memory. A reader that decodes only the first
        // records of a large text never comes here.
        constexpr qsizetype kHugeUnits = 1024 * 1024;
        units = (left + left / 8 + 2 * kHugeUnits) & ~(kHugeUnits - 1);
        m_block = QString(units + kHugeUnits, Qt::Uninitialized);
        constexpr std::uintptr_t kHugeBytes = kHugeUnits * sizeof(char16_t);
        const auto start = reinterpret_cast<std::uintptr_t>(m_block.data());
        m_blockFree = reinterpret_cast<char16_t *>(m_block.data()) +
                      (((start + kHugeBytes - 1) & ~(kHugeBytes - 1)) - start) / sizeof(char16_t);
    } else {
        m_block = QString(units, Qt::Uninitialized);
        m_blockFree = reinterpret_cast<char16_t *>(m_block.data());
    }
    m_blockEnd = m_blockFree + units;
    adviseHugePages(m_blockFree, units * qsizetype(sizeof(char16_t)));
    m_block.data_ptr().d_ptr()->ref_.fetchAndAddOrdered(kBlockBias);
}

void RecordReader::retireBlock()
{
    if (m_block.isNull())
        return;
    m_block.data_ptr().d_ptr()->ref_.fetchAndSubOrdered(kBlockBias - m_blockStrings);
    m_blockStrings = 0;
}

RecordReader::~RecordReader()
{
    for (Shared &shared : m_shared)
        stopSharing(shared);
    retireBlock();
}

namespace {

#if defined(__SSE2__)
// Widens the bytes in[0..count) to out sixteen at a time, up to the first byte
// beyondLatin1; returns how many bytes were taken and sets written to the units
// written for them. With pairedQuotes every quote is the first of a pair whose
// second is dropped on the way: a field a spreadsheet quoted is made single here,
// not a character at a time. Units after those written may be written over: as
// far as sixteen beyond the last byte taken, and with spare room up to sixteen
// beyond count. With readPast the sixteen bytes after count may be read.
qsizetype widenLatin1(char16_t *out, const unsigned char *in, qsizetype count, bool readPast, bool spare,
                      bool pairedQuotes, bool windows1252, qsizetype &written)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i quote = _mm_set1_epi8('"');
    qsizetype i = 0;
    qsizetype w = 0; // never more than i: a pair of quotes gives one unit
    while (i < count) {
        const qsizetype left = count - i;
        if (left < 16 && !(readPast && spare))
            break;
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        unsigned beyond = beyondLatin1(chunk, windows1252);
        if (left < 16)
            beyond |= 0xFFFFu << left;
        const unsigned quotes = pairedQuotes ? unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote))) : 0u;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + w), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + w + 8), _mm_unpackhi_epi8(chunk, zero));
        const unsigned stops = beyond | quotes;
        if (stops == 0) {
            i += 16;
            w += 16;
            continue;
        }
        const qsizetype first = qCountTrailingZeroBits(quint32(stops));
        if ((beyond >> first) & 1u) {
            i += first;
            w += first;
            break;
        }
        // The first quote of a pair is kept, the second passed over; the second
        // stands inside the field, as every quote of such a field is paired there.
        i += first + 2;
        w += first + 1;
    }
    written = w;
    return i;
}
#endif

} // namespace

qsizetype RecordReader::decodeInto(char16_t *out, const Span &span, bool spare) const
{
    const auto *in = reinterpret_cast<const unsigned char *>(m_data + span.from);
    const qsizetype size = span.size;
    // In a field with doubled quotes every quote is the first of a pair.
    const bool doubled = span.doubled;
    bool windows1252 = m_encodingKnown && m_encoding == TextEncoding::Windows1252;
    const std::array<char16_t, 256> &table = windows1252Characters();
#if defined(__SSE2__)
    // Reading past the field's end only inside the text.
    const bool readPast = span.from + size + kSpare <= m_size;
#else
    Q_UNUSED(spare);
#endif
    qsizetype i = 0;
    qsizetype written = 0;
    for (;;) {
#if defined(__SSE2__)
        // Most texts are ASCII, the same in every encoding, and the accented letters of
        // Windows-1252 are Latin-1's: widened sixteen bytes at a time.
        if (!m_plainScan) {
            qsizetype widened = 0;
            i += widenLatin1(out + written, in + i, size - i, readPast, spare, doubled, windows1252, widened);
            written += widened;
        }
#endif
        if (i >= size)
            return written;
        const unsigned c = in[i];
        if (c < 0x80) {
            out[written++] = char16_t(c);
            i += (doubled && c == '"') ? 2 : 1;
            continue;
        }
        if (!m_encodingKnown) {
            findEncoding();
            windows1252 = m_encoding == TextEncoding::Windows1252;
        }
        if (windows1252) {
            out[written++] = table[c];
            ++i;
        } else if (c < 0xE0) {
            // Well-formed UTF-8 throughout (the constructor sees to that), and a field
            // begins and ends at ASCII bytes, so no character is ever cut.
            out[written++] = char16_t(((c & 0x1Fu) << 6) | (in[i + 1] & 0x3Fu));
            i += 2;
        } else if (c < 0xF0) {
            out[written++] = char16_t(((c & 0x0Fu) << 12) | ((in[i + 1] & 0x3Fu) << 6) | (in[i + 2] & 0x3Fu));
            i += 3;
        } else {
            const char32_t u = ((c & 0x07u) << 18) | ((in[i + 1] & 0x3Fu) << 12) |
                               ((in[i + 2] & 0x3Fu) << 6) | (in[i + 3] & 0x3Fu);
            out[written++] = QChar::highSurrogate(u);
            out[written++] = QChar::lowSurrogate(u);
            i += 4;
        }
    }
}

QString RecordReader::plainText(const Span &span) const
{
    QString text(span.size, Qt::Uninitialized);
    text.truncate(decodeInto(reinterpret_cast<char16_t *>(text.data()), span, false));
    return text;
}

namespace {

// The first separator or line end at or after at; size when there is none.
inline qsizetype findFieldEnd(const char *data, qsizetype size, qsizetype at, char separator, bool plain)
{
#if defined(__SSE2__)
    if (!plain) {
        // The three bytes that end a field, looked for among sixteen at once.
        const __m128i separators = _mm_set1_epi8(separator);
        const __m128i returns = _mm_set1_epi8('\r');
        const __m128i feeds = _mm_set1_epi8('\n');
        for (; at + 16 <= size; at += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
            const __m128i stops =
                _mm_or_si128(_mm_cmpeq_epi8(chunk, separators),
                             _mm_or_si128(_mm_cmpeq_epi8(chunk, returns), _mm_cmpeq_epi8(chunk, feeds)));
            const int found = _mm_movemask_epi8(stops);
            if (found != 0)
                return at + qCountTrailingZeroBits(quint32(found));
        }
    }
#else
    Q_UNUSED(plain);
#endif
    for (; at < size; ++at) {
        const char c = data[at];
        if (c == separator || c == '\r' || c == '\n')
            break;
    }
    return at;
}

// The quote that closes a quoted field whose text begins at at, passing over the
// pairs of quotes inside it (and setting doubled when there are any); size when
// the quote is left open.
inline qsizetype findClosingQuote(const char *data, qsizetype size, qsizetype at, bool &doubled, bool plain)
{
#if defined(__SSE2__)
    if (!plain) {
        // The quotes of sixteen bytes at once; a pair is passed over within them
        // without looking at those bytes again.
        const __m128i quote = _mm_set1_epi8('"');
        while (at + 16 <= size) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
            unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote)));
            qsizetype next = at + 16;
            while (found != 0) {
                const qsizetype q = at + qCountTrailingZeroBits(quint32(found));
                if (q + 1 >= size || data[q + 1] != '"')
                    return q;
                doubled = true;
                const qsizetype past = q + 2 - at;
                if (past >= 16) {
                    next = q + 2;
                    break;
                }
                found &= ~0u << past;
            }
            at = next;
        }
    }
#else
    Q_UNUSED(plain);
#endif
    for (; at < size; ++at) {
        if (data[at] != '"')
            continue;
        if (at + 1 >= size || data[at + 1] != '"')
            return at;
        doubled = true;
        ++at;
    }
    return size;
}

} // namespace

Q_ALWAYS_INLINE RecordReader::FieldEnd RecordReader::scanField(Span &span)
{
    const char *const data = m_data;
    const qsizetype size = m_size;
    const char separator = m_separator;
    qsizetype pos = m_pos;
    if (pos < size && data[pos] == '"') {
        span.from = pos + 1;
        bool doubled = false;
        const qsizetype close = findClosingQuote(data, size, span.from, doubled, m_plainScan);
        if (doubled) {
            // A spreadsheet doubles every double quote inside a quoted field; the
            // pairs are made one when the text is made.
            note(Repair::DoubledQuote, pos);
        }
        span.doubled = doubled;
        span.size = close - span.from;
        pos = std::min(close + 1, size);
        // Whatever stands between the closing quote and the next separator is not part of any field.
        if (pos < size && data[pos] != separator && !isLineEnd(data[pos])) {
            const qsizetype dropped = pos;
            pos = findFieldEnd(data, size, pos + 1, separator, m_plainScan);
            if (m_log)
                noteTextAfterQuote(dropped, pos);
        }
    } else {
        span.doubled = false;
        span.from = pos;
        pos = findFieldEnd(data, size, pos, separator, m_plainScan);
        span.size = pos - span.from;
        if (m_log && span.size > 0 && data[span.from] == ' ')
            noteQuoteAfterBlank(span);
    }
    if (pos >= size) {
        m_pos = pos;
        return FieldEnd::TextEnd;
    }
    // CR LF is one line end; a lone CR or a lone LF is one as well.
    const char end = data[pos++];
    if (end == '\r' && pos < size && data[pos] == '\n')
        ++pos;
    m_pos = pos;
    return isLineEnd(end) ? FieldEnd::LineEnd : FieldEnd::Separator;
}

void RecordReader::skipSeparator()
{
    if (m_pos >= m_size)
        return;
    // CR LF is one line end; a lone CR or a lone LF is one as well.
    const char separator = m_data[m_pos++];
    if (separator == '\r' && m_pos < m_size && m_data[m_pos] == '\n')
        ++m_pos;
}

// Passes over the fields after a record's fourth, quotes and all, to the end of the line.
void RecordReader::skipRestOfLine()
{
    const qsizetype start = m_pos;
    QVector<RepairNote> *log = std::exchange(m_log, nullptr);
    QString text;
    FieldEnd end = FieldEnd::Separator;
    Span span;
    while (end == FieldEnd::Separator) {
        end = scanField(span);
        // Only a log wants the text of what is ignored.
        if (log && text.isEmpty() && span.size > 0)
            text = plainText(span);
    }
    m_log = log;
    note(text.isEmpty() ? Repair::EmptyColumns : Repair::ExtraColumns, start, text);
}

void RecordReader::note(Repair kind, qsizetype offset, const QString &text)
{
    if (m_log)
        m_log->append({kind, offset, text});
}

// A field typed as , "text" (a blank after the separator) is not quoted: its quotes
// are read as part of its text, which a student then sees.
void RecordReader::noteQuoteAfterBlank(const Span &span)
{
    qsizetype at = span.from;
    const qsizetype end = span.from + span.size;
    while (at < end && (m_data[at] == ' ' || m_data[at] == '\t'))
        ++at;
    if (at == end || m_data[at] != '"')
        return;
    // Only the first text is ever shown.
    note(Repair::QuoteAfterBlank, span.from, m_quoteAfterBlankKept ? QString() : plainText(span));
    m_quoteAfterBlankKept = true;
}

// A quote inside a quoted field that was not doubled ends the field early, and the
// rest of the text up to the separator is lost: worth telling, unlike blanks there.
void RecordReader::noteTextAfterQuote(qsizetype from, qsizetype to)
{
    for (qsizetype at = from; at < to; ++at) {
        const char c = m_data[at];
        if (c != ' ' && c != '\t') {
            // Only the first text is ever shown; a damaged file may hold millions.
            note(Repair::TextAfterQuote, from,
                 m_textAfterQuoteKept ? QString() : plainText(Span{from, to - from, false}));
            m_textAfterQuoteKept = true;
            return;
        }
    }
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

TestFileBytes readTestFileBytes(const QString &path)
{
    TestFileBytes read;
    read.path = path;
    RawFile raw = readStart(path, maxTestFileBytes, Beyond::Refuse);
    if (raw.ok)
        read.bytes = std::move(raw.bytes);
    else
        read.error = std::move(raw.error);
    return read;
}

namespace {

// Where the record after the begin record and `questions` questions begins in bytes,
// the first bytes of a longer file; kNeedMore when bytes end before that is known,
// kReadWhole when a file's beginning is no use (an end record comes first or it is
// UTF-16), kNoTest when bytes show that it is no test.
constexpr qsizetype kNeedMore = -1;
constexpr qsizetype kReadWhole = -2;
constexpr qsizetype kNoTest = -3;

qsizetype beginningEnd(const QByteArray &bytes, qsizetype questions)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return kReadWhole;
    // A character cut by the end of what was read says nothing about the encoding;
    // the records before it are what counts.
    const qsizetype mark = bytes.startsWith(kBom) ? 3 : 0;
    const QByteArrayView rest = QByteArrayView(bytes).sliced(mark);
    const qsizetype usable = lengthWithoutCutCharacter(rest);
    // A marked file that is not UTF-8 after all is read whole, as a whole it is decoded.
    if (mark > 0 && !isValidUtf8(rest.first(usable)))
        return kReadWhole;
    RecordReader reader(bytes.first(mark + usable));
    if (!isBeginRecord(reader.next()))
        return kNoTest;
    for (qsizetype n = 0; n < questions; ++n) {
        if (reader.atEnd())
            return kNeedMore;
        if (reader.nextIsEnd())
            return kReadWhole;
        reader.skip();
    }
    // The last question is whole only once a record has begun after it.
    if (reader.atEnd())
        return kNeedMore;
    reader.skip();
    return mark + reader.recordOffset();
}

} // namespace

TestFileBytes readTestFileBeginning(const QString &path, qsizetype questions)
{
    TestFileBytes read;
    read.path = path;
    QFile file;
    RawFile raw;
    qint64 measured = 0;
    if (!openChecked(path, maxTestFileBytes, Beyond::Refuse, file, raw, measured)) {
        read.error = std::move(raw.error);
        return read;
    }
    // Pieces twice as large each time: the beginning is looked at again after each
    // one, which costs no more than twice its length in all.
    qint64 piece = kPrefixBytes;
    qsizetype end = kNeedMore;
    while (end == kNeedMore && raw.bytes.size() < measured) {
        const QByteArray more = file.read(std::min<qint64>(piece, measured - raw.bytes.size()));
        if (more.isEmpty())
            break;
        raw.bytes += more;
        piece *= 2;
        end = beginningEnd(raw.bytes, questions);
    }
    if (end == kNoTest) {
        // What the chooser needs to pass over it; a loader asking for more reads it again.
        read.bytes = std::move(raw.bytes);
        read.beginningQuestions = 0;
        return read;
    }
    if (end < 0) {
        // The whole file is wanted after all: read on as any test is read.
        while (raw.bytes.size() <= maxTestFileBytes) {
            const QByteArray more =
                file.read(std::max<qint64>(measured + 1 - raw.bytes.size(), kPrefixBytes));
            if (more.isEmpty())
                break;
            raw.bytes += more;
        }
        if (!finishRead(path, file, raw, maxTestFileBytes, Beyond::Refuse))
            read.error = std::move(raw.error);
        else
            read.bytes = std::move(raw.bytes);
        return read;
    }
    // The rest tells only whether the whole file is UTF-8; a marked file is UTF-8 anyway.
    const bool marked = raw.bytes.startsWith(kBom);
    const qsizetype checked = lengthWithoutCutCharacter(raw.bytes);
    bool utf8 = !marked && isValidUtf8(QByteArrayView(raw.bytes).first(checked));
    QByteArray carry = raw.bytes.sliced(checked); // the start of a character cut by the end of a piece
    qint64 total = raw.bytes.size();
    raw.bytes.truncate(end);
    for (;;) {
        QByteArray more = file.read(256 * 1024);
        if (more.isEmpty())
            break;
        total += more.size();
        if (total > maxTestFileBytes) {
            read.error = Error{Error::Code::TooLarge, tooLargeError(path, maxTestFileBytes)};
            return read;
        }
        if (!utf8)
            continue;
        more.prepend(carry);
        const qsizetype whole = lengthWithoutCutCharacter(more);
        utf8 = isValidUtf8(QByteArrayView(more).first(whole));
        carry = more.sliced(whole);
    }
    if (file.error() != QFileDevice::NoError) {
        read.error =
            Error{Error::Code::CannotOpen, QCoreApplication::translate("TestFile", "%1 cannot be read: %2.")
                                               .arg(quoted(path), file.errorString())};
        return read;
    }
    read.bytes = std::move(raw.bytes);
    read.beginningQuestions = questions;
    read.wholeEncoding = marked                    ? TextEncoding::Utf8WithMark
                         : utf8 && carry.isEmpty() ? TextEncoding::Utf8
                                                   : TextEncoding::Windows1252;
    return read;
}

Expected<void> checkBeginRecord(const TestFileBytes &read)
{
    if (read.error)
        return *read.error;
    RecordReader reader(read.bytes);
    if (!isBeginRecord(reader.next()))
        return makeError(Error::Code::NotATest, notATestError(read.path));
    return {};
}

Expected<TestFile> readTestFile(const QString &path, ReadDetails *details)
{
    return readTestFile(readTestFileBytes(path), details);
}

Expected<TestFile> readTestFile(const TestFileBytes &read, ReadDetails *details, qsizetype keep)
{
    if (read.error)
        return *read.error;
    // A beginning serves a loader that keeps no more questions than it holds.
    if (read.beginningQuestions && (details || keep < 0 || keep > *read.beginningQuestions))
        return readTestFile(readTestFileBytes(read.path), details, keep);
    TestFile contents;
    std::optional<RecordReader> reading;
    if (read.beginningQuestions && read.wholeEncoding != TextEncoding::Utf8WithMark)
        reading.emplace(read.bytes, read.wholeEncoding);
    else
        reading.emplace(read.bytes);
    RecordReader &reader = *reading;
    QVector<RepairNote> notes;
    if (details) {
        *details = ReadDetails();
        details->encoding = reader.encoding();
        details->utf16 = reader.readFromUtf16();
        details->separator = reader.separator();
        reader.setRepairLog(&notes);
    }

    Record record = reader.next();
    if (details)
        details->firstRecord = record;
    if (!isBeginRecord(record))
        return makeError(Error::Code::NotATest, notATestError(read.path));
    contents.title = record[1];
    readOwnPartsHeader(reader, contents, details, notes);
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
    qsizetype room = std::min(estimate + 1, view.size() / 32 + 1);
    if (keep >= 0)
        room = std::min(room, keep);
    contents.questions.reserve(room);
    adviseHugePages(contents.questions.data(), room * qsizetype(sizeof(Question)));
    if (details)
        questionOffsets.reserve(room);
    const qsizetype kept = keep < 0 ? std::numeric_limits<qsizetype>::max() : keep;
    // The end test comes before every read, the begin record included, so a title
    // of "EOT" gives a test without questions.
    bool ended = isEndRecord(record);
    while (!ended && !reader.atEnd()) {
        // Told from the bytes: the texts of a question need no look for "EOT".
        if (reader.nextIsEnd()) {
            record = reader.next();
            ended = true;
            break;
        }
        if (contents.questionCount >= kept)
            reader.skip();
        else
            reader.next(contents.questions.emplaceBack()); // decoded where the question stays
        ++contents.questionCount;
        if (details)
            questionOffsets.append(reader.recordOffset());
    }
    contents.endRecordFound = ended;
    if (details)
        describeRead(reader, contents.endRecordFound, record, questionOffsets, notes, *details);
    return contents;
}

int testFileOpenings()
{
    return g_openings.load();
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // glibc keeps freed memory of its main heap for later; a test read leaves tens of megabytes there.
    malloc_trim(0);
#endif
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
        if (!fits(q.number) || !fits(q.stationary) || !fits(q.fluid) || !fits(q.answer) ||
            !fits(q.category) || !fits(q.picture) || !fits(q.pictureDescription) || !fits(q.sound))
            return false;
        if (!std::all_of(q.wrongChoices.cbegin(), q.wrongChoices.cend(), fits))
            return false;
    }
    return !(beyondAscii && readsAsUtf8);
}

// Hands the bytes of a test file to write piece by piece; stops at the first
// piece that write does not take.
// Fields in double quotes, joined by commas, and the line end.
QString quotedLine(const QStringList &fields)
{
    QStringList quotedFields;
    for (const QString &field : fields)
        quotedFields << quotedField(field);
    return quotedFields.join(u',') + QStringLiteral("\r\n");
}

// A question's record with its own wrong choices (the first three; a file has no room
// for more) and its category.
QString ownPartsLine(const Question &q, bool media)
{
    QStringList fields{q.number, q.stationary, q.fluid, q.answer};
    for (int i = 0; i < kMaxWrongChoices; ++i)
        fields << q.wrongChoices.value(i);
    fields << q.category;
    if (media)
        fields << q.picture << q.pictureDescription << q.sound;
    return quotedLine(fields);
}

bool formatInPieces(const QString &title, const QVector<Question> &questions, const TestRules &rules,
                    const PieceWriter &write)
{
    const bool ownParts = !rules.isEmpty() || std::any_of(questions.cbegin(), questions.cend(),
                                                          [](const Question &q) { return hasOwnParts(q); });
    const bool media =
        std::any_of(questions.cbegin(), questions.cend(), [](const Question &q) { return hasMedia(q); });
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
    if (ownParts)
        piece +=
            quotedLine(QStringList{kBegin, title, QStringLiteral("Question"), QStringLiteral("Answer")} +
                       ownPartsTitles() + (media ? mediaTitles() : QStringList()) + settingFields(rules));
    else
        piece += quotedLine(QStringList{kBegin, title, QStringLiteral("Question"), QStringLiteral("Answer")});
    for (const Question &q : questions) {
        // Pieces end at line ends, so that no character is ever cut in two.
        if (piece.size() >= kPieceCharacters && !flush())
            return false;
        piece += ownParts ? ownPartsLine(q, media)
                          : quotedLine(QStringList{q.number, q.stationary, q.fluid, q.answer});
    }
    piece += quotedField(kEnd) + QStringLiteral(",,,\r\n");
    return flush();
}

} // namespace

QByteArray formatTestFile(const QString &title, const QVector<Question> &questions, const TestRules &rules)
{
    QByteArray bytes;
    formatInPieces(title, questions, rules, [&](QByteArrayView piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

Expected<void> writeTestFile(const QString &path, const QString &title, const QVector<Question> &questions,
                             const TestRules &rules)
{
    // Written as it is formatted: a combined test of many megabytes never stands
    // in memory a second time as text and again as bytes.
    return saveInPieces(
        path, [&](const PieceWriter &write) { return formatInPieces(title, questions, rules, write); });
}

} // namespace quorbel
