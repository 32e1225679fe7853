// Every attempt the program saves can be resumed, and a resumed attempt saves the
// same block again: whatever the test held (empty, repeated or odd answers, line
// breaks, quotes), however far the student got and whichever choices they made.
#include "base/showntext.h"
#include "fuzzinput.h"
#include "quiz/quizsession.h"
#include "results/resultsfile.h"
#include "results/resultsreader.h"
#include "snapshot/snapshot.h"
#include "testfile/testfile.h"

#include <QRegularExpression>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Two bytes steer the attempt: the seed and how many steps are answered; the
    // rest shapes the texts and, byte by byte, the choices made.
    if (size < 2)
        return 0;
    const quint64 seed = data[0];
    const int answered = data[1];
    const QStringList texts = fuzzTexts(data + 2, size - 2);
    // A text may hold any line, even one that reads as "EOR" or as the column titles.
    // Only a header line followed by the column titles inside one text is a block
    // beginning to the reader: before it a quote left open ends, whatever follows.
    // An answer chosen is written as shown, other line separators made line ends.
    static const QRegularExpression blockStart(
        QStringLiteral("[\\r\\n](BOR|[0-9]*),[^\\r\\n]*(\\r\\n|\\r|\\n)Question #,Result"));
    for (const QString &text : texts)
        if (text.contains(blockStart) || quorbel::shownText(text).contains(blockStart))
            return 0;
    QVector<quorbel::Question> questions;
    for (qsizetype i = 2; i + 2 < texts.size() && questions.size() < 60; i += 3)
        questions.append(
            {QString::number(questions.size() + 1), texts.at(i), texts.at(i + 1), texts.at(i + 2)});

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("snapshot.csv"));
    if (!quorbel::writeTestFile(path, texts.value(0), questions).has_value())
        return 0;
    quorbel::QuizSession first;
    if (!first.load(path, [seed] { return seed; }).has_value())
        return 0;
    first.setOrder(seed % 2 == 0 ? quorbel::Order::InOrder : quorbel::Order::Random);
    const int total = first.questionTotal();
    const int steps = answered % (total + 1);
    for (int k = 0; k < steps; ++k) {
        const quorbel::PresentedStep shown = first.present();
        first.choose(shown.offered > 0 ? data[(2 + k) % size] % shown.offered : 0);
        first.submit();
    }

    const QString name = texts.value(1);
    const QString stamp = QStringLiteral("10-26-2007_10 15 20_PM");
    const QString saved = quorbel::formatResultsBlock(first.resultsBlock(false, name, stamp));
    const quorbel::ResultsFileContents contents = quorbel::readResultsText(saved, path);
    FUZZ_CHECK(contents.problems.isEmpty());
    FUZZ_CHECK(contents.attempts.size() == 1);
    const quorbel::Expected<quorbel::SavedTest> restore = quorbel::savedTestFrom(contents.attempts.first());
    // A test of blank questions alone, none answered, saves what a window with no
    // test loaded saves, and is refused as that is.
    bool blank = steps == 0;
    for (const quorbel::QuizQuestion &question : first.questions())
        blank =
            blank && question.stationary.isEmpty() && question.fluid.isEmpty() && question.answer.isEmpty();
    if (blank) {
        FUZZ_CHECK(!restore.has_value());
        return 0;
    }
    if (!restore)
        std::fprintf(stderr, "%s\n", qPrintable(restore.error().message));
    FUZZ_CHECK(restore.has_value());

    quorbel::QuizSession resumed;
    resumed.resume(*restore, path);
    FUZZ_CHECK(resumed.answeredCount() == steps);
    FUZZ_CHECK(quorbel::formatResultsBlock(resumed.resultsBlock(false, name, stamp)) == saved);
    return 0;
}
