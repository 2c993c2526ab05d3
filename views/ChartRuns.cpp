// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ChartRuns.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace ChartRuns {

// Splits a line's dated values into unbroken runs and, when asked, thins them to what a chart can
// show at its width. One pass does both: a gap in the days starts a new run, and a new pixel
// column writes out the points kept from the one before. The points must come in date order, as
// each is compared with its predecessor only.
qint64 msecsOf(QDate day)
{
    return QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
}

namespace {

// The days of one run that fall in one pixel column, as they come.
struct Column
{
    // No pixel column has index -1, so a run's first point opens its own.
    qsizetype index = -1;
    QPointF first;
    QPointF least;
    QPointF greatest;
    QPointF last;
    int count = 0;

    void take(const QPointF &point)
    {
        if (count++ == 0)
            first = least = greatest = point;
        if (point.y() < least.y())
            least = point;
        if (point.y() > greatest.y())
            greatest = point;
        last = point;
    }

    // The column's points in day order, each once.
    void appendTo(Run &run) const
    {
        if (count == 0)
            return;
        QPointF kept[] = { first, least, greatest, last };
        // Only the middle two can be out of order, as the first and last days enclose them.
        std::sort(
            std::begin(kept) + 1, std::end(kept) - 1, [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        for (const QPointF &point : kept) {
            // One day can fill several roles: values 5, 2, 9 keep three points, 9 being both
            // greatest and last.
            if (run.isEmpty() || run.constLast() != point)
                run.append(point);
        }
    }
};

} // namespace

QList<Run> of(const QList<std::pair<QDate, float>> &points, double start, double end, int columns)
{
    QList<Run> runs;
    const bool decimate = columns > 0 && end > start;
    const double perColumn = decimate ? (end - start) / double(columns) : 0.0;
    Column column;
    QDate previous;
    for (const auto &[day, value] : points) {
        // `previous` stays as it was, so a skipped day breaks the run as an unlogged one does.
        if (!std::isfinite(value))
            continue;
        const QPointF point(double(msecsOf(day)), double(value));
        if (runs.isEmpty() || previous.daysTo(day) != 1) {
            if (!runs.isEmpty())
                column.appendTo(runs.last());
            column = {};
            runs.append(Run());
        }
        previous = day;
        if (!decimate) {
            runs.last().append(point);
            continue;
        }
        // With columns two days wide, a point 4.5 days after `start` falls in column 2; points
        // outside the range go to the edge columns.
        const auto index = qsizetype(std::clamp(std::floor((point.x() - start) / perColumn), 0.0, double(columns - 1)));
        if (index != column.index) {
            column.appendTo(runs.last());
            column = {};
            column.index = index;
        }
        column.take(point);
    }
    if (!runs.isEmpty())
        column.appendTo(runs.last());
    return runs;
}

} // namespace ChartRuns
