// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/BodyWeight.h"

#include <QRegularExpression>

#include <cmath>

// Turns typed text into a body weight and a weight back into text, with kilograms as the form
// between the two. parse() converts before it checks, so the bounds of isBodyWeight() apply to
// pounds and kilograms alike. The formatting functions go through inUnit(), which undoes that
// conversion for display.
BodyWeight::Unit BodyWeight::unitFor(const QString &preference, const QLocale &locale)
{
    if (preference == u"kg")
        return Unit::Kilograms;
    if (preference == u"lb")
        return Unit::Pounds;
    // With no stated preference, any system other than the metric one means pounds, the UK's
    // imperial included.
    return locale.measurementSystem() == QLocale::MetricSystem ? Unit::Kilograms : Unit::Pounds;
}

QString BodyWeight::preferenceOf(Unit unit)
{
    return unit == Unit::Pounds ? QStringLiteral("lb") : QStringLiteral("kg");
}

QString BodyWeight::symbol(Unit unit)
{
    return preferenceOf(unit);
}

std::optional<float> BodyWeight::parse(const QString &text, Unit unit, QString *error)
{
    auto refuse = [error](const QString &why) -> std::optional<float> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Cleared first, so that empty text, which returns nothing as well, can be told from a
    // refusal: only the refusal leaves a reason.
    if (error)
        error->clear();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // One decimal point, either mark, so that the same text reads alike whatever the locale; no grouping (no one
    // weighs a thousand).
    static const QRegularExpression form(QStringLiteral("^(\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*(kg|kgs|lb|lbs)?\\.?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return refuse(tr("\"%1\" is not a weight: type a number such as 71.4").arg(trimmed));
    const QString named = match.captured(2).toLower();
    // A unit in the text beats the one passed in: "150 lb" is read as pounds even when kilograms
    // are set. The refusal below then names its bounds in that unit too.
    if (!named.isEmpty())
        unit = named.startsWith(u"lb") ? Unit::Pounds : Unit::Kilograms;
    QString number = match.captured(1);
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    const double kilograms = unit == Unit::Pounds ? value * kilogramsPerPound : value;
    if (!ok || !isBodyWeight(kilograms)) {
        // The bounds in the unit of the text, in whole units that are themselves inside.
        const double perUnit = unit == Unit::Pounds ? kilogramsPerPound : 1.0;
        return refuse(tr("%1 is outside what a person weighs: type a weight from %2 to %3 %4")
                          .arg(trimmed)
                          .arg(std::ceil(lightest / perUnit))
                          .arg(std::floor(heaviest / perUnit))
                          .arg(symbol(unit)));
    }
    return float(kilograms);
}

// Both bounds are themselves allowed; NaN and infinity are not.
bool BodyWeight::isBodyWeight(double kilograms)
{
    return std::isfinite(kilograms) && kilograms >= lightest && kilograms <= heaviest;
}

double BodyWeight::inUnit(float kilograms, Unit unit)
{
    return unit == Unit::Pounds ? double(kilograms) / kilogramsPerPound : double(kilograms);
}

QString BodyWeight::format(float kilograms, Unit unit, const QLocale &locale)
{
    // Rounded before the decimals are chosen, so 70.96 becomes 71.0 and shows as "71", while 71.44
    // shows as "71.4".
    const double tenths = std::round(inUnit(kilograms, unit) * 10.0) / 10.0;
    QLocale plain = locale;
    // parse() takes no grouping marks, so none are written.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // A whole number shows without its ".0", as it was most likely typed.
    return plain.toString(tenths, 'f', tenths == std::floor(tenths) ? 0 : 1);
}

QString BodyWeight::formatWithUnit(float kilograms, Unit unit, const QLocale &locale)
{
    return format(kilograms, unit, locale) + u' ' + symbol(unit);
}
