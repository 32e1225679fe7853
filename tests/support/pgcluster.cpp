/*
 * Creates, runs and removes a private PostgreSQL cluster for tests by driving initdb, pg_ctl and
 * psql as child processes. start finds the binaries, makes the folder, initialises and configures
 * the data folder, starts the server and creates the "school" database. sql and value then reach
 * it through psql over the socket. Each tool runs through run, which stores any failure in
 * m_reason for reason().
 */
#include "pgcluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <unistd.h>

namespace {

// The newest PostgreSQL installed in Debian's place for it.
QString findBinaries()
{
    QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Versions sort as numbers, not as text, so "9.6" < "15" < "16". Sorted as text, "9.6" would
    // come last and be taken as the newest. Names that are not numbers count as 0.
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toDouble() < b.toDouble(); });
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

} // namespace

PgCluster::PgCluster() = default;

PgCluster::~PgCluster()
{
    if (m_running)
        stop();
}

bool PgCluster::required()
{
    return qEnvironmentVariable("QUORBEL_REQUIRE_POSTGRES") == QLatin1String("1");
}

QString PgCluster::binary(const QString &name) const
{
    return m_binaries + u'/' + name;
}

bool PgCluster::run(const QString &program, const QStringList &arguments, QString *output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C keeps the tools' messages, and so the failure reasons, in the C locale. PGPASSFILE
    // is dropped so the password file that setPassword sets for the test process does not reach
    // the tools, which log in as the trusted admin.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("PGPASSFILE"));
    process.setProcessEnvironment(environment);
    if (m_asPostgres)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                             QStringLiteral("--"), program} +
                                                     arguments);
    else
        process.start(program, arguments);
    const bool done = process.waitForFinished(timeoutMs);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    // A timeout, a crash and a nonzero exit all count as failure. The reason is the tool's own
    // output, or Qt's error text when the tool could not start at all.
    if (!done || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_reason = QFileInfo(program).fileName() + QStringLiteral(" failed: ") +
                   (process.error() == QProcess::FailedToStart ? process.errorString() : text.trimmed());
        return false;
    }
    return true;
}

bool PgCluster::start()
{
    m_binaries = findBinaries();
    if (m_binaries.isEmpty()) {
        m_reason = QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/pg_ctl)");
        return false;
    }
    // A short path: a socket's path may hold at most about a hundred bytes.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/qpg-XXXXXX"));
    if (!m_dir->isValid()) {
        m_reason = QStringLiteral("no temporary folder: ") + m_dir->errorString();
        return false;
    }
    m_asPostgres = geteuid() == 0;
    m_data = m_dir->filePath(QStringLiteral("data"));
    m_socketFolder = m_dir->path();
    m_passFile = m_dir->filePath(QStringLiteral("pgpass"));
    if (m_asPostgres) {
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), m_dir->path()});
        if (!chown.waitForFinished() || chown.exitCode() != 0) {
            m_reason = QStringLiteral("the temporary folder cannot be given to the postgres user");
            return false;
        }
    }
    const QString hba = m_dir->filePath(QStringLiteral("hba"));
    // initdb makes admin the superuser with trust for local connections, in UTF8 and the C locale.
    // --no-sync skips flushing to disk, which a throwaway cluster need not wait for.
    if (!run(binary(QStringLiteral("initdb")),
             {QStringLiteral("-D"), m_data, QStringLiteral("-U"), QStringLiteral("admin"),
              QStringLiteral("--auth-local=trust"), QStringLiteral("--no-sync"), QStringLiteral("-E"),
              QStringLiteral("UTF8"), QStringLiteral("--locale=C")}))
        return false;
    // The superuser on trust; everyone else with a password, as a school's server asks.
    QFile hbaFile(m_data + QStringLiteral("/pg_hba.conf"));
    QFile conf(m_data + QStringLiteral("/postgresql.conf"));
    if (!hbaFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || !conf.open(QIODevice::Append)) {
        m_reason = QStringLiteral("the cluster's configuration cannot be written");
        return false;
    }
    // Replaces initdb's rules. The first matching line wins, so admin gets trust and every other
    // user must give a password.
    hbaFile.write("local all admin trust\nlocal all all scram-sha-256\n");
    hbaFile.close();
    // These lines are appended after initdb's settings, and a later line overrides an earlier one.
    // They turn off TCP listening, put the socket in the temporary folder and switch off
    // durability for speed.
    conf.write(QStringLiteral("listen_addresses = ''\nunix_socket_directories = '%1'\nfsync = off\n"
                              "synchronous_commit = off\nfull_page_writes = off\nmax_connections = 100\n"
                              "shared_buffers = 16MB\n")
                   .arg(m_socketFolder)
                   .toUtf8());
    conf.close();
    if (!run(binary(QStringLiteral("pg_ctl")),
             {QStringLiteral("-D"), m_data, QStringLiteral("-l"), m_dir->filePath(QStringLiteral("log")),
              QStringLiteral("-w"), QStringLiteral("start")}))
        return false;
    // Marked running before the database is made, so the destructor still stops the server if
    // CREATE DATABASE fails.
    m_running = true;
    if (!sql(QStringLiteral("CREATE DATABASE school"), QStringLiteral("postgres")))
        return false;
    return true;
}

