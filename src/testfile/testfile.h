#pragma once

#include "base/atomicfile.h"
#include "base/question.h"
#include "base/textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>
#include <utility>

namespace quorbel {

// Four fields of a test file record.
using Record = std::array<QString, 4>;

// A record begins a test when its first field is exactly "BOT".
bool isBeginRecord(const Record &record);
// A record ends a test when any of its fields is exactly "EOT".
bool isEndRecord(const Record &record);

// What the record reader mended or passed over on the way, so that a checker can
// tell the teacher without reading the file a second time.
enum class Repair {
    DoubledQuote,    // "" inside a quoted field, read as one double quote
    EmptyColumns,    // empty fields after the fourth on a line, ignored
    ExtraColumns,    // text after the fourth field on a line, ignored
    BlankLine,       // a line with nothing on it between records, skipped
    EmptyRecord,     // a record of four empty fields (an empty spreadsheet row), skipped
    SplitRecord,     // a record whose fields stand on more than one line
    TextAfterQuote,  // text between a field's closing quote and the next separator, dropped
    QuoteAfterBlank, // a field of blanks and then a double quote, read unquoted, quotes and all
};

struct RepairNote
{
    Repair kind;
    qsizetype offset; // where in the text the mended part begins
    // The ignored text of ExtraColumns, and the text of the first TextAfterQuote and of the
    // first QuoteAfterBlank; empty otherwise.
    QString text;
};

// Yields records of four fields from the bytes of a text file. A record normally
// stands on one line; one that is short on its line continues on the next, so a
// record may stand over several lines. Once a record has its four fields the rest
// of its line is ignored, which passes over a spreadsheet's padding and notes in
// further columns. The field separator is the character after the first record's
// "BOT" when that is a semicolon or a tab, and a comma otherwise; a first line
// "sep=X", as Excel writes it, names the separator instead and is passed over.
// UTF-16 with a byte-order mark (Excel's "Unicode Text") is read as well.
//
// A field that begins with a double quote runs to the next lone double quote
// (line breaks included); "" inside it is one double quote. An unquoted field is
// its text up to the next separator or line end, unchanged. Text between a
// closing quote and the next separator is dropped; a quote left open runs to the
// end of the text. CR LF, a lone CR and a lone LF are each one line end.
//
// After the first record, blank lines and records whose four fields are all
// empty are skipped. The first record is read where the text begins, so a file
// whose first line is blank does not begin with "BOT".
//
// The bytes are decoded as decodeText() would decode them, but field by field:
// quotes, separators and line ends are ASCII in both encodings and never part of
// a longer character, so the structure can be found in the bytes themselves, and
// the file never stands in memory twice over as one long text.
class RecordReader
{
public:
    explicit RecordReader(QByteArray bytes);
    // The beginning of a file without a byte-order mark, read in the encoding found
    // for the whole file, which its beginning alone may not tell.
    RecordReader(QByteArray bytes, TextEncoding wholeEncoding);
    // Text already decoded, read the same way.
    explicit RecordReader(const QString &text);
    ~RecordReader();
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    // True when no record is left: nothing but line ends, blank lines or empty
    // records, so that the end of a file without an end record gives no empty question.
    bool atEnd() const;
    // The next record; fields beyond the end of the text are empty.
    Record next();
    // The same record as next(), its four fields written into question, and with
    // readOwnParts() its own wrong choices and category from the columns after them.
    void next(Question &question);
    // From now on, the four columns after a question record's fourth hold its own
    // wrong choices (three) and its category; the rest of the line is still ignored.
    void readOwnParts(bool withMedia = false);
    // The fields after the first record's fourth, on its line: a test's column titles
    // and settings. Empty before the first record is read.
    QStringList firstRecordRest();
    // Where in bytes() those fields begin, or -1 when the first record has none.
    qsizetype firstRecordRestOffset() const { return m_firstRestFrom; }
    // Whether the record next() would return is an end record, told from its bytes.
    bool nextIsEnd() const;
    // Passes over the record next() would return without making its texts: the
    // questions a loader does not keep cost a scan of their bytes and nothing more.
    void skip();

