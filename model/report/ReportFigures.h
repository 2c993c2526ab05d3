// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/day/DailyValuePresets.h"
#include "model/day/History.h"
#include "model/food/NutrientTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

// The figures of a printed report over a period: per nutrient its average over the logged days against the daily
// value and the upper limit, the foods that gave most of it, and the nutrients furthest below their daily values.
// Computed from the same reading of the diary as the history window, so that both show the same numbers.
class ReportFigures
{
    Q_DECLARE_TR_FUNCTIONS(ReportFigures)
public:
    struct Nutrient
    {
        float average = 0.0f;
        // 0 where the nutrient has no daily value.
        float dailyValue = 0.0f;
        // The average over the daily value; 0 without a daily value.
        float fraction = 0.0f;
        qsizetype daysAtOrAbove = 0;
        std::optional<DailyValuePresets::UpperLimit> upperLimit;
        // The logged days above a limit that counts food; 0 for any other.
        qsizetype daysAboveLimit = 0;
        // The share (0 to 1) of the period's grams whose food data has a value for the nutrient; 1 when nothing is
        // logged.
        float knownShare = 1.0f;
        // Some entry's data has no value for it: the average counts that as 0.
        bool hasUnknown = false;
        // A target, a limit or a balance, and where the average stands against it.
        DailyValueAims::Aim aim = DailyValueAims::Aim::AtLeast;
        DailyValueAims::Standing standing = DailyValueAims::Standing::None;

        bool hasDailyValue() const { return dailyValue > 0.0f; }
        // Under half of the period's food weight has a value: a low average then says little about the intake.
        bool mostlyUnknown() const { return knownShare < 0.5f; }
    };

    // A food's part in a nutrient's intake over the period.
    struct Source
    {
        QString food;
        double amount = 0.0;
        // Of everything logged of the nutrient in the period, 0 to 1.
        double share = 0.0;
    };

    // What the daily values in force are: the preset last applied when the values still are its own.
    struct DailyValuesInForce
    {
        // Empty when the values are no preset's.
        QString presetName;
        // The body weight that the preset's figures were scaled for, where some are.
        std::optional<float> bodyWeight;
    };

    // Nutrients below this fraction of the daily value are shown as low, as in the history window.
    static constexpr float lowFraction = 0.5f;
    // The nutrients shown as furthest below their daily values.
    static constexpr int lowestCount = 5;

    ReportFigures() = default;
    // The upper limits are the preset's; a preset of -1 has none.
    ReportFigures(const History &history, const NutrientTable::Values &dailyValues, int preset,
        const DailyValuePresets &presets = DailyValuePresets::standard(),
        const DailyValueAims::Aims &aims = DailyValueAims::defaults());

    // What the figures are of, beside the days.
    struct Basis
    {
        NutrientTable::Values dailyValues {};
        int preset = -1;
        const DailyValuePresets *presets = &DailyValuePresets::standard();
        DailyValueAims::Aims aims = DailyValueAims::defaults();
        // The nutrients whose daily totals are kept, for the report's charts; the others give none.
        QList<int> kept;
    };
    // The same figures, to the bit, gathered as the days of from..to stream by (about `total` of them, for
    // progress): no day is held, only each nutrient's counts and the daily totals of the nutrients kept. None when
    // the feed could not give every day (with its reason in *error) or the progress stopped the work.
    static std::optional<ReportFigures> gather(const DayFeed &feed, qsizetype total, QDate from, QDate to,
        const Bundle &bundle, const Basis &basis, const History::Progress &progress = {}, QString *error = nullptr);

    QDate from() const { return m_from; }
    QDate to() const { return m_to; }
    qsizetype daysInRange() const { return m_daysInRange; }
    qsizetype loggedDays() const { return m_loggedDays; }
    const Nutrient &nutrient(int n) const { return m_nutrients.at(size_t(n)); }
    const DailyValuesInForce &dailyValuesInForce() const { return m_inForce; }

    // The targets to reach ("at least") whose average is furthest below them, lowest first (ties in table order);
    // none reaching it, and none whose data is mostly unknown. Empty when nothing is logged. A limit or a balance is
    // never among them: being under a limit is no shortfall.
    QList<int> lowest(int count = lowestCount) const;
    // The limits ("at most") that the average passes, furthest above first.
    QList<int> aboveLimit() const;
    // The balances ("about") with a daily value, in table order: each reads under, on or over target.
    QList<int> balances() const;
    // Whether a figure stands out in the table: a target under half of its value, a limit passed.
    bool standsOut(int nutrient) const;
    // The foods that gave most of the nutrient over the period, most first (ties by name), at most count of them.
    QList<Source> topSources(int nutrient, int count) const { return topSources(m_foods, nutrient, count); }
    static QList<Source> topSources(const QList<HistoryFood> &foods, int nutrient, int count);
    // The nutrient's total on each logged day, in date order (of figures gathered from a stream, only a nutrient
    // kept has them).
    QList<std::pair<QDate, float>> dailyTotals(int nutrient) const;

    // Which preset the values are, for the head of the report.
    static DailyValuesInForce inForce(
        const NutrientTable::Values &dailyValues, int preset, const DailyValuePresets &presets);

private:
    ReportFigures(const NutrientTable::Values &dailyValues, int preset, const DailyValuePresets &presets,
        const DailyValueAims::Aims &aims);
    // A day of the period, in date order: the counts of days at or above the daily values and above the limits.
    void count(const HistoryDay &day);
    // The averages and the share of each nutrient's data, once every day is counted.
    void finish(QDate from, QDate to, qsizetype logged, const NutrientAmounts &averages,
        const NutrientCoverage &coverage, const QList<HistoryFood> &foods);

    QDate m_from;
    QDate m_to;
    qsizetype m_daysInRange = 0;
    qsizetype m_loggedDays = 0;
    std::array<Nutrient, NutrientTable::count> m_nutrients {};
    DailyValuesInForce m_inForce;
    // Every day, when the figures were made from a history held whole.
    QList<HistoryDay> m_days;
    // The daily totals of the nutrients kept, when they were gathered from a stream of days.
    QHash<int, QList<std::pair<QDate, float>>> m_kept;
    QList<HistoryFood> m_foods;
};
