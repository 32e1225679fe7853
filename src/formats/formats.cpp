/*
 * Maps each Format to its key, title and file extension, guesses a format from a key, an output
 * name or the first bytes of a file, and sends reading and writing on to the reader or writer of
 * each format. Before a writer runs, writeFormat passes the questions through prepareExport, or
 * through testFileFields for a Quorbel test, and these drop or change what the target cannot hold
 * and add findings saying so. ConversionBuilder gathers a reader's questions and findings and caps
 * both; finish adds the summary findings, sorts them by line and drops repeats. XmlGuard steps a
 * QXmlStreamReader and stops on deep nesting, entities or malformed XML, and guardedElementText
 * reads through it.
 */
#include "formats/formats.h"

#include "base/textcodec.h"
#include "formats/formatsupport.h"
#include "formats/readers.h"
#include "quiz/testloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace quorbel {

// Returns the short lowercase key of a format, the same keys formatFromKey matches. A value
// outside the enum gives an empty string.
QString formatKey(Format format)
{
    switch (format) {
    case Format::Quorbel:
        return QStringLiteral("quorbel");
    case Format::Aiken:
        return QStringLiteral("aiken");
    case Format::Gift:
        return QStringLiteral("gift");
    case Format::MoodleXml:
        return QStringLiteral("moodle");
    case Format::Cards:
        return QStringLiteral("cards");
    case Format::Kvtml:
        return QStringLiteral("kvtml");
    case Format::Qti:
        return QStringLiteral("qti");
    }
    return QString();
}

// Returns the human-readable name of a format; only the names that are not proper names pass
// through translation.
QString formatTitle(Format format)
{
    switch (format) {
    case Format::Quorbel:
        return QCoreApplication::translate("Formats", "Quorbel test");
    case Format::Aiken:
        return QStringLiteral("Aiken");
    case Format::Gift:
        return QStringLiteral("GIFT");
    case Format::MoodleXml:
        return QStringLiteral("Moodle XML");
    case Format::Cards:
        return QCoreApplication::translate("Formats", "Anki or Quizlet text");
    case Format::Kvtml:
        return QStringLiteral("KVTML (KWordQuiz, Parley)");
    case Format::Qti:
        return QCoreApplication::translate("Formats", "IMS QTI 2.1 content package");
    }
    return QString();
}

QString formatExtension(Format format)
{
    switch (format) {
    case Format::Quorbel:
        return QStringLiteral("csv");
    case Format::Aiken:
        return QStringLiteral("txt");
    case Format::Gift:
        return QStringLiteral("gift");
    case Format::MoodleXml:
        return QStringLiteral("xml");
    case Format::Cards:
        return QStringLiteral("tsv");
    case Format::Kvtml:
        return QStringLiteral("kvtml");
    case Format::Qti:
        return QStringLiteral("zip");
    }
    return QString();
}

// Gives the order in which formatFromKey tries the canonical keys.
QVector<Format> allFormats()
{
    return {Format::Quorbel, Format::MoodleXml, Format::Gift, Format::Aiken,
            Format::Qti,     Format::Kvtml,     Format::Cards};
}

// Canonical keys are tried first, then aliases. Matching ignores case and surrounding spaces, so "
// Anki " gives Cards and "MoodleXML" gives MoodleXml; an unknown key gives nullopt.
std::optional<Format> formatFromKey(const QString &key)
{
    const QString k = key.trimmed().toLower();
    for (Format format : allFormats())
        if (formatKey(format) == k)
            return format;
    if (k == QLatin1String("anki") || k == QLatin1String("quizlet") || k == QLatin1String("tsv"))
        return Format::Cards;
    if (k == QLatin1String("xml") || k == QLatin1String("moodlexml"))
        return Format::MoodleXml;
    if (k == QLatin1String("csv"))
        return Format::Quorbel;
    return std::nullopt;
}

