// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/SyncState.h"

#include <QList>
#include <QString>
#include <functional>

// The join of diaries' states: what a device holds once it has seen every one of them. It is a function of the states
// alone, commutative, associative and idempotent, so that any order of reading, any repetition and any stale copy
// give the same diary.
//   - Every value (an entry of a day by food name, a day's weight, its note, an own food by name, a setting by key)
//     takes its latest version: its data, or its removal. An entry's place in its day is that of its first addition.
//   - Two versions from before the first sync (both stamps presync) are decided by device id: the lower one wins, on
//     every device alike. Two different own foods under one name, both from before the first sync, both stay: the
//     lower device id keeps the plain name, the other's is "<name> (2)" (then (3), ...), as a merge of diaries names
//     it, and that device's entries from before the first sync follow it.
//     Two corners are not associative: where a later version of a name meets two different versions from before
//     the first sync, the one renamed stays only when the two met before the later one; and three or more devices
//     with different foods under one name may number "(2)" and "(3)" in the order they met. States that have all
//     read the same files still end alike, as the join is commutative and idempotent.
//   - A removed own food that an entry or a recipe of the joined diary still holds stays, hidden, with its values.
// Equal stamps mean the same change; where a damaged copy gives one stamp two values, the same one of them is taken
// everywhere.
namespace SyncMerge {

// Whether the version stamped `a` wins over the one stamped `b` (ties: neither).
bool wins(const SyncStamp &a, const SyncStamp &b);

// The joined state; its device and name are the first state's. `reserved` tells a name that no own food may take (a
// catalogue food's), for the names of renamed foods.
SyncState join(const QList<SyncState> &states, const std::function<bool(const QString &)> &reserved = {});

// Whether two states hold the same diary (their device, name and clock aside).
bool sameDiary(const SyncState &a, const SyncState &b);
// The same of two states that a join gave, as they stand.
bool sameJoined(const SyncState &a, const SyncState &b);

} // namespace SyncMerge
