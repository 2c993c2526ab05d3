// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Food.h"

#include "model/base/FloatValue.h"
#include "model/base/Parallel.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientValues.h"

#include <QMutex>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace {

// The shortest text that reads back as the number, with ".0" after a whole one: how the data files write nearly all
// their amounts. Its length, or 0 where it cannot be written.
size_t plainText(float value, char (&out)[32])
{
    // Two characters are held back for the ".0" that may follow.
    const auto [end, error] = std::to_chars(out, out + sizeof out - 2, value);
    if (error != std::errc())
        return 0;
    char *last = end;
    // 12 becomes "12.0", while 0.5 and forms with an exponent stay as they are. The letters n and
    // i keep the suffix off "nan" and "inf".
    if (std::none_of(out, end, [](char c) { return c == '.' || c == 'e' || c == 'n' || c == 'i'; })) {
        *last++ = '.';
        *last++ = '0';
    }
    return size_t(last - out);
}

// Names and labels that many foods' files repeat ("Water", "1 cup"): one copy, shared by every food that reads one.
// Bounded, so that files of names of their own cannot grow it without end; files are read on several threads.
QString sharedText(QString text)
{
    static QMutex mutex;
    static QSet<QString> texts;
    constexpr qsizetype limit = 4096;
    const QMutexLocker lock(&mutex);
    if (const auto it = texts.constFind(text); it != texts.cend())
        return *it;
    // Once the set is full, a new text is still returned, just not shared.
    if (texts.size() < limit)
        texts.insert(text);
    return text;
}

// The table's names as UTF-8, for the reader's names, which come as UTF-8.
int tableIndex(std::string_view name)
{
    static const auto indexes = [] {
        // The map's keys are views into these strings, so the array must live as long as the map
        // and its strings must not change after they are entered.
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

// Each food starts with the gram at position 0. isUnread() counts on this one unit, and
// setStartingAmount() takes position 1 as the first other measure.
FoodData::FoodData()
    : m_units { { QStringLiteral("g"), 1.0f } }
{
}

template <typename Value>
qsizetype FoodData::find(
    const QList<std::pair<QString, Value>> &list, const QHash<QString, qsizetype> &index, const QString &label)
{
    // The index stays empty while the list is shorter than indexFrom, and the list is then
    // searched in turn. A filled index must therefore cover the whole list, or labels would seem
    // to be missing.
    if (!index.isEmpty())
        return index.value(label, -1);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).first == label)
            return i;
    }
    return -1;
}

template <typename Value>
void FoodData::appendIndexed(
    QList<std::pair<QString, Value>> &list, QHash<QString, qsizetype> &index, QString label, Value value)
{
    list.append({ std::move(label), std::move(value) });
    // On reaching indexFrom the whole list is indexed at once; after that just the new entry is
    // added. Callers look the label up first, since a second entry of one label would leave the
    // index pointing at the later one and a scan finding the earlier.
    if (list.size() == indexFrom) {
        for (qsizetype i = 0; i < list.size(); ++i)
            index.insert(list.at(i).first, i);
    } else if (list.size() > indexFrom) {
        index.insert(list.constLast().first, list.size() - 1);
    }
}

template <typename Value>
void FoodData::removeIndexed(QList<std::pair<QString, Value>> &list, QHash<QString, qsizetype> &index, qsizetype at)
{
    list.removeAt(at);
    // Every position after the removed one has moved down, so the index is made again. If the list
    // is now too short for one, it stays empty and appendIndexed() builds it when the list grows
    // back.
    index.clear();
    if (list.size() >= indexFrom) {
        for (qsizetype i = 0; i < list.size(); ++i)
            index.insert(list.at(i).first, i);
    }
}

const float *FoodData::unitWeight(const QString &label) const
{
    // The pointer leads into m_units, so it holds only until the units change.
    const qsizetype at = find(m_units, m_unitIndex, label);
    return at < 0 ? nullptr : &m_units.at(at).second;
}

