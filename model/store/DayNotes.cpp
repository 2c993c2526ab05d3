// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DayNotes.h"

#include "model/store/DayStore.h"

#include <cmath>

DayNotes::DayNotes(Preferences *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

bool DayNotes::load()
{
    bool ok = true;
    const QList<Preferences::DayRow> rows = m_store->dayRows(&ok);
    if (!ok) {
        m_lastError = m_store->errorString();
        return false;
    }
    m_days.clear();
    for (const Preferences::DayRow &row : rows) {
        Day day { row.weight, row.note };
        if (day.weight && !(std::isfinite(*day.weight) && *day.weight > 0.0f))
            day.weight.reset();
        if (!day.isEmpty())
            m_days.insert(row.day, day);
    }
    m_lastError.clear();
    return true;
}

bool DayNotes::setDay(const QString &key, const Day &wanted)
{
    Day day { wanted.weight, wanted.note.trimmed() };
    if (day == this->day(key))
        return true;
    if (!m_store->setDayRow({ key, day.weight, day.note })) {
        m_lastError = m_store->errorString();
        return false;
    }
    if (day.isEmpty())
        m_days.remove(key);
    else
        m_days.insert(key, day);
    m_lastError.clear();
    emit dayChanged(key);
    return true;
}

bool DayNotes::setWeight(const QString &key, std::optional<float> weight)
{
    Day day = this->day(key);
    day.weight = weight;
    return setDay(key, day);
}

bool DayNotes::setNote(const QString &key, const QString &note)
{
    Day day = this->day(key);
    day.note = note;
    return setDay(key, day);
}

std::optional<float> DayNotes::latestWeight(QDate upTo) const
{
    for (auto it = m_days.constEnd(); it != m_days.constBegin();) {
        --it;
        if (!it->weight)
            continue;
        if (upTo.isValid()) {
            const QDate date = DayStore::dayOfKey(it.key());
            if (!date.isValid() || date > upTo)
                continue;
        }
        return it->weight;
    }
    return std::nullopt;
}
