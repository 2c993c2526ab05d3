// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Food;

// What the tables' cells and the status label say, written with printf's conventions on the single-precision value
// widened to double precision. The controller's cell operations and the models' tool tips use these, so that a cell
// and the words about it round alike.
namespace CellText {

// An entry's amount: "%.2f", no unit ("150.00").
QString amount(float amount);
// A nutrient's name in the summary: three spaces before it, for every row alike.
QString nutrientName(const QString &name);
// An amount of a nutrient: "%.2f %@" ("52.00 kcal").
QString nutrientAmount(float amount, const QString &unit);
// A daily-value fraction as a percentage: "%.0f %" of the fraction times 100, in single precision ("16 %").
QString percentage(float fraction);
// The status label: the day's entries while none is selected ("1 food", "3 foods"), else the selected ones
// ("1 selected food", "2 selected foods").
QString foodCount(qsizetype selected, qsizetype entries);
// The weight in grams that item k of an entry's unit menu shows beside its name (names as getUnitNames() gives them):
// 0 for grams, and for a unit that the food's measures do not weigh.
float unitWeight(const Food &entry, const QStringList &names, int k);

} // namespace CellText
