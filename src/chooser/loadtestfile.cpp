#include "chooser/loadtestfile.h"

#include "app/program.h"
#include "mainwindow/quorbelwindow.h"
#include "testfile/testfile.h"
#include "toolkit/controls.h"
#include "toolkit/filelists.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

namespace quorbel {

LoadTestFile::LoadTestFile(Program &program, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_program(program)
{
    setObjectName(QStringLiteral("LoadTestFile"));
    setWindowTitle(QStringLiteral("Load Test File"));
    setFixedSize(twips(3735), twips(6930));
    setEnabled(false);
    centreOnScreen(this);

    m_label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("IMPORTANT"),
                         twipsRect(0, 0, 3735, 375), comicFont(12, true, true), Qt::AlignCenter);
    setTextColor(m_label3, colors::buttonText());
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Any test currently in progress will be lost."),
              twipsRect(0, 480, 3735, 375), sansFont(9.75), Qt::AlignCenter);
    const QString driveRoot = program.tree().driveRoot();
    m_drive1 = new DriveList(driveRoot, this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->setGeometry(twipsRect(0, 960, 3735, 315));
    m_dir1 = new FolderList(driveRoot, this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->setGeometry(twipsRect(0, 1320, 3735, 2340));
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Test File Listings (*.csv)"),
              twipsRect(0, 3720, 3735, 375), sansFont(12, true), Qt::AlignCenter);
    m_file1 = new FileList(QStringLiteral("*.csv"), this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(twipsRect(0, 4080, 3735, 2820));
    for (QWidget *list :
         {static_cast<QWidget *>(m_drive1), static_cast<QWidget *>(m_dir1), static_cast<QWidget *>(m_file1)})
        setBackground(list, colors::buttonFace());

    m_timer1 = makeTimer(this, QStringLiteral("Timer1"), 1000);
    connect(m_timer1, &QTimer::timeout, this, &LoadTestFile::blink);
    followDrives(m_drive1, m_dir1);
    connect(m_dir1, &FolderList::pathChanged, m_file1, &FileList::setPath);
    connect(m_file1, &FileList::filePicked, this, &LoadTestFile::onFilePicked);

    // Start folder: the tree's Tests folder, which start-up has created.
    m_dir1->setPath(program.tree().tests());
    m_dir1->setEnabled(true);
    m_testlocation = QDir::toNativeSeparators(program.tree().tests() + QLatin1Char('/'));
    m_file1->setEnabled(true);
    m_file1->setPath(program.tree().tests());
    m_timer1->start();
}

QString LoadTestFile::currentFolder() const
{
    return m_dir1->path();
}

QString LoadTestFile::selectedFileName() const
{
    return m_file1->selectedFileName();
}

void LoadTestFile::blink()
{
    setTextColor(m_label3,
                 textColor(m_label3) == colors::buttonText() ? colors::red() : colors::buttonText());
}

void LoadTestFile::onFilePicked(const QString &fileName)
{
    const QString path = QDir(m_file1->path()).filePath(fileName);
    // Anything that is not a test, or cannot even be read, is passed over in silence.
    if (checkBeginRecord(path) != ReadStatus::Ok)
        return;
    setEnabled(false);
    hide();
    QuorbelWindow *main = m_program.mainWindow();
    if (!main)
        return;
    if (main->questionNumberCaption().isEmpty()) {
        main->loadTest();
    } else {
        main->timer4()->start();
        main->load();
    }
}

} // namespace quorbel
