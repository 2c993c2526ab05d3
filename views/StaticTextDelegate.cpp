// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/StaticTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

// Draws an item view's cells with text layouts that are kept between repaints, instead of laying
// out each text anew. paint() lets the style draw the panel, then drawText() places the text, then
// the focus frame goes on top. drawText() takes its layouts from staticText() and, for a text too
// wide for its cell, the shortened string from fitted(). Both caches hold for one font at a time,
// and staticText() empties them when the font changes, so it has to run before fitted().
StaticTextDelegate::StaticTextDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// The reference points into the cache, and a later call may clear that, so use it before asking
// for another text.
const QStaticText &StaticTextDelegate::staticText(const QString &text, const QFont &font) const
{
    if (font != m_font) {
        m_texts.clear();
        m_fitted.clear();
        m_font = font;
    }
    // Summary texts are few (names, "%.0f %" and amounts), but amounts change with every edit and a long day has
    // many names: bound the cache.
    if (m_texts.size() > 4096)
        m_texts.clear();
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        // Trades memory for speed on repeated drawing, which suits texts that are kept; prepare()
        // then does the layout now, for an unscaled painter.
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), font);
        it = m_texts.insert(text, laidOut);
    }
    return it.value();
}

QString StaticTextDelegate::fitted(const QString &text, const QStyleOptionViewItem &opt, int width) const
{
    if (m_fitted.size() > 4096)
        m_fitted.clear();
    // One entry per text, holding its latest width and mode: the same text in columns of different
    // widths is elided again at each change.
    Fitted &fit = m_fitted[text];
    if (fit.width != width || fit.mode != opt.textElideMode) {
        fit.width = width;
        fit.mode = opt.textElideMode;
        fit.text = QFontMetrics(opt.font).elidedText(text, opt.textElideMode, width);
    }
    return fit.text;
}

void StaticTextDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &opt, const QColor &color) const
{
    if (opt.text.isEmpty())
        return;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The margin the style's own item text keeps on either side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText *laidOut = &staticText(opt.text, opt.font);
    // The first layout is needed to learn the full width. The shortened text is then cached like
    // any other, and the first pointer is dropped before that call could invalidate it.
    if (laidOut->size().width() > area.width() && opt.textElideMode != Qt::ElideNone)
        laidOut = &staticText(fitted(opt.text, opt, area.width()), opt.font);
    const QStaticText &text = *laidOut;
    const QSizeF size = text.size();
    const Qt::Alignment align = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
    qreal x = area.left();
    // QRect::right() is one less than left plus width, hence the + 1: an area from 10 with width
    // 100 ends at 110, so a text 40 wide starts at 70.
    if (align & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    qreal y = area.top() + (area.height() - size.height()) / 2;
    if (align & Qt::AlignTop)
        y = area.top();
    else if (align & Qt::AlignBottom)
        y = area.bottom() + 1 - size.height();

    painter->save();
    painter->setFont(opt.font);
    painter->setPen(color);
    // Only a text that reaches outside its cell needs the clip, which costs about as much as drawing a short text.
    if (!QRectF(opt.rect).contains(QRectF(QPointF(x, y), size)))
        painter->setClipRect(opt.rect, Qt::IntersectClip);
    painter->drawStaticText(QPointF(x, y), text);
    painter->restore();
}

void StaticTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A copy, because initStyleOption() fills in the index's text, font and alignment, and the
    // option passed in is const.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws the panel and the selection, as it does for an item; the text is ours.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : !(opt.state & QStyle::State_Active)                               ? QPalette::Inactive
                                                                            : QPalette::Normal;
    const QPalette::ColorRole role = opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    drawText(painter, opt, opt.palette.color(group, role));
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the base part, such as rectangle, state and palette; the focus option's own
        // fields are set below.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor
            = opt.palette.color(group, role == QPalette::HighlightedText ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
