// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/StoreReader.h"

#include "model/store/DayStore.h"
#include "model/store/SqliteStatement.h"
#include "model/store/StoreFile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

QString columnText(sqlite3_stmt *stmt, int column)
{
    return QString::fromUtf8(
        reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)), sqlite3_column_bytes(stmt, column));
}

// Day keys sort as dates only while the year has four digits.
bool sortsAsText(QDate day)
{
    return day.year() >= 1000 && day.year() <= 9999;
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
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, why);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    };
    if (!info.isFile())
        return fail(QStringLiteral("not a file"));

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

bool StoreReader::dayValues(QDate from, QDate to, QList<DayValue> &values)
{
    values.clear();
    if (m_empty)
        return true;
    if (!m_db) {
        m_error = QStringLiteral("cannot read the diary %1: it is not open").arg(m_path);
        return false;
    }
    // Every day key begins with a digit, so the open ends stop short of "LastDate" and "RDAs". A bound whose year
    // does not sort as text is left to the check of each key below.
    const QByteArray low = from.isValid() && sortsAsText(from) ? DayStore::dayKey(from).toUtf8() : QByteArray("0");
    const QByteArray high = to.isValid() && sortsAsText(to) ? DayStore::dayKey(to).toUtf8() : QByteArray(":");
    SqliteStatement select(m_db, "SELECT key, value FROM prefs WHERE key >= ?1 AND key <= ?2 ORDER BY key");
    if (!select.ok()) {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    sqlite3_bind_text(select.get(), 1, low.constData(), int(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(select.get(), 2, high.constData(), int(high.size()), SQLITE_STATIC);
    bool sorted = true;
    while (select.step() == SQLITE_ROW) {
        const QDate day = DayStore::dayOfKey(columnText(select.get(), 0));
        if (!day.isValid() || (from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        if (!values.isEmpty() && values.constLast().date > day)
            sorted = false;
        values.append({ day,
            QByteArray(static_cast<const char *>(sqlite3_column_blob(select.get(), 1)),
                sqlite3_column_bytes(select.get(), 1)) });
    }
    if (select.rc() != SQLITE_DONE) {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        values.clear();
        return false;
    }
    if (!sorted)
        std::stable_sort(
            values.begin(), values.end(), [](const DayValue &a, const DayValue &b) { return a.date < b.date; });
    return addDayRows(from, to, values);
}

namespace {

// The bounds of a range as key texts: every day key begins with a digit, so the open ends stop short of "LastDate"
// and "RDAs". A bound whose year does not sort as text is left to the check of each key.
std::pair<QByteArray, QByteArray> keyBounds(QDate from, QDate to)
{
    return { from.isValid() && sortsAsText(from) ? DayStore::dayKey(from).toUtf8() : QByteArray("0"),
        to.isValid() && sortsAsText(to) ? DayStore::dayKey(to).toUtf8() : QByteArray(":") };
}

} // namespace

qsizetype StoreReader::dayCount(QDate from, QDate to)
{
    if (m_empty || !m_db)
        return 0;
    const auto [low, high] = keyBounds(from, to);
    SqliteStatement count(m_db, "SELECT count(*) FROM prefs WHERE key >= ?1 AND key <= ?2");
    if (!count.ok())
        return 0;
    sqlite3_bind_text(count.get(), 1, low.constData(), int(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(count.get(), 2, high.constData(), int(high.size()), SQLITE_STATIC);
    return count.step() == SQLITE_ROW ? qsizetype(sqlite3_column_int64(count.get(), 0)) : 0;
}

bool StoreReader::eachDayValues(
    QDate from, QDate to, qsizetype batch, const std::function<bool(QList<DayValue> &days)> &take)
{
    if (m_empty)
        return true;
    if (!m_db) {
        m_error = QStringLiteral("cannot read the diary %1: it is not open").arg(m_path);
        return false;
    }
    batch = std::max<qsizetype>(1, batch);
    auto failed = [&] {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    };
    const auto [low, high] = keyBounds(from, to);
    // The keys come in date order only while each year has four digits, and so do the rows of table days; a store
    // with any other key in the range is read whole, as dayValues() reads it.
    SqliteStatement table(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'days'");
    if (!table.ok() || table.step() != SQLITE_ROW)
        return failed();
    const bool hasDays = sqlite3_column_int64(table.get(), 0) != 0;
    SqliteStatement odd(m_db,
        hasDays ? "SELECT EXISTS (SELECT 1 FROM prefs WHERE key >= ?1 AND key <= ?2 AND substr(key, 5, 1) != '_') "
                  "OR EXISTS (SELECT 1 FROM days WHERE substr(day, 5, 1) != '_')"
                : "SELECT EXISTS (SELECT 1 FROM prefs WHERE key >= ?1 AND key <= ?2 AND substr(key, 5, 1) != '_')");
    if (!odd.ok())
        return failed();
    sqlite3_bind_text(odd.get(), 1, low.constData(), int(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(odd.get(), 2, high.constData(), int(high.size()), SQLITE_STATIC);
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
        hasDays ? "SELECT day, weight, note FROM days WHERE day >= ?1 AND day <= ?2 ORDER BY day"
                : "SELECT NULL WHERE 0");
    if (!records.ok() || !extras.ok())
        return failed();
    for (SqliteStatement *select : { &records, &extras }) {
        if (select == &extras && !hasDays)
            break;
        sqlite3_bind_text(select->get(), 1, low.constData(), int(low.size()), SQLITE_STATIC);
        sqlite3_bind_text(select->get(), 2, high.constData(), int(high.size()), SQLITE_STATIC);
    }
    const auto inRange
        = [&](QDate day) { return day.isValid() && (!from.isValid() || day >= from) && (!to.isValid() || day <= to); };
    // The next of each table that is a day of the range, or a null date at its end.
    const auto nextRecord = [&](DayValue &value) {
        while (records.step() == SQLITE_ROW) {
            const QDate day = DayStore::dayOfKey(columnText(records.get(), 0));
            if (!inRange(day))
                continue;
            value = { day,
                QByteArray(static_cast<const char *>(sqlite3_column_blob(records.get(), 1)),
                    sqlite3_column_bytes(records.get(), 1)) };
            return;
        }
        value = {};
    };
    const auto nextExtra = [&](DayValue &value) {
        while (hasDays && extras.step() == SQLITE_ROW) {
            const QDate day = DayStore::dayOfKey(columnText(extras.get(), 0));
            if (!inRange(day))
                continue;
            std::optional<float> weight;
            if (sqlite3_column_type(extras.get(), 1) != SQLITE_NULL)
                weight = float(sqlite3_column_double(extras.get(), 1));
            const QString note
                = sqlite3_column_type(extras.get(), 2) == SQLITE_NULL ? QString() : columnText(extras.get(), 2);
            if (!weight && note.isEmpty())
                continue;
            value = { day, QByteArray(), weight, note };
            return;
        }
        value = {};
    };
    DayValue record;
    DayValue extra;
    nextRecord(record);
    nextExtra(extra);
    QList<DayValue> days;
    days.reserve(batch);
    while (record.date.isValid() || extra.date.isValid()) {
        if (extra.date.isValid() && (!record.date.isValid() || extra.date < record.date)) {
            days.append(std::move(extra));
            nextExtra(extra);
        } else {
            if (extra.date.isValid() && extra.date == record.date) {
                record.weight = extra.weight;
                record.note = extra.note;
                nextExtra(extra);
            }
            days.append(std::move(record));
            nextRecord(record);
        }
        if (days.size() == batch) {
            if (!take(days))
                return false;
            days.clear();
        }
    }
    if (records.rc() != SQLITE_DONE || (hasDays && extras.rc() != SQLITE_DONE))
        return failed();
    return days.isEmpty() || take(days);
}

bool StoreReader::addDayRows(QDate from, QDate to, QList<DayValue> &values)
{
    auto failed = [&] {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        values.clear();
        return false;
    };
    // An older store has no table days.
    SqliteStatement table(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'days'");
    if (!table.ok() || table.step() != SQLITE_ROW)
        return failed();
    if (sqlite3_column_int64(table.get(), 0) == 0)
        return true;
    SqliteStatement select(m_db, "SELECT day, weight, note FROM days");
    if (!select.ok())
        return failed();
    while (select.step() == SQLITE_ROW) {
        const QDate day = DayStore::dayOfKey(columnText(select.get(), 0));
        if (!day.isValid() || (from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        std::optional<float> weight;
        if (sqlite3_column_type(select.get(), 1) != SQLITE_NULL)
            weight = float(sqlite3_column_double(select.get(), 1));
        const QString note
            = sqlite3_column_type(select.get(), 2) == SQLITE_NULL ? QString() : columnText(select.get(), 2);
        if (!weight && note.isEmpty())
            continue;
        const auto at = std::lower_bound(
            values.begin(), values.end(), day, [](const DayValue &value, QDate d) { return value.date < d; });
        if (at != values.end() && at->date == day) {
            at->weight = weight;
            at->note = note;
        } else {
            values.insert(at, DayValue { day, QByteArray(), weight, note });
        }
    }
    if (select.rc() != SQLITE_DONE)
        return failed();
    return true;
}

bool StoreReader::value(const QString &key, QByteArray &bytes)
{
    bytes.clear();
    if (m_empty)
        return true;
    if (!m_db) {
        m_error = QStringLiteral("cannot read the diary %1: it is not open").arg(m_path);
        return false;
    }
    SqliteStatement select(m_db, "SELECT value FROM prefs WHERE key = ?1");
    const QByteArray name = key.toUtf8();
    if (select.ok())
        sqlite3_bind_text(select.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
    if (!select.ok() || (select.step() != SQLITE_ROW && select.rc() != SQLITE_DONE)) {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    if (select.rc() == SQLITE_ROW)
        bytes = QByteArray(
            static_cast<const char *>(sqlite3_column_blob(select.get(), 0)), sqlite3_column_bytes(select.get(), 0));
    return true;
}

bool StoreReader::ownFoods(QHash<QString, QByteArray> &xml, QSet<QString> *hidden)
{
    xml.clear();
    if (hidden)
        hidden->clear();
    if (m_empty)
        return true;
    if (!m_db) {
        m_error = QStringLiteral("cannot read the diary %1: it is not open").arg(m_path);
        return false;
    }
    SqliteStatement table(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'foods'");
    if (!table.ok() || table.step() != SQLITE_ROW) {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    if (sqlite3_column_int64(table.get(), 0) == 0)
        return true;
    SqliteStatement select(m_db, "SELECT name, xml, hidden FROM foods");
    if (!select.ok()) {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    while (select.step() == SQLITE_ROW) {
        const QString name = columnText(select.get(), 0);
        xml.insert(name,
            QByteArray(static_cast<const char *>(sqlite3_column_blob(select.get(), 1)),
                sqlite3_column_bytes(select.get(), 1)));
        if (hidden && sqlite3_column_int64(select.get(), 2) != 0)
            hidden->insert(name);
    }
    if (select.rc() != SQLITE_DONE) {
        m_error = QStringLiteral("cannot read the diary %1: %2").arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        xml.clear();
        return false;
    }
    return true;
}
