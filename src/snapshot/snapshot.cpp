#include "snapshot/snapshot.h"

#include "quiz/testloader.h"
#include "results/resultsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quorbel {

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString progressText(const Attempt &attempt)
{
    const int answered = attempt.answeredCount();
    QString text = QStringLiteral("%1 of %2 answered").arg(answered).arg(attempt.questions.size());
    // Before the first answer the score is whatever stood last, maybe from another test.
    if (answered > 0 && !attempt.scoreText.isEmpty())
        text += QStringLiteral(", %1 %").arg(attempt.scoreText);
    return text;
}

Error refuse(const QString &file, const QString &reason)
{
    return makeError(Error::Code::Refused,
                     QStringLiteral("“%1” cannot be resumed: %2.").arg(shownPath(file), reason));
}

} // namespace

QStringList snapshotFolders(const QString &chooserFolder, const QString &treeResults)
{
    QStringList folders;
    QSet<QString> seen;
    for (const QString &folder : {QDir(chooserFolder).filePath(QStringLiteral("Results")), treeResults}) {
        if (folder.isEmpty())
            continue;
        const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
        if (seen.contains(clean))
            continue;
        seen.insert(clean);
        folders.append(clean);
    }
    return folders;
}

QVector<SnapshotEntry> findSnapshots(const QStringList &folders)
{
    QVector<SnapshotEntry> entries;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QFileInfoList files =
            dir.entryInfoList({QStringLiteral("Not Finished_*Results.csv")}, QDir::Files | QDir::Hidden,
                              QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &info : files) {
            const ResultsFileContents contents = readResultsFile(info.filePath());
            for (const Attempt &attempt : contents.attempts) {
                SnapshotEntry entry;
                entry.file = info.filePath();
                entry.line = attempt.line;
                entry.when = attempt.when.isValid() ? attempt.when : info.lastModified();
                entry.title = attempt.title;
                entry.name = attempt.name;
                entry.savedAt = attempt.when.isValid() ? dateTimeText(attempt.when) : attempt.stamp;
                entry.progress =
                    attempt.finished ? QStringLiteral("a completed test") : progressText(attempt);
                entries.append(entry);
            }
            for (const ReadProblem &problem : contents.problems) {
                SnapshotEntry entry;
                entry.file = info.filePath();
                entry.line = problem.line;
                entry.when = info.lastModified();
                entry.title = info.fileName();
                entry.savedAt = dateTimeText(entry.when);
                entry.progress = QStringLiteral("cannot be read");
                entry.readable = false;
                entries.append(entry);
            }
        }
    }
    // Newest first; blocks of one file saved in the same second, the later one first.
    std::stable_sort(entries.begin(), entries.end(), [](const SnapshotEntry &a, const SnapshotEntry &b) {
        if (a.when != b.when)
            return a.when > b.when;
        if (a.file != b.file)
            return a.file < b.file;
        return a.line > b.line;
    });
    return entries;
}

Expected<SavedTest> restoreSnapshot(const SnapshotEntry &entry)
{
    const ResultsFileContents contents = readResultsFile(entry.file);
    for (const ReadProblem &problem : contents.problems) {
        if (problem.line == entry.line || problem.line == 0)
            return refuse(entry.file, problem.reason);
    }
    for (const Attempt &attempt : contents.attempts) {
        if (attempt.line == entry.line)
            return savedTestFrom(attempt);
    }
    return refuse(entry.file, QStringLiteral("it no longer holds the saved test listed at line %1; it has "
                                             "changed since the list was made")
                                  .arg(entry.line));
}

Expected<SavedTest> savedTestFrom(const Attempt &attempt)
{
    const QString &file = attempt.file;
    if (attempt.finished)
        return refuse(file,
                      QStringLiteral("the block at line %1 holds the results of a completed test, not a "
                                     "saved one")
                          .arg(attempt.line));
    if (attempt.countText.isEmpty())
        return refuse(
            file,
            QStringLiteral("the block at line %1 was saved before any test was loaded").arg(attempt.line));
    if (attempt.flagged())
        return refuse(file, attempt.flagText().replace(u'\n', QStringLiteral("; ")));
    if (attempt.questions.size() > MaximumQuestions)
        return refuse(
            file,
            QStringLiteral("it holds %1 questions, more than a test can have").arg(attempt.questions.size()));

    SavedTest saved;
    saved.title = attempt.title;
    saved.name = attempt.name;
    saved.scoreText = attempt.scoreText;
    bool marking = true;
    for (int k = 0; k < attempt.questions.size(); ++k) {
        const ResultsRecord &question = attempt.questions.at(k);
        const QString where = QStringLiteral("question %1").arg(k + 1);
        if (question.number != QString::number(k + 1))
            return refuse(file,
                          QStringLiteral("the record of %1 is numbered %2").arg(where, question.number));
        if (question.marked() && !marking)
            return refuse(file, QStringLiteral("%1 is marked although an earlier question is not, and "
                                               "questions are marked in order")
                                    .arg(where));
        marking = question.marked();

        // The choices the program draws: different, the empty ones last, the
        // question's own answer among them, and so the answer chosen too.
        int offered = 0;
        while (offered < 4 && !question.choices[offered].isEmpty())
            ++offered;
        for (int j = offered; j < 4; ++j) {
            if (!question.choices[j].isEmpty())
                return refuse(file, QStringLiteral("%1 has an empty choice before a filled one").arg(where));
        }
        const auto first = question.choices.begin();
        const auto last = question.choices.begin() + offered;
        for (auto it = first; it != last; ++it) {
            if (std::count(first, last, *it) > 1)
                return refuse(file, QStringLiteral("%1 offers the choice “%2” twice").arg(where, *it));
        }
        if (offered == 0 || std::find(first, last, question.correctAnswer) == last)
            return refuse(file, QStringLiteral("%1 does not offer its correct answer “%2” among its choices")
                                    .arg(where, question.correctAnswer));
        if (question.marked() && std::find(first, last, question.chosen) == last)
            return refuse(file, QStringLiteral("the answer chosen for %1, “%2”, is not among its choices")
                                    .arg(where, question.chosen));

        saved.steps.append(question);
    }
    return saved;
}

} // namespace quorbel
