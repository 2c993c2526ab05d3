// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <cmath>
#include <utility>

// One nutrient's line in a chart of days: what the history chart draws, and what the report hands to it.
struct ChartLine
{
    QString name;
    // What the values are in: a unit, or "%".
    QString unit;
    // The days that log something, in date order, with the nutrient's value on each.
    QList<std::pair<QDate, float>> points;
    float average = 0.0f;
    // NaN where the nutrient has none.
    float dailyValue = std::nanf("");
    // What the period's food data has no value for, in words ("Vitamin D: no value for 3 of 20 foods, …"), which
    // the average counts as 0; empty when every entry has a value. The legend then marks the average.
    QString unknown;
    // The same for each day that has entries without a value, of the day's weight.
    QHash<QDate, QString> unknownOnDay;
    // The points as the chart draws them (ChartRuns::of), made beforehand for the pixel columns of the chart they
    // go to; empty: the chart makes them from the points.
    QList<QList<QPointF>> runs;
};
