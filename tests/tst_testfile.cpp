/*
 * Qt Test suite for the quorbel test-file code. It covers decoding and encoding between
 * Windows-1252 and UTF-8, the RecordReader that splits delimited text into four-field records,
 * readTestFile and checkBeginRecord on files written into a TestEnvironment folder, and the
 * writing side (formatTestFile, writeTestFile, saveFileAtomically). Most slots are data-driven: a
 * _data slot adds named rows and its partner QFETCHes each row in turn. Small helpers turn an
 * Expected into an Outcome value and turn questions or records into pipe-joined strings, so a
 * failed QCOMPARE prints readable values. Many tests write bytes to a temporary file and read them
 * back, so the file layer and the parser are checked together.
 */
#include "filesizelimit.h"
#include "fixtures.h"
#include "testenvironment.h"

#include "base/textcodec.h"
#include "base/utf8.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quorbel;

namespace {
// How a read came out: Ok, or the code of its Error.
enum class Outcome { Ok, CannotOpen, Empty, TooLarge, NotATest, Other };

// Maps an Expected to an Outcome. Success is checked first; after that, the four known Error codes
// each get their own value and any other code becomes Other. A test can then compare statuses
// without reading message text. For example, an error whose code is CannotOpen gives
// Outcome::CannotOpen.
template <typename T> Outcome outcomeOf(const Expected<T> &result)
{
    // error() is only read after this test fails, so a result that holds a value never has its
    // error looked at.
    if (result)
        return Outcome::Ok;
    switch (result.error().code) {
    case Error::Code::CannotOpen:
        return Outcome::CannotOpen;
    case Error::Code::Empty:
        return Outcome::Empty;
    case Error::Code::TooLarge:
        return Outcome::TooLarge;
    case Error::Code::NotATest:
        return Outcome::NotATest;
    default:
        return Outcome::Other;
    }
}

// Found by QCOMPARE through argument-dependent lookup.
char *toString(Outcome outcome)
{
    // The enum's numeric value indexes this array, so the names must stay in the order the Outcome
    // enumerators are declared, one name for each.
    static const char *const names[] = {"Ok", "CannotOpen", "Empty", "TooLarge", "NotATest", "Other"};
    // QTest frees the string a toString overload returns with delete[], so the name is copied with
    // qstrdup instead of handing back the static literal.
    return qstrdup(names[static_cast<int>(outcome)]);
}
} // namespace

namespace {

// Reads a fixture from the QUORBEL_TEST_DATA folder. A missing file stops the whole run with
// qFatal instead of letting a test compare against empty bytes.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUORBEL_TEST_DATA "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The && chain stops at the first step that fails. The result is true only when the file
    // opened, every byte was written (a short write counts as failure) and the flush succeeded.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are listed too, and . and .. are left out. Tests compare this list
    // to prove that a write left no temporary file or other leftover next to its target.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Questions as "number|stationary|fluid|answer", so that a failed comparison shows them.
QStringList rows(const QVector<Question> &questions)
{
    // Each question becomes "number|stationary|fluid|answer". Comparing these lists makes a
    // mismatch show the exact fields that differ.
    QStringList result;
    for (const Question &q : questions)
        result << QStringList{q.number, q.stationary, q.fluid, q.answer}.join(u'|');
    return result;
}

// Same form for records. Only indices 0 to 3 are joined, so the comparison covers the four fields
// every record has.
QStringList rows(const QList<Record> &records)
{
    QStringList result;
    for (const Record &r : records)
        result << QStringList{r[0], r[1], r[2], r[3]}.join(u'|');
    return result;
}

// The three-byte UTF-8 byte-order mark. Many rows put it in front of their bytes to force the
// UTF-8 reading.
const QByteArray kBom("\xEF\xBB\xBF");

} // namespace

// Each private slot is one test case run by QTEST_GUILESS_MAIN. Qt Test calls a slot once for
// every row added by the slot of the same name with a _data suffix.
class TestFileTest : public QObject
{
    Q_OBJECT

private slots:
    void decodeText_data();
    void decodeText();
    void windows1252CoversEveryByte();
    void fitsWindows1252_data();
    void fitsWindows1252();
    void encodeText_data();
    void encodeText();
    void cutCharacterAtPrefixEnd_data();
    void cutCharacterAtPrefixEnd();

    void recordReader_data();
    void recordReader();
    void beginAndEndRecords_data();
    void beginAndEndRecords();
    void textsAcrossBlocks_data();
    void textsAcrossBlocks();
    void repeatedTextsOwnTheirCount_data();
    void repeatedTextsOwnTheirCount();
    void fieldAtTextEnd_data();
    void fieldAtTextEnd();
    void vectorScanMatchesPlainScan_data();
    void vectorScanMatchesPlainScan();
    void encodingOfTheWholeText_data();
    void encodingOfTheWholeText();
    void keptQuestionsAndCount_data();
    void keptQuestionsAndCount();
    void beginningForALoader_data();
    void beginningForALoader();

    void readTestFile_data();
    void readTestFile();
    void readDetails();
    void spreadsheetExports_data();
    void spreadsheetExports();
    void refusedFiles_data();
    void refusedFiles();
    void fifoIsRefusedWithoutWaiting();
    void beginCheckReadsOnlyTheStart_data();
    void beginCheckReadsOnlyTheStart();
    void sizeLimit_data();
    void sizeLimit();

    void formatExactBytes();
    void formatWithoutQuestions();
    void formatOutsideWindows1252();
    void roundTrip();
    void quotesInsideFieldsRoundTrip_data();
    void quotesInsideFieldsRoundTrip();
    void oneEncodingForALongFile_data();
    void oneEncodingForALongFile();
    void ownPartsRoundTrip();
    void ownPartsReadAsAPlainTestByFourFields();
    void ownPartsColumns_data();
    void ownPartsColumns();
    void settings_data();
    void settings();
    void mediaColumnsRoundTrip();
    void mediaFilePath_data();
    void mediaFilePath();

    void writeReplacesExistingFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeIntoMissingFolderFails();
    void writeRefusesWhatIsNotAFile_data();
    void writeRefusesWhatIsNotAFile();
};

// Rows map raw bytes to the text decodeText must produce. Bytes that pass strict UTF-8 validation
// are read as UTF-8. A leading mark forces UTF-8. Anything else is read byte by byte as
// Windows-1252.
void TestFileTest::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Pure ASCII reads the same in either encoding, so the text comes back unchanged.
    QTest::addRow("ascii") << QByteArray("\"BOT\",x") << QStringLiteral("\"BOT\",x");
    QTest::addRow("cp1252 curly quotes") << QByteArray("\x93Quiz\x94") << QStringLiteral("\u201CQuiz\u201D");
    QTest::addRow("cp1252 euro and y diaeresis") << QByteArray("\x80\x9F") << QStringLiteral("\u20AC\u0178");
    QTest::addRow("cp1252 latin-1 half")
        << QByteArray("caf\xE9\xA0\xFF") << QStringLiteral("caf\u00E9\u00A0\u00FF");
    // The five bytes Windows-1252 leaves undefined map to the code points of the same value, not
    // to replacement characters, so every byte value decodes to one character.
    QTest::addRow("cp1252 undefined bytes keep their code points")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::addRow("utf8 without mark")
        << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QStringLiteral("caf\u00E9 \u20AC");
    QTest::addRow("utf8 four bytes") << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("\U0001F600");
    QTest::addRow("utf8 mark is dropped") << kBom + QByteArray("\"BOT\"") << QStringLiteral("\"BOT\"");
    // Only one leading mark is stripped. The second one stays in the text as U+FEFF.
    QTest::addRow("only the first mark is dropped")
        << kBom + kBom + QByteArray("A") << QStringLiteral("\uFEFFA");
    // After a mark the bytes stay UTF-8 even when invalid. The lone E9 becomes U+FFFD instead of
    // the whole input falling back to Windows-1252.
    QTest::addRow("mark decides even for bad utf8")
        << kBom + QByteArray("a\xE9") << QStringLiteral("a\uFFFD");
    // C0 80 is an overlong form that strict validation rejects. The whole input falls back to
    // Windows-1252, where C0 gives À and 80 gives the euro sign.
    QTest::addRow("overlong form is not utf8") << QByteArray("\xC0\x80") << QStringLiteral("\u00C0\u20AC");
    QTest::addRow("surrogate is not utf8")
        << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
    QTest::addRow("beyond U+10FFFF is not utf8")
        << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("\u00F4\u0090\u20AC\u20AC");
    // A multi-byte sequence cut off at the end of the input also fails validation, so decodeText
    // reads the trailing C3 as a Windows-1252 letter.
    QTest::addRow("cut character at the end is not utf8")
        << QByteArray("ab\xC3") << QStringLiteral("ab\u00C3");
    QTest::addRow("stray continuation byte is not utf8") << QByteArray("a\xA9") << QStringLiteral("a\u00A9");
    // An empty byte array gives an empty text and no error.
    QTest::addRow("empty") << QByteArray() << QString();
}

void TestFileTest::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The free function is named with its namespace because the slot that calls it has the same
    // name.
    QCOMPARE(quorbel::decodeText(bytes), text);
}

// Walks all 256 byte values. For each, the decoded character must be accepted by fitsWindows1252,
// and both toWindows1252 and encodeText must give back the single original byte. This also means
// encodeText never adds a mark to text made only of such characters.
void TestFileTest::windows1252CoversEveryByte()
{
    // A byte of 0x80 or more alone is never UTF-8, so each one is read as Windows-1252
    // and must come back as the same byte.
    for (int b = 0; b < 256; ++b) {
        // The count-and-char constructor builds the one-byte array, including byte 0, which a C
        // string literal could not hold.
        const QByteArray byte(1, static_cast<char>(b));
        const QString text = quorbel::decodeText(byte);
        QCOMPARE(text.size(), 1);
        // The failure message gives the byte in hexadecimal, so a failure names the value that
        // broke.
        QVERIFY2(quorbel::fitsWindows1252(text), qPrintable(QString::number(b, 16)));
        QCOMPARE(toWindows1252(text), byte);
        QCOMPARE(quorbel::encodeText(text), byte);
    }
}

// Rows give texts and whether every character has a Windows-1252 byte.
void TestFileTest::fitsWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    QTest::addRow("empty") << QString() << true;
    QTest::addRow("latin") << QStringLiteral("Caf\u00E9 \u00FF") << true;
    QTest::addRow("euro and curly quotes") << QStringLiteral("\u20AC \u201C\u201D") << true;
    // U+0081 fits because decoding maps the undefined byte 0x81 to it, and encoding reverses that.
    QTest::addRow("undefined byte's code point") << QStringLiteral("\u0081") << true;
    // U+0080 does not fit: byte 0x80 means the euro sign, so no byte is left for this code point.
    QTest::addRow("other C1 control") << QStringLiteral("\u0080") << false;
    QTest::addRow("greek") << QStringLiteral("\u03A9") << false;
    // A character outside the Basic Multilingual Plane takes two UTF-16 units and has no single
    // byte, so the text does not fit.
    QTest::addRow("outside the BMP") << QStringLiteral("\U0001F600") << false;
}

void TestFileTest::fitsWindows1252()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(quorbel::fitsWindows1252(text), fits);
}

// Rows give texts and the exact bytes encodeText must produce. Windows-1252 without a mark is used
// when every character fits; otherwise the output is UTF-8 with a leading mark.
void TestFileTest::encodeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Pure ASCII text is written byte for byte, with no mark.
    QTest::addRow("ascii") << QStringLiteral("\"EOT\",,,\r\n") << QByteArray("\"EOT\",,,\r\n");
    QTest::addRow("windows-1252") << QStringLiteral("Caf\u00E9 \u201C\u20AC\u201D")
                                  << QByteArray("Caf\xE9 \x93\x80\x94");
    // A single Ω has no Windows-1252 byte, so the whole text, é included, goes out as UTF-8 with a
    // mark.
    QTest::addRow("one greek letter makes all utf8")
        << QStringLiteral("Caf\u00E9 \u03A9") << kBom + QByteArray("Caf\xC3\xA9 \xCE\xA9");
    // "Ã©" in Windows-1252 is C3 A9, the UTF-8 of "é": written so, it would read back as "é".
    QTest::addRow("windows-1252 bytes that read as utf8")
        << QStringLiteral("\u00C3\u00A9") << kBom + QByteArray("\xC3\x83\xC2\xA9");
    // "ï»¿" in Windows-1252 is the byte-order mark itself.
    QTest::addRow("windows-1252 bytes that read as a mark")
        << QStringLiteral("\u00EF\u00BB\u00BF\u00E9")
        << kBom + QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9");
}

// Both directions are checked, so each expected byte form must decode back to the same text. That
// is why the rows whose Windows-1252 bytes would validate as UTF-8, or start with a mark, expect
// UTF-8 with a mark instead.
void TestFileTest::encodeText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(quorbel::encodeText(text), bytes);
    QCOMPARE(quorbel::decodeText(bytes), text);
}

