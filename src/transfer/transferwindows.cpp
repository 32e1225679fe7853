/*
 * Builds the two transfer windows. ImportTestsWindow runs the import job on picked files into one
 * folder and lists the result of each file; ExportTestWindow exports one picked test in a chosen
 * format. Each window keeps its file dialogs behind replaceable function members (pickFiles,
 * pickTest, pickTarget) that its buttons call. The work itself sits in importFiles() and
 * exportTest(), which return their outcome, so it runs without a dialog. Results and findings go
 * into a read-only plain-text report, which reportText() returns.
 */
#include "transfer/transferwindows.h"

#include "base/atomicfile.h"
#include "checker/checker.h"
#include "jobs/exportjob.h"
#include "jobs/importjob.h"
#include "toolkit/accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorbel {

namespace {

QString findingLine(const Finding &finding)
{
    const QString severity = severityName(finding.severity);
    // Only a line number above zero is shown. Without one, the text carries just severity and
    // message. Both forms are indented two spaces under their file's headline.
    if (finding.line > 0)
        //: %1 is "note", "warning" or "error"; %2 the line number in the file; %3 the message.
        return QStringLiteral("  ") + QCoreApplication::translate("Transfer", "%1: line %2: %3")
                                          .arg(severity, QString::number(finding.line), finding.message);
    //: %1 is "note", "warning" or "error"; %2 the message.
    return QStringLiteral("  ") +
           QCoreApplication::translate("Transfer", "%1: %2").arg(severity, finding.message);
}

QPlainTextEdit *reportBox(QWidget *parent, const QString &objectName)
{
    auto *report = new QPlainTextEdit(parent);
    report->setObjectName(objectName);
    report->setReadOnly(true);
    // Wrapping at the widget's width keeps long messages readable without horizontal scrolling.
    report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return report;
}

QString readFilter()
{
    //: Keep the patterns in brackets as they are.
    return QCoreApplication::translate(
        "Transfer", "Question files (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;All files (*)");
}

} // namespace

