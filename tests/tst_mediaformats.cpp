// Pictures and sounds through the files of other programs, both ways.
#include "formats/formats.h"
#include "formats/htmltext.h"
#include "jobs/convertjob.h"
#include "jobs/exportjob.h"
#include "jobs/importjob.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace quorbel;

namespace {

// Bytes of every value, NUL and line ends among them, so that nothing on the way may
// treat them as text.
QByteArray pictureBytes()
{
    // The header is given with its length, so the bytes are taken exactly as written and not cut
    // at the first NUL.
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    // Since 37 is odd, i from 0 to 255 gives each of the 256 byte values once, so the 600 bytes
    // hold every value at least twice; i = 0 gives NUL, and the array ends up 608 bytes long.
    for (int i = 0; i < 600; ++i)
        bytes.append(char((i * 37) & 0xff));
    return bytes;
}

QByteArray soundBytes()
{
    // The length 5 is needed here: the last header byte is NUL, and without the length the
    // constructor would stop before it and keep only four bytes.
    QByteArray bytes("ID3\x03\x00", 5);
    // 11 is odd, so i from 0 to 255 again gives every byte value once; with the 5-byte header the
    // sound is 305 bytes.
    for (int i = 0; i < 300; ++i)
        bytes.append(char((i * 11 + 5) & 0xff));
    return bytes;
}

// Gives an empty array when the file cannot be opened, so a comparison with the expected bytes
// fails instead of reading a closed file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes the given bytes to the path and creates any missing folders first, so that paths such as
// "T media/flag.png" can be written into a fresh temporary folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // A failed check in this helper returns from the helper only; the calling test goes on but is
    // already marked as failed.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // write returns the count it wrote, so comparing it with the size checks that every byte
    // reached the file.
    QCOMPARE(file.write(bytes), bytes.size());
}

// A Moodle quiz of two questions, the first with a picture and a sound held in it.
QByteArray moodleQuiz()
{
    // The picture's src spells the spaces as %20 while its file element names it with spaces, so
    // the reader must match the two. The second question has no media at all.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                             "<question type=\"multichoice\"><questiontext format=\"html\">"
                             "<text><![CDATA[<p>Which flag is this?</p><p><img "
                             "src=\"@@PLUGINFILE@@/flag%20of%20France.png\" "
                             "alt=\"Blue, white and red upright stripes\"></p>"
                             "<p><a href=\"@@PLUGINFILE@@/anthem.mp3\">anthem.mp3</a></p>]]></text>"
                             "<file name=\"flag of France.png\" path=\"/\" encoding=\"base64\">") +
           pictureBytes().toBase64() +
           QByteArrayLiteral("</file><file name=\"anthem.mp3\" path=\"/\" encoding=\"base64\">") +
           soundBytes().toBase64() +
           QByteArrayLiteral("</file></questiontext>"
                             "<answer fraction=\"100\"><text>France</text></answer>"
                             "<answer fraction=\"0\"><text>Italy</text></answer></question>\n"
                             "<question type=\"multichoice\"><questiontext format=\"html\">"
                             "<text>Capital of Italy?</text></questiontext>"
                             "<answer fraction=\"100\"><text>Rome</text></answer>"
                             "<answer fraction=\"0\"><text>Milan</text></answer></question>\n</quiz>\n");
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows of the slot of
// the same name, which reads them with QFETCH.
class MediaFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void findsMediaInHtml_data();
    void findsMediaInHtml();
    void moodlePictureRoundTrips();
    void moodleKeepsNamesApart();
    void streamOutputTellsMediaAreNotWritten();
    void placingNeverOverwritesAnotherFile();
    void writersRefuseMediaOutsideTheFolder();
    void kvtmlMediaBesideBothWays();
    void formatsWithoutMediaTellWhatIsLost_data();
    void formatsWithoutMediaTellWhatIsLost();
};

