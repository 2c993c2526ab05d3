// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search/NutrientRanking.h"

#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodReader.h"
#include "model/food/FoodRules.h"
#include "model/food/NutrientValues.h"
#include "model/search/FoodSearch.h"
#include "model/search/SearchTerms.h"
#include "model/store/UserFoods.h"

#include <algorithm>

namespace {

// The place of energy in every perGram array. Rankings by 100 kcal divide by the value there, and
// rankings that fill a gap use it for the kilocalories a portion costs.
const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));

// The least first measure of an everyday food rich in a nutrient: below it the food is a seasoning.
constexpr float minMeasureGrams = 10.0f;

// The kind of food a name is: its head, the part before the first comma, without case.
QString kindOf(const QString &name)
{
    // "Milk, whole" and " MILK, dry" both give "milk"; a name without a comma is its own kind as a
    // whole.
    return name.section(u',', 0, 0).trimmed().toCaseFolded();
}

} // namespace

// Catalogue foods go in first and in catalogue order, so a Row::food below the catalogue's size is
// also an index into the catalogue; own foods follow it.
NutrientRanking::NutrientRanking(
    const NutrientValues &catalogue, std::vector<Food> ownFoods, const QSet<QString> &staples)
{
    m_foods.reserve(size_t(catalogue.size()) + ownFoods.size());
    for (int i = 0; i < catalogue.size(); ++i) {
        Food food;
        food.name = catalogue.name(i);
        for (int n = 0; n < NutrientTable::count; ++n)
            food.perGram[size_t(n)] = catalogue.perGram(i, n);
        food.present = catalogue.present(i);
        food.measure = catalogue.measure(i);
        food.measureGrams = catalogue.measureGrams(i);
        food.babyOrBrand = FoodSearch::isBabyFoodOrBrand(food.name);
        food.staple = staples.contains(food.name);
        food.notAFood = FoodRules::isNotAFood(food.name);
        m_foods.push_back(std::move(food));
    }
    // This must be set before the call below, which cuts m_foods back to this size and would
    // otherwise drop the catalogue.
    m_catalogueSize = m_foods.size();
    setOwnFoods(std::move(ownFoods));
}

// Replaces all own foods and leaves the catalogue part alone. If the word index has been built,
// its catalogue part is kept and only the new names are folded into words.
void NutrientRanking::setOwnFoods(std::vector<Food> ownFoods)
{
    m_foods.resize(m_catalogueSize);
    // The last end that remains is where the last catalogue name stops, so cutting the text there
    // removes just the words of the former own foods.
    if (m_wordEnds.size() > m_catalogueSize) {
        m_wordEnds.resize(m_catalogueSize);
        m_wordText.truncate(m_wordEnds.empty() ? 0 : qsizetype(m_wordEnds.back()));
    }
    for (Food &food : ownFoods) {
        food.own = true;
        food.notAFood = false; // the user's own food is eaten as the user made it
        m_foods.push_back(std::move(food));
        // Extends the index only if it covers every food before this one. An index not built yet
        // stays empty, and rank() builds it whole at the first query with words.
        if (m_wordEnds.size() == m_foods.size() - 1 && !m_wordEnds.empty())
            appendWords(m_foods.back().name);
    }
}

// Puts a blank before each word, so "Milk, whole" adds " milk whole". An end is recorded even for
// a name without words, because m_wordEnds needs one entry per food for matchesWords() to find the
// right run. It is const because rank(), const itself, fills the index on demand.
void NutrientRanking::appendWords(const QString &name) const
{
    for (const QString &word : SearchTerms::foldedWords(name)) {
        m_wordText += u' ';
        m_wordText += word;
    }
    m_wordEnds.push_back(quint32(m_wordText.size()));
}

std::vector<NutrientRanking::Food> NutrientRanking::ownFoodsOf(const UserFoods &foods)
{
    std::vector<Food> own;
    for (const QString &name : foods.names()) {
        if (std::optional<Food> food = ownFoodOf(name, foods.foodXml(name)))
            own.push_back(std::move(*food));
    }
    return own;
}

