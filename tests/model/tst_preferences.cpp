// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/Preferences.h"

#include "StoreHolder.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// What another program would find in the file, bypassing the object and its cache.
std::optional<QByteArray> onDisk(const QString &path, const QString &key)
{
    // Stays empty when the file can't be opened, has no prefs table or has no such key, so a test
    // can tell "not stored" from a stored value. The read-only open keeps this check from creating
    // a store that the program has not made.
    sqlite3 *db = nullptr;
    std::optional<QByteArray> result;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            const QByteArray utf8 = key.toUtf8();
            // The length is counted in UTF-8 bytes, not characters: "µg" is two characters but
            // three bytes.
            sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            // SQLite returns a null pointer for a zero-length blob. The result is then an engaged
            // optional holding an empty array, which still differs from "no row"; the "empty" row
            // of undecodableValue relies on this.
            if (sqlite3_step(stmt) == SQLITE_ROW)
                result = QByteArray(
                    static_cast<const char *>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
        }
        // Finalizing a null statement does nothing, so this also holds when the prepare failed.
        sqlite3_finalize(stmt);
    }
    // Outside the if because a failed open usually still yields a handle that has to be closed.
    sqlite3_close_v2(db);
    return result;
}

// Builds an SQLite file that is not ours; with keepJournal its -wal stays beside it.
void makeDatabase(const QString &path, const char *sql, bool keepJournal = false)
{
    // A failed QCOMPARE in here returns from this helper only: the test is marked as failed, but
    // its caller carries on.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    if (keepJournal) {
        // Closing the last connection would normally copy the log into the database and delete it.
        // Turning that off before the close is what leaves rows that exist in the -wal alone.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        QCOMPARE(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Runs each statement of a semicolon-separated list in turn, so one string can create a table,
    // fill it and set user_version.
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

QByteArray contents(const QString &path)
{
    // A file that can't be opened gives an empty array, just like an empty file. Comparing two
    // absent files therefore succeeds, and callers that need the file to be there have to check
    // that separately.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int mode(const QString &path)
{
    struct stat st
    {
    };
    // Masks off the file type and keeps the nine permission bits. On failure the result is -1,
    // which no real mode equals, so a comparison with an expected mode fails.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QCborValue floatValue(float f)
{
    // Widening a float to double is exact, so casting back after a round trip must give the same
    // bits, subnormals and minus zero included.
    return QCborValue(double(f));
}

// Runs a check as a user without root's way past file modes: as "nobody" in a child process when the tests run as
// root, else here. The check returns 0 for success or the number of the assertion that failed.
int withoutRoot(const std::function<int()> &check)
{
    if (::geteuid() != 0)
        return check();
    // Looked up before the fork, so that an account that doesn't exist is reported to the caller
    // as -1, a value distinct from success.
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to go first: once the user id is no longer root's, the process may not
        // change its group. Leaving through _exit keeps the child from returning into the test and
        // from running the exit handlers it inherited from the parent.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(100);
        ::_exit(check());
    }
    // The parent sees only an exit code of 0 to 255. The check's own small numbers pass through,
    // 100 means the switch of user failed and 200 means the child did not exit normally, for
    // instance because a signal ended it.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

QStringList tableSql(const QString &path)
{
    sqlite3 *db = nullptr;
    QStringList result;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    // sqlite_master keeps the text of each CREATE TABLE statement, so comparing these strings
    // covers columns, constraints and spacing alike. Sorting by name makes the list comparable
    // with currentTables by position. If the prepare fails, stepping the null statement yields no
    // row and the list stays empty.
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        result << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return result;
}

qint64 userVersion(const QString &path)
{
    sqlite3 *db = nullptr;
    // Remains -1 if the version can't be read. A database in which it was never set reports 0, so
    // the two cases stay apart.
    qint64 version = -1;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return version;
}

// Sorted by table name to match tableSql, and compared as exact text, so even a changed space in
// the schema counts as a difference. schemaVersion takes prefs as index 2; a new table whose name
// sorts before prefs moves that index.
const QStringList currentTables {
    u"CREATE TABLE days (day TEXT PRIMARY KEY NOT NULL, weight REAL, note TEXT) WITHOUT ROWID"_qs,
    u"CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, hidden INTEGER NOT NULL "
    "DEFAULT 0) WITHOUT ROWID"_qs,
    u"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID"_qs,
    u"CREATE TABLE sync_device (one INTEGER PRIMARY KEY NOT NULL CHECK (one = 1), device TEXT NOT NULL, machine TEXT "
    "NOT NULL, wall INTEGER NOT NULL, counter INTEGER NOT NULL)"_qs,
    u"CREATE TABLE sync_entries (day TEXT NOT NULL, name TEXT NOT NULL, wall INTEGER NOT NULL, counter INTEGER NOT "
    "NULL, device TEXT NOT NULL, born_wall INTEGER NOT NULL, born_counter INTEGER NOT NULL, born_device TEXT NOT "
    "NULL, tombstone BLOB, PRIMARY KEY (day, name)) WITHOUT ROWID"_qs,
    u"CREATE TABLE sync_foods (name TEXT PRIMARY KEY NOT NULL, wall INTEGER NOT NULL, counter INTEGER NOT NULL, "
    "device TEXT NOT NULL, removed INTEGER NOT NULL DEFAULT 0, xml BLOB, recipe BLOB) WITHOUT ROWID"_qs,
    u"CREATE TABLE sync_values (kind TEXT NOT NULL, key TEXT NOT NULL, wall INTEGER NOT NULL, counter INTEGER NOT "
    "NULL, device TEXT NOT NULL, PRIMARY KEY (kind, key)) WITHOUT ROWID"_qs,
};

QCborMap registeredDefaults()
{
    // The switches are text, not booleans, so boolForKey has to interpret them. LastDate and RDAs
    // have no entry, which lets the tests use them as keys without a default.
    return QCborMap { { u"FirstLaunch"_qs, u"YES"_qs }, { u"ShowXNutrients"_qs, 61 }, { u"RememberDate"_qs, u"YES"_qs },
        { u"UseP"_qs, u"YES"_qs }, { u"RecalculateAmount"_qs, u"NO"_qs } };
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row.
// Each test that touches a store works in its own temporary folder, so none depends on what
// another left behind. What is shared is the process: umask, file size limit and the SIGXFSZ
// handler must be put back by the test that changes them.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultPath();
    void roundTrip_data();
    void roundTrip();
    void defaults();
    void boolForKey_data();
    void boolForKey();
    void foreignFileMovedAside_data();
    void foreignFileMovedAside();
    void emptyFileIsNewStore();
    void newStoreIsWalFromItsFirstWrite_data();
    void newStoreIsWalFromItsFirstWrite();
    void undecodableValue_data();
    void undecodableValue();
    void writeFailureThenRetry_data();
    void writeFailureThenRetry();
    void failedWriteKeepsOldValues();
    void permissions();
    void busyStore_data();
    void busyStore();
    void busyForAMomentIsWaitedFor();
    void schemaVersion_data();
    void schemaVersion();
    void newerVersionLeftAlone();
    void unreadableByModeLeftInPlace();
};

void TestPreferences::initTestCase()
{
    // Makes QStandardPaths return test locations for the whole process instead of the user's real
    // ones. It runs before all other slots.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreferences::defaultPath()
{
    // The names are set here because the standard application folders are built from them; an
    // empty organization name adds no folder level of its own. Only the end of the path is
    // checked, since its start depends on the platform and the user.
    QCoreApplication::setApplicationName(u"nutrient-diary"_qs);
    QCoreApplication::setOrganizationName(QString());
    QVERIFY2(
        Preferences::defaultPath().endsWith(u"/nutrient-diary/diary.sqlite3"), qPrintable(Preferences::defaultPath()));
}

void TestPreferences::roundTrip_data()
{
    QTest::addColumn<QCborValue>("value");

    QTest::addRow("micrograms") << QCborValue(u"µg"_qs);
    QTest::addRow("accents") << QCborValue(u"Crème brûlée"_qs);
    QTest::addRow("empty text") << QCborValue(QString());
    // Both ends of the 64-bit range, where a detour through double would lose digits.
    QTest::addRow("int64 max") << QCborValue(std::numeric_limits<qint64>::max());
    QTest::addRow("int64 min") << QCborValue(std::numeric_limits<qint64>::min());
    QTest::addRow("zero") << QCborValue(0);
    QTest::addRow("float 0.1") << floatValue(0.1f);
    QTest::addRow("float pi") << floatValue(3.14159265f);
    QTest::addRow("float subnormal") << floatValue(std::numeric_limits<float>::denorm_min());
    // Minus zero compares equal to zero, so only the comparison of bits in roundTrip can notice a
    // lost sign.
    QTest::addRow("float minus zero") << floatValue(-0.0f);
    QTest::addRow("float max") << floatValue(std::numeric_limits<float>::max());
    QTest::addRow("float lowest") << floatValue(std::numeric_limits<float>::lowest());
    QTest::addRow("double 0.1") << QCborValue(0.1);
    QTest::addRow("true") << QCborValue(true);
    QTest::addRow("false") << QCborValue(false);
    QTest::addRow("date utc") << QCborValue(QDateTime(QDate(2026, 12, 18), QTime(13, 5, 1, 234), Qt::UTC));
    // The offset is minus five hours, so this moment is 04:59:59.999 UTC on 1 March 1999. Dropping
    // the offset or the milliseconds would change the instant or the encoding.
    QTest::addRow("date offset") << QCborValue(
        QDateTime(QDate(1999, 2, 28), QTime(23, 59, 59, 999), QTimeZone(-5 * 3600)));
    // The explicit length is needed because the literal begins with a zero byte, at which a plain
    // C string would end.
    QTest::addRow("bytes") << QCborValue(QByteArray("\x00\xff\x01\x80", 4));
    // Must stay distinct from the empty text above: CBOR encodes empty bytes as 0x40 and empty
    // text as 0x60.
    QTest::addRow("empty bytes") << QCborValue(QByteArray());
    // 61 floats from 0 to about 22.2, most of them without an exact binary form, so rounding on
    // the way would show.
    QCborArray rdas;
    for (int i = 0; i < 61; ++i)
        rdas.append(floatValue(i * 0.37f));
    QTest::addRow("float array") << QCborValue(rdas);
    QTest::addRow("mixed array") << QCborValue(
        QCborArray { u"Brot"_qs, 100, floatValue(2.5f), true, QByteArray("\xa4\x01", 2), QCborArray { u"µg"_qs } });
}

void TestPreferences::roundTrip()
{
    QFETCH(QCborValue, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        // The inner scope destroys this object before the second one opens the file, so the later
        // reads can't be answered from its cache.
        Preferences prefs(path);
        QVERIFY(prefs.open());
        QVERIFY2(prefs.setObjectForKey(value, u"Key"_qs), qPrintable(prefs.errorString()));
        // Read through a separate connection while prefs is still open: the value has to be
        // committed when the setter returns, not when the object goes away.
        QCOMPARE(onDisk(path, u"Key"_qs), std::optional(value.toCbor()));
    }

    Preferences reopened(path);
    QVERIFY(reopened.open());
    QVERIFY(reopened.movedAsidePath().isEmpty());
    const QCborValue read = reopened.objectForKey(u"Key"_qs);
    // Equal encodings cover the whole value, nested arrays and full double precision included. The
    // checks below add the type, the float bits and the instant.
    QCOMPARE(read.toCbor(), value.toCbor());
    QCOMPARE(read.type(), value.type());
    // Compares bit patterns because == would accept 0.0f (0x00000000) for -0.0f (0x80000000). The
    // double row is narrowed here too, but its full precision was already compared above.
    if (value.isDouble())
        QCOMPARE(std::bit_cast<quint32>(float(read.toDouble())), std::bit_cast<quint32>(float(value.toDouble())));
    if (value.isDateTime())
        QCOMPARE(read.toDateTime().toMSecsSinceEpoch(), value.toDateTime().toMSecsSinceEpoch());
}

void TestPreferences::defaults()
{
    QTemporaryDir dir;
    // The folder "store" doesn't exist yet, so the test can see which call creates it.
    const QString path = dir.filePath(u"store/diary.sqlite3"_qs);
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        prefs.registerDefaults(registeredDefaults());
        QCOMPARE(prefs.objectForKey(u"ShowXNutrients"_qs), QCborValue(61));
        QCOMPARE(prefs.objectForKey(u"FirstLaunch"_qs), QCborValue(u"YES"_qs));
        QVERIFY(prefs.boolForKey(u"UseP"_qs));
        QVERIFY(prefs.boolForKey(u"RememberDate"_qs));
        QVERIFY(!prefs.boolForKey(u"RecalculateAmount"_qs));
        QVERIFY(prefs.objectForKey(u"LastDate"_qs).isUndefined());
        QVERIFY(prefs.objectForKey(u"RDAs"_qs).isUndefined());
        QVERIFY(!prefs.boolForKey(u"LastDate"_qs));
        // Opening, registering defaults and reading have left no trace on disk; the folder appears
        // with the first write below.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

        // A boolean now overrides the registered text "YES".
        QVERIFY(prefs.setObjectForKey(false, u"UseP"_qs));
        QVERIFY(!prefs.boolForKey(u"UseP"_qs));
        // The raw accessor reports stored bytes only and doesn't fall back to the registered
        // default.
        QVERIFY(prefs.rawValueForKey(u"ShowXNutrients"_qs).isEmpty());
    }
    // The write of UseP must not have carried the other defaults into the file. If it did, a
    // default changed later would no longer reach existing users.
    QVERIFY(!onDisk(path, u"ShowXNutrients"_qs));
    QVERIFY(!onDisk(path, u"FirstLaunch"_qs));

    Preferences reopened(path);
    QVERIFY(reopened.open());
    // Defaults belong to the object they were registered with, so a new object knows none until it
    // is told.
    QVERIFY(reopened.objectForKey(u"ShowXNutrients"_qs).isUndefined());
    QCOMPARE(reopened.objectForKey(u"UseP"_qs), QCborValue(false));
}

void TestPreferences::boolForKey_data()
{
    QTest::addColumn<QCborValue>("value");
    QTest::addColumn<bool>("expected");

    QTest::addRow("YES") << QCborValue(u"YES"_qs) << true;
    QTest::addRow("NO") << QCborValue(u"NO"_qs) << false;
    QTest::addRow("true") << QCborValue(true) << true;
    QTest::addRow("false") << QCborValue(false) << false;
    // Undefined is itself stored as a value here. It must give false even though boolForKey
    // registers "YES" for this row, so it is not the same as an absent key.
    QTest::addRow("undefined") << QCborValue() << false;
    QTest::addRow("null") << QCborValue(nullptr) << false;
    QTest::addRow("integer 0") << QCborValue(0) << false;
    QTest::addRow("integer 1") << QCborValue(1) << true;
    QTest::addRow("integer -3") << QCborValue(-3) << true;
    QTest::addRow("double 0") << QCborValue(0.0) << false;
    QTest::addRow("double 0.5") << QCborValue(0.5) << true;
    QTest::addRow("text true any case") << QCborValue(u"TrUe"_qs) << true;
    QTest::addRow("text yes lower") << QCborValue(u"yes"_qs) << true;
    QTest::addRow("text no lower") << QCborValue(u"no"_qs) << false;
    // Text counts as true when it starts with a non-zero integer: "12 grams" is read as 12.
    QTest::addRow("text leading 12") << QCborValue(u"12 grams"_qs) << true;
    QTest::addRow("text blanks and sign") << QCborValue(u"  -7"_qs) << true;
    // Ten to the power of 23 is beyond the 64-bit limit of about 9.2 times ten to the power of 18,
    // yet it must still count as non-zero.
    QTest::addRow("text huge integer") << QCborValue(u"100000000000000000000000"_qs) << true;
    QTest::addRow("text 0") << QCborValue(u"000"_qs) << false;
    // Only the integer part of text counts, here 0, while the number 0.5 above is true.
    QTest::addRow("text 0.5") << QCborValue(u"0.5"_qs) << false;
    QTest::addRow("text empty") << QCborValue(QString()) << false;
    QTest::addRow("text other") << QCborValue(u"on"_qs) << false;
    // Bytes are not interpreted as text, so this is false although the text "1" would be a
    // non-zero integer.
    QTest::addRow("bytes") << QCborValue(QByteArray("1")) << false;
    QTest::addRow("array") << QCborValue(QCborArray { 1 }) << false;
}

void TestPreferences::boolForKey()
{
    QFETCH(QCborValue, value);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        QVERIFY(prefs.setObjectForKey(value, u"Flag"_qs));
    }
    Preferences prefs(path);
    QVERIFY(prefs.open());
    // A stored value of any kind wins over the default.
    prefs.registerDefaults(QCborMap { { u"Flag"_qs, expected ? u"NO"_qs : u"YES"_qs } });
    // The default is the opposite of the expected answer, so falling back to it would fail the row
    // instead of passing by chance.
    QCOMPARE(prefs.boolForKey(u"Flag"_qs), expected);
}

// The ways in which a file at the store's path can be something else. The rows pair each with the
// word that has to appear in the name it is moved to.
enum class Foreign { Fixture, Text, OtherTable, OtherTableWithJournal, OtherColumns };

void TestPreferences::foreignFileMovedAside_data()
{
    QTest::addColumn<Foreign>("kind");
    QTest::addColumn<QString>("reason");

    QTest::addRow("random bytes") << Foreign::Fixture << u"unreadable"_qs;
    QTest::addRow("text") << Foreign::Text << u"unreadable"_qs;
    QTest::addRow("other table") << Foreign::OtherTable << u"other-schema"_qs;
    QTest::addRow("other table with journal") << Foreign::OtherTableWithJournal << u"other-schema"_qs;
    QTest::addRow("other columns") << Foreign::OtherColumns << u"other-schema"_qs;
}

void TestPreferences::foreignFileMovedAside()
{
    QFETCH(Foreign, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    const QString wal = path + u"-wal"_qs;

    switch (kind) {
    case Foreign::Fixture:
        QVERIFY(QFile::copy(QStringLiteral(ND_FIXTURES "/prefs-random.bin"), path));
        break;
    // The braces end the life of the QFile, which flushes and closes it before the bytes are read
    // back below.
    case Foreign::Text: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RememberDate = YES\nUseP = NO\n");
        break;
    }
    case Foreign::OtherTable:
        makeDatabase(
            path, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x');");
        break;
    case Foreign::OtherTableWithJournal:
        makeDatabase(path, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('kept');", true);
        // Without a log on disk this row would test no more than the one before it.
        QVERIFY(QFileInfo::exists(wal));
        break;
    case Foreign::OtherColumns:
        // Has the right table name and a valid version but one column too many, so a check of name
        // or version alone would take it for ours.
        makeDatabase(path,
            "CREATE TABLE prefs (key TEXT PRIMARY KEY, value BLOB, changed INTEGER);"
            "PRAGMA user_version = 1;");
        break;
    }
    // Taken before Preferences touches the folder. For the kinds without a journal walBytes is
    // empty, and so is what is read from the equally absent moved log.
    const QByteArray bytes = contents(path);
    const QByteArray walBytes = contents(wal);
    QVERIFY(!bytes.isEmpty());

    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        const QString moved = prefs.movedAsidePath();
        // The reason sits between the old name and a suffix, as in "diary.sqlite3.other-schema-"
        // followed by more.
        QVERIFY2(moved.startsWith(path + u'.' + reason + u'-'), qPrintable(moved));
        QCOMPARE(QFileInfo(moved).absolutePath(), QFileInfo(path).absolutePath());
        QCOMPARE(contents(moved), bytes);
        // The log has to follow under the matching name, because SQLite finds it by appending
        // "-wal" to the database's name. Left behind, it would cost the foreign file its latest
        // rows and lie beside the new store.
        QCOMPARE(contents(moved + u"-wal"_qs), walBytes);
        // After the move nothing takes the old place until something is written.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(wal));

        QVERIFY(prefs.objectForKey(u"UseP"_qs).isUndefined());
        QVERIFY2(prefs.setObjectForKey(u"Brot"_qs, u"Name"_qs), qPrintable(prefs.errorString()));
        // Creating the new store must not reach back into the file that was set aside.
        QCOMPARE(contents(moved), bytes);
    }
    Preferences reopened(path);
    QVERIFY(reopened.open());
    // The store just created must be recognized as ours, or each start would set the diary aside
    // again.
    QVERIFY(reopened.movedAsidePath().isEmpty());
    QCOMPARE(reopened.objectForKey(u"Name"_qs), QCborValue(u"Brot"_qs));
}

void TestPreferences::emptyFileIsNewStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Leaves a file of zero bytes, which SQLite accepts as an empty database.
    file.close();

    Preferences prefs(path);
    QVERIFY(prefs.open());
    QVERIFY(prefs.movedAsidePath().isEmpty());
    QVERIFY(prefs.objectForKey(u"UseP"_qs).isUndefined());
    QVERIFY2(prefs.setObjectForKey(1, u"UseP"_qs), qPrintable(prefs.errorString()));
    QCOMPARE(onDisk(path, u"UseP"_qs), std::optional(QCborValue(1).toCbor()));
    // The dot at the end matches names of files moved aside, such as "diary.sqlite3.unreadable-",
    // but not the -wal and -shm files that may lie beside an open store.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(u"diary.sqlite3."_qs), QStringList());
}

void TestPreferences::newStoreIsWalFromItsFirstWrite_data()
{
    QTest::addColumn<bool>("emptyFile");
    QTest::addRow("no file") << false;
    QTest::addRow("empty file") << true;
}

void TestPreferences::newStoreIsWalFromItsFirstWrite()
{
    QFETCH(bool, emptyFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    if (emptyFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        QVERIFY2(prefs.setObjectForKey(1, u"UseP"_qs), qPrintable(prefs.errorString()));
        // The header says WAL (file format versions 2 and 2) while the first commit is still in the log only.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Bytes 0 to 19 are read and the first 18 dropped, which leaves the write version and the
        // read version of the SQLite header.
        QCOMPARE(file.read(20).mid(18), QByteArray("\x02\x02", 2));
        QVERIFY(!QFileInfo::exists(path + u"-journal"_qs));
        // The reader joins the log with the database, so it sees the commit before it has been
        // copied into the main file.
        QCOMPARE(onDisk(path, u"UseP"_qs), std::optional(QCborValue(1).toCbor()));
    }
    Preferences again(path);
    QVERIFY(again.open());
    QCOMPARE(again.objectForKey(u"UseP"_qs), QCborValue(1));
}

void TestPreferences::undecodableValue_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The first byte announces a text of two bytes, but only one follows.
    QTest::addRow("truncated text") << QByteArray("\x62\x61", 2);
    // The first byte is a complete integer 1. The second is left over, so decoding has to check
    // that all input was used.
    QTest::addRow("trailing bytes") << QByteArray("\x01\x02", 2);
    QTest::addRow("lone break") << QByteArray("\xff", 1);
    QTest::addRow("reserved") << QByteArray("\x1c", 1);
    QTest::addRow("empty") << QByteArray();
}

void TestPreferences::undecodableValue()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        // The raw setter accepts bytes that are not valid CBOR, which is how such a value gets
        // into the store here.
        QVERIFY(prefs.setRawValueForKey(bytes, u"RDAs"_qs));
        QVERIFY(prefs.setRawValueForKey(bytes, u"UseP"_qs));
    }
    Preferences prefs(path);
    QVERIFY(prefs.open());
    prefs.registerDefaults(registeredDefaults());
    QVERIFY(prefs.objectForKey(u"RDAs"_qs).isUndefined());
    // Unreadable counts as not stored, so the registered default answers.
    QCOMPARE(prefs.objectForKey(u"UseP"_qs), QCborValue(u"YES"_qs));
    // Failing to decode must not delete or replace the value: the original bytes remain available
    // through the raw accessor and in the file.
    QCOMPARE(prefs.rawValueForKey(u"RDAs"_qs), bytes);
    QCOMPARE(onDisk(path, u"RDAs"_qs), std::optional(bytes));
}

