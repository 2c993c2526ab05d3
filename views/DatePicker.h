// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>
#include <QDateTime>

// The chooser of the shown day. It shows days of its range only, so whatever shows a day asks it first which day
// that can be.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

    // The date itself when its local day is within the range, else the nearest day of the range at noon.
    QDateTime dayInRange(const QDateTime &date) const;
};
