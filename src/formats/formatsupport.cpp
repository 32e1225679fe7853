/*
 * Shared helpers for the format readers and writers. On the writing side, prepareExport drops
 * unanswered questions and turns line ends and tabs into plain forms, drawChoices fixes four
 * choices per question through the quiz's own draw, and layOutExport splits questions into
 * matching groups and multiple-choice ones, with the note functions turning what a format cannot
 * hold into findings. On the reading side, a reader feeds ConversionBuilder with setCategory, add
 * and addMedia as it walks a file, then calls finish or finishWithCategoryPaths once, which adds
 * summary findings, sorts them by line and drops repeats. XmlGuard steps every XML reader,
 * refusing deep nesting and entities, and guardedElementText reads element text through it.
 */
#include "formats/formatsupport.h"

#include "base/textcodec.h"
#include "quiz/testloader.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace quorbel {

// Adds each finding of more that told does not hold yet, matched on severity and message but not
// line, so one message from two places is told once; told grows as it goes, so a repeat within
// more is dropped too.
QVector<Finding> joinedOnce(QVector<Finding> told, const QVector<Finding> &more)
{
    for (const Finding &finding : more)
        if (!std::any_of(told.begin(), told.end(), [&finding](const Finding &earlier) {
                return earlier.severity == finding.severity && earlier.message == finding.message;
            }))
            told.append(finding);
    return told;
}

// Returns copies of the answered questions, with CR and CRLF turned into LF and tabs into spaces
// in every text, plus one finding per kind of change, each counting questions rather than
// replacements.
Prepared prepareExport(const QVector<Question> &questions)
{
    QVector<Finding> findings;
    QVector<Question> kept;
    kept.reserve(questions.size());
    QStringList unanswered;
    int spaced = 0;
    int lineEnds = 0;
    int tabs = 0;
    // Taken by value so that the pointers collected below change the copy appended to kept, never
    // the caller's question.
    for (Question q : questions) {
        if (q.answer.trimmed().isEmpty()) {
            unanswered << q.number;
            continue;
        }
        // Only counted; the texts are not trimmed here.
        if (q.fluid != q.fluid.trimmed() || q.answer != q.answer.trimmed())
            ++spaced;
        bool changed = false;
        bool tabbed = false;
        QVector<QString *> texts{&q.stationary, &q.fluid, &q.answer, &q.category};
        for (QString &choice : q.wrongChoices)
            texts.append(&choice);
        for (QString *text : std::as_const(texts)) {
            // CRLF goes first so that it becomes one LF, not two; a lone CR then becomes LF:
            // "a\r\nb\rc" gives "a\nb\nc".
            if (text->contains(u'\r')) {
                text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
                text->replace(u'\r', u'\n');
                changed = true;
            }
            if (text->contains(u'\t')) {
                text->replace(u'\t', u' ');
                tabbed = true;
            }
        }
        lineEnds += changed ? 1 : 0;
        tabs += tabbed ? 1 : 0;
        kept.append(q);
    }
    // With seven unanswered questions numbered 1 to 7 the message reads "7 question(s) ...
    // (question 1, 2, 3, 4, 5)": only the first five numbers are listed.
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
    return {kept, findings};
}