// lengthWithoutCutCharacter gives the length of a byte prefix with any UTF-8 character cut off at
// its end removed. Trailing bytes that cannot start a valid sequence are kept, and the length
// stays the same.
void TestFileTest::cutCharacterAtPrefixEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");

    QTest::addRow("whole characters") << QByteArray("a\xC3\xA9") << 3;
    // C3 opens a two-byte character whose second byte is missing, so "ab\xC3" is trimmed to 2.
    QTest::addRow("two-byte character cut") << QByteArray("ab\xC3") << 2;
    QTest::addRow("three-byte character cut after two") << QByteArray("a\xE2\x82") << 1;
    // The four-byte emoji is missing its last byte, so only the leading "a" remains: length 1.
    QTest::addRow("four-byte character cut after three") << QByteArray("a\xF0\x9F\x98") << 1;
    // Not the start of any character: the prefix is not UTF-8 and keeps its length.
    QTest::addRow("overlong start") << QByteArray("a\xE0\x80") << 3;
    // The last byte is the only candidate for a cut character, but an invalid E9 earlier already
    // makes the bytes non-UTF-8, so all 4 bytes are kept.
    QTest::addRow("invalid earlier") << QByteArray("\xE9 a\xC3") << 4;
    // A lone E9 at the end has the form of a three-byte lead, so it is counted as a cut character
    // and dropped: length 2.
    QTest::addRow("windows-1252 byte at the end") << QByteArray("ab\xE9") << 2;
}

void TestFileTest::cutCharacterAtPrefixEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QCOMPARE(lengthWithoutCutCharacter(bytes), length);
    // Only when bytes were trimmed must the whole input fail UTF-8 validation and the kept part
    // pass it. Rows that keep their length skip this check.
    if (length < bytes.size()) {
        QVERIFY(!isValidUtf8(bytes));
        QVERIFY(isValidUtf8(bytes.left(length)));
    }
}

// Rows give raw text and the records RecordReader must yield, as pipe-joined first four fields.
// They fix the rules for quoting, line ends, short and long records, blank lines and the
// separator.
void TestFileTest::recordReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");

    QTest::addRow("quoted record") << QStringLiteral("\"1\",\"Multiply : \",\"4 x 4\",\"16\"\r\n")
                                   << QStringList{QStringLiteral("1|Multiply : |4 x 4|16")};
    QTest::addRow("commas inside quotes")
        << QStringLiteral("\"BOT\",\"One, two, three\",\"Question\",\"Answer\"\r\n")
        << QStringList{QStringLiteral("BOT|One, two, three|Question|Answer")};
    // Unquoted fields keep their spaces, tabs and leading zeros exactly as written.
    QTest::addRow("unquoted fields unchanged")
        << QStringLiteral(" 1 , 007,x y ,\t\r\n") << QStringList{QStringLiteral(" 1 | 007|x y |\t")};
    // A quote in the middle of an unquoted field is an ordinary character and does not start
    // quoting.
    QTest::addRow("quote inside an unquoted field")
        << QStringLiteral("a\"b,c,d,e\r\n") << QStringList{QStringLiteral("a\"b|c|d|e")};
    QTest::addRow("empty fields") << QStringLiteral("\"EOT\",,,\r\n")
                                  << QStringList{QStringLiteral("EOT|||")};
    // A record with only three fields continues on the next line, so "c" becomes its fourth field
    // instead of starting a new record.
    QTest::addRow("record over two lines")
        << QStringLiteral("\"1\",\"a\",\"b\"\r\n\"c\"\r\n\"2\",\"d\",\"e\",\"f\"\r\n")
        << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")};
    QTest::addRow("line break inside quotes")
        << QStringLiteral("\"1\",\"two\r\nlines\",\"x\",\"y\"\r\n\"2\",\"a\",\"b\",\"c\"\r\n")
        << QStringList{QStringLiteral("1|two\r\nlines|x|y"), QStringLiteral("2|a|b|c")};
    // A bare LF ends a line just as CR LF does.
    QTest::addRow("lone LF line ends") << QStringLiteral("1,a,b,c\n2,d,e,f\n")
                                       << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")};
    QTest::addRow("lone CR line ends") << QStringLiteral("1,a,b,c\r2,d,e,f\r")
                                       << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")};
    // LF followed by CR is two line ends. The empty line between them supplies the missing fourth
    // field of the short first record.
    QTest::addRow("LF CR is two line ends")
        << QStringLiteral("1,a,b\n\r2,d,e,f")
        << QStringList{QStringLiteral("1|a|b|"), QStringLiteral("2|d|e|f")};
    // Anything after a closing quote, up to the next separator, is dropped: "ab"cd gives ab, and
    // "e" followed by a space gives e.
    QTest::addRow("text after the closing quote dropped")
        << QStringLiteral("\"ab\"cd,\"e\" ,\"f\"g,h\r\n") << QStringList{QStringLiteral("ab|e|f|h")};
    // Inside quotes, two quotes stand for one. A field of four quotes therefore gives a single
    // quote, and the x after the last closing quote is dropped.
    QTest::addRow("doubled quote inside quotes is one quote")
        << QStringLiteral("\"say \"\"hi\"\" twice\",\"5\"\" floppy\",\"\"\"\",\"\"\"g\"\"\"x\r\n")
        << QStringList{QStringLiteral("say \"hi\" twice|5\" floppy|\"|\"g\"")};
    QTest::addRow("doubled quote then a comma stays in the field")
        << QStringLiteral("\"Quotes, \"\"Sayings\"\" & Co.\",b,c,d\r\n2,e,f,g\r\n")
        << QStringList{QStringLiteral("Quotes, \"Sayings\" & Co.|b|c|d"), QStringLiteral("2|e|f|g")};
    // Once four fields are read, the rest of the line is skipped, even a quoted field that runs
    // across a line break.
    QTest::addRow("rest of the line after four fields ignored")
        << QStringLiteral("1,a,b,c,,\r\n2,d,e,f,check spelling!,\"x,\r\ny\"\r\n3,g,h,i,\r\n")
        << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f"), QStringLiteral("3|g|h|i")};
    // Rows whose fields are all empty, quoted or not and with any number of separators, produce no
    // record.
    QTest::addRow("empty rows skipped")
        << QStringLiteral("1,a,b,c\r\n,,,\r\n\"\",\"\",\"\",\"\"\r\n,,,,,\r\n2,d,e,f\r\n,,,\r\n")
        << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")};
    // A leading line end is read as an empty first field. The record then continues on the next
    // line, so BOT moves to the second field and A falls beyond the fourth.
    QTest::addRow("a blank first line is read as it stands")
        << QStringLiteral("\r\nBOT,T,Q,A\r\n") << QStringList{QStringLiteral("|BOT|T|Q")};
    // A first record starting with BOT and followed by semicolons makes the semicolon the
    // separator for the whole text. Commas then become ordinary characters.
    QTest::addRow("semicolons after BOT")
        << QStringLiteral("\"BOT\";\"T, with a comma\";\"Question\";\"Answer\"\r\n1;a,b;\"c;d\";e;\r\n")
        << QStringList{QStringLiteral("BOT|T, with a comma|Question|Answer"), QStringLiteral("1|a,b|c;d|e")};
    QTest::addRow("tabs after BOT") << QStringLiteral("BOT\tT\tQuestion\tAnswer\r\n1\ta, b; c\t\"x\"\ty\r\n")
                                    << QStringList{QStringLiteral("BOT|T|Question|Answer"),
                                                   QStringLiteral("1|a, b; c|x|y")};
    // Without BOT no separator is detected, so the semicolons stay inside a single comma-separated
    // field.
    QTest::addRow("semicolons without BOT are text")
        << QStringLiteral("1;a;b;c\r\n") << QStringList{QStringLiteral("1;a;b;c|||")};
    // A quote left open takes everything to the end of the text, line breaks included. The fields
    // after it stay empty.
    QTest::addRow("open quote runs to the end")
        << QStringLiteral("\"1\",\"a,b\r\nc") << QStringList{QStringLiteral("1|a,b\r\nc||")};
    QTest::addRow("short record at the end") << QStringLiteral("1,a") << QStringList{QStringLiteral("1|a||")};
    // Trailing blank lines produce no record.
    QTest::addRow("blank lines at the end give no record")
        << QStringLiteral("1,a,b,c\r\n\r\n\r\n") << QStringList{QStringLiteral("1|a|b|c")};
    QTest::addRow("blank lines between records skipped")
        << QStringLiteral("1,a,b,c\r\n\r\n\n2,d,e\r\n")
        << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|")};
    // A blank line is skipped between records, but inside an unfinished record it becomes the
    // empty field that completes it.
    QTest::addRow("blank line inside a record is its empty field")
        << QStringLiteral("1,a,b\r\n\r\n2,d,e,f\r\n")
        << QStringList{QStringLiteral("1|a|b|"), QStringLiteral("2|d|e|f")};
    // Empty input produces no record at all.
    QTest::addRow("nothing") << QString() << QStringList();
    // A lone quote still produces one record, with all four fields empty.
    QTest::addRow("only a quote") << QStringLiteral("\"") << QStringList{QStringLiteral("|||")};
}

void TestFileTest::recordReader()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);

    RecordReader reader(text);
    QList<Record> read;
    // Every record takes at least one character, so more reads than characters means a reader that is stuck.
    while (!reader.atEnd() && read.size() <= text.size())
        read << reader.next();
    QCOMPARE(rows(read), records);
    // Called after the end, next() returns a record with four empty fields instead of failing.
    QCOMPARE(rows(QList<Record>{reader.next()}), QStringList{QStringLiteral("|||")});
}

// Rows put a text into the first and last fields of a record and say whether isBeginRecord and
// isEndRecord must accept it. Only exact, case-sensitive BOT or EOT without spaces count; BOR and
// EOR do not.
void TestFileTest::beginAndEndRecords_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("begins");
    QTest::addColumn<bool>("ends");

    const QString bot = QStringLiteral("BOT");
    const QString eot = QStringLiteral("EOT");
    QTest::addRow("BOT") << bot << QString() << true << false;
    QTest::addRow("lower case") << QStringLiteral("bot") << QStringLiteral("eot") << false << false;
    QTest::addRow("trailing blank") << QStringLiteral("BOT ") << QStringLiteral("EOT ") << false << false;
    QTest::addRow("leading blank") << QStringLiteral(" BOT") << QStringLiteral(" EOT") << false << false;
    QTest::addRow("results file") << QStringLiteral("BOR") << QStringLiteral("EOR") << false << false;
    // EOT in the first field makes an end record. Its empty last field shows the end check does
    // not rely on the fourth field.
    QTest::addRow("EOT first") << eot << QString() << false << true;
    QTest::addRow("EOT last") << QStringLiteral("1") << eot << false << true;
    QTest::addRow("BOT and EOT") << bot << eot << true << true;
}

void TestFileTest::beginAndEndRecords()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, begins);
    QFETCH(bool, ends);

    // The middle fields hold plain letters, so only first and last decide the outcome.
    const Record record{first, QStringLiteral("x"), QStringLiteral("y"), last};
    QCOMPARE(isBeginRecord(record), begins);
    // The extra check below puts last into the second field with every other field empty, so it
    // can pass only when last is EOT. Example: for the row "EOT first", last is empty, so false is
    // expected.
    QCOMPARE(isEndRecord(record), ends);
    // The end test looks at every field.
    QCOMPARE(isEndRecord(Record{QString(), last, QString(), QString()}),
             ends && last == QLatin1String("EOT"));
}

