// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/NutrientCoverage.h"

#include "model/base/Format.h"
#include "model/food/Food.h"

#include <QCoreApplication>

#include <cmath>

// Tallies, for each nutrient, the entries and grams that have no value for it, and derives shares,
// percentages and a sentence from those sums when asked. A single food and a list of foods both
// end in this overload, which reads one mask bit per nutrient; another coverage is merged by
// adding its sums. An entry without weight still counts as an entry.
void NutrientCoverage::add(NutrientTable::Mask knownMask, double grams)
{
    // A NaN let through here would stay in every later sum.
    const double weight = std::isfinite(grams) && grams > 0 ? grams : 0.0;
    ++m_entries;
    m_grams += weight;
    for (int i = 0; i < NutrientTable::count; ++i) {
        if (!(knownMask & NutrientTable::bit(i))) {
            ++m_unknownCount[size_t(i)];
            m_unknownGrams[size_t(i)] += weight;
        }
    }
}

void NutrientCoverage::add(Food &food)
{
    const NutrientTable::Mask known = food.knownNutrients();
    add(known, double(food.getGrams()));
}

void NutrientCoverage::add(const NutrientCoverage &other)
{
    m_entries += other.m_entries;
    m_grams += other.m_grams;
    for (size_t i = 0; i < size_t(NutrientTable::count); ++i) {
        m_unknownCount[i] += other.m_unknownCount[i];
        m_unknownGrams[i] += other.m_unknownGrams[i];
    }
}

NutrientCoverage NutrientCoverage::of(const std::vector<Food *> &foods)
{
    NutrientCoverage coverage;
    for (Food *food : foods)
        coverage.add(*food);
    return coverage;
}

int NutrientCoverage::unknownCount(int index) const
{
    return index >= 0 && index < NutrientTable::count ? m_unknownCount[size_t(index)] : 0;
}

double NutrientCoverage::unknownGrams(int index) const
{
    return index >= 0 && index < NutrientTable::count ? m_unknownGrams[size_t(index)] : 0.0;
}

double NutrientCoverage::unknownShare(int index) const
{
    if (m_entries == 0)
        return 0.0;
    // 410 g unknown of 1000 g gives 0.41; if nothing weighs anything, 3 unknown of 6 entries gives
    // 0.5.
    if (m_grams > 0)
        return std::min(1.0, unknownGrams(index) / m_grams);
    return double(unknownCount(index)) / m_entries;
}

double NutrientCoverage::knownPercent(int index) const
{
    return 100.0 * (1.0 - unknownShare(index));
}

QString NutrientCoverage::description(int index, const QString &whole) const
{
    // An index outside the table counts 0, so it returns before a name is looked up.
    const int unknown = unknownCount(index);
    if (unknown == 0)
        return QString();
    const QString percent = formatFixed(100.0 * unknownShare(index), 0);
    // translate() fills %n from m_entries, and the arg() calls fill the rest.
    return QCoreApplication::translate(
        "NutrientCoverage", "%1: no value for %2 of %n foods, %3 % of %4", nullptr, m_entries)
        .arg(NutrientTable::shownName(index))
        .arg(unknown)
        .arg(percent, whole);
}
