// Whatever the test creator accepts is read back exactly as written: the title
// as the creator cleans a typed name, every field with double quotes made single,
// no field that is exactly the end mark (which the creator refuses).
#include "combine/combine.h"
#include "combine/testname.h"
#include "fuzzinput.h"
#include "testfile/testfile.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList texts = fuzzTexts(data, size);
    const QString title = quorbel::cleanTestName(texts.first());
    QVector<quorbel::Question> questions;
    for (qsizetype i = 1; i < texts.size(); i += 3) {
        quorbel::Question question{QString::number(questions.size() + 1), texts.value(i), texts.value(i + 1),
                                   texts.value(i + 2)};
        questions.append(question);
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
    const quorbel::Expected<void> written = quorbel::writeTestFile(path, title, questions);
    FUZZ_CHECK(written.has_value());
    const quorbel::Expected<quorbel::TestFile> read = quorbel::readTestFile(path);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->endRecordFound);
    FUZZ_CHECK(read->title == title);
    FUZZ_CHECK(read->questions == questions);
    return 0;
}
