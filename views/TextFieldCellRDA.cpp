// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TextFieldCellRDA.h"

#include "views/ItemRoles.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>

TextFieldCellRDA::TextFieldCellRDA(QObject *parent)
    : StaticTextDelegate(parent)
{
}

QColor TextFieldCellRDA::highlightColorWithFrame(const QRect &frame, QWidget *view) const
{
    Q_UNUSED(frame);
    Q_UNUSED(view);
    return {};
}

void TextFieldCellRDA::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The column's one cell is prepared for each row as the row is drawn: painting is where a row's turn comes.
    if (m_willDisplayCell)
        m_willDisplayCell(const_cast<TextFieldCellRDA *>(this), index.row());
    drawWithFrame(painter, option, index);
}

float TextFieldCellRDA::percentFor(const QModelIndex &index) const
{
    if (m_willDisplayCell)
        return m_percent;
    const QVariant fraction = index.data(ItemRole::Fraction);
    return fraction.isValid() ? fraction.toFloat() : m_percent;
}

void TextFieldCellRDA::drawWithFrame(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const double p = percentFor(index);
    const QRectF frame = option.rect;

    painter->save();

    if (m_drawsBackground && m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0)
        painter->fillRect(frame, m_backgroundColor);

    // Written as !(x >= 0) so that a NaN fraction also counts as 0.
    const auto component = [](double c) { return !(c >= 0.0) ? 0.0 : std::min(c, 1.0); };
    const QColor barColor = QColor::fromRgbF(1.0f, float(component(1.0 - 0.6 * p)), float(component(1.0 - 0.6 * p)));

    // A bar wider than the cell is left for the viewport to clip; the cap only keeps a huge or infinite fraction
    // within what the raster engine can turn into device pixels.
    const double barWidth = p > 0.0 ? std::min(frame.width() * p, double(QWIDGETSIZE_MAX)) : 0.0;
    const QRectF bar(frame.x(), frame.y(), barWidth, frame.height());
    if (barWidth > 0.0)
        painter->fillRect(bar, barColor);

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The interior only: the cell owns no selection highlight, focus frame or item background.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    opt.backgroundBrush = Qt::NoBrush;

    // The bar is always light red to red, so light text from a dark palette turns black where it lies over it.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : !(opt.state & QStyle::State_Active)                               ? QPalette::Inactive
                                                                            : QPalette::Normal;
    const QColor textColor = opt.palette.color(group, QPalette::Text);

    // An amount above the upper limit gets a mark at the cell's right edge, and its text moves left of it.
    if (index.data(ItemRole::AboveUpperLimit).toBool()) {
        // The mark is laid out once, as the texts are.
        const QStaticText &mark = staticText(upperLimitMark(), opt.font);
        if (m_markFont != opt.font || m_markAdvance < 0) {
            m_markFont = opt.font;
            m_markAdvance = opt.fontMetrics.horizontalAdvance(upperLimitMark());
        }
        const qreal markWidth = m_markAdvance + 6;
        const QRectF markRect(frame.right() + 1 - markWidth, frame.y(), markWidth, frame.height());
        opt.rect.setRight(opt.rect.right() - int(markWidth));
        const bool overBar = bar.right() > markRect.left();
        painter->setPen(overBar && textColor.lightness() > 128 ? QColor(Qt::black) : textColor);
        painter->setFont(opt.font);
        const QSizeF markSize = mark.size();
        painter->drawStaticText(QPointF(markRect.x() + (markRect.width() - markSize.width()) / 2,
                                    markRect.y() + (markRect.height() - markSize.height()) / 2),
            mark);
    }

    if (barWidth > 0.0 && textColor.lightness() > 128) {
        painter->save();
        painter->setClipRect(bar.intersected(frame), Qt::IntersectClip);
        drawText(painter, opt, Qt::black);
        painter->restore();
        if (bar.right() < frame.right()) {
            painter->setClipRect(
                QRectF(bar.right(), frame.y(), frame.right() - bar.right(), frame.height()), Qt::IntersectClip);
            drawText(painter, opt, textColor);
        }
    } else {
        drawText(painter, opt, textColor);
    }

    painter->restore();
}

QString TextFieldCellRDA::upperLimitMark()
{
    return QStringLiteral("\u25B2");
}
