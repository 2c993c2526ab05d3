// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Command.h"

#include "app/cli/CommandLine.h"
#include "model/base/DateParser.h"
#include "model/base/Translations.h"
#include "model/base/WholeFile.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace CommandLine {
namespace {

const Option from { QStringLiteral("from"), dateValue };
const Option to { QStringLiteral("to"), dateValue };
const Option output { QStringLiteral("output"), QStringLiteral("FILE") };

// How an option is named in a message.
QString spelling(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The period's ends, an open one filled in by the command's rule; the error when the period is no period.
QString readPeriod(Invocation &invocation)
{
    const int period = invocation.command.period;
    QDate &first = invocation.from;
    QDate &last = invocation.to;
    first = invocation.date(from.name);
    last = invocation.date(to.name);
    if (period > 0 && !last.isValid())
        last = first.isValid() ? std::min(first.addDays(period - 1), QDate::currentDate()) : QDate::currentDate();
    if (period > 0 && !first.isValid())
        first = last.addDays(1 - period);
    if (first.isValid() && last.isValid() && first > last)
        return QCoreApplication::translate("CommandLine", "--from %1 is after --to %2")
            .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    return QString();
}

// Where the output goes; the error when it may not go there.
QString readOutput(Invocation &invocation)
{
    const Command &command = invocation.command;
    const QString path = invocation.isSet(output.name) ? invocation.value(output.name) : command.defaultOutput;
    if (command.output == Output::FileOrStandardOutput && path == u"-") {
        invocation.toStandardOutput = true;
        return QString();
    }
    if (!invocation.isSet(output.name) && path.isEmpty())
        return QString();
    if (path.isEmpty() || path == u"-")
        return QCoreApplication::translate("CommandLine", "--output needs a file name");
    // Writing there would destroy what is being read, or have SQLite take the file for a journal to replay.
    if (StoreFile::isPartOfStore(path, invocation.store))
        return QCoreApplication::translate(
            "CommandLine", "cannot write %1: it is the diary itself or one of its own files")
            .arg(path);
    if (const QString why = WholeFile::refusal(path); !why.isNull())
        return QCoreApplication::translate("CommandLine", "cannot write %1: %2").arg(path, why);
    invocation.output = path;
    return QString();
}

} // namespace

Invocation::Invocation(const Command &command, const Program &program)
    : command(command)
    , program(program)
    , store(Preferences::defaultPath())
{
}

QDate Invocation::date(const QString &option) const
{
    return isSet(option) ? DateParser::isoDate(value(option)).value_or(QDate()) : QDate();
}

void Invocation::tell(const QString &message) const
{
    std::fprintf(stderr, "nutrient-diary %s: %s\n", qPrintable(command.name), qPrintable(message));
}

int Invocation::fail(int status, const QString &message) const
{
    // The error is one line, whatever the message brings (a merge's messages may run over lines).
    tell(QString(message).replace(u'\n', u' '));
    return status;
}

int execute(const Command &untranslated, int argc, char **argv, const Program &program)
{
    std::unique_ptr<QCoreApplication> app;
    if (untranslated.widgets) {
        // Drawn without a screen: no display is needed, nor used when there is one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's start-up of a GUI application looks for a sandbox's file in the runtime folder; where XDG_RUNTIME_DIR
        // is unset it makes /tmp/runtime-<user> for that and says so on standard error. A command without a window
        // needs no runtime folder: the start-up is given an empty one of its own, removed at once.
        std::optional<QTemporaryDir> runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime.emplace();
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
        app = std::make_unique<QApplication>(argc, argv);
        if (runtime)
            qunsetenv("XDG_RUNTIME_DIR");
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The row again, now that its texts can be read in the user's language.
    Translations::install();
    const Command command = named(untranslated.name).value_or(untranslated);
    Invocation invocation(command, program);
    QCommandLineParser &parser = invocation.m_parser;
    QList<Option> options = command.options;
    if (command.dates)
        options << from << to;
    if (command.output != Output::None)
        options << output;
    for (const Option &option : options)
        parser.addOption(QCommandLineOption(option.name, QString(), option.value));
    parser.addOption(QCommandLineOption(QStringList { QStringLiteral("h"), QStringLiteral("help") }));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(QCoreApplication::arguments()))
        return invocation.fail(
            exitUsage, QCoreApplication::translate("CommandLine", "%1 (see --help)").arg(parser.errorText()));
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(command.help), stdout);
        return 0;
    }
    // The first positional argument is the command's name.
    const qsizetype needed = command.needs.isEmpty() ? 0 : 1;
    invocation.positional = parser.positionalArguments().mid(1);
    if (invocation.positional.size() < needed)
        return invocation.fail(exitUsage,
            QCoreApplication::translate("CommandLine", "%1 needs %2 (see --help)").arg(command.name, command.needs));
    if (invocation.positional.size() > needed)
        return invocation.fail(exitUsage,
            QCoreApplication::translate("CommandLine", "unexpected argument \"%1\" (see --help)")
                .arg(invocation.positional.at(needed)));
    if (command.check) {
        if (const QString error = command.check(invocation); !error.isEmpty())
            return invocation.fail(exitUsage, error);
    }
    for (const Option &option : options) {
        if (!option.value.isEmpty() && !option.repeatable && parser.values(option.name).size() > 1)
            return invocation.fail(exitUsage,
                QCoreApplication::translate("CommandLine", "%1 is given more than once").arg(spelling(option.name)));
    }
    for (const Option &option : options) {
        if (option.value == dateValue && parser.isSet(option.name) && !invocation.date(option.name).isValid())
            return invocation.fail(exitUsage,
                QCoreApplication::translate("CommandLine", "%1: \"%2\" is not a date of the form YYYY-MM-DD")
                    .arg(spelling(option.name), parser.value(option.name)));
    }
    if (command.dates) {
        if (const QString error = readPeriod(invocation); !error.isEmpty())
            return invocation.fail(exitUsage, error);
    }
    if (command.output != Output::None) {
        if (const QString error = readOutput(invocation); !error.isEmpty())
            return invocation.fail(exitUsage, error);
    }
    return command.run(invocation);
}

} // namespace CommandLine
