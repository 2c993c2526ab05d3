// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

// The time axis of the history's charts, which the nutrient chart and the weight chart under it share.
namespace DayAxis {

// The days that the axis names, with their labels, for a plot of that many pixels: every day while they fit, else
// the Mondays (of every week, or every second), else the first of each month (or of every second, third or sixth),
// else of each year; a label takes `labelWidth` pixels. A label stands under its day's point.
QList<std::pair<QDate, QString>> labelledDays(QDate from, QDate to, double plotWidth, double labelWidth = 64.0);
// Where a day lies on the axis, from 0 at the plot's left to 1 at its right: each day has an equal part, its point
// in the middle of it.
double dayFraction(QDate from, QDate to, QDate day);

} // namespace DayAxis
