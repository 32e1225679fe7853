/*
 * Tests how the quiz program reads, fits, caches and shows each question's picture, and how it
 * offers and plays each question's sound. The helpers in the anonymous namespace build the inputs.
 * Some are hostile: PNGs with forged headers or decompression bombs, and SVGs with entity
 * expansion or references to outside files. Others are faithful red/blue halves pictures, whose
 * left and right colours reveal any turn or stretch, plus silent WAV files. Before every test
 * function, init starts a fresh Program and swaps in a RecordingPlayer, so sound requests are
 * recorded and not played. Window tests then write a CSV test with load, pick it in the chooser
 * and press StartNext. initTestCase starts a SoundServer once, so realPlaybackStarts can drive a
 * MediaSoundPlayer through a real server.
 */
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "snapshot/snapshot.h"
#include "soundserver.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/pictures.h"
#include "toolkit/soundplayer.h"

#include <QAccessible>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>

using namespace quorbel;

namespace {

// Table-driven CRC-32, the checksum every PNG chunk ends with. The lambda builds the 256-entry
// table once, on the first call, and each byte then folds in with one lookup and one shift. The
// register starts all ones and is inverted at the end.
quint32 crc32(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// PNG stores chunk lengths, sizes and checksums as four big-endian bytes. qToBigEndian writes into
// the buffer in place, which is why the buffer is sized to 4 first.
QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

// Lays out a PNG chunk as length, type, data, checksum. The length counts only the data, while the
// checksum covers type plus data, so typed is built once and serves both. An empty IEND chunk
// comes to 12 bytes: length 0, the four type letters, then the checksum.
QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// A well-formed grey PNG whose header claims width × height at bitDepth, with rows of
// zeros: all of them (a decompression bomb, a few KiB that decode to many MiB) or only
// the first (a header that merely claims a vast size).
QByteArray greyPng(quint32 width, quint32 height, int bitDepth, bool allRows)
{
    // IHDR's 13 bytes: width, height, bit depth and colour type, then compression, filter and
    // interlace methods, all zero.
    QByteArray header = bigEndian(width) + bigEndian(height);
    header += char(bitDepth);
    header += char(0); // grey
    header += QByteArray(3, '\0');
    // Each scanline starts with one filter byte, then width × bitDepth bits rounded up to whole
    // bytes. For example, 11000 pixels at 1 bit give 1 + 11007 / 8 = 1376 bytes a row, and 11000
    // such rows are about 15 MB of zeros.
    const qsizetype rowBytes = 1 + (qsizetype(width) * bitDepth + 7) / 8;
    const QByteArray raw(rowBytes * (allRows ? qsizetype(height) : 1), '\0');
    // qCompress writes the length first, then the zlib stream that IDAT holds.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    // Signature, IHDR, IDAT, IEND. With allRows false, IDAT carries one row while IHDR claims
    // height rows, so the file stays tiny whatever the header says.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) +
           chunk("IEND", {});
}

// Ten entities, each ten times the one before: a billion "lol"s from a few hundred bytes.
QByteArray billionLaughs()
{
    // Entity a holds ten "lol"s. Each later entity is ten references to the one before, so i
    // stands for 10 × 10^8 = 10^9 "lol"s.
    QByteArray text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n <!ENTITY a \"lollollollollollollollollollol\">\n";
    for (char name = 'b'; name <= 'i'; ++name)
        text += " <!ENTITY " + QByteArray(1, name) + " \"" +
                QByteArray("&" + QByteArray(1, char(name - 1)) + ";").repeated(10) + "\">\n";
    // Only &i; is referenced, once, inside the text element, so the file is a few hundred bytes
    // until a parser expands it.
    return text + "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                  "height=\"10\"><text>&i;</text></svg>\n";
}

// Wraps the given markup in a 40 × 40 SVG root that declares the xlink namespace, so xlink:href
// attributes inside it parse.
QByteArray drawing(const QByteArray &inside)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"40\" height=\"40\">" +
           inside + "</svg>\n";
}

// A clean drawing of size: red on its left half, blue on its right.
QByteArray halvesDrawing(const QSize &size)
{
    const QByteArray w = QByteArray::number(size.width());
    const QByteArray h = QByteArray::number(size.height());
    // For an odd width the blue rect ends one unit short of the right edge. Every SVG row in the
    // data uses an even width.
    const QByteArray half = QByteArray::number(size.width() / 2);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"><rect width=\"" + half +
           "\" height=\"" + h + "\" fill=\"#ff0000\"/><rect x=\"" + half + "\" width=\"" + half +
           "\" height=\"" + h + "\" fill=\"#0000ff\"/></svg>\n";
}

// The process's peak resident memory so far, in KiB.
long peakKiB()
{
    // ru_maxrss is a high-water mark that never falls, so the difference between two readings only
    // shows growth past the earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A picture whose left half is red and right half blue, to tell a distortion or a
// turn from a faithful scaling.
QImage halves(const QSize &size)
{
    // Format_RGB32 starts uninitialised, but the two fills cover every pixel. The right rect takes
    // width - width / 2 columns, so a width of 5 gives 2 red and 3 blue columns.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    return image;
}

// Stands for the sound output: plays nothing and keeps what it was asked to play.
class RecordingPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    // File names only, without their folder, so tests compare against names such as "sound1.wav".
    QStringList played;
    // Read and set directly by the tests to see or change the play state.
    bool playing = false;

    // Records the request, then marks the player as playing. A second play while already playing
    // records the name again but emits nothing.
    void play(const QString &path) override
    {
        played << QFileInfo(path).fileName();
        setPlaying(true);
    }
    void stop() override { setPlaying(false); }
    bool isPlaying() const override { return playing; }
    // Emits playingChanged only on a real change. Tests call it with false to stand for a sound
    // that has played to its end.
    void setPlaying(bool now)
    {
        if (now == playing)
            return;
        playing = now;
        Q_EMIT playingChanged(now);
    }
};

// A second of silence as 8 kHz, 8-bit mono PCM: the smallest sound any player takes.
QByteArray silentWav(int milliseconds = 1000)
{
    // At 8 kHz, 8-bit mono, there are 8 one-byte samples a millisecond: the default 1000 ms gives
    // 8000 data bytes.
    const quint32 samples = quint32(8 * milliseconds);
    QByteArray wav;
    const auto le32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto le16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav += "RIFF";
    // The RIFF size is the file size less the first 8 bytes: the 36 header bytes that follow, plus
    // the sample data.
    le32(36 + samples);
    wav += "WAVEfmt ";
    le32(16);
    le16(1);    // PCM
    le16(1);    // mono
    le32(8000); // samples a second
    le32(8000); // bytes a second
    le16(1);    // bytes a frame
    le16(8);    // bits a sample
    wav += "data";
    le32(samples);
    // In unsigned 8-bit PCM, 0x80 is the midpoint, so every sample is silence.
    wav += QByteArray(int(samples), char(0x80));
    return wav;
}

// Question i's picture is filled with kColours[i], and tests compare centre pixels against this
// array, so its order and its six entries must match mediaQuestions.
const QColor kColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};

