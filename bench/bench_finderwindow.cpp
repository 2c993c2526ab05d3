// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/FoodsRichInTableModel.h"
#include "app/windows/FoodsRichInWindow.h"
#include "model/food/Bundle.h"
#include "model/food/NutrientValues.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Times a window from ranking to painted pixels, without a display. One benchmark makes the table,
// ranking and window again in each iteration; the other makes them once, before the timed loop,
// and then only changes choices. Both set the same made-up day, and main creates the QApplication
// first because widgets need one.
const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));

FoodsRichInWindow::Day shortDay()
{
    FoodsRichInWindow::Day day;
    // A fixed date keeps the input the same from run to run.
    day.date = QDate(2026, 12, 18);
    for (int i = 0; i < NutrientTable::count; ++i)
        day.dailyValues[size_t(i)] = float(NutrientTable::defaultDailyValue(i));
    day.totals[size_t(vitaminC)] = 22.5f;
    return day;
}

// Day ▸ Foods Rich In… opened as at its first time: the table mapped, the ranking made, the window built, the gap
// of the day ranked and the window painted.
void openWindow(benchmark::State &state)
{
    const QString path = NutrientValues::pathIn(Bundle::mainBundle());
    for (auto _ : state) {
        // Declared before the ranking and the window, so it is destroyed after them.
        const NutrientValues table(path);
        if (table.size() == 0) {
            state.SkipWithError("no nutrient table; build the nutrient-values target");
            return;
        }
        auto ranking = std::make_shared<const NutrientRanking>(
            table, std::vector<NutrientRanking::Food> {}, SearchTerms::load(Bundle::mainBundle()).staples);
        FoodsRichInWindow window(ranking);
        window.setDay(shortDay());
        window.showNutrient(vitaminC);
        // grab() renders the widget into a pixmap, so the window is painted without being shown.
        const QImage pixels = window.grab().toImage();
        benchmark::DoNotOptimize(pixels.constBits());
    }
}
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond);

// A choice changed in the open window: ranked again and painted.
void rerankWindow(benchmark::State &state)
{
    auto ranking = std::make_shared<const NutrientRanking>(NutrientValues::main());
    FoodsRichInWindow window(ranking);
    window.setDay(shortDay());
    window.showNutrient(vitaminC);
    int step = 0;
    for (auto _ : state) {
        // Basis cycles by three and words by two, so six steps cover each pairing: step 1 is basis
        // 1 with "raw", step 4 is basis 1 without words.
        window.setBasis(NutrientRanking::Basis(step % 3));
        window.setWords(step % 2 ? QStringLiteral("raw") : QString());
        ++step;
        const QImage pixels = window.grab().toImage();
        benchmark::DoNotOptimize(pixels.constBits());
    }
}
BENCHMARK(rerankWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
