// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/SingleInstance.h"

#include "model/base/Logging.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray raiseRequest = QByteArrayLiteral("raise\n");
const QByteArray raiseAnswer = QByteArrayLiteral("ok\n");
const int answerTimeoutMs = 3000;
// What a peer may send before its line ends.
constexpr qsizetype maxRequest = SingleInstance::maxRequest;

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

// A folder where only this user can place or replace a socket: its own, and writable by no one else.
bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether the process at the other end of a connected socket is this user's: a socket left in our place by someone
// else must not hear our requests, nor decide that this start ends.
bool peerIsThisUser(int fd)
{
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
}

// One start that asks to be let in: reads its line, answers and hangs up, or is dropped when it says nothing in
// time.
class Peer : public QObject
{
public:
    // handler is the work of a request other than "raise", by its first word; null for none.
    Peer(int fd, QObject *parent, std::function<void()> raise,
        std::function<const SingleInstance::Handler *(const QByteArray &word)> handler,
        std::function<void(Peer *)> ended)
        : QObject(parent)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read, this)
        , m_raise(std::move(raise))
        , m_handler(std::move(handler))
        , m_ended(std::move(ended))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Peer::readRequest);
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, &Peer::finish);
        m_timeout.start(SingleInstance::peerTimeoutMs);
    }
    ~Peer() override { ::close(m_fd); }

    void readRequest()
    {
        if (m_finished)
            return;
        char buffer[maxRequest];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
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
        const QByteArray line = m_line.left(end + 1);
        if (line == raiseRequest) {
            m_raise();
            ::send(m_fd, raiseAnswer.constData(), size_t(raiseAnswer.size()), MSG_NOSIGNAL);
        } else if (work(line.chopped(1))) {
            return;
        }
        finish();
    }

private:
    // A request "<word> <argument>": the work answers later, through a function that knows whether the peer is
    // still there. False where no work has that word.
    bool work(const QByteArray &line)
    {
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = space < 0 ? line : line.left(space);
        const SingleInstance::Handler *handler = m_handler ? m_handler(word) : nullptr;
        if (!handler || !*handler)
            return false;
        m_notifier.setEnabled(false);
        m_timeout.start(SingleInstance::workTimeoutMs);
        const QString argument
            = space < 0 ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(space + 1)));
        (*handler)(argument, [peer = QPointer<Peer>(this)](const QByteArray &answer) {
            if (!peer || peer->m_finished)
                return;
            const QByteArray sent = answer + '\n';
            ::send(peer->m_fd, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL);
            peer->finish();
        });
        return true;
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_notifier.setEnabled(false);
        m_timeout.stop();
        m_ended(this);
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_timeout;
    std::function<void()> m_raise;
    std::function<const SingleInstance::Handler *(const QByteArray &)> m_handler;
    std::function<void(Peer *)> m_ended;
    QByteArray m_line;
    bool m_finished = false;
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
    // The runtime folder is the user's alone and goes with the session; the store's own folder when there is none.
    // A shared folder such as /tmp would let another user take the name first and hear every later start.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        m_socketPaths << QDir::cleanPath(runtime) + u'/' + m_serverName;
    m_socketPaths << m_folder + QStringLiteral("/diary.socket");
}

SingleInstance::~SingleInstance()
{
    for (QObject *peer : std::as_const(m_peers))
        delete peer;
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
    qint64 pid = 0;
    QString hostName;
    QString appName;
    const bool named = m_lock->getLockInfo(&pid, &hostName, &appName) && pid > 0;
    // A command of the program's command line (a merge) holds the lock while it works, and has no window to bring.
    const QStringList command = named ? commandLineOf(pid) : QStringList();
    if (command.size() >= 2 && !command.at(1).startsWith(u'-')) {
        m_blockedMessage
            = tr("Your diary is in use by the command\n%1\n(process %2), which has no window to bring forward. Wait "
                 "for it to finish, and start the program again.\n\nEnding it, for example with\nkill %2\nleaves the "
                 "diary as it was before the command or as the command made it, never half of it.")
                  .arg(command.join(u' '))
                  .arg(pid);
        return Role::NoAnswer;
    }
    m_blockedMessage
        = tr("Nutrient Diary is already running with your diary, but it does not answer.\n\nThe copy that holds %1%2 "
             "did not bring its window forward when asked. It may still be starting or be busy: wait a moment and "
             "start the program again.\n\nIf it still does not answer, end that copy, which lets it save your diary "
             "first, for example with\nkill %3\nand start the program again.")
              .arg(QDir::toNativeSeparators(m_folder), named ? tr(" (process %1)").arg(pid) : QString(),
                  named ? QString::number(pid) : tr("<process number>"));
    return Role::NoAnswer;
}

