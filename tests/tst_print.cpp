/*
 * End-to-end printing tests. A test file is printed with the quorbel command (through runQuorbel
 * or the program binary) or with PrintTestWindow, and the resulting PDF is read back with the
 * poppler tools pdfinfo, pdftotext, pdffonts and pdfimages. readBack splits the PDF into versions
 * and answer keys using each page's foot, and the tests compare that with paperVersions drawn from
 * the same seed. All tests share one temporary folder, m_folder, and init skips every test when
 * poppler is missing. Further checks cover page sizes, refused command lines, right-to-left and
 * Chinese text, the print window and printer path, the File menu entry and printed pictures.
 */
#include "app/commandline.h"
#include "app/program.h"
#include "commandrun.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "papertest/papertest.h"
#include "printing/printtestwindow.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorbel;

namespace {

// What a poppler tool prints for a PDF; fails the test when the tool fails.
QString tool(const QString &name, const QStringList &arguments)
{
    // On a 30-second timeout, a crash or a nonzero exit, the helper logs the tool's stderr and
    // returns an empty string. Callers then find nothing to match, so their later checks fail. A
    // tool that is not found gives an empty program path, which never starts and takes the same
    // path.
    QProcess process;
    process.start(QStandardPaths::findExecutable(name), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << name << arguments << process.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    // MultilineOption lets the caret match at each line of pdfinfo's report. If the tool fails,
    // nothing matches and toInt on the empty capture gives 0 pages.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    return pages.match(tool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString pageText(const QString &pdf, int page)
{
    // Passing the same number to -f and -l limits output to one page; -layout keeps each printed
    // line on one text line, and "-" sends the text to stdout.
    const QString number = QString::number(page);
    return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                              QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
}

// The questions of a paper version as the PDF shows them, read back from its text.
struct ReadQuestion
{
    // The question number as printed, the text after it, the choice texts collected from the A-D
    // lines that follow it on the same page, and the page it was found on.
    int number = 0;
    QString text;
    QStringList choices;
    int page = 0;
};

struct ReadVersion
{
    QString label;
    QVector<ReadQuestion> questions;
    QMap<int, QString> key; // question number -> letter
    // Page numbers in PDF order, kept apart so a test can check that the key pages come after the
    // question pages.
    QVector<int> questionPages;
    QVector<int> keyPages;
};

// Reads every page of a printed test: a page is a key page when it says so; its foot
// names its version.
QVector<ReadVersion> readBack(const QString &pdf)
{
    // Capture 1 is the version label, capture 2 is non-empty only on key pages, and captures 3 and
    // 4 are the page and page count within that part.
    static const QRegularExpression foot(
        QStringLiteral("(Version [A-Z]), (answer key, )?page (\\d+) of (\\d+)"));
    static const QRegularExpression questionLine(QStringLiteral("^\\s*(\\d+)\\.\\s+(\\S.*?)\\s*$"));
    static const QRegularExpression choiceLine(QStringLiteral("^\\s*([A-D])\\.\\s+(\\S.*?)\\s*$"));
    // The lookahead rejects a letter followed by a word character or a dot, so "3. B" counts as a
    // key entry but a choice line such as "B. Rome" or a word starting with A-D does not.
    static const QRegularExpression keyEntry(QStringLiteral("(\\d+)\\.\\s+([A-D])(?![\\w.])"));
    QVector<ReadVersion> versions;
    const int pages = pageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(pdf, page);
        const QRegularExpressionMatch footMatch = foot.match(text);
        // A page without a foot makes the whole read-back empty, so every later size comparison in
        // the caller fails.
        if (!footMatch.hasMatch()) {
            qWarning() << "page" << page << "has no foot:" << text;
            return {};
        }
        // A new entry starts whenever the label differs from the previous page's label, so each
        // version's pages must be consecutive to be gathered as one.
        if (versions.isEmpty() || versions.constLast().label != footMatch.captured(1))
            versions.append(ReadVersion{footMatch.captured(1), {}, {}, {}, {}});
        ReadVersion &version = versions.last();
        const bool key = !footMatch.captured(2).isEmpty();
        (key ? version.keyPages : version.questionPages).append(page);
        if (key) {
            if (!text.contains(QStringLiteral("Answer key: ") + version.label))
                qWarning() << "key page" << page << "without its heading";
            // Takes every entry on the page, so a key spread over several pages merges into one
            // map; a repeated number keeps the last letter.
            for (auto it = keyEntry.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch entry = it.next();
                version.key.insert(entry.captured(1).toInt(), entry.captured(2));
            }
            continue;
        }
        for (const QString &line : text.split(u'\n')) {
            // Foot lines are skipped so their text never reaches the question or choice patterns.
            if (line.contains(foot))
                continue;
            // Choices are tested first; a choice line starts with a letter, so it can never match
            // the numbered question pattern.
            if (const QRegularExpressionMatch choice = choiceLine.match(line); choice.hasMatch()) {
                // A choice joins the last question only if that question was read on this page. A
                // choice split from its question by a page break is warned about and dropped,
                // which makes the choice comparisons in the tests fail.
                if (!version.questions.isEmpty() && version.questions.constLast().page == page)
                    version.questions.last().choices.append(choice.captured(2));
                else
                    qWarning() << "a choice without its question on page" << page << line;
            } else if (const QRegularExpressionMatch question = questionLine.match(line);
                       question.hasMatch()) {
                version.questions.append(
                    ReadQuestion{question.captured(1).toInt(), question.captured(2), {}, page});
            }
        }
    }
    return versions;
}

QVector<Question> capitals(int count = 8)
{
    const QStringList countries{QStringLiteral("France"),  QStringLiteral("Italy"), QStringLiteral("Spain"),
                                QStringLiteral("Austria"), QStringLiteral("Japan"), QStringLiteral("China"),
                                QStringLiteral("India"),   QStringLiteral("Peru")};
    const QStringList cities{QStringLiteral("Paris"),  QStringLiteral("Rome"),  QStringLiteral("Madrid"),
                             QStringLiteral("Vienna"), QStringLiteral("Tokyo"), QStringLiteral("Beijing"),
                             QStringLiteral("Delhi"),  QStringLiteral("Lima")};
    QVector<Question> questions;
    for (int i = 0; i < count; ++i) {
        // From the ninth question on, the index is appended to both names so texts stay unique;
        // for example, i = 10 gives "Spain10" and "Madrid10".
        Question question(QString::number(i + 1), QStringLiteral("The Capital of : "),
                          countries.at(i % 8) + (i >= 8 ? QString::number(i) : QString()),
                          cities.at(i % 8) + (i >= 8 ? QString::number(i) : QString()));
        // The first two questions carry their own wrong choices (two and one), and the rest have
        // none, so the tests cover both ways of filling choices.
        if (i == 0)
            question.wrongChoices = QStringList{QStringLiteral("Lyon"), QStringLiteral("Marseille")};
        if (i == 1)
            question.wrongChoices = QStringList{QStringLiteral("Milan")};
        questions.append(question);
    }
    return questions;
}

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void versionsAndKeysAsDrawn_data();
    void versionsAndKeysAsDrawn();
    void questionsStayWholeAcrossPages();
    void pageSizes_data();
    void pageSizes();
    void refused_data();
    void refused();
    void programExitStatus();
    void rightToLeftTest();
    void chineseGlyphs();
    void windowPrintsAsTheCommandLine();
    void windowTellsWhyNot();
    void windowPrintsOnAPrinter_data();
    void windowPrintsOnAPrinter();
    void printerNotUsed_data();
    void printerNotUsed();
    void fileMenuOpensPrintTest();
    void picturesPrinted();

private:
    // One folder serves every test and data row of this object, so files with the same name are
    // overwritten from run to run.
    QTemporaryDir m_folder;
};

void TestPrint::init()
{
    // init runs before each test function, so a missing poppler skips every test here, including
    // those that read no PDF.
    if (!havePoppler())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    QVERIFY(m_folder.isValid());
}

void TestPrint::versionsAndKeysAsDrawn_data()
{
    QTest::addColumn<int>("draw");
    QTest::newRow("all questions") << 0;
    QTest::newRow("draw 5 of 8") << 5;
}

void TestPrint::versionsAndKeysAsDrawn()
{
    QFETCH(int, draw);
    const QString test = m_folder.filePath(QStringLiteral("capitals.csv"));
    const QString pdf = m_folder.filePath(QStringLiteral("capitals.pdf"));
    // Draw 0 is the all-questions row. The file is written and then read back so the expected
    // versions come from the test exactly as the program parses it.
    QVERIFY(writeTestFile(test, QStringLiteral("Capitals"), capitals(), TestRules{0, draw, false}));
    const CommandRun printed =
        runQuorbel({QStringLiteral("--print"), test, QStringLiteral("-o"), pdf, QStringLiteral("--versions"),
                    QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("77")});
    QCOMPARE(printed.status, std::optional<int>(0));
    // The command's stdout must name the seed used.
    QVERIFY2(printed.out.contains(QStringLiteral("seed 77")), qPrintable(printed.out));
    const Expected<TestFile> read = readTestFile(test);
    QVERIFY(read);
    // Drawing again with seed 77 and two versions gives what the PDF should contain.
    const QVector<PaperVersion> expected = paperVersions(*read, 77, 2);

    const QVector<ReadVersion> versions = readBack(pdf);
    QCOMPARE(versions.size(), 2);
    for (int v = 0; v < 2; ++v) {
        const ReadVersion &version = versions.at(v);
        const PaperVersion &drawn = expected.at(v);
        QCOMPARE(version.label, drawn.label);
        QCOMPARE(version.questions.size(), drawn.questions.size());
        // The key starts on a page of its own, after the version's questions.
        QVERIFY(!version.keyPages.isEmpty());
        // Every key page number must be greater than the version's last question page.
        QVERIFY(version.keyPages.constFirst() > version.questionPages.constLast());
        // The key's first page must carry no question text, which shows the key does not share a
        // page with the questions.
        QVERIFY(!pageText(pdf, version.keyPages.constFirst()).contains(QStringLiteral("The Capital of")));
        QCOMPARE(version.key.size(), drawn.questions.size());
        for (int q = 0; q < drawn.questions.size(); ++q) {
            const ReadQuestion &shown = version.questions.at(q);
            const PaperQuestion &paper = drawn.questions.at(q);
            QCOMPARE(shown.number, q + 1);
            QCOMPARE(shown.text, paper.stationary + paper.fluid);
            QCOMPARE(shown.choices, paper.choices);
            // The letter in the key names the printed choice that is the question's answer.
            const QString letter = version.key.value(q + 1);
            QCOMPARE(letter, paperLetter(paper.answer));
            // Converts the letter to a choice index: 'C' - 'A' gives 2.
            const qsizetype index = letter.at(0).unicode() - u'A';
            // Finds the source question by its full printed text, so the key is checked against
            // the question's own answer and not only against the drawn version.
            const auto source =
                std::find_if(read->questions.begin(), read->questions.end(), [&](const Question &question) {
                    return question.stationary + question.fluid == shown.text;
                });
            QVERIFY(source != read->questions.end());
            QCOMPARE(shown.choices.at(index), source->answer);
            // A question with its own wrong choices prints exactly those plus the answer; for
            // France that is Lyon, Marseille and Paris, three choices.
            if (!source->wrongChoices.isEmpty())
                QCOMPARE(shown.choices.size(), source->wrongChoices.size() + 1);
        }
    }
    // The two versions differ in order or choices.
    QVERIFY(versions.at(0).questions.constFirst().text != versions.at(1).questions.constFirst().text ||
            versions.at(0).key != versions.at(1).key);
}

void TestPrint::questionsStayWholeAcrossPages()
{
    const QString test = m_folder.filePath(QStringLiteral("long.csv"));
    const QString pdf = m_folder.filePath(QStringLiteral("long.pdf"));
    // With 70 questions and no draw rule, every question prints, so the version must run across
    // several pages.
    QVERIFY(writeTestFile(test, QStringLiteral("Many capitals"), capitals(70)));
    const CommandRun printed = runQuorbel({QStringLiteral("--print"), test, QStringLiteral("-o"), pdf,
                                           QStringLiteral("--seed"), QStringLiteral("5")});
    QCOMPARE(printed.status, std::optional<int>(0));
    const Expected<TestFile> read = readTestFile(test);
    QVERIFY(read);
    const PaperVersion drawn = paperVersions(*read, 5, 1).at(0);
    const QVector<ReadVersion> versions = readBack(pdf);
    QCOMPARE(versions.size(), 1);
    const ReadVersion &version = versions.at(0);
    QVERIFY2(version.questionPages.size() >= 3, "seventy questions take several pages");
    QCOMPARE(version.questions.size(), 70);
    for (int q = 0; q < 70; ++q) {
        // Every choice was found on the page of its question.
        QCOMPARE(version.questions.at(q).number, q + 1);
        // readBack keeps a choice only when it is on its question's page, so matching every choice
        // list shows no question was split across a page break.
        QCOMPARE(version.questions.at(q).choices, drawn.questions.at(q).choices);
    }
    QCOMPARE(version.key.size(), 70);
    // Each page's foot counts the pages of its part.
    const QString last = pageText(pdf, version.questionPages.constLast());
    // Question pages are counted apart from key pages, so the last question page of three reads
    // "page 3 of 3".
    const QString count = QString::number(version.questionPages.size());
    QVERIFY2(last.contains(QStringLiteral("Version A, page %1 of %1").arg(count)), qPrintable(last));
}

void TestPrint::pageSizes_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // Sizes in PDF points: A4 is 595.3 by 841.9 and Letter is 612 by 792. Matches below allow 1
    // point of rounding.
    QTest::newRow("A4") << QStringLiteral("A4") << 595.3 << 841.9;
    QTest::newRow("Letter") << QStringLiteral("letter") << 612.0 << 792.0;
}

