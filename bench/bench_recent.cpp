// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DiaryStore.h"
#include "model/search/RecentFoods.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// What opening the add-food sheet adds on a ten-year diary: the recent foods, read through a store opened afresh,
// so that none of the 30 day records is in its cache.
void recentFoods(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = DiaryStore::storePath(dir.path());
    {
        Preferences store(path);
        store.open();
        if (!DiaryStore::writeTenYears(store)) {
            state.SkipWithError("the ten-year store could not be written");
            return;
        }
    }
    qsizetype found = 0;
    for (auto _ : state) {
        Preferences store(path);
        store.open();
        const auto start = std::chrono::steady_clock::now();
        const QStringList recent = RecentFoods::fromStore(store, QDate::currentDate());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        found = recent.size();
    }
    state.counters["foods"] = double(found);
}
BENCHMARK(recentFoods)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