QStringList SingleInstance::commandLineOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray &argument : file.read(64 * 1024).split('\0')) {
        if (!argument.isEmpty())
            arguments << QFile::decodeName(argument);
    }
    if (!arguments.isEmpty())
        arguments[0] = QFileInfo(arguments[0]).fileName();
    return arguments;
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
    // A live holder keeps an OS lock on the file (QLockFile takes one with the file): a lock file that no process
    // locks was left by one that ended, whatever process its number names now and however new it is.
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        if (lockStat.st_uid == ::getuid())
            return false;
        m_blockedMessage = tr("The lock file %1 belongs to another user and cannot be read, so Nutrient Diary cannot "
                              "tell whether another copy is using your diary. If none is running, remove it, for "
                              "example with\nsudo rm \"%1\"")
                               .arg(path);
        return false;
    }
    bool ownerDead = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ownerDead = true;
    } else if (errno != EWOULDBLOCK) {
        // No OS locks here (some network folders): the process it names must be gone.
        qint64 pid = 0;
        QString hostName;
        QString appName;
        ownerDead = m_lock->getLockInfo(&pid, &hostName, &appName) && pid > 0
            && (hostName.isEmpty() || hostName == QSysInfo::machineHostName()) && ::kill(pid_t(pid), 0) != 0
            && errno == ESRCH;
    }
    struct stat held = {};
    // Still the file that was judged, not one a new holder has made meanwhile.
    ownerDead
        = ownerDead && ::fstat(fd, &held) == 0 && held.st_dev == lockStat.st_dev && held.st_ino == lockStat.st_ino;
    // Closed only after the unlink below: while this lock is held, a new holder cannot take the old file.
    const auto closeLock = qScopeGuard([fd] { ::close(fd); });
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
        for (const QString &path : std::as_const(m_socketPaths)) {
            if (handOverAt(QFile::encodeName(path), int(deadline.remainingTime())))
                return true;
        }
        QThread::msleep(50);
    }
    return false;
}

bool SingleInstance::handOverAt(const QByteArray &path, int timeoutMs)
{
    return exchangeAt(path, raiseRequest, timeoutMs) + '\n' == raiseAnswer;
}

QByteArray SingleInstance::exchangeAt(const QByteArray &path, const QByteArray &line, int timeoutMs)
{
    sockaddr_un address;
    struct stat info = {};
    // Only a socket of this user's own is asked; the folder it is in lets no one else put one there.
    if (!socketAddress(path, &address) || !isPrivateFolder(QFile::decodeName(path.left(path.lastIndexOf('/'))))
        || ::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return {};
    // Not blocking: a holder whose queue of connections is full refuses at once, and is asked again shortly.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return {};
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 && peerIsThisUser(fd)
        && ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size()) {
        pollfd wait = { fd, POLLIN, 0 };
        while (!answer.contains('\n') && answer.size() <= maxRequest) {
            const int ready = ::poll(&wait, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                break;
            char buffer[512];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0)
                break;
            answer.append(buffer, qsizetype(n));
        }
    }
    ::close(fd);
    const qsizetype end = answer.indexOf('\n');
    return end < 0 ? QByteArray() : answer.left(end);
}

std::optional<QByteArray> SingleInstance::request(
    const QString &storePath, const QByteArray &word, const QString &argument, int timeoutMs)
{
    const SingleInstance probe(storePath);
    const QByteArray line = word + ' ' + argument.toUtf8().toPercentEncoding() + '\n';
    if (line.size() > maxRequest)
        return std::nullopt;
    for (const QString &path : std::as_const(probe.m_socketPaths)) {
        const QByteArray answer = exchangeAt(QFile::encodeName(path), line, timeoutMs);
        if (!answer.isEmpty())
            return answer;
    }
    return std::nullopt;
}

void SingleInstance::listen()
{
    for (const QString &path : std::as_const(m_socketPaths)) {
        const QString folder = QFileInfo(path).path();
        if (!isPrivateFolder(folder)) {
            qCWarning(lcDiary, "not listening for other starts in %s: the folder is not yours alone",
                qPrintable(QDir::toNativeSeparators(folder)));
            continue;
        }
        if (listenAt(QFile::encodeName(path))) {
            m_socketPath = path;
            return;
        }
    }
}

bool SingleInstance::listenAt(const QByteArray &path)
{
    sockaddr_un address;
    if (!socketAddress(path, &address)) {
        qCWarning(lcDiary, "cannot listen for other starts: the path %s is too long", path.constData());
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        qCWarning(lcDiary, "cannot listen for other starts: %s", std::strerror(errno));
        return false;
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
        qCWarning(
            lcDiary, "cannot listen for other starts at %s: %s: %s", path.constData(), step, std::strerror(errno));
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    m_listener = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
    return true;
}

void SingleInstance::acceptPeers()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, say: the connection stays queued, and the notifier would fire again at once
                // for ever. Look again a little later.
                m_listener->setEnabled(false);
                QTimer::singleShot(250, this, [this] { m_listener->setEnabled(true); });
            }
            return;
        }
        if (m_peers.size() >= maxPeers)
            delete m_peers.takeFirst();
        auto *peer = new Peer(
            fd, this, [this] { emit raiseRequested(); },
            [this](const QByteArray &word) {
                const auto found = m_handlers.constFind(word);
                return found == m_handlers.constEnd() ? nullptr : &found.value();
            },
            [this](Peer *ended) { peerEnded(ended); });
        m_peers.append(peer);
        // A start sends its request as it connects: read it now, before a crowd of others can push it out.
        peer->readRequest();
    }
}

void SingleInstance::peerEnded(QObject *peer)
{
    m_peers.removeOne(peer);
}
