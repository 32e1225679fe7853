// Anki decks written: the collection as Anki's older schema keeps it, which every Anki
// version imports, in a zip beside the deck's media map and its numbered media files.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/packages.h"

#include <QAtomicInteger>
#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace quorbel {

namespace {

// Wraps a reason in the CannotWrite error with a translated sentence, so every failure below reads
// "The Anki deck cannot be made: " followed by the reason.
Error deckWriteError(const QString &why)
{
    return makeError(Error::Code::CannotWrite,
                     QCoreApplication::translate("Formats", "The Anki deck cannot be made: %1").arg(why));
}

// Ids Anki takes for times in milliseconds; derived from the title rather than the clock,
// so that one test always gives the same deck and two tests' decks do not share a note type.
qint64 baseId(const QString &title)
{
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1);
    // The first four digest bytes, big-endian, make n a number from 0 to 4294967295. Worked: n =
    // 4000000123 gives n % 1000000000 = 123, so the id is 1000000000000 + 123000 = 1000000123000,
    // always a multiple of 1000.
    quint64 n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | quint8(digest.at(i));
    // Within 2001..2033 in milliseconds, as a real id would be, with room for every note.
    return qint64(1000000000000LL + qint64(n % 1000000000ULL) * 1000);
}

// A note's guid as Anki makes them: a 64-bit number in its own base-91 digits.
QString noteGuid(const QString &title, int index)
{
    // The alphabet holds 91 characters indexed by n % 91, so each character is one base-91 digit,
    // with digits[0] standing for zero.
    static const char digits[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&()*+,-./:;<=>?@["
        "]^_`{|}~";
    // The title and index are joined by a 0x1f byte before hashing. fillCollection passes the
    // decimal base id as the title, so writing the same deck again gives each note the same guid.
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8() + '\x1f' + QByteArray::number(index),
                                                       QCryptographicHash::Sha1);
    // The first eight digest bytes, big-endian, fill all 64 bits of n.
    quint64 n = 0;
    for (int i = 0; i < 8; ++i)
        n = (n << 8) | quint8(digest.at(i));
    QString guid;
    // Digits come out least significant first and are prepended, so the string reads most
    // significant first. The do-while gives n = 0 the single digit "a". Worked: n = 92 gives 92 %
    // 91 = 1, "b", then n = 1 gives "b" again, so "bb".
    do {
        guid.prepend(QLatin1Char(digits[n % 91]));
        n /= 91;
    } while (n > 0);
    return guid;
}

// The checksum Anki finds duplicates by: the first 32 bits of the sort field's SHA-1.
qint64 fieldChecksum(const QString &text)
{
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    // The first four bytes, as eight hex digits, are read back as an unsigned number from 0 to
    // 4294967295, which fits a qint64 as a positive value. Worked: bytes 00 01 02 03 give
    // "00010203", that is 66051.
    return qint64(digest.left(4).toHex().toULongLong(nullptr, 16));
}

// Builds the one note type the deck uses, with two fields and one card. Its id is the deck's base
// id, and its mod is that id in seconds.
QJsonObject basicNoteType(qint64 id, qint64 deckId)
{
    QJsonArray fields;
    // ord counts up with each field, giving Front ord 0 and Back ord 1. Both sortf 0 and the
    // card's qfmt below point at Front.
    int ord = 0;
    for (const char *name : {"Front", "Back"})
        fields.append(QJsonObject{{"name", QLatin1String(name)},
                                  {"ord", ord++},
                                  {"sticky", false},
                                  {"rtl", false},
                                  {"font", "Arial"},
                                  {"size", 20},
                                  {"media", QJsonArray()}});
    const QJsonObject card{{"name", "Card 1"},
                           {"ord", 0},
                           {"qfmt", "{{Front}}"},
                           {"afmt", "{{FrontSide}}\n\n<hr id=answer>\n\n{{Back}}"},
                           {"bqfmt", ""},
                           {"bafmt", ""},
                           {"did", QJsonValue::Null}};
    // "did" is the deck new notes of this type go to, here the test's top deck. "req" lists card 0
    // as needing field 0.
    return QJsonObject{
        {"id", id},
        {"name", "Basic"},
        {"type", 0},
        {"mod", id / 1000},
        {"usn", -1},
        {"sortf", 0},
        {"did", deckId},
        {"tmpls", QJsonArray{card}},
        {"flds", fields},
        {"css", ".card {\n font-family: arial;\n font-size: 20px;\n text-align: center;\n color: black;\n "
                "background-color: white;\n}\n"},
        {"latexPre", "\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n\\usepackage[utf8]{"
                     "inputenc}\n\\usepackage{amssymb,amsmath}\n\\pagestyle{empty}\n\\setlength{\\parindent}{"
                     "0in}\n\\begin{document}\n"},
        {"latexPost", "\\end{document}"},
        {"tags", QJsonArray()},
        {"vers", QJsonArray()},
        {"req", QJsonArray{QJsonArray{0, "any", QJsonArray{0}}}},
    };
}

// One deck as the col row's decks map stores it, keyed by its id as a string. "conf" 1 points at
// the single options group that deckOptions builds under the key "1".
QJsonObject deckObject(qint64 id, const QString &name, qint64 mod)
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"mod", mod},
                       {"usn", -1},
                       {"lrnToday", QJsonArray{0, 0}},
                       {"revToday", QJsonArray{0, 0}},
                       {"newToday", QJsonArray{0, 0}},
                       {"timeToday", QJsonArray{0, 0}},
                       {"collapsed", false},
                       {"browserCollapsed", false},
                       {"desc", ""},
                       {"dyn", 0},
                       {"conf", 1},
                       {"extendNew", 10},
                       {"extendRev", 50}};
}

