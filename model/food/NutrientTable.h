// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <limits>

// The 61 nutrients in their one fixed order. The display name is also the key of a food's nutrient values.
//
// Adding a nutrient changes how stored values are read, so it goes at the end of the table, never between two:
// - "RDAs" in every diary (and in an unsaved copy) is an array of daily values by position. A nutrient put in the
//   middle would hand each later nutrient the stored value of the one before it, silently; at the end, an older
//   diary's shorter array reads 0 for it (no target) and the next save writes the longer array.
// - The build's table of the catalogue's values (tables/nutrient-values.bin, NutrientValues) holds `count` values a
//   food and its header says how many: a table of another count is refused until the build makes it anew.
// - The export writes one column a nutrient in table order, so the columns of a new export move with the table; the
//   import finds a nutrient's column by its header, so an older export still reads.
// - daily-values.json lists its figures in table order, each with its nutrient's name and unit, and is refused when
//   a row names another nutrient than the one in its place: it needs the new row in the same place.
// - Food data, own foods, aims and the body profile name each nutrient, so they stay right wherever it goes.
// - A presence mask holds one bit a nutrient (Mask below, asserted wide enough); past 64 the masks, and the table
//   file's layout with them, need a wider type.
namespace NutrientTable {

constexpr int count = 61;

// One value a nutrient, in table order: amounts, daily values, a food's values per 100 g.
using Values = std::array<float, count>;

// One bit a nutrient, bit i for nutrient i: which nutrients a food's data gives a value for.
using Mask = quint64;
static_assert(count <= std::numeric_limits<Mask>::digits, "every nutrient needs its own bit of a NutrientTable::Mask");
constexpr Mask bit(int index)
{
    return Mask(1) << index;
}

QString name(int index);
QString unit(int index);
// The name written out where the display name is an abbreviation: "Alanine" for "ALA" (which would otherwise read as
// alpha-linolenic acid); the display name itself for the others.
QString fullName(int index);
// The names in the user's language, as the window and the report show them; name() stays the key they are stored and
// looked up by, and the name the CSV writes.
QString shownName(int index);
QString shownFullName(int index);
// The index of a display name, compared exactly; -1 for a name outside the table.
int indexOf(const QString &name);
// The built-in daily value, a whole number in the nutrient's unit; 0 means no target.
int defaultDailyValue(int index);

QStringList names();
QStringList shownNames();
QStringList units();

} // namespace NutrientTable