// Each row pairs a piece of HTML with the media expected in it, in order of appearance.
void MediaFormatsTest::findsMediaInHtml_data()
{
    QTest::addColumn<QString>("html");
    // The alt part is empty when there is none, which is why sounds end with a colon, as in
    // "sound:b:".
    QTest::addColumn<QStringList>("found"); // kind:source:alt

    // Single and double quotes are both accepted, and the entity in alt must come back decoded, as
    // "A & B".
    QTest::newRow("img") << QStringLiteral("a <img src='x.png' alt=\"A &amp; B\"> b")
                         << QStringList{QStringLiteral("picture:x.png:A & B")};
    // Tag and attribute names are matched regardless of case, and unquoted values are read up to
    // the end of the tag.
    QTest::newRow("upper case, no quotes")
        << QStringLiteral("<IMG SRC=x.jpg ALT=flag>") << QStringList{QStringLiteral("picture:x.jpg:flag")};
    // A link counts as a sound only by the extension of its target, in any case; the query stays
    // part of the source. The link to page.html yields nothing.
    QTest::newRow("link to a sound") << QStringLiteral(
                                            "<a href=\"s.MP3?x=1\">play</a><a href=\"page.html\">x</a>")
                                     << QStringList{QStringLiteral("sound:s.MP3?x=1:")};
    QTest::newRow("audio with a source")
        << QStringLiteral("<audio controls><source src=\"s.ogg\" type=\"audio/ogg\"></audio>")
        << QStringList{QStringLiteral("sound:s.ogg:")};
    // An object's kind follows its type attribute even without an extension ("b" is a sound); with
    // no type, "c.pdf" is "other".
    QTest::newRow("objects") << QStringLiteral("<object data=\"a.svg\" type=\"image/svg+xml\"></object>"
                                               "<object data=\"b\" type=\"audio/mpeg\"></object>"
                                               "<object data=\"c.pdf\"></object>")
                             << QStringList{QStringLiteral("picture:a.svg:"), QStringLiteral("sound:b:"),
                                            QStringLiteral("other:c.pdf:")};
    // Tags that are never closed are still found, while the trailing img with no value for src
    // yields nothing.
    QTest::newRow("unclosed") << QStringLiteral("<a href=s.wav>x <a href=t.wav> <img src=")
                              << QStringList{QStringLiteral("sound:s.wav:"), QStringLiteral("sound:t.wav:")};
}

void MediaFormatsTest::findsMediaInHtml()
{
    QFETCH(QString, html);
    QFETCH(QStringList, found);
    QStringList actual;
    for (const HtmlMedia &media : htmlMedia(html)) {
        // The kind is turned into the word used in the data rows, so that whole lists can be
        // compared at once.
        const char *kind = media.kind == HtmlMedia::Kind::Picture ? "picture"
                           : media.kind == HtmlMedia::Kind::Sound ? "sound"
                                                                  : "other";
        actual << QStringLiteral("%1:%2:%3").arg(QLatin1String(kind), media.source, media.alt);
        // start and end are offsets into the given HTML, so every match must cover a nonempty
        // range inside it.
        QVERIFY(media.start < media.end && media.end <= html.size());
    }
    QCOMPARE(actual, found);
}

