#include "results/resultsreader.h"

#include "base/showntext.h"
#include "base/textcodec.h"
#include "results/resultsencoding.h"
#include "results/scoring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QVarLengthArray>
#include <QtAlgorithms>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef Q_OS_UNIX
#include <qplatformdefs.h>

#include <cerrno>
#endif

namespace quorbel {

namespace {

const QString kColumnTitles[10] = {QStringLiteral("Question #"),     QStringLiteral("Result"),
                                   QStringLiteral("Stationary"),     QStringLiteral("Question"),
                                   QStringLiteral("Correct Answer"), QStringLiteral("Answer Chosen"),
                                   QStringLiteral("Choice 1"),       QStringLiteral("Choice 2"),
                                   QStringLiteral("Choice 3"),       QStringLiteral("Choice 4")};

struct RawRecord
{
    int line = 0;
    // Views into the text, or into the tokenizer's copies of quoted fields with doubled quotes.
    QVarLengthArray<QStringView, 12> fields;
    // A field opened a double quote that nothing closed before the block's end; it
    // was read as far as the line goes instead.
    bool unclosedQuote = false;
    bool isBlank() const { return fields.size() == 1 && fields.front().isEmpty(); }
};

// Splits text into records. A field that begins with a double quote runs to the
// closing quote, with doubled quotes standing for one and line breaks kept, as the
// results writer quotes; any other field runs to the next comma or line end, as
// older files have them. A quote a hand edit left open must not take the rest of its
// block and the next one into one answer, while a text the writer quoted may hold
// any line, even one that reads as "EOR" or as the column titles. The two are told
// apart by where the quote closes: a field whose closing quote lies beyond such a
// line is taken whole only when the writer could have closed it so (the quote is
// followed by a separator) and no block begins before it (a header and the column
// titles); otherwise its quote was left open and the field ends with its line.
// Each character is looked at a bounded number of times.
class RecordTokenizer
{
public:
    explicit RecordTokenizer(const QString &text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Fills record with the next one, reusing its room for fields.
    void next(RawRecord &record)
    {
        record.fields.clear();
        record.line = m_line;
        m_unclosed = false;
        for (;;) {
            record.fields.append(readField());
            if (m_pos >= m_text.size())
                break;
            const QChar c = m_text.at(m_pos);
            if (c == u',') {
                ++m_pos;
                continue;
            }
            // A line end: CR LF, a lone CR or a lone LF.
            ++m_pos;
            if (c == u'\r' && m_pos < m_text.size() && m_text.at(m_pos) == u'\n')
                ++m_pos;
            ++m_line;
            break;
        }
        record.unclosedQuote = m_unclosed;
    }

private:
    QStringView readField()
    {
        qsizetype start = m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
            std::optional<QStringView> quoted = readQuoted();
            if (quoted)
                return *quoted;
            // The opening quote only marks the field; its text runs as a bare one's.
            m_unclosed = true;
            m_pos = ++start;
        }
        // Every character of a class's results passes here: kept in locals, and with
        // the one test that passes letters and digits first.
        const char16_t *chars = reinterpret_cast<const char16_t *>(m_text.constData());
        const qsizetype size = m_text.size();
        qsizetype pos = m_pos;
#ifdef __SSE2__
        // Eight characters at a time while none of them ends the field.
        const __m128i comma = _mm_set1_epi16(u',');
        const __m128i cr = _mm_set1_epi16(u'\r');
        const __m128i lf = _mm_set1_epi16(u'\n');
        while (pos + 8 <= size) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + pos));
            const __m128i ends =
                _mm_or_si128(_mm_cmpeq_epi16(eight, comma),
                             _mm_or_si128(_mm_cmpeq_epi16(eight, cr), _mm_cmpeq_epi16(eight, lf)));
            const auto mask = static_cast<uint>(_mm_movemask_epi8(ends));
            if (mask != 0) {
                // Two bits a character: the first set one is where the field ends.
                m_pos = pos + qCountTrailingZeroBits(mask) / 2;
                return QStringView(m_text).mid(start, m_pos - start);
            }
            pos += 8;
        }
#endif
        while (pos < size) {
            const char16_t c = chars[pos];
            if (c <= u',' && (c == u',' || c == u'\r' || c == u'\n'))
                break;
            ++pos;
        }
        m_pos = pos;
        return QStringView(m_text).mid(start, m_pos - start);
    }

    // The quoted field from m_pos, or nothing when its quote was left open.
    std::optional<QStringView> readQuoted()
    {
        const qsizetype begin = m_pos + 1;
        const qsizetype close = closingQuote(m_pos);
        if (close < 0)
            return std::nullopt;
        if (nextBlockLine(begin) < close) {
            const bool closedAsWritten = close + 1 == m_text.size() || m_text.at(close + 1) == u',' ||
                                         m_text.at(close + 1) == u'\r' || m_text.at(close + 1) == u'\n';
            if (!closedAsWritten || nextBlockStart(begin) < close)
                return std::nullopt;
        }
        QStringView view = QStringView(m_text).mid(begin, close - begin);
        qsizetype quote = view.indexOf(u'"');
        if (quote >= 0) {
            // Every quote inside comes doubled: one of each pair is kept.
            QString field;
            field.reserve(view.size());
            qsizetype from = 0;
            for (; quote >= 0; quote = view.indexOf(u'"', from)) {
                field.append(view.mid(from, quote + 1 - from));
                from = quote + 2;
            }
            field.append(view.mid(from));
            m_copies.push_back(std::move(field));
            view = m_copies.back();
        }
        countLines(m_pos, close);
        m_pos = close + 1;
        // Whatever stands between the closing quote and the next separator is dropped.
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == u',' || c == u'\r' || c == u'\n')
                break;
            ++m_pos;
        }
        return view;
    }

    // The quote that closes the field opened at open, or -1 when none does. Inside a
    // field quotes come in pairs, so the field closes at the last quote of the first
    // run of them that is odd, counting the opening quote with its own run.
    qsizetype closingQuote(qsizetype open)
    {
        const qsizetype size = m_text.size();
        qsizetype end = open;
        while (end < size && m_text.at(end) == u'"')
            ++end;
        if ((end - open) % 2 == 0)
            return end - 1;
        return oddRunAfter(end);
    }

    // The last quote of the first run of an odd number of quotes at or after from,
    // which is where no run goes on; -1 when none. The positions asked about only
    // grow, so the answer found last is kept, and no stretch of the text is searched
    // twice however many quotes stay open.
    qsizetype oddRunAfter(qsizetype from)
    {
        if (from >= m_runFrom && (m_runAt < 0 || from <= m_runStart))
            return m_runAt;
        m_runFrom = from;
        m_runAt = -1;
        const qsizetype size = m_text.size();
        for (qsizetype quote = m_text.indexOf(u'"', from); quote >= 0; quote = m_text.indexOf(u'"', quote)) {
            const qsizetype start = quote;
            while (quote < size && m_text.at(quote) == u'"')
                ++quote;
            if ((quote - start) % 2 == 1) {
                m_runStart = start;
                m_runAt = quote - 1;
                break;
            }
        }
        return m_runAt;
    }

    // Where the first line after from begins that is an "EOR" record or the column
    // titles; the text's size when none does. Kept as oddRunAfter keeps its answer.
    qsizetype nextBlockLine(qsizetype from)
    {
        if (from >= m_lineFrom && m_lineAt >= from)
            return m_lineAt;
        m_lineFrom = from;
        const qsizetype size = m_text.size();
        const QStringView text(m_text);
        for (qsizetype i = from; i < size; ++i) {
            const QChar c = text.at(i);
            if (c != u'\n' && c != u'\r')
                continue;
            const QStringView line = text.sliced(i + 1);
            if (line.startsWith(kTitlesStart) ||
                (line.startsWith(u"EOR") &&
                 (line.size() == 3 || line.at(3) == u'\r' || line.at(3) == u'\n' || line.at(3) == u','))) {
                m_lineAt = i + 1;
                return m_lineAt;
            }
        }
        m_lineAt = size;
        return m_lineAt;
    }

    // Where the column titles begin of the first block whose header line begins after
    // from: a line that opens as a header does ("BOR" or a question count, and a
    // comma) followed by one that opens as the titles; the text's size when none
    // does. Kept as oddRunAfter keeps its answer.
    qsizetype nextBlockStart(qsizetype from)
    {
        if (from >= m_startFrom && from < m_startHeader)
            return m_startAt;
        m_startFrom = from;
        const qsizetype size = m_text.size();
        const QStringView text(m_text);
        const auto opensAsHeader = [&text, size](qsizetype at) {
            if (text.sliced(at).startsWith(u"BOR,"))
                return true;
            while (at < size && text.at(at) >= u'0' && text.at(at) <= u'9')
                ++at;
            return at < size && text.at(at) == u',';
        };
        qsizetype header = -1; // the line before, when it opens as a header
        for (qsizetype i = from; i < size; ++i) {
            const QChar c = text.at(i);
            if (c != u'\n' && c != u'\r')
                continue;
            // A line ended by CR LF begins after the LF.
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                continue;
            const qsizetype line = i + 1;
            if (header >= 0 && text.sliced(line).startsWith(kTitlesStart)) {
                m_startHeader = header;
                m_startAt = line;
                return m_startAt;
            }
            header = opensAsHeader(line) ? line : -1;
        }
        m_startHeader = size;
        m_startAt = size;
        return m_startAt;
    }

    void countLines(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = m_text.at(i);
            if (c == u'\n' || (c == u'\r' && (i + 1 >= to || m_text.at(i + 1) != u'\n')))
                ++m_line;
        }
    }

    static constexpr QStringView kTitlesStart = u"Question #,Result";

    const QString &m_text;
    std::deque<QString> m_copies; // quoted fields whose doubled quotes were undone
    qsizetype m_pos = 0;
    int m_line = 1;
    bool m_unclosed = false; // the record being read has a quote left open
    // The answers the searches found last, each with where it was asked from.
    qsizetype m_runFrom = std::numeric_limits<qsizetype>::max();
    qsizetype m_runStart = -1;
    qsizetype m_runAt = -1;
    qsizetype m_lineFrom = std::numeric_limits<qsizetype>::max();
    qsizetype m_lineAt = -1;
    qsizetype m_startFrom = std::numeric_limits<qsizetype>::max();
    qsizetype m_startHeader = -1;
    qsizetype m_startAt = -1;
};

