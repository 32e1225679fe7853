#include "checker/checker.h"

#include "base/showntext.h"
#include "base/textcodec.h"
#include "quiz/testloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace quorbel {

namespace {

QString quotedText(const QString &text)
{
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return QCoreApplication::translate("Checker", "Windows-1252 text");
    case TextEncoding::Utf8:
        return QCoreApplication::translate("Checker", "UTF-8 text");
    case TextEncoding::Utf8WithMark:
        return QCoreApplication::translate("Checker", "UTF-8 text with a byte-order mark");
    }
    return QString();
}

QString separatorName(QChar separator)
{
    if (separator == u';')
        return QCoreApplication::translate("Checker", "semicolons");
    if (separator == u'\t')
        return QCoreApplication::translate("Checker", "tabs");
    return QCoreApplication::translate("Checker", "commas");
}

// "the row after it is", "the 3 rows after it are".
QString rowsAfter(int count)
{
    return count == 1 ? QCoreApplication::translate("Checker", "the row after it is")
                      : QCoreApplication::translate("Checker", "the %n rows after it are", nullptr, count);
}

// "line 4", "lines 4 and 9", "lines 4, 9, 12 and 3 more".
QString lineList(const QVector<int> &lines)
{
    constexpr int shown = 3;
    if (lines.size() == 1)
        return QCoreApplication::translate("Checker", "line %1").arg(lines.first());
    QStringList numbers;
    for (int i = 0; i < std::min<int>(shown, lines.size()); ++i)
        numbers << QString::number(lines[i]);
    if (lines.size() > shown)
        //: %1 lists the first line numbers, %n how many more lines there are.
        return QCoreApplication::translate("Checker", "lines %1 and %n more", nullptr,
                                           int(lines.size() - shown))
            .arg(numbers.join(QStringLiteral(", ")));
    const QString last = numbers.takeLast();
    //: %1 lists line numbers separated by commas, %2 the last of them.
    return QCoreApplication::translate("Checker", "lines %1 and %2")
        .arg(numbers.join(QStringLiteral(", ")), last);
}

// The first question with each text, in a table sized from the question count so that
// it never grows.
class FirstWithText
{
public:
    explicit FirstWithText(int count) { m_first.reserve(count); }

    // The question that had text first, or -1 when none had it; a text seen for
    // the first time is taken down as question's.
    int firstOrAdd(QStringView text, int question)
    {
        const auto found = m_first.constFind(text);
        if (found != m_first.cend())
            return *found;
        m_first.insert(text, question);
        return -1;
    }

    // How many different texts were seen.
    qsizetype size() const { return m_first.size(); }

private:
    QHash<QStringView, int> m_first;
};

const char *const kFieldNames[] = {
    QT_TRANSLATE_NOOP("Checker", "question number"), QT_TRANSLATE_NOOP("Checker", "stationary part"),
    QT_TRANSLATE_NOOP("Checker", "fluid part"), QT_TRANSLATE_NOOP("Checker", "answer")};

// The checks that need only the questions, shared by a file and by a test about to be written.
class QuestionChecks
{
public:
    // count is every question of the test; questions may hold only the first MaximumQuestions of them.
    // savedAsRead: the test is written back in the encoding it was read in, UTF-8, so
    // letters outside Windows-1252 change nothing about how it is saved.
    QuestionChecks(const QVector<Question> &questions, int count, const QVector<int> &lines,
                   CheckReport &report, bool savedAsRead = false)
        : m_questions(questions), m_count(count), m_lines(lines), m_report(report), m_savedAsRead(savedAsRead)
    {
    }

