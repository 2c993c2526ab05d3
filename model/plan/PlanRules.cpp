// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/plan/PlanRules.h"

#include <QRegularExpression>

namespace PlanRules {
namespace {

// Holds the aim each nutrient starts with and the two readings of a food's text that the plan goes
// by, all fixed tables and patterns built once on first use.
Aims makeDefaults()
{
    Aims aims;
    aims.fill(Aim::AtLeast);
    // The index goes straight into the array, so each name here must be one the nutrient table
    // knows.
    for (const char *name : { "Sugars", "Fat", "Alcohol", "Caffeine", "Sodium", "Saturated", "Cholesterol" })
        aims[size_t(NutrientTable::indexOf(QString::fromLatin1(name)))] = Aim::AtMost;
    for (const char *name : { "Energy", "Carbs" })
        aims[size_t(NutrientTable::indexOf(QString::fromLatin1(name)))] = Aim::About;
    return aims;
}

} // namespace

const Aims &defaultAims()
{
    static const Aims aims = makeDefaults();
    return aims;
}

float portionGrams(QStringView measure, float measureGrams)
{
    static const QRegularExpression severalPortions(
        QStringLiteral(R"(\b(package|pkg|lb|pound)s?\b)"), QRegularExpression::CaseInsensitiveOption);
    // The negated test sends NaN to 500 g along with zero and negative weights. A measure of 40 g
    // gives 120 g.
    if (!(measureGrams > 0.0f) || severalPortions.match(measure).hasMatch())
        return 500.0f;
    return 3.0f * measureGrams;
}

bool isNotAFood(QStringView name)
{
    // The comma belongs to the match, so a group name counts only as the opening part of the name.
    static const QRegularExpression words(
        QStringLiteral(R"(^(Leavening agents|Spices),|\brennin\b)"), QRegularExpression::CaseInsensitiveOption);
    return words.match(name).hasMatch();
}

} // namespace PlanRules
