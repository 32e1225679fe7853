/*
 * Tests translation in the program: choosing a language from the --language option and the
 * desktop's list, stripping that option from the command line, and installing the built-in
 * translations. It also checks that the window, messages, help text and table headers show the
 * installed translation while results files and CSV exports keep English. Each test builds its own
 * state through installFixture and startProgram, and cleanup tears it down after every test
 * function so no translator, locale or program leaks into the next one. The last test starts the
 * built program as a separate process and reads the language from its help output.
 */
#include "app/commandline.h"
#include "app/language.h"
#include "app/program.h"
#include "checker/checker.h"
#include "chooser/loadtestfile.h"
#include "classresults/classexport.h"
#include "classresults/classmodels.h"
#include "formats/packages.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"

#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <memory>

using namespace quorbel;

// With a translation loaded the program shows its texts in that language, while what it
// writes into files stays English; --language and the desktop's languages choose it.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called by Qt Test after each test function; it undoes whatever installFixture, startProgram
    // or a changed default locale left behind.
    void cleanup();
    void languageChoice_data();
    void languageChoice();
    void languageOptionIsTakenOut_data();
    void languageOptionIsTakenOut();
    void builtInLanguagesInstall_data();
    void builtInLanguagesInstall();
    void englishInstallsNothing();
    void windowFollowsTranslation();
    void resultsFileStaysEnglish();
    void viewsTranslateWhatExportsKeep();
    void messagesFollowTranslation();
    void packageMergesTranslatedNotes();
    void viewsWriteNumbersTheLocaleWay_data();
    void viewsWriteNumbersTheLocaleWay();
    void languageOptionOnHelpChangesNothingElse();
    void programFollowsDesktopAndOption_data();
    void programFollowsDesktopAndOption();

private:
    // Loads the fixture translation into m_translator and installs it application-wide; tests call
    // it before startProgram so the window is built with translated texts.
    void installFixture();
    void startProgram();
    QuorbelWindow *window() const { return m_program->mainWindow(); }
    // Writes a sample test with count questions into the program's tests folder and picks it
    // through the Open Test chooser, as a user would.
    void loadTest(int count);
    // Answers the question on screen and confirms it; a wrong answer is made by picking the option
    // after the correct one.
    void answerCurrent(bool right);
    // Every results file written anywhere under the environment's drive root, found by name
    // pattern in all subfolders.
    QStringList resultsFiles() const;

    // Set only by installFixture; cleanup removes it from the application before freeing it.
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<TestEnvironment> m_env;
    // Declared after m_env, so on destruction the program would go first even without cleanup's
    // explicit order.
    std::unique_ptr<Program> m_program;
};

