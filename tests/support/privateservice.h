#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// What every server a test starts for itself needs around it: a temporary folder of its
// own under a short path (a socket's address must fit in a sockaddr_un), holding its HOME,
// a config folder and a runtime folder only this user may enter; the server process,
// started with an environment of its own and stopped when the object goes; and variables
// of the test process pointed at the server, set back when the object goes.
class PrivateService
{
public:
    // program is looked up on the PATH and names the server in every reason.
    explicit PrivateService(QString program);
    ~PrivateService();
    PrivateService(const PrivateService &) = delete;
    PrivateService &operator=(const PrivateService &) = delete;

    // Whether the program is on the PATH; false with the reason when not.
    bool installed();
    // Makes the folder, /tmp/quorbel-<tag>-XXXXXX, and its runtime folder; false with the reason.
    bool makeFolder(const QString &tag);
    // A path in the folder; empty before makeFolder.
    QString filePath(const QString &name) const;
    QString configFolder() const { return filePath(QStringLiteral("config")); }
    QString runtimeFolder() const { return filePath(QStringLiteral("runtime")); }

    // The test's environment with HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in the folder;
    // without the session bus, the sanitizers' runtime (which must not follow into the
    // server) and clientVariable, which would point the server at another one.
    QProcessEnvironment environment(const QString &clientVariable) const;

    // Starts the program, its output going to the folder's file outputName; false with the reason.
    bool start(const QStringList &arguments, const QProcessEnvironment &environment,
               const QString &outputName);
    bool running() const { return m_process.state() == QProcess::Running; }
    // Asks ready every stepMs until it holds (true), or until the server ends or timeoutMs
    // have passed (false).
    bool waitUntil(int timeoutMs, int stepMs, const std::function<bool()> &ready) const;

    // Sets a variable of the test process until the object goes.
    void setVariable(const char *name, const QByteArray &value);

    const QString &reason() const { return m_reason; }
    // Keeps the reason; false, for returning with it.
    bool fail(const QString &reason);

private:
    QString m_program;
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    QString m_reason;
    QList<QPair<QByteArray, QByteArray>> m_savedVariables;
};
