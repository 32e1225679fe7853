#include "printing/paperpdf.h"

#include "base/atomicfile.h"
#include "toolkit/pictures.h"
#include "toolkit/textdirection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <optional>

namespace quorbel {

namespace {

// The most room a question's picture takes on paper, in points: about 8 by 6 cm, enough
// to be read and small enough that a page still holds a few questions.
constexpr double kPictureWidth = 227;
constexpr double kPictureHeight = 170;

// A text placed on a page: where it stands, how it is set and which way it reads.
struct Placed
{
    QRectF box;
    QString text;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool alignRight = false;
    QImage image; // drawn into box in place of text when it holds a picture
};

struct Page
{
    QVector<Placed> texts;
    QString versionLabel;
    bool key = false;
    int number = 0; // among the version's question pages, or among its key pages
};

// Lays the pages out first and paints them after, so that every foot can say how many
// pages its part of the version has.
class PaperLayout
{
public:
    PaperLayout(QPagedPaintDevice &device, QPainter &painter) : m_painter(painter)
    {
        m_dpi = device.logicalDpiY();
        const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
        m_width = paint.width();
        m_footHeight = points(20);
        m_height = paint.height() - m_footHeight;
        m_interface = QGuiApplication::layoutDirection();
    }

    void addVersion(const QString &title, const PaperVersion &version)
    {
        startPage(version.label, false);
        heading(title, version.label);
        add(QCoreApplication::translate("PaperTest", "Name:") + QStringLiteral(" ") + QString(32, u'_'),
            font(11), m_interface, m_width);
        m_y += points(14);
        for (int i = 0; i < version.questions.size(); ++i)
            question(i + 1, version.questions.at(i), version.label);
        answerKey(title, version);
    }

