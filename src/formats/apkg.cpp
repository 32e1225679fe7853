// Anki decks (.apkg): a zip around the SQLite database Anki keeps its collection in.
// Read through a copy in a temporary folder, since SQLite opens files, not bytes.
#include "base/atomicfile.h"
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/packages.h"
#include "formats/zipbytes.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

#include <quazip/quazip.h>

namespace quorbel {

namespace {

Error deckError(const QString &path, const QString &why)
{
    return makeError(Error::Code::Failed, QCoreApplication::translate(
                                              "Formats", "\u201C%1\u201D cannot be read as an Anki deck: %2")
                                              .arg(path, why));
}

// What a note type says of its notes: its fields in order, and whether it is a cloze type.
struct NoteType
{
    QStringList fields;
    bool cloze = false;
};

QHash<qint64, NoteType> noteTypes(const QByteArray &json)
{
    QHash<qint64, NoteType> types;
    const QJsonObject models = QJsonDocument::fromJson(json).object();
    for (auto it = models.begin(); it != models.end(); ++it) {
        const QJsonObject model = it.value().toObject();
        NoteType type;
        type.cloze = model.value(QLatin1String("type")).toInt() == 1;
        const QJsonArray fields = model.value(QLatin1String("flds")).toArray();
        for (const QJsonValue &field : fields)
            type.fields << field.toObject().value(QLatin1String("name")).toString();
        types.insert(it.key().toLongLong(), type);
    }
    return types;
}

// Each deck's whole name: Anki nests decks as "Languages::French".
QHash<qint64, QString> deckNames(const QByteArray &json)
{
    QHash<qint64, QString> names;
    const QJsonObject decks = QJsonDocument::fromJson(json).object();
    for (auto it = decks.begin(); it != decks.end(); ++it)
        names.insert(it.key().toLongLong(), it.value().toObject().value(QLatin1String("name")).toString());
    return names;
}

// The categories of the decks notes are in: the last part of each deck's name when the notes
// are in more than one. A deck that holds others the notes are in is their whole, no category.
QHash<qint64, QString> deckCategories(const QHash<qint64, QString> &names, const QSet<qint64> &used)
{
    QHash<qint64, QString> categories;
    if (used.size() < 2)
        return categories;
    for (const qint64 deck : used) {
        const QString name = names.value(deck);
        const QString below = name + QStringLiteral("::");
        const bool holdsOthers = std::any_of(
            used.begin(), used.end(), [&](qint64 other) { return names.value(other).startsWith(below); });
        if (!holdsOthers)
            categories.insert(deck, name.split(QStringLiteral("::")).last().simplified());
    }
    return categories;
}

// A field's text without its markup, and the pictures and sounds it names: each
// <img src> (with its alternative text) and [sound:name].
struct FieldText
{
    QString text;
    QVector<HtmlMedia> pictures;
    QStringList sounds;
    bool otherMedia = false; // a video, an object, a link to a sound
};

FieldText fieldText(const QString &html)
{
    static const QRegularExpression sound(QStringLiteral("\\[sound:([^\\]]*)\\]"));
    FieldText field;
    QString rest = html;
    for (auto match = sound.globalMatch(html); match.hasNext();)
        field.sounds << match.next().captured(1).trimmed();
    rest.remove(sound);
    for (const HtmlMedia &media : htmlMedia(rest)) {
        if (media.kind == HtmlMedia::Kind::Picture && !media.source.isEmpty())
            field.pictures << media;
        else
            field.otherMedia = true;
    }
    field.text = htmlToPlainText(rest).text.simplified();
    return field;
}

// The files of a deck: its "media" entry maps the numbered entries of the zip to the names
// its notes use ({"0": "house.jpg"}). Each file is read when a note first names it, from
// the budget the whole zip is read in.
class DeckMedia
{
public:
    DeckMedia(QuaZip &zip, qint64 &budget) : m_zip(zip), m_budget(budget)
    {
        if (!m_zip.setCurrentFile(QStringLiteral("media")))
            return;
        const Expected<QByteArray> map = readZipEntry(m_zip, m_budget);
        if (!map)
            return;
        const QJsonObject entries = QJsonDocument::fromJson(*map).object();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it.value().isString())
                m_entries.insert(it.value().toString(), it.key());
    }

