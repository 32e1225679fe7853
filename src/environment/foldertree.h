#pragma once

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

    struct EnsureResult
    {
        bool ok = true;
        QStringList created;
        QString failedFolder; // native path of the folder that could not be made
        QString reason;
    };
    // Creates each missing folder one level deep, stopping at the first failure.
    EnsureResult ensure() const;

private:
    QString m_driveRoot;
};

} // namespace quorbel
