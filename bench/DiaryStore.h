// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Catalogue.h"
#include "model/food/Food.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QCborArray>
#include <QDate>
#include <QDir>
#include <QStringList>

#include <memory>

// Diaries for the benchmarks, written through the store and the food archives as the program writes them.
namespace DiaryStore {

inline QString dayKey(QDate day)
{
    return DayStore::dayKey(day);
}

// A day record of the given number of entries, real catalogue foods spread over the catalogue by the seed.
inline QCborArray dayRecord(int entries, int seed)
{
    static const QStringList names = Catalogue::names();
    QCborArray record;
    for (int i = 0; i < entries; ++i) {
        Food food(names.at((qsizetype(seed) * 7919 + qsizetype(i) * 104729) % names.size()), Bundle::mainBundle());
        food.setCuramount(float(50 + (seed + i) % 200));
        record.append(food.encodeWithCoder());
    }
    return record;
}

// Ten years of diary (or as many as asked), 365 days a year of 8 entries each, the last of them today; written a
// year per transaction.
inline bool writeTenYears(Preferences &store, int years = 10)
{
    const QDate today = QDate::currentDate();
    QList<std::pair<QString, QCborValue>> batch;
    for (int back = 365 * years - 1; back >= 0; --back) {
        batch.append({ dayKey(today.addDays(-back)), dayRecord(8, back) });
        if (batch.size() == 365 || back == 0) {
            if (!store.setObjectsForKeys(batch))
                return false;
            batch.clear();
        }
    }
    return true;
}

// The store file of the program under XDG_DATA_HOME=dataHome.
inline QString storePath(const QString &dataHome)
{
    QDir().mkpath(dataHome + QStringLiteral("/nutrient-diary"));
    return dataHome + QStringLiteral("/nutrient-diary/diary.sqlite3");
}

// The program's store under XDG_DATA_HOME=dataHome, opened, with ten years written; null when they could not be.
inline std::unique_ptr<Preferences> tenYearStore(const QString &dataHome)
{
    auto store = std::make_unique<Preferences>(storePath(dataHome));
    store->open();
    return writeTenYears(*store) ? std::move(store) : nullptr;
}

} // namespace DiaryStore