    void run()
    {
        const int count = m_count;
        const int loaded = std::min({count, MaximumQuestions, static_cast<int>(m_questions.size())});
        checkCount(count);

        FirstWithText firstWithAnswer(loaded);
        FirstWithText firstWithFluid(loaded);
        // Answers as a student sees them on the choices: line ends and no-break spaces
        // as shown, blanks at the ends unseen on a centred button.
        QHash<QString, int> firstLookingSo;
        firstLookingSo.reserve(loaded);
        QString outside;
        int outsideAt = -1;
        for (int i = 0; i < loaded; ++i) {
            const Question &q = m_questions[i];
            const QString number = QString::number(i + 1);
            if (q.answer.isEmpty()) {
                add(i, Severity::Warning,
                    //: %1 is the number of the question.
                    QCoreApplication::translate("Checker",
                                                "Question %1 has no answer: its right choice is empty.")
                        .arg(number));
            } else {
                const int earlier = firstWithAnswer.firstOrAdd(q.answer, i);
                // True or false, or any answer shared by questions with choices of their own, is meant so.
                if (earlier >= 0 && q.wrongChoices.isEmpty()) {
                    add(i, Severity::Warning,
                        //: %1 and %3 are question numbers, %2 the answer in quotes.
                        QCoreApplication::translate("Checker",
                                                    "Question %1 has the same answer %2 as question %3.")
                            .arg(number, quotedText(q.answer), QString::number(earlier + 1)));
                }
                const QString look = shownText(q.answer).trimmed();
                const auto seen = firstLookingSo.constFind(look);
                if (seen == firstLookingSo.cend()) {
                    firstLookingSo.insert(look, i);
                } else if (earlier < 0) {
                    const QString &other = m_questions[*seen].answer;
                    add(i, Severity::Warning,
                        //: %1 and %3 are question numbers, %2 and %4 answers in quotes.
                        QCoreApplication::translate(
                            "Checker", "Question %1 has the answer %2, which looks the same as the answer %4 "
                                       "of question %3 but differs in blanks or line ends: a student may be "
                                       "offered both, one right and one wrong.")
                            .arg(number, quotedText(q.answer), QString::number(*seen + 1),
                                 quotedText(other)));
                }
            }
            if (!q.fluid.isEmpty()) {
                const int earlier = firstWithFluid.firstOrAdd(q.fluid, i);
                if (earlier >= 0) {
                    add(i, Severity::Warning,
                        QCoreApplication::translate(
                            "Checker", "Question %1 has the same fluid part %2 as question %3; the results "
                                       "record the answer of the last of them for both.")
                            .arg(number, quotedText(q.fluid), QString::number(earlier + 1)));
                }
            }
            if (gatherOutside1252(q, outside) && outsideAt < 0)
                outsideAt = i;
        }
        const qsizetype differentAnswers = firstWithAnswer.size();
        const bool allOwn = std::all_of(m_questions.cbegin(), m_questions.cend(),
                                        [](const Question &q) { return !q.wrongChoices.isEmpty(); });
        if (count >= MinimumQuestions && differentAnswers < 4 && !allOwn) {
            add(-1, Severity::Error,
                differentAnswers == 1
                    ? QCoreApplication::translate(
                          "Checker", "The test has only 1 different answer; each question offers four "
                                     "choices, so at least 4 different answers are needed or "
                                     "choices stay empty.")
                    : QCoreApplication::translate(
                          "Checker",
                          "The test has only %n different answers; each question offers four "
                          "choices, so at least 4 different answers are needed or "
                          "choices stay empty.",
                          nullptr, int(differentAnswers)));
        }
        if (outsideAt >= 0 && !m_savedAsRead) {
            add(outsideAt, Severity::Warning,
                QCoreApplication::translate(
                    "Checker", "%1 cannot be saved in Windows-1252, so the test is saved as UTF-8, "
                               "which some programs show garbled.")
                    .arg(quotedText(outside.left(20))));
        }
    }

private:
    // The question count against the least and the most a test holds.
    void checkCount(int count)
    {
        if (count > MaximumQuestions) {
            add(MaximumQuestions, Severity::Warning,
                QCoreApplication::translate(
                    "Checker",
                    "Question %1 and the %2 after it are ignored: a test holds at most %3 questions.")
                    .arg(MaximumQuestions + 1)
                    .arg(count - MaximumQuestions - 1)
                    .arg(MaximumQuestions));
        }
        if (count < MinimumQuestions) {
            add(-1, Severity::Error,
                (count == 1
                     ? QCoreApplication::translate("Checker",
                                                   "The test has 1 question; a test needs at least %1.")
                     : QCoreApplication::translate(
                           "Checker", "The test has %n questions; a test needs at least %1.", nullptr, count))
                    .arg(MinimumQuestions),
                Topic::QuestionCount);
        }
    }

