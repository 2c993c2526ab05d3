// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/StoreFile.h"

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

struct sqlite3;
class SqliteStatement;

// The per-user key-value store: one SQLite file, table prefs (key TEXT PRIMARY KEY, value BLOB), each value one CBOR
// data item, beside table foods. Registered defaults live in memory only. Every write is one durable transaction.
class Preferences
{
    Q_DECLARE_TR_FUNCTIONS(Preferences)

public:
    // The version in PRAGMA user_version that this program reads and writes; version 1 (prefs only) is upgraded.
    static constexpr int schemaVersion = StoreFile::schemaVersion;
    // Another program may hold the file for a moment (a backup, the sqlite3 shell): each access waits this long.
    static constexpr int defaultBusyTimeoutMs = 5000;

    enum class OpenError {
        None,
        // Another program holds the file and it could not be read within the busy timeout.
        Busy,
        // The file is there but this user may not read it.
        PermissionDenied,
        // Written by a later version of the program; left as it is.
        NewerVersion,
        // Could not be read now (an I/O error, a full disk); left as it is.
        ReadFailed,
        // A file that is not ours and could not be moved aside.
        Blocked,
    };

    explicit Preferences(QString path);
    ~Preferences();
    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    // The store in the user's data folder: $XDG_DATA_HOME/nutrient-diary/diary.sqlite3.
    static QString defaultPath();

    // Opens the file when it exists. A file that is not a store of ours is moved aside (movedAsidePath() tells
    // where) and a new store begins; nothing is written until the first set. A version-1 store is upgraded in
    // place. False when the store cannot be read now (openError() and errorString() say why); the file is then left
    // as it is, and a store of a newer version is never written to.
    bool open();
    OpenError openError() const { return m_openError; }
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }
    QString path() const { return m_path; }
    // Where a file that was not a store of ours was kept, or empty.
    QString movedAsidePath() const { return m_movedAside; }

    void registerDefaults(const QCborMap &defaults);

    // Each read sets *ok to false when the store could not be read (busy, an I/O error): the answer is then the
    // default, which must not be taken for what the file holds; errorString() tells why. A key without a stored value
    // reads with *ok true.

    // The stored value, else the registered default, else an undefined value. A stored value that does not decode
    // reads as none (and stays in the file until replaced).
    QCborValue objectForKey(const QString &key, bool *ok = nullptr) const;
    // True for the string "YES" and true, a non-zero number, and the strings "true"/"yes" in any case; false
    // otherwise, none included.
    bool boolForKey(const QString &key, bool *ok = nullptr) const;
    // A list of count numbers: a longer list fills count and the rest is ignored, an element that is not a finite
    // number within float range reads 0. Empty when the value is no list.
    std::optional<QList<float>> floatArrayForKey(const QString &key, qsizetype count, bool *ok = nullptr) const;
    // An array of numbers as floatArrayForKey reads it: count values, 0 for one that is missing, not a number or
    // beyond a float; none when the value is not an array.
    static std::optional<QList<float>> floatArrayOf(const QCborValue &stored, qsizetype count);
    // A date-time (tag 0), or seconds since the epoch (tag 1); invalid otherwise.
    QDateTime dateForKey(const QString &key, bool *ok = nullptr) const;
    // The stored bytes of a key, as they are in the file; empty when the key has no stored value.
    QByteArray rawValueForKey(const QString &key, bool *ok = nullptr) const;
    // Why the last read or write that failed did so.
    QString errorString() const { return m_lastError; }

    // Each returns false when the write did not reach the file (errorString() tells why); nothing is then stored.
    bool setObjectForKey(const QCborValue &value, const QString &key);
    bool setObjectsForKeys(const QList<std::pair<QString, QCborValue>> &values);
    // How a commit reaches the disk: synced before it returns, or left to the log's next sync (a power cut may then
    // lose it, never the file's consistency, nor a commit synced before or after it).
    enum class Commit { Synced, Unsynced };
    // The same values committed as asked: unsynced for what the program can do without after a power cut (the day
    // last shown), so that a change of day does not wait for the disk.
    bool setObjectsForKeys(const QList<std::pair<QString, QCborValue>> &values, Commit commit);
    bool setRawValueForKey(const QByteArray &bytes, const QString &key);

    // One row of table foods: the user's own foods and recipes.
    struct FoodRow
    {
        QString name;
        QByteArray xml;
        // The recipe's CBOR map; nullopt for a food entered by hand.
        std::optional<QByteArray> recipe;
        bool hidden = false;
        bool operator==(const FoodRow &other) const = default;

        // Every row in name order, and one row of it: the store's own reading, and a copy's.
        static constexpr const char *selectAll = "SELECT name, xml, recipe, hidden FROM foods ORDER BY name";
        static FoodRow of(const SqliteStatement &select);
    };
    // Every row, in name order; empty when the store has none yet.
    QList<FoodRow> foodRows(bool *ok = nullptr) const;
    // Writes the row in one transaction. With `replacing` equal to the row's name it replaces that row; with another
    // name that row is removed in the same transaction (a rename); empty, it adds a new row. A new or renamed row
    // never overwrites another: that fails.
    bool setFoodRow(const FoodRow &row, const QString &replacing = {});
    bool removeFoodRow(const QString &name);
    bool setFoodHidden(const QString &name, bool hidden);

    // One row of table days: what a day holds beside its log. `day` is the day key.
    struct DayRow
    {
        QString day;
        // In kilograms, single precision.
        std::optional<float> weight;
        QString note;
        bool isEmpty() const { return !weight && note.isEmpty(); }

        // The row at a statement's columns day, weight and note: the store's own reading, and the reader's beside it.
        static DayRow of(const SqliteStatement &select);
    };
    // Every row, in day-key order; empty when the store has none yet.
    QList<DayRow> dayRows(bool *ok = nullptr) const;
    // Writes the row of its day in one transaction; a row that holds nothing removes it.
    bool setDayRow(const DayRow &row);

    // Rows of every table written in one durable transaction, whole or not at all: a merge, an import, or its undo.
    struct Batch
    {
        // Own foods removed first, then added: a name that is taken already fails the whole batch.
        QStringList removedFoods;
        QList<FoodRow> addedFoods;
        QList<std::pair<QString, QCborValue>> values;
        // A row that holds nothing removes its day's row.
        QList<DayRow> dayRows;
        qsizetype size() const { return removedFoods.size() + addedFoods.size() + values.size() + dayRows.size(); }
    };
    // Hears how many of the batch's rows are written, every few hundred and once more before the commit; returning
    // false stops the write, which then leaves the store as it was.
    using BatchProgress = std::function<bool(qsizetype written, qsizetype total)>;
    bool writeBatch(const Batch &batch, const BatchProgress &progress = {});

    // The stored values of the keys from `from` to `to`, both included, in key order.
    QList<std::pair<QString, QByteArray>> rawValuesInRange(
        const QString &from, const QString &to, bool *ok = nullptr) const;

    // Called after each transaction that reached the file (the backups follow the diary's changes from here).
    // Called before each write begins, while the file still holds what the last one left.
    void setBeforeWrite(std::function<void()> hook) { m_beforeWrite = std::move(hook); }
    void setAfterCommit(std::function<void()> hook) { m_afterCommit = std::move(hook); }

    // Every write stamps what it changes for sync, in its own transaction (SyncStamps), with the time of this clock in
    // milliseconds since the epoch: the system clock unless one is given.
    void setWallClock(std::function<qint64()> clock) { m_wallClock = std::move(clock); }

