// Pictures and sounds from other programs' files: the deck reader with its media map and
// numbered files, Moodle's embedded files, and every place a name taken from a file becomes
// a file's name or is looked up beside a test. Whatever a file names, nothing is read or
// written outside the folder it belongs to, and every question names a file it brought.
#include "formats/formats.h"
#include "formats/htmltext.h"
#include "formats/packages.h"
#include "formats/readers.h"
#include "fuzzinput.h"
#include "testfile/testfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <memory>

using namespace quorbel;

namespace {

// Everything this target writes (SQLite's files, the deck reader's copy, the files placed)
// goes to a folder in memory where there is one, and is removed when the run ends.
std::unique_ptr<QTemporaryDir> g_scratch;
QString g_canonical; // of g_scratch, as mediaFilePath gives paths

// A folder of a picture, a file below it and two links that lead out of it.
void makeScratch()
{
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    g_scratch = std::make_unique<QTemporaryDir>();
    FUZZ_CHECK(g_scratch->isValid());
    const QDir dir(g_scratch->path());
    FUZZ_CHECK(dir.mkpath(QStringLiteral("sub")));
    for (const QString &name : {QStringLiteral("in.png"), QStringLiteral("sub/x.mp3")}) {
        QFile file(dir.filePath(name));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write("bytes") == 5);
    }
    QFile::link(QStringLiteral("/"), dir.filePath(QStringLiteral("out")));
    QFile::link(QStringLiteral(".."), dir.filePath(QStringLiteral("sub/up")));
    g_canonical = QFileInfo(g_scratch->path()).canonicalFilePath();
}

// What any name from a file may become, and where it may lead.
void checkReference(const QString &text)
{
    qsizetype end = 0;
    for (const HtmlMedia &media : htmlMedia(text)) {
        FUZZ_CHECK(media.start >= end && media.start < media.end && media.end <= text.size());
        end = media.end;
    }
    const QString safe = safeMediaName(text);
    FUZZ_CHECK(!safe.isEmpty() && !safe.contains(u'/') && !safe.contains(u'\\') && !safe.startsWith(u'.'));
    for (const QChar c : safe)
        FUZZ_CHECK(c.unicode() >= 0x20 && !QStringLiteral(":*?\"<>|").contains(c));
    const Expected<QString> found = mediaFilePath(g_scratch->path(), text);
    if (found)
        FUZZ_CHECK(found->startsWith(g_canonical + u'/'));
}

// A conversion's questions name only files it brought, and those are placed beside a test
// inside the test's folder, each with its own bytes.
void checkConversion(const Conversion &conversion)
{
    for (const MediaFile &file : conversion.media) {
        FUZZ_CHECK(file.path.isEmpty() && file.bytes.size() <= maxMediaFileBytes);
        FUZZ_CHECK(!file.name.isEmpty() && !file.name.contains(u'/') && !file.name.contains(u'\\') &&
                   !file.name.startsWith(u'.'));
    }
    QVector<Question> named;
    for (const Question &q : conversion.questions) {
        for (const QString &name : {q.picture, q.sound})
            FUZZ_CHECK(name.isEmpty() || findMedia(conversion.media, name) != nullptr);
        if (hasMedia(q) && named.size() < 16)
            named.append(q);
    }
    if (named.isEmpty())
        return;
    const QString test = QDir(g_scratch->path()).filePath(QStringLiteral("placed.csv"));
    const Expected<PlacedMedia> placed = placeMediaBeside(test, named, conversion.media);
    FUZZ_CHECK(placed.has_value());
    for (qsizetype i = 0; i < named.size(); ++i) {
        const Question &before = named.at(i);
        const Question &after = placed->questions.at(i);
        for (const auto &[was, now] :
             {std::pair{before.picture, after.picture}, std::pair{before.sound, after.sound}}) {
            if (was.isEmpty())
                continue;
            FUZZ_CHECK(now.startsWith(QLatin1String("placed media/")));
            const Expected<QString> file = mediaFilePath(g_scratch->path(), now);
            FUZZ_CHECK(file.has_value());
            QFile written(*file);
            FUZZ_CHECK(written.open(QIODevice::ReadOnly));
            FUZZ_CHECK(written.readAll() == findMedia(conversion.media, was)->bytes);
        }
    }
    QDir(QDir(g_scratch->path()).filePath(QStringLiteral("placed media"))).removeRecursively();
}