// QVERIFY and QCOMPARE here return from this helper only. The failure is still recorded for the
// test, but the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Six questions, the first of each with a picture of its own colour, twice as wide as it
// is high; sounds for the questions named in withSound.
QVector<Question> mediaQuestions(const QString &folder, const QList<int> &withSound = {0, 2})
{
    QVector<Question> questions;
    for (int i = 0; i < 6; ++i) {
        // Numbered from 1, so "Q1", "A1" and colour1.png belong to index 0.
        Question question(QString::number(i + 1), QStringLiteral("Colour "), QStringLiteral("Q%1").arg(i + 1),
                          QStringLiteral("A%1").arg(i + 1));
        // The same relative path is kept in the question and used below to write the file under
        // folder.
        question.picture = QStringLiteral("pictures/colour%1.png").arg(i + 1);
        question.pictureDescription = QStringLiteral("Colour number %1").arg(i + 1);
        // 600 × 300, twice as wide as high: window tests check that this 2:1 shape survives
        // fitting.
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(kColours[i]);
        QDir(folder).mkpath(QStringLiteral("pictures"));
        image.save(QDir(folder).filePath(question.picture));
        if (withSound.contains(i)) {
            // Sounds are named by question number, so the default {0, 2} gives sound1.wav and
            // sound3.wav.
            question.sound = QStringLiteral("sound%1.wav").arg(i + 1);
            writeFile(QDir(folder).filePath(question.sound), silentWav());
        }
        questions << question;
    }
    return questions;
}

