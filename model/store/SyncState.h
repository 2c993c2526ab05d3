// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

// The stamp of one change: a hybrid logical clock (wall time, a counter for changes within one millisecond or after a
// clock that ran back, and the device that made it). Stamps are ordered by wall, then counter, then device id, so that
// any two devices decide between two versions the same way; a device never gives two changes the same stamp.
// A value stored before this diary first synced carries the lowest stamp of its device: wall 0, counter 0.
struct SyncStamp
{
    // Milliseconds since the epoch, UTC; 0 for data from before the first sync.
    qint64 wall = 0;
    quint32 counter = 0;
    // The id of the device that made the change: 32 lower-case hexadecimal digits.
    QString device;

    bool isPresync() const { return wall == 0 && counter == 0; }
    friend std::strong_ordering operator<=>(const SyncStamp &a, const SyncStamp &b)
    {
        if (auto c = a.wall <=> b.wall; c != 0)
            return c;
        if (auto c = a.counter <=> b.counter; c != 0)
            return c;
        const int d = QString::compare(a.device, b.device, Qt::CaseSensitive);
        return d < 0 ? std::strong_ordering::less : d > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    friend bool operator==(const SyncStamp &a, const SyncStamp &b) = default;
};

// A diary as sync sees it: every value that travels between devices with the stamp of its last change, and the
// tombstones of what was removed. One device's file in the sync folder holds one of these; the diary's own is read
// from its store. What stays on one computer (the last day shown, the window's size and place, the sync folder, the
// device's own id and name setting) is not part of it.
struct SyncState
{
    // The device whose state this is, and the name it goes by (the host name unless the user gave another); the
    // name is a label for messages ("2 entries from laptop on 3 Jan"), never merged into a diary.
    QString device;
    QString deviceName;
    // The highest stamp this state has seen: a device that takes it in moves its clock past it.
    SyncStamp clock;

    // One entry of a day, by day key and food name (a day holds one entry per name). A removed entry is a tombstone:
    // its archive is the last one it had.
    struct Entry
    {
        QString day;
        QString name;
        // Of the last change: an addition, an amount or unit change, or the removal.
        SyncStamp stamp;
        // Of its first addition: the day's entries stand in this order. An entry from before the first sync was born
        // at its place in the day: wall 0, its position in the day's record as the counter, its device's id.
        SyncStamp born;
        bool removed = false;
        // The food archive as a day record stores it (name, amount, unit, unitidx).
        QByteArray archive;
    };
    // A diary's own state gives each day's entries in the order of its record, then the day's tombstones.
    QList<Entry> entries;

    // A day's weight and its note, each with its own stamp. None and empty are values too (a removed weight).
    struct Weight
    {
        QString day;
        SyncStamp stamp;
        std::optional<float> weight;
    };
    struct Note
    {
        QString day;
        SyncStamp stamp;
        QString note;
    };
    QList<Weight> weights;
    QList<Note> notes;

    // An own food or recipe by name. A removed one keeps its data, so that a device whose days log it keeps it,
    // hidden, with its values.
    struct Food
    {
        QString name;
        SyncStamp stamp;
        QByteArray xml;
        std::optional<QByteArray> recipe;
        bool hidden = false;
        bool removed = false;
    };
    QList<Food> foods;

    // Every other value that travels, by item: a daily value and its kind per nutrient, the preset, the body
    // profile, the switches. `value` is one CBOR item as stored; empty for none.
    struct Setting
    {
        QString key;
        SyncStamp stamp;
        QByteArray value;
    };
    QList<Setting> settings;
};
