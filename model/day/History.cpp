// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/History.h"

#include "model/base/Parallel.h"
#include "model/day/DayTotals.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"

#include <QCborArray>
#include <QCborValue>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

// Turns stored day values into entries with their nutrients, and those into day totals and range
// sums. The main path is forEachBatch(): it decodes a batch of days in parallel, reads the foods
// they name into a shared cache, then computes the entries on the calling thread. forEachDay() and
// load() are built on it, with HistorySums gathering what load() keeps. A cached Food is reused
// for each entry of its name and changed every time, so entriesOf() must not run on several
// threads at once.
QList<History::Archived> History::decodeDay(const QByteArray &value)
{
    // The day log's reading, its duplicate rule included; no food is read here.
    const DayRecord::Decoded decoded = DayRecord::decode(value, Bundle(QString()));
    QList<Archived> entries;
    entries.reserve(qsizetype(decoded.entries.size()));
    for (const DayRecord::Entry &entry : decoded.entries)
        entries.append({ entry.food->name(), entry.food->curamount(), entry.food->curunit() });
    return entries;
}

History::History(const Bundle &bundle)
    : m_bundle(bundle)
{
}

History::~History() = default;

Food &History::food(const QString &name)
{
    auto it = m_foods.find(name);
    if (it == m_foods.end()) {
        // Reading the one missing food puts it in the map, so the second find() succeeds. The map
        // owns foods by pointer, so the returned reference survives later insertions, but not
        // forgetFoods().
        readFoods({ name });
        it = m_foods.find(name);
    }
    return *it->second;
}

void History::readFoods(const QStringList &names)
{
    QStringList unread;
    QSet<QString> seen;
    for (const QString &name : names) {
        // Leaves out cached names and repeats within the list: for A, B, A with B cached, only A
        // is read. Without this two threads could parse the same food.
        if (!m_foods.contains(name) && !seen.contains(name)) {
            seen.insert(name);
            unread.append(name);
        }
    }
    if (unread.isEmpty())
        return;

    std::vector<std::unique_ptr<Food>> read(size_t(unread.size()));
    // Each file is its own open and parse; a long range has thousands of them.
    Parallel::forEach(unread.size(), 16, [&](qsizetype k) {
        auto food = std::make_unique<Food>(unread.at(k), m_bundle);
        food->readXML();
        // Each task writes only its own slot, and the map is filled afterwards on the calling
        // thread, so neither needs a lock.
        read[size_t(k)] = std::move(food);
    });
    for (qsizetype k = 0; k < unread.size(); ++k)
        m_foods.emplace(unread.at(k), std::move(read[size_t(k)]));
}

QList<HistoryEntry> History::dayEntries(const QByteArray &value)
{
    const QList<Archived> archived = decodeDay(value);
    QStringList names;
    for (const Archived &entry : archived)
        names.append(entry.name);
    // Loads the day's foods in one parallel pass; otherwise food() would read them one by one as
    // entriesOf() reached them.
    readFoods(names);
    return entriesOf(archived);
}

