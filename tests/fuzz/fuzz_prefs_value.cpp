// SPDX-License-Identifier: GPL-3.0-or-later
// A stored value of any bytes, read back through the typed getters.
#include "FuzzScratch.h"
#include "model/store/Preferences.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Preferences *store = [] {
        auto *prefs = new Preferences(fuzzScratchPath() + QStringLiteral("/diary.sqlite3"));
        if (!prefs->open())
            abort();
        return prefs;
    }();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!store->setRawValueForKey(bytes, QStringLiteral("K")))
        abort();
    if (store->rawValueForKey(QStringLiteral("K")) != bytes)
        abort();
    const QCborValue value = store->objectForKey(QStringLiteral("K"));
    store->boolForKey(QStringLiteral("K"));
    // A value that decoded is one data item: written back, it must decode again.
    if (!value.isUndefined()) {
        if (!store->setObjectForKey(value, QStringLiteral("K2")))
            abort();
        if (store->objectForKey(QStringLiteral("K2")).isUndefined())
            abort();
        store->boolForKey(QStringLiteral("K2"));
    }
    return 0;
}
