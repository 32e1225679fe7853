#include "classresultswindow/pdfreport.h"

#include "classresults/classexport.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <numeric>

namespace quorbel {

namespace {

const QString chartPlaceName = QStringLiteral("quorbel-chart");
// The chart is as wide as the text and a little more than half as high.
constexpr double chartAspect = 0.58;
constexpr double smallestTablePoints = 6.0;

// The report's parts in reading order, as the HTML page has them: the page is the one
// source of what the report says, and the PDF lays it out itself so that it controls
// where pages break and how cells wrap.
struct Part
{
    enum Kind { Paragraph, Chart, Table } kind = Paragraph;
    int headingLevel = 0;
    QString text;
    QVector<QStringList> rows; // a table's rows, its title row first
};

QString cellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText().simplified();
}

} // namespace

QString cellInLocale(const QString &cell)
{
    // The page writes its score ranges as the files' figures are written; its dates are
    // in the interface's locale already.
    static const QRegularExpression range(QStringLiteral("^(\\d+) - (\\d+\\.99|100)$"));
    const QRegularExpressionMatch bounds = range.match(cell);
    if (bounds.hasMatch()) {
        QLocale figures;
        figures.setNumberOptions(QLocale::OmitGroupSeparator);
        const auto shown = [&figures](const QString &number) {
            const qsizetype point = number.indexOf(u'.');
            return figures.toString(number.toDouble(), 'f', point < 0 ? 0 : int(number.size() - point - 1));
        };
        return shown(bounds.captured(1)) + QStringLiteral(" - ") + shown(bounds.captured(2));
    }
    return cell;
}

namespace {

QVector<Part> reportParts(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QVector<Part> parts;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            Part part;
            part.kind = Part::Table;
            for (int r = 0; r < table->rows(); ++r) {
                QStringList row;
                for (int c = 0; c < table->columns(); ++c)
                    row.append(cellInLocale(cellText(table->cellAt(r, c))));
                part.rows.append(row);
            }
            parts.append(part);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        bool chart = false;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            chart = chart || fragment.fragment().charFormat().toImageFormat().name() == chartPlaceName;
        Part part;
        part.kind = chart ? Part::Chart : Part::Paragraph;
        part.headingLevel = block.blockFormat().headingLevel();
        part.text = block.text().simplified();
        if (chart || !part.text.isEmpty())
            parts.append(part);
    }
    return parts;
}

// Lays the parts out on the writer's pages, top to bottom, a new page where the next
// line, chart or table row would not fit whole.
class PageFlow
{
public:
    PageFlow(QPdfWriter &writer, QPainter &painter, const ChartPainter &drawChart)
        : m_writer(writer), m_painter(painter), m_drawChart(drawChart),
          m_body(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size())
    {
    }

    void add(const Part &part, const Part *next)
    {
        switch (part.kind) {
        case Part::Paragraph:
            paragraph(part, next);
            break;
        case Part::Chart:
            chart();
            break;
        case Part::Table:
            table(part.rows);
            break;
        }
    }

private:
    double points(double size) const { return size * m_writer.resolution() / 72.0; }

    QFont font(double pointSize, bool bold = false) const
    {
        QFont made(QStringLiteral("sans-serif"));
        made.setPointSizeF(pointSize);
        made.setBold(bold);
        return made;
    }

    void newPage()
    {
        m_writer.newPage();
        m_y = 0;
    }

    // Makes room for height on this page, or goes on to the next one.
    void room(double height)
    {
        if (m_y > 0 && m_y + height > m_body.height())
            newPage();
    }

    void paragraph(const Part &part, const Part *next)
    {
        const double size = part.headingLevel == 1 ? 18 : part.headingLevel == 2 ? 13 : 10;
        const QFont used = font(size, part.headingLevel > 0);
        m_painter.setFont(used);
        const QRectF needed = m_painter.boundingRect(QRectF(0, 0, m_body.width(), 1e6),
                                                     Qt::TextWordWrap | Qt::AlignLeft, part.text);
        const double before = m_y > 0 ? points(size * (part.headingLevel > 0 ? 0.9 : 0.5)) : 0;
        // A heading stays with the start of what it heads.
        double keep = 0;
        if (part.headingLevel > 0 && next)
            keep = next->kind == Part::Chart   ? chartHeight()
                   : next->kind == Part::Table ? tableStartHeight(next->rows)
                                               : points(40);
        room(before + needed.height() + keep);
        if (m_y > 0)
            m_y += before;
        // Measuring the table ahead set the painter's font to the table's.
        m_painter.setFont(used);
        m_painter.drawText(QRectF(0, m_y, m_body.width(), needed.height()), Qt::TextWordWrap | Qt::AlignLeft,
                           part.text);
        m_y += needed.height();
    }

    double chartHeight() const { return m_body.width() * chartAspect; }

    void chart()
    {
        if (!m_drawChart)
            return;
        const double gap = points(8);
        room(gap + chartHeight());
        m_y += m_y > 0 ? gap : 0;
        m_painter.save();
        m_drawChart(m_painter, QRectF(0, m_y, m_body.width(), chartHeight()));
        m_painter.restore();
        m_y += chartHeight();
    }

    // How a table is set: its type size and column widths.
    struct TableLayout
    {
        double size = 8;
        QVector<double> widths;
    };