// The dconf map of the col row. It holds one options group, id 1, which every deck made by
// deckObject names in its "conf", the Default deck included.
QJsonObject deckOptions()
{
    return QJsonObject{{"1", QJsonObject{{"id", 1},
                                         {"name", "Default"},
                                         {"mod", 0},
                                         {"usn", 0},
                                         {"maxTaken", 60},
                                         {"autoplay", true},
                                         {"timer", 0},
                                         {"replayq", true},
                                         {"dyn", false},
                                         {"new", QJsonObject{{"delays", QJsonArray{1, 10}},
                                                             {"ints", QJsonArray{1, 4, 7}},
                                                             {"initialFactor", 2500},
                                                             {"order", 1},
                                                             {"perDay", 20},
                                                             {"bury", false}}},
                                         {"rev", QJsonObject{{"perDay", 200},
                                                             {"ease4", 1.3},
                                                             {"ivlFct", 1},
                                                             {"maxIvl", 36500},
                                                             {"bury", false},
                                                             {"hardFactor", 1.2}}},
                                         {"lapse", QJsonObject{{"delays", QJsonArray{10}},
                                                               {"mult", 0},
                                                               {"minInt", 1},
                                                               {"leechFails", 8},
                                                               {"leechAction", 1}}}}}};
}

// fillCollection runs these in this order, one statement per exec, so each table exists before its
// index. The first statement that fails stops the writing with SQLite's message.
const char *const kSchema[] = {
    "CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null, scm integer not "
    "null, ver integer not null, dty integer not null, usn integer not null, ls integer not null, conf text "
    "not null, models text not null, decks text not null, dconf text not null, tags text not null)",
    "CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null, mod integer not "
    "null, usn integer not null, tags text not null, flds text not null, sfld integer not null, csum integer "
    "not null, flags integer not null, data text not null)",
    "CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null, ord integer not "
    "null, mod integer not null, usn integer not null, type integer not null, queue integer not null, due "
    "integer not null, ivl integer not null, factor integer not null, reps integer not null, lapses integer "
    "not null, left integer not null, odue integer not null, odid integer not null, flags integer not null, "
    "data text not null)",
    "CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null, ivl integer "
    "not "
    "null, lastIvl integer not null, ease integer not null, time integer not null, type integer not null)",
    "CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null)",
    "CREATE INDEX ix_notes_usn on notes (usn)",
    "CREATE INDEX ix_cards_usn on cards (usn)",
    "CREATE INDEX ix_revlog_usn on revlog (usn)",
    "CREATE INDEX ix_cards_nid on cards (nid)",
    "CREATE INDEX ix_cards_sched on cards (did, queue, due)",
    "CREATE INDEX ix_revlog_cid on revlog (cid)",
    "CREATE INDEX ix_notes_csum on notes (csum)",
};