bool isColumnTitles(const RawRecord &record)
{
    return record.fields.size() >= 2 && record.fields.at(0) == kColumnTitles[0] &&
           record.fields.at(1) == kColumnTitles[1];
}

bool isEndOfBlock(const RawRecord &record)
{
    return record.fields.front() == QLatin1String("EOR");
}

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool looksLikeStamp(const QString &text)
{
    return stampDateTime(text).isValid();
}

QString quotedText(const QString &text)
{
    return u'"' + text + u'"';
}

QString unclosedQuoteText(int line)
{
    return QCoreApplication::translate("Results", "line %1: a double quote opens a field and is not closed "
                                                  "before the block ends; the field was read to the end of "
                                                  "its line")
        .arg(line);
}

// Reads the block's header into attempt; the reason it cannot when it cannot.
QString readHeader(const RawRecord &header, Attempt &attempt, TextPool &pool, bool readDate)
{
    const auto &fields = header.fields;
    if (header.unclosedQuote)
        attempt.damage.append(unclosedQuoteText(header.line));
    const QStringView first = fields.front();
    if (first == QLatin1String("BOR")) {
        attempt.finished = true;
    } else if (first.isEmpty() || isDigits(first)) {
        attempt.finished = false;
        attempt.countText = pool.intern(first);
    } else {
        return QCoreApplication::translate(
                   "Results", "its header begins with %1, which is neither BOR nor a question count")
            .arg(quotedText(first.toString()));
    }
    if (fields.size() < 5)
        return QCoreApplication::translate("Results", "its header has %1 of its 5 fields").arg(fields.size());

    QStringView score = fields.at(1);
    if (score.endsWith(QLatin1String(" %")))
        score.chop(2);
    attempt.scoreText = pool.intern(score);
    bool isNumber = false;
    const double value = attempt.scoreText.toDouble(&isNumber);
    attempt.score = isNumber && value >= 0 && value <= 100 ? value : -1;

    if (fields.size() == 5) {
        // Names and titles repeat from block to block; a stamp seldom does.
        attempt.name = pool.intern(fields.at(2));
        attempt.stamp = fields.at(3).toString();
        attempt.title = pool.intern(fields.at(4));
    } else {
        QStringList f;
        for (const QStringView field : fields)
            f.append(pool.intern(field));
        // An older file wrote names and titles bare, so a comma in either split it.
        // The stamp never holds a comma: what stands before it is the name, what
        // follows it the title.
        qsizetype stampAt = -1;
        for (qsizetype i = 3; i < f.size(); ++i) {
            if (looksLikeStamp(f.at(i))) {
                stampAt = i;
                break;
            }
        }
        if (stampAt < 0) {
            stampAt = 3;
            attempt.damage.append(QCoreApplication::translate(
                                      "Results", "line %1: the header has %2 fields instead of 5 and no "
                                                 "date in it; the name and title may be cut short")
                                      .arg(header.line)
                                      .arg(f.size()));
        } else {
            attempt.damage.append(QCoreApplication::translate(
                                      "Results", "line %1: the header has %2 fields instead of 5, as older "
                                                 "files have when a name or title holds a comma; "
                                                 "they were joined back")
                                      .arg(header.line)
                                      .arg(f.size()));
        }
        attempt.name = f.mid(2, stampAt - 2).join(u',');
        attempt.stamp = f.at(stampAt);
        attempt.title = f.mid(stampAt + 1).join(u',');
    }
    if (readDate)
        attempt.when = stampDateTime(attempt.stamp);
    return QString();
}