    TableLayout layOutTable(const QVector<QStringList> &rows) const
    {
        // Smaller type for a table whose longest words would not fit side by side.
        TableLayout layout;
        for (;; layout.size -= 0.5) {
            const QFontMetricsF metrics(font(layout.size, true), &m_writer);
            layout.widths = wholeWordColumnWidths(rows, metrics, points(2.5), m_body.width());
            if (std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0) <= m_body.width() + 0.5 ||
                layout.size <= smallestTablePoints)
                break;
        }
        return layout;
    }

    double rowHeight(const QStringList &row, const QFont &used, const TableLayout &layout)
    {
        const double padding = points(2.5);
        m_painter.setFont(used);
        double height = 0;
        for (qsizetype c = 0; c < layout.widths.size() && c < row.size(); ++c) {
            const QRectF cell = m_painter.boundingRect(QRectF(0, 0, layout.widths[c] - 2 * padding, 1e6),
                                                       Qt::TextWordWrap | Qt::AlignLeft, row.at(c));
            height = std::max(height, cell.height());
        }
        return height + 2 * padding;
    }

    // The gap before a table, its title row and its first row: what must stand on
    // one page with the table's heading.
    double tableStartHeight(const QVector<QStringList> &rows)
    {
        if (rows.isEmpty())
            return 0;
        const TableLayout layout = layOutTable(rows);
        return points(6) + rowHeight(rows.first(), font(layout.size, true), layout) +
               (rows.size() > 1 ? rowHeight(rows.at(1), font(layout.size), layout) : 0);
    }

    void table(const QVector<QStringList> &rows)
    {
        if (rows.isEmpty())
            return;
        const TableLayout layout = layOutTable(rows);
        const QVector<double> &widths = layout.widths;
        const double padding = points(2.5);
        const QFont titleFont = font(layout.size, true);
        const QFont cellFont = font(layout.size);
        const double titleHeight = rowHeight(rows.first(), titleFont, layout);
        const auto drawRow = [&](const QStringList &row, const QFont &used, double height, bool title) {
            m_painter.setFont(used);
            double x = 0;
            for (qsizetype c = 0; c < widths.size(); ++c) {
                const QRectF cell(x, m_y, widths[c], height);
                if (title)
                    m_painter.fillRect(cell, QColor(0xdd, 0xdd, 0xdd));
                m_painter.drawRect(cell);
                m_painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.value(c));
                x += widths[c];
            }
            m_y += height;
        };
        m_painter.save();
        m_painter.setPen(QPen(Qt::black, points(0.5)));
        m_y += m_y > 0 ? points(6) : 0;
        const double firstRow = rows.size() > 1 ? rowHeight(rows.at(1), cellFont, layout) : 0;
        room(titleHeight + firstRow);
        drawRow(rows.first(), titleFont, titleHeight, true);
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const double height = rowHeight(rows.at(r), cellFont, layout);
            if (m_y + height > m_body.height()) {
                // A page break falls between rows; the next page repeats the title row.
                newPage();
                drawRow(rows.first(), titleFont, titleHeight, true);
            }
            drawRow(rows.at(r), cellFont, height, false);
        }
        m_painter.restore();
    }

    QPdfWriter &m_writer;
    QPainter &m_painter;
    const ChartPainter &m_drawChart;
    QRectF m_body;
    double m_y = 0;
};

} // namespace

QVector<double> wholeWordColumnWidths(const QVector<QStringList> &rows, const QFontMetricsF &metrics,
                                      double padding, double width)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const qsizetype columns = rows.isEmpty() ? 0 : rows.first().size();
    QVector<double> least(columns, 0);
    QVector<double> natural(columns, 0);
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < columns && c < row.size(); ++c) {
            for (const QString &word : row.at(c).split(blanks, Qt::SkipEmptyParts))
                least[c] = std::max(least[c], metrics.horizontalAdvance(word) + 2 * padding);
            natural[c] = std::max(natural[c], metrics.horizontalAdvance(row.at(c)) + 2 * padding);
        }
    }
    const double leastTotal = std::accumulate(least.begin(), least.end(), 0.0);
    const double naturalTotal = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (naturalTotal <= width)
        return natural;
    QVector<double> widths = least;
    const double spare = width - leastTotal;
    if (spare > 0 && naturalTotal > leastTotal) {
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] += spare * (natural[c] - least[c]) / (naturalTotal - leastTotal);
    }
    return widths;
}

Expected<void> writePdfReport(const QString &path, const QVector<Attempt> &attempts, const QString &title,
                              const ChartPainter &drawChart, AttemptChoice choice, bool untitled)
{
    HtmlReportOptions options;
    options.choice = choice;
    options.untitled = untitled;
    if (drawChart)
        options.chartImage = chartPlaceName;
    const QVector<Part> parts = reportParts(htmlReport(attempts, title, options));

    // The pages are laid out in memory first, so a failing disk can only stop the
    // checked write, which leaves any old report whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(classReportTitle(title, untitled));
        writer.setCreator(QStringLiteral("Quorbel"));
        QPainter painter(&writer);
        PageFlow flow(writer, painter, drawChart);
        for (qsizetype i = 0; i < parts.size(); ++i)
            flow.add(parts.at(i), i + 1 < parts.size() ? &parts.at(i + 1) : nullptr);
    }
    buffer.close();
    return saveFileAtomically(path, buffer.data());
}

} // namespace quorbel
