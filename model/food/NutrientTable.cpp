// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/NutrientTable.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace NutrientTable {
namespace {

// One row of the table below. A row's position is the index that the functions here take and
// indexOf() returns, so moving a row renumbers the nutrients, and the two lists of translatable
// texts have to move with it.
struct Nutrient
{
    // The untranslated key that indexOf() matches; for the amino acids it is the three-letter
    // code.
    const char16_t *name;
    const char16_t *unit;
    // A whole number in the row's own unit, so 2400 for Sodium means 2400 mg. Rows such as Water
    // and Caffeine hold 0.
    int dailyValue;
    // Stays null in the rows before ALA, whose name is already the full one; fullName() then falls
    // back to the name.
    const char16_t *fullName = nullptr;
};

// The micro sign is U+00B5, written as an escape so that no source encoding can change it.
constexpr std::array<Nutrient, count> table = { {
    { u"Energy", u"kcal", 2000 },
    { u"Carbs", u"g", 300 },
    { u"Sugars", u"g", 50 },
    { u"Fiber", u"g", 25 },
    { u"Protein", u"g", 50 },
    { u"Fat", u"g", 65 },
    { u"Alcohol", u"g", 0 },
    { u"Caffeine", u"mg", 0 },
    { u"Water", u"g", 0 },
    { u"Ash", u"g", 0 },
    { u"Calcium", u"mg", 1000 },
    { u"Copper", u"mg", 2 },
    { u"Iron", u"mg", 18 },
    { u"Magnesium", u"mg", 400 },
    { u"Manganese", u"mg", 2 },
    { u"Phosphorus", u"mg", 1000 },
    { u"Potassium", u"mg", 3500 },
    { u"Selenium", u"\u00B5g", 70 },
    { u"Sodium", u"mg", 2400 },
    { u"Zinc", u"mg", 15 },
    { u"Vitamin A", u"IU", 3000 },
    { u"Retinol", u"IU", 0 },
    { u"Alpha-carotene", u"IU", 0 },
    { u"Beta-carotene", u"IU", 0 },
    { u"Folate", u"\u00B5g", 400 },
    { u"B1 (Thiamine)", u"mg", 1 },
    { u"B2 (Riboflavin)", u"mg", 1 },
    { u"B3 (Niacin)", u"mg", 20 },
    { u"B5 (Pantothenic Acid)", u"mg", 10 },
    { u"B6 (Pyridoxine)", u"mg", 2 },
    { u"B12 (Cyanocobalamin)", u"\u00B5g", 6 },
    { u"Vitamin C", u"mg", 60 },
    { u"Vitamin D", u"IU", 400 },
    { u"Vitamin E", u"mg", 15 },
    { u"Vitamin K", u"\u00B5g", 80 },
    { u"Choline", u"mg", 0 },
    { u"Saturated", u"g", 20 },
    { u"Monounsaturated", u"g", 0 },
    { u"Polyunsaturated", u"g", 0 },
    { u"Omega-3", u"g", 0 },
    { u"Omega-6", u"g", 0 },
    { u"Cholesterol", u"mg", 300 },
    { u"Phytosterol", u"mg", 0 },
    { u"ALA", u"g", 0, u"Alanine" },
    { u"ARG", u"g", 0, u"Arginine" },
    { u"ASP", u"g", 0, u"Aspartic acid" },
    { u"CYS", u"g", 0, u"Cystine" },
    { u"GLU", u"g", 0, u"Glutamic acid" },
    { u"GLY", u"g", 0, u"Glycine" },
    { u"HIS", u"g", 0, u"Histidine" },
    { u"ILE", u"g", 0, u"Isoleucine" },
    { u"LEU", u"g", 0, u"Leucine" },
    { u"LYS", u"g", 0, u"Lysine" },
    { u"MET", u"g", 0, u"Methionine" },
    { u"PHE", u"g", 0, u"Phenylalanine" },
    { u"PRO", u"g", 0, u"Proline" },
    { u"SER", u"g", 0, u"Serine" },
    { u"THR", u"g", 0, u"Threonine" },
    { u"TRP", u"g", 0, u"Tryptophan" },
    { u"TYR", u"g", 0, u"Tyrosine" },
    { u"VAL", u"g", 0, u"Valine" },
} };

// The names again, for the translators: the same texts, in the same order, as the catalogue's keys.
constexpr std::array<const char *, count> shown = {
    QT_TRANSLATE_NOOP("NutrientTable", "Energy"),
    QT_TRANSLATE_NOOP("NutrientTable", "Carbs"),
    QT_TRANSLATE_NOOP("NutrientTable", "Sugars"),
    QT_TRANSLATE_NOOP("NutrientTable", "Fiber"),
    QT_TRANSLATE_NOOP("NutrientTable", "Protein"),
    QT_TRANSLATE_NOOP("NutrientTable", "Fat"),
    QT_TRANSLATE_NOOP("NutrientTable", "Alcohol"),
    QT_TRANSLATE_NOOP("NutrientTable", "Caffeine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Water"),
    QT_TRANSLATE_NOOP("NutrientTable", "Ash"),
    QT_TRANSLATE_NOOP("NutrientTable", "Calcium"),
    QT_TRANSLATE_NOOP("NutrientTable", "Copper"),
    QT_TRANSLATE_NOOP("NutrientTable", "Iron"),
    QT_TRANSLATE_NOOP("NutrientTable", "Magnesium"),
    QT_TRANSLATE_NOOP("NutrientTable", "Manganese"),
    QT_TRANSLATE_NOOP("NutrientTable", "Phosphorus"),
    QT_TRANSLATE_NOOP("NutrientTable", "Potassium"),
    QT_TRANSLATE_NOOP("NutrientTable", "Selenium"),
    QT_TRANSLATE_NOOP("NutrientTable", "Sodium"),
    QT_TRANSLATE_NOOP("NutrientTable", "Zinc"),
    QT_TRANSLATE_NOOP("NutrientTable", "Vitamin A"),
    QT_TRANSLATE_NOOP("NutrientTable", "Retinol"),
    QT_TRANSLATE_NOOP("NutrientTable", "Alpha-carotene"),
    QT_TRANSLATE_NOOP("NutrientTable", "Beta-carotene"),
    QT_TRANSLATE_NOOP("NutrientTable", "Folate"),
    QT_TRANSLATE_NOOP("NutrientTable", "B1 (Thiamine)"),
    QT_TRANSLATE_NOOP("NutrientTable", "B2 (Riboflavin)"),
    QT_TRANSLATE_NOOP("NutrientTable", "B3 (Niacin)"),
    QT_TRANSLATE_NOOP("NutrientTable", "B5 (Pantothenic Acid)"),
    QT_TRANSLATE_NOOP("NutrientTable", "B6 (Pyridoxine)"),
    QT_TRANSLATE_NOOP("NutrientTable", "B12 (Cyanocobalamin)"),
    QT_TRANSLATE_NOOP("NutrientTable", "Vitamin C"),
    QT_TRANSLATE_NOOP("NutrientTable", "Vitamin D"),
    QT_TRANSLATE_NOOP("NutrientTable", "Vitamin E"),
    QT_TRANSLATE_NOOP("NutrientTable", "Vitamin K"),
    QT_TRANSLATE_NOOP("NutrientTable", "Choline"),
    QT_TRANSLATE_NOOP("NutrientTable", "Saturated"),
    QT_TRANSLATE_NOOP("NutrientTable", "Monounsaturated"),
    QT_TRANSLATE_NOOP("NutrientTable", "Polyunsaturated"),
    QT_TRANSLATE_NOOP("NutrientTable", "Omega-3"),
    QT_TRANSLATE_NOOP("NutrientTable", "Omega-6"),
    QT_TRANSLATE_NOOP("NutrientTable", "Cholesterol"),
    QT_TRANSLATE_NOOP("NutrientTable", "Phytosterol"),
    QT_TRANSLATE_NOOP("NutrientTable", "ALA"),
    QT_TRANSLATE_NOOP("NutrientTable", "ARG"),
    QT_TRANSLATE_NOOP("NutrientTable", "ASP"),
    QT_TRANSLATE_NOOP("NutrientTable", "CYS"),
    QT_TRANSLATE_NOOP("NutrientTable", "GLU"),
    QT_TRANSLATE_NOOP("NutrientTable", "GLY"),
    QT_TRANSLATE_NOOP("NutrientTable", "HIS"),
    QT_TRANSLATE_NOOP("NutrientTable", "ILE"),
    QT_TRANSLATE_NOOP("NutrientTable", "LEU"),
    QT_TRANSLATE_NOOP("NutrientTable", "LYS"),
    QT_TRANSLATE_NOOP("NutrientTable", "MET"),
    QT_TRANSLATE_NOOP("NutrientTable", "PHE"),
    QT_TRANSLATE_NOOP("NutrientTable", "PRO"),
    QT_TRANSLATE_NOOP("NutrientTable", "SER"),
    QT_TRANSLATE_NOOP("NutrientTable", "THR"),
    QT_TRANSLATE_NOOP("NutrientTable", "TRP"),
    QT_TRANSLATE_NOOP("NutrientTable", "TYR"),
    QT_TRANSLATE_NOOP("NutrientTable", "VAL"),
};

// The amino acids' full names, in their order from ALA on.
constexpr int firstAminoAcid = 43;
// Sized by the rows left from ALA on, so entry 0 belongs to row 43 and entry 17, Valine, to row
// 60. A row inserted before ALA must raise firstAminoAcid as well, or each full name would land on
// the wrong amino acid.
constexpr std::array<const char *, count - firstAminoAcid> shownFull = {
    QT_TRANSLATE_NOOP("NutrientTable", "Alanine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Arginine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Aspartic acid"),
    QT_TRANSLATE_NOOP("NutrientTable", "Cystine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Glutamic acid"),
    QT_TRANSLATE_NOOP("NutrientTable", "Glycine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Histidine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Isoleucine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Leucine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Lysine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Methionine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Phenylalanine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Proline"),
    QT_TRANSLATE_NOOP("NutrientTable", "Serine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Threonine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Tryptophan"),
    QT_TRANSLATE_NOOP("NutrientTable", "Tyrosine"),
    QT_TRANSLATE_NOOP("NutrientTable", "Valine"),
};

} // namespace

