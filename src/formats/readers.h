#pragma once

#include "formats/formats.h"

// The reader, writer and recognition of each format, which the table of formats
// (formattable.cpp) dispatches to. Every reader and every writer has the same shape.
namespace quorbel {

// What recognition looks at: the file's name and its first bytes.
struct Sniff
{
    QString suffix;      // of the file name, lower case
    QByteArray head;     // the first bytes
    QString text;        // head as text
    QString start;       // text without leading blanks, at most 4096 characters
    bool markup = false; // start begins with "<": XML, and no text format
};

// How surely a format is recognised: 0 not at all; the highest of all formats wins.
// Content that only one format has outranks a file name, which outranks content that
// several formats could have.
using Recognise = int (*)(const Sniff &sniff);
using Reader = Expected<Conversion> (*)(const QByteArray &bytes, const QString &sourceName);
using Writer = Expected<Written> (*)(const QString &title, const QVector<Question> &questions,
                                     const ExportOptions &options);

int recogniseQuorbel(const Sniff &sniff);
int recogniseAiken(const Sniff &sniff);
int recogniseGift(const Sniff &sniff);
int recogniseMoodleXml(const Sniff &sniff);
int recogniseCards(const Sniff &sniff);
int recogniseKvtml(const Sniff &sniff);
int recogniseQti(const Sniff &sniff);

Expected<Conversion> readQuorbel(const QByteArray &bytes, const QString &sourceName);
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
// readQtiItem for a content package, which tells of the characters of all its items
// beyond Windows-1252 at once: the item leaves out that note.
struct QtiItem
{
    Conversion conversion;
    // The picture and the sound of its question, as the item names them (relative to the
    // item's place in the package), for the package to take from the zip.
    QString picture;
    QString pictureDescription;
    QString sound;
};
Expected<QtiItem> readQtiPackageItem(const QByteArray &bytes, const QString &itemName);
// An item an assessmentTest refers to, as the test names it (relative to the test's own
// place), and the title of the innermost section it stands in: its category.
struct QtiTestRef
{
    QString href;
    QString category;
};
// The items a QTI 2.1 assessmentTest refers to, in its order; testName names it in messages.
Expected<QVector<QtiTestRef>> readQtiTest(const QByteArray &bytes, const QString &testName);

Expected<Written> writeQuorbel(const QString &title, const QVector<Question> &questions,
                               const ExportOptions &options);
Expected<Written> writeAiken(const QString &title, const QVector<Question> &questions,
                             const ExportOptions &options);
Expected<Written> writeGift(const QString &title, const QVector<Question> &questions,
                            const ExportOptions &options);
Expected<Written> writeCards(const QString &title, const QVector<Question> &questions,
                             const ExportOptions &options);
Expected<Written> writeMoodleXml(const QString &title, const QVector<Question> &questions,
                                 const ExportOptions &options);
Expected<Written> writeKvtml(const QString &title, const QVector<Question> &questions,
                             const ExportOptions &options);

} // namespace quorbel
