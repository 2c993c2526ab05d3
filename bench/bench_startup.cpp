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
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Milliseconds from fork to the program's "painted" line, or a negative number when it never printed it.
double startOnce(const char *program, const QByteArray &dataHome)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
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
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("ND_BENCH_EXIT_AFTER_PAINT", "1", 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[256];
    std::string seen;
    double millis = -1;
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, size_t(n));
        if (seen.find("painted\n") != std::string::npos) {
            millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return millis;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

// Whole-process start-up of the program: exec to the first painted main window, offscreen, on an empty store and
// on ten years of diary. Prints "startup_<store>_ms <median> <min> <max>".
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <nutrient-diary> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    QTemporaryDir emptyHome;
    QTemporaryDir tenYearsHome;
    {
        Preferences store(DiaryStore::storePath(tenYearsHome.path()));
        store.open();
        if (!DiaryStore::writeTenYears(store))
            return 1;
    }

    for (const auto &[label, home] : { std::pair { "empty", &emptyHome }, std::pair { "tenyears", &tenYearsHome } }) {
        startOnce(argv[1], home->path().toLocal8Bit());
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            // The program writes the shown day at quit: the empty store starts empty every time.
            if (home == &emptyHome)
                QDir(emptyHome.path() + QStringLiteral("/nutrient-diary")).removeRecursively();
            const double millis = startOnce(argv[1], home->path().toLocal8Bit());
            if (millis < 0) {
                std::fprintf(stderr, "the program did not report its first paint\n");
                return 1;
            }
            times.push_back(millis);
        }
        std::printf("startup_%s_ms %.2f %.2f %.2f\n", label, median(times),
            *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
