// SPDX-License-Identifier: GPL-3.0-or-later
// Three diaries on three computers, synced through folders that a sync program carries: random changes on each, the
// files brought over in random orders, late, twice and as conflict copies; in the end the three export the same bytes,
// and those of a diary that took every change in stamp order. Beside it, the cases one at a time, on real stores:
// the command, a removal that stays, a restore that wins, a bad file that leaves the diary's bytes as they were.
#include "model/exchange/SyncFile.h"
#include "model/exchange/SyncFolder.h"
#include "model/exchange/SyncMerge.h"
#include "model/exchange/SyncPass.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/store/Backups.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/SyncStore.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

// Tests pick these by position: the removal test takes the hotdog (1) and the butter (2), so a
// change of order changes what those tests log.
const QStringList catalogueFoods { QStringLiteral("Apples, canned, sweetened, sliced, drained, unheated"),
    QStringLiteral("Fast foods, hotdog, plain"), QStringLiteral("Butter, salted") };
const QStringList ownFoods { QStringLiteral("Stew"), QStringLiteral("Porridge") };

// Counts days from 28 December 2026: dayOf(0) is the 28th and dayOf(3) the 31st. The random test
// draws from 0 to 3, so its three diaries keep meeting on the same four days.
QString dayOf(int i)
{
    return DayStore::dayKey(QDate(2026, 12, 28).addDays(i));
}

// Builds the bytes a day's record holds for one entry. Tests compare stored archives with ones
// built afresh here, so the same arguments must give the same bytes. With inUnit the food's second
// unit is chosen, and a food with fewer than two units keeps its default one.
QByteArray archiveOf(const QString &name, float amount, bool inUnit)
{
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    if (inUnit && food.units().size() > 1)
        food.setUnit(food.units().at(1).first, 1, false);
    return FoodArchive::encode(food);
}

// The two values follow from one number, so foods made with different energies differ in both: 100
// gives 100 and 5, 250 gives 250 and 12.5.
QByteArray ownFoodXml(const QString &name, float energy)
{
    return UserFoods::foodElement(name, {}, { { 0, energy }, { 1, energy / 20 } });
}

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// One computer: its diary in its own data folder, and its copy of the sync folder.
struct Device
{
    // Declared before the store, so it is destroyed after it: the connection closes before the
    // directory holding the database is deleted.
    QTemporaryDir home;
    std::unique_ptr<Preferences> store;

