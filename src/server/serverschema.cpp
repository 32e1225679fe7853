/*
 * Creates or updates the results server's "quorbel" schema one version at a time, in a numbered
 * list of SQL migrations. setUpServer opens one connection and calls step once for each version up
 * to the target, and each call runs in its own transaction. Each step first takes an advisory
 * lock, so two set-ups running at once take turns. It then makes sure the schema and the version
 * table exist, reads the highest recorded version, and runs the migration only if the server is
 * below the wanted version. A final step with no migration only reads the version that now stands.
 */
#include "server/serverschema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace quorbel {

namespace {

// Every set-up takes this lock for its transaction, so two at once take turns.
constexpr const char *kSetupLock = "SELECT pg_advisory_xact_lock(7436512093)";

// Runs inside every migrating step, before that version's statements, so the grants in the
// migrations always find both roles.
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

// Version 2: the latest state of each attempt still being taken, kept apart from the
// attempts so that reports, which files make, never count them.
const char *const kVersion2[] = {
    "CREATE TABLE quorbel.progress (\n"
    "  session_id uuid PRIMARY KEY,\n"
    "  step integer NOT NULL,\n"
    "  ended boolean NOT NULL DEFAULT false,\n"
    "  test text NOT NULL,\n"
    "  student text NOT NULL,\n"
    "  stamp text NOT NULL,\n"
    "  source_file text NOT NULL,\n"
    "  block text,\n"
    "  received_at timestamptz NOT NULL DEFAULT now(),\n"
    "  received_from name NOT NULL DEFAULT session_user\n"
    ")",
    // States may arrive out of order after an outage: an older step never replaces a
    // newer one, and nothing revives an attempt that has ended.
    "CREATE FUNCTION quorbel.submit_progress(p_session_id uuid, p_step integer, p_test text,\n"
    "    p_student text, p_stamp text, p_source_file text, p_block text)\n"
    "  RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER\n"
    "  SET search_path = pg_catalog, pg_temp AS $$\n"
    "BEGIN\n"
    "  INSERT INTO quorbel.progress AS p (session_id, step, test, student, stamp, source_file, block)\n"
    "    VALUES (p_session_id, p_step, p_test, p_student, p_stamp, p_source_file, p_block)\n"
    "    ON CONFLICT (session_id) DO UPDATE SET step = excluded.step, test = excluded.test,\n"
    "      student = excluded.student, stamp = excluded.stamp, source_file = excluded.source_file,\n"
    "      block = excluded.block, received_at = now(), received_from = session_user\n"
    "    WHERE p.step < excluded.step AND NOT p.ended;\n"
    "  RETURN FOUND;\n"
    "END $$",
    // The attempt has ended (its finished block went to the attempts): its state goes.
    "CREATE FUNCTION quorbel.end_progress(p_session_id uuid)\n"
    "  RETURNS void LANGUAGE plpgsql SECURITY DEFINER\n"
    "  SET search_path = pg_catalog, pg_temp AS $$\n"
    "BEGIN\n"
    "  INSERT INTO quorbel.progress AS p (session_id, step, ended, test, student, stamp, source_file)\n"
    "    VALUES (p_session_id, 0, true, '', '', '', '')\n"
    "    ON CONFLICT (session_id) DO UPDATE SET ended = true, block = NULL, received_at = now();\n"
    "END $$",
    "REVOKE ALL ON quorbel.progress FROM PUBLIC, quorbel_student",
    "REVOKE ALL ON FUNCTION quorbel.submit_progress(uuid, integer, text, text, text, text, text) FROM PUBLIC",
    "REVOKE ALL ON FUNCTION quorbel.end_progress(uuid) FROM PUBLIC",
    "GRANT EXECUTE ON FUNCTION quorbel.submit_progress(uuid, integer, text, text, text, text, text)\n"
    "  TO quorbel_student, quorbel_teacher",
    "GRANT EXECUTE ON FUNCTION quorbel.end_progress(uuid) TO quorbel_student, quorbel_teacher",
    "GRANT SELECT ON quorbel.progress TO quorbel_teacher",
};

// One version's statements, as a pointer into a static array plus its length.
struct Migration
{
    const char *const *statements;
    size_t count;
};

// Takes the length from the array's type, so the count always matches the array it comes from.
template <size_t N> constexpr Migration migration(const char *const (&statements)[N])
{
    return {statements, N};
}

// Entry i is version i + 1, and latestSchemaVersion is the number of entries. Adding an array at
// the end raises the known version. Reordering or removing entries would renumber versions that
// servers have already recorded.
const Migration kMigrations[] = {migration(kVersion1), migration(kVersion2)};

// Quotes only the statement's first line to keep the message short. For the attempts table that
// line is "CREATE TABLE quorbel.attempts (".
QString failure(QSqlQuery &query, const char *statement)
{
    return QCoreApplication::translate("ResultsServer", "The results server refused to set up: %1 (in %2)")
        .arg(serverError(query.lastError()), QString::fromUtf8(statement).section(u'\n', 0, 0));
}

// Runs statements in one transaction that first takes the set-up lock and reads the
// version; apply(version) says which to run once the lock is held.
Expected<int> step(QSqlDatabase &db, int wanted, const Migration *migration)
{
    // The advisory lock is scoped to this transaction: commit or rollback releases it, and every
    // path out of the function ends the transaction.
    if (!db.transaction())
        return makeError(Error::Code::Failed, serverError(db.lastError()));
    QSqlQuery query(db);
    const auto run = [&](const char *statement) {
        if (query.exec(QString::fromUtf8(statement)))
            return true;
        return false;
    };
    // Builds the message before the rollback, because it reads query.lastError() from the
    // statement that failed.
    const auto abandon = [&](const char *statement) -> Expected<int> {
        const QString why = failure(query, statement);
        db.rollback();
        return makeError(Error::Code::Failed, why);
    };
    // The lock comes before the CREATE ... IF NOT EXISTS statements, so a second set-up waits
    // rather than racing the first to create the schema or the table. SET LOCAL lasts only for
    // this transaction.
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
    // coalesce turns an empty version table, which is what a fresh server has, into 0.
    const char *versionQuery = "SELECT coalesce(max(version), 0) FROM quorbel.schema_version";
    if (!run(versionQuery) || !query.next())
        return abandon(versionQuery);
    const int found = query.value(0).toInt();
    // A null migration makes the step read-only. If found is already at or past wanted, nothing
    // runs, which is what makes a rerun harmless. For example, found 1 with wanted 2 runs version
    // 2's statements, while found 2 with wanted 2 runs nothing.
    if (migration && found < wanted) {
        for (const char *statement : kRoles)
            if (!run(statement))
                return abandon(statement);
        for (size_t i = 0; i < migration->count; ++i)
            if (!run(migration->statements[i]))
                return abandon(migration->statements[i]);
        // The version is recorded in the same transaction as its statements, so the record and the
        // statements commit or roll back together.
        query.prepare(QStringLiteral("INSERT INTO quorbel.schema_version (version) VALUES (?)"));
        query.addBindValue(wanted);
        if (!query.exec())
            return abandon("INSERT INTO quorbel.schema_version");
    }
    if (!db.commit())
        return makeError(Error::Code::Failed, serverError(db.lastError()));
    // Returns the version read before this step's migration ran, not the version it just applied.
    return found;
}

} // namespace

