// SPDX-License-Identifier: GPL-3.0-or-later
// The longest the GUI thread goes without turning its event loop while the history window works on a thirty-year
// diary, taken by a timer of 1 ms that watches the loop. Each figure is the longest gap between two of its ticks (or
// between the action's start and the first tick) from the action until the window is idle again.
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistoryWindow.h"
#include "bench/DiaryStore.h"
#include "model/store/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int years = 30;

// Thirty years of 8 entries a day, a controller and its history window, made once for the binary.
struct Fixture
{
    QTemporaryDir dir;
    Preferences store { DiaryStore::storePath(dir.path()) };
    std::unique_ptr<AppDelegate> controller;
    std::unique_ptr<WindowLayout> layout;
    HistoryWindow *window = nullptr;
    bool ready = false;

    Fixture()
    {
        if (!store.open() || !DiaryStore::writeTenYears(store, years))
            return;
        controller = std::make_unique<AppDelegate>(&store, Bundle::mainBundle());
        layout = std::make_unique<WindowLayout>(controller.get());
        controller->applicationDidFinishLaunching();
        const HistoryFeed feed = HistoryFeed::of(*controller, Bundle::mainBundle());
        HistoryWindow::showFor(feed);
        window = controller->window()->findChild<HistoryWindow *>();
        if (!window)
            return;
        window->resize(1000, 700);
        // The first period, the last 30 days, is computed at once.
        QApplication::processEvents();
        ready = true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Runs the action, then the event loop until `done` holds and nothing has come for 50 ms; the longest gap between
// the watching timer's ticks in milliseconds.
double longestStall(const std::function<void()> &action, const std::function<bool()> &done)
{
    double longest = 0.0;
    QElapsedTimer sinceTick;
    QElapsedTimer quiet;
    QTimer ticks;
    ticks.setInterval(1);
    QEventLoop loop;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        if (!done())
            quiet.restart();
        else if (quiet.elapsed() >= 50)
            loop.quit();
    });
    sinceTick.start();
    quiet.start();
    ticks.start();
    action();
    longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
    sinceTick.restart();
    loop.exec();
    return longest;
}

// The whole diary chosen as the period: read on a thread, then shown (the table, the chart, the top sources).
void historyWholeDiary(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("the thirty-year diary could not be set up");
        return;
    }
    const QDate today = QDate::currentDate();
    double stall = 0.0;
    for (auto _ : state) {
        f.window->setPeriod(HistoryWindow::Last30);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        stall = std::max(stall,
            longestStall([&] { f.window->setRange(today.addDays(1 - 365 * years), today); },
                [&] { return !f.window->isComputing(); }));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["stall_ms"] = stall;
}
BENCHMARK(historyWholeDiary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A resize step of the window while it shows the whole diary.
void historyResize(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("the thirty-year diary could not be set up");
        return;
    }
    const QDate today = QDate::currentDate();
    f.window->setRange(today.addDays(1 - 365 * years), today);
    longestStall([] {}, [&] { return !f.window->isComputing(); });
    double stall = 0.0;
    int step = 0;
    for (auto _ : state) {
        const int grow = ++step % 2 ? 40 : -40;
        QElapsedTimer clock;
        clock.start();
        stall = std::max(stall,
            longestStall([&] { f.window->resize(f.window->width() + grow, f.window->height() + grow / 2); },
                [] { return true; }));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["stall_ms"] = stall;
}
BENCHMARK(historyResize)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// From the whole diary to the last 365 days, until it is shown.
void historyChangeOfPeriod(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("the thirty-year diary could not be set up");
        return;
    }
    const QDate today = QDate::currentDate();
    double stall = 0.0;
    for (auto _ : state) {
        f.window->setRange(today.addDays(1 - 365 * years), today);
        longestStall([] {}, [&] { return !f.window->isComputing(); });
        QElapsedTimer clock;
        clock.start();
        stall = std::max(stall,
            longestStall(
                [&] { f.window->setPeriod(HistoryWindow::Last365); }, [&] { return !f.window->isComputing(); }));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["stall_ms"] = stall;
}
BENCHMARK(historyChangeOfPeriod)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    fixture().layout.reset();
    fixture().controller.reset();
    benchmark::Shutdown();
    return 0;
}
