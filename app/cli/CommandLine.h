// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/cli/Command.h"

#include <QList>
#include <QString>

#include <optional>

// The program's command line, decided before any application object exists: a command ("export") runs without a
// window or a display; --help and --version answer and end; a word the program does not know is an error with the
// usage. With no arguments, or only Qt's own options ("-platform xcb", "-style Fusion"), the window starts.
namespace CommandLine {

// The commands, one row each, in the order the usage lists them, their texts in the language installed now.
QList<Command> commands();
// The command of that name, if there is one.
std::optional<Command> named(const QString &name);

// The exit status when the command line is answered without the window, or nothing when the window is to start.
// Usage errors are said on stderr with the usage and give status 2.
std::optional<int> run(int argc, char **argv, const Program &program);

QString usage();

} // namespace CommandLine
