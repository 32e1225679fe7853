#pragma once

#include "base/atomicfile.h"
#include "classresults/resultsreader.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace quorbel {

// Draws the score chart into target on painter, in the painter's own terms, so a
// chart drawn on a PDF page stays lines and text at any zoom.
using ChartPainter = std::function<void(QPainter &painter, const QRectF &target)>;

// A printable report of one test (every test when title is empty): the score
// figures, the chart, the score bins, the attempts and the questions, laid out on
// A4 pages (a page break falls between lines and table rows, each table's title
// row repeats on the pages it runs onto) and saved by the checked atomic writer.
// Without drawChart the report has no chart.
Expected<void> writePdfReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              const ChartPainter &drawChart);

} // namespace quorbel