// Rows give file bytes, the title and questions readTestFile must return, and whether an end
// record was found. Reading stops at the first record that has EOT in any field.
void TestFileTest::readTestFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("endRecordFound");

    const QString multiply = QStringLiteral("Multiplication Single (4-9) - 102707 Test");
    // The fixture holds three questions after a begin record and ends with an end record.
    QTest::addRow("as written") << fixture("testfile_multiplication.csv") << multiply
                                << QStringList{QStringLiteral("1|Multiply : |4 x 4|16"),
                                               QStringLiteral("2|Multiply : |4 x 5|20"),
                                               QStringLiteral("3|Multiply : |4 x 6|24")}
                                << true;
    QTest::addRow("title with two commas")
        << QByteArray(
               "\"BOT\",\"Capitals, states, rivers\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n"
               "\"EOT\",,,\r\n")
        << QStringLiteral("Capitals, states, rivers") << QStringList{QStringLiteral("1|a|b|c")} << true;
    // EOT as the answer of question 2 makes that whole record the end, so only question 1 is kept
    // and question 3 is never reached.
    QTest::addRow("EOT as an answer ends the test before it")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n\"2\",\"d\",\"e\","
                      "\"EOT\"\r\n"
                      "\"3\",\"f\",\"g\",\"h\"\r\n\"EOT\",,,\r\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|a|b|c")} << true;
    // EOT as the fluid part ends the test as well, before its own question is kept.
    QTest::addRow("EOT as a fluid part ends the test too")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"EOT\",\"c\"\r\n\"EOT\",,,\r\n")
        << QStringLiteral("T") << QStringList() << true;
    // EOT as the title makes the begin record the end at once. The title is still returned and no
    // question is read.
    QTest::addRow("EOT as title gives no questions")
        << QByteArray("\"BOT\",\"EOT\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n\"EOT\",,,\r\n")
        << QStringLiteral("EOT") << QStringList() << true;
    // Any fields after EOT in the end record, and any record after it, are ignored.
    QTest::addRow("text after EOT in the end record")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n\"EOT\",\"x\","
                      "\"y\",\"z\"\r\n"
                      "\"2\",\"d\",\"e\",\"f\"\r\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|a|b|c")} << true;
    QTest::addRow("a record over two lines")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\"\r\n\"c\"\r\n\"2\",\"d\","
                      "\"e\",\"f\"\r\n"
                      "\"EOT\",,,\r\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")} << true;
    QTest::addRow("a line break inside a quoted field")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"What is\r\nthe capital of : "
                      "\",\"Ohio\",\"Columbus\"\r\n"
                      "\"EOT\",,,\r\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|What is\r\nthe capital of : |Ohio|Columbus")}
        << true;
    // Without an end record, every question up to the end of the file is kept, and endRecordFound
    // is false.
    QTest::addRow("no end record stops at the end of the file")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n\"2\",\"d\",\"e\","
                      "\"f\"\r\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|a|b|c"), QStringLiteral("2|d|e|f")} << false;
    QTest::addRow("no end record and blank lines after the last question")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n\r\n\r\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|a|b|c")} << false;
    // A begin record alone, without a line end, is a test with a title and no questions.
    QTest::addRow("only the begin record, no line end") << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"")
                                                        << QStringLiteral("T") << QStringList() << false;
    // A file cut inside the last question keeps that question with its missing fourth field empty.
    QTest::addRow("last question cut short")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b") << QStringLiteral("T")
        << QStringList{QStringLiteral("1|a|b|")} << false;
    // Unquoted fields keep their spaces and leading zeros, in the title as well as in the
    // questions.
    QTest::addRow("unquoted fields kept unchanged")
        << QByteArray("BOT, My Test ,Question,Answer\r\n1, 2 x 3 ,6.0,  006\r\nEOT,,,\r\n")
        << QStringLiteral(" My Test ") << QStringList{QStringLiteral("1| 2 x 3 |6.0|  006")} << true;
    QTest::addRow("lone LF line ends")
        << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\n\"1\",\"a\",\"b\",\"c\"\n\"EOT\",,,\n")
        << QStringLiteral("T") << QStringList{QStringLiteral("1|a|b|c")} << true;
    QTest::addRow("windows-1252") << fixture("testfile_cp1252.csv")
                                  << QStringLiteral("Caf\u00E9 \u201CQuiz\u201D")
                                  << QStringList{QStringLiteral("1|Price in \u20AC : |caf\u00E9|2")} << true;
    QTest::addRow("utf8 with mark") << fixture("testfile_utf8_bom.csv")
                                    << QStringLiteral("Caf\u00E9 \u201CQuiz\u201D")
                                    << QStringList{QStringLiteral("1|Price in \u20AC : |caf\u00E9|2")}
                                    << true;
    // Semicolons follow the quoted BOT. Byte 0x80 forces the Windows-1252 reading, so it becomes
    // the euro sign, and the comma in "2,50" stays text.
    QTest::addRow("semicolon-separated")
        << QByteArray("\"BOT\";\"Prices, in \x80\";\"Question\";\"Answer\"\r\n\"1\";\"Cost of : "
                      "\";\"tea\";\"2,50\"\r\n"
                      "\"EOT\";;;\r\n")
        << QStringLiteral("Prices, in \u20AC") << QStringList{QStringLiteral("1|Cost of : |tea|2,50")}
        << true;
    // A spreadsheet export adds a fifth column, a note in it, an empty row of separators, a blank
    // line and doubled quotes. None of them change the test.
    QTest::addRow("spreadsheet padding, a note, empty rows and doubled quotes")
        << QByteArray("BOT,\"Quotes, \"\"Sayings\"\" & Co.\",Question,Answer,\r\n1,Who said : "
                      ",\"\"\"Hi\"\"\",Ann,check!\r\n"
                      ",,,,\r\n\r\n2,Size : ,\"5\"\" floppy\",disk,\r\nEOT,,,,\r\n")
        << QStringLiteral("Quotes, \"Sayings\" & Co.")
        << QStringList{QStringLiteral("1|Who said : |\"Hi\"|Ann"),
                       QStringLiteral("2|Size : |5\" floppy|disk")}
        << true;
    QTest::addRow("utf8 without mark")
        << fixture("testfile_utf8.csv") << QStringLiteral("Caf\u00E9 \u201CQuiz\u201D")
        << QStringList{QStringLiteral("1|Price in \u20AC : |caf\u00E9|2")} << true;
    // The mark decides the encoding alone; bytes that are no UTF-8 after it are replacement characters.
    QTest::addRow("utf8 mark before bytes that are not utf8")
        << kBom +
               QByteArray(
                   "\"BOT\",\"Caf\xE9\",\"Question\",\"Answer\"\r\n\"1\",\"a\xE2\x82\",\"\xC3\",\"\xA9\"\r\n"
                   "\"EOT\",,,\r\n")
        << QStringLiteral("Caf\uFFFD") << QStringList{QStringLiteral("1|a\uFFFD\uFFFD|\uFFFD|\uFFFD")}
        << true;
    // A mark inside the text, even at the start of a field, is a character of it.
    QTest::addRow("utf8 mark at the start of fields")
        << QByteArray("\"BOT\",\"\xEF\xBB\xBFT\",\"Question\",\"Answer\"\r\n\xEF\xBB\xBF\xEF\xBB\xBF"
                      "1,"
                      "\"\xEF\xBB\xBF\"\"\","
                      "\xC3\xA9\xEF\xBB\xBF,d\r\n\"EOT\",,,\r\n")
        << QStringLiteral("\uFEFFT") << QStringList{QStringLiteral("\uFEFF\uFEFF1|\uFEFF\"|\u00E9\uFEFF|d")}
        << true;
}

// Each accepted file must also pass checkBeginRecord, so the quick check and the full read agree
// on every row.
void TestFileTest::readTestFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QStringList, questions);
    QFETCH(bool, endRecordFound);

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("test.csv"));
    QVERIFY(writeBytes(path, bytes));

    // The error message is read only for the QVERIFY2 text, which Qt Test shows when the check
    // fails.
    const Expected<TestFile> read_contents = quorbel::readTestFile(path);
    QVERIFY2(read_contents, qPrintable(read_contents.error().message));
    const TestFile &contents = *read_contents;
    QCOMPARE(contents.title, title);
    QCOMPARE(rows(contents.questions), questions);
    QCOMPARE(contents.endRecordFound, endRecordFound);
    QCOMPARE(outcomeOf(checkBeginRecord(path)), Outcome::Ok);
}

void TestFileTest::readDetails()
{
    // The trailing numbers are the physical line numbers that ReadDetails reports.
    const QByteArray bytes("\"BOT\";\"Caf\xC3\xA9 quotes\";\"Question\";\"Answer\";\r\n" // 1
                           "\"1\";\"say \"\"hi\"\"\";\"x\";\"a\";\r\n"                   // 2
                           "\r\n"                                                        // 3
                           ";;;;\r\n"                                                    // 4
                           "\"2\";\"b\";\"c\"\r\n"                                       // 5
                           "\"d\";note;\"more\"\r\n"                                     // 6
                           "\"3\";\"e\";\"f\";\"EOT\"\r\n"                               // 7
                           "\"4\";\"g\";\"h\";\"i\"\r\n"                                 // 8
                           "\"EOT\";;;\r\n");                                            // 9
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("details.csv"));
    QVERIFY(writeBytes(path, bytes));

    // Passing a ReadDetails collects what the read found: encoding, separator, the line where each
    // question starts, the end record and its line, the records after it, and a repair note for
    // each irregular line.
    ReadDetails details;
    const Expected<TestFile> read_contents = quorbel::readTestFile(path, &details);
    QVERIFY2(read_contents, qPrintable(read_contents.error().message));
    const TestFile &contents = *read_contents;
    QCOMPARE(rows(contents.questions),
             (QStringList{QStringLiteral("1|say \"hi\"|x|a"), QStringLiteral("2|b|c|d")}));
    // The é in the title is valid UTF-8 without a mark, so the encoding is plain Utf8.
    QVERIFY(details.encoding == TextEncoding::Utf8);
    QCOMPARE(details.separator, QChar(u';'));
    QCOMPARE(details.questionLines, (QVector<int>{2, 5}));
    QCOMPARE(details.endLine, 7);
    QCOMPARE(details.endRecord[3], QStringLiteral("EOT"));
    QCOMPARE(details.recordsAfterEnd, 2);

    // Each repair becomes "line kind text" so the list can be sorted and compared without
    // depending on the order repairs were logged.
    QStringList repairs;
    for (const RepairLine &repair : details.repairs)
        repairs << QStringLiteral("%1 %2 %3")
                       .arg(repair.line)
                       .arg(static_cast<int>(repair.kind))
                       .arg(repair.text);
    repairs.sort();
    const auto expected = [](int line, Repair kind, const QString &text = QString()) {
        return QStringLiteral("%1 %2 %3").arg(line).arg(static_cast<int>(kind)).arg(text);
    };
    QStringList expectedRepairs{
        expected(1, Repair::EmptyColumns), expected(2, Repair::DoubledQuote),
        expected(2, Repair::EmptyColumns), expected(3, Repair::BlankLine),
        expected(4, Repair::EmptyRecord),  expected(4, Repair::EmptyColumns),
        expected(5, Repair::SplitRecord),  expected(6, Repair::ExtraColumns, QStringLiteral("note"))};
    expectedRepairs.sort();
    QCOMPARE(repairs, expectedRepairs);

    // The loader's read, without details, gives the same test.
    const Expected<TestFile> plain = quorbel::readTestFile(path);
    // Reading with a details pointer must not change the questions or the title.
    QVERIFY(plain->questions == contents.questions);
    QCOMPARE(plain->title, contents.title);
}

// Builds one row for each of the two sheets times five export flavours, ten rows in all. Each row
// pairs the typed source with its CSV export and gives the separator and encoding the reader must
// detect.
void TestFileTest::spreadsheetExports_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("windows1252");

    const QString folder = QStringLiteral(QUORBEL_TEST_DATA "/spreadsheet/");
    const struct
    {
        const char *flavour;
        char16_t separator;
        bool windows1252;
    } flavours[] = {
        {"comma-utf8", u',', false},  {"comma-utf8-quoteall", u',', false},
        {"comma-cp1252", u',', true}, {"semicolon-cp1252-quoteall", u';', true},
        {"tab-utf8", u'\t', false},
    };
    // Sheet names are joined with the folder and a flavour to give paths like
    // "quotes.comma-utf8.csv".
    for (const char *name : {"quotes", "capitals"}) {
        for (const auto &flavour : flavours) {
            const QString base = folder + QLatin1String(name);
            QTest::addRow("%s %s", name, flavour.flavour)
                << base + QStringLiteral(".typed.txt")
                << base + u'.' + QLatin1String(flavour.flavour) + QStringLiteral(".csv")
                << QChar(flavour.separator) << flavour.windows1252;
        }
    }
}

// The typed file is the reference: tab-separated cells, one row per line, # lines as comments, and
// \n written as two characters standing for a line break.
void TestFileTest::spreadsheetExports()
{
    QFETCH(QString, typed);
    QFETCH(QString, csv);
    QFETCH(QChar, separator);
    QFETCH(bool, windows1252);

    // What was typed: the begin row gives the title, the question rows up to the
    // end row give the questions; empty rows and column E hold nothing for the test.
    QFile typedFile(typed);
    QVERIFY(typedFile.open(QIODevice::ReadOnly));
    QString title;
    QStringList expected;
    // Splitting on LF alone leaves any CR at the end of a cell, so the typed files are read as
    // LF-only text.
    const QStringList lines = QString::fromUtf8(typedFile.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // Empty and # lines are skipped before the cells are looked at.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList cells = line.split(u'\t');
        for (QString &cell : cells)
            cell.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        // Short rows are padded to four cells so a missing answer compares as an empty field.
        while (cells.size() < 4)
            cells << QString();
        // BOT gives the title, EOT stops collecting, and every other row is a question, whatever
        // stands beyond its fourth cell.
        if (cells[0] == QLatin1String("BOT"))
            title = cells[1];
        else if (cells[0] == QLatin1String("EOT"))
            break;
        else
            expected << cells.mid(0, 4).join(u'|');
    }
    QVERIFY(!expected.isEmpty());

    ReadDetails details;
    const Expected<TestFile> read_contents = quorbel::readTestFile(csv, &details);
    QVERIFY2(read_contents, qPrintable(read_contents.error().message));
    const TestFile &contents = *read_contents;
    QCOMPARE(contents.title, title);
    QCOMPARE(rows(contents.questions), expected);
    QVERIFY(contents.endRecordFound);
    QCOMPARE(details.separator, separator);
    // The encoding check only tells Windows-1252 from any other result, since the UTF-8 exports
    // may or may not carry a mark.
    QCOMPARE(details.encoding == TextEncoding::Windows1252, windows1252);
    QCOMPARE(outcomeOf(checkBeginRecord(csv)), Outcome::Ok);
}