// Gives nullopt when the XML cannot be read, and ownFoodsOf() then leaves that food out.
std::optional<NutrientRanking::Food> NutrientRanking::ownFoodOf(const QString &name, const QByteArray &xml)
{
    FoodData data;
    FoodReader reader(data);
    if (!reader.readBytes(xml))
        return std::nullopt;
    Food food;
    food.name = name;
    food.own = true;
    for (int n = 0; n < NutrientTable::count; ++n) {
        // The present bit tells a nutrient known to be zero from one not stated; rank() skips a
        // food for the latter but not for the former.
        if (const std::optional<float> value = data.perGram(n)) {
            food.perGram[size_t(n)] = *value;
            food.present |= NutrientTable::bit(n);
        }
    }
    // The measure is the second unit, at index 1. With fewer units the measure stays as a new Food
    // has it.
    if (data.units().size() > 1) {
        food.measure = data.units().at(1).first;
        food.measureGrams = data.units().at(1).second;
    }
    return food;
}

NutrientRanking::Options NutrientRanking::optionsForDay(
    Basis basis, DailyValueAims::Aim aim, float dailyValue, float dayTotal, const QSet<QString> &recent)
{
    Options options;
    options.basis = basis;
    options.recent = recent;
    options.leastFirst = aim == DailyValueAims::Aim::AtMost;
    // When the aim suggests no foods, or the day has reached its value, missing stays unset and
    // rank() orders by value instead of by the cost of closing a gap.
    const float gap = DailyValueAims::suggestsFoods(aim) ? missingAmount(dailyValue, dayTotal) : 0.0f;
    if (gap > 0.0f)
        options.missing = gap;
    return options;
}

float NutrientRanking::missingAmount(float dailyValue, float dayTotal)
{
    // With a daily value of 100, a total of 70 leaves 30, and a total of 100 or more leaves 0.
    // Written as negated comparisons, the tests also return 0 for NaN.
    if (!(dailyValue > 0.0f) || !(dayTotal < dailyValue))
        return 0.0f;
    return dailyValue - dayTotal;
}

float NutrientRanking::gramsToSupply(float missing, float perGram)
{
    // 30 missing at 0.5 per gram takes 60 g. The test also keeps a food without the nutrient from
    // causing a division by zero.
    if (!(perGram > 0.0f) || !(missing > 0.0f))
        return 0.0f;
    return missing / perGram;
}

float NutrientRanking::kcalOf(float grams, float kcalPerGram)
{
    return grams * kcalPerGram;
}

// The food must be an element of m_foods itself, not a copy, since its index comes from its
// address, and the word index must cover it. Each start carries a leading blank: " mil" is found
// in " milk whole", " ilk" is not.
bool NutrientRanking::matchesWords(const Food &food, const QStringList &wordStarts) const
{
    const size_t index = size_t(&food - m_foods.data());
    const quint32 from = index == 0 ? 0 : m_wordEnds[index - 1];
    const QStringView words = QStringView(m_wordText).sliced(from, m_wordEnds[index] - from);
    // A blank and the word: some word of the name starts with it.
    return std::all_of(
        wordStarts.cbegin(), wordStarts.cend(), [words](const QString &start) { return words.contains(start); });
}