// Picks the writer from the last suffix of the file name only, ignoring case, so "bank.TSV" gives
// Cards. A suffix not listed here, such as "txt", gives nullopt.
std::optional<Format> formatFromOutputName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return Format::Quorbel;
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (suffix == QLatin1String("xml"))
        return Format::MoodleXml;
    if (suffix == QLatin1String("kvtml"))
        return Format::Kvtml;
    if (suffix == QLatin1String("zip"))
        return Format::Qti;
    if (suffix == QLatin1String("tsv"))
        return Format::Cards;
    if (suffix == QLatin1String("aiken"))
        return Format::Aiken;
    return std::nullopt;
}

// Tries the strongest signs first: the zip signature, XML root elements, Quorbel's begin record,
// Anki headers and an Aiken ANSWER line. Only then come the file suffix and the weaker GIFT and
// tab hints, and the first test that holds decides.
std::optional<Format> detectFormat(const QString &fileName, const QByteArray &head)
{
    // Any zip archive is taken as a QTI package, before anything is decoded.
    if (head.startsWith("PK\x03\x04"))
        return Format::Qti;
    const QString text = decodeForeignText(head);
    // Leading whitespace is trimmed, and most tests look only at the first 4096 characters; the
    // Aiken test below scans the whole decoded head.
    const QString start = text.trimmed().left(4096);
    // Text starting with "<" is decided here. Without "<kvtml" or "<quiz" in the sample the result
    // is nullopt, even for a file named ".xml", because the suffix tests below are not reached.
    if (start.startsWith(u'<')) {
        if (start.contains(QLatin1String("<kvtml")))
            return Format::Kvtml;
        if (start.contains(QLatin1String("<quiz")))
            return Format::MoodleXml;
        return std::nullopt;
    }
    if (start.startsWith(QLatin1String("\"BOT\"")) || start.startsWith(QLatin1String("BOT")))
        return Format::Quorbel;
    // Excel's line naming the separator, before the begin record.
    static const QRegularExpression excelSeparator(QStringLiteral("^sep=.\r?\n\"?BOT"));
    // Matches a first line of "sep=" plus exactly one character, followed by the begin record with
    // or without its quote, as in sep=; then "BOT" on the next line.
    if (excelSeparator.match(start).hasMatch())
        return Format::Quorbel;
    if (start.startsWith(QLatin1String("#separator:")) || start.startsWith(QLatin1String("#html:")) ||
        start.startsWith(QLatin1String("#notetype")) || start.startsWith(QLatin1String("#deck")))
        return Format::Cards;
    static const QRegularExpression aikenAnswer(QStringLiteral("^ANSWER:\\s*[A-Za-z]\\s*$"),
                                                QRegularExpression::MultilineOption);
    // A line made of "ANSWER:" and a single letter anywhere in the head, such as "ANSWER: B",
    // marks Aiken. This runs before the suffix tests, so it wins even for a ".gift" file.
    if (aikenAnswer.match(text).hasMatch())
        return Format::Aiken;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (start.startsWith(QLatin1String("::")) || start.startsWith(QLatin1String("//")) ||
        start.startsWith(QLatin1String("$CATEGORY")))
        return Format::Gift;
    static const QRegularExpression giftAnswers(
        QStringLiteral("\\{[^}]*(=|~|TRUE|FALSE|\\bT\\b|\\bF\\b)[^}]*\\}"));
    // Braces holding "=", "~", TRUE, FALSE or a lone T or F, as in "{=Paris ~Rome}", mark GIFT
    // answers.
    if (giftAnswers.match(start).hasMatch())
        return Format::Gift;
    if (suffix == QLatin1String("kvtml"))
        return Format::Kvtml;
    if (suffix == QLatin1String("xml"))
        return Format::MoodleXml;
    // A tab alone is weak evidence, so it is tested after the XML and GIFT signs but still ahead
    // of the "csv" suffix.
    if (start.contains(u'\t'))
        return Format::Cards;
    if (suffix == QLatin1String("csv"))
        return Format::Quorbel;
    return std::nullopt;
}

