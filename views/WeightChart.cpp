// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/WeightChart.h"

#include "views/DayAxis.h"

#include "model/store/DayNotes.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Shows weights and their trend on a day axis and answers which day lies under the mouse.
// setDays() derives the trend, the date range, the value axis and the accessible text, and then
// asks for a repaint. Painting, tooltips and double clicks work from that state through the same
// conversions between days, kilograms and pixels. Those conversions call plotArea() afresh each
// time, so a resize or a changed time span needs no stored geometry to be updated.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor weightColor(const QPalette &palette)
{
    return isDark(palette) ? QColor(0x6cb4ee) : QColor(0x1f77b4);
}

QColor trendColor(const QPalette &palette)
{
    return isDark(palette) ? QColor(0xffb454) : QColor(0xd9620b);
}

// A step of 1, 2 or 5 times a power of ten that gives about `ticks` lines over the span.
double niceStep(double span, int ticks)
{
    // At least one tick avoids a division by zero, and the lower bound keeps the logarithm finite
    // when the span is zero.
    const double raw = std::max(span / std::max(ticks, 1), 1e-6);
    // The power of ten at or below the raw step: a span of 7 with 4 ticks gives raw 1.75 and power
    // 1, so factor 2 is the first to reach it and the step is 2. A span of 30 gives raw 7.5, which
    // is beyond factor 5, so the step is 10.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : { 1.0, 2.0, 5.0 }) {
        if (raw <= factor * power)
            return factor * power;
    }
    return 10.0 * power;
}

// Pixels kept free below the plot for the note marks. plotArea(), notePosition() and the day
// labels all depend on it.
constexpr int noteBand = 14;

} // namespace

WeightChart::WeightChart(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Qt no longer clears the background for this widget, so paintEvent() has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Chart of the body weight"));
}

QSize WeightChart::sizeHint() const
{
    return { 640, 12 * fontMetrics().height() };
}

QSize WeightChart::minimumSizeHint() const
{
    return { 320, 8 * fontMetrics().height() };
}

void WeightChart::setDays(QDate from, QDate to, const QList<std::pair<QDate, float>> &weights,
    const QMap<QDate, QString> &notes, BodyWeight::Unit unit, const QList<std::pair<QDate, float>> &earlier)
{
    m_from = from;
    m_to = to;
    m_unit = unit;
    // The earlier weights go first, which keeps the joined list in date order if both lists are.
    // The trend gets the `from` argument as passed, not the start that an open range is given
    // below.
    m_trend = earlier.isEmpty() ? WeightTrend(weights) : WeightTrend(earlier + weights, from);
    m_notes = notes;
    // Only a missing end is filled in; a valid one stays as given. With neither notes nor weights
    // the range remains invalid, which xOf(), dayAt() and paintEvent() each check for.
    if (!m_from.isValid() || !m_to.isValid()) {
        // An open range: the days that hold something.
        QList<QDate> days = notes.keys();
        for (const WeightTrend::Point &p : m_trend.points())
            days.append(p.date);
        // Note days were listed before weighed days, so the two sorted runs still have to be
        // merged to find the first and last.
        std::sort(days.begin(), days.end());
        if (!days.isEmpty()) {
            m_from = m_from.isValid() ? m_from : days.constFirst();
            m_to = m_to.isValid() ? m_to : days.constLast();
        }
    }
    double low = INFINITY;
    double high = -INFINITY;
    for (const WeightTrend::Point &p : m_trend.points()) {
        // The trend counts as well as the weights, because a trend that starts from earlier
        // weights can lie outside the weights shown. Both are converted first, as the axis is in
        // the shown unit.
        for (double kg : { double(p.weight), p.trend }) {
            low = std::min(low, BodyWeight::inUnit(float(kg), unit));
            high = std::max(high, BodyWeight::inUnit(float(kg), unit));
        }
    }
    // Without points, low is still infinite and would spoil the arithmetic below.
    if (!std::isfinite(low)) {
        low = 0.0;
        high = 1.0;
    }
    // At least a span of 2 units, so that a steady weight is a level line and not noise blown up.
    const double middle = (low + high) / 2.0;
    const double span = std::max(high - low, 2.0);
    m_step = niceStep(span, 4);
    // Both ends are rounded outwards to whole steps. Values from 70.3 to 73.9 have a span of 3.6
    // and a step of 1, giving an axis from 70 to 74. A single weight of 72 gets the minimum span
    // of 2 and a step of 0.5, so its axis runs from 71 to 73.
    m_low = std::floor((middle - span / 2.0) / m_step) * m_step;
    m_high = std::ceil((middle + span / 2.0) / m_step) * m_step;
    // yOf() and the value lines divide by m_high - m_low, which must therefore stay above zero.
    if (m_high <= m_low)
        m_high = m_low + m_step;
    // The chart's text alternative for a screen reader: its caption, then each weighed day.
    QStringList text { caption() };
    const QLocale locale;
    for (const WeightTrend::Point &p : m_trend.points())
        text << tr("%1: %2").arg(
            locale.toString(p.date, QLocale::ShortFormat), BodyWeight::formatWithUnit(p.weight, m_unit));
    setAccessibleDescription(text.join(u"; "_qs));
    update();
}

