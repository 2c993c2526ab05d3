// SPDX-License-Identifier: GPL-3.0-or-later
// A stored day-log entry: whatever decodes as a food must encode to an archive that decodes to the same food.
#include "model/food/Bundle.h"
#include "model/food/Food.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameFood(const Food &a, const Food &b)
{
    return a.name() == b.name() && a.curunit() == b.curunit() && a.curunit().isNull() == b.curunit().isNull()
        && a.curunitidx() == b.curunitidx()
        && std::bit_cast<quint32>(a.curamount()) == std::bit_cast<quint32>(b.curamount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No data folder: decoding must never read a file.
    static const Bundle bundle(QStringLiteral("/nonexistent-nutrient-diary-fuzz"));
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::unique_ptr<Food> food = Food::initWithCoder(input, bundle);
    if (!food)
        return 0;
    if (food->hasReadXML() || food->units().size() != 1 || !food->nutrients().isEmpty())
        abort();

    const QByteArray archive = food->encodeWithCoder();
    const std::unique_ptr<Food> again = Food::initWithCoder(archive, bundle);
    if (!again || !sameFood(*food, *again) || again->encodeWithCoder() != archive)
        abort();
    return 0;
}
