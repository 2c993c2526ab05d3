// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/CborItem.h"

#include <QCborStreamReader>

// Decodes one item through a stream reader, whose offset afterwards shows whether any bytes were
// left over.
std::optional<QCborValue> CborItem::decode(const QByteArray &bytes)
{
    QCborStreamReader reader(bytes);
    QCborValue value = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != bytes.size())
        return std::nullopt;
    return value;
}