// A deck shaped by the texts: notes of a front and a back, a media map of names the fronts
// refer to (or the map's text as it came), and the numbered files it maps.
QByteArray deckOf(const QStringList &texts, uint8_t shape)
{
    const auto text = [&texts](int i) { return i < texts.size() ? texts.at(i) : QString(); };
    const QString file = QDir(g_scratch->path()).filePath(QStringLiteral("made.anki2"));
    QFile::remove(file);
    const QString connection = QStringLiteral("fuzz-deck");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE col (id integer primary key, models text, decks text)"));
            query.exec(QStringLiteral(
                "CREATE TABLE notes (id integer primary key, mid integer, flds text, tags text)"));
            query.exec(QStringLiteral(
                "CREATE TABLE cards (id integer primary key, nid integer, did integer, ord integer)"));
            query.exec(
                QStringLiteral("INSERT INTO col VALUES (1, '{\"1\": {\"type\": 0, \"flds\": [{\"name\": "
                               "\"Front\"}, {\"name\": \"Back\"}]}}', '{\"1\": {\"name\": \"D\"}}')"));
            for (int note = 0; note < 4; ++note) {
                QString front = text(3 + 2 * note);
                if (shape & 2)
                    front += QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(text(1), text(note));
                if (shape & 4)
                    front += QStringLiteral("[sound:%1]").arg(text(2));
                query.prepare(QStringLiteral("INSERT INTO notes VALUES (?, 1, ?, '')"));
                query.addBindValue(note + 1);
                query.addBindValue(front + QChar(0x1f) + text(4 + 2 * note));
                query.exec();
                query.prepare(QStringLiteral("INSERT INTO cards VALUES (?, ?, 1, 0)"));
                query.addBindValue(note + 1);
                query.addBindValue(note + 1);
                query.exec();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    QFile read(file);
    const QByteArray collection = read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    read.close();
    QFile::remove(file);

    QString map;
    if (shape & 8) {
        map = text(0);
    } else {
        const auto quotedJson = [](QString s) {
            return u'"' + s.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\"")) + u'"';
        };
        map = QStringLiteral("{\"0\": %1, \"1\": %2}").arg(quotedJson(text(1)), quotedJson(text(2)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    const QVector<QPair<QString, QByteArray>> entries{{QStringLiteral("collection.anki2"), collection},
                                                      {QStringLiteral("media"), map.toUtf8()},
                                                      {QStringLiteral("0"), text(11).toUtf8()},
                                                      {QStringLiteral("1"), text(12).toUtf8()}};
    for (const auto &[name, content] : entries) {
        QuaZipFile entry(&zip);
        if (entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            entry.write(content);
        entry.close();
    }
    zip.close();
    return bytes;
}

// A Moodle question whose text and embedded files the texts shape.
QByteArray moodleOf(const QStringList &texts)
{
    const auto text = [&texts](int i) { return i < texts.size() ? texts.at(i) : QString(); };
    QString xml =
        QStringLiteral("<quiz><question type=\"shortanswer\"><questiontext format=\"html\"><text>%1</text>")
            .arg(text(0).toHtmlEscaped());
    for (int i = 1; i + 2 < texts.size() && i < 10; i += 3)
        xml += QStringLiteral("<file name=\"%1\" path=\"%2\" encoding=\"base64\">%3</file>")
                   .arg(text(i).toHtmlEscaped(), text(i + 1).toHtmlEscaped(),
                        QString::fromLatin1(text(i + 2).toUtf8().toBase64()));
    xml +=
        QStringLiteral("</questiontext><answer fraction=\"100\"><text>a</text></answer></question></quiz>");
    return xml.toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    // A name with a NUL makes Qt warn at every look-up; a million warnings would slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    makeScratch();
    // At the end of the run, not of each input: the folder outlives them all.
    std::atexit([] { g_scratch.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t shape = data[0];
    const QStringList texts = fuzzTexts(data + 1, size - 1);
    for (const QString &text : texts)
        checkReference(text);
    switch (shape % 4) {
    case 0: { // the bytes as a deck, whatever they are
        const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
        if (const Expected<Conversion> read = readApkg(bytes, QStringLiteral("fuzz.apkg")))
            checkConversion(*read);
        break;
    }
    case 1: { // a deck the texts shape
        const QByteArray deck = deckOf(texts, shape);
        const Expected<Conversion> read = readApkg(deck, QStringLiteral("fuzz.apkg"));
        if (read)
            checkConversion(*read);
        break;
    }
    default: { // Moodle's embedded files, through both of its readers alike
        const QByteArray xml = moodleOf(texts);
        const Expected<Conversion> careful = readMoodleXmlWithQt(xml, QStringLiteral("fuzz"));
        if (const std::optional<Conversion> quick = readMoodleXmlQuickly(xml, QStringLiteral("fuzz"))) {
            FUZZ_CHECK(careful.has_value() && quick->questions == careful->questions);
            FUZZ_CHECK(quick->media.size() == careful->media.size());
        }
        if (careful)
            checkConversion(*careful);
        break;
    }
    }
    return 0;
}
