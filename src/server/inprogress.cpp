#include "server/inprogress.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quorbel {

Expected<QVector<AttemptInProgress>> attemptsInProgress(const ServerLogin &login)
{
    const QString name = QStringLiteral("quorbel-in-progress");
    QVector<AttemptInProgress> found;
    Error failure;
    {
        Expected<QSqlDatabase> opened = openServer(login, name);
        if (!opened)
            return opened.error();
        QSqlDatabase db = *opened;
        opened = Error();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT source_file, block, received_at, received_from "
                                       "FROM quorbel.progress WHERE NOT ended "
                                       "ORDER BY test COLLATE \"C\", student COLLATE \"C\", received_at"))) {
            failure = makeError(Error::Code::Failed, serverError(query.lastError()));
        } else {
            while (query.next()) {
                const ResultsFileContents read =
                    readResultsText(query.value(1).toString(), query.value(0).toString());
                // Only what a student's program sent stands there; anything else is passed over.
                if (read.attempts.size() != 1)
                    continue;
                found.append(
                    {read.attempts.constFirst(), query.value(2).toDateTime(), query.value(3).toString()});
            }
        }
    }
    closeServer(name);
    if (!failure.message.isEmpty())
        return failure;
    return found;
}

} // namespace quorbel
