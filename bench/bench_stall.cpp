// SPDX-License-Identifier: GPL-3.0-or-later
// The longest the GUI thread goes without turning its event loop while the program works on a thirty-year diary:
// the history window, File ▸ Report… (its count of the days and Save PDF), File ▸ Merge Diary… (its preview and its
// apply), taken by a timer of 1 ms that watches the loop. Each figure is the longest gap between two of its ticks (or
// between the action's start and the first tick) from the action until the window is idle again. Where an action
// takes longer than 300 ms, `progress` says whether a progress dialog showed meanwhile (1) or not (0).
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/actions/DiaryFileActions.h"
#include "app/actions/SyncActions.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistoryWindow.h"
#include "app/history/ReportDialog.h"
#include "bench/DiaryStore.h"
#include "model/exchange/SyncPass.h"
#include "model/store/Preferences.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Whether a progress dialog showed during the last longestStall().
bool progressShown = false;

// Runs the action, then the event loop until `done` holds and nothing has come for 50 ms; the longest gap between
// the watching timer's ticks in milliseconds.
double longestStall(const std::function<void()> &action, const std::function<bool()> &done)
{
    progressShown = false;
    double longest = 0.0;
    QElapsedTimer sinceTick;
    QElapsedTimer quiet;
    QTimer ticks;
    ticks.setInterval(1);
    QEventLoop loop;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        for (QWidget *widget : QApplication::topLevelWidgets())
            progressShown = progressShown || (qobject_cast<QProgressDialog *>(widget) && widget->isVisible());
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

// The action's stall, its time, and where it took longer than 300 ms whether its progress showed.
void record(benchmark::State &state, double stall, double longestMs, bool shown)
{
    state.counters["stall_ms"] = stall;
    state.counters["progress"] = longestMs > 300 ? (shown ? 1 : 0) : 1;
}

// File ▸ Report… over the whole diary: the count of its days, until the dialog has it.
void reportCount(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("the thirty-year diary could not be set up");
        return;
    }
    const QDate today = QDate::currentDate();
    ReportDialog dialog(
        HistoryWindow::reportInput(HistoryFeed::of(*f.controller, Bundle::mainBundle())), f.controller->window());
    dialog.show();
    double stall = 0.0;
    double longest = 0.0;
    bool shown = true;
    for (auto _ : state) {
        dialog.setRange(today.addDays(-6), today);
        longestStall([] {}, [&] { return !dialog.isCounting(); });
        QElapsedTimer clock;
        clock.start();
        // The dialog's own line says "Counting … days" while it counts: that is its progress.
        bool counted = false;
        stall = std::max(stall,
            longestStall([&] { dialog.setRange(today.addDays(1 - 365 * years), today); },
                [&] {
                    counted = counted || dialog.isCounting();
                    return !dialog.isCounting();
                }));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        shown = shown && (ms <= 300 || counted);
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1e3);
    }
    record(state, stall, longest, shown);
}
BENCHMARK(reportCount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Save PDF… of the whole diary, until the file is written.
void savePdf(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ready) {
        state.SkipWithError("the thirty-year diary could not be set up");
        return;
    }
    const QDate today = QDate::currentDate();
    ReportDialog dialog(
        HistoryWindow::reportInput(HistoryFeed::of(*f.controller, Bundle::mainBundle())), f.controller->window());
    dialog.show();
    dialog.setRange(today.addDays(1 - 365 * years), today);
    longestStall([] {}, [&] { return !dialog.isCounting(); });
    const QString path = f.dir.filePath(QStringLiteral("report.pdf"));
    double stall = 0.0;
    double longest = 0.0;
    bool shown = true;
    for (auto _ : state) {
        QFile::remove(path);
        QElapsedTimer clock;
        clock.start();
        bool written = false;
        stall = std::max(stall,
            longestStall(
                [&] {
                    QString error;
                    written = dialog.saveWithProgress(path, &error);
                },
                [] { return true; }));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!written)
            state.SkipWithError("the report was not written");
        shown = shown && (ms <= 300 || progressShown);
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1e3);
    }
    record(state, stall, longest, shown);
}
BENCHMARK(savePdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak resident memory of `nutrient-diary report` over the days back from today, in kB. A child inherits the
// peak of the process it was forked from, this one's thirty years and windows: the command is started from a fresh
// copy of this program (peakOf() below), small, which reads its child's own peak.
long reportPeakKilobytes(int days)
{
    const QDate today = QDate::currentDate();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), fixture().dir.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("/proc/self/exe"),
        { QStringLiteral("--peak-of"), QStringLiteral(ND_PROGRAM), QStringLiteral("report"), QStringLiteral("--from"),
            today.addDays(1 - days).toString(Qt::ISODate), QStringLiteral("--to"), today.toString(Qt::ISODate),
            QStringLiteral("--output"), fixture().dir.filePath(QStringLiteral("command.pdf")) });
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    return process.readAllStandardOutput().trimmed().toLong();
}