private:
    // Sync reads the stamped state and writes a merged one in the store's own transactions.
    friend class SyncStore;
    // This machine and the store's path, hashed: what this device's id is kept with.
    const QString &machine() const;
    enum class Connect { ForReading, ForWriting };
    enum class Connection { Open, NoStore, Failed };
    Connection connect(Connect mode, QString *error = nullptr) const;
    void disconnect() const;
    bool ensureOpenForWriting();
    bool write(const QList<std::pair<QString, QByteArray>> &rows, Commit commit = Commit::Synced);
    std::optional<QByteArray> storedBytes(const QString &key, bool *ok) const;
    // Runs body inside one durable transaction; false (with errorString()) when anything in it failed.
    bool transact(const std::function<bool(sqlite3 *)> &body, Commit commit = Commit::Synced);
    enum class Table { Prefs, Foods, Days };
    // Steps a query with text parameters through its rows; false (and *ok false, errorString()) when it failed.
    bool readRows(const char *sql, Table table, const QStringList &parameters,
        const std::function<void(const SqliteStatement &)> &row, bool *ok) const;
    bool moveAside(const QString &reason, StoreFile::Kind kind);
    bool openFailed(OpenError error, const QString &message);
    int readBusyTimeout() const;

    QString m_path;
    QString m_movedAside;
    // Reads are const and say why they failed as writes do.
    mutable QString m_lastError;
    mutable QElapsedTimer m_readFailure;
    OpenError m_openError = OpenError::None;
    int m_busyTimeoutMs = defaultBusyTimeoutMs;
    mutable sqlite3 *m_db = nullptr;
    // The file holds no table yet: the first write creates them in the same transaction.
    mutable bool m_needsSchema = false;
    // A version-1 store whose upgrade did not go through at open: the next write does it in its transaction.
    mutable bool m_needsUpgrade = false;
    // Set when a file that is not ours could not be moved aside, or is of a newer version; nothing may then be
    // written over it.
    bool m_blocked = false;
    QString m_blockedReason;
    bool m_permissionsChecked = false;
    std::function<void()> m_afterCommit;
    std::function<void()> m_beforeWrite;
    std::function<qint64()> m_wallClock;
    mutable QString m_machine;
    // Set by a transaction's body that changed nothing of the diary itself: its commit is not heard.
    bool m_quietCommit = false;
    // By key, for the lookups of every table cell that asks for a switch that was never stored.
    QHash<QString, QCborValue> m_defaults;
    // Stored bytes per key, or nullopt for a key known to have no stored value.
    mutable QHash<QString, std::optional<QByteArray>> m_cache;
};
