// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search/RecentFoods.h"

#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QHash>

#include <algorithm>

namespace RecentFoods {

// Counts how often each food name occurs in a window of day records and ranks the names; the store
// version only supplies a reader that fetches raw values by day key.
QStringList fromStore(const Preferences &store, QDate today, int days, int limit)
{
    return fromRecords([&store](QDate day) { return store.rawValueForKey(DayStore::dayKey(day)); }, today, days, limit);
}

QStringList fromRecords(const std::function<QByteArray(QDate)> &record, QDate today, int days, int limit)
{
    struct Seen
    {
        int count = 0;
        int lastDay = 0; // days before today, 0 for today
    };
    QHash<QString, Seen> seen;
    // Runs from the oldest day towards today, so the last write to lastDay is the most recent one:
    // days = 3 visits 2, 1, 0, and zero or less visits nothing.
    for (int back = days - 1; back >= 0; --back) {
        // The names the day log shows for the day: the duplicate rule applied, as the day is read.
        for (const QString &name : DayRecord::names(record(today.addDays(-back)))) {
            if (name.isEmpty())
                continue;
            Seen &food = seen[name];
            ++food.count;
            food.lastDay = back;
        }
    }

    QStringList names = seen.keys();
    std::sort(names.begin(), names.end(), [&seen](const QString &a, const QString &b) {
        const Seen &x = seen[a];
        const Seen &y = seen[b];
        if (x.count != y.count)
            return x.count > y.count;
        if (x.lastDay != y.lastDay)
            return x.lastDay < y.lastDay;
        return a < b;
    });
    // A negative limit is raised to 0 and gives an empty list.
    if (names.size() > limit)
        names.resize(std::max(0, limit));
    return names;
}

} // namespace RecentFoods
