// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"

#include "app/cli/BackupCommand.h"
#include "app/cli/ExportCommand.h"
#include "app/cli/MergeCommand.h"
#include "app/cli/ReportCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace CommandLine {
namespace {

constexpr std::array table {
    Command { "export",
        "[--entries | --totals [--known] [--include-empty]] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE]",
        "write the diary as CSV",
        [](int argc, char **argv, const Program &) { return ExportCommand::run(argc, argv); } },
    Command { "report", "[--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]",
        "write the period's intake against the daily values as a PDF",
        [](int argc, char **argv, const Program &program) {
            return ReportCommand::run(argc, argv, program.historyModuleDir);
        } },
    Command { "backup", "[--output FILE]", "a checked copy of the diary, into backups/ beside it or into FILE",
        [](int argc, char **argv, const Program &) { return BackupCommand::run(argc, argv); } },
    Command { "merge", "FILE", "take the days and foods of another diary into this one",
        [](int argc, char **argv, const Program &) { return MergeCommand::run(argc, argv); } },
};

// The options that Qt's application objects take for themselves, and whether a value follows. A session manager
// restarts the program with -session; the screenshot script passes -platform.
struct QtOption
{
    std::string_view name;
    bool takesValue;
};

constexpr std::array qtOptions {
    QtOption { "platform", true },
    QtOption { "platformpluginpath", true },
    QtOption { "platformtheme", true },
    QtOption { "plugin", true },
    QtOption { "qwindowgeometry", true },
    QtOption { "geometry", true },
    QtOption { "qwindowicon", true },
    QtOption { "icon", true },
    QtOption { "qwindowtitle", true },
    QtOption { "title", true },
    QtOption { "display", true },
    QtOption { "name", true },
    QtOption { "session", true },
    QtOption { "style", true },
    QtOption { "stylesheet", true },
    QtOption { "visual", true },
    QtOption { "qmljsdebugger", true },
    QtOption { "reverse", false },
    QtOption { "widgetcount", false },
    QtOption { "nograb", false },
    QtOption { "dograb", false },
    QtOption { "sync", false },
    QtOption { "testability", false },
};

// The number of arguments that a Qt option at argv[at] takes up, itself included; 0 when it is none of Qt's, -1 when
// its value is missing.
int qtOptionLength(int argc, char **argv, int at)
{
    std::string_view argument(argv[at]);
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    for (const QtOption &option : qtOptions) {
        if (option.name != name)
            continue;
        if (!option.takesValue || equals != std::string_view::npos)
            return 1;
        return at + 1 < argc ? 2 : -1;
    }
    return 0;
}

// Letters to change, add or remove to turn one word into the other, to suggest the command meant.
qsizetype distance(const QString &a, const QString &b)
{
    QList<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "nutrient-diary: %s\n\n%s", qPrintable(message), qPrintable(usage()));
    return exitUsage;
}

int unknownWord(const QString &word)
{
    QString message = QStringLiteral("unknown command \"%1\"").arg(word);
    for (const Command &command : table) {
        if (distance(word, QString::fromLatin1(command.name)) <= 2) {
            message += QStringLiteral(" (did you mean \"%1\"?)").arg(QString::fromLatin1(command.name));
            break;
        }
    }
    return usageError(message);
}

} // namespace

std::span<const Command> commands()
{
    return table;
}

int fail(const char *command, int status, const QString &message)
{
    std::fprintf(stderr, "nutrient-diary %s: %s\n", command, qPrintable(message));
    return status;
}

QString usage()
{
    QString text = QStringLiteral("Usage: nutrient-diary [--help | --version]\n"
                                  "       nutrient-diary COMMAND [OPTIONS]\n"
                                  "\n"
                                  "Without a command, opens the diary's window, or brings the running one to the "
                                  "front.\n"
                                  "\n"
                                  "Commands (each without a window or a display; COMMAND --help tells more):\n");
    for (const Command &command : table)
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.arguments),
                        QString::fromLatin1(command.summary));
    text += QStringLiteral("\n"
                           "Options:\n"
                           "  -h, --help     show this help\n"
                           "  -v, --version  show the program's version\n");
    return text;
}

std::optional<int> run(int argc, char **argv, const Program &program)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view first(argv[1]);
    for (const Command &command : table) {
        if (first == command.name)
            return command.run(argc, argv, program);
    }
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument(argv[at]);
        if (argument == "--help" || argument == "-h" || argument == "-help" || argument == "help") {
            std::fputs(qPrintable(usage()), stdout);
            return 0;
        }
        if (argument == "--version" || argument == "-v" || argument == "-version") {
            std::printf("nutrient-diary %s\n", qPrintable(QCoreApplication::applicationVersion()));
            return 0;
        }
        if (argument.size() > 1 && argument.starts_with('-')) {
            const int length = qtOptionLength(argc, argv, at);
            if (length <= 0)
                return usageError((length == 0 ? QStringLiteral("unknown option \"%1\"")
                                               : QStringLiteral("the option \"%1\" needs a value"))
                                      .arg(QString::fromLocal8Bit(argv[at])));
            at += length - 1;
            continue;
        }
        const auto named = std::find_if(
            table.cbegin(), table.cend(), [&](const Command &command) { return argument == command.name; });
        if (named != table.cend())
            return usageError(QStringLiteral("the command \"%1\" comes first").arg(QString::fromLatin1(named->name)));
        return unknownWord(QString::fromLocal8Bit(argv[at]));
    }
    return std::nullopt;
}

} // namespace CommandLine