    // Adds to outside the characters of q that Windows-1252 lacks and it does not hold
    // yet; true when q has any such character.
    static bool gatherOutside1252(const Question &q, QString &outside)
    {
        bool any = false;
        QVector<const QString *> fields{&q.number, &q.stationary, &q.fluid, &q.answer, &q.category};
        for (const QString &choice : q.wrongChoices)
            fields.append(&choice);
        for (const QString *field : std::as_const(fields)) {
            for (const QChar c : *field) {
                // Latin-1 letters are Windows-1252 bytes; only the rest are looked up.
                const char16_t u = c.unicode();
                if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || fitsWindows1252(QString::fromRawData(&c, 1)))
                    continue;
                any = true;
                if (!outside.contains(c))
                    outside += c;
            }
        }
        return any;
    }

    // index is the question's; -1 for the whole test.
    void add(int index, Severity severity, const QString &message, Topic topic = Topic::Other)
    {
        const int line = index >= 0 && index < m_lines.size() ? m_lines[index] : 0;
        m_report.findings.append({line, severity, message, topic});
    }

    const QVector<Question> &m_questions;
    const int m_count;
    const QVector<int> &m_lines;
    CheckReport &m_report;
    const bool m_savedAsRead;
};

// What a test's own wrong choices, categories and rules make of it, and their mistakes.
class OwnPartsChecks
{
public:
    OwnPartsChecks(const QVector<Question> &questions, const TestRules &rules, const QVector<int> &lines,
                   CheckReport &report)
        : m_questions(questions), m_rules(rules), m_lines(lines), m_report(report)
    {
    }

    void run(const QStringList &unknownSettings)
    {
        int withOwn = 0;
        QHash<QString, QVector<int>> categories;
        for (int i = 0; i < m_questions.size(); ++i) {
            const Question &q = m_questions.at(i);
            if (!q.wrongChoices.isEmpty()) {
                ++withOwn;
                checkWrongChoices(i);
            }
            if (!q.category.isEmpty())
                categories[q.category].append(i);
        }
        describe(withOwn, categories);
        for (const QString &setting : unknownSettings)
            add(-1, Severity::Warning,
                //: %1 is the setting as typed. "Time limit: 20", "Draw: 10" and "Draw: 2 per category" are
                //: written in the file as they stand: do not translate them.
                QCoreApplication::translate(
                    "Checker", "The setting %1 on the first row is not understood and is ignored; "
                               "settings read “Time limit: 20” (minutes), “Draw: 10” or "
                               "“Draw: 2 per category”.")
                    .arg(quotedText(setting)));
        checkCategories(categories);
        checkDraw(categories);
    }

private:
    void checkWrongChoices(int i)
    {
        const Question &q = m_questions.at(i);
        QStringList seen;
        for (const QString &choice : q.wrongChoices) {
            if (choice == q.answer) {
                add(i, Severity::Warning,
                    //: %1 is the number of the question, %2 the answer in quotes.
                    QCoreApplication::translate("Checker",
                                                "A wrong choice of question %1 is its answer %2; it "
                                                "is not offered.")
                        .arg(i + 1)
                        .arg(quotedText(q.answer)));
            } else if (!choice.isEmpty() && seen.contains(choice)) {
                add(i, Severity::Warning,
                    QCoreApplication::translate(
                        "Checker", "Question %1 has the wrong choice %2 twice; it is offered once.")
                        .arg(i + 1)
                        .arg(quotedText(choice)));
            }
            seen.append(choice);
        }
        if (q.wrongChoices.size() > kMaxWrongChoices)
            add(i, Severity::Warning,
                QCoreApplication::translate("Checker",
                                            "Question %1 has %2 wrong choices; only the first %3 are kept.")
                    .arg(i + 1)
                    .arg(q.wrongChoices.size())
                    .arg(kMaxWrongChoices));
    }

