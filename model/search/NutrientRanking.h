// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/food/NutrientTable.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Bundle;
class NutrientValues;
class UserFoods;

// Foods ranked by one nutrient: the catalogue's (from the compact table made at build time, NutrientValues) and the
// user's own, per 100 g, per 100 kcal or per the food's first household measure. For a day that falls short of a
// daily value it also works out, per food, the grams that would supply what is missing and the kcal they cost.
class NutrientRanking
{
public:
    enum class Basis { Per100Grams, Per100Kcal, PerMeasure };

    // One food as the ranking sees it.
    struct Food
    {
        QString name;
        std::array<float, NutrientTable::count> perGram {}; // 0 where absent
        NutrientTable::Mask present = 0; // bit i: the data gives nutrient i
        QString measure; // the first household measure's label ("1 cup, diced"), empty when there is none
        float measureGrams = 0.0f;
        bool own = false;
        bool babyOrBrand = false;
        bool staple = false;
        // An ingredient nobody eats as such (FoodRules::isNotAFood): after every food.
        bool notAFood = false;

        bool has(int nutrient) const { return (present >> nutrient) & 1u; }
    };

    struct Options
    {
        Basis basis = Basis::Per100Grams;
        // Every word must begin a word of the name, as in the search ("raw", "fish").
        QString words;
        bool leaveOutBabyFoodsAndBrands = true;
        // The amount still missing to the daily value; when set and above zero, only foods that give the nutrient
        // are listed, each with the grams that supply it, cheapest in kcal first.
        std::optional<float> missing;
        // With a missing amount: foods whose grams for it do not fit a portion (FoodRules::portionGrams) are left
        // out (a litre of coffee for vitamin C costs no kcal but is no answer); false keeps them all.
        bool withinPortion = true;
        // For a limit: the least of the nutrient first, per 100 kcal whatever the basis, and never with a gap.
        bool leastFirst = false;
        // The foods the user logged lately: with the own foods and the staples, the everyday foods that come first.
        QSet<QString> recent;
    };

    // Per 100 kcal, a food under this many kcal per 100 g ranks last: its density says nothing of a day's intake
    // (tea, a diet soft drink).
    static constexpr float leastKcalPer100Grams = 1.0f;

    struct Row
    {
        int food = 0; // into foods()
        float value = 0.0f; // the nutrient per the basis, in its unit
        float grams = 0.0f; // with a missing amount: the grams that supply it
        float kcal = 0.0f; // ... and the kcal those grams hold
    };

    // The catalogue of the table and the given own foods (which come after it in foods()).
    explicit NutrientRanking(
        const NutrientValues &catalogue, std::vector<Food> ownFoods = {}, const QSet<QString> &staples = {});

    const std::vector<Food> &foods() const { return m_foods; }
    // The user's foods changed: they replace the own foods, the catalogue's stay.
    void setOwnFoods(std::vector<Food> ownFoods);
    // The foods that give the nutrient, in groups: the everyday foods (recent, own, staples), then the others, then
    // on a per-kcal basis those under leastKcalPer100Grams, then what is no food; each group by the value (most
    // first, least first for a limit) or, with a gap, by the kcal that supply it.
    QList<Row> rank(int nutrient, const Options &options) const;

    // The options of the list for a day: for a target short of its value, the gap; for a limit, the least of it per
    // 100 kcal first; for a balance or a day that reached its target, the foods by the nutrient, no gap.
    static Options optionsForDay(
        Basis basis, DailyValueAims::Aim aim, float dailyValue, float dayTotal, const QSet<QString> &recent = {});

    // The user's foods, not hidden, read through their stored data.
    static std::vector<Food> ownFoodsOf(const UserFoods &foods);
    // One of them from its stored data; none when the data does not read.
    static std::optional<Food> ownFoodOf(const QString &name, const QByteArray &xml);

    // The gap arithmetic, in single precision as the day totals are kept.
    // What is still missing of the daily value; 0 when the total reaches it or there is no daily value.
    static float missingAmount(float dailyValue, float dayTotal);
    // The grams of a food giving `perGram` of the nutrient per gram that supply `missing`; 0 when it gives none.
    static float gramsToSupply(float missing, float perGram);
    // The energy of those grams of a food giving `kcalPerGram`.
    static float kcalOf(float grams, float kcalPerGram);

    // The names of up to `count` everyday foods (the staples of the search) richest in the nutrient per 100 g, one
    // per kind of food (the part of the name before its first comma), richest first; seasonings measured by the
    // teaspoon (a first measure under 10 g: spices, salt) are left out. Empty for an index outside the
    // table or when the compact table cannot be read. The main bundle's table and staples, loaded once.
    static QStringList everydayFoodsRichIn(int nutrient, int count = 3);

private:
    // Whether the food's name has, for each of these, a word that starts with it; each is a blank and the start.
    bool matchesWords(const Food &food, const QStringList &wordStarts) const;
    void appendWords(const QString &name) const;

    std::vector<Food> m_foods;
    size_t m_catalogueSize = 0;
    // Every food's folded words, each after a blank (" apples raw with skin"), one food after another: food i's
    // end at m_wordEnds[i]. Made when a word filter is first asked for.
    mutable QString m_wordText;
    mutable std::vector<quint32> m_wordEnds;
};
