#include "classresults/itemanalysis.h"

#include "base/showntext.h"
#include "classresults/classstats.h"
#include "classresults/questionpictures.h"
#include "results/scoring.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace quorbel {

namespace {

// Finished blocks keep texts as shown, unfinished ones the test's own; both are
// compared in the shown form. Most texts have nothing to change, and are checked
// without copying.
bool showsDifferently(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == 0x00A0 || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
            return true;
    }
    return false;
}

QString asShown(const QString &text)
{
    return showsDifferently(text) ? shownText(text) : text;
}

bool hasContent(const RecordRef &q)
{
    return !(q.stationary->isEmpty() && q.fluid->isEmpty() && q.correctAnswer->isEmpty());
}

bool titleMatches(const Attempt &attempt, const QString &title)
{
    return title.isEmpty() || attempt.title == title;
}

double exactScore(const Attempt &a)
{
    const int marked = a.answeredCount();
    return marked > 0 ? 100.0 * a.correctCount() / marked : noFigure;
}

// Earlier in a student's history: dated blocks by date, then by file and line.
bool takenBefore(const Attempt &a, const Attempt &b)
{
    if (a.when.isValid() != b.when.isValid())
        return a.when.isValid();
    if (a.when != b.when)
        return a.when < b.when;
    if (a.file != b.file)
        return a.file < b.file;
    return a.line < b.line;
}

// The name keys of a class's students, worked out once per name: a load keeps each
// name once, so the copies of one name share their characters, which tells them apart
// cheaply; ranking and choosing attempts ask for them again and again.
class NameKeys
{
public:
    // A number for each name met, in the order met.
    int idOf(const QString &name)
    {
        const std::pair<const QChar *, qsizetype> at{name.constData(), name.size()};
        const auto found = m_ids.constFind(at);
        if (found != m_ids.constEnd())
            return *found;
        const int id = static_cast<int>(m_keys.size());
        m_keys.append(nameKey(name));
        m_ids.insert(at, id);
        return id;
    }
    const QString &key(int id) const { return m_keys.at(id); }
    int count() const { return static_cast<int>(m_keys.size()); }

private:
    QHash<std::pair<const QChar *, qsizetype>, int> m_ids;
    QVector<QString> m_keys;
};

struct TextPair
{
    QString first;
    QString second;
    bool operator==(const TextPair &o) const { return first == o.first && second == o.second; }
};

size_t qHash(const TextPair &key, size_t seed = 0)
{
    return fastTextHash(key.first, seed) * 31 + fastTextHash(key.second, seed);
}

struct ItemKey
{
    QString stationary;
    QString fluid;
    QString answer;
    bool operator==(const ItemKey &o) const
    {
        return fluid == o.fluid && answer == o.answer && stationary == o.stationary;
    }
};

size_t qHash(const ItemKey &key, size_t seed = 0)
{
    size_t h = fastTextHash(key.fluid, seed);
    h = h * 31 + fastTextHash(key.answer, seed);
    return h * 31 + fastTextHash(key.stationary, seed);
}

// Where the stationary part, fluid part and recorded answer of a record are kept.
struct TextPlaces
{
    const QString *stationary;
    const QString *fluid;
    const QString *answer;
    bool operator==(const TextPlaces &o) const
    {
        return stationary == o.stationary && fluid == o.fluid && answer == o.answer;
    }
};

size_t qHash(const TextPlaces &key, size_t seed = 0)
{
    size_t h = seed ^ reinterpret_cast<quintptr>(key.fluid);
    h = h * 1099511628211ULL + reinterpret_cast<quintptr>(key.answer);
    h = h * 1099511628211ULL + reinterpret_cast<quintptr>(key.stationary);
    return h ^ (h >> 29);
}

// The scores of the attempts that picked an answer, summed exactly: as the questions right
// for each number of questions marked. Scores summed as doubles make 31.25 a
// 31.249999999999996 that rounds down.
class ScoreSum
{
public:
    void add(qint64 right, qint64 marked)
    {
        for (auto &part : m_parts) {
            if (part.first == marked) {
                part.second += right;
                return;
            }
        }
        m_parts.append({marked, right});
    }

    // The mean percentage of count scores.
    double mean(qint64 count) const
    {
        qint64 numerator = 0, denominator = 0;
        if (fraction(count, numerator, denominator))
            return static_cast<double>(100.0L * static_cast<long double>(numerator) /
                                       static_cast<long double>(denominator));
        long double sum = 0;
        for (const auto &part : m_parts)
            sum += 100.0L * static_cast<long double>(part.second) / static_cast<long double>(part.first);
        return static_cast<double>(sum / static_cast<long double>(count));
    }

    // The mean in tenths of a percent, rounded half away from zero.
    qint64 meanTenths(qint64 count) const
    {
        qint64 numerator = 0, denominator = 0;
        if (fraction(count, numerator, denominator))
            return (2000 * numerator + denominator) / (2 * denominator);
        return std::llround(mean(count) * 10.0);
    }

private:
    // The mean as numerator / denominator of a percentage's hundredth, when both fit with
    // room to round them; false for a class too large or too varied for that.
    bool fraction(qint64 count, qint64 &numerator, qint64 &denominator) const
    {
        // Each part's right answers are at most its attempts times its questions marked,
        // so the numerator stays within the denominator, common times count.
        constexpr qint64 largest = qint64(1) << 50;
        if (count <= 0)
            return false;
        qint64 common = 1;
        for (const auto &part : m_parts) {
            common = std::lcm(common, part.first);
            if (common > largest / count)
                return false;
        }
        numerator = 0;
        for (const auto &part : m_parts)
            numerator += part.second * (common / part.first);
        denominator = common * count;
        return true;
    }

