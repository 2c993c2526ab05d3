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

    // A day's weight and note (table days) before and after the change.
    struct Note
    {
        Preferences::DayRow before;
        Preferences::DayRow after;
    };

    QList<Day> days;
    QList<Preferences::FoodRow> addedFoods;
    QList<Note> notes;

    bool isEmpty() const { return days.isEmpty() && addedFoods.isEmpty() && notes.isEmpty(); }
    // The rows the change writes, as one transaction: after it, or before it (undo).
    Preferences::Batch batch(bool after) const;

    // What a change is written to: the diary's day store, and its own foods, read again once the change is written.
    struct Diary
    {
        DayStore &days;
        UserFoods &foods;
        // Told every few hundred rows written.
        Preferences::BatchProgress progress = {};
        // False where the change is written on a thread of its own: the caller then reads the own foods again, on
        // the thread that holds them.
        bool readFoods = true;
    };

    // The one way a change reaches the diary, from the window and from the command line: its own foods, days, weights
    // and notes in one transaction, after what the day store holds unsaved. After: the added foods and every day as
    // the change leaves it. Before (undo): every day as it was (a day that had no record is left with an empty one)
    // and the added foods removed. Whole or not at all: false, with *error, when it did not reach the file, and the
    // diary is then as it was.
    bool write(const Diary &diary, bool after, QString *error = nullptr) const;
    // The same over a store alone, as the command line has it.
    bool apply(Preferences &store, QString *error = nullptr) const { return write(store, true, error); }
    bool revert(Preferences &store, QString *error = nullptr) const { return write(store, false, error); }

private:
    bool write(Preferences &store, bool after, QString *error) const;
};
