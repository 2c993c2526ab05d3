// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary backup`: a checked copy of the diary, into backups/ beside it (today's copy, and the keeping rule
// after it) or into FILE, without a window or a display, also while the program runs.
#include "app/cli/Command.h"

#include "model/store/Backups.h"

#include <cstdio>

namespace CommandLine {
namespace {

// The copy's path on standard output.
int run(const Invocation &invocation)
{
    const Backups backups(invocation.store);
    const Backups::Result result = invocation.output.isEmpty() ? backups.backUp() : backups.copyTo(invocation.output);
    if (!result.ok)
        return invocation.fail(result.diaryFault ? exitStore : exitUsage, result.error);
    std::printf("%s\n", qPrintable(result.path));
    return 0;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command backupCommand()
{
    return {
        .name = QStringLiteral("backup"),
        .arguments = QCoreApplication::translate("CommandLine", "[--output FILE]"),
        .summary = QCoreApplication::translate(
            "CommandLine", "a checked copy of the diary, into backups/ beside it or into FILE"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary backup [--output FILE]\n"
            "Makes a checked copy of the diary: today's copy in the backups folder beside it (older\n"
            "copies are then thinned out by rank: the 14 newest days, then one a month for 12 months,\n"
            "then one a year),\n"
            "or FILE. The program may be running meanwhile.\n"),
        .output = Output::File,
        .run = run,
    };
}

} // namespace CommandLine
