// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/Preferences.h"

#include "model/base/CborItem.h"
#include "model/store/SqliteStatement.h"
#include "model/store/StoreFile.h"
#include "model/store/SyncStamps.h"

#include <QCborArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = StoreFile::Kind;

// Only success or failure comes back. A caller that wants the reason reads sqlite3_errmsg on the
// same connection before another call replaces it.
bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call. This is needed because utf8 is gone
// when the function returns, before the statement is stepped.
void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindBlob(sqlite3_stmt *statement, int index, const QByteArray &bytes)
{
    // A null pointer would bind SQL NULL, which the NOT NULL columns refuse.
    if (bytes.isEmpty())
        sqlite3_bind_zeroblob(statement, index, 0);
    else
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// Reads the digits one by one instead of converting them, so a number of any length cannot
// overflow. " -07" skips the space and the sign, passes the 0 and is true at the 7. "0.5" stops at
// the point with only a zero seen and is false, as is a text with no leading digits.
bool leadingIntegerIsNonZero(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (text[i] != u'0')
            return true;
    }
    return false;
}

// fdatasync through a descriptor of its own: SQLite keeps its file handle to itself.
void syncFile(const QByteArray &path)
{
    // A read-only descriptor is enough here, since the sync acts on the file's data and not on
    // what this descriptor wrote.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::close(fd);
    }
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Constructing touches no file. open() judges the file, and the SQLite connection itself is made
// later by connect(), on the first read or write that needs it, then shared by both.
Preferences::Preferences(QString path)
    : m_path(std::move(path))
{
}

Preferences::~Preferences()
{
    disconnect();
}

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/diary.sqlite3"_qs;
}

// May be called again: state from an earlier open is dropped first. On success the store is
// usable, but a connection need not exist yet.
bool Preferences::open()
{
    // The old connection must go before the file is judged, because the file may be renamed below
    // and a live handle would follow it to its new name.
    disconnect();
    m_cache.clear();
    m_movedAside.clear();
    m_lastError.clear();
    m_openError = OpenError::None;
    m_blocked = false;
    m_blockedReason.clear();

    const QFileInfo info(m_path);
    // A missing or zero-byte file counts as a new store and is left untouched. The tables come
    // with the first write.
    if (!info.exists() || (info.isFile() && info.size() == 0))
        return true;

    // Anything at the path that is not a regular file, such as a folder, keeps this value and is
    // moved aside like an unreadable store.
    Kind kind = Kind::Unreadable;
    QString why;
    if (info.isFile()) {
        const QByteArray file = QFile::encodeName(m_path);
        // The user's own diary behind a wrong mode is still the user's diary: it is not moved aside as foreign.
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        // Only a refusal of permission ends here. Other failures to open fall through to judge(),
        // which sorts them into a kind.
        if (fd < 0 && (errno == EACCES || errno == EPERM))
            return openFailed(OpenError::PermissionDenied,
                Preferences::tr("Could not open %1: %2. The file was left as it is.").arg(m_path, systemError(errno)));
        if (fd >= 0)
            ::close(fd);
        kind = StoreFile::judge(m_path, m_busyTimeoutMs, &why);
    }

    // Busy and Failed leave m_blocked false, so later reads and writes try the file again. Newer
    // sets it, which shuts the store until the next open().
    switch (kind) {
    case Kind::Ours:
    case Kind::Empty:
        return true;
    case Kind::NeedsUpgrade:
        // One transaction that only adds what is missing; should it fail (a read-only or full disk), the store is read
        // as it is and the first write that goes through upgrades it.
        m_needsUpgrade = true;
        // With no rows the call still runs a whole transaction, and transact() does the upgrade
        // inside it before the body runs.
        write({});
        m_lastError.clear();
        return true;
    case Kind::Busy:
        return openFailed(
            OpenError::Busy, Preferences::tr("Could not open %1: the store is in use by another program").arg(m_path));
    case Kind::Failed:
        return openFailed(OpenError::ReadFailed, Preferences::tr("Could not read %1: %2").arg(m_path, why));
    case Kind::Newer:
        m_blocked = true;
        m_blockedReason = StoreFile::refusal(kind);
        return openFailed(OpenError::NewerVersion,
            Preferences::tr("Could not open %1: %2. The file was left as it is.").arg(m_path, m_blockedReason));
    case Kind::Foreign:
        return moveAside(u"other-schema"_qs, kind);
    case Kind::Unreadable:
    case Kind::Damaged:
        return moveAside(u"unreadable"_qs, kind);
    }
    // Reached only by a value outside the listed kinds. Each case above returns on its own.
    return false;
}

