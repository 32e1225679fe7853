#include "fixtures.h"

#include <QFile>

QVector<quorbel::Question> numberedQuestions(int count)
{
    QVector<quorbel::Question> questions;
    for (int i = 1; i <= count; ++i)
        questions.append({QString::number(i), QStringLiteral("Capital of : "), QStringLiteral("Q%1").arg(i),
                          QStringLiteral("A%1").arg(i)});
    return questions;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
