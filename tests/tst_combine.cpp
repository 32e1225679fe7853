/*
 * Tests for making a new test out of questions. They check four things. First, that the size
 * estimate combinedTestBytes equals the byte length formatTestFile really produces. Second, that
 * checkCombinedSize refuses exactly the files readTestFile would refuse as too large. Third, that
 * saveNewTest writes a cleaned file name into the folder tree's new-test folder or returns a
 * Refused or CannotWrite error naming why. Fourth, that combining tests carries their pictures and
 * sounds into a media folder beside the new file. Cases build questions with small helpers, work
 * inside a QTemporaryDir, and compare against the writer's own output instead of fixed bytes.
 */
#include "combine/combine.h"
#include "combine/newtest.h"
#include "environment/foldertree.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorbel;

// QtTest runs each slot in turn; a slot ending in _data fills the rows that the slot of the same
// name then runs once per row.
class TestCombine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countsBytesAsTheWriterWritesThem_data();
    void countsBytesAsTheWriterWritesThem();
    void refusesOnlyWhatTheLoaderWouldRefuse_data();
    void refusesOnlyWhatTheLoaderWouldRefuse();
    void saveNewTestWritesOrSaysWhy_data();
    void saveNewTestWritesOrSaysWhy();
    void saveNewTestRefusesACombinedTestTooLarge();
    void saveNewTestTellsAFailedWrite();
    void combiningTakesMediaAlong();
};

namespace {

// Builds questions three texts at a time, as stationary part, fluid part and answer, with an empty
// number; six texts make two questions.
QVector<Question> collectionOf(const QStringList &texts)
{
    QVector<Question> collection;
    // The i + 2 bound drops a trailing group shorter than three, so seven texts still make only
    // two questions.
    for (qsizetype i = 0; i + 2 < texts.size(); i += 3)
        collection.append({QString(), texts.at(i), texts.at(i + 1), texts.at(i + 2)});
    return collection;
}

} // namespace

void TestCombine::countsBytesAsTheWriterWritesThem_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QVector<Question>>("collection");
    // The smallest case: no title text and no questions, where the estimate and the writer must
    // still agree.
    QTest::addRow("empty") << QString() << QVector<Question>();
    QTest::addRow("ASCII") << QStringLiteral("Capitals")
                           << collectionOf({QStringLiteral("The Capital of : "), QStringLiteral("Alabama"),
                                            QStringLiteral("Montgomery")});
    // Every character here fits Windows-1252 at one byte each, while in UTF-8 é takes two bytes
    // and € three, so the estimate must count in whichever encoding the writer picks.
    QTest::addRow("Windows-1252") << QStringLiteral("Café €")
                                  << collectionOf({QStringLiteral("¿"), QStringLiteral("Zürich"), QString()});
    // Ω and 首都 lie outside Windows-1252, and the emoji is one character but two QString units and
    // four UTF-8 bytes, so a count by string length would come out short.
    QTest::addRow("needs UTF-8") << QStringLiteral("Mix")
                                 << collectionOf({QStringLiteral("Ωmega"), QStringLiteral("\U0001F600"),
                                                  QStringLiteral("首都")});
    // Fits Windows-1252, but those bytes would read back as UTF-8 "é".
    QTest::addRow("reads as UTF-8") << QStringLiteral("Ã©")
                                    << collectionOf({QString(), QString(), QString()});
    // Only the title is text that would read back differently; the é in the question fits
    // Windows-1252, so the choice of encoding has to weigh every part together.
    QTest::addRow("only one part reads as UTF-8")
        << QStringLiteral("Ã©") << collectionOf({QStringLiteral("é"), QString(), QString()});
    // Double quotes inside a field and as a whole field, so whatever the writer does with quotes
    // is counted the same way.
    QTest::addRow("quotes") << QStringLiteral("Q")
                            << collectionOf(
                                   {QStringLiteral("say \"hi\""), QStringLiteral("\""), QStringLiteral("a")});
    // Each question is given the number 99, yet the row is named for four-digit numbers:
    // renumbered for writing, 1200 questions run to 1200, and those digits have to be counted.
    QVector<Question> many;
    for (int i = 0; i < 1200; ++i)
        many.append(
            {QStringLiteral("99"), QStringLiteral("S"), QStringLiteral("F%1").arg(i), QStringLiteral("A")});
    QTest::addRow("numbers of four digits") << QStringLiteral("Many") << many;
    // Own wrong choices and categories add four columns to every line, the first row's titles included;
    // a fourth wrong choice has no column and is not written.
    QVector<Question> own =
        collectionOf({QStringLiteral("Is it : "), QStringLiteral("1 + 1 = 2"), QStringLiteral("True")});
    // Four own wrong choices, one in quotes and one with ü, and a category with ä; only three
    // wrong choices have columns, so Metz must add nothing to the count.
    own.append({QString(),
                QStringLiteral("Capital of : "),
                QStringLiteral("France"),
                QStringLiteral("Paris"),
                {QStringLiteral("Lyon"), QStringLiteral("\"Nice\""), QStringLiteral("Zürich"),
                 QStringLiteral("Metz")},
                QStringLiteral("Städte")});
    // One own wrong choice and no category: the unused columns of this line still exist and are
    // counted.
    own.append({QString(),
                QStringLiteral("Is it : "),
                QStringLiteral("2 + 2 = 5"),
                QStringLiteral("False"),
                {QStringLiteral("True")}});
    QTest::addRow("own wrong choices and categories") << QStringLiteral("Own") << own;
}

