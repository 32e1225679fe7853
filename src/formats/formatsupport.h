#pragma once

#include "formats/formats.h"

#include <QHash>
#include <QXmlStreamReader>

#include <optional>

#include <utility>

namespace quorbel {

// The picture, its description and the sound of a question being read; the names are
// those ConversionBuilder::addMedia gave.
struct ReadMedia
{
    QString picture;
    QString description;
    QString sound;
};

// Collects the questions and findings of one file being read, in one shape for every reader.
class ConversionBuilder
{
public:
    explicit ConversionBuilder(QString sourceName) : m_sourceName(std::move(sourceName)) {}

    void setTitle(const QString &title) { m_result.title = title.simplified(); }
    // A question that fits; its number is its place among the questions taken. Its wrong
    // choices are those that differ from the answer and each other, the first
    // kMaxWrongChoices of them, with a warning when there were more.
    void add(int line, const QString &stationary, const QString &fluid, const QString &answer,
             const QStringList &wrongChoices = {});
    // The category the questions added from now on stand in; for Moodle's and GIFT's
    // paths, which finishWithCategoryPaths() makes names.
    void setCategory(const QString &category);
    // The picture and sound of the questions added from now on (none once cleared with {}).
    void setMedia(const ReadMedia &media) { m_media = media; }
    // Keeps a file the file being read holds and returns the name the questions call it
    // by: its own name made safe, numbered when another file of the same name but other
    // bytes came first. Nothing, with a warning, for a file larger than a test may show.
    QString addMedia(int line, const QString &name, const QByteArray &bytes);
    // The same for a file on disk beside the file being read, already found safe.
    QString addMediaFile(const QString &name, const QString &path);
    void warn(int line, const QString &message) { record({line, Severity::Warning, message}); }
    void note(int line, const QString &message) { record({line, Severity::Note, message}); }
    int count() const { return static_cast<int>(m_result.questions.size()); }
    // For a caller that adds the questions to a builder of its own, which tells of
    // their characters beyond Windows-1252 once for all; finish() then tells nothing of them.
    void leaveOutWindows1252Note() { m_beyondWindows1252 = 0; }

    Conversion finish();
    // finish() for a file whose categories are Moodle's paths ("$course$/top/Europe"):
    // a question's category is the last part of its path, except in a category that
    // names the whole bank, where a question has none. The bank is the file's only
    // category, or one that other categories of the file lie inside: Moodle's own
    // exports and Quorbel's name the course or the test there.
    Conversion finishWithCategoryPaths();

private:
    // A hostile file of millions of skipped questions would otherwise make millions
    // of findings; past this many only their number is kept.
    static constexpr int kMaxFindings = 1000;
    void record(const Finding &finding);