// Rows give a file name, its bytes, the expected Outcome and the start of the reason after the
// quoted path. The names "missing", "folder" and "locked.csv" also pick a special setup in
// refusedFiles.
void TestFileTest::refusedFiles_data()
{
    QTest::addColumn<QString>(
        "name"); // in the temporary folder; made from bytes unless "missing" or "folder"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("status");
    QTest::addColumn<QString>("reason");

    // The shared reason for files whose first record is not an exact BOT record.
    const QString notATest = QStringLiteral("is not a test file: its first record does not begin with BOT.");
    QTest::addRow("lower-case bot") << QStringLiteral("bot.csv")
                                    << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n")
                                    << Outcome::NotATest << notATest;
    QTest::addRow("BOT with a blank")
        << QStringLiteral("blank.csv")
        << QByteArray("\"BOT \",\"T\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n") << Outcome::NotATest
        << notATest;
    QTest::addRow("blank before the quote")
        << QStringLiteral("lead.csv") << QByteArray(" \"BOT\",\"T\",\"Question\",\"Answer\"\r\n")
        << Outcome::NotATest << notATest;
    // A blank first line makes BOT the second field of the first record, so the file is refused.
    QTest::addRow("BOT on the second line")
        << QStringLiteral("second.csv") << QByteArray("\r\n\"BOT\",\"T\",\"Question\",\"Answer\"\r\n")
        << Outcome::NotATest << notATest;
    QTest::addRow("results file") << QStringLiteral("T_Team_85.71 percent_Results.csv")
                                  << fixture("testfile_results.csv") << Outcome::NotATest << notATest;
    QTest::addRow("unfinished results file")
        << QStringLiteral("Not Finished_T_Results.csv") << fixture("testfile_unfinished_results.csv")
        << Outcome::NotATest << notATest;
    // A lone mark counts as content, so the file is NotATest, not Empty.
    QTest::addRow("only a mark") << QStringLiteral("mark.csv") << kBom << Outcome::NotATest << notATest;
    // Only a file of zero bytes is Empty.
    QTest::addRow("empty") << QStringLiteral("empty.csv") << QByteArray() << Outcome::Empty
                           << QStringLiteral("is not a test file: it is empty.");
    QTest::addRow("missing") << QStringLiteral("missing") << QByteArray() << Outcome::CannotOpen
                             << QStringLiteral("cannot be opened: there is no such file.");
    QTest::addRow("folder") << QStringLiteral("folder") << QByteArray() << Outcome::CannotOpen
                            << QStringLiteral("cannot be opened: it is a folder, not a file.");
    // Only the common prefix of the reason is checked, since the text after it comes from the
    // system.
    QTest::addRow("unreadable") << QStringLiteral("locked.csv")
                                << QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"") << Outcome::CannotOpen
                                << QStringLiteral("cannot be opened: ");
}

void TestFileTest::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, status);
    QFETCH(QString, reason);

    TestEnvironment environment;
    QDir dir(environment.dir.path());
    QString path = dir.filePath(name);
    // "folder" creates a directory at the path, "missing" creates nothing, and every other name is
    // written from the row's bytes.
    if (name == QLatin1String("folder")) {
        QVERIFY(dir.mkdir(name));
    } else if (name != QLatin1String("missing")) {
        QVERIFY(writeBytes(path, bytes));
    }
    // Removing read permission does not stop the superuser, and on systems without Unix
    // permissions the row is skipped.
    if (name == QLatin1String("locked.csv")) {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("file permissions do not hold back the superuser");
#else
        QSKIP("taking away the right to read needs access lists here");
#endif
        // Only the owner's write permission is left, so opening for reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    // checkBeginRecord and the full read must give the same Outcome for each refused file.
    QCOMPARE(outcomeOf(checkBeginRecord(path)), status);
    const Expected<TestFile> contents = quorbel::readTestFile(path);
    QCOMPARE(outcomeOf(contents), status);
    // Every message starts with the native path in curly quotes followed by a space, and then the
    // reason.
    const QString named = QStringLiteral("\u201C%1\u201D ").arg(QDir::toNativeSeparators(path));
    QVERIFY2(contents.error().message.startsWith(named + reason), qPrintable(contents.error().message));
}

void TestFileTest::fifoIsRefusedWithoutWaiting()
{
#ifdef Q_OS_UNIX
    // Opening a pipe for reading waits for a writer that never comes.
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("pipe.csv"));
    // Mode 0600 makes the pipe readable and writable by the owner. No process ever opens it for
    // writing.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Both calls must come back with CannotOpen. Blocking on the open would hang the test run.
    QCOMPARE(outcomeOf(checkBeginRecord(path)), Outcome::CannotOpen);
    QCOMPARE(outcomeOf(quorbel::readTestFile(path)), Outcome::CannotOpen);
#else
    QSKIP("named pipes in a folder are a Unix matter");
#endif
}

// Rows check that the begin check looks only at the start of a file. The 200 KiB filler puts the
// rest of the first record well past that start.
void TestFileTest::beginCheckReadsOnlyTheStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("status");

    const QByteArray filler(200 * 1024, 'x');
    // BOT ends within the first bytes, so a title of 200 KiB does not matter.
    QTest::addRow("long test") << QByteArray("\"BOT\",\"") + filler +
                                      QByteArray("\",\"Question\",\"Answer\"\r\n")
                               << Outcome::Ok;
    // The first field is "BOT" followed by the filler, so it is not an exact BOT whether or not
    // its closing quote is ever seen.
    QTest::addRow("first field longer than the part read")
        << QByteArray("\"BOT") + filler + QByteArray("\",") << Outcome::NotATest;
    QTest::addRow("quote open to the end") << QByteArray("\"BOT") + filler << Outcome::NotATest;
    // An unquoted BOT is found at once, whatever follows it.
    QTest::addRow("unquoted BOT") << QByteArray("BOT,") + filler << Outcome::Ok;
    // A leading mark is skipped before BOT is looked for.
    QTest::addRow("utf8 mark") << kBom + QByteArray("\"BOT\",\"") + filler << Outcome::Ok;
    // UTF-8 without a mark, and a three-byte character across the end of the part read.
    QByteArray acrossTheCut("\"BOT\",\"");
    // The padding brings the text to 65535 bytes, so the euro's three bytes start on the last byte
    // of the first 64 KiB and run past it. The row name says that is where the part read ends.
    while (acrossTheCut.size() < 64 * 1024 - 1)
        acrossTheCut += 'x';
    // The check must not let a character cut at that boundary stop the start from being read as
    // UTF-8.
    acrossTheCut += QByteArray("\xE2\x82\xAC\",\"Question\",\"Answer\"\r\n");
    QTest::addRow("character across the end of the part read") << acrossTheCut << Outcome::Ok;
}

void TestFileTest::beginCheckReadsOnlyTheStart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, status);

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("long.csv"));
    QVERIFY(writeBytes(path, bytes));
    QCOMPARE(outcomeOf(checkBeginRecord(path)), status);
    // The whole read agrees with the check of the first record.
    QCOMPARE(outcomeOf(quorbel::readTestFile(path)), status);
}

void TestFileTest::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Outcome>("status");
    QTest::addColumn<QString>("name");

    // A file of exactly maxTestFileBytes is still read.
    QTest::addRow("at the limit") << maxTestFileBytes << Outcome::Ok << QStringLiteral("huge.csv");
    // One byte more is refused as TooLarge before it is parsed.
    QTest::addRow("one byte beyond") << maxTestFileBytes + 1 << Outcome::TooLarge
                                     << QStringLiteral("huge.csv");
    // A percent sign and a digit in a file's name stay as they are in the message.
    QTest::newRow("one byte beyond, a name with a percent sign")
        << maxTestFileBytes + 1 << Outcome::TooLarge << QStringLiteral("Quiz %1 of %2.csv");
}

void TestFileTest::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(Outcome, status);
    QFETCH(QString, name);

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(name);
    // A valid test is written first, so the limit is the only possible reason for refusal.
    QVERIFY(writeBytes(path, QByteArray("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n")));
    // A sparse file: large to the reader, nothing on disk.
    QVERIFY(QFile::resize(path, size));

    // At the limit, the zero bytes added by the resize come after the end record, so the title and
    // the end are still found.
    const Expected<TestFile> contents = quorbel::readTestFile(path);
    QCOMPARE(outcomeOf(contents), status);
    // A refused file's message starts with the quoted native path and "is not read: ".
    if (status == Outcome::TooLarge) {
        const QString named = QStringLiteral("\u201C%1\u201D ").arg(QDir::toNativeSeparators(path));
        QVERIFY2(contents.error().message.startsWith(named + QStringLiteral("is not read: ")),
                 qPrintable(contents.error().message));
    } else {
        QCOMPARE(contents->title, QStringLiteral("T"));
        QVERIFY(contents->endRecordFound);
    }
    // The begin check reads only the start, so the size is no reason to turn the file away there.
    QCOMPARE(outcomeOf(checkBeginRecord(path)), Outcome::Ok);
}

void TestFileTest::formatExactBytes()
{
    const QVector<Question> questions{
        {QStringLiteral("1"), QStringLiteral("Multiply : "), QStringLiteral("4 x 4"), QStringLiteral("16")},
        {QStringLiteral("2"), QStringLiteral("Price, in \u20AC : "), QStringLiteral("caf\u00E9"),
         QStringLiteral("2")},
    };
    // Every field is quoted except the empty ones in the end record, and lines end with CR LF. The
    // euro and é fit Windows-1252, so they are single bytes and no mark is written.
    const QByteArray expected(
        "\"BOT\",\"Multiplication Single (4-9) - 102707 Test\",\"Question\",\"Answer\"\r\n"
        "\"1\",\"Multiply : \",\"4 x 4\",\"16\"\r\n"
        "\"2\",\"Price, in \x80 : \",\"caf\xE9\",\"2\"\r\n"
        "\"EOT\",,,\r\n");
    QCOMPARE(formatTestFile(QStringLiteral("Multiplication Single (4-9) - 102707 Test"), questions),
             expected);
}

void TestFileTest::formatWithoutQuestions()
{
    // An empty question list still gives the begin record with its column names, followed by the
    // end record.
    QCOMPARE(formatTestFile(QStringLiteral("Empty"), {}),
             QByteArray("\"BOT\",\"Empty\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"));
}

void TestFileTest::formatOutsideWindows1252()
{
    const QVector<Question> questions{
        {QStringLiteral("1"), QStringLiteral("Letter : "), QStringLiteral("\u03A9"), QStringLiteral("Omega")},
        {QStringLiteral("2"), QStringLiteral("Letter : "), QStringLiteral("\u00E9"),
         QStringLiteral("e acute")},
    };
    // Ω has no Windows-1252 byte, so both Ω and é come out in UTF-8.
    const QByteArray bytes = formatTestFile(QStringLiteral("Greek"), questions);
    // One character outside the code page puts the whole file, not just its field, in UTF-8.
    QCOMPARE(bytes, kBom + QByteArray("\"BOT\",\"Greek\",\"Question\",\"Answer\"\r\n"
                                      "\"1\",\"Letter : \",\"\xCE\xA9\",\"Omega\"\r\n"
                                      "\"2\",\"Letter : \",\"\xC3\xA9\",\"e acute\"\r\n"
                                      "\"EOT\",,,\r\n"));

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("Greek.csv"));
    // A successful write returns an Expected<void> that holds a value.
    QVERIFY(writeTestFile(path, QStringLiteral("Greek"), questions).has_value());
    const Expected<TestFile> read_contents = quorbel::readTestFile(path);
    QVERIFY2(read_contents, qPrintable(read_contents.error().message));
    const TestFile &contents = *read_contents;
    QCOMPARE(contents.title, QStringLiteral("Greek"));
    QCOMPARE(rows(contents.questions), rows(questions));
}

void TestFileTest::roundTrip()
{
    QVector<Question> questions;
    const QStringList texts{QStringLiteral("The Capital of : "),
                            QStringLiteral(" blanks, and, commas "),
                            QStringLiteral("two\r\nlines"),
                            QStringLiteral("it's"),
                            QString(),
                            QStringLiteral("\u201Cquoted\u201D \u20AC5"),
                            QStringLiteral("bot"),
                            QStringLiteral("EOT "),
                            QStringLiteral("\u00C3\u00A9")};
    // Question i takes texts i, i+1 and i+2 modulo nine, so each text appears as stationary, fluid
    // and answer. Example: question 9 takes "Ã©", then wraps around to "The Capital of : " and "
    // blanks, and, commas ".
    for (int i = 0; i < texts.size(); ++i)
        questions.append({QString::number(i + 1), texts.at(i), texts.at((i + 1) % texts.size()),
                          texts.at((i + 2) % texts.size())});

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("Round.csv"));
    // The title contains commas, so it must be quoted to read back as one field.
    const Expected<void> result = writeTestFile(path, QStringLiteral("A, B and C"), questions);
    QVERIFY2(result.has_value(), qPrintable(result.error().message));
    QCOMPARE(result.error().message, QString());
    // The bytes on disk must be exactly what formatTestFile gives for the same input.
    QCOMPARE(fileBytes(path), formatTestFile(QStringLiteral("A, B and C"), questions));

    const Expected<TestFile> read_contents = quorbel::readTestFile(path);
    QVERIFY2(read_contents, qPrintable(read_contents.error().message));
    const TestFile &contents = *read_contents;
    QCOMPARE(contents.title, QStringLiteral("A, B and C"));
    QCOMPARE(rows(contents.questions), rows(questions));
    // Comparing whole Question values, not only four fields as rows does, also covers the parts
    // rows leaves out.
    QVERIFY(contents.questions == questions);
    QVERIFY(contents.endRecordFound);
}

void TestFileTest::quotesInsideFieldsRoundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // The importer and the converter hand over texts as other programs wrote them,
    // double quotes and all.
    QTest::addRow("quoted word") << QStringLiteral("T") << QStringLiteral("What is \"foo\", really?");
    QTest::addRow("quote alone") << QStringLiteral("T") << QStringLiteral("\"");
    QTest::addRow("two quotes") << QStringLiteral("T") << QStringLiteral("\"\"");
    QTest::addRow("quote at the start") << QStringLiteral("T") << QStringLiteral("\"x");
    QTest::addRow("quote at the end") << QStringLiteral("T") << QStringLiteral("x\"");
    QTest::addRow("quoted EOT") << QStringLiteral("T") << QStringLiteral("\"EOT\"");
    QTest::addRow("quote and line break") << QStringLiteral("T") << QStringLiteral("a\"\r\nb\",c");
    QTest::addRow("quote in the title") << QStringLiteral("The \"Big\" Quiz") << QStringLiteral("plain");
}

void TestFileTest::quotesInsideFieldsRoundTrip()
{
    QFETCH(QString, title);
    QFETCH(QString, text);

    QVector<Question> questions;
    // Each question carries the quoted text as both its stationary part and its answer. A quoted
    // "EOT" must therefore read back as text, not as an end record.
    for (int i = 1; i <= 3; ++i)
        questions.append({QString::number(i), text, QStringLiteral("fluid %1").arg(i), text});

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("Quotes.csv"));
    const Expected<void> result = writeTestFile(path, title, questions);
    QVERIFY2(result.has_value(), qPrintable(result.error().message));

    const Expected<TestFile> read_contents = quorbel::readTestFile(path);
    QVERIFY2(read_contents, qPrintable(read_contents.error().message));
    QCOMPARE(read_contents->title, title);
    QCOMPARE(rows(read_contents->questions), rows(questions));
    QVERIFY(read_contents->endRecordFound);
}

void TestFileTest::oneEncodingForALongFile_data()
{
    QTest::addColumn<QString>("late");
    QTest::addColumn<bool>("windows1252");

    // Only the last question reaches beyond ASCII, long after the first piece went out.
    QTest::addRow("euro sign") << QStringLiteral("\u20AC5") << true;
    QTest::addRow("greek") << QStringLiteral("\u0396\u03C9\u03AE") << false;
    QTest::addRow("letters whose bytes read as utf8") << QStringLiteral("\u00C3\u00A9") << false;
    QTest::addRow("all ascii") << QStringLiteral("plain") << true;
}

void TestFileTest::oneEncodingForALongFile()
{
    QFETCH(QString, late);
    QFETCH(bool, windows1252);

    QVector<Question> questions;
    // The expected text is built by hand in the written form: every field quoted, CR LF line ends
    // and the end record.
    QString text = QStringLiteral("\"BOT\",\"Long\",\"Question\",\"Answer\"\r\n");
    // 5000 questions make the output long, and only question 5000 can hold a character beyond
    // ASCII.
    for (int i = 1; i <= 5000; ++i) {
        const Question q{QString::number(i), QStringLiteral("The Capital of : "),
                         QStringLiteral("State %1").arg(i),
                         i == 5000 ? late : QStringLiteral("City %1").arg(i)};
        questions.append(q);
        // The four-argument arg() fills all placeholders in one pass, so a % inside a field is
        // never filled in again.
        text +=
            QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\"\r\n").arg(q.number, q.stationary, q.fluid, q.answer);
    }
    text += QStringLiteral("\"EOT\",,,\r\n");

    const QByteArray bytes = formatTestFile(QStringLiteral("Long"), questions);
    // encodeText looks at the whole text at once, so formatTestFile must reach the same encoding
    // even though it settles it only after the last question.
    QCOMPARE(bytes, quorbel::encodeText(text));
    // A mark appears exactly when the result is not Windows-1252.
    QCOMPARE(bytes.startsWith(kBom), !windows1252);

    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("Long.csv"));
    const Expected<void> result = writeTestFile(path, QStringLiteral("Long"), questions);
    QVERIFY2(result.has_value(), qPrintable(result.error().message));
    QCOMPARE(fileBytes(path), bytes);
    // The file on disk must also read back as the same questions.
    QVERIFY(quorbel::readTestFile(path)->questions == questions);
}

namespace {

QVector<Question> questionsWithOwnParts()
{
    // Four questions with different own parts: the first has three wrong choices (one with quotes,
    // one with Ω) and a category, the second has one wrong choice and no category, the third has a
    // category only, and the fourth is plain with a line break in its fluid part.
    return {
        {QStringLiteral("1"),
         QStringLiteral("Capital of : "),
         QStringLiteral("France"),
         QStringLiteral("Paris"),
         {QStringLiteral("Lyon"), QStringLiteral("say \"Nice\""), QStringLiteral("Ωmega")},
         QStringLiteral("Europe")},
        {QStringLiteral("2"),
         QStringLiteral("Is it : "),
         QStringLiteral("1 + 1 = 2"),
         QStringLiteral("True"),
         {QStringLiteral("False")}},
        {QStringLiteral("3"),
         QStringLiteral("Capital of : "),
         QStringLiteral("Peru"),
         QStringLiteral("Lima"),
         {},
         QStringLiteral("Americas")},
        {QStringLiteral("4"), QStringLiteral("Plain"), QStringLiteral("two\r\nlines"), QStringLiteral("x")},
    };
}

} // namespace

void TestFileTest::ownPartsRoundTrip()
{
    const QVector<Question> questions = questionsWithOwnParts();
    // The rules add a 20-minute limit and a draw of two per category, which must appear as setting
    // fields in the first row.
    TestRules rules;
    rules.timeLimitMinutes = 20;
    rules.draw = 2;
    rules.drawPerCategory = true;
    // Ω forces UTF-8 with a mark. The first row names three wrong-choice columns and a Category
    // column before the settings.
    const QByteArray bytes = formatTestFile(QStringLiteral("Mixed"), questions, rules);
    QVERIFY(
        bytes.startsWith("\xEF\xBB\xBF\"BOT\",\"Mixed\",\"Question\",\"Answer\",\"Wrong choice 1\",\"Wrong "
                         "choice 2\",\"Wrong choice 3\",\"Category\",\"Time limit: 20\",\"Draw: 2 per "
                         "category\"\r\n\"1\",\"Capital of : \",\"France\",\"Paris\",\"Lyon\",\"say "
                         "\"\"Nice\"\"\",\"Ωmega\",\"Europe\"\r\n"));

    // TestFileBytes lets the bytes be read straight from memory, with no file on disk.
    TestFileBytes read;
    read.path = QStringLiteral("Mixed.csv");
    read.bytes = bytes;
    ReadDetails details;
    const Expected<TestFile> contents = quorbel::readTestFile(read, &details);
    QVERIFY2(contents, qPrintable(contents.error().message));
    QCOMPARE(rows(contents->questions), rows(questions));
    QVERIFY(contents->questions == questions);
    QVERIFY(contents->rules == rules);
    // ownParts records that the first row switched on the extra columns.
    QVERIFY(details.ownParts);
    // The settings are listed as the text of their fields, in the order they were written, and
    // none of them is unknown.
    QCOMPARE(details.settings,
             QStringList({QStringLiteral("Time limit: 20"), QStringLiteral("Draw: 2 per category")}));
    QCOMPARE(details.unknownSettings, QStringList());
    // The written columns are what the reader expects: nothing of them is passed over.
    for (const RepairLine &repair : std::as_const(details.repairs))
        QVERIFY2(repair.kind != Repair::ExtraColumns && repair.kind != Repair::EmptyColumns,
                 qPrintable(QString::number(repair.line)));

    // Without own parts or rules, a test is written exactly as it always was.
    QVector<Question> plain = questions;
    // Clearing every wrong choice and category, and passing no rules, must give the plain
    // four-column form.
    for (Question &q : plain) {
        q.wrongChoices.clear();
        q.category.clear();
    }
    QVERIFY(formatTestFile(QStringLiteral("Mixed"), plain)
                .startsWith("\"BOT\",\"Mixed\",\"Question\",\"Answer\"\r\n\"1\",\"Capital of : "
                            "\",\"France\",\"Paris\"\r\n"));
}

// A program that reads four fields a record and passes over the rest of each line
// reads a test with own parts as the plain test it holds, and nothing more.
void TestFileTest::ownPartsReadAsAPlainTestByFourFields()
{
    // Questions with own parts and rules are written and then read back by a bare RecordReader,
    // which keeps four fields per record.
    const QVector<Question> questions = questionsWithOwnParts();
    TestRules rules;
    rules.timeLimitMinutes = 5;
    rules.draw = 3;
    // A RecordReader is built straight from the formatted bytes.
    RecordReader reader(formatTestFile(QStringLiteral("Mixed"), questions, rules));
    // The first record is the begin record, with the title as its second field.
    const Record begin = reader.next();
    QVERIFY(isBeginRecord(begin));
    QCOMPARE(begin[1], QStringLiteral("Mixed"));
    for (const Question &question : questions) {
        QVERIFY(!reader.atEnd());
        const Record record = reader.next();
        // Each record must hold exactly the four plain parts. The wrong choices, category and
        // settings all fall beyond the fourth field.
        QCOMPARE(record, (Record{question.number, question.stationary, question.fluid, question.answer}));
        QVERIFY(!isEndRecord(record));
    }
    // The end record comes right after the last question, and nothing readable is left after it.
    QVERIFY(isEndRecord(reader.next()));
    QVERIFY(reader.atEnd());
}

// Rows give typed file bytes and what the first question's own parts and the time limit must
// become.
void TestFileTest::ownPartsColumns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("wrongChoices"); // of the first question
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("timeLimit");

    QTest::addRow("typed in a spreadsheet, marker in any case")
        << QByteArray(
               "BOT,T,, , wrong CHOICE 1 ,,,,Time limit: 15 minutes\r\n1,S,F,A,W1,,W3,Cat,note\r\nEOT,,,\r\n")
        << QStringList{QStringLiteral("W1"), QStringLiteral("W3")} << QStringLiteral("Cat") << 15;
    // The semicolon separator works for the own-part columns too. All three wrong-choice cells are
    // empty, so the list is empty, while the category K is kept.
    QTest::addRow("semicolons")
        << QByteArray(
               "BOT;T;;;Wrong choice 1;Wrong choice 2;Wrong choice 3;Category\r\n1;S;F;A;;;;K\r\nEOT;;;\r\n")
        << QStringList() << QStringLiteral("K") << 0;
    // Without the marker in the begin row, column E is only a note, and the question's extra cells
    // are passed over.
    QTest::addRow("a note in column E without the marker stays a note")
        << QByteArray("BOT,T,,,my notes\r\n1,S,F,A,W1,W2,W3,Cat\r\nEOT,,,\r\n") << QStringList() << QString()
        << 0;
    // The marker counts only in the begin record; in a question row it turns nothing on.
    QTest::addRow("the marker in a question row turns nothing on")
        << QByteArray("BOT,T,,\r\n1,S,F,A,Wrong choice 1,W2\r\nEOT,,,\r\n") << QStringList() << QString()
        << 0;
    // The record starts as "1,S" and ends on the next line. Fields after the fourth continue from
    // that last line, so W1 and W2 land in columns E and F.
    QTest::addRow("a record split over lines keeps the columns of its last line")
        << QByteArray("BOT,T,,,Wrong choice 1\r\n1,S\r\nF,A,W1,W2\r\nEOT,,,\r\n")
        << QStringList{QStringLiteral("W1"), QStringLiteral("W2")} << QString() << 0;
}

void TestFileTest::ownPartsColumns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, wrongChoices);
    QFETCH(QString, category);
    QFETCH(int, timeLimit);
    TestFileBytes read;
    read.path = QStringLiteral("Typed.csv");
    read.bytes = bytes;
    const Expected<TestFile> contents = quorbel::readTestFile(read);
    QVERIFY2(contents, qPrintable(contents.error().message));
    // Every row holds exactly one question.
    QCOMPARE(contents->questions.size(), 1);
    const Question &first = contents->questions.constFirst();
    QCOMPARE(first.stationary, QStringLiteral("S"));
    QCOMPARE(first.answer, QStringLiteral("A"));
    QCOMPARE(first.wrongChoices, wrongChoices);
    QCOMPARE(first.category, category);
    // A file without a time-limit setting leaves timeLimitMinutes at 0.
    QCOMPARE(contents->rules.timeLimitMinutes, timeLimit);
}

// Rows give a setting field, whether readSetting accepts it, and the rule values that follow. A
// refused field leaves every rule at its default.
void TestFileTest::settings_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("understood");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("perCategory");

    QTest::addRow("time limit") << QStringLiteral("Time limit: 20") << true << 20 << 0 << false;
    // Case is ignored, spaces may surround the words and the colon, and a trailing "Minutes" is
    // allowed.
    QTest::addRow("minutes and any case")
        << QStringLiteral(" time LIMIT :45 Minutes ") << true << 45 << 0 << false;
    // The time limit is refused above 1440 minutes and at 0.
    QTest::addRow("a day at most") << QStringLiteral("Time limit: 1441") << false << 0 << 0 << false;
    QTest::addRow("no time") << QStringLiteral("Time limit: 0") << false << 0 << 0 << false;
    // Only whole minutes are accepted.
    QTest::addRow("decimal") << QStringLiteral("Time limit: 1.5") << false << 0 << 0 << false;
    QTest::addRow("draw") << QStringLiteral("Draw: 10") << true << 0 << 10 << false;
    // "per category" after the number turns on drawPerCategory.
    QTest::addRow("draw per category") << QStringLiteral("Draw: 2 per category") << true << 0 << 2 << true;
    // Draw counts are unsigned digits, so both a minus and a plus sign make the field refused.
    QTest::addRow("negative draw") << QStringLiteral("Draw: -3") << false << 0 << 0 << false;
    QTest::addRow("plus sign") << QStringLiteral("Draw: +3") << false << 0 << 0 << false;
    QTest::addRow("unknown name") << QStringLiteral("Colour: red") << false << 0 << 0 << false;
    QTest::addRow("no colon") << QStringLiteral("Draw 10") << false << 0 << 0 << false;
}

