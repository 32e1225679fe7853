/*
 * Builds the recording environment that tests hand to the program, plus a writer for numbered
 * sample test files. Each hook of env is a lambda capturing this: a test sets desktopOpensUrls or
 * answerYes before the program acts, then reads the recorded lists afterwards.
 */
#include "testenvironment.h"

#include "testfile/testfile.h"

#include <QDir>
#include <QtTest>

TestEnvironment::TestEnvironment() : clock(QDate(2007, 10, 26), QTime(22, 15, 20))
{
    env.driveRoot = dir.path();
    env.readMePath = QDir(dir.path()).filePath(QStringLiteral("readme.html"));
    env.dataFolder = dataDir.path();
    env.now = [this] { return clock; };
    // Post-increment: the first call returns 12345, the next 12346, in call order.
    env.seed = [this] { return nextSeed++; };
    env.quit = [this](int status) { quitStatuses << status; };
    env.beep = [this] { ++beeps; };
    env.openUrl = [this](const QUrl &url) {
        openedUrls << url;
        return desktopOpensUrls;
    };
    env.showMessage = [this](const QString &title, const QString &text) {
        messages << qMakePair(title, text);
    };
    env.ask = [this](const QString &title, const QString &text) {
        questions << qMakePair(title, text);
        return answerYes;
    };
}

void writeSampleTest(const QString &path, const QString &title, int questionCount)
{
    QVector<quorbel::Question> questions;
    for (int i = 1; i <= questionCount; ++i)
        questions.append({QString::number(i), QStringLiteral("Stationary : "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg(i)});
    const quorbel::Expected<void> result = quorbel::writeTestFile(path, title, questions);
    // QVERIFY2 returns only from this helper, so a caller learns of a failed write through
    // QTest::currentTestFailed.
    QVERIFY2(result.has_value(), qPrintable(result.error().message));
}