// Returns false so that open() and moveAside() can record the reason and leave in one statement.
bool Preferences::openFailed(OpenError error, const QString &message)
{
    m_openError = error;
    m_lastError = message;
    return false;
}

// Renames the file next to where it was, so the path is free for a new store. True means open()
// may go on as if no file had existed.
bool Preferences::moveAside(const QString &reason, StoreFile::Kind kind)
{
    const QString base = m_path + u'.' + reason + u'-' + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_qs);
    // The side files count too. SQLite finds a journal by the database's name, so one left beside
    // the new name would be taken for part of the file moved there.
    auto taken = [](const QString &candidate) {
        return QFileInfo::exists(candidate) || QFileInfo::exists(candidate + u"-wal"_qs)
            || QFileInfo::exists(candidate + u"-shm"_qs) || QFileInfo::exists(candidate + u"-journal"_qs);
    };
    QString target = base;
    // The first clash gives the name the ending -2, the next -3, until neither the file nor a side
    // file of that name exists.
    for (int n = 2; taken(target); ++n)
        target = base + u'-' + QString::number(n);

    QString why;
    if (!StoreFile::moveAside(m_path, target, &why)) {
        // From here reads find no store and writes are refused, so the file that could not be
        // moved is not written over.
        m_blocked = true;
        m_blockedReason = Preferences::tr("%1 and could not be moved aside").arg(StoreFile::refusal(kind));
        return openFailed(OpenError::Blocked,
            Preferences::tr("Could not open %1: %2: %3. The file and its journal were left as they are.")
                .arg(m_path, m_blockedReason, why));
    }
    m_movedAside = target;
    return true;
}

// The one place a connection is made. m_db is set only after the file has proved to be a diary, so
// a failed call leaves it null and the next call starts afresh. It is const, with mutable members,
// so that reads can open the store on demand.
Preferences::Connection Preferences::connect(Connect mode, QString *error) const
{
    // An open connection serves both modes. The busy timeout it was given may belong to the other
    // mode, so transact() and storedBytes() set their own again.
    if (m_db)
        return Connection::Open;
    // Reads of a blocked store therefore answer with defaults and report no error. Writes are
    // turned away earlier, in ensureOpenForWriting().
    if (m_blocked)
        return Connection::NoStore;
    const QFileInfo info(m_path);
    // Reading does not turn an empty file into a store. Writing goes on, because its first
    // transaction creates the tables.
    if (mode == Connect::ForReading && (!info.exists() || info.size() == 0))
        return Connection::NoStore;

    const QByteArray file = QFile::encodeName(m_path);
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE the file must exist already, which ensureOpenForWriting() sees
    // to. For a write-protected file SQLite falls back to a read-only connection instead of
    // failing.
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite hands back a handle even when opening fails, unless it had no memory for one. The
        // message belongs to that handle, so it is copied before the close.
        if (error)
            *error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return Connection::Failed;
    }
    sqlite3_busy_timeout(db, mode == Connect::ForReading ? readBusyTimeout() : m_busyTimeoutMs);
    // A file of no pages has nothing to keep safe while it turns into a WAL store: its first transaction would
    // otherwise be two, the switch through a rollback journal costing four syncs of its own. Only the header of the
    // switch must be on disk before the first commit, or a store emptied by a power cut would drop its log.
    const bool noPages = mode == Connect::ForWriting && QFileInfo(m_path).size() == 0;
    // The order matters: syncing is off only for the switch to WAL, then the header is synced by
    // hand, and FULL is set below before any transaction runs.
    if (noPages) {
        exec(db, "PRAGMA synchronous=OFF");
        exec(db, "PRAGMA journal_mode=WAL");
        syncFile(file);
    } else {
        exec(db, "PRAGMA journal_mode=WAL");
    }
    // The diary must survive a power cut: every commit reaches the disk before it returns.
    exec(db, "PRAGMA synchronous=FULL");

    // The file is classified on every new connection and not only in open(), since another program
    // may have replaced or upgraded it in between.
    const Kind kind = StoreFile::classify(db);
    if (!StoreFile::isDiary(kind)) {
        if (error)
            *error = StoreFile::refusal(kind, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close_v2(db);
        return Connection::Failed;
    }
    m_db = db;
    // Both flags come from the file as it is now, so values left from an earlier connection cannot
    // outlive a reconnect.
    m_needsSchema = kind == Kind::Empty;
    m_needsUpgrade = kind == Kind::NeedsUpgrade;
    return Connection::Open;
}