// Fails when nothing is left to write: an empty list, or one whose every answer is blank.
Expected<Prepared> preparedForExport(const QVector<Question> &questions)
{
    Prepared prepared = prepareExport(questions);
    if (prepared.questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    return prepared;
}

// Copies answer, own wrong choices and category into quiz questions, draws choices with a source
// seeded from seed, then keeps the answer's drawn position and puts the own wrong choices,
// deduplicated, into the other positions in their written order. Example: own wrong ["x", "x",
// "y"], answer "B", a draw of ["q", "B", "r"] becomes ["x", "B", "y"].
QVector<QStringList> drawChoices(const QVector<Question> &questions, quint64 seed)
{
    // Every question, not only the ones a test takes: an export keeps the whole file.
    QVector<QuizQuestion> drawn(questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i) {
        drawn[i].answer = questions.at(i).answer;
        drawn[i].wrongChoices = questions.at(i).wrongChoices;
        drawn[i].category = questions.at(i).category;
    }
    RandomSource random(seed);
    buildChoices(drawn, random, {}, answersByCategory(drawn));
    QVector<QStringList> choices;
    choices.reserve(questions.size());
    for (const QuizQuestion &question : std::as_const(drawn)) {
        QStringList offered;
        // offered is how many of the drawn choices the quiz would show; later entries of choices
        // are ignored.
        for (int position = 0; position < question.offered; ++position)
            offered << question.choices[static_cast<size_t>(position)];
        // Own wrong choices in the order the teacher wrote them, which a file read back
        // keeps; only the answer's place is drawn, so that it is not always first.
        if (!question.wrongChoices.isEmpty()) {
            // The ones the quiz offers, by its rule, of which the draw placed offered - 1.
            QStringList wrong;
            // Unlike distinctWrongChoices, nothing is trimmed here: blanks, the answer itself and
            // repeats are dropped as written.
            for (const QString &choice : std::as_const(question.wrongChoices))
                if (!choice.isEmpty() && choice != question.answer && !wrong.contains(choice))
                    wrong.append(choice);
            // Stops at whichever runs out first; with fewer own wrong choices than slots, the
            // remaining slots keep what the draw put there.
            for (qsizetype position = 0, next = 0; position < offered.size() && next < wrong.size();
                 ++position)
                if (offered.at(position) != question.answer)
                    offered[position] = wrong.at(next++);
        }
        choices.append(offered);
    }
    return choices;
}

// Trims each choice and keeps it only when it is non-empty, differs from the trimmed answer and is
// not yet kept, in the given order; comparison is case-sensitive. Answer " Paris" with ["Rome ",
// "Paris", "rome", "Rome"] gives ["Rome", "rome"].
QStringList distinctWrongChoices(const QString &answer, const QStringList &wrongChoices)
{
    QStringList wrong;
    for (const QString &given : wrongChoices) {
        const QString choice = given.trimmed();
        if (!choice.isEmpty() && choice != answer.trimmed() && !wrong.contains(choice))
            wrong.append(choice);
    }
    return wrong;
}

QString moodleCategoryPath(const QString &testPath, const QString &category)
{
    if (category.isEmpty())
        return testPath;
    // A slash inside the category is doubled so categoryPathParts reads it back as part of one
    // name: "Quiz" with "A/B" gives "Quiz/A//B".
    return testPath + u'/' + QString(category).replace(u'/', QLatin1String("//"));
}

// Exact, case-sensitive words, and exactly one wrong choice: "True" with ["False"] is true/false,
// "true" or ["False", "Maybe"] are not.
bool isTrueFalse(const Question &question)
{
    const QString yes = QStringLiteral("True");
    const QString no = QStringLiteral("False");
    return (question.answer == yes && question.wrongChoices == QStringList{no}) ||
           (question.answer == no && question.wrongChoices == QStringList{yes});
}

QString questionText(const Question &question)
{
    // Joined with no separator, so any space between the parts must already end the stationary
    // part.
    return question.stationary + question.fluid;
}

// ----- shared by the readers and writers

void ConversionBuilder::add(int line, const QString &stationary, const QString &fluid, const QString &answer,
                            const QStringList &wrongChoices)
{
    // Numbers count kept questions only, so skipped ones leave no gap: the third question kept is
    // "3" whatever its place in the file.
    Question question;
    question.number = QString::number(m_result.questions.size() + 1);
    question.stationary = stationary;
    // The stationary part is kept untrimmed because questionText joins it directly to the fluid
    // part.
    question.fluid = fluid.trimmed();
    question.answer = answer.trimmed();
    // Tested before the cap, so blank answers are still warned of after the limit is reached.
    if (question.answer.isEmpty()) {
        warn(line, QCoreApplication::translate("Formats", "A question without an answer is skipped."));
        return;
    }
    // Past the cap questions are only counted; finish reports the count in one warning.
    if (m_result.questions.size() >= kMaxImportQuestions) {
        ++m_questionsLeftOut;
        return;
    }
    // Five distinct wrong choices keep the first kMaxWrongChoices and warn with the count 5.
    const QStringList wrong = distinctWrongChoices(question.answer, wrongChoices);
    question.wrongChoices = wrong.mid(0, kMaxWrongChoices);
    if (wrong.size() > kMaxWrongChoices)
        warn(line, QCoreApplication::translate(
                       "Formats", "Question %1 has %2 wrong choices; only the first three are kept.")
                       .arg(question.number)
                       .arg(wrong.size()));
    // Category, picture and sound come from the builder's current state, so a reader sets them
    // before calling add for the question they belong to; a description is kept only with a
    // picture.
    question.category = m_category;
    question.picture = m_media.picture;
    question.pictureDescription = m_media.picture.isEmpty() ? QString() : m_media.description;
    question.sound = m_media.sound;
    // A question counts once however many of its texts go beyond Windows-1252; the line of the
    // first such question is kept for the note in finish.
    bool fits = fitsWindows1252(question.stationary) && fitsWindows1252(question.fluid) &&
                fitsWindows1252(question.answer) && fitsWindows1252(question.category);
    for (const QString &choice : std::as_const(question.wrongChoices))
        fits = fits && fitsWindows1252(choice);
    if (!fits) {
        if (m_beyondWindows1252++ == 0)
            m_firstBeyondLine = line;
    }
    m_result.questions.append(question);
}

// Returns the name the question should use, or an empty string when the bytes are too large. The
// name is made file-safe; a name already taken by the same in-memory bytes is reused, any other
// clash gets a number from 2 on, e.g. a second different "a.png" becomes the numbered name for 2.
QString ConversionBuilder::addMedia(int line, const QString &name, const QByteArray &bytes)
{
    if (bytes.size() > maxMediaFileBytes) {
        warn(line, QCoreApplication::translate(
                       "Formats", "The file \u201C%1\u201D is larger than %2 MiB, too large to show, and is "
                                  "not kept.")
                       .arg(name)
                       .arg(maxMediaFileBytes / (1024 * 1024)));
        return QString();
    }
    const QString safe = safeMediaName(name);
    QString candidate = safe;
    for (int n = 2;; ++n) {
        const auto found = m_mediaIndex.constFind(candidate);
        if (found == m_mediaIndex.constEnd())
            break;
        const MediaFile &same = m_result.media.at(*found);
        // An entry backed by a path is never compared by bytes, so no file is read here; it only
        // pushes the new one to the next number.
        if (same.path.isEmpty() && same.bytes == bytes)
            return candidate;
        candidate = numberedMediaName(safe, n);
    }
    // m_mediaIndex maps a name to its position in m_result.media, so both must be updated
    // together.
    m_mediaIndex.insert(candidate, m_result.media.size());
    m_result.media.append({candidate, bytes, QString()});
    return candidate;
}

// Like addMedia, but for a file left on disk: the name is used as given, not made safe, and the
// same path under the same name is reused; the bytes are read later through mediaBytes.
QString ConversionBuilder::addMediaFile(const QString &name, const QString &path)
{
    QString candidate = name;
    for (int n = 2;; ++n) {
        const auto found = m_mediaIndex.constFind(candidate);
        if (found == m_mediaIndex.constEnd())
            break;
        if (m_result.media.at(*found).path == path)
            return candidate;
        candidate = numberedMediaName(name, n);
    }
    m_mediaIndex.insert(candidate, m_result.media.size());
    m_result.media.append({candidate, QByteArray(), path});
    return candidate;
}

void ConversionBuilder::setCategory(const QString &category)
{
    m_category = category;
    // Keeps the distinct non-empty categories in the order first set; an empty category clears the
    // current one but is not recorded.
    if (!category.isEmpty() && !m_categoriesSeen.contains(category))
        m_categoriesSeen.append(category);
}

namespace {

// The parts of a Moodle category path; a doubled slash is a slash inside a name.
QStringList categoryPathParts(const QString &path)
{
    // Starts with one empty part, so a leading slash gives an empty first part: "Top/A//B/C" gives
    // ["Top", "A/B", "C"].
    QStringList parts{QString()};
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.at(i) != u'/') {
            parts.last() += path.at(i);
        } else if (i + 1 < path.size() && path.at(i + 1) == u'/') {
            parts.last() += u'/';
            ++i;
        } else {
            parts.append(QString());
        }
    }
    return parts;
}

} // namespace

