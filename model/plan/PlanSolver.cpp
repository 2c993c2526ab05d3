// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/plan/PlanSolver.h"

#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstring>

namespace {

// GLPK ends the program after an internal error unless its error hook jumps out; the environment is freed first, as
// GLPK asks, which frees the problem too.
struct Escape
{
    std::jmp_buf jump;
    // What GLPK said last, kept off the program's output: the reason of an error.
    char said[256] = {};
};

void onError(void *info)
{
    glp_free_env();
    std::longjmp(static_cast<Escape *>(info)->jump, 1);
}

int onOutput(void *info, const char *text)
{
    auto *escape = static_cast<Escape *>(info);
    const size_t kept = std::strlen(escape->said);
    // An error is said in two lines ("Assertion failed: ...", "Error detected in file ..."): the first tells.
    if (kept == 0 || escape->said[kept - 1] != '\n')
        std::strncat(escape->said, text, sizeof escape->said - kept - 1);
    return 1;
}

// The problem's rows and columns, made before GLPK is called so that nothing between the jump's set-up and GLPK's
// calls needs destroying.
struct Matrix
{
    int columns = 0;
    std::vector<int> rows; // ia, 1-based, element 0 unused
    std::vector<int> cols; // ja
    std::vector<double> values; // ar

    void add(int row, int column, double value)
    {
        if (value == 0.0)
            return;
        rows.push_back(row);
        cols.push_back(column);
        values.push_back(value);
    }
};

// Rows: each reach, each limit, each link of a food to its choice, the cap. Columns: x_f, then s_n of the reaches,
// then y_f under a cap.
void build(glp_prob *lp, const PlanProblem &p, Matrix &m)
{
    const int foods = int(p.foods.size());
    int reaches = 0;
    for (const PlanProblem::Nutrient &n : p.nutrients)
        reaches += n.reach > 0.0 ? 1 : 0;
    const bool capped = p.maxFoods > 0;
    glp_set_obj_dir(lp, GLP_MIN);
    m.columns = foods + reaches + (capped ? foods : 0);
    glp_add_cols(lp, m.columns);
    for (int f = 0; f < foods; ++f) {
        const PlanProblem::Food &food = p.foods[size_t(f)];
        double cost = p.costPerGram;
        for (size_t n = 0; n < p.nutrients.size(); ++n)
            cost += p.nutrients[n].overWeight * food.perGram[n];
        glp_set_col_bnds(lp, f + 1, food.maxGrams > 0.0 ? GLP_DB : GLP_FX, 0.0, std::max(food.maxGrams, 0.0));
        glp_set_obj_coef(lp, f + 1, cost);
        if (capped) {
            glp_set_col_kind(lp, foods + reaches + f + 1, GLP_BV);
            glp_set_obj_coef(lp, foods + reaches + f + 1, 0.0);
        }
    }
    m.rows.assign(1, 0);
    m.cols.assign(1, 0);
    m.values.assign(1, 0.0);
    int row = 0;
    int shortfall = foods;
    for (size_t n = 0; n < p.nutrients.size(); ++n) {
        const PlanProblem::Nutrient &nutrient = p.nutrients[n];
        const auto addNutrientRow = [&](int type, double bound) {
            glp_add_rows(lp, 1);
            ++row;
            glp_set_row_bnds(lp, row, type, bound, bound);
            for (int f = 0; f < foods; ++f)
                m.add(row, f + 1, p.foods[size_t(f)].perGram[n]);
        };
        if (nutrient.reach > 0.0) {
            addNutrientRow(GLP_LO, nutrient.reach - nutrient.day);
            ++shortfall;
            glp_set_col_bnds(lp, shortfall, GLP_LO, 0.0, 0.0);
            glp_set_obj_coef(lp, shortfall, nutrient.weight);
            m.add(row, shortfall, 1.0);
        }
        if (std::isfinite(nutrient.limit))
            addNutrientRow(GLP_UP, nutrient.limit - nutrient.day);
    }
    if (capped) {
        for (int f = 0; f < foods; ++f) {
            glp_add_rows(lp, 1);
            ++row;
            glp_set_row_bnds(lp, row, GLP_UP, 0.0, 0.0);
            m.add(row, f + 1, 1.0);
            m.add(row, foods + reaches + f + 1, -std::max(p.foods[size_t(f)].maxGrams, 0.0));
        }
        glp_add_rows(lp, 1);
        ++row;
        glp_set_row_bnds(lp, row, GLP_UP, 0.0, double(p.maxFoods));
        for (int f = 0; f < foods; ++f)
            m.add(row, foods + reaches + f + 1, 1.0);
    }
    glp_load_matrix(lp, int(m.values.size()) - 1, m.rows.data(), m.cols.data(), m.values.data());
}

// Runs GLPK's calls inside the jump's reach: false after an internal error of GLPK. Nothing that needs destroying
// may live in the frames that a jump leaves, so the work only fills what its callers own.
template <typename Work> bool guarded(Escape &escape, Work &&work)
{
    if (setjmp(escape.jump) != 0) {
        glp_error_hook(nullptr, nullptr);
        glp_term_hook(nullptr, nullptr);
        return false;
    }
    glp_error_hook(onError, &escape);
    glp_term_hook(onOutput, &escape);
    glp_term_out(GLP_OFF);
    work();
    glp_error_hook(nullptr, nullptr);
    glp_term_hook(nullptr, nullptr);
    glp_free_env();
    return true;
}

// The search ends once the best plan found is within this of the best any plan could be: a ten-thousandth of a
// daily value, or 10 g of food. Closer than that, two plans differ by nothing a person would weigh.
constexpr double provedWithin = 1e-4;

struct Search
{
    bool closed = false;
};

void onSearch(glp_tree *tree, void *info)
{
    const int reason = glp_ios_reason(tree);
    if (reason != GLP_IBINGO && reason != GLP_ISELECT)
        return;
    const int best = glp_ios_best_node(tree);
    glp_prob *lp = glp_ios_get_prob(tree);
    if (best == 0 || glp_mip_status(lp) != GLP_FEAS)
        return;
    if (glp_mip_obj_val(lp) - glp_ios_node_bound(tree, best) <= provedWithin) {
        static_cast<Search *>(info)->closed = true;
        glp_ios_terminate(tree);
    }
}

void mip(const PlanProblem &p, Matrix &m, PlanSolution &solution)
{
    glp_prob *lp = glp_create_prob();
    build(lp, p, m);
    Search search;
    glp_iocp parameters;
    glp_init_iocp(&parameters);
    parameters.presolve = GLP_ON;
    parameters.tm_lim = std::max(p.timeLimitMs, 1);
    parameters.msg_lev = GLP_MSG_OFF;
    parameters.cb_func = onSearch;
    parameters.cb_info = &search;
    const int code = glp_intopt(lp, &parameters);
    const int status = glp_mip_status(lp);
    if (status == GLP_OPT || status == GLP_FEAS) {
        const bool proved = (status == GLP_OPT && code == 0) || search.closed;
        solution.status = proved ? PlanSolution::Status::Optimal : PlanSolution::Status::BestFound;
        solution.objective = glp_mip_obj_val(lp);
        solution.grams.resize(p.foods.size());
        for (size_t f = 0; f < p.foods.size(); ++f)
            solution.grams[f] = std::max(glp_mip_col_val(lp, int(f) + 1), 0.0);
    } else if (status == GLP_NOFEAS || code == GLP_ENOPFS) {
        solution.status = PlanSolution::Status::Infeasible;
    } else {
        solution.status = PlanSolution::Status::Failed;
        solution.error = code == GLP_ETMLIM ? "no plan was found in the time limit" : "the solver stopped";
    }
    glp_delete_prob(lp);
}

// The grams of the problem's relaxation, the choices taken as fractions: the foods a plan would use most.
void relaxation(const PlanProblem &p, Matrix &m, std::vector<double> &grams)
{
    glp_prob *lp = glp_create_prob();
    build(lp, p, m);
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.presolve = GLP_ON;
    parameters.msg_lev = GLP_MSG_OFF;
    parameters.tm_lim = std::max(p.timeLimitMs, 1);
    if (glp_simplex(lp, &parameters) == 0 && glp_get_status(lp) == GLP_OPT) {
        for (size_t f = 0; f < p.foods.size(); ++f)
            grams[f] = glp_get_col_prim(lp, int(f) + 1);
    }
    glp_delete_prob(lp);
}

// Past this many foods the search of the whole problem rarely finds a good plan in its time: the foods of the
// relaxation and those richest in each nutrient are searched first, on their own, for a plan to start from.
constexpr size_t fewFoods = 400;
constexpr size_t richestPerNutrient = 8;

std::vector<size_t> shortList(const PlanProblem &p, const std::vector<double> &relaxed)
{
    std::vector<bool> taken(p.foods.size(), false);
    for (size_t f = 0; f < p.foods.size(); ++f)
        taken[f] = relaxed[f] > 1e-6;
    std::vector<size_t> order(p.foods.size());
    for (size_t n = 0; n < p.nutrients.size(); ++n) {
        if (!(p.nutrients[n].reach > 0.0))
            continue;
        for (size_t f = 0; f < order.size(); ++f)
            order[f] = f;
        const auto most = [&](size_t f) { return p.foods[f].perGram[n] * p.foods[f].maxGrams; };
        const size_t count = std::min(richestPerNutrient, order.size());
        std::partial_sort(order.begin(), order.begin() + ptrdiff_t(count), order.end(),
            [&](size_t a, size_t b) { return most(a) != most(b) ? most(a) > most(b) : a < b; });
        for (size_t k = 0; k < count; ++k)
            taken[order[k]] = true;
    }
    std::vector<size_t> list;
    for (size_t f = 0; f < taken.size(); ++f) {
        if (taken[f])
            list.push_back(f);
    }
    return list;
}

std::string reason(const Escape &escape)
{
    std::string said(escape.said);
    while (!said.empty() && (said.back() == '\n' || said.back() == ' '))
        said.pop_back();
    return said.empty() ? std::string("the solver failed") : "the solver failed: " + said;
}

} // namespace

