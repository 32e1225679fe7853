/*
 * Tests the format layer that turns foreign quiz files into Question lists and writes Question
 * lists back out, along with the command line, the import and export windows and the file menu
 * built on it. Helpers in the anonymous namespace flatten questions and findings into comparable
 * strings, build zip packages with QuaZip and build small SQLite deck collections, so each test
 * can make its input bytes, call readFormat, readFormatFile, writeFormat or writeFormatFile, and
 * compare the described() lines. Many tests go round a trip: write with a fixed seed, read back,
 * and expect the findings to name each difference. SQLite connections are opened under fixed names
 * and removed after each use, which lets refusesBrokenDeck check that none remain.
 */
#include "testenvironment.h"

#include "app/commandline.h"
#include "app/program.h"
#include "checker/checker.h"
#include "formats/formats.h"
#include "formats/formatsupport.h"
#include "formats/htmltext.h"
#include "formats/packages.h"
#include "formats/readers.h"
#include "jobs/exportjob.h"
#include "jobs/importjob.h"
#include "mainwindow/quorbelwindow.h"
#include "quiz/quizsession.h"
#include "transfer/transferwindows.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using namespace quorbel;

namespace {

QString formatsData(const QString &name)
{
    // The name is appended to the formats fixture folder as given; nothing checks that the file
    // exists, so importWindowWritesTests can name a missing one on purpose.
    return QStringLiteral(QUORBEL_TEST_DATA "/formats/") + name;
}

// A question as "stationary|fluid|answer", line breaks as "\n", so that a failed comparison reads whole.
QStringList described(const QVector<Question> &questions)
{
    // Each question becomes one line: stationary, fluid and answer joined by "|", so a question
    // without a stationary part starts with "|". Example: stationary "", fluid "Q?", answer "a",
    // wrong choices ["b"] gives "|Q?|a|~b".
    QStringList lines;
    for (const Question &q : questions) {
        // Own parts only where there are any, so that a plain question reads as it always has.
        QStringList parts{q.stationary, q.fluid, q.answer};
        // Wrong choices go in as one part led by "~", each choice also parted by "~": ["Venus",
        // "Jupiter"] gives "~Venus~Jupiter". An empty list adds no part, so plain questions keep
        // their three-part form.
        if (!q.wrongChoices.isEmpty())
            parts << u'~' + q.wrongChoices.join(u'~');
        // The category is bracketed, so "|Q|a|~b|[Europe]" tells a category apart from a wrong
        // choice even when only one of them is present.
        if (!q.category.isEmpty())
            parts << u'[' + q.category + u']';
        // Line breaks are replaced after joining, so a break in any part shows as the two
        // characters backslash and n, and a failed QCOMPARE prints each question on one line.
        lines << parts.join(u'|').replace(u'\n', QLatin1String("\\n"));
    }
    return lines;
}

// The questions without their wrong choices, for a test of texts: a question written
// with choices drawn from the other answers reads back with those as its own.
QVector<Question> withoutWrongChoices(QVector<Question> questions)
{
    // The vector is taken by value, so only the copy loses its wrong choices; callers compare it
    // against another stripped copy to ignore choices the writers drew.
    for (Question &q : questions)
        q.wrongChoices.clear();
    return questions;
}

QStringList described(const QVector<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(finding.line)
                     .arg(severityName(finding.severity), finding.message);
    return lines;
}

// Each expected entry is "line severity: start of the message".
void compareFindings(const QStringList &actual, const QStringList &expected)
{
    // The counts are checked first, and a mismatch prints every actual finding, so a missing or
    // extra line is visible at once.
    QVERIFY2(actual.size() == expected.size(), qPrintable(actual.join(u'\n')));
    // Each actual finding need only start with its expected text, and the order must match:
    // expectations may stop after the words that matter.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(actual[i].startsWith(expected[i]),
                 qPrintable(actual[i] + QStringLiteral("\n  expected: ") + expected[i]));
}

// A zip of the given entries, written with the same library the program reads with.
void writeZip(const QString &path, const QVector<QPair<QString, QByteArray>> &entries)
{
    // Entries are written in the order given and named exactly as passed, so a test can place an
    // entry at "../a.xml" or "/tmp/a.xml" to see the reader refuse it.
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto &[name, content] : entries) {
        // Each entry is opened, written in full and closed before the next one; the archive is
        // closed at the end, which finishes the zip.
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        QCOMPARE(file.write(content), content.size());
        file.close();
    }
    zip.close();
}

// One note of an Anki deck: its note type, its fields (joined as Anki joins them) and its deck.
struct DeckNote
{
    // Note type id, matching a key of kDeckModels: 1 for the basic type, 2 for the cloze type.
    qint64 type;
    // One entry per field of the note type, joined with the 0x1f separator when inserted.
    QStringList fields;
    // Deck id, matching a key of kDeckDecks; 1 unless a note says otherwise.
    qint64 deck = 1;
};

// The models and decks of a small deck: a basic note type (1), a cloze type (2), and
// the decks "Languages::French" (1) and "Languages::German" (2).
const char *const kDeckModels =
    R"({"1": {"name": "Basic", "type": 0, "flds": [{"name": "Front"}, {"name": "Back"}]},)"
    R"( "2": {"name": "Cloze", "type": 1, "flds": [{"name": "Text"}, {"name": "Extra"}]}})";
const char *const kDeckDecks = R"({"1": {"name": "Languages::French"}, "2": {"name": "Languages::German"}})";

// A SQLite collection with as much of Anki's schema as a reader needs, as the bytes of its file.
QByteArray deckCollection(const QString &folder, const QVector<DeckNote> &notes)
{
    // The collection is always built at the same name in the folder and any earlier one is removed
    // first, so calling this twice in one test, as readsAnkiDeck does, starts each time from an
    // empty database.
    const QString file = QDir(folder).filePath(QStringLiteral("made.anki2"));
    QFile::remove(file);
    const QString connection = QStringLiteral("test-deck");
    // One flag carries success through every step: each later step is joined with && and so is not
    // run once an earlier one has failed.
    bool made = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        made = db.open();
        QSqlQuery query(db);
        // Only the columns a reader queries are created, not the whole deck schema.
        for (const char *statement :
             {"CREATE TABLE col (id integer primary key, models text, decks text)",
              "CREATE TABLE notes (id integer primary key, mid integer, flds text, tags text)",
              "CREATE TABLE cards (id integer primary key, nid integer, did integer, ord integer)"})
            made = made && query.exec(QLatin1String(statement));
        // The collection row holds the models and decks JSON, bound as text.
        made = made && query.prepare(QStringLiteral("INSERT INTO col VALUES (1, ?, ?)"));
        query.addBindValue(QString::fromUtf8(kDeckModels));
        query.addBindValue(QString::fromUtf8(kDeckDecks));
        made = made && query.exec();
        qint64 id = 0;
        // Note ids run 1, 2, 3 in list order, so findings that say "note 3" mean the third note
        // passed in.
        for (const DeckNote &note : notes) {
            ++id;
            // Every note's tags are empty.
            made = made && query.prepare(QStringLiteral("INSERT INTO notes VALUES (?, ?, ?, '')"));
            query.addBindValue(id);
            query.addBindValue(note.type);
            // Fields are joined with U+001F, the separator the struct comment names, so a
            // two-field note "a","b" is stored as a, U+001F, b.
            query.addBindValue(note.fields.join(QChar(0x1f)));
            made = made && query.exec();
            // Each note gets exactly one card, with the card id equal to the note id, the note's
            // deck and template ordinal 0.
            made = made && query.prepare(QStringLiteral("INSERT INTO cards VALUES (?, ?, ?, 0)"));
            query.addBindValue(id);
            query.addBindValue(id);
            query.addBindValue(note.deck);
            made = made && query.exec();
        }
        // On failure both the query's and the database's last errors are printed, since either may
        // be the one that failed.
        if (!made)
            qWarning() << query.lastError().text() << db.lastError().text();
        db.close();
    }
    // The connection is removed under the same name it was added with, so no connection stays
    // registered.
    QSqlDatabase::removeDatabase(connection);
    QFile read(file);
    // An empty array stands for failure; readsAnkiDeck and importsDeckMedia check the result is
    // not empty before using it.
    if (!made || !read.open(QIODevice::ReadOnly))
        return {};
    return read.readAll();
}

// The entries of a zip file by name.
QHash<QString, QByteArray> zipEntries(const QByteArray &bytes)
{
    QHash<QString, QByteArray> entries;
    // QBuffer needs a writable byte array, so the const input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    // Bytes that do not open as a zip give an empty hash rather than a failure.
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    // Entries are visited in the archive's order; an entry that will not open is left out, and a
    // repeated name keeps the content of its last occurrence.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            entries.insert(zip.getCurrentFileName(), file.readAll());
    }
    return entries;
}

// The rows a query gives, each as its values joined by "|".
QStringList queryRows(const QString &databaseFile, const QString &sql)
{
    QStringList rows;
    // A connection name of its own, distinct from deckCollection's, so the two helpers never share
    // a registered connection.
    const QString connection = QStringLiteral("test-deck-rows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databaseFile);
        if (db.open()) {
            QSqlQuery query(db);
            // A failed query is returned as one row starting "error: ", so a QCOMPARE against
            // expected rows shows the SQL error instead of an empty list.
            if (query.exec(sql)) {
                while (query.next()) {
                    QStringList values;
                    // Every column of the row is turned into text; NULL comes out as an empty
                    // string between the "|" signs.
                    for (int i = 0; i < query.record().count(); ++i)
                        values << query.value(i).toString();
                    rows << values.join(u'|');
                }
            } else {
                rows << QStringLiteral("error: ") + query.lastError().text();
            }
            db.close();
        }
    }
    // The connection is removed after its block ends, as in deckCollection.
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

// A deck of a basic note in each deck, markup, a picture, a sound and a cloze note.
QVector<DeckNote> sampleDeckNotes()
{
    // Notes 1 to 4 are basic notes alternating between deck 1 and deck 2; the third holds a
    // picture reference and the fourth a sound, neither of which the test decks hold, and the
    // fifth is of cloze type 2.
    return {{1, {"<b>le chat</b>", "the cat"}, 1},
            {1, {"der Hund", "the dog &amp; <i>its</i> bone"}, 2},
            {1, {"la maison<br><img src=\"house.jpg\">", "the house"}, 1},
            {1, {"das Haus [sound:haus.mp3]", "the house"}, 2},
            {2, {"Paris is the {{c1::capital}} of France", ""}, 1}};
}

QVector<QPair<QString, QByteArray>> folderEntries(const QString &folder)
{
    QVector<QPair<QString, QByteArray>> entries;
    // Only files are taken, with names relative to the folder, so "items/a.xml" below it becomes
    // the zip entry "items/a.xml"; the order is whatever QDirIterator yields.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out without a word.
        if (file.open(QIODevice::ReadOnly))
            entries.append({QDir(folder).relativeFilePath(path), file.readAll()});
    }
    return entries;
}

QVector<Question> sampleQuestions(const QString &name, QString *title)
{
    // A sample test that cannot be read ends the whole test run through qFatal, not just the
    // current test; title must point at a string, since it is written without a check.
    const Expected<TestFile> contents = readTestFile(QStringLiteral(QUORBEL_SAMPLE_TESTS "/") + name);
    if (!contents)
        qFatal("%s", qPrintable(contents.error().message));
    *title = contents->title;
    return contents->questions;
}

} // namespace

// Each private slot is one test; a slot whose name ends in "_data" fills the QTest rows for the
// slot of the same name, which then runs once per row.
class FormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void htmlBecomesPlainText_data();
    void htmlBecomesPlainText();
    void importsEachFormat_data();
    void importsEachFormat();
    void readsGiftAnswers_data();
    void readsGiftAnswers();
    void readsCategoriesAndWrongChoices_data();
    void readsCategoriesAndWrongChoices();
    void ownPartsSurviveQuorbelAndBack_data();
    void ownPartsSurviveQuorbelAndBack();
    void wrongChoicesSurviveEachChoiceFormat_data();
    void wrongChoicesSurviveEachChoiceFormat();
    void rulesStayWithQuorbelTests();
    void ownPartsOfTestsLoseTheirQuotes();
    void nulBytesAreTold_data();
    void nulBytesAreTold();
    void readsCardColumns_data();
    void readsCardColumns();
    void detectsFormat_data();
    void detectsFormat();
    void importsQtiPackage();
    void readsAnkiDeck();
    void importsDeckMedia();
    void writesAnkiDeck();
    void deckWriterRefusesOutsideAndOversized();
    void refusesBrokenDeck_data();
    void refusesBrokenDeck();
    void convertsAnkiDeckFromCommandLine();
    void readsQtiItemLayouts_data();
    void readsQtiItemLayouts();
    void qtiItemKeepsOnlyTheQuestion_data();
    void qtiItemKeepsOnlyTheQuestion();
    void refusesQti12();
    void qtiPackageKeepsCategories();
    void qtiCategoriesFromNestedSections_data();
    void qtiCategoriesFromNestedSections();
    void refusesHostileXml_data();
    void refusesHostileXml();
    void manyFindingsAreCounted();
    void manyQuestionsAreCounted();
    void quickMoodleReaderAgreesWithQt_data();
    void quickMoodleReaderAgreesWithQt();
    void refusesHostileZip_data();
    void refusesHostileZip();
    void refusesEndlessInput_data();
    void refusesEndlessInput();
    void roundTripsSamples_data();
    void roundTripsSamples();
    void exportIsReproducible();
    void kvtmlKeepsLanguageNames();
    void kvtmlUnmarksBlanks();
    void moodleOldImageIsTold();
    void xmlDepthLimit_data();
    void xmlDepthLimit();
    void edgesOfReaders_data();
    void edgesOfReaders();
    void cardFrontWithHashRoundTrips();
    void manifestWithWebContent();
    void controlCharactersLeaveXmlWellFormed_data();
    void controlCharactersLeaveXmlWellFormed();
    void cardsLeaveOutSpacesAsTold();
    void giftOutputParsesWithGiftPegjs();
    void giftOutputShowsAsWritten();
    void qtiOutputHasPublishedStructure();
    void qtiPackageReadsAsAStream();
    void eachChangeIsToldOnce_data();
    void eachChangeIsToldOnce();
    void awkwardQuestionsSurviveExport_data();
    void awkwardQuestionsSurviveExport();
    void aikenLeavesOutTextsItCannotHold();
    void markupCharactersSurviveRoundTrip_data();
    void markupCharactersSurviveRoundTrip();
    void convertCommand_data();
    void convertCommand();
    void convertToFolderReplacesNoFile();
    void readsExcelFlavours_data();
    void readsExcelFlavours();
    void importWindowWritesTests();
    void quotesBecomeSingleInTests();
    void endMarkerTextIsNotWrittenAsATest_data();
    void endMarkerTextIsNotWrittenAsATest();
    void exportWindowWritesFormat();
    void exportWindowCountsTheQuestionsWritten_data();
    void exportWindowCountsTheQuestionsWritten();
    void fileMenuOpensImportAndExport();
};

void FormatsTest::htmlBecomesPlainText_data()
{
    // Each row gives the HTML input, the plain text expected and whether an image was noticed.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("image");
    QTest::newRow("tags dropped") << "<b>bold</b> and <i>italic</i>"
                                  << "bold and italic" << false;
    // Named, decimal and hexadecimal character references are all decoded.
    QTest::newRow("entities") << "a &amp; b &lt;c&gt; &quot;d&quot; &#233; &#x263A;"
                              << "a & b <c> \"d\" \u00E9 \u263A" << false;
    QTest::newRow("names of other languages")
        << "&iquest;Cu&aacute;l? &laquo;&Eacute;t&eacute;&raquo; &alpha; &le; &oelig;"
        << "\u00BFCu\u00E1l? \u00AB\u00C9t\u00E9\u00BB \u03B1 \u2264 \u0153" << false;
    // An unknown name and a reference without its closing ";" are both left as written.
    QTest::newRow("unknown entity kept") << "&bogus; &amp"
                                         << "&bogus; &amp" << false;
    // Paragraph ends and br elements become line breaks; no break comes before the first paragraph
    // or after the last.
    QTest::newRow("br and paragraphs") << "<p>one</p><p>two<br>three</p>"
                                       << "one\ntwo\nthree" << false;
    // Runs of spaces, tabs and line breaks in the source collapse to one space, and the ends are
    // trimmed.
    QTest::newRow("white space collapsed") << "  a \n\t b  "
                                           << "a b" << false;
    // The image is removed from the text but reported through hadImage; the spaces on both sides
    // of it collapse to one.
    QTest::newRow("image noticed") << "see <img src=\"x.png\"> here"
                                   << "see here" << true;
    // A "<" followed by a space opens no tag and stays in the text.
    QTest::newRow("lone angle bracket") << "1 < 2"
                                        << "1 < 2" << false;
    // The script element's content is dropped along with its tags.
    QTest::newRow("script dropped") << "a<script>alert(1)</script>b"
                                    << "ab" << false;
    // A comment runs to its "-->", not to the first ">" inside it.
    QTest::newRow("comment holding >") << "a<!-- x > y -->b"
                                       << "ab" << false;
    // What a question pasted from a word processor carries.
    QTest::newRow("conditional comment")
        << "<!--[if gte mso 9]><xml><w:WordDocument><w:View>Normal</w:View><w:Zoom>0</w:Zoom>"
           "</w:WordDocument></xml><![endif]--><p>Which?</p>"
        << "Which?" << false;
    // Cells of one row are parted by a space and rows by a line break, th cells as td.
    QTest::newRow("table cells apart") << "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>"
                                       << "a b\nc" << false;
    // Headings, block quotes and rules end a line like paragraphs do; the rule itself adds no
    // text.
    QTest::newRow("more blocks") << "<h5>Title</h5>text<blockquote>quote</blockquote><hr>end"
                                 << "Title\ntext\nquote\nend" << false;
    // An unclosed comment swallows everything after its start.
    QTest::newRow("comment never closed") << "a<!-- b > c"
                                          << "a" << false;
}

void FormatsTest::htmlBecomesPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(bool, image);
    // The text and the image flag are compared separately, so a row can fail on either.
    const PlainText plain = htmlToPlainText(html);
    QCOMPARE(plain.text, text);
    QCOMPARE(plain.hadImage, image);
}

void FormatsTest::importsEachFormat_data()
{
    // The file is named below the formats fixture folder; the format is stored as an int and cast
    // back to Format when read.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("findings");

    QTest::newRow("aiken")
        << "aiken.txt" << int(Format::Aiken) << "aiken"
        << QStringList{"|Which planet is known as the red planet?|Mars|~Venus~Jupiter~Saturn",
                       "|What is the boiling point of water at sea level?|100 degrees|~90 degrees~110 "
                       "degrees"}
        << QStringList{"14 warning: The question has no ANSWER line"};
    QTest::newRow("gift")
        << "gift.gift" << int(Format::Gift) << "gift"
        << QStringList{"|What is the capital of France?|Paris|~London~Berlin~Madrid",
                       "|The sky is blue on a clear day.|True|~False",
                       "|Name the only natural satellite of the Earth.|Moon",
                       "Match each country with its capital. |Italy|Rome",
                       "Match each country with its capital. |Spain|Madrid",
                       "Match each country with its capital. |Portugal|Lisbon",
                       "|Which are prime?|Seven|~Two~Four",
                       "|Mount Everest is the highest _____ on Earth.|mountain|~river~lake",
                       "|Which metal is liquid\\nat room temperature?|Mercury|~Iron",
                       "|What is two plus two?|4",
                       "|What does {x} mean in set notation?|the set holding x = 1|~nothing"}
        << QStringList{"4 warning: The feedback of the question is dropped.",
                       "6 warning: The feedback of the question is dropped.",
                       "8 warning: The question accepts 2 answers; only the first, \u201CMoon\u201D",
                       "16 warning: The weights of the answers are dropped",
                       "20 warning: An image in the question is dropped",
                       "20 note: The formatting of the question",
                       "22 warning: An essay question is skipped",
                       "26 warning: A text without answers (a description) is skipped."};
    // The "&amp;" of the file shows as "&" and the line break between the two sentences as the
    // backslash-n of described().
    QTest::newRow("moodle xml")
        << "moodle.xml" << int(Format::MoodleXml) << "moodle"
        << QStringList{"|Which gas do plants take in?\\nPick one & only one.|Carbon dioxide|~Oxygen~Nitrogen",
                       "|Ice floats on water.|True|~False",
                       "|The chemical symbol of gold is ...|Au",
                       "Match each planet with its place from the Sun. |Mercury|first",
                       "Match each planet with its place from the Sun. |Venus|second",
                       "|Which animal is shown?|Cat|~Dog"}
        << QStringList{"6 warning: The feedback of the question is dropped.",
                       "6 note: The formatting of the question",
                       "23 warning: The weights of the answers are dropped",
                       "29 warning: 1 extra answer(s) of the matching question",
                       "45 warning: A question of the type \u201C"
                       "essay\u201D is skipped"};
    QTest::newRow("anki") << "anki.txt" << int(Format::Cards) << "anki"
                          << QStringList{"|der Hund|the dog", "|die Katze|the cat\\n(female)",
                                         "|ein Tab|two lines"}
                          << QStringList{"3 note: The column named by \u201C#tags column\u201D",
                                         "5 note: The formatting of the card",
                                         "8 warning: A line without a back side is skipped."};
    // A plain tab-separated export reads with no findings at all.
    QTest::newRow("quizlet") << "quizlet.txt" << int(Format::Cards) << "quizlet"
                             << QStringList{"|hola|hello", "|adi\u00F3s|goodbye", "|gracias|thank you"}
                             << QStringList{};
    // The title comes from the file's own title, not its name, and the stationary part "English ->
    // French: " comes from the two language names; the line-0 note covers the file as a whole.
    QTest::newRow("kvtml") << "vocabulary.kvtml" << int(Format::Kvtml) << "Animals"
                           << QStringList{"English -> French: |dog|chien", "English -> French: |cat|chat"}
                           << QStringList{
                                  "0 note: Comments, word types",
                                  "18 warning: A picture or sound is not kept: \u201Ccat.png\u201D is not "
                                  "there."};
}

