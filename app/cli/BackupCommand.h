// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `nutrient-diary backup [--output FILE]`: a checked copy of the diary, into backups/ beside it (today's copy, and
// the keeping rule after it) or into FILE, without a window or a display, also while the program runs.
namespace BackupCommand {

// 0 when the copy is made (its path on standard output), 1 when the diary cannot be read, 2 for a wrong command line
// or a copy that cannot be written. Errors are one line on stderr.
int run(int argc, char **argv);
QString usage();

} // namespace BackupCommand