void Preferences::disconnect() const
{
    // Closing a null handle does nothing, so this may be called with no connection open.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Makes sure that m_db can be written to, creating the folder and the file where needed. On false,
// m_lastError holds the reason.
bool Preferences::ensureOpenForWriting()
{
    if (m_blocked) {
        m_lastError = Preferences::tr("Could not save to %1: %2").arg(m_path, m_blockedReason);
        return false;
    }
    // A store opened read-only may have become writable since.
    if (m_db && sqlite3_db_readonly(m_db, "main") == 1)
        disconnect();
    if (m_db)
        return true;

    auto fail = [this](const QString &why) {
        m_lastError = Preferences::tr("Could not save to %1: %2").arg(m_path, why);
        return false;
    };

    // Missing parents are created with the usual permissions. Only the last folder, which holds
    // the diary, is restricted to its owner.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        const QByteArray name = QFile::encodeName(folder);
        // EEXIST is no failure: another process may have created the folder since the check above.
        // A parent that could not be created shows up here as the error of this call.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return fail(Preferences::tr("could not create the folder %1: %2").arg(folder, systemError(errno)));
        ::chmod(name.constData(), 0700);
    }
    if (!QFileInfo::exists(m_path)) {
        // The file is created here and not by SQLite so that it is private from its first moment.
        // O_EXCL leaves a file that appeared meanwhile alone, and its EEXIST is accepted for the
        // same reason.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return fail(systemError(errno));
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
    }
    QString error;
    if (connect(Connect::ForWriting, &error) != Connection::Open)
        return fail(error);
    // A new connection may create new side files, so their permissions are set again after its
    // next commit.
    m_permissionsChecked = false;
    return true;
}

// All writes in this class pass through here. The order is hook, connection, lock, schema, body,
// commit. The flags and the after-commit hook follow only once the commit has succeeded, and any
// failure rolls back and drops the connection.
bool Preferences::transact(const std::function<bool(sqlite3 *)> &body, Commit commit)
{
    // Runs before the connection is made and the lock taken, and also when the write then fails.
    if (m_beforeWrite)
        m_beforeWrite();
    if (!ensureOpenForWriting())
        return false;
    // A read on this same connection may have set the wait to zero after an earlier failure. A
    // write gets the full wait.
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);

    auto fail = [this]() {
        // The message is copied first because the rollback and the close would replace or destroy
        // it.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        // Autocommit is on when no transaction is open: BEGIN itself failed, or SQLite has already
        // rolled back after the error. A ROLLBACK would then be an error of its own.
        if (!sqlite3_get_autocommit(m_db))
            exec(m_db, "ROLLBACK");
        // After an I/O error the connection may be unusable; the next write opens a fresh one.
        disconnect();
        m_lastError = Preferences::tr("Could not save to %1: %2").arg(m_path, message);
        return false;
    };

    // A new store's tables and an upgrade are always synced. In a WAL store, NORMAL leaves the log's sync to the next
    // synced commit or checkpoint.
    const bool unsynced = commit == Commit::Unsynced && !m_needsSchema && !m_needsUpgrade;
    // Set outside the transaction, since SQLite does not change this level inside one. The guard
    // below puts FULL back after the commit for the same reason.
    if (unsynced)
        exec(m_db, "PRAGMA synchronous=NORMAL");
    // Covers every way out. After a failure the connection is already gone and m_db is null, so
    // there is nothing to restore.
    const auto synced = qScopeGuard([this, unsynced] {
        if (unsynced && m_db)
            exec(m_db, "PRAGMA synchronous=FULL");
    });
    // Cleared before the body, which may set it to keep m_afterCommit from being called.
    m_quietCommit = false;
    // IMMEDIATE takes the write lock at once, so a busy store makes the wait happen here, before
    // any work. A plain BEGIN would start as a reader and could be refused at its first write.
    if (!exec(m_db, "BEGIN IMMEDIATE"))
        return fail();
    // In the same transaction as the body, so a failed first write leaves neither tables without
    // data nor a half-done upgrade.
    if ((m_needsSchema || m_needsUpgrade) && !StoreFile::upgrade(m_db))
        return fail();
    if (!body(m_db) || !exec(m_db, "COMMIT"))
        return fail();

    // Cleared only after COMMIT. A rolled-back upgrade is still owed, and the next write must do
    // it.
    m_needsSchema = false;
    m_needsUpgrade = false;
    // The log and its index exist only once the store has been used, so this waits for the first
    // commit on a connection and is then skipped.
    if (!m_permissionsChecked) {
        for (const char *suffix : { "-wal", "-shm" })
            ::chmod(QFile::encodeName(m_path + QLatin1String(suffix)).constData(), 0600);
        m_permissionsChecked = true;
    }
    m_lastError.clear();
    if (m_afterCommit && !m_quietCommit)
        m_afterCommit();
    return true;
}

