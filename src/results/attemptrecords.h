#pragma once

#include "results/resultsrecord.h"
#include "results/texthash.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace quorbel {

// Numbers of things kept elsewhere, found by a hash of theirs: a table of open
// addressing, whose look-up reads one slot or a few and compares what they name
// only when the hashes agree. Each record of a class is looked up five times, and
// a general hash table costs most of the reading of the record.
class IdIndex
{
public:
    // The id whose hash is hash and for which same(id) holds; notFound otherwise.
    template <typename Same> quint32 find(quint32 hash, Same same) const
    {
        if (m_slots.empty())
            return notFound;
        for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const Slot &slot = m_slots[at];
            if (slot.idPlusOne == 0)
                return notFound;
            if (slot.hash == hash && same(slot.idPlusOne - 1))
                return slot.idPlusOne - 1;
        }
    }
    // Adds an id not in the table yet.
    void insert(quint32 hash, quint32 id);

    static constexpr quint32 notFound = 0xFFFFFFFFu;

private:
    struct Slot
    {
        quint32 hash = 0;
        quint32 idPlusOne = 0; // 0 for an empty slot
    };
    void place(Slot slot);

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};

// The same characters: the sizes compared first, as different texts mostly differ in size.
inline bool sameText(QStringView a, QStringView b)
{
    return a.size() == b.size() &&
           (a.isEmpty() ||
            memcmp(a.utf16(), b.utf16(), static_cast<size_t>(a.size()) * sizeof(char16_t)) == 0);
}

// The texts and questions of a class's records, each kept once and named by a
// number, so that a record is a handful of numbers. A class repeats the same
// questions and answers in every attempt; keeping each once is what lets a school's
// years of results fit in memory. Not for use by two threads at once while it grows.
class RecordTables
{
public:
    RecordTables();

    // 0 stands for the empty text.
    quint32 textId(QStringView text);
    const QString &text(quint32 id) const { return m_texts.at(id); }

    // A question as a class meets it: its stationary part, fluid part and recorded answer.
    struct Item
    {
        quint32 stationary = 0;
        quint32 fluid = 0;
        quint32 answer = 0;
        bool operator==(const Item &o) const
        {
            return stationary == o.stationary && fluid == o.fluid && answer == o.answer;
        }
    };
    quint32 itemId(const Item &item);
    const Item &item(quint32 id) const { return m_items.at(id); }

    // "1", "2", ...: the question number of the record at index k, as the writer writes it.
    const QString &number(qsizetype k) const { return m_numbers.at(k); }
    void reserveNumbers(qsizetype count);

private:
    QVector<QString> m_texts;
    IdIndex m_textIds;
    QVector<Item> m_items;
    QHash<Item, quint32> m_itemIds;
    QVector<QString> m_numbers;
};

size_t qHash(const RecordTables::Item &item, size_t seed = 0);

// The texts of the records of a few files while a worker reads them, each copied
// once. The load then takes each of them once into its RecordTables.
class RecordTexts
{
public:
    RecordTexts();
    // 0 stands for the empty text.
    quint32 textId(QStringView text);
    QStringView text(quint32 id) const { return m_texts.at(id); }
    qsizetype textCount() const { return m_texts.size(); }
    quint32 itemId(const RecordTables::Item &item);
    const RecordTables::Item &item(quint32 id) const { return m_items.at(id); }
    qsizetype itemCount() const { return m_items.size(); }

    // The item of these three texts, the same as textId and itemId would give, found
    // by one look-up, as a class meets the same question in attempt after attempt.
    quint32 itemOf(QStringView stationary, QStringView fluid, QStringView answer);

private:
    // A copy of text's characters that stays where it is while the texts grow.
    QStringView keep(QStringView text);

    std::vector<std::unique_ptr<char16_t[]>> m_blocks; // the characters of the texts
    char16_t *m_next = nullptr;                        // the free part of the last block
    qsizetype m_blockFree = 0;
    QVector<QStringView> m_texts;
    IdIndex m_textIds;
    QVector<RecordTables::Item> m_items;
    QHash<RecordTables::Item, quint32> m_itemIds;
    IdIndex m_itemGroups; // items by their three texts
};

