// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <memory>

class Bundle;
class Food;

// A food's stored form: a CBOR map with exactly "name", "amount" (single-precision float), "unit" (text or null)
// and "unitidx" (integer), in that order.
namespace FoodArchive {

QByteArray encode(const Food &food);
// The same archive made through QCborMap and QCborValue::toCbor(), whose bytes encode() writes directly.
QByteArray encodeAsCborMap(const Food &food);
// The food of an archive, unread; null when the data is not a food archive at all (not exactly one CBOR map, or no
// text under "name"). Other fields that are missing or of another type read as 0, no unit and index 0.
std::unique_ptr<Food> decode(const QByteArray &archive, const Bundle &bundle);

} // namespace FoodArchive
