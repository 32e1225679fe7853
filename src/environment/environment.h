#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

namespace quorbel {

struct ResultsBlock;

// Everything the program takes from the world outside its windows. main() hands
// in the real ones; tests hand in a temporary folder, a fixed clock, a seed and
// recorders, so nothing they do reaches the real home folder or ends the process.
struct Environment
{
    // The folder that stands for drive c: (C:\ on Windows, the home folder elsewhere).
    QString driveRoot;
    // The installed read-me page, opened by "Read Me".
    QString readMePath;
    // The sample tests copied into a tests folder the program has just created; empty for none.
    QString sampleTestsFolder;
    // The program's own data folder (the platform's application data place), where an
    // attempt in progress is kept safe from a crash; empty keeps nothing.
    QString dataFolder;

    // For this sitting, from the command line of the teacher who starts the program: more
    // time for every student (a factor, 1 for none), or no time limit at all.
    double sittingExtraTime = 1.0;
    bool timeLimitOff = false;

    // The results server every saved block goes to as well (postgresql://...), empty for
    // none, and the password for it from the settings (empty: the PostgreSQL password file).
    QString resultsServer;
    QString resultsServerPassword;
    // Told of every results block appended to a results file, and of the file.
    std::function<void(const ResultsBlock &block, const QString &path)> resultsSaved;

    std::function<QDateTime()> now;
    // A fresh seed for every test loaded; the real one comes from the clock.
    std::function<quint64()> seed;
    // Ends the program with the given exit status.
    std::function<void(int status)> quit;
    std::function<void()> beep;
    // Asks the desktop to open an address; false when nothing could open it.
    std::function<bool(const QUrl &url)> openUrl;
    // Tells the user something that needs their attention.
    std::function<void(const QString &title, const QString &text)> showMessage;
    // Asks the user a yes-or-no question; true for yes.
    std::function<bool(const QString &title, const QString &text)> ask;
};

} // namespace quorbel