    QVarLengthArray<std::pair<qint64, qint64>, 2> m_parts; // questions marked, questions right summed
};

struct OptionTally
{
    QString answer;
    int offered = 0;
    int picked = 0;
    ScoreSum scores;
};

struct ItemTally
{
    ItemKey key;
    QVector<OptionTally> options;
    QHash<FastKey<QString>, int> optionIndex;
    // Indices by the address of a record's text, which names one text while the
    // attempts live: found without reading its characters, as every choice of every
    // attempt is counted.
    QHash<const QString *, int> optionAt;

    OptionTally &option(const QString &answer)
    {
        const auto at = optionAt.constFind(&answer);
        if (at != optionAt.constEnd())
            return options[*at];
        int index;
        const auto found = optionIndex.constFind({answer});
        if (found != optionIndex.constEnd()) {
            index = *found;
        } else {
            index = static_cast<int>(options.size());
            optionIndex.insert({answer}, index);
            options.append(OptionTally{answer, 0, 0, {}});
        }
        optionAt.insert(&answer, index);
        return options[index];
    }
    // The chosen attempts that marked it: each one's row twice over, plus 1 when it was
    // right. A school's records are most of what the analysis holds, so each is one number.
    QVector<int> marks;
    static int rowOf(int mark) { return mark >> 1; }
    static int rightOf(int mark) { return mark & 1; }
    QHash<FastKey<QString>, int> wrongAnswers; // picked, whether offered or not (a block may be edited)
};

// Which records of a finished block share their fluid part with another record:
// there the recorded correct answer may be another question's. Empty when none
// does, as in almost every block; found by hashes first, so a block costs one sort.
QVector<bool> sharedFluids(const Attempt &a)
{
    // Packed records name each text of the load by one copy of it, so there the copy's
    // address tells texts apart without reading them.
    const bool packed = a.questions.isPacked();
    QVarLengthArray<std::pair<size_t, int>, 64> hashes;
    for (int k = 0; k < a.questions.size(); ++k) {
        const QString *fluid = a.questions.fluid(k);
        hashes.append({packed ? reinterpret_cast<size_t>(fluid) : fastTextHash(*fluid, 0), k});
    }
    // Almost every block has no two equal hashes, which a small table tells without a sort.
    constexpr qsizetype tableSize = 256;
    if (hashes.size() <= tableSize / 4) {
        std::array<size_t, tableSize> keys{};
        std::array<bool, tableSize> used{};
        bool repeated = false;
        for (qsizetype x = 0; x < hashes.size() && !repeated; ++x) {
            const size_t h = hashes[x].first;
            size_t at = (h ^ (h >> 17) ^ (h >> 31)) % tableSize;
            while (used[at] && keys[at] != h)
                at = (at + 1) % tableSize;
            repeated = used[at];
            used[at] = true;
            keys[at] = h;
        }
        if (!repeated)
            return {};
    }
    std::sort(hashes.begin(), hashes.end());
    QVector<bool> shared;
    const auto markShared = [&](int k) {
        if (shared.isEmpty())
            shared.resize(a.questions.size(), false);
        shared[k] = true;
    };
    for (qsizetype start = 0; start < hashes.size();) {
        qsizetype end = start + 1;
        while (end < hashes.size() && hashes[end].first == hashes[start].first)
            ++end;
        if (end - start <= 8) {
            // A pair or two, as tests that share fluid parts have them: compared directly.
            for (qsizetype x = start; x < end; ++x) {
                const int kx = hashes[x].second;
                for (qsizetype y = start; y < end; ++y) {
                    if (x != y && *a.questions.fluid(kx) == *a.questions.fluid(hashes[y].second)) {
                        markShared(kx);
                        break;
                    }
                }
            }
        } else {
            // Records of one hash are counted by their text, not compared pair by pair: a
            // block of many questions on one fluid part would otherwise cost its square.
            QHash<QStringView, int> counts;
            for (qsizetype x = start; x < end; ++x)
                ++counts[QStringView(*a.questions.fluid(hashes[x].second))];
            for (qsizetype x = start; x < end; ++x) {
                const int kx = hashes[x].second;
                if (counts.value(QStringView(*a.questions.fluid(kx))) > 1)
                    markShared(kx);
            }
        }
        start = end;
    }
    return shared;
}

// The question's own answer when the record alone tells it; empty otherwise. A
// finished block records, for questions sharing a fluid part, the answer of the last
// of them: there a right mark tells the own answer by the choice, a wrong one does not.
QString certainAnswer(const RecordRef &q, bool shared)
{
    if (!shared)
        return asShown(*q.correctAnswer);
    if (q.isRight())
        return asShown(*q.chosen);
    return QString();
}

// A wrong mark in a finished block whose fluid part is shared: the own answer is one
// of its other choices not yet given to another record of the block, the one the rest
// of the class shows for this question most often (from unfinished blocks and right
// answers), or the recorded one when none does.
QString likelyAnswer(const RecordRef &q, const QHash<TextPair, QHash<FastKey<QString>, int>> &evidence,
                     const QSet<QString> &taken)
{
    const QString chosen = asShown(*q.chosen);
    const auto found = evidence.constFind(TextPair{asShown(*q.stationary), asShown(*q.fluid)});
    QString best;
    int bestCount = 0;
    if (found != evidence.constEnd()) {
        for (const QString *choice : q.choices) {
            const QString shown = asShown(*choice);
            if (shown.isEmpty() || shown == chosen || taken.contains(shown))
                continue;
            const int count = found->value({shown}, 0);
            if (count > bestCount || (count == bestCount && count > 0 && shown < best)) {
                best = shown;
                bestCount = count;
            }
        }
    }
    return bestCount > 0 ? best : asShown(*q.correctAnswer);
}

