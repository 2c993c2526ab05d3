// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"

#include <QByteArray>
#include <QCborValue>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class DayStore;
class UserFoods;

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

        // The record written for the day before or after the change: no record, or one that does not read, is an
        // empty one.
        QCborValue record(bool after) const;
    };

    QList<Day> days;
    QList<Preferences::FoodRow> addedFoods;

    bool isEmpty() const { return days.isEmpty() && addedFoods.isEmpty(); }

    // What a change is written to: the days through the diary's one write path, which keeps what does not reach the
    // file for its next write, and the own foods.
    struct Diary
    {
        DayStore &days;
        UserFoods &foods;
        // How an own food is written; UserFoods::restoreRow() unless given (the window's own-food actions, which also
        // show the change, wrap it). The food named `current` (none: empty) gives way to `row` (none: it goes); false
        // when not written, with the foods' errorString().
        std::function<bool(const QString &current, const std::optional<Preferences::FoodRow> &row)> restoreFood = {};
        // Told once the days have gone to the day store, written or kept for its next write.
        std::function<void()> daysWritten = {};
    };

    // The one way a change reaches the diary, from the window and from the command line. After: the added foods,
    // then every day's record after the change, in one write. Before (undo): every day as it was, then the added
    // foods removed; a day that had no record is left with an empty one. The first write that fails stops the rest,
    // so that no day logs an own food that is not stored: false, with *error.
    bool write(const Diary &diary, bool after, QString *error = nullptr) const;
    // The same over a store alone, as the command line has it.
    bool apply(Preferences &store, QString *error = nullptr) const { return write(store, true, error); }
    bool revert(Preferences &store, QString *error = nullptr) const { return write(store, false, error); }

private:
    bool write(Preferences &store, bool after, QString *error) const;
};
