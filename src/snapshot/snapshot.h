#pragma once

#include "base/expected.h"
#include "quiz/quizsession.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

#include <optional>

namespace quorbel {

// One saved unfinished test as the resume chooser lists it: a snapshot block of a
// "Not Finished_" results file, or a block or file that cannot be read, listed so
// that picking it says why it cannot be resumed.
struct SnapshotEntry
{
    QString file;
    int line = 0;   // 1-based line of the block's header; 0 for a file that could not be read
    QDateTime when; // when it was saved; invalid when unknown
    QString title;
    QString name;
    QString savedAt;  // "10/26/2007 10:15:20 PM", or the stamp as written
    QString progress; // "12 of 50 answered, 83.33 %"
    bool readable = true;
    // Saved with no test loaded: listed so nothing seems lost, but there is nothing to resume.
    bool beforeAnyTest = false;
};

// When the entry was saved, as the interface's language writes it: the files keep
// their own fixed US form, which a student elsewhere reads wrongly. A stamp that
// could not be read is shown as it was written.
QString shownSavedAt(const SnapshotEntry &entry);

// How far an unfinished attempt got: "12 of 50 answered, 83.33 %".
QString progressText(const Attempt &attempt);

// The folders to look in, without repeats: the Results folder below the chooser's
// current folder, then the tree's Results folder.
QStringList snapshotFolders(const QString &chooserFolder, const QString &treeResults);

// Every snapshot block of the "Not Finished_" files in the folders, newest first.
// Once stop is set the search ends before the next file, with what it has.
QVector<SnapshotEntry> findSnapshots(const QStringList &folders, const std::atomic_bool *stop = nullptr);

// Reads the entry's block again from its file and checks that it is a snapshot
// this program wrote and nobody changed: complete, numbered in order, marked from
// the first question on, four different choices holding the answers, and results
// and score agreeing with the answers. Reading never changes the file. A refusal
// (Error::Code::Refused) names the file and says what is wrong. The pictures and sounds
// come from the test, when it is found (findSnapshotMedia).
Expected<SavedTest> restoreSnapshot(const SnapshotEntry &entry);

// Retires the snapshot a resumed attempt was taken up from, once that attempt's
// finished results are written: its block leaves its file, and the file goes when it
// held nothing else, so Resume Test never offers it again and the class results do
// not count it as an attempt of its own. The finished results hold every answer it
// had. Only a block that still reads as the entry's snapshot is taken out, under the
// lock the results writer holds; anything else leaves the file as it is and says why.
Expected<void> retireSnapshot(const SnapshotEntry &entry);

// A snapshot that Save Test wrote: enough to know its block again in its file.
struct SavedSnapshot
{
    QString file;
    QString stamp;
    QString title;
    QString name;
    QString countText;
    QString scoreText;
};

// The snapshot of block that was appended to file.
SavedSnapshot savedSnapshot(const QString &file, const ResultsBlock &block);

// Retires a snapshot Save Test wrote during an attempt that was then finished without
// leaving it (the student saved and went on to the end): as retireSnapshot does, once
// the finished results are written. The newest block in the file that still reads as
// that snapshot is taken out; none leaves the file as it is and says why.
Expected<void> retireSnapshot(const SavedSnapshot &saved);

// The pictures and sounds of a resumed attempt. A snapshot holds the questions' texts
// alone, so its test is looked for again: a test file beside the snapshot's Results
// folder (or its own folder) with the snapshot's title, holding every step's question.
// Found, saved's testPath names it and its media holds each step's; else both stay
// empty and the attempt resumes without pictures, as an older one did.
void findSnapshotMedia(SavedTest &saved, const QString &snapshotFile);

// The checks of restoreSnapshot on a block already read.
Expected<SavedTest> savedTestFrom(const Attempt &attempt);

} // namespace quorbel
