// SPDX-License-Identifier: GPL-3.0-or-later
// A device's file from the sync folder: whatever reads as a state writes back to the same bytes' meaning, reads again,
// and joins with itself to the same diary.
#include "model/exchange/SyncFile.h"
#include "model/exchange/SyncMerge.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<SyncState> state = SyncFile::decode(input);
    if (!state)
        return 0;
    const QByteArray written = SyncFile::encode(*state);
    const std::optional<SyncState> again = SyncFile::decode(written);
    if (!again || SyncFile::encode(*again) != written)
        abort();
    const SyncState joined = SyncMerge::join({ *state, *again });
    if (!SyncMerge::sameDiary(joined, SyncMerge::join({ *state })))
        abort();
    return 0;
}
