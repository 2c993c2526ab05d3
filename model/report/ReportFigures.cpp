// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/report/ReportFigures.h"

#include <algorithm>

// Turns a range of logged days into one row of figures per nutrient, and answers what is low, what
// is over and which foods a nutrient came from. Either a finished history or a feed read in
// batches fills it, and both go the same way: this constructor sets the daily values and limits,
// each day is then counted against them, and the finishing step adds averages, fractions and
// standings. The lists and judgements read those rows, so they mean something only after that last
// step. A history leaves its days behind for later queries, while a feed leaves only the daily
// totals of the nutrients asked for.
ReportFigures::ReportFigures(const NutrientTable::Values &dailyValues, int preset, const DailyValuePresets &presets,
    const DailyValueAims::Aims &aims)
    : m_inForce(inForce(dailyValues, preset, presets))
{
    for (int n = 0; n < NutrientTable::count; ++n) {
        Nutrient &row = m_nutrients[size_t(n)];
        // Negative and NaN values become 0 here as well, so the later comparisons and divisions
        // meet only a positive value or 0.
        row.dailyValue = dailyValues[size_t(n)] > 0.0f ? dailyValues[size_t(n)] : 0.0f;
        row.aim = aims[size_t(n)];
        row.upperLimit = presets.upperLimit(preset, n);
    }
}

ReportFigures::ReportFigures(const History &history, const NutrientTable::Values &dailyValues, int preset,
    const DailyValuePresets &presets, const DailyValueAims::Aims &aims)
    : ReportFigures(dailyValues, preset, presets, aims)
{
    m_days = history.days();
    // The const view keeps the loop from detaching the list, which shares its data with its
    // copies.
    for (const HistoryDay &day : std::as_const(m_days))
        count(day);
    finish(history.from(), history.to(), history.loggedDays(), history.averages(), history.coverage(), history.foods());
}

std::optional<ReportFigures> ReportFigures::gather(const DayFeed &feed, qsizetype total, QDate from, QDate to,
    const Bundle &bundle, const Basis &basis, const History::Progress &progress, QString *error)
{
    ReportFigures figures(basis.dailyValues, basis.preset, *basis.presets, basis.aims);
    // Each kept nutrient gets its empty list before reading, because the batches append only to
    // keys already present.
    for (int n : basis.kept)
        figures.m_kept.insert(n, {});
    History reading(bundle);
    HistorySums sums;
    const bool read = reading.forEachBatch(
        feed, total,
        [&](const QList<DayValue> &days, const QList<QList<HistoryEntry>> &entries) {
            for (qsizetype d = 0; d < days.size(); ++d) {
                // The two lists run in parallel: the entries at d belong to the day at d. The
                // running sums take in every day, even one without entries.
                const HistoryDay day = sums.add(days.at(d), entries.at(d));
                figures.count(day);
                if (day.entries > 0) {
                    for (auto it = figures.m_kept.begin(); it != figures.m_kept.end(); ++it)
                        it->append({ day.date, day.totals[size_t(it.key())] });
                }
            }
            // By now the sums and figures hold all that the finishing step needs from this batch.
            reading.forgetFoods();
            return true;
        },
        progress, error);
    // A failed read gives up the partly counted figures whole, so no caller sees counts from half
    // a range.
    if (!read)
        return std::nullopt;
    figures.finish(from, to, sums.loggedDays(), sums.averages(), sums.coverage(), sums.foods());
    return figures;
}

void ReportFigures::count(const HistoryDay &day)
{
    // A day without entries is unlogged, not a day of zero intake, and adds to neither count.
    if (day.entries == 0)
        return;
    for (int n = 0; n < NutrientTable::count; ++n) {
        Nutrient &row = m_nutrients[size_t(n)];
        const float total = day.totals[size_t(n)];
        // The history window's own count: the same float comparison.
        if (row.hasDailyValue() && total >= row.dailyValue)
            ++row.daysAtOrAbove;
        if (row.upperLimit && row.upperLimit->isExceededBy(total))
            ++row.daysAboveLimit;
    }
}