// Returns the middle pixel of the label's pixmap, or an invalid QColor when no pixmap is shown. An
// invalid colour compares unequal to every colour the tests expect.
QColor centreColour(const QLabel *label)
{
    const QImage image = label->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestMedia : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests; its result decides whether realPlaybackStarts can run.
    void initTestCase();
    void hostilePictureIsRefusedQuickly_data();
    void hostilePictureIsRefusedQuickly();
    void pictureIsScaledToFitUndistorted_data();
    void pictureIsScaledToFitUndistorted();
    void cacheKeepsPicturesWithinItsBound();

    // QtTest calls init and cleanup around every test function and data row, including the three
    // that only use readPicture and PictureCache.
    void init();
    void cleanup();
    void testWithoutMediaKeepsTheWindow();
    void pictureIsShownWithItsQuestion();
    void pictureIsReadWhenShownNotAtLoad();
    void refusedPictureIsToldInItsPlace_data();
    void refusedPictureIsToldInItsPlace();
    void pictureIsShownLarger_data();
    void pictureIsShownLarger();
    void reviewShowsTheReviewedPicture();
    void retakeKeepsThePictures();
    void resumedTestShowsThePicture();
    void soundPlaysByButtonAndKey_data();
    void soundPlaysByButtonAndKey();
    void nothingPlaysBeforeAQuestion();
    void noSoundIsOfferedWithoutOne();
    void soundButtonTellsItsState();
    void soundThatCannotPlayIsTold();
    void realPlaybackStarts();

private:
    QuorbelWindow *window() const { return m_program->mainWindow(); }
    QString testsFolder() const { return m_program->tree().tests(); }
    void load(const QVector<Question> &questions, const QString &name = QStringLiteral("Ann"));
    void start() { test::control<QPushButton>(window(), QStringLiteral("StartNext"))->click(); }
    void pressF6();
    QLabel *picture() const { return test::control<QLabel>(window(), QStringLiteral("imgPicture")); }
    QPushButton *soundButton() const
    {
        return test::control<QPushButton>(window(), QStringLiteral("cmdPlaySound"));
    }

    // One folder for the whole run, shared by every test and row; files of the same name are
    // overwritten.
    QTemporaryDir m_dir;
    // Started before anything asks for audio devices: the media backend finds its outputs once.
    SoundServer m_sound;
    bool m_soundStarted = false;
    // m_env is declared before m_program, which is built from m_env->env. Members are destroyed in
    // reverse order, so the program goes before its environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
    RecordingPlayer *m_player = nullptr; // owned by the window
};

void TestMedia::initTestCase()
{
    // A failed start is only stored, so the other tests still run without a sound server.
    m_soundStarted = m_sound.start();
}

void TestMedia::hostilePictureIsRefusedQuickly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("atMostBytes"); // the file stays small: its size is a lie or a bomb

    // Claims 60000 × 60000 pixels at one byte each, yet the file holds a single zero row and stays
    // under 1 KiB.
    QTest::newRow("header claims 60000 x 60000")
        << "huge.png" << greyPng(60000, 60000, 8, false) << "60000 × 60000" << qint64(1024);
    // 11000 × 11000 one-bit pixels, all zeros, compress to well under 64 KiB but decode to about
    // 15 MB.
    QTest::newRow("decompression bomb")
        << "bomb.png" << greyPng(11000, 11000, 1, true) << "11000 × 11000" << qint64(64 * 1024);
    // The pixel count is tiny, so this refusal can come only from the length of one side.
    QTest::newRow("one side too long")
        << "strip.png" << greyPng(maxPictureSide + 1, 1, 8, true) << "× 1 pixels" << qint64(1024);
    QTest::newRow("svg billion laughs") << "laughs.svg" << billionLaughs() << "entities" << qint64(4096);
    // The SVG content under a .png name: the reader must go by the bytes, not the extension.
    QTest::newRow("svg entities named .png") << "laughs.png" << billionLaughs() << "entities" << qint64(4096);
    QTest::newRow("svg external image")
        << "outside.svg" << drawing("<image xlink:href=\"file:///etc/passwd\" width=\"9\" height=\"9\"/>")
        << "outside itself" << qint64(4096);
    QTest::newRow("svg address")
        << "address.svg" << drawing("<image href = 'https://example.org/a.png' width=\"9\" height=\"9\"/>")
        << "outside itself" << qint64(4096);
    QTest::newRow("svg style url")
        << "style.svg" << drawing("<rect width=\"9\" height=\"9\" style=\"fill: url( 'other.svg#p')\"/>")
        << "outside itself" << qint64(4096);
    // A byte-order mark for little-endian UTF-16, then the same text as UTF-16. Each ASCII byte
    // becomes one two-byte unit, hence size() * 2.
    QTest::newRow("svg in utf-16") << "wide.svg"
                                   << QByteArray("\xFF\xFE", 2) +
                                          QByteArray(reinterpret_cast<const char *>(
                                                         QString::fromUtf8(billionLaughs()).utf16()),
                                                     billionLaughs().size() * 2)
                                   << "UTF-8" << qint64(4096);
    // qCompress's four-byte length prefix is overwritten with gzip-style leading bytes, so the
    // file begins like a compressed SVG.
    QTest::newRow("compressed svg") << "packed.svgz"
                                    << qCompress(billionLaughs()).replace(0, 4, "\x1F\x8B\x08\x00")
                                    << "compressed" << qint64(4096);
    QTest::newRow("text") << "notes.txt" << QByteArray("Paris is the capital of France.\n") << "not a picture"
                          << qint64(4096);
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("Paris is the capital of France.\n")
                                     << "not a picture" << qint64(4096);
    // Nothing is written, so the size limit is 0.
    QTest::newRow("empty") << "empty.png" << QByteArray() << "not a picture" << qint64(0);
}

