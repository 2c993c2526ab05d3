// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValueLimits.h"

#include <cmath>

namespace DailyValueLimits {

// Answers lookups in the build-made table of upper limits, with a row per nutrient and a column
// per preset; functions taking positions check them first, so one out of range, such as the -1
// from indexOf(), gives an empty or false answer.
int indexOf(QStringView id)
{
    for (int k = 0; k < presetCount; ++k) {
        if (id == QStringView(presetIds[k]))
            return k;
    }
    return -1;
}

QStringView presetId(int preset)
{
    return preset >= 0 && preset < presetCount ? QStringView(presetIds[preset]) : QStringView();
}

std::optional<float> limit(int preset, int nutrient)
{
    if (preset < 0 || preset >= presetCount || nutrient < 0 || nutrient >= nutrientCount)
        return std::nullopt;
    const float value = rows[nutrient].limits[preset];
    // NaN marks no limit in this preset; 0 is a real limit.
    return std::isnan(value) ? std::nullopt : std::optional<float>(value);
}

bool countsFood(int nutrient)
{
    return nutrient >= 0 && nutrient < nutrientCount && rows[nutrient].countsFood;
}

bool isExceededBy(int preset, int nutrient, float amount)
{
    const std::optional<float> value = limit(preset, nutrient);
    return value && countsFood(nutrient) && amount > *value;
}

} // namespace DailyValueLimits
