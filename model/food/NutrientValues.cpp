// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/NutrientValues.h"

#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

// Writes one binary table of food data, checks it when it is opened and answers look-ups from it.
// encode() lays out the header, hash slots, record starts and records as raw bytes, and open()
// finds the same places by arithmetic, so a change to one needs the same change in the other. The
// constructor ends in open(), which sets the pointers and the food count once its checks have
// passed; a table that fails them stays at size 0 with an error text. Look-ups take a food's
// position, as indexOf() gives it, and go through record(), which does not check that position
// against size().
constexpr char magic[8] = { 'N', 'D', 'N', 'U', 'T', 'R', 'V', '2' };
constexpr quint32 byteOrderMark = 0x01020304;
constexpr qsizetype keyBytes = 32;

// Written and read as raw bytes, so the order and width of the fields are the file format. At 64
// bytes it leaves the slots right behind it aligned for quint32.
struct Header
{
    char magic[8];
    quint32 byteOrder;
    quint32 foods;
    quint32 nutrients;
    quint32 hashSlots;
    quint32 recordBytes;
    // Written as 0 and not checked on opening; it brings the key to offset 32 and the header to
    // its 64 bytes.
    quint32 spare;
    uchar key[keyBytes];
};
static_assert(sizeof(Header) == 64);

// Slots for a number of foods: a power of two, at least twice as many, so that a look-up probes one or two.
quint32 slotsFor(size_t foods)
{
    // Starting at 1 gives even an empty table one slot. 100 foods get 256 slots, since 128 is less
    // than 200. The power of two lets a hash be cut to a slot with a bit mask instead of a
    // division.
    quint32 hashSlots = 1;
    while (hashSlots < 2 * foods)
        hashSlots *= 2;
    return hashSlots;
}

// Copies the values' memory as it stands, in host byte order, so T must be a plain type without
// pointers; the byte-order mark in the header tells a reader of the other order to refuse the
// file.
template <typename T> void append(QByteArray &out, const T *values, size_t count)
{
    out.append(reinterpret_cast<const char *>(values), qsizetype(count * sizeof(T)));
}

} // namespace

