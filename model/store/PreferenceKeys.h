// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

// Sync's settings, which stay on this computer. Every key of sync's own begins with syncPrefix, so that what the pass
// keeps of a folder (whether it was published to) is local without a row here.
inline const QString syncPrefix = QStringLiteral("Sync");
// The folder the diary syncs through (text; none: sync is off), and the name other devices show for this one (text;
// none: the host name).
inline const QString SyncFolder = QStringLiteral("SyncFolder");
inline const QString SyncDeviceName = QStringLiteral("SyncDeviceName");
// The folder this diary last published its file to (text): a folder published to and empty now is not written.
inline const QString SyncPublishedTo = QStringLiteral("SyncPublishedTo");

// The keys whose values travel between devices, in a fixed order: "RDAs" one item a nutrient by position, the aims
// one item a nutrient by name, the others whole. Every other key stays on this computer: the last day shown, the first
// launch, sync's own settings, a value kept aside, a key this program does not know. The day records travel entry by
// entry and are not keys of this list (DayStore::isDayKey).
inline const QStringList &syncedKeys()
{
    static const QStringList keys { RDAs, Aims, DailyValuePreset, BodyProfile, UseP, RecalculateAmount, ShowXNutrients,
        RememberDate, WeightUnit };
    return keys;
}
enum class Travel { Local, Whole, PerNutrientArray, PerNutrientMap };
inline Travel travelOf(const QString &key)
{
    if (key == RDAs)
        return Travel::PerNutrientArray;
    if (key == Aims)
        return Travel::PerNutrientMap;
    return syncedKeys().contains(key) ? Travel::Whole : Travel::Local;
}

} // namespace PreferenceKey