void TestMedia::hostilePictureIsRefusedQuickly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(qint64, atMostBytes);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Makes sure the input really is small on disk, so a failure later is about the reader and not
    // the file.
    QVERIFY2(file.size() <= atMostBytes, qPrintable(QString::number(file.size())));

    const long peakBefore = peakKiB();
    QElapsedTimer clock;
    clock.start();
    // A 400 × 300 room, though every row here is meant to be refused before any fitting.
    const Picture picture = readPicture(path, QSize(400, 300));
    const qint64 elapsed = clock.elapsed();
    QVERIFY(picture.isNull());
    QVERIFY2(picture.refusal.contains(reason), qPrintable(picture.refusal));
    // Refused within a second, whatever size the header claims.
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
    // Refused from its header: the pixels were never decoded.
    QVERIFY2(peakKiB() - peakBefore < 16 * 1024, qPrintable(QString::number(peakKiB() - peakBefore)));
}

void TestMedia::pictureIsScaledToFitUndistorted_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("fitInto");
    QTest::addColumn<QSize>("shown");

    QTest::newRow("wide png into a square") << "png" << QSize(400, 200) << QSize(100, 100) << QSize(100, 50);
    QTest::newRow("tall png into a square") << "png" << QSize(200, 400) << QSize(100, 100) << QSize(50, 100);
    QTest::newRow("small png never grows") << "png" << QSize(60, 30) << QSize(400, 300) << QSize(60, 30);
    // An empty size means no room is given, and the picture keeps its own size.
    QTest::newRow("no room given") << "png" << QSize(640, 480) << QSize() << QSize(640, 480);
    // The height bounds the scale at 100 / 600: 800 × 100 / 600 = 133.3, shown as 133.
    QTest::newRow("jpeg into a wide room") << "jpg" << QSize(800, 600) << QSize(400, 100) << QSize(133, 100);
    // The width bounds the scale, and 20 × 600 / maxPictureSide comes to a single pixel of height.
    QTest::newRow("largest allowed side")
        << "png" << QSize(maxPictureSide, 20) << QSize(600, 600) << QSize(600, 1);
    // A clean drawing is drawn at the size it fits into, never larger than it is written.
    QTest::newRow("wide svg into a square") << "svg" << QSize(400, 200) << QSize(100, 100) << QSize(100, 50);
    QTest::newRow("tall svg into a wide room")
        << "svg" << QSize(200, 400) << QSize(400, 100) << QSize(50, 100);
    QTest::newRow("small svg never grows") << "svg" << QSize(60, 30) << QSize(400, 300) << QSize(60, 30);
}

void TestMedia::pictureIsScaledToFitUndistorted()
{
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(QSize, fitInto);
    QFETCH(QSize, shown);
    const QString path = m_dir.filePath(QStringLiteral("halves.") + format);
    // SVGs are written as markup at the given size. Other formats are painted with halves and
    // saved in that format.
    if (format == QLatin1String("svg"))
        writeFile(path, halvesDrawing(size));
    else
        QVERIFY(halves(size).save(path, qPrintable(format)));

    const Picture picture = readPicture(path, fitInto);
    QVERIFY2(picture.refusal.isEmpty(), qPrintable(picture.refusal));
    QCOMPARE(picture.image.size(), shown);
    // Red stays on the left and blue on the right: the picture is neither turned nor stretched.
    const QColor left = picture.image.pixelColor(shown.width() / 4, shown.height() / 2);
    const QColor right = picture.image.pixelColor(shown.width() * 3 / 4, shown.height() / 2);
    QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
}