// Each category seen becomes the trimmed last part of its path, except a bank: the only category,
// or one that is the parent of another seen. Seen ["Quiz", "Quiz/Verbs", "Quiz/Nouns"] gives "",
// "Verbs" and "Nouns"; a single "Quiz/Verbs" gives "".
Conversion ConversionBuilder::finishWithCategoryPaths()
{
    Conversion result = finish();
    QHash<QString, QString> names;
    for (const QString &path : std::as_const(m_categoriesSeen)) {
        const bool bank =
            m_categoriesSeen.size() == 1 ||
            std::any_of(m_categoriesSeen.begin(), m_categoriesSeen.end(), [&path](const QString &other) {
                // The second test keeps a name holding a slash, "A//B", from counting as a child
                // of "A".
                return other.startsWith(path + u'/') && !other.startsWith(path + QStringLiteral("//"));
            });
        names.insert(path, bank ? QString() : categoryPathParts(path).last().trimmed());
    }
    for (Question &question : result.questions)
        question.category = names.value(question.category);
    return result;
}

void ConversionBuilder::record(const Finding &finding)
{
    // Findings past kMaxFindings are only counted; the summary findings that finish appends go
    // straight into the list, past this cap.
    if (m_result.findings.size() < kMaxFindings)
        m_result.findings.append(finding);
    else
        ++m_findingsLeftOut;
}

