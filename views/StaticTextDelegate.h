// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// A delegate for short one-line cells that lays each text out once and then only draws it: the nutrient summary
// repaints 122 such cells at every change and the log a row or two, and laying out and shaping their text was nearly
// all of its cost. A text wider than its cell is elided as the view's own items are, the elided form kept as well.
class StaticTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StaticTextDelegate(QObject *parent = nullptr);

    // Painting is all it changes, as for FoodListDelegate: sizes, editing and clicks stay the base class's.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The cell's text in opt.rect, aligned as opt says, in the given colour.
    void drawText(QPainter *painter, const QStyleOptionViewItem &opt, const QColor &color) const;
    // The text laid out once in the font, kept until the font changes.
    const QStaticText &staticText(const QString &text, const QFont &font) const;

private:
    // The text as it fits `width` with the elide mode, worked out once per text and width.
    QString fitted(const QString &text, const QStyleOptionViewItem &opt, int width) const;

    struct Fitted
    {
        int width = -1;
        Qt::TextElideMode mode = Qt::ElideNone;
        QString text;
    };

    mutable QHash<QString, QStaticText> m_texts;
    mutable QHash<QString, Fitted> m_fitted;
    mutable QFont m_font;
};
