// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <span>

// The program's command line, decided before any application object exists: a command ("export") runs without a
// window or a display; --help and --version answer and end; a word the program does not know is an error with the
// usage. With no arguments, or only Qt's own options ("-platform xcb", "-style Fusion"), the window starts.
namespace CommandLine {

// Every command's exit status beside 0: the diary could not be read or written; a usage or output error.
constexpr int exitStore = 1;
constexpr int exitUsage = 2;

// What the program's build tells a command beyond its arguments.
struct Program
{
    // Where the history module lies, relative to the program's folder or absolute.
    QString historyModuleDir;
};

struct Command
{
    const char *name;
    // What follows the name in the usage, and one line of what it does.
    const char *arguments;
    const char *summary;
    // Runs the whole command with argv[1] its name; returns the exit status.
    int (*run)(int argc, char **argv, const Program &program);
};

// The commands, one row each.
std::span<const Command> commands();

// The exit status when the command line is answered without the window, or nothing when the window is to start.
// Usage errors are said on stderr with the usage and give status 2.
std::optional<int> run(int argc, char **argv, const Program &program);

QString usage();

// A command's error: one line on stderr, "nutrient-diary <command>: <message>"; returns the status.
int fail(const char *command, int status, const QString &message);

} // namespace CommandLine
