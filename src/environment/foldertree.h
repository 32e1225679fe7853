#pragma once

#include "base/expected.h"

#include <QString>
#include <QStringList>

namespace quorbel {

// The fixed folders the program works in, below the folder that stands for drive c:.
class FolderTree
{
public:
    explicit FolderTree(const QString &driveRoot);

    QString driveRoot() const { return m_driveRoot; }
    QString root() const;    // Test
    QString tests() const;   // Test/Tests
    QString results() const; // Test/Results
    QString newTest() const; // Test/Tests/NewTest

    // In the order they must be created: each one's parent comes first.
    QStringList inCreationOrder() const;

    // Creates each missing folder one level deep, stopping at the first failure.
    // Gives the folders it created, in that order (none when all were there); or
    // Error::Code::CannotWrite, "The folder <native path> could not be created: <reason>."
    Expected<QStringList> ensure() const;

private:
    QString m_driveRoot;
};

} // namespace quorbel