// Fits the pieces of a question record whose bare commas split it into more fields
// back into its eight texts. Every way of joining them is a candidate (few: commas in
// answers are rare), taken in order of where the cuts fall, first cuts first; the first
// one in which the correct and the chosen answer are among four different choices and
// agree with the result wins. The search is depth-first in that same order and leaves
// a branch as soon as a text of it breaks a rule, and each run of pieces is joined at
// most once, so a record costs a bounded amount however its pieces fall.
class PieceJoiner
{
public:
    static constexpr int maxExtra = 4;

    PieceJoiner(const QStringView *pieces, int count, QStringView result)
        : m_pieces(pieces), m_count(count), m_resultEmpty(result.isEmpty()),
          m_resultCorrect(result == QLatin1String("Correct"))
    {
    }

    // The eight texts; failing a fit, the extra pieces go to the last one.
    std::array<QString, 8> texts(bool &fitted)
    {
        fitted = m_count - 8 <= maxExtra && search(0, 0);
        if (!fitted) {
            for (int k = 0; k < 8; ++k)
                m_cut[static_cast<size_t>(k)] = k;
        }
        m_cut[8] = m_count;
        std::array<QString, 8> result;
        for (size_t k = 0; k < 8; ++k)
            result[k] = joined(m_cut[k], m_cut[k + 1]);
        return result;
    }

private:
    static constexpr int maxPieces = 8 + maxExtra;

    QString joined(int from, int to) const
    {
        QString text;
        qsizetype size = to - from - 1;
        for (int i = from; i < to; ++i)
            size += m_pieces[i].size();
        text.reserve(size);
        for (int i = from; i < to; ++i) {
            if (i > from)
                text.append(u',');
            text.append(m_pieces[i]);
        }
        return text;
    }

    // A single piece is its own text; a longer run is joined once, when first reached.
    QStringView slotText(int from, int to)
    {
        if (to == from + 1)
            return m_pieces[from];
        const size_t at = static_cast<size_t>(from * (maxPieces + 1) + to);
        if (!m_reached[at]) {
            // A joined run holds a comma, so its characters are on the heap and stay put
            // when the list of runs grows.
            m_runs.append(joined(from, to));
            m_joined[at] = m_runs.back();
            m_reached[at] = true;
        }
        return m_joined[at];
    }