namespace PlanSolver {

PlanSolution solve(const PlanProblem &problem)
{
    PlanSolution solution;
    Matrix matrix;
    Escape escape;
    const auto failed = [&] {
        PlanSolution failure;
        failure.error = reason(escape);
        return failure;
    };
    PlanSolution start;
    PlanProblem few;
    std::vector<size_t> chosen;
    const auto began = std::chrono::steady_clock::now();
    if (problem.foods.size() > fewFoods && problem.maxFoods > 0) {
        std::vector<double> relaxed(problem.foods.size(), 0.0);
        if (!guarded(escape, [&] { relaxation(problem, matrix, relaxed); }))
            return failed();
        chosen = shortList(problem, relaxed);
        few = problem;
        few.foods.clear();
        for (size_t f : chosen)
            few.foods.push_back(problem.foods[f]);
        few.timeLimitMs = problem.timeLimitMs / 4;
        if (!guarded(escape, [&] { mip(few, matrix, start); }))
            return failed();
    }
    PlanProblem rest = problem;
    // The whole search has what the relaxation and the short list left of the time.
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    rest.timeLimitMs = std::max(1, problem.timeLimitMs - int(spent.count()));
    if (!guarded(escape, [&] { mip(rest, matrix, solution); }))
        return failed();
    // The short list's plan where the whole search found none as good; it is proved only as the whole search was.
    const bool startHolds
        = start.status == PlanSolution::Status::Optimal || start.status == PlanSolution::Status::BestFound;
    const bool found
        = solution.status == PlanSolution::Status::Optimal || solution.status == PlanSolution::Status::BestFound;
    if (startHolds && (!found || start.objective < solution.objective - 1e-12)) {
        solution.status = PlanSolution::Status::BestFound;
        solution.objective = start.objective;
        solution.grams.assign(problem.foods.size(), 0.0);
        for (size_t k = 0; k < chosen.size(); ++k)
            solution.grams[chosen[k]] = start.grams[k];
        solution.error.clear();
    }
    return solution;
}

} // namespace PlanSolver