    const QVector<Page> &pages() const { return m_pages; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double footHeight() const { return m_footHeight; }
    double points(double size) const { return size * m_dpi / 72.0; }
    Qt::LayoutDirection interfaceDirection() const { return m_interface; }

    static QFont font(double pointSize, bool bold = false)
    {
        // A family every system resolves; characters it lacks (Chinese, Arabic) come
        // from whichever installed font has them.
        QFont made(QStringLiteral("sans-serif"));
        made.setPointSizeF(pointSize);
        made.setBold(bold);
        return made;
    }

    static QTextOption option(Qt::LayoutDirection direction, bool alignRight)
    {
        QTextOption set(Qt::AlignAbsolute | (alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        set.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        set.setTextDirection(direction);
        return set;
    }

    double textHeight(const QString &text, const QFont &used, double width, Qt::LayoutDirection direction)
    {
        m_painter.setFont(used);
        return m_painter.boundingRect(QRectF(0, 0, width, 1e7), text, option(direction, false)).height();
    }

private:
    double firstLineAscent(const QString &text, const QFont &used, double width,
                           Qt::LayoutDirection direction)
    {
        QTextLayout layout(text, used, m_painter.device());
        layout.setTextOption(option(direction, false));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        double ascent = QFontMetricsF(used, m_painter.device()).ascent();
        if (line.isValid()) {
            line.setLineWidth(width);
            ascent = line.ascent();
        }
        layout.endLayout();
        return ascent;
    }

    void startPage(const QString &label, bool key)
    {
        Page page;
        page.versionLabel = label;
        page.key = key;
        const bool sameRun =
            !m_pages.isEmpty() && m_pages.constLast().versionLabel == label && m_pages.constLast().key == key;
        page.number = sameRun ? m_pages.constLast().number + 1 : 1;
        m_pages.append(page);
        m_y = 0;
    }

    // Places text at the current height across width, from the leading side of
    // direction, and moves below it.
    void add(const QString &text, const QFont &used, Qt::LayoutDirection direction, double width,
             double indent = 0)
    {
        const double height = textHeight(text, used, width, direction);
        place(text, used, direction, indent, width, height);
        m_y += height;
    }

    // Places text in a box of the given width, indent from the leading side of the
    // block it belongs to (blockDirection), its own text reading in its own direction.
    void place(const QString &text, const QFont &used, Qt::LayoutDirection blockDirection, double indent,
               double width, double height, std::optional<Qt::LayoutDirection> own = std::nullopt)
    {
        const bool rightToLeft = blockDirection == Qt::RightToLeft;
        const double x = rightToLeft ? m_width - indent - width : indent;
        m_pages.last().texts.append(
            Placed{QRectF(x, m_y, width, height), text, used, own.value_or(blockDirection), rightToLeft, {}});
    }

    void heading(const QString &title, const QString &label)
    {
        add(title, font(16, true), readingDirection(title), m_width);
        m_y += points(4);
        add(label, font(13, true), m_interface, m_width);
        m_y += points(10);
    }

    void question(int number, const PaperQuestion &printed, const QString &label)
    {
        const QString text = printed.stationary + printed.fluid;
        const Qt::LayoutDirection direction = readingDirection(text);
        const QFont body = font(11);
        const QFontMetricsF metrics(body, m_painter.device());
        const double gutter = metrics.horizontalAdvance(QStringLiteral("000. "));
        const double choiceGutter = metrics.horizontalAdvance(QStringLiteral("M. "));
        const double textWidth = m_width - gutter;
        const double choiceWidth = textWidth - choiceGutter;
        const double gap = points(4);

        // The whole question is measured first: it goes on the next page when it does not fit here.
        const double questionHeight = textHeight(text, body, textWidth, direction);
        QVector<double> choiceHeights;
        double total = questionHeight;
        for (const QString &choice : printed.choices) {
            const double height = textHeight(choice, body, choiceWidth, readingDirection(choice));
            choiceHeights.append(height);
            total += gap / 2 + height;
        }
        // The picture below the question's text, or its description in brackets when it cannot be printed.
        QImage picture;
        QSizeF pictureSize;
        QString missing;
        if (!printed.picture.isEmpty()) {
            const QSizeF room(std::min(textWidth, points(kPictureWidth)), points(kPictureHeight));
            if (!printed.pictureFile.isEmpty())
                picture = readPicture(printed.pictureFile, room.toSize()).image;
            if (!picture.isNull()) {
                // As large as on a screen at its own size, within the room given.
                const QSizeF natural = QSizeF(picture.size()) * (m_dpi / 96.0);
                pictureSize = natural.scaled(room.boundedTo(natural), Qt::KeepAspectRatio);
                total += gap + pictureSize.height();
            } else {
                missing = u'[' +
                          (printed.pictureDescription.trimmed().isEmpty()
                               //: Printed in brackets where a question's picture cannot be printed.
                               ? QCoreApplication::translate("PaperTest", "picture not printed")
                               : printed.pictureDescription.trimmed()) +
                          u']';
                total += gap + textHeight(missing, body, textWidth, readingDirection(missing));
            }
        }
        const double before = points(12);
        if (m_y > 0 && m_y + before + total > m_height)
            startPage(label, false);
        else if (m_y > 0)
            m_y += before;

        // A number or letter stands on the first line of its text: a Chinese line, set in
        // a fallback font, has a higher ascent than the Latin label beside it.
        const auto labelShift = [&](const QString &beside, double width) {
            return firstLineAscent(beside, body, width, readingDirection(beside)) - metrics.ascent();
        };
        const double questionTop = m_y;
        m_y += labelShift(text, textWidth);
        place(QString::number(number) + u'.', body, direction, 0, gutter, metrics.height());
        m_y = questionTop;
        place(text, body, direction, gutter, textWidth, questionHeight);
        m_y += questionHeight;
        if (!picture.isNull()) {
            m_y += gap;
            place(QString(), body, direction, gutter, pictureSize.width(), pictureSize.height());
            m_pages.last().texts.last().image = picture;
            m_y += pictureSize.height();
        } else if (!missing.isEmpty()) {
            m_y += gap;
            add(missing, body, direction, textWidth, gutter);
        }
        for (int c = 0; c < printed.choices.size(); ++c) {
            m_y += gap / 2;
            const QString &choice = printed.choices.at(c);
            const double choiceTop = m_y;
            m_y += labelShift(choice, choiceWidth);
            place(paperLetter(c) + u'.', body, direction, gutter, choiceGutter, metrics.height());
            m_y = choiceTop;
            place(choice, body, direction, gutter + choiceGutter, choiceWidth, choiceHeights.at(c),
                  readingDirection(choice));
            m_y += choiceHeights.at(c);
        }
    }

    void answerKey(const QString &title, const PaperVersion &version)
    {
        startPage(version.label, true);
        const QString heading =
            //: %1 is the name of a version of a paper test, such as "Version A".
            QCoreApplication::translate("PaperTest", "Answer key: %1").arg(version.label);
        add(heading, font(14, true), m_interface, m_width);
        m_y += points(2);
        add(title, font(11), readingDirection(title), m_width);
        m_y += points(12);

        // The key is read down each column, then across: as many columns as fit.
        const QFont body = font(11);
        const QFontMetricsF metrics(body, m_painter.device());
        const double cell = metrics.horizontalAdvance(QStringLiteral("000.  M")) + points(48);
        const int columns = std::clamp(static_cast<int>(m_width / cell), 1, 6);
        const double lineHeight = metrics.height() * 1.4;
        const double top = m_y;
        // A key that fits on one page is spread over its columns evenly.
        const int rowsNeeded = (static_cast<int>(version.questions.size()) + columns - 1) / columns;
        const int rows =
            std::max(1, std::min(static_cast<int>((m_height - top) / lineHeight), std::max(rowsNeeded, 10)));
        const int perPage = rows * columns;
        const double numberWidth = metrics.horizontalAdvance(QStringLiteral("000."));
        for (int i = 0; i < version.questions.size(); ++i) {
            const int onPage = i % perPage;
            if (i > 0 && onPage == 0) {
                startPage(version.label, true);
                m_y = 0;
            }
            const double pageTop = m_pages.constLast().number == 1 ? top : 0;
            const int column = onPage / rows;
            const int row = onPage % rows;
            m_y = pageTop + row * lineHeight;
            const double x = column * cell;
            const PaperQuestion &printed = version.questions.at(i);
            place(QString::number(i + 1) + u'.', body, m_interface, x, numberWidth, metrics.height());
            place(paperLetter(printed.answer), body, m_interface, x + numberWidth + points(6),
                  cell - numberWidth, metrics.height());
        }
    }

    QPainter &m_painter;
    int m_dpi = 72;
    double m_width = 0;
    double m_height = 0;
    double m_footHeight = 0;
    Qt::LayoutDirection m_interface = Qt::LeftToRight;
    QVector<Page> m_pages;
    double m_y = 0;
};

QString footText(const Page &page, int pagesInRun)
{
    if (page.key)
        //: The foot of a page of a paper test's answer key: %1 is the version ("Version A"),
        //: %2 the page's number among the key's pages, %3 how many pages the key has.
        return QCoreApplication::translate("PaperTest", "%1, answer key, page %2 of %3")
            .arg(page.versionLabel)
            .arg(page.number)
            .arg(pagesInRun);
    //: The foot of a page of a paper test: %1 is the version ("Version A"), %2 the page's
    //: number among the version's pages, %3 how many pages the version has.
    return QCoreApplication::translate("PaperTest", "%1, page %2 of %3")
        .arg(page.versionLabel)
        .arg(page.number)
        .arg(pagesInRun);
}

} // namespace

bool paintPaperTest(QPagedPaintDevice &device, const QString &title, const QVector<PaperVersion> &versions)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    PaperLayout layout(device, painter);
    for (const PaperVersion &version : versions)
        layout.addVersion(title, version);

    const QVector<Page> &pages = layout.pages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        const Page &page = pages.at(p);
        for (const Placed &placed : page.texts) {
            if (!placed.image.isNull()) {
                painter.drawImage(placed.box, placed.image);
                continue;
            }
            painter.setFont(placed.font);
            painter.drawText(placed.box, placed.text,
                             PaperLayout::option(placed.direction, placed.alignRight));
        }
        // The run of pages this one belongs to ends where a page starts again at 1.
        int pagesInRun = page.number;
        for (qsizetype next = p + 1; next < pages.size() && pages.at(next).number > 1; ++next)
            pagesInRun = pages.at(next).number;
        painter.setFont(PaperLayout::font(9));
        QTextOption centred(Qt::AlignHCenter | Qt::AlignBottom);
        centred.setTextDirection(layout.interfaceDirection());
        painter.drawText(QRectF(0, layout.height(), layout.width(), layout.footHeight()),
                         footText(page, pagesInRun), centred);
    }
    return true;
}

QPageLayout paperPageLayout(PaperSize size)
{
    return QPageLayout(QPageSize(size == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(18, 18, 18, 15), QPageLayout::Millimeter);
}

QByteArray paperTestPdf(const QString &title, const QVector<PaperVersion> &versions, PaperSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paperPageLayout(size));
        writer.setResolution(kPaperDotsPerInch);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorbel"));
        paintPaperTest(writer, title, versions);
    }
    buffer.close();
    return buffer.data();
}

Expected<void> writePaperTest(const QString &path, const QString &title,
                              const QVector<PaperVersion> &versions, PaperSize size)
{
    // Laid out in memory first, so that only the checked write can fail on the disk.
    return saveFileAtomically(path, paperTestPdf(title, versions, size));
}

Expected<DrawnPaperTest> drawPaperTest(const QString &testPath, quint64 seed, int versions)
{
    const Expected<TestFile> test = readTestFile(testPath);
    if (!test)
        return test.error();
    if (test->questions.isEmpty())
        return makeError(Error::Code::NotATest,
                         //: %1 is the test's path.
                         QCoreApplication::translate("PaperTest", "\u201C%1\u201D has no questions to print.")
                             .arg(QDir::toNativeSeparators(testPath)));
    return DrawnPaperTest{test->title,
                          paperVersions(*test, seed, versions, QFileInfo(testPath).absolutePath())};
}

Expected<void> printTestFile(const QString &testPath, const QString &pdfPath, quint64 seed, int versions,
                             PaperSize size)
{
    const Expected<DrawnPaperTest> drawn = drawPaperTest(testPath, seed, versions);
    if (!drawn)
        return drawn.error();
    return writePaperTest(pdfPath, drawn->title, drawn->versions, size);
}

} // namespace quorbel