void FormatsTest::importsEachFormat()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    QFETCH(QString, title);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, findings);
    QFile input(formatsData(file));
    QVERIFY(input.open(QIODevice::ReadOnly));
    // Reading with the format given decides which reader runs; the file name is passed too, for
    // the findings.
    const Expected<Conversion> result = readFormat(Format(format), input.readAll(), formatsData(file));
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(result->title, title);
    QCOMPARE(described(result->questions), questions);
    compareFindings(described(result->findings), findings);
    // Detected without being told, through the file reader the window and the command line use.
    const Expected<Conversion> detected = readFormatFile(formatsData(file));
    QVERIFY2(detected, qPrintable(detected.error().message));
    QCOMPARE(described(detected->questions), questions);
}

void FormatsTest::readsGiftAnswers_data()
{
    QTest::addColumn<QByteArray>("gift");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("findings");
    // An answer led by "=" is the right one, each "~" a wrong one.
    QTest::newRow("one right answer") << QByteArray("Q? {=a ~b}") << QStringList{"|Q?|a|~b"} << QStringList{};
    // GIFT's way to accept several answers: each with part of the credit, none with all of it.
    QTest::newRow("credit shared") << QByteArray("Which are prime? {~%50%2 ~%50%3 ~%-100%4}")
                                   << QStringList{"|Which are prime?|2|~3~4"}
                                   << QStringList{"1 warning: The weights of the answers are dropped"};
    // 75% beats 25% and no credit, so b is the answer and a and c stay wrong choices in file
    // order.
    QTest::newRow("most credit") << QByteArray("Q? {~%25%a ~%75%b ~c}") << QStringList{"|Q?|b|~a~c"}
                                 << QStringList{"1 warning: The weights of the answers are dropped"};
    // A "}" forgotten must not take the questions after it into its answers.
    QTest::newRow("answers not closed")
        << QByteArray("::A::Q1 {=a ~b}\n\n::B::Q2 {=c ~d\n\n::C::Q3 {=e ~f}\n\nQ4 {=g ~h}\n\n"
                      "Q5 {=i ~j\n\n// a comment\nQ6 {=k\n\n~l}\n")
        << QStringList{"|Q1|a|~b", "|Q3|e|~f", "|Q4|g|~h", "|Q6|k|~l"}
        << QStringList{"3 warning: The answers are not closed with \u201C}\u201D; the question is skipped.",
                       "9 warning: The answers are not closed with \u201C}\u201D; the question is skipped."};
    // Two hundred thousand blank lines inside the braces neither end the answers nor stop the
    // reading.
    QTest::newRow("many blank lines in answers") << "Q {=a\n" + QByteArray("\n").repeated(200000) + "~b}\n"
                                                 << QStringList{"|Q|a|~b"} << QStringList{};
    // A question whose only credits are negative or none has no right answer and is dropped; the
    // file then holds no question at all, told by the line-0 error.
    QTest::newRow("no credit") << QByteArray("Q? {~%-50%a ~b}") << QStringList{}
                               << QStringList{"0 error: No question in the file fits",
                                              "1 warning: No answer of the question is marked correct"};
    // A format named before an answer or a matching item is the format of that text alone.
    QTest::newRow("format of each answer")
        << QByteArray("Q? {=[moodle]Nunca. ~[html]<b>Siempre</b>}\n\n"
                      "[html]<i>Match</i> {=[html]An <b>activity</b> -> x =[markdown]A **verb** -> y}\n")
        << QStringList{"|Q?|Nunca.|~Siempre", "Match |An activity|x", "Match |A verb|y"}
        << QStringList{"1 note: The formatting of the question (bold, italics, links, ...) is dropped",
                       "3 note: The formatting of the question (bold, italics, links, ...) is dropped"};
    QTest::newRow("short answer without =")
        << QByteArray("One? {One}\n\nTwo? {two#feedback}") << QStringList{"|One?|One", "|Two?|two"}
        << QStringList{"3 warning: The feedback of the question is dropped."};
    QTest::newRow("one exact number")
        << QByteArray("2+2? {#4}\n\nPi? {#3.14:0.01}") << QStringList{"|2+2?|4"}
        << QStringList{"3 warning: A numerical question is skipped: its answer is a range"};
    // GIFT is UTF-8; other bytes are read as Windows-1252, which is said.
    QTest::newRow("not UTF-8") << QByteArray("Caf\xE9? {=oui ~non}") << QStringList{"|Caf\u00E9?|oui|~non"}
                               << QStringList{"0 note: The file is not UTF-8, as the format asks"};
    // Two answers with full credit: the first, Paris, becomes the answer and Lyon is dropped
    // altogether rather than kept as a wrong choice, so only Rome is left; both the weights and
    // the second answer are warned of.
    QTest::newRow("full credit among choices")
        << QByteArray("Capital? {~%100%Paris =Lyon ~Rome}") << QStringList{"|Capital?|Paris|~Rome"}
        << QStringList{"1 warning: The weights of the answers are dropped",
                       "1 warning: The question accepts 2 answers"};
    // Moodle needs a blank line between questions; a file without them is read question by question.
    QTest::newRow("no blank lines between questions")
        << QByteArray("::A:: Q1 {=a ~b}\n::B:: Q2 {=c ~d}\nQ3 {\n=e\n~f\n}\nQ4 {=g ~h} after\n")
        << QStringList{"|Q1|a|~b", "|Q2|c|~d", "|Q3|e|~f", "|Q4 _____ after|g|~h"}
        << QStringList{"2 note: No blank line parts this question",
                       "3 note: No blank line parts this question",
                       "7 note: No blank line parts this question"};
}

void FormatsTest::readsGiftAnswers()
{
    QFETCH(QByteArray, gift);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, findings);
    // Every row is read as GIFT under the same name, so only the bytes differ.
    const Expected<Conversion> result = readFormat(Format::Gift, gift, QStringLiteral("q.gift"));
    QVERIFY(result);
    QCOMPARE(described(result->questions), questions);
    compareFindings(described(result->findings), findings);
}

void FormatsTest::readsCategoriesAndWrongChoices_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("findings");
    // Rows mix formats; the format column holds the Format as an int.
    const int gift = int(Format::Gift);
    // A category that holds the whole file names the bank, not a part of the test.
    QTest::newRow("only category") << gift << QByteArray("$CATEGORY: $course$/Geography\n\nQ {=a ~b}\n")
                                   << QStringList{"|Q|a|~b"} << QStringList{};
    // The first category is the bank; one below it gives its questions the last part of its path,
    // so only Q2 gets "[Europe]".
    QTest::newRow("bank and a category inside it")
        << gift << QByteArray("$CATEGORY: $course$/T\n\nQ1 {=a}\n\n$CATEGORY: $course$/T/Europe\n\nQ2 {=b}\n")
        << QStringList{"|Q1|a", "|Q2|b|[Europe]"} << QStringList{};
    // Questions before any category get none; each later one gets the last part of its category's
    // path, A and B.
    QTest::newRow("two apart")
        << gift
        << QByteArray(
               "Q0 {=z}\n\n$CATEGORY: $course$/top/A\n\nQ1 {=a}\n\n$CATEGORY: $course$/top/B\n\nQ2 {=b}\n")
        << QStringList{"|Q0|z", "|Q1|a|[A]", "|Q2|b|[B]"} << QStringList{};
    // A doubled slash inside a category path is an escaped slash in a name, so "Either//or"
    // becomes "Either/or".
    QTest::newRow("slash in a name")
        << gift << QByteArray("$CATEGORY: $course$/T\n\n$CATEGORY: $course$/T/Either//or\n\nQ {=a}\n")
        << QStringList{"|Q|a|[Either/or]"} << QStringList{};
    // In file order the wrong choices are b, c, " a" (the answer again once trimmed), d, e and c
    // again; the answer's copy and the second c are dropped, leaving b, c, d, e, four, of which
    // the first three are kept and the warning counts four.
    QTest::newRow("more than three wrong choices")
        << gift << QByteArray("Q {~b =a ~c ~ a ~d ~e ~c}\n") << QStringList{"|Q|a|~b~c~d"}
        << QStringList{"1 warning: Question 1 has 4 wrong choices; only the first three are kept."};
    // "TRUE" in braces reads as a true/false question: True is the answer and False its one wrong
    // choice.
    QTest::newRow("true in words") << gift << QByteArray("Q {TRUE}\n") << QStringList{"|Q|True|~False"}
                                   << QStringList{};
    // One line holds the whole quiz: a category naming the bank alone, then a question whose
    // answer at fraction 100 is a and whose four others include a negative credit.
    const QByteArray moodleFive =
        "<quiz><question type=\"category\"><category><text>$course$/top/Mixed</text></category></question>"
        "<question type=\"multichoice\"><questiontext><text>Q</text></questiontext>"
        "<answer fraction=\"0\"><text>b</text></answer><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"-50\"><text>c</text></answer><answer fraction=\"0\"><text>d</text></answer>"
        "<answer fraction=\"0\"><text>e</text></answer></question></quiz>";
    // As in the GIFT row, only three wrong choices, b, c and d, are kept, in file order; the
    // bank-only category gives no category.
    QTest::newRow("moodle more than three")
        << int(Format::MoodleXml) << moodleFive << QStringList{"|Q|a|~b~c~d"}
        << QStringList{"1 warning: Question 1 has 4 wrong choices"};
    // The wrong choices follow the letters A, B, D, so w, x and z, with C's text y as the answer.
    QTest::newRow("aiken in letter order")
        << int(Format::Aiken) << QByteArray("Q?\nA. w\nB. x\nC. y\nD. z\nANSWER: C\n")
        << QStringList{"|Q?|y|~w~x~z"} << QStringList{};
}

// Own wrong choices come in the order of the file; a category is the last part of its path.
void FormatsTest::readsCategoriesAndWrongChoices()
{
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, findings);
    // The name "q" carries no extension, so nothing but the forced format decides the reader.
    const Expected<Conversion> result = readFormat(Format(format), bytes, QStringLiteral("q"));
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(described(result->questions), questions);
    compareFindings(described(result->findings), findings);
}

void FormatsTest::ownPartsSurviveQuorbelAndBack_data()
{
    // Both fixtures hold the same bank, once as Moodle XML and once as GIFT, so both rows expect
    // the same six questions.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::newRow("moodle xml") << "own-parts.xml" << int(Format::MoodleXml);
    QTest::newRow("gift") << "own-parts.gift" << int(Format::Gift);
}

// A bank with own wrong choices (one and three of them, and a true/false question) and two
// categories becomes a Quorbel test and goes back with every one of them; the test offers
// each question's own choices, and no others.
void FormatsTest::ownPartsSurviveQuorbelAndBack()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    // The format is detected from the file itself.
    const Expected<Conversion> read = readFormatFile(formatsData(file));
    QVERIFY2(read, qPrintable(read.error().message));
    QCOMPARE(described(read->questions),
             (QStringList{"|The capital of France?|Paris|~Lyon|[Europe]",
                          "|The capital of Spain?|Madrid|~Barcelona~Seville~Valencia|[Europe]",
                          "|The capital of Italy?|Rome|[Europe]", "|2 + 2 = 5|False|~True|[Sums]",
                          "|2 + 2 = 4|True|~False|[Sums]", "|3 + 4 = ?|7|~6~8~12|[Sums]"}));
    // Own wrong choices and categories must come through without a single finding.
    compareFindings(described(read->findings), {});

    TestEnvironment t;
    const QString test = t.dir.filePath(QStringLiteral("own.csv"));
    // Written as a Quorbel test, then read back as one, it must equal the questions read, wrong
    // choices and categories included.
    const Expected<QVector<Finding>> toTest =
        writeFormatFile(test, Format::Quorbel, read->title, read->questions, {});
    QVERIFY2(toTest, qPrintable(toTest.error().message));
    const Expected<Conversion> asTest = readFormatFile(test, Format::Quorbel);
    QVERIFY2(asTest, qPrintable(asTest.error().message));
    QCOMPARE(asTest->questions, read->questions);

    // The file written back gets the extension of the row's format.
    const QString out = t.dir.filePath(QStringLiteral("back.") + formatExtension(Format(format)));
    const Expected<QVector<Finding>> back =
        writeFormatFile(out, Format(format), asTest->title, asTest->questions, {});
    QVERIFY2(back, qPrintable(back.error().message));
    const Expected<Conversion> again = readFormatFile(out, Format(format));
    QVERIFY2(again, qPrintable(again.error().message));
    // A question without own wrong choices is written with three drawn ones, and so reads back.
    QVector<Question> kept = again->questions;
    // The loop stops at the shorter of the two lists; any difference in length is still caught by
    // the full comparison after it.
    for (qsizetype i = 0; i < kept.size() && i < read->questions.size(); ++i) {
        if (!read->questions.at(i).wrongChoices.isEmpty())
            continue;
        // A question that had no own wrong choices (the one on Rome) must come back with exactly
        // three drawn ones, none of them its answer; they are cleared so the comparison after the
        // loop checks everything else.
        QCOMPARE(kept.at(i).wrongChoices.size(), 3);
        QVERIFY(!kept.at(i).wrongChoices.contains(kept.at(i).answer));
        kept[i].wrongChoices.clear();
    }
    QCOMPARE(kept, read->questions);

    QuizSession session;
    // The seed source counts up from 11 on each call, so the session's draws are the same on every
    // run.
    quint64 seed = 11;
    const Expected<void> loaded = session.load(test, [&seed] { return seed++; });
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().message));
    QCOMPARE(session.questions().size(), read->questions.size());
    for (qsizetype i = 0; i < read->questions.size(); ++i) {
        const Question &q = read->questions.at(i);
        const QuizQuestion &shown = session.questions().at(i);
        // Questions without own wrong choices are passed over here; the comparison below checks
        // the rest.
        if (q.wrongChoices.isEmpty())
            continue; // Rome borrows from its category, which the quiz's own tests cover
        // The first `offered` entries of choices are the ones shown; sorted, they must equal the
        // question's own wrong choices plus its answer, so a true/false question offers exactly
        // two.
        QStringList offered(shown.choices.begin(), shown.choices.begin() + shown.offered);
        QStringList own = q.wrongChoices + QStringList{q.answer};
        offered.sort();
        own.sort();
        QCOMPARE(offered, own);
    }
}

void FormatsTest::wrongChoicesSurviveEachChoiceFormat_data()
{
    QTest::addColumn<int>("format");
    // Only the four formats that write choices take part, each row named by formatKey.
    for (Format format : {Format::MoodleXml, Format::Gift, Format::Aiken, Format::Qti})
        QTest::newRow(qPrintable(formatKey(format))) << int(format);
}

// Every format with choices writes a question's own wrong choices as its distractors, in
// their order; questions without them get drawn ones.
void FormatsTest::wrongChoicesSurviveEachChoiceFormat()
{
    QFETCH(int, format);
    // Questions 1 to 3 have one, three and one own wrong choices, question 4 none and question 5
    // two, given out of alphabetical order so that a sorted write would show.
    const QVector<Question> questions{
        {"1", "", "Capital of France?", "Paris", {"Lyon"}},
        {"2", "", "Capital of Spain?", "Madrid", {"Seville", "Bilbao", "Cadiz"}},
        {"3", "", "Snow is black.", "False", {"True"}},
        {"4", "", "Capital of Peru?", "Lima"},
        {"5", "", "Two wrong?", "c", {"b", "a"}}};
    // Three seeds change the drawn choices but must never change the own ones.
    for (const quint64 seed : {1, 2, 3}) {
        ExportOptions options;
        options.seed = seed;
        const Expected<Written> written =
            writeFormat(Format(format), QStringLiteral("T"), questions, options);
        QVERIFY(written);
        const Expected<Conversion> back = readFormat(Format(format), written->bytes, QStringLiteral("t"));
        QVERIFY2(back, qPrintable(back.error().message));
        QCOMPARE(back->questions.size(), questions.size());
        for (qsizetype i = 0; i < questions.size(); ++i) {
            // A question without own choices must read back with exactly three drawn ones, others
            // with their own list in its order.
            if (questions.at(i).wrongChoices.isEmpty())
                QCOMPARE(back->questions.at(i).wrongChoices.size(), 3);
            else
                QCOMPARE(back->questions.at(i).wrongChoices, questions.at(i).wrongChoices);
        }
        // Only question 4 lacks own choices, so the finding must count one question.
        QVERIFY2(
            described(written->findings).join(u'\n').contains(QLatin1String("1 question(s) without own")),
            qPrintable(described(written->findings).join(u'\n')));
    }
}

// A Quorbel test converted to a Quorbel test keeps its time limit and draw; a format
// without a place for them says so.
void FormatsTest::rulesStayWithQuorbelTests()
{
    // A Quorbel test among the checker fixtures whose rules are a time limit of 20 minutes and a
    // draw of 4 per category.
    const QString source = QStringLiteral(QUORBEL_TEST_DATA "/checker/own_parts.csv");
    const Expected<Conversion> read = readFormatFile(source, Format::Quorbel);
    QVERIFY2(read, qPrintable(read.error().message));
    TestRules rules;
    rules.timeLimitMinutes = 20;
    rules.draw = 4;
    rules.drawPerCategory = true;
    // The read rules must equal those set field by field; QVERIFY is used because only equality of
    // TestRules is tested.
    QVERIFY(read->rules == rules);
    ExportOptions options;
    options.rules = read->rules;
    // Every format is written with the rules passed, and each but Quorbel must report they are
    // lost.
    for (Format format : allFormats()) {
        const Expected<Written> written = writeFormat(format, read->title, read->questions, options);
        QVERIFY2(written, qPrintable(formatKey(format)));
        const bool told = described(written->findings)
                              .join(u'\n')
                              .contains(QLatin1String("time limit and the draw of the test are not kept"));
        QCOMPARE(told, format != Format::Quorbel);
        if (format != Format::Quorbel)
            continue;
        // Only the Quorbel output is read back, and it must bring back the same rules and
        // questions.
        const Expected<Conversion> back = readFormat(format, written->bytes, QStringLiteral("t.csv"));
        QVERIFY(back);
        QVERIFY(back->rules == rules);
        QCOMPARE(back->questions, read->questions);
    }
}

// A field of a test holds no double quote, nor may any be exactly "EOT": own wrong
// choices and categories are fields too.
void FormatsTest::ownPartsOfTestsLoseTheirQuotes()
{
    // The sixth field of the aggregate is the category, here holding double quotes as does one
    // wrong choice.
    QVector<Question> questions{{"1", "", "Q", "a", {"the \"b\"", "c"}, "\"Quoted\" words"}};
    const Expected<TestFields> fields = testFileFields(QStringLiteral("T"), questions);
    QVERIFY(fields);
    // Each double quote becomes a single quote, in wrong choices and in the category alike.
    QCOMPARE(fields->questions.first().wrongChoices, (QStringList{"the 'b'", "c"}));
    QCOMPARE(fields->questions.first().category, QStringLiteral("'Quoted' words"));
    // The note counts questions, not texts: two fields of one question make "1 question(s)".
    compareFindings(described(fields->findings), {"0 note: Double quotes in the texts of 1 question(s)"});
    // A wrong choice of exactly "EOT" makes the fields fail outright rather than be changed.
    questions[0].wrongChoices = QStringList{"b", "EOT"};
    QVERIFY(!testFileFields(QStringLiteral("T"), questions));
    questions[0].wrongChoices.clear();
    // A category of exactly "EOT" is refused the same way.
    questions[0].category = QStringLiteral("EOT");
    QVERIFY(!testFileFields(QStringLiteral("T"), questions));
}