void TestPreferences::writeFailureThenRetry_data()
{
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::addRow("read-only folder") << true;
    QTest::addRow("folder is a file") << false;
}

void TestPreferences::writeFailureThenRetry()
{
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("root ignores folder permissions; the folder-is-a-file row covers the same path");

    QTemporaryDir dir;
    const QString folder = dir.filePath(u"store"_qs);
    const QString path = folder + u"/diary.sqlite3"_qs;
    if (readOnlyFolder) {
        QVERIFY(QDir().mkdir(folder));
        // Read and execute let the folder be entered, but without write permission no database can
        // be created in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // A plain file where the folder belongs makes creating the folder fail, for root as well.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    Preferences prefs(path);
    // Opening succeeds because there is no store yet, and that is a normal start. The obstacle
    // shows only at the first write.
    QVERIFY(prefs.open());
    QVERIFY(!prefs.setObjectForKey(u"2026_12_18"_qs, u"LastDay"_qs));
    QVERIFY2(
        prefs.errorString().startsWith(u"Could not save to "_qs + path + u": "_qs), qPrintable(prefs.errorString()));
    // The rejected value must not linger in the cache, or the program would show something that
    // was never saved.
    QVERIFY(prefs.objectForKey(u"LastDay"_qs).isUndefined());

    // Clears the obstacle while prefs lives on, so the write below proves that the same object
    // recovers without being opened again.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    else
        QVERIFY(QFile::remove(folder));

    QVERIFY2(prefs.setObjectForKey(u"2026_12_18"_qs, u"LastDay"_qs), qPrintable(prefs.errorString()));
    QCOMPARE(onDisk(path, u"LastDay"_qs), std::optional(QCborValue(u"2026_12_18"_qs).toCbor()));
}

// A file size limit applies to root as well, so this stands for a full disk wherever the tests run.
void TestPreferences::failedWriteKeepsOldValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    Preferences prefs(path);
    QVERIFY(prefs.open());
    QVERIFY(prefs.setObjectsForKeys({ { u"A"_qs, 1 }, { u"B"_qs, u"old"_qs } }));

    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that SQLite can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, because an ordinary user can raise it again up to the
    // untouched hard limit. The value is 131072 bytes, an eighth of the 1048576-byte blob below.
    limited.rlim_cur = 128 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Small changes surround the one that can't fit, so a batch that was saved in part would show
    // in A or B.
    const bool written = prefs.setObjectsForKeys(
        { { u"A"_qs, 2 }, { u"Big"_qs, QByteArray(1024 * 1024, 'x') }, { u"B"_qs, u"new"_qs } });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    // The checks wait until limit and signal are restored: a failing QVERIFY returns at once and
    // would leave the rest of the run restricted.
    QVERIFY(!written);
    QVERIFY2(
        prefs.errorString().startsWith(u"Could not save to "_qs + path + u": "_qs), qPrintable(prefs.errorString()));
    // The cache must have gone back to the values before the batch, in step with the file checked
    // below.
    QCOMPARE(prefs.objectForKey(u"A"_qs), QCborValue(1));
    QCOMPARE(prefs.objectForKey(u"B"_qs), QCborValue(u"old"_qs));
    QVERIFY(prefs.objectForKey(u"Big"_qs).isUndefined());
    QCOMPARE(onDisk(path, u"A"_qs), std::optional(QCborValue(1).toCbor()));
    QVERIFY(!onDisk(path, u"Big"_qs));

    QVERIFY2(prefs.setObjectForKey(3, u"A"_qs), qPrintable(prefs.errorString()));
    // A successful write clears the message of the earlier failure.
    QVERIFY(prefs.errorString().isEmpty());
    Preferences reopened(path);
    QVERIFY(reopened.open());
    QCOMPARE(reopened.objectForKey(u"A"_qs), QCborValue(3));
    QCOMPARE(reopened.objectForKey(u"B"_qs), QCborValue(u"old"_qs));
    QVERIFY(reopened.objectForKey(u"Big"_qs).isUndefined());
}

