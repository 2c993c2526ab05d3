// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QList>
#include <array>
#include <vector>

class Food;

// The shown day's sums, kept in the controller's own arrays: each entry's part of every nutrient (a column per
// nutrient, a row per entry), the day's running totals and the sums of the selected rows. An entry whose grams or
// amounts are not all finite, which only a record stored before such amounts were refused can hold, counts 0, so
// that the rest of the day still adds up.
class DayTotals
{
public:
    using Amounts = NutrientTable::Values;
    using Columns = std::array<QList<float>, NutrientTable::count>;

    DayTotals(Columns &entries, Amounts &total, Amounts &selected);

    // Whether grams and amounts are all numbers a day can add up.
    static bool isFinite(float grams, const Amounts &amounts);
    static bool hasFiniteAmounts(Food &food);
    // The day log's rule for an entry's amount: it and the entry's grams and nutrients are finite (negative amounts
    // are taken, as corrections).
    static bool isLoggable(Food &food);
    // What an entry brought in from a file (an import, a merge) may weigh beyond that, either way: a file's row, unlike
    // a typed amount, also makes the measure it is counted in, so its grams alone say whether it is any food's.
    static constexpr float largestEntryGrams = 1e6f;
    static bool isLoggableFromFile(Food &food);
    // An entry's part in the sums: its amounts, or all 0 where they are not finite.
    static Amounts summedAmounts(Food &food);

    // No entries, every sum 0; room for `entries` rows.
    void clear(qsizetype entries = 0);
    // The food's part as a new last row, added to the totals.
    void append(Food &food);
    // append() of each food in turn, a day's entries at once: the same sums in the same order, one pass a nutrient.
    void appendAll(const std::vector<Food *> &foods);
    // The row's part leaves the totals (the selection sum is cleared: the rows change).
    void subtract(qsizetype row);
    // The row's part, subtracted before, becomes the food's and joins the totals again.
    void replace(qsizetype row, Food &food);
    // Drops a row whose part was subtracted.
    void removeRow(qsizetype row);
    // A running total that overflowed cannot be brought back by subtraction (and inf - inf is NaN): such a total is
    // summed afresh from the rows that are left.
    void resum();
    // The selection sums of the rows, in the order given.
    void select(const QList<int> &rows);

private:
    Columns &m_entries;
    Amounts &m_total;
    Amounts &m_selected;
};
