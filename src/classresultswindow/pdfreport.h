#pragma once

#include "base/atomicfile.h"
#include "classresults/itemanalysis.h"
#include "results/resultsreader.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

#include <functional>

class QFontMetricsF;
class QPainter;

namespace quorbel {

// Draws the score chart into target on painter, in the painter's own terms, so a
// chart drawn on a PDF page stays lines and text at any zoom.
using ChartPainter = std::function<void(QPainter &painter, const QRectF &target)>;

// A printable report of one test (every test when title is empty): the score
// figures, the chart, the score bins, the attempts and the questions, laid out on
// A4 pages (a page break falls between lines and table rows, each table's title
// row repeats on the pages it runs onto) and saved by the checked atomic writer.
// Without drawChart the report has no chart. untitled as in HtmlReportOptions.
Expected<void> writePdfReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              const ChartPainter &drawChart, AttemptChoice choice = AttemptChoice::First,
                              bool untitled = false);

// A cell of the report as the interface's locale writes it: a range of scores in the
// figures of the files; any other cell as it is.
QString cellInLocale(const QString &cell);

// The widths of a table's columns (rows[0] is its title row) that keep every word
// whole: each column at least as wide as its longest word plus padding on both
// sides, the rest of width shared by how much more each column would take to hold
// its longest cell on one line. Columns that all fit on one line get just that. When
// the longest words alone are wider than width, the sum is wider too.
QVector<double> wholeWordColumnWidths(const QVector<QStringList> &rows, const QFontMetricsF &metrics,
                                      double padding, double width);

} // namespace quorbel
