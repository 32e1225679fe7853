// The table of formats and the one dispatch through it: names, recognition, reading and
// writing of every format, the QTI content package included. In the zip library for the
// sake of that package; the readers and writers themselves are the core library's.
#include "base/atomicfile.h"
#include "formats/formats.h"
#include "formats/formatsupport.h"
#include "formats/packages.h"
#include "formats/readers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quorbel {

namespace {

// Only two functions here read this. writeFormat adds noteMediaLost findings for None rows alone.
// writeFormatFile calls placeMediaBeside only for Beside rows, and only when some question
// hasMedia. Inside rows get no extra step in this file.
enum class MediaPlace {
    None,   // nowhere: every picture and sound is told of as not kept
    Beside, // named by the file, as files in a folder beside it
    Inside, // in the file itself; the writer takes them from ExportOptions::media
};

// Rows are built by aggregate initialisation in formatTable, so the order of the fields must match
// the order of the values in each brace list. Rows that stop after the writer, such as GIFT, Aiken
// and Cards, keep errorsNameFile false and media None.
struct FormatRow
{
    Format format;
    const char *key;
    // Titles a teacher reads go through tr(); those that are names are never translated.
    const char *title;
    bool translatedTitle;
    const char *extension; // the usual one, offered for a new file
    // The extensions an output file names the format by; other names it is known by.
    QStringList outputExtensions;
    QStringList aliases;
    // detectFormat compares the rank this returns against the other rows' ranks. A rank of 0 means
    // the format is not recognised.
    Recognise recognise;
    Reader read;
    // allFormats and formatIsWritable both test this for null, so a row without a writer is left
    // out of allFormats and refused by writeFormat.
    Writer write; // none for a format that is only read
    // Whether the reader's errors name the file themselves; the others' are told with
    // the file and the format in front.
    bool errorsNameFile = false;
    // Where the format keeps pictures and sounds.
    MediaPlace media = MediaPlace::None;
};

// In the order menus list the formats.
const QVector<FormatRow> &formatTable()
{
    // The table is a function-local static, built once on the first call. Its order also settles
    // ties. detectFormat keeps the earlier row when two ranks are equal, and formatFromOutputName
    // takes the first row whose extensions match.
    static const QVector<FormatRow> table{
        {Format::Quorbel,
         "quorbel",
         QT_TRANSLATE_NOOP("Formats", "Quorbel test"),
         true,
         "csv",
         {QStringLiteral("csv")},
         {QStringLiteral("csv")},
         recogniseQuorbel,
         readQuorbel,
         writeQuorbel,
         true,
         MediaPlace::Beside},
        {Format::MoodleXml,
         "moodle",
         "Moodle XML",
         false,
         "xml",
         {QStringLiteral("xml")},
         {QStringLiteral("xml"), QStringLiteral("moodlexml")},
         recogniseMoodleXml,
         readMoodleXml,
         writeMoodleXml,
         false,
         MediaPlace::Inside},
        {Format::Gift,
         "gift",
         "GIFT",
         false,
         "gift",
         {QStringLiteral("gift")},
         {},
         recogniseGift,
         readGift,
         writeGift},
        {Format::Aiken,
         "aiken",
         "Aiken",
         false,
         "txt",
         {QStringLiteral("aiken")},
         {},
         recogniseAiken,
         readAiken,
         writeAiken},
        {Format::Qti,
         "qti",
         QT_TRANSLATE_NOOP("Formats", "IMS QTI 2.1 content package"),
         true,
         "zip",
         {QStringLiteral("zip")},
         {},
         recogniseQti,
         readQtiPackage,
         writeQtiPackage,
         true,
         MediaPlace::Inside},
        {Format::Kvtml,
         "kvtml",
         "KVTML (KWordQuiz, Parley)",
         false,
         "kvtml",
         {QStringLiteral("kvtml")},
         {},
         recogniseKvtml,
         readKvtml,
         writeKvtml,
         false,
         MediaPlace::Beside},
        {Format::Cards,
         "cards",
         QT_TRANSLATE_NOOP("Formats", "Anki or Quizlet text"),
         true,
         "tsv",
         {QStringLiteral("tsv")},
         {QStringLiteral("anki"), QStringLiteral("quizlet"), QStringLiteral("tsv")},
         recogniseCards,
         readCards,
         writeCards},
        {Format::Apkg,
         "apkg",
         QT_TRANSLATE_NOOP("Formats", "Anki deck"),
         true,
         "apkg",
         {QStringLiteral("apkg")},
         {},
         recogniseApkg,
         readApkg,
         writeApkg,
         true,
         MediaPlace::Inside},
    };
    return table;
}

// Callers must pass a Format that has a row in the table, because the result of find_if is
// dereferenced without comparing it to end().
const FormatRow &rowOf(Format format)
{
    const QVector<FormatRow> &table = formatTable();
    return *std::find_if(table.begin(), table.end(),
                         [format](const FormatRow &row) { return row.format == format; });
}

Error tooLargeError(const QString &path)
{
    // The limit is shown in whole MB, rounded down by integer division of kMaxImportBytes.
    return makeError(Error::Code::TooLarge,
                     QCoreApplication::translate(
                         "Formats",
                         "\u201C%1\u201D is larger than %2 MB, far beyond any question bank, and is not "
                         "read.")
                         .arg(path, QString::number(kMaxImportBytes / (1024 * 1024))));
}

Error cannotOpenError(const QString &path, const QString &why)
{
    return makeError(
        Error::Code::CannotOpen,
        QCoreApplication::translate("Formats", "\u201C%1\u201D cannot be opened: %2").arg(path, why));
}

// The bytes of a file, no more than a bank may hold: a device or a pipe states no
// size, and /dev/zero never ends.
Expected<QByteArray> readBoundedFile(const QString &path, QFile &file)
{
    // The bytes are read in 1 MiB chunks rather than trusting a size. The loop stops as soon as
    // the total passes kMaxImportBytes, so at most the limit plus one chunk is ever held.
    QByteArray bytes;
    for (;;) {
        const QByteArray chunk = file.read(1024 * 1024);
        // An empty chunk means either the end of the file or a read error. The error() check after
        // the loop tells the two apart.
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > kMaxImportBytes)
            return tooLargeError(path);
    }
    if (file.error() != QFileDevice::NoError)
        return cannotOpenError(path, file.errorString());
    return bytes;
}

} // namespace

