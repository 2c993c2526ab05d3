// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <optional>

// The tolerable upper intake levels of the built-in presets, as a table that the build makes from
// resources/daily-values.json: the summary's upper-limit mark needs no parse of the presets' data, whose names,
// figures and notes DailyValuePresets::standard() reads when first asked for. The presets are in the file's order,
// which is standard()'s.
namespace DailyValueLimits {

// The position of the preset with this id, or -1.
int indexOf(QStringView id);
// The preset's id; empty for a position that is none.
QStringView presetId(int preset);
// The nutrient's limit in the preset, in the nutrient's unit; none where the preset gives none.
std::optional<float> limit(int preset, int nutrient);
// Whether the nutrient's limits hold for all intake, so that a day's food total can be held against them.
bool countsFood(int nutrient);
// Whether a day's amount is above the preset's limit for the nutrient, for a limit that counts food.
bool isExceededBy(int preset, int nutrient, float amount);

// Made by the build.
constexpr int maxPresets = 16;
struct Row
{
    bool countsFood;
    float limits[maxPresets];
};
extern const char16_t *const presetIds[];
extern const int presetCount;
extern const int nutrientCount;
extern const Row rows[];

} // namespace DailyValueLimits
