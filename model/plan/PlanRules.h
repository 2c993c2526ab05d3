// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QStringView>
#include <array>

// What the plan needs to know of the daily values and the foods: whether each value is a target to reach, a limit
// to stay under or a balance; how much of a food one eats at most; and which catalogue entries are no food.
namespace PlanRules {

enum class Aim { AtLeast, AtMost, About };
using Aims = std::array<Aim, NutrientTable::count>;

// As food labels write them: fat, saturated fat, cholesterol, sodium and sugars are limits (and alcohol and caffeine,
// where the user gives them a value); energy and carbs are balances; the rest are targets.
const Aims &defaultAims();

// Three of the food's first household measure, or 500 g where it has none or where that measure is a package or a
// pound.
float portionGrams(QStringView measure, float measureGrams);

// Leavening agents, rennin, dried spices and herbs: ingredients nobody eats as such.
bool isNotAFood(QStringView name);

} // namespace PlanRules