// Runs the program with its arguments and prints its peak resident memory in kB; 1 when it did not run or failed.
int peakOf(char **argv)
{
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        return 1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

// The report command's peak memory over thirty years against a week's.
void reportMemory(benchmark::State &state)
{
    if (!fixture().ready) {
        state.SkipWithError("the thirty-year diary could not be set up");
        return;
    }
    long week = 0;
    long thirty = 0;
    double thirtyMs = 0;
    for (auto _ : state) {
        week = reportPeakKilobytes(7);
        QElapsedTimer clock;
        clock.start();
        thirty = reportPeakKilobytes(365 * years);
        thirtyMs = double(clock.nsecsElapsed()) / 1e6;
        if (week <= 0 || thirty <= 0)
            state.SkipWithError("the report command failed");
    }
    state.counters["week_MiB"] = double(week) / 1024.0;
    state.counters["thirty_MiB"] = double(thirty) / 1024.0;
    state.counters["ratio"] = week > 0 ? double(thirty) / double(week) : 0.0;
    state.counters["thirty_ms"] = thirtyMs;
    state.counters["pdf_kB"] = double(QFileInfo(fixture().dir.filePath(QStringLiteral("command.pdf"))).size()) / 1024;
}
BENCHMARK(reportMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Another diary to merge: ten years of 8 other entries a day, up to today.
QString otherDiary()
{
    static const QString path = [] {
        const QString file = fixture().dir.filePath(QStringLiteral("other.sqlite3"));
        Preferences other(file);
        QList<std::pair<QString, QCborValue>> batch;
        const QDate today = QDate::currentDate();
        for (int back = 365 * 10 - 1; back >= 0; --back)
            batch.append({ DiaryStore::dayKey(today.addDays(-back)), DiaryStore::dayRecord(8, back + 5003) });
        return other.open() && other.setObjectsForKeys(batch) ? file : QString();
    }();
    return path;
}

// File ▸ Merge Diary…: the preview of ten years' diary into the thirty years, until it is shown.
void mergePreview(benchmark::State &state)
{
    Fixture &f = fixture();
    auto *actions = f.ready ? f.controller->findChild<DiaryFileActions *>() : nullptr;
    if (!actions || otherDiary().isEmpty()) {
        state.SkipWithError("the diaries could not be set up");
        return;
    }
    double stall = 0.0;
    double longest = 0.0;
    bool shown = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::optional<DiaryMerge::Preview> preview;
        stall = std::max(stall,
            longestStall(
                [&] {
                    QString error;
                    preview = actions->previewMergeWithProgress(otherDiary(), &error);
                },
                [] { return true; }));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!preview || preview->change.isEmpty())
            state.SkipWithError("the merge had nothing to show");
        shown = shown && (ms <= 300 || progressShown);
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1e3);
    }
    record(state, stall, longest, shown);
}
BENCHMARK(mergePreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Its apply, as one transaction, until it is written; each is undone again outside the figure.
void mergeApply(benchmark::State &state)
{
    Fixture &f = fixture();
    auto *actions = f.ready ? f.controller->findChild<DiaryFileActions *>() : nullptr;
    QString error;
    const std::optional<DiaryMerge::Preview> preview
        = actions && !otherDiary().isEmpty() ? actions->previewMerge(otherDiary(), &error) : std::nullopt;
    if (!preview || preview->change.isEmpty()) {
        state.SkipWithError("the diaries could not be set up");
        return;
    }
    double stall = 0.0;
    double longest = 0.0;
    bool shown = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool applied = false;
        stall = std::max(stall,
            longestStall([&] { applied = actions->apply(preview->change, QStringLiteral("Merge Diary")); },
                [] { return true; }));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!applied)
            state.SkipWithError("the merge was not written");
        shown = shown && (ms <= 300 || progressShown);
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1e3);
        state.PauseTiming();
        actions->write(preview->change, false);
        state.ResumeTiming();
    }
    record(state, stall, longest, shown);
}
BENCHMARK(mergeApply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The window syncs a ten-year diary with another device's ten-year file: a pass that brings in nothing new, and one
// that changes the shown day, which the window then shows afresh; from the request until the pass has ended and what
// it changed is shown.
// This diary with its window, and another device's diary that publishes into the same folder.
struct SyncFixture
{
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("Sync"));
    Preferences store { DiaryStore::storePath(dir.filePath(QStringLiteral("here"))) };
    Preferences other { DiaryStore::storePath(dir.filePath(QStringLiteral("there"))) };
    std::unique_ptr<AppDelegate> controller;
    std::unique_ptr<WindowLayout> layout;
    bool ready = false;

    SyncFixture()
    {
        QDir().mkpath(QFileInfo(store.path()).path());
        QDir().mkpath(QFileInfo(other.path()).path());
        QDir().mkpath(folder);
        if (!store.open() || !other.open() || !DiaryStore::writeTenYears(store) || !DiaryStore::writeTenYears(other))
            return;
        if (SyncPass::run(other, folder).status != SyncPass::Outcome::Status::Synced)
            return;
        controller = std::make_unique<AppDelegate>(&store, Bundle::mainBundle());
        layout = std::make_unique<WindowLayout>(controller.get());
        controller->applicationDidFinishLaunching();
        controller->window()->resize(1000, 700);
        controller->window()->show();
        if (!layout->sync()->setSettings({ folder, {} }))
            return;
        QApplication::processEvents();
        // The first pass takes the other device's ten years in; the figures are of the passes after it.
        ready = pass() && SyncPass::run(other, folder).status == SyncPass::Outcome::Status::Synced;
    }

    bool pass()
    {
        SyncActions *sync = layout->sync();
        bool ended = false;
        const auto connection = QObject::connect(sync, &SyncActions::passFinished, [&] { ended = true; });
        sync->requestPass();
        QElapsedTimer clock;
        clock.start();
        while (!ended && clock.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(connection);
        return ended;
    }

    // The other device adds an entry to the shown day and publishes it.
    bool changeShownDay(int seed)
    {
        const QString key = AppDelegate::dayKey(controller->curdate);
        return other.setObjectForKey(DiaryStore::dayRecord(8, seed), key)
            && SyncPass::run(other, folder).status == SyncPass::Outcome::Status::Synced;
    }
};

SyncFixture &syncFixture()
{
    static SyncFixture f;
    return f;
}

void syncStall(benchmark::State &state, bool changed)
{
    SyncFixture &f = syncFixture();
    if (!f.ready) {
        state.SkipWithError("the two ten-year diaries could not be set up and synced");
        return;
    }
    SyncActions *sync = f.layout->sync();
    double stall = 0.0;
    int seed = 0;
    for (auto _ : state) {
        if (changed && !f.changeShownDay(++seed)) {
            state.SkipWithError("the other diary could not publish");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        stall = std::max(stall,
            longestStall([&] { sync->requestPass(); }, [&] { return !sync->isRunning() && !sync->isWaitingToShow(); }));
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["stall_ms"] = stall;
}

void syncNothingNew(benchmark::State &state)
{
    syncStall(state, false);
}
BENCHMARK(syncNothingNew)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void syncShownDayChanged(benchmark::State &state)
{
    syncStall(state, true);
}
BENCHMARK(syncShownDayChanged)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--peak-of") == 0)
        return peakOf(argv + 2);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    fixture().layout.reset();
    fixture().controller.reset();
    syncFixture().layout.reset();
    syncFixture().controller.reset();
    benchmark::Shutdown();
    return 0;
}