    // The name the questions call the deck's file of this name by; nothing when the deck
    // does not hold it or it cannot be read (why is then set).
    QString take(const QString &name, ConversionBuilder &builder, QString &why)
    {
        if (const auto known = m_taken.constFind(name); known != m_taken.constEnd())
            return *known;
        const auto entry = m_entries.constFind(name);
        QString taken;
        if (entry == m_entries.constEnd() || !isSafeEntry(*entry) || !m_zip.setCurrentFile(*entry)) {
            why = QCoreApplication::translate("Formats", "the deck does not hold it");
        } else if (const Expected<QByteArray> bytes = readZipEntry(m_zip, m_budget); !bytes) {
            why = bytes.error().message;
        } else {
            taken = builder.addMedia(0, name, *bytes);
            if (taken.isEmpty())
                why = QCoreApplication::translate("Formats", "it is too large");
        }
        m_taken.insert(name, taken);
        return taken;
    }

private:
    static bool isSafeEntry(const QString &entry)
    {
        return !entry.isEmpty() && !entry.contains(u'/') && !entry.contains(u'\\') &&
               entry != QLatin1String("..");
    }

    QuaZip &m_zip;
    qint64 &m_budget;
    QHash<QString, QString> m_entries; // name -> zip entry
    QHash<QString, QString> m_taken;   // name -> name among the questions' media
};

// A connection of its own for each read, so that reads on several threads never share one.
QString newConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quorbel-apkg-%1").arg(counter.fetchAndAddRelaxed(1));
}

struct Collection
{
    QByteArray models;
    QByteArray decks;
    struct Note
    {
        qint64 typeId = 0;
        QString fields;
        qint64 deckId = 0;
    };
    QVector<Note> notes;
    bool moreNotes = false; // than kMaxImportQuestions, which are not read
};

// Each of Anki's tables the reader reads must be a plain table: a view, a virtual table
// or a generated column would run the file's own code on every row read (an endless
// recursive view, a column of a gigabyte each).
QString plainTablesProblem(QSqlDatabase &db)
{
    for (const QString &table : {QStringLiteral("col"), QStringLiteral("notes"), QStringLiteral("cards")}) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ?"));
        query.addBindValue(table);
        if (!query.exec())
            return query.lastError().text();
        if (!query.next())
            return QCoreApplication::translate("Formats", "its collection has no table \u201C%1\u201D.")
                .arg(table);
        const bool plain = query.value(0).toString() == QLatin1String("table") &&
                           !query.value(1).toString().trimmed().startsWith(QLatin1String("CREATE VIRTUAL"),
                                                                           Qt::CaseInsensitive);
        QSqlQuery columns(db);
        columns.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo(?) WHERE hidden <> 0"));
        columns.addBindValue(table);
        if (!plain || !columns.exec() || !columns.next() || columns.value(0).toInt() != 0)
            return QCoreApplication::translate(
                       "Formats", "its table \u201C%1\u201D is not a plain table, as Anki writes it.")
                .arg(table);
    }
    return {};
}

// A card for each note is far beyond a bank; no real deck has this many cards per note.
constexpr qint64 kMaxCardsRead = qint64(kMaxImportQuestions) * 16;

