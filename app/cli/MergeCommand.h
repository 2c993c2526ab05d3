// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `nutrient-diary merge FILE`: merges another diary file into the diary (DiaryMerge), without a window or a display.
// The other file is only read. While the program has the diary open it is refused: the program's own copy of the
// shown day would be written over the merged one.
namespace MergeCommand {

// 0 when merged (what was added on standard output), 1 when the diary cannot be read or written or is open in the
// program, 2 for a wrong command line or a FILE that is no diary this program can merge. Errors are one line on
// stderr.
int run(int argc, char **argv);
QString usage();

} // namespace MergeCommand