QString formatKey(Format format)
{
    return QString::fromLatin1(rowOf(format).key);
}

QString formatTitle(Format format)
{
    const FormatRow &row = rowOf(format);
    return row.translatedTitle ? QCoreApplication::translate("Formats", row.title)
                               : QString::fromUtf8(row.title);
}

QString formatExtension(Format format)
{
    return QString::fromLatin1(rowOf(format).extension);
}

QVector<Format> allFormats()
{
    QVector<Format> formats;
    for (const FormatRow &row : formatTable())
        if (row.write)
            formats << row.format;
    return formats;
}

bool formatIsWritable(Format format)
{
    return rowOf(format).write != nullptr;
}

std::optional<Format> formatFromKey(const QString &key)
{
    // The key is trimmed and lowercased first, so " GIFT " finds Format::Gift. Every row's key is
    // tried before any alias, so a key always wins over another row's alias of the same spelling.
    const QString k = key.trimmed().toLower();
    for (const FormatRow &row : formatTable())
        if (k == QLatin1String(row.key))
            return row.format;
    for (const FormatRow &row : formatTable())
        if (row.aliases.contains(k))
            return row.format;
    return std::nullopt;
}

std::optional<Format> formatFromOutputName(const QString &fileName)
{
    // The suffix is the text after the last dot, so "bank.tar.zip" gives "zip" and hence Qti. A
    // name with no dot gives an empty suffix, which no row lists.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FormatRow &row : formatTable())
        if (row.outputExtensions.contains(suffix))
            return row.format;
    return std::nullopt;
}

std::optional<Format> detectFormat(const QString &fileName, const QByteArray &head)
{
    Sniff sniff;
    sniff.suffix = QFileInfo(fileName).suffix().toLower();
    sniff.head = head;
    sniff.text = decodeForeignText(head);
    // Recognisers see at most the first 4096 characters of the trimmed, decoded head, and markup
    // is true when that text starts with '<'. For example, recogniseGift returns 0 for markup but
    // 55 for a ".gift" suffix.
    sniff.start = sniff.text.trimmed().left(4096);
    sniff.markup = sniff.start.startsWith(u'<');
    std::optional<Format> best;
    // Because bestRank starts at 0 and only a strictly greater rank replaces it, a head every
    // recogniser ranks 0 gives nullopt.
    int bestRank = 0;
    for (const FormatRow &row : formatTable()) {
        const int rank = row.recognise(sniff);
        if (rank > bestRank) {
            bestRank = rank;
            best = row.format;
        }
    }
    return best;
}

