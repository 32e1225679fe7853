#pragma once

#include "environment/environment.h"
#include "environment/foldertree.h"
#include "results/resultsfile.h"

#include <functional>
#include <optional>

namespace quorbel {

class QuizSession;

// Where a student's results blocks go and what the student is told when they cannot
// go there: the window only asks for a block to be saved and shows the outcome.
class ResultsSaver
{
public:
    // resultsFolder names the folder whose "Results" folder receives the blocks: the
    // chooser's current folder, asked anew at every save.
    ResultsSaver(const Environment &env, const FolderTree &tree, std::function<QString()> resultsFolder);

    // The folder whose "Results" folder receives the blocks, asked now.
    QString folder() const { return m_resultsFolder(); }

    // The block the session holds now, stamped with the environment's clock, with the
    // student's ID number and e-mail when the class list of the test's folder names them.
    ResultsBlock block(const QuizSession &session, const QString &name, bool finished) const;
    // Appends the block. When it fails, or lands in the fallback folder, the student is
    // told why; nothing comes back when it was not written at all.
    std::optional<SavedResults> append(const ResultsBlock &block) const;

private:
    const Environment &m_env;
    const FolderTree &m_tree;
    std::function<QString()> m_resultsFolder;
};

} // namespace quorbel
