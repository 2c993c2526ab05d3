// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Where a program started with XDG_DATA_HOME=<home>/data keeps its diary.
inline QString folderOf(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("data/nutrient-diary"));
}

inline QString storeOf(const QTemporaryDir &home)
{
    return folderOf(home) + QStringLiteral("/diary.sqlite3");
}

// Whether the lock beside the store names this process: then it holds the store and is about to listen.
inline bool holdsLock(const QTemporaryDir &home, const QProcess &process)
{
    QFile lock(folderOf(home) + QStringLiteral("/diary.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    return lock.readLine().trimmed().toLongLong() == process.processId();
}
