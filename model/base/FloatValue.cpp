// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/FloatValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char c)
{
    // A byte of a multi-byte UTF-8 sequence is none of the ASCII characters that a number is made of, as the UTF-16
    // unit of the character it belongs to is none of them either.
    return char16_t(uchar(c));
}

// The reading, over UTF-16 units or UTF-8 bytes alike.
template <typename Text> float readFloat(const Text &text)
{
    qsizetype i = 0;
    const qsizetype n = qsizetype(text.size());
    while (i < n
        && (unitOf(text[i]) == u' ' || unitOf(text[i]) == u'\t' || unitOf(text[i]) == u'\n' || unitOf(text[i]) == u'\r'
            || unitOf(text[i]) == u'\v' || unitOf(text[i]) == u'\f'))
        ++i;

    const bool negative = i < n && unitOf(text[i]) == u'-';
    if (i < n && (unitOf(text[i]) == u'+' || unitOf(text[i]) == u'-'))
        ++i;
    auto isDigit = [&](qsizetype k) { return k < n && unitOf(text[k]) >= u'0' && unitOf(text[k]) <= u'9'; };

    // The number is one run of the text from here on, the sign aside: digits, a point, more digits, an exponent.
    const qsizetype begin = i;
    bool digits = false;
    while (isDigit(i)) {
        ++i;
        digits = true;
    }
    if (i < n && unitOf(text[i]) == u'.') {
        qsizetype k = i + 1;
        while (isDigit(k))
            ++k;
        if (digits || k > i + 1) {
            digits = true;
            i = k;
        }
    }
    if (!digits)
        return 0.0f;

    // An exponent counts only when at least one digit follows the "e" and its sign.
    if (i < n && (unitOf(text[i]) == u'e' || unitOf(text[i]) == u'E')) {
        qsizetype k = i + 1;
        if (k < n && (unitOf(text[k]) == u'+' || unitOf(text[k]) == u'-'))
            ++k;
        if (isDigit(k)) {
            while (isDigit(k))
                ++k;
            i = k;
        }
    }

    // Every character of the run is ASCII. A typical number fits the buffer on the stack; a longer one takes the heap.
    char local[64];
    std::string heap;
    const qsizetype length = (negative ? 1 : 0) + (i - begin);
    char *number = local;
    if (length > qsizetype(sizeof local)) {
        heap.resize(size_t(length));
        number = heap.data();
    }
    char *out = number;
    if (negative)
        *out++ = '-';
    for (qsizetype k = begin; k < i; ++k)
        *out++ = char(unitOf(text[k]));

    const char *first = number;
    const char *last = number + length;
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc())
        return value;

    // Out of range for a float: decide between overflow and underflow through a double.
    double wide = 0.0;
    auto [wptr, wec] = std::from_chars(first, last, wide);
    if (wec == std::errc() && std::fabs(wide) <= double(std::numeric_limits<float>::max()))
        return static_cast<float>(wide);
    if (wec == std::errc())
        return wide < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    // Beyond even a double: the decimal exponent of the leading digit tells overflow from underflow, so that a long
    // run of fraction zeros reads as 0 and a long run of integer digits as an infinity.
    const std::string_view digitsText(number, size_t(length));
    const std::size_t mantissaEnd = std::min(digitsText.find_first_of("eE"), digitsText.size());
    const std::size_t point = std::min(digitsText.find('.'), mantissaEnd);
    long long magnitude = 0;
    bool nonZero = false;
    for (std::size_t k = negative ? 1 : 0; k < mantissaEnd; ++k) {
        if (digitsText[k] == '.' || digitsText[k] == '0')
            continue;
        magnitude = k < point ? (long long)(point - k) : -(long long)(k - point - 1);
        nonZero = true;
        break;
    }
    if (nonZero && mantissaEnd < digitsText.size()) {
        long long exponent = 0;
        std::size_t k = mantissaEnd + 1;
        const bool negativeExponent = digitsText[k] == '-';
        if (digitsText[k] == '+' || digitsText[k] == '-')
            ++k;
        for (; k < digitsText.size(); ++k)
            exponent = std::min<long long>(exponent * 10 + (digitsText[k] - '0'), 1'000'000'000'000LL);
        magnitude += negativeExponent ? -exponent : exponent;
    }
    if (!nonZero || magnitude <= 0)
        return negative ? -0.0f : 0.0f;
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

} // namespace

float floatValue(QStringView text)
{
    return readFloat(text);
}

float floatValue(std::string_view text)
{
    return readFloat(text);
}

QString typedDecimalPoint(QStringView text, const QLocale &locale)
{
    QString typed = text.toString();
    if (locale.decimalPoint() == u",") {
        if (const qsizetype comma = typed.indexOf(u','); comma >= 0)
            typed[comma] = u'.';
    }
    return typed;
}

std::optional<float> typedFloatValue(QStringView typed, const QLocale &locale)
{
    const QString text = typedDecimalPoint(typed, locale);
    const float value = floatValue(text);
    if (!std::isfinite(value))
        return std::nullopt;
    QStringView rest = QStringView(text).trimmed();
    if (rest.startsWith(u'+') || rest.startsWith(u'-'))
        rest = rest.mid(1);
    if (rest.startsWith(u"inf", Qt::CaseInsensitive) || rest.startsWith(u"nan", Qt::CaseInsensitive))
        return std::nullopt;
    return value;
}