// One record as it stands, without a copy of its texts. Valid while the records it
// came from live and are not changed.
struct RecordRef
{
    const QString *number = nullptr;
    Verdict verdict = Verdict::Unmarked;
    const QString *stationary = nullptr;
    const QString *fluid = nullptr;
    const QString *correctAnswer = nullptr;
    const QString *chosen = nullptr;
    std::array<const QString *, 4> choices{};

    bool marked() const { return verdict != Verdict::Unmarked; }
    bool isRight() const { return verdict == Verdict::Right; }
    ResultsRecord toRecord() const;
};

// The question records of one attempt. Read from a class's folder they are kept
// packed, as numbers into RecordTables shared by the whole load; read any other way,
// or when a record does not fit the packed form (a number out of sequence, an
// answer chosen that is none of the choices), as whole records. Either way they
// read the same; a record taken out by at() or a loop is a copy.
class AttemptRecords
{
public:
    AttemptRecords() = default;

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    ResultsRecord at(qsizetype k) const { return ref(k).toRecord(); }
    ResultsRecord front() const { return at(0); }
    ResultsRecord first() const { return at(0); }
    RecordRef ref(qsizetype k) const;
    // The fluid part of record k, as ref(k).fluid gives it, without the rest.
    const QString *fluid(qsizetype k) const;
    Verdict verdict(qsizetype k) const;

    void append(const ResultsRecord &record);
    QVector<ResultsRecord> toVector() const;
    operator QVector<ResultsRecord>() const { return toVector(); }

    // Packed and readable: its numbers are those of the load's tables.
    bool isPacked() const { return m_form == Form::Packed; }
    // Packed as numbers of a file's RecordTexts, before the load takes them in:
    // only size() and verdict() may be asked then.
    bool isNumbered() const { return m_form == Form::Numbered; }
    // The bytes the packed records take, none for whole ones: what a load keeps of an attempt's answers.
    qsizetype packedBytes() const { return m_form == Form::Whole ? 0 : m_packed.size(); }

    // Appends a record by its numbers in the file's RecordTexts; false, with nothing
    // changed, when the attempt already holds whole records. chosenSlot is the index
    // of the choice chosen, or 4 when none was.
    bool appendNumbered(quint32 item, const std::array<quint32, 4> &choices, Verdict verdict, int chosenSlot);
    // Makes room for count numbered records of two-byte numbers before the first is appended.
    void reserveNumbered(qsizetype count);
    // The numbers of numbered record k.
    void numbersAt(qsizetype k, quint32 &item, std::array<quint32, 4> &choices, int &chosenSlot) const;
    // Renames the numbers of numbered records from the file's to target's, by the maps
    // of old number to new, and makes them readable; whole records are left as they are.
    void moveTo(const std::shared_ptr<const RecordTables> &target, const QVector<quint32> &textMap,
                const QVector<quint32> &itemMap);
    // Drops numbered records, to be filled again as whole ones.
    void clear();

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ResultsRecord;
        using difference_type = qsizetype;
        using pointer = const ResultsRecord *;
        using reference = ResultsRecord;
        const_iterator(const AttemptRecords *records, qsizetype k) : m_records(records), m_k(k) {}
        ResultsRecord operator*() const { return m_records->at(m_k); }
        const_iterator &operator++()
        {
            ++m_k;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_k == o.m_k; }
        bool operator!=(const const_iterator &o) const { return m_k != o.m_k; }

    private:
        const AttemptRecords *m_records;
        qsizetype m_k;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }

    friend bool operator==(const AttemptRecords &a, const AttemptRecords &b)
    {
        return a.toVector() == b.toVector();
    }
    friend bool operator!=(const AttemptRecords &a, const AttemptRecords &b) { return !(a == b); }

private:
    // Each packed record: a byte of verdict and chosen slot, then the item and four
    // choices, each in m_width bytes: 2 while every number fits, 4 after; once packed for
    // the load, 1 when every number fits a byte, as in a load of one or two tests, whose
    // records are then most of what a report of a school's year of them holds.
    qsizetype recordBytes() const { return 1 + 5 * m_width; }
    quint32 packedNumber(qsizetype at) const;
    void widen();

    enum class Form : quint8 { Whole, Numbered, Packed };

    std::shared_ptr<const RecordTables> m_tables;
    QByteArray m_packed;
    QVector<ResultsRecord> m_full;
    qsizetype m_count = 0;
    int m_width = 2;
    Form m_form = Form::Whole;
};

} // namespace quorbel
