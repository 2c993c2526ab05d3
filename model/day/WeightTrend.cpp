// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/WeightTrend.h"

#include <algorithm>
#include <cmath>

// Turns dated weights into a smoothed line in one pass at construction; the two change methods
// then only compare its first and last points. Unusable dates and weights are dropped first.
WeightTrend::WeightTrend(const QList<std::pair<QDate, float>> &weights, QDate shownFrom)
{
    QList<std::pair<QDate, float>> sorted;
    for (const auto &weight : weights) {
        if (weight.first.isValid() && std::isfinite(weight.second))
            sorted.append(weight);
    }
    // Stable, so that of two weights on one day the one given later comes last and replaces the
    // other.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[date, weight] : sorted) {
        if (!m_points.isEmpty() && m_points.constLast().date == date)
            m_points.removeLast();
        if (m_points.isEmpty()) {
            m_points.append({ date, weight, double(weight) });
            continue;
        }
        const Point &previous = m_points.constLast();
        // From a trend of 80, a weight of 79 three days later keeps 0.9^3 = 0.729 of the gap:
        // 79.729.
        const double kept = std::pow(1.0 - factor, double(previous.date.daysTo(date)));
        m_points.append({ date, weight, double(weight) + (previous.trend - double(weight)) * kept });
    }
    // Cut only now, since the earlier points feed the trend of those kept.
    if (shownFrom.isValid())
        m_points.removeIf([shownFrom](const Point &point) { return point.date < shownFrom; });
}

std::optional<double> WeightTrend::change() const
{
    if (m_points.size() < 2)
        return std::nullopt;
    return m_points.constLast().trend - m_points.constFirst().trend;
}

std::optional<double> WeightTrend::weightChange() const
{
    if (m_points.size() < 2)
        return std::nullopt;
    return double(m_points.constLast().weight) - double(m_points.constFirst().weight);
}
