// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/DiaryChange.h"

#include "model/food/Bundle.h"
#include "model/day/DayRecord.h"

#include <QCborArray>
#include <QCborValue>

namespace {

bool writeDays(Preferences &store, const QList<std::pair<QString, QByteArray>> &records, QString *error)
{
    QList<std::pair<QString, QCborValue>> values;
    for (const auto &[key, bytes] : records) {
        const std::optional<QCborValue> value = DayRecord::decodeValue(bytes);
        values.append({ key, value ? *value : QCborValue(QCborArray()) });
    }
    if (values.isEmpty() || store.setObjectsForKeys(values))
        return true;
    if (error)
        *error = store.errorString();
    return false;
}

} // namespace

bool DiaryChange::apply(Preferences &store, QString *error) const
{
    for (const Preferences::FoodRow &row : addedFoods) {
        if (!store.setFoodRow(row)) {
            if (error)
                *error = store.errorString();
            return false;
        }
    }
    QList<std::pair<QString, QByteArray>> records;
    for (const Day &day : days)
        records.append({ day.key, day.after });
    return writeDays(store, records, error);
}

bool DiaryChange::revert(Preferences &store, QString *error) const
{
    QList<std::pair<QString, QByteArray>> records;
    for (const Day &day : days)
        records.append({ day.key, day.before.value_or(QCborValue(QCborArray()).toCbor()) });
    if (!writeDays(store, records, error))
        return false;
    for (const Preferences::FoodRow &row : addedFoods) {
        if (!store.removeFoodRow(row.name)) {
            if (error)
                *error = store.errorString();
            return false;
        }
    }
    return true;
}

QList<DiaryChange::Entry> DiaryChange::entriesOf(const QByteArray &record, bool *readable)
{
    // Decoding an archive reads no food file: a bundle of no folder is enough.
    static const Bundle noFiles(QStringLiteral("/nonexistent"));
    const std::optional<QCborValue> value = record.isEmpty() ? QCborValue() : DayRecord::decodeValue(record);
    if (readable)
        *readable = value && (value->isArray() || value->isUndefined());
    QList<Entry> entries;
    if (!value)
        return entries;
    for (DayRecord::Entry &entry : DayRecord::decode(*value, noFiles).entries)
        entries.append({ entry.food->name(), std::move(entry.archive) });
    return entries;
}

std::optional<QByteArray> DiaryChange::appended(const QByteArray &record, const QList<QByteArray> &archives)
{
    QCborArray elements;
    if (!record.isEmpty()) {
        const std::optional<QCborValue> value = DayRecord::decodeValue(record);
        if (!value || !value->isArray())
            return std::nullopt;
        elements = value->toArray();
    }
    for (const QByteArray &archive : archives)
        elements.append(archive);
    return QCborValue(elements).toCbor();
}
