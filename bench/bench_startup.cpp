// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DiaryStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Start
{
    double millis = -1;
    double peakKilobytes = -1;
};

// From fork to the program's "painted" line (or the line of `marker`), with the peak memory it reports there; a
// negative time when it never printed the line. With addFoods, the program adds three foods through its sheet after
// its first paint and reports "added".
Start startOnce(const char *program, const QByteArray &dataHome, const char *platform, bool addFoods = false)
{
    const std::string marker = addFoods ? "added " : "painted ";
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        setenv("XDG_DATA_HOME", dataHome.constData(), 1);
        setenv("XDG_CONFIG_HOME", dataHome.constData(), 1);
        setenv("XDG_RUNTIME_DIR", dataHome.constData(), 1);
        setenv("QT_QPA_PLATFORM", platform, 1);
        if (addFoods)
            setenv("ND_PROBE_ADD_FOODS", "1", 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[256];
    std::string seen;
    Start result;
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, size_t(n));
        const size_t at = seen.find(marker);
        if (at != std::string::npos && seen.find('\n', at) != std::string::npos) {
            result.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            result.peakKilobytes = std::atof(seen.c_str() + at + marker.size());
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values.at(values.size() / 2);
}

void print(const char *name, const std::vector<double> &values)
{
    std::printf("%s %.3f %.3f %.3f\n", name, median(values), *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()));
}

} // namespace

// Whole-process start-up to the first painted main window, offscreen: the bare Qt window beside the program on an
// existing store (ten years of diary), on no store at all, and on a store whose shown day holds 200 entries or none.
// The runs alternate, a round at a time in a rotating order, so that a slow spell of the machine falls on all of them;
// each ratio is the median of the ratios within a round. Prints "<name> <median> <min> <max>" lines. The programs
// run offscreen unless a platform is named: "xcb" shows their windows on the X server of DISPLAY.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <nutrient-diary-probe> <bare-window> [rounds] [platform]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const char *platform = argc > 4 ? argv[4] : "offscreen";

    QTemporaryDir existingHome;
    QTemporaryDir emptyHome;
    QTemporaryDir longDayHome;
    QTemporaryDir emptyDayHome;
    QTemporaryDir addedHome;
    {
        Preferences store(DiaryStore::storePath(existingHome.path()));
        store.open();
        if (!DiaryStore::writeTenYears(store))
            return 1;
        Preferences longDay(DiaryStore::storePath(longDayHome.path()));
        longDay.open();
        if (!longDay.setObjectForKey(DiaryStore::dayRecord(200, 1), DiaryStore::dayKey(QDate::currentDate())))
            return 1;
        // The same store with the day's record empty: what the 200 entries cost, and nothing else.
        Preferences emptyDay(DiaryStore::storePath(emptyDayHome.path()));
        emptyDay.open();
        if (!emptyDay.setObjectForKey(DiaryStore::dayRecord(0, 1), DiaryStore::dayKey(QDate::currentDate())))
            return 1;
    }

    enum Kind { Bare, Existing, Empty, LongDay, EmptyDay, Added, KindCount };
    const auto run = [&](Kind kind) {
        switch (kind) {
        case Bare:
            return startOnce(argv[2], emptyHome.path().toLocal8Bit(), platform);
        case Existing:
            return startOnce(argv[1], existingHome.path().toLocal8Bit(), platform);
        case Empty:
            // The program writes the shown day at quit: the empty store starts with no file every time.
            QDir(emptyHome.path() + QStringLiteral("/nutrient-diary")).removeRecursively();
            return startOnce(argv[1], emptyHome.path().toLocal8Bit(), platform);
        case Added:
            // Three foods added to a new store each time: a second run would find them in the day.
            QDir(addedHome.path() + QStringLiteral("/nutrient-diary")).removeRecursively();
            return startOnce(argv[1], addedHome.path().toLocal8Bit(), platform, true);
        case EmptyDay:
            return startOnce(argv[1], emptyDayHome.path().toLocal8Bit(), platform);
        case LongDay:
        case KindCount:
            break;
        }
        return startOnce(argv[1], longDayHome.path().toLocal8Bit(), platform);
    };

    // One warm-up round for the file cache.
    for (int kind = 0; kind < KindCount; ++kind)
        run(Kind(kind));
    std::vector<double> times[KindCount];
    std::vector<double> peaks[KindCount];
    std::vector<double> existingToBare, longDayToEmpty, longDayToEmptyDay, peakToBare, addedToBare;
    for (int round = 0; round < rounds; ++round) {
        Start starts[KindCount];
        for (int k = 0; k < KindCount; ++k) {
            const Kind kind = Kind((k + round) % KindCount);
            starts[kind] = run(kind);
            if (starts[kind].millis < 0) {
                std::fprintf(stderr, "a program did not report its first paint\n");
                return 1;
            }
            times[kind].push_back(starts[kind].millis);
            peaks[kind].push_back(starts[kind].peakKilobytes);
        }
        existingToBare.push_back(starts[Existing].millis / starts[Bare].millis);
        longDayToEmpty.push_back(starts[LongDay].millis / starts[Empty].millis);
        longDayToEmptyDay.push_back(starts[LongDay].millis / starts[EmptyDay].millis);
        peakToBare.push_back(starts[Existing].peakKilobytes / starts[Bare].peakKilobytes);
        addedToBare.push_back(starts[Added].peakKilobytes / starts[Bare].peakKilobytes);
    }
    print("startup_bare_ms", times[Bare]);
    print("startup_existing_ms", times[Existing]);
    print("startup_empty_ms", times[Empty]);
    print("startup_longday_ms", times[LongDay]);
    print("startup_emptyday_ms", times[EmptyDay]);
    print("startup_existing_to_bare", existingToBare);
    print("startup_longday_to_empty", longDayToEmpty);
    print("startup_longday_to_emptyday", longDayToEmptyDay);
    print("peak_bare_kB", peaks[Bare]);
    print("peak_existing_kB", peaks[Existing]);
    print("peak_existing_to_bare", peakToBare);
    print("peak_added_kB", peaks[Added]);
    print("peak_added_to_bare", addedToBare);
    return 0;
}
