/*
 * Builds the Environment the installed program runs with. It fills in the folder paths, the
 * results server settings and the callables for clock, seed, quit, beep, opening addresses and
 * message boxes. Each callable works on the live desktop through Qt, or through the Windows shell
 * when opening an address on Windows.
 */
#include "app/realenvironment.h"

#include "environment/datafiles.h"
#include "server/serverlogin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <windows.h>
#endif

namespace quorbel {

Environment realEnvironment()
{
    Environment env;
#ifdef Q_OS_WIN
    // Windows keeps the drive root; elsewhere the home folder stands in for it.
    env.driveRoot = QStringLiteral("C:/");
#else
    env.driveRoot = QDir::homePath();
#endif
    // Beside the program in the build folder, in the shared data folder once installed.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList folders = dataFolders(programFolder, QStringLiteral(QUORBEL_DATA_FROM_PROGRAM));
    // When the read-me is in none of the data folders, a path beside the program is used anyway,
    // so readMePath is never empty even if no file is there.
    env.readMePath = findDataFile(folders, QStringLiteral("readme.html"));
    if (env.readMePath.isEmpty())
        env.readMePath = QDir(programFolder).filePath(QStringLiteral("readme.html"));
    // Unlike the read-me, the samples folder gets no fallback.
    env.sampleTestsFolder = findDataFile(folders, QStringLiteral("samples"));
    env.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A lab's machines share the system-wide settings, which these fall back to.
    const ServerSettings server = serverSettings();
    env.resultsServer = server.url;
    env.resultsServerPassword = server.password;
    env.now = [] { return QDateTime::currentDateTime(); };
    // The seed XORs the clock's milliseconds with 64 random bits from the system generator, so two
    // runs started in the same millisecond still differ.
    env.seed = [] {
        return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) ^
               QRandomGenerator::system()->generate64();
    };
    // QCoreApplication::exit makes the event loop return this status.
    env.quit = [](int status) { QCoreApplication::exit(status); };
    env.beep = [] { QApplication::beep(); };
#ifdef Q_OS_WIN
    // The shell opens the page with the window whose menu asked for it as owner.
    env.openUrl = [](const QUrl &url) {
        const QWidget *owner = QApplication::activeWindow();
        // ShellExecuteA is the ANSI entry point, so the address goes in the local 8-bit encoding.
        const QByteArray address = url.toString().toLocal8Bit();
        const auto result =
            reinterpret_cast<INT_PTR>(ShellExecuteA(owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr,
                                                    "open", address.constData(), nullptr, nullptr, 0));
        // ShellExecute reports success with a value above 32. Anything lower is an error code, and
        // the caller then shows the page itself.
        return result > 32;
    };
#else
    env.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
#endif
    env.showMessage = [](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
        // Plain text keeps a title, name or path holding '<' or '&' from being read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    env.ask = [](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        // Enter answers Yes. Any other outcome, such as No or closing the box, returns false.
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    };
    return env;
}

} // namespace quorbel
