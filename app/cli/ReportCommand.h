// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `nutrient-diary report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]`: the period's intake against
// the daily values as a two-page PDF, without a window or a display, beside a running program.
namespace ReportCommand {

// Runs the report with an application of its own on the offscreen platform: 0 when written, 2 for a wrong command
// line or an output that cannot be written, 1 for a diary that cannot be read. Errors are one line on stderr. The
// chart is drawn by the history module, looked for beside the program and then in moduleFolder.
int run(int argc, char **argv, const QString &moduleFolder);

QString usage();

} // namespace ReportCommand