// Worked out once and kept. While the file does not exist the result stays empty and is not
// remembered, so a later call tries again.
const QString &Preferences::machine() const
{
    if (m_machine.isEmpty() && QFileInfo::exists(m_path))
        m_machine = SyncStamps::machineOf(m_path);
    return m_machine;
}

// Stores the rows and their sync stamps together. If a key occurs twice, the last value wins in
// the table and in the cache alike.
bool Preferences::write(const QList<std::pair<QString, QByteArray>> &rows, Commit commit)
{
    const bool written = transact(
        [this, &rows](sqlite3 *db) {
            SyncStamps::Change change(db, machine(), m_wallClock);
            QStringList keys;
            keys.reserve(rows.size());
            for (const auto &row : rows)
                keys.append(row.first);
            SqliteStatement insert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
            // The keys are noted before any row changes, and stamp() comes after the last one. The
            // other writers keep the same order.
            if (!insert.ok() || !change.noteKeys(keys))
                return false;
            for (const auto &[key, bytes] : rows) {
                bindText(insert.get(), 1, key);
                bindBlob(insert.get(), 2, bytes);
                if (insert.step() != SQLITE_DONE)
                    return false;
                // A stepped statement must be reset before it takes new values. Both parameters
                // are bound again in every round, so clearing them is not needed.
                sqlite3_reset(insert.get());
            }
            return change.stamp();
        },
        commit);
    // The cache follows the file only after the commit, so a failed write cannot be read back as
    // if it had been stored.
    if (written) {
        for (const auto &[key, bytes] : rows)
            m_cache.insert(key, bytes);
    }
    return written;
}

