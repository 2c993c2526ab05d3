// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DiaryStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Each write is one durable transaction: WAL with synchronous=FULL, so every iteration waits for the disk's sync.
void writeDay(benchmark::State &state, bool tenYears)
{
    QTemporaryDir dir;
    Preferences store(DiaryStore::storePath(dir.path()));
    store.open();
    // The return must come before the loop, because a skipped run may not go on to measure
    // anything.
    if (tenYears && !DiaryStore::writeTenYears(store)) {
        state.SkipWithError("the ten-year store could not be written");
        return;
    }
    // Record and key are made once, outside the loop. Every iteration writes the same record under
    // tomorrow's key.
    const QCborArray record = DiaryStore::dayRecord(8, 1);
    const QString key = DiaryStore::dayKey(QDate::currentDate().addDays(1));
    for (auto _ : state) {
        // Only the store's call lies between the two clock readings, and UseManualTime makes the
        // library report that time.
        const auto start = std::chrono::steady_clock::now();
        const bool written = store.setObjectForKey(record, key);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!written)
            state.SkipWithError("write failed");
    }
}

} // namespace

// The fixed count becomes part of the run name, "writeDay/empty/iterations:50/manual_time", by
// which bench_table looks the result up.
BENCHMARK_CAPTURE(writeDay, empty, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(writeDay, tenYears, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

BENCHMARK_MAIN();
