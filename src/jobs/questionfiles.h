#pragma once

#include "formats/formats.h"

#include <optional>

// The jobs read and write other programs' files only through these two functions, so
// that how the formats are reached is decided in one place.
namespace quorbel {

// Reads a file of any format; the format is told from its name and content unless given.
Expected<Conversion> readQuestionFile(const QString &path, std::optional<Format> format = std::nullopt);

// Writes the questions as a file of the format, through the atomic writer; the
// findings say what the format could not hold.
Expected<QVector<Finding>> writeQuestionFile(const QString &path, Format format, const QString &title,
                                             const QVector<Question> &questions,
                                             const ExportOptions &options);

// What the checker tells a teacher about these questions as a Quorbel test: its
// warnings and errors, without notes.
QVector<Finding> testFindings(const QString &title, const QVector<Question> &questions,
                              const TestRules &rules = {});

} // namespace quorbel