void FoodData::setUnitWeight(QString label, float weight, QString shown)
{
    label = sharedText(std::move(label));
    const qsizetype shownAt = find(m_shownUnits, m_shownIndex, label);
    // Only labels shown differently have an entry here. A null or equal text removes the entry,
    // and shownUnit() then falls back to the label itself.
    if (shown.isNull() || shown == label) {
        if (shownAt >= 0)
            removeIndexed(m_shownUnits, m_shownIndex, shownAt);
    } else if (shownAt >= 0) {
        m_shownUnits[shownAt].second = sharedText(std::move(shown));
    } else {
        appendIndexed(m_shownUnits, m_shownIndex, label, sharedText(std::move(shown)));
    }
    const qsizetype at = find(m_units, m_unitIndex, label);
    // A known label keeps its place and takes the new weight, so unit positions that are already
    // in use stay right.
    if (at >= 0) {
        m_units[at].second = weight;
        return;
    }
    appendIndexed(m_units, m_unitIndex, std::move(label), weight);
}

QString FoodData::shownUnit(const QString &label) const
{
    const qsizetype at = find(m_shownUnits, m_shownIndex, label);
    return at < 0 ? label : m_shownUnits.at(at).second;
}

// Walks the records of m_texts: one byte for the nutrient's index, one for the length, then the
// text. A length byte of 0xff means that the real length follows in four bytes, so a text of 3
// bytes takes 5 and one of 300 takes 306. The visitor may overwrite an index byte but must not
// change the buffer's size during the walk.
template <typename Visit> void FoodData::forEachText(Visit visit) const
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_texts.constData());
    const qsizetype size = m_texts.size();
    for (qsizetype at = 0; at < size;) {
        const quint8 index = bytes[at];
        quint32 length = bytes[at + 1];
        qsizetype start = at + 2;
        if (length == 0xff) {
            // The length can lie at any address, so it is copied out rather than read in place as
            // a quint32.
            std::memcpy(&length, bytes + start, sizeof length);
            start += qsizetype(sizeof length);
        }
        visit(at, index, std::string_view(m_texts.constData() + start, length));
        at = start + qsizetype(length);
    }
}

void FoodData::dropText(int index)
{
    forEachText([&](qsizetype at, quint8 held, std::string_view) {
        if (held == index) {
            // The record is marked dead where it lies, which leaves the later ones unmoved;
            // compactTexts() takes the dead ones out together.
            m_texts[at] = char(deadText);
            ++m_deadTexts;
        }
    });
    // A file that gives one nutrient many times must still read in linear time: the buffer never holds more than 61
    // dead texts beside its 61 live ones at most, so that a look through it passes at most 122.
    if (m_deadTexts > NutrientTable::count)
        compactTexts();
}

void FoodData::compactTexts()
{
    QByteArray live;
    live.reserve(m_texts.size());
    forEachText([&](qsizetype at, quint8 index, std::string_view text) {
        // The text is a view into m_texts, so its end less the record's start is the length of the
        // whole record, header included.
        if (index != deadText)
            live.append(m_texts.constData() + at, qsizetype(text.data() + text.size() - (m_texts.constData() + at)));
    });
    m_texts = std::move(live);
    m_deadTexts = 0;
}

// Sets or replaces one amount per 100 g. A nutrient of the table is kept as a float, with its text
// stored only if plainText() would not give it back: "12.0" needs no text, "12" and "12.00" do. A
// name outside the table keeps its text in m_otherNutrients. Either way the map that nutrients()
// returns is out of date.
void FoodData::setNutrient(std::string_view name, std::string_view amount)
{
    m_allNutrientsStale = true;
    const int index = tableIndex(name);
    if (index < 0) {
        QString key = sharedText(QString::fromUtf8(name.data(), qsizetype(name.size())));
        QString text = QString::fromUtf8(amount.data(), qsizetype(amount.size()));
        const qsizetype at = find(m_otherNutrients, m_otherIndex, key);
        if (at >= 0) {
            m_otherNutrients[at].second = std::move(text);
            return;
        }
        appendIndexed(m_otherNutrients, m_otherIndex, std::move(key), std::move(text));
        return;
    }
    const NutrientTable::Mask bit = NutrientTable::bit(index);
    // This must come before the bits change: present without plain text is what tells that an
    // older record may lie in m_texts. Left there, it would compete with the new amount.
    if ((m_present & bit) && !(m_plainText & bit))
        dropText(index);
    m_present |= bit;
    const float per100 = floatValue(amount);
    m_per100[size_t(index)] = per100;
    char plain[32];
    const size_t plainLength = plainText(per100, plain);
    if (plainLength == amount.size() && std::memcmp(plain, amount.data(), plainLength) == 0) {
        m_plainText |= bit;
        return;
    }
    m_plainText &= ~bit;
    m_texts.append(char(index));
    // 0xff is the mark of the long form, so 254 bytes is the longest text with a one-byte length.
    if (amount.size() < 0xff) {
        m_texts.append(char(amount.size()));
    } else {
        const quint32 length = quint32(amount.size());
        m_texts.append(char(0xff));
        m_texts.append(reinterpret_cast<const char *>(&length), sizeof length);
    }
    m_texts.append(amount.data(), qsizetype(amount.size()));
}