    int m_findingsLeftOut = 0;
    qint64 m_questionsLeftOut = 0; // beyond kMaxImportQuestions
    QString m_sourceName;
    Conversion m_result;
    QString m_category;
    ReadMedia m_media;
    QHash<QString, qsizetype> m_mediaIndex; // names of m_result.media
    QStringList m_categoriesSeen;           // in the order the file names them, each once
    int m_beyondWindows1252 = 0;            // questions with characters Windows-1252 cannot hold
    int m_firstBeyondLine = 0;
};

// Every question's text as one line for formats that hold no line breaks.
QString oneLine(const QString &text);

// The bytes as text: UTF-8 (with or without its mark), UTF-16 with a mark, or Windows-1252.
QString decodeForeignText(const QByteArray &bytes);

// How a text reader takes the bytes of a file.
enum class Encoding {
    AsFound,   // as decodeForeignText finds it
    Utf8Known, // the format is UTF-8: bytes that are not are told of, then read as Windows-1252
};
// The bytes of a text file as decodeForeignText reads them, with a warning for NUL bytes,
// which no text holds (they are left out), and with Utf8Known a note when the bytes are
// not UTF-8.
QString decodeTextFile(const QByteArray &bytes, ConversionBuilder &builder, Encoding encoding);

// A guard for every XML reader: refuses nesting deeper than kMaxXmlDepth and any DTD
// entity declaration (the reader never expands external entities, but internal ones
// can multiply a small file into a huge text).
class XmlGuard
{
public:
    explicit XmlGuard(QXmlStreamReader &xml) : m_xml(xml) {}
    // Reads the next token; false at the end or on an error, which error() then tells.
    bool next();
    int depth() const { return m_depth; }
    QString error() const { return m_error; }
    // Stops the reading with a reason of the caller's.
    void fail(const QString &why) { m_error = why; }

private:
    QXmlStreamReader &m_xml;
    int m_depth = 0;
    QString m_error;
};

// The text of the current element up to its end, through the guard; child elements' text included.
QString guardedElementText(XmlGuard &guard, QXmlStreamReader &xml);

// The questions as every other format gets them: those without an answer left out,
// line ends made line feeds and tabs spaces, with a finding for each such change.
struct Prepared
{
    QVector<Question> questions;
    QVector<Finding> findings;
};
Prepared prepareExport(const QVector<Question> &questions);
// The same for a writer, which has nothing to write when no question is left.
Expected<Prepared> preparedForExport(const QVector<Question> &questions);

// The findings told, then those of more not told yet: a writer prepares again what it
// has made safe for its format, and what was already told is told once.
QVector<Finding> joinedOnce(QVector<Finding> told, const QVector<Finding> &more);

// The own wrong choices a question keeps: trimmed, neither empty nor the answer, each once.
// All of them, for the caller to keep the first kMaxWrongChoices and tell of the others.
QStringList distinctWrongChoices(const QString &answer, const QStringList &wrongChoices);

// Texts of formats written by Quorbel: the notes every multiple-choice export carries.
QVector<Finding> noteChoicesDrawn(const QVector<Question> &questions, const ExportOptions &options);

// The findings of a format that has no place for own wrong choices (when canHoldWrongChoices
// is false) or for categories (canHoldCategories false), for the questions that have them.
QVector<Finding> noteOwnPartsLost(const QVector<Question> &questions, const QString &formatName,
                                  bool canHoldWrongChoices, bool canHoldCategories);

// The bytes of a question's picture or sound (name) for a writer that puts them in its
// file; nothing, with a finding, when it is not among media or cannot be read.
std::optional<QByteArray> mediaForWriting(const QVector<MediaFile> &media, const Question &question,
                                          const QString &name, QVector<Finding> &findings);

// The findings of a format that has no place for pictures and sounds, for the questions
// that have them.
QVector<Finding> noteMediaLost(const QVector<Question> &questions, const QString &formatName);

// A Moodle category path for a category of a test: the test's own path and the category's
// name below it, a slash in the name doubled as Moodle writes it. The test's own path
// for a question without a category.
QString moodleCategoryPath(const QString &testPath, const QString &category);

// Whether a question is true or false: answer "True" or "False" and the other as its
// one wrong choice, as Moodle's and GIFT's true/false questions are read.
bool isTrueFalse(const Question &question);

// The lines of a text, whatever its line ends.
QStringList splitLines(const QString &text);
// The lines as UTF-8, each ended by CR LF.
QByteArray utf8Lines(const QStringList &lines);

// Questions grouped by stationary part and category, in the order each group first
// appears, for matching questions. A question that makes no pair (no fluid part, or own
// wrong choices a pair has no place for) or has no other question of its stationary
// part and category goes to alone instead.
struct Grouping
{
    QVector<QVector<Question>> groups;
    QVector<Question> alone;
};
Grouping groupByStationary(const QVector<Question> &questions);

// How a writer that can group questions lays them out: with options.matching, the
// matching groups and the questions left alone; otherwise every question as a
// multiple-choice one. The findings tell what grouping changes: the order of the
// questions and the spaces around a stationary part.
struct ExportLayout
{
    QVector<QVector<Question>> groups;
    QVector<Question> multipleChoice;
    QVector<Finding> findings;
};
ExportLayout layOutExport(const QVector<Question> &questions, const ExportOptions &options);

// The note that questions a matching export could not pair are written as
// multiple-choice questions; nothing when there are none, or without options.matching.
QVector<Finding> noteLeftAsMultipleChoice(const ExportLayout &layout, const ExportOptions &options);

// The choices drawn for each of layout.multipleChoice, in its order: drawn over the
// whole test, so that a question borrows from every answer as it would in a test.
QVector<QStringList> multipleChoiceChoices(const QVector<Question> &questions, const ExportLayout &layout,
                                           quint64 seed);

} // namespace quorbel
