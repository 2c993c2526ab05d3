// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DiaryFile.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"
#include "model/store/StoreReader.h"

#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

// The judge of a diary file, and what it does with a file a writer left half written or one it sets aside.
class TestStoreFile : public QObject
{
    Q_OBJECT

private slots:
    void hotJournalIsRolledBack();
    void moveAsideIsAllOrNothing();
    void readerLeavesNothingForOthers_data();
    void readerLeavesNothingForOthers();
    void everyReaderSaysTheSame_data();
    void everyReaderSaysTheSame();
};

// A store in rollback-journal mode whose writer died in the middle of a transaction that had already spilled pages
// into the file: the journal is hot, and a read-only connection cannot read the store until it is rolled back.
void TestStoreFile::hotJournalIsRolledBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QByteArray file = QFile::encodeName(path);
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(file.constData(), &db), SQLITE_OK);
        QVERIFY(exec(db,
            "PRAGMA journal_mode=DELETE;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, "
            "hidden INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;"
            "PRAGMA user_version = 2;"));
        const QByteArray insert = "INSERT INTO prefs VALUES ('UseP', x'" + QCborValue(false).toCbor().toHex() + "')";
        QVERIFY(exec(db, insert.constData()));
        sqlite3_close(db);
    }
    const pid_t writer = ::fork();
    QVERIFY(writer >= 0);
    if (writer == 0) {
        // A small cache makes the transaction write pages into the file before its commit; then the writer dies.
        sqlite3 *db = nullptr;
        sqlite3_open(file.constData(), &db);
        exec(db, "PRAGMA cache_size=2; BEGIN; UPDATE prefs SET value = x'f5';");
        for (int k = 0; k < 400; ++k) {
            const QByteArray sql = "INSERT INTO prefs VALUES ('" + QByteArray::number(k) + "', zeroblob(4000))";
            exec(db, sql.constData());
        }
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(writer, &status, 0), writer);
    QVERIFY(StoreFile::hasHotJournal(path));

    StoreReader reader(path);
    QVERIFY2(reader.open(), qPrintable(reader.errorString()));
    QVERIFY(!StoreFile::hasHotJournal(path));
    Preferences store(path);
    QVERIFY2(store.open(), qPrintable(store.errorString()));
    QVERIFY(store.movedAsidePath().isEmpty());
    // Every row as it was before the dead transaction.
    QCOMPARE(store.objectForKey(QStringLiteral("UseP")), QCborValue(false));
    QVERIFY(store.rawValueForKey(QStringLiteral("0")).isEmpty());
}

void TestStoreFile::moveAsideIsAllOrNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString target = path + QStringLiteral(".unreadable-1");
    const QStringList suffixes { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") };
    for (const QString &suffix : suffixes) {
        QFile side(path + suffix);
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write(suffix.toUtf8() + "bytes");
    }
    // The journal cannot go where it should (a folder that is not empty holds its name): nothing moves.
    QVERIFY(QDir().mkpath(target + QStringLiteral("-wal/held")));
    QString error;
    QVERIFY(!StoreFile::moveAside(path, target, &error));
    QVERIFY(!error.isEmpty());
    for (const QString &suffix : suffixes)
        QCOMPARE(contents(path + suffix), suffix.toUtf8() + "bytes");
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("-shm")));

    // With the way clear, all three go together.
    QVERIFY(QDir(target + QStringLiteral("-wal")).removeRecursively());
    QVERIFY2(StoreFile::moveAside(path, target, &error), qPrintable(error));
    for (const QString &suffix : suffixes) {
        QVERIFY(!QFileInfo::exists(path + suffix));
        QCOMPARE(contents(target + suffix), suffix.toUtf8() + "bytes");
    }
}

void TestStoreFile::readerLeavesNothingForOthers_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("read");
    QTest::addRow("a diary") << 2 << true;
    QTest::addRow("version 3") << 3 << true;
    QTest::addRow("version 4") << 4 << true;
    QTest::addRow("a newer version") << StoreFile::schemaVersion + 1 << false;
    QTest::addRow("a much newer version") << 9 << false;
    QTest::addRow("another database") << 0 << false;
}

