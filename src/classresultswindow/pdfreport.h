#pragma once

#include "classresults/resultsreader.h"
#include "testfile/testfile.h"

#include <QImage>

namespace quorbel {

// A printable report of one test (every test when title is empty): the score
// figures, the chart, the score bins, the attempts and the questions, laid out on
// A4 pages through Qt's printing classes and saved by the checked atomic writer.
WriteResult writePdfReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                           const QImage &chart);

} // namespace quorbel
