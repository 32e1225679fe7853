#include "server/serverlogin.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

namespace quorbel {

QString ServerLogin::displayText() const
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    // A host starting with '/' is a socket folder, which cannot stand as a URL host; it goes into
    // a host query item instead.
    const bool socket = host.startsWith(u'/');
    if (!socket)
        url.setHost(host);
    if (port != 5432 || socket)
        url.setPort(port);
    url.setPath(u'/' + database);
    QUrlQuery query;
    if (socket)
        query.addQueryItem(QStringLiteral("host"), host);
    if (!sslMode.isEmpty())
        query.addQueryItem(QStringLiteral("sslmode"), sslMode);
    url.setQuery(query);
    return url.toString();
}

ServerSettings serverSettings()
{
    // Reads the settings of organisation and application quorbel; a missing key reads as an empty
    // string.
    const QSettings settings(QStringLiteral("quorbel"), QStringLiteral("quorbel"));
    return {settings.value(QStringLiteral("results/server")).toString(),
            settings.value(QStringLiteral("results/password")).toString()};
}

bool isServerUrl(const QString &text)
{
    // Either scheme spelling counts, in any letter case.
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

Expected<ServerLogin> parseServerUrl(const QString &text)
{
    const auto refused = [](const QString &why) { return makeError(Error::Code::Refused, why); };
    if (!isServerUrl(text))
        return refused(QCoreApplication::translate(
                           "ResultsServer",
                           "\u201C%1\u201D is no results server: write postgresql://user@host/database.")
                           .arg(text));
    // The host of a socket folder is percent-encoded, which QUrl keeps as a host only
    // when it is decoded by hand first.
    const qsizetype afterScheme = text.indexOf(QLatin1String("://")) + 3;
    const qsizetype pathStart = text.indexOf(u'/', afterScheme);
    const QString authority = text.mid(afterScheme, pathStart < 0 ? -1 : pathStart - afterScheme);
    const QString rest = pathStart < 0 ? QString() : text.mid(pathStart);
    ServerLogin login;
    // The last '@' ends the user part, so a user name holding a raw '@' is still kept whole.
    const qsizetype at = authority.lastIndexOf(u'@');
    const QString userInfo = at < 0 ? QString() : authority.left(at);
    // Any colon is refused, even one with an empty password such as ann:@.
    if (userInfo.contains(u':'))
        return refused(QCoreApplication::translate(
            "ResultsServer", "The results server\u2019s address holds a password. Put the password in the "
                             "PostgreSQL password file (~/.pgpass) or the program\u2019s settings instead, "
                             "never in the address."));
    login.user = QUrl::fromPercentEncoding(userInfo.toUtf8());
    QString hostPort = at < 0 ? authority : authority.mid(at + 1);
    // Brackets mark an IPv6 address, whose own colons are skipped by looking only after ']':
    // [::1]:6432 gives port 6432 and host ::1, and [::1] alone has no port. Otherwise the last
    // colon starts the port.
    const qsizetype colon = hostPort.startsWith(u'[') ? hostPort.indexOf(u':', hostPort.indexOf(u']'))
                                                      : hostPort.lastIndexOf(u':');
    if (colon >= 0) {
        bool number = false;
        login.port = hostPort.mid(colon + 1).toInt(&number);
        // A bare trailing colon, as in db.school:, leaves nothing to read and fails as no number.
        if (!number || login.port <= 0 || login.port > 65535)
            return refused(
                QCoreApplication::translate("ResultsServer", "\u201C%1\u201D is no port of a results server.")
                    .arg(hostPort.mid(colon + 1)));
        hostPort.truncate(colon);
    }
    if (hostPort.startsWith(u'[') && hostPort.endsWith(u']'))
        hostPort = hostPort.mid(1, hostPort.size() - 2);
    // Decoding turns %2Frun%2Fpostgresql into /run/postgresql.
    login.host = QUrl::fromPercentEncoding(hostPort.toUtf8());
    const qsizetype question = rest.indexOf(u'?');
    // Skips the leading '/' and stops at '?'. With no path at all, rest is empty and the database
    // stays empty, which is refused below.
    login.database = QUrl::fromPercentEncoding(rest.mid(1, question < 0 ? -1 : question - 1).toUtf8());
    if (question >= 0) {
        const QUrlQuery query(rest.mid(question + 1));
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (key == QLatin1String("sslmode")) {
                login.sslMode = value;
            } else if (key == QLatin1String("host")) {
                login.host = value;
            } else if (key == QLatin1String("port")) {
                login.port = value.toInt();
            } else if (key == QLatin1String("password")) {
                return refused(QCoreApplication::translate(
                    "ResultsServer",
                    "The results server\u2019s address holds a password. Put the password in the "
                    "PostgreSQL password file (~/.pgpass) or the program\u2019s settings instead, "
                    "never in the address."));
            } else {
                return refused(QCoreApplication::translate(
                                   "ResultsServer",
                                   "The results server\u2019s address has an option Quorbel does not know: "
                                   "\u201C%1\u201D.")
                                   .arg(key));
            }
        }
    }
    // Checked after the query items, so a host given only as an item counts.
    if (login.user.isEmpty() || login.database.isEmpty() || login.host.isEmpty())
        return refused(QCoreApplication::translate(
            "ResultsServer", "The results server\u2019s address needs a user, a host and a database: "
                             "postgresql://user@host/database."));
    // The modes libpq knows; anything else, such as a value holding ';', is refused.
    static const QStringList sslModes{QStringLiteral("disable"),   QStringLiteral("allow"),
                                      QStringLiteral("prefer"),    QStringLiteral("require"),
                                      QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    // Only these may go into the driver's "key=value;" options: nothing else can break them.
    if (!login.sslMode.isEmpty() && !sslModes.contains(login.sslMode))
        return refused(
            QCoreApplication::translate(
                "ResultsServer", "\u201C%1\u201D is no sslmode: use require, verify-ca or verify-full.")
                .arg(login.sslMode));
    return login;
}

Expected<ServerLogin> serverLogin(const QString &named, const ServerSettings &settings)
{
    // A name given wins over the settings; with none, the settings' own address is parsed.
    Expected<ServerLogin> login = parseServerUrl(named.isEmpty() ? settings.url : named);
    if (!login)
        return login;
    if (const Expected<ServerLogin> configured = parseServerUrl(settings.url);
        configured && configured->displayText() == login->displayText())
        login->password = settings.password;
    return login;
}

Expected<QSqlDatabase> openServer(const ServerLogin &login, const QString &connectionName)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return makeError(Error::Code::CannotOpen,
                         QCoreApplication::translate(
                             "ResultsServer",
                             "Qt\u2019s PostgreSQL driver (QPSQL) is not installed, so the results server "
                             "cannot be reached."));
    // Replaces a connection of the same name left from an earlier call.
    closeServer(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(login.host);
    db.setPort(login.port);
    db.setDatabaseName(login.database);
    db.setUserName(login.user);
    // Left unset when empty, so libpq looks in its password file.
    if (!login.password.isEmpty())
        db.setPassword(login.password);
    // A lab's machine must not hang on a server that does not answer.
    QString options = QStringLiteral("connect_timeout=5");
    // Options are joined with ';', which is why parseServerUrl admits only the known modes.
    if (!login.sslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + login.sslMode;
    db.setConnectOptions(options);
    if (!db.open()) {
        // The reason is read before the handle is cleared; clearing it leaves no copy, so
        // closeServer can remove the connection.
        const QString reason = serverError(db.lastError());
        db = QSqlDatabase();
        closeServer(connectionName);
        return makeError(
            Error::Code::CannotOpen,
            QCoreApplication::translate("ResultsServer", "The results server %1 cannot be reached: %2")
                .arg(login.displayText(), reason));
    }
    return db;
}

void closeServer(const QString &connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // Fetched without opening. The inner block destroys this handle before removeDatabase,
        // which expects none left in use.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QString serverError(const QSqlError &error)
{
    // The server's own text is preferred, the driver's taken when there is none; line breaks
    // become spaces and runs of white space one space, so the reason fits on one line.
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    text.replace(u'\n', u' ');
    return text.simplified();
}

} // namespace quorbel
