// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Backups.h"

#include <QDate>
#include <QObject>
#include <QString>

class Preferences;

// When the program backs the diary up: before the first change of each calendar day (the day's -first copy, kept as
// it is), after the first change that reaches the store on each day, and at quit when something changed since the
// last copy. A copy that cannot be made never stands in the diary's way: it
// is reported once, and tried again at quit or on the next day.
class BackupSchedule : public QObject
{
    Q_OBJECT
public:
    // With a store, each of its transactions that reaches the file counts as a write, and the first of a day is
    // preceded by the day's -first copy (until the schedule goes).
    explicit BackupSchedule(Backups *backups, Preferences *store = nullptr, QObject *parent = nullptr);
    ~BackupSchedule() override;

    // A write of the diary went through. The day's first copy is made a moment later from the event loop, so that
    // neither the write it follows nor the window's first paint after the start waits for it.
    void storeWritten();
    // A write is about to begin: the day's first one makes the -first copy of the diary as it is.
    void storeWriting();
    void setDelay(int milliseconds) { m_delayMs = milliseconds; }
    // The program is quitting.
    void quitting();
    // Something changed since the last copy.
    bool hasChanges() const { return m_changed; }

signals:
    void backedUp(const QString &path);
    // The first failure after a copy that worked (or since the start), with why; later ones are not repeated.
    void backupFailed(const QString &message);

private:
    void backUp();
    void reportFailure(const QString &message);

    Backups *m_backups;
    Preferences *m_store;
    // The day of the last copy made, or tried, by this program.
    QDate m_lastTried;
    // The day whose -first copy was made or tried.
    QDate m_firstTried;
    bool m_changed = false;
    bool m_failureReported = false;
    bool m_queued = false;
    int m_delayMs = 1500;
};
