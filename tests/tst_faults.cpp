// Faults injected into every write path: each cell of the table runs one write in
// a child process (so that a file-size limit or another user applies to it alone)
// and checks what the user is told and what is left on disk. A write path of a
// window joins the table as one more row of writePaths().
#include "limitblock.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace quorbel;

namespace {

enum class Fault { FileSizeLimit, FullDisk, ReadOnlyFolder, TargetIsFolder, TargetIsDeviceLink };

// The system's words for each fault, one of which the user must be shown.
QStringList reasonsFor(Fault fault)
{
    switch (fault) {
    case Fault::FileSizeLimit:
        return {QStringLiteral("File too large")};
    case Fault::FullDisk:
        return {QStringLiteral("No space left on device")};
    case Fault::ReadOnlyFolder:
        return {QStringLiteral("Permission denied"), QStringLiteral("Access is denied"),
                QStringLiteral("is not writable")};
    case Fault::TargetIsFolder:
        return {QStringLiteral("Is a directory"), QStringLiteral("is a folder"),
                QStringLiteral("refers to a directory"), QStringLiteral("in the way")};
    case Fault::TargetIsDeviceLink:
        return {QStringLiteral("not an ordinary file"), QStringLiteral("in the way")};
    }
    return {};
}

// One place a write path puts a file: the folder, the file's name in it and the
// bytes already there (none: no file yet).
struct Place
{
    QString folder;
    QString fileName;
    QByteArray old;
    QString path() const { return QDir(folder).filePath(fileName); }
};

// A write path: where it writes below a root, and how to make it write there.
struct WritePath
{
    QString name;
    // The places the write may go, the intended one first, and whether the fault
    // hits them all (true) or only the intended one, leaving the others to take the write.
    std::function<QVector<Place>(const QString &root)> places;
    bool faultHitsAll = true;
    std::function<QStringList(const QString &root)> helperArgs;
    // Whether a successful write left now at a place that held old.
    std::function<bool(const QByteArray &old, const QByteArray &now)> wrote;
    // Files the write reads, put in place before any fault.
    std::function<void(const QString &root)> prepare = nullptr;
    // A window's write: on failure the window must still hold what was typed or gathered.
    bool window = false;
};

// One whole results block and nothing else: a finished one begins "BOR", a saved
// unfinished one with the question count; either ends with its one "EOR" line.
bool isOneWholeBlock(const QByteArray &bytes)
{
    return (bytes.startsWith("BOR,") || bytes.startsWith("6,")) && bytes.endsWith("\r\nEOR\r\n") &&
           bytes.count("\r\nEOR\r\n") == 1;
}

void writeOrFail(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray sampleTest()
{
    return QByteArray(
        "\"BOT\",\"Caps\",\"Question\",\"Answer\"\r\n\"1\",\"S\",\"F\",\"A\"\r\n\"EOT\",,,\r\n");
}

QVector<WritePath> writePaths()
{
    const QString resultsName = resultsFileName(helperResultsBlock());
    const QByteArray block = formatResultsBlock(helperResultsBlock()).toLatin1();
    // Whole blocks up to just short of a page, so that one more block needs space
    // that a full disk no longer has.
    const QByteArray oldBlocks = block.repeated(4096 / block.size());
    const auto resultsPlaces = [resultsName, oldBlocks](const QString &root) {
        return QVector<Place>{{QDir(root).filePath(QStringLiteral("Tests/Results")), resultsName, oldBlocks},
                              {QDir(root).filePath(QStringLiteral("Fallback")), resultsName, QByteArray()}};
    };
    const auto resultsArgs = [](const QString &root) {
        return QStringList{QStringLiteral("results"), QDir(root).filePath(QStringLiteral("Tests")),
                           QDir(root).filePath(QStringLiteral("Fallback"))};
    };
    const auto appended = [block](const QByteArray &old, const QByteArray &now) {
        return now == old + block;
    };
    const auto oneMoreBlock = [](const QByteArray &old, const QByteArray &now) {
        return now.startsWith(old) && isOneWholeBlock(now.mid(old.size()));
    };
    QVector<WritePath> paths;
    paths.append({QStringLiteral("test file"),
                  [](const QString &root) {
                      return QVector<Place>{{QDir(root).filePath(QStringLiteral("NewTest")),
                                             QStringLiteral("Caps.csv"), sampleTest()}};
                  },
                  true,
                  [](const QString &root) {
                      return QStringList{QStringLiteral("test"),
                                         QDir(root).filePath(QStringLiteral("NewTest/Caps.csv"))};
                  },
                  nullptr});
    // The windows' own saves, each driven through its window by the helper.
    const auto newTestPlaces = [](const QString &root) {
        return QVector<Place>{{QDir(root).filePath(QStringLiteral("Test/Tests/NewTest")),
                               QStringLiteral("Caps.csv"), sampleTest()}};
    };
    paths.append({QStringLiteral("test creator"), newTestPlaces, true,
                  [](const QString &root) {
                      return QStringList{QStringLiteral("creator"), root};
                  },
                  nullptr, nullptr, true});
    paths.append({QStringLiteral("combiner"), newTestPlaces, true,
                  [](const QString &root) {
                      return QStringList{QStringLiteral("combiner"), root,
                                         QDir(root).filePath(QStringLiteral("Sources/Limits.csv"))};
                  },
                  nullptr,
                  [](const QString &root) {
                      writeOrFail(QDir(root).filePath(QStringLiteral("Sources/Limits.csv")),
                                  helperTestBytes());
                  },
                  true});
    for (const bool finished : {true, false}) {
        const QString name = helperWindowResultsName(finished);
        paths.append(
            {finished ? QStringLiteral("finished test, main window")
                      : QStringLiteral("Save Test, main window"),
             [name, oldBlocks](const QString &root) {
                 return QVector<Place>{
                     {QDir(root).filePath(QStringLiteral("Tests/Results")), name, oldBlocks},
                     {QDir(root).filePath(QStringLiteral("Test/Results")), name, QByteArray()}};
             },
             false,
             [finished](const QString &root) {
                 return QStringList{finished ? QStringLiteral("finished") : QStringLiteral("savetest"), root,
                                    QDir(root).filePath(QStringLiteral("Tests"))};
             },
             oneMoreBlock,
             [](const QString &root) {
                 writeOrFail(QDir(root).filePath(QStringLiteral("Tests/Limits.csv")), helperTestBytes());
             },
             true});
        // The same write when the Results folder below the chooser's fails as well.
        WritePath both = paths.last();
        both.name += QStringLiteral(", fallback too");
        both.faultHitsAll = true;
        paths.append(both);
    }
    const QList<QPair<QString, QString>> exports{
        {QStringLiteral("attempts"), QStringLiteral("attempts.csv")},
        {QStringLiteral("questions"), QStringLiteral("questions.csv")},
        {QStringLiteral("html"), QStringLiteral("report.html")},
        {QStringLiteral("pdf"), QStringLiteral("report.pdf")}};
    for (const auto &kind : exports) {
        const QString fileName = kind.second;
        paths.append({QStringLiteral("class results export, %1").arg(kind.first),
                      [fileName](const QString &root) {
                          return QVector<Place>{{QDir(root).filePath(QStringLiteral("Exports")), fileName,
                                                 QByteArray("an earlier export\r\n")}};
                      },
                      true,
                      [kind](const QString &root) {
                          return QStringList{kind.first, QDir(root).filePath(QStringLiteral("Class")),
                                             QDir(root).filePath(QStringLiteral("Exports/") + kind.second)};
                      },
                      nullptr,
                      [resultsName, block](const QString &root) {
                          writeOrFail(QDir(root).filePath(QStringLiteral("Class/Results/") + resultsName),
                                      block);
                      },
                      true});
    }
    paths.append({QStringLiteral("results primary"), resultsPlaces, false, resultsArgs, appended});
    paths.append({QStringLiteral("results fallback"), resultsPlaces, true, resultsArgs, appended});
    paths.append(
        {QStringLiteral("folder tree"),
         [](const QString &root) {
             return QVector<Place>{
                 {QDir(root).filePath(QStringLiteral("Drive")), QStringLiteral("Test"), QByteArray()}};
         },
         true,
         [](const QString &root) {
             return QStringList{QStringLiteral("folders"), QDir(root).filePath(QStringLiteral("Drive"))};
         },
         nullptr});
    return paths;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeFailsCleanlyWithTheSystemsReason_data();
    void writeFailsCleanlyWithTheSystemsReason();
};

void TestFaults::writeFailsCleanlyWithTheSystemsReason_data()
{
    QTest::addColumn<int>("pathIndex");
    QTest::addColumn<Fault>("fault");
    const QVector<WritePath> paths = writePaths();
    const QList<QPair<Fault, const char *>> faults{{Fault::FileSizeLimit, "file-size limit"},
                                                   {Fault::FullDisk, "full disk"},
                                                   {Fault::ReadOnlyFolder, "read-only folder"},
                                                   {Fault::TargetIsFolder, "target is a folder"},
                                                   {Fault::TargetIsDeviceLink, "target links to a device"}};
    for (int p = 0; p < paths.size(); ++p) {
        for (const auto &fault : faults)
            QTest::addRow("%s, %s", qPrintable(paths.at(p).name), fault.second) << p << fault.first;
    }
}

void TestFaults::writeFailsCleanlyWithTheSystemsReason()
{
#ifdef Q_OS_UNIX
    QFETCH(int, pathIndex);
    QFETCH(Fault, fault);
    const WritePath path = writePaths().at(pathIndex);
    const bool root = geteuid() == 0;
    const bool folderTree = path.name == QStringLiteral("folder tree");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString base = dir.path();

    // A small file system of its own, mounted for the case and filled up once the
    // old files are in place.
    struct Unmount
    {
        QString at;
        ~Unmount()
        {
            if (!at.isEmpty())
                umount2(QFile::encodeName(at).constData(), MNT_DETACH);
        }
    } unmount;
    if (fault == Fault::FullDisk) {
        if (!root)
            QSKIP("a small file system of its own needs root to mount");
        base = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(base));
        if (mount("tmpfs", QFile::encodeName(base).constData(), "tmpfs", 0, "size=256k,nr_inodes=64") != 0)
            QSKIP(qPrintable(
                QStringLiteral("tmpfs cannot be mounted: %1").arg(QString::fromLocal8Bit(strerror(errno)))));
        unmount.at = base;
    }

    if (path.prepare)
        path.prepare(base);
    const QVector<Place> places = path.places(base);
    for (const Place &place : places) {
        QVERIFY(QDir().mkpath(place.folder));
        if (!place.old.isNull())
            QVERIFY(writeBytes(place.path(), place.old));
    }
    const int hit = path.faultHitsAll ? int(places.size()) : 1;
    for (int i = 0; i < hit; ++i) {
        const Place &place = places.at(i);
        if (fault == Fault::TargetIsFolder && !folderTree) {
            QFile::remove(place.path());
            QVERIFY(QDir().mkdir(place.path()));
        } else if (fault == Fault::TargetIsDeviceLink) {
            if (!root)
                QSKIP("making a device node needs root");
            const QString node = QDir(place.folder).filePath(QStringLiteral("device"));
            QVERIFY(mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
            QFile::remove(place.path());
            QVERIFY(QFile::link(node, place.path()));
        }
    }
    if (fault == Fault::TargetIsFolder && folderTree)
        QSKIP("a folder is what the folder tree makes; a file in its way is tested at start-up");

    QProcess child;
    QStringList program{QStringLiteral(QUORBEL_WRITE_HELPER)};
    if (fault == Fault::ReadOnlyFolder) {
        if (root) {
            // Root writes anywhere; the write runs as nobody instead.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("setpriv is missing, so the write cannot run as an unprivileged user");
            program = QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")} +
                      program;
            QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
            QDirIterator it(dir.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                QFile::setPermissions(it.next(), QFile::Permissions(0x7755));
        }
        // The places the fault spares stay open to the user the write runs as.
        for (int i = hit; i < places.size(); ++i)
            QVERIFY(QFile::setPermissions(places.at(i).folder, QFile::Permissions(0x7777)));
        for (int i = 0; i < hit; ++i)
            QVERIFY(QFile::setPermissions(places.at(i).folder, QFile::ReadOwner | QFile::ExeOwner |
                                                                   QFile::ReadGroup | QFile::ExeGroup |
                                                                   QFile::ReadOther | QFile::ExeOther));
    }
    if (fault == Fault::FullDisk) {
        // Fill what is left; the last write fails once the disk is full.
        QFile filler(QDir(base).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray chunk(512, 'f');
        while (filler.write(chunk) == chunk.size()) {
        }
        for (int i = 0; i < 64; ++i)
            QDir().mkdir(QDir(base).filePath(QStringLiteral("inode%1").arg(i)));
    }
    const QStringList filesBefore = filesBelow(base);

    const rlim_t limit = fault == Fault::FileSizeLimit ? 60 : RLIM_INFINITY;
    child.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit != RLIM_INFINITY) {
            rlimit l{};
            getrlimit(RLIMIT_FSIZE, &l);
            l.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &l);
        }
    });
    child.start(program.first(), program.mid(1) + path.helperArgs(base));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString where = output.section(u'\n', 0, 0);
    const QString told = output.section(u'\n', 1);