// Both sides number the questions through numberedForWriting, so the only thing compared is the
// estimate against the bytes the formatter really makes.
void TestCombine::countsBytesAsTheWriterWritesThem()
{
    QFETCH(QString, title);
    QFETCH(QVector<Question>, collection);
    QCOMPARE(combinedTestBytes(collection, title),
             formatTestFile(title, numberedForWriting(collection)).size());
}

// The padding fills the fluid part up to the limit plus excess; Ω takes two UTF-8 bytes, so only
// even excesses can be reached with it, hence 0 and 2.
void TestCombine::refusesOnlyWhatTheLoaderWouldRefuse_data()
{
    QTest::addColumn<QString>("padding");
    QTest::addColumn<qint64>("excess");
    QTest::addRow("at the limit") << QStringLiteral("x") << qint64(0);
    QTest::addRow("one byte over") << QStringLiteral("x") << qint64(1);
    QTest::addRow("UTF-8 at the limit") << QStringLiteral("Ω") << qint64(0);
    QTest::addRow("UTF-8 two bytes over") << QStringLiteral("Ω") << qint64(2);
}

// The combined test is refused exactly when the loader would refuse the file it makes.
void TestCombine::refusesOnlyWhatTheLoaderWouldRefuse()
{
    QFETCH(QString, padding);
    QFETCH(qint64, excess);
    const QString title = QStringLiteral("Big");
    QVector<Question> collection = collectionOf({QStringLiteral("S"), padding, QStringLiteral("A")});
    // Bytes each padding character adds: 1 for x, 2 for Ω.
    const qint64 perCharacter = padding.toUtf8().size() == 1 ? 1 : 2;
    // The size with exactly one padding character as the fluid part, the point the exact fill is
    // worked out from.
    const qint64 base = combinedTestBytes(collection, title);
    // base already holds one copy, so (target − base) / perCharacter more, plus that one, hits the
    // target. With x, base 100 and target 110 give 11 copies: 100 − 1 + 11 = 110. With Ω, the same
    // numbers give 6 copies: 100 − 2 + 12 = 110.
    collection[0].fluid = padding.repeated((maxTestFileBytes + excess - base) / perCharacter + 1);
    QCOMPARE(combinedTestBytes(collection, title), maxTestFileBytes + excess);

    // checkCombinedSize must fail exactly when the file would be over the limit, with TooLarge and
    // a message naming 16 MiB.
    const Expected<void> size = checkCombinedSize(collection, title);
    QCOMPARE(!size, excess > 0);
    if (!size) {
        QCOMPARE(size.error().code, Error::Code::TooLarge);
        QVERIFY2(size.error().message.contains(QStringLiteral("16 MiB")), qPrintable(size.error().message));
    }

    // Writing the same questions shows the other side of the boundary. writeTestFile accepts even
    // an oversize file, the file on disk has exactly the counted size, and readTestFile refuses it
    // as TooLarge only when excess is positive.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.csv"));
    QVERIFY(writeTestFile(path, title, numberedForWriting(collection)).has_value());
    QCOMPARE(QFileInfo(path).size(), maxTestFileBytes + excess);
    QCOMPARE(!readTestFile(path) && readTestFile(path).error().code == Error::Code::TooLarge, excess > 0);
}

