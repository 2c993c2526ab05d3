// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The lock the program holds on the diary while it runs: a command that writes the diary takes it first, so that the
// program cannot start mid-write and the command never writes under a running program.
namespace DiaryLock {

// Taken for the diary at storePath; false when the program has it (then the command must not write). A diary folder
// that does not exist yet needs no lock, and gives true with no lock.
bool take(const QString &storePath, std::unique_ptr<QLockFile> &lock);

} // namespace DiaryLock