void TestPreferences::permissions()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"nutrient-diary"_qs);
    const QString path = folder + u"/diary.sqlite3"_qs;
    // With a umask of 0 the system removes no permission bits, so the modes below come from the
    // store's own code. A strict umask in the test environment could hide a mistake.
    const mode_t savedMask = ::umask(0);
    Preferences prefs(path);
    const bool opened = prefs.open();
    const bool written = prefs.setObjectForKey(true, u"UseP"_qs);
    ::umask(savedMask);

    // The results were only collected above, so that a failing check can't return before the umask
    // is restored.
    QVERIFY(opened);
    QVERIFY2(written, qPrintable(prefs.errorString()));
    QCOMPARE(mode(folder), 0700);
    QCOMPARE(mode(path), 0600);
    // Both side files exist only while the store is in use, which is why prefs is still open here.
    // The log holds the same private data as the database.
    QCOMPARE(mode(path + u"-wal"_qs), 0600);
    QCOMPARE(mode(path + u"-shm"_qs), 0600);
}

void TestPreferences::busyStore_data()
{
    // A StoreHolder mode as an int, or -1 for the row that uses a file size limit in place of a
    // holder.
    QTest::addColumn<int>("mode");
    QTest::addRow("rollback journal") << int(StoreHolder::RollbackJournal);
    QTest::addRow("exclusive locking") << int(StoreHolder::ExclusiveLocking);
    // A WAL store needs its shared-memory file to be read at all; a full disk can keep it from being made.
    QTest::addRow("full disk") << -1;
}

