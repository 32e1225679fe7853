#include "chooser/loadtestfile.h"

#include "base/textcodec.h"
#include "checker/checker.h"
#include "classresults/classexport.h"
#include "environment/foldertree.h"
#include "quiz/testloader.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"
#include "toolkit/screenfit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace quorbel {

namespace {
// Whether the file at path is a table a Class Results export wrote: named
// "<title> attempts.csv" or "<title> questions.csv", as the export suggests, and
// beginning with that table's title row. A test of such a name begins with BOT and
// is no export.
bool isClassExportFile(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!name.endsWith(QLatin1String(" attempts.csv"), Qt::CaseInsensitive) &&
        !name.endsWith(QLatin1String(" questions.csv"), Qt::CaseInsensitive))
        return false;
    // Only an ordinary file is opened: a pipe would wait for a writer.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // The title rows are short ASCII, the same bytes in either encoding an export is saved in.
    QByteArray head = file.read(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const qsizetype lineEnd = head.indexOf("\r\n");
    if (lineEnd < 0)
        return false;
    const QByteArray firstRow = head.first(lineEnd + 2);
    // Without rows, each table is its title row alone.
    return firstRow == toWindows1252(attemptsCsv({})) || firstRow == toWindows1252(questionsCsv({}));
}
} // namespace

LoadTestFile::LoadTestFile(const FolderTree &tree, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("LoadTestFile"));
    setWindowTitle(tr("Load Test File"));
    setFixedSize(twips(3735), twips(6930));
    setEnabled(false);
    centreOnScreen(this);

    m_warning = makeLabel(this, QStringLiteral("Label3"), tr("IMPORTANT"), twipsRect(0, 0, 3735, 375),
                          comicFont(12, true, true), Qt::AlignCenter);
    setTextColor(m_warning, colors::buttonText());
    // Made for a narrower font than the substitutes: written smaller rather than wrapped.
    fitTextToLabel(makeLabel(this, QStringLiteral("Label2"),
                             tr("Any test currently in progress will be lost."), twipsRect(0, 480, 3735, 375),
                             sansFont(9.75), Qt::AlignCenter));
    auto *browser = new FileBrowser(
        tree.driveRoot(), QStringLiteral("*.csv"), this,
        {twipsRect(0, 960, 3735, 315), twipsRect(0, 1320, 3735, 2340), twipsRect(0, 4080, 3735, 2820)});
    makeLabel(this, QStringLiteral("Label1"), tr("Test File Listings (*.csv)"), twipsRect(0, 3720, 3735, 375),
              sansFont(12, true), Qt::AlignCenter);
    m_drives = browser->driveList();
    m_folders = browser->folderList();
    m_files = browser->fileList();
    // A table exported from Class Results is a CSV file but no test; it may well be
    // saved among the tests, and is no file for a student to pick.
    m_files->setFileFilter([](const QString &path) { return !isClassExportFile(path); });

    m_blinkTimer = makeTimer(this, QStringLiteral("Timer1"), 1000);
    connect(m_blinkTimer, &QTimer::timeout, this, &LoadTestFile::blink);
    connect(m_files, &FileList::filePicked, this, &LoadTestFile::onFilePicked);

    // Start folder: the tree's Tests folder, which start-up has created.
    m_folders->setPath(tree.tests());
    m_folders->setEnabled(true);
    m_startFolder = QDir::toNativeSeparators(tree.tests() + QLatin1Char('/'));
    m_files->setEnabled(true);
    m_files->setPath(tree.tests());
    m_blinkTimer->start();
    fitWindowToScreen(this);
}

void LoadTestFile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LoadTestFile::showEvent(QShowEvent *event)
{
    m_files->refresh();
    QWidget::showEvent(event);
}

QString LoadTestFile::currentFolder() const
{
    return m_folders->path();
}

QString LoadTestFile::selectedFileName() const
{
    return m_files->selectedFileName();
}

void LoadTestFile::blink()
{
    setTextColor(m_warning,
                 textColor(m_warning) == colors::buttonText() ? colors::red() : colors::buttonText());
}

void LoadTestFile::onFilePicked(const QString &fileName)
{
    const QString path = QDir(m_files->path()).filePath(fileName);
    // The file is read now, once: the loader and, for a refused test, the checker
    // take these bytes instead of reading it again. Of a test with more questions
    // than the loader keeps only the beginning is held. A file too large to load is
    // checked from its beginning, and refused by the loader as before.
    TestFileBytes picked = readTestFileBeginning(path, MaximumQuestions);
    const Expected<void> begins = picked.error && picked.error->code == Error::Code::TooLarge
                                      ? checkBeginRecord(path)
                                      : checkBeginRecord(picked);
    // Anything that is not a test, or cannot even be read, is passed over in silence,
    // unless it looks like a test a spreadsheet made: then the user learns why not.
    if (!begins) {
        if (const std::optional<QString> problem = spreadsheetTestProblem(path))
            Q_EMIT fileRefused(
                //: %1 is a file's path, %2 the reason, a full sentence.
                tr("\u201C%1\u201D cannot be taken as a test. %2")
                    .arg(QDir::toNativeSeparators(path), *problem));
        return;
    }
    m_picked = std::move(picked);
    setEnabled(false);
    hide();
    // The name picked, not the selection: Enter on a file that has the focus frame
    // but is not selected picks it too.
    Q_EMIT testPicked(currentFolder(), fileName);
}

} // namespace quorbel