void TestFileTest::settings()
{
    QFETCH(QString, field);
    QFETCH(bool, understood);
    TestRules rules;
    // readSetting returns whether it understood the field and changes rules only when it did.
    QCOMPARE(readSetting(field, rules), understood);
    // QTEST compares against the current row's column of that name without a separate QFETCH.
    QTEST(rules.timeLimitMinutes, "timeLimit");
    QTEST(rules.draw, "draw");
    QTEST(rules.drawPerCategory, "perCategory");
    if (understood) {
        // What is read is written back in the one form the writer uses, which reads the same.
        TestRules again;
        // settingFields gives the fields the writer would emit. Each one must be understood, and
        // together they must rebuild the same rules.
        for (const QString &written : settingFields(rules))
            QVERIFY(readSetting(written, again));
        QVERIFY(again == rules);
    }
}

// A picture, its description and a sound take three columns after the category, named on
// the first row before the settings; a test without them keeps its columns as they were.
void TestFileTest::mediaColumnsRoundTrip()
{
    // Question 2 gets a picture with a quoted description and question 3 gets a sound path with a
    // backslash. The other questions have no media.
    QVector<Question> questions = questionsWithOwnParts();
    questions[1].picture = QStringLiteral("pictures/flag.png");
    questions[1].pictureDescription = QStringLiteral("A red flag, \"waving\"");
    questions[2].sound = QStringLiteral("sounds\\lima.ogg");
    TestRules rules;
    rules.draw = 3;
    const QByteArray bytes = formatTestFile(QStringLiteral("Media"), questions, rules);
    // The media columns come after Category and before the settings in the first row.
    QVERIFY(bytes.contains("\"Category\",\"Picture\",\"Picture description\",\"Sound\",\"Draw: 3\"\r\n"));
    TestFileBytes read;
    read.path = QStringLiteral("Media.csv");
    read.bytes = bytes;
    const Expected<TestFile> contents = quorbel::readTestFile(read);
    QVERIFY2(contents, qPrintable(contents.error().message));
    // media records that the file has media columns.
    QVERIFY(contents->media);
    QVERIFY(contents->questions == questions);
    QVERIFY(contents->rules == rules);
    // Read four fields a row, it is the same plain test.
    RecordReader plain(bytes);
    // Skips the begin record so the loop starts at question 1.
    plain.next();
    for (const Question &question : std::as_const(questions))
        QCOMPARE(plain.next(),
                 (Record{question.number, question.stationary, question.fluid, question.answer}));
    // Without media the columns stop at the category.
    QVERIFY(!formatTestFile(QStringLiteral("Media"), questionsWithOwnParts(), rules).contains("Picture"));
}

// Rows give a path relative to a test's folder, whether mediaFilePath accepts it, and a word the
// refusal message must contain.
void TestFileTest::mediaFilePath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("why"); // the start of the refusal
    QTest::addRow("beside the test") << QStringLiteral("flag.png") << true << QString();
    QTest::addRow("below it") << QStringLiteral("pictures/map.png") << true << QString();
    // A backslash works as a folder separator, so this path resolves under pictures.
    QTest::addRow("a Windows path below it") << QStringLiteral("pictures\\map.png") << true << QString();
    QTest::addRow("up and out") << QStringLiteral("../secret.png") << false << QStringLiteral("leaves");
    // Any ".." is refused, even one that leads back inside the folder.
    QTest::addRow("up and back in") << QStringLiteral("pictures/../flag.png") << false
                                    << QStringLiteral("leaves");
    // Absolute paths, drive letters and network shares are all refused as leaving the folder.
    QTest::addRow("absolute") << QStringLiteral("/etc/passwd") << false << QStringLiteral("leaves");
    QTest::addRow("a drive") << QStringLiteral("C:\\x.png") << false << QStringLiteral("leaves");
    QTest::addRow("a share") << QStringLiteral("\\\\server\\x.png") << false << QStringLiteral("leaves");
    // out.png is a link to a file outside the folder, so the target of a link is checked, not only
    // its name.
    QTest::addRow("a link that points out") << QStringLiteral("out.png") << false << QStringLiteral("leaves");
    QTest::addRow("missing") << QStringLiteral("gone.png") << false << QStringLiteral("is not there");
    QTest::addRow("a folder") << QStringLiteral("pictures") << false << QStringLiteral("is not a file");
    // huge.png is one byte over maxMediaFileBytes.
    QTest::addRow("too large") << QStringLiteral("huge.png") << false << QStringLiteral("is larger than");
}

void TestFileTest::mediaFilePath()
{
    QFETCH(QString, relative);
    QFETCH(bool, taken);
    QFETCH(QString, why);
    // A fresh QTemporaryDir is used instead of TestEnvironment, so that secret.png can sit just
    // outside the test folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("test"));
    // mkpath creates both the test folder and its pictures subfolder.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/pictures")));
    for (const QString &name :
         {QStringLiteral("flag.png"), QStringLiteral("pictures/map.png"), QStringLiteral("secret.png")}) {
        // secret.png goes in the parent of the test folder; the other two files go inside it.
        QFile file(name == QLatin1String("secret.png") ? dir.filePath(name) : folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG");
    }
    // The link sits inside the folder but points at the file outside it.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.png")), folder + QStringLiteral("/out.png")));
    QFile huge(folder + QStringLiteral("/huge.png"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(maxMediaFileBytes + 1)); // sparse: costs no disk
    huge.close();

    // mediaFilePath takes the test's folder and the path as written in the file.
    const Expected<QString> found = quorbel::mediaFilePath(folder, relative);
    // Each row must either succeed or fail as its taken column says.
    QCOMPARE(found.has_value(), taken);
    // An accepted path is a canonical path inside the canonical folder. A failure must name its
    // reason.
    if (taken)
        QVERIFY2(found->startsWith(QFileInfo(folder).canonicalFilePath() + u'/'), qPrintable(*found));
    else
        QVERIFY2(found.error().message.contains(why), qPrintable(found.error().message));
}

void TestFileTest::writeReplacesExistingFile()
{
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("Same.csv"));
    // The old file is 4096 bytes, much longer than the new content, so any leftover tail would
    // show in the comparison.
    QVERIFY(writeBytes(path, QByteArray(4096, 'z')));

    QVERIFY(writeTestFile(path, QStringLiteral("Same"), {}).has_value());
    // Only the new bytes remain.
    QCOMPARE(fileBytes(path), QByteArray("\"BOT\",\"Same\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"));
    // Only the target file is left in the folder, with no temporary file beside it.
    QCOMPARE(entriesOf(environment.dir.path()), QStringList{QStringLiteral("Same.csv")});
}

void TestFileTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("size");

    // Below and above QFileDevice's write buffer, should the writer ever buffer again.
    QTest::addRow("fails on flush") << 10000;
    // One mebibyte is far above any write buffer, so the failure happens during the write itself.
    QTest::addRow("fails on write") << 1024 * 1024;
}

void TestFileTest::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    // Both sizes are above the 4096 passed to FileSizeLimit below.
    QFETCH(int, size);

    TestEnvironment environment;
    const QString folder = environment.dir.path();
    const QString path = QDir(folder).filePath(QStringLiteral("Old.csv"));
    const QByteArray old("\"BOT\",\"Old\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n");
    QVERIFY(writeBytes(path, old));

    // result is declared outside the block so it outlives the FileSizeLimit. The limit ends with
    // the block, before the later checks read the file and list the folder.
    Expected<void> result;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        // The atomic save is expected to fail while the limit is in force.
        result = saveFileAtomically(path, QByteArray(size, 'n'));
    }

    // A failed save returns no value.
    QVERIFY(!result.has_value());
    // The system's own reason, not "Unknown error".
    QCOMPARE(result.error().message, QStringLiteral("\u201C%1\u201D cannot be written: %2.")
                                         .arg(QDir::toNativeSeparators(path), qt_error_string(EFBIG)));
    // The old file keeps its bytes.
    QCOMPARE(fileBytes(path), old);
    // The failed save leaves no partial or temporary file behind.
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("Old.csv")});
#else
    QSKIP("a file-size limit is a Unix matter");
#endif
}

void TestFileTest::writeRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    const QString notAFile =
        QStringLiteral("something other than an ordinary file (a device or a pipe) is in the way.");
    // A directory with the target's name must be refused with its own reason.
    QTest::addRow("folder") << QStringLiteral("folder")
                            << QStringLiteral("a folder of that name is in the way.");
#ifdef Q_OS_UNIX
    // A link to a pipe of our own stands for a link to a device: should the check
    // ever fail under the superuser, no real device gets replaced.
    QTest::addRow("link to a pipe") << QStringLiteral("pipe link") << notAFile;
    // A named pipe at the target path must be refused without being replaced or opened.
    QTest::addRow("named pipe") << QStringLiteral("fifo") << notAFile;
#endif
}

void TestFileTest::writeRefusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    TestEnvironment environment;
    const QString folder = environment.dir.path();
    const QString path = QDir(folder).filePath(QStringLiteral("Caps.csv"));
    // The folder case makes a directory named Caps.csv. The other cases make a pipe, either at the
    // path itself or beside it with a symbolic link at the path.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("Caps.csv")));
    } else {
#ifdef Q_OS_UNIX
        const bool linked = kind == QLatin1String("pipe link");
        const QString pipe = linked ? QDir(folder).filePath(QStringLiteral("pipe")) : path;
        // Mode 0600 keeps the pipe to its owner.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (linked)
            QVERIFY(QFile::link(pipe, path));
#endif
    }
    // The folder's entries are recorded before the write, so the check afterwards can show nothing
    // was added or removed.
    const QStringList before = entriesOf(folder);

    // An empty question list is enough, since the refusal must come before any content matters.
    const Expected<void> result = writeTestFile(path, QStringLiteral("Caps"), {});
    QVERIFY(!result.has_value());
    QCOMPARE(
        result.error().message,
        QStringLiteral("\u201C%1\u201D cannot be written: %2").arg(QDir::toNativeSeparators(path), reason));
    // What was there is there still, unchanged, and nothing was left beside it.
    const QFileInfo after(path);
    // The directory is still a directory, and the link is still a link.
    QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
    QCOMPARE(after.isSymLink(), kind == QLatin1String("pipe link"));
    // Nothing at the path has become an ordinary file.
    QVERIFY(!after.isFile());
    QCOMPARE(entriesOf(folder), before);
}

void TestFileTest::writeIntoMissingFolderFails()
{
    TestEnvironment environment;
    // The NewTest folder is never created, so the target's parent does not exist.
    const QString folder = QDir(environment.dir.path()).filePath(QStringLiteral("NewTest"));
    const QString path = QDir(folder).filePath(QStringLiteral("T.csv"));

    // writeTestFile must fail instead of creating the parent folder.
    const Expected<void> result = writeTestFile(path, QStringLiteral("T"), {});
    QVERIFY(!result.has_value());
    QVERIFY2(result.error().message.startsWith(
                 QStringLiteral("\u201C%1\u201D cannot be written: ").arg(QDir::toNativeSeparators(path))),
             qPrintable(result.error().message));
    // The folder is still absent and nothing else was made in the environment.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(entriesOf(environment.dir.path()).isEmpty());
}

namespace {
// A field as a spreadsheet quotes it: in double quotes, each one inside doubled.
QByteArray quotedBytes(const QByteArray &text)
{
    QByteArray doubled = text;
    // Each quote is doubled first. Example: a"b becomes "a""b" once the outer quotes are added.
    doubled.replace('"', QByteArray("\"\""));
    return '"' + doubled + '"';
}
} // namespace

void TestFileTest::textsAcrossBlocks_data()
{
    // Characters, each as a string: some take two UTF-16 units.
    QTest::addColumn<QStringList>("alphabet");
    QTest::addColumn<bool>("windows1252");
    QTest::addColumn<int>("records");
    // 300 records give fields of many lengths. The quote and comma inside the fields test quoting
    // across block edges.
    QTest::addRow("ASCII") << QStringList{"a", "b", "\"", "c", ",", "d"} << false << 300;
    // Pairs of quotes at every place in sixteen bytes, and on both sides of their edges.
    QTest::addRow("ASCII, quotes in runs")
        << QStringList{"\"", "\"", "\"", "a", "\"", "b", "c"} << false << 300;
    // A run of quotes mixed with é in Windows-1252 places quote pairs around multi-byte boundaries
    // of the decoded text.
    QTest::addRow("Windows-1252, quotes in runs")
        << QStringList{"\"", "\"", "\u00E9", "\"", "z"} << true << 300;
    QTest::addRow("Windows-1252") << QStringList{"\u00E9", "\u20AC", "\"", "x", ";"} << true << 300;
    QTest::addRow("UTF-8") << QStringList{"\u00E9", "\u20AC", "\"", "x"} << false << 300;
    // The emoji takes two UTF-16 units, so a field length can go one unit past its target.
    QTest::addRow("UTF-8 beyond the first plane")
        << QStringList{QStringLiteral("\U0001F600"), "\"", "y", "\u00E9"} << false << 300;
    // Megabytes of text, which a reader writes into one block of about their size.
    QTest::addRow("ASCII, megabytes") << QStringList{"a", "b", "\"", "c", ",", "d"} << false << 12000;
    // 12000 records reach megabytes of text.
    QTest::addRow("Windows-1252, megabytes")
        << QStringList{"\u00E9", "\u20AC", "\"", "x", ";"} << true << 12000;
}

