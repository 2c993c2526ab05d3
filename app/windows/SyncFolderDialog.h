// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// File ▸ Sync Folder…: whether the diary syncs through a folder that a sync program carries (Syncthing, Nextcloud,
// Dropbox, a USB stick), which folder, the name the other computers know this one by, and how the last pass went. It
// shows what it is given and reports what the user accepts; it changes nothing itself.
class SyncFolderDialog : public QDialog
{
    Q_OBJECT
public:
    struct Settings
    {
        // Empty: sync is off.
        QString folder;
        // Empty: the host name.
        QString deviceName;
        friend bool operator==(const Settings &, const Settings &) = default;
    };

    // hostName is what an empty device name stands for; state is the line on the last pass ("Synced at 14:02: …").
    SyncFolderDialog(
        const Settings &settings, const QString &hostName, const QString &state, QWidget *parent = nullptr);

    Settings settings() const;
    // The line on the last pass, as it changes while the dialog is open.
    void setState(const QString &state);
    QString state() const;

signals:
    // Sync Now: the settings as they stand in the dialog are to be kept and a pass run at once.
    void syncNowRequested();

private:
    void chooseFolder();
    void update();

    QRadioButton *m_off;
    QRadioButton *m_on;
    QLineEdit *m_folder;
    QPushButton *m_choose;
    QLineEdit *m_deviceName;
    QLabel *m_state;
    QPushButton *m_syncNow;
    QPushButton *m_save;
};
