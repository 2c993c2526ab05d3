// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QDateEdit;
class QHBoxLayout;
class QWidget;

// The first and the last day of a range as two date edits, named fromEdit and toEdit: the days as yyyy-MM-dd with a
// calendar to pick from, and each end following the other, so that the range never runs backwards. The edits are
// the parent's children; the parent lays them out with addTo().
class DayRangeEdits : public QObject
{
    Q_OBJECT
public:
    explicit DayRangeEdits(QWidget *parent);

    QDateEdit *from() const { return m_from; }
    QDateEdit *to() const { return m_to; }

    // Adds the first day, "to" (the last day's label), the last day and the space after them to the row.
    void addTo(QHBoxLayout *row) const;

signals:
    // An end changed, and the other has followed where it had to.
    void changed();

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
    bool m_following = false;
};
