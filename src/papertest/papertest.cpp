#include "papertest/papertest.h"

#include "quiz/testloader.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorbel {

QVector<PaperVersion> paperVersions(const TestFile &test, quint64 seed, int count, const QString &testFolder)
{
    count = std::clamp(count, 1, kMaxPaperVersions);
    const QVector<QuizQuestion> all = takeQuestions(test.questions);
    // The pool and the categories are those of the whole test, as an attempt has them:
    // a drawn version borrows wrong choices from questions it does not print.
    QStringList pool;
    pool.reserve(all.size());
    for (const QuizQuestion &question : all)
        pool.append(question.answer);
    const QHash<QString, QStringList> categories = answersByCategory(all);

    RandomSource random(seed);
    QVector<PaperVersion> versions;
    versions.reserve(count);
    for (int v = 0; v < count; ++v) {
        QVector<QuizQuestion> questions;
        QVector<int> sources; // the index in the test of each question drawn
        if (test.rules.draw > 0) {
            for (const int index : drawQuestions(all, test.rules, random)) {
                questions.append(all.at(index));
                sources.append(index);
            }
        } else {
            questions = all;
            for (int index = 0; index < all.size(); ++index)
                sources.append(index);
        }
        const QVector<int> order = drawOrder(static_cast<int>(questions.size()), random);
        // The same calls in the same order as an attempt, so that version A is what an
        // attempt with the same seed shows.
        if (test.rules.draw > 0 || !categories.isEmpty())
            buildChoices(questions, random, pool, categories);
        else
            buildChoices(questions, random);

        PaperVersion version;
        version.label = versionLabel(v);
        version.questions.reserve(order.size());
        for (const int index : order) {
            const QuizQuestion &drawn = questions.at(index);
            PaperQuestion printed;
            printed.stationary = drawn.stationary;
            printed.fluid = drawn.fluid;
            for (int c = 0; c < drawn.offered; ++c) {
                if (drawn.choices.at(c) == drawn.answer)
                    printed.answer = c;
                printed.choices.append(drawn.choices.at(c));
            }
            const Question &source = test.questions.at(sources.at(index));
            printed.picture = source.picture;
            printed.pictureDescription = source.pictureDescription;
            if (!source.picture.isEmpty() && !testFolder.isEmpty()) {
                if (const Expected<QString> found = mediaFilePath(testFolder, source.picture))
                    printed.pictureFile = *found;
            }
            version.questions.append(printed);
        }
        versions.append(version);
    }
    return versions;
}

QString paperLetter(int index)
{
    return QString(QChar(u'A' + index));
}

QString versionLabel(int index)
{
    //: %1 is a capital letter, A for the first version of a paper test.
    return QCoreApplication::translate("PaperTest", "Version %1").arg(paperLetter(index));
}

PaperSize defaultPaperSize(const QLocale &locale)
{
    const QLocale::Territory territory = locale.territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada ? PaperSize::Letter
                                                                              : PaperSize::A4;
}

QString paperSizeName(PaperSize size)
{
    return size == PaperSize::Letter ? QStringLiteral("Letter") : QStringLiteral("A4");
}

std::optional<PaperSize> paperSizeFromName(const QString &name)
{
    for (const PaperSize size : {PaperSize::A4, PaperSize::Letter})
        if (name.trimmed().compare(paperSizeName(size), Qt::CaseInsensitive) == 0)
            return size;
    return std::nullopt;
}

} // namespace quorbel