void FormatsTest::nulBytesAreTold_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("questions");
    // The explicit lengths keep the NUL bytes inside the data, which a plain C string would end
    // at.
    QTest::newRow("gift") << int(Format::Gift) << QByteArray("Q? {=a\0b}", 10) << QStringList{"|Q?|ab"};
    QTest::newRow("aiken") << int(Format::Aiken) << QByteArray("Q\0?\nA. a\nB. b\nANSWER: A\n", 24)
                           << QStringList{"|Q?|a|~b"};
    QTest::newRow("cards") << int(Format::Cards) << QByteArray("#separator:tab\nfront\0\tback\n", 27)
                           << QStringList{"|front|back"};
}

// A NUL byte is in no text: a file that holds one is damaged or no text, and is told so.
void FormatsTest::nulBytesAreTold()
{
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, questions);
    // The NUL bytes are removed from the texts, so "a", NUL, "b" reads as "ab", and a single
    // line-0 warning names them.
    const Expected<Conversion> result = readFormat(Format(format), bytes, QStringLiteral("nul"));
    QVERIFY(result);
    QCOMPARE(described(result->questions), questions);
    QVERIFY2(described(result->findings)
                 .contains(QStringLiteral(
                     "0 warning: The file holds NUL characters, which no text holds; they are left out.")),
             qPrintable(described(result->findings).join(u'\n')));
}

void FormatsTest::readsCardColumns_data()
{
    QTest::addColumn<QByteArray>("cards");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("findings");
    // Anki's export "with IDs, note type and deck": the note's fields come after them.
    QTest::newRow("guid, note type and deck first")
        << QByteArray("#separator:tab\n#html:false\n#guid column:1\n#notetype column:2\n#deck column:3\n"
                      "Abc1\tBasic\tWords\tone\tuno\nAbc2\tBasic\tWords\ttwo\tdos\n")
        << QStringList{"|one|uno", "|two|dos"}
        << QStringList{"3 note: The column named by \u201C#guid column\u201D is not kept.",
                       "4 note: The column named by \u201C#notetype column\u201D is not kept.",
                       "5 note: The column named by \u201C#deck column\u201D is not kept."};
    QTest::newRow("tags last") << QByteArray("#separator:tab\n#tags column:3\none\tuno\tnumbers\n")
                               << QStringList{"|one|uno"}
                               << QStringList{
                                      "2 note: The column named by \u201C#tags column\u201D is not kept."};
    // A line starting with "#" among the cards is a comment, skipped with no finding.
    QTest::newRow("comment among the cards")
        << QByteArray("#separator:tab\none\tuno\n# numbers from here\ntwo\tdos\n")
        << QStringList{"|one|uno", "|two|dos"} << QStringList{};
}

void FormatsTest::readsCardColumns()
{
    QFETCH(QByteArray, cards);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, findings);
    const Expected<Conversion> result = readFormat(Format::Cards, cards, QStringLiteral("deck.txt"));
    QVERIFY(result);
    QCOMPARE(described(result->questions), questions);
    compareFindings(described(result->findings), findings);
}

void FormatsTest::detectsFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("format");
    // A card header decides the format whatever the name says.
    QTest::newRow("anki header, any name")
        << "deck.txt" << QByteArray("#separator:Semicolon\na;b\n") << int(Format::Cards);
    // An ANSWER line marks Aiken even in a .txt file.
    QTest::newRow("aiken answer line")
        << "quiz.txt" << QByteArray("Q?\nA. x\nB. y\nANSWER: A\n") << int(Format::Aiken);
    // A text followed by braces marks GIFT in a .txt file.
    QTest::newRow("gift braces") << "quiz.txt" << QByteArray("Sky is blue {T}\n") << int(Format::Gift);
    // The .gift extension alone decides, whatever the content.
    QTest::newRow("gift extension") << "x.gift" << QByteArray("anything") << int(Format::Gift);
    // Both files end in .xml; the root element tells Moodle XML from KVTML.
    QTest::newRow("moodle xml") << "x.xml" << QByteArray("<?xml version=\"1.0\"?>\n<quiz>")
                                << int(Format::MoodleXml);
    QTest::newRow("kvtml") << "x.xml" << QByteArray("<?xml version=\"1.0\"?><kvtml version=\"2.0\">")
                           << int(Format::Kvtml);
    // Zip bytes under an unknown extension are taken as a QTI package.
    QTest::newRow("zip") << "x.bin" << QByteArray("PK\x03\x04rest") << int(Format::Qti);
    // The .apkg extension makes the same bytes a deck.
    QTest::newRow("anki deck by name") << "x.apkg" << QByteArray("PK\x03\x04rest") << int(Format::Apkg);
    // A zip whose first entry is named collection.anki21 is a deck even under a .zip name;
    // QByteArrayLiteral keeps the NUL bytes in the header.
    QTest::newRow("anki deck by content")
        << "x.zip" << QByteArrayLiteral("PK\x03\x04\x14\0\0\0\0\0collection.anki21") << int(Format::Apkg);
    // A quoted BOT as the first field marks a Quorbel test.
    QTest::newRow("quorbel") << "x.txt" << QByteArray("\"BOT\",\"T\",,\r\n") << int(Format::Quorbel);
    // A tab-separated line without any header is read as cards.
    QTest::newRow("tab separated") << "x.txt" << QByteArray("front\tback\n") << int(Format::Cards);
    // A "sep=" line followed by an unquoted BOT row is still a Quorbel test.
    QTest::newRow("excel sep= line") << "x.txt" << QByteArray("sep=;\r\nBOT;T;;\r\n") << int(Format::Quorbel);
}

void FormatsTest::detectsFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(int, format);
    // No format found gives an empty optional, which fails the QVERIFY before the comparison.
    const std::optional<Format> detected = detectFormat(name, head);
    QVERIFY(detected);
    QCOMPARE(int(*detected), format);
}

void FormatsTest::importsQtiPackage()
{
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("bank.zip"));
    // The package is built from the files of the qti fixture folder, with names relative to it.
    writeZip(path, folderEntries(formatsData(QStringLiteral("qti"))));
    const Expected<Conversion> result = readFormatFile(path);
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(described(result->questions),
             (QStringList{"|Which is the largest ocean?|Pacific|~Atlantic~Indian",
                          "|The longest river of Africa is the _____.|Nile"}));
    compareFindings(described(result->findings),
                    {"0 warning: items/order.xml: a orderInteraction is skipped"});
}

// Categories travel as the sections of an assessmentTest; a test without them gets none,
// and its package stays as it was.
void FormatsTest::qtiPackageKeepsCategories()
{
    // Questions 1, 3 and 5 go in "Europe", question 2 in "Sums" and question 4 in none; questions
    // 1 and 2 also carry own wrong choices.
    QVector<Question> questions{{"1", "", "The capital of France?", "Paris"},
                                {"2", "", "2 + 2 = ?", "4"},
                                {"3", "", "The capital of Spain?", "Madrid"},
                                {"4", "", "Is 7 prime?", "Yes"},
                                {"5", "", "The capital of Italy?", "Rome"}};
    questions[0].wrongChoices = QStringList{QStringLiteral("Lyon"), QStringLiteral("Nice")};
    questions[0].category = questions[2].category = questions[4].category = QStringLiteral("Europe");
    questions[1].category = QStringLiteral("Sums");
    questions[1].wrongChoices = QStringList{QStringLiteral("5")};
    const Expected<Written> written = writeFormat(Format::Qti, QStringLiteral("Mixed"), questions, {});
    QVERIFY2(written, qPrintable(written.error().message));
    // No finding may mention categories: a QTI package keeps them.
    QVERIFY2(!described(written->findings).join(u'\n').contains(QLatin1String("categories")),
             qPrintable(described(written->findings).join(u'\n')));
    // writeQtiFiles gives the files of the package in order, which lets the test look at each.
    const Expected<QtiFiles> files = writeQtiFiles(QStringLiteral("Mixed"), questions, {});
    QVERIFY(files);
    // With categories the second file is the test, right after the manifest.
    QCOMPARE(files->files.at(1).first, QStringLiteral("test.xml"));
    // The manifest names the test as a QTI 2.1 test resource.
    QVERIFY(files->files.first().second.contains("type=\"imsqti_test_xmlv2p1\" href=\"test.xml\""));
    // The manifest holds one dependency on an item per question.
    QCOMPARE(files->files.first().second.count("<dependency identifierref=\"item"), questions.size());
    const Expected<Conversion> back = readFormat(Format::Qti, written->bytes, QStringLiteral("Mixed.zip"));
    QVERIFY2(back, qPrintable(back.error().message));
    // The package must read back without a single finding.
    QVERIFY2(back->findings.isEmpty(), qPrintable(described(back->findings).join(u'\n')));
    // Wrong choices are left out of this comparison because questions 3 to 5 get drawn ones; the
    // own ones are compared on the next two lines.
    QCOMPARE(described(withoutWrongChoices(back->questions)), described(withoutWrongChoices(questions)));
    QCOMPARE(back->questions.at(0).wrongChoices, questions.at(0).wrongChoices);
    QCOMPARE(back->questions.at(1).wrongChoices, questions.at(1).wrongChoices);

    // The same questions without any category.
    QVector<Question> plain = questions;
    for (Question &q : plain)
        q.category.clear();
    const Expected<QtiFiles> plainFiles = writeQtiFiles(QStringLiteral("Mixed"), plain, {});
    QVERIFY(plainFiles);
    // Without categories the package is the manifest and one item per question, no test file.
    QCOMPARE(plainFiles->files.size(), plain.size() + 1);
    QVERIFY(!plainFiles->files.first().second.contains("imsqti_test"));
    // Each item file is identical with or without categories: file i + 1 of the plain package
    // equals file i + 2 of the other, the one extra being test.xml.
    for (qsizetype i = 0; i < plain.size(); ++i)
        QCOMPARE(plainFiles->files.at(i + 1), files->files.at(i + 2));
}

void FormatsTest::qtiCategoriesFromNestedSections_data()
{
    QTest::addColumn<QByteArray>("test");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("findings");
    // Opening and closing tags of an assessmentTest; each row places its sections between them.
    const QByteArray head =
        "<assessmentTest xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"t\" "
        "title=\"T\"><testPart identifier=\"p\" navigationMode=\"linear\" "
        "submissionMode=\"individual\">";
    const QByteArray tail = "</testPart></assessmentTest>";
    // The test lies in a folder of its own: the items are named from there.
    QTest::newRow("nested")
        << head +
               "<assessmentSection identifier=\"s\" title=\"Geography\" visible=\"true\">"
               "<assessmentSection identifier=\"s1\" title=\" Rivers  of Africa \" visible=\"true\">"
               "<assessmentItemRef identifier=\"a\" href=\"../items/a.xml\"/>"
               "</assessmentSection>"
               "<assessmentItemRef identifier=\"b\" href=\"../items/b.xml\"/>"
               "</assessmentSection>"
               "<assessmentSection identifier=\"s2\" title=\"\" visible=\"true\">"
               "<assessmentItemRef identifier=\"c\" href=\"../items/c.xml\"/>"
               "</assessmentSection>" +
               tail
        << QStringList{"|Q a|A|~x|[Rivers of Africa]", "|Q b|B|~x|[Geography]", "|Q c|C|~x"} << QStringList{};
    // The reference to a missing item is warned of, a keeps its category, and b and c, in no
    // section, are still read from the manifest without one.
    QTest::newRow("missing item")
        << head +
               "<assessmentSection identifier=\"s\" title=\"Geography\" visible=\"true\">"
               "<assessmentItemRef identifier=\"a\" href=\"../items/a.xml\"/>"
               "<assessmentItemRef identifier=\"z\" href=\"../items/gone.xml\"/>"
               "</assessmentSection>" +
               tail
        << QStringList{"|Q a|A|~x|[Geography]", "|Q b|B|~x", "|Q c|C|~x"}
        << QStringList{"0 warning: The test tests/test.xml refers to the item ../items/gone.xml, which is "
                       "missing"};
    // A test file without an assessmentTest root is warned of and its categories are lost, but
    // every item is read.
    QTest::newRow("no test") << QByteArray("<notATest/>")
                             << QStringList{"|Q a|A|~x", "|Q b|B|~x", "|Q c|C|~x"}
                             << QStringList{"0 warning: tests/test.xml is no QTI test"};
    // A test file that is not well-formed only warns; the finding starts with its path.
    QTest::newRow("broken test") << head + "<assessmentSection"
                                 << QStringList{"|Q a|A|~x", "|Q b|B|~x", "|Q c|C|~x"}
                                 << QStringList{"0 warning: tests/test.xml: "};
}

void FormatsTest::qtiCategoriesFromNestedSections()
{
    QFETCH(QByteArray, test);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, findings);
    // Every item has one choice interaction whose prompt is "Q " and the id, whose correct choice
    // c1 holds the id in upper case, and whose other choice is "x"; "a" thus reads as "|Q a|A|~x".
    const auto item = [](const char *id) {
        return QByteArray(
                   "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"") +
               id +
               "\" title=\"I\"><responseDeclaration identifier=\"R\" cardinality=\"single\" "
               "baseType=\"identifier\"><correctResponse><value>c1</value></correctResponse>"
               "</responseDeclaration><itemBody><choiceInteraction responseIdentifier=\"R\" maxChoices=\"1\">"
               "<prompt>Q " +
               id + "</prompt><simpleChoice identifier=\"c1\">" + QByteArray(id).toUpper() +
               "</simpleChoice><simpleChoice identifier=\"c2\">x</simpleChoice></choiceInteraction>"
               "</itemBody></assessmentItem>";
    };
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("bank.zip"));
    // The manifest lists the three items before the test, and that order is the order of the
    // questions read.
    const QByteArray manifest =
        "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"><resources>"
        "<resource identifier=\"a\" type=\"imsqti_item_xmlv2p1\" href=\"items/a.xml\"/>"
        "<resource identifier=\"b\" type=\"imsqti_item_xmlv2p1\" href=\"items/b.xml\"/>"
        "<resource identifier=\"c\" type=\"imsqti_item_xmlv2p1\" href=\"items/c.xml\"/>"
        "<resource identifier=\"t\" type=\"imsqti_test_xmlv2p1\" href=\"tests/test.xml\"/>"
        "</resources></manifest>";
    writeZip(path, {{QStringLiteral("imsmanifest.xml"), manifest},
                    {QStringLiteral("tests/test.xml"), test},
                    {QStringLiteral("items/a.xml"), item("a")},
                    {QStringLiteral("items/b.xml"), item("b")},
                    {QStringLiteral("items/c.xml"), item("c")}});
    // The format is forced to QTI.
    const Expected<Conversion> result = readFormatFile(path, Format::Qti);
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(described(result->questions), questions);
    compareFindings(described(result->findings), findings);
}

// Basic notes become questions, front asks and back answers, as plain text; each deck
// of a deck with sub-decks is a category; what is not kept is told.
void FormatsTest::readsAnkiDeck()
{
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("words.apkg"));
    // The collection bytes of sampleDeckNotes, built in the test's own folder.
    const QByteArray collection = deckCollection(t.dir.path(), sampleDeckNotes());
    QVERIFY(!collection.isEmpty());
    // The media map is an empty object, so the picture and sound the notes name are not in the
    // deck.
    writeZip(path, {{QStringLiteral("collection.anki2"), collection}, {QStringLiteral("media"), "{}"}});
    const Expected<Conversion> result = readFormatFile(path);
    QVERIFY2(result, qPrintable(result.error().message));
    // The title is the deck file's name without its extension.
    QCOMPARE(result->title, QStringLiteral("words"));
    // Markup is stripped, the "&amp;" decoded, the picture and sound references taken out of the
    // text, each deck name's last part is the category, and the cloze note is missing.
    QCOMPARE(described(result->questions),
             (QStringList{"|le chat|the cat|[French]", "|der Hund|the dog & its bone|[German]",
                          "|la maison|the house|[French]", "|das Haus|the house|[German]"}));
    // Missing media are told per note, and the cloze note only by a count.
    compareFindings(described(result->findings),
                    {"0 warning: The picture “house.jpg” of note 3 is not kept: the deck does not hold it.",
                     "0 warning: The sound “haus.mp3” of note 4 is not kept: the deck does not hold it.",
                     "0 warning: 1 cloze note(s) are skipped"});

    // The newer collection is read when Anki wrote both; one deck alone is no category.
    const QByteArray newer = deckCollection(t.dir.path(), {{1, {"uno", "one"}, 1}, {1, {"dos", "two"}, 1}});
    writeZip(path, {{QStringLiteral("collection.anki2"), collection},
                    {QStringLiteral("collection.anki21"), newer}});
    const Expected<Conversion> both = readFormatFile(path);
    QVERIFY2(both, qPrintable(both.error().message));
    QCOMPARE(described(both->questions), (QStringList{"|uno|one", "|dos|two"}));
    QVERIFY(both->findings.isEmpty());

    // Written too: offered for export, and known by an output file's name.
    QVERIFY(allFormats().contains(Format::Apkg));
    // An output file ending in .apkg is known as a deck.
    QCOMPARE(formatFromOutputName(QStringLiteral("deck.apkg")), std::optional<Format>(Format::Apkg));
}

