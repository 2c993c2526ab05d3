// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/BackupSchedule.h"

#include "model/store/Preferences.h"

#include <QTimer>

BackupSchedule::BackupSchedule(Backups *backups, Preferences *store, QObject *parent)
    : QObject(parent)
    , m_backups(backups)
    , m_store(store)
{
    if (m_store) {
        m_store->setAfterCommit([this] { storeWritten(); });
        m_store->setBeforeWrite([this] { storeWriting(); });
    }
    // What an earlier run left half-written goes; a copy it made today counts as today's first.
    m_backups->removePartials();
    if (m_backups->copies().contains(m_backups->today()))
        m_lastTried = m_backups->today();
}

BackupSchedule::~BackupSchedule()
{
    // The store may outlive the schedule and still write as the program closes.
    if (m_store) {
        m_store->setAfterCommit({});
        m_store->setBeforeWrite({});
    }
}

void BackupSchedule::storeWriting()
{
    if (m_backups->today() == m_firstTried)
        return;
    m_firstTried = m_backups->today();
    // Made before the write, at once: afterwards the morning's diary is gone. It is a copy of a day's diary, once.
    const Backups::Result result = m_backups->backUpFirst();
    if (!result.ok)
        reportFailure(result.error);
}

void BackupSchedule::storeWritten()
{
    m_changed = true;
    if (m_queued || m_backups->today() == m_lastTried)
        return;
    m_queued = true;
    QTimer::singleShot(m_delayMs, this, [this] {
        m_queued = false;
        if (m_backups->today() != m_lastTried)
            backUp();
    });
}

void BackupSchedule::quitting()
{
    if (m_changed)
        backUp();
}

void BackupSchedule::backUp()
{
    m_lastTried = m_backups->today();
    const Backups::Result result = m_backups->backUp();
    if (result.ok) {
        m_changed = false;
        m_failureReported = false;
        emit backedUp(result.path);
        return;
    }
    reportFailure(result.error);
}

void BackupSchedule::reportFailure(const QString &message)
{
    if (!m_failureReported) {
        m_failureReported = true;
        emit backupFailed(message);
    }
}
