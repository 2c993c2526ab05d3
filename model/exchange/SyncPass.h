// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/SyncState.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Preferences;

// One pass of sync through a folder that a sync program carries: this diary takes in every other device's file in
// DIR/nutrient-diary/ (and the sync programs' conflict copies of them), merged by stamp, then publishes its own state
// as DIR/nutrient-diary/<device id>.<ext>, written whole under a temporary name, fsynced and renamed. It never writes
// another device's file and never a live database.
class SyncPass
{
public:
    struct Outcome
    {
        enum class Status {
            // The pass ran; `changedDays` may be empty.
            Synced,
            // No folder is set, or it is not there.
            NoFolder,
            // The folder was published to and is empty now (an unmounted mount point): nothing was written.
            FolderEmptied,
            // The diary or the folder could not be read or written.
            Failed,
        };
        Status status = Status::Failed;
        // One line for the user on why the pass did not run, or on what came in ("2 entries from laptop on 3 Jan").
        QString message;
        // Files that were skipped whole, each "FILE: why".
        QStringList skipped;
        // The day keys whose entries, weight or note the pass changed in this diary.
        QStringList changedDays;
        bool foodsChanged = false;
        bool settingsChanged = false;
        bool changed() const { return !changedDays.isEmpty() || foodsChanged || settingsChanged; }
    };

    // Runs one pass over the store at `folder` (empty: the diary's sync folder). Safe on a thread of its own with a
    // Preferences of its own on the store's path; `cancelled` is asked between files, and a cancelled pass leaves the
    // diary and this device's file as they were.
    static Outcome run(Preferences &store, const QString &folder = {}, const std::function<bool()> &cancelled = {});

    // The diary's side of a pass, as SyncStore gives it over a store (run above); a test may give its own.
    struct Diary
    {
        std::function<QString(QString *error)> deviceId;
        // SyncStore::update: the state read and the merged one written in one transaction.
        std::function<bool(const std::function<std::optional<SyncState>(const SyncState &)> &merge, QString *error)>
            update;
        // The folder this diary last published to, and its setter: a value that stays on this computer, so that a
        // folder published to and found empty later (an unmounted mount point) is told apart from a new one.
        std::function<QString()> publishedTo = {};
        std::function<bool(const QString &folder)> setPublishedTo = {};
        // The diary's file, whose own files (backups, journals) the folder must not be among; empty: not checked.
        QString storePath = {};
        // A name no own food may take (a catalogue food's), for the names of renamed own foods.
        std::function<bool(const QString &name)> reserved = {};
    };
    static Outcome run(const Diary &diary, const QString &folder, const std::function<bool()> &cancelled = {});
};