    void describe(int withOwn, const QHash<QString, QVector<int>> &categories)
    {
        QStringList parts;
        if (withOwn > 0)
            parts << QCoreApplication::translate("Checker", "%n question(s) offer their own wrong choices",
                                                 nullptr, withOwn);
        if (!categories.isEmpty()) {
            QStringList names = categories.keys();
            names.sort();
            for (QString &name : names)
                name = quotedText(name);
            parts << QCoreApplication::translate("Checker", "%n categories (%1)", nullptr, int(names.size()))
                         .arg(names.join(QStringLiteral(", ")));
        }
        const auto counted = [this](QString Question::*file) {
            return static_cast<int>(
                std::count_if(m_questions.cbegin(), m_questions.cend(),
                              [file](const Question &q) { return !(q.*file).isEmpty(); }));
        };
        if (const int pictures = counted(&Question::picture))
            parts << QCoreApplication::translate("Checker", "%n picture(s)", nullptr, pictures);
        if (const int sounds = counted(&Question::sound))
            parts << QCoreApplication::translate("Checker", "%n sound(s)", nullptr, sounds);
        if (m_rules.timeLimitMinutes > 0)
            parts << QCoreApplication::translate("Checker", "a time limit of %n minute(s)", nullptr,
                                                 m_rules.timeLimitMinutes);
        if (m_rules.draw > 0)
            parts << (m_rules.drawPerCategory
                          ? QCoreApplication::translate("Checker",
                                                        "each attempt draws %n question(s) of every category",
                                                        nullptr, m_rules.draw)
                          : QCoreApplication::translate("Checker", "each attempt draws %n question(s)",
                                                        nullptr, m_rules.draw));
        if (parts.isEmpty())
            return;
        add(-1, Severity::Note,
            //: %1 lists what the test has beyond plain questions.
            QCoreApplication::translate("Checker",
                                        "Beyond its questions the test has: %1. An earlier release of "
                                        "Quorbel takes it as a plain test without them.")
                .arg(parts.join(QStringLiteral("; "))));
    }

    // A question without own wrong choices borrows from its category only when the category
    // has three other answers to lend.
    void checkCategories(const QHash<QString, QVector<int>> &categories)
    {
        QStringList names = categories.keys();
        names.sort();
        for (const QString &name : std::as_const(names)) {
            const QVector<int> &members = categories.value(name);
            QSet<QString> answers;
            bool borrows = false;
            for (const int i : members) {
                if (!m_questions.at(i).answer.isEmpty())
                    answers.insert(m_questions.at(i).answer);
                borrows = borrows || m_questions.at(i).wrongChoices.isEmpty();
            }
            if (borrows && answers.size() < 4)
                add(members.constFirst(), Severity::Warning,
                    //: %1 is the category's name in quotes.
                    QCoreApplication::translate(
                        "Checker",
                        "The category %1 has only %n different answer(s), too few to fill a "
                        "question's choices: its questions borrow wrong choices from the whole test.",
                        nullptr, int(answers.size()))
                        .arg(quotedText(name)));
        }
    }

    void checkDraw(const QHash<QString, QVector<int>> &categories)
    {
        if (m_rules.draw <= 0)
            return;
        const int count = static_cast<int>(m_questions.size());
        if (!m_rules.drawPerCategory) {
            if (m_rules.draw >= count)
                add(-1, Severity::Warning,
                    QCoreApplication::translate("Checker",
                                                "Each attempt is to draw %1 questions, but the test "
                                                "has only %2: every attempt has all of them.")
                        .arg(m_rules.draw)
                        .arg(count));
            return;
        }
        const int uncategorised =
            static_cast<int>(std::count_if(m_questions.cbegin(), m_questions.cend(),
                                           [](const Question &q) { return q.category.isEmpty(); }));
        QStringList small;
        for (auto it = categories.cbegin(); it != categories.cend(); ++it)
            if (it.value().size() < m_rules.draw)
                small << quotedText(it.key());
        if (uncategorised > 0 && uncategorised < m_rules.draw)
            small << QCoreApplication::translate("Checker", "the questions without a category");
        small.sort();
        if (!small.isEmpty())
            add(-1, Severity::Warning,
                //: %1 is the number to draw, %2 lists categories.
                QCoreApplication::translate("Checker",
                                            "Each attempt is to draw %1 questions of every category, "
                                            "but these have fewer and give all they have: %2.")
                    .arg(m_rules.draw)
                    .arg(small.join(QStringLiteral(", "))));
    }

    void add(int index, Severity severity, const QString &message)
    {
        const int line = index >= 0 && index < m_lines.size() ? m_lines[index] : 0;
        m_report.findings.append({line, severity, message, Topic::Other});
    }

    const QVector<Question> &m_questions;
    const TestRules &m_rules;
    const QVector<int> &m_lines;
    CheckReport &m_report;
};

