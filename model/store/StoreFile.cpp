// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/StoreFile.h"

#include "model/store/SqliteStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const char *const StoreFile::sideSuffixes[3] = { "-wal", "-shm", "-journal" };

namespace {

// The layout, step by step; each is safe to run on a store that had it already.
struct Step
{
    int version;
    const char *sql;
};
const Step steps[] = {
    { 1, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID" },
    { 2,
        "CREATE TABLE IF NOT EXISTS foods (name TEXT PRIMARY KEY NOT NULL, xml BLOB NOT NULL, recipe BLOB, "
        "hidden INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID" },
    { 3, "CREATE TABLE IF NOT EXISTS days (day TEXT PRIMARY KEY NOT NULL, weight REAL, note TEXT) WITHOUT ROWID" },
    // Sync: the stamp of each entry's, weight's, note's, own food's and setting's last change, the tombstones of what
    // was removed, and this device's id with its clock. What has no row carries the lowest stamp of this device.
    { 4,
        "CREATE TABLE IF NOT EXISTS sync_entries (day TEXT NOT NULL, name TEXT NOT NULL, wall INTEGER NOT NULL, "
        "counter INTEGER NOT NULL, device TEXT NOT NULL, born_wall INTEGER NOT NULL, born_counter INTEGER NOT NULL, "
        "born_device TEXT NOT NULL, tombstone BLOB, PRIMARY KEY (day, name)) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS sync_values (kind TEXT NOT NULL, key TEXT NOT NULL, wall INTEGER NOT NULL, "
        "counter INTEGER NOT NULL, device TEXT NOT NULL, PRIMARY KEY (kind, key)) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS sync_foods (name TEXT PRIMARY KEY NOT NULL, wall INTEGER NOT NULL, "
        "counter INTEGER NOT NULL, device TEXT NOT NULL, removed INTEGER NOT NULL DEFAULT 0, xml BLOB, recipe BLOB) "
        "WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS sync_device (one INTEGER PRIMARY KEY NOT NULL CHECK (one = 1), "
        "device TEXT NOT NULL, machine TEXT NOT NULL, wall INTEGER NOT NULL, counter INTEGER NOT NULL)" },
};

// The columns each table of ours must have, in order, from the version that brought it.
struct Table
{
    int version;
    const char *name;
    QStringList columns;
};
const QList<Table> &tables()
{
    static const QList<Table> list {
        { 1, "prefs", { QStringLiteral("key"), QStringLiteral("value") } },
        { 2, "foods",
            { QStringLiteral("name"), QStringLiteral("xml"), QStringLiteral("recipe"), QStringLiteral("hidden") } },
        { 3, "days", { QStringLiteral("day"), QStringLiteral("weight"), QStringLiteral("note") } },
        { 4, "sync_entries",
            { QStringLiteral("day"), QStringLiteral("name"), QStringLiteral("wall"), QStringLiteral("counter"),
                QStringLiteral("device"), QStringLiteral("born_wall"), QStringLiteral("born_counter"),
                QStringLiteral("born_device"), QStringLiteral("tombstone") } },
        { 4, "sync_values",
            { QStringLiteral("kind"), QStringLiteral("key"), QStringLiteral("wall"), QStringLiteral("counter"),
                QStringLiteral("device") } },
        { 4, "sync_foods",
            { QStringLiteral("name"), QStringLiteral("wall"), QStringLiteral("counter"), QStringLiteral("device"),
                QStringLiteral("removed"), QStringLiteral("xml"), QStringLiteral("recipe") } },
        { 4, "sync_device",
            { QStringLiteral("one"), QStringLiteral("device"), QStringLiteral("machine"), QStringLiteral("wall"),
                QStringLiteral("counter") } },
    };
    return list;
}

// The column names of a table, in order (none when it does not exist); nullopt when they could not be read.
std::optional<QStringList> columnNames(sqlite3 *db, const char *table, StoreFile::Kind *kind)
{
    SqliteStatement columns(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    if (!columns.ok()) {
        *kind = StoreFile::kindForError(columns.rc());
        return std::nullopt;
    }
    sqlite3_bind_text(columns.get(), 1, table, -1, SQLITE_STATIC);
    QStringList names;
    while (columns.step() == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(columns.get(), 0)));
    if (columns.rc() != SQLITE_DONE) {
        *kind = StoreFile::kindForError(columns.rc());
        return std::nullopt;
    }
    return names;
}

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

StoreFile::Kind StoreFile::kindForError(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Kind::Unreadable;
    default:
        return Kind::Failed;
    }
}

StoreFile::Kind StoreFile::classify(sqlite3 *db)
{
    SqliteStatement version(db, "PRAGMA user_version");
    if (!version.ok() || version.step() != SQLITE_ROW)
        return kindForError(version.rc());
    const qint64 userVersion = sqlite3_column_int64(version.get(), 0);

    SqliteStatement objects(db, "SELECT count(*) FROM sqlite_master");
    if (!objects.ok() || objects.step() != SQLITE_ROW)
        return kindForError(objects.rc());
    if (userVersion == 0 && sqlite3_column_int64(objects.get(), 0) == 0)
        return Kind::Empty;

    bool missing = false;
    for (const Table &table : tables()) {
        Kind failed = Kind::Unreadable;
        const std::optional<QStringList> columns = columnNames(db, table.name, &failed);
        if (!columns)
            return failed;
        // The first table tells a diary from any other database; a later one may be missing (the steps make it),
        // but one of another shape is no table of ours.
        if (columns->isEmpty() && table.version > 1) {
            missing = true;
            continue;
        }
        if (*columns != table.columns)
            return Kind::Foreign;
        if (table.version == 1 && userVersion > schemaVersion)
            return Kind::Newer;
        if (table.version == 1 && userVersion < 1)
            return Kind::Foreign;
    }
    return missing || userVersion < schemaVersion ? Kind::NeedsUpgrade : Kind::Ours;
}

StoreFile::Kind StoreFile::quickCheck(sqlite3 *db, QString *found)
{
    // Random bytes and a text file show up here, at the first read of the header.
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check.ok()) {
        *found = QString::fromUtf8(sqlite3_errmsg(db));
        return (check.rc() & 0xff) == SQLITE_NOTADB ? Kind::Unreadable : Kind::Damaged;
    }
    QStringList faults;
    while (check.step() == SQLITE_ROW && faults.size() < 3)
        faults << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check.get(), 0)));
    if (check.rc() != SQLITE_ROW && check.rc() != SQLITE_DONE)
        faults << QString::fromUtf8(sqlite3_errmsg(db));
    *found
        = faults.isEmpty() ? QCoreApplication::translate("StoreFile", "no answer") : faults.join(QStringLiteral("; "));
    return *found == u"ok" ? Kind::Ours : Kind::Damaged;
}

