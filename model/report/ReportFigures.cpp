// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/report/ReportFigures.h"

#include <algorithm>

ReportFigures::ReportFigures(const History &history, const NutrientTable::Values &dailyValues, int preset,
    const DailyValuePresets &presets, const DailyValueAims::Aims &aims)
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
        row.dailyValue = dailyValues[size_t(n)] > 0.0f ? dailyValues[size_t(n)] : 0.0f;
        // The history window's own arithmetic: the same float division and the same count.
        if (row.hasDailyValue()) {
            row.fraction = row.average / row.dailyValue;
            row.daysAtOrAbove = history.daysAtOrAbove(n, row.dailyValue);
        }
        row.aim = aims[size_t(n)];
        if (m_loggedDays > 0)
            row.standing = DailyValueAims::standing(row.aim, row.average, row.dailyValue);
        if (m_loggedDays > 0) {
            row.knownShare = float(1.0 - history.coverage().unknownShare(n));
            row.hasUnknown = history.coverage().hasUnknown(n);
        }
        row.upperLimit = presets.upperLimit(preset, n);
        if (row.upperLimit) {
            const DailyValuePresets::UpperLimit &limit = *row.upperLimit;
            row.daysAboveLimit = std::count_if(m_days.cbegin(), m_days.cend(),
                [&](const HistoryDay &day) { return day.entries > 0 && limit.isExceededBy(day.totals[size_t(n)]); });
        }
    }
}

QList<int> ReportFigures::lowest(int count) const
{
    QList<int> candidates;
    if (m_loggedDays == 0)
        return candidates;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const Nutrient &row = m_nutrients[size_t(n)];
        if (row.aim == DailyValueAims::Aim::AtLeast && row.hasDailyValue() && row.fraction < 1.0f
            && !row.mostlyUnknown())
            candidates.append(n);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
        [this](int a, int b) { return m_nutrients[size_t(a)].fraction < m_nutrients[size_t(b)].fraction; });
    return candidates.mid(0, count);
}

QList<int> ReportFigures::aboveLimit() const
{
    QList<int> above;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const Nutrient &row = m_nutrients[size_t(n)];
        if (row.aim == DailyValueAims::Aim::AtMost && row.standing == DailyValueAims::Standing::Over)
            above.append(n);
    }
    std::stable_sort(above.begin(), above.end(),
        [this](int a, int b) { return m_nutrients[size_t(a)].fraction > m_nutrients[size_t(b)].fraction; });
    return above;
}

QList<int> ReportFigures::balances() const
{
    QList<int> list;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const Nutrient &row = m_nutrients[size_t(n)];
        if (row.aim == DailyValueAims::Aim::About && row.hasDailyValue())
            list.append(n);
    }
    return list;
}

bool ReportFigures::standsOut(int n) const
{
    const Nutrient &row = m_nutrients[size_t(n)];
    if (m_loggedDays == 0 || !row.hasDailyValue() || row.mostlyUnknown())
        return false;
    switch (row.aim) {
    case DailyValueAims::Aim::AtLeast:
        return row.fraction < lowFraction;
    case DailyValueAims::Aim::AtMost:
        return row.standing == DailyValueAims::Standing::Over;
    case DailyValueAims::Aim::About:
        break;
    }
    return false;
}

QList<ReportFigures::Source> ReportFigures::topSources(const QList<HistoryFood> &foods, int nutrient, int count)
{
    QList<Source> sources;
    double total = 0.0;
    for (const HistoryFood &food : foods) {
        const double amount = food.amounts[size_t(nutrient)];
        if (amount > 0.0) {
            total += amount;
            sources.append({ food.name, amount, 0.0 });
        }
    }
    std::sort(sources.begin(), sources.end(),
        [](const Source &a, const Source &b) { return a.amount != b.amount ? a.amount > b.amount : a.food < b.food; });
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
        if (day.entries > 0)
            totals.append({ day.date, day.totals[size_t(nutrient)] });
    }
    return totals;
}

ReportFigures::DailyValuesInForce ReportFigures::inForce(
    const NutrientTable::Values &dailyValues, int preset, const DailyValuePresets &presets)
{
    DailyValuesInForce result;
    if (preset < 0 || preset >= presets.count())
        return result;
    // The weight-scaled figures tell the weight they were applied for, to the hundredth that each keeps: the
    // roundest weight that gives them all.
    std::optional<float> weight;
    if (presets.usesBodyWeight(preset)) {
        QList<int> scaled;
        for (int n = 0; n < NutrientTable::count; ++n) {
            if (presets.figure(preset, n, 100.0f) != presets.figure(preset, n, 200.0f))
                scaled.append(n);
        }
        const auto agrees = [&](float kg) {
            return std::all_of(scaled.cbegin(), scaled.cend(),
                [&](int n) { return presets.figure(preset, n, kg) == dailyValues[size_t(n)]; });
        };
        for (int step : { 10, 5, 1 }) {
            for (int tenths = step; tenths <= 10000 && !weight; tenths += step) {
                if (agrees(float(tenths) / 10.0f))
                    weight = float(tenths) / 10.0f;
            }
            if (weight)
                break;
        }
    }
    for (int n = 0; n < NutrientTable::count; ++n) {
        const std::optional<float> figure
            = presets.figure(preset, n, weight.value_or(DailyValuePresets::defaultBodyWeight));
        if (figure && *figure != dailyValues[size_t(n)])
            return result;
    }
    result.presetName = presets.name(preset);
    result.bodyWeight = weight;
    return result;
}
