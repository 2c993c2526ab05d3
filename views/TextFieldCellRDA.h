// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

// The nutrient summary's amount cell: a bar from the left edge whose width and colour follow the daily-value
// fraction, then the cell's text on top. One delegate serves the whole column: willDisplayCell is called before
// each row is drawn and sets the fraction for that row.
class TextFieldCellRDA : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using WillDisplayCell = std::function<void(TextFieldCellRDA *cell, const QModelIndex &index)>;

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

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    WillDisplayCell m_willDisplayCell;
    float m_percent = 0.0f;
    bool m_drawsBackground = false;
    QColor m_backgroundColor;
};
