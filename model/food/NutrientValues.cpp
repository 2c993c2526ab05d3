// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/NutrientValues.h"

#include "model/food/Bundle.h"

#include <cstring>

namespace {

constexpr char magic[8] = { 'N', 'D', 'N', 'U', 'T', 'R', 'V', '1' };
constexpr quint32 byteOrderMark = 0x01020304;

struct Header
{
    char magic[8];
    quint32 byteOrder;
    quint32 foods;
    quint32 nutrients;
    quint32 stringBytes;
};
static_assert(sizeof(Header) == 24);

// The bytes of the arrays after the header, for a number of foods.
qint64 arrayBytes(qint64 foods)
{
    return foods * qint64(sizeof(NutrientTable::Mask)) + foods * NutrientTable::count * qint64(sizeof(float))
        + foods * qint64(sizeof(float)) + 2 * (foods + 1) * qint64(sizeof(quint32));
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
        || size != qint64(sizeof header) + arrayBytes(header.foods) + header.stringBytes) {
        m_error = QStringLiteral("not a nutrient table of this program");
        return false;
    }
    const qint64 foods = header.foods;
    const uchar *at = data + sizeof header;
    static_assert(sizeof(NutrientTable::Mask) == sizeof(quint64), "the file holds a 64-bit mask a food");
    const auto *present = reinterpret_cast<const NutrientTable::Mask *>(at);
    at += foods * sizeof(NutrientTable::Mask);
    const auto *values = reinterpret_cast<const float *>(at);
    at += foods * NutrientTable::count * sizeof(float);
    const auto *measureGrams = reinterpret_cast<const float *>(at);
    at += foods * sizeof(float);
    const auto *nameStart = reinterpret_cast<const quint32 *>(at);
    at += (foods + 1) * sizeof(quint32);
    const auto *measureStart = reinterpret_cast<const quint32 *>(at);
    at += (foods + 1) * sizeof(quint32);

    // Every string lies inside the string block, in order, so no look-up can reach outside the file.
    quint32 last = 0;
    for (qint64 i = 0; i <= foods; ++i) {
        if (nameStart[i] < last || nameStart[i] > header.stringBytes || measureStart[i] < nameStart[i]
            || measureStart[i] > header.stringBytes || (i < foods && nameStart[i + 1] < measureStart[i])) {
            m_error = QStringLiteral("the names of the nutrient table are damaged");
            return false;
        }
        last = measureStart[i];
    }
    m_present = present;
    m_values = values;
    m_measureGrams = measureGrams;
    m_nameStart = nameStart;
    m_measureStart = measureStart;
    m_strings = reinterpret_cast<const char *>(at);
    m_foods = int(foods);
    return true;
}

const NutrientValues &NutrientValues::main()
{
    static const NutrientValues table(pathIn(Bundle::mainBundle()));
    return table;
}

QString NutrientValues::pathIn(const Bundle &bundle)
{
    return bundle.pathForResource(QStringLiteral("nutrient-values"), QStringLiteral("bin"), QStringLiteral("tables"));
}

QString NutrientValues::name(int food) const
{
    return QString::fromUtf8(m_strings + m_nameStart[food], m_measureStart[food] - m_nameStart[food]);
}

QString NutrientValues::measure(int food) const
{
    return QString::fromUtf8(m_strings + m_measureStart[food], m_nameStart[food + 1] - m_measureStart[food]);
}

QByteArray NutrientValues::encode(const std::vector<Entry> &entries)
{
    const size_t foods = entries.size();
    std::vector<NutrientTable::Mask> present(foods);
    std::vector<float> values(foods * NutrientTable::count);
    std::vector<float> measureGrams(foods);
    std::vector<quint32> nameStart(foods + 1);
    std::vector<quint32> measureStart(foods + 1);
    QByteArray strings;
    for (size_t i = 0; i < foods; ++i) {
        const Entry &entry = entries[i];
        present[i] = entry.present;
        std::copy(entry.perGram.begin(), entry.perGram.end(), values.begin() + qsizetype(i * NutrientTable::count));
        measureGrams[i] = entry.measureGrams;
        nameStart[i] = quint32(strings.size());
        strings += entry.name.toUtf8();
        measureStart[i] = quint32(strings.size());
        strings += entry.measure.toUtf8();
    }
    nameStart[foods] = measureStart[foods] = quint32(strings.size());

    Header header {};
    std::memcpy(header.magic, magic, sizeof magic);
    header.byteOrder = byteOrderMark;
    header.foods = quint32(foods);
    header.nutrients = NutrientTable::count;
    header.stringBytes = quint32(strings.size());
    QByteArray out;
    out.reserve(qsizetype(sizeof header + arrayBytes(qint64(foods))) + strings.size());
    out.append(reinterpret_cast<const char *>(&header), sizeof header);
    append(out, present.data(), present.size());
    append(out, values.data(), values.size());
    append(out, measureGrams.data(), measureGrams.size());
    append(out, nameStart.data(), nameStart.size());
    append(out, measureStart.data(), measureStart.size());
    out += strings;
    return out;
}
