// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A command of the program's command line ("nutrient-diary export ..."), run without a window or a display. A command
// is a row: its name, help and options, and the function that does its work. What every command shares lives here
// once: the application object, parsing, --help, the period --from/--to, the checks on --output, the error line and
// the exit statuses. CommandLine.cpp holds the table of rows.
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

// The value of an option that is read as a day: written exactly so, and refused otherwise.
inline const QString dateValue = QStringLiteral("YYYY-MM-DD");

// One of a command's own options.
struct Option
{
    // "known", or one letter ("n") for a short option.
    QString name {};
    // What follows it in the help ("N", "FILE", dateValue), or empty for a switch.
    QString value {};
    // Whether it may be given more than once; a value option otherwise may not.
    bool repeatable = false;
};

// Where a command with --output writes.
enum class Output {
    None, // no --output
    File, // --output FILE
    FileOrStandardOutput, // --output FILE, or - for standard output
};

class Invocation;

// A command's row. Fill in what the command has; the skeleton does the rest.
struct Command
{
    QString name {};
    // What follows the name in the program's usage, and one line of what it does.
    QString arguments {};
    QString summary {};
    // The answer to "nutrient-diary NAME --help", whole.
    QString help {};
    // Its own options, beside --help and the shared ones below.
    QList<Option> options {};
    // --from and --to, a period of days (Invocation::from and to). An open end stays open (every stored day) when
    // `period` is 0; otherwise it is `period` days from the other end, and never past today when --to is not given.
    bool dates = false;
    int period = 0;
    // --output: which kind, and where the output goes when it is not given: "-" for standard output, a file name, or
    // empty for the command's own place.
    Output output = Output::None;
    QString defaultOutput {};
    // The one argument after the name that the command needs, said in the error when it is missing ("the diary file
    // to merge"); empty for none.
    QString needs {};
    // Whether it draws widgets: it then runs with a widget application on the offscreen platform.
    bool widgets = false;
    // The command's own rules on its options, checked before the shared ones: the error, or an empty string.
    QString (*check)(const Invocation &) = nullptr;
    // The work, once the command line is found good; returns the exit status.
    int (*run)(const Invocation &) = nullptr;
};

// A command line found good, as the command's check and run see it.
class Invocation
{
public:
    Invocation(const Command &command, const Program &program);

    const Command &command;
    const Program &program;
    // The diary's file.
    const QString store;
    // The arguments after the command's name that are no options (Command::needs).
    QStringList positional;
    // With Command::dates: the period asked for; an open end is an invalid date.
    QDate from;
    QDate to;
    // With Command::output: the file to write, or empty for the command's own place or for standard output.
    QString output;
    bool toStandardOutput = false;

    bool isSet(const QString &option) const { return m_parser.isSet(option); }
    QString value(const QString &option) const { return m_parser.value(option); }
    QStringList values(const QString &option) const { return m_parser.values(option); }
    // An option read as a day (Option::value dateValue), or an invalid date when it is not given.
    QDate date(const QString &option) const;

    // A message on stderr, "nutrient-diary <command>: <message>". fail says an error in one line and returns the
    // status.
    void tell(const QString &message) const;
    int fail(int status, const QString &message) const;

private:
    friend int execute(const Command &command, int argc, char **argv, const Program &program);

    QCommandLineParser m_parser;
};

// The check of a command whose options are read by one function for its check and its run, read(invocation, &error):
// the check reads them as the run will and says what did not read.
template <auto read> QString checkedBy(const Invocation &invocation)
{
    QString error;
    read(invocation, &error);
    return error;
}

// Runs the command with argv[1] its name: its application, its command line, then its work. Returns the exit status.
int execute(const Command &command, int argc, char **argv, const Program &program);

} // namespace CommandLine