void TestTranslations::cleanup()
{
    // The program is destroyed before the environment it was built from, the reverse of
    // startProgram's order.
    m_program.reset();
    m_env.reset();
    // Undoes QLocale::setDefault in viewsWriteNumbersTheLocaleWay, so later tests format numbers
    // by the system locale again.
    QLocale::setDefault(QLocale::system());
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestTranslations::installFixture()
{
    m_translator = std::make_unique<QTranslator>();
    // QUORBEL_FIXTURE_QM is a path given by the build; a failed load or install ends the test
    // here.
    QVERIFY(m_translator->load(QStringLiteral(QUORBEL_FIXTURE_QM)));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void TestTranslations::startProgram()
{
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    // start must succeed before window(), tree() or chooser() are used by the helpers.
    QVERIFY(m_program->start());
}

void TestTranslations::loadTest(int count)
{
    const QString name = QStringLiteral("sample%1.csv").arg(count);
    // The file goes into the program's own tests folder, so the chooser's list shows it after a
    // refresh.
    writeSampleTest(QDir(m_program->tree().tests()).filePath(name), QStringLiteral("Sample"), count);
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    // Without the refresh the list may not yet hold the file just written, and pick would fail.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(name));
}

void TestTranslations::answerCurrent(bool right)
{
    // A negative value means no correct option could be found on screen, which fails the test.
    const int correct = test::correctOption(window());
    QVERIFY(correct >= 0);
    // The wrong choice wraps round four options, e.g. correct 3 gives (3 + 1) % 4 = 0.
    const int chosen = right ? correct : (correct + 1) % 4;
    // Option buttons are named by their index, e.g. "Option1(0)".
    test::control<QRadioButton>(window(), QStringLiteral("Option1(%1)").arg(chosen))->click();
    test::control<QPushButton>(window(), QStringLiteral("SelectDone"))->click();
}

QStringList TestTranslations::resultsFiles() const
{
    QStringList files;
    // The pattern matches any name ending in "Results.csv", wherever the program put it below the
    // drive root.
    QDirIterator it(m_env->driveRoot(), {QStringLiteral("*Results.csv")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// An empty "chosen" means no translation is used and the program stays in English.
void TestTranslations::languageChoice_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");

    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("en-US")};
    QTest::newRow("desktop German") << QString() << german << QStringLiteral("de");
    // English has no translation but comes first, so it wins over German and nothing is chosen.
    QTest::newRow("desktop English first")
        << QString() << QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE")} << QString();
    // The C and POSIX locales name no language, so both rows expect English.
    QTest::newRow("C locale") << QString() << QStringList{QStringLiteral("C")} << QString();
    QTest::newRow("POSIX locale") << QString() << QStringList{QStringLiteral("POSIX")} << QString();
    // Italian has no translation and is skipped; French is the first translated entry, so "fr-FR"
    // gives "fr" and the later "de" is never reached.
    QTest::newRow("first translated language wins")
        << QString() << QStringList{QStringLiteral("it-IT"), QStringLiteral("fr-FR"), QStringLiteral("de")}
        << QStringLiteral("fr");
    QTest::newRow("untranslated language") << QString() << QStringList{QStringLiteral("it-IT")} << QString();
    // The country is dropped when only the language has a translation: "es-MX" gives "es".
    QTest::newRow("Spanish of Mexico")
        << QString() << QStringList{QStringLiteral("es-MX")} << QStringLiteral("es");
    // The option beats the desktop's list, even when that list holds a translated language.
    QTest::newRow("option over desktop")
        << QStringLiteral("es") << QStringList{QStringLiteral("de-DE")} << QStringLiteral("es");
    QTest::newRow("option en") << QStringLiteral("en") << german << QString();
    // An option with a country, joined by an underscore, is also cut to its language.
    QTest::newRow("option with country") << QStringLiteral("fr_CA") << german << QStringLiteral("fr");
    QTest::newRow("option untranslated") << QStringLiteral("it") << german << QString();
    // An option that names no translated language gives English and does not fall back to the
    // desktop's German.
    QTest::newRow("option nonsense") << QStringLiteral("xx-nonsense") << german << QString();
}

void TestTranslations::languageChoice()
{
    QFETCH(QString, requested);
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(chosenLanguage(requested, desktop), chosen);
}

void TestTranslations::languageOptionIsTakenOut_data()
{
    // "arguments" is a full argv with the program's name first; "rest" is the argv expected once
    // the option is gone.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rest");

    const QString program = QStringLiteral("quorbel");
    QTest::newRow("none") << QStringList{program, QStringLiteral("--check"), QStringLiteral("a.csv")}
                          << QString()
                          << QStringList{program, QStringLiteral("--check"), QStringLiteral("a.csv")};
    // The option and its value are removed as two entries, leaving just the program's name.
    QTest::newRow("alone") << QStringList{program, QStringLiteral("--language"), QStringLiteral("de")}
                           << QStringLiteral("de") << QStringList{program};
    QTest::newRow("joined") << QStringList{program, QStringLiteral("--language=fr"),
                                           QStringLiteral("--check"), QStringLiteral("a.csv")}
                            << QStringLiteral("fr")
                            << QStringList{program, QStringLiteral("--check"), QStringLiteral("a.csv")};
    // The option is found and removed even after a command, with the arguments around it kept in
    // order.
    QTest::newRow("after a command") << QStringList{program, QStringLiteral("--check"),
                                                    QStringLiteral("--language"), QStringLiteral("es"),
                                                    QStringLiteral("a.csv")}
                                     << QStringLiteral("es")
                                     << QStringList{program, QStringLiteral("--check"),
                                                    QStringLiteral("a.csv")};
    // A trailing --language with no value requests nothing but is still removed.
    QTest::newRow("no value") << QStringList{program, QStringLiteral("--language")} << QString()
                              << QStringList{program};
    // The program's own name is never an option.
    QTest::newRow("program name") << QStringList{QStringLiteral("--language")} << QString()
                                  << QStringList{QStringLiteral("--language")};
}

// Both functions are fed the same arguments: one reads the language, the other drops the option.
void TestTranslations::languageOptionIsTakenOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, rest);
    QCOMPARE(requestedLanguage(arguments), language);
    QCOMPARE(withoutLanguageOption(arguments), rest);
}

void TestTranslations::builtInLanguagesInstall_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
    QTest::newRow("es") << QStringLiteral("es");
}

