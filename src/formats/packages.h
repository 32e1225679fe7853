#pragma once

#include "formats/formats.h"
#include "formats/readers.h"

class QuaZip;

// The QTI content package (a zip). Apart from the core library because the zip
// library brings a Qt module of its own, which the core library does not link.
namespace quorbel {

// A content package whose files together expand past this is refused as a zip bomb.
inline constexpr qint64 kMaxPackageBytes = 64 * 1024 * 1024;
// Packages of more items than this are refused: far beyond any question bank.
inline constexpr int kMaxPackageItems = 20000;

// Reads the zip's current entry, taking what comes out from budget and refusing once
// it runs out: the sizes a zip states are not trusted, only the bytes that come out.
Expected<QByteArray> readZipEntry(QuaZip &zip, qint64 &budget);

// Reads a QTI 2.1 content package: its manifest, then each item it lists.
// sourceName names the package in messages and titles it.
Expected<Conversion> readQtiPackage(const QByteArray &bytes, const QString &sourceName);

// A QTI 2.1 content package of the questions, as the bytes of its zip.
Expected<Written> writeQtiPackage(const QString &title, const QVector<Question> &questions,
                                  const ExportOptions &options);

// Reads an Anki deck (.apkg: a zip around Anki's SQLite collection): its basic notes,
// with the picture and sound of their fronts through the deck's media map.
int recogniseApkg(const Sniff &sniff);
Expected<Conversion> readApkg(const QByteArray &bytes, const QString &sourceName);
// An Anki deck of the questions, one basic note and card each, with their pictures and
// sounds; a question's category is a deck below the test's own.
Expected<Written> writeApkg(const QString &title, const QVector<Question> &questions,
                            const ExportOptions &options);

} // namespace quorbel
