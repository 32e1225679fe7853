#include "snapshot/snapshot.h"

#include "base/atomicfile.h"
#include "base/showntext.h"
#include "quiz/testloader.h"
#include "results/resultsencoding.h"
#include "results/resultsfile.h"
#include "results/scoring.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace quorbel {

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Saved after a test was cleared away for another that was then refused: the
// count of the test before stays in the header, and its title, but every record
// is empty. Resumed, it would be a test of blank questions that cannot be missed.
bool savedWithNoTestLoaded(const Attempt &attempt)
{
    for (qsizetype k = 0; k < attempt.questions.size(); ++k) {
        const ResultsRecord record = attempt.questions.at(k);
        if (record.marked() || !record.stationary.isEmpty() || !record.fluid.isEmpty() ||
            !record.correctAnswer.isEmpty() || !record.chosen.isEmpty())
            return false;
        for (const QString &choice : record.choices) {
            if (!choice.isEmpty())
                return false;
        }
    }
    return true;
}

Error refuse(const QString &file, const QString &reason)
{
    return makeError(
        Error::Code::Refused,
        QCoreApplication::translate("Snapshot", "“%1” cannot be resumed: %2.").arg(shownPath(file), reason));
}

Error stays(const QString &file, const QString &reason)
{
    return makeError(Error::Code::CannotWrite,
                     QCoreApplication::translate("Snapshot", "The saved test in “%1” stays listed: %2.")
                         .arg(shownPath(file), reason));
}

// The byte at which each line of bytes begins, the first line's at 0, and the size
// of bytes last: line ends are CR LF, a lone CR or a lone LF, as the reader counts
// them, and are the same bytes in either encoding of a results file.
QVector<qsizetype> lineStarts(const QByteArray &bytes)
{
    QVector<qsizetype> starts{0};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
            starts.append(i + 1);
    }
    if (starts.constLast() != bytes.size())
        starts.append(bytes.size());
    return starts;
}

// Whether bytes hold no block at all: a byte-order mark and line ends at most.
bool holdsNothing(const QByteArray &bytes)
{
    const QByteArray rest = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    return std::all_of(rest.cbegin(), rest.cend(), [](char c) { return c == '\r' || c == '\n'; });
}

// Why the block as a whole cannot be resumed, before its records are looked at.
std::optional<Error> blockRefusal(const Attempt &attempt)
{
    const QString &file = attempt.file;
    if (attempt.finished)
        return refuse(file,
                      QCoreApplication::translate(
                          "Snapshot", "the block at line %1 holds the results of a completed test, not a "
                                      "saved one")
                          .arg(attempt.line));
    if (attempt.countText.isEmpty())
        return refuse(file, QCoreApplication::translate(
                                "Snapshot", "the block at line %1 was saved before any test was loaded")
                                .arg(attempt.line));
    if (savedWithNoTestLoaded(attempt))
        return refuse(file, QCoreApplication::translate(
                                "Snapshot", "the block at line %1 was saved while no test was loaded")
                                .arg(attempt.line));
    // A block the reader had to piece together may have its texts cut in the wrong places.
    if (!attempt.damage.isEmpty())
        return refuse(file, attempt.damage.join(QStringLiteral("; ")));
    if (attempt.questions.size() > MaximumQuestions)
        return refuse(
            file, QCoreApplication::translate("Snapshot", "it holds %1 questions, more than a test can have")
                      .arg(attempt.questions.size()));
    if (attempt.countText.toInt() != attempt.questions.size())
        return refuse(file, QCoreApplication::translate(
                                "Snapshot", "the header counts %1 questions, but the block has %2")
                                .arg(attempt.countText, QString::number(attempt.questions.size())));
    return std::nullopt;
}

