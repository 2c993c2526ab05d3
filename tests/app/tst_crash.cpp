// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the driver at random moments of a random session and checks that the store holds every change it reported
// done, and maybe the one it was doing, and nothing else. Set ND_SEED to replay a failure.
#include "DiaryFixture.h"

#include "model/base/FloatValue.h"

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

namespace {

// Plays random command sessions against a driver process and kills it partway, with a model
// running alongside. The model works out beforehand what the diary should hold after each command:
// randomCommand picks one that suits the last predicted state, and apply gives the next. After the
// kill, the driver's "ok" lines say how many commands were done, and the store file is read back
// and compared with the prediction for that count or the one after. The state that matched starts
// the next run, because the same store file is used through all the runs.
struct Entry
{
    QString name;
    float amount = 0.0f;
    QString unit;
    bool operator==(const Entry &other) const = default;
};

using Day = QList<Entry>;

QString describe(const Day &day)
{
    QStringList parts;
    for (const Entry &e : day)
        parts.append(QStringLiteral("%1 %2 %3").arg(e.name).arg(double(e.amount)).arg(e.unit));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// What the driver holds: every day's entries, the shown day and the clipboard (which a new process starts without).
struct State
{
    // Keyed by dayKey's text, not by the ISO date. Two maps are equal only if they have the same
    // keys, so an empty day and a missing one do not compare equal.
    QMap<QString, Day> days;
    QString shown;
    Day clipboard;

    // Inserts an empty day when shown has no entry yet, so call it where that key is wanted; has()
    // uses value(), which inserts nothing.
    Day &day() { return days[shown]; }
    bool has(const QString &name) const
    {
        for (const Entry &e : days.value(shown)) {
            if (e.name == name)
                return true;
        }
        return false;
    }
};

const QStringList foodNames { "Apple", "Bread", "Cheese", "Egg", "Milk" };
const QStringList dayNames { "2024-02-28", "2024-02-29", "2024-03-01" };
const QStringList amountTexts { "0", "1", "2.5", "37.25", "100", "1e3", "0.1", " 7", "12abc" };

QString keyOf(const QString &isoDay)
{
    return AppDelegate::dayKey(QDateTime(QDate::fromString(isoDay, Qt::ISODate), QTime(12, 0)));
}

QStringList unitNames(const QString &food)
{
    Food f(food, DiaryFixture::bundle());
    return f.getUnitNames();
}

Entry freshEntry(const QString &food)
{
    Food f(food, DiaryFixture::bundle());
    return { food, f.curamount(), f.curunit() };
}

// The state after the driver has done one command, as the controller is meant to do it.
State apply(State s, const QString &command)
{
    const QStringList w = command.split(u' ');
    const QString &verb = w[0];
    // A second word that is no number gives row 0, as in "add Egg", but those verbs do not use
    // row. "paste" has no second word and gives -1.
    const int row = w.size() > 1 ? w[1].toInt() : -1;
    const bool validRow = s.days.contains(s.shown) && row >= 0 && row < s.days.value(s.shown).size();
    if (verb == u"day") {
        s.shown = keyOf(w[1]);
        s.day();
    } else if (verb == u"add") {
        if (!s.has(w[1]))
            s.day().append(freshEntry(w[1]));
    } else if (verb == u"remove") {
        if (validRow)
            s.day().removeAt(row);
    } else if (verb == u"amount") {
        // Takes everything after the second space, because an amount may itself begin with one:
        // "amount 0  7" gives " 7" here, while w[2] would be empty.
        const float amount = floatValue(command.section(u' ', 2));
        if (validRow && std::isfinite(amount))
            s.day()[row].amount = amount;
    } else if (verb == u"unit") {
        if (validRow) {
            const QStringList units = unitNames(s.day()[row].name);
            const int index = w[2].toInt();
            // randomCommand draws an index from 0 to 3 without asking how many units the food has,
            // so one past the list must leave the unit alone.
            if (index >= 0 && index < units.size())
                s.day()[row].unit = units[index];
        }
    } else if (verb == u"copy") {
        if (validRow)
            s.clipboard = { s.day()[row] };
    } else if (verb == u"paste") {
        for (const Entry &e : std::as_const(s.clipboard)) {
            // Names stay unique within a day: pasting Egg where Egg is already listed adds
            // nothing, as with "add".
            if (!s.has(e.name))
                s.day().append(e);
        }
    }
    return s;
}

QString randomCommand(QRandomGenerator &rng, const State &s)
{
    const int size = int(s.days.value(s.shown).size());
    // Now and then a row past the end, which must change nothing.
    const int row = int(rng.bounded(size + 1));
    // Twelve equal chances: three add, two remove, two set an amount, and day, unit, copy, paste
    // and dump get one each.
    switch (rng.bounded(12)) {
    case 0:
        return QStringLiteral("day ") + dayNames[int(rng.bounded(dayNames.size()))];
    case 1:
    case 2:
    case 3:
        return QStringLiteral("add ") + foodNames[int(rng.bounded(foodNames.size()))];
    case 4:
    case 5:
        return QStringLiteral("remove %1").arg(row);
    case 6:
    case 7:
        return QStringLiteral("amount %1 %2").arg(row).arg(amountTexts[int(rng.bounded(amountTexts.size()))]);
    case 8:
        return QStringLiteral("unit %1 %2").arg(row).arg(rng.bounded(4));
    case 9:
        return QStringLiteral("copy %1").arg(row);
    case 10:
        return QStringLiteral("paste");
    default:
        return QStringLiteral("dump");
    }
}

} // namespace

class TestCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomKeepsEveryReportedChange();
};