ImportTestsWindow::ImportTestsWindow(QString newTestFolder, QWidget *parent)
    : QWidget(parent), m_folder(std::move(newTestFolder))
{
    setObjectName(QStringLiteral("frmImportTests"));
    setWindowTitle(tr("Import Tests"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Pick files from Moodle (XML, GIFT, Aiken), a QTI 2.1 package, KWordQuiz "
                                "or Parley (KVTML), or Anki and Quizlet text. Each becomes a test in "
                                "%1.")
                                 .arg(QDir::toNativeSeparators(m_folder)),
                             this);
    // Plain text, so a folder name containing markup characters is shown literally.
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_report = reportBox(this, QStringLiteral("txtImportReport"));
    layout->addWidget(m_report, 1);
    auto *buttons = new QHBoxLayout;
    auto *pick = new QPushButton(tr("&Pick Files..."), this);
    pick->setObjectName(QStringLiteral("btnPickFiles"));
    auto *close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("btnCloseImport"));
    buttons->addStretch();
    buttons->addWidget(pick);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(640, 420);

    // The dialog sits behind pickFiles so it can be replaced. A cancelled dialog gives an empty
    // list, and no import runs.
    pickFiles = [this] {
        return QFileDialog::getOpenFileNames(this, tr("Import Tests"), QDir::homePath(), readFilter());
    };
    connect(pick, &QPushButton::clicked, this, [this] {
        const QStringList paths = pickFiles();
        if (!paths.isEmpty())
            importFiles(paths);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_report->setAccessibleName(tr("Import report"));
}

QStringList ImportTestsWindow::importFiles(const QStringList &paths)
{
    // One job handles all the paths. If the folder cannot be made, no file is reported and an
    // empty list is returned.
    const ImportOutcome outcome = runImportJob(ImportRequest{paths, m_folder});
    if (!outcome.folderMade) {
        m_report->setPlainText(writeErrorText(m_folder, tr("the folder cannot be made")));
        return {};
    }
    QStringList report;
    // A blank line after each file's lines separates the files in the report.
    for (const ImportedFile &file : outcome.files)
        report << importLines(file) << QString();
    m_report->setPlainText(report.join(u'\n'));
    // The report covers every file, whatever its result. The return value is whatever
    // outcome.written() gives.
    return outcome.written();
}

QStringList ImportTestsWindow::importLines(const ImportedFile &file) const
{
    const QString name = QFileInfo(file.source).fileName();
    QStringList lines;
    // NotRead and NotWritten return a single line with the reason and no findings. The other
    // results list their findings under the headline.
    switch (file.result) {
    case ImportedFile::Result::NotRead:
    case ImportedFile::Result::NotWritten:
        //: %1 is a file name, %2 the reason.
        return {tr("%1: not imported. %2").arg(name, file.reason)};
    case ImportedFile::Result::NoQuestions:
        lines << tr("%1: no question fits a Quorbel test; nothing written.").arg(name);
        break;
    case ImportedFile::Result::CannotBeTaken:
        // %n takes questionCount and picks the plural form; %1 then takes the file name.
        lines << tr("%1: not imported. The %n question(s) kept make no test a student can take.", nullptr,
                    file.questionCount)
                     .arg(name);
        break;
    case ImportedFile::Result::Written:
        lines << tr("%1 \u2192 %2: %n question(s) kept.", nullptr, file.questionCount)
                     .arg(name, QFileInfo(file.target).fileName());
        break;
    }
    for (const Finding &finding : file.findings)
        lines << findingLine(finding);
    return lines;
}

QString ImportTestsWindow::reportText() const
{
    return m_report->toPlainText();
}

ExportTestWindow::ExportTestWindow(QString testsFolder, std::function<quint64()> seed, QWidget *parent)
    : QWidget(parent), m_testsFolder(std::move(testsFolder)), m_seed(std::move(seed))
{
    setObjectName(QStringLiteral("frmExportTest"));
    setWindowTitle(tr("Export Test"));
    auto *layout = new QVBoxLayout(this);
    auto *testRow = new QHBoxLayout;
    m_testLabel = new QLabel(tr("No test picked."), this);
    m_testLabel->setObjectName(QStringLiteral("lblExportTest"));
    m_testLabel->setTextFormat(Qt::PlainText);
    auto *pick = new QPushButton(tr("Pick &Test..."), this);
    pick->setObjectName(QStringLiteral("btnPickTest"));
    testRow->addWidget(m_testLabel, 1);
    testRow->addWidget(pick);
    layout->addLayout(testRow);
    auto *formatRow = new QHBoxLayout;
    auto *formatLabel = new QLabel(tr("&Format:"), this);
    m_formats = new QComboBox(this);
    m_formats->setObjectName(QStringLiteral("cmbExportFormat"));
    // Every format except Format::Quorbel is offered. Each item's data is the format as an int,
    // which chosenFormat() converts back and setFormat() searches for.
    for (Format format : allFormats())
        if (format != Format::Quorbel)
            m_formats->addItem(formatTitle(format), int(format));
    formatLabel->setBuddy(m_formats);
    m_matching = new QCheckBox(tr("&Matching questions, one per stationary part (Moodle XML, GIFT)"), this);
    m_matching->setObjectName(QStringLiteral("chkMatching"));
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(m_formats, 1);
    layout->addLayout(formatRow);
    layout->addWidget(m_matching);
    m_report = reportBox(this, QStringLiteral("txtExportReport"));
    layout->addWidget(m_report, 1);
    auto *buttons = new QHBoxLayout;
    m_export = new QPushButton(tr("&Export..."), this);
    m_export->setObjectName(QStringLiteral("btnExport"));
    // Stays disabled until a test is picked by the dialog or set by exportTest().
    m_export->setEnabled(false);
    auto *close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("btnCloseExport"));
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(640, 380);
    nameComboBox(m_formats, tr("Format"));
    m_report->setAccessibleName(tr("Export report"));
    m_testLabel->setAccessibleDescription(tr("The test to export"));

    const auto updateMatching = [this] {
        const Format format = chosenFormat();
        // Matching is offered only for Moodle XML and GIFT. This runs once now for the first
        // format, and again on each change.
        m_matching->setEnabled(format == Format::MoodleXml || format == Format::Gift);
    };
    updateMatching();
    connect(m_formats, &QComboBox::currentIndexChanged, this, updateMatching);

    pickTest = [this] {
        return QFileDialog::getOpenFileName(this, tr("Export Test"), m_testsFolder, tr("Tests (*.csv)"));
    };
    pickTarget = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Export Test"), suggested);
    };
    connect(pick, &QPushButton::clicked, this, [this] {
        const QString path = pickTest();
        if (path.isEmpty())
            return;
        m_testPath = path;
        m_testLabel->setText(QDir::toNativeSeparators(path));
        m_export->setEnabled(true);
    });
    connect(m_export, &QPushButton::clicked, this, [this] {
        // The save dialog is offered a path suggested from the test, the chosen format and the
        // home folder. A cancelled dialog gives an empty target, and nothing is exported.
        const QString target = pickTarget(suggestedExportPath(m_testPath, chosenFormat(), QDir::homePath()));
        if (!target.isEmpty())
            exportTest(m_testPath, target);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void ExportTestWindow::setFormat(Format format)
{
    // A format with no item in the list, Format::Quorbel among them, leaves the current choice
    // unchanged.
    const int index = m_formats->findData(int(format));
    if (index >= 0)
        m_formats->setCurrentIndex(index);
}

void ExportTestWindow::setMatching(bool matching)
{
    m_matching->setChecked(matching);
}

Format ExportTestWindow::chosenFormat() const
{
    return Format(m_formats->currentData().toInt());
}

bool ExportTestWindow::exportTest(const QString &testPath, const QString &outPath)
{
    // The test is recorded as picked, so a call from code leaves the window as if the user had
    // picked it.
    m_testPath = testPath;
    m_testLabel->setText(QDir::toNativeSeparators(testPath));
    m_export->setEnabled(true);
    ExportRequest request{testPath, outPath, chosenFormat(), ExportOptions{}};
    // Without a seed function, the seed is 1.
    request.options.seed = m_seed ? m_seed() : 1;
    // A checked box counts only while the format allows matching. Switching to another format
    // after checking it exports without matching.
    request.options.matching = m_matching->isEnabled() && m_matching->isChecked();
    const ExportOutcome outcome = runExportJob(request);
    if (outcome.error) {
        // On error only the job's message is shown, and the findings are not.
        m_report->setPlainText(outcome.error->message);
        return false;
    }
    // The headline names the test file, the output path in native form and the format's title. %n
    // takes the number of questions written.
    QStringList report{tr("%1 \u2192 %2 (%3): %n question(s) written.", nullptr, outcome.questionsWritten)
                           .arg(QFileInfo(testPath).fileName(), QDir::toNativeSeparators(outPath),
                                formatTitle(chosenFormat()))};
    for (const Finding &finding : outcome.findings)
        report << findingLine(finding);
    m_report->setPlainText(report.join(u'\n'));
    return true;
}

QString ExportTestWindow::reportText() const
{
    return m_report->toPlainText();
}

} // namespace quorbel
