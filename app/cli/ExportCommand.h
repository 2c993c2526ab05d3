// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// `nutrient-diary export [--entries | --totals] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE]`: the
// stored diary as CSV, without a window or a display, beside a running program.
namespace ExportCommand {

// Runs the export with its own core application: 0 when written, 2 for a wrong command line or an output that
// cannot be written, 1 for a diary that cannot be read. Errors are one line on stderr.
int run(int argc, char **argv);

QString usage();
// A date written YYYY-MM-DD, or none.
std::optional<QDate> parseDate(const QString &text);
// The diary file, its journals or its backups, even through a link or before they exist: never a place to write an
// export to.
bool isPartOfStore(const QString &output, const QString &store);

} // namespace ExportCommand
