#pragma once

#include "results/attemptrecords.h"
#include "results/attempttime.h"
#include "results/resultsrecord.h"
#include "results/studentfields.h"
#include "results/texthash.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

namespace quorbel {

// One results block: one attempt at a test, finished or saved unfinished.
struct Attempt
{
    QString file;         // the results file it came from
    int line = 0;         // 1-based line of its header record
    int endLine = 0;      // 1-based line of its EOR record
    bool finished = true; // "BOR" header, or a snapshot whose header begins with the question count
    QString countText;    // header field 1 of an unfinished block
    QString scoreText;    // header field 2 without " %"
    double score = -1;    // the header's score, or -1 when it holds no number
    QString name;
    QString stamp;
    QDateTime when; // read from the stamp; invalid when the stamp is not in the usual form
    QString title;
    AttemptRecords questions;
    // The time of an attempt with a time limit, from the field after its "EOR".
    std::optional<AttemptTime> time;
    // The ID number and e-mail the class list gave the student, from the fields after "EOR".
    StudentIdentity student;

    // Problems met while reading that the reader worked round (an older file whose
    // commas split fields). The texts may then be cut in the wrong places.
    QStringList damage;
    // Places where the block disagrees with itself: the header score against the
    // records, or a "Result" against the answers. Such a block may have been edited.
    QStringList disagreements;

    bool flagged() const { return !damage.isEmpty() || !disagreements.isEmpty(); }
    int answeredCount() const;
    int correctCount() const;
    // Every reason for the flag, one per line; empty when the block is sound.
    QString flagText() const;
};

} // namespace quorbel

// Every member moves as its bytes (Qt's containers and strings, a shared pointer), so a
// list of a school's attempts grows in place instead of holding two copies while it grows.
Q_DECLARE_TYPEINFO(quorbel::Attempt, Q_RELOCATABLE_TYPE);

namespace quorbel {

// A block, or a whole file, that could not be read, and why.
struct ReadProblem
{
    QString file;
    int line = 0; // 1-based; 0 for the whole file
    QString reason;
    // Nothing of the file (or of the folder) could be read: it could not be opened or
    // named, as against a file that was read and held something other than results.
    bool unread = false;
};

struct ResultsFileContents
{
    QVector<Attempt> attempts;
    QVector<ReadProblem> problems;
};

// Lets the attempts of one load share one copy of each text met again and again
// (question texts, answers, titles, names), which saves most of the memory and time
// a large class costs. Not for use by two threads at once.
class TextPool
{
public:
    QString intern(QStringView text);

private:
    QHash<FastKey<QStringView>, QString> m_texts; // each key views its own value's characters
};

// Results files are a few kilobytes; a file far beyond any class's results is
// refused rather than read into memory.
inline constexpr qint64 maxResultsFileBytes = 64 * 1024 * 1024;

// Reads every block of decoded results text. Blocks that cannot be read are
// skipped with a reason and the others still load. Runs in time linear in the text.
// With numberInto, records are kept as numbers of those texts where they can be
// (AttemptRecords::isNumbered), for a load to take in; the texts keep the text. The
// load then also reads the dates: Attempt::when is left invalid.
ResultsFileContents readResultsText(const QString &text, const QString &fileName, TextPool *pool = nullptr,
                                    RecordTexts *numberInto = nullptr);

// Reads a results file with the decoding of test files (Windows-1252, or UTF-8
// with a byte-order mark or when valid). Never throws; problems come back as reasons.
ResultsFileContents readResultsFile(const QString &path, TextPool *pool = nullptr,
                                    RecordTexts *numberInto = nullptr);

// Reads "10-26-2007_10 15 20_PM" back into a date and time; invalid when it cannot.
QDateTime stampDateTime(const QString &stamp);

} // namespace quorbel
