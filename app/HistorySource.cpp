// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistorySource.h"

#include "model/DayRecord.h"
#include "model/DayStore.h"
#include "model/History.h"
#include "model/Preferences.h"

#include <QCborArray>
#include <QCborValue>

// Lays the days held in memory over those read from the store file. The constructor encodes the
// unsaved days and the shown day to CBOR once, so read() works from its own copies and never goes
// back to the day store. Each read opens the file anew.
HistorySource::HistorySource(
    const QString &storePath, const DayStore *days, QDate shownDay, const QList<QByteArray> &shownRecord)
    : m_storePath(storePath)
{
    if (days) {
        for (const QString &key : days->unsavedDays()) {
            const QDate day = DayStore::dayOfKey(key);
            if (day.isValid())
                m_inMemory.insert(day, QCborValue(days->unsavedDay(key)).toCbor());
        }
    }
    // The shown day reaches the store only when another day is shown or at quit.
    if (shownDay.isValid()) {
        // Inserted last, so the shown record replaces an unsaved one of the same date.
        m_inMemory.insert(shownDay, QCborValue(DayRecord::encode(shownRecord)).toCbor());
    }
}

bool HistorySource::read(QDate from, QDate to, QList<DayValue> &values, QString *error) const
{
    StoreReader reader(m_storePath);
    QList<DayValue> stored;
    if (!reader.open() || !reader.dayValues(from, to, stored)) {
        if (error)
            *error = reader.errorString();
        values.clear();
        return false;
    }
    // The weight and note are written at once: the store has them.
    QMap<QDate, DayValue> merged;
    for (DayValue &value : stored)
        merged.insert(value.date, std::move(value));
    for (auto it = m_inMemory.cbegin(); it != m_inMemory.cend(); ++it) {
        if ((!from.isValid() || it.key() >= from) && (!to.isValid() || it.key() <= to)) {
            // The lookup adds an entry for a day the file lacks; for a day it has, only the date
            // and value are overwritten.
            DayValue &value = merged[it.key()];
            value.date = it.key();
            value.value = it.value();
        }
    }
    values = merged.values();
    return true;
}
