// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <utility>

// A made-up day of breakfast and lunch, in grams of catalogue foods: oats, milk, a banana, coffee; bread, cheddar,
// ham and an apple. The plan's test and benchmark plan the rest of it.
inline const QList<std::pair<QString, float>> breakfastAndLunch {
    { QStringLiteral("Cereals, oats, regular and quick, unenriched, cooked with water (includes boiling and "
                     "microwaving), without salt"),
        240 },
    { QStringLiteral("Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D"), 250 },
    { QStringLiteral("Bananas, raw"), 120 },
    { QStringLiteral("Coffee, brewed from grounds, prepared with tap water"), 240 },
    { QStringLiteral("Bread, whole-wheat, commercially prepared"), 80 },
    { QStringLiteral("Cheese, cheddar"), 40 },
    { QStringLiteral("Ham, sliced, regular (approximately 11% fat)"), 50 },
    { QStringLiteral("Apples, raw, with skin"), 180 },
};
