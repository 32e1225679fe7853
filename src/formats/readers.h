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
// readQtiItem for a content package, which notes the wrong choices of all its items at
// once: with wrongChoicesDropped, the item leaves out that note and gives its count there,
// and leaves out the note of characters beyond Windows-1252, which the package tells.
Expected<Conversion> readQtiItem(const QByteArray &bytes, const QString &itemName, int *wrongChoicesDropped);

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

// How a writer that can group questions lays them out: with options.matching, the
// matching groups (their changes noted in findings) and the questions left alone;
// otherwise every question as a multiple-choice one.
struct ExportLayout
{
    QVector<QVector<Question>> groups;
    QVector<Question> multipleChoice;
};
ExportLayout layOutExport(const QVector<Question> &questions, const ExportOptions &options,
                          QVector<Finding> &findings);

// The note that questions a matching export could not pair are written as
// multiple-choice questions; nothing when there are none, or without options.matching.
void noteLeftAsMultipleChoice(const ExportLayout &layout, const ExportOptions &options,
                              QVector<Finding> &findings);

// The choices drawn for each of layout.multipleChoice, in its order: drawn over the
// whole test, so that a question borrows from every answer as it would in a test.
QVector<QStringList> multipleChoiceChoices(const QVector<Question> &questions, const ExportLayout &layout,
                                           quint64 seed);

} // namespace quorbel