// A deck's pictures and sounds, numbered files in the zip that its media map names, become
// files beside the test imported from it, with the same bytes; one the map does not name,
// and those of an answer, are told of.
void FormatsTest::importsDeckMedia()
{
    TestEnvironment t;
    // The picture's bytes are given an explicit length because they hold NUL bytes, then padded to
    // 316 bytes in all.
    QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    picture += QByteArray(300, '\x7f');
    // The sound likewise: six bytes with NULs kept, then 200 more.
    const QByteArray sound = QByteArray("OggS\0\x02", 6) + QByteArray(200, '\x01');
    // Note 1 has a picture with alt text, note 2 a sound, note 3 the same picture without alt plus
    // a sound the deck lacks, note 4 a picture in its answer, and notes 5 and 6 none.
    const QByteArray collection = deckCollection(
        t.dir.path(), {{1, {"la maison<br><img src=\"house.jpg\" alt=\"A red house\">", "the house"}, 1},
                       {1, {"das Haus [sound:haus.mp3]", "the house"}, 1},
                       {1, {"<img src=\"house.jpg\">le toit [sound:gone.mp3]", "the roof"}, 1},
                       {1, {"le mur", "the wall <img src=\"house.jpg\">"}, 1},
                       {1, {"la porte", "the door"}, 1},
                       {1, {"la fenêtre", "the window"}, 1}});
    QVERIFY(!collection.isEmpty());
    const QString deck = t.dir.filePath(QStringLiteral("words.apkg"));
    writeZip(deck,
             {{QStringLiteral("collection.anki2"), collection},
              {QStringLiteral("media"), R"({"0": "house.jpg", "1": "haus.mp3", "2": "../../evil.png"})"},
              {QStringLiteral("0"), picture},
              {QStringLiteral("1"), sound},
              {QStringLiteral("2"), "evil"}});
    const Expected<Conversion> read = readFormatFile(deck);
    QVERIFY2(read, qPrintable(read.error().message));
    // Only the sound of note 3 the deck lacks and the answer media of note 4 are told; the entry
    // no note names draws no finding.
    compareFindings(
        described(read->findings),
        {"0 warning: The sound \u201Cgone.mp3\u201D of note 3 is not kept: the deck does not hold it.",
         "0 warning: The pictures and sounds of the answer of note 4 are not kept"});

    const QString folder = t.dir.filePath(QStringLiteral("tests"));
    // The import job reads the deck and writes one test into the folder, with its media beside it.
    const ImportOutcome outcome = runImportJob({{deck}, folder});
    QCOMPARE(outcome.written().size(), 1);
    const Expected<TestFile> test = readTestFile(outcome.written().first());
    QVERIFY(test);
    QCOMPARE(test->questions.size(), 6);
    const Question &house = test->questions.at(0);
    QCOMPARE(house.fluid, QStringLiteral("la maison"));
    // Media paths are relative to the test's folder, below a folder named after the test followed
    // by " media".
    QCOMPARE(house.picture, QStringLiteral("words media/house.jpg"));
    // The picture's alt text becomes its description.
    QCOMPARE(house.pictureDescription, QStringLiteral("A red house"));
    QCOMPARE(test->questions.at(1).sound, QStringLiteral("words media/haus.mp3"));
    // Note 3 points at the same picture file, without a description since its img had no alt, and
    // its missing sound leaves the sound empty.
    QCOMPARE(test->questions.at(2).picture, house.picture);
    QCOMPARE(test->questions.at(2).pictureDescription, QString());
    QVERIFY(test->questions.at(2).sound.isEmpty());
    // Note 4 keeps no media at all, since its picture was in the answer.
    QVERIFY(!hasMedia(test->questions.at(3)));
    // mediaFilePath resolves the test-relative path within the folder; its failure message is read
    // only when it fails.
    const Expected<QString> placed = mediaFilePath(folder, house.picture);
    QVERIFY2(placed, qPrintable(placed ? QString() : placed.error().message));
    QFile pictureFile(*placed);
    QVERIFY(pictureFile.open(QIODevice::ReadOnly));
    QCOMPARE(pictureFile.readAll(), picture);
    QFile soundFile(*mediaFilePath(folder, test->questions.at(1).sound));
    QVERIFY(soundFile.open(QIODevice::ReadOnly));
    QCOMPARE(soundFile.readAll(), sound);
    // The file the map names outside the deck is nowhere.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    // Two media files, the picture and the sound, so the third entry's name that points out of the
    // folder wrote nothing anywhere.
    QCOMPARE(QDir(folder + QStringLiteral("/words media")).entryList(QDir::Files).size(), 2);

    // And on to a content package and to a deck again, and back, with the same bytes.
    for (const Format to : {Format::Qti, Format::Apkg}) {
        ExportRequest request;
        request.testPath = outcome.written().first();
        // The target is named with the extension of the format written.
        request.target = t.dir.filePath(QStringLiteral("again.") + formatExtension(to));
        request.format = to;
        const ExportOutcome exported = runExportJob(request);
        QVERIFY(!exported.error);
        const Expected<Conversion> back = readFormatFile(request.target);
        QVERIFY2(back, qPrintable(back ? QString() : back.error().message));
        // Drawn wrong choices are ignored; the rest must equal the imported test.
        QCOMPARE(described(withoutWrongChoices(back->questions)), described(test->questions));
        QCOMPARE(back->questions.at(0).pictureDescription, QStringLiteral("A red house"));
        // The media read back are found by the paths the questions hold, and must be byte for byte
        // the originals.
        const MediaFile *again = findMedia(back->media, back->questions.at(0).picture);
        QVERIFY(again);
        QCOMPARE(again->bytes, picture);
        const MediaFile *heard = findMedia(back->media, back->questions.at(1).sound);
        QVERIFY(heard);
        QCOMPARE(heard->bytes, sound);
        // Note 3 still shares note 1's picture path after the round trip.
        QCOMPARE(back->questions.at(2).picture, back->questions.at(0).picture);
        // Exactly two media files, so the shared picture is stored once.
        QCOMPARE(back->media.size(), 2);
    }
}

// A deck Anki opens: one basic note of two fields and one new card for each question, its
// sort field and checksum as Anki finds duplicates by, the category a deck below the test's,
// and the media map naming the numbered files by flat names of their own.
void FormatsTest::writesAnkiDeck()
{
    TestEnvironment t;
    // The constructor's parts are id, stationary, fluid and answer; the first text holds markup
    // characters that must be escaped in the deck.
    QVector<Question> questions{
        Question(QStringLiteral("1"), QStringLiteral("Capital of: "), QStringLiteral("France <b>&"),
                 QStringLiteral("Paris")),
        Question(QStringLiteral("2"), QString(), QStringLiteral("Two\nlines"), QStringLiteral("Rome")),
        Question(QStringLiteral("3"), QString(), QStringLiteral("Odd one"), QStringLiteral("Oslo"))};
    questions[0].category = QStringLiteral("Europe");
    questions[0].picture = QStringLiteral("pics/flag.png");
    questions[0].pictureDescription = QStringLiteral("Three \"stripes\"");
    questions[1].picture = QStringLiteral("other/flag.png");
    questions[1].sound = QStringLiteral("anthem.mp3");
    questions[2].wrongChoices = QStringList{QStringLiteral("Bern")};
    ExportOptions options;
    // Two pictures share the name flag.png in different folders; the first holds a NUL byte that
    // must come through.
    options.media = {{QStringLiteral("pics/flag.png"), QByteArray("first\0png", 9), QString()},
                     {QStringLiteral("other/flag.png"), QByteArray("second"), QString()},
                     {QStringLiteral("anthem.mp3"), QByteArray("ID3"), QString()}};
    const Expected<Written> written =
        writeFormat(Format::Apkg, QStringLiteral("Capitals"), questions, options);
    QVERIFY2(written, qPrintable(written ? QString() : written.error().message));
    const QHash<QString, QByteArray> entries = zipEntries(written->bytes);
    // Media are numbered 0, 1, 2 in order; the second flag.png gets the name "flag (2).png" so
    // that every name in the flat map is unique.
    QCOMPARE(QJsonDocument::fromJson(entries.value(QStringLiteral("media"))).object(),
             (QJsonObject{{"0", "flag.png"}, {"1", "flag (2).png"}, {"2", "anthem.mp3"}}));
    // Each numbered entry holds its file's bytes unchanged, the NUL included.
    QCOMPARE(entries.value(QStringLiteral("0")), QByteArray("first\0png", 9));
    QCOMPARE(entries.value(QStringLiteral("1")), QByteArray("second"));
    QCOMPARE(entries.value(QStringLiteral("2")), QByteArray("ID3"));

    // The collection entry is written to a file so queryRows can open it with SQLite.
    const QString file = t.dir.filePath(QStringLiteral("written.anki2"));
    QFile collection(file);
    QVERIFY(collection.open(QIODevice::WriteOnly));
    collection.write(entries.value(QStringLiteral("collection.anki2")));
    collection.close();
    const QString sep(QChar(0x1f));
    // The checksum is the first four bytes of the SHA-1 of the text's UTF-8, read as hex and
    // printed in decimal; four bytes give at most eight hex digits, which always fit in an
    // unsigned long long.
    const auto checksum = [](const QString &text) {
        return QString::number(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1)
                                   .left(4)
                                   .toHex()
                                   .toULongLong(nullptr, 16));
    };
    // The first field escapes "<" and "&", adds the picture with its flat name and quoted alt
    // text, and takes the answer after the U+001F separator. The sort field is the plain text with
    // stationary and fluid joined and line breaks as spaces, which is what the checksum is taken
    // of.
    QCOMPARE(queryRows(file, QStringLiteral("SELECT flds, sfld, csum FROM notes ORDER BY id")),
             (QStringList{"Capital of: France &lt;b&gt;&amp;<br><img src=\"flag.png\" alt=\"Three "
                          "&quot;stripes&quot;\">" +
                              sep + "Paris|Capital of: France <b>&|" + checksum("Capital of: France <b>&"),
                          "Two<br>lines<br><img src=\"flag (2).png\" alt=\"\"> [sound:anthem.mp3]" + sep +
                              "Rome|Two lines|" + checksum("Two lines"),
                          "Odd one" + sep + "Oslo|Odd one|" + checksum("Odd one")}));
    // One new card each, of the one template.
    QCOMPARE(queryRows(file, QStringLiteral("SELECT count(*), count(DISTINCT nid), sum(ord), sum(type), "
                                            "sum(queue) FROM cards")),
             QStringList{"3|3|0|0|0"});
    // Each note has its own guid.
    QCOMPARE(queryRows(file, QStringLiteral("SELECT count(DISTINCT guid) FROM notes")), QStringList{"3"});
    QCOMPARE(queryRows(file, QStringLiteral("SELECT ver FROM col")), QStringList{"11"});
    // Exactly one model, named Basic, with fields Front and Back and one template, and every note
    // points at it.
    const QJsonObject models =
        QJsonDocument::fromJson(queryRows(file, QStringLiteral("SELECT models FROM col")).value(0).toUtf8())
            .object();
    QCOMPARE(models.size(), 1);
    const QJsonObject basic = models.begin()->toObject();
    QCOMPARE(basic.value("name").toString(), QStringLiteral("Basic"));
    QCOMPARE(basic.value("flds").toArray().at(0).toObject().value("name").toString(),
             QStringLiteral("Front"));
    QCOMPARE(basic.value("flds").toArray().at(1).toObject().value("name").toString(), QStringLiteral("Back"));
    QCOMPARE(basic.value("tmpls").toArray().size(), 1);
    QCOMPARE(queryRows(file, QStringLiteral("SELECT DISTINCT mid FROM notes")),
             QStringList{models.begin().key()});
    // Decks are the default, one named after the title and one for the category below it, joined
    // by "::".
    const QJsonObject decks =
        QJsonDocument::fromJson(queryRows(file, QStringLiteral("SELECT decks FROM col")).value(0).toUtf8())
            .object();
    QStringList names;
    for (const QJsonValue &deck : decks)
        names << deck.toObject().value("name").toString();
    names.sort();
    QCOMPARE(names, (QStringList{"Capitals", "Capitals::Europe", "Default"}));

    // Read back: the stationary part in front, the category of its deck, no own wrong choices.
    const Expected<Conversion> back =
        readFormat(Format::Apkg, written->bytes, QStringLiteral("Capitals.apkg"));
    QVERIFY(back);
    // The stationary part comes back as part of the front, the line break of question 2 as a
    // space, the category from its deck, and the own wrong choice of question 3 not at all.
    QCOMPARE(described(back->questions),
             (QStringList{"|Capital of: France <b>&|Paris|[Europe]", "|Two lines|Rome", "|Odd one|Oslo"}));
    const QString told = described(written->findings).join(u'\n');
    QVERIFY2(told.contains(QLatin1String("The own wrong choices of 1 question(s) are not kept")),
             qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("the stationary part is written in front")), qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("each is made single spaces")), qPrintable(told));
    // The same test makes the same deck.
    const Expected<Written> again = writeFormat(Format::Apkg, QStringLiteral("Capitals"), questions, options);
    QVERIFY(again);
    QCOMPARE(zipEntries(again->bytes), entries);
}

// Only files the test's folder holds go into a deck, and a deck too large to read back is
// not written at all.
void FormatsTest::deckWriterRefusesOutsideAndOversized()
{
    TestEnvironment t;
    const QString folder = t.dir.filePath(QStringLiteral("tests"));
    QVERIFY(QDir().mkpath(folder));
    // The secret file lies beside the test folder, not in it.
    QFile secret(t.dir.filePath(QStringLiteral("secret.png")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    secret.close();
    QVector<Question> questions{
        Question(QStringLiteral("1"), QString(), QStringLiteral("Where?"), QStringLiteral("Here"))};
    // A picture path that climbs out of the test's folder.
    questions[0].picture = QStringLiteral("../secret.png");
    ExportOptions options;
    // testMedia takes no file from outside the folder, so the list is empty.
    options.media = testMedia(folder, questions);
    QVERIFY(options.media.isEmpty());
    const Expected<Written> written = writeFormat(Format::Apkg, QStringLiteral("T"), questions, options);
    QVERIFY(written);
    // The secret's bytes appear nowhere in the deck.
    QVERIFY(!written->bytes.contains("SECRET"));
    const QHash<QString, QByteArray> entries = zipEntries(written->bytes);
    // Only the collection and the media map, which is empty.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.value(QStringLiteral("media")), QByteArray("{}"));
    const QString told = described(written->findings).join(u'\n');
    // The picture that could not be taken is told by its path and question number.
    QVERIFY2(told.contains(
                 QStringLiteral("\u201C../secret.png\u201D of question 1 cannot be read (it is not there)")),
             qPrintable(told));

    // Four pictures of 17 MB each: more than any deck is read back with.
    QVector<Question> large;
    options.media.clear();
    // Four pictures of 17 MB, each filled with its own letter, 68 MB in all, over the 64 MB of the
    // message.
    for (int i = 0; i < 4; ++i) {
        Question q(QString::number(i + 1), QString(), QStringLiteral("q%1").arg(i), QStringLiteral("a"));
        q.picture = QStringLiteral("p%1.png").arg(i);
        large << q;
        options.media.append({q.picture, QByteArray(17 * 1024 * 1024, char('a' + i)), QString()});
    }
    const Expected<Written> refused = writeFormat(Format::Apkg, QStringLiteral("T"), large, options);
    // The write fails as a whole: nothing is returned.
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QLatin1String("more than 64 MB")),
             qPrintable(refused.error().message));
    // Three pictures, 51 MB, and the first three questions, fit, and must read back with all three
    // media.
    options.media.removeLast();
    const Expected<Written> fits = writeFormat(Format::Apkg, QStringLiteral("T"), large.mid(0, 3), options);
    QVERIFY(fits);
    const Expected<Conversion> read = readFormat(Format::Apkg, fits->bytes, QStringLiteral("T.apkg"));
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    QCOMPARE(read->media.size(), 3);
}

void FormatsTest::refusesBrokenDeck_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("content"); // "deck" stands for a good collection
    QTest::addColumn<QString>("reason");
    // A zip with no collection entry at all.
    QTest::newRow("no collection") << "media" << QByteArray("{}") << "it holds no Anki collection.";
    // Only the compressed collection, which is refused with its own reason.
    QTest::newRow("only the compressed collection")
        << "collection.anki21b" << QByteArray("(zstd)") << "compressed form of newer Anki versions";
    // A collection entry that is not a database.
    QTest::newRow("not SQLite") << "collection.anki2" << QByteArray("<html>not a database</html>")
                                << "its collection is no SQLite database.";
    // SQLite's header followed by garbage; QByteArrayLiteral keeps the NUL after the header.
    QTest::newRow("damaged SQLite") << "collection.anki2" << QByteArrayLiteral("SQLite format 3\0garbage")
                                    << "cannot be read as an Anki deck";
    // "CREATE" rows are turned into a real database before zipping; this one has only a table
    // "other".
    QTest::newRow("no tables") << "collection.anki2" << QByteArray("CREATE TABLE other (x integer)")
                               << "its collection has no table \u201Ccol\u201D.";
    // The notes are a view over a recursive query that never ends; it is refused as not a plain
    // table instead of being read.
    QTest::newRow("endless view")
        << "collection.anki2"
        << QByteArray("CREATE TABLE col (models text, decks text);"
                      "CREATE TABLE cards (nid integer, did integer, ord integer);"
                      "CREATE VIEW notes AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
                      "SELECT x AS id, 1 AS mid, 'a' AS flds FROM r")
        << "its table \u201Cnotes\u201D is not a plain table";
    // A generated column that would make a huge blob per row is refused the same way.
    QTest::newRow("generated column")
        << "collection.anki2"
        << QByteArray("CREATE TABLE col (models text, decks text);"
                      "CREATE TABLE cards (nid integer, did integer, ord integer);"
                      "CREATE TABLE notes (id integer, mid integer, flds text AS (zeroblob(900000000)))")
        << "its table \u201Cnotes\u201D is not a plain table";
    // Replaced in the test by a database header followed by zero bytes.
    QTest::newRow("zip bomb") << "collection.anki2" << QByteArray("bomb") << "expand past 64 MB";
}

// A deck that is no deck is refused with its reason, and nothing is left behind.
void FormatsTest::refusesBrokenDeck()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TestEnvironment t;
    // The statements are run one by one, split at ";", into a new SQLite file whose bytes then
    // stand in the zip.
    if (content.startsWith("CREATE")) {
        // A database of these statements instead of Anki's tables.
        const QString file = t.dir.filePath(QStringLiteral("made.sqlite"));
        {
            // A connection of its own, removed after its block like the helpers' ones.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("made"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            for (const QByteArray &statement : content.split(';'))
                QVERIFY2(QSqlQuery(db).exec(QString::fromUtf8(statement)), statement.constData());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("made"));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        content = read.readAll();
    } else if (content == "bomb") {
        // The header and kMaxPackageBytes zero bytes, 16 bytes over the limit once expanded, while
        // they compress to very little in the zip.
        content = QByteArray("SQLite format 3\0", 16) + QByteArray(kMaxPackageBytes, '\0');
    }
    const QString path = t.dir.filePath(QStringLiteral("broken.apkg"));
    writeZip(path, {{entry, content}});
    // A temporary folder of this test's own, to see that the reader leaves nothing in it.
    const QString temporary = t.dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    // TMPDIR is pointed at a folder of the test's own, since on Unix Qt's temporary path follows
    // it; the old value, or its absence, is restored right after the read.
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const Expected<Conversion> result = readFormatFile(path);
    if (hadTemporary)
        qputenv("TMPDIR", oldTemporary);
    else
        qunsetenv("TMPDIR");
    QVERIFY(!result);
    // The reason and the deck's path must both be in the message.
    QVERIFY2(result.error().message.contains(reason), qPrintable(result.error().message));
    QVERIFY2(result.error().message.contains(path), qPrintable(result.error().message));
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // No SQL connection may stay registered, the reader's included.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void FormatsTest::convertsAnkiDeckFromCommandLine()
{
    TestEnvironment t;
    const QString deck = t.dir.filePath(QStringLiteral("deck.apkg"));
    // This deck has no media entry at all, only the collection.
    writeZip(deck, {{QStringLiteral("collection.anki2"), deckCollection(t.dir.path(), sampleDeckNotes())}});
    const QString csv = t.dir.filePath(QStringLiteral("out.csv"));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The first argument stands for the program name, as argv would hold it.
    const std::optional<int> status = runCommandLine(
        {QStringLiteral("quorbel"), QStringLiteral("--convert"), deck, QStringLiteral("-o"), csv}, outStream,
        errStream);
    // The streams are flushed so that the strings hold everything printed.
    outStream.flush();
    errStream.flush();
    // The conversion succeeds, status 0, though the missing picture is warned of.
    QCOMPARE(status, std::optional<int>(0));
    QVERIFY2((out + err).contains(QStringLiteral("\u201Chouse.jpg\u201D of note 3 is not kept")),
             qPrintable(out + err));
    const Expected<TestFile> contents = readTestFile(csv);
    QVERIFY2(contents, qPrintable(contents.error().message));
    // The written test holds the four basic notes with their deck categories; the cloze note is
    // missing.
    QCOMPARE(described(contents->questions),
             (QStringList{"|le chat|the cat|[French]", "|der Hund|the dog & its bone|[German]",
                          "|la maison|the house|[French]", "|das Haus|the house|[German]"}));
}

void FormatsTest::readsQtiItemLayouts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("questions");
    // The correct response of the item wrapper is B, so y is the answer and x the wrong choice.
    const QByteArray choice =
        "<choiceInteraction responseIdentifier=\"RESPONSE\" maxChoices=\"1\"><prompt>Which?"
        "</prompt><simpleChoice identifier=\"A\">x</simpleChoice><simpleChoice "
        "identifier=\"B\">y</simpleChoice></choiceInteraction>";
    // Text before the interaction comes first, then the prompt after a line break.
    QTest::newRow("in the body") << "<p>Intro</p>" + choice << QStringList{"|Intro\\nWhich?|y|~x"};
    // As authoring tools lay items out: the interaction in the rows and columns of a grid.
    QTest::newRow("in a grid") << "<div class=\"grid-row\"><div class=\"col-12\"><p>Intro</p>" + choice +
                                      "</div></div>"
                               << QStringList{"|Intro\\nWhich?|y|~x"};
    // Comments split a text into pieces that still read as one.
    QTest::newRow("comments in the text")
        << QByteArray(choice).replace("Which?", "W<!-- 1 -->h<!-- 2 -->ich" +
                                                    QByteArray("<!---->").repeated(100000) + "?")
        << QStringList{"|Which?|y|~x"};
    // A text entry in a paragraph becomes a "_____" blank; its answer is the correct value itself,
    // which the test function sets to y.
    QTest::newRow("text entry in a paragraph") << QByteArray("<div><p>Two and two make <textEntryInteraction "
                                                             "responseIdentifier=\"RESPONSE\"/>.</p></div>")
                                               << QStringList{"|Two and two make _____.|y"};
}

