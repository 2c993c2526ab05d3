// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/NutrientValues.h"
#include "model/plan/DayPlan.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"
#include "tests/BreakfastAndLunch.h"

#include <benchmark/benchmark.h>

#include <QHash>

namespace {

void solveHere(const PlanProblem *problem, PlanSolution *solution)
{
    *solution = PlanSolver::solve(*problem);
}

// A made-up day of breakfast and lunch against the built-in daily values.
DayPlan::Day madeUpDay(const NutrientRanking &ranking)
{
    QHash<QString, const NutrientRanking::Food *> byName;
    for (const NutrientRanking::Food &food : ranking.foods())
        byName.insert(food.name, &food);
    DayPlan::Day day;
    for (int n = 0; n < NutrientTable::count; ++n)
        day.targets[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    for (const auto &[name, grams] : breakfastAndLunch) {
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
    const DayPlan::Day day = madeUpDay(ranking);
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