    // Places text k from piece `from` on; true, with m_cut filled, when the rest fits.
    bool search(int k, int from)
    {
        m_cut[static_cast<size_t>(k)] = from;
        // The last text takes every piece left; each other one leaves a piece for each text after it.
        const int lastEnd = k == 7 ? m_count : m_count - 7 + k;
        for (int to = k == 7 ? m_count : from + 1; to <= lastEnd; ++to) {
            m_text[static_cast<size_t>(k)] = slotText(from, to);
            if (fits(k) && (k == 7 || search(k + 1, to)))
                return true;
        }
        return false;
    }

    // Whether text k, with the texts before it, can still be part of a fit.
    bool fits(int k) const
    {
        const QStringView correct = m_text[2];
        if (k == 3) {
            const QStringView chosen = m_text[3];
            // The split must agree with the record's own result.
            return m_resultEmpty ? chosen.isEmpty() : (chosen == correct) == m_resultCorrect;
        }
        if (k < 4)
            return true;
        for (int j = 4; j < k; ++j) {
            if (m_text[static_cast<size_t>(j)] == m_text[static_cast<size_t>(k)])
                return false;
        }
        if (k < 7)
            return true;
        const QStringView chosen = m_text[3];
        bool correctFound = false;
        bool chosenFound = chosen.isEmpty();
        for (size_t i = 4; i < 8; ++i) {
            correctFound = correctFound || m_text[i] == correct;
            chosenFound = chosenFound || m_text[i] == chosen;
        }
        return correctFound && chosenFound;
    }

    const QStringView *m_pieces;
    int m_count;
    bool m_resultEmpty;
    bool m_resultCorrect;
    std::array<int, 9> m_cut{}; // text k takes pieces m_cut[k] .. m_cut[k+1]-1
    std::array<QStringView, 8> m_text{};
    std::array<bool, (maxPieces + 1) * (maxPieces + 1)> m_reached{};
    std::array<QStringView, (maxPieces + 1) * (maxPieces + 1)> m_joined{};
    QVarLengthArray<QString, 16> m_runs;
};

// The records of one block the reader had to repair, gathered by kind so that a
// block whose every record is damaged (an older file whose texts hold commas) says
// so in one line a kind instead of one a record: those lines cost many times the
// memory of the block itself, and filled every report with copies of one sentence.
class BlockDamage
{
public:
    enum Kind { UnclosedQuote, Joined, NotSplit, KindCount };

    void add(Kind kind, int line, qsizetype fields)
    {
        Seen &seen = m_seen[kind];
        if (seen.count++ == 0) {
            seen.firstLine = line;
            seen.fields = fields;
        }
    }

    // One line a kind that occurred, in the order of their first records.
    void appendTo(QStringList &damage) const
    {
        std::array<bool, KindCount> told{};
        for (;;) {
            size_t next = KindCount;
            for (size_t k = 0; k < KindCount; ++k) {
                if (!told[k] && m_seen[k].count > 0 &&
                    (next == KindCount || m_seen[k].firstLine < m_seen[next].firstLine))
                    next = k;
            }
            if (next == KindCount)
                return;
            told[next] = true;
            damage.append(text(static_cast<Kind>(next)));
        }
    }

private:
    struct Seen
    {
        int count = 0;
        int firstLine = 0;
        qsizetype fields = 0;
    };

    // A kind met once keeps the sentence of that one record.
    QString text(Kind kind) const
    {
        const Seen &seen = m_seen[kind];
        if (kind == UnclosedQuote)
            return seen.count == 1 ? unclosedQuoteText(seen.firstLine)
                                   : QCoreApplication::translate(
                                         "Results",
                                         "%n records, the first on line %1, have a double quote that opens a "
                                         "field and is not closed before the block ends; each such field was "
                                         "read to the end of its line",
                                         nullptr, seen.count)
                                         .arg(seen.firstLine);
        if (kind == Joined)
            return seen.count == 1
                       ? QCoreApplication::translate(
                             "Results",
                             "line %1: the record has %2 fields instead of 10, as older files have "
                             "when a text holds a comma; they were joined back where the answers fit")
                             .arg(seen.firstLine)
                             .arg(seen.fields)
                       : QCoreApplication::translate("Results",
                                                     "%n records, the first on line %1, have more than 10 "
                                                     "fields, as older files have when a text holds a comma; "
                                                     "they were joined back where the answers fit",
                                                     nullptr, seen.count)
                             .arg(seen.firstLine);
        return seen.count == 1
                   ? QCoreApplication::translate("Results", "line %1: the record has %2 fields instead of 10 "
                                                            "and the texts could not be told apart")
                         .arg(seen.firstLine)
                         .arg(seen.fields)
                   : QCoreApplication::translate("Results",
                                                 "%n records, the first on line %1, have more than 10 fields "
                                                 "and their texts could not be told apart",
                                                 nullptr, seen.count)
                         .arg(seen.firstLine);
    }

    std::array<Seen, KindCount> m_seen{};
};

// What checkAttempt needs of a record, as views that stay valid while the block is read.
struct CheckRecord
{
    QStringView number;
    QStringView fluid;
    QStringView correctAnswer;
    QStringView chosen;
    Verdict verdict = Verdict::Unmarked;
};

