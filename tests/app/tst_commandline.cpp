// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QMap>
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
    // Puts one command line per data row to the program and compares its exit status and both
    // output streams. The rows are written out here, built from CommandLine::commands(), or read
    // from fixture files. answers() and ask() each run the program in a temporary home with the
    // display variables taken out; ask() also replaces the locale, for the tests that depend on
    // language. Expected texts are patterns, where an empty one means that the stream must stay
    // empty, except in englishBytes(), which compares bytes.
    void answers_data();
    void answers();
    void eachCommand_data();
    void eachCommand();
    void englishBytes_data();
    void englishBytes();
    void inTheUsersLanguage_data();
    void inTheUsersLanguage();
};

namespace {

// A pattern that matches the text only, whole.
QString exactly(const QString &text)
{
    // Empty text stays an empty pattern, which the tests read as "nothing may be printed".
    // Escaping keeps the brackets and dots of a help text from acting as pattern syntax.
    return text.isEmpty() ? QString() : u'^' + QRegularExpression::escape(text) + u'$';
}

// What the program answered: its exit status, standard output and standard error, as bytes.
struct Answer
{
    // Stays -1 when the program did not end normally, so callers check for status >= 0 before they
    // trust the bytes.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program without a display, with the locale variables given and no others of the tester's.
Answer ask(const QStringList &arguments, const QMap<QString, QString> &locale)
{
    // The folder is deleted on return; only the captured output outlives the call.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing variables inside the loop does not disturb it.
    for (const QString &name : env.keys()) {
        if (name.startsWith(u"LC_") || name == u"LANG" || name == u"LANGUAGE" || name.contains(u"DISPLAY"))
            env.remove(name);
    }
    // Inserted after the clearing, so these are the only locale variables the program sees. An
    // empty map means no locale at all.
    for (auto it = locale.cbegin(); it != locale.cend(); ++it)
        env.insert(it.key(), it.value());
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"HOME"_qs, home.path());
    env.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    env.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
    env.insert(u"XDG_RUNTIME_DIR"_qs, home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ND_PROGRAM), arguments);
    // An abort, such as Qt's when xcb finds no display, counts as a crash exit and ends here too.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

using Locale = QMap<QString, QString>;

// A file that cannot be opened gives empty bytes; englishBytes() fails a row whose expected output
// and error are both empty.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ND_FIXTURES "/commandline/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Not anchored, so that it can also follow an error message. Its ".*" runs across lines
    // because the matching is done with DotMatchesEverythingOption.
    const QString usage = u"Usage: nutrient-diary \\[--help \\| --version\\]\n.*\n  export \\[--entries"_qs;
    QTest::addRow("help") << QStringList { u"--help"_qs } << 0 << usage << QString();
    QTest::addRow("short help") << QStringList { u"-h"_qs } << 0 << usage << QString();
    // The option and its value are passed over, and --help after them still counts.
    QTest::addRow("help after a Qt option")
        << QStringList { u"-platform"_qs, u"offscreen"_qs, u"--help"_qs } << 0 << usage << QString();
    // Any three numbers will do, so a new version needs no change here.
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
    // "Fusion" is the value of -style, so "exprot" is the word that must be reported.
    QTest::addRow("word after a Qt option") << QStringList { u"-style"_qs, u"Fusion"_qs, u"exprot"_qs } << 2
                                            << QString() << u"unknown command \"exprot\""_qs;
    // A real command, but behind an option: it is refused with a reason of its own, not called
    // unknown.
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
    // The tester's environment without a display, and with every folder the program might write to
    // moved into the temporary home.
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
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString stdoutText = QString::fromUtf8(process.readAllStandardOutput());
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), status);
    // An empty pattern would match any text, so it is handled apart and demands empty output.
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
    // The same four columns as in answers_data(), since eachCommand() hands its rows to answers(),
    // which fetches them by name.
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
        // Starts a row named like "export, help" and puts the command's name before the arguments.
        // It returns the row so that the caller can stream the other three columns into it:
        // status, output and error.
        const auto add = [&](const char *what, const QStringList &arguments) -> QTestData & {
            return QTest::addRow("%s, %s", qPrintable(name), what) << QStringList { name } + arguments;
        };
        add("help", { u"--help"_qs }) << 0 << exactly(command.help) << QString();
        add("short help", { u"-h"_qs }) << 0 << exactly(command.help) << QString();
        add("unknown option", { u"--no-such-option"_qs })
            << 2 << QString() << refusal(u"Unknown option 'no-such-option'. (see --help)"_qs);
        // A command either needs an argument or takes none, and each kind gets the mistake it can
        // make: one left out, or one too many.
        if (command.needs.isEmpty())
            add("an argument too many", { u"extra"_qs })
                << 2 << QString() << refusal(u"unexpected argument \"extra\" (see --help)"_qs);
        else
            add("its argument missing", {})
                << 2 << QString() << refusal(name + u" needs "_qs + command.needs + u" (see --help)"_qs);
        // Only commands that take a period get these rows: a day that does not exist, a start
        // after its end, and an option given twice.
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
            // The home folder is not known until the row runs, so answers() fills in "@home" and
            // the pattern leaves the path's beginning open. The name is that of SQLite's
            // write-ahead log beside the diary. In a new home no such file exists yet, so the
            // refusal cannot depend on finding one.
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
    // QFETCH reads the current row of whichever test is running, so answers() works on the rows of
    // eachCommand_data() here.
    answers();
}

