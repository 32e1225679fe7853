#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>

namespace quorbel {
class QuorbelWindow;
}

// Lookups for GUI tests that fail the running test with a message naming what is missing,
// so a renamed control or action costs one failed test instead of the whole test program.
namespace quorbel::test {

// "no QLabel named "Label13" in QuorbelWindow "Form1"", for a failed lookup.
QString missingControlMessage(const QObject *root, const char *typeName, const QString &name);

// Records a failed check with message at file and line.
void failLookup(const QString &message, const char *file, int line);

// File lists want their folder or pattern first.
template <class T, class Parent> T *makeStandIn(Parent *parent)
{
    if constexpr (std::is_constructible_v<T, Parent *>)
        return new T(parent);
    else
        return new T(QString(), parent);
}

// The child of root called name, of type T. When there is none, the running test fails with a
// message naming it, and a detached, hidden stand-in (owned by root) comes back instead: Qt
// Test 6.4 cannot end a test from inside a helper, and the stand-in lets the test run on
// harmlessly to its next check rather than crash the program on a null pointer.
template <class T>
T *control(const QObject *root, const QString &name, const char *file = __builtin_FILE(),
           int line = __builtin_LINE())
{
    if (root) {
        if (T *found = root->findChild<T *>(name))
            return found;
    }
    failLookup(missingControlMessage(root, T::staticMetaObject.className(), name), file, line);
    QObject *owner = const_cast<QObject *>(root); // only to free the stand-in with the window
    if constexpr (std::is_base_of_v<QWidget, T>) {
        auto *standIn = makeStandIn<T>(qobject_cast<QWidget *>(owner));
        standIn->hide();
        return standIn;
    } else {
        return makeStandIn<T>(owner);
    }
}

// Triggers root's action called name. Returns false, and warns why, when there is no such
// action or it is disabled; use it inside QVERIFY.
bool triggerAction(QObject *root, const QString &name);

// What a screen reader gets of widget as which; says so when it gets no interface at all.
QString accessibleText(QWidget *widget, QAccessible::Text which);

// Which of the four choices (Text2(0) to Text2(3)) shown in window holds the correct answer to
// the question on screen; -1 when none does.
int correctOption(const QuorbelWindow *window);

// The family the windows' Comic texts ask for: "Comic Sans MS" where it is installed,
// else Comic Neue, its free stand-in, named directly.
QString comicFamilyHere();

} // namespace quorbel::test