    TextEncoding encoding() const;
    // Whether the bytes given were UTF-16 with its mark, read from their UTF-8.
    bool readFromUtf16() const { return m_fromUtf16; }
    QChar separator() const { return QChar(char16_t(m_separator)); }
    // Where in bytes() the record last returned by next() began.
    qsizetype recordOffset() const { return m_recordOffset; }
    // The bytes the offsets count in (after any byte-order mark), for turning
    // offsets into line numbers. Line ends stand in them as in the text.
    QByteArrayView bytes() const { return QByteArrayView(m_data, m_size); }
    // When set, every mend and every skipped part is noted there, up to the
    // records already returned and one further record read ahead.
    void setRepairLog(QVector<RepairNote> *log) { m_log = log; }
    // Finds fields and decodes them a byte at a time, as a processor without
    // vector instructions does: lets a test hold the faster scan against it.
    void setPlainScan(bool plain) { m_plainScan = plain; }

private:
    enum class FieldEnd { Separator, LineEnd, TextEnd };
    // Where a field's text stands in the bytes: inside its quotes, if any. A field
    // with doubled quotes holds each of them as two bytes.
    struct Span
    {
        qsizetype from = 0;
        qsizetype size = 0;
        bool doubled = false;
    };
    using Spans = std::array<Span, 4>;

    void start();
    // Wrong choices, a category, then a picture, its description and a sound.
    using OwnSpans = std::array<Span, 7>;
    void scanRecord(Spans &spans, OwnSpans *ownParts = nullptr);
    void readAhead();
    Record decodeRecord(const Spans &spans);
    void takePending(QString &number, QString &stationary, QString &fluid, QString &answer);
    QString decodeField(std::size_t column, const Span &span);
    // Texts are written one after another into blocks of memory that the strings
    // share, so that a short field costs no allocation of its own.
    QString arenaText(const Span &span);
    // Writes the text of span to out, which has room for span.size units and, when
    // spare is set, kSpare more that may be written over.
    qsizetype decodeInto(char16_t *out, const Span &span, bool spare) const;
    void newBlock();
    void retireBlock();
    static constexpr qsizetype kSpare = 16;
    QString plainText(const Span &span) const;
    // The first block has this many UTF-16 units; a field longer than a sixteenth
    // of it has a string of its own, which costs little beside its length.
    static constexpr qsizetype kBlockUnits = 8192 - 16;
    static constexpr qsizetype kLongField = kBlockUnits / 16;
    // Each block after the first is twice as large as the one before, up to this
    // (four megabytes): a large test is then written into memory the system backs
    // with huge pages, not faulted in four kilobytes at a time, while a small one
    // still takes no more than a block or two of the first size. When more than
    // this many bytes are left as the first block fills, the second takes all of
    // them at once (newBlock).
    static constexpr qsizetype kLargestBlockUnits = 2 * 1024 * 1024 - 64;
    FieldEnd scanField(Span &span);
    void skipSeparator();
    void skipRestOfLine();
    void note(Repair kind, qsizetype offset, const QString &text = QString());
    void noteTextAfterQuote(qsizetype from, qsizetype to);
    void noteQuoteAfterBlank(const Span &span);
    bool isEnd(const Spans &spans) const;

