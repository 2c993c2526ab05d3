// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/actions/PlanActions.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "app/windows/PlanWindow.h"
#include "model/food/Food.h"
#include "model/store/Preferences.h"
#include "tests/BreakfastAndLunch.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void solveHere(const PlanProblem *problem, PlanSolution *solution)
{
    *solution = PlanSolver::solve(*problem);
}

// The plan window planning the rest of a day of breakfast and lunch from the everyday foods (argument 0) or the whole
// catalogue (1), as the user asks for it: the time until the plan is shown, and the longest the GUI thread went
// without turning its event loop meanwhile ("pause_ms", a timer of 1 ms watching).
void planInWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    Preferences store(dir.filePath(QStringLiteral("diary.sqlite3")));
    store.open();
    AppDelegate controller(&store, Bundle::mainBundle());
    WindowLayout layout(&controller);
    layout.plan()->setSolver(solveHere);
    controller.applicationDidFinishLaunching();
    for (const auto &[name, grams] : breakfastAndLunch) {
        auto food = std::make_unique<Food>(name, controller.bundle());
        food->setCuramount(grams);
        controller.addFoodPriv(std::move(food));
    }
    controller.logModel()->reloadData();
    controller.nutrientModel()->reloadData();
    PlanActions *plan = layout.plan();
    plan->showWindow();
    {
        QEventLoop first;
        QObject::connect(plan, &PlanActions::planned, &first, &QEventLoop::quit);
        first.exec();
    }
    plan->window()->findChild<QComboBox *>(QStringLiteral("planSource"))->setCurrentIndex(int(state.range(0) * 2));

    double longest = 0.0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(plan, &PlanActions::planned, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        clock.start();
        sinceTick.start();
        ticks.start();
        plan->plan();
        // What plan() itself takes on the GUI thread counts as a pause too.
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        loop.exec();
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["pause_ms"] = longest;
}
BENCHMARK(planInWindow)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