QString readTables(QSqlDatabase &db, Collection &collection)
{
    const QString problem = plainTablesProblem(db);
    if (!problem.isEmpty())
        return problem;
    QSqlQuery col(db);
    if (!col.exec(QStringLiteral("SELECT models, decks FROM col LIMIT 1")) || !col.next())
        return QCoreApplication::translate("Formats", "its collection holds no note types.");
    collection.models = col.value(0).toByteArray();
    collection.decks = col.value(1).toByteArray();

    // The deck of a note is that of its first card.
    QHash<qint64, QPair<qint64, qint64>> deckOfNote; // note -> (card's place, deck)
    QSqlQuery cards(db);
    cards.setForwardOnly(true);
    if (!cards.exec(QStringLiteral("SELECT nid, did, ord FROM cards LIMIT %1").arg(kMaxCardsRead)))
        return QCoreApplication::translate("Formats", "its cards cannot be read (%1).")
            .arg(cards.lastError().text());
    while (cards.next()) {
        const qint64 note = cards.value(0).toLongLong();
        const qint64 place = cards.value(2).toLongLong();
        const auto known = deckOfNote.constFind(note);
        if (known == deckOfNote.constEnd() || place < known->first)
            deckOfNote.insert(note, {place, cards.value(1).toLongLong()});
    }

    QSqlQuery notes(db);
    notes.setForwardOnly(true);
    if (!notes.exec(QStringLiteral("SELECT id, mid, flds FROM notes ORDER BY id LIMIT %1")
                        .arg(kMaxImportQuestions + 1)))
        return QCoreApplication::translate("Formats", "its notes cannot be read (%1).")
            .arg(notes.lastError().text());
    while (notes.next()) {
        if (collection.notes.size() >= kMaxImportQuestions) {
            collection.moreNotes = true;
            break;
        }
        collection.notes.append({notes.value(1).toLongLong(), notes.value(2).toString(),
                                 deckOfNote.value(notes.value(0).toLongLong()).second});
    }
    return {};
}

Expected<Collection> readCollection(const QString &file)
{
    Collection collection;
    const QString connection = newConnectionName();
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            failure = readTables(db, collection);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!failure.isEmpty())
        return makeError(Error::Code::Failed, failure);
    return collection;
}

} // namespace

int recogniseApkg(const Sniff &sniff)
{
    if (!sniff.head.startsWith("PK\x03\x04"))
        return 0;
    // Above a QTI package, which is any zip: a deck's first entry is its collection.
    return sniff.suffix == QLatin1String("apkg") || sniff.head.contains("collection.anki2") ? 110 : 0;
}

