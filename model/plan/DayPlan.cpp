// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/plan/DayPlan.h"

#include "model/food/FoodRules.h"

#include "model/base/Format.h"
#include "model/search/SearchTerms.h"

#include <algorithm>
#include <cmath>

namespace {

// Plans which foods, and how much of each, would bring a day nearer its targets without passing
// its limits. candidates() picks the foods, problem() turns them and the day into rows and
// weights, and plan() hands that to the solver function it is given. The solver's grams are then
// rounded to amounts a person can take, stepped down where rounding broke a limit, and reported
// with the targets out of reach. bound() supplies the limit at each of these stages, so they agree
// on what counts as too much. Amounts are indexed by nutrient in table order, and candidates by
// their place in the list, which must stay the same throughout a plan.
const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));

// A rounded total may pass its bound by this share before a food steps down: single precision, not a real excess.
constexpr float boundSlack = 1e-5f;

// An excluded word matches from the start of a name's word: "nut" drops "nuts" and "nutmeg" but
// not "walnut". The comparison minds case, so both lists must be folded alike.
bool matchesAny(const QStringList &nameWords, const QStringList &excluded)
{
    for (const QString &word : excluded) {
        for (const QString &nameWord : nameWords) {
            if (nameWord.startsWith(word))
                return true;
        }
    }
    return false;
}

// The amount of a food as a person takes it: halves of its first household measure where the grams reach half of
// one, else 5 g steps.
struct Rounded
{
    // A whole number kept as a float; above 0 it also tells stepDown() and plan() that the amount
    // is counted in measures.
    float halves = 0.0f; // of the measure; 0 for grams
    float grams = 0.0f;
};

// With a 50 g measure, 60 g solved is 2.4 halves and becomes 2, or 50 g; 20 g is less than a half
// and becomes four 5 g steps. Under 2.5 g the result is 0, and plan() leaves the food out.
Rounded roundAmount(const DayPlan::Candidate &food, double solved)
{
    const float half = food.measureGrams / 2.0f;
    Rounded r;
    if (!food.measure.isEmpty() && half > 0.0f && solved >= double(half)) {
        r.halves = float(std::round(solved / double(half)));
        r.grams = r.halves * half;
    } else {
        r.grams = float(std::round(solved / double(DayPlan::gramStep))) * DayPlan::gramStep;
    }
    return r;
}

// One step down: half a measure, or 5 g.
void stepDown(const DayPlan::Candidate &food, Rounded &r)
{
    // The last half goes straight to 0 g and does not carry on in gram steps. The amount shrinks
    // with each call until it is 0, which the loop in plan() relies on to end.
    if (r.halves > 0.0f) {
        r.halves -= 1.0f;
        r.grams = r.halves * food.measureGrams / 2.0f;
    } else {
        r.grams = std::max(0.0f, r.grams - DayPlan::gramStep);
    }
}

// Adds everything up from the day's totals each time instead of adjusting a running sum, so
// repeated steps down do not pile up rounding errors.
DayPlan::Amounts totalsWith(const DayPlan::Day &day, const std::vector<DayPlan::Candidate> &candidates,
    const std::vector<std::pair<int, Rounded>> &plan)
{
    DayPlan::Amounts with = day.totals;
    for (const auto &[f, r] : plan) {
        for (int n = 0; n < NutrientTable::count; ++n)
            with[size_t(n)] += candidates[size_t(f)].perGram[size_t(n)] * r.grams;
    }
    return with;
}

QString sourceWords(DayPlan::Source source)
{
    switch (source) {
    case DayPlan::Source::Recent:
        return DayPlan::tr("your recent foods");
    case DayPlan::Source::All:
        return DayPlan::tr("the catalogue");
    case DayPlan::Source::Everyday:
        break;
    }
    return DayPlan::tr("your everyday foods");
}

} // namespace

QString DayPlan::Result::statusText() const
{
    switch (status) {
    case PlanSolution::Status::Optimal:
        return tr("optimal");
    case PlanSolution::Status::BestFound:
        return tr("best found");
    case PlanSolution::Status::Infeasible:
        return tr("no plan keeps every limit");
    case PlanSolution::Status::Failed:
        break;
    }
    // A failed solve shows the solver's own message when it gave one.
    return error.isEmpty() ? tr("no plan") : error;
}

