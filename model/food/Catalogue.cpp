// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Catalogue.h"

#include <QLatin1StringView>

#include <string>

namespace Catalogue {

namespace {

// Orders food file names for the catalogue and hands out the built-in list of names.
// compareFileNames walks both texts together, asks classOf for the kind of token at each position,
// and lets these enumerators' values decide when the kinds differ, so their order is the sort
// order. Tokens of one kind go to compareDigitRuns, to case folding or to punctuationRank, and the
// first difference ends the walk.
enum class TokenClass { Punctuation = 0, Digits = 1, Letter = 2 };

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Only ASCII digits form runs; a digit of another script is no letter either, so it ranks as
// punctuation by its code.
TokenClass classOf(QChar c)
{
    if (isAsciiDigit(c))
        return TokenClass::Digits;
    if (c.isLetter())
        return TokenClass::Letter;
    return TokenClass::Punctuation;
}

// The listed marks in their catalogue order; any other character comes after them, by code point.
int punctuationRank(QChar c)
{
    static constexpr QLatin1StringView order(" -,;!.'()&#%+");
    const qsizetype index = order.indexOf(c);
    if (index >= 0)
        return int(index);
    // The 13 listed marks rank 0 to 12, so "*" (code 42) ranks 55, after "+".
    return int(order.size()) + c.unicode();
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Digit runs by value without converting them, so runs of any length compare right. Of two runs of the same value
// the one with fewer leading zeros comes first, to keep the order total.
int compareDigitRuns(QStringView a, QStringView b)
{
    qsizetype za = 0;
    // Stopping before the last digit leaves "000" as "0" rather than as nothing. Both runs must
    // hold at least one digit.
    while (za < a.size() - 1 && a[za] == u'0')
        ++za;
    qsizetype zb = 0;
    while (zb < b.size() - 1 && b[zb] == u'0')
        ++zb;
    const QStringView va = a.mid(za);
    const QStringView vb = b.mid(zb);
    // Without leading zeros the longer run is the larger number: 10 comes after 9.
    if (va.size() != vb.size())
        return va.size() < vb.size() ? -1 : 1;
    for (qsizetype i = 0; i < va.size(); ++i) {
        if (va[i] != vb[i])
            return va[i] < vb[i] ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

qsizetype digitRunEnd(QStringView s, qsizetype from)
{
    while (from < s.size() && isAsciiDigit(s[from]))
        ++from;
    return from;
}

} // namespace

int compareFileNames(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const QChar ca = a[i];
        const QChar cb = b[j];
        const TokenClass ka = classOf(ca);
        const TokenClass kb = classOf(cb);
        if (ka != kb)
            return ka < kb ? -1 : 1;
        switch (ka) {
        case TokenClass::Digits: {
            const qsizetype ea = digitRunEnd(a, i);
            const qsizetype eb = digitRunEnd(b, j);
            if (const int c = compareDigitRuns(a.sliced(i, ea - i), b.sliced(j, eb - j)))
                return c;
            i = ea;
            j = eb;
            continue;
        }
        case TokenClass::Letter: {
            // Names that differ only in case compare as 0, so 0 does not mean that the texts are
            // identical.
            const char16_t fa = ca.toCaseFolded().unicode();
            const char16_t fb = cb.toCaseFolded().unicode();
            if (fa != fb)
                return fa < fb ? -1 : 1;
            break;
        }
        case TokenClass::Punctuation:
            if (const int c = sign(punctuationRank(ca) - punctuationRank(cb)))
                return c;
            break;
        }
        ++i;
        ++j;
    }
    // One text has run out with all before it equal; the one with characters left comes later.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool nameLess(const QString &a, const QString &b)
{
    // The suffix changes the order: "Milk 2%" comes before "Milk", because the blank ranks before
    // the dot of ".xml". The bare names would sort the other way.
    const QString suffix = QStringLiteral(".xml");
    return compareFileNames(QString(a + suffix), QString(b + suffix)) < 0;
}

QStringList names()
{
    static const QStringList list = [] {
        QStringList made;
        made.reserve(literalCount);
        const char16_t *at = literalText;
        for (int i = 0; i < literalCount; ++i) {
            made.append(QString::fromRawData(reinterpret_cast<const QChar *>(at), literalLengths[i]));
            // The names lie end to end with no separator, so the lengths alone tell where the next
            // begins.
            at += literalLengths[i];
        }
        return made;
    }();
    return list;
}

} // namespace Catalogue
