// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/DayRangeEdits.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

// Keeps two date edits in order: when one is moved past the other, the other is set to the same
// day, and changed() goes out once for the pair.
DayRangeEdits::DayRangeEdits(QWidget *parent)
    : QObject(parent)
    , m_from(new QDateEdit(parent))
    , m_to(new QDateEdit(parent))
{
    m_from->setObjectName(u"fromEdit"_qs);
    m_to->setObjectName(u"toEdit"_qs);
    m_from->setAccessibleName(tr("First day"));
    m_to->setAccessibleName(tr("Last day"));
    for (QDateEdit *edit : { m_from, m_to }) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(u"yyyy-MM-dd"_qs);
        connect(edit, &QDateEdit::dateChanged, this, [this, edit](QDate day) {
            // setDate() below makes the other edit emit dateChanged and enter this handler again;
            // the flag stops that second pass.
            if (m_following)
                return;
            m_following = true;
            // With a range from the 1st to the 5th, moving the first day to the 9th gives the 9th
            // to the 9th.
            if (edit == m_from && day > m_to->date())
                m_to->setDate(day);
            if (edit == m_to && day < m_from->date())
                m_from->setDate(day);
            m_following = false;
            emit changed();
        });
    }
}

void DayRangeEdits::addTo(QHBoxLayout *row) const
{
    row->addWidget(m_from);
    auto *toLabel = new QLabel(tr("&to"), m_to->parentWidget());
    toLabel->setBuddy(m_to);
    row->addWidget(toLabel);
    row->addWidget(m_to);
    row->addStretch();
}