    Device()
    {
        // SQLite creates a missing database file but not its directory, so the directory must be
        // there before open().
        QDir().mkpath(home.filePath(QStringLiteral("nutrient-diary")));
        QDir().mkpath(folder());
        open();
    }
    // Also used to reopen the diary after a restore or after raw SQL. The old connection is closed
    // first, so two never overlap. A failed QVERIFY returns from this function only; the calling
    // test runs on with the failure recorded.
    void open()
    {
        store.reset();
        store = std::make_unique<Preferences>(storePath());
        QVERIFY(store->open());
    }
    // The same file that the program finds by itself when program() points XDG_DATA_HOME at home,
    // so the test and the command work on one diary.
    QString storePath() const { return home.filePath(QStringLiteral("nutrient-diary/diary.sqlite3")); }
    QString folder() const { return home.filePath(QStringLiteral("Sync")); }
    QString id() const { return SyncStore(*store).deviceId(); }
    // Reads the stamps and values as they are now. The result is dereferenced without a check, so
    // the store must be open.
    SyncState state() const { return *SyncStore(*store).state(); }
    SyncPass::Outcome pass() const { return SyncPass::run(*store, folder()); }
    // Looks in the device's own folder(), not in a folder shared by a test, and gives empty bytes
    // if the file cannot be opened.
    QByteArray published() const
    {
        QFile file(SyncFolder(folder()).fileOf(id()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Runs the real executable as a separate process on this device's diary, while the test's own
    // connection may still be open. Only the data folder is replaced; the rest of the environment
    // is inherited.
    Run program(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ND_PROGRAM), arguments);
        process.waitForFinished(30000);
        return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
    }
    // A failed export returns its error text in place of the data, so a comparison that fails on
    // it shows the reason in the test log.
    QByteArray exported(const QString &kind) const
    {
        const Run run = program({ QStringLiteral("export"), kind, QStringLiteral("--exact") });
        return run.status == 0 ? run.out : "failed: " + run.err;
    }
    QByteArray record(const QString &day) const { return store->rawValueForKey(day); }
    // The diary as a store of before the stamps left it when it was upgraded: its values carry no stamps yet.
    void forgetStamps()
    {
        // The test's connection goes before a second one is opened by hand, so the deletes do not
        // run behind the back of an open store.
        store.reset();
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
        // Only the three tables of stamps are emptied. The days, weights and foods stay, which is
        // what makes the next open see values without stamps.
        QCOMPARE(sqlite3_exec(db, "DELETE FROM sync_entries; DELETE FROM sync_values; DELETE FROM sync_foods;", nullptr,
                     nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        open();
    }
    // Replaces the whole day. An entry left out of the list is thereby removed, and one passed
    // again with the same bytes is unchanged; the tests use both.
    void setRecord(const QString &day, const QList<QByteArray> &archives)
    {
        QVERIFY(store->setObjectForKey(DayRecord::encode(archives), day));
    }
    // Keeps the order of the record, so a position here matches the same position in
    // DayRecord::names() for that day.
    QList<QByteArray> archives(const QString &day) const
    {
        QList<QByteArray> out;
        for (const DayRecord::Stored &entry : DayRecord::stored(record(day)))
            out.append(entry.archive);
        return out;
    }
};

// Puts a file into a device's copy of the folder as the sync program would: under its name, or as a conflict copy.
void deliver(const Device &to, const QString &device, const QByteArray &bytes, int how)
{
    // The value of how picks the name: 0 the device's own file, 1 and 2 two styles of conflict
    // copy. All three begin with the device id and end with the sync suffix.
    const SyncFolder folder(to.folder());
    QDir().mkpath(folder.path());
    QString name = device + SyncFile::suffix;
    if (how == 1)
        name = device + QStringLiteral(".sync-conflict-20270103-101500-ABCDEFG") + SyncFile::suffix;
    else if (how == 2)
        name = device + QStringLiteral(" (conflicted copy 2027-01-03 101500)") + SyncFile::suffix;
    QFile file(folder.path() + u'/' + name);
    // WriteOnly truncates, so a stale version delivered under the plain name replaces a newer one
    // already there.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What a change set, by the key of the value it set, for the diary that takes every change in stamp order.
struct Change
{
    // Either "E|day|name", "W|day", "N|day" or "F|name", for an entry, a weight, a note and an own
    // food. stampOf() takes these apart again.
    QString key;
    SyncStamp stamp;
    // An entry's archive (empty: removed), a weight ("" none), a note, an own food's data after "+", or "-" and the
    // data it had when it was removed.
    QByteArray value;
};

// Finds the stamp a diary holds for a key. A key it does not know gives a default stamp, which
// differs from the one its first write gets, so that write counts as a change.
SyncStamp stampOf(const SyncState &state, const QString &key)
{
    const QString kind = key.section(u'|', 0, 0);
    const QString a = key.section(u'|', 1, 1);
    // Takes everything after the second bar, so an entry's name that itself contains a bar stays
    // whole.
    const QString b = key.section(u'|', 2);
    if (kind == u"E") {
        for (const SyncState::Entry &e : state.entries) {
            if (e.day == a && e.name == b)
                return e.stamp;
        }
    } else if (kind == u"W") {
        for (const SyncState::Weight &w : state.weights) {
            if (w.day == a)
                return w.stamp;
        }
    } else if (kind == u"N") {
        for (const SyncState::Note &n : state.notes) {
            if (n.day == a)
                return n.stamp;
        }
    } else if (kind == u"F") {
        for (const SyncState::Food &f : state.foods) {
            if (f.name == a)
                return f.stamp;
        }
    }
    return {};
}

} // namespace

class TestSyncDiaries : public QObject
{
    Q_OBJECT

private slots:
    void threeDiariesConverge();
    void commandSyncsTwoDiaries();
    void presyncDataEitherWayRound_data();
    void presyncDataEitherWayRound();
    void removalIsNotUndoneByAStaleCopy();
    void restoreWins();
    void badFileLeavesTheDiaryAsItWas_data();
    void badFileLeavesTheDiaryAsItWas();
    void emptiedFolderIsNotWritten();
};

void TestSyncDiaries::threeDiariesConverge()
{
    // A fixed seed, so the generator yields the same sequence of numbers on every run.
    QRandomGenerator random(3900);
    std::vector<std::unique_ptr<Device>> devices;
    for (int i = 0; i < 3; ++i)
        devices.push_back(std::make_unique<Device>());
    // Every version each device published, oldest first: the sync program may bring any of them, late.
    std::map<QString, QList<QByteArray>> cloud;
    QList<Change> changes;
    // At most one backup is outstanding, and only the device that made it restores it;
    // backupDevice is that device's index, or -1 when there is none.
    QString backup;
    int backupDevice = -1;

    // Simulates one run of the sync program for a device, then its pass. The loop covers the
    // device's own id too, so it may find an older version of its own file in the folder.
    auto exchange = [&](Device &d) {
        for (const auto &[id, versions] : cloud) {
            // 0 brings nothing, 1 any version ever published, 2 and 3 the latest, so about half of
            // the deliveries are current.
            const int pick = random.bounded(4);
            // Mostly the latest, sometimes a stale one, sometimes nothing; now and then a conflict copy beside.
            if (pick == 0)
                continue;
            const QByteArray &bytes = pick == 1 ? versions.at(random.bounded(versions.size())) : versions.last();
            deliver(d, id, bytes, 0);
            if (random.bounded(5) == 0)
                deliver(d, id, versions.at(random.bounded(versions.size())), 1 + random.bounded(2));
        }
        const SyncPass::Outcome outcome = d.pass();
        // However stale or doubled the files are, each is valid, so the pass must succeed and skip
        // none of them.
        QVERIFY2(outcome.status == SyncPass::Outcome::Status::Synced, qPrintable(outcome.message));
        QVERIFY2(outcome.skipped.isEmpty(), qPrintable(outcome.skipped.join(u'\n')));
        // Added only after the pass, so that what other devices receive later includes what this
        // one has just merged.
        cloud[d.id()].append(d.published());
    };
    // A write that left the value as it was is no change, and has no stamp of its own.
    SyncStamp was;
    // Logs a change with the stamp the store itself gave it, so the expected result rests on the
    // stores' own order. It needs "was" to hold the key's stamp from just before the write.
    auto record = [&](Device &d, const QString &key, const QByteArray &value) {
        const SyncStamp stamp = stampOf(d.state(), key);
        if (stamp == was)
            return;
        // The stamp has moved, so it must now be a real one; a default stamp here would mean the
        // write lost the key.
        QVERIFY2(stamp.wall > 0, qPrintable(key));
        changes.append({ key, stamp, value });
    };

    // Each diary has its daily values stored before anything else, so that a restore brings back values rather than
    // the key's absence.
    for (auto &d : devices) {
        QCborArray array;
        for (int n = 0; n < 61; ++n)
            array.append(float(n));
        QVERIFY(d->store->setObjectForKey(array, PreferenceKey::RDAs));
    }
    for (int step = 0; step < 120; ++step) {
        const int at = random.bounded(3);
        Device &d = *devices.at(at);
        const QString day = dayOf(random.bounded(4));
        // Of ten equal chances, four add or change an entry; one each removes an entry, sets a
        // weight, a note, an own food or a daily value, and the last makes or restores a backup.
        const int op = random.bounded(10);
        if (op <= 3) {
            // Add an entry, or change the amount or unit of one the day has.
            const QStringList names = catalogueFoods + ownFoods;
            const QString name = names.at(random.bounded(names.size()));
            QList<QByteArray> archives = d.archives(day);
            const QStringList shown = DayRecord::names(d.record(day));
            // Quarters from 0.25 to 99.75, which a float holds exactly, so rounding cannot make
            // two archives differ.
            const QByteArray archive = archiveOf(name, float(random.bounded(1, 400)) / 4, random.bounded(2));
            // A name the day already has is overwritten in its place, keeping its position and
            // leaving one entry per name.
            if (const qsizetype row = shown.indexOf(name); row >= 0)
                archives[row] = archive;
            else
                archives.append(archive);
            // Read before the write. Taken afterwards it would equal the new stamp, and record()
            // would drop the change.
            was = stampOf(d.state(), QStringLiteral("E|%1|%2").arg(day, name));
            d.setRecord(day, archives);
            record(d, QStringLiteral("E|%1|%2").arg(day, name), archive);
        } else if (op == 4) {
            QList<QByteArray> archives = d.archives(day);
            if (archives.isEmpty())
                continue;
            const qsizetype row = random.bounded(archives.size());
            // The name comes from the stored record, which still holds the entry: only the local
            // list has been taken from below.
            const QString name = DayRecord::names(d.record(day)).at(row);
            archives.removeAt(row);
            was = stampOf(d.state(), QStringLiteral("E|%1|%2").arg(day, name));
            d.setRecord(day, archives);
            record(d, QStringLiteral("E|%1|%2").arg(day, name), {});
        } else if (op == 5) {
            // Starts from the day's present row, because setDayRow() takes weight and note
            // together; a fresh row would wipe the note while setting the weight.
            Preferences::DayRow row;
            for (const Preferences::DayRow &r : d.store->dayRows())
                if (r.day == day)
                    row = r;
            row.day = day;
            // One time in three the weight is cleared, otherwise it lies between 60.0 and 89.9.
            row.weight = random.bounded(3) ? std::optional(float(random.bounded(600, 900)) / 10) : std::nullopt;
            was = stampOf(d.state(), QStringLiteral("W|%1").arg(day));
            QVERIFY(d.store->setDayRow(row));
            // Six significant digits are enough for one decimal: 72.3 becomes "72.3", which reads
            // back below as the same float.
            record(d, QStringLiteral("W|%1").arg(day), row.weight ? QByteArray::number(*row.weight) : QByteArray());
        } else if (op == 6) {
            Preferences::DayRow row;
            for (const Preferences::DayRow &r : d.store->dayRows())
                if (r.day == day)
                    row = r;
            row.day = day;
            // The step number makes each text new, so a note that is set differs from every
            // earlier one. One time in three the note is emptied.
            row.note = random.bounded(3) ? QStringLiteral("note %1").arg(step) : QString();
            was = stampOf(d.state(), QStringLiteral("N|%1").arg(day));
            QVERIFY(d.store->setDayRow(row));
            record(d, QStringLiteral("N|%1").arg(day), row.note.toUtf8());
        } else if (op == 7) {
            const QString name = ownFoods.at(random.bounded(ownFoods.size()));
            // Decides between replacing and adding: a food already in the table is written with
            // its present name as second argument, a new one with an empty name.
            bool known = false;
            for (const Preferences::FoodRow &row : d.store->foodRows())
                known = known || row.name == name;
            const QByteArray xml = ownFoodXml(name, float(random.bounded(50, 500)));
            was = stampOf(d.state(), QStringLiteral("F|%1").arg(name));
            QVERIFY(d.store->setFoodRow({ name, xml, std::nullopt, false }, known ? name : QString()));
            record(d, QStringLiteral("F|%1").arg(name), "+" + xml);
        } else if (op == 8) {
            // Daily values are not logged in changes. At the end they are compared only between
            // the three devices, not with the reference diary.
            QList<float> rdas = d.store->floatArrayForKey(PreferenceKey::RDAs, 61).value_or(QList<float>(61, 0));
            rdas[random.bounded(3)] = float(random.bounded(1, 3000));
            QCborArray array;
            for (float v : rdas)
                array.append(v);
            QVERIFY(d.store->setObjectForKey(array, PreferenceKey::RDAs));
        } else if (backup.isEmpty() && QFile::exists(d.storePath())) {
            backupDevice = at;
            const Backups::Result copy = Backups(d.storePath()).backUp();
            QVERIFY2(copy.ok, qPrintable(copy.error));
            backup = copy.path;
        } else if (backupDevice == at) {
            // The restore is a change made now: what it brings back wins, what it removes is removed everywhere.
            const SyncState before = d.state();
            // The connection must be closed before the database file under it is replaced.
            d.store.reset();
            const Backups::Result restored = Backups(d.storePath()).restore(backup);
            QVERIFY2(restored.ok, qPrintable(restored.error));
            d.open();
            const SyncState after = d.state();
            // A restore can touch many values at once, so each kind is compared with its earlier
            // stamps instead of going through record(). A value whose stamp did not move was not
            // changed by the restore and adds nothing.
            for (const SyncState::Entry &e : after.entries) {
                const SyncStamp was = stampOf(before, QStringLiteral("E|%1|%2").arg(e.day, e.name));
                if (e.stamp != was)
                    changes.append({ QStringLiteral("E|%1|%2").arg(e.day, e.name), e.stamp,
                        e.removed ? QByteArray() : e.archive });
            }
            for (const SyncState::Weight &w : after.weights)
                if (w.stamp != stampOf(before, u"W|"_qs + w.day))
                    changes.append(
                        { u"W|"_qs + w.day, w.stamp, w.weight ? QByteArray::number(*w.weight) : QByteArray() });
            for (const SyncState::Note &n : after.notes)
                if (n.stamp != stampOf(before, u"N|"_qs + n.day))
                    changes.append({ u"N|"_qs + n.day, n.stamp, n.note.toUtf8() });
            // A removed food is logged with a minus and its data, since the reference may still
            // need the data if a day logs the food.
            for (const SyncState::Food &f : after.foods)
                if (f.stamp != stampOf(before, u"F|"_qs + f.name))
                    changes.append({ u"F|"_qs + f.name, f.stamp, (f.removed ? "-" : "+") + f.xml });
            // Frees the slot, so the next such step, on whichever device, makes a new backup.
            backup.clear();
            backupDevice = -1;
        }
        // The device that syncs is drawn anew and need not be the one just changed, so changes
        // pile up unpublished for a while.
        if (random.bounded(3) == 0)
            exchange(*devices.at(random.bounded(3)));
    }
    // Then every file reaches every device, twice over.
    for (int round = 0; round < 2; ++round) {
        for (auto &d : devices) {
            for (const auto &[id, versions] : cloud)
                deliver(*d, id, versions.last(), 0);
            QCOMPARE(d->pass().status, SyncPass::Outcome::Status::Synced);
            // Added at once, inside the round, so the next device already receives this result.
            cloud[d->id()].append(d->published());
        }
    }

    // The diary that took every change in stamp order.
    std::sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.stamp < b.stamp; });
    std::map<QString, QByteArray> latest;
    // Each day's entries in the order of their first change. An entry removed and later added
    // again keeps its first place: butter, hotdog, butter removed, butter added leaves butter
    // ahead of the hotdog.
    std::map<QString, QList<QString>> order;
    for (const Change &c : std::as_const(changes)) {
        if (c.key.startsWith(u"E|") && !latest.contains(c.key))
            order[c.key.section(u'|', 1, 1)].append(c.key);
        // The changes run in stamp order, so the last write to a key is the winning one. The check
        // above must come first, as this line makes the key known.
        latest[c.key] = c.value;
    }
    Device reference;
    for (const auto &[day, keys] : order) {
        QList<QByteArray> archives;
        for (const QString &key : keys)
            if (!latest.at(key).isEmpty())
                archives.append(latest.at(key));
        // A day whose entries were all removed is still written, with an empty list.
        reference.setRecord(day, archives);
    }
    // Weight and note have separate keys and stamps but share a row, so both are gathered here
    // before a row is written.
    std::map<QString, Preferences::DayRow> rows;
    for (const auto &[key, value] : latest) {
        if (key.startsWith(u"W|")) {
            Preferences::DayRow &row = rows[key.mid(2)];
            row.day = key.mid(2);
            row.weight = value.isEmpty() ? std::nullopt : std::optional(value.toFloat());
        } else if (key.startsWith(u"N|")) {
            Preferences::DayRow &row = rows[key.mid(2)];
            row.day = key.mid(2);
            row.note = QString::fromUtf8(value);
        } else if (key.startsWith(u"F|")) {
            // A removed food that a day still logs stays, hidden, with its values.
            const bool removed = value.startsWith('-');
            bool logged = false;
            // Looks for an entry of that food with a non-empty archive, on any day; an entry
            // removed in the end does not keep the food.
            for (const auto &[entry, archive] : latest)
                logged
                    = logged || (entry.startsWith(u"E|") && entry.section(u'|', 2) == key.mid(2) && !archive.isEmpty());
            // mid(1) drops the plus or minus. A removed food that no day logs is left out
            // altogether.
            if (!removed || logged)
                QVERIFY(reference.store->setFoodRow({ key.mid(2), value.mid(1), std::nullopt, removed }));
        }
    }
    for (const auto &[day, row] : rows)
        QVERIFY(reference.store->setDayRow(row));

    for (const QString &kind : { QStringLiteral("--entries"), QStringLiteral("--totals") }) {
        const QByteArray expected = reference.exported(kind);
        // More than one line must come out, so that diaries which all export nothing cannot pass
        // as equal.
        QVERIFY2(expected.count('\n') > 1, expected.constData());
        for (const auto &d : devices) {
            QCOMPARE(d->exported(kind), expected);
        }
    }
    // The exports show what a user sees; this compares the synced state behind them, and the raw
    // bytes of the daily values.
    const SyncState first = devices.front()->state();
    for (const auto &d : devices) {
        QVERIFY(SyncMerge::sameDiary(d->state(), first));
        QCOMPARE(
            d->store->rawValueForKey(PreferenceKey::RDAs), devices.front()->store->rawValueForKey(PreferenceKey::RDAs));
    }
}

void TestSyncDiaries::commandSyncsTwoDiaries()
{
    // Both use one folder, as two computers that a sync program keeps alike.
    QTemporaryDir shared;
    Device laptop, desk;
    laptop.setRecord(dayOf(1), { archiveOf(catalogueFoods.at(0), 150, false) });
    // Nobody else has published into the folder yet, so this run can only publish and has nothing
    // to report.
    const Run first = laptop.program({ QStringLiteral("sync"), QStringLiteral("--folder"), shared.path() });
    QCOMPARE(first.status, 0);
    QCOMPARE(first.out, QByteArray("Nothing new came in.\n"));
    // The folder given is kept as the diary's.
    QCOMPARE(SyncStore(*laptop.store).folder(), QDir::cleanPath(shared.path()));

    QVERIFY(SyncStore(desk.store.operator*()).setDeviceName(QStringLiteral("desk")));
    const Run second = desk.program({ QStringLiteral("sync"), QStringLiteral("--folder"), shared.path() });
    QCOMPARE(second.status, 0);
    // Only the start is checked: the laptop, unlike the desk, was given no name in this test.
    QVERIFY2(second.out.startsWith("1 entry from "), second.out.constData());
    // The entry was written by another process, so this also shows that the open store reads what
    // the command changed.
    QCOMPARE(desk.archives(dayOf(1)), laptop.archives(dayOf(1)));

    // Without --folder and no folder kept: it could not.
    Device stranger;
    const Run none = stranger.program({ QStringLiteral("sync") });
    QCOMPARE(none.status, 1);
    QVERIFY2(none.err.contains("no sync folder is set"), none.err.constData());
    // Exit status 1 stands for a sync that could not be done, here for a folder that does not
    // exist; 2 stands for wrong arguments, as in the two calls below.
    const Run missing = stranger.program(
        { QStringLiteral("sync"), QStringLiteral("--folder"), shared.filePath(QStringLiteral("not there")) });
    QCOMPARE(missing.status, 1);
    QCOMPARE(stranger.program({ QStringLiteral("sync"), QStringLiteral("--folder") }).status, 2);
    QCOMPARE(stranger.program({ QStringLiteral("sync"), QStringLiteral("extra") }).status, 2);
}

void TestSyncDiaries::presyncDataEitherWayRound_data()
{
    QTest::addColumn<bool>("laptopFirst");
    QTest::addRow("the laptop syncs first") << true;
    QTest::addRow("the desk syncs first") << false;
}

void TestSyncDiaries::presyncDataEitherWayRound()
{
    // Both logged before they ever synced: the same food on the same day in other amounts, a weight each, and an own
    // food of one name with other values. The lower device id's values stand, whichever syncs first; the other's
    // food is "Stew (2)", with its entries.
    QFETCH(bool, laptopFirst);
    QTemporaryDir shared;
    Device laptop, desk;
    const QString apple = catalogueFoods.at(0);
    // The laptop gets 100 and a weight of 50, the desk 250 and 125, so each value found later
    // tells which diary it came from.
    for (Device *d : { &laptop, &desk }) {
        const float amount = d == &laptop ? 100 : 250;
        QVERIFY(d->store->setFoodRow(
            { QStringLiteral("Stew"), ownFoodXml(QStringLiteral("Stew"), amount), std::nullopt, false }));
        d->setRecord(dayOf(0), { archiveOf(apple, amount, false), archiveOf(QStringLiteral("Stew"), amount, false) });
        QVERIFY(d->store->setDayRow({ dayOf(0), amount / 2, QString() }));
        // Must follow all the writes, since each write would give its value a stamp again.
        d->forgetStamps();
    }
    // Which id is lower is not fixed by the test, so the expected values are worked out from the
    // ids. If the desk's is lower, kept is 250 and other is 100.
    const bool laptopLower = laptop.id() < desk.id();
    Device &lower = laptopLower ? laptop : desk;
    const float kept = &lower == &laptop ? 100 : 250;
    const float other = kept == 100 ? 250 : 100;

    // The first pass publishes, the second merges and publishes the result, and the third brings
    // that result back to the first device.
    for (Device *d :
        laptopFirst ? QList<Device *> { &laptop, &desk, &laptop } : QList<Device *> { &desk, &laptop, &desk })
        QCOMPARE(SyncPass::run(*d->store, shared.path()).status, SyncPass::Outcome::Status::Synced);
    for (Device *d : { &laptop, &desk }) {
        // One apple entry remains, with the kept amount, while both stews survive: the kept one
        // under its name, the other under its new name after it.
        QCOMPARE(d->archives(dayOf(0)),
            (QList<QByteArray> { archiveOf(apple, kept, false), archiveOf(QStringLiteral("Stew"), kept, false),
                archiveOf(QStringLiteral("Stew (2)"), other, false) }));
        // value(0) gives a default row if the list is empty, so a lost weight fails the comparison
        // instead of reading past the end.
        QCOMPARE(d->store->dayRows().value(0).weight, kept / 2);
        QStringList foods;
        // Split at quotation marks, piece 3 is the text inside the second pair; it must be the
        // energy the food was made with, 100 or 250.
        for (const Preferences::FoodRow &row : d->store->foodRows())
            foods << row.name + u':' + QString::fromUtf8(row.xml).section(u'"', 3, 3);
        QCOMPARE(
            foods, (QStringList { u"Stew:"_qs + QString::number(kept), u"Stew (2):"_qs + QString::number(other) }));
    }
}

void TestSyncDiaries::removalIsNotUndoneByAStaleCopy()
{
    Device laptop, desk;
    QTemporaryDir shared;
    const QString soup = catalogueFoods.at(1);
    // Two entries, so that each side can later change a different one: the soup at position 0 and
    // the butter at 1.
    laptop.setRecord(dayOf(0), { archiveOf(soup, 200, false), archiveOf(catalogueFoods.at(2), 10, false) });
    QCOMPARE(SyncPass::run(*laptop.store, shared.path()).status, SyncPass::Outcome::Status::Synced);
    const QByteArray stale = laptop.published();
    QCOMPARE(SyncPass::run(*desk.store, shared.path()).status, SyncPass::Outcome::Status::Synced);

    // The desk removes it while the laptop changes the other entry; the laptop's stale file comes in again as a
    // conflict copy.
    desk.setRecord(dayOf(0), { desk.archives(dayOf(0)).at(1) });
    // The soup goes in with the same 200, so only the butter, from 10 to 30, is a change on this
    // side.
    laptop.setRecord(dayOf(0), { archiveOf(soup, 200, false), archiveOf(catalogueFoods.at(2), 30, false) });
    SyncPass::run(*desk.store, shared.path());
    SyncPass::run(*laptop.store, shared.path());
    deliver(desk, laptop.id(), stale, 1);
    QFile::copy(
        SyncFolder(desk.folder()).path() + u'/' + laptop.id() + u".sync-conflict-20270103-101500-ABCDEFG.ndsync"_qs,
        SyncFolder(shared.path()).path() + u'/' + laptop.id() + u".sync-conflict-20270103-101500-ABCDEFG.ndsync"_qs);
    for (Device *d : { &desk, &laptop, &desk })
        QCOMPARE(SyncPass::run(*d->store, shared.path()).status, SyncPass::Outcome::Status::Synced);
    // Both edits survive together: the soup stays gone, as on the desk, and the butter is 30, as
    // on the laptop.
    for (Device *d : { &desk, &laptop })
        QCOMPARE(d->archives(dayOf(0)), QList<QByteArray> { archiveOf(catalogueFoods.at(2), 30, false) });
}

void TestSyncDiaries::restoreWins()
{
    Device laptop, desk;
    QTemporaryDir shared;
    laptop.setRecord(dayOf(0), { archiveOf(catalogueFoods.at(0), 100, false) });
    // The copy holds the day with one entry of 100; the next write makes it 300 and adds a second
    // entry.
    const Backups::Result copy = Backups(laptop.storePath()).backUp();
    QVERIFY2(copy.ok, qPrintable(copy.error));
    laptop.setRecord(
        dayOf(0), { archiveOf(catalogueFoods.at(0), 300, false), archiveOf(catalogueFoods.at(1), 5, false) });
    // Both devices must hold the later values before the restore, or there would be nothing for it
    // to win against.
    SyncPass::run(*laptop.store, shared.path());
    SyncPass::run(*desk.store, shared.path());
    QCOMPARE(desk.archives(dayOf(0)).size(), 2);

    // The laptop goes back to its copy: 100 g, the second entry gone, on both, though the desk and the laptop's
    // own file hold the later values.
    laptop.store.reset();
    const Backups::Result restored = Backups(laptop.storePath()).restore(copy.path);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    laptop.open();
    // The laptop goes first to publish what it restored, the desk takes it over, and the laptop
    // then meets the desk's file without falling back to 300.
    for (Device *d : { &laptop, &desk, &laptop })
        QCOMPARE(SyncPass::run(*d->store, shared.path()).status, SyncPass::Outcome::Status::Synced);
    for (Device *d : { &laptop, &desk })
        QCOMPARE(d->archives(dayOf(0)), QList<QByteArray> { archiveOf(catalogueFoods.at(0), 100, false) });
}

void TestSyncDiaries::badFileLeavesTheDiaryAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The literal is split because a hex escape takes in every hex digit after it, and the "f" of
    // "format" is one. The length is given explicitly.
    QTest::addRow("garbage") << QByteArray("\xa1\x66"
                                           "format",
        8);
    // The 16 bytes count the zero at the end of the text; with 4080 more zeros the file is 4096
    // bytes long.
    QTest::addRow("a SQLite file") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0');
    // A base that the three rows below copy, each then changing one thing, so that a row tests
    // that one fault.
    SyncState hostile;
    // The same id the test uses for the file's name, so the name and the content agree and a
    // mismatch is not what gets the file skipped.
    hostile.device = QStringLiteral("0000000000000000000000000000000c");
    hostile.clock = { 1767225600000, 0, hostile.device };
    SyncState nan = hostile;
    nan.entries << SyncState::Entry { dayOf(0), QStringLiteral("Tea"), hostile.clock, hostile.clock, false,
        archiveOf(QStringLiteral("Tea"), NAN, false) };
    QTest::addRow("a NaN amount") << SyncFile::encode(nan);
    SyncState control = hostile;
    control.foods << SyncState::Food { QStringLiteral("Te\ta"), hostile.clock, ownFoodXml(QStringLiteral("Te\ta"), 1),
        std::nullopt, false, false };
    QTest::addRow("a name with a control character") << SyncFile::encode(control);
    SyncState far = hostile;
    far.clock.wall = std::numeric_limits<qint64>::max() / 4;
    QTest::addRow("a stamp beyond any clock") << SyncFile::encode(far);
}