// A Moodle quiz with a picture becomes a test whose picture lies beside it with the same
// bytes, and that test becomes a quiz with the picture in it again, and a content package
// that becomes a test with the same picture beside it.
void MediaFormatsTest::moodlePictureRoundTrips()
{
    // The temporary folder and everything written into it are removed when the test ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString quiz = folder.filePath(QStringLiteral("flags.xml"));
    writeFile(quiz, moodleQuiz());

    ConvertRequest toTest;
    toTest.inputs = {quiz};
    toTest.output = folder.filePath(QStringLiteral("Flags.csv"));
    toTest.to = Format::Quorbel;
    const ConvertOutcome made = runConvertJob(toTest);
    // Only the output path is written, and nothing else.
    QCOMPARE(made.written, QStringList{toTest.output});
    // No finding may speak of something dropped; its message is shown if it does.
    for (const ConvertNote &note : made.notes)
        for (const Finding &finding : note.findings)
            QVERIFY2(!finding.message.contains(QLatin1String("dropped")), qPrintable(finding.message));

    const Expected<TestFile> test = readTestFile(toTest.output);
    QVERIFY(test);
    QCOMPARE(test->questions.size(), 2);
    const Question &first = test->questions.at(0);
    // Only the text is kept: the paragraph tags, the img and the link to the sound leave none of
    // themselves in the question.
    QCOMPARE(first.fluid, QStringLiteral("Which flag is this?"));
    // The media folder takes its name from the output file, "Flags" giving "Flags media", and the
    // picture's %20 comes back as spaces.
    QCOMPARE(first.picture, QStringLiteral("Flags media/flag of France.png"));
    QCOMPARE(first.pictureDescription, QStringLiteral("Blue, white and red upright stripes"));
    QCOMPARE(first.sound, QStringLiteral("Flags media/anthem.mp3"));
    // The second question held no media and must gain none.
    QVERIFY(!hasMedia(test->questions.at(1)));
    // The media path is resolved against the folder of the test, and the bytes found there must
    // equal those that were base64 in the quiz.
    const Expected<QString> picture = mediaFilePath(folder.path(), first.picture);
    QVERIFY(picture);
    QCOMPARE(fileBytes(*picture), pictureBytes());
    QCOMPARE(fileBytes(*mediaFilePath(folder.path(), first.sound)), soundBytes());

    // The test goes back to Moodle XML, where the pictures and sounds are held inside the file
    // again.
    ExportRequest back;
    back.testPath = toTest.output;
    back.target = folder.filePath(QStringLiteral("again.xml"));
    back.format = Format::MoodleXml;
    const ExportOutcome exported = runExportJob(back);
    QVERIFY(!exported.error);
    const QByteArray xml = fileBytes(back.target);
    // The picture is embedded as base64 and named in the text with its spaces encoded as %20.
    QVERIFY(xml.contains("encoding=\"base64\""));
    QVERIFY(xml.contains("@@PLUGINFILE@@/flag%20of%20France.png"));

    // Read back, the media come as a list of named files with their bytes, and each question names
    // its own entry in that list.
    const Expected<Conversion> reread = readFormatFile(back.target);
    QVERIFY(reread);
    QCOMPARE(reread->questions.size(), 2);
    const Question &again = reread->questions.at(0);
    QCOMPARE(again.fluid, first.fluid);
    QCOMPARE(again.pictureDescription, first.pictureDescription);
    const MediaFile *picturedAgain = findMedia(reread->media, again.picture);
    const MediaFile *soundAgain = findMedia(reread->media, again.sound);
    // findMedia returns a pointer; both must be found before their bytes are compared.
    QVERIFY(picturedAgain && soundAgain);
    QCOMPARE(picturedAgain->bytes, pictureBytes());
    QCOMPARE(soundAgain->bytes, soundBytes());

    // The same test as a content package, and that package as a test of its own.
    back.target = folder.filePath(QStringLiteral("flags.zip"));
    back.format = Format::Qti;
    QVERIFY(!runExportJob(back).error);
    ConvertRequest fromPackage;
    fromPackage.inputs = {back.target};
    fromPackage.output = folder.filePath(QStringLiteral("From package.csv"));
    // No format is set for the package, and the written file is read below as a test.
    QCOMPARE(runConvertJob(fromPackage).written, QStringList{fromPackage.output});
    const Expected<TestFile> unpacked = readTestFile(fromPackage.output);
    QVERIFY(unpacked);
    const Question &third = unpacked->questions.at(0);
    // The media folder now follows the new output name, "From package".
    QCOMPARE(third.picture, QStringLiteral("From package media/flag of France.png"));
    QCOMPARE(third.pictureDescription, first.pictureDescription);
    // Both files must survive the package byte for byte.
    QCOMPARE(fileBytes(*mediaFilePath(folder.path(), third.picture)), pictureBytes());
    QCOMPARE(fileBytes(*mediaFilePath(folder.path(), third.sound)), soundBytes());
}