QString StoreFile::refusal(Kind kind, const QString &found, int version)
{
    switch (kind) {
    case Kind::Ours:
    case Kind::NeedsUpgrade:
    case Kind::Empty:
        return {};
    case Kind::Newer:
        if (version > schemaVersion)
            return tr("it was written by a newer version of the program (version %1; this one reads up to %2)")
                .arg(version)
                .arg(schemaVersion);
        return tr("it was written by a newer version of the program");
    case Kind::Foreign:
        return tr("it is not a diary of this program");
    case Kind::Unreadable:
        return found.isEmpty() ? tr("it is not a diary of this program")
                               : tr("it is not a diary of this program (%1)").arg(found);
    case Kind::Damaged:
        return tr("it fails the database check (%1)").arg(found);
    case Kind::Busy:
    case Kind::Failed:
        break;
    }
    return found.isEmpty() ? tr("it could not be read") : found;
}

bool StoreFile::hasHotJournal(const QString &path)
{
    const QFileInfo journal(path + QStringLiteral("-journal"));
    return journal.isFile() && journal.size() > 0;
}

bool StoreFile::hasSideFiles(const QString &path)
{
    for (const char *suffix : sideSuffixes) {
        const QFileInfo side(path + QLatin1String(suffix));
        if (side.exists() || side.isSymLink())
            return true;
    }
    return false;
}

