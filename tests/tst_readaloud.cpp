/*
 * Tests reading a question aloud, first through the free functions that build the spoken words and
 * pick their locale, then in the running program, where F5 or the File menu's Read Aloud hands the
 * shown question to a speaker. Each test starts a fresh Program in its own TestEnvironment and
 * swaps in RecordingSpeaker, which keeps what it is asked to say and can act as a missing or
 * failing service. The window owns that speaker, and the test keeps only a pointer to it.
 * loadAndStart writes a six-question test, opens it through the chooser and starts it, so the
 * first question is on screen. The last test drives a real speech service and is skipped when none
 * can start.
 */
#include "app/program.h"
#include "chooser/loadtestfile.h"
#include "guitest.h"
#include "mainwindow/quorbelwindow.h"
#include "speechserver.h"
#include "testenvironment.h"
#include "testfile/testfile.h"
#include "toolkit/filelists.h"
#include "toolkit/multilinebox.h"
#include "toolkit/speaker.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace quorbel;

namespace {

// Stands for the speech service: it says nothing and keeps what it was asked to say.
class RecordingSpeaker : public Speaker
{
    Q_OBJECT
public:
    // One request: the text to speak and the locale it was sent with.
    struct Said
    {
        QString text;
        QLocale locale;
    };

    // What available() reports; false acts as a machine with no speech service.
    bool engine = true;
    QList<Said> said;

    bool available() override { return engine; }
    QList<QLocale> voicedLocales() override { return {}; }
    void say(const QString &text, const QLocale &locale) override { said.append({text, locale}); }
    // Emits failed, as a service that breaks after speaking would.
    void breakDown() { Q_EMIT failed(); }
};

// The status text the window must show when speech is unavailable or fails; tests compare against
// it exactly.
const QString kNoSpeech =
    QStringLiteral("Read aloud needs a speech service, such as speech-dispatcher; none was found.");

// Six questions with different answers and no wrong choices of their own, so each borrows its
// other choices from the remaining capitals.
QVector<Question> capitals()
{
    return {{QStringLiteral("1"), QStringLiteral("The Capital of : "), QStringLiteral("France"),
             QStringLiteral("Paris")},
            {QStringLiteral("2"), QStringLiteral("The Capital of : "), QStringLiteral("Italy"),
             QStringLiteral("Rome")},
            {QStringLiteral("3"), QStringLiteral("The Capital of : "), QStringLiteral("Spain"),
             QStringLiteral("Madrid")},
            {QStringLiteral("4"), QStringLiteral("The Capital of : "), QStringLiteral("Peru"),
             QStringLiteral("Lima")},
            {QStringLiteral("5"), QStringLiteral("The Capital of : "), QStringLiteral("Chile"),
             QStringLiteral("Santiago")},
            {QStringLiteral("6"), QStringLiteral("The Capital of : "), QStringLiteral("Kenya"),
             QStringLiteral("Nairobi")}};
}

// A test needs six questions: first, then the capitals after it.
QVector<Question> startingWith(const Question &first)
{
    QVector<Question> questions = capitals();
    questions[0] = first;
    return questions;
}

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void wordsForAQuestion_data();
    void wordsForAQuestion();
    void localeFollowsTheScript_data();
    void localeFollowsTheScript();

