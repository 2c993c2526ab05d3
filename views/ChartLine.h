// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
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
};
