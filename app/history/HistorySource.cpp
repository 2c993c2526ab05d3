// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistorySource.h"

#include "model/day/History.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QCborArray>
#include <QCborValue>

// Answers queries about the diary's days by combining the store's file with the records the
// program still holds in memory. The constructor takes a snapshot of the unsaved days and the
// shown day, encoded as CBOR; each query then opens its own reader on the file and lays the
// snapshot over what it reads. Later edits need a new object to be seen. An invalid from or to
// leaves that end of the range open.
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
        // Comes after the unsaved days, so for the same date the shown record replaces the one
        // inserted above.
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
            // For a day the store lacks, the operator creates an empty entry; for a stored one it
            // finds the entry, and replacing just the record keeps the weight and note that were
            // read.
            DayValue &value = merged[it.key()];
            value.date = it.key();
            value.value = it.value();
        }
    }
    values = merged.values();
    return true;
}

QList<std::pair<QDate, float>> HistorySource::weightsBefore(QDate day) const
{
    StoreReader reader(m_storePath);
    QList<std::pair<QDate, float>> weights;
    // A failure is not reported: the caller gets an empty list, without any weights read before
    // it.
    if (!reader.open() || !reader.weightsBefore(day, weights))
        weights.clear();
    return weights;
}

// Hands the days to take in batches, so a long range need not be in memory at once. With days 3
// and 5 stored and 4, 5 and 7 in memory, a single batch passes 3, 4 and 5, the last with the
// record from memory, and 7 follows in a call of its own. The result is false when reading fails
// or take returns false; error is set just for a failed read.
bool HistorySource::readEach(
    QDate from, QDate to, const std::function<bool(QList<DayValue> &days)> &take, QString *error) const
{
    StoreReader reader(m_storePath);
    if (!reader.open()) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    // The days in memory join the stored ones in date order, their records over the store's.
    auto memory = from.isValid() ? m_inMemory.lowerBound(from) : m_inMemory.cbegin();
    // lowerBound() finds the first day not before from, upperBound() the first one after to, so
    // both ends of the range are included.
    const auto end = to.isValid() ? m_inMemory.upperBound(to) : m_inMemory.cend();
    bool stopped = false;
    QList<DayValue> merged;
    const bool read = reader.eachDayValues(from, to, History::batchDays, [&](QList<DayValue> &days) {
        merged.clear();
        for (DayValue &value : days) {
            for (; memory != end && memory.key() < value.date; ++memory)
                merged.append({ memory.key(), memory.value() });
            if (memory != end && memory.key() == value.date) {
                value.value = memory.value();
                ++memory;
            }
            merged.append(std::move(value));
        }
        // Remembers who ended the reading: a stop asked for by take also makes the reader return
        // false, but is no error to report.
        stopped = !take(merged);
        return !stopped;
    });
    if (!read) {
        if (!stopped && error)
            *error = reader.errorString();
        return false;
    }
    // What is left lies after the last stored day, or is everything in range when the store had
    // none.
    merged.clear();
    for (; memory != end; ++memory)
        merged.append({ memory.key(), memory.value() });
    return merged.isEmpty() || take(merged);
}

qsizetype HistorySource::dayCount(QDate from, QDate to) const
{
    StoreReader reader(m_storePath);
    qsizetype count = reader.open() ? reader.dayCount(from, to) : 0;
    // Each day in memory that lies in the range adds 1, the condition's value as a number. A store
    // that cannot be opened adds 0, without an error.
    for (auto it = m_inMemory.cbegin(); it != m_inMemory.cend(); ++it)
        count += (!from.isValid() || it.key() >= from) && (!to.isValid() || it.key() <= to);
    return count;
}
