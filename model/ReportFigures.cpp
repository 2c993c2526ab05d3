// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ReportFigures.h"

#include <algorithm>

// Turns one window of diary history into the figures of a report. The constructor copies the days
// and foods and fills one row per nutrient, index for index with the nutrient table; the queries
// then read only these copies. inForce() uses nothing but its arguments, so it can run in the
// initialiser list before the rows exist.
ReportFigures::ReportFigures(
    const History &history, const Targets &dailyValues, int preset, const DailyValuePresets &presets)
    : m_from(history.from())
    , m_to(history.to())
    , m_daysInRange(history.daysInRange())
    , m_loggedDays(history.loggedDays())
    , m_inForce(inForce(dailyValues, preset, presets))
    , m_days(history.days())
    , m_foods(history.foods())
{
    for (int n = 0; n < NutrientTable::count; ++n) {
        Nutrient &row = m_nutrients[size_t(n)];
        row.average = history.averages()[size_t(n)];
        // A target that is zero, negative or not a number is stored as 0.
        row.dailyValue = dailyValues[size_t(n)] > 0.0f ? dailyValues[size_t(n)] : 0.0f;
        // The history window's own arithmetic: the same float division and the same count.
        if (row.hasDailyValue()) {
            row.fraction = row.average / row.dailyValue;
            row.daysAtOrAbove = history.daysAtOrAbove(n, row.dailyValue);
        }
        row.upperLimit = presets.upperLimit(preset, n);
        if (row.upperLimit) {
            const DailyValuePresets::UpperLimit &limit = *row.upperLimit;
            // Days without entries are passed over, so an unlogged day never counts as one above
            // the limit.
            row.daysAboveLimit = std::count_if(m_days.cbegin(), m_days.cend(), [&](const HistoryDay &day) {
                return day.entries > 0 && limit.isExceededBy(day.totals[size_t(n)]);
            });
        }
    }
}

void ReportFigures::setKnownShares(const std::array<float, NutrientTable::count> &shares)
{
    for (int n = 0; n < NutrientTable::count; ++n)
        m_nutrients[size_t(n)].knownShare = shares[size_t(n)];
}

QList<int> ReportFigures::lowest(int count) const
{
    QList<int> candidates;
    if (m_loggedDays == 0)
        return candidates;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const Nutrient &row = m_nutrients[size_t(n)];
        if (row.hasDailyValue() && row.fraction < 1.0f && !row.mostlyUnknown())
            candidates.append(n);
    }
    // The stable sort keeps nutrients with equal fractions in table order.
    std::stable_sort(candidates.begin(), candidates.end(),
        [this](int a, int b) { return m_nutrients[size_t(a)].fraction < m_nutrients[size_t(b)].fraction; });
    return candidates.mid(0, count);
}

QList<ReportFigures::Source> ReportFigures::topSources(int nutrient, int count) const
{
    QList<Source> sources;
    double total = 0.0;
    for (const HistoryFood &food : m_foods) {
        const double amount = food.amounts[size_t(nutrient)];
        if (amount > 0.0) {
            // The total takes in every food with a positive amount before the list is cut, so
            // shares are of the whole: amounts 60, 30 and 10 with a count of 2 give 0.6 and 0.3.
            total += amount;
            sources.append({ food.name, amount, 0.0 });
        }
    }
    std::sort(sources.begin(), sources.end(), [](const Source &a, const Source &b) {
        // Equal amounts fall back to the food's name, since std::sort alone leaves their order
        // open.
        return a.amount != b.amount ? a.amount > b.amount : a.food < b.food;
    });
    if (sources.size() > count)
        sources.resize(std::max(0, count));
    for (Source &source : sources)
        source.share = source.amount / total;
    return sources;
}

QList<std::pair<QDate, float>> ReportFigures::dailyTotals(int nutrient) const
{
    QList<std::pair<QDate, float>> totals;
    for (const HistoryDay &day : m_days) {
        // A day without entries is left out rather than given as a total of 0.
        if (day.entries > 0)
            totals.append({ day.date, day.totals[size_t(nutrient)] });
    }
    return totals;
}

ReportFigures::DailyValuesInForce ReportFigures::inForce(
    const Targets &dailyValues, int preset, const DailyValuePresets &presets)
{
    DailyValuesInForce result;
    if (preset < 0 || preset >= presets.count())
        return result;
    // A weight-scaled figure tells the weight it was applied for; every figure must then agree with that weight.
    std::optional<float> weight;
    for (int n = 0; n < NutrientTable::count && presets.usesBodyWeight(preset) && !weight; ++n) {
        const std::optional<float> perKg = presets.figure(preset, n, 1.0f);
        const std::optional<float> at2 = presets.figure(preset, n, 2.0f);
        // A figure that differs between 1 kg and 2 kg scales with weight, so dividing the daily
        // value by it gives the weight back: 56 at 0.8 per kg is 70.0 kg, rounded to a tenth.
        if (perKg && at2 && *perKg != *at2 && *perKg > 0.0f) {
            const float kg = std::round(dailyValues[size_t(n)] / *perKg * 10.0f) / 10.0f;
            if (DailyValuePresets::isBodyWeight(kg))
                weight = kg;
        }
    }
    for (int n = 0; n < NutrientTable::count; ++n) {
        const std::optional<float> figure
            = presets.figure(preset, n, weight.value_or(DailyValuePresets::defaultBodyWeight));
        // The match is exact, and one differing figure returns the result with neither name nor
        // weight. Nutrients for which the preset has no figure are not compared.
        if (figure && *figure != dailyValues[size_t(n)])
            return result;
    }
    result.presetName = presets.name(preset);
    result.bodyWeight = weight;
    return result;
}
