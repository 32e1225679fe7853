// Anki and Quizlet text: front, separator, back; "#key:value" header lines.
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/readers.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorbel {

namespace {

// Maps the value of a "#separator:" header to a character. A named separator is matched whatever
// its case or surrounding spaces, a value one character long is taken as the separator itself, and
// anything else, including an empty value, falls back to a tab. So "Comma" gives ',' and " tab "
// gives a tab.
QChar separatorFromHeader(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("tab"))
        return u'\t';
    if (v == QLatin1String("comma"))
        return u',';
    if (v == QLatin1String("semicolon"))
        return u';';
    if (v == QLatin1String("space"))
        return u' ';
    if (v == QLatin1String("pipe"))
        return u'|';
    if (v == QLatin1String("colon"))
        return u':';
    return v.size() == 1 ? v.at(0) : QChar(u'\t');
}

// Fields of one record from text[pos]; a field in double quotes may hold separators and line breaks.
QStringList readCardRecord(const QString &text, qsizetype &pos, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    // Reads until an unquoted line break or the end of the text and leaves pos just past that
    // break, so the caller's next call starts at the next record. A quote left open runs to the
    // end of the text and takes every later line into this field.
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote, so "a""b" yields a"b. A
            // single quote closes the quoting, and any characters after it, up to the separator,
            // are added to the same field.
            if (c == u'"') {
                if (pos < text.size() && text.at(pos) == u'"') {
                    field += u'"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // Only a quote that opens a field starts quoting; a quote in the middle of a field, as in
        // 5" disk, stays an ordinary character.
        if (fieldStart && c == u'"') {
            quoted = true;
            fieldStart = false;
            continue;
        }
        if (c == separator) {
            fields << field;
            field.clear();
            fieldStart = true;
            continue;
        }
        // A CR LF pair is consumed as one break, so Windows line ends leave no empty record
        // behind.
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && pos < text.size() && text.at(pos) == u'\n')
                ++pos;
            break;
        }
        field += c;
        fieldStart = false;
    }
    // The last field is pushed even when empty, so a blank line yields one empty field and
    // "a\tb\t" yields three fields.
    fields << field;
    return fields;
}