// A store that another program holds is neither empty nor foreign: the reads say they failed, and nothing is moved.
void TestPreferences::busyStore()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        // UseP is stored as false while its registered default is "YES", so the answer reveals
        // whether it came from the store or from the default.
        QVERIFY(prefs.setObjectsForKeys({ { u"RDAs"_qs, QCborArray { 2000.0, 65.0 } }, { u"UseP"_qs, false } }));
    }
    std::optional<StoreHolder> holder;
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    if (mode < 0) {
        rlimit limited = saved;
        // SQLite creates the shared-memory file in regions of 32 KiB, which 4096 bytes can't hold.
        // Reads of the existing files are not affected by the limit.
        limited.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    } else {
        holder.emplace(path, StoreHolder::Mode(mode));
        QVERIFY(holder->ok());
    }
    // Covers the early return of a failing check: limit, signal and holder are put back on that
    // way out too, and before the temporary folder is removed.
    auto release = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedSignal);
        holder.reset();
    });

    Preferences prefs(path);
    // Keeps the refusals short, since the holder doesn't let go while this object is trying.
    prefs.setBusyTimeout(100);
    QVERIFY(!prefs.open());
    QCOMPARE(prefs.openError(), mode < 0 ? Preferences::OpenError::ReadFailed : Preferences::OpenError::Busy);
    QVERIFY(prefs.movedAsidePath().isEmpty());
    prefs.registerDefaults(registeredDefaults());
    bool ok = true;
    QVERIFY(prefs.objectForKey(u"RDAs"_qs, &ok).isUndefined());
    QVERIFY(!ok);
    QVERIFY(!prefs.errorString().isEmpty());
    // Set back to true before each call, so that each has to report the failure itself.
    ok = true;
    // The default answers true although false is stored. Only the cleared flag tells the caller
    // that the store was not consulted successfully.
    QVERIFY(prefs.boolForKey(u"UseP"_qs, &ok));
    QVERIFY(!ok);
    ok = true;
    QVERIFY(prefs.rawValueForKey(u"RDAs"_qs, &ok).isEmpty());
    QVERIFY(!ok);
    QCOMPARE(QDir(dir.path()).entryList({ u"diary.sqlite3.*"_qs }, QDir::Files), QStringList());

    // The same steps follow by hand because the rest of the test needs the store to be free;
    // dismissing the guard keeps them from running twice.
    release.dismiss();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    holder.reset();
    // An object whose open failed can simply be opened again.
    QVERIFY(prefs.open());
    QCOMPARE(prefs.openError(), Preferences::OpenError::None);
    QCOMPARE(prefs.objectForKey(u"RDAs"_qs, &ok), QCborValue(QCborArray { 2000.0, 65.0 }));
    QVERIFY(ok);
    QVERIFY(!prefs.boolForKey(u"UseP"_qs, &ok));
    QVERIFY(ok);
    // An absent key gives undefined with ok set to true, unlike the failed reads above, which gave
    // undefined with ok set to false.
    QVERIFY(prefs.objectForKey(u"LastDate"_qs, &ok).isUndefined());
    QVERIFY(ok);
}

