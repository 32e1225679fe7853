#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A PostgreSQL cluster of its own for a test: made with initdb in a temporary folder,
// listening on a Unix socket in that folder alone (no TCP port), stopped and removed
// when the object goes. As root it runs as the "postgres" user, since the server
// refuses to run as root. The superuser "admin" logs in without a password; every
// other user needs one, read from the password file PGPASSFILE names.
class PgCluster
{
public:
    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster &) = delete;
    PgCluster &operator=(const PgCluster &) = delete;

    // Makes and starts the cluster; false with the reason when it cannot.
    bool start();
    const QString &reason() const { return m_reason; }
    bool running() const { return m_running; }

    // The address of database as user, its host the socket folder.
    QString url(const QString &user, const QString &database = QStringLiteral("school")) const;
    const QString &socketFolder() const { return m_socketFolder; }
    // A folder the server's user owns, for a tablespace or the like.
    QString folder(const QString &name) const;

    // Runs SQL as the superuser in database through psql; false with the output in reason().
    bool sql(const QString &statements, const QString &database = QStringLiteral("school"),
             QString *output = nullptr);
    // The first column of the first row of a query, as text.
    QString value(const QString &query, const QString &database = QStringLiteral("school"));

    // pg_ctl restart -m fast: every connection is cut and the server comes back.
    bool restart();
    bool stop();

    // The password file the tests hand to libpq (PGPASSFILE), one line per user.
    void setPassword(const QString &user, const QString &password);

    // Skip or fail by QUORBEL_REQUIRE_POSTGRES: whether the tests must have a cluster.
    static bool required();

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr,
             int timeoutMs = 60000);
    QString binary(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_binaries;
    QString m_data;
    QString m_socketFolder;
    QString m_passFile;
    QString m_reason;
    bool m_asPostgres = false;
    bool m_running = false;
    QStringList m_passwords;
};

// Starts cluster, or ends the test function: failing when the run requires a cluster
// (QUORBEL_REQUIRE_POSTGRES), skipped with the reason otherwise.
#define QUORBEL_START_CLUSTER(cluster)                                                                       \
    do {                                                                                                     \
        if (!(cluster).start()) {                                                                            \
            if (PgCluster::required())                                                                       \
                QFAIL(qPrintable(QStringLiteral("No PostgreSQL cluster: ") + (cluster).reason()));           \
            QSKIP(qPrintable(QStringLiteral("No PostgreSQL cluster: ") + (cluster).reason()));               \
        }                                                                                                    \
    } while (false)