// Every language the build lists is in the program and installs.
void TestTranslations::builtInLanguagesInstall()
{
    QFETCH(QString, code);
    QCoreApplication *application = QCoreApplication::instance();
    // Translators installed by installTranslations are looked up as children of the application,
    // so the list from before tells which ones are new.
    const QList<QTranslator *> before = application->findChildren<QTranslator *>();
    // A built-in language returns its own code, e.g. "de" gives "de".
    QCOMPARE(installTranslations(*application, code), code);
    QList<QTranslator *> added = application->findChildren<QTranslator *>();
    for (QTranslator *old : before)
        added.removeAll(old);
    QVERIFY(!added.isEmpty());
    // The new translators are removed and deleted so the next row, and the next test, start
    // without them.
    for (QTranslator *translator : added)
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(added);
}

void TestTranslations::englishInstallsNothing()
{
    // Counts the application's translator children, so the check below proves English added none.
    const auto before = QCoreApplication::instance()->findChildren<QTranslator *>().size();
    // English returns an empty code, the same value chosenLanguage uses for English.
    QCOMPARE(installTranslations(*QCoreApplication::instance(), QStringLiteral("en")), QString());
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), before);
    startProgram();
    // With no translator, the menu and label keep the English source texts.
    QCOMPARE(test::control<QMenu>(window(), QStringLiteral("mnuFileMenu"))->title(), QStringLiteral("&File"));
    QCOMPARE(test::control<QLabel>(window(), QStringLiteral("of"))->text(), QStringLiteral("Questions:"));
}

void TestTranslations::windowFollowsTranslation()
{
    installFixture();
    startProgram();
    // The fixture translates these captions into German.
    QCOMPARE(test::control<QMenu>(window(), QStringLiteral("mnuFileMenu"))->title(),
             QStringLiteral("&Datei"));
    QCOMPARE(test::control<QLabel>(window(), QStringLiteral("of"))->text(), QStringLiteral("Fragen:"));
    QCOMPARE(test::control<QLabel>(window(), QStringLiteral("Label14"))->text(), QStringLiteral("Richtig:"));
    QCOMPARE(test::control<QLabel>(window(), QStringLiteral("Label6"))->text(),
             QStringLiteral("Schritt 1.  Namen eingeben."));
    // Not translated in the fixture: stays English.
    QCOMPARE(test::control<QLabel>(window(), QStringLiteral("Label3"))->text(), QStringLiteral("In Order"));
    // A caption wider than "Name" grows to the left, up to the order box, and keeps its
    // right edge by the name box.
    auto *nameCaption = test::control<QLabel>(window(), QStringLiteral("Label2"));
    const QRect orderFrame = test::control<QGroupBox>(window(), QStringLiteral("Frame2"))->geometry();
    QCOMPARE(nameCaption->text(), QStringLiteral("Schülername"));
    // The caption's right edge stays where its own twips rectangle puts it, while the translated
    // text may widen it leftwards.
    QCOMPARE(nameCaption->geometry().right(), twipsRect(6720, 240, 735, 375).right());
    // The caption must be at least as wide as its text, or as the room left between the order
    // frame and its right edge, whichever is smaller.
    QVERIFY2(nameCaption->width() >=
                 std::min(nameCaption->fontMetrics().horizontalAdvance(nameCaption->text()),
                          nameCaption->geometry().right() - orderFrame.right()),
             qPrintable(QStringLiteral("%1 px wide").arg(nameCaption->width())));
    // However wide the caption grows, it must stay clear of the order frame.
    QVERIFY(!nameCaption->geometry().intersects(orderFrame));

    // A test too short is refused with a message in the language, its plural form included.
    loadTest(5);
    // QTRY_COMPARE polls until exactly one message is recorded, since the refusal may come after
    // the pick returns.
    QTRY_COMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages.first().first, QStringLiteral("Test ablegen"));
    // The text is checked with contains, so extra text around the translated sentence is allowed.
    QVERIFY2(m_env->messages.first().second.contains(
                 QStringLiteral("geht nicht: er hat 5 Fragen, ein Test braucht mindestens 6 Fragen.")),
             qPrintable(m_env->messages.first().second));
}

