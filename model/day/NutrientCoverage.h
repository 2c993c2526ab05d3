// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class Food;

// For a list of entries (foods with their gram weights), how many of them, and what share of their grams, have no
// value for each nutrient in their food data. A nutrient the data file does not name is unknown; an amount of 0 is
// a known zero. The totals count an unknown value as 0: this tells the reader how much of a figure that is.
class NutrientCoverage
{
public:
    NutrientCoverage() = default;

    // One entry: bit i of `knownMask` set when its data has a value for nutrient i of NutrientTable. Grams that are
    // negative or not finite weigh nothing.
    void add(NutrientTable::Mask knownMask, double grams);
    // The entry of a food as it stands (its data file read when it has not been).
    void add(Food &food);
    // Every entry of another coverage (another day of a period).
    void add(const NutrientCoverage &other);
    static NutrientCoverage of(const std::vector<Food *> &foods);

    int entries() const { return m_entries; }
    double grams() const { return m_grams; }

    // Entries whose data has no value for nutrient `index` (0 for an index outside the table).
    int unknownCount(int index) const;
    // Their grams.
    double unknownGrams(int index) const;
    // The share of the grams, 0 to 1, with no value; by entries instead when the entries weigh nothing at all.
    double unknownShare(int index) const;
    // 100 × (1 − unknownShare): 100 when every entry has a value, and for no entries.
    double knownPercent(int index) const;
    bool hasUnknown(int index) const { return unknownCount(index) > 0; }

    // What stands beside a figure that counts an unknown value as 0.
    static QString mark() { return QStringLiteral("*"); }

    // "Vitamin D: no value for 3 of 6 foods, 41 % of the day's weight"; `whole` names what the grams are of ("the
    // day's weight", "the period's weight"). A null string when every entry has a value.
    QString description(int index, const QString &whole) const;

private:
    int m_entries = 0;
    double m_grams = 0;
    std::array<int, NutrientTable::count> m_unknownCount {};
    std::array<double, NutrientTable::count> m_unknownGrams {};
};
