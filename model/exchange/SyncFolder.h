// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The folder a sync program carries, as a pass sees it: DIR/nutrient-diary/, where each device publishes its own file
// "<device id>.ndsync" and reads everybody's. Every file there whose name ends ".ndsync" is a state to merge: another
// device's, and a sync program's conflict copy of one (Syncthing's "ID.sync-conflict-20270103-101500-ABCDEFG.ndsync",
// Nextcloud's "ID (conflicted copy 2027-01-03 101500).ndsync", Dropbox's "ID (laptop's conflicted copy
// 2027-01-03).ndsync"), this device's own among them. A name that begins with '.' is a temporary file. Only this
// device's id makes a path here: nothing read from a file does.
class SyncFolder
{
    Q_DECLARE_TR_FUNCTIONS(SyncFolder)
public:
    // `folder` is DIR, the folder that holds nutrient-diary/.
    explicit SyncFolder(const QString &folder);

    QString path() const { return m_path; }
    QString fileOf(const QString &deviceId) const;
    static bool isStateFile(const QString &name);

    // The state files' paths in name order; *listed false when the folder is not there or cannot be read.
    QStringList stateFiles(bool *listed = nullptr) const;

    // Replaces this device's file whole: written under a temporary name that no reader takes for a state, fsynced,
    // renamed over the file, and the folder fsynced. Refused when the file is no regular file of its own (a link that
    // might lead to another device's file, a folder). A failure (a full disk) leaves the previous file as it was.
    bool publish(const QString &deviceId, const QByteArray &bytes, QString *why = nullptr) const;

private:
    QString m_path;
};
