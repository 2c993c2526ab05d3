// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that holds the plan's solver, for the program (see PlanSolver.h).
#include "model/plan/PlanSolver.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void nutrientDiarySolvePlan(const PlanProblem *problem, PlanSolution *solution)
{
    *solution = PlanSolver::solve(*problem);
}

static_assert(std::is_same_v<decltype(&nutrientDiarySolvePlan), PlanSolver::Function>);