// In the C locale, and with no locale at all, the program says what it said before it spoke other languages, byte
// for byte: the help of each command, the usage's frame and the errors (tests/fixtures/commandline/).
void TestCommandLine::englishBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // Listed by hand, unlike in eachCommand_data(): a new command needs its name here and a
    // "<name>-help.txt" among the fixtures.
    for (const char *name : { "export", "report", "backup", "merge", "sync", "plan", "targets", "foods-rich-in" }) {
        QTest::addRow("%s --help", name) << QStringList { QLatin1StringView(name), u"--help"_qs }
                                         << fixture(QLatin1StringView(name) + u"-help.txt"_qs) << QByteArray();
    }
    // Each line of the file holds the arguments, a tab and the message expected for them.
    const QList<QByteArray> errors = fixture(u"errors.txt"_qs).split('\n');
    for (const QByteArray &line : errors) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> cells = line.split('\t');
        // Cut at spaces, so an argument cannot contain one; '' stands for an empty argument.
        QStringList arguments = QString::fromUtf8(cells.at(0)).split(u' ');
        arguments.replaceInStrings(u"''"_qs, QString());
        // Splitting the file took the line's newline away, and the program prints it, so it is put
        // back.
        QTest::addRow("%s", cells.at(0).constData()) << arguments << QByteArray() << cells.at(1) + '\n';
    }
}

void TestCommandLine::englishBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // Without this a row with nothing to expect could pass: left(0) of any error equals an empty
    // one.
    QVERIFY(!out.isEmpty() || !err.isEmpty());
    // C, no locale, POSIX and US English must all give the same bytes. In the third, LANGUAGE asks
    // for German but has no effect, because gettext ignores it in the C locale.
    const QList<QMap<QString, QString>> locales { { { u"LANG"_qs, u"C"_qs } }, {},
        { { u"LC_ALL"_qs, u"POSIX"_qs }, { u"LANGUAGE"_qs, u"de"_qs } }, { { u"LANG"_qs, u"en_US.UTF-8"_qs } } };
    for (const QMap<QString, QString> &locale : locales) {
        const Answer answer = ask(arguments, locale);
        QVERIFY(answer.status >= 0);
        QCOMPARE(answer.out, out);
        // An error is its one line, then the usage when the program's own command line is wrong.
        QCOMPARE(answer.err.left(err.size()), err);
    }
    // Only mistakes in the program's own command line, an option or an unknown word in first
    // place, are followed by the usage; a command's refusal is not.
    if (arguments.constFirst().startsWith(u'-') || arguments.constFirst() == u"exprot") {
        const Answer answer = ask(arguments, { { u"LANG"_qs, u"C"_qs } });
        // err ends with its newline, and the + 1 skips the one that makes the blank line before
        // the usage.
        QVERIFY(answer.err.mid(err.size() + 1).startsWith(fixture(u"usage-head.txt"_qs)));
        QVERIFY(answer.err.endsWith(fixture(u"usage-options.txt"_qs)));
    }
}

