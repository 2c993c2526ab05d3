// SPDX-License-Identifier: GPL-3.0-or-later
// Sync between two ten-year diaries through one folder: a pass, the writing of this device's file, and the memory a
// pass takes above what the process held before it.
#include "bench/DiaryStore.h"
#include "model/exchange/SyncFile.h"
#include "model/exchange/SyncFolder.h"
#include "model/exchange/SyncPass.h"
#include "model/store/SyncStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Ten years of 8 entries a day, the last of them today; `seed` picks the foods, so two diaries differ.
bool writeYears(Preferences &store, int seed)
{
    const QDate today = QDate::currentDate();
    QList<std::pair<QString, QCborValue>> batch;
    for (int back = 365 * 10 - 1; back >= 0; --back) {
        batch.append({ DiaryStore::dayKey(today.addDays(-back)), DiaryStore::dayRecord(8, back + seed) });
        if (batch.size() == 365 || back == 0) {
            if (!store.setObjectsForKeys(batch))
                return false;
            batch.clear();
        }
    }
    return true;
}

// A kB figure of /proc/self/status.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct TwoDiaries
{
    QTemporaryDir dir;
    std::unique_ptr<Preferences> laptop;
    std::unique_ptr<Preferences> desk;
    QString folder;

    bool make()
    {
        folder = dir.filePath(QStringLiteral("Sync"));
        QDir().mkpath(folder);
        laptop = std::make_unique<Preferences>(DiaryStore::storePath(dir.filePath(QStringLiteral("laptop"))));
        desk = std::make_unique<Preferences>(DiaryStore::storePath(dir.filePath(QStringLiteral("desk"))));
        return laptop->open() && desk->open() && writeYears(*laptop, 0) && writeYears(*desk, 5000);
    }
};

// The first pass of each: the other's ten years all come in. Then passes after one day changed on the other.
void syncPass(benchmark::State &state, bool first)
{
    TwoDiaries diaries;
    if (!diaries.make()) {
        state.SkipWithError("the diaries could not be written");
        return;
    }
    // Both diaries alike first, for the passes after a change.
    for (int i = 0; !first && i < 4; ++i)
        SyncPass::run(i % 2 ? *diaries.desk : *diaries.laptop, diaries.folder);
    int round = 0;
    for (auto _ : state) {
        if (!first)
            diaries.laptop->setObjectForKey(
                DiaryStore::dayRecord(9, round), DiaryStore::dayKey(QDate::currentDate().addDays(-round % 300)));
        if (SyncPass::run(*diaries.laptop, diaries.folder).status != SyncPass::Outcome::Status::Synced) {
            state.SkipWithError("the laptop's pass failed");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const SyncPass::Outcome outcome = SyncPass::run(*diaries.desk, diaries.folder);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (outcome.status != SyncPass::Outcome::Status::Synced || !outcome.changed())
            state.SkipWithError("the desk's pass failed");
        ++round;
    }
}

// This device's file of ten years, encoded and written whole with its fsyncs.
void writeFile(benchmark::State &state)
{
    TwoDiaries diaries;
    if (!diaries.make()) {
        state.SkipWithError("the diaries could not be written");
        return;
    }
    SyncStore sync(*diaries.laptop);
    const std::optional<SyncState> diary = sync.state();
    const QString id = sync.deviceId();
    const SyncFolder folder(diaries.folder);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool written = folder.publish(id, SyncFile::encode(*diary));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!written)
            state.SkipWithError("write failed");
    }
    state.counters["file_MB"] = double(QFileInfo(folder.fileOf(id)).size()) / (1024 * 1024);
}

// The peak above the baseline of a first pass, each diary having published its file: the other's ten years come in.
void passMemory(benchmark::State &state)
{
    TwoDiaries diaries;
    if (!diaries.make()) {
        state.SkipWithError("the diaries could not be written");
        return;
    }
    SyncPass::run(*diaries.laptop, diaries.folder);
    for (auto _ : state) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
            state.SkipWithError("the peak cannot be reset");
            return;
        }
        clear.close();
        const qint64 baseline = statusKb("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        SyncPass::run(*diaries.desk, diaries.folder);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const qint64 peak = statusKb("VmHWM:");
        const double diary = double(QFileInfo(diaries.desk->path()).size());
        state.counters["above_baseline_MB"] = double(peak - baseline) / 1024;
        state.counters["diary_MB"] = diary / (1024 * 1024);
        state.counters["ratio"] = double(peak - baseline) * 1024 / diary;
    }
}

} // namespace

BENCHMARK_CAPTURE(syncPass, first, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(syncPass, oneDayChanged, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(writeFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(passMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
