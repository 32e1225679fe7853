#pragma once

#include "base/expected.h"
#include "server/serverlogin.h"

namespace quorbel {

// The newest version of the results server's tables that this program knows.
int latestSchemaVersion();

struct SchemaOutcome
{
    int before = 0; // the version found, 0 for none
    int after = 0;
};

// Creates or brings up to date the results server's schema "quorbel": its tables, the
// function students submit through and the roles quorbel_student (submits, reads
// nothing) and quorbel_teacher (reads). Each step runs in a transaction of its own and
// is recorded in quorbel.schema_version, so running it again changes nothing. Needs a
// login that may create roles and own the schema (the database's owner with CREATEROLE,
// or a superuser). upTo, when not 0, stops at that version, as an older program would.
Expected<SchemaOutcome> setUpServer(const ServerLogin &login, int upTo = 0);

} // namespace quorbel
