// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <optional>

// A body weight as the user types and reads it. It is kept in kilograms, in single precision; the user sees it in
// kilograms or in pounds, as the preference says, else as the locale measures.
class BodyWeight
{
    Q_DECLARE_TR_FUNCTIONS(BodyWeight)
public:
    enum class Unit { Kilograms, Pounds };
    static constexpr double kilogramsPerPound = 0.45359237;
    // What a person weighs, in kilograms; a weight outside is a slip of the keyboard.
    static constexpr double lightest = 2.0;
    static constexpr double heaviest = 650.0;

    // The unit of a stored preference ("kg" or "lb"); with none (or any other text), the locale's: pounds where it
    // measures in US or imperial units.
    static Unit unitFor(const QString &preference, const QLocale &locale = QLocale());
    static QString preferenceOf(Unit unit);
    // "kg" or "lb".
    static QString symbol(Unit unit);

    // Whether a person weighs that many kilograms: lightest to heaviest.
    static bool isBodyWeight(double kilograms);
    // The kilograms of a typed weight, for every field that takes one: a number with "." or "," as its decimal point
    // ("71,4" and "71.4" both), in the unit given unless the text names one ("157 lb", "71.4 kg"). An empty text is
    // no weight: nullopt with no error. A text that is no weight, or one that no one weighs (outside 2 to 650 kg in
    // the unit it is in), gives nullopt and *error.
    static std::optional<float> parse(const QString &text, Unit unit, QString *error = nullptr);
    // The weight in the unit, to a tenth, with the locale's decimal point and no unit ("71.4", "157").
    static QString format(float kilograms, Unit unit, const QLocale &locale = QLocale());
    // The same with its unit ("71.4 kg").
    static QString formatWithUnit(float kilograms, Unit unit, const QLocale &locale = QLocale());
    static double inUnit(float kilograms, Unit unit);
};
