// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The 61 nutrients in their one fixed order. The display name is also the key of a food's nutrient values.
namespace NutrientTable {

constexpr int count = 61;

QString name(int index);
QString unit(int index);
// The name written out where the display name is an abbreviation: "Alanine" for "ALA" (which would otherwise read as
// alpha-linolenic acid); the display name itself for the others.
QString fullName(int index);
// The index of a display name, compared exactly; -1 for a name outside the table.
int indexOf(const QString &name);
// The built-in daily value, a whole number in the nutrient's unit; 0 means no target.
int defaultDailyValue(int index);

QStringList names();
QStringList units();

} // namespace NutrientTable
