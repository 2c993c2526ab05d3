// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// A delegate for short one-line cells that lays each text out once and then only draws it: the nutrient summary
// repaints 122 such cells at every change, and laying out and shaping their text was nearly all of its cost.
class StaticTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StaticTextDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The cell's text in opt.rect, aligned as opt says, in the given colour.
    void drawText(QPainter *painter, const QStyleOptionViewItem &opt, const QColor &color) const;

private:
    const QStaticText &staticText(const QString &text, const QFont &font) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};
