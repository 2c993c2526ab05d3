// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/NutrientValues.h"
#include "model/plan/DayPlan.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"

#include <benchmark/benchmark.h>

#include <QHash>

namespace {

void solveHere(const PlanProblem *problem, PlanSolution *solution)
{
    *solution = PlanSolver::solve(*problem);
}

// A made-up day of breakfast and lunch against the built-in daily values.
DayPlan::Day breakfastAndLunch(const NutrientRanking &ranking)
{
    const QList<std::pair<QString, float>> eaten {
        { u"Cereals, oats, regular and quick, unenriched, cooked with water (includes boiling and microwaving), "
          "without salt"_qs,
            240 },
        { u"Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D"_qs, 250 },
        { u"Bananas, raw"_qs, 120 },
        { u"Coffee, brewed from grounds, prepared with tap water"_qs, 240 },
        { u"Bread, whole-wheat, commercially prepared"_qs, 80 },
        { u"Cheese, cheddar"_qs, 40 },
        { u"Ham, sliced, regular (approximately 11% fat)"_qs, 50 },
        { u"Apples, raw, with skin"_qs, 180 },
    };
    QHash<QString, const NutrientRanking::Food *> byName;
    for (const NutrientRanking::Food &food : ranking.foods())
        byName.insert(food.name, &food);
    DayPlan::Day day;
    for (int n = 0; n < NutrientTable::count; ++n)
        day.targets[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    for (const auto &[name, grams] : eaten) {
        if (const NutrientRanking::Food *food = byName.value(name)) {
            for (int n = 0; n < NutrientTable::count; ++n)
                day.totals[size_t(n)] += food->perGram[size_t(n)] * grams;
        }
    }
    return day;
}

// The plan of the rest of that day, from the everyday foods (argument 0: the staples, about 300) or the whole
// catalogue (1), at most six foods; the counter "proved" is 1 when the optimum was proved.
void planRest(benchmark::State &state)
{
    const NutrientRanking ranking(NutrientValues::main(), {}, SearchTerms::load(Bundle::mainBundle()).staples);
    if (ranking.foods().empty()) {
        state.SkipWithError("no nutrient table; build the nutrient-values target");
        return;
    }
    const DayPlan::Day day = breakfastAndLunch(ranking);
    DayPlan::Options options;
    options.source = state.range(0) == 0 ? DayPlan::Source::Everyday : DayPlan::Source::All;
    const std::vector<DayPlan::Candidate> candidates = DayPlan::candidates(ranking.foods(), options.source, {}, {});
    DayPlan::Result result;
    for (auto _ : state) {
        result = DayPlan::plan(day, candidates, options, solveHere);
        benchmark::DoNotOptimize(result.items.constData());
    }
    state.counters["candidates"] = double(candidates.size());
    state.counters["proved"] = result.status == PlanSolution::Status::Optimal ? 1.0 : 0.0;
    state.counters["foods"] = double(result.items.size());
}
BENCHMARK(planRest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