// Written to the standard output, a test has no folder beside it for its pictures and sounds:
// that is told, not left for the teacher to find out.
void MediaFormatsTest::streamOutputTellsMediaAreNotWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString quiz = folder.filePath(QStringLiteral("flags.xml"));
    writeFile(quiz, moodleQuiz());
    // The same quiz goes to standard output in three formats; only Moodle XML can hold the media
    // inside itself.
    for (const Format to : {Format::Quorbel, Format::Kvtml, Format::MoodleXml}) {
        ConvertRequest request;
        request.inputs = {quiz};
        // "-" stands for standard output: nothing goes to disk, and the bytes are handed to the
        // standardOutput callback.
        request.output = QStringLiteral("-");
        request.to = to;
        QByteArray out;
        // Each call of the callback replaces what was stored, so out holds what the last call
        // handed over.
        request.standardOutput = [&out](const QByteArray &bytes) { out = bytes; };
        const ConvertOutcome outcome = runConvertJob(request);
        QCOMPARE(outcome.written, QStringList{QStringLiteral("-")});
        bool told = false;
        for (const ConvertNote &note : outcome.notes)
            for (const Finding &finding : note.findings)
                told = told ||
                       finding.message.startsWith(QLatin1String("The pictures and sounds of 1 question(s) "
                                                                "are not written"));
        // Moodle XML holds them in itself.
        QCOMPARE(told, to != Format::MoodleXml);
        // Whatever the format, the test itself is still written to the stream.
        QVERIFY(!out.isEmpty());
    }
}

// Two questions of one quiz each with their own "image.png" keep both, under two names;
// a picture of the same name and bytes in both is kept once.
void MediaFormatsTest::moodleKeepsNamesApart()
{
    // Each question carries the img tag escaped in its text rather than in CDATA, and its own file
    // element named "image.png" with the given bytes.
    const auto question = [](const QByteArray &text, const QByteArray &bytes) {
        return QByteArrayLiteral("<question type=\"truefalse\"><questiontext format=\"html\"><text>") + text +
               QByteArrayLiteral(" &lt;img src=\"@@PLUGINFILE@@/image.png\"&gt;</text>"
                                 "<file name=\"image.png\" path=\"/\" encoding=\"base64\">") +
               bytes.toBase64() +
               QByteArrayLiteral("</file></questiontext><answer fraction=\"100\"><text>true</text></answer>"
                                 "<answer fraction=\"0\"><text>false</text></answer></question>");
    };
    // The first and third questions share the bytes "first"; the second has other bytes under the
    // same name.
    const QByteArray quiz = QByteArrayLiteral("<quiz>") + question("One", "first") +
                            question("Two", "second") + question("Three", "first") +
                            QByteArrayLiteral("</quiz>");
    // readFormat reads bytes already in memory; the name is given along with them.
    const Expected<Conversion> read = readFormat(Format::MoodleXml, quiz, QStringLiteral("q.xml"));
    QVERIFY(read);
    QCOMPARE(read->questions.size(), 3);
    // Before placing, the media names have no folder in front.
    QCOMPARE(read->questions.at(0).picture, QStringLiteral("image.png"));
    // The clash with other bytes gets a numbered name, while the third question's identical file
    // reuses "image.png", leaving two files in all.
    QCOMPARE(read->questions.at(1).picture, QStringLiteral("image (2).png"));
    QCOMPARE(read->questions.at(2).picture, QStringLiteral("image.png"));
    QCOMPARE(read->media.size(), 2);
    QCOMPARE(findMedia(read->media, QStringLiteral("image (2).png"))->bytes, QByteArray("second"));
    // The escaped img tag leaves no text behind in the question.
    QCOMPARE(read->questions.at(0).fluid, QStringLiteral("One"));
}