// Sorts counts of questions right, which are few different small numbers, by
// counting them; falls back to a general sort for anything else.
void sortCounts(QVector<qint64> &values)
{
    constexpr qint64 mostCounted = 4096;
    qint64 largest = 0;
    for (const qint64 v : std::as_const(values)) {
        if (v < 0 || v > mostCounted) {
            std::sort(values.begin(), values.end());
            return;
        }
        largest = std::max(largest, v);
    }
    QVarLengthArray<qsizetype, 64> times(largest + 1, 0);
    for (const qint64 v : std::as_const(values))
        ++times[v];
    qsizetype at = 0;
    for (qint64 v = 0; v <= largest; ++v)
        for (qsizetype k = 0; k < times[v]; ++k)
            values[at++] = v;
}

struct Moments
{
    double mean = noFigure;
    double median = noFigure;
    double sd = noFigure;
    double skewness = noFigure;
    double kurtosis = noFigure;
};

Moments moments(QVector<double> values)
{
    Moments m;
    const qsizetype count = values.size();
    if (count == 0)
        return m;
    const double n = static_cast<double>(count);
    double sum = 0;
    for (const double v : values)
        sum += v;
    m.mean = sum / n;
    std::sort(values.begin(), values.end());
    m.median =
        count % 2 == 1 ? values.at(count / 2) : (values.at(count / 2 - 1) + values.at(count / 2)) / 2.0;
    if (count < 2)
        return m;
    double s2 = 0, s3 = 0, s4 = 0;
    for (const double v : values) {
        const double d = v - m.mean;
        s2 += d * d;
        s3 += d * d * d;
        s4 += d * d * d * d;
    }
    const double m2 = s2 / n, m3 = s3 / n, m4 = s4 / n;
    const double k2 = n * m2 / (n - 1);
    m.sd = std::sqrt(k2);
    if (k2 <= 0)
        return m;
    if (count >= 3)
        m.skewness = n * n * m3 / ((n - 1) * (n - 2)) / std::pow(k2, 1.5);
    if (count >= 4)
        m.kurtosis =
            n * n * ((n + 1) * m4 - 3 * (n - 1) * m2 * m2) / ((n - 1) * (n - 2) * (n - 3)) / (k2 * k2);
    return m;
}

// Pearson correlation and covariance ratio from integer sums, exact until the last division.
struct PairSums
{
    qint64 n = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
    void add(qint64 a, qint64 b)
    {
        ++n;
        x += a;
        y += b;
        xx += a * a;
        yy += b * b;
        xy += a * b;
    }
    // n·Σab − Σa·Σb and its like, worked out in extended precision: a block of many
    // thousand questions makes the products far larger than 64 bits hold.
    static double spread(qint64 count, qint64 sumOfProducts, qint64 sumA, qint64 sumB)
    {
        return static_cast<double>(static_cast<long double>(count) * static_cast<long double>(sumOfProducts) -
                                   static_cast<long double>(sumA) * static_cast<long double>(sumB));
    }
    double varianceTermX() const { return spread(n, xx, x, x); }
    double varianceTermY() const { return spread(n, yy, y, y); }
    double covarianceTerm() const { return spread(n, xy, x, y); }
};

// Where shared fluid parts leave a wrong mark's own answer open, and what the class
// shows of each question's own answer, needed only there.
struct OwnAnswers
{
    // Only finished blocks record another question's answer; unfinished ones record each
    // question's own. By attempt: which of its records share their fluid part.
    QHash<int, QVector<bool>> sharedOf;
    QHash<TextPair, QHash<FastKey<QString>, int>> evidence;

    bool isShared(int attempt, qsizetype record) const
    {
        const auto found = sharedOf.constFind(attempt);
        return found != sharedOf.constEnd() && found->at(record);
    }
};

OwnAnswers ownAnswers(const QVector<Attempt> &attempts, const QVector<int> &ofTitle,
                      const QVector<int> &chosen)
{
    OwnAnswers own;
    for (const int i : ofTitle) {
        if (!attempts.at(i).finished)
            continue;
        QVector<bool> shared = sharedFluids(attempts.at(i));
        if (!shared.isEmpty())
            own.sharedOf.insert(i, std::move(shared));
    }
    bool anyOpen = false;
    for (const int i : chosen) {
        const Attempt &a = attempts.at(i);
        for (qsizetype k = 0; k < a.questions.size() && own.sharedOf.contains(i); ++k) {
            const RecordRef q = a.questions.ref(k);
            if (q.marked() && hasContent(q) && !q.isRight() && own.isShared(i, k))
                anyOpen = true;
        }
    }
    if (!anyOpen)
        return own;
    for (const int i : ofTitle) {
        const Attempt &a = attempts.at(i);
        for (qsizetype k = 0; k < a.questions.size(); ++k) {
            const RecordRef q = a.questions.ref(k);
            if (!hasContent(q))
                continue;
            const QString answer = certainAnswer(q, own.isShared(i, k));
            if (!answer.isEmpty())
                ++own.evidence[TextPair{asShown(*q.stationary), asShown(*q.fluid)}][{answer}];
        }
    }
    return own;
}