// The key as stored, the same in every language, and therefore the text to look up or compare
// with; shownName() gives the one for display. The index must be a valid row: at() throws
// std::out_of_range otherwise, also for the -1 of indexOf(), which turns into a huge unsigned
// number.
QString name(int index)
{
    return QString::fromUtf16(table.at(index).name);
}

QString unit(int index)
{
    return QString::fromUtf16(table.at(index).unit);
}

// Untranslated like name(): row 43 gives "Alanine" where name() gives "ALA", while row 0 gives
// "Energy" from both.
QString fullName(int index)
{
    const Nutrient &nutrient = table.at(index);
    return QString::fromUtf16(nutrient.fullName ? nutrient.fullName : nutrient.name);
}

// The name in the user's language, taken from the parallel list of translatable texts and not from
// the table itself, which is why both must keep the same order.
QString shownName(int index)
{
    // Translated anew at each call, so the result follows the translators installed at that
    // moment. Without a translation Qt returns the source text, here the English key. The context
    // string must equal the one in the QT_TRANSLATE_NOOP entries, or no translation would be
    // found.
    return QCoreApplication::translate("NutrientTable", shown.at(size_t(index)));
}

QString shownFullName(int index)
{
    // Rows before ALA have no entry in shownFull, and subtracting firstAminoAcid would give them a
    // negative position. Row 42, Phytosterol, is the last to take this way; a negative index takes
    // it too and is refused by the at() in shownName().
    if (index < firstAminoAcid)
        return shownName(index);
    // Row 45, ASP, becomes entry 2, "Aspartic acid".
    return QCoreApplication::translate("NutrientTable", shownFull.at(size_t(index - firstAminoAcid)));
}

