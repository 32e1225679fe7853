#pragma once

#include "formats/formats.h"
#include "testfile/testfile.h"

#include <QString>
#include <QVector>

namespace quorbel {

// Appends the questions of the test at path to collection, in file order: the
// records between its begin record and the first record holding "EOT". The
// numbers read are not kept. Returns how many questions were added; a file that is
// not a test, or cannot be read, adds nothing and gives readTestFile's Error.
// With media, the pictures and sounds the questions name that are found safe in the test's
// folder (mediaFilePath) are added to media, and the questions name them by a name of the
// collection's own ("<n>/<name as written>"), so that two tests' files of one name stay
// apart; for placeMediaBeside to write them beside the combined test.
Expected<int> appendQuestionsOf(const QString &path, QVector<Question> &collection,
                                QVector<MediaFile> *media = nullptr);

// A double quote inside a field would end the field early when the file is read
// back, so it becomes a single quote.
QString withSingleQuotes(QString text);

// The collection as the combined test stores it: numbered 1, 2, 3, ... in order,
// with every double quote in its texts turned into a single quote.
QVector<Question> numberedForWriting(const QVector<Question> &collection);

// The size in bytes of the test file that writing the collection, numbered for
// writing, under title would make: exactly the size of formatTestFile's bytes,
// counted without building them but in the rare text whose encoding only
// building can tell.
qint64 combinedTestBytes(const QVector<Question> &collection, const QString &title);

// Whether the collection may be written as a test under title. A file the loader
// refuses (over maxTestFileBytes) would only look like a combined test, so it is
// refused (Error::Code::TooLarge, with what to do) before anything is written.
Expected<void> checkCombinedSize(const QVector<Question> &collection, const QString &title);

} // namespace quorbel
