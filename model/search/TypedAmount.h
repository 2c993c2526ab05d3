// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/FoodPreview.h"

#include <QList>
#include <QString>

#include <optional>

// An amount typed with the food in Add Food's search: "2 eggs", "150 g chicken breast", "½ cup rice", "a banana",
// "milk 250 ml". The food is found by the other words; the amount becomes the new entry's amount and unit.
namespace TypedAmount {

enum class Kind {
    // A bare number of pieces: "2 eggs", "a banana".
    Count,
    // A weight word, turned into grams: "150 g", "3 oz".
    Weight,
    // Millilitres, turned into grams by the food's density: "250 ml".
    Volume,
    // A word that names one of the food's measures: "1 cup", "2 slices", "1 large".
    Measure,
};

struct Query
{
    // What the search looks for: the words without the amount.
    QString words;
    // The number typed: 2, 0.5 for "½" or "1/2", 1 for "a".
    double number = 0;
    Kind kind = Kind::Count;
    // Weight: grams in one unit (28.35 for oz). Volume: millilitres in one unit.
    double perUnit = 1;
    // Measure: the word as it names the measure, singular and in lower case ("slice", "cup", "large").
    QString measure;
    // The amount as typed, for the preview ("150 g", "½ cup", "2").
    QString typed;
};

// The amount at the start of the text ("2 slices whole wheat bread") or, with its unit, at its end ("milk 250 ml");
// nothing when the text carries none, and then the search is the text itself. A number is digits, "½", "1/2",
// "1 1/2", "one" to "ten", or "a"/"an" before another word; what only starts with digits ("7up", "2%") is no number,
// nor is one with nothing left to search for ("2", "a").
std::optional<Query> parse(const QString &text);

// The entry that the amount gives for a food of these household measures (FoodPreview::measures(): grams are not
// among them, so the measure at position i is unit index i + 1).
struct Entry
{
    float amount = 0;
    // The stored label ("1 large", "0 cup"), or "g".
    QString unit;
    int unitIndex = 0;
    float grams = 0;
    // What Add Food shows before Return: "2 × 1 large (50 g) = 100 g".
    QString preview;
    // The number could be given no unit of the food's, and counts as grams.
    bool asGrams = false;
};
Entry resolve(const Query &query, const QList<FoodPreview::Measure> &measures);

} // namespace TypedAmount