// Whether digits write n as the writer writes it, without leading zeros.
bool isNumberOf(QStringView digits, qsizetype n)
{
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0')
        return false;
    qsizetype value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value == n;
}

// Turns the numbered records read so far back into whole ones, when a later record
// of the block cannot be numbered.
void unnumber(Attempt &attempt, const RecordTexts &texts)
{
    const AttemptRecords numbered = attempt.questions;
    attempt.questions.clear();
    for (qsizetype k = 0; k < numbered.size(); ++k) {
        quint32 itemId = 0;
        std::array<quint32, 4> choices{};
        int slot = 4;
        numbered.numbersAt(k, itemId, choices, slot);
        const RecordTables::Item &item = texts.item(itemId);
        ResultsRecord r;
        r.number = QString::number(k + 1);
        r.verdict = numbered.verdict(k);
        r.stationary = texts.text(item.stationary).toString();
        r.fluid = texts.text(item.fluid).toString();
        r.correctAnswer = texts.text(item.answer).toString();
        for (size_t c = 0; c < 4; ++c)
            r.choices[c] = texts.text(choices[c]).toString();
        if (slot < 4)
            r.chosen = r.choices[static_cast<size_t>(slot)];
        attempt.questions.append(r);
    }
}

// Reads one question record; the reason the block cannot be used when it cannot.
QString readQuestion(const RawRecord &record, Attempt &attempt, TextPool &pool, RecordTexts *texts_,
                     QVector<CheckRecord> &checks, BlockDamage &damage)
{
    const auto &f = record.fields;
    if (record.unclosedQuote)
        damage.add(BlockDamage::UnclosedQuote, record.line, f.size());
    if (f.size() < 10)
        return QCoreApplication::translate("Results", "line %1: a question record has %2 of its 10 fields")
            .arg(record.line)
            .arg(f.size());
    if (!isDigits(f.at(0)))
        return QCoreApplication::translate("Results", "line %1: the question number %2 is not a number")
            .arg(record.line)
            .arg(quotedText(f.at(0).toString()));
    const QStringView result = f.at(1);
    if (!result.isEmpty() && result != QLatin1String("Correct") && result != QLatin1String("Wrong"))
        return QCoreApplication::translate("Results", "line %1: the result %2 is neither Correct nor Wrong")
            .arg(record.line)
            .arg(quotedText(result.toString()));

    const Verdict verdict = result.isEmpty()                     ? Verdict::Unmarked
                            : result == QLatin1String("Correct") ? Verdict::Right
                                                                 : Verdict::Wrong;
    std::array<QString, 8> joinedTexts;
    std::array<QStringView, 8> texts;
    if (f.size() == 10) {
        for (size_t i = 0; i < 8; ++i)
            texts[i] = f.at(static_cast<qsizetype>(i) + 2);
    } else {
        bool fitted = false;
        joinedTexts = PieceJoiner(f.data() + 2, static_cast<int>(f.size() - 2), result).texts(fitted);
        for (size_t i = 0; i < 8; ++i)
            texts[i] = joinedTexts[i];
        damage.add(fitted ? BlockDamage::Joined : BlockDamage::NotSplit, record.line, f.size());
    }

    if (texts_) {
        // Numbered when the record reads back the same from its numbers: its number is
        // its place and the answer chosen, if any, is one of its choices.
        int slot = texts[3].isEmpty() ? 4 : -1;
        for (int c = 0; c < 4 && slot < 0; ++c)
            if (texts[static_cast<size_t>(4 + c)] == texts[3])
                slot = c;
        if (slot >= 0 && isNumberOf(f.at(0), attempt.questions.size() + 1) &&
            (attempt.questions.isEmpty() || attempt.questions.isNumbered())) {
            const quint32 itemId = texts_->itemOf(texts[0], texts[1], texts[2]);
            const RecordTables::Item item = texts_->item(itemId);
            // Choices are shuffled for every student, so as a group they seldom repeat.
            const std::array<quint32, 4> choices{texts_->textId(texts[4]), texts_->textId(texts[5]),
                                                 texts_->textId(texts[6]), texts_->textId(texts[7])};
            attempt.questions.appendNumbered(itemId, choices, verdict, slot);
            checks.append({f.at(0), texts_->text(item.fluid), texts_->text(item.answer),
                           slot < 4 ? texts_->text(choices[static_cast<size_t>(slot)]) : QStringView(),
                           verdict});
            return QString();
        }
        if (attempt.questions.isNumbered())
            unnumber(attempt, *texts_);
    }

    ResultsRecord question;
    question.number = pool.intern(f.at(0));
    question.verdict = verdict;
    question.stationary = pool.intern(texts[0]);
    question.fluid = pool.intern(texts[1]);
    question.correctAnswer = pool.intern(texts[2]);
    question.chosen = pool.intern(texts[3]);
    for (size_t i = 0; i < 4; ++i)
        question.choices[i] = pool.intern(texts[4 + i]);
    attempt.questions.append(question);
    // The pool holds the characters of these texts as long as the reading lasts.
    checks.append({f.at(0), question.fluid, question.correctAnswer, question.chosen, verdict});
    return QString();
}

