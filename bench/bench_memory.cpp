// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "bench/DiaryStore.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

// Peak resident memory of a process that starts the controller on a store and adds ten foods. Prints
// "VmHWM_kB <n>". With "tenyears" the store holds ten years of diary, written by a child process first so that
// the writing does not count.
int main(int argc, char **argv)
{
    const bool tenYears = argc > 1 && qstrcmp(argv[1], "tenyears") == 0;
    QTemporaryDir dir;
    const QString path = DiaryStore::storePath(dir.path());
    if (tenYears) {
        const pid_t child = fork();
        if (child == 0) {
            Preferences store(path);
            store.open();
            _exit(DiaryStore::writeTenYears(store) ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preferences store(path);
    store.open();
    AppDelegate controller(&store, Bundle::mainBundle());
    controller.applicationDidFinishLaunching();
    controller.window()->show();
    QApplication::processEvents();
    const QStringList names = Catalogue::names();
    for (int i = 0; i < 10; ++i) {
        controller.addFoodPriv(std::make_unique<Food>(names.at(i * 701), Bundle::mainBundle()));
        QApplication::processEvents();
    }

    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            std::printf("VmHWM_kB %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
            return 0;
        }
    }
    return 1;
}