Conversion ConversionBuilder::finish()
{
    // The fallback title is the source name without folder and last suffix: "bank.v2.xml" gives
    // "bank.v2".
    if (m_result.title.isEmpty())
        m_result.title = QFileInfo(m_sourceName).completeBaseName();
    if (m_beyondWindows1252 > 0)
        note(m_firstBeyondLine,
             QCoreApplication::translate(
                 "Formats",
                 "%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so "
                 "the test is saved as UTF-8 with a byte-order mark.")
                 .arg(m_beyondWindows1252));
    if (m_questionsLeftOut > 0)
        m_result.findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate("Formats",
                                         "Only the first %1 questions are read, far more than any test "
                                         "holds; %2 more are left out.")
                 .arg(kMaxImportQuestions)
                 .arg(m_questionsLeftOut)});
    // No question is an Error finding rather than a failure, so the other findings still reach the
    // caller.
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
        // Severity is not compared: the same line and message at two severities keeps the first
        // after sorting.
        return a.line == b.line && a.message == b.message;
    };
    m_result.findings.erase(std::unique(m_result.findings.begin(), m_result.findings.end(), same),
                            m_result.findings.end());
    return m_result;
}

QString oneLine(const QString &text)
{
    QString line = text;
    // CRLF goes first so it becomes one space, not two: "a\r\nb" gives "a b".
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

QString decodeForeignText(const QByteArray &bytes)
{
    // A UTF-16 byte-order mark picks the byte order and is cut off before decoding; anything else
    // goes to decodeText.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    return decodeText(bytes);
}

// Only notes when a format that requires UTF-8 is not; the decoding itself is always
// decodeForeignText. UTF-16 files skip the check, as they would always fail it.
QString decodeTextFile(const QByteArray &bytes, ConversionBuilder &builder, Encoding encoding)
{
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (encoding == Encoding::Utf8Known && !utf16) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Decoded only to learn whether the bytes are UTF-8.
        const QString decoded = utf8.decode(bytes);
        if (utf8.hasError())
            builder.note(0, QCoreApplication::translate(
                                "Formats", "The file is not UTF-8, as the format asks; it is read as "
                                           "Windows-1252. Check its accented letters."));
    }
    QString text = decodeForeignText(bytes);
    // Looked for after decoding, so the zero bytes of UTF-16 text are not taken for NUL
    // characters.
    if (text.contains(QChar(u'\0'))) {
        builder.warn(
            0, QCoreApplication::translate(
                   "Formats", "The file holds NUL characters, which no text holds; they are left out."));
        text.remove(QChar(u'\0'));
    }
    return text;
}