void TestPrint::pageSizes()
{
    QFETCH(QString, size);
    QFETCH(double, width);
    QFETCH(double, height);
    const QString test = m_folder.filePath(QStringLiteral("sizes.csv"));
    const QString pdf = m_folder.filePath(QStringLiteral("sizes.pdf"));
    QVERIFY(writeTestFile(test, QStringLiteral("Sizes"), capitals()));
    QCOMPARE(
        runQuorbel({QStringLiteral("--print"), test, QStringLiteral("-o"), pdf, QStringLiteral("--page-size"),
                    size, QStringLiteral("--versions"), QStringLiteral("3")})
            .status,
        std::optional<int>(0));
    static const QRegularExpression pageSize(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption);
    // Every page, not only the first.
    const QString info = tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QStringLiteral("6"), pdf});
    int pages = 0;
    for (auto it = pageSize.globalMatch(info); it.hasNext(); ++pages) {
        const QRegularExpressionMatch match = it.next();
        QVERIFY2(qAbs(match.captured(1).toDouble() - width) < 1, qPrintable(match.captured(0)));
        QVERIFY2(qAbs(match.captured(2).toDouble() - height) < 1, qPrintable(match.captured(0)));
    }
    QCOMPARE(pages, 6);
}

void TestPrint::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Upper-case placeholders stand for paths in the shared folder; refused() swaps them in before
    // running.
    const QString pdf = QStringLiteral("OUT");
    // Status 1 is expected when a file cannot be read or written, and status 2 when the command
    // line itself is rejected, as the rows below show.
    QTest::newRow("missing test") << QStringList{QStringLiteral("--print"), QStringLiteral("MISSING"),
                                                 QStringLiteral("-o"), pdf}
                                  << 1 << QStringLiteral("missing.csv");
    QTest::newRow("not a test") << QStringList{QStringLiteral("--print"), QStringLiteral("NOTATEST"),
                                               QStringLiteral("-o"), pdf}
                                << 1 << QStringLiteral("notatest.csv");
    QTest::newRow("no output") << QStringList{QStringLiteral("--print"), QStringLiteral("TEST")} << 2
                               << QStringLiteral("-o OUT.pdf");
    // Each bad count gets its own row: out of range on both sides, and not a number.
    for (const char *bad : {"0", "27", "two", "-1"})
        QTest::addRow("versions %s", bad)
            << QStringList{QStringLiteral("--print"),    QStringLiteral("TEST"),  QStringLiteral("-o"), pdf,
                           QStringLiteral("--versions"), QString::fromLatin1(bad)}
            << 2 << QStringLiteral("--versions takes a whole number from 1 to 26");
    QTest::newRow("bad seed") << QStringList{QStringLiteral("--print"), QStringLiteral("TEST"),
                                             QStringLiteral("-o"),      pdf,
                                             QStringLiteral("--seed"),  QStringLiteral("x")}
                              << 2 << QStringLiteral("--seed takes a whole number");
    QTest::newRow("bad page size") << QStringList{QStringLiteral("--print"),     QStringLiteral("TEST"),
                                                  QStringLiteral("-o"),          pdf,
                                                  QStringLiteral("--page-size"), QStringLiteral("A5")}
                                   << 2 << QStringLiteral("--page-size takes A4 or Letter");
    QTest::newRow("two tests") << QStringList{QStringLiteral("--print"), QStringLiteral("TEST"),
                                              QStringLiteral("-o"), pdf, QStringLiteral("TEST")}
                               << 2 << QStringLiteral("one too many");
    QTest::newRow("unwritable output") << QStringList{QStringLiteral("--print"), QStringLiteral("TEST"),
                                                      QStringLiteral("-o"), QStringLiteral("NOFOLDER")}
                                       << 1 << QStringLiteral("cannot be written");
    QTest::newRow("output is a folder") << QStringList{QStringLiteral("--print"), QStringLiteral("TEST"),
                                                       QStringLiteral("-o"), QStringLiteral("FOLDER")}
                                        << 1 << QStringLiteral("folder");
    // --versions is refused when it is given without --print.
    QTest::newRow("versions with another command")
        << QStringList{QStringLiteral("--check"), QStringLiteral("TEST"), QStringLiteral("--versions"),
                       QStringLiteral("2")}
        << 2 << QStringLiteral("--versions goes with --print");
}