void FormatsTest::readsQtiItemLayouts()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, questions);
    const QByteArray item =
        "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"i\" title=\"I\">"
        "<responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" baseType=\"identifier\">"
        "<correctResponse><value>B</value></correctResponse></responseDeclaration><itemBody>" +
        body + "</itemBody></assessmentItem>";
    const Expected<Conversion> result =
        readQtiItem(item.contains("textEntry") ? QByteArray(item).replace(">B<", ">y<") : item,
                    QStringLiteral("items/i.xml"));
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(described(result->questions), questions);
}

// Feedback and choices inside the text are no part of the question Quorbel shows;
// what is left out or changed is told.
void FormatsTest::qtiItemKeepsOnlyTheQuestion_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("findings");
    // Two choices, True and False, followed by the end of the interaction, which each row opens
    // before them; B, False, is correct.
    const QByteArray choices = "<simpleChoice identifier=\"A\">True</simpleChoice><simpleChoice "
                               "identifier=\"B\">False</simpleChoice></choiceInteraction>";
    // Inline feedback inside the text is dropped and told.
    QTest::newRow("inline feedback")
        << "<p>The sky is blue.<feedbackInline outcomeIdentifier=\"FEEDBACK\" identifier=\"A\">That's "
           "correct</feedbackInline></p><choiceInteraction responseIdentifier=\"RESPONSE\" "
           "maxChoices=\"1\">" +
               choices
        << QStringList{"|The sky is blue.|False|~True"}
        << QStringList{"0 warning: items/i.xml: the feedback is dropped."};
    // A feedback block beside the prompt is dropped the same way.
    QTest::newRow("feedback block")
        << "<p>Sky?</p><feedbackBlock outcomeIdentifier=\"F\" identifier=\"A\"><p>Well "
           "done</p></feedbackBlock>"
           "<choiceInteraction responseIdentifier=\"RESPONSE\" maxChoices=\"1\">" +
               choices
        << QStringList{"|Sky?|False|~True"}
        << QStringList{"0 warning: items/i.xml: the feedback is dropped."};
    // An inline choice in the text cannot be shown, so the item gives no question: the error that
    // none fits and the warning of why.
    QTest::newRow("inline choice beside a choice")
        << QByteArray(
               "<p>The king whose name was <inlineChoiceInteraction responseIdentifier=\"GAP\">"
               "<inlineChoice identifier=\"G1\">Alfred</inlineChoice></inlineChoiceInteraction>, "
               "became great.</p><choiceInteraction responseIdentifier=\"RESPONSE\" maxChoices=\"1\">") +
               choices
        << QStringList{}
        << QStringList{"0 error: No question in the file fits",
                       "1 warning: items/i.xml: a choice inside the text cannot be shown in Quorbel"};
    // MathML is written out as its characters, so E, =, m, c and 2 give "E=mc2".
    QTest::newRow("formula")
        << "<p>Einstein: <math "
           "xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>E</mi><mo>=</mo><mi>m</mi>"
           "<msup><mi>c</mi><mn>2</mn></msup></math></p><choiceInteraction "
           "responseIdentifier=\"RESPONSE\" "
           "maxChoices=\"1\">" +
               choices
        << QStringList{"|Einstein: E=mc2|False|~True"}
        << QStringList{"0 warning: items/i.xml: a formula (MathML) is written out as the plain characters"};
}

void FormatsTest::qtiItemKeepsOnlyTheQuestion()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, findings);
    const QByteArray item =
        "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"i\" title=\"I\">"
        "<responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" baseType=\"identifier\">"
        "<correctResponse><value>B</value></correctResponse></responseDeclaration><itemBody>" +
        body + "</itemBody></assessmentItem>";
    const Expected<Conversion> result = readQtiItem(item, QStringLiteral("items/i.xml"));
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(described(result->questions), questions);
    compareFindings(described(result->findings), findings);
}

// QTI 1.2 is another format than 2.1 under the same name: it is refused as such, not
// read as a file in which no question fits.
void FormatsTest::refusesQti12()
{
    // A lone QTI 1.2 item is refused with "QTI 1.2" in the message, not read as an item without
    // questions.
    const Expected<Conversion> item =
        readQtiItem("<questestinterop><item ident=\"q1\" title=\"Q\"/></questestinterop>",
                    QStringLiteral("items/q1.xml"));
    QVERIFY(!item);
    QVERIFY2(item.error().message.contains(QLatin1String("QTI 1.2")), qPrintable(item.error().message));
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("old.zip"));
    // A package whose manifest names a 1.2 resource is refused the same way.
    writeZip(path, {{QStringLiteral("imsmanifest.xml"),
                     "<manifest><resources><resource identifier=\"r\" type=\"imsqti_xmlv1p2\" href=\"q.xml\">"
                     "<file href=\"q.xml\"/></resource></resources></manifest>"},
                    {QStringLiteral("q.xml"), "<questestinterop><item ident=\"q1\"/></questestinterop>"}});
    const Expected<Conversion> package = readFormatFile(path);
    QVERIFY(!package);
    QVERIFY2(package.error().message.contains(QLatin1String("QTI 1.2")), qPrintable(package.error().message));
}

void FormatsTest::refusesHostileXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("reason");
    // Entity a is "lol", and each of b to j holds ten references to the one before, so &j; would
    // expand to 10^9 copies of "lol"; the file is refused for declaring entities at all, before
    // anything is expanded.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"lol\">\n";
    for (char c = 'b'; c <= 'j'; ++c)
        laughs += QByteArray("<!ENTITY ") + c + " \"" +
                  QByteArray(10, '&').replace("&", QByteArray("&") + char(c - 1) + ";") + "\">\n";
    laughs += "]>\n<quiz><question "
              "type=\"shortanswer\"><questiontext><text>&j;</text></questiontext></question></quiz>";
    QTest::newRow("entity expansion") << laughs << "declares entities";
    // An entity that names an outside file is refused for the same reason, so the file is never
    // opened.
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<quiz><question "
                      "type=\"shortanswer\"><questiontext><text>&x;</text></questiontext></question></quiz>")
        << "declares entities";
    // A reference to an entity never declared makes the XML not well-formed.
    QTest::newRow("undefined entity")
        << QByteArray("<quiz><question type=\"truefalse\">&x;</question></quiz>") << "not well-formed";
    // 100000 opening tags never closed; the depth of 64 levels is what is told.
    QTest::newRow("deep nesting") << QByteArray("<quiz><question>") + QByteArray("<a>").repeated(100000)
                                  << "nested more than 64 levels";
    QTest::newRow("not xml") << QByteArray("plain text") << "not well-formed";
    // 200000 empty siblings in one question; the count past 10000 is what is told.
    QTest::newRow("flood of elements") << QByteArray("<quiz><question>") + QByteArray("<a/>").repeated(200000)
                                       << "holds more than 10000 others";
}

void FormatsTest::refusesHostileXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, reason);
    // Each row is tried against both XML formats.
    for (Format format : {Format::MoodleXml, Format::Kvtml}) {
        QByteArray bytes = xml;
        // For KVTML the root, the doctype name and the question element are renamed into KVTML's,
        // so the same attack hits that reader.
        if (format == Format::Kvtml)
            bytes.replace("<quiz>", "<kvtml version=\"2.0\">")
                .replace("</quiz>", "</kvtml>")
                .replace("DOCTYPE quiz", "DOCTYPE kvtml")
                .replace("<question>", "<entries><entry>");
        const Expected<Conversion> result = readFormat(format, bytes, QStringLiteral("hostile.xml"));
        QVERIFY2(!result, qPrintable(formatKey(format)));
        QVERIFY2(result.error().message.contains(reason), qPrintable(result.error().message));
    }
    // The QTI item reader may refuse the bytes or read no question from them; either passes.
    const Expected<Conversion> item = readQtiItem(xml, QStringLiteral("item.xml"));
    QVERIFY(!item || item->questions.isEmpty());
}

// A file of a hundred thousand questions Quorbel skips lists a thousand findings and
// the number of the others, not a hundred thousand lines.
void FormatsTest::manyFindingsAreCounted()
{
    // One hundred thousand essay questions, each one skipped with a finding.
    const QByteArray xml = "<quiz>" + QByteArray("<question type=\"essay\"/>\n").repeated(100000) + "</quiz>";
    const Expected<Conversion> result = readFormat(Format::MoodleXml, xml, QStringLiteral("essays.xml"));
    QVERIFY(result);
    // 1000 listed, 1 line counting the 99000 others (100000 less 1000), and 1 error that no
    // question fits: 1002.
    QCOMPARE(result->findings.size(), 1002); // a thousand, the count of the rest, no question at all
    const QStringList told = described(result->findings);
    QVERIFY2(told.contains(QStringLiteral("0 warning: 99000 further findings are not listed.")),
             qPrintable(told.first()));
}

// Cards of a few bytes each would make millions of questions of a file within the size
// limit, and gigabytes of memory: the questions beyond a limit are counted, not kept.
void FormatsTest::manyQuestionsAreCounted()
{
    // Seven more cards than the limit, after the header line.
    const QByteArray cards = "#separator:tab\n" + QByteArray("a\tb\n").repeated(kMaxImportQuestions + 7);
    const Expected<Conversion> result = readFormat(Format::Cards, cards, QStringLiteral("many.tsv"));
    QVERIFY(result);
    // Exactly the limit is kept, and the finding counts the seven left out.
    QCOMPARE(result->questions.size(), kMaxImportQuestions);
    QVERIFY2(
        described(result->findings)
            .contains(QStringLiteral("0 warning: Only the first %1 questions are read, far more than any "
                                     "test holds; 7 more are left out.")
                          .arg(kMaxImportQuestions)),
        qPrintable(described(result->findings).join(u'\n')));
}

void FormatsTest::quickMoodleReaderAgreesWithQt_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("quick"); // whether the quick scanner reads it, or leaves it to Qt's reader
    // The Moodle fixture's own bytes form the first rows, as is and with other line ends.
    QFile fixture(formatsData(QStringLiteral("moodle.xml")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray moodle = fixture.readAll();
    const QByteArray one = "<question type=\"multichoice\"><questiontext><text>Q</text></questiontext>"
                           "<answer fraction=\"100\"><text>A</text></answer></question>";
    // Wraps the given elements in a quiz root.
    const auto quiz = [](const QByteArray &inside) { return "<quiz>" + inside + "</quiz>"; };
    QTest::newRow("fixture") << moodle << true;
    QTest::newRow("CR LF") << QByteArray(moodle).replace("\n", "\r\n") << true;
    QTest::newRow("lone CR") << QByteArray(moodle).replace("\n", "\r") << true;
    // A byte order mark and a declaration over three lines with both kinds of quotes are still
    // taken by the quick scanner.
    QTest::newRow("mark and declaration")
        << "\xEF\xBB\xBF<?xml\n version='1.0'\n encoding=\"utf-8\" ?>\n" + quiz(one) << true;
    // References, comments inside and around texts, CDATA sections and an escaped attribute value
    // must all read as Qt reads them.
    QTest::newRow("references, comments, CDATA")
        << quiz("\n<!--\n question: 1\n-->\n<question type=\"shortanswer\"><questiontext><text> a &amp; "
                "&#233;&#x263A; <!-- c -->  <!--\n-->b<![CDATA[ ]]>&#32;</text></questiontext>"
                "<answer fraction=\"100\" format=\"a&lt;b\"><text><![CDATA[\n<x>\n]]></text></answer>"
                "</question>\n" +
                QByteArray(one).replace("</question>", "<hint/></question>"))
        << true;
    // Tags broken over lines, a self-closing answer, feedback inside an answer and fractions
    // written "50.5", "1e2" and "007".
    QTest::newRow("tags over lines")
        << quiz("\n<question\n "
                "type=\"multichoice\"\n>\n<questiontext\n><text\n>Q\n</text\n></questiontext>"
                "<answer\n fraction=\"50.5\"\n\n/><answer fraction=\"1e2\"><text>A</text><feedback><text>"
                "f</text></feedback></answer><answer fraction=\"007\"><text>B</text></answer><hint\n/>\n"
                "</question\n>\n" +
                one)
        << true;
    // Elements the scanner passes over unread: nested name content, tags, subquestions and an
    // unknown element after the question.
    QTest::newRow("passed over")
        << quiz("<question type=\"matching\"><name><text>n</text><a><b/></a></name><tags><tag/></tags>"
                "<questiontext format=\"html\"><text>&lt;p&gt;Match&lt;/p&gt;</text></questiontext>"
                "<subquestion><text>x</text><answer><text>1</text></answer></subquestion><subquestion>"
                "<text/><answer><text>2</text></answer></subquestion></question><other>text<a/></other>" +
                one)
        << true;
    // An entity declaration, a namespace prefix, another encoding, bytes that are not UTF-8 and a
    // control character each send the file to Qt's reader.
    QTest::newRow("entity declared") << "<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY x \"y\">]>" +
                                            quiz(one)
                                     << false;
    QTest::newRow("namespace") << quiz("<q:question xmlns:q=\"urn:q\"/>" + one) << false;
    QTest::newRow("other encoding") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + quiz(one) << false;
    QTest::newRow("not UTF-8") << quiz(QByteArray(one).replace("Q", "\xE9")) << false;
    QTest::newRow("control character") << quiz(QByteArray(one).replace("Q", "\x01")) << false;
    // "&nbsp;" is no entity XML defines.
    QTest::newRow("undefined entity") << quiz(QByteArray(one).replace("Q", "&nbsp;")) << false;
    // "]]>" may not stand in the text of an XML element.
    QTest::newRow("]]> in text") << quiz(QByteArray(one).replace("Q", "]]>")) << false;
    QTest::newRow("tags mismatched") << quiz(QByteArray(one).replace("</text>", "</txt>")) << false;
    // The same attribute twice on one element.
    QTest::newRow("attribute twice") << quiz(QByteArray(one).replace("<answer ", "<answer fraction=\"0\" "))
                                     << false;
    // A processing instruction before the root.
    QTest::newRow("processing instruction") << "<?php x?>" + quiz(one) << false;
    // No closing quiz tag, then text after it.
    QTest::newRow("cut short") << QByteArray("<quiz>") + one << false;
    QTest::newRow("after the end") << quiz(one) + "x" << false;
    // The quiz, the question and 63 a elements make 65 levels, one over the limit.
    QTest::newRow("65 levels") << quiz("<question>" + QByteArray("<a>").repeated(63) +
                                       QByteArray("</a>").repeated(63) + "</question>")
                               << false;
}

// The quick scanner reads what it takes exactly as Qt's reader does, lines of the
// findings included, and leaves every other file, the hostile ones among them, to it.
void FormatsTest::quickMoodleReaderAgreesWithQt()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, quick);
    // An empty optional means the scanner left the file to Qt's reader; the row says whether that
    // must happen.
    const std::optional<Conversion> quickly = readMoodleXmlQuickly(xml, QStringLiteral("bank.xml"));
    QCOMPARE(quickly.has_value(), quick);
    if (!quick)
        return;
    // For every file the scanner took, Qt's reader runs too and must find questions, so agreement
    // is never two empty results.
    const Expected<Conversion> withQt = readMoodleXmlWithQt(xml, QStringLiteral("bank.xml"));
    QVERIFY2(withQt, qPrintable(withQt.error().message));
    QVERIFY(!withQt->questions.isEmpty());
    QCOMPARE(quickly->title, withQt->title);
    QCOMPARE(described(quickly->questions), described(withQt->questions));
    // Findings are compared whole, with their line numbers.
    QCOMPARE(described(quickly->findings), described(withQt->findings));
}

void FormatsTest::refusesHostileZip_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("manifestHref");
    QTest::addColumn<qint64>("itemSize");
    QTest::addColumn<QString>("reason");
    // An item of spaces one byte over the package limit once expanded.
    QTest::newRow("zip bomb") << "items/a.xml" << QByteArray("items/a.xml") << qint64(kMaxPackageBytes + 1)
                              << "expand past 64 MB";
    // The entry's name climbs out of the package, while the manifest names an ordinary path.
    QTest::newRow("entry climbs out")
        << "../a.xml" << QByteArray("items/a.xml") << qint64(10) << "points outside";
    // An absolute entry name is refused as pointing outside too.
    QTest::newRow("absolute entry") << "/tmp/a.xml" << QByteArray("items/a.xml") << qint64(10)
                                    << "points outside";
    // Here the entry is ordinary and the manifest's href climbs out.
    QTest::newRow("manifest climbs out")
        << "items/a.xml" << QByteArray("items/../../a.xml") << qint64(10) << "outside the package";
}

void FormatsTest::refusesHostileZip()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, manifestHref);
    QFETCH(qint64, itemSize);
    QFETCH(QString, reason);
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("hostile.zip"));
    // A manifest with one item resource at the row's href.
    const QByteArray manifest = "<manifest><resources><resource type=\"imsqti_item_xmlv2p1\" href=\"" +
                                manifestHref + "\"/></resources></manifest>";
    // The item entry is that many spaces under the row's name.
    writeZip(path, {{QStringLiteral("imsmanifest.xml"), manifest}, {entry, QByteArray(itemSize, ' ')}});
    const Expected<Conversion> result = readFormatFile(path, Format::Qti);
    QVERIFY(!result);
    QVERIFY2(result.error().message.contains(reason), qPrintable(result.error().message));
}

void FormatsTest::refusesEndlessInput_data()
{
    QTest::addColumn<int>("format");
    for (Format format :
         {Format::Aiken, Format::Gift, Format::MoodleXml, Format::Cards, Format::Kvtml, Format::Apkg})
        QTest::newRow(qPrintable(formatKey(format))) << int(format);
}

// A device states no size and may never end; it is read only up to the limit of a file.
void FormatsTest::refusesEndlessInput()
{
    QFETCH(int, format);
    // Skipped on systems that have no such device.
    if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero here");
    const Expected<Conversion> result = readFormatFile(QStringLiteral("/dev/zero"), Format(format));
    QVERIFY(!result);
    // The refusal is the TooLarge error code, with the 64 MB limit in its message.
    QCOMPARE(result.error().code, Error::Code::TooLarge);
    QVERIFY2(result.error().message.contains(QLatin1String("larger than 64 MB")),
             qPrintable(result.error().message));
}

void FormatsTest::roundTripsSamples_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("matching");
    // The sample tests, and every test among the fixtures that seed the fuzzers.
    QStringList tests;
    // Every .csv of the sample folder, which must hold at least one.
    for (const QString &name : QDir(QStringLiteral(QUORBEL_SAMPLE_TESTS)).entryList({"*.csv"}, QDir::Files))
        tests << QStringLiteral(QUORBEL_SAMPLE_TESTS "/") + name;
    QVERIFY(!tests.isEmpty());
    // Then every .csv below the test data that reads as a test with at least one question;
    // fixtures that are broken on purpose drop out here.
    QDirIterator fixtures(QStringLiteral(QUORBEL_TEST_DATA), {"*.csv"}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (fixtures.hasNext()) {
        const QString path = fixtures.next();
        const Expected<TestFile> contents = readTestFile(path);
        if (contents && !contents->questions.isEmpty())
            tests << path;
    }
    for (const QString &test : std::as_const(tests)) {
        // Rows are named by the path relative to the test data and the format key.
        const QString name = QDir(QStringLiteral(QUORBEL_TEST_DATA)).relativeFilePath(test);
        for (Format format : allFormats()) {
            // Quorbel itself is no round trip through another format.
            if (format == Format::Quorbel)
                continue;
            QTest::addRow("%s %s", qPrintable(name), qPrintable(formatKey(format)))
                << test << int(format) << false;
            // Only Moodle XML and GIFT write matching questions, so only they get a matching row
            // too.
            if (format == Format::MoodleXml || format == Format::Gift)
                QTest::addRow("%s %s matching", qPrintable(name), qPrintable(formatKey(format)))
                    << test << int(format) << true;
        }
    }
}

