/*
 * Lists the attempts the server has received but not yet seen end: rows of quorbel.progress that
 * are not ended, sorted by test, student and time under byte-order collation. Each row's block
 * text is read back by the results reader and kept with the time it was received and the place it
 * came from.
 */
#include "server/inprogress.h"

namespace quorbel {

Expected<QVector<AttemptInProgress>> attemptsInProgress(const ServerLogin &login)
{
    return queryServer(login, QStringLiteral("quorbel-in-progress"),
                       QStringLiteral("SELECT source_file, block, received_at, received_from "
                                      "FROM quorbel.progress WHERE NOT ended "
                                      "ORDER BY test COLLATE \"C\", student COLLATE \"C\", received_at"),
                       {}, [](QSqlQuery &query) -> Expected<QVector<AttemptInProgress>> {
                           QVector<AttemptInProgress> found;
                           while (query.next()) {
                               // Column 1 holds the block and column 0 its source file, which
                               // names the file in any read problem; those problems are not kept
                               // here.
                               const ResultsFileContents read =
                                   readResultsText(query.value(1).toString(), query.value(0).toString());
                               // Only what a student's program sent stands there; anything else is
                               // passed over.
                               if (read.attempts.size() == 1)
                                   found.append({read.attempts.constFirst(), query.value(2).toDateTime(),
                                                 query.value(3).toString()});
                           }
                           return found;
                       });
}

} // namespace quorbel