void TestPrint::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString test = m_folder.filePath(QStringLiteral("test.csv"));
    QVERIFY(writeTestFile(test, QStringLiteral("Test"), capitals()));
    const QString notATest = m_folder.filePath(QStringLiteral("notatest.csv"));
    QFile notATestFile(notATest);
    QVERIFY(notATestFile.open(QIODevice::WriteOnly));
    // This file exists but is not a test, so reading it fails after it has been opened.
    notATestFile.write("just some text\r\n");
    notATestFile.close();
    const QString out = m_folder.filePath(QStringLiteral("out.pdf"));
    // Removed first so the final check proves the refused run wrote nothing, not a leftover from
    // an earlier row.
    QFile::remove(out);
    // Creates a folder named like a PDF for the output-is-a-folder row; mkpath also succeeds when
    // it already exists from an earlier row.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder.pdf")));
    // Replacement order matters: NOTATEST contains TEST and NOFOLDER contains FOLDER, so the
    // longer placeholders must be replaced before the shorter ones.
    arguments.replaceInStrings(QStringLiteral("MISSING"), m_folder.filePath(QStringLiteral("missing.csv")));
    arguments.replaceInStrings(QStringLiteral("NOTATEST"), notATest);
    arguments.replaceInStrings(QStringLiteral("TEST"), test);
    arguments.replaceInStrings(QStringLiteral("NOFOLDER"), m_folder.filePath(QStringLiteral("none/out.pdf")));
    arguments.replaceInStrings(QStringLiteral("FOLDER"), m_folder.filePath(QStringLiteral("folder.pdf")));
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    const CommandRun refused = runQuorbel(arguments);
    QCOMPARE(refused.status, std::optional<int>(status));
    QVERIFY2(refused.err.contains(message), qPrintable(refused.err));
    QVERIFY(!QFile::exists(out));
}

