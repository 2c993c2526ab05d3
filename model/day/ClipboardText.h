// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class Food;

// The text that copying puts on the system clipboard beside the entries themselves, so that it pastes into a
// spreadsheet (one cell per tab) or a message: a line of column names, then one line per row, tab-separated, with
// "." as the decimal point and LF line ends.
namespace ClipboardText {

// One log entry as the log shows it.
struct Entry
{
    QString name;
    float amount = 0.0f;
    QString unit;
    float grams = 0.0f;
    float kcal = 0.0f;
};

// One row of the nutrient summary: the shown amount and the daily value (0 when there is none).
struct Nutrient
{
    QString name;
    float amount = 0.0f;
    QString unit;
    float dailyValue = 0.0f;
};

// The entry as its row shows it: the unit it shows (the first when its own is not among the food's), its weight and
// its energy. Reads the food's file when it has not been read.
Entry entryOf(Food &food);

// "Food, Amount, Unit, Grams, Energy (kcal)", then a line per entry: the amount as typed, the grams to a tenth and
// the energy to a whole kcal.
QString entries(const QList<Entry> &entries);

// `title` (what the summary totals, such as "Day, 10 November 2026" or "Selected: 2 of 5") on a line of its own
// when it is not empty, then "Nutrient, Amount, Unit, Daily value, % of daily value" and a line per nutrient: the
// amount to two decimals and the percentage rounded as the summary shows them, both empty of a nutrient without a
// daily value but the amount.
QString summary(const QString &title, const QList<Nutrient> &nutrients);

} // namespace ClipboardText
