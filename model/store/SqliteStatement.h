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
    // Steps a statement that returns no rows, and makes it ready for the next bindings.
    bool run()
    {
        const bool done = step() == SQLITE_DONE;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return done;
    }
    void reset() { sqlite3_reset(m_stmt); }

    // Parameters, from 1. A blob is never SQL NULL, which the NOT NULL columns refuse; none binds NULL.
    void bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 number) { sqlite3_bind_int64(m_stmt, index, number); }
    void bindBlob(int index, const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            sqlite3_bind_zeroblob(m_stmt, index, 0);
        else
            sqlite3_bind_blob(m_stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    void bindBlob(int index, const std::optional<QByteArray> &bytes)
    {
        if (bytes)
            bindBlob(index, *bytes);
        else
            sqlite3_bind_null(m_stmt, index);
    }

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
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    std::optional<QByteArray> optionalBlob(int column) const
    {
        return isNull(column) ? std::nullopt : std::optional<QByteArray>(blob(column));
    }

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