// The reverse of name(): the row of a key, or -1 when there is none. The match is exact and
// case-sensitive and knows neither full names nor translations, so "ALA" gives 43 but "Alanine"
// and "ala" give -1.
int indexOf(const QString &name)
{
    // Built at the first call and only read afterwards. C++ makes the initialization of a local
    // static safe against simultaneous first calls, so no lock is needed here.
    static const QHash<QString, int> indexes = [] {
        QHash<QString, int> map;
        map.reserve(count);
        for (int i = 0; i < count; ++i)
            map.insert(NutrientTable::name(i), i);
        return map;
    }();
    // The default has to be given: without it a missing key would read as 0, which is the row of
    // Energy.
    return indexes.value(name, -1);
}

// The value in the unit that unit() gives for the same row. It can be 0, so a caller that works
// out a percentage must test it before dividing.
int defaultDailyValue(int index)
{
    return table.at(index).dailyValue;
}

namespace {

// Calls the given function for each row in ascending order, so that position i of the list is row
// i of the table. The three lists below all come from here and can be used side by side with one
// index.
QStringList column(QString (*of)(int))
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(of(i));
    return list;
}

} // namespace

// Keys for lookup, not for display; an entry passed to indexOf() gives back its own position.
QStringList names()
{
    return column(name);
}

// Holds the texts of the language in use when it is called; a list kept across a change of
// language has to be fetched again.
QStringList shownNames()
{
    return column(shownName);
}

// Units repeat from row to row, so an entry has meaning only through its position.
QStringList units()
{
    return column(unit);
}

} // namespace NutrientTable