void TestSyncDiaries::badFileLeavesTheDiaryAsItWas()
{
    QFETCH(QByteArray, bytes);
    Device desk;
    QTemporaryDir shared;
    desk.setRecord(dayOf(0), { archiveOf(catalogueFoods.at(0), 100, false) });
    // A first pass before the bytes are taken, so that whatever it stores in the diary is already
    // part of them and cannot show up as a difference later.
    QCOMPARE(SyncPass::run(*desk.store, shared.path()).status, SyncPass::Outcome::Status::Synced);
    // Closed for the reading, so the file is compared with no connection open on it, both here and
    // at the end.
    desk.store.reset();
    QFile diary(desk.storePath());
    QVERIFY(diary.open(QIODevice::ReadOnly));
    const QByteArray before = diary.readAll();
    diary.close();
    desk.open();

    const QString bad = SyncFolder(shared.path()).fileOf(QStringLiteral("0000000000000000000000000000000c"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Flushes the bytes to disk; otherwise the pass could read a file that is still empty.
    file.close();
    const SyncPass::Outcome outcome = SyncPass::run(*desk.store, shared.path());
    // One bad file does not fail the pass: it still counts as synced, and the file is reported as
    // skipped, with its path first in the message.
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Synced);
    QCOMPARE(outcome.skipped.size(), 1);
    QVERIFY(outcome.skipped.first().startsWith(bad));
    desk.store.reset();
    QVERIFY(diary.open(QIODevice::ReadOnly));
    // Compares the whole database file, so even a write that left every value equal could be
    // noticed.
    QCOMPARE(diary.readAll(), before);
}

void TestSyncDiaries::emptiedFolderIsNotWritten()
{
    Device desk;
    QTemporaryDir shared;
    desk.setRecord(dayOf(0), { archiveOf(catalogueFoods.at(0), 100, false) });
    // Goes through the command so that the folder is kept in the diary; the second run below
    // relies on that and names none.
    QCOMPARE(desk.program({ QStringLiteral("sync"), QStringLiteral("--folder"), shared.path() }).status, 0);
    // Removes only the diary's directory inside the shared folder. The shared folder still exists,
    // as an empty mount point would.
    QVERIFY(QDir(SyncFolder(shared.path()).path()).removeRecursively());
    const Run emptied = desk.program({ QStringLiteral("sync") });
    QCOMPARE(emptied.status, 1);
    QVERIFY2(emptied.err.contains("is it mounted?"), emptied.err.constData());
    // The refused run must leave no trace: neither the directory nor a new file may have been
    // created.
    QVERIFY(QDir(shared.path()).isEmpty());
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSyncDiaries)
#include "tst_syncdiaries.moc"
