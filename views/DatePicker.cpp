// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DatePicker.h"

#include <algorithm>

QDateTime DatePicker::dayInRange(const QDateTime &date) const
{
    const QDate day = date.toLocalTime().date();
    if (!day.isValid() || (day >= minimumDate() && day <= maximumDate()))
        return date;
    // Noon stands for a day: an hour that every day has.
    return QDateTime(std::clamp(day, minimumDate(), maximumDate()), QTime(12, 0));
}