void TestPreferences::busyForAMomentIsWaitedFor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        QVERIFY(prefs.setObjectForKey(u"kept"_qs, u"Name"_qs));
    }
    auto holder = std::make_unique<StoreHolder>(path, StoreHolder::RollbackJournal);
    QVERIFY(holder->ok());
    std::thread releaser([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        holder->release();
    });
    // No timeout is set here, so it is the default one that must outlast the 400 milliseconds for
    // which the store is held.
    Preferences prefs(path);
    const bool opened = prefs.open();
    // Joined before any check, because returning with a running std::thread would end the whole
    // program, and the thread still uses holder by reference.
    releaser.join();
    QVERIFY2(opened, qPrintable(prefs.errorString()));
    bool ok = false;
    QCOMPARE(prefs.objectForKey(u"Name"_qs, &ok), QCborValue(u"kept"_qs));
    QVERIFY(ok);
}

void TestPreferences::schemaVersion_data()
{
    QTest::addColumn<bool>("fromVersion1");
    QTest::addColumn<bool>("beingWritten");
    // Run on the version-1 store before it is opened.
    QTest::addColumn<QByteArray>("change");
    // No file exists for this row: there is nothing to upgrade, and all tables come with the first
    // write.
    QTest::addRow("new store") << false << false << QByteArray();
    QTest::addRow("version 1") << true << false << QByteArray();
    QTest::addRow("version 1 while another program writes") << true << true << QByteArray();
    // Both are ours, with a table missing or one that is there already: made in place, never set aside.
    QTest::addRow("version 2 without foods") << true << false << QByteArray("PRAGMA user_version = 2;");
    QTest::addRow("version 1 with foods")
        << true << false
        << QByteArray("CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, hidden "
                      "INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;");
    QTest::addRow("version 2")
        << true << false
        << QByteArray("CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, hidden "
                      "INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID; PRAGMA user_version = 2;");
    // Claims version 3 although the file has neither foods nor days, so the version number alone
    // can't decide which tables to make.
    QTest::addRow("version 3 without days") << true << false << QByteArray("PRAGMA user_version = 3;");
    QTest::addRow("version 3")
        << true << false
        << QByteArray("CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, hidden "
                      "INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID; CREATE TABLE days (day TEXT PRIMARY KEY NOT NULL, "
                      "weight REAL, note TEXT) WITHOUT ROWID; PRAGMA user_version = 3;");
}

