// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>

// What a daily value is: a target to reach ("at least"), a limit to stay under ("at most"), or a balance that is on
// target within a tenth either way ("about"). Every surface that advises reads a day against the value through
// standing(), so that being under a limit is never a shortfall and no food is suggested for a limit.
namespace DailyValueAims {

enum class Aim : quint8 { AtLeast, AtMost, About };
// Where an amount stands against its value. None: the nutrient has no value (not above 0).
enum class Standing : quint8 { None, Under, On, Over };

using Aims = std::array<Aim, NutrientTable::count>;

// The share of the value an "about" amount may miss it by and still be on target.
constexpr float aboutTolerance = 0.1f;

// The built-in aims, in nutrient order: what Reset All to Defaults restores, and what a nutrient has that the user
// never changed.
const Aims &defaults();

// The stored form ("at least", "at most", "about"), and its reading; none for any other text.
QString key(Aim aim);
std::optional<Aim> fromKey(const QString &text);
// The user's words for the aim, and for where an amount stands.
QString label(Aim aim);
QString standingText(Aim aim, Standing standing);

Standing standing(Aim aim, float amount, float dailyValue);
// Whether the standing is what the aim asks for: a target reached, a limit kept, a balance on target.
bool isMet(Aim aim, Standing standing);
// Whether foods rich in the nutrient may be suggested to make up a day: only for a target to reach.
inline bool suggestsFoods(Aim aim)
{
    return aim == Aim::AtLeast;
}

// The aims as stored under "DailyValueAims": nutrient name to its stored form, for the aims that differ from the
// built-in ones only, so that a change of the built-in table reaches every nutrient the user left alone.
QCborMap toStored(const Aims &aims);
// What is stored read back over the built-in aims: names the table does not have and texts that are no aim are
// skipped.
Aims fromStored(const QCborValue &stored);

} // namespace DailyValueAims