// Compares the block with itself: results against answers, the score against results.
void checkAttempt(Attempt &attempt, const QVector<CheckRecord> &records)
{
    // Answers are compared as the student saw them: a finished block keeps shown
    // texts, an unfinished one the test's own, which may differ in line ends and
    // no-break spaces.
    const auto showsDifferently = [](QStringView text) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\r' || u == 0x00A0 || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
                return true;
        }
        return false;
    };
    const auto sameAnswer = [&showsDifferently](QStringView a, QStringView b) {
        if (a == b)
            return true;
        return (showsDifferently(a) || showsDifferently(b)) &&
               shownText(a.toString()) == shownText(b.toString());
    };
    // When questions share a fluid part, a finished block records the answer of the
    // last of them in the test for every one, so its own mark can disagree with that
    // answer. Such a record is sound when another record of the block has the same
    // fluid part and the same recorded answer.
    const auto sharesRecordedAnswer = [&attempt, &records](const CheckRecord &q) {
        if (!attempt.finished)
            return false;
        int same = 0;
        for (const CheckRecord &other : records)
            same += other.fluid == q.fluid && other.correctAnswer == q.correctAnswer ? 1 : 0;
        return same > 1;
    };
    int marked = 0;
    int right = 0;
    // The writer numbers records by step from 1; a gap is records lost, most often
    // to a quote left open that a later one closed within the block.
    for (qsizetype k = 0; k < records.size(); ++k) {
        if (!isNumberOf(records.at(k).number, k + 1)) {
            attempt.disagreements.append(
                QCoreApplication::translate("Results",
                                            "question %1 is numbered %2, not in order from 1 as the "
                                            "results are written; a double quote left open may have "
                                            "run records together")
                    .arg(k + 1)
                    .arg(records.at(k).number));
            break;
        }
    }
    // An attempt that ran out of time is finished with the questions it did not reach unanswered.
    const bool ranOut = attempt.time && attempt.time->usedSeconds >= attempt.time->limitSeconds;
    for (const CheckRecord &q : records) {
        if (q.verdict == Verdict::Unmarked) {
            if (attempt.finished && !ranOut)
                attempt.disagreements.append(
                    QCoreApplication::translate("Results", "question %1 of a finished test has no result")
                        .arg(q.number));
            else if (!q.chosen.isEmpty())
                attempt.disagreements.append(
                    QCoreApplication::translate("Results", "question %1 has an answer chosen but no result")
                        .arg(q.number));
            continue;
        }
        ++marked;
        const bool same = sameAnswer(q.chosen, q.correctAnswer);
        if (q.verdict == Verdict::Right) {
            ++right;
            if (!same && !sharesRecordedAnswer(q))
                attempt.disagreements.append(
                    QCoreApplication::translate(
                        "Results", "question %1 is marked Correct, but the answer chosen %2 is not the "
                                   "correct answer %3")
                        .arg(q.number, quotedText(q.chosen.toString()),
                             quotedText(q.correctAnswer.toString())));
        } else if (same && !sharesRecordedAnswer(q)) {
            attempt.disagreements.append(
                QCoreApplication::translate(
                    "Results", "question %1 is marked Wrong, but the answer chosen is the correct answer %2")
                    .arg(q.number, quotedText(q.correctAnswer.toString())));
        }
    }

    // Before the first answer a snapshot carries whatever score stood last, even
    // one from another test, so there is nothing to check it against.
    if (attempt.finished || marked > 0) {
        const double expected = percentScore(right, marked);
        if (attempt.score < 0) {
            attempt.disagreements.append(
                QCoreApplication::translate("Results", "the header score %1 is not a percentage")
                    .arg(quotedText(attempt.scoreText)));
        } else if (std::abs(attempt.score - expected) > 0.0051) {
            attempt.disagreements.append(
                QCoreApplication::translate(
                    "Results", "the header score %1 % does not match the records: %2 of %3 correct is %4 %")
                    .arg(attempt.scoreText)
                    .arg(right)
                    .arg(marked)
                    .arg(scoreText(expected)));
        }
    }
    if (!attempt.finished && !attempt.countText.isEmpty() &&
        attempt.countText.toInt() != attempt.questions.size())
        attempt.disagreements.append(
            QCoreApplication::translate("Results", "the header counts %1 questions, but the block has %2")
                .arg(attempt.countText)
                .arg(attempt.questions.size()));
}

} // namespace

int Attempt::answeredCount() const
{
    int count = 0;
    for (qsizetype k = 0; k < questions.size(); ++k)
        count += questions.verdict(k) != Verdict::Unmarked ? 1 : 0;
    return count;
}

int Attempt::correctCount() const
{
    int count = 0;
    for (qsizetype k = 0; k < questions.size(); ++k)
        count += questions.verdict(k) == Verdict::Right ? 1 : 0;
    return count;
}

QString Attempt::flagText() const
{
    return (damage + disagreements).join(u'\n');
}

