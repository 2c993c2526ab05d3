// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// Keeps one running program per store. The first start holds a lock file beside the store and listens on a local
// socket named after the store; a later start finds the lock held, asks the running program to raise its window and
// ends without touching the store.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        // This process holds the store and may open it.
        Primary,
        // A running program was asked to show itself; this one ends.
        HandedOver,
        // A live program holds the store but did not answer; this one ends as well.
        NoAnswer,
        // Something in the lock file's place cannot be taken over: blockedMessage() names it and how to remove it.
        Blocked,
    };

    explicit SingleInstance(const QString &storePath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to its holder. Returns within a few seconds whatever the other process does.
    Role start();

    QString serverName() const { return m_serverName; }
    QString lockPath() const;
    QString blockedMessage() const { return m_blockedMessage; }

signals:
    // Another start asked this program to bring its window forward.
    void raiseRequested();

private:
    bool handOver();
    void listen();
    void acceptPeers();
    bool replaceDeadOwnersLock();

    QString m_folder;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    // The listening socket, a plain AF_UNIX one: its path, descriptor and the notifier that accepts on it.
    QString m_socketPath;
    int m_listenFd = -1;
    QSocketNotifier *m_listener = nullptr;
    QString m_blockedMessage;
};
