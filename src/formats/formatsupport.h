#pragma once

#include "formats/formats.h"

#include <QXmlStreamReader>

#include <utility>

namespace quorbel {

// Collects the questions and findings of one file being read, in one shape for every reader.
class ConversionBuilder
{
public:
    explicit ConversionBuilder(QString sourceName) : m_sourceName(std::move(sourceName)) {}

    void setTitle(const QString &title) { m_result.title = title.simplified(); }
    // A question that fits; its number is its place among the questions taken.
    void add(int line, const QString &stationary, const QString &fluid, const QString &answer);
    void warn(int line, const QString &message) { record({line, Severity::Warning, message}); }
    void note(int line, const QString &message) { record({line, Severity::Note, message}); }
    // A multiple-choice question taken over without its own wrong choices.
    void droppedWrongChoices(int count) { m_wrongChoicesDropped += count > 0 ? 1 : 0; }
    // The number of such questions so far, handed to a caller that notes them itself;
    // finish() then notes none.
    int takeWrongChoicesDropped() { return std::exchange(m_wrongChoicesDropped, 0); }
    int count() const { return static_cast<int>(m_result.questions.size()); }
    // For a caller that adds the questions to a builder of its own, which tells of
    // their characters beyond Windows-1252 once for all; finish() then tells nothing of them.
    void leaveOutWindows1252Note() { m_beyondWindows1252 = 0; }

    Conversion finish();

private:
    // A hostile file of millions of skipped questions would otherwise make millions
    // of findings; past this many only their number is kept.
    static constexpr int kMaxFindings = 1000;
    void record(const Finding &finding);

    int m_findingsLeftOut = 0;
    qint64 m_questionsLeftOut = 0; // beyond kMaxImportQuestions
    QString m_sourceName;
    Conversion m_result;
    int m_wrongChoicesDropped = 0;
    int m_beyondWindows1252 = 0; // questions with characters Windows-1252 cannot hold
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

// Texts of formats written by Quorbel: the notes every multiple-choice export carries.
QVector<Finding> noteChoicesDrawn(const QVector<Question> &questions, const ExportOptions &options);

// The lines of a text, whatever its line ends.
QStringList splitLines(const QString &text);
// The lines as UTF-8, each ended by CR LF.
QByteArray utf8Lines(const QStringList &lines);

// Questions grouped by stationary part, in the order each part first appears, for
// matching questions. A question that makes no pair (no fluid part) or has no other
// question of its stationary part goes to alone instead.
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
