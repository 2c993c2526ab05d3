// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DayTotals.h"

#include "model/food/Food.h"

#include <algorithm>
#include <cmath>

// Maintains a day's nutrient sums in three arrays the caller owns, which must outlive this object.
// Foods enter through summedAmounts(), so an entry that is not finite is zero in its column and in
// the total alike. Changing a row takes two steps: subtract() while the column still holds the old
// part, then replace() or removeRow(). replace() finishes with resum(); removeRow() does not.
DayTotals::DayTotals(Columns &entries, Amounts &total, Amounts &selected)
    : m_entries(entries)
    , m_total(total)
    , m_selected(selected)
{
}

bool DayTotals::isFinite(float grams, const Amounts &amounts)
{
    return std::isfinite(grams)
        && std::all_of(amounts.cbegin(), amounts.cend(), [](float a) { return std::isfinite(a); });
}

bool DayTotals::hasFiniteAmounts(Food &food)
{
    return isFinite(food.getGrams(), food.getAmountsOfNutrients());
}

bool DayTotals::isLoggable(Food &food)
{
    return std::isfinite(food.curamount()) && hasFiniteAmounts(food);
}

bool DayTotals::isLoggableFromFile(Food &food)
{
    // The limit applies to the magnitude: 1e6 and -1e6 grams pass, 2e6 and -2e6 do not.
    return isLoggable(food) && std::fabs(food.getGrams()) <= largestEntryGrams;
}

DayTotals::Amounts DayTotals::summedAmounts(Food &food)
{
    Amounts amounts = food.getAmountsOfNutrients();
    if (!isFinite(food.getGrams(), amounts))
        amounts.fill(0.0f);
    return amounts;
}

void DayTotals::clear(qsizetype entries)
{
    m_selected.fill(0.0f);
    m_total.fill(0.0f);
    for (QList<float> &column : m_entries) {
        column.clear();
        column.reserve(entries);
    }
}

void DayTotals::append(Food &food)
{
    const Amounts amounts = summedAmounts(food);
    for (size_t i = 0; i < amounts.size(); ++i) {
        m_total[i] += amounts[i];
        m_entries[i].append(amounts[i]);
    }
}

void DayTotals::appendAll(const std::vector<Food *> &foods)
{
    std::vector<Amounts> amounts;
    amounts.reserve(foods.size());
    for (Food *food : foods)
        amounts.push_back(summedAmounts(*food));
    for (size_t i = 0; i < m_total.size(); ++i) {
        QList<float> &column = m_entries[i];
        const qsizetype start = column.size();
        column.resize(start + qsizetype(amounts.size()));
        // The pointer is taken after the resize, which may move the data. With 3 rows present and
        // 2 foods added, the column grows to 5 and values points at row 3.
        float *values = column.data() + start;
        // Continues from the running total in row order and single precision, so the rounding
        // matches that of repeated append() calls.
        float total = m_total[i];
        for (size_t row = 0; row < amounts.size(); ++row) {
            total += amounts[row][i];
            values[row] = amounts[row][i];
        }
        m_total[i] = total;
    }
}

void DayTotals::subtract(qsizetype row)
{
    for (size_t i = 0; i < m_total.size(); ++i) {
        m_selected[i] = 0.0f;
        m_total[i] -= m_entries[i][row];
    }
}

void DayTotals::replace(qsizetype row, Food &food)
{
    const Amounts amounts = summedAmounts(food);
    for (size_t i = 0; i < amounts.size(); ++i) {
        m_total[i] += amounts[i];
        m_entries[i][row] = amounts[i];
    }
    resum();
}

void DayTotals::removeRow(qsizetype row)
{
    for (QList<float> &column : m_entries)
        column.removeAt(row);
}

void DayTotals::resum()
{
    for (size_t i = 0; i < m_total.size(); ++i) {
        // Finite totals keep their running value. A total whose remaining rows still overflow
        // stays infinite and is tried again at the next call.
        if (std::isfinite(m_total[i]))
            continue;
        float total = 0.0f;
        for (float a : std::as_const(m_entries[i]))
            total += a;
        m_total[i] = total;
    }
}

void DayTotals::select(const QList<int> &rows)
{
    m_selected.fill(0.0f);
    // A row listed twice is counted twice, and an empty list leaves every sum at 0.
    for (int r : rows) {
        for (size_t i = 0; i < m_selected.size(); ++i)
            m_selected[i] += m_entries[i][r];
    }
}