// Why a question's choices are none the program would draw, or its answer chosen
// and mark are none it would write; where names the question.
std::optional<Error> choicesRefusal(const QString &file, const ResultsRecord &question, const QString &where)
{
    // The choices the program draws: different, the question's own answer among
    // them, the unfilled ones last. An empty answer is a choice like any other and
    // stands at its drawn place, the first empty one.
    const auto first = question.choices.begin();
    const auto own = std::find(first, question.choices.end(), question.correctAnswer);
    if (own == question.choices.end())
        return refuse(file, QCoreApplication::translate(
                                "Snapshot", "%1 does not offer its correct answer “%2” among its choices")
                                .arg(where, question.correctAnswer));
    int offered = static_cast<int>(own - first) + 1;
    for (int j = 0; j < 4; ++j) {
        if (!question.choices[j].isEmpty())
            offered = std::max(offered, j + 1);
    }
    const auto last = first + offered;
    for (auto it = first; it != last; ++it) {
        if (it->isEmpty() && it != own)
            return refuse(
                file, QCoreApplication::translate("Snapshot", "%1 has an empty choice before a filled one")
                          .arg(where));
        if (std::count(first, last, *it) > 1)
            return refuse(
                file,
                QCoreApplication::translate("Snapshot", "%1 offers the choice “%2” twice").arg(where, *it));
    }
    if (!question.marked())
        return std::nullopt;
    const bool chosenRight = question.chosen == shownText(question.correctAnswer);
    bool chosenWrong = false;
    for (auto it = first; it != last; ++it)
        chosenWrong = chosenWrong || (it != own && question.chosen == shownText(*it));
    if (!chosenRight && !chosenWrong)
        return refuse(file, QCoreApplication::translate(
                                "Snapshot", "the answer chosen for %1, “%2”, is not among its choices")
                                .arg(where, question.chosen));
    const bool markedRight = question.isRight();
    if (markedRight ? !chosenRight : !chosenWrong)
        return refuse(
            file, QCoreApplication::translate("Snapshot", "%1 is marked %2, but the answer chosen “%3” is %4")
                      .arg(where, markedRight ? QStringLiteral("Correct") : QStringLiteral("Wrong"),
                           question.chosen,
                           markedRight ? QCoreApplication::translate("Snapshot", "not its answer")
                                       : QCoreApplication::translate("Snapshot", "its answer")));
    return std::nullopt;
}

// No folder of tests a teacher keeps comes near this; the rest are not read.
constexpr int kMostTestsLookedAt = 200;

bool sameText(const QString &saved, const QString &inTest)
{
    return saved == inTest || saved == shownText(inTest);
}

// The media of each step from test, or none when a step's question is not in it.
std::optional<QVector<QuestionMedia>> mediaFrom(const TestFile &test, const SavedTest &saved)
{
    QVector<QuestionMedia> media;
    bool any = false;
    for (const ResultsRecord &step : saved.steps) {
        const auto question =
            std::find_if(test.questions.cbegin(), test.questions.cend(), [&](const Question &q) {
                return sameText(step.stationary, q.stationary) && sameText(step.fluid, q.fluid) &&
                       sameText(step.correctAnswer, q.answer);
            });
        if (question == test.questions.cend())
            return std::nullopt;
        media.append({question->picture, question->pictureDescription, question->sound});
        any = any || !media.constLast().isEmpty();
    }
    return any ? std::optional(media) : std::nullopt;
}

} // namespace

void findSnapshotMedia(SavedTest &saved, const QString &snapshotFile)
{
    saved.testPath.clear();
    saved.media.clear();
    if (saved.steps.isEmpty())
        return;
    // Snapshots are written to the Results folder below the test's, which holds results alone.
    const QDir own = QFileInfo(snapshotFile).absoluteDir();
    const QString folder = own.dirName().compare(QLatin1String("Results"), Qt::CaseInsensitive) == 0
                               ? QFileInfo(own.absolutePath()).absolutePath()
                               : own.absolutePath();
    const QFileInfoList tests =
        QDir(folder).entryInfoList({QStringLiteral("*.csv")}, QDir::Files | QDir::Readable, QDir::Name);
    int looked = 0;
    for (const QFileInfo &file : tests) {
        if (file.fileName().endsWith(QLatin1String("Results.csv"), Qt::CaseInsensitive) ||
            file.size() > maxTestFileBytes)
            continue;
        if (++looked > kMostTestsLookedAt)
            break;
        const Expected<TestFile> test = readTestFile(file.absoluteFilePath());
        if (!test || !test->media || test->title.isEmpty())
            continue;
        // A retake's title is its test's with a mark after it.
        if (saved.title != test->title && !saved.title.startsWith(test->title + QLatin1String(" (")))
            continue;
        if (std::optional<QVector<QuestionMedia>> media = mediaFrom(*test, saved)) {
            saved.testPath = file.absoluteFilePath();
            saved.media = std::move(*media);
            return;
        }
    }
}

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

