#pragma once

// What the helper programs that drive the windows from outside a test share: finding a
// control by its name, pressing a menu item, waiting for the windows to get somewhere, the
// fixed surroundings they run the program in and answering as a student.

#include "environment/environment.h"
#include "mainwindow/quorbelwindow.h"
#include "quiz/quizsession.h"
#include "toolkit/multilinebox.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTime>
#include <QUrl>

// Ends the helper program with why; each program defines it, with its own name.
[[noreturn]] void fail(const QString &why);

template <class T> T *find(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        fail(QStringLiteral("no %1 named \"%2\" in %3")
                 .arg(QString::fromLatin1(T::staticMetaObject.className()), name, root->objectName()));
    return found;
}

inline void trigger(QObject *root, const QString &name)
{
    find<QAction>(root, name)->trigger();
}

// Lets the windows work until done() holds; a window that never gets there ends the program.
template <class Done> void waitFor(Done done, const QString &what)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 10000)
            fail(QStringLiteral("timed out waiting for ") + what);
        QTest::qWait(20);
    }
}

// The surroundings the helpers run the program in: the temporary home as the drive, the
// read-me and sample tests of the source tree at source, a fixed clock and seed, no desktop
// launcher (so the read-me opens in the program's own window) and any message a failure.
inline quorbel::Environment helperEnvironment(const QString &source)
{
    quorbel::Environment env;
    env.driveRoot = QDir::homePath();
    env.readMePath = QDir(source).filePath(QStringLiteral("docs/readme.html"));
    env.sampleTestsFolder = QDir(source).filePath(QStringLiteral("data/samples"));
    env.now = [] { return QDateTime(QDate(2025, 3, 4), QTime(10, 15)); };
    env.seed = [] { return quint64(20250304); };
    env.quit = [](int) {};
    env.beep = [] {};
    env.openUrl = [](const QUrl &) { return false; };
    env.showMessage = [](const QString &title, const QString &text) {
        fail(QStringLiteral("unexpected message: %1: %2").arg(title, text));
    };
    return env;
}

// Copies every file under from to the same place under to.
inline void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            fail(QStringLiteral("could not copy ") + file);
    }
}

// Chooses the right answer to the question shown, or a wrong one, and marks it with DONE.
inline void answerCurrent(quorbel::QuorbelWindow *main, bool right)
{
    const quorbel::QuizSession &session = main->session();
    const QString correct = session.step(session.currentStep()).correctAnswer;
    int correctOption = -1;
    for (int i = 0; i < 4; ++i)
        if (find<quorbel::MultiLineBox>(main, QStringLiteral("Text2(%1)").arg(i))->text() == correct)
            correctOption = i;
    if (correctOption < 0)
        fail(QStringLiteral("the correct answer is not among the choices"));
    find<QRadioButton>(main,
                       QStringLiteral("Option1(%1)").arg(right ? correctOption : (correctOption + 1) % 4))
        ->click();
    find<QPushButton>(main, QStringLiteral("SelectDone"))->click();
}
