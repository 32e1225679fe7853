#include "toolkit/textdirection.h"

#include <QStyleOptionViewItem>

namespace quorbel {

Qt::LayoutDirection readingDirection(QStringView text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void ReadingDirectionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The style lays the text out in this direction and mirrors a leading alignment by it.
    option->direction = readingDirection(option->text);
}

} // namespace quorbel
