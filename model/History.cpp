// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/History.h"

#include "model/FloatValue.h"
#include "model/Food.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QCborValue>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// What the day log's arithmetic needs of a food, read once: each nutrient's per-100-g quotient and its unit weights.
struct History::FoodData
{
    // An entry counts only where present is true at the same index; elsewhere it stays 0.
    NutrientAmounts per100 {};
    std::array<bool, NutrientTable::count> present {};
    QList<std::pair<QString, float>> units;
};

namespace {

// Built on the first call and then shared. The worker threads of readFoods() may call this at
// once, which the initialisation of a local static allows.
const QStringList &nutrientNames()
{
    static const QStringList names = NutrientTable::names();
    return names;
}

} // namespace

// Exactly one data item: trailing bytes mean the value is not what was written, and the day log reads none.
QList<History::Archived> History::decodeDay(const QByteArray &value)
{
    QList<Archived> entries;
    QCborStreamReader reader(value);
    const QCborValue root = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != value.size() || !root.isArray())
        return entries;
    const QCborArray record = root.toArray();
    entries.reserve(record.size());
    for (const QCborValue &blob : record) {
        if (!blob.isByteArray())
            continue;
        // Only the name, amount and unit are taken from this food, so its data file is not read
        // and an empty bundle will do.
        const std::unique_ptr<Food> food = Food::initWithCoder(blob.toByteArray(), Bundle(QString()));
        if (!food)
            continue;
        // The day log refuses a second entry of a name it holds.
        const QString name = food->name();
        if (std::any_of(entries.cbegin(), entries.cend(), [&](const Archived &a) { return a.name == name; }))
            continue;
        entries.append({ name, food->curamount(), food->curunit() });
    }
    return entries;
}

History::History(const Bundle &bundle)
    : m_bundle(bundle)
{
}

// Defined here because destroying the foods in m_foods needs FoodData to be a complete type.
History::~History() = default;

QString History::dayKey(QDate day)
{
    return QStringLiteral("%1_%2_%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QDate History::dateOfDayKey(QStringView key)
{
    const qsizetype first = key.indexOf(u'_');
    // The year may have any length from one digit, but month and day take two each: in
    // "2024_01_02" first is 4, the size is 10 and the second underscore is at 7.
    if (first < 1 || key.size() != first + 6 || key[first + 3] != u'_')
        return QDate();
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i != first && i != first + 3 && !key[i].isDigit())
            return QDate();
    }
    bool ok = false;
    const int year = key.first(first).toInt(&ok);
    if (!ok)
        return QDate();
    const QDate day(year, key.sliced(first + 1, 2).toInt(), key.sliced(first + 4, 2).toInt());
    // "02024_01_02" is not what the program writes for 2024.
    return day.isValid() && dayKey(day) == key ? day : QDate();
}

// The data sits behind a pointer, so the reference stays good while readFoods() adds further foods
// to the map.
const History::FoodData &History::foodData(const QString &name)
{
    auto it = m_foods.find(name);
    if (it == m_foods.end()) {
        readFoods({ name });
        it = m_foods.find(name);
    }
    return *it->second;
}

// Loads the foods not yet in m_foods, each name once. Workers fill separate slots of a local
// vector, and the map itself is changed only after they have been joined.
void History::readFoods(const QStringList &names)
{
    QStringList unread;
    QSet<QString> seen;
    for (const QString &name : names) {
        if (!m_foods.contains(name) && !seen.contains(name)) {
            seen.insert(name);
            unread.append(name);
        }
    }
    if (unread.isEmpty())
        return;

    std::vector<std::unique_ptr<FoodData>> read(size_t(unread.size()));
    std::atomic<qsizetype> next = 0;
    auto work = [&] {
        const QStringList &keys = nutrientNames();
        // The atomic counter gives each index to one thread only, so no two threads write the same
        // slot and no lock is needed.
        for (qsizetype k = next++; k < unread.size(); k = next++) {
            Food food(unread.at(k), m_bundle);
            // The result is not checked: a food whose file fails is still stored with whatever was
            // read, so it is not tried again.
            food.readXML();
            auto data = std::make_unique<FoodData>();
            for (int i = 0; i < NutrientTable::count; ++i) {
                const auto value = food.nutrients().constFind(keys.at(i));
                if (value == food.nutrients().cend())
                    continue;
                data->present[size_t(i)] = true;
                data->per100[size_t(i)] = floatValue(*value) / 100.0f;
            }
            data->units = food.units();
            read[size_t(k)] = std::move(data);
        }
    };
    // Each file is its own open and parse; a long range has thousands of them.
    const qsizetype threads
        = std::min<qsizetype>({ qsizetype(std::max(1u, std::thread::hardware_concurrency())), 8, unread.size() / 16 });
    std::vector<std::thread> pool;
    // The calling thread works too, so counting starts at 1. With fewer than 32 unread foods no
    // thread is started; 48 allow three workers, two of them new, if the machine has the cores.
    for (qsizetype t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &thread : pool)
        thread.join();
    for (qsizetype k = 0; k < unread.size(); ++k)
        m_foods.emplace(unread.at(k), std::move(read[size_t(k)]));
}

