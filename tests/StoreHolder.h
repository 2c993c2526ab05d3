// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <sqlite3.h>
#include <utility>

// Another program holding the store, as the sqlite3 shell or a backup tool does: a second connection inside
// BEGIN EXCLUSIVE with the file in rollback-journal mode or with the connection in exclusive locking mode, which
// keeps every reader out; or inside BEGIN IMMEDIATE on the WAL store, which keeps only writers out.
class StoreHolder
{
public:
    enum Mode { RollbackJournal, ExclusiveLocking, Writing };

    StoreHolder(const QString &path, Mode mode)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
        const char *setup = mode == RollbackJournal ? "PRAGMA journal_mode=DELETE"
            : mode == ExclusiveLocking              ? "PRAGMA locking_mode=EXCLUSIVE"
                                                    : "PRAGMA journal_mode=WAL";
        const char *begin = mode == Writing ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;";
        m_ok = sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreHolder() { release(); }
    StoreHolder(const StoreHolder &) = delete;
    StoreHolder &operator=(const StoreHolder &) = delete;

    bool ok() const { return m_ok; }
    void release()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3 *m_db = nullptr;
    bool m_ok = false;
};

// Every row of table prefs, key and bytes, as another program reads them.
inline QList<std::pair<QString, QByteArray>> prefsRows(const QString &path)
{
    sqlite3 *db = nullptr;
    QList<std::pair<QString, QByteArray>> rows;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.append({ QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))),
            QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, 1)), sqlite3_column_bytes(stmt, 1)) });
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows;
}

// Every row of the diary's three tables as text, read as SQLite reads the file after a crash (a journal left behind is
// rolled back): two diaries that hold the same give the same.
inline QByteArray diarySnapshot(const QString &path)
{
    sqlite3 *db = nullptr;
    QByteArray rows;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (const char *sql : { "SELECT key || '|' || hex(value) FROM prefs ORDER BY key",
             "SELECT name || '|' || hex(xml) || '|' || ifnull(hex(recipe), '-') || '|' || hidden FROM foods ORDER BY "
             "name",
             "SELECT day || '|' || ifnull(weight, '-') || '|' || ifnull(note, '') FROM days ORDER BY day" }) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows += QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) + '\n';
        sqlite3_finalize(stmt);
        rows += "--\n";
    }
    sqlite3_close_v2(db);
    return rows;
}
