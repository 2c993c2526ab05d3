// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <sqlite3.h>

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
