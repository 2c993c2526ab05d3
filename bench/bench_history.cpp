// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DiaryStore.h"
#include "model/day/History.h"
#include "model/exchange/CsvExport.h"
#include "model/exchange/DiaryExport.h"
#include "model/store/StoreReader.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>

namespace {

// A year of ten entries a day, the last of them today. Spread: each entry a food of its own over the whole catalogue,
// the most files a year can ask for; repertoire: the same 150 foods come back, as in a real diary.
struct YearStore
{
    QTemporaryDir dir;
    QString path;
    bool ok = false;

    explicit YearStore(bool repertoire)
        : path(DiaryStore::storePath(dir.path()))
    {
        static const QStringList names = Catalogue::names();
        Preferences store(path);
        store.open();
        QList<std::pair<QString, QCborValue>> batch;
        const QDate today = QDate::currentDate();
        for (int back = 364; back >= 0; --back) {
            QCborArray record = DiaryStore::dayRecord(10, back);
            if (repertoire) {
                record = QCborArray();
                for (int i = 0; i < 10; ++i) {
                    Food food(
                        names.at((qsizetype(back * 10 + i) * 7 % 150) * (names.size() / 150)), Bundle::mainBundle());
                    food.setCuramount(float(30 + (back + i) % 170));
                    record.append(food.encodeWithCoder());
                }
            }
            batch.append({ DiaryStore::dayKey(today.addDays(-back)), record });
        }
        ok = store.setObjectsForKeys(batch);
    }
};

// From the store file to each day's totals and the means: the read, the food files and the arithmetic.
void historyOfAYear(benchmark::State &state, bool repertoire)
{
    YearStore year(repertoire);
    if (!year.ok) {
        state.SkipWithError("the store could not be written");
        return;
    }
    const QDate today = QDate::currentDate();
    for (auto _ : state) {
        StoreReader reader(year.path);
        QList<DayValue> values;
        History history;
        if (!reader.open() || !reader.dayValues(today.addDays(-364), today, values)
            || !history.load(today.addDays(-364), today, values) || history.loggedDays() != 365)
            state.SkipWithError("the year did not read");
        benchmark::DoNotOptimize(history.averages());
    }
}

// The store's days as the export command reads them: a batch at a time.
DayFeed feed(StoreReader &reader)
{
    return [&reader](const std::function<bool(QList<DayValue> &)> &take, QString *) {
        return reader.eachDayValues(QDate(), QDate(), History::batchDays, take);
    };
}

// Ten years of eight entries a day, from the store to the file on disk, as the export command does it (--output):
// its time, and the most heap in use at the start of any batch of days, the day records read included.
void exportTenYears(benchmark::State &state, CsvExport::Kind kind)
{
    QTemporaryDir dir;
    if (!DiaryStore::tenYearStore(dir.path())) {
        state.SkipWithError("the ten-year store could not be written");
        return;
    }
    const QString output = dir.filePath(QStringLiteral("diary.csv"));
    double peakMB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = double(mallinfo2().uordblks);
        double peak = before;
        StoreReader reader(DiaryStore::storePath(dir.path()));
        History history;
        if (!reader.open() || reader.dayCount(QDate(), QDate()) != 3650)
            state.SkipWithError("the store did not read");
        const auto watch = [&peak](qsizetype, qsizetype) {
            peak = std::max(peak, double(mallinfo2().uordblks));
            return true;
        };
        if (!DiaryExport::save(kind, feed(reader), 3650, history, output, nullptr, {}, watch))
            state.SkipWithError("the file could not be written");
        peakMB = (peak - before) / 1e6;
    }
    state.counters["peak_heap_MB"] = peakMB;
    state.counters["MB"] = double(QFileInfo(output).size()) / 1e6;
}

// A device that passes the export on to a file and notes the most heap in use at any of its writes, when the rows
// of a block are all made and not yet handed on.
class HeapWatch : public QIODevice
{
public:
    explicit HeapWatch(QIODevice &target)
        : m_target(target)
    {
        open(QIODevice::WriteOnly);
    }
    double peak = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        peak = std::max(peak, double(mallinfo2().uordblks));
        return m_target.write(data, size);
    }

private:
    QIODevice &m_target;
};

// `export --entries` of thirty years through the export's one entry point, streamed from the store to a file as the
// command does it: its time, and the heap it holds at its peak, the day records read included.
void exportThirtyYears(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        Preferences store(DiaryStore::storePath(dir.path()));
        store.open();
        if (!DiaryStore::writeTenYears(store, 30)) {
            state.SkipWithError("the thirty-year store could not be written");
            return;
        }
    }
    QFile output(dir.filePath(QStringLiteral("diary.csv")));
    double peakMB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = double(mallinfo2().uordblks);
        StoreReader reader(DiaryStore::storePath(dir.path()));
        History history;
        if (!reader.open() || reader.dayCount(QDate(), QDate()) != 365 * 30)
            state.SkipWithError("the store did not read");
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("the file could not be opened");
        HeapWatch watch(output);
        if (!DiaryExport::write(CsvExport::Kind::Entries, feed(reader), 365 * 30, history, watch, nullptr))
            state.SkipWithError("the file could not be written");
        output.close();
        peakMB = (watch.peak - before) / 1e6;
    }
    state.counters["peak_heap_MB"] = peakMB;
    state.counters["MB"] = double(output.size()) / 1e6;
}

} // namespace

BENCHMARK_CAPTURE(historyOfAYear, spread, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(historyOfAYear, repertoire, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportTenYears, entries, CsvExport::Kind::Entries)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(exportTenYears, totals, CsvExport::Kind::Totals)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(exportThirtyYears)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