void ReportFigures::finish(QDate from, QDate to, qsizetype logged, const NutrientAmounts &averages,
    const NutrientCoverage &coverage, const QList<HistoryFood> &foods)
{
    m_from = from;
    m_to = to;
    // Both ends belong to the range: Monday to the following Sunday is 6 + 1 = 7 days. An invalid
    // or reversed range gives 0.
    m_daysInRange = from.isValid() && to.isValid() && from <= to ? from.daysTo(to) + 1 : 0;
    m_loggedDays = logged;
    m_foods = foods;
    for (int n = 0; n < NutrientTable::count; ++n) {
        Nutrient &row = m_nutrients[size_t(n)];
        row.average = averages[size_t(n)];
        // The history window's own arithmetic: the same float division.
        if (row.hasDailyValue())
            row.fraction = row.average / row.dailyValue;
        // Without a logged day the average says nothing, so standing and known share keep their
        // initial values.
        if (m_loggedDays > 0) {
            row.standing = DailyValueAims::standing(row.aim, row.average, row.dailyValue);
            row.knownShare = float(1.0 - coverage.unknownShare(n));
            row.hasUnknown = coverage.hasUnknown(n);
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
        // A nutrient whose amounts are mostly unknown is left out, since its low average may come
        // from missing data. A fraction of exactly 1 has reached its target.
        if (row.aim == DailyValueAims::Aim::AtLeast && row.hasDailyValue() && row.fraction < 1.0f
            && !row.mostlyUnknown())
            candidates.append(n);
    }
    // The stable sort keeps table order among equal fractions, so the same data gives the same
    // list each time.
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
    // Furthest over comes first: 1.8 of the daily value stands before 1.2.
    std::stable_sort(above.begin(), above.end(),
        [this](int a, int b) { return m_nutrients[size_t(a)].fraction > m_nutrients[size_t(b)].fraction; });
    return above;
}

QList<int> ReportFigures::balances() const
{
    QList<int> list;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const Nutrient &row = m_nutrients[size_t(n)];
        // No logged day is needed here, so the balances are listed for an empty range too, in
        // table order.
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
    // A balance is not singled out, however far its average lies from its value.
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
            // The total takes in every food with a positive amount before the list is cut, so
            // shares are of the whole. Amounts of 50, 30 and 20 with a count of 2 give 0.5 and
            // 0.3, not shares that add up to 1.
            total += amount;
            sources.append({ food.name, amount, 0.0 });
        }
    }
    // Equal amounts fall back to the name, which fixes the order that an unstable sort would leave
    // open.
    std::sort(sources.begin(), sources.end(),
        [](const Source &a, const Source &b) { return a.amount != b.amount ? a.amount > b.amount : a.food < b.food; });
    if (sources.size() > count)
        sources.resize(std::max(0, count));
    // A source is present only with a positive amount, so the division never meets a total of 0.
    for (Source &source : sources)
        source.share = source.amount / total;
    return sources;
}

QList<std::pair<QDate, float>> ReportFigures::dailyTotals(int nutrient) const
{
    // Totals kept from a feed come first. Otherwise they are drawn from the stored days, which
    // only a history fills, so after a feed a nutrient that was not kept gives an empty list.
    if (const auto kept = m_kept.constFind(nutrient); kept != m_kept.cend())
        return *kept;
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
            // A figure that differs between 100 and 200 kg depends on the weight; the others say
            // nothing about it.
            if (presets.figure(preset, n, 100.0f) != presets.figure(preset, n, 200.0f))
                scaled.append(n);
        }
        const auto agrees = [&](float kg) {
            return std::all_of(scaled.cbegin(), scaled.cend(),
                [&](int n) { return presets.figure(preset, n, kg) == dailyValues[size_t(n)]; });
        };
        // Steps are in tenths of a kilogram: whole kilograms first, then halves, then tenths, up
        // to 1000 kg. If only 72.5 kg fits, the first pass finds nothing and the second stops at
        // 725. Counting in integers keeps rounding errors from building up.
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
        // One differing value is enough to leave the preset unnamed; nutrients without a figure in
        // the preset are not compared. If no weight fitted, the default one is used for this test.
        if (figure && *figure != dailyValues[size_t(n)])
            return result;
    }
    result.presetName = presets.name(preset);
    result.bodyWeight = weight;
    return result;
}