// The pictures and sounds the questions name, looked for beside the test; a picture needs
// a description for those who cannot see it.
void checkMedia(const QVector<Question> &questions, const QVector<int> &lines, const QString &folder,
                CheckReport &report)
{
    for (int i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        const int line = i < lines.size() ? lines.at(i) : 0;
        for (const QString *file : {&q.picture, &q.sound}) {
            if (file->isEmpty())
                continue;
            const Expected<QString> found = mediaFilePath(folder, *file);
            if (!found)
                report.findings.append(
                    {line, found.error().code == Error::Code::Failed ? Severity::Error : Severity::Warning,
                     //: %1 is the question's number, %2 why its picture or sound is not taken.
                     QCoreApplication::translate("Checker", "Question %1: %2")
                         .arg(i + 1)
                         .arg(found.error().message)});
        }
        if (!q.picture.isEmpty() && q.pictureDescription.trimmed().isEmpty())
            report.findings.append({line, Severity::Warning,
                                    QCoreApplication::translate(
                                        "Checker", "The picture of question %1 has no description: a student "
                                                   "who cannot see it hears nothing of it.")
                                        .arg(i + 1)});
    }
}

void addRepairs(const QVector<RepairLine> &repairs, CheckReport &report)
{
    struct Kind
    {
        Repair repair;
        Severity severity;
        const char *sentence; // %1 names the lines; translated when told
    };
    static const Kind kinds[] = {
        {Repair::SplitRecord, Severity::Warning,
         QT_TRANSLATE_NOOP(
             "Checker",
             "A question stands over more than one line on %1: a row with fewer than four cells takes the "
             "missing ones from the next line.")},
        {Repair::ExtraColumns, Severity::Warning,
         QT_TRANSLATE_NOOP("Checker", "Text after the fourth column is ignored on %1%2.")},
        {Repair::TextAfterQuote, Severity::Warning,
         QT_TRANSLATE_NOOP("Checker",
                           "Text after a closing double quote is dropped on %1%2: a double quote inside a "
                           "quoted cell ends it there. Write it as two double quotes (\"\") to keep it.")},
        {Repair::QuoteAfterBlank, Severity::Warning,
         QT_TRANSLATE_NOOP(
             "Checker", "A cell begins with a blank before its double quote on %1, so the quotes are read as "
                        "part of its text%2. Write no blank between the separator and the quote.")},
        {Repair::DoubledQuote, Severity::Note,
         QT_TRANSLATE_NOOP("Checker", "Doubled double quotes (\"\") were read as one on %1.")},
        {Repair::EmptyColumns, Severity::Note,
         QT_TRANSLATE_NOOP("Checker", "Empty cells after the fourth column were ignored on %1.")},
        {Repair::EmptyRecord, Severity::Note, QT_TRANSLATE_NOOP("Checker", "Empty rows were skipped on %1.")},
        {Repair::BlankLine, Severity::Note, QT_TRANSLATE_NOOP("Checker", "Blank lines were skipped on %1.")},
    };
    for (const Kind &kind : kinds) {
        QVector<int> lines;
        QString firstText;
        for (const RepairLine &repair : repairs) {
            if (repair.kind != kind.repair)
                continue;
            if (lines.isEmpty())
                firstText = repair.text;
            if (lines.isEmpty() || lines.last() != repair.line)
                lines.append(repair.line);
        }
        if (lines.isEmpty())
            continue;
        QString message = QCoreApplication::translate("Checker", kind.sentence).arg(lineList(lines));
        if (kind.repair == Repair::ExtraColumns || kind.repair == Repair::TextAfterQuote ||
            kind.repair == Repair::QuoteAfterBlank)
            message = message.arg(
                //: Follows "Text after the fourth column is ignored on line 4", "Text after a closing
                //: double quote is dropped on line 4" or "... so the quotes are read as part of its text";
                //: %1 is the first such text.
                QCoreApplication::translate("Checker", ", first %1").arg(quotedText(firstText.left(40))));
        report.findings.append({lines.first(), kind.severity, message});
    }
}

void sortFindings(CheckReport &report)
{
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
}

} // namespace