// A version-1 store, as the program wrote it before table foods, gains the table in one transaction and keeps every
// row byte for byte; where it cannot be written now it is read as it is and upgraded by the first write.
void TestPreferences::schemaVersion()
{
    QFETCH(bool, fromVersion1);
    QFETCH(bool, beingWritten);
    QFETCH(QByteArray, change);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    QList<std::pair<QString, QByteArray>> rows;
    if (fromVersion1) {
        QVERIFY(QFile::copy(QStringLiteral(ND_FIXTURES "/diary-v1.sqlite3"), path));
        // QFile::copy takes over the fixture's permissions, which may be read-only; the store has
        // to be writable to be upgraded.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(userVersion(path), 1);
        if (!change.isEmpty())
            makeDatabase(path, change.constData());
        // Read after the change was applied, so it describes exactly what Preferences is about to
        // find.
        rows = prefsRows(path);
        // Guards the comparisons below, which would hold trivially for a store without rows.
        QVERIFY(rows.size() > 5);
    }

    std::optional<StoreHolder> writer;
    if (beingWritten) {
        writer.emplace(path, StoreHolder::Writing);
        QVERIFY(writer->ok());
    }
    Preferences prefs(path);
    prefs.setBusyTimeout(100);
    QVERIFY(prefs.open());
    QVERIFY(prefs.movedAsidePath().isEmpty());

    // While the other writer is active, open succeeds but changes nothing: version 1, prefs as the
    // only table, and the rows readable as they are.
    if (beingWritten) {
        QCOMPARE(userVersion(path), 1);
        QCOMPARE(tableSql(path), QStringList { currentTables.at(2) });
        QCOMPARE(prefsRows(path), rows);
        QCOMPARE(prefs.rawValueForKey(rows.at(0).first), rows.at(0).second);
        writer.reset();
    } else if (fromVersion1) {
        // Opening alone was enough to upgrade. A new store is left out of this branch because it
        // has nothing on disk before the first write.
        QCOMPARE(userVersion(path), StoreFile::schemaVersion);
        QCOMPARE(tableSql(path), currentTables);
        QCOMPARE(prefsRows(path), rows);
    }
    QVERIFY2(prefs.setObjectForKey(u"new"_qs, u"Added"_qs), qPrintable(prefs.errorString()));
    rows.append({ u"Added"_qs, QCborValue(u"new"_qs).toCbor() });
    // Moves "Added" from the end to its sorted place, since the lists are compared by position.
    std::sort(rows.begin(), rows.end());
    // From here on all rows must agree: new, upgraded at open or upgraded by this write, the store
    // ends with the same version and tables.
    QCOMPARE(userVersion(path), StoreFile::schemaVersion);
    QCOMPARE(tableSql(path), currentTables);
    QCOMPARE(prefsRows(path), rows);

    Preferences reopened(path);
    QVERIFY(reopened.open());
    QVERIFY(reopened.movedAsidePath().isEmpty());
    if (fromVersion1)
        QCOMPARE(reopened.objectForKey(u"RDAs"_qs).toArray().size(), 61);
    QCOMPARE(reopened.objectForKey(u"Added"_qs), QCborValue(u"new"_qs));
}