void TestMedia::cacheKeepsPicturesWithinItsBound()
{
    // Each picture takes 300 × 300 × 4 bytes, about 352 KiB: a cache of 1 MiB keeps two.
    PictureCache cache(1024 * 1024);
    // Checks the bound kept is exactly the one given.
    QCOMPARE(cache.maxBytes(), 1024 * 1024);
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << m_dir.filePath(QStringLiteral("kept%1.png").arg(i));
        QVERIFY(halves(QSize(300, 300)).save(paths.last()));
        QVERIFY(!cache.picture(paths.last()).isNull());
        // The bound must hold after every insertion, not only at the end.
        QVERIFY2(cache.keptBytes() <= cache.maxBytes(), qPrintable(QString::number(cache.keptBytes())));
    }
    // At least two pictures are kept: 2 × 360000 bytes, less 2048 bytes of slack.
    QVERIFY(cache.keptBytes() >= 2 * 300 * 300 * 4 - 2048);

    // The last picture is shown again from memory, without its file; the first one was let go.
    for (const QString &path : std::as_const(paths))
        QVERIFY(QFile::remove(path));
    // The files are gone, so this can only come from memory.
    QVERIFY(!cache.picture(paths.last()).isNull());
    // The first picture was let go, and with its file removed it reads as null.
    QVERIFY(cache.picture(paths.first()).isNull());

    // The same file fitted into another room is another picture.
    QVERIFY(halves(QSize(300, 300)).save(paths.first()));
    // A 300 × 300 picture fitted into 30 × 30 comes back 30 × 30, and the full size is then still
    // read as its own entry.
    QCOMPARE(cache.picture(paths.first(), QSize(30, 30)).image.size(), QSize(30, 30));
    QCOMPARE(cache.picture(paths.first()).image.size(), QSize(300, 300));

    // A picture larger than the whole cache is shown, and not kept.
    const QString large = m_dir.filePath(QStringLiteral("large.png"));
    QVERIFY(halves(QSize(800, 800)).save(large));
    const qint64 keptBefore = cache.keptBytes();
    // 800 × 800 × 4 = 2,560,000 bytes, more than the 1 MiB bound, yet the picture is still
    // returned.
    QCOMPARE(cache.picture(large).image.size(), QSize(800, 800));
    QVERIFY(cache.keptBytes() <= keptBefore);
    cache.clear();
    QCOMPARE(cache.keptBytes(), 0);
}

void TestMedia::init()
{
    // A fixed English locale, so the tests can compare the window's texts word for word.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
    // The raw pointer is taken before ownership moves to the window, so tests can still read what
    // was played.
    auto player = std::make_unique<RecordingPlayer>();
    m_player = player.get();
    window()->setSoundPlayer(std::move(player));
}

void TestMedia::cleanup()
{
    // The window owns the player, so the pointer is cleared before the program that destroys it
    // goes.
    m_player = nullptr;
    m_program.reset();
    m_env.reset();
}

void TestMedia::load(const QVector<Question> &questions, const QString &name)
{
    const QString path = QDir(testsFolder()).filePath(QStringLiteral("media.csv"));
    QVERIFY(writeTestFile(path, QStringLiteral("Colours"), questions).has_value());
    // The name is typed before the test is opened. reviewShowsTheReviewedPicture passes "self
    // runner" here.
    QTest::keyClicks(test::control<QLineEdit>(window(), QStringLiteral("Text1(0)")), name);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    // Refreshed so the file written just above is listed before it is picked.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("media.csv")));
    // Polls with the event loop running until the session reports the test loaded, or times out.
    QTRY_VERIFY(window()->session().isLoaded());
}

void TestMedia::pressF6()
{
    // The window must be active for the key to reach it. The click goes to the focused widget, or
    // to the window when nothing has focus.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window()->focusWidget() ? window()->focusWidget() : window(), Qt::Key_F6);
}

void TestMedia::testWithoutMediaKeepsTheWindow()
{
    const QSize before = window()->size();
    auto *client = test::control<QWidget>(window(), QStringLiteral("QuorbelClientArea"));
    const QSize clientBefore = client->size();
    // Opened by the same steps as load, but with a sample test that names no media.
    writeSampleTest(QDir(testsFolder()).filePath(QStringLiteral("plain.csv")), QStringLiteral("Plain"), 6);
    QTest::keyClicks(test::control<QLineEdit>(window(), QStringLiteral("Text1(0)")), QStringLiteral("Ann"));
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    m_program->chooser().get()->fileList()->refresh();
    QVERIFY(m_program->chooser().get()->fileList()->pick(QStringLiteral("plain.csv")));
    QTRY_VERIFY(window()->session().isLoaded());
    start();
    // Neither the window nor its client area changes size for a test without media.
    QCOMPARE(window()->size(), before);
    QCOMPARE(client->size(), clientBefore);
    QVERIFY(!picture()->isVisibleTo(window()));
    QVERIFY(!soundButton()->isVisibleTo(window()));
    // No name is given to the hidden picture: a screen reader hears nothing new of it.
    QVERIFY(picture()->accessibleName().isEmpty());
    pressF6();
    QVERIFY(m_player->played.isEmpty());
}