// A store of mode 0644 in WAL mode, with no program beside it: the reader makes nothing others may read, and
// nothing at all beside a store it refuses.
void TestStoreFile::readerLeavesNothingForOthers()
{
    QFETCH(int, version);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        const QByteArray sql = version == 0
            ? QByteArray("PRAGMA journal_mode=WAL; CREATE TABLE notes (body TEXT);")
            : "PRAGMA journal_mode=WAL;"
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
              "CREATE TABLE foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, "
              "hidden INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;"
              "INSERT INTO prefs VALUES ('2024_01_02', x'80');"
              "PRAGMA user_version = "
                + QByteArray::number(version);
        QVERIFY(exec(db, sql.constData()));
        sqlite3_close(db);
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(!StoreFile::hasSideFiles(path));

    StoreReader reader(path);
    QCOMPARE(reader.open(), read);
    if (!read) {
        QVERIFY(!StoreFile::hasSideFiles(path));
        return;
    }
    QList<DayValue> values;
    QVERIFY(reader.dayValues(QDate(), QDate(), values));
    QCOMPARE(values.size(), 1);
    for (const QString &suffix : { QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        const QFileInfo side(path + suffix);
        if (side.exists())
            QCOMPARE(side.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                QFile::Permissions());
    }
}

QTEST_GUILESS_MAIN(TestStoreFile)
void TestStoreFile::everyReaderSaysTheSame_data()
{
    QTest::addColumn<QByteArray>("sql");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<StoreFile::Kind>("kind");
    QTest::addColumn<QString>("reason");
    const QByteArray ours = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";
    QTest::addRow("a newer version") << ours + "PRAGMA user_version = 9;" << QByteArray() << StoreFile::Kind::Newer
                                     << QStringLiteral("it was written by a newer version of the program");
    QTest::addRow("another program's database")
        << QByteArray("CREATE TABLE notes (body TEXT);") << QByteArray() << StoreFile::Kind::Foreign
        << QStringLiteral("it is not a diary of this program");
    QTest::addRow("no database at all") << QByteArray() << QByteArray(4096, 'x') << StoreFile::Kind::Unreadable
                                        << QStringLiteral("it is not a diary of this program");
}

// A file that cannot be the diary is refused in the same words whoever reads it: the export's reader, the merge's
// and the restore's reader of a whole file, and the store when it opens one.
void TestStoreFile::everyReaderSaysTheSame()
{
    QFETCH(QByteArray, sql);
    QFETCH(QByteArray, text);
    QFETCH(StoreFile::Kind, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    if (!sql.isEmpty()) {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        QVERIFY(exec(db, sql.constData()));
        sqlite3_close(db);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QCOMPARE(StoreFile::judge(path, 1000, nullptr), kind);

    DiaryFile whole;
    QVERIFY(whole.read(path));
    QCOMPARE(whole.kind(), kind);
    QVERIFY2(whole.refusal().startsWith(reason), qPrintable(whole.refusal()));
    StoreReader reader(path);
    QVERIFY(!reader.open());
    QVERIFY2(reader.errorString().contains(QStringLiteral(": ") + reason), qPrintable(reader.errorString()));
    if (kind == StoreFile::Kind::Newer) {
        // A file of another program is moved aside instead; one of a newer version stays, and nothing is written.
        Preferences store(path);
        QVERIFY(!store.open());
        QVERIFY2(store.errorString().contains(QStringLiteral(": ") + reason + u'.'), qPrintable(store.errorString()));
        QVERIFY(!store.setRawValueForKey(QByteArray("\xf5"), QStringLiteral("UseP")));
        QVERIFY2(store.errorString().contains(reason), qPrintable(store.errorString()));
    }
}

#include "tst_storefile.moc"
