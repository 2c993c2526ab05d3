// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The program's command line, run as a shell would: what it says, its exit status, and that it neither opens a
// window nor needs a display (with xcb and no DISPLAY, any window would abort the program).
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void eachCommand_data();
    void eachCommand();
};

namespace {

// A pattern that matches the text only, whole.
QString exactly(const QString &text)
{
    return text.isEmpty() ? QString() : u'^' + QRegularExpression::escape(text) + u'$';
}

} // namespace

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = u"Usage: nutrient-diary \\[--help \\| --version\\]\n.*\n  export \\[--entries"_qs;
    QTest::addRow("help") << QStringList { u"--help"_qs } << 0 << usage << QString();
    QTest::addRow("short help") << QStringList { u"-h"_qs } << 0 << usage << QString();
    QTest::addRow("help after a Qt option")
        << QStringList { u"-platform"_qs, u"offscreen"_qs, u"--help"_qs } << 0 << usage << QString();
    QTest::addRow("version") << QStringList { u"--version"_qs } << 0
                             << u"^nutrient-diary [0-9]+\\.[0-9]+\\.[0-9]+\n$"_qs << QString();
    QTest::addRow("a command's own help")
        << QStringList { u"export"_qs, u"--help"_qs } << 0 << u"^Usage: nutrient-diary export"_qs << QString();
    QTest::addRow("misspelt command")
        << QStringList { u"exprot"_qs } << 2 << QString()
        << u"^nutrient-diary: unknown command \"exprot\" \\(did you mean \"export\"\\?\\)\n\n"_qs + usage;
    QTest::addRow("unknown word") << QStringList { u"breakfast"_qs } << 2 << QString()
                                  << u"^nutrient-diary: unknown command \"breakfast\"\n\nUsage:"_qs;
    QTest::addRow("unknown option") << QStringList { u"--hlep"_qs } << 2 << QString()
                                    << u"^nutrient-diary: unknown option \"--hlep\"\n\nUsage:"_qs;
    QTest::addRow("word after a Qt option") << QStringList { u"-style"_qs, u"Fusion"_qs, u"exprot"_qs } << 2
                                            << QString() << u"unknown command \"exprot\""_qs;
    QTest::addRow("command not first") << QStringList { u"-style=Fusion"_qs, u"export"_qs } << 2 << QString()
                                       << u"\"export\" comes first"_qs;
    QTest::addRow("Qt option without its value")
        << QStringList { u"-platform"_qs } << 2 << QString() << u"\"-platform\" needs a value"_qs;
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // "@home" is the home folder of the test's own.
    arguments.replaceInStrings(u"@home"_qs, home.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_qs);
    env.remove(u"WAYLAND_DISPLAY"_qs);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"HOME"_qs, home.path());
    env.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    env.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
    // Without a runtime folder a widget application warns on stderr; the test is about the program's own lines.
    env.insert(u"XDG_RUNTIME_DIR"_qs, home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ND_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString stdoutText = QString::fromUtf8(process.readAllStandardOutput());
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), status);
    const auto matches = [](const QString &text, const QString &pattern) {
        if (pattern.isEmpty())
            return text.isEmpty();
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(text).hasMatch();
    };
    QVERIFY2(matches(stdoutText, out), qPrintable(stdoutText));
    QVERIFY2(matches(stderrText, err), qPrintable(stderrText));
    // No window means no diary either: nothing was opened or made.
    QVERIFY(!QDir(home.filePath(u"data/nutrient-diary"_qs)).exists(u"diary.sqlite3"_qs));
}

// What every command has from the skeleton, row by row from the table, so that a new row is covered too: its help,
// and each usage error it can make ends the command with status 2 and one line.
void TestCommandLine::eachCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    for (const CommandLine::Command &command : CommandLine::commands()) {
        const QString &name = command.name;
        // The command's answer to a usage error: its one line on stderr.
        const auto refusal = [&](const QString &message) {
            return exactly(u"nutrient-diary "_qs + name + u": "_qs + message + u'\n');
        };
        const auto add = [&](const char *what, const QStringList &arguments) -> QTestData & {
            return QTest::addRow("%s, %s", qPrintable(name), what) << QStringList { name } + arguments;
        };
        add("help", { u"--help"_qs }) << 0 << exactly(command.help) << QString();
        add("short help", { u"-h"_qs }) << 0 << exactly(command.help) << QString();
        add("unknown option", { u"--no-such-option"_qs })
            << 2 << QString() << refusal(u"Unknown option 'no-such-option'. (see --help)"_qs);
        if (command.needs.isEmpty())
            add("an argument too many", { u"extra"_qs })
                << 2 << QString() << refusal(u"unexpected argument \"extra\" (see --help)"_qs);
        else
            add("its argument missing", {})
                << 2 << QString() << refusal(name + u" needs "_qs + command.needs + u" (see --help)"_qs);
        if (command.dates) {
            add("no such day", { u"--to"_qs, u"2026-02-30"_qs })
                << 2 << QString() << refusal(u"--to: \"2026-02-30\" is not a date of the form YYYY-MM-DD"_qs);
            add("a period backwards", { u"--from"_qs, u"2026-03-02"_qs, u"--to"_qs, u"2026-03-01"_qs })
                << 2 << QString() << refusal(u"--from 2026-03-02 is after --to 2026-03-01"_qs);
            add("a day twice", { u"--from"_qs, u"2026-03-01"_qs, u"--from"_qs, u"2026-03-02"_qs })
                << 2 << QString() << refusal(u"--from is given more than once"_qs);
        }
        if (command.output != CommandLine::Output::None) {
            add("output without a name", { u"--output"_qs, QString() })
                << 2 << QString() << refusal(u"--output needs a file name"_qs);
            add("output onto the diary's journal",
                { u"--output"_qs, u"@home/data/nutrient-diary/diary.sqlite3-wal"_qs })
                << 2 << QString()
                << u"^nutrient-diary "_qs + name + u": cannot write /.*/data/nutrient-diary/diary\\.sqlite3-wal: "_qs
                    + u"it is the diary itself or one of its own files\n$"_qs;
        }
    }
}

void TestCommandLine::eachCommand()
{
    answers();
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