// A file already in the media folder under the wanted name, with other bytes, stays; the
// new one gets a name of its own. One of the same bytes is used as it is.
void MediaFormatsTest::placingNeverOverwritesAnotherFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // flag.png already holds other bytes, and anthem.mp3 already holds the very bytes about to be
    // placed.
    const QString other = folder.filePath(QStringLiteral("T media/flag.png"));
    writeFile(other, "someone else's");
    const QString same = folder.filePath(QStringLiteral("T media/anthem.mp3"));
    writeFile(same, soundBytes());
    QVector<Question> questions{
        Question(QStringLiteral("1"), QString(), QStringLiteral("q"), QStringLiteral("a")),
        Question(QStringLiteral("2"), QString(), QStringLiteral("r"), QStringLiteral("b"))};
    questions[0].picture = QStringLiteral("flag.png");
    questions[0].sound = QStringLiteral("anthem.mp3");
    // gone.png is named by a question but is among none of the media given.
    questions[1].picture = QStringLiteral("gone.png");
    const QVector<MediaFile> media{{QStringLiteral("flag.png"), pictureBytes(), QString()},
                                   {QStringLiteral("anthem.mp3"), soundBytes(), QString()}};
    // The folder is named after the test file, "T.csv" giving "T media".
    const Expected<PlacedMedia> placed =
        placeMediaBeside(folder.filePath(QStringLiteral("T.csv")), questions, media);
    QVERIFY(placed);
    // The taken name gets a number: flag.png becomes "flag (2).png".
    QCOMPARE(placed->questions.at(0).picture, QStringLiteral("T media/flag (2).png"));
    // The file of equal bytes is reused under its own name.
    QCOMPARE(placed->questions.at(0).sound, QStringLiteral("T media/anthem.mp3"));
    // Not among the files: kept as named, for the checker to tell.
    QCOMPARE(placed->questions.at(1).picture, QStringLiteral("gone.png"));
    QCOMPARE(fileBytes(other), QByteArray("someone else's"));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("T media/flag (2).png"))), pictureBytes());
    // Three files: the other flag.png, the new "flag (2).png" and the one anthem.mp3; no second
    // copy of the sound is written.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("T media"))).entryList(QDir::Files).size(), 3);

    // A link where the media folder would be leads nowhere: nothing is written through it.
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // "L media" is a symbolic link to another folder.
    QVERIFY(QFile::link(elsewhere, folder.filePath(QStringLiteral("L media"))));
    const Expected<PlacedMedia> refused =
        placeMediaBeside(folder.filePath(QStringLiteral("L.csv")), questions, media);
    // Placing fails as a whole, not file by file.
    QVERIFY(!refused);
    QVERIFY(QDir(elsewhere).isEmpty());
}

// A test whose question names a file outside its folder gives nothing of it to a writer:
// the quiz written holds no copy, and says so.
void MediaFormatsTest::writersRefuseMediaOutsideTheFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // secret.png lies one level above the test's folder.
    writeFile(folder.filePath(QStringLiteral("secret.png")), "secret");
    const QString testFolder = folder.filePath(QStringLiteral("tests"));
    QVERIFY(QDir().mkpath(testFolder));
    QVector<Question> questions{
        Question(QStringLiteral("1"), QString(), QStringLiteral("q one"), QStringLiteral("a")),
        Question(QStringLiteral("2"), QString(), QStringLiteral("q two"), QStringLiteral("b")),
        Question(QStringLiteral("3"), QString(), QStringLiteral("q three"), QStringLiteral("c")),
        Question(QStringLiteral("4"), QString(), QStringLiteral("q four"), QStringLiteral("d"))};
    // Only the first question has media, and its path leaves the test's folder through "..".
    questions[0].picture = QStringLiteral("../secret.png");
    questions[0].pictureDescription = QStringLiteral("x");
    const QString test = QDir(testFolder).filePath(QStringLiteral("t.csv"));
    writeFile(test, formatTestFile(QStringLiteral("T"), questions));
    ExportRequest request;
    request.testPath = test;
    request.target = folder.filePath(QStringLiteral("out.xml"));
    request.format = Format::MoodleXml;
    // The export still succeeds; only the picture is held back.
    const ExportOutcome outcome = runExportJob(request);
    QVERIFY(!outcome.error);
    // Neither the base64 of the bytes nor any file element may appear, since no other question has
    // media.
    QVERIFY(!fileBytes(request.target).contains(QByteArray("secret").toBase64()));
    QVERIFY(!fileBytes(request.target).contains("<file"));
    // A finding must name the refused path and say it is not kept.
    QVERIFY(std::any_of(outcome.findings.begin(), outcome.findings.end(), [](const Finding &f) {
        return f.message.contains(QLatin1String("../secret.png")) &&
               f.message.contains(QLatin1String("not kept"));
    }));
}

