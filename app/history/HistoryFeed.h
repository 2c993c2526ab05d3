// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/history/HistorySource.h"
#include "model/day/BodyWeight.h"
#include "model/day/DailyValueAims.h"
#include "model/food/Bundle.h"
#include "model/food/NutrientTable.h"

#include <QDate>
#include <array>
#include <functional>

class AppDelegate;
class MainWindow;

// What the history window and the export see of the running program, read afresh each time they read: the days as
// the program has them and the daily values; and where a day they ask for is shown. of() makes it from the
// controller, so that neither window knows the controller.
struct HistoryFeed
{
    MainWindow *window = nullptr;
    Bundle bundle;
    std::function<HistorySource()> days;
    std::function<std::array<float, NutrientTable::count>()> dailyValues;
    // The daily-value preset in force, an index of DailyValuePresets::standard().
    std::function<int()> dailyValuePreset;
    // Whether each daily value is a target, a limit or a balance.
    std::function<DailyValueAims::Aims()> dailyValueAims;
    // Shows the day in the main window and brings that to the front.
    std::function<void(QDate)> showDay;
    // The unit body weights are shown in.
    std::function<BodyWeight::Unit()> weightUnit = [] { return BodyWeight::unitFor(QString()); };

    static HistoryFeed of(AppDelegate &controller, const Bundle &bundle);
};