// The own answers of a finished block's marked records whose fluid part is shared.
// Records of one stationary and fluid part are different questions of the test, so
// each takes a different answer: a right mark its choice first, then the recorded
// answer (the later question's) goes to the one wrong mark that can hold it, and
// only what the block leaves open is guessed from the class. Empty for the others.
QVector<QString> blockAnswers(const Attempt &a, const QVector<bool> &shared, const OwnAnswers &own)
{
    QVector<QString> answers(a.questions.size());
    QHash<TextPair, QVector<int>> twins;
    // The recorded answer belongs to one of the records of its fluid part; when they
    // do not all share one stationary part, it may be another part's question.
    QHash<QString, QString> stationaryOf;
    QSet<QString> mixedFluids;
    for (qsizetype k = 0; k < a.questions.size(); ++k) {
        const RecordRef q = a.questions.ref(k);
        if (!shared.at(k) || !q.marked() || !hasContent(q))
            continue;
        twins[TextPair{*q.stationary, *q.fluid}].append(static_cast<int>(k));
        const auto seen = stationaryOf.constFind(*q.fluid);
        if (seen == stationaryOf.constEnd())
            stationaryOf.insert(*q.fluid, *q.stationary);
        else if (*seen != *q.stationary)
            mixedFluids.insert(*q.fluid);
    }
    for (auto group = twins.cbegin(); group != twins.cend(); ++group) {
        QSet<QString> taken;
        QVector<int> open;
        for (const int k : *group) {
            const RecordRef q = a.questions.ref(k);
            if (q.isRight()) {
                answers[k] = asShown(*q.chosen);
                taken.insert(answers.at(k));
            } else {
                open.append(k);
            }
        }
        if (open.isEmpty())
            continue;
        const QString recorded = asShown(*a.questions.ref(group->front()).correctAnswer);
        if (!mixedFluids.contains(group.key().second) && !taken.contains(recorded)) {
            int holder = -1;
            int holders = 0;
            for (const int k : std::as_const(open)) {
                if (asShown(*a.questions.ref(k).chosen) != recorded) {
                    holder = k;
                    ++holders;
                }
            }
            if (holders == 1) {
                answers[holder] = recorded;
                taken.insert(recorded);
            }
        }
        for (const int k : std::as_const(open)) {
            if (!answers.at(k).isEmpty())
                continue;
            answers[k] = likelyAnswer(a.questions.ref(k), own.evidence, taken);
            taken.insert(answers.at(k));
        }
    }
    return answers;
}

// The chosen attempts counted question by question.
struct Tallies
{
    QVector<ItemTally> items;
    QVector<double> scores;
    QVector<int> totals; // questions right per chosen attempt
    QVector<int> held;   // records of a question per chosen attempt, marked or not
    QHash<TextPair, int> confusions;
    QHash<ItemKey, int> itemIndex;
    // Texts stay where they are while the attempts live, so their places tell them apart.
    QHash<TextPlaces, int> itemAt;

    // The item a marked record counts for, made when it is met first.
    // A shared record's own answer is the one its block gives it.
    int itemOf(const RecordRef &q, bool shared, const QString &blockAnswer)
    {
        // A record whose own answer is its recorded one names its item by the
        // places of its three texts alone; the texts are read once per such trio.
        const TextPlaces places{q.stationary, q.fluid, q.correctAnswer};
        const auto placed = shared ? itemAt.constEnd() : itemAt.constFind(places);
        if (placed != itemAt.constEnd())
            return *placed;
        QString answer = shared ? blockAnswer : certainAnswer(q, false);
        // Only finished blocks are counted, and they keep every text as shown but the
        // correct answer, which is the test's own; so only that one needs showing.
        ItemKey key{*q.stationary, *q.fluid, answer};
        int index;
        const auto found = itemIndex.constFind(key);
        if (found == itemIndex.constEnd()) {
            index = static_cast<int>(items.size());
            itemIndex.insert(key, index);
            items.append(ItemTally{std::move(key), {}, {}, {}, {}, {}});
        } else {
            index = *found;
        }
        if (!shared)
            itemAt.insert(places, index);
        return index;
    }

    void add(const Attempt &a, const QVector<bool> &shared, const OwnAnswers &own)
    {
        const int row = static_cast<int>(scores.size());
        // Counted once: a block may hold many thousand records.
        const int rightCount = a.correctCount();
        const int markedCount = a.answeredCount();
        scores.append(exactScore(a));
        totals.append(rightCount);
        held.append(0);
        const QVector<QString> answers = shared.isEmpty() ? QVector<QString>() : blockAnswers(a, shared, own);
        for (qsizetype k = 0; k < a.questions.size(); ++k) {
            const RecordRef q = a.questions.ref(k);
            if (!hasContent(q))
                continue;
            ++held.back();
            if (!q.marked())
                continue;
            const bool isShared = !shared.isEmpty() && shared.at(k);
            ItemTally &item = items[itemOf(q, isShared, isShared ? answers.at(k) : QString())];
            const bool right = q.isRight();
            item.marks.append(row * 2 + (right ? 1 : 0));
            countChoices(item, q, rightCount, markedCount, a.questions.isPacked());
            const QString &chosenText = *q.chosen;
            if (!right && !chosenText.isEmpty()) {
                ++item.wrongAnswers[{chosenText}];
                ++confusions[TextPair{item.key.answer, chosenText}];
            }
        }
    }