    // Where the intended place was hit, the write did not claim to go there.
    const bool mustFail = !(folderTree && fault == Fault::FileSizeLimit);
    if (mustFail && path.window)
        QVERIFY2(output.trimmed().endsWith(QStringLiteral("\nKept")), qPrintable(output));
    if (mustFail) {
        QVERIFY2(where != QStringLiteral("Primary") && where != QStringLiteral("Written"),
                 qPrintable(output));
        bool reasonShown = false;
        for (const QString &reason : reasonsFor(fault))
            reasonShown = reasonShown || told.contains(reason);
        QVERIFY2(reasonShown, qPrintable(told));
    }

    // Every old file is as it was, and nothing was left beside it but a whole
    // block where the results went instead.
    QStringList expectedFiles = filesBefore;
    for (int i = 0; i < places.size(); ++i) {
        const Place &place = places.at(i);
        const bool tookIt =
            (i == 0 && where == QStringLiteral("Primary")) || (i == 1 && where == QStringLiteral("Fallback"));
        if (i < hit && fault != Fault::TargetIsFolder && fault != Fault::TargetIsDeviceLink && !folderTree &&
            !tookIt)
            QCOMPARE(contentsOf(place.path()), place.old);
        if (tookIt) {
            QVERIFY2(path.wrote(place.old, contentsOf(place.path())), qPrintable(place.path()));
            if (place.old.isNull())
                expectedFiles << QDir(base).relativeFilePath(place.path());
        }
    }
    expectedFiles.sort();
    if (!folderTree)
        QCOMPARE(filesBelow(base), expectedFiles);
#else
    QSKIP("faults are injected with Unix means");
#endif
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
