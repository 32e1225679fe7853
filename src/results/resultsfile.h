#pragma once

#include "base/expected.h"
#include "results/attempttime.h"
#include "results/resultsrecord.h"
#include "results/studentfields.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace quorbel {

// The student name without the nine characters a file name may not hold: \ / : * ? " < > |
QString cleanStudentName(const QString &name);

// Date and time as the program writes them everywhere: "10/26/2007 10:15:20 PM".
QString dateTimeText(const QDateTime &when);

// The stamp of a results file: dateTimeText mapped character by character,
// "10/26/2007 10:15:20 PM" becoming "10-26-2007_10 15 20_PM".
QString makeStamp(const QString &dateTimeText);

// The clock caption: the text without the three characters before its last three,
// so "10/26/2007 3:45:12 PM" shows "10/26/2007 3:45 PM".
QString clockCaption(const QString &dateTimeText);

// Everything one results block holds; the quiz session gathers it.
struct ResultsBlock
{
    bool finished = true; // a completed test, or a snapshot of an unfinished one
    QString countText;    // caption of TotalNumber: header field 1 of an unfinished block
    QString scoreText;    // shortest form of the score, possibly empty
    QString cleanedName;
    QString stamp;
    QString title; // the test title, unchanged
    QVector<ResultsRecord> records;
    // An attempt with a time limit: after "EOR" on its last line; none keeps the bare "EOR".
    std::optional<AttemptTime> time;
    // The student's ID number and e-mail from the class list: after "EOR" and its time.
    StudentIdentity student;
};

// The longest file name the file systems the program runs on take: 255 bytes of the
// local 8-bit encoding on Linux and most Unix file systems, 255 UTF-16 units on Windows.
inline constexpr qsizetype maxFileNameLength = 255;

// Blanks at either end of a bare field are dropped by spreadsheets, so files made for
// them quote such fields; results files keep the bytes they have always had.
enum class EdgeBlanks { KeepBare, Quote };
// A field as a CSV line holds it: quoted, inner quotes doubled, when it holds a comma,
// a double quote or a line break (or, with EdgeBlanks::Quote, a blank at either end);
// bare otherwise.
QString csvField(const QString &field, EdgeBlanks edgeBlanks = EdgeBlanks::KeepBare);

// "<title>_<name>_<score> percent_<stamp>_Results.csv", prefixed "Not Finished_" for
// an unfinished test. The title loses the characters a file name may not hold (and
// control characters), and a title of only dots counts as empty, so the name never
// leaves its folder. The block's title itself stays unchanged in the header.
// A name longer than maxFileNameLength keeps its prefix, score, stamp and ending;
// the title is shortened first and then the student name, each on a character
// boundary, and "~" with ten hexadecimal digits taken from the full name follows
// the title, so that two different long names never become the same short one.
QString resultsFileName(const ResultsBlock &block);

// The lines of the block, each ended by CR LF. Fields holding a comma, a double
// quote or a line break are quoted with inner quotes doubled; all others are bare.
QString formatResultsBlock(const ResultsBlock &block);

// Where a results block was saved. Saving in the fallback folder is still a
// success, but one the student is told about.
struct SavedResults
{
    QString path;          // the file the block was appended to
    bool fallback = false; // in the fallback folder instead of the chooser's Results folder
    QString message;       // for the student, saying where and why, when fallback; empty otherwise
};

// Appends the block to the file named by resultsFileName in the folder "Results"
// below chooserFolder, creating that folder (one level) when missing; an existing
// file is appended to, never replaced, except to change its encoding. The whole
// append holds the lock file resultsLockPath beside the file, so machines sharing
// the folder append one at a time. One file holds one encoding: a new file is
// Windows-1252 unless the block needs UTF-8, and then begins with a byte-order mark;
// a marked file goes on in UTF-8; a block that needs UTF-8 turns a Windows-1252 file
// into a marked UTF-8 one, rewritten whole through the atomic writer with every
// earlier block's text kept. Every write and the flush are checked, and a failed
// append takes back its own bytes, measured under the lock. When that fails, the
// block goes to fallbackFolder (the tree's Results folder, created when missing)
// instead and the message says where and why; when that fails too, the block is
// lost and the error (Error::Code::CannotWrite) says the results were not saved and why.
// A Results folder that this user may add files to but not list is a drop box: there
// the block goes to a new file of its own instead, created only when no file has its
// name, written once and never read back, with no lock file; its name is the usual one
// with sixteen random hexadecimal digits after the stamp.
Expected<SavedResults> appendResultsBlock(const ResultsBlock &block, const QString &chooserFolder,
                                          const QString &fallbackFolder);

// The lock file an append to resultsPath holds: the results file's name followed by
// ".lock" (a name too long for that is shortened and marked), so that no list of
// tests or results (all "*.csv") ever shows it.
QString resultsLockPath(const QString &resultsPath);

} // namespace quorbel