Expected<Conversion> readFormat(Format format, const QByteArray &bytes, const QString &sourceName)
{
    // The size cap is checked before any decoding. The message gives the cap in whole megabytes
    // through integer division.
    if (bytes.size() > kMaxImportBytes)
        return makeError(
            Error::Code::TooLarge,
            QCoreApplication::translate(
                "Formats", "The file is larger than %1 MB, far beyond any question bank, and is not read.")
                .arg(kMaxImportBytes / (1024 * 1024)));
    switch (format) {
    case Format::Aiken:
        return readAiken(bytes, sourceName);
    case Format::Gift:
        return readGift(bytes, sourceName);
    case Format::MoodleXml:
        return readMoodleXml(bytes, sourceName);
    case Format::Cards:
        return readCards(bytes, sourceName);
    case Format::Kvtml:
        return readKvtml(bytes, sourceName);
    // Quorbel tests and QTI packages fall through to the error; this function reads only formats
    // that come from a single byte array.
    case Format::Quorbel:
    case Format::Qti:
        break;
    }
    return makeError(Error::Code::Failed,
                     QCoreApplication::translate("Formats", "This format is not read from bytes alone."));
}

QVector<Question> prepareExport(const QVector<Question> &questions, QVector<Finding> &given)
{
    // A writer prepares again what it has made safe for its format: what was already told is told once.
    struct Once
    {
        QVector<Finding> &list;
        // Appends a finding unless one with the same severity and message is already in the list,
        // whatever its line. So running prepareExport twice on the same list reports each finding
        // once.
        void append(const Finding &finding)
        {
            if (!std::any_of(list.begin(), list.end(), [&finding](const Finding &told) {
                    return told.severity == finding.severity && told.message == finding.message;
                }))
                list.append(finding);
        }
    } findings{given};
    QVector<Question> kept;
    kept.reserve(questions.size());
    QStringList unanswered;
    int spaced = 0;
    int lineEnds = 0;
    int tabs = 0;
    // q is taken by value, so the replacements below change only the kept copy, never the caller's
    // questions.
    for (Question q : questions) {
        // A question with a blank answer is dropped and only its number is remembered. The warning
        // lists at most the first five numbers, for example "1, 4, 9, 12, 15".
        if (q.answer.trimmed().isEmpty()) {
            unanswered << q.number;
            continue;
        }
        // Outer spaces are only counted here and the text keeps them; the note tells the user that
        // the written file does not.
        if (q.fluid != q.fluid.trimmed() || q.answer != q.answer.trimmed())
            ++spaced;
        bool changed = false;
        bool tabbed = false;
        for (QString *text : {&q.stationary, &q.fluid, &q.answer}) {
            if (text->contains(u'\r')) {
                // "\r\n" is replaced before a lone "\r", so a Windows pair becomes one line feed,
                // not two: "a\r\nb\rc" becomes "a\nb\nc".
                text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
                text->replace(u'\r', u'\n');
                changed = true;
            }
            if (text->contains(u'\t')) {
                text->replace(u'\t', u' ');
                tabbed = true;
            }
        }
        // Counts questions, not occurrences, so a question with three tabs adds one to tabs.
        lineEnds += changed ? 1 : 0;
        tabs += tabbed ? 1 : 0;
        kept.append(q);
    }
    if (!unanswered.isEmpty())
        findings.append({0, Severity::Warning,
                         QCoreApplication::translate(
                             "Formats", "%1 question(s) without an answer are not written (question %2).")
                             .arg(unanswered.size())
                             .arg(unanswered.mid(0, 5).join(QStringLiteral(", ")))});
    if (spaced > 0)
        findings.append({0, Severity::Note,
                         QCoreApplication::translate(
                             "Formats", "Spaces at the start or end of the fluid part or the answer of %1 "
                                        "question(s) are not kept.")
                             .arg(spaced)});
    if (lineEnds > 0)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "Line ends inside the texts of %1 question(s) are written as plain line "
                            "feeds.")
                 .arg(lineEnds)});
    if (tabs > 0)
        findings.append({0, Severity::Note,
                         QCoreApplication::translate(
                             "Formats", "Tabs inside the texts of %1 question(s) are written as spaces.")
                             .arg(tabs)});
    return kept;
}

