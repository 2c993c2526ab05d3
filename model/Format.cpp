// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Format.h"

#include <charconv>
#include <cmath>

// Turns a double into text in fixed notation with the given number of decimals, through
// std::to_chars, so the point stays a dot in any locale; text too long for the buffer gives a null
// QString.
QString formatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return std::signbit(value) ? QStringLiteral("-nan") : QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // The largest double has 309 digits before the point.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, result.ptr - buffer);
}
