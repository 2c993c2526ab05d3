// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <optional>

// The trend of a body weight: an exponentially smoothed average that moves a tenth of the way to each day's weight.
// A day without a weight is taken to weigh what the next weighed day does, so that a gap of g days moves the trend
// 1 - 0.9^g of the way at once: the line goes on through gaps, and a week away counts as much as a week of the same
// readings.
class WeightTrend
{
public:
    static constexpr double factor = 0.1;

    struct Point
    {
        QDate date;
        // In kilograms.
        float weight = 0.0f;
        double trend = 0.0;
    };

    // The weighed days, in date order (a second weight of a day replaces the first): the trend starts at the first
    // weight. With `shownFrom`, only the days from it on are points, their trend made from every weight before too,
    // so that a day's trend is the same whatever period shows it.
    explicit WeightTrend(const QList<std::pair<QDate, float>> &weights, QDate shownFrom = QDate());

    const QList<Point> &points() const { return m_points; }
    bool isEmpty() const { return m_points.isEmpty(); }
    // The trend's change from the first weighed day shown to the last (kilograms); none with fewer than two.
    std::optional<double> change() const;
    // The last weight minus the first.
    std::optional<double> weightChange() const;

private:
    QList<Point> m_points;
};
