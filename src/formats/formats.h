#pragma once

#include "base/expected.h"
#include "base/finding.h"
#include "base/question.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// The table of formats, readFormat, writeFormat and the file entry points live in the
// zip library beside the content package; the readers and writers themselves in the core.

namespace quorbel {

// The file formats other programs exchange questions in, and Quorbel's own.
enum class Format {
    Quorbel,   // Quorbel's CSV test file
    Aiken,     // Moodle's one-line multiple-choice text
    Gift,      // Moodle's GIFT text
    MoodleXml, // Moodle XML
    Cards,     // Anki's and Quizlet's text export: front, separator, back
    Kvtml,     // KDE's vocabulary files (KWordQuiz, Parley), version 2
    Qti,       // IMS QTI 2.1 content package (a zip)
    Apkg,      // Anki deck: a zip around a SQLite database
};

// A picture or a sound that questions name, as a file of its own.
struct MediaFile
{
    QString name;     // as the questions name it: a relative path with forward slashes
    QByteArray bytes; // what a file or a package held; nothing when path holds them
    QString path;     // a file on disk, already found safe, read only when the bytes are wanted
};

// What a file of another program became: the questions that fit Quorbel's model,
// and a finding for everything dropped or changed on the way.
struct Conversion
{
    QString title;
    QVector<Question> questions;
    TestRules rules; // a Quorbel test's time limit and draw; no other format holds them
    QVector<Finding> findings;
    // The files the questions' pictures and sounds name; a name not among them was not there.
    QVector<MediaFile> media;
};

// How questions are written to another format.
struct ExportOptions
{
    quint64 seed = 1; // draws the wrong choices, so that the same seed gives the same file
    // Moodle XML and GIFT: one matching question per stationary part instead of
    // one multiple-choice question per question.
    bool matching = false;
    // A Quorbel test keeps them; every other format tells that it cannot.
    TestRules rules;
    // The files the questions' pictures and sounds name; a writer that holds media takes
    // their bytes from here, and a name not among them is told of as not there.
    QVector<MediaFile> media;
};

// Readers refuse anything larger, before reading it: far beyond a real question bank.
inline constexpr qint64 kMaxImportBytes = 64 * 1024 * 1024;
// Readers keep no more questions than this, and count the others: a file of tiny cards
// within the size limit would be millions of questions, gigabytes of memory.
inline constexpr int kMaxImportQuestions = 100000;
// XML nested deeper than this is refused: no format here needs more than a dozen levels.
inline constexpr int kMaxXmlDepth = 64;

// What a writer made of questions: the bytes of the file, and a finding for what the
// format cannot hold.
struct Written
{
    QByteArray bytes;
    QVector<Finding> findings;
};

// "quorbel", "aiken", "gift", "moodle", "cards", "kvtml", "qti", "apkg".
QString formatKey(Format format);
// The name a teacher knows the format by: "Moodle XML", "Anki or Quizlet text".
QString formatTitle(Format format);
// The usual file-name extension, without the dot.
QString formatExtension(Format format);
// Every format Quorbel writes, in the order menus list them. A format it only read would
// be known by key and recognised, but not listed here.
QVector<Format> allFormats();
// Whether Quorbel writes the format, not only reads it.
bool formatIsWritable(Format format);
// A format by its key ("gift") or a common other name ("anki", "quizlet", "xml", "csv").
std::optional<Format> formatFromKey(const QString &key);
// The format a file is in, from its name and its first bytes; nothing when neither tells.
std::optional<Format> detectFormat(const QString &fileName, const QByteArray &head);
// The format an output file is meant to be in, from its extension alone.
std::optional<Format> formatFromOutputName(const QString &fileName);

// Reads the bytes of a file in the format. sourceName titles the questions when the
// file names no title. Fails only when the bytes are not that format at all;
// questions that do not fit are findings.
Expected<Conversion> readFormat(Format format, const QByteArray &bytes, const QString &sourceName);

// The bytes of a file in the format, and findings for what the format cannot hold.
Expected<Written> writeFormat(Format format, const QString &title, const QVector<Question> &questions,
                              const ExportOptions &options);

// Reads a file of any format; the format is detected from its name and content
// unless given. Fails when the file cannot be read or is no file of that format.
Expected<Conversion> readFormatFile(const QString &path, std::optional<Format> format = std::nullopt);

// Writes a file of the format through the atomic writer; returns the findings.
Expected<QVector<Finding>> writeFormatFile(const QString &path, Format format, const QString &title,
                                           const QVector<Question> &questions, const ExportOptions &options);

// The title and questions as a new Quorbel test holds them (own wrong choices and
// categories too): each double quote becomes a
// single quote, as the test creator writes it, with a finding. The file writer would keep
// it doubled, but a reader that takes a field to run to the next double quote, as tests
// have always been read, would cut the field there. Fails when the title or a text is
// exactly "EOT": written, it would end the test there and lose every question after it.
struct TestFields
{
    QString title;
    QVector<Question> questions;
    QVector<Finding> findings;
};
Expected<TestFields> testFileFields(const QString &title, const QVector<Question> &questions);

// Reads one QTI 2.1 assessment item (the XML inside a content package); the
// findings name the item in their message.
Expected<Conversion> readQtiItem(const QByteArray &xml, const QString &itemName);

// One QTI 2.1 item per question, each with its four choices, the manifest that lists them
// and, when a question has a category, the assessmentTest whose sections keep the categories.
struct QtiFiles
{
    QVector<QPair<QString, QByteArray>> files; // path in the package, content
    QVector<Finding> findings;
};
Expected<QtiFiles> writeQtiFiles(const QString &title, const QVector<Question> &questions,
                                 const ExportOptions &options);

// The four choices of every question, drawn by the quiz's own rule: the answer at
// a random position and, elsewhere, other answers of the test.
QVector<QStringList> drawChoices(const QVector<Question> &questions, quint64 seed);

// The text a question shows: its stationary part followed by its fluid part.
QString questionText(const Question &question);

// The bytes of a media file, read from its path when it has one; refused past
// maxMediaFileBytes, whatever the file claims.
Expected<QByteArray> mediaBytes(const MediaFile &file);
// The file of that name among media; nullptr when there is none.
const MediaFile *findMedia(const QVector<MediaFile> &media, const QString &name);
// The files a test's questions name, each found through mediaFilePath: one it refuses is
// left out, so that nothing outside the test's folder is ever read.
QVector<MediaFile> testMedia(const QString &testFolder, const QVector<Question> &questions);

// The questions of a file about to be written at filePath with their pictures and sounds
// written beside it, in a folder "<file's name> media", and named there. A name already
// in that folder with other bytes is left alone and the file gets a name of its own; a
// file already where the question names it stays. A picture or sound not among media
// keeps its name (the checker tells it is not there); one that cannot be read is dropped
// with a finding.
struct PlacedMedia
{
    QVector<Question> questions;
    QVector<Finding> findings;
};
Expected<PlacedMedia> placeMediaBeside(const QString &filePath, const QVector<Question> &questions,
                                       const QVector<MediaFile> &media);

// A file name for a picture or sound named name in a file of another program: its last
// part, without characters a file system refuses; "media" when nothing is left.
QString safeMediaName(const QString &name);
// "name (n).ext": the nth file of one name.
QString numberedMediaName(const QString &name, int n);
// Whether a file name names a sound by its extension (mp3, ogg, wav, ...).
bool isSoundName(const QString &name);

} // namespace quorbel
