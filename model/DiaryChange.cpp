// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DiaryChange.h"

#include "model/Bundle.h"
#include "model/Food.h"
#include "model/FoodArchive.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QCborValue>
#include <QSet>

namespace {

// Reads exactly one CBOR item that fills all the bytes. The offset check catches what follows a
// good item: for the two bytes 80 80 the reader ends without an error at offset 1 of 2, and the
// result is nullopt.
std::optional<QCborValue> decodeOne(const QByteArray &bytes)
{
    QCborStreamReader reader(bytes);
    QCborValue value = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != bytes.size())
        return std::nullopt;
    return value;
}

// Hands all the records to the store in one call instead of one call per day. No records at all
// count as success without touching the store.
bool writeDays(Preferences &store, const QList<std::pair<QString, QByteArray>> &records, QString *error)
{
    QList<std::pair<QString, QCborValue>> values;
    for (const auto &[key, bytes] : records) {
        const std::optional<QCborValue> value = decodeOne(bytes);
        values.append({ key, value ? *value : QCborValue(QCborArray()) });
    }
    if (values.isEmpty() || store.setObjectsForKeys(values))
        return true;
    if (error)
        *error = store.lastError();
    return false;
}

} // namespace

// The foods go in before the days, so a food row that fails leaves the day records untouched.
bool DiaryChange::apply(Preferences &store, QString *error) const
{
    for (const Preferences::FoodRow &row : addedFoods) {
        if (!store.setFoodRow(row)) {
            if (error)
                *error = store.lastError();
            return false;
        }
    }
    QList<std::pair<QString, QByteArray>> records;
    for (const Day &day : days)
        records.append({ day.key, day.after });
    return writeDays(store, records, error);
}

// Goes the opposite way to apply(): the days first, the foods after. If the days cannot be
// written, the added foods stay as well.
bool DiaryChange::revert(Preferences &store, QString *error) const
{
    QList<std::pair<QString, QByteArray>> records;
    // A day that had no record before gets an empty array; its key is not removed.
    for (const Day &day : days)
        records.append({ day.key, day.before.value_or(QCborValue(QCborArray()).toCbor()) });
    if (!writeDays(store, records, error))
        return false;
    for (const Preferences::FoodRow &row : addedFoods) {
        if (!store.removeFoodRow(row.name)) {
            if (error)
                *error = store.lastError();
            return false;
        }
    }
    return true;
}

// Lists the foods of a record, one entry per name: of several with the same name the first in the
// record stands. An empty record is readable and has no entries.
QList<DiaryChange::Entry> DiaryChange::entriesOf(const QByteArray &record, bool *readable)
{
    // Decoding an archive reads no food file: a bundle of no folder is enough.
    static const Bundle noFiles(QStringLiteral("/nonexistent"));
    QList<Entry> entries;
    if (readable)
        *readable = true;
    if (record.isEmpty())
        return entries;
    // Only a record that is no array as a whole counts as unreadable. Single elements that do not
    // decode are passed over below, and *readable stays true.
    const std::optional<QCborValue> value = decodeOne(record);
    if (!value || !value->isArray()) {
        if (readable)
            *readable = false;
        return entries;
    }
    QSet<QString> names;
    for (const QCborValue &element : value->toArray()) {
        if (!element.isByteArray())
            continue;
        const QByteArray archive = element.toByteArray();
        const std::unique_ptr<Food> food = FoodArchive::decode(archive, noFiles);
        if (!food || names.contains(food->name()))
            continue;
        names.insert(food->name());
        entries.append({ food->name(), archive });
    }
    return entries;
}

// Adds the archives after the elements already there, which are carried over undecoded, even those
// entriesOf() would pass over. An empty record starts a new array; nullopt means the record could
// not be read, so the caller has nothing to write.
std::optional<QByteArray> DiaryChange::appended(const QByteArray &record, const QList<QByteArray> &archives)
{
    QCborArray elements;
    if (!record.isEmpty()) {
        const std::optional<QCborValue> value = decodeOne(record);
        if (!value || !value->isArray())
            return std::nullopt;
        elements = value->toArray();
    }
    // A QByteArray becomes a CBOR byte string, the one element type that entriesOf() accepts.
    for (const QByteArray &archive : archives)
        elements.append(archive);
    return QCborValue(elements).toCbor();
}
