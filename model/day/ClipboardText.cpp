// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/ClipboardText.h"

#include "model/food/Food.h"
#include "model/base/Format.h"

#include <QStringList>

namespace ClipboardText {
namespace {

// A cell of its own: a tab or a line break inside would split it, and a spreadsheet runs a cell that begins like a
// formula, so such a text is kept as text by a leading apostrophe, as in the CSV export.
QString cell(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(u'\'');
    return text;
}

// Rounded as the program rounds ("%.Nf"), without the zeros after the point that say nothing: "100", "1.5".
QString rounded(float value, int decimals)
{
    QString text = formatFixed(double(value), decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString line(const QStringList &cells)
{
    return cells.join(u'\t') + u'\n';
}

} // namespace

Entry entryOf(Food &food)
{
    const QStringList names = food.getUnitNames();
    const qsizetype shown = names.lastIndexOf(food.curunit());
    return Entry { food.name(), food.curamount(), shown >= 0 ? names.at(shown) : names.value(0), food.getGrams(),
        food.getAmountOfNutrient(QStringLiteral("Energy")) };
}

QString entries(const QList<Entry> &entries)
{
    QString text = line({ QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Unit"),
        QStringLiteral("Grams"), QStringLiteral("Energy (kcal)") });
    for (const Entry &entry : entries)
        text += line({ cell(entry.name), rounded(entry.amount, 6), cell(entry.unit), rounded(entry.grams, 1),
            rounded(entry.kcal, 0) });
    return text;
}

QString summary(const QString &title, const QList<Nutrient> &nutrients)
{
    QString text = title.isEmpty() ? QString() : line({ cell(title) });
    text += line({ QStringLiteral("Nutrient"), QStringLiteral("Amount"), QStringLiteral("Unit"),
        QStringLiteral("Daily value"), QStringLiteral("% of daily value") });
    for (const Nutrient &nutrient : nutrients) {
        const bool target = nutrient.dailyValue > 0.0f;
        // The summary's own arithmetic: the fraction in single precision, then a hundred times it.
        const float percent = target ? nutrient.amount / nutrient.dailyValue * 100.0f : 0.0f;
        text += line({ cell(nutrient.name.trimmed()), formatFixed(double(nutrient.amount), 2), cell(nutrient.unit),
            target ? QString::number(double(nutrient.dailyValue), 'g', 6) : QString(),
            target ? formatFixed(double(percent), 0) : QString() });
    }
    return text;
}

} // namespace ClipboardText
