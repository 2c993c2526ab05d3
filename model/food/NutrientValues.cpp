// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/NutrientValues.h"

#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"

#include <cstring>

#include <sys/mman.h>

namespace {

constexpr char magic[8] = { 'N', 'D', 'N', 'U', 'T', 'R', 'V', '2' };
constexpr quint32 byteOrderMark = 0x01020304;
constexpr qsizetype keyBytes = 32;

struct Header
{
    char magic[8];
    quint32 byteOrder;
    quint32 foods;
    quint32 nutrients;
    quint32 measures;
    quint32 stringUnits;
    quint32 hashSlots;
    uchar key[keyBytes];
};
static_assert(sizeof(Header) == 64);

// The bytes of the arrays after the header.
qint64 arrayBytes(qint64 foods, qint64 measures, qint64 hashSlots, qint64 stringUnits)
{
    return foods * qint64(sizeof(NutrientTable::Mask)) + foods * NutrientTable::count * qint64(sizeof(float))
        + 2 * (foods + 1) * qint64(sizeof(quint32)) + measures * 20 + hashSlots * qint64(sizeof(quint32))
        + stringUnits * qint64(sizeof(char16_t));
}

// Slots for a number of foods: a power of two, at least twice as many, so that a look-up probes one or two.
quint32 slotsFor(size_t foods)
{
    quint32 hashSlots = 1;
    while (hashSlots < 2 * foods)
        hashSlots *= 2;
    return hashSlots;
}

template <typename T> void append(QByteArray &out, const T *values, size_t count)
{
    out.append(reinterpret_cast<const char *>(values), qsizetype(count * sizeof(T)));
}

} // namespace

NutrientValues::NutrientValues(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return;
    }
    const qint64 size = m_file.size();
    if (uchar *mapped = m_file.map(0, size)) {
        // A day touches a few foods here and there: the pages around each are not wanted.
        ::madvise(mapped, size_t(size), MADV_RANDOM);
        open(mapped, size);
        return;
    }
    m_copy.resize(size_t(size + 7) / 8);
    if (m_file.read(reinterpret_cast<char *>(m_copy.data()), size) != size) {
        m_error = m_file.errorString();
        return;
    }
    open(reinterpret_cast<const uchar *>(m_copy.data()), size);
}

bool NutrientValues::open(const uchar *data, qint64 size)
{
    Header header;
    if (size < qint64(sizeof header)) {
        m_error = QStringLiteral("the file is too short");
        return false;
    }
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.magic, magic, sizeof magic) != 0 || header.byteOrder != byteOrderMark
        || header.nutrients != quint32(NutrientTable::count) || header.foods > 1'000'000
        || header.measures > 100'000'000 || header.hashSlots != slotsFor(header.foods)
        || size
            != qint64(sizeof header)
                + arrayBytes(header.foods, header.measures, header.hashSlots, header.stringUnits)) {
        m_error = QStringLiteral("not a nutrient table of this program");
        return false;
    }
    const qint64 foods = header.foods;
    const uchar *at = data + sizeof header;
    static_assert(sizeof(NutrientTable::Mask) == sizeof(quint64), "the file holds a 64-bit mask a food");
    const auto *present = reinterpret_cast<const NutrientTable::Mask *>(at);
    at += foods * sizeof(NutrientTable::Mask);
    const auto *per100 = reinterpret_cast<const float *>(at);
    at += foods * NutrientTable::count * sizeof(float);
    const auto *nameStart = reinterpret_cast<const quint32 *>(at);
    at += (foods + 1) * sizeof(quint32);
    const auto *measureStart = reinterpret_cast<const quint32 *>(at);
    at += (foods + 1) * sizeof(quint32);
    const auto *measures = reinterpret_cast<const StoredMeasure *>(at);
    at += header.measures * sizeof(StoredMeasure);
    const auto *hashSlots = reinterpret_cast<const quint32 *>(at);
    at += header.hashSlots * sizeof(quint32);

    // The names and each food's run of measures lie inside their blocks, in order, so that no look-up reaches
    // outside the file; a measure's strings are checked when the measure is taken.
    if (nameStart[0] != 0 || measureStart[0] != 0) {
        m_error = QStringLiteral("the names of the nutrient table are damaged");
        return false;
    }
    for (qint64 i = 0; i < foods; ++i) {
        if (nameStart[i + 1] < nameStart[i] || nameStart[i + 1] > header.stringUnits
            || measureStart[i + 1] < measureStart[i] || measureStart[i + 1] > header.measures) {
            m_error = QStringLiteral("the names of the nutrient table are damaged");
            return false;
        }
    }
    m_key = data + offsetof(Header, key);
    m_present = present;
    m_per100 = per100;
    m_nameStart = nameStart;
    m_measureStart = measureStart;
    m_measureData = measures;
    m_slots = hashSlots;
    m_strings = reinterpret_cast<const char16_t *>(at);
    m_measures = header.measures;
    m_stringUnits = header.stringUnits;
    m_slotCount = header.hashSlots;
    m_foods = int(foods);
    return true;
}