bool PgCluster::restart()
{
    return run(binary(QStringLiteral("pg_ctl")),
               {QStringLiteral("-D"), m_data, QStringLiteral("-l"), m_dir->filePath(QStringLiteral("log")),
                QStringLiteral("-w"), QStringLiteral("-m"), QStringLiteral("fast"),
                QStringLiteral("restart")});
}

bool PgCluster::stop()
{
    // Cleared first, so the destructor does not try to stop the server again even when pg_ctl
    // fails. Immediate mode stops without waiting for clients.
    m_running = false;
    return run(binary(QStringLiteral("pg_ctl")),
               {QStringLiteral("-D"), m_data, QStringLiteral("-w"), QStringLiteral("-m"),
                QStringLiteral("immediate"), QStringLiteral("stop")});
}

QString PgCluster::url(const QString &user, const QString &database) const
{
    return QStringLiteral("postgresql://%1@%2/%3")
        .arg(user, QString::fromLatin1(QUrl::toPercentEncoding(m_socketFolder)), database);
}

QString PgCluster::folder(const QString &name) const
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(path);
    if (m_asPostgres) {
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), path});
        chown.waitForFinished();
    }
    return path;
}

bool PgCluster::sql(const QString &statements, const QString &database, QString *output)
{
    // -X skips any psqlrc and -At prints bare unaligned rows. ON_ERROR_STOP=1 makes psql exit
    // nonzero at the first failing statement, which run turns into false.
    return run(binary(QStringLiteral("psql")),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), m_socketFolder, QStringLiteral("-U"),
                QStringLiteral("admin"), QStringLiteral("-d"), database, QStringLiteral("-c"), statements},
               output);
}

QString PgCluster::value(const QString &query, const QString &database)
{
    QString output;
    // A failed query returns its reason in parentheses instead of empty text, so a failing
    // comparison in a test shows why.
    if (!sql(query, database, &output))
        return QStringLiteral("(failed: %1)").arg(m_reason);
    return output.section(u'\n', 0, 0).trimmed();
}

void PgCluster::setPassword(const QString &user, const QString &password)
{
    // The wildcards match any host, port and database. Each call rewrites the whole file with
    // every line so far and keeps it readable by the owner alone, since libpq ignores a password
    // file that others may read.
    m_passwords.append(QStringLiteral("*:*:*:%1:%2").arg(user, password));
    QFile file(m_passFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(m_passwords.join(u'\n').toUtf8() + '\n');
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qputenv("PGPASSFILE", m_passFile.toLocal8Bit());
}