StoreFile::Kind StoreFile::judge(const QString &path, int busyTimeoutMs, QString *why, bool leaveNothing)
{
    const QByteArray file = QFile::encodeName(path);
    // Without a -wal beside it, nothing the file holds is elsewhere: it can be read as a file no one changes, which
    // takes no locks and makes no -shm.
    const bool untouched = leaveNothing && !hasSideFiles(path);
    const QByteArray name = untouched ? QUrl::fromLocalFile(path).toEncoded() + "?immutable=1" : file;
    auto attempt = [&](int flags) {
        sqlite3 *db = nullptr;
        Kind kind = Kind::Failed;
        int rc = SQLITE_OK;
        if (sqlite3_open_v2(name.constData(), &db, flags | (untouched ? SQLITE_OPEN_URI : 0), nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, busyTimeoutMs);
            // Without the checkpoint on close, so a file that is not ours is left byte for byte.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            kind = classify(db);
            rc = sqlite3_extended_errcode(db);
        } else {
            rc = sqlite3_errcode(db);
            kind = kindForError(rc);
        }
        if (why)
            *why = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return std::pair(kind, rc);
    };
    const auto [kind, rc] = attempt(SQLITE_OPEN_READONLY);
    if (kind != Kind::Failed || (rc & 0xff) != SQLITE_READONLY || !hasHotJournal(path))
        return kind;
    // Only the user's own file is written to: a rollback puts back the pages the dead writer had changed.
    struct stat info;
    if (::stat(file.constData(), &info) != 0 || info.st_uid != ::geteuid() || ::access(file.constData(), W_OK) != 0)
        return kind;
    return attempt(SQLITE_OPEN_READWRITE).first;
}

bool StoreFile::upgrade(sqlite3 *db)
{
    for (const Step &step : steps) {
        if (!exec(db, step.sql))
            return false;
    }
    return exec(db, QByteArray("PRAGMA user_version = " + QByteArray::number(schemaVersion)).constData());
}

bool StoreFile::moveAside(const QString &path, const QString &target, QString *error)
{
    QList<std::pair<QByteArray, QByteArray>> moves { { QFile::encodeName(path), QFile::encodeName(target) } };
    for (const char *suffix : sideSuffixes) {
        const QString from = path + QLatin1String(suffix);
        if (QFileInfo::exists(from) || QFileInfo(from).isSymLink())
            moves.append({ QFile::encodeName(from), QFile::encodeName(target + QLatin1String(suffix)) });
    }
    // The side files first and the store last: should one rename fail, those done are undone, and all stays.
    for (qsizetype k = moves.size() - 1; k >= 0; --k) {
        if (::rename(moves[k].first.constData(), moves[k].second.constData()) == 0)
            continue;
        const int saved = errno;
        for (qsizetype done = moves.size() - 1; done > k; --done)
            ::rename(moves[done].second.constData(), moves[done].first.constData());
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(saved));
        return false;
    }
    return true;
}

namespace {

// Where a write to the path lands: links followed, even to a file that does not exist yet, and the folder made
// canonical. A missing file has no canonical path of its own, and its name is all a journal-to-be has.
QString landingPlace(const QString &path)
{
    QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = QDir::cleanPath(info.symLinkTarget());
    }
    const QFileInfo info(target);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? target : QDir::cleanPath(folder + u'/' + info.fileName());
}

} // namespace

// The running program's lock and socket lie beside the diary, and keep a second program off it.
bool StoreFile::isPartOfStore(const QString &path, const QString &store)
{
    const QString target = landingPlace(path);
    for (const char *suffix : { "", "-wal", "-shm", "-journal" }) {
        if (landingPlace(store + QLatin1String(suffix)) == target)
            return true;
    }
    const QString folder = QFileInfo(store).absolutePath();
    for (const char *name : { "/diary.lock", "/diary.socket" }) {
        if (landingPlace(folder + QLatin1String(name)) == target)
            return true;
    }
    const QString backups = landingPlace(folder + QStringLiteral("/backups"));
    return target == backups || target.startsWith(backups + u'/');
}