Expected<Conversion> readFormat(Format format, const QByteArray &bytes, const QString &sourceName)
{
    // The size is checked here too because readFormat can be called with bytes that did not come
    // through readFormatFile's bounded read.
    if (bytes.size() > kMaxImportBytes)
        return makeError(
            Error::Code::TooLarge,
            QCoreApplication::translate(
                "Formats", "The file is larger than %1 MB, far beyond any question bank, and is not read.")
                .arg(kMaxImportBytes / (1024 * 1024)));
    return rowOf(format).read(bytes, sourceName);
}

Expected<Written> writeFormat(Format format, const QString &title, const QVector<Question> &questions,
                              const ExportOptions &options)
{
    if (!formatIsWritable(format))
        return makeError(
            Error::Code::Failed,
            QCoreApplication::translate("Formats", "Quorbel reads %1 files but does not write them.")
                .arg(formatTitle(format)));
    const FormatRow &row = rowOf(format);
    Expected<Written> written = row.write(title, questions, options);
    if (written && row.media == MediaPlace::None)
        written->findings += noteMediaLost(questions, formatTitle(format));
    // Any format other than Quorbel's gets one warning when options.rules is not empty, after the
    // writer's own findings.
    if (written && format != Format::Quorbel && !options.rules.isEmpty())
        written->findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate("Formats",
                                         "The time limit and the draw of the test are not kept: %1 has no "
                                         "place for them.")
                 .arg(formatTitle(format))});
    return written;
}

Expected<Conversion> readFormatFile(const QString &path, std::optional<Format> format)
{
    // A folder is refused before opening, so its error names the folder rather than an open
    // failure.
    if (QFileInfo(path).isDir())
        return makeError(
            Error::Code::CannotOpen,
            QCoreApplication::translate("Formats", "\u201C%1\u201D is a folder, not a file.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpenError(path, file.errorString());
    // This early refusal relies on the size the file reports. A device or pipe reports none, so
    // readBoundedFile bounds the read again.
    if (file.size() > kMaxImportBytes)
        return tooLargeError(path);
    if (!format)
        format = detectFormat(path, file.peek(8192));
    if (!format)
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate(
                             "Formats", "\u201C%1\u201D is in no format Quorbel knows; name it with --from.")
                             .arg(path));
    const Expected<QByteArray> bytes = readBoundedFile(path, file);
    if (!bytes)
        return bytes.error();
    Expected<Conversion> result = readFormat(*format, *bytes, path);
    // Only rows with errorsNameFile false get the file and format put in front of their errors.
    // For example, a Moodle XML error becomes “path” (Moodle XML): message.
    if (!result && !rowOf(*format).errorsNameFile)
        return makeError(result.error().code, QStringLiteral("\u201C%1\u201D (%2): %3")
                                                  .arg(path, formatTitle(*format), result.error().message));
    return result;
}

Expected<QVector<Finding>> writeFormatFile(const QString &path, Format format, const QString &title,
                                           const QVector<Question> &questions, const ExportOptions &options)
{
    // Questions are copied so that placeMediaBeside can return renamed media without changing the
    // caller's vector.
    QVector<Question> named = questions;
    QVector<Finding> placing;
    if (rowOf(format).media == MediaPlace::Beside &&
        std::any_of(questions.begin(), questions.end(), [](const Question &q) { return hasMedia(q); })) {
        Expected<PlacedMedia> placed = placeMediaBeside(path, questions, options.media);
        if (!placed)
            return placed.error();
        named = std::move(placed->questions);
        placing = std::move(placed->findings);
    }
    Expected<Written> written = writeFormat(format, title, named, options);
    if (!written)
        return written.error();
    // Findings from placing the media come first, ahead of the writer's own findings.
    written->findings = placing + written->findings;
    // Each error returns before this call, so nothing is saved when placing media or writing
    // fails.
    const Expected<void> saved = saveFileAtomically(path, written->bytes);
    if (!saved)
        return saved.error();
    return written->findings;
}

} // namespace quorbel