// Returns the text unchanged when it would read back the same, otherwise wraps it in quotes with
// each inner quote doubled. The text say "hi" is written as "say ""hi""", which readCardRecord
// turns back into say "hi".
QString cardField(const QString &text, QChar separator)
{
    // A front beginning with "#" would read as a header line.
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r') &&
        !text.startsWith(u'#'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

// What the header lines of a file tell: how its records are laid out.
struct CardHeaders
{
    // Stays null unless a "#separator:" header sets it; readCardHeaders then guesses one from the
    // records.
    QChar separator;
    bool html = false;
    QList<int> metaColumns; // 0-based: the guid, note type, deck and tags, no side of the card
    qsizetype end = 0;      // where the records begin
    int line = 1;           // the line they begin on
};

CardHeaders readCardHeaders(const QString &text, ConversionBuilder &builder)
{
    CardHeaders headers;
    // pos aliases headers.end, so advancing it over the header lines also records where the
    // records begin.
    qsizetype &pos = headers.end;
    // Header lines are read only while each one starts with "#" at its very first character. The
    // first line that does not ends the headers, and later "#" lines are skipped by readCards as
    // comments.
    while (pos < text.size() && text.at(pos) == u'#') {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = text.size();
        // The key is the text before the first colon and the value is everything after it, so
        // "#deck:Verbs: irregular" gives the key "deck" and the value "Verbs: irregular". A line
        // with no colon gives an empty value.
        const QString header = text.mid(pos + 1, end - pos - 1).trimmed();
        const QString key = header.section(u':', 0, 0).trimmed().toLower();
        const QString value = header.section(u':', 1);
        if (key == QLatin1String("separator")) {
            headers.separator = separatorFromHeader(value);
        } else if (key == QLatin1String("html")) {
            headers.html = value.trimmed().toLower() == QLatin1String("true");
        } else if (key == QLatin1String("tags column") || key == QLatin1String("guid column") ||
                   key == QLatin1String("notetype column") || key == QLatin1String("deck column")) {
            // Anki counts its columns from 1.
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            // Column 3 is stored as index 2. A value that is not a positive number adds no column,
            // yet the note is still given.
            if (number && column > 0)
                headers.metaColumns << column - 1;
            builder.note(headers.line, QCoreApplication::translate(
                                           "Formats", "The column named by \u201C#%1\u201D is not kept.")
                                           .arg(key));
        } else if (key == QLatin1String("deck")) {
            builder.setTitle(value.trimmed());
        }
        // For a last line with no line feed, end is text.size() and pos passes it by one, which
        // still ends the loop.
        pos = end + 1;
        ++headers.line;
    }
    // Without a header the separator is guessed from the first 4096 characters of the records: a
    // tab anywhere wins, then a semicolon, else a comma. So "a;b\tc" gives a tab.
    if (headers.separator.isNull()) {
        const QString sample = text.mid(pos, 4096);
        headers.separator = sample.contains(u'\t')  ? QChar(u'\t')
                            : sample.contains(u';') ? QChar(u';')
                                                    : QChar(u',');
    }
    return headers;
}

} // namespace

Expected<Conversion> readCards(const QByteArray &bytes, const QString &sourceName)
{
    // Decodes the bytes, reads the headers, then reads records from where the headers end and
    // hands each card to the builder; finish adds the closing findings.
    ConversionBuilder builder(sourceName);
    const QString text = decodeTextFile(bytes, builder, Encoding::AsFound);
    const CardHeaders headers = readCardHeaders(text, builder);
    qsizetype pos = headers.end;
    int line = headers.line;
    const QChar separator = headers.separator;
    const bool html = headers.html;
    bool extraColumns = false;
    while (pos < text.size()) {
        // line counts source lines from 1 and is kept in step with pos, so each warning names the
        // line its record starts on.
        const int recordLine = line;
        // A line that begins with "#" among the cards is a comment; a front that begins
        // so is written in quotes.
        if (text.at(pos) == u'#') {
            const qsizetype end = text.indexOf(u'\n', pos);
            pos = end < 0 ? text.size() : end + 1;
            ++line;
            continue;
        }
        const qsizetype start = pos;
        QStringList fields = readCardRecord(text, pos, separator);
        // Adds the line feeds the record consumed, including those inside quoted fields. A record
        // with one quoted line break that ends in a line feed covers two lines and adds 2.
        line += static_cast<int>(QStringView(text).mid(start, pos - start).count(u'\n'));
        // A blank or whitespace-only line gives a single empty field and is skipped without a
        // finding.
        if (fields.size() == 1 && fields.first().trimmed().isEmpty())
            continue;
        // The note's own fields, without the columns the headers name for Anki's bookkeeping.
        for (qsizetype column = fields.size() - 1; column >= 0; --column)
            if (headers.metaColumns.contains(int(column)))
                fields.removeAt(column);
        // The fields are counted after the meta columns are removed, so a line holding only a guid
        // and a front still counts as having no back.
        if (fields.size() < 2) {
            builder.warn(recordLine,
                         QCoreApplication::translate("Formats", "A line without a back side is skipped."));
            continue;
        }
        // This is reached only with at least two fields, so begin() + 2 is in range. Only
        // non-blank third and later fields set the flag, and the note is given once at the end,
        // not per line.
        extraColumns = extraColumns || std::any_of(fields.begin() + 2, fields.end(),
                                                   [](const QString &f) { return !f.trimmed().isEmpty(); });
        QString front = fields.at(0);
        QString back = fields.at(1);
        // With "#html:true" both sides are turned into plain text. Images or markup dropped from
        // either side are reported on the record's line.
        if (html) {
            const PlainText f = htmlToPlainText(front);
            const PlainText b = htmlToPlainText(back);
            if (f.hadImage || b.hadImage)
                builder.warn(recordLine,
                             QCoreApplication::translate(
                                 "Formats", "An image on the card is dropped: Quorbel shows text only."));
            if (f.hadMarkup || b.hadMarkup)
                builder.note(recordLine,
                             QCoreApplication::translate(
                                 "Formats", "The formatting of the card (bold, italics, links, ...) is "
                                            "dropped: Quorbel shows plain text."));
            front = f.text;
            back = b.text;
        }
        // The stationary part is always empty, so a card is read as fluid part and answer only.
        // add trims both and skips a card whose answer is empty.
        builder.add(recordLine, QString(), front, back);
    }
    if (extraColumns)
        builder.note(0, QCoreApplication::translate(
                            "Formats", "Columns after the second (tags, further fields) are not kept."));
    return builder.finish();
}

// Scores how likely the sniffed start is card text: 70 when it opens with a known Anki header, 20
// for text without markup that contains a tab, and 0 otherwise. The header prefixes are the same
// ones detectFormat tests.
int recogniseCards(const Sniff &sniff)
{
    const QString &start = sniff.start;
    if (start.startsWith(QLatin1String("#separator:")) || start.startsWith(QLatin1String("#html:")) ||
        start.startsWith(QLatin1String("#notetype")) || start.startsWith(QLatin1String("#deck")))
        return 70;
    return !sniff.markup && start.contains(u'\t') ? 20 : 0;
}

Expected<Written> writeCards(const QString &, const QVector<Question> &given, const ExportOptions &)
{
    // If preparedForExport fails, its error is returned; otherwise its findings are carried into
    // the result.
    const Expected<Prepared> prepared = preparedForExport(given);
    if (!prepared)
        return prepared.error();
    const QVector<Question> &questions = prepared->questions;
    QVector<Finding> findings = prepared->findings;
    // Both headers are written so a reader need not guess: a tab separator and plain text, which
    // readCards honours when reading the file back.
    QStringList lines{QStringLiteral("#separator:tab"), QStringLiteral("#html:false")};
    // The front is the stationary part joined to the trimmed fluid part with no space between
    // them. Stationary "2 + 2 = " and fluid " ?" give "2 + 2 = ?". cardField quotes each side only
    // when needed.
    for (const Question &q : questions)
        // Without the spaces around the fluid part and the answer, as the note on them says.
        lines << cardField(q.stationary + q.fluid.trimmed(), u'\t') + u'\t' +
                     cardField(q.answer.trimmed(), u'\t');
    // The note on stationary parts is added only when some question has one.
    if (std::any_of(questions.begin(), questions.end(),
                    [](const Question &q) { return !q.stationary.isEmpty(); }))
        findings.append(
            {0, Severity::Note,
             QCoreApplication::translate(
                 "Formats", "A card has a front and a back: the stationary part is written in front of the "
                            "fluid part, and read back, it is all fluid part.")});
    findings.append(
        {0, Severity::Note,
         QCoreApplication::translate(
             "Formats", "Cards have no wrong choices: a program that quizzes from them makes its own.")});
    findings += noteOwnPartsLost(questions, QCoreApplication::translate("Formats", "Anki or Quizlet text"),
                                 false, false);
    return Written{utf8Lines(lines), findings};
}

} // namespace quorbel
