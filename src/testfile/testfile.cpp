#include "testfile/testfile.h"

#include "testfile/textcodec.h"
#include "testfile/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace quorbel {

namespace {

const QString kBegin = QStringLiteral("BOT");
const QString kEnd = QStringLiteral("EOT");

// The begin check looks at no more than this; a first field of "BOT" needs a handful of bytes.
constexpr qint64 kPrefixBytes = 64 * 1024;

bool isLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// A test repeats its stationary part from question to question: sharing the text
// already read saves memory and time.
QString sharedOrNew(const QString &previous, QStringView text)
{
    return previous == text ? previous : text.toString();
}

QString quoted(const QString &path)
{
    return QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(path));
}

QString tooLargeError(const QString &path, qint64 limit)
{
    return QStringLiteral("%1 is not read: at more than %2 MiB it is far larger than any test.")
        .arg(quoted(path))
        .arg(limit / (1024 * 1024));
}

struct RawFile
{
    ReadStatus status = ReadStatus::CannotOpen;
    QString error;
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
        raw.error = QStringLiteral("%1 cannot be opened: there is no such file.").arg(quoted(path));
        return raw;
    }
    if (info.isDir()) {
        raw.error = QStringLiteral("%1 cannot be opened: it is a folder, not a file.").arg(quoted(path));
        return raw;
    }
    if (!info.isFile()) {
        raw.error = QStringLiteral("%1 cannot be opened: it is not an ordinary file.").arg(quoted(path));
        return raw;
    }
    if (beyond == Beyond::Refuse && info.size() > limit) {
        raw.status = ReadStatus::TooLarge;
        raw.error = tooLargeError(path, limit);
        return raw;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        raw.error = QStringLiteral("%1 cannot be opened: %2.").arg(quoted(path), file.errorString());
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
        raw.error = QStringLiteral("%1 cannot be read: %2.").arg(quoted(path), file.errorString());
        return raw;
    }
    if (raw.bytes.size() > limit) {
        if (beyond == Beyond::Refuse) {
            // The file grew after it was measured.
            raw.bytes.clear();
            raw.status = ReadStatus::TooLarge;
            raw.error = tooLargeError(path, limit);
            return raw;
        }
        raw.bytes.truncate(limit);
        raw.cutShort = true;
    }
    if (raw.bytes.isEmpty()) {
        raw.status = ReadStatus::Empty;
        raw.error = QStringLiteral("%1 is not a test file: it is empty.").arg(quoted(path));
        return raw;
    }
    raw.status = ReadStatus::Ok;
    return raw;
}

