// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/CellText.h"

#include "model/base/Format.h"
#include "model/food/Food.h"

#include <QCoreApplication>

namespace CellText {

QString amount(float amount)
{
    return formatFixed(double(amount), 2);
}

QString nutrientName(const QString &name)
{
    return QStringLiteral("   ") + name;
}

QString nutrientAmount(float amount, const QString &unit)
{
    return formatFixed(double(amount), 2) + u' ' + unit;
}

QString percentage(float fraction)
{
    const float percent = fraction * 100.0f;
    return formatFixed(double(percent), 0) + QStringLiteral(" %");
}

QString foodCount(qsizetype selected, qsizetype entries)
{
    // With nothing selected the sentence counts the day's entries, so an empty day goes through
    // this branch too, with 0. The number is passed as translate's count, which lets a translation
    // choose the singular or plural form.
    if (selected == 0)
        return QCoreApplication::translate("CellText", "%n foods", nullptr, int(entries));
    return QCoreApplication::translate("CellText", "%n selected foods", nullptr, int(selected));
}

float unitWeight(const Food &entry, const QStringList &names, int k)
{
    const auto &units = entry.units();
    // The two lists are matched by position, so k has to lie inside both before either is indexed,
    // and a differing name at k gives 0 rather than another unit's weight.
    if (k < 0 || k >= names.size() || k >= units.size() || units[k].first != names[k] || names[k] == u"g")
        return 0.0f;
    return units[k].second;
}

} // namespace CellText