QVector<SnapshotEntry> findSnapshots(const QStringList &folders, const std::atomic_bool *stop)
{
    QVector<SnapshotEntry> entries;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QFileInfoList files =
            dir.entryInfoList({QStringLiteral("Not Finished_*Results.csv")}, QDir::Files | QDir::Hidden,
                              QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &info : files) {
            if (stop && stop->load())
                break;
            const ResultsFileContents contents = readResultsFile(info.filePath());
            for (const Attempt &attempt : contents.attempts) {
                SnapshotEntry entry;
                entry.file = info.filePath();
                entry.line = attempt.line;
                entry.when = attempt.when.isValid() ? attempt.when : info.lastModified();
                entry.title = attempt.title;
                entry.name = attempt.name;
                entry.savedAt = attempt.when.isValid() ? dateTimeText(attempt.when) : attempt.stamp;
                const bool noTest =
                    !attempt.finished && !attempt.countText.isEmpty() && savedWithNoTestLoaded(attempt);
                entry.beforeAnyTest = !attempt.finished && (attempt.countText.isEmpty() || noTest);
                entry.progress =
                    attempt.finished ? QCoreApplication::translate("Snapshot", "a completed test")
                    : noTest         ? QCoreApplication::translate("Snapshot", "saved with no test loaded")
                    : entry.beforeAnyTest ? QCoreApplication::translate("Snapshot", "saved before any test")
                                          : progressText(attempt);
                entries.append(entry);
            }
            for (const ReadProblem &problem : contents.problems) {
                SnapshotEntry entry;
                entry.file = info.filePath();
                entry.line = problem.line;
                entry.when = info.lastModified();
                entry.title = info.fileName();
                entry.savedAt = dateTimeText(entry.when);
                entry.progress = QCoreApplication::translate("Snapshot", "cannot be read");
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
        if (attempt.line != entry.line)
            continue;
        Expected<SavedTest> saved = savedTestFrom(attempt);
        if (saved)
            findSnapshotMedia(*saved, entry.file);
        return saved;
    }
    return refuse(entry.file, QCoreApplication::translate(
                                  "Snapshot", "it no longer holds the saved test listed at line %1; it has "
                                              "changed since the list was made")
                                  .arg(entry.line));
}

namespace {

// Takes out of file the block that pick chooses among the file's attempts, under the
// lock appends hold; gone says why it stays when pick chooses none. The file goes
// when it held nothing else.
Expected<void> retireBlock(const QString &path,
                           const std::function<const Attempt *(const QVector<Attempt> &)> &pick,
                           const QString &gone)
{
    // Appends to the file happen under this lock; a retirement must not take back
    // half of a block another machine is writing, nor miss one it has just added.
    QLockFile lock(resultsLockPath(path));
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(5000))
        return stays(path, QCoreApplication::translate("Snapshot", "it stayed locked by another program"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stays(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return stays(path, file.errorString());
    file.close();

    const ResultsFileContents contents = readResultsText(decodeResultsBytes(bytes), path);
    const Attempt *taken = pick(contents.attempts);
    const QVector<qsizetype> starts = lineStarts(bytes);
    if (!taken || taken->endLine < taken->line || taken->endLine >= starts.size())
        return stays(path, gone);
    const QByteArray rest = bytes.left(starts.at(taken->line - 1)) + bytes.mid(starts.at(taken->endLine));
    if (holdsNothing(rest)) {
        QFile emptied(path);
        if (!emptied.remove())
            return stays(path, emptied.errorString());
        return {};
    }
    return saveFileAtomically(path, rest);
}

} // namespace

Expected<void> retireSnapshot(const SnapshotEntry &entry)
{
    return retireBlock(
        entry.file,
        [&entry](const QVector<Attempt> &attempts) -> const Attempt * {
            const auto found = std::find_if(attempts.cbegin(), attempts.cend(), [&entry](const Attempt &a) {
                return a.line == entry.line && !a.finished && a.title == entry.title && a.name == entry.name;
            });
            return found == attempts.cend() ? nullptr : &*found;
        },
        QCoreApplication::translate("Snapshot", "it no longer holds the saved test listed at line %1")
            .arg(entry.line));
}

SavedSnapshot savedSnapshot(const QString &file, const ResultsBlock &block)
{
    return {file, block.stamp, block.title, block.cleanedName, block.countText, block.scoreText};
}

Expected<void> retireSnapshot(const SavedSnapshot &saved)
{
    // Saved twice in one second with nothing answered between, the blocks are alike:
    // the newest is taken, and the other goes with the save that wrote it.
    return retireBlock(
        saved.file,
        [&saved](const QVector<Attempt> &attempts) -> const Attempt * {
            const auto found = std::find_if(attempts.crbegin(), attempts.crend(), [&saved](const Attempt &a) {
                return !a.finished && a.stamp == saved.stamp && a.title == saved.title &&
                       a.name == saved.name && a.countText == saved.countText &&
                       a.scoreText == saved.scoreText;
            });
            return found == attempts.crend() ? nullptr : &*found;
        },
        QCoreApplication::translate("Snapshot", "it no longer holds the test saved at %1").arg(saved.stamp));
}

QString progressText(const Attempt &attempt)
{
    const int answered = attempt.answeredCount();
    //: How far a saved attempt got, in the list of attempts to resume: "2 of 6 answered".
    QString text = QCoreApplication::translate("Snapshot", "%1 of %2 answered")
                       .arg(answered)
                       .arg(attempt.questions.size());
    // Before the first answer the score is whatever stood last, maybe from another test.
    if (answered > 0 && !attempt.scoreText.isEmpty())
        //: The score that follows how far an attempt got: "2 of 6 answered, 50 %".
        text += QCoreApplication::translate("Snapshot", ", %1 %").arg(attempt.scoreText);
    return text;
}

QString shownSavedAt(const SnapshotEntry &entry)
{
    const bool stampRead = entry.when.isValid() && dateTimeText(entry.when) == entry.savedAt;
    return stampRead ? QLocale().toString(entry.when, QLocale::ShortFormat) : entry.savedAt;
}

Expected<SavedTest> savedTestFrom(const Attempt &attempt)
{
    const QString &file = attempt.file;
    if (std::optional<Error> refusal = blockRefusal(attempt))
        return std::move(*refusal);

    // The block holds what the program drew: the test's own texts, and the answers
    // chosen as the student saw them (line breaks made plain), so the checks
    // compare the chosen answer with the choices as shown.
    SavedTest saved;
    saved.title = attempt.title;
    saved.name = attempt.name;
    saved.scoreText = attempt.scoreText;
    saved.time = attempt.time;
    bool marking = true;
    int marked = 0;
    int right = 0;
    for (int k = 0; k < attempt.questions.size(); ++k) {
        const ResultsRecord &question = attempt.questions.at(k);
        const QString where = QCoreApplication::translate("Snapshot", "question %1").arg(k + 1);
        if (question.number != QString::number(k + 1))
            return refuse(file, QCoreApplication::translate("Snapshot", "the record of %1 is numbered %2")
                                    .arg(where, question.number));
        if (question.marked() && !marking)
            return refuse(file, QCoreApplication::translate(
                                    "Snapshot", "%1 is marked although an earlier question is not, and "
                                                "questions are marked in order")
                                    .arg(where));
        marking = question.marked();
        if (!question.marked() && !question.chosen.isEmpty())
            return refuse(
                file,
                QCoreApplication::translate("Snapshot", "%1 has an answer chosen but no result").arg(where));

        if (std::optional<Error> refusal = choicesRefusal(file, question, where))
            return std::move(*refusal);
        if (question.marked()) {
            ++marked;
            right += question.isRight() ? 1 : 0;
        }
        saved.steps.append(question);
    }
    // Before the first answer the header carries whatever score stood last.
    if (marked > 0) {
        const double expected = percentScore(right, marked);
        if (attempt.score < 0 || std::abs(attempt.score - expected) > 0.0051)
            return refuse(file, QCoreApplication::translate(
                                    "Snapshot", "the header score “%1” does not match the records: %2 of %3 "
                                                "correct is %4 %")
                                    .arg(attempt.scoreText, QString::number(right), QString::number(marked),
                                         scoreText(expected)));
    }
    return saved;
}

} // namespace quorbel
