#pragma once

#include "environment/foldertree.h"

#include <QString>
#include <QStringList>

namespace quorbel {

// The folders that may hold the read-me page and the sample tests, most likely first:
// beside the program (the build folder), and the shared data folder of an installation,
// relative to the program so that an installation can be moved as a whole.
QStringList dataFolders(const QString &programFolder, const QString &installedDataFromProgram);

// The path of name in the first of folders that has it; empty when none has it.
QString findDataFile(const QStringList &folders, const QString &name);

// What copying the samples came to. Not an Expected: each sample is copied or not on
// its own, so a partial success is the usual kind of failure, and nothing stops the
// program. Every sample ends in exactly one of the two lists.
struct SampleCopyResult
{
    QStringList copied;   // paths of the tests written
    QStringList failures; // one line per sample that could not be copied: its path and the reason
};

// Gives a new user something to take: copies every test (*.csv) of samplesFolder into the
// tests folder, but only when this start has just created that folder (it is among created,
// the folders FolderTree::ensure() made). A tests folder that was there before belongs to
// the user and is never touched. A failure leaves the copies that did work and is only
// reported back; the program runs without samples.
SampleCopyResult provideSampleTests(const FolderTree &tree, const QStringList &created,
                                    const QString &samplesFolder);

} // namespace quorbel