Expected<QByteArray> writeFormat(Format format, const QString &title, const QVector<Question> &given,
                                 const ExportOptions &options, QVector<Finding> *findings)
{
    QVector<Finding> ignored;
    // A null findings pointer is allowed; findings then go to a local list and are lost.
    QVector<Finding> &out = findings ? *findings : ignored;
    // A Quorbel test skips prepareExport and goes through testFileFields, which may change the
    // title and the question texts. For this reason the Quorbel case in the switch below is never
    // reached.
    if (format == Format::Quorbel) {
        QString safeTitle = title;
        const Expected<QVector<Question>> fields = testFileFields(given, &safeTitle, &out);
        if (!fields)
            return fields.error();
        if (fields->isEmpty())
            return makeError(Error::Code::Failed,
                             QCoreApplication::translate("Formats", "There are no questions to write."));
        return formatTestFile(safeTitle, *fields);
    }
    // Every other format gets the prepared questions. An empty result, whether from no input or
    // because every answer was blank, fails before any writer runs.
    const QVector<Question> questions = prepareExport(given, out);
    if (questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    switch (format) {
    case Format::Quorbel:
        break;
    case Format::Aiken:
        return writeAiken(questions, options, out);
    case Format::Gift:
        return writeGift(title, questions, options, out);
    case Format::MoodleXml:
        return writeMoodleXml(title, questions, options, out);
    case Format::Cards:
        return writeCards(questions, out);
    case Format::Kvtml:
        return writeKvtml(title, questions, out);
    // QTI falls through to an error that names writeQtiFiles, because this function returns a
    // single byte array.
    case Format::Qti:
        break;
    }
    return makeError(Error::Code::Failed, QCoreApplication::translate(
                                              "Formats", "A content package is written by writeQtiFiles."));
}

Expected<QVector<Question>> testFileFields(const QVector<Question> &questions, QString *title,
                                           QVector<Finding> *findings)
{
    // title must not be null, because it is dereferenced at once. The title is checked as the
    // first field of an otherwise empty record, and isEndRecord decides whether such a record
    // would end the test.
    if (isEndRecord({*title, QString(), QString(), QString()}))
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "The title is exactly “EOT”, which would "
                                                                "end the test at once: nothing is written."));
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        // Each question is checked as its number and three texts. The error names the question's
        // position in the list, counted from 1, not its number field.
        if (isEndRecord({q.number, q.stationary, q.fluid, q.answer}))
            return makeError(Error::Code::Failed,
                             QCoreApplication::translate("Formats",
                                                         "A text of question %1 is exactly “EOT”, which "
                                                         "would end the test there: nothing is written.")
                                 .arg(i + 1));
    }
    // Works on a copy, and quotes are replaced only after the EOT checks pass. A call that fails
    // therefore changes neither the questions nor the title.
    QVector<Question> safe = questions;
    int changed = 0;
    for (Question &q : safe) {
        bool quoted = false;
        for (QString *text : {&q.number, &q.stationary, &q.fluid, &q.answer}) {
            if (text->contains(u'"')) {
                // Each double quote becomes a single quote, so He said "go" is written He said
                // 'go'. changed counts the questions that had at least one replacement.
                text->replace(u'"', u'\'');
                quoted = true;
            }
        }
        changed += quoted ? 1 : 0;
    }
    const bool titleQuoted = title->contains(u'"');
    // The caller's title is changed in place through the pointer; this is the string writeFormat
    // then passes to formatTestFile.
    title->replace(u'"', u'\'');
    // findings may be null, and then the notes are left out.
    if (findings && changed > 0)
        findings->append({0, Severity::Note,
                          QCoreApplication::translate(
                              "Formats", "Double quotes in the texts of %1 question(s) are written as single "
                                         "quotes: a field of a Quorbel test cannot hold one.")
                              .arg(changed)});
    if (findings && titleQuoted)
        findings->append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "Double quotes in the title are written as single quotes: a field of a "
                            "Quorbel test cannot hold one.")});
    return safe;
}

// Builds for each question a QuizQuestion holding only its answer, lets buildChoices fill in
// choices from the seeded random source, and keeps the first offered entries of each. The result
// has one list per given question, in the same order.
QVector<QStringList> drawChoices(const QVector<Question> &questions, quint64 seed)
{
    // Every question, not only the ones a test takes: an export keeps the whole file.
    QVector<QuizQuestion> drawn(questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i)
        drawn[i].answer = questions.at(i).answer;
    RandomSource random(seed);
    buildChoices(drawn, random);
    QVector<QStringList> choices;
    choices.reserve(questions.size());
    for (const QuizQuestion &question : std::as_const(drawn)) {
        QStringList offered;
        for (int position = 0; position < question.offered; ++position)
            offered << question.choices[static_cast<size_t>(position)];
        choices.append(offered);
    }
    return choices;
}