    // Each answer offered once per record, and the one picked with the attempt's score.
    static void countChoices(ItemTally &item, const RecordRef &q, int right, int marked, bool packed)
    {
        // Packed records name each non-empty text of the load by one copy of it, so
        // there two texts are the same exactly when their places are.
        const auto same = [packed](const QString *x, const QString *y) {
            return x == y || (!packed && *x == *y);
        };
        for (size_t c = 0; c < q.choices.size(); ++c) {
            const QString &choice = *q.choices[c];
            if (choice.isEmpty())
                continue;
            bool repeated = false;
            for (size_t e = 0; e < c; ++e)
                repeated = repeated || same(q.choices[e], q.choices[c]);
            if (repeated)
                continue;
            OptionTally &option = item.option(choice);
            ++option.offered;
            if (same(q.choices[c], q.chosen)) {
                ++option.picked;
                option.scores.add(right, marked);
            }
        }
    }
};

// Alpha over the attempts that marked every question, so every item variance
// and the total's come from the same attempts.
void setAlpha(TestStatistics &test, const QVector<ItemTally> &items, const QVector<int> &totals)
{
    const int rows = static_cast<int>(totals.size());
    QVector<int> itemsMarked(rows, 0);
    for (const ItemTally &item : items)
        for (const int mark : item.marks)
            ++itemsMarked[ItemTally::rowOf(mark)];
    const int itemCount = static_cast<int>(items.size());
    PairSums totalSums;
    for (int r = 0; r < rows; ++r)
        if (itemsMarked.at(r) == itemCount)
            totalSums.add(totals.at(r), 0);
    test.alphaAttempts = static_cast<int>(totalSums.n);
    if (itemCount < 2 || totalSums.n < 2)
        return;
    const double totalVariance = totalSums.varianceTermX();
    double itemVariances = 0;
    for (const ItemTally &item : items) {
        qint64 n = 0, sum = 0;
        for (const int mark : item.marks) {
            if (itemsMarked.at(ItemTally::rowOf(mark)) != itemCount)
                continue;
            ++n;
            sum += ItemTally::rightOf(mark);
        }
        // Marks are 0 or 1, so the sum of squares is the sum.
        itemVariances += static_cast<double>(n * sum - sum * sum);
    }
    if (totalVariance > 0) {
        test.alpha = itemCount / (itemCount - 1.0) * (1.0 - itemVariances / totalVariance);
        if (test.alpha <= 1)
            test.errorRatio = 100.0 * std::sqrt(1.0 - test.alpha);
        test.standardError = test.errorRatio / 100.0 * test.standardDeviation;
    }
}

// Whether some attempt lacked a question: its block holds fewer questions than the
// class met. Every record names a question of its own, so a block that held them all
// holds at least as many.
bool hadDifferentQuestions(const Tallies &tallies)
{
    const qsizetype met = tallies.items.size();
    return std::any_of(tallies.held.cbegin(), tallies.held.cend(), [met](int held) { return held < met; });
}

// Alpha when attempts had different questions, as R's psych::alpha works it out by
// default for items missing: from the covariance of every two questions over the
// attempts that marked both (each variance over those that marked the one). Attempts
// are bits, so a pair costs a few counts of bits whatever the class's size.
void setPairwiseAlpha(TestStatistics &test, const QVector<ItemTally> &items, int rows)
{
    test.alphaAttempts = rows;
    const qsizetype count = items.size();
    const qsizetype words = (rows + 63) / 64;
    QVector<quint64> marked(count * words, 0);
    QVector<quint64> right(count * words, 0);
    for (qsizetype i = 0; i < count; ++i) {
        const ItemTally &item = items.at(i);
        for (const int mark : item.marks) {
            const int r = ItemTally::rowOf(mark);
            const quint64 bit = quint64(1) << (r % 64);
            marked[i * words + r / 64] |= bit;
            if (ItemTally::rightOf(mark) != 0)
                right[i * words + r / 64] |= bit;
        }
    }
    int fewest = rows;
    double variances = 0;
    double covariances = 0; // every entry of the matrix, the variances too
    for (qsizetype i = 0; i < count; ++i) {
        for (qsizetype j = i; j < count; ++j) {
            qint64 n = 0, sumI = 0, sumJ = 0, both = 0;
            for (qsizetype w = 0; w < words; ++w) {
                const quint64 markedI = marked.at(i * words + w), markedJ = marked.at(j * words + w);
                const quint64 rightI = right.at(i * words + w), rightJ = right.at(j * words + w);
                n += qPopulationCount(markedI & markedJ);
                sumI += qPopulationCount(rightI & markedJ);
                sumJ += qPopulationCount(markedI & rightJ);
                both += qPopulationCount(rightI & rightJ);
            }
            if (i != j)
                fewest = std::min(fewest, static_cast<int>(n));
            if (n < 2)
                continue;
            const double covariance =
                static_cast<double>(n * both - sumI * sumJ) / static_cast<double>(n * (n - 1));
            if (i == j)
                variances += covariance;
            covariances += i == j ? covariance : 2 * covariance;
        }
    }
    test.fewestShared = count < 2 ? 0 : fewest;
    if (count < 2 || fewest < 2 || covariances <= 0)
        return;
    test.alpha = count / (count - 1.0) * (1.0 - variances / covariances);
    if (test.alpha <= 1)
        test.errorRatio = 100.0 * std::sqrt(1.0 - test.alpha);
    test.standardError = test.errorRatio / 100.0 * test.standardDeviation;
}