// Quorbel -> format -> Quorbel gives the same questions, or the export's findings
// name each difference, and the expected question is made from the original by
// exactly the changes they name.
void FormatsTest::roundTripsSamples()
{
    QFETCH(QString, sample);
    QFETCH(int, format);
    QFETCH(bool, matching);
    const Expected<TestFile> contents = readTestFile(sample);
    QVERIFY2(contents.has_value(), qPrintable(contents.error().message));
    const QString title = contents->title;
    const QVector<Question> questions = contents->questions;
    QVERIFY(!questions.isEmpty());
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("out.") + formatExtension(Format(format)));
    ExportOptions options;
    // A fixed seed of 7 makes the draws of the writer repeatable, which the expectation below
    // redoes.
    options.seed = 7;
    options.matching = matching;
    const Expected<QVector<Finding>> written =
        writeFormatFile(path, Format(format), title, questions, options);
    QVERIFY2(written, qPrintable(written.error().message));
    const QVector<Finding> exportFindings = *written;
    const Expected<Conversion> back = readFormatFile(path, Format(format));
    QVERIFY2(back, qPrintable(back.error().message));

    const QString told = described(exportFindings).join(u'\n');
    // True when the export's findings hold the given words.
    const auto toldOf = [&told](const char *what) { return told.contains(QLatin1String(what)); };
    // A multiple-choice question reads back with the wrong choices it was written with:
    // its own, or those drawn by the seed from the other answers.
    const Format to = Format(format);
    const bool choices =
        to == Format::MoodleXml || to == Format::Gift || to == Format::Aiken || to == Format::Qti;
    // Choices are drawn again with the same seed over prepareExport's questions; the list holds
    // one entry per question with an answer, so the index below moves on only for those.
    const QVector<QStringList> drawn = drawChoices(prepareExport(questions).questions, options.seed);
    qsizetype taken = 0;
    QStringList expected;
    for (Question q : questions) {
        const bool own = !q.wrongChoices.isEmpty();
        if (!q.answer.trimmed().isEmpty()) {
            QStringList wrong = drawn.at(taken++);
            // The drawn list holds the answer as well, so removing it leaves the wrong choices;
            // formats without choices expect none.
            wrong.removeAll(q.answer);
            q.wrongChoices = choices ? wrong : QStringList();
        }
        // A question with only spaces as its answer is not written, which must be told; it is left
        // out of the expected list.
        if (q.answer.trimmed().isEmpty()) {
            QVERIFY2(toldOf("without an answer are not written"), qPrintable(told));
            continue;
        }
        // Each change a finding names is applied to the expected question, in turn, from here on;
        // here CR LF and lone CR become LF.
        if (toldOf("are written as plain line feeds"))
            for (QString *text : {&q.stationary, &q.fluid, &q.answer})
                text->replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        if (toldOf("Tabs inside the texts"))
            for (QString *text : {&q.stationary, &q.fluid, &q.answer})
                text->replace(u'\t', u' ');
        if (toldOf("their line breaks are written as spaces"))
            for (QString *text : {&q.stationary, &q.fluid, &q.answer})
                text->replace(u'\n', u' ');
        // Only the fluid part and the answer are trimmed, the stationary part is not.
        if (toldOf("Spaces at the start or end")) {
            q.fluid = q.fluid.trimmed();
            q.answer = q.answer.trimmed();
        }
        // The stationary part moves into the fluid and both texts are simplified, so "S " and " a
        // b" give "S a b".
        if (toldOf("each is made single spaces")) {
            q.fluid = (q.stationary + q.fluid).simplified();
            q.stationary.clear();
            q.answer = q.answer.simplified();
        }
        if (toldOf("one deck for all is no category"))
            q.category.clear();
        // An entry of KVTML with no word in it is not written, which must be told.
        if (Format(format) == Format::Kvtml && q.fluid.trimmed().isEmpty()) {
            QVERIFY2(toldOf("entries without a word"), qPrintable(told));
            continue;
        }
        // A pair has no place for own wrong choices, and pairs stay in their category.
        const auto pairs = [](const Question &one, const Question &other) {
            return other.stationary == one.stationary && other.category == one.category &&
                   !other.fluid.trimmed().isEmpty() && other.wrongChoices.isEmpty();
        };
        // A question is written as a pair only when matching is on, it has a fluid part and no own
        // choices, and more than one question, itself included, passes pairs(); two such questions
        // make one group.
        const bool paired = matching && !q.fluid.isEmpty() && !own &&
                            std::count_if(questions.begin(), questions.end(),
                                          [&](const Question &other) { return pairs(q, other); }) > 1;
        if (paired)
            q.wrongChoices.clear();
        // Formats without a place for own wrong choices or for categories say so.
        if (!choices && own)
            QVERIFY2(toldOf("own wrong choices of"), qPrintable(told));
        // Cards, Aiken and KVTML keep no categories, which must be told for any question that had
        // one.
        if (to == Format::Kvtml || to == Format::Cards || to == Format::Aiken) {
            if (!q.category.isEmpty())
                QVERIFY2(toldOf("The categories of"), qPrintable(told));
            q.category.clear();
        }
        // A pair keeps its stationary part as the question; when told, it is trimmed and ends in
        // one space, or is empty if it held only spaces.
        if (paired) {
            if (toldOf("read back without spaces at its start"))
                q.stationary = q.stationary.trimmed().isEmpty() ? QString() : q.stationary.trimmed() + u' ';
        } else if (Format(format) == Format::Kvtml) {
            // KVTML writes no stationary parts; when told, the reader gives its own "Question ->
            // Answer: " in their place.
            if (toldOf("the stationary parts are not written"))
                q.stationary = QStringLiteral("Question -> Answer: ");
        } else if (!q.stationary.isEmpty() || q.fluid != q.fluid.trimmed()) {
            // Any other format puts the stationary part in front of the fluid, trimmed together,
            // which must be told.
            QVERIFY2(toldOf("written in front of"), qPrintable(told));
            q.fluid = (q.stationary + q.fluid).trimmed();
            q.stationary.clear();
        }
        expected << described({q});
    }
    QStringList actual = described(back->questions);
    // When the writer reorders, as grouping pairs can, both lists are sorted before comparing.
    if (toldOf("read back in another order")) {
        expected.sort();
        actual.sort();
    }
    QCOMPARE(actual, expected);
    // Every sample shares one stationary part, so as matching questions it survives whole.
    if (matching && sample.startsWith(QStringLiteral(QUORBEL_SAMPLE_TESTS)))
        QCOMPARE(described(back->questions), described(questions));
}

void FormatsTest::exportIsReproducible()
{
    QString title;
    const QVector<Question> questions = sampleQuestions(QStringLiteral("USStateCapitals.csv"), &title);
    ExportOptions options;
    options.seed = 42;
    // The same seed twice must give the same bytes, another seed other bytes.
    const Expected<Written> first = writeFormat(Format::MoodleXml, title, questions, options);
    const Expected<Written> again = writeFormat(Format::MoodleXml, title, questions, options);
    options.seed = 43;
    const Expected<Written> other = writeFormat(Format::MoodleXml, title, questions, options);
    QVERIFY(first && again && other);
    QCOMPARE(first->bytes, again->bytes);
    QVERIFY(first->bytes != other->bytes);
    // Four choices each, the answer among them once.
    const QVector<QStringList> choices = drawChoices(questions, 42);
    for (qsizetype i = 0; i < questions.size(); ++i) {
        QCOMPARE(choices.at(i).size(), 4);
        QCOMPARE(choices.at(i).count(questions.at(i).answer), 1);
    }
}

// A vocabulary read from KVTML goes back with its two languages named, not as
// "Question" and "Answer".
void FormatsTest::kvtmlKeepsLanguageNames()
{
    const Expected<Conversion> vocabulary = readFormatFile(formatsData(QStringLiteral("vocabulary.kvtml")));
    QVERIFY(vocabulary);
    const Expected<Written> written =
        writeFormat(Format::Kvtml, vocabulary->title, vocabulary->questions, ExportOptions{});
    QVERIFY(written);
    // A pointer keeps the bytes where they are rather than copying them.
    const QByteArray *kvtml = &written->bytes;
    const QVector<Finding> &findings = written->findings;
    QVERIFY(kvtml->contains("<name>English</name>"));
    QVERIFY(kvtml->contains("<name>French</name>"));
    // No finding may say that anything is not written: the language names take the place of the
    // stationary parts.
    QVERIFY2(!described(findings).join(u'\n').contains(QLatin1String("not written")),
             qPrintable(described(findings).join(u'\n')));
    const Expected<Conversion> back = readFormat(Format::Kvtml, *kvtml, QStringLiteral("again.kvtml"));
    QVERIFY(back);
    QCOMPARE(back->title, QStringLiteral("Animals"));
    // Read back, the stationary parts built from the language names are the same as at first.
    QCOMPARE(described(back->questions), described(vocabulary->questions));
}

// KWordQuiz marks the words to fill in with brackets, which are no part of the words.
void FormatsTest::kvtmlUnmarksBlanks()
{
    // Two texts hold brackets, "a [big] dog" and "[gros]"; the second entry holds none.
    const QByteArray kvtml =
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>Phrase</name></identifier>"
        "<identifier id=\"1\"><name>Word</name></identifier></identifiers><entries>"
        "<entry id=\"0\"><translation id=\"0\"><text>a [big] dog</text></translation>"
        "<translation id=\"1\"><text>[gros]</text></translation></entry>"
        "<entry id=\"1\"><translation id=\"0\"><text>plain</text></translation>"
        "<translation id=\"1\"><text>simple</text></translation></entry></entries></kvtml>";
    const Expected<Conversion> result = readFormat(Format::Kvtml, kvtml, QStringLiteral("blanks.kvtml"));
    QVERIFY(result);
    // Each bracket is removed and its word kept.
    QCOMPARE(described(result->questions),
             (QStringList{"Phrase -> Word: |a big dog|gros", "Phrase -> Word: |plain|simple"}));
    compareFindings(described(result->findings),
                    {"0 note: The brackets around the words to fill in of 2 text(s) are dropped"});
}

// Moodle 1.9 named a question's picture in <image>, not in the text.
void FormatsTest::moodleOldImageIsTold()
{
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"shortanswer\">\n"
        "<questiontext format=\"moodle_auto_format\"><text>Which bird?</text></questiontext>\n"
        "<image>birds/owl.jpg</image>\n"
        "<answer fraction=\"100\"><text>owl</text></answer>\n</question>\n</quiz>\n";
    const std::optional<Conversion> quick = readMoodleXmlQuickly(xml, QStringLiteral("old.xml"));
    const Expected<Conversion> careful = readMoodleXmlWithQt(xml, QStringLiteral("old.xml"));
    QVERIFY(quick && careful);
    // The quick scanner and Qt's reader must give the same question and the same finding.
    for (const Conversion &read : {*quick, *careful}) {
        QCOMPARE(described(read.questions), QStringList{"|Which bird?|owl"});
        compareFindings(described(read.findings), {"3 warning: A picture in the question is dropped"});
    }
}

// The note says the spaces around a fluid part and an answer are not kept: the file keeps none.
void FormatsTest::cardsLeaveOutSpacesAsTold()
{
    const QVector<Question> questions{{"1", "", "  front ", " back  "}, {"2", "", "plain", "text"}};
    const Expected<Written> written = writeFormat(Format::Cards, QStringLiteral("T"), questions, {});
    QVERIFY(written);
    QVERIFY2(described(written->findings).join(u'\n').contains(QLatin1String("Spaces at the start or end")),
             qPrintable(described(written->findings).join(u'\n')));
    // The exact file: two header lines, CR LF line ends and each text trimmed.
    QCOMPARE(written->bytes, QByteArray("#separator:tab\r\n#html:false\r\nfront\tback\r\nplain\ttext\r\n"));
}

void FormatsTest::xmlDepthLimit_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("read");
    // Exactly at kMaxXmlDepth the file reads; one level more it is refused.
    QTest::newRow("at the limit") << kMaxXmlDepth << true;
    QTest::newRow("one past it") << kMaxXmlDepth + 1 << false;
}

// Nesting as deep as the limit is read by both Moodle readers; one level more is refused.
void FormatsTest::xmlDepthLimit()
{
    QFETCH(int, depth);
    QFETCH(bool, read);
    // The quiz is the first level; the question's own elements add none below it.
    const QByteArray xml =
        "<quiz>" + QByteArray("<x>").repeated(depth - 1) + QByteArray("</x>").repeated(depth - 1) + "</quiz>";
    const Expected<Conversion> result = readFormat(Format::MoodleXml, xml, QStringLiteral("deep.xml"));
    QCOMPARE(result.has_value(), read);
    if (!read)
        QVERIFY2(result.error().message.contains(QLatin1String("nested more than")),
                 qPrintable(result.error().message));
}

void FormatsTest::edgesOfReaders_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // the start of the error, or of a finding
    QTest::newRow("moodle answers all of no credit")
        << int(Format::MoodleXml)
        << QByteArray("<quiz><question type=\"multichoice\"><questiontext><text>Q?</text></questiontext>"
                      "<answer fraction=\"0\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer>"
                      "</question></quiz>")
        << "1 warning: No answer of the question is marked correct";
    // A KVTML 1.0 file is refused with the version it needs.
    QTest::newRow("kvtml 1") << int(Format::Kvtml)
                             << QByteArray("<kvtml version=\"1.0\"><e><o>a</o></e></kvtml>")
                             << "Only KVTML version 2 is read";
    // A reference to half a surrogate pair makes no character: the file is not well-formed.
    QTest::newRow("lone surrogate")
        << int(Format::MoodleXml)
        << QByteArray(
               "<quiz><question type=\"shortanswer\"><questiontext><text>Q&#xD800;?</text></questiontext>"
               "<answer fraction=\"100\"><text>a</text></answer></question></quiz>")
        << "Line 1: the XML is not well-formed";
}

// Findings and refusals at the edges of what the readers take.
void FormatsTest::edgesOfReaders()
{
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    const Expected<Conversion> result = readFormat(Format(format), bytes, QStringLiteral("edge"));
    // A refused file must start its message with the row's text; nothing else is checked for it.
    if (!result) {
        QVERIFY2(result.error().message.startsWith(told), qPrintable(result.error().message));
        return;
    }
    // Any question read must be valid UTF-16.
    for (const Question &q : result->questions)
        QVERIFY((q.fluid + q.answer).isValidUtf16());
    // A file that reads must hold at least one finding containing the row's text anywhere.
    QVERIFY2(!described(result->findings).filter(told).isEmpty(),
             qPrintable(described(result->findings).join(u'\n')));
}

// A front that begins with "#" would read as a header or a comment; it is quoted.
void FormatsTest::cardFrontWithHashRoundTrips()
{
    // A front starting with "#", and one that reads like a header line, must come back as written.
    const QVector<Question> questions{{"1", "", "#1 hit", "a"}, {"2", "", "#separator:comma", "b"}};
    const Expected<Written> written = writeFormat(Format::Cards, QStringLiteral("T"), questions, {});
    QVERIFY(written);
    const Expected<Conversion> back = readFormat(Format::Cards, written->bytes, QStringLiteral("t.tsv"));
    QVERIFY(back);
    QCOMPARE(described(back->questions), described(questions));
}

// A package lists its pictures and pages as web content beside the items: only the items are read.
void FormatsTest::manifestWithWebContent()
{
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("web.zip"));
    // The correct response Z names no choice of this item; the copy for i.xml names A instead.
    const QByteArray item =
        "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"i\" title=\"I\">"
        "<responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" baseType=\"identifier\">"
        "<correctResponse><value>Z</value></correctResponse></responseDeclaration><itemBody>"
        "<choiceInteraction responseIdentifier=\"RESPONSE\" maxChoices=\"1\"><prompt>Q?</prompt>"
        "<simpleChoice identifier=\"A\">a</simpleChoice></choiceInteraction></itemBody></assessmentItem>";
    // The manifest lists a web page and two items; the page is never read as an item.
    writeZip(path,
             {{QStringLiteral("imsmanifest.xml"),
               "<manifest><resources><resource identifier=\"w\" type=\"webcontent\" href=\"page.html\">"
               "<file href=\"page.html\"/></resource><resource identifier=\"i\" type=\"imsqti_item_xmlv2p1\" "
               "href=\"i.xml\"/><resource identifier=\"j\" type=\"imsqti_item_xmlv2p1\" href=\"j.xml\"/>"
               "</resources></manifest>"},
              {QStringLiteral("page.html"), "<html>not an item</html>"},
              {QStringLiteral("i.xml"), QByteArray(item).replace(">Z<", ">A<")},
              {QStringLiteral("j.xml"), item}});
    const Expected<Conversion> result = readFormatFile(path);
    QVERIFY2(result, qPrintable(result.error().message));
    // Only i.xml gives a question; j.xml is skipped with the warning checked after.
    QCOMPARE(described(result->questions), QStringList{"|Q?|a"});
    // The second item's correct response names no choice it has.
    QVERIFY2(
        described(result->findings)
            .contains(QStringLiteral("0 warning: j.xml: no choice is marked correct; the item is skipped.")),
        qPrintable(described(result->findings).join(u'\n')));
}

void FormatsTest::controlCharactersLeaveXmlWellFormed_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("moodle xml") << int(Format::MoodleXml);
    QTest::newRow("kvtml") << int(Format::Kvtml);
}

// U+0010 to U+001F are no characters XML holds: they are left out, with a finding.
void FormatsTest::controlCharactersLeaveXmlWellFormed()
{
    QFETCH(int, format);
    // "a" followed by every character from U+0010 to U+001F, sixteen in all, then "b" after it in
    // the question.
    QString text = QStringLiteral("a");
    for (char16_t c = 0x10; c <= 0x1F; ++c)
        text += QChar(c);
    const QVector<Question> questions{{"1", "", text + u'b', "x"}, {"2", "", "c", "y"}};
    const Expected<Written> written = writeFormat(Format(format), QStringLiteral("T"), questions, {});
    QVERIFY(written);
    QVERIFY2(described(written->findings).join(u'\n').contains(QLatin1String("Control characters")),
             qPrintable(described(written->findings).join(u'\n')));
    const Expected<Conversion> back = readFormat(Format(format), written->bytes, QStringLiteral("t"));
    QVERIFY2(back, qPrintable(back.error().message));
    // All sixteen are left out, so the fluid part reads back as "ab".
    QCOMPARE(back->questions.first().fluid, QStringLiteral("ab"));
}

