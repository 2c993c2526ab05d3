// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/NutrientCoverage.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/StoreReader.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

using NutrientAmounts = NutrientTable::Values;

// Days in date order handed on a batch at a time: calls take() with each batch in turn. False when take() stopped
// it (returning false) or the days could not all be read, with the reason in *error.
using DayFeed = std::function<bool(const std::function<bool(QList<DayValue> &batch)> &take, QString *error)>;

// One entry of a day as the day log holds it.
struct HistoryEntry
{
    QString name;
    float amount = 0.0f;
    // A null string when the entry has no unit; its amount then counts as grams.
    QString unit;
    // The unit as the window shows it ("½ cup, chopped" for the label "0 cup, chopped"); null as `unit` is.
    QString shownUnit;
    float grams = 0.0f;
    // What the entry adds to its day: all 0 for an entry whose amounts are not all finite.
    NutrientAmounts amounts {};
    // The nutrients its food's data has a value for (Food::knownNutrients).
    NutrientTable::Mask known = 0;
};

// A day that has a record.
struct HistoryDay
{
    QDate date;
    qsizetype entries = 0;
    // Summed as the day log sums them when the day is shown: from 0, in log order, in single precision.
    NutrientAmounts totals {};
    // How much of the day's entries have no value for each nutrient.
    NutrientCoverage coverage;
    // What the day holds beside its log: the weight in kilograms, and the note.
    std::optional<float> weight;
    QString note;
};

// What one food gave over the logged days of a range: the sums of its entries.
struct HistoryFood
{
    QString name;
    qsizetype entries = 0;
    // Summed in double precision: a food's share of a period is a ratio of these sums.
    std::array<double, NutrientTable::count> amounts {};
};
// Moved in memory as it is: a list of thousands of foods grows in place, without a copy of them all beside it.
Q_DECLARE_TYPEINFO(HistoryFood, Q_RELOCATABLE_TYPE);

// The sums of a range's days taken in date order as they come: what a history keeps beside its days, and all that a
// report needs of them, so that one that streams the days holds none of them.
class HistorySums
{
public:
    // The day's record as the history keeps it, its entries added to the sums.
    HistoryDay add(const DayValue &value, const QList<HistoryEntry> &entries);

    qsizetype loggedDays() const { return m_logged; }
    // Each nutrient's mean daily total over the logged days; 0 when none is logged.
    NutrientAmounts averages() const;
    const NutrientCoverage &coverage() const { return m_coverage; }
    const QList<HistoryFood> &foods() const { return m_foods; }

private:
    std::array<double, NutrientTable::count> m_sums {};
    qsizetype m_logged = 0;
    QList<HistoryFood> m_foods;
    // One above each food's place in m_foods, so that a new name's 0 means none yet.
    QHash<QString, qsizetype> m_foodIndex;
    NutrientCoverage m_coverage;
};

// The days of a date range: each day's entries and totals exactly as the day log computes them, and each nutrient's
// average over the days that log something. Each food is read once per range, through the bundle.
class History
{
public:
    explicit History(const Bundle &bundle = Bundle::mainBundle());
    ~History();
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    // The entries of a stored day value as the day log loads them: in order, without what does not read as a food
    // archive, and without a later entry of a name already logged. A value that is not a list has none.
    QList<HistoryEntry> dayEntries(const QByteArray &value);
    static NutrientAmounts totalsOf(const QList<HistoryEntry> &entries);

    using Progress = std::function<bool(qsizetype done, qsizetype total)>;
    // The days whose foods are read together, and between which the progress is heard.
    static constexpr qsizetype batchDays = 64;

    // Takes the days of a range, in date order; the callback hears how many of them are done and stops the work
    // by returning false, which leaves the history empty. Returns false when stopped.
    bool load(QDate from, QDate to, const QList<DayValue> &values, const Progress &progress = {});
    // Hands each day's entries, as dayEntries() gives them, to `take` in the order of the values, keeping none: the
    // days go in batches whose foods are read together. `progress` hears of each batch as in load(); either callback
    // stops the work by returning false, and then so does this.
    bool forEachDay(const QList<DayValue> &values,
        const std::function<bool(const DayValue &value, const QList<HistoryEntry> &entries)> &take,
        const Progress &progress = {});
    // The days of a list in batches of batchDays; the list must outlive the feed.
    static DayFeed feedOf(const QList<DayValue> &values);
    // The same a batch at a time: each batch of days with their entries, one list per day.
    using BatchTake = std::function<bool(const QList<DayValue> &days, const QList<QList<HistoryEntry>> &entries)>;
    bool forEachBatch(const QList<DayValue> &values, const BatchTake &take, const Progress &progress = {});
    // Of days that come a batch at a time as they are read (about `total` of them, for progress), never all held;
    // false when the feed could not give them all, with its reason in *error, or a callback stopped the work.
    bool forEachBatch(const DayFeed &feed, qsizetype total, const BatchTake &take, const Progress &progress = {},
        QString *error = nullptr);

    QDate from() const { return m_from; }
    QDate to() const { return m_to; }
    // The days from from() to to() that have a record, in date order; an empty record included.
    const QList<HistoryDay> &days() const { return m_days; }
    // The days that log at least one entry. A day without a record, or with an empty one (showing a day stores
    // it), logs nothing and stays out of the averages.
    qsizetype loggedDays() const { return m_loggedDays; }
    // The number of days from from() to to(), both included.
    qsizetype daysInRange() const;
    // Each nutrient's mean daily total over the logged days; 0 when none is logged.
    const NutrientAmounts &averages() const { return m_averages; }
    // How much of all the entries of the logged days have no value for each nutrient, by their grams.
    const NutrientCoverage &coverage() const { return m_coverage; }
    static NutrientCoverage coverageOf(const QList<HistoryEntry> &entries);
    // The logged days whose total of the nutrient reaches the value.
    qsizetype daysAtOrAbove(int nutrient, float value) const;
    // Each food that the range logs, in the order of its first entry.
    const QList<HistoryFood> &foods() const { return m_foodSums; }

    // Reads the data of the named foods not read yet, on several threads.
    void readFoods(const QStringList &names);
    // Lets go of every food read; each is read again, to the same values, when a day next logs it. Years of days
    // that log thousands of foods then hold no more of them than a batch of days logs.
    void forgetFoods() { m_foods.clear(); }

private:
    struct Archived
    {
        QString name;
        float amount;
        QString unit;
    };
    static QList<Archived> decodeDay(const QByteArray &value);
    QList<HistoryEntry> entriesOf(const QList<Archived> &archived);
    Food &food(const QString &name);

    Bundle m_bundle;
    // One food per name, read once; each entry sets its amount and unit on it before asking for its nutrients.
    std::unordered_map<QString, std::unique_ptr<Food>> m_foods;
    QDate m_from;
    QDate m_to;
    QList<HistoryDay> m_days;
    qsizetype m_loggedDays = 0;
    NutrientAmounts m_averages {};
    QList<HistoryFood> m_foodSums;
    NutrientCoverage m_coverage;
};