// One note as it goes into a notes row and a cards row. front and back are already HTML. sortText
// is the plain question with single spaces, and it also feeds the checksum. deckId is a key of the
// decks map.
struct DeckNote
{
    QString front;
    QString back;
    QString sortText;
    qint64 deckId = 0;
};

// Everything fillCollection writes. models and decks are JSON maps keyed by id strings, and conf
// is the collection's settings. base is the millisecond id from which the note type, the notes and
// the decks take their ids.
struct DeckContent
{
    QJsonObject models;
    QJsonObject decks;
    QJsonObject conf;
    QVector<DeckNote> notes;
    qint64 base = 0;
};

QString newWriteConnectionName()
{
    // QSqlDatabase connections are named for the whole process, so each write takes a fresh number
    // from an atomic counter, and two decks written at once get different names. Relaxed ordering
    // is enough because only the uniqueness of the numbers matters.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quorbel-apkg-write-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Returns an empty string when the collection is written, otherwise the first error text from
// SQLite. The caller treats any non-empty string as failure.
QString fillCollection(QSqlDatabase &db, const DeckContent &content)
{
    QSqlQuery query(db);
    for (const char *statement : kSchema)
        if (!query.exec(QLatin1String(statement)))
            return query.lastError().text();
    // The tables are made outside the transaction and every row inside it, so the col row, notes
    // and cards are committed together.
    if (!db.transaction())
        return db.lastError().text();
    // mod is the base id in seconds. It is used for crt and for each note's and card's mod, while
    // the col row's mod and scm take the millisecond base itself.
    const qint64 mod = content.base / 1000;
    // The placeholders are filled by position, in the order the loop below binds them: crt, mod,
    // scm, then conf, models, decks and dconf as compact JSON. The constant columns and the empty
    // tags map are fixed in the statement.
    query.prepare(QStringLiteral("INSERT INTO col VALUES (1, ?, ?, ?, 11, 0, 0, 0, ?, ?, ?, ?, '{}')"));
    for (const QVariant &value : {QVariant(mod), QVariant(content.base), QVariant(content.base),
                                  QVariant(QJsonDocument(content.conf).toJson(QJsonDocument::Compact)),
                                  QVariant(QJsonDocument(content.models).toJson(QJsonDocument::Compact)),
                                  QVariant(QJsonDocument(content.decks).toJson(QJsonDocument::Compact)),
                                  QVariant(QJsonDocument(deckOptions()).toJson(QJsonDocument::Compact))})
        query.addBindValue(value);
    if (!query.exec())
        return query.lastError().text();
    QSqlQuery note(db);
    // Both statements are prepared once and run once per note, with their values bound by position
    // on each pass. usn -1 and the empty tags and data are fixed in the SQL.
    note.prepare(QStringLiteral("INSERT INTO notes VALUES (?, ?, ?, ?, -1, '', ?, ?, ?, 0, '')"));
    QSqlQuery card(db);
    card.prepare(
        QStringLiteral("INSERT INTO cards VALUES (?, ?, ?, 0, ?, -1, 0, 0, ?, 0, 0, 0, 0, 0, 0, 0, 0, '')"));
    const qint64 modelId = content.base;
    for (qsizetype i = 0; i < content.notes.size(); ++i) {
        const DeckNote &n = content.notes.at(i);
        // Note ids run from base + 1 upward, one per note. The note type takes base itself, and
        // deck ids start past base + given.size(). Worked: with base 1000000123000, the third note
        // (i = 2) gets 1000000123003.
        const qint64 noteId = content.base + 1 + i;
        note.addBindValue(noteId);
        note.addBindValue(noteGuid(QString::number(content.base), int(i)));
        note.addBindValue(modelId);
        note.addBindValue(mod);
        // Anki keeps a note's fields in one text joined by the 0x1f character, Front first to
        // match ord 0.
        note.addBindValue(n.front + QChar(0x1f) + n.back);
        note.addBindValue(n.sortText);
        note.addBindValue(fieldChecksum(n.sortText));
        if (!note.exec())
            return note.lastError().text();
        // The card's id is its note's id, and the two sit in different tables. The card's due is
        // its 1-based place, and the conf's nextPos is one past the last of these.
        card.addBindValue(noteId);
        card.addBindValue(noteId);
        card.addBindValue(n.deckId);
        card.addBindValue(mod);
        card.addBindValue(i + 1); // a new card's place in the queue
        if (!card.exec())
            return card.lastError().text();
    }
    if (!db.commit())
        return db.lastError().text();
    return {};
}

// The collection as the bytes of its SQLite file, made in a temporary folder since SQLite
// writes files, not bytes; the folder and the connection are gone when it returns.
Expected<QByteArray> collectionBytes(const DeckContent &content)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return deckWriteError(folder.errorString());
    const QString file = folder.filePath(QStringLiteral("collection.anki2"));
    const QString connection = newWriteConnectionName();
    QString failure;
    {
        // The QSqlDatabase lives only in this inner block, so no handle to the connection remains
        // when removeDatabase runs below, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            failure = fillCollection(db, content);
            db.close();
        }
    }
    // The connection is removed whether or not the writing failed. Only after that is the file
    // read back.
    QSqlDatabase::removeDatabase(connection);
    if (!failure.isEmpty())
        return deckWriteError(failure);
    // The file is read whole into memory. The temporary folder is deleted when folder goes out of
    // scope, after the bytes are returned.
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return deckWriteError(written.errorString());
    return written.readAll();
}

} // namespace