QString notATestError(const QString &path)
{
    return QStringLiteral("%1 is not a test file: its first record does not begin with BOT.")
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

QString writeError(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 cannot be written: %2.").arg(quoted(path), reason);
}

// Line numbers of offsets into a text, by the reader's own line ends.
class LineIndex
{
public:
    explicit LineIndex(QStringView text)
    {
        m_starts.append(0);
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = text[i];
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            if (c == u'\r' || c == u'\n')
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
    const LineIndex lines(reader.text());
    // Notes after the end record's start belong to what stands after it, which no reader looks at.
    const qsizetype lastOffset = ended ? reader.recordOffset() : reader.text().size();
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

RecordReader::RecordReader(QString text) : m_text(std::move(text))
{
    m_data = QStringView(m_text).utf16();
    const qsizetype size = m_text.size();
    // Line ends after the last record hold no field worth a record: a file that
    // stops without an end record often ends in a blank line or two.
    m_contentEnd = size;
    while (m_contentEnd > 0 && isLineEnd(m_data[m_contentEnd - 1]))
        --m_contentEnd;
    // A spreadsheet saved in a locale whose decimal mark is a comma separates
    // fields by semicolons; "text" exports use tabs. The begin record tells which.
    const QStringView view(m_text);
    qsizetype after = -1;
    if (view.startsWith(u"\"BOT\""))
        after = 5;
    else if (view.startsWith(u"BOT"))
        after = 3;
    if (after >= 0 && after < size && (m_data[after] == u';' || m_data[after] == u'\t'))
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
        m_recordOffset = m_text.size();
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
    const qsizetype size = m_text.size();
    Record record;
    FieldEnd end = FieldEnd::Separator;
    bool split = false;
    std::size_t count = 0;
    for (; count < record.size() && m_pos < size; ++count) {
        split = split || end == FieldEnd::LineEnd;
        end = readField(record[count], m_previous[count]);
    }
    m_previous = record;
    if (split)
        note(Repair::SplitRecord, start);
    if (count == record.size() && end == FieldEnd::Separator)
        skipRestOfLine();
    return record;
}

RecordReader::FieldEnd RecordReader::readField(QString &field, const QString &previous)
{
    const qsizetype size = m_text.size();
    const QStringView view(m_text);
    if (m_pos < size && m_data[m_pos] == u'"') {
        qsizetype from = m_pos + 1;
        qsizetype close = view.indexOf(u'"', from);
        if (close >= 0 && close + 1 < size && m_data[close + 1] == u'"') {
            // A spreadsheet doubles every double quote inside a quoted field.
            note(Repair::DoubledQuote, m_pos);
            do {
                field.append(view.sliced(from, close + 1 - from));
                from = close + 2;
                close = view.indexOf(u'"', from);
            } while (close >= 0 && close + 1 < size && m_data[close + 1] == u'"');
        }
        if (close < 0)
            close = size; // an unclosed quote runs to the end of the text
        if (field.isEmpty())
            field = sharedOrNew(previous, view.sliced(from, close - from));
        else
            field.append(view.sliced(from, close - from));
        m_pos = std::min(close + 1, size);
        // Whatever stands between the closing quote and the next separator is not part of any field.
        while (m_pos < size && m_data[m_pos] != m_separator && !isLineEnd(m_data[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_data[m_pos] != m_separator && !isLineEnd(m_data[m_pos]))
            ++m_pos;
        field = sharedOrNew(previous, view.sliced(start, m_pos - start));
    }
    return skipSeparator();
}

RecordReader::FieldEnd RecordReader::skipSeparator()
{
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return FieldEnd::TextEnd;
    // CR LF is one line end; a lone CR or a lone LF is one as well.
    const char16_t separator = m_data[m_pos++];
    if (separator == u'\r' && m_pos < size && m_data[m_pos] == u'\n')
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
        QString field;
        end = readField(field);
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

ReadStatus checkBeginRecord(const QString &path)
{
    const RawFile raw = readStart(path, kPrefixBytes, Beyond::Cut);
    if (raw.status != ReadStatus::Ok)
        return raw.status;
    const QByteArray bytes = raw.cutShort ? raw.bytes.left(lengthWithoutCutCharacter(raw.bytes)) : raw.bytes;
    RecordReader reader(decodeText(bytes));
    return isBeginRecord(reader.next()) ? ReadStatus::Ok : ReadStatus::NotATest;
}

TestFileContents readTestFile(const QString &path, ReadDetails *details)
{
    TestFileContents contents;
    RawFile raw = readStart(path, maxTestFileBytes, Beyond::Refuse);
    if (raw.status != ReadStatus::Ok) {
        contents.status = raw.status;
        contents.error = raw.error;
        return contents;
    }

    TextEncoding encoding = TextEncoding::Windows1252;
    QString text = decodeText(raw.bytes, &encoding);
    raw.bytes = QByteArray(); // the bytes are not needed once decoded
    RecordReader reader(std::move(text));
    QVector<RepairNote> notes;
    if (details) {
        *details = ReadDetails();
        details->encoding = encoding;
        details->separator = reader.separator();
        reader.setRepairLog(&notes);
    }

    Record record = reader.next();
    if (details)
        details->firstRecord = record;
    if (!isBeginRecord(record)) {
        contents.status = ReadStatus::NotATest;
        contents.error = notATestError(path);
        return contents;
    }
    contents.status = ReadStatus::Ok;
    contents.title = record[1];
    QVector<qsizetype> questionOffsets;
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

QByteArray formatTestFile(const QString &title, const QVector<Question> &questions)
{
    QString text = quotedLine({kBegin, title, QStringLiteral("Question"), QStringLiteral("Answer")});
    for (const Question &q : questions)
        text += quotedLine({q.number, q.stationary, q.fluid, q.answer});
    text += quotedField(kEnd) + QStringLiteral(",,,\r\n");
    // One encoding for the whole file: a reader decides it once, for all the bytes.
    return encodeText(text);
}

WriteResult writeTestFile(const QString &path, const QString &title, const QVector<Question> &questions)
{
    return saveFileAtomically(path, formatTestFile(title, questions));
}

WriteResult saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    // Only an ordinary file is ever replaced. Through a link to a device, or in
    // place of a folder or a pipe, a save would turn that into a file or write into
    // something that is no test at all.
    const QFileInfo target(path);
    if (target.exists() && target.isDir())
        return {false, writeError(path, QStringLiteral("a folder of that name is in the way"))};
    if (target.exists() && !target.isFile())
        return {false,
                writeError(path, QStringLiteral("something other than an ordinary file (a device or a pipe) "
                                                "is in the way"))};

    QSaveFile file(path);
    // Unbuffered, so that each write reaches the system at once and its failure
    // comes back here with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, writeError(path, file.errorString())};

    // QSaveFile's commit() alone has been seen to succeed after a short write or a
    // failed flush and to leave a cut-short file in place of the old one, so each
    // step is checked here and the temporary file dropped at the first failure.
    // A short write is tried again for the rest: the system then says why it stopped
    // ("File too large", "No space left on device"), where Qt reports none.
    qint64 written = 0;
    QString reason;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        const int systemError = errno;
        if (count <= 0) {
            reason = systemError != 0 ? qt_error_string(systemError) : file.errorString();
            break;
        }
        written += count;
    }
    if (reason.isEmpty() && !file.flush())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        file.cancelWriting();
        file.commit(); // after cancelWriting() this only removes the temporary file
        return {false, writeError(path, reason)};
    }
    if (!file.commit())
        return {false, writeError(path, file.errorString())};
    return {true, QString()};
}

} // namespace quorbel
