// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The add-food list's rows: the food's name, and at the right end a tag on a recent food's row ("recent") and on one
// of the user's own foods ("yours").
class FoodListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FoodListDelegate(QObject *parent = nullptr);

    // Painting is all it changes, as for StaticTextDelegate: sizes, editing and clicks stay the base class's.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The tags' texts.
    static QString recentTag();
    static QString ownFoodTag();
};
