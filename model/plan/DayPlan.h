// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/day/DailyValuePresets.h"
#include "model/food/NutrientTable.h"
#include "model/plan/PlanSolver.h"
#include "model/search/NutrientRanking.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// The plan of the rest of the day: the foods and amounts that close every gap of the day at once, without passing a
// limit. It makes the problem of PlanSolver.h from the day, hands it to the solver, rounds what comes back to amounts
// a person weighs or measures, repairs a bound that the rounding broke, and says what the foods cannot reach.
class DayPlan
{
    Q_DECLARE_TR_FUNCTIONS(DayPlan)
public:
    using Amounts = std::array<float, NutrientTable::count>;

    // Where the candidates come from: the foods logged in the last 30 days, the user's own foods and the staples;
    // the last 30 days only; the whole catalogue (and the own foods).
    enum class Source { Everyday, Recent, All };
    static constexpr int recentDays = 30;
    static constexpr int defaultMaxFoods = 6;
    // The energy band of an "about" value: a shortfall below 0.9 of it counts, and the plan stays under 1.05 of it.
    static constexpr float aboutReach = 0.9f;
    static constexpr float aboutCeiling = 1.05f;
    // Of two plans that close the gaps equally, the lighter wins: a kilogram costs a hundredth of a daily value.
    static constexpr double costPerGram = 1e-5;
    static constexpr float gramStep = 5.0f;

    // A food the plan may use: its values per gram, its first household measure and the most of it a day takes.
    struct Candidate
    {
        QString name;
        Amounts perGram {};
        QString measure; // the stored label of the first household measure, empty when it has none
        float measureGrams = 0.0f;
        float portionGrams = 0.0f;
    };

    // The day as it stands, against its values.
    struct Day
    {
        Amounts totals {};
        Amounts targets {};
        DailyValueAims::Aims aims = DailyValueAims::defaults();
        // The upper limits that count food (the preset's tolerable upper intakes); infinite where there is none.
        Amounts upperLimits = filled(std::numeric_limits<float>::infinity());
    };

    struct Options
    {
        int maxFoods = defaultMaxFoods;
        int timeLimitMs = 1500;
        Source source = Source::Everyday;
    };

    // One food of the plan as rounded: `amount` of `unit` (the measure's stored label, or "g"), `grams` in all.
    struct Item
    {
        int candidate = 0;
        QString name;
        float amount = 0.0f;
        QString unit;
        float grams = 0.0f;
        float kcal = 0.0f;
        // What the solver gave before rounding.
        float solvedGrams = 0.0f;
    };

    struct Result
    {
        PlanSolution::Status status = PlanSolution::Status::Failed;
        QString error;
        QList<Item> items;
        // The day's totals with the plan as rounded.
        Amounts withPlan {};
        // The bounds the day had broken before any food, said once each.
        QStringList overAlready;
        // What the candidates cannot reach, "Vitamin D: 40 % at most from your everyday foods; see Foods Rich In".
        QStringList unreachable;

        bool hasPlan() const
        {
            return status == PlanSolution::Status::Optimal || status == PlanSolution::Status::BestFound;
        }
        // "optimal", "best found", or why there is no plan.
        QString statusText() const;
    };

    // The candidates among `foods`: by the source (`recent` are the names logged lately, `everyday` the own foods and
    // staples beside them), never what is no food, never a food whose name has one of `excluded` as a word, in any
    // case. Baby foods and brands come in only as the user's own or recent foods.
    static std::vector<Candidate> candidates(const std::vector<NutrientRanking::Food> &foods, Source source,
        const QSet<QString> &recent, const QStringList &excluded);

    // The problem for the solver, and the nutrient each of its rows stands for.
    static PlanProblem problem(const Day &day, const std::vector<Candidate> &candidates, const Options &options,
        std::vector<int> *nutrientOf = nullptr);

    static Result plan(
        const Day &day, const std::vector<Candidate> &candidates, const Options &options, PlanSolver::Function solve);

    // The upper limits of the daily values' preset that count food, for Day::upperLimits; infinite where there is none.
    static Amounts upperLimits(
        const std::function<std::optional<DailyValuePresets::UpperLimit>(int nutrient)> &limitOf);

    // The hard bound of a nutrient on the day's total (at most, an upper limit, the top of a balance); infinite
    // where there is none.
    static float bound(const Day &day, int nutrient);

    // The words of a source, for the messages and the command line.
    static QString sourceKey(Source source);
    static std::optional<Source> sourceFromKey(const QString &key);

private:
    static Amounts filled(float value)
    {
        Amounts amounts;
        amounts.fill(value);
        return amounts;
    }
};
