#pragma once

#include "formats/formats.h"

// The readers and writers of each format family, behind readFormat and writeFormat.
namespace quorbel {

Expected<Conversion> readAiken(const QByteArray &bytes, const QString &sourceName);
Expected<Conversion> readGift(const QByteArray &bytes, const QString &sourceName);
Expected<Conversion> readCards(const QByteArray &bytes, const QString &sourceName);
Expected<Conversion> readMoodleXml(const QByteArray &bytes, const QString &sourceName);
// The two ways readMoodleXml reads: a quick scanner of plain UTF-8 XML, which gives
// nothing back for a file it leaves to Qt's reader (any other or any flawed XML),
// and that reader, guarded by XmlGuard. Both read the same file alike.
std::optional<Conversion> readMoodleXmlQuickly(const QByteArray &bytes, const QString &sourceName);
Expected<Conversion> readMoodleXmlWithQt(const QByteArray &bytes, const QString &sourceName);
Expected<Conversion> readKvtml(const QByteArray &bytes, const QString &sourceName);

Expected<QByteArray> writeAiken(const QVector<Question> &questions, const ExportOptions &options,
                                QVector<Finding> &findings);
Expected<QByteArray> writeGift(const QString &title, const QVector<Question> &questions,
                               const ExportOptions &options, QVector<Finding> &findings);
Expected<QByteArray> writeCards(const QVector<Question> &questions, QVector<Finding> &findings);
Expected<QByteArray> writeMoodleXml(const QString &title, const QVector<Question> &questions,
                                    const ExportOptions &options, QVector<Finding> &findings);
Expected<QByteArray> writeKvtml(const QString &title, const QVector<Question> &questions,
                                QVector<Finding> &findings);

// Questions grouped by stationary part, in the order each part first appears, for
// matching questions. A question that makes no pair (no fluid part) or has no other
// question of its stationary part goes to alone instead.
QVector<QVector<Question>> groupByStationary(const QVector<Question> &questions, QVector<Question> *alone);

// Findings for what matching questions change: the order of the questions, when
// grouping moves them, and the spaces around a stationary part.
void noteMatchingChanges(const QVector<Question> &questions, const QVector<QVector<Question>> &groups,
                         const QVector<Question> &alone, QVector<Finding> &findings);

} // namespace quorbel
