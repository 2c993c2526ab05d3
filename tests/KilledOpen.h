// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"

#include <QString>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The program's start on a store, killed with SIGKILL after the given delay: a child process opens the store (which
// upgrades an older one) and is killed wherever it is. False when the child could not be made or waited for.
inline bool openKilledAfter(const QString &path, int delayUs)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        Preferences store(path);
        store.open();
        ::_exit(0);
    }
    ::usleep(useconds_t(delayUs));
    ::kill(child, SIGKILL);
    int status = 0;
    return ::waitpid(child, &status, 0) == child;
}