// Turns the questions into an Anki deck in memory. It prepares the questions, names the decks by
// title and category, collects each media file once, writes the collection database, and zips it
// with the media map and the numbered files. It returns those bytes together with findings about
// what the format cannot keep.
Expected<Written> writeApkg(const QString &title, const QVector<Question> &given,
                            const ExportOptions &options)
{
    // The questions written are those from preparedForExport, not the given ones. Its findings are
    // kept and extended below.
    const Expected<Prepared> prepared = preparedForExport(given);
    if (!prepared)
        return prepared.error();
    const QVector<Question> &questions = prepared->questions;
    QVector<Finding> findings = prepared->findings;

    // Anki nests decks by "::"; a name of its own would nest the test's deck in another.
    const QString deckTitle = title.trimmed().isEmpty()
                                  ? QStringLiteral("Quorbel")
                                  : QString(title).replace(QLatin1String("::"), QLatin1String(":"));
    // base, and with it every id, comes from the deck title alone. A blank title falls back to
    // "Quorbel".
    DeckContent content;
    content.base = baseId(deckTitle);
    const qint64 mod = content.base / 1000;
    const qint64 modelId = content.base;
    QHash<QString, qint64> deckIds; // deck name -> id
    // Returns the id of a deck by its full name, making the deck on first use: the id is base + 1
    // + given.size() plus the number of decks made so far, and the deck goes into content.decks.
    // Worked: with base B and three given questions, the top deck is B + 4 and the first category
    // deck B + 5.
    const auto deckOf = [&](const QString &name) {
        if (const auto known = deckIds.constFind(name); known != deckIds.constEnd())
            return *known;
        const qint64 id = content.base + 1 + given.size() + deckIds.size();
        deckIds.insert(name, id);
        content.decks.insert(QString::number(id), deckObject(id, name, mod));
        return id;
    };
    // Deck 1, "Default", is always written alongside the others, and the conf's activeDecks names
    // it.
    content.decks.insert(QStringLiteral("1"), deckObject(1, QStringLiteral("Default"), mod));
    // The top deck is made first, so it takes the first deck id. It becomes the note type's deck
    // and the conf's curDeck.
    const qint64 topDeck = deckOf(deckTitle);
    content.models.insert(QString::number(modelId), basicNoteType(modelId, topDeck));
    // nextPos is questions.size() + 1, one past the due of the last card.
    content.conf = QJsonObject{{"nextPos", int(questions.size()) + 1},
                               {"estTimes", true},
                               {"activeDecks", QJsonArray{1}},
                               {"sortType", "noteFld"},
                               {"timeLim", 0},
                               {"sortBackwards", false},
                               {"addToCur", true},
                               {"curDeck", topDeck},
                               {"newBury", true},
                               {"newSpread", 0},
                               {"dueCounts", true},
                               {"curModel", QString::number(modelId)},
                               {"collapseTime", 1200}};

    // Each picture and sound once, by a name of its own: Anki keeps a collection's media in
    // one flat folder, so a name is a file name and never a path.
    QHash<QString, QString> entryNames; // name among options.media -> name in the deck
    // namesTaken holds the names already used in the deck. mediaMap maps each numbered zip entry
    // to its name, and total counts the media bytes for the size limit.
    QStringList namesTaken;
    QJsonObject mediaMap;
    QVector<QByteArray> mediaFiles;
    QVector<Finding> mediaFindings;
    qint64 total = 0;
    // Gives the name a picture or sound has in the deck, or an empty string when there is none or
    // the media could not be read. The answer for each name in options.media, empty ones included,
    // is cached in entryNames, so a failing file gives its findings only once.
    const auto deckName = [&](const Question &q, const QString &name) -> QString {
        if (name.isEmpty())
            return QString();
        if (const auto known = entryNames.constFind(name); known != entryNames.constEnd())
            return *known;
        QString taken;
        if (const std::optional<QByteArray> bytes = mediaForWriting(options.media, q, name, mediaFindings)) {
            const QString fileName = safeMediaName(name);
            taken = fileName;
            // A clash with a name already taken is settled by numberedMediaName with 2, 3 and so
            // on, until the name is free.
            for (int n = 2; namesTaken.contains(taken); ++n)
                taken = numberedMediaName(fileName, n);
            namesTaken << taken;
            // The key is the file's index in mediaFiles, the same number its zip entry is named by
            // below, so key "0" names the first file.
            mediaMap.insert(QString::number(mediaFiles.size()), taken);
            mediaFiles << *bytes;
            total += bytes->size();
        }
        entryNames.insert(name, taken);
        return taken;
    };

    // multiline counts questions with line breaks or runs of spaces, and nestedCategories counts
    // those whose category held "::". Both numbers only feed the findings at the end.
    int multiline = 0;
    int nestedCategories = 0;
    for (const Question &q : questions) {
        // The stationary and fluid parts are joined into one front, since a basic card has no
        // place to keep them apart.
        const QString asked = q.stationary + q.fluid;
        if (asked.contains(u'\n') || q.answer.contains(u'\n') || asked.contains(QLatin1String("  ")) ||
            q.answer.trimmed().contains(QLatin1String("  ")))
            ++multiline;
        DeckNote note;
        // The front starts as the trimmed question turned to HTML. It then gains the picture as an
        // img tag with its escaped name and description, and the sound in Anki's [sound:name]
        // form.
        note.front = plainTextToHtml(asked.trimmed());
        const QString picture = deckName(q, q.picture);
        if (!picture.isEmpty())
            note.front += QStringLiteral("<br><img src=\"%1\" alt=\"%2\">")
                              .arg(picture.toHtmlEscaped(), q.pictureDescription.toHtmlEscaped());
        const QString sound = deckName(q, q.sound);
        if (!sound.isEmpty())
            note.front += QStringLiteral(" [sound:%1]").arg(sound);
        note.back = plainTextToHtml(q.answer.trimmed());
        // sortText is the question with every run of whitespace made one space. It serves as both
        // the sort field and the text of the duplicate checksum.
        note.sortText = asked.simplified();
        QString category = q.category;
        if (category.contains(QLatin1String("::"))) {
            ++nestedCategories;
            category.replace(QLatin1String("::"), QLatin1String(":"));
        }
        // A note with no category goes in the top deck. Otherwise it goes in "title::category", a
        // deck nested under the top deck, which deckOf makes once per category.
        note.deckId = category.isEmpty() ? topDeck : deckOf(deckTitle + QStringLiteral("::") + category);
        content.notes << note;
    }
    // The deck is read back whole before anything is written: a deck too large to read is none.
    if (total > kMaxPackageBytes)
        return deckWriteError(
            QCoreApplication::translate("Formats", "its pictures and sounds come to more than %1 MB.")
                .arg(kMaxPackageBytes / (1024 * 1024)));
    const Expected<QByteArray> collection = collectionBytes(content);
    if (!collection)
        return collection.error();
    // The limit is checked a second time because the collection's size is known only once it is
    // built.
    if (total + collection->size() > kMaxPackageBytes)
        return deckWriteError(QCoreApplication::translate("Formats", "it would be larger than %1 MB.")
                                  .arg(kMaxPackageBytes / (1024 * 1024)));

    // The zip is written into bytes through a QBuffer. The inner block destroys the QuaZip and the
    // buffer before bytes is used.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return deckWriteError(QCoreApplication::translate("Formats", "the zip cannot be made"));
        // The entries go in this order: the collection, then the media map, then each media file
        // named by its index, matching the keys in mediaMap.
        QVector<QPair<QString, QByteArray>> entries{
            {QStringLiteral("collection.anki2"), *collection},
            {QStringLiteral("media"), QJsonDocument(mediaMap).toJson(QJsonDocument::Compact)}};
        for (qsizetype i = 0; i < mediaFiles.size(); ++i)
            entries.append({QString::number(i), mediaFiles.at(i)});
        for (const auto &[name, data] : std::as_const(entries)) {
            QuaZipFile file(&zip);
            // An entry fails if it cannot be opened, or if write returns fewer bytes than the data
            // holds. The error is QuaZipFile's own message.
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(data) != data.size())
                return deckWriteError(file.errorString());
            file.close();
        }
        // The zip's closing records are written on close, so its error is checked only after
        // closing.
        zip.close();
        if (zip.getZipError() != 0)
            return deckWriteError(QCoreApplication::translate("Formats", "the zip cannot be made"));
    }

    // oneCategory holds only when every question has the same non-empty category as the first.
    const bool oneCategory = std::all_of(questions.begin(), questions.end(), [&](const Question &q) {
        return !q.category.isEmpty() && q.category == questions.first().category;
    });
    if (oneCategory)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate("Formats", "Every question is in the category \u201C%1\u201D: read "
                                                    "back from the deck, one deck for all is no category.")
                 .arg(questions.first().category)});
    if (std::any_of(questions.begin(), questions.end(),
                    [](const Question &q) { return !q.stationary.isEmpty(); }))
        findings.append({0, Severity::Note,
                         QCoreApplication::translate(
                             "Formats", "A basic Anki card has a front and a back: the stationary part is "
                                        "written in front of the fluid part, and read back, it is all fluid "
                                        "part.")});
    if (multiline > 0)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate("Formats", "Anki shows the line breaks and runs of spaces of %1 "
                                                    "question(s), but read back from the deck, each is made "
                                                    "single spaces.")
                 .arg(multiline)});
    if (nestedCategories > 0)
        findings.append({0, Severity::Warning,
                         QCoreApplication::translate(
                             "Formats", "\u201C::\u201D nests Anki decks: in the categories of %1 "
                                        "question(s) it is written as \u201C:\u201D.")
                             .arg(nestedCategories)});
    // The note about choices is added for every deck, whatever the questions hold.
    findings.append({0, Severity::Note,
                     QCoreApplication::translate("Formats", "Anki asks each card as a question to answer, "
                                                            "with no choices to pick from.")});
    // The lost parts are named against "a basic Anki card", and the media findings come after all
    // the others.
    findings +=
        noteOwnPartsLost(questions, QCoreApplication::translate("Formats", "a basic Anki card"), false, true);
    findings += mediaFindings;
    // Returns the zip bytes with every finding. The temporary collection file is already deleted
    // by now.
    return Written{bytes, findings};
}

} // namespace quorbel