void TestMedia::pictureIsShownWithItsQuestion()
{
    auto *client = test::control<QWidget>(window(), QStringLiteral("QuorbelClientArea"));
    const int plainWidth = client->width();
    load(mediaQuestions(testsFolder()));
    // The window grows by a pane for the picture, and keeps its height.
    QVERIFY2(client->width() >= plainWidth + 120, qPrintable(QString::number(client->width())));
    // Within the screen's width, scrolled when the screen is too small for it.
    QVERIFY(window()->frameGeometry().width() <= window()->screen()->availableGeometry().width());
    QVERIFY(test::control<QWidget>(window(), QStringLiteral("MediaPane"))->isVisibleTo(window()));
    // No question yet: no picture.
    QVERIFY(!picture()->isVisibleTo(window()));
    start();
    QVERIFY(picture()->isVisibleTo(window()));
    const QPixmap shown = picture()->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(centreColour(picture()), QColor(Qt::red));
    // Fitted into its place, twice as wide as high as the file is.
    const QSizeF logical = shown.deviceIndependentSize();
    QVERIFY(logical.width() <= picture()->contentsRect().width());
    QVERIFY(logical.height() <= picture()->contentsRect().height());
    QVERIFY2(qAbs(logical.width() - 2 * logical.height()) <= 2, qPrintable(QString::number(logical.width())));
    QCOMPARE(picture()->accessibleName(), QStringLiteral("Colour number 1"));
    // Mapped into the client area through the parent's position, the picture begins at or beyond
    // the old right edge: it sits in the added pane.
    QVERIFY(picture()->geometry().translated(picture()->parentWidget()->pos()).left() >= plainWidth);
}

void TestMedia::pictureIsReadWhenShownNotAtLoad()
{
    const QVector<Question> questions = mediaQuestions(testsFolder());
    load(questions);
    // Changed after the test was loaded: the question shows the picture as it is now.
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // Overwritten after load and before start, in dark green, so red would mean the picture was
    // read at load.
    QVERIFY(image.save(QDir(testsFolder()).filePath(questions.first().picture)));
    start();
    QCOMPARE(centreColour(picture()), QColor(Qt::darkGreen));
}

void TestMedia::refusedPictureIsToldInItsPlace_data()
{
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<QByteArray>("bytes"); // written to picturePath when it stays in the folder
    QTest::addColumn<QString>("reason");
    // No bytes and no "..", so nothing is written. The empty reason is contained in any text.
    QTest::newRow("missing") << "gone.png" << QByteArray() << "";
    // A real picture is written outside the folder, so the refusal comes from the path leaving it,
    // not from a missing file.
    QTest::newRow("leaves the folder") << "../outside.png" << QByteArray() << "";
    QTest::newRow("vast header") << "vast.png" << greyPng(60000, 60000, 8, false) << "60000 × 60000";
    QTest::newRow("not a picture") << "notes.png" << QByteArray("Paris\n") << "not a picture";
    QTest::newRow("drawing with entities") << "laughs.svg" << billionLaughs() << "entities";
}

void TestMedia::refusedPictureIsToldInItsPlace()
{
    QFETCH(QString, picturePath);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVector<Question> questions = mediaQuestions(testsFolder());
    // Only the first question changes; the second keeps its green picture for the check at the
    // end.
    questions[0].picture = picturePath;
    if (!bytes.isEmpty())
        writeFile(QDir(testsFolder()).filePath(picturePath), bytes);
    else if (picturePath.startsWith(QLatin1String("..")))
        QVERIFY(QImage(10, 10, QImage::Format_RGB32).save(QDir(testsFolder()).filePath(picturePath)));
    load(questions);
    start();
    QVERIFY(picture()->pixmap().isNull());
    QVERIFY2(picture()->text().startsWith(QStringLiteral("The picture cannot be shown.")),
             qPrintable(picture()->text()));
    QVERIFY2(picture()->text().contains(reason), qPrintable(picture()->text()));
    QCOMPARE(picture()->accessibleDescription(), picture()->text());
    // Nothing larger to show; the next question shows its own picture.
    QTest::mouseClick(picture(), Qt::LeftButton);
    QVERIFY(!window()->findChild<QDialog *>(QStringLiteral("frmPicture")));
    // Answering correctly moves on, and the next start shows question 2, whose colour is
    // kColours[1], green.
    const int right = test::correctOption(window());
    test::control<QRadioButton>(window(), QStringLiteral("Option1(%1)").arg(right))->click();
    test::control<QPushButton>(window(), QStringLiteral("SelectDone"))->click();
    start();
    QCOMPARE(centreColour(picture()), QColor(Qt::green));
}

void TestMedia::pictureIsShownLarger_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("space bar") << true;
}

