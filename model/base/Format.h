// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// "%.Nf" as the C library prints it in the "C" locale, whatever the user's locale: "." as the decimal point and
// the exact binary value rounded, so an exact half goes to the even neighbour (12.5 gives "12"). Qt's own
// formatting rounds halves away from zero, and the C library's follows LC_NUMERIC, which Qt sets from the user.
QString formatFixed(double value, int decimals);

// The amount of a household measure as a person reads it: a whole number as such ("2"), the usual fractions as
// their signs ("½", "1¼", "⅔"), any other as its shortest decimal ("0.083"). The stored unit label rounds the
// amount to a whole number ("0 cup"); this is what is shown of it.
QString formatMeasureAmount(double amount);
// The amount that a person writes of a measure, as formatMeasureAmount() writes it and as typed: "2", "0.5", "½",
// "1¼", "1/2", "1 1/2". Nothing for any other text, and for an amount that is not above 0.
std::optional<double> readMeasureAmount(QStringView text);

// A weight in grams as a person reads it: "34.6 kg" from 1000 g on, "150 g" from 10 g, "2.5 g" below.
QString formatWeight(double grams);