// Readers step through this instead of readNext so that depth stays counted. An error is kept, and
// every later call then returns false at once; false also means the end of the document.
bool XmlGuard::next()
{
    if (!m_error.isEmpty() || m_xml.atEnd())
        return false;
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
        // Counted after the increment, so kMaxXmlDepth levels are read and the next one is
        // refused.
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
        // Refused as soon as the DTD is read, before any declared entity is expanded.
        if (!m_xml.entityDeclarations().isEmpty()) {
            m_error =
                QCoreApplication::translate(
                    "Formats", "Line %1: the XML declares entities of its own, which no question file needs "
                               "and which can make a small file expand without end; it is not read.")
                    .arg(m_xml.lineNumber());
            return false;
        }
    } else if (token == QXmlStreamReader::EntityReference) {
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

// Meant to be called on a start element: the depth it holds then is undercut only by that
// element's end. Text of nested elements is joined and their tags dropped, "<t>a<b>c</b>d</t>"
// gives "acd"; when the guard stops, the text so far is returned and the guard keeps its error.
QString guardedElementText(XmlGuard &guard, QXmlStreamReader &xml)
{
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

// drawn counts questions left with no distinct own wrong choices; the note depends on whether all,
// some or none were drawn.
QVector<Finding> noteChoicesDrawn(const QVector<Question> &questions, const ExportOptions &options)
{
    QVector<Finding> findings;
    const auto drawn = std::count_if(questions.begin(), questions.end(), [](const Question &q) {
        return distinctWrongChoices(q.answer, q.wrongChoices).isEmpty();
    });
    if (drawn == questions.size())
        findings.append({0, Severity::Note,
                         QCoreApplication::translate(
                             "Formats", "Each question is written with four choices drawn now (seed %1); "
                                        "Quorbel would draw new wrong choices at every attempt, the file "
                                        "keeps these.")
                             .arg(options.seed)});
    else if (drawn > 0)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "%1 question(s) without own wrong choices are written with four choices drawn "
                            "now (seed %2); Quorbel would draw new wrong choices at every attempt, the file "
                            "keeps these. The others are written with their own.")
                 .arg(drawn)
                 .arg(options.seed)});
    // Distinct non-empty answers as written, untrimmed; fewer than four means a draw cannot fill
    // four choices, so the warning comes only when something was drawn.
    QSet<QString> answers;
    for (const Question &q : questions)
        if (!q.answer.isEmpty())
            answers.insert(q.answer);
    if (drawn > 0 && answers.size() < 4)
        findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Formats", "The test has only %1 different answer(s), so its questions offer fewer "
                            "than four choices.")
                 .arg(answers.size())});
    const bool anyStationary = std::any_of(questions.begin(), questions.end(),
                                           [](const Question &q) { return !q.stationary.isEmpty(); });
    if (anyStationary)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "The stationary part of each question is written in front of its fluid "
                            "part, as one question text; read back, it is all fluid part.")});
    return findings;
}