// Joins the parts with no space between them, so any space must already end the stationary part or
// start the fluid part.
QString questionText(const Question &question)
{
    return question.stationary + question.fluid;
}

// ----- shared by the readers and writers

void ConversionBuilder::add(int line, const QString &stationary, const QString &fluid, const QString &answer)
{
    Question question;
    // The number is the count of questions kept so far plus one, so skipped questions leave no
    // gaps: the fifth kept question is "5" whatever line it came from.
    question.number = QString::number(m_result.questions.size() + 1);
    question.stationary = stationary;
    // The fluid part and the answer are trimmed but the stationary part is not, so a trailing
    // space in it still separates it from the fluid part.
    question.fluid = fluid.trimmed();
    question.answer = answer.trimmed();
    if (question.answer.isEmpty()) {
        warn(line, QCoreApplication::translate("Formats", "A question without an answer is skipped."));
        return;
    }
    // Questions past kMaxImportQuestions are only counted, and finish reports how many were left
    // out.
    if (m_result.questions.size() >= kMaxImportQuestions) {
        ++m_questionsLeftOut;
        return;
    }
    if (!fitsWindows1252(question.stationary) || !fitsWindows1252(question.fluid) ||
        !fitsWindows1252(question.answer)) {
        // Counts the questions with any part outside Windows-1252 and remembers the line of the
        // first, which finish uses for its note.
        if (m_beyondWindows1252++ == 0)
            m_firstBeyondLine = line;
    }
    m_result.questions.append(question);
}

void ConversionBuilder::record(const Finding &finding)
{
    // Keeps at most kMaxFindings findings; later ones are only counted, and finish reports the
    // count.
    if (m_result.findings.size() < kMaxFindings)
        m_result.findings.append(finding);
    else
        ++m_findingsLeftOut;
}

Conversion ConversionBuilder::finish()
{
    // When the reader set no title, the source name is used without its directory and last suffix,
    // so "quiz/bank.v2.txt" gives "bank.v2".
    if (m_result.title.isEmpty())
        m_result.title = QFileInfo(m_sourceName).completeBaseName();
    if (m_wrongChoicesDropped > 0)
        note(0,
             QCoreApplication::translate(
                 "Formats", "The own wrong choices of %1 multiple-choice question(s) are not kept: Quorbel "
                            "draws wrong choices from the other answers of the test.")
                 .arg(m_wrongChoicesDropped));
    if (m_beyondWindows1252 > 0)
        note(m_firstBeyondLine,
             QCoreApplication::translate(
                 "Formats",
                 "%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so "
                 "the test is saved as UTF-8 with a byte-order mark.")
                 .arg(m_beyondWindows1252));
    // These summary findings are appended directly rather than through record, so they are kept
    // even when the kMaxFindings cap is full.
    if (m_questionsLeftOut > 0)
        m_result.findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate("Formats",
                                         "Only the first %1 questions are read, far more than any test "
                                         "holds; %2 more are left out.")
                 .arg(kMaxImportQuestions)
                 .arg(m_questionsLeftOut)});
    if (m_result.questions.isEmpty())
        m_result.findings.append(
            {0, Severity::Error,
             QCoreApplication::translate("Formats", "No question in the file fits a Quorbel test.")});
    if (m_findingsLeftOut > 0)
        m_result.findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate("Formats", "%1 further findings are not listed.")
                 .arg(m_findingsLeftOut)});
    std::stable_sort(m_result.findings.begin(), m_result.findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    // A question tells of each loss once, however many of its parts had it.
    const auto same = [](const Finding &a, const Finding &b) {
        return a.line == b.line && a.message == b.message;
    };
    // std::unique drops only adjacent findings with the same line and message; after the sort,
    // this covers repeats reported one after another for the same line.
    m_result.findings.erase(std::unique(m_result.findings.begin(), m_result.findings.end(), same),
                            m_result.findings.end());
    return m_result;
}

