// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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
};
