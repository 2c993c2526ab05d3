// SPDX-License-Identifier: GPL-3.0-or-later
// The weight and note of each day: table days, the upgrade of a version-2 store that brings it, and DayNotes over it.
#include "KilledOpen.h"
#include "model/store/DayNotes.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every table's name and rows, each row as text: what an upgrade must keep.
struct Snapshot
{
    // Stays -1 when the version cannot be read, which differs from the 0 SQLite reports for a file
    // that never had one set.
    qint64 version = -1;
    QStringList tables;
    QStringList prefs;
    QStringList foods;
    // Compares all four members, so one QCOMPARE covers version, table definitions and rows.
    bool operator==(const Snapshot &) const = default;
};

// Columns are written as hex, so blobs compare byte for byte and the separator cannot occur inside
// a value.
QStringList rowsOf(sqlite3 *db, const char *sql)
{
    QStringList rows;
    sqlite3_stmt *stmt = nullptr;
    // A statement that cannot be prepared gives one marker row, which tells a missing table from
    // an empty one.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return { QStringLiteral("no table") };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // A NULL column has no bytes and becomes an empty string.
            const QByteArray bytes(
                static_cast<const char *>(sqlite3_column_blob(stmt, c)), sqlite3_column_bytes(stmt, c));
            columns << QString::fromLatin1(bytes.toHex());
        }
        rows << columns.join(u'|');
    }
    sqlite3_finalize(stmt);
    return rows;
}

Snapshot snapshot(const QString &path)
{
    Snapshot s;
    sqlite3 *db = nullptr;
    // Opened read-only, so taking a snapshot neither creates a missing file nor upgrades an old
    // one.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        s.version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    // Sorted by name, which puts days before foods and prefs; the tests rely on that when they
    // take the new table from the front or put it there.
    s.tables = rowsOf(db, "SELECT CAST(sql AS BLOB) FROM sqlite_master WHERE type = 'table' ORDER BY name");
    s.prefs = rowsOf(db, "SELECT key, value FROM prefs ORDER BY key");
    s.foods = rowsOf(db, "SELECT name, xml, recipe, hidden FROM foods ORDER BY name");
    sqlite3_close_v2(db);
    return s;
}

// True only if every statement in sql succeeded, as sqlite3_exec stops at the first error.
bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The diary of tests/fixtures as the version-2 program left it: its days and targets, and an own food.
void makeVersion2(const QString &path)
{
    QVERIFY(QFile::copy(QStringLiteral(ND_FIXTURES "/diary-v1.sqlite3"), path));
    // QFile::copy carries over the fixture's permissions, which may be read-only, and the
    // statements below have to write.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The two foods cover both states of the optional columns: one without a recipe and shown, one
    // with a recipe blob and hidden. The journal mode is kept in the file, so later connections
    // use WAL too.
    QVERIFY(exec(db,
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, hidden INTEGER NOT NULL "
        "DEFAULT 0) WITHOUT ROWID;"
        "INSERT INTO foods VALUES ('Oat bar', CAST('<food name=\"Oat bar\"/>' AS BLOB), NULL, 0);"
        "INSERT INTO foods VALUES ('Stew', CAST('<food name=\"Stew\"/>' AS BLOB), x'a0', 1);"
        "PRAGMA user_version = 2;"));
    sqlite3_close(db);
}

// In hex like the entries of Snapshot::tables. The match is on the text of the definition, so even
// a change of spacing in the upgrade's statement has to be made here as well.
const QString daysTable = QString::fromLatin1(
    QByteArray("CREATE TABLE days (day TEXT PRIMARY KEY NOT NULL, weight REAL, note TEXT) WITHOUT "
               "ROWID")
        .toHex());

// The tables a later step adds (sync's, of version 4), taken from the snapshot's list.
QStringList takeLaterTables(Snapshot &snapshot)
{
    QStringList later;
    for (qsizetype k = snapshot.tables.size() - 1; k >= 0; --k) {
        if (QByteArray::fromHex(snapshot.tables[k].toLatin1()).startsWith("CREATE TABLE sync_"))
            later.prepend(snapshot.tables.takeAt(k));
    }
    return later;
}

} // namespace

class TestDayNotes : public QObject
{
    Q_OBJECT

private slots:
    void upgradeKeepsEveryRow();
    void upgradeIsOneTransaction();
    void killedDuringUpgrade();
    void notesRoundTrip();
    void failedWriteKeepsNothing();
    void latestWeight();
};