void TestPrint::programExitStatus()
{
    // The program itself, as a teacher runs it: it sets up its own fonts without a display.
    const QString test = m_folder.filePath(QStringLiteral("program.csv"));
    const QString pdf = m_folder.filePath(QStringLiteral("program.pdf"));
    QVERIFY(writeTestFile(test, QStringLiteral("Program"), capitals()));
    QProcess program;
    // Runs the real binary instead of runQuorbel. QT_QPA_PLATFORM is removed so the program
    // chooses its own platform, and LANGUAGE=en keeps the error text in English for the matches
    // below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    // The --versions=2 form checks that an option with an equals sign is accepted like the spaced
    // form.
    program.start(QStringLiteral(QUORBEL_PROGRAM), {QStringLiteral("--print"), test, QStringLiteral("-o"),
                                                    pdf, QStringLiteral("--versions=2")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QVector<ReadVersion> versions = readBack(pdf);
    QCOMPARE(versions.size(), 2);
    QCOMPARE(versions.at(1).label, QStringLiteral("Version B"));
    QCOMPARE(versions.at(1).key.size(), 8);

    // The same QProcess is reused for a second run once the first has finished; a missing test
    // must exit with 1, name the file after the "quorbel: " prefix and write no PDF.
    program.start(QStringLiteral(QUORBEL_PROGRAM),
                  {QStringLiteral("--print"), m_folder.filePath(QStringLiteral("gone.csv")),
                   QStringLiteral("-o"), m_folder.filePath(QStringLiteral("gone.pdf"))});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("quorbel: ")) && err.contains(QStringLiteral("gone.csv")),
             qPrintable(err));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("gone.pdf"))));
}

