// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// One scratch folder per fuzzing process, on a memory file system when there is one: every input is written to
// disk, and the store syncs each write.
inline const QString &fuzzScratchPath()
{
    static QTemporaryDir dir(
        QDir(QStringLiteral("/dev/shm")).exists() && QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/nd-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/nd-fuzz-XXXXXX"));
    if (!dir.isValid())
        abort();
    static const QString path = dir.path();
    return path;
}
