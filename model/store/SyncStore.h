// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/SyncState.h"

#include <QString>
#include <functional>
#include <optional>

class Preferences;

// The diary's side of sync: this device's identity, the sync settings that stay on this computer, and the diary's
// state with its stamps, read and written in the store's own transactions. Every change the store writes is stamped
// where it is written (Preferences), so that every feature (the day log, undo, paste, import, merge, restore) stamps
// the same way; this class only reads the stamps and writes a merged state back.
class SyncStore
{
public:
    explicit SyncStore(Preferences &store);

    // This device's id: 32 lower-case hexadecimal digits, made at the first need and kept with this machine's
    // identity; a diary copied to another computer or folder gets an id of its own. Empty when the store cannot be
    // read or written (*error says why).
    QString deviceId(QString *error = nullptr);
    // The name other devices show for this one: the host name unless the user gave another.
    QString deviceName() const;
    bool setDeviceName(const QString &name, QString *error = nullptr);
    // The folder the diary syncs through (the folder that holds nutrient-diary/); empty: sync is off.
    QString folder() const;
    bool setFolder(const QString &folder, QString *error = nullptr);

    // The diary as it stands, with its stamps and tombstones; nullopt when the store cannot be read.
    std::optional<SyncState> state(QString *error = nullptr);
    // Reads the state and hands it to merge inside one write transaction, and writes what merge returns (nullopt:
    // nothing) as the diary's rows and stamps, without stamping anew; whole or not at all. The clock moves past the
    // returned state's clock.
    bool update(const std::function<std::optional<SyncState>(const SyncState &current)> &merge, QString *error = nullptr);

private:
    Preferences &m_store;
};
