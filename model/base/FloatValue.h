// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <optional>
#include <string_view>

// Reads a typed or stored number the way a non-localized string-to-float reading does: leading white space is
// skipped, then an optional sign, digits with "." as the decimal point and an optional exponent are taken as far
// as they form a number; the rest is ignored, and a text that does not begin with a number gives 0.
// Overflow gives an infinity (callers that must stay finite check for it); "inf" and "nan" are not numbers here.
float floatValue(QStringView text);
// The same of UTF-8 bytes, as floatValue() of the text they spell, without making the text.
float floatValue(std::string_view text);

// A number the user typed: the reading above, or nothing when it is not finite: an overflow, or a text that
// spells an infinity or a not-a-number ("inf", "-Infinity", "nan"), which a C reading would take for one. A value
// that is not finite would poison running totals and fractions for good, so the callers keep the old value.
std::optional<float> typedFloatValue(QStringView text);