const NutrientValues &NutrientValues::main()
{
    return *Bundle::mainBundle().nutrientValues();
}

const NutrientValues *NutrientValues::openChecked(const Bundle &bundle)
{
    auto *table = new NutrientValues(pathIn(bundle));
    if (table->size() > 0 && !table->matchesCatalogue()) {
        delete table;
        table = new NutrientValues;
        table->m_error = QStringLiteral("the nutrient table was made from another catalogue");
    }
    return table;
}

QString NutrientValues::pathIn(const Bundle &bundle)
{
    return bundle.pathForResource(QStringLiteral("nutrient-values"), QStringLiteral("bin"), QStringLiteral("tables"));
}

QByteArray NutrientValues::key() const
{
    return m_key ? QByteArray(reinterpret_cast<const char *>(m_key), keyBytes) : QByteArray();
}

bool NutrientValues::matchesCatalogue() const
{
    return key() == QByteArray::fromHex(QByteArray(Catalogue::literalNamesDigest));
}

quint32 NutrientValues::hashOf(QStringView name)
{
    // FNV-1a over the UTF-16 units: the same in the build's tool and in every program that reads the file.
    quint32 hash = 2166136261u;
    for (QChar c : name) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

int NutrientValues::indexOf(QStringView name) const
{
    if (m_foods == 0)
        return -1;
    const quint32 mask = m_slotCount - 1;
    // At most as many probes as there are slots, so that a damaged table without a free slot still ends.
    for (quint32 probe = 0, slot = hashOf(name) & mask; probe < m_slotCount; ++probe, slot = (slot + 1) & mask) {
        const quint32 held = m_slots[slot];
        if (held == 0)
            return -1;
        if (held <= quint32(m_foods) && nameView(int(held - 1)) == name)
            return int(held - 1);
    }
    return -1;
}

bool NutrientValues::measureInside(const StoredMeasure &measure) const
{
    return measure.label <= m_stringUnits && measure.labelLength <= m_stringUnits - measure.label
        && measure.shown <= m_stringUnits && measure.shownLength <= m_stringUnits - measure.shown;
}

QString NutrientValues::measure(int food) const
{
    if (m_measureStart[food] == m_measureStart[food + 1])
        return QString();
    const StoredMeasure &first = m_measureData[m_measureStart[food]];
    if (!measureInside(first))
        return QString();
    return QStringView(m_strings + first.label, qsizetype(first.labelLength)).toString();
}

float NutrientValues::measureGrams(int food) const
{
    return m_measureStart[food] == m_measureStart[food + 1] ? 0.0f : m_measureData[m_measureStart[food]].grams;
}

bool NutrientValues::fill(int food, FoodData &data) const
{
    const quint32 first = m_measureStart[food];
    const quint32 end = m_measureStart[food + 1];
    QList<std::pair<QString, float>> units;
    units.reserve(qsizetype(end - first) + 1);
    units.append({ QStringLiteral("g"), 1.0f });
    QList<std::pair<QString, QString>> shown;
    for (quint32 k = first; k < end; ++k) {
        const StoredMeasure &measure = m_measureData[k];
        if (!measureInside(measure))
            return false;
        // The labels are the table's own texts, not copies: a long day holds tens of thousands of them.
        QString label = QString::fromRawData(
            reinterpret_cast<const QChar *>(m_strings + measure.label), qsizetype(measure.labelLength));
        if (measure.shownLength > 0) {
            shown.append({ label,
                QString::fromRawData(
                    reinterpret_cast<const QChar *>(m_strings + measure.shown), qsizetype(measure.shownLength)) });
        }
        units.append({ std::move(label), measure.grams });
    }
    data.setTableData(
        m_per100 + size_t(food) * NutrientTable::count, m_present[food], std::move(units), std::move(shown));
    return true;
}

NutrientValues::Entry NutrientValues::entryOf(const QString &name, const FoodData &data)
{
    Entry entry;
    entry.name = name;
    for (int i = 0; i < NutrientTable::count; ++i) {
        if (const std::optional<float> value = data.per100(i)) {
            entry.per100[size_t(i)] = *value;
            entry.present |= NutrientTable::bit(i);
        }
    }
    // The first unit is "g", which every food has; the rest are the file's measures.
    const auto &units = data.units();
    for (qsizetype k = 1; k < units.size(); ++k) {
        const QString shown = data.shownUnit(units.at(k).first);
        entry.measures.push_back(
            { units.at(k).first, shown == units.at(k).first ? QString() : shown, units.at(k).second });
    }
    return entry;
}

QByteArray NutrientValues::encode(const std::vector<Entry> &entries, const QByteArray &key)
{
    const size_t foods = entries.size();
    std::vector<NutrientTable::Mask> present(foods);
    std::vector<float> per100(foods * NutrientTable::count);
    std::vector<quint32> nameStart(foods + 1);
    std::vector<quint32> measureStart(foods + 1);
    std::vector<StoredMeasure> measures;
    const quint32 slotCount = slotsFor(foods);
    std::vector<quint32> hashSlots(slotCount);
    QString strings;
    for (size_t i = 0; i < foods; ++i) {
        nameStart[i] = quint32(strings.size());
        strings += entries[i].name;
    }
    nameStart[foods] = quint32(strings.size());
    for (size_t i = 0; i < foods; ++i) {
        const Entry &entry = entries[i];
        present[i] = entry.present;
        std::copy(entry.per100.begin(), entry.per100.end(), per100.begin() + qsizetype(i * NutrientTable::count));
        measureStart[i] = quint32(measures.size());
        for (const Measure &measure : entry.measures) {
            StoredMeasure stored {};
            stored.label = quint32(strings.size());
            stored.labelLength = quint32(measure.label.size());
            strings += measure.label;
            stored.shown = quint32(strings.size());
            stored.shownLength = quint32(measure.shown.size());
            strings += measure.shown;
            stored.grams = measure.grams;
            measures.push_back(stored);
        }
        // A name given twice keeps the slot of its first food.
        quint32 slot = hashOf(entry.name) & (slotCount - 1);
        bool taken = false;
        while (hashSlots[slot] != 0) {
            const Entry &held = entries[hashSlots[slot] - 1];
            if (held.name == entry.name) {
                taken = true;
                break;
            }
            slot = (slot + 1) & (slotCount - 1);
        }
        if (!taken)
            hashSlots[slot] = quint32(i + 1);
    }
    measureStart[foods] = quint32(measures.size());

    Header header {};
    std::memcpy(header.magic, magic, sizeof magic);
    header.byteOrder = byteOrderMark;
    header.foods = quint32(foods);
    header.nutrients = NutrientTable::count;
    header.measures = quint32(measures.size());
    header.stringUnits = quint32(strings.size());
    header.hashSlots = slotCount;
    std::memcpy(header.key, key.constData(), size_t(std::min<qsizetype>(key.size(), keyBytes)));
    QByteArray out;
    out.reserve(qsizetype(
        sizeof header + arrayBytes(qint64(foods), qint64(measures.size()), slotCount, qint64(strings.size()))));
    out.append(reinterpret_cast<const char *>(&header), sizeof header);
    append(out, present.data(), present.size());
    append(out, per100.data(), per100.size());
    append(out, nameStart.data(), nameStart.size());
    append(out, measureStart.data(), measureStart.size());
    append(out, measures.data(), measures.size());
    append(out, hashSlots.data(), hashSlots.size());
    append(out, strings.utf16(), size_t(strings.size()));
    return out;
}