// Supplies main() without a GUI application; the slots defined below it only need their
// declarations above.
QTEST_GUILESS_MAIN(TestCombine)
namespace {
// Six questions with six different answers; answers[i] replaces the i-th.
QVector<Question> sixQuestions(const QStringList &answers = {})
{
    // A null entry in answers keeps the default "a<i>", so sixQuestions({QString(), "a0"}) changes
    // only the second answer, to equal the first. The fluid parts L0 to L5 always differ.
    QVector<Question> questions;
    for (int i = 0; i < 6; ++i)
        questions.append(
            {QString(), QStringLiteral("Letter : "), QStringLiteral("L%1").arg(i),
             i < answers.size() && !answers.at(i).isNull() ? answers.at(i) : QStringLiteral("a%1").arg(i)});
    return questions;
}
} // namespace

// An empty fileName marks a refused save; said then holds the refusal's lines, which the error
// message joins with newlines.
void TestCombine::saveNewTestWritesOrSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<Question>>("questions");
    QTest::addColumn<QString>("fileName"); // empty when refused
    QTest::addColumn<QStringList>("said"); // the warnings, or the refusal's lines

    QTest::addRow("clean") << QStringLiteral("Letters") << sixQuestions() << QStringLiteral("Letters.csv")
                           << QStringList();
    // Spaces and the characters ?, : and / are all dropped: " Let?ters: A/B " becomes LettersAB.
    QTest::addRow("name cleaned") << QStringLiteral(" Let?ters: A/B ") << sixQuestions()
                                  << QStringLiteral("LettersAB.csv") << QStringList();
    // A repeated answer is only a warning: the file is still written and the warning comes back in
    // the result.
    QTest::addRow("warning kept as data")
        << QStringLiteral("Twice") << sixQuestions({QString(), QStringLiteral("a0")})
        << QStringLiteral("Twice.csv")
        << QStringList{QStringLiteral("Question 2 has the same answer \u201Ca0\u201D as question 1.")};
    // "EOT" in quotes is not the bare end marker: this answer is written, with no warning and no
    // refusal.
    QTest::addRow("double quote made single, not refused")
        << QStringLiteral("Quotes") << sixQuestions({QStringLiteral("\"EOT\"")})
        << QStringLiteral("Quotes.csv") << QStringList();
    // An answer that is exactly EOT is refused, and nothing is written.
    QTest::addRow("EOT answer refused")
        << QStringLiteral("Ends") << sixQuestions({QString(), QString(), QStringLiteral("EOT")}) << QString()
        << QStringList{QStringLiteral("The answer of question 3 is exactly \u201CEOT\u201D, which would end "
                                      "the test there.")};
    // The name "E O T" loses its spaces when cleaned, so the cleaned title, not the typed name, is
    // what is found to be exactly EOT.
    QTest::addRow("EOT title refused")
        << QStringLiteral("E O T") << sixQuestions() << QString()
        << QStringList{QStringLiteral("The title is exactly \u201CEOT\u201D, which would end the test before "
                                      "its first question.")};
}