void TestPrint::rightToLeftTest()
{
    // An Arabic test reads from the right: its questions and choices stand at the right
    // of the page, while the fixed texts of an English interface stay at the left.
    const QString pdf = m_folder.filePath(QStringLiteral("arabic.pdf"));
    QCOMPARE(runQuorbel({QStringLiteral("--print"), QStringLiteral(QUORBEL_TEST_DATA "/scripts/arabic.csv"),
                         QStringLiteral("-o"), pdf, QStringLiteral("--page-size"), QStringLiteral("A4")})
                 .status,
             std::optional<int>(0));
    // -bbox prints each word as an HTML element with its xMin and xMax, so positions can be
    // measured against the middle of the page.
    const QString words = tool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    // Half the A4 width, 297.65 points: each right-to-left word must start right of it, and the
    // English "Name:" must end left of it.
    const double half = 595.3 / 2;
    int arabicWords = 0;
    bool nameAtLeft = false;
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured(3);
        if (text.isRightToLeft()) {
            ++arabicWords;
            QVERIFY2(match.captured(1).toDouble() > half, qPrintable(text));
        }
        if (text == QStringLiteral("Name:"))
            nameAtLeft = match.captured(2).toDouble() < half;
    }
    // Requiring more than 20 Arabic words keeps the position check from passing on a page where
    // little Arabic was found.
    QVERIFY(arabicWords > 20);
    QVERIFY(nameAtLeft);
}

void TestPrint::chineseGlyphs()
{
    // The sans-serif face has no Chinese; the characters must come from a font that has
    // them, embedded beside it, and read back as written.
    QProcess fonts;
    // fc-list with :lang=zh lists installed fonts that cover Chinese; empty output means there is
    // nothing to fall back on, so the test is skipped.
    fonts.start(QStringLiteral("fc-list"), {QStringLiteral(":lang=zh")});
    if (!fonts.waitForFinished(10000) || fonts.readAllStandardOutput().trimmed().isEmpty())
        QSKIP("no font with Chinese glyphs is installed (fonts-noto-cjk)");
    const QString chinese = m_folder.filePath(QStringLiteral("chinese.pdf"));
    const QString english = m_folder.filePath(QStringLiteral("english.pdf"));
    QCOMPARE(runQuorbel({QStringLiteral("--print"), QStringLiteral(QUORBEL_TEST_DATA "/scripts/chinese.csv"),
                         QStringLiteral("-o"), chinese})
                 .status,
             std::optional<int>(0));
    // The English print of the same layout gives the set of fonts used for Latin text, and the
    // Chinese print is compared against that set.
    QCOMPARE(runQuorbel({QStringLiteral("--print"), QStringLiteral(QUORBEL_TEST_DATA "/scripts/english.csv"),
                         QStringLiteral("-o"), english})
                 .status,
             std::optional<int>(0));
    const QString text = pageText(chinese, 1);
    // Some glyphs the Chinese font shares with a radical read back as the radical; these do not.
    for (const QString &written :
         {QStringLiteral("世界各国的"), QStringLiteral("北京"), QStringLiteral("伦敦")})
        QVERIFY2(text.contains(written), qPrintable(text));
    const auto fontNames = [](const QString &pdf) {
        QStringList names;
        const QStringList lines = tool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
        // pdffonts prints two header lines before one row per font, and the first space-separated
        // field of a row is the font name.
        for (qsizetype i = 2; i < lines.size(); ++i)
            names << lines.at(i).section(u' ', 0, 0);
        return names;
    };
    const QStringList latin = fontNames(english);
    QStringList extra;
    for (const QString &name : fontNames(chinese))
        if (!latin.contains(name))
            extra << name;
    QVERIFY2(!extra.isEmpty(), "no font besides the Latin ones was embedded for the Chinese text");
}

