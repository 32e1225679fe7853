#pragma once

#include <QStringView>
#include <QStyledItemDelegate>

namespace quorbel {

// The direction a test's text reads in, told by its first strong character as
// QString::isRightToLeft tells it: right to left for Arabic or Hebrew, left to right
// otherwise (a text of digits and marks alone included). The interface's own
// direction plays no part, so an English test stays left to right in an Arabic
// interface and an Arabic test reads right to left in an English one.
Qt::LayoutDirection readingDirection(QStringView text);

// Lays out and aligns each cell of a view in its own text's reading direction, where
// Qt would follow the view's (the interface's) direction: a Hebrew answer starts at the
// right of its cell, an English one at the left, whatever the interface language.
class ReadingDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace quorbel
