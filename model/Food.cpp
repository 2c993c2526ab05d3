// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Food.h"

#include "model/FloatValue.h"
#include "model/FoodArchive.h"
#include "model/FoodReader.h"

#include <QSemaphore>
#include <QStringView>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace {

// Numbers in the data files are plain ASCII; anything else goes through the UTF-16 reading.
float utf8FloatValue(std::string_view text)
{
    // Up to 64 characters are widened on the stack, which spares a QString for each number.
    char16_t buffer[64];
    if (text.size() > std::size(buffer))
        return floatValue(QString::fromUtf8(text.data(), qsizetype(text.size())));
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte from 0x80 up belongs to a multi-byte UTF-8 character and cannot be widened by
        // itself, so the whole text is converted instead.
        if (uchar(text[i]) >= 0x80)
            return floatValue(QString::fromUtf8(text.data(), qsizetype(text.size())));
        buffer[i] = char16_t(uchar(text[i]));
    }
    return floatValue(QStringView(buffer, qsizetype(text.size())));
}

// The table's names as UTF-8, for the reader's names, which come as UTF-8.
int tableIndex(std::string_view name)
{
    // The map's keys are views into the strings of utf8, so that array is static too: it must live
    // as long as the map, and its strings must not move or change.
    static const auto indexes = [] {
        static std::array<std::string, NutrientTable::count> utf8;
        std::unordered_map<std::string_view, int> map;
        for (int i = 0; i < NutrientTable::count; ++i) {
            utf8[size_t(i)] = NutrientTable::name(i).toStdString();
            map.emplace(utf8[size_t(i)], i);
        }
        return map;
    }();
    const auto it = indexes.find(name);
    return it == indexes.end() ? -1 : it->second;
}

} // namespace

// Every food starts with "g" of weight 1 at index 0. setStartingAmount() relies on that place.
FoodData::FoodData()
    : m_units { { QStringLiteral("g"), 1.0f } }
{
    m_unitIndex.insert(m_units.front().first, 0);
}

// The index map gives the place in m_units. The pointer goes into that list, so it must not be
// kept over a setUnitWeight(), which may move the elements; nullptr means an unknown label.
const float *FoodData::unitWeight(const QString &label) const
{
    const auto it = m_unitIndex.constFind(label);
    return it == m_unitIndex.cend() ? nullptr : &m_units.at(*it).second;
}

void FoodData::setUnitWeight(QString label, float weight, QString shown)
{
    // Only a shown text that differs from the label is stored, since shownUnit() falls back to the
    // label. Setting a unit again without one also drops the earlier text.
    if (shown.isNull() || shown == label)
        m_shownUnits.remove(label);
    else
        m_shownUnits.insert(label, std::move(shown));
    const auto it = m_unitIndex.constFind(label);
    if (it != m_unitIndex.cend()) {
        // A known label keeps its place, so unit indexes held elsewhere stay right.
        m_units[*it].second = weight;
    } else {
        // The size before the append is the new unit's index: the first one after "g" gets 1. This
        // line must also come before the label is moved away.
        m_unitIndex.insert(label, m_units.size());
        m_units.append({ std::move(label), weight });
    }
}

QString FoodData::shownUnit(const QString &label) const
{
    return m_shownUnits.value(label, label);
}

// Names of the table get a slot: a bit in m_present, a span of the shared text buffer and a ready
// per-gram value. Other names are kept as text and converted when perGram() asks for them.
void FoodData::setNutrient(std::string_view name, std::string_view amount)
{
    m_allNutrientsStale = true;
    const int index = tableIndex(name);
    if (index < 0) {
        m_otherNutrients.insert(QString::fromUtf8(name.data(), qsizetype(name.size())),
            QString::fromUtf8(amount.data(), qsizetype(amount.size())));
        return;
    }
    // One bit per table index, so the 64 bits of the mask limit the table to 64 nutrients.
    const quint64 bit = quint64(1) << index;
    Span &span = m_spans[size_t(index)];
    // A text read again (a file read anew after a failed read) takes its old place when it fits, so that the buffer
    // does not grow with every read.
    if (!(m_present & bit) || amount.size() > span.length)
        span.offset = quint32(m_texts.size());
    span.length = quint32(amount.size());
    // An offset at the buffer's end means a new text; otherwise the old one is overwritten in
    // place. If "12.5" lies at offset 40 and "3.1" follows, the offset stays 40 and the length
    // drops to 3; a later "12.5" no longer fits and goes to the end.
    if (span.offset == quint32(m_texts.size()))
        m_texts.append(amount.data(), qsizetype(amount.size()));
    else
        std::memcpy(m_texts.data() + span.offset, amount.data(), amount.size());
    m_present |= bit;
    // The per-100-g quotient is rounded to a float before anything scales it by the grams.
    m_perGram[size_t(index)] = utf8FloatValue(amount) / 100.0f;
}

