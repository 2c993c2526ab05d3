// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"
#include "model/store/SyncState.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

struct sqlite3;

// The stamps of a store's synced values, on a connection the caller holds, inside its transaction: tables
// sync_entries (a day's entry by name, with the stamp of its first addition and, once removed, its last archive),
// sync_values (a day's weight, a day's note, a setting's item), sync_foods (an own food by name, with its data once
// removed) and sync_device (this device's id, the machine it was made for, the last stamp it issued). A value without
// a row carries the lowest stamp of this device, so that an upgraded diary needs no rows, and an entry without one
// was born at its place in the day (wall 0, its position as the counter), so that the day keeps its order.
class SyncStamps
{
public:
    // Milliseconds since the epoch, UTC.
    using WallClock = std::function<qint64()>;
    static qint64 systemWall();

    // This machine and the store's canonical path, hashed: a diary copied to another computer or another folder
    // gets an identity of its own.
    static QString machineOf(const QString &storePath);
    // 128 random bits in 32 lower-case hexadecimal digits.
    static QString newDeviceId();

    // This device as the store keeps it. `stored` is false for an id just made: none was kept, or it was kept for
    // another machine (the clock it kept stays).
    struct Device
    {
        QString id;
        QString machine;
        SyncStamp clock;
        bool stored = false;
    };
    // Nullopt when the table could not be read. A store without the table (not upgraded yet) gives a new id.
    static std::optional<Device> device(sqlite3 *db, const QString &machine);
    static bool writeDevice(sqlite3 *db, const Device &device);

    // The hybrid logical clock: each stamp is later than the last one issued and than every stamp taken in, whatever
    // the wall clock says (one that runs back only advances the counter).
    class Clock
    {
    public:
        Clock(const Device &device, WallClock wall);
        SyncStamp next();
        // Moves past a stamp seen elsewhere.
        void pass(const SyncStamp &seen);
        const SyncStamp &last() const { return m_last; }
        bool moved() const { return m_moved; }

    private:
        SyncStamp m_last;
        WallClock m_wall;
        bool m_moved = false;
    };

    // The whole state the connection's store holds (tables it lacks read as none); nullopt when it could not be read.
    // Each day's entries come in the order of its record, then its tombstones; days in key order.
    static std::optional<SyncState> read(sqlite3 *db, const Device &device);

    // Writes what `merged` changes of `current` (read on the same connection) as rows and stamps, without stamping:
    // a day's record is its live entries by stamp of first addition (ties in list order) and is written only when
    // they differ from the record's; a removed food that a live entry logs (or a live recipe holds) stays as a hidden
    // row with its data, one that none logs has no row; the settings go back into their keys ("RDAs" rebuilt from its
    // nutrients' items). Items of keys that do not travel, and entries, weights and notes of what is no day key, are
    // passed over. The prefs keys written go to *keys; *changedRows tells whether any row of the diary (not only a
    // stamp) changed.
    static bool write(
        sqlite3 *db, const SyncState &current, const SyncState &merged, QStringList *keys, bool *changedRows);

    // The stamps after a restore replaced `before` (the diary as it was) with the values of `restored`: what is equal
    // keeps its stamp, what differs is stamped now, and what the restore removed gets a tombstone now.
    static SyncState restoredState(const SyncState &before, const SyncState &restored, Clock &clock);
    // Replaces every stamp on the connection with the state's.
    static bool replaceStamps(sqlite3 *db, const SyncState &state);

    // The items of a synced key's stored value ("RDAs/Protein" and so on for a key that travels a nutrient at a
    // time), each with its value (one CBOR item; empty for none). None for a key that does not travel.
    static QList<std::pair<QString, QByteArray>> itemsOf(const QString &key, const QByteArray &bytes);
    // The key an item belongs to.
    static QString keyOfItem(const QString &item);

    // Stamps, in the transaction of a write, what the write changes: the caller notes the keys, foods and days it is
    // about to write, writes them, and calls stamp(), which compares what is there now with what was, item by item.
    class Change
    {
    public:
        Change(sqlite3 *db, const QString &machine, const WallClock &wall);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

        // Keys that neither are day keys nor travel are not noted.
        bool noteKeys(const QStringList &keys);
        bool noteFoods(const QStringList &names);
        bool noteDays(const QStringList &days);
        bool stamp();

    private:
        struct Statements;
        bool stampDay(const QString &day, const QByteArray &before, const QByteArray &after);
        bool stampValue(const QString &kind, const QString &key);
        std::optional<QByteArray> valueOf(const QString &key);
        std::optional<std::optional<Preferences::FoodRow>> foodOf(const QString &name);
        std::optional<Preferences::DayRow> dayOf(const QString &day);
        SyncStamp next();

        sqlite3 *m_db;
        QString m_machine;
        WallClock m_wall;
        Statements *m_statements = nullptr;
        std::optional<Device> m_device;
        std::optional<Clock> m_clock;
        bool m_failed = false;
        QList<std::pair<QString, QByteArray>> m_keys;
        QList<std::pair<QString, std::optional<Preferences::FoodRow>>> m_foods;
        QList<Preferences::DayRow> m_days;
    };
};
