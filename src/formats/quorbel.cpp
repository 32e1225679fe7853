// Quorbel's own test file, as one format among the others.
#include "formats/readers.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace quorbel {

// Refuses, before changing anything, when the title or any text a question's record holds is
// exactly the end record. Then it works on a copy, turning each double quote into a single one and
// counting the questions changed, not the quotes.
Expected<TestFields> testFileFields(const QString &title, const QVector<Question> &questions)
{
    if (isEndRecord({title, QString(), QString(), QString()}))
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "The title is exactly “EOT”, which would "
                                                                "end the test at once: nothing is written."));
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        // The own parts are fields of the question's record too.
        bool ends = isEndRecord({q.number, q.stationary, q.fluid, q.answer}) || isEndRecord({q.category});
        for (const QString &choice : q.wrongChoices)
            ends = ends || isEndRecord({choice});
        if (ends)
            return makeError(Error::Code::Failed,
                             QCoreApplication::translate("Formats",
                                                         "A text of question %1 is exactly “EOT”, which "
                                                         "would end the test there: nothing is written.")
                                 .arg(i + 1));
    }
    QVector<Question> safe = questions;
    int changed = 0;
    for (Question &q : safe) {
        bool quoted = false;
        QVector<QString *> texts{&q.number,  &q.stationary,         &q.fluid, &q.answer, &q.category,
                                 &q.picture, &q.pictureDescription, &q.sound};
        for (QString &choice : q.wrongChoices)
            texts.append(&choice);
        for (QString *text : std::as_const(texts)) {
            if (text->contains(u'"')) {
                text->replace(u'"', u'\'');
                quoted = true;
            }
        }
        // A question with quotes in three of its texts counts once: changed grows by 1, not 3.
        changed += quoted ? 1 : 0;
    }
    TestFields fields;
    fields.title = title;
    // The title's quotes get a note of their own, apart from the questions' count.
    const bool titleQuoted = fields.title.contains(u'"');
    fields.title.replace(u'"', u'\'');
    if (changed > 0)
        fields.findings.append(
            {0, Severity::Note,
             QCoreApplication::translate("Formats",
                                         "Double quotes in the texts of %1 question(s) are written as single "
                                         "quotes: a field of a Quorbel test cannot hold one.")
                 .arg(changed)});
    if (titleQuoted)
        fields.findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "Double quotes in the title are written as single quotes: a field of a "
                            "Quorbel test cannot hold one.")});
    fields.questions = safe;
    return fields;
}

// Scores how surely the file's start is a Quorbel test: 80 for a begin record, quoted or bare or
// after Excel's separator line; 10 for a ".csv" that is not markup, as a weak guess; otherwise 0.
int recogniseQuorbel(const Sniff &sniff)
{
    if (sniff.start.startsWith(QLatin1String("\"BOT\"")) || sniff.start.startsWith(QLatin1String("BOT")))
        return 80;
    // Excel's line naming the separator, before the begin record.
    static const QRegularExpression excelSeparator(QStringLiteral("^sep=.\r?\n\"?BOT"));
    // "sep=;\r\nBOT" and "sep=,\n\"BOT" both match: any one separator character, with either line
    // end.
    if (excelSeparator.match(sniff.start).hasMatch())
        return 80;
    return sniff.suffix == QLatin1String("csv") && !sniff.markup ? 10 : 0;
}

// Hands the bytes to the test file reader with the source name as its path; the title, questions
// and rules are taken over as read.
Expected<Conversion> readQuorbel(const QByteArray &bytes, const QString &sourceName)
{
    // As large a file as a test file may be, and refused in the words the test reader uses.
    if (bytes.size() > maxTestFileBytes)
        return makeError(
            Error::Code::TooLarge,
            QCoreApplication::translate("TestFile",
                                        "%1 is not read: at more than %2 MiB it is far larger than any test.")
                .arg(QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(sourceName)),
                     QString::number(maxTestFileBytes / (1024 * 1024))));
    TestFileBytes read;
    read.path = sourceName;
    read.bytes = bytes;
    const Expected<TestFile> contents = readTestFile(read);
    if (!contents)
        return contents.error();
    Conversion conversion;
    conversion.title = contents->title;
    conversion.questions = contents->questions;
    conversion.rules = contents->rules;
    // Found now, through the folder the test lies in, so that a writer reads nothing else;
    // bytes from nowhere have no folder, and the working folder is none of theirs.
    if (QFileInfo(sourceName).isFile())
        conversion.media = testMedia(QFileInfo(sourceName).absolutePath(), conversion.questions);
    return conversion;
}

// The field checks come first, so a title of "EOT" is refused even with no questions, and the
// quote notes travel with the written bytes.
Expected<Written> writeQuorbel(const QString &title, const QVector<Question> &questions,
                               const ExportOptions &options)
{
    Expected<TestFields> fields = testFileFields(title, questions);
    if (!fields)
        return fields.error();
    if (fields->questions.isEmpty())
        return makeError(Error::Code::Failed,
                         QCoreApplication::translate("Formats", "There are no questions to write."));
    // The rules come from the export options, not from the questions.
    return Written{formatTestFile(fields->title, fields->questions, options.rules), fields->findings};
}

} // namespace quorbel
