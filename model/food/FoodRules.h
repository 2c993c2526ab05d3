// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// What counts as eating a food, for every list that proposes foods to make up a day (Foods Rich In, the plan of the
// rest of the day): how much of it one eats at most, and which catalogue entries are no food at all. Decided from
// the catalogue's names and first household measures, here and nowhere else.
namespace FoodRules {

// The most one eats of a food in a day: three of its first household measure ("1 cup" of 245 g makes 735 g), or
// 500 g where it has none or that measure is a package or a pound, which hold several portions.
constexpr float measuresPerPortion = 3.0f;
constexpr float portionWithoutMeasure = 500.0f;
float portionGrams(QStringView measure, float measureGrams);
// Whether the grams that a day's gap needs fit that portion.
bool fitsPortion(float grams, QStringView measure, float measureGrams);

// An ingredient or preparation aid that nobody eats as such: leavening agents (baking powder and soda, cream of
// tartar, yeast), rennin, the dried spices and herbs, salt, cornstarch, unflavoured gelatin, and the powders and
// dry mixes that are made up with water or milk (instant coffee and tea, drink and dessert mixes, dry soups and
// gravies) whose made-up form the catalogue lists beside them. Such an entry ranks after every food, and the plan
// never uses it.
bool isNotAFood(QStringView name);

} // namespace FoodRules
