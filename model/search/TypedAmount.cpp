// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search/TypedAmount.h"

#include "model/base/Format.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <string_view>

namespace TypedAmount {
namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(TypedAmount)
};

struct UnitWord
{
    const char *word;
    Kind kind;
    double perUnit;
};

// The weight and volume words, singular (a plural is read as its singular).
constexpr UnitWord unitWords[] = {
    { "g", Kind::Weight, 1.0 },
    { "gram", Kind::Weight, 1.0 },
    { "gramme", Kind::Weight, 1.0 },
    { "kg", Kind::Weight, 1000.0 },
    { "kilogram", Kind::Weight, 1000.0 },
    { "oz", Kind::Weight, 28.349523125 },
    { "ounce", Kind::Weight, 28.349523125 },
    { "lb", Kind::Weight, 453.59237 },
    { "pound", Kind::Weight, 453.59237 },
    { "ml", Kind::Volume, 1.0 },
    { "millilitre", Kind::Volume, 1.0 },
    { "milliliter", Kind::Volume, 1.0 },
    { "l", Kind::Volume, 1000.0 },
    { "litre", Kind::Volume, 1000.0 },
    { "liter", Kind::Volume, 1000.0 },
};

// The words that name a household measure of the catalogue: a number before one of them is that many of the food's
// measure of that name ("2 slices", "1 cup", "1 large"). The sizes are among them: "1 large egg".
constexpr const char *measureWords[] = { "cup", "tablespoon", "tbsp", "teaspoon", "tsp", "slice", "piece", "serving",
    "large", "medium", "small", "can", "bottle", "container", "package", "packet", "stalk", "spear", "clove", "leaf",
    "head", "bunch", "pat", "stick", "bar", "fillet", "link", "patty", "scoop", "fruit", "breast", "thigh", "drumstick",
    "wing", "quart", "pint", "cookie", "muffin", "tortilla", "bagel", "roll", "bun", "glass", "jar", "pie", "wedge",
    "sprig", "strip", "square", "cube" };

// Millilitres of the volume measures that the catalogue's measures use, for a food's density.
struct Volume
{
    const char *name;
    double millilitres;
};
constexpr Volume volumes[] = { { "cup", 236.5882365 }, { "tbsp", 14.78676478125 }, { "tablespoon", 14.78676478125 },
    { "tsp", 4.92892159375 }, { "teaspoon", 4.92892159375 }, { "fl oz", 29.5735295625 }, { "quart", 946.352946 },
    { "pint", 473.176473 }, { "liter", 1000.0 }, { "litre", 1000.0 }, { "ml", 1.0 }, { "gallon", 3785.411784 } };

const QStringList numberWords = { u"one"_qs, u"two"_qs, u"three"_qs, u"four"_qs, u"five"_qs, u"six"_qs, u"seven"_qs,
    u"eight"_qs, u"nine"_qs, u"ten"_qs };

// "slices" → "slice", "leaves" → "leaf", "patties" → "patty", "bunches" → "bunch"; a word in lower case.
QString singular(QString word)
{
    if (word.size() > 3 && word.endsWith(u"ies"))
        return word.chopped(3) + u'y';
    if (word.size() > 3 && word.endsWith(u"ves"))
        return word.chopped(3) + u'f';
    for (const char *end : { "ches", "shes", "xes", "sses" }) {
        if (word.size() > 4 && word.endsWith(QLatin1StringView(end)))
            return word.chopped(2);
    }
    if (word.size() > 2 && word.endsWith(u's') && !word.endsWith(u"ss"))
        word.chop(1);
    return word;
}

std::optional<UnitWord> unitWord(const QString &token)
{
    const QString word = token.toLower();
    for (const UnitWord &unit : unitWords) {
        const QLatin1StringView name(unit.word);
        if (word == name || (name.size() > 2 && singular(word) == name) || (word == u"lbs" && name == u"lb"))
            return unit;
    }
    return std::nullopt;
}

std::optional<QString> measureWord(const QString &token)
{
    const QString word = singular(token.toLower());
    for (const char *name : measureWords) {
        if (word == QLatin1StringView(name))
            return word;
    }
    return std::nullopt;
}

// A number token: digits with an optional decimal part, a fraction sign, "1/2", "1½", or a number word.
std::optional<double> numberToken(const QString &token)
{
    const int word = int(numberWords.indexOf(token.toLower()));
    if (word >= 0)
        return word + 1;
    static const QRegularExpression shape(u"^(?:[0-9]+(?:\\.[0-9]+)?|[0-9]*[½⅓⅔¼¾⅛⅜⅝⅞⅕⅙]|[0-9]+/[0-9]+)$"_qs);
    if (!shape.match(token).hasMatch())
        return std::nullopt;
    return readMeasureAmount(token);
}

