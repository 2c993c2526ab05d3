// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/BackupCommand.h"

#include "app/cli/CommandLine.h"

#include "app/cli/ExportCommand.h"
#include "model/store/Backups.h"
#include "model/store/Preferences.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace BackupCommand {
namespace {

using CommandLine::exitStore;
using CommandLine::exitUsage;

int fail(int status, const QString &message)
{
    return CommandLine::fail("backup", status, message);
}

} // namespace

QString usage()
{
    return QStringLiteral("Usage: nutrient-diary backup [--output FILE]\n"
                          "Makes a checked copy of the diary: today's copy in the backups folder beside it (older\n"
                          "copies are then thinned out: the last 14 days, one a month for a year, one a year before),\n"
                          "or FILE. The program may be running meanwhile.\n");
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    parser.addOptions({ output, help });
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(app.arguments()))
        return fail(exitUsage, parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    }
    if (parser.positionalArguments() != QStringList { QStringLiteral("backup") })
        return fail(exitUsage,
            QStringLiteral("unexpected argument \"%1\" (see --help)").arg(parser.positionalArguments().value(1)));
    if (parser.values(output).size() > 1)
        return fail(exitUsage, QStringLiteral("--output is given more than once"));

    const QString store = Preferences::defaultPath();
    const QString target = parser.value(output);
    if (parser.isSet(output) && (target.isEmpty() || target == u"-"))
        return fail(exitUsage, QStringLiteral("--output needs a file name"));
    if (parser.isSet(output) && ExportCommand::isPartOfStore(target, store))
        return fail(exitUsage, QStringLiteral("cannot write %1: it is the diary itself").arg(target));

    const Backups backups(store);
    const Backups::Result result = parser.isSet(output) ? backups.copyTo(target) : backups.backUp();
    if (!result.ok)
        return fail(result.diaryFault ? exitStore : exitUsage, result.error);
    std::printf("%s\n", qPrintable(result.path));
    return 0;
}

} // namespace BackupCommand
