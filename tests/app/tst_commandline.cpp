// SPDX-License-Identifier: GPL-3.0-or-later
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
};

// out and err are regular expressions; an empty one means that the stream has to stay empty. Help
// and version go to standard output with status 0, a wrong call to standard error with status 2.
void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The .* runs over line ends, so the pattern asks for the usage line first and the export line
    // somewhere below it.
    const QString usage = u"Usage: nutrient-diary \\[--help \\| --version\\]\n.*\n  export \\[--entries"_qs;
    QTest::addRow("help") << QStringList { u"--help"_qs } << 0 << usage << QString();
    QTest::addRow("short help") << QStringList { u"-h"_qs } << 0 << usage << QString();
    // The option's value is skipped with it: offscreen is not taken for a command.
    QTest::addRow("help after a Qt option")
        << QStringList { u"-platform"_qs, u"offscreen"_qs, u"--help"_qs } << 0 << usage << QString();
    // Anchored at both ends, so that the version line has to be the whole output.
    QTest::addRow("version") << QStringList { u"--version"_qs } << 0
                             << u"^nutrient-diary [0-9]+\\.[0-9]+\\.[0-9]+\n$"_qs << QString();
    QTest::addRow("a command's own help")
        << QStringList { u"export"_qs, u"--help"_qs } << 0 << u"^Usage: nutrient-diary export"_qs << QString();
    QTest::addRow("misspelt command")
        << QStringList { u"exprot"_qs } << 2 << QString()
        << u"^nutrient-diary: unknown command \"exprot\" \\(did you mean \"export\"\\?\\)\n\n"_qs + usage;
    // With nothing close to suggest, the usage follows the message directly; the anchored pattern
    // leaves no room for a "did you mean".
    QTest::addRow("unknown word") << QStringList { u"breakfast"_qs } << 2 << QString()
                                  << u"^nutrient-diary: unknown command \"breakfast\"\n\nUsage:"_qs;
    QTest::addRow("unknown option") << QStringList { u"--hlep"_qs } << 2 << QString()
                                    << u"^nutrient-diary: unknown option \"--hlep\"\n\nUsage:"_qs;
    QTest::addRow("word after a Qt option") << QStringList { u"-style"_qs, u"Fusion"_qs, u"exprot"_qs } << 2
                                            << QString() << u"unknown command \"exprot\""_qs;
    // The value is joined on with =, so export is the next word; a known command is refused when
    // it follows an option.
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_qs);
    env.remove(u"WAYLAND_DISPLAY"_qs);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    // Home and the data and config folders lie in the temporary folder, which keeps a run away
    // from the user's own diary.
    env.insert(u"HOME"_qs, home.path());
    env.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    env.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ND_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(30000));
    // Checked before the status, because an abort, as xcb without a display causes, leaves an exit
    // code that means nothing.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString stdoutText = QString::fromUtf8(process.readAllStandardOutput());
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), status);
    const auto matches = [](const QString &text, const QString &pattern) {
        // An empty pattern would match whatever text there is, so it is turned into a test for no
        // output at all.
        if (pattern.isEmpty())
            return text.isEmpty();
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(text).hasMatch();
    };
    QVERIFY2(matches(stdoutText, out), qPrintable(stdoutText));
    QVERIFY2(matches(stderrText, err), qPrintable(stderrText));
    // No window means no diary either: nothing was opened or made.
    QVERIFY(!QDir(home.filePath(u"data/nutrient-diary"_qs)).exists(u"diary.sqlite3"_qs));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