// Reading the foods together first lets readFoods() share them among threads; entriesOf() alone
// would fetch missing ones one by one.
QList<HistoryEntry> History::dayEntries(const QByteArray &value)
{
    const QList<Archived> archived = decodeDay(value);
    QStringList names;
    for (const Archived &entry : archived)
        names.append(entry.name);
    readFoods(names);
    return entriesOf(archived);
}

QList<HistoryEntry> History::entriesOf(const QList<Archived> &archived)
{
    QList<HistoryEntry> entries;
    entries.reserve(archived.size());
    for (const Archived &a : archived) {
        const FoodData &data = foodData(a.name);
        HistoryEntry entry { a.name, a.amount, a.unit, 0.0f, {} };
        // As Food::getGrams(): no unit counts as grams, a unit the food does not list weighs nothing.
        if (a.unit.isNull()) {
            entry.grams = a.amount;
        } else {
            const auto unit = std::find_if(data.units.cbegin(), data.units.cend(),
                [&](const std::pair<QString, float> &u) { return u.first == a.unit; });
            // An amount of 1.5 in a unit weighing 240 g gives 360 g.
            entry.grams = unit == data.units.cend() ? 0.0f : unit->second * a.amount;
        }
        // As Food::getAmountOfNutrient(): the per-100-g quotient, already a float, times the grams.
        for (size_t i = 0; i < size_t(NutrientTable::count); ++i)
            entry.amounts[i] = data.present[i] ? data.per100[i] * entry.grams : 0.0f;
        entries.append(std::move(entry));
    }
    return entries;
}

NutrientAmounts History::totalsOf(const QList<HistoryEntry> &entries)
{
    NutrientAmounts totals {};
    for (const HistoryEntry &entry : entries) {
        for (size_t i = 0; i < totals.size(); ++i)
            totals[i] += entry.amounts[i];
    }
    return totals;
}

// Replaces the loaded range. When progress returns false the load stops and returns false, with
// the new range set but no days and zero averages, since results are stored only at the end.
bool History::load(QDate from, QDate to, const QList<DayValue> &values,
    const std::function<bool(qsizetype done, qsizetype total)> &progress)
{
    m_from = from;
    m_to = to;
    m_days.clear();
    m_loggedDays = 0;
    m_averages = {};

    // Days go in batches, so that their foods are read together and the caller hears of progress in between.
    constexpr qsizetype batch = 64;
    QList<HistoryDay> days;
    days.reserve(values.size());
    // Summed in double, so that adding up many days loses less precision than float would.
    std::array<double, NutrientTable::count> sums {};
    qsizetype logged = 0;
    for (qsizetype start = 0; start < values.size(); start += batch) {
        // Called before each batch with the days finished so far: 130 values report 0, 64 and 128,
        // and the call after the loop reports 130.
        if (progress && !progress(start, values.size()))
            return false;
        const qsizetype end = std::min(values.size(), start + batch);
        QList<QList<Archived>> decoded;
        QStringList names;
        for (qsizetype d = start; d < end; ++d) {
            decoded.append(decodeDay(values.at(d).value));
            for (const Archived &entry : std::as_const(decoded.constLast()))
                names.append(entry.name);
        }
        readFoods(names);
        for (qsizetype d = start; d < end; ++d) {
            const QList<HistoryEntry> entries = entriesOf(decoded.at(d - start));
            HistoryDay day { values.at(d).date, entries.size(), totalsOf(entries) };
            // A day without entries stays in the list but does not lower the averages: totals of
            // 2000 and 1000 plus one empty day average 1500.
            if (day.entries > 0) {
                ++logged;
                for (size_t i = 0; i < sums.size(); ++i)
                    sums[i] += double(day.totals[i]);
            }
            days.append(day);
        }
    }
    if (progress && !progress(values.size(), values.size()))
        return false;

    m_days = std::move(days);
    m_loggedDays = logged;
    if (logged > 0) {
        for (size_t i = 0; i < sums.size(); ++i)
            m_averages[i] = float(sums[i] / double(logged));
    }
    return true;
}

// Counts calendar days with both ends included, whatever was loaded: the 1st to the 3rd is 3. An
// invalid or reversed range gives 0.
qsizetype History::daysInRange() const
{
    return m_from.isValid() && m_to.isValid() && m_from <= m_to ? m_from.daysTo(m_to) + 1 : 0;
}

// Days without entries are left out, or their zero totals would count for a value of 0. The
// nutrient is an index in the order of NutrientTable::names().
qsizetype History::daysAtOrAbove(int nutrient, float value) const
{
    return std::count_if(m_days.cbegin(), m_days.cend(),
        [&](const HistoryDay &day) { return day.entries > 0 && day.totals.at(size_t(nutrient)) >= value; });
}