// Fixed, untranslated words, unlike those of sourceWords(), so a key reads back the same in any
// language.
QString DayPlan::sourceKey(Source source)
{
    switch (source) {
    case Source::Recent:
        return QStringLiteral("recent");
    case Source::All:
        return QStringLiteral("all");
    case Source::Everyday:
        break;
    }
    return QStringLiteral("everyday");
}

std::optional<DayPlan::Source> DayPlan::sourceFromKey(const QString &key)
{
    // Compares with what sourceKey() gives, so the two directions cannot drift apart; a new source
    // has to be added to this list to be found. An unknown key gives no value, and the caller
    // chooses what to use instead.
    for (Source source : { Source::Everyday, Source::Recent, Source::All }) {
        if (key == sourceKey(source))
            return source;
    }
    return std::nullopt;
}

std::vector<DayPlan::Candidate> DayPlan::candidates(const std::vector<NutrientRanking::Food> &foods, Source source,
    const QSet<QString> &recent, const QStringList &excluded)
{
    QStringList words;
    // Each folded word counts by itself: an entry that yields two words drops the foods matching
    // either of them.
    for (const QString &word : excluded)
        words += SearchTerms::foldedWords(word);
    std::vector<Candidate> list;
    for (const NutrientRanking::Food &food : foods) {
        const bool isRecent = recent.contains(food.name);
        const bool everyday = isRecent || food.own || food.staple;
        // Recent and own foods stay in the widest source even when they are marked as baby food or
        // a brand; that mark keeps out just the others.
        const bool wanted = source == Source::All ? isRecent || food.own || !food.babyOrBrand
            : source == Source::Recent            ? isRecent
                                                  : everyday;
        // Applies to recent and own foods as well, whatever the source.
        if (!wanted || FoodRules::isNotAFood(food.name))
            continue;
        if (!words.isEmpty() && matchesAny(SearchTerms::foldedWords(food.name), words))
            continue;
        Candidate candidate;
        candidate.name = food.name;
        candidate.perGram = food.perGram;
        candidate.measure = food.measure;
        candidate.measureGrams = food.measureGrams;
        // The most that problem() lets the solver give of this food, and what the check for
        // unreachable targets counts it at.
        candidate.portionGrams = FoodRules::portionGrams(food.measure, food.measureGrams);
        list.push_back(std::move(candidate));
    }
    return list;
}

DayPlan::Amounts DayPlan::upperLimits(
    const std::function<std::optional<DailyValuePresets::UpperLimit>(int nutrient)> &limitOf)
{
    // Infinity stands for no limit, so bound() can take a plain minimum and its callers test with
    // isfinite().
    Amounts limits = filled(std::numeric_limits<float>::infinity());
    for (int n = 0; n < NutrientTable::count; ++n) {
        const std::optional<DailyValuePresets::UpperLimit> limit = limitOf(n);
        if (limit && limit->countsFood && limit->value > 0.0f)
            limits[size_t(n)] = limit->value;
    }
    return limits;
}

// The stricter of the upper limit and what the aim allows. With an upper limit of 3000 and a
// target of 2300, an AtMost aim gives 2300 and an AtLeast aim 3000. A target of 0 means none and
// leaves the upper limit, or infinity.
float DayPlan::bound(const Day &day, int n)
{
    float bound = day.upperLimits[size_t(n)];
    const float target = day.targets[size_t(n)];
    if (target > 0.0f) {
        if (day.aims[size_t(n)] == DailyValueAims::Aim::AtMost)
            bound = std::min(bound, target);
        else if (day.aims[size_t(n)] == DailyValueAims::Aim::About)
            bound = std::min(bound, target * aboutCeiling);
    }
    return bound;
}

