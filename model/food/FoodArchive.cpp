// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/FoodArchive.h"

#include "model/base/CborItem.h"
#include "model/base/FloatValue.h"
#include "model/food/Food.h"

#include <QCborMap>
#include <QCborValue>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// A double that a float can hold without undefined behaviour in the cast; anything else counts as no amount.
float toFloatOrZero(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return static_cast<float>(value);
}

qint32 clampIndex(qint64 i)
{
    return qint32(std::clamp<qint64>(i, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 toIndex(const QCborValue &value)
{
    if (value.isInteger())
        return clampIndex(value.toInteger());
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d > -2147483649.0 && d < 2147483648.0)
            return static_cast<qint32>(d);
    }
    return 0;
}

// The archive as QCborValue writes it: the reference for the bytes, and the writer of what the direct one leaves.
QByteArray encodeAsMap(const Food &food)
{
    // QCborMap keeps its keys in insertion order, which is the order of the archive.
    QCborMap map;
    map.insert(QLatin1StringView("name"), food.name());
    map.insert(QLatin1StringView("amount"), double(food.curamount()));
    map.insert(QLatin1StringView("unit"), food.curunit().isNull() ? QCborValue(nullptr) : QCborValue(food.curunit()));
    map.insert(QLatin1StringView("unitidx"), qint64(food.curunitidx()));
    // UseFloat writes the amount as a single-precision number; a double-to-float round trip is exact for it.
    return map.toCborValue().toCbor(QCborValue::UseFloat);
}

// The bytes of CBOR's head of a data item, the shortest form of its argument.
qsizetype headSize(quint64 value)
{
    return value < 24 ? 1 : value <= 0xff ? 2 : value <= 0xffff ? 3 : value <= 0xffffffffu ? 5 : 9;
}

// Writes into bytes sized beforehand: the archive of a day's every entry is made at each load.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(char *at)
        : m_at(at)
    {
    }
    void byte(quint8 value) { *m_at++ = char(value); }
    void head(quint8 major, quint64 value)
    {
        const quint8 type = quint8(major << 5);
        const qsizetype size = headSize(value);
        if (size == 1) {
            byte(quint8(type | value));
            return;
        }
        // Its argument in 1, 2, 4 or 8 bytes, big-endian.
        byte(quint8(type | (size == 2 ? 24 : size == 3 ? 25 : size == 5 ? 26 : 27)));
        for (qsizetype k = size - 2; k >= 0; --k)
            byte(quint8(value >> (8 * k)));
    }
    void text(QByteArrayView utf8)
    {
        head(3, quint64(utf8.size()));
        // An empty text may have no bytes at all to copy from.
        if (!utf8.isEmpty())
            std::memcpy(m_at, utf8.data(), size_t(utf8.size()));
        m_at += utf8.size();
    }
    char *at() const { return m_at; }

private:
    char *m_at;
};

// Reads the fixed layout the program writes; anything else (another order, other types, longer forms) is for the
// general decoder, which gives the same food for these bytes.
class ArchiveCursor
{
public:
    explicit ArchiveCursor(const QByteArray &bytes)
        : m_data(reinterpret_cast<const quint8 *>(bytes.constData()))
        , m_size(bytes.size())
    {
    }

