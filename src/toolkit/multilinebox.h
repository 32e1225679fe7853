#pragma once

#include <QTextEdit>
#include <QTextOption>

namespace quorbel {

// A multi-line text box that holds plain text only: typed, pasted or set by code,
// its content is never read as markup. Its alignment applies to the whole box.
// The whole box reads in its text's direction (readingDirection), set or typed,
// whatever the interface's: Qt::AlignLeft, unless made absolute with Qt::AlignAbsolute,
// is the side the text starts from, the right for Arabic or Hebrew.
//
// Qt lays out a long run of text without blanks in time that grows with the square
// of its length (a blank-free megabyte takes minutes), and any test file may hold
// such a field. So a box lays out at most shownCharacters of a text set by code and
// keeps the rest aside, still part of text(); and a text with a run longer than
// longestWord is wrapped anywhere, which Qt does in linear time. Ordinary texts,
// shorter and with ordinary words, are shown exactly as they always were.
class MultiLineBox : public QTextEdit
{
    Q_OBJECT
public:
    static constexpr qsizetype shownCharacters = 16 * 1024;
    static constexpr qsizetype longestWord = 200;

    explicit MultiLineBox(QWidget *parent = nullptr);

    // The whole text: what the box shows (as typed over) and what it keeps aside.
    QString text() const;
    // Runs the box's change handling (textChanged) as typing does.
    void setText(const QString &text);
    // True when part of the text is kept aside rather than laid out.
    bool isShownInPart() const { return !m_notShown.isEmpty(); }

    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Shrinks the view, never the box, to a whole number of lines, the spare height
    // shared above and below: a text longer than the box shows whole lines and a
    // scroll bar rather than the clipped top half of a line.
    void showWholeLines();
    // Lays every paragraph out in the direction of the text's first strong character,
    // so that a line of digits or Latin letters inside a right-to-left text keeps to
    // its side rather than starting a paragraph of its own direction.
    void setReadingDirection(Qt::LayoutDirection direction);

    QString m_notShown;
    QTextOption::WrapMode m_ordinaryWrap;
};

} // namespace quorbel
