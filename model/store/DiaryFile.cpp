// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DiaryFile.h"

#include "model/base/InputFile.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/SqliteStatement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace {

// The copy's tables, indexes and rows, and its version, in a new database of the given page size: a diary in WAL
// mode takes a copy through the backup API only of its own page size.
sqlite3 *withPageSize(sqlite3 *copy, int pageSize, QString *error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a connection that holds the error, so it is closed
        // too; closing a null one does nothing.
        sqlite3_close_v2(db);
        *error = QCoreApplication::translate("DiaryFile", "out of memory");
        return nullptr;
    }
    QStringList statements { QStringLiteral("PRAGMA page_size = %1").arg(pageSize), QStringLiteral("BEGIN") };
    int version = 0;
    {
        SqliteStatement query(copy, "PRAGMA user_version");
        if (query.ok() && query.step() == SQLITE_ROW)
            version = sqlite3_column_int(query.get(), 0);
    }
    // Tables first, so that their indexes, triggers and views find them.
    SqliteStatement schema(copy,
        "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
        "ORDER BY type <> 'table', rowid");
    QStringList tables;
    // Names starting with sqlite_ are left out because SQLite makes those itself and refuses a
    // CREATE for them; the indexes it builds for UNIQUE or PRIMARY KEY have no sql to run.
    while (schema.ok() && schema.step() == SQLITE_ROW) {
        statements << schema.text(2);
        if (schema.text(0) == u"table")
            tables << schema.text(1);
    }
    // The first failure stops all later steps: while this stays empty the work goes on, and COMMIT
    // runs only if it still is at the end.
    QString failure;
    for (const QString &statement : std::as_const(statements)) {
        if (sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            failure = QString::fromUtf8(sqlite3_errmsg(db));
            break;
        }
    }
    for (const QString &table : std::as_const(tables)) {
        if (!failure.isEmpty())
            break;
        // A quote inside a name is doubled, so that a table called a"b is written "a""b" and stays
        // one identifier.
        const QString quoted = u'"' + QString(table).replace(u'"', QStringLiteral("\"\"")) + u'"';
        SqliteStatement read(copy, QStringLiteral("SELECT * FROM %1").arg(quoted).toUtf8().constData());
        const int columns = sqlite3_column_count(read.get());
        // One numbered parameter a column: three columns give ?1,?2,?3. Parameters count from 1
        // and result columns from 0, hence c + 1 at the bind.
        QStringList marks;
        for (int c = 1; c <= columns; ++c)
            marks << QStringLiteral("?%1").arg(c);
        SqliteStatement write(
            db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quoted, marks.join(u',')).toUtf8().constData());
        if (!read.ok() || !write.ok()) {
            // Each connection keeps its own message, so it is taken from the one whose statement
            // did not prepare, the reading side first.
            failure = QString::fromUtf8(sqlite3_errmsg(read.ok() ? db : copy));
            break;
        }
        while (read.step() == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_bind_value(write.get(), c + 1, sqlite3_column_value(read.get(), c));
            if (write.step() != SQLITE_DONE) {
                failure = QString::fromUtf8(sqlite3_errmsg(db));
                break;
            }
            // A statement that has been stepped takes no new values until it is reset; without
            // this the second row could not be bound.
            sqlite3_reset(write.get());
        }
    }
    if (failure.isEmpty()) {
        // The version lives in the database header, not in a table, so copying rows does not bring
        // it along. Both statements go in one call, which stops at the first error: a version that
        // cannot be set is not committed.
        const QByteArray finish = QStringLiteral("PRAGMA user_version = %1; COMMIT").arg(version).toUtf8();
        if (sqlite3_exec(db, finish.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            failure = QString::fromUtf8(sqlite3_errmsg(db));
    }
    if (!failure.isEmpty()) {
        sqlite3_close_v2(db);
        *error = QCoreApplication::translate("DiaryFile", "its pages could not be brought to this diary's size: %1")
                     .arg(failure);
        return nullptr;
    }
    return db;
}

} // namespace

