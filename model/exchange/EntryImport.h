// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exchange/DiaryChange.h"
#include "model/food/Bundle.h"
#include "model/food/NutrientTable.h"

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// Reads the entries CSV that the export writes (`export --entries`) back into a diary: every entry on its day with
// its amount and unit, under the day log's rule of one entry per name. A food that is neither in the catalogue nor
// among the user's own foods becomes an own food made from the row's values and grams, so that it gives back the
// exported values.
class EntryImport
{
public:
    struct Row
    {
        // The line of the file the row begins on.
        int line = 0;
        QDate date;
        QString food;
        float amount = 0.0f;
        // A null string when the cell is empty: the entry has no unit, its amount counts as grams.
        QString unit;
        float grams = 0.0f;
        std::array<float, NutrientTable::count> values {};
        // Which nutrients the file has a column of.
        std::array<bool, NutrientTable::count> given {};
    };

    // The rows of the file; nullopt, with *error naming the line, when it is not such a file.
    // The header is read first, then a row at a time; a row's amount or grams beyond a float ("1e39", "inf") reads as
    // such, for the plan to leave out.
    static std::optional<QList<Row>> parse(const QByteArray &csv, QString *error);
    static std::optional<QList<Row>> parse(QIODevice &device, QString *error);

    // What this diary holds that the import needs: a day's stored record (empty bytes for none), and the names of the
    // user's own foods (hidden ones too). The bundle finds the catalogue's files and the own foods' data.
    struct Diary
    {
        std::function<QByteArray(const QString &dayKey)> record;
        QSet<QString> ownFoods;
        Bundle bundle;
    };

    struct Skipped
    {
        Row row;
        QString reason;
    };

    struct Preview
    {
        // Days that get entries, those of them that had no record, and the entries added.
        int days = 0;
        int newDays = 0;
        int entries = 0;
        // Entries left out: the day already logs that food (or the file gives it twice), or it cannot be read.
        QList<Skipped> skipped;
        // Own foods made for foods this diary does not know.
        QStringList newFoods;
        DiaryChange change;
    };

    static Preview plan(const QList<Row> &rows, const Diary &diary);
    // What the import adds and leaves out, in a few sentences for the user.
    static QString summary(const Preview &preview);

    // Text that the export wrote with a leading "'" (a cell beginning with =, +, -, @, a tab or a carriage return,
    // which a spreadsheet would take for a formula) without it.
    static QString unquoted(const QString &cell);
};