    void fileMenuHasReadAloudBeforeExit();
    void readsTheShownQuestion_data();
    void readsTheShownQuestion();
    void readsTheReviewedStep();
    void nothingIsReadBeforeAQuestion();
    void missingServiceIsToldOnce();
    void failingServiceIsToldOnce();
    void speechReachesEspeak();

private:
    QuorbelWindow *window() const { return m_program->mainWindow(); }
    // Text of the choice box in the given row as shown, which follows the drawn choice order.
    QString choiceText(int row) const
    {
        return test::control<MultiLineBox>(window(), QStringLiteral("Text2(%1)").arg(row))->text();
    }
    void loadAndStart(const QVector<Question> &questions);
    void pressReadAloud();
    QString statusLine() const { return window()->statusBar()->currentMessage(); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Program> m_program;
    RecordingSpeaker *m_speaker = nullptr; // owned by the window
};

void TestReadAloud::init()
{
    // A fixed English default locale makes the interface locale, and so the English rows' expected
    // speech locale, the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_env = std::make_unique<TestEnvironment>();
    m_program = std::make_unique<Program>(m_env->env);
    QVERIFY(m_program->start());
    // setSpeaker takes ownership; the raw pointer stays valid until cleanup or until the window is
    // given another speaker.
    auto speaker = std::make_unique<RecordingSpeaker>();
    m_speaker = speaker.get();
    window()->setSpeaker(std::move(speaker));
}

void TestReadAloud::cleanup()
{
    // Cleared first, because resetting the program destroys the window and the speaker along with
    // it.
    m_speaker = nullptr;
    m_program.reset();
    m_env.reset();
}

void TestReadAloud::loadAndStart(const QVector<Question> &questions)
{
    const QString path = QDir(m_program->tree().tests()).filePath(QStringLiteral("spoken.csv"));
    QVERIFY(writeTestFile(path, QStringLiteral("Spoken"), questions).has_value());
    QTest::keyClicks(test::control<QLineEdit>(window(), QStringLiteral("Text1(0)")), QStringLiteral("Ann"));
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuOpenTestItem")));
    LoadTestFile *chooser = m_program->chooser().get();
    // Refreshing makes the list include the file written above before it is picked.
    chooser->fileList()->refresh();
    QVERIFY(chooser->fileList()->pick(QStringLiteral("spoken.csv")));
    // QTRY_VERIFY polls until the session reports a loaded test; only then is Start clicked, which
    // puts the first question on screen.
    QTRY_VERIFY(window()->session().isLoaded());
    test::control<QPushButton>(window(), QStringLiteral("StartNext"))->click();
}

// The key the student presses, as the desktop delivers it to the window that has the focus.
void TestReadAloud::pressReadAloud()
{
    // The window must be active for the shortcut to reach it; the key goes to the focused widget,
    // or to the window itself when nothing has focus.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window()->focusWidget() ? window()->focusWidget() : window(), Qt::Key_F5);
}

// The words are the stationary and fluid parts, then the numbered choices, each ending in a full
// stop unless it already ends in punctuation; choices are trimmed and whitespace inside collapses
// to one space.
void TestReadAloud::wordsForAQuestion_data()
{
    QTest::addColumn<QString>("stationary");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("words");
    QTest::addRow("four choices") << "The Capital of : "
                                  << "France" << QStringList{"Paris", "Lyon", "Nice", "Lille"}
                                  << "The Capital of : France. 1: Paris. 2: Lyon. 3: Nice. 4: Lille.";
    QTest::addRow("two choices") << "Is it : "
                                 << "2 + 2 = 5" << QStringList{"True", "False"}
                                 << "Is it : 2 + 2 = 5. 1: True. 2: False.";
    // A sentence with its own ending keeps it; lines and runs of spaces read as one space.
    QTest::addRow("own punctuation") << "What is\nthe   capital"
                                     << "of France?" << QStringList{"Paris!", "  Lyon  "}
                                     << "What is the capital of France? 1: Paris! 2: Lyon.";
    QTest::addRow("no stationary part") << ""
                                        << "Hund" << QStringList{"dog", "cat"} << "Hund. 1: dog. 2: cat.";
}

void TestReadAloud::wordsForAQuestion()
{
    QFETCH(QString, stationary);
    QFETCH(QString, fluid);
    QFETCH(QStringList, choices);
    QFETCH(QString, words);
    QCOMPARE(spokenQuestion(stationary, fluid, choices), words);
}

// The script of the text picks the language. Text in the interface's script, or with no letters,
// keeps the interface locale. Cyrillic gives Russian when no voices are known, the voiced Russian
// locale when there is one, and voiced Ukrainian when Russian is not voiced. Kana makes Han text
// Japanese; Han alone is Chinese unless the interface is Japanese.
void TestReadAloud::localeFollowsTheScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("interface");
    QTest::addColumn<QList<QLocale>>("voiced");
    QTest::addColumn<QLocale>("spoken");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);
    QTest::addRow("interface's script")
        << "Die Hauptstadt von : Frankreich. 1: Paris." << german << QList<QLocale>{english} << german;
    QTest::addRow("other script, no voices known")
        << "Столица : Франции. 1: Париж." << english << QList<QLocale>{} << QLocale(QLocale::Russian);
    QTest::addRow("other script, its usual language voiced")
        << "Столица : Франции. 1: Париж." << english << QList<QLocale>{english, ukrainian, russian}
        << russian;
    QTest::addRow("other script, another language voiced")
        << "Столиця : Франції. 1: Париж." << english << QList<QLocale>{english, ukrainian} << ukrainian;
    QTest::addRow("Latin among Cyrillic words") << "Столица : Франции (France). 1: Париж." << english
                                                << QList<QLocale>{} << QLocale(QLocale::Russian);
    QTest::addRow("kana among Han") << "フランスの首都は. 1: パリ." << english << QList<QLocale>{}
                                    << QLocale(QLocale::Japanese);
    QTest::addRow("Han alone") << "法国的首都. 1: 巴黎." << english << QList<QLocale>{}
                               << QLocale(QLocale::Chinese);
    QTest::addRow("Han, Japanese interface")
        << "首都. 1: 東京." << QLocale(QLocale::Japanese) << QList<QLocale>{} << QLocale(QLocale::Japanese);
    QTest::addRow("Greek") << "Η πρωτεύουσα. 1: Αθήνα." << english << QList<QLocale>{}
                           << QLocale(QLocale::Greek);
    QTest::addRow("no letters") << "2 + 2 = ? 1: 4. 2: 5." << german << QList<QLocale>{english} << german;
}

