// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DayAxis.h"

#include <QLocale>

#include <algorithm>

namespace DayAxis {

// Picks the days that a chart's axis names and works out where a day stands on it. The choice goes
// from fine to coarse, from days through weeks and months to years, and stops at the first step
// whose estimated number of labels fits the width.
QList<std::pair<QDate, QString>> labelledDays(QDate from, QDate to, double plotWidth, double labelWidth)
{
    QList<std::pair<QDate, QString>> labelled;
    if (!from.isValid() || !to.isValid() || to < from)
        return labelled;
    const QLocale locale;
    // A plot of 640 pixels with labels of 64 fits 10; a narrow one still counts as fitting two.
    const qint64 fits = std::max<qint64>(2, qint64(plotWidth / std::max(1.0, labelWidth)));
    const qint64 days = from.daysTo(to) + 1;
    if (days <= fits) {
        for (QDate day = from; day <= to; day = day.addDays(1))
            labelled.append({ day, locale.toString(day, u"d MMM"_qs) });
        return labelled;
    }
    for (const int weeks : { 1, 2 }) {
        // Rounded up for whole weeks: 60 days give 66 / 7 = 9 labels.
        if ((days + 6) / (7 * weeks) > fits)
            continue;
        // From a Wednesday (3) the next Monday is 5 days on; a Monday itself gives 0.
        QDate monday = from.addDays((8 - from.dayOfWeek()) % 7);
        for (; monday <= to; monday = monday.addDays(7 * weeks))
            labelled.append({ monday, locale.toString(monday, u"d MMM"_qs) });
        return labelled;
    }
    const int months = (to.year() - from.year()) * 12 + to.month() - from.month() + 1;
    for (const int step : { 1, 2, 3, 6 }) {
        if (months / step > fits)
            continue;
        QDate first(from.year(), from.month(), 1);
        if (first < from)
            first = first.addMonths(1);
        for (; first <= to; first = first.addMonths(1)) {
            // Counted from January, so a step of 3 names January, April, July and October wherever
            // the span starts.
            if ((first.month() - 1) % step != 0)
                continue;
            // The year on the first label and on each January; within a year the month alone is enough.
            const bool year = labelled.isEmpty() || first.month() == 1 || months > 13;
            labelled.append({ first, locale.toString(first, year ? u"MMM yyyy"_qs : u"MMM"_qs) });
        }
        return labelled;
    }
    const int years = to.year() - from.year() + 1;
    // Rounded up: 25 years with room for 10 give a step of 3.
    const int step = std::max<int>(1, int((years + fits - 1) / fits));
    // A span starting after 1 January skips that year, whose label would lie before the axis.
    for (int year = from.year() + (from.dayOfYear() == 1 ? 0 : 1); year <= to.year(); ++year) {
        if (year % step == 0)
            labelled.append({ QDate(year, 1, 1), QString::number(year) });
    }
    return labelled;
}

double dayFraction(QDate from, QDate to, QDate day)
{
    const double days = double(from.daysTo(to) + 1);
    // Of four days, the first stands at 0.125 and the last at 0.875.
    return days <= 0 ? 0.5 : (double(from.daysTo(day)) + 0.5) / days;
}

} // namespace DayAxis
