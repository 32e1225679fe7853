#pragma once

#include "base/expected.h"
#include "formats/formats.h"
#include "testfile/testfile.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quorbel {

class FolderTree;

// Where a new test comes from. Only a combined test can grow past what a test may
// hold; a typed one is written as it is, however long.
enum class NewTestSource { Typed, Combined };

// A new test that was written.
struct WrittenTest
{
    QString name;         // the cleaned name: the test's title, and its file name before ".csv"
    QString path;         // where it was written, in the NewTest folder
    QStringList warnings; // what the checker found beyond the refusals, ready to tell (findingsToTell)
};

// Writes a new test into the tree's NewTest folder as "<name>.csv": the name cleaned
// (cleanTestName), the questions numbered 1, 2, 3, ... with double quotes made single
// (numberedForWriting), checked, and written through the atomic writer.
// Refused, with nothing written (Error::Code::Refused, the reasons one a line): a
// combined test larger than a test may be, or a test that would read back as another
// one because a field or the title is exactly "EOT". A failed write is
// Error::Code::CannotWrite with the writer's sentence; the old file, if any, stays.
// The files among media that the questions name are written beside the test, in
// "<name> media", and the questions name them there (placeMediaBeside).
Expected<WrittenTest> saveNewTest(const FolderTree &tree, const QString &name,
                                  const QVector<Question> &questions,
                                  NewTestSource source = NewTestSource::Typed,
                                  const QVector<MediaFile> &media = {});

} // namespace quorbel
