// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/NutrientTable.h"

#include <QHash>

#include <array>

namespace NutrientTable {
namespace {

struct Nutrient
{
    const char16_t *name;
    const char16_t *unit;
    int dailyValue;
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

} // namespace

QString name(int index)
{
    return QString::fromUtf16(table.at(index).name);
}

QString unit(int index)
{
    return QString::fromUtf16(table.at(index).unit);
}

QString fullName(int index)
{
    const Nutrient &nutrient = table.at(index);
    return QString::fromUtf16(nutrient.fullName ? nutrient.fullName : nutrient.name);
}

int indexOf(const QString &name)
{
    static const QHash<QString, int> indexes = [] {
        QHash<QString, int> map;
        map.reserve(count);
        for (int i = 0; i < count; ++i)
            map.insert(NutrientTable::name(i), i);
        return map;
    }();
    return indexes.value(name, -1);
}

int defaultDailyValue(int index)
{
    return table.at(index).dailyValue;
}

namespace {

QStringList column(QString (*of)(int))
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(of(i));
    return list;
}

} // namespace

QStringList names()
{
    return column(name);
}

QStringList units()
{
    return column(unit);
}

} // namespace NutrientTable
