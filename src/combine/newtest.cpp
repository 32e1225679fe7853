#include "combine/newtest.h"

#include "checker/checker.h"
#include "combine/combine.h"
#include "combine/testname.h"
#include "environment/foldertree.h"

#include <QDir>

namespace quorbel {

Expected<WrittenTest> saveNewTest(const FolderTree &tree, const QString &name, const QVector<Question> &given,
                                  NewTestSource source, const QVector<MediaFile> &media)
{
    WrittenTest saved;
    saved.name = cleanTestName(name);
    saved.path = QDir(tree.newTest()).filePath(saved.name + QStringLiteral(".csv"));
    // A test the loader would refuse is not written at all: checked before its media are
    // written, and again with the names they are written under.
    const auto checkSize = [&](const QVector<Question> &questions) -> Expected<void> {
        if (source == NewTestSource::Combined) {
            if (const Expected<void> size = checkCombinedSize(questions, saved.name); !size)
                return makeError(Error::Code::Refused, size.error().message);
        }
        return {};
    };
    if (const Expected<void> size = checkSize(given); !size)
        return size.error();
    QVector<Question> questions = given;
    QVector<Finding> placing;
    if (!media.isEmpty()) {
        Expected<PlacedMedia> placed = placeMediaBeside(saved.path, given, media);
        if (!placed)
            return placed.error();
        questions = std::move(placed->questions);
        placing = std::move(placed->findings);
        if (const Expected<void> size = checkSize(questions); !size)
            return size.error();
    }
    const QVector<Question> numbered = numberedForWriting(questions);
    const CheckReport report = checkQuestions(saved.name, numbered);
    // What would make the file read back as another test is refused; everything
    // else the checker finds is told once the test is saved.
    QVector<Finding> endMarkers;
    for (const Finding &finding : report.findings) {
        if (finding.topic == Topic::EndMarker)
            endMarkers.append(finding);
    }
    if (!endMarkers.isEmpty())
        return makeError(Error::Code::Refused, findingsToTell(endMarkers).join(u'\n'));
    const Expected<void> written = writeTestFile(saved.path, saved.name, numbered);
    if (!written)
        return written.error();
    saved.warnings = findingsToTell(placing + report.findings);
    return saved;
}

} // namespace quorbel