PlanProblem DayPlan::problem(
    const Day &day, const std::vector<Candidate> &candidates, const Options &options, std::vector<int> *nutrientOf)
{
    PlanProblem p;
    p.costPerGram = costPerGram;
    p.maxFoods = options.maxFoods;
    p.timeLimitMs = options.timeLimitMs;
    std::vector<int> rows;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const float target = day.targets[size_t(n)];
        const DailyValueAims::Aim aim = day.aims[size_t(n)];
        PlanProblem::Nutrient nutrient;
        nutrient.day = day.totals[size_t(n)];
        // An AtMost target is nothing to reach; it enters solely through bound() below.
        if (target > 0.0f && aim != DailyValueAims::Aim::AtMost) {
            nutrient.reach = aim == DailyValueAims::Aim::About ? target * aboutReach : target;
            // Weighting by the inverse makes a shortfall count as a share of its target: 50
            // missing of 100 weighs the same as 1 missing of 2, whatever the units.
            nutrient.weight = 1.0 / nutrient.reach;
        }
        const float limit = bound(day, n);
        // A day at 2500 against a limit of 2000 gets no limit but a cost of 1/2000 for each unit
        // added. Keeping the limit would leave no plan possible, as foods cannot take anything
        // away. A limit of 0 gets weight 1, since it cannot be divided by.
        if (std::isfinite(limit)) {
            // A bound the day has broken already cannot hold: the plan adds as little as it can of the nutrient,
            // each unit costing as much as a unit of shortfall of a value that size.
            if (nutrient.day > double(limit))
                nutrient.overWeight = limit > 0.0f ? 1.0 / double(limit) : 1.0;
            else
                nutrient.limit = limit;
        }
        // A nutrient with no target, limit or cost gets no row, which keeps the problem small.
        // Both lists grow together, so that row k of the problem is nutrient rows[k].
        if (nutrient.reach > 0.0 || std::isfinite(nutrient.limit) || nutrient.overWeight > 0.0) {
            p.nutrients.push_back(nutrient);
            rows.push_back(n);
        }
    }
    p.foods.reserve(candidates.size());
    for (const Candidate &candidate : candidates) {
        PlanProblem::Food food;
        food.maxGrams = candidate.portionGrams;
        food.perGram.reserve(rows.size());
        // The values must follow the order of the rows, not that of the table, because the solver
        // matches them to the nutrients by position.
        for (int n : rows)
            food.perGram.push_back(candidate.perGram[size_t(n)]);
        p.foods.push_back(std::move(food));
    }
    if (nutrientOf)
        *nutrientOf = std::move(rows);
    return p;
}

