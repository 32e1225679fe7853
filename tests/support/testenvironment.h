#pragma once

#include "environment/environment.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// An environment for tests: a temporary folder stands for drive c:, the clock is
// fixed (and can be moved), seeds count up from a fixed start, and every hook
// records what it was asked instead of acting.
class TestEnvironment
{
public:
    TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QTemporaryDir dir;
    // The program's data folder, apart from drive c: so that no test of the tree meets it.
    QTemporaryDir dataDir;
    quorbel::Environment env;

    QDateTime clock;
    quint64 nextSeed = 12345;
    QList<int> quitStatuses;
    int beeps = 0;
    QList<QUrl> openedUrls;
    // What the desktop answers when asked to open an address.
    bool desktopOpensUrls = true;
    QList<QPair<QString, QString>> messages;
    // Questions asked, and the answer every one of them gets.
    QList<QPair<QString, QString>> questions;
    bool answerYes = true;

    QString driveRoot() const { return env.driveRoot; }
};

// Writes a test file of n questions "Q<i>" with answers "A<i>" (1-based) to path.
void writeSampleTest(const QString &path, const QString &title, int questionCount);