    bool atEnd() const { return m_at == m_size; }
    bool take(quint8 byte)
    {
        if (m_at >= m_size || m_data[m_at] != byte)
            return false;
        ++m_at;
        return true;
    }
    bool takeKey(QLatin1StringView key)
    {
        if (!take(quint8(0x60 | key.size())) || m_size - m_at < key.size()
            || std::memcmp(m_data + m_at, key.data(), size_t(key.size())) != 0)
            return false;
        m_at += key.size();
        return true;
    }
    quint8 peek() const { return m_at < m_size ? m_data[m_at] : 0xff; }
    // The argument of a head of the given major type, in any of its definite forms.
    std::optional<quint64> argument(quint8 major)
    {
        if (m_at >= m_size || (m_data[m_at] >> 5) != major)
            return std::nullopt;
        const quint8 info = m_data[m_at++] & 0x1f;
        if (info < 24)
            return info;
        if (info > 27)
            return std::nullopt;
        const qsizetype bytes = qsizetype(1) << (info - 24);
        if (m_size - m_at < bytes)
            return std::nullopt;
        quint64 value = 0;
        for (qsizetype k = 0; k < bytes; ++k)
            value = (value << 8) | m_data[m_at++];
        return value;
    }
    // A definite text string; null when its bytes are not valid UTF-8, as the general decoder refuses it then.
    std::optional<QString> text()
    {
        const std::optional<quint64> length = argument(3);
        if (!length || *length > quint64(m_size - m_at))
            return std::nullopt;
        const char *start = reinterpret_cast<const char *>(m_data + m_at);
        const qsizetype size = qsizetype(*length);
        m_at += size;
        if (std::all_of(start, start + size, [](char c) { return uchar(c) < 0x80; }))
            return QString::fromLatin1(start, size);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = decoder(QByteArrayView(start, size));
        if (decoder.hasError())
            return std::nullopt;
        return decoded;
    }
    std::optional<float> single()
    {
        if (!take(0xfa) || m_size - m_at < 4)
            return std::nullopt;
        quint32 bits = 0;
        for (int k = 0; k < 4; ++k)
            bits = (bits << 8) | m_data[m_at++];
        return std::bit_cast<float>(bits);
    }

private:
    const quint8 *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// The archive's fields when it has the program's own layout.
std::unique_ptr<Food> decodeOwnLayout(const QByteArray &archive, const Bundle &bundle)
{
    ArchiveCursor cursor(archive);
    if (!cursor.take(0xa4) || !cursor.takeKey(QLatin1StringView("name")))
        return nullptr;
    const std::optional<QString> name = cursor.text();
    // An empty name is left to the general decoder, which decides what string it is.
    if (!name || name->isEmpty() || !cursor.takeKey(QLatin1StringView("amount")))
        return nullptr;
    const std::optional<float> amount = cursor.single();
    if (!amount || !cursor.takeKey(QLatin1StringView("unit")))
        return nullptr;
    std::optional<QString> unit;
    if (!cursor.take(0xf6)) {
        unit = cursor.text();
        if (!unit)
            return nullptr;
    }
    if (!cursor.takeKey(QLatin1StringView("unitidx")))
        return nullptr;
    const bool negative = (cursor.peek() >> 5) == 1;
    const std::optional<quint64> index = cursor.argument(negative ? 1 : 0);
    // Beyond qint64 the general decoder holds the number as a double, which it reads otherwise.
    if (!index || *index > quint64(std::numeric_limits<qint64>::max()) || !cursor.atEnd())
        return nullptr;
    auto food = std::make_unique<Food>(*name, bundle);
    food->setCuramount(toFloatOrZero(double(*amount)));
    // An empty text is a unit of no name, not the absence of one.
    food->setCurunit(!unit ? QString() : unit->isEmpty() ? QStringLiteral("") : *unit);
    const qint64 magnitude = qint64(*index);
    food->setCurunitidx(clampIndex(negative ? -1 - magnitude : magnitude));
    return food;
}

std::unique_ptr<Food> decodeAnyLayout(const QByteArray &archive, const Bundle &bundle)
{
    const std::optional<QCborValue> root = CborItem::decode(archive);
    if (!root || !root->isMap())
        return nullptr;
    const QCborMap map = root->toMap();

    const QCborValue name = map.value(QLatin1StringView("name"));
    if (!name.isString())
        return nullptr;
    auto food = std::make_unique<Food>(name.toString(), bundle);

    const QCborValue amount = map.value(QLatin1StringView("amount"));
    if (amount.isDouble())
        food->setCuramount(toFloatOrZero(amount.toDouble()));
    else if (amount.isInteger())
        food->setCuramount(toFloatOrZero(double(amount.toInteger())));
    else if (amount.isString())
        food->setCuramount(toFloatOrZero(double(floatValue(amount.toString()))));
    else
        food->setCuramount(0.0f);

    const QCborValue unit = map.value(QLatin1StringView("unit"));
    if (unit.isString()) {
        // An empty text decodes as a null string, which would read as no unit at all.
        const QString text = unit.toString();
        food->setCurunit(text.isNull() ? QStringLiteral("") : text);
    } else {
        food->setCurunit(QString());
    }

    food->setCurunitidx(toIndex(map.value(QLatin1StringView("unitidx"))));
    return food;
}

} // namespace

namespace FoodArchive {

QByteArray encode(const Food &food)
{
    const float amount = food.curamount();
    // What QCborValue would write as a double, a NaN, is left to it.
    if (std::isnan(amount))
        return encodeAsMap(food);
    // The same bytes as QCborValue::toCbor(UseFloat) of the map, written directly and at their exact size: a day
    // writes and keeps one archive per entry.
    const QByteArray name = food.name().toUtf8();
    const bool noUnit = food.curunit().isNull();
    const QByteArray unit = food.curunit().toUtf8();
    const qint64 index = food.curunitidx();
    const quint64 indexArgument = index >= 0 ? quint64(index) : quint64(-1 - index);
    // The map's head, its four keys (5, 7, 5 and 8 bytes with their heads), the float and the values.
    const qsizetype size = 1 + 25 + headSize(quint64(name.size())) + name.size() + 5
        + (noUnit ? 1 : headSize(quint64(unit.size())) + unit.size()) + headSize(indexArgument);
    QByteArray out(size, Qt::Uninitialized);
    ArchiveWriter writer(out.data());
    writer.byte(0xa4);
    writer.text("name");
    writer.text(name);
    writer.text("amount");
    writer.byte(0xfa);
    const quint32 bits = std::bit_cast<quint32>(amount);
    for (int k = 3; k >= 0; --k)
        writer.byte(quint8(bits >> (8 * k)));
    writer.text("unit");
    if (noUnit)
        writer.byte(0xf6);
    else
        writer.text(unit);
    writer.text("unitidx");
    writer.head(index >= 0 ? 0 : 1, indexArgument);
    Q_ASSERT(writer.at() == out.constData() + out.size());
    return out;
}

QByteArray encodeAsCborMap(const Food &food)
{
    return encodeAsMap(food);
}

std::unique_ptr<Food> decode(const QByteArray &archive, const Bundle &bundle)
{
    // Nearly every archive is one the program wrote; it is read without building a QCborMap.
    if (std::unique_ptr<Food> food = decodeOwnLayout(archive, bundle))
        return food;
    return decodeAnyLayout(archive, bundle);
}

} // namespace FoodArchive