// Every failure closes the connection opened so far and goes through fail(), so the caller has
// something to close only when the result is not null. The error pointer may be null.
sqlite3 *DiaryFile::openInMemory(const QString &path, QString *error, int pageSize, bool writable)
{
    auto fail = [&](const QString &why) -> sqlite3 * {
        if (error)
            *error = why;
        return nullptr;
    };
    QString reason;
    const std::optional<QByteArray> read = InputFile::read(path, &reason);
    if (!read)
        return fail(QCoreApplication::translate("DiaryFile", "cannot read %1: %2").arg(path, reason));
    const QByteArray &bytes = *read;

    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return fail(QCoreApplication::translate("DiaryFile", "out of memory"));
    }
    // A file of no bytes is an empty database, which the new connection already is. It must leave
    // here: an allocation of zero bytes gives null and would be reported as out of memory.
    if (bytes.isEmpty())
        return db;
    // The buffer comes from SQLite's own allocator because SQLite frees it on close and, when
    // writable, may grow it.
    auto *image = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(bytes.size())));
    if (!image) {
        sqlite3_close_v2(db);
        return fail(QCoreApplication::translate("DiaryFile", "out of memory"));
    }
    std::memcpy(image, bytes.constData(), size_t(bytes.size()));
    // A copy of a WAL store says so in its header; in memory there is no journal beside it, so it is read as a
    // store of one file.
    if (bytes.size() >= 100 && std::memcmp(image, "SQLite format 3", 16) == 0 && image[18] == 2 && image[19] == 2)
        image[18] = image[19] = 1;
    const int rc = sqlite3_deserialize(db, "main", image, sqlite3_int64(bytes.size()), sqlite3_int64(bytes.size()),
        SQLITE_DESERIALIZE_FREEONCLOSE | (writable ? SQLITE_DESERIALIZE_RESIZEABLE : SQLITE_DESERIALIZE_READONLY));
    // The image is not freed here: with FREEONCLOSE SQLite releases it even when the call fails.
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return fail(QCoreApplication::translate("DiaryFile", "cannot read %1: %2")
                        .arg(path, QString::fromUtf8(sqlite3_errstr(rc))));
    }
    if (pageSize > 0) {
        int own = 0;
        {
            // The header is read at the first query; until then the page size is the default.
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            SqliteStatement query(db, "PRAGMA page_size");
            if (query.ok() && query.step() == SQLITE_ROW)
                own = sqlite3_column_int(query.get(), 0);
        }
        // A file that already has the wanted page size skips the rebuild and keeps its image as it
        // was read.
        if (own != pageSize) {
            sqlite3 *resized = withPageSize(db, pageSize, &reason);
            // The rebuild only reads from the first connection and leaves it open, so it is closed
            // here whether or not a new one came back.
            sqlite3_close_v2(db);
            if (!resized)
                return fail(QCoreApplication::translate("DiaryFile", "cannot read %1: %2").arg(path, reason));
            db = resized;
        }
    }
    return db;
}

