// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DiaryStore.h"
#include "model/store/SyncStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Each write is one durable transaction: WAL with synchronous=FULL, so every iteration waits for the disk's sync.
// Changing, each write gives the day's entries other amounts, which sync stamps entry by entry in the same
// transaction; else the day is written as it is, which stamps nothing.
void writeDay(benchmark::State &state, bool tenYears, bool changing)
{
    QTemporaryDir dir;
    Preferences store(DiaryStore::storePath(dir.path()));
    store.open();
    if (tenYears && !DiaryStore::writeTenYears(store)) {
        state.SkipWithError("the ten-year store could not be written");
        return;
    }
    const QList<QCborArray> records { DiaryStore::dayRecord(8, 1), DiaryStore::dayRecord(8, 2) };
    const QString key = DiaryStore::dayKey(QDate::currentDate());
    int round = 0;
    for (auto _ : state) {
        const QCborArray &record = records[changing ? ++round % 2 : 0];
        const auto start = std::chrono::steady_clock::now();
        const bool written = store.setObjectForKey(record, key);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!written)
            state.SkipWithError("write failed");
    }
}

// Sync's side over ten years of diary: the stamped state read whole, and an update that hands it back unchanged (one
// write transaction that reads the state, writes nothing, and commits).
void syncState(benchmark::State &state, bool update)
{
    QTemporaryDir dir;
    const std::unique_ptr<Preferences> store = DiaryStore::tenYearStore(dir.path());
    if (!store) {
        state.SkipWithError("the ten-year store could not be written");
        return;
    }
    SyncStore sync(*store);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = update ? sync.update([](const SyncState &current) { return std::optional(current); })
                                 : sync.state().has_value();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!done)
            state.SkipWithError("sync's side failed");
    }
}

} // namespace

BENCHMARK_CAPTURE(writeDay, empty, false, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(writeDay, tenYears, true, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(writeDay, tenYearsChanging, true, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

BENCHMARK_CAPTURE(syncState, read, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(syncState, updateUnchanged, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