NutrientValues::NutrientValues(const QString &path, Access access)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return;
    }
    const qint64 size = m_file.size();
    // These header fields are used before open() has checked them, because they say how much to
    // read.
    if (access == Access::Read) {
        // The header, the slots and the record starts, which every look-up needs; the records stay in the file.
        Header header;
        if (m_file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)) {
            m_error = QStringLiteral("the file is too short");
            return;
        }
        const qint64 indexBytes
            = qint64(sizeof header) + (qint64(header.hashSlots) + qint64(header.foods) + 1) * qint64(sizeof(quint32));
        // Bounds the allocation below to about 20 MB whatever the header claims. The sum is made
        // in 64 bits, so that large counts cannot wrap round to a small size and pass.
        if (header.hashSlots > (1u << 22) || header.foods > 1'000'000 || indexBytes > size) {
            m_error = QStringLiteral("not a nutrient table of this program");
            return;
        }
        // Whole quint64 elements give the alignment the fields need; 92 bytes, for instance, take
        // 12 elements. A non-empty m_index is also what tells open() that the records stay in the
        // file.
        m_index.resize(size_t(indexBytes + 7) / 8);
        std::memcpy(m_index.data(), &header, sizeof header);
        auto *rest = reinterpret_cast<char *>(m_index.data()) + sizeof header;
        if (m_file.read(rest, indexBytes - qint64(sizeof header)) != indexBytes - qint64(sizeof header)) {
            m_error = m_file.errorString();
            return;
        }
        // The size handed over is that of the whole file, because open() compares it with the
        // header's record bytes. It reads no further than the record starts, which are all that
        // the buffer holds.
        open(reinterpret_cast<const uchar *>(m_index.data()), size);
        return;
    }
    if (uchar *mapped = m_file.map(0, size)) {
        open(mapped, size);
        return;
    }
    // Without a mapping the whole file is read into memory. m_index stays empty, so the records
    // are then reached by pointer just as in a mapping.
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
    const qint64 foods = header.foods;
    // The records start at the first multiple of 8 after the slots and the record starts.
    const qint64 recordsAt
        = (qint64(sizeof header) + (qint64(header.hashSlots) + foods + 1) * qint64(sizeof(quint32)) + 7) / 8 * 8;
    // The size must match exactly, so a file cut short or with bytes added is refused. The cap on
    // foods stands before slotsFor(), whose 32-bit doubling would wrap to 0 and never end for a
    // count above 2^30.
    if (std::memcmp(header.magic, magic, sizeof magic) != 0 || header.byteOrder != byteOrderMark
        || header.nutrients != quint32(NutrientTable::count) || foods > 1'000'000
        || header.hashSlots != slotsFor(size_t(foods)) || size != recordsAt + qint64(header.recordBytes)) {
        m_error = QStringLiteral("not a nutrient table of this program");
        return false;
    }
    const auto *hashSlots = reinterpret_cast<const quint32 *>(data + sizeof header);
    const auto *recordStart = hashSlots + header.hashSlots;
    // The records follow each other inside their block, each at a multiple of 8 and long enough for its fixed part,
    // so that no look-up reaches outside the file; what a record's lengths say is checked when it is read.
    if (recordStart[0] != 0 || recordStart[foods] != header.recordBytes) {
        m_error = QStringLiteral("the records of the nutrient table are damaged");
        return false;
    }
    // The first test has to come before the subtraction, which is unsigned and would wrap for
    // descending starts. Ascending from 0 to the record bytes, with at least 256 bytes each, every
    // record's fixed part lies inside the block.
    for (qint64 i = 0; i < foods; ++i) {
        if (recordStart[i + 1] < recordStart[i] || recordStart[i + 1] - recordStart[i] < sizeof(Record)
            || recordStart[i] % alignof(Record) != 0) {
            m_error = QStringLiteral("the records of the nutrient table are damaged");
            return false;
        }
    }
    // These pointers lead into the mapping, m_copy or m_index, all owned by this object, so they
    // hold as long as it does and its buffers are not resized.
    m_key = data + offsetof(Header, key);
    m_slots = hashSlots;
    m_slotCount = header.hashSlots;
    m_recordStart = recordStart;
    m_records = m_index.empty() ? data + recordsAt : nullptr;
    m_recordsAt = recordsAt;
    m_foods = int(foods);
    return true;
}

