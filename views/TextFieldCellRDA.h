// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/StaticTextDelegate.h"

#include <QColor>
#include <QFont>
#include <functional>

// The nutrient summary's amount cell: a bar from the left edge whose width and colour follow the daily-value
// fraction, then the cell's text on top. One delegate serves the whole column. With a willDisplayCell hook, the hook
// gives the cell its row's fraction and background just before the row is drawn; without one, a row's fraction is its
// ItemRole::Fraction, and the cell's own percent stands for a model that has none.
class TextFieldCellRDA : public StaticTextDelegate
{
    Q_OBJECT
public:
    using WillDisplayCell = std::function<void(TextFieldCellRDA *cell, int row)>;

    explicit TextFieldCellRDA(QObject *parent = nullptr);

    void setWillDisplayCell(WillDisplayCell hook) { m_willDisplayCell = std::move(hook); }

    // A fraction, not a percentage: 1.0 is 100 % of the daily value. Neither clamped nor checked.
    float percent() const { return m_percent; }
    void setPercent(float percent) { m_percent = percent; }

    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool draws) { m_drawsBackground = draws; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }

    // The cell asks for no highlight colour of its own.
    QColor highlightColorWithFrame(const QRect &frame, QWidget *view) const;
    // Bar, then text; no border, no bezel.
    void drawWithFrame(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The fraction a row shows: the cell's own where a hook prepares it, else the row's role, else the cell's own.
    float percentFor(const QModelIndex &index) const;

    // What marks an amount above its upper limit (ItemRole::AboveUpperLimit), right of the text.
    static QString upperLimitMark();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    WillDisplayCell m_willDisplayCell;
    float m_percent = 0.0f;
    bool m_drawsBackground = false;
    QColor m_backgroundColor;
    // The upper-limit mark's advance in the font it was last measured in.
    mutable QFont m_markFont;
    mutable int m_markAdvance = -1;
};
