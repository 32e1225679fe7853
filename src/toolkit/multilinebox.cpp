#include "toolkit/multilinebox.h"

#include "toolkit/textdirection.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

namespace quorbel {

namespace {

// Where to cut text so that at most limit characters are shown, never inside a
// character (a surrogate pair, a letter and its marks).
qsizetype shownLength(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.size();
    // Characters are short: the few code units before the cut decide where it may
    // fall, and looking only at them keeps the cost independent of the text's length.
    constexpr qsizetype context = 32;
    const QString window = text.mid(limit - context, context + 1);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, window);
    boundaries.setPosition(context);
    if (boundaries.isAtBoundary())
        return limit;
    const qsizetype before = boundaries.toPreviousBoundary();
    return before > 0 ? limit - context + before : limit;
}

bool hasRunLongerThan(const QString &text, qsizetype limit)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > limit)
            return true;
    }
    return false;
}

} // namespace

MultiLineBox::MultiLineBox(QWidget *parent) : QTextEdit(parent), m_ordinaryWrap(wordWrapMode())
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // The strips left beside the view take the box's own background.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setReadingDirection(Qt::LeftToRight);
    // Typing follows the text as it grows; a text set by code has its direction already.
    // The part kept aside never decides: it only ever follows thousands of shown characters.
    connect(this, &QTextEdit::textChanged, this,
            [this] { setReadingDirection(readingDirection(toPlainText())); });
    // Laid out again, the text may have lines of another height. A box not shown yet is
    // measured by its first resize, as for a font change.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (!testAttribute(Qt::WA_PendingResizeEvent))
            showWholeLines();
    });
}

QString MultiLineBox::text() const
{
    return toPlainText() + m_notShown;
}

void MultiLineBox::setText(const QString &text)
{
    const qsizetype shown = shownLength(text, shownCharacters);
    const QString shownText = text.left(shown);
    // Set aside first: handlers of textChanged, run by setPlainText, read the whole text.
    m_notShown = text.mid(shown);
    const QTextOption::WrapMode wrap =
        hasRunLongerThan(shownText, longestWord) ? QTextOption::WrapAnywhere : m_ordinaryWrap;
    const Qt::LayoutDirection direction = readingDirection(shownText);
    if (wrap != wordWrapMode() || direction != document()->defaultTextOption().textDirection()) {
        // The old text would be laid out again under the new wrapping or direction, which
        // for a long run is the very cost avoided here; emptied quietly, there is nothing to lay out.
        {
            const QSignalBlocker quiet(this);
            clear();
        }
        setWordWrapMode(wrap);
        setReadingDirection(direction);
    }
    setPlainText(shownText);
}

void MultiLineBox::setReadingDirection(Qt::LayoutDirection direction)
{
    QTextOption option = document()->defaultTextOption();
    if (option.textDirection() == direction)
        return;
    option.setTextDirection(direction);
    document()->setDefaultTextOption(option);
}

void MultiLineBox::setTextAlignment(Qt::Alignment alignment)
{
    // The document's default option aligns every paragraph, typed ones included,
    // without touching the text (so no change handling runs).
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void MultiLineBox::resizeEvent(QResizeEvent *event)
{
    showWholeLines();
    QTextEdit::resizeEvent(event);
}

void MultiLineBox::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    // A box that has not been shown yet gets a resize event before it shows, which
    // measures it then; measuring a hidden box's font now would load that font for
    // nothing at the start.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_PendingResizeEvent))
        showWholeLines();
}

void MultiLineBox::showWholeLines()
{
    // A text the box's font has no glyphs for (Chinese, Japanese, Arabic) is shown in a
    // fallback font whose lines are often taller: the first line as laid out counts too.
    qreal line = QFontMetricsF(font()).lineSpacing();
    const QTextLayout *laidOut = document()->firstBlock().layout();
    if (laidOut && laidOut->lineCount() > 0)
        line = qMax(line, laidOut->lineAt(0).height());
    // The document keeps its margin above the first line and below the last, so that
    // a text that fits needs no scroll bar.
    const int margin = qCeil(document()->documentMargin());
    const int room = height() - 2 * frameWidth() - 2 * margin;
    const int lines = int(room / line);
    const int spare = lines > 0 ? room - qCeil(lines * line) : 0;
    setViewportMargins(0, spare / 2, 0, spare - spare / 2);
    verticalScrollBar()->setSingleStep(qMax(1, qRound(line)));
}

Qt::Alignment MultiLineBox::textAlignment() const
{
    return document()->defaultTextOption().alignment();
}

} // namespace quorbel
