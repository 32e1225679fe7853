/*
 * Turns loaded attempts into xAPI statements for a learning record store. writeXapiStatements
 * streams a JSON array through a sink: an opening bracket, then for each attempt that
 * countsForScores the compact statements attemptStatements builds, separated by commas, then the
 * closing bracket, stopping as soon as the sink refuses a piece. xapiStatements collects the
 * pieces into one string, and saveXapiStatements hands them to saveInPieces as UTF-8 bytes. Every
 * id is a name-based UUID or a hash drawn from the attempt's own texts, so exporting the same
 * attempt again yields the same ids.
 */
#include "classresults/xapiexport.h"

#include "base/atomicfile.h"
#include "classresults/itemanalysis.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

namespace quorbel {

namespace {

// The verb ids are this prefix followed by the verb's word, as verb() builds them.
const QString kVerbs = QStringLiteral("http://adlnet.gov/expapi/verbs/");

// Statement ids are name-based UUIDs in a space of the program's own.
const QUuid kStatementSpace(QStringLiteral("{5b0f3a4e-2a3c-4a8e-9d61-6f1f0c7e2b90}"));

// The texts come from results files whose language is not known, so every language map uses the
// single tag "und" (undetermined) and no real language.
QJsonObject languageMap(const QString &text)
{
    return QJsonObject{{QStringLiteral("und"), text}};
}

// The id is the prefix plus the word, and the display names it with the same word under en-US;
// "passed", for example, gives the prefix followed by "passed".
QJsonObject verb(const QString &word)
{
    return QJsonObject{{QStringLiteral("id"), kVerbs + word},
                       {QStringLiteral("display"), QJsonObject{{QStringLiteral("en-US"), word}}}};
}

// The first 16 hex digits of the SHA-1 of the UTF-8 text, that is 64 bits. Equal texts always give
// equal results, which keeps choice and question ids stable from one export to the next.
QString shortHash(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The title is percent-encoded so that spaces and reserved characters cannot break the IRI; "Unit
// 3", for instance, becomes "urn:quorbel:test:Unit%203".
QString testIri(const QString &title)
{
    return QStringLiteral("urn:quorbel:test:") + QString::fromLatin1(QUrl::toPercentEncoding(title));
}

// The agent's name is always the simplified typed name. Its identifier is chosen in order: the
// class list's e-mail as mbox, else an account holding the ID number, else an account holding the
// simplified name, each under its own home page.
QJsonObject actor(const Attempt &a)
{
    QJsonObject agent{{QStringLiteral("objectType"), QStringLiteral("Agent")},
                      {QStringLiteral("name"), a.name.simplified()}};
    if (!a.student.email.isEmpty()) {
        agent.insert(QStringLiteral("mbox"), QStringLiteral("mailto:") + a.student.email);
    } else {
        const bool byId = !a.student.idNumber.isEmpty();
        agent.insert(QStringLiteral("account"),
                     QJsonObject{{QStringLiteral("homePage"),
                                  QString::fromLatin1(byId ? kXapiIdNumberHome : kXapiNameHome)},
                                 {QStringLiteral("name"), byId ? a.student.idNumber : a.name.simplified()}});
    }
    return agent;
}

// Builds an ISO 8601 duration, leaving out zero hours and zero minutes. For 3725 seconds: 1 hour,
// 125 % 3600 = 125 gives 2 minutes, 3725 % 60 gives 5 seconds, so "PT1H2M5S". 3600 gives "PT1H",
// and 0 gives "PT0S" so the text never ends bare after "PT".
QString isoDuration(int seconds)
{
    QString text = QStringLiteral("PT");
    if (seconds >= 3600)
        text += QString::number(seconds / 3600) + u'H';
    if (seconds % 3600 >= 60)
        text += QString::number(seconds % 3600 / 60) + u'M';
    if (seconds % 60 != 0 || seconds == 0)
        text += QString::number(seconds % 60) + u'S';
    return text;
}

// An attempt without a valid date gets no timestamp at all. A valid one is written in UTC in ISO
// form, so every statement carries the same kind of timestamp.
void addTimestamp(QJsonObject &statement, const Attempt &a)
{
    if (a.when.isValid())
        statement.insert(QStringLiteral("timestamp"), a.when.toUTC().toString(Qt::ISODate));
}

// The "c" prefix keeps the id from starting with a digit. Because the id depends only on the text,
// the response and the correctResponsesPattern built from the chosen and correct texts match the
// ids given in the choices list.
QString choiceId(const QString &text)
{
    return QStringLiteral("c") + shortHash(text);
}

// The statements of one attempt: the attempt's, then one per marked question.
QJsonArray attemptStatements(const Attempt &a, const XapiOptions &options)
{
    // What makes an attempt itself, wherever its file lies.
    const QString identity =
        QStringList{a.title, a.name.simplified(), a.stamp, a.student.idNumber, a.student.email, a.scoreText}
            .join(u'\x1f');
    // The registration is shared by the attempt's statement and by every "answered" statement,
    // which ties them together into one attempt. The identity's fields are joined with the unit
    // separator (\x1f), so that adjacent fields cannot run into one another and produce equal
    // identities.
    const QUuid registration = QUuid::createUuidV5(kStatementSpace, identity);
    const QString test = testIri(a.title);
    const QJsonObject who = actor(a);
    const QJsonObject context{{QStringLiteral("registration"), registration.toString(QUuid::WithoutBraces)}};

    // marks counts every question of the attempt, whether marked or not. With 7 right out of 10,
    // scaled is 0.7 and raw is 7. An attempt with no questions scores 0 rather than dividing by
    // zero.
    const int marks = static_cast<int>(a.questions.size());
    const int right = a.correctCount();
    const double scaled = marks > 0 ? double(right) / marks : 0;
    QJsonObject result{{QStringLiteral("score"), QJsonObject{{QStringLiteral("scaled"), scaled},
                                                             {QStringLiteral("raw"), right},
                                                             {QStringLiteral("min"), 0},
                                                             {QStringLiteral("max"), marks}}},
                       {QStringLiteral("completion"), true}};
    QString word = QStringLiteral("completed");
    if (options.passMark) {
        // The pass mark is in percent, so scaled is multiplied by 100 before the comparison. With
        // a mark of 60, 0.7 passes and 0.5 fails. A score equal to the mark passes.
        const bool passed = scaled * 100.0 >= *options.passMark;
        result.insert(QStringLiteral("success"), passed);
        word = passed ? QStringLiteral("passed") : QStringLiteral("failed");
    }
    // The duration is written only when the attempt carries time information; its absence means no
    // time limit was recorded.
    if (a.time)
        result.insert(QStringLiteral("duration"), isoDuration(a.time->usedSeconds));

    // The attempt's own statement id hashes the identity with "attempt" appended. This keeps it
    // distinct from the registration, which hashes the bare identity, and from the question
    // statements, which append the question number.
    QJsonObject statement{
        {QStringLiteral("id"), QUuid::createUuidV5(kStatementSpace, identity + QStringLiteral("\x1f"
                                                                                              "attempt"))
                                   .toString(QUuid::WithoutBraces)},
        {QStringLiteral("actor"), who},
        {QStringLiteral("verb"), verb(word)},
        {QStringLiteral("object"),
         QJsonObject{{QStringLiteral("objectType"), QStringLiteral("Activity")},
                     {QStringLiteral("id"), test},
                     {QStringLiteral("definition"),
                      QJsonObject{{QStringLiteral("name"), languageMap(a.title)},
                                  {QStringLiteral("type"),
                                   QStringLiteral("http://adlnet.gov/expapi/activities/assessment")}}}}},
        {QStringLiteral("result"), result},
        {QStringLiteral("context"), context}};
    addTimestamp(statement, a);
    QJsonArray statements{statement};

    // The context of the question statements repeats the registration and names the test as their
    // parent activity. This is how a store groups the questions under the test.
    const QJsonObject parentContext{
        {QStringLiteral("registration"), registration.toString(QUuid::WithoutBraces)},
        {QStringLiteral("contextActivities"),
         QJsonObject{{QStringLiteral("parent"), QJsonArray{QJsonObject{{QStringLiteral("id"), test}}}}}}};
    for (qsizetype k = 0; k < a.questions.size(); ++k) {
        const RecordRef record = a.questions.ref(k);
        // Questions the attempt left unmarked get no "answered" statement.
        if (!record.marked())
            continue;
        QJsonArray choices;
        QStringList ids;
        // Empty choice texts are dropped, and texts that produce an id already listed are kept
        // only once. Two identical choices therefore appear as one.
        for (const QString *choice : record.choices) {
            if (choice->isEmpty() || ids.contains(choiceId(*choice)))
                continue;
            ids << choiceId(*choice);
            choices.append(QJsonObject{{QStringLiteral("id"), ids.constLast()},
                                       {QStringLiteral("description"), languageMap(*choice)}});
        }
        // The question's shown text is stationary followed by fluid, with nothing placed between
        // them.
        const QString question = *record.stationary + *record.fluid;
        QJsonObject definition{
            {QStringLiteral("type"), QStringLiteral("http://adlnet.gov/expapi/activities/cmi.interaction")},
            {QStringLiteral("description"), languageMap(question)},
            {QStringLiteral("interactionType"), QStringLiteral("choice")},
            {QStringLiteral("choices"), choices}};
        // The pattern is left out when the correct answer is empty, because an id made from an
        // empty text would match no choice.
        if (!record.correctAnswer->isEmpty())
            definition.insert(QStringLiteral("correctResponsesPattern"),
                              QJsonArray{choiceId(*record.correctAnswer)});
        // The statement id hashes the identity plus the question number. The object id hashes
        // stationary, fluid and the correct answer, so the same question in different attempts
        // shares one activity id, while each attempt's answer is a separate statement.
        QJsonObject answered{
            {QStringLiteral("id"),
             QUuid::createUuidV5(kStatementSpace, identity + QStringLiteral("\x1f") + *record.number)
                 .toString(QUuid::WithoutBraces)},
            {QStringLiteral("actor"), who},
            {QStringLiteral("verb"), verb(QStringLiteral("answered"))},
            {QStringLiteral("object"),
             QJsonObject{{QStringLiteral("objectType"), QStringLiteral("Activity")},
                         {QStringLiteral("id"),
                          test + QStringLiteral(":question:") +
                              shortHash(QStringList{*record.stationary, *record.fluid, *record.correctAnswer}
                                            .join(u'\x1f'))},
                         {QStringLiteral("definition"), definition}}},
            {QStringLiteral("result"), QJsonObject{{QStringLiteral("response"), choiceId(*record.chosen)},
                                                   {QStringLiteral("success"), record.isRight()}}},
            {QStringLiteral("context"), parentContext}};
        addTimestamp(answered, a);
        statements.append(answered);
    }
    return statements;
}

} // namespace

// Writes "[" and then, for every attempt that counts, one piece holding all of its statements. The
// first statement overall is preceded by a newline alone, and each later one by ",\n". An empty
// attempt list writes "[\n]\n". The function returns false the moment put refuses a piece, and
// nothing more is written after that.
bool writeXapiStatements(const PieceSink &put, const QVector<Attempt> &attempts, const XapiOptions &options)
{
    if (!put(QStringLiteral("[")))
        return false;
    bool first = true;
    for (const Attempt &a : attempts) {
        if (!countsForScores(a))
            continue;
        QString piece;
        for (const QJsonValue &statement : attemptStatements(a, options)) {
            piece += first ? QStringLiteral("\n") : QStringLiteral(",\n");
            first = false;
            piece += QString::fromUtf8(QJsonDocument(statement.toObject()).toJson(QJsonDocument::Compact));
        }
        // An attempt that yields no statements makes an empty piece, and the sink is not called
        // for it.
        if (!piece.isEmpty() && !put(piece))
            return false;
    }
    return put(QStringLiteral("\n]\n"));
}

// The sink appends every piece and never refuses, so writeXapiStatements cannot stop early here
// and its result is not needed.
QString xapiStatements(const QVector<Attempt> &attempts, const XapiOptions &options)
{
    QString text;
    writeXapiStatements(
        [&text](const QString &piece) {
            text += piece;
            return true;
        },
        attempts, options);
    return text;
}

// Each piece is converted to UTF-8 and passed to saveInPieces' writer. A refusal from that writer
// stops the output and is the result handed back through saveInPieces.
Expected<void> saveXapiStatements(const QString &path, const QVector<Attempt> &attempts,
                                  const XapiOptions &options)
{
    return saveInPieces(path, [&](const PieceWriter &write) {
        return writeXapiStatements([&write](const QString &piece) { return write(piece.toUtf8()); }, attempts,
                                   options);
    });
}

} // namespace quorbel
