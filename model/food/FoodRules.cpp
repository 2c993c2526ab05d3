// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/FoodRules.h"

#include <QRegularExpression>

namespace FoodRules {
namespace {

// The catalogue's heads (the part of a name before its first comma) of entries that are all ingredients: every
// "Leavening agents, …" and "Spices, …", and the one "Salt, table", "Cornstarch" and "Gelatins, dry powder, …".
constexpr const char16_t *ingredientHeads[] = { u"Leavening agents", u"Spices", u"Salt", u"Cornstarch", u"Gelatins" };

// Words of a name that make it a preparation aid or a form to be made up, wherever they stand: "Desserts, rennin,
// tablets", "Coffee, instant, regular, powder", "Cocoa mix, powder", "Gravy, brown, dry", "Soup, onion, dry, mix",
// "Pudding, chocolate, dry mix", "…, not reconstituted". A name that says it is prepared is the made-up food.
const QRegularExpression &aidWords()
{
    static const QRegularExpression words(
        QStringLiteral(R"(\brennin\b|\bpowder(ed)?\b|\bdry mix\b|\bmix, dry\b|\bnot reconstituted\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

// A dried herb or seasoning vegetable outside the spices ("Spearmint, dried", "Parsley, freeze-dried", "Celery
// flakes, dried") and the dry soups, gravies and sauces ("Soup, chicken noodle, dry", "Gravy, brown, dry").
const QRegularExpression &driedSeasonings()
{
    static const QRegularExpression words(
        QStringLiteral(R"(^(Spearmint|Peppermint|Parsley|Chives|Celery flakes|Peppers, sweet, \w+), (freeze-)?dried\b)"
                       R"(|^(Soup|Gravy|Sauce|Seasoning mix)\b.*\bdry\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

const QRegularExpression &multiPortionMeasure()
{
    static const QRegularExpression words(
        QStringLiteral(R"(\b(package|pkg|lb|pound)s?\b)"), QRegularExpression::CaseInsensitiveOption);
    return words;
}

} // namespace

float portionGrams(QStringView measure, float measureGrams)
{
    if (!(measureGrams > 0.0f) || multiPortionMeasure().match(measure).hasMatch())
        return portionWithoutMeasure;
    return measuresPerPortion * measureGrams;
}

bool fitsPortion(float grams, QStringView measure, float measureGrams)
{
    return grams <= portionGrams(measure, measureGrams);
}

bool isNotAFood(QStringView name)
{
    const QStringView head = name.left(name.indexOf(u','));
    for (const char16_t *ingredient : ingredientHeads) {
        if (head.trimmed().compare(QStringView(ingredient), Qt::CaseInsensitive) == 0)
            return true;
    }
    if (name.contains(u"prepared", Qt::CaseInsensitive))
        return false;
    return aidWords().match(name).hasMatch() || driedSeasonings().match(name).hasMatch();
}

} // namespace FoodRules
