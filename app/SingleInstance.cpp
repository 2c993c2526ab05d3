// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "model/Logging.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray raiseRequest = QByteArrayLiteral("raise\n");
const QByteArray raiseAnswer = QByteArrayLiteral("ok\n");
const int answerTimeoutMs = 3000;
// What a peer may send before its line ends.
const qsizetype maxRequest = 64;

// The socket's address; false where the path does not fit in one.
bool socketAddress(const QByteArray &path, sockaddr_un *address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// One start that asks to be let in: reads its line, answers and hangs up.
class Peer : public QObject
{
public:
    Peer(int fd, SingleInstance *instance, std::function<void()> raise)
        : QObject(instance)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read, this)
        , m_raise(std::move(raise))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Peer::readRequest);
    }
    ~Peer() override { ::close(m_fd); }

private:
    void readRequest()
    {
        char buffer[maxRequest];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) {
            finish();
            return;
        }
        m_line.append(buffer, qsizetype(n));
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0) {
            // A peer that never ends its line must not make us buffer without bound.
            if (m_line.size() > maxRequest)
                finish();
            return;
        }
        if (m_line.left(end + 1) == raiseRequest) {
            m_raise();
            ::send(m_fd, raiseAnswer.constData(), size_t(raiseAnswer.size()), MSG_NOSIGNAL);
        }
        finish();
    }
    void finish()
    {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void()> m_raise;
    QByteArray m_line;
};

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
    m_socketPath = QDir::cleanPath(QDir::tempPath()) + u'/' + m_serverName;
}

SingleInstance::~SingleInstance()
{
    if (m_listenFd < 0)
        return;
    delete m_listener;
    ::close(m_listenFd);
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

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
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(m_socketPath), &address))
        return false;
    // The holder may still be starting and not yet listening: keep trying until the deadline.
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        QByteArray answer;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::send(fd, raiseRequest.constData(), size_t(raiseRequest.size()), MSG_NOSIGNAL) == raiseRequest.size()) {
            pollfd wait = { fd, POLLIN, 0 };
            while (!answer.contains('\n') && answer.size() <= maxRequest) {
                const int ready = ::poll(&wait, 1, int(deadline.remainingTime()));
                if (ready < 0 && errno == EINTR)
                    continue;
                if (ready <= 0)
                    break;
                char buffer[maxRequest];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                answer.append(buffer, qsizetype(n));
            }
        }
        ::close(fd);
        if (answer == raiseAnswer)
            return true;
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::listen()
{
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address;
    if (!socketAddress(path, &address)) {
        qCWarning(lcDiary, "cannot listen for other starts: the path %s is too long", path.constData());
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        qCWarning(lcDiary, "cannot listen for other starts: %s", std::strerror(errno));
        return;
    }
    // Only this user may connect: the socket is made in a folder of its own, given the user's rights alone, and then
    // moved into place, so that it is never reachable with wider rights. We hold the lock, so a socket file of that
    // name was left by a process that died.
    QByteArray folder = path + ".XXXXXX";
    const char *step = "mkdtemp";
    bool listening = false;
    if (::mkdtemp(folder.data())) {
        const QByteArray inside = folder + "/s";
        sockaddr_un insideAddress;
        step = "bind";
        if (!socketAddress(inside, &insideAddress)) {
            errno = ENAMETOOLONG;
        } else if (::bind(fd, reinterpret_cast<const sockaddr *>(&insideAddress), sizeof insideAddress) == 0) {
            step = "chmod";
            if (::chmod(inside.constData(), S_IRWXU) == 0) {
                step = "listen";
                if (::listen(fd, 16) == 0) {
                    step = "rename";
                    listening = ::rename(inside.constData(), path.constData()) == 0;
                }
            }
        }
        const int error = errno;
        if (!listening)
            ::unlink(inside.constData());
        ::rmdir(folder.constData());
        errno = error;
    }
    if (!listening) {
        qCWarning(lcDiary, "cannot listen for other starts: %s: %s", step, std::strerror(errno));
        ::close(fd);
        return;
    }
    m_listenFd = fd;
    m_listener = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
}

void SingleInstance::acceptPeers()
{
    for (;;) {
        const int peer = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        new Peer(peer, this, [this] { emit raiseRequested(); });
    }
}
