#include "toolkit/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>

using namespace quorbel;

namespace {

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

QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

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
    QByteArray header = bigEndian(width) + bigEndian(height);
    header += char(bitDepth);
    header += char(0); // grey
    header += QByteArray(3, '\0');
    const qsizetype rowBytes = 1 + (qsizetype(width) * bitDepth + 7) / 8;
    const QByteArray raw(rowBytes * (allRows ? qsizetype(height) : 1), '\0');
    // qCompress writes the length first, then the zlib stream that IDAT holds.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) +
           chunk("IEND", {});
}

// Ten entities, each ten times the one before: a billion "lol"s from a few hundred bytes.
QByteArray billionLaughs()
{
    QByteArray text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n <!ENTITY a \"lollollollollollollollollollol\">\n";
    for (char name = 'b'; name <= 'i'; ++name)
        text += " <!ENTITY " + QByteArray(1, name) + " \"" +
                QByteArray("&" + QByteArray(1, char(name - 1)) + ";").repeated(10) + "\">\n";
    return text + "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                  "height=\"10\"><text>&i;</text></svg>\n";
}

QByteArray drawing(const QByteArray &inside)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"40\" height=\"40\">" +
           inside + "</svg>\n";
}

// The process's peak resident memory so far, in KiB.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A picture whose left half is red and right half blue, to tell a distortion or a
// turn from a faithful scaling.
QImage halves(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    return image;
}

} // namespace

class TestMedia : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hostilePictureIsRefusedQuickly_data();
    void hostilePictureIsRefusedQuickly();
    void pictureIsScaledToFitUndistorted_data();
    void pictureIsScaledToFitUndistorted();
    void cacheKeepsPicturesWithinItsBound();

private:
    QTemporaryDir m_dir;
};

void TestMedia::hostilePictureIsRefusedQuickly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("atMostBytes"); // the file stays small: its size is a lie or a bomb

    QTest::newRow("header claims 60000 x 60000")
        << "huge.png" << greyPng(60000, 60000, 8, false) << "60000 × 60000" << qint64(1024);
    QTest::newRow("decompression bomb")
        << "bomb.png" << greyPng(11000, 11000, 1, true) << "11000 × 11000" << qint64(64 * 1024);
    QTest::newRow("one side too long")
        << "strip.png" << greyPng(maxPictureSide + 1, 1, 8, true) << "× 1 pixels" << qint64(1024);
    QTest::newRow("svg billion laughs") << "laughs.svg" << billionLaughs() << "entities" << qint64(4096);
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
    QTest::newRow("svg in utf-16") << "wide.svg"
                                   << QByteArray("\xFF\xFE", 2) +
                                          QByteArray(reinterpret_cast<const char *>(
                                                         QString::fromUtf8(billionLaughs()).utf16()),
                                                     billionLaughs().size() * 2)
                                   << "UTF-8" << qint64(4096);
    QTest::newRow("compressed svg") << "packed.svgz"
                                    << qCompress(billionLaughs()).replace(0, 4, "\x1F\x8B\x08\x00")
                                    << "compressed" << qint64(4096);
    QTest::newRow("text") << "notes.txt" << QByteArray("Paris is the capital of France.\n") << "not a picture"
                          << qint64(4096);
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("Paris is the capital of France.\n")
                                     << "not a picture" << qint64(4096);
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
    QVERIFY2(file.size() <= atMostBytes, qPrintable(QString::number(file.size())));

    const long peakBefore = peakKiB();
    QElapsedTimer clock;
    clock.start();
    const Picture picture = readPicture(path, QSize(400, 300));
    const qint64 elapsed = clock.elapsed();
    QVERIFY(picture.isNull());
    QVERIFY2(picture.refusal.contains(reason), qPrintable(picture.refusal));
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
    QTest::newRow("no room given") << "png" << QSize(640, 480) << QSize() << QSize(640, 480);
    QTest::newRow("jpeg into a wide room") << "jpg" << QSize(800, 600) << QSize(400, 100) << QSize(133, 100);
    QTest::newRow("largest allowed side")
        << "png" << QSize(maxPictureSide, 20) << QSize(600, 600) << QSize(600, 1);
}

void TestMedia::pictureIsScaledToFitUndistorted()
{
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(QSize, fitInto);
    QFETCH(QSize, shown);
    const QString path = m_dir.filePath(QStringLiteral("halves.") + format);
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
    QCOMPARE(cache.maxBytes(), 1024 * 1024);
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << m_dir.filePath(QStringLiteral("kept%1.png").arg(i));
        QVERIFY(halves(QSize(300, 300)).save(paths.last()));
        QVERIFY(!cache.picture(paths.last()).isNull());
        QVERIFY2(cache.keptBytes() <= cache.maxBytes(), qPrintable(QString::number(cache.keptBytes())));
    }
    QVERIFY(cache.keptBytes() >= 2 * 300 * 300 * 4 - 2048);

    // The last picture is shown again from memory, without its file; the first one was let go.
    for (const QString &path : std::as_const(paths))
        QVERIFY(QFile::remove(path));
    QVERIFY(!cache.picture(paths.last()).isNull());
    QVERIFY(cache.picture(paths.first()).isNull());

    // The same file fitted into another room is another picture.
    QVERIFY(halves(QSize(300, 300)).save(paths.first()));
    QCOMPARE(cache.picture(paths.first(), QSize(30, 30)).image.size(), QSize(30, 30));
    QCOMPARE(cache.picture(paths.first()).image.size(), QSize(300, 300));

    // A picture larger than the whole cache is shown, and not kept.
    const QString large = m_dir.filePath(QStringLiteral("large.png"));
    QVERIFY(halves(QSize(800, 800)).save(large));
    const qint64 keptBefore = cache.keptBytes();
    QCOMPARE(cache.picture(large).image.size(), QSize(800, 800));
    QVERIFY(cache.keptBytes() <= keptBefore);
    cache.clear();
    QCOMPARE(cache.keptBytes(), 0);
}

QTEST_MAIN(TestMedia)
#include "tst_media.moc"
