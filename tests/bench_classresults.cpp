// Measures reading 10,000 results blocks of 30 questions (400 students taking 25
// tests, one file each) and building the attempts, questions and scores views.
// Not a test: it prints the figures and passes whatever they are.
#include "classresults/classmodels.h"
#include "classresults/classstats.h"
#include "classresults/resultsloader.h"
#include "classresults/resultsreader.h"
#include "quiz/scoring.h"
#include "results/resultsfile.h"
#include "testfile/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quorbel;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int students = 400;
    const int tests = 25;
    const int questions = 30;

    QTemporaryDir dir;
    QRandomGenerator random(20240302);
    QElapsedTimer clock;
    clock.start();
    for (int t = 0; t < tests; ++t) {
        const QString folder = dir.filePath(QStringLiteral("Test %1/Results").arg(t));
        QDir().mkpath(folder);
        for (int s = 0; s < students; ++s) {
            ResultsBlock block;
            block.cleanedName = QStringLiteral("Student %1").arg(s);
            block.title = QStringLiteral("Test %1, part %2").arg(t).arg(t % 3);
            // The stamp is built from the indexes: month 1 + t % 12, day 1 + s % 28 and time 09:(s
            // % 60):t. For t = 13 and s = 30 that is 3 February at 09:30:13. Days stop at 28, so
            // every date exists in every month.
            block.stamp =
                makeStamp(dateTimeText(QDateTime(QDate(2024, 1 + t % 12, 1 + s % 28), QTime(9, s % 60, t))));
            int right = 0;
            for (int p = 0; p < questions; ++p) {
                // The question is drawn at random, so one block can ask the same question more
                // than once.
                const int q = static_cast<int>(random.bounded(questions));
                ResultsRecord r;
                r[0] = QString::number(p + 1);
                // A student's chance of a right answer is 40 + s % 50 percent. That runs from 40
                // for student 0 to 89 for student 49, then starts again at student 50.
                const bool ok = random.bounded(100) < 40 + s % 50;
                right += ok ? 1 : 0;
                r[1] = ok ? QStringLiteral("Correct") : QStringLiteral("Wrong");
                r[2] = QStringLiteral("The capital of : ");
                r[3] = QStringLiteral("Country %1").arg(q);
                r[4] = QStringLiteral("City %1").arg(q);
                // The four options are cities q to q + 3, wrapped at the question count. r[6] is
                // therefore the right city, and r[7] is another city, because questions is more
                // than one.
                for (int c = 0; c < 4; ++c)
                    r[6 + static_cast<size_t>(c)] = QStringLiteral("City %1").arg((q + c) % questions);
                r[5] = ok ? r[4] : r[7];
                block.records.append(r);
            }
            block.scoreText = scoreText(percentScore(right, questions));
            QFile file(QDir(folder).filePath(resultsFileName(block)));
            // Any file that cannot be opened or written ends the run with status 1, so no timings
            // are printed for a partial set.
            if (!file.open(QIODevice::WriteOnly) || file.write(encodeText(formatResultsBlock(block))) < 0) {
                out << "could not write the sample files\n";
                return 1;
            }
        }
    }
    out << "Wrote " << students * tests << " files in " << clock.elapsed() << " ms\n";
    out.flush();

    // Starts above any real round, so the first round's total always replaces it.
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        clock.restart();
        // Each round loads every file from disk again, so every round's total includes reading.
        ResultsCollection collection = loadResults({dir.path()});
        const qint64 read = clock.elapsed();
        AttemptsModel attempts;
        attempts.setAttempts(collection.attempts);
        AttemptsFilter filter;
        filter.setSourceModel(&attempts);
        filter.sort(AttemptsModel::Score, Qt::DescendingOrder);
        // This mark includes the read time, so the report prints the difference.
        const qint64 attemptsView = clock.elapsed();
        QuestionsModel questionsModel;
        questionsModel.setStats(questionStats(collection.attempts));
        const ScoreSummary summary = scoreSummary(collection.attempts);
        const qint64 total = clock.elapsed();
        best = std::min(best, static_cast<double>(total));
        out << "Round " << round + 1 << ": " << collection.attempts.size() << " blocks, "
            << questionsModel.rowCount() << " questions, mean " << summary.mean << " %: read " << read
            << " ms, attempts view " << attemptsView - read << " ms, all three views " << total << " ms\n";
        out.flush();
        // A wrong block count or any problem is only printed: the exit status stays 0.
        if (collection.attempts.size() != students * tests || !collection.problems.isEmpty())
            out << "unexpected: " << collection.problems.size() << " problems\n";
    }
    // Where the time goes: finding the files, reading their bytes, and taking the text apart.
    clock.restart();
    const QStringList files = findResultsFiles({dir.path()});
    const qint64 found = clock.elapsed();
    QVector<QByteArray> contents;
    for (const QString &path : files) {
        QFile file(path);
        // A file that will not open adds an empty array, which keeps one entry for each path
        // found.
        contents.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    const qint64 bytesRead = clock.elapsed();
    // One pool is passed to every parse in the breakdown.
    TextPool pool;
    int blocks = 0;
    for (const QByteArray &bytes : contents)
        blocks += static_cast<int>(readResultsText(decodeText(bytes), QString(), &pool).attempts.size());
    const qint64 parsed = clock.elapsed();
    out << "Breakdown: finding " << found << " ms, reading bytes " << bytesRead - found
        << " ms, decoding and parsing " << blocks << " blocks " << parsed - bytesRead << " ms\n";
    out << "Best: " << best << " ms for " << students * tests << " blocks of " << questions << " questions\n";
    // Returns 0 whatever the figures were, even after an unexpected round.
    return 0;
}
