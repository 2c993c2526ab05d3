// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FoodListDelegate.h"

#include "views/ItemRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

FoodListDelegate::FoodListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QString FoodListDelegate::recentTag()
{
    return tr("recent");
}

QString FoodListDelegate::ownFoodTag()
{
    return tr("yours");
}

void FoodListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool recent = index.data(ItemRole::Recent).toBool();
    const bool own = index.data(ItemRole::OwnFood).toBool();
    if (!recent && !own) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QFont tagFont = opt.font;
    tagFont.setPointSizeF(tagFont.pointSizeF() * 0.85);
    tagFont.setItalic(true);
    const QString tag = own && recent ? tr("%1 · %2").arg(ownFoodTag(), recentTag()) : own ? ownFoodTag() : recentTag();
    const int margin = opt.fontMetrics.horizontalAdvance(u' ') * 2;
    const int tagWidth = QFontMetrics(tagFont).horizontalAdvance(tag) + margin;

    // The tag stays at the right end of what the list shows: a long name elsewhere in the list can make every row
    // wider than the list, and scrolled to its start the row's own end is out of sight.
    const QWidget *widget = opt.widget;
    QRect visible = opt.rect;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        visible.setRight(std::min(visible.right(), view->viewport()->rect().right()));
    // The name gives way to the tag, so a long name is elided before it rather than drawn under it.
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int textWidth = std::max(0, visible.right() + 1 - opt.rect.left() - tagWidth - margin);
    opt.text = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, textWidth);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    QColor color = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
    painter->setPen(color);
    painter->setFont(tagFont);
    const QRect tagRect(visible.right() - tagWidth, opt.rect.top(), tagWidth - margin / 2, opt.rect.height());
    painter->drawText(tagRect, Qt::AlignRight | Qt::AlignVCenter, tag);
    painter->restore();
}
