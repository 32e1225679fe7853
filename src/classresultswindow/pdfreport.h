#pragma once

#include "base/atomicfile.h"
#include "classresults/itemanalysis.h"
#include "classresults/resultsreader.h"

#include <QImage>

namespace quorbel {

// A printable report of one test (every test when title is empty): the score
// figures, the chart, the score bins, the attempts and the questions, laid out on
// A4 pages through Qt's printing classes and saved by the checked atomic writer.
Expected<void> writePdfReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              const QImage &chart, AttemptChoice choice = AttemptChoice::First);

} // namespace quorbel
