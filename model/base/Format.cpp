// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/Format.h"

#include <charconv>
#include <cmath>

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

QString formatMeasureAmount(double amount)
{
    if (!std::isfinite(amount))
        return formatFixed(amount, 0);
    // Within this of a fraction the data file means the fraction: it writes a third as 0.33, 0.333 or 0.3333.
    constexpr double near = 0.004;
    static constexpr struct
    {
        double value;
        char16_t sign;
    } fractions[] = { { 1.0 / 8, u'⅛' }, { 1.0 / 6, u'⅙' }, { 1.0 / 5, u'⅕' }, { 1.0 / 4, u'¼' }, { 1.0 / 3, u'⅓' },
        { 1.0 / 2, u'½' }, { 2.0 / 3, u'⅔' }, { 3.0 / 4, u'¾' } };
    const double magnitude = std::fabs(amount);
    const double whole = std::floor(magnitude);
    const double part = magnitude - whole;
    const QString sign = amount < 0 ? QStringLiteral("-") : QString();
    if (part < 1e-6 || 1.0 - part < 1e-6)
        return sign + formatFixed(std::round(magnitude), 0);
    for (const auto &fraction : fractions) {
        if (std::fabs(part - fraction.value) < near)
            return sign + (whole > 0 ? formatFixed(whole, 0) : QString()) + QChar(fraction.sign);
    }
    // The amount is read as a float: its shortest form as one is the text of the file.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, float(amount));
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString formatWeight(double grams)
{
    if (std::fabs(grams) >= 1000.0)
        return formatFixed(grams / 1000.0, 1) + QStringLiteral(" kg");
    return formatFixed(grams, std::fabs(grams) >= 10.0 ? 0 : 1) + QStringLiteral(" g");
}