// Opening a version-2 store adds table days (and the later steps' tables), empty, sets the current version, and leaves
// every other row as it was.
void TestDayNotes::upgradeKeepsEveryRow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    makeVersion2(path);
    const Snapshot before = snapshot(path);
    QCOMPARE(before.version, 2);
    QVERIFY(before.prefs.size() > 5);
    QCOMPARE(before.foods.size(), 2);

    {
        Preferences store(path);
        QVERIFY(store.open());
        QVERIFY(store.movedAsidePath().isEmpty());
    }
    Snapshot after = snapshot(path);
    QCOMPARE(after.version, StoreFile::schemaVersion);
    QCOMPARE(takeLaterTables(after).size(), 4);
    QCOMPARE(after.tables.size(), 3);
    QCOMPARE(after.tables.at(0), daysTable);
    QCOMPARE(after.prefs, before.prefs);
    QCOMPARE(after.foods, before.foods);
    after.tables.removeFirst();
    after.version = 2;
    QCOMPARE(after, before);

    // Each step keeps what is there: upgrading again changes nothing.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QVERIFY(exec(db, "INSERT INTO days VALUES ('2024_03_01', 71.4, 'kept')"));
    QVERIFY(exec(db, "BEGIN"));
    QVERIFY(StoreFile::upgrade(db));
    QVERIFY(exec(db, "COMMIT"));
    sqlite3_close(db);
    Preferences store(path);
    QVERIFY(store.open());
    const QList<Preferences::DayRow> rows = store.dayRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).note, u"kept"_qs);
}

// Every step runs in the transaction its caller opened: a writer that dies before its commit leaves version 2 whole.
void TestDayNotes::upgradeIsOneTransaction()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    makeVersion2(path);
    const Snapshot before = snapshot(path);
    // The child opens its own connection after the fork, since an SQLite connection must not be
    // carried across one. The snapshot above has already closed its own.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // A small cache makes the transaction write pages before its commit.
        exec(db, "PRAGMA cache_size=2; BEGIN IMMEDIATE");
        // The signal reports the result to the parent: SIGKILL after a finished upgrade, SIGABRT
        // after a failed one. SIGKILL cannot be caught, so no rollback or destructor runs before
        // the process is gone.
        const bool upgraded = StoreFile::upgrade(db);
        ::raise(upgraded ? SIGKILL : SIGABRT);
        ::_exit(1);
    }
    int status = 0;
    // Waiting first makes sure the child is gone and its locks with it before the file is read.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    // Anything but SIGKILL means the upgrade itself failed, and an unchanged file would then prove
    // nothing.
    QCOMPARE(WTERMSIG(status), SIGKILL);
    QCOMPARE(snapshot(path), before);
    // The file also has to be recognised as one still to upgrade, not as damaged.
    QCOMPARE(StoreFile::judge(path, 1000, nullptr), StoreFile::Kind::NeedsUpgrade);
}

// The program killed at any moment of its start on a version-2 store leaves version 2 or a whole current version.
void TestDayNotes::killedDuringUpgrade()
{
    QRandomGenerator rng(QRandomGenerator::global()->generate());
    int upgraded = 0;
    int left = 0;
    for (int run = 0; run < 24; ++run) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"diary.sqlite3"_qs);
        makeVersion2(path);
        Snapshot before = snapshot(path);
        QVERIFY(openKilledAfter(path, int(rng.bounded(6000))));

        Snapshot after = snapshot(path);
        if (after.version == 2) {
            QCOMPARE(after, before);
            ++left;
        } else {
            before.version = StoreFile::schemaVersion;
            before.tables.prepend(daysTable);
            QCOMPARE(takeLaterTables(after).size(), 4);
            QCOMPARE(after, before);
            ++upgraded;
        }
        Preferences store(path);
        QVERIFY(store.open());
        bool ok = false;
        QVERIFY(store.dayRows(&ok).isEmpty());
        QVERIFY(ok);
    }
    qInfo("%d runs left version 2, %d upgraded", left, upgraded);
}