// Counts any non-empty wrong-choice list, even one holding only blanks or the answer, and warns
// only for what the format cannot hold.
QVector<Finding> noteOwnPartsLost(const QVector<Question> &questions, const QString &formatName,
                                  bool canHoldWrongChoices, bool canHoldCategories)
{
    QVector<Finding> findings;
    const auto withWrong = std::count_if(questions.begin(), questions.end(),
                                         [](const Question &q) { return !q.wrongChoices.isEmpty(); });
    const auto withCategory = std::count_if(questions.begin(), questions.end(),
                                            [](const Question &q) { return !q.category.isEmpty(); });
    if (!canHoldWrongChoices && withWrong > 0)
        findings.append({0, Severity::Warning,
                         QCoreApplication::translate(
                             "Formats", "The own wrong choices of %1 question(s) are not kept: %2 has no "
                                        "place for them.")
                             .arg(withWrong)
                             .arg(formatName)});
    if (!canHoldCategories && withCategory > 0)
        findings.append({0, Severity::Warning,
                         QCoreApplication::translate(
                             "Formats", "The categories of %1 question(s) are not kept: %2 has no place for "
                                        "them.")
                             .arg(withCategory)
                             .arg(formatName)});
    return findings;
}

// A name not among media is turned into a CannotOpen error so that it takes the same finding as an
// unreadable file; nullopt tells the caller to leave the file out.
std::optional<QByteArray> mediaForWriting(const QVector<MediaFile> &media, const Question &question,
                                          const QString &name, QVector<Finding> &findings)
{
    const MediaFile *file = findMedia(media, name);
    const Expected<QByteArray> bytes =
        file ? mediaBytes(*file)
             : Expected<QByteArray>(makeError(Error::Code::CannotOpen,
                                              QCoreApplication::translate("Formats", "it is not there")));
    if (bytes)
        return *bytes;
    findings.append({0, Severity::Warning,
                     QCoreApplication::translate(
                         "Formats", "\u201C%1\u201D of question %2 cannot be read (%3) and is not kept.")
                         .arg(name, question.number, bytes.error().message)});
    return std::nullopt;
}

// Each warning counts the questions and lists the numbers of at most the first five.
QVector<Finding> noteMediaLost(const QVector<Question> &questions, const QString &formatName)
{
    QStringList pictures;
    QStringList sounds;
    for (const Question &q : questions) {
        if (!q.picture.isEmpty())
            pictures << q.number;
        if (!q.sound.isEmpty())
            sounds << q.number;
    }
    QVector<Finding> findings;
    if (!pictures.isEmpty())
        findings.append({0, Severity::Warning,
                         QCoreApplication::translate(
                             "Formats", "The pictures of %1 question(s) are not kept: %2 has no place for "
                                        "them (question %3).")
                             .arg(pictures.size())
                             .arg(formatName, pictures.mid(0, 5).join(QStringLiteral(", ")))});
    if (!sounds.isEmpty())
        findings.append({0, Severity::Warning,
                         QCoreApplication::translate(
                             "Formats", "The sounds of %1 question(s) are not kept: %2 has no place for them "
                                        "(question %3).")
                             .arg(sounds.size())
                             .arg(formatName, sounds.mid(0, 5).join(QStringLiteral(", ")))});
    return findings;
}

