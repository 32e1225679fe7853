/*
 * Passes reading and writing straight through to the format layer, and filters the checker's
 * verdict on a set of questions.
 */
#include "jobs/questionfiles.h"

#include "checker/checker.h"
#include "formats/packages.h"

namespace quorbel {

Expected<Conversion> readQuestionFile(const QString &path, std::optional<Format> format)
{
    return readFormatFile(path, format);
}

Expected<QVector<Finding>> writeQuestionFile(const QString &path, Format format, const QString &title,
                                             const QVector<Question> &questions, const ExportOptions &options)
{
    return writeFormatFile(path, format, title, questions, options);
}

QVector<Finding> testFindings(const QString &title, const QVector<Question> &questions,
                              const TestRules &rules)
{
    QVector<Finding> told;
    // Keeps the checker's order and drops every Note, so an empty result means the checker had
    // nothing stronger to say.
    for (const Finding &finding : checkQuestions(title, questions, rules).findings)
        if (finding.severity != Severity::Note)
            told.append(finding);
    return told;
}

} // namespace quorbel
