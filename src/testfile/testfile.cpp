#include "testfile/testfile.h"

#include "testfile/textcodec.h"
#include "testfile/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace quorbel {

namespace {

const QString kBegin = QStringLiteral("BOT");
const QString kEnd = QStringLiteral("EOT");

// The begin check looks at no more than this; a first field of "BOT" needs a handful of bytes.
constexpr qint64 kPrefixBytes = 64 * 1024;

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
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
    // One byte more than the limit tells a file of exactly the limit from a longer one.
    raw.bytes = file.read(limit + 1);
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
    // Line ends after the last record hold no field worth a record: a file that
    // stops without an end record often ends in a blank line or two.
    m_contentEnd = m_text.size();
    while (m_contentEnd > 0 && isLineEnd(m_text.at(m_contentEnd - 1)))
        --m_contentEnd;
}

bool RecordReader::atEnd() const
{
    return m_pos >= m_contentEnd;
}

Record RecordReader::next()
{
    Record record;
    for (QString &field : record) {
        if (m_pos >= m_text.size())
            break;
        field = readField();
    }
    return record;
}

QString RecordReader::readField()
{
    const qsizetype size = m_text.size();
    QString field;
    if (m_pos < size && m_text.at(m_pos) == u'"') {
        const qsizetype open = m_pos + 1;
        qsizetype close = m_text.indexOf(u'"', open);
        if (close < 0)
            close = size; // an unclosed quote runs to the end of the text
        field = m_text.mid(open, close - open);
        m_pos = std::min(close + 1, size);
        // Whatever stands between the closing quote and the next separator is not part of any field.
        while (m_pos < size && m_text.at(m_pos) != u',' && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_text.at(m_pos) != u',' && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
    }
    if (m_pos < size) {
        // CR LF is one line end; a lone CR or a lone LF is one as well.
        const QChar separator = m_text.at(m_pos++);
        if (separator == u'\r' && m_pos < size && m_text.at(m_pos) == u'\n')
            ++m_pos;
    }
    return field;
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

TestFileContents readTestFile(const QString &path)
{
    TestFileContents contents;
    const RawFile raw = readStart(path, maxTestFileBytes, Beyond::Refuse);
    if (raw.status != ReadStatus::Ok) {
        contents.status = raw.status;
        contents.error = raw.error;
        return contents;
    }

    RecordReader reader(decodeText(raw.bytes));
    Record record = reader.next();
    if (!isBeginRecord(record)) {
        contents.status = ReadStatus::NotATest;
        contents.error = notATestError(path);
        return contents;
    }
    contents.status = ReadStatus::Ok;
    contents.title = record[1];
    // The end test comes before every read, the begin record included, so a title
    // of "EOT" gives a test without questions.
    while (!isEndRecord(record)) {
        if (reader.atEnd())
            return contents;
        record = reader.next();
        if (!isEndRecord(record))
            contents.questions.append({record[0], record[1], record[2], record[3]});
    }
    contents.endRecordFound = true;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, writeError(path, file.errorString())};

    // QSaveFile's commit() alone has been seen to succeed after a short write or a
    // failed flush and to leave a cut-short file in place of the old one, so each
    // step is checked here and the temporary file dropped at the first failure.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // after cancelWriting() this only removes the temporary file
        return {false, writeError(path, reason)};
    }
    if (!file.commit())
        return {false, writeError(path, file.errorString())};
    return {true, QString()};
}

} // namespace quorbel
