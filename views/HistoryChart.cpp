// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HistoryChart.h"

#include "views/ChartRuns.h"
#include "views/DayAxis.h"

#include "model/day/NutrientCoverage.h"

#include <QCategoryAxis>
#include <QEvent>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace {

// Told apart by hue and by lightness, on a light ground (first) and a dark one.
constexpr QRgb lightColors[] = { 0x1f77b4, 0xd62728, 0x2ca02c, 0x9467bd, 0xff7f0e, 0x8c564b, 0xe377c2, 0x17becf };
constexpr QRgb darkColors[] = { 0x6cb4ee, 0xff6b6b, 0x7bd88f, 0xc3a6ff, 0xffb454, 0xd7a27f, 0xf7a8d8, 0x5ee0ef };

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QString formatValue(float value, const QString &unit)
{
    const double v = double(value);
    const int decimals = unit == u"%" || std::fabs(v) >= 100 ? 0 : std::fabs(v) >= 10 ? 1 : 2;
    return unit == u"%" ? QStringLiteral("%1 %").arg(v, 0, 'f', decimals)
                        : QStringLiteral("%1 %2").arg(v, 0, 'f', decimals).arg(unit);
}

} // namespace

HistoryChart::HistoryChart(QWidget *parent)
    : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    m_axisX = new QCategoryAxis(this);
    // Each label under its day's point, on the grid line through it.
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisY = new QValueAxis(this);
    chart()->addAxis(m_axisX, Qt::AlignBottom);
    chart()->addAxis(m_axisY, Qt::AlignLeft);
    // The lines and points are painted over the scene from the axes and the plot area as they are at that paint:
    // a change of either (which the chart lays out some events after the change of data) repaints all of it, not
    // only the pieces of the scene that changed.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    connect(chart(), &QChart::plotAreaChanged, viewport(), qOverload<>(&QWidget::update));
    connect(m_axisY, &QValueAxis::rangeChanged, viewport(), qOverload<>(&QWidget::update));
    connect(m_axisX, &QValueAxis::rangeChanged, viewport(), qOverload<>(&QWidget::update));
    applyPalette();
}

int HistoryChart::plotColumns(qint64 days) const
{
    if (!isDense(days))
        return 0;
    // The plot is the view less the value axis and the margins, until the chart has laid itself out.
    const double plotWidth = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - 90.0;
    return std::max(1, int(std::ceil(plotWidth * devicePixelRatioF())));
}

void HistoryChart::relabel()
{
    for (const QString &label : m_axisX->categoriesLabels())
        m_axisX->remove(label);
    if (!m_from.isValid() || !m_to.isValid())
        return;
    // The plot is the view less the value axis and the margins, until the chart has laid itself out.
    const double plotWidth = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - 90.0;
    m_axisX->setStartValue(m_axisX->min());
    // Room for the widest label of a day ("30 Sep") with space around it.
    const double labelWidth = QFontMetrics(m_axisX->labelsFont()).horizontalAdvance(u"30 Sep"_qs) + 14.0;
    for (const auto &[day, label] : DayAxis::labelledDays(m_from, m_to, plotWidth, labelWidth))
        m_axisX->append(label, double(ChartRuns::msecsOf(day)));
}

void HistoryChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    relabel();
}

QDate HistoryChart::nearestDay(double msecs) const
{
    // The day whose noon is closest: the calendar day of the instant, or one beside it around a change of clock.
    const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(msecs)).date();
    QDate best = day;
    for (const QDate candidate : { day.addDays(-1), day.addDays(1) }) {
        if (std::fabs(double(ChartRuns::msecsOf(candidate)) - msecs)
            < std::fabs(double(ChartRuns::msecsOf(best)) - msecs))
            best = candidate;
    }
    return best;
}

void HistoryChart::setLines(
    QDate from, QDate to, const QList<Line> &lines, const QString &axisTitle, const QString &note)
{
    m_from = from;
    m_to = to;
    m_lines = lines;
    m_axisTitle = axisTitle;
    m_note = note;
    if (!m_cursor.isValid() || m_cursor < from || m_cursor > to)
        m_cursor = to;
    rebuild();
}

