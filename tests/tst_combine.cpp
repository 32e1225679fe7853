#include "combine/combine.h"
#include "testfile/testfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorbel;

class TestCombine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countsBytesAsTheWriterWritesThem_data();
    void countsBytesAsTheWriterWritesThem();
    void refusesOnlyWhatTheLoaderWouldRefuse_data();
    void refusesOnlyWhatTheLoaderWouldRefuse();
};

namespace {

QVector<Question> collectionOf(const QStringList &texts)
{
    QVector<Question> collection;
    for (qsizetype i = 0; i + 2 < texts.size(); i += 3)
        collection.append({QString(), texts.at(i), texts.at(i + 1), texts.at(i + 2)});
    return collection;
}

} // namespace

void TestCombine::countsBytesAsTheWriterWritesThem_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QVector<Question>>("collection");
    QTest::addRow("empty") << QString() << QVector<Question>();
    QTest::addRow("ASCII") << QStringLiteral("Capitals")
                           << collectionOf({QStringLiteral("The Capital of : "), QStringLiteral("Alabama"),
                                            QStringLiteral("Montgomery")});
    QTest::addRow("Windows-1252") << QStringLiteral("Café €")
                                  << collectionOf({QStringLiteral("¿"), QStringLiteral("Zürich"), QString()});
    QTest::addRow("needs UTF-8") << QStringLiteral("Mix")
                                 << collectionOf({QStringLiteral("Ωmega"), QStringLiteral("\U0001F600"),
                                                  QStringLiteral("首都")});
    // Fits Windows-1252, but those bytes would read back as UTF-8 "é".
    QTest::addRow("reads as UTF-8") << QStringLiteral("Ã©")
                                    << collectionOf({QString(), QString(), QString()});
    QTest::addRow("only one part reads as UTF-8")
        << QStringLiteral("Ã©") << collectionOf({QStringLiteral("é"), QString(), QString()});
    QTest::addRow("quotes") << QStringLiteral("Q")
                            << collectionOf(
                                   {QStringLiteral("say \"hi\""), QStringLiteral("\""), QStringLiteral("a")});
    QVector<Question> many;
    for (int i = 0; i < 1200; ++i)
        many.append(
            {QStringLiteral("99"), QStringLiteral("S"), QStringLiteral("F%1").arg(i), QStringLiteral("A")});
    QTest::addRow("numbers of four digits") << QStringLiteral("Many") << many;
}

void TestCombine::countsBytesAsTheWriterWritesThem()
{
    QFETCH(QString, title);
    QFETCH(QVector<Question>, collection);
    QCOMPARE(combinedTestBytes(collection, title),
             formatTestFile(title, numberedForWriting(collection)).size());
}

void TestCombine::refusesOnlyWhatTheLoaderWouldRefuse_data()
{
    QTest::addColumn<QString>("padding");
    QTest::addColumn<qint64>("excess");
    QTest::addRow("at the limit") << QStringLiteral("x") << qint64(0);
    QTest::addRow("one byte over") << QStringLiteral("x") << qint64(1);
    QTest::addRow("UTF-8 at the limit") << QStringLiteral("Ω") << qint64(0);
    QTest::addRow("UTF-8 two bytes over") << QStringLiteral("Ω") << qint64(2);
}

// The combined test is refused exactly when the loader would refuse the file it makes.
void TestCombine::refusesOnlyWhatTheLoaderWouldRefuse()
{
    QFETCH(QString, padding);
    QFETCH(qint64, excess);
    const QString title = QStringLiteral("Big");
    QVector<Question> collection = collectionOf({QStringLiteral("S"), padding, QStringLiteral("A")});
    const qint64 perCharacter = padding.toUtf8().size() == 1 ? 1 : 2;
    const qint64 base = combinedTestBytes(collection, title);
    collection[0].fluid = padding.repeated((maxTestFileBytes + excess - base) / perCharacter + 1);
    QCOMPARE(combinedTestBytes(collection, title), maxTestFileBytes + excess);

    const std::optional<QString> refusal = refusalBeforeWriting(collection, title);
    QCOMPARE(refusal.has_value(), excess > 0);
    if (refusal)
        QVERIFY2(refusal->contains(QStringLiteral("16 MiB")), qPrintable(*refusal));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.csv"));
    QVERIFY(writeTestFile(path, title, numberedForWriting(collection)).has_value());
    QCOMPARE(QFileInfo(path).size(), maxTestFileBytes + excess);
    QCOMPARE(readTestFile(path).status == ReadStatus::TooLarge, excess > 0);
}

QTEST_GUILESS_MAIN(TestCombine)
#include "tst_combine.moc"
