// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a made-up but realistic diary: DAYS days up to yesterday, nine entries a day from everyday foods, a day now
// and then without anything logged, and the daily values of a life-stage preset for a body weight of 62 kg.
//   made-up-diary STORE.sqlite3 [DAYS] [PRESET-ID]
#include "model/day/DailyValuePresets.h"
#include "model/food/Food.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QDate>

#include <cstdio>

namespace {

const char *const foods[] = {
    "Cereals, oats, regular and quick, not fortified, dry",
    "Bananas, raw",
    "Bread, whole-wheat, commercially prepared",
    "Cheese, cheddar",
    "Apples, raw, with skin",
    "Chicken, broilers or fryers, breast, meat only, cooked, roasted",
    "Rice, brown, long-grain, cooked",
    "Broccoli, cooked, boiled, drained, without salt",
    "Oil, olive, salad or cooking",
    "Yogurt, plain, low fat, 12 grams protein per 8 ounce",
    "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D",
    "Fish, salmon, Atlantic, farmed, cooked, dry heat",
    "Egg, whole, cooked, hard-boiled",
    "Spinach, raw",
    "Lentils, mature seeds, cooked, boiled, without salt",
    "Orange juice, raw",
    "Tomatoes, red, ripe, raw, year round average",
    "Nuts, almonds",
};
// Grams for the food at the same index above; both lists must change together.
const float grams[] = { 60, 120, 70, 30, 180, 140, 180, 120, 12, 150, 250, 130, 50, 60, 160, 200, 120, 25 };

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: made-up-diary STORE.sqlite3 [DAYS] [PRESET-ID]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, and max turns that or a negative count into 1.
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : 120;
    const QString presetId = argc > 3 ? QString::fromLocal8Bit(argv[3]) : u"women-31-50"_qs;
    Preferences store(QString::fromLocal8Bit(argv[1]));
    if (!store.open()) {
        std::fprintf(stderr, "made-up-diary: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    const QDate today = QDate::currentDate();
    QList<std::pair<QString, QCborValue>> values;
    // The gaps and foods depend on the distance from today, not on count, so a larger DAYS only
    // adds older days and leaves the recent ones the same.
    for (int back = count; back >= 1; --back) {
        if (back % 11 == 3 || back % 17 == 5)
            continue;
        QCborArray record;
        for (int k = 0; k < 9; ++k) {
            const int f = (back * 5 + k * 7 + (back / 7) * 3) % int(std::size(foods));
            Food food(QString::fromUtf8(foods[f]), Bundle::mainBundle());
            // For back 1 and k 1 the index is 5 + 7 + 0 = 12, the egg at 50 g; the factor is 0.7 +
            // 0.42, which gives 56 g.
            food.setCuramount(grams[f] * (0.7f + float((back * 13 + k * 29) % 60) / 100.0f));
            // The same food twice in a day is one entry, as the day log keeps it.
            bool seen = false;
            // Entries are already encoded, so each is decoded again to compare names. The first
            // one stays with its own amount; a repeat is dropped, not added to it.
            for (const QCborValue &entry : record)
                seen = seen || Food::initWithCoder(entry.toByteArray(), Bundle::mainBundle())->name() == food.name();
            if (!seen)
                record.append(food.encodeWithCoder());
        }
        values.append({ today.addDays(-back).toString(u"yyyy_MM_dd"_qs), record });
    }

    const DailyValuePresets &presets = DailyValuePresets::standard();
    const int preset = presets.indexOf(presetId);
    // With a negative index neither preset key is written, but the diary still is.
    if (preset >= 0) {
        DailyValuePresets::Values current;
        // Every slot gets its default first, because values() is handed this array along with the
        // preset and the weight.
        for (int n = 0; n < NutrientTable::count; ++n)
            current[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
        const DailyValuePresets::Values applied = presets.values(preset, 62.0f, current);
        QCborArray rdas;
        for (float v : applied)
            rdas.append(double(v));
        // The numbers and the preset's id go in together, so the stored id names the preset the
        // numbers were worked out from. Positions in the array follow the order of the applied
        // values, so they must not be rearranged.
        values.append({ PreferenceKey::RDAs, rdas });
        values.append({ PreferenceKey::DailyValuePreset, presetId });
    }
    // Days and daily values are handed over in a single call, after all of them have been built. A
    // failure prints the store's own message and ends with status 1, the same as a failed open.
    if (!store.setObjectsForKeys(values)) {
        std::fprintf(stderr, "made-up-diary: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    return 0;
}