QColor HistoryChart::lineColor(int index) const
{
    const QRgb *colors = isDark(palette()) ? darkColors : lightColors;
    return QColor(colors[size_t(index) % std::size(lightColors)]);
}

void HistoryChart::rebuild()
{
    QChart *c = chart();
    c->removeAllSeries();
    m_runs.clear();
    applyPalette();
    if (!m_from.isValid() || !m_to.isValid())
        return;

    // Half a day each side of the first and last points, as every day has its equal part.
    const qint64 days = m_from.daysTo(m_to) + 1;
    const double start = double(ChartRuns::msecsOf(m_from)) - 12 * 3600 * 1000.0;
    const double end = double(ChartRuns::msecsOf(m_to)) + 12 * 3600 * 1000.0;
    m_axisX->setRange(start, end);
    relabel();
    m_axisY->setTitleText(m_axisTitle);

    auto attach = [&](QXYSeries *series, bool inLegend) {
        c->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        if (!inLegend) {
            for (QLegendMarker *marker : c->legend()->markers(series))
                marker->setVisible(false);
        }
    };

    float highest = 0.0f;
    m_markerRadius = days > 120 ? 2.0 : 3.5;
    m_dense = isDense(days);
    for (int n = 0; n < m_lines.size(); ++n) {
        const Line &line = m_lines[n];
        const QColor color = lineColor(n);
        QPen pen(color, 2.0);
        // A run of consecutive logged days is one stretch of line; a day that logs nothing is a gap, not a zero.
        // The view draws the runs itself: as a series each, a diary with many gaps would take seconds to lay out.
        // A long history's come made for the plot's pixel columns; the rest are made here.
        Runs runs { color,
            line.runs.isEmpty() ? ChartRuns::of(line.points, start, end, plotColumns(days)) : line.runs };
        for (const QList<QPointF> &run : std::as_const(runs.runs)) {
            for (const QPointF &point : run)
                highest = std::max(highest, float(point.y()));
        }
        m_runs.append(runs);
        // The line's entry in the legend.
        auto *legend = new QLineSeries;
        legend->setName(tr("%1 (average %2)")
                            .arg(line.name,
                                formatValue(line.average, line.unit)
                                    + (line.unknown.isEmpty() ? QString() : NutrientCoverage::mark())));
        legend->setPen(pen);
        attach(legend, true);
        if (!line.points.isEmpty() && std::isfinite(line.average)) {
            auto *average = new QLineSeries;
            average->setName(tr("%1, average").arg(line.name));
            average->setPen(QPen(color, 1.5, Qt::DashLine));
            average->append(start, double(line.average));
            average->append(end, double(line.average));
            attach(average, false);
        }
        if (!std::isnan(line.dailyValue)) {
            // In percent every daily value is the same 100 %: one line serves all.
            const bool shared = line.unit == u"%";
            const bool drawn = shared && std::any_of(m_lines.cbegin(), m_lines.cbegin() + n, [](const Line &l) {
                return !std::isnan(l.dailyValue);
            });
            if (!drawn) {
                auto *target = new QLineSeries;
                target->setName(shared
                        ? tr("Daily value (dotted)")
                        : tr("%1, daily value %2").arg(line.name, formatValue(line.dailyValue, line.unit)));
                target->setPen(QPen(shared ? palette().color(QPalette::Text) : color, 1.5, Qt::DotLine));
                target->append(start, double(line.dailyValue));
                target->append(end, double(line.dailyValue));
                attach(target, true);
            }
            highest = std::max(highest, line.dailyValue);
        }
        if (std::isfinite(line.average))
            highest = std::max(highest, line.average);
    }
    m_axisY->setRange(0.0, highest > 0.0f ? double(highest) * 1.08 : 1.0);
    m_axisY->applyNiceNumbers();
    c->setTitle(m_note);
    viewport()->update();
}

