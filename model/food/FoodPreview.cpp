// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/FoodPreview.h"

#include "model/food/Food.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientTable.h"

#include <utility>

namespace {

// Indexed by FoodPreview::Nutrient, so it must keep that enum's order, and spelled exactly as the
// table's untranslated keys.
constexpr std::array<const char *, FoodPreview::nutrientCount> names { "Energy", "Protein", "Carbs", "Fat", "Fiber",
    "Sugars" };

// Turns the enum value into a row of NutrientTable, looked up once for all previews: Protein is 1
// here but row 4 there. A name the table lacks gives -1, which the callers test before using it as
// a row.
int tableIndex(FoodPreview::Nutrient nutrient)
{
    static const std::array<int, FoodPreview::nutrientCount> indexes = [] {
        std::array<int, FoodPreview::nutrientCount> found {};
        for (int i = 0; i < FoodPreview::nutrientCount; ++i)
            found[i] = NutrientTable::indexOf(QLatin1StringView(names[i]));
        return found;
    }();
    return indexes[nutrient];
}

} // namespace

FoodPreview::FoodPreview(const QString &name, const Bundle &bundle)
    : m_name(name)
{
    FoodData data;
    FoodReader reader(data);
    // A read that fails midway gives false, yet the values stored before the error still fill the
    // preview below.
    m_read = reader.readFood(bundle, name);
    for (int i = 0; i < nutrientCount; ++i) {
        const int index = tableIndex(Nutrient(i));
        m_perGram[i] = index >= 0 ? data.perGram(index) : data.perGram(QLatin1StringView(names[i]));
    }
    const auto &units = data.units();
    // Starts at 1 because the first unit is grams, which measures() leaves out.
    for (qsizetype i = 1; i < units.size(); ++i)
        m_measures.append({ units.at(i).first, data.shownUnit(units.at(i).first), units.at(i).second });
}

QString FoodPreview::nutrientName(Nutrient nutrient)
{
    // As the window shows it, in the user's language.
    const int index = tableIndex(nutrient);
    return index >= 0 ? NutrientTable::shownName(index) : QString(QLatin1StringView(names[nutrient]));
}

QString FoodPreview::nutrientUnit(Nutrient nutrient)
{
    const int index = tableIndex(nutrient);
    return index >= 0 ? NutrientTable::unit(index) : QString();
}

std::optional<float> FoodPreview::per100g(Nutrient nutrient) const
{
    const auto perGram = m_perGram[nutrient];
    if (!perGram)
        return std::nullopt;
    return *perGram * 100.0f;
}

std::optional<float> FoodPreview::perFirstMeasure(Nutrient nutrient) const
{
    const auto perGram = m_perGram[nutrient];
    if (!perGram || m_measures.isEmpty())
        return std::nullopt;
    // With 0.5 per gram and a first measure of 240 g this gives 120.
    return *perGram * m_measures.front().grams;
}

FoodPreviewCache::FoodPreviewCache(Bundle bundle, qsizetype capacity)
    : m_bundle(std::move(bundle))
    , m_capacity(capacity)
{
}

// The reference lasts only while the entry does: forget(), or a later call that empties the full
// cache, ends it. A failed read is kept like any other and not tried again meanwhile.
const FoodPreview &FoodPreviewCache::preview(const QString &name)
{
    auto it = m_previews.constFind(name);
    if (it == m_previews.cend()) {
        if (m_previews.size() >= m_capacity)
            m_previews.clear();
        ++m_reads;
        it = m_previews.insert(name, std::make_shared<const FoodPreview>(name, m_bundle));
    }
    return **it;
}