// A store without the file or the table gives no rows and counts as success. If reading fails
// midway, the rows already passed to the callback stay with the caller, so only *ok tells a
// partial list from a whole one.
bool Preferences::readRows(const char *sql, Table table, const QStringList &parameters,
    const std::function<void(const SqliteStatement &)> &row, bool *ok) const
{
    auto failed = [this, ok](const QString &why) {
        m_lastError = Preferences::tr("Could not read %1: %2").arg(m_path, why);
        if (ok)
            *ok = false;
        return false;
    };
    if (ok)
        *ok = true;
    QString error;
    switch (connect(Connect::ForReading, &error)) {
    case Connection::Open:
        break;
    case Connection::NoStore:
        return true;
    case Connection::Failed:
        return failed(error);
    }
    // A new store has no tables yet; one not upgraded yet may lack a later table.
    if (m_needsSchema)
        return true;
    // Table prefs is in version 1 already, so only the other tables are looked for. The check has
    // three outcomes: present, absent, or could not be found out, and only the last is an error.
    if (m_needsUpgrade && table != Table::Prefs) {
        const std::optional<bool> exists = SqliteStatement::hasTable(m_db, table == Table::Foods ? "foods" : "days");
        if (!exists)
            return failed(QString::fromUtf8(sqlite3_errmsg(m_db)));
        if (!*exists)
            return true;
    }
    SqliteStatement select(m_db, sql);
    if (!select.ok())
        return failed(QString::fromUtf8(sqlite3_errmsg(m_db)));
    // SQLite numbers parameters from 1, so parameters[0] goes to ?1.
    for (int k = 0; k < parameters.size(); ++k)
        bindText(select.get(), k + 1, parameters[k]);
    while (select.step() == SQLITE_ROW)
        row(select);
    // The loop ends at anything that is not a row. Only SQLITE_DONE means the end of the result;
    // any other code is a read that broke off.
    if (select.rc() != SQLITE_DONE)
        return failed(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return true;
}

// Reads by position, so the columns must come in the order of selectAll.
Preferences::FoodRow Preferences::FoodRow::of(const SqliteStatement &select)
{
    FoodRow row;
    row.name = select.text(0);
    row.xml = select.blob(1);
    // NULL and an empty blob differ here: NULL is a food without a recipe. bindBlob() keeps the
    // difference when writing by storing empty bytes as a zero-length blob.
    if (!select.isNull(2))
        row.recipe = select.blob(2);
    row.hidden = sqlite3_column_int64(select.get(), 3) != 0;
    return row;
}

QList<Preferences::FoodRow> Preferences::foodRows(bool *ok) const
{
    QList<FoodRow> rows;
    readRows(
        FoodRow::selectAll, Table::Foods, {},
        [&rows](const SqliteStatement &select) { rows.append(FoodRow::of(select)); }, ok);
    return rows;
}

// Renaming "Rye" to "Rye bread" notes both names, deletes "Rye" and inserts "Rye bread". If "Rye
// bread" is already taken, the insert fails and the rollback brings "Rye" back.
bool Preferences::setFoodRow(const FoodRow &row, const QString &replacing)
{
    return transact([&](sqlite3 *db) {
        SyncStamps::Change change(db, machine(), m_wallClock);
        // A rename changes two names, one that goes and one that comes, so both are noted for
        // sync.
        if (!change.noteFoods(replacing.isEmpty() ? QStringList { row.name } : QStringList { row.name, replacing }))
            return false;
        if (!replacing.isEmpty() && replacing != row.name) {
            SqliteStatement remove(db, "DELETE FROM foods WHERE name = ?1");
            bindText(remove.get(), 1, replacing);
            if (!remove.ok() || remove.step() != SQLITE_DONE)
                return false;
        }
        // Only the row's own name is replaced: a new or renamed food never overwrites another.
        SqliteStatement insert(db,
            replacing == row.name ? "INSERT OR REPLACE INTO foods (name, xml, recipe, hidden) VALUES (?1, ?2, ?3, ?4)"
                                  : "INSERT INTO foods (name, xml, recipe, hidden) VALUES (?1, ?2, ?3, ?4)");
        if (!insert.ok())
            return false;
        bindText(insert.get(), 1, row.name);
        bindBlob(insert.get(), 2, row.xml);
        if (row.recipe)
            bindBlob(insert.get(), 3, *row.recipe);
        else
            sqlite3_bind_null(insert.get(), 3);
        sqlite3_bind_int(insert.get(), 4, row.hidden ? 1 : 0);
        return insert.step() == SQLITE_DONE && change.stamp();
    });
}

// Prepares its statements once and runs them for all rows under a single commit. Removals come
// before additions, so a food can be replaced by listing its name in both.
bool Preferences::writeBatch(const Batch &batch, const BatchProgress &progress)
{
    const qsizetype total = batch.size();
    qsizetype done = 0;
    // Reports at rows 256, 512 and so on. With 600 rows the hook hears 256, 512 and lastly 600,
    // from the call before the commit. Without a hook nothing is counted and the answer is true.
    const auto step = [&] { return !progress || ++done % 256 != 0 || progress(done, total); };
    const bool written = transact([&](sqlite3 *db) {
        SqliteStatement remove(db, "DELETE FROM foods WHERE name = ?1");
        SqliteStatement addFood(db, "INSERT INTO foods (name, xml, recipe, hidden) VALUES (?1, ?2, ?3, ?4)");
        SqliteStatement setValue(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
        SqliteStatement setDay(db, "INSERT OR REPLACE INTO days (day, weight, note) VALUES (?1, ?2, ?3)");
        SqliteStatement removeDay(db, "DELETE FROM days WHERE day = ?1");
        if (!remove.ok() || !addFood.ok() || !setValue.ok() || !setDay.ok() || !removeDay.ok())
            return false;
        SyncStamps::Change change(db, machine(), m_wallClock);
        // Removed and added foods share one list, so a name that is replaced stands in it twice.
        QStringList foods = batch.removedFoods;
        QStringList keys;
        QStringList days;
        for (const FoodRow &row : batch.addedFoods)
            foods.append(row.name);
        for (const auto &value : batch.values)
            keys.append(value.first);
        for (const DayRow &row : batch.dayRows)
            days.append(row.day);
        if (!change.noteFoods(foods) || !change.noteKeys(keys) || !change.noteDays(days))
            return false;
        // Returns false for a failed row and for a stop asked by the hook alike; both roll the
        // batch back. Clearing the bindings matters because recipe, weight and note are bound only
        // when present. Otherwise a food without a recipe would be stored with that of the row
        // before it.
        const auto run = [&](SqliteStatement &statement) {
            const bool ok = statement.step() == SQLITE_DONE;
            sqlite3_reset(statement.get());
            sqlite3_clear_bindings(statement.get());
            return ok && step();
        };
        for (const QString &name : batch.removedFoods) {
            bindText(remove.get(), 1, name);
            if (!run(remove))
                return false;
        }
        for (const FoodRow &row : batch.addedFoods) {
            bindText(addFood.get(), 1, row.name);
            bindBlob(addFood.get(), 2, row.xml);
            if (row.recipe)
                bindBlob(addFood.get(), 3, *row.recipe);
            sqlite3_bind_int(addFood.get(), 4, row.hidden ? 1 : 0);
            if (!run(addFood))
                return false;
        }
        for (const auto &[key, value] : batch.values) {
            bindText(setValue.get(), 1, key);
            bindBlob(setValue.get(), 2, value.toCbor());
            if (!run(setValue))
                return false;
        }
        for (const DayRow &row : batch.dayRows) {
            // Both statements take the day as ?1, so it is bound in common and the other values
            // only for a row that is kept.
            SqliteStatement &statement = row.isEmpty() ? removeDay : setDay;
            bindText(statement.get(), 1, row.day);
            if (!row.isEmpty()) {
                if (row.weight)
                    sqlite3_bind_double(statement.get(), 2, double(*row.weight));
                if (!row.note.isEmpty())
                    bindText(statement.get(), 3, row.note);
            }
            if (!run(statement))
                return false;
        }
        if (!change.stamp())
            return false;
        // The last word before the commit: a batch stopped now, however short, leaves the store as it was.
        return !progress || progress(done, total);
    });
    // Encodes the values again for the cache, and only once the commit has gone through.
    if (written) {
        for (const auto &[key, value] : batch.values)
            m_cache.insert(key, value.toCbor());
    }
    return written;
}

// A name that is not in the table is no error: the delete then matches nothing, and the call still
// succeeds and stamps.
bool Preferences::removeFoodRow(const QString &name)
{
    return transact([&](sqlite3 *db) {
        SyncStamps::Change change(db, machine(), m_wallClock);
        SqliteStatement remove(db, "DELETE FROM foods WHERE name = ?1");
        bindText(remove.get(), 1, name);
        return change.noteFoods({ name }) && remove.ok() && remove.step() == SQLITE_DONE && change.stamp();
    });
}

// Changes the one column and leaves xml and recipe alone. As with a removal, a name that matches
// no row still succeeds.
bool Preferences::setFoodHidden(const QString &name, bool hidden)
{
    return transact([&](sqlite3 *db) {
        SyncStamps::Change change(db, machine(), m_wallClock);
        SqliteStatement update(db, "UPDATE foods SET hidden = ?2 WHERE name = ?1");
        bindText(update.get(), 1, name);
        sqlite3_bind_int(update.get(), 2, hidden ? 1 : 0);
        return change.noteFoods({ name }) && update.ok() && update.step() == SQLITE_DONE && change.stamp();
    });
}

Preferences::DayRow Preferences::DayRow::of(const SqliteStatement &select)
{
    DayRow row;
    row.day = select.text(0);
    // Weights are written as a double made from a float, which is exact, so narrowing gives back
    // the same float.
    if (!select.isNull(1))
        row.weight = float(sqlite3_column_double(select.get(), 1));
    if (!select.isNull(2))
        row.note = select.text(2);
    return row;
}

QList<Preferences::DayRow> Preferences::dayRows(bool *ok) const
{
    QList<DayRow> rows;
    readRows(
        "SELECT day, weight, note FROM days ORDER BY day", Table::Days, {},
        [&rows](const SqliteStatement &select) { rows.append(DayRow::of(select)); }, ok);
    return rows;
}

// The day is noted before the choice between delete and insert, so a removal is stamped for sync
// like a change.
bool Preferences::setDayRow(const DayRow &row)
{
    return transact([&](sqlite3 *db) {
        SyncStamps::Change change(db, machine(), m_wallClock);
        if (!change.noteDays({ row.day }))
            return false;
        if (row.isEmpty()) {
            SqliteStatement remove(db, "DELETE FROM days WHERE day = ?1");
            bindText(remove.get(), 1, row.day);
            return remove.ok() && remove.step() == SQLITE_DONE && change.stamp();
        }
        SqliteStatement insert(db, "INSERT OR REPLACE INTO days (day, weight, note) VALUES (?1, ?2, ?3)");
        if (!insert.ok())
            return false;
        bindText(insert.get(), 1, row.day);
        if (row.weight)
            sqlite3_bind_double(insert.get(), 2, double(*row.weight));
        else
            sqlite3_bind_null(insert.get(), 2);
        // An empty note is stored as NULL and DayRow::of() reads NULL as empty, so the two are one
        // state.
        if (row.note.isEmpty())
            sqlite3_bind_null(insert.get(), 3);
        else
            bindText(insert.get(), 3, row.note);
        return insert.step() == SQLITE_DONE && change.stamp();
    });
}

// Reads the table directly and neither uses nor fills the cache. When from sorts after to, the
// result is empty.
QList<std::pair<QString, QByteArray>> Preferences::rawValuesInRange(
    const QString &from, const QString &to, bool *ok) const
{
    QList<std::pair<QString, QByteArray>> values;
    readRows(
        "SELECT key, value FROM prefs WHERE key >= ?1 AND key <= ?2 ORDER BY key", Table::Prefs, { from, to },
        [&values](const SqliteStatement &select) {
            values.append({ select.text(0), select.blob(1) });
        },
        ok);
    return values;
}

// The base of all single-key reads. Bytes mean a stored value, nullopt with *ok true means none,
// and nullopt with *ok false means the store could not be read. Only the first two are cached.
std::optional<QByteArray> Preferences::storedBytes(const QString &key, bool *ok) const
{
    auto failed = [this, ok](const QString &why) -> std::optional<QByteArray> {
        m_lastError = Preferences::tr("Could not read %1: %2").arg(m_path, why);
        // Starts the period in which readBusyTimeout() lets further reads fail without waiting.
        m_readFailure.start();
        if (ok)
            *ok = false;
        return std::nullopt;
    };
    if (ok)
        *ok = true;
    // A hit may itself hold nullopt, for a key known to be absent. It is answered without the
    // file, so it succeeds even while the store is busy.
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd())
        return *cached;
    QString error;
    switch (connect(Connect::ForReading, &error)) {
    case Connection::Open:
        break;
    case Connection::NoStore:
        return std::nullopt;
    case Connection::Failed:
        return failed(error);
    }
    if (m_needsSchema) {
        // Remembering the absence is sound because a later write() or writeBatch() puts its own
        // bytes over this entry.
        m_cache.insert(key, std::nullopt);
        return std::nullopt;
    }

    // Set for each query, because the connection may still carry the wait of an earlier write or
    // read.
    sqlite3_busy_timeout(m_db, readBusyTimeout());
    SqliteStatement select(m_db, "SELECT value FROM prefs WHERE key = ?1");
    if (!select.ok())
        return failed(QString::fromUtf8(sqlite3_errmsg(m_db)));
    const QByteArray utf8 = key.toUtf8();
    sqlite3_bind_text(select.get(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    std::optional<QByteArray> result;
    switch (select.step()) {
    case SQLITE_ROW:
        result = select.blob(0);
        break;
    case SQLITE_DONE:
        break;
    default:
        // A failed read is not remembered: the next one tries again.
        return failed(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    // The store answers again, so the next read that meets a lock gets the full wait.
    m_readFailure.invalidate();
    m_cache.insert(key, result);
    return result;
}

// After a failure at 0 s, a read at 1 s does not wait. If it fails too, storedBytes() restarts the
// timer and the period runs to 4 s. A read after that waits m_busyTimeoutMs again.
int Preferences::readBusyTimeout() const
{
    // Once a read has waited in vain, those right after it (a repaint asks for many values) fail at once rather than
    // each holding the window up as long again.
    return m_readFailure.isValid() && !m_readFailure.hasExpired(3000) ? 0 : m_busyTimeoutMs;
}

// Adds to the defaults already registered. A key given again takes the new value, and the others
// stay.
void Preferences::registerDefaults(const QCborMap &defaults)
{
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        // Only a text key can be asked for.
        if (it.key().isString())
            m_defaults.insert(it.key().toString(), it.value());
    }
}

QCborValue Preferences::objectForKey(const QString &key, bool *ok) const
{
    if (const std::optional<QByteArray> bytes = storedBytes(key, ok)) {
        // Bytes that do not decode fall through to the default while *ok stays true, since the
        // read itself worked.
        if (std::optional<QCborValue> value = CborItem::decode(*bytes))
            return *value;
    }
    return m_defaults.value(key);
}

bool Preferences::boolForKey(const QString &key, bool *ok) const
{
    const std::optional<QByteArray> bytes = storedBytes(key, ok);
    // A switch is stored as CBOR's true or false, a byte of its own: the tables ask for one per cell they show, and
    // it is read without a decoder.
    if (bytes && bytes->size() == 1 && (uchar(bytes->front()) == 0xf5 || uchar(bytes->front()) == 0xf4))
        return uchar(bytes->front()) == 0xf5;
    // Reached by other values, and by a key with no stored bytes. The default stands in when
    // nothing is stored or it does not decode.
    const std::optional<QCborValue> stored = bytes ? CborItem::decode(*bytes) : std::nullopt;
    const QCborValue value = stored ? *stored : m_defaults.value(key);
    switch (value.type()) {
    case QCborValue::True:
        return true;
    case QCborValue::Integer:
        return value.toInteger() != 0;
    case QCborValue::Double:
        return value.toDouble() != 0.0;
    case QCborValue::String: {
        const QString text = value.toString();
        if (text == u"YES" || text.compare(u"true", Qt::CaseInsensitive) == 0
            || text.compare(u"yes", Qt::CaseInsensitive) == 0)
            return true;
        // Other texts count by their leading number: "1" and "12 items" are true, "0" and "no" are
        // false.
        return leadingIntegerIsNonZero(text);
    }
    default:
        return false;
    }
}

std::optional<QList<float>> Preferences::floatArrayForKey(const QString &key, qsizetype count, bool *ok) const
{
    return floatArrayOf(objectForKey(key, ok), count);
}

// With count 4, the list [1, "x", 1e300] gives 1, 0, 0, 0: the text is no number, the third is
// beyond a float, and the fourth is missing. The count must not be negative.
std::optional<QList<float>> Preferences::floatArrayOf(const QCborValue &stored, qsizetype count)
{
    if (!stored.isArray())
        return std::nullopt;
    const QCborArray list = stored.toArray();
    QList<float> values(count, 0.0f);
    for (qsizetype k = 0; k < list.size() && k < count; ++k) {
        const QCborValue entry = list.at(k);
        double value = 0.0;
        if (entry.isDouble() || entry.isInteger())
            value = entry.toDouble();
        // The range is checked before the cast, because converting a double that a float cannot
        // hold is undefined in C++.
        values[k] = std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max()) ? float(value)
                                                                                                          : 0.0f;
    }
    return values;
}

QDateTime Preferences::dateForKey(const QString &key, bool *ok) const
{
    const QCborValue value = objectForKey(key, ok);
    if (value.isDateTime())
        return value.toDateTime();
    // Covers a value still held as a tag, and only whole seconds. Anything else gives an invalid
    // date.
    if (value.isTag() && value.tag() == QCborKnownTags::UnixTime_t && value.taggedValue().isInteger())
        return QDateTime::fromSecsSinceEpoch(value.taggedValue().toInteger());
    return {};
}

// Empty bytes can mean an empty value, no value or a failed read. Only *ok sets the last apart.
QByteArray Preferences::rawValueForKey(const QString &key, bool *ok) const
{
    return storedBytes(key, ok).value_or(QByteArray());
}

bool Preferences::setObjectForKey(const QCborValue &value, const QString &key)
{
    return write({ { key, value.toCbor() } });
}

bool Preferences::setObjectsForKeys(const QList<std::pair<QString, QCborValue>> &values)
{
    return setObjectsForKeys(values, Commit::Synced);
}

// Encodes before the transaction begins, so the write lock is not held for it, and the table and
// the cache get the same bytes.
bool Preferences::setObjectsForKeys(const QList<std::pair<QString, QCborValue>> &values, Commit commit)
{
    QList<std::pair<QString, QByteArray>> rows;
    rows.reserve(values.size());
    for (const auto &[key, value] : values)
        rows.append({ key, value.toCbor() });
    return write(rows, commit);
}

// The bytes are stored as given, without a check that they are CBOR. If they do not decode,
// objectForKey() answers with the default while rawValueForKey() still returns them.
bool Preferences::setRawValueForKey(const QByteArray &bytes, const QString &key)
{
    return write({ { key, bytes } });
}
