// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/DiaryLock.h"

#include <QFileInfo>

namespace DiaryLock {

bool take(const QString &storePath, std::unique_ptr<QLockFile> &lock)
{
    const QString folder = QFileInfo(storePath).absolutePath();
    if (!QFileInfo(folder).isDir())
        return true;
    lock = std::make_unique<QLockFile>(folder + QStringLiteral("/diary.lock"));
    lock->setStaleLockTime(1000);
    // Longer than the stale time: a lock file that a killed command left before it could write its process number
    // into it is taken as stale once it is that old, instead of being read as the running program's.
    return lock->tryLock(1500) || lock->error() != QLockFile::LockFailedError;
}

} // namespace DiaryLock
