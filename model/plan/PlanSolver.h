// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <string>
#include <vector>

// The plan of the rest of the day as a mixed-integer program, and its solver. The problem is plain numbers (the day
// plan makes it from the day, the daily values and the candidate foods); the solver is GLPK, which lives in a module
// of its own (nutrient-diary-plan.so) that the program loads when the plan is first asked for, so that a start
// neither loads nor links it.
//
// For foods f and nutrients n, with grams x_f, choices y_f and shortfalls s_n:
//   minimise   sum_n weight_n s_n + sum_n overWeight_n sum_f a_fn x_f + costPerGram sum_f x_f
//   subject to day_n + sum_f a_fn x_f + s_n >= reach_n   (n with reach_n > 0)
//              day_n + sum_f a_fn x_f <= limit_n          (n with a finite limit)
//              0 <= x_f <= maxGrams_f y_f,  y_f in {0, 1},  sum_f y_f <= maxFoods   (no y at all when maxFoods is 0)
//              s_n >= 0
struct PlanProblem
{
    struct Food
    {
        double maxGrams = 0.0;
        // a_fn: the amount of nutrient n in one gram, one per nutrient of the problem.
        std::vector<double> perGram;
    };
    struct Nutrient
    {
        double day = 0.0;
        // The amount whose shortfall counts, and the weight of a unit of shortfall; none when reach is not above 0.
        double reach = 0.0;
        double weight = 0.0;
        double limit = std::numeric_limits<double>::infinity();
        // The cost of each unit the foods add: for a bound the day has broken already.
        double overWeight = 0.0;
    };

    std::vector<Food> foods;
    std::vector<Nutrient> nutrients;
    double costPerGram = 0.0;
    int maxFoods = 0;
    int timeLimitMs = 1500;
};

struct PlanSolution
{
    enum class Status {
        Optimal, // proved optimal
        BestFound, // the time limit ended the search: the best plan found, not proved optimal
        Infeasible, // no plan keeps every bound
        Failed, // the solver failed; error says why
    };
    Status status = Status::Failed;
    std::vector<double> grams;
    double objective = 0.0;
    std::string error;
};

namespace PlanSolver {

// Solves the problem with GLPK (glp_intopt with its presolver, the time limit of the problem); GLPK's terminal output
// is off and an internal error of it is caught (Status::Failed), never the end of the program.
PlanSolution solve(const PlanProblem &problem);

// The module's entry point, which the program resolves by this name.
using Function = void (*)(const PlanProblem *problem, PlanSolution *solution);
inline constexpr char functionName[] = "nutrientDiarySolvePlan";
inline constexpr char moduleName[] = "nutrient-diary-plan.so";

} // namespace PlanSolver