void FormatsTest::giftOutputParsesWithGiftPegjs()
{
    // The test needs node and is skipped where it is not found.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        QSKIP("node is not installed");
    const QString tools = QStringLiteral(QUORBEL_TEST_TOOLS);
    // The parser must be installed below the test tools; its absence fails rather than skips.
    QVERIFY2(QFile::exists(tools + QStringLiteral("/node_modules/gift-pegjs/package.json")),
             "gift-pegjs is missing: scripts/test installs it into tests/tools");
    QString title;
    QVector<Question> questions = sampleQuestions(QStringLiteral("USStateCapitals.csv"), &title);
    // Every character GIFT gives a meaning, and a line break, in a text.
    questions[0].fluid = QStringLiteral("A~B=C#D{E}F:G\\H\nI");
    // Own wrong choices, a true/false question and categories, a slash in one of them.
    questions[2].wrongChoices = QStringList{QStringLiteral("Nowhere~{x}")};
    questions[3].answer = QStringLiteral("True");
    questions[3].wrongChoices = QStringList{QStringLiteral("False")};
    // From question 5 on, odd indices go in "Odd" and even ones in "Even/left", whose slash GIFT
    // must escape.
    for (qsizetype i = 4; i < questions.size(); ++i)
        questions[i].category = i % 2 ? QStringLiteral("Odd") : QStringLiteral("Even/left");
    for (const bool matching : {false, true}) {
        // gift-pegjs 1.0.2 hands back escaped characters on the right of a matching
        // pair as "&&061;"-like codes (a quirk of that parser, not of the file),
        // so the answer side holds them only in the multiple-choice pass.
        questions[1].answer = matching ? QStringLiteral("Juneau") : QStringLiteral("x = {y}");
        ExportOptions options;
        options.matching = matching;
        // The GIFT file is written in memory, then saved for node to read.
        const Expected<Written> gift = writeFormat(Format::Gift, title, questions, options);
        QVERIFY(gift);
        TestEnvironment t;
        const QString path = t.dir.filePath(QStringLiteral("out.gift"));
        QVERIFY(saveFileAtomically(path, gift->bytes));
        // One line of JSON per question the parser finds: for multiple choice its stem, the
        // correct choice's text and the count of choices; one line per pair of a matching
        // question; true/false as TF with two choices; and a category line. Any other type prints
        // its bare name, which reads as no fields and fails the comparisons.
        const QString script = QStringLiteral(
            "const p=require('gift-pegjs');const fs=require('fs');"
            "const qs=p.parse(fs.readFileSync(process.argv[1],'utf8'));"
            "for(const q of qs){if(q.type==='MC'){const c=q.choices.find(x=>x.isCorrect);"
            "console.log(JSON.stringify(['MC',q.stem.text,c.text.text,String(q.choices.length)]));}"
            "else if(q.type==='Matching'){for(const m of q.matchPairs)"
            "console.log(JSON.stringify(['M',q.stem.text,m.subquestion.text,m.subanswer]));}"
            "else "
            "if(q.type==='TF')console.log(JSON.stringify(['TF',q.stem.text,q.isTrue?'True':'False','2']))"
            ";"
            "else if(q.type==='Category')console.log(JSON.stringify(['C',q.title]));"
            "else console.log(q.type);}");
        QProcess process;
        // node runs in the tools folder so that require finds the installed parser.
        process.setWorkingDirectory(tools);
        // With -e the script's first argument after the code, the file's path, is process.argv[1].
        process.start(node, {QStringLiteral("-e"), script, path});
        QVERIFY(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        // A failing node prints its standard error as the message.
        QVERIFY2(process.exitCode() == 0, qPrintable(QString::fromUtf8(process.readAllStandardError())));
        // The questions, each with the category the lines before it named.
        QVector<QStringList> parsed;
        QStringList categories;
        QString category;
        // Each question line takes the category of the last category line before it; category
        // lines are not questions.
        for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
            QStringList fields;
            for (const QJsonValue &field : QJsonDocument::fromJson(line.toUtf8()).array())
                fields << field.toString();
            if (fields.value(0) == QLatin1String("C")) {
                category = fields.value(1);
                continue;
            }
            parsed << fields;
            categories << category;
        }
        // The parser must find exactly as many questions as were written.
        QVERIFY2(parsed.size() == questions.size(), qPrintable(output));
        // Matching questions come first, a group for each stationary part in each category.
        QVector<Question> order = questions;
        qsizetype paired = 0;
        // With matching on, the grouped questions come first, group by group as groupByStationary
        // gives them, then the questions left alone.
        if (matching) {
            const Grouping grouping = groupByStationary(questions);
            order.clear();
            for (const QVector<Question> &group : grouping.groups)
                order += group;
            paired = order.size();
            order += grouping.alone;
        }
        // Categories are paths below the bank named after the title; a question without one is in
        // the bank itself.
        const QString bank = QStringLiteral("$course$/") + title;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QStringList &fields = parsed.at(i);
            const Question &q = order.at(i);
            // A slash in a category name is doubled in the path, as GIFT escapes it.
            QCOMPARE(categories.at(i),
                     q.category.isEmpty()
                         ? bank
                         : bank + u'/' + QString(q.category).replace(u'/', QLatin1String("//")));
            // A pair is checked by its stem, the trimmed stationary part, its subquestion, the
            // fluid part, and its subanswer, the answer.
            if (i < paired) {
                QCOMPARE(fields.value(0), QStringLiteral("M"));
                QCOMPARE(fields.value(1), q.stationary.trimmed());
                QCOMPARE(fields.value(2), q.fluid);
                QCOMPARE(fields.value(3), q.answer);
            } else {
                // Other questions must parse as true/false or multiple choice with the text
                // questionText gives, the answer as correct choice, and four choices when drawn or
                // the own ones plus the answer.
                QCOMPARE(fields.value(0), isTrueFalse(q) ? QStringLiteral("TF") : QStringLiteral("MC"));
                QCOMPARE(fields.value(1), questionText(q));
                QCOMPARE(fields.value(2), q.answer);
                QCOMPARE(fields.value(3), q.wrongChoices.isEmpty()
                                              ? QStringLiteral("4")
                                              : QString::number(q.wrongChoices.size() + 1));
            }
        }
    }
}

// A streaming zip reader goes from one local header to the next by the sizes the
// header states; a data descriptor (flag bit 3) leaves it nothing to go by.
void FormatsTest::qtiPackageReadsAsAStream()
{
    QString title;
    const QVector<Question> questions = sampleQuestions(QStringLiteral("ChemicalElementSymbols.csv"), &title);
    const Expected<Written> package = writeFormat(Format::Qti, title, questions, ExportOptions{});
    QVERIFY(package);
    const QByteArray &zip = package->bytes;
    // Reads `size` bytes at `at` as a little-endian number: bytes 0x1E then 0x00 give 30.
    const auto number = [&zip](qsizetype at, int size) {
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | quint8(zip.at(at + i));
        return value;
    };
    // The walk starts at the first byte and goes on while the next four bytes begin a local
    // header.
    qsizetype at = 0;
    int entries = 0;
    while (zip.mid(at, 4) == QByteArray("PK\x03\x04", 4)) {
        // Every local header is 30 bytes before its name.
        QVERIFY2(at + 30 <= zip.size(), "a local header runs past the end");
        // Bit 3 of the flags, at offset 6, must be clear, so each header states its own sizes.
        QVERIFY2((number(at + 6, 2) & 0x8) == 0,
                 qPrintable(QStringLiteral("entry %1 has a data descriptor").arg(entries)));
        // The compressed size at offset 18, the name's length at 26 and the extra field's length
        // at 28.
        const quint32 compressed = number(at + 18, 4);
        const quint32 nameLength = number(at + 26, 2);
        const quint32 extraLength = number(at + 28, 2);
        const QByteArray name = zip.mid(at + 30, nameLength);
        // A stated size of zero would leave the walk nothing to skip; the entry's name is the
        // message.
        QVERIFY2(compressed > 0, name.constData());
        // The next header follows the 30 fixed bytes, the name, the extra field and the data.
        at += 30 + nameLength + extraLength + compressed;
        ++entries;
    }
    // After the last entry the central directory must begin at once.
    QCOMPARE(zip.mid(at, 4), QByteArray("PK\x01\x02", 4));
    // One entry per question plus the manifest, as qtiOutputHasPublishedStructure finds for this
    // sample.
    QCOMPARE(entries, questions.size() + 1);
}

// Moodle shows a GIFT text without a format marker as HTML, one marked [plain] as it
// stands: what Quorbel shows must be what Moodle shows.
void FormatsTest::giftOutputShowsAsWritten()
{
    // Texts holding markup, a bare "&", an escaped ampersand and a bare tag, and answers with "<"
    // and "&".
    const QVector<Question> questions{{"1", "", "<b>bold</b> & &amp;", "x < y & z"},
                                      {"2", "", "Plain?", "a"},
                                      {"3", "", "Fish & chips?", "b"},
                                      {"4", "", "Tag <p>?", "c"}};
    const Expected<Written> written = writeFormat(Format::Gift, QStringLiteral("T"), questions, {});
    QVERIFY(written);
    // A text marked [plain] is shown as it stands; one marked [html], or not marked at all, is
    // shown as htmlToPlainText makes it.
    const auto shown = [](QString text) {
        if (text.startsWith(QLatin1String("[plain]")))
            return text.mid(7);
        if (text.startsWith(QLatin1String("[html]")))
            text = text.mid(6);
        return htmlToPlainText(text).text;
    };
    QStringList texts;
    QStringList answers;
    for (const QString &line : QString::fromUtf8(written->bytes).split(QStringLiteral("\r\n"))) {
        // A question line is "::title::" then the text and " {"; the expression is built once for
        // all lines.
        static const QRegularExpression question(QStringLiteral("^::[^:]*::(.*) \\{$"));
        const QRegularExpressionMatch match = question.match(line);
        if (match.hasMatch())
            texts << shown(match.captured(1));
        else if (line.startsWith(QLatin1String("\t=")))
            answers << shown(line.mid(2));
    }
    QStringList expectedTexts;
    QStringList expectedAnswers;
    for (const Question &q : questions) {
        expectedTexts << q.fluid;
        expectedAnswers << q.answer;
    }
    // What is shown must be the texts and answers exactly as given, in order.
    QCOMPARE(texts, expectedTexts);
    QCOMPARE(answers, expectedAnswers);
    const Expected<Conversion> back = readFormat(Format::Gift, written->bytes, QStringLiteral("t.gift"));
    QVERIFY(back);
    // Read back, the questions must equal the originals, drawn choices aside.
    QCOMPARE(described(withoutWrongChoices(back->questions)), described(questions));
}

void FormatsTest::qtiOutputHasPublishedStructure()
{
    QString title;
    const QVector<Question> questions = sampleQuestions(QStringLiteral("ChemicalElementSymbols.csv"), &title);
    const Expected<QtiFiles> files = writeQtiFiles(title, questions, ExportOptions{});
    QVERIFY(files);
    // The manifest and one item per question, the manifest first.
    QCOMPARE(files->files.size(), questions.size() + 1);
    QCOMPARE(files->files.first().first, QStringLiteral("imsmanifest.xml"));
    // Every file well-formed; the manifest lists every item as a QTI 2.1 item resource.
    QStringList listed;
    for (const auto &[name, bytes] : files->files) {
        QXmlStreamReader xml(bytes);
        QString root;
        // Each file is read to its end so that any error in it is found.
        while (!xml.atEnd()) {
            xml.readNext();
            // The root is the first start element, with its namespace.
            if (xml.isStartElement() && root.isEmpty())
                root = xml.name().toString() + u' ' + xml.namespaceUri().toString();
            // Each resource, which only the manifest holds, must be a QTI 2.1 item; its href is
            // noted.
            if (xml.isStartElement() && xml.name() == QLatin1String("resource")) {
                QCOMPARE(xml.attributes().value(QLatin1StringView("type")),
                         QLatin1String("imsqti_item_xmlv2p1"));
                listed << xml.attributes().value(QLatin1StringView("href")).toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(name + u' ' + xml.errorString()));
        // The manifest's root is a content package manifest, each other file's an assessmentItem
        // of QTI 2.1.
        QCOMPARE(root, name == QLatin1String("imsmanifest.xml")
                           ? QStringLiteral("manifest http://www.imsglobal.org/xsd/imscp_v1p1")
                           : QStringLiteral("assessmentItem http://www.imsglobal.org/xsd/imsqti_v2p1"));
    }
    // One resource per question, each naming a file of the package.
    QCOMPARE(listed.size(), questions.size());
    for (const QString &href : listed)
        QVERIFY(std::any_of(files->files.begin(), files->files.end(),
                            [&href](const auto &f) { return f.first == href; }));
}

void FormatsTest::eachChangeIsToldOnce_data()
{
    QTest::addColumn<int>("format");
    // Every format but Quorbel.
    for (Format format : allFormats())
        if (format != Format::Quorbel)
            QTest::addRow("%s", qPrintable(formatKey(format))) << int(format);
}

// An XML writer makes the texts safe for XML and prepares them again, and a package is
// many items, but what changed is told once for the whole test.
void FormatsTest::eachChangeIsToldOnce()
{
    QFETCH(int, format);
    // Texts of characters Windows-1252 cannot hold, the first with spaces around it; the other two
    // are plain.
    const QVector<Question> questions{{"1", "", " \u0645\u0627\u0621 ", "a"},
                                      {"2", "", "\u0646\u0627\u0631", "b"},
                                      {"3", "", "x", "c"},
                                      {"4", "", "y", "d"}};
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("bank.") + formatExtension(Format(format)));
    const Expected<QVector<Finding>> findings =
        writeFormatFile(path, Format(format), QStringLiteral("T"), questions, ExportOptions{});
    QVERIFY(findings);
    const QStringList written = described(*findings);
    // The spaces are told exactly once, however often the writer prepares the texts.
    QVERIFY2(written.filter(QLatin1String("Spaces at the start or end")).size() == 1,
             qPrintable(written.join(u'\n')));
    const Expected<Conversion> back = readFormatFile(path, Format(format));
    QVERIFY2(back, qPrintable(back.error().message));
    const QStringList read = described(back->findings);
    // Read back, the characters Windows-1252 cannot hold are told exactly once too.
    QVERIFY2(read.filter(QLatin1String("Windows-1252 cannot hold")).size() == 1,
             qPrintable(read.join(u'\n')));
}

void FormatsTest::awkwardQuestionsSurviveExport_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("matching");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<int>("readBack");
    // The columns are the format, whether matching is on, a finding the export must hold and the
    // number of questions read back.
    QTest::newRow("moodle") << int(Format::MoodleXml) << false << "Control characters, which XML cannot hold"
                            << 4;
    // In matching, a question without a fluid part is told and still comes back.
    QTest::newRow("moodle matching") << int(Format::MoodleXml) << true << "without a fluid part" << 4;
    QTest::newRow("gift matching") << int(Format::Gift) << true << "without a fluid part" << 4;
    // A front that looks like a header, written behind the stationary part, no longer reads as
    // one.
    QTest::newRow("cards") << int(Format::Cards) << false << "the stationary part is written in front" << 4;
    // KVTML brings back three: the question without a fluid part is an entry without a word.
    QTest::newRow("kvtml") << int(Format::Kvtml) << false << "Control characters, which XML cannot hold" << 3;
    QTest::newRow("kvtml entry without word")
        << int(Format::Kvtml) << false << "1 question(s) without a fluid part are entries without a word"
        << 3;
}

// A control character, an empty fluid part, a front that looks like a header line:
// each question still comes back, or the findings tell why not, and what changed.
void FormatsTest::awkwardQuestionsSurviveExport()
{
    QFETCH(int, format);
    QFETCH(bool, matching);
    QFETCH(QString, finding);
    QFETCH(int, readBack);
    // The answer's literal is split in two so that "b" is not read as part of the \x01 escape,
    // which would make it \x1b.
    const QVector<Question> questions{{"1", "S ", "#separator:comma",
                                       "a\x01"
                                       "b"},
                                      {"2", "S ", "", "c"},
                                      {"3", "S ", "x", "d"},
                                      {"4", "S ", "y", "e"}};
    ExportOptions options;
    options.matching = matching;
    const Expected<Written> written = writeFormat(Format(format), QStringLiteral("T"), questions, options);
    QVERIFY(written);
    const QVector<Finding> &findings = written->findings;
    QVERIFY2(described(findings).join(u'\n').contains(finding), qPrintable(described(findings).join(u'\n')));
    const Expected<Conversion> back = readFormat(Format(format), written->bytes, QStringLiteral("t"));
    QVERIFY2(back, qPrintable(back.error().message));
    // Only the count of questions is checked.
    QCOMPARE(back->questions.size(), readBack);
}

// Reads Aiken as Moodle does: each line trimmed, one shorter than two characters passed
// over, one whose second character is "." or ")" an option, one that begins "ANSWER:"
// the answer; any other line begins a question. Gives "question|answer" for each.
QStringList readAikenAsMoodle(const QByteArray &bytes)
{
    QStringList read;
    QString question;
    QHash<QChar, QString> options;
    // Lines are split at LF; trimming removes any CR.
    for (const QString &raw : QString::fromUtf8(bytes).split(u'\n')) {
        const QString line = raw.trimmed();
        // A line shorter than two characters is passed over.
        if (line.size() < 2)
            continue;
        // An option line maps its letter to the text after its second character, trimmed; this
        // test runs before the ANSWER test, whose second character is "N".
        if (line.at(1) == u'.' || line.at(1) == u')') {
            options.insert(line.at(0), line.mid(2).trimmed());
        } else if (line.startsWith(QLatin1String("ANSWER:"))) {
            // The letter is the first character after "ANSWER:"; an empty or unknown letter pairs
            // the question with an empty text.
            const QString letter = line.mid(7).trimmed().left(1);
            read << question + u'|' + (letter.isEmpty() ? QString() : options.value(letter.at(0)));
            question.clear();
            options.clear();
        } else {
            question = line;
            options.clear();
        }
    }
    return read;
}

// An Aiken question is the line before its options: a blank one, or one that reads as
// an option or an ANSWER line, would pair another text with the answer. Such questions
// are left out.
void FormatsTest::aikenLeavesOutTextsItCannotHold()
{
    // Question 1 has no text, 4 only spaces and 8 a single character; 3 and 9 read as ANSWER
    // lines; 6, 7 and 10 read as option lines. Only questions 2 and 5 can be written.
    const QVector<Question> questions{{"1", "", "", "a"},
                                      {"2", "", "q2", "b"},
                                      {"3", "", "ANSWER: C", "c"},
                                      {"4", " ", " ", "d"},
                                      {"5", "", "q5", "e"},
                                      {"6", "", "B. Bees buzz?", "f"},
                                      {"7", "", "I. Roman one?", "g"},
                                      {"8", "", "x", "h"},
                                      {"9", "", "ANSWER:maybe", "i"},
                                      {"10", "", "a) or b)?", "j"}};
    const Expected<Written> written = writeFormat(Format::Aiken, QStringLiteral("T"), questions, {});
    QVERIFY(written);
    // Read as that reader reads, only q2 and q5 come back, each with its own answer.
    QCOMPARE(readAikenAsMoodle(written->bytes), (QStringList{"q2|b", "q5|e"}));
    const QVector<Finding> &findings = written->findings;
    // The warning counts all eight questions left out and names the first five.
    QVERIFY2(
        described(findings).contains(QStringLiteral(
            "0 warning: 8 question(s) whose text is shorter than two characters or reads as an option or "
            "an ANSWER line are not written: Aiken cannot hold them (question 1, 3, 4, 6, 7).")),
        qPrintable(described(findings).join(u'\n')));
    const Expected<Conversion> back = readFormat(Format::Aiken, written->bytes, QStringLiteral("t.txt"));
    QVERIFY(back);
    QCOMPARE(described(withoutWrongChoices(back->questions)), (QStringList{"|q2|b", "|q5|e"}));
    // A test of question 1 alone has nothing to write, so the write fails.
    QVERIFY(!writeFormat(Format::Aiken, QStringLiteral("T"), questions.mid(0, 1), {}));
}

void FormatsTest::markupCharactersSurviveRoundTrip_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("matching");
    // Every format but Quorbel, with a matching row for Moodle XML and GIFT.
    for (Format format : allFormats()) {
        if (format == Format::Quorbel)
            continue;
        QTest::addRow("%s", qPrintable(formatKey(format))) << int(format) << false;
        if (format == Format::MoodleXml || format == Format::Gift)
            QTest::addRow("%s matching", qPrintable(formatKey(format))) << int(format) << true;
    }
}

// Texts that look like markup, references or a format's own signs are plain text in a
// Quorbel test, and come back from every format as they went out.
void FormatsTest::markupCharactersSurviveRoundTrip()
{
    QFETCH(int, format);
    QFETCH(bool, matching);
    // With a stationary part and without one, where a text begins the question.
    for (const QString &stationary : {QStringLiteral("S: "), QString()}) {
        // Texts that look like comparisons, tags, references, format markers and GIFT's signs.
        const QVector<Question> questions{
            {"1", stationary, "1 < 2", "x < y > z"},     {"2", stationary, "<b>not bold</b>", "<b>bold</b>"},
            {"3", stationary, "a &amp; b", "A &amp; B"}, {"4", stationary, "[html]<i>tag</i>", "&lt;p&gt;"},
            {"5", stationary, "~=#{}:\\", "<p>"},        {"6", stationary, "[plain]x", "[markdown]y"}};
        TestEnvironment t;
        const QString path = t.dir.filePath(QStringLiteral("out.") + formatExtension(Format(format)));
        ExportOptions options;
        options.matching = matching;
        const Expected<QVector<Finding>> written =
            writeFormatFile(path, Format(format), QStringLiteral("T"), questions, options);
        QVERIFY2(written, qPrintable(written.error().message));
        const QVector<Finding> findings = *written;
        const Expected<Conversion> back = readFormatFile(path, Format(format));
        QVERIFY2(back, qPrintable(back.error().message));
        QStringList expected;
        QStringList actual;
        // The expected line is the fluid part and the answer.
        for (const Question &q : questions)
            expected << q.fluid + u'|' + q.answer;
        // KVTML's fluid part stands alone; other formats may move the stationary part into the
        // text, so both are joined and the stationary part's length cut from the front.
        for (const Question &q : back->questions)
            actual << (Format(format) == Format::Kvtml ? q.fluid
                                                       : (q.stationary + q.fluid).mid(stationary.size())) +
                          u'|' + q.answer;
        QCOMPARE(actual, expected);
    }
}