// A vocabulary's pictures and sounds, named relative to it or by a file URL inside its folder,
// become files beside the test; one outside its folder is refused. Written back as a
// vocabulary elsewhere, they lie beside it again with the same bytes.
void MediaFormatsTest::kvtmlMediaBesideBothWays()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString words = folder.filePath(QStringLiteral("words"));
    writeFile(folder.filePath(QStringLiteral("outside.png")), "outside");
    writeFile(words + QStringLiteral("/pics/dog face.png"), pictureBytes());
    writeFile(words + QStringLiteral("/bark.ogg"), soundBytes());
    // The same picture, named by a file URL that lies inside the vocabulary's folder.
    const QString catUrl = QUrl::fromLocalFile(words + QStringLiteral("/pics/dog face.png")).toString();
    QByteArray kvtml = "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><information><title>Animals</title>"
                       "</information><identifiers><identifier id=\"0\"><name>English</name></identifier>"
                       "<identifier id=\"1\"><name>French</name></identifier></identifiers><entries>\n";
    // One entry per word: the first has a relative picture with %20 and a sound, the second the
    // same picture by URL, the third a picture outside the folder, and the rest have none.
    const QStringList extras{QStringLiteral("<image>pics/dog%20face.png</image><sound>bark.ogg</sound>"),
                             QStringLiteral("<image>") + catUrl + QStringLiteral("</image>"),
                             QStringLiteral("<image>../outside.png</image>"),
                             QString(),
                             QString(),
                             QString()};
    const QStringList english{"dog", "dog again", "cow", "horse", "bird", "fish"};
    const QStringList french{"chien", "encore", "vache", "cheval", "oiseau", "poisson"};
    // arg(i) fills %1 first; the three strings then fill %2, %3 and %4. For i = 0 this gives entry
    // "0" with "dog" and the picture and sound inside the English translation.
    for (int i = 0; i < 6; ++i)
        kvtml += QStringLiteral("<entry id=\"%1\"><translation id=\"0\"><text>%2</text>%3</translation>"
                                "<translation id=\"1\"><text>%4</text></translation></entry>\n")
                     .arg(i)
                     .arg(english.at(i), extras.at(i), french.at(i))
                     .toUtf8();
    kvtml += "</entries></kvtml>\n";
    const QString vocabulary = words + QStringLiteral("/animals.kvtml");
    writeFile(vocabulary, kvtml);

    const QString tests = folder.filePath(QStringLiteral("tests"));
    // The vocabulary is imported into the tests folder, and one test must be written.
    const ImportOutcome imported = runImportJob({{vocabulary}, tests});
    QCOMPARE(imported.written().size(), 1);
    const QVector<Finding> &told = imported.files.first().findings;
    // The outside picture is refused with a finding that names it.
    QVERIFY(std::any_of(told.begin(), told.end(), [](const Finding &f) {
        return f.message.contains(QLatin1String("../outside.png")) &&
               f.message.contains(QLatin1String("not kept"));
    }));
    const Expected<TestFile> test = readTestFile(imported.written().first());
    QVERIFY(test);
    // The media folder follows the vocabulary's name, "animals", and %20 becomes a space.
    QCOMPARE(test->questions.at(0).picture, QStringLiteral("animals media/dog face.png"));
    QCOMPARE(test->questions.at(0).sound, QStringLiteral("animals media/bark.ogg"));
    // The same file by its URL is the same file, kept once.
    QCOMPARE(test->questions.at(1).picture, test->questions.at(0).picture);
    // The refused picture leaves the question with none.
    QVERIFY(test->questions.at(2).picture.isEmpty());
    // Two files only: the picture, kept once for both ways of naming it, and the sound.
    QCOMPARE(QDir(tests + QStringLiteral("/animals media")).entryList(QDir::Files).size(), 2);
    QCOMPARE(fileBytes(*mediaFilePath(tests, test->questions.at(0).picture)), pictureBytes());

    ExportRequest request;
    request.testPath = imported.written().first();
    // The vocabulary is written in another folder, so the media must be placed again beside it;
    // the folder is made first.
    request.target = folder.filePath(QStringLiteral("out/again.kvtml"));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("out"))));
    request.format = Format::Kvtml;
    const ExportOutcome exported = runExportJob(request);
    QVERIFY(!exported.error);
    // The written path is relative to the new vocabulary, with spaces encoded again.
    QVERIFY(fileBytes(request.target).contains("<image>again%20media/dog%20face.png</image>"));
    const Expected<Conversion> back = readFormatFile(request.target);
    QVERIFY(back);
    const MediaFile *picture = findMedia(back->media, back->questions.at(0).picture);
    const MediaFile *sound = findMedia(back->media, back->questions.at(0).sound);
    QVERIFY(picture && sound);
    // The bytes are got through mediaBytes, whose result must hold a value.
    QCOMPARE(mediaBytes(*picture).value(), pictureBytes());
    QCOMPARE(mediaBytes(*sound).value(), soundBytes());
}

