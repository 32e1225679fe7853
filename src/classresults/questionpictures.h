#pragma once

#include "base/question.h"
#include "results/resultsreader.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace quorbel {

// The pictures of the questions the results were made from. A results record keeps the
// question's texts and answer as the student saw them, never its picture, so the picture
// is found again in the test itself: a question of the test with the attempt's title whose
// texts and answer are those of the record.
class QuestionPictures
{
public:
    // The tests with pictures whose titles are among the attempts', found beside their results
    // files: in the folder that holds the "Results" folder a results file is in, where the
    // program saves them, or else in the results file's own folder. A test read once is read
    // again only when its file changes.
    static QuestionPictures near(const QVector<Attempt> &attempts);

    // Takes in the questions with pictures of a test of this title in testFolder.
    void add(const QString &title, const QString &testFolder, const QVector<Question> &questions);
    bool isEmpty() const { return m_pictures.isEmpty(); }

    // The descriptions of the pictures of the questions of the test of title with these texts
    // and answer (compared as shown), each once, in the order of the test. More than one when
    // questions that differ only in their pictures were asked: the results cannot tell
    // which of them a student had.
    QStringList descriptions(const QString &title, const QString &stationary, const QString &fluid,
                             const QString &answer) const;
    // The picture file of the first such question, resolved in its test's folder; empty when
    // there is none or its path is refused.
    QString pictureFile(const QString &title, const QString &stationary, const QString &fluid,
                        const QString &answer) const;

private:
    struct Entry
    {
        QString description;
        QString testFolder;
        QString picture; // as the test names it
    };
    QHash<QString, QVector<Entry>> m_pictures;
};

// " [description]" to follow a question's text when its picture has a description (the
// descriptions joined by " / " when there are several), nothing otherwise: the name by which
// a report tells apart questions whose texts are the same.
QString pictureSuffix(const QStringList &descriptions);

} // namespace quorbel
