// Whatever the test creator accepts is read back exactly as written: the title
// as the creator cleans a typed name, every field with double quotes made single,
// no field that is exactly the end mark (which the creator refuses). Half the inputs give
// their questions a wrong choice and a category and the test a time limit and a draw: those
// read back too, and a reader of four fields a row still sees the plain test they hold.
#include "combine/combine.h"
#include "combine/testname.h"
#include "fuzzinput.h"
#include "testfile/testfile.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList texts = fuzzTexts(data, size);
    const QString title = quorbel::cleanTestName(texts.first());
    const bool ownParts = size > 0 && (data[0] & 1) != 0;
    const qsizetype step = ownParts ? 5 : 3;
    QVector<quorbel::Question> questions;
    for (qsizetype i = 1; i < texts.size(); i += step) {
        quorbel::Question question{QString::number(questions.size() + 1), texts.value(i), texts.value(i + 1),
                                   texts.value(i + 2)};
        // An empty cell is no wrong choice: the reader passes over it.
        if (ownParts && !texts.value(i + 3).isEmpty())
            question.wrongChoices.append(texts.value(i + 3));
        if (ownParts)
            question.category = texts.value(i + 4);
        questions.append(question);
    }
    quorbel::TestRules rules;
    if (ownParts && size > 1) {
        rules.timeLimitMinutes = data[1] % 7;
        rules.draw = data[1] % 5;
        rules.drawPerCategory = (data[1] & 0x80) != 0 && rules.draw > 0;
    }
    questions = quorbel::numberedForWriting(questions);
    if (quorbel::isEndRecord({title, QString(), QString(), QString()}))
        return 0;
    for (const quorbel::Question &q : questions) {
        if (quorbel::isEndRecord({q.number, q.stationary, q.fluid, q.answer}))
            return 0;
    }

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roundtrip.csv"));
    const quorbel::Expected<void> written = quorbel::writeTestFile(path, title, questions, rules);
    FUZZ_CHECK(written.has_value());
    const quorbel::Expected<quorbel::TestFile> read = quorbel::readTestFile(path);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->endRecordFound);
    FUZZ_CHECK(read->title == title);
    FUZZ_CHECK(read->questions == questions);
    FUZZ_CHECK(read->rules == rules);

    quorbel::RecordReader plain(quorbel::formatTestFile(title, questions, rules));
    FUZZ_CHECK(plain.next()[1] == title);
    for (const quorbel::Question &q : std::as_const(questions))
        FUZZ_CHECK(plain.next() == (quorbel::Record{q.number, q.stationary, q.fluid, q.answer}));
    FUZZ_CHECK(quorbel::isEndRecord(plain.next()));
    return 0;
}