// The number at tokens[at], and how many tokens it takes: "1 1/2" is two.
std::optional<std::pair<double, int>> numberAt(const QStringList &tokens, qsizetype at)
{
    if (at >= tokens.size())
        return std::nullopt;
    const std::optional<double> first = numberToken(tokens[at]);
    if (!first)
        return std::nullopt;
    static const QRegularExpression whole(u"^[0-9]+$"_qs);
    static const QRegularExpression fraction(u"^[0-9]+/[0-9]+$"_qs);
    if (at + 1 < tokens.size() && whole.match(tokens[at]).hasMatch() && fraction.match(tokens[at + 1]).hasMatch()) {
        if (const std::optional<double> part = readMeasureAmount(tokens[at + 1]); part && *part < 1)
            return std::pair { *first + *part, 2 };
    }
    return std::pair { *first, 1 };
}

// A number and a weight or volume word written together: "150g", "250ml", "1.5kg".
std::optional<Query> glued(const QString &token)
{
    static const QRegularExpression shape(u"^([0-9]+(?:\\.[0-9]+)?)([a-zA-Z]+)$"_qs);
    const QRegularExpressionMatch match = shape.match(token);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<UnitWord> unit = unitWord(match.captured(2));
    if (!unit)
        return std::nullopt;
    Query query;
    query.number = match.captured(1).toDouble();
    query.kind = unit->kind;
    query.perUnit = unit->perUnit;
    query.typed = token;
    return query;
}

// The unit after a number at tokens[at]: a weight or volume word ("fl oz" is two words), or a measure word; how many
// tokens it takes, 0 for none.
int unitAt(const QStringList &tokens, qsizetype at, Query &query)
{
    if (at >= tokens.size())
        return 0;
    if (at + 1 < tokens.size() && tokens[at].compare(u"fl", Qt::CaseInsensitive) == 0 && unitWord(tokens[at + 1])
        && unitWord(tokens[at + 1])->word == std::string_view("oz")) {
        query.kind = Kind::Volume;
        query.perUnit = 29.5735295625;
        return 2;
    }
    if (const std::optional<UnitWord> unit = unitWord(tokens[at])) {
        query.kind = unit->kind;
        query.perUnit = unit->perUnit;
        return 1;
    }
    if (const std::optional<QString> measure = measureWord(tokens[at])) {
        query.kind = Kind::Measure;
        query.measure = *measure;
        return 1;
    }
    return 0;
}

// The words of a measure's name as a person reads it, singular and in lower case: "½ cup, chopped" gives "cup",
// "chopped"; the amount before them is its number.
std::pair<double, QStringList> measureParts(const QString &shown)
{
    const qsizetype blank = shown.indexOf(u' ');
    const std::optional<double> amount = blank > 0 ? readMeasureAmount(QStringView(shown).left(blank)) : std::nullopt;
    QStringList words;
    static const QRegularExpression letters(u"[A-Za-z]+"_qs);
    for (const QRegularExpressionMatch &m : letters.globalMatch(shown.mid(blank + 1)))
        words.append(singular(m.captured().toLower()));
    return { amount.value_or(1.0), words };
}

bool isVolume(const QStringList &words)
{
    if (words.isEmpty())
        return false;
    const QString first = words.size() > 1 && words[0] == u"fl" ? u"fl oz"_qs : words[0];
    for (const Volume &volume : volumes) {
        if (first == QLatin1StringView(volume.name))
            return true;
    }
    return first == u"oz" || first == u"lb" || first == u"g";
}

Entry asGrams(double grams, const QString &preview, bool fallback)
{
    Entry entry;
    entry.amount = float(grams);
    entry.unit = u"g"_qs;
    entry.unitIndex = 0;
    entry.grams = float(grams);
    entry.preview = preview;
    entry.asGrams = fallback;
    return entry;
}

Entry ofMeasure(double count, qsizetype index, const FoodPreview::Measure &measure, double measureAmount)
{
    Entry entry;
    entry.amount = float(count / measureAmount);
    entry.unit = measure.label;
    entry.unitIndex = int(index) + 1;
    entry.grams = entry.amount * measure.grams;
    entry.preview = u"%1 × %2 (%3) = %4"_qs.arg(
        formatMeasureAmount(entry.amount), measure.shown, formatWeight(measure.grams), formatWeight(entry.grams));
    return entry;
}

} // namespace