int latestSchemaVersion()
{
    return static_cast<int>(std::size(kMigrations));
}

Expected<SchemaOutcome> setUpServer(const ServerLogin &login, int upTo)
{
    const QString name = QStringLiteral("quorbel-setup");
    SchemaOutcome outcome;
    {
        Expected<QSqlDatabase> opened = openServer(login, name);
        if (!opened)
            return opened.error();
        QSqlDatabase db = *opened;
        // An upTo of 0 or less means the newest version; a larger upTo is capped there. For
        // example, upTo 5 with two known versions gives 2.
        const int last = upTo > 0 ? std::min(upTo, latestSchemaVersion()) : latestSchemaVersion();
        // Each version commits on its own. A failure at version 2 leaves version 1 committed, and
        // the next run resumes at version 2.
        for (int version = 1; version <= last; ++version) {
            const Expected<int> found = step(db, version, &kMigrations[version - 1]);
            // Both copies of the connection held here are dropped before closeServer(name). On
            // success, the inner braces do the same job before the closeServer call below.
            if (!found) {
                db = QSqlDatabase();
                opened = Error();
                closeServer(name);
                return found.error();
            }
            // Only the first step sees the server as it was before any migration, so before comes
            // from it alone.
            if (version == 1)
                outcome.before = *found;
        }
        // If this read fails, after is left at 0.
        const Expected<int> now = step(db, 0, nullptr);
        outcome.after = now ? *now : 0;
    }
    closeServer(name);
    // A newer server has a found version above every wanted version, so no migration ran on it.
    // For example, found 3 with 2 known versions is refused after the read-only steps.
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