// A weight keeps its single-precision bits and a note its text, through the store; a day holding neither goes.
void TestDayNotes::notesRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    // Computed in single precision, about 71.214: a value with no short decimal form, so rounding
    // on the way through the store would change its bits.
    const float weight = 157 * float(0.45359237);
    {
        Preferences store(path);
        QVERIFY(store.open());
        DayNotes notes(&store);
        QVERIFY(notes.load());
        // The spy starts after loading, so it counts only the changes made below.
        QSignalSpy changed(&notes, &DayNotes::dayChanged);
        QVERIFY(notes.setWeight(u"2024_03_01"_qs, weight));
        // Blanks and line ends around the note are dropped and the line break inside it stays, as
        // the comparison after reloading shows.
        QVERIFY(notes.setNote(u"2024_03_01"_qs, u"  migraine in the afternoon\nate out \n"_qs));
        QVERIFY(notes.setNote(u"2024_03_02"_qs, u"ran 10 km"_qs));
        QVERIFY(notes.setWeight(u"2024_03_03"_qs, 70.0f));
        // Taking the weight away leaves the day with neither weight nor note, so it disappears
        // from days().
        QVERIFY(notes.setWeight(u"2024_03_03"_qs, std::nullopt));
        // The same again is no change.
        QVERIFY(notes.setNote(u"2024_03_02"_qs, u"ran 10 km "_qs));
        // Two changes on 1 March, one on 2 March and two on 3 March. The repeated note differs
        // only by a trailing blank and adds no signal.
        QCOMPARE(changed.size(), 5);
        QCOMPARE(changed.at(0).at(0).toString(), u"2024_03_01"_qs);
        QCOMPARE(notes.days().size(), 2);
    }
    // A second store on the same file, so what follows comes from disk and not from the first
    // object's memory.
    Preferences store(path);
    QVERIFY(store.open());
    const QList<Preferences::DayRow> rows = store.dayRows();
    QCOMPARE(rows.size(), 2);
    DayNotes notes(&store);
    QVERIFY(notes.load());
    const DayNotes::Day first = notes.day(u"2024_03_01"_qs);
    QVERIFY(first.weight);
    // Compared as bits because QCOMPARE accepts floats that are merely close.
    QCOMPARE(std::bit_cast<quint32>(*first.weight), std::bit_cast<quint32>(weight));
    QCOMPARE(first.note, u"migraine in the afternoon\nate out"_qs);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(notes.day(u"2024_03_02"_qs), (DayNotes::Day { std::nullopt, u"ran 10 km"_qs }));
    QVERIFY(notes.day(u"2024_03_03"_qs).isEmpty());
}

// A store this program may not write (a newer version): the change is refused and nothing of it is kept.
void TestDayNotes::failedWriteKeepsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    makeVersion2(path);
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QVERIFY(
        exec(db, QByteArray("PRAGMA user_version = " + QByteArray::number(StoreFile::schemaVersion + 1)).constData()));
    sqlite3_close(db);
    const Snapshot before = snapshot(path);

    Preferences store(path);
    QVERIFY(!store.open());
    QCOMPARE(store.openError(), Preferences::OpenError::NewerVersion);
    DayNotes notes(&store);
    QSignalSpy changed(&notes, &DayNotes::dayChanged);
    QVERIFY(!notes.setWeight(u"2024_03_01"_qs, 71.4f));
    QVERIFY(!notes.errorString().isEmpty());
    QVERIFY(notes.day(u"2024_03_01"_qs).isEmpty());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(snapshot(path), before);
}

void TestDayNotes::latestWeight()
{
    QTemporaryDir dir;
    Preferences store(dir.filePath(u"diary.sqlite3"_qs));
    QVERIFY(store.open());
    DayNotes notes(&store);
    QVERIFY(!notes.latestWeight());
    QVERIFY(notes.setWeight(u"2023_12_30"_qs, 72.5f));
    QVERIFY(notes.setWeight(u"2024_01_02"_qs, 71.0f));
    // The newest day has only a note, so looking for the latest weight has to pass over it to 2
    // January.
    QVERIFY(notes.setNote(u"2024_01_05"_qs, u"no scales at hand"_qs));
    QCOMPARE(notes.latestWeight(), 71.0f);
    // The given day is an inclusive upper bound: 1 January finds the weight of 30 December, 2
    // January its own, and 29 December, before the first weight, nothing.
    QCOMPARE(notes.latestWeight(QDate(2024, 1, 1)), 72.5f);
    QCOMPARE(notes.latestWeight(QDate(2024, 1, 2)), 71.0f);
    QVERIFY(!notes.latestWeight(QDate(2023, 12, 29)));
}

QTEST_GUILESS_MAIN(TestDayNotes)
#include "tst_daynotes.moc"