// Turns every line end into a single space. "\r\n" is replaced first so it gives one space, not
// two: "a\r\nb" becomes "a b".
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

QString decodeForeignText(const QByteArray &bytes)
{
    // A UTF-16 byte-order mark picks the byte order and is cut off before decoding; any other
    // bytes go to decodeText.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    return decodeText(bytes);
}

bool XmlGuard::next()
{
    // Returns false once an error is set or the input ends, so a loop on next() stops at the first
    // error and stays stopped; the error text is kept.
    if (!m_error.isEmpty() || m_xml.atEnd())
        return false;
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
        // The depth rises on each start element and falls on each end element, so it counts the
        // elements now open. The first start element beyond kMaxXmlDepth stops reading.
        if (++m_depth > kMaxXmlDepth) {
            m_error =
                QCoreApplication::translate(
                    "Formats", "Line %1: the XML is nested more than %2 levels deep, far beyond any question "
                               "file, and is not read.")
                    .arg(m_xml.lineNumber())
                    .arg(kMaxXmlDepth);
            return false;
        }
    } else if (token == QXmlStreamReader::EndElement) {
        --m_depth;
    } else if (token == QXmlStreamReader::DTD) {
        // Any entity declared in the document type is refused outright, before any entity could be
        // expanded.
        if (!m_xml.entityDeclarations().isEmpty()) {
            m_error =
                QCoreApplication::translate(
                    "Formats", "Line %1: the XML declares entities of its own, which no question file needs "
                               "and which can make a small file expand without end; it is not read.")
                    .arg(m_xml.lineNumber());
            return false;
        }
    } else if (token == QXmlStreamReader::EntityReference) {
        // A reference to an entity the document does not define is treated as an error rather than
        // skipped.
        m_error = QCoreApplication::translate(
                      "Formats", "Line %1: the XML refers to an entity \u201C%2\u201D it does not define.")
                      .arg(m_xml.lineNumber())
                      .arg(m_xml.name().toString());
        return false;
    } else if (token == QXmlStreamReader::Invalid) {
        m_error = QCoreApplication::translate("Formats", "Line %1: the XML is not well-formed: %2.")
                      .arg(m_xml.lineNumber())
                      .arg(m_xml.errorString());
        return false;
    }
    return true;
}

QString guardedElementText(XmlGuard &guard, QXmlStreamReader &xml)
{
    // Call this just after the start element has been read, so guard.depth() includes it. Text of
    // nested elements is gathered too, and reading stops at the end element that closes the start
    // element: <q>a<b>b</b>c</q> gives "abc". On a guard error it returns what it has gathered so
    // far.
    QString text;
    const int depth = guard.depth();
    while (guard.next()) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEndElement() && guard.depth() < depth)
            break;
    }
    return text;
}

void noteChoicesDrawn(const QVector<Question> &questions, const ExportOptions &options,
                      QVector<Finding> *findings)
{
    // findings must not be null, because it is dereferenced without a check.
    findings->append(
        {0, Severity::Note,
         QCoreApplication::translate(
             "Formats", "Each question is written with four choices drawn now (seed %1); Quorbel "
                        "would draw new wrong choices at every attempt, the file keeps these.")
             .arg(options.seed)});
    // Counts distinct non-empty answers. With only "Paris", "Rome" and "Oslo", the warning reports
    // 3.
    QSet<QString> answers;
    for (const Question &q : questions)
        if (!q.answer.isEmpty())
            answers.insert(q.answer);
    if (answers.size() < 4)
        findings->append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "The test has only %1 different answer(s), so its questions offer fewer "
                            "than four choices.")
                 .arg(answers.size())});
    // The stationary note is given only when some question has a stationary part.
    const bool anyStationary = std::any_of(questions.begin(), questions.end(),
                                           [](const Question &q) { return !q.stationary.isEmpty(); });
    if (anyStationary)
        findings->append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "The stationary part of each question is written in front of its fluid "
                            "part, as one question text; read back, it is all fluid part.")});
}

} // namespace quorbel