// Texts are written one after another into shared blocks: fields of every length,
// doubled quotes among them, cross the blocks' ends and the length beyond which a
// text has a string of its own, and read back unchanged and independent.
void TestFileTest::textsAcrossBlocks()
{
    // Builds comma-separated records whose second field cycles through the alphabet. The field
    // length runs over 0 to 699 units, so fields cross many block ends.
    QFETCH(QStringList, alphabet);
    QFETCH(bool, windows1252);
    QFETCH(int, records);
    // Windows-1252 rows encode every character to its single byte; the others use UTF-8.
    const auto encoded = [&](const QString &text) {
        return windows1252 ? toWindows1252(text) : text.toUtf8();
    };
    QByteArray bytes;
    QStringList expected;
    for (int i = 0; i < records; ++i) {
        QString text;
        // Example: record 19 gives 703 modulo 700, so a field of 3 units.
        const int length = (i * 37) % 700;
        // Starting the alphabet at i shifts which character opens each field. The loop stops once
        // the length is reached, so a two-unit character can go one past it.
        for (int k = 0; text.size() < length; ++k)
            text += alphabet.at((i + k) % alphabet.size());
        const QString number = QString::number(i);
        // Every third record ends with a lone quote. The others end with the first i modulo 4
        // letters, so record 4 has an empty last field.
        const QString last = i % 3 == 0 ? QStringLiteral("\"") : alphabet.mid(0, i % 4).join(QString());
        bytes +=
            encoded(number) + ',' + quotedBytes(encoded(text)) + ",x," + quotedBytes(encoded(last)) + "\r\n";
        expected << QStringList{number, text, QStringLiteral("x"), last}.join(u'|');
    }
    // The Windows-1252 bytes must fail UTF-8 validation, or the reader would decode them as UTF-8.
    if (windows1252)
        QVERIFY(!isValidUtf8(bytes));
    // The reader lives in an inner block, so every record read outlives it.
    QList<Record> read;
    {
        RecordReader reader(bytes);
        // The loop stops one past the expected count, so a reader that never reaches its end
        // cannot loop forever.
        while (!reader.atEnd() && read.size() <= expected.size())
            read << reader.next();
    }
    QCOMPARE(rows(read), expected);
    // Every non-empty field must end with a zero unit right after its last character. Qt strings
    // guarantee this, so fields cut out of a shared block must keep it too.
    for (const Record &record : read) {
        for (const QString &field : record)
            QVERIFY(field.isEmpty() || field.utf16()[field.size()] == 0); // ends as every string of Qt
    }
    // A text changed leaves its neighbours in the block as they were. They are held to
    // the texts written, not to copies of the strings read, which would share the block.
    const auto field = [&](int record, int column) { return expected.at(record).split(u'|').at(column); };
    // Appending, prepending and writing one character change three fields in place. Each must copy
    // its own data and leave the shared block alone.
    read[10][1] += QStringLiteral("changed");
    read[11][1].prepend(u'!');
    // The last field of record 11 is empty for some alphabets, so it is changed only when it has a
    // first character.
    if (!read[11][3].isEmpty())
        read[11][3][0] = u'?';
    // The changed fields are compared against the written texts, since copies of the read strings
    // would share the same block.
    QCOMPARE(read[10][1], field(10, 1) + QStringLiteral("changed"));
    QCOMPARE(read[11][1], u'!' + field(11, 1));
    // Records on both sides of the changed ones, and the untouched fields of records 10 and 11,
    // must still read as written.
    QCOMPARE(rows(read.mid(12)), expected.mid(12));
    QCOMPARE(rows(read.first(10)), expected.first(10));
    QCOMPARE(read[10][2], field(10, 2));
    QCOMPARE(read[11][2], field(11, 2));
}

void TestFileTest::repeatedTextsOwnTheirCount_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("kept");
    // Eight rows: for each of the four columns, one copy kept and three copies kept.
    for (int column = 0; column < 4; ++column) {
        QTest::addRow("column %d, one kept", column + 1) << column << 1;
        QTest::addRow("column %d, three kept", column + 1) << column << 3;
    }
}

// A text repeated from record to record is shared by every copy; once the reader is
// gone, the copies alone hold it, so that the last one left may be changed in place
// and a change to one leaves the others as they were.
void TestFileTest::repeatedTextsOwnTheirCount()
{
    // One column of all eight records holds the same 600-unit text.
    QFETCH(int, column);
    QFETCH(int, kept);
    // Longer than a block's share, so that the text is a string of its own.
    const QString repeated = QString(600, u'r');
    QByteArray bytes;
    for (int i = 0; i < 8; ++i) {
        QStringList fields{QString::number(i), QStringLiteral("s%1").arg(i), QStringLiteral("f%1").arg(i),
                           QStringLiteral("a%1").arg(i)};
        // The repeated text replaces the number, stationary, fluid or answer field.
        fields[column] = repeated;
        bytes += fields.join(u',').toUtf8() + "\r\n";
    }
    QList<QString> copies;
    {
        RecordReader reader(bytes);
        // The reader's block ends here, so afterwards only the copies refer to the shared text.
        while (!reader.atEnd())
            copies << reader.next()[std::size_t(column)];
    }
    // All eight records must be read.
    QCOMPARE(copies.size(), 8);
    // Only copies from the third record on are kept, one or three of them. The other copies are
    // released.
    copies = copies.mid(2, kept);
    for (const QString &copy : copies)
        QCOMPARE(copy, repeated);
    // A single kept copy is the only owner and is detached. With three kept, they still share.
    QCOMPARE(copies.first().isDetached(), kept == 1);
    // Writing one character into the first copy must not reach the others.
    copies.first()[0] = u'x';
    QCOMPARE(copies.first(), u'x' + repeated.mid(1));
    for (const QString &copy : copies.mid(1))
        QCOMPARE(copy, repeated);
}

// Rows end the text right after the last field, without a line end, and give the record that field
// must complete.
void TestFileTest::fieldAtTextEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("last");
    QTest::addRow("bare field") << QByteArray("1,a,b,c") << QStringLiteral("1|a|b|c");
    QTest::addRow("quoted field") << QByteArray("1,a,b,\"c\"") << QStringLiteral("1|a|b|c");
    QTest::addRow("doubled quote before the closing one")
        << QByteArray("1,a,b,\"c\"\"\"") << QStringLiteral("1|a|b|c\"");
    // A doubled quote inside a field that never closes still gives one quote.
    QTest::addRow("doubled quote in a field left open")
        << QByteArray("1,a,b,\"c\"\"") << QStringLiteral("1|a|b|c\"");
    // A quote with nothing after it opens an empty field.
    QTest::addRow("quote that opens nothing") << QByteArray("1,a,b,\"") << QStringLiteral("1|a|b|");
    // Four quotes form an opening quote, a doubled quote and a closing quote, which gives one
    // quote.
    QTest::addRow("doubled quote alone") << QByteArray("1,a,b,\"\"\"\"") << QStringLiteral("1|a|b|\"");
    QTest::addRow("separator last") << QByteArray("1,a,b,") << QStringLiteral("1|a|b|");
    QTest::addRow("UTF-8 character last") << QByteArray("1,a,b,\xC3\xA9") << QStringLiteral("1|a|b|\u00E9");
    // Byte 0x80 makes the text Windows-1252, so the last field is the euro sign.
    QTest::addRow("Windows-1252 byte last") << QByteArray("1,a,b,\x80") << QStringLiteral("1|a|b|\u20AC");
    // The fifth field, even with an open quote, is passed over, and the first four fields are
    // unchanged.
    QTest::addRow("extra column last") << QByteArray("1,a,b,c,\"d\"\"") << QStringLiteral("1|a|b|c");
    // The quoted field spans a line break and ends with a doubled quote. The fields after it still
    // fill the record to its end.
    QTest::addRow("field over two lines to the end")
        << QByteArray("1,\"a\r\nb\"\"\",c,d") << QStringLiteral("1|a\r\nb\"|c|d");
}

void TestFileTest::fieldAtTextEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, last);
    // The begin record is put in front so the reader settles its separator and begin record first.
    RecordReader reader(QByteArray("BOT,T,Q,A\r\n") + bytes);
    QCOMPARE(rows(QList<Record>{reader.next()}), QStringList{QStringLiteral("BOT|T|Q|A")});
    // The reader is not at its end until the last record is read, and is at its end right after
    // it.
    QVERIFY(!reader.atEnd());
    QCOMPARE(rows(QList<Record>{reader.next()}), QStringList{last});
    QVERIFY(reader.atEnd());
}

// Rows give texts and how far each is cut. The special bytes move one place per text, so both the
// fast scan and the byte-by-byte scan meet them at every position of a 16- and 32-byte run.
void TestFileTest::vectorScanMatchesPlainScan_data()
{
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<int>("cuts");
    // A record whose special bytes stand one place further on in each text, so that
    // they fall on every place of a sixteen- and thirty-two-byte run, its edges
    // included; each text is read cut short at every byte of that record as well.
    const QByteArray begin("BOT,T,Q,A\r\n");
    // For "at" from 0 to 39, the special bytes sit after "at" copies of a and before 40 minus "at"
    // copies of b. Every text has the same length and the special bytes shift by one each time.
    const auto shifted = [&](const QByteArray &head, const QByteArray &special, const QByteArray &tail) {
        QList<QByteArray> texts;
        // The number field records which shift the text holds.
        for (int at = 0; at < 40; ++at)
            texts << begin + QByteArray::number(at) + ',' + head + QByteArray(at, 'a') + special +
                         QByteArray(40 - at, 'b') + tail + ",x,y\r\n";
        return texts;
    };
    const QList<std::pair<const char *, QByteArray>> specials = {
        {"comma", ","},
        {"CR", "\r"},
        {"LF", "\n"},
        {"CR LF", "\r\n"},
        {"quote", "\""},
        {"doubled quote", "\"\""},
        {"three quotes", "\"\"\""},
        {"semicolon and tab", ";\t"},
        {"Windows-1252 0x80-0x9F", "\x80\x85\x8A\x9F"},
        {"Windows-1252 0x7F-0xA0", "\x7F\xA0"},
        {"Latin-1 letters", "\xE9\xFC\xFF"},
        {"UTF-8", "\xC3\xA9\xE2\x82\xAC"},
        {"UTF-8 beyond the first plane", "\xF0\x9F\x98\x80"},
    };
    // The largest int means every byte up to the cap in vectorScanMatchesPlainScan.
    const int everyByte = std::numeric_limits<int>::max();
    // Each special sequence is tried unquoted, quoted, quoted with text after the closing quote,
    // with a sep line and semicolons, and in UTF-8 with a mark.
    for (const auto &[name, special] : specials) {
        QTest::addRow("unquoted, %s", name) << shifted(QByteArray(), special, QByteArray()) << everyByte;
        QTest::addRow("quoted, %s", name) << shifted("\"", special, "\"") << everyByte;
        QTest::addRow("quoted, text after the quote, %s", name)
            << shifted("\"", special, "\"zz") << everyByte;
        // replace() works in place, so each text has its commas turned into semicolons before a
        // "sep=;" line is put in front.
        QList<QByteArray> semicolons = shifted("\"", special, "\"");
        for (QByteArray &text : semicolons)
            text = "sep=;\r\n" + text.replace(',', ';');
        QTest::addRow("semicolons, %s", name) << semicolons << everyByte;
        // The mark forces UTF-8, so the Windows-1252 specials in these texts are decoded as
        // replacement characters.
        QList<QByteArray> marked = shifted("\"", special, "\"\xC3\xA9");
        for (QByteArray &text : marked)
            text.prepend(kBom);
        QTest::addRow("UTF-8 with a mark, %s", name) << marked << everyByte;
    }
    // Fields of every length from none to beyond two runs, and records that run on
    // past their fourth field.
    QByteArray lengths = begin;
    // Fields from 0 to 69 bytes, both quoted and bare. Each record runs past its fourth field into
    // two more.
    for (int length = 0; length < 70; ++length)
        lengths += QByteArray::number(length % 3) + ",\"" + QByteArray(length, 'q') + "\"," +
                   QByteArray(length, 'u') + ",The same text of a question : ,more,\"\"\r\n";
    // A cut of 48 bytes reaches into the last record only.
    QTest::addRow("every length") << QList<QByteArray>{lengths} << 48;
    // Texts repeated from record to record, then the same but for one byte, at every place.
    QByteArray repeated = begin;
    // Each text is written twice, then twice with one byte changed to #, then once as it was, for
    // every position of that change. The last field quotes the text's first "at" bytes.
    for (const QByteArray &text :
         {QByteArray("Capital"), QByteArray("A short stationary"), QByteArray("The capital of the land : "),
          QByteArray("Which is the capital of the land named here? ")}) {
        for (int at = 0; at < text.size(); ++at) {
            QByteArray changed = text;
            // The changed byte moves through every place of the text, so texts that are equal but
            // for one byte meet at every offset.
            changed[at] = '#';
            for (const QByteArray &stationary : {text, text, changed, changed, text})
                repeated +=
                    QByteArray::number(at) + ',' + stationary + ",x,\"" + stationary.first(at) + "\"\r\n";
        }
    }
    QTest::addRow("texts repeated but for one byte") << QList<QByteArray>{repeated} << 48;
}

