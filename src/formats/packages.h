#pragma once

#include "formats/formats.h"

// The QTI content package (a zip). Apart from the core library because the zip
// library brings a Qt module of its own, which the core library does not link.
namespace quorbel {

// A content package whose files together expand past this is refused as a zip bomb.
inline constexpr qint64 kMaxPackageBytes = 64 * 1024 * 1024;
// Packages of more items than this are refused: far beyond any question bank.
inline constexpr int kMaxPackageItems = 20000;

// Reads a QTI 2.1 content package: its manifest, then each item it lists.
// sourceName names the package in messages and titles it.
Expected<Conversion> readQtiPackage(const QByteArray &bytes, const QString &sourceName);

// A QTI 2.1 content package of the questions, as the bytes of its zip.
Expected<Written> writeQtiPackage(const QString &title, const QVector<Question> &questions,
                                  const ExportOptions &options);

} // namespace quorbel
