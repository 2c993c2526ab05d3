// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

// Reads a typed or stored number the way a non-localized string-to-float reading does: leading white space is
// skipped, then an optional sign, digits with "." as the decimal point and an optional exponent are taken as far
// as they form a number; the rest is ignored, and a text that does not begin with a number gives 0.
// Overflow gives an infinity (callers that must stay finite check for it); "inf" and "nan" are not numbers here.
float floatValue(QStringView text);
// The same of UTF-8 bytes, as floatValue() of the text they spell, without making the text.
float floatValue(std::string_view text);

// A number as the user typed it, with "." for the decimal mark: in a locale whose decimal mark is a comma, the first
// comma is read as the point ("1,5" is 1.5, and "1.5" still is too); elsewhere the text is left as it is, so that
// "1,5" reads as 1 as before.
QString typedDecimalPoint(QStringView text, const QLocale &locale = QLocale());

// A number the user typed (in the locale's decimal mark, typedDecimalPoint()): the reading above, or nothing when it is
// not finite: an overflow, or a text that spells an infinity or a not-a-number ("inf", "-Infinity", "nan"), which a C
// reading would take for one. A value that is not finite would poison running totals and fractions for good, so the
// callers keep the old value.
std::optional<float> typedFloatValue(QStringView text, const QLocale &locale = QLocale());

// Of `start` and the floats next to it (16 steps either way), the one nearest to giving `target` back through
// `compute`, the first of equals. A figure computed again from a float rounds, so the float nearest the exact
// quotient often misses it by a step while one of its neighbours gives it back exactly.
template <typename Compute> float floatGiving(float target, float start, Compute compute)
{
    float best = start;
    float bestError = std::fabs(compute(start) - target);
    float down = start;
    float up = start;
    for (int step = 0; step <= 16 && bestError != 0.0f; ++step) {
        for (float candidate : { down, up }) {
            const float error = std::fabs(compute(candidate) - target);
            if (error < bestError) {
                best = candidate;
                bestError = error;
            }
        }
        down = std::nextafter(down, 0.0f);
        up = std::nextafter(up, std::numeric_limits<float>::max());
    }
    return best;
}