void TestTranslations::resultsFileStaysEnglish()
{
    installFixture();
    startProgram();
    // The student's name goes into the first name box before loading, and reappears in the results
    // file name.
    QTest::keyClicks(test::control<QLineEdit>(window(), QStringLiteral("Text1(0)")), QStringLiteral("Ann"));
    loadTest(6);
    // Loading may finish after the pick, so this waits until the session reports a loaded test.
    QTRY_VERIFY(window()->session().isLoaded());
    auto *startNext = test::control<QPushButton>(window(), QStringLiteral("StartNext"));
    // The button's caption comes from the fixture, which shows the window is translated while the
    // file below is not.
    QCOMPARE(startNext->text(), QStringLiteral("LOS"));
    startNext->click();
    // Six questions: the first five are answered right and the sixth wrong; StartNext is clicked
    // between questions but not after the last.
    for (int i = 0; i < 6; ++i) {
        answerCurrent(i != 5);
        if (i < 5)
            startNext->click();
    }
    // The session must have ended with the sixth answer, which is when the results file is
    // written.
    QVERIFY(window()->session().isFinished());
    const QStringList files = resultsFiles();
    QCOMPARE(files.size(), 1);
    // Five of six right gives 83.33 percent, and the name keeps the English word "percent" despite
    // the German translation.
    QCOMPARE(QFileInfo(files.first()).fileName(),
             QStringLiteral("Sample_Ann_83.33 percent_10-26-2007_10 15 20_PM_Results.csv"));
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as Latin-1; the checks below look only for ASCII words.
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("Question #,Result,")), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral(",Correct,")), 5);
    QCOMPARE(text.count(QStringLiteral(",Wrong,")), 1);
    // The fixture's German "Richtig" must not appear in the file, only the English words.
    QVERIFY2(!text.contains(QStringLiteral("Richtig")), qPrintable(text));
}

void TestTranslations::viewsTranslateWhatExportsKeep()
{
    installFixture();
    AttemptsModel model;
    // Header texts of the view come through the installed translation.
    QCOMPARE(model.headerData(AttemptsModel::Correct, Qt::Horizontal).toString(), QStringLiteral("Richtig"));
    QCOMPARE(model.headerData(AttemptsModel::Student, Qt::Horizontal).toString(), QStringLiteral("Schüler"));
    // An empty list of attempts still produces the header row, which must be English.
    const QString csv = attemptsCsv({});
    QVERIFY2(csv.startsWith(QStringLiteral("Student,")), qPrintable(csv));
    QVERIFY2(csv.contains(QStringLiteral(",Correct,")), qPrintable(csv));
    QVERIFY2(!csv.contains(QStringLiteral("Richtig")) && !csv.contains(QStringLiteral("Schüler")),
             qPrintable(csv));
}

