#pragma once

#include "base/expected.h"
#include "papertest/papertest.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QVector>

class QPagedPaintDevice;

namespace quorbel {

// Lays the versions of a paper test out on device, whose page size is set already:
// per version the title, the version's name and a line for the student's name, the
// questions numbered with their lettered choices (a page break never falls inside a
// question), then its answer key from a page of its own. Every page has its number at
// the foot. The fixed texts follow the interface's language and direction; the
// test's texts each read in their own direction. False when the device could not be
// painted on at all (a printer that would not open).
bool paintPaperTest(QPagedPaintDevice &device, const QString &title, const QVector<PaperVersion> &versions);

// The page a paper test is laid out on, for a PDF and as a printer's first setting alike.
QPageLayout paperPageLayout(PaperSize size);
// The grid a paper test is laid out on. Lines fall where their heights round to on it,
// so a printer set to the same grid breaks its pages where the PDF does.
inline constexpr int kPaperDotsPerInch = 300;

// A test read and drawn into versions for paper.
struct DrawnPaperTest
{
    QString title;
    QVector<PaperVersion> versions;
};

// Reads the test at testPath and draws versions of it from seed. Fails when the test
// cannot be read or has no questions.
Expected<DrawnPaperTest> drawPaperTest(const QString &testPath, quint64 seed, int versions);

// The paper test as the bytes of a PDF on pages of the size given.
QByteArray paperTestPdf(const QString &title, const QVector<PaperVersion> &versions, PaperSize size);

// The same, saved by the checked atomic writer: a failing disk leaves any old file whole.
Expected<void> writePaperTest(const QString &path, const QString &title,
                              const QVector<PaperVersion> &versions, PaperSize size);

// Reads the test at testPath and saves versions of it, drawn from seed, as a PDF at
// pdfPath. Fails without writing anything when the test cannot be read or has no
// questions, and as writePaperTest fails.
Expected<void> printTestFile(const QString &testPath, const QString &pdfPath, quint64 seed, int versions,
                             PaperSize size);

} // namespace quorbel