QList<HistoryEntry> History::entriesOf(const QList<Archived> &archived)
{
    QList<HistoryEntry> entries;
    entries.reserve(archived.size());
    for (const Archived &a : archived) {
        // The day log's own arithmetic, on the entry's amount and unit.
        Food &f = food(a.name);
        // Amount and unit must be set before anything is asked of the food, which still carries
        // those of the last entry with this name. The results are copied into the entry before the
        // next one changes them.
        f.setCuramount(a.amount);
        f.setCurunit(a.unit);
        const float grams = f.getGrams();
        HistoryEntry entry { a.name, a.amount, a.unit, a.unit.isNull() ? QString() : f.shownUnit(a.unit), grams,
            f.getAmountsOfNutrients(), f.knownNutrients() };
        // As in the day log, an entry whose grams or amounts are not all finite (a record stored before such amounts
        // were refused) counts 0, so that the rest of its day still adds up.
        if (!DayTotals::isFinite(entry.grams, entry.amounts))
            entry.amounts.fill(0.0f);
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

bool History::forEachDay(const QList<DayValue> &values,
    const std::function<bool(const DayValue &value, const QList<HistoryEntry> &entries)> &take,
    const Progress &progress)
{
    return forEachBatch(
        values,
        [&](const QList<DayValue> &days, const QList<QList<HistoryEntry>> &entries) {
            for (qsizetype d = 0; d < entries.size(); ++d) {
                // A false from the callback ends the batch at that day, and through the feed the
                // whole run.
                if (!take(days.at(d), entries.at(d)))
                    return false;
            }
            return true;
        },
        progress);
}

DayFeed History::feedOf(const QList<DayValue> &values)
{
    return [&values](const std::function<bool(QList<DayValue> &)> &take, QString *) {
        // 150 days give batches of 64, 64 and 22. An empty list gives none and still returns true,
        // and the error argument is unused because a list in memory has no read that can fail.
        for (qsizetype start = 0; start < values.size(); start += batchDays) {
            QList<DayValue> days = values.mid(start, batchDays);
            if (!take(days))
                return false;
        }
        return true;
    };
}

bool History::forEachBatch(const QList<DayValue> &values, const BatchTake &take, const Progress &progress)
{
    return forEachBatch(feedOf(values), values.size(), take, progress);
}

bool History::forEachBatch(
    const DayFeed &feed, qsizetype total, const BatchTake &take, const Progress &progress, QString *error)
{
    // Days go in batches, so that their foods are read together and the caller hears of progress in between.
    std::vector<QList<Archived>> decoded;
    QList<QList<HistoryEntry>> entries;
    QStringList names;
    qsizetype done = 0;
    const auto batch = [&](QList<DayValue> &days) {
        // Heard before the batch is worked on, so done counts the earlier batches only. The total
        // may be an estimate: with 100 expected and 128 done, max() reports 128 of 128.
        if (progress && !progress(done, std::max(total, done)))
            return false;
        const qsizetype count = days.size();
        // This buffer grows but never shrinks, so after a large batch the slots past count still
        // hold older days; the loops below must stop at count. entries is resized exactly, because
        // take() receives it whole.
        if (decoded.size() < size_t(count))
            decoded.resize(size_t(count));
        // Each record decodes on its own; only the foods are shared, and they are read after.
        Parallel::forEach(count, 8, [&](qsizetype d) { decoded[size_t(d)] = decodeDay(days.at(d).value); });
        names.clear();
        for (qsizetype d = 0; d < count; ++d) {
            for (const Archived &entry : decoded[size_t(d)])
                names.append(entry.name);
        }
        readFoods(names);
        entries.resize(count);
        for (qsizetype d = 0; d < count; ++d)
            entries[d] = entriesOf(decoded[size_t(d)]);
        done += count;
        return take(days, entries);
    };
    if (!feed(batch, error))
        return false;
    // The closing report, made only when every batch was taken: 150 days are heard as 0, 64, 128
    // and then 150. A false here still makes the whole run return false.
    return !progress || progress(done, std::max(total, done));
}

HistoryDay HistorySums::add(const DayValue &value, const QList<HistoryEntry> &entries)
{
    HistoryDay day { value.date, entries.size(), History::totalsOf(entries), History::coverageOf(entries), value.weight,
        value.note };
    // A day with an empty record is still returned to the caller, but is not counted as logged, so
    // it does not pull the averages down.
    if (day.entries > 0) {
        m_coverage.add(day.coverage);
        ++m_logged;
        for (size_t i = 0; i < m_sums.size(); ++i)
            m_sums[i] += double(day.totals[i]);
    }
    for (const HistoryEntry &entry : entries) {
        // operator[] inserts 0 for a new name. The first food is appended at index 0 and recorded
        // as 1, hence the at - 1 below.
        qsizetype &at = m_foodIndex[entry.name];
        if (at == 0) {
            m_foods.append({ entry.name, 0, {} });
            at = m_foods.size();
        }
        HistoryFood &food = m_foods[at - 1];
        ++food.entries;
        for (size_t i = 0; i < food.amounts.size(); ++i)
            food.amounts[i] += double(entry.amounts[i]);
    }
    return day;
}

NutrientAmounts HistorySums::averages() const
{
    NutrientAmounts averages {};
    // Guards the division: with no logged day the averages stay 0.
    if (m_logged > 0) {
        for (size_t i = 0; i < m_sums.size(); ++i)
            averages[i] = float(m_sums[i] / double(m_logged));
    }
    return averages;
}

bool History::load(QDate from, QDate to, const QList<DayValue> &values, const Progress &progress)
{
    // Old results are cleared before the work starts and new ones are moved in only after it
    // succeeds, so a stopped load shows no partial range. The dates stay set, and so do the foods
    // read so far.
    m_from = from;
    m_to = to;
    m_days.clear();
    m_loggedDays = 0;
    m_averages = {};
    m_foodSums.clear();
    m_coverage = {};

    QList<HistoryDay> days;
    days.reserve(values.size());
    HistorySums sums;
    const auto add = [&](const DayValue &value, const QList<HistoryEntry> &entries) {
        days.append(sums.add(value, entries));
        return true;
    };
    if (!forEachDay(values, add, progress))
        return false;

    m_days = std::move(days);
    m_loggedDays = sums.loggedDays();
    m_foodSums = sums.foods();
    m_coverage = sums.coverage();
    m_averages = sums.averages();
    return true;
}

NutrientCoverage History::coverageOf(const QList<HistoryEntry> &entries)
{
    NutrientCoverage coverage;
    for (const HistoryEntry &entry : entries)
        coverage.add(entry.known, double(entry.grams));
    return coverage;
}

qsizetype History::daysInRange() const
{
    // Both ends count, so the same date twice gives 1 and the 1st to the 7th gives 7. An invalid
    // or reversed range gives 0.
    return m_from.isValid() && m_to.isValid() && m_from <= m_to ? m_from.daysTo(m_to) + 1 : 0;
}

qsizetype History::daysAtOrAbove(int nutrient, float value) const
{
    return std::count_if(m_days.cbegin(), m_days.cend(),
        [&](const HistoryDay &day) { return day.entries > 0 && day.totals.at(size_t(nutrient)) >= value; });
}