void TestTranslations::messagesFollowTranslation()
{
    installFixture();
    // A title of exactly "EOT" is reported as a finding; its first message must come out
    // translated.
    const CheckReport report = checkQuestions(QStringLiteral("EOT"), {});
    QVERIFY(!report.findings.isEmpty());
    QCOMPARE(report.findings.first().message,
             QStringLiteral("Der Titel ist genau „EOT“ und würde den Test vor seiner ersten Frage beenden."));

    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // --check without any test file is a usage error returning 2, with the translated reason on
    // the error stream.
    QCOMPARE(runCommandLine({QStringLiteral("quorbel"), QStringLiteral("--check")}, out, err), 2);
    // QTextStream buffers its writes; the flush puts them into errText before it is read.
    err.flush();
    QVERIFY2(errText.startsWith(QStringLiteral("quorbel: --check braucht mindestens eine Testdatei.\n")),
             qPrintable(errText));

    // The options, made before any translation is installed, are described in it all the same.
    QCOMPARE(runCommandLine({QStringLiteral("quorbel"), QStringLiteral("--help")}, out, err), 0);
    out.flush();
    QVERIFY2(outText.contains(QStringLiteral("--test <TITEL>")), qPrintable(outText));
    // simplified() joins the help text's line breaks and runs of spaces, so a wrapped description
    // still matches.
    QVERIFY2(outText.simplified().contains(
                 QStringLiteral("Mit --report: nur die Versuche des Tests mit diesem Titel.")),
             qPrintable(outText));
    QVERIFY2(outText.contains(QStringLiteral("Prüft die Testdateien.")), qPrintable(outText));
}

// The notes of a content package's items on characters beyond Windows-1252 (here in a
// wrong choice) become one, in the user's language, however its translation writes the
// count (the fixture's as %L1).
void TestTranslations::packageMergesTranslatedNotes()
{
    installFixture();
    QFile item(QStringLiteral(QUORBEL_TEST_DATA "/formats/qti/items/choice.xml"));
    QVERIFY(item.open(QIODevice::ReadOnly));
    // Appends a character outside Windows-1252 to a wrong choice, so each item needs UTF-8.
    const QByteArray choice = item.readAll().replace("Indian", "Indian \xCE\xA9");
    // The manifest lists two item resources, and both files get the same modified item.
    const QByteArray manifest = "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"><resources>"
                                "<resource identifier=\"a\" type=\"imsqti_item_xmlv2p1\" href=\"a.xml\"/>"
                                "<resource identifier=\"b\" type=\"imsqti_item_xmlv2p1\" href=\"b.xml\"/>"
                                "</resources></manifest>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.zip"));
    {
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdCreate));
        for (const auto &[name, content] :
             {std::pair{QStringLiteral("imsmanifest.xml"), manifest},
              std::pair{QStringLiteral("a.xml"), choice}, std::pair{QStringLiteral("b.xml"), choice}}) {
            QuaZipFile file(&zip);
            QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            // Each entry must be written in full; a short write fails the test.
            QCOMPARE(file.write(content), content.size());
            file.close();
        }
        zip.close();
    }
    const Expected<Conversion> result = readFormatFile(path);
    QVERIFY2(result, qPrintable(result.error().message));
    QCOMPARE(result->questions.size(), 2);
    QStringList notes;
    for (const Finding &finding : result->findings)
        notes << finding.message;
    // Two items with the same problem give one merged note with a count of 2, not one note per
    // item.
    QCOMPARE(notes, QStringList{QStringLiteral(
                        "2 Fragen enthalten Zeichen, die Windows-1252 nicht kennt; der Test wird als UTF-8 "
                        "gespeichert.")});
    // The added character survives the import in the first question's wrong choices.
    QCOMPARE(result->questions.first().wrongChoices, (QStringList{"Atlantic", "Indian \u03A9"}));
}

void TestTranslations::viewsWriteNumbersTheLocaleWay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("facility");

    // The C and English locales use a full stop, the other three a comma.
    QTest::newRow("C") << QLocale::c() << QStringLiteral("58.3");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("58.3");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("58,3");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("58,3");
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << QStringLiteral("58,3");
}

