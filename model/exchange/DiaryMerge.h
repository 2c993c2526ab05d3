// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exchange/DiaryChange.h"
#include "model/food/Bundle.h"
#include "model/store/DiaryFile.h"
#include "model/store/Preferences.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Another diary (a copy from another computer, or one a sync program brought) merged into this one: its days that
// this one lacks are added; on a day both have, its entries of foods the day lacks are appended in its order. Its
// own foods that this diary lacks are added; one that differs from this diary's food of the same name is added as
// "<name> (2)", and its entries use that name, unless a food of this diary under such a name has its data already
// (a merge before brought it): merging the same file again changes nothing. A day's weight and note are taken where
// this diary has none; where both differ, this diary's stay, and the preview lists the other's. Daily values and
// settings stay as they are here.
class DiaryMerge
{
public:
    // This diary: a day's stored record (empty bytes for none), its own foods, and the bundle of its catalogue.
    struct Diary
    {
        std::function<QByteArray(const QString &dayKey)> record;
        QList<Preferences::FoodRow> foods;
        Bundle bundle;
        // A day's weight and note here (an empty row for none).
        std::function<Preferences::DayRow(const QString &dayKey)> dayRow = {};
    };

    struct Preview
    {
        // Days this diary logs nothing on, and days that get entries after its own.
        int newDays = 0;
        int extendedDays = 0;
        int entries = 0;
        // Of the entries, those on the new days.
        int newDayEntries = 0;
        // Entries of the other diary whose food the day logs here already.
        int entriesHere = 0;
        QStringList addedFoods;
        // Other food name to the name it is added under.
        QList<std::pair<QString, QString>> renamedFoods;
        // Days that take a weight or a note of the other diary, and what of the other's stays out because this diary
        // has its own ("3 Jan 2026: the other's note “ran 5 km”").
        int notedDays = 0;
        QStringList notesKeptOut;
        // Entries whose amount the day log would refuse.
        int entriesRefused = 0;
        DiaryChange change;
    };

    static Preview plan(const DiaryFile &other, const Diary &diary);
    // What the merge adds, in a few sentences for the user.
    static QString summary(const Preview &preview);

    // The food's data with the name its element carries replaced.
    static QByteArray renamedXml(const QByteArray &xml, const QString &name);
};