QString WeightChart::caption() const
{
    if (m_trend.isEmpty())
        return tr("No weight logged in this period");
    const std::optional<double> change = m_trend.change();
    if (!change)
        return tr("Weight %1").arg(BodyWeight::formatWithUnit(m_trend.points().constFirst().weight, m_unit));
    // Rounded to the printed decimal before the test for zero, so that a change of -0.04 kg reads
    // as steady and not as a signed 0.0. The absolute value is used because the sign is part of
    // the translated text.
    const double shown = std::round(BodyWeight::inUnit(float(std::fabs(*change)), m_unit) * 10.0) / 10.0;
    const QString amount = QLocale().toString(shown, 'f', 1) + u' ' + BodyWeight::symbol(m_unit);
    if (shown == 0.0)
        return tr("Trend steady over the period");
    return *change < 0 ? tr("Trend \u2212%1 over the period").arg(amount) : tr("Trend +%1 over the period").arg(amount);
}

void WeightChart::setTimeSpan(std::function<std::pair<double, double>()> span)
{
    // The function is called at every plotArea(), so whatever it captures has to live as long as
    // it is set here. A later change in its result shows only at the next repaint.
    m_span = std::move(span);
    update();
}

QRectF WeightChart::plotArea() const
{
    const QFontMetrics fm = fontMetrics();
    const double labels = fm.horizontalAdvance(QStringLiteral("0000.0")) + 10;
    double left = labels;
    double right = width() - 12.0;
    if (m_span) {
        const auto [spanLeft, spanRight] = m_span();
        // A span narrower than 10 pixels is ignored and the chart keeps its own margins.
        if (spanRight - spanLeft >= 10.0) {
            // The value labels keep their room even if the other plot starts further left: with
            // labels needing 52 pixels and a span starting at 40, the plot begins at 52.
            left = std::max(labels, spanLeft);
            right = std::min(width() - 4.0, spanRight);
        }
    }
    const double top = fm.height() + 8;
    // Room for the note marks and, below them, one line of day labels.
    const double bottom = fm.height() + noteBand + 8;
    // The minimum of 10 pixels keeps width and height positive in a tiny widget, since dayAt()
    // divides by the width. For a font height of 16 and a widget height of 200, the top is 24, the
    // bottom margin 38 and the plot 138 high.
    return QRectF(left, top, std::max(10.0, right - left), std::max(10.0, height() - top - bottom));
}

double WeightChart::xOf(QDate day) const
{
    const QRectF area = plotArea();
    // Without a usable range there is no scale, so the middle of the plot stands in.
    if (!m_from.isValid() || !m_to.isValid() || m_to < m_from)
        return area.center().x();
    // The chart above's scale: each day an equal part, its point in the middle of it.
    return area.left() + area.width() * DayAxis::dayFraction(m_from, m_to, day);
}

