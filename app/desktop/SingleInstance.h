// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

// Keeps one running program per store. The first start holds a lock file beside the store and listens on a local
// socket named after the store, in the user's runtime folder or else the store's own folder (never a shared one); a
// later start finds the lock held, asks the running program to raise its window and ends without touching the store.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        // This process holds the store and may open it.
        Primary,
        // A running program was asked to show itself; this one ends.
        HandedOver,
        // A live program holds the store but did not answer; this one ends as well, after blockedMessage().
        NoAnswer,
        // Something in the lock file's place cannot be taken over: blockedMessage() names it and how to remove it.
        Blocked,
    };

    explicit SingleInstance(const QString &storePath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to its holder. Returns within a few seconds whatever the other process does.
    Role start();

    QString serverName() const { return m_serverName; }
    // Where the socket is, or would be: the runtime folder's place when that folder is the user's alone.
    QString socketPath() const { return m_socketPaths.value(0); }
    QString lockPath() const;
    QString blockedMessage() const { return m_blockedMessage; }

    // Peers answered at once; a later one sends the oldest away. Few, so that idle connections cannot take the
    // program's files.
    static constexpr int maxPeers = 4;
    // A peer that has not sent its whole request by then is dropped.
    static constexpr int peerTimeoutMs = 1000;
    // A request longer than this is dropped: a line of a command and a folder's path.
    static constexpr qsizetype maxRequest = 8192;
    // The longest a peer waits for the answer to a request that runs work (a sync pass), and is waited for.
    static constexpr int workTimeoutMs = 120000;

    // Requests beside "raise": a line "<word> <argument>\n", the argument percent-encoded, answered with one line once
    // the work is done. The handler gets the argument and the function that sends the answer (nothing once the peer
    // has gone).
    using Answer = std::function<void(const QByteArray &line)>;
    using Handler = std::function<void(const QString &argument, const Answer &answer)>;
    void setHandler(const QByteArray &word, Handler handler) { m_handlers.insert(word, std::move(handler)); }

    // From another process: sends the request to the program that holds the store and returns its answer line (its
    // newline cut); nullopt when no program answered within timeoutMs.
    static std::optional<QByteArray> request(
        const QString &storePath, const QByteArray &word, const QString &argument, int timeoutMs);

signals:
    // Another start asked this program to bring its window forward.
    void raiseRequested();

public:
    // The command line of a running process, its program's path cut to the file name; empty when it cannot be read.
    static QStringList commandLineOf(qint64 pid);

private:
    bool handOver();
    bool handOverAt(const QByteArray &path, int timeoutMs);
    // Sends the line to the socket at path and returns the answer's first line, or an empty one.
    static QByteArray exchangeAt(const QByteArray &path, const QByteArray &line, int timeoutMs);
    void listen();
    bool listenAt(const QByteArray &path);
    void acceptPeers();
    void peerEnded(QObject *peer);
    bool replaceDeadOwnersLock();

    QString m_folder;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    // The places where a holder may listen, in the order tried. The listening socket, a plain AF_UNIX one: its path,
    // descriptor and the notifier that accepts on it.
    QStringList m_socketPaths;
    QString m_socketPath;
    int m_listenFd = -1;
    QSocketNotifier *m_listener = nullptr;
    // The peers being answered, oldest first.
    QList<QObject *> m_peers;
    QString m_blockedMessage;
    QHash<QByteArray, Handler> m_handlers;
};
