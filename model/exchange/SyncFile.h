// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/SyncState.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

// A device's file in the sync folder: one SyncState as a CBOR map whose first keys name the format and its version,
//   {"format": "nutrient-diary-sync", "version": 1, "device": ID, "name": TEXT, "devices": [ID, ...],
//    "clock": STAMP, "entries": [[day, name, STAMP, born STAMP, removed, archive], ...],
//    "weights": [[day, STAMP, kg or null], ...], "notes": [[day, STAMP, text], ...],
//    "foods": [[name, STAMP, xml, recipe or null, hidden, removed], ...], "settings": [[key, STAMP, value], ...]}
// where a STAMP is three integers in place (wall, counter, the index of its device in "devices"), and an archive, an
// xml, a recipe and a value are byte strings of what the store holds. A file is taken whole or not at all: anything
// that does not read, or that the diary would not take (a day key that is no day, a name with control characters, an
// amount the day log refuses, a stamp from far ahead), makes it unreadable.
class SyncFile
{
    Q_DECLARE_TR_FUNCTIONS(SyncFile)
public:
    static constexpr int formatVersion = 1;
    // The file's name ends so; every other name in the folder is no state (a temporary file begins with '.').
    static inline const QString suffix = QStringLiteral(".ndsync");

    static QByteArray encode(const SyncState &state);
    // The state, or nullopt with *why for the user ("it was written by a newer version of the program").
    static std::optional<SyncState> decode(const QByteArray &bytes, QString *why = nullptr);

    // Whether a text may stand as a name or a key in a state: no control characters, valid UTF-16.
    static bool isCleanText(const QString &text, bool lineBreaks = false);
    static bool isDeviceId(const QString &text);
};