double WeightChart::yOf(double kilograms) const
{
    const QRectF area = plotArea();
    const double value = BodyWeight::inUnit(float(kilograms), m_unit);
    // Pixels grow downwards, so the value's share of the axis is taken off the bottom edge: on an
    // axis from 70 to 74, 72 lies halfway up.
    return area.bottom() - area.height() * (value - m_low) / (m_high - m_low);
}

QPoint WeightChart::notePosition(QDate day) const
{
    const QRectF area = plotArea();
    return QPointF(xOf(day), area.bottom() + 4 + noteBand / 2.0).toPoint();
}

QDate WeightChart::dayAt(const QPoint &position) const
{
    // Only the horizontal position counts, so the caption and label rows above and below the plot
    // also answer with a day. Four pixels of slack are allowed at either side.
    const QRectF area = plotArea();
    if (!m_from.isValid() || !m_to.isValid() || position.x() < area.left() - 4 || position.x() > area.right() + 4)
        return {};
    const qint64 days = std::max<qint64>(m_from.daysTo(m_to), 0);
    const double fraction = (position.x() - area.left()) / area.width();
    // The range has days + 1 equal parts. In a week on a plot 700 pixels wide, a point 250 from
    // the left gives 0.357 * 7 = 2.5, so the third day. The clamp gives points in the slack, and
    // the right edge itself, to the first or last day.
    return m_from.addDays(std::clamp<qint64>(qint64(std::floor(fraction * double(days + 1))), 0, days));
}

QString WeightChart::describeDay(QDate day) const
{
    QStringList lines { QLocale().toString(day, QLocale::LongFormat) };
    for (const WeightTrend::Point &p : m_trend.points()) {
        if (p.date == day) {
            lines << tr("Weight %1").arg(BodyWeight::formatWithUnit(p.weight, m_unit))
                  << tr("Trend %1").arg(BodyWeight::formatWithUnit(float(p.trend), m_unit));
        }
    }
    if (m_notes.contains(day))
        lines << DayNotes::shortened(m_notes.value(day), 2000);
    // A date alone is not worth a tooltip; the empty string makes event() hide it.
    return lines.size() > 1 ? lines.join(u'\n') : QString();
}

void WeightChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette p = palette();
    painter.fillRect(rect(), p.color(QPalette::Base));
    const QRectF area = plotArea();
    const QFontMetrics fm = fontMetrics();
    const QColor text = p.color(QPalette::Text);
    QColor grid = p.color(QPalette::Mid);
    grid.setAlpha(110);

    painter.setPen(text);
    painter.drawText(QRectF(area.left(), 2, area.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, caption());
    painter.drawText(
        QRectF(0, 2, area.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter, BodyWeight::symbol(m_unit));

    // The value lines and their labels.
    const QLocale locale;
    // Half a step of slack keeps the line at m_high even if adding up the steps drifts slightly
    // past it.
    for (double v = m_low; v <= m_high + m_step / 2; v += m_step) {
        const double y = area.bottom() - area.height() * (v - m_low) / (m_high - m_low);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        // One decimal is enough: with a span of at least 2 and four ticks, the step is never below
        // 0.5.
        painter.drawText(QRectF(0, y - fm.height() / 2.0, area.left() - 6, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, locale.toString(v, 'f', m_step < 1 ? 1 : 0));
    }
    // The days the chart above names, under their grid lines.
    if (m_from.isValid() && m_to.isValid()) {
        const double y = area.bottom() + noteBand + 6;
        const double labelWidth = fm.horizontalAdvance(u"30 Sep"_qs) + 14.0;
        for (const auto &[day, label] : DayAxis::labelledDays(m_from, m_to, area.width(), labelWidth)) {
            painter.setPen(QPen(grid, 1));
            painter.drawLine(QPointF(xOf(day), area.top()), QPointF(xOf(day), area.bottom()));
            painter.setPen(text);
            const double w = fm.horizontalAdvance(label);
            // A label at either end shifts inwards so that the widget's edge does not cut it off.
            const double x = std::clamp(xOf(day) - w / 2, 0.0, width() - w);
            painter.drawText(QRectF(x, y, w + 1, fm.height()), Qt::AlignCenter, label);
        }
    }

    const QList<WeightTrend::Point> &points = m_trend.points();
    if (!points.isEmpty()) {
        // The weights: dots, joined thinly where days follow one another.
        const QColor weight = weightColor(p);
        QColor joined = weight;
        joined.setAlpha(120);
        painter.setPen(QPen(joined, 1));
        for (qsizetype k = 1; k < points.size(); ++k) {
            // A gap breaks the thin line: weights on the 3rd, 4th and 7th give one segment, from
            // the 3rd to the 4th.
            if (points[k - 1].date.daysTo(points[k].date) == 1)
                painter.drawLine(QPointF(xOf(points[k - 1].date), yOf(points[k - 1].weight)),
                    QPointF(xOf(points[k].date), yOf(points[k].weight)));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(weight);
        for (const WeightTrend::Point &point : points)
            painter.drawEllipse(QPointF(xOf(point.date), yOf(point.weight)), 3.0, 3.0);
        // The trend, unbroken.
        QPainterPath trend;
        trend.moveTo(xOf(points.constFirst().date), yOf(points.constFirst().trend));
        for (const WeightTrend::Point &point : points)
            trend.lineTo(xOf(point.date), yOf(point.trend));
        // drawPath() also fills with the current brush, so without this the dots' colour would
        // flood the area enclosed by the trend.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(trendColor(p), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(trend);
    }

    // A mark under each day that has a note.
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.color(QPalette::Highlight));
    for (auto it = m_notes.cbegin(); it != m_notes.cend(); ++it) {
        const QPointF c = notePosition(it.key());
        QPolygonF mark;
        mark << QPointF(c.x(), c.y() - 5) << QPointF(c.x() + 5, c.y() + 4) << QPointF(c.x() - 5, c.y() + 4);
        painter.drawPolygon(mark);
    }

    // The legend, at the right of the caption.
    const QString weightLabel = tr("Weight");
    const QString trendLabel = tr("Trend");
    // Laid out from the right: the two labels, 18 pixels from the dot's label to the trend line
    // and 18 from there to its label take up 36 of the 48, so the legend ends 12 pixels before the
    // plot does.
    double x = area.right() - fm.horizontalAdvance(weightLabel) - fm.horizontalAdvance(trendLabel) - 48;
    const double y = 2 + fm.height() / 2.0;
    painter.setBrush(weightColor(p));
    // The pen is still off from the note marks, so the dot has no outline, like those in the plot.
    painter.drawEllipse(QPointF(x, y), 3.0, 3.0);
    painter.setPen(text);
    // Drawing at a point sets the baseline, so about half the ascent is added to centre the text
    // on the dot.
    painter.drawText(QPointF(x + 7, y + fm.ascent() / 2.0 - 1), weightLabel);
    x += fm.horizontalAdvance(weightLabel) + 18;
    painter.setPen(QPen(trendColor(p), 2.2));
    painter.drawLine(QPointF(x, y), QPointF(x + 14, y));
    painter.setPen(text);
    painter.drawText(QPointF(x + 18, y + fm.ascent() / 2.0 - 1), trendLabel);
}

bool WeightChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QDate day = dayAt(help->pos());
        const QString text = day.isValid() ? describeDay(day) : QString();
        // Clears a tooltip still showing for the day the mouse was over before.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void WeightChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QDate day = dayAt(event->position().toPoint());
    // A double click beside the plot gives a null date and is dropped, so receivers get valid days
    // only.
    if (day.isValid())
        emit dayActivated(day);
}