// Each chosen attempt's place among the class's names. Scores tie often (a test of n
// questions has n + 1 of them), so names are compared by their place, found once per name.
QVector<int> nameRanks(const QVector<Attempt> &attempts, const QVector<int> &chosen)
{
    const int rows = static_cast<int>(chosen.size());
    QVector<int> nameRank(rows);
    NameKeys keys;
    for (int r = 0; r < rows; ++r)
        nameRank[r] = keys.idOf(attempts.at(chosen.at(r)).name);
    QVector<int> byKey(keys.count());
    for (int id = 0; id < keys.count(); ++id)
        byKey[id] = id;
    std::sort(byKey.begin(), byKey.end(),
              [&keys](int x, int y) { return QString::compare(keys.key(x), keys.key(y)) < 0; });
    QVector<int> rankOf(keys.count());
    int rank = 0;
    for (int k = 0; k < byKey.size(); ++k) {
        if (k > 0 && keys.key(byKey.at(k)) != keys.key(byKey.at(k - 1)))
            ++rank;
        rankOf[byKey.at(k)] = rank;
    }
    for (int r = 0; r < rows; ++r)
        nameRank[r] = rankOf.at(nameRank.at(r));
    return nameRank;
}

// Each attempt's place by exact score, best first (0 for the best), in an order that
// never depends on reading order.
QVector<int> scoreRanks(const QVector<Attempt> &attempts, const QVector<int> &chosen,
                        const QVector<double> &scores)
{
    const int rows = static_cast<int>(scores.size());
    QVector<int> ranked(rows);
    for (int r = 0; r < rows; ++r)
        ranked[r] = r;
    const QVector<int> nameRank = nameRanks(attempts, chosen);
    std::sort(ranked.begin(), ranked.end(), [&](int x, int y) {
        if (scores.at(x) != scores.at(y))
            return scores.at(x) > scores.at(y);
        if (nameRank.at(x) != nameRank.at(y))
            return nameRank.at(x) < nameRank.at(y);
        return takenBefore(attempts.at(chosen.at(x)), attempts.at(chosen.at(y)));
    });
    QVector<int> rank(rows);
    for (int k = 0; k < rows; ++k)
        rank[ranked.at(k)] = k;
    return rank;
}

// For each attempt that marked the item, in the order of its rows: 1 in the top third,
// -1 in the bottom one, 0 between. The thirds are of all the attempts, or of those that
// marked the item when the attempts had different questions: a third of the class
// then holds a varying share of the item's attempts, by chance.
QVector<signed char> itemThirds(const ItemTally &tally, const QVector<int> &rank, bool ownThirds)
{
    const qsizetype marked = tally.marks.size();
    QVector<signed char> third(marked, 0);
    if (!ownThirds) {
        const qsizetype rows = rank.size();
        const qsizetype cut = rows / 3;
        for (qsizetype k = 0; k < marked; ++k) {
            const int place = rank.at(ItemTally::rowOf(tally.marks.at(k)));
            third[k] = place < cut ? 1 : place >= rows - cut ? -1 : 0;
        }
        return third;
    }
    QVector<qsizetype> byRank(marked);
    std::iota(byRank.begin(), byRank.end(), qsizetype(0));
    std::sort(byRank.begin(), byRank.end(), [&](qsizetype x, qsizetype y) {
        return rank.at(ItemTally::rowOf(tally.marks.at(x))) < rank.at(ItemTally::rowOf(tally.marks.at(y)));
    });
    for (qsizetype k = 0; k < marked / 3; ++k) {
        third[byRank.at(k)] = 1;
        third[byRank.at(marked - 1 - k)] = -1;
    }
    return third;
}

// Facility, spread and the indices of discrimination of one item.
void setItemFigures(ItemStats &s, const ItemTally &tally, const QVector<int> &totals,
                    const QVector<signed char> &third)
{
    PairSums sums;
    int top = 0, topRight = 0, bottom = 0, bottomRight = 0;
    QVector<qint64> xs, ys;
    xs.reserve(tally.marks.size());
    ys.reserve(tally.marks.size());
    for (qsizetype k = 0; k < tally.marks.size(); ++k) {
        const int r = ItemTally::rowOf(tally.marks.at(k));
        const int x = ItemTally::rightOf(tally.marks.at(k));
        sums.add(x, totals.at(r) - x);
        xs.append(x);
        ys.append(totals.at(r) - x);
        if (third.at(k) > 0) {
            ++top;
            topRight += x;
        } else if (third.at(k) < 0) {
            ++bottom;
            bottomRight += x;
        }
    }
    s.attempts = static_cast<int>(sums.n);
    s.right = static_cast<int>(sums.x);
    if (sums.n > 0)
        s.facility = 100.0 * static_cast<double>(sums.x) / static_cast<double>(sums.n);
    if (sums.n > 1)
        s.standardDeviation =
            100.0 * std::sqrt(sums.varianceTermX() / static_cast<double>(sums.n * (sums.n - 1)));
    const double varX = sums.varianceTermX();
    const double varY = sums.varianceTermY();
    if (varX > 0 && varY > 0)
        s.discrimination = 100.0 * sums.covarianceTerm() / std::sqrt(varX * varY);
    sortCounts(xs);
    sortCounts(ys);
    PairSums sorted;
    for (qsizetype k = 0; k < xs.size(); ++k)
        sorted.add(xs.at(k), ys.at(k));
    if (sorted.covarianceTerm() > 0)
        s.efficiency = 100.0 * sums.covarianceTerm() / sorted.covarianceTerm();
    if (top > 0 && bottom > 0)
        s.upperLower = 100.0 * topRight / top - 100.0 * bottomRight / bottom;
}

