// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QPointF>
#include <utility>

// The stretches of consecutive logged days that a chart of days draws unbroken, in the chart's values: x the day's
// noon in milliseconds since the epoch, y the value. Made from a line's points on any thread, so that a long
// history's chart reaches the window drawn already.
namespace ChartRuns {

using Run = QList<QPointF>;

// Noon of the day: a day's point stands in the middle of its day whatever the time zone does.
qint64 msecsOf(QDate day);

// The runs of the points (the days that log something, in date order); a day whose value is not finite has no place
// on an axis and is left out. With columns > 0, the days from `start` to `end` (in msecs) that fall in one of that
// many pixel columns keep only the first, the least, the greatest and the last of them, in day order: the same
// picture at that width, from at most four points a column, whatever the number of days.
QList<Run> of(const QList<std::pair<QDate, float>> &points, double start, double end, int columns);

} // namespace ChartRuns
