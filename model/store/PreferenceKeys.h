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
// The unit body weights are typed and shown in (text, "kg" or "lb"); none: the locale's.
inline const QString WeightUnit = QStringLiteral("WeightUnit");

} // namespace PreferenceKey