void HistoryChart::applyPalette()
{
    // The chart's own themes do not know the desktop's palette: its colours are taken from there instead.
    const QPalette p = palette();
    QChart *c = chart();
    const QColor text = p.color(QPalette::Text);
    QColor grid = p.color(QPalette::Mid);
    c->setBackgroundBrush(p.color(QPalette::Base));
    c->setBackgroundPen(Qt::NoPen);
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(false);
    c->setTitleBrush(text);
    c->legend()->setLabelColor(text);
    for (QAbstractAxis *axis : { static_cast<QAbstractAxis *>(m_axisX), static_cast<QAbstractAxis *>(m_axisY) }) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
    setBackgroundBrush(p.color(QPalette::Base));
}

void HistoryChart::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        rebuild();
}

QDate HistoryChart::dayAt(const QPoint &position) const
{
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const QPointF scene = mapToScene(position);
    if (!plot.contains(scene) || !m_from.isValid() || plot.width() <= 0)
        return QDate();
    const double min = double(m_axisX->min());
    const double max = double(m_axisX->max());
    return std::clamp(nearestDay(min + (scene.x() - plot.left()) / plot.width() * (max - min)), m_from, m_to);
}

QPoint HistoryChart::positionOf(QDate day, float value) const
{
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const double min = double(m_axisX->min());
    const double max = double(m_axisX->max());
    const double x = plot.left() + (double(ChartRuns::msecsOf(day)) - min) / (max - min) * plot.width();
    const double y
        = plot.bottom() - (double(value) - m_axisY->min()) / (m_axisY->max() - m_axisY->min()) * plot.height();
    return mapFromScene(QPointF(x, y));
}

QString HistoryChart::describeDay(QDate day) const
{
    QStringList parts { QLocale().toString(day, QLocale::LongFormat) };
    QStringList unknown;
    for (const Line &line : m_lines) {
        const auto point = std::find_if(
            line.points.cbegin(), line.points.cend(), [&](const std::pair<QDate, float> &p) { return p.first == day; });
        const QString partial = line.unknownOnDay.value(day);
        parts.append(point == line.points.cend() ? tr("%1: nothing logged").arg(line.name)
                                                 : tr("%1: %2").arg(line.name,
                                                     formatValue(point->second, line.unit)
                                                         + (partial.isEmpty() ? QString() : NutrientCoverage::mark())));
        if (point != line.points.cend() && !partial.isEmpty())
            unknown.append(NutrientCoverage::mark() + u' ' + partial);
    }
    parts += unknown;
    return parts.join(u'\n');
}

void HistoryChart::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    // Near a day's point of any line: that day and its values.
    const QPoint at = event->position().toPoint();
    const QDate day = dayAt(at);
    if (day.isValid()) {
        for (const Line &line : std::as_const(m_lines)) {
            const auto point = std::find_if(line.points.cbegin(), line.points.cend(),
                [&](const std::pair<QDate, float> &p) { return p.first == day; });
            if (point != line.points.cend() && (positionOf(day, point->second) - at).manhattanLength() <= 12) {
                QToolTip::showText(event->globalPosition().toPoint(), describeDay(day), this);
                return;
            }
        }
    }
    QToolTip::hideText();
}

void HistoryChart::setCursorDay(QDate day)
{
    if (!m_from.isValid())
        return;
    m_cursor = std::clamp(day, m_from, m_to);
    viewport()->update();
    if (hasFocus())
        QToolTip::showText(mapToGlobal(positionOf(m_cursor, float(m_axisY->max()))), describeDay(m_cursor), this);
}

