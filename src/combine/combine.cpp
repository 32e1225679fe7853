#include "combine/combine.h"

#include "base/textcodec.h"
#include "base/utf8.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace quorbel {

namespace {

// What the texts add to the file in each of the two encodings the writer chooses from.
struct EncodedLength
{
    qint64 characters = 0; // Windows-1252: one byte a character
    qint64 utf8 = 0;
    bool fitsWindows1252 = true;
    // Whether every text's Windows-1252 bytes are also well-formed UTF-8. The texts
    // are kept apart by ASCII quotes and commas, which no UTF-8 character spans, so
    // this is the same as asking it of the whole file.
    bool windows1252ReadsAsUtf8 = true;

    void add(const QString &text)
    {
        characters += text.size();
        bool ascii = true;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < 0x80) {
                utf8 += 1;
                continue;
            }
            ascii = false;
            if (c < 0x800) {
                utf8 += 2;
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                utf8 += 4;
                ++i;
            } else {
                utf8 += 3;
            }
        }
        if (ascii || !fitsWindows1252)
            return;
        fitsWindows1252 = quorbel::fitsWindows1252(text);
        if (fitsWindows1252 && windows1252ReadsAsUtf8)
            windows1252ReadsAsUtf8 = isValidUtf8(toWindows1252(text));
    }
    void addAscii(qint64 count)
    {
        characters += count;
        utf8 += count;
    }
};

} // namespace

Expected<int> appendQuestionsOf(const QString &path, QVector<Question> &collection, QVector<MediaFile> *media)
{
    const Expected<TestFile> test = readTestFile(path);
    if (!test)
        return test.error();
    // The files of this test, each under its own name in the collection; a name the test's
    // folder refuses stays as written, for the checker to tell of.
    QHash<QString, QString> named;
    if (media) {
        const QString prefix = QString::number(media->size()) + u'/';
        QSet<QString> added;
        for (MediaFile file : testMedia(QFileInfo(path).absolutePath(), test->questions)) {
            // Either slash names the same file, which is written once.
            const QString own = prefix + QString(file.name).replace(u'\\', u'/');
            named.insert(file.name, own);
            file.name = own;
            if (!added.contains(own)) {
                added.insert(own);
                media->append(file);
            }
        }
    }
    for (const Question &question : test->questions) {
        Question taken = question;
        taken.number.clear();
        for (QString *name : {&taken.picture, &taken.sound})
            *name = named.value(*name, *name);
        collection.append(std::move(taken));
    }
    return static_cast<int>(test->questions.size());
}

QString withSingleQuotes(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

QVector<Question> numberedForWriting(const QVector<Question> &collection)
{
    QVector<Question> numbered;
    numbered.reserve(collection.size());
    int number = 0;
    for (const Question &question : collection) {
        Question written{QString::number(++number),
                         withSingleQuotes(question.stationary),
                         withSingleQuotes(question.fluid),
                         withSingleQuotes(question.answer),
                         {},
                         withSingleQuotes(question.category)};
        for (const QString &choice : question.wrongChoices)
            written.wrongChoices.append(withSingleQuotes(choice));
        written.picture = withSingleQuotes(question.picture);
        written.pictureDescription = withSingleQuotes(question.pictureDescription);
        written.sound = withSingleQuotes(question.sound);
        numbered.append(std::move(written));
    }
    return numbered;
}

qint64 combinedTestBytes(const QVector<Question> &collection, const QString &title)
{
    // Four quoted fields, three commas and CR LF make 13 characters besides the texts.
    constexpr qint64 lineFrame = 13;
    // Own wrong choices and categories take four more quoted fields on every line.
    constexpr qint64 ownPartsFrame = 4 * 3;
    const bool ownParts =
        std::any_of(collection.cbegin(), collection.cend(), [](const Question &q) { return hasOwnParts(q); });
    const bool media =
        std::any_of(collection.cbegin(), collection.cend(), [](const Question &q) { return hasMedia(q); });
    constexpr qint64 mediaFrame = 3 * 3;
    EncodedLength length;
    length.add(title);
    length.addAscii(lineFrame + 3 + 8 + 6); // BOT, Question, Answer
    if (ownParts) {
        length.addAscii(ownPartsFrame);
        for (const QString &columnTitle : ownPartsTitles())
            length.add(columnTitle);
    }
    if (media) {
        length.addAscii(mediaFrame);
        for (const QString &columnTitle : mediaTitles())
            length.add(columnTitle);
    }
    qint64 number = 0;
    for (const Question &question : collection) {
        length.addAscii(lineFrame + QString::number(++number).size());
        // A double quote becomes a single one: the same length in either encoding.
        length.add(question.stationary);
        length.add(question.fluid);
        length.add(question.answer);
        if (ownParts) {
            length.addAscii(ownPartsFrame);
            for (int i = 0; i < std::min<int>(kMaxWrongChoices, question.wrongChoices.size()); ++i)
                length.add(question.wrongChoices.at(i));
            length.add(question.category);
        }
        if (media) {
            length.addAscii(mediaFrame);
            length.add(question.picture);
            length.add(question.pictureDescription);
            length.add(question.sound);
        }
    }
    length.addAscii(10); // "EOT",,, and CR LF

    // Text that fits Windows-1252 goes out in it, unless its bytes would read back
    // as UTF-8 (with nothing beyond ASCII both encodings are the same bytes).
    const bool beyondAscii = length.characters != length.utf8;
    if (length.fitsWindows1252 && !(beyondAscii && length.windows1252ReadsAsUtf8))
        return length.characters;
    return 3 + length.utf8; // the byte-order mark and UTF-8
}

Expected<void> checkCombinedSize(const QVector<Question> &collection, const QString &title)
{
    const qint64 bytes = combinedTestBytes(collection, title);
    if (bytes <= maxTestFileBytes)
        return {};
    constexpr double mebibyte = 1024.0 * 1024.0;
    return makeError(Error::Code::TooLarge,
                     QCoreApplication::translate(
                         "Combine",
                         "The combined test is not written: at %1 MiB it would be larger than the %2 MiB "
                         "a test may have, and could not be loaded. Combine fewer or smaller tests.")
                         .arg(bytes / mebibyte, 0, 'f', 1)
                         .arg(maxTestFileBytes / (1024 * 1024)));
}

} // namespace quorbel