void FormatsTest::convertCommand_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test data, "%" for the output folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");   // a line the standard output or error holds
    QTest::addColumn<QString>("written");   // the file written, read back as a Quorbel test; empty for none
    QTest::addColumn<int>("questionCount"); // questions in it

    // The warning is printed as path:line: warning, with the output file holding the six
    // questions.
    QTest::newRow("moodle to quorbel") << QStringList{"--convert", "@/moodle.xml", "-o", "%/out.csv"} << 0
                                       << "@/moodle.xml:6: warning: The feedback of the question is dropped."
                                       << "%/out.csv" << 6;
    // Two inputs make one test: 2 questions from the Aiken file and 3 from the other, 5 in all.
    QTest::newRow("two files joined")
        << QStringList{"--convert", "@/aiken.txt", "@/quizlet.txt", "-o", "%/out.csv"} << 0
        << "@/aiken.txt:14: warning: The question has no ANSWER line and is skipped."
        << "%/out.csv" << 5;
    // --from anki forces the card reader; the empty expected text matches any output.
    QTest::newRow("forced source format")
        << QStringList{"--convert", "@/quizlet.txt", "--from", "anki", "-o", "%/out.csv"} << 0 << ""
        << "%/out.csv" << 3;
    // An output folder writes a file named after the input in the --to format; its warning names
    // that file, and nothing is read back.
    QTest::newRow("to a folder, round again")
        << QStringList{"--convert", "@/vocabulary.kvtml", "-o", "%/", "--to", "gift", "--seed", "9"} << 0
        << "%/vocabulary.gift: warning: The test has only 2 different answer(s)" << QString() << 0;
    // Statuses of 2 come with errors in the arguments, here an output whose format cannot be told
    // from its name.
    QTest::newRow("unknown output format")
        << QStringList{"--convert", "@/aiken.txt", "-o", "%/out.doc"} << 2
        << "quorbel: the format to write cannot be told from" << QString() << 0;
    QTest::newRow("unknown --from") << QStringList{"--convert", "@/aiken.txt", "--from",
                                                   "word",      "-o",          "%/o.csv"}
                                    << 2 << "quorbel: --from knows no format" << QString() << 0;
    QTest::newRow("bad seed") << QStringList{"--convert", "@/aiken.txt", "--seed", "x", "-o", "%/o.xml"} << 2
                              << "quorbel: --seed takes a whole number" << QString() << 0;
    QTest::newRow("no output") << QStringList{"--convert", "@/aiken.txt"} << 2 << "quorbel: --convert needs"
                               << QString() << 0;
    // Status 1 comes with inputs that cannot be converted: a missing file, a folder, or a file
    // refused by the forced reader.
    QTest::newRow("nothing readable") << QStringList{"--convert", "@/missing.xml", "-o", "%/o.csv"} << 1
                                      << "cannot be opened" << QString() << 0;
    QTest::newRow("a folder") << QStringList{"--convert", "@", "-o", "%/o.csv"} << 1
                              << "is a folder, not a file." << QString() << 0;
    QTest::newRow("hostile input") << QStringList{"--convert", "@/moodle.xml", "--from",
                                                  "kvtml",     "-o",           "%/o.csv"}
                                   << 1 << "The XML is no KVTML file" << QString() << 0;
    // A setting that belongs to --convert is refused with --check.
    QTest::newRow("setting of another command")
        << QStringList{"--check", "@/aiken.txt", "--matching"} << 2
        << "quorbel: --matching goes with --convert." << QString() << 0;
}

void FormatsTest::convertCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QFETCH(QString, written);
    QFETCH(int, questionCount);
    TestEnvironment t;
    const QString data = QStringLiteral(QUORBEL_TEST_DATA "/formats");
    // Every "@" and "%" of a text is replaced by the data folder and the output folder.
    const auto place = [&](QString text) { return text.replace(u'@', data).replace(u'%', t.dir.path()); };
    QStringList argv{QStringLiteral("quorbel")};
    for (const QString &argument : std::as_const(arguments))
        argv << place(argument);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const std::optional<int> result = runCommandLine(argv, outStream, errStream);
    outStream.flush();
    errStream.flush();
    QCOMPARE(result, std::optional<int>(status));
    // The expected line must appear in the standard output or error.
    QVERIFY2((out + err).contains(place(printed)), qPrintable(out + err));
    // An expected file is read back as a Quorbel test and its questions counted.
    if (!written.isEmpty()) {
        const Expected<TestFile> contents = readTestFile(place(written));
        QVERIFY2(contents.has_value(), qPrintable(contents.error().message));
        QCOMPARE(contents->questions.size(), questionCount);
    }
    // No failing command leaves a file at the top of the output folder.
    if (status != 0)
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

// Into a folder, each input becomes a file named after it: two inputs of one name, or
// an input already in that folder, must not be replaced by another's questions.
void FormatsTest::convertToFolderReplacesNoFile()
{
    TestEnvironment t;
    QDir dir(t.dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("out")));
    // Both inputs have the base name "quiz", so into a folder both would become quiz.gift.
    const QString gift = dir.filePath(QStringLiteral("quiz.gift"));
    const QString aiken = dir.filePath(QStringLiteral("quiz.txt"));
    QVERIFY(saveFileAtomically(gift, "Sky? {=Blue ~Red}\n\nGrass? {=Green ~Red}\n"));
    QVERIFY(saveFileAtomically(aiken, "Sea?\nA. Blue\nB. Red\nANSWER: A\n"));
    const auto run = [](const QStringList &arguments, QString *printed) {
        QTextStream out(printed);
        const std::optional<int> status =
            runCommandLine(QStringList{QStringLiteral("quorbel")} + arguments, out, out);
        out.flush();
        return status;
    };
    QString printed;
    // The first input writes out/quiz.gift; the second would replace it and is not written, yet
    // the status is still 0.
    QCOMPARE(
        run({"--convert", gift, aiken, "-o", dir.filePath(QStringLiteral("out")), "--to", "gift"}, &printed),
        std::optional<int>(0));
    QVERIFY2(printed.contains(QStringLiteral("quorbel: \u201C%1\u201D is not written")
                                  .arg(dir.filePath(QStringLiteral("out/quiz.gift")))),
             qPrintable(printed));
    // The file kept holds the GIFT input's two questions, not the Aiken one.
    const Expected<Conversion> kept = readFormatFile(dir.filePath(QStringLiteral("out/quiz.gift")));
    QVERIFY2(kept, qPrintable(kept.error().message));
    QCOMPARE(described(kept->questions), (QStringList{"|Sky?|Blue|~Red", "|Grass?|Green|~Red"}));

    // The output folder is the input's own, in the input's own format.
    QFile before(gift);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray original = before.readAll();
    before.close();
    printed.clear();
    // Written to its own folder in its own format the output would be the input itself: status 1,
    // and the input stays byte for byte the same.
    QCOMPARE(run({"--convert", gift, "-o", dir.path(), "--to", "gift"}, &printed), std::optional<int>(1));
    QVERIFY2(printed.contains(QLatin1String("is not written")), qPrintable(printed));
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), original);
}

void FormatsTest::readsExcelFlavours_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    // A tab-separated test: BOT with the title, six questions with non-Latin characters in the
    // stationary part, and EOT, each line ending in CR LF.
    QString text = QStringLiteral("BOT\tWorld\t\t\r\n");
    for (int i = 1; i <= 6; ++i)
        text += QStringLiteral("%1\tCapital of \u00AB\u0416\u00BB: \tCountry %1\tCity %1\r\n").arg(i);
    text += QStringLiteral("EOT\t\t\t\r\n");
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // Each UTF-16 code unit is written low byte first after one mark and high byte first after the
    // other.
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        le += char(u & 0xFF);
        le += char(u >> 8);
        be += char(u >> 8);
        be += char(u & 0xFF);
    }
    QTest::newRow("UTF-16 LE with its mark") << le << "\t";
    QTest::newRow("UTF-16 BE with its mark") << be << "\t";
    // The same text with semicolons, behind a "sep=;" line.
    QString semicolons = text;
    semicolons.replace(u'\t', u';');
    QTest::newRow("sep=;") << (QByteArray("sep=;\r\n") + semicolons.toUtf8()) << ";";
    // With pipes, behind a "sep=|" line ended by LF alone while the rest keep CR LF.
    QString pipes = text;
    pipes.replace(u'\t', u'|');
    QTest::newRow("sep=| and LF") << (QByteArray("sep=|\n") + pipes.toUtf8()) << "|";
}

// Excel's "Unicode Text" and a CSV whose first line names its separator read as
// tests, and --check takes them without an error.
void FormatsTest::readsExcelFlavours()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    TestEnvironment t;
    const QString path = t.dir.filePath(QStringLiteral("excel.csv"));
    QVERIFY(saveFileAtomically(path, bytes));
    ReadDetails details;
    // The details tell the separator found and the file line of each question.
    const Expected<TestFile> read = readTestFile(path, &details);
    QVERIFY2(read.has_value(), qPrintable(read.error().message));
    QCOMPARE(read->title, QStringLiteral("World"));
    QCOMPARE(read->questions.size(), 6);
    QCOMPARE(read->questions.at(5).stationary, QStringLiteral("Capital of \u00AB\u0416\u00BB: "));
    QCOMPARE(read->questions.at(5).answer, QStringLiteral("City 6"));
    // The separator found must be the row's.
    QCOMPARE(details.separator, separator.at(0));
    // Lines are counted in the file as it stands, the "sep=" line included.
    const int firstQuestionLine = bytes.startsWith("sep=") ? 3 : 2;
    QCOMPARE(details.questionLines.value(0), firstQuestionLine);
    // The begin record is checked on the same file without an error.
    QVERIFY(checkBeginRecord(path).has_value());

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // --check must succeed and must not complain about the BOT line.
    const std::optional<int> status =
        runCommandLine({QStringLiteral("quorbel"), QStringLiteral("--check"), path}, outStream, errStream);
    outStream.flush();
    QVERIFY2(status == 0, qPrintable(out));
    QVERIFY2(!out.contains(QLatin1String("does not begin with BOT")), qPrintable(out));
}

void FormatsTest::importWindowWritesTests()
{
    TestEnvironment t;
    const QString folder = t.dir.filePath(QStringLiteral("Test/Tests/NewTest"));
    // The window writes into the given folder.
    ImportTestsWindow window(folder);
    const QStringList files{formatsData(QStringLiteral("moodle.xml")),
                            formatsData(QStringLiteral("missing.gift")),
                            formatsData(QStringLiteral("vocabulary.kvtml"))};
    // Two questions make no test a student can take: nothing of them is written.
    QCOMPARE(window.importFiles(files), QStringList{QDir(folder).filePath("moodle.csv")});
    const QString report = window.reportText();
    for (const QString &said :
         {QStringLiteral("moodle.xml \u2192 moodle.csv: 6 question(s) kept."),
          QStringLiteral("  warning: line 6: The feedback of the question is dropped."),
          QStringLiteral("missing.gift: not imported."),
          QStringLiteral(
              "vocabulary.kvtml: not imported. The 2 question(s) kept make no test a student can take."),
          QStringLiteral("a test needs at least 6")})
        QVERIFY2(report.contains(said), qPrintable(report));
    // Nothing of the refused test is written.
    QVERIFY(!QFile::exists(QDir(folder).filePath("vocabulary.csv")));
    // A second import of the same file leaves the first test as it is.
    QCOMPARE(window.importFiles({files.first()}), QStringList{QDir(folder).filePath("moodle (2).csv")});
}

// A field of a test file runs from its quote to the next: a double quote inside a text
// would cut it short there. Imports write it as a single quote, as the test creator does.
void FormatsTest::quotesBecomeSingleInTests()
{
    TestEnvironment t;
    const QString gift = t.dir.filePath(QStringLiteral("words.gift"));
    // Double quotes in the question and its answer; six questions so that the test can be written.
    QVERIFY(saveFileAtomically(gift, "What does \"ubiquitous\" mean? {=\"found\" everywhere ~rare}\n\n"
                                     "Q2 {=b}\n\nQ3 {=c}\n\nQ4 {=d}\n\nQ5 {=e}\n\nQ6 {=f}\n"));
    const QStringList expected{"|What does 'ubiquitous' mean?|'found' everywhere|~rare",
                               "|Q2|b",
                               "|Q3|c",
                               "|Q4|d",
                               "|Q5|e",
                               "|Q6|f"};
    // The same finding must come from the command line and from the window.
    const QString told =
        QStringLiteral("Double quotes in the texts of 1 question(s) are written as single quotes");

    const QString converted = t.dir.filePath(QStringLiteral("converted.csv"));
    QString printed;
    QTextStream out(&printed);
    // The command line converts to a test file and prints the finding.
    QCOMPARE(runCommandLine({QStringLiteral("quorbel"), QStringLiteral("--convert"), gift,
                             QStringLiteral("-o"), converted},
                            out, out),
             std::optional<int>(0));
    out.flush();
    QVERIFY2(printed.contains(told), qPrintable(printed));
    const Expected<TestFile> fromCommand = readTestFile(converted);
    QVERIFY2(fromCommand.has_value(), qPrintable(fromCommand.error().message));
    QCOMPARE(described(fromCommand->questions), expected);

    const QString folder = t.dir.filePath(QStringLiteral("NewTest"));
    // The window in another folder writes words.csv with the same questions.
    ImportTestsWindow window(folder);
    QCOMPARE(window.importFiles({gift}), QStringList{QDir(folder).filePath(QStringLiteral("words.csv"))});
    QVERIFY2(window.reportText().contains(told), qPrintable(window.reportText()));
    const Expected<TestFile> fromWindow = readTestFile(QDir(folder).filePath(QStringLiteral("words.csv")));
    QVERIFY2(fromWindow.has_value(), qPrintable(fromWindow.error().message));
    QCOMPARE(described(fromWindow->questions), expected);
}

void FormatsTest::endMarkerTextIsNotWrittenAsATest_data()
{
    QTest::addColumn<QByteArray>("gift");
    QTest::addColumn<QString>("reason");
    // EOT as the answer of question 2.
    QTest::addRow("answer") << QByteArray(
                                   "Q1 {=a}\n\nQ2 {=EOT}\n\nQ3 {=c}\n\nQ4 {=d}\n\nQ5 {=e}\n\nQ6 {=f}\n")
                            << QStringLiteral("question 2");
    // EOT as the text of question 4.
    QTest::addRow("question") << QByteArray(
                                     "Q1 {=a}\n\nQ2 {=b}\n\nQ3 {=c}\n\nEOT {=d}\n\nQ5 {=e}\n\nQ6 {=f}\n")
                              << QStringLiteral("question 4");
}

// A text "EOT" would end the written test there and lose every question after it: the
// test is not written at all, and the command says so by its status.
void FormatsTest::endMarkerTextIsNotWrittenAsATest()
{
    QFETCH(QByteArray, gift);
    QFETCH(QString, reason);
    TestEnvironment t;
    const QString source = t.dir.filePath(QStringLiteral("ends.gift"));
    QVERIFY(saveFileAtomically(source, gift));

    const QString converted = t.dir.filePath(QStringLiteral("converted.csv"));
    QString printed;
    QTextStream out(&printed);
    const std::optional<int> status = runCommandLine(
        {QStringLiteral("quorbel"), QStringLiteral("--convert"), source, QStringLiteral("-o"), converted},
        out, out);
    out.flush();
    // The command ends with a status other than 0, and its output names the question and EOT.
    QVERIFY(status.has_value() && *status != 0);
    QVERIFY2(printed.contains(reason) && printed.contains(QStringLiteral("EOT")), qPrintable(printed));
    QVERIFY(!QFile::exists(converted));

    const QString folder = t.dir.filePath(QStringLiteral("NewTest"));
    ImportTestsWindow window(folder);
    // The window writes no file either and names the question in its report.
    QVERIFY(window.importFiles({source}).isEmpty());
    QVERIFY2(window.reportText().contains(reason), qPrintable(window.reportText()));
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("ends.csv"))));
}

void FormatsTest::exportWindowWritesFormat()
{
    TestEnvironment t;
    // The window's seed source always gives 5.
    ExportTestWindow window(t.dir.path(), [] { return quint64(5); });
    window.setFormat(Format::MoodleXml);
    window.setMatching(true);
    const QString out = t.dir.filePath(QStringLiteral("caps.xml"));
    // The sample test exported with matching questions; the report names the test and an arrow.
    QVERIFY(window.exportTest(QStringLiteral(QUORBEL_SAMPLE_TESTS "/USStateCapitals.csv"), out));
    QVERIFY2(window.reportText().startsWith(QStringLiteral("USStateCapitals.csv \u2192 ")),
             qPrintable(window.reportText()));
    const Expected<Conversion> back = readFormatFile(out);
    QVERIFY(back);
    // All fifty questions come back, the stationary part kept as the matching stem.
    QCOMPARE(back->questions.size(), 50);
    QCOMPARE(back->questions.first().stationary, QStringLiteral("The Capital of : "));
    // A file that is no test is refused with the reader's reason, and nothing is written.
    QVERIFY(!window.exportTest(formatsData(QStringLiteral("aiken.txt")),
                               t.dir.filePath(QStringLiteral("x.xml"))));
    QVERIFY(!QFile::exists(t.dir.filePath(QStringLiteral("x.xml"))));
}

void FormatsTest::exportWindowCountsTheQuestionsWritten_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("written");
    // Seven questions, one without an answer (no format writes it) and one whose text
    // reads as an ANSWER line (Aiken cannot hold it).
    QTest::addRow("GIFT") << Format::Gift << QStringLiteral("gift") << 6;
    QTest::addRow("Moodle XML") << Format::MoodleXml << QStringLiteral("xml") << 6;
    QTest::addRow("Aiken") << Format::Aiken << QStringLiteral("txt") << 5;
}

// The report counts what the file holds, not the questions of the test.
void FormatsTest::exportWindowCountsTheQuestionsWritten()
{
    QFETCH(Format, format);
    QFETCH(QString, extension);
    QFETCH(int, written);
    TestEnvironment t;
    QVector<Question> questions;
    // Seven questions of one stationary part.
    for (int i = 1; i <= 7; ++i)
        questions.append({QString::number(i), QStringLiteral("Capital of : "),
                          QStringLiteral("State %1").arg(i), QStringLiteral("City %1").arg(i)});
    // Question 3 has no answer, which no format writes.
    questions[2].answer.clear();
    // Question 5 reads "ANSWER: B", which Aiken cannot hold: GIFT and Moodle XML write 6, Aiken 5.
    questions[4].stationary = QStringLiteral("ANSWER: ");
    questions[4].fluid = QStringLiteral("B");
    const QString test = t.dir.filePath(QStringLiteral("seven.csv"));
    // The seven are saved as a Quorbel test for the window to export.
    QVERIFY(writeTestFile(test, QStringLiteral("Seven"), questions).has_value());

    ExportTestWindow window(t.dir.path(), [] { return quint64(5); });
    window.setFormat(format);
    const QString out = t.dir.filePath(QStringLiteral("seven.") + extension);
    QVERIFY(window.exportTest(test, out));
    // The report's first line ends with the count the file holds.
    const QString firstLine = window.reportText().section(u'\n', 0, 0);
    QVERIFY2(firstLine.endsWith(QStringLiteral(": %1 question(s) written.").arg(written)),
             qPrintable(firstLine));
    const Expected<Conversion> back = readFormatFile(out, format);
    QVERIFY(back);
    // Read back, the file holds that many questions.
    QCOMPARE(back->questions.size(), written);
}

// The two items stand after Class Results... and before Edit Test... and E&xit, and each opens its
// one window, the import window writing into Test/Tests/NewTest.
void FormatsTest::fileMenuOpensImportAndExport()
{
    TestEnvironment t;
    Program program(t.env);
    QVERIFY(program.start());
    // The menu and its items are found by their object names.
    QMenu *file = program.mainWindow()->findChild<QMenu *>(QStringLiteral("mnuFileMenu"));
    QVERIFY(file);
    QStringList names;
    for (const QAction *item : file->actions())
        names << item->objectName();
    // The seven names from the one before the import item must stand in this order.
    const qsizetype at = names.indexOf(QStringLiteral("mnuImportTests"));
    QCOMPARE(names.mid(at - 1, 7),
             (QStringList{"mnuClassResults", "mnuImportTests", "mnuExportTest", "mnuEditTest", "mnuPrintTest",
                          "mnuReadAloud", "mnuExitItem"}));
    // The texts of the two items, with their mnemonic characters.
    QCOMPARE(file->actions().at(at)->text(), QStringLiteral("&Import Tests..."));
    QCOMPARE(file->actions().at(at + 1)->text(), QStringLiteral("E&xport Test..."));

    // The import window does not exist until its item is triggered, and is shown then.
    QVERIFY(!program.importer().exists());
    file->actions().at(at)->trigger();
    QVERIFY(program.importer().exists() && program.importer().get()->isVisible());
    const QStringList written =
        program.importer().get()->importFiles({formatsData(QStringLiteral("moodle.xml"))});
    // The import window writes into the new-test folder of the program's tree.
    QCOMPARE(written, QStringList{QDir(program.tree().newTest()).filePath(QStringLiteral("moodle.csv"))});
    file->actions().at(at + 1)->trigger();
    // The export item makes and shows its window likewise.
    QVERIFY(program.exporter().exists() && program.exporter().get()->isVisible());
    // The program is ended before the test environment goes.
    program.endProgram();
}

QTEST_MAIN(FormatsTest)
#include "tst_formats.moc"