QDateTime stampDateTime(const QString &stamp)
{
    // The writer fixes the C locale's forms: "10-26-2007_10 15 20_PM", month and
    // day without leading zeros, a 12-hour clock. Read by hand: it is read once per
    // block, and a general date parser would cost more than the rest of the block.
    int numbers[6] = {};
    const char16_t separators[6] = {u'-', u'-', u'_', u' ', u' ', u'_'};
    qsizetype pos = 0;
    const qsizetype size = stamp.size();
    for (int n = 0; n < 6; ++n) {
        const qsizetype start = pos;
        int value = 0;
        while (pos < size && pos - start < 4 && stamp.at(pos) >= u'0' && stamp.at(pos) <= u'9')
            value = value * 10 + (stamp.at(pos++).unicode() - u'0');
        if (pos == start || pos >= size || stamp.at(pos) != QChar(separators[n]))
            return QDateTime();
        numbers[n] = value;
        ++pos;
    }
    const QStringView half = QStringView(stamp).mid(pos);
    const bool pm = half == QLatin1String("PM");
    if (!pm && half != QLatin1String("AM"))
        return QDateTime();
    int hour = numbers[3];
    if (hour < 1 || hour > 12)
        return QDateTime();
    hour = hour % 12 + (pm ? 12 : 0);
    const QDate date(numbers[2], numbers[0], numbers[1]);
    const QTime time(hour, numbers[4], numbers[5]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

QString TextPool::intern(QStringView text)
{
    if (text.isEmpty())
        return QString();
    const auto found = m_texts.constFind({text});
    if (found != m_texts.constEnd())
        return *found;
    const QString copy = text.toString();
    m_texts.insert({QStringView(copy)}, copy);
    return copy;
}

namespace {

// The records of a text with two of look-ahead: a header is known by the column
// titles after it. The records are read into a ring of four, in place: a record
// taken stays as it is until two more have been looked at, which is after the
// reader is done with it. Blank lines are passed over.
class RecordQueue
{
public:
    explicit RecordQueue(const QString &text) : m_tokenizer(text) {}

    // The record index places ahead, or nothing past the end.
    const RawRecord *peek(size_t index)
    {
        while (m_held <= index && !m_tokenizer.atEnd()) {
            RawRecord &r = m_ring[(m_first + m_held) % m_ring.size()];
            m_tokenizer.next(r);
            if (!r.isBlank())
                ++m_held;
        }
        return index < m_held ? &m_ring[(m_first + index) % m_ring.size()] : nullptr;
    }

    const RawRecord &take()
    {
        const RawRecord &r = m_ring[m_first];
        m_first = (m_first + 1) % m_ring.size();
        --m_held;
        return r;
    }

    // Whether the record index places ahead is a header: followed by the column titles.
    bool startsBlock(size_t index)
    {
        const RawRecord *record = peek(index);
        const RawRecord *after = peek(index + 1);
        return record && after && !isColumnTitles(*record) && isColumnTitles(*after);
    }

private:
    RecordTokenizer m_tokenizer;
    std::array<RawRecord, 4> m_ring;
    size_t m_first = 0; // the ring's slot of the next record not taken
    size_t m_held = 0;  // records read ahead and not taken
};

// Reads the block whose header is next into attempt, up to and with its EOR; the
// reason the block cannot be used when it cannot. A block cut short ends where the
// next one begins.
QString readBlock(RecordQueue &records, Attempt &attempt, TextPool &pool, RecordTexts *numberInto,
                  QVector<CheckRecord> &checks, BlockDamage &damage)
{
    const RawRecord &header = records.take();
    attempt.line = header.line;
    // A date in local time is read under a lock of the whole process: a load of
    // many files on many threads reads them itself, on one thread.
    QString reason = readHeader(header, attempt, pool, numberInto == nullptr);
    records.take(); // the column titles
    for (;;) {
        const RawRecord *body = records.peek(0);
        // A header followed by column titles starts the next block: this one was cut short.
        if (!body || isColumnTitles(*body) || records.startsBlock(0))
            break;
        if (isEndOfBlock(*body)) {
            const RawRecord &end = records.take();
            attempt.endLine = end.line;
            for (qsizetype f = 1; f < end.fields.size(); ++f) {
                if (f == 1) {
                    attempt.time = readAttemptTimeField(end.fields.at(f));
                    if (attempt.time)
                        continue;
                }
                readStudentIdentityField(end.fields.at(f), attempt.student);
            }
            return reason;
        }
        const RawRecord &current = records.take();
        if (reason.isEmpty())
            reason = readQuestion(current, attempt, pool, numberInto, checks, damage);
    }
    if (reason.isEmpty())
        reason = QCoreApplication::translate("Results", "the block is cut short: it has no EOR record");
    return reason;
}

} // namespace

ResultsFileContents readResultsText(const QString &text, const QString &fileName, TextPool *sharedPool,
                                    RecordTexts *numberInto)
{
    TextPool ownPool;
    TextPool &pool = sharedPool ? *sharedPool : ownPool;
    ResultsFileContents contents;
    RecordQueue records(text);
    const auto problem = [&contents, &fileName](int line, const QString &reason) {
        contents.problems.append({fileName, line, reason});
    };

    QVector<CheckRecord> checks;
    int blocksSeen = 0;
    int strayFrom = 0; // first line of a run of records that belong to no block
    const auto endStray = [&]() {
        if (strayFrom > 0 && blocksSeen > 0)
            problem(strayFrom, QCoreApplication::translate(
                                   "Results", "lines from %1 on belong to no results block and were skipped")
                                   .arg(strayFrom));
        strayFrom = 0;
    };

    while (records.peek(0)) {
        if (!records.startsBlock(0)) {
            const int strayLine = records.take().line;
            if (strayFrom == 0)
                strayFrom = strayLine;
            continue;
        }
        endStray();
        ++blocksSeen;

        Attempt attempt;
        checks.clear();
        BlockDamage damage;
        attempt.file = fileName;
        // The blocks of a file are mostly attempts at one test, of as many questions.
        if (numberInto && !contents.attempts.isEmpty())
            attempt.questions.reserveNumbered(contents.attempts.back().questions.size());
        const QString reason = readBlock(records, attempt, pool, numberInto, checks, damage);
        if (!reason.isEmpty()) {
            problem(attempt.line,
                    QCoreApplication::translate("Results", "the results block at line %1 was skipped: %2")
                        .arg(attempt.line)
                        .arg(reason));
            continue;
        }
        if (attempt.questions.isEmpty()) {
            problem(attempt.line, QCoreApplication::translate(
                                      "Results", "the results block at line %1 was skipped: it has no "
                                                 "question records")
                                      .arg(attempt.line));
            continue;
        }
        damage.appendTo(attempt.damage);
        checkAttempt(attempt, checks);
        contents.attempts.append(std::move(attempt));
    }
    endStray();

    if (blocksSeen == 0) {
        contents.problems.clear();
        problem(0, QCoreApplication::translate(
                       "Results", "%1 is not a results file: no record is followed by the column titles "
                                  "\"Question #,Result,...\"")
                       .arg(QDir::toNativeSeparators(fileName)));
    }
    return contents;
}

namespace {

// The bytes of a results file, or the reason it cannot be read.
struct FileBytes
{
    QByteArray bytes;
    QString reason;
};

QString notOrdinary(const QString &path)
{
    return QCoreApplication::translate("Results", "%1 cannot be read: it is not an ordinary file")
        .arg(QDir::toNativeSeparators(path));
}

QString tooLarge(const QString &path, qint64 size)
{
    return QCoreApplication::translate("Results",
                                       "%1 was not read: at %2 MB it is far larger than any results file")
        .arg(QDir::toNativeSeparators(path))
        .arg(size / (1024 * 1024));
}

QString grewTooLarge(const QString &path)
{
    return QCoreApplication::translate("Results",
                                       "%1 was not read: it grew beyond any results file while being read")
        .arg(QDir::toNativeSeparators(path));
}

#ifdef Q_OS_UNIX
// A class's folder holds tens of thousands of small files: each is read with one
// open, one fstat and its reads, which is all the system needs to be asked.
FileBytes readFileBytes(const QString &path)
{
    FileBytes read;
    const QByteArray name = QFile::encodeName(path);
    // Not blocking, so that a pipe in the folder cannot stall the load; an ordinary
    // file reads the same either way.
    const int fd = QT_OPEN(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        QT_STATBUF info;
        if (QT_STAT(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            read.reason = notOrdinary(path);
        else
            read.reason = QCoreApplication::translate("Results", "%1 cannot be opened: %2")
                              .arg(QDir::toNativeSeparators(path), qt_error_string(error));
        return read;
    }
    QT_STATBUF info;
    if (QT_FSTAT(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.reason = notOrdinary(path);
    } else if (info.st_size > maxResultsFileBytes) {
        read.reason = tooLarge(path, info.st_size);
    } else {
        // One byte more than was measured tells a file that grew meanwhile.
        const qint64 want = std::min<qint64>(info.st_size, maxResultsFileBytes) + 1;
        read.bytes.resize(want);
        qint64 got = 0;
        while (got < want) {
            const qint64 asked = want - got;
            const ssize_t n = QT_READ(fd, read.bytes.data() + got, static_cast<size_t>(asked));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read.reason = QCoreApplication::translate("Results", "%1 cannot be read: %2")
                                  .arg(QDir::toNativeSeparators(path), qt_error_string(errno));
                break;
            }
            got += n;
            // An ordinary file gives less than asked only at its end.
            if (n < asked)
                break;
        }
        read.bytes.truncate(got);
        if (read.reason.isEmpty() && got > maxResultsFileBytes)
            read.reason = grewTooLarge(path);
    }
    QT_CLOSE(fd);
    return read;
}
#else
FileBytes readFileBytes(const QString &path)
{
    FileBytes read;
    const QFileInfo info(path);
    if (!info.isFile()) {
        read.reason = notOrdinary(path);
        return read;
    }
    if (info.size() > maxResultsFileBytes) {
        read.reason = tooLarge(path, info.size());
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.reason = QCoreApplication::translate("Results", "%1 cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString());
        return read;
    }
    // One byte more than was measured tells a file that grew meanwhile.
    read.bytes = file.read(std::min(info.size(), maxResultsFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        read.reason = QCoreApplication::translate("Results", "%1 cannot be read: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString());
    else if (read.bytes.size() > maxResultsFileBytes)
        read.reason = grewTooLarge(path);
    return read;
}
#endif

} // namespace

ResultsFileContents readResultsFile(const QString &path, TextPool *pool, RecordTexts *numberInto)
{
    ResultsFileContents contents;
    const FileBytes read = readFileBytes(path);
    if (!read.reason.isEmpty()) {
        contents.problems.append({path, 0, read.reason, true});
        return contents;
    }
    if (read.bytes.isEmpty()) {
        contents.problems.append(
            {path, 0,
             QCoreApplication::translate("Results", "%1 is not a results file: it is empty")
                 .arg(QDir::toNativeSeparators(path))});
        return contents;
    }
    return readResultsText(decodeResultsBytes(read.bytes), path, pool, numberInto);
}

} // namespace quorbel