void HistoryChart::keyPressEvent(QKeyEvent *event)
{
    if (!m_from.isValid()) {
        QChartView::keyPressEvent(event);
        return;
    }
    // The arrows step a day, the page keys a week.
    constexpr std::pair<int, int> steps[]
        = { { Qt::Key_Left, -1 }, { Qt::Key_Right, 1 }, { Qt::Key_PageUp, -7 }, { Qt::Key_PageDown, 7 } };
    for (const auto &[key, days] : steps) {
        if (event->key() == key) {
            setCursorDay(m_cursor.addDays(days));
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Home:
        setCursorDay(m_from);
        return;
    case Qt::Key_End:
        setCursorDay(m_to);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit dayActivated(m_cursor);
        return;
    default:
        QChartView::keyPressEvent(event);
    }
}

void HistoryChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QDate day = dayAt(event->position().toPoint());
    if (day.isValid() && event->button() == Qt::LeftButton) {
        emit dayActivated(day);
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void HistoryChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void HistoryChart::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    QToolTip::hideText();
    viewport()->update();
}

QPointF HistoryChart::scenePosition(const QPointF &value) const
{
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const double minX = double(m_axisX->min());
    const double maxX = double(m_axisX->max());
    const double spanY = m_axisY->max() - m_axisY->min();
    if (maxX <= minX || spanY <= 0)
        return plot.bottomLeft();
    return QPointF(plot.left() + (value.x() - minX) / (maxX - minX) * plot.width(),
        plot.bottom() - (value.y() - m_axisY->min()) / spanY * plot.height());
}

qsizetype HistoryChart::runCount(int line) const
{
    return line >= 0 && line < m_runs.size() ? m_runs[line].runs.size() : 0;
}

void HistoryChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    painter->save();
    painter->setClipRect(plot);
    painter->setRenderHint(QPainter::Antialiasing);
    // The scene's mapping of values, worked out once for the paint rather than once a point.
    const double minX = double(m_axisX->min());
    const double spanX = double(m_axisX->max()) - minX;
    const double minY = m_axisY->min();
    const double spanY = m_axisY->max() - minY;
    const auto place = [&](const QPointF &value) {
        if (spanX <= 0 || spanY <= 0)
            return plot.bottomLeft();
        return QPointF(plot.left() + (value.x() - minX) / spanX * plot.width(),
            plot.bottom() - (value.y() - minY) / spanY * plot.height());
    };
    // Separate segments rather than one polyline: the stroker's joins of a long polyline cost a second a year. Where
    // the days are denser than the pixels, the days of one pixel column are one upright segment from their least to
    // their greatest value, joined to the columns beside it: the same picture from a segment or two a column.
    QList<QLineF> segments;
    for (const Runs &line : std::as_const(m_runs)) {
        segments.clear();
        painter->setPen(QPen(line.color, 2.0, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(line.color);
        for (const QList<QPointF> &run : line.runs) {
            QPointF previous = place(run.first());
            double column = std::floor(previous.x());
            double low = previous.y();
            double high = previous.y();
            for (qsizetype k = 1; k < run.size(); ++k) {
                const QPointF next = place(run[k]);
                if (m_dense && std::floor(next.x()) == column) {
                    low = std::min(low, next.y());
                    high = std::max(high, next.y());
                    previous = next;
                    continue;
                }
                if (high > low)
                    segments.append(QLineF(previous.x(), low, previous.x(), high));
                segments.append(QLineF(previous, next));
                previous = next;
                column = std::floor(next.x());
                low = high = next.y();
            }
            if (high > low)
                segments.append(QLineF(previous.x(), low, previous.x(), high));
        }
        painter->drawLines(segments);
        // Over more than about a year the points are denser than the pixels: only a day standing alone keeps one.
        painter->setPen(Qt::NoPen);
        for (const QList<QPointF> &run : line.runs) {
            if (!m_dense || run.size() == 1) {
                for (const QPointF &value : run)
                    painter->drawEllipse(place(value), m_markerRadius, m_markerRadius);
            }
        }
    }
    if (hasFocus() && m_cursor.isValid()) {
        const double x = scenePosition(QPointF(double(ChartRuns::msecsOf(m_cursor)), 0)).x();
        painter->setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter->restore();
}

QImage HistoryChart::image()
{
    return grab().toImage();
}
