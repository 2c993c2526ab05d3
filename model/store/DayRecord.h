// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"
#include "model/food/Food.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A day's record as stored under its day key: exactly one CBOR array of food archives (FoodArchive) in log order.
// A day holds at most one entry of a name, the first; every reader of a record goes through here, and every writer
// that adds to one (the day log, merge, import) asks Names, so that the day log, the history, the export's counts, the
// own foods' checks and what another diary or a file adds all see the same entries.
class DayRecord
{
public:
    // One entry as read: the food, unread, and the archive it was read from.
    struct Entry
    {
        std::unique_ptr<Food> food;
        QByteArray archive;
    };

    // What a record gives: the entries the day holds, and what it leaves out.
    struct Decoded
    {
        std::vector<Entry> entries;
        // Elements that are no food archive, or a value that is no record at all.
        qsizetype unreadable = 0;
        // The archives of entries left out because an earlier entry has their name, in record order.
        QList<QByteArray> duplicates;
        // Nothing was left out: writing the entries back loses nothing of what was stored.
        bool isWhole() const { return unreadable == 0 && duplicates.isEmpty(); }
    };

    // One entry of a stored record, its food not read: its name and its archive as stored.
    struct Stored
    {
        QString name;
        QByteArray archive;
    };

    // The duplicate rule: a name is taken by the first entry that has it.
    class Names
    {
    public:
        Names() = default;
        explicit Names(const std::vector<std::unique_ptr<Food>> &foods);
        explicit Names(const QList<Stored> &entries);
        // True, and the name taken, when no entry has it yet.
        bool admit(const QString &name);
        bool contains(const QString &name) const { return m_names.contains(name); }

    private:
        QSet<QString> m_names;
    };

    // The entries of a record, the duplicate rule applied. A value that is no array gives none, and counts as
    // unreadable unless it is undefined (no value stored).
    static Decoded decode(const QCborValue &record, const Bundle &bundle);
    // The same of the stored bytes; empty bytes are an empty day.
    static Decoded decode(const QByteArray &bytes, const Bundle &bundle);
    // The record of archives in log order.
    static QCborArray encode(const QList<QByteArray> &archives);
    // The entries a stored record holds, in log order, the duplicate rule applied, without reading a food (for lookups
    // over many days, and for what is added to a day from elsewhere). Empty bytes are an empty day; a value that is no
    // record holds none, and *readable tells it apart from an empty day.
    static QList<Stored> stored(const QByteArray &bytes, bool *readable = nullptr);
    // Their names.
    static QStringList names(const QByteArray &bytes);
    // The stored record with the archives appended after its own elements (kept as they are); nullopt when the stored
    // value is no record to append to. Empty bytes are a day without a record.
    static std::optional<QByteArray> appended(const QByteArray &bytes, const QList<QByteArray> &archives);
    // Whether one of the day's foods has that name, and the row of the one that has it (-1 for none).
    static bool holds(const std::vector<std::unique_ptr<Food>> &foods, const QString &name);
    static int rowOf(const std::vector<std::unique_ptr<Food>> &foods, const QString &name);
};
