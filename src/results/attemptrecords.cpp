/*
 * Turns the question records of an attempt into small numbers and back. RecordTexts collects the
 * texts and items of a file's records as a worker reads them, handing out numbers through IdIndex.
 * AttemptRecords stores each record as a flag byte and five numbers in that file's numbering;
 * moveTo then renames them into the load's shared RecordTables, after which ref reads the texts
 * back through the tables. Records that arrive whole, or are appended after packing, are kept as
 * ResultsRecord values instead. In every table number 0 is the empty text, which is never entered
 * in an index.
 */
#include "results/attemptrecords.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace quorbel {

namespace {

// A text with a lifetime of its own, so ref can point chosen at it when a packed record has no
// choice chosen.
const QString &emptyText()
{
    static const QString empty;
    return empty;
}

// The number of item in items, which it joins at the end when it is new.
quint32 idOf(const RecordTables::Item &item, QVector<RecordTables::Item> &items,
             QHash<RecordTables::Item, quint32> &ids)
{
    const auto found = ids.constFind(item);
    if (found != ids.constEnd())
        return *found;
    // Ids are handed out in order of arrival, so an id is always the item's index in items.
    const auto id = static_cast<quint32>(items.size());
    items.append(item);
    ids.insert(item, id);
    return id;
}

// The number of text in texts, which it joins at the end, as keep copies it, when it
// is new. Every field of every record of a class comes through here.
template <typename Texts, typename Keep>
Q_ALWAYS_INLINE quint32 textIdIn(QStringView text, Texts &texts, IdIndex &ids, Keep keep)
{
    // The empty text is never hashed or stored: it is id 0, which both constructors put first in
    // their tables.
    if (text.isEmpty())
        return 0;
    const quint32 hash = recordTextHash(text);
    // Texts that share a hash are told apart by their characters, so a collision costs a
    // comparison, never a wrong id.
    const quint32 found = ids.find(hash, [&texts, text](quint32 id) { return sameText(texts.at(id), text); });
    if (found != IdIndex::notFound)
        return found;
    const auto id = static_cast<quint32>(texts.size());
    texts.append(keep(text));
    ids.insert(hash, id);
    return id;
}

} // namespace

void IdIndex::insert(quint32 hash, quint32 id)
{
    // At most half full, so a look-up that misses meets an empty slot soon.
    if (2 * (m_count + 1) > m_slots.size()) {
        std::vector<Slot> old;
        old.swap(m_slots);
        // Sizes start at 64 and double, so they stay powers of two and m_mask picks a slot by the
        // hash's low bits. Example: the 33rd insert into 64 slots finds 2 * 33 > 64 and moves all
        // 32 entries into 128 slots.
        m_slots.assign(std::max<size_t>(64, 2 * old.size()), Slot());
        m_mask = m_slots.size() - 1;
        for (const Slot &slot : old)
            if (slot.idPlusOne != 0)
                place(slot);
    }
    // Ids are stored plus one, so id 0, the empty text's, is not taken for an empty slot.
    place({hash, id + 1});
    ++m_count;
}

void IdIndex::place(Slot slot)
{
    // Linear probing from the hash's home slot, wrapping at the end; insert's growth keeps half
    // the slots free, so the loop always ends.
    size_t at = slot.hash & m_mask;
    while (m_slots[at].idPlusOne != 0)
        at = (at + 1) & m_mask;
    m_slots[at] = slot;
}

// Entry 0 is the empty text, so the 0 textId gives for an empty text names an entry that exists.
RecordTables::RecordTables() : m_texts{QString()} {}

quint32 RecordTables::textId(QStringView text)
{
    return textIdIn(text, m_texts, m_textIds, [](QStringView kept) { return kept.toString(); });
}

quint32 RecordTables::itemId(const Item &item)
{
    return idOf(item, m_items, m_itemIds);
}

void RecordTables::reserveNumbers(qsizetype count)
{
    while (m_numbers.size() < count)
        m_numbers.append(QString::number(m_numbers.size() + 1));
}

RecordTexts::RecordTexts() : m_texts{QStringView()} {}