// The answers offered, the most chosen wrong one and those never picked.
void setItemAnswers(ItemStats &s, const ItemTally &tally)
{
    for (const OptionTally &tallied : tally.options) {
        OptionStats o;
        o.answer = tallied.answer;
        o.correct = o.answer == s.answer;
        o.offered = tallied.offered;
        o.picked = tallied.picked;
        o.pickedPercent = o.offered > 0 ? 100.0 * o.picked / o.offered : noFigure;
        if (o.picked > 0) {
            o.meanScore = tallied.scores.mean(o.picked);
            o.meanScoreTenths = tallied.scores.meanTenths(o.picked);
        }
        s.options.append(o);
    }
    for (auto it = tally.wrongAnswers.constBegin(); it != tally.wrongAnswers.constEnd(); ++it) {
        // Equal counts go to the alphabetically first answer, so the table never flickers.
        if (it.value() > s.commonWrongCount ||
            (it.value() == s.commonWrongCount && it.key().text < s.commonWrongAnswer)) {
            s.commonWrongAnswer = it.key().text;
            s.commonWrongCount = it.value();
        }
    }
    std::sort(s.options.begin(), s.options.end(), [](const OptionStats &a, const OptionStats &b) {
        if (a.correct != b.correct)
            return a.correct;
        if (a.picked != b.picked)
            return a.picked > b.picked;
        if (a.offered != b.offered)
            return a.offered > b.offered;
        return a.answer < b.answer;
    });
    for (const OptionStats &o : std::as_const(s.options))
        if (!o.correct && o.picked == 0 && o.offered >= unpickedAfterOffers)
            s.unpickedAnswers.append(o.answer);
}

unsigned itemFlags(const ItemStats &s)
{
    unsigned flags = 0;
    if (s.discrimination < 0)
        flags |= LikelyWrongKey;
    if (s.facility > tooEasyFacility)
        flags |= TooEasy;
    if (s.facility < tooHardFacility)
        flags |= TooHard;
    if (!s.unpickedAnswers.isEmpty())
        flags |= UnpickedWrongAnswer;
    return flags;
}

// third as itemThirds gives it.
ItemStats itemStats(const QString &title, const ItemTally &tally, const QVector<int> &totals,
                    const QVector<signed char> &third)
{
    ItemStats s;
    s.title = title;
    s.stationary = tally.key.stationary;
    s.fluid = tally.key.fluid;
    s.answer = tally.key.answer;
    setItemFigures(s, tally, totals, third);
    setItemAnswers(s, tally);
    s.flags = itemFlags(s);
    return s;
}

// Hardest first, then by text, so equal ones keep one order.
void sortItems(QVector<ItemStats> &items)
{
    std::sort(items.begin(), items.end(), [](const ItemStats &a, const ItemStats &b) {
        if (a.facility != b.facility)
            return a.facility < b.facility;
        if (a.stationary != b.stationary)
            return a.stationary < b.stationary;
        if (a.fluid != b.fluid)
            return a.fluid < b.fluid;
        return a.answer < b.answer;
    });
}

// Most often first.
QVector<Confusion> confusionList(const QString &title, const QHash<TextPair, int> &counts)
{
    QVector<Confusion> confusions;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        confusions.append({title, it.key().first, it.key().second, it.value()});
    std::sort(confusions.begin(), confusions.end(), [](const Confusion &a, const Confusion &b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (a.correct != b.correct)
            return a.correct < b.correct;
        return a.picked < b.picked;
    });
    return confusions;
}

TestAnalysis analyseTitle(const QVector<Attempt> &attempts, const QVector<int> &ofTitle,
                          const QVector<int> &chosen)
{
    TestAnalysis analysis;
    TestStatistics &test = analysis.test;
    if (!ofTitle.isEmpty())
        test.title = attempts.at(ofTitle.front()).title;

    // The ranks first, before the tallies of every record are held: ranking the names of
    // a district's students takes memory of its own, which then is given back.
    QVector<double> scores;
    scores.reserve(chosen.size());
    for (const int i : chosen)
        scores.append(exactScore(attempts.at(i)));
    const QVector<int> rank = scoreRanks(attempts, chosen, scores);
    scores = QVector<double>();

    const OwnAnswers own = ownAnswers(attempts, ofTitle, chosen);
    Tallies tallies;
    tallies.scores.reserve(chosen.size());
    tallies.totals.reserve(chosen.size());
    for (const int i : chosen)
        tallies.add(attempts.at(i), own.sharedOf.value(i), own);

    const Moments m = moments(tallies.scores);
    test.attempts = static_cast<int>(tallies.scores.size());
    test.questions = static_cast<int>(tallies.items.size());
    test.mean = m.mean;
    test.median = m.median;
    test.standardDeviation = m.sd;
    test.skewness = m.skewness;
    test.kurtosis = m.kurtosis;
    test.differentQuestions = hadDifferentQuestions(tallies);
    if (test.differentQuestions)
        setPairwiseAlpha(test, tallies.items, test.attempts);
    else
        setAlpha(test, tallies.items, tallies.totals);

    analysis.items.reserve(tallies.items.size());
    for (const ItemTally &tally : std::as_const(tallies.items))
        analysis.items.append(
            itemStats(test.title, tally, tallies.totals, itemThirds(tally, rank, test.differentQuestions)));
    sortItems(analysis.items);
    analysis.confusions = confusionList(test.title, tallies.confusions);
    return analysis;
}

} // namespace

