// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The keys of the store's values other than the day records. Each is one named constant, as the tables' column
// identifiers are in app/models/ColumnIds.h: the two headers look alike by design, so that no other file spells a key.
namespace PreferenceKey {

inline const QString RDAs = QStringLiteral("RDAs");
inline const QString LastDate = QStringLiteral("LastDate");
inline const QString RememberDate = QStringLiteral("RememberDate");
inline const QString UseP = QStringLiteral("UseP");
inline const QString RecalculateAmount = QStringLiteral("RecalculateAmount");
inline const QString FirstLaunch = QStringLiteral("FirstLaunch");
inline const QString ShowXNutrients = QStringLiteral("ShowXNutrients");
// The id of the daily-value preset last applied (text): the life stage whose upper limits the summary shows.
inline const QString DailyValuePreset = QStringLiteral("DailyValuePreset");
// The aims the user gave the daily values (a map of nutrient name to "at least", "at most" or "about"), where they
// differ from the built-in ones; by name, so that they survive a change of the nutrient table.
inline const QString Aims = QStringLiteral("DailyValueAims");
// What From My Body… was last given (a map): "sex", "birthYear", "height" (cm), "activity", and for a pregnancy or a
// lactation "stage" with its "stageStart" date.
inline const QString BodyProfile = QStringLiteral("BodyProfile");
// The unit body weights are typed and shown in (text, "kg" or "lb"); none: the locale's.
inline const QString WeightUnit = QStringLiteral("WeightUnit");

} // namespace PreferenceKey