void TestReadAloud::localeFollowsTheScript()
{
    QFETCH(QString, text);
    QFETCH(QLocale, interface);
    QFETCH(QList<QLocale>, voiced);
    QFETCH(QLocale, spoken);
    QCOMPARE(speechLocale(text, interface, voiced), spoken);
}

// Read Aloud sits between Print Test and Exit, uses F5 and is enabled before any test is loaded.
// Exactly one action may hold F5, since Qt does not trigger a shortcut that two actions share.
void TestReadAloud::fileMenuHasReadAloudBeforeExit()
{
    const QMenu *file = test::control<QMenu>(window(), QStringLiteral("mnuFileMenu"));
    QStringList names;
    for (const QAction *item : file->actions())
        names << item->objectName();
    const qsizetype at = names.indexOf(QStringLiteral("mnuReadAloud"));
    QCOMPARE(names.mid(at - 1, 3), (QStringList{"mnuPrintTest", "mnuReadAloud", "mnuExitItem"}));
    const QAction *readAloud = file->actions().at(at);
    QCOMPARE(readAloud->text(), QStringLiteral("Read &Aloud"));
    QCOMPARE(readAloud->shortcut(), QKeySequence(Qt::Key_F5));
    QVERIFY(readAloud->isEnabled());
    // No other item of the window answers the same key.
    int sameKey = 0;
    for (const QAction *action : window()->findChildren<QAction *>())
        sameKey += action->shortcuts().contains(QKeySequence(Qt::Key_F5)) ? 1 : 0;
    QCOMPARE(sameKey, 1);
}

// The two-choice row answers False with True as its only wrong choice. The Russian row has two
// wrong choices, so three are offered, and its Cyrillic script gives the locale.
void TestReadAloud::readsTheShownQuestion_data()
{
    QTest::addColumn<QVector<Question>>("questions");
    QTest::addColumn<QString>("words"); // %1.. stand for the choices in the order shown
    QTest::addColumn<int>("offered");
    QTest::addColumn<QLocale>("locale");
    QTest::addRow("four choices") << capitals() << "The Capital of : France. 1: %1. 2: %2. 3: %3. 4: %4." << 4
                                  << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::addRow("two choices") << startingWith({QStringLiteral("1"), QStringLiteral("Is it : "),
                                                  QStringLiteral("2 + 2 = 5"), QStringLiteral("False"),
                                                  QStringList{QStringLiteral("True")}})
                                 << "Is it : 2 + 2 = 5. 1: %1. 2: %2." << 2
                                 << QLocale(QLocale::English, QLocale::UnitedStates);
    const Question russian{QStringLiteral("1"), QStringLiteral("Столица : "), QStringLiteral("Франции"),
                           QStringLiteral("Париж"),
                           QStringList{QStringLiteral("Лион"), QStringLiteral("Ницца")}};
    QTest::addRow("in Russian") << startingWith(russian) << "Столица : Франции. 1: %1. 2: %2. 3: %3." << 3
                                << QLocale(QLocale::Russian);
}

void TestReadAloud::readsTheShownQuestion()
{
    QFETCH(QVector<Question>, questions);
    QFETCH(QString, words);
    QFETCH(int, offered);
    QFETCH(QLocale, locale);
    loadAndStart(questions);
    // Each arg fills the lowest remaining placeholder, so the loop replaces %1, %2 and so on with
    // the boxes in row order.
    for (int row = 0; row < offered; ++row)
        words = words.arg(choiceText(row));
    const QString statusBefore = statusLine();
    pressReadAloud();
    QCOMPARE(m_speaker->said.size(), 1);
    QCOMPARE(m_speaker->said.at(0).text, words);
    QCOMPARE(m_speaker->said.at(0).locale, locale);
    // Speaking is not announced: the status line, which a screen reader is told, stays as it was.
    QCOMPARE(statusLine(), statusBefore);
    // Nothing is said again until the student asks again.
    QTest::qWait(50);
    QCOMPARE(m_speaker->said.size(), 1);
    pressReadAloud();
    QCOMPARE(m_speaker->said.size(), 2);
    QCOMPARE(m_speaker->said.at(1).text, words);
}

