// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValueAims.h"

#include <cmath>

namespace DailyValueAims {
namespace {

// Judges amounts against daily values under an aim, and moves aims to and from their stored text.
// standing() comes first; isMet() and standingText() then need its result together with the same
// aim, because one standing is good under one aim and bad under another. The built-in table from
// defaults() is the base in both directions: toStored() writes what differs from it, and
// fromStored() lays the stored entries over it.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(DailyValueAims)
};

// Starts with a target for every nutrient and then overrides the exceptions. The names must match
// the nutrient table's, since the position found is used as an index with no check.
Aims makeDefaults()
{
    Aims aims;
    aims.fill(Aim::AtLeast);
    // As food labels write them: the limits are fat, saturated fat, cholesterol, sodium and sugars; alcohol and
    // caffeine have no value by default, and are limits where the user gives one. Energy and carbs are balances.
    for (const char *name : { "Sugars", "Fat", "Alcohol", "Caffeine", "Sodium", "Saturated", "Cholesterol" })
        aims[size_t(NutrientTable::indexOf(QString::fromLatin1(name)))] = Aim::AtMost;
    for (const char *name : { "Energy", "Carbs" })
        aims[size_t(NutrientTable::indexOf(QString::fromLatin1(name)))] = Aim::About;
    return aims;
}

} // namespace

const Aims &defaults()
{
    static const Aims aims = makeDefaults();
    return aims;
}

// These texts are a data format, so unlike label() they are not translated. fromKey() also reads
// them for the presets' data, and changing one would leave aims already stored unread.
QString key(Aim aim)
{
    switch (aim) {
    case Aim::AtMost:
        return QStringLiteral("at most");
    case Aim::About:
        return QStringLiteral("about");
    case Aim::AtLeast:
        break;
    }
    return QStringLiteral("at least");
}

std::optional<Aim> fromKey(const QString &text)
{
    // Comparing with key() keeps writing and reading in step; an aim left out of this list could
    // be stored but not read back.
    for (Aim aim : { Aim::AtLeast, Aim::AtMost, Aim::About }) {
        if (text == key(aim))
            return aim;
    }
    return std::nullopt;
}

QString label(Aim aim)
{
    switch (aim) {
    case Aim::AtMost:
        return Words::tr("at most");
    case Aim::About:
        return Words::tr("about");
    case Aim::AtLeast:
        break;
    }
    return Words::tr("at least");
}

QString standingText(Aim aim, Standing standing)
{
    switch (standing) {
    case Standing::None:
        return Words::tr("no daily value");
    case Standing::Under:
        return aim == Aim::AtMost ? Words::tr("under the limit")
            : aim == Aim::About   ? Words::tr("under target")
                                  : Words::tr("short of the target");
    case Standing::On:
        return aim == Aim::About ? Words::tr("on target") : Words::tr("target reached");
    case Standing::Over:
        return aim == Aim::AtMost ? Words::tr("above the limit") : Words::tr("over target");
    }
    return {};
}

Standing standing(Aim aim, float amount, float dailyValue)
{
    // Written as a negation so that a NaN daily value also ends here, not just 0 and below.
    if (!(dailyValue > 0.0f) || !std::isfinite(amount))
        return Standing::None;
    switch (aim) {
    case Aim::AtLeast:
        return amount >= dailyValue ? Standing::On : Standing::Under;
    case Aim::AtMost:
        // At the limit is not above it.
        return amount > dailyValue ? Standing::Over : Standing::Under;
    case Aim::About:
        break;
    }
    // For a value of 50, an amount of 44 gives 0.88 and is under, 46 gives 0.92 and is on target,
    // and 56 gives 1.12 and is over.
    const float fraction = amount / dailyValue;
    if (fraction < 1.0f - aboutTolerance)
        return Standing::Under;
    return fraction > 1.0f + aboutTolerance ? Standing::Over : Standing::On;
}

bool isMet(Aim aim, Standing standing)
{
    switch (aim) {
    case Aim::AtLeast:
    case Aim::About:
        return standing == Standing::On;
    case Aim::AtMost:
        // standing() gives Under at the limit itself too, so an amount equal to the limit keeps
        // it.
        return standing == Standing::Under;
    }
    return false;
}

QCborMap toStored(const Aims &aims)
{
    QCborMap map;
    for (int n = 0; n < NutrientTable::count; ++n) {
        if (aims[size_t(n)] != defaults()[size_t(n)])
            map.insert(NutrientTable::name(n), key(aims[size_t(n)]));
    }
    return map;
}

Aims fromStored(const QCborValue &stored)
{
    Aims aims = defaults();
    // Anything but a map, such as an undefined value, reads as no changes by the user.
    if (!stored.isMap())
        return aims;
    const QCborMap map = stored.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int n = NutrientTable::indexOf(it.key().toString());
        const std::optional<Aim> aim = it.value().isString() ? fromKey(it.value().toString()) : std::nullopt;
        if (n >= 0 && aim)
            aims[size_t(n)] = *aim;
    }
    return aims;
}

} // namespace DailyValueAims