    QByteArray m_bytes;
    void findEncoding() const;
    mutable TextEncoding m_encoding = TextEncoding::Windows1252;
    mutable bool m_encodingKnown = true; // false until findEncoding() for a text without a mark
    bool m_fromUtf16 = false;
    const char *m_data = nullptr; // the text's bytes, after any byte-order mark
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0; // just after the last byte that is not a line end
    char m_separator = ',';
    bool m_started = false;
    bool m_hasPending = false;
    Spans m_pending;
    // Per column: the field of the record before, and a text kept for sharing with
    // the bytes it was read from. A test repeats its stationary part from question
    // to question; a text is kept once two records running have it, so that texts
    // which never repeat (the numbers, most answers) cost nothing on the way.
    struct Shared
    {
        Span previous{0, -1, false};
        Span bytes{0, -1, false};
        QString text;
        // Copies of text handed out hold it as the block's strings hold the block:
        // text holds kSharedBias references for them while it is shared, so that a
        // part repeated by every question costs no atomic count each time.
        int handedOut = 0;
    };
    std::array<Shared, 4> m_shared{};
    // The block being written may hold its own bias and that of all four columns at
    // once, which stays well within an int; no file within the size limit has as
    // many records.
    static constexpr int kSharedBias = 1 << 27;
    void stopSharing(Shared &shared);
    // The block texts are being written into, and the room left in it.
    QString m_block;
    char16_t *m_blockFree = nullptr;
    char16_t *m_blockEnd = nullptr;
    qsizetype m_nextBlockUnits = kBlockUnits;
    // Strings made over the block hold it without counting one by one: the block
    // holds kBlockBias references for them while it is written, and gives back
    // those not taken when it is done (retireBlock).
    static constexpr int kBlockBias = 1 << 30;
    int m_blockStrings = 0;
    qsizetype m_pendingOffset = 0;
    qsizetype m_recordOffset = 0;
    QVector<RepairNote> *m_log = nullptr;
    bool m_textAfterQuoteKept = false;
    bool m_quoteAfterBlankKept = false;
    bool m_plainScan = false;
    bool m_ownParts = false;
    OwnSpans m_pendingOwnParts;
    std::size_t m_ownColumns = 4; // 7 with the columns of pictures and sounds
    qsizetype m_firstRestFrom = -1;
    bool m_firstRecord = true;
};

// A test as its file holds it. Reading one fails (readTestFile's Error::Code) with
// CannotOpen (missing, unreadable or a folder), Empty (no bytes at all), TooLarge
// (far beyond any test; refused instead of read into memory) or NotATest (its first
// field is not exactly "BOT").
struct TestFile
{
    QString title;               // field 2 of the begin record, unchanged
    TestRules rules;             // from the begin record's settings, when it has any
    bool media = false;          // the begin record names the columns of pictures and sounds
    QVector<Question> questions; // records between the begin record and the first end record
    // Every question record, those a reader was asked not to keep included.
    qsizetype questionCount = 0;
    bool endRecordFound = false; // false when the file stopped before an end record
};

// The bytes of a test file, read once, or why they could not be read: a picked
// test is checked, loaded and, when refused, explained from this one read.
struct TestFileBytes
{
    QString path;
    QByteArray bytes;
    std::optional<Error> error; // set when the file could not be read as a test's bytes
    // Set when bytes are only the beginning of the file: the begin record and this
    // many questions, which is all a loader keeps. The rest was read only to tell
    // the whole file's encoding.
    std::optional<qsizetype> beginningQuestions;
    TextEncoding wholeEncoding = TextEncoding::Windows1252; // of the whole file, with beginningQuestions
};

// Files larger than this are refused as TooLarge: a test of the 498 questions the
// loader keeps takes well under a megabyte, and every byte read costs many more in memory.
inline constexpr qint64 maxTestFileBytes = 16 * 1024 * 1024;

// Reads only as much as the first record needs: the check of the chooser and the
// combiner. Fails as readTestFile would on the same file.
Expected<void> checkBeginRecord(const QString &path);

// Reads the bytes of a test file, refusing it as readTestFile would.
TestFileBytes readTestFileBytes(const QString &path);
// The same for a loader that keeps the first `questions` questions: when the file
// holds that many before any end record, only its beginning up to them stays in
// memory, and the rest is read in pieces that are let go at once. A test of many
// megabytes is thus never held whole. Of a file that is no test only the beginning
// that shows it is read.
TestFileBytes readTestFileBeginning(const QString &path, qsizetype questions);
// Whether bytes read begin with a begin record; fails as checkBeginRecord(path) would.
Expected<void> checkBeginRecord(const TestFileBytes &read);

struct RepairLine
{
    Repair kind;
    int line;     // 1-based line of the file where the mended part begins
    QString text; // the text of its RepairNote
};

// How a test file was read, for the checker: everything the loader does not need.
struct ReadDetails
{
    TextEncoding encoding = TextEncoding::Windows1252;
    bool utf16 = false; // UTF-16 with its mark; encoding is then that of the UTF-8 it was read from
    QChar separator = u',';
    Record firstRecord;          // the record the file begins with, test or not
    QVector<int> questionLines;  // 1-based line where each question's record begins
    int endLine = 0;             // line of the record that ended the test; 0 when none did
    Record endRecord;            // that record
    int recordsAfterEnd = 0;     // records after it, which no reader looks at
    QVector<RepairLine> repairs; // up to the record that ended the test
    // The begin record names the columns of own wrong choices and categories.
    bool ownParts = false;
    QStringList settings;        // the begin record's setting fields, as written
    QStringList unknownSettings; // those that say nothing this program understands
};

// The begin record's fifth field when the columns after the answer hold own wrong choices
// (three columns) and a category, and its fields after those hold the test's settings.
// Compared without regard to case or surrounding blanks; no test written without those
// columns holds it.
inline constexpr char16_t kOwnPartsMarker[] = u"Wrong choice 1";
// The column titles a begin record with own parts carries after "Answer".
QStringList ownPartsTitles();
// The titles of the three columns after those when questions name pictures and sounds; the
// settings then follow them.
QStringList mediaTitles();
// Pictures and sounds larger than this are not shown or played: no question needs one,
// and reading it would stall the window.
inline constexpr qint64 maxMediaFileBytes = 20 * 1024 * 1024;

// The file a test's picture or sound names, by a path relative to the test's folder (either
// slash). A path that would leave the folder is refused and never followed: an absolute
// one, one with a ".." part, and one through a link that points out of it. Fails too when
// the file is missing, unreadable or larger than maxMediaFileBytes; the message says why.
Expected<QString> mediaFilePath(const QString &testFolder, const QString &relative);

// Reads one setting field ("Time limit: 20", "Draw: 10", "Draw: 2 per category") into rules;
// false, with rules unchanged, when it says nothing understood.
bool readSetting(const QString &field, TestRules &rules);
// The setting fields rules are written as.
QStringList settingFields(const TestRules &rules);

// Reads a whole test file. Never throws and never ends the program; a file that
// is not a test comes back as an Error (see TestFile) whose message names the file
// and says why. With details, also tells how the file was read (at some cost in time).
Expected<TestFile> readTestFile(const QString &path, ReadDetails *details = nullptr);
// The same from bytes already read. Only the first keep questions are stored (all
// of them when keep is negative); the others are counted in questionCount.
Expected<TestFile> readTestFile(const TestFileBytes &read, ReadDetails *details = nullptr,
                                qsizetype keep = -1);

// How many times this process has opened a file to read it as a test: lets a
// test see that picking a test reads its file once.
int testFileOpenings();

// Hands memory freed since (a file read, the texts of a test) back to the system
// where the allocator keeps it otherwise.
void releaseFreedMemory();

// The exact bytes of a test file: quoted begin and question records (a double
// quote inside a field doubled), the end record "EOT",,, and CR LF after every line.
// A test with own wrong choices, categories or rules has four more columns, named on
// its begin record after the settings marker, and its settings after those; one
// without them is written as a test has always been written.
QByteArray formatTestFile(const QString &title, const QVector<Question> &questions,
                          const TestRules &rules = {});

// Writes a test file, replacing any file of that name only once the new one is whole.
Expected<void> writeTestFile(const QString &path, const QString &title, const QVector<Question> &questions,
                             const TestRules &rules = {});

} // namespace quorbel
