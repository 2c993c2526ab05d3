// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/NutrientTable.h"
#include "model/food/NutrientValues.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"

#include <benchmark/benchmark.h>

namespace {

const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));

// What opening the finder costs before it paints: the compact table mapped afresh, the ranking made of it (the
// catalogue's 8,849 foods) and the first ranking shown, by the nutrient per 100 g.
void openFinder(benchmark::State &state)
{
    const QString path = NutrientValues::pathIn(Bundle::mainBundle());
    const QSet<QString> staples = SearchTerms::load(Bundle::mainBundle()).staples;
    for (auto _ : state) {
        const NutrientValues table(path);
        if (table.size() == 0) {
            state.SkipWithError("no nutrient table; build the nutrient-values target");
            return;
        }
        const NutrientRanking ranking(table, {}, staples);
        const QList<NutrientRanking::Row> rows = ranking.rank(vitaminC, NutrientRanking::Options());
        benchmark::DoNotOptimize(rows.constData());
    }
}
BENCHMARK(openFinder)->Unit(benchmark::kMillisecond);

// Ranking again on a change in the window: another nutrient, basis, filter or gap. Arguments: 0 per 100 g, 1 per
// 100 kcal, 2 per measure with the day's gap, 3 per 100 g with the words "raw" (the first filter folds the names).
void rerank(benchmark::State &state)
{
    const NutrientRanking ranking(NutrientValues::main());
    if (ranking.foods().empty()) {
        state.SkipWithError("no nutrient table; build the nutrient-values target");
        return;
    }
    NutrientRanking::Options options;
    switch (state.range(0)) {
    case 1:
        options.basis = NutrientRanking::Basis::Per100Kcal;
        break;
    case 2:
        options.basis = NutrientRanking::Basis::PerMeasure;
        options.missing = 37.5f;
        break;
    case 3:
        options.words = QStringLiteral("raw");
        ranking.rank(vitaminC, options); // the names are folded once, at the first filter
        break;
    default:
        break;
    }
    int nutrient = 0;
    for (auto _ : state) {
        const QList<NutrientRanking::Row> rows = ranking.rank(nutrient, options);
        benchmark::DoNotOptimize(rows.constData());
        nutrient = (nutrient + 1) % NutrientTable::count;
    }
}
BENCHMARK(rerank)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The first word filter of a window: the names folded as the search folds them.
void firstFilter(benchmark::State &state)
{
    NutrientRanking::Options options;
    options.words = QStringLiteral("fish");
    for (auto _ : state) {
        state.PauseTiming();
        const NutrientRanking ranking(NutrientValues::main());
        state.ResumeTiming();
        const QList<NutrientRanking::Row> rows = ranking.rank(vitaminC, options);
        benchmark::DoNotOptimize(rows.constData());
    }
}
BENCHMARK(firstFilter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
