#pragma once

#include "formats/formats.h"

// Files in every format, the QTI content package (a zip) included. Apart from
// formats.h because the zip library brings a Qt module of its own, which the core
// library does not link.
namespace quorbel {

// A content package whose files together expand past this is refused as a zip bomb.
inline constexpr qint64 kMaxPackageBytes = 64 * 1024 * 1024;
// Packages of more items than this are refused: far beyond any question bank.
inline constexpr int kMaxPackageItems = 20000;

// Reads a QTI 2.1 content package: its manifest, then each item it lists.
Expected<Conversion> readQtiPackage(const QString &path);

// Writes a QTI 2.1 content package through the atomic writer.
Expected<void> writeQtiPackage(const QString &path, const QString &title, const QVector<Question> &questions,
                               const ExportOptions &options, QVector<Finding> *findings);

// Reads a file of any format; the format is detected from its name and content
// unless given. Fails when the file cannot be read or is no file of that format.
Expected<Conversion> importFile(const QString &path, std::optional<Format> format = std::nullopt);

// Writes questions as a file of the format, through the atomic writer.
Expected<void> exportFile(const QString &path, Format format, const QString &title,
                          const QVector<Question> &questions, const ExportOptions &options,
                          QVector<Finding> *findings);

} // namespace quorbel
