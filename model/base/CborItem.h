// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCborValue>
#include <optional>

// The reading of a stored value: every value the program stores (a preference, a day's record, a food's archive, a
// recipe) is exactly one CBOR data item.
namespace CborItem {

// The one item the bytes hold; nullopt when they do not decode, or when bytes follow it (the value is then not what
// was written). Empty bytes hold no item.
std::optional<QCborValue> decode(const QByteArray &bytes);

} // namespace CborItem