void TestPrint::windowPrintsAsTheCommandLine()
{
    const QString test = m_folder.filePath(QStringLiteral("window.csv"));
    QVERIFY(writeTestFile(test, QStringLiteral("Window"), capitals()));
    PrintTestWindow window(m_folder.path(), [] { return quint64(123456789012); });
    // The seed shown is short enough to type, and the one the papers are drawn from.
    QCOMPARE(window.seed(), quint64(123456789012) % 999999999 + 1);
    QCOMPARE(test::control<QSpinBox>(&window, QStringLiteral("spnSeed"))->value(), int(window.seed()));
    window.setVersions(2);
    window.setPaperSize(PaperSize::Letter);
    const QString fromWindow = m_folder.filePath(QStringLiteral("window.pdf"));
    QVERIFY(window.printTest(test, fromWindow));
    QVERIFY2(window.statusText().contains(QStringLiteral("2 version(s) printed")) &&
                 window.statusText().contains(QString::number(window.seed())),
             qPrintable(window.statusText()));
    const QString fromCommand = m_folder.filePath(QStringLiteral("command.pdf"));
    // The command line is given the window's seed, versions and page size, so both PDFs must match
    // page for page.
    QCOMPARE(
        runQuorbel({QStringLiteral("--print"), test, QStringLiteral("-o"), fromCommand,
                    QStringLiteral("--versions"), QStringLiteral("2"), QStringLiteral("--seed"),
                    QString::number(window.seed()), QStringLiteral("--page-size"), QStringLiteral("Letter")})
            .status,
        std::optional<int>(0));
    const int pages = pageCount(fromWindow);
    // Two versions of eight questions need at least four pages, question pages and key pages for
    // each.
    QVERIFY(pages >= 4);
    QCOMPARE(pageCount(fromCommand), pages);
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(pageText(fromWindow, page), pageText(fromCommand, page));
    QVERIFY(tool(QStringLiteral("pdfinfo"), {fromWindow}).contains(QStringLiteral("612 x 792 pts")));
}

