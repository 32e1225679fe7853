#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

namespace quorbel {

// Four fields of a test file record.
using Record = std::array<QString, 4>;

// A record begins a test when its first field is exactly "BOT".
bool isBeginRecord(const Record &record);
// A record ends a test when any of its fields is exactly "EOT".
bool isEndRecord(const Record &record);

// Yields records of four fields from decoded text. Commas and line ends both end
// a field, so a record may stand over several lines. A field that begins with a
// double quote runs to the next double quote (line breaks included); an unquoted
// field is its text up to the next comma or line end, unchanged. Text between a
// closing quote and the next separator is dropped; a quote left open runs to the
// end of the text. CR LF, a lone CR and a lone LF are each one line end.
class RecordReader
{
public:
    explicit RecordReader(QString text);

    // True when nothing but line ends is left to read, so that blank lines at the
    // end of a file without an end record give no empty question.
    bool atEnd() const;
    // The next record; fields beyond the end of the text are empty.
    Record next();

private:
    QString readField();

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0; // just after the last character that is not a line end
};

struct Question
{
    QString number;
    QString stationary;
    QString fluid;
    QString answer;

    bool operator==(const Question &other) const
    {
        return number == other.number && stationary == other.stationary && fluid == other.fluid &&
               answer == other.answer;
    }
};

enum class ReadStatus {
    Ok,
    CannotOpen, // missing, unreadable or a folder
    Empty,      // no bytes at all
    TooLarge,   // far beyond any test; refused instead of read into memory
    NotATest,   // first field is not exactly "BOT"
};

struct TestFileContents
{
    ReadStatus status = ReadStatus::CannotOpen;
    QString error;               // why the file was refused, for the user; empty when Ok
    QString title;               // field 2 of the begin record, unchanged
    QVector<Question> questions; // records between the begin record and the first end record
    bool endRecordFound = false; // false when the file stopped before an end record
};

// Files larger than this are refused as TooLarge: a test of the 498 questions the
// loader keeps takes well under a megabyte, and every byte read costs many more in memory.
inline constexpr qint64 maxTestFileBytes = 16 * 1024 * 1024;

// Reads only as much as the first record needs: the check of the chooser and the combiner.
ReadStatus checkBeginRecord(const QString &path);

// Reads a whole test file. Never throws and never ends the program; a file that
// is not a test comes back with a status other than Ok and a reason.
TestFileContents readTestFile(const QString &path);

struct WriteResult
{
    bool ok = false;
    QString error; // why the write failed, for the user
};

// The exact bytes of a test file: quoted begin and question records, the end
// record "EOT",,, and CR LF after every line.
QByteArray formatTestFile(const QString &title, const QVector<Question> &questions);

// Writes a test file, replacing any file of that name only once the new one is whole.
WriteResult writeTestFile(const QString &path, const QString &title, const QVector<Question> &questions);

// Replaces the file at path with bytes atomically. Every write and the flush are
// checked; on any failure the old file stays as it was and no temporary file is left.
WriteResult saveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace quorbel