void TestCrash::killedAtRandomKeepsEveryReportedChange()
{
    const quint32 seed = qEnvironmentVariableIsSet("ND_SEED") ? quint32(qEnvironmentVariableIntValue("ND_SEED"))
                                                              : QRandomGenerator::global()->generate();
    QRandomGenerator rng(seed);
    DiaryFixture f;
    const int runs = 30;
    const int commandsPerRun = 24;
    State base;
    // Creates all three days empty, so the map has its full set of keys from the start and can be
    // compared with onDisk, which is built from these keys.
    for (const QString &day : dayNames)
        base.days[keyOf(day)];
    int killedMidway = 0;
    QElapsedTimer clock;
    clock.start();

    for (int run = 0; run < runs; ++run) {
        // Each run picks its day first: the day shown at start-up is whichever the last run left.
        QStringList commands { QStringLiteral("day ") + dayNames[int(rng.bounded(dayNames.size()))] };
        // states[i] is what should hold after i commands, so there is one more state than
        // commands: 25 for 24, with states[0] the state before the run.
        QList<State> states { base };
        states.append(apply(base, commands[0]));
        while (commands.size() < commandsPerRun) {
            commands.append(randomCommand(rng, states.last()));
            states.append(apply(states.last(), commands.last()));
        }
        const QString context = QStringLiteral("seed %1, run %2").arg(seed).arg(run);

        QProcess driver;
        driver.start(QStringLiteral(ND_DRIVER), { f.storePath(), DiaryFixture::bundle().resourceRoot() });
        QVERIFY2(driver.waitForStarted(), qPrintable(context));
        while (!driver.canReadLine())
            QVERIFY2(driver.waitForReadyRead(10000), qPrintable(context));
        QCOMPARE(driver.readLine().trimmed(), QByteArray("ready"));

        // All commands at once, so that the kill may land inside any of them: after a short while, or as soon as
        // a chosen one is reported done.
        driver.write((commands.join(u'\n') + u'\n').toUtf8());
        const bool byTime = rng.bounded(2) == 0;
        const int delay = 5 + int(rng.bounded(36));
        const QByteArray killAfter = "ok " + QByteArray::number(1 + rng.bounded(commandsPerRun));
        QByteArray output;
        if (byTime) {
            QThread::msleep(delay);
        } else {
            // The newline keeps "ok 1" from matching "ok 12". The loop also ends if the driver
            // exits or stays silent for 10 seconds.
            while (!output.contains(killAfter + '\n') && driver.waitForReadyRead(10000))
                output += driver.readAll();
        }
        ::kill(pid_t(driver.processId()), SIGKILL);
        QVERIFY2(driver.waitForFinished(10000), qPrintable(context));
        // Reports written just before the kill may still be in the pipe; they count as done, so
        // they are read once the process has ended.
        output += driver.readAll();

        // What it reported: the number of commands done, and the entries each dump showed.
        int done = 0;
        Day dumped;
        static const QRegularExpression entryLine(QStringLiteral("^entry (.*)\\|(.*)\\|(.*)$"));
        for (const QByteArray &raw : output.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.isEmpty())
                continue;
            // A dump's entries come before its own "ok" line, so they are gathered until that line
            // arrives.
            if (const auto m = entryLine.match(line); m.hasMatch()) {
                dumped.append({ m.captured(1), m.captured(2).toFloat(), m.captured(3) });
                continue;
            }
            // Numbers must run 1, 2, 3 without a gap; a skipped or repeated report fails here.
            QVERIFY2(line == QStringLiteral("ok %1").arg(done + 1), qPrintable(context + QStringLiteral(": ") + line));
            ++done;
            // done has just been raised, so the reported command is commands[done - 1] and its
            // result states[done].
            if (commands[done - 1] == u"dump") {
                State shown = states[done];
                QVERIFY2(dumped == shown.day(),
                    qPrintable(QStringLiteral("%1, command %2: shown %3, expected %4")
                                   .arg(context)
                                   .arg(done)
                                   .arg(describe(dumped), describe(shown.day()))));
            }
            dumped.clear();
        }
        killedMidway += done < commands.size();

        Preferences store(f.storePath());
        QVERIFY2(store.open(), qPrintable(context + QStringLiteral(": ") + store.errorString()));
        QVERIFY2(store.movedAsidePath().isEmpty(), qPrintable(context));
        QVERIFY2(store.objectForKey(QStringLiteral("LastDate")).isDateTime(), qPrintable(context));
        QMap<QString, Day> onDisk;
        for (const QString &key : base.days.keys()) {
            const QCborValue record = store.objectForKey(key);
            // No record at all is accepted and read as an empty day; onDisk[key] below still
            // creates the key, which the comparison needs.
            QVERIFY2(record.isUndefined() || record.isArray(), qPrintable(context + QStringLiteral(": ") + key));
            Day &day = onDisk[key];
            for (const QCborValue &blob : record.toArray()) {
                auto food = Food::initWithCoder(blob.toByteArray(), DiaryFixture::bundle());
                QVERIFY2(food, qPrintable(context + QStringLiteral(": an unreadable entry in ") + key));
                day.append({ food->name(), food->curamount(), food->curunit() });
            }
        }
        // The command under way when the kill came may or may not have reached the file.
        const int matching = onDisk == states[done].days                  ? done
            : done + 1 < states.size() && onDisk == states[done + 1].days ? done + 1
                                                                          : -1;
        if (matching < 0) {
            QString report = QStringLiteral("%1: %2 of %3 commands done, next \"%4\"; the store does not hold them")
                                 .arg(context)
                                 .arg(done)
                                 .arg(commands.size())
                                 .arg(done < commands.size() ? commands[done] : QString());
            for (auto it = onDisk.cbegin(); it != onDisk.cend(); ++it)
                report += QStringLiteral("\n  %1 stored %2, expected %3")
                              .arg(it.key(), describe(it.value()), describe(states[done].days.value(it.key())));
            QFAIL(qPrintable(report));
        }
        // The next driver opens this same file, so the model must go on from what was really
        // stored, which may include the unreported command.
        base = states[matching];
        base.clipboard.clear();
        base.shown.clear();
    }
    // At least 7 of the 30 runs must have ended with commands still unreported; otherwise the
    // kills came too late to test much.
    QVERIFY2(killedMidway >= runs / 4,
        qPrintable(QStringLiteral("seed %1: only %2 kills landed mid-session").arg(seed).arg(killedMidway)));
    qInfo("%d runs, %d killed mid-session, %lld ms", runs, killedMidway, clock.elapsed());
}

QTEST_MAIN(TestCrash)
#include "tst_crash.moc"