std::optional<AttemptChoice> attemptChoiceFromText(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("first"))
        return AttemptChoice::First;
    if (word == QLatin1String("last"))
        return AttemptChoice::Last;
    if (word == QLatin1String("best"))
        return AttemptChoice::Best;
    if (word == QLatin1String("all"))
        return AttemptChoice::All;
    return std::nullopt;
}

QString attemptChoiceText(AttemptChoice choice)
{
    switch (choice) {
    case AttemptChoice::First:
        return QStringLiteral("first");
    case AttemptChoice::Last:
        return QStringLiteral("last");
    case AttemptChoice::Best:
        return QStringLiteral("best");
    case AttemptChoice::All:
        return QStringLiteral("all");
    }
    return QString();
}

bool holdsQuestions(const Attempt &attempt)
{
    for (qsizetype k = 0; k < attempt.questions.size(); ++k)
        if (hasContent(attempt.questions.ref(k)))
            return true;
    return false;
}

bool countsForScores(const Attempt &attempt)
{
    // A finished block with no mark at all (a damaged one) has no score to count.
    return attempt.finished && holdsQuestions(attempt) && attempt.answeredCount() > 0;
}

double recordedScore(const Attempt &attempt)
{
    const int marked = attempt.answeredCount();
    return marked > 0 ? percentScore(attempt.correctCount(), marked) : -1;
}

QVector<int> chosenAttempts(const QVector<Attempt> &attempts, const QString &title, AttemptChoice choice)
{
    QVector<int> candidates;
    for (int i = 0; i < attempts.size(); ++i)
        if (countsForScores(attempts.at(i)) && titleMatches(attempts.at(i), title))
            candidates.append(i);
    if (choice == AttemptChoice::All)
        return candidates;

    QHash<TextPair, int> pick; // (title, student) -> attempt
    NameKeys keys;
    QVector<double> scores(attempts.size(), 0);
    for (const int i : candidates)
        scores[i] = exactScore(attempts.at(i));
    for (const int i : candidates) {
        const Attempt &a = attempts.at(i);
        const TextPair key{a.title,
                           a.student.idNumber.isEmpty() ? keys.key(keys.idOf(a.name)) : studentKey(a)};
        auto found = pick.find(key);
        if (found == pick.end()) {
            pick.insert(key, i);
            continue;
        }
        const Attempt &held = attempts.at(*found);
        bool better = false;
        switch (choice) {
        case AttemptChoice::First:
            better = takenBefore(a, held);
            break;
        case AttemptChoice::Last:
            better = takenBefore(held, a);
            break;
        case AttemptChoice::Best:
            better = scores.at(i) > scores.at(*found) ||
                     (scores.at(i) == scores.at(*found) && takenBefore(a, held));
            break;
        case AttemptChoice::All:
            break;
        }
        if (better)
            *found = i;
    }
    QVector<int> result;
    result.reserve(pick.size());
    for (const int i : std::as_const(pick))
        result.append(i);
    std::sort(result.begin(), result.end());
    return result;
}

QVector<TestAnalysis> analyseTests(const QVector<Attempt> &attempts, const QString &title,
                                   AttemptChoice choice)
{
    QHash<QString, QVector<int>> ofTitle;
    for (int i = 0; i < attempts.size(); ++i)
        if (titleMatches(attempts.at(i), title) && holdsQuestions(attempts.at(i)))
            ofTitle[attempts.at(i).title].append(i);
    QHash<QString, QVector<int>> chosenOfTitle;
    for (const int i : chosenAttempts(attempts, title, choice))
        chosenOfTitle[attempts.at(i).title].append(i);

    QVector<TestAnalysis> analyses;
    for (const QString &t : testTitles(attempts)) {
        if (!ofTitle.contains(t))
            continue;
        analyses.append(analyseTitle(attempts, ofTitle.value(t), chosenOfTitle.value(t)));
        analyses.back().test.title = t;
    }
    if (!analyses.isEmpty()) {
        const QuestionPictures pictures = QuestionPictures::near(attempts);
        if (!pictures.isEmpty()) {
            for (TestAnalysis &analysis : analyses)
                for (ItemStats &item : analysis.items)
                    item.pictureDescriptions =
                        pictures.descriptions(item.title, item.stationary, item.fluid, item.answer);
        }
    }
    return analyses;
}

QString questionName(const ItemStats &item)
{
    return item.stationary + item.fluid + pictureSuffix(item.pictureDescriptions);
}

QVector<ItemStats> allItems(const QVector<TestAnalysis> &analyses)
{
    QVector<ItemStats> items;
    for (const TestAnalysis &a : analyses)
        items += a.items;
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemStats &a, const ItemStats &b) { return a.facility < b.facility; });
    return items;
}

QString flagWords(const ItemStats &item)
{
    QStringList words;
    if (item.flags & LikelyWrongKey)
        words.append(QStringLiteral("likely wrong key"));
    if (item.flags & TooEasy)
        words.append(QStringLiteral("too easy"));
    if (item.flags & TooHard)
        words.append(QStringLiteral("too hard"));
    if (item.flags & UnpickedWrongAnswer)
        words.append(QStringLiteral("never picked: ") + item.unpickedAnswers.join(QStringLiteral("; ")));
    return words.join(QStringLiteral(", "));
}

} // namespace quorbel