void TestPrint::windowTellsWhyNot()
{
    PrintTestWindow window(m_folder.path(), [] { return quint64(5); });
    const QString empty = m_folder.filePath(QStringLiteral("empty.csv"));
    // A test written with no questions; printTest must refuse it and say why.
    QVERIFY(writeTestFile(empty, QStringLiteral("Empty"), {}));
    const QString pdf = m_folder.filePath(QStringLiteral("never.pdf"));
    QVERIFY(!window.printTest(empty, pdf));
    QVERIFY2(window.statusText().contains(QStringLiteral("has no questions to print")),
             qPrintable(window.statusText()));
    QVERIFY(!window.printTest(m_folder.filePath(QStringLiteral("gone.csv")), pdf));
    QVERIFY2(window.statusText().contains(QStringLiteral("gone.csv")), qPrintable(window.statusText()));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrint::windowPrintsOnAPrinter_data()
{
    QTest::addColumn<PaperSize>("size");
    QTest::addColumn<QPageSize::PageSizeId>("offered");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("A4") << PaperSize::A4 << QPageSize::A4 << 595.3 << 841.9;
    QTest::newRow("Letter") << PaperSize::Letter << QPageSize::Letter << 612.0 << 792.0;
}

void TestPrint::windowPrintsOnAPrinter()
{
    // The print dialog stands in as a printer set to make a PDF, so that what the printer
    // was given can be read back and held against the PDF the window saves.
    QFETCH(PaperSize, size);
    QFETCH(QPageSize::PageSizeId, offered);
    QFETCH(double, width);
    QFETCH(double, height);
    const QString test = m_folder.filePath(QStringLiteral("printer.csv"));
    QVERIFY(writeTestFile(test, QStringLiteral("Printer"), capitals(30)));
    PrintTestWindow window(m_folder.path(), [] { return quint64(31); });
    window.setVersions(2);
    window.setPaperSize(size);
    QPushButton *print = test::control<QPushButton>(&window, QStringLiteral("cmdPrintToPrinter"));
    // The print button stays disabled until a test is picked.
    QVERIFY(!print->isEnabled());
    // pickTest is swapped for a lambda so clicking the pick button chooses this file without a
    // file dialog.
    window.pickTest = [&test] { return test; };
    test::control<QPushButton>(&window, QStringLiteral("btnPickPrintTest"))->click();
    QVERIFY(print->isEnabled());

    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    std::optional<QPageSize::PageSizeId> firstOffered;
    // Stands in for the print dialog: it counts calls, records the page size the printer was set
    // to before the dialog, sends output to a PDF file and returns true as if the user accepted.
    window.pickPrinter = [&](QPrinter &printer) {
        ++asked;
        firstOffered = printer.pageLayout().pageSize().id();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    print->click();
    QCOMPARE(asked, 1);
    QCOMPARE(firstOffered, std::optional<QPageSize::PageSizeId>(offered));
    QVERIFY2(window.statusText().contains(QStringLiteral("2 version(s) sent to")) &&
                 window.statusText().contains(QDir::toNativeSeparators(printed)) &&
                 window.statusText().contains(QStringLiteral("seed ") + QString::number(window.seed())),
             qPrintable(window.statusText()));

    const QString saved = m_folder.filePath(QStringLiteral("saved.pdf"));
    // The window keeps its seed, so saving to a file now must give the same pages the printer
    // received.
    QVERIFY(window.printTest(test, saved));
    const int pages = pageCount(saved);
    QVERIFY(pages >= 4);
    QCOMPARE(pageCount(printed), pages);
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(pageText(printed, page), pageText(saved, page));
    // Every page on the paper offered, the last as the first.
    const QString last = QString::number(pages);
    const QString info = tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), last, printed});
    static const QRegularExpression pageSize(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption);
    int sized = 0;
    for (auto it = pageSize.globalMatch(info); it.hasNext(); ++sized) {
        const QRegularExpressionMatch match = it.next();
        QVERIFY2(qAbs(match.captured(1).toDouble() - width) < 1, qPrintable(match.captured(0)));
        QVERIFY2(qAbs(match.captured(2).toDouble() - height) < 1, qPrintable(match.captured(0)));
    }
    QCOMPARE(sized, pages);
    // The PDF title comes from the test's title, "Printer", given to writeTestFile above.
    static const QRegularExpression title(QStringLiteral("^Title:\\s+Printer$"),
                                          QRegularExpression::MultilineOption);
    QVERIFY2(title.match(info).hasMatch(), qPrintable(info));
}

void TestPrint::printerNotUsed_data()
{
    QTest::addColumn<QString>("testName");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("report");
    // Cancelling shows the dialog and leaves the status empty, an empty or missing test is refused
    // before any dialog appears, and a printer that cannot write reports a failure after the
    // dialog.
    QTest::newRow("cancelled") << QStringLiteral("good.csv") << true << true << QString();
    QTest::newRow("empty test") << QStringLiteral("empty.csv") << false << false
                                << QStringLiteral("has no questions to print");
    QTest::newRow("missing test") << QStringLiteral("gone.csv") << false << false
                                  << QStringLiteral("gone.csv");
    QTest::newRow("printer fails") << QStringLiteral("good.csv") << false << true
                                   << QStringLiteral("could not be printed on");
}

void TestPrint::printerNotUsed()
{
    QFETCH(QString, testName);
    QFETCH(bool, cancel);
    QFETCH(bool, dialogShown);
    QFETCH(QString, report);
    QVERIFY(writeTestFile(m_folder.filePath(QStringLiteral("good.csv")), QStringLiteral("Good"), capitals()));
    QVERIFY(writeTestFile(m_folder.filePath(QStringLiteral("empty.csv")), QStringLiteral("Empty"), {}));
    PrintTestWindow window(m_folder.path(), [] { return quint64(5); });
    // A folder that is not there: the printer cannot open its file.
    const QString printed =
        m_folder.filePath(cancel ? QStringLiteral("cancelled.pdf") : QStringLiteral("none/printed.pdf"));
    bool shown = false;
    window.pickPrinter = [&](QPrinter &printer) {
        shown = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return !cancel;
    };
    // printToPrinter must return false in every row, whatever the reason.
    QVERIFY(!window.printToPrinter(m_folder.filePath(testName)));
    QCOMPARE(shown, dialogShown);
    QVERIFY(!QFile::exists(printed));
    // An empty report marks the cancelled row, where the status text must stay empty.
    if (report.isEmpty())
        QCOMPARE(window.statusText(), QString());
    else
        QVERIFY2(window.statusText().contains(report), qPrintable(window.statusText()));
}

