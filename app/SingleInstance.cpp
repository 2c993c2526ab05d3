// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "model/Logging.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray raiseRequest = QByteArrayLiteral("raise\n");
const QByteArray raiseAnswer = QByteArrayLiteral("ok\n");
const int answerTimeoutMs = 3000;

} // namespace

SingleInstance::SingleInstance(const QString &storePath, QObject *parent)
    : QObject(parent)
{
    const QFileInfo store(storePath);
    m_folder = store.absolutePath();
    if (!QFileInfo::exists(m_folder)) {
        // The diary's folder is the user's alone, as the store itself makes it.
        QDir().mkpath(QFileInfo(m_folder).absolutePath());
        ::mkdir(QFile::encodeName(m_folder).constData(), 0700);
    }
    // The same store reached through a link or a relative path is still the same store.
    QString canonical = QFileInfo(m_folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = m_folder;
    canonical += u'/' + store.fileName();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    m_serverName = QStringLiteral("nutrient-diary-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const
{
    return m_folder + QStringLiteral("/diary.lock");
}

SingleInstance::Role SingleInstance::start()
{
    m_lock = std::make_unique<QLockFile>(lockPath());
    // The holder keeps an OS lock on the file for as long as it lives, so a lock that is merely old is never taken
    // from a live holder; a short stale time only lets a lock left by a dead process go at once.
    m_lock->setStaleLockTime(1000);
    if (m_lock->tryLock(200)) {
        listen();
        return Role::Primary;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // No lock can be taken here (a read-only folder, say): run unguarded rather than not at all.
        qCWarning(lcDiary, "could not lock %s; running without the single-instance guard",
            qPrintable(QDir::toNativeSeparators(lockPath())));
        listen();
        return Role::Primary;
    }
    // QLockFile takes over a dead holder's lock only when it may write the file; one left by another user (after a
    // run under sudo, say) or a folder of that name stays in the way.
    if (replaceDeadOwnersLock() && m_lock->tryLock(200)) {
        listen();
        return Role::Primary;
    }
    if (!m_blockedMessage.isEmpty()) {
        qCWarning(lcDiary, "%s", qPrintable(m_blockedMessage));
        return Role::Blocked;
    }
    if (handOver())
        return Role::HandedOver;
    qCWarning(lcDiary, "the diary %s is in use by another running copy of the program, which does not answer",
        qPrintable(QDir::toNativeSeparators(m_folder)));
    return Role::NoAnswer;
}

bool SingleInstance::replaceDeadOwnersLock()
{
    const QString path = QDir::toNativeSeparators(lockPath());
    const QByteArray file = QFile::encodeName(lockPath());
    struct stat lockStat = {};
    if (::lstat(file.constData(), &lockStat) != 0)
        return errno == ENOENT;
    if (S_ISDIR(lockStat.st_mode)) {
        m_blockedMessage = tr("The folder %1 is where Nutrient Diary keeps the lock file of your diary, so the "
                              "program cannot start. Move it away or remove it, for example with\nrm -r \"%1\"")
                               .arg(path);
        return false;
    }
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!m_lock->getLockInfo(&pid, &hostName, &appName)) {
        if (lockStat.st_uid == ::getuid())
            return false;
        m_blockedMessage = tr("The lock file %1 belongs to another user and cannot be read, so Nutrient Diary cannot "
                              "tell whether another copy is using your diary. If none is running, remove it, for "
                              "example with\nsudo rm \"%1\"")
                               .arg(path);
        return false;
    }
    const bool ownerDead = pid > 0 && (hostName.isEmpty() || hostName == QSysInfo::machineHostName())
        && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    if (!ownerDead)
        return false;

    // Removing a file needs only the folder; a folder that is ours means the diary beside it is ours as well.
    struct stat folderStat = {};
    if (::stat(QFile::encodeName(m_folder).constData(), &folderStat) == 0 && folderStat.st_uid == ::getuid()
        && ::unlink(file.constData()) == 0)
        return true;
    m_blockedMessage = tr("The lock file %1 was left by a copy of Nutrient Diary that has ended, but it cannot be "
                          "replaced from here%2. Remove it, for example with\nsudo rm \"%1\"")
                           .arg(path, lockStat.st_uid == ::getuid() ? QString() : tr(": it belongs to another user"));
    return false;
}

bool SingleInstance::handOver()
{
    // The holder may still be starting and not yet listening: keep trying until the deadline.
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(raiseRequest);
            QByteArray answer;
            while (!answer.contains('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
                answer += socket.readAll();
            if (answer == raiseAnswer)
                return true;
        }
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file of that name was left by a process that died.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcDiary, "cannot listen for other starts: %s", qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) {
                    // A peer that never ends its line must not make us buffer without bound.
                    if (socket->bytesAvailable() > 64)
                        socket->abort();
                    return;
                }
                const QByteArray line = socket->readLine(64);
                if (line == raiseRequest) {
                    emit raiseRequested();
                    socket->write(raiseAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
}
