// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DayRecord.h"

#include "model/base/CborItem.h"

#include <algorithm>

namespace {

// Decoding an archive reads no food file: a food of any name decodes through a bundle of no folder.
const Bundle &noFiles()
{
    // Built at the first call and shared by all later ones; C++ makes this initialisation happen
    // once even when threads arrive together.
    static const Bundle bundle { QString() };
    return bundle;
}

} // namespace

DayRecord::Names::Names(const std::vector<std::unique_ptr<Food>> &foods)
{
    m_names.reserve(qsizetype(foods.size()));
    for (const auto &food : foods)
        m_names.insert(food->name());
}

DayRecord::Names::Names(const QList<Stored> &entries)
{
    m_names.reserve(entries.size());
    for (const Stored &entry : entries)
        m_names.insert(entry.name);
}

bool DayRecord::Names::admit(const QString &name)
{
    // QSet::insert does not say whether the name was new, so the size before and after tells it
    // with a single lookup.
    const qsizetype before = m_names.size();
    m_names.insert(name);
    return m_names.size() != before;
}

DayRecord::Decoded DayRecord::decode(const QCborValue &record, const Bundle &bundle)
{
    Decoded decoded;
    if (!record.isArray()) {
        decoded.unreadable = record.isUndefined() ? 0 : 1;
        return decoded;
    }
    const QCborArray elements = record.toArray();
    decoded.entries.reserve(size_t(elements.size()));
    // A set, not a scan of the entries: a stored day may be long.
    Names names;
    for (const QCborValue &element : elements) {
        QByteArray archive = element.toByteArray();
        // An element that is no byte string is not offered to the food decoder and is counted as
        // unreadable below.
        std::unique_ptr<Food> food = element.isByteArray() ? Food::initWithCoder(archive, bundle) : nullptr;
        if (!food) {
            ++decoded.unreadable;
            continue;
        }
        // Asked only after the food has decoded, so an unreadable element takes no name. Archives
        // of A, A and B with a number between them give the entries A and B, one duplicate and one
        // unreadable.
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
    if (bytes.isEmpty())
        return {};
    const std::optional<QCborValue> value = CborItem::decode(bytes);
    // Bytes that are not CBOR count as one unreadable element, so isWhole() is false and
    // DayStore::loadDay holds on to them before the day is written again.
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

QList<DayRecord::Stored> DayRecord::stored(const QByteArray &bytes, bool *readable)
{
    const std::optional<QCborValue> value = bytes.isEmpty() ? QCborValue() : CborItem::decode(bytes);
    // Speaks of the record as a whole: an array with unreadable or repeated elements is still
    // readable, and empty bytes pass as the undefined value made above.
    if (readable)
        *readable = value && (value->isArray() || value->isUndefined());
    QList<Stored> entries;
    if (!value)
        return entries;
    Decoded decoded = decode(*value, noFiles());
    entries.reserve(qsizetype(decoded.entries.size()));
    for (Entry &entry : decoded.entries)
        entries.append({ entry.food->name(), std::move(entry.archive) });
    return entries;
}

QStringList DayRecord::names(const QByteArray &bytes)
{
    QStringList names;
    const QList<Stored> entries = stored(bytes);
    names.reserve(entries.size());
    for (const Stored &entry : entries)
        names.append(entry.name);
    return names;
}

std::optional<QByteArray> DayRecord::appended(const QByteArray &bytes, const QList<QByteArray> &archives)
{
    QCborArray elements;
    if (!bytes.isEmpty()) {
        const std::optional<QCborValue> value = CborItem::decode(bytes);
        // Refused rather than replaced, so that the stored bytes are not lost. An undefined value
        // is refused too, though stored() takes it for an empty day.
        if (!value || !value->isArray())
            return std::nullopt;
        elements = value->toArray();
    }
    // Names are not checked here: an archive whose name the day already has would be stored, but
    // decode() would leave it out as a duplicate. The caller asks Names first.
    for (const QByteArray &archive : archives)
        elements.append(archive);
    return QCborValue(elements).toCbor();
}

bool DayRecord::holds(const std::vector<std::unique_ptr<Food>> &foods, const QString &name)
{
    return rowOf(foods, name) >= 0;
}

int DayRecord::rowOf(const std::vector<std::unique_ptr<Food>> &foods, const QString &name)
{
    // Scans from the front, so the first food of that name answers, as in the duplicate rule.
    // Every pointer must be set, since each is followed unchecked. For many lookups, Names avoids
    // repeating the scan.
    const auto it = std::find_if(foods.cbegin(), foods.cend(), [&](const auto &food) { return food->name() == name; });
    return it == foods.cend() ? -1 : int(it - foods.cbegin());
}
