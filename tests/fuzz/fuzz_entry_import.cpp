// SPDX-License-Identifier: GPL-3.0-or-later
// An entries CSV, as a user may hand the import any file: whatever parses must plan into records that read back as
// exactly the entries the plan counts, each food once a day.
#include "model/store/DayRecord.h"
#include "model/exchange/DiaryChange.h"
#include "model/exchange/EntryImport.h"
#include "model/food/Bundle.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No data folder: every food is unknown, so the plan makes own foods of them.
    static const Bundle bundle(QStringLiteral("/nonexistent-nutrient-diary-fuzz"));
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<QList<EntryImport::Row>> rows = EntryImport::parse(input, &error);
    if (!rows) {
        if (error.isEmpty())
            abort();
        return 0;
    }
    const EntryImport::Preview preview = EntryImport::plan(*rows, { {}, {}, bundle });
    if (preview.entries + preview.skipped.size() != rows->size())
        abort();
    qsizetype entries = 0;
    QSet<QString> keys;
    for (const DiaryChange::Day &day : preview.change.days) {
        bool readable = false;
        const QList<DayRecord::Stored> read = DayRecord::stored(day.after, &readable);
        QSet<QString> names;
        for (const DayRecord::Stored &entry : read)
            names.insert(entry.name);
        if (!readable || day.before || read.isEmpty() || names.size() != read.size() || keys.contains(day.key))
            abort();
        keys.insert(day.key);
        entries += read.size();
    }
    if (entries != preview.entries || preview.days != keys.size())
        abort();
    return 0;
}