void TestCombine::saveNewTestWritesOrSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QVector<Question>, questions);
    QFETCH(QString, fileName);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    const FolderTree tree(dir.path());
    // The folder tree must exist on disk before newTest() can take a file.
    QVERIFY(tree.ensure());

    const Expected<WrittenTest> saved = saveNewTest(tree, name, questions);
    // Listed after the call, so both branches can check what reached the disk.
    const QStringList written = QDir(tree.newTest()).entryList(QDir::Files);
    // Refused: the code is Refused, the message is the expected lines joined by newlines, and the
    // folder holds no file.
    if (fileName.isEmpty()) {
        QVERIFY(!saved);
        QCOMPARE(saved.error().code, Error::Code::Refused);
        QCOMPARE(saved.error().message, said.join(u'\n'));
        QVERIFY(written.isEmpty());
        return;
    }
    QVERIFY2(saved, qPrintable(saved.error().message));
    QCOMPARE(saved->path, QDir(tree.newTest()).filePath(fileName));
    // saved->name is the cleaned name without .csv, and it is also the title written into the
    // file.
    QCOMPARE(saved->name + QStringLiteral(".csv"), fileName);
    QCOMPARE(saved->warnings, said);
    QCOMPARE(written, QStringList{fileName});
    QFile file(saved->path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVector<Question> expected = numberedForWriting(questions);
    // The file holds exactly the formatter's output for the cleaned name and the renumbered
    // questions.
    QCOMPARE(file.readAll(), formatTestFile(saved->name, expected));
}

void TestCombine::saveNewTestRefusesACombinedTestTooLarge()
{
    QTemporaryDir dir;
    const FolderTree tree(dir.path());
    QVERIFY(tree.ensure());
    QVector<Question> questions = sixQuestions();
    // This one fluid part alone is maxTestFileBytes one-byte characters, so with the title and the
    // other questions the file must go over the limit.
    questions[0].fluid = QString(int(maxTestFileBytes), u'x');

    // Only a Combined source has its size checked. The refusal arrives with code Refused, not
    // TooLarge, but with checkCombinedSize's own message, and nothing is written.
    const Expected<WrittenTest> combined =
        saveNewTest(tree, QStringLiteral("Big"), questions, NewTestSource::Combined);
    QVERIFY(!combined);
    QCOMPARE(combined.error().code, Error::Code::Refused);
    QCOMPARE(combined.error().message, checkCombinedSize(questions, QStringLiteral("Big")).error().message);
    QVERIFY(QDir(tree.newTest()).isEmpty());
}

void TestCombine::saveNewTestTellsAFailedWrite()
{
    QTemporaryDir dir;
    const FolderTree tree(dir.path());
    QVERIFY(tree.ensure());
    // A folder where the file would go: the write fails and says why.
    QVERIFY(QDir(tree.newTest()).mkdir(QStringLiteral("Taken.csv")));
    const Expected<WrittenTest> saved = saveNewTest(tree, QStringLiteral("Taken"), sixQuestions());
    QVERIFY(!saved);
    QCOMPARE(saved.error().code, Error::Code::CannotWrite);
    // The failed write's message names the file it could not write.
    QVERIFY2(saved.error().message.contains(QStringLiteral("Taken.csv")), qPrintable(saved.error().message));
}

