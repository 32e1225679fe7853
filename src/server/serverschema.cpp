#include "server/serverschema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace quorbel {

namespace {

// Every set-up takes this lock for its transaction, so two at once take turns.
constexpr const char *kSetupLock = "SELECT pg_advisory_xact_lock(7436512093)";

const char *const kRoles[] = {
    // Roles belong to the whole cluster: another database may have made them already.
    "DO $$ BEGIN\n"
    "  IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'quorbel_student') THEN\n"
    "    CREATE ROLE quorbel_student NOLOGIN;\n"
    "  END IF;\n"
    "  IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'quorbel_teacher') THEN\n"
    "    CREATE ROLE quorbel_teacher NOLOGIN;\n"
    "  END IF;\n"
    "END $$",
};

// Version 1: the attempts, the one way in for students, and who may read.
const char *const kVersion1[] = {
    "CREATE TABLE quorbel.attempts (\n"
    "  attempt_id uuid PRIMARY KEY,\n"
    "  test text NOT NULL,\n"
    "  student text NOT NULL,\n"
    "  student_id text,\n"
    "  finished boolean NOT NULL,\n"
    "  stamp text NOT NULL,\n"
    "  started_at timestamp,\n"
    "  finished_at timestamp,\n"
    "  score double precision,\n"
    "  marks integer NOT NULL,\n"
    "  questions integer NOT NULL,\n"
    "  source_file text NOT NULL,\n"
    "  source_line integer NOT NULL,\n"
    "  block text NOT NULL,\n"
    "  received_at timestamptz NOT NULL DEFAULT now(),\n"
    "  received_from name NOT NULL DEFAULT session_user\n"
    ")",
    "CREATE INDEX attempts_source ON quorbel.attempts (source_file, source_line)",
    // The function runs with its owner's rights, with a search path no caller can
    // plant a table or operator in; it can only add a row, never read one back.
    "CREATE FUNCTION quorbel.submit_attempt(p_attempt_id uuid, p_test text, p_student text,\n"
    "    p_student_id text, p_finished boolean, p_stamp text, p_started_at timestamp,\n"
    "    p_finished_at timestamp, p_score double precision, p_marks integer, p_questions integer,\n"
    "    p_source_file text, p_source_line integer, p_block text)\n"
    "  RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER\n"
    "  SET search_path = pg_catalog, pg_temp AS $$\n"
    "BEGIN\n"
    "  INSERT INTO quorbel.attempts (attempt_id, test, student, student_id, finished, stamp,\n"
    "      started_at, finished_at, score, marks, questions, source_file, source_line, block)\n"
    "    VALUES (p_attempt_id, p_test, p_student, p_student_id, p_finished, p_stamp, p_started_at,\n"
    "      p_finished_at, p_score, p_marks, p_questions, p_source_file, p_source_line, p_block)\n"
    "    ON CONFLICT (attempt_id) DO NOTHING;\n"
    "  RETURN FOUND;\n"
    "END $$",
    "REVOKE ALL ON SCHEMA quorbel FROM PUBLIC",
    "REVOKE ALL ON ALL TABLES IN SCHEMA quorbel FROM PUBLIC",
    "REVOKE ALL ON FUNCTION quorbel.submit_attempt(uuid, text, text, text, boolean, text, timestamp, "
    "timestamp, double precision, integer, integer, text, integer, text) FROM PUBLIC",
    "GRANT USAGE ON SCHEMA quorbel TO quorbel_student, quorbel_teacher",
    "REVOKE ALL ON quorbel.attempts, quorbel.schema_version FROM quorbel_student",
    "GRANT EXECUTE ON FUNCTION quorbel.submit_attempt(uuid, text, text, text, boolean, text, timestamp, "
    "timestamp, double precision, integer, integer, text, integer, text) TO quorbel_student, quorbel_teacher",
    "GRANT SELECT ON quorbel.attempts, quorbel.schema_version TO quorbel_teacher",
};

struct Migration
{
    const char *const *statements;
    size_t count;
};

template <size_t N> constexpr Migration migration(const char *const (&statements)[N])
{
    return {statements, N};
}

const Migration kMigrations[] = {migration(kVersion1)};

QString failure(QSqlQuery &query, const char *statement)
{
    return QCoreApplication::translate("ResultsServer", "The results server refused to set up: %1 (in %2)")
        .arg(serverError(query.lastError()), QString::fromUtf8(statement).section(u'\n', 0, 0));
}

// Runs statements in one transaction that first takes the set-up lock and reads the
// version; apply(version) says which to run once the lock is held.
Expected<int> step(QSqlDatabase &db, int wanted, const Migration *migration)
{
    if (!db.transaction())
        return makeError(Error::Code::Failed, serverError(db.lastError()));
    QSqlQuery query(db);
    const auto run = [&](const char *statement) {
        if (query.exec(QString::fromUtf8(statement)))
            return true;
        return false;
    };
    const auto abandon = [&](const char *statement) -> Expected<int> {
        const QString why = failure(query, statement);
        db.rollback();
        return makeError(Error::Code::Failed, why);
    };
    const char *const head[] = {
        // "already exists, skipping" is no news to the one who sets up.
        "SET LOCAL client_min_messages = warning",
        kSetupLock,
        "CREATE SCHEMA IF NOT EXISTS quorbel",
        "CREATE TABLE IF NOT EXISTS quorbel.schema_version (\n"
        "  version integer PRIMARY KEY,\n"
        "  applied_at timestamptz NOT NULL DEFAULT now())",
    };
    for (const char *statement : head)
        if (!run(statement))
            return abandon(statement);
    const char *versionQuery = "SELECT coalesce(max(version), 0) FROM quorbel.schema_version";
    if (!run(versionQuery) || !query.next())
        return abandon(versionQuery);
    const int found = query.value(0).toInt();
    if (migration && found < wanted) {
        for (const char *statement : kRoles)
            if (!run(statement))
                return abandon(statement);
        for (size_t i = 0; i < migration->count; ++i)
            if (!run(migration->statements[i]))
                return abandon(migration->statements[i]);
        query.prepare(QStringLiteral("INSERT INTO quorbel.schema_version (version) VALUES (?)"));
        query.addBindValue(wanted);
        if (!query.exec())
            return abandon("INSERT INTO quorbel.schema_version");
    }
    if (!db.commit())
        return makeError(Error::Code::Failed, serverError(db.lastError()));
    return found;
}

} // namespace

int latestSchemaVersion()
{
    return static_cast<int>(std::size(kMigrations));
}

Expected<SchemaOutcome> setUpServer(const ServerLogin &login)
{
    const QString name = QStringLiteral("quorbel-setup");
    SchemaOutcome outcome;
    {
        Expected<QSqlDatabase> opened = openServer(login, name);
        if (!opened)
            return opened.error();
        QSqlDatabase db = *opened;
        for (int version = 1; version <= latestSchemaVersion(); ++version) {
            const Expected<int> found = step(db, version, &kMigrations[version - 1]);
            if (!found) {
                db = QSqlDatabase();
                opened = Error();
                closeServer(name);
                return found.error();
            }
            if (version == 1)
                outcome.before = *found;
        }
        const Expected<int> now = step(db, 0, nullptr);
        outcome.after = now ? *now : 0;
    }
    closeServer(name);
    if (outcome.before > latestSchemaVersion())
        return makeError(Error::Code::Refused,
                         QCoreApplication::translate(
                             "ResultsServer", "The results server\u2019s tables are of version %1, newer "
                                              "than this program knows (%2): update Quorbel.")
                             .arg(outcome.before)
                             .arg(latestSchemaVersion()));
    return outcome;
}

} // namespace quorbel