// Answers all six by picking the first option, then reviews. The first Forward shows question 0,
// whose one wrong choice gives two choices; the next shows question 1 with three. The expected
// words are read from the boxes before each press, as each step shows its own choices.
void TestReadAloud::readsTheReviewedStep()
{
    QVector<Question> questions = capitals();
    questions[0].wrongChoices = QStringList{QStringLiteral("Lyon")};
    questions[1].wrongChoices = QStringList{QStringLiteral("Milan"), QStringLiteral("Turin")};
    loadAndStart(questions);
    auto *startNext = test::control<QPushButton>(window(), QStringLiteral("StartNext"));
    auto *selectDone = test::control<QPushButton>(window(), QStringLiteral("SelectDone"));
    for (int step = 0; step < questions.size(); ++step) {
        if (step > 0)
            startNext->click();
        test::control<QRadioButton>(window(), QStringLiteral("Option1(0)"))->click();
        selectDone->click();
    }
    QTRY_VERIFY(window()->session().phase() == Phase::Reviewing);
    auto *forward = test::control<QPushButton>(window(), QStringLiteral("Forward"));
    forward->click();
    const QString first =
        QStringLiteral("The Capital of : France. 1: %1. 2: %2.").arg(choiceText(0), choiceText(1));
    pressReadAloud();
    forward->click();
    const QString second = QStringLiteral("The Capital of : Italy. 1: %1. 2: %2. 3: %3.")
                               .arg(choiceText(0), choiceText(1), choiceText(2));
    pressReadAloud();
    QCOMPARE(m_speaker->said.size(), 2);
    QCOMPARE(m_speaker->said.at(0).text, first);
    QCOMPARE(m_speaker->said.at(1).text, second);
}

// Before a test is loaded, neither the key nor the menu item speaks or writes to the status line.
void TestReadAloud::nothingIsReadBeforeAQuestion()
{
    pressReadAloud();
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuReadAloud")));
    QVERIFY(m_speaker->said.isEmpty());
    QVERIFY(statusLine().isEmpty());
}

// With no service, the first request shows the message; once it is cleared, neither the key nor
// the menu item shows it again.
void TestReadAloud::missingServiceIsToldOnce()
{
    m_speaker->engine = false;
    loadAndStart(capitals());
    pressReadAloud();
    QCOMPARE(statusLine(), kNoSpeech);
    window()->statusBar()->clearMessage();
    pressReadAloud();
    QVERIFY(test::triggerAction(window(), QStringLiteral("mnuReadAloud")));
    QVERIFY(statusLine().isEmpty());
    QVERIFY(m_speaker->said.isEmpty());
    // The item stays enabled and tries again: a service that has started since is used.
    m_speaker->engine = true;
    pressReadAloud();
    QCOMPARE(m_speaker->said.size(), 1);
    QVERIFY(m_speaker->said.at(0).text.startsWith(QStringLiteral("The Capital of : France. 1: ")));
}

// A failure reported after speaking shows the message; a second failure after it is cleared does
// not.
void TestReadAloud::failingServiceIsToldOnce()
{
    loadAndStart(capitals());
    pressReadAloud();
    QCOMPARE(m_speaker->said.size(), 1);
    QCOMPARE_NE(statusLine(), kNoSpeech);
    m_speaker->breakDown();
    QCOMPARE(statusLine(), kNoSpeech);
    window()->statusBar()->clearMessage();
    m_speaker->breakDown();
    QVERIFY(statusLine().isEmpty());
}

void TestReadAloud::speechReachesEspeak()
{
    // The real service: a speech-dispatcher of this test's own, before Qt's speech engine
    // first connects, with espeak-ng its only module.
    SpeechServer server;
    if (!server.start()) {
        const QString why = QStringLiteral("No speech service here: ") + server.reason();
        // Where QUORBEL_REQUIRE_SOUND is 1, a missing service fails the test instead of skipping
        // it.
        if (qEnvironmentVariable("QUORBEL_REQUIRE_SOUND") == QLatin1String("1"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    // setSpeaker replaces the recording speaker the window owns, so the old pointer would dangle.
    m_speaker = nullptr;
    window()->setSpeaker(std::make_unique<DesktopSpeaker>());
    loadAndStart(capitals());
    pressReadAloud();
    const QString question = QStringLiteral("The Capital of : France");
    const QString first = QStringLiteral("1: ") + choiceText(0);
    // True once any text espeak received holds both the question and the first choice as shown.
    const auto reached = [&] {
        const QStringList spoken = server.spokenByEspeak();
        return std::any_of(spoken.cbegin(), spoken.cend(), [&](const QString &text) {
            return text.contains(question) && text.contains(first);
        });
    };
    // Polls for up to 5000 ms and, on failure, prints everything espeak received.
    QTRY_VERIFY2_WITH_TIMEOUT(reached(), qPrintable(server.spokenByEspeak().join(QLatin1Char('\n'))), 5000);
    // Nothing failed on the way: the student is not told the service is missing.
    QCOMPARE_NE(statusLine(), kNoSpeech);
}

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
