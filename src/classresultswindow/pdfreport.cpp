#include "classresultswindow/pdfreport.h"

#include "classresults/classexport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace quorbel {

Expected<void> writePdfReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              const QImage &chart, AttemptChoice choice)
{
    QTextDocument document;
    HtmlReportOptions options;
    options.choice = choice;
    if (!chart.isNull()) {
        options.chartImage = QStringLiteral("quorbel-chart.png");
        document.addResource(QTextDocument::ImageResource, QUrl(options.chartImage), chart);
    }
    document.setHtml(htmlReport(attempts, title, options));

    // The page is laid out in memory first, so a failing disk can only stop the
    // checked write, which leaves any old report whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(
            QStringLiteral("Class results: %1").arg(title.isEmpty() ? QStringLiteral("All tests") : title));
        writer.setCreator(QStringLiteral("Quorbel"));
        writer.setResolution(150);
        document.print(&writer);
    }
    buffer.close();
    return saveFileAtomically(path, buffer.data());
}

} // namespace quorbel
