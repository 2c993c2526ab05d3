// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A change of many days and own foods at once, as an import or a merge makes it: each day's record before and after,
// and the own foods it adds. It is applied as one step and undone as one.
struct DiaryChange
{
    struct Day
    {
        QString key;
        // The stored record before the change; none when the day had no record.
        std::optional<QByteArray> before;
        QByteArray after;
    };

    // One entry of a stored record: its name and its archive as stored.
    struct Entry
    {
        QString name;
        QByteArray archive;
    };

    QList<Day> days;
    QList<Preferences::FoodRow> addedFoods;

    bool isEmpty() const { return days.isEmpty() && addedFoods.isEmpty(); }

    // Writes the added foods, then every day's record after the change. False, with *error, when a write failed.
    bool apply(Preferences &store, QString *error = nullptr) const;
    // Puts every day back as it was and removes the added foods. A day that had no record is left with an empty one.
    bool revert(Preferences &store, QString *error = nullptr) const;

    // The entries of a stored record as the day log loads them: elements that are food archives, a later entry of a
    // name already seen left out. A value that is no record has none; *readable tells it apart from an empty day.
    static QList<Entry> entriesOf(const QByteArray &record, bool *readable = nullptr);
    // The stored record with the archives appended after its own elements (kept as they are); nullopt when the stored
    // value is no record to append to. Empty bytes are a day without a record.
    static std::optional<QByteArray> appended(const QByteArray &record, const QList<QByteArray> &archives);
};
