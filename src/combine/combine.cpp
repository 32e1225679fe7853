#include "combine/combine.h"

namespace quorbel {

GatherStep appendQuestionsOf(const QString &path, QVector<Question> &collection)
{
    const TestFileContents contents = readTestFile(path);
    GatherStep step;
    step.status = contents.status;
    if (contents.status != ReadStatus::Ok) {
        step.error = contents.error;
        return step;
    }
    for (const Question &question : contents.questions)
        collection.append({QString(), question.stationary, question.fluid, question.answer});
    step.added = static_cast<int>(contents.questions.size());
    return step;
}

QString withSingleQuotes(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

QVector<Question> numberedForWriting(const QVector<Question> &collection)
{
    QVector<Question> numbered;
    numbered.reserve(collection.size());
    int number = 0;
    for (const Question &question : collection) {
        numbered.append({QString::number(++number), withSingleQuotes(question.stationary),
                         withSingleQuotes(question.fluid), withSingleQuotes(question.answer)});
    }
    return numbered;
}

} // namespace quorbel
