// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"

#include "model/base/Translations.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string_view>

namespace CommandLine {

// Each command's row, made in its own file (app/cli/ExportCommand.cpp for export). To add a command: write
// app/cli/NameCommand.cpp with a function that returns its Command (name, usage, help, options and run; Command.h
// says what each field does and what the skeleton does with it), declare that function here and put it in the
// table. The program's usage, the dispatch and each command's --help follow from the row.
Command exportCommand();
Command reportCommand();
Command backupCommand();
Command mergeCommand();
Command planCommand();
Command targetsCommand();
Command foodsRichInCommand();
Command syncCommand();

QList<Command> commands()
{
    // Made anew each time: the rows' texts are read in the language installed when they are made.
    return { exportCommand(), reportCommand(), backupCommand(), mergeCommand(), syncCommand(), planCommand(),
        targetsCommand(), foodsRichInCommand() };
}

std::optional<Command> named(const QString &name)
{
    for (const Command &command : commands()) {
        if (command.name == name)
            return command;
    }
    return std::nullopt;
}

namespace {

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

// Says the error and the usage on stderr, in the user's language: the application object that this needs is made for
// the answer, once the command line is decided. The message is made with it.
int usageError(int argc, char **argv, const std::function<QString()> &message)
{
    QCoreApplication app(argc, argv);
    Translations::install();
    std::fprintf(stderr, "nutrient-diary: %s\n\n%s", qPrintable(message()), qPrintable(usage()));
    return exitUsage;
}

QString unknownWord(const QString &word)
{
    QString message = QCoreApplication::translate("CommandLine", "unknown command \"%1\"").arg(word);
    for (const Command &command : commands()) {
        if (distance(word, command.name) <= 2) {
            message += QCoreApplication::translate("CommandLine", " (did you mean \"%1\"?)").arg(command.name);
            break;
        }
    }
    return message;
}

} // namespace

QString usage()
{
    QString text = QCoreApplication::translate("CommandLine",
        "Usage: nutrient-diary [--help | --version]\n"
        "       nutrient-diary COMMAND [OPTIONS]\n"
        "\n"
        "Without a command, opens the diary's window, or brings the running one to the "
        "front.\n"
        "\n"
        "Commands (each without a window or a display; COMMAND --help tells more):\n");
    for (const Command &command : commands())
        text += QStringLiteral("  %1 %2\n      %3\n").arg(command.name, command.arguments, command.summary);
    text += QCoreApplication::translate("CommandLine",
        "\n"
        "Options:\n"
        "  -h, --help     show this help\n"
        "  -v, --version  show the program's version\n");
    return text;
}

std::optional<int> run(int argc, char **argv, const Program &program)
{
    if (argc < 2)
        return std::nullopt;
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (const std::optional<Command> command = named(first))
        return execute(*command, argc, argv, program);
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument(argv[at]);
        const QString word = QString::fromLocal8Bit(argv[at]);
        if (argument == "--help" || argument == "-h" || argument == "-help" || argument == "help") {
            QCoreApplication app(argc, argv);
            Translations::install();
            std::fputs(qPrintable(usage()), stdout);
            return 0;
        }
        if (argument == "--version" || argument == "-v" || argument == "-version") {
            std::printf("nutrient-diary %s\n", qPrintable(QCoreApplication::applicationVersion()));
            return 0;
        }
        if (argument.size() > 1 && argument.starts_with('-')) {
            const int length = qtOptionLength(argc, argv, at);
            if (length == 0)
                return usageError(argc, argv,
                    [&] { return QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(word); });
            if (length < 0)
                return usageError(argc, argv, [&] {
                    return QCoreApplication::translate("CommandLine", "the option \"%1\" needs a value").arg(word);
                });
            at += length - 1;
            continue;
        }
        if (named(word))
            return usageError(argc, argv,
                [&] { return QCoreApplication::translate("CommandLine", "the command \"%1\" comes first").arg(word); });
        return usageError(argc, argv, [&] { return unknownWord(word); });
    }
    return std::nullopt;
}

} // namespace CommandLine
