/*
 * Backs the GUI test lookups: it builds messages and failures for missing controls, triggers
 * actions by name, reads accessible text, finds which shown choice is correct, and picks the Comic
 * font family present on this machine.
 */
#include "guitest.h"

#include "mainwindow/quorbelwindow.h"
#include "quiz/quizsession.h"
#include "toolkit/multilinebox.h"

#include <QAction>
#include <QFontDatabase>
#include <QtTest>

namespace quorbel::test {

QString missingControlMessage(const QObject *root, const char *typeName, const QString &name)
{
    // With no root there is no class or name to report, so the message says only what was looked
    // for.
    if (!root)
        return QStringLiteral("no window to look for %1 \"%2\" in").arg(QLatin1String(typeName), name);
    return QStringLiteral("no %1 named \"%2\" in %3 \"%4\"")
        .arg(QLatin1String(typeName), name, QLatin1String(root->metaObject()->className()),
             root->objectName());
}

void failLookup(const QString &message, const char *file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QStringLiteral("<no accessible interface>");
}

bool triggerAction(QObject *root, const QString &name)
{
    QAction *action = root ? root->findChild<QAction *>(name) : nullptr;
    if (!action) {
        qWarning("%s", qPrintable(missingControlMessage(root, "QAction", name)));
        return false;
    }
    // A disabled action is refused with a warning instead of being triggered, so the test gets
    // false rather than an action that silently did nothing.
    if (!action->isEnabled()) {
        qWarning("action \"%s\" is disabled", qPrintable(name));
        return false;
    }
    action->trigger();
    return true;
}

int correctOption(const QuorbelWindow *window)
{
    const QuizSession &session = window->session();
    const QString correct = session.step(session.currentStep()).correctAnswer;
    // Compares each box's shown text with the current step's correct answer. The first match wins,
    // so duplicated text reports the lowest index.
    for (int j = 0; j < 4; ++j)
        if (control<MultiLineBox>(window, QStringLiteral("Text2(%1)").arg(j))->text() == correct)
            return j;
    return -1;
}

QString comicFamilyHere()
{
    return QFontDatabase::families().contains(QStringLiteral("Comic Sans MS"))
               ? QStringLiteral("Comic Sans MS")
               : QStringLiteral("Comic Neue");
}

} // namespace quorbel::test
