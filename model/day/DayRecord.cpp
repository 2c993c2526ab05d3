// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DayRecord.h"

#include <QCborStreamReader>

#include <algorithm>

// Converts between a stored day and its foods: a record is a CBOR array of byte strings, each the
// archive of one food. decode() parses the bytes with decodeValue(), builds a Food from each
// element and sorts the results into entries, duplicates and a count of unreadable ones. The first
// entry of a name wins, which Names tracks as a set. names() reuses decode(), while holds() and
// rowOf() search foods that are already loaded.
DayRecord::Names::Names(const std::vector<std::unique_ptr<Food>> &foods)
{
    m_names.reserve(qsizetype(foods.size()));
    for (const auto &food : foods)
        m_names.insert(food->name());
}

bool DayRecord::Names::admit(const QString &name)
{
    const qsizetype before = m_names.size();
    m_names.insert(name);
    // Inserting a name the set already has leaves its size alone, so an unchanged size means a
    // duplicate.
    return m_names.size() != before;
}

std::optional<QCborValue> DayRecord::decodeValue(const QByteArray &bytes)
{
    QCborStreamReader reader(bytes);
    QCborValue value = QCborValue::fromCbor(reader);
    // The offset check refuses bytes left over after one complete value: a 10-byte value in a
    // 12-byte buffer gives nullopt.
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != bytes.size())
        return std::nullopt;
    return value;
}

DayRecord::Decoded DayRecord::decode(const QCborValue &record, const Bundle &bundle)
{
    Decoded decoded;
    if (!record.isArray()) {
        // An undefined value stands for nothing stored and counts 0; anything else that is not an
        // array counts as one unreadable item.
        decoded.unreadable = record.isUndefined() ? 0 : 1;
        return decoded;
    }
    const QCborArray elements = record.toArray();
    decoded.entries.reserve(size_t(elements.size()));
    // A set, not a scan of the entries: a stored day may be long.
    Names names;
    for (const QCborValue &element : elements) {
        QByteArray archive = element.toByteArray();
        std::unique_ptr<Food> food = element.isByteArray() ? Food::initWithCoder(archive, bundle) : nullptr;
        if (!food) {
            ++decoded.unreadable;
            continue;
        }
        // The name is known only once the archive is decoded, so unreadable elements never reach
        // this check. For A, B, A the entries are A and B, and the second A's bytes go to
        // duplicates.
        if (!names.admit(food->name())) {
            decoded.duplicates.append(std::move(archive));
            continue;
        }
        decoded.entries.push_back({ std::move(food), std::move(archive) });
    }
    return decoded;
}

DayRecord::Decoded DayRecord::decode(const QByteArray &bytes, const Bundle &bundle)
{
    // No bytes means no record, so nothing is counted as unreadable, unlike bytes that fail to
    // decode.
    if (bytes.isEmpty())
        return {};
    const std::optional<QCborValue> value = decodeValue(bytes);
    if (!value) {
        Decoded decoded;
        decoded.unreadable = 1;
        return decoded;
    }
    return decode(*value, bundle);
}

QCborArray DayRecord::encode(const QList<QByteArray> &archives)
{
    QCborArray record;
    for (const QByteArray &archive : archives)
        record.append(archive);
    return record;
}

QStringList DayRecord::names(const QByteArray &bytes)
{
    QStringList names;
    // No food is read: a food of any name decodes through an empty bundle.
    const Decoded decoded = decode(bytes, Bundle(QString()));
    names.reserve(qsizetype(decoded.entries.size()));
    for (const Entry &entry : decoded.entries)
        names.append(entry.food->name());
    return names;
}

bool DayRecord::holds(const std::vector<std::unique_ptr<Food>> &foods, const QString &name)
{
    return rowOf(foods, name) >= 0;
}

int DayRecord::rowOf(const std::vector<std::unique_ptr<Food>> &foods, const QString &name)
{
    const auto it = std::find_if(foods.cbegin(), foods.cend(), [&](const auto &food) { return food->name() == name; });
    return it == foods.cend() ? -1 : int(it - foods.cbegin());
}
