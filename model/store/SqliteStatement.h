// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <optional>

// A prepared statement that finalizes itself; rc() is the result of the last prepare or step.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const char *sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(m_stmt); }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool ok() const { return m_rc == SQLITE_OK; }
    int rc() const { return m_rc; }
    sqlite3_stmt *get() const { return m_stmt; }
    int step() { return m_rc = sqlite3_step(m_stmt); }

    // A column of the current row: as text (UTF-8), as bytes, and whether it is NULL.
    QString text(int column) const
    {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)), sqlite3_column_bytes(m_stmt, column));
    }
    QByteArray blob(int column) const
    {
        return QByteArray(
            static_cast<const char *>(sqlite3_column_blob(m_stmt, column)), sqlite3_column_bytes(m_stmt, column));
    }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

    // Whether the database has a table of that name; nullopt when it could not be asked.
    static std::optional<bool> hasTable(sqlite3 *db, const char *name)
    {
        SqliteStatement query(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
        if (!query.ok())
            return std::nullopt;
        sqlite3_bind_text(query.get(), 1, name, -1, SQLITE_STATIC);
        if (query.step() != SQLITE_ROW)
            return std::nullopt;
        return sqlite3_column_int64(query.get(), 0) > 0;
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};