void FoodData::removeNutrient(std::string_view name)
{
    m_allNutrientsStale = true;
    const int index = tableIndex(name);
    if (index < 0) {
        const qsizetype at
            = find(m_otherNutrients, m_otherIndex, QString::fromUtf8(name.data(), qsizetype(name.size())));
        if (at < 0)
            return;
        removeIndexed(m_otherNutrients, m_otherIndex, at);
    } else if (const NutrientTable::Mask bit = NutrientTable::bit(index); m_present & bit) {
        if (!(m_plainText & bit))
            dropText(index);
        // The number stays behind in m_per100; clearing the bit is what makes the nutrient absent,
        // so readers must test m_present first.
        m_present &= ~bit;
        m_plainText &= ~bit;
    }
}

std::optional<float> FoodData::per100(int index) const
{
    if (index < 0 || index >= NutrientTable::count || !(m_present & NutrientTable::bit(index)))
        return std::nullopt;
    return m_per100[size_t(index)];
}

std::optional<float> FoodData::perGram(int index) const
{
    // The per-100-g quotient is rounded to a float before anything scales it by the grams.
    const std::optional<float> amount = per100(index);
    return amount ? std::optional<float>(*amount / 100.0f) : std::nullopt;
}

std::array<float, NutrientTable::count> FoodData::amountsIn(float grams) const
{
    std::array<float, NutrientTable::count> amounts;
    for (size_t i = 0; i < amounts.size(); ++i) {
        // As perGram(): the quotient rounded to a float before the grams scale it.
        const float perGram = m_per100[i] / 100.0f;
        // An absent nutrient counts as 0, as in getAmountOfNutrient(); knownMask() tells it from a
        // real zero. With 12.5 per 100 g, 40 g give 0.125 * 40 = 5.
        amounts[i] = (m_present & NutrientTable::bit(int(i))) ? perGram * grams : 0.0f;
    }
    return amounts;
}

bool FoodData::isUnread() const
{
    // True while there is just the one unit and no nutrient of either kind. readFromTable()
    // depends on this, since setTableData() replaces the units and table amounts but leaves
    // m_otherNutrients alone.
    return m_units.size() == 1 && m_present == 0 && m_otherNutrients.isEmpty();
}

void FoodData::setTableData(const float *per100, NutrientTable::Mask present, QList<std::pair<QString, float>> units,
    QList<std::pair<QString, QString>> shownUnits)
{
    std::copy(per100, per100 + NutrientTable::count, m_per100.begin());
    m_present = present;
    // The table brings numbers without their texts, so these nutrients are present with neither a
    // plain bit nor a record. nutrients() would leave them out, which is why Food::nutrients()
    // calls readTexts() first.
    m_plainText = 0;
    m_texts.clear();
    m_deadTexts = 0;
    m_allNutrientsStale = true;
    m_units = std::move(units);
    m_shownUnits = std::move(shownUnits);
    m_unitIndex.clear();
    m_shownIndex.clear();
    // The lists came in whole rather than through appendIndexed(), so the indexes are built here
    // to keep the rule that find() relies on.
    if (m_units.size() >= indexFrom) {
        for (qsizetype i = 0; i < m_units.size(); ++i)
            m_unitIndex.insert(m_units.at(i).first, i);
    }
    if (m_shownUnits.size() >= indexFrom) {
        for (qsizetype i = 0; i < m_shownUnits.size(); ++i)
            m_shownIndex.insert(m_shownUnits.at(i).first, i);
    }
}