QStringView RecordTexts::keep(QStringView text)
{
    // Texts are short: they are copied into blocks of many, not allocated one by one.
    constexpr qsizetype blockSize = 16 * 1024;
    // A text longer than the free rest of the block starts a new one, as large as the text when
    // that exceeds blockSize; the old block's rest stays unused. Blocks never move, so views
    // already handed out stay valid.
    if (m_blockFree < text.size()) {
        const qsizetype size = std::max(blockSize, text.size());
        m_blocks.push_back(std::make_unique<char16_t[]>(static_cast<size_t>(size)));
        m_next = m_blocks.back().get();
        m_blockFree = size;
    }
    char16_t *copy = m_next;
    memcpy(copy, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    m_next += text.size();
    m_blockFree -= text.size();
    return QStringView(copy, text.size());
}

quint32 RecordTexts::textId(QStringView text)
{
    // New texts are copied by keep, so a stored view does not depend on the caller's text staying
    // alive.
    return textIdIn(text, m_texts, m_textIds, [this](QStringView kept) { return keep(kept); });
}

quint32 RecordTexts::itemId(const RecordTables::Item &item)
{
    return idOf(item, m_items, m_itemIds);
}

quint32 RecordTexts::itemOf(QStringView stationary, QStringView fluid, QStringView answer)
{
    // The three hashes are combined in order, so the same texts in another order give another
    // hash; no text needs an id yet.
    const quint32 hash = (recordTextHash(stationary) * 0x9E3779B1u + recordTextHash(fluid)) * 0x9E3779B1u +
                         recordTextHash(answer);
    const quint32 found = m_itemGroups.find(hash, [&](quint32 id) {
        const RecordTables::Item &item = m_items.at(id);
        return sameText(m_texts.at(item.fluid), fluid) && sameText(m_texts.at(item.answer), answer) &&
               sameText(m_texts.at(item.stationary), stationary);
    });
    if (found != IdIndex::notFound)
        return found;
    // On a miss the texts are entered one by one; itemId returns the existing id if this item was
    // made another way.
    const RecordTables::Item item{textId(stationary), textId(fluid), textId(answer)};
    const quint32 id = itemId(item);
    m_itemGroups.insert(hash, id);
    return id;
}

size_t qHash(const RecordTables::Item &item, size_t seed)
{
    // Mixes the three ids in order with the seed, then folds the high bits into the low ones.
    size_t h = seed ^ item.fluid;
    h = h * 1099511628211ULL + item.answer;
    h = h * 1099511628211ULL + item.stationary;
    return h ^ (h >> 29);
}

ResultsRecord RecordRef::toRecord() const
{
    // Copies every text through its pointer; all of them must be set, as ref sets them.
    ResultsRecord r;
    r.number = *number;
    r.verdict = verdict;
    r.stationary = *stationary;
    r.fluid = *fluid;
    r.correctAnswer = *correctAnswer;
    r.chosen = *chosen;
    for (size_t c = 0; c < 4; ++c)
        r.choices[c] = *choices[c];
    return r;
}

quint32 AttemptRecords::packedNumber(qsizetype at) const
{
    // at is a byte offset into m_packed; the number there takes m_width bytes, little-endian on
    // any machine.
    const auto *bytes = reinterpret_cast<const uchar *>(m_packed.constData()) + at;
    switch (m_width) {
    case 1:
        return *bytes;
    case 2:
        return qFromLittleEndian<quint16>(bytes);
    default:
        return qFromLittleEndian<quint32>(bytes);
    }
}

Verdict AttemptRecords::verdict(qsizetype k) const
{
    if (m_form == Form::Whole)
        return m_full.at(k).verdict;
    // Numbered and packed records keep the verdict in the low two bits of their first byte, so it
    // reads without tables.
    return static_cast<Verdict>(static_cast<uchar>(m_packed.at(k * recordBytes())) & 3);
}

RecordRef AttemptRecords::ref(qsizetype k) const
{
    RecordRef r;
    if (m_form != Form::Packed) {
        const ResultsRecord &q = m_full.at(k);
        r.number = &q.number;
        r.verdict = q.verdict;
        r.stationary = &q.stationary;
        r.fluid = &q.fluid;
        r.correctAnswer = &q.correctAnswer;
        r.chosen = &q.chosen;
        for (size_t c = 0; c < 4; ++c)
            r.choices[c] = &q.choices[c];
        return r;
    }
    // Example: with m_width 1 a record takes 6 bytes, so record 3 starts at 18, its item at 19 and
    // its choices at 20 to 23.
    const qsizetype at = k * recordBytes();
    const auto flags = static_cast<uchar>(m_packed.at(at));
    const RecordTables::Item &item = m_tables->item(packedNumber(at + 1));
    // The question number is not stored: packed records are numbered in sequence, so record k
    // reads the table's "k + 1".
    r.number = &m_tables->number(k);
    r.verdict = static_cast<Verdict>(flags & 3);
    r.stationary = &m_tables->text(item.stationary);
    r.fluid = &m_tables->text(item.fluid);
    r.correctAnswer = &m_tables->text(item.answer);
    for (qsizetype c = 0; c < 4; ++c)
        r.choices[static_cast<size_t>(c)] = &m_tables->text(packedNumber(at + 1 + (c + 1) * m_width));
    // Bits 2 to 4 hold the chosen slot; 4 means none was chosen, so chosen is the empty text.
    const int slot = (flags >> 2) & 7;
    r.chosen = slot < 4 ? r.choices[static_cast<size_t>(slot)] : &emptyText();
    return r;
}

const QString *AttemptRecords::fluid(qsizetype k) const
{
    if (m_form != Form::Packed)
        return &m_full.at(k).fluid;
    return &m_tables->text(m_tables->item(packedNumber(k * recordBytes() + 1)).fluid);
}

QVector<ResultsRecord> AttemptRecords::toVector() const
{
    if (m_form != Form::Packed)
        return m_full;
    QVector<ResultsRecord> records;
    records.reserve(m_count);
    for (qsizetype k = 0; k < m_count; ++k)
        records.append(at(k));
    return records;
}

void AttemptRecords::append(const ResultsRecord &record)
{
    // The reader turns numbered records back into whole ones before it appends one.
    Q_ASSERT(m_form != Form::Numbered);
    // A whole record cannot sit among packed ones, so they are unpacked first; from then on the
    // attempt drops its share of the tables.
    if (m_form == Form::Packed)
        m_full = toVector();
    m_tables.reset();
    m_packed = QByteArray();
    m_form = Form::Whole;
    m_full.append(record);
    m_count = m_full.size();
}

void AttemptRecords::clear()
{
    *this = AttemptRecords();
}

void AttemptRecords::widen()
{
    // Each record goes from 11 bytes to 21. This runs while m_width is still 2, as packedNumber
    // and recordBytes read the old layout.
    QByteArray wide;
    wide.reserve(m_count * 21);
    for (qsizetype k = 0; k < m_count; ++k) {
        const qsizetype at = k * recordBytes();
        wide.append(m_packed.at(at));
        for (qsizetype n = 0; n < 5; ++n) {
            uchar bytes[4];
            qToLittleEndian<quint32>(packedNumber(at + 1 + n * m_width), bytes);
            wide.append(reinterpret_cast<const char *>(bytes), 4);
        }
    }
    m_packed = wide;
    m_width = 4;
}

bool AttemptRecords::appendNumbered(quint32 item, const std::array<quint32, 4> &choices, Verdict verdict,
                                    int chosenSlot)
{
    // Refuses, before anything changes, an attempt holding whole or packed records and a slot
    // beyond the 4 that means none.
    if ((m_count > 0 && m_form != Form::Numbered) || chosenSlot < 0 || chosenSlot > 4)
        return false;
    if (m_count == 0) {
        m_form = Form::Numbered;
        m_tables.reset();
        m_full.clear();
        m_packed.resize(0); // keeping the room reserveNumbered made
        m_width = 2;
    }
    // Only the largest of the five numbers decides the width. Example: an item numbered 70000
    // passes 0xFFFF, so every earlier record is widened and this one is written at four bytes a
    // number.
    quint32 largest = item;
    for (const quint32 c : choices)
        largest = std::max(largest, c);
    if (largest > 0xFFFF && m_width == 2)
        widen();
    // One append per record: appending a byte or two at a time costs more than the rest.
    char bytes[21];
    // The verdict takes bits 0 and 1, the slot bits 2 to 4: the layout that verdict, ref and
    // numbersAt read back.
    bytes[0] = static_cast<char>(static_cast<int>(verdict) | chosenSlot << 2);
    const std::array<quint32, 5> numbers{item, choices[0], choices[1], choices[2], choices[3]};
    for (size_t n = 0; n < numbers.size(); ++n) {
        if (m_width == 2)
            qToLittleEndian<quint16>(static_cast<quint16>(numbers[n]), bytes + 1 + 2 * n);
        else
            qToLittleEndian<quint32>(numbers[n], bytes + 1 + 4 * n);
    }
    const qsizetype at = m_packed.size();
    if (m_packed.capacity() < at + recordBytes())
        m_packed.reserve(std::max<qsizetype>(8 * recordBytes(), 2 * at));
    m_packed.resize(at + recordBytes());
    memcpy(m_packed.data() + at, bytes, static_cast<size_t>(recordBytes()));
    ++m_count;
    return true;
}

void AttemptRecords::reserveNumbered(qsizetype count)
{
    // At 11 bytes a record: the two-byte layout appendNumbered starts with.
    if (m_count == 0)
        m_packed.reserve(count * (1 + 5 * 2));
}

void AttemptRecords::numbersAt(qsizetype k, quint32 &item, std::array<quint32, 4> &choices,
                               int &chosenSlot) const
{
    const qsizetype at = k * recordBytes();
    item = packedNumber(at + 1);
    for (qsizetype c = 0; c < 4; ++c)
        choices[static_cast<size_t>(c)] = packedNumber(at + 1 + (c + 1) * m_width);
    chosenSlot = (static_cast<uchar>(m_packed.at(at)) >> 2) & 7;
}

void AttemptRecords::moveTo(const std::shared_ptr<const RecordTables> &target,
                            const QVector<quint32> &textMap, const QVector<quint32> &itemMap)
{
    if (m_form != Form::Numbered)
        return;
    // old points into m_packed, which stays unchanged until the renamed bytes replace it at the
    // end.
    const qsizetype oldBytes = recordBytes();
    const auto *old = reinterpret_cast<const uchar *>(m_packed.constData());
    const auto oldNumber = [old, oldWidth = m_width](qsizetype at) {
        return oldWidth == 2 ? quint32(qFromLittleEndian<quint16>(old + at))
                             : qFromLittleEndian<quint32>(old + at);
    };
    // Every record renamed at once into a list of the width the new numbers need.
    quint32 largest = 0;
    for (qsizetype k = 0; k < m_count; ++k) {
        const qsizetype at = k * oldBytes;
        largest = std::max(largest, itemMap.at(oldNumber(at + 1)));
        for (qsizetype c = 1; c <= 4; ++c)
            largest = std::max(largest, textMap.at(oldNumber(at + 1 + c * m_width)));
    }
    // Example: a largest new number of 300 gives width 2 and 11 bytes a record; 255 or less gives
    // width 1 and 6 bytes.
    const int width = largest > 0xFFFF ? 4 : largest > 0xFF ? 2 : 1;
    const qsizetype newBytes = 1 + 5 * width;
    QByteArray renamed(m_count * newBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(renamed.data());
    for (qsizetype k = 0; k < m_count; ++k) {
        const qsizetype at = k * oldBytes;
        uchar *record = out + k * newBytes;
        // The flag byte is copied as it is: its slot indexes the choices, not a text, so renaming
        // leaves it valid.
        record[0] = old[at];
        for (qsizetype n = 0; n < 5; ++n) {
            const quint32 number = oldNumber(at + 1 + n * m_width);
            // The first number is an item, renamed by itemMap; the four choices are texts, renamed
            // by textMap.
            const quint32 renamedNumber = n == 0 ? itemMap.at(number) : textMap.at(number);
            if (width == 1)
                record[1 + n] = static_cast<uchar>(renamedNumber);
            else if (width == 2)
                qToLittleEndian<quint16>(static_cast<quint16>(renamedNumber), record + 1 + 2 * n);
            else
                qToLittleEndian<quint32>(renamedNumber, record + 1 + 4 * n);
        }
    }
    m_packed = renamed;
    m_width = width;
    // From here on ref reads through target, which this attempt shares with the rest of the load.
    m_tables = target;
    m_form = Form::Packed;
}

} // namespace quorbel
