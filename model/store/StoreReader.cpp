// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/StoreReader.h"

#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "model/store/SqliteStatement.h"
#include "model/store/StoreFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

// Day keys sort as dates only while the year has four digits.
bool sortsAsText(QDate day)
{
    return day.year() >= 1000 && day.year() <= 9999;
}

using Bounds = std::pair<QByteArray, QByteArray>;

// The bounds of a range as key texts: every day key begins with a digit, so the open ends stop short of "LastDate"
// and "RDAs". A bound whose year does not sort as text is left to the check of each key.
Bounds keyBounds(QDate from, QDate to)
{
    return { from.isValid() && sortsAsText(from) ? DayStore::dayKey(from).toUtf8() : QByteArray("0"),
        to.isValid() && sortsAsText(to) ? DayStore::dayKey(to).toUtf8() : QByteArray(":") };
}

// The bounds as the statement's parameters 1 and 2, not copied: they must outlive the statement.
void bindBounds(SqliteStatement &statement, const Bounds &bounds)
{
    sqlite3_bind_text(statement.get(), 1, bounds.first.constData(), int(bounds.first.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement.get(), 2, bounds.second.constData(), int(bounds.second.size()), SQLITE_STATIC);
}

bool inRange(QDate day, QDate from, QDate to)
{
    return day.isValid() && (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

// A row (key, value) of table prefs as a day's value: a null date for a key that is no day key.
DayValue recordOf(const SqliteStatement &select)
{
    return { DayStore::dayOfKey(select.text(0)), select.blob(1) };
}

// A row (day, weight, note) of table days as a day's value: a null date for a row that holds nothing.
DayValue extraOf(const SqliteStatement &select)
{
    const Preferences::DayRow row = Preferences::DayRow::of(select);
    if (row.isEmpty())
        return {};
    return { DayStore::dayOfKey(row.day), QByteArray(), row.weight, row.note };
}

} // namespace

StoreReader::StoreReader(QString path)
    : m_path(std::move(path))
{
}

StoreReader::~StoreReader()
{
    sqlite3_close_v2(m_db);
}

bool StoreReader::open()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_error.clear();
    m_empty = false;

    const QFileInfo info(m_path);
    if (!info.exists() || (info.isFile() && info.size() == 0)) {
        m_empty = true;
        return true;
    }
    auto fail = [this](const QString &why) {
        m_error = QCoreApplication::translate("StoreReader", "cannot read the diary %1: %2").arg(m_path, why);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    };
    if (!info.isFile())
        return fail(QCoreApplication::translate("StoreReader", "not a file"));

    // The one judge of a diary file; a hot journal of the user's own file is rolled back first.
    QString why;
    const StoreFile::Kind kind = StoreFile::judge(m_path, 5000, &why, true);
    if (const QString refusal = StoreFile::refusal(kind, why); !refusal.isNull())
        return fail(refusal);
    if (kind == StoreFile::Kind::Empty) {
        m_empty = true;
        return true;
    }

    const QByteArray file = QFile::encodeName(m_path);
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
    // A read-only connection never checkpoints; the program beside it may hold its write lock for a moment.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(m_db, 5000);
    // The first read of a WAL store makes its -wal and -shm, with the store's own mode: the diary's journal is for
    // the user's eyes only, whatever mode the store has.
    QList<QByteArray> made;
    for (const char *suffix : { "-wal", "-shm" }) {
        const QString side = m_path + QLatin1String(suffix);
        if (!QFileInfo::exists(side) && !QFileInfo(side).isSymLink())
            made.append(QFile::encodeName(side));
    }
    SqliteStatement first(m_db, "PRAGMA schema_version");
    if (!first.ok() || first.step() != SQLITE_ROW)
        return fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
    for (const QByteArray &side : std::as_const(made)) {
        struct stat info;
        if (::lstat(side.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::chmod(side.constData(), info.st_mode & 0700);
    }
    return true;
}

bool StoreReader::hasStore()
{
    if (!m_empty && !m_db)
        m_error = QCoreApplication::translate("StoreReader", "cannot read the diary %1: it is not open").arg(m_path);
    return !m_empty && m_db;
}

bool StoreReader::failed()
{
    m_error = QCoreApplication::translate("StoreReader", "cannot read the diary %1: %2")
                  .arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
    return false;
}

bool StoreReader::dayValues(QDate from, QDate to, QList<DayValue> &values)
{
    values.clear();
    if (!hasStore())
        return m_empty;
    const Bounds bounds = keyBounds(from, to);
    SqliteStatement select(m_db, "SELECT key, value FROM prefs WHERE key >= ?1 AND key <= ?2 ORDER BY key");
    if (!select.ok())
        return failed();
    bindBounds(select, bounds);
    bool sorted = true;
    while (select.step() == SQLITE_ROW) {
        DayValue value = recordOf(select);
        if (!inRange(value.date, from, to))
            continue;
        if (!values.isEmpty() && values.constLast().date > value.date)
            sorted = false;
        values.append(std::move(value));
    }
    if (select.rc() == SQLITE_DONE) {
        if (!sorted)
            std::stable_sort(
                values.begin(), values.end(), [](const DayValue &a, const DayValue &b) { return a.date < b.date; });
        if (addDayRows(from, to, values))
            return true;
    }
    values.clear();
    return failed();
}

qsizetype StoreReader::dayCount(QDate from, QDate to)
{
    if (m_empty || !m_db)
        return 0;
    const Bounds bounds = keyBounds(from, to);
    SqliteStatement count(m_db, "SELECT count(*) FROM prefs WHERE key >= ?1 AND key <= ?2");
    if (!count.ok())
        return 0;
    bindBounds(count, bounds);
    return count.step() == SQLITE_ROW ? qsizetype(sqlite3_column_int64(count.get(), 0)) : 0;
}

bool StoreReader::eachDayValues(
    QDate from, QDate to, qsizetype batch, const std::function<bool(QList<DayValue> &days)> &take)
{
    if (!hasStore())
        return m_empty;
    batch = std::max<qsizetype>(1, batch);
    const Bounds bounds = keyBounds(from, to);
    // The keys come in date order only while each year has four digits, and so do the rows of table days; a store
    // with any other key in the range is read whole, as dayValues() reads it.
    const std::optional<bool> hasDays = SqliteStatement::hasTable(m_db, "days");
    if (!hasDays)
        return failed();
    SqliteStatement odd(m_db,
        *hasDays ? "SELECT EXISTS (SELECT 1 FROM prefs WHERE key >= ?1 AND key <= ?2 AND substr(key, 5, 1) != '_') "
                   "OR EXISTS (SELECT 1 FROM days WHERE substr(day, 5, 1) != '_')"
                 : "SELECT EXISTS (SELECT 1 FROM prefs WHERE key >= ?1 AND key <= ?2 AND substr(key, 5, 1) != '_')");
    if (!odd.ok())
        return failed();
    bindBounds(odd, bounds);
    if (odd.step() != SQLITE_ROW)
        return failed();
    if (sqlite3_column_int64(odd.get(), 0) != 0 || !sortsAsText(from.isValid() ? from : QDate(2000, 1, 1))
        || !sortsAsText(to.isValid() ? to : QDate(2000, 1, 1))) {
        QList<DayValue> values;
        if (!dayValues(from, to, values))
            return false;
        for (qsizetype start = 0; start < values.size(); start += batch) {
            QList<DayValue> days = values.mid(start, batch);
            if (!take(days))
                return false;
        }
        return true;
    }

    // Both tables in key order, merged by date: a day's weight and note join its record, or make a day of their own.
    SqliteStatement records(m_db, "SELECT key, value FROM prefs WHERE key >= ?1 AND key <= ?2 ORDER BY key");
    SqliteStatement extras(m_db,
        *hasDays ? "SELECT day, weight, note FROM days WHERE day >= ?1 AND day <= ?2 ORDER BY day"
                 : "SELECT NULL WHERE 0");
    if (!records.ok() || !extras.ok())
        return failed();
    bindBounds(records, bounds);
    if (*hasDays)
        bindBounds(extras, bounds);
    // The next row of a table that is a day of the range, or a null date at its end.
    const auto next = [&](SqliteStatement &select, DayValue (*of)(const SqliteStatement &), DayValue &value) {
        while (select.step() == SQLITE_ROW) {
            value = of(select);
            if (inRange(value.date, from, to))
                return;
        }
        value = {};
    };
    DayValue record;
    DayValue extra;
    next(records, recordOf, record);
    next(extras, extraOf, extra);
    QList<DayValue> days;
    days.reserve(batch);
    while (record.date.isValid() || extra.date.isValid()) {
        if (extra.date.isValid() && (!record.date.isValid() || extra.date < record.date)) {
            days.append(std::move(extra));
            next(extras, extraOf, extra);
        } else {
            if (extra.date.isValid() && extra.date == record.date) {
                record.weight = extra.weight;
                record.note = extra.note;
                next(extras, extraOf, extra);
            }
            days.append(std::move(record));
            next(records, recordOf, record);
        }
        if (days.size() == batch) {
            if (!take(days))
                return false;
            days.clear();
        }
    }
    if (records.rc() != SQLITE_DONE || extras.rc() != SQLITE_DONE)
        return failed();
    return days.isEmpty() || take(days);
}

bool StoreReader::addDayRows(QDate from, QDate to, QList<DayValue> &values)
{
    // An older store has no table days.
    const std::optional<bool> hasDays = SqliteStatement::hasTable(m_db, "days");
    if (!hasDays)
        return false;
    if (!*hasDays)
        return true;
    SqliteStatement select(m_db, "SELECT day, weight, note FROM days");
    if (!select.ok())
        return false;
    while (select.step() == SQLITE_ROW) {
        DayValue extra = extraOf(select);
        if (!inRange(extra.date, from, to))
            continue;
        const auto at = std::lower_bound(
            values.begin(), values.end(), extra.date, [](const DayValue &value, QDate d) { return value.date < d; });
        if (at != values.end() && at->date == extra.date) {
            at->weight = extra.weight;
            at->note = extra.note;
        } else {
            values.insert(at, std::move(extra));
        }
    }
    return select.rc() == SQLITE_DONE;
}

bool StoreReader::weightsBefore(QDate before, QList<std::pair<QDate, float>> &weights)
{
    weights.clear();
    if (!hasStore())
        return m_error.isEmpty();
    QList<DayValue> rows;
    if (!addDayRows(QDate(), before.addDays(-1), rows))
        return failed();
    for (const DayValue &row : rows) {
        if (row.weight)
            weights.append({ row.date, *row.weight });
    }
    return true;
}

bool StoreReader::value(const QString &key, QByteArray &bytes)
{
    bytes.clear();
    if (!hasStore())
        return m_empty;
    SqliteStatement select(m_db, "SELECT value FROM prefs WHERE key = ?1");
    const QByteArray name = key.toUtf8();
    if (select.ok())
        sqlite3_bind_text(select.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
    if (!select.ok() || (select.step() != SQLITE_ROW && select.rc() != SQLITE_DONE))
        return failed();
    if (select.rc() == SQLITE_ROW)
        bytes = select.blob(0);
    return true;
}

bool StoreReader::ownFoods(QHash<QString, QByteArray> &xml, QSet<QString> *hidden)
{
    xml.clear();
    if (hidden)
        hidden->clear();
    if (!hasStore())
        return m_empty;
    const std::optional<bool> hasFoods = SqliteStatement::hasTable(m_db, "foods");
    if (!hasFoods)
        return failed();
    if (!*hasFoods)
        return true;
    SqliteStatement select(m_db, "SELECT name, xml, hidden FROM foods");
    if (!select.ok())
        return failed();
    while (select.step() == SQLITE_ROW) {
        const QString name = select.text(0);
        xml.insert(name, select.blob(1));
        if (hidden && sqlite3_column_int64(select.get(), 2) != 0)
            hidden->insert(name);
    }
    if (select.rc() != SQLITE_DONE) {
        xml.clear();
        return failed();
    }
    return true;
}
