// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DiaryStore.h"
#include "model/day/History.h"
#include "model/report/ReportFigures.h"
#include "model/store/StoreReader.h"
#include "views/ReportChart.h"
#include "views/ReportDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A year of ten entries a day up to today, each entry a food of its own: the most food files a year can ask for.
struct YearDiary
{
    QTemporaryDir dir;
    bool ok = false;

    YearDiary()
    {
        Preferences store(DiaryStore::storePath(dir.path()));
        QList<std::pair<QString, QCborValue>> batch;
        const QDate today = QDate::currentDate();
        for (int back = 364; back >= 0; --back)
            batch.append({ DiaryStore::dayKey(today.addDays(-back)), DiaryStore::dayRecord(10, back) });
        ok = store.open() && store.setObjectsForKeys(batch);
    }
};

// The command as a person runs it: a process of its own, from the store to the PDF on disk.
void reportOfAYear(benchmark::State &state)
{
    static YearDiary year;
    if (!year.ok) {
        state.SkipWithError("the store could not be written");
        return;
    }
    const QDate today = QDate::currentDate();
    const QString output = year.dir.filePath(QStringLiteral("report.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), year.dir.path());
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(ND_PROGRAM),
            { QStringLiteral("report"), QStringLiteral("--from"), today.addDays(-364).toString(Qt::ISODate),
                QStringLiteral("--output"), output });
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            state.SkipWithError("the report was not written");
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["kB"] = double(QFileInfo(output).size()) / 1024.0;
}
BENCHMARK(reportOfAYear)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The two pages alone, from figures already computed to the PDF's bytes.
void pagesOfAYear(benchmark::State &state)
{
    static YearDiary year;
    const QDate today = QDate::currentDate();
    StoreReader reader(DiaryStore::storePath(year.dir.path()));
    QList<DayValue> values;
    History history;
    if (!year.ok || !reader.open() || !reader.dayValues(today.addDays(-364), today, values)
        || !history.load(today.addDays(-364), today, values)) {
        state.SkipWithError("the year did not read");
        return;
    }
    NutrientTable::Values targets;
    for (int n = 0; n < NutrientTable::count; ++n)
        targets[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    ReportDocument document(ReportFigures(history, targets, 0), today);
    document.setChartPainter(&ReportChart::paint);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.pdf(QPageSize(QPageSize::A4)));
}
BENCHMARK(pagesOfAYear)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
