#include "toolkit/multilinebox.h"

#include <QTextDocument>
#include <QTextOption>

namespace quorbel {

MultiLineBox::MultiLineBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

void MultiLineBox::setText(const QString &text)
{
    setPlainText(text);
}

void MultiLineBox::setTextAlignment(Qt::Alignment alignment)
{
    // The document's default option aligns every paragraph, typed ones included,
    // without touching the text (so no change handling runs).
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

Qt::Alignment MultiLineBox::textAlignment() const
{
    return document()->defaultTextOption().alignment();
}

} // namespace quorbel
