/*
 * Lets the user pick a test, draw paper versions of it from a seed, and either save them as a PDF
 * or send them to a printer, with each outcome shown in the status label. The constructor builds
 * the widgets, picks the locale's default paper size, draws a first seed and installs the three
 * dialog callbacks, which the buttons call at each click. Picking a test only records its path and
 * enables the outputs. The test is read when printTest or printToPrinter runs, and each takes
 * versions, seed and paper size from the widgets at that moment.
 */
#include "printing/printtestwindow.h"

#include "printing/paperpdf.h"
#include "toolkit/accessibility.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorbel {

namespace {

// Seeds are kept to nine digits in the window: short enough to note down and type again.
constexpr int kLargestSeed = 999999999;

} // namespace

// testsFolder is where the test picker opens; seed supplies raw numbers that drawSeed folds into
// the window's range, and may be empty.
PrintTestWindow::PrintTestWindow(QString testsFolder, std::function<quint64()> seed, QWidget *parent)
    : QWidget(parent), m_testsFolder(std::move(testsFolder)), m_seed(std::move(seed))
{
    setObjectName(QStringLiteral("frmPrintTest"));
    setWindowTitle(tr("Print Test"));
    auto *layout = new QVBoxLayout(this);
    auto *testRow = new QHBoxLayout;
    m_testLabel = new QLabel(tr("No test picked."), this);
    m_testLabel->setObjectName(QStringLiteral("lblPrintTest"));
    m_testLabel->setTextFormat(Qt::PlainText);
    auto *pick = new QPushButton(tr("Pick &Test..."), this);
    pick->setObjectName(QStringLiteral("btnPickPrintTest"));
    testRow->addWidget(m_testLabel, 1);
    testRow->addWidget(pick);
    layout->addLayout(testRow);

    auto *form = new QFormLayout;
    m_versions = new QSpinBox(this);
    m_versions->setObjectName(QStringLiteral("spnVersions"));
    // The same bounds paperVersions clamps a count to, so the number shown is the number drawn.
    m_versions->setRange(1, kMaxPaperVersions);
    m_versions->setToolTip(
        tr("Each version has its own order of questions and choices, and its own answer key."));
    form->addRow(tr("&Versions:"), m_versions);
    auto *seedRow = new QHBoxLayout;
    m_seedBox = new QSpinBox(this);
    m_seedBox->setObjectName(QStringLiteral("spnSeed"));
    // Zero is kept out: setSeed lifts it to 1, and drawSeed never yields it.
    m_seedBox->setRange(1, kLargestSeed);
    m_seedBox->setToolTip(tr("The same seed prints the same versions again."));
    auto *newSeed = new QPushButton(tr("&New Seed"), this);
    newSeed->setObjectName(QStringLiteral("btnNewSeed"));
    seedRow->addWidget(m_seedBox, 1);
    seedRow->addWidget(newSeed);
    // A row whose field is a layout gets no buddy of its own.
    auto *seedLabel = new QLabel(tr("S&eed:"), this);
    seedLabel->setBuddy(m_seedBox);
    form->addRow(seedLabel, seedRow);
    m_paperSizes = new QComboBox(this);
    m_paperSizes->setObjectName(QStringLiteral("cmbPaperSize"));
    for (const PaperSize size : {PaperSize::A4, PaperSize::Letter})
        m_paperSizes->addItem(paperSizeName(size), int(size));
    form->addRow(tr("&Paper:"), m_paperSizes);
    layout->addLayout(form);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPrintStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status, 1);

    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(tr("&Save PDF..."), this);
    m_save->setObjectName(QStringLiteral("btnSavePdf"));
    // Both outputs stay disabled until setTest records a path.
    m_save->setEnabled(false);
    // "&Paper:" has the P already.
    m_print = new QPushButton(tr("P&rint..."), this);
    m_print->setObjectName(QStringLiteral("cmdPrintToPrinter"));
    m_print->setEnabled(false);
    auto *close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("btnClosePrint"));
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(520, 260);
    nameComboBox(m_paperSizes, tr("Paper"));
    m_versions->setAccessibleName(tr("Versions"));
    m_seedBox->setAccessibleName(tr("Seed"));
    m_status->setAccessibleName(tr("Printing report"));
    m_testLabel->setAccessibleDescription(tr("The test to print"));

    // Letter for a United States or Canada locale, A4 otherwise; the seed box is then filled
    // before any button can be used.
    setPaperSize(defaultPaperSize(QLocale::system()));
    drawSeed();

    // The dialogs are members called at click time, so one assigned after construction replaces
    // these.
    pickTest = [this] {
        return QFileDialog::getOpenFileName(this, tr("Print Test"), m_testsFolder, tr("Tests (*.csv)"));
    };
    pickTarget = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Print Test"), suggested, tr("PDF files (*.pdf)"));
    };
    pickPrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("Print Test"));
        // The papers are painted whole: a range or a selection would be ignored.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    };
    connect(pick, &QPushButton::clicked, this, [this] {
        // A cancelled picker returns an empty path, which keeps the previous test.
        const QString path = pickTest();
        if (path.isEmpty())
            return;
        setTest(path);
    });
    connect(newSeed, &QPushButton::clicked, this, &PrintTestWindow::drawSeed);
    connect(m_save, &QPushButton::clicked, this, [this] {
        // Suggested in the home folder under the test's name with only its last suffix swapped,
        // e.g. Quiz.v2.csv becomes Quiz.v2.pdf.
        const QString suggested =
            QDir(QDir::homePath())
                .filePath(QFileInfo(m_testPath).completeBaseName() + QStringLiteral(".pdf"));
        const QString target = pickTarget(suggested);
        if (!target.isEmpty())
            printTest(m_testPath, target);
    });
    connect(m_print, &QPushButton::clicked, this, [this] { printToPrinter(m_testPath); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void PrintTestWindow::drawSeed()
{
    // Folds any 64-bit number into 1..999999999: 0 gives 1, 999999998 gives 999999999 and
    // 999999999 wraps to 1. Without a seed source the fixed 1 gives seed 2.
    const quint64 drawn = m_seed ? m_seed() : 1;
    setSeed(drawn % kLargestSeed + 1);
}

void PrintTestWindow::setTest(const QString &testPath)
{
    // The file is not checked here: an unreadable test is reported only when it is printed.
    m_testPath = testPath;
    m_testLabel->setText(QDir::toNativeSeparators(testPath));
    m_save->setEnabled(true);
    m_print->setEnabled(true);
}

bool PrintTestWindow::printTest(const QString &testPath, const QString &outPath)
{
    // Recorded first, so the label and buttons follow this path even when printing fails.
    setTest(testPath);
    const PaperSize size = PaperSize(m_paperSizes->currentData().toInt());
    // Seed and count come from the widgets, so the report below names the ones the PDF was drawn
    // with.
    const Expected<void> printed = printTestFile(testPath, outPath, seed(), m_versions->value(), size);
    if (!printed) {
        m_status->setText(printed.error().message);
        return false;
    }
    //: %1 is the PDF's path, %2 A4 or Letter, %3 the seed the versions were drawn from.
    m_status->setText(
        tr("%n version(s) printed to %1 on %2, seed %3.", nullptr, m_versions->value())
            .arg(QDir::toNativeSeparators(outPath), paperSizeName(size), QString::number(seed())));
    return true;
}

bool PrintTestWindow::printToPrinter(const QString &testPath)
{
    setTest(testPath);
    // Read before the dialog: a test that cannot be printed needs no printer picked.
    const Expected<DrawnPaperTest> drawn = drawPaperTest(testPath, seed(), m_versions->value());
    if (!drawn) {
        m_status->setText(drawn.error().message);
        return false;
    }
    // The page layout is the PDF's, so paper size and margins match a saved copy.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(paperPageLayout(PaperSize(m_paperSizes->currentData().toInt())));
    // Where the platform's printer takes it (most do not on Windows and macOS).
    printer.setResolution(kPaperDotsPerInch);
    printer.setDocName(drawn->title);
    printer.setCreator(QStringLiteral("Quorbel"));
    // A cancelled dialog, or no pickPrinter at all, returns false and leaves the status as it was.
    if (!pickPrinter || !pickPrinter(printer))
        return false;
    // When the dialog was told to print to a file, the report names that file instead of the
    // printer.
    const QString target = printer.outputFileName().isEmpty()
                               ? printer.printerName()
                               : QDir::toNativeSeparators(printer.outputFileName());
    // A painter that would not start and a printer left in its error state are both reported as
    // one failed print.
    if (!paintPaperTest(printer, drawn->title, drawn->versions) ||
        printer.printerState() == QPrinter::Error) {
        //: %1 is the printer's name, or the file the print dialog was told to print to.
        m_status->setText(tr("The test could not be printed on %1.").arg(target));
        return false;
    }
    //: %1 is the printer's name (or the file printed to), %2 the seed the versions were drawn from.
    m_status->setText(tr("%n version(s) sent to %1, seed %2.", nullptr, m_versions->value())
                          .arg(target, QString::number(seed())));
    return true;
}

QString PrintTestWindow::statusText() const
{
    return m_status->text();
}

void PrintTestWindow::setVersions(int versions)
{
    m_versions->setValue(versions);
}

void PrintTestWindow::setSeed(quint64 seed)
{
    // Clamped before the cast, so 0 shows as 1 and anything above 999999999 as 999999999, both
    // within an int.
    m_seedBox->setValue(static_cast<int>(std::clamp<quint64>(seed, 1, kLargestSeed)));
}

quint64 PrintTestWindow::seed() const
{
    // Reads the box, so a seed typed by hand is the one used.
    return static_cast<quint64>(m_seedBox->value());
}

void PrintTestWindow::setPaperSize(PaperSize size)
{
    // findData gives -1 for a size with no item, which leaves the current choice unchanged.
    const int index = m_paperSizes->findData(int(size));
    if (index >= 0)
        m_paperSizes->setCurrentIndex(index);
}

} // namespace quorbel
