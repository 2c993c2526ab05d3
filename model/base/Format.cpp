// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/Format.h"

#include <charconv>
#include <cmath>

// Writes amounts and weights as text and reads typed measure amounts back, with "." as the decimal
// point whatever the locale. formatFixed() does the rounding to fixed decimals for the other
// writers. readMeasureAmount() accepts the fraction signs that formatMeasureAmount() writes, as
// well as plain decimals and fractions with a slash, and leaves each plain number to decimal().
QString formatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return std::signbit(value) ? QStringLiteral("-nan") : QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // The largest double has 309 digits before the point.
    char buffer[400];
    // Beside the sign and the point, the largest double leaves room for 89 decimals; text that
    // does not fit gives a null string.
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
    // Amounts a rounding error away from a whole number are written as that number: 2.9999999
    // gives "3".
    if (part < 1e-6 || 1.0 - part < 1e-6)
        return sign + formatFixed(std::round(magnitude), 0);
    for (const auto &fraction : fractions) {
        // The closest two fractions lie more than twice this tolerance apart, so at most one
        // matches and the table's order does not matter. 1.33 has the part 0.33, which is 0.0033
        // from a third, and gives "1⅓"; 0.33 gives "⅓" without a leading 0.
        if (std::fabs(part - fraction.value) < near)
            return sign + (whole > 0 ? formatFixed(whole, 0) : QString()) + QChar(fraction.sign);
    }
    // The amount is read as a float: its shortest form as one is the text of the file.
    char buffer[64];
    // Without the cast, a float 0.4 widened to double would be written as 0.4000000059604645.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, float(amount));
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

namespace {

// The fraction signs that formatMeasureAmount() writes, and those a keyboard's compose key gives beside them.
std::optional<double> fractionSign(QChar c)
{
    static constexpr struct
    {
        char16_t sign;
        double value;
    } signs[] = { { u'⅛', 1.0 / 8 }, { u'⅙', 1.0 / 6 }, { u'⅕', 1.0 / 5 }, { u'¼', 1.0 / 4 }, { u'⅓', 1.0 / 3 },
        { u'½', 1.0 / 2 }, { u'⅔', 2.0 / 3 }, { u'¾', 3.0 / 4 }, { u'⅜', 3.0 / 8 }, { u'⅝', 5.0 / 8 },
        { u'⅞', 7.0 / 8 } };
    for (const auto &s : signs) {
        if (c == QChar(s.sign))
            return s.value;
    }
    return std::nullopt;
}

// Plain digits with at most one "." among them, not at either end.
std::optional<double> decimal(QStringView text)
{
    if (text.isEmpty() || text.front() == u'.' || text.back() == u'.')
        return std::nullopt;
    int points = 0;
    // std::from_chars would also take a minus sign, an exponent, "inf" or "nan"; this loop refuses
    // them first, and leaves only ASCII for toLatin1().
    for (const QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    if (points > 1)
        return std::nullopt;
    const QByteArray latin = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    // A run of digits too large for a double ends here.
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readMeasureAmount(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    std::optional<double> value;
    if (const std::optional<double> part = fractionSign(text.back())) {
        // "1½" and "1 ½" both give 1.5. With a decimal before the sign, as in "1.5½", the value
        // stays unset and the text is refused.
        const QStringView whole = text.chopped(1).trimmed();
        if (whole.isEmpty())
            value = part;
        else if (const std::optional<double> w = decimal(whole); w && !whole.contains(u'.'))
            value = *w + *part;
    } else if (const qsizetype slash = text.indexOf(u'/'); slash >= 0) {
        // "1/2", or "1 1/2": a whole number, a blank, then the fraction.
        QStringView fraction = text;
        double whole = 0;
        // In "1 1/2" the last blank comes before the slash, so 1 is the whole and "1/2" the
        // fraction. In "1 / 2" it comes after, the whole text is taken as the fraction, and
        // decimal() refuses "1 " for its blank.
        if (const qsizetype blank = text.lastIndexOf(u' '); blank >= 0 && blank < slash) {
            const std::optional<double> w = decimal(text.left(blank).trimmed());
            if (!w || text.left(blank).contains(u'.'))
                return std::nullopt;
            whole = *w;
            fraction = text.mid(blank + 1);
        }
        // The slash is looked up again because its earlier position counted from the start of the
        // full text.
        const qsizetype at = fraction.indexOf(u'/');
        const std::optional<double> numerator = decimal(fraction.left(at));
        const std::optional<double> denominator = decimal(fraction.mid(at + 1));
        if (numerator && denominator && *denominator > 0 && !fraction.contains(u'.'))
            value = whole + *numerator / *denominator;
    } else {
        value = decimal(text);
    }
    // Zero is not an amount, so "0" and "0/2" give nothing.
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

QString formatWeight(double grams)
{
    // The unit is chosen before rounding, by size without sign: 999.6 stays in grams and gives
    // "1000 g", while 1500 gives "1.5 kg".
    if (std::fabs(grams) >= 1000.0)
        return formatFixed(grams / 1000.0, 1) + QStringLiteral(" kg");
    return formatFixed(grams, std::fabs(grams) >= 10.0 ? 0 : 1) + QStringLiteral(" g");
}