QList<NutrientRanking::Row> NutrientRanking::rank(int nutrient, const Options &options) const
{
    QList<Row> rows;
    if (nutrient < 0 || nutrient >= NutrientTable::count)
        return rows;
    QStringList words = SearchTerms::foldedWords(options.words);
    for (QString &word : words)
        word.prepend(u' ');
    // The sizes differ until the index is first built, and may differ when own foods were added to
    // an empty one; either way it is rebuilt from all names.
    if (!words.isEmpty() && m_wordEnds.size() != m_foods.size()) {
        m_wordText.clear();
        m_wordEnds.clear();
        m_wordEnds.reserve(m_foods.size());
        for (const Food &food : m_foods)
            appendWords(food.name);
        m_wordText.squeeze();
    }
    // Least-first ranking overrides two options: it ignores any missing amount and always compares
    // per 100 kcal.
    const float missing = options.leastFirst ? 0.0f : options.missing.value_or(0.0f);
    const bool gap = missing > 0.0f;
    const Basis basis = options.leastFirst ? Basis::Per100Kcal : options.basis;
    // The group of each row, kept beside it: 0 everyday, 1 other, 2 too little energy for a density, 3 no food.
    std::vector<quint8> groups(m_foods.size(), 0);

    rows.reserve(qsizetype(m_foods.size()));
    for (size_t i = 0; i < m_foods.size(); ++i) {
        const Food &food = m_foods[i];
        if (!food.has(nutrient) || (options.leaveOutBabyFoodsAndBrands && food.babyOrBrand))
            continue;
        const float perGram = food.perGram[size_t(nutrient)];
        const float kcalPerGram = food.perGram[size_t(energy)];
        Row row;
        row.food = int(i);
        switch (basis) {
        case Basis::Per100Grams:
            row.value = perGram * 100.0f;
            break;
        case Basis::Per100Kcal:
            if (!food.has(energy) || !(kcalPerGram > 0.0f))
                continue; // no density without energy
            // For example, 0.05 per gram in a food of 2 kcal per gram gives 2.5 per 100 kcal.
            row.value = perGram / kcalPerGram * 100.0f;
            break;
        case Basis::PerMeasure:
            if (!(food.measureGrams > 0.0f))
                continue;
            row.value = perGram * food.measureGrams;
            break;
        }
        if (gap) {
            if (!(perGram > 0.0f))
                continue;
            row.grams = gramsToSupply(missing, perGram);
            if (options.withinPortion && !FoodRules::fitsPortion(row.grams, food.measure, food.measureGrams))
                continue;
            row.kcal = kcalOf(row.grams, kcalPerGram);
        }
        if (!words.isEmpty() && !matchesWords(food, words))
            continue;
        const bool everyday = food.own || food.staple || options.recent.contains(food.name);
        const bool lowEnergy = basis == Basis::Per100Kcal && kcalPerGram * 100.0f < leastKcalPer100Grams;
        // Groups are stored by food index, not by row, so they stay valid while rows are sorted.
        // The first test that holds decides: a staple with too little energy for a density lands
        // in 2, not 0.
        groups[i] = food.notAFood ? 3 : lowEnergy ? 2 : everyday ? 0 : 1;
        rows.push_back(row);
    }

    if (gap) {
        // A food whose energy is unknown has no known cost and comes after those that have one.
        std::stable_sort(rows.begin(), rows.end(), [this, &groups](const Row &a, const Row &b) {
            if (groups[size_t(a.food)] != groups[size_t(b.food)])
                return groups[size_t(a.food)] < groups[size_t(b.food)];
            const bool aKnown = m_foods[size_t(a.food)].has(energy);
            const bool bKnown = m_foods[size_t(b.food)].has(energy);
            if (aKnown != bKnown)
                return aKnown;
            // The cheapest way to close the gap comes first. With 30 missing, a food with 0.3 per
            // gram and 0.5 kcal per gram needs 100 g and 50 kcal, so it precedes one with 0.5 and
            // 2 kcal, which needs only 60 g but 120 kcal.
            if (a.kcal != b.kcal)
                return a.kcal < b.kcal;
            return a.grams < b.grams;
        });
    } else {
        const bool least = options.leastFirst;
        // Groups outrank values, so an everyday food precedes a richer one of another group. The
        // stable sort leaves ties in m_foods order, catalogue before own foods.
        std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
            if (groups[size_t(a.food)] != groups[size_t(b.food)])
                return groups[size_t(a.food)] < groups[size_t(b.food)];
            return least ? a.value < b.value : a.value > b.value;
        });
    }
    return rows;
}

QStringList NutrientRanking::everydayFoodsRichIn(int nutrient, int count)
{
    QStringList names;
    if (nutrient < 0 || nutrient >= NutrientTable::count || count <= 0)
        return names;
    // Loaded at the first call that gets this far and kept for later ones.
    static const QSet<QString> staples = SearchTerms::load(Bundle::mainBundle()).staples;
    const NutrientValues &table = NutrientValues::main();

    std::vector<std::pair<float, int>> rich;
    for (int i = 0; i < table.size(); ++i) {
        const float perGram = table.perGram(i, nutrient);
        // A seasoning measured by the teaspoon gives little in a day however rich it is per 100 g.
        const bool seasoning = table.measureGrams(i) > 0.0f && table.measureGrams(i) < minMeasureGrams;
        // A food whose measure weighs 0 does not count as a seasoning, so an unstated weight does
        // not exclude it.
        if (perGram > 0.0f && !seasoning && (table.present(i) & NutrientTable::bit(nutrient))
            && staples.contains(table.name(i)) && !FoodRules::isNotAFood(table.name(i)))
            rich.emplace_back(perGram, i);
    }
    std::stable_sort(rich.begin(), rich.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QSet<QString> kinds;
    // Richest first, so each kind is represented by its richest food: of "Nuts, almonds" and
    // "Nuts, walnuts" only the richer is named. The list may end up shorter than count.
    for (const auto &[perGram, i] : rich) {
        const QString name = table.name(i);
        if (kinds.contains(kindOf(name)))
            continue;
        kinds.insert(kindOf(name));
        names += name;
        if (names.size() == count)
            break;
    }
    return names;
}