bool CheckReport::hasErrors() const
{
    return std::any_of(findings.cbegin(), findings.cend(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

int endMarkerField(const Record &record)
{
    for (int field = 0; field < int(record.size()); ++field) {
        if (record[std::size_t(field)] == QLatin1String("EOT"))
            return field;
    }
    return -1;
}

QString questionFieldName(int field)
{
    return field >= 0 && field < 4 ? QCoreApplication::translate("Checker", kFieldNames[field]) : QString();
}

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Note:
        return QCoreApplication::translate("Checker", "note");
    case Severity::Warning:
        return QCoreApplication::translate("Checker", "warning");
    case Severity::Error:
        return QCoreApplication::translate("Checker", "error");
    }
    return QString();
}

CheckReport checkTestFile(const QString &path)
{
    return checkTestFile(readTestFileBytes(path));
}

CheckReport checkTestFile(const TestFileBytes &bytes)
{
    CheckReport report;
    ReadDetails details;
    // The questions past those a test holds are only counted.
    const Expected<TestFile> read = readTestFile(bytes, &details, MaximumQuestions);
    if (!read) {
        const bool notATest = read.error().code == Error::Code::NotATest;
        report.findings.append({notATest ? 1 : 0, Severity::Error, read.error().message});
        const QString first = details.firstRecord[0];
        if (notATest && first != QLatin1String("BOT") &&
            first.trimmed().compare(QLatin1String("BOT"), Qt::CaseInsensitive) == 0) {
            report.findings.append({1, Severity::Error,
                                    QCoreApplication::translate(
                                        "Checker", "Its first cell is %1; a test begins with exactly BOT, in "
                                                   "capitals and without blanks.")
                                        .arg(quotedText(first))});
        }
        return report;
    }
    const TestFile &contents = *read;

    report.isTest = true;
    report.title = contents.title;
    report.questionCount = static_cast<int>(contents.questionCount);
    report.encoding = details.encoding;
    report.separator = details.separator;
    report.findings.append(
        {1, Severity::Note,
         //: %1 is the title, %2 the encoding ("UTF-8 text"), %3 the separator ("commas").
         (report.questionCount == 1
              ? QCoreApplication::translate("Checker",
                                            "A test titled %1 with 1 question, read as %2; its fields are "
                                            "separated by %3.")
              : QCoreApplication::translate("Checker",
                                            "A test titled %1 with %n questions, read as %2; its fields are "
                                            "separated by %3.",
                                            nullptr, report.questionCount))
             .arg(quotedText(contents.title),
                  details.utf16 ? QCoreApplication::translate("Checker", "UTF-16 text with a byte-order mark")
                                : encodingName(details.encoding),
                  separatorName(details.separator))});

    // A file already in UTF-8 needs no word about letters Windows-1252 lacks; UTF-16 is
    // read, never written, so its test is saved as any other would be.
    const bool inUtf8 = !details.utf16 && details.encoding != TextEncoding::Windows1252;
    QuestionChecks(contents.questions, report.questionCount, details.questionLines, report, inUtf8).run();
    OwnPartsChecks(contents.questions, contents.rules, details.questionLines, report)
        .run(details.unknownSettings);
    if (contents.media)
        checkMedia(contents.questions, details.questionLines, QFileInfo(bytes.path).absolutePath(), report);
    addRepairs(details.repairs, report);

    if (!contents.endRecordFound) {
        report.findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate("Checker",
                                         "The file has no end record (EOT in the first column); the test "
                                         "runs to the end of the file.")});
    } else if (details.endRecord[0] != QLatin1String("EOT")) {
        // An "EOT" typed into a question's cells ends the test there without a word.
        const int field = endMarkerField(details.endRecord);
        const int after = details.recordsAfterEnd;
        QString message;
        if (details.endLine == 1 && contents.questions.isEmpty()) {
            message =
                //: %1 is "The title" or "A cell of the first row"; %2 is empty or ": the row after it is not
                //: read".
                QCoreApplication::translate("Checker",
                                            "%1 is exactly “EOT”, which ends the test before its first "
                                            "question%2.")
                    .arg(field == 1 ? QCoreApplication::translate("Checker", "The title")
                                    : QCoreApplication::translate("Checker", "A cell of the first row"),
                         after > 0
                             ? QCoreApplication::translate("Checker", ": %1 not read").arg(rowsAfter(after))
                             : QString());
        } else {
            message =
                //: %1 is a part of a question ("stationary part"); %2 is "is" or "and the row after it is".
                QCoreApplication::translate(
                    "Checker", "The %1 is exactly “EOT”, which ends the test here: this question "
                               "%2 not read.")
                    .arg(questionFieldName(field),
                         after > 0
                             ? QCoreApplication::translate("Checker", "and %1").arg(rowsAfter(after))
                             : QCoreApplication::translate("Checker", "is", "this question ... not read"));
        }
        report.findings.append({details.endLine, Severity::Error, message, Topic::EndMarker});
    } else if (details.recordsAfterEnd > 0) {
        report.findings.append(
            {details.endLine, Severity::Warning,
             //: %1 is "the row after it is" or "the 3 rows after it are".
             QCoreApplication::translate("Checker", "The test ends here, at EOT; %1 not read.")
                 .arg(rowsAfter(details.recordsAfterEnd))});
    }
    sortFindings(report);
    return report;
}

