// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The add-food list's rows: the food's name, and on a recent food's row a "recent" tag at the right end.
class FoodListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FoodListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The tag's text.
    static QString recentTag();
};