DayPlan::Result DayPlan::plan(
    const Day &day, const std::vector<Candidate> &candidates, const Options &options, PlanSolver::Function solve)
{
    Result result;
    // Set before solving, so that a result without a plan still shows the day as it stands.
    result.withPlan = day.totals;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const float limit = bound(day, n);
        if (std::isfinite(limit) && day.totals[size_t(n)] > limit)
            result.overAlready.append(
                tr("%1 is over its limit already: %2 of at most %3 %4; the plan adds as little "
                   "of it as it can")
                    .arg(NutrientTable::shownName(n), formatFixed(double(day.totals[size_t(n)]), 0),
                        formatFixed(double(limit), 0), NutrientTable::unit(n)));
    }

    const PlanProblem problem = DayPlan::problem(day, candidates, options);
    PlanSolution solution;
    solve(&problem, &solution);
    result.status = solution.status;
    result.error = QString::fromStdString(solution.error);
    // Such a result still carries the status, the error and the notes on limits already passed.
    if (!result.hasPlan())
        return result;

    std::vector<std::pair<int, Rounded>> rounded;
    for (size_t f = 0; f < candidates.size(); ++f) {
        // The solver's grams are read by candidate index, so a solution with a plan must hold one
        // amount for each candidate, in the same order.
        if (solution.grams[f] <= 0.0)
            continue;
        const Rounded r = roundAmount(candidates[f], solution.grams[f]);
        if (r.grams > 0.0f)
            rounded.emplace_back(int(f), r);
    }
    // A bound the rounding broke: the food that gives most of that nutrient steps down until it holds.
    for (;;) {
        // Each pass mends one nutrient by one step and then counts afresh, since a step down may
        // mend other limits too. The loop ends because every pass shrinks or removes a food.
        const Amounts with = totalsWith(day, candidates, rounded);
        int broken = -1;
        for (int n = 0; n < NutrientTable::count && broken < 0; ++n) {
            const float limit = bound(day, n);
            // Limits the day had passed by itself are left out: no step down could mend them, and
            // trying would empty the plan. For a limit of 2300 the slack is 0.023, so 2300.02
            // passes and 2301 does not.
            if (std::isfinite(limit) && day.totals[size_t(n)] <= limit
                && with[size_t(n)] > limit + std::abs(limit) * boundSlack)
                broken = n;
        }
        if (broken < 0)
            break;
        // Compares what each food gives in its planned amount, not per gram: 200 g at 1 a gram
        // comes before 10 g at 5 a gram.
        auto most = std::max_element(rounded.begin(), rounded.end(), [&](const auto &a, const auto &b) {
            return candidates[size_t(a.first)].perGram[size_t(broken)] * a.second.grams
                < candidates[size_t(b.first)].perGram[size_t(broken)] * b.second.grams;
        });
        // Nothing is left to step down, so the iterator must not be used.
        if (most == rounded.end())
            break;
        stepDown(candidates[size_t(most->first)], most->second);
        // A food at 0 g has to go: it could be picked again without changing anything, and it
        // would appear as an empty item.
        if (most->second.grams <= 0.0f)
            rounded.erase(most);
    }

    for (const auto &[f, r] : rounded) {
        const Candidate &food = candidates[size_t(f)];
        Item item;
        item.candidate = f;
        item.name = food.name;
        item.grams = r.grams;
        // Counted in whole measures, so 3 halves read as 1.5; without halves the amount is the
        // grams themselves.
        item.amount = r.halves > 0.0f ? r.halves / 2.0f : r.grams;
        item.unit = r.halves > 0.0f ? food.measure : QStringLiteral("g");
        item.kcal = food.perGram[size_t(energy)] * r.grams;
        item.solvedGrams = float(solution.grams[size_t(f)]);
        result.items.append(item);
    }
    // The largest part of the plan first, and the same order every time.
    std::stable_sort(result.items.begin(), result.items.end(),
        [](const Item &a, const Item &b) { return a.kcal != b.kcal ? a.kcal > b.kcal : a.name < b.name; });
    // Taken from the rounded amounts, so the totals shown match the items listed and not the
    // solver's exact figures.
    result.withPlan = totalsWith(day, candidates, rounded);

    // A target that the plan leaves short and that no choice of these foods could reach: the most they give, each
    // at its portion, the best `maxFoods` of them.
    for (int n = 0; n < NutrientTable::count; ++n) {
        const float target = day.targets[size_t(n)];
        // Just AtLeast targets are looked at, and of those the ones the rounded plan leaves short.
        if (!(target > 0.0f) || day.aims[size_t(n)] != DailyValueAims::Aim::AtLeast
            || result.withPlan[size_t(n)] >= target)
            continue;
        // A generous estimate: every food at its full portion, with no regard to limits or other
        // nutrients. A target it misses is therefore beyond any choice within those portions.
        std::vector<float> most;
        most.reserve(candidates.size());
        for (const Candidate &food : candidates)
            most.push_back(food.perGram[size_t(n)] * food.portionGrams);
        // A maxFoods of 0 or less counts all the foods; otherwise the minimum keeps the partial
        // sort inside a shorter list.
        const size_t take = options.maxFoods > 0 ? std::min(most.size(), size_t(options.maxFoods)) : most.size();
        std::partial_sort(most.begin(), most.begin() + qsizetype(take), most.end(), std::greater<float>());
        float reach = day.totals[size_t(n)];
        for (size_t k = 0; k < take; ++k)
            reach += most[k];
        // With 4 eaten, the two best foods giving 3 and 2, and a target of 12, the reach is 9 and
        // the note says 75 %. Rounding down keeps 99.7 from reading as 100 for a target that is
        // missed.
        if (reach < target)
            result.unreachable.append(tr("%1: %2 % at most from %3; see Foods Rich In")
                                          .arg(NutrientTable::shownName(n))
                                          .arg(int(std::floor(100.0f * reach / target)))
                                          .arg(sourceWords(options.source)));
    }
    return result;
}