void TestMedia::pictureIsShownLarger()
{
    QFETCH(bool, byKey);
    load(mediaQuestions(testsFolder()));
    start();
    if (byKey) {
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // The label needs focus for the Space key to reach it.
        picture()->setFocus();
        QTest::keyClick(picture(), Qt::Key_Space);
    } else {
        QTest::mouseClick(picture(), Qt::LeftButton);
    }
    auto *box = window()->findChild<QDialog *>(QStringLiteral("frmPicture"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    auto *large = test::control<QLabel>(box, QStringLiteral("imgPictureLarge"));
    const QSizeF largeSize = large->pixmap().deviceIndependentSize();
    QVERIFY(largeSize.width() > picture()->pixmap().deviceIndependentSize().width());
    QVERIFY(largeSize.width() <= box->screen()->availableGeometry().width());
    QVERIFY(largeSize.height() <= box->screen()->availableGeometry().height());
    QCOMPARE(large->accessibleName(), QStringLiteral("Colour number 1"));
    // QPointer becomes null if the dialog deletes itself on closing, so either a deleted or a
    // hidden dialog passes.
    QPointer<QDialog> watched(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!watched || !watched->isVisible());
}

void TestMedia::reviewShowsTheReviewedPicture()
{
    // The self runner answers every question at START; the review then pages through them.
    load(mediaQuestions(testsFolder()), QStringLiteral("self runner"));
    start();
    QTRY_VERIFY(window()->session().isFinished());
    auto *forward = test::control<QPushButton>(window(), QStringLiteral("Forward"));
    // Forward is clicked before each check, so the first click lands on step 0. After six clicks,
    // Backward returns to step 4.
    for (int i = 0; i < 6; ++i) {
        forward->click();
        QCOMPARE(window()->session().currentStep(), i);
        QCOMPARE(centreColour(picture()), kColours[i]);
        QCOMPARE(picture()->accessibleName(), QStringLiteral("Colour number %1").arg(i + 1));
    }
    test::control<QPushButton>(window(), QStringLiteral("Backward"))->click();
    QCOMPARE(centreColour(picture()), kColours[4]);
}

void TestMedia::retakeKeepsThePictures()
{
    load(mediaQuestions(testsFolder()));
    auto *startNext = test::control<QPushButton>(window(), QStringLiteral("StartNext"));
    auto *selectDone = test::control<QPushButton>(window(), QStringLiteral("SelectDone"));
    // The first answer wrong, the others right.
    for (int i = 0; i < 6; ++i) {
        startNext->click();
        const int right = test::correctOption(window());
        // Picks a different option for the first question only: with right = 3, (3 + 1) % 4
        // chooses 0.
        const int chosen = i == 0 ? (right + 1) % 4 : right;
        test::control<QRadioButton>(window(), QStringLiteral("Option1(%1)").arg(chosen))->click();
        selectDone->click();
    }
    QVERIFY(window()->session().isFinished());
    // Only question 1 was wrong, so the retake shows it again: red, with sound1.wav.
    test::control<QPushButton>(window(), QStringLiteral("RetakeWrong"))->click();
    startNext->click();
    QCOMPARE(centreColour(picture()), QColor(Qt::red));
    soundButton()->click();
    QCOMPARE(m_player->played, QStringList{QStringLiteral("sound1.wav")});
}

void TestMedia::resumedTestShowsThePicture()
{
    load(mediaQuestions(testsFolder()));
    start();
    const QColor shown = centreColour(picture());
    QVERIFY(shown.isValid());
    const QString description = picture()->accessibleName();
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuSaveTest")));

    // Another sitting: the program starts afresh and the saved attempt is taken up.
    m_player = nullptr;
    m_program.reset();
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
    // The save made above should be the only one found under Results.
    const QVector<SnapshotEntry> saved =
        findSnapshots({QDir(testsFolder()).filePath(QStringLiteral("Results"))});
    QCOMPARE(saved.size(), 1);
    QVERIFY(window()->resumeSnapshot(saved.first()));
    start();
    QVERIFY(picture()->isVisibleTo(window()));
    QCOMPARE(centreColour(picture()), shown);
    QCOMPARE(picture()->accessibleName(), description);
}

void TestMedia::soundPlaysByButtonAndKey_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << false;
    QTest::newRow("F6") << true;
}

void TestMedia::soundPlaysByButtonAndKey()
{
    QFETCH(bool, byKey);
    load(mediaQuestions(testsFolder()));
    start();
    QVERIFY(soundButton()->isVisibleTo(window()));
    QCOMPARE(soundButton()->text(), QStringLiteral("&Play sound"));
    // Nothing plays by itself.
    QVERIFY(m_player->played.isEmpty());
    // One lambda serves both rows, so the button and F6 go through the same checks.
    const auto press = [this, byKey] {
        if (byKey)
            pressF6();
        else
            soundButton()->click();
    };
    press();
    QCOMPARE(m_player->played, QStringList{QStringLiteral("sound1.wav")});
    // After the first play, the button's text changes to offer playing again.
    QCOMPARE(soundButton()->text(), QStringLiteral("&Play again"));
    press();
    QCOMPARE(m_player->played, (QStringList{QStringLiteral("sound1.wav"), QStringLiteral("sound1.wav")}));
}

void TestMedia::nothingPlaysBeforeAQuestion()
{
    // F6 is pressed once before any test is loaded and once after loading but before a question
    // starts; neither plays.
    pressF6();
    load(mediaQuestions(testsFolder()));
    pressF6();
    QVERIFY(m_player->played.isEmpty());
    QVERIFY(!soundButton()->isVisibleTo(window()));
}

void TestMedia::noSoundIsOfferedWithoutOne()
{
    // Only index 1, the second question, has a sound.
    load(mediaQuestions(testsFolder(), {1}));
    start();
    QVERIFY(!soundButton()->isVisibleTo(window()));
    pressF6();
    QVERIFY(m_player->played.isEmpty());
    // The next question has one; a sound still playing stops when its question goes.
    const int right = test::correctOption(window());
    test::control<QRadioButton>(window(), QStringLiteral("Option1(%1)").arg(right))->click();
    test::control<QPushButton>(window(), QStringLiteral("SelectDone"))->click();
    start();
    QVERIFY(soundButton()->isVisibleTo(window()));
    soundButton()->click();
    QVERIFY(m_player->playing);
    test::control<QRadioButton>(window(), QStringLiteral("Option1(%1)").arg(test::correctOption(window())))
        ->click();
    test::control<QPushButton>(window(), QStringLiteral("SelectDone"))->click();
    start();
    // playing clears only through stop or setPlaying, so this shows the window stopped the player
    // when the question changed.
    QVERIFY(!m_player->playing);
    QVERIFY(!soundButton()->isVisibleTo(window()));
}

void TestMedia::soundButtonTellsItsState()
{
    load(mediaQuestions(testsFolder()));
    start();
    QCOMPARE(soundButton()->accessibleDescription(), QStringLiteral("Stopped"));
    soundButton()->click();
    QCOMPARE(soundButton()->accessibleDescription(), QStringLiteral("Playing"));
    // Stands for the sound ending by itself; the description must follow the player's signal.
    m_player->setPlaying(false); // played to its end
    QCOMPARE(soundButton()->accessibleDescription(), QStringLiteral("Stopped"));
}

void TestMedia::soundThatCannotPlayIsTold()
{
    QVector<Question> questions = mediaQuestions(testsFolder());
    // A path that leaves the folder must never reach the player.
    questions[0].sound = QStringLiteral("../elsewhere.wav");
    load(questions);
    start();
    soundButton()->click();
    QVERIFY(m_player->played.isEmpty());
    QVERIFY2(
        window()->statusBar()->currentMessage().startsWith(QStringLiteral("The sound cannot be played: ")),
        qPrintable(window()->statusBar()->currentMessage()));
    // The output fails while it plays: the student is told, and can press again.
    window()->statusBar()->clearMessage();
    // Emitted by hand to stand for the output failing mid-play.
    Q_EMIT m_player->failed(QStringLiteral("no device"));
    QCOMPARE(window()->statusBar()->currentMessage(),
             QStringLiteral("The sound cannot be played: no device"));
    QVERIFY(soundButton()->isEnabled());
}

void TestMedia::realPlaybackStarts()
{
    if (!m_soundStarted) {
        const QString why = QStringLiteral("No sound server here: ") + m_sound.reason();
        // SoundServer::required() decides between a failure and a skip when no server could be
        // started.
        if (SoundServer::required())
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    QVERIFY2(MediaSoundPlayer::hasOutput(), "The sound server's null sink is not offered as an output.");
    const QString path = m_dir.filePath(QStringLiteral("silence.wav"));
    // Three seconds long, so it is still playing while the position is checked.
    writeFile(path, silentWav(3000));
    MediaSoundPlayer player;
    QSignalSpy started(&player, &SoundPlayer::playingChanged);
    QSignalSpy failed(&player, &SoundPlayer::failed);
    player.play(path);
    // Waits for either signal, so a failure is reported at once instead of after a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty() || !failed.isEmpty(), 3000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));
    // The first playingChanged must carry true: playback started.
    QCOMPARE(started.first().first().toBool(), true);
    QVERIFY(player.isPlaying());
    // The sound really goes out: the position moves, and the server carries the stream.
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 100, 2500);
    // pactl lists the sink inputs; a non-empty list means the server carries the stream.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sound.pactl(QStringLiteral("list short sink-inputs")).trimmed().isEmpty(),
                             2000);
    player.stop();
    QTRY_VERIFY(!player.isPlaying());
}

// QTEST_MAIN provides main. The moc include is needed because the Q_OBJECT classes live in this
// .cpp file.
QTEST_MAIN(TestMedia)
#include "tst_media.moc"