void TestPreferences::newerVersionLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    // The prefs table is exactly ours, so only the version stands in the way. The number has to
    // lie above StoreFile::schemaVersion for the test to mean anything.
    makeDatabase(path,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE later (x);"
        "INSERT INTO prefs VALUES ('UseP', x'f4');"
        "PRAGMA user_version = 5;");
    const QByteArray bytes = contents(path);

    Preferences prefs(path);
    QVERIFY(!prefs.open());
    QCOMPARE(prefs.openError(), Preferences::OpenError::NewerVersion);
    QVERIFY2(prefs.errorString().contains(u"newer version"), qPrintable(prefs.errorString()));
    QVERIFY(prefs.movedAsidePath().isEmpty());
    // A write after the refused open must not get through either, as it could damage data this
    // program doesn't know.
    QVERIFY(!prefs.setObjectForKey(true, u"UseP"_qs));
    QCOMPARE(contents(path), bytes);
    // The only file in the folder: no copy set aside, and no journal left by looking at it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"diary.sqlite3"_qs });
}

// chmod 000 on the user's own diary: it is left where it is, never taken for a foreign file and moved aside.
void TestPreferences::unreadableByModeLeftInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        Preferences prefs(path);
        QVERIFY(prefs.open());
        QVERIFY(prefs.setObjectForKey(u"kept"_qs, u"Name"_qs));
    }
    // The check will run as "nobody", so that user has to own the files, as a user owns the diary.
    // The folder is opened to all so that moving the file would be possible; otherwise its staying
    // in place would prove nothing.
    if (::geteuid() == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QCOMPARE(::chown(QFile::encodeName(dir.filePath(name)).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);
    // Grants the owner read access just long enough to take the bytes, then returns to mode 0
    // before the check starts.
    const QByteArray bytes = [&] {
        QFile::setPermissions(path, QFile::ReadOwner);
        const QByteArray read = contents(path);
        ::chmod(QFile::encodeName(path).constData(), 0);
        return read;
    }();

    // Reports through numbers because the check may run in a child process, where a failed QVERIFY
    // would not reach the parent's results.
    const int failed = withoutRoot([&path] {
        Preferences prefs(path);
        if (prefs.open())
            return 1;
        if (prefs.openError() != Preferences::OpenError::PermissionDenied)
            return 2;
        if (!prefs.movedAsidePath().isEmpty() || !QFileInfo::exists(path))
            return 3;
        bool ok = true;
        prefs.objectForKey(u"Name"_qs, &ok);
        if (ok)
            return 4;
        // Saving must fail as well; 5 means that it went through.
        return prefs.setObjectForKey(u"new"_qs, u"Name"_qs) ? 5 : 0;
    });
    QCOMPARE(failed, 0);
    QCOMPARE(QDir(dir.path()).entryList({ u"diary.sqlite3.*"_qs }, QDir::Files), QStringList());
    // The store must not have loosened the permissions to get at the file.
    QCOMPARE(mode(path), 0);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(contents(path), bytes);
    Preferences reopened(path);
    QVERIFY(reopened.open());
    // With access restored the old value is back, so the refused write left nothing behind.
    QCOMPARE(reopened.objectForKey(u"Name"_qs), QCborValue(u"kept"_qs));
}

// Creates a QCoreApplication only, so the tests run without a display. The .moc file is included
// below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