std::optional<Query> parse(const QString &text)
{
    const QStringList tokens = text.split(QRegularExpression(u"\\s+"_qs), Qt::SkipEmptyParts);
    if (tokens.size() < 2)
        return std::nullopt;
    const auto rest = [&tokens](qsizetype from, qsizetype to) { return tokens.mid(from, to - from).join(u' '); };

    // At the start: "2 eggs", "150 g chicken", "150g chicken", "a banana", "1 1/2 cup rice", "a cup of milk".
    Query query;
    qsizetype used = 0;
    if (std::optional<Query> together = glued(tokens[0])) {
        query = *together;
        used = 1;
    } else if (const QString first = tokens[0].toLower(); first == u"a" || first == u"an") {
        query.number = 1;
        used = 1;
    } else if (const auto number = numberAt(tokens, 0)) {
        query.number = number->first;
        used = number->second;
    }
    if (used > 0) {
        if (query.typed.isEmpty()) {
            used += unitAt(tokens, used, query);
            query.typed = rest(0, used);
        }
        if (query.kind != Kind::Count && used < tokens.size() && tokens[used].compare(u"of", Qt::CaseInsensitive) == 0)
            ++used;
        if (used >= tokens.size() || query.number <= 0)
            return std::nullopt;
        query.words = rest(used, tokens.size());
        return query;
    }

    // At the end, with its unit: "milk 250 ml", "milk 250ml", "rice 2 cups". A number alone there is part of the
    // name ("ground beef 80").
    const qsizetype n = tokens.size();
    if (std::optional<Query> together = glued(tokens[n - 1])) {
        together->words = rest(0, n - 1);
        return together;
    }
    for (const qsizetype unitTokens : { 2, 1 }) {
        const qsizetype at = n - unitTokens - 1;
        if (at < 1)
            continue;
        Query end;
        const auto number = numberAt(tokens, at);
        if (!number || number->second != 1 || unitAt(tokens, at + 1, end) != unitTokens || number->first <= 0)
            continue;
        end.number = number->first;
        end.words = rest(0, at);
        end.typed = rest(at, n);
        return end;
    }
    return std::nullopt;
}

Entry resolve(const Query &query, const QList<FoodPreview::Measure> &measures)
{
    const auto fallback = [&query](const QString &why) {
        return asGrams(query.number,
            Tr::tr("%1: %2, so %3 counts as grams")
                .arg(formatWeight(query.number), why, formatMeasureAmount(query.number)),
            true);
    };
    switch (query.kind) {
    case Kind::Weight: {
        const double grams = query.number * query.perUnit;
        return asGrams(grams,
            query.perUnit == 1.0 ? formatWeight(grams) : u"%1 = %2"_qs.arg(query.typed, formatWeight(grams)), false);
    }
    case Kind::Volume: {
        const double millilitres = query.number * query.perUnit;
        // The density from the first measure of a volume: a cup of milk weighs 244 g.
        for (const FoodPreview::Measure &measure : measures) {
            const auto [amount, words] = measureParts(measure.shown);
            const QString first = words.size() > 1 && words[0] == u"fl" ? u"fl oz"_qs : words.value(0);
            for (const Volume &volume : volumes) {
                if (first != QLatin1StringView(volume.name) || measure.grams <= 0)
                    continue;
                const double grams = millilitres * measure.grams / (amount * volume.millilitres);
                return asGrams(grams,
                    Tr::tr("%1 = %2 (%3 is %4)")
                        .arg(query.typed, formatWeight(grams), measure.shown, formatWeight(measure.grams)),
                    false);
            }
        }
        return fallback(Tr::tr("no measure of this food gives its volume"));
    }
    case Kind::Measure: {
        // "½ cup" is half the food's "1 cup" where it has one, else its "½ cup" once; else the first of the name.
        qsizetype best = -1;
        int rank = 3;
        for (qsizetype i = 0; i < measures.size(); ++i) {
            const auto [amount, words] = measureParts(measures[i].shown);
            const bool named = words.value(0) == query.measure
                || (query.measure == u"serving" && words.contains(u"serving"_qs))
                || (query.measure == u"tablespoon" && words.value(0) == u"tbsp")
                || (query.measure == u"teaspoon" && words.value(0) == u"tsp");
            if (!named || measures[i].grams <= 0)
                continue;
            const int r = amount == 1.0 ? 0 : std::fabs(amount - query.number) < 1e-6 ? 1 : 2;
            if (r < rank) {
                best = i;
                rank = r;
            }
        }
        if (best < 0)
            return fallback(Tr::tr("this food has no “%1” measure").arg(query.measure));
        return ofMeasure(query.number, best, measures[best], measureParts(measures[best].shown).first);
    }
    case Kind::Count:
        break;
    }
    // A bare count: that many pieces, of the food's first measure that counts pieces (a medium or large one first,
    // as "2 eggs" means), else of its first measure.
    qsizetype piece = -1;
    for (qsizetype i = 0; i < measures.size(); ++i) {
        const QStringList words = measureParts(measures[i].shown).second;
        if (measures[i].grams <= 0 || isVolume(words))
            continue;
        if (words.value(0) == u"medium" || words.value(0) == u"large") {
            piece = i;
            break;
        }
        if (piece < 0)
            piece = i;
    }
    if (piece < 0 && !measures.isEmpty() && measures.first().grams > 0)
        piece = 0;
    if (piece < 0)
        return fallback(Tr::tr("this food has no household measure"));
    return ofMeasure(query.number, piece, measures[piece], measureParts(measures[piece].shown).first);
}

} // namespace TypedAmount