void MediaFormatsTest::formatsWithoutMediaTellWhatIsLost_data()
{
    // The format is kept as an int and turned back with Format(format) in the test.
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("lost"); // the start of each finding of pictures and sounds

    // Questions 2 and 4 have pictures, which makes 2; only question 4 has a sound, which makes 1.
    const QStringList both{QStringLiteral("The pictures of 2 question(s) are not kept"),
                           QStringLiteral("The sounds of 1 question(s) are not kept")};
    QTest::newRow("gift") << int(Format::Gift) << both;
    QTest::newRow("aiken") << int(Format::Aiken) << both;
    QTest::newRow("cards") << int(Format::Cards) << both;
    // These formats hold pictures and sounds, so no finding of them is expected.
    QTest::newRow("moodle") << int(Format::MoodleXml) << QStringList{};
    QTest::newRow("qti") << int(Format::Qti) << QStringList{};
    QTest::newRow("apkg") << int(Format::Apkg) << QStringList{};
    // KVTML keeps the files but not the picture descriptions, and only question 2 has one.
    QTest::newRow("kvtml") << int(Format::Kvtml)
                           << QStringList{
                                  QStringLiteral("The descriptions of the pictures of 1 question(s)")};
}

// What a format cannot hold is told with the questions it concerns; what it holds is not.
void MediaFormatsTest::formatsWithoutMediaTellWhatIsLost()
{
    QFETCH(int, format);
    QFETCH(QStringList, lost);
    QVector<Question> questions;
    for (int i = 1; i <= 6; ++i)
        questions.append(Question(QString::number(i), QString(), QStringLiteral("question %1").arg(i),
                                  QStringLiteral("answer %1").arg(i)));
    // Index 1 is "question 2" and index 3 is "question 4", which gives the list "(question 2, 4)"
    // checked at the end.
    questions[1].picture = QStringLiteral("a.png");
    questions[1].pictureDescription = QStringLiteral("A");
    questions[3].picture = QStringLiteral("b.png");
    questions[3].sound = QStringLiteral("b.mp3");
    ExportOptions options;
    // The media supply the bytes of every file the questions name.
    options.media = {{QStringLiteral("a.png"), pictureBytes(), QString()},
                     {QStringLiteral("b.png"), pictureBytes(), QString()},
                     {QStringLiteral("b.mp3"), soundBytes(), QString()}};
    const Expected<Written> written = writeFormat(Format(format), QStringLiteral("T"), questions, options);
    QVERIFY(written);
    QStringList actual;
    // Only findings that speak of pictures or sounds are kept, in the order they were given.
    for (const Finding &finding : written->findings)
        if (finding.message.contains(QLatin1String("picture")) ||
            finding.message.contains(QLatin1String("sound")))
            actual << finding.message;
    // The counts must match, and each finding must start as expected.
    QCOMPARE(actual.size(), lost.size());
    for (int i = 0; i < lost.size(); ++i)
        QVERIFY2(actual.at(i).startsWith(lost.at(i)), qPrintable(actual.at(i)));
    // Apart from the KVTML row, the first finding must end by listing the questions it concerns.
    if (!lost.isEmpty() && format != int(Format::Kvtml))
        QVERIFY2(actual.first().endsWith(QLatin1String("(question 2, 4).")), qPrintable(actual.first()));
}

// Runs the tests without a graphical application.
QTEST_GUILESS_MAIN(MediaFormatsTest)
#include "tst_mediaformats.moc"
