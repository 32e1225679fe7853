#pragma once

#include <QTextEdit>

namespace quorbel {

// A multi-line text box that holds plain text only: typed, pasted or set by code,
// its content is never read as markup. Its alignment applies to the whole box.
class MultiLineBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    // Runs the box's change handling (textChanged) as typing does.
    void setText(const QString &text);

    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;
};

} // namespace quorbel