CheckReport checkQuestions(const QString &title, const QVector<Question> &questions, const TestRules &rules,
                           const QVector<int> &lines)
{
    CheckReport report;
    report.isTest = true;
    report.title = title;
    report.questionCount = static_cast<int>(questions.size());
    if (title == QLatin1String("EOT")) {
        report.findings.append(
            {0, Severity::Error,
             QCoreApplication::translate("Checker", "The title is exactly “EOT”, which would end the test "
                                                    "before its first question."),
             Topic::EndMarker});
    }
    for (int i = 0; i < questions.size(); ++i) {
        const Question &q = questions[i];
        const QString *fields[] = {&q.number, &q.stationary, &q.fluid, &q.answer};
        for (int field = 0; field < 4; ++field) {
            if (*fields[field] == QLatin1String("EOT")) {
                report.findings.append(
                    {lines.value(i), Severity::Error,
                     //: %1 is a part of a question ("fluid part"), %2 its number.
                     QCoreApplication::translate(
                         "Checker", "The %1 of question %2 is exactly “EOT”, which would end the "
                                    "test there.")
                         .arg(questionFieldName(field))
                         .arg(i + 1),
                     Topic::EndMarker});
            }
        }
    }
    QuestionChecks(questions, static_cast<int>(questions.size()), lines, report).run();
    OwnPartsChecks(questions, rules, lines, report).run({});
    if (!fitsWindows1252(title)) {
        report.findings.append(
            {0, Severity::Warning,
             QCoreApplication::translate(
                 "Checker", "The title cannot be saved in Windows-1252, so the test is saved as UTF-8.")});
    }
    return report;
}

QStringList findingsToTell(const QVector<Finding> &findings, int maxLines)
{
    QVector<Finding> told;
    for (const Finding &finding : findings) {
        if (finding.severity != Severity::Note)
            told.append(finding);
    }
    std::stable_sort(told.begin(), told.end(), [](const Finding &a, const Finding &b) {
        if (a.severity != b.severity)
            return a.severity == Severity::Error;
        return a.line < b.line;
    });
    QStringList lines;
    const int shown = told.size() > maxLines ? std::max(0, maxLines - 1) : static_cast<int>(told.size());
    for (int i = 0; i < shown; ++i) {
        const Finding &finding = told.at(i);
        lines << (finding.line > 0 ? QCoreApplication::translate("Checker", "Line %1: %2")
                                         .arg(finding.line)
                                         .arg(finding.message)
                                   : finding.message);
    }
    const int more = static_cast<int>(told.size()) - shown;
    if (more > 0) {
        lines << (more == 1 ? QCoreApplication::translate("Checker",
                                                          "1 more finding; quorbel --check lists them all.")
                            : QCoreApplication::translate("Checker",
                                                          "%n more findings; quorbel --check lists them all.",
                                                          nullptr, more));
    }
    return lines;
}

namespace {
QString bulleted(const QStringList &lines)
{
    QStringList bullets;
    for (const QString &line : lines)
        bullets << QStringLiteral("\u2022 ") + line;
    return bullets.join(u'\n');
}
} // namespace

QString pickedTestMessage(const TestFileBytes &picked, const QString &refusal)
{
    if (refusal.isEmpty())
        return QString();
    const CheckReport report = checkTestFile(picked);
    // The refusal already names the file and the count it falls short by.
    QVector<Finding> beyond;
    for (const Finding &finding : report.findings) {
        if (finding.topic != Topic::QuestionCount && finding.message != refusal)
            beyond.append(finding);
    }
    const QStringList lines = findingsToTell(beyond);
    if (lines.isEmpty())
        return refusal;
    //: %1 is why the test was refused, %2 a list of further findings.
    return QCoreApplication::translate("Checker", "%1\n\nThe test checker also found:\n%2")
        .arg(refusal, bulleted(lines));
}