// A basic note is a question: its first field asks, its second answers. The
// question has no stationary part, since a deck's notes share no common start.
Expected<Conversion> readApkg(const QByteArray &bytes, const QString &path)
{
    ZipBytes opened(bytes);
    if (!opened.refusal().isEmpty())
        return deckError(path, opened.refusal());
    QuaZip &zip = opened.zip();
    // Anki writes the newer collection beside an older one that only asks to update Anki.
    const QStringList names = zip.getFileNameList();
    QString collectionName;
    for (const QString &name : {QStringLiteral("collection.anki21"), QStringLiteral("collection.anki2")})
        if (collectionName.isEmpty() && names.contains(name))
            collectionName = name;
    if (collectionName.isEmpty())
        return deckError(path, names.contains(QStringLiteral("collection.anki21b"))
                                   ? QCoreApplication::translate(
                                         "Formats", "it holds only a collection in the compressed form of "
                                                    "newer Anki versions; export it again with \u201CSupport "
                                                    "older Anki versions\u201D checked.")
                                   : QCoreApplication::translate("Formats", "it holds no Anki collection."));
    if (!zip.setCurrentFile(collectionName))
        return deckError(path, QCoreApplication::translate("Formats", "an entry is damaged."));
    qint64 budget = kMaxPackageBytes;
    const Expected<QByteArray> database = readZipEntry(zip, budget);
    if (!database)
        return deckError(path, database.error().message);
    if (!database->startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return deckError(path,
                         QCoreApplication::translate("Formats", "its collection is no SQLite database."));

    QTemporaryDir folder;
    if (!folder.isValid())
        return deckError(path, folder.errorString());
    const QString copy = folder.filePath(QStringLiteral("collection.sqlite"));
    const Expected<void> saved = saveFileAtomically(copy, *database);
    if (!saved)
        return deckError(path, saved.error().message);
    const Expected<Collection> collection = readCollection(copy);
    if (!collection)
        return deckError(path, collection.error().message);

    const QHash<qint64, NoteType> types = noteTypes(collection->models);
    const QHash<qint64, QString> decks = deckNames(collection->decks);
    QSet<qint64> decksUsed;
    for (const Collection::Note &note : collection->notes)
        decksUsed.insert(note.deckId);
    const QHash<qint64, QString> categories = deckCategories(decks, decksUsed);

    ConversionBuilder builder(path);
    builder.setTitle(QFileInfo(path).completeBaseName());
    DeckMedia media(zip, budget);
    int clozes = 0;
    int unknownTypes = 0;
    int number = 0;
    for (const Collection::Note &note : collection->notes) {
        ++number;
        const auto type = types.constFind(note.typeId);
        if (type == types.constEnd()) {
            ++unknownTypes;
            continue;
        }
        if (type->cloze) {
            ++clozes;
            continue;
        }
        const QStringList fields = note.fields.split(QChar(0x1f));
        if (fields.size() < 2) {
            builder.warn(0, QCoreApplication::translate("Formats", "Note %1 has no second field to answer "
                                                                   "with and is skipped.")
                                .arg(number));
            continue;
        }
        const FieldText front = fieldText(fields.at(0));
        const FieldText back = fieldText(fields.at(1));
        // The front's picture and sound go with the question; the back's would tell the answer
        // before it is given, and an answer has none.
        ReadMedia kept;
        QString why;
        if (!front.pictures.isEmpty()) {
            kept.picture = media.take(front.pictures.first().source, builder, why);
            kept.description = front.pictures.first().alt;
            if (kept.picture.isEmpty())
                builder.warn(0, QCoreApplication::translate(
                                    "Formats", "The picture \u201C%1\u201D of note %2 is not kept: %3.")
                                    .arg(front.pictures.first().source)
                                    .arg(number)
                                    .arg(why));
        }
        if (!front.sounds.isEmpty()) {
            kept.sound = media.take(front.sounds.first(), builder, why);
            if (kept.sound.isEmpty())
                builder.warn(0, QCoreApplication::translate(
                                    "Formats", "The sound \u201C%1\u201D of note %2 is not kept: %3.")
                                    .arg(front.sounds.first())
                                    .arg(number)
                                    .arg(why));
        }
        if (front.pictures.size() > 1 || front.sounds.size() > 1 || front.otherMedia)
            builder.warn(0, QCoreApplication::translate(
                                "Formats", "Note %1 asks with more than one picture or sound; only the first "
                                           "picture and the first sound are kept.")
                                .arg(number));
        if (!back.pictures.isEmpty() || !back.sounds.isEmpty() || back.otherMedia)
            builder.warn(0, QCoreApplication::translate(
                                "Formats", "The pictures and sounds of the answer of note %1 are not kept: a "
                                           "question shows them, its answer has none.")
                                .arg(number));
        builder.setMedia(kept);
        // One deck for all is no category: only the deck of a deck with sub-decks tells apart.
        builder.setCategory(categories.value(note.deckId));
        builder.add(0, QString(), front.text, back.text);
    }
    if (clozes > 0)
        builder.warn(0, QCoreApplication::translate("Formats", "%1 cloze note(s) are skipped: a gap in a "
                                                               "text is no multiple-choice question.")
                            .arg(clozes));
    if (unknownTypes > 0)
        builder.warn(0, QCoreApplication::translate("Formats",
                                                    "%1 note(s) of a note type the deck does not describe "
                                                    "are skipped.")
                            .arg(unknownTypes));
    if (collection->moreNotes)
        builder.warn(0, QCoreApplication::translate(
                            "Formats", "Only the first %1 notes are read; the others are left out.")
                            .arg(kMaxImportQuestions));
    return builder.finish();
}

} // namespace quorbel