namespace {

// Creates the parent folders first. A failed QVERIFY or QCOMPARE in here marks the test failed but
// returns from this helper only.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unreadable or missing file gives an empty array, which compares unequal to any expected
// content.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests from two folders each name their own "pics/flag.png": the combined test keeps both,
// under two names beside it, with their bytes; a file two questions name is written once,
// and a path leaving its test's folder is never followed.
void TestCombine::combiningTakesMediaAlong()
{
    QTemporaryDir dir;
    const FolderTree tree(dir.path());
    QVERIFY(tree.ensure());
    // One test lies inside the tree's tests folder and one outside the tree, and both name a
    // pics/flag.png holding different bytes.
    const QString first = QDir(tree.tests()).filePath(QStringLiteral("Flags/Europe.csv"));
    const QString second = QDir(dir.path()).filePath(QStringLiteral("elsewhere/Asia.csv"));
    writeBytes(QFileInfo(first).dir().filePath(QStringLiteral("pics/flag.png")), "europe");
    writeBytes(QFileInfo(second).dir().filePath(QStringLiteral("pics/flag.png")), "asia");
    writeBytes(QFileInfo(second).dir().filePath(QStringLiteral("anthem.mp3")), "sound");
    // dir/secret.png is what ../secret.png names from elsewhere/Asia.csv's folder, so following
    // that path would leave the test's folder.
    writeBytes(QDir(dir.path()).filePath(QStringLiteral("secret.png")), "secret");

    QVector<Question> europe = collectionOf({"Flag of ", "France", "Paris", "Flag of ", "Italy", "Rome"});
    europe[0].picture = QStringLiteral("pics/flag.png");
    europe[0].pictureDescription = QStringLiteral("Stripes");
    // A backslash path to the same file as the first question: it must end up as the same single
    // copy.
    europe[1].picture = QStringLiteral("pics\\flag.png");
    QVector<Question> asia = collectionOf({"Flag of ", "Japan", "Tokyo", "Flag of ", "Laos", "Vientiane"});
    asia[0].picture = QStringLiteral("pics/flag.png");
    asia[0].sound = QStringLiteral("anthem.mp3");
    asia[1].picture = QStringLiteral("../secret.png");
    for (int i = 0; i < 2; ++i) {
        // Both tests get numbers 1 and 2 before they are written.
        europe[i].number = asia[i].number = QString::number(i + 1);
    }
    QVERIFY(writeTestFile(first, QStringLiteral("Europe"), europe));
    QVERIFY(writeTestFile(second, QStringLiteral("Asia"), asia));

    QVector<Question> gathered;
    QVector<MediaFile> media;
    // appendQuestionsOf returns how many questions it added and gathers the media each test names
    // into media.
    QCOMPARE(appendQuestionsOf(first, gathered, &media).value(), 2);
    QCOMPARE(appendQuestionsOf(second, gathered, &media).value(), 2);
    const Expected<WrittenTest> saved =
        saveNewTest(tree, QStringLiteral("World"), gathered, NewTestSource::Combined, media);
    QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().message));
    const Expected<TestFile> combined = readTestFile(saved->path);
    QVERIFY(combined);
    QStringList named;
    for (const Question &q : combined->questions)
        named << q.picture + u'|' + q.sound;
    // Both Europe questions share flag.png. Asia's different flag.png gets the name "flag
    // (2).png", its anthem is copied, and ../secret.png is kept as named.
    QCOMPARE(named, (QStringList{"World media/flag.png|", "World media/flag.png|",
                                 "World media/flag (2).png|World media/anthem.mp3", "../secret.png|"}));
    QCOMPARE(combined->questions.at(0).pictureDescription, QStringLiteral("Stripes"));
    const QString home = tree.newTest();
    // mediaFilePath resolves a name against the new test's folder; value() is safe here because
    // the names were just written there.
    QCOMPARE(bytesOf(mediaFilePath(home, named.at(0).section(u'|', 0, 0)).value()), QByteArray("europe"));
    QCOMPARE(bytesOf(mediaFilePath(home, named.at(2).section(u'|', 0, 0)).value()), QByteArray("asia"));
    QCOMPARE(bytesOf(mediaFilePath(home, QStringLiteral("World media/anthem.mp3")).value()),
             QByteArray("sound"));
    // Exactly three files were copied: two flags and the anthem.
    QCOMPARE(QDir(home + QStringLiteral("/World media")).entryList(QDir::Files).size(), 3);
    // The file outside its test's folder was never copied.
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/World media/secret.png")));
}

#include "tst_combine.moc"