// For a table name only the bit is cleared. The old text stays in the buffer unused, and setting
// the nutrient again appends a new one.
void FoodData::removeNutrient(std::string_view name)
{
    m_allNutrientsStale = true;
    const int index = tableIndex(name);
    if (index < 0)
        m_otherNutrients.remove(QString::fromUtf8(name.data(), qsizetype(name.size())));
    else
        m_present &= ~(quint64(1) << index);
}

// nullopt means that the food gives no value, which is not the same as a value of 0.
std::optional<float> FoodData::perGram(int index) const
{
    if (index < 0 || index >= NutrientTable::count || !(m_present & (quint64(1) << index)))
        return std::nullopt;
    return m_perGram[size_t(index)];
}

std::optional<float> FoodData::perGram(const QString &name) const
{
    const int index = NutrientTable::indexOf(name);
    if (index >= 0)
        return perGram(index);
    const auto it = m_otherNutrients.constFind(name);
    if (it == m_otherNutrients.cend())
        return std::nullopt;
    return floatValue(*it) / 100.0f;
}

// The merged map is rebuilt only after a change. This writes members although the method is const,
// so two threads must not call it on the same object at once.
const QHash<QString, QString> &FoodData::nutrients() const
{
    if (m_allNutrientsStale) {
        m_allNutrients = m_otherNutrients;
        for (int i = 0; i < NutrientTable::count; ++i) {
            if (m_present & (quint64(1) << i)) {
                const Span &span = m_spans[size_t(i)];
                m_allNutrients.insert(
                    NutrientTable::name(i), QString::fromUtf8(m_texts.constData() + span.offset, span.length));
            }
        }
        m_allNutrientsStale = false;
    }
    return m_allNutrients;
}

Food::Food(const QString &name, const Bundle &bundle)
    : m_bundle(bundle)
    , m_name(name)
    , m_curunit(QStringLiteral("g"))
{
}

std::unique_ptr<Food> Food::initWithCoder(const QByteArray &archive, const Bundle &bundle)
{
    return FoodArchive::decode(archive, bundle);
}

QByteArray Food::encodeWithCoder() const
{
    return FoodArchive::encode(*this);
}

// Does not read the file, so callers that need its units call ensureRead() first. Without a unit
// the amount itself is in grams; a label the data does not know gives 0. Two of a unit weighing 30
// g make 60.
float Food::gramsAsRead() const
{
    if (m_curunit.isNull())
        return m_curamount;
    const float *weight = m_data.unitWeight(m_curunit);
    if (!weight)
        return 0.0f;
    return *weight * m_curamount;
}

float Food::getGrams()
{
    ensureRead();
    return gramsAsRead();
}

// Looks up by name, so it also finds nutrients outside the table. With 12 per 100 g and 60 g
// eaten, 0.12 * 60 gives about 7.2. A missing value comes back as 0.
float Food::getAmountOfNutrient(const QString &nutrient)
{
    ensureRead();
    const std::optional<float> perGram = m_data.perGram(nutrient);
    return perGram ? *perGram * gramsAsRead() : 0.0f;
}

float Food::getAmountOfNutrient(int nutrientIndex)
{
    // Checked before ensureRead(), so a wrong index costs no file access.
    if (nutrientIndex < 0 || nutrientIndex >= NutrientTable::count)
        return 0.0f;
    ensureRead();
    const std::optional<float> perGram = m_data.perGram(nutrientIndex);
    return perGram ? *perGram * gramsAsRead() : 0.0f;
}

std::array<float, NutrientTable::count> Food::getAmountsOfNutrients()
{
    ensureRead();
    // Worked out once, as the grams are the same for every nutrient.
    const float grams = gramsAsRead();
    std::array<float, NutrientTable::count> amounts;
    for (int i = 0; i < NutrientTable::count; ++i) {
        const std::optional<float> perGram = m_data.perGram(i);
        amounts[size_t(i)] = perGram ? *perGram * grams : 0.0f;
    }
    return amounts;
}

quint64 Food::knownNutrients()
{
    ensureRead();
    return m_data.knownMask();
}

