// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FoodArchive.h"

#include "model/FloatValue.h"
#include "model/Food.h"

#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A double that a float can hold without undefined behaviour in the cast; anything else counts as no amount.
float toFloatOrZero(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return static_cast<float>(value);
}

qint32 toIndex(const QCborValue &value)
{
    if (value.isInteger()) {
        const qint64 i = value.toInteger();
        return qint32(std::clamp<qint64>(i, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d > -2147483649.0 && d < 2147483648.0)
            return static_cast<qint32>(d);
    }
    return 0;
}

} // namespace

namespace FoodArchive {

QByteArray encode(const Food &food)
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

std::unique_ptr<Food> decode(const QByteArray &archive, const Bundle &bundle)
{
    QCborStreamReader reader(archive);
    const QCborValue root = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != archive.size() || !root.isMap())
        return nullptr;
    const QCborMap map = root.toMap();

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

} // namespace FoodArchive
