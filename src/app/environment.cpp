/*
 * Builds the Environment the running program uses, binding each hook to the real clock, random
 * source, event loop, desktop and message box.
 */
#include "app/environment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>

namespace quorbel {

Environment realEnvironment()
{
    Environment env;
#ifdef Q_OS_WIN
    env.driveRoot = QStringLiteral("C:/");
#else
    env.driveRoot = QDir::homePath();
#endif
    env.readMePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("readme.html"));
    env.now = [] { return QDateTime::currentDateTime(); };
    env.seed = [] {
        // XORs the current milliseconds with 64 system-random bits, so two starts within one
        // millisecond still get different seeds.
        return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch())
               ^ QRandomGenerator::system()->generate64();
    };
    env.quit = [](int status) { QCoreApplication::exit(status); };
    env.beep = [] { QApplication::beep(); };
    env.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    env.showMessage = [](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
        // Plain text, so a file name or system reason in the message is shown as it is rather than
        // read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    return env;
}

} // namespace quorbel
