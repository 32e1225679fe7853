#pragma once

#include "base/expected.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QString>
#include <utility>

namespace quorbel {

// Where the results server is and who logs in: parsed from
// "postgresql://user@host:port/database[?sslmode=require]". The host may be a folder
// holding the server's Unix socket, written percent-encoded ("%2Frun%2Fpostgresql")
// or as "?host=/run/postgresql".
struct ServerLogin
{
    QString user;
    QString host; // a name, an address, or the folder of a Unix socket
    int port = 5432;
    QString database;
    QString sslMode; // empty leaves libpq's default
    // From the program's settings, or empty: libpq then reads the password file
    // (PGPASSFILE or ~/.pgpass) itself. Never taken from the command line, never printed.
    QString password;

    // The address without any password, for messages and the outbox.
    QString displayText() const;
};

// The results server of the program's settings: results/server and results/password,
// the user's settings falling back to the system-wide ones a lab shares
// (/etc/xdg/quorbel/quorbel.conf, HKEY_LOCAL_MACHINE\Software\quorbel\quorbel).
struct ServerSettings
{
    QString url;
    QString password;
};
ServerSettings serverSettings();

// Whether text names a results server rather than a folder.
bool isServerUrl(const QString &text);

// The login a URL names; refused, saying why, when it is no such URL or carries a
// password (which would then stand in shell histories and process lists).
Expected<ServerLogin> parseServerUrl(const QString &url);

// The login for the server named (on the command line or in a window), or for the
// settings' server when none is; with the settings' password only when it is the
// settings' server, however written: a password belongs to its server and goes to no other.
Expected<ServerLogin> serverLogin(const QString &named, const ServerSettings &settings);

// Opens a connection of this thread named connectionName (replacing one of that name).
// Fails with the server's reason, the password never in it.
Expected<QSqlDatabase> openServer(const ServerLogin &login, const QString &connectionName);

// Closes and forgets the connection of that name.
void closeServer(const QString &connectionName);

// The server's reason for the last failure on db, on one line.
QString serverError(const QSqlError &error);

// Hands work a connection of its own named name, and closes it once work has returned,
// when no query or copy of it is left to keep it in use.
template <typename Work>
auto onServer(const ServerLogin &login, const QString &name, Work work)
    -> decltype(work(std::declval<QSqlDatabase &>()))
{
    Expected<QSqlDatabase> opened = openServer(login, name);
    if (!opened)
        return opened.error();
    auto result = [&] {
        QSqlDatabase db = *opened;
        opened = Error();
        return work(db);
    }();
    closeServer(name);
    return result;
}

// Runs sql with values bound on a connection of its own and hands read the query, its
// rows read forward as they come rather than gathered by the driver first (a school's
// years of attempts); fails with the server's reason when the query does not run.
template <typename Read>
auto queryServer(const ServerLogin &login, const QString &name, const QString &sql,
                 const QVariantList &values, Read read) -> decltype(read(std::declval<QSqlQuery &>()))
{
    return onServer(login, name, [&](QSqlDatabase &db) -> decltype(read(std::declval<QSqlQuery &>())) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            return makeError(Error::Code::Failed, serverError(query.lastError()));
        return read(query);
    });
}

} // namespace quorbel
