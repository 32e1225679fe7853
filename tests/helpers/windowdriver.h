#pragma once

// What the helper programs that drive the windows from outside a test share: finding a
// control by its name, pressing a menu item and waiting for the windows to get somewhere.

#include <QAction>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTest>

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
