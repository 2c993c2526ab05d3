// SPDX-License-Identifier: GPL-3.0-or-later
// A food's data file made of the input bytes, read and queried as the day log does.
#include "FuzzScratch.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"

#include <QFile>

#include <bit>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = [] {
        QDir(fuzzScratchPath()).mkdir(QStringLiteral("Database.xml"));
        return fuzzScratchPath();
    }();
    static const Bundle bundle(root);
    {
        QFile file(root + QStringLiteral("/Database.xml/Fuzz.xml"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        if (file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            abort();
    }

    Food food(QStringLiteral("Fuzz"), bundle);
    const bool read = food.readXML();
    if (read != food.hasReadXML())
        abort();
    const QStringList labels = food.getUnitNames();
    // "g" stays first, and every label read from a measure holds the blank of "%.0f %@".
    if (labels.isEmpty() || labels.front() != u"g" || labels.size() != food.units().size())
        abort();
    for (qsizetype i = 1; i < labels.size(); ++i) {
        if (!labels.at(i).contains(u' ') || labels.indexOf(labels.at(i)) != i)
            abort();
    }
    food.getAmountOfNutrient(QStringLiteral("Energy"));
    for (auto it = food.nutrients().cbegin(); it != food.nutrients().cend(); ++it)
        food.getAmountOfNutrient(it.key());
    // The amounts by index are those by name, bit for bit.
    const auto amounts = food.getAmountsOfNutrients();
    for (int i = 0; i < NutrientTable::count; ++i) {
        if (std::bit_cast<quint32>(amounts[size_t(i)])
            != std::bit_cast<quint32>(food.getAmountOfNutrient(NutrientTable::name(i))))
            abort();
    }
    // Walking the menu adapts the amount through every weight, zeros and infinities included.
    food.setCuramount(1.0f);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        food.setUnit(labels.at(i), qint32(i), true);
        food.getGrams();
    }
    return 0;
}