std::optional<float> FoodData::perGram(const QString &name) const
{
    const int index = NutrientTable::indexOf(name);
    if (index >= 0)
        return perGram(index);
    const qsizetype at = find(m_otherNutrients, m_otherIndex, name);
    if (at < 0)
        return std::nullopt;
    // An amount outside the table is held as text and parsed at each call, then divided just as
    // the table's are.
    return floatValue(m_otherNutrients.at(at).second) / 100.0f;
}

void FoodData::squeeze()
{
    // Dead records go first, or the squeezed buffer would still carry them.
    if (m_deadTexts > 0)
        compactTexts();
    m_units.squeeze();
    m_shownUnits.squeeze();
    m_texts.squeeze();
    m_otherNutrients.squeeze();
}

const QHash<QString, QString> &FoodData::nutrients() const
{
    // The map is put together on demand from three places: the other nutrients, the stored texts
    // and the texts rebuilt from numbers. A rebuild changes the map that earlier callers hold by
    // reference. It also happens inside a const method, so two threads must not call this on one
    // object at once.
    if (m_allNutrientsStale) {
        m_allNutrients.clear();
        for (const auto &[name, text] : m_otherNutrients)
            m_allNutrients.insert(name, text);
        forEachText([&](qsizetype, quint8 index, std::string_view text) {
            if (index != deadText)
                m_allNutrients.insert(
                    NutrientTable::name(index), QString::fromUtf8(text.data(), qsizetype(text.size())));
        });
        for (int i = 0; i < NutrientTable::count; ++i) {
            if (m_plainText & NutrientTable::bit(i)) {
                char plain[32];
                m_allNutrients.insert(NutrientTable::name(i),
                    QString::fromLatin1(plain, qsizetype(plainText(m_per100[size_t(i)], plain))));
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

float Food::gramsAsRead() const
{
    // With no unit the amount is itself in grams. Otherwise 1.5 of a unit weighing 240 g is 360 g,
    // and a unit the food does not have gives 0.
    if (m_curunit.isNull())
        return m_curamount;
    const float *weight = m_data.unitWeight(m_curunit);
    if (!weight)
        return 0.0f;
    return *weight * m_curamount;
}

float Food::getGrams()
{
    // The weights of units other than the gram arrive with the data, so reading has to come before
    // the sum.
    ensureRead();
    return gramsAsRead();
}

float Food::getAmountOfNutrient(const QString &nutrient)
{
    ensureRead();
    // The table covers only its own nutrients, so any other name needs the food's file, read once
    // on the first such request.
    if (m_fromTable && NutrientTable::indexOf(nutrient) < 0)
        readTexts();
    const std::optional<float> perGram = m_data.perGram(nutrient);
    return perGram ? *perGram * gramsAsRead() : 0.0f;
}

float Food::getAmountOfNutrient(int nutrientIndex)
{
    if (nutrientIndex < 0 || nutrientIndex >= NutrientTable::count)
        return 0.0f;
    ensureRead();
    const std::optional<float> perGram = m_data.perGram(nutrientIndex);
    return perGram ? *perGram * gramsAsRead() : 0.0f;
}

std::array<float, NutrientTable::count> Food::getAmountsOfNutrients()
{
    ensureRead();
    return m_data.amountsIn(gramsAsRead());
}

NutrientTable::Mask Food::knownNutrients()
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

// Does not read the food: a label that the loaded data lacks changes nothing, and before a read
// only "g" is known. With adapt, the amount is converted to hold the same grams: 2 of a 240 g unit
// become 480 / 30 = 16 of a 30 g unit.
void Food::setUnit(const QString &label, qint32 index, bool adapt)
{
    const float *newWeight = m_data.unitWeight(label);
    if (!newWeight)
        return;
    const float w1 = *newWeight;
    const float *oldWeight = m_curunit.isNull() ? nullptr : m_data.unitWeight(m_curunit);
    // With no old unit, or one the food lacks, the old amount is taken as grams.
    const float w0 = oldWeight ? *oldWeight : 1.0f;
    m_curunit = label;
    if (adapt) {
        const float product = m_curamount * w0;
        const float adapted = product / w1;
        // A unit of no weight (or a result that overflows) cannot hold the same grams; the amount then stays.
        if (w1 != 0.0f && std::isfinite(w1) && std::isfinite(adapted))
            m_curamount = adapted;
    }
    // The position is stored as given and is not checked against the label, so the caller must
    // pass a matching pair.
    m_curunitidx = index;
}

void Food::setStartingAmount()
{
    ensureRead();
    // An own food with a measure beyond the gram starts at one of that measure; any other food
    // starts at 100 g.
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

// Reads many foods in two rounds, first from the table and then from files for those still unread,
// because the two costs call for different thread limits. Each food may be listed only once, or
// two threads could fill the same object.
void Food::readXMLOfEach(const std::vector<Food *> &foods)
{
    std::vector<Food *> unread;
    for (Food *food : foods) {
        if (!food->m_hasReadXML)
            unread.push_back(food);
    }
    // A food of the bundle's table takes about a microsecond: a helper thread pays for its waking from about a
    // thousand of them on. A file takes some 25 to 40 us, and a helper pays from about 16 files on.
    Parallel::forEach(qsizetype(unread.size()), 1024, [&](qsizetype i) { unread[size_t(i)]->readFromTable(); });
    std::erase_if(unread, [](const Food *food) { return food->m_hasReadXML; });
    Parallel::forEach(qsizetype(unread.size()), 16, [&](qsizetype i) { unread[size_t(i)]->readXMLFile(); });
}

// Foods that the table does not have stay unread, and a later getter reads their files through
// ensureRead().
void Food::readEachFromTable(const std::vector<Food *> &foods)
{
    for (Food *food : foods) {
        if (!food->m_hasReadXML)
            food->readFromTable();
    }
}

const QHash<QString, QString> &Food::nutrients()
{
    // Only the texts that the table left out are fetched here. There is no ensureRead(), so a food
    // not yet read gives just what it holds.
    if (m_fromTable)
        readTexts();
    return m_data.nutrients();
}

bool Food::readXML()
{
    return readFromTable() || readXMLFile();
}

bool Food::readFromTable()
{
    const NutrientValues *table = m_bundle.nutrientValues();
    // The table is used only for a food that holds nothing yet; one with units or amounts of its
    // own would lose them.
    if (!table || !m_data.isUnread())
        return false;
    const int at = table->indexOf(m_name);
    if (at < 0 || !table->fill(at, m_data))
        return false;
    m_hasReadXML = true;
    m_ownFood = false;
    // Marks the data as numbers without texts, which sends nutrients() and look-ups of names
    // outside the table to readTexts().
    m_fromTable = true;
    m_failedFile.reset();
    return true;
}

void Food::readTexts()
{
    // The file gives the same measures and amounts again, with the texts: what it replaces is equal.
    FoodReader reader(m_data);
    // If the file cannot be read, the mark stays, the table's numbers go on serving, and the next
    // request for texts tries again.
    if (reader.readFood(m_bundle, m_name))
        m_fromTable = false;
    m_data.squeeze();
}

bool Food::readXMLFile()
{
    // Cleared before the read and whatever its result, since from here on the data is the file's.
    m_fromTable = false;
    FoodReader reader(m_data);
    m_hasReadXML = reader.readFood(m_bundle, m_name);
    m_ownFood = reader.readOwnFood();
    // What the read replaced goes, and the buffers give back what they reserved, whether or not it was whole.
    m_data.squeeze();
    if (m_hasReadXML) {
        m_failedFile.reset();
    } else {
        // A failure is remembered with the file's stamp and path, so that ensureRead() does not
        // parse the same bad file at every getter call.
        m_failedFile = std::make_unique<FailedRead>(FailedRead {
            reader.fileStamp(), m_bundle.resourcePath(m_name, QStringLiteral("xml"), QStringLiteral("Database.xml")) });
    }
    return m_hasReadXML;
}

void Food::ensureRead()
{
    if (m_hasReadXML)
        return;
    // A failed file is tried again only when its stamp has changed. Until then the getters work
    // with whatever the failed read left. readXML() itself makes no such check.
    if (m_failedFile && FoodReader::stampOf(m_failedFile->path) == m_failedFile->stamp)
        return;
    readXML();
}
