/*
 * Builds a student's results block from a quiz session and appends it under the folder the
 * callback names, reporting through the environment. block stamps it with one clock reading and
 * adds the ID number and e-mail when the class list there names the student; append shows any
 * failure or message and calls resultsSaved only after a write.
 */
#include "mainwindow/resultssaver.h"

#include "classlist/classlist.h"
#include "quiz/quizsession.h"

#include <QCoreApplication>

namespace quorbel {

ResultsSaver::ResultsSaver(const Environment &env, const FolderTree &tree,
                           std::function<QString()> resultsFolder)
    : m_env(env), m_tree(tree), m_resultsFolder(std::move(resultsFolder))
{
}

ResultsBlock ResultsSaver::block(const QuizSession &session, const QString &name, bool finished) const
{
    // Read once, so the stamp text and the time handed to the session cannot differ.
    const QDateTime now = m_env.now();
    ResultsBlock block = session.resultsBlock(finished, name, makeStamp(dateTimeText(now)), now);
    if (const std::optional<ClassList> list = classListIn(m_resultsFolder())) {
        if (const ClassMember *member = list->find(name))
            block.student = {member->idNumber, member->email};
    }
    return block;
}

std::optional<SavedResults> ResultsSaver::append(const ResultsBlock &block) const
{
    const QString caption = QCoreApplication::translate("quorbel::QuorbelWindow", "Results");
    const Expected<SavedResults> saved = appendResultsBlock(block, m_resultsFolder(), m_tree.results());
    if (!saved) {
        m_env.showMessage(caption, saved.error().message);
        return std::nullopt;
    }
    if (!saved->message.isEmpty())
        m_env.showMessage(caption, saved->message);
    if (m_env.resultsSaved)
        m_env.resultsSaved(block, saved->path);
    return *saved;
}

} // namespace quorbel