QStringList splitLines(const QString &text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

// Every line, the last too, ends with CRLF, with no byte-order mark: ["a", "b"] gives
// "a\r\nb\r\n".
QByteArray utf8Lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

// Questions with no fluid part or with own wrong choices stay alone; the rest are grouped by
// stationary part and category, and groups of one are appended to the alone ones afterwards.
// Groups keep the order of their first question.
Grouping groupByStationary(const QVector<Question> &questions)
{
    QVector<Question> alone;
    QVector<QVector<Question>> groups;
    QHash<QString, qsizetype> index;
    for (const Question &q : questions) {
        if (q.fluid.trimmed().isEmpty() || !q.wrongChoices.isEmpty()) {
            alone.append(q);
            continue;
        }
        // The unit separator keeps "ab" with "c" apart from "a" with "bc".
        const QString key = q.category.isEmpty() ? q.stationary : q.stationary + u'\x1f' + q.category;
        const auto found = index.constFind(key);
        if (found == index.constEnd()) {
            index.insert(key, groups.size());
            groups.append({q});
        } else {
            groups[*found].append(q);
        }
    }
    QVector<QVector<Question>> pairs;
    for (const QVector<Question> &group : std::as_const(groups)) {
        if (group.size() < 2)
            alone += group;
        else
            pairs.append(group);
    }
    return {pairs, alone};
}

namespace {

// Findings for what matching questions change: the order of the questions, when
// grouping moves them, and the spaces around a stationary part.
QVector<Finding> noteMatchingChanges(const QVector<Question> &questions,
                                     const QVector<QVector<Question>> &groups, const QVector<Question> &alone)
{
    // written is the order the file will hold, groups then alone ones; it has as many questions as
    // the input, since grouping drops none, so the positions compare one to one.
    QVector<Finding> findings;
    QVector<Question> written;
    for (const QVector<Question> &group : groups)
        written += group;
    written += alone;
    bool reordered = false;
    for (qsizetype i = 0; i < written.size() && !reordered; ++i)
        reordered =
            written.at(i).number != questions.at(i).number || written.at(i).fluid != questions.at(i).fluid;
    if (reordered)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "Questions are grouped by stationary part, so they are read back in another "
                            "order.")});
    // A stationary part counts unless it is already trimmed with one trailing space, or empty:
    // "Capital of " passes, " Capital of" and "Capital of" count.
    const auto respaced = std::count_if(groups.begin(), groups.end(), [](const QVector<Question> &group) {
        const QString &stationary = group.first().stationary;
        const QString trimmed = stationary.trimmed();
        return stationary != (trimmed.isEmpty() ? QString() : trimmed + u' ');
    });
    if (respaced > 0)
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "The stationary part of %1 matching question(s) is read back without spaces "
                            "at its start and with one space at its end.")
                 .arg(respaced)});
    return findings;
}

} // namespace

ExportLayout layOutExport(const QVector<Question> &questions, const ExportOptions &options)
{
    ExportLayout layout;
    // Without matching every question is multiple-choice, with no findings.
    if (!options.matching) {
        layout.multipleChoice = questions;
        return layout;
    }
    Grouping grouping = groupByStationary(questions);
    layout.groups = std::move(grouping.groups);
    layout.multipleChoice = std::move(grouping.alone);
    layout.findings = noteMatchingChanges(questions, layout.groups, layout.multipleChoice);
    return layout;
}

QVector<Finding> noteLeftAsMultipleChoice(const ExportLayout &layout, const ExportOptions &options)
{
    if (!options.matching || layout.multipleChoice.isEmpty())
        return {};
    // Only told when matching was asked for and some questions did not join a group.
    return {{0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "%1 question(s) without a fluid part, or whose stationary part no other "
                            "question shares, are written as multiple-choice questions.")
                 .arg(layout.multipleChoice.size())}};
}

// Draws over all questions, not just the multiple-choice ones, so each gets the same choices it
// would without matching; number and fluid part find its draw, and two questions sharing both take
// the later one's.
QVector<QStringList> multipleChoiceChoices(const QVector<Question> &questions, const ExportLayout &layout,
                                           quint64 seed)
{
    if (layout.multipleChoice.isEmpty())
        return {};
    const QVector<QStringList> drawn = drawChoices(questions, seed);
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < questions.size(); ++i)
        index.insert(questions.at(i).number + u'\x1f' + questions.at(i).fluid, i);
    QVector<QStringList> choices;
    choices.reserve(layout.multipleChoice.size());
    for (const Question &q : layout.multipleChoice)
        choices.append(drawn.at(index.value(q.number + u'\x1f' + q.fluid)));
    return choices;
}

} // namespace quorbel