void TestPrint::fileMenuOpensPrintTest()
{
    TestEnvironment t;
    // Starts the whole program to reach its main window and File menu.
    Program program(t.env);
    QVERIFY(program.start());
    QMenu *file = test::control<QMenu>(program.mainWindow(), QStringLiteral("mnuFileMenu"));
    QStringList names;
    for (const QAction *item : file->actions())
        names << item->objectName();
    const qsizetype at = names.indexOf(QStringLiteral("mnuPrintTest"));
    // The Print Test entry must sit between Edit Test and Read Aloud.
    QCOMPARE(names.mid(at - 1, 3), (QStringList{"mnuEditTest", "mnuPrintTest", "mnuReadAloud"}));
    QCOMPARE(file->actions().at(at)->text(), QStringLiteral("&Print Test..."));
    // The print window does not exist until the menu item is triggered, and after that it exists
    // and is visible.
    QVERIFY(!program.printer().exists());
    file->actions().at(at)->trigger();
    QVERIFY(program.printer().exists() && program.printer().get()->isVisible());
    program.endProgram();
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"

// A question's picture is printed below its text, scaled with its shape kept; one that
// cannot be printed (missing, not a picture, or outside the test's folder) prints its
// description in brackets instead, and a question without one prints as before.
void TestPrint::picturesPrinted()
{
    // Skipped separately because pdfimages is not needed by the other tests and so is not checked
    // in init.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("pdfimages (poppler-utils) is not installed");
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("pictures")));
    {
        // A solid 600 by 200 picture; a block scope closes text.png so its bytes are on disk
        // before printing.
        QImage wide(600, 200, QImage::Format_RGB32);
        wide.fill(Qt::darkGreen);
        QVERIFY(wide.save(m_folder.filePath(QStringLiteral("pictures/wide.png"))));
        QFile text(m_folder.filePath(QStringLiteral("pictures/text.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    // Question 0 has a printable picture, 1 a missing file, 2 a file that is not a picture and has
    // no description, 3 a path outside the folder, and 4 no picture.
    QVector<Question> questions = capitals(5);
    questions[0].picture = QStringLiteral("pictures/wide.png");
    questions[0].pictureDescription = QStringLiteral("A green band");
    questions[1].picture = QStringLiteral("pictures/gone.png");
    questions[1].pictureDescription = QStringLiteral("A map of Italy");
    questions[2].picture = QStringLiteral("pictures/text.png");
    questions[3].picture = QStringLiteral("../outside.png");
    questions[3].pictureDescription = QStringLiteral("Outside");
    const QString test = m_folder.filePath(QStringLiteral("pictures.csv"));
    const QString pdf = m_folder.filePath(QStringLiteral("pictures.pdf"));
    QVERIFY(writeTestFile(test, QStringLiteral("Pictures"), questions));
    const CommandRun printed =
        runQuorbel({QStringLiteral("--print"), test, QStringLiteral("-o"), pdf, QStringLiteral("--versions"),
                    QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("3")});
    QCOMPARE(printed.status, std::optional<int>(0));

    // One picture per version, twice as wide as high, about 8 cm wide at most.
    const QStringList rows = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                 .split(u'\n', Qt::SkipEmptyParts)
                                 .mid(2);
    QCOMPARE(rows.size(), 2);
    for (const QString &row : rows) {
        const QStringList fields = row.simplified().split(u' ');
        // In a pdfimages -list row, the fourth and fifth fields are pixel width and height, and
        // the thirteenth is the horizontal resolution.
        const int width = fields.at(3).toInt();
        const int height = fields.at(4).toInt();
        QCOMPARE(width, 3 * height);
        // The resolution pdfimages reports tells the printed size: 600 pixels over at
        // most 8 cm (3.15 in) is at least 190 dots per inch.
        QVERIFY2(fields.at(12).toInt() >= 190, qPrintable(row));
    }
    const QString all = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // With no draw rule, each version prints all five questions, so each bracketed text appears
    // once per version, twice in all; the description of the picture that did print must not
    // appear.
    QCOMPARE(all.count(QStringLiteral("[A map of Italy]")), 2);
    QCOMPARE(all.count(QStringLiteral("[Outside]")), 2);
    QCOMPARE(all.count(QStringLiteral("[picture not printed]")), 2);
    QVERIFY(!all.contains(QStringLiteral("A green band")));

    // Questions and choices read back as drawn, the brackets among them.
    const Expected<TestFile> read = readTestFile(test);
    QVERIFY(read);
    // The test's folder is passed to the draw, as the printed run has it, so the drawn choices can
    // be compared with what the PDF shows.
    const QVector<PaperVersion> drawn = paperVersions(*read, 3, 2, m_folder.path());
    const QVector<ReadVersion> versions = readBack(pdf);
    QCOMPARE(versions.size(), 2);
    for (int v = 0; v < 2; ++v) {
        QCOMPARE(versions.at(v).questions.size(), drawn.at(v).questions.size());
        for (int q = 0; q < drawn.at(v).questions.size(); ++q)
            QCOMPARE(versions.at(v).questions.at(q).choices, drawn.at(v).questions.at(q).choices);
    }
}