QStringList Food::getUnitNames()
{
    ensureRead();
    QStringList labels;
    labels.reserve(m_data.units().size());
    for (const auto &unit : m_data.units())
        labels.append(unit.first);
    return labels;
}

// Changes nothing when the label is unknown. With adapt the amount is converted so that the grams
// stay the same: 2 of a 30 g unit become 60 when "g" is chosen. The index is stored as given, so
// it has to match the label.
void Food::setUnit(const QString &label, qint32 index, bool adapt)
{
    const float *newWeight = m_data.unitWeight(label);
    if (!newWeight)
        return;
    const float w1 = *newWeight;
    const float *oldWeight = m_curunit.isNull() ? nullptr : m_data.unitWeight(m_curunit);
    // Without a known old unit the amount is taken as grams.
    const float w0 = oldWeight ? *oldWeight : 1.0f;
    m_curunit = label;
    if (adapt) {
        const float product = m_curamount * w0;
        // Dividing by an infinite weight would give a finite 0 and wipe out the amount, so w1 is
        // tested as well as the result.
        const float adapted = product / w1;
        // A unit of no weight (or a result that overflows) cannot hold the same grams; the amount then stays.
        if (w1 != 0.0f && std::isfinite(w1) && std::isfinite(adapted))
            m_curamount = adapted;
    }
    m_curunitidx = index;
}

void Food::setStartingAmount()
{
    ensureRead();
    // Unit 0 is "g", so a second unit means that the food brings one of its own: it starts at one
    // of those, anything else at 100 g.
    if (m_ownFood && m_data.units().size() > 1) {
        m_curunit = m_data.units().at(1).first;
        m_curunitidx = 1;
        m_curamount = 1.0f;
    } else {
        m_curunit = QStringLiteral("g");
        m_curunitidx = 0;
        m_curamount = 100.0f;
    }
}

// Reads the files of many foods on several threads and returns when all have been tried. The foods
// must be distinct objects, as each is read without a lock.
void Food::readXMLOfEach(const std::vector<Food *> &foods)
{
    std::vector<Food *> unread;
    for (Food *food : foods) {
        // Foods whose last read failed are tried again here, without the check of the file's stamp
        // that ensureRead() makes.
        if (!food->m_hasReadXML)
            unread.push_back(food);
    }
    // A file takes some 25 to 40 us: a helper thread pays for its waking from about 16 files on.
    constexpr qsizetype perThread = 16;
    const qsizetype count = qsizetype(unread.size());
    std::atomic<qsizetype> next { 0 };
    const auto work = [&] {
        // fetch_add gives each index to one thread only. Relaxed order is enough: the list is
        // complete before any helper starts, and the semaphore makes the results visible to the
        // caller.
        for (qsizetype i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            unread[size_t(i)]->readXML();
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    // For 100 unread foods and 8 pool threads this is min(6, 7, 7) = 6 helpers; below 16 foods it
    // is 0 and the caller works alone.
    const qsizetype helpers = std::min<qsizetype>({ count / perThread, pool->maxThreadCount() - 1, 7 });
    // Only helpers that start at once are waited for; the caller reads whatever they do not get to.
    QSemaphore finished;
    int started = 0;
    for (qsizetype k = 0; k < helpers; ++k) {
        // tryStart() does not queue: with no thread free it returns false, and no more helpers are
        // asked for.
        if (!pool->tryStart([&] {
                work();
                finished.release();
            }))
            break;
        ++started;
    }
    work();
    // The helpers use this function's locals by reference, so it must not return before each
    // started one has released the semaphore.
    finished.acquire(started);
}

bool Food::readXML()
{
    FoodReader reader(m_data);
    m_hasReadXML = reader.readFood(m_bundle, m_name);
    m_ownFood = reader.readOwnFood();
    if (m_hasReadXML) {
        m_failedFile.reset();
        m_failedPath.clear();
    } else {
        // Remembers which state of the file failed, so that ensureRead() can tell whether a new
        // try is worth it.
        m_failedFile = reader.fileStamp();
        m_failedPath = m_bundle.resourcePath(m_name, QStringLiteral("xml"), QStringLiteral("Database.xml"));
    }
    return m_hasReadXML;
}

// After a failed read, each call compares the file's stamp with the remembered one and reads again
// only when it has changed. Until then the getters work with the data as it stands.
void Food::ensureRead()
{
    if (m_hasReadXML)
        return;
    if (m_failedFile && FoodReader::stampOf(m_failedPath) == *m_failedFile)
        return;
    readXML();
}