// The class results views write figures as the locale does; the exports keep the full stop
// and no figure anywhere gets a group separator.
void TestTranslations::viewsWriteNumbersTheLocaleWay()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, facility);
    // Changes the default locale for the whole process; cleanup sets it back to the system locale.
    QLocale::setDefault(locale);
    ItemStats item;
    item.title = QStringLiteral("Sample");
    item.fluid = QStringLiteral("Q1");
    item.answer = QStringLiteral("A1");
    // 12345 is large enough that a locale with group separators would insert one, which the
    // expected strings rule out.
    item.attempts = 12345;
    // 175 / 3 is 58.333…, which both the view and the export write with one decimal, as 58.3.
    item.facility = 175.0 / 3.0;
    QuestionsModel model;
    model.setItems({item});
    QCOMPARE(model.data(model.index(0, QuestionsModel::Facility)).toString(), facility);
    QCOMPARE(model.data(model.index(0, QuestionsModel::Reached)).toString(), QStringLiteral("12345"));
    // The discrimination index is never set on the item, and the view is expected to show "-".
    QCOMPARE(model.data(model.index(0, QuestionsModel::DiscriminationIndex)).toString(), QStringLiteral("-"));
    const QString csv = questionsCsv({item});
    // The export writes the reached count and facility with a full stop, whatever the default
    // locale is.
    QVERIFY2(csv.contains(QStringLiteral(",12345,58.3,")), qPrintable(csv));
}

// --language is read before the command line; the rest runs as without it.
void TestTranslations::languageOptionOnHelpChangesNothingElse()
{
    // Each run gets fresh streams, so the tuples compared below hold only that run's status and
    // output.
    const auto run = [](const QStringList &arguments) {
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        const std::optional<int> status = runCommandLine(arguments, out, err);
        out.flush();
        err.flush();
        return std::make_tuple(status, outText, errText);
    };
    const QString program = QStringLiteral("quorbel");
    const auto plain = run({program, QStringLiteral("--help")});
    QCOMPARE(std::get<0>(plain), std::optional<int>(0));
    QVERIFY(std::get<1>(plain).contains(QStringLiteral("--language <CODE>")));
    // Comparing whole tuples checks status, standard output and error output at once, with the
    // option placed before --help and after it.
    QCOMPARE(run({program, QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")}),
             plain);
    QCOMPARE(run({program, QStringLiteral("--help"), QStringLiteral("--language=de")}), plain);
    // Alone it asks for the window, as no option at all does.
    QCOMPARE(std::get<0>(run({program, QStringLiteral("--language"), QStringLiteral("de")})), std::nullopt);
}

void TestTranslations::programFollowsDesktopAndOption_data()
{
    // "lang" is put into LANG, "language" into LANGUAGE only when not empty, and "usage" is the
    // word the help output must start with.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");

    const QString english = QStringLiteral("Usage:");
    const QString german = QStringLiteral("Aufruf:");
    const QStringList help{QStringLiteral("--help")};
    QTest::newRow("German desktop") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de") << help
                                    << german;
    QTest::newRow("German desktop, LANG only")
        << QStringLiteral("de_DE.UTF-8") << QString() << help << german;
    // The option beats both desktop variables.
    QTest::newRow("German desktop, --language en")
        << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de")
        << QStringList{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")}
        << english;
    QTest::newRow("C locale") << QStringLiteral("C") << QString() << help << english;
    // On a C locale desktop the option alone brings German.
    QTest::newRow("C locale, --language de")
        << QStringLiteral("C") << QString()
        << QStringList{QStringLiteral("--language=de"), QStringLiteral("--help")} << german;
    QTest::newRow("English desktop") << QStringLiteral("en_GB.UTF-8") << QString() << help << english;
}

// The program itself: Qt's own texts in its help show which language it chose.
void TestTranslations::programFollowsDesktopAndOption()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    // The expected German word comes from Qt's own translation, so without that file the test
    // cannot tell the languages apart.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clears the variables that would override LANG, so only the row's values reach the program.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORBEL_PROGRAM), arguments);
    // Waits up to 30 seconds for the program to exit.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Only the start of the output is checked, where Qt's translated usage word appears.
    QVERIFY2(output.startsWith(usage), qPrintable(output));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