// The help and the errors in the language the locale asks for: LANGUAGE before LC_ALL, LC_MESSAGES and LANG, as
// gettext reads them; Qt's own texts (the parser's) in that language too.
void TestCommandLine::inTheUsersLanguage_data()
{
    QTest::addColumn<Locale>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const Locale german { { u"LANG"_qs, u"de_DE.UTF-8"_qs } };
    QTest::addRow("German usage")
        << german << QStringList { u"--help"_qs }
        << u"^Aufruf: nutrient-diary \\[--help \\| --version\\]\n.*Befehle .*\n  export \\[--entries"
           u".*\\[--from JJJJ-MM-TT\\].*\n      das Tagebuch als CSV schreiben\n.*  -h, --help     diese Hilfe anzeigen\n  -v, --version  die Version des Programms anzeigen\n$"_qs
        << QString();
    // Only the start and one word are matched, so the rest of the translation may be reworded.
    QTest::addRow("German command help") << german << QStringList { u"export"_qs, u"--help"_qs }
                                         << u"^Aufruf: nutrient-diary export .*Schreibt"_qs << QString();
    QTest::addRow("German error")
        << german << QStringList { u"exprot"_qs } << QString()
        << u"^nutrient-diary: unbekannter Befehl „exprot“ \\(meinten Sie „export“\\?\\)\n\nAufruf:"_qs;
    QTest::addRow("Qt's parser in German")
        << german << QStringList { u"export"_qs, u"--bogus"_qs } << QString()
        << u"^nutrient-diary export: Unbekannte Option 'bogus'\\. \\(siehe --help\\)\n$"_qs;
    // German and Spanish are both on offer, so the answer shows which variable won.
    QTest::addRow("LC_ALL over LANG") << Locale { { u"LANG"_qs, u"de_DE.UTF-8"_qs },
        { u"LC_ALL"_qs, u"es_ES.UTF-8"_qs } }
                                      << QStringList { u"merge"_qs } << QString()
                                      << u"^nutrient-diary merge: merge necesita el archivo del diario que combinar"_qs;
    QTest::addRow("LC_MESSAGES over LANG")
        << Locale { { u"LANG"_qs, u"de_DE.UTF-8"_qs }, { u"LC_MESSAGES"_qs, u"fr_FR.UTF-8"_qs } }
        << QStringList { u"backup"_qs, u"--help"_qs } << u"^Usage : nutrient-diary backup \\[--output FICHIER\\]"_qs
        << QString();
    // The list is tried in order: there is no Portuguese, so French answers, and the German of
    // LANG is not reached.
    QTest::addRow("LANGUAGE first") << Locale { { u"LANG"_qs, u"de_DE.UTF-8"_qs }, { u"LANGUAGE"_qs, u"pt:fr"_qs } }
                                    << QStringList { u"--hlep"_qs } << QString()
                                    << u"^nutrient-diary: option inconnue « --hlep »\n"_qs;
    // With no translation to use, the texts are the English ones.
    QTest::addRow("a language the program lacks")
        << Locale { { u"LANG"_qs, u"pt_BR.UTF-8"_qs } } << QStringList { u"--hlep"_qs } << QString()
        << u"^nutrient-diary: unknown option \"--hlep\"\n"_qs;
}

void TestCommandLine::inTheUsersLanguage()
{
    // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
    // arguments.
    QFETCH(Locale, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Answer answer = ask(arguments, locale);
    // Only that the program ran to its end; the exit codes themselves are compared in answers().
    QVERIFY(answer.status >= 0);
    // Like the one in answers(), but it takes bytes and decodes them as UTF-8, since the patterns
    // contain quotation marks and letters outside ASCII.
    const auto matches = [](const QByteArray &text, const QString &pattern) {
        if (pattern.isEmpty())
            return text.isEmpty();
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .match(QString::fromUtf8(text))
            .hasMatch();
    };
    QVERIFY2(matches(answer.out, out), answer.out.constData());
    QVERIFY2(matches(answer.err, err), answer.err.constData());
}

// The test itself has no GUI, so it can run where there is no display, just like the program calls
// it makes.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