// False means nothing could be examined and error() says why. True covers a damaged file or one
// that is no diary as well: kind() and refusal() tell those apart, and the lists stay empty.
// Starting from a fresh object keeps rows of an earlier read out of this one.
bool DiaryFile::read(const QString &path)
{
    *this = DiaryFile();
    m_path = path;
    // Its newest changes may still be in the journal, which only the program that wrote it may fold in.
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0) {
        m_error = QCoreApplication::translate(
            "DiaryFile", "%1 is in use by a program, or was not closed: its journal %1-wal is beside it")
                      .arg(path);
        return false;
    }
    sqlite3 *db = openInMemory(path, &m_error);
    if (!db)
        return false;

    // The check runs before any table is queried; a file that does not pass keeps the kind and
    // finding given here, and version 0.
    m_kind = StoreFile::quickCheck(db, &m_found);
    if (m_kind != StoreFile::Kind::Ours) {
        sqlite3_close_v2(db);
        return true;
    }
    {
        SqliteStatement version(db, "PRAGMA user_version");
        if (version.ok() && version.step() == SQLITE_ROW)
            m_version = int(sqlite3_column_int64(version.get(), 0));
    }
    // The store's own judge: a diary of this program, of an older version, empty, of a newer one, or none.
    m_kind = StoreFile::classify(db);
    // Taken straight after classify(), since the queries below would replace the connection's
    // message; refusal() passes it on.
    m_found = QString::fromUtf8(sqlite3_errmsg(db));
    // A diary of a newer version is read too: what it holds is shown, and it is refused.
    const bool isDiary = StoreFile::isDiary(m_kind) || m_kind == StoreFile::Kind::Newer;
    // The tables are looked up one by one, and one that is absent or cannot be looked up just
    // leaves its list empty.
    if (isDiary && SqliteStatement::hasTable(db, "prefs").value_or(false)) {
        // The colon follows 9 in character order, so the range holds the keys that start with a
        // digit: "2024_03_05" is in, "RDAs" is not. It only narrows the rows; isDayKey() decides,
        // and drops such a key as "2024_03_05~unreadable".
        SqliteStatement select(db, "SELECT key, value FROM prefs WHERE key >= '0' AND key <= ':' ORDER BY key");
        const bool prepared = select.ok();
        while (prepared && select.step() == SQLITE_ROW) {
            const QString key = select.text(0);
            if (DayStore::isDayKey(key))
                m_days.insert(key, select.blob(1));
        }
    }
    if (isDiary && SqliteStatement::hasTable(db, "foods").value_or(false)) {
        SqliteStatement select(db, Preferences::FoodRow::selectAll);
        const bool prepared = select.ok();
        while (prepared && select.step() == SQLITE_ROW)
            m_foods.append(Preferences::FoodRow::of(select));
    }
    if (isDiary && SqliteStatement::hasTable(db, "days").value_or(false)) {
        SqliteStatement select(db, "SELECT day, weight, note FROM days ORDER BY day");
        const bool prepared = select.ok();
        while (prepared && select.step() == SQLITE_ROW) {
            // A row with neither a proper day key nor anything in it is passed over, so dayRows()
            // can be shorter than the table.
            Preferences::DayRow row = Preferences::DayRow::of(select);
            if (DayStore::isDayKey(row.day) && !row.isEmpty())
                m_dayRows.append(std::move(row));
        }
    }
    sqlite3_close_v2(db);
    return true;
}

// A read error comes first, because the kind is then still the initial Failed and says less than
// the message.
QString DiaryFile::refusal() const
{
    if (!m_error.isEmpty())
        return m_error;
    return StoreFile::refusal(m_kind, m_found, m_version);
}

// Records are decoded again at each call. A day whose entries were all removed may still have a
// record, and is not counted.
int DiaryFile::daysLogged() const
{
    int days = 0;
    for (const QByteArray &record : m_days) {
        if (!DayRecord::stored(record).isEmpty())
            ++days;
    }
    return days;
}

// A null date sorts before every valid one, so the first day with entries is taken, and the result
// stays null when there is none. Decoding is the last test, done only for a day later than the
// best so far. With entries on 2024_03_05 and an empty record on 2024_03_06 the answer is 5 March.
QDate DiaryFile::lastLoggedDay() const
{
    QDate last;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        const QDate day = DayStore::dayOfKey(it.key());
        if (day.isValid() && day > last && !DayRecord::stored(it.value()).isEmpty())
            last = day;
    }
    return last;
}

// Hidden rows stay in foods() but are not counted, so this can be less than the size of that list.
int DiaryFile::ownFoods() const
{
    int count = 0;
    for (const Preferences::FoodRow &row : m_foods) {
        if (!row.hidden)
            ++count;
    }
    return count;
}