// Fields are found and decoded many bytes at a time where the processor allows;
// the byte-at-a-time way every other processor takes must give the same records,
// repairs and offsets, and so must both on a text cut short.
void TestFileTest::vectorScanMatchesPlainScan()
{
    // The plain scan and the vector scan must give the same records, end flags, offsets and repair
    // notes, both on each whole text and on each text cut short.
    QFETCH(QList<QByteArray>, texts);
    QFETCH(int, cuts);
    // Reads a text and returns one line per record and one per repair note, so two runs compare as
    // string lists.
    const auto readAll = [](const QByteArray &text, bool plain) {
        RecordReader reader(text);
        // setPlainScan(true) forces the byte-at-a-time path. False lets the reader use the vector
        // path where available.
        reader.setPlainScan(plain);
        QVector<RepairNote> notes;
        // Repair notes with their kind, byte offset and text are collected for comparison.
        reader.setRepairLog(&notes);
        QStringList read;
        while (!reader.atEnd()) {
            // nextIsEnd is asked before next(), so the look-ahead is compared as well as the
            // record it predicts.
            const bool end = reader.nextIsEnd();
            const Record record = reader.next();
            // Each line holds the offset of the record just read and whether it was an end record,
            // followed by its four fields.
            read << QStringLiteral("%1 %2 ").arg(reader.recordOffset()).arg(end) +
                        QStringList{record[0], record[1], record[2], record[3]}.join(u'|');
        }
        for (const RepairNote &note : notes)
            read << QStringLiteral("repair %1 at %2: ").arg(int(note.kind)).arg(note.offset) + note.text;
        return read;
    };
    // Each text is read whole and then shortened one byte at a time.
    for (const QByteArray &whole : texts) {
        // Cut within the last record at most, never into the first.
        const qsizetype lastCut = std::min<qsizetype>(cuts, whole.size() - whole.indexOf("\r\n") - 3);
        for (qsizetype cut = 0; cut <= lastCut; ++cut) {
            const QByteArray text = whole.first(whole.size() - cut);
            const QStringList plain = readAll(text, true);
            QVERIFY(!plain.isEmpty());
            // The plain result must not be empty, so there is something to match. The vector
            // result must then equal it line by line.
            QCOMPARE(readAll(text, false), plain);
        }
    }
}

// Rows give bytes, the records they must give, and the encoding the reader must report for all of
// them.
void TestFileTest::encodingOfTheWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("encoding");
    const QByteArray begin("BOT,T,Q,A\r\n");
    const int utf8 = int(TextEncoding::Utf8);
    const int windows = int(TextEncoding::Windows1252);
    // é comes only in the third record, and the whole text is valid UTF-8.
    QTest::addRow("UTF-8 throughout, beyond ASCII only late")
        << begin + "1,a,b,c\r\n2,\xC3\xA9t\xC3\xA9,x,y\r\n"
        << QStringList{"BOT|T|Q|A", "1|a|b|c", "2|\u00E9t\u00E9|x|y"} << utf8;
    // The E9 in the last field is not valid UTF-8, so the whole text is Windows-1252. The earlier
    // C3 A9 therefore reads as two Windows-1252 letters.
    QTest::addRow("UTF-8 at first, a Windows-1252 byte later")
        << begin + "1,\xC3\xA9,x,y\r\n2,a,b,\xE9\r\n"
        << QStringList{"BOT|T|Q|A", "1|\u00C3\u00A9|x|y", "2|a|b|\u00E9"} << windows;
    // The E9 sits in a fifth column that is never read, yet it still makes the text Windows-1252.
    QTest::addRow("a Windows-1252 byte in columns passed over")
        << begin + "1,\xC3\xA9,x,y,\xE9\r\n"
        << QStringList{"BOT|T|Q|A", "1|\u00C3\u00A9|x|y"} << windows;
    // ASCII is reported as Utf8.
    QTest::addRow("ASCII throughout") << begin + "1,a,b,c\r\n" << QStringList{"BOT|T|Q|A", "1|a|b|c"} << utf8;
}

// A text is decoded in the one encoding of all its bytes, however late the byte
// comes that tells which, and whether or not it stands in a field that is read.
void TestFileTest::encodingOfTheWholeText()
{
    // Every row is read twice, once asking for the encoding before any record and once only
    // afterwards. Both must agree with the row.
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(int, encoding);
    // The second pass asks only after the records are read, so the answer cannot depend on when it
    // is asked.
    for (const bool askedFirst : {true, false}) {
        RecordReader reader(bytes);
        if (askedFirst)
            QCOMPARE(int(reader.encoding()), encoding);
        QList<Record> read;
        while (!reader.atEnd())
            read << reader.next();
        QCOMPARE(rows(read), expected);
        QCOMPARE(int(reader.encoding()), encoding);
    }
}

void TestFileTest::keptQuestionsAndCount_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<QByteArray>("end");
    // Each keep value gets three endings. Keep -1 stands for keeping every question, and 9 is more
    // than the eight questions.
    for (const int keep : {0, 1, 5, 8, 9, -1}) {
        QTest::addRow("keep %d, end record and rows after it", keep)
            << keep << QByteArray("EOT,,,\r\n9,x,y,z\r\n");
        QTest::addRow("keep %d, end in the answer", keep)
            << keep << QByteArray("9,x,y,\"EOT\"\r\n10,a,b,c\r\n");
        QTest::addRow("keep %d, no end record", keep) << keep << QByteArray();
    }
}

// A loader keeps the first questions only; the rest are counted, and the checker's
// view of the file is the same as when every question is kept.
void TestFileTest::keptQuestionsAndCount()
{
    // Eight questions, each with a doubled quote and a following blank line, so every question
    // also logs repairs. The reads keeping all questions and keeping fewer must agree on
    // everything but the questions kept.
    QFETCH(int, keep);
    QFETCH(QByteArray, end);
    QByteArray bytes("BOT,Title,Q,A\r\n");
    // The fluid field "f1""" reads as f1 followed by a quote.
    for (int i = 1; i <= 8; ++i)
        bytes += QByteArray::number(i) + ",s,\"f" + QByteArray::number(i) + "\"\"\",a\r\n\r\n";
    bytes += end;
    TestFileBytes read;
    read.path = QStringLiteral("kept.csv");
    read.bytes = bytes;
    ReadDetails allDetails;
    const Expected<TestFile> all = quorbel::readTestFile(read, &allDetails);
    ReadDetails keptDetails;
    // The third argument limits how many questions are kept. questionCount still counts all of
    // them.
    const Expected<TestFile> kept = quorbel::readTestFile(read, &keptDetails, keep);
    QVERIFY(all && kept);
    QCOMPARE(all->questions.size(), 8);
    QCOMPARE(all->questionCount, 8);
    QCOMPARE(kept->questionCount, 8);
    // A negative keep means all eight. Otherwise keep is capped at eight, so keep 9 also compares
    // all eight.
    QCOMPARE(rows(kept->questions), rows(all->questions.first(keep < 0 ? 8 : std::min(keep, 8))));
    QCOMPARE(kept->endRecordFound, all->endRecordFound);
    QCOMPARE(keptDetails.questionLines, allDetails.questionLines);
    QCOMPARE(keptDetails.endLine, allDetails.endLine);
    QCOMPARE(rows(QList<Record>{keptDetails.endRecord}), rows(QList<Record>{allDetails.endRecord}));
    QCOMPARE(keptDetails.recordsAfterEnd, allDetails.recordsAfterEnd);
    // Repairs in questions that are not kept are still counted.
    QCOMPARE(keptDetails.repairs.size(), allDetails.repairs.size());
}

// Rows give a file, whether reading its beginning must stop short of the whole, and the encoding
// the whole file must report.
void TestFileTest::beginningForALoader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");     // only the beginning is held
    QTest::addColumn<int>("encoding"); // of the whole file, as TextEncoding

    // Each question has a quoted stationary part, a fluid part with a doubled quote and an
    // unquoted answer, with the chosen line end.
    const auto test = [](int questions, int fieldBytes, const QByteArray &letter, const QByteArray &lineEnd) {
        QByteArray bytes = "BOT,Title,Question,Answer" + lineEnd;
        for (int i = 1; i <= questions; ++i) {
            // The letter is repeated until it exceeds fieldBytes. Example: 333 bytes of the
            // two-byte é gives 167 copies, 334 bytes.
            const QByteArray field = letter.repeated(fieldBytes / letter.size() + 1);
            bytes += QByteArray::number(i) + ",\"S " + field + "\",\"F\"\"" + QByteArray::number(i) + "\"," +
                     field + QByteArray::number(i) + lineEnd;
        }
        return bytes;
    };
    const int utf8 = int(TextEncoding::Utf8);
    const int windows = int(TextEncoding::Windows1252);
    // 700 short questions are more than the 498 a loader keeps, so the read is cut.
    QTest::addRow("many short questions") << test(700, 5, "a", "\r\n") << true << utf8;
    QTest::addRow("questions of a kilobyte, over many pieces") << test(600, 1000, "b", "\n") << true << utf8;
    QTest::addRow("UTF-8 characters cut by the pieces") << test(900, 333, "\xC3\xA9", "\r\n") << true << utf8;
    // The beginning is valid UTF-8, but a later Windows-1252 byte decides the encoding of the
    // whole file.
    QTest::addRow("a Windows-1252 byte after the beginning")
        << test(600, 10, "\xC3\xA9", "\r\n") + "601,x,y,\xE9\r\n"
        << true << windows;
    // A lone C3 at the very end makes the whole file Windows-1252 as well.
    QTest::addRow("UTF-8 cut at the very end")
        << test(600, 10, "\xC3\xA9", "\r\n") + "601,x,y,\xC3" << true << windows;
    QTest::addRow("byte-order mark") << kBom + test(600, 10, "\xC3\xA9", "\r") << true
                                     << int(TextEncoding::Utf8WithMark);
    // 498 questions are exactly the number kept, so the whole file is held. 499 questions are one
    // too many.
    QTest::addRow("exactly as many questions as kept") << test(498, 5, "a", "\r\n") << false << utf8;
    QTest::addRow("one more than kept") << test(499, 5, "a", "\r\n") << true << utf8;
    QTest::addRow("fewer questions than kept") << test(100, 5, "a", "\r\n") << false << utf8;
    // EOT is put in before question 300, so the test ends among the kept questions and nothing is
    // cut.
    QByteArray early = test(600, 5, "a", "\r\n");
    early.insert(early.indexOf("\n300,") + 1, "EOT,,,\r\n");
    QTest::addRow("end record among the kept") << early << false << utf8;
    // Text without BOT still reports a cut.
    QTest::addRow("no test") << QByteArray("Name,Score\r\n").repeated(20000) << true << utf8;
    QTest::addRow("no test, short") << QByteArray("Name,Score\r\n") << true << utf8;
}

// A loader's read of a long test holds only its beginning, and loads exactly what
// a read of the whole file loads.
void TestFileTest::beginningForALoader()
{
    // readTestFileBeginning is asked for 498 questions. Reading that beginning must load the same
    // title and questions as reading the whole file with the same limit.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(int, encoding);
    TestEnvironment environment;
    const QString path = QDir(environment.dir.path()).filePath(QStringLiteral("long.csv"));
    QVERIFY(writeBytes(path, bytes));
    // A read that fails to open the file would report an error.
    const TestFileBytes beginning = readTestFileBeginning(path, 498);
    QVERIFY(!beginning.error);
    // beginningQuestions holds a value only when the bytes were cut. An uncut read holds the whole
    // file.
    QCOMPARE(beginning.beginningQuestions.has_value(), cut);
    if (!cut)
        QCOMPARE(beginning.bytes, bytes);
    else if (*beginning.beginningQuestions > 0)
        QVERIFY(beginning.bytes.size() < bytes.size());
    // The encoding of the whole file is reported only when the cut beginning holds questions.
    if (cut && *beginning.beginningQuestions > 0)
        QCOMPARE(int(beginning.wholeEncoding), encoding);
    // Both reads keep 498 questions, so the beginning can be compared with the whole file.
    const Expected<TestFile> loaded = quorbel::readTestFile(beginning, nullptr, 498);
    // Failing reads must fail with the same Outcome; the content comparisons below run only for
    // files that load.
    const Expected<TestFile> whole = quorbel::readTestFile(readTestFileBytes(path), nullptr, 498);
    QCOMPARE(outcomeOf(loaded), outcomeOf(whole));
    if (!whole)
        return;
    // Title and kept questions are the same from the beginning as from the whole file.
    QCOMPARE(loaded->title, whole->title);
    QCOMPARE(rows(loaded->questions), rows(whole->questions));
    // Asked for more than it holds, the beginning is read whole after all.
    QCOMPARE(quorbel::readTestFile(beginning)->questionCount, whole->questionCount);
}

// Builds a main() that runs the suite with a QCoreApplication and no GUI. The moc output is
// included because the class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFileTest)
#include "tst_testfile.moc"