// The position must lie from 0 to size() - 1. When the records stay in the file the result points
// into the buffer, so it must not be used after the buffer is gone or filled again.
const NutrientValues::Record *NutrientValues::record(int food, RecordBuffer &buffer) const
{
    // The closing entry of the record starts gives the last food its end too, so no position needs
    // a special case.
    const quint32 bytes = m_recordStart[food + 1] - m_recordStart[food];
    const Record *held;
    if (m_records) {
        held = reinterpret_cast<const Record *>(m_records + m_recordStart[food]);
    } else {
        buffer.resize(qsizetype(bytes + 7) / 8);
        const qint64 offset = m_recordsAt + m_recordStart[food];
        qsizetype got = 0;
        while (got < qsizetype(bytes)) {
            // pread() takes its own offset and leaves the file's position alone, so look-ups on
            // several threads do not move each other's place. It may return fewer bytes than asked
            // for, hence the loop; 0 means the file ended early and counts as a failure.
            const ssize_t read = ::pread(m_file.handle(), reinterpret_cast<char *>(buffer.data()) + got,
                size_t(bytes) - size_t(got), off_t(offset + got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                return nullptr;
            got += read;
        }
        held = reinterpret_cast<const Record *>(buffer.data());
    }
    // The measures must be known to fit before their lengths are read. With 2 measures and 18 text
    // units, 256 + 16 + 36 = 308 bytes are needed, which fit a record padded to 312.
    const qint64 needed = qint64(sizeof(Record)) + qint64(held->measures) * qint64(sizeof(StoredMeasure));
    if (needed > bytes)
        return nullptr;
    qint64 texts = held->nameLength;
    const StoredMeasure *measures = measuresOf(held);
    for (quint16 k = 0; k < held->measures; ++k)
        texts += measures[k].labelLength + measures[k].shownLength;
    return needed + texts * qint64(sizeof(char16_t)) <= bytes ? held : nullptr;
}

const NutrientValues &NutrientValues::main()
{
    // A function's static is initialised once even when threads arrive together, and openChecked()
    // gives no null, so the dereference holds.
    static const std::unique_ptr<const NutrientValues> table(openChecked(Bundle::mainBundle(), Access::Mapped));
    return *table;
}

const NutrientValues *NutrientValues::openChecked(const Bundle &bundle, Access access)
{
    auto *table = new NutrientValues(pathIn(bundle), access);
    // A table that failed to open skips this and keeps its own error text. One with another key is
    // replaced by an empty table, so that its values cannot be read by mistake.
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
    // The digest is held as hex text while the table stores raw bytes, so it is converted before
    // comparing.
    return key() == QByteArray::fromHex(QByteArray(Catalogue::literalNamesDigest));
}

// encode() places names by this hash and indexOf() searches by it, so a change makes look-ups miss
// in tables already written. The multiplication is meant to wrap at 32 bits.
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

QString NutrientValues::name(int food) const
{
    RecordBuffer buffer;
    const Record *held = record(food, buffer);
    // This QString constructor copies the characters, which matters because the buffer they may
    // lie in ends with the function.
    return held ? QString(reinterpret_cast<const QChar *>(textsOf(held)), qsizetype(held->nameLength)) : QString();
}

int NutrientValues::indexOf(QStringView name) const
{
    // An empty table has null slots and a slot count of 0, from which the mask below could not be
    // made.
    if (m_foods == 0)
        return -1;
    const quint32 mask = m_slotCount - 1;
    // At most as many probes as there are slots, so that a damaged table without a free slot still ends.
    for (quint32 probe = 0, slot = hashOf(name) & mask; probe < m_slotCount; ++probe, slot = (slot + 1) & mask) {
        const quint32 held = m_slots[slot];
        // A free slot ends the search, since encode() puts a name in the first free slot from its
        // hash. With 8 slots, a name hashed to a taken slot 7 is looked for next in slot 0.
        if (held == 0)
            return -1;
        // A slot number past the last food, like a record that fails its checks, is passed over,
        // so the names further along can still be found.
        if (held > quint32(m_foods))
            continue;
        RecordBuffer buffer;
        const Record *found = record(int(held - 1), buffer);
        if (found && QStringView(textsOf(found), qsizetype(found->nameLength)) == name)
            return int(held - 1);
    }
    return -1;
}

float NutrientValues::per100(int food, int nutrient) const
{
    RecordBuffer buffer;
    const Record *held = record(food, buffer);
    // The nutrient index is not checked. A 0 may be a given zero, a value the data lacks or an
    // unreadable record; present() tells the first from the other two.
    return held ? held->per100[nutrient] : 0.0f;
}

NutrientTable::Mask NutrientValues::present(int food) const
{
    RecordBuffer buffer;
    const Record *held = record(food, buffer);
    return held ? held->present : 0;
}

QString NutrientValues::measure(int food) const
{
    RecordBuffer buffer;
    const Record *held = record(food, buffer);
    if (!held || held->measures == 0)
        return QString();
    // The first measure's label starts right behind the name, the order in which encode() joins
    // the texts.
    return QStringView(textsOf(held) + held->nameLength, qsizetype(measuresOf(held)->labelLength)).toString();
}

float NutrientValues::measureGrams(int food) const
{
    RecordBuffer buffer;
    const Record *held = record(food, buffer);
    return held && held->measures > 0 ? measuresOf(held)->grams : 0.0f;
}

bool NutrientValues::fill(int food, FoodData &data) const
{
    RecordBuffer buffer;
    const Record *held = record(food, buffer);
    if (!held)
        return false;
    QList<std::pair<QString, float>> units;
    units.reserve(qsizetype(held->measures) + 1);
    units.append({ QStringLiteral("g"), 1.0f });
    QList<std::pair<QString, QString>> shown;
    const StoredMeasure *measures = measuresOf(held);
    // Walks through the texts by their stored lengths. With a name of 5 units, a first label of 3
    // without a shown form and a second label of 4, the labels start at 5 and 8 and the second
    // shown form at 12.
    const auto *text = reinterpret_cast<const QChar *>(textsOf(held) + held->nameLength);
    for (quint16 k = 0; k < held->measures; ++k) {
        QString label(text, qsizetype(measures[k].labelLength));
        text += measures[k].labelLength;
        // The pair takes its copy of the label before the label is moved into the units below; the
        // other way round it would hold a moved-from string.
        if (measures[k].shownLength > 0)
            shown.append({ label, QString(text, qsizetype(measures[k].shownLength)) });
        text += measures[k].shownLength;
        units.append({ std::move(label), measures[k].grams });
    }
    data.setTableData(held->per100, held->present, std::move(units), std::move(shown));
    return true;
}

NutrientValues::Entry NutrientValues::entryOf(const QString &name, const FoodData &data)
{
    Entry entry;
    entry.name = name;
    for (int i = 0; i < NutrientTable::count; ++i) {
        // A given 0 sets its bit and a missing value does not, though both leave 0 in per100.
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
    const quint32 slotCount = slotsFor(foods);
    // Zero-filled, and 0 means free; positions are therefore stored plus one.
    std::vector<quint32> hashSlots(slotCount);
    std::vector<quint32> recordStart(foods + 1);
    QByteArray records;
    for (size_t i = 0; i < foods; ++i) {
        const Entry &entry = entries[i];
        recordStart[i] = quint32(records.size());
        Record record {};
        record.present = entry.present;
        std::copy(entry.per100.begin(), entry.per100.end(), record.per100);
        // Lengths and counts are stored in 16 bits, so a name, a label or a list of measures must
        // not exceed 65,535.
        record.nameLength = quint16(entry.name.size());
        record.measures = quint16(entry.measures.size());
        append(records, &record, 1);
        QString texts = entry.name;
        for (const Measure &measure : entry.measures) {
            const StoredMeasure stored { measure.grams, quint16(measure.label.size()), quint16(measure.shown.size()) };
            append(records, &stored, 1);
            texts += measure.label;
            texts += measure.shown;
        }
        append(records, texts.utf16(), size_t(texts.size()));
        // Pads the record to a multiple of 8 for the next one's 64-bit mask: 308 bytes get 4 more.
        // The outer remainder turns a padding of 8 into none.
        records.append(QByteArray((alignof(Record) - records.size() % alignof(Record)) % alignof(Record), '\0'));

        // A name given twice keeps the slot of its first food.
        quint32 slot = hashOf(entry.name) & (slotCount - 1);
        bool taken = false;
        // Ends because there are at least twice as many slots as foods, so a free one remains. A
        // repeated name still gets its record and position; indexOf() just leads to the first.
        while (hashSlots[slot] != 0) {
            if (entries[hashSlots[slot] - 1].name == entry.name) {
                taken = true;
                break;
            }
            slot = (slot + 1) & (slotCount - 1);
        }
        if (!taken)
            hashSlots[slot] = quint32(i + 1);
    }
    // The extra entry closes the last record and equals the header's record bytes, which open()
    // insists on.
    recordStart[foods] = quint32(records.size());

    Header header {};
    std::memcpy(header.magic, magic, sizeof magic);
    header.byteOrder = byteOrderMark;
    header.foods = quint32(foods);
    header.nutrients = NutrientTable::count;
    header.hashSlots = slotCount;
    header.recordBytes = quint32(records.size());
    // Copies at most 32 bytes, so a longer key cannot run over the field.
    std::memcpy(header.key, key.constData(), size_t(std::min<qsizetype>(key.size(), keyBytes)));
    QByteArray out;
    out.reserve(qsizetype(sizeof header + (slotCount + foods + 1) * sizeof(quint32)) + records.size());
    append(out, &header, 1);
    append(out, hashSlots.data(), hashSlots.size());
    append(out, recordStart.data(), recordStart.size());
    // Brings the records to the boundary that open() works out: 2 foods and 4 slots end at 64 + 7
    // * 4 = 92, so the records begin at 96.
    if (out.size() % alignof(Record) != 0)
        out.append(QByteArray(qsizetype(alignof(Record)) - out.size() % alignof(Record), '\0'));
    out += records;
    return out;
}