namespace {
// A line's cells as a spreadsheet would show them: split at commas, semicolons and
// tabs alike, quotes and blanks around each cell taken off. Only for guessing what
// a file was meant to be, never for reading a test.
QStringList looseCells(const QString &line)
{
    static const QRegularExpression separators(QStringLiteral("[,;\t]"));
    QStringList cells = line.split(separators);
    for (QString &cell : cells) {
        cell = cell.trimmed();
        if (cell.size() >= 2 && cell.startsWith(u'"') && cell.endsWith(u'"'))
            cell = cell.mid(1, cell.size() - 2).trimmed();
    }
    return cells;
}

bool isLooseBegin(const QString &cell)
{
    return cell.compare(QLatin1String("BOT"), Qt::CaseInsensitive) == 0;
}

// The index of the first cell that is not empty, or -1.
qsizetype firstFilledCell(const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (!cells.at(i).isEmpty())
            return i;
    }
    return -1;
}
} // namespace

std::optional<QString> spreadsheetTestProblem(const QString &path)
{
    // A begin row far down the file is no longer a test someone meant to take.
    constexpr qint64 headBytes = 64 * 1024;
    constexpr int headLines = 8;
    // Only an ordinary file is looked into: a named pipe, even behind a link that a
    // file list shows, would hold the caller until something wrote into it.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(headBytes);
    if (head.isEmpty())
        return std::nullopt;

    // UTF-16 with its mark is read as a test, so the encoding is never what keeps
    // such a file out: it is looked at as its text, like any other.
    const bool littleEndian = head.startsWith("\xFF\xFE");
    QString text;
    if (littleEndian || head.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        text = decoder.decode(QByteArrayView(head).sliced(2));
    } else {
        text = decodeText(head);
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd).mid(0, headLines + 1);
    // A first line "sep=X" that the reader takes for the separator's name is passed
    // over, as the reader passes over it; the lines keep their numbers.
    static const QRegularExpression separatorLine(QStringLiteral("^sep=[\\x{1}-\\x{21}\\x{23}-\\x{7F}]$"));
    int linesAbove = 0;
    if (!lines.isEmpty() && separatorLine.match(lines.first()).hasMatch()) {
        lines.removeFirst();
        linesAbove = 1;
    }
    lines = lines.mid(0, headLines);
    const QStringList first = looseCells(lines.value(0));

    // The first cell as typed: up to the first separator, quotes taken off, blanks kept.
    static const QRegularExpression separators(QStringLiteral("[,;\t]"));
    QString firstCell = lines.value(0).section(separators, 0, 0);
    if (firstCell.trimmed().startsWith(u'"'))
        firstCell = RecordReader(firstCell.trimmed()).next()[0];
    if (isLooseBegin(first.value(0))) {
        return QCoreApplication::translate(
                   "Checker", "Its first cell is %1; a test begins with exactly BOT, in capitals and without "
                              "blanks.")
            .arg(quotedText(firstCell));
    }
    const qsizetype filled = firstFilledCell(first);
    if (filled > 0 && isLooseBegin(first.at(filled))) {
        //: %1 is a spreadsheet column's letter.
        return QCoreApplication::translate(
                   "Checker", "Its BOT row begins in column %1; a test stands in columns A to D, with BOT in "
                              "the first cell.")
            .arg(QChar(char16_t(u'A' + std::min<qsizetype>(filled, 25))));
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = looseCells(lines.at(i));
        const qsizetype at = firstFilledCell(cells);
        if (at < 0 || !isLooseBegin(cells.at(at)))
            continue;
        bool emptyAbove = true;
        for (int j = 0; j < i && emptyAbove; ++j)
            emptyAbove = firstFilledCell(looseCells(lines.at(j))) < 0;
        if (emptyAbove) {
            return i == 1
                       ? QCoreApplication::translate(
                             "Checker", "It begins with 1 empty row; a test begins with its BOT row on the "
                                        "first line.")
                       : QCoreApplication::translate(
                             "Checker",
                             "It begins with %n empty rows; a test begins with its BOT row on the "
                             "first line.",
                             nullptr, i);
        }
        if (i == 1 && lines.at(0).trimmed().startsWith(QLatin1String("sep="), Qt::CaseInsensitive)) {
            return QCoreApplication::translate(
                       "Checker", "Its first line %1 is a note for spreadsheet programs; delete that line so "
                                  "that the file begins with its BOT row.")
                .arg(quotedText(lines.at(0).trimmed()));
        }
        return QCoreApplication::translate(
                   "Checker",
                   "Its BOT row is on line %1, below other rows; a test begins with its BOT row on "
                   "the first line, so delete the rows above it.")
            .arg(i + 1 + linesAbove);
    }
    return std::nullopt;
}

} // namespace quorbel
